// Native methods: binding (built-in tables, first-call binding, UnsatisfiedLinkError), both
// calling conventions from Java and from calls into Java, result narrowing, argument words and
// stack alignment, throws and pending JNI exceptions, the machine-stack check, the JNI
// options, the registered tables and the class library's first natives.
#include <stdarg.h>
#include <stdio.h>

#include "engine/ooException.h"
#include "engine/ooInvokers.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooNativeCall.h"
#include "engine/ooTransitionVector.h"
#include "natives/ooNativeTables.h"
#include "natives_support.h"
#include "objects/ooCharacter.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

// Runs small C++ natives under the VM and checks what arrives on both sides of the call. The
// functions named nat_b* take just their Java arguments and are bound through tables at link time;
// the nat_j* ones also take the thread and the class or receiver, and are bound by BindKindsJNI
// once the VM is up. Most are called twice, directly from VM code and through a Java method whose
// name starts with "call". The natives leave what they saw in sSeen, which tests reset before a
// call they want to inspect. Later tests cover link frames, method references, options and the
// registered tables.
const char* const kKinds = "nat/Kinds";

// What the last test native saw.
struct Seen {
  // Raised by nat_bV and by the natives that use JNI_ENTRY; the other built-in natives leave it
  // alone, so a count is meaningful just for those.
  int calls;
  ooThread* environment;
  ooClass* klass;
  ooObject* self;
  // The long argument as its low and high word, then the int, in the order in which they lie on
  // the stack.
  u32 words[3];
  uintptr_t firstArgument;  // address of the first argument word
};
// Holds the last call's values until something overwrites them, so a test clears it first;
// otherwise a native that never ran could pass on old values.
Seen sSeen;

// The first argument word lies right above the return address and the saved frame pointer.
#define RECORD_FIRST_ARGUMENT() (sSeen.firstArgument = (uintptr_t)__builtin_frame_address(0) + 8)

// Tells a run of nat_answer apart from a run of the Java body it replaces.
i32 sAnswerCalls;

}  // namespace

// ---- Test natives ------------------------------------------------------------------------
// Narrow results come back with junk in the upper bits: the caller narrows.

