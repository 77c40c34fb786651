// Exception dispatch in running Java code: handlers across frames, catch types that cannot load,
// stack exhaustion with unresolved catch types, ThreadDeath at shut-down, the catch and throw
// traces, recorded stacks as text and as StackTraceElements, and the calling class of a thread
// stopped in Java frames.
#include <string.h>

#include <string>

#include "classes/ooByteCode.h"
#include "classes/ooJClass.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooThrowable.h"
#include "engine/ooWellKnown.h"
#include "options/ooOptions.h"
#include "platform/ooThreadUnix.h"
#include "tests/unit/common/java_harness.h"
#include "tests/unit/common/thread_waits.h"
#include "threads/ooJThreadStack.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

const char kDispatch[] = "exc/Dispatch";

class DispatchJava : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
  void SetUp() override { fSaved = ooOptions::sInstance; }
  void TearDown() override { ooOptions::sInstance = fSaved; }
  ooOptions fSaved;
};

// Runs body with standard output captured.
template <typename Body>
std::string Stdout(Body body) {
  testing::internal::CaptureStdout();
  body();
  fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

TEST_F(DispatchJava, TheCallerWhoseInvokeLiesInTheRangeCatches) {
  EXPECT_EQ(5, CallStatic(kDispatch, "callerCatches", "(I)I", 2).Int());
  EXPECT_EQ(-1, CallStatic(kDispatch, "callerCatches", "(I)I", 0).Int());
}

TEST_F(DispatchJava, ACatchTypeThatCannotLoadNeitherMatchesNorReplacesTheException) {
  EXPECT_EQ(-1, CallStatic(kDispatch, "missingTypeFirst", "(I)I", 0).Int());
  EXPECT_EQ("java/lang/ArithmeticException: / by zero", CallStatic(kDispatch, "missingTypeOnly", "(I)I", 0).Thrown());
  // Tried again at the next throw: still missing, still no match.
  EXPECT_EQ("java/lang/ArithmeticException: / by zero", CallStatic(kDispatch, "missingTypeOnly", "(I)I", 0).Thrown());
  EXPECT_EQ(5, CallStatic(kDispatch, "missingTypeOnly", "(I)I", 2).Int());
}

TEST_F(DispatchJava, AthrowOfNullThrowsNullPointerException) {
  EXPECT_EQ(-1, CallStatic(kDispatch, "throwNull", "(I)I", 0).Int());
  EXPECT_EQ("java/lang/NullPointerException", CallStatic(kDispatch, "throwNullUncaught", "()V").Thrown());
}

// The catch type of the method's only handler: its constant is still unresolved.
bool CatchTypeUnresolved(const char* methodName) {
  ooMethod* method = JavaMethod(kDispatch, methodName, "()I");
  if (method == nullptr) return false;
  const u16* table = ooByteCode::GetExceptionTable(method->fByteCode);
  EXPECT_NE(nullptr, table);
  if (table == nullptr) return false;
  EXPECT_EQ(1, table[0]);
  u16 index = table[4];
  return (((ooJClass*)method->fClass)->fTags[index] & ooJClass::kResolved) == 0;
}

TEST_F(DispatchJava, StackOverflowErrorIsCaughtAsErrorWithoutResolvingTheCatchType) {
  EXPECT_EQ(-3, CallStatic(kDispatch, "overflowCaughtAsError", "()I").Int());
  EXPECT_TRUE(CatchTypeUnresolved("overflowCaughtAsError"));
  EXPECT_EQ("java/lang/StackOverflowError", CallStatic(kDispatch, "overflowNotRuntime", "()I").Thrown());
  EXPECT_TRUE(CatchTypeUnresolved("overflowNotRuntime"));
  // The thread goes on, and a second overflow is caught the same way.
  EXPECT_EQ(-1, CallStatic(kDispatch, "callerCatches", "(I)I", 0).Int());
  EXPECT_EQ(-3, CallStatic(kDispatch, "overflowCaughtAsError", "()I").Int());
}

TEST_F(DispatchJava, AThreadDeathPassesEveryHandlerOnceShutDownHasStarted) {
  i32* started = (i32*)ooWellKnown_Static(kWK_Runtime_shutdownStarted);
  ooObject* death = ooWellKnown_NewThreadDeath();
  ASSERT_NE(nullptr, death);
  ooObject* other = ooException::IllegalArgument();
  const char* kCatchAny = "(Ljava/lang/Throwable;)I";
  EXPECT_EQ(1, CallStatic(kDispatch, "catchAny", kCatchAny, death).Int());
  *started = 1;
  JavaResult passed = CallStatic(kDispatch, "catchAny", kCatchAny, death);
  JavaResult caught = CallStatic(kDispatch, "catchAny", kCatchAny, other);
  *started = 0;
  EXPECT_EQ("java/lang/ThreadDeath", passed.Thrown());
  EXPECT_EQ(death, passed.fThrown);
  EXPECT_EQ(1, caught.Int());
}

// ---------------------------------------------------------------------------------
// Traces

TEST_F(DispatchJava, CatchTraceShowsTheExceptionItsDetailAndTheStack) {
  ooOptions::sInstance.fTraceCatch = 1;
  std::string text = Stdout([] { EXPECT_EQ(-1, CallStatic(kDispatch, "callerCatches", "(I)I", 0).Int()); });
  EXPECT_EQ(
      "---=== EXCEPTION CAUGHT TRACE ===---\n"
      "Exception : java/lang/ArithmeticException\n"
      "Detail    : / by zero\n"
      "\tat exc/Dispatch.divide(I)I (Dispatch.java:8:3)\n"
      "\tat exc/Dispatch.callerCatches(I)I (Dispatch.java:14:1)\n"
      "---==============================---\n",
      text);
  // Without a message there is no detail line; nothing is printed when nothing is caught.
  text = Stdout([] { EXPECT_EQ(-5, CallStatic("exc/Dispatch", "npe", "([I)I", (ooObject*)nullptr).Int()); });
  EXPECT_EQ(0u, text.find("---=== EXCEPTION CAUGHT TRACE ===---\nException : java/lang/NullPointerException\n\tat "))
      << text;
  EXPECT_EQ(std::string::npos, text.find("Detail")) << text;
  text = Stdout([] { EXPECT_TRUE(CallStatic(kDispatch, "divide", "(I)I", 0).Threw()); });
  EXPECT_EQ("", text);
}

TEST_F(DispatchJava, ThrowTraceReadsTheDetailAndTheRecordedStackOfTheThrowable) {
  ooOptions::sInstance.fTraceThrow = 1;
  std::string text = Stdout([] { EXPECT_TRUE(CallStatic(kDispatch, "divide", "(I)I", 0).Threw()); });
  EXPECT_NE(std::string::npos, text.find("Exception thrown java/lang/ArithmeticException at\n")) << text;
  EXPECT_NE(std::string::npos, text.find("Detail    : / by zero\n")) << text;
  EXPECT_NE(std::string::npos, text.find("Caused by:\n\tat exc/Dispatch.divide(I)I (Dispatch.java:8:3)\n")) << text;
}

// The recorded trace of the ArithmeticException that Dispatch.caught hands out.
ooArray* CaughtTrace() {
  JavaResult result = CallStatic(kDispatch, "caught", "(I)Ljava/lang/Throwable;", 0);
  ooObject* throwable = result.Object();
  EXPECT_STREQ("java/lang/ArithmeticException", throwable != nullptr ? ooObject::GetClassName(throwable) : "none");
  return throwable != nullptr ? ooThrowable_GetStackTrace(throwable) : nullptr;
}

TEST_F(DispatchJava, RecordedFramesRenderAsText) {
  ooArray* trace = CaughtTrace();
  ASSERT_NE(nullptr, trace);
  ASSERT_EQ(2, trace->fInt[0]) << "divide and caught";
  EXPECT_EQ("\tat exc.Dispatch.divide(I)I (Dispatch.java:8:3)", JavaText(ooThrowable_TraceToString(trace, 0)));
  EXPECT_EQ("\tat exc.Dispatch.caught(I)Ljava/lang/Throwable; (Dispatch.java:99:1)",
            JavaText(ooThrowable_TraceToString(trace, 1)));
  ooOptions::sInstance.fDecimalOffsets = 0;
  EXPECT_EQ("\tat exc.Dispatch.divide(I)I (Dispatch.java:8:0x3)", JavaText(ooThrowable_TraceToString(trace, 0)));
}

// What an element of the trace tells through its getters.
std::string Describe(ooObject* element) {
  const char* kClass = "java/lang/StackTraceElement";
  std::string text = JavaText(CallMethod(JavaMethod(kClass, "getClassName", "()Ljava/lang/String;"), element).Object());
  text += " " + JavaText(CallMethod(JavaMethod(kClass, "getMethodName", "()Ljava/lang/String;"), element).Object());
  text += " " + JavaText(CallMethod(JavaMethod(kClass, "getFileName", "()Ljava/lang/String;"), element).Object());
  text += " " + std::to_string(CallMethod(JavaMethod(kClass, "getLineNumber", "()I"), element).Int());
  text += CallMethod(JavaMethod(kClass, "isNativeMethod", "()Z"), element).Narrow(ooJValue::kBoolean) ? " native" : "";
  return text;
}

TEST_F(DispatchJava, RecordedFramesBecomeStackTraceElements) {
  ooArray* trace = CaughtTrace();
  ASSERT_NE(nullptr, trace);
  EXPECT_EQ("exc.Dispatch divide Dispatch.java 8", Describe(ooThrowable_TraceGetElement(trace, 0)));
  // Without debug information the offset stands in for the line.
  ooClass* klass = JavaClass(kDispatch);
  ASSERT_NE(nullptr, klass);
  ooString** debugInfo = klass->fDebugInfo;
  klass->fDebugInfo = nullptr;
  std::string bare = Describe(ooThrowable_TraceGetElement(trace, 0));
  klass->fDebugInfo = debugInfo;
  EXPECT_EQ("exc.Dispatch divide <null> 3", bare);
}

// ---------------------------------------------------------------------------------
// Calling class

struct Spinner {
  ooArray* flag;
  ooThreadUnix* volatile record;
  int done;
};

void RunSpin(ooThreadUnix* thread, void* argument) {
  Spinner* spinner = (Spinner*)argument;
  spinner->record = thread;
  CallStatic("exc/SpinCaller", "run", "([I)I", (ooObject*)spinner->flag);
  __atomic_store_n(&spinner->done, 1, __ATOMIC_RELEASE);
}

TEST_F(DispatchJava, TheCallingClassOfAThreadStoppedInJavaFrames) {
  ooClass* spinnerClass = JavaClass("exc/Spinner");
  ooClass* callerClass = JavaClass("exc/SpinCaller");
  static Spinner spinner;
  spinner.flag = NewJavaArray("[I", 2);
  ASSERT_NE(spinner.flag, nullptr);
  // Registered like a Java thread: the stop holds it at its next instruction, its frames
  // published there.
  ASSERT_NE(ooThreadUnix::NewSystemThread(RunSpin, &spinner, "spinner", -1, true), nullptr);
  // The flag is set by the spinning Java method itself: from then on the thread is in Java
  // frames. Its chain is not walked while it runs (frames come and go under the reader).
  ASSERT_TRUE(WaitUntil([] {
    return spinner.record != 0 && __atomic_load_n(&spinner.flag->fInt[1], __ATOMIC_RELAXED) != 0;
  }));
  ooThreadUnix* thread = spinner.record;
  ooThreadQueue::StopTheWorld(false, true);
  ooClass* depths[4];
  for (u32 depth = 0; depth < 4; depth++) depths[depth] = ooJThread_GetCallingClass(thread, depth);
  ooObject* loader = ooJThread_GetCallingClassLoader(thread, kFirstClassLoader);
  ooClass* loaded = ooJThread_GetClassLoadedClass(thread);
  ooThreadQueue::ResumeTheWorld(true);
  __atomic_store_n(&spinner.flag->fInt[0], 1, __ATOMIC_RELAXED);
  ASSERT_TRUE(WaitUntil([] { return __atomic_load_n(&spinner.done, __ATOMIC_ACQUIRE) == 1; }));

  EXPECT_EQ(spinnerClass, depths[0]);
  EXPECT_EQ(spinnerClass, depths[1]);
  EXPECT_EQ(callerClass, depths[2]);
  EXPECT_EQ(nullptr, depths[3]);
  // No class on this stack has a class loader object.
  EXPECT_EQ(nullptr, loader);
  EXPECT_EQ(nullptr, loaded);
}

}  // namespace
