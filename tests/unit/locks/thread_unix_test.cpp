// OS thread records: the primordial record, system and Java threads with their stacks and
// names, priorities, the thread model, attach and detach, and the thread-count warning.
#include "platform/ooConfig.h"
#include "platform/ooSemaphore.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThreadInfo.h"
#include "threads/ooThreadRecord.h"

#include "locks_support.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

namespace {

// OS names are given only with QUIRN_PTHREAD_NAME, read on first use.
const int kNamesOn = setenv("QUIRN_PTHREAD_NAME", "1", 1);

// The kernel's id of the calling thread, which differs between threads of one process, unlike
// getpid. The tests compare it with fPID.
int Gettid() { return (int)syscall(SYS_gettid); }

TEST(ThreadUnix, PrimordialRecordDescribesTheCallingThread) {
  EnsureVMThreads();
  ooThreadUnix* thread = ooThread_GetCurrent();
  ASSERT_EQ(thread, ooThreadUnix_GetPrimordial());
  volatile int local = 0;
  // The address of a local marks the current place in the stack, which must lie between
  // fStackLimit at the low end and fStackTop at the high end. The records keep addresses in 32
  // bits.
  u32 here = (u32)(uintptr_t)&local;
  EXPECT_EQ(thread->fIsMain, 1);
  EXPECT_EQ(thread->fIsSystem, 0);
  EXPECT_EQ(thread->fPID, Gettid());
  EXPECT_EQ(thread->fThreadID, 0u) << "no Thread object, no Java id";
  EXPECT_EQ(thread->fCSECThreadID, ooThread_GetCurrentID());
  // A running thread is normally at must-complete level 1. The lock and semaphore tests see it
  // fall to 0 only while a thread is blocked.
  EXPECT_EQ(thread->fMCCounter, 1);
  EXPECT_EQ(thread->fMustComplete, &thread->fMustCompleteLock);
  EXPECT_STREQ(thread->fMustCompleteLock.fName, "Thread::MustComplete");
  EXPECT_EQ(thread->fBlockedSocket, -1);
  EXPECT_EQ(thread->fJavaPriority, 5);
  EXPECT_EQ(thread->fOSPriority, 0);
  EXPECT_EQ(thread->fThreadQueue_list, (u32)kQueueAllThreads);
  EXPECT_EQ(thread->fInRunQueue, 1);
  EXPECT_GT(here, thread->fStackLimit);
  EXPECT_LT(here, thread->fStackTop);
  // The out-of-stack limit lies a fixed 51200 bytes above the low end of the stack, which leaves
  // that much in reserve below it.
  EXPECT_EQ(thread->fOutOfStackLimit, thread->fStackLimit + 51200);
  EXPECT_GE(thread->fThreadNumber, 1u);
}

TEST(ThreadUnix, StackSizesAreRaisedAndRounded) {
  // A request is raised to the minimum and rounded up to whole 4096-byte pages: 10000 becomes
  // 16384, 20000 becomes 5 pages or 20480, and 200000 becomes 49 pages or 200704. A request of -1
  // selects the default.
  struct Case {
    i32 requested;
    u32 minimum;
    u32 expected;
  } cases[] = {
      {10000, kStackMinimum, 16384},
      {20000, kStackMinimum, 20480},
      {16384, kStackMinimum, 16384},
      {200000, kStackMinimum, 200704},
      {-1, kStackMinimum, 155648},  // the 153,600-byte default, rounded
      {10000, OO_JAVA_STACK_MINIMUM, OO_JAVA_STACK_MINIMUM},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ooThreadUnix_RoundStackSize(c.requested, c.minimum), c.expected) << c.requested;
  }
  static_assert(OO_JAVA_STACK_MINIMUM % 4096 == 0, "a whole number of pages");
  static_assert(OO_JAVA_STACK_MINIMUM > 51200 + 4096, "room above the reserve and the guard");
}

TEST(ThreadUnix, CreationAttributesCarryTheRoundedStack) {
  pthread_attr_t attributes;
  ooThreadUnix_MakeAttributes(&attributes, ooThreadUnix_RoundStackSize(20000, kStackMinimum));
  size_t size = 0, guard = 0;
  // Both start at -1, which neither expectation below accepts, so a getter that wrote nothing
  // would be noticed.
  int detach = -1, policy = -1;
  pthread_attr_getstacksize(&attributes, &size);
  pthread_attr_getguardsize(&attributes, &guard);
  pthread_attr_getdetachstate(&attributes, &detach);
  pthread_attr_getschedpolicy(&attributes, &policy);
  pthread_attr_destroy(&attributes);
  EXPECT_EQ(size, 20480u);
  EXPECT_EQ(guard, 4096u);
  // Threads are created detached and cannot be joined. The tests therefore follow their end
  // through flags, counts and fHolds.
  EXPECT_EQ(detach, PTHREAD_CREATE_DETACHED);
  EXPECT_EQ(policy, SCHED_OTHER);
}

