// The thread registry and stopping the world. A record is on at most one of the
// all-threads, tracker-pool and starting lists (fThreadQueue_list names it); the wait and
// run queues have their own links. A record may be freed as soon as it is off the
// all-threads list, so nothing holds a record pointer across a release of the lock.
#include "threads/ooThreadQueue.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooInterpreter.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "launcher/ooPendingStages.h"
#include "launcher/ooVM.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooSemaphore.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadPending.h"
#include "threads/ooThreadRecord.h"

#include <errno.h>
#include <new>
#include <sys/select.h>

// Keeps the lists and counts of thread records under one lock that its owner may enter again, and
// stops other threads by taking their MustComplete locks. The plain add and remove methods leave
// locking to the caller. Look-ups by number or object lock for themselves, but first drop the
// caller's MustComplete levels, because a stopper holds the registry lock while it waits for those
// levels. Each StopTheWorld needs its ResumeTheWorld. WaitForAllThreads builds on these parts: it
// waits for the user count to fall, then ends daemons by look-up, pending stop and a brief world
// stop.
ooCriticalSectionMD* ooThreadQueue::sLock;
// Null until the shut-down wait begins; NotifyShutdownWaiter does nothing before that.
ooSemaphore* ooThreadQueue::sShutdownCondition;
// Written with the registry lock held but read without it by the suspend check, hence the atomic
// stores.
ooThreadUnix* ooThreadQueue::sStopper;
// Guarded by sLock. Just the change from 0 to 1 stops threads, and just the change back to 0 lets
// them go.
i32 ooThreadQueue::sStopDepth;
ooThreadList ooThreadQueue::sAllThreads;
ooThreadList ooThreadQueue::sTrackerPool;
ooThreadList ooThreadQueue::sStartingThreads;
ooThreadList ooThreadQueue::sWaitQueue;
ooThreadList ooThreadQueue::sRunQueue;
i32 ooThreadQueue::sThreadCount;
i32 ooThreadQueue::sPeakThreadCount;
i32 ooThreadQueue::sStartedThreadCount;
// AddThread and RemoveThread do not touch this count, although UserThreadCount subtracts it from
// the total they keep.
i32 ooThreadQueue::sDaemonThreadCount;
i32 ooThreadQueue::sSystemThreadCount;

static ooCriticalSectionMD sLockStore;
static ooSemaphore sShutdownConditionStore;

// A second call changes nothing. The test is not synchronised, so the first call has to come while
// a single thread runs.
void ooThreadQueue::CreateLock() {
  if (sLock) return;
  ooCriticalSection_Init(&sLockStore, "ThreadQueue::Lock");
  sLock = &sLockStore;
}

void ooThreadQueue::Enter() {
  // Does nothing until CreateLock has run, and so does Leave; CreateLock must therefore not fall
  // between an Enter and its Leave.
  if (sLock) ooCriticalSection_Enter(sLock);
}

void ooThreadQueue::Leave() {
  if (sLock) ooCriticalSection_Leave(sLock);
}

// Overwrites the links and the tag, so the record must be on none of the three lists that share
// them, and tag must be the one that belongs to list.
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
  // The tag shows whether the record is on this list at all. Without the test, removing an
  // unlisted record, whose links are null, would empty the head and tail of the list.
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
  // A loop that unlinks while it walks has to read the next link beforehand.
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
  // The peak is not lowered again: going from 4 threads to 5 and back to 3 leaves it at 5.
  if (sPeakThreadCount < sThreadCount) sPeakThreadCount = sThreadCount;
  if (thread->fIsSystem) sSystemThreadCount++;
}

