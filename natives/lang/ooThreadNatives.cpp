// java/lang/Thread natives and the park rows of norq/lang/VMSupport. A Thread reaches its
// record through `nativeThread`, read under "ThreadQueue::Lock": a record leaves the registry
// under that lock before it is freed, so it stays valid while the lock is held. Monitors are
// never entered with the registry lock held (a monitor owner may wait for that lock).
#include "natives/lang/ooThreadNatives.h"

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooJValue.h"
#include "engine/ooWellKnown.h"
#include "memory/ooMemory.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "options/ooVMProperties.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooIO.h"
#include "platform/ooThreadUnix.h"
#include "platform/ooTime.h"
#include "threads/ooThread.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThreadPending.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

// The registry lock as a critical-section frame: a throw inside leaves it.
struct QueueLock {
  ooILinkFrame fFrame;
  bool fHeld;
  void Enter() {
    fHeld = ooThreadQueue::sLock != 0;
    if (fHeld) ooCSectionFrame_Push(&fFrame, ooThreadQueue::sLock);
  }
  void Leave() {
    if (fHeld) ooCSectionFrame_Pop(&fFrame);
    fHeld = false;
  }
};

// The record of a Thread object; the caller holds the registry lock.
ooThreadUnix* recordOf(ooObject* javaThread) {
  return (ooThreadUnix*)(uintptr_t)(u32)ooWellKnown_GetInt(kWK_Thread_nativeThread, javaThread);
}

__attribute__((noreturn)) void throwObject(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

void notifyAllQuietly(ooObject* object) {
  ooObjMonitor_Enter(object);
  ooObjMonitor_Notify(object, 1);
  ooObjMonitor_Exit(object, 1);
}

// Set on the first stop: whether "thread.stop.closesocket" exists.
int sCloseSocketOnStop = -1;

// Counts the Java frames of a thread that does not run meanwhile.
i32 countFrames(ooFrameIterator* iterator) {
  i32 count = 0;
  while (iterator->NextJavaFrame(1)) {
    if (iterator->fMethod) count++;
  }
  return count;
}

}  // namespace

