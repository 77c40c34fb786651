// The young generation: activation by the third collection and the labels that follow, the
// size limit of young blocks, promotion and aging, old garbage kept until a full collection,
// young survivors of a full sweep, the stress seam's check after a young collection, and the
// card tables swapped while a barrier runs on another thread.
#include <pthread.h>
#include <unistd.h>

#include <regex>
#include <string>

#include "classes/ooField.h"
#include "engine/ooWellKnown.h"
#include "gc_support.h"
#include "objects/ooArray.h"

namespace {

const u32 kYoungBit = ooHeapBlockHeader::kYoung;
const u32 kMarkBit = ooHeapBlockHeader::kMarked;

std::string Collected(int reason) {
  testing::internal::CaptureStdout();
  Collect(reason);
  return testing::internal::GetCapturedStdout();
}

// Collections until young collection is active (the third one turns it on).
void ActivateYoung() {
  while (!ooMemory::sYoungActive && ooMemory_sGCCount < 3) Collect(kGCFull);
  ASSERT_TRUE(ooMemory::sYoungActive);
}

bool IsYoung(const void* object) { return (HeaderWord(object) & kYoungBit) != 0; }

bool YoungCardSet(const void* object) {
  ooMemory* heap = JavaHeap();
  u32 offset = (u32)(uintptr_t)object - heap->fLowAddress;
  return (heap->fYoungCards[offset >> 12] & (1u << ((offset >> 7) & 31))) != 0;
}

// A new WeakReference without a queue.
ooObject* NewWeak(ooObject* referent) {
  return CallStatic("gc/Refs", "newWeak", "(Ljava/lang/Object;Ljava/lang/ref/ReferenceQueue;)Ljava/lang/ref/WeakReference;",
                    referent, (ooObject*)nullptr)
      .Object();
}

// A Reference's referent, 0 once cleared.
ooObject* Referent(ooObject* reference) {
  return (ooObject*)(uintptr_t) * (u32*)ooWellKnown_Field(kWK_Reference_target, reference);
}

void Store(ooObject* array, i32 index, ooObject* value) {
  ooMemory_SetReference(array, &((ooArray*)array)->fObject[index], value);
}

// The slot of a static reference field.
ooObject** StaticSlot(const char* className, const char* name, const char* descriptor) {
  ooField* field = ooClass::FindField(JavaClass(className), JavaString(name), JavaString(descriptor), 1, 1);
  return field != nullptr ? (ooObject**)field->fAddress : nullptr;
}

TEST(Young, TheThirdCollectionActivatesYoungCollection) {
  StartGCVM({"-verbose:gc"});
  NoStressSeam seam;  // the steps below count on the collections they make themselves
  std::regex line("\\[(Full GC|GC)#([0-9]+) [0-9]+K->[0-9]+K\\([0-9]+K\\), [0-9]+\\.[0-9]{6} secs\\]\n");
  std::smatch m;
  while (ooMemory_sGCCount < 3) {
    EXPECT_FALSE(ooMemory::sYoungActive);
    std::string text = Collected(kGCRoutine);
    ASSERT_TRUE(std::regex_match(text, m, line)) << text;
    EXPECT_EQ("Full GC", m[1].str()) << text;
  }
  EXPECT_TRUE(ooMemory::sYoungActive) << "the third collection turned it on";
  std::string young = Collected(kGCRoutine);
  ASSERT_TRUE(std::regex_match(young, m, line)) << young;
  EXPECT_EQ("GC", m[1].str());
  EXPECT_EQ(std::to_string(ooMemory_sGCCount), m[2].str());
  testing::internal::CaptureStdout();
  EXPECT_TRUE(CallStatic("gc/Young", "runFinalization", "()V").Void());
  std::string full = testing::internal::GetCapturedStdout();
  EXPECT_EQ(0u, full.find("[Full GC#" + std::to_string(ooMemory_sGCCount) + " ")) << full;
  // Allocation starts young collections.
  u32 count = ooMemory_sGCCount;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(CallStatic("gc/Young", "churn", "(I)V", 100000).Void());
  std::string churned = testing::internal::GetCapturedStdout();
  EXPECT_EQ(0u, churned.find("[GC#" + std::to_string(count + 1) + " ")) << churned;
}

TEST(Young, BlocksBelow20000BytesAreYoung) {
  StartGCVM();
  ActivateYoung();
  ooMemory* heap = JavaHeap();
  // The block of a byte array is its length plus a fixed overhead, in whole words. A block may
  // also take in the slack of the free space it came from (less than the smallest large block,
  // as at the end of an allocation area): the least of a few probes is the overhead.
  u32 overhead = ~0u;
  for (i32 length = 400; length < 400 + 4 * 4; length += 4) {
    u32 extra = ooMemory::BlockSize(heap, NewJavaArray("[B", length)) - (u32)length;
    if (extra < overhead) overhead = extra;
  }
  struct Case {
    u32 block;
    bool young;
  } cases[] = {{19996, true}, {20000, false}, {19000, true}, {24000, false}};
  for (const Case& c : cases) {
    ooArray* array = NewJavaArray("[B", (i32)(c.block - overhead));
    ASSERT_EQ(c.block, ooMemory::BlockSize(heap, array));
    EXPECT_EQ(c.young, IsYoung(array)) << c.block << " bytes";
    if (c.young) {
      EXPECT_TRUE(YoungCardSet(array)) << c.block << " bytes";
    }
  }
}

TEST(Young, PromotionFollowsWhatHoldsAnObject) {
  StartGCVM();
  ActivateYoung();
  NoStressSeam seam;  // one young collection, made below
  ooClass* node = JavaClass("gc/Node");
  ooField* keep = ooClass::FindField(node, JavaString("keep"), JavaString("Ljava/lang/Object;"), 0, 1);
  GlobalRoot holder(NewJavaArray("[Ljava/lang/Object;", 6000));  // old: more than 20,000 bytes
  ASSERT_FALSE(IsYoung(holder.Get()));
  Collect(kGCFull);  // marked from now on: only its dirty card makes a young collection look at it
  ooObject* local[2] = {};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, local, sizeof(local));
  local[0] = ooClass_NewInstance(node, 0);
  ooArray* array = (ooArray*)holder.Get();
  ooObject* held = ooClass_NewInstance(node, 0);
  ooMemory_SetReference(array, &array->fObject[0], held);
  // A young object under a young one held by a local: both stay young.
  local[1] = ooClass_NewInstance(node, 0);
  ooMemory_SetReference(local[0], (ooObject**)((u8*)local[0] + keep->fOffset), local[1]);
  EXPECT_TRUE(CallStatic("gc/Young", "storeInStatic", "(I)V", 7).Void());
  ooObject** stored = StaticSlot("gc/Young", "stored", "Ljava/lang/Object;");
  ASSERT_NE(nullptr, stored);
  ASSERT_TRUE(IsYoung(held) && IsYoung(local[0]) && IsYoung(local[1]) && IsYoung(*stored));

