// Constant-pool resolution: Class, Methodref and Fieldref entries resolved in place, the
// invoke and field rules, the Java access checks, malformed entries and EnclosingMethod.
#include "resolve_support.h"

namespace {

// Runs the ooJClass resolvers on hand-built classes and checks both what they return or throw and
// what they leave in the pool. Success replaces an entry's symbolic value by the address of the
// record found and adds the resolved bit to its tag; failure leaves the entry as it was. A pool
// must be installed in the calling class before a resolver runs, and its indices mean nothing in
// another pool. Errors come back through Catch as an Outcome holding class name and message. The
// class table lasts for the whole process, so records made by one test remain in it for the next.
const u16 kPublic = ooMethod::PUBLIC;
// These are class-file access flags for NewClass, while kPublic is in the member-flag encoding;
// the two are not interchangeable.
const u16 kSuper = ooClass::ACC_PUBLIC | ooClass::ACC_SUPER;
// A defining loader other than the boot one: any heap object serves, as it is only compared
// and locked, never called.
ooObject* OtherLoader() { return (ooObject*)Intern("a class loader"); }

std::string NameOf(ooClass* klass) { return ooString_EnsureUTF8(klass->fName); }

using ClassRefTest = ResolveTest;

TEST_F(ClassRefTest, LoadsOnceAndStoresTheRecord) {
  // Made uninitialised, so that the CLASSINITIALIZED flag shows which of the two calls below
  // initialises it.
  ooJClass* target = NewClass("ca/Target", kSuper, nullptr, {}, false);
  ooJClass* user = NewClass("cb/User", kSuper, nullptr);
  Pool pool;
  u16 index = pool.Class("ca/Target");
  pool.Install(user);
  // Names are compared by address, which works because equal texts intern to the same string.
  EXPECT_EQ(Intern("ca/Target"), ooJClass::GetClassRefName(user, index));

  ooJClass::ResolveClassRef(user, index, 0);
  EXPECT_TRUE(IsResolved(user, index));
  EXPECT_EQ((u32)target, user->fConstants[index]);
  // The tag keeps its kind next to the resolved bit, so a resolved entry can still be checked for
  // being a Class.
  EXPECT_EQ(ooJClass::kClass | ooJClass::kResolved, user->fTags[index]);
  // The slot now holds a record address instead of a string, yet the name must still come out the
  // same.
  EXPECT_EQ(Intern("ca/Target"), ooJClass::GetClassRefName(user, index));
  EXPECT_EQ(0, target->fFlags & ooClass::CLASSINITIALIZED);

  // Resolved: no second load (the class table no longer has it); initialisation is still
  // asked for.
  UnregisterClass(target);
  ooJClass::ResolveClassRef(user, index, 1);
  EXPECT_EQ((u32)target, user->fConstants[index]);
  EXPECT_NE(0, target->fFlags & ooClass::CLASSINITIALIZED);
}

TEST_F(ClassRefTest, FailedResolutionLeavesTheEntryToBeTriedAgain) {
  // No class named ca/Late is registered yet, so the first attempt has nothing to find.
  ooJClass* user = NewClass("cb/Retry", kSuper, nullptr);
  Pool pool;
  u16 index = pool.Class("ca/Late");
  pool.Install(user);
  Outcome outcome = Catch([&] { ooJClass::ResolveClassRef(user, index, 1); });
  EXPECT_EQ("java/lang/NoClassDefFoundError", outcome.fClass);
  EXPECT_EQ("ca/Late", outcome.fMessage);
  EXPECT_FALSE(IsResolved(user, index));
  // The slot still holds the interned name, which the second attempt needs in order to load the
  // class.
  EXPECT_EQ((u32)Intern("ca/Late"), user->fConstants[index]);

  ooJClass* late = NewClass("ca/Late", kSuper, nullptr);
  EXPECT_EQ("nothing", Describe(Catch([&] { ooJClass::ResolveClassRef(user, index, 1); })));
  EXPECT_EQ((u32)late, user->fConstants[index]);

  // After the entry was resolved: a class whose initialisation failed still serves what does
  // not initialise it, one that failed to link is never handed out again.
  late->fFlags &= ~ooClass::CLASSINITIALIZED;
  // INVALIDCLASS while INITIALIZED is still set in fInternal stands for a failed initialisation:
  // the call passing 0 succeeds, the one passing 1 throws.
  late->fInternal |= ooClass::INVALIDCLASS;
  EXPECT_EQ("nothing", Describe(Catch([&] { ooJClass::ResolveClassRef(user, index, 0); })));
  outcome = Catch([&] { ooJClass::ResolveClassRef(user, index, 1); });
  EXPECT_EQ("java/lang/NoClassDefFoundError", outcome.fClass);
  EXPECT_EQ("ca/Late", outcome.fMessage);
  // With INITIALIZED cleared as well, the record stands for a class that failed to link, so even
  // the call that asks for no initialisation is refused.
  late->fInternal &= ~ooClass::INITIALIZED;
  outcome = Catch([&] { ooJClass::ResolveClassRef(user, index, 0); });
  EXPECT_EQ("java/lang/NoClassDefFoundError", outcome.fClass);
  EXPECT_EQ("ca/Late", outcome.fMessage);
}

// A class is accessible when public or in the same runtime package (package name and
// loader); an array class as its element class.
TEST_F(ClassRefTest, ClassAccess) {
  // Has ACC_SUPER but not ACC_PUBLIC, so only its package may use it.
  ooJClass* hidden = NewClass("ca/Hidden", ooClass::ACC_SUPER, nullptr);
  NewClass("ca/Open", kSuper, nullptr);
  NewClass("Loose", ooClass::ACC_SUPER, nullptr);
  // Registered as [[Lca/Hidden; and, like its element class, not public.
  NewArrayOf(hidden, 2);
  NewArrayOf(IntClass(), 1);

  ooJClass* friendClass = NewClass("ca/Friend", 0, nullptr);
  ooJClass* stranger = NewClass("cb/Stranger", kSuper, nullptr);
  // Neither this name nor Loose contains a slash, so both classes are in the unnamed package,
  // which counts as a package like the others.
  ooJClass* unnamed = NewClass("Nameless", kSuper, nullptr);
  struct Case {
    ooJClass* fFrom;
    const char* fTarget;
    const char* fThrown;  // "" when accessible
  } cases[] = {
      {friendClass, "ca/Hidden", ""},
      {stranger, "ca/Hidden", "java/lang/IllegalAccessError"},
      {stranger, "ca/Open", ""},
      {stranger, "[[Lca/Hidden;", "java/lang/IllegalAccessError"},
      {friendClass, "[[Lca/Hidden;", ""},
      {stranger, "[I", ""},
      {unnamed, "Loose", ""},
      {stranger, "Loose", "java/lang/IllegalAccessError"},
  };
  for (const Case& c : cases) {
    // A new pool for each row means that no entry resolved by an earlier row can hide a missing
    // access check.
    Pool pool;
    u16 index = pool.Class(c.fTarget);
    pool.Install(c.fFrom);
    Outcome outcome = Catch([&] { ooJClass::ResolveClassRef(c.fFrom, index, 0); });
    std::string where = NameOf(c.fFrom) + " -> " + c.fTarget;
    EXPECT_EQ(c.fThrown, outcome.fClass) << where;
    if (*c.fThrown != 0) {
      // The message is the name as the entry gives it, so a refused array reports [[Lca/Hidden;
      // and not its element class.
      EXPECT_EQ(c.fTarget, outcome.fMessage) << where;
      // Access has to be checked before the entry is stored; otherwise the next use would find it
      // resolved.
      EXPECT_FALSE(IsResolved(c.fFrom, index)) << where;
    } else {
      EXPECT_TRUE(IsResolved(c.fFrom, index)) << where;
    }
  }
}

// ---------------------------------------------------------------------------------
// Methods.

// ma/A <- ma/B (overrides m) <- mc/C (ACC_SUPER) and mc/D (no ACC_SUPER); the callers of
// the access table sit in both packages.
class MethodRefTest : public ResolveTest {
 protected:
  // Runs before each test and registers new records under the same names, so the expectations hold
  // only if a lookup finds the newest one.
  void SetUp() override {
    ResolveTest::SetUp();
    fA = NewClass("ma/A", kSuper, nullptr);
    // Tests refer to these by position: 0 is the constructor, 1 is m and 2 is s. Add further
    // methods at the end.
    fAMethods = SetMethods(fA, {{"<init>", "()V", kPublic | ooMethod::CONSTRUCTOR},
                                {"m", "()V", kPublic},
                                {"s", "()V", kPublic | ooMethod::STATIC},
                                {"secret", "()V", ooMethod::PRIVATE},
                                {"pkg", "()V", ooMethod::PACKAGE},
                                {"prot", "()V", ooMethod::PROTECTED},
                                {"sprot", "()I", ooMethod::PROTECTED | ooMethod::STATIC}});
    fB = NewClass("ma/B", kSuper, fA);
    // Only m is overridden, so the other methods are reached through ma/B by climbing to ma/A,
    // except the constructor, which is not inherited.
    fBMethods = SetMethods(fB, {{"m", "()V", kPublic}});
    fC = NewClass("mc/C", kSuper, fB);
    fD = NewClass("mc/D", ooClass::ACC_PUBLIC, fB);
  }
  // Resolves a Methodref of caller's pool to (className, name, descriptor).
  Outcome Resolve(ooJClass* caller, const char* className, const char* name, const char* descriptor, int kind,
                  ooMethod** outMethod, u16* outIndex = nullptr) {
    // Built outside the body given to Catch, because a throw would skip the pool's destructor.
    Pool pool;
    u16 index = pool.Methodref(className, name, descriptor);
    pool.Install(caller);
    // Set before resolution starts, so the caller can inspect the entry even when resolution
    // throws.
    if (outIndex != nullptr) *outIndex = index;
    *outMethod = nullptr;
    // Kind 0 is an instance invoke, 1 a static one and 2 invokespecial. The final 1 asks for the
    // result to be stored. A throw skips the assignment and leaves *outMethod null.
    return Catch([&] { *outMethod = ooJClass::ResolveMethodRef(caller, index, kind, 1); });
  }
  ooJClass* fA = nullptr;
  ooJClass* fB = nullptr;
  ooJClass* fC = nullptr;
  ooJClass* fD = nullptr;
  ooMethod* fAMethods = nullptr;
  ooMethod* fBMethods = nullptr;
};

TEST_F(MethodRefTest, ResolvesOnceAndStoresTheMethod) {
  ooMethod* method;
  u16 index;
  EXPECT_EQ("nothing", Describe(Resolve(fC, "ma/B", "m", "()V", 0, &method, &index)));
  EXPECT_EQ(&fBMethods[0], method);
  EXPECT_TRUE(IsResolved(fC, index));
  EXPECT_EQ((u32)method, fC->fConstants[index]);
  EXPECT_EQ(ooJClass::kMethodref | ooJClass::kResolved, fC->fTags[index]);

  UnregisterClass(fB);  // a second resolution neither loads nor searches
  // A new search starting at this record would now pass on to ma/A and return its m, a different
  // method, so an equal result shows that the stored one was used.
  fB->fMethodCount = 0;
  EXPECT_EQ(method, ooJClass::ResolveMethodRef(fC, index, 0, 1));

  // The same entry met by an invoke of the other kind.
  Outcome outcome = Catch([&] { ooJClass::ResolveMethodRef(fC, index, 1, 1); });
  // The kind must be checked on resolved entries too, since the entry records which method was
  // found but not how it was invoked.
  EXPECT_EQ("java/lang/IncompatibleClassChangeError", outcome.fClass);
  EXPECT_EQ("m", outcome.fMessage);
}

// Without resolve the method is looked up (without initialisation) and nothing is stored.
TEST_F(MethodRefTest, LookupWithoutResolveStoresNothing) {
  // Declares no methods, so m is found in its superclass; being uninitialised, it would show an
  // unwanted initialisation.
  ooJClass* fresh = NewClass("ma/Fresh", kSuper, fB, {}, false);
  Pool pool;
  u16 found = pool.Methodref("ma/Fresh", "m", "()V");
  u16 missing = pool.Methodref("ma/B", "gone", "()V");
  // Only ma/A declares a constructor, so a search that climbed from ma/B would wrongly find one.
  u16 inherited = pool.Methodref("ma/B", "<init>", "()V");
  pool.Install(fC);
  EXPECT_EQ(&fBMethods[0], ooJClass::ResolveMethodRef(fC, found, 0, 0));
  EXPECT_FALSE(IsResolved(fC, found));
  EXPECT_EQ(0, fresh->fFlags & ooClass::CLASSINITIALIZED);
  // A missing method gives null here instead of NoSuchMethodError; the call is made without Catch
  // because no throw is expected.
  EXPECT_EQ(nullptr, ooJClass::ResolveMethodRef(fC, missing, 0, 0));
  EXPECT_EQ(nullptr, ooJClass::ResolveMethodRef(fC, inherited, 2, 0));
}

// In the first row mc/C has ACC_SUPER and names ma/A, a superclass. The search therefore starts at
// its direct superclass ma/B and finds the m there, not the one in ma/A. mc/D lacks the flag and
// gets ma/A's m. A constructor is exempt: mc/C naming ma/A's <init> gets exactly that one.
TEST_F(MethodRefTest, InvokeRules) {
  struct Case {
    ooJClass* fCaller;
    const char* fClass;
    const char* fName;
    int fKind;
    // Null in the rows that throw, where it is not compared.
    ooMethod* fExpected;
    const char* fThrown;
    const char* fMessage;
  } cases[] = {
      // invokespecial of a superclass method: the nearest implementation with ACC_SUPER,
      // the named class's method without it.
      {fC, "ma/A", "m", 2, &fBMethods[0], "", ""},
      {fD, "ma/A", "m", 2, &fAMethods[1], "", ""},
      {fC, "ma/A", "<init>", 2, &fAMethods[0], "", ""},
      {fC, "ma/B", "<init>", 2, nullptr, "java/lang/NoSuchMethodError", "ma/B.<init>()V"},
      {fC, "ma/A", "m", 1, nullptr, "java/lang/IncompatibleClassChangeError", "m"},
      {fC, "ma/A", "s", 0, nullptr, "java/lang/IncompatibleClassChangeError", "s"},
      {fC, "ma/A", "s", 2, nullptr, "java/lang/IncompatibleClassChangeError", "s"},
      {fC, "ma/B", "s", 1, &fAMethods[2], "", ""},
      {fC, "ma/B", "gone", 0, nullptr, "java/lang/NoSuchMethodError", "ma/B.gone()V"},
  };
  for (const Case& c : cases) {
    ooMethod* method;
    u16 index;
    Outcome outcome = Resolve(c.fCaller, c.fClass, c.fName, "()V", c.fKind, &method, &index);
    std::string where = NameOf(c.fCaller) + " " + c.fClass + "." + c.fName + " kind " + std::to_string(c.fKind);
    EXPECT_EQ(c.fThrown, outcome.fClass) << where;
    if (*c.fThrown != 0) {
      // NoSuchMethodError reports class, name and descriptor as referenced;
      // IncompatibleClassChangeError reports only the method name.
      EXPECT_EQ(c.fMessage, outcome.fMessage) << where;
      EXPECT_FALSE(IsResolved(c.fCaller, index)) << where;
    } else {
      EXPECT_EQ(c.fExpected, method) << where;
    }
  }
}

// An invokespecial naming the calling class's own method calls that method, not the
// superclass's.
TEST_F(MethodRefTest, InvokespecialOfTheCallersOwnMethodStaysThere) {
  // Gives mc/C an m of its own beside the one in ma/B. The caller has ACC_SUPER, so applying the
  // superclass rule without first checking that the named class is a superclass would return
  // &fBMethods[0].
  ooMethod* own = SetMethods(fC, {{"m", "()V", kPublic}});
  ooMethod* method;
  EXPECT_EQ("nothing", Describe(Resolve(fC, "mc/C", "m", "()V", 2, &method)));
  EXPECT_EQ(own, method);
}

// Private members only within their class; package members within the runtime package;
// protected members also from subclasses. Failures name the member.
TEST_F(MethodRefTest, AccessChecks) {
  // Shares the package of ma/A without being a subclass, while mc/C is a subclass in another
  // package. Together they tell package access from inherited access; the stranger has neither.
  ooJClass* friendClass = NewClass("ma/Friend", kSuper, nullptr);
  ooJClass* stranger = NewClass("mc/Stranger", kSuper, nullptr);
  struct Case {
    ooJClass* fCaller;
    const char* fName;
    const char* fDescriptor;
    int fKind;
    bool fAllowed;
  } cases[] = {
      {fA, "secret", "()V", 2, true},
      {fC, "secret", "()V", 2, false},
      {friendClass, "secret", "()V", 2, false},
      {friendClass, "pkg", "()V", 0, true},
      {fC, "pkg", "()V", 0, false},
      {friendClass, "prot", "()V", 0, true},
      {fC, "prot", "()V", 0, true},
      {fC, "sprot", "()I", 1, true},
      {stranger, "prot", "()V", 0, false},
      {stranger, "sprot", "()I", 1, false},
      {stranger, "m", "()V", 0, true},
  };
  // Each row names ma/A itself, which is public, so a refusal comes from the member's flags and
  // not from the class check.
  for (const Case& c : cases) {
    ooMethod* method;
    u16 index;
    Outcome outcome = Resolve(c.fCaller, "ma/A", c.fName, c.fDescriptor, c.fKind, &method, &index);
    std::string where = NameOf(c.fCaller) + " -> " + c.fName;
    if (c.fAllowed) {
      EXPECT_EQ("nothing", Describe(outcome)) << where;
      EXPECT_TRUE(IsResolved(c.fCaller, index)) << where;
    } else {
      EXPECT_EQ("java/lang/IllegalAccessError", outcome.fClass) << where;
      EXPECT_EQ(c.fName, outcome.fMessage) << where;
      // A refused member must not be stored, or a repeated call could skip the check.
      EXPECT_FALSE(IsResolved(c.fCaller, index)) << where;
    }
  }

  // The same package name under another defining loader is another package. (The class
  // entry is resolved already: loading through a loader runs Java code.)
  ooJClass* foreign = NewClass("ma/Foreign", kSuper, nullptr, {}, true, OtherLoader());
  Pool pool;
  // Holds the record of ma/A directly, and both member references below share this entry.
  u16 classIndex = pool.ResolvedClass(fA);
  u16 packageMethod = pool.MemberOf(ooJClass::kMethodref, classIndex, "pkg", "()V");
  u16 publicMethod = pool.MemberOf(ooJClass::kMethodref, classIndex, "m", "()V");
  pool.Install(foreign);
  // Both classes are in a package named ma, but ma/A has a null loader and the caller does not, so
  // pkg is refused.
  Outcome outcome = Catch([&] { ooJClass::ResolveMethodRef(foreign, packageMethod, 0, 1); });
  EXPECT_EQ("java/lang/IllegalAccessError", outcome.fClass);
  EXPECT_EQ("pkg", outcome.fMessage);
  // The public method resolves through the same class entry, which shows that the refusal above
  // concerned pkg alone.
  EXPECT_EQ(&fAMethods[1], ooJClass::ResolveMethodRef(foreign, publicMethod, 0, 1));
}

TEST_F(MethodRefTest, InterfaceTargets) {
  ooJClass* base = NewClass("ma/Base", ooClass::ACC_PUBLIC | ooClass::ACC_INTERFACE, nullptr);
  // The abstract run is the only method here that an interface invoke may reach; the static odd
  // must be found and then refused.
  ooMethod* baseMethods = SetMethods(base, {{"run", "()V", kPublic | ooMethod::ABSTRACT}, {"odd", "()V", kPublic | ooMethod::STATIC}});
  // Declares nothing itself, so run has to be found in its superinterface.
  NewClass("ma/Task", ooClass::ACC_PUBLIC | ooClass::ACC_INTERFACE, nullptr, {base});
  struct Case {
    const char* fName;
    int fKind;
    const char* fThrown;
    const char* fMessage;
  } cases[] = {
      {"run", 0, "", ""},
      {"odd", 0, "java/lang/IncompatibleClassChangeError", "odd"},
      {"run", 1, "java/lang/IncompatibleClassChangeError", "run"},
      {"gone", 0, "java/lang/NoSuchMethodError", "ma/Task.gone()V"},
  };
  // The caller mc/C implements neither interface, which resolution does not require. The missing
  // method is reported under ma/Task, the class named in the entry, although ma/Base was searched
  // as well.
  for (const Case& c : cases) {
    Pool pool;
    u16 index = pool.InterfaceMethodref("ma/Task", c.fName, "()V");
    pool.Install(fC);
    ooMethod* method = nullptr;
    Outcome outcome = Catch([&] { method = ooJClass::ResolveMethodRef(fC, index, c.fKind, 1); });
    EXPECT_EQ(c.fThrown, outcome.fClass) << c.fName;
    if (*c.fThrown != 0) {
      EXPECT_EQ(c.fMessage, outcome.fMessage) << c.fName;
    } else {
      // Fixed to run, the only method that a row resolves; a successful row for another method
      // would need a column for the expected one.
      EXPECT_EQ(&baseMethods[0], method);
      EXPECT_TRUE(IsResolved(fC, index));
    }
  }
}

// ---------------------------------------------------------------------------------
// Fields.

// fa/Limits (interface, not yet initialised) <- fa/Base (fields) ; callers fb/User and Base.
class FieldRefTest : public ResolveTest {
 protected:
  void SetUp() override {
    ResolveTest::SetUp();
    // Left uninitialised so that tests can see whether resolving its constant initialises it.
    fLimits = NewClass("fa/Limits", ooClass::ACC_PUBLIC | ooClass::ACC_INTERFACE, nullptr, {}, false);
    fLimitFields = SetFields(fLimits, {{"MAX", "I", ooField::PUBLIC | ooField::STATIC | ooField::FINAL}});
    fBase = NewClass("fa/Base", kSuper, nullptr, {fLimits});
    // SHARED is the only static field here and the only one with descriptor J; FinalFieldWrites
    // picks the descriptor by that.
    fBaseFields = SetFields(fBase, {{"count", "I", ooField::PUBLIC},
                                    {"hidden", "I", ooField::PRIVATE},
                                    {"fixed", "I", ooField::PUBLIC | ooField::FINAL},
                                    {"SHARED", "J", ooField::PUBLIC | ooField::STATIC | ooField::FINAL}});
    // The methods of both classes also serve as the running method of a JavaFrame, which tells the
    // final-field check whose code is executing.
    fBaseMethods = SetMethods(fBase, {{"<init>", "()V", kPublic | ooMethod::CONSTRUCTOR}});
    fUser = NewClass("fb/User", kSuper, nullptr);
    fUserMethods = SetMethods(fUser, {{"work", "()V", kPublic}});
  }
  // Resolves a Fieldref of caller's pool.
  Outcome Resolve(ooJClass* caller, const char* name, const char* descriptor, int isStatic, int isWrite,
                  ooField** outField, u16* outIndex = nullptr) {
    Pool pool;
    // The reference names fa/Base in each case, even for MAX, which only its interface declares.
    u16 index = pool.Fieldref("fa/Base", name, descriptor);
    pool.Install(caller);
    if (outIndex != nullptr) *outIndex = index;
    *outField = nullptr;
    // The 1 between isStatic and isWrite asks for the result to be stored; a throw leaves
    // *outField null.
    return Catch([&] { *outField = ooJClass::ResolveFieldRef(caller, index, isStatic, 1, isWrite); });
  }
  ooJClass* fLimits = nullptr;
  ooJClass* fBase = nullptr;
  ooJClass* fUser = nullptr;
  ooField* fLimitFields = nullptr;
  ooField* fBaseFields = nullptr;
  ooMethod* fBaseMethods = nullptr;
  ooMethod* fUserMethods = nullptr;
};

// A getstatic of a superinterface's constant finds it; resolution initialises neither the
// class named nor the interface (the instruction that uses the field initialises its declaring
// class); a getfield of the same name searches no interface.
TEST_F(FieldRefTest, StaticLookupReachesSuperinterfaces) {
  ooField* field;
  u16 index;
  // The search starts at fa/Base, finds no MAX there and goes on to fa/Limits.
  EXPECT_EQ("nothing", Describe(Resolve(fUser, "MAX", "I", 1, 0, &field, &index)));
  EXPECT_EQ(&fLimitFields[0], field);
  EXPECT_TRUE(IsResolved(fUser, index));
  EXPECT_EQ((u32)field, fUser->fConstants[index]);
  EXPECT_EQ(0, fLimits->fFlags & ooClass::CLASSINITIALIZED);

  Outcome outcome = Resolve(fUser, "MAX", "I", 0, 0, &field, &index);
  // The instance search never meets MAX, so the error is a missing field and not a mismatch of
  // kind. The message has class and name but no descriptor.
  EXPECT_EQ("java/lang/NoSuchFieldError", outcome.fClass);
  EXPECT_EQ("fa/Base.MAX", outcome.fMessage);
  EXPECT_FALSE(IsResolved(fUser, index));

  // Without resolve: looked up without initialisation, nothing stored, 0 when missing.
  ooJClass* fresh = NewClass("fa/Fresh", kSuper, fBase, {}, false);
  Pool pool;
  u16 found = pool.Fieldref("fa/Fresh", "MAX", "I");
  u16 missing = pool.Fieldref("fa/Fresh", "gone", "I");
  pool.Install(fUser);
  // The way to MAX is longer here: fa/Fresh, then its superclass fa/Base, then that class's
  // interface fa/Limits.
  EXPECT_EQ(&fLimitFields[0], ooJClass::ResolveFieldRef(fUser, found, 1, 0, 0));
  EXPECT_FALSE(IsResolved(fUser, found));
  EXPECT_EQ(0, fresh->fFlags & ooClass::CLASSINITIALIZED);
  EXPECT_EQ(nullptr, ooJClass::ResolveFieldRef(fUser, missing, 1, 0, 0));
}

// The field of an interface whose initialisation failed still resolves; initialising its
// declaring class, as the instruction that uses it does, reports the failure.
TEST_F(FieldRefTest, AFieldOfAnInterfaceThatFailedToInitialiseResolvesAndFailsAtItsUse) {
  // NewClass set INITIALIZED in fInternal, so this is the state of a failed initialisation and not
  // of a failed link.
  fLimits->fInternal |= ooClass::INVALIDCLASS;
  ooField* field;
  u16 index;
  EXPECT_EQ("nothing", Describe(Resolve(fUser, "MAX", "I", 1, 0, &field, &index)));
  EXPECT_EQ(&fLimitFields[0], field);
  EXPECT_TRUE(IsResolved(fUser, index));
  // The field's declaring class is fa/Limits, not the fa/Base named in the entry; the two 1s ask
  // for linking and initialisation.
  Outcome outcome = Catch([&] { ooClass::Prepare(field->fClass, 1, 1); });
  EXPECT_EQ("java/lang/NoClassDefFoundError", outcome.fClass);
  EXPECT_EQ("fa/Limits", outcome.fMessage);
}

TEST_F(FieldRefTest, FieldFailures) {
  struct Case {
    ooJClass* fCaller;
    const char* fName;
    const char* fDescriptor;
    int fIsStatic;
    const char* fThrown;
    const char* fMessage;
  } cases[] = {
      {fUser, "hidden", "I", 0, "java/lang/IllegalAccessError", "hidden"},
      {fBase, "hidden", "I", 0, "", ""},
      {fUser, "gone", "I", 0, "java/lang/NoSuchFieldError", "fa/Base.gone"},
      {fUser, "count", "J", 0, "java/lang/NoSuchFieldError", "fa/Base.count"},
      {fUser, "count", "I", 1, "java/lang/IncompatibleClassChangeError", "count"},
      {fUser, "SHARED", "J", 0, "java/lang/IncompatibleClassChangeError", "SHARED"},
  };
  for (const Case& c : cases) {
    ooField* field;
    u16 index;
    Outcome outcome = Resolve(c.fCaller, c.fName, c.fDescriptor, c.fIsStatic, 0, &field, &index);
    EXPECT_EQ(c.fThrown, outcome.fClass) << c.fName;
    // Ties the two outcomes together: an entry is resolved exactly when nothing was thrown.
    EXPECT_EQ(*c.fThrown == 0, IsResolved(c.fCaller, index)) << c.fName;
    if (*c.fThrown != 0) {
      EXPECT_EQ(c.fMessage, outcome.fMessage) << c.fName;
    }
  }

  // A resolved entry met by an access of the other kind.
  ooField* field;
  u16 index;
  // Asserted, because the next call is only meaningful on an entry that is already resolved.
  ASSERT_EQ("nothing", Describe(Resolve(fUser, "count", "I", 0, 0, &field, &index)));
  // The same entry with isStatic changed from 0 to 1: the kind is checked again although the field
  // is already stored.
  Outcome outcome = Catch([&] { ooJClass::ResolveFieldRef(fUser, index, 1, 1, 0); });
  EXPECT_EQ("java/lang/IncompatibleClassChangeError", outcome.fClass);
}

// A final field is written only by code of its own class: the innermost Java frame decides;
// without one the referring class does.
TEST_F(FieldRefTest, FinalFieldWrites) {
  // Row two refers from fb/User but runs a method of fa/Base, so the write is allowed. Row four is
  // the reverse: fa/Base refers to its own SHARED while a method of fb/User runs, and the write is
  // refused. Reading a final field and writing a non-final one are not restricted.
  struct Case {
    ooJClass* fCaller;
    ooMethod* fFrameMethod;  // nullptr: no Java frame
    const char* fName;
    int fIsStatic;
    int fIsWrite;
    bool fAllowed;
  } cases[] = {
      {fUser, &fUserMethods[0], "fixed", 0, 1, false},
      {fUser, &fBaseMethods[0], "fixed", 0, 1, true},
      {fBase, &fBaseMethods[0], "fixed", 0, 1, true},
      {fBase, &fUserMethods[0], "SHARED", 1, 1, false},
      {fUser, &fUserMethods[0], "fixed", 0, 0, true},
      {fBase, nullptr, "fixed", 0, 1, true},
      {fUser, nullptr, "fixed", 0, 1, false},
      {fUser, &fUserMethods[0], "count", 0, 1, true},
  };
  for (const Case& c : cases) {
    // Made on the heap so that the frame exists only in the rows that name a method.
    JavaFrame* frame = c.fFrameMethod != nullptr ? new JavaFrame(c.fFrameMethod) : nullptr;
    ooField* field;
    u16 index;
    Outcome outcome = Resolve(c.fCaller, c.fName, c.fIsStatic ? "J" : "I", c.fIsStatic, c.fIsWrite, &field, &index);
    // Pops the frame before the next row, which may need to run without one. It is reached after a
    // refusal too, because Resolve catches the throw; deleting null does nothing.
    delete frame;
    std::string where = NameOf(c.fCaller) + " " + c.fName + (c.fFrameMethod ? " with frame" : " without frame");
    if (c.fAllowed) {
      EXPECT_EQ("nothing", Describe(outcome)) << where;
      EXPECT_NE(nullptr, field) << where;
    } else {
      EXPECT_EQ("java/lang/IllegalAccessError", outcome.fClass) << where;
      EXPECT_EQ(c.fName, outcome.fMessage) << where;
    }
  }
}

// ---------------------------------------------------------------------------------
// Malformed entries and EnclosingMethod.

// Without the verifier nothing else checks the tag an instruction's index meets.
TEST_F(ResolveTest, MalformedEntriesAreRefused) {
  NewClass("pa/Shape", kSuper, nullptr);
  ooJClass* user = NewClass("pb/Bad", kSuper, nullptr);
  Pool pool;
  // Entries are numbered from 1 as they are added, helper entries included: text is 1, nameAndType
  // 4 and method 9.
  u16 text = pool.Text("hello");
  u16 nameAndType = pool.NameAndType("f", "I");
  u16 method = pool.Methodref("pa/Shape", "m", "()V");
  // A member reference keeps its class index in the low 16 bits and its NameAndType index in the
  // high 16. Here the class half is 1, the text, while the other half is well formed.
  u16 classIndexAtText = pool.Raw(ooJClass::kFieldref, text | (u32)nameAndType << 16);
  // The Class entry is added first and gets 11, then this NameAndType gets 12 with 11 as its name.
  // The descriptor half points at a text, so only the name is wrong.
  u16 nameAtClass = pool.Raw(ooJClass::kNameAndType, pool.Class("pa/Shape") | (u32)text << 16);
  u16 fieldWithBadName = pool.Raw(ooJClass::kFieldref, pool.Class("pa/Shape") | (u32)nameAtClass << 16);
  // The integer is entry 15 and the pool's count is 16, so past is 16, the first index outside it.
  u16 past = pool.Raw(ooJClass::kInteger, 7) + 1;
  pool.Install(user);
  struct Case {
    const char* fWhat;
    void (*fRun)(ooJClass* user, u32 index);
    u32 fIndex;
    // The entry whose tag is wrong, which need not be the index asked for: resolving entry 10
    // reports entry 1, the text its class half points to.
    u32 fReported;
  } cases[] = {
      {"field at a Methodref", [](ooJClass* k, u32 i) { ooJClass::ResolveFieldRef(k, i, 0, 1, 0); }, method, method},
      {"method at a text", [](ooJClass* k, u32 i) { ooJClass::ResolveMethodRef(k, i, 0, 1); }, text, text},
      {"class at a NameAndType", [](ooJClass* k, u32 i) { ooJClass::ResolveClassRef(k, i, 0); }, nameAndType,
       nameAndType},
      {"class index at a text", [](ooJClass* k, u32 i) { ooJClass::ResolveFieldRef(k, i, 0, 1, 0); },
       classIndexAtText, text},
      {"name at a Class", [](ooJClass* k, u32 i) { ooJClass::ResolveFieldRef(k, i, 0, 1, 0); }, fieldWithBadName,
       nameAtClass - 1u},
      {"index 0", [](ooJClass* k, u32 i) { ooJClass::ResolveMethodRef(k, i, 0, 1); }, 0, 0},
      {"index past the pool", [](ooJClass* k, u32 i) { ooJClass::GetClassRefName(k, i); }, past, past},
  };
  for (const Case& c : cases) {
    // The lambdas capture nothing, so they convert to plain function pointers and take the class
    // and index as arguments.
    Outcome outcome = Catch([&] { c.fRun(user, c.fIndex); });
    EXPECT_EQ("java/lang/VerifyError", outcome.fClass) << c.fWhat;
    EXPECT_EQ("Bad constant pool entry " + std::to_string(c.fReported) + " in class pb/Bad", outcome.fMessage)
        << c.fWhat;
  }
}

TEST_F(ResolveTest, EnclosingMethod) {
  ooJClass* outer = NewClass("ea/Outer", kSuper, nullptr, {}, false);
  // Two methods share a name and differ only in descriptor, so a search by name alone would stop
  // at methods[0] instead of the expected methods[1].
  ooMethod* methods = SetMethods(outer, {{"run", "(I)V", kPublic}, {"run", "()V", kPublic}});
  ooJClass* local = NewClass("ea/Outer$1", ooClass::ACC_SUPER, nullptr);
  Pool pool;
  u16 classIndex = pool.Class("ea/Outer");
  u16 method = pool.NameAndType("run", "()V");
  u16 missing = pool.NameAndType("walk", "()V");
  pool.Install(local);

  // With neither index set, both calls give null and no pool entry is needed.
  EXPECT_EQ(nullptr, ooJClass::GetEnclosingClass(local));
  EXPECT_EQ(nullptr, ooJClass::GetEnclosingMethod(local));
  local->fEnclosingClassIndex = classIndex;
  EXPECT_EQ(outer, ooJClass::GetEnclosingClass(local));
  // Finding the enclosing class loads it without initialising it.
  EXPECT_EQ(0, outer->fFlags & ooClass::CLASSINITIALIZED);
  EXPECT_EQ(nullptr, ooJClass::GetEnclosingMethod(local));  // only the class is named
  local->fEnclosingNameAndTypeIndex = method;
  EXPECT_EQ(&methods[1], ooJClass::GetEnclosingMethod(local));
  // The class is still named but has no walk method; the result is null and not an exception,
  // unlike a failed Methodref.
  local->fEnclosingNameAndTypeIndex = missing;
  EXPECT_EQ(nullptr, ooJClass::GetEnclosingMethod(local));
}

}  // namespace