extern "C" {

ooObject* ooThreadNative_currentThread() {
  ooThreadUnix* self = ooThread_GetCurrent();
  return self ? self->fJavaThread : 0;
}

void ooThreadNative_yield() { ooThread_Yield(); }

void ooThreadNative_setNameNative(ooObject* javaThread, ooObject* name) {
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = recordOf(javaThread);
  if (record) record->fName = (ooString*)name;
  lock.Leave();
  ooThread_SetOSName();
}

// The id init gave the Thread: the same before start, while it runs and after its end (the
// record, which copies it, exists only in between).
i64 ooThreadNative_getId(ooObject* javaThread) { return ooWellKnown_GetThreadID(javaThread); }

// Thread.sleep is a Java method over this one, as Object.wait is over its native: a trace made
// here has no native frames and starts at sleep, not at its caller.
void ooThreadNative_nativeSleep(i64 ms) {
  ooThreadUnix* self = ooThread_GetCurrent();
  if (self) ooJThread::Sleep(self, ms);
}

i32 ooThreadNative_isAlive(ooObject* javaThread) {
  QueueLock lock;
  lock.Enter();
  bool alive = recordOf(javaThread) != 0 && !ooWellKnown_GetThreadDead(javaThread);
  lock.Leave();
  return alive ? 1 : 0;
}

void ooThreadNative_setPriorityNative(ooObject* javaThread, i32 priority) {
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = recordOf(javaThread);
  if (record && priority >= 1 && priority <= 13) ooThreadUnix::SetPriority(record, priority);
  lock.Leave();
  ooThread_SetOSName();
}

void ooThreadNative_start_native(ooObject* javaThread) {
  if (ooWellKnown_GetInt(kWK_Thread_nativeThread, javaThread) != 0 || ooWellKnown_GetThreadDead(javaThread)) {
    throwObject(ooException::IllegalThreadState());
  }
  i32 stackSize = (i32)ooWellKnown_GetLong(kWK_Thread_stackSize, javaThread);
  if (stackSize == 0) stackSize = -1;
  ooWellKnown_SetLong(kWK_Thread_stackSize, javaThread, (i64)stackSize);
  ooThreadUnix* record = ooThreadUnix::NewJavaThread(javaThread, ooJThread::Start, stackSize);
  ooThreadUnix::Release(record);
}

void ooThreadNative_tarq_restoreObject(ooObject* javaThread) {}

i32 ooThreadNative_isInterrupted(ooObject* javaThread, i32 clear) {
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = recordOf(javaThread);
  bool interrupted = record && record->fInterrupted;
  if (interrupted && clear) {
    record->fInterrupted = 0;
    __atomic_store_n(&record->fThreadDeathException, (ooObject*)0, __ATOMIC_RELEASE);
  }
  lock.Leave();
  return interrupted ? 1 : 0;
}

i32 ooThreadNative_isWaiting(ooObject* javaThread) {
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = recordOf(javaThread);
  bool waiting = record && record->fWaiting;
  lock.Leave();
  return waiting ? 1 : 0;
}

i32 ooThreadNative_countStackFrames(ooObject* javaThread) {
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = ooWellKnown_GetThreadDead(javaThread) ? 0 : recordOf(javaThread);
  i32 count = 0;
  if (record) {
    bool other = record != ooThread_GetCurrent();
    if (other) ooJThread::Suspend(record);
    ooFrameIterator iterator(record);
    count = countFrames(&iterator);
    if (other) ooJThread::Resume(record);
  }
  lock.Leave();
  return count;
}

// The elements of the thread's Java frames, innermost first. Another thread is suspended only
// while its frames' names and lines are copied: a suspended thread may hold a lock that the
// element constructors (Java code) or their class's loading need.
ooObject* ooThreadNative_getStackTraceElements(ooObject* javaThread) {
  ooNativeRoots<3> roots;  // the result, the frames' names (class, method, file per frame), an element
  roots.Push();
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooClass* arrayClass = ooNameSpace::GetArrayClassOf(nameSpace, ooWellKnown_Class(kWK_StackTraceElement));
  ooClass* namesClass = ooNameSpace::GetArrayClassOf(nameSpace, ooWellKnown_Class(kWK_Object));
  ooWellKnown_Resolve(kWK_StackTraceElement_Constructor, &roots[0], 0);
  i32 count = 0;
  i32* lines = 0;  // line, then 1 for a native method, per frame
  ooILinkFrame heapLock;
  ooCSectionFrame_Push(&heapLock, ooMemory::sJavaHeap->fLock);
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* self = ooThread_GetCurrent();
  // A thread past its end() keeps its record a little longer: it has no stack to show.
  ooThreadUnix* record = ooWellKnown_GetThreadDead(javaThread) ? 0 : recordOf(javaThread);
  if (record && self) {
    bool other = record != self;
    if (other) ooJThread::Suspend(record);
    ooFrameIterator iterator(record);
    count = countFrames(&iterator);
    iterator.Reset();
    roots[1] = ooArray_New(namesClass, 3 * count);
    lines = new i32[2 * count + 1];
    i32 i = 0;
    while (i < count && iterator.NextJavaFrame(1)) {
      ooMethod* method = iterator.fMethod;
      if (!method) continue;
      ooClass* owner = method->fClass;
      ooArray_StoreObjectChecked((ooArray*)roots[1], 3 * i, owner->fName);
      ooArray_StoreObjectChecked((ooArray*)roots[1], 3 * i + 1, method->fName);
      ooArray_StoreObjectChecked((ooArray*)roots[1], 3 * i + 2, owner->fDebugInfo ? owner->fDebugInfo[0] : 0);
      lines[2 * i] = iterator.GetLineNumber(0, 1);
      lines[2 * i + 1] = (method->fFlags & ooMethod::NATIVE) ? 1 : 0;
      i++;
    }
    count = i;
    if (other) ooJThread::Resume(record);
  }
  lock.Leave();
  ooCSectionFrame_Pop(&heapLock);
  roots[0] = ooArray_New(arrayClass, count);
  for (i32 i = 0; i < count; i++) {
    roots[2] = ooClass_NewInstance(ooWellKnown_Class(kWK_StackTraceElement), 0);
    ooObject** names = ((ooArray*)roots[1])->fObject + 3 * i;
    ooJValue result;
    ooWellKnown_Call(&result, kWK_StackTraceElement_Constructor, roots[2], names[0], names[1], names[2],
                     lines[2 * i], lines[2 * i + 1]);
    ooArray_StoreObjectChecked((ooArray*)roots[0], i, roots[2]);
  }
  delete[] lines;
  return roots.PopResult(roots[0]);
}

// Thread.stop (isInterrupt 0) and Thread.interrupt (1): a stop's throwable becomes the
// target's pending exception; an interrupt's pending word holds the target's Thread object as
// a mark only (the wait that notices it makes the InterruptedException on the target). A
// target waiting on a monitor is woken.
void ooThreadNative_stopOrInterrupt(ooObject* javaThread, ooObject* throwable, i32 isInterrupt) {
  if (sCloseSocketOnStop < 0) sCloseSocketOnStop = ooVM_HasProperty("thread.stop.closesocket") ? 1 : 0;
  ooNativeRoots<3> roots;  // the Thread, the throwable, the object waited on
  roots.Push();
  roots[0] = javaThread;
  roots[1] = isInterrupt ? javaThread : throwable;
  ooThreadUnix* self = ooThread_GetCurrent();
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = recordOf(roots[0]);
  // A stop wakes a target blocked on a socket: shut down, never closed, and only while the
  // descriptor is still registered to the target.
  if (!isInterrupt && sCloseSocketOnStop && record && record != self && record->fBlockedSocket != -1) {
    ooIO_ShutdownBlocked(record->fBlockedSocket, record->fPID);
  }
  // An interrupt does not replace a stop that is still pending.
  bool stopPending = record && record->fThreadDeathException && !record->fInterrupted;
  if (record && !ooWellKnown_GetThreadDead(roots[0]) && !(isInterrupt && stopPending)) {
    record->fInterrupted = isInterrupt ? 1 : 0;
    if (!isInterrupt) ooWellKnown_SetBoolean(kWK_Thread_stopping, roots[0], true);
    if (record != self) {
      __atomic_store_n(&record->fThreadDeathException, roots[1], __ATOMIC_RELEASE);
      if (!isInterrupt) {
        ooThreadQueue::StopTheWorld(false, false);
        ooThreadQueue::ResumeTheWorld(false);
      }
      roots[2] = record->fWaitObject;
      if (roots[2]) {
        lock.Leave();
        notifyAllQuietly(roots[2]);
        lock.Enter();
      }
    } else if (!isInterrupt) {
      lock.Leave();
      throwObject(roots[1]);
    } else {
      __atomic_store_n(&record->fThreadDeathException, roots[1], __ATOMIC_RELEASE);
    }
  }
  lock.Leave();
  roots.Pop();
}

void ooThreadNative_suspendNative(ooObject* javaThread) {
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = recordOf(javaThread);
  if (record) ooJThread::Suspend(record);
  lock.Leave();
}

void ooThreadNative_resumeNative(ooObject* javaThread) {
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = recordOf(javaThread);
  if (record) ooJThread::Resume(record);
  lock.Leave();
}

i32 ooThreadNative_holdsLock(ooObject* object) {
  if (!object || !object->fMonitor) return 0;
  ooCriticalSectionMD* section = &((ooObjMonitor*)(uintptr_t)object->fMonitor)->fSection;
  return section->fEnterCount >= 1 && section->fOwningThread == ooThread_GetCurrentID() ? 1 : 0;
}

ooObject* ooThreadNative_nativeGetState(ooObject* javaThread) {
  i32 code = kThreadTerminated;
  if (!ooWellKnown_GetThreadDead(javaThread)) {
    QueueLock lock;
    lock.Enter();
    ooThreadUnix* record = recordOf(javaThread);
    code = record ? ooJThread::GetStateCode(record) : kThreadNew;
    lock.Leave();
  }
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = javaThread;
  ooWellKnown_Resolve(kWK_Thread_createStateObject, &roots[0], 0);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_Thread_createStateObject, roots[0], code);
  roots[0] = result.fValue.fObject;
  return roots.PopResult(roots[0]);
}

