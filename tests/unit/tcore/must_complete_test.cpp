// MustComplete: levels nest, a blocking call releases every level and takes them back, a
// suspension that arrives meanwhile is honoured on the way back, and suspensions count.
#include "engine/ooInterpreter.h"
#include "platform/ooSemaphore.h"

#include "tcore_support.h"

#include <gtest/gtest.h>

namespace {

TEST(MustComplete, LevelsNestAndAreReleasedAndRestoredWhole) {
  EnsureVMThreads();
  ooThreadUnix* self = ooThread_GetCurrent();
  ooCriticalSectionMD& lock = self->fMustCompleteLock;
  u32 id = ooThread_GetCurrentID();
  ASSERT_EQ(self->fMCCounter, 1) << "a started thread runs inside MustComplete";
  EXPECT_EQ(ooThread::EnterMustComplete(self), 2);
  EXPECT_EQ(ooThread_EnterMustComplete(), 3);
  EXPECT_EQ(lock.fEnterCount, 3);
  EXPECT_EQ(ooThread::LeaveMustComplete(self), 2);

  int levels = ooThread_ReleaseMustComplete();
  EXPECT_EQ(levels, 2);
  EXPECT_EQ(self->fMCCounter, 0);
  EXPECT_EQ(lock.fOwningThread, 0u);
  EXPECT_EQ(lock.fLockCount, -1);
  EXPECT_FALSE(ooThread_CheckSuspendAndException());
  // At level 0 there is nothing to release, and nothing below 1 is restored.
  EXPECT_EQ(ooThread_ReleaseMustComplete(), 0);
  EXPECT_EQ(ooThread_RestoreMustComplete(0), 0);
  EXPECT_EQ(ooThread_RestoreMustComplete(-2), 0);
  EXPECT_EQ(lock.fLockCount, -1);

  EXPECT_EQ(ooThread_RestoreMustComplete(levels), 2);
  EXPECT_EQ(lock.fOwningThread, id);
  EXPECT_EQ(lock.fEnterCount, 2);
  EXPECT_TRUE(ooThread_CheckSuspendAndException());
  EXPECT_EQ(ooThread::LeaveMustComplete(self), 1);

  // Without a valid lock every operation leaves level and lock alone.
  self->fMCValid = 0;
  EXPECT_EQ(ooThread::EnterMustComplete(self), 1);
  EXPECT_EQ(ooThread::LeaveMustComplete(self), 1);
  EXPECT_EQ(ooThread::ReleaseMustComplete(self), 0);
  ooThread::RestoreMustComplete(self, 2);
  EXPECT_EQ(self->fMCCounter, 1);
  EXPECT_EQ(lock.fEnterCount, 1);
  self->fMCValid = 1;
}

struct Blocker {
  ooSemaphore gate;
  volatile int waiting;
  volatile int returned;
  volatile int levelAfter;
  volatile int proceed;
};

// Runs at level 2 into a blocking wait, then spins until told to end.
void BlockAtTwoLevels(ooThreadUnix* thread, void* argument) {
  Blocker* blocker = (Blocker*)argument;
  ooThread::EnterMustComplete(thread);
  blocker->waiting = 1;
  ooSemaphore_Wait(&blocker->gate, 0);
  blocker->levelAfter = thread->fMCCounter;
  blocker->returned = 1;
  for (u32 i = 0; !blocker->proceed && i < 4000000000u; i++) {
  }
  ooThread::LeaveMustComplete(thread);
}

i32 GateCount(ooSemaphore* gate) {
  pthread_mutex_lock(&gate->fMutex);
  i32 count = gate->fCount;
  pthread_mutex_unlock(&gate->fMutex);
  return count;
}

TEST(MustComplete, BlockingCallReleasesEveryLevelAndASuspensionIsHonouredAfterIt) {
  EnsureVMThreads();
  Blocker blocker = {};
  ooSemaphore_Init(&blocker.gate, 1);
  TestThread test;
  ASSERT_TRUE(StartUserThread(&test, BlockAtTwoLevels, &blocker));
  ooThreadUnix* thread = test.record;
  ASSERT_TRUE(WaitUntil([&] { return blocker.waiting == 1 && Settled(test.tid); }));
  EXPECT_EQ(thread->fMCCounter, 0);
  EXPECT_EQ(thread->fMustCompleteLock.fOwningThread, 0u);

  ooJThread::Suspend(thread);
  EXPECT_EQ(thread->fSuspendCount, 1);
  ooSemaphore_Signal(&blocker.gate);
  // The thread takes the signal and then sleeps in its MustComplete entry, holding nothing.
  ASSERT_TRUE(WaitUntil([&] { return GateCount(&blocker.gate) == 0 && Settled(test.tid); }));
  EXPECT_EQ(blocker.returned, 0);
  EXPECT_EQ(thread->fMCCounter, 0);
  EXPECT_EQ(thread->fMustCompleteLock.fOwningThread, 0u);
  // A suspended thread does not hold up a world stop.
  ooThreadQueue::StopTheWorld(false, false);
  EXPECT_EQ(thread->fMustCompleteLock.fOwningThread, ooThread_GetCurrentID());
  ooThreadQueue::ResumeTheWorld(false);

  ooJThread::Resume(thread);
  ASSERT_TRUE(WaitUntil([&] { return blocker.returned == 1; }));
  EXPECT_EQ(blocker.levelAfter, 2) << "both levels are taken back";
  EXPECT_EQ(thread->fSuspendCount, 0);
  blocker.proceed = 1;
  ASSERT_TRUE(WaitUntil([&] { return test.ended == 1; }));
}

struct Spinner {
  volatile u32 count;
  volatile int stop;
};

// Code that checks in at a suspend point on every round, as bytecode does.
void SpinAtSuspendPoints(ooThreadUnix* thread, void* argument) {
  Spinner* spinner = (Spinner*)argument;
  for (u32 i = 0; !spinner->stop && i < 4000000000u; i++) {
    CheckInAtDispatch(thread, (u8)(1 + i % 255));
    __atomic_add_fetch(&spinner->count, 1, __ATOMIC_RELAXED);
  }
}

// Progress made over a few looks: a settled (blocked) spinner makes none.
bool Progresses(Spinner* spinner) {
  u32 before = __atomic_load_n(&spinner->count, __ATOMIC_RELAXED);
  return WaitUntil([&] { return __atomic_load_n(&spinner->count, __ATOMIC_RELAXED) != before; });
}

TEST(Suspension, ResumeCountsDownAndWakesTheThreadOnlyAtZero) {
  EnsureVMThreads();
  Spinner spinner = {};
  TestThread test;
  ASSERT_TRUE(StartUserThread(&test, SpinAtSuspendPoints, &spinner));
  ooThreadUnix* thread = test.record;

  ooJThread::Resume(thread);
  EXPECT_EQ(thread->fSuspendCount, 0) << "resuming a running thread changes nothing";
  for (int i = 0; i < 3; i++) ooJThread::Suspend(thread);
  EXPECT_EQ(thread->fSuspendCount, 3);
  ASSERT_TRUE(WaitUntil([&] { return Settled(test.tid); }));
  u32 stalled = spinner.count;
  for (int expected = 2; expected >= 1; expected--) {
    ooJThread::Resume(thread);
    EXPECT_EQ(thread->fSuspendCount, expected);
    EXPECT_TRUE(Settled(test.tid));
    EXPECT_EQ(spinner.count, stalled);
  }
  ooJThread::DebugSuspend(thread);
  EXPECT_EQ(thread->fSuspendCount, 2);
  EXPECT_EQ(thread->fDebugSuspendCount, 1u);
  ooJThread::DebugResume(thread);
  EXPECT_EQ(thread->fDebugSuspendCount, 0u);
  EXPECT_EQ(spinner.count, stalled);
  ooJThread::Resume(thread);
  EXPECT_EQ(thread->fSuspendCount, 0);
  EXPECT_TRUE(Progresses(&spinner));
  spinner.stop = 1;
  ASSERT_TRUE(WaitUntil([&] { return test.ended == 1; }));
}

}  // namespace
