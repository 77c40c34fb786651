// Object monitors: the hook slots, the two stores, enter and exit, wait and notify through the
// VM-wide wait queue, the collector's release and relocation, the identity hash, iteration
// and the owned-monitor table. Lock order: the heap lock, then "ThreadQueue::Lock"; a thread
// never takes "ThreadQueue::Lock" while it waits to get its MustComplete state back.
#include "threads/ooObjMonitor.h"

#include "classes/ooClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "jni/ooJVMPI.h"
#include "launcher/ooVMExit.h"
#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "platform/ooOutputStream.h"
#include "platform/ooThreadUnix.h"
#include "platform/ooTime.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

#include <string.h>

#include <new>

// Gives Java objects their locks: an object's fMonitor word points to a monitor and the monitor's
// fKey points back. Enter and exit go through two hook slots; a real enter that finds no monitor
// binds one under the heap lock, taken from either a fixed array or a growing pool, and later
// enters find it without that lock. Wait leaves the monitor and sleeps on the thread's own event,
// while notify picks sleepers from the shared wait queue by the object they wait on. The collector
// hands back the monitors of dead objects and updates the key of moved ones.
const char kObjMonitorName[] = "<monitor>";

i32 ooObjMonitor::sSyncObjectsActive;
i32 ooObjMonitor::sSyncObjectsCount;
i32 ooObjMonitor::sSyncObjectsPeak;
i64 ooObjMonitor::sSyncObjectsPeakTimestamp;
i32 ooObjMonitor::sIdentityHashMonitors;

u8 ooObjMonitor_sUseFixedCache;
ooFixedMonitorCache* ooObjMonitor_sFixedCache;
ooResizableMonitorCache* ooObjMonitor_sResizableCache;

