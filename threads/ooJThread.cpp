// Java part of the thread record: construction, suspension, asynchronous exceptions, the
// bookkeeping of monitor waits, the main thread, the body of Java threads and the release
// of locks at thread exit.
// Other threads write fSuspendCount, fThreadDeathException and fInterrupted only under
// "ThreadQueue::Lock" or with the world stopped; the owner reads them at its checks.
// The main thread's MustComplete lock lives as long as the process.
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "classes/ooNameSpace.h"
#include "engine/ooJValue.h"
#include "engine/ooWellKnown.h"
#include "memory/ooMemory.h"
#include "objects/ooArray.h"
#include "launcher/ooPendingStages.h"
#include "platform/ooFormat.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooThreadUnix.h"
#include "platform/ooTime.h"
#include "threads/ooThread.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThreadPending.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

#include <stdio.h>

void ooJThread::Construct(ooJThread* thread) {
  thread->fJNIFunctions = &JNINativeInterface;
  thread->fMustComplete = &thread->fMustCompleteLock;
  ooCriticalSection_Init(thread->fMustComplete, "Thread::MustComplete");
  thread->fWaitStart = 0;
  thread->fWaitCount = 0;
  thread->fWaitTime = ~(u64)0;
  thread->fMCValid = 1;
  thread->fJVMPIData = 0;
  thread->fBlockedSocket = -1;
  thread->fState = kThreadNew;
}

// --- Suspension ---------------------------------------------------------------------------

void ooJThread::Suspend(ooJThread* thread) {
  ooThreadQueue::StopTheWorld(false, false);
  __atomic_add_fetch(&thread->fSuspendCount, 1, __ATOMIC_RELEASE);
  ooThreadQueue::ResumeTheWorld(false);
  ooThreadUnix* self = ooThread_GetCurrent();
  if (self == thread) ooThread::CheckSuspendAndException(self);
}

void ooJThread::Resume(ooJThread* thread) {
  ooThreadQueue::Enter();
  i32 count = thread->fSuspendCount;
  if (count > 1) __atomic_store_n(&thread->fSuspendCount, count - 1, __ATOMIC_RELEASE);
  if (count == 1) {
    __atomic_store_n(&thread->fSuspendCount, 0, __ATOMIC_RELEASE);
    ooThreadUnix::Resume(static_cast<ooThreadUnix*>(thread));
  }
  ooThreadQueue::Leave();
}

void ooJThread::DebugSuspend(ooJThread* thread) {
  ooThreadQueue::Enter();
  thread->fDebugSuspendCount++;
  ooThreadQueue::Leave();
  Suspend(thread);
}

void ooJThread::DebugResume(ooJThread* thread) {
  ooThreadQueue::Enter();
  thread->fDebugSuspendCount--;
  ooThreadQueue::Leave();
  Resume(thread);
}

// --- Asynchronous exceptions --------------------------------------------------------------

void ooJThread::PostAsyncException(ooJThread* thread, ooObject* throwable) {
  if (ooThread_GetCurrent() == thread) ooCatchHandler_Throw(kCatchTypeObject, throwable);
  ooObject* waitObject[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, waitObject, sizeof(waitObject));
  ooThreadQueue::Enter();
  // A stop replaces a pending interrupt: the flag says what the pending word holds.
  thread->fInterrupted = 0;
  __atomic_store_n(&thread->fThreadDeathException, throwable, __ATOMIC_RELEASE);
  ooThreadQueue::StopTheWorld(false, false);
  ooThreadQueue::ResumeTheWorld(false);
  waitObject[0] = thread->fWaitObject;
  ooThreadQueue::Leave();
  if (waitObject[0]) {
    ooObjMonitor_Enter(waitObject[0]);
    ooObjMonitor_Notify(waitObject[0], 1);
    ooObjMonitor_Exit(waitObject[0], 0);
  }
  ooGCFrame_PopResult(&frame, 0);
}

