// Profiler events: the enable mask, EnableEvent/DisableEvent/RequestEvent, the dispatcher that
// calls the agent, and the posters of the VM's posting sites. The agent runs with the
// caller's MustComplete levels released and inside a try frame; a poster that holds raw
// object pointers keeps the collector off while the agent runs. sDispatching counts the
// dispatches in progress so that posting can be stopped before an agent is unloaded.
#include "jni/ooJVMPI.h"
#include "jni/ooJVMPIInternal.h"

#include <sched.h>
#include <string.h>
#include <time.h>

#include "classes/ooArrayClass.h"
#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "classes/ooPrimitiveClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "jni/ooJNIFrame.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

// Turns happenings in the VM into JVMPI events and hands them to the agent's NotifyEvent.
// EnableEvent and DisableEvent keep one bit per event in a shared mask; a poster tests the posting
// rule, fills a JVMPI_Event on its stack through ooJVMPI_InitEvent and passes it to
// ooJVMPI_DispatchEvent. RequestEvent reaches some of the same posters with their requested flag
// set, which skips the rule. Nothing goes out by the rule until JVM_INIT_DONE has set
// sJVMPIInitDone. ooJVMPI_StopPosting clears the mask and the callback, then waits for the
// dispatches still running.
u8 sJVMPIEventEnabled;
u8 sJVMPIInitDone;
// One flag for the whole VM, not a count, so Suppress/Allow pairs do not nest: the first
// AllowPosting opens posting again. Requested events do not look at it.
u8 sJVMPIPostingSuppressed;

namespace {

const i32 kEventCount = JVMPI_MAX_EVENT_TYPE_VAL + 1;  // events 0..61

// One bit per event number: event e is bit e & 31 of word e >> 5. The 62 events need (62 + 31) /
// 32 = 2 words.
struct ooJVMPIBitSet {
  u32* fWords;
  u32 fBits;
};

// Stays 0 until the first EnableEvent or DisableEvent. Once set it is kept: ooJVMPI_StopPosting
// zeroes the words but does not free them, so a poster that has already read the pointer can still
// use it.
ooJVMPIBitSet* volatile sJVMPIEventMask;
i32 sDispatching;  // dispatches between their NotifyEvent read and their return

// Makes the mask on first use and returns true at once if it is there. When either allocation
// fails nothing is left behind, so a later call can try again.
bool makeMask() {
  if (sJVMPIEventMask != 0) return true;
  ooJVMPIBitSet* mask = (ooJVMPIBitSet*)ooJVMPI_AllocZeroed(sizeof(ooJVMPIBitSet));
  if (mask == 0) return false;
  mask->fWords = (u32*)ooJVMPI_AllocZeroed(((kEventCount + 31) / 32) * 4);
  if (mask->fWords == 0) {
    ooJVMPI_Free(mask);
    return false;
  }
  mask->fBits = kEventCount;
  // Published last: hasBit reads the pointer without a lock and goes straight to fWords, which
  // must be in place by then.
  sJVMPIEventMask = mask;
  return true;
}

// False for an event out of range or while there is no mask. Event 37, for example, is tested as
// bit 5 of word 1.
inline bool hasBit(int event) {
  ooJVMPIBitSet* mask = sJVMPIEventMask;
  if (mask == 0 || event < 0 || event >= kEventCount) return false;
  return (__atomic_load_n(&mask->fWords[event >> 5], __ATOMIC_RELAXED) & (1u << (event & 31))) != 0;
}

// The posting rule: the event's bit, start-up done, posting not suppressed.
inline bool shouldPost(int event) { return sJVMPIInitDone && !sJVMPIPostingSuppressed && hasBit(event); }

// Sets the summary flag again from the whole mask, since clearing one bit does not tell whether
// others remain. Without a mask the loop does not run and the flag becomes 0.
void recomputeEnabled() {
  ooJVMPIBitSet* mask = sJVMPIEventMask;
  bool any = false;
  for (i32 i = 0; mask != 0 && i < kEventCount; i++) any = any || hasBit(i);
  sJVMPIEventEnabled = any ? 1 : 0;
}

void setMethodEventMode(bool on) {
  if (ooNameSpace::sInstance != 0) ooNameSpace::SetMethodEventMode(ooNameSpace::sInstance, on);
}

ooClass* classOf(ooObject* object) { return ooObject_Class(object); }

// JVMPI's basic type of a primitive class, 0 for others.
jint basicType(ooClass* klass) {
  // The class is tested before the cast, because only an ooPrimitiveClass has a type letter. A
  // letter 'I' gives JVMPI_INT.
  if (klass == 0 || !klass->IsPrimitive()) return 0;
  return ooJVMPI_BasicTypeOf(((ooPrimitiveClass*)klass)->fTypeLetter[0]);
}

const char* utf8(ooString* string, const char* absent) { return string != 0 ? ooString_EnsureUTF8(string) : absent; }

// Shared by the three contended-monitor events. The collector is switched off before the object's
// ID is taken and on again only after the agent has returned, so the ID stays good for the whole
// callback.
void postMonitor(int type, ooObject* object) {
  if (object == 0 || !shouldPost(type)) return;
  ooJVMPI_DisableGC();
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, type, 0);
  event.u.monitor.object = (jobjectID)(uintptr_t)ooJVMPI_ObjectID(object);
  ooJVMPI_DispatchEvent(&event);
  ooJVMPI_EnableGC();
}

