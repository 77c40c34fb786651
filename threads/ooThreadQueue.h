// The thread registry: lists of thread records and their counts, all guarded by
// "ThreadQueue::Lock", and stopping the world. Every user tests sLock for 0: before the
// lock exists the VM has one thread and the guard does nothing. Lock order:
// "ThreadQueue::Lock" before "ThreadGroup::Lock" and before the MustComplete locks of other
// threads, which a stopper takes in list order.
#ifndef OO_THREADQUEUE_H
#define OO_THREADQUEUE_H

#include "platform/ooTypes.h"

struct ooCriticalSectionMD;
class ooOutputStream;
struct ooObject;
struct ooSemaphore;
struct ooThreadUnix;

struct ooThreadList {
  ooThreadUnix* fHead;
  ooThreadUnix* fTail;
  i32 fCount;
};

struct ooThreadQueue {
  static ooCriticalSectionMD* sLock;          // "ThreadQueue::Lock", 0 until CreateLock
  static ooSemaphore* sShutdownCondition;     // made on first use by the shut-down wait
  static ooThreadUnix* sStopper;              // the thread that stopped the world, 0 when none
  static i32 sStopDepth;                      // nesting of StopTheWorld calls
  static ooThreadList sAllThreads;            // live records, in the order added
  static ooThreadList sTrackerPool;           // detached attached records kept for reuse
  static ooThreadList sStartingThreads;       // records whose OS thread is being made
  static ooThreadList sWaitQueue;             // threads waiting on object monitors
  static ooThreadList sRunQueue;              // circular
  static i32 sThreadCount;
  static i32 sPeakThreadCount;
  static i32 sStartedThreadCount;
  static i32 sDaemonThreadCount;
  static i32 sSystemThreadCount;

  // Makes the static "ThreadQueue::Lock" once.
  static void CreateLock();
  static void Enter();
  static void Leave();

  // The caller holds the lock.
  static void AddThread(ooThreadUnix* thread);
  static void RemoveThread(ooThreadUnix* thread);
  static void AddStartingThread(ooThreadUnix* thread);
  static void RemoveStartingThread(ooThreadUnix* thread);
  static void PoolTrackerThread(ooThreadUnix* thread);
  static void AddToRunQueue(ooThreadUnix* thread);
  static void RemoveFromRunQueue(ooThreadUnix* thread);
  static void AddToWaitQueue(ooThreadUnix* thread, ooObject* object);
  // True when the record was queued; fWaitObject is cleared either way.
  static bool RemoveFromWaitQueue(ooThreadUnix* thread);
  // Signals the shut-down waiter when only one user thread is left.
  static void NotifyShutdownWaiter();
  static ooThreadUnix* FindThreadByOSIDUnlocked(u32 id);

  // These take the lock themselves, with the caller's MustComplete levels released around it.
  static ooThreadUnix* ReuseTrackerThread();
  // Clears fWaitObject of the first queued thread waiting on object and returns it, else 0.
  static ooThreadUnix* ClearWaitObject(ooObject* object);
  static ooThreadUnix* FindThreadByID(u32 number);
  static ooThreadUnix* FindThreadByObject(ooObject* javaThread);
  static ooThreadUnix* FindThreadByOSID(u32 id);

  // Stops every other running thread: patches the interpreter's dispatch table, then takes
  // their MustComplete locks in list order (skipping system threads when asked), blocking
  // until each has left its lock. Nested calls only count. With releaseQueueLock the
  // registry stays usable while the world is stopped; ResumeTheWorld then takes it back.
  static void StopTheWorld(bool skipSystemThreads, bool releaseQueueLock);
  // Undoes one StopTheWorld; takeQueueLock must equal that stop's releaseQueueLock.
  static void ResumeTheWorld(bool takeQueueLock);

  // Shut-down: waits until only the caller and daemon or system threads remain, runs the
  // shutdown hooks, ends daemon threads with ThreadDeath in a bounded number of passes.
  static void WaitForAllThreads();

  // The wait-queue dump: the owned-monitor table, then every thread waiting on an object.
  // unsafe: no lock taken (threads/ooThreadDump.cpp).
  static void DumpWaitQueue(ooOutputStream* stream, int unsafe);
  static void DumpWaitQueueToStdout(int unsafe);

  static i32 GetThreadCount() { return sThreadCount; }
  static i32 GetDaemonCount() { return sDaemonThreadCount; }
  static i32 GetPeakThreadCount() { return sPeakThreadCount; }
  static i32 GetTotalStartedCount() { return sStartedThreadCount; }
  static void ResetPeakThreadCount() { sPeakThreadCount = sThreadCount; }
  static ooThreadUnix* GetFirstThread() { return sAllThreads.fHead; }
  static ooThreadUnix* GetFirstStartingThread() { return sStartingThreads.fHead; }
};

#endif