// --- Names and monitor waits --------------------------------------------------------------

ooString* ooJThread::GetName(ooJThread* thread) {
  if (thread->fJavaThread) thread->fName = ooWellKnown_GetThreadName(thread->fJavaThread);
  return thread->fName;
}

i32 ooJThread::GetStateCode(const ooJThread* thread) {
  i32 code = (i32)thread->fState;
  const ooCriticalSectionMD* needed = __atomic_load_n(&thread->fNeedCSec, __ATOMIC_ACQUIRE);
  if (code == kThreadRunnable && needed != 0 && needed->fName == kObjMonitorName) return kThreadBlocked;
  return code;
}

bool ooJThread::WaitForNotify(ooJThread* thread, i64 ms) {
  if (thread->fState == kThreadRunnable) thread->fState = kThreadEnteringWait;
  thread->fWaitCount++;
  thread->fWaiting = 1;
  thread->fWaitStart = (u64)ooTime_CurrentTimeMillis();
  int levels = ooThread_ReleaseMustComplete();
  // A stop or interrupt posted before this point is seen here: posters write it under the
  // same lock, and one posted after it finds the thread queued and wakes its wait event.
  ooThreadQueue::Enter();
  bool pending = __atomic_load_n(&thread->fThreadDeathException, __ATOMIC_ACQUIRE) != 0;
  ooThreadQueue::Leave();
  bool timedOut = false;
  if (!pending) timedOut = ooThreadUnix::WaitForNotify(static_cast<ooThreadUnix*>(thread), ms);
  if (timedOut) {
    ooThreadQueue::Enter();
    ooThreadQueue::Leave();
  }
  thread->fState = kThreadRunnable;
  thread->fWaiting = 0;
  thread->fWaitTime += (u64)ooTime_CurrentTimeMillis() - thread->fWaitStart;
  thread->fWaitStart = 0;
  ooThread_RestoreMustComplete(levels);
  ooThreadQueue::Enter();
  ooThreadQueue::NotifyShutdownWaiter();
  ooThreadQueue::Leave();
  return timedOut;
}

// --- Sleeping and parking -----------------------------------------------------------------

// What a sleep that ended without a throw still has to throw: the pending word of the calling
// thread, taken and cleared under the registry lock. An interrupt taken this way also clears
// the interrupted state, and its exception is made here, on the sleeper's stack.
static ooObject* TakePending(ooJThread* thread) {
  if (!__atomic_load_n(&thread->fThreadDeathException, __ATOMIC_ACQUIRE)) return 0;
  ooThreadQueue::Enter();
  ooObject* pending = thread->fThreadDeathException;
  bool interrupted = pending != 0 && thread->fInterrupted;
  __atomic_store_n(&thread->fThreadDeathException, (ooObject*)0, __ATOMIC_RELEASE);
  thread->fInterrupted = 0;
  ooThreadQueue::Leave();
  return interrupted ? ooException::Interrupted("sleep interrupted") : pending;
}

void ooJThread::Sleep(ooJThread* thread, i64 ms) {
  if (thread != ooThread_GetCurrent()) return;
  if (ms < 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::IllegalArgument());
  if (ms == 0) {
    ooThread_RestoreMustComplete(ooThread_ReleaseMustComplete());
    return;
  }
  thread->fRunState = kRunStateSleeping;
  thread->fState = kThreadTimedWaiting;
  ooObject* roots[2];  // the sleeper, what the wait threw
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  ooThread_SetOSName();
  roots[0] = ooWellKnown_GetObject(kWK_Thread_sleeper, thread->fJavaThread);
  if (!roots[0]) ooCatchHandler_Throw(kCatchTypeObject, ooException::InternalError("sleeper", __LINE__));
  volatile bool entered = false;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooObjMonitor_Enter(roots[0]);
    entered = true;
    // A pending interrupt is seen once the thread is queued: the wait throws it at once.
    ooObjMonitor_Wait(roots[0], ms, kWaitClears | kWaitSleeps);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    roots[1] = ooCatchHandler_IsType(&handler, kCatchTypeObject) ? (ooObject*)handler.fValue
                                                                 : ooException::InternalError(handler.fType, __LINE__);
  }
  if (entered) ooObjMonitor_Exit(roots[0], 0);
  thread->fRunState = kRunStateRunning;
  thread->fState = kThreadRunnable;
  ooObject* thrown = roots[1] ? roots[1] : TakePending(thread);
  ooGCFrame_PopResult(&frame, 0);
  if (thrown) ooCatchHandler_Throw(kCatchTypeObject, thrown);
}

