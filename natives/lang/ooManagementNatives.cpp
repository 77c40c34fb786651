// Natives of the management beans in norq/lang/management: class loading, compilation,
// collectors, memory, memory managers and pools, runtime, threads, and the Java side of the
// memory-notification queue. Ids: pools and managers 1 and 2 are the Java heap (managers
// "Quick" and "Full"), 3 the system heap ("Native"). Thread walks hold "ThreadQueue::Lock"
// and never allocate while they do.
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "engine/ooJavaCall.h"
#include "engine/ooJValue.h"
#include "engine/ooWellKnown.h"
#include "launcher/ooVM.h"
#include "memory/ooMemory.h"
#include "memory/ooMemoryNotification.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooTime.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

// Supplies the management beans with figures read from the two heaps, the class namespace, the
// options, the thread list and, for CPU times, /proc. Pool and manager natives read an id from the
// bean and choose the heap by it. Thread natives look up a record under QueueLock, copy what they
// need and release the lock before allocating. The notification loop hangs a queue on a heap,
// passes its entries to Java until a shutdown entry comes, and takes the queue off again. The
// tables at the end bind the functions to their Java classes.
__attribute__((noreturn)) void throwNull() { ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer()); }

// Either heap may be absent, so the users of these two accessors test the pointer before following
// it.
ooMemory* javaHeap() { return ooMemory::sJavaHeap; }
ooMemory* systemHeap() { return ooMemory::sSystemHeap; }

// The heap behind a pool id: 1 and 2 the Java heap, 3 the system heap.
ooMemory* poolHeap(i32 id) {
  // Pools 1 and 2 share one heap, so a change made through one bean, such as a new threshold,
  // shows in the other. An unknown id gives 0, which callers answer with zero figures or ignore.
  if (id == 1 || id == 2) return javaHeap();
  if (id == 3) return systemHeap();
  return 0;
}

// The id lives in an int field of the Java bean. managerID also serves the garbage-collector
// beans, which are read through the field of MemoryManagerMXBeanImpl.
i32 poolID(ooObject* self) { return ooWellKnown_GetInt(kWK_MemoryPoolMXBeanImpl_id, self); }
i32 managerID(ooObject* self) { return ooWellKnown_GetInt(kWK_MemoryManagerMXBeanImpl_id, self); }

// A new MemoryUsage (initial, used, committed, maximum).
ooObject* newUsage(i64 initial, i64 used, i64 committed, i64 maximum) {
  ooNativeRoots<1> roots;
  roots.Push();
  ooWellKnown_Resolve(kWK_MemoryUsage_Constructor, 0, 0);
  // The instance is made without running a constructor, and the one with four figures is called
  // explicitly below. It stays rooted because that call runs Java code.
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_MemoryUsage), 0);
  ooJValue ignored;
  ooWellKnown_Call(&ignored, kWK_MemoryUsage_Constructor, roots[0], initial, used, committed, maximum);
  return roots.PopResult(roots[0]);
}

// The caller chooses the used figure, so the same helper serves present, peak and after-collection
// usage. The other three figures are the heap's present ones.
ooObject* usageOf(ooMemory* heap, u64 used) {
  return newUsage(heap->fInitialSize, (i64)used, heap->fHeapSize, heap->fMaxSize);
}

// "ThreadQueue::Lock" held in a link frame, so that a throw releases it.
struct QueueLock {
  ooILinkFrame fFrame;
  // Remembers whether Enter took the lock, so that Leave pops a frame only when one was pushed.
  bool fHeld;
  // While sLock is still null there is nothing to enter, and the walk goes ahead without it.
  void Enter() {
    fHeld = ooThreadQueue::sLock != 0;
    if (fHeld) ooCSectionFrame_Push(&fFrame, ooThreadQueue::sLock);
  }
  // The struct has no destructor, so each normal way out has to call Leave; the link frame covers
  // only a throw. Clearing fHeld makes a second Leave harmless.
  void Leave() {
    if (fHeld) ooCSectionFrame_Pop(&fFrame);
    fHeld = false;
  }
};

// A record past its thread's end() lingers a little: it counts as gone.
bool ended(ooThreadUnix* thread) { return thread->fJavaThread != 0 && ooWellKnown_GetThreadDead(thread->fJavaThread); }

// With the lock held: the live record with that Java id, 0 when none.
ooThreadUnix* recordByID(i64 id) {
  // The walk stops at the first record with the id; if that thread has ended, the answer is 0 and
  // the rest of the list is not searched.
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread; thread = thread->fThreadQueue_next) {
    if ((i64)thread->fThreadID == id) return ended(thread) ? 0 : thread;
  }
  return 0;
}

// With the lock held: the record a Thread leads to, 0 when it has none (not started, ended).
ooThreadUnix* recordOf(ooObject* javaThread) {
  // The Thread keeps the record's address in an int field; the step through u32 avoids sign
  // extension when it is widened to a pointer.
  ooThreadUnix* wanted = (ooThreadUnix*)(uintptr_t)(u32)ooWellKnown_GetInt(kWK_Thread_nativeThread, javaThread);
  if (wanted == 0) return 0;
  // The address is only compared, not followed, until the walk has met it in the list, because the
  // record may be gone while the Thread object lives on.
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread; thread = thread->fThreadQueue_next) {
    if (thread == wanted) return ended(thread) ? 0 : thread;
  }
  return 0;
}