extern "C" {

// The factor 100 makes the result recognisable: 4 gives 400.
i32 nat_answer(i32 x) {
  sAnswerCalls++;
  return x * 100;
}
// Its row says (I)J while the class declares (I)I, so it must stay unbound. Were it called after
// all, -1 would show instead of the Java body's 5.
i64 nat_keeps(i32 x) { return -1; }
// Same mismatch as nat_keeps, but here the Java method is declared native and has no body to fall
// back on.
i64 nat_declared(i32 x) { return -1; }

void nat_bV() {
  RECORD_FIRST_ARGUMENT();
  sSeen.calls++;
}
// The low byte is 1 and the top byte is not zero: a caller that forgets to narrow sees 0x7F000001
// instead of true.
i32 nat_bZ() { return 0x7F000001; }
// The low byte 0xFF must be sign-extended to -1; the bits 0x123456 above it must vanish.
i32 nat_bB() { return 0x123456FF; }
// A char is zero-extended, so the low half 0xFFFF must become 65535 and not -1.
i32 nat_bC() { return (i32)0xABCDFFFF; }
// The low half 0x8000 is the smallest short, -32768; taken as a whole word the value would be
// 98304.
i32 nat_bS() { return 0x00018000; }
// An int uses the full word, so this one must pass through unchanged, sign bit included.
i32 nat_bI() { return (i32)0x89ABCDEF; }
// The two halves differ, so swapped or lost result words would be noticed.
i64 nat_bJ() { return 0x0123456789ABCDEFll; }
// This value and the -2.25 of the double natives are exact in binary, which lets the tests compare
// them with plain equality.
float nat_bF() { return 1.5f; }
double nat_bD() { return -2.25; }
ooObject* nat_bL(ooObject* object) { return object; }

// Expects parameters named env and klass in the function that uses it. The last statement has no
// semicolon, so the use supplies it; as it expands to three statements, it must not be the body of
// an if without braces.
#define JNI_ENTRY()          \
  sSeen.calls++;             \
  sSeen.environment = env;   \
  sSeen.klass = klass
// The thread and the class come before the declared arguments in the JNI convention, even when the
// Java method takes none.
void nat_jV(ooThread* env, ooClass* klass) { JNI_ENTRY(); }
i32 nat_jZ(ooThread* env, ooClass* klass) {
  JNI_ENTRY();
  return 0x7F000001;
}
i32 nat_jB(ooThread* env, ooClass* klass) {
  JNI_ENTRY();
  return 0x123456FF;
}
i32 nat_jC(ooThread* env, ooClass* klass) {
  JNI_ENTRY();
  return (i32)0xABCDFFFF;
}
i32 nat_jS(ooThread* env, ooClass* klass) {
  JNI_ENTRY();
  return 0x00018000;
}
i32 nat_jI(ooThread* env, ooClass* klass) {
  JNI_ENTRY();
  return (i32)0x89ABCDEF;
}
i64 nat_jJ(ooThread* env, ooClass* klass) {
  JNI_ENTRY();
  return 0x0123456789ABCDEFll;
}
float nat_jF(ooThread* env, ooClass* klass) {
  JNI_ENTRY();
  return 1.5f;
}
double nat_jD(ooThread* env, ooClass* klass) {
  JNI_ENTRY();
  return -2.25;
}
ooObject* nat_jL(ooThread* env, ooClass* klass, ooObject* object) {
  JNI_ENTRY();
  return object;
}

// Takes the Java long as two separate words so that their order can be checked, then joins them
// again. With low 0x22222222, high 0x11111111 and b 0x33 the result is 0x1111111122222255.
i64 nat_bWords(u32 low, u32 high, i32 b) {
  RECORD_FIRST_ARGUMENT();
  sSeen.words[0] = low;
  sSeen.words[1] = high;
  sSeen.words[2] = (u32)b;
  return (i64)(((u64)high << 32) | low) + b;
}
i64 nat_jWords(ooThread* env, ooClass* klass, u32 low, u32 high, i32 b) {
  // Here the first argument word is env, not the low word of the long, so the alignment check
  // covers the whole JNI argument block.
  RECORD_FIRST_ARGUMENT();
  JNI_ENTRY();
  sSeen.words[0] = low;
  sSeen.words[1] = high;
  sSeen.words[2] = (u32)b;
  return (i64)(((u64)high << 32) | low) + b;
}

// Adds 1 where nat_jSelf adds 2, so the result alone tells which of the two ran: 7 gives 8 here
// and 9 there.
i32 nat_bSelf(ooObject* self, i32 x) {
  sSeen.self = self;
  return x + 1;
}
// Does not use JNI_ENTRY because the second word of an instance native is the receiver and not the
// class.
i32 nat_jSelf(ooThread* env, ooObject* self, i32 x) {
  sSeen.environment = env;
  sSeen.self = self;
  return x + 2;
}

// Has no return statement: the throw leaves the function through the current catch handler.
i32 nat_bThrows(i32 x) { ooCatchHandler_Throw(kCatchTypeObject, ooException::Internal("thrown by a native")); }
// Returns normally with the exception stored in the thread. Throwing it is left to the code that
// called the native, and the returned x must then not reach the Java caller.
i32 nat_jPending(ooThread* env, ooClass* klass, i32 x) {
  env->fJNIException = ooException::Internal("pending after a JNI native");
  return x;
}
// The word is no object, so the tests call this just while fVerifyJNI is set, which turns it into
// null before Java code can use it.
ooObject* nat_jBadObject(ooThread* env, ooClass* klass) { return (ooObject*)0x12345678; }

void nat_bLeaks() {
  // Static because the frame stays linked after the native has returned. A local one would lie in
  // dead stack memory by the time the transition looks at it.
  static ooGCFrame sLeaked;
  ooGCFrame_Push(&sLeaked, 0, 0);
}

// Filled in by BindKindsJNI, which therefore has to run before nat_recurse is called.
ooMethod* sRecurse;
// Has no end condition: each level calls the same Java method again with depth + 1, passing
// through the full call path, until the stack check throws.
i32 nat_recurse(i32 depth) {
  ooJValue out;
  ooJava_CallMethod(&out, sRecurse, 0, depth + 1);
  return (i32)out.fValue.fLong;
}

}  // extern "C"

namespace {
// The second and third rows carry a return type that differs from the Java declaration on purpose.
// The row of zeros ends the table.
ooNativeMethodEntry kReplacedRows[] = {
    {"answer", "(I)I", (void*)nat_answer},
    {"keeps", "(I)J", (void*)nat_keeps},
    {"declared", "(I)J", (void*)nat_declared},
    {0, 0, 0},
};
// Lists the built-in natives alone; methods of the same class whose names start with j are missing
// here because BindKindsJNI binds them. The row of zeros must stay last, since it marks the end.
ooNativeMethodEntry kKindsRows[] = {
    {"bV", "()V", (void*)nat_bV},
    {"bZ", "()Z", (void*)nat_bZ},
    {"bB", "()B", (void*)nat_bB},
    {"bC", "()C", (void*)nat_bC},
    {"bS", "()S", (void*)nat_bS},
    {"bI", "()I", (void*)nat_bI},
    {"bJ", "()J", (void*)nat_bJ},
    {"bF", "()F", (void*)nat_bF},
    {"bD", "()D", (void*)nat_bD},
    {"bL", "(Ljava/lang/Object;)Ljava/lang/Object;", (void*)nat_bL},
    {"bWords", "(JI)J", (void*)nat_bWords},
    {"bSelf", "(I)I", (void*)nat_bSelf},
    {"bThrows", "(I)I", (void*)nat_bThrows},
    {"bLeaks", "()V", (void*)nat_bLeaks},
    {"recurse", "(I)I", (void*)nat_recurse},
    {0, 0, 0},
};
}  // namespace

// Lives outside the unnamed namespace because natives_support.h declares it extern for the suite's
// setup, which registers it before the VM starts.
ooNativeTable sReplacedTable = {"nat/Replaced", kReplacedRows, 0, 0};
ooNativeTable sKindsTable = {"nat/Kinds", kKindsRows, 0, 0};

