// The collector driver: requests, one collection with the world stopped, its counting and
// -verbose:gc lines, the collecting thread's priority, the stress seam and the events owed
// after a collection. Lock order: the heap lock, then "ThreadQueue::Lock" (taken by the world
// stop). Nothing thrown inside a collection leaves it: a throw there ends the VM.
#include "memory/ooCollector.h"

#include <stdlib.h>
#include <string.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooRegisters.h"
#include "launcher/ooPendingStages.h"
#include "launcher/ooVMExit.h"
#include "memory/ooGCLog.h"
#include "memory/ooMemory.h"
#include "memory/ooMemoryNotification.h"
#include "memory/ooReference.h"
#include "memory/ooTLAB.h"
#include "options/ooOptions.h"
#include "options/ooVMProperties.h"
#include "platform/ooFormat.h"
#include "platform/ooOutputStream.h"
#include "platform/ooThreadUnix.h"
#include "platform/ooTime.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

// A collection request moves to the Java heap when the native heap cannot be collected, then goes
// to the hook, to a hand-off or straight to the collection itself. That one retests under the heap
// lock, stops the world, picks a young or full cycle, runs it in a try frame, and resumes before
// it does its accounting and logging. Events found while threads are stopped wait in a linked list
// and are delivered once the lock is free. File-level counters, flags and the stress settings are
// shared by these steps, so their order matters.
u32 ooMemory_sGCCount;
u64 ooMemory_sGCTotalMillis;
// Nonzero forces the next cycle to be full; chooseYoung clears it whichever way it decides.
u8 ooMemory_sObjectsMoved;
u8 ooMemory_sCompactionDone;
u8 ooMemory_sCompactNext;
u32 ooMemory_sCompactionCount;
// 0 means the collecting thread keeps its own priority.
i32 ooMemory_sGCThreadPriority;
// Set before the world stops and cleared after it resumes. While it is set, Collect returns 0 and
// the stress seam asks for nothing.
ooMemory* ooMemory_sCollecting;
ooGCStress ooMemory_sStress;
u32 ooMemory_sMarkStackMaxEntries;
// Runs with the world stopped and inside the try frame, so a throw from the hook ends the VM too.
void (*ooMemory_sInCollectionHook)(ooMemory* heap);
ooOutputStream* ooMemory::sTraceStream;

static const char kFullLabel[] = "Full GC";
static const char kYoungLabel[] = "GC";
const char* ooMemory_sGCLabel = kFullLabel;
static u32 sVerboseTotalMillis;  // -verbose:gc running total
static i32 sDetailThreshold = -1;  // QUIRN_GCDETAIL_THRESHOLD, read once
// One slot, filled when a collection starts and read when it ends, so the two priority calls must
// stay paired.
static i32 sSavedPriority;

static inline void lock(ooMemory* heap) { ooCriticalSection_Enter(heap->fLock); }
static inline void unlock(ooMemory* heap) { ooCriticalSection_Leave(heap->fLock); }

// ---------------------------------------------------------------------------------
// Switches

void ooMemory_ReadGCThreadPriority() {
  // Without the property the priority is 13. A value outside 1 to 13, such as 14, becomes 0, which
  // switches the priority change off instead of clamping it.
  i32 priority = 13;
  i32 value = 0;
  bool verbose = ooOptions::sInstance.fVerboseGC != 0;
  if (ooVM_GetPropertyNumber("norq.gcthread.priority", &value, 10)) {
    priority = value;
    if (priority >= 1 && priority <= 13) {
      if (verbose) ooFormat_printf("[GC] Using java thread priority %d during GC operation.\n", (int)priority);
    } else {
      if (verbose) ooFormat_printf("[GC] Illegal value for norq.gcthread.priority (%d) - valid range [1..13].\n", (int)priority);
      priority = 0;
    }
  }
  ooMemory_sGCThreadPriority = priority;
}

void ooMemory_SetCollectorPriority(int ended) {
  // Called with 0 to save and replace the priority, then with nonzero to put the saved one back.
  // Both calls take the same early return when the setting is 0, so nothing stale is restored.
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (ooMemory_sGCThreadPriority == 0 || thread == 0) return;
  if (!ended) {
    sSavedPriority = ooThreadUnix::GetPriority(thread);
    ooThreadUnix::SetPriority(thread, ooMemory_sGCThreadPriority);
  } else {
    ooThreadUnix::SetPriority(thread, sSavedPriority);
  }
}

