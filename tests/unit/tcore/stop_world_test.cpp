// Stopping the world: the dispatch-table patch, a stress run with threads spinning in code
// that checks in at suspend points, nested stops, the stop that leaves the registry usable,
// and a thread that gets a lock while the world is being stopped.
#include "engine/ooInterpreter.h"
#include "platform/ooSemaphore.h"

#include "tcore_support.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

namespace {

TEST(StopTheWorld, SuspendPatchCoversEveryEntryButNop) {
  ooInterpreter_EnableSuspendCheck();
  EXPECT_EQ(sDispatchTable[0], sPristineDispatchTable[0]);
  for (u32 i = 1; i < kDispatchTableSize; i++) EXPECT_EQ(sDispatchTable[i], sSuspendCheckEntry) << i;
  ooInterpreter_DisableSuspendCheck();
  for (u32 i = 0; i < kDispatchTableSize; i++) EXPECT_EQ(sDispatchTable[i], sPristineDispatchTable[i]) << i;
}

struct Worker {
  volatile u32 count;
  volatile int stop;
  int nested;         // spins one MustComplete level deeper
  int blocks;         // waits on gate instead of spinning
  ooSemaphore gate;
  ooThreadUnix* volatile record;
};

void Work(ooThreadUnix* thread, void* argument) {
  Worker* worker = (Worker*)argument;
  worker->record = thread;
  if (worker->blocks) {
    ooSemaphore_Wait(&worker->gate, 0);
    return;
  }
  for (u32 i = 0; !worker->stop && i < 4000000000u; i++) {
    if (worker->nested) ooThread::EnterMustComplete(thread);
    CheckInAtDispatch(thread, (u8)(1 + i % 255));
    if (worker->nested) ooThread::LeaveMustComplete(thread);
    __atomic_add_fetch(&worker->count, 1, __ATOMIC_RELAXED);
  }
}

void WorkSystem(ooThreadUnix* thread, void* argument) { Work(thread, argument); }

u32 Count(Worker* worker) { return __atomic_load_n(&worker->count, __ATOMIC_RELAXED); }

// A thread the VM does not know uses the registry while the world stays stopped.
void* LookUpFromOutside(void* argument) {
  ooThreadUnix* target = (ooThreadUnix*)argument;
  return ooThreadQueue::FindThreadByOSID(target->fCSECThreadID);
}

const int kWorkers = 6;
const int kRounds = 16;

TEST(StopTheWorld, StopperHoldsEveryOtherThreadAndAllResume) {
  EnsureVMThreads();
  ooThreadQueue::Enter();
  i32 baseline = ooThreadQueue::sThreadCount;
  ooThreadQueue::Leave();
  // Spinners (two of them one level deeper), a thread blocked in a wait, a system spinner.
  // Static: a failed assertion may leave a thread behind that still uses its worker.
  static Worker workers[kWorkers];
  static TestThread tests[kWorkers];
  memset((void*)workers, 0, sizeof(workers));
  for (int i = 0; i < kWorkers; i++) {
    Worker* worker = &workers[i];
    worker->nested = i == 1 || i == 2;
    worker->blocks = i == 3;
    ooSemaphore_Init(&worker->gate, 1);
    if (i == kWorkers - 1) {
      ooThreadUnix* started = ooThreadUnix::NewSystemThread(WorkSystem, worker, "spinner", -1, true);
      ASSERT_NE(started, nullptr);
      ooThreadUnix::Release(started);  // the test needs no record
    } else {
      ASSERT_TRUE(StartUserThread(&tests[i], Work, worker));
    }
  }
  ASSERT_TRUE(WaitForThreadCount(baseline + kWorkers));
  for (Worker& worker : workers) ASSERT_TRUE(WaitUntil([&] { return worker.record != 0; }));
  ooThreadUnix* system = workers[kWorkers - 1].record;
  ASSERT_EQ(system->fIsSystem, 1);
  u32 self = ooThread_GetCurrentID();

  for (int round = 0; round < kRounds; round++) {
    bool nested = round % 4 == 1;
    bool skipSystem = round % 4 == 2;
    bool releaseQueueLock = round % 4 == 3;
    ooThreadQueue::StopTheWorld(skipSystem, releaseQueueLock);
    if (nested) ooThreadQueue::StopTheWorld(false, false);
    u32 counts[kWorkers];
    for (int i = 0; i < kWorkers; i++) {
      ooThreadUnix* record = workers[i].record;
      bool held = !(skipSystem && record == system);
      EXPECT_EQ(record->fHeldByStopper, held ? 1 : 0) << "round " << round << " worker " << i;
      if (held) {
        EXPECT_EQ(record->fMustCompleteLock.fOwningThread, self) << "round " << round << " worker " << i;
        EXPECT_EQ(record->fMustCompleteLock.fEnterCount, 1) << "taken once, also when nested";
      }
      counts[i] = Count(&workers[i]);
    }
    for (u32 i = 0; i < kDispatchTableSize; i++) ASSERT_EQ(sDispatchTable[i], sPristineDispatchTable[i]);
    if (releaseQueueLock) {
      pthread_t outsider;
      void* found = 0;
      ASSERT_EQ(pthread_create(&outsider, 0, LookUpFromOutside, workers[0].record), 0);
      pthread_join(outsider, &found);
      EXPECT_EQ(found, workers[0].record);
    }
    for (int pause = 0; pause < 3; pause++) {
      sched_yield();
      usleep(1000);
    }
    for (int i = 0; i < kWorkers; i++) {
      if (workers[i].record->fHeldByStopper) {
        EXPECT_EQ(Count(&workers[i]), counts[i]) << "a held thread makes no progress";
      }
    }
    if (nested) {
      ooThreadQueue::ResumeTheWorld(false);
      EXPECT_EQ(workers[0].record->fMustCompleteLock.fOwningThread, self) << "only the outermost resume lets go";
    }
    ooThreadQueue::ResumeTheWorld(releaseQueueLock);
    EXPECT_EQ(ooThreadQueue::sStopper, nullptr);
    EXPECT_EQ(ooThreadQueue::sStopDepth, 0);
    for (int i = 0; i < kWorkers; i++) {
      EXPECT_EQ(workers[i].record->fHeldByStopper, 0);
      EXPECT_NE(workers[i].record->fMustCompleteLock.fOwningThread, self);
      if (!workers[i].blocks) {
        ASSERT_TRUE(WaitUntil([&] { return Count(&workers[i]) != counts[i]; })) << "worker " << i << " resumes";
      }
    }
  }
  for (Worker& worker : workers) {
    worker.stop = 1;
    ooSemaphore_Signal(&worker.gate);
  }
  ASSERT_TRUE(WaitForThreadCount(baseline));
}

struct LateLock {
  ooSemaphore go;
  volatile int owned;
  volatile int done;
};

// Waits for "ThreadQueue::Lock" with its level released; gets it while the world is stopped.
void TakeQueueLock(ooThreadUnix* thread, void* argument) {
  LateLock* late = (LateLock*)argument;
  ooSemaphore_Wait(&late->go, 0);
  ooThreadQueue::Enter();
  late->owned = thread->fMCCounter;
  ooThreadQueue::Leave();
  late->done = 1;
}

// The registry stays usable during a stop that released its lock: a thread that got the
// lock in that stop leaves it again while it waits for the world to resume, so the
// stopper can take it back to resume.
TEST(StopTheWorld, ThreadThatGetsALockDuringTheStopLetsItGoUntilTheResume) {
  EnsureVMThreads();
  LateLock late = {};
  ooSemaphore_Init(&late.go, 1);
  TestThread test;
  ASSERT_TRUE(StartUserThread(&test, TakeQueueLock, &late));
  ooThreadUnix* thread = test.record;
  ooThreadQueue::Enter();
  ooSemaphore_Signal(&late.go);
  ASSERT_TRUE(WaitUntil([&] { return thread->fNeedCSec == ooThreadQueue::sLock; }));
  ooThreadQueue::StopTheWorld(false, true);
  EXPECT_EQ(thread->fMustCompleteLock.fOwningThread, ooThread_GetCurrentID());
  ooThreadQueue::Leave();
  // The thread is handed the lock, leaves it again and waits for its MustComplete lock.
  ASSERT_TRUE(WaitUntil([&] { return thread->fNeedCSec == thread->fMustComplete; }));
  EXPECT_EQ(ooThreadQueue::sLock->fOwningThread, 0u);
  EXPECT_EQ(late.done, 0);
  ooThreadQueue::ResumeTheWorld(true);
  ASSERT_TRUE(WaitUntil([&] { return late.done == 1; }));
  EXPECT_EQ(late.owned, 1) << "it holds its level together with the lock";
  ASSERT_TRUE(WaitUntil([&] { return test.ended == 1; }));
}

}  // namespace