// Needs a running VM, since it looks up each method in the loaded class. SetUpTestSuite calls it
// once, guarded by a static flag. A new JNI test native needs a row here as well as its Java
// declaration.
void BindKindsJNI() {
  const struct {
    const char* name;
    const char* descriptor;
    void* function;
  } bindings[] = {
      {"jV", "()V", (void*)nat_jV},
      {"jZ", "()Z", (void*)nat_jZ},
      {"jB", "()B", (void*)nat_jB},
      {"jC", "()C", (void*)nat_jC},
      {"jS", "()S", (void*)nat_jS},
      {"jI", "()I", (void*)nat_jI},
      {"jJ", "()J", (void*)nat_jJ},
      {"jF", "()F", (void*)nat_jF},
      {"jD", "()D", (void*)nat_jD},
      {"jL", "(Ljava/lang/Object;)Ljava/lang/Object;", (void*)nat_jL},
      {"jWords", "(JI)J", (void*)nat_jWords},
      {"jSelf", "(I)I", (void*)nat_jSelf},
      {"jPending", "(I)I", (void*)nat_jPending},
      {"jBadObject", "()Ljava/lang/Object;", (void*)nat_jBadObject},
  };
  // When a method is missing, the assertion inside BindJNI leaves that helper only, so the loop
  // still binds the remaining rows.
  for (const auto& b : bindings) BindJNI(kKinds, b.name, b.descriptor, b.function);
  sRecurse = JavaMethod(kKinds, "recurse", "(I)I");
}

