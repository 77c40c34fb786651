// Java code under collection, through the unit-test harness (the Java program harness comes with
// the native methods): allocation far beyond a small heap, a deep recursion holding objects in
// its locals, threads building structures while the main thread collects, and running out of
// memory with the heap full of reachable objects.
#include <semaphore.h>

#include "engine/ooException.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooThrowable.h"
#include "gc_support.h"
#include "platform/ooThreadUnix.h"
#include "tests/unit/common/thread_waits.h"

namespace {

// gc/Churn.run in C++: the same generator and the same fold of the stamps that leave the window.
long long ChurnChecksum(int kilobytes, int live) {
  std::vector<std::pair<i32, i32>> window(live, {0, 0});  // stamp, length; length 0: empty
  long long total = (long long)kilobytes * 1024, allocated = 0, check = 0;
  i32 seed = 12345, step = 0;
  while (allocated < total) {
    seed = (i32)((u32)seed * 1103515245u + 12345u);
    i32 size = 8 + (i32)(((u32)seed >> 16) & 255);
    i32 slot = (i32)(((u32)seed >> 8) % (u32)live);
    if (window[slot].second != 0) check = check * 31 + window[slot].first;
    window[slot] = {step, size};
    allocated += 16 + size * 4;
    step++;
  }
  for (int i = 0; i < live; i++) {
    if (window[i].second != 0) check = check * 31 + window[i].first;
  }
  return check + step;
}

TEST(Program, A100MBChurnWithASmallLiveSetRunsInASmallHeap) {
  StartGCVM({"-Xms4M", "-Xmx6M"});
  ooMemory* heap = JavaHeap();
  u32 cycle = heap->fCycle;
  JavaResult result = CallStatic("gc/Churn", "run", "(II)J", 100 * 1024, 1000);
  EXPECT_EQ(result.Long(), ChurnChecksum(100 * 1024, 1000)) << result;
  EXPECT_LE(heap->fHeapSize, 6u << 20);
  EXPECT_GT(heap->fCycle, cycle + 10) << "the program ran through many collections";
  EXPECT_EQ("", VerifierReport());
}

TEST(Program, AChurnUnderTheStressSeam) {
  StartGCVM({"-Xms4M", "-Xmx6M"});
  ooMemory* heap = JavaHeap();
  CallStatic("gc/Churn", "run", "(II)J", 4, 16);  // resolved before the seam counts
  ooMemory_sStress = ooGCStress{1, 5, 0, 1, 0, 0};
  u32 cycle = heap->fCycle;
  JavaResult result = CallStatic("gc/Churn", "run", "(II)J", 40, 64);
  ooMemory_sStress = ooGCStress{};
  EXPECT_EQ(result.Long(), ChurnChecksum(40, 64)) << result;
  EXPECT_GT(heap->fCycle, cycle + 50) << "one collection per allocation";
}

// The deepest Java stack any collection met on the calling thread.
u32 sDeepest;
void MeasureDepth(ooMemory*) {
  ooFrameIterator frames(ooThread_GetCurrent());
  u32 depth = 0;
  while (frames.NextJavaFrame(1)) depth++;
  if (depth > sDeepest) sDeepest = depth;
}

TEST(Program, ARecursionHoldsItsLocalsThroughCollectionsAtTheBottom) {
  StartGCVM({"-Xmx16M"});
  sDeepest = 0;
  ooMemory_sInCollectionHook = MeasureDepth;
  JavaResult result = CallStatic("gc/Deep", "descend", "(II)I", 999, 400000);
  ooMemory_sInCollectionHook = nullptr;
  EXPECT_EQ(result.Int(), 1000) << "every level found its locals intact";
  EXPECT_GE(sDeepest, 1000u) << "collections ran with the whole recursion on the stack";
  EXPECT_EQ("", VerifierReport());
}

struct Worker {
  int fSeed;
  volatile int fDone;
  JavaResult fResult;
};

void RunWorker(ooThreadUnix* thread, void* argument) {
  Worker* worker = (Worker*)argument;
  worker->fResult = CallStatic("gc/Work", "run", "(II)I", worker->fSeed, 150);
  __atomic_store_n(&worker->fDone, 1, __ATOMIC_RELEASE);
}

sem_t sRelease;
volatile int sWaiting;

// A thread that waits the whole time with its MustComplete levels released, as a thread in a
// blocking call does: it must hold no collection up.
void RunWaiter(ooThreadUnix* thread, void* argument) {
  int levels = ooThread_ReleaseMustComplete();
  __atomic_store_n(&sWaiting, 1, __ATOMIC_RELEASE);
  while (sem_wait(&sRelease) != 0) {
  }
  ooThread_RestoreMustComplete(levels);
  __atomic_store_n(&sWaiting, 2, __ATOMIC_RELEASE);
}

TEST(Program, FourThreadsBuildStructuresWhileTheMainThreadCollects) {
  StartGCVM();
  ooMemory* heap = JavaHeap();
  ASSERT_EQ(0, sem_init(&sRelease, 0, 0));
  CallStatic("gc/Work", "run", "(II)I", 0, 1);  // classes loaded and linked once
  ooThreadUnix* waiter = ooThreadUnix::NewSystemThread(RunWaiter, nullptr, "gc-waiter", -1, false);
  ASSERT_NE(waiter, nullptr);
  ooThreadUnix::Release(waiter);
  ASSERT_TRUE(WaitReleased([] { return __atomic_load_n(&sWaiting, __ATOMIC_ACQUIRE) == 1; }));

  static Worker workers[4];
  for (int i = 0; i < 4; i++) {
    workers[i].fSeed = i * 7;
    ooThreadUnix* started = ooThreadUnix::NewSystemThread(RunWorker, &workers[i], "gc-worker", -1, true);
    ASSERT_NE(started, nullptr);
    ooThreadUnix::Release(started);
  }
  u32 cycle = heap->fCycle;
  for (int i = 0; i < 200; i++) Collect(kGCFull);
  EXPECT_GE(heap->fCycle, cycle + 200);
  ASSERT_TRUE(WaitReleased([] {
    for (Worker& w : workers) {
      if (!__atomic_load_n(&w.fDone, __ATOMIC_ACQUIRE)) return false;
    }
    return true;
  }));
  for (Worker& w : workers) EXPECT_EQ(w.fResult.Int(), 150) << w.fResult;
  sem_post(&sRelease);
  ASSERT_TRUE(WaitReleased([] { return __atomic_load_n(&sWaiting, __ATOMIC_ACQUIRE) == 2; }));
  EXPECT_EQ("", VerifierReport());
}

TEST(Program, AHeapFullOfReachableObjectsThrowsOutOfMemoryAndRecovers) {
  StartGCVM({"-Xms4M", "-Xmx6M"});
  // A throwable's message and cause outlive every collection the program causes.
  GlobalRoot cause(ooException::ClassNotFound("the cause of it all"));
  GlobalRoot error(ooException::ExceptionInInitializer(cause.Get()));
  ooThrowable_SetDetailMessage(error.Get(), ooString_New("with a message of its own", -1));
  JavaResult result = CallStatic("gc/Fill", "run", "(I)I", 1000);
  EXPECT_GT(result.Int(), 1000) << "nodes made before the heap was full";
  EXPECT_EQ(cause.Get(), ooThrowable_GetCause(error.Get()));
  EXPECT_EQ("with a message of its own", JavaText(ooThrowable_GetDetailMessage(error.Get())));
  EXPECT_EQ("the cause of it all", JavaText(ooThrowable_GetDetailMessage(cause.Get())));
  EXPECT_EQ("", VerifierReport());
}

}  // namespace