int ooMemory_ProfileThisCycle() {
  static int sEnabled = -1;
  static u32 sCalls;
  if (sEnabled < 0) sEnabled = getenv("QUIRNPROFILESYSTEM") != 0 || ooOptions::sInstance.fProfileSystem ? 1 : 0;
  if (!sEnabled) return 0;
  // The test uses the count before the increment: calls 1 to 41 see 0 to 40 and return 0, and call
  // 42 is the first to return 1. Calls made while profiling is off are not counted.
  return sCalls++ > 40 ? 1 : 0;
}

void ooMemory_SetCompactGC(int flag) { ooMemory_sCompactNext = flag != 0 ? 1 : 0; }

// ---------------------------------------------------------------------------------
// Stress seam

void ooMemory_ConfigureStress() {
  // Built in a local and stored whole at the end, so reconfiguring also sets the running counters
  // back to zero.
  ooGCStress stress = {};
  if (ooOptions::sInstance.fStressGC) stress.fEvery = 1;
#if QUIRN_CHECKING
  const char* text = getenv("QUIRN_STRESSGC");
  if (text != 0) {
    char* end = 0;
    // The text holds up to three numbers separated by commas: "100,5,8" gives fEvery 100,
    // fCompactEvery 5 and fFullEvery 8. Each later field is read only if the one before it stopped
    // at a comma, and a first field without digits leaves fEvery as the option set it.
    unsigned long every = strtoul(text, &end, 10);
    if (end != text && every <= 0xFFFFFFFFul) stress.fEvery = (u32)every;
    if (end != 0 && *end == ',') stress.fCompactEvery = (u32)strtoul(end + 1, &end, 10);
    if (end != 0 && *end == ',') stress.fFullEvery = (u32)strtoul(end + 1, 0, 10);
  }
  stress.fVerify = stress.fEvery != 0;
  // With verification on and no third number, every fourth cycle that would have been young runs
  // full, so both collectors get exercised.
  if (stress.fVerify && stress.fFullEvery == 0) stress.fFullEvery = 4;
#endif
  ooMemory_sStress = stress;
}

// -Xstressgc collects before every allocation in a collectable heap; the seam counts the Java
// heap's allocations.
bool ooMemory_StressDue(ooMemory* heap) {
  // Counts allocations and answers true on every Nth, then starts again: with fEvery 3, calls 3, 6
  // and 9 are due. Calls refused by the tests below do not advance the count.
  ooGCStress* stress = &ooMemory_sStress;
  if (!heap->fCollectable || ooMemory_sCollecting != 0) return false;
  u32 every = ooOptions::sInstance.fStressGC ? 1 : heap == ooMemory::sJavaHeap ? stress->fEvery : 0;
  if (every == 0) return false;
  if (++stress->fAllocations < every) return false;
  stress->fAllocations = 0;
  return true;
}

// The stress seam's heap check: the first report ends the VM.
static void verifyForStress(ooMemory* heap) {
  if (!ooMemory_sStress.fVerify) return;
  if (ooMemory::VerifyHeap(heap) == 0) return;
  ooFormat_fatalf("%s\n", "NORQ Fatal Error: Heap verification failed during GC.");
  ooVM_ExitProcess(1);
}

// ---------------------------------------------------------------------------------
// Deferred events

