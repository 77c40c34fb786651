// Member searches by name and descriptor, and interface dispatch with its slot cache.
#include <string.h>

#include "resolve_support.h"

namespace {

const u16 kPublic = ooMethod::PUBLIC;
const u16 kStatic = ooMethod::STATIC;
// Ordinary classes in these tests get kACC and interfaces get kInterface; the two flag values
// above go on their methods.
const u16 kACC = ooClass::ACC_PUBLIC | ooClass::ACC_SUPER;
const u16 kInterface = ooClass::ACC_PUBLIC | ooClass::ACC_INTERFACE;

using MemberLookupTest = ResolveTest;

TEST_F(MemberLookupTest, FindMethodSearchesTheClassThenItsSuperclasses) {
  ooJClass* base = NewClass("look/Base", kACC, nullptr);
  // SetMethods returns the methods in the order given, so the tests can expect one exact record by
  // its index and tell overloads apart.
  ooMethod* baseMethods = SetMethods(base, {{"run", "()V", kPublic}, {"run", "(I)V", kPublic}, {"make", "()V", kStatic}});
  ooJClass* sub = NewClass("look/Sub", kACC, base);
  ooMethod* subMethods = SetMethods(sub, {{"run", "(I)V", kPublic}});

  // fExpected is compared by address, so finding the inherited run(I)V in place of the override
  // would fail even though name and descriptor match.
  struct Case {
    const char* fName;
    const char* fDescriptor;  // nullptr: any
    int fWantStatic;
    ooMethod* fExpected;
  } cases[] = {
      {"run", "(I)V", 0, &subMethods[0]},   // the class's own override comes first
      {"run", "()V", 0, &baseMethods[0]},   // inherited
      {"run", nullptr, 0, &subMethods[0]},  // any descriptor: the first by name, nearest class
      {"make", "()V", 1, &baseMethods[2]},
      {"make", "()V", 0, &baseMethods[2]},  // mismatch returned when not throwing
      {"run", "(I)V", 1, &subMethods[0]},
      {"gone", "()V", 0, nullptr},
  };
  for (const Case& c : cases) {
    ooString* descriptor = c.fDescriptor != nullptr ? Intern(c.fDescriptor) : nullptr;
    // The final 0 asks for no exception: an absent method gives null, while one that differs only
    // in being static or not is still returned.
    EXPECT_EQ(c.fExpected, ooClass::FindMethod(sub, Intern(c.fName), descriptor, c.fWantStatic, 0))
        << c.fName << (c.fDescriptor ? c.fDescriptor : "") << " static " << c.fWantStatic;
  }
}

TEST_F(MemberLookupTest, FindMethodThrowsOnMismatchAndAbsence) {
  ooJClass* klass = NewClass("look/Thrower", kACC, nullptr);
  SetMethods(klass, {{"inst", "()V", kPublic}, {"stat", "()I", kStatic}});
  // The two failures have different messages. A static mismatch names only the member, while an
  // absent method is reported as class, dot, name and descriptor, with "()" standing in when no
  // descriptor was given.
  struct Case {
    const char* fName;
    const char* fDescriptor;
    int fWantStatic;
    const char* fClass;
    const char* fMessage;
  } cases[] = {
      {"inst", "()V", 1, "java/lang/IncompatibleClassChangeError", "inst"},
      {"stat", "()I", 0, "java/lang/IncompatibleClassChangeError", "stat"},
      {"nope", "(I)V", 0, "java/lang/NoSuchMethodError", "look/Thrower.nope(I)V"},
      {"nope", nullptr, 1, "java/lang/NoSuchMethodError", "look/Thrower.nope()"},
  };
  for (const Case& c : cases) {
    ooString* name = Intern(c.fName);
    ooString* descriptor = c.fDescriptor != nullptr ? Intern(c.fDescriptor) : nullptr;
    // The final 1 turns both a mismatch and an absence into an exception, whose class and message
    // Catch returns.
    Outcome outcome = Catch([&] { ooClass::FindMethod(klass, name, descriptor, c.fWantStatic, 1); });
    EXPECT_EQ(c.fClass, outcome.fClass) << c.fName;
    EXPECT_EQ(c.fMessage, outcome.fMessage) << c.fName;
  }
}

// Before field layout the superclass word holds a name; a search must not take it for a record.
TEST_F(MemberLookupTest, SearchesStopAtAClassNotYetLaidOut) {
  ooJClass* klass = NewClass("look/Raw", kACC, nullptr);
  // This flag tells a search whether the superclass and interface words hold records yet. Clearing
  // it puts the class back in the state before layout, and the next lines fill those words with
  // names.
  klass->fInternal &= ~ooClass::RELATEDLOADED;
  klass->fSuperName = Intern("look/Missing");
  // A count of 1 gives the interface list an entry, so a search that ignored the flag would have
  // something to follow.
  klass->fInterfaceCount = 1;
  klass->fInterfaceNames = new ooString*[1]{Intern("look/MissingInterface")};
  EXPECT_EQ(nullptr, ooClass::FindMethod(klass, Intern("run"), nullptr, 0, 0));
  // Asks for a static field because that kind of search also visits interfaces, so both words
  // holding names are put to the test.
  EXPECT_EQ(nullptr, ooClass::FindField(klass, Intern("x"), nullptr, 1, 0));
  EXPECT_EQ(nullptr, ooClass::FindInterfaceMethod(klass, Intern("run"), Intern("()V")));
}

TEST_F(MemberLookupTest, FindInterfaceMethodSearchesSuperinterfacesDepthFirst) {
  // Top extends Left and Right, and Left extends Deep. Both Deep and Right declare m()V: Right is
  // nearer to Top, but Deep lies on the branch that is listed first.
  ooJClass* deep = NewClass("look/Deep", kInterface, nullptr);
  ooMethod* deepMethods = SetMethods(deep, {{"m", "()V", kPublic}});
  ooJClass* left = NewClass("look/Left", kInterface, nullptr, {deep});
  ooJClass* right = NewClass("look/Right", kInterface, nullptr);
  ooMethod* rightMethods = SetMethods(right, {{"m", "()V", kPublic}, {"r", "()V", kPublic}});
  ooJClass* top = NewClass("look/Top", kInterface, nullptr, {left, right});
  ooMethod* topMethods = SetMethods(top, {{"t", "()V", kPublic}, {"m", "(I)V", kPublic}});

  // The interface's own methods come before its superinterfaces, and the descriptor must match as
  // well as the name.
  EXPECT_EQ(&topMethods[1], ooClass::FindInterfaceMethod(top, Intern("m"), Intern("(I)V")));
  EXPECT_EQ(&deepMethods[0], ooClass::FindInterfaceMethod(top, Intern("m"), Intern("()V")));  // Left's branch first
  // Nothing on Left's branch has this name, so the search goes on to the next superinterface.
  EXPECT_EQ(&rightMethods[1], ooClass::FindInterfaceMethod(top, Intern("r"), Intern("()V")));
  EXPECT_EQ(nullptr, ooClass::FindInterfaceMethod(top, Intern("r"), Intern("(J)V")));
  // Unlike in FindMethod, a null descriptor does not mean any descriptor here; a null name or a
  // null interface also finds nothing, without throwing.
  EXPECT_EQ(nullptr, ooClass::FindInterfaceMethod(top, Intern("m"), nullptr));
  EXPECT_EQ(nullptr, ooClass::FindInterfaceMethod(top, nullptr, Intern("()V")));
  EXPECT_EQ(nullptr, ooClass::FindInterfaceMethod(nullptr, Intern("m"), Intern("()V")));
}

// A getstatic finds a constant of a superinterface (of a superclass, too); a getfield of the
// same name searches no interface.
TEST_F(MemberLookupTest, FindFieldSearchesInterfacesOnlyForStaticFields) {
  // FieldSub extends FieldBase, which implements Constants, which in turn extends Grand. LIMIT and
  // DEEP can therefore be reached only through the interfaces of a superclass.
  ooJClass* grand = NewClass("look/Grand", kInterface, nullptr);
  ooField* grandFields = SetFields(grand, {{"DEEP", "I", ooField::PUBLIC | ooField::STATIC | ooField::FINAL}});
  ooJClass* constants = NewClass("look/Constants", kInterface, nullptr, {grand});
  ooField* constantFields = SetFields(constants, {{"LIMIT", "I", ooField::PUBLIC | ooField::STATIC | ooField::FINAL}});
  ooJClass* base = NewClass("look/FieldBase", kACC, nullptr, {constants});
  ooField* baseFields = SetFields(base, {{"count", "I", ooField::PUBLIC}, {"shared", "J", ooField::STATIC}});
  ooJClass* sub = NewClass("look/FieldSub", kACC, base);
  ooField* subFields = SetFields(sub, {{"count", "J", ooField::PUBLIC}});

  EXPECT_EQ(&constantFields[0], ooClass::FindField(sub, Intern("LIMIT"), Intern("I"), 1, 1));
  // DEEP lies one superinterface further up than LIMIT, and the null descriptor accepts a field of
  // any type.
  EXPECT_EQ(&grandFields[0], ooClass::FindField(sub, Intern("DEEP"), nullptr, 1, 1));
  EXPECT_EQ(&baseFields[1], ooClass::FindField(sub, Intern("shared"), Intern("J"), 1, 1));
  EXPECT_EQ(&subFields[0], ooClass::FindField(sub, Intern("count"), nullptr, 0, 1));
  EXPECT_EQ(&baseFields[0], ooClass::FindField(sub, Intern("count"), Intern("I"), 0, 1));
  EXPECT_EQ(nullptr, ooClass::FindField(sub, Intern("LIMIT"), Intern("I"), 0, 0));
  // Differs from FindMethod: when not throwing, a static mismatch on a field gives null and not
  // the mismatched record.
  EXPECT_EQ(nullptr, ooClass::FindField(sub, Intern("count"), nullptr, 1, 0));  // mismatch, not throwing

  // LIMIT wanted as an instance field counts as absent, not as a mismatch, because that search
  // visits no interface. A null name is reported as <unknown>.
  struct Case {
    ooString* fName;
    int fWantStatic;
    const char* fClass;
    const char* fMessage;
  } cases[] = {
      {Intern("LIMIT"), 0, "java/lang/NoSuchFieldError", "look/FieldSub.LIMIT"},
      {nullptr, 1, "java/lang/NoSuchFieldError", "look/FieldSub.<unknown>"},
      {Intern("count"), 1, "java/lang/IncompatibleClassChangeError", "count"},
      {Intern("shared"), 0, "java/lang/IncompatibleClassChangeError", "shared"},
  };
  for (const Case& c : cases) {
    Outcome outcome = Catch([&] { ooClass::FindField(sub, c.fName, nullptr, c.fWantStatic, 1); });
    EXPECT_EQ(c.fClass, outcome.fClass) << c.fMessage;
    EXPECT_EQ(c.fMessage, outcome.fMessage);
  }
}

// An invokeinterface instruction as normalised code holds it: opcode, u16 index, then the
// two bytes of the slot cache.
struct Instruction {
  // 0xB9 is the invokeinterface opcode. The last two bytes start at zero, which means that no slot
  // has been cached yet.
  u8 fBytes[5] = {0xB9, 1, 0, 0, 0};
  u16 Slot() const {
    u16 slot;
    // The slot starts at the odd offset 3, so it is copied bytewise instead of being read through
    // a u16 pointer that might be misaligned.
    memcpy(&slot, fBytes + 3, 2);
    return slot;
  }
  void SetSlot(u16 slot) { memcpy(fBytes + 3, &slot, 2); }
};

// Supplies two unrelated one-method interfaces. The tests dispatch Runnable's run through
// fDeclared on receiver classes of different shapes, and Other gives those classes a second
// interface or the wrong one.
class InterfaceDispatchTest : public ResolveTest {
 protected:
  void SetUp() override {
    ResolveTest::SetUp();
    fRunnable = NewClass("disp/Runnable", kInterface, nullptr);
    // The array has one method, so the returned pointer is itself the declared run()V that each
    // lookup below is given.
    fDeclared = SetMethods(fRunnable, {{"run", "()V", kPublic | ooMethod::ABSTRACT}});
    fOther = NewClass("disp/Other", kInterface, nullptr);
    SetMethods(fOther, {{"stop", "()V", kPublic | ooMethod::ABSTRACT}});
  }
  // A class implementing the interfaces whose methods fill its interface table in order.
  ooJClass* Implementor(const char* name, std::initializer_list<MemberShape> methods,
                        std::initializer_list<ooClass*> interfaces) {
    ooJClass* klass = NewClass(name, kACC, nullptr, interfaces);
    ooMethod* own = SetMethods(klass, methods);
    // Entry i of the table is methods[i]. A cached slot is that position plus one, since 0 means
    // empty, so the order of methods at the call fixes the slot a test expects.
    std::vector<ooMethod*> entries;
    for (u32 i = 0; i < methods.size(); i++) entries.push_back(&own[i]);
    SetITable(klass, entries);
    return klass;
  }
  ooJClass* fRunnable = nullptr;
  ooJClass* fOther = nullptr;
  ooMethod* fDeclared = nullptr;
};

// The second dispatch on the same receiver class is answered from the slot the first wrote,
// without a scan: the proof is that it still answers once the scan could not succeed.
TEST_F(InterfaceDispatchTest, SecondDispatchTakesTheCachedSlotWithoutScanning) {
  // stop comes first, so run is entry 1 of the table and its slot is 2. A lookup that just took
  // the first entry would fail.
  ooJClass* task = Implementor("disp/Task", {{"stop", "()V", kPublic}, {"run", "()V", kPublic}}, {fOther, fRunnable});
  Instruction at;
  ooMethod* first = ooClass::LookupInterfaceMethod(task, fDeclared, at.fBytes);
  EXPECT_EQ(&task->fMethods[1], first);
  EXPECT_EQ(2, at.Slot());

  // A scan now would find that the class does not implement the interface.
  task->fInterfaceCount = 0;
  EXPECT_EQ(first, ooClass::LookupInterfaceMethod(task, fDeclared, at.fBytes));
  // An empty slot forces the scan, which confirms that the class really can no longer be scanned
  // with success and that the call above was answered from the cache.
  Instruction fresh;
  Outcome outcome = Catch([&] { ooClass::LookupInterfaceMethod(task, fDeclared, fresh.fBytes); });
  EXPECT_EQ("java/lang/IncompatibleClassChangeError", outcome.fClass);
}

// A slot written for one receiver class is only a hint for another: out of range, empty or
// naming another method, the scan runs and rewrites it.
TEST_F(InterfaceDispatchTest, StaleSlotFallsBackToTheScan) {
  ooJClass* task = Implementor("disp/Job", {{"run", "()V", kPublic}, {"stop", "()V", kPublic}}, {fRunnable, fOther});
  // The table has two entries with run in slot 1. Slot 2 names stop, while 3, 40 and 0xFFFF lie
  // past the end, 3 being the first such value.
  for (u16 stale : {2, 3, 40, 0xFFFF}) {
    Instruction at;
    at.SetSlot(stale);
    EXPECT_EQ(&task->fMethods[0], ooClass::LookupInterfaceMethod(task, fDeclared, at.fBytes)) << stale;
    EXPECT_EQ(1, at.Slot()) << stale;
  }
  // No interface table is set for this class, so slot 1 has no entry behind it and the lookup must
  // do without the table.
  ooJClass* bare = NewClass("disp/Bare", kACC, nullptr, {fRunnable});
  ooMethod* bareRun = SetMethods(bare, {{"run", "()V", kPublic}});
  Instruction at;
  at.SetSlot(1);
  EXPECT_EQ(bareRun, ooClass::LookupInterfaceMethod(bare, fDeclared, at.fBytes));  // no table: found by the class walk
  // A method found by the class walk has no table position to cache, so the slot keeps its old
  // value.
  EXPECT_EQ(1, at.Slot());
}

TEST_F(InterfaceDispatchTest, DispatchFailures) {
  // Each receiver fails for its own reason. Hidden implements the interface with a method that is
  // not public, Stranger has a public run but implements only Other, Empty has neither table nor
  // method, and Walked inherits a protected run that only the class walk can find.
  ooJClass* hidden = Implementor("disp/Hidden", {{"run", "()V", ooMethod::PACKAGE}}, {fRunnable});
  ooJClass* stranger = Implementor("disp/Stranger", {{"run", "()V", kPublic}}, {fOther});
  ooJClass* empty = NewClass("disp/Empty", kACC, nullptr, {fRunnable});
  ooJClass* walkedBase = NewClass("disp/WalkedBase", kACC, nullptr);
  SetMethods(walkedBase, {{"run", "()V", ooMethod::PROTECTED}});
  ooJClass* walked = NewClass("disp/Walked", kACC, walkedBase, {fRunnable});
  struct Case {
    ooClass* fReceiver;
    const char* fClass;
    const char* fMessage;
  } cases[] = {
      {hidden, "java/lang/IllegalAccessError", "run"},
      {stranger, "java/lang/IncompatibleClassChangeError", "run"},
      {empty, "java/lang/NoSuchMethodError", "disp/Empty.run()V"},
      {walked, "java/lang/IllegalAccessError", "run"},
  };
  for (const Case& c : cases) {
    Instruction at;
    Outcome outcome = Catch([&] { ooClass::LookupInterfaceMethod(c.fReceiver, fDeclared, at.fBytes); });
    EXPECT_EQ(c.fClass, outcome.fClass) << ooString_EnsureUTF8(c.fReceiver->fName);
    EXPECT_EQ(c.fMessage, outcome.fMessage);
    // A failed dispatch must leave the slot empty, or a later call at this instruction could start
    // from a bad hint.
    EXPECT_EQ(0, at.Slot());
    // The same receivers without an instruction: this lookup uses the interface table but does not
    // walk the superclasses.
    outcome = Catch([&] { ooClass::FindInterfaceMethodImpl(c.fReceiver, fDeclared); });
    if (c.fReceiver == walked) {  // without the class walk nothing is found
      EXPECT_EQ("java/lang/NoSuchMethodError", outcome.fClass);
      EXPECT_EQ("disp/Walked.run()V", outcome.fMessage);
    } else {
      EXPECT_EQ(c.fClass, outcome.fClass) << ooString_EnsureUTF8(c.fReceiver->fName);
      EXPECT_EQ(c.fMessage, outcome.fMessage);
    }
  }
}

// A slot that another receiver class filled may hold a same-named method that is not
// public: the cache must not hand it out.
TEST_F(InterfaceDispatchTest, CachedSlotNeverHandsOutANonPublicMethod) {
  // Both classes have run as the first table entry, so slot 1 written for Open is in range for
  // Closed and names a matching method. Only the check for public access can turn it down.
  ooJClass* open = Implementor("disp/Open", {{"run", "()V", kPublic}}, {fRunnable});
  ooJClass* hidden = Implementor("disp/Closed", {{"run", "()V", ooMethod::PACKAGE}}, {fRunnable});
  Instruction at;
  EXPECT_EQ(&open->fMethods[0], ooClass::LookupInterfaceMethod(open, fDeclared, at.fBytes));
  EXPECT_EQ(1, at.Slot());
  // Uses the same instruction on purpose, so the lookup starts from the slot that Open filled.
  Outcome outcome = Catch([&] { ooClass::LookupInterfaceMethod(hidden, fDeclared, at.fBytes); });
  EXPECT_EQ("java/lang/IllegalAccessError", outcome.fClass);
}

TEST_F(InterfaceDispatchTest, FindInterfaceMethodImplScansTheTable) {
  // run is the second entry again, so the scan has to pass an entry that does not match before it
  // finds the method.
  ooJClass* task = Implementor("disp/Plain", {{"stop", "()V", kPublic}, {"run", "()V", kPublic}}, {fOther, fRunnable});
  EXPECT_EQ(&task->fMethods[1], ooClass::FindInterfaceMethodImpl(task, fDeclared));
}

}  // namespace
