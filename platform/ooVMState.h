// What the platform layer reads of the VM object and the thread core: the host interface
// block, the started flag, the calling thread's name and Java stack. Every such read goes
// through this family, so that it is the one place that meets the launcher and the threads.
#ifndef OO_VMSTATE_H
#define OO_VMSTATE_H

#include "platform/ooTypes.h"

class ooOutputStream;

// Words of the host interface block read by the platform layer. Each word is an optional
// hook (0 = absent), called with the block itself as its first argument.
enum {
  kHostWordMagic = 0,        // 576 in an accepted block
  kHostWordAllocChunk = 19,  // int hook(host, void** outAddress, u32 size): 0 = success
  kHostWordFreeChunk = 21,   // void hook(host, void* block)
  kHostWordGetTime = 28,     // void hook(host, i64* outMillis)
  kHostWordSetTime = 30,     // void hook(host, i64 millis)
};

typedef int (*ooHostAllocChunkHook)(void* host, void** outAddress, u32 size);
typedef void (*ooHostFreeChunkHook)(void* host, void* block);
typedef void (*ooHostGetTimeHook)(void* host, i64* outMillis);
typedef void (*ooHostSetTimeHook)(void* host, i64 millis);

// The host interface block, 0 when there is none.
u32* ooVMState_GetHost();
void ooVMState_SetHost(u32* host);
// The hook in a word of the host block, 0 when there is no host or the word is empty.
void* ooVMState_GetHostHook(int word);

// True once start-up has passed its try frame.
bool ooVMState_IsStarted();
void ooVMState_SetStarted(bool started);

// The calling thread: its name ("system" without a record or a name), whether it has a
// thread record, whether it has a Java frame, and its Java stack printed to a stream.
const char* ooVMState_CurrentThreadName();
bool ooVMState_HasThreadRecord();
bool ooVMState_HasJavaFrame();
void ooVMState_PrintJavaStack(ooOutputStream* stream);

#endif
