// Object-ID map and forward-pointer table; see the header. GetObjectForID and the
// collector's removals read the map without fIDLock (the collector runs with the world
// stopped); every other change is made under it.
#include "memory/ooObjectIDMap.h"

#include "engine/ooLinkFrame.h"
#include "memory/ooMemory.h"
#include "platform/ooCriticalSection.h"

ooObjectIDMap::ooObjectIDMap() : fNextID(1), fTable(kBuckets, ooHashTable::kSystemBuckets) {
  ooMapNode* null = (ooMapNode*)Allocate();
  null->fKey = 0;
  null->fValue = 0;
  fTable.Insert((ooHashNode*)null, 1);
}

ooObjectIDMap::~ooObjectIDMap() {}

static inline ooObjectIDMap* idMap(ooMemory* heap) { return (ooObjectIDMap*)heap->fIDMap; }

// The map is made before fIDLock is taken: making it allocates from the native heap, which may
// collect, and the collector removes IDs while holding the heap lock (lock order: the heap
// lock before fIDLock). Two threads making it at once keep the first.
static ooObjectIDMap* ensureMap(ooMemory* heap) {
  ooObjectIDMap* map = idMap(heap);
  if (map != 0) return map;
  ooObjectIDMap* made = new ooObjectIDMap;
  if (!__sync_bool_compare_and_swap(&heap->fIDMap, (void*)0, (void*)made)) delete made;
  return idMap(heap);
}

u32 ooMemory::GetObjectID(ooMemory* heap, ooObject* object) {
  // The object must not move while the map is made: it comes back from a GC frame.
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = object;
  ensureMap(heap);
  object = roots[0];
  ooLinkFrame_Pop(&frame);
  // Nothing below allocates from a heap: node chunks are system blocks.
  ooILinkFrame lock;
  ooCSectionFrame_Push(&lock, heap->fIDMapLock);
  ooObjectIDMap* map = idMap(heap);
  ooMapNode* node = (ooMapNode*)map->fTable.Find((u32)object);
  if (node == 0) {
    node = (ooMapNode*)map->Allocate();
    node->fKey = (u32)object;
    node->fValue = map->fNextID++;
    map->fTable.Insert((ooHashNode*)node, 1);
  }
  u32 id = node->fValue;
  ooCSectionFrame_Pop(&lock);
  return id;
}

u32* ooMemory::RemoveObjectID(ooMemory* heap, ooObject* object) {
  ooCriticalSection_Enter(heap->fIDMapLock);
  ooObjectIDMap* map = idMap(heap);
  ooHashNode* node = 0;
  if (map != 0 && map->fTable.Remove((u32)object, &node)) {
    ooMapNode* entry = (ooMapNode*)node;
    entry->fKey = 0;
    entry->fLink = 0;
    entry->fValue = 0;
    map->Free((u32*)entry);
  }
  ooCriticalSection_Leave(heap->fIDMapLock);
  return (u32*)node;
}

void ooMemory::RemoveDeadObjectID(ooMemory* heap, ooObject* object) {
  ooObjectIDMap* map = idMap(heap);
  ooHashNode* node = 0;
  if (map == 0 || object == 0 || !map->fTable.Remove((u32)object, &node)) return;
  ooMapNode* entry = (ooMapNode*)node;
  entry->fKey = 0;
  entry->fLink = 0;
  entry->fValue = 0;
  map->Free((u32*)entry);
}

// Every entry of a moved object leaves the table first and comes back under its new key, so
// that an entry whose new key is another entry's old one is never taken for it.
void ooMemory::RekeyMovedObjectIDs(ooMemory* heap) {
  ooObjectIDMap* map = idMap(heap);
  ooForwardPointerTable* forward = (ooForwardPointerTable*)heap->fForwardTable;
  if (map == 0 || forward == 0 || forward->fCount == 0) return;
  ooMapNode* moved = 0;
  for (ooMemoryChunk* chunk = map->fChunk; chunk != 0; chunk = chunk->fNext) {
    u32 used = chunk == map->fChunk ? map->fUsed : ooMemoryChunk::kNodes;
    for (u32 i = 0; i < used; i++) {
      ooMapNode* node = (ooMapNode*)chunk->fNode[i];
      if (node->fKey == 0) continue;
      u32 to = forward->Lookup(node->fKey);
      if (to == 0 || !map->fTable.RemoveNode((ooHashNode*)node)) continue;
      node->fKey = to;
      node->fLink = moved;
      moved = node;
    }
  }
  while (moved != 0) {
    ooMapNode* next = moved->fLink;
    map->fTable.Insert((ooHashNode*)moved, 0);
    moved = next;
  }
}

ooObject* ooMemory::GetObjectForID(ooMemory* heap, u32 id) {
  ooObjectIDMap* map = idMap(heap);
  if (map == 0) return 0;
  for (ooMemoryChunk* chunk = map->fChunk; chunk != 0; chunk = chunk->fNext) {
    u32 used = chunk == map->fChunk ? map->fUsed : ooMemoryChunk::kNodes;
    for (u32 i = 0; i < used; i++) {
      ooMapNode* node = (ooMapNode*)chunk->fNode[i];
      if (node->fValue == id) return (ooObject*)node->fKey;
    }
  }
  return 0;
}

void ooMemory::DeleteObjectIDMap(ooMemory* heap) {
  delete idMap(heap);
  heap->fIDMap = 0;
}

ooForwardPointerTable::ooForwardPointerTable(u32 buckets)
    : fCount(0), fTable(buckets, ooHashTable::kSystemBuckets) {}

ooForwardPointerTable::~ooForwardPointerTable() {}

int ooForwardPointerTable::Add(u32 oldAddress, u32 newAddress) {
  ooMapNode* node = (ooMapNode*)Allocate();
  node->fKey = oldAddress;
  node->fValue = newAddress;
  if (!fTable.Insert((ooHashNode*)node, 1)) {
    Free((u32*)node);
    return 0;
  }
  fCount++;
  return 1;
}

u32 ooForwardPointerTable::Lookup(u32 oldAddress) {
  ooMapNode* node = (ooMapNode*)fTable.Find(oldAddress);
  return node != 0 ? node->fValue : 0;
}

void ooForwardPointerTable::Clear() {
  fTable.ClearBuckets();
  ReleaseAll();
  fCount = 0;
}
