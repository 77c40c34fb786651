// Allocation and freeing inside private heaps: block sizes and shapes, best fit with
// its split rule and LIFO order, coalescing, small blocks and sub-heaps, young objects,
// growth and segment accounting. Every heap passes the verifier when its test ends.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "heap_support.h"
#include "memory/ooMemory.h"

namespace {

using Header = ooHeapBlockHeader;

class Allocator : public HeapTest {};

TEST_F(Allocator, BlockSizesOfRequests) {
  struct Case {
    u32 fRequest;
    u32 fSize;
  };
  const Case withSmallHeap[] = {
    {0, 12}, {1, 12}, {8, 12}, {9, 16}, {44, 48}, {45, 56}, {48, 56}, {52, 60}, {100, 108},
  };
  ooMemory* heap = Make(0x10000, 0x10000, 0x100000);
  for (const Case& c : withSmallHeap) {
    void* block = ooMemory::AllocMem(heap, c.fRequest);
    EXPECT_EQ(c.fSize, SizeOf(block)) << "request " << c.fRequest;
    EXPECT_EQ(Header::kRaw, TypeOf(block));
    if (c.fSize > kSmallLimit) {
      EXPECT_EQ(c.fSize, Peek((u8*)block + c.fSize - 8)) << "footer";
    }
  }
  // Objects: 44 payload bytes still fit a small block, 48 do not.
  void* small = ooMemory::AllocClass(heap, 44, 0);
  void* large = ooMemory::AllocClass(heap, 48, 0);
  EXPECT_EQ(48u, SizeOf(small));
  EXPECT_EQ(56u, SizeOf(large));
  EXPECT_EQ(Header::kObject, TypeOf(large));

}

// Without the small heap every block is large, and never below 56 bytes. The switch
// holds for every heap of the process, so it is changed in a child only.
TEST_F(Allocator, WithoutTheSmallHeapEveryBlockIsLarge) {
  ooMemory* plain = Make(0x10000, 0x10000, 0x100000);
  EXPECT_EXIT(
      {
        ooMemory::sNoSmallHeap = 1;
        u32 tiny = SizeOf(ooMemory::AllocMem(plain, 0));
        u32 small = SizeOf(ooMemory::AllocMem(plain, 60));
        bool valid = ooMemory::VerifyHeap(plain) == 0;
        fprintf(stderr, "sizes %u %u\n", tiny, small);
        _exit(tiny == 56 && small == 68 && valid ? 0 : 1);
      },
      testing::ExitedWithCode(0), "sizes 56 68");
}

TEST_F(Allocator, SplitOnlyWhenTheRestCanStandAlone) {
  ooMemory* heap = Make(0x10000, 0x10000, 0x100000);
  void* hundred = ooMemory::AllocMem(heap, 92);
  ooMemory::AllocMem(heap, 92);
  void* hundredTwelve = ooMemory::AllocMem(heap, 104);
  ooMemory::AllocMem(heap, 92);
  ASSERT_EQ(100u, SizeOf(hundred));
  ASSERT_EQ(112u, SizeOf(hundredTwelve));
  ooMemory::Release(heap, hundred);
  ooMemory::Release(heap, hundredTwelve);
  u32 used = heap->fUsed;

  // A 56-byte block from the 100-byte one: an excess of 44 stays with the request.
  void* whole = ooMemory::AllocMem(heap, 48);
  EXPECT_EQ(hundred, whole);
  EXPECT_EQ(100u, SizeOf(whole));
  EXPECT_EQ(used + 100, heap->fUsed);
  // From the 112-byte one an excess of 56 becomes a free block of its own.
  void* split = ooMemory::AllocMem(heap, 48);
  EXPECT_EQ(hundredTwelve, split);
  EXPECT_EQ(56u, SizeOf(split));
  EXPECT_EQ(56u, Peek(heap->fFreeTree) & Header::kSizeMask);
}

TEST_F(Allocator, EqualSizesComeBackLastFreedFirst) {
  ooMemory* heap = Make(0x10000, 0x10000, 0x100000);
  void* first = ooMemory::AllocMem(heap, 92);
  ooMemory::AllocMem(heap, 8000);
  void* second = ooMemory::AllocMem(heap, 92);
  ooMemory::AllocMem(heap, 8000);
  ooMemory::Release(heap, first);
  ooMemory::Release(heap, second);
  EXPECT_EQ(second, ooMemory::AllocMem(heap, 92));
  EXPECT_EQ(first, ooMemory::AllocMem(heap, 92));
}

TEST_F(Allocator, FreeingMergesWithFreeNeighbours) {
  ooMemory* heap = Make(0x10000, 0x10000, 0x100000);
  void* a = ooMemory::AllocMem(heap, 92);
  void* b = ooMemory::AllocMem(heap, 92);
  void* c = ooMemory::AllocMem(heap, 92);
  ooMemory::AllocMem(heap, 92);
  ooMemory::Release(heap, b);
  ooMemory::Release(heap, a);
  EXPECT_EQ(200u, SizeOf(a));
  EXPECT_EQ(200u, Peek((u8*)a + 200 - 8)) << "footer of the merged block";
  // The sweep cursor inside a block merged into a lower one moves to the merged header.
  heap->fSweepCursor = ooHeapBlock_Header(c);
  ooMemory::Release(heap, c);
  EXPECT_EQ(ooHeapBlock_Header(a), heap->fSweepCursor);
  heap->fSweepCursor = nullptr;
  EXPECT_EQ(300u, SizeOf(a));
  void* merged = ooMemory::AllocMem(heap, 292);
  EXPECT_EQ(a, merged);
  EXPECT_EQ(300u, SizeOf(merged));
}

TEST_F(Allocator, DoubleFreeIsReportedAndIgnored) {
  static std::string sMessages;
  sMessages.clear();
  ooMemory_sDebugMessageHook = [](const char* text) { sMessages += text; };
  ooMemory* heap = Make(0x10000, 0x10000, 0x100000);
  void* large = ooMemory::AllocMem(heap, 200);
  void* small = ooMemory::AllocMem(heap, 20);
  ooMemory::AllocMem(heap, 200);
  ooMemory::Release(heap, large);
  ooMemory::Release(heap, small);
  u32 used = heap->fUsed;
  ooMemory::Release(heap, large);
  ooMemory::Release(heap, small);
  EXPECT_EQ("FreeMem(): bad pointer in free\nFreeMem(): bad pointer in free\n", sMessages);
  EXPECT_EQ(used, heap->fUsed);
  // Once frees are disabled nothing is freed at all.
  void* kept = ooMemory::AllocMem(heap, 200);
  ooMemory::sFreeDisabled = 1;
  ooMemory::Release(heap, kept);
  ooMemory::sFreeDisabled = 0;
  EXPECT_EQ(Header::kRaw, TypeOf(kept));
}

TEST_F(Allocator, SmallBlocksLiveInSubHeaps) {
  ooMemory* heap = Make(0x10000, 0x10000, 0x100000);
  std::vector<void*> blocks;
  for (u32 size = 12; size <= 48; size += 4) blocks.push_back(ooMemory::AllocMem(heap, size - 4));
  u32* subHeap = heap->fHeapList + kSegmentFirstBlock / 4;
  ASSERT_EQ(Header::kSubHeap, Peek(subHeap) & Header::kTypeMask);
  ASSERT_EQ(16388u, Peek(subHeap) & Header::kSizeMask);
  u32* closer = (u32*)((u8*)subHeap + 16388 - 8);
  EXPECT_EQ(kSubHeapCloser, Peek(closer));
  u32 expectedUsed = 0;
  for (size_t i = 0; i < blocks.size(); i++) {
    EXPECT_EQ(12 + 4 * i, SizeOf(blocks[i]));
    EXPECT_GT((u32*)blocks[i], subHeap);
    EXPECT_LT((u32*)blocks[i], closer);
    expectedUsed += SizeOf(blocks[i]);
  }
  EXPECT_EQ(expectedUsed, heap->fUsed) << "the sub-heap itself is not in use";

  // Freed blocks go to their class list, last freed first.
  ooMemory::Release(heap, blocks[3]);
  void* again = ooMemory::AllocMem(heap, 20);
  void* other = ooMemory::AllocMem(heap, 20);
  ooMemory::Release(heap, again);
  ooMemory::Release(heap, other);
  EXPECT_EQ(other, ooMemory::AllocMem(heap, 20));
  EXPECT_EQ(again, ooMemory::AllocMem(heap, 20));

  // When the rest of a sub-heap runs out another one is made.
  u32 subHeaps = 1;
  for (int i = 0; i < 400 && subHeaps == 1; i++) {
    ooMemory::AllocMem(heap, 44);
    subHeaps = 0;
    for (u32* block = heap->fHeapList + 3; Peek(block) != 0; block = ooHeapBlock_Next(block)) {
      if ((Peek(block) & Header::kTypeMask) == Header::kSubHeap) subHeaps++;
    }
  }
  EXPECT_EQ(2u, subHeaps);
}

// Carves the rest of the newest sub-heap down to exactly `target` bytes.
void shrinkRest(ooMemory* heap, u32 target) {
  for (u32 left; (left = Peek(heap->fSubHeapRest) & Header::kSizeMask) > target;) {
    u32 gap = left - target;
    u32 take = gap <= 48 ? gap : gap - 48 >= 12 ? 48 : gap - 12;
    ooMemory::AllocMem(heap, take - 4);
  }
}

TEST_F(Allocator, FreeRunsAreCarvedFromTheFront) {
  ooMemory* heap = Make(0x10000, 0x10000, 0x100000);
  ooMemory::AllocMem(heap, 8);
  shrinkRest(heap, 100);
  ASSERT_EQ(100u, Peek(heap->fSubHeapRest));
  // Turn the rest into the current run, as a sweep would.
  u32* run = heap->fSubHeapRest;
  Poke(run + 1, 0);
  heap->fSmallRun = run;
  heap->fSubHeapRest = nullptr;

  void* first = ooMemory::AllocMem(heap, 44);  // 48 bytes: a rest of 52 stays the run
  EXPECT_EQ(run + 1, first);
  EXPECT_EQ(run + 12, heap->fSmallRun);
  void* second = ooMemory::AllocMem(heap, 40);  // 44 bytes: the rest of 8 joins its class list
  EXPECT_EQ(run + 13, second);
  EXPECT_EQ(nullptr, heap->fSmallRun);
  EXPECT_EQ(run + 23, heap->fSmallFree[ooHeapBlock_SmallClass(8)]);
  EXPECT_EQ(8u, Peek(run + 23));
}

TEST_F(Allocator, YoungObjectsAndTheirCards) {
  ooMemory::sGenerational = 1;
  ooMemory::sYoungActive = 1;
  ooMemory* heap = Make(0x40000, 0x40000, 0x400000, true);
  struct Case {
    u32 fRequest;
    u32 fSize;
    bool fYoung;
  };
  const Case cases[] = {
    {19988, 19996, true},
    {19992, 20000, false},
    {19952, 20004, false},  // the 20,004-byte free block, its excess of 44 unsplit
  };
  u32 youngBytes = 0;
  for (const Case& c : cases) {
    if (c.fRequest == 19952) {
      void* spare = ooMemory::AllocMem(heap, 19996);
      ooMemory::AllocMem(heap, 100);
      ASSERT_EQ(20004u, SizeOf(spare));
      ooMemory::Release(heap, spare);
    }
    void* object = ooMemory::Alloc(heap, c.fRequest, Header::kObject, 1, 0, 0x1234);
    EXPECT_EQ(c.fSize, SizeOf(object)) << c.fRequest;
    EXPECT_EQ(c.fYoung, (HeaderOf(object) & Header::kYoung) != 0) << c.fRequest;
    EXPECT_EQ(0x1234u, *(u32*)object);
    EXPECT_EQ(1, ooMemory::IsObject(heap, object));
    u32 offset = (u32)object - heap->fLowAddress;
    u32 word = offset >> 12;
    bool card = (heap->fYoungCards[word] & (1u << ((offset >> 7) & 31))) != 0;
    EXPECT_EQ(c.fYoung, card) << c.fRequest;
    if (c.fYoung) {
      youngBytes += c.fSize;
      EXPECT_LE(heap->fYoungCardLow, word);
      EXPECT_GE(heap->fYoungCardHigh, word);
    }
  }
  EXPECT_EQ(youngBytes, heap->fYoungBytes);
  EXPECT_EQ(19996u + 20000 + 20004, heap->fObjectBytesSinceFull);
}

TEST_F(Allocator, SegmentsAndGrowth) {
  ooMemory* heap = Make(0x8000, 0x10000, 0x40000);
  ooMemory::AllocMem(heap, 100);
  EXPECT_EQ(1, SegmentCount(heap));
  EXPECT_EQ(0x10000u, heap->fHeapSize);
  EXPECT_EQ(1, heap->fFirstSegmentMade);
  while (SegmentCount(heap) == 1) ooMemory::AllocMem(heap, 4000);
  EXPECT_EQ(0x18000u, heap->fHeapSize) << "one growth step";

  // A request beyond the growth step gets a segment of its own, taken whole.
  void* big = ooMemory::AllocMem(heap, 0x9000);
  EXPECT_EQ(3, SegmentCount(heap));
  EXPECT_EQ(0x18000u + 0xA000, heap->fHeapSize);
  EXPECT_EQ(0xA000u - 12, SizeOf(big));
  EXPECT_EQ(heap->fHeapList + 3, ooHeapBlock_Header(big)) << "first block of the newest segment";

  // At the maximum the heap stops growing and the no-throw entry answers 0.
  while (ooMemory_AllocMemNoThrow(heap, 4000) != nullptr) {
  }
  EXPECT_LE(heap->fHeapSize, heap->fMaxSize);
  EXPECT_GT(heap->fHeapSize + 0x8000, heap->fMaxSize);
  EXPECT_EQ(1u, heap->fSoftRequest & 1);
}

TEST_F(Allocator, FirstSegmentFallsBackWithReport) {
  // Sizes from 2 GiB up are printed as the unsigned numbers they are.
  ooOptions::sInstance.fHeapInitial = 0xFFF00000u;
  ooOptions::sInstance.fHeapMax = 8192;
  ooOptions::sInstance.fNativeHeapInitial = 0;
  ooOptions::sInstance.fNativeHeapMax = 0x80000000u;
  ooMemory* heap = Make(0x1000, 0x3000, 0x2000);
  testing::internal::CaptureStdout();
  void* block = ooMemory::AllocMem(heap, 100);
  std::string rule(61, '-');
  EXPECT_EQ(rule + "\nFailed to allocate 12288 byte heap, falling back to 8192 bytes\n"
                   "\t-Xms  : 4293918720\n\t-Xmx  : 8192\n\t-Xnmx : 2147483648\n" + rule + "\n",
            testing::internal::GetCapturedStdout());
  EXPECT_NE(nullptr, block);
  EXPECT_EQ(0x2000u, heap->fInitialSize);
  EXPECT_EQ(0x2000u, heap->fHeapSize);
  ooOptions::sInstance.fHeapInitial = 0;
  ooOptions::sInstance.fNativeHeapMax = 0;
}

// An initial size that fits the maximum but is not a page multiple (the clamped -Xms is 4
// bytes short of one) is rounded down within the maximum: the first try succeeds quietly.
TEST_F(Allocator, FirstSegmentRoundsWithinTheMaximum) {
  ooMemory* heap = Make(0x1000, 0x2FFC, 0x2FFC);
  testing::internal::CaptureStdout();
  void* block = ooMemory::AllocMem(heap, 100);
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  EXPECT_NE(nullptr, block);
  EXPECT_EQ(0x2000u, heap->fInitialSize);
  EXPECT_EQ(0x2000u, heap->fHeapSize);
}

// The object-start map of an address comes from a page table: it must answer what a search of
// the maps would, for every segment of a grown heap and around it, and for pages two segments
// share (made here from records alone: only their ranges are read).
TEST_F(Allocator, ObjectStartMapsAreFoundByPage) {
  ooMemory* heap = Make(0x10000, 0x10000, 0x1000000, true);
  std::vector<void*> blocks;
  for (int i = 0; i < 12; i++) blocks.push_back(ooMemory::AllocMem(heap, 0x9000));
  ASSERT_GE(SegmentCount(heap), 4);
  int wrong = 0;
  for (ooMemory::Block* map = heap->fHblocks; map != nullptr; map = (ooMemory::Block*)map->fNext) {
    for (u32 address : {map->fStart, map->fStart + 12, (map->fStart + map->fEnd) / 2, map->fEnd - 4, map->fEnd,
                        map->fStart - 4, map->fEnd + 0x1000, map->fStart - 0x1000}) {
      if (ooMemory::FindBlockMap(heap, address) != ooMemory::FindBlockMapSlow(heap, address)) wrong++;
    }
    if (ooMemory::FindBlockMap(heap, map->fStart + 12) != map) wrong++;
  }
  EXPECT_EQ(0, wrong);
  for (void* block : blocks) ooMemory::Release(heap, block);

  ooMemory* shared = Make(0x10000, 0x10000, 0x100000, false);
  const u32 page = 0x7F000000;
  ooMemory::Block first = {page + 100, page + 2000, 0xFFFFFFFF, 0, 0, 0};
  ooMemory::Block second = {page + 2100, page + 9000, 0xFFFFFFFF, 0, 0, (u32)(uintptr_t)&first};
  shared->fHblocks = &second;
  ASSERT_TRUE(ooMemory::ReserveMapPages(shared, page, page + 9000));
  ooMemory::SetMapPages(shared, first.fStart, first.fEnd);
  ooMemory::SetMapPages(shared, second.fStart, second.fEnd);
  struct Case {
    u32 address;
    ooMemory::Block* map;
  } cases[] = {{page + 100, &first},  {page + 1996, &first},   {page + 2000, nullptr}, {page + 2100, &second},
               {page + 4096, &second}, {page + 8996, &second}, {page + 9000, nullptr}, {page + 96, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(c.map, ooMemory::FindBlockMap(shared, c.address)) << std::hex << c.address;
  // The first segment goes: its pages answer for the second alone.
  second.fNext = 0;
  ooMemory::SetMapPages(shared, first.fStart, first.fEnd);
  EXPECT_EQ(nullptr, ooMemory::FindBlockMap(shared, page + 100));
  EXPECT_EQ(&second, ooMemory::FindBlockMap(shared, page + 2100));
  shared->fHblocks = nullptr;
}

TEST_F(Allocator, PointerQueries) {
  ooMemory* heap = Make(0x10000, 0x10000, 0x100000, true);
  void* object = ooMemory::AllocClass(heap, 40, 0);
  void* smallRaw = ooMemory::AllocMem(heap, 20);
  void* raw = ooMemory::AllocMem(heap, 200);
  EXPECT_EQ(1, ooMemory::IsObject(heap, object));
  EXPECT_EQ(0, ooMemory::IsObject(heap, (u8*)object + 4)) << "inside a payload";
  EXPECT_EQ(0, ooMemory::IsObject(heap, (u8*)object + 2)) << "unaligned";
  EXPECT_EQ(0, ooMemory::IsObject(heap, nullptr));
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, ooMemory::IsObject(heap, raw));
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  // A set bit over a block that is no object is a fake pointer.
  ooMemory::SetObjectBit(heap, raw, true);
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, ooMemory::IsObject(heap, raw));
  char expected[64];
  snprintf(expected, sizeof(expected), "FAKE OBJECT POINTER : 0x%08X\n", (u32)raw);
  EXPECT_EQ(expected, testing::internal::GetCapturedStdout());
  ooMemory::SetObjectBit(heap, raw, false);

  EXPECT_EQ(1, ooMemory::Contains(heap, raw));
  EXPECT_EQ(0, ooMemory::Contains(heap, &heap));
  EXPECT_EQ(0, ooMemory::Contains(heap, nullptr));
  EXPECT_EQ(208u, ooMemory::BlockSize(heap, raw));
  EXPECT_EQ(24u, ooMemory::BlockSize(heap, smallRaw));
  EXPECT_EQ(0u, ooMemory::BlockSize(heap, &heap)) << "outside the heap";
  ooMemory::Release(heap, raw);
  EXPECT_EQ(0u, ooMemory::BlockSize(heap, raw)) << "free";

  // A heap without object-start maps takes any aligned pointer inside a segment.
  ooMemory* plain = Make(0x10000, 0x10000, 0x100000);
  void* plainRaw = ooMemory::AllocMem(plain, 200);
  EXPECT_EQ(1, ooMemory::IsObject(plain, (u8*)plainRaw + 8));
  EXPECT_EQ(0, ooMemory::IsObject(plain, &heap));
}

std::vector<ooMemoryWalkRecord> sWalk;

TEST_F(Allocator, WalkReportsEveryBlockInAddressOrder) {
  ooMemory* heap = Make(0x10000, 0x10000, 0x100000, true);
  void* small = ooMemory::AllocMem(heap, 8);
  u32 classRecord[2] = {0, 0};
  u32 vtableWords[2] = {(u32)classRecord, 0};
  u32 vtable = (u32)vtableWords | 1;  // flag bits are masked off
  void* object = ooMemory::Alloc(heap, 100, Header::kObject, 1, 0, vtable);
  void* raw = ooMemory::AllocMem(heap, 100);
  sWalk.clear();
  ooMemoryWalkRecord record;
  ooMemory::WalkBlocks(heap, &record, [](ooMemoryWalkRecord* r) {
    sWalk.push_back(*r);
    return 1;
  });
  ASSERT_EQ(7u, sWalk.size());
  EXPECT_EQ(0u, sWalk[0].fKind);
  EXPECT_EQ((u32)heap->fHeapList, sWalk[0].fAddress);
  EXPECT_EQ(0x10000u, sWalk[0].fSize);
  EXPECT_EQ(3u, sWalk[1].fKind);
  EXPECT_EQ(kSubHeapWalkSize, sWalk[1].fSize);
  EXPECT_EQ(2u, sWalk[2].fKind);
  EXPECT_EQ((u32)small, sWalk[2].fAddress);
  EXPECT_EQ(1u, sWalk[3].fKind) << "the rest of the sub-heap";
  EXPECT_EQ(4u, sWalk[4].fKind);
  EXPECT_EQ((u32)object, sWalk[4].fAddress);
  EXPECT_EQ((u32)classRecord, sWalk[4].fClass);
  EXPECT_EQ(2u, sWalk[5].fKind);
  EXPECT_EQ((u32)raw, sWalk[5].fAddress);
  EXPECT_EQ(1u, sWalk[6].fKind) << "the free tail of the segment";

  sWalk.clear();
  ooMemory::WalkBlocks(heap, &record, [](ooMemoryWalkRecord* r) {
    sWalk.push_back(*r);
    return r->fKind == 3 ? 0 : 1;
  });
  EXPECT_EQ(2u, sWalk.size()) << "the callback stops the walk";
}

}  // namespace
