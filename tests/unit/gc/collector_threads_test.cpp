// The collector's threads and the reference-queue cores: the finalizer thread runs a queued
// finalizer once, on "Finalizer"; -Xincgc hands requests to "IncrementalGC", whose answer every
// waiter receives; enqueue succeeds once and dequeue keeps the taken reference's mNext.
#include <pthread.h>
#include <string.h>
#include <unistd.h>

#include "classes/ooField.h"
#include "engine/ooWellKnown.h"
#include "gc_support.h"
#include "memory/ooReference.h"
#include "objects/ooArray.h"
#include "options/ooOptions.h"
#include "platform/ooThreadUnix.h"
#include "tests/unit/common/thread_waits.h"

namespace {

ooObject** StaticSlot(const char* className, const char* name, const char* descriptor) {
  ooClass* klass = JavaClass(className);
  ooField* field = ooClass::FindField(klass, JavaString(name), JavaString(descriptor), 1, 0);
  EXPECT_NE(field, nullptr) << name;
  return field != nullptr ? (ooObject**)field->fAddress : nullptr;
}

TEST(CollectorThreads, AQueuedFinalizerRunsOnceOnTheFinalizerThread) {
  StartGCVM();
  ooMemory* heap = JavaHeap();
  ASSERT_NE(nullptr, heap->fFinalizerThread) << "started with the collector";
  ooClass* klass = JavaClass("gc/Finalizable");
  i32* runs = (i32*)StaticSlot("gc/Finalizable", "runs", "I");
  ooObject** thread = StaticSlot("gc/Finalizable", "thread", "Ljava/lang/String;");
  u32 finalized = heap->fFinalizedCount;
  ooClass_NewInstance(klass, 0);
  Collect();
  ASSERT_TRUE(WaitReleased([&] { return *runs == 1 && heap->fFinalizeQueue == nullptr && !heap->fRunningFinalizer; }));
  EXPECT_EQ(finalized + 1, heap->fFinalizedCount);
  EXPECT_EQ("Finalizer", JavaText(*thread));
  EXPECT_EQ(0u, heap->fFinalizePending);
  Collect();
  Collect();
  EXPECT_EQ(0u, CountInstances("gc/Finalizable")) << "freed once its finalizer has run";
  EXPECT_EQ(1, *runs) << "never finalized twice";
  EXPECT_EQ("", VerifierReport());
}

TEST(CollectorThreads, StoppingTheFinalizerEndsItsThread) {
  StartGCVM();
  ooMemory* heap = JavaHeap();
  ASSERT_NE(nullptr, heap->fFinalizerThread);
  ooMemory_StopCollection();
  EXPECT_TRUE(WaitReleased([&] { return heap->fFinalizerThread == nullptr; }));
  ooMemory_StartCollection(false);
}

// Requests from several threads while -Xincgc is on: every collection runs on "IncrementalGC",
// every requester comes back with that thread's answer, and the hand-off leaves no waiter.
char sCollectorNames[16][32];
int sCollections;
u32 sAnswers[4];
int sReturned;

void NoteCollector(ooMemory*) {
  if (sCollections < 16) strncpy(sCollectorNames[sCollections], ooThread_GetCurrentName(), 31);
  sCollections++;
}

int sGo;

void Requester(ooThreadUnix*, void* argument) {
  int index = (int)(intptr_t)argument;
  while (__atomic_load_n(&sGo, __ATOMIC_SEQ_CST) == 0) usleep(1000);
  sAnswers[index] = ooMemory::RequestGC(ooMemory::sJavaHeap, kGCFull);
  __atomic_add_fetch(&sReturned, 1, __ATOMIC_SEQ_CST);
}

TEST(CollectorThreads, IncrementalGCCollectsForEveryRequester) {
  StartGCVM({"-Xincgc"});
  NoStressSeam seam;
  ooMemory* heap = JavaHeap();
  ASSERT_NE(nullptr, heap->fGCThread);
  // The finalizer thread allocates its Thread object as it starts: nothing else allocates below.
  ASSERT_TRUE(WaitReleased([&] {
    ooThread* finalizer = heap->fFinalizerThread;
    return finalizer != nullptr && ((ooThreadUnix*)finalizer)->fJavaThread != nullptr;
  }));
  ooMemory_sInCollectionHook = NoteCollector;
  for (int i = 0; i < 3; i++) {
    ooThreadUnix* thread = ooThreadUnix::NewSystemThread(Requester, (void*)(intptr_t)i, "Requester", 0, false);
    ASSERT_NE(nullptr, thread);
    ooThreadUnix::Release(thread);
  }
  // Garbage for the requested collections to find: no collection the allocator starts on its
  // own may take it first.
  heap->fGCDisabled++;
  for (int i = 0; i < 200; i++) NewJavaArray("[I", 100);
  ooThread_GetCurrent()->fResultObject = nullptr;
  heap->fGCDisabled--;
  __atomic_store_n(&sGo, 1, __ATOMIC_SEQ_CST);
  sAnswers[3] = ooMemory::RequestGC(heap, kGCFull);
  __atomic_add_fetch(&sReturned, 1, __ATOMIC_SEQ_CST);
  ASSERT_TRUE(WaitReleased([] { return __atomic_load_n(&sReturned, __ATOMIC_SEQ_CST) == 4; }));
  ooMemory_sInCollectionHook = nullptr;
  ASSERT_GE(sCollections, 1);
  for (int i = 0; i < sCollections && i < 16; i++) EXPECT_STREQ("IncrementalGC", sCollectorNames[i]) << i;
  bool someReclaimed = false;
  for (u32 answer : sAnswers) someReclaimed |= answer != 0;
  EXPECT_TRUE(someReclaimed) << "the collector's answer reaches its waiters";
  EXPECT_EQ(0u, ooMemory_sCollectWaiters);
  EXPECT_EQ(0u, heap->fPendingReasons);
  EXPECT_EQ("", VerifierReport());
}

// A requester that holds the heap lock twice collects itself: dropping its outer level would
// break what its caller does under the lock.
TEST(CollectorThreads, IncrementalGCLeavesANestedLockHolderToCollectItself) {
  StartGCVM({"-Xincgc"});
  NoStressSeam seam;
  ooMemory* heap = JavaHeap();
  ASSERT_NE(nullptr, heap->fGCThread);
  sCollections = 0;
  ooMemory_sInCollectionHook = NoteCollector;
  ooCriticalSection_Enter(heap->fLock);
  ooCriticalSection_Enter(heap->fLock);
  Collect();
  ooCriticalSection_Leave(heap->fLock);
  ooCriticalSection_Leave(heap->fLock);
  ooMemory_sInCollectionHook = nullptr;
  // Other threads' allocations may have been collected for meanwhile, on "IncrementalGC".
  int mine = 0;
  for (int i = 0; i < sCollections && i < 16; i++) mine += strcmp(ooThread_GetCurrentName(), sCollectorNames[i]) == 0;
  EXPECT_EQ(1, mine);
}

TEST(CollectorThreads, EnqueueOnceAndDequeueKeepsTheLink) {
  StartGCVM();
  ooObject* roots[4];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = CallStatic("gc/Refs", "newQueue", "()Ljava/lang/ref/ReferenceQueue;").Object();
  roots[3] = NewJavaObject("java/lang/Object");
  roots[1] = CallStatic("gc/Refs", "newWeak", "(Ljava/lang/Object;Ljava/lang/ref/ReferenceQueue;)Ljava/lang/ref/WeakReference;",
                        roots[3], roots[0]).Object();
  roots[2] = CallStatic("gc/Refs", "newWeak", "(Ljava/lang/Object;Ljava/lang/ref/ReferenceQueue;)Ljava/lang/ref/WeakReference;",
                        roots[3], roots[0]).Object();
  ASSERT_NE(nullptr, roots[1]);
  ASSERT_NE(nullptr, roots[2]);
  EXPECT_EQ(nullptr, ooReference_Dequeue(roots[0])) << "an empty queue";
  EXPECT_EQ(1, ooReference_Enqueue(roots[1]));
  EXPECT_EQ(0, ooReference_Enqueue(roots[1])) << "already queued";
  EXPECT_EQ(roots[1], ooWellKnown_GetObject(kWK_ReferenceQueue_mHead, roots[0])) << "the queue is unchanged";
  EXPECT_EQ(1, ooReference_EnqueueOn(roots[2], roots[0]));
  EXPECT_EQ(roots[2], ooReference_Dequeue(roots[0]));
  EXPECT_EQ(roots[1], ooWellKnown_GetObject(kWK_Reference_mNext, roots[2])) << "mNext is left as it was";
  EXPECT_EQ(nullptr, ooWellKnown_GetObject(kWK_Reference_queue, roots[2]));
  EXPECT_FALSE(ooWellKnown_GetBoolean(kWK_Reference_queued, roots[2]));
  EXPECT_EQ(roots[1], ooReference_Dequeue(roots[0]));
  EXPECT_EQ(nullptr, ooReference_Dequeue(roots[0]));
  EXPECT_EQ(0, ooReference_Enqueue(roots[1])) << "no queue after its dequeue";
  ooLinkFrame_Pop(&frame);
}

}  // namespace
