// The memory-notification queue and the producers' note-then-post path; see the header.
// The queue's mutex is a plain POSIX mutex held only for a few stores; it is taken with the
// caller's MustComplete levels released, so a thread waiting for it never holds up a stopper.
#include "memory/ooMemoryNotification.h"

#include "memory/ooMemory.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooTime.h"
#include "threads/ooThread.h"

#include <new>

namespace {

void lockQueue(ooMemoryNotificationQueue* queue) {
  int levels = ooThread_ReleaseMustComplete();
  pthread_mutex_lock(&queue->fMutex);
  if (levels > 0) ooThread_RestoreMustComplete(levels);
}

void unlockQueue(ooMemoryNotificationQueue* queue) { pthread_mutex_unlock(&queue->fMutex); }

ooMemoryNotification** advance(ooMemoryNotificationQueue* queue, ooMemoryNotification** position) {
  return position + 1 == queue->fRingEnd ? queue->fRingStart : position + 1;
}

// With the mutex held: stamps and stores; false when the ring is full.
bool storeLocked(ooMemoryNotificationQueue* queue, ooMemoryNotification* entry) {
  ooMemoryNotification** next = advance(queue, queue->fWrite);
  if (next == queue->fRead) return false;
  entry->fTime = (u64)ooTime_CurrentTimeMillis();
  entry->fSequence = queue->fNextSequence++;
  *queue->fWrite = entry;
  queue->fWrite = next;
  return true;
}

// Crossings noted under a heap's lock and not posted yet; only the Java heap and the system
// heap have queues. Guarded by that heap's lock.
struct ooPendingNotes {
  ooMemory* fHeap;
  u32 fTypes;  // bit per type
  ooMemoryNotification fFigures[2];
};
ooPendingNotes sPending[2];

ooPendingNotes* pendingOf(ooMemory* heap) {
  if (heap == 0) return 0;
  if (heap == ooMemory::sJavaHeap) return &sPending[0];
  if (heap == ooMemory::sSystemHeap) return &sPending[1];
  return 0;
}

}  // namespace

void ooMemoryNotificationQueue::Init(ooMemoryNotificationQueue* queue, i32 heapID) {
  queue->fHeapID = heapID;
  queue->fNextSequence = 0;
  pthread_mutex_init(&queue->fMutex, 0);
  ooSemaphore_Init(&queue->fSignal, 1);
  for (u32 i = 0; i < kMemoryNotificationSlots; i++) queue->fRing[i] = 0;
  queue->fRingStart = queue->fRing;
  queue->fRingEnd = queue->fRing + kMemoryNotificationSlots;
  queue->fRead = queue->fWrite = queue->fRingStart;
}

bool ooMemoryNotificationQueue::Post(ooMemoryNotificationQueue* queue, ooMemoryNotification* entry) {
  lockQueue(queue);
  bool stored = storeLocked(queue, entry);
  unlockQueue(queue);
  if (!stored) {
    delete entry;
    return false;
  }
  ooSemaphore_Signal(&queue->fSignal);
  return true;
}

void ooMemoryNotificationQueue::PostShutdown(ooMemoryNotificationQueue* queue) {
  ooMemoryNotification* entry = new ooMemoryNotification();
  entry->fType = kMemoryNotificationShutdown;
  lockQueue(queue);
  while (queue->fRead != queue->fWrite) {
    delete *queue->fRead;
    *queue->fRead = 0;
    queue->fRead = advance(queue, queue->fRead);
  }
  storeLocked(queue, entry);  // the ring is empty now
  unlockQueue(queue);
  ooSemaphore_Signal(&queue->fSignal);
}

bool ooMemoryNotificationQueue::Wait(ooMemoryNotificationQueue* queue) {
  return ooSemaphore_Wait(&queue->fSignal, 0) == kSemaphoreSignalled;
}

bool ooMemoryNotificationQueue::Dequeue(ooMemoryNotificationQueue* queue, ooMemoryNotification** outEntry) {
  lockQueue(queue);
  bool taken = queue->fRead != queue->fWrite;
  if (taken) {
    *outEntry = *queue->fRead;
    *queue->fRead = 0;
    queue->fRead = advance(queue, queue->fRead);
  }
  unlockQueue(queue);
  return taken;
}

void ooMemoryNotificationQueue::FreeEntry(ooMemoryNotificationQueue*, ooMemoryNotification* entry) {
  if (entry != 0) delete entry;
}

void ooMemoryNotification_Note(ooMemory* heap, u32 type) {
  ooPendingNotes* pending = pendingOf(heap);
  if (pending == 0 || type > kMemoryNotificationCollection) return;
  if (__atomic_load_n((void**)&heap->fNotifyQueue, __ATOMIC_ACQUIRE) == 0) return;
  ooMemoryNotification* figures = &pending->fFigures[type];
  figures->fType = type;
  figures->fInitial = heap->fInitialSize;
  figures->fUsed = type == kMemoryNotificationCollection ? heap->fUsedAfterGC : heap->fUsed;
  figures->fCommitted = heap->fHeapSize;
  figures->fMax = heap->fMaxSize;
  figures->fCount = type == kMemoryNotificationCollection ? heap->fCollectionThresholdCount : heap->fUsageThresholdCount;
  pending->fHeap = heap;
  __atomic_or_fetch(&pending->fTypes, 1u << type, __ATOMIC_RELEASE);
}

void ooMemoryNotification_Flush(ooMemory* heap) {
  ooPendingNotes* pending = pendingOf(heap);
  if (pending == 0 || __atomic_load_n(&pending->fTypes, __ATOMIC_ACQUIRE) == 0) return;
  ooCriticalSectionMD* lock = heap->fLock;
  // Still inside the heap lock (a collection run by the allocator): the outer frame flushes.
  if (lock->fLockCount >= 0 && lock->fOwningThread == ooThread_GetCurrentID()) return;
  ooMemoryNotification taken[2];
  u32 types;
  ooCriticalSection_Enter(lock);
  types = pending->fTypes;
  pending->fTypes = 0;
  taken[0] = pending->fFigures[0];
  taken[1] = pending->fFigures[1];
  ooCriticalSection_Leave(lock);
  ooMemoryNotificationQueue* queue =
      (ooMemoryNotificationQueue*)__atomic_load_n((void**)&heap->fNotifyQueue, __ATOMIC_ACQUIRE);
  if (queue == 0) return;
  for (u32 type = 0; type < 2; type++) {
    if ((types & (1u << type)) == 0) continue;
    ooMemoryNotification* entry = new (std::nothrow) ooMemoryNotification(taken[type]);
    if (entry != 0) ooMemoryNotificationQueue::Post(queue, entry);
  }
}