// --- norq/lang/VMSupport ------------------------------------------------------------------

// 0 parks without a time limit; a rest of a millisecond counts as a whole one.
void ooVMSupport_parkThreadFor(i64 nanos) {
  ooThreadUnix* self = ooThread_GetCurrent();
  if (!self) return;
  i64 ms = nanos == 0 ? 0 : nanos / 1000000 + (nanos % 1000000 != 0 ? 1 : 0);
  if (ms < 0) return;
  ooJThread::Park(self, ms);
}

void ooVMSupport_parkThreadUntil(i64 deadline) {
  ooThreadUnix* self = ooThread_GetCurrent();
  i64 left = deadline - ooTime_CurrentTimeMillis();
  if (self && left > 0) ooJThread::Park(self, left);
}

// The permit is set on the record under the registry lock, inside the parker's monitor, which
// the parked thread holds whenever it reads the permit.
void ooVMSupport_unpark(ooObject* javaThread) {
  if (!javaThread) throwObject(ooException::NullPointer());
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = ooWellKnown_GetObject(kWK_Thread_parker, javaThread);
  if (roots[0]) {
    ooObjMonitor_Enter(roots[0]);
    QueueLock lock;
    lock.Enter();
    ooThreadUnix* record = recordOf(javaThread);
    if (record) record->fParkPermit = 1;
    lock.Leave();
    ooObjMonitor_Notify(roots[0], 1);
    ooObjMonitor_Exit(roots[0], 0);
  }
  roots.Pop();
}

}  // extern "C"