// What a started thread sees of itself.
struct Observed {
  // Filled in by the thread itself and read by the test after ready is set. Values are copied out
  // of the record so that they can still be checked when the record is gone.
  ooThreadUnix* volatile record;
  bool isCurrent;
  char osName[32];
  u32 local;
  u32 stackTop, stackLimit, stackSize, outOfStackLimit;
  u32 csecID, expectedID;
  int mcLevel;
  int pid, tid;
  u32 state;
  u32 queueList;
  ooSemaphore release;  // the thread ends once this is signalled
  volatile int ready;
};

// Copies everything first and sets ready last, because the test reads the fields as soon as it
// sees the flag. The wait then keeps the thread alive, and with it its place in the thread counts,
// until Finish is called.
void Observe(ooThreadUnix* thread, Observed* seen) {
  volatile int local = 0;
  seen->isCurrent = ooThread_GetCurrent() == thread;
  // PR_GET_NAME writes at most 16 bytes including the terminating zero, so the 32-byte field is
  // large enough.
  prctl(PR_GET_NAME, seen->osName, 0, 0, 0);
  seen->local = (u32)(uintptr_t)&local;
  seen->stackTop = thread->fStackTop;
  seen->stackLimit = thread->fStackLimit;
  seen->stackSize = thread->fStackSize;
  seen->outOfStackLimit = thread->fOutOfStackLimit;
  seen->csecID = thread->fCSECThreadID;
  seen->expectedID = ooThread_GetCurrentID();
  seen->mcLevel = thread->fMCCounter;
  seen->pid = thread->fPID;
  seen->tid = Gettid();
  seen->state = thread->fState;
  seen->queueList = thread->fThreadQueue_list;
  seen->record = thread;
  seen->ready = 1;
  ooSemaphore_Wait(&seen->release, 0);
}

void ObserveSystem(ooThreadUnix* thread, void* argument) { Observe(thread, (Observed*)argument); }

Observed* NewObserved() {
  Observed* seen = new Observed();
  // With a limit of 1 the release signal is kept if it arrives before the thread has reached its
  // wait.
  ooSemaphore_Init(&seen->release, 1);
  return seen;
}

// The thread then ends and frees its record; the Observed block is kept for good.
void Finish(Observed* seen) { ooSemaphore_Signal(&seen->release); }

// The usable range is the stack size less one 4096-byte guard page. Only a lower bound is set for
// the size itself, while the distances between the recorded limits must be exact.
void ExpectStackFields(const Observed& seen, u32 requested) {
  EXPECT_GE(seen.stackSize, requested);
  EXPECT_EQ(seen.stackTop - seen.stackLimit, seen.stackSize - 4096);
  EXPECT_EQ(seen.outOfStackLimit, seen.stackLimit + 51200);
  EXPECT_GT(seen.local, seen.stackLimit);
  EXPECT_LT(seen.local, seen.stackTop);
}

TEST(ThreadUnix, SystemThreadRunsWithItsRecordStackAndName) {
  EnsureVMThreads();
  // The flag decides three things at once: whether the thread is listed with all threads, whether
  // it adds to the system thread count, and whether its stack is raised to the Java minimum.
  struct Case {
    bool hasJavaThread;
    u32 expectedList;
  } cases[] = {{false, kQueueNone}, {true, kQueueAllThreads}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hasJavaThread);
    i32 systemBefore = ooThreadQueue::sSystemThreadCount;
    Observed* seen = NewObserved();
    ooThreadUnix* thread = ooThreadUnix::NewSystemThread(ObserveSystem, seen, "SystemThreadNameLonger",
                                                         20000, c.hasJavaThread);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->fIsSystem, 1);
    ASSERT_TRUE(WaitUntil([&] { return seen->ready == 1; }));
    // The creator and the new thread must hold the same record, which shows that the entry
    // function was not given a copy.
    EXPECT_EQ(seen->record, thread);
    EXPECT_TRUE(seen->isCurrent);
    EXPECT_STREQ(seen->osName, "SystemThreadNam");  // the OS keeps 15 characters
    // The request of 20000 bytes becomes 20480 for a plain system thread, but is raised to the
    // Java minimum when the thread can run Java code.
    ExpectStackFields(*seen, c.hasJavaThread ? OO_JAVA_STACK_MINIMUM : 20480);
    EXPECT_EQ(seen->csecID, seen->expectedID);
    EXPECT_EQ(seen->pid, seen->tid);
    EXPECT_EQ(seen->mcLevel, 1);
    EXPECT_EQ(seen->queueList, c.expectedList);
    EXPECT_EQ(ooThreadQueue::sSystemThreadCount, systemBefore + (c.hasJavaThread ? 1 : 0));
    Finish(seen);
    ooThreadUnix::Release(thread);
    // Waits for the counted thread to go, so that the next test does not start with a count that
    // is about to fall. In the uncounted case the condition is true at once.
    ASSERT_TRUE(WaitUntil([&] { return ooThreadQueue::sSystemThreadCount == systemBefore; }));
  }
}

