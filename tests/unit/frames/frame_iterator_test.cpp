// The stack-frame iterator over hand-built chains: visiting order, pcs and lines of callers,
// link frames of every kind, the native-frame bound and the printed stack.
#include <string>
#include <vector>

#include "engine/ooFrameIterator.h"
#include "frames_support.h"

namespace {

// Builds chains of link frames by hand on the test thread and compares what ooFrameIterator
// reports with the expected stops. Java code is simulated by Activation objects, which enter fake
// methods, record calls at given offsets and are then published as one link frame covering all
// their methods. The chain hangs on the thread record and points into the fixture or the test's
// own locals, so frames are popped newest first before that storage goes away. Iterators begin at
// the newest frame and move towards the oldest.
class FrameIteratorTest : public FramesTest {
 protected:
  // Activation 1: A.run calls B.work at offset 8, which calls the static C.leaf at offset 4;
  // C.leaf stands at offset 2.
  FakeMethod fA{"app/A", "run", "()V", 1, 2, {0, 10, 8, 11}};
  FakeMethod fB{"app/B", "work", "(I)I", 2, 3, {0, 20, 4, 21}};
  FakeMethod fC{"app/C", "leaf", "()V", 0, 0, {0, 30}};
  // Activation 2, entered later from a native method: D.top at offset 3.
  FakeMethod fD{"app/D", "top", "()V", 0, 1, {0, 40}};
  FakeMethod fNative{"app/N", "call", "()V", 0, 0};
  Activation fFirst;
  Activation fSecond;
  // Members rather than locals of the build methods, because the thread's chain still points at
  // them after those methods return.
  ooILinkFrame fFirstLink;
  ooILinkFrame fSecondLink;

  void BuildFirst() {
    fFirst.Enter(&fA, {0x1000});
    // The two operands for B.work(I)I: the object it is called on and its int argument. C.leaf is
    // static without parameters and needs none.
    fFirst.Push(0x1000);
    fFirst.Push(5);
    fFirst.Call(&fB, 8);
    fFirst.Call(&fC, 4);
    fFirst.Publish(&fFirstLink, 2);
  }
  // Call after BuildFirst when both are used, since the link published last is the one visited
  // first.
  void BuildSecond() {
    fSecond.Enter(&fD);
    fSecond.Publish(&fSecondLink, 3);
  }
  // Pops in the order given, so list the newest frame first.
  void PopAll(std::vector<ooILinkFrame*> frames) {
    for (ooILinkFrame* frame : frames) ooLinkFrame_Pop(frame);
  }
};

struct Visit {
  ooMethod* fMethod;
  i32 fPC;
  // The pc moved back from the return address to the invoke. For the innermost method, which is
  // not waiting on a call, it equals fPC.
  i32 fAltPC;
  i32 fLine;
  bool operator==(const Visit& other) const {
    return fMethod == other.fMethod && fPC == other.fPC && fAltPC == other.fAltPC && fLine == other.fLine;
  }
};
// Lets a failed comparison print readable frames instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Visit& v) {
  return out << (v.fMethod ? ooString_EnsureUTF8(v.fMethod->fName) : "-") << " pc " << v.fPC << " alt " << v.fAltPC
             << " line " << v.fLine;
}

// Walks until NextJavaFrame returns 0, which uses the iterator up; a second walk needs Reset.
std::vector<Visit> javaFrames(ooFrameIterator* it) {
  std::vector<Visit> visits;
  while (it->NextJavaFrame(1)) visits.push_back({it->fMethod, it->GetPC(0), it->GetPC(1), it->GetLineNumber(0, 1)});
  return visits;
}

