// The finalizer thread: runs the finalizers of the objects the collector queued, one at a time
// and without the heap lock, and enqueues the references the collector cleared. A finalizer's
// object is held in a GC frame while it runs; its link word becomes -1 only after the call, so
// a collection meanwhile neither frees it nor lets a phantom of it through.
#include <errno.h>
#include <sys/select.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooRegisters.h"
#include "engine/ooWellKnown.h"
#include "memory/ooCollector.h"
#include "memory/ooMemory.h"
#include "memory/ooReference.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "classes/ooClass.h"
#include "options/ooOptions.h"
#include "platform/ooSemaphore.h"
#include "platform/ooTime.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

const i32 kFinalizerPriority = 8;
const u32 kStopWaitMillis = 2000;  // shut-down goes on without a finalizer that does not end

void lock(ooMemory* heap) { ooCriticalSection_Enter(heap->fLock); }
void unlock(ooMemory* heap) { ooCriticalSection_Leave(heap->fLock); }

ooClass* classOf(const ooObject* object) {
  u32 vtable = object->fVTable & kVTableAddressMask;
  return vtable != 0 ? ((ooVTable*)vtable)->fClass : 0;
}

u32* linkWord(ooObject* object) {
  ooClass* klass = classOf(object);
  return klass != 0 && klass->fFinalizerLinkOffset != 0 ? (u32*)((u8*)object + klass->fFinalizerLinkOffset) : 0;
}

// The thread's own java.lang.Thread: a daemon of the system group at the finalizer priority,
// made by Thread.init on the thread itself (so it is its own parent).
void makeThreadObject(ooThreadUnix* self, const char* name) {
  ooObject* roots[3];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  ooWellKnown_Resolve(kWK_Thread_init, 0, 0);
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_Thread), 0);
  roots[1] = (ooObject*)ooString_NewFromCString(name);
  roots[2] = ooWellKnown_GetStaticObject(kWK_ThreadGroup_system);
  ooWellKnown_SetInt(kWK_Thread_priority, roots[0], kFinalizerPriority);
  ooWellKnown_SetBoolean(kWK_Thread_daemon, roots[0], true);
  ooThreadQueue::Enter();
  self->fJavaThread = roots[0];
  ooWellKnown_SetThreadNativeThread(roots[0], self);
  ooThreadQueue::Leave();
  ooJValue ignored;
  ooWellKnown_Call(&ignored, kWK_Thread_init, self->fJavaThread, roots[2], (ooObject*)0, roots[1], (i64)0);
  ooThreadQueue::Enter();
  self->fThreadID = (u64)ooWellKnown_GetThreadID(self->fJavaThread);
  ooThreadQueue::Leave();
  ooLinkFrame_Pop(&frame);
}

void finalizerEntry(ooThreadUnix* self, void* argument) {
  ooMemory* heap = (ooMemory*)argument;
  ooThreadUnix::SetPriority(self, kFinalizerPriority);
  makeThreadObject(self, ooOptions::sInstance.fFinalizerName != 0 ? ooOptions::sInstance.fFinalizerName : "Finalizer");
  ooSemaphore_Signal(&ooMemory_sFinalizerReady);
  ooMemory::FinalizerThreadMain(self, heap);
}

// Sleeps ms on select, restarted when a signal cuts it short.
void sleepMillis(u32 ms) {
  i64 end = ooTime_WaitClockMillis() + ms;
  for (i64 left = ms; left > 0; left = end - ooTime_WaitClockMillis()) {
    timeval wait = {(time_t)(left / 1000), (suseconds_t)(left % 1000) * 1000};
    if (select(0, 0, 0, 0, &wait) == 0 || errno != EINTR) break;
  }
}

bool sStarted;  // the collector threads are started once per process

const u32 kFinalizerReadyMillis = 30000;

}  // namespace

