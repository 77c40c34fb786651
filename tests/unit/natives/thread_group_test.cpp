// The native thread-group lists: weak handles that grow in steps of 20, removal of the first
// entry holding the object, and members the collector found dead reading 0.
#include "memory/ooCollector.h"
#include "memory/ooMemory.h"
#include "natives/lang/ooNativeThreadGroup.h"
#include "natives_support.h"
#include "objects/ooArray.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

const i32 kMembers = 41;

// Members live in an Object[] rooted by a GC frame: the collector may move them.
struct Members {
  ooObject* fSlots[1];
  ooGCFrame fFrame;
  Members() {
    ooGCFrame_Push(&fFrame, fSlots, sizeof(fSlots));
    fSlots[0] = NewJavaArray("[Ljava/lang/Object;", kMembers);
    for (i32 i = 0; i < kMembers; i++) {
      ooObject* object = NewJavaObject("java/lang/Object");
      ooArray_StoreObject(Array(), i, object, 0);
    }
  }
  ~Members() { ooGCFrame_PopResult(&fFrame, 0); }
  ooArray* Array() { return (ooArray*)fSlots[0]; }
  ooObject* At(i32 i) { return Array()->fObject[i]; }
};

TEST_F(NativesTest, ThreadGroupListsGrowByTwentyAndRemoveTheFirstEntryOfTheObject) {
  Members members;
  ooNativeThreadGroup* group = ooNativeThreadGroup::New();
  ASSERT_NE(group, nullptr);
  ooNativeThreadGroupList* threads = &group->fThreads;
  EXPECT_EQ(threads->fCapacity, 20u);
  EXPECT_EQ(group->fGroups.fCapacity, 20u);
  for (i32 i = 0; i < 20; i++) ASSERT_TRUE(ooNativeThreadGroupList::Add(threads, members.At(i)));
  EXPECT_EQ(threads->fCapacity, 20u);
  ASSERT_TRUE(ooNativeThreadGroupList::Add(threads, members.At(20)));
  EXPECT_EQ(threads->fCapacity, 40u);
  for (i32 i = 21; i < kMembers; i++) ASSERT_TRUE(ooNativeThreadGroupList::Add(threads, members.At(i)));
  EXPECT_EQ(threads->fCapacity, 60u);
  EXPECT_EQ(threads->fCount, 41u);
  for (i32 i = 0; i < kMembers; i++) EXPECT_EQ(ooNativeThreadGroupList::Get(threads, i), members.At(i)) << i;

  // Absent: nothing changes. The first entry: the rest keep their order.
  ooNativeThreadGroupList::Remove(threads, members.Array());
  EXPECT_EQ(threads->fCount, 41u);
  ooNativeThreadGroupList::Remove(threads, members.At(0));
  EXPECT_EQ(threads->fCount, 40u);
  EXPECT_EQ(ooNativeThreadGroupList::Get(threads, 0), members.At(1));
  EXPECT_EQ(ooNativeThreadGroupList::Get(threads, 39), members.At(40));

  // Two entries of one object: the first goes.
  ooNativeThreadGroupList* groups = &group->fGroups;
  ASSERT_TRUE(ooNativeThreadGroupList::Add(groups, members.At(1)));
  ASSERT_TRUE(ooNativeThreadGroupList::Add(groups, members.At(2)));
  ASSERT_TRUE(ooNativeThreadGroupList::Add(groups, members.At(1)));
  ooNativeThreadGroupList::Remove(groups, members.At(1));
  ASSERT_EQ(groups->fCount, 2u);
  EXPECT_EQ(ooNativeThreadGroupList::Get(groups, 0), members.At(2));
  EXPECT_EQ(ooNativeThreadGroupList::Get(groups, 1), members.At(1));
  ooNativeThreadGroup::Delete(group);
}

// The lists are no roots: an unreachable member reads 0 after a collection, the others follow
// their objects wherever the collector put them, and Remove still finds them.
TEST_F(NativesTest, ThreadGroupListsReadDeadMembersAsZeroAndFollowMovedOnes) {
  Members members;
  ooNativeThreadGroup* group = ooNativeThreadGroup::New();
  ASSERT_NE(group, nullptr);
  ooNativeThreadGroupList* threads = &group->fThreads;
  for (i32 i = 0; i < 3; i++) ASSERT_TRUE(ooNativeThreadGroupList::Add(threads, members.At(i)));
  ooArray_StoreObject(members.Array(), 1, 0, 0);
  ooThread_GetCurrent()->fResultObject = 0;
  ooMemory::RequestGC(ooMemory::sJavaHeap, kGCFull);
  EXPECT_EQ(ooNativeThreadGroupList::Get(threads, 0), members.At(0));
  EXPECT_EQ(ooNativeThreadGroupList::Get(threads, 1), nullptr);
  EXPECT_EQ(ooNativeThreadGroupList::Get(threads, 2), members.At(2));
  ooNativeThreadGroupList::Remove(threads, members.At(2));
  ASSERT_EQ(threads->fCount, 2u);
  EXPECT_EQ(ooNativeThreadGroupList::Get(threads, 0), members.At(0));
  ooNativeThreadGroup::Delete(group);
}

}  // namespace