void ooJThread::Park(ooJThread* thread, i64 ms) {
  if (thread != ooThread_GetCurrent()) return;
  if (ms < 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::IllegalArgument());
  ooObject* roots[2];  // the parker, what the wait threw
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooWellKnown_GetObject(kWK_Thread_parker, thread->fJavaThread);
  if (!roots[0]) {
    ooGCFrame_PopResult(&frame, 0);
    return;
  }
  ooObjMonitor_Enter(roots[0]);
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    // An interrupt ends the wait and stays pending: the thread stays interrupted and its next
    // sleep or wait throws. Only a stop is thrown here.
    if (!thread->fParkPermit) ooObjMonitor_Wait(roots[0], ms, kWaitKeepsInterrupt);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    if (ooCatchHandler_IsType(&handler, kCatchTypeObject)) roots[1] = (ooObject*)handler.fValue;
  }
  thread->fParkPermit = 0;
  ooObjMonitor_Exit(roots[0], 0);
  ooObject* stop = roots[1];
  ooGCFrame_PopResult(&frame, 0);
  if (stop) ooCatchHandler_Throw(kCatchTypeObject, stop);
}

void ooJThread::Unpark(ooJThread* thread) {
  if (!thread->fJavaThread) return;
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooWellKnown_GetObject(kWK_Thread_parker, thread->fJavaThread);
  if (roots[0]) {
    ooObjMonitor_Enter(roots[0]);
    ooObjMonitor_Notify(roots[0], 1);
    thread->fParkPermit = 1;
    ooObjMonitor_Exit(roots[0], 0);
  }
  ooGCFrame_PopResult(&frame, 0);
}

// --- Daemon accounting --------------------------------------------------------------------

void ooJThread::BeginDaemon(ooJThread* thread) {
  int levels = ooThread_ReleaseMustComplete();
  ooThreadQueue::Enter();
  thread->fIsDaemon = 1;
  ooThreadQueue::sDaemonThreadCount++;
  ooThreadQueue::NotifyShutdownWaiter();
  ooThreadQueue::Leave();
  ooThread_RestoreMustComplete(levels);
}

void ooJThread::EndDaemon(ooJThread* thread) {
  int levels = ooThread_ReleaseMustComplete();
  ooThreadQueue::Enter();
  if (thread->fIsDaemon) ooThreadQueue::sDaemonThreadCount--;
  thread->fIsDaemon = 0;
  ooThreadQueue::NotifyShutdownWaiter();
  ooThreadQueue::Leave();
  ooThread_RestoreMustComplete(levels);
}

// --- The main thread ----------------------------------------------------------------------

static const void* FormatThreadName(const void* thread) {
  return ooJThread::GetName((ooJThread*)thread);
}

