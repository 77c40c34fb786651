// Calls from VM code into Java: arguments and results of every kind, the lookups of the call
// forms, the checks made before a method runs (receiver, abstract, native, first-call check,
// MustComplete) and the native-call frame's handling of wide arguments.
#include <math.h>
#include <string.h>

#include <gtest/gtest-spi.h>

#include "engine/ooInvokers.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooNativeCall.h"
#include "engine/ooTransitionVector.h"
#include "interp_support.h"
#include "tests/unit/gc/gc_support.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

class CallsTest : public JavaTest {};

const char* const kCalls = "interp/Calls";

TEST_F(CallsTest, IntArgumentsAndNarrowParametersArriveAsJavaSeesThem) {
  struct {
    const char* name;
    const char* descriptor;
    int argument;
    i32 expected;
  } cases[] = {
      {"fromByte", "(B)I", 0x1FF, -1},           // sign-extended from 8 bits
      {"fromChar", "(C)I", 0x1FFFF, 65535},      // zero-extended from 16 bits
      {"fromShort", "(S)I", 0x18000, -32768},    // sign-extended from 16 bits
      {"fromBoolean", "(Z)I", 2, 7},             // any non-zero int is true
      {"fromBoolean", "(Z)I", 0, 9},
  };
  for (auto& c : cases) {
    JavaResult result = CallStatic(kCalls, c.name, c.descriptor, c.argument);
    EXPECT_EQ(result.Int(), c.expected) << c.name << "(" << c.argument << ") " << result;
  }
  EXPECT_EQ(CallStatic(kCalls, "add", "(II)I", 2, -5).Int(), -3);
}

TEST_F(CallsTest, NarrowResultsComeBackWithTheirOwnCodes) {
  struct {
    const char* name;
    const char* descriptor;
    int argument;
    u8 type;
    i64 expected;
  } cases[] = {
      {"toByte", "(I)B", 0x80, ooJValue::kByte, -128},
      {"toChar", "(I)C", -1, ooJValue::kChar, 65535},
      {"toShort", "(I)S", 0x8000, ooJValue::kShort, -32768},
      {"isPositive", "(I)Z", 5, ooJValue::kBoolean, 1},
      {"isPositive", "(I)Z", -5, ooJValue::kBoolean, 0},
  };
  for (auto& c : cases) {
    JavaResult result = CallStatic(kCalls, c.name, c.descriptor, c.argument);
    EXPECT_EQ(result.Narrow(c.type), c.expected) << c.name << "(" << c.argument << ") " << result;
  }
}

TEST_F(CallsTest, LongArgumentsGoLowWordFirstAndKeepTheirPlace) {
  // A long whose halves differ: exchanged halves would give 0x200000001 + 3.
  EXPECT_EQ(CallStatic(kCalls, "addLongInt", "(JI)J", (i64)0x100000002LL, 3).Long(), 0x100000005LL);
  EXPECT_EQ(CallStatic(kCalls, "addLongInt", "(JI)J", (i64)-1, -1).Long(), -2);

  i64 b = 0x123456789LL;
  double d = 1e6;
  i64 expected = (((7 * 31LL + b) * 31 + -4) * 31 + (i64)d) * 31 + 11;
  EXPECT_EQ(CallStatic(kCalls, "positions", "(IJIDI)J", 7, b, -4, d, 11).Long(), expected);
}

TEST_F(CallsTest, FloatsTravelAsDoublesAndComeBackWidened) {
  // The C list carries a double; Java gets the nearest float.
  EXPECT_EQ(CallStatic(kCalls, "widenFloat", "(F)D", 0.1).Double(), (double)0.1f);
  EXPECT_EQ(CallStatic(kCalls, "half", "(F)F", 3.0).Float(), 1.5);
  EXPECT_EQ(CallStatic(kCalls, "scale", "(DI)D", 1.25, 4).Double(), 5.0);
}