namespace {

// The stores live as long as the process, outside every heap.
ooFixedMonitorCache sFixedCacheStore;
// Raw bytes rather than an object, so no constructor runs before makeResizableCache and no
// destructor frees the pool's blocks at process exit.
alignas(ooResizableMonitorCache) u8 sResizableCacheStore[sizeof(ooResizableMonitorCache)];

ooResizableMonitorCache* makeResizableCache() {
  ooResizableMonitorCache* cache = new (sResizableCacheStore) ooResizableMonitorCache();
  cache->fUsed = 0;
  return cache;
}

void noEnter(ooObject* object) {}
int noExit(ooObject* object, int quiet) { return 0; }

// The acquire load pairs with the release store in bindNewMonitor: a thread that sees the pointer
// without holding the heap lock also sees the key and the initialised section.
inline ooObjMonitor* monitorOf(ooObject* object) {
  return (ooObjMonitor*)(uintptr_t)__atomic_load_n(&object->fMonitor, __ATOMIC_ACQUIRE);
}

inline bool verbose() { return ooOptions::sInstance.fVerboseMonitors != 0; }

// A relaxed read is enough: other threads may change the owner field meanwhile, but they do not
// store the caller's ID in it. The count is read only after the ID has matched.
inline bool ownedByCaller(ooObjMonitor* monitor) {
  return monitor != 0 && __atomic_load_n(&monitor->fSection.fOwningThread, __ATOMIC_RELAXED) == ooThread_GetCurrentID() &&
         monitor->fSection.fEnterCount >= 1;
}

void throwIllegalMonitorState() { ooCatchHandler_Throw(kCatchTypeObject, ooException::IllegalMonitorState()); }

// The monitor joins the critical-section registry unless it is in it already.
void registerMonitor(ooObjMonitor* monitor) {
  ooThreadQueue::Enter();
  ooCriticalSectionMD* section = &monitor->fSection;
  // A section that is alone in the registry has two null links as well, so the head test is what
  // tells it from one that is not registered.
  if (section->fNext == 0 && section->fPrev == 0 && ooCriticalSection::sRegistry.fHead != section) {
    ooCriticalSection_Init(section, kObjMonitorName);
  }
  ooThreadQueue::Leave();
}

ooObjMonitor* newZeroedMonitors(u32 count, u32 extraBytes) {
  // The product is formed in 64 bits because it could wrap a u32: 67108864 monitors of 64 bytes
  // make 4294967296, which would become 0.
  u64 bytes = (u64)count * sizeof(ooObjMonitor) + extraBytes;
  // A size the chunk header cannot carry fails as any other exhausted system block does.
  u32 size = bytes > 0xFFFFFF00u ? 0xFFFFFF00u : (u32)bytes;
  void* block = ooMemory_AllocSystemBlock(size);
  memset(block, 0, size);
  return (ooObjMonitor*)block;
}

// The process ends: the fixed cache has no entry left, not even in its reserve.
void cacheCompletelyFull() __attribute__((noreturn));
void cacheCompletelyFull() {
  ooObjMonitor_UnlockTable();
  ooFormat_fatalf("%s\n", "FATAL ERROR: Monitor cache is completely full. Aborting");
  ooVM_Exit(1, 0);
}

// Under the heap lock; the object being bound is held by the caller's GC frame meanwhile. A
// failure leaves the heap lock and throws.
ooObjMonitor* allocateFromFixedCache(ooFixedMonitorCache* cache, bool reserveRequest) {
  // With a capacity of 100 the limit is 90, so the request that finds 91 in use is the first to
  // collect. A capacity of 10 or less gives limit 0, and the second monitor already needs a
  // collection.
  u32 limit = cache->fCapacity > kMonitorCacheReserve ? cache->fCapacity - kMonitorCacheReserve : 0;
  if (cache->fUsed > limit) {
    // A request for an OutOfMemoryError, or one made while a collection is being scheduled, must
    // not start another collection; it goes on to the free list and may use up one of the last
    // entries.
    if (!reserveRequest && !cache->fSchedulingGC) {
      cache->fSchedulingGC = 1;
      if (verbose()) {
        ooFormat_printf("[verbose-monitors] Thread '%s' Scheduling GC - Running out of monitors. (Monitors used: %d / %d)\n",
                        ooThread_GetCurrentName(), (int)cache->fHighWater, (int)cache->fCapacity);
      }
      if (ooMemory::sJavaHeap != 0) ooMemory::RequestGC(ooMemory::sJavaHeap, kMonitorGCReason);
      cache->fSchedulingGC = 0;
      // The collector gives monitors back through ooObjMonitor_Release, which lowers fUsed and
      // refills the free list, so the same limit tells whether the collection helped.
      if (cache->fUsed > limit) {
        if (ooOptions::sInstance.fVerboseGCDetail) {
          ooFormat_printf("[verbose-monitors] FATAL - GC did not release any monitors - monitor cache size needs to be "
                          "increased: (Monitors used: %d / %d)\n",
                          (int)cache->fHighWater, (int)cache->fCapacity);
        }
        ooObjMonitor_UnlockTable();
        ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());
      }
    } else if (verbose()) {
      ooFormat_printf("[verbose-monitors] Thread '%s' has no monitors available - using reserve monitors for %s "
                      "(Monitors used: %d / %d)\n",
                      ooThread_GetCurrentName(), reserveRequest ? "OutOfMemoryError" : "GC", (int)cache->fUsed,
                      (int)cache->fCapacity);
    }
  }
  ooObjMonitor* monitor = cache->fFreeList;
  if (monitor != 0) {
    cache->fFreeList = monitor->fLink;
    monitor->fLink = 0;
  } else {
    if (cache->fHighWater >= cache->fCapacity) cacheCompletelyFull();
    monitor = &cache->fEntries[cache->fHighWater++];
  }
  registerMonitor(monitor);
  return monitor;
}

void countPoolMonitor() {
  ooThreadQueue::Enter();
  i32 active = ++ooObjMonitor::sSyncObjectsActive;
  // The first monitor raises the figure from 0 to 2048 and the 2049th active one raises it to
  // 4096. Releasing monitors does not lower it, as the pool keeps its blocks.
  if (active > ooObjMonitor::sSyncObjectsCount) ooObjMonitor::sSyncObjectsCount += kMonitorPoolBlockSize;
  if (active > ooObjMonitor::sSyncObjectsPeak) {
    ooObjMonitor::sSyncObjectsPeak = active;
    ooObjMonitor::sSyncObjectsPeakTimestamp = ooTime_CurrentTimeMillis();
  }
  ooThreadQueue::Leave();
}

