// Exception dispatch and the Java-stack services over hand-built activations: which entry of
// which frame takes an exception (catch-any entries, so that no class is resolved), a
// ThreadDeath once shut-down has started, stack recording with its constructor skipping, the
// rendering of recorded frames, the emergency names and the calling-class queries.
#include <string.h>

#include <string>
#include <vector>

#include "classes/ooNameSpace.h"
#include "engine/ooInterpreter.h"
#include "engine/ooInterpreterInternal.h"
#include "engine/ooThrowable.h"
#include "engine/ooWellKnown.h"
#include "frames_support.h"
#include "objects/ooArray.h"
#include "threads/ooJThreadStack.h"

namespace {

// No bytecode runs in these tests. FakeMethod supplies a method with its line and exception
// tables, Activation stacks frames for such methods through Enter and Call, and Publish links the
// innermost frame, with its current offset, to the thread's record, where the services look for a
// running Java stack. The tests then call the search, recording, rendering and caller queries
// directly and compare the results with the offsets they chose. A published link is a local
// variable, so it must be popped before its scope ends.
class DispatchTest : public FramesTest {};

// The class of fake a subclass of base, as linking leaves it.
void Extend(FakeMethod* fake, ooClass* base) {
  fake->fClass.fSuperClass = base;
  fake->fClass.fInternal |= ooClass::RELATEDLOADED;
}

ooNameSpace* NS() { return ooNameSpace::sInstance; }

// ---------------------------------------------------------------------------------
// The handler search

struct SearchCase {
  const char* fWhat;
  u32 fInvokeAt;    // the caller's invoke instruction (3 bytes)
  u32 fThrowAt;     // the callee's faulting instruction
  int fCatcher;     // 0 none, 1 the callee, 2 the caller
  // An offset in the code of the catching method; not looked at when fCatcher is 0.
  u32 fHandlerAt;
};

TEST_F(DispatchTest, EntriesCoverTheirStartButNotTheirEndAndCallersAreTestedAtTheirInvoke) {
  const SearchCase cases[] = {
      {"at the start of the callee's range", 2, 4, 1, 16},
      {"inside the callee's range", 2, 7, 1, 16},
      {"at the end of the callee's range: the caller's invoke is in its range", 2, 8, 2, 20},
      {"invoke at the end of the caller's first range", 5, 8, 0, 0},
      {"invoke as the last instruction of the caller's second range", 9, 2, 2, 24},
  };
  for (const SearchCase& c : cases) {
    // Each group of four numbers is one entry: start, end, handler offset and a catch type, where
    // 0 takes anything. The caller's first entry runs from 2 up to but not including 5 and leads
    // to 20; the callee's runs from 4 up to but not including 8 and leads to 16. A fault at 8 thus
    // misses the callee's entry, and an invoke at 2 sends it to the caller's handler at 20. With
    // the invoke at 5, neither method catches it.
    FakeMethod caller("app/A", "run", "()V", 0, 2, {}, 32, {2, 5, 20, 0, 10, 12, 24, 0});
    FakeMethod callee("app/B", "work", "()V", 0, 1, {}, 32, {4, 8, 16, 0});
    Activation activation;
    activation.Enter(&caller);
    activation.Call(&callee, c.fInvokeAt);
    ooFrame* calleeFrame = activation.Frame();
    // The frame pointer saved in the callee's frame is the caller's frame.
    ooFrame* callerFrame = calleeFrame->fFP;
    ooILinkFrame link;
    activation.Publish(&link, c.fThrowAt);
    ooObject* exception = ooException::NullPointer();
    // The structure carries both the question and the answer. It starts at the innermost frame
    // with the faulting instruction, and the search overwrites it with the place to resume, or
    // with a null frame when nothing catches.
    ooHandlerSearch search = {calleeFrame, (u8*)callee.At(c.fThrowAt), activation.SP(), activation.Local(0), 0};
    ooInterpreter_FindHandler(fRecord, exception, &search);
    // The exception must be in the result even when no frame takes it.
    EXPECT_EQ(exception, search.fException) << c.fWhat;
    if (c.fCatcher == 0) {
      EXPECT_EQ(nullptr, search.fFrame) << c.fWhat;
    } else {
      FakeMethod* catcher = c.fCatcher == 1 ? &callee : &caller;
      ooFrame* frame = c.fCatcher == 1 ? calleeFrame : callerFrame;
      EXPECT_EQ(frame, search.fFrame) << c.fWhat;
      EXPECT_EQ(catcher->At(c.fHandlerAt), search.fPC) << c.fWhat;
      // The operand stack is emptied; the locals are the catching frame's own.
      EXPECT_EQ((u32*)frame, search.fSP) << c.fWhat;
      // A method's locals pointer is saved by the frame it calls: the caller's is found in the
      // callee's fFSP, while the callee's own is simply its first local.
      EXPECT_EQ(c.fCatcher == 1 ? activation.Local(0) : calleeFrame->fFSP, search.fLocals) << c.fWhat;
    }
    // The link belongs to this round of the loop and has to be off the record before the next
    // round publishes its own.
    ooLinkFrame_Pop(&link);
  }
}

TEST_F(DispatchTest, AThreadDeathPassesEveryHandlerOnceShutDownHasStarted) {
  // The entry covers offsets 0 to 31 and takes anything, so the fault at 6 is always within reach.
  // Only the shut-down rule can make the search fail.
  FakeMethod method("app/A", "run", "()V", 0, 1, {}, 32, {0, 32, 20, 0});
  Activation activation;
  activation.Enter(&method);
  ooILinkFrame link;
  activation.Publish(&link, 6);
  // Points at the static field of the Java class itself. Its value outlives the test, which is why
  // it is set back to 0 at the end.
  i32* started = (i32*)ooWellKnown_Static(kWK_Runtime_shutdownStarted);
  struct Case {
    bool fShutdown;
    bool fThreadDeath;
    bool fCaught;
  } cases[] = {{false, true, true}, {true, true, false}, {true, false, true}};
  for (const Case& c : cases) {
    *started = c.fShutdown ? 1 : 0;
    // Only the two conditions together let the exception through: a ThreadDeath before shut-down
    // is caught, and so is another exception after it.
    ooObject* exception = c.fThreadDeath ? ooWellKnown_NewThreadDeath() : ooException::IllegalArgument();
    ooHandlerSearch search = {activation.Frame(), (u8*)method.At(6), activation.SP(), activation.Local(0), 0};
    ooInterpreter_FindHandler(fRecord, exception, &search);
    EXPECT_EQ(c.fCaught, search.fFrame != nullptr) << c.fShutdown << c.fThreadDeath;
  }
  *started = 0;
  ooLinkFrame_Pop(&link);
}

TEST_F(DispatchTest, TheCatchLocationIsFoundWithoutUnwinding) {
  FakeMethod caller("app/A", "run", "()V", 0, 2, {}, 32, {2, 5, 20, 0});
  FakeMethod callee("app/B", "work", "()V", 0, 1, {}, 32, {4, 8, 16, 0});
  Activation activation;
  activation.Enter(&caller);
  activation.Call(&callee, 2);
  ooObject* exception = ooException::NullPointer();
  // Method and offset start unset, because the call must fill in both, even when there is no
  // handler.
  ooMethod* method;
  i32 offset;
  // Offset 9 lies past the callee's range of 4 to 7, so the search moves on to the caller, whose
  // invoke at 2 is covered, and finds handler 20. From offset 5, below, the callee itself catches
  // at 16.
  ooInterpreter_FindCatchLocation(false, exception, activation.Frame(), callee.At(9), &method, &offset);
  EXPECT_EQ(&caller.fMethod, method);
  EXPECT_EQ(20, offset);
  ooInterpreter_FindCatchLocation(false, exception, activation.Frame(), callee.At(5), &method, &offset);
  EXPECT_EQ(&callee.fMethod, method);
  EXPECT_EQ(16, offset);
  // Begins at the caller's frame, so 5 is now the exact position. It is the excluded end of the
  // range 2 to 5, and no frame further out is left: the answer is null and 0.
  ooInterpreter_FindCatchLocation(false, exception, activation.Frame()->fFP, caller.At(5), &method, &offset);
  EXPECT_EQ(nullptr, method);
  EXPECT_EQ(0, offset);
}

TEST_F(DispatchTest, EmergencyNamesAreTheTwoErrorsAndTheirSuperclassesBelowObject) {
  // StackOverflowError and OutOfMemoryError both descend from VirtualMachineError, Error and
  // Throwable. InternalError is a VirtualMachineError too, but it is a sibling of the two and not
  // above them, so it does not count.
  const std::pair<const char*, bool> cases[] = {
      {"java/lang/StackOverflowError", true}, {"java/lang/OutOfMemoryError", true},
      {"java/lang/VirtualMachineError", true}, {"java/lang/Error", true},
      {"java/lang/Throwable", true},          {"java/lang/Object", false},
      {"java/lang/RuntimeException", false},  {"java/lang/Exception", false},
      {"java/lang/InternalError", false},
  };
  for (const auto& c : cases) {
    ooString* name = ooNameSpace::InternConstString(NS(), c.first, -1);
    EXPECT_EQ(c.second, ooInterpreter_IsEmergencyCatchName(name)) << c.first;
  }
}

// ---------------------------------------------------------------------------------
// Recording

struct Recorded {
  ooMethod* fMethod;
  i32 fPC;
  i32 fLine;
  // Lets EXPECT_EQ compare whole vectors of frames; the output operator below makes a mismatch
  // readable.
  bool operator==(const Recorded& other) const {
    return fMethod == other.fMethod && fPC == other.fPC && fLine == other.fLine;
  }
};
std::ostream& operator<<(std::ostream& out, const Recorded& r) {
  return out << ooString_EnsureUTF8(r.fMethod->fClass->fName) << "." << ooString_EnsureUTF8(r.fMethod->fName)
             << " pc " << r.fPC << " line " << r.fLine;
}

std::vector<Recorded> recordedFrames(ooObject* throwable) {
  std::vector<Recorded> frames;
  ooArray* trace = ooThrowable_GetStackTrace(throwable);
  // No trace at all and a trace of zero frames both come back as an empty list, so a test that
  // expects no frames accepts either.
  if (trace == nullptr) return frames;
  // One word for the count and three for each frame; the array must have no spare room.
  EXPECT_EQ(3 * trace->fInt[0] + 1, trace->fLength);
  for (i32 i = 0; i < trace->fInt[0]; i++) {
    const i32* words = &trace->fInt[1 + 3 * i];
    // The address is stored as a signed word. Going through u32 keeps a high address from being
    // sign-extended when pointers are wider.
    frames.push_back({(ooMethod*)(uintptr_t)(u32)words[0], words[1], words[2]});
  }
  return frames;
}

class RecordingTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    // Builds the chain from fSubclassInit's class over fThrowableInit's class to Throwable.
    // fPlainInit's class is deliberately left out, so it is a constructor of something that is not
    // a Throwable.
    Extend(&fThrowableInit, NS()->fThrowableClass);
    Extend(&fSubclassInit, &fThrowableInit.fClass);
    fThrowableInit.fMethod.fFlags = ooMethod::CONSTRUCTOR;
    fSubclassInit.fMethod.fFlags = ooMethod::CONSTRUCTOR;
    fPlainInit.fMethod.fFlags = ooMethod::CONSTRUCTOR;
    // The static flag is what tells a class initialiser from a real constructor, since both carry
    // the constructor flag here.
    fStaticInit.fMethod.fFlags = ooMethod::CONSTRUCTOR | ooMethod::STATIC;
  }
  // Records with skip on the frames given, outermost first, calls at offset 6.
  std::vector<Recorded> Record(std::vector<FakeMethod*> frames, int skip) {
    Activation activation;
    activation.Enter(frames[0]);
    // Every frame but the innermost stands at its call at offset 6, while the innermost is
    // published at 3. The expected offsets in the tests below follow from these two numbers.
    for (size_t i = 1; i < frames.size(); i++) activation.Call(frames[i], 6);
    ooILinkFrame link;
    activation.Publish(&link, 3);
    fLast = ooClass_NewInstance(NS()->fErrorClass, 0);
    ooThrowable_FillInStackTrace(fLast, skip);
    ooLinkFrame_Pop(&link);
    // The recorded words are reached through ooThrowable_GetStackTrace. The stackTrace field is a
    // different one, which recording must leave null.
    EXPECT_EQ(nullptr, ooWellKnown_GetObject(kWK_Throwable_stackTrace, fLast));
    return recordedFrames(fLast);
  }
  Recorded At(FakeMethod* fake, i32 pc, i32 line) { return {&fake->fMethod, pc, line}; }

  ooObject* fLast = nullptr;  // the throwable of the last Record

  FakeMethod fMain{"app/Main", "main", "()V", 0, 1, {0, 40, 6, 41}};
  FakeMethod fHelper{"app/Main", "helper", "()V", 0, 1, {0, 50}};
  FakeMethod fThrowableInit{"app/Failure", "<init>", "()V", 0, 1, {0, 60}};
  FakeMethod fSubclassInit{"app/SubFailure", "<init>", "()V", 0, 1, {0, 70}};
  FakeMethod fPlainInit{"app/Plain", "<init>", "()V", 0, 1, {0, 80}};
  FakeMethod fStaticInit{"app/Plain", "<clinit>", "()V", 0, 1, {0, 90}};
};

