// Method entry points after linking: the choice of invoker and return routine, the switch of
// method events, the first-call check and the trace lines of the method hooks.
#include "link_support.h"

#include <map>

#include "engine/ooFrame.h"
#include "engine/ooInvokers.h"
#include "engine/ooMethodTrace.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

// Names of the entry-point words, so that a mismatch reads as names.
std::string EntryName(void* entry) {
  // Keyed by routine address and built once. A new entry routine needs a row here, or it reads as
  // <other> in the expectations.
  const std::map<void*, const char*> names = {
      {ooInvoker_Interpreted, "Interpreted"},
      {ooInvoker_InterpretedTraced, "InterpretedTraced"},
      {ooInvoker_InterpretedSync, "InterpretedSync"},
      {ooInvoker_InterpretedSyncTraced, "InterpretedSyncTraced"},
      {ooInvoker_InterpretedStaticSync, "InterpretedStaticSync"},
      {ooInvoker_InterpretedStaticSyncTraced, "InterpretedStaticSyncTraced"},
      {ooInvoker_Native, "Native"},
      {ooInvoker_NativeTraced, "NativeTraced"},
      {ooInvoker_NativeStub, "NativeStub"},
      {ooInvoker_Abstract, "Abstract"},
      {ooInvoker_FirstCall, "FirstCall"},
      {ooReturn_Void, "Void"},
      {ooReturn_VoidTraced, "VoidTraced"},
      {ooReturn_VoidSync, "VoidSync"},
      {ooReturn_VoidSyncTraced, "VoidSyncTraced"},
      {ooReturn_Word, "Word"},
      {ooReturn_WordTraced, "WordTraced"},
      {ooReturn_WordSync, "WordSync"},
      {ooReturn_WordSyncTraced, "WordSyncTraced"},
      {ooReturn_Reference, "Reference"},
      {ooReturn_ReferenceTraced, "ReferenceTraced"},
      {ooReturn_ReferenceSync, "ReferenceSync"},
      {ooReturn_ReferenceSyncTraced, "ReferenceSyncTraced"},
      {ooReturn_Long, "Long"},
      {ooReturn_LongTraced, "LongTraced"},
      {ooReturn_LongSync, "LongSync"},
      {ooReturn_LongSyncTraced, "LongSyncTraced"},
  };
  auto found = names.find(entry);
  // A null entry or an unknown address ends up here instead of failing the lookup.
  return found != names.end() ? found->second : "<other>";
}

// Joins both words, as in Interpreted/Word, so that one comparison checks the invoker together
// with its return routine.
std::string EntryPoints(ooMethod* method) {
  return EntryName(method->fInvoker) + "/" + EntryName(method->fInvokerReturn);
}

// Links without asking for initialisation. The methods are left at the FirstCall invoker, which is
// where these tests start from.
void Link(ooClass* klass) { ooClass::Prepare(klass, 1, 0); }

// A native function for methods bound by hand; never called here.
extern "C" void boundByHand() {}

// Method events of the test NameSpace are switched off again whatever a test did.
class EntryPointsTest : public testing::Test {
 protected:
  void TearDown() override { ooNameSpace::SetMethodEventMode(NS(), false); }
};