// As postMonitor, with the timeout passed on unchanged; it serves both the start and the end of a
// wait.
void postMonitorWait(int type, ooObject* object, i64 timeout) {
  if (object == 0 || !shouldPost(type)) return;
  ooJVMPI_DisableGC();
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, type, 0);
  event.u.monitor_wait.object = (jobjectID)(uintptr_t)ooJVMPI_ObjectID(object);
  event.u.monitor_wait.timeout = timeout;
  ooJVMPI_DispatchEvent(&event);
  ooJVMPI_EnableGC();
}

// A simple event from a thread the VM may not know: attached for the duration.
void postSimple(int type) {
  ooThreadUnix* self = ooThread_GetCurrent();
  bool attached = false;
  if (self == 0) {
    // If attaching fails, self stays 0 and the event still goes out, with whatever
    // ooJVMPI_InitEvent finds as the current thread. Only an attachment made here is undone below.
    self = ooThreadUnix::AttachCurrent();
    attached = self != 0;
  }
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, type, self);
  ooJVMPI_DispatchEvent(&event);
  if (attached) ooThreadUnix::DetachCurrent();
}

// The start-up burst after JVM_INIT_DONE: the first class record, every system class, every
// thread, each by the posting rule.
void postInitialState() {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooClass* classClass = nameSpace != 0 ? nameSpace->fClassClass : 0;
  // The Class class is an instance of itself, so its own record is posted first, before any class
  // load refers to it.
  if (classClass != 0) ooJVMPI_PostObjectAlloc(classClass, 1, classOf(classClass)->fInstanceSize, 0);
  // The agent has run by now and may have disabled every event; the rest of the burst is then
  // pointless.
  if (!sJVMPIEventEnabled) return;
  if (classClass != 0) ooJVMPI_PostClassLoad(classClass, 0);
  // The bit is tested here to avoid building the class list for nothing; ooJVMPI_PostClassLoad
  // applies the full rule again for each class.
  if (nameSpace != 0 && hasBit(JVMPI_EVENT_CLASS_LOAD)) {
    ooObject* roots[1];
    ooGCFrame frame;
    ooGCFrame_Push(&frame, roots, sizeof(roots));
    // The array is reached through roots[0] at each step, because a collection between two posts
    // may move it. The frame tells the collector about that slot.
    roots[0] = (ooObject*)ooNameSpace::GetAllLoadedClasses(nameSpace, true);
    for (i32 i = 0; roots[0] != 0 && i < ((ooArray*)roots[0])->fLength; i++) {
      ooClass* klass = (ooClass*)((ooArray*)roots[0])->fObject[i];
      // The Class class was posted before the loop, so it is skipped here to keep it from being
      // reported twice.
      if (klass != 0 && klass != classClass) ooJVMPI_PostClassLoad(klass, 0);
    }
    ooGCFrame_PopResult(&frame, 0);
  }
  if (!hasBit(JVMPI_EVENT_THREAD_START)) return;
  // The list is copied under the lock; the events go out after it (the agent may call JNI).
  ooThreadQueue::Enter();
  // Counted under the same lock as the copy below, so the list cannot grow in between and the
  // arrays fit.
  u32 count = 0;
  for (ooThreadUnix* t = ooThreadQueue::GetFirstThread(); t != 0; t = t->fThreadQueue_next) count++;
  // Started records are held meanwhile (fHolds); the others (main, attached) have no holds.
  ooThreadUnix** threads = (ooThreadUnix**)ooJVMPI_AllocZeroed(count * sizeof(ooThreadUnix*));
  u8* held = (u8*)ooJVMPI_AllocZeroed(count);
  u32 taken = 0;
  // If either allocation failed the loop does not run, taken stays 0 and no thread is posted.
  for (ooThreadUnix* t = ooThreadQueue::GetFirstThread(); threads != 0 && held != 0 && t != 0;
       t = t->fThreadQueue_next) {
    i32 holds = __atomic_load_n(&t->fHolds, __ATOMIC_ACQUIRE);
    // Adds a hold only while the count is above 0, so a record whose last hold is gone is not
    // revived. A failed exchange reloads holds: with 2 read and another thread dropping it to 1,
    // the next try is 1 to 2; if it fell to 0 the loop ends and held stays 0.
    while (holds > 0 && !__atomic_compare_exchange_n(&t->fHolds, &holds, holds + 1, false, __ATOMIC_ACQ_REL,
                                                     __ATOMIC_ACQUIRE)) {
    }
    held[taken] = holds > 0;
    threads[taken++] = t;
  }
  ooThreadQueue::Leave();
  for (u32 i = 0; i < taken; i++) {
    ooJVMPI_PostThreadStartEnd(threads[i], 1, 0);
    // Dropped only after the post, which reads the record; held says which threads got a hold
    // above.
    if (held[i]) ooThreadUnix::Release(threads[i]);
  }
  ooJVMPI_Free(threads);
  ooJVMPI_Free(held);
}

}  // namespace

