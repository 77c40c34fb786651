// Compaction: after every other object is dropped, aggressive compaction slides the survivors
// down; contents stay, weak handles, object IDs, inline texts, monitor keys and identity hashes
// follow, objects held by roots stay put, and the collection after a moving one does not
// compact. With plain -Xcompactgc a heap that is not fragmented moves nothing.
#include <stdio.h>

#include "engine/ooLinkFrame.h"
#include "gc_support.h"
#include "objects/ooArray.h"
#include "threads/ooObjMonitor.h"

namespace {

ooArray* Elements(const GlobalRoot& root) { return (ooArray*)root.Get(); }

// Until a collection that did not move anything: the next one may compact.
void SettleCompaction() {
  Collect();
  if (ooMemory_sCompactionDone) Collect();
  ASSERT_EQ(0, ooMemory_sCompactionDone);
}

// The elements into a vector that already has room: nothing is allocated (operator new takes
// the Java heap's lock and may collect) between a snapshot and the collection it is taken for.
void Snapshot(ooArray* array, std::vector<ooObject*>* into) {
  into->assign(array->fObject, array->fObject + array->fLength);
}

std::vector<ooObject*> Room() {
  std::vector<ooObject*> room;
  room.reserve(5000);
  return room;
}

int Moved(const std::vector<ooObject*>& before, ooArray* array) {
  int moved = 0;
  for (i32 i = 0; i < array->fLength; i++) {
    if (array->fObject[i] != nullptr && array->fObject[i] != before[i]) moved++;
  }
  return moved;
}

long long BigSum(ooArray* bigs) {
  long long sum = 0;
  for (i32 i = 0; i < bigs->fLength; i++) {
    if (bigs->fObject[i] != nullptr) sum += i * 131LL;
  }
  return sum;
}

long long NodeSum(ooArray* nodes) {
  long long sum = 0;
  for (i32 i = 0; i < nodes->fLength; i++) {
    if (nodes->fObject[i] != nullptr) sum += i;
  }
  return sum;
}

void DropEvery(ooArray* array, int step, int offset) {
  for (i32 i = offset; i < array->fLength; i += step) array->fObject[i] = nullptr;
}

TEST(Compact, AggressiveCompactionMovesObjectsAndEverythingFollowsThem) {
  StartGCVM({"-Xcompactgc:aggressive", "-Xms8M"});
  NoStressSeam seam;
  ooMemory* heap = JavaHeap();
  std::vector<ooObject*> bigsBefore = Room(), nodesBefore = Room(), textsBefore = Room();
  ASSERT_NE(heap->fForwardTable, nullptr);
  GlobalRoot bigs(ObjectOf(CallStatic("gc/Graphs", "bigs", "(IZ)[Ljava/lang/Object;", 3000, 0)));
  GlobalRoot nodes(ObjectOf(CallStatic("gc/Graphs", "array", "(I)[Ljava/lang/Object;", 4000)));
  GlobalRoot texts(NewJavaArray("[Ljava/lang/Object;", 400));
  // A compacting heap makes its Strings with outline texts; these were made inline (as they
  // are without compaction), so that moving them must repoint their texts.
  heap->fCompact = 0;
  for (int i = 0; i < 400; i++) {
    char text[40];
    snprintf(text, sizeof(text), "gc-inline-text-number-%03d", i);
    ooString* string = ooString_NewEx((const u8*)text, -1, 0);
    ooMemory_SetReference(texts.Get(), &Elements(texts)->fObject[i], string);
  }
  heap->fCompact = 1;
  SettleCompaction();

  ooArray* bigArray = Elements(bigs);
  ooObject* pinnedBig = bigArray->fObject[2996];
  ooObject* gcSlots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, gcSlots, sizeof(gcSlots));
  gcSlots[0] = pinnedBig;
  ooWeakHandle handle = ooMemory_NewJavaWeakHandle(bigArray->fObject[2000]);
  u32 id = ooMemory::GetObjectID(heap, bigArray->fObject[2500]);
  // On a compacting heap the identity hash is taken from a monitor made for it.
  const int kHashed = 9;  // objects 2100, 2200, ..., 2900
  i32 hashes[kHashed];
  ooObjMonitor* monitors[kHashed];
  for (int k = 0; k < kHashed; k++) {
    hashes[k] = ooObject_IdentityHashCode(bigArray->fObject[2100 + 100 * k]);
    monitors[k] = (ooObjMonitor*)(uintptr_t)bigArray->fObject[2100 + 100 * k]->fMonitor;
    ASSERT_NE(monitors[k], nullptr);
  }

  DropEvery(bigArray, 2, 1);
  DropEvery(Elements(nodes), 2, 1);
  DropEvery(Elements(texts), 2, 1);
  Snapshot(bigArray, &bigsBefore);
  Snapshot(Elements(nodes), &nodesBefore);
  Snapshot(Elements(texts), &textsBefore);
  ooObject* rootedArray = bigs.Get();