TEST_F(EntryPointsTest, InvokerAndReturnRoutineFollowFlagsReturnTypeAndEvents) {
  const u16 P = ooMethod::PUBLIC, S = ooMethod::STATIC, Y = ooMethod::SYNC, N = ooMethod::NATIVE;
  ClassShape shape;
  shape.name = "entry/Shapes";
  shape.flags = ooClass::PUBLIC | ooClass::ABSTRACT;
  // The descriptors cover the kinds of return value, and the flags cover the combinations of
  // static, synchronized, native and abstract that change the invoker.
  shape.methods = {{"staticSyncInt", "()I", u16(P | S | Y)},
                   {"array", "()[I", P},
                   {"objectArray", "()[Ljava/lang/Object;", P},
                   {"object", "(J)Ljava/lang/Object;", P},
                   {"syncLong", "(I)J", u16(P | Y)},
                   {"dbl", "()D", u16(P | S)},
                   {"nothing", "()V", P},
                   {"syncVoid", "()V", u16(P | Y)},
                   {"nat", "()Z", u16(P | N)},
                   {"staticSyncNative", "()F", u16(P | S | Y | N)},
                   {"abs", "()C", u16(P | ooMethod::ABSTRACT)}};
  ooClass* klass = MakeClass(shape);
  Link(klass);
  // An untraced native is bound when its invokers are set: bound, it gets its own entry.
  for (const char* name : {"nat", "staticSyncNative"}) MethodOf(klass, name)->fNativeProc = (void*)boundByHand;

  // The return type picks the routine: Void for V, Long for J and D, Reference for a class type,
  // and Word for the rest, which includes both array types. Sync is added for synchronized
  // methods. Static counts only together with sync, so dbl has the plain Interpreted invoker. The
  // native entries have no sync form; there only the return routine shows it.
  struct Case {
    const char* name;
    const char* plain;
    // Used both when a trace is asked for and when method events are on. An abstract method keeps
    // its Abstract invoker even then; only its return routine changes.
    const char* traced;
  } cases[] = {
      {"staticSyncInt", "InterpretedStaticSync/WordSync", "InterpretedStaticSyncTraced/WordSyncTraced"},
      {"array", "Interpreted/Word", "InterpretedTraced/WordTraced"},
      {"objectArray", "Interpreted/Word", "InterpretedTraced/WordTraced"},
      {"object", "Interpreted/Reference", "InterpretedTraced/ReferenceTraced"},
      {"syncLong", "InterpretedSync/LongSync", "InterpretedSyncTraced/LongSyncTraced"},
      {"dbl", "Interpreted/Long", "InterpretedTraced/LongTraced"},
      {"nothing", "Interpreted/Void", "InterpretedTraced/VoidTraced"},
      {"syncVoid", "InterpretedSync/VoidSync", "InterpretedSyncTraced/VoidSyncTraced"},
      {"nat", "NativeStub/Word", "NativeTraced/WordTraced"},
      {"staticSyncNative", "NativeStub/WordSync", "NativeTraced/WordSyncTraced"},
      {"abs", "Abstract/Word", "Abstract/WordTraced"},
  };
  for (const Case& c : cases) {
    ooMethod* method = MethodOf(klass, c.name);
    ASSERT_NE(method, nullptr) << c.name;
    // Linking gives this entry to every method of the class, the native and abstract ones
    // included.
    EXPECT_EQ(EntryName(method->fInvoker), "FirstCall") << c.name;
    ooMethod::SetInvokers(method, false);
    EXPECT_EQ(EntryPoints(method), c.plain) << c.name;
    ooMethod::SetInvokers(method, true);
    EXPECT_EQ(EntryPoints(method), c.traced) << c.name << " asked for a trace";
    // Set directly rather than through SetMethodEventMode, so that SetInvokers alone is
    // responsible for the change. The argument is false here, which shows that the mode by itself
    // is enough for the traced routines.
    NS()->fMethodEventMode = 1;
    ooMethod::SetInvokers(method, false);
    EXPECT_EQ(EntryPoints(method), c.traced) << c.name << " with method events on";
    // Switched off again because the next method's plain expectation relies on it.
    NS()->fMethodEventMode = 0;
  }
}

