// ooSemaphore: results of Wait, the limit, deadline arithmetic and wake-ups across threads.
#include "platform/ooSemaphore.h"
#include "threads/ooThreadRecord.h"

#include "locks_support.h"

#include <gtest/gtest.h>
#include <pthread.h>

namespace {

TEST(Semaphore, AddMillisCarriesNanosecondsIntoSeconds) {
  // The last row guards against 32-bit overflow: 4294967294 ms is 4294967 s and 294 ms, so from 10
  // s the deadline is 4294977 s and 294000000 ns.
  struct Case {
    timespec base;
    u32 ms;
    timespec expected;
  } cases[] = {
      {{10, 500000000}, 1500, {12, 0}},  // reaches exactly 1,000,000,000 ns
      {{10, 0}, 0, {10, 0}},
      {{10, 999999999}, 1, {11, 999999}},
      {{10, 400000000}, 999, {11, 399000000}},
      {{10, 0}, 4294967294u, {4294977, 294000000}},
  };
  for (const Case& c : cases) {
    timespec result = ooSemaphore_AddMillis(c.base, c.ms);
    EXPECT_EQ(result.tv_sec, c.expected.tv_sec) << c.ms;
    EXPECT_EQ(result.tv_nsec, c.expected.tv_nsec) << c.ms;
  }
}

// Each row: signals given first, then waits with their time-outs and expected results.
TEST(Semaphore, WaitTakesSignalsUpToTheLimitAndTimesOutWithoutOne) {
  // A wait of 0 has no time limit, so the rows use it only where a signal is still stored.
  // Otherwise the test would hang.
  struct Case {
    const char* name;
    i32 limit;
    int signals;
    u32 waits[4];
    int expected[4];
    int waitCount;
  } cases[] = {
      {"empty, timed", 1, 0, {20}, {kSemaphoreTimedOut}, 1},
      {"at limit stays at limit", 1, 2, {0, 20}, {kSemaphoreSignalled, kSemaphoreTimedOut}, 2},
      {"count 1, timed wait returns at once", 1, 1, {600000, 10}, {0, kSemaphoreTimedOut}, 2},
      {"counting queue", kSemaphoreUnlimited, 3, {0, 600000, 5, 5}, {0, 0, 0, kSemaphoreTimedOut}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ooSemaphore semaphore;
    ooSemaphore_Init(&semaphore, c.limit);
    // Signals beyond the limit are dropped: with limit 1, two signals leave a count of 1, so the
    // first wait succeeds and the second times out.
    for (int i = 0; i < c.signals; i++) ooSemaphore_Signal(&semaphore);
    EXPECT_LE(semaphore.fCount, c.limit);
    for (int i = 0; i < c.waitCount; i++) {
      EXPECT_EQ(ooSemaphore_Wait(&semaphore, c.waits[i]), c.expected[i]) << "wait " << i;
    }
    EXPECT_EQ(semaphore.fCount, 0) << "a time-out leaves the count as it was";
    ooSemaphore_Destroy(&semaphore);
  }
}

struct Waiter {
  ooSemaphore semaphore;
  u32 ms;
  volatile int result;
  volatile int done;
};

void* WaitOnce(void* argument) {
  Waiter* waiter = (Waiter*)argument;
  waiter->result = ooSemaphore_Wait(&waiter->semaphore, waiter->ms);
  // Written after the result, so a thread that sees done set while polling knows the wait has
  // returned.
  waiter->done = 1;
  return 0;
}

// The timed case waits ten minutes: only the signal can end it within the test's time.
TEST(Semaphore, SignalWakesABlockedWaiter) {
  for (u32 ms : {0u, 600000u}) {
    SCOPED_TRACE(ms);
    Waiter waiter;
    ooSemaphore_Init(&waiter.semaphore, 1);
    waiter.ms = ms;
    waiter.result = -1;
    waiter.done = 0;
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, 0, WaitOnce, &waiter), 0);
    // Gives the thread time to block. If it starts later than this, the signal is kept in the
    // count and the wait still succeeds, so a slow machine cannot make the test fail.
    usleep(20000);
    EXPECT_EQ(waiter.done, 0);
    ooSemaphore_Signal(&waiter.semaphore);
    pthread_join(thread, 0);
    EXPECT_EQ(waiter.result, kSemaphoreSignalled);
    EXPECT_EQ(waiter.semaphore.fCount, 0);
    ooSemaphore_Destroy(&waiter.semaphore);
  }
}

struct RecordWaiter {
  ooSemaphore* semaphore;
  ooThreadUnix* volatile record;
  volatile int levelAfter;
  volatile int result;
  volatile int done;
};

void WaitWithRecord(ooThreadUnix* thread, void* argument) {
  RecordWaiter* waiter = (RecordWaiter*)argument;
  // Published before the wait, since the test reads the level from this record while the thread is
  // blocked.
  waiter->record = thread;
  waiter->result = ooSemaphore_Wait(waiter->semaphore, 0);
  waiter->levelAfter = thread->fMCCounter;
  waiter->done = 1;
}

TEST(Semaphore, WaitIsMadeOutsideMustComplete) {
  EnsureVMThreads();
  ooSemaphore semaphore;
  ooSemaphore_Init(&semaphore, 1);
  RecordWaiter waiter = {&semaphore, nullptr, -1, -1, 0};
  ooThreadUnix* started = ooThreadUnix::NewSystemThread(WaitWithRecord, &waiter, "waiter", -1, false);
  ASSERT_NE(started, nullptr);
  ooThreadUnix::Release(started);  // the test needs no record
  // Level 0 is reached only for the time of the wait. The signal is held back until it has been
  // seen, and levelAfter then shows that level 1 was restored.
  ASSERT_TRUE(WaitUntil([&] { return waiter.record && waiter.record->fMCCounter == 0; }));
  EXPECT_EQ(waiter.record->fMustCompleteLock.fOwningThread, 0u);
  ooSemaphore_Signal(&semaphore);
  // The semaphore is on this stack, so the test must see the wait finished before it destroys it.
  ASSERT_TRUE(WaitUntil([&] { return waiter.done == 1; }));
  EXPECT_EQ(waiter.result, kSemaphoreSignalled);
  EXPECT_EQ(waiter.levelAfter, 1);
  ooSemaphore_Destroy(&semaphore);
}

}  // namespace