  u32 cycle = JavaHeap()->fCycle;
  Collect(kGCRoutine);
  ASSERT_EQ(cycle + 1, JavaHeap()->fCycle);
  EXPECT_EQ(held, array->fObject[0]);
  EXPECT_FALSE(IsYoung(held)) << "held by an old object: promoted";
  EXPECT_TRUE(IsYoung(local[0])) << "held by a local: still young";
  EXPECT_TRUE(IsYoung(local[1]));
  EXPECT_FALSE(IsYoung(*stored)) << "held by a static: promoted";
  for (ooObject* object : {held, local[0], local[1], *stored}) {
    EXPECT_EQ(node, ooObject_Class(object));
    EXPECT_EQ(IsYoung(object) ? 0u : kMarkBit, HeaderWord(object) & kMarkBit)
        << "a young survivor is unmarked, a promoted one stays marked";
    if (IsYoung(object)) {
      EXPECT_TRUE(YoungCardSet(object));
    }
  }
  EXPECT_EQ("", VerifierReport());
  ooGCFrame_PopResult(&frame, 0);
}

TEST(Young, OldGarbageWaitsForTheNextFullCollection) {
  StartGCVM();
  ActivateYoung();
  NoStressSeam seam;
  ooMemory* heap = JavaHeap();
  GlobalRoot big(NewJavaArray("[I", 8000));
  u32 disguised = (u32)(uintptr_t)big.Get() ^ 0x55555555u;  // no word of the stack names it
  Collect(kGCFull);
  big.Drop();
  for (int i = 0; i < 3; i++) {
    Collect(kGCRoutine);
    EXPECT_TRUE(ooMemory::IsObject(heap, (void*)(uintptr_t)(disguised ^ 0x55555555u))) << "young collection " << i;
  }
  Collect(kGCFull);
  EXPECT_FALSE(ooMemory::IsObject(heap, (void*)(uintptr_t)(disguised ^ 0x55555555u)));
}

