// Asynchronous exceptions: a pending stop is thrown at the next check of a thread with a
// try frame, an interrupt stays pending, and a stop for the caller is thrown at once.
#include "engine/ooCatchHandler.h"
#include "engine/ooPendingRecords.h"

#include "tcore_support.h"

#include <gtest/gtest.h>

namespace {

// 0 when the check returned, else what it threw.
ooObject* CheckUnderTryFrame(ooThreadUnix* thread) {
  // The handler lives in this stack frame, so both ways out must pop it; otherwise the thread's
  // chain would keep pointing into a frame that is gone.
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // Returns 0 when the frame is set up, and a second time with another value when a throw jumps
  // back here.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooThread::CheckSuspendAndException(thread);
    ooCatchHandler_Pop(&handler);
    return 0;
  }
  ooCatchHandler_Pop(&handler);
  return ooCatchHandler_GetException(&handler);
}

// Both fields change under the thread queue lock, so they are seen as a pair: the same throwable
// counts as a stop when interrupted is 0 and as an interrupt when it is 1.
void SetPending(ooThreadUnix* thread, ooObject* throwable, int interrupted) {
  ooThreadQueue::Enter();
  thread->fThreadDeathException = throwable;
  thread->fInterrupted = interrupted;
  ooThreadQueue::Leave();
}

TEST(AsyncException, CheckThrowsAStopButLeavesAnInterruptPending) {
  EnsureVMThreads();
  ooThreadUnix* self = ooThread_GetCurrent();
  ooObject* throwable = TestThreadDeath();
  ASSERT_NE(throwable, nullptr);
  struct Case {
    int interrupted;
    bool tryFrame;
    bool thrown;
  } cases[] = {
      {0, true, true},
      {1, true, false},   // left for the interruptible waits
      {0, false, false},  // nothing could catch it yet
  };
  for (const Case& c : cases) {
    SetPending(self, throwable, c.interrupted);
    ooObject* thrown = c.tryFrame ? CheckUnderTryFrame(self) : 0;
    if (!c.tryFrame) {
      // Without a try frame the check still succeeds and keeps the stop for later.
      EXPECT_TRUE(ooThread::CheckSuspendAndException(self));
    }
    EXPECT_EQ(thrown, c.thrown ? throwable : nullptr) << c.interrupted << c.tryFrame;
    // Throwing consumes the pending exception; in the other two cases it has to survive the check.
    EXPECT_EQ(self->fThreadDeathException, c.thrown ? nullptr : throwable) << c.interrupted << c.tryFrame;
    EXPECT_EQ(self->fMCCounter, 1);
  }
  // The last case leaves its throwable pending, and the next check under a try frame would throw
  // it into an unrelated test.
  SetPending(self, 0, 0);
}

TEST(AsyncException, StopForTheCallerIsThrownAtOnce) {
  EnsureVMThreads();
  ooThreadUnix* self = ooThread_GetCurrent();
  ooObject* throwable = TestThreadDeath();
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    // Control continues in the else branch, through the jump to the handler, without any check in
    // between.
    ooJThread::PostAsyncException(self, throwable);
    ooCatchHandler_Pop(&handler);
    ADD_FAILURE() << "PostAsyncException returned";
  } else {
    ooCatchHandler_Pop(&handler);
    EXPECT_EQ(ooCatchHandler_GetException(&handler), throwable);
  }
  EXPECT_EQ(self->fThreadDeathException, nullptr);
}

// Shared between the test and the spinning thread, each polling what the other writes; volatile
// makes every poll read memory again.
struct Target {
  volatile int stop;
  volatile int running;
  ooObject* volatile caught;
};

void SpinUntilStopped(ooThreadUnix* thread, void* argument) {
  Target* target = (Target*)argument;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    // Set only after the handler is in place, so a stop posted once this is seen finds a try
    // frame.
    target->running = 1;
    // The bound lets the thread end by itself if the test gives up before setting stop.
    for (u32 i = 0; !target->stop && i < 4000000000u; i++) ooThread::CheckSuspendAndException(thread);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    target->caught = ooCatchHandler_GetException(&handler);
  }
}

TEST(AsyncException, AnotherThreadTakesAPostedStopAtItsNextCheck) {
  EnsureVMThreads();
  Target target = {0, 0, 0};
  TestThread test;
  ASSERT_TRUE(StartUserThread(&test, SpinUntilStopped, &target));
  ASSERT_TRUE(WaitUntil([&] { return target.running == 1; }));
  ooObject* throwable = TestThreadDeath();
  ooJThread::PostAsyncException(test.record, throwable);
  // Kept in a variable instead of asserted, so that a timeout still reaches the line that tells
  // the spinner to stop.
  bool stopped = WaitUntil([&] { return target.caught != 0; });
  target.stop = 1;
  EXPECT_TRUE(stopped);
  EXPECT_EQ(target.caught, throwable);
  // target is on this function's stack, so the thread must have ended before the test returns.
  ASSERT_TRUE(WaitUntil([&] { return test.ended == 1; }));
}

}  // namespace