// A JNI native keeps the plain native invoker while -verify:jni or -verbose:jni is on, so
// that every call goes through the checks; a built-in native gets its own entry regardless.
TEST_F(EntryPointsTest, JNINativesKeepThePlainInvokerUnderTheJNIOptions) {
  ClassShape shape;
  shape.name = "entry/JNIOptions";
  // Two natives with the same signature and, further down, the same function. They differ only in
  // the JNI flag, so a different entry can come only from that.
  shape.methods = {{"jni", "()I", u16(ooMethod::PUBLIC | ooMethod::NATIVE)},
                   {"builtin", "()I", u16(ooMethod::PUBLIC | ooMethod::NATIVE)}};
  ooClass* klass = MakeClass(shape);
  Link(klass);
  ooMethod* jni = MethodOf(klass, "jni");
  ooMethod* builtin = MethodOf(klass, "builtin");
  jni->fNativeProc = (void*)boundByHand;
  jni->fFlags |= ooMethod::JNI;
  builtin->fNativeProc = (void*)boundByHand;
  ooOptions* options = &ooOptions::sInstance;
  struct Case {
    u8 verify, verbose;
    // The first row gives the JNI native its own entry; the later rows must take it away again, so
    // SetInvokers has to replace an entry that is already set.
    const char* jni;
  } cases[] = {{0, 0, "NativeStub/Word"}, {1, 0, "Native/Word"}, {0, 1, "Native/Word"}};
  for (const Case& c : cases) {
    options->fVerifyJNI = c.verify;
    options->fVerboseJNI = c.verbose;
    ooMethod::SetInvokers(jni, false);
    ooMethod::SetInvokers(builtin, false);
    EXPECT_EQ(EntryPoints(jni), c.jni) << (int)c.verify << (int)c.verbose;
    EXPECT_EQ(EntryPoints(builtin), "NativeStub/Word") << (int)c.verify << (int)c.verbose;
  }
  // The options are shared by the whole process. The loop uses EXPECT and not ASSERT, so a
  // mismatch there still reaches this reset.
  options->fVerifyJNI = 0;
  options->fVerboseJNI = 0;
}

TEST_F(EntryPointsTest, SpecialInvokersAreFirstCallNativeTracedAndAnyOther) {
  // A zeroed method is enough, since the cases change nothing but its invoker.
  ooMethod method = {};
  // Its address serves as an entry that matches none of the known routines.
  int stub = 0;
  // The traced interpreted invokers are not special, but the traced native one is. That is why
  // switching events off restores interpreted methods and leaves a traced native as it is.
  struct Case {
    void* invoker;
    bool special;
  } cases[] = {
      {ooInvoker_Abstract, false},
      {ooInvoker_Interpreted, false},
      {ooInvoker_InterpretedSync, false},
      {ooInvoker_InterpretedStaticSync, false},
      {ooInvoker_Native, false},
      {ooInvoker_InterpretedTraced, false},
      {ooInvoker_InterpretedSyncTraced, false},
      {ooInvoker_InterpretedStaticSyncTraced, false},
      {ooInvoker_FirstCall, true},
      {ooInvoker_NativeTraced, true},
      {ooInvoker_NativeStub, true},
      {&stub, true},  // any other entry
      {nullptr, true},  // not linked
  };
  for (const Case& c : cases) {
    method.fInvoker = c.invoker;
    EXPECT_EQ(ooMethod::HasSpecialInvoker(&method), c.special) << EntryName(c.invoker);
  }
}

TEST_F(EntryPointsTest, MethodProfilerStopIsNeverTraced) {
  ClassShape shape;
  shape.name = "norq/lang/VMSupport";
  // The second method shares the name but not the descriptor, and the third only the descriptor,
  // so the exemption has to match both.
  shape.methods = {{"methodProfilerStop", "()V", ooMethod::PUBLIC | ooMethod::STATIC},
                   {"methodProfilerStop", "(I)V", ooMethod::PUBLIC | ooMethod::STATIC},
                   {"methodProfilerStart", "()V", ooMethod::PUBLIC | ooMethod::STATIC}};
  ooClass* klass = MakeClass(shape);
  Link(klass);
  ooMethod* stop = MethodOf(klass, "methodProfilerStop", "()V");
  ooMethod* stopWithArgument = MethodOf(klass, "methodProfilerStop", "(I)V");
  ooMethod* start = MethodOf(klass, "methodProfilerStart");
  // Moves the three off the FirstCall invoker. SetMethodEventMode leaves methods with that invoker
  // alone, and the checks below would then show nothing.
  for (ooMethod* method : {stop, stopWithArgument, start}) ooMethod::VerifyOnFirstCall(method);

  // methodProfilerStop()V is a built-in row of VMSupport's table, which takes over the Java
  // body: its native stub stays untraced, while the other two get the traced routines.
  ooNameSpace::SetMethodEventMode(NS(), true);
  EXPECT_EQ(EntryPoints(stop), "NativeStub/Void");
  EXPECT_EQ(EntryPoints(stopWithArgument), "InterpretedTraced/VoidTraced");
  EXPECT_EQ(EntryPoints(start), "InterpretedTraced/VoidTraced");
  // Asking for a trace directly must not get round the exemption either.
  ooMethod::SetInvokers(stop, true);
  EXPECT_EQ(EntryPoints(stop), "NativeStub/Void");
}

