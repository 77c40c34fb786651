// Java object allocation on top of the allocate-or-collect loop: counting and finalizer
// registration. The heap lock is taken only after the block exists, so that the loop can
// leave it while it waits for the finalizer.
#include "classes/ooClass.h"
#include "memory/ooHeapBlock.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"

ooObject* ooMemory::AllocObjectForThread(ooMemory* heap, ooThread* thread, u32 size, int finalizable, u32 vtable) {
  ooObject* object = (ooObject*)ooMemory::AllocForThread(heap, thread, size, ooHeapBlockHeader::kObject, 1, 0, vtable);
  ooCriticalSection_Enter(heap->fLock);
  heap->fObjectCount++;
  if (finalizable && vtable != 0) {
    // The link word lies inside the instance, after the header.
    u32 offset = ((ooVTable*)(vtable & kVTableAddressMask))->fClass->fFinalizerLinkOffset;
    if (offset >= sizeof(ooObject) && offset + 4 <= size) {
      *(ooObject**)((u8*)object + offset) = heap->fFinalizable;
      heap->fFinalizable = object;
      heap->fFinalizableCount++;
    }
  }
  ooCriticalSection_Leave(heap->fLock);
  return object;
}

ooObject* ooMemory::AllocObject(ooMemory* heap, u32 size, int finalizable, u32 vtable) {
  return ooMemory::AllocObjectForThread(heap, 0, size, finalizable, vtable);
}
