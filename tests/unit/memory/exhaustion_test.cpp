// The allocate-or-collect loop, memory thresholds and the out-of-memory report, growth
// that fails half-way, a randomised run against a model, and the verifier itself.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <random>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "heap_support.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"
#include "memory/ooMemory.h"
#include "tests/unit/common/vm_world.h"

namespace {

using Header = ooHeapBlockHeader;

// The tests drive private heaps into exhaustion, failed growth and random use, and compare
// counters, logs and printed text with exact expectations. A hook stands in for the collector: it
// logs the reason of each call here, then either releases one chosen block or answers a fixed
// count, so a test can read the order in which the allocator retries. The fixture resets these
// shared variables and installs the hook before a test runs. The last suite works the other way
// round: it damages a valid heap and expects the verifier to report it.
std::vector<int> sReasons;
u32 sReclaim;
ooMemory* sGarbageHeap;
void* sGarbage;

// The return value is what the allocator sees as the amount collected. The garbage pointer is
// cleared on release, so the block is freed once and later calls fall back to sReclaim.
u32 recordingCollector(ooMemory* heap, int reason) {
  sReasons.push_back(reason);
  if (sGarbage != nullptr) {
    ooMemory::Release(sGarbageHeap, sGarbage);
    sGarbage = nullptr;
    return 1;
  }
  return sReclaim;
}

class Collecting : public HeapTest {
 protected:
  // The base class saves the options and generational flags first, so its teardown can restore
  // what a test changes. The file's variables outlive a test and must be reset here.
  void SetUp() override {
    HeapTest::SetUp();
    sReasons.clear();
    sReclaim = 0;
    sGarbage = nullptr;
    ooMemory::sCollectHook = recordingCollector;
  }

  // A collectable heap whose single segment is already its maximum.
  ooMemory* MakeFull(u32 size) {
    // Initial and maximum size are equal, so after the first block there is no growth left and a
    // request that does not fit has only collection to turn to.
    ooMemory* heap = Make(0x1000, size, size, true);
    heap->fGCDisabled = 0;
    ooMemory::AllocMem(heap, 100);
    EXPECT_EQ(heap->fMaxSize, heap->fHeapSize);
    return heap;
  }
};

// The request of 0x8000 bytes is twice the heap's 0x4000, so no collection can satisfy it and the
// loop has to run to its end.
TEST_F(Collecting, ExhaustionAfterTwoCollectingPasses) {
  struct Case {
    u32 fReclaim;
    u32 fPending;
    std::vector<int> fReasons;
  };
  // After the leading 4 come two rounds of one 0 and seven 4s, 17 calls in all. When nothing is
  // collected, each 0 is followed by just two 4s, which gives 7 calls.
  std::vector<int> patient = {4, 0, 4, 4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 4};
  const Case cases[] = {
    {0, 0, {4, 0, 4, 4, 0, 4, 4}},  // each pass of reason 4 ends when nothing was collected
    {1, 1, patient},                  // ... or runs six times while finalization is pending
  };
  // Each case gets a new heap, because the failed request leaves the low bit of fSoftRequest set
  // and an old heap would pass that check without doing anything.
  for (const Case& c : cases) {
    ooMemory* heap = MakeFull(0x4000);
    heap->fFinalizePending = c.fPending;
    sReasons.clear();
    sReclaim = c.fReclaim;
    u32 used = heap->fUsed;
    EXPECT_EQ(nullptr, ooMemory_AllocMemNoThrow(heap, 0x8000));
    EXPECT_EQ(c.fReasons, sReasons);
    EXPECT_EQ(used, heap->fUsed);
    EXPECT_EQ(1u, heap->fSoftRequest & 1);
    heap->fFinalizePending = 0;
  }
}

// Runs the allocation inside a try frame; answers the throwable that arrived, 0 when the
// allocation returned.
ooObject* allocationThrowable(ooMemory* heap, u32 size) {
  // SetJmp answers 0 when the frame is set up and non-zero when a throw lands here. Both ways out
  // pop the handler, since it lives in this stack frame and must not stay linked to the thread
  // after the return.
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooMemory::AllocMem(heap, size);
    ooCatchHandler_Pop(&handler);
    return nullptr;
  }
  ooCatchHandler_Pop(&handler);
  return ooCatchHandler_GetException(&handler);
}