void ooThreadQueue::RemoveThread(ooThreadUnix* thread) {
  // A second removal ends here, so the counts go down once per thread. The system count stays
  // right as long as fIsSystem does not change between adding and removing.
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

// Takes the oldest pooled record, or returns 0 when the pool is empty. The caller's levels are
// dropped first: waiting for the registry lock while keeping them would block a stopper that holds
// this lock and waits for them.
ooThreadUnix* ooThreadQueue::ReuseTrackerThread() {
  int levels = ooThread_ReleaseMustComplete();
  Enter();
  ooThreadUnix* thread = sTrackerPool.fHead;
  if (thread) Unlink(&sTrackerPool, kQueueTrackerPool, thread);
  Leave();
  ooThread_RestoreMustComplete(levels);
  return thread;
}

// Unlike the other lists, the run queue is a ring: the tail links to the head, and a lone thread
// links to itself. Adding B to a ring of A makes each the other's next and previous. The thread
// must not be queued already.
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
  // In a ring a queued thread has a nonzero next link, so a null one means it is not queued and a
  // repeated removal is harmless to the count.
  if (!thread->fRunQueue_next) return;
  if (thread->fRunQueue_next == thread) {
    sRunQueue.fHead = 0;
    sRunQueue.fTail = 0;
  } else {
    thread->fRunQueue_prev->fRunQueue_next = thread->fRunQueue_next;
    thread->fRunQueue_next->fRunQueue_prev = thread->fRunQueue_prev;
    // In a ring of two or more, head and tail are different threads, so at most one of these two
    // lines applies.
    if (sRunQueue.fHead == thread) sRunQueue.fHead = thread->fRunQueue_next;
    if (sRunQueue.fTail == thread) sRunQueue.fTail = thread->fRunQueue_prev;
  }
  thread->fRunQueue_next = 0;
  thread->fRunQueue_prev = 0;
  thread->fInRunQueue = 0;
  sRunQueue.fCount--;
}

// Appends at the tail, so a walk from the head meets the longest-queued thread first. The queue
// ends in null links and is no ring.
void ooThreadQueue::AddToWaitQueue(ooThreadUnix* thread, ooObject* object) {
  thread->fWaitQueue_next = 0;
  thread->fWaitQueue_prev = sWaitQueue.fTail;
  if (sWaitQueue.fTail) {
    sWaitQueue.fTail->fWaitQueue_next = thread;
  } else {
    sWaitQueue.fHead = thread;
  }
  sWaitQueue.fTail = thread;
  sWaitQueue.fCount++;
  thread->fInWaitQueue = 1;
  thread->fWaitObject = object;
  thread->fRunState = kRunStateWaiting;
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
  // Cleared even if the thread was not queued; the result tells the caller whether this call took
  // it off the queue.
  thread->fWaitObject = 0;
  return queued;
}

// With 7 threads, 2 daemons and 3 system threads, 2 user threads remain. A thread counted as both
// daemon and system would be subtracted twice.
static i32 UserThreadCount() {
  return ooThreadQueue::sThreadCount - ooThreadQueue::sDaemonThreadCount - ooThreadQueue::sSystemThreadCount;
}

void ooThreadQueue::NotifyShutdownWaiter() {
  // The waiting thread counts itself, so 1 means that it alone is left. A call made as a daemon
  // ends signals too while the count stays at 1, which can cut short the timed wait of the daemon
  // phase.
  if (sShutdownCondition && UserThreadCount() == 1) ooSemaphore_Signal(sShutdownCondition);
}

// --- Look-ups -----------------------------------------------------------------------------

static ooThreadUnix* FindByNumber(u32 number) {
  // The caller must hold the registry lock, and may use the result just as long as it does.
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread; thread = thread->fThreadQueue_next) {
    if (thread->fThreadNumber == number) return thread;
  }
  return 0;
}

// Takes no lock, so a dump on the crash path cannot block here; the caller has to hold the
// registry lock if the record must stay valid.
ooThreadUnix* ooThreadQueue::FindThreadByOSIDUnlocked(u32 id) {
  for (ooThreadUnix* thread = sAllThreads.fHead; thread; thread = thread->fThreadQueue_next) {
    if (thread->fCSECThreadID == id) return thread;
  }
  return 0;
}