// The utime and stime ticks of a task of this process from /proc/self/task/<tid>/stat. The
// command name may hold spaces and parentheses, so the fields are counted after the last ')'.
// False when the file cannot be read.
bool taskTicks(i32 tid, u64* outUser, u64* outSystem) {
  char path[64];
  snprintf(path, sizeof(path), "/proc/self/task/%d/stat", (int)tid);
  char text[1024];
  // The must-complete levels are given up around the file access and restored before the first
  // return that follows, so that no exit leaves them changed.
  int levels = ooThread_ReleaseMustComplete();
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  // One byte is held back for the terminator written below. A failed open is turned into length -1
  // and shares the exit for a failed or empty read.
  ssize_t length = fd < 0 ? -1 : read(fd, text, sizeof(text) - 1);
  if (fd >= 0) close(fd);
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  if (length <= 0) return false;
  text[length] = 0;
  // A command named "a) b" appears as "(a) b)", so searching from the front would stop inside the
  // name.
  char* after = strrchr(text, ')');
  if (after == 0) return false;
  // After ')': state is field 3; utime and stime are fields 14 and 15.
  u64 values[2] = {0, 0};
  // The command name is field 2, so the first word after the parenthesis, the state letter, makes
  // it 3. The loop ends once field 15 has been read.
  int field = 2;
  for (char* p = after + 1; *p != 0 && field < 15;) {
    while (*p == ' ') p++;
    if (*p == 0) break;
    field++;
    u64 number = 0;
    // Words that are not plain digits, such as the state letter or a field holding -1, are passed
    // over without complaint; they matter only in the two wanted fields.
    bool numeric = true;
    char* start = p;
    for (; *p != 0 && *p != ' '; p++) {
      if (*p >= '0' && *p <= '9') number = number * 10 + (u64)(*p - '0');
      else numeric = false;
    }
    // Field 14 goes to values[0] as user time and field 15 to values[1] as system time. An empty
    // or non-numeric word here makes the whole reading fail.
    if (field == 14 || field == 15) {
      if (!numeric || p == start) return false;
      values[field - 14] = number;
    }
  }
  // A line that ends early fails, and the caller's variables keep their old values.
  if (field < 15) return false;
  *outUser = values[0];
  *outSystem = values[1];
  return true;
}

// At 100 ticks a second, 250 ticks become 250 * 1000000000 / 100 = 2500000000 ns. Multiplying
// first keeps the fraction of a second; the product fits in 64 bits up to about 18.4 billion
// ticks. The fallback of 100 also avoids a division by zero when sysconf gives no usable answer.
i64 ticksToNanos(u64 ticks) {
  long perSecond = sysconf(_SC_CLK_TCK);
  if (perSecond <= 0) perSecond = 100;
  return (i64)(ticks * 1000000000ull / (u64)perSecond);
}

// The kernel task id of the thread with that Java id, 0 when no live thread has it.
i32 taskOf(i64 id) {
  // Only the task id is copied out under the lock, so the slower reading of /proc happens without
  // holding up the thread list. Should the task end in between, its file cannot be opened and the
  // time is reported as 0.
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = recordByID(id);
  i32 tid = record ? record->fPID : 0;
  lock.Leave();
  return tid;
}

}  // namespace

// ---------------------------------------------------------------------------------
// ClassLoadingMXBeanImpl, CompilationMXBeanImpl, RuntimeMXBeanImpl

extern "C" i32 ooMgmt_getLoadedClassCountImpl(ooObject*) {
  return (i32)ooNameSpace::GetLoadedClassCount(ooNameSpace::sInstance);
}

extern "C" i64 ooMgmt_getTotalLoadedClassCountImpl(ooObject*) {
  return ooNameSpace::GetTotalLoadedClassCount(ooNameSpace::sInstance);
}

// The two counters are read one after the other, so the present count could be ahead of the total.
// The comparison guards the unsigned subtraction: 5 - 6 would wrap to 4294967295.
extern "C" i64 ooMgmt_getUnloadedClassCountImpl(ooObject*) {
  u32 total = ooNameSpace::GetTotalLoadedClassCount(ooNameSpace::sInstance);
  u32 now = ooNameSpace::GetLoadedClassCount(ooNameSpace::sInstance);
  return total > now ? (i64)(total - now) : 0;
}

// The bean reads and writes the VM's own option, so setting it here affects whatever else consults
// fVerbose. The flag is reduced to 0 or 1.
extern "C" i32 ooMgmt_classIsVerboseImpl(ooObject*) { return ooOptions::sInstance.fVerbose ? 1 : 0; }
extern "C" void ooMgmt_classSetVerboseImpl(ooObject*, i32 flag) { ooOptions::sInstance.fVerbose = flag ? 1 : 0; }

// No compilation time is measured here; the answer is the constant 0.
extern "C" i64 ooMgmt_getTotalCompilationTime(ooObject*) { return 0; }

extern "C" i64 ooMgmt_getStartTimeImpl(ooObject*) { return ooVM::sStartTime; }
// Computed from the same sStartTime that getStartTimeImpl returns, so start plus uptime is the
// current time in milliseconds.
extern "C" i64 ooMgmt_getUptimeImpl(ooObject*) { return ooTime_CurrentTimeMillis() - ooVM::sStartTime; }

// ---------------------------------------------------------------------------------
// GarbageCollectorMXBeanImpl, MemoryManagerMXBeanImpl: "Quick" counts the young collections,
// "Full" the full ones, whether the allocator or a request started them.

extern "C" i64 ooMgmt_getCollectionCountImpl(ooObject* self) {
  i32 id = managerID(self);
  ooMemory* heap = javaHeap();
  // In java.lang.management, -1 stands for a collection figure that is undefined, which suits the
  // system heap's manager; 0 is the answer for a missing heap or an unknown id.
  if (id == 3) return -1;
  // With 4 collections started by the allocator and 3 by request, manager 2 reports 7.
  if (id == 2 && heap) return (i64)heap->fAllocGCCount + (i64)heap->fRequestedGCCount;
  if (id == 1 && heap) return (i64)heap->fQuickGCCount;
  return 0;
}