TEST_F(CallsTest, ReferencesAndVoid) {
  ooObject* object = NewJavaObject("interp/Bird");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(CallStatic(kCalls, "identity", "(Ljava/lang/Object;)Ljava/lang/Object;", object).Object(), object);
  EXPECT_EQ(CallStatic(kCalls, "nothing", "()Ljava/lang/Object;").Object(), nullptr);
  EXPECT_TRUE(CallStatic(kCalls, "noResult", "(I)V", 1).Void());
  // main as start-up calls it: one reference slot, no result.
  ooArray* arguments = NewJavaArray("[Ljava/lang/String;", 0);
  EXPECT_TRUE(CallStatic(kCalls, "main", "([Ljava/lang/String;)V", arguments).Void());
}

TEST_F(CallsTest, VirtualCallsRunTheReceiversOverrideAndNonvirtualCallsTheNamedMethod) {
  ooObject* bird = NewJavaObject("interp/Bird");
  ooClass* animal = JavaClass("interp/Animal");
  ASSERT_NE(bird, nullptr);
  ASSERT_NE(animal, nullptr);
  JavaResult result;
  result.fCalled = true;
  ooJValue* out = &result.fValue;
  java_harness::RunCaught([&] { ooJava_CallVirtualMethodByName(out, animal, "legs", "()I", bird); }, &result);
  EXPECT_EQ(result.Int(), 2) << result;
  java_harness::RunCaught([&] { ooJava_CallNonvirtualMethodByName(out, animal, "legs", "()I", bird); }, &result);
  EXPECT_EQ(result.Int(), 4) << result;
}

TEST_F(CallsTest, NewInstanceRunsTheNoArgumentConstructor) {
  ooClass* objectClass = JavaClass("java/lang/Object");
  ASSERT_NE(objectClass, nullptr);
  ooObject* object = 0;
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught([&] { object = ooClass_NewInstance(objectClass, 1); }, &result);
  EXPECT_FALSE(result.Threw()) << result;
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(ooObject_Class(object), objectClass);
}

TEST_F(CallsTest, NewInstanceThrowsWhatTheConstructorThrows) {
  ooClass* klass = JavaClass("interp/Refuses");
  ASSERT_NE(klass, nullptr);
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught([&] { ooClass_NewInstance(klass, 1); }, &result);
  EXPECT_EQ(result.Thrown(), "java/lang/ArithmeticException: / by zero");
}

// What fails before the method runs: the thrown class and message.
TEST_F(CallsTest, LookupAndReceiverFailures) {
  // The calls below allocate: the receivers are held as roots, never as bare pointers alone.
  GlobalRoot bird(NewJavaObject("interp/Bird"));
  GlobalRoot ints((ooObject*)NewJavaArray("[I", 1));
  ooMethod* legs = JavaMethod("interp/Animal", "legs", "()I");
  ooClass* animal = JavaClass("interp/Animal");
  ASSERT_TRUE(bird.Get() != nullptr && ints.Get() != nullptr && legs != nullptr && animal != nullptr);

  auto virtualCall = [&](ooObject* receiver) {
    JavaResult result;
    result.fCalled = true;
    ooJValue* out = &result.fValue;
    java_harness::RunCaught([&] { ooJava_CallVirtualMethodByName(out, animal, "legs", "()I", receiver); }, &result);
    return result;
  };
  struct {
    const char* what;
    JavaResult result;
    const char* thrown;
  } cases[] = {
      {"missing class", CallStatic("interp/Missing", "f", "()V"), "java/lang/NoClassDefFoundError: interp/Missing"},
      {"missing method", CallStatic(kCalls, "add", "(II)J", 1, 2), "java/lang/NoSuchMethodError: interp/Calls.add(II)J"},
      // Texts that were never interned name nothing, not even a method of the same name.
      {"name never interned", CallStatic(kCalls, "noSuchNameAnywhere", "()V"),
       "java/lang/NoSuchMethodError: interp/Calls.noSuchNameAnywhere()V"},
      {"descriptor never interned", CallStatic(kCalls, "add", "(II)Iquirn", 1, 2),
       "java/lang/NoSuchMethodError: interp/Calls.add(II)Iquirn"},
      {"instance method without receiver", CallMethod(legs, nullptr), "java/lang/NullPointerException"},
      {"receiver of another class", CallMethod(legs, ints.Get()), "java/lang/IllegalArgumentException"},
      {"virtual call without receiver", virtualCall(nullptr), "java/lang/NullPointerException"},
      // The int[]'s method table has no legs() in that slot: nothing of it may run.
      {"virtual call on a receiver of another class", virtualCall(ints.Get()),
       "java/lang/IncompatibleClassChangeError: legs"},
  };
  for (auto& c : cases) EXPECT_EQ(c.result.Thrown(), c.thrown) << c.what;
}

