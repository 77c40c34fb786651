// Collection requests from allocation and the finalizer wake-up. The collector itself
// is reached through ooMemory::sCollectHook; without one nothing is collected.
#include "memory/ooMemory.h"

u32 ooMemory::RequestGC(ooMemory* heap, int reason) {
  while (heap->fGCDisabled != 0 || !heap->fCollectable) {
    if (heap == sNativeHeap && heap != sJavaHeap && sJavaHeap != 0) {
      heap = sJavaHeap;
      continue;
    }
    return 0;
  }
  return sCollectHook != 0 ? sCollectHook(heap, reason) : 0;
}

void ooMemory::WakeFinalizer(ooMemory* heap) {
  if (heap->fFinalizePending != 0) ooSemaphore_Signal(&ooMemory_sFinalizerWakeup);
}