TEST_F(EntryPointsTest, EventsOnThenOffRestoreThePlainRoutinesAndLeaveSpecialInvokers) {
  ClassShape shape;
  shape.name = "entry/Switched";
  // Five starting points for the switch: two interpreted methods, an unbound native, a bound
  // native and a method that has not been called when events go on.
  shape.methods = {{"plain", "()I", ooMethod::PUBLIC},
                   {"sync", "()Ljava/lang/String;", ooMethod::PUBLIC | ooMethod::SYNC},
                   {"nat", "()V", ooMethod::PUBLIC | ooMethod::NATIVE},
                   {"stubbed", "()V", ooMethod::PUBLIC | ooMethod::NATIVE},
                   {"notYetCalled", "()J", ooMethod::PUBLIC}};
  ooClass* klass = MakeClass(shape);
  Link(klass);
  ooMethod* plain = MethodOf(klass, "plain");
  ooMethod* sync = MethodOf(klass, "sync");
  ooMethod* nat = MethodOf(klass, "nat");
  ooMethod* stubbed = MethodOf(klass, "stubbed");
  ooMethod* notYetCalled = MethodOf(klass, "notYetCalled");
  // nat has no function: its first call fails and leaves the plain native invoker. stubbed is
  // bound and gets its own entry.
  stubbed->fNativeProc = (void*)boundByHand;
  for (ooMethod* method : {plain, sync, stubbed}) ooMethod::VerifyOnFirstCall(method);
  // The missing function is reported by a throw, yet the method does not stay at FirstCall.
  EXPECT_EQ(Catch([&] { ooMethod::VerifyOnFirstCall(nat); }).className, "java/lang/UnsatisfiedLinkError");
  EXPECT_EQ(EntryPoints(nat), "Native/Void");
  EXPECT_EQ(EntryPoints(stubbed), "NativeStub/Void");
  // Remembered to show that the switch touches neither word of a method that is still waiting for
  // its first call.
  void* waitingReturn = notYetCalled->fInvokerReturn;

  ooNameSpace::SetMethodEventMode(NS(), true);
  EXPECT_EQ(NS()->fMethodEventMode, 1);
  EXPECT_EQ(EntryPoints(plain), "InterpretedTraced/WordTraced");
  EXPECT_EQ(EntryPoints(sync), "InterpretedSyncTraced/ReferenceSyncTraced");
  // The plain native invoker is not special, so the switch replaces it, while the bound native
  // keeps its own entry.
  EXPECT_EQ(EntryPoints(nat), "NativeTraced/VoidTraced");
  EXPECT_EQ(EntryPoints(stubbed), "NativeStub/Void");
  // Linking has already chosen the return routine for J; the untraced one stays until the first
  // call.
  EXPECT_EQ(EntryPoints(notYetCalled), "FirstCall/Long");
  EXPECT_EQ(notYetCalled->fInvokerReturn, waitingReturn);
  // Its first call gives it the routines of the mode now in force.
  ooMethod::VerifyOnFirstCall(notYetCalled);
  EXPECT_EQ(EntryPoints(notYetCalled), "InterpretedTraced/LongTraced");

  ooNameSpace::SetMethodEventMode(NS(), false);
  EXPECT_EQ(NS()->fMethodEventMode, 0);
  EXPECT_EQ(EntryPoints(plain), "Interpreted/Word");
  EXPECT_EQ(EntryPoints(sync), "InterpretedSync/ReferenceSync");
  // Set up while events were on, it still returns to the plain routines, just like the methods
  // that were switched from plain to traced.
  EXPECT_EQ(EntryPoints(notYetCalled), "Interpreted/Long");
  EXPECT_EQ(EntryPoints(stubbed), "NativeStub/Void");
  // The traced native invoker is special: it stays.
  EXPECT_EQ(EntryPoints(nat), "NativeTraced/VoidTraced");
}