// The release order pairs with the acquire load in the test that follows, which waits for the
// total to reach the number of threads.
void EndSystemAtOnce(ooThreadUnix*, void* argument) { __atomic_add_fetch((int*)argument, 1, __ATOMIC_RELEASE); }
void EndJavaAtOnce(ooThreadUnix* thread) { __atomic_add_fetch((int*)thread->fJavaThread, 1, __ATOMIC_RELEASE); }

// Threads that end at once, many of them, so that ends overtake their creators' returns:
// each record stays readable and its events can be signalled after its thread let it go,
// until the creator releases it (the checking build reports any use after a free).
TEST(ThreadUnix, ShortLivedThreadsLeaveTheirRecordsToTheCreator) {
  EnsureVMThreads();
  const int kThreads = 60;
  // Static, so that its address stays valid for threads still running if an assertion ends the
  // test early.
  static int ended;  // also the stand-in Java object of the Java threads
  ended = 0;
  i32 before = ooThreadQueue::GetThreadCount();
  i32 systemBefore = ooThreadQueue::sSystemThreadCount;
  ooThreadUnix* records[kThreads];
  for (int i = 0; i < kThreads; i++) {
    // Takes the three kinds in turn, 20 threads of each. The later checks rely on the same i % 3
    // to know which records belong to system threads.
    switch (i % 3) {
      case 0: records[i] = ooThreadUnix::NewSystemThread(EndSystemAtOnce, &ended, "short", -1, false); break;
      case 1: records[i] = ooThreadUnix::NewSystemThread(EndSystemAtOnce, &ended, "short", -1, true); break;
      default: records[i] = ooThreadUnix::NewJavaThread((ooObject*)&ended, EndJavaAtOnce, -1); break;
    }
    ASSERT_NE(records[i], nullptr) << i;
  }
  ASSERT_TRUE(WaitUntil([&] { return __atomic_load_n(&ended, __ATOMIC_ACQUIRE) == kThreads; }));
  for (int i = 0; i < kThreads; i++) {
    // A hold count of 1 means that the thread has dropped its own hold and only the creator's is
    // left. From here on, reading the record tests exactly the case of a thread that has ended.
    ASSERT_TRUE(WaitUntil([&] { return __atomic_load_n(&records[i]->fHolds, __ATOMIC_ACQUIRE) == 1; })) << i;
  }
  // Checked without a further wait, so a thread must have left both counts before it drops its
  // hold on the record.
  EXPECT_EQ(ooThreadQueue::GetThreadCount(), before);
  EXPECT_EQ(ooThreadQueue::sSystemThreadCount, systemBefore);
  for (int i = 0; i < kThreads; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i]->fIsSystem, i % 3 != 2 ? 1 : 0);
    if (i % 3 != 2) {
      EXPECT_STREQ(records[i]->fNameText, "short");
    }
    EXPECT_EQ(records[i]->fIsRunning, 0);
    // Compares each number with all earlier ones. The records are all still held at this point, so
    // no two of them can be the same storage used twice.
    for (int j = 0; j < i; j++) EXPECT_NE(records[i]->fThreadNumber, records[j]->fThreadNumber);
    // Signals events nobody waits for any more. They must remain valid until the creator's
    // release, not just until the thread ends.
    ooThreadUnix::Notify(records[i]);
    ooThreadUnix::Resume(records[i]);
  }
  // Drops the last hold on each record, so no pointer in the array may be used after this loop.
  for (ooThreadUnix* record : records) ooThreadUnix::Release(record);
}