// The lock is dropped before the return, so the result stays valid just for a caller with an enter
// of its own, as in ooCriticalSection_DumpOwned. The caller's MustComplete levels are not released
// here.
ooThreadUnix* ooThreadQueue::FindThreadByOSID(u32 id) {
  Enter();
  ooThreadUnix* thread = FindThreadByOSIDUnlocked(id);
  Leave();
  return thread;
}

ooThreadUnix* ooThreadQueue::FindThreadByID(u32 number) {
  int levels = ooThread_ReleaseMustComplete();
  Enter();
  ooThreadUnix* thread = FindByNumber(number);
  Leave();
  ooThread_RestoreMustComplete(levels);
  return thread;
}

ooThreadUnix* ooThreadQueue::FindThreadByObject(ooObject* javaThread) {
  int levels = ooThread_ReleaseMustComplete();
  Enter();
  ooThreadUnix* found = 0;
  for (ooThreadUnix* thread = sAllThreads.fHead; thread && !found; thread = thread->fThreadQueue_next) {
    if (thread->fJavaThread == javaThread) found = thread;
  }
  Leave();
  ooThread_RestoreMustComplete(levels);
  return found;
}

// Finds the first waiter for the object and clears its wait object but leaves it in the queue, so
// the next call finds the next waiter. If A and B wait for one object, three calls return A, B and
// 0.
ooThreadUnix* ooThreadQueue::ClearWaitObject(ooObject* object) {
  int levels = ooThread_ReleaseMustComplete();
  Enter();
  ooThreadUnix* found = 0;
  for (ooThreadUnix* thread = sWaitQueue.fHead; thread && !found; thread = thread->fWaitQueue_next) {
    if (thread->fWaitObject == object) found = thread;
  }
  if (found) found->fWaitObject = 0;
  Leave();
  ooThread_RestoreMustComplete(levels);
  return found;
}

// --- Stopping the world -------------------------------------------------------------------

void ooThreadQueue::StopTheWorld(bool skipSystemThreads, bool releaseQueueLock) {
  Enter();
  // A nested stop merely counts and gives back its own enter. The outer stop's choice about system
  // threads stays in force.
  if (++sStopDepth > 1) {
    Leave();
    return;
  }
  ooThreadUnix* self = ooThread_GetCurrent();
  // A stopper without record would not be told apart from "no stop" by the suspend check.
  ooAssert(self != 0);
  // Published before the suspend check is switched on: a thread that made the check first would
  // find no stopper and run on without giving up its lock.
  __atomic_store_n(&sStopper, self, __ATOMIC_RELEASE);
  // Threads running bytecode give their lock up at their next instruction.
  ooInterpreter_EnableSuspendCheck();
  for (ooThreadUnix* thread = sAllThreads.fHead; thread; thread = thread->fThreadQueue_next) {
    // Threads that are not running, or whose MustComplete lock is not valid, have nothing to take,
    // and the stopper must not mark its own record.
    if (thread == self || !thread->fIsRunning || !thread->fMCValid) continue;
    if (skipSystemThreads && thread->fIsSystem) continue;
    thread->fHeldByStopper = 1;
    // Blocks until the thread has left all its levels; from then on its next EnterMustComplete
    // waits until ResumeTheWorld.
    ooCriticalSection_Enter(thread->fMustComplete);
  }
  // With the locks taken, the stopped threads are held by those locks and the check is no longer
  // needed.
  ooInterpreter_DisableSuspendCheck();
  if (releaseQueueLock) Leave();
}

