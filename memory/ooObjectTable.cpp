// Global references and weak handles; see the header. Table creation and node allocation
// may collect and throw, so the heap lock is held through a critical-section frame (a throw
// leaves it) and the object through a GC frame.
#include "memory/ooObjectTable.h"

#include "engine/ooLinkFrame.h"
#include "memory/ooHeapBlock.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"

// Keeps a heap's strong global references and its weak handles in two node tables, each made on
// first use. A global reference is one counted node per object, found by scanning; a weak handle
// is a node of its own, reached by its address. Scans also pass over free nodes, so a node's
// object is zeroed before the node goes to the free list. The functions at the end apply these
// operations to the Java heap.
ooObjectTable::~ooObjectTable() {}

ObjectRef* ooObjectTable::Find(ooObject* object) {
  // Only the newest chunk can be partly used: 2,500 nodes drawn without reuse fill two chunks and
  // 500 nodes of fChunk. Searching for 0 would match a free node, so callers pass a real object.
  for (ooMemoryChunk* chunk = fChunk; chunk != 0; chunk = chunk->fNext) {
    u32 used = chunk == fChunk ? fUsed : ooMemoryChunk::kNodes;
    for (u32 i = 0; i < used; i++) {
      ObjectRef* node = (ObjectRef*)chunk->fNode[i];
      if (node->fObject == object) return node;
    }
  }
  return 0;
}

void ooObjectTable::ForEach(void (*visit)(ObjectRef* node, void* context), void* context) {
  for (ooMemoryChunk* chunk = fChunk; chunk != 0; chunk = chunk->fNext) {
    u32 used = chunk == fChunk ? fUsed : ooMemoryChunk::kNodes;
    for (u32 i = 0; i < used; i++) {
      ObjectRef* node = (ObjectRef*)chunk->fNode[i];
      if (node->fObject != 0) visit(node, context);
    }
  }
}

static inline ooObjectTable* globalRefs(ooMemory* heap) { return (ooObjectTable*)heap->fGlobalRefs; }
static inline ooObjectTable* weakHandles(ooMemory* heap) { return (ooObjectTable*)heap->fWeakHandles; }

ooObject* ooMemory::AddGlobalRef(ooMemory* heap, ooObject* object) {
  if (object == 0) return 0;
  ooGCFrame roots;
  ooObject* slots[1];
  ooGCFrame_Push(&roots, slots, sizeof(slots));
  slots[0] = object;
  ooILinkFrame lock;
  ooCSectionFrame_Push(&lock, heap->fLock);
  if (heap->fGlobalRefs == 0) heap->fGlobalRefs = new ooObjectTable;
  ooObjectTable* table = globalRefs(heap);
  ObjectRef* node = table->Find(slots[0]);
  if (node == 0) {
    node = (ObjectRef*)table->Allocate();
    // Read from the frame again, since Allocate may have collected and moved the object.
    node->fObject = slots[0];
    node->fCount = 0;
    // Counted once per object: three adds of one object give fCount 3 but add its block size once.
    heap->fRootBytes += ooMemory::BlockSize(heap, slots[0]);
    heap->fGlobalRefCount++;
  }
  node->fCount++;
  ooCSectionFrame_Pop(&lock);
  return ooGCFrame_PopResult(&roots, slots[0]);
}

void ooMemory::RemoveGlobalRef(ooMemory* heap, ooObject* object) {
  if (object == 0) return;
  ooCriticalSection_Enter(heap->fLock);
  ooObjectTable* table = globalRefs(heap);
  ObjectRef* node = table != 0 ? table->Find(object) : 0;
  if (node != 0 && --node->fCount == 0) {
    // Free overwrites only the link word; without this, Find would still match the freed node.
    node->fObject = 0;
    table->Free((u32*)node);
    // Collections recount the root bytes: never below 0.
    u32 size = ooMemory::BlockSize(heap, object);
    heap->fRootBytes -= size <= heap->fRootBytes ? size : heap->fRootBytes;
    heap->fGlobalRefCount--;
  }
  ooCriticalSection_Leave(heap->fLock);
}