// A Java entry function receives only its record, so the Observed block travels in fJavaThread,
// where the first parameter of NewJavaThread ends up.
void ObserveJava(ooThreadUnix* thread) {
  Observe(thread, (Observed*)thread->fJavaThread);
}

// Runs a check in a child process, where environment read on first use is still unread.
#define EXPECT_IN_CHILD(body) EXPECT_EXIT({ exit((body) ? 0 : 1); }, testing::ExitedWithCode(0), "")

bool JavaThreadStackHasRoomForJavaCalls() {
  EnsureVMThreads();
  Observed* seen = NewObserved();
  i32 before = ooThreadQueue::GetThreadCount();
  // Asks for far too little on purpose: 10000 bytes must be raised to the Java minimum.
  ooThreadUnix* thread = ooThreadUnix::NewJavaThread((ooObject*)seen, ObserveJava, 10000);
  if (!thread || !WaitUntil([&] { return seen->ready == 1; })) return false;
  // More than 16384 bytes must remain above the out-of-stack limit. With the guard page and the
  // reserve that takes a stack of more than 4096 + 51200 + 16384 = 71680 bytes.
  bool ok = seen->stackSize >= OO_JAVA_STACK_MINIMUM &&
            seen->outOfStackLimit + 16384 < seen->stackTop &&
            seen->outOfStackLimit == seen->stackLimit + 51200 && seen->state == kThreadRunnable &&
            seen->queueList == kQueueAllThreads && ooThreadQueue::GetThreadCount() == before + 1 &&
            thread->fIsSystem == 0 && seen->mcLevel == 1;
  // The record is not touched after this, and the values printed on failure come from the Observed
  // block, which is never freed.
  ooThreadUnix::Release(thread);
  if (!ok) {
    fprintf(stderr, "size %u top 0x%x oos 0x%x state %u list %u count %d/%d\n", seen->stackSize,
            seen->stackTop, seen->outOfStackLimit, seen->state, seen->queueList,
            ooThreadQueue::GetThreadCount(), before);
  }
  // Called on failure as well, so that the thread is not left waiting.
  Finish(seen);
  return ok && WaitUntil([&] { return ooThreadQueue::GetThreadCount() == before; });
}

TEST(ThreadUnixDeathTest, JavaThreadStackLeavesRoomAboveTheOutOfStackLimit) {
  EXPECT_IN_CHILD(JavaThreadStackHasRoomForJavaCalls());
}

TEST(ThreadUnix, PriorityMappingFollowsTheTableAndTheLimits) {
  // Without real time the result is a nice value, which falls as the priority rises: 1 gives 10, 5
  // gives 0 and 10 gives -10. With real time the result stays within the given minimum and
  // maximum, so 13 gives 99 in a range of 1 to 99.
  struct Case {
    i32 priority;
    bool realTime;
    i32 minimum, maximum;
    i32 expected;
  } cases[] = {
      {1, false, 0, 0, 10},   {5, false, 0, 0, 0},     {10, false, 0, 0, -10},
      {13, false, 0, 0, -16}, {0, false, 0, 0, 0},     {13, true, 1, 99, 99},
      {1, true, 1, 99, 8},    {5, true, 1, 99, 38},    {12, true, -10, -1, -10},
      {99, false, 0, 0, -16},  // out of range: the last entry
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ooThreadUnix_MapPriority(c.priority, c.realTime, c.minimum, c.maximum), c.expected)
        << c.priority << (c.realTime ? " real-time" : "");
  }
}

struct NiceSteps {
  int niceAfter[3];
  volatile int done;
};

// Raises the nice value only, which needs no privilege.
void ChangePriorities(ooThreadUnix* thread, void* argument) {
  NiceSteps* steps = (NiceSteps*)argument;
  int tid = Gettid();
  ooThreadUnix::SetPriority(thread, 3);
  steps->niceAfter[0] = getpriority(PRIO_PROCESS, tid);
  // Changes the nice value without the record knowing. A repeated system call for priority 3 would
  // put back 4, so finding 6 afterwards proves that the call was skipped.
  setpriority(PRIO_PROCESS, tid, 6);
  ooThreadUnix::SetPriority(thread, 3);  // already applied: no call
  steps->niceAfter[1] = getpriority(PRIO_PROCESS, tid);
  // Priority 2 differs from the applied one, so its nice value 8 is set. The order 4, 6, 8 only
  // ever rises, as an unprivileged thread may do.
  ooThreadUnix::SetPriority(thread, 2);
  steps->niceAfter[2] = getpriority(PRIO_PROCESS, tid);
  steps->done = 1;
}