bool ooJVMPI_IsEnabled(int event) { return shouldPost(event); }

void ooJVMPI_SuppressPosting() { sJVMPIPostingSuppressed = 1; }
void ooJVMPI_AllowPosting() { sJVMPIPostingSuppressed = 0; }

extern "C" {

// Switches one event on, making the mask if needed. The three dump events have no bit to set: they
// are produced only through RequestEvent, hence JVMPI_NOT_AVAILABLE. An event out of range or a
// failed allocation gives JVMPI_FAIL.
jint ooJVMPI_EnableEvent(jint event, void* arg) {
  if (event < 0 || event >= kEventCount) return JVMPI_FAIL;
  if (event == JVMPI_EVENT_HEAP_DUMP || event == JVMPI_EVENT_OBJECT_DUMP || event == JVMPI_EVENT_MONITOR_DUMP) {
    return JVMPI_NOT_AVAILABLE;
  }
  if (!makeMask()) return JVMPI_FAIL;
  // Atomic because 32 events share a word: a plain read and write could lose a bit that another
  // thread changes at the same time.
  __atomic_or_fetch(&sJVMPIEventMask->fWords[event >> 5], 1u << (event & 31), __ATOMIC_SEQ_CST);
  sJVMPIEventEnabled = 1;
  // The range takes in METHOD_ENTRY, METHOD_ENTRY2 and METHOD_EXIT, which depend on the name
  // space's method event mode as well as on their bits.
  if (event >= JVMPI_EVENT_METHOD_ENTRY && event <= JVMPI_EVENT_METHOD_EXIT) setMethodEventMode(true);
  return JVMPI_SUCCESS;
}

// Clears the event's bit with the same range and dump checks as EnableEvent. Disabling an event
// that was never enabled succeeds.
jint ooJVMPI_DisableEvent(jint event, void* arg) {
  if (event < 0 || event >= kEventCount) return JVMPI_FAIL;
  if (event == JVMPI_EVENT_HEAP_DUMP || event == JVMPI_EVENT_OBJECT_DUMP || event == JVMPI_EVENT_MONITOR_DUMP) {
    return JVMPI_NOT_AVAILABLE;
  }
  if (!makeMask()) return JVMPI_FAIL;
  __atomic_and_fetch(&sJVMPIEventMask->fWords[event >> 5], ~(1u << (event & 31)), __ATOMIC_SEQ_CST);
  // Must follow the clearing, or the summary flag would still count the bit just removed.
  recomputeEnabled();
  if (event >= JVMPI_EVENT_METHOD_ENTRY && event <= JVMPI_EVENT_METHOD_EXIT) setMethodEventMode(false);
  return JVMPI_SUCCESS;
}

// Produces an event at once, whether or not its bit is set. The meaning of arg depends on the
// event: an object ID for OBJECT_ALLOC, CLASS_LOAD and OBJECT_DUMP, a thread's env for
// THREAD_START, an argument record for HEAP_DUMP. An ID that leads to no object posts nothing but
// still gives JVMPI_SUCCESS, except for OBJECT_DUMP, which fails.
jint ooJVMPI_RequestEvent(jint event, void* arg) {
  switch (event) {
    case JVMPI_EVENT_OBJECT_ALLOC: {
      ooObject* object = (ooObject*)ooJVMPI_jobjectID2jobject((jobjectID)arg);
      if (object != 0) ooJVMPI_PostObjectAlloc(object, 1, classOf(object)->fInstanceSize, 1);
      return JVMPI_SUCCESS;
    }
    case JVMPI_EVENT_THREAD_START:
      if (arg != 0) ooJVMPI_PostThreadStartEnd((ooThreadUnix*)arg, 1, 1);
      return JVMPI_SUCCESS;
    case JVMPI_EVENT_CLASS_LOAD: {
      ooObject* object = (ooObject*)ooJVMPI_jobjectID2jobject((jobjectID)arg);
      ooNameSpace* nameSpace = ooNameSpace::sInstance;
      // The ID may name any object, so it is treated as a class only if its own class is the Class
      // class; otherwise the cast below would read a plain object as an ooClass.
      if (object != 0 && nameSpace != 0 && classOf(object) == nameSpace->fClassClass) {
        ooJVMPI_PostClassLoad((ooClass*)object, 1);
      }
      return JVMPI_SUCCESS;
    }
    case JVMPI_EVENT_HEAP_DUMP: return ooJVMPI_HeapDump((JVMPI_HeapDumpArg*)arg);
    case JVMPI_EVENT_OBJECT_DUMP: {
      ooObject* object = (ooObject*)ooJVMPI_jobjectID2jobject((jobjectID)arg);
      if (object == 0) return JVMPI_FAIL;
      return ooJVMPI_ObjectDump(object);
    }
    case JVMPI_EVENT_MONITOR_DUMP: return ooJVMPI_MonitorDump();
    default: return JVMPI_NOT_AVAILABLE;
  }
}

}  // extern "C"