// A mark-only full collection leaves the marks as a young collection expects: live young objects
// unmarked, and dead old ones young, so that the next young collection frees them.
TEST(Young, AMarkOnlyCollectionHandsTheOldDeadToTheYoungSweep) {
  StartGCVM();
  ActivateYoung();
  NoStressSeam seam;
  ooMemory* heap = JavaHeap();
  GlobalRoot big(NewJavaArray("[I", 8000));
  u32 disguised = (u32)(uintptr_t)big.Get() ^ 0x55555555u;
  ooObject* local[1] = {};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, local, sizeof(local));
  local[0] = ooClass_NewInstance(JavaClass("gc/Node"), 0);
  Collect(kGCFull);
  big.Drop();
  Collect(kGCMarkOnly);
  void* dead = (void*)(uintptr_t)(disguised ^ 0x55555555u);
  ASSERT_TRUE(ooMemory::IsObject(heap, dead));
  EXPECT_TRUE(IsYoung(dead));
  EXPECT_TRUE(YoungCardSet(dead));
  EXPECT_EQ(0u, HeaderWord(local[0]) & kMarkBit);
  Collect(kGCRoutine);
  EXPECT_FALSE(ooMemory::IsObject(heap, dead));
  EXPECT_EQ(JavaClass("gc/Node"), ooObject_Class(local[0]));
  EXPECT_EQ("", VerifierReport());
  ooGCFrame_PopResult(&frame, 0);
}

// A block of 20,000 bytes or more is old from the start, and unmarked until the next full
// collection: a young collection, which traces no old object, must not take it for dead.
TEST(Young, AWeakReferenceToAnOldArrayHeldByOldObjectsOutlivesYoungCollections) {
  StartGCVM();
  ActivateYoung();
  NoStressSeam seam;
  GlobalRoot holder(NewJavaArray("[Ljava/lang/Object;", 6000));
  Collect(kGCFull);  // marked from now on: young collections do not trace it
  ooObject* local[1] = {};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, local, sizeof(local));
  ooArray* array = NewJavaArray("[B", 20000);
  ASSERT_FALSE(IsYoung(array));
  ASSERT_EQ(0u, HeaderWord(array) & kMarkBit);
  Store(holder.Get(), 0, array);
  local[0] = NewWeak(array);
  ASSERT_EQ(array, Referent(local[0]));
  u32 young = JavaHeap()->fQuickGCCount;
  for (int i = 0; i < 2; i++) {
    Collect(kGCRoutine);
    EXPECT_EQ(array, Referent(local[0])) << "young collection " << i;
  }
  EXPECT_EQ(young + 2, JavaHeap()->fQuickGCCount);
  EXPECT_TRUE(ooMemory::IsObject(JavaHeap(), array));
  // Once nothing holds it, a full collection clears it.
  Store(holder.Get(), 0, nullptr);
  Collect(kGCFull);
  EXPECT_EQ(nullptr, Referent(local[0]));
  EXPECT_EQ("", VerifierReport());
  ooGCFrame_PopResult(&frame, 0);
}