// A new monitor bound to *objectSlot, counted in the store in use; under the heap lock, which a
// throw (fixed cache exhausted) leaves.
ooObjMonitor* bindNewMonitor(ooObject** objectSlot, bool mayUseReserve) {
  ooObjMonitor* monitor;
  // A world set up without the start-up stage (unit tests) gets the default store.
  if (ooObjMonitor_sFixedCache == 0 && ooObjMonitor_sResizableCache == 0) {
    ooObjMonitor_sUseFixedCache = 0;
    ooObjMonitor_sResizableCache = makeResizableCache();
  }
  if (ooObjMonitor_sUseFixedCache) {
    ooFixedMonitorCache* cache = ooObjMonitor_sFixedCache;
    const char* className = ooObject::GetClassName(*objectSlot);
    if (verbose()) {
      ooFormat_printf("[verbose-monitors] Creating monitor for '%s' (Monitors used: %d / %d)\n", className,
                      (int)cache->fUsed, (int)cache->fCapacity);
    }
    u32 limit = cache->fCapacity > kMonitorCacheReserve ? cache->fCapacity - kMonitorCacheReserve : 0;
    // Locking the OutOfMemoryError object itself must not fail with another OutOfMemoryError, so
    // past the limit an enter on that class may take an entry of the reserve.
    bool reserveRequest = mayUseReserve && cache->fUsed > limit && strcmp(className, "java/lang/OutOfMemoryError") == 0;
    monitor = allocateFromFixedCache(cache, reserveRequest);
    cache->fUsed++;
    ooThreadQueue::Enter();
    ooObjMonitor::sSyncObjectsActive++;
    ooThreadQueue::Leave();
  } else {
    ooResizableMonitorCache* cache = ooObjMonitor_sResizableCache;
    monitor = cache->fPool.Allocate();
    registerMonitor(monitor);
    cache->fUsed++;
    countPoolMonitor();
  }
  // The object is read from the slot again because the allocation may have collected and moved it;
  // the GC frame in getOrCreate keeps the slot current.
  ooObject* object = *objectSlot;
  monitor->fKey = object;
  monitor->fWaiters = 0;
  __atomic_store_n(&object->fMonitor, (u32)(uintptr_t)monitor, __ATOMIC_RELEASE);
  return monitor;
}

// The object's monitor, made under the heap lock when it has none. May collect (the object is
// held in a GC frame meanwhile) and throw.
ooObjMonitor* getOrCreate(ooObject* object, bool mayUseReserve) {
  ooObjMonitor* monitor = monitorOf(object);
  if (monitor != 0) return monitor;
  ooObject* slots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, slots, sizeof(slots));
  slots[0] = object;
  ooObjMonitor_LockTable();
  // Another thread may have bound a monitor between the first test and here, and binding a second
  // one would split the object's lock in two. From here on the slot is used, not the parameter,
  // since the object may have moved while this thread waited for the lock.
  monitor = monitorOf(slots[0]);
  if (monitor == 0 || monitor->fKey != slots[0]) monitor = bindNewMonitor(slots, mayUseReserve);
  ooObjMonitor_UnlockTable();
  ooLinkFrame_Pop(&frame);
  return monitor;
}

// Under "ThreadQueue::Lock": the first queued thread waiting on the monitor's object, its wait
// object cleared so that it is not chosen again; 0 when none. The monitor's count of waits
// spares the walk when there are none, and a single one is found from the queue's tail (a
// thread in Thread.join is usually the newest waiter of all).
ooThreadUnix* takeWaiter(ooObjMonitor* monitor) {
  if (monitor->fWaiters == 0) return 0;
  ooObject* object = monitor->fKey;
  ooThreadUnix* found = 0;
  if (monitor->fWaiters == 1) {
    for (ooThreadUnix* thread = ooThreadQueue::sWaitQueue.fTail; thread != 0 && found == 0; thread = thread->fWaitQueue_prev) {
      if (thread->fWaitObject == object) found = thread;
    }
  } else {
    for (ooThreadUnix* thread = ooThreadQueue::sWaitQueue.fHead; thread != 0 && found == 0; thread = thread->fWaitQueue_next) {
      if (thread->fWaitObject == object) found = thread;
    }
  }
  if (found != 0) {
    found->fWaitObject = 0;
    monitor->fWaiters--;
  }
  return found;
}