namespace {

// ---- Binding -----------------------------------------------------------------------------

TEST_F(NativesTest, ADeclaredNativeWithoutSourceFailsAtEveryCall) {
  // Two rounds show that a failed lookup does not change the outcome of the next call. Each round
  // tries the native from VM code and from a Java caller.
  for (int call = 1; call <= 2; call++) {
    EXPECT_EQ(CallStatic("nat/Missing", "nm", "(I)V", 1).Thrown(), "java/lang/UnsatisfiedLinkError: nat/Missing.nm(I)V")
        << "call " << call;
    EXPECT_EQ(CallStatic("nat/Missing", "callsNm", "(I)V", 1).Thrown(),
              "java/lang/UnsatisfiedLinkError: nat/Missing.nm(I)V")
        << "call " << call << " from Java";
  }
  ooMethod* nm = JavaMethod("nat/Missing", "nm", "(I)V");
  ASSERT_NE(nm, nullptr);
  EXPECT_EQ(nm->fNativeProc, nullptr);
  EXPECT_EQ(nm->fInvoker, ooInvoker_Native) << "the failed first call leaves the plain native invoker";
}

// A row replaces the Java body of its method at link time; rows that differ in the return type
// bind nothing, whether the method has a body or is declared native.
TEST_F(NativesTest, ATableRowReplacesAJavaMethodAtLinkTime) {
  // Looking the methods up links the class, and the flags below are checked before anything has
  // been called, so the binding seen here is the work of linking and not of a first call.
  ooMethod* answer = JavaMethod("nat/Replaced", "answer", "(I)I");
  ooMethod* keeps = JavaMethod("nat/Replaced", "keeps", "(I)I");
  ASSERT_TRUE(answer != nullptr && keeps != nullptr);
  EXPECT_NE(answer->fFlags & ooMethod::NATIVE, 0);
  EXPECT_EQ(answer->fByteCode, nullptr);
  EXPECT_EQ(answer->fNativeProc, (void*)nat_answer);
  // The row for keeps has the wrong return type, so the method must remain an ordinary Java
  // method.
  EXPECT_EQ(keeps->fFlags & ooMethod::NATIVE, 0);

  sAnswerCalls = 0;
  EXPECT_EQ(CallStatic("nat/Replaced", "answer", "(I)I", 4).Int(), 400);
  EXPECT_EQ(CallStatic("nat/Replaced", "callAnswer", "(I)I", 5).Int(), 500);
  // One call came from VM code and one from Java; a count of 2 proves that both reached the
  // native.
  EXPECT_EQ(sAnswerCalls, 2);
  // The Java body answers 5 for 4; the rejected native would have given -1.
  EXPECT_EQ(CallStatic("nat/Replaced", "keeps", "(I)I", 4).Int(), 5);
  EXPECT_EQ(CallStatic("nat/Replaced", "declared", "(I)I", 4).Thrown(),
            "java/lang/UnsatisfiedLinkError: nat/Replaced.declared(I)I");
}

// Asks the lookup directly. The name and descriptor of the row itself, "keeps" with (I)J, find the
// function although no method is bound to it; a different return type or the mere prefix "keep"
// finds nothing.
TEST_F(NativesTest, FindBuiltinComparesWholeDescriptors) {
  ooClass* replaced = JavaClass("nat/Replaced");
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(ooNative_FindBuiltin(replaced, JavaString("keeps"), JavaString("(I)J")), (void*)nat_keeps);
  EXPECT_EQ(ooNative_FindBuiltin(replaced, JavaString("keeps"), JavaString("(I)I")), nullptr);
  EXPECT_EQ(ooNative_FindBuiltin(replaced, JavaString("keep"), JavaString("(I)J")), nullptr);
  EXPECT_EQ(ooNative_FindBuiltin(JavaClass("nat/Missing"), JavaString("nm"), JavaString("(I)V")), nullptr);
}

// ---- Results of every kind ---------------------------------------------------------------

// Each narrow kind, through both conventions, called directly and from a Java caller that
// returns it as an int (an unnarrowed word would show there).
TEST_F(NativesTest, NarrowResultsAreNarrowedWhateverTheUpperBits) {
  struct Case {
    const char* suffix;
    const char* descriptor;
    u8 type;
    // Wide enough to hold the unsigned 65535 as well as the negative values without another
    // conversion.
    i64 expected;
  } cases[] = {
      {"Z", "()Z", ooJValue::kBoolean, 1},
      {"B", "()B", ooJValue::kByte, -1},
      {"C", "()C", ooJValue::kChar, 65535},
      {"S", "()S", ooJValue::kShort, -32768},
      {"I", "()I", ooJValue::kInt, (i32)0x89ABCDEF},
  };
  for (const char* convention : {"b", "j"}) {
    for (const Case& c : cases) {
      // For convention "b" and suffix "Z" this gives "bZ", and the Java caller below becomes
      // "callBZ".
      std::string name = std::string(convention) + c.suffix;
      std::string caller = std::string("call") + (char)toupper(convention[0]) + c.suffix;
      sSeen = {};
      EXPECT_EQ(CallStatic(kKinds, name.c_str(), c.descriptor).Narrow(c.type), c.expected) << name;
      // The caller's own return type is int, so no later narrowing can hide junk in the upper
      // bits.
      EXPECT_EQ(CallStatic(kKinds, caller.c_str(), "()I").Int(), c.expected) << caller;
      // Checked for the JNI natives alone, as the built-in ones in this table record nothing. The
      // count of 2 stands for the direct call and the one through Java.
      if (convention[0] == 'j') {
        EXPECT_EQ(sSeen.calls, 2) << name;
        EXPECT_EQ(sSeen.environment, (ooThread*)ooThread_GetCurrent()) << name;
        EXPECT_EQ(sSeen.klass, JavaClass(kKinds)) << name;
      }
    }
  }
}

// The frame of a call from VM code already holds the narrowed word.
TEST_F(NativesTest, TheTransitionNarrowsInTheFrame) {
  // The expected words are extended to 32 bits with zeros above them: the byte 0xFF becomes
  // 0xFFFFFFFF, the char stays 0xFFFF and the short 0x8000 becomes 0xFFFF8000.
  struct Case {
    const char* name;
    u64 expected;
  } cases[] = {{"bB", 0xFFFFFFFFu}, {"jB", 0xFFFFFFFFu}, {"bC", 0xFFFFu}, {"jS", 0xFFFF8000u}};
  for (const Case& c : cases) {
    // The second letter of the name picks the descriptor; whatever is neither B nor C is taken as
    // a short, so a row of another kind needs a new branch.
    ooMethod* method = JavaMethod(kKinds, c.name, c.name[1] == 'B' ? "()B" : c.name[1] == 'C' ? "()C" : "()S");
    ASSERT_NE(method, nullptr);
    // Passed to the transition directly, so that the result word can be read before any accessor
    // of JavaResult has a chance to narrow it.
    ooILinkFrame frame;
    JavaResult result;
    result.fCalled = true;
    java_harness::RunCaught(
        [&] { ooPLATFORM_MarshallFromNative(kDirectCall, method, nullptr, nullptr, 0, 0, 0, &frame); }, &result);
    EXPECT_FALSE(result.Threw()) << c.name << result;
    EXPECT_EQ(frame.fResult, c.expected) << c.name;
    EXPECT_EQ(frame.fResultType, 1) << c.name;
  }
}

// Covers the results that must not be narrowed. The object is passed directly and null through the
// Java caller, so both kinds of reference are returned once per convention. The closing loop makes
// 12 calls because the x87 stack has eight registers: one value left behind per call would fill it
// before the loop ends.
TEST_F(NativesTest, WideFloatingReferenceAndVoidResults) {
  ooObject* object = NewJavaObject("java/lang/Object");
  ASSERT_NE(object, nullptr);
  for (const char* convention : {"b", "j"}) {
    std::string c(convention);
    std::string call = std::string("call") + (char)toupper(convention[0]);
    EXPECT_EQ(CallStatic(kKinds, (c + "J").c_str(), "()J").Long(), 0x0123456789ABCDEFll) << c;
    EXPECT_EQ(CallStatic(kKinds, (call + "J").c_str(), "()J").Long(), 0x0123456789ABCDEFll) << c;
    EXPECT_EQ(CallStatic(kKinds, (c + "F").c_str(), "()F").Float(), 1.5) << c;
    EXPECT_EQ(CallStatic(kKinds, (call + "F").c_str(), "()F").Float(), 1.5) << c;
    EXPECT_EQ(CallStatic(kKinds, (c + "D").c_str(), "()D").Double(), -2.25) << c;
    EXPECT_EQ(CallStatic(kKinds, (call + "D").c_str(), "()D").Double(), -2.25) << c;
    EXPECT_EQ(CallStatic(kKinds, (c + "L").c_str(), "(Ljava/lang/Object;)Ljava/lang/Object;", object).Object(), object)
        << c;
    EXPECT_EQ(CallStatic(kKinds, (call + "L").c_str(), "(Ljava/lang/Object;)Ljava/lang/Object;", nullptr).Object(),
              nullptr)
        << c;
    sSeen = {};
    EXPECT_TRUE(CallStatic(kKinds, (c + "V").c_str(), "()V").Void()) << c;
    EXPECT_TRUE(CallStatic(kKinds, (call + "V").c_str(), "()V").Void()) << c;
    // Both void natives count their calls, nat_bV by itself and nat_jV through JNI_ENTRY, so this
    // check needs no distinction between the conventions.
    EXPECT_EQ(sSeen.calls, 2) << c;
  }
  // A float or double result leaves the x87 stack as it was: many calls in a row do not
  // overflow it (an overflowed stack turns results into NaN).
  for (int i = 0; i < 12; i++) ASSERT_EQ(CallStatic(kKinds, "callJD", "()D").Double(), -2.25) << i;
}

// ---- Argument words ------------------------------------------------------------------------

TEST_F(NativesTest, AStaticLongIntNativeGetsItsWordsLowWordFirst) {
  // The halves differ, so words passed in the wrong order cannot go unnoticed.
  const i64 a = 0x1111111122222222ll;
  struct Case {
    const char* name;
    bool jni;
    // The Java callers add 1 to what the native returns, which shows that the result really passed
    // through them.
    i64 returned;
  } cases[] = {
      {"bWords", false, a + 0x33},
      {"callBWords", false, a + 0x33 + 1},
      {"jWords", true, a + 0x33},
      {"callJWords", true, a + 0x33 + 1},
  };
  for (const Case& c : cases) {
    sSeen = {};
    EXPECT_EQ(CallStatic(kKinds, c.name, "(JI)J", a, 0x33).Long(), c.returned) << c.name;
    EXPECT_EQ(sSeen.words[0], 0x22222222u) << c.name;
    EXPECT_EQ(sSeen.words[1], 0x11111111u) << c.name;
    EXPECT_EQ(sSeen.words[2], 0x33u) << c.name;
    if (c.jni) {
      EXPECT_EQ(sSeen.environment, (ooThread*)ooThread_GetCurrent()) << c.name;
      EXPECT_EQ(sSeen.klass, JavaClass(kKinds)) << c.name;
    }
    // The address is that of the first word the native receives, env for jWords and the low word
    // of the long for bWords. Both conventions must align the block, although they push different
    // numbers of words.
    EXPECT_EQ(sSeen.firstArgument % 16, 0u) << c.name << ": the first argument word is 16-byte aligned";
  }
  sSeen = {};
  // With no arguments the recorded address is the place where a first word would lie, which is
  // still the stack position at the call.
  CallStatic(kKinds, "callBV", "()V");
  EXPECT_EQ(sSeen.firstArgument % 16, 0u) << "without arguments too";
}

// The Java callers of these two return the native's value unchanged, so direct and indirect calls
// expect the same number. Clearing sSeen before each call keeps a receiver recorded earlier from
// satisfying the check.
TEST_F(NativesTest, InstanceNativesGetTheReceiverFirst) {
  ooObject* kinds = NewJavaObject(kKinds);
  ASSERT_NE(kinds, nullptr);
  sSeen = {};
  EXPECT_EQ(CallMethod(JavaMethod(kKinds, "bSelf", "(I)I"), kinds, 7).Int(), 8);
  EXPECT_EQ(sSeen.self, kinds);
  sSeen = {};
  EXPECT_EQ(CallMethod(JavaMethod(kKinds, "callBSelf", "(I)I"), kinds, 7).Int(), 8);
  EXPECT_EQ(sSeen.self, kinds);
  sSeen = {};
  EXPECT_EQ(CallMethod(JavaMethod(kKinds, "jSelf", "(I)I"), kinds, 7).Int(), 9);
  EXPECT_EQ(sSeen.self, kinds);
  EXPECT_EQ(sSeen.environment, (ooThread*)ooThread_GetCurrent());
  sSeen = {};
  EXPECT_EQ(CallMethod(JavaMethod(kKinds, "callJSelf", "(I)I"), kinds, 7).Int(), 9);
  EXPECT_EQ(sSeen.self, kinds);
}

// ---- Failures ------------------------------------------------------------------------------

// What a built-in native throws and what a JNI native leaves pending reach the Java caller
// (here passing on through it) and the call's frames are gone afterwards.
TEST_F(NativesTest, ThrowsAndPendingJNIExceptionsReachTheCaller) {
  // The state of the thread before the calls; a throw must unwind back to exactly these values.
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooILinkFrame* top = thread->fLinkFrameQueue;
  int level = thread->fMCCounter;
  struct Case {
    const char* name;
    const char* thrown;
  } cases[] = {
      {"bThrows", "java/lang/InternalError: thrown by a native"},
      {"callBThrows", "java/lang/InternalError: thrown by a native"},
      {"jPending", "java/lang/InternalError: pending after a JNI native"},
      {"callJPending", "java/lang/InternalError: pending after a JNI native"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CallStatic(kKinds, c.name, "(I)I", 1).Thrown(), c.thrown) << c.name;
    // The exception has to be taken out of the thread when it is thrown, or it would still be
    // pending when the next native returns.
    EXPECT_EQ(thread->fJNIException, nullptr) << c.name;
    EXPECT_EQ(thread->fLinkFrameQueue, top) << c.name;
    EXPECT_EQ(thread->fMCCounter, level) << c.name;
  }
}

// Recursion through natives ends in StackOverflowError, not in a crash.
TEST_F(NativesTest, ANativeCallingItselfEndsInStackOverflowError) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooILinkFrame* top = thread->fLinkFrameQueue;
  // Just the class of the exception is compared. The frames of all the nested calls must be
  // unlinked again by the throw, which the next check confirms.
  EXPECT_EQ(CallStatic(kKinds, "recurse", "(I)I", 0).fClass, "java/lang/StackOverflowError");
  EXPECT_EQ(thread->fLinkFrameQueue, top);
  // The thread goes on calling natives afterwards.
  EXPECT_EQ(CallStatic(kKinds, "callBI", "()I").Int(), (i32)0x89ABCDEF);
}