// WeakReferences reached through an old object, each to a young referent: one held elsewhere as
// well, one held only by its reference. Either kind of collection clears the second and
// promotes the first (no old reference may keep a young referent: young collections do not
// look at old references).
TEST(Young, AnOldReferencesYoungReferentIsClearedOrPromoted) {
  StartGCVM();
  ActivateYoung();
  NoStressSeam seam;
  GlobalRoot holder(NewJavaArray("[Ljava/lang/Object;", 6000));
  ooClass* node = JavaClass("gc/Node");
  for (int reason : {kGCRoutine, kGCFull}) {
    Collect(kGCFull);
    // local[0] the referent held strongly as well, [1] and [2] the two references.
    ooObject* local[3] = {};
    ooGCFrame frame;
    ooGCFrame_Push(&frame, local, sizeof(local));
    local[0] = ooClass_NewInstance(node, 0);
    local[1] = NewWeak(local[0]);
    local[2] = ooClass_NewInstance(node, 0);
    local[2] = NewWeak(local[2]);
    ASSERT_TRUE(IsYoung(local[0]) && IsYoung(Referent(local[2])));
    Store(holder.Get(), 0, local[1]);
    Store(holder.Get(), 1, local[2]);
    u32 young = JavaHeap()->fQuickGCCount;
    Collect(reason);
    EXPECT_EQ(reason == kGCRoutine ? young + 1 : young, JavaHeap()->fQuickGCCount);
    EXPECT_FALSE(IsYoung(local[1]) || IsYoung(local[2])) << "held by an old array: promoted";
    EXPECT_EQ(nullptr, Referent(local[2])) << "reason " << reason << ": weakly reachable, cleared";
    EXPECT_EQ(local[0], Referent(local[1])) << "reason " << reason;
    EXPECT_FALSE(IsYoung(local[0])) << "reason " << reason << ": the referent of an old reference is promoted";
    EXPECT_EQ("", VerifierReport());
    Store(holder.Get(), 0, nullptr);
    Store(holder.Get(), 1, nullptr);
    ooGCFrame_PopResult(&frame, 0);
  }
}

// The stress seam's check after a young collection marks the whole heap: the references it
// meets must stay free to join the next collection's list, or nothing ever clears them.
TEST(Young, AReferenceTheStressCheckMetIsClearedLater) {
  StartGCVM();
  ActivateYoung();
  NoStressSeam seam;
  ooMemory_sStress.fVerify = 1;
  ooMemory_sStress.fFullEvery = 1000;
  ooObject* local[2] = {};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, local, sizeof(local));
  local[0] = ooClass_NewInstance(JavaClass("gc/Node"), 0);
  local[1] = NewWeak(local[0]);
  u32 young = JavaHeap()->fQuickGCCount;
  Collect(kGCRoutine);  // young, then the check
  ASSERT_EQ(young + 1, JavaHeap()->fQuickGCCount);
  EXPECT_EQ(local[0], Referent(local[1]));
  local[0] = nullptr;
  Collect(kGCFull);
  EXPECT_EQ(nullptr, Referent(local[1]));
  ooGCFrame_PopResult(&frame, 0);
}

TEST(Young, SmallYoungSurvivorsOfAFullSweepKeepTheirCard) {
  StartGCVM();
  ActivateYoung();
  NoStressSeam seam;
  ooObject* local[1] = {};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, local, sizeof(local));
  local[0] = ooClass_NewInstance(JavaClass("gc/Node"), 0);
  ASSERT_LT(ooMemory::BlockSize(JavaHeap(), local[0]), 52u) << "a small block, in a sub-heap";
  Collect(kGCFull);
  EXPECT_TRUE(IsYoung(local[0]));
  EXPECT_EQ(0u, HeaderWord(local[0]) & kMarkBit);
  EXPECT_TRUE(YoungCardSet(local[0]));
  ooGCFrame_PopResult(&frame, 0);
}

TEST(Young, AStringBufferAcrossAFullCollectionKeepsWhatItAppends) {
  StartGCVM();
  ActivateYoung();
  const int rounds = 40;
  // Under the stress seam every allocation collects already.
  int churn = ooMemory_sStress.fEvery != 0 ? 1 : 3000;
  JavaResult result = CallStatic("gc/Young", "bufferAcrossFull", "(II)Ljava/lang/String;", rounds, churn);
  std::string expected = "start";
  for (int i = 0; i < rounds; i++) expected += "-0123456789abcdef";
  EXPECT_EQ(expected, JavaText(result.Object()));
  EXPECT_EQ("", VerifierReport());
}

