// The shut-down wait and the bookkeeping of waits: the wait returns once only the caller
// and daemon or system threads are left, and is not held up by a daemon blocked in a read;
// a stop posted before a thread blocks is not lost.
#include "engine/ooCatchHandler.h"
#include "engine/ooPendingRecords.h"
#include "launcher/ooVM.h"
#include "platform/ooSemaphore.h"

#include "tcore_support.h"

#include <gtest/gtest.h>
#include <pthread.h>

namespace {

// Puts threads into known states, runs a wait on the main thread or on a worker, and checks what
// the registry and the thread records say afterwards. A test shares a struct of semaphores and
// volatile words with its threads: a thread sets a word once it has passed a point, and the main
// thread polls for it before going on. In the shut-down test a plain pthread releases the user
// thread, because the main thread is by then asleep in WaitForAllThreads.
struct Worker {
  ooSemaphore gate;
  volatile int stop;
  volatile int blocked;
  volatile int returned;
  int descriptor;
  const char* volatile caught;  // class of what reached the body's try frame
};

void UserWork(ooThreadUnix*, void* argument) { ooSemaphore_Wait(&((Worker*)argument)->gate, 0); }

void SpinAtChecks(ooThreadUnix* thread, Worker* worker) {
  for (u32 i = 0; !worker->stop && i < 4000000000u; i++) ooThread::CheckSuspendAndException(thread);
}

// A blocking read wrapped the way every blocking call is.
void ReadAndCheck(ooThreadUnix* thread, Worker* worker) {
  // A blocked thread must not keep its MustComplete levels, or whoever stops it would have to wait
  // for the read to end. The count is kept so that the same depth can be restored.
  int levels = ooThread_ReleaseMustComplete();
  worker->blocked = 1;
  char byte;
  ssize_t got = read(worker->descriptor, &byte, 1);
  (void)got;
  ooThread_RestoreMustComplete(levels);
  // Set before the check, because a pending exception leaves the function there and nothing after
  // it runs.
  worker->returned = 1;
  ooThread_CheckSuspendAndException();
}

// A daemon body inside a try frame that notes what ends it.
template <void (*Body)(ooThreadUnix*, Worker*)>
void Daemon(ooThreadUnix* thread, void* argument) {
  Worker* worker = (Worker*)argument;
  ooJThread::BeginDaemon(thread);
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // The first return is 0 and runs the body; a throw comes back here with another value. Both
  // branches pop the frame and go on to EndDaemon, so the daemon count drops either way.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    Body(thread, worker);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    worker->caught = ooObject::GetClassName(ooCatchHandler_GetException(&handler));
  }
  ooJThread::EndDaemon(thread);
}

void SystemWork(ooThreadUnix*, void* argument) { ooSemaphore_Wait(&((Worker*)argument)->gate, 0); }

struct Release {
  int mainTid;
  TestThread* user;
  Worker* userWorker;
  volatile int userEndedFirst;
};

// Lets the user thread end once the shut-down wait has gone to sleep.
void* ReleaseUserWhenWaiting(void* argument) {
  Release* release = (Release*)argument;
  // The condition alone does not show that the main thread sleeps; Settled adds twenty looks in a
  // row that find it asleep.
  WaitUntil([&] { return ooThreadQueue::sShutdownCondition != 0 && Settled(release->mainTid); });
  // Read before the signal, since the signal itself lets the thread end.
  release->userEndedFirst = release->user->ended;
  ooSemaphore_Signal(&release->userWorker->gate);
  return 0;
}

