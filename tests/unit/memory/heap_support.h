// Private heaps for allocator tests: made on demand, checked by the heap verifier when
// the test ends, and given back to system memory. Global switches a test touches are
// restored afterwards; the small-heap switch is never changed where other heaps live.
#ifndef HEAP_SUPPORT_H
#define HEAP_SUPPORT_H

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "memory/ooMemory.h"
#include "options/ooOptions.h"

// Reads and writes of heap words that the allocator keeps poisoned (free payloads,
// footers and slack behind requests).
OO_NO_SANITIZE_ADDRESS inline u32 Peek(const void* address) { return *(const volatile u32*)address; }
OO_NO_SANITIZE_ADDRESS inline void Poke(void* address, u32 value) { *(volatile u32*)address = value; }

inline std::string verifyOutput(ooMemory* heap, int* outResult = nullptr) {
  testing::internal::CaptureStdout();
  int result = ooMemory::VerifyHeap(heap);
  std::string text = testing::internal::GetCapturedStdout();
  if (outResult != nullptr) *outResult = result;
  return text;
}

#define EXPECT_HEAP_VALID(heap)                      \
  do {                                               \
    int verifyResult_ = -1;                          \
    EXPECT_EQ("", verifyOutput(heap, &verifyResult_)); \
    EXPECT_EQ(0, verifyResult_);                     \
  } while (0)

class HeapTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(1, ooMemory_InitGlobals()); }

  void SetUp() override {
    fSavedOptions = ooOptions::sInstance;
    fSavedYoungActive = ooMemory::sYoungActive;
    fSavedGenerational = ooMemory::sGenerational;
  }

  void TearDown() override {
    for (ooMemory* heap : fHeaps) {
      if (fVerifyAtEnd) EXPECT_HEAP_VALID(heap);
      dispose(heap);
    }
    ooOptions::sInstance = fSavedOptions;
    ooMemory::sCollectHook = nullptr;
    ooMemory::sYoungActive = fSavedYoungActive;
    ooMemory::sGenerational = fSavedGenerational;
    ooMemory_sDebugMessageHook = nullptr;
  }

  // A ready heap with its own lock; collectable heaps get object-start maps.
  ooMemory* Make(u32 growBy, u32 initialSize, u32 maxSize, bool collectable = false) {
    void* storage = ::operator new(sizeof(ooMemory));
    ooMemory* heap = new (storage) ooMemory(growBy, initialSize, collectable);
    heap->fMaxSize = maxSize;
    heap->fReady = 1;
    fHeaps.push_back(heap);
    return heap;
  }

  static u32 SizeOf(void* payload) { return Peek(ooHeapBlock_Header(payload)) & ooHeapBlockHeader::kSizeMask; }
  static u32 TypeOf(void* payload) { return Peek(ooHeapBlock_Header(payload)) & ooHeapBlockHeader::kTypeMask; }
  static u32 HeaderOf(void* payload) { return Peek(ooHeapBlock_Header(payload)); }

  static int SegmentCount(ooMemory* heap) {
    int count = 0;
    for (u32* segment = heap->fHeapList; segment != nullptr; segment = (u32*)Peek(segment)) count++;
    return count;
  }

  bool fVerifyAtEnd = true;

 private:
  static void unlinkChunk(u32 chunk) {
    u32* slot = &ooMemory::sSystemChunkChain;
    while (*slot != 0 && *slot != chunk) slot = (u32*)*slot;
    if (*slot == chunk) *slot = *(u32*)chunk;
  }

  static void dispose(ooMemory* heap) {
    for (u32* segment = heap->fHeapList; segment != nullptr;) {
      u32* next = (u32*)segment[0];
      u32 chunk = (u32)segment - 4;
      unlinkChunk(chunk);
      ooSysMem_DisposeChunk((void*)chunk);
      segment = next;
    }
    for (ooMemory::Block* map = heap->fHblocks; map != nullptr;) {
      ooMemory::Block* next = (ooMemory::Block*)map->fNext;
      ooMemory::Release(ooMemory::sSystemHeap, map);
      map = next;
    }
    ooMemory::ReleaseCardTables(heap);
    ooMemory::ReleaseMapPages(heap);
    ooCriticalSection_Destroy(&heap->fOwnLock);
    ooCriticalSection_Destroy(&heap->fIDLock);
    ::operator delete(heap);
  }

  std::vector<ooMemory*> fHeaps;
  ooOptions fSavedOptions;
  u8 fSavedYoungActive = 0;
  u8 fSavedGenerational = 0;
};

#endif