TEST_F(CallsTest, AbstractAndNativeMethodsFailAtTheCall) {
  ooObject* bird = NewJavaObject("interp/Bird");
  ASSERT_NE(bird, nullptr);
  EXPECT_EQ(CallMethod(JavaMethod("interp/Animal", "sound", "()I"), bird).Thrown(),
            "java/lang/AbstractMethodError: interp/Animal.sound");
  // Native methods have no binding yet: every call fails the same way, again and again.
  for (int round = 0; round < 2; round++) {
    EXPECT_EQ(CallMethod(JavaMethod("interp/Animal", "nativeLegs", "()I"), bird).Thrown(),
              "java/lang/UnsatisfiedLinkError: interp/Animal.nativeLegs()I");
    EXPECT_EQ(CallStatic("interp/Animal", "nativeCount", "(I)I", 1).Thrown(),
              "java/lang/UnsatisfiedLinkError: interp/Animal.nativeCount(I)I");
  }
}

TEST_F(CallsTest, AMethodThatFailedVerificationThrowsVerifyErrorAtEveryCall) {
  ooMethod* m = JavaMethod("interp/Checked", "m", "()I");
  ASSERT_NE(m, nullptr);
  m->fVMFlags |= ooMethod::VM_VERIFYFAILED;
  EXPECT_EQ(m->fInvoker, ooInvoker_FirstCall);
  for (int call = 1; call <= 2; call++) {
    EXPECT_EQ(CallStatic("interp/Checked", "m", "()I").Thrown(),
              "java/lang/VerifyError: Method m failed verification in class interp/Checked")
        << "call " << call;
  }
  EXPECT_EQ(m->fInvoker, ooInvoker_FirstCall);
}

// Called from outside MustComplete the call enters it for its duration; a throw out of the call
// leaves it again, so the caller gets back the level it had.
TEST_F(CallsTest, ACallerOutsideMustCompleteGetsItsLevelBackAfterAThrow) {
  ooObject* bird = NewJavaObject("interp/Bird");
  ooMethod* sound = JavaMethod("interp/Animal", "sound", "()I");
  ASSERT_TRUE(bird != nullptr && sound != nullptr);
  ooThreadUnix* thread = ooThread_GetCurrent();
  int levels = ooThread_ReleaseMustComplete();
  ASSERT_EQ(thread->fMCCounter, 0);
  JavaResult result = CallMethod(sound, bird);
  int counter = thread->fMCCounter;
  ooThread_RestoreMustComplete(levels);
  EXPECT_EQ(result.fClass, "java/lang/AbstractMethodError");
  EXPECT_EQ(counter, 0);
}

TEST_F(CallsTest, AThreadWithoutAMustCompleteLockCannotCallJava) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  int levels = ooThread_ReleaseMustComplete();
  thread->fMCValid = 0;
  testing::internal::CaptureStdout();
  JavaResult result = CallStatic(kCalls, "add", "(II)I", 1, 2);
  std::string printed = testing::internal::GetCapturedStdout();
  thread->fMCValid = 1;
  ooThread_RestoreMustComplete(levels);
  EXPECT_EQ(printed, "NORQ ERROR: Thread MC counter must be positive (mc=0)\n");
  EXPECT_EQ(result.fClass, "java/lang/InternalError");
}

