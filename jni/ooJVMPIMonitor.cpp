// Raw monitors (object monitors of name Strings, marked "JVMPI_RAWMONITOR") and the thread
// control of the profiler interface. The agent calls these outside MustComplete; each takes
// it around its work with the VM so that the collector does not move the objects it uses.
#include <pthread.h>
#include <stdio.h>
#include <string.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "jni/ooJNIFrame.h"
#include "jni/ooJVMPI.h"
#include "jni/ooJVMPIInternal.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooFormat.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

// Gives the agent raw monitors, thread control and thread-local storage. A raw monitor is a record
// on a linked list whose name String lends its object monitor; enter, exit, wait and notify pass
// from the handle to that String. The object monitor's section carries this text as its name, and
// ooJVMPI_FindRawMonitor leads from a section back to its record. Work on VM objects is bracketed
// by enterVM and leaveVM, while the list has a mutex of its own. A JNIEnv handed in by the agent
// is the thread record itself.
const char kJVMPIRawMonitorKind[] = "JVMPI_RAWMONITOR";

namespace {

// Head and tail of a doubly linked list in order of creation, both 0 when it is empty and both
// changed only under sRawMonitorLock.
ooJVMPIRawMonitor* sJVMPIRawMonitors;      // head
ooJVMPIRawMonitor* sJVMPIRawMonitorsTail;
i32 sJVMPIRawMonitorCounter;
pthread_mutex_t sRawMonitorLock = PTHREAD_MUTEX_INITIALIZER;

// Returns the current thread for the matching leaveVM, or 0 for a thread the VM does not know, in
// which case both do nothing.
ooThreadUnix* enterVM() {
  ooThreadUnix* self = ooThread_GetCurrent();
  if (self != 0) ooThread::EnterMustComplete(self);
  return self;
}

void leaveVM(ooThreadUnix* self) {
  if (self != 0) ooThread::LeaveMustComplete(self);
}

// The object's monitor word holds the address of its section; callers take 0 to mean that there is
// none yet.
ooCriticalSectionMD* sectionOf(ooObject* object) {
  u32 monitor = __atomic_load_n(&object->fMonitor, __ATOMIC_ACQUIRE);
  return (ooCriticalSectionMD*)(uintptr_t)monitor;
}

}  // namespace

// The list lock is a plain mutex taken outside MustComplete (nothing inside it blocks on the VM).
void ooJVMPI_LockRawMonitors() {
  ooThreadUnix* self = ooThread_GetCurrent();
  int levels = self != 0 ? ooThread::ReleaseMustComplete(self) : 0;
  pthread_mutex_lock(&sRawMonitorLock);
  // The levels come back only once the mutex is held, so the caller returns with both.
  if (self != 0 && levels > 0) ooThread::RestoreMustComplete(self, levels);
}

void ooJVMPI_UnlockRawMonitors() { pthread_mutex_unlock(&sRawMonitorLock); }

ooJVMPIRawMonitor* ooJVMPI_FindRawMonitor(ooCriticalSectionMD* section) {
  for (ooJVMPIRawMonitor* raw = sJVMPIRawMonitors; raw != 0; raw = raw->fNext) {
    if (raw->fName != 0 && sectionOf(raw->fName) == section) return raw;
  }
  return 0;
}

