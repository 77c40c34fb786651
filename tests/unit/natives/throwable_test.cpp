// Throwable's natives: a throwable made in Java records the stack from the method that made it
// (its constructors left out), is caught in its caller, and renders its recorded frames.
#include "engine/ooThrowable.h"
#include "natives_support.h"

namespace {

// Frame index of the throwable's recorded trace as text ("line:offset" of the call or throw),
// through the Java native.
std::string Frame(ooObject* throwable, int index) {
  JavaResult text = CallMethod(JavaMethod("java/lang/Throwable", "traceToString", "(I)Ljava/lang/String;"),
                               throwable, index);
  return JavaText(text.Object());
}

TEST_F(NativesTest, AJavaExceptionIsCaughtInItsCallerAndRecordedFromItsMaker) {
  JavaResult caught = CallStatic("nat/Throws", "caught", "()Ljava/lang/Throwable;");
  ooObject* thrown = caught.Object();
  ASSERT_NE(thrown, nullptr) << caught;
  EXPECT_STREQ(ooObject::GetClassName(thrown), "java/lang/IllegalStateException");
  EXPECT_EQ(JavaText(ooThrowable_GetDetailMessage(thrown)), "m");
  ooArray* trace = ooThrowable_GetStackTrace(thrown);
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->fInt[0], 2) << "make and caught";
  EXPECT_EQ(Frame(thrown, 0), "\tat nat.Throws.make()V (Throws.java:6:6)");
  EXPECT_EQ(Frame(thrown, 1), "\tat nat.Throws.caught()Ljava/lang/Throwable; (Throws.java:11:0)");

  JavaResult element = CallMethod(
      JavaMethod("java/lang/Throwable", "traceGetElement", "(I)Ljava/lang/StackTraceElement;"), thrown, 0);
  ASSERT_NE(element.Object(), nullptr) << element;
  EXPECT_EQ(JavaText(CallMethod(JavaMethod("java/lang/StackTraceElement", "getMethodName", "()Ljava/lang/String;"),
                                element.Object())
                         .Object()),
            "make");
  EXPECT_EQ(CallMethod(JavaMethod("java/lang/Throwable", "traceToString", "(I)Ljava/lang/String;"), thrown, 2).fClass,
            "java/lang/ArrayIndexOutOfBoundsException");
}

TEST_F(NativesTest, FillInStackTraceRecordsTheWholeStackAgain) {
  JavaResult refilled = CallStatic("nat/Throws", "refilled", "()Ljava/lang/Throwable;");
  ooObject* thrown = refilled.Object();
  ASSERT_NE(thrown, nullptr) << refilled;
  ooArray* trace = ooThrowable_GetStackTrace(thrown);
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->fInt[0], 1) << "refilled alone: the native's own frame is no Java frame";
  EXPECT_EQ(Frame(thrown, 0), "\tat nat.Throws.refilled()Ljava/lang/Throwable; (Throws.java:21:5)");
}

// The VM's own creators run the constructor too: the trace starts at the Java code that was
// running, not inside Throwable.
TEST_F(NativesTest, CreatorsRunTheConstructorAndRecordFromTheRunningCode) {
  JavaResult thrown = CallStatic("nat/Missing", "callsNm", "(I)V", 1);
  ASSERT_NE(thrown.fThrown, nullptr) << thrown;
  ooArray* trace = ooThrowable_GetStackTrace(thrown.fThrown);
  ASSERT_NE(trace, nullptr);
  ASSERT_GE(trace->fInt[0], 1);
  EXPECT_EQ(Frame(thrown.fThrown, 0), "\tat nat.Missing.callsNm(I)V (Missing.java:8:1)");
}

}  // namespace