void notifyCore(ooObjMonitor* monitor, int all) {
  int levels = ooThread_ReleaseMustComplete();
  ooThreadQueue::Enter();
  // For notifyAll the loop ends because takeWaiter clears the wait object of each thread it picks
  // and so cannot pick it twice. The woken threads must enter the monitor again in waitCore, so
  // they go on only after the notifier has left it.
  for (ooThreadUnix* thread = takeWaiter(monitor); thread != 0; thread = all ? takeWaiter(monitor) : 0) {
    ooThreadUnix::Notify(thread);
  }
  ooThreadQueue::Leave();
  ooThread_RestoreMustComplete(levels);
}

// The wait of Object.wait without owner check and state codes. The monitor is left as many
// times as it was entered and entered as many times again, whatever ends the wait. flags as
// for ooObjMonitor_Wait.
void waitCore(ooObjMonitor* monitor, i64 ms, int flags) {
  ooThreadUnix* self = ooThread_GetCurrent();
  if (self == 0) return;
  // A post left over from an earlier wait or interrupt would end this wait at once; a post
  // meant for this wait comes only after the thread is queued below.
  if (monitor->fKey == 0) throwIllegalMonitorState();
  ooSemaphore_Clear(&self->fWaitEvent);
  int levels = ooThread_ReleaseMustComplete();
  ooThreadQueue::Enter();
  // The thread is queued while it still owns the monitor. A notifier has to own it too, so no
  // notify can fall between the caller's test of its condition and the queueing; one that comes
  // after the leave but before the sleep stays posted in fWaitEvent.
  ooThreadQueue::RemoveFromRunQueue(self);
  ooThreadQueue::AddToWaitQueue(self, monitor->fKey);
  monitor->fWaiters++;
  ooThreadQueue::Leave();
  ooThread_RestoreMustComplete(levels);

  // A section entered 3 times is left 3 times, so that other threads can get in during the sleep,
  // and entered 3 times afterwards, so that the caller's own exits still match.
  i32 entered = monitor->fSection.fEnterCount;
  for (i32 i = 0; i < entered; i++) ooCriticalSection_Leave(&monitor->fSection);
  ooJThread::WaitForNotify(self, ms);
  // The key, not a local copy: it follows the object if a collection moved it meanwhile.
  for (i32 i = 0; i < entered; i++) ooObjMonitor::sEnterProc(monitor->fKey);

  levels = ooThread_ReleaseMustComplete();
  ooThreadQueue::Enter();
  // A notifier that chose this thread cleared its wait object.
  bool notified = self->fInWaitQueue && self->fWaitObject == 0;
  // takeWaiter has already lowered the count for a chosen thread. A wait that ended by time-out,
  // interrupt or stop is still counted and lowers it here, or a later notify would search for a
  // waiter that is gone.
  if (self->fInWaitQueue && self->fWaitObject != 0) monitor->fWaiters--;  // no notify chose it
  if (ooThreadQueue::RemoveFromWaitQueue(self) && !self->fInRunQueue && self->fIsRunning) {
    ooThreadQueue::AddToRunQueue(self);
  }
  ooObject* pending = __atomic_load_n(&self->fThreadDeathException, __ATOMIC_ACQUIRE);
  bool interrupted = pending != 0 && self->fInterrupted;
  // Only the local copies are cleared; the word and the flag in the thread record stay set, so the
  // interrupt is still there for the thread's next wait.
  if (interrupted && (flags & kWaitKeepsInterrupt)) {
    pending = 0;
    interrupted = false;
  }
  if (pending != 0) {
    if (flags & kWaitClears) self->fInterrupted = 0;
    __atomic_store_n(&self->fThreadDeathException, (ooObject*)0, __ATOMIC_RELEASE);
    // The wait ends with the exception: a notification it took goes to another waiter.
    if (notified) {
      ooThreadUnix* other = takeWaiter(monitor);
      if (other != 0) ooThreadUnix::Notify(other);
    }
  }
  ooThreadQueue::Leave();
  ooThread_RestoreMustComplete(levels);
  // An interrupt's pending word only marks it: the exception is made by the thread it ends.
  if (interrupted) pending = ooException::Interrupted((flags & kWaitSleeps) ? "sleep interrupted" : 0);
  if (pending != 0) ooCatchHandler_Throw(kCatchTypeObject, pending);
}

