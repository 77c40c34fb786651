// The native-method frame's wrappers over the engine's services: object roots that stay
// reachable and are handed back through the thread's result slot, and a try frame that turns
// a Java throw from below into a value and can throw it on.
#include "engine/ooException.h"
#include "natives/ooNativeFrame.h"
#include "natives_support.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

// A native-style function: makes two objects, returns the first through the roots frame.
ooObject* MakeTwo() {
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = ooClass_NewInstance(JavaClass("java/lang/Object"), 0);
  roots[1] = ooClass_NewInstance(JavaClass("java/lang/Object"), 0);
  return roots.PopResult(roots[0]);
}

TEST_F(NativesTest, RootsFrameLinksZeroedSlotsAndHandsTheResultOver) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooILinkFrame* top = thread->fLinkFrameQueue;
  ooNativeRoots<3> roots;
  roots.fSlots[1] = (ooObject*)0x1234;
  roots.Push();
  EXPECT_EQ(thread->fLinkFrameQueue, &roots.fFrame);
  EXPECT_EQ(roots.fFrame.fType, (u32)kLinkFrameGC);
  EXPECT_EQ(roots.fFrame.fNumObjects, 3u);
  EXPECT_EQ(roots[1], nullptr);
  roots.Pop();
  EXPECT_EQ(thread->fLinkFrameQueue, top);

  ooObject* made = MakeTwo();
  EXPECT_NE(made, nullptr);
  EXPECT_EQ(thread->fResultObject, made);
  EXPECT_EQ(thread->fLinkFrameQueue, top);
}

// Guarded work that throws; the try frame sees the Java exception, or rethrows it.
ooObject* CatchInternal(bool rethrow) {
  ooNativeTry attempt;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::Internal("below"));
  }
  attempt.Pop();
  if (rethrow) attempt.Rethrow();
  return attempt.JavaException();
}

ooObject* CatchText() {
  ooNativeTry attempt;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    ooCatchHandler_Throw(kCatchTypeConstText, (void*)"text");
  }
  attempt.Pop();
  return attempt.JavaException();
}

TEST_F(NativesTest, TryFrameCatchesJavaThrowsAndRethrows) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooCatchHandler* handler = thread->fCatchHandler;
  JavaResult result;
  result.fCalled = true;
  ooObject* caught = 0;
  java_harness::RunCaught([&] { caught = CatchInternal(false); }, &result);
  EXPECT_FALSE(result.Threw());
  ASSERT_NE(caught, nullptr);
  EXPECT_STREQ(ooObject::GetClassName(caught), "java/lang/InternalError");
  EXPECT_EQ(thread->fCatchHandler, handler);

  EXPECT_EQ(CatchText(), nullptr) << "a throw of another type is no Java exception";

  java_harness::RunCaught([&] { CatchInternal(true); }, &result);
  EXPECT_EQ(result.Thrown(), "java/lang/InternalError: below");
  EXPECT_EQ(thread->fCatchHandler, handler);
}

}  // namespace
