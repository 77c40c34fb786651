// The profiler interface record and its services: identifiers, collector control, CPU time,
// call traces and ProfilerExit. Stops of the world are counted (sJVMPIStopCount) under one
// lock so that nested and concurrent stops pair with exactly one resume.
#include "jni/ooJVMPI.h"

#include <pthread.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "engine/ooFrameIterator.h"
#include "launcher/ooVMExit.h"
#include "memory/ooMemory.h"
#include "platform/ooSysMem.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

// Gives an agent its table of services and implements those for identifiers, collector control,
// CPU time and call traces. The table is filled by position, so its entries must keep the member
// order of JVMPI_Interface. Trace services stop the world, walk frames with ooFrameIterator and
// resume; sJVMPIStopCount lets such stops nest. Identifiers go through the Java heap's ID map.
// Blocks from ooJVMPI_AllocZeroed have to go back through ooJVMPI_Free.
JVMPI_Interface sInterface = {
    JVMPI_VERSION_1,
    0,
    ooJVMPI_EnableEvent,
    ooJVMPI_DisableEvent,
    ooJVMPI_RequestEvent,
    ooJVMPI_GetCallTrace,
    ooJVMPI_ProfilerExit,
    ooJVMPI_RawMonitorCreate,
    ooJVMPI_RawMonitorEnter,
    ooJVMPI_RawMonitorExit,
    ooJVMPI_RawMonitorWait,
    ooJVMPI_RawMonitorNotifyAll,
    ooJVMPI_RawMonitorDestroy,
    ooJVMPI_GetCurrentThreadCpuTime,
    ooJVMPI_SuspendThread,
    ooJVMPI_ResumeThread,
    ooJVMPI_GetThreadStatus,
    ooJVMPI_ThreadHasRun,
    ooJVMPI_CreateSystemThread,
    ooJVMPI_SetThreadLocalStorage,
    ooJVMPI_GetThreadLocalStorage,
    ooJVMPI_DisableGC,
    ooJVMPI_EnableGC,
    ooJVMPI_RunGC,
    ooJVMPI_GetThreadObject,
    ooJVMPI_GetMethodClass,
    ooJVMPI_jobjectID2jobject,
    ooJVMPI_jobject2jobjectID,
    ooJVMPI_SuspendThreadList,
    ooJVMPI_ResumeThreadList,
};

// Nesting of the profiler's stops; the first stop and the last resume happen under sStopLock.
i32 sJVMPIStopCount;
pthread_mutex_t sStopLock = PTHREAD_MUTEX_INITIALIZER;

// Takes the stop lock with the caller's MustComplete levels released: a thread that stops
// the world while holding it must be able to stop this one.
int lockStops() {
  // Without a current thread record there are no levels to release and the result is 0. The result
  // must reach unlockStops, which restores that many.
  ooThreadUnix* self = ooThread_GetCurrent();
  int levels = self != 0 ? ooThread::ReleaseMustComplete(self) : 0;
  pthread_mutex_lock(&sStopLock);
  return levels;
}

// Unlocks before it restores the levels; the other order would bring back the state lockStops
// avoids, a lock holder inside MustComplete.
void unlockStops(int levels) {
  pthread_mutex_unlock(&sStopLock);
  ooThreadUnix* self = ooThread_GetCurrent();
  if (self != 0 && levels > 0) ooThread::RestoreMustComplete(self, levels);
}

// The heaps whose collection-disable counters the agent controls, each once.
u32 collectedHeaps(ooMemory** heaps) {
  // The tests make globals that share one heap count once: if all three are the same heap the
  // result is 1, and a disable adds 1 to its counter, not 3. The caller's array needs room for
  // three.
  u32 count = 0;
  ooMemory* java = ooMemory::sJavaHeap;
  if (java != 0) heaps[count++] = java;
  if (ooMemory::sNativeHeap != 0 && ooMemory::sNativeHeap != java) heaps[count++] = ooMemory::sNativeHeap;
  if (ooMemory::sSystemHeap != 0 && ooMemory::sSystemHeap != java && ooMemory::sSystemHeap != ooMemory::sNativeHeap) {
    heaps[count++] = ooMemory::sSystemHeap;
  }
  return count;
}

}  // namespace

JVMPI_Interface* ooJVMPI_GetInterface() { return &sInterface; }