namespace {

// One allocation holds the record and its text. An unload carries a signature and object ID 0; an
// object-free event carries an ID and no signature.
struct ooGCEventRecord {
  ooGCEventRecord* fNext;
  u32 fObjectID;
  ooGCEventKind fKind;
  char fSignature[1];  // NUL-terminated, as long as needed
};

// Oldest first. The tail means something only while the head is set, so both are reset together.
ooGCEventRecord* sEventHead;
ooGCEventRecord* sEventTail;

// Events are kept in system chunks: no heap is usable while the world is stopped, and an
// event that cannot be kept is dropped rather than failing the collection.
void queueEvent(ooGCEventKind kind, const char* signature, u32 objectID) {
  u32 length = signature != 0 ? (u32)strlen(signature) : 0;
  // sizeof already counts one character of fSignature, which leaves room for the terminator: a
  // signature of 5 characters adds 5 bytes and the copy below writes 6.
  ooGCEventRecord* record = (ooGCEventRecord*)ooSysMem_AllocateChunk(sizeof(ooGCEventRecord) + length);
  if (record == 0) return;
  record->fNext = 0;
  record->fKind = kind;
  record->fObjectID = objectID;
  memcpy(record->fSignature, signature != 0 ? signature : "", length + 1);
  if (sEventTail != 0) sEventTail->fNext = record;
  else sEventHead = record;
  sEventTail = record;
}

}  // namespace

// When set, the sink takes both kinds of event in place of the debugger and the profiler.
void (*ooGCEvent_sSink)(ooGCEventKind kind, const char* signature, u32 objectID);

bool ooGCEvent_Wanted(ooGCEventKind kind) {
  // Lets the collector skip queuing what nobody would receive; with a sink installed both kinds
  // are wanted.
  if (ooGCEvent_sSink != 0) return true;
  if (kind == kGCEventClassUnload) return ooDebugServer::sInstance != 0 && ooDebugServer::sInstance->IsConnected();
  return sJVMPIEventEnabled != 0 && ooJVMPI_IsObjectFreeEnabled();
}

void ooGCEvent_QueueClassUnload(const char* signature) { queueEvent(kGCEventClassUnload, signature, 0); }

void ooGCEvent_QueueObjectFree(u32 objectID) { queueEvent(kGCEventObjectFree, 0, objectID); }

// Only the thread that collected queues and delivers, and only outside the heap lock.
void ooGCEvent_Deliver() {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (sEventHead == 0 || heap == 0) return;
  // If this thread still owns the heap lock, the events stay queued for a later delivery.
  if (heap->fLock->fOwningThread == ooThread_GetCurrentID()) return;
  ooGCEventRecord* record = sEventHead;
  // The list is detached before the first callback, so events queued by a collection that a
  // callback sets off start a new list and do not disturb this walk.
  sEventHead = sEventTail = 0;
  while (record != 0) {
    // Read before the record is disposed of below.
    ooGCEventRecord* next = record->fNext;
    if (ooGCEvent_sSink != 0) ooGCEvent_sSink(record->fKind, record->fSignature, record->fObjectID);
    else if (record->fKind == kGCEventClassUnload) ooDebugServer::OnClassUnload(record->fSignature);
    else ooJVMPI_PostObjectFree(record->fObjectID);
    ooSysMem_DisposeChunk(record);
    record = next;
  }
}

// ---------------------------------------------------------------------------------
// Requests and the driver

u32 ooMemory::RequestGC(ooMemory* heap, int reason) {
  // The loop runs at most twice: a native heap that cannot be collected is swapped for the Java
  // heap, which is then tested itself and gives 0 if it cannot be collected either.
  while (heap->fGCDisabled != 0 || !heap->fCollectable) {
    if (heap == sNativeHeap && heap != sJavaHeap && sJavaHeap != 0) {
      heap = sJavaHeap;
      continue;
    }
    return 0;
  }
  // The hook comes before the hand-off and replaces the whole collection; its result goes back to
  // the caller unchanged.
  if (sCollectHook != 0) return sCollectHook(heap, reason);
  if (ooMemory_CanHandOff(heap)) return ooMemory_HandOff(heap, reason);
  return Collect(heap, reason);
}

void ooMemory::WakeFinalizer(ooMemory* heap) {
  if (heap->fFinalizePending != 0) ooSemaphore_Signal(&ooMemory_sFinalizerWakeup);
}

// The full collection inside a try frame of its own: whatever is thrown meanwhile would
// leave the heap half swept, so it ends the VM.
static void collectOrDie(ooMemory* heap, int reason, bool young) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // The first pass returns 0 and runs the collection. A throw comes back here with a nonzero value
  // and falls through to the fatal exit.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    if (ooMemory_sInCollectionHook != 0) ooMemory_sInCollectionHook(heap);
    if (young) CollectYoungGeneration(heap, reason);
    else ooMemory::CollectFull(heap, reason);
    ooCatchHandler_Pop(&handler);
    return;
  }
  ooCatchHandler_Pop(&handler);
  ooFormat_fatalf("%s\n", "NORQ Fatal Error: All memory exhausted during GC.");
  ooVM_ExitProcess(-49);
}