extern "C" {

JVMPI_RawMonitor ooJVMPI_RawMonitorCreate(char* name) {
  ooJVMPIRawMonitor* raw = (ooJVMPIRawMonitor*)ooJVMPI_AllocZeroed(sizeof(ooJVMPIRawMonitor));
  if (raw == 0) return 0;
  ooJVMPI_LockRawMonitors();
  i32 counter = ++sJVMPIRawMonitorCounter;
  if (name != 0) {
    // At most 255 bytes of the name are kept. strncpy adds no terminator when the name is that
    // long or longer, so the last byte is set by hand.
    strncpy(raw->fNameText, name, 255);
    raw->fNameText[255] = 0;
  } else {
    ooFormat_snprintf(raw->fNameText, sizeof raw->fNameText, "rawmonitor-%d", (int)counter);
  }
  sJVMPIRawMonitorCounter++;
  ooJVMPI_UnlockRawMonitors();

  ooThreadUnix* self = enterVM();
  // Making the String and its monitor could itself cause events, which would call the agent in the
  // middle of its own request.
  ooJVMPI_SuppressPosting();
  ooString* string = ooString_NewEx((const u8*)raw->fNameText, -1, false);
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = string;
  // Entering and leaving once makes the VM create the section, so that there is something to mark
  // below.
  ooObjMonitor_Enter(roots[0]);
  ooObjMonitor_Exit(roots[0], 0);
  ooCriticalSectionMD* section = sectionOf(roots[0]);
  if (section != 0) section->fName = kJVMPIRawMonitorKind;
  raw->fName = (ooString*)ooMemory::AddGlobalRef(ooMemory::sJavaHeap, roots[0]);
  if (raw->fName == 0) raw->fName = (ooString*)roots[0];
  ooGCFrame_PopResult(&frame, 0);
  ooJVMPI_AllowPosting();
  leaveVM(self);

  ooJVMPI_LockRawMonitors();
  // Linked only now that the name and the section are ready, so a walk of the list does not meet a
  // half-made record.
  raw->fPrevious = sJVMPIRawMonitorsTail;
  if (sJVMPIRawMonitorsTail != 0) sJVMPIRawMonitorsTail->fNext = raw;
  else sJVMPIRawMonitors = raw;
  sJVMPIRawMonitorsTail = raw;
  ooJVMPI_UnlockRawMonitors();
  return (JVMPI_RawMonitor)raw;
}

void ooJVMPI_RawMonitorEnter(JVMPI_RawMonitor monitor) {
  if (monitor == 0) return;
  ooThreadUnix* self = enterVM();
  ooObjMonitor_Enter(((ooJVMPIRawMonitor*)monitor)->fName);
  leaveVM(self);
}

void ooJVMPI_RawMonitorExit(JVMPI_RawMonitor monitor) {
  if (monitor == 0) return;
  ooThreadUnix* self = enterVM();
  if (ooObjMonitor_Exit(((ooJVMPIRawMonitor*)monitor)->fName, 1) != 0) {
    // Leaving a monitor the thread does not hold throws into the agent's thread.
    ooObject* exception = ooException::IllegalMonitorState();
    // The throw does not come back, so MustComplete has to be left before it; the leaveVM at the
    // end serves only the normal path.
    leaveVM(self);
    ooCatchHandler_Throw(kCatchTypeObject, exception);
  }
  leaveVM(self);
}

// Waits only if the section exists, has been entered and has an owner; otherwise it returns at
// once without an error.
void ooJVMPI_RawMonitorWait(JVMPI_RawMonitor monitor, jlong ms) {
  if (monitor == 0) return;
  ooThreadUnix* self = enterVM();
  ooObject* name = ((ooJVMPIRawMonitor*)monitor)->fName;
  ooCriticalSectionMD* section = sectionOf(name);
  if (section != 0 && section->fEnterCount != 0 && section->fOwningThread != 0) {
    ooObjMonitor_WaitUnchecked(name, ms);
  }
  leaveVM(self);
}

void ooJVMPI_RawMonitorNotifyAll(JVMPI_RawMonitor monitor) {
  if (monitor == 0) return;
  ooThreadUnix* self = enterVM();
  ooObjMonitor_NotifyAllUnchecked(((ooJVMPIRawMonitor*)monitor)->fName);
  leaveVM(self);
}

// Unlinks the record before dropping its global reference and freeing it, so that a walk under the
// list lock cannot reach it any more. Removing the only record sets head and tail to 0. The handle
// must not be used afterwards.
void ooJVMPI_RawMonitorDestroy(JVMPI_RawMonitor monitor) {
  if (monitor == 0) return;
  ooJVMPIRawMonitor* raw = (ooJVMPIRawMonitor*)monitor;
  ooJVMPI_LockRawMonitors();
  if (raw->fPrevious != 0) raw->fPrevious->fNext = raw->fNext;
  else sJVMPIRawMonitors = raw->fNext;
  if (raw->fNext != 0) raw->fNext->fPrevious = raw->fPrevious;
  else sJVMPIRawMonitorsTail = raw->fPrevious;
  ooJVMPI_UnlockRawMonitors();
  ooThreadUnix* self = enterVM();
  if (ooMemory::sJavaHeap != 0) ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, raw->fName);
  leaveVM(self);
  ooJVMPI_Free(raw);
}