// The system and main thread groups and the main Thread object of the primordial record:
// fJavaThread set, the Thread's priority, nativeThread and ismain fields, its constructor run.
// Without the class world (unit worlds without classes) there is nothing to make.
static void MakeMainThreadObjects(ooThreadUnix* thread) {
  if (!ooWellKnown_IsAvailable()) return;
  ooObject* roots[3];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = (ooObject*)ooNameSpace::InternConstString(ooNameSpace::sInstance, "main", 4);
  roots[1] = ooClass_NewInstance(ooWellKnown_Class(kWK_ThreadGroup), 1);
  ooMemory::AddGlobalRef(ooMemory::sJavaHeap, roots[1]);
  ooWellKnown_SetStaticObject(kWK_ThreadGroup_system, roots[1]);
  roots[2] = ooClass_NewInstance(ooWellKnown_Class(kWK_ThreadGroup), 0);
  ooWellKnown_Resolve(kWK_ThreadGroup_Constructor, &roots[2], &roots[1]);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_ThreadGroup_Constructor, roots[2], roots[1], roots[0]);
  // The main group now lives on in the Thread; the system group's slot takes the Thread.
  roots[1] = roots[2];
  roots[2] = ooClass_NewInstance(ooWellKnown_Class(kWK_Thread), 0);
  thread->fJavaThread = roots[2];
  ooWellKnown_SetInt(kWK_Thread_priority, roots[2], ooThreadUnix::GetPriority(thread));
  ooWellKnown_SetThreadNativeThread(roots[2], thread);
  ooWellKnown_SetBoolean(kWK_Thread_ismain, roots[2], true);
  ooWellKnown_Resolve(kWK_Thread_Constructor, &roots[2], &roots[1]);
  ooWellKnown_Call(&result, kWK_Thread_Constructor, roots[2], roots[1], roots[0]);
  ooThreadQueue::Enter();
  thread->fThreadID = (u64)ooWellKnown_GetThreadID(roots[2]);
  ooThreadQueue::Leave();
  ooLinkFrame_Pop(&frame);
}

void ooJThread::InitializeMainThread() {
  ooThreadQueue::CreateLock();
  ooFormatHooks::sInstance.fThreadName = FormatThreadName;
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (!thread) return;
  thread->fCSECThreadID = ooThread_GetCurrentID();
  MakeMainThreadObjects(thread);
  GetName(thread);
  // Monitors become real here, before any second Java thread exists.
  ooObjMonitor_InstallHooks();
  ooJNIFrame_PushBase();
}

// --- The body of a Java thread -------------------------------------------------------------
// The Thread object is re-read from the record after every call that may allocate: the
// record's word is a collector root, a local copy would not be moved.

// Thread.run inside its own try frame; what escapes it goes to handleUncaughtException.
static void RunThread(ooThreadUnix* thread) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    if (ooWellKnown_GetThreadDaemon(thread->fJavaThread)) ooJThread::BeginDaemon(thread);
    ooThread_SetOSName();
    ooWellKnown_CallThreadRun(thread->fJavaThread);
    ooCatchHandler_Pop(&handler);
    return;
  }
  ooCatchHandler_Pop(&handler);
  ooObject* slots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, slots, sizeof(slots));
  slots[0] = ooCatchHandler_IsType(&handler, kCatchTypeObject) ? (ooObject*)handler.fValue
                                                               : ooException::InternalError(handler.fType, __LINE__);
  if (slots[0]) {
    ooCatchHandler uncaught;
    ooCatchHandler_Push(&uncaught);
    if (ooRegisters_SetJmp(&uncaught.fRegisters) == 0) {
      ooWellKnown_CallThreadHandleUncaughtException(thread->fJavaThread, slots[0]);
    }
    ooCatchHandler_Pop(&uncaught);
  }
  ooGCFrame_PopResult(&frame, 0);
}

static void CallThreadEnd(ooThreadUnix* thread) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) ooWellKnown_CallThreadEnd(thread->fJavaThread);
  ooCatchHandler_Pop(&handler);
}

static void TellThreadStartOrEnd(ooThreadUnix* thread, int isStart) {
  ooDebugServer::OnThreadStartOrDeath(thread, isStart);
  if (sJVMPIEventEnabled) ooJVMPI_PostThreadStartEnd(thread, isStart, 0);
}

