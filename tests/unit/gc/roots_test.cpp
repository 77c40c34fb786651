// Roots of a full collection: a graph (a ring, an Object[] of 10,000 nodes, and a chain that
// hangs off a dead node) rooted once through each kind of root the scanners know keeps exactly
// its reachable part, with the counters agreeing and the heap sound afterwards.
#include <functional>

#include "classes/ooField.h"
#include "engine/ooLinkFrame.h"
#include "gc_support.h"
#include "memory/ooTLAB.h"
#include "objects/ooArray.h"
#include "threads/ooThreadRecord.h"

namespace {

const int kRing = 30;
const int kArray = 10000;

class Roots : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartGCVM(); }
};

struct Kind {
  const char* fName;
  std::function<void(ooObject*)> fRoot;
  std::function<void()> fUnroot;
};

long long RingSum(int n) {
  long long sum = 0;
  for (int i = 1; i <= n; i++) sum += i * 32LL;
  return sum;
}

// The static slot of gc/Holder.held.
ooObject** HolderSlot() {
  ooClass* holder = JavaClass("gc/Holder");
  ooField* field = ooClass::FindField(holder, JavaString("held"), JavaString("Ljava/lang/Object;"), 1, 0);
  EXPECT_NE(field, nullptr);
  return field != nullptr ? (ooObject**)field->fAddress : nullptr;
}

TEST_F(Roots, EachKindOfRootKeepsExactlyWhatIsReachable) {
  ooThreadUnix* self = ooThread_GetCurrent();
  ooMemory* heap = JavaHeap();
  ooObject** staticSlot = HolderSlot();
  ASSERT_NE(staticSlot, nullptr);
  ooClass* holderClass = JavaClass("gc/Holder");

  ooObject* gcSlots[3];
  ooGCFrame gcFrame;
  ooILinkFrame privileged;
  ooObject* jniSlots[2];
  ooILinkFrame jni{};
  ooILinkFrame native{};

  std::vector<Kind> kinds;
  static ooObject* sGlobal;
  kinds.push_back({"global reference", [](ooObject* o) { sGlobal = ooMemory_AddGlobalRef(o); },
                   [&] { ooMemory::RemoveGlobalRef(heap, sGlobal); }});
  kinds.push_back({"GC frame",
                   [&](ooObject* o) {
                     ooGCFrame_Push(&gcFrame, gcSlots, sizeof(gcSlots));
                     gcSlots[1] = o;
                   },
                   [&] { ooGCFrame_PopResult(&gcFrame, nullptr); }});
  kinds.push_back({"static field", [&](ooObject* o) { ooMemory_SetReference(holderClass, staticSlot, o); },
                   [&] { *staticSlot = nullptr; }});
  kinds.push_back({"privileged frame", [&](ooObject* o) { ooPrivilegedFrame_Push(&privileged, o); },
                   [&] { ooPrivilegedFrame_Pop(&privileged); }});
  kinds.push_back({"JNI frame",
                   [&](ooObject* o) {
                     jniSlots[0] = nullptr;
                     jniSlots[1] = o;
                     jni.fType = kLinkFrameJNI;
                     jni.fObjects = jniSlots;
                     jni.fNumObjects = 2;
                     ooLinkFrame_Push(&jni);
                   },
                   [&] { ooLinkFrame_Pop(&jni); }});
  kinds.push_back({"synchronized native call",
                   [&](ooObject* o) {
                     native.fType = kLinkFrameNative;
                     native.fNativeMethod = JavaMethod("gc/Graphs", "garbage", "(I)I");
                     native.fSyncObject = o;
                     ooLinkFrame_Push(&native);
                   },
                   [&] { ooLinkFrame_Pop(&native); }});
  kinds.push_back({"thread's JNI class loader", [&](ooObject* o) { self->fJNIClassLoader = o; },
                   [&] { self->fJNIClassLoader = nullptr; }});
  kinds.push_back({"thread's pending exception", [&](ooObject* o) { self->fException = o; },
                   [&] { self->fException = nullptr; }});
  kinds.push_back({"debugger invocation", [&](ooObject* o) { self->fInvokeArguments = o; },
                   [&] { self->fInvokeArguments = nullptr; }});

  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.fName);
    Collect();
    // Under the stress label the count of allocations starts here, so where its collections
    // fall does not depend on what start-up allocated: the dead chain must be there to count.
    ooMemory_sStress.fAllocations = 0;
    ASSERT_EQ(0u, CountInstances("gc/Node")) << "nothing else holds nodes";

    GlobalRoot ring(ObjectOf(CallStatic("gc/Graphs", "ring", "(I)Lgc/Node;", kRing)));
    GlobalRoot array(ObjectOf(CallStatic("gc/Graphs", "array", "(I)[Ljava/lang/Object;", kArray)));
    ASSERT_TRUE(CallStatic("gc/Graphs", "deadChain", "()V").Void());
    ooArray* pair = NewJavaArray("[Ljava/lang/Object;", 2);
    ooMemory_SetReference(pair, &pair->fObject[0], ring.Get());
    ooMemory_SetReference(pair, &pair->fObject[1], array.Get());
    kind.fRoot(pair);
    ring.Drop();
    array.Drop();
    ASSERT_EQ((u32)(kRing + kArray + 3), CountInstances("gc/Node"));

    u32 arrays = CountInstances("[I");
    // The thread's allocation area is given back first: the counters then hold all it made.
    ooTLAB_Release(self);
    u32 objects = heap->fObjectCount;
    u32 used = heap->fUsed;
    u32 reclaimed = Collect();
    u32 objectsAfter = heap->fObjectCount;
    u32 usedAfter = heap->fUsed;
    EXPECT_EQ(heap->fLastFreedObjects, objects - objectsAfter);
    EXPECT_GE(heap->fLastFreedObjects, 3u);
    EXPECT_EQ(heap->fLastFreedBytes, used - usedAfter);
    EXPECT_EQ(reclaimed, heap->fLastFreedBytes);
    EXPECT_EQ((u32)(kRing + kArray), CountInstances("gc/Node")) << "the dead chain is gone, the rest stays";
    EXPECT_EQ(arrays, CountInstances("[I")) << "every kept int[] stays";
    EXPECT_EQ("", VerifierReport());

    // The survivors are whole: the root still leads to them (nothing moves without compaction).
    ooArray* rooted = pair;
    EXPECT_EQ(CallStatic("gc/Graphs", "ringSum", "(Lgc/Node;I)J", rooted->fObject[0], kRing).Long(), RingSum(kRing));
    EXPECT_EQ(CallStatic("gc/Graphs", "arraySum", "([Ljava/lang/Object;)J", rooted->fObject[1]).Long(),
              (long long)kArray * (kArray - 1) / 2);

    kind.fUnroot();
    Collect();
    EXPECT_EQ(0u, CountInstances("gc/Node")) << "unrooted, the graph goes";
    EXPECT_EQ("", VerifierReport());
  }
}