void* ooJVMPI_AllocZeroed(u32 size) {
  void* block = ooSysMem_AllocateChunk(size != 0 ? size : 1);
  if (block != 0) memset(block, 0, size);
  return block;
}

void ooJVMPI_Free(void* block) {
  if (block != 0) ooSysMem_DisposeChunk(block);
}

u32 ooJVMPI_ObjectID(ooObject* object) {
  if (object == 0) return 0;
  ooMemory* heap = ooMemory::sJavaHeap;
  // Without a Java heap there is no ID map, so the address itself, cut to 32 bits, serves as the
  // ID.
  if (heap == 0) return (u32)(uintptr_t)object;
  return ooMemory::GetObjectID(heap, object);
}

extern "C" {

jobjectID ooJVMPI_jobject2jobjectID(jobject object) { return (jobjectID)(uintptr_t)ooJVMPI_ObjectID((ooObject*)object); }

jobject ooJVMPI_jobjectID2jobject(jobjectID id) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return (jobject)id;
  if (id == 0) return 0;
  return (jobject)ooMemory::GetObjectForID(heap, (u32)(uintptr_t)id);
}

jobjectID ooJVMPI_GetThreadObject(JNIEnv* env) { return (jobjectID)env; }

jobjectID ooJVMPI_GetMethodClass(jmethodID method) {
  if (method == 0) return 0;
  return (jobjectID)(uintptr_t)ooJVMPI_ObjectID(((ooMethod*)method)->fClass);
}

// Adds one level on each distinct heap, so calls nest and each needs its own ooJVMPI_EnableGC. The
// update is atomic because ooJVMPI_HeapDump swaps the Java heap's counter while a dump runs.
void ooJVMPI_DisableGC() {
  ooMemory* heaps[3];
  u32 count = collectedHeaps(heaps);
  for (u32 i = 0; i < count; i++) __atomic_add_fetch(&heaps[i]->fGCDisabled, 1, __ATOMIC_SEQ_CST);
}

void ooJVMPI_EnableGC() {
  ooMemory* heaps[3];
  u32 count = collectedHeaps(heaps);
  for (u32 i = 0; i < count; i++) __atomic_sub_fetch(&heaps[i]->fGCDisabled, 1, __ATOMIC_SEQ_CST);
}

void ooJVMPI_RunGC() {
  if (ooMemory::sJavaHeap == 0) return;
  ooThreadUnix* self = ooThread_GetCurrent();
  if (self != 0) ooThread::EnterMustComplete(self);
  ooMemory::RequestGC(ooMemory::sJavaHeap, 4);
  if (self != 0) ooThread::LeaveMustComplete(self);
}

jlong ooJVMPI_GetCurrentThreadCpuTime() {
  rusage usage;
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  // Both parts are brought to nanoseconds in 64 bits before they are added: 2 s and 500 us give
  // 2000000000 + 500000 = 2000500000.
  i64 user = (i64)usage.ru_utime.tv_sec * 1000000000LL + (i64)usage.ru_utime.tv_usec * 1000LL;
  i64 system = (i64)usage.ru_stime.tv_sec * 1000000000LL + (i64)usage.ru_stime.tv_usec * 1000LL;
  return user + system;
}

void ooJVMPI_GetCallTrace(JVMPI_CallTrace* trace, jint depth) {
  if (trace == 0) return;
  // env_id names the thread to trace, and 0 means the caller. The stop keeps another thread's
  // frames from changing during the walk. A negative depth becomes 0, and the fill then leaves the
  // trace untouched.
  ooJVMPI_StopTheWorld();
  ooJVMPI_FillCallTrace(trace, depth > 0 ? (u32)depth : 0, (ooThreadUnix*)trace->env_id);
  ooJVMPI_ResumeTheWorld();
}

void ooJVMPI_ProfilerExit(jint code) {
  fflush(stdout);
  fprintf(stderr, "ooJVMPI_ProfilerExit(%d) called - TERMINATE VM!\n", (int)code);
  fflush(stderr);
  ooVM_ExitProcess(code);
}

}  // extern "C"

void ooJVMPI_StopTheWorld() {
  int levels = lockStops();
  // Only the step from 0 to 1 stops the world. Two stops and two resumes run the count through 1,
  // 2, 1, 0, and threads run again at the last.
  if (sJVMPIStopCount++ == 0) {
    // The stop itself is made from inside MustComplete, like every stopper's.
    ooThreadUnix* self = ooThread_GetCurrent();
    if (self != 0) ooThread::EnterMustComplete(self);
    ooThreadQueue::StopTheWorld(false, false);
    if (self != 0) ooThread::LeaveMustComplete(self);
  }
  unlockStops(levels);
}