namespace {

ooNativeMethodEntry kRows[] = {
    {"currentThread", "()Ljava/lang/Thread;", (void*)ooThreadNative_currentThread},
    {"yield", "()V", (void*)ooThreadNative_yield},
    {"setNameNative", "(Ljava/lang/String;)V", (void*)ooThreadNative_setNameNative},
    {"getId", "()J", (void*)ooThreadNative_getId},
    {"nativeSleep", "(J)V", (void*)ooThreadNative_nativeSleep},
    {"isAlive", "()Z", (void*)ooThreadNative_isAlive},
    {"setPriorityNative", "(I)V", (void*)ooThreadNative_setPriorityNative},
    {"start_native", "()V", (void*)ooThreadNative_start_native},
    {"tarq_restoreObject", "()V", (void*)ooThreadNative_tarq_restoreObject},
    {"isInterrupted", "(Z)Z", (void*)ooThreadNative_isInterrupted},
    {"isWaiting", "()Z", (void*)ooThreadNative_isWaiting},
    {"countStackFrames", "()I", (void*)ooThreadNative_countStackFrames},
    {"getStackTraceElements", "()[Ljava/lang/StackTraceElement;", (void*)ooThreadNative_getStackTraceElements},
    {"stopOrInterrupt", "(Ljava/lang/Throwable;Z)V", (void*)ooThreadNative_stopOrInterrupt},
    {"suspendNative", "()V", (void*)ooThreadNative_suspendNative},
    {"resumeNative", "()V", (void*)ooThreadNative_resumeNative},
    {"holdsLock", "(Ljava/lang/Object;)Z", (void*)ooThreadNative_holdsLock},
    {"nativeGetState", "()Ljava/lang/Thread$State;", (void*)ooThreadNative_nativeGetState},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_Thread = {"java/lang/Thread", kRows, 0, 0};