// The argument array arrives low word first and is handed to the interpreter high word first,
// as locals hold a long or double; other words stay where they are.
TEST_F(CallsTest, TheTransitionExchangesTheWordsOfWideArgumentsInPlace) {
  ooMethod* positions = JavaMethod(kCalls, "positions", "(IJIDI)J");
  ASSERT_NE(positions, nullptr);
  u32 arguments[7] = {1, 0x22222222, 0x11111111, 3, 0x44444444, 0x33333333, 5};
  const u32 expected[7] = {1, 0x11111111, 0x22222222, 3, 0x33333333, 0x44444444, 5};
  ooILinkFrame frame;
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught(
      [&] { ooPLATFORM_MarshallFromNative(kDirectCall, positions, nullptr, arguments, 0, 0, 0, &frame); }, &result);
  EXPECT_FALSE(result.Threw()) << result;
  EXPECT_EQ(memcmp(arguments, expected, sizeof(expected)), 0);
  EXPECT_EQ(frame.fType, (u32)kLinkFrameNative);
  EXPECT_EQ(frame.fResultType, 4);  // long
  EXPECT_EQ(frame.fFlags, 2);       // a direct call of VM code
}

// A method reference whose kind does not fit the method is reported, nothing is called, and the
// caller gets InternalError (not a zero result that passes for success).
TEST_F(CallsTest, AMethodReferenceOfTheWrongKindIsReportedAndNotCalled) {
  ooMethod* legs = JavaMethod("interp/Animal", "legs", "()I");
  ooMethod* add = JavaMethod(kCalls, "add", "(II)I");
  ooObject* bird = NewJavaObject("interp/Bird");
  ASSERT_TRUE(legs != nullptr && add != nullptr && bird != nullptr);
  struct {
    u8 kind;
    ooMethod* method;
    ooObject* receiver;
    const char* printed;
    const char* thrown;
  } cases[] = {
      {ooTransitionVector::kStaticMethod, legs, bird,
       "NORQ ERROR: Attempted to call non-static method through static transition vector interp/Animal.legs()I\n",
       "java/lang/InternalError"},
      {ooTransitionVector::kNonvirtualMethod, add, bird,
       "NORQ ERROR: Attempted to call static method through non-static transition vector interp/Calls.add(II)I\n",
       "java/lang/InternalError"},
      {ooTransitionVector::kVirtualMethod, add, bird,
       "NORQ ERROR: Attempted to call static method through virtual transition vector interp/Calls.add(II)I\n",
       "java/lang/InternalError"},
      {ooTransitionVector::kNonvirtualMethod, legs, nullptr, "", "java/lang/NullPointerException"},
      {ooTransitionVector::kVirtualMethod, legs, nullptr, "", "java/lang/NullPointerException"},
  };
  for (auto& c : cases) {
    ooTransitionVector record;
    memset(&record, 0, sizeof(record));
    record.fClass = c.method->fClass;
    record.fMethod = c.method;
    record.fState = (u8)((c.kind << ooTransitionVector::kKindShift) | ooTransitionVector::kResolved |
                         ooTransitionVector::kClassCached);
    u32 arguments[2] = {(u32)(uintptr_t)c.receiver, 0};
    ooILinkFrame frame;
    JavaResult result;
    result.fCalled = true;
    testing::internal::CaptureStdout();
    java_harness::RunCaught(
        [&] { ooPLATFORM_MarshallFromNative(&record, nullptr, c.receiver, arguments, 0, 0, 0, &frame); }, &result);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << (int)c.kind;
    EXPECT_EQ(result.Thrown(), c.thrown) << (int)c.kind;
    EXPECT_EQ(frame.fResultType, 0) << "nothing was called";
  }
}

TEST(JavaHarness, ArgumentsThatDoNotFitTheDescriptorFailTheTestAndRunNothing) {
  EXPECT_NONFATAL_FAILURE(CallStatic(kCalls, "add", "(II)I", 1), "arguments of kinds \"I\" for (II)I");
  EXPECT_NONFATAL_FAILURE(CallStatic(kCalls, "addLongInt", "(JI)J", 1, 2), "which takes \"JI\"");
  EXPECT_NONFATAL_FAILURE(CallStatic(kCalls, "widenFloat", "(F)D", 1), "which takes \"D\"");
}

}  // namespace
