// -Xincgc: collections run on the system thread "IncrementalGC". A requester ORs its reason
// into fPendingReasons, counts itself as a waiter, signals the request semaphore and waits
// without the heap lock; the thread collects once for all waiters registered when it took the
// lock and hands each of them that collection's answer. Each waiter waits on an event of its
// own, linked under the heap lock: on one shared semaphore a later requester could take an
// earlier one's wake-up, and the heap's fGCResult may already hold a later collection's answer
// when a woken waiter reads it. A requester that holds the heap lock more than once collects
// itself: giving up outer levels would break whatever its callers do under them.
#include "memory/ooCollector.h"
#include "memory/ooMemory.h"
#include "memory/ooReference.h"
#include "platform/ooSemaphore.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

const i32 kIncrementalGCPriority = 8;
const i32 kIncrementalGCStack = 100000;

void lock(ooMemory* heap) { ooCriticalSection_Enter(heap->fLock); }
void unlock(ooMemory* heap) { ooCriticalSection_Leave(heap->fLock); }

// Levels of the heap lock the caller holds.
i32 heldLevels(ooMemory* heap) {
  ooCriticalSectionMD* section = heap->fLock;
  return section->fOwningThread == ooThread_GetCurrentID() ? section->fEnterCount : 0;
}

// A requester waiting for a collection; on its own stack, linked while it waits.
struct Waiter {
  ooSemaphore fDone;
  u32 fResult;
  Waiter* fNext;
};

Waiter* sWaiters;  // under the heap lock

// Hands result to every registered waiter (heap lock held).
void answerWaiters(u32 result) {
  Waiter* waiter = sWaiters;
  sWaiters = 0;
  while (waiter != 0) {
    Waiter* next = waiter->fNext;
    waiter->fResult = result;
    ooSemaphore_Signal(&waiter->fDone);
    waiter = next;
  }
  ooMemory_sCollectWaiters = 0;
}

void incrementalEntry(ooThreadUnix* self, void* argument) {
  ooThreadUnix::SetPriority(self, kIncrementalGCPriority);
  ooMemory::IncrementalGCThreadMain(self, (ooMemory*)argument);
}

}  // namespace

void ooMemory::StartIncrementalGCThread(ooMemory* heap) {
  heap->fGCThreadStop = 0;
  ooThreadUnix* thread = ooThreadUnix::NewSystemThread(incrementalEntry, heap, "IncrementalGC", kIncrementalGCStack, false);
  if (thread == 0) return;
  lock(heap);
  // The thread may already wait for requests: it learns its record only through this word.
  if (heap->fGCThread == 0) heap->fGCThread = thread;
  unlock(heap);
  ooThreadUnix::Release(thread);
}

void ooMemory::IncrementalGCThreadMain(ooThread* thread, ooMemory* heap) {
  lock(heap);
  heap->fGCThread = thread;
  unlock(heap);
  while (!heap->fGCThreadStop) {
    ooSemaphore_Wait(&ooMemory_sCollectRequest, 0);
    if (heap->fGCThreadStop) break;
    lock(heap);
    heap->fGCResult = Collect(heap, (int)heap->fPendingReasons);
    answerWaiters(heap->fGCResult);
    heap->fPendingReasons = 0;
    unlock(heap);
    ooGCEvent_Deliver();
    // Cleared references go to their queues on the finalizer thread, which may block on a
    // queue's monitor without holding up collections.
    if (ooReference_HasPending()) ooSemaphore_Signal(&ooMemory_sFinalizerWakeup);
  }
  lock(heap);
  heap->fGCThread = 0;
  answerWaiters(0);
  unlock(heap);
  ooSemaphore_Signal(&ooMemory_sCollectDone);
}

bool ooMemory_CanHandOff(ooMemory* heap) {
  ooThread* gcThread = heap->fGCThread;
  ooThreadUnix* self = ooThread_GetCurrent();
  // A thread without record gets no collection at all, handed off or not.
  return gcThread != 0 && self != 0 && gcThread != (ooThread*)self && heldLevels(heap) <= 1;
}

u32 ooMemory_HandOff(ooMemory* heap, int reason) {
  i32 levels = heldLevels(heap);
  if (levels == 0) lock(heap);
  if (heap->fGCThread == 0) {
    // The thread ended meanwhile: nobody would answer.
    if (levels == 0) unlock(heap);
    return ooMemory::Collect(heap, reason);
  }
  Waiter waiter;
  ooSemaphore_Init(&waiter.fDone, 1);
  waiter.fResult = 0;
  waiter.fNext = sWaiters;
  sWaiters = &waiter;
  heap->fPendingReasons |= (u32)reason;
  ooMemory_sCollectWaiters++;
  ooSemaphore_Signal(&ooMemory_sCollectRequest);
  unlock(heap);
  ooSemaphore_Wait(&waiter.fDone, 0);
  // The collector signals under the heap lock: once this thread has the lock again, nobody
  // touches the event any more.
  lock(heap);
  u32 result = waiter.fResult;
  ooSemaphore_Destroy(&waiter.fDone);
  if (levels == 0) unlock(heap);
  return result;
}