// Follows the same split by id as the count above, in milliseconds, so count and time of one
// manager describe the same collections.
extern "C" i64 ooMgmt_getCollectionTimeImpl(ooObject* self) {
  i32 id = managerID(self);
  ooMemory* heap = javaHeap();
  if (id == 3) return -1;
  if (id == 2 && heap) return (i64)(heap->fAllocGCMillis + heap->fRequestedGCMillis);
  if (id == 1 && heap) return (i64)heap->fQuickGCMillis;
  return 0;
}

// A manager is valid as long as the heap it stands for exists; an unknown id is invalid.
extern "C" i32 ooMgmt_managerIsValidImpl(ooObject* self) {
  i32 id = managerID(self);
  if (id == 1 || id == 2) return javaHeap() != 0;
  if (id == 3) return systemHeap() != 0;
  return 0;
}

// ---------------------------------------------------------------------------------
// MemoryMXBeanImpl

namespace {

// A manager bean of the class made without constructor, then constructed with (name, id,
// memory bean) and registered with the memory bean (roots[0]).
void addManager(ooNativeRoots<3>& roots, ooWellKnownIndex klass, ooWellKnownIndex constructor, const char* name,
                i32 id) {
  // Both Java methods are resolved before the manager is made, so no half-built bean exists if
  // resolution throws.
  ooWellKnown_Resolve(constructor, &roots[0], 0);
  ooWellKnown_Resolve(kWK_MemoryMXBeanImpl_addManagerHelper, &roots[0], 0);
  roots[1] = ooClass_NewInstance(ooWellKnown_Class(klass), 0);
  // Making the string allocates, which is why the new bean is already in its root. Slots 1 and 2
  // are reused by the next call, while slot 0 has to stay the memory bean throughout.
  roots[2] = (ooObject*)ooString_NewFromCString(name);
  ooJValue ignored;
  ooWellKnown_Call(&ignored, constructor, roots[1], roots[2], id, roots[0]);
  // Registration follows construction, so the memory bean receives a manager that already has its
  // name and id.
  ooWellKnown_Call(&ignored, kWK_MemoryMXBeanImpl_addManagerHelper, roots[0], roots[1]);
}

}  // namespace

// Managers are made only for heaps that exist: two for the Java heap and one for the system heap.
// The numbers 1, 2 and 3 are those the collection and validity natives test for, so they have to
// change together.
extern "C" void ooMgmt_createMemoryManagersImpl(ooObject* self) {
  ooNativeRoots<3> roots;  // the memory bean, the manager, its name
  roots.Push();
  roots[0] = self;
  if (javaHeap() != 0) {
    addManager(roots, kWK_GarbageCollectorMXBeanImpl, kWK_GarbageCollectorMXBeanImpl_Constructor, "Quick", 1);
    addManager(roots, kWK_GarbageCollectorMXBeanImpl, kWK_GarbageCollectorMXBeanImpl_Constructor,
               ooOptions::sInstance.fCompactGC ? "FullCompacting" : "Full", 2);
  }
  if (systemHeap() != 0) {
    addManager(roots, kWK_MemoryManagerMXBeanImpl, kWK_MemoryManagerMXBeanImpl_Constructor, "Native", 3);
  }
  roots.Pop();
}

// The used figure is read under the heap's own lock, and the lock is released before the
// MemoryUsage object is allocated. Without a system heap the answer is a usage of zeros, not null.
extern "C" ooObject* ooMgmt_getNonHeapMemoryUsageImpl(ooObject*) {
  ooMemory* heap = systemHeap();
  if (heap == 0) return newUsage(0, 0, 0, 0);
  ooCriticalSection_Enter(heap->fLock);
  u32 used = heap->fUsed;
  ooCriticalSection_Leave(heap->fLock);
  return usageOf(heap, used);
}

// A missing heap reports an initial size of 0.
extern "C" i64 ooMgmt_getHeapInitialSize(ooObject*) { return javaHeap() ? (i64)javaHeap()->fInitialSize : 0; }
extern "C" i64 ooMgmt_getNonHeapInitialSize(ooObject*) { return systemHeap() ? (i64)systemHeap()->fInitialSize : 0; }

extern "C" i32 ooMgmt_getObjectPendingFinalizationCountImpl(ooObject*) {
  return javaHeap() ? (i32)javaHeap()->fFinalizePending : 0;
}

// This switch is fVerboseGC, separate from the fVerbose option behind the class-loading bean.
extern "C" i32 ooMgmt_memoryIsVerboseImpl(ooObject*) { return ooOptions::sInstance.fVerboseGC ? 1 : 0; }
extern "C" void ooMgmt_memorySetVerboseImpl(ooObject*, i32 flag) { ooOptions::sInstance.fVerboseGC = flag ? 1 : 0; }

// ---------------------------------------------------------------------------------
// MemoryPoolMXBeanImpl

namespace {

// Once this is true, callers may follow javaHeap() without a test of their own.
bool isJavaPool(i32 id) { return (id == 1 || id == 2) && javaHeap() != 0; }

}  // namespace

// Pool 3 answers -1 because the system heap has no threshold; 0 covers an unknown id or an absent
// Java heap.
extern "C" i64 ooMgmt_getCollectionUsageThresholdImpl(ooObject* self) {
  i32 id = poolID(self);
  if (isJavaPool(id)) return (i64)javaHeap()->fCollectionThreshold;
  return id == 3 ? -1 : 0;
}

