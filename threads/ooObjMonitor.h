// Object monitors and the monitor store. A monitor is a registered, recursive critical
// section plus the address of its object; it is bound on first lock (or first identity hash on
// a compacting heap) and stays bound until the collector finds the object dead. Monitors never
// move. The Java heap's lock guards binding and both stores; "ThreadQueue::Lock" guards the
// wait queue, the registry and the statistics, and is taken after the heap lock.
#ifndef OO_OBJMONITOR_H
#define OO_OBJMONITOR_H

#include "platform/ooCriticalSection.h"
#include "platform/ooTypes.h"

#include <stddef.h>

struct ooObject;
struct ooThreadUnix;
class ooOutputStream;

// One monitor, 64 bytes:
//   0 fSection (48: fLockCount, fEnterCount, fOwningThread, fRetAddr, semaphore, fName, links)
//  48 fKey     52 fLink     56 fWaiters     60 fSpare
struct ooObjMonitor {
  ooCriticalSectionMD fSection;  // fName is always kObjMonitorName while registered
  ooObject* fKey;                // the bound object; 0 while the monitor is free
  ooObjMonitor* fLink;           // next free monitor while on a free list
  u32 fWaiters;                  // queued waits on it no notify has chosen ("ThreadQueue::Lock")
  u32 fSpare;

  // The hook slots every caller goes through: no-ops until InstallHooks (start-up is single
  // threaded) and again after InstallSingleThreadHooks. Exit answers 0 on success.
  static void (*sEnterProc)(ooObject* object);
  static int (*sExitProc)(ooObject* object, int quiet);

  static i32 sSyncObjectsActive;          // monitors in use
  static i32 sSyncObjectsCount;           // capacity figure, raised in steps of 2048
  static i32 sSyncObjectsPeak;            // highest sSyncObjectsActive seen by the pool
  static i64 sSyncObjectsPeakTimestamp;   // ms when the peak was reached
  static i32 sIdentityHashMonitors;       // monitors made for identity hashes
};
static_assert(offsetof(ooObjMonitor, fSection) == 0, "monitor layout: the section comes first");
static_assert(offsetof(ooObjMonitor, fKey) == 48, "monitor layout");
static_assert(offsetof(ooObjMonitor, fLink) == 52, "monitor layout");
static_assert(sizeof(ooObjMonitor) == 64, "monitor layout");

const u32 kObjMonitorKeyOffset = offsetof(ooObjMonitor, fKey);
const u32 kMonitorPoolBlockSize = 2048;  // monitors per pool block
const u32 kMonitorCacheReserve = 10;     // last entries of the fixed cache
const int kMonitorGCReason = 4;          // RequestGC reason: running out of monitors

// The name every monitor's section carries; GetObject recognises monitors by this pointer.
extern const char kObjMonitorName[];

// The fixed cache of -Xmonitorcachesize entries.
struct ooFixedMonitorCache {
  ooObjMonitor* fEntries;   // zeroed array of fCapacity monitors
  ooObjMonitor* fFreeList;
  u32 fCapacity;
  u32 fHighWater;           // first entry never handed out
  u8 fSchedulingGC;         // a thread is collecting to get monitors back
  u32 fUsed;
};

// The resizable store: blocks of 2048 monitors, each followed by a word linking to the
// previous block. Blocks are freed only with the pool itself.
class ooMonitorPool {
 public:
  ooMonitorPool();
  virtual ~ooMonitorPool();
  ooObjMonitor* Allocate();
  void Free(ooObjMonitor* monitor);
  // The link word after a block's monitors.
  static ooObjMonitor* PreviousBlock(ooObjMonitor* block) {
    return *(ooObjMonitor**)(block + kMonitorPoolBlockSize);
  }

  ooObjMonitor* fBlock;     // current (newest) block, 0 before the first
  ooObjMonitor* fFreeList;
  u32 fIndex;               // next never-used entry of fBlock
  u32 fCapacity;            // kMonitorPoolBlockSize
};

class ooResizableMonitorCache {
 public:
  virtual ~ooResizableMonitorCache() {}
  virtual void Refill() {}
  ooMonitorPool fPool;
  u32 fUsed;
};

