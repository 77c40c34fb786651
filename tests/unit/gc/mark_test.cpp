// Marking: long lists and large arrays need no stack of their depth, an array's resume index is
// back to 0 afterwards, a mark stack that cannot grow still finds every live object, and the
// mended cases: objects of unlinked classes and full requests after the finalizer was told to
// stop.
#include "gc_support.h"
#include "objects/ooArray.h"

namespace {

const u32 kInitialEntries = 4096;

// Each test starts the VM it needs: one per process.
TEST(Mark, AMillionElementListAndALargeArrayMarkWithoutADeepStack) {
  StartGCVM({"-Xms48M", "-Xmx96M"});
  ooMemory* heap = JavaHeap();
  const int kList = 1000000;
  const int kArray = 200000;
  GlobalRoot list(ObjectOf(CallStatic("gc/Graphs", "list", "(I)Lgc/Node;", kList)));
  GlobalRoot array(ObjectOf(CallStatic("gc/Graphs", "array", "(I)[Ljava/lang/Object;", kArray)));
  ASSERT_NE(list.Get(), nullptr);
  ASSERT_NE(array.Get(), nullptr);
  Collect();
  EXPECT_EQ((u32)(kList + kArray), CountInstances("gc/Node"));
  EXPECT_EQ(kInitialEntries, heap->fMarkCapacity) << "a list is one entry deep, an array goes in slices";
  EXPECT_EQ(0u, ((ooArray*)array.Get())->fSpare);
  EXPECT_EQ(CallStatic("gc/Graphs", "listSum", "(Lgc/Node;)J", list.Get()).Long(), (long long)kList * (kList - 1) / 2);
  EXPECT_EQ(CallStatic("gc/Graphs", "arraySum", "([Ljava/lang/Object;)J", array.Get()).Long(),
            (long long)kArray * (kArray - 1) / 2);
  EXPECT_EQ("", VerifierReport());
}

// A comb (a spine whose every node keeps another node) needs one stack entry per spine node.
TEST(Mark, AStackThatCannotGrowFallsBackToRescanningMarkedObjects) {
  StartGCVM({"-Xms16M"});
  NoStressSeam seam;  // the steps below count on the collections they make themselves
  ooMemory* heap = JavaHeap();
  const int kSpine = 20000;
  GlobalRoot comb(ObjectOf(CallStatic("gc/Graphs", "comb", "(I)Lgc/Node;", kSpine)));
  ASSERT_NE(comb.Get(), nullptr);
  ASSERT_TRUE(CallStatic("gc/Graphs", "deadChain", "()V").Void());

  ooMemory_sMarkStackMaxEntries = heap->fMarkCapacity;
  u32 capacity = heap->fMarkCapacity;
  Collect();
  ooMemory_sMarkStackMaxEntries = 0;
  EXPECT_EQ(capacity, heap->fMarkCapacity);
  EXPECT_EQ((u32)(2 * kSpine), CountInstances("gc/Node")) << "every tooth and spine node survives, the dead chain does not";
  EXPECT_EQ(CallStatic("gc/Graphs", "combSum", "(Lgc/Node;)J", comb.Get()).Long(), (long long)kSpine * (kSpine - 1) / 2);
  EXPECT_EQ("", VerifierReport());

  // With room to grow the same marking deepens the stack: the fallback above was needed.
  Collect();
  EXPECT_GT(heap->fMarkCapacity, capacity);
  EXPECT_EQ((u32)(2 * kSpine), CountInstances("gc/Node"));
}

// An instance of a class that is not linked is marked and its fields followed through the
// class's reference table.
TEST(Mark, AReachableObjectOfAnUnlinkedClassSurvives) {
  StartGCVM();
  GlobalRoot list(ObjectOf(CallStatic("gc/Graphs", "list", "(I)Lgc/Node;", 3)));
  ooClass* node = JavaClass("gc/Node");
  Collect();
  ASSERT_EQ(3u, CountInstances("gc/Node"));
  node->fFlags &= ~ooClass::RESOLVED;
  Collect();
  node->fFlags |= ooClass::RESOLVED;
  EXPECT_EQ(3u, CountInstances("gc/Node"));
  EXPECT_EQ(CallStatic("gc/Graphs", "listSum", "(Lgc/Node;)J", list.Get()).Long(), 3);
  EXPECT_EQ("", VerifierReport());
}

// Shut-down tells the finalizer to stop; a full request afterwards still marks from the roots
// before it sweeps, and a mark-only request frees nothing.
TEST(Mark, AFullRequestAfterTheFinalizerStopFreesNothingLive) {
  StartGCVM();
  ooMemory* heap = JavaHeap();
  GlobalRoot ring(ObjectOf(CallStatic("gc/Graphs", "ring", "(I)Lgc/Node;", 50)));
  Collect();
  ASSERT_TRUE(CallStatic("gc/Graphs", "deadChain", "()V").Void());
  heap->fFinalizerStop = 1;
  Collect(kGCMarkOnly);
  EXPECT_EQ(53u, CountInstances("gc/Node")) << "marking only frees nothing";
  Collect(kGCFull);
  heap->fFinalizerStop = 0;
  EXPECT_EQ(50u, CountInstances("gc/Node"));
  long long sum = 0;
  for (int i = 1; i <= 50; i++) sum += i * 32LL;
  EXPECT_EQ(CallStatic("gc/Graphs", "ringSum", "(Lgc/Node;I)J", ring.Get(), 50).Long(), sum);
  EXPECT_EQ("", VerifierReport());
}

}  // namespace