TEST_F(Collecting, ExhaustionThrowsOutOfMemoryError) {
  // The order matters: the try frame needs a current thread, and the preallocated error exists
  // only once the heap, the classes and then the exceptions have been set up. The primordial
  // thread is attached only if none is current.
  ooThreadQueue::CreateLock();
  if (ooThread_GetCurrent() == nullptr) ooThreadUnix_InitializePrimordial();
  // The throwables live in the Java heap and are instances of the core classes.
  ASSERT_EQ(1, ooMemory_Startup());
  LoadTestClassWorld();
  ooException::Initialize();
  ooMemory* heap = MakeFull(0x4000);
  u32 used = heap->fUsed;
  // Comparing addresses and not class names shows that this is the very object made in advance.
  EXPECT_EQ(ooException::sOutOfMemoryError, allocationThrowable(heap, 0x8000)) << "the preallocated error";
  EXPECT_EQ(used, heap->fUsed);
  EXPECT_EQ(1u, heap->fSoftRequest & 1);
  // A request whose block would not fit the size field fails before the heap is asked.
  sReasons.clear();
  ooObject* error = allocationThrowable(heap, 0x1FFFFFF8);
  ASSERT_NE(nullptr, error);
  EXPECT_STREQ("java/lang/OutOfMemoryError", ooObject::GetClassName(error));
  EXPECT_TRUE(sReasons.empty());
  // Both try frames were popped, so the thread is left without a handler.
  EXPECT_EQ(nullptr, ooThread_GetCurrent()->fCatchHandler);
}

TEST_F(Collecting, CollectedMemoryServesTheRequest) {
  ooMemory* heap = MakeFull(0x4000);
  // The block takes half of the heap, and the loop below fills the rest until even 0x200 bytes
  // cannot be had.
  void* garbage = ooMemory::AllocMem(heap, 0x2000);
  while (ooMemory_AllocMemNoThrow(heap, 0x200) != nullptr) {
  }
  // The last, failing request of the loop has already called the collector, so its entries are
  // dropped. The garbage is registered only now; earlier, that same failure would have released
  // it.
  sReasons.clear();
  sGarbageHeap = heap;
  sGarbage = garbage;
  void* block = ooMemory_AllocMemNoThrow(heap, 0x1000);
  // The other free pieces are too small for 0x200 bytes, so the released block is the only one
  // that can hold 0x1000, and the new block starts at its address.
  EXPECT_EQ(garbage, block);
  EXPECT_EQ(std::vector<int>({4}), sReasons) << "the heap at its maximum asks for a collection first";

  // With -Xstressgc every allocation collects first.
  ooMemory* roomy = Make(0x10000, 0x10000, 0x100000, true);
  roomy->fGCDisabled = 0;
  // This block is taken before the stress option is on, so the log below covers one allocation
  // only.
  ooMemory::AllocMem(roomy, 8);
  ooOptions::sInstance.fStressGC = 1;
  sReasons.clear();
  EXPECT_NE(nullptr, ooMemory_AllocMemNoThrow(roomy, 8));
  EXPECT_EQ(std::vector<int>({0}), sReasons);
}

