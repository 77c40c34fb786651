// Native allocation front-ends over the native heap, with the C library before that
// heap is ready. Every operator form lives in this one file: the checking build's
// runtime supplies its own operators, and a partial set here would mix the two.
#include "memory/ooNativeAlloc.h"

#include <new>
#include <stdlib.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "launcher/ooVMExit.h"
#include "memory/ooHeapBlock.h"
#include "platform/ooFormat.h"
#include "platform/ooTime.h"

// Routes allocations to the native heap once it is ready and to malloc until then, and keeps the
// totals of bytes in use. Because both sources can be live together, a release goes by the block's
// address: a block inside a segment returns to its heap, one made from a system chunk stays, and
// anything else goes to free. The malloc-style calls, the zlib hooks and the global operators
// share these paths, so their native-heap blocks are booked alike.
ooNativeUsage ooMemory::sNativeUsage[kNativeCategoryCount];
const char* const ooMemory::sNativeUsageNames[kNativeCategoryCount] = {
  "ByteCode", "Const Pool", "Offscreen Images", "Bitmaps", "NWT", "Static Data", "VTables", "CVTables",
  "ITables", "Class Meta", "GCTables", "GCStaticTables", "Method Blocks", "Field Blocks", "VM Hashes",
  "Generated Code", "JAR File Name Tables", "JAR File Tables",
};

u32 ooMemory::sMallocInUse;
u32 ooMemory::sMallocPeak;
u64 ooMemory::sMallocPeakTime;

// Books a native-heap block handed out; a new peak notes its time.
static void* booked(void* block) {
  if (block == 0) return 0;
  // Counts the size in the block's header, not the size requested, so that releaseTo can subtract
  // the same amount from the block alone.
  u32 inUse = __atomic_add_fetch(&ooMemory::sMallocInUse, ooHeapBlock_Size(ooHeapBlock_Header(block)), __ATOMIC_RELAXED);
  if (inUse > ooMemory::sMallocPeak) {
    ooMemory::sMallocPeak = inUse;
    ooMemory::sMallocPeakTime = (u64)ooTime_CurrentTimeMillis();
  }
  return block;
}

// Kept here so that every program that shuts the VM down links the operators below.
void ooMemory_DisableFree() { ooMemory::sFreeDisabled = 1; }

static inline ooMemory* readyNativeHeap() {
  ooMemory* heap = ooMemory::sNativeHeap;
  return heap != 0 && heap->fReady ? heap : 0;
}

static void* libraryAlloc(u32 size, bool mayThrow) {
  // malloc(0) may return null, which would pass for exhaustion, so an empty request asks for one
  // byte.
  void* block = malloc(size != 0 ? size : 1);
  if (block == 0 && mayThrow) ooCatchHandler_Throw(kCatchTypeObject, ooException::PreallocatedOutOfMemory());
  return block;
}

// A block made from a system chunk before its heap was ready: never freed.
static bool isChunkBlock(void* block) {
  // The first word of each chunk holds the address of the next, and 0 ends the chain. The block
  // begins right behind that word: a chunk at 0x1000 matches block 0x1004 only.
  for (u32 chunk = ooMemory::sSystemChunkChain; chunk != 0; chunk = *(u32*)chunk) {
    if (chunk + 4 == (u32)block) return true;
  }
  return false;
}

// `wasBooked`: the block came from a front-end that counts into sMallocInUse.
static void releaseTo(ooMemory* heap, void* block, bool wasBooked) {
  // Once frees are disabled, a release leaves both the block and the counter as they are.
  if (block == 0 || ooMemory::sFreeDisabled) return;
  if (heap != 0 && heap->fReady) {
    // The lock spans the segment test and the free, and the header is read only after the test has
    // shown that the block belongs to this heap.
    ooCriticalSection_Enter(heap->fLock);
    bool inside = ooMemory::InSegment(heap, (u32)block);
    if (inside) {
      if (wasBooked) {
        // Must come before FreeMemLocked, since the size is read from the block itself.
        __atomic_sub_fetch(&ooMemory::sMallocInUse, ooHeapBlock_Size(ooHeapBlock_Header(block)), __ATOMIC_RELAXED);
      }
      ooMemory::FreeMemLocked(heap, block);
    }
    ooCriticalSection_Leave(heap->fLock);
    if (inside) return;
  }
  // Reached also while the heap is absent or not ready. A chunk block must not go to free, because
  // its address lies 4 bytes into the chunk.
  if (!isChunkBlock(block)) free(block);
}

