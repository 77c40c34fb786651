// What the platform layer reads of the VM object and the interpreter's frames: the host
// interface block, the started flag and the calling thread's Java stack. Every such read goes
// through this family, so that it is the one place that meets the launcher and the engine.
#ifndef OO_VMSTATE_H
#define OO_VMSTATE_H

#include "launcher/ooHost.h"
#include "platform/ooTypes.h"

class ooOutputStream;

// The host interface block, 0 when there is none.
u32* ooVMState_GetHost();
void ooVMState_SetHost(u32* host);
// The hook in a word of the host block, 0 when there is no host or the word is empty.
void* ooVMState_GetHostHook(int word);

// True once start-up has passed its try frame.
bool ooVMState_IsStarted();
void ooVMState_SetStarted(bool started);

// The calling thread: whether it has a Java frame, and its Java stack printed to a stream.
bool ooVMState_HasJavaFrame();
void ooVMState_PrintJavaStack(ooOutputStream* stream);

#endif