TEST_F(EntryPointsTest, AMethodThatFailedVerificationThrowsAtEveryCall) {
  ClassShape shape;
  shape.name = "pkg/Cls";
  shape.methods = {{"m", "()V", ooMethod::PUBLIC}, {"ok", "()I", ooMethod::PUBLIC | ooMethod::STATIC}};
  ooClass* klass = MakeClass(shape);
  Link(klass);
  ooMethod* rejected = MethodOf(klass, "m");
  ooMethod* ok = MethodOf(klass, "ok");
  // Set by hand to stand for a failed verification, so the test needs no invalid byte code.
  rejected->fVMFlags |= ooMethod::VM_VERIFYFAILED;
  void* rejectedReturn = rejected->fInvokerReturn;

  // Two rounds, because a rejected method must stay at FirstCall: if the first throw changed the
  // invoker, the second call would skip the check.
  for (int call = 1; call <= 2; call++) {
    Outcome outcome = Catch([&] { ooMethod::VerifyOnFirstCall(rejected); });
    EXPECT_TRUE(outcome.threw) << "call " << call;
    EXPECT_EQ(outcome.className, "java/lang/VerifyError") << "call " << call;
    // The message gives the method name without its descriptor and the class name with slashes.
    EXPECT_EQ(outcome.message, "Method m failed verification in class pkg/Cls") << "call " << call;
    EXPECT_EQ(rejected->fInvoker, ooInvoker_FirstCall) << "call " << call;
    EXPECT_EQ(rejected->fInvokerReturn, rejectedReturn) << "call " << call;
  }

  // The first frame of an activation runs the same check before it stores a return routine.
  ooFrame frame = {};
  frame.fMethod = rejected;
  Outcome outcome = Catch([&] { ooMethodTrace_EnterFirstCall(ooThread_GetCurrent(), &frame, rejected); });
  EXPECT_EQ(outcome.className, "java/lang/VerifyError");
  // The frame started out zeroed, so 0 shows that the throw came before a return routine was
  // stored.
  EXPECT_EQ(frame.fInvokerReturn, 0u);

  frame.fMethod = ok;
  EXPECT_FALSE(Catch([&] { ooMethodTrace_EnterFirstCall(ooThread_GetCurrent(), &frame, ok); }).threw);
  EXPECT_EQ(EntryPoints(ok), "Interpreted/Word");
  // For the accepted method the same call does both jobs: it sets the method's entry points and
  // copies the return routine into the frame.
  EXPECT_EQ(frame.fInvokerReturn, (u32)ooReturn_Word);
}

TEST_F(EntryPointsTest, TheFirstFrameTakesTheReturnRoutineOfTheModeInForce) {
  ClassShape shape;
  shape.name = "entry/FirstFrame";
  shape.methods = {{"run", "()V", ooMethod::PUBLIC | ooMethod::SYNC}};
  ooClass* klass = MakeClass(shape);
  Link(klass);
  ooMethod* run = MethodOf(klass, "run");
  // Switched on before the first activation, so the first call itself has to choose the traced
  // routines.
  ooNameSpace::SetMethodEventMode(NS(), true);
  ooFrame frame = {};
  frame.fMethod = run;
  ooMethodTrace_EnterFirstCall(ooThread_GetCurrent(), &frame, run);
  EXPECT_EQ(EntryPoints(run), "InterpretedSyncTraced/VoidSyncTraced");
  // Each frame holds its own copy of the routine, taken when it is entered.
  EXPECT_EQ(frame.fInvokerReturn, (u32)ooReturn_VoidSyncTraced);
  // Later activations find the method set up and only copy its routine.
  ooNameSpace::SetMethodEventMode(NS(), false);
  ooFrame next = {};
  next.fMethod = run;
  ooMethodTrace_EnterFirstCall(ooThread_GetCurrent(), &next, run);
  // The switch has already put the plain routine back into the method, so the second frame gets
  // VoidSync, not the VoidSyncTraced of the first.
  EXPECT_EQ(next.fInvokerReturn, (u32)ooReturn_VoidSync);
}