// A null env and the calling thread itself are ignored, as they are in ResumeThread.
void ooJVMPI_SuspendThread(JNIEnv* env) {
  ooThreadUnix* thread = (ooThreadUnix*)env;
  if (thread == 0 || thread == ooThread_GetCurrent()) return;
  ooJThread::Suspend(thread);
}

void ooJVMPI_ResumeThread(JNIEnv* env) {
  ooThreadUnix* thread = (ooThreadUnix*)env;
  if (thread == 0 || thread == ooThread_GetCurrent()) return;
  ooJThread::Resume(thread);
}

jint ooJVMPI_GetThreadStatus(JNIEnv* env) {
  ooThreadUnix* thread = (ooThreadUnix*)env;
  if (thread == 0) {
    printf("[JVMPI] ??? ooJVMPI_GetThreadStatus() for 0 thread called?\n");
    fflush(stdout);
    return 0;
  }
  jint status;
  // The order decides: a thread in the run queue with a positive fMCCounter is runnable, then one
  // queued on a wait object is in a monitor wait, and the rest count as a condition wait.
  if (thread->fInRunQueue && thread->fMCCounter > 0) status = JVMPI_THREAD_RUNNABLE;
  else if (thread->fWaitObject != 0 && thread->fInWaitQueue) status = JVMPI_THREAD_MONITOR_WAIT;
  else status = JVMPI_THREAD_CONDVAR_WAIT;
  // Added on top of the state, so the agent has to separate the flag from the state to read
  // either.
  if (thread->fInterrupted) status += JVMPI_THREAD_INTERRUPTED;
  return status;
}

jboolean ooJVMPI_ThreadHasRun(JNIEnv* env) { return 1; }

}  // extern "C"

namespace {

// First code of a system thread: the agent's function arrives as the argument and is called with
// the thread record. It runs with the MustComplete levels released, and they are restored before
// the frame is popped.
void systemThreadMain(ooThreadUnix* thread, void* argument) {
  void (*function)(void*) = (void (*)(void*))argument;
  ooJNIFrame_Push(0, 0);
  int levels = ooThread::ReleaseMustComplete(thread);
  function((void*)thread);
  if (levels > 0) ooThread::RestoreMustComplete(thread, levels);
  ooJNIFrame_Pop(0, 1);
}

}  // namespace

extern "C" {

jint ooJVMPI_CreateSystemThread(char* name, jint priority, void (*function)(void*)) {
  ooThreadUnix* self = enterVM();
  ooThreadUnix* thread =
      ooThreadUnix::NewSystemThread(systemThreadMain, (void*)function, name != 0 ? name : "JVMPI", 0, false);
  leaveVM(self);
  if (thread == 0) return JVMPI_FAIL;
  thread->fIsDaemon = 1;
  // Only the two ends are mapped specially: 1 stays 1 and 10 becomes 11. Any other value becomes
  // 5, so 7 also gives 5.
  ooThreadUnix::SetPriority(thread, priority == 1 ? 1 : priority == 10 ? 11 : 5);
  // The record is not touched after this, as the hold that kept it for the settings above is given
  // up.
  ooThreadUnix::Release(thread);
  return JVMPI_SUCCESS;
}

void ooJVMPI_SetThreadLocalStorage(JNIEnv* env, void* pointer) {
  if (env != 0) ((ooThreadUnix*)env)->fJVMPIData = (u32)(uintptr_t)pointer;
}

// Gives back what SetThreadLocalStorage stored for that thread, or 0 for a null env.
void* ooJVMPI_GetThreadLocalStorage(JNIEnv* env) {
  return env != 0 ? (void*)(uintptr_t)((ooThreadUnix*)env)->fJVMPIData : 0;
}

// Suspending and resuming lists is not offered: every result says so.
void ooJVMPI_SuspendThreadList(jint count, JNIEnv** envs, jint* results) {
  // A null results array ends the loop at once; the threads themselves are not touched.
  for (jint i = 0; results != 0 && i < count; i++) results[i] = JVMPI_FAIL;
}

void ooJVMPI_ResumeThreadList(jint count, JNIEnv** envs, jint* results) {
  for (jint i = 0; results != 0 && i < count; i++) results[i] = JVMPI_FAIL;
}

}  // extern "C"