// Ends posting before the agent goes away. It must not be called from inside NotifyEvent: the
// caller's own dispatch would keep sDispatching above 0 and the wait would not end.
void ooJVMPI_StopPosting() {
  sJVMPIEventEnabled = 0;
  ooJVMPIBitSet* mask = sJVMPIEventMask;
  if (mask != 0) {
    for (u32 i = 0; i < (mask->fBits + 31) / 32; i++) __atomic_store_n(&mask->fWords[i], 0, __ATOMIC_SEQ_CST);
  }
  // The callback is cleared before the count is read, while a dispatch raises the count before it
  // reads the callback. With sequentially consistent order either the dispatch sees 0 and leaves,
  // or the count seen here includes it.
  __atomic_store_n(&ooJVMPI_GetInterface()->NotifyEvent, (void (*)(JVMPI_Event*))0, __ATOMIC_SEQ_CST);
  if (__atomic_load_n(&sDispatching, __ATOMIC_SEQ_CST) == 0) return;
  // A dispatch in progress finishes in the agent's code: wait outside MustComplete.
  ooThreadUnix* self = ooThread_GetCurrent();
  int levels = self != 0 ? ooThread::ReleaseMustComplete(self) : 0;
  // Polls about once a millisecond until the last dispatch has returned.
  while (__atomic_load_n(&sDispatching, __ATOMIC_SEQ_CST) != 0) {
    timespec pause = {0, 1000 * 1000};
    nanosleep(&pause, 0);
  }
  if (self != 0 && levels > 0) ooThread::RestoreMustComplete(self, levels);
}

// Clears the whole event, so fields a poster leaves alone reach the agent as 0;
// ooJVMPI_PostClassLoadHook relies on this to see whether the agent filled in new data. An env of
// 0 means the current thread.
void ooJVMPI_InitEvent(JVMPI_Event* event, jint type, ooThreadUnix* env) {
  memset(event, 0, sizeof(*event));
  event->event_type = type;
  event->env_id = (JNIEnv*)(env != 0 ? env : ooThread_GetCurrent());
}

