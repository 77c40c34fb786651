// Placeholder services of the thread core; see the header.
#include "threads/ooThreadPending.h"

#include "engine/ooCatchHandler.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

void* const JNINativeInterface[4] = {0, 0, 0, 0};
ooThreadUnix* ooJNIFrame_Push(void* frame, u32 capacity) { return 0; }
ooObject* ooJNIFrame_Pop(ooObject* result, int popAll) { return result; }
void* ooJNI_TakeRegisteredNative(ooMethod* method) { return 0; }

// Every monitor operation goes through the hook slots. Until the monitor store exists there
// are no real operations to install: the slots keep their no-ops unless a test points them
// at its own.
static void noMonitorEnter(ooObject* object) {}
static int noMonitorExit(ooObject* object, int quiet) { return 0; }
void (*ooObjMonitor::sEnterProc)(ooObject* object) = noMonitorEnter;

void ooObjMonitor_Enter(ooObject* object) { ooObjMonitor::sEnterProc(object); }
int ooObjMonitor_Exit(ooObject* object, int quiet) { return ooObjMonitor::sExitProc(object, quiet); }
// Until the monitor store exists: the wait queue and the waiter's event without the monitor.
void ooObjMonitor_Notify(ooObject* object, int all) {
  for (ooThreadUnix* waiter; (waiter = ooThreadQueue::ClearWaitObject(object)) != 0;) {
    ooThreadUnix::Notify(waiter);
    if (!all) break;
  }
}

void ooObjMonitor_Wait(ooObject* object, i64 ms, int clearInterrupt) {
  ooThreadUnix* self = ooThread_GetCurrent();
  int levels = ooThread_ReleaseMustComplete();
  ooThreadQueue::Enter();
  ooThreadQueue::RemoveFromRunQueue(self);
  ooThreadQueue::AddToWaitQueue(self, object);
  ooThreadQueue::Leave();
  ooThread_RestoreMustComplete(levels);
  ooJThread::WaitForNotify(self, ms);
  levels = ooThread_ReleaseMustComplete();
  ooThreadQueue::Enter();
  if (ooThreadQueue::RemoveFromWaitQueue(self)) ooThreadQueue::AddToRunQueue(self);
  ooObject* pending = self->fThreadDeathException;
  if (pending) {
    if (clearInterrupt) self->fInterrupted = 0;
    self->fThreadDeathException = 0;
  }
  ooThreadQueue::Leave();
  ooThread_RestoreMustComplete(levels);
  if (pending) ooCatchHandler_Throw(kCatchTypeObject, pending);
}
void ooObjMonitor_InstallHooks() {}
void ooObjMonitor_InstallSingleThreadHooks() {
  ooObjMonitor::sEnterProc = noMonitorEnter;
  ooObjMonitor::sExitProc = noMonitorExit;
}
void ooObjMonitor_ReleaseThreadMonitors(ooThreadUnix* thread) {}

void ooObjMonitor_Release(ooObject* object) {
  u32 monitor = object->fMonitor;
  if (monitor == 0) return;
  *(u32*)(uintptr_t)(monitor + kObjMonitorKeyOffset) = 0;
  object->fMonitor = 0;
}

void ooObjMonitor_Relocate(ooObject* object) {
  u32 monitor = object->fMonitor;
  if (monitor != 0) *(u32*)(uintptr_t)(monitor + kObjMonitorKeyOffset) = (u32)(uintptr_t)object;
}
