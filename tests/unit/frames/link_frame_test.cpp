// Link frames pushed and popped by VM code: GC frames, pointer, critical-section and
// privileged frames.
#include "frames_support.h"

namespace {

// Each test pushes link frames onto the calling thread's chain, checks what the push wrote into
// the frame, its slots and the thread record, then pops them. The chain is shared state reached
// through fRecord, so frames come off innermost first, and the fixture's teardown fails a test
// that leaves one linked.
class LinkFrameTest : public FramesTest {};

// The slot count is the byte size divided by four, rounded down: 6 bytes give one slot.
TEST_F(LinkFrameTest, GCFrameSlotCountAndZeroing) {
  struct Case {
    u32 fSizeInBytes;
    u32 fSlots;
  } cases[] = {{0, 0}, {3, 0}, {4, 1}, {6, 1}, {12, 3}};
  for (const Case& c : cases) {
    u32 slots[4] = {0x11, 0x22, 0x33, 0x44};
    ooGCFrame frame;
    ooGCFrame_Push(&frame, slots, c.fSizeInBytes);
    EXPECT_EQ(kLinkFrameGC, frame.fType);
    EXPECT_EQ(c.fSlots, frame.fNumObjects) << c.fSizeInBytes;
    EXPECT_EQ((ooObject**)slots, frame.fObjects);
    EXPECT_EQ(&frame, fRecord->fLinkFrameQueue);
    // Slots past the count must keep their pattern; for size 6, slots[0] becomes 0 while slots[1]
    // stays 0x22.
    for (u32 i = 0; i < 4; i++) EXPECT_EQ(i < c.fSlots ? 0u : 0x11u * (i + 1), slots[i]) << c.fSizeInBytes << " " << i;
    ooGCFrame_PopResult(&frame, nullptr);
  }
}

TEST_F(LinkFrameTest, PopResultKeepsTheResultUntilTheNextPopWithResult) {
  ooObject* first = NewTestObject();
  ooObject* second = NewTestObject();
  ooObject* roots[1];
  ooGCFrame outer;
  ooGCFrame inner;
  ooGCFrame_Push(&outer, roots, sizeof(roots));
  // Both frames may cover the same array because only their linking and the result matter here.
  ooGCFrame_Push(&inner, roots, sizeof(roots));
  EXPECT_EQ(&outer, inner.fPrevious);
  EXPECT_EQ(first, ooGCFrame_PopResult(&inner, first));
  EXPECT_EQ(&outer, fRecord->fLinkFrameQueue);
  EXPECT_EQ(first, fRecord->fResultObject);

  // A plain pop leaves the result where it is.
  ooILinkFrame privileged;
  ooPrivilegedFrame_Push(&privileged, second);
  EXPECT_EQ(second, ooPrivilegedFrame_GetContext(&privileged));
  ooPrivilegedFrame_Pop(&privileged);
  EXPECT_EQ(first, fRecord->fResultObject);

  EXPECT_EQ(second, ooGCFrame_PopResult(&outer, second));
  EXPECT_EQ(second, fRecord->fResultObject);
  EXPECT_EQ(nullptr, fRecord->fLinkFrameQueue);
}

TEST_F(LinkFrameTest, PointerFramePopFreesNothing) {
  void* blocks[2];
  ooILinkFrame frame;
  ooPtrFrame_Push(&frame, blocks, sizeof(blocks));
  // The array starts uninitialized, so these nulls come from the push.
  EXPECT_EQ(nullptr, blocks[0]);
  EXPECT_EQ(nullptr, blocks[1]);
  void* block = ooMemory_Malloc(8);
  blocks[1] = block;
  ooPtrFrame_Pop(&frame);
  EXPECT_EQ(block, blocks[1]);
  ooMemory_Free(block);  // still the owner's
}

TEST_F(LinkFrameTest, CriticalSectionFrameHoldsTheSectionWhileLinked) {
  ooCriticalSection section("test lock");
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, &section);
  EXPECT_EQ(kLinkFrameCSection, frame.fType);
  EXPECT_EQ(&frame, fRecord->fLinkFrameQueue);
  EXPECT_EQ(1, section.fEnterCount);
  ooCSectionFrame_Pop(&frame);
  EXPECT_EQ(0, section.fEnterCount);
  // -1 is the lock count of a section nobody holds.
  EXPECT_EQ(-1, section.fLockCount);
}

TEST_F(LinkFrameTest, ThreadWithoutRecordLinksNothing) {
  OnUnknownThread([] {
    // Nonzero start values make the clearing visible, which happens even though there is no chain
    // to link to.
    ooObject* roots[2] = {(ooObject*)1, (ooObject*)2};
    ooGCFrame frame;
    ooGCFrame_Push(&frame, roots, sizeof(roots));
    EXPECT_EQ(nullptr, roots[0]);
    EXPECT_EQ(nullptr, frame.fPrevious);
    ooGCFrame_PopResult(&frame, nullptr);
  });
}

}  // namespace