TEST(ShutdownWait, ReturnsWhenOnlyDaemonAndSystemThreadsRemainEvenWithADaemonInARead) {
  EnsureVMThreads();
  ooThreadUnix* self = ooThread_GetCurrent();
  ooThreadQueue::Enter();
  i32 baseline = ooThreadQueue::sThreadCount;
  i32 daemons = ooThreadQueue::sDaemonThreadCount;
  ooThreadQueue::Leave();
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // Static: a failed assertion may leave a thread behind that still uses its worker.
  static Worker user, spinner, reader, system;
  for (Worker* worker : {&user, &spinner, &reader, &system}) {
    memset((void*)worker, 0, sizeof(*worker));
    ooSemaphore_Init(&worker->gate, 1);
  }
  reader.descriptor = pipeEnds[0];
  TestThread userThread, spinnerThread, readerThread;
  ASSERT_TRUE(StartUserThread(&userThread, UserWork, &user));
  ASSERT_TRUE(StartUserThread(&spinnerThread, Daemon<SpinAtChecks>, &spinner));
  ASSERT_TRUE(StartUserThread(&readerThread, Daemon<ReadAndCheck>, &reader));
  ooThreadUnix* started = ooThreadUnix::NewSystemThread(SystemWork, &system, "system", -1, true);
  ASSERT_NE(started, nullptr);
  ooThreadUnix::Release(started);  // the test needs no record
  ASSERT_TRUE(WaitForThreadCount(baseline + 4));
  // The flag is set just before the read, so it takes the settled state to show the daemon asleep
  // in it.
  ASSERT_TRUE(WaitUntil([&] { return reader.blocked == 1 && Settled(readerThread.tid); }));
  // Both daemons must be counted before the wait starts, or one could be taken for a user thread.
  ASSERT_TRUE(WaitUntil([&] { return ooThreadQueue::GetDaemonCount() == daemons + 2; }));
  u32 userNumber = userThread.record->fThreadNumber;

  Release release = {self->fPID, &userThread, &user, -1};
  pthread_t releaser;
  ASSERT_EQ(pthread_create(&releaser, 0, ReleaseUserWhenWaiting, &release), 0);
  ooThreadQueue::WaitForAllThreads();
  // The helper writes to release, which lives on this stack, so it has to finish before the
  // results are read.
  pthread_join(releaser, 0);

  EXPECT_EQ(release.userEndedFirst, 0) << "the wait went to sleep while the user thread ran";
  EXPECT_EQ(ooThreadQueue::FindThreadByID(userNumber), nullptr) << "it returned only after the user thread ended";
  EXPECT_EQ(reader.returned, 0) << "the daemon in its read did not hold the shut-down up";
  ASSERT_TRUE(WaitUntil([&] { return spinner.caught != 0; })) << "the daemon at its checks is ended";
  EXPECT_STREQ(spinner.caught, "java/lang/ThreadDeath");
  EXPECT_TRUE(WaitUntil([&] { return ooThreadQueue::GetDaemonCount() == daemons + 1; }));
  EXPECT_EQ(ooVM::sHeartBeatStop, 1);
  EXPECT_EQ(self->fMCCounter, 1) << "the caller's levels are back";

  // The read returns; the ThreadDeath that came meanwhile is thrown right after it.
  ASSERT_EQ(write(pipeEnds[1], "x", 1), 1);
  ASSERT_TRUE(WaitUntil([&] { return reader.caught != 0; }));
  EXPECT_STREQ(reader.caught, "java/lang/ThreadDeath");
  spinner.stop = 1;
  ooSemaphore_Signal(&system.gate);
  ASSERT_TRUE(WaitForThreadCount(baseline));
  EXPECT_EQ(ooThreadQueue::GetDaemonCount(), daemons);
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  // This word is shared by the whole process, so a later test would find the stop still set.
  ooVM::sHeartBeatStop = 0;
  ooThreadUnix::SetPriority(self, 5);
}

struct Waiter {
  ooSemaphore go;
  volatile int firstDone;
  volatile int timedOut;
  volatile int pendingSkipped;
  volatile int done;
};

void WaitTwice(ooThreadUnix* thread, void* argument) {
  Waiter* waiter = (Waiter*)argument;
  waiter->timedOut = ooJThread::WaitForNotify(thread, 20);
  waiter->firstDone = 1;
  ooSemaphore_Wait(&waiter->go, 0);
  // With a time-out of 0 the wait has no time limit to end it. The result is negated, so 1 means
  // it came back without reporting a time-out.
  waiter->pendingSkipped = !ooJThread::WaitForNotify(thread, 0);
  waiter->done = 1;
  // Keeps the record alive while the test reads it and clears the stop.
  ooSemaphore_Wait(&waiter->go, 0);
}

TEST(WaitBookkeeping, TimeOutIsReportedAndAStopPostedBeforeTheWaitIsNotLost) {
  EnsureVMThreads();
  Waiter waiter = {};
  ooSemaphore_Init(&waiter.go, 1);
  TestThread test;
  ASSERT_TRUE(StartUserThread(&test, WaitTwice, &waiter));
  ooThreadUnix* thread = test.record;
  ASSERT_TRUE(WaitUntil([&] { return waiter.firstDone == 1; }));
  EXPECT_EQ(waiter.timedOut, 1);
  EXPECT_EQ(thread->fWaitCount, 1u);
  EXPECT_EQ(thread->fWaiting, 0);
  EXPECT_EQ(thread->fWaitStart, 0u);
  EXPECT_EQ(thread->fState, (u32)kThreadRunnable);

  // No real Throwable: the test only compares this address and takes it out of the record before
  // the thread goes on.
  static ooObject* stop = (ooObject*)&waiter;
  thread->fInterrupted = 1;
  ooJThread::PostAsyncException(thread, stop);
  EXPECT_EQ(thread->fThreadDeathException, stop);
  EXPECT_EQ(thread->fInterrupted, 0) << "the pending word now holds a stop";
  ooSemaphore_Signal(&waiter.go);
  bool ended = WaitUntil([&] { return waiter.done == 1; });
  if (!ended) ooThreadUnix::Notify(thread);
  ASSERT_TRUE(ended) << "the wait would have slept through the stop";
  EXPECT_EQ(waiter.pendingSkipped, 1);
  EXPECT_EQ(thread->fWaitCount, 2u);
  ooThreadQueue::Enter();
  // Cleared before the thread is let go, so that no later check can throw the fake pointer.
  thread->fThreadDeathException = 0;
  ooThreadQueue::Leave();
  ooSemaphore_Signal(&waiter.go);
  // The thread uses waiter and test, both on this stack, until it sets ended.
  ASSERT_TRUE(WaitUntil([&] { return test.ended == 1; }));
}

}  // namespace
