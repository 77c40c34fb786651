// Control flow and calls inside the interpreter: branches and loops, calls between static
// methods, String constants, the wide local forms, stack exhaustion, failing class
// initialisers, and the checks a call from Java makes (first-call check, native methods).
#include "interp_support.h"
#include "options/ooOptions.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

class FlowTest : public JavaTest {};

const char* const kFlow = "interp/Flow";

TEST_F(FlowTest, LoopsAndRecursion) {
  EXPECT_EQ(CallStatic(kFlow, "fib", "(I)I", 20).Int(), 6765);
  EXPECT_EQ(CallStatic(kFlow, "sumTo", "(I)I", 1000).Int(), 500500);
  EXPECT_EQ(CallStatic(kFlow, "sumTo", "(I)I", 0).Int(), 0);
}

TEST_F(FlowTest, EveryIntegerBranchTakesItsSide) {
  struct {
    int a, b;
    int bits;  // ==, !=, <, >=, >, <=, a==0, a!=0, a<0, a>=0, a>0, a<=0
  } cases[] = {
      {3, 3, 1 | 8 | 32 | 128 | 512 | 1024},
      {-1, 2, 2 | 4 | 32 | 128 | 256 | 2048},
      {2, -1, 2 | 8 | 16 | 128 | 512 | 1024},
      {0, 0, 1 | 8 | 32 | 64 | 512 | 2048},
      {(int)0x80000000, 0x7FFFFFFF, 2 | 4 | 32 | 128 | 256 | 2048},
  };
  for (auto& c : cases) {
    EXPECT_EQ(CallStatic(kFlow, "compareBits", "(II)I", c.a, c.b).Int(), c.bits) << c.a << ", " << c.b;
  }
  ooObject* bird = NewJavaObject("interp/Bird");
  ooObject* other = NewJavaObject("interp/Bird");
  ASSERT_TRUE(bird != nullptr && other != nullptr);
  const char* referenceBits = "(Ljava/lang/Object;Ljava/lang/Object;)I";
  EXPECT_EQ(CallStatic(kFlow, "referenceBits", referenceBits, bird, bird).Int(), 1 | 8);
  EXPECT_EQ(CallStatic(kFlow, "referenceBits", referenceBits, bird, other).Int(), 2 | 8);
  EXPECT_EQ(CallStatic(kFlow, "referenceBits", referenceBits, (ooObject*)nullptr, bird).Int(), 2 | 4);
  EXPECT_EQ(CallStatic(kFlow, "referenceBits", referenceBits, (ooObject*)nullptr, (ooObject*)nullptr).Int(), 1 | 4);
}

TEST_F(FlowTest, AStringConstantIsOneObject) {
  ooObject* first = CallStatic(kFlow, "greeting", "()Ljava/lang/String;").Object();
  ooObject* again = CallStatic(kFlow, "greeting", "()Ljava/lang/String;").Object();
  ooObject* elsewhere = CallStatic(kFlow, "greetingAgain", "()Ljava/lang/String;").Object();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(JavaText(first), "quirn");
  EXPECT_EQ(again, first);
  EXPECT_EQ(elsewhere, first);
  EXPECT_EQ(first, (ooObject*)JavaString("quirn"));
}

TEST_F(FlowTest, MoreThan256LocalsUseTheWideForms) {
  // 6x + 2407, from locals 0 to 299 and a long and a double above local 255.
  EXPECT_EQ(CallStatic("interp/Wide", "manyLocals", "(I)J", 1).Long(), 2413);
  EXPECT_EQ(CallStatic("interp/Wide", "manyLocals", "(I)J", -1000).Long(), -3593);
}

TEST_F(FlowTest, EndlessRecursionEndsInStackOverflowErrorAndTheThreadGoesOn) {
  for (int round = 0; round < 2; round++) {
    EXPECT_EQ(CallStatic(kFlow, "recurse", "(I)I", 0).fClass, "java/lang/StackOverflowError") << "round " << round;
    EXPECT_EQ(CallStatic("interp/Calls", "add", "(II)I", 1, 2).Int(), 3) << "round " << round;
  }
}

TEST_F(FlowTest, WithVerboseAStackOverflowShowsTheStackThatRanOut) {
  ooOptions::sInstance.fVerbose = 1;
  testing::internal::CaptureStdout();
  JavaResult result = CallStatic(kFlow, "recurse", "(I)I", 0);
  std::string printed = testing::internal::GetCapturedStdout();
  ooOptions::sInstance.fVerbose = 0;
  EXPECT_EQ(result.fClass, "java/lang/StackOverflowError");
  EXPECT_NE(printed.find("STACK OVERFLOW: [limit: "), std::string::npos) << printed.substr(0, 400);
}

// Every entry into Java checks the machine stack too, not only calls between Java methods.
TEST_F(FlowTest, AnEntryIntoJavaBelowTheMachineStackLimitThrowsStackOverflowError) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  u32 saved = thread->fOutOfStackLimit;
  volatile u32 here = 0;
  thread->fOutOfStackLimit = (u32)(uintptr_t)&here - 64;
  JavaResult result = CallStatic("interp/Calls", "add", "(II)I", 1, 2);
  thread->fOutOfStackLimit = saved;
  EXPECT_EQ(result.fClass, "java/lang/StackOverflowError");
  EXPECT_EQ(CallStatic("interp/Calls", "add", "(II)I", 1, 2).Int(), 3);
}

// The first use initialises the class and fails with the initialiser's exception wrapped; the
// class is dead from then on.
TEST_F(FlowTest, AFailingInitialiserThrowsExceptionInInitializerErrorThenNoClassDefFoundError) {
  JavaResult first = CallStatic("interp/Broken", "value", "()I");
  EXPECT_EQ(first.fClass, "java/lang/ExceptionInInitializerError") << first;
  EXPECT_EQ(first.fCause, "java/lang/ArithmeticException");
  EXPECT_EQ(CallStatic("interp/Broken", "value", "()I").Thrown(), "java/lang/NoClassDefFoundError: interp/Broken");

  // The same when Java code is the first user.
  JavaResult fromJava = CallStatic(kFlow, "touchBrokenInitializer", "()I");
  EXPECT_EQ(fromJava.fClass, "java/lang/ExceptionInInitializerError") << fromJava;
  EXPECT_EQ(fromJava.fCause, "java/lang/ArithmeticException");
  EXPECT_EQ(CallStatic(kFlow, "touchBrokenInitializer", "()I").fClass, "java/lang/NoClassDefFoundError");
}

TEST_F(FlowTest, CallsFromJavaMakeTheFirstCallCheckAndFailOnNativeMethods) {
  ooMethod* n = JavaMethod("interp/Checked", "n", "()I");
  ASSERT_NE(n, nullptr);
  n->fVMFlags |= ooMethod::VM_VERIFYFAILED;
  for (int call = 1; call <= 2; call++) {
    EXPECT_EQ(CallStatic("interp/Checked", "callsN", "()I").Thrown(),
              "java/lang/VerifyError: Method n failed verification in class interp/Checked")
        << "call " << call;
  }
  EXPECT_EQ(CallStatic("interp/Animal", "callsNativeCount", "()I").Thrown(),
            "java/lang/UnsatisfiedLinkError: interp/Animal.nativeCount(I)I");
}

}  // namespace
