// The thread registry. A record is on at most one of the all-threads, tracker-pool and
// starting lists (fThreadQueue_list names it); the wait and run queues have their own links.
#include "threads/ooThreadQueue.h"

#include "platform/ooCriticalSection.h"
#include "platform/ooSemaphore.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

ooCriticalSectionMD* ooThreadQueue::sLock;
ooSemaphore* ooThreadQueue::sShutdownCondition;
ooThreadList ooThreadQueue::sAllThreads;
ooThreadList ooThreadQueue::sTrackerPool;
ooThreadList ooThreadQueue::sStartingThreads;
ooThreadList ooThreadQueue::sWaitQueue;
ooThreadList ooThreadQueue::sRunQueue;
i32 ooThreadQueue::sThreadCount;
i32 ooThreadQueue::sPeakThreadCount;
i32 ooThreadQueue::sStartedThreadCount;
i32 ooThreadQueue::sDaemonThreadCount;
i32 ooThreadQueue::sSystemThreadCount;

static ooCriticalSectionMD sLockStore;

void ooThreadQueue::CreateLock() {
  if (sLock) return;
  ooCriticalSection_Init(&sLockStore, "ThreadQueue::Lock");
  sLock = &sLockStore;
}

void ooThreadQueue::Enter() {
  if (sLock) ooCriticalSection_Enter(sLock);
}

void ooThreadQueue::Leave() {
  if (sLock) ooCriticalSection_Leave(sLock);
}

static void Append(ooThreadList* list, u32 tag, ooThreadUnix* thread) {
  thread->fThreadQueue_list = tag;
  thread->fThreadQueue_next = 0;
  thread->fThreadQueue_prev = list->fTail;
  if (list->fTail) {
    list->fTail->fThreadQueue_next = thread;
  } else {
    list->fHead = thread;
  }
  list->fTail = thread;
  list->fCount++;
}

static bool Unlink(ooThreadList* list, u32 tag, ooThreadUnix* thread) {
  if (thread->fThreadQueue_list != tag) return false;
  if (thread->fThreadQueue_prev) {
    thread->fThreadQueue_prev->fThreadQueue_next = thread->fThreadQueue_next;
  } else {
    list->fHead = thread->fThreadQueue_next;
  }
  if (thread->fThreadQueue_next) {
    thread->fThreadQueue_next->fThreadQueue_prev = thread->fThreadQueue_prev;
  } else {
    list->fTail = thread->fThreadQueue_prev;
  }
  thread->fThreadQueue_next = 0;
  thread->fThreadQueue_prev = 0;
  thread->fThreadQueue_list = kQueueNone;
  list->fCount--;
  return true;
}

void ooThreadQueue::AddThread(ooThreadUnix* thread) {
  Append(&sAllThreads, kQueueAllThreads, thread);
  sThreadCount++;
  sStartedThreadCount++;
  if (sPeakThreadCount < sThreadCount) sPeakThreadCount = sThreadCount;
  if (thread->fIsSystem) sSystemThreadCount++;
}

void ooThreadQueue::RemoveThread(ooThreadUnix* thread) {
  if (!Unlink(&sAllThreads, kQueueAllThreads, thread)) return;
  sThreadCount--;
  if (thread->fIsSystem) sSystemThreadCount--;
}

void ooThreadQueue::AddStartingThread(ooThreadUnix* thread) {
  Append(&sStartingThreads, kQueueStarting, thread);
}

void ooThreadQueue::RemoveStartingThread(ooThreadUnix* thread) {
  Unlink(&sStartingThreads, kQueueStarting, thread);
}

void ooThreadQueue::PoolTrackerThread(ooThreadUnix* thread) {
  Append(&sTrackerPool, kQueueTrackerPool, thread);
}

ooThreadUnix* ooThreadQueue::ReuseTrackerThread() {
  int levels = ooThread_ReleaseMustComplete();
  Enter();
  ooThreadUnix* thread = sTrackerPool.fHead;
  if (thread) Unlink(&sTrackerPool, kQueueTrackerPool, thread);
  Leave();
  ooThread_RestoreMustComplete(levels);
  return thread;
}

void ooThreadQueue::AddToRunQueue(ooThreadUnix* thread) {
  if (sRunQueue.fTail) {
    ooThreadUnix* tail = sRunQueue.fTail;
    ooThreadUnix* head = sRunQueue.fHead;
    thread->fRunQueue_prev = tail;
    thread->fRunQueue_next = head;
    tail->fRunQueue_next = thread;
    head->fRunQueue_prev = thread;
  } else {
    thread->fRunQueue_next = thread;
    thread->fRunQueue_prev = thread;
    sRunQueue.fHead = thread;
  }
  sRunQueue.fTail = thread;
  sRunQueue.fCount++;
  thread->fInRunQueue = 1;
  thread->fRunState = kRunStateRunning;
}

void ooThreadQueue::RemoveFromRunQueue(ooThreadUnix* thread) {
  if (!thread->fRunQueue_next) return;
  if (thread->fRunQueue_next == thread) {
    sRunQueue.fHead = 0;
    sRunQueue.fTail = 0;
  } else {
    thread->fRunQueue_prev->fRunQueue_next = thread->fRunQueue_next;
    thread->fRunQueue_next->fRunQueue_prev = thread->fRunQueue_prev;
    if (sRunQueue.fHead == thread) sRunQueue.fHead = thread->fRunQueue_next;
    if (sRunQueue.fTail == thread) sRunQueue.fTail = thread->fRunQueue_prev;
  }
  thread->fRunQueue_next = 0;
  thread->fRunQueue_prev = 0;
  thread->fInRunQueue = 0;
  sRunQueue.fCount--;
}

bool ooThreadQueue::RemoveFromWaitQueue(ooThreadUnix* thread) {
  bool queued = thread->fInWaitQueue != 0;
  if (queued) {
    if (thread->fWaitQueue_prev) {
      thread->fWaitQueue_prev->fWaitQueue_next = thread->fWaitQueue_next;
    } else {
      sWaitQueue.fHead = thread->fWaitQueue_next;
    }
    if (thread->fWaitQueue_next) {
      thread->fWaitQueue_next->fWaitQueue_prev = thread->fWaitQueue_prev;
    } else {
      sWaitQueue.fTail = thread->fWaitQueue_prev;
    }
    thread->fWaitQueue_next = 0;
    thread->fWaitQueue_prev = 0;
    thread->fInWaitQueue = 0;
    sWaitQueue.fCount--;
  }
  thread->fWaitObject = 0;
  return queued;
}

void ooThreadQueue::NotifyShutdownWaiter() {
  if (sShutdownCondition && sThreadCount - sDaemonThreadCount - sSystemThreadCount == 1) {
    ooSemaphore_Signal(sShutdownCondition);
  }
}