void lockHeap(ooMemory* heap) {
  if (heap != 0) ooCriticalSection_Enter(heap->fLock);
}

void unlockHeap(ooMemory* heap) {
  if (heap != 0) ooCriticalSection_Leave(heap->fLock);
}

}  // namespace

void (*ooObjMonitor::sEnterProc)(ooObject* object) = noEnter;
int (*ooObjMonitor::sExitProc)(ooObject* object, int quiet) = noExit;

// --- The stores ---------------------------------------------------------------------------

ooMonitorPool::ooMonitorPool() : fBlock(0), fFreeList(0), fIndex(kMonitorPoolBlockSize), fCapacity(kMonitorPoolBlockSize) {}

ooMonitorPool::~ooMonitorPool() {
  for (ooObjMonitor* block = fBlock; block != 0;) {
    ooObjMonitor* previous = PreviousBlock(block);
    ooMemory_FreeSystemBlock(block);
    block = previous;
  }
}

ooObjMonitor* ooMonitorPool::Allocate() {
  ooObjMonitor* monitor = fFreeList;
  if (monitor != 0) {
    fFreeList = monitor->fLink;
    monitor->fLink = 0;
    return monitor;
  }
  // The constructor sets fIndex to fCapacity with no block, so the very first request comes here
  // too. A block takes 2048 * 64 = 131072 bytes plus one pointer for the link to the block before
  // it.
  if (fIndex == fCapacity) {
    ooObjMonitor* block = newZeroedMonitors(fCapacity, sizeof(ooObjMonitor*));
    *(ooObjMonitor**)(block + fCapacity) = fBlock;
    fBlock = block;
    fIndex = 0;
  }
  return &fBlock[fIndex++];
}

void ooMonitorPool::Free(ooObjMonitor* monitor) {
  monitor->fLink = fFreeList;
  fFreeList = monitor;
}

void ooObjMonitor_InitializeWith(u32 size) {
  if (size != 0) {
    if (verbose()) {
      ooFormat_printf("[verbose-monitors] Monitor cache set to %d entries / %d bytes \n", (int)size,
                      (int)(size * sizeof(ooObjMonitor)));
    }
    ooObjMonitor_sUseFixedCache = 1;
    if (ooObjMonitor_sFixedCache != 0) return;
    ooFixedMonitorCache* cache = &sFixedCacheStore;
    cache->fEntries = newZeroedMonitors(size, 0);
    cache->fFreeList = 0;
    cache->fCapacity = size;
    cache->fHighWater = 0;
    cache->fSchedulingGC = 0;
    cache->fUsed = 0;
    ooObjMonitor_sFixedCache = cache;
    return;
  }
  if (verbose()) {
    ooFormat_printf("%s\n", "[verbose-monitors] Monitor cache size not specified - using default resizable monitor cache");
  }
  ooObjMonitor_sUseFixedCache = 0;
  if (ooObjMonitor_sResizableCache != 0) return;
  ooObjMonitor::sSyncObjectsActive = 0;
  ooObjMonitor::sSyncObjectsCount = 0;
  ooObjMonitor_sResizableCache = makeResizableCache();
}

void ooObjMonitor_Initialize() {
  ooObjMonitor_InitializeWith(ooOptions::sInstance.fMonitorCacheSize); }

void ooObjMonitor_LockTable() { lockHeap(ooMemory::sJavaHeap); }