TEST(ThreadUnix, SetPriorityAppliesANiceValueOnlyWhenItChanges) {
  EnsureVMThreads();
  // -100 lies outside the range of nice values, so a step that was never recorded cannot pass for
  // a result.
  NiceSteps steps = {{-100, -100, -100}, 0};
  ooThreadUnix* started = ooThreadUnix::NewSystemThread(ChangePriorities, &steps, "nice", -1, false);
  ASSERT_NE(started, nullptr);
  ooThreadUnix::Release(started);  // the test needs no record
  ASSERT_TRUE(WaitUntil([&] { return steps.done == 1; }));
  EXPECT_EQ(steps.niceAfter[0], 4);
  EXPECT_EQ(steps.niceAfter[1], 6);
  EXPECT_EQ(steps.niceAfter[2], 8);
}

bool RealTimePolicyUsesItsPriorityRange() {
  dup2(2, 1);
  // Set before Initialize, because the environment is looked at once. This is also why the check
  // runs in a child process.
  setenv("QUIRN_SCHED_RR", "1", 1);
  setenv("QUIRN_DBG_SETPRIORITY", "1", 1);
  ooThreadQueue::CreateLock();
  static ooThreadUnix fresh;
  ooThreadUnix::Initialize(&fresh);
  ooThreadUnix::SetPriority(&fresh, 13);
  if (fresh.fJavaPriority != 13) return false;
  // A machine that refuses SCHED_RR leaves the thread under SCHED_OTHER, where a real-time
  // priority has no range and nothing is applied.
  if (fresh.fPolicy == SCHED_RR) return fresh.fOSPriority == sched_get_priority_max(SCHED_RR);
  // Accepts a system that refuses the real-time policy, but only if the record then says
  // SCHED_OTHER.
  return fresh.fPolicy == SCHED_OTHER;
}

TEST(ThreadUnixDeathTest, RealTimePolicyMapsTheHighestPriorityToItsMaximum) {
  // Two things must hold: the exit code carries the result of the check, and the message must
  // appear on standard error, where the dup2 has sent it.
  EXPECT_EXIT(exit(RealTimePolicyUsesItsPriorityRange() ? 0 : 1), testing::ExitedWithCode(0),
              "\\[norqdbg\\] QUIRN_SCHED_RR env set, -> SCHED_RR \\(2\\)\\.");
}

bool FlatPrioritiesGiveNiceZero() {
  dup2(2, 1);
  setenv("QUIRN_FLAT_PRIORITIES", "1", 1);
  setenv("QUIRN_DBG_SETPRIORITY", "1", 1);
  ooThreadQueue::CreateLock();
  static ooThreadUnix fresh;
  ooThreadUnix::Initialize(&fresh);
  // Covers the whole table, including entry 0 and the last one, with limits of 0 as used for nice
  // values.
  for (i32 p = 0; p < kPriorityCount; p++) {
    if (ooThreadUnix_MapPriority(p, false, 0, 0) != 0) return false;
  }
  return true;
}

// Runs in a child because the setting patches the priority table for the whole process and would
// spoil the mapping test above.
TEST(ThreadUnixDeathTest, FlatPrioritiesMapEveryPriorityToNiceZero) {
  EXPECT_EXIT(exit(FlatPrioritiesGiveNiceZero() ? 0 : 1), testing::ExitedWithCode(0),
              "\\[norqdbg\\] QUIRN_FLAT_PRIORITIES env set, patching sPriorityTable\\.");
}