TEST_F(FrameIteratorTest, JavaFramesInnermostFirstWithCallersAtTheirInvoke) {
  BuildFirst();
  ooILinkFrame privileged;
  ooPrivilegedFrame_Push(&privileged, nullptr);
  ooILinkFrame native{};
  native.fType = kLinkFrameNative;
  native.fNativeMethod = &fNative.fMethod;
  ooLinkFrame_Push(&native);
  BuildSecond();
  ooObject* roots[1];
  ooGCFrame gc;
  ooGCFrame_Push(&gc, roots, sizeof(roots));

  ooFrameIterator it(nullptr);
  std::vector<Visit> expected = {
      {&fD.fMethod, 3, 3, 40},
      {&fC.fMethod, 2, 2, 30},
      {&fB.fMethod, 7, 4, 21},   // return pc 7, invoke at 4
      {&fA.fMethod, 11, 8, 11},  // return pc 11, invoke at 8
  };
  EXPECT_EQ(expected, javaFrames(&it));
  // Asking again after the end must keep returning 0 and not restart the walk.
  EXPECT_EQ(0, it.NextJavaFrame(1));

  // After a reset the same walk again; the line of an adjusted pc comes from its own entry.
  it.Reset();
  // Three steps pass D.top and C.leaf and stop at B.work.
  for (int i = 0; i < 3; i++) ASSERT_EQ(1, it.NextJavaFrame(1));
  EXPECT_EQ(&fB.fMethod, it.fMethod);
  EXPECT_EQ(&fB.fClass, it.fClass);
  EXPECT_EQ(20, it.GetLineNumber(-1, 1));
  EXPECT_EQ(21, it.GetLineNumber(0, 1));

  PopAll({&gc, &fSecondLink, &native, &privileged, &fFirstLink});
}

TEST_F(FrameIteratorTest, WithoutJavaOnlyEveryLinkFrameIsAStop) {
  BuildFirst();
  ooCriticalSectionMD section{};  // only a payload here: never entered
  std::vector<u32> kinds = {kLinkFrameGC,       kLinkFramePrivileged, kLinkFrameJNI,    kLinkFrameSync,
                            kLinkFrameCSection, kLinkFramePtr,        kLinkFrameNative, kLinkFrameJIT};
  // Sized once up front, because the chain keeps the addresses of the elements and a growing
  // vector would move them.
  std::vector<ooILinkFrame> frames(kinds.size());
  for (size_t i = 0; i < kinds.size(); i++) {
    frames[i] = ooILinkFrame();
    frames[i].fType = kinds[i];
    if (kinds[i] == kLinkFrameNative) frames[i].fNativeMethod = &fNative.fMethod;
    if (kinds[i] == kLinkFrameCSection) frames[i].fSection = &section;
    ooLinkFrame_Push(&frames[i]);
  }

  std::vector<std::pair<u32, ooMethod*>> stops;
  ooFrameIterator it(nullptr);
  while (it.Next(0)) stops.push_back({it.fLinkFrame->fType, it.fMethod});

  std::vector<std::pair<u32, ooMethod*>> expected;
  // Testing before decrementing lets the unsigned index run from 7 down to 0 without wrapping,
  // giving the newest frame first.
  for (size_t i = kinds.size(); i-- > 0;) {
    expected.push_back({kinds[i], kinds[i] == kLinkFrameNative ? &fNative.fMethod : nullptr});
  }
  // One published link frame yields three stops, one for each method in the activation.
  expected.push_back({kLinkFrameJava, &fC.fMethod});
  expected.push_back({kLinkFrameJava, &fB.fMethod});
  expected.push_back({kLinkFrameJava, &fA.fMethod});
  EXPECT_EQ(expected, stops);

  for (size_t i = kinds.size(); i-- > 0;) ooLinkFrame_Pop(&frames[i]);
  ooLinkFrame_Pop(&fFirstLink);
}

TEST_F(FrameIteratorTest, StackLimitPassesOverNativeCallsUpToTheFirstTaken) {
  FakeMethod low("app/N", "low", "()V", 0, 0), high("app/N", "high", "()V", 0, 0), below("app/N", "below", "()V", 0, 0);
  ooILinkFrame frames[3] = {};
  FakeMethod* methods[3] = {&below, &high, &low};  // pushed oldest first
  // Visiting order is low (100), high (200), below (50). With a bound of 150 low is passed over
  // and high is taken, and below is then taken too although 50 is under the bound.
  u32 stackPointers[3] = {50, 200, 100};
  for (int i = 0; i < 3; i++) {
    frames[i].fType = kLinkFrameNative;
    frames[i].fNativeMethod = &methods[i]->fMethod;
    frames[i].fNSP = stackPointers[i];
    ooLinkFrame_Push(&frames[i]);
  }
  ooFrameIterator it(nullptr);
  it.fStackLimit = 150;
  std::vector<ooMethod*> taken;
  while (it.Next(0)) taken.push_back(it.fMethod);
  // low (100) lies at or below the bound; once high (200) is taken the bound is gone.
  EXPECT_EQ((std::vector<ooMethod*>{&high.fMethod, &below.fMethod}), taken);
  for (int i = 3; i-- > 0;) ooLinkFrame_Pop(&frames[i]);
}