void ooObjMonitor_UnlockTable() { unlockHeap(ooMemory::sJavaHeap); }

// --- Hooks, enter and exit ----------------------------------------------------------------

void ooObjMonitor_Enter(ooObject* object) { ooObjMonitor::sEnterProc(object); }

int ooObjMonitor_Exit(ooObject* object, int quiet) { return ooObjMonitor::sExitProc(object, quiet); }

// An enter made through the no-op hooks leaves no trace, so its exit must come before this switch,
// or DoExit finds no owner. The reverse holds for the switch back: a monitor still held then would
// stay held, as noExit does not leave it.
void ooObjMonitor_InstallHooks() {
  ooObjMonitor::sEnterProc = ooObjMonitor_DoEnter;
  ooObjMonitor::sExitProc = ooObjMonitor_DoExit;
}

void ooObjMonitor_InstallSingleThreadHooks() {
  ooObjMonitor::sEnterProc = noEnter;
  ooObjMonitor::sExitProc = noExit;
}

void ooObjMonitor_DoEnter(ooObject* object) {
  ooObjMonitor* monitor = monitorOf(object);
  if (monitor == 0) monitor = getOrCreate(object, true);
  ooCriticalSection_EnterFrom(&monitor->fSection, (u32)(uintptr_t)__builtin_return_address(0));
}

int ooObjMonitor_DoExit(ooObject* object, int quiet) {
  ooObjMonitor* monitor = monitorOf(object);
  if (!ownedByCaller(monitor)) {
    if (quiet) return 1;
    throwIllegalMonitorState();
  }
  ooCriticalSection_Leave(&monitor->fSection);
  return 0;
}

// --- Wait and notify ----------------------------------------------------------------------

void ooObjMonitor_Notify(ooObject* object, int all) {
  ooObjMonitor* monitor = monitorOf(object);
  if (!ownedByCaller(monitor)) throwIllegalMonitorState();
  notifyCore(monitor, all);
}

void ooObjMonitor_NotifyAllUnchecked(ooObject* object) {
  ooObjMonitor* monitor = monitorOf(object);
  if (monitor != 0 && monitor->fSection.fEnterCount > 0) notifyCore(monitor, 1);
}

void ooObjMonitor_Wait(ooObject* object, i64 ms, int flags) {
  ooObjMonitor* monitor = monitorOf(object);
  if (!ownedByCaller(monitor)) throwIllegalMonitorState();
  ooThreadUnix* self = ooThread_GetCurrent();
  if (sJVMPIEventEnabled) ooJVMPI_PostMonitorWait(object, ms);
  if (self != 0) self->fState = ms != 0 ? kThreadTimedWaiting : kThreadWaiting;
  waitCore(monitor, ms, flags);
  if (self != 0) self->fState = kThreadRunnable;
  // The key is passed, not the parameter, because a collection during the wait may have moved the
  // object.
  if (sJVMPIEventEnabled) ooJVMPI_PostMonitorWaited(monitor->fKey, ms);
}

void ooObjMonitor_WaitUnchecked(ooObject* object, i64 ms) {
  ooObjMonitor* monitor = monitorOf(object);
  if (monitor != 0 && monitor->fSection.fEnterCount > 0) waitCore(monitor, ms, 0);
}

// --- The collector's calls ----------------------------------------------------------------

void ooObjMonitor_Release(ooObject* object) {
  ooObjMonitor* monitor = monitorOf(object);
  if (monitor == 0) return;
  if (ooObjMonitor_sUseFixedCache) {
    ooFixedMonitorCache* cache = ooObjMonitor_sFixedCache;
    if (verbose()) {
      ooFormat_printf("[verbose-monitors] Releasing monitor for '%s' (Monitors used: %d / %d)\n",
                      ooObject::GetClassName(object), (int)cache->fUsed, (int)cache->fCapacity);
    }
    cache->fUsed--;
  } else if (ooObjMonitor_sResizableCache != 0) {
    ooObjMonitor_sResizableCache->fUsed--;
  }
  ooObjMonitor::sSyncObjectsActive--;
  // Both directions of the binding are cut before the slot goes on a free list: walks take a null
  // fKey for a free slot, and the destroyed section is set up again by registerMonitor when the
  // slot is reused.
  object->fMonitor = 0;
  monitor->fKey = 0;
  ooCriticalSection_Destroy(&monitor->fSection);
  if (ooObjMonitor_sUseFixedCache) {
    monitor->fLink = ooObjMonitor_sFixedCache->fFreeList;
    ooObjMonitor_sFixedCache->fFreeList = monitor;
  } else if (ooObjMonitor_sResizableCache != 0) {
    ooObjMonitor_sResizableCache->fPool.Free(monitor);
  }
}

