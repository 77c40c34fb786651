// The host interface block a plug-in may supply at start-up: 32-bit words, each an
// optional hook (0 = absent) called with the block itself as its first argument.
#ifndef OO_HOST_H
#define OO_HOST_H

#include "platform/ooTypes.h"

enum {
  kHostWordMagic = 0,               // kHostMagic in an accepted block
  kHostWordSignalsInstalled = 12,   // void hook(host)
  kHostWordPrimordialReady = 13,    // void hook(host)
  kHostWordStackSize = 16,          // u32 hook(host): default thread stack size
  kHostWordAllocChunk = 19,         // int hook(host, void** outAddress, u32 size): 0 = success
  kHostWordFreeChunk = 21,          // void hook(host, void* block)
  kHostWordGetTime = 28,            // void hook(host, i64* outMillis)
  kHostWordSetTime = 30,            // void hook(host, i64 millis)
  kHostWordMemoryArchives = 44,     // data hook(host, int* index, u32* outSize, const char** outName)
  kHostWords = 45
};
static const u32 kHostMagic = 576;

struct ooHost {
  u32 fWords[kHostWords];
};

typedef void (*ooHostHook)(ooHost* host);
typedef u32 (*ooHostStackSizeHook)(ooHost* host);
typedef int (*ooHostAllocChunkHook)(void* host, void** outAddress, u32 size);
typedef void (*ooHostFreeChunkHook)(void* host, void* block);
typedef void (*ooHostGetTimeHook)(void* host, i64* outMillis);
typedef void (*ooHostSetTimeHook)(void* host, i64 millis);
typedef const u8* (*ooHostArchiveHook)(ooHost* host, int* index, u32* outSize, const char** outName);

#endif
