// Natives of java/nio/DirectByteBuffer and java/nio/MappedByteBuffer: raw memory outside the
// Java heap, reached through addresses carried as longs (the low word is the address). The
// buffer classes check every index and region before calling; these natives check nothing.
#include <emmintrin.h>
#include <errno.h>
#include <string.h>
#include <sys/mman.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "platform/ooSysMem.h"
#include "platform/ooTypes.h"
#include "threads/ooThread.h"

namespace {

inline u8* at(i64 address, i32 offset) { return (u8*)(uintptr_t)(u32)address + offset; }

// Copies count bytes between a Java array and direct memory, which never overlap. memcpy takes
// about twice the instructions when the two ends lie apart modulo 16, as a heap array and a
// block mostly do: here the destination is aligned and the source read unaligned, at one cost
// wherever the two lie.
void copyApart(u8* to, const u8* from, size_t count) {
  if (count >= 128) {
    size_t head = (size_t)(-(uintptr_t)to & 15);
    memcpy(to, from, head);
    to += head;
    from += head;
    count -= head;
    for (; count >= 64; count -= 64, to += 64, from += 64) {
      __m128i a = _mm_loadu_si128((const __m128i*)from);
      __m128i b = _mm_loadu_si128((const __m128i*)(from + 16));
      __m128i c = _mm_loadu_si128((const __m128i*)(from + 32));
      __m128i d = _mm_loadu_si128((const __m128i*)(from + 48));
      _mm_store_si128((__m128i*)to, a);
      _mm_store_si128((__m128i*)(to + 16), b);
      _mm_store_si128((__m128i*)(to + 32), c);
      _mm_store_si128((__m128i*)(to + 48), d);
    }
  }
  memcpy(to, from, count);
}

}  // namespace

extern "C" {

// ---- java/nio/DirectByteBuffer

// A new block, cleared; 0 when the system memory is exhausted.
i64 ooDirectByteBuffer_allocMem(i32 size) {
  void* block = ooSysMem_AllocateChunk((u32)size);
  if (block != 0) memset(block, 0, (size_t)(u32)size);
  return (i64)(u32)(uintptr_t)block;
}

void ooDirectByteBuffer_freeMem(i64 address) { ooSysMem_DisposeChunk(at(address, 0)); }

void ooDirectByteBuffer_unmapMem(i64 address, i32 size) { munmap(at(address, 0), (size_t)(u32)size); }

i32 ooDirectByteBuffer_getMemByte(i64 address, i32 index) { return (i8)*at(address, index); }

void ooDirectByteBuffer_getMemArray(i64 address, i32 offset, ooArray* array, i32 arrayOffset, i32 count) {
  copyApart((u8*)array->fByte + arrayOffset, at(address, offset), (size_t)count);
}

void ooDirectByteBuffer_putMemByte(i64 address, i32 index, i32 value) { *at(address, index) = (u8)value; }

void ooDirectByteBuffer_putMemArray(i64 address, i32 offset, ooArray* array, i32 arrayOffset, i32 count) {
  copyApart(at(address, offset), (const u8*)array->fByte + arrayOffset, (size_t)count);
}

void ooDirectByteBuffer_moveMem(i64 address, i32 to, i32 from, i32 count) {
  memmove(at(address, to), at(address, from), (size_t)count);
}

i64 ooDirectByteBuffer_addrOfMem(i64 address, i32 offset) { return (i64)(u32)(uintptr_t)at(address, offset); }

// ---- java/nio/MappedByteBuffer

void ooMappedByteBuffer_nativeForce(i64 address, i32 size) {
  int levels = ooThread_ReleaseMustComplete();
  int result = msync(at(address, 0), (size_t)(u32)size, MS_SYNC);
  if (levels != 0) ooThread_RestoreMustComplete(levels);
  ooThread_CheckSuspendAndException();
  if (result != 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException());
}

// Residency is not asked of the system: both answer with IOException.
i32 ooMappedByteBuffer_nativeIsLoaded(i64, i32) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException());
}

void ooMappedByteBuffer_nativeLoad(i64, i32) { ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException()); }

}  // extern "C"

namespace {

ooNativeMethodEntry kDirectRows[] = {
    {"allocMem", "(I)J", (void*)ooDirectByteBuffer_allocMem},
    {"freeMem", "(J)V", (void*)ooDirectByteBuffer_freeMem},
    {"unmapMem", "(JI)V", (void*)ooDirectByteBuffer_unmapMem},
    {"getMem", "(JI)B", (void*)ooDirectByteBuffer_getMemByte},
    {"getMem", "(JI[BII)V", (void*)ooDirectByteBuffer_getMemArray},
    {"putMem", "(JIB)V", (void*)ooDirectByteBuffer_putMemByte},
    {"putMem", "(JI[BII)V", (void*)ooDirectByteBuffer_putMemArray},
    {"moveMem", "(JIII)V", (void*)ooDirectByteBuffer_moveMem},
    {"addrOfMem", "(JI)J", (void*)ooDirectByteBuffer_addrOfMem},
    {0, 0, 0},
};

ooNativeMethodEntry kMappedRows[] = {
    {"nativeForce", "(JI)V", (void*)ooMappedByteBuffer_nativeForce},
    {"nativeIsLoaded", "(JI)Z", (void*)ooMappedByteBuffer_nativeIsLoaded},
    {"nativeLoad", "(JI)V", (void*)ooMappedByteBuffer_nativeLoad},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_nio_DirectByteBuffer = {"java/nio/DirectByteBuffer", kDirectRows, 0, 0};
ooNativeTable ooNatives_java_nio_MappedByteBuffer = {"java/nio/MappedByteBuffer", kMappedRows, 0, 0};
