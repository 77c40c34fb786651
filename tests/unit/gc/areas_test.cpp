// Thread-local allocation areas and the young generation they feed: objects made one after the
// other by bumping, a heap that verifies with an area still open, an area given back by a thread
// that ends, neighbouring dead objects given back by the young sweep as one block, and the young
// target grown from the survival rate. Medium blocks (above the small sizes, footer tagged): the
// size boundaries, an area too short for the next block, collections and compaction among them,
// threads making them at once, and the verifier's checks of their footers.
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

// Where a block lies by its shape: small (no footer), medium (in a sub-heap, tagged footer) or
// large (plain footer).
enum Shape { kSmall, kMedium, kLarge };
OO_NO_SANITIZE_ADDRESS Shape ShapeOf(const void* object) {
  u32 size = BlockOf(object);
  if (size <= kSmallLimit) return kSmall;
  u32 footer = *(volatile u32*)((u8*)object - 4 + size - 4);
  if (footer == (size | kMediumTag)) return kMedium;
  EXPECT_EQ(size, footer) << "a large block's footer is its size";
  return kLarge;
}

TEST(Areas, MediumBlocksAreMadeInTheAreaUpToTheirLimit) {
  StartGCVM();
  NoStressSeam seam;
  Collect(kGCFull);
  ooTLAB* area = &ooThread_GetCurrent()->fTLAB;
  struct Case {
    i32 length;  // of an int[]
    u32 block;
    Shape shape;
  } cases[] = {
      {0, 20, kSmall},  {7, 48, kSmall},    {8, 56, kMedium},    {9, 60, kMedium},  {16, 88, kMedium},
      {64, 280, kMedium}, {124, 520, kMedium}, {125, 524, kLarge}, {300, 1224, kLarge},
  };
  for (const Case& c : cases) {
    GlobalRoot array(ObjectOf(CallStatic("gc/Areas", "ints", "(I)[I", c.length)));
    ASSERT_NE(nullptr, array.Get());
    EXPECT_EQ(c.block, BlockOf(array.Get())) << c.length;
    EXPECT_EQ(c.shape, ShapeOf(array.Get())) << c.length;
    if (c.shape != kLarge) {
      // Made by bumping: the area's rest starts right behind it.
      EXPECT_EQ((u8*)area->fTop, (u8*)array.Get() - 4 + c.block) << c.length;
    }
    // Made by the VM's own allocation calls the same way.
    GlobalRoot same(NewJavaArray("[I", c.length));
    EXPECT_EQ(c.block, BlockOf(same.Get())) << c.length;
    EXPECT_EQ(c.shape, ShapeOf(same.Get())) << c.length;
    EXPECT_EQ("", VerifierReport()) << c.length;
  }
  GlobalRoot wide(ObjectOf(CallStatic("gc/Areas", "wide", "()Ljava/lang/Object;")));
  EXPECT_EQ(kMedium, ShapeOf(wide.Get())) << "an object of 24 int fields";
  EXPECT_EQ("", VerifierReport());
}

TEST(Areas, AnAreaTooShortForTheNextMediumBlockIsGivenBackAndANewOneServes) {
  StartGCVM();
  NoStressSeam seam;
  Collect(kGCFull);
  ooTLAB* area = &ooThread_GetCurrent()->fTLAB;
  const u32 kBlock = 520;  // int[124]
  int refills = 0;
  for (int i = 0; i < 200 && refills < 3; i++) {
    u32* oldTop = area->fTop;
    u32 oldRest = oldTop != nullptr ? (u32)((u8*)area->fEnd - (u8*)oldTop) : 0;
    GlobalRoot array(ObjectOf(CallStatic("gc/Areas", "ints", "(I)[I", 124)));
    ASSERT_EQ(kMedium, ShapeOf(array.Get()));
    u32* header = (u32*)array.Get() - 1;
    if (header == oldTop) {
      ASSERT_GT(oldRest, kBlock) << "a block is made only where its rest header still fits";
      continue;
    }
    // The area could not hold it: a new one did, starting with it.
    EXPECT_EQ((u8*)area->fTop, (u8*)header + kBlock);
    if (oldTop == nullptr) continue;
    refills++;
    EXPECT_LE(oldRest, kBlock) << "an area is given back only when the block does not fit";
    // The old rest, too short for an area, is cut into free blocks of the small classes.
    u32 pieces = 0;
    for (u32* piece = oldTop; pieces + kSmallMin <= oldRest; piece = (u32*)((u8*)piece + BlockOf(piece + 1))) {
      ASSERT_LE(BlockOf(piece + 1), kSmallLimit);
      EXPECT_TRUE(Listed(piece));
      pieces += BlockOf(piece + 1);
    }
    EXPECT_LE(oldRest - pieces, 4u) << "at most a headed fragment is left";
    EXPECT_EQ("", VerifierReport());
  }
  EXPECT_EQ(3, refills);
}