void* ooMemory_Malloc(u32 size) {
  ooMemory* heap = readyNativeHeap();
  return heap != 0 ? booked(ooMemory::AllocMem(heap, size)) : libraryAlloc(size, true);
}

void* ooMemory_MallocNoThrow(u32 size) {
  ooMemory* heap = readyNativeHeap();
  return heap != 0 ? booked(ooMemory_AllocMemNoThrow(heap, size)) : libraryAlloc(size, false);
}

void ooMemory_Free(void* block) { releaseTo(ooMemory::sNativeHeap, block, true); }

u32 ooMemory_BlockSize(void* block) {
  if (block == 0) return 0;
  return ooMemory::BlockSize(ooMemory::sNativeHeap, block);
}

void* ooMemory_ZAlloc(void* opaque, unsigned items, unsigned size) {
  // Dividing avoids the overflow it tests for: 0x10000 items of 0x10000 bytes exceed the quotient
  // 0xFFFF and give 0, where the product would wrap to 0. The zero test guards the division.
  if (size != 0 && items > 0xFFFFFFFFu / size) return 0;
  return ooMemory_Malloc(items * size);
}

void ooMemory_ZFree(void* opaque, void* block) { ooMemory_Free(block); }

void* ooMemory_SystemAllocNoThrow(u32 size) { return ooMemory_AllocMemNoThrow(ooMemory::sSystemHeap, size); }

// System-heap blocks were not booked when allocated, so they must not be subtracted here.
void ooMemory_SystemFree(void* block) { releaseTo(ooMemory::sSystemHeap, block, false); }

void* ooMemory_AllocSystemChunk(u32 size) { return ooSysMem_AllocateChunk(size); }

void* ooMemory_AllocSystemBlock(u32 size) {
  void* chunk = ooSysMem_AllocateChunk(size);
  if (chunk == 0) {
    ooFormat_fatalf("FATAL ERROR: failed to allocate system block of %lu bytes. Aborting.\n", (unsigned long)size);
    ooVM_Exit(1, 0);
  }
  return chunk;
}

void ooMemory_FreeSystemBlock(void* chunk) { ooSysMem_DisposeChunk(chunk); }

void ooMemory_AddNativeUsage(ooNativeCategory category, void* block) {
  ooMemory::sNativeUsage[category].fBytes += ooMemory_BlockSize(block);
  ooMemory::sNativeUsage[category].fCount += 1;
}

void ooMemory_RemoveNativeUsage(ooNativeCategory category, void* block) {
  // The size is looked up again from the block, so call this before the block is freed.
  ooMemory::sNativeUsage[category].fBytes -= ooMemory_BlockSize(block);
  ooMemory::sNativeUsage[category].fCount -= 1;
}

// ---------------------------------------------------------------------------------
// The global allocation operators: raw blocks of the native heap.

static void* operatorNew(size_t size) {
  ooMemory* heap = readyNativeHeap();
  return heap != 0 ? booked(ooMemory::AllocMem(heap, (u32)size)) : libraryAlloc((u32)size, true);
}

static void* operatorNewNoThrow(size_t size) {
  ooMemory* heap = readyNativeHeap();
  return heap != 0 ? booked(ooMemory_AllocMemNoThrow(heap, (u32)size)) : libraryAlloc((u32)size, false);
}

void* operator new(size_t size) { return operatorNew(size); }
void* operator new[](size_t size) { return operatorNew(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return operatorNewNoThrow(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return operatorNewNoThrow(size); }
void operator delete(void* block) noexcept { ooMemory_Free(block); }
void operator delete[](void* block) noexcept { ooMemory_Free(block); }
// The size argument is ignored, as the release finds the size in the block's header.
void operator delete(void* block, size_t) noexcept { ooMemory_Free(block); }
void operator delete[](void* block, size_t) noexcept { ooMemory_Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { ooMemory_Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { ooMemory_Free(block); }
