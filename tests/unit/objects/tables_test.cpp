// The heap's side tables: the word-keyed hash table, node pools, the forward-pointer table,
// object IDs, global references and weak handles.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "memory/ooHashTable.h"
#include "memory/ooNodePool.h"
#include "memory/ooObjectIDMap.h"
#include "memory/ooObjectTable.h"
#include "objects_support.h"
#include "platform/ooCRC32.h"

namespace {

// Stand-alone hash node for the table tests. It is cast to ooHashNode*, so fKey and fLink must
// stay where the table expects them; fValue is extra data behind them. The table links the
// caller's nodes themselves, so they must stay at their address while they are in it.
struct Node {
  u32 fKey;
  ooHashNode* fLink;
  u32 fValue;
};

TEST(HashTable, InsertFindRemove) {
  EnsureObjectWorld();
  // 200 nodes in 64 buckets force chains of several nodes, so finding and removing has to walk
  // links.
  ooHashTable table(64, ooHashTable::kNativeBuckets);
  // Sized up front: growing the vector later would move nodes the table already points to.
  std::vector<Node> nodes(200);
  for (u32 i = 0; i < nodes.size(); i++) {
    nodes[i] = {i * 4 + 0x1000, nullptr, i};
    EXPECT_EQ(1, table.Insert((ooHashNode*)&nodes[i], 1));
  }
  EXPECT_EQ(200u, table.fNodeCount);
  for (u32 i = 0; i < nodes.size(); i++) EXPECT_EQ((ooHashNode*)&nodes[i], table.Find(i * 4 + 0x1000));
  EXPECT_EQ(nullptr, table.Find(0x999));
  // A unique insert of a present key is refused and changes nothing.
  Node twin = {0x1000 + 40, nullptr, 7777};
  EXPECT_EQ(0, table.Insert((ooHashNode*)&twin, 1));
  EXPECT_EQ(200u, table.fNodeCount);
  // Removing from the middle of chains keeps the rest reachable.
  ooHashNode* removed = nullptr;
  for (u32 i = 0; i < nodes.size(); i += 2) {
    EXPECT_EQ(1, table.Remove(i * 4 + 0x1000, &removed));
    EXPECT_EQ((ooHashNode*)&nodes[i], removed);
  }
  // Key 0x1000 went in the loop above, so a second removal reports 0.
  EXPECT_EQ(0, table.Remove(0x1000, &removed));
  EXPECT_EQ(100u, table.fNodeCount);
  for (u32 i = 1; i < nodes.size(); i += 2) EXPECT_EQ((ooHashNode*)&nodes[i], table.Find(i * 4 + 0x1000));
  table.ClearBuckets();
  EXPECT_EQ(nullptr, table.Find(0x1004));
  EXPECT_EQ(0u, table.fNodeCount);
}

TEST(HashTable, NonUniqueInsertLosesNoNode) {
  EnsureObjectWorld();
  ooHashTable table(1, ooHashTable::kNativeBuckets);  // one chain for every key
  Node a = {5, nullptr, 1}, b = {6, nullptr, 2}, c = {5, nullptr, 3};
  table.Insert((ooHashNode*)&a, 1);
  table.Insert((ooHashNode*)&b, 1);
  // The second argument 0 skips the check for an equal key, so both nodes with key 5 are now in
  // the chain.
  EXPECT_EQ(1, table.Insert((ooHashNode*)&c, 0));
  EXPECT_EQ(3u, table.fNodeCount);
  EXPECT_EQ((ooHashNode*)&c, table.Find(5));  // the newest first
  EXPECT_EQ((ooHashNode*)&b, table.Find(6));
  ooHashNode* removed = nullptr;
  // Takes out the newest of the equal keys, which uncovers the older one again.
  table.Remove(5, &removed);
  EXPECT_EQ((ooHashNode*)&a, table.Find(5));
}

TEST(HashTable, BucketIsTheMaskedCRCOfTheKey) {
  EnsureObjectWorld();
  // 10,000 buckets: only indexes whose bits lie inside 9999's are used.
  ooHashTable table(10000, ooHashTable::kSystemBuckets);
  std::vector<Node> nodes(3000);
  for (u32 i = 0; i < nodes.size(); i++) {
    nodes[i] = {0x08000000u + i * 8, nullptr, i};
    table.Insert((ooHashNode*)&nodes[i], 1);
  }
  for (u32 index = 0; index < 10000; index++) {
    if (table.fBuckets[index] != nullptr) {
      EXPECT_EQ(0u, index & ~9999u) << index;
    }
  }
  // Each node is in the chain of exactly its key's bucket.
  u32 key = nodes[17].fKey;
  bool found = false;
  // Repeats the bucket calculation from outside, so a change to the hash or the mask in the table
  // has to be made here too.
  for (ooHashNode* n = table.fBuckets[ooCRC32_Word(key) & 9999]; n != nullptr; n = n->fLink) {
    found |= n == (ooHashNode*)&nodes[17];
  }
  EXPECT_TRUE(found);
}

TEST(NodePool, ChunksOfAThousandAndReuse) {
  EnsureObjectWorld();
  ooObjectTable pool;
  std::set<u32*> seen;
  u32* first = pool.Allocate();
  EXPECT_EQ(0u, first[0]);
  EXPECT_EQ(0u, first[1]);
  ooMemoryChunk* firstChunk = pool.fChunk;
  EXPECT_EQ(firstChunk->fNode[0], first);
  seen.insert(first);
  // The set drops duplicates, so 1000 entries mean that no node was handed out twice.
  for (int i = 1; i < 1000; i++) seen.insert(pool.Allocate());
  EXPECT_EQ(1000u, seen.size());
  EXPECT_EQ(firstChunk, pool.fChunk);
  // The chunk is full: a new one, linked in front, its nodes' first two words zero.
  u32* next = pool.Allocate();
  EXPECT_NE(firstChunk, pool.fChunk);
  EXPECT_EQ(firstChunk, pool.fChunk->fNext);
  EXPECT_EQ(pool.fChunk->fNode[0], next);
  EXPECT_EQ(0u, pool.fChunk->fNode[999][0]);
  EXPECT_EQ(0u, pool.fChunk->fNode[999][1]);
  // Freed nodes come back newest first, before any fresh node.
  u32* a = *seen.begin();
  u32* b = *seen.rbegin();
  pool.Free(a);
  pool.Free(b);
  // The free list works as a stack: b was freed last and comes back first.
  EXPECT_EQ(b, pool.Allocate());
  EXPECT_EQ(a, pool.Allocate());
  // The free list is empty again, so allocation goes on in the new chunk. Only node 0 had been
  // taken there, and the two reused nodes did not advance its position.
  EXPECT_EQ(pool.fChunk->fNode[1], pool.Allocate());
}

TEST(NodePool, SystemPoolsReleaseEverything) {
  EnsureObjectWorld();
  ooIDNodePool pool;
  // At 1000 nodes a chunk this takes three chunks, the newest one half full, so the release has a
  // list to walk.
  for (int i = 0; i < 2500; i++) pool.Allocate();
  ASSERT_NE(nullptr, pool.fChunk);
  EXPECT_NE(nullptr, pool.fChunk->fNext);
  u32* node = pool.fChunk->fNode[3];
  pool.Free(node);
  EXPECT_EQ(node, pool.fFreeList);
  pool.ReleaseAll();
  EXPECT_EQ(nullptr, pool.fChunk);
  // The free list pointed into a released chunk and has to be emptied with it, or the next
  // Allocate would hand out released memory.
  EXPECT_EQ(nullptr, pool.fFreeList);
  EXPECT_EQ(1000u, pool.fCapacity);
  EXPECT_NE(nullptr, pool.Allocate());
}

TEST(ForwardTable, RecordsMovesOnceAndClears) {
  EnsureObjectWorld();
  ooForwardPointerTable table(20000);
  EXPECT_EQ(20000u, table.fTable.fBucketCount);
  for (u32 i = 0; i < 1500; i++) EXPECT_EQ(1, table.Add(0x10000 + i * 16, 0x20000 + i * 16));
  // The first move recorded for an address wins. The refused entry changes neither the count nor
  // the target, which is still 0x20000 below.
  EXPECT_EQ(0, table.Add(0x10000, 0x30000));
  EXPECT_EQ(1500u, table.fCount);
  // 700 * 16 is 0x2BC0, so the old address 0x12BC0 leads to 0x22BC0.
  EXPECT_EQ(0x20000u + 700 * 16, table.Lookup(0x10000 + 700 * 16));
  EXPECT_EQ(0x20000u, table.Lookup(0x10000));
  // Only the exact old address is found, not one inside the 16 bytes between two entries; 0 means
  // no move was recorded.
  EXPECT_EQ(0u, table.Lookup(0x10008));
  table.Clear();
  EXPECT_EQ(0u, table.fCount);
  EXPECT_EQ(0u, table.Lookup(0x10000));
  EXPECT_EQ(nullptr, table.fChunk);
  // After Clear the same old address is accepted again, with a new target.
  EXPECT_EQ(1, table.Add(0x10000, 0x40000));
  EXPECT_EQ(0x40000u, table.Lookup(0x10000));
}

TEST(ObjectIDs, SequentialFromOneAndReissuedAfterRemoval) {
  EnsureObjectWorld();
  ooMemory* heap = ooMemory::sJavaHeap;
  // An earlier user of the shared heap may have left a map behind; without this the numbers would
  // not start at 1.
  ooMemory::DeleteObjectIDMap(heap);
  ooObject* a = (ooObject*)0x1000;  // keys only: the map never reads the objects
  ooObject* b = (ooObject*)0x2000;
  EXPECT_EQ(1u, ooMemory::GetObjectID(heap, a));
  EXPECT_EQ(2u, ooMemory::GetObjectID(heap, b));
  EXPECT_EQ(1u, ooMemory::GetObjectID(heap, a));
  // Null gets 0, which is no object's number, since counting starts at 1.
  EXPECT_EQ(0u, ooMemory::GetObjectID(heap, nullptr));
  EXPECT_EQ(b, ooMemory::GetObjectForID(heap, 2));
  EXPECT_EQ(nullptr, ooMemory::GetObjectForID(heap, 99));
  EXPECT_NE(nullptr, ooMemory::RemoveObjectID(heap, a));
  EXPECT_EQ(nullptr, ooMemory::RemoveObjectID(heap, a));  // unknown: nothing
  EXPECT_EQ(nullptr, ooMemory::GetObjectForID(heap, 1));
  // The object gets a new number and not its old 1, so a number kept from before the removal does
  // not come to mean an object again while this map lives.
  EXPECT_EQ(3u, ooMemory::GetObjectID(heap, a));
  EXPECT_EQ(a, ooMemory::GetObjectForID(heap, 3));
  // Many objects spread over chunks.
  for (u32 i = 0; i < 2000; i++) EXPECT_EQ(4 + i, ooMemory::GetObjectID(heap, (ooObject*)(0x100000 + i * 8)));
  // The loop began at 4, so object 1500 has the number 1504.
  EXPECT_EQ((ooObject*)(0x100000 + 1500 * 8), ooMemory::GetObjectForID(heap, 1504));
  // A new map starts again at 1.
  ooMemory::DeleteObjectIDMap(heap);
  EXPECT_EQ(nullptr, heap->fIDMap);
  // A lookup without a map answers null; the next GetObjectID makes a new one.
  EXPECT_EQ(nullptr, ooMemory::GetObjectForID(heap, 1));
  EXPECT_EQ(1u, ooMemory::GetObjectID(heap, b));
  // The keys are made-up addresses, so the map must not stay on the shared heap.
  ooMemory::DeleteObjectIDMap(heap);
}

TEST(GlobalRefs, CountedPerObject) {
  ClassWorld& w = ClassWorld::Get();
  ooMemory* heap = ooMemory::sJavaHeap;
  ooObject* object = ooClass_NewInstance(w.fPlain, 0);
  ooObject* other = ooClass_NewInstance(w.fPlain, 0);
  // The heap may hold references from elsewhere, so the checks below compare with these starting
  // values and not with 0.
  u32 count = heap->fGlobalRefCount;
  u32 rootBytes = heap->fRootBytes;
  u32 size = ooMemory::BlockSize(heap, object);
  EXPECT_EQ(nullptr, ooMemory::AddGlobalRef(heap, nullptr));
  EXPECT_EQ(object, ooMemory::AddGlobalRef(heap, object));
  EXPECT_EQ(object, ooMemory::AddGlobalRef(heap, object));
  // The second reference only raises the count in the object's node. The heap's totals count an
  // object once, so they grow by one reference and one block size.
  EXPECT_EQ(count + 1, heap->fGlobalRefCount);
  EXPECT_EQ(rootBytes + size, heap->fRootBytes);
  ooObjectTable* table = (ooObjectTable*)heap->fGlobalRefs;
  ObjectRef* node = table->Find(object);
  ASSERT_NE(nullptr, node);
  EXPECT_EQ(2u, node->fCount);
  // One removal keeps it a root; the second frees the node, which the next object reuses.
  ooMemory::RemoveGlobalRef(heap, object);
  EXPECT_EQ(node, table->Find(object));
  EXPECT_EQ(count + 1, heap->fGlobalRefCount);
  ooMemory::RemoveGlobalRef(heap, object);
  EXPECT_EQ(nullptr, table->Find(object));
  EXPECT_EQ(count, heap->fGlobalRefCount);
  EXPECT_EQ(rootBytes, heap->fRootBytes);
  ooMemory::RemoveGlobalRef(heap, object);  // no reference left: ignored
  ooMemory::RemoveGlobalRef(heap, nullptr);
  EXPECT_EQ(count, heap->fGlobalRefCount);
  ooMemory::AddGlobalRef(heap, other);
  // Same address as the node released above, now for another object; a node pointer must therefore
  // not be kept past the last removal.
  EXPECT_EQ(node, table->Find(other));
  ooMemory::RemoveGlobalRef(heap, other);
}

TEST(GlobalRefs, HolderAssignmentMovesTheReference) {
  ClassWorld& w = ClassWorld::Get();
  ooMemory* heap = ooMemory::sJavaHeap;
  ooObject* first = ooClass_NewInstance(w.fPlain, 0);
  ooObject* second = ooClass_NewInstance(w.fPlain, 0);
  u32 count = heap->fGlobalRefCount;
  ooObject* holder = nullptr;
  EXPECT_EQ(first, ooMemory_AssignGlobalRef(&holder, first));
  EXPECT_EQ(first, holder);
  EXPECT_EQ(count + 1, heap->fGlobalRefCount);
  // The old object's reference is given up and the new one's taken in a single call, so the heap's
  // count stays at one above the start.
  ooMemory_AssignGlobalRef(&holder, second);
  EXPECT_EQ(second, holder);
  ooObjectTable* table = (ooObjectTable*)heap->fGlobalRefs;
  EXPECT_EQ(nullptr, table->Find(first));
  EXPECT_NE(nullptr, table->Find(second));
  // Assigning null is how a holder is released; the count is back where it began.
  EXPECT_EQ(nullptr, ooMemory_AssignGlobalRef(&holder, nullptr));
  EXPECT_EQ(nullptr, holder);
  EXPECT_EQ(count, heap->fGlobalRefCount);
}

TEST(WeakHandles, HoldUntilTheirObjectDies) {
  ClassWorld& w = ClassWorld::Get();
  ooMemory* heap = ooMemory::sJavaHeap;
  EXPECT_EQ(nullptr, ooMemory_GetJavaWeakHandleObject(nullptr));
  ooMemory_DeleteJavaWeakHandle(nullptr);
  ooObject* live = ooClass_NewInstance(w.fPlain, 0);
  ooObject* dead = ooClass_NewInstance(w.fPlain, 0);
  u32 count = heap->fWeakHandleCount;
  ooWeakHandle liveHandle = ooMemory_NewJavaWeakHandle(live);
  ooWeakHandle deadHandle = ooMemory_NewJavaWeakHandle(dead);
  EXPECT_EQ(count + 2, heap->fWeakHandleCount);
  EXPECT_EQ(live, ooMemory_GetJavaWeakHandleObject(liveHandle));
  EXPECT_EQ(dead, ooMemory_GetJavaWeakHandleObject(deadHandle));
  // After a marking that reached only the live object, the other handle reads 0.
  u32* liveHeader = (u32*)live - 1;
  // Saved so that the mark can be taken off again below; a mark left behind would be seen by
  // whatever looks at this block next.
  u32 savedHeader = *liveHeader;
  *liveHeader |= ooHeapBlockHeader::kMarked;
  u32* deadHeader = (u32*)dead - 1;
  *deadHeader &= ~ooHeapBlockHeader::kMarked;
  ooMemory::ClearDeadWeakHandles((ooObjectTable*)heap->fWeakHandles, heap);
  *liveHeader = savedHeader;
  EXPECT_EQ(live, ooMemory_GetJavaWeakHandleObject(liveHandle));
  // The handle itself is not freed when its object is found dead: it reads null, still counts in
  // fWeakHandleCount and must be deleted by its owner like the live one.
  EXPECT_EQ(nullptr, ooMemory_GetJavaWeakHandleObject(deadHandle));
  ooMemory_DeleteJavaWeakHandle(deadHandle);
  // Deleted last on purpose, as the check below expects exactly this slot to be handed out next.
  ooMemory_DeleteJavaWeakHandle(liveHandle);
  EXPECT_EQ(count, heap->fWeakHandleCount);
  // The slot returned last is the next handle.
  EXPECT_EQ(liveHandle, ooMemory_NewJavaWeakHandle(dead));
  ooMemory_DeleteJavaWeakHandle(liveHandle);
}

}  // namespace
