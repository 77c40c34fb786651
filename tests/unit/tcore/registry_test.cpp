// The registry: records join and leave the all-threads list with their counts, the
// look-ups find live records only, the wait queue, threads the VM does not know, and the
// critical sections a thread still holds when it ends.
#include "platform/ooSemaphore.h"

#include "tcore_support.h"

#include <gtest/gtest.h>
#include <pthread.h>

namespace {

// Gathers the answers a thread gets when the VM has no record of it; the other tests here use
// registered threads, or bare records queued by hand, to follow list counts, look-ups, wait order
// and the release of sections at thread end. Counts are compared with a baseline taken first,
// since other threads may already be registered. Worker threads report through structs owned by
// the test, which reads the results after waiting for them to finish or unregister.
struct Unknown {
  ooThreadUnix* record;
  int entered;
  int released;
  bool inside;
};

void* AskAsUnknown(void* argument) {
  Unknown* seen = (Unknown*)argument;
  seen->record = ooThread_GetCurrent();
  seen->entered = ooThread_EnterMustComplete();
  seen->released = ooThread_ReleaseMustComplete();
  seen->inside = ooThread_CheckSuspendAndException();
  return 0;
}

TEST(Registry, ThreadsTheVMDoesNotKnowHaveNoRecord) {
  EnsureVMThreads();
  // Each field starts with a value the test does not expect, so it passes only if the thread
  // really stored its answers.
  Unknown seen = {(ooThreadUnix*)1, -1, -1, true};
  pthread_t thread;
  // Created with pthreads directly, not with StartUserThread, so that no record is made for it.
  ASSERT_EQ(pthread_create(&thread, 0, AskAsUnknown, &seen), 0);
  pthread_join(thread, 0);
  EXPECT_EQ(seen.record, nullptr);
  EXPECT_EQ(seen.entered, 0);
  EXPECT_EQ(seen.released, 0);
  EXPECT_FALSE(seen.inside);
  EXPECT_EQ(ooThread_GetCurrent(), ooThreadUnix_GetPrimordial());
}

// One semaphore per thread keeps each registered until the test signals it.
struct Parked {
  ooSemaphore release;
};

void WaitForRelease(ooThreadUnix*, void* argument) { ooSemaphore_Wait(&((Parked*)argument)->release, 0); }

TEST(Registry, RecordsRegisterInOrderAndUnregisterAtTheirEnd) {
  EnsureVMThreads();
  ooThreadQueue::Enter();
  i32 count = ooThreadQueue::GetThreadCount();
  i32 started = ooThreadQueue::GetTotalStartedCount();
  ooThreadQueue::Leave();
  Parked parked[2];
  TestThread threads[2];
  for (int i = 0; i < 2; i++) {
    ooSemaphore_Init(&parked[i].release, 1);
    ASSERT_TRUE(StartUserThread(&threads[i], WaitForRelease, &parked[i]));
  }
  ooThreadUnix* first = threads[0].record;
  ooThreadUnix* second = threads[1].record;
  ASSERT_TRUE(WaitForThreadCount(count + 2));
  ooThreadQueue::Enter();
  EXPECT_EQ(ooThreadQueue::GetTotalStartedCount(), started + 2);
  // Only a lower bound, because an earlier moment may have had more threads.
  EXPECT_GE(ooThreadQueue::GetPeakThreadCount(), count + 2);
  EXPECT_EQ(first->fThreadQueue_list, (u32)kQueueAllThreads);
  EXPECT_EQ(first->fThreadQueue_next, second) << "the list keeps the order of registration";
  EXPECT_EQ(ooThreadQueue::sAllThreads.fTail, second);
  EXPECT_EQ(first->fIsRunning, 1);
  // Not a real object, just a distinct address for the look-up to find.
  ooObject* marker = (ooObject*)&parked[1];
  second->fJavaThread = marker;
  ooThreadQueue::Leave();

  // Saved now, because the record must not be read once its thread has ended.
  u32 firstNumber = first->fThreadNumber;
  EXPECT_EQ(ooThreadQueue::FindThreadByID(firstNumber), first);
  EXPECT_EQ(ooThreadQueue::FindThreadByOSID(second->fCSECThreadID), second);
  EXPECT_EQ(ooThreadQueue::FindThreadByObject(marker), second);
  EXPECT_EQ(ooThreadQueue::FindThreadByID(0xFFFFFFF0u), nullptr);

  ooThreadQueue::Enter();
  // Taken out before the threads are released, so that no record ends while pointing at something
  // that is no object.
  second->fJavaThread = 0;
  ooThreadQueue::Leave();
  for (int i = 0; i < 2; i++) ooSemaphore_Signal(&parked[i].release);
  ASSERT_TRUE(WaitForThreadCount(count));
  EXPECT_EQ(ooThreadQueue::FindThreadByID(firstNumber), nullptr);
  EXPECT_EQ(ooThreadQueue::FindThreadByObject(marker), nullptr);
  // The total counts starts and does not fall when threads end, unlike the current count.
  EXPECT_EQ(ooThreadQueue::GetTotalStartedCount(), started + 2);
  ooThreadQueue::Enter();
  // The peak drops to the current number of threads, not to zero.
  ooThreadQueue::ResetPeakThreadCount();
  EXPECT_EQ(ooThreadQueue::GetPeakThreadCount(), count);
  ooThreadQueue::Leave();
}

// Records that never run, queued by hand.
TEST(Registry, WaitQueueHandsOutWaitersOfAnObjectInOrder) {
  EnsureVMThreads();
  static ooThreadUnix a, b, c;
  // The records are static, so they are cleared by hand in case the test runs more than once in a
  // process.
  for (ooThreadUnix* record : {&a, &b, &c}) memset((void*)record, 0, sizeof(*record));
  ooObject* x = (ooObject*)&a;
  ooObject* y = (ooObject*)&b;
  ooThreadQueue::Enter();
  i32 before = ooThreadQueue::sWaitQueue.fCount;
  ooThreadQueue::AddToWaitQueue(&a, x);
  ooThreadQueue::AddToWaitQueue(&b, y);
  ooThreadQueue::AddToWaitQueue(&c, x);
  EXPECT_EQ(ooThreadQueue::sWaitQueue.fCount, before + 3);
  EXPECT_EQ(b.fInWaitQueue, 1);
  EXPECT_EQ(b.fRunState, (u32)kRunStateWaiting);
  ooThreadQueue::Leave();

  // Queued as a for x, b for y, c for x: asking for x gives a, then c, then null, passing over b.
  // Only the wait object is cleared; the records stay queued, which is why all three can still be
  // removed below.
  EXPECT_EQ(ooThreadQueue::ClearWaitObject(x), &a);
  EXPECT_EQ(a.fWaitObject, nullptr);
  EXPECT_EQ(c.fWaitObject, x);
  EXPECT_EQ(ooThreadQueue::ClearWaitObject(x), &c);
  EXPECT_EQ(ooThreadQueue::ClearWaitObject(x), nullptr);
  EXPECT_EQ(ooThreadQueue::ClearWaitObject(y), &b);

  ooThreadQueue::Enter();
  // Set again by hand to show that removal clears the wait object as well as the queue flag.
  b.fWaitObject = y;
  EXPECT_TRUE(ooThreadQueue::RemoveFromWaitQueue(&b));
  EXPECT_EQ(b.fWaitObject, nullptr);
  EXPECT_EQ(b.fInWaitQueue, 0);
  EXPECT_FALSE(ooThreadQueue::RemoveFromWaitQueue(&b)) << "no longer queued";
  EXPECT_TRUE(ooThreadQueue::RemoveFromWaitQueue(&c));
  EXPECT_TRUE(ooThreadQueue::RemoveFromWaitQueue(&a));
  EXPECT_EQ(ooThreadQueue::sWaitQueue.fCount, before);
  ooThreadQueue::Leave();
}

struct Holder {
  ooCriticalSectionMD* kept;      // entered twice and kept
  ooCriticalSectionMD* passed;    // entered and left
  ooCriticalSectionMD* handed;    // handed over by the main thread, then kept
  volatile int waiting;
  i32 heldBefore;
  i32 heldAtEnd;
};

void HoldAndEnd(ooThreadUnix* thread, void* argument) {
  Holder* holder = (Holder*)argument;
  // Measured as a baseline, because the thread may already hold sections when its body starts.
  holder->heldBefore = thread->fHeldSections;
  ooCriticalSection_Enter(holder->kept);
  ooCriticalSection_Enter(holder->kept);
  ooCriticalSection_Enter(holder->passed);
  ooCriticalSection_Leave(holder->passed);
  holder->waiting = 1;
  ooCriticalSection_Enter(holder->handed);  // blocks until the main thread leaves it
  // kept counts once although entered twice, passed no longer counts, and handed counts once: two
  // more than before.
  holder->heldAtEnd = thread->fHeldSections;
}

void EnterAndLeave(ooThreadUnix* thread, void* argument) {
  Holder* holder = (Holder*)argument;
  holder->heldBefore = thread->fHeldSections;
  ooCriticalSection_Enter(holder->passed);
  ooCriticalSection_Leave(holder->passed);
  holder->heldAtEnd = thread->fHeldSections;
}

// A lock count of -1 means that nobody holds the section or waits for it.
bool IsFree(const ooCriticalSectionMD* section) {
  return section->fOwningThread == 0 && section->fEnterCount == 0 && section->fLockCount == -1;
}

TEST(ThreadExit, ReleasesWhatTheThreadStillHoldsAndNothingElse) {
  EnsureVMThreads();
  // Static, so the sections outlive the threads that end while holding them.
  static ooCriticalSection kept("test kept"), passed("test passed"), handed("test handed"), mine("test mine");
  ooThreadQueue::Enter();
  i32 count = ooThreadQueue::GetThreadCount();
  ooThreadQueue::Leave();
  ooCriticalSection_Enter(&mine);
  ooCriticalSection_Enter(&handed);
  Holder holder = {&kept, &passed, &handed, 0, 0, 0};
  TestThread thread;
  ASSERT_TRUE(StartUserThread(&thread, HoldAndEnd, &holder));
  // The main thread's own hold brings the lock count from -1 to 0 and the blocked thread raises it
  // to 1, so this proves that the thread is waiting and the next leave is a real hand-over.
  ASSERT_TRUE(WaitUntil([&] { return holder.waiting == 1 && handed.fLockCount == 1; }));
  ooCriticalSection_Leave(&handed);
  // The release happens after the thread's body has returned, so the sections are examined only
  // once its record has left the list.
  ASSERT_TRUE(WaitForThreadCount(count));
  EXPECT_EQ(holder.heldAtEnd, holder.heldBefore + 2) << "kept once however deep, handed over once";
  EXPECT_TRUE(IsFree(&kept)) << "left as often as it was entered";
  EXPECT_TRUE(IsFree(&handed)) << "a section taken by hand-over is released too";
  EXPECT_TRUE(IsFree(&passed));
  EXPECT_EQ(mine.fOwningThread, ooThread_GetCurrentID()) << "another thread's section stays held";
  EXPECT_EQ(mine.fEnterCount, 1);
  ooCriticalSection_Leave(&mine);

  // A thread that holds nothing at its end leaves everything else as it is.
  ooCriticalSection_Enter(&mine);
  Holder plain = {&kept, &passed, &handed, 0, 0, 0};
  ASSERT_TRUE(StartUserThread(&thread, EnterAndLeave, &plain));
  ASSERT_TRUE(WaitForThreadCount(count));
  // Entering and leaving must balance, or the exit code would see a section that is no longer
  // held.
  EXPECT_EQ(plain.heldAtEnd, plain.heldBefore);
  EXPECT_EQ(mine.fOwningThread, ooThread_GetCurrentID());
  EXPECT_TRUE(IsFree(&passed));
  ooCriticalSection_Leave(&mine);
  EXPECT_TRUE(IsFree(&mine));
}

}  // namespace