static void RunBody(ooThreadUnix* thread) {
  thread->fCSECThreadID = ooThread_GetCurrentID();
  // The starter holds the monitor while Thread.start runs: the body begins after it.
  ooObjMonitor_Enter(thread->fJavaThread);
  ooObjMonitor_Exit(thread->fJavaThread, 0);
  TellThreadStartOrEnd(thread, 1);
  if (!ooWellKnown_GetThreadDead(thread->fJavaThread)) RunThread(thread);
  ooThreadQueue::Enter();
  thread->fInterrupted = 0;
  __atomic_store_n(&thread->fThreadDeathException, (ooObject*)0, __ATOMIC_RELEASE);
  ooThreadQueue::Leave();
  CallThreadEnd(thread);
  ooWellKnown_SetThreadDead(thread->fJavaThread, true);
  TellThreadStartOrEnd(thread, 0);
  ooThreadQueue::Enter();
  ooWellKnown_SetThreadNativeThread(thread->fJavaThread, 0);
  ooThreadQueue::Leave();
  if (thread->fIsDaemon) ooJThread::EndDaemon(thread);
  // Wakes the threads in Thread.join.
  ooObjMonitor_Enter(thread->fJavaThread);
  ooObjMonitor_Notify(thread->fJavaThread, 1);
  ooObjMonitor_Exit(thread->fJavaThread, 1);
}

void ooJThread::Start(ooThreadUnix* thread) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    RunBody(thread);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    ooObject* escaped = ooCatchHandler_GetException(&handler);
    if (escaped) {
      ooFormat_printf("Exception %s in thread %s\n", ooObject::GetClassName(escaped), ooThread_GetCurrentName());
    } else {
      ooFormat_printf("Unexpected exception : %s\n", ooThread_GetCurrentName());
    }
  }
  ooThreadQueue::Enter();
  ooThreadQueue::Leave();
}

// --- Thread exit --------------------------------------------------------------------------

// True when the calling thread's count of held sections says it holds "ThreadQueue::Lock"
// (taken by the caller) and at most its own MustComplete lock, so the registry need not be
// walked. The checking build walks it anyway and asserts that the count is right.
static bool OwnsOnlyItsExitLocks(ooJThread* thread, u32 id) {
  ooThreadUnix* self = ooThread_GetCurrent();
  if (self == 0 || self != thread) return false;
  ooCriticalSectionMD* mustComplete = thread->fMustComplete;
  bool holdsMustComplete = mustComplete->fOwningThread == id && mustComplete->fEnterCount > 0;
  if (self->fHeldSections != 1 + (holdsMustComplete ? 1 : 0)) return false;
#if defined(QUIRN_CHECKING)
  ooCriticalSectionMD* head = ooCriticalSection::sRegistry.fHead;
  for (ooCriticalSectionMD* section = head; section; section = section->fNext) {
    if (section->fNext == section || (section->fNext && section->fNext == head)) break;
    if (section == ooThreadQueue::sLock || section == mustComplete) continue;
    ooAssert(!(section->fOwningThread == id && section->fEnterCount > 0));
  }
#endif
  return true;
}

void ooJThread::ReleaseAllLocks(ooJThread* thread) {
  if (!thread->fIsMain) {
    thread->fMCValid = 0;
    ooCriticalSection_Destroy(thread->fMustComplete);
  }
  u32 id = ooThread_GetCurrentID();
  ooThreadQueue::Enter();
  if (OwnsOnlyItsExitLocks(thread, id)) {
    ooThreadQueue::Leave();
    return;
  }
  ooCriticalSectionMD* head = ooCriticalSection::sRegistry.fHead;
  for (ooCriticalSectionMD* section = head; section; section = section->fNext) {
    if (section->fNext == section || (section->fNext && section->fNext == head)) {
      puts("ERROR CIRCULAR ENTRY IN WAIT QUEUE.");
      break;
    }
    if (section == ooThreadQueue::sLock || section == thread->fMustComplete) continue;
    while (section->fOwningThread == id && section->fEnterCount > 0) ooCriticalSection_Leave(section);
  }
  ooThreadQueue::Leave();
}