// Calls the agent on the current thread and returns when it is done. Every way out lowers
// sDispatching once, otherwise ooJVMPI_StopPosting would wait for ever.
void ooJVMPI_DispatchEvent(JVMPI_Event* event) {
  __atomic_add_fetch(&sDispatching, 1, __ATOMIC_SEQ_CST);
  void (*notify)(JVMPI_Event*) = __atomic_load_n(&ooJVMPI_GetInterface()->NotifyEvent, __ATOMIC_SEQ_CST);
  if (notify == 0) {
    __atomic_sub_fetch(&sDispatching, 1, __ATOMIC_SEQ_CST);
    return;
  }
  // Volatile, like levels below, because both are needed after control has come back through
  // SetJmp a second time, when values kept in registers may be lost.
  ooThreadUnix* volatile thread = ooThread_GetCurrent();
  // A thread unknown to the VM has no MustComplete levels to release and no frames to push, so the
  // agent is called directly.
  if (thread == 0) {
    notify(event);
    __atomic_sub_fetch(&sDispatching, 1, __ATOMIC_SEQ_CST);
    return;
  }
  ooJNIFrame frame;
  memset(&frame, 0, sizeof frame);
  ooJNIFrame_Push(&frame, 0);
  volatile int levels = ooThread::ReleaseMustComplete(thread);
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // The result is 0 on the direct pass; a throw out of the agent lands here again with another
  // value. Both branches pop the handler, so the thread's handler chain is as before.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    notify(event);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    ooObject* exception = ooCatchHandler_GetException(&handler);
    if (exception != 0) {
      // The agent let a Java exception out: it is printed, whatever printing throws is dropped.
      ooThread::EnterMustComplete(thread);
      // Printing the trace runs Java code, which may collect, so the exception is held in a rooted
      // slot.
      ooObject* roots[1];
      ooGCFrame gcFrame;
      ooGCFrame_Push(&gcFrame, roots, sizeof(roots));
      roots[0] = exception;
      ooCatchHandler printing;
      ooCatchHandler_Push(&printing);
      if (ooRegisters_SetJmp(&printing.fRegisters) == 0) {
        ooWellKnown_CallPrintStackTrace(roots[0]);
        ooCatchHandler_Pop(&printing);
      } else {
        ooCatchHandler_Pop(&printing);
      }
      ooGCFrame_PopResult(&gcFrame, 0);
      ooThread::LeaveMustComplete(thread);
    }
  }
  // The agent's code has been left by now, so a waiting ooJVMPI_StopPosting may go on before this
  // thread takes back its MustComplete levels.
  __atomic_sub_fetch(&sDispatching, 1, __ATOMIC_SEQ_CST);
  if (levels > 0) ooThread::RestoreMustComplete(thread, levels);
  ooJNIFrame_Pop(0, 1);
}

void ooJVMPI_PostSimpleEvent(int type) {
  if (type == JVMPI_EVENT_JVM_INIT_DONE) {
    // Set before the test, since shouldPost refuses everything, this event included, while the
    // flag is 0. It is set even if no agent wants the event, so that later events can pass.
    sJVMPIInitDone = 1;
    if (!shouldPost(type)) return;
    postSimple(type);
    postInitialState();
    return;
  }
  if (!shouldPost(type)) return;
  postSimple(type);
}

// The method ID is the address of the ooMethod. The event carries no object pointer, so the
// collector is left on.
void ooJVMPI_PostMethodEntry(ooMethod* method) {
  if (!shouldPost(JVMPI_EVENT_METHOD_ENTRY)) return;
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, JVMPI_EVENT_METHOD_ENTRY, 0);
  event.u.method.method_id = (jmethodID)method;
  ooJVMPI_DispatchEvent(&event);
}

// Like the plain entry event but with the receiver's ID. For static and native methods the
// receiver stays 0.
void ooJVMPI_PostMethodEntry2(ooMethod* method) {
  if (!shouldPost(JVMPI_EVENT_METHOD_ENTRY2)) return;
  ooObject* receiver = 0;
  if ((method->fFlags & (ooMethod::STATIC | ooMethod::NATIVE)) == 0) {
    ooFrameIterator frames(0);
    if (frames.NextJavaFrame(1)) {
      // The top Java frame must belong to the method being entered; if it does not, its first slot
      // is not this method's receiver and no event is sent.
      if (frames.fMethod != method) return;
      receiver = (ooObject*)(uintptr_t)*frames.fFSP;
    }
  }
  ooJVMPI_DisableGC();
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, JVMPI_EVENT_METHOD_ENTRY2, 0);
  event.u.method_entry2.method_id = (jmethodID)method;
  event.u.method_entry2.obj_id = (jobjectID)(uintptr_t)ooJVMPI_ObjectID(receiver);
  ooJVMPI_DispatchEvent(&event);
  ooJVMPI_EnableGC();
}