extern "C" i64 ooMgmt_getCollectionUsageThresholdCountImpl(ooObject* self) {
  i32 id = poolID(self);
  if (isJavaPool(id)) return (i64)javaHeap()->fCollectionThresholdCount;
  return id == 3 ? -1 : 0;
}

// The used figure is fUsedAfterGC, the same one the collection threshold is compared with below.
extern "C" ooObject* ooMgmt_getCollectionUsageImpl(ooObject*) {
  ooMemory* heap = javaHeap();
  if (heap == 0) return newUsage(0, 0, 0, 0);
  return usageOf(heap, heap->fUsedAfterGC);
}

// Works for both heaps: the pool id chooses the heap, and its recorded peak takes the place of the
// present use.
extern "C" ooObject* ooMgmt_getPeakUsageImpl(ooObject* self) {
  ooMemory* heap = poolHeap(poolID(self));
  if (heap == 0) return newUsage(0, 0, 0, 0);
  return usageOf(heap, heap->fPeakUsed);
}

extern "C" i64 ooMgmt_getUsageThresholdImpl(ooObject* self) {
  i32 id = poolID(self);
  if (isJavaPool(id)) return (i64)javaHeap()->fUsageThreshold;
  return id == 3 ? -1 : 0;
}

extern "C" i64 ooMgmt_getUsageThresholdCountImpl(ooObject* self) {
  return isJavaPool(poolID(self)) ? (i64)javaHeap()->fUsageThresholdCount : 0;
}

extern "C" i32 ooMgmt_isCollectionUsageThresholdExceededImpl(ooObject* self) {
  if (!isJavaPool(poolID(self))) return 0;
  ooMemory* heap = javaHeap();
  // A threshold of 0 means the check is off. The comparison is strict: with threshold 1000, a use
  // of 1000 is not exceeded and 1001 is.
  return heap->fCollectionThreshold != 0 && heap->fUsedAfterGC > heap->fCollectionThreshold;
}

// Support depends on the id alone, not on the heap being there. The pool table binds this function
// to the collection-threshold question as well.
extern "C" i32 ooMgmt_isUsageThresholdSupportedImpl(ooObject* self) {
  i32 id = poolID(self);
  return id == 1 || id == 2;
}

extern "C" i32 ooMgmt_isUsageThresholdExceededImpl(ooObject* self) {
  if (!isJavaPool(poolID(self))) return 0;
  ooMemory* heap = javaHeap();
  i64 threshold = (i64)heap->fUsageThreshold;
  if (threshold == 0) return 0;
  if (threshold < 0) return 1;
  // fUsed is compared in 32 bits, so a larger threshold cannot be reached. Without this test the
  // cast below would cut 0x100000001 down to 1 and report it as exceeded.
  if ((u64)threshold > 0xFFFFFFFFull) return 0;
  return heap->fUsed > (u32)threshold;
}

extern "C" void ooMgmt_resetPeakUsageImpl(ooObject* self) {
  ooMemory* heap = poolHeap(poolID(self));
  if (heap != 0) heap->fPeakUsed = 0;
}

// A threshold above what the last collection left means the limit is not exceeded now, so the flag
// is cleared; otherwise the flag stays as it was. Pools without a threshold ignore the call.
extern "C" void ooMgmt_setCollectionUsageThresholdImpl(ooObject* self, i64 threshold) {
  if (!isJavaPool(poolID(self))) return;
  ooMemory* heap = javaHeap();
  heap->fCollectionThreshold = (u64)threshold;
  if ((u64)threshold > heap->fUsedAfterGC) heap->fCollectionExceeded = 0;
}

// Works like the collection threshold, but judges by the heap's present use and clears
// fUsageExceeded.
extern "C" void ooMgmt_setUsageThresholdImpl(ooObject* self, i64 threshold) {
  if (!isJavaPool(poolID(self))) return;
  ooMemory* heap = javaHeap();
  heap->fUsageThreshold = (u64)threshold;
  if ((u64)threshold > heap->fUsed) heap->fUsageExceeded = 0;
}

extern "C" i32 ooMgmt_poolIsValidImpl(ooObject*) { return 1; }

// ---------------------------------------------------------------------------------
// ThreadMXBeanImpl

extern "C" ooObject* ooMgmt_findMonitorDeadlockedThreadsImpl(ooObject*) { return 0; }

// Never more ids than the count read first: threads started meanwhile are left out. Records
// without a Thread (id 0) are no Java threads; when fewer ids than the count remain (those, or
// threads that ended meanwhile), the answer is cut to the ids found, so that every id in it is
// one getThreadInfo accepts.
extern "C" ooObject* ooMgmt_getAllThreadIdsImpl(ooObject*) {
  // The count is read before the lock is taken, because the array has to be allocated first and
  // nothing may be allocated under the lock.
  i32 count = ooThreadQueue::GetThreadCount();
  if (count < 0) count = 0;
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = ooArray_New(ooNameSpace::sInstance->fLongArrayClass, count);
  QueueLock lock;
  lock.Enter();
  ooArray* ids = (ooArray*)roots[0];
  i32 filled = 0;
  // The test on filled keeps the walk inside the array when more threads have started since the
  // count was read.
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread && filled < count;
       thread = thread->fThreadQueue_next) {
    if (thread->fThreadID != 0) ids->fLong[filled++] = (i64)thread->fThreadID;
  }
  lock.Leave();
  // With a count of 5 and one record without a Thread, filled ends at 4 and the ids are copied to
  // an array of 4; returning the first array would hand out a trailing id of 0.
  if (filled == count) return roots.PopResult(roots[0]);
  roots[1] = ooArray_New(ooNameSpace::sInstance->fLongArrayClass, filled);
  // The second allocation may have run a collection, so the first array is fetched from its root
  // again.
  ids = (ooArray*)roots[0];
  for (i32 i = 0; i < filled; i++) ((ooArray*)roots[1])->fLong[i] = ids->fLong[i];
  return roots.PopResult(roots[1]);
}