TEST(Areas, CollectionsKeepMediumSurvivorsAndGiveBackTheirDeadNeighboursAsOneBlock) {
  StartGCVM();
  NoStressSeam seam;
  while (!ooMemory::sYoungActive) Collect(kGCFull);
  Collect(kGCRoutine);
  const int kKeep = 10, kLength = 20;  // int[20]: 104-byte blocks
  GlobalRoot root(ObjectOf(CallStatic("gc/Areas", "everyArray", "(III)[Ljava/lang/Object;", 400, kLength, kKeep)));
  std::vector<ooObject*> kept = Elements(root);
  ASSERT_EQ(40u, kept.size());
  u32 block = BlockOf(kept[0]);
  ASSERT_EQ(104u, block);
  Collect(kGCRoutine);
  ASSERT_EQ("GC", std::string(ooMemory_sGCLabel));
  EXPECT_EQ(0, CallStatic("gc/Areas", "damaged", "([Ljava/lang/Object;II)I", root.Get(), kLength, kKeep).Int());
  kept = Elements(root);
  int merged = 0;
  for (size_t i = 1; i < kept.size(); i++) {
    EXPECT_EQ(kMedium, ShapeOf(kept[i]));
    if ((u8*)kept[i] != (u8*)kept[i - 1] + kKeep * block) continue;
    u32* gap = (u32*)((u8*)kept[i - 1] + block) - 1;
    EXPECT_EQ((kKeep - 1) * block, HeaderWord(gap + 1)) << "one free block of nine";
    EXPECT_TRUE(Listed(gap));
    merged++;
  }
  EXPECT_GE(merged, 30);
  EXPECT_EQ("", VerifierReport());
  root.Drop();
  Collect(kGCFull);
  EXPECT_EQ("", VerifierReport());
}

TEST(Areas, CompactionMovesMediumSurvivorsIntoTheRunsBelowThem) {
  StartGCVM({"-Xcompactgc:aggressive"});
  NoStressSeam seam;
  Collect(kGCFull);
  if (ooMemory_sCompactionDone) Collect(kGCFull);
  const int kKeep = 10, kLength = 20;
  GlobalRoot root(ObjectOf(CallStatic("gc/Areas", "everyArray", "(III)[Ljava/lang/Object;", 400, kLength, kKeep)));
  std::vector<ooObject*> before = Elements(root);
  ASSERT_EQ(40u, before.size());
  Collect(kGCFull);
  std::vector<ooObject*> after = Elements(root);
  int moved = 0;
  for (size_t i = 0; i < after.size(); i++) {
    if (after[i] != before[i]) moved++;
    EXPECT_EQ(kMedium, ShapeOf(after[i])) << "footer and all";
  }
  EXPECT_GT(moved, 20);
  EXPECT_EQ(0, CallStatic("gc/Areas", "damaged", "([Ljava/lang/Object;II)I", root.Get(), kLength, kKeep).Int());
  EXPECT_EQ("", VerifierReport());
}

TEST(Areas, AFreedMediumBlockJoinsTheRunsAndIsNotCoalesced) {
  StartGCVM();
  NoStressSeam seam;
  Collect(kGCFull);
  ooObject* first = ObjectOf(CallStatic("gc/Areas", "ints", "(I)[I", 30));
  GlobalRoot keep(first);
  ooObject* second = ObjectOf(CallStatic("gc/Areas", "ints", "(I)[I", 30));
  ASSERT_EQ(kMedium, ShapeOf(second));
  u32 size = BlockOf(second);
  ooMemory::FreeMem(JavaHeap(), second);
  u32* header = (u32*)second - 1;
  EXPECT_EQ(size, HeaderWord(second)) << "a free block of its own size";
  EXPECT_TRUE(Listed(header));
  EXPECT_EQ(kMedium, ShapeOf(keep.Get()));
  ooTLAB_Release(ooThread_GetCurrent());
  EXPECT_EQ("", VerifierReport());
}

// Puts a word into the object's footer (the allocator may keep it poisoned); answers the old one.
OO_NO_SANITIZE_ADDRESS u32 SwapFooter(const void* object, u32 word) {
  volatile u32* footer = (volatile u32*)((u8*)object - 4 + BlockOf(object) - 4);
  u32 old = *footer;
  *footer = word;
  return old;
}

TEST(Areas, TheVerifierChecksMediumFooters) {
  StartGCVM();
  NoStressSeam seam;
  GlobalRoot medium(ObjectOf(CallStatic("gc/Areas", "ints", "(I)[I", 40)));
  GlobalRoot large(ObjectOf(CallStatic("gc/Areas", "ints", "(I)[I", 200)));
  ASSERT_EQ(kMedium, ShapeOf(medium.Get()));
  ASSERT_EQ(kLarge, ShapeOf(large.Get()));
  struct Case {
    ooObject* object;
    u32 footer;
    const char* expected;
  } cases[] = {
      {medium.Get(), BlockOf(medium.Get()), "MEDIUM BLOCK CORRUPT"},
      {medium.Get(), (BlockOf(medium.Get()) - 4) | kMediumTag, "MEDIUM BLOCK CORRUPT"},
      {large.Get(), BlockOf(large.Get()) | kMediumTag, "OBJECT BLOCK CORRUPT"},
  };
  for (const Case& c : cases) {
    u32 saved = SwapFooter(c.object, c.footer);
    std::string report = VerifierReport();
    SwapFooter(c.object, saved);
    EXPECT_NE(std::string::npos, report.find(c.expected)) << report;
  }
  EXPECT_EQ("", VerifierReport());
}

TEST(Areas, ThreadsMakeSmallMediumAndLargeArraysAtOnce) {
  StartGCVM();
  // Under the stress seam every allocation collects: fewer of them.
  int n = ooMemory_sStress.fEvery != 0 ? 150 : 1500;
  EXPECT_EQ(0, CallStatic("gc/Areas", "concurrent", "(II)I", 4, n).Int());
  Collect(kGCFull);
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