void ooJVMPI_PostMethodExit(ooMethod* method) {
  if (!shouldPost(JVMPI_EVENT_METHOD_EXIT)) return;
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, JVMPI_EVENT_METHOD_EXIT, 0);
  event.u.method.method_id = (jmethodID)method;
  ooJVMPI_DispatchEvent(&event);
}

// Reports one object, with its class or array type. With requested set, the posting rule is
// skipped and JVMPI_REQUESTED_EVENT is added to the type so that the agent can tell the two apart.
void ooJVMPI_PostObjectAlloc(ooObject* object, int arena, u32 size, int requested) {
  if (object == 0 || (!requested && !shouldPost(JVMPI_EVENT_OBJECT_ALLOC))) return;
  ooJVMPI_DisableGC();
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, JVMPI_EVENT_OBJECT_ALLOC + (requested ? JVMPI_REQUESTED_EVENT : 0), 0);
  ooClass* klass = classOf(object);
  event.u.obj_alloc.arena_id = arena;
  event.u.obj_alloc.size = (jint)size;
  event.u.obj_alloc.obj_id = (jobjectID)(uintptr_t)ooJVMPI_ObjectID(object);
  if (klass->IsArray()) {
    ooArrayClass* arrayClass = (ooArrayClass*)klass;
    ooClass* element = arrayClass->fElementClass;
    // An int[] has one dimension and a primitive element, so is_array is JVMPI_INT and class_id
    // stays 0. An int[][] or a String[] fails the test and is reported as JVMPI_CLASS with the
    // element class's ID.
    if (arrayClass->fDimensions == 1 && element != 0 && element->IsPrimitive()) {
      event.u.obj_alloc.is_array = basicType(element);
    } else {
      event.u.obj_alloc.is_array = JVMPI_CLASS;
      event.u.obj_alloc.class_id = (jobjectID)(uintptr_t)ooJVMPI_ObjectID(element);
    }
  } else {
    event.u.obj_alloc.is_array = JVMPI_NORMAL_OBJECT;
    // For the Class class, object and class are the same; class_id then stays 0 rather than naming
    // the object being announced.
    if ((ooObject*)klass != object) event.u.obj_alloc.class_id = (jobjectID)(uintptr_t)ooJVMPI_ObjectID(klass);
  }
  ooJVMPI_DispatchEvent(&event);
  ooJVMPI_EnableGC();
}

bool ooJVMPI_IsObjectFreeEnabled() { return shouldPost(JVMPI_EVENT_OBJECT_FREE); }

// Takes an ID instead of an object, so nothing here reads the memory of the freed object.
void ooJVMPI_PostObjectFree(u32 objectID) {
  if (!shouldPost(JVMPI_EVENT_OBJECT_FREE)) return;
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, JVMPI_EVENT_OBJECT_FREE, 0);
  event.u.obj_free.obj_id = (jobjectID)(uintptr_t)objectID;
  ooJVMPI_DispatchEvent(&event);
}