// The store in use (the other is 0) and the switch that chose it.
extern u8 ooObjMonitor_sUseFixedCache;
extern ooFixedMonitorCache* ooObjMonitor_sFixedCache;
extern ooResizableMonitorCache* ooObjMonitor_sResizableCache;

// Start-up: makes the fixed cache of ooOptions::fMonitorCacheSize entries, else the pool;
// nothing when the chosen store exists. With size, the fixed cache of that many entries (tests).
void ooObjMonitor_Initialize();
void ooObjMonitor_InitializeWith(u32 size);

// Through the hooks. Enter may block, collect and throw (OutOfMemoryError when the fixed cache
// is exhausted). Exit by a non-owner throws IllegalMonitorStateException, or with quiet
// answers non-zero.
void ooObjMonitor_Enter(ooObject* object);
int ooObjMonitor_Exit(ooObject* object, int quiet);
void ooObjMonitor_InstallHooks();
void ooObjMonitor_InstallSingleThreadHooks();
// The real operations behind the hooks.
void ooObjMonitor_DoEnter(ooObject* object);
int ooObjMonitor_DoExit(ooObject* object, int quiet);

// Object.notify (all 0) and notifyAll (all 1); IllegalMonitorStateException unless the caller
// owns the monitor.
void ooObjMonitor_Notify(ooObject* object, int all);
// Object.wait: ms 0 waits without time-out. IllegalMonitorStateException unless the caller
// owns the monitor; a pending stop is thrown, a pending interrupt as a new
// InterruptedException made here, on the interrupted thread's own stack. flags: kWaitClears
// also clears the interrupted state; kWaitSleeps gives that exception the message "sleep
// interrupted"; kWaitKeepsInterrupt (a park) ends the wait at once without a throw and leaves
// the interrupt pending. Blocks with the caller's MustComplete levels released.
enum { kWaitClears = 1, kWaitSleeps = 2, kWaitKeepsInterrupt = 4 };
void ooObjMonitor_Wait(ooObject* object, i64 ms, int flags);
// The cores without owner check or state codes; nothing unless the object's monitor is held.
void ooObjMonitor_WaitUnchecked(ooObject* object, i64 ms);
void ooObjMonitor_NotifyAllUnchecked(ooObject* object);

// The collector's calls, with the heap lock held and the world stopped: the object died (its
// monitor goes back to the store) or moved (the monitor's key follows it).
void ooObjMonitor_Release(ooObject* object);
void ooObjMonitor_Relocate(ooObject* object);
// An ending thread's record is about to be unregistered: passes through the heap lock.
void ooObjMonitor_ReleaseThreadMonitors(ooThreadUnix* thread);

void ooObjMonitor_LockTable();
void ooObjMonitor_UnlockTable();

// Every monitor slot of the store, bound or not, under the heap lock (Begin to End).
struct ooObjMonitorIterator {
  ooObjMonitor* fBlock;     // current pool block; 0 for the fixed cache
  ooObjMonitor* fCurrent;
  u32 fLeft;                // slots left in the block (fixed cache: in the cache)

  static void Begin(ooObjMonitorIterator* iterator);
  // The next slot, 0 at the end.
  static ooObjMonitor* Next(ooObjMonitorIterator* iterator);
  static void End();
};

// The object of the next monitor the thread owns, 0 at the end.
ooObject* ooObjMonitor_FindOwnedObject(ooObjMonitorIterator* iterator, ooThreadUnix* thread);
// The object of a monitor's section; 0 for any other critical section.
ooObject* ooObjMonitor_GetObject(ooCriticalSectionMD* section);
// The owned monitors as a table; nothing when none is owned. unsafe: no locks taken.
void ooObjMonitor_DumpTable(ooOutputStream* stream, int unsafe);

// Object.hashCode and System.identityHashCode: the address >> 3, or on a compacting heap the
// address of the object's monitor >> 3 (made here when missing; may collect and throw).
extern "C" i32 ooObject_IdentityHashCode(ooObject* object);

#endif
