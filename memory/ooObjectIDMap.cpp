// Object-ID map and forward-pointer table; see the header. The collector's removals change the
// map without fIDLock (the collector runs with the world stopped); every other reader and
// writer holds it.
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

ooIndexedObjectIDMap::ooIndexedObjectIDMap() : fByID(kBuckets, ooHashTable::kSystemBuckets) {}

ooIndexedObjectIDMap::~ooIndexedObjectIDMap() {}

static inline ooIndexedObjectIDMap* idMap(ooMemory* heap) { return (ooIndexedObjectIDMap*)heap->fIDMap; }

static void indexAdd(ooIndexedObjectIDMap* map, ooMapNode* entry) {
  ooMapNode* index = (ooMapNode*)map->fIndexPool.Allocate();
  index->fKey = entry->fValue;
  index->fValue = (u32)(uintptr_t)entry;
  map->fByID.Insert((ooHashNode*)index, 0);
}

static void indexRemove(ooIndexedObjectIDMap* map, u32 id) {
  ooHashNode* node = 0;
  if (!map->fByID.Remove(id, &node)) return;
  ooMapNode* index = (ooMapNode*)node;
  index->fKey = 0;
  index->fLink = 0;
  index->fValue = 0;
  map->fIndexPool.Free((u32*)index);
}

// The map is made before fIDLock is taken: making it allocates from the native heap, which may
// collect, and the collector removes IDs while holding the heap lock (lock order: the heap
// lock before fIDLock). Two threads making it at once keep the first.
static ooIndexedObjectIDMap* ensureMap(ooMemory* heap) {
  ooIndexedObjectIDMap* map = idMap(heap);
  if (map != 0) return map;
  ooIndexedObjectIDMap* made = new ooIndexedObjectIDMap;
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
  return GetKeyID(heap, (u32)object);
}

u32 ooMemory::GetKeyID(ooMemory* heap, u32 key) {
  ensureMap(heap);
  // Nothing below allocates from a heap: node chunks are system blocks.
  ooILinkFrame lock;
  ooCSectionFrame_Push(&lock, heap->fIDMapLock);
  ooIndexedObjectIDMap* map = idMap(heap);
  ooMapNode* node = (ooMapNode*)map->fTable.Find(key);
  if (node == 0) {
    node = (ooMapNode*)map->Allocate();
    node->fKey = key;
    node->fValue = map->fNextID++;
    map->fTable.Insert((ooHashNode*)node, 1);
    indexAdd(map, node);
  }
  u32 id = node->fValue;
  ooCSectionFrame_Pop(&lock);
  return id;
}

u32* ooMemory::RemoveObjectID(ooMemory* heap, ooObject* object) {
  ooCriticalSection_Enter(heap->fIDMapLock);
  ooIndexedObjectIDMap* map = idMap(heap);
  ooHashNode* node = 0;
  if (map != 0 && map->fTable.Remove((u32)object, &node)) {
    ooMapNode* entry = (ooMapNode*)node;
    indexRemove(map, entry->fValue);
    entry->fKey = 0;
    entry->fLink = 0;
    entry->fValue = 0;
    map->Free((u32*)entry);
  }
  ooCriticalSection_Leave(heap->fIDMapLock);
  return (u32*)node;
}

void ooMemory::RemoveDeadObjectID(ooMemory* heap, ooObject* object) {
  ooIndexedObjectIDMap* map = idMap(heap);
  ooHashNode* node = 0;
  if (map == 0 || object == 0 || !map->fTable.Remove((u32)object, &node)) return;
  ooMapNode* entry = (ooMapNode*)node;
  indexRemove(map, entry->fValue);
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

// Under fIDLock: event threads add IDs while the debugger reads them.
ooObject* ooMemory::GetObjectForID(ooMemory* heap, u32 id) {
  if (id == 0 || idMap(heap) == 0) return 0;
  ooCriticalSection_Enter(heap->fIDMapLock);
  ooIndexedObjectIDMap* map = idMap(heap);
  ooMapNode* index = map != 0 ? (ooMapNode*)map->fByID.Find(id) : 0;
  ooObject* object = index != 0 ? (ooObject*)((ooMapNode*)(uintptr_t)index->fValue)->fKey : 0;
  ooCriticalSection_Leave(heap->fIDMapLock);
  return object;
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