TEST_F(RecordingTest, WithoutSkipEveryJavaFrameIsRecordedInnermostFirst) {
  EXPECT_EQ((std::vector<Recorded>{At(&fSubclassInit, 3, 70), At(&fThrowableInit, 6, 60), At(&fMain, 6, 41)}),
            Record({&fMain, &fThrowableInit, &fSubclassInit}, 0));
}

TEST_F(RecordingTest, SkipPassesTheFirstConstructorAndTheThrowableConstructorsAfterIt) {
  // Frames are listed outermost first, but the skipping works from the innermost outwards. In the
  // second case fThrowableInit is the first constructor and is dropped; fPlainInit's class is no
  // Throwable, so recording begins with it. In the third case fPlainInit is itself the first
  // constructor and is dropped, which leaves the helper and main. Where no constructor is found,
  // as in the last two cases, nothing is recorded.
  struct Case {
    const char* fWhat;
    std::vector<FakeMethod*> fFrames;
    std::vector<Recorded> fRecorded;
  } cases[] = {
      {"a Throwable's constructor chain made in main", {&fMain, &fThrowableInit, &fSubclassInit}, {At(&fMain, 6, 41)}},
      {"a constructor of another class ends the skipping",
       {&fMain, &fPlainInit, &fThrowableInit},
       {At(&fPlainInit, 6, 80), At(&fMain, 6, 41)}},
      {"the first constructor is passed over whatever its class",
       {&fMain, &fHelper, &fPlainInit},
       {At(&fHelper, 6, 50), At(&fMain, 6, 41)}},
      {"a static initialiser is no constructor", {&fMain, &fStaticInit, &fHelper}, {}},
      {"no constructor on the stack", {&fMain, &fHelper}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.fRecorded, Record(c.fFrames, 1)) << c.fWhat;
}

TEST_F(RecordingTest, ClassesThatMayBeUnloadedAreKeptByTheTrace) {
  // A class of a class loader, and a collectable boot class (a real record: the Class[] holds it).
  ooObject* loader = ooClass_NewInstance(NS()->fObjectClass, 0);
  // A class with a loader can be unloaded along with it, so the trace has to hold on to the class.
  fHelper.fClass.fClassLoader = loader;
  ooClass* collectable = NS()->fErrorClass;
  fMain.fMethod.fClass = collectable;
  collectable->fMoreFlags |= ooClass::MORE_COLLECTABLE;
  Activation activation;
  activation.Enter(&fMain);
  activation.Call(&fHelper, 6);
  ooILinkFrame link;
  activation.Publish(&link, 3);
  ooObject* throwable = ooClass_NewInstance(NS()->fErrorClass, 0);
  ooThrowable_FillInStackTrace(throwable, 0);
  ooLinkFrame_Pop(&link);
  // The flag sits on a class that other tests share. It is cleared before the assertions, since a
  // failed ASSERT leaves the test at once and would leave the flag set.
  collectable->fMoreFlags &= ~ooClass::MORE_COLLECTABLE;
  ooArray* classes = (ooArray*)ooWellKnown_GetObject(kWK_Throwable_collectables, throwable);
  ASSERT_NE(nullptr, classes);
  ASSERT_EQ(2, classes->fLength);
  // The classes come in the order of the frames, innermost first.
  EXPECT_EQ(&fHelper.fClass, classes->fClass[0]);
  EXPECT_EQ(collectable, classes->fClass[1]);

  // Nothing to keep: no array.
  fHelper.fClass.fClassLoader = nullptr;
  // Both frames are still recorded; only the array that keeps classes alive is left out.
  EXPECT_EQ(2u, Record({&fHelper, &fPlainInit}, 0).size());
  EXPECT_EQ(nullptr, ooWellKnown_GetObject(kWK_Throwable_collectables, fLast));
}

// ---------------------------------------------------------------------------------
// Rendering

TEST_F(DispatchTest, ARecordedFrameRendersClassMethodSourceLineAndOffset) {
  // The class by its binary name: Java code prints these lines.
  FakeMethod method("pkg/Cls", "m", "(I)V", 1, 1);
  method.SetSource("Cls.java", "/src/pkg/");
  // Has neither a source file nor lines, so nothing stands before the first colon: (:-1:4), even
  // with full paths on.
  FakeMethod bare("pkg/Bare", "n", "()V", 0, 0);
  struct Case {
    FakeMethod* fMethod;
    i32 fLine;
    i32 fPC;
    bool fHex;
    bool fFullPath;
    const char* fText;
  } cases[] = {
      {&method, 12, 5, false, false, "\tat pkg.Cls.m(I)V (Cls.java:12:5)"},
      {&method, 12, 5, true, false, "\tat pkg.Cls.m(I)V (Cls.java:12:0x5)"},
      {&method, 12, 300, true, true, "\tat pkg.Cls.m(I)V (/src/pkg/Cls.java:12:0x12c)"},
      {&method, -1, -1, false, false, "\tat pkg.Cls.m(I)V (Cls.java (unknown))"},
      {&method, -1, -1, true, false, "\tat pkg.Cls.m(I)V (Cls.java (unknown))"},
      {&method, -1, 7, false, false, "\tat pkg.Cls.m(I)V (Cls.java:-1:7)"},
      {&method, 9, -1, false, false, "\tat pkg.Cls.m(I)V (Cls.java:9:-1)"},
      {&bare, -1, 4, false, true, "\tat pkg.Bare.n()V (:-1:4)"},
  };
  for (const Case& c : cases) {
    ooOptions::sInstance.fDecimalOffsets = c.fHex ? 0 : 1;
    ooOptions::sInstance.fFullPath = c.fFullPath ? 1 : 0;
    ooArray* trace = ooArray_New(NS()->fIntArrayClass, 7);
    // The trace claims two frames and the first is all zeros. Rendering index 1 must therefore go
    // straight to the second group of three and never touch the null method in the first.
    const i32 words[] = {2, 0, 0, 0, (i32)(uintptr_t)&c.fMethod->fMethod, c.fPC, c.fLine};
    memcpy(trace->fInt, words, sizeof(words));
    ooString* text = ooThrowable_TraceToString(trace, 1);
    EXPECT_EQ(c.fText, std::string(ooString_EnsureUTF8(text))) << c.fText;
  }
}

TEST_F(DispatchTest, AFrameOutsideTheTraceIsRefused) {
  FakeMethod method("pkg/Cls", "m", "(I)V", 1, 1);
  // Both arrays are held through the throws below.
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  // Four words hold the count and exactly one frame, so index 0 is valid and index 1 is the first
  // one outside.
  ooArray* trace = ooArray_New(NS()->fIntArrayClass, 4);
  roots[0] = trace;
  const i32 words[] = {1, (i32)(uintptr_t)&method.fMethod, 0, 0};
  memcpy(trace->fInt, words, sizeof(words));
  // A count larger than the array holds is not believed either.
  ooArray* overstated = ooArray_New(NS()->fIntArrayClass, 4);
  roots[1] = overstated;
  // Two frames would need 7 words, but the array has 4. Index 1 is within the claimed count, yet
  // its words would start at the very end of the array, so the length has to be tested as well as
  // the count.
  const i32 claims[] = {2, (i32)(uintptr_t)&method.fMethod, 0, 0};
  memcpy(overstated->fInt, claims, sizeof(claims));
  struct Case {
    ooArray* fTrace;
    i32 fIndex;
    const char* fThrown;
  } cases[] = {
      {trace, 0, ""},
      {trace, 1, "java/lang/ArrayIndexOutOfBoundsException"},
      {trace, -1, "java/lang/ArrayIndexOutOfBoundsException"},
      {overstated, 1, "java/lang/ArrayIndexOutOfBoundsException"},
      {nullptr, 0, "java/lang/NullPointerException"},
  };
  for (const Case& c : cases) {
    // An empty name means that the call returned without throwing.
    EXPECT_EQ(c.fThrown, ThrownBy([&] { ooThrowable_TraceToString(c.fTrace, c.fIndex); })) << c.fIndex;
  }
  ooGCFrame_PopResult(&frame, nullptr);
}

// ---------------------------------------------------------------------------------
// Calling class

TEST_F(DispatchTest, CallingClassesAreCountedFromTheInnermostJavaFrame) {
  FakeMethod outer("app/Outer", "run", "()V", 0, 1);
  FakeMethod middle("app/Middle", "work", "()V", 0, 1);
  FakeMethod inner("app/Inner", "leaf", "()V", 0, 1);
  // Nothing has been entered yet, so the queries have to answer null for a thread without Java
  // frames.
  EXPECT_EQ(nullptr, ooJThread_GetCallingClass(fRecord, 0)) << "no Java frame";
  EXPECT_EQ(nullptr, ooJThread_GetClassLoadedClass(fRecord));
  ooObject* loader = ooClass_NewInstance(NS()->fObjectClass, 0);
  // Only the outermost class gets a loader, so a search for the first loader has to pass the two
  // inner frames.
  outer.fClass.fClassLoader = loader;
  Activation activation;
  activation.Enter(&outer);
  activation.Call(&middle, 6);
  activation.Call(&inner, 6);
  ooILinkFrame link;
  activation.Publish(&link, 2);
  // Depths 0 and 1 both mean the innermost frame; 2 and 3 move outwards from there, and 4 is past
  // the last frame.
  const std::pair<u32, ooClass*> depths[] = {
      {0, &inner.fClass}, {1, &inner.fClass}, {2, &middle.fClass}, {3, &outer.fClass}, {4, nullptr}};
  for (const auto& d : depths) {
    EXPECT_EQ(d.second, ooJThread_GetCallingClass(fRecord, d.first)) << d.first;
    // A null loader has two meanings here: the class at that depth has none, as at depths 0 to 2,
    // or there is no such frame, as at depth 4.
    EXPECT_EQ(d.second != nullptr ? d.second->fClassLoader : nullptr, ooJThread_GetCallingClassLoader(fRecord, d.first))
        << d.first;
  }
  EXPECT_EQ(loader, ooJThread_GetCallingClassLoader(fRecord, kFirstClassLoader));
  EXPECT_EQ(&outer.fClass, ooJThread_GetClassLoadedClass(fRecord));
  // The three frames are still in place, but no class has a loader any more, so both searches run
  // off the end and answer null.
  outer.fClass.fClassLoader = nullptr;
  EXPECT_EQ(nullptr, ooJThread_GetCallingClassLoader(fRecord, kFirstClassLoader));
  EXPECT_EQ(nullptr, ooJThread_GetClassLoadedClass(fRecord));
  ooLinkFrame_Pop(&link);
}

}  // namespace