static u32 largestFree(ooMemory* heap) { return ooMemory::LargestFreeBlock(heap, heap->fFreeTree); }

// Young unless young collection is off, the reason asks for a full one, or the last sweep
// moved objects; the stress seam makes every Fth routine one full.
static bool chooseYoung(int reason) {
  // The moved flag is read before the next line clears it, so one sweep that moved objects costs
  // one full cycle. Call this once per collection, since it also advances the stress count.
  bool young = ooMemory::sYoungActive && (reason & kGCFullBit) == 0 && !ooMemory_sObjectsMoved;
  ooMemory_sObjectsMoved = 0;
  ooGCStress* stress = &ooMemory_sStress;
  // Only cycles still young at this point are counted: with fFullEvery 4, the 4th and 8th of them
  // become full.
  if (young && stress->fVerify && stress->fFullEvery != 0 && ++stress->fRoutine % stress->fFullEvery == 0) young = false;
  return young;
}

static void printDetail(ooMemory* heap, const char* label, i64 start, u32 elapsed, u32 cpu, u32 reclaimed) {
  if (sDetailThreshold < 0) {
    const char* text = getenv("QUIRN_GCDETAIL_THRESHOLD");
    sDetailThreshold = text != 0 ? (i32)strtol(text, 0, 10) : 0;
  }
  // Cycles shorter than the threshold print nothing; the default of 0 lets every cycle through.
  if ((i64)elapsed < sDetailThreshold) return;
  char name[101];
  ooFormat_snprintf(name, sizeof(name), "%s", ooThread_GetCurrentName());
  // CPU time is summed over the process and can exceed the wall time, so the difference stops at
  // 0: 120 ms elapsed with 90 ms CPU gives 30, and with 150 ms CPU gives 0.
  u32 other = cpu < elapsed ? elapsed - cpu : 0;
  double average = (double)sVerboseTotalMillis / (double)ooMemory_sGCCount;
  u32 high = (u32)((u64)start >> 32), low = (u32)start;
  ooMemory* native = ooMemory::sNativeHeap;
  // The native figures are printed only when that heap is a different one from the heap collected.
  bool separate = native != 0 && native != heap;
  long tasks = (long)other;
  if (other != 0 && separate) {
    ooFormat_printf("[%s] %s#%d [0x%08X%08X] took %ld millis (%ld millis spent in other tasks) to reclaim %ld bytes (%ld objects) "
                    "(avg-time:%g running-total:%d heap-size:%d largest-free:%d native-heap-size:%d native-largest-free:%d "
                    "live-objects:%ld)\n",
                    name, label, (int)ooMemory_sGCCount, high, low, (long)elapsed, tasks, (long)reclaimed,
                    (long)heap->fLastFreedObjects, average, (int)sVerboseTotalMillis, (int)heap->fUsed, (int)largestFree(heap),
                    (int)native->fUsed, (int)largestFree(native), (long)heap->fObjectCount);
  } else if (other != 0) {
    ooFormat_printf("[%s] %s#%d [0x%08X%08X] took %ld millis (%ld millis spent in other tasks) to reclaim %ld bytes (%ld objects) "
                    "(avg-time:%g running-total:%d heap-size:%d largest-free:%d live-objects:%ld)\n",
                    name, label, (int)ooMemory_sGCCount, high, low, (long)elapsed, tasks, (long)reclaimed,
                    (long)heap->fLastFreedObjects, average, (int)sVerboseTotalMillis, (int)heap->fUsed, (int)largestFree(heap),
                    (long)heap->fObjectCount);
  } else if (separate) {
    ooFormat_printf("[%s] %s#%d [0x%08X%08X] took %ld millis to reclaim %ld bytes (%ld objects) (avg-time:%g running-total:%d "
                    "heap-size:%d largest-free:%d native-heap-size:%d native-largest-free:%d live-objects:%ld)\n",
                    name, label, (int)ooMemory_sGCCount, high, low, (long)elapsed, (long)reclaimed,
                    (long)heap->fLastFreedObjects, average, (int)sVerboseTotalMillis, (int)heap->fUsed, (int)largestFree(heap),
                    (int)native->fUsed, (int)largestFree(native), (long)heap->fObjectCount);
  } else {
    ooFormat_printf("[%s] %s#%d [0x%08X%08X] took %ld millis to reclaim %ld bytes (%ld objects) (avg-time:%g running-total:%d "
                    "heap-size:%d largest-free:%d live-objects:%ld)\n",
                    name, label, (int)ooMemory_sGCCount, high, low, (long)elapsed, (long)reclaimed,
                    (long)heap->fLastFreedObjects, average, (int)sVerboseTotalMillis, (int)heap->fUsed, (int)largestFree(heap),
                    (long)heap->fObjectCount);
  }
}