void ooObjMonitor_Relocate(ooObject* object) {
  ooObjMonitor* monitor = monitorOf(object);
  // The object is passed at its new address and its fMonitor word still leads to the monitor,
  // which has not moved, so only the pointer back needs changing.
  if (monitor != 0) monitor->fKey = object;
}

void ooObjMonitor_ReleaseThreadMonitors(ooThreadUnix* thread) {
  // No monitor is released here. Taking and leaving the lock holds the caller back until a table
  // walk or a binding that another thread has under way is over.
  ooObjMonitor_LockTable();
  ooObjMonitor_UnlockTable();
}

// --- Identity hash ------------------------------------------------------------------------

i32 ooObject_IdentityHashCode(ooObject* object) {
  ooMemory* heap = ooMemory::sJavaHeap;
  bool haveStore = ooObjMonitor_sFixedCache != 0 || ooObjMonitor_sResizableCache != 0;
  // Where objects do not move the address itself serves: 0x1000 gives 0x200. On a compacting heap
  // the address can change but the monitor's cannot, so the hash keeps its value; with no store
  // set up there is nothing to bind and the address is used.
  if (heap == 0 || !heap->fCompact || !haveStore) return (i32)((uintptr_t)object >> 3);
  ooObjMonitor* monitor = monitorOf(object);
  if (monitor == 0) {
    ooObjMonitor::sIdentityHashMonitors++;
    monitor = getOrCreate(object, false);
  }
  return (i32)((uintptr_t)monitor >> 3);
}

// --- Iteration and the owned-monitor table ------------------------------------------------

namespace {

// The walk covers whole arrays, also the slots that were never handed out. Those are still zeroed,
// so whoever uses the walk must expect monitors with a null fKey.
void startWalk(ooObjMonitorIterator* iterator) {
  if (ooObjMonitor_sUseFixedCache && ooObjMonitor_sFixedCache != 0) {
    iterator->fBlock = 0;
    iterator->fCurrent = ooObjMonitor_sFixedCache->fEntries;
    iterator->fLeft = ooObjMonitor_sFixedCache->fCapacity;
  } else if (ooObjMonitor_sResizableCache != 0 && ooObjMonitor_sResizableCache->fPool.fBlock != 0) {
    iterator->fBlock = ooObjMonitor_sResizableCache->fPool.fBlock;
    iterator->fCurrent = iterator->fBlock;
    iterator->fLeft = kMonitorPoolBlockSize;
  } else {
    iterator->fBlock = 0;
    iterator->fCurrent = 0;
    iterator->fLeft = 0;
  }
}

}  // namespace

void ooObjMonitorIterator::Begin(ooObjMonitorIterator* iterator) {
  ooObjMonitor_LockTable();
  startWalk(iterator);
}

ooObjMonitor* ooObjMonitorIterator::Next(ooObjMonitorIterator* iterator) {
  if (iterator->fLeft == 0) {
    // A fixed cache has fBlock 0 from the start and ends after its one array. For the pool fBlock
    // becomes 0 after the oldest block, so further calls go on answering 0.
    if (iterator->fBlock == 0) return 0;
    ooObjMonitor* older = ooMonitorPool::PreviousBlock(iterator->fBlock);
    iterator->fBlock = older;
    if (older == 0) return 0;
    iterator->fCurrent = older;
    iterator->fLeft = kMonitorPoolBlockSize;
  }
  iterator->fLeft--;
  return iterator->fCurrent++;
}