// These four pass on counters that ooThreadQueue keeps; they take no lock themselves and walk no
// list.
extern "C" i32 ooMgmt_getDaemonThreadCountImpl(ooObject*) { return ooThreadQueue::GetDaemonCount(); }
extern "C" i32 ooMgmt_getPeakThreadCountImpl(ooObject*) { return ooThreadQueue::GetPeakThreadCount(); }
extern "C" i32 ooMgmt_getThreadCountImpl(ooObject*) { return ooThreadQueue::GetThreadCount(); }
extern "C" i64 ooMgmt_getTotalStartedThreadCountImpl(ooObject*) { return ooThreadQueue::GetTotalStartedCount(); }

extern "C" void ooMgmt_resetPeakThreadCountImpl(ooObject*) {
  QueueLock lock;
  lock.Enter();
  ooThreadQueue::ResetPeakThreadCount();
  lock.Leave();
}

// User plus system time of the thread's task, in nanoseconds; 0 when no live thread has the id.
extern "C" i64 ooMgmt_getThreadCpuTimeImpl(ooObject*, i64 id) {
  i32 tid = taskOf(id);
  u64 user = 0;
  u64 system = 0;
  // An id without a live thread and a task whose file cannot be read both give 0, not an
  // exception.
  if (tid == 0 || !taskTicks(tid, &user, &system)) return 0;
  return ticksToNanos(user + system);
}

// Takes the same path as the CPU time above but leaves the system ticks out of the sum.
extern "C" i64 ooMgmt_getThreadUserTimeImpl(ooObject*, i64 id) {
  i32 tid = taskOf(id);
  u64 user = 0;
  u64 system = 0;
  if (tid == 0 || !taskTicks(tid, &user, &system)) return 0;
  return ticksToNanos(user);
}

extern "C" ooObject* ooMgmt_getThreadByIdImpl(ooObject*, i64 id) {
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = recordByID(id);
  // The Thread is read from the record while the lock is held, as the record may go away
  // afterwards. An unknown or ended id gives null.
  ooObject* javaThread = record ? record->fJavaThread : 0;
  lock.Leave();
  return javaThread;
}

extern "C" ooObject* ooMgmt_getObjectThreadIsBlockedOnImpl(ooObject*, ooObject* javaThread) {
  if (javaThread == 0) throwNull();
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = recordOf(javaThread);
  ooCriticalSectionMD* section = record ? record->fNeedCSec : 0;
  // A thread may also be waiting for a critical section that belongs to no Java object. Only
  // sections named kObjMonitorName are turned into an object; the others answer null.
  ooObject* object = section != 0 && section->fName == kObjMonitorName ? ooObjMonitor_GetObject(section) : 0;
  lock.Leave();
  return object;
}

extern "C" ooObject* ooMgmt_getThreadOwningObjectImpl(ooObject*, ooObject* object) {
  if (object == 0) throwNull();
  // An object without a monitor section has no owner to report. The owner is read before the list
  // lock is taken, so it is a snapshot, and the monitor may change hands before the walk ends.
  ooCriticalSectionMD* section = (ooCriticalSectionMD*)(uintptr_t)__atomic_load_n(&object->fMonitor, __ATOMIC_ACQUIRE);
  u32 owner = section ? __atomic_load_n(&section->fOwningThread, __ATOMIC_ACQUIRE) : 0;
  if (owner == 0) return 0;
  QueueLock lock;
  lock.Enter();
  ooObject* javaThread = 0;
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread; thread = thread->fThreadQueue_next) {
    // Owners are recorded by the thread's critical-section id, not by its Java id, so this is the
    // field to match.
    if (thread->fCSECThreadID == owner) {
      javaThread = thread->fJavaThread;
      break;
    }
  }
  lock.Leave();
  return javaThread;
}

namespace {

// A figure of the record behind a Thread; a thread without record gives fallback.
enum ThreadFigure { kSuspended, kBlockedCount, kBlockedTime };

// One locked lookup serves three natives, which differ only in the field they want. A Thread that
// has not started or has ended gives 0.
i64 threadFigure(ooObject* javaThread, ThreadFigure figure) {
  if (javaThread == 0) throwNull();
  QueueLock lock;
  lock.Enter();
  ooThreadUnix* record = recordOf(javaThread);
  i64 value = 0;
  if (record != 0) {
    // The suspend count is reduced to 0 or 1 because the native answers a Java boolean.
    if (figure == kSuspended) value = record->fSuspendCount != 0;
    else if (figure == kBlockedCount) value = (i64)record->fWaitCount;
    else value = (i64)record->fWaitTime;
  }
  lock.Leave();
  return value;
}

}  // namespace

extern "C" i32 ooMgmt_isSuspendedImpl(ooObject*, ooObject* javaThread) {
  return (i32)threadFigure(javaThread, kSuspended);
}

extern "C" i64 ooMgmt_getThreadBlockedCountImpl(ooObject*, ooObject* javaThread) {
  return threadFigure(javaThread, kBlockedCount);
}

extern "C" i64 ooMgmt_getThreadBlockedTimeImpl(ooObject*, ooObject* javaThread) {
  return threadFigure(javaThread, kBlockedTime);
}

// Bound to both the waited-count and the waited-time native; -1 tells Java that there is no such
// figure. A null Thread is still refused, as in the other thread natives.
extern "C" i64 ooMgmt_getThreadWaitedImpl(ooObject*, ooObject* javaThread) {
  if (javaThread == 0) throwNull();
  return -1;
}