TEST(ThreadUnix, ThreadModelFromSettingOrProbe) {
  const u32 kMiB = 1u << 20;
  // A setting of NPTL, LDT or Shift wins over the probe: the second and third rows have identical
  // probes and still give different models. With no setting, or an unknown one such as other, the
  // caller's values are compared with those of the probe thread.
  struct Case {
    const char* setting;
    ooThreadProbe caller, probe;
    ooThreadModel expected;
  } cases[] = {
      {"NPTL", {0x33, 100, 5 * kMiB}, {0x3b, 101, 6 * kMiB}, kThreadModelNPTL},
      {"LDT", {0x33, 100, 5 * kMiB}, {0x33, 100, 5 * kMiB}, kThreadModelLDT},
      {"Shift", {0x33, 100, 5 * kMiB}, {0x33, 100, 5 * kMiB}, kThreadModelShift},
      {nullptr, {0x33, 100, 5 * kMiB}, {0x3b, 100, 6 * kMiB}, kThreadModelNPTL},  // one process
      {"other", {0x33, 100, 5 * kMiB}, {0x3b, 101, 5 * kMiB}, kThreadModelLDT},
      {nullptr, {0, 100, 5 * kMiB}, {0x3b, 101, 6 * kMiB + 8}, kThreadModelShift},
      {nullptr, {0x33, 100, 5 * kMiB}, {0x33, 101, 6 * kMiB}, kThreadModelShift},
      {nullptr, {0, 100, 5 * kMiB}, {0, 101, 5 * kMiB + 8}, kThreadModelNPTL},
  };
  for (const Case& c : cases) {
    // The difference &c - cases prints the row number, which tells apart the rows that have no
    // setting.
    EXPECT_EQ(ooThreadUnix_ChooseModel(c.setting, &c.caller, &c.probe), c.expected)
        << (c.setting ? c.setting : "probe") << " " << &c - cases;
  }
  // Checked only when no model is forced through the environment, since the form of the thread id
  // depends on the model.
  if (!getenv("QUIRN_THREADING")) {
    EXPECT_EQ(ooThread_GetCurrentID(), (u32)pthread_self()) << "threads share one process here";
  }
}

struct Notified {
  ooThreadUnix* volatile record;
  volatile int phase;  // raised by the test to let the thread go on
  bool signalledTimedOut, emptyTimedOut, stoppedTimedOut;
  u32 stateAfter;
  volatile int done;
};

void WaitForNotifications(ooThreadUnix* thread, void* argument) {
  Notified* notified = (Notified*)argument;
  notified->record = thread;
  // A time of 0 waits without limit, so only the test's Notify ends this wait and no time-out may
  // be reported.
  notified->signalledTimedOut = ooThreadUnix::WaitForNotify(thread, 0);  // woken by the test
  notified->stateAfter = thread->fState;
  // The first wait has used up the notify, so nothing is left and these 10 ms must run out.
  notified->emptyTimedOut = ooThreadUnix::WaitForNotify(thread, 10);
  // Given before the stop is set, to show that a wait skipped because of a stop does not consume a
  // pending notify.
  ooThreadUnix::Notify(thread);
  // Only a pointer other than null is needed here, so the argument block serves as the exception.
  thread->fThreadDeathException = (ooObject*)notified;  // a pending stop skips the wait
  notified->stoppedTimedOut = ooThreadUnix::WaitForNotify(thread, 600000);
  // Must be cleared before the last wait, which would otherwise be skipped too and prove nothing
  // about the stored notify.
  thread->fThreadDeathException = 0;
  ooThreadUnix::WaitForNotify(thread, 600000);  // the notify given above is still there
  notified->done = 1;
}

TEST(ThreadUnix, WaitForNotifyReportsTimeOutsAndSkipsWhenAStopIsPending) {
  EnsureVMThreads();
  Notified notified = {};
  ooThreadUnix* started = ooThreadUnix::NewSystemThread(WaitForNotifications, &notified, "notified", -1, false);
  ASSERT_NE(started, nullptr);
  ooThreadUnix::Release(started);  // the test needs no record
  // The state shows that the first wait has begun. Notifying earlier would still end that wait,
  // but fRunState could not be checked while it lasts.
  ASSERT_TRUE(WaitUntil([&] { return notified.record && notified.record->fState == kThreadWaiting; }));
  EXPECT_EQ(notified.record->fRunState, (u32)kRunStateWaiting);
  ooThreadUnix::Notify(notified.record);
  // Fails if the stored notify was lost, because the thread would then stay in its last wait for
  // ten minutes.
  ASSERT_TRUE(WaitUntil([&] { return notified.done == 1; }));
  EXPECT_FALSE(notified.signalledTimedOut);
  EXPECT_EQ(notified.stateAfter, (u32)kThreadRunnable);
  EXPECT_TRUE(notified.emptyTimedOut);
  EXPECT_FALSE(notified.stoppedTimedOut);
}

struct AttachSteps {
  ooThreadUnix* first;
  ooThreadUnix* second;
  u32 nesting;
  bool currentWhileNested;
  bool noneAfterDetach;
  u32 listAfterDetach;
  int mcLevel, mcAfterDetach;
  bool unnamedBefore, named;
  int tid, pid;
  u8 tracker, attached, system;
};

