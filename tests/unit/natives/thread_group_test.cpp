// The native thread-group lists: growth in steps of 20 and removal of the first equal entry.
#include "natives/lang/ooNativeThreadGroup.h"
#include "natives_support.h"

namespace {

ooObject* Item(u32 n) { return (ooObject*)(uintptr_t)(0x1000 + n * 8); }

TEST_F(NativesTest, ThreadGroupListsGrowByTwentyAndRemoveTheFirstEqualEntry) {
  ooNativeThreadGroup* group = ooNativeThreadGroup::New();
  ASSERT_NE(group, nullptr);
  ooNativeThreadGroupList* threads = &group->fThreads;
  EXPECT_EQ(threads->fCapacity, 20u);
  EXPECT_EQ(group->fGroups.fCapacity, 20u);
  for (u32 i = 0; i < 20; i++) ASSERT_TRUE(ooNativeThreadGroupList::Add(threads, Item(i)));
  EXPECT_EQ(threads->fCapacity, 20u);
  ASSERT_TRUE(ooNativeThreadGroupList::Add(threads, Item(20)));
  EXPECT_EQ(threads->fCapacity, 40u);
  for (u32 i = 21; i < 41; i++) ASSERT_TRUE(ooNativeThreadGroupList::Add(threads, Item(i)));
  EXPECT_EQ(threads->fCapacity, 60u);
  EXPECT_EQ(threads->fCount, 41u);
  for (u32 i = 0; i < 41; i++) EXPECT_EQ(threads->fItems[i], Item(i)) << i;

  // Absent: nothing changes. The first entry: the rest keep their order.
  ooNativeThreadGroupList::Remove(threads, Item(99));
  EXPECT_EQ(threads->fCount, 41u);
  ooNativeThreadGroupList::Remove(threads, Item(0));
  EXPECT_EQ(threads->fCount, 40u);
  EXPECT_EQ(threads->fItems[0], Item(1));
  EXPECT_EQ(threads->fItems[39], Item(40));

  // Two equal entries: the first goes.
  ooNativeThreadGroupList* groups = &group->fGroups;
  ASSERT_TRUE(ooNativeThreadGroupList::Add(groups, Item(1)));
  ASSERT_TRUE(ooNativeThreadGroupList::Add(groups, Item(2)));
  ASSERT_TRUE(ooNativeThreadGroupList::Add(groups, Item(1)));
  ooNativeThreadGroupList::Remove(groups, Item(1));
  ASSERT_EQ(groups->fCount, 2u);
  EXPECT_EQ(groups->fItems[0], Item(2));
  EXPECT_EQ(groups->fItems[1], Item(1));
  ooNativeThreadGroup::Delete(group);
}

}  // namespace