TEST_F(Collecting, ThresholdFiresOnceWithItsMessage) {
  ooOptions::sInstance.fVerboseGC = 1;
  // A collectable heap reports while taking a block (a).
  ooMemory* heap = Make(0x10000, 0x10000, 0x100000, true);
  heap->fGCDisabled = 0;
  ooMemory::AllocMem(heap, 100);
  heap->fThreshold = heap->fHeapSize + 0x1000;
  testing::internal::CaptureStdout();
  EXPECT_NE(nullptr, ooMemory::AllocMem(heap, 200));
  EXPECT_NE(nullptr, ooMemory::AllocMem(heap, 200));
  EXPECT_EQ("Memory Threshold Exceeded - Notify Object (a).\n", testing::internal::GetCapturedStdout());
  // The report resets the threshold to zero, which is why the second allocation above prints
  // nothing.
  EXPECT_EQ(0u, heap->fThreshold);
  // The log was last cleared in SetUp, so this one entry is the only collector call of the test so
  // far.
  EXPECT_EQ(std::vector<int>({6}), sReasons);

  // Another heap reports when it is exhausted (b), then runs out of memory.
  ooMemory* other = Make(0x1000, 0x4000, 0x4000);
  ooMemory::AllocMem(other, 100);
  other->fThreshold = 0x100000;
  testing::internal::CaptureStdout();
  EXPECT_EQ(nullptr, ooMemory_AllocMemNoThrow(other, 0x8000));
  EXPECT_EQ(nullptr, ooMemory_AllocMemNoThrow(other, 0x8000));
  EXPECT_EQ("Memory Threshold Exceeded - Notify Object (b).\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ(0u, other->fThreshold);
}

TEST_F(Collecting, OutOfMemoryReportAndProfile) {
  char directory[] = "/tmp/heap-report-XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(directory));
  std::string base = std::string(directory) + "/prof";
  setenv("QUIRNMEMPROFILE", base.c_str(), 1);
  ooOptions::sInstance.fVerboseOutOfMemory = 1;

  ooMemory* heap = Make(0x1000, 0x8000, 0x8000);
  // With a 4-byte header the requests of 8, 8 and 20 bytes become blocks of 12, 12 and 24. Once
  // released they give the report two 12-byte blocks and one 24-byte block, 48 bytes together. The
  // block of 1000 stays live.
  void* a = ooMemory::AllocMem(heap, 8);
  void* b = ooMemory::AllocMem(heap, 8);
  void* c = ooMemory::AllocMem(heap, 20);
  ooMemory::AllocMem(heap, 1000);
  ooMemory::Release(heap, a);
  ooMemory::Release(heap, b);
  ooMemory::Release(heap, c);
  testing::internal::CaptureStdout();
  // 0x10000 bytes plus 4 make the 65540 in the report, more than the heap's maximum of 32768.
  EXPECT_EQ(nullptr, ooMemory_AllocMemNoThrow(heap, 0x10000));
  std::string out = testing::internal::GetCapturedStdout();
  // The variable is removed before the assertions below, which can leave the test early and would
  // pass the setting on to later tests.
  unsetenv("QUIRNMEMPROFILE");

  std::string name;
  DIR* dir = opendir(directory);
  // The test does not know what follows the dash in the file name, so it searches its own
  // directory for the prefix.
  for (dirent* entry; (entry = readdir(dir)) != nullptr;) {
    if (std::string(entry->d_name).rfind("prof-", 0) == 0) name = std::string(directory) + "/" + entry->d_name;
  }
  closedir(dir);
  ASSERT_NE("", name);
  struct stat info;
  ASSERT_EQ(0, stat(name.c_str(), &info));
  EXPECT_EQ(0600u, info.st_mode & 0777);

  std::string equals(62, '=');
  // Console and file carry the same figures and differ only in what ends a block-class line, a
  // newline or a space and a newline. The heap is read when this runs, which works because the
  // failed request changed nothing.
  auto lines = [&](const char* classEnd) {
    std::ostringstream text;
    text << "Memory completely exhausted while trying to allocate : 65540\n"
         << "Heap size                         : 32768\n"
         << "Heap used                         : " << heap->fUsed << "\n"
         << "Total free memory                 : " << 32768 - heap->fUsed << "\n"
         << "Largest free chunk                : " << ooMemory::LargestFreeBlock(heap, heap->fFreeTree) << "\n"
         << "Available 12 byte blocks          : 2" << classEnd << "Available 24 byte blocks          : 1"
         << classEnd << "Total free memory in small blocks : 48\n";
    return text.str();
  };
  EXPECT_EQ(equals + "\n" + lines("\n") + "Writing memory profile information to " + name + ".\n" + equals + "\n", out);
  std::ifstream file(name);
  std::stringstream content;
  content << file.rdbuf();
  // Then the collecting thread and its stack between two rules (the statistics need a Java heap).
  std::string head = equals + "\n" + lines(" \n") + equals + "\nThread performing GC : ";
  EXPECT_EQ(head, content.str().substr(0, head.size()));
  EXPECT_EQ(equals + "\n", content.str().substr(content.str().size() - equals.size() - 1));
  remove(name.c_str());
  rmdir(directory);
}

TEST_F(Collecting, FailedGrowthLeavesTheHeapAsItWas) {
  ooMemory* heap = Make(0x10000, 0x10000, 0x10000000, true);
  ooMemory::AllocMem(heap, 100);
  ooMemory* system = ooMemory::sSystemHeap;
  u32 systemMax = system->fMaxSize;
  u32 chain = ooMemory::sSystemChunkChain;
  ooMemory::Block* maps = heap->fHblocks;
  // These values are taken after the first allocation, so they describe a heap already in use.
  u32 low = heap->fLowAddress, high = heap->fHighAddress, size = heap->fHeapSize;
  // The segment's object-start map cannot come from a system heap that may not grow.
  system->fMaxSize = system->fHeapSize;
  // The factor 32 stands for one map byte per 32 bytes of segment. If the largest free system
  // block were 0x1000, the length would be 0x11000 * 32 = 0x220000 and its map would need 0x11000
  // bytes, 0x10000 more than that block offers.
  u32 length = (ooMemory::LargestFreeBlock(system, system->fFreeTree) + 0x10000) * 32;
  EXPECT_EQ(0u, ooMemory::AddSegment(heap, length));
  // The system heap is shared, so its limit is restored before any check or teardown uses it.
  system->fMaxSize = systemMax;
  // An unchanged chain head means that no chunk of the failed segment stayed linked.
  EXPECT_EQ(chain, ooMemory::sSystemChunkChain);
  EXPECT_EQ(maps, heap->fHblocks);
  EXPECT_EQ(low, heap->fLowAddress);
  EXPECT_EQ(high, heap->fHighAddress);
  EXPECT_EQ(size, heap->fHeapSize);
  EXPECT_HEAP_VALID(system);
}

TEST_F(Collecting, CardsFollowTheBaseWhenTheHeapGrows) {
  ooMemory::sGenerational = 1;
  ooMemory::sYoungActive = 1;
  ooMemory* heap = Make(0x10000, 0x10000, 0x10000000, true);
  std::vector<void*> young;
  for (int round = 0; round < 6; round++) {
    young.push_back(ooMemory::Alloc(heap, 64, Header::kObject, 1, 0, 0));
    ooMemory::AllocMem(heap, 0x30000);  // a segment of its own
    // A new segment may lie below the earlier ones and move the low address, so every older object
    // is looked up again after each growth.
    for (void* object : young) {
      u32 offset = (u32)object - heap->fLowAddress;
      // A card word covers 4096 bytes and each of its 32 bits 128 bytes. Offset 0x2345 gives word
      // 2, and 0x2345 >> 7 is 70, so bit 70 & 31 = 6.
      u32 word = offset >> 12;
      EXPECT_NE(0u, heap->fYoungCards[word] & (1u << ((offset >> 7) & 31))) << "round " << round;
      EXPECT_LE(heap->fYoungCardLow, word);
      EXPECT_GE(heap->fYoungCardHigh, word);
    }
    // A base on a 4096-byte boundary makes any move of it a whole number of card words.
    EXPECT_EQ(0u, heap->fLowAddress & 4095);
  }
}

// Random allocations and frees of raw blocks and objects against a model of the live
// blocks and their contents.
TEST_F(Collecting, RandomRunMatchesTheModel) {
  ooMemory::sGenerational = 1;
  struct Live {
    u8* fBlock;
    u32 fRequest;
    u8 fPattern;
    bool fObject;
  };
  // Fixed seeds make a failure repeatable.
  for (u32 seed : {1u, 2u, 3u}) {
    ooMemory* heap = Make(0x10000, 0x20000, 0x1000000, true);
    std::mt19937 random(seed);
    std::vector<Live> live;
    auto intact = [](const Live& l) {
      // The first word of an object is neither filled nor checked by the test, so an object of up
      // to 4 bytes has nothing to compare.
      for (u32 i = l.fObject ? 4 : 0; i < l.fRequest; i++) {
        if (l.fBlock[i] != l.fPattern) return false;
      }
      return true;
    };
    for (int step = 1; step <= 4000; step++) {
      // At 55 percent allocations the live set grows slowly, by about 400 blocks in 4000 steps. An
      // empty set must allocate, because the other branch takes a remainder by its size.
      if (live.empty() || random() % 100 < 55) {
        u32 pick = random() % 100;
        // About 60 percent of the requests are 0 to 48 bytes, 30 percent 49 to 2048 and the rest
        // 2000 to 71999.
        u32 request = pick < 60 ? random() % 49 : pick < 90 ? 49 + random() % 2000 : 2000 + random() % 70000;
        bool object = random() % 5 == 0;
        u8* block = (u8*)(object ? ooMemory::AllocClass(heap, request, 0) : ooMemory_AllocMemNoThrow(heap, request));
        ASSERT_NE(nullptr, block) << "step " << step;
        // Patterns run from 1 to 250, so memory that was zeroed by mistake never looks intact.
        u8 pattern = (u8)(1 + random() % 250);
        for (u32 i = object ? 4 : 0; i < request; i++) block[i] = pattern;
        live.push_back({block, request, pattern, object});
      } else {
        size_t index = random() % live.size();
        ASSERT_TRUE(intact(live[index])) << "step " << step;
        ooMemory::Release(heap, live[index].fBlock);
        live.erase(live.begin() + (long)index);
      }
      if (step % 200 == 0) {
        EXPECT_HEAP_VALID(heap);
        u32 used = 0, objects = 0;
        for (const Live& l : live) {
          ASSERT_TRUE(intact(l)) << "step " << step;
          u32 size = ooMemory::BlockSize(heap, l.fBlock);
          // A block holds at least its request and a 4-byte header.
          ASSERT_GE(size, l.fRequest + 4);
          used += size;
          objects += l.fObject;
        }
        ASSERT_EQ(used, heap->fUsed) << "step " << step;
        ASSERT_EQ(objects, heap->fClassCount);
      }
    }
    for (const Live& l : live) ooMemory::Release(heap, l.fBlock);
    EXPECT_EQ(0u, heap->fUsed);
    EXPECT_EQ(0u, heap->fRawBytes);
  }
}

// The verifier's own faults: each corruption is reported.
class Verifier : public HeapTest {};

struct Sample {
  ooMemory* fHeap;
  u8* fRaw;
  u8* fFree;
  u8* fLast;
  u8* fSmallFree;
  u8* fSmallUsed;
  u8* fObject;
};

TEST_F(Verifier, ReportsCorruption) {
  // The heaps stay damaged, so the check at teardown would fail.
  fVerifyAtEnd = false;
  struct Case {
    const char* fExpected;
    void (*fCorrupt)(Sample* s);
  };
  // A request of 200 bytes makes a block of 208: a 4-byte header, the payload and a closing word
  // at payload + 200 that repeats the size. Several corruptions overwrite that word or a list
  // entry, and the verifier must name the value found.
  const Case cases[] = {
    {"FREE BLOCK CORRUPT [0 should be 208]", [](Sample* s) { Poke(s->fFree + 200, 0); }},
    {"FREE BLOCK NOT IN FREE TREE",
     [](Sample* s) { ooMemory::TreeRemove(s->fHeap, ooHeapBlock_Header(s->fFree), &s->fHeap->fFreeTree); }},
    {"HEAP COUNTER CORRUPT [fUsed", [](Sample* s) { s->fHeap->fUsed += 4; }},
    {"SMALL LIST CORRUPT", [](Sample* s) { s->fHeap->fSmallFree[ooHeapBlock_SmallClass(24)] = ooHeapBlock_Header(s->fSmallUsed); }},
    {"RAW BLOCK CORRUPT [7 should be 208]", [](Sample* s) { Poke(s->fRaw + 200, 7); }},
    {"SHOULD BE MARKED AS OBJECT", [](Sample* s) { ooMemory::SetObjectBit(s->fHeap, s->fObject, false); }},
    {"SUB-HEAP CORRUPT", [](Sample* s) { Poke((u8*)(s->fHeap->fHeapList + 3) + 16388 - 8, 0); }},
    {"RAW BACK POINTER CORRUPT", [](Sample* s) { Poke(ooHeapBlock_Header(s->fLast) - 1, 100); }},
  };
  for (const Case& c : cases) {
    Sample s;
    s.fHeap = Make(0x10000, 0x10000, 0x100000, true);
    s.fSmallFree = (u8*)ooMemory::AllocMem(s.fHeap, 20);
    s.fSmallUsed = (u8*)ooMemory::AllocMem(s.fHeap, 20);
    s.fRaw = (u8*)ooMemory::AllocMem(s.fHeap, 200);
    // This block sits between allocations that stay live, so after its release it is still a free
    // block of exactly 208 bytes, as the first message expects.
    s.fFree = (u8*)ooMemory::AllocMem(s.fHeap, 200);
    s.fObject = (u8*)ooMemory::AllocClass(s.fHeap, 200, 0);
    s.fLast = (u8*)ooMemory::AllocMem(s.fHeap, 200);
    ooMemory::Release(s.fHeap, s.fFree);
    ooMemory::Release(s.fHeap, s.fSmallFree);
    // The heap must pass before the damage, so that the report below can only come from the
    // corruption.
    ASSERT_EQ("", verifyOutput(s.fHeap));
    c.fCorrupt(&s);
    int result = 0;
    std::string out = verifyOutput(s.fHeap, &result);
    EXPECT_EQ(1, result) << c.fExpected;
    EXPECT_NE(std::string::npos, out.find(c.fExpected)) << out;
  }
}

}  // namespace