// Reports a thread, which need not be the caller: env_id is set to the subject. A thread without
// fMCValid is skipped even when requested. For an end event only the IDs are filled.
void ooJVMPI_PostThreadStartEnd(ooThreadUnix* thread, int isStart, int requested) {
  int type = isStart ? JVMPI_EVENT_THREAD_START : JVMPI_EVENT_THREAD_END;
  if (thread == 0 || (!requested && !shouldPost(type)) || !thread->fMCValid) return;
  ooJVMPI_DisableGC();
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, type + (requested ? JVMPI_REQUESTED_EVENT : 0), thread);
  // The names live in this stack frame, so the agent must copy what it wants to keep before it
  // returns.
  char nameBuffer[256];
  char groupBuffer[256];
  char parentBuffer[256];
  event.u.thread_start.thread_env_id = (JNIEnv*)thread;
  event.u.thread_start.thread_id = (jobjectID)(uintptr_t)ooJVMPI_ObjectID(thread->fJavaThread);
  if (isStart) {
    ooString* name = thread->fName;
    // The record's own name comes first, then the name of the Java thread, then "<system>" when
    // there is neither.
    if (name == 0 && thread->fJavaThread != 0) name = ooWellKnown_GetThreadName(thread->fJavaThread);
    if (name != 0) ooString_CopyUTF8(name, nameBuffer, sizeof nameBuffer);
    else strcpy(nameBuffer, "<system>");
    event.u.thread_start.thread_name = nameBuffer;
    ooObject* group = thread->fJavaThread != 0 ? ooWellKnown_GetObject(kWK_Thread_group, thread->fJavaThread) : 0;
    if (group != 0) {
      ooString_CopyUTF8((ooString*)ooWellKnown_GetObject(kWK_ThreadGroup_name, group), groupBuffer, sizeof groupBuffer);
      event.u.thread_start.group_name = groupBuffer;
      ooObject* parent = ooWellKnown_GetObject(kWK_ThreadGroup_parent, group);
      // A group without a parent leaves parent_name at 0; "<unknown>" is used only when there is
      // no group at all.
      if (parent != 0) {
        ooString_CopyUTF8((ooString*)ooWellKnown_GetObject(kWK_ThreadGroup_name, parent), parentBuffer,
                          sizeof parentBuffer);
        event.u.thread_start.parent_name = parentBuffer;
      }
    } else {
      event.u.thread_start.group_name = (char*)"<unknown>";
      event.u.thread_start.parent_name = (char*)"<unknown>";
    }
  }
  ooJVMPI_DispatchEvent(&event);
  ooJVMPI_EnableGC();
}

// The outputs start as the input, so the caller has usable bytes on every path. If *outBytes
// differs from bytes afterwards, it is the buffer the agent supplied, and the caller has to deal
// with it.
void ooJVMPI_PostClassLoadHook(const u8* bytes, u32 length, const u8** outBytes, u32* outLength) {
  *outBytes = bytes;
  *outLength = length;
  if (!shouldPost(JVMPI_EVENT_CLASS_LOAD_HOOK)) return;
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, JVMPI_EVENT_CLASS_LOAD_HOOK, 0);
  event.u.class_load_hook.class_data = (unsigned char*)bytes;
  event.u.class_load_hook.class_data_len = (jint)length;
  // The agent is to get the memory for a replacement class from this function, so that it comes
  // from the VM's allocator.
  event.u.class_load_hook.malloc_f = (void* (*)(unsigned int))ooJVMPI_AllocZeroed;
  ooJVMPI_DispatchEvent(&event);
  if (event.u.class_load_hook.new_class_data != 0) {
    *outBytes = event.u.class_load_hook.new_class_data;
    *outLength = (u32)event.u.class_load_hook.new_class_data_len;
  }
}