// Makes no search for an existing node: two handles to one object are separate, and each needs its
// own delete.
ooWeakHandle ooMemory::NewWeakHandle(ooMemory* heap, ooObject* object) {
  ooGCFrame roots;
  ooObject* slots[1];
  ooGCFrame_Push(&roots, slots, sizeof(slots));
  slots[0] = object;
  ooILinkFrame lock;
  ooCSectionFrame_Push(&lock, heap->fLock);
  if (heap->fWeakHandles == 0) heap->fWeakHandles = new ooObjectTable;
  ObjectRef* node = (ObjectRef*)weakHandles(heap)->Allocate();
  node->fObject = slots[0];
  node->fCount = 0;
  heap->fWeakHandleCount++;
  ooCSectionFrame_Pop(&lock);
  ooGCFrame_PopResult(&roots, 0);
  return node;
}

// Needed even after the object has died, because clearing a handle zeroes fObject but leaves its
// node allocated. The handle must not be null here.
void ooMemory::DeleteWeakHandle(ooMemory* heap, ooWeakHandle handle) {
  ooCriticalSection_Enter(heap->fLock);
  if (heap->fWeakHandles != 0) {
    handle->fObject = 0;
    weakHandles(heap)->Free((u32*)handle);
    heap->fWeakHandleCount--;
  }
  ooCriticalSection_Leave(heap->fLock);
}

ooObject* ooMemory::GetWeakHandleObject(ooMemory* heap, ooWeakHandle handle) {
  ooCriticalSection_Enter(heap->fLock);
  // The result is a bare address, which the caller must root before anything that may collect.
  ooObject* object = heap->fWeakHandles != 0 ? handle->fObject : 0;
  ooCriticalSection_Leave(heap->fLock);
  return object;
}

// After marking: handles of unmarked objects read 0 from now on.
OO_NO_SANITIZE_ADDRESS static void clearIfDead(ObjectRef* node, void* context) {
  ooMemory* heap = (ooMemory*)context;
  u32 header = *ooHeapBlock_Header(node->fObject);
  // A young collection does not trace old objects: only young ones can be found dead.
  if (heap->fYoungCollecting && (header & ooHeapBlockHeader::kYoung) == 0) return;
  if ((header & ooHeapBlockHeader::kMarked) != heap->fMarkedValue) node->fObject = 0;
}

// In a full collection ooReference_Settle calls this after marking the finalization queue, so a
// handle still reads an object that awaits its finalizer.
void ooMemory::ClearDeadWeakHandles(ooObjectTable* table, ooMemory* heap) {
  if (table != 0) table->ForEach(clearIfDead, heap);
}

ooObject* ooMemory_AssignGlobalRef(ooObject** holder, ooObject* object) {
  ooMemory* heap = ooMemory::sJavaHeap;
  // The old reference goes first even when object is the same one: a count of 1 drops to 0, and
  // the add starts again at 1.
  if (*holder != 0) ooMemory::RemoveGlobalRef(heap, *holder);
  *holder = 0;
  // The add may collect: the object comes back from its frame.
  ooObject* result = object != 0 ? ooMemory::AddGlobalRef(heap, object) : 0;
  *holder = result;
  return result;
}

ooObject* ooMemory_AddGlobalRef(ooObject* object) { return ooMemory::AddGlobalRef(ooMemory::sJavaHeap, object); }

ooWeakHandle ooMemory_NewJavaWeakHandle(ooObject* object) {
  return ooMemory::NewWeakHandle(ooMemory::sJavaHeap, object);
}

void ooMemory_DeleteJavaWeakHandle(ooWeakHandle handle) {
  if (handle != 0) ooMemory::DeleteWeakHandle(ooMemory::sJavaHeap, handle);
}

ooObject* ooMemory_GetJavaWeakHandleObject(ooWeakHandle handle) {
  if (handle == 0) return 0;
  return ooMemory::GetWeakHandleObject(ooMemory::sJavaHeap, handle);
}