// Interned Strings and the words of a thread record are roots.
TEST_F(Roots, InternsAndThreadWordsAreRoots) {
  ooThreadUnix* self = ooThread_GetCurrent();
  ooString* savedName = self->fName;
  self->fName = ooString_New("gc-roots-thread-name", -1);
  ooString* interned = JavaString("gc-roots-interned-text");
  Collect();
  Collect();
  EXPECT_EQ(JavaText(self->fName), "gc-roots-thread-name");
  EXPECT_EQ(interned, ooNameSpace::FindConstString(ooNameSpace::sInstance, "gc-roots-interned-text", -1));
  EXPECT_EQ("", VerifierReport());
  self->fName = savedName;
}

// A new object is the thread's result object until its maker stores it: a collection in between
// keeps it.
TEST_F(Roots, TheLastObjectMadeIsKeptThroughTheThreadsResultSlot) {
  ooThreadUnix* self = ooThread_GetCurrent();
  Collect();
  ooObject* made = ooClass_NewInstance(JavaClass("gc/Node"), 0);
  EXPECT_EQ(made, self->fResultObject);
  ooMemory::RequestGC(JavaHeap(), kGCFull);
  EXPECT_EQ(1u, CountInstances("gc/Node"));
  Collect();
  EXPECT_EQ(0u, CountInstances("gc/Node"));
}

// An object whose class needs finalization is registered as it is made; unreachable, it moves
// to the finalization queue and stays alive there until the finalizer thread has run it.
TEST_F(Roots, UnreachableFinalizableObjectsWaitOnTheQueue) {
  ooMemory* heap = JavaHeap();
  ooClass* klass = JavaClass("gc/Finalizable");
  ASSERT_NE(0, klass->fInternal & ooClass::FINALIZATION);
  Collect();
  u32 registered = heap->fFinalizableCount;
  u32 finalized = heap->fFinalizedCount;
  ooObject* made = ooClass_NewInstance(klass, 0);
  EXPECT_EQ(registered + 1, heap->fFinalizableCount);
  EXPECT_EQ(made, heap->fFinalizable);
  Collect();
  EXPECT_EQ(registered, heap->fFinalizableCount);
  EXPECT_EQ(1u, CountInstances("gc/Finalizable")) << "kept until its finalizer has run";
  ASSERT_TRUE(WaitReleased([&] { return heap->fFinalizedCount == finalized + 1 && !heap->fRunningFinalizer; }));
  Collect();
  EXPECT_EQ(0u, CountInstances("gc/Finalizable")) << "freed after its finalizer ran";
  EXPECT_EQ("", VerifierReport());
}

}  // namespace