void ooMemory::StartFinalizerThread(ooMemory* heap) {
  const char* name = ooOptions::sInstance.fFinalizerName != 0 ? ooOptions::sInstance.fFinalizerName : "Finalizer";
  heap->fFinalizerStop = 0;
  ooThreadUnix* thread = ooThreadUnix::NewSystemThread(finalizerEntry, heap, name, 0, true);
  if (thread == 0) return;
  heap->fFinalizerThread = thread;
  // The thread clears fFinalizerThread as it ends; nobody reads the record through it.
  ooThreadUnix::Release(thread);
  // Its Thread object joins the system group before the caller runs on: start-up then takes
  // the group's lock in one order every time.
  ooSemaphore_Wait(&ooMemory_sFinalizerReady, kFinalizerReadyMillis);
}

void ooMemory::FinalizerThreadMain(ooThread* thread, ooMemory* heap) {
  while (!heap->fFinalizerStop) {
    ooSemaphore_Wait(&ooMemory_sFinalizerWakeup, 0);
    if (heap->fFinalizerStop) break;
    ooReference_EnqueuePending();
    RunFinalizers(heap);
  }
  if (heap->fFinalizeOnExit) RunFinalizers(heap);
  heap->fFinalizerThread = 0;
  ooSemaphore_Signal(&ooMemory_sFinalizerExit);
}

void ooMemory::RunFinalizers(ooMemory* heap) {
  ooObject* slots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, slots, sizeof(slots));
  // Resolving may load and collect: never under the heap lock.
  ooWellKnown_Resolve(kWK_Object_callFinalize, 0, 0);
  lock(heap);
  while (heap->fFinalizeQueue != 0) {
    slots[0] = heap->fFinalizeQueue;
    u32* link = linkWord(slots[0]);
    heap->fFinalizeQueue = link != 0 ? (ooObject*)(uintptr_t)*link : 0;
    if (link != 0) *link = 0;
    heap->fRunningFinalizer = 1;
    heap->fFinalizePending--;
    heap->fFinalizedCount++;
    heap->fFinalizingBytes -= ooHeapBlock_Size((u32*)slots[0] - 1);
    unlock(heap);
    ooCatchHandler handler;
    ooCatchHandler_Push(&handler);
    if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
      ooJValue ignored;
      ooWellKnown_Call(&ignored, kWK_Object_callFinalize, 0, slots[0]);
    }
    // Whatever the finalizer threw is dropped.
    ooCatchHandler_Pop(&handler);
    link = linkWord(slots[0]);
    if (link != 0) *link = 0xFFFFFFFFu;
    heap->fRunningFinalizer = 0;
    slots[0] = 0;
    lock(heap);
  }
  unlock(heap);
  ooLinkFrame_Pop(&frame);
}

void ooMemory::StopFinalizerThread(ooMemory* heap) {
  heap->fFinalizerStop = 1;
  if (heap->fFinalizeOnExit) RequestGC(heap, kGCMarkOnly);
  ooSemaphore_Signal(&ooMemory_sFinalizerWakeup);
  i64 end = ooTime_WaitClockMillis() + kStopWaitMillis;
  while (heap->fFinalizerThread != 0) {
    i64 left = end - ooTime_WaitClockMillis();
    if (left <= 0) break;
    ooSemaphore_Wait(&ooMemory_sFinalizerExit, (u32)left);
  }
  ooSemaphore_Clear(&ooMemory_sFinalizerExit);
  sleepMillis(1);
}

// Unless -Xnogc: with -Xincgc the "IncrementalGC" thread, then the finalizer thread, once the
// Java thread world exists (unit worlds without it collect in the caller only).
void ooMemory_StartCollection(bool noGC) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0 || noGC) return;
  ooThreadUnix* self = ooThread_GetCurrent();
  if (!sStarted && self != 0 && self->fJavaThread != 0 && ooWellKnown_IsAvailable()) {
    sStarted = true;
    if (ooOptions::sInstance.fIncrementalGC) ooMemory::StartIncrementalGCThread(heap);
    ooMemory::StartFinalizerThread(heap);
  }
  lock(heap);
  if (heap->fGCDisabled != 0) heap->fGCDisabled--;
  unlock(heap);
}

void ooMemory_StopCollection() {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return;
  lock(heap);
  heap->fGCDisabled++;
  unlock(heap);
  if (heap->fFinalizerThread != 0) ooMemory::StopFinalizerThread(heap);
}