// Runs on a plain pthread that has no record at first. The name system stands for that, and
// threadtracker replaces it after the attach.
void* AttachTwice(void* argument) {
  AttachSteps* steps = (AttachSteps*)argument;
  steps->unnamedBefore = strcmp(ooThread_GetCurrentName(), "system") == 0;
  steps->first = ooThreadUnix::AttachCurrent();
  steps->second = ooThreadUnix::AttachCurrent();
  // The second attach returns the same record and only raises its count to 2, so two detaches are
  // needed.
  steps->nesting = steps->first->fAttachCount;
  steps->mcLevel = steps->first->fMCCounter;
  steps->named = strcmp(ooThread_GetCurrentName(), "threadtracker") == 0;
  steps->tid = Gettid();
  steps->pid = steps->first->fPID;
  steps->tracker = steps->first->fIsThreadTracker;
  steps->attached = steps->first->fAttached;
  steps->system = steps->first->fIsSystem;
  ooThreadUnix::DetachCurrent();
  // After the first detach the count is still 1, and the record must remain the current one.
  steps->currentWhileNested = ooThread_GetCurrent() == steps->first;
  ooThreadUnix::DetachCurrent();
  steps->noneAfterDetach = ooThread_GetCurrent() == nullptr;
  // The record can be read after the last detach because it goes back to the tracker pool and is
  // not freed.
  steps->listAfterDetach = steps->first->fThreadQueue_list;
  steps->mcAfterDetach = steps->first->fMCCounter;
  return 0;
}

TEST(ThreadUnix, AttachNestsAndDetachedRecordsAreReused) {
  EnsureVMThreads();
  i32 before = ooThreadQueue::GetThreadCount();
  AttachSteps one = {}, two = {};
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, 0, AttachTwice, &one), 0);
  pthread_join(thread, 0);
  ASSERT_NE(one.first, nullptr);
  EXPECT_EQ(one.second, one.first);
  EXPECT_EQ(one.nesting, 2u);
  EXPECT_EQ(one.mcLevel, 1);
  EXPECT_TRUE(one.unnamedBefore);
  EXPECT_TRUE(one.named);
  EXPECT_EQ(one.pid, one.tid);
  EXPECT_EQ(one.tracker, 1);
  EXPECT_EQ(one.attached, 1);
  EXPECT_EQ(one.system, 1);
  EXPECT_TRUE(one.currentWhileNested);
  EXPECT_TRUE(one.noneAfterDetach);
  EXPECT_EQ(one.listAfterDetach, (u32)kQueueTrackerPool);
  EXPECT_EQ(one.mcAfterDetach, 0);
  // A pooled record does not count as a thread, so the count returns to its earlier value although
  // the record still exists.
  EXPECT_EQ(ooThreadQueue::GetThreadCount(), before);

  ASSERT_EQ(pthread_create(&thread, 0, AttachTwice, &two), 0);
  pthread_join(thread, 0);
  EXPECT_EQ(two.first, one.first) << "the pooled record is taken again";
  // The reused record must carry the id of the second thread, not the one left over from the
  // first.
  EXPECT_EQ(two.pid, two.tid);
  EXPECT_EQ(two.nesting, 2u);
  EXPECT_EQ(ooThreadQueue::GetThreadCount(), before);
}

TEST(ThreadUnix, CountWarningRepeatsOnlyAfterFallingBelowTheHysteresis) {
  // Threshold 10 and hysteresis 5: a report is due above 10, and the next one only after the count
  // has fallen to 10 - 5 = 5 or lower.
  ooThreadCountWarning warning = {10, 5, kWarningBelow};
  // The first 11 reports and 12 stays silent. A fall to 6 is not enough, so the next 11 is silent
  // too, but after 5 the following 11 reports again.
  struct Step {
    i32 count;
    bool report;
  } steps[] = {{10, false}, {11, true}, {12, false}, {6, false}, {11, false},
               {5, false},  {8, false}, {11, true},  {13, false}};
  for (const Step& step : steps) {
    EXPECT_EQ(ooThreadCountWarning_Evaluate(&warning, step.count), step.report) << step.count;
  }
  // A threshold of 0 turns the warning off, so even a count of 1000 gives no report.
  ooThreadCountWarning off = {0, 5, kWarningBelow};
  EXPECT_FALSE(ooThreadCountWarning_Evaluate(&off, 1000));
}

// Keeps the thread alive without using the processor. The semaphore is passed in fJavaThread, the
// one place a Java entry function can get data from.
void ParkJava(ooThreadUnix* thread) { ooSemaphore_Wait((ooSemaphore*)thread->fJavaThread, 0); }