  u32 cycle = heap->fCycle;
  Collect();
  u8 movedFlag = ooMemory_sObjectsMoved;
  int bigsMoved = Moved(bigsBefore, bigArray);
  int nodesMoved = Moved(nodesBefore, Elements(nodes));
  int textsMoved = Moved(textsBefore, Elements(texts));
  int hashedMoved = 0;
  for (int k = 0; k < kHashed; k++) {
    if (bigArray->fObject[2100 + 100 * k] != bigsBefore[2100 + 100 * k]) hashedMoved++;
  }
  // The collection after a moving one does not compact (nothing allocates in between: no other
  // collection can come first).
  DropEvery(bigArray, 4, 2);
  Snapshot(bigArray, &bigsBefore);
  Collect();
  int movedAfter = Moved(bigsBefore, bigArray);
  u8 doneAfter = ooMemory_sCompactionDone;
  EXPECT_EQ(cycle + 2, heap->fCycle);
  EXPECT_EQ(1, movedFlag) << "the next collection must be full";
  EXPECT_GT(bigsMoved, 0) << "large objects slid down";
  EXPECT_GT(nodesMoved, 0) << "small objects moved inside their sub-heaps";
  EXPECT_GT(textsMoved, 0);
  EXPECT_EQ(0, movedAfter);
  EXPECT_EQ(0, doneAfter);

  EXPECT_EQ(rootedArray, bigs.Get()) << "a global root is pinned";
  EXPECT_EQ(pinnedBig, gcSlots[0]);
  EXPECT_EQ(pinnedBig, bigArray->fObject[2996]) << "an object held by a GC frame stays put";
  EXPECT_EQ(CallStatic("gc/Graphs", "bigSum", "([Ljava/lang/Object;)J", bigs.Get()).Long(), BigSum(bigArray));
  EXPECT_EQ(CallStatic("gc/Graphs", "arraySum", "([Ljava/lang/Object;)J", nodes.Get()).Long(), NodeSum(Elements(nodes)));
  EXPECT_EQ(bigArray->fObject[2000], ooMemory_GetJavaWeakHandleObject(handle));
  EXPECT_EQ(bigArray->fObject[2500], ooMemory::GetObjectForID(heap, id));
  EXPECT_EQ(id, ooMemory::GetObjectID(heap, bigArray->fObject[2500]));
  for (int k = 0; k < kHashed; k++) {
    ooObject* hashed = bigArray->fObject[2100 + 100 * k];
    EXPECT_EQ(monitors[k]->fKey, hashed) << "the monitor's key follows its object";
    EXPECT_EQ(hashes[k], ooObject_IdentityHashCode(hashed)) << "the identity hash survives the move";
  }
  EXPECT_GT(hashedMoved, 0);
  for (int i = 0; i < 400; i += 2) {
    ooString* string = (ooString*)Elements(texts)->fObject[i];
    char text[40];
    snprintf(text, sizeof(text), "gc-inline-text-number-%03d", i);
    ASSERT_TRUE(ooString_IsInline(string));
    EXPECT_EQ(string->fInlineText, string->fUTFText) << i;
    EXPECT_EQ(text, JavaText(string));
  }
  EXPECT_EQ("", VerifierReport());

  // A dead object's monitor is released: the key is cleared.
  bigArray->fObject[2600] = nullptr;
  Collect();
  EXPECT_EQ(nullptr, monitors[5]->fKey);
  ooMemory_DeleteJavaWeakHandle(handle);
  ooGCFrame_PopResult(&frame, nullptr);
  EXPECT_EQ("", VerifierReport());
}

TEST(Compact, WithoutFragmentationNothingMoves) {
  StartGCVM({"-Xcompactgc", "-Xms24M"});
  NoStressSeam seam;
  ooMemory* heap = JavaHeap();
  GlobalRoot nodes(ObjectOf(CallStatic("gc/Graphs", "array", "(I)[Ljava/lang/Object;", 3000)));
  SettleCompaction();
  std::vector<ooObject*> before = Room();
  int calm = 0;
  for (int round = 0; round < 4; round++) {
    u32 largest = ooMemory::LargestFreeBlock(heap, heap->fFreeTree);
    u32 free = heap->fHeapSize - heap->fUsed;
    bool fragmented = largest < free / 2;
    Snapshot(Elements(nodes), &before);
    Collect();
    if (fragmented) continue;
    calm++;
    EXPECT_EQ(0, ooMemory_sObjectsMoved) << round;
    EXPECT_EQ(0, Moved(before, Elements(nodes))) << round;
  }
  EXPECT_GT(calm, 0) << "a collection of a heap that was not fragmented";
  EXPECT_EQ("", VerifierReport());
}

}  // namespace