void ooJVMPI_ResumeTheWorld() {
  int levels = lockStops();
  // A surplus resume does nothing. Without the test for a positive count it would leave -1, and
  // the next stop would not see 0 and would skip the real stop.
  if (sJVMPIStopCount > 0 && --sJVMPIStopCount == 0) ooThreadQueue::ResumeTheWorld(false);
  unlockStops(levels);
}

// Java frames and native method frames count; link frames without a method do not.
u32 ooJVMPI_CountFrames(ooThreadUnix* thread) {
  if (thread == 0 || thread->fMCCounter != 0) return 0;
  ooFrameIterator frames(thread);
  u32 count = 0;
  while (frames.Next(0)) {
    if (frames.fMethod != 0) count++;
  }
  return count;
}

void ooJVMPI_FillCallTrace(JVMPI_CallTrace* trace, u32 depth, ooThreadUnix* thread) {
  // The caller supplies trace->frames with room for depth entries. With a depth of 0 even
  // num_frames keeps its old value.
  if (trace == 0 || depth == 0) return;
  if (thread == 0) thread = ooThread_GetCurrent();
  trace->env_id = (JNIEnv*)thread;
  trace->num_frames = 0;
  if (thread == 0) return;
  ooFrameIterator frames(thread);
  while ((u32)trace->num_frames < depth && frames.Next(0)) {
    ooMethod* method = frames.fMethod;
    // A link frame uses up no slot: with depth 2 and the frames A, link, B, both A and B are
    // recorded.
    if (method == 0) continue;
    JVMPI_CallFrame* frame = &trace->frames[trace->num_frames++];
    frame->method_id = (jmethodID)method;
    if ((method->fFlags & (ooMethod::NATIVE | ooMethod::JNI)) != 0) {
      frame->lineno = -3;
    } else {
      i32 line = frames.GetLineNumber(0, 1);
      frame->lineno = line == 0 ? -1 : line;
    }
  }
}

void ooJVMPI_GetAllCallTraces(jint* outCount, JVMPI_CallTrace** outTraces, jint** outStatuses) {
  ooJVMPI_StopTheWorld();
  // The queue stays entered across both passes, so the list that was counted is the list that is
  // filled. traces[i] and statuses[i] describe the same thread.
  ooThreadQueue::Enter();
  u32 count = 0;
  for (ooThreadUnix* t = ooThreadQueue::GetFirstThread(); t != 0; t = t->fThreadQueue_next) count++;
  JVMPI_CallTrace* traces = (JVMPI_CallTrace*)ooJVMPI_AllocZeroed(count * sizeof(JVMPI_CallTrace));
  jint* statuses = (jint*)ooJVMPI_AllocZeroed(count * sizeof(jint));
  u32 index = 0;
  for (ooThreadUnix* t = ooThreadQueue::GetFirstThread(); t != 0 && index < count; t = t->fThreadQueue_next, index++) {
    JVMPI_CallTrace* trace = &traces[index];
    trace->env_id = (JNIEnv*)t;
    u32 frames = ooJVMPI_CountFrames(t);
    if (frames != 0) {
      trace->frames = (JVMPI_CallFrame*)ooJVMPI_AllocZeroed(frames * sizeof(JVMPI_CallFrame));
      ooJVMPI_FillCallTrace(trace, frames, t);
    }
    statuses[index] = ooJVMPI_GetThreadStatus((JNIEnv*)t);
  }
  ooThreadQueue::Leave();
  ooJVMPI_ResumeTheWorld();
  *outCount = (jint)count;
  *outTraces = traces;
  *outStatuses = statuses;
}

void ooJVMPI_FreeCallTraces(jint count, JVMPI_CallTrace* traces, jint* statuses) {
  if (traces != 0) {
    // The frame arrays go before the array that points to them. A thread without frames has a null
    // pointer here, which ooJVMPI_Free accepts.
    for (jint i = 0; i < count; i++) ooJVMPI_Free(traces[i].frames);
    ooJVMPI_Free(traces);
  }
  ooJVMPI_Free(statuses);
}