// For the outermost resume, takeQueueLock must equal the releaseQueueLock of its stop, because the
// final Leave gives up exactly one enter.
void ooThreadQueue::ResumeTheWorld(bool takeQueueLock) {
  if (takeQueueLock) Enter();
  ooAssert(sStopDepth > 0);
  if (--sStopDepth > 0) {
    if (takeQueueLock) Leave();
    return;
  }
  // Goes by the mark and not by the conditions of the stop: threads may have been added or changed
  // since, if the registry lock was released meanwhile.
  for (ooThreadUnix* thread = sAllThreads.fHead; thread; thread = thread->fThreadQueue_next) {
    if (!thread->fHeldByStopper) continue;
    thread->fHeldByStopper = 0;
    ooCriticalSection_Leave(thread->fMustComplete);
  }
  // Cleared while the registry lock is still held, so the store cannot overwrite the next stopper.
  // A thread released just before may still see the old value, and then waits for the lock or
  // yields and looks again.
  __atomic_store_n(&sStopper, (ooThreadUnix*)0, __ATOMIC_RELEASE);
  Leave();
}

// --- The shut-down wait -------------------------------------------------------------------

// Passes of the daemon phase: a daemon blocked in a system call that never returns does not
// hold the shut-down up for longer than this many one-second waits.
static const int kDaemonPasses = 3;
static const u32 kDaemonPassWaitMillis = 1000;
static const u32 kDaemonNotifyPauseMillis = 10;
static const u32 kLeftoverPauseMillis = 100;
static const i32 kShutdownPriority = 10;

// select without descriptors as a millisecond sleep; the caller holds no MustComplete level.
static void SleepMillis(u32 ms) {
  // Split because the microseconds must stay below one million: 1500 ms becomes 1 s and 500000
  // microseconds.
  timeval left = {(time_t)(ms / 1000), (suseconds_t)(ms % 1000) * 1000};
  // Linux select writes the remaining time back, so a retry after a signal sleeps for the rest and
  // not the full time again.
  while (select(0, 0, 0, 0, &left) != 0 && errno == EINTR) {
  }
}

// Made under the lock, before the first count: a thread that ends between the count and
// the wait still finds the condition to signal.
static void EnsureShutdownCondition() {
  if (ooThreadQueue::sShutdownCondition) return;
  ooSemaphore_Init(&sShutdownConditionStore, 1);
  // Set after the initialisation, because others take a nonzero pointer as ready to signal.
  ooThreadQueue::sShutdownCondition = &sShutdownConditionStore;
}

// The numbers of the live daemon threads, taken under the lock; 0 when none or no memory.
static u32* SnapshotDaemons(u32* outCount) {
  *outCount = 0;
  ooThreadQueue::Enter();
  u32* numbers = 0;
  if (ooThreadQueue::sDaemonThreadCount > 0) {
    // Sized by all registered threads, which bounds the daemons found in the list. If memory runs
    // out, the count stays 0 and the daemons of this pass are left alone. Numbers are kept instead
    // of pointers because a record may be freed once the lock is released.
    numbers = new (std::nothrow) u32[ooThreadQueue::sThreadCount];
    for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; numbers && thread;
         thread = thread->fThreadQueue_next) {
      if (thread->fIsDaemon) numbers[(*outCount)++] = thread->fThreadNumber;
    }
  }
  ooThreadQueue::Leave();
  return numbers;
}

// One daemon: marked dead; another thread gets death as its pending stop and passes its
// suspend check, and is woken from a monitor wait. Looked up again by number under the
// lock: the thread may have ended since the snapshot.
static void EndDaemon(u32 number, ooThreadUnix* self, ooObject* death) {
  // Kept in a collector frame because the object is used after the lock is released, when the
  // daemon may have dropped its own reference.
  ooObject* waitObject[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, waitObject, sizeof(waitObject));
  ooThreadQueue::Enter();
  ooThreadUnix* thread = FindByNumber(number);
  if (thread && thread->fIsDaemon) {
    if (thread->fJavaThread) ooWellKnown_SetThreadDead(thread->fJavaThread, true);
    if (thread != self && death) {
      // CheckSuspendAndException holds a pending stop back while the interrupt flag is set, so the
      // flag is cleared along with storing the death.
      thread->fInterrupted = 0;
      __atomic_store_n(&thread->fThreadDeathException, death, __ATOMIC_RELEASE);
      // This stop leaves a nested enter that the resume gives up; the enter from above remains, so
      // the record is still valid when its wait object is read.
      ooThreadQueue::StopTheWorld(false, false);
      ooThreadQueue::ResumeTheWorld(false);
      waitObject[0] = thread->fWaitObject;
    }
  }
  ooThreadQueue::Leave();
  if (waitObject[0]) {
    ooThread_EnterMustComplete();
    // Entered after the registry lock has been left, so waiting for the monitor's owner does not
    // block the registry. The notify needs the monitor to be owned.
    ooObjMonitor_Enter(waitObject[0]);
    ooObjMonitor_Notify(waitObject[0], 1);
    ooObjMonitor_Exit(waitObject[0], 1);
    ooThread_LeaveMustComplete();
    SleepMillis(kDaemonNotifyPauseMillis);
  }
  ooGCFrame_PopResult(&frame, 0);
}