extern "C" ooObject* ooMgmt_createThreadInfoImpl(ooObject*, i64 id, ooString* name, ooObject* state, i32 suspended,
                                                 i32 inNative, i64 blockedCount, i64 blockedTime, i64 waitedCount,
                                                 i64 waitedTime, ooString* lockName, i64 lockOwnerId,
                                                 ooString* lockOwnerName, ooObject* stackTrace) {
  // The five references passed in are rooted before the first step that can allocate, and the new
  // object takes the sixth slot. The constructor call reads them all back from their roots.
  ooNativeRoots<6> roots;
  roots.Push();
  roots[0] = (ooObject*)name;
  roots[1] = state;
  roots[2] = (ooObject*)lockName;
  roots[3] = (ooObject*)lockOwnerName;
  roots[4] = stackTrace;
  ooWellKnown_Resolve(kWK_ThreadInfo_Constructor, 0, 0);
  roots[5] = ooClass_NewInstance(ooWellKnown_Class(kWK_ThreadInfo), 0);
  ooJValue ignored;
  // The argument order has to follow the ThreadInfo constructor. The lock owner's id stands
  // between the lock name and the owner's name.
  ooWellKnown_Call(&ignored, kWK_ThreadInfo_Constructor, roots[5], id, roots[0], roots[1], suspended, inNative,
                   blockedCount, blockedTime, waitedCount, waitedTime, roots[2], lockOwnerId, roots[3], roots[4]);
  return roots.PopResult(roots[5]);
}

// Fixed answers shared by several rows of the thread table: CPU time is supported and enabled,
// contention monitoring is neither. The two setters are bound to ooMgmt_ignoreFlag, so they change
// nothing.
extern "C" i32 ooMgmt_true(ooObject*) { return 1; }
extern "C" i32 ooMgmt_false(ooObject*) { return 0; }
extern "C" void ooMgmt_ignoreFlag(ooObject*, i32) {}

// ---------------------------------------------------------------------------------
// The notification loop and its shut-down

namespace {

// These ids are not pool ids: 2 is the system heap here, while poolHeap takes 2 for the Java heap.
ooMemory* notifyHeap(i32 id) {
  if (id == 1) return javaHeap();
  if (id == 2) return systemHeap();
  return 0;
}

// Takes the queue off its heap unless a later loop has replaced it. The queue itself is never
// freed: a producer may still hold its pointer.
void unregister(ooMemory* heap, ooMemoryNotificationQueue* queue) {
  if (heap == 0) return;
  // A failed exchange overwrites expected with the value it found, so a copy is passed and queue
  // itself is left alone.
  void* expected = queue;
  __atomic_compare_exchange_n(&heap->fNotifyQueue, &expected, (void*)0, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
}

}  // namespace

// Runs on the notification thread until a shutdown entry arrives; each entry is handed to
// dispatchNotificationHelper after it is freed. A throw from Java ends the loop.
extern "C" void ooMgmt_processNotificationLoop(ooObject* self, i32 id) {
  ooMemoryNotificationQueue* queue = new ooMemoryNotificationQueue;
  ooMemoryNotificationQueue::Init(queue, id);
  ooMemory* heap = notifyHeap(id);
  // The queue is published only after Init. The release store pairs with the acquire load in
  // ooMgmt_sendShutdownNotification, so a thread that sees the pointer also sees an initialised
  // queue.
  if (heap != 0) __atomic_store_n(&heap->fNotifyQueue, (void*)queue, __ATOMIC_RELEASE);
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = self;
  ooNativeTry attempt;
  attempt.Push();
  // A throw from Java comes back here with a nonzero value and takes the else branch. The
  // variables heap and queue are not changed after this point, so they are still valid there.
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    ooWellKnown_Resolve(kWK_MemoryNotificationThread_dispatchNotificationHelper, &roots[0], 0);
    // The queue is registered: the thread that started the loop may go on (a crossing
    // before this point would find no queue and be lost).
    ooJValue started;
    ooJava_CallNonvirtualMethodByName(&started, ooWellKnown_Class(kWK_MemoryNotificationThread), "loopStarted", "()V",
                                      roots[0]);
    bool ending = false;
    while (!ending) {
      ooMemoryNotificationQueue::Wait(queue);
      ooMemoryNotification* entry;
      // One wake-up may stand for several entries, so the queue is emptied before the next wait.
      while (ooMemoryNotificationQueue::Dequeue(queue, &entry)) {
        // The entry is copied and freed before Java is called, because a throw from the call would
        // jump past a later release.
        ooMemoryNotification figures = *entry;
        ooMemoryNotificationQueue::FreeEntry(queue, entry);
        if (figures.fType == kMemoryNotificationShutdown) {
          ending = true;
          // The inner loop goes on after the shutdown entry, so entries queued behind it are still
          // delivered; the outer loop ends once the queue is empty.
          continue;
        }
        ooJValue ignored;
        // The heap figures are widened to i64 for Java long parameters, and the final argument is
        // 1 for a collection entry and 0 for other kinds.
        ooWellKnown_Call(&ignored, kWK_MemoryNotificationThread_dispatchNotificationHelper, roots[0],
                         (i64)figures.fInitial, (i64)figures.fUsed, (i64)figures.fCommitted, (i64)figures.fMax,
                         (i64)figures.fCount, (i64)figures.fSequence,
                         figures.fType == kMemoryNotificationCollection ? 1 : 0);
      }
    }
    attempt.Pop();
    unregister(heap, queue);
    roots.Pop();
  } else {
    // The handler is removed before Rethrow, which would otherwise come back to this branch. The
    // queue is taken off the heap first, so that later producers do not find it.
    attempt.Pop();
    unregister(heap, queue);
    attempt.Rethrow();
  }
}