// A native that leaves a link frame behind is reported and the frame dropped.
TEST_F(NativesTest, ALinkFrameLeftByANativeIsReportedAndDropped) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooILinkFrame* top = thread->fLinkFrameQueue;
  // The call itself still succeeds: the leftover frame causes a message and no exception.
  std::string printed = Printed([] { EXPECT_TRUE(CallStatic(kKinds, "bLeaks", "()V").Void()); });
  EXPECT_EQ(printed, "NORQ ERROR: Method nat/Kinds.bLeaks()V left wrong linkframe on stack!\n");
  EXPECT_EQ(thread->fLinkFrameQueue, top);
  // Through a Java caller the text starts with "Native method" instead of "Method", so the two
  // paths are told apart by their output.
  printed = Printed([] { EXPECT_TRUE(CallStatic(kKinds, "callBLeaks", "()V").Void()); });
  EXPECT_EQ(printed, "NORQ ERROR: Native method nat/Kinds.bLeaks()V left wrong linkframe on stack!\n");
  EXPECT_EQ(thread->fLinkFrameQueue, top);
}

// Calls through method references go through the transition's kind checks: a reference whose
// kind does not fit its method is named and refused; a fitting one runs the native.
TEST_F(NativesTest, MethodReferenceCallsAreCheckedByKind) {
  ooMethod* self = JavaMethod(kKinds, "bSelf", "(I)I");
  ooObject* kinds = NewJavaObject(kKinds);
  ASSERT_TRUE(self != nullptr && kinds != nullptr);
  // Builds a method reference by hand and calls it with the argument 4. Receiver and kind are
  // free, so that kinds which do not fit the method can be tried.
  auto call = [&](u8 kind, ooObject* receiver) {
    ooTransitionVector record;
    memset(&record, 0, sizeof(record));
    record.fClass = self->fClass;
    record.fMethod = self;
    // The kind shares one byte with the state flags. The record is marked as resolved because its
    // class and method have been filled in above.
    record.fState = (u8)((kind << ooTransitionVector::kKindShift) | ooTransitionVector::kResolved |
                         ooTransitionVector::kClassCached);
    JavaResult result;
    result.fCalled = true;
    // Points into the result record, so the value of the call can be read with Int() just like
    // that of an ordinary call.
    ooJValue* out = &result.fValue;
    java_harness::RunCaught([&] { ooTransitionVector_CallMethod(out, &record, receiver, 4); }, &result);
    return result;
  };
  JavaResult refused;
  // The method is an instance method, so a static reference to it is refused although a receiver
  // is supplied.
  std::string printed = Printed([&] { refused = call(ooTransitionVector::kStaticMethod, kinds); });
  EXPECT_EQ(printed,
            "NORQ ERROR: Attempted to call non-static method through static transition vector nat/Kinds.bSelf(I)I\n");
  EXPECT_EQ(refused.fClass, "java/lang/InternalError");
  sSeen = {};
  // The native adds 1 to the argument 4. The last call uses the same kind without a receiver and
  // must end in an exception before the native runs on null.
  EXPECT_EQ(call(ooTransitionVector::kNonvirtualMethod, kinds).Int(), 5);
  EXPECT_EQ(sSeen.self, kinds);
  EXPECT_EQ(call(ooTransitionVector::kNonvirtualMethod, nullptr).fClass, "java/lang/NullPointerException");
}