// Describes a class with its methods and fields in temporary arrays that are freed once the agent
// returns. If an array cannot be allocated, its count is reported as 0 and the event still goes
// out.
void ooJVMPI_PostClassLoad(ooClass* klass, int requested) {
  if (klass == 0 || (!requested && !shouldPost(JVMPI_EVENT_CLASS_LOAD))) return;
  ooJVMPI_DisableGC();
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, JVMPI_EVENT_CLASS_LOAD + (requested ? JVMPI_REQUESTED_EVENT : 0), 0);
  event.u.class_load.class_name = utf8(klass->fName, "");
  ooString** debugInfo = klass->fDebugInfo;
  event.u.class_load.source_name =
      (char*)(debugInfo != 0 && debugInfo[0] != 0 ? ooString_EnsureUTF8(debugInfo[0]) : "<no debug info>");
  event.u.class_load.num_interfaces = klass->fInterfaceCount;
  u32 methodCount = klass->fMethodCount;
  JVMPI_Method* methods = (JVMPI_Method*)ooJVMPI_AllocZeroed(methodCount * sizeof(JVMPI_Method));
  for (u32 i = 0; methods != 0 && i < methodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    JVMPI_Method* out = &methods[i];
    out->method_name = (char*)utf8(method->fName, "");
    out->method_signature = (char*)utf8(method->fSignature, "");
    // The same address that the method entry and exit events send, so the agent can match them to
    // this table.
    out->method_id = (jmethodID)method;
    ooByteCode* code = method->fByteCode;
    // The line numbers double as markers: -3 for a native method, -2 for one without bytecode, 0
    // for bytecode without a line table.
    if ((method->fFlags & ooMethod::NATIVE) != 0) {
      out->start_lineno = out->end_lineno = -3;
    } else if (code == 0) {
      out->start_lineno = out->end_lineno = -2;
    } else if (ooByteCode::GetLineNumberTable(code) == 0) {
      out->start_lineno = out->end_lineno = 0;
    } else {
      out->start_lineno = ooByteCode::PCToLine(code, 0);
      // The last code offset is the length less one, so a length of 12 looks up offset 11; an
      // empty body uses offset 0.
      i32 end = ooByteCode::PCToLine(code, code->fCodeLength > 0 ? code->fCodeLength - 1 : 0);
      // The last instruction may belong to an earlier line than the first, as in some loops: a
      // start of 40 and an end of 38 are reported as 40 to 40.
      out->end_lineno = end < out->start_lineno ? out->start_lineno : end;
    }
  }
  event.u.class_load.num_methods = methods != 0 ? (jint)methodCount : 0;
  event.u.class_load.methods = methods;
  // Statics and instance fields are counted first, because each kind gets an array of its own
  // size.
  u32 statics = 0;
  u32 instances = 0;
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    if (klass->fFields[i].fFlags & ooField::STATIC) statics++;
    else instances++;
  }
  JVMPI_Field* staticFields = (JVMPI_Field*)ooJVMPI_AllocZeroed(statics * sizeof(JVMPI_Field));
  JVMPI_Field* instanceFields = (JVMPI_Field*)ooJVMPI_AllocZeroed(instances * sizeof(JVMPI_Field));
  u32 s = 0;
  u32 n = 0;
  for (u32 i = 0; staticFields != 0 && instanceFields != 0 && i < klass->fFieldCount; i++) {
    ooField* field = &klass->fFields[i];
    JVMPI_Field* out = (field->fFlags & ooField::STATIC) ? &staticFields[s++] : &instanceFields[n++];
    out->field_name = (char*)utf8(field->fName, "");
    out->field_signature = (char*)utf8(field->fSignature, "");
  }
  // These are the numbers of entries filled, not the numbers counted, so they stay 0 if the fill
  // loop was skipped.
  event.u.class_load.num_static_fields = (jint)s;
  event.u.class_load.statics = staticFields;
  event.u.class_load.num_instance_fields = (jint)n;
  event.u.class_load.instances = instanceFields;
  event.u.class_load.class_id = (jobjectID)(uintptr_t)ooJVMPI_ObjectID(klass);
  ooJVMPI_DispatchEvent(&event);
  ooJVMPI_Free(methods);
  ooJVMPI_Free(staticFields);
  ooJVMPI_Free(instanceFields);
  ooJVMPI_EnableGC();
}

// Sends plain totals and no object pointers, so the collector is not switched off here.
void ooJVMPI_PostGCFinish(u64 usedObjects, u64 usedSpace, u64 totalSpace) {
  if (!shouldPost(JVMPI_EVENT_GC_FINISH)) return;
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, JVMPI_EVENT_GC_FINISH, 0);
  event.u.gc_info.used_objects = (jlong)usedObjects;
  event.u.gc_info.used_object_space = (jlong)usedSpace;
  event.u.gc_info.total_object_space = (jlong)totalSpace;
  ooJVMPI_DispatchEvent(&event);
}

void ooJVMPI_PostMonitorContendedEnter(ooObject* object) { postMonitor(JVMPI_EVENT_MONITOR_CONTENDED_ENTER, object); }
void ooJVMPI_PostMonitorContendedEntered(ooObject* object) { postMonitor(JVMPI_EVENT_MONITOR_CONTENDED_ENTERED, object); }
void ooJVMPI_PostMonitorContendedExit(ooObject* object) { postMonitor(JVMPI_EVENT_MONITOR_CONTENDED_EXIT, object); }
void ooJVMPI_PostMonitorWait(ooObject* object, i64 timeout) { postMonitorWait(JVMPI_EVENT_MONITOR_WAIT, object, timeout); }
void ooJVMPI_PostMonitorWaited(ooObject* object, i64 timeout) {
  postMonitorWait(JVMPI_EVENT_MONITOR_WAITED, object, timeout);
}