// Without a queue (the loop never started, or has ended) there is nothing to shut down.
extern "C" void ooMgmt_sendShutdownNotification(ooObject*, i32 id) {
  ooMemory* heap = notifyHeap(id);
  if (heap == 0) return;
  ooMemoryNotificationQueue* queue =
      (ooMemoryNotificationQueue*)__atomic_load_n(&heap->fNotifyQueue, __ATOMIC_ACQUIRE);
  // The loop may end between the load and this call. The pointer stays usable because the queue is
  // not freed, and the entry is then simply not read.
  if (queue != 0) ooMemoryNotificationQueue::PostShutdown(queue);
}

namespace {

// A row holds the Java name, the descriptor and the function, and a zero row ends each table. Both
// this table and the memory bean's have an isVerboseImpl row, which is why the C functions carry
// distinct names.
ooNativeMethodEntry kClassLoadingRows[] = {
    {"getLoadedClassCountImpl", "()I", (void*)ooMgmt_getLoadedClassCountImpl},
    {"getTotalLoadedClassCountImpl", "()J", (void*)ooMgmt_getTotalLoadedClassCountImpl},
    {"getUnloadedClassCountImpl", "()J", (void*)ooMgmt_getUnloadedClassCountImpl},
    {"isVerboseImpl", "()Z", (void*)ooMgmt_classIsVerboseImpl},
    {"setVerboseImpl", "(Z)V", (void*)ooMgmt_classSetVerboseImpl},
    {0, 0, 0},
};

ooNativeMethodEntry kCompilationRows[] = {
    {"getTotalCompilationTime", "()J", (void*)ooMgmt_getTotalCompilationTime},
    {0, 0, 0},
};

// Only the collector's own natives stand here; isValidImpl is bound in the manager table.
ooNativeMethodEntry kGarbageCollectorRows[] = {
    {"getCollectionCountImpl", "()J", (void*)ooMgmt_getCollectionCountImpl},
    {"getCollectionTimeImpl", "()J", (void*)ooMgmt_getCollectionTimeImpl},
    {0, 0, 0},
};

ooNativeMethodEntry kMemoryRows[] = {
    {"createMemoryManagersImpl", "()V", (void*)ooMgmt_createMemoryManagersImpl},
    {"getNonHeapMemoryUsageImpl", "()Ljava/lang/management/MemoryUsage;", (void*)ooMgmt_getNonHeapMemoryUsageImpl},
    {"getHeapInitialSize", "()J", (void*)ooMgmt_getHeapInitialSize},
    {"getNonHeapInitialSize", "()J", (void*)ooMgmt_getNonHeapInitialSize},
    {"getObjectPendingFinalizationCountImpl", "()I", (void*)ooMgmt_getObjectPendingFinalizationCountImpl},
    {"isVerboseImpl", "()Z", (void*)ooMgmt_memoryIsVerboseImpl},
    {"setVerboseImpl", "(Z)V", (void*)ooMgmt_memorySetVerboseImpl},
    {0, 0, 0},
};

ooNativeMethodEntry kMemoryManagerRows[] = {
    {"isValidImpl", "()Z", (void*)ooMgmt_managerIsValidImpl},
    {0, 0, 0},
};

// The two threshold-supported rows share one function, so changing it changes both answers.
ooNativeMethodEntry kMemoryPoolRows[] = {
    {"getCollectionUsageThresholdImpl", "()J", (void*)ooMgmt_getCollectionUsageThresholdImpl},
    {"getCollectionUsageThresholdCountImpl", "()J", (void*)ooMgmt_getCollectionUsageThresholdCountImpl},
    {"getCollectionUsageImpl", "()Ljava/lang/management/MemoryUsage;", (void*)ooMgmt_getCollectionUsageImpl},
    {"getPeakUsageImpl", "()Ljava/lang/management/MemoryUsage;", (void*)ooMgmt_getPeakUsageImpl},
    {"getUsageThresholdImpl", "()J", (void*)ooMgmt_getUsageThresholdImpl},
    {"getUsageThresholdCountImpl", "()J", (void*)ooMgmt_getUsageThresholdCountImpl},
    {"isCollectionUsageThresholdExceededImpl", "()Z", (void*)ooMgmt_isCollectionUsageThresholdExceededImpl},
    {"isCollectionUsageThresholdSupportedImpl", "()Z", (void*)ooMgmt_isUsageThresholdSupportedImpl},
    {"isUsageThresholdExceededImpl", "()Z", (void*)ooMgmt_isUsageThresholdExceededImpl},
    {"isUsageThresholdSupportedImpl", "()Z", (void*)ooMgmt_isUsageThresholdSupportedImpl},
    {"resetPeakUsageImpl", "()V", (void*)ooMgmt_resetPeakUsageImpl},
    {"setCollectionUsageThresholdImpl", "(J)V", (void*)ooMgmt_setCollectionUsageThresholdImpl},
    {"setUsageThresholdImpl", "(J)V", (void*)ooMgmt_setUsageThresholdImpl},
    {"isValidImpl", "()Z", (void*)ooMgmt_poolIsValidImpl},
    {0, 0, 0},
};

ooNativeMethodEntry kRuntimeRows[] = {
    {"getStartTimeImpl", "()J", (void*)ooMgmt_getStartTimeImpl},
    {"getUptimeImpl", "()J", (void*)ooMgmt_getUptimeImpl},
    {0, 0, 0},
};

// The waited-count and waited-time rows share ooMgmt_getThreadWaitedImpl. The long descriptor of
// createThreadInfoImpl is split over adjacent literals, which the compiler joins, so no separator
// may be added between them.
ooNativeMethodEntry kThreadRows[] = {
    {"findMonitorDeadlockedThreadsImpl", "()[J", (void*)ooMgmt_findMonitorDeadlockedThreadsImpl},
    {"getAllThreadIdsImpl", "()[J", (void*)ooMgmt_getAllThreadIdsImpl},
    {"getDaemonThreadCountImpl", "()I", (void*)ooMgmt_getDaemonThreadCountImpl},
    {"getPeakThreadCountImpl", "()I", (void*)ooMgmt_getPeakThreadCountImpl},
    {"getThreadCountImpl", "()I", (void*)ooMgmt_getThreadCountImpl},
    {"getTotalStartedThreadCountImpl", "()J", (void*)ooMgmt_getTotalStartedThreadCountImpl},
    {"resetPeakThreadCountImpl", "()V", (void*)ooMgmt_resetPeakThreadCountImpl},
    {"getThreadCpuTimeImpl", "(J)J", (void*)ooMgmt_getThreadCpuTimeImpl},
    {"getThreadUserTimeImpl", "(J)J", (void*)ooMgmt_getThreadUserTimeImpl},
    {"getThreadByIdImpl", "(J)Ljava/lang/Thread;", (void*)ooMgmt_getThreadByIdImpl},
    {"getObjectThreadIsBlockedOnImpl", "(Ljava/lang/Thread;)Ljava/lang/Object;",
     (void*)ooMgmt_getObjectThreadIsBlockedOnImpl},
    {"getThreadOwningObjectImpl", "(Ljava/lang/Object;)Ljava/lang/Thread;", (void*)ooMgmt_getThreadOwningObjectImpl},
    {"isSuspendedImpl", "(Ljava/lang/Thread;)Z", (void*)ooMgmt_isSuspendedImpl},
    {"getThreadBlockedCountImpl", "(Ljava/lang/Thread;)J", (void*)ooMgmt_getThreadBlockedCountImpl},
    {"getThreadBlockedTimeImpl", "(Ljava/lang/Thread;)J", (void*)ooMgmt_getThreadBlockedTimeImpl},
    {"getThreadWaitedCountImpl", "(Ljava/lang/Thread;)J", (void*)ooMgmt_getThreadWaitedImpl},
    {"getThreadWaitedTimeImpl", "(Ljava/lang/Thread;)J", (void*)ooMgmt_getThreadWaitedImpl},
    {"createThreadInfoImpl",
     "(JLjava/lang/String;Ljava/lang/Thread$State;ZZJJJJLjava/lang/String;JLjava/lang/String;"
     "[Ljava/lang/StackTraceElement;)Ljava/lang/management/ThreadInfo;",
     (void*)ooMgmt_createThreadInfoImpl},
    {"isCurrentThreadCpuTimeSupportedImpl", "()Z", (void*)ooMgmt_true},
    {"isThreadCpuTimeSupportedImpl", "()Z", (void*)ooMgmt_true},
    {"isThreadCpuTimeEnabledImpl", "()Z", (void*)ooMgmt_true},
    {"isThreadContentionMonitoringSupportedImpl", "()Z", (void*)ooMgmt_false},
    {"isThreadContentionMonitoringEnabledImpl", "()Z", (void*)ooMgmt_false},
    {"setThreadContentionMonitoringEnabledImpl", "(Z)V", (void*)ooMgmt_ignoreFlag},
    {"setThreadCpuTimeEnabledImpl", "(Z)V", (void*)ooMgmt_ignoreFlag},
    {0, 0, 0},
};

// The loop and its shutdown belong to two Java classes, so each has a table of its own with a
// single native.
ooNativeMethodEntry kNotificationThreadRows[] = {
    {"processNotificationLoop", "(I)V", (void*)ooMgmt_processNotificationLoop},
    {0, 0, 0},
};

ooNativeMethodEntry kNotificationShutdownRows[] = {
    {"sendShutdownNotification", "(I)V", (void*)ooMgmt_sendShutdownNotification},
    {0, 0, 0},
};

}  // namespace

