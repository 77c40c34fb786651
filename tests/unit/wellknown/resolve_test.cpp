// Resolution of references by kind, the call forms after it, and failures that leave a record
// unresolved so that the next call tries again. Records here are the tests' own, made with
// ooTransitionVector_Init, so each test starts from an unresolved record.
#include <pthread.h>

#include "wellknown_support.h"

namespace {

// wk/Base { int count @8; String label @12; static Object shared; <init>()V; static make()V;
//           private hidden()V; speak()String in slot 3; talk()V in slot 4 (wk/Talker) }
// wk/Derived extends wk/Base, overrides speak; wk/Other has neither; wk/Talker is an interface.
struct Classes {
  TestClass* fBase;
  TestClass* fDerived;
  TestClass* fOther;
  TestClass* fTalker;
  ooMethod* fBaseInit;
  ooMethod* fMake;
  ooMethod* fHidden;
  ooMethod* fBaseSpeak;
  ooMethod* fDerivedSpeak;
  ooMethod* fInterfaceTalk;
  ooMethod* fBaseTalk;
};

const Classes& Fixture() {
  static Classes* sClasses;
  if (sClasses != nullptr) return *sClasses;
  Classes* c = new Classes();
  c->fTalker = new TestClass("wk/Talker", nullptr, 8);
  c->fTalker->fClass->fFlags |= ooClass::INTERFACE | ooClass::ABSTRACT;
  c->fInterfaceTalk = c->fTalker->AddMethod("talk", "()V", ooMethod::PUBLIC | ooMethod::ABSTRACT, 3);
  c->fBase = new TestClass("wk/Base", nullptr, 16);
  static ooClass* sBaseInterfaces[1];
  sBaseInterfaces[0] = c->fTalker->fClass;
  c->fBase->fClass->fInterfaceCount = 1;
  c->fBase->fClass->fInterfaceClasses = sBaseInterfaces;
  c->fBase->AddField("count", "I", ooField::PUBLIC, 8);
  c->fBase->AddField("label", "Ljava/lang/String;", ooField::PUBLIC | ooField::OBJECTREF, 12);
  c->fBase->AddField("shared", "Ljava/lang/Object;", ooField::PUBLIC | ooField::STATIC | ooField::OBJECTREF, 4);
  c->fBaseInit = c->fBase->AddMethod("<init>", "()V", ooMethod::PUBLIC | ooMethod::CONSTRUCTOR, 0);
  c->fMake = c->fBase->AddMethod("make", "()V", ooMethod::PUBLIC | ooMethod::STATIC, 0);
  c->fHidden = c->fBase->AddMethod("hidden", "()V", ooMethod::PRIVATE | ooMethod::FINAL, 0);
  c->fBaseSpeak = c->fBase->AddMethod("speak", "()Ljava/lang/String;", ooMethod::PUBLIC, 3);
  c->fBaseTalk = c->fBase->AddMethod("talk", "()V", ooMethod::PUBLIC, 4);
  // The interface table linking would build: word 0 = entries + 1, then Base's talk.
  static u32 sITable[2];
  sITable[0] = 2;
  sITable[1] = (u32)(uintptr_t)c->fBaseTalk;
  c->fBase->fClass->fITable = sITable;
  c->fBase->fClass->fITableSize = 1;
  c->fDerived = new TestClass("wk/Derived", c->fBase, 16);
  c->fDerived->fClass->fITable = sITable;
  c->fDerived->fClass->fITableSize = 1;
  c->fDerivedSpeak = c->fDerived->AddMethod("speak", "()Ljava/lang/String;", ooMethod::PUBLIC, 3);
  c->fOther = new TestClass("wk/Other", nullptr, 8);
  sClasses = c;
  return *c;
}

// A fresh unresolved record (records are never freed, as in the table).
ooTransitionVector* NewVector(u8 kind, const char* className, const char* member, const char* descriptor) {
  ooTransitionVector* vector = new ooTransitionVector();
  ooTransitionVector_Init(vector, kind, className, member, descriptor);
  return vector;
}

u8 ResolvedState(u8 kind) {
  return (u8)((kind << ooTransitionVector::kKindShift) | ooTransitionVector::kResolved |
              ooTransitionVector::kClassCached);
}

class WellKnownResolveTest : public testing::Test {
 protected:
  void SetUp() override { Fixture(); }
};

TEST_F(WellKnownResolveTest, ClassReferenceLoadsOnceAndKeepsTheClass) {
  ooTransitionVector* vector = NewVector(ooTransitionVector::kClass, "wk/Base", nullptr, nullptr);
  EXPECT_EQ(ooTransitionVector_GetClass(vector), Fixture().fBase->fClass);
  WithoutNameSpace([&] { EXPECT_EQ(ooTransitionVector_GetClass(vector), Fixture().fBase->fClass); });
  EXPECT_EQ(vector->fState, ResolvedState(ooTransitionVector::kClass));
  EXPECT_EQ(vector->fMethod, nullptr);
  EXPECT_EQ(vector->fOffset, 0u);
  EXPECT_EQ(vector->fReserved, 0u);
  EXPECT_EQ(ooTransitionVector_Resolve(vector, nullptr), vector);
}

// The field's address in each object, the second without another resolution; a field found in
// a superclass keeps the class that was searched.
TEST_F(WellKnownResolveTest, InstanceFieldAddressInEveryObject) {
  ooTransitionVector* label = NewVector(ooTransitionVector::kInstanceField, "wk/Base", "label", "Ljava/lang/String;");
  ooObject* first = Fixture().fBase->NewObject();
  ooObject* second = Fixture().fDerived->NewObject();
  EXPECT_EQ(ooTransitionVector_GetFieldAddress(label, first), (u8*)first + 12);
  WithoutNameSpace([&] { EXPECT_EQ(ooTransitionVector_GetFieldAddress(label, second), (u8*)second + 12); });
  EXPECT_EQ(label->fState, ResolvedState(ooTransitionVector::kInstanceField));
  EXPECT_EQ(label->fField, &Fixture().fBase->fFields[1]);

  ooTransitionVector* count = NewVector(ooTransitionVector::kInstanceField, "wk/Derived", "count", "I");
  EXPECT_EQ(ooTransitionVector_GetFieldAddress(count, second), (u8*)second + 8);
  EXPECT_EQ(count->fClass, Fixture().fDerived->fClass);
  EXPECT_EQ(count->fOffset, 8u);
}

TEST_F(WellKnownResolveTest, InstanceFieldOfNullThrowsWithoutResolving) {
  ooTransitionVector* count = NewVector(ooTransitionVector::kInstanceField, "wk/Base", "count", "I");
  ooObject* thrown = Catch([&] { ooTransitionVector_GetFieldAddress(count, nullptr); });
  EXPECT_EQ(ClassOf(thrown), "java/lang/NullPointerException");
  EXPECT_FALSE(ooTransitionVector_IsResolved(count));
}

// Static fields and static methods initialise their class at resolution.
TEST_F(WellKnownResolveTest, StaticReferencesInitialiseTheirClass) {
  ooClass* base = Fixture().fBase->fClass;
  base->fFlags &= ~ooClass::CLASSINITIALIZED;
  ooTransitionVector* shared = NewVector(ooTransitionVector::kStaticField, "wk/Base", "shared", "Ljava/lang/Object;");
  EXPECT_EQ(ooTransitionVector_GetStaticAddress(shared), Fixture().fBase->fStatics + 4);
  EXPECT_NE(base->fFlags & ooClass::CLASSINITIALIZED, 0);
  EXPECT_EQ(shared->fState, ResolvedState(ooTransitionVector::kStaticField));

  base->fFlags &= ~ooClass::CLASSINITIALIZED;
  ooTransitionVector* make = NewVector(ooTransitionVector::kStaticMethod, "wk/Base", "make", "()V");
  EXPECT_EQ(ooTransitionVector_Resolve(make, nullptr), make);
  EXPECT_NE(base->fFlags & ooClass::CLASSINITIALIZED, 0);
  EXPECT_EQ(make->fMethod, Fixture().fMake);
  EXPECT_EQ(make->fClass, base);
  EXPECT_EQ(make->fOffset, 0u);
}

TEST_F(WellKnownResolveTest, ConstructorsAndNonvirtualMethods) {
  ooTransitionVector* init = NewVector(ooTransitionVector::kConstructor, "wk/Base", nullptr, "()V");
  ooTransitionVector_Resolve(init, nullptr);
  EXPECT_EQ(init->fMethod, Fixture().fBaseInit);
  EXPECT_EQ(init->fState, ResolvedState(ooTransitionVector::kConstructor));
  EXPECT_NE(init->fMethod->fSignatureKey, nullptr);
  ooObject* thrown = Catch([&] {
    ooJValue out;
    ooTransitionVector_CallMethod(&out, init, nullptr);
  });
  EXPECT_EQ(ClassOf(thrown), "java/lang/NullPointerException");

  ooTransitionVector* speak = NewVector(ooTransitionVector::kNonvirtualMethod, "wk/Derived", "speak",
                                        "()Ljava/lang/String;");
  ooTransitionVector_Resolve(speak, Fixture().fBase->NewObject());
  EXPECT_EQ(speak->fMethod, Fixture().fDerivedSpeak);
  EXPECT_EQ(ooTransitionVector_FindTarget(speak, Fixture().fBase->NewObject()), Fixture().fDerivedSpeak);
}

// A virtual reference runs the receiver's override; one to a method without a slot becomes
// nonvirtual.
TEST_F(WellKnownResolveTest, VirtualReferencesDispatchOnTheReceiver) {
  const Classes& c = Fixture();
  ooTransitionVector* speak = NewVector(ooTransitionVector::kVirtualMethod, "wk/Base", "speak", "()Ljava/lang/String;");
  ooTransitionVector_Resolve(speak, c.fBase->NewObject());
  EXPECT_EQ(speak->fState, ResolvedState(ooTransitionVector::kVirtualMethod));
  EXPECT_EQ(speak->fOffset, 3u * 4);
  EXPECT_EQ(speak->fMethod, c.fBaseSpeak);
  EXPECT_EQ(ooTransitionVector_FindTarget(speak, c.fDerived->NewObject()), c.fDerivedSpeak);
  EXPECT_EQ(ooTransitionVector_FindTarget(speak, c.fBase->NewObject()), c.fBaseSpeak);
  // A receiver that is no wk/Base has no such slot.
  ooObject* thrown = Catch([&] { ooTransitionVector_FindTarget(speak, c.fOther->NewObject()); });
  EXPECT_EQ(ClassOf(thrown), "java/lang/IncompatibleClassChangeError");
  EXPECT_EQ(MessageOf(thrown), "speak");
  thrown = Catch([&] {
    ooJValue out;
    ooTransitionVector_CallMethod(&out, speak, c.fOther->NewObject());
  });
  EXPECT_EQ(ClassOf(thrown), "java/lang/IncompatibleClassChangeError");

  ooTransitionVector* hidden = NewVector(ooTransitionVector::kVirtualMethod, "wk/Derived", "hidden", "()V");
  ooTransitionVector_Resolve(hidden, c.fDerived->NewObject());
  EXPECT_EQ(hidden->fState, ResolvedState(ooTransitionVector::kNonvirtualMethod));
  EXPECT_EQ(hidden->fOffset, 0u);
  EXPECT_EQ(ooTransitionVector_FindTarget(hidden, c.fDerived->NewObject()), c.fHidden);

  // An interface method's slot is the interface's own: the receiver's implementation is found
  // by name and descriptor.
  ooTransitionVector* talk = NewVector(ooTransitionVector::kVirtualMethod, "wk/Talker", "talk", "()V");
  ooTransitionVector_Resolve(talk, c.fDerived->NewObject());
  EXPECT_EQ(ooTransitionVector_Kind(talk), ooTransitionVector::kVirtualMethod);
  EXPECT_EQ(ooTransitionVector_FindTarget(talk, c.fDerived->NewObject()), c.fBaseTalk);
}

// A null receiver of a virtual reference throws at resolution and at every later call, which
// resolves nothing again.
TEST_F(WellKnownResolveTest, VirtualReferenceWithNullReceiver) {
  ooTransitionVector* speak = NewVector(ooTransitionVector::kVirtualMethod, "wk/Base", "speak", "()Ljava/lang/String;");
  ooObject* thrown = Catch([&] { ooTransitionVector_Resolve(speak, nullptr); });
  EXPECT_EQ(ClassOf(thrown), "java/lang/NullPointerException");
  EXPECT_TRUE(ooTransitionVector_IsResolved(speak));
  WithoutNameSpace([&] {
    thrown = Catch([&] { ooTransitionVector_Resolve(speak, nullptr); });
    EXPECT_EQ(ClassOf(thrown), "java/lang/NullPointerException");
    thrown = Catch([&] {
      ooJValue out;
      ooTransitionVector_CallMethod(&out, speak, nullptr);
    });
    EXPECT_EQ(ClassOf(thrown), "java/lang/NullPointerException");
  });
}

// A class that cannot be found fails every call, each trying again, until it can be found.
TEST_F(WellKnownResolveTest, MissingClassThrowsUntilAvailable) {
  ooTransitionVector* late = NewVector(ooTransitionVector::kClass, "wk/Late", nullptr, nullptr);
  for (int call = 0; call < 2; call++) {
    ooObject* thrown = Catch([&] { ooTransitionVector_GetClass(late); });
    EXPECT_EQ(ClassOf(thrown), "java/lang/NoClassDefFoundError");
    EXPECT_EQ(MessageOf(thrown), "wk/Late");
    EXPECT_EQ(late->fState, (u8)(ooTransitionVector::kClass << ooTransitionVector::kKindShift));
    EXPECT_STREQ(late->fClassName, "wk/Late");
  }
  TestClass* made = new TestClass("wk/Late", nullptr, 8);
  EXPECT_EQ(ooTransitionVector_GetClass(late), made->fClass);
}

// What loading throws reaches the caller as it is (here preparation's failure to find the
// superclass, naming the superclass), and the record stays unresolved.
TEST_F(WellKnownResolveTest, ExceptionOfLoadingIsThrownOn) {
  TestClass* broken = new TestClass("wk/Orphan", nullptr, 8);
  broken->fClass->fInternal = 0;  // not laid out yet
  broken->fClass->fSuperName = Intern("wk/NoSuchSuper");
  ooTransitionVector* vector = NewVector(ooTransitionVector::kStaticMethod, "wk/Orphan", "make", "()V");
  ooObject* thrown = Catch([&] { ooTransitionVector_Resolve(vector, nullptr); });
  EXPECT_EQ(ClassOf(thrown), "java/lang/NoClassDefFoundError");
  EXPECT_EQ(MessageOf(thrown), "wk/NoSuchSuper");
  EXPECT_FALSE(ooTransitionVector_IsResolved(vector));
  // The class failed for good: later calls fail as well, naming it.
  thrown = Catch([&] { ooTransitionVector_Resolve(vector, nullptr); });
  EXPECT_EQ(ClassOf(thrown), "java/lang/NoClassDefFoundError");
  EXPECT_EQ(MessageOf(thrown), "wk/Orphan");
}

// Member failures are the lookup's; a name or descriptor that was never interned names no member
// (and must not match any descriptor).
TEST_F(WellKnownResolveTest, MemberFailuresLeaveTheRecordUnresolved) {
  struct Case {
    u8 fKind;
    const char* fMember;
    const char* fDescriptor;
    const char* fThrown;
    const char* fMessage;
  };
  const Case kCases[] = {
      {ooTransitionVector::kVirtualMethod, "speak", "()V", "java/lang/NoSuchMethodError", "wk/Base.speak()V"},
      {ooTransitionVector::kVirtualMethod, "speak", "(Lwk/NeverNamed;)V", "java/lang/NoSuchMethodError",
       "wk/Base.speak(Lwk/NeverNamed;)V"},
      {ooTransitionVector::kStaticMethod, "neverNamedMethod", "()V", "java/lang/NoSuchMethodError",
       "wk/Base.neverNamedMethod()V"},
      {ooTransitionVector::kStaticMethod, "speak", "()Ljava/lang/String;", "java/lang/IncompatibleClassChangeError",
       "speak"},
      {ooTransitionVector::kInstanceField, "shared", "Ljava/lang/Object;", "java/lang/IncompatibleClassChangeError",
       "shared"},
      {ooTransitionVector::kInstanceField, "count", "J", "java/lang/NoSuchFieldError", "wk/Base.count"},
      {ooTransitionVector::kStaticField, "neverNamedField", "I", "java/lang/NoSuchFieldError",
       "wk/Base.neverNamedField"},
  };
  ooObject* object = Fixture().fBase->NewObject();
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.fMember << c.fDescriptor);
    ooTransitionVector* vector = NewVector(c.fKind, "wk/Base", c.fMember, c.fDescriptor);
    ooObject* thrown = Catch([&] {
      if (c.fKind == ooTransitionVector::kInstanceField) {
        ooTransitionVector_GetFieldAddress(vector, object);
      } else {
        ooTransitionVector_Resolve(vector, object);
      }
    });
    EXPECT_EQ(ClassOf(thrown), c.fThrown);
    EXPECT_EQ(MessageOf(thrown), c.fMessage);
    EXPECT_FALSE(ooTransitionVector_IsResolved(vector));
    EXPECT_STREQ(vector->fMemberName, c.fMember);
  }
}

// Threads racing on one record all see the same resolution.
TEST_F(WellKnownResolveTest, RacingResolversAgree) {
  static ooTransitionVector* sVector;
  static ooClass* sSeen[6];
  sVector = NewVector(ooTransitionVector::kClass, "wk/Derived", nullptr, nullptr);
  pthread_t threads[6];
  for (long i = 0; i < 6; i++) {
    pthread_create(
        &threads[i], nullptr,
        [](void* index) -> void* {
          sSeen[(long)index] = ooTransitionVector_GetClass(sVector);
          return nullptr;
        },
        (void*)i);
  }
  for (pthread_t thread : threads) pthread_join(thread, nullptr);
  for (ooClass* seen : sSeen) EXPECT_EQ(seen, Fixture().fDerived->fClass);
  EXPECT_EQ(sVector->fState, ResolvedState(ooTransitionVector::kClass));
}

}  // namespace