TEST_F(FrameIteratorTest, EmptyChain) {
  ooFrameIterator it(nullptr);
  EXPECT_EQ(fRecord, it.fThread);
  EXPECT_EQ(0, it.NextJavaFrame(1));
  // Without a current frame both the pc and the line are reported as -1.
  EXPECT_EQ(-1, it.GetPC(1));
  EXPECT_EQ(-1, it.GetLineNumber(0, 1));
  testing::internal::CaptureStdout();
  ooFrameIterator fresh(nullptr);
  fresh.PrintStackTrace(nullptr);
  EXPECT_EQ("\tThread is not running (no stack).\n", testing::internal::GetCapturedStdout());
}

std::string printed(ooThread* thread) {
  testing::internal::CaptureStdout();
  ooFrameIterator it(thread);
  it.PrintStackTrace(nullptr);
  return testing::internal::GetCapturedStdout();
}

TEST_F(FrameIteratorTest, PrintedStackShowsInvokeOffsetsOfCallers) {
  BuildFirst();
  // C.leaf gets no source name, so its location starts with a bare colon. B.work shows offset 4,
  // the invoke, and not its return pc 7.
  fA.SetSource("A.java", nullptr);
  fB.SetSource("B.java", nullptr);
  EXPECT_EQ(
      "\tat app/C.leaf()V (:30:2)\n"
      "\tat app/B.work(I)I (B.java:21:4)\n"
      "\tat app/A.run()V (A.java:11:8)\n",
      printed(nullptr));
  ooLinkFrame_Pop(&fFirstLink);
}

TEST_F(FrameIteratorTest, PrintedLocationForms) {
  // Flags decide the form first: JNI methods show neither line nor offset, and compiled ones add
  // <JIT>. A compiled method without line numbers shows a hexadecimal pc instead of line and
  // offset, whereas an interpreted one prints line -1.
  struct Case {
    u16 fFlags;
    bool fSource;
    bool fLines;
    u8 fDecimal;
    u8 fFullPath;
    const char* fExpected;
  } cases[] = {
      {0, true, true, 1, 0, "(E.java:50:3)"},
      {0, true, true, 0, 0, "(E.java:50:0x3)"},
      {0, true, true, 1, 1, "(/src/E.java:50:3)"},
      {0, false, false, 1, 0, "(:-1:3)"},
      {ooMethod::JNI, true, true, 1, 0, "(E.java <JNI Native>)"},
      {ooMethod::JNI, false, true, 1, 0, "(<JNI Native>)"},
      {kMethodCompiled, true, true, 1, 0, "(E.java:50:3 <JIT>)"},  // %p prints bare hex
      {kMethodCompiled, true, false, 1, 0, "(E.java:0x00000003 <JIT>)"},
      {kMethodCompiled | kMethodNative, true, true, 1, 0, "(E.java:50:3 <JIT>)"},
  };
  for (const Case& c : cases) {
    FakeMethod method("app/E", "m", "()V", 0, 0, {0, 50});
    // Clearing the flag alone is enough to hide the line table; the table data stays in place.
    if (!c.fLines) method.fCode->fFlags &= ~ooByteCode::kLineNumberTable;
    if (c.fSource) method.SetSource("E.java", "/src/");
    // Assigned, not merged, so the flags in the table row are the complete set for this method.
    method.fMethod.fFlags = c.fFlags;
    ooOptions::sInstance.fDecimalOffsets = c.fDecimal;
    ooOptions::sInstance.fFullPath = c.fFullPath;
    Activation activation;
    activation.Enter(&method);
    ooILinkFrame link;
    activation.Publish(&link, 3);
    EXPECT_EQ(std::string("\tat app/E.m()V ") + c.fExpected + "\n", printed(nullptr)) << c.fExpected;
    // The link and activation end with this loop pass, so they must leave the chain here.
    // EXPECT_EQ above lets execution reach this line even after a mismatch.
    ooLinkFrame_Pop(&link);
  }
}

TEST_F(FrameIteratorTest, WalksAnotherThreadsChain) {
  BuildFirst();
  // A copied record shares the chain of the first. Emptying the current thread's head afterwards
  // proves that the iterator follows the thread it was given: three frames through the copy, none
  // through the current thread.
  ooThread other = *fRecord;
  fRecord->fLinkFrameQueue = nullptr;
  ooFrameIterator it(&other);
  EXPECT_EQ(3u, javaFrames(&it).size());
  ooFrameIterator own(nullptr);
  EXPECT_EQ(0, own.NextJavaFrame(1));
}

}  // namespace