// The symbol is used twice: OO_MGMT_TABLE(RuntimeMXBeanImpl, kRuntimeRows) defines
// ooNatives_norq_lang_management_RuntimeMXBeanImpl for the class
// "norq/lang/management/RuntimeMXBeanImpl". It therefore has to be spelled exactly like the Java
// class.
#define OO_MGMT_TABLE(symbol, rows) \
  ooNativeTable ooNatives_norq_lang_management_##symbol = {"norq/lang/management/" #symbol, rows, 0, 0};
// These uses stand outside the unnamed namespace so that the tables are visible to other code. The
// macro supplies the semicolon.
OO_MGMT_TABLE(MemoryMXBeanImpl, kMemoryRows)
OO_MGMT_TABLE(MemoryManagerMXBeanImpl, kMemoryManagerRows)
OO_MGMT_TABLE(ClassLoadingMXBeanImpl, kClassLoadingRows)
OO_MGMT_TABLE(GarbageCollectorMXBeanImpl, kGarbageCollectorRows)
OO_MGMT_TABLE(RuntimeMXBeanImpl, kRuntimeRows)
OO_MGMT_TABLE(MemoryPoolMXBeanImpl, kMemoryPoolRows)
OO_MGMT_TABLE(MemoryNotificationThread, kNotificationThreadRows)
OO_MGMT_TABLE(MemoryNotificationThreadShutdown, kNotificationShutdownRows)
OO_MGMT_TABLE(ThreadMXBeanImpl, kThreadRows)
OO_MGMT_TABLE(CompilationMXBeanImpl, kCompilationRows)
#undef OO_MGMT_TABLE