// ---- The JNI options -----------------------------------------------------------------------

std::string ThreadName() {
  char name[64];
  // %T is a conversion of the VM's formatter, not of the C library. The expected messages get the
  // thread's name through it.
  ooFormat_snprintf(name, sizeof(name), "%T", ooThread_GetCurrent());
  return name;
}

// The option belongs to the whole process, so it is set just around the calls and put back before
// the results are checked; later tests would otherwise run with it.
TEST_F(NativesTest, VerifyJNIReplacesAnInvalidObjectByNull) {
  ooOptions::sInstance.fVerifyJNI = 1;
  JavaResult direct, fromJava;
  std::string printed = Printed([&] {
    direct = CallStatic(kKinds, "jBadObject", "()Ljava/lang/Object;");
    fromJava = CallStatic(kKinds, "callJBadObject", "()Ljava/lang/Object;");
  });
  ooOptions::sInstance.fVerifyJNI = 0;
  EXPECT_EQ(direct.Object(), nullptr);
  EXPECT_EQ(fromJava.Object(), nullptr);
  std::string line = "NORQ ERROR: [" + ThreadName() +
                     "] JNI method nat/Kinds.jBadObject()Ljava/lang/Object; returned INVALID object = 0x12345678\n";
  // One line for the direct call and one for the call from Java, both naming the native and not
  // its caller.
  EXPECT_EQ(printed, line + line);
  // A real object passes.
  ooObject* object = NewJavaObject("java/lang/Object");
  ooOptions::sInstance.fVerifyJNI = 1;
  JavaResult passed;
  printed = Printed([&] { passed = CallStatic(kKinds, "jL", "(Ljava/lang/Object;)Ljava/lang/Object;", object); });
  ooOptions::sInstance.fVerifyJNI = 0;
  EXPECT_EQ(passed.Object(), object);
  EXPECT_EQ(printed, "");
}