u32 ooMemory::Collect(ooMemory* heap, int reason) {
  // Returns the bytes reclaimed. A result of 0 may mean that nothing was freed or that no
  // collection ran.
  if (heap->fGCDisabled != 0 || !heap->fCollectable) return 0;
  ooThreadUnix* self = ooThread_GetCurrent();
  // The world stop needs a record to tell the stopper apart.
  if (self == 0) return 0;
  // Read before waiting for the lock. If another thread collected this heap meanwhile, the number
  // differs and this request returns instead of collecting again.
  u32 cycle = heap->fCycle;
  lock(heap);
  if (heap->fCycle != cycle || ooMemory_sCollecting != 0 || heap->fGCDisabled != 0) {
    unlock(heap);
    return 0;
  }
  ooOptions* options = &ooOptions::sInstance;
  // Raised only after the last early return, so no path leaves the thread at the collector's
  // priority.
  ooMemory_SetCollectorPriority(0);
  if (sJVMPIEventEnabled) ooJVMPI_PostSimpleEvent(60);
  if (sTraceStream != 0) {
    sTraceStream->Printf("[%s] GC started (%ld threads %ld objects)\n", ooThread_GetCurrentName(),
                         (long)ooThreadQueue::GetThreadCount(), (long)heap->fObjectCount);
  }
  // The count is raised only after the collection, hence the + 1 to give the log this cycle's
  // number.
  if (heap == sJavaHeap) ooGCLog_Start(heap, ooMemory_sGCCount + 1, (u32)reason);
  // Both clocks start before the stop, so the elapsed time includes waiting for the threads to
  // halt.
  i64 start = ooTime_CurrentTimeMillis();
  i64 cpuStart = ooTime_ProcessUserNanos();
  heap->fCycle++;

  ooMemory_sCollecting = heap;
  ooThreadQueue::StopTheWorld(false, false);
  // The allocation areas are given back first: the collector walks and frees what they held.
  if (heap == sJavaHeap) ooTLAB_RetireAll(heap);
  // Sampled after the allocation areas are retired and before anything is freed; the young bytes
  // must be read before they are zeroed below.
  u32 usedBefore = heap->fUsed;
  u32 objectsBefore = heap->fObjectCount;
  u32 youngBefore = heap->fYoungBytes;
  ooMemory::SettleCardTables(heap);
  // A check on each side of the collection separates damage that was already there from damage the
  // collector did.
  verifyForStress(heap);
  bool young = chooseYoung(reason);
  const char* label = young ? kYoungLabel : kFullLabel;
  ooMemory_sGCLabel = label;
  collectOrDie(heap, reason, young);
  u32 reclaimed = heap->fFreedBytes;
  // Limited so that the counter ends at 0 and not below: 1000 less 300 leaves 700, while
  // reclaiming 1500 leaves 0. A full cycle starts it afresh.
  if (young) heap->fObjectBytesSinceFull -= reclaimed < heap->fObjectBytesSinceFull ? reclaimed : heap->fObjectBytesSinceFull;
  else heap->fObjectBytesSinceFull = 0;
  // Mark-only cycles are kept out of the tuning of the young target.
  if (young && (reason & kGCMarkOnlyBit) == 0) ooMemory_AdaptYoungTarget(heap, youngBefore, reclaimed);
  heap->fFreedBytes = 0;
  verifyForStress(heap);
  if (young && ooMemory_sStress.fVerify) ooMemory_CheckAfterYoung(heap);
  heap->fLastFreedBytes = reclaimed;
  // 500 objects before and 420 after give 80; a count that grew is reported as 0.
  heap->fLastFreedObjects = objectsBefore >= heap->fObjectCount ? objectsBefore - heap->fObjectCount : 0;
  heap->fYoungBytes = 0;
  ooThreadQueue::ResumeTheWorld(false);
  // Cleared after the threads resume, so one that allocates in between still sees a collection in
  // progress.
  ooMemory_sCollecting = 0;

  u32 elapsed = (u32)(ooTime_CurrentTimeMillis() - start);
  ooMemory_sGCTotalMillis += elapsed;
  // Nanoseconds become milliseconds; a starting value of 0 or less yields 0.
  u32 cpu = cpuStart > 0 ? (u32)((ooTime_ProcessUserNanos() - cpuStart) / 1000000) : 0;
  // A young cycle counts as quick whatever its reason. A full one counts under allocation for
  // reason 0 and as requested otherwise.
  if (young) {
    heap->fQuickGCCount++;
    heap->fQuickGCMillis += elapsed;
  } else if (reason == 0) {
    heap->fAllocGCCount++;
    heap->fAllocGCMillis += elapsed;
  } else {
    heap->fRequestedGCCount++;
    heap->fRequestedGCMillis += elapsed;
  }

  heap->fUsedAfterGC = heap->fUsed;
  // Reports a crossing once, not every cycle spent above. With a threshold of 8000, uses of 9000,
  // 9500, 7000 and 8500 count at 9000 and 8500, because 7000 clears the flag. A threshold of 0
  // reports nothing.
  if (heap->fCollectionThreshold > 0 && heap->fUsed > heap->fCollectionThreshold && heap->fCollectionExceeded == 0) {
    heap->fCollectionThresholdCount++;
    heap->fCollectionExceeded = 1;
    ooMemoryNotification_Note(heap, kMemoryNotificationCollection);
  } else if (heap->fUsedAfterGC <= heap->fCollectionThreshold) {
    heap->fCollectionExceeded = 0;
  }
  // Clears strictly below the threshold, while the collection flag above also clears when the two
  // are equal.
  if (heap->fUsed < heap->fUsageThreshold) heap->fUsageExceeded = 0;

  ooMemory_sGCCount++;
  // Mark-only cycles print no line and add nothing to the running total.
  if (options->fVerboseGC && reason != kGCMarkOnly) {
    sVerboseTotalMillis += elapsed;
    if (!options->fVerboseGCDetail) {
      char seconds[32];
      // The short line shows process CPU time, not elapsed time: 12 ms prints as 0.012000.
      ooFormat_snprintf(seconds, sizeof(seconds), "%0.6f", cpu / 1000.0);
      ooFormat_printf("[%s#%d %dK->%dK(%dK), %s secs]\n", label, (int)ooMemory_sGCCount, (int)(usedBefore / 1024),
                      (int)(heap->fUsed / 1024), (int)(heap->fHeapSize / 1024), seconds);
    } else {
      printDetail(heap, label, start, elapsed, cpu, reclaimed);
    }
  }

  ooGCLog_Done(heap);
  // Soft referents are only let go by a full collection: a young one leaves the request on.
  if (!young) heap->fSoftRequest = 0;
  heap->fRefListHead = heap->fRefListTail = 0x44332211;
  if (sJVMPIEventEnabled) ooJVMPI_PostGCFinish(objectsBefore, heap->fUsed, heap->fHeapSize);
  ooMemory_SetCollectorPriority(1);
  // Must come before the delivery below, which does nothing while this thread owns the lock.
  unlock(heap);
  ooGCEvent_Deliver();
  // Cleared references reach their queues from the finalizer thread: this caller may hold
  // locks a queue's waiter needs.
  if (ooReference_HasPending()) ooSemaphore_Signal(&ooMemory_sFinalizerWakeup);
  ooMemoryNotification_Flush(heap);
  return reclaimed;
}
