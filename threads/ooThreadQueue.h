// The thread registry: lists of thread records and their counts, all guarded by
// "ThreadQueue::Lock". Every user tests sLock for 0: before the lock exists the VM has
// one thread and the guard does nothing. Lock order: "ThreadQueue::Lock" before
// "ThreadGroup::Lock" and before the MustComplete locks of other threads.
#ifndef OO_THREADQUEUE_H
#define OO_THREADQUEUE_H

#include "platform/ooTypes.h"

struct ooCriticalSectionMD;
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
  static bool RemoveFromWaitQueue(ooThreadUnix* thread);
  static void NotifyShutdownWaiter();

  // Takes the lock itself, with the caller's MustComplete levels released around it.
  static ooThreadUnix* ReuseTrackerThread();
  // Shut-down: waits until only the caller and daemon or system threads remain.
  static void WaitForAllThreads();

  static i32 GetThreadCount() { return sThreadCount; }
  static ooThreadUnix* GetFirstThread() { return sAllThreads.fHead; }
  static ooThreadUnix* GetFirstStartingThread() { return sStartingThreads.fHead; }
};

#endif