void ooObjMonitorIterator::End() { ooObjMonitor_UnlockTable(); }

// The search resumes where the iterator stands, so repeated calls give the owned objects one by
// one, and a monitor entered 3 times appears once. The caller must have begun the walk and must
// end it.
ooObject* ooObjMonitor_FindOwnedObject(ooObjMonitorIterator* iterator, ooThreadUnix* thread) {
  for (ooObjMonitor* monitor = ooObjMonitorIterator::Next(iterator); monitor != 0;
       monitor = ooObjMonitorIterator::Next(iterator)) {
    if (monitor->fKey != 0 && monitor->fSection.fOwningThread == thread->fCSECThreadID &&
        monitor->fSection.fEnterCount > 0) {
      return monitor->fKey;
    }
  }
  return 0;
}

ooObject* ooObjMonitor_GetObject(ooCriticalSectionMD* section) {
  // The name is compared by address, not by its text, so a section that merely has an equal name
  // is not taken for a monitor. The cast below works because the section is the monitor's first
  // member.
  if (section == 0 || section->fName != kObjMonitorName) return 0;
  return ((ooObjMonitor*)section)->fKey;
}

void ooObjMonitor_DumpTable(ooOutputStream* stream, int unsafe) {
  static const char kRule[] = "===============================================================================\n";
  static_assert(sizeof(kRule) == 81, "79 '=' and a newline");
  ooObjMonitorIterator iterator;
  // The unsafe walk skips Begin and therefore must skip End as well; owners and counts may change
  // while they are being printed.
  if (unsafe) {
    startWalk(&iterator);
  } else {
    ooObjMonitorIterator::Begin(&iterator);
  }
  bool any = false;
  char line[256];
  for (ooObjMonitor* monitor = ooObjMonitorIterator::Next(&iterator); monitor != 0;
       monitor = ooObjMonitorIterator::Next(&iterator)) {
    ooObject* object = monitor->fKey;
    if (object == 0 || monitor->fSection.fEnterCount == 0) continue;
    u32 owner = monitor->fSection.fOwningThread;
    ooThreadUnix* thread =
        unsafe ? ooThreadQueue::FindThreadByOSIDUnlocked(owner) : ooThreadQueue::FindThreadByOSID(owner);
    char threadColumn[100];
    char nameColumn[100];
    if (thread != 0) {
      ooFormat_snprintf(threadColumn, sizeof(threadColumn), "%S",
                        thread->fJavaThread != 0 ? ooObject_Class(thread->fJavaThread)->fName : 0);
      ooFormat_snprintf(nameColumn, sizeof(nameColumn), "%S", thread->fName);
    } else {
      ooFormat_snprintf(threadColumn, sizeof(threadColumn), "%s", "<none>");
      ooFormat_snprintf(nameColumn, sizeof(nameColumn), "<OS ID:%d>", (int)owner);
    }
    if (!any) {
      stream->Printf("%s", kRule);
      stream->Printf("%s", "Object     instanceof           Thread                       Thread name\n");
      stream->Printf("%s", kRule);
      any = true;
    }
    if (strcmp(ooObject::GetClassName(object), "java/lang/Class") == 0) {
      // The prefix "class:" takes 6 columns and the name 34, which matches the 40 of the other
      // format. With its spaces and newline a row is 10 + 1 + 40 + 1 + 48 + 1 + 28 + 1 = 130
      // characters, so longer names are cut and line has room.
      ooFormat_snprintf(line, sizeof(line), "0x%08X class:%-34.34S %-48.48s %-28.28s\n", (u32)(uintptr_t)object,
                        ((ooClass*)object)->fName, threadColumn, nameColumn);
    } else {
      ooFormat_snprintf(line, sizeof(line), "0x%08X %-40.40S %-48.48s %-28.28s\n", (u32)(uintptr_t)object,
                        ooObject_Class(object)->fName, threadColumn, nameColumn);
    }
    stream->Printf("%s", line);
  }
  if (any) stream->Printf("%s", kRule);
  if (!unsafe) ooObjMonitorIterator::End();
}