// --- Trace lines -------------------------------------------------------------------------

const void* RecordName(const void* thread) { return ((const ooJThread*)thread)->fName; }

// Fixes what the hooks print between the brackets: the current thread is renamed main, and the
// formatter's name hook is pointed at RecordName. Both changes reach beyond one test, so the old
// values are saved first and put back afterwards.
class TraceLinesTest : public testing::Test {
 protected:
  void SetUp() override {
    thread_ = ooThread_GetCurrent();
    savedName_ = thread_->fName;
    savedHook_ = ooFormatHooks::sInstance.fThreadName;
    thread_->fName = Intern("main");
    ooFormatHooks::sInstance.fThreadName = RecordName;
  }
  void TearDown() override {
    // Tracing is a field of the thread that runs all the tests, so it would otherwise carry over
    // into later ones.
    thread_->fTraceMethodCalls = 0;
    thread_->fName = savedName_;
    ooFormatHooks::sInstance.fThreadName = savedHook_;
  }

  // Standard output of one round of all five hooks on run()V and the native now()J.
  std::string AllHooks() {
    // Fetched before the capture starts, so that output from making and linking the class cannot
    // get into the compared text.
    ooClass* klass = Traced();
    ooMethod* run = MethodOf(klass, "run");
    ooMethod* now = MethodOf(klass, "now");
    ooFrame frame = {};
    frame.fMethod = run;
    static const u8 code[4] = {0xB1};
    testing::internal::CaptureStdout();
    // Both this hook and the plain entry hook after it print an ENTER line, so run appears twice
    // on entry and once on exit.
    ooMethodTrace_EnterFirstCall(thread_, &frame, run);
    ooMethodTrace_Enter(thread_, &frame, run);
    // The frame still belongs to run. The printed line names now, so the hook takes the method
    // from its argument.
    ooMethodTrace_EnterNative(thread_, &frame, now);
    ooMethodTrace_ExitNative(thread_, &frame, now);
    ooMethodTrace_Exit(thread_, &frame, code, run);
    return testing::internal::GetCapturedStdout();
  }

  static ooClass* Traced() {
    // Made on first use and then shared by the tests. In a later test run is already past its
    // first call, and the first-call hook must still work.
    static ooClass* klass = nullptr;
    if (klass == nullptr) {
      ClassShape shape;
      shape.name = "trace/Worker";
      shape.methods = {{"run", "()V", ooMethod::PUBLIC}, {"now", "()J", ooMethod::PUBLIC | ooMethod::NATIVE}};
      klass = MakeClass(shape);
      Link(klass);
    }
    return klass;
  }

  ooThreadUnix* thread_ = nullptr;
  ooString* savedName_ = nullptr;
  const void* (*savedHook_)(const void*) = nullptr;
};

TEST_F(TraceLinesTest, AThreadThatTracesMethodCallsPrintsEachEntryAndExit) {
  // This thread field decides whether lines are printed. Neither test of this fixture switches on
  // the method events of the NameSpace.
  thread_->fTraceMethodCalls = 1;
  EXPECT_EQ(AllHooks(),
            "ENTER [main] trace/Worker.run()V\n"
            "ENTER [main] trace/Worker.run()V\n"
            "ENTER NATIVE [main] trace/Worker.now()J\n"
            "EXIT NATIVE [main] trace/Worker.now()J\n"
            "EXIT [main] trace/Worker.run()V\n");
}

TEST_F(TraceLinesTest, AThreadThatDoesNotTracePrintsNothing) {
  thread_->fTraceMethodCalls = 0;
  // The same five hooks run as above, so the empty text shows that they were called and stayed
  // silent.
  EXPECT_EQ(AllHooks(), "");
}

}  // namespace
