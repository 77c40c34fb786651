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

u32 ooMemory::GetObjectID(ooMemory* heap, ooObject* object) {
  // Making the map may throw OutOfMemoryError: the frame leaves the lock then.
  ooILinkFrame lock;
  ooCSectionFrame_Push(&lock, heap->fIDMapLock);
  if (heap->fIDMap == 0) heap->fIDMap = new ooObjectIDMap;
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