// Each JNI call prints one line on entry and one on return. callJV appears under the name jV,
// since the native is traced and not the Java method that calls it.
TEST_F(NativesTest, VerboseJNITracesEachJNICall) {
  ooOptions::sInstance.fVerboseJNI = 1;
  std::string printed = Printed([] {
    CallStatic(kKinds, "jI", "()I");
    CallStatic(kKinds, "callJV", "()V");
    CallStatic(kKinds, "bI", "()I");  // built-in natives are not traced
  });
  ooOptions::sInstance.fVerboseJNI = 0;
  std::string thread = ThreadName();
  EXPECT_EQ(printed, "[JNI] Thread \"" + thread + "\" calling nat/Kinds.jI\n" +
                         "[JNI] Thread \"" + thread + "\" returned from nat/Kinds.jI\n" +
                         "[JNI] Thread \"" + thread + "\" calling nat/Kinds.jV\n" +
                         "[JNI] Thread \"" + thread + "\" returned from nat/Kinds.jV\n");
}

// ---- The class library's natives -----------------------------------------------------------

TEST_F(NativesTest, ParameterPassingToANative) {
  // The int given to toNative becomes the third of eleven arguments. All correct gives 42; a wrong
  // one gives its position as a negative number, -3 here and -11 for the wrong last argument
  // below.
  JavaResult result;
  std::string printed = Printed([&] { result = CallStatic("nat/Params", "toNative", "(I)I", 3); });
  EXPECT_EQ(result.Int(), 42);
  EXPECT_EQ(printed,
            "a1 : 1\na2 : 2\na3 : 3\na4 : 4\na5 : 5\na6 : 6\na7 : 7\na8 : 8\na9 : 9\na10: 10\na11: 11\n");
  printed = Printed([&] { result = CallStatic("nat/Params", "toNative", "(I)I", 99); });
  EXPECT_EQ(result.Int(), -3) << "a wrong third argument";
  EXPECT_NE(printed.find("a3 : 99\n"), std::string::npos) << printed;
  // From a call into Java, with a wrong last argument.
  printed = Printed([&] {
    // Mixes one-word and two-word arguments, so an error in the size of one shifts those after it.
    // The casts to i64 make the J arguments 64 bits wide; a plain 5 would be an int.
    result = CallStatic("norq/lang/VMSupport", "assertParameterPassingToNative", "(IDIFJIIDDJI)I", 1, 2.0, 3, 4.0,
                        (i64)5, 6, 7, 8.0, 9.0, (i64)10, 12);
  });
  EXPECT_EQ(result.Int(), -11);
}

TEST_F(NativesTest, CharacterAndClockRows) {
  EXPECT_EQ(CallStatic("nat/Params", "digit", "(C)Z", '7').Narrow(ooJValue::kBoolean), 1);
  EXPECT_EQ(CallStatic("nat/Params", "digit", "(C)Z", 'x').Narrow(ooJValue::kBoolean), 0);
  EXPECT_EQ(CallStatic("nat/Params", "upper", "(C)C", 'q').Narrow(ooJValue::kChar), 'Q');
  EXPECT_EQ(CallStatic("java/lang/Character", "getType", "(C)I", 'a').Int(), kCharLowerCaseLetter);
  EXPECT_EQ(CallStatic("java/lang/Character", "forDigit", "(II)C", 11, 16).Narrow(ooJValue::kChar), 'b');
  // The lower limit also catches a wrong unit: a count in seconds would be about a thousand times
  // too small.
  i64 millis = CallStatic("nat/Params", "sinceEpoch", "()J").Long();
  EXPECT_GT(millis, 1500000000000ll) << "milliseconds since 1970";
}

