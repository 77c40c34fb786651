// Java thread core: the "Thread::MustComplete" levels of a record and of the calling thread,
// the wait for a world stop or a suspension to end, and pending asynchronous exceptions.
// Rule: the MustComplete operations of a record run only on that record's own thread; the
// thread that stops the world takes other threads' locks with plain critical-section enters.
#include "threads/ooThread.h"

#include "engine/ooCatchHandler.h"
#include "platform/ooCriticalSection.h"
#include "threads/ooThreadPending.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

#include <sched.h>

static ooThreadUnix* Stopper() { return __atomic_load_n(&ooThreadQueue::sStopper, __ATOMIC_ACQUIRE); }

static bool StoppedByOther(ooThread* thread) {
  ooThreadUnix* stopper = Stopper();
  return stopper != 0 && static_cast<ooThread*>(stopper) != thread;
}

// Level 0 while another thread stops the world: a stopper that keeps "ThreadQueue::Lock"
// is waited for there. A section just taken by a contended enter (fSuspendLock) is left
// meanwhile and for as long as the stopper holds this thread's lock, so that the stopper
// never waits for a section this thread took while the world was being stopped.
static void WaitOutStop(ooJThread* thread) {
  ooCriticalSectionMD* held = thread->fSuspendLock;
  if (held) {
    thread->fSuspendLock = 0;
    ooCriticalSection_Leave(held);
    ooCriticalSection_Enter(thread->fMustComplete);
    ooCriticalSection_Leave(thread->fMustComplete);
  }
  ooThreadQueue::Enter();
  ooThreadQueue::Leave();
  if (held) {
    ooCriticalSection_Enter(held);
    thread->fSuspendLock = held;
  }
}

// The MustComplete lock is held once more than fMCCounter says. Every level and the held
// section are left while the thread sleeps: a suspended thread never holds up a world stop.
static void WaitForResumption(ooJThread* thread) {
  ooCriticalSection_Leave(thread->fMustComplete);
  ooCriticalSectionMD* held = thread->fSuspendLock;
  thread->fSuspendLock = 0;
  if (held) ooCriticalSection_Leave(held);
  while (__atomic_load_n(&thread->fSuspendCount, __ATOMIC_ACQUIRE) > 0) {
    ooThreadUnix::WaitForResume(static_cast<ooThreadUnix*>(thread));
  }
  if (held) ooCriticalSection_Enter(held);
  thread->fSuspendLock = held;
  ooCriticalSection_Enter(thread->fMustComplete);
}

int ooThread::EnterMustComplete(ooThread* thread) {
  ooJThread* java = static_cast<ooJThread*>(thread);
  if (!java->fMCValid) return thread->fMCCounter;
  if (thread->fMCCounter == 0 && StoppedByOther(thread)) WaitOutStop(java);
  ooCriticalSection_Enter(java->fMustComplete);
  if (__atomic_load_n(&java->fSuspendCount, __ATOMIC_ACQUIRE) > 0) WaitForResumption(java);
  return ++thread->fMCCounter;
}

int ooThread::LeaveMustComplete(ooThread* thread) {
  ooJThread* java = static_cast<ooJThread*>(thread);
  if (!java->fMCValid) return thread->fMCCounter;
  ooCriticalSection_Leave(java->fMustComplete);
  return --thread->fMCCounter;
}

int ooThread::ReleaseMustComplete(ooThread* thread) {
  if (!static_cast<ooJThread*>(thread)->fMCValid) return 0;
  int levels = thread->fMCCounter;
  while (thread->fMCCounter > 0) LeaveMustComplete(thread);
  return levels;
}

void ooThread::RestoreMustComplete(ooThread* thread, int levels) {
  for (int i = 0; i < levels; i++) EnterMustComplete(thread);
}

bool ooThread::CheckSuspendAndException(ooThread* thread) {
  ooJThread* java = static_cast<ooJThread*>(thread);
  while (StoppedByOther(thread)) {
    // Re-entering blocks until the stopper lets go of this thread's lock.
    int levels = ReleaseMustComplete(thread);
    if (levels > 0) {
      RestoreMustComplete(thread, levels);
    } else {
      ooThreadQueue::Enter();
      ooThreadQueue::Leave();
      if (java->fMCValid) {
        ooCriticalSection_Enter(java->fMustComplete);
        ooCriticalSection_Leave(java->fMustComplete);
      }
    }
    if (StoppedByOther(thread)) sched_yield();
  }
  // The pending word and its interrupt flag are written together under the registry lock.
  if (thread->fCatchHandler && __atomic_load_n(&thread->fThreadDeathException, __ATOMIC_ACQUIRE)) {
    ooObject* pending = 0;
    ooThreadQueue::Enter();
    if (!java->fInterrupted) {
      pending = thread->fThreadDeathException;
      __atomic_store_n(&thread->fThreadDeathException, (ooObject*)0, __ATOMIC_RELEASE);
    }
    ooThreadQueue::Leave();
    if (pending) ooCatchHandler_Throw(kCatchTypeObject, pending);
  }
  return thread->fMCCounter > 0;
}

int ooThread_EnterMustComplete() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  return thread ? ooThread::EnterMustComplete(thread) : 0;
}

int ooThread_LeaveMustComplete() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  return thread ? ooThread::LeaveMustComplete(thread) : 0;
}

int ooThread_ReleaseMustComplete() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  return thread ? ooThread::ReleaseMustComplete(thread) : 0;
}

int ooThread_RestoreMustComplete(int levels) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (!thread) return 0;
  ooThread::RestoreMustComplete(thread, levels);
  return thread->fMCCounter;
}

int ooThread_RestoreMustCompleteWithLock(int levels, ooCriticalSectionMD* lock) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (!thread) return 0;
  ooCriticalSectionMD* outer = thread->fSuspendLock;
  thread->fSuspendLock = lock;
  ooThread::RestoreMustComplete(thread, levels);
  thread->fSuspendLock = outer;
  return thread->fMCCounter;
}

void ooThread_Shutdown(int waitFlag) {
  if (waitFlag) ooThreadQueue::WaitForAllThreads();
  ooObjMonitor_InstallSingleThreadHooks();
}

bool ooThread_CheckSuspendAndException() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  return thread ? ooThread::CheckSuspendAndException(thread) : false;
}