// An old object given a young one without the barrier: the check after the young collection
// names it and ends the VM.
void StoreWithoutBarrier() {
  ActivateYoung();
  ooMemory_sStress.fEvery = 0;
  ooMemory_sStress.fVerify = 1;
  ooMemory_sStress.fFullEvery = 1000;
  GlobalRoot holder(NewJavaArray("[Ljava/lang/Object;", 6000));
  Collect(kGCFull);
  ooObject* local[1] = {};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, local, sizeof(local));
  local[0] = ooClass_NewInstance(JavaClass("gc/Node"), 0);
  ((ooArray*)holder.Get())->fObject[0] = local[0];
  Collect(kGCRoutine);
}

void OnStderr(void (*body)()) {
  dup2(2, 1);
  body();
}

TEST(YoungDeathTest, TheStressCheckFindsAStoreWithoutItsCard) {
  StartGCVM();
  EXPECT_EXIT(OnStderr(StoreWithoutBarrier), testing::ExitedWithCode(1),
              "\\[GC\\] after a young collection old 0x[0-9A-F]{8} \\[\\[Ljava/lang/Object;\\] holds young "
              "0x[0-9A-F]{8} \\[gc/Node\\] without its older card\n"
              "NORQ Fatal Error: Heap verification failed during GC.\n");
}

// Heap growth publishes new card tables while another thread keeps dirtying a card: the marks
// all reach the current table, and no barrier writes into a freed one (the sanitizer watches).
struct Dirtier {
  ooObject* fObject;
  volatile bool fStop;
  u32 fRounds;
};

void* DirtyLoop(void* argument) {
  Dirtier* dirtier = (Dirtier*)argument;
  while (!dirtier->fStop) {
    ooMemory_DirtyCard(dirtier->fObject);
    dirtier->fRounds++;
  }
  return nullptr;
}

TEST(Young, HeapGrowthSwapsTheCardTablesUnderARunningBarrier) {
  StartGCVM();
  ActivateYoung();
  NoStressSeam seam;
  ooMemory* heap = JavaHeap();
  GlobalRoot old(NewJavaArray("[Ljava/lang/Object;", 6000));
  Dirtier dirtier = {old.Get(), false, 0};
  pthread_t thread;
  ASSERT_EQ(0, pthread_create(&thread, nullptr, DirtyLoop, &dirtier));
  // Under load the thread may start late: the growth begins once its barrier runs.
  EXPECT_TRUE(WaitUntil([&] { return dirtier.fRounds > 0; }));
  ooCardTable* first = heap->fCards;
  // The segments made here are never linked into the heap: they do not count against its size.
  heap->fMaxSize = heap->fHeapSize + 0x400000;
  // Segments are system chunks: a far one may make the tables too big to have, which ends the
  // growth early.
  int grown = 0;
  for (int i = 0; i < 12; i++) {
    ooCriticalSection_Enter(heap->fLock);
    u32 region = ooMemory::AddSegment(heap, 0x40000);
    ooCriticalSection_Leave(heap->fLock);
    if (region == 0) break;
    grown++;
    usleep(1000);
  }
  dirtier.fStop = true;
  pthread_join(thread, nullptr);
  EXPECT_GE(grown, 2);
  EXPECT_GT(dirtier.fRounds, 0u);
  EXPECT_NE(first, heap->fCards);
  ooCriticalSection_Enter(heap->fLock);
  ooMemory::SettleCardTables(heap);
  EXPECT_EQ(nullptr, heap->fCards->fRetired);
  u32 offset = (u32)(uintptr_t)old.Get() - heap->fLowAddress;
  EXPECT_NE(0u, heap->fOlderCards[offset >> 12] & (1u << ((offset >> 7) & 31)));
  ooCriticalSection_Leave(heap->fLock);
}

}  // namespace