// Every table is registered, in the list's order, under its own class name, with no more rows
// than its class will have.
TEST_F(NativesTest, TheBuiltinTablesAreRegisteredInOrder) {
  // The registration order and row counts, written out here rather than read from the list the
  // tables are built from, so that a change to that list shows.
  const struct {
    const char* className;
    // An upper limit and not an exact count, so a table with fewer rows passes.
    u32 rows;
  } expected[] = {
    {"norq/io/PathResolver", 6}, {"java/io/FileDescriptor", 2}, {"java/io/File", 26},
    {"java/io/FileInputStream", 6}, {"java/io/FileOutputStream", 5},
    {"java/io/RandomAccessFile", 10}, {"norq/nwt/NORQFile", 2},
    {"norq/nwt/NORQRandomAccessFile", 5}, {"java/io/ObjectStreamClass", 8},
    {"java/io/ObjectInputStream", 16}, {"java/io/ObjectOutputStream", 3}, {"java/io/Console", 3},
    {"java/lang/Class", 41}, {"java/lang/ClassLoader", 11}, {"java/lang/SystemClassLoader", 1},
    {"java/lang/Compiler", 6}, {"java/lang/Double", 4}, {"java/lang/Float", 3},
    {"java/lang/Integer", 2}, {"java/lang/Long", 2}, {"java/lang/Math", 24},
    {"java/lang/StrictMath", 24}, {"java/lang/Object", 6}, {"java/lang/Runtime", 12},
    {"norq/security/SHA1", 6}, {"java/lang/SecurityManager", 4},
    {"java/security/AccessController", 7}, {"norq/util/CLSCache", 1}, {"java/net/InetAddress", 6},
    {"java/net/PlainSocketImpl", 14}, {"java/net/PlainDatagramSocketImpl", 16},
    {"java/net/SocketInputStream", 2}, {"java/net/SocketOutputStream", 3},
    {"java/net/NativeNetworkInterfaceImpl", 9}, {"java/net/LinuxNetworkInterfaceImpl", 1},
    {"java/net/SelectorImpl", 1}, {"norq/nio/channels/FileChannelImpl", 12},
    {"java/util/concurrent/atomic/AtomicLong", 1}, {"java/nio/DirectByteBuffer", 9},
    {"java/nio/MappedByteBuffer", 3}, {"java/lang/String", 34}, {"java/lang/StringBuffer", 6},
    {"java/lang/Character", 24}, {"java/lang/System", 12}, {"java/lang/Thread", 18},
    {"java/lang/Throwable", 4}, {"java/lang/reflect/Array", 21}, {"java/lang/reflect/Field", 20},
    {"java/lang/reflect/Method", 5}, {"java/lang/reflect/Constructor", 4},
    {"java/lang/reflect/Proxy", 2}, {"java/lang/ref/Reference", 2},
    {"java/lang/ref/ReferenceQueue", 2}, {"java/math/BitLevel", 1}, {"java/math/Division", 1},
    {"java/math/Multiplication", 2}, {"norq/util/JarFile", 11}, {"java/util/zip/Adler32", 2},
    {"java/util/zip/CRC32", 2}, {"java/util/zip/Inflater", 8}, {"java/util/zip/Deflater", 7},
    {"norq/lang/UnixProcess", 3}, {"norq/lang/VMSupport", 73}, {"norq/io/TextEncodingConverter", 2},
    {"norq/util/UTF", 6}, {"norq/net/ssl/TinySSL", 1}, {"norq/net/ssl/SSLSessionImpl", 3},
    {"norq/security/crypto/engines/RC4Engine", 1}, {"java/lang/ThreadGroup", 6},
    {"norq/comm/Serial", 8}, {"norq/lang/management/MemoryMXBeanImpl", 7},
    {"norq/lang/management/MemoryManagerMXBeanImpl", 1},
    {"norq/lang/management/ClassLoadingMXBeanImpl", 5},
    {"norq/lang/management/GarbageCollectorMXBeanImpl", 2},
    {"norq/lang/management/RuntimeMXBeanImpl", 2},
    {"norq/lang/management/MemoryPoolMXBeanImpl", 14},
    {"norq/lang/management/MemoryNotificationThread", 1},
    {"norq/lang/management/MemoryNotificationThreadShutdown", 1},
    {"norq/lang/management/ThreadMXBeanImpl", 25},
    {"norq/lang/management/CompilationMXBeanImpl", 1}, {"sun/misc/Unsafe", 19},
    {"norq/lang/rm/ResourceManager", 7},
  };
  static_assert(sizeof(expected) / sizeof(expected[0]) == 82, "82 tables");
  // Stops the test on a different count, because the loop below uses the same index for the
  // hand-written list and would otherwise read past its end.
  ASSERT_EQ(kNativeTableCount, 82u);
  u32 total = 0;
  for (u32 i = 0; i < kNativeTableCount; i++) {
    ooNativeTable* table = kNativeTables[i];
    EXPECT_STREQ(table->fClassName, expected[i].className);
    // Just the links between neighbours are compared; what lies before the first table and after
    // the last is left open.
    if (i + 1 < kNativeTableCount) {
      EXPECT_EQ(table->fNext, kNativeTables[i + 1]) << table->fClassName;
    }
    if (i > 0) {
      EXPECT_EQ(table->fPrevious, kNativeTables[i - 1]) << table->fClassName;
    }
    u32 rows = 0;
    while (table->fMethods[rows].fName != nullptr) rows++;
    EXPECT_LE(rows, expected[i].rows) << table->fClassName;
    // Adds up the hand-written limits, not the rows found, so the sum checks the list above
    // against slips in editing.
    total += expected[i].rows;
  }
  EXPECT_EQ(total, 699u);
  // Index 23 is the last of the 24 rows allowed for this class, so the check pins down the end of
  // the table as well as the function stored there.
  EXPECT_EQ(kNativeTables[kNativeTableIndex_java_lang_Character]->fMethods[23].fFunction,
            (void*)ooCharacter_getDirectionality);
}

}  // namespace