// Starts one Java thread with the threshold set at the current count.
bool StartOneThreadOverThreshold(const char* file) {
  dup2(2, 1);
  EnsureVMThreads();
  char threshold[16];
  // With the threshold equal to the current count, a single further thread exceeds it: at a count
  // of 1 the threshold is 1 and the new thread makes 2.
  snprintf(threshold, sizeof(threshold), "%d", ooThreadQueue::GetThreadCount());
  setenv("QUIRN_THREAD_THRESHOLD", threshold, 1);
  if (file) setenv("QUIRN_THREAD_THRESHOLD_FILE", file, 1);
  // Static because the parked thread still waits on it when this function returns. Nothing signals
  // it, and the exit of the child process ends the thread.
  static ooSemaphore park;
  ooSemaphore_Init(&park, 1);
  ooThreadUnix* started = ooThreadUnix::NewJavaThread((ooObject*)&park, ParkJava, -1);
  ooThreadUnix::Release(started);
  return started != nullptr;
}

const char kBanner[] =
    "-------------------------------------------------------------------------\n"
    ":::::::::::::::: THREAD COUNT WARNING THRESHOLD EXCEEDED ::::::::::::::::\n"
    "-------------------------------------------------------------------------\n";

TEST(ThreadUnixDeathTest, CountWarningBannerOnStandardOutput) {
  // The same three banner lines as in kBanner, written as a regular expression with 73 dashes and
  // 16 colons.
  EXPECT_EXIT(exit(StartOneThreadOverThreshold(nullptr) ? 0 : 1), testing::ExitedWithCode(0),
              "-{73}\n:{16} THREAD COUNT WARNING THRESHOLD EXCEEDED :{16}\n-{73}\n");
}

TEST(ThreadUnixDeathTest, CountWarningBannerInANewPrivateFile) {
  // mkdtemp writes the generated name over the six X characters, so this has to be a writable
  // array. The parent creates the directory and can look into it after the child has exited.
  char directory[] = "/tmp/quirn-threshold-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  char prefix[64];
  snprintf(prefix, sizeof(prefix), "%s/warn", directory);
  // The empty pattern matches any error output, since the banner is expected in the file here.
  EXPECT_EXIT(exit(StartOneThreadOverThreshold(prefix) ? 0 : 1), testing::ExitedWithCode(0), "");
  DIR* listing = opendir(directory);
  ASSERT_NE(listing, nullptr);
  int found = 0;
  while (dirent* entry = readdir(listing)) {
    if (entry->d_name[0] == '.') continue;
    found++;
    EXPECT_EQ(strncmp(entry->d_name, "warn-", 5), 0) << entry->d_name;
    // The span of hexadecimal digits must be as long as the rest of the name, so no other
    // character may follow the prefix warn-.
    EXPECT_EQ(strspn(entry->d_name + 5, "0123456789abcdef"), strlen(entry->d_name + 5));
    char path[400];
    snprintf(path, sizeof(path), "%s/%s", directory, entry->d_name);
    struct stat status;
    ASSERT_EQ(stat(path, &status), 0);
    // The mask keeps the permission bits only: the owner may read and write, and nobody else has
    // access.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    FILE* file = fopen(path, "r");
    ASSERT_NE(file, nullptr);
    char text[512] = {};
    // Reads one byte less than the zeroed buffer holds, so the text stays terminated for the
    // string comparison.
    fread(text, 1, sizeof(text) - 1, file);
    fclose(file);
    EXPECT_STREQ(text, kBanner);
    unlink(path);
  }
  closedir(listing);
  rmdir(directory);
  // Checked after the clean-up, so a wrong number of files does not keep the directory from being
  // removed.
  EXPECT_EQ(found, 1);
}

TEST(ThreadUnix, IdentificationTextAndProcStat) {
  EnsureVMThreads();
  ooThreadUnix* thread = ooThread_GetCurrent();
  char expected[64];
  snprintf(expected, sizeof(expected), "pid:%d OSID:0x%08X", thread->fPID, thread->fCSECThreadID);
  EXPECT_STREQ(ooThreadUnix::GetOSIdString(thread), expected);
  ooThreadInfo info = {};
  // A marker that ReadProcStat has to overwrite. Had it stayed at 0, a processor time of 0 could
  // not be told from a line that was never read.
  info.fProcessorTime = 12345;
  ooThreadUnix::ReadProcStat(thread, &info);
  EXPECT_EQ(info.fThreadID, (u64)thread->fPID);
  EXPECT_NE(info.fProcessorTime, 12345u) << "the stat line was read";
}

}  // namespace
