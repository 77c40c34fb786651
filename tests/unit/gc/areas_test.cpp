// Thread-local allocation areas and the young generation they feed: objects made one after the
// other by bumping, a heap that verifies with an area still open, an area given back by a thread
// that ends, neighbouring dead objects given back by the young sweep as one block, and the young
// target grown from the survival rate.
#include "gc_support.h"
#include "memory/ooTLAB.h"
#include "objects/ooArray.h"
#include "options/ooOptions.h"

namespace {

u32 BlockOf(const void* object) { return HeaderWord(object) & ooHeapBlockHeader::kSizeMask; }

// Areas.every(n, keep): the array of the kept objects, held by a global reference.
ooObject* Every(int n, int keep) {
  return ObjectOf(CallStatic("gc/Areas", "every", "(II)[Ljava/lang/Object;", n, keep));
}

// The objects of a held array, in the order made (the array keeps them).
std::vector<ooObject*> Elements(const GlobalRoot& root) {
  std::vector<ooObject*> objects;
  ooArray* array = (ooArray*)root.Get();
  for (i32 i = 0; array != nullptr && i < array->fLength; i++) objects.push_back(array->fObject[i]);
  return objects;
}

// Whether the block is on the run chain or its class list.
OO_NO_SANITIZE_ADDRESS bool Listed(u32* header) {
  ooMemory* heap = JavaHeap();
  u32 size = *header & ooHeapBlockHeader::kSizeMask;
  u32* list = size > kSmallLimit ? heap->fSmallRun : heap->fSmallFree[ooHeapBlock_SmallClass(size)];
  for (u32* block = list; block != nullptr; block = (u32*)block[1]) {
    if (block == header) return true;
  }
  return false;
}

TEST(Areas, SmallObjectsAreMadeOneAfterAnotherAndTheHeapVerifiesWithTheAreaOpen) {
  StartGCVM();
  NoStressSeam seam;  // under the seam an area holds a single object
  Collect(kGCFull);
  GlobalRoot root(Every(64, 1));
  std::vector<ooObject*> all = Elements(root);
  ASSERT_EQ(64u, all.size());
  ooTLAB* area = &ooThread_GetCurrent()->fTLAB;
  ASSERT_NE(nullptr, area->fTop) << "the thread keeps its area between allocations";
  // Neighbours in memory unless an area ended between them: most are.
  u32 block = BlockOf(all[0]);
  int adjacent = 0;
  for (size_t i = 1; i < all.size(); i++) {
    EXPECT_EQ(block, BlockOf(all[i]));
    EXPECT_TRUE(ooMemory::ObjectBit(JavaHeap(), all[i]));
    if ((u8*)all[i] == (u8*)all[i - 1] + block) adjacent++;
  }
  EXPECT_GE(adjacent, 50);
  EXPECT_EQ("", VerifierReport());
  EXPECT_GE(CountInstances("java/lang/Object"), 64u) << "heap walks see the area's objects";
  // A collection gives every area back: the free rest goes to the lists, the object count takes
  // in the area's objects.
  Collect(kGCFull);
  EXPECT_EQ(nullptr, area->fTop);
  EXPECT_EQ("", VerifierReport());
  ooMemoryWalkRecord record;
  static u32 sWalked;
  sWalked = 0;
  ooMemory::WalkBlocks(JavaHeap(), &record, [](ooMemoryWalkRecord* r) {
    if (r->fKind == 4) sWalked++;
    return 1;
  });
  EXPECT_EQ(sWalked, JavaHeap()->fObjectCount + JavaHeap()->fClassCount);
}

// Free blocks that are still the rest of an allocation area.
u32 OpenAreas() {
  static u32 sOpen;
  sOpen = 0;
  ooMemoryWalkRecord record;
  ooMemory::WalkBlocks(JavaHeap(), &record, [](ooMemoryWalkRecord* r) {
    if (r->fKind == 1 && r->fSize != 0 && (HeaderWord((void*)(uintptr_t)r->fAddress) & kTLABRest) != 0) sOpen++;
    return 1;
  });
  return sOpen;
}

TEST(Areas, AThreadThatEndsGivesItsAreaBack) {
  StartGCVM();
  NoStressSeam seam;
  EXPECT_TRUE(CallStatic("gc/Areas", "threadThatAllocates", "(I)V", 500).Void());
  // A collection gives back the areas of the threads it stops; the ended thread's is back by now.
  Collect(kGCFull);
  EXPECT_EQ(0u, OpenAreas());
  EXPECT_EQ("", VerifierReport());
}

TEST(Areas, TheYoungSweepGivesBackNeighbouringDeadObjectsAsOneBlock) {
  StartGCVM();
  NoStressSeam seam;
  while (!ooMemory::sYoungActive) Collect(kGCFull);
  Collect(kGCRoutine);
  const int kKeep = 10;
  GlobalRoot root(Every(400, kKeep));
  ASSERT_EQ(40u, Elements(root).size());
  Collect(kGCRoutine);
  std::vector<ooObject*> kept = Elements(root);
  ASSERT_EQ("GC", std::string(ooMemory_sGCLabel));
  u32 block = BlockOf(kept[0]);
  int merged = 0;
  for (size_t i = 1; i < kept.size(); i++) {
    // Survivors ten blocks apart were made one after the other: the nine between them died.
    if ((u8*)kept[i] != (u8*)kept[i - 1] + kKeep * block) continue;
    u32* gap = (u32*)((u8*)kept[i - 1] + block) - 1;
    EXPECT_EQ((kKeep - 1) * block, HeaderWord(gap + 1)) << "one free block of nine";
    EXPECT_TRUE(Listed(gap));
    for (int k = 1; k < kKeep; k++) EXPECT_FALSE(ooMemory::ObjectBit(JavaHeap(), (u8*)kept[i - 1] + k * block));
    merged++;
  }
  EXPECT_GE(merged, 30);
  EXPECT_EQ("", VerifierReport());
}

TEST(Areas, TheYoungTargetGrowsWithFewSurvivorsUpToThreeTenthsOfTheMaximum) {
  StartGCVM();
  ooMemory* heap = JavaHeap();
  ooOptions* options = &ooOptions::sInstance;
  u32 savedTarget = heap->fYoungTarget, savedMax = heap->fMaxSize, savedSize = heap->fHeapSize;
  u32 savedYoung = options->fGCYoungSize;
  u8 savedGiven = options->fGCYoungSizeGiven;
  heap->fMaxSize = 32 << 20;
  heap->fHeapSize = 32 << 20;
  options->fGCYoungSize = 1000000;  // as -Xmx would make it
  options->fGCYoungSizeGiven = 0;
  struct Step {
    u32 young, reclaimed, target;
  } steps[] = {
      {1000000, 950000, 2000000},   // 5% survived: doubled from the limit
      {2000000, 1500000, 2000000},  // 25%: kept
      {2000000, 1990000, 4000000},
      {4000000, 3990000, 8000000},
      {8000000, 8000000, 10066329},  // three tenths of 32 MiB at most
      {10066329, 10000000, 10066329},
  };
  heap->fYoungTarget = 0;
  for (const Step& step : steps) {
    ooMemory_AdaptYoungTarget(heap, step.young, step.reclaimed);
    EXPECT_EQ(step.target, heap->fYoungTarget) << step.young << " " << step.reclaimed;
  }
  heap->fYoungBytes = 10066328;
  EXPECT_EQ(0, ooMemory::ShouldCollectYoung(heap));
  heap->fYoungBytes = 10066329;
  EXPECT_EQ(1, ooMemory::ShouldCollectYoung(heap));
  // A size named by -Xgcyoungsize stays as given.
  options->fGCYoungSizeGiven = 1;
  heap->fYoungTarget = 0;
  ooMemory_AdaptYoungTarget(heap, 1000000, 1000000);
  EXPECT_EQ(0u, heap->fYoungTarget);
  heap->fYoungBytes = 999999;
  EXPECT_EQ(0, ooMemory::ShouldCollectYoung(heap));
  heap->fYoungBytes = 0;
  heap->fYoungTarget = savedTarget;
  heap->fMaxSize = savedMax;
  heap->fHeapSize = savedSize;
  options->fGCYoungSize = savedYoung;
  options->fGCYoungSizeGiven = savedGiven;
}

}  // namespace