// Inside MustComplete; whatever the hooks throw is dropped.
static void RunShutdownHooks() {
  ooThread_EnterMustComplete();
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // A throw from the hooks returns here a second time with a nonzero value and skips the call.
  // Both ways then pop the handler and leave the level.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooWellKnown_CallRuntimeStartShutdownHooks();
  }
  ooCatchHandler_Pop(&handler);
  ooThread_LeaveMustComplete();
}

static i32 DaemonCount() {
  ooThreadQueue::Enter();
  i32 count = ooThreadQueue::sDaemonThreadCount;
  ooThreadQueue::Leave();
  return count;
}

void ooThreadQueue::WaitForAllThreads() {
  ooThreadUnix* self = ooThread_GetCurrent();
  if (self) ooThreadUnix::SetPriority(self, kShutdownPriority);
  // Released for the whole shut-down wait, so that this thread does not hold up a world stop while
  // it sleeps; the steps that need a level enter one of their own.
  int levels = ooThread_ReleaseMustComplete();

  // The caller counts itself: at most one user thread, the caller, is left.
  for (;;) {
    Enter();
    EnsureShutdownCondition();
    bool last = UserThreadCount() <= 1;
    Leave();
    if (last) break;
    // Waits outside the registry lock, which an ending thread needs for its removal, and counts
    // anew after each wake-up.
    ooSemaphore_Wait(sShutdownCondition, 0);
  }
  ooVM::sHeartBeatStop = 1;

  RunShutdownHooks();
  ooMemory_StopCollection();
  ooSocketList::CloseAll();

  for (int pass = 0; pass < kDaemonPasses && DaemonCount() != 0; pass++) {
    ooObject* death[1];
    ooGCFrame frame;
    ooGCFrame_Push(&frame, death, sizeof(death));
    // A level is held just while the Java object is made, and left before EndDaemon waits for the
    // registry lock. The one object serves all daemons of the pass, and the frame keeps it alive
    // until the pass has handed it out.
    ooThread_EnterMustComplete();
    death[0] = ooWellKnown_NewThreadDeath();
    ooThread_LeaveMustComplete();
    u32 count;
    u32* numbers = SnapshotDaemons(&count);
    for (u32 i = 0; i < count; i++) EndDaemon(numbers[i], self, death[0]);
    delete[] numbers;
    ooGCFrame_PopResult(&frame, 0);
    // Skipped when the last daemon is already gone; otherwise the wait is bounded, and the next
    // pass takes a new snapshot.
    if (DaemonCount() != 0) ooSemaphore_Wait(sShutdownCondition, kDaemonPassWaitMillis);
  }

  // A pause for each thread still registered, counted under the lock and slept outside it.
  Enter();
  // The caller is subtracted just when it is on the list itself. Four registered threads including
  // the caller give three pauses, 300 ms in all.
  i32 others = sThreadCount - (self && self->fThreadQueue_list == kQueueAllThreads ? 1 : 0);
  Leave();
  for (i32 i = 0; i < others; i++) SleepMillis(kLeftoverPauseMillis);
  ooThread_RestoreMustComplete(levels);

  if (sJVMPIEventEnabled) ooJVMPI_PostSimpleEvent(47);
}
