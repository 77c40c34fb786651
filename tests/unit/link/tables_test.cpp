// Method tables, interface tables, the overriding rules, entry points and the link-time checks.
#include "link_support.h"

#include "engine/ooInvokers.h"

namespace {

// Size of Object's method table in words, with its three header words counted in. It is also the
// index of the first new slot in a direct subclass, so the tests need not know how many methods
// the fixture's Object has.
u32 ObjectSlots() { return NS()->fObjectClass->fVTableSize; }

// Reads the table by word index, the same unit as a method's fOffset. Indexes 0 to 2 hold header
// words, so the result is a method only from 3 on.
ooMethod* Slot(ooClass* klass, u32 slot) { return (ooMethod*)klass->fMVTable[slot]; }

// Links with the arguments shared by the tests below. A link failure is thrown, so tests that
// expect one wrap this call in Catch.
void Link(ooClass* klass) { ooClass::Prepare(klass, 1, 0); }

TEST(MethodTables, OverridesTakeTheSuperclassSlotAndNewMethodsGrowTheTable) {
  ClassShape base;
  base.name = "tables/Base";
  base.methods = {{"a", "()V", ooMethod::PUBLIC},
                  {"b", "()V", ooMethod::PROTECTED},
                  {"<init>", "()V", ooMethod::PUBLIC},
                  {"s", "()V", ooMethod::PUBLIC | ooMethod::STATIC}};
  ooClass* super = MakeClass(base);
  ClassShape derived;
  derived.name = "tables/Derived";
  derived.super = "tables/Base";
  derived.methods = {{"c", "()I", ooMethod::PUBLIC},
                     {"b", "()V", ooMethod::PUBLIC},
                     {"d", "(J)J", ooMethod::PACKAGE},
                     {"<init>", "()V", ooMethod::PUBLIC}};
  ooClass* klass = MakeClass(derived);
  // Linking Derived lays out tables/Base first, which is why the superclass's tables can be
  // checked below without a Link call for it.
  Link(klass);

  // The two added slots are those of a and b; the constructor and the static method take none.
  ASSERT_EQ(super->fVTableSize, ObjectSlots() + 2);
  // Derived declares three ordinary methods but grows the table by two, because b reuses the
  // inherited slot.
  EXPECT_EQ(klass->fVTableSize, super->fVTableSize + 2);
  ooMethod* b = MethodOf(klass, "b");
  EXPECT_EQ(b->fOffset, MethodOf(super, "b")->fOffset);
  EXPECT_EQ(Slot(klass, b->fOffset), b);
  // The override goes into Derived's own copy of the table and must leave the superclass's table
  // as it was.
  EXPECT_EQ(Slot(super, b->fOffset), MethodOf(super, "b"));
  // New slots are handed out in declaration order: c gets the first index past the superclass's
  // table and d the next.
  EXPECT_EQ(MethodOf(klass, "c")->fOffset, super->fVTableSize);
  EXPECT_EQ(MethodOf(klass, "d")->fOffset, super->fVTableSize + 1);
  // Inherited slots carry the superclass's methods; constructors and statics have none.
  EXPECT_EQ(Slot(klass, MethodOf(super, "a")->fOffset), MethodOf(super, "a"));
  EXPECT_EQ(Slot(klass, MethodOf(NS()->fObjectClass, "toString")->fOffset),
            MethodOf(NS()->fObjectClass, "toString"));
  // Offset 0 means no slot. It cannot be mistaken for a real one, since word 0 of the table holds
  // the class pointer.
  EXPECT_EQ(MethodOf(klass, "<init>")->fOffset, 0u);
  EXPECT_EQ(MethodOf(super, "s")->fOffset, 0u);
  // Header words and the class vtable.
  EXPECT_EQ(klass->fMVTable[0], (u32)klass);
  // Pointers are kept as 32-bit words in the table, hence the casts.
  EXPECT_EQ(klass->fMVTable[1], (u32)klass->fCVTable);
  EXPECT_EQ(klass->fMVTable[2], 0u);
  // The class vtable points back to the class and repeats its two table pointers, so code that
  // replaces a table must update both places.
  EXPECT_EQ(klass->fCVTable->fClass, klass);
  EXPECT_EQ(klass->fCVTable->fMTable, klass->fMVTable);
  EXPECT_EQ(klass->fCVTable->fITable, klass->fITable);
}

TEST(MethodTables, PackageAccessIsOverriddenOnlyInsideThePackage) {
  ClassShape base;
  base.name = "p1/Base";
  base.methods = {{"m", "()V", ooMethod::PACKAGE}, {"f", "()V", ooMethod::PACKAGE | ooMethod::FINAL}};
  ooClass* super = MakeClass(base);
  ClassShape same;
  same.name = "p1/Same";
  same.super = "p1/Base";
  same.methods = {{"m", "()V", ooMethod::PUBLIC}};
  ClassShape other;
  other.name = "p2/Other";
  other.super = "p1/Base";
  // Neither m nor the final f of another package is overridden: both get new slots.
  other.methods = {{"m", "()V", ooMethod::PUBLIC}, {"f", "()V", ooMethod::PUBLIC}};
  ooClass* sameClass = MakeClass(same);
  ooClass* otherClass = MakeClass(other);
  Link(sameClass);
  Link(otherClass);
  // Same is in p1 like Base, so its m takes over the inherited slot and the table does not grow.
  EXPECT_EQ(MethodOf(sameClass, "m")->fOffset, MethodOf(super, "m")->fOffset);
  EXPECT_EQ(sameClass->fVTableSize, super->fVTableSize);
  EXPECT_EQ(MethodOf(otherClass, "m")->fOffset, super->fVTableSize);
  // The final f is no obstacle here, because a method that is not overridden cannot break the
  // final rule. Compare chk/Overriding below, where the method is public and linking fails.
  EXPECT_EQ(MethodOf(otherClass, "f")->fOffset, super->fVTableSize + 1);
  // The old slot still leads to Base's m, so a call made through that slot is not diverted to the
  // unrelated m of p2.
  EXPECT_EQ(Slot(otherClass, MethodOf(super, "m")->fOffset), MethodOf(super, "m"));
}

// Top and Bottom are in q1 and Middle is in q2, with a package-access m in all three. A search
// that stopped at the nearest m by name would meet Middle's, reject it and wrongly give Bottom a
// new slot.
TEST(MethodTables, ASubclassInTheSamePackageFindsAPackageMethodAboveAnotherPackagesClass) {
  ClassShape top;
  top.name = "q1/Top";
  top.methods = {{"m", "()V", ooMethod::PACKAGE}};
  ooClass* topClass = MakeClass(top);
  ClassShape middle;
  middle.name = "q2/Middle";
  middle.super = "q1/Top";
  middle.methods = {{"m", "()V", ooMethod::PACKAGE}};
  ooClass* middleClass = MakeClass(middle);
  ClassShape bottom;
  bottom.name = "q1/Bottom";
  bottom.super = "q2/Middle";
  bottom.methods = {{"m", "()V", ooMethod::PACKAGE}};
  ooClass* bottomClass = MakeClass(bottom);
  Link(bottomClass);
  // Middle's m is in another package: the search goes on to Top's, in Bottom's own package.
  EXPECT_NE(MethodOf(middleClass, "m")->fOffset, MethodOf(topClass, "m")->fOffset);
  EXPECT_EQ(MethodOf(bottomClass, "m")->fOffset, MethodOf(topClass, "m")->fOffset);
}

TEST(MethodTables, PrivateMethodsBecomeFinalWithoutSlot) {
  ClassShape shape;
  shape.name = "tables/Private";
  // The private toString has the name and descriptor of Object's public one, to show that a
  // private method does not override even then.
  shape.methods = {{"hidden", "()V", ooMethod::PRIVATE}, {"toString", "()Ljava/lang/String;", ooMethod::PRIVATE}};
  ooClass* klass = MakeClass(shape);
  Link(klass);
  for (const char* name : {"hidden", "toString"}) {
    ooMethod* method = MethodOf(klass, name);
    EXPECT_EQ(method->fOffset, 0u) << name;
    // The spec sets PRIVATE alone; linking adds FINAL.
    EXPECT_NE(method->fFlags & ooMethod::FINAL, 0) << name;
  }
  EXPECT_EQ(klass->fVTableSize, ObjectSlots());
  // Object's method stays in the inherited slot, so a virtual toString call does not end up in the
  // private method.
  EXPECT_EQ(Slot(klass, MethodOf(NS()->fObjectClass, "toString")->fOffset), MethodOf(NS()->fObjectClass, "toString"));
}

TEST(MethodTables, AnAbstractClassReceivesTheInterfaceMethodsItLacks) {
  ClassShape top;
  top.name = "abs/Top";
  top.flags = ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT;
  // An interface's <clinit> is its own initializer and must not be among the methods handed to the
  // class.
  top.methods = {{"top", "()V", ooMethod::PUBLIC}, {"<clinit>", "()V", 0}};
  MakeClass(top);
  ClassShape service;
  service.name = "abs/Service";
  service.flags = ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT;
  service.interfaces = {"abs/Top"};
  service.methods = {{"run", "()V", ooMethod::PUBLIC},
                     {"call", "(I)I", ooMethod::PUBLIC},
                     {"toString", "()Ljava/lang/String;", ooMethod::PUBLIC}};
  ooClass* interface = MakeClass(service);
  ClassShape shape;
  shape.name = "abs/Partial";
  shape.flags = ooClass::PUBLIC | ooClass::ABSTRACT;
  // abs/Top is reached twice, directly and as a superinterface of abs/Service, and its method must
  // still be added once.
  shape.interfaces = {"abs/Service", "abs/Top"};
  shape.methods = {{"call", "(I)I", ooMethod::PUBLIC}};
  ooClass* klass = MakeClass(shape);
  Link(klass);

  // run and top are appended once each; call is declared, toString inherited from Object.
  ASSERT_EQ(klass->fMethodCount, 3);
  std::vector<std::string> names;
  // Index 0 is the declared call; the added methods follow the declared ones.
  for (u32 i = 1; i < 3; i++) {
    ooMethod* copy = &klass->fMethods[i];
    names.push_back(Text(copy->fName));
    // An added method belongs to the class that received it and has its own slot there, so it
    // behaves like an abstract method declared in the class.
    EXPECT_EQ(copy->fClass, klass);
    EXPECT_NE(copy->fFlags & ooMethod::ABSTRACT, 0);
    EXPECT_NE(copy->fOffset, 0u);
    EXPECT_EQ(Slot(klass, copy->fOffset), copy);
  }
  // The order is fixed too: run from abs/Service comes before top from its superinterface,
  // although abs/Top is also listed directly.
  EXPECT_EQ(names, (std::vector<std::string>{"run", "top"}));
  // The interface keeps its own method record; the class was given a copy.
  EXPECT_EQ(MethodOf(interface, "run")->fClass, interface);
  // The three new slots are for call, run and top. toString already has one from Object.
  EXPECT_EQ(klass->fVTableSize, ObjectSlots() + 3);
}

TEST(MethodTables, InterfacesCarryTheirSuperinterfacesSlotsThenTheirOwn) {
  ClassShape base;
  base.name = "itf/Base";
  base.flags = ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT;
  base.methods = {{"one", "()V", ooMethod::PUBLIC}, {"two", "()V", ooMethod::PUBLIC}};
  ooClass* baseInterface = MakeClass(base);
  ClassShape sub;
  sub.name = "itf/Sub";
  sub.flags = base.flags;
  sub.interfaces = {"itf/Base"};
  sub.methods = {{"three", "()V", ooMethod::PUBLIC}};
  ooClass* subInterface = MakeClass(sub);
  Link(subInterface);
  // An interface's table also begins with Object's slots, so its first own index is the same as
  // for a direct subclass of Object.
  u32 base0 = ObjectSlots();
  ASSERT_EQ(baseInterface->fVTableSize, base0 + 2);
  ASSERT_EQ(subInterface->fVTableSize, base0 + 3);
  // These slots hold Base's own method records. Unlike an abstract class, a subinterface does not
  // get copies.
  EXPECT_EQ(Slot(subInterface, base0), MethodOf(baseInterface, "one"));
  EXPECT_EQ(Slot(subInterface, base0 + 1), MethodOf(baseInterface, "two"));
  EXPECT_EQ(Slot(subInterface, base0 + 2), MethodOf(subInterface, "three"));
  // Interfaces have no interface table of their own; their slot order is used to fill the tables
  // of implementing classes.
  EXPECT_EQ(subInterface->fITable, nullptr);
}

TEST(InterfaceTables, EntriesFollowTheSuperclassThenEachInterfacesSlots) {
  ooClass* object = NS()->fObjectClass;
  // java/lang/Object's own table: its method slots from 3 on.
  ASSERT_EQ(object->fITableSize, ObjectSlots() - 3);
  ASSERT_NE(object->fITable, nullptr);
  // Word 0 holds the number of entries plus one, which is the length of the table with this word
  // included: for 5 entries it would be 6.
  EXPECT_EQ(object->fITable[0], object->fITableSize + 1);
  // Entry 1 matches slot 3, the first after the header words, so entry k is found at slot k + 2.
  for (u32 k = 1; k <= object->fITableSize; k++) EXPECT_EQ(object->fITable[k], object->fMVTable[k + 2]);

  ClassShape runnable;
  runnable.name = "it/Runnable";
  runnable.flags = ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT;
  runnable.methods = {{"run", "()V", ooMethod::PUBLIC}, {"stop", "()V", ooMethod::PUBLIC}};
  MakeClass(runnable);
  ClassShape task;
  task.name = "it/Task";
  task.interfaces = {"it/Runnable"};
  // stop is declared before run, the reverse of the interface's order, so that a table filled in
  // declaration order would be caught below.
  task.methods = {{"toString", "()Ljava/lang/String;", ooMethod::PUBLIC},
                  {"stop", "()V", ooMethod::PUBLIC},
                  {"run", "()V", ooMethod::PUBLIC}};
  ooClass* taskClass = MakeClass(task);
  ClassShape sub;
  sub.name = "it/SubTask";
  sub.super = "it/Task";
  sub.methods = {{"run", "()V", ooMethod::PUBLIC}, {"hashCode", "()I", ooMethod::PUBLIC}};
  ooClass* subClass = MakeClass(sub);
  // Task is linked along with its subclass, so both tables can be compared after this one call.
  Link(subClass);

  u32 inherited = object->fITableSize;
  // The two entries added to Object's are run and stop of the one interface.
  ASSERT_EQ(taskClass->fITableSize, inherited + 2);
  EXPECT_EQ(taskClass->fITable[0], inherited + 3);
  EXPECT_EQ(taskClass->fCVTable->fITable, taskClass->fITable);
  // Object's entries re-resolved: Task overrides toString.
  for (u32 k = 1; k <= inherited; k++) {
    ooMethod* objectEntry = (ooMethod*)object->fITable[k];
    // Task overrides toString and nothing else of Object's, so the other entries must be Object's
    // own methods.
    ooMethod* expected = Text(objectEntry->fName) == "toString" ? MethodOf(taskClass, "toString") : objectEntry;
    EXPECT_EQ((ooMethod*)taskClass->fITable[k], expected) << Text(objectEntry->fName);
  }
  // The interface's slots in its order (run, stop), whatever the class's declaration order.
  EXPECT_EQ((ooMethod*)taskClass->fITable[inherited + 1], MethodOf(taskClass, "run"));
  EXPECT_EQ((ooMethod*)taskClass->fITable[inherited + 2], MethodOf(taskClass, "stop"));
  // The subclass inherits the table, each entry resolved against its own overrides.
  ASSERT_EQ(subClass->fITableSize, taskClass->fITableSize);
  EXPECT_EQ((ooMethod*)subClass->fITable[inherited + 1], MethodOf(subClass, "run"));
  // SubTask does not declare stop, so this entry stays with Task's method while run moves to the
  // subclass.
  EXPECT_EQ((ooMethod*)subClass->fITable[inherited + 2], MethodOf(taskClass, "stop"));
  // SubTask adds an override of hashCode, which Task lacks. Finding the entry by name avoids
  // relying on its position in Object's table.
  for (u32 k = 1; k <= inherited; k++) {
    ooMethod* entry = (ooMethod*)subClass->fITable[k];
    if (Text(entry->fName) == "hashCode") {
      EXPECT_EQ(entry, MethodOf(subClass, "hashCode"));
    }
  }
}

TEST(MethodTables, EveryMethodStartsWithTheFirstCallInvokerAndItsReturnRoutine) {
  ClassShape shape;
  shape.name = "entry/Points";
  shape.methods = {{"v", "()V", ooMethod::PUBLIC},
                  {"i", "(J)I", ooMethod::PUBLIC | ooMethod::SYNC},
                  {"z", "()Z", ooMethod::STATIC},
                  {"o", "()Ljava/lang/Object;", ooMethod::PUBLIC},
                  {"a", "()[I", ooMethod::PUBLIC},
                  {"j", "()J", ooMethod::STATIC | ooMethod::SYNC},
                  {"d", "()D", ooMethod::PUBLIC | ooMethod::NATIVE}};
  ooClass* klass = MakeClass(shape);
  Link(klass);
  struct {
    const char* name;
    void* routine;
  } cases[] = {{"v", ooReturn_Void},     {"i", ooReturn_WordSync}, {"z", ooReturn_Word}, {"o", ooReturn_Reference},
               {"a", ooReturn_Word},     {"j", ooReturn_LongSync}, {"d", ooReturn_Long}};
  for (auto& c : cases) {
    ooMethod* method = MethodOf(klass, c.name);
    EXPECT_EQ(method->fInvoker, ooInvoker_FirstCall) << c.name;
    EXPECT_EQ(method->fInvokerReturn, c.routine) << c.name;
  }
}

TEST(MethodTables, MethodEventsChooseTracedReturnsExceptForTheProfilerStop) {
  // The mode has to be on while the classes link, since that is when the return routine is chosen.
  // It is switched off again before the checks, which shows that the choice stays, and keeps later
  // tests untraced.
  NS()->fMethodEventMode = 1;
  ClassShape shape;
  shape.name = "entry/Traced";
  shape.methods = {{"v", "()V", ooMethod::PUBLIC},
                  {"i", "()I", ooMethod::STATIC | ooMethod::SYNC},
                  {"methodProfilerStop", "()V", ooMethod::STATIC}};
  ooClass* traced = MakeClass(shape);
  ClassShape support;
  support.name = "norq/lang/VMSupport";
  support.methods = {{"methodProfilerStop", "()V", ooMethod::PUBLIC | ooMethod::STATIC},
                     {"methodProfilerStop", "(I)V", ooMethod::PUBLIC | ooMethod::STATIC},
                     {"other", "()J", ooMethod::PUBLIC | ooMethod::STATIC | ooMethod::SYNC}};
  ooClass* vmSupport = MakeClass(support);
  Link(traced);
  Link(vmSupport);
  NS()->fMethodEventMode = 0;
  EXPECT_EQ(MethodOf(traced, "v")->fInvokerReturn, ooReturn_VoidTraced);
  EXPECT_EQ(MethodOf(traced, "i")->fInvokerReturn, ooReturn_WordSyncTraced);
  // The exception needs class, name and descriptor together. This method has the right name and
  // descriptor in another class, and the (I)V overload below has the wrong descriptor, so both are
  // traced.
  EXPECT_EQ(MethodOf(traced, "methodProfilerStop")->fInvokerReturn, ooReturn_VoidTraced);
  EXPECT_EQ(MethodOf(vmSupport, "methodProfilerStop", "()V")->fInvokerReturn, ooReturn_Void);
  EXPECT_EQ(MethodOf(vmSupport, "methodProfilerStop", "(I)V")->fInvokerReturn, ooReturn_VoidTraced);
  EXPECT_EQ(MethodOf(vmSupport, "other")->fInvokerReturn, ooReturn_LongSyncTraced);
}

// Other tests tell which routine was chosen by comparing addresses. If two routines shared one,
// those checks could pass with the wrong choice.
TEST(EntryPoints, EveryRoutineHasItsOwnAddress) {
  void* all[] = {ooInvoker_Interpreted, ooInvoker_InterpretedTraced, ooInvoker_InterpretedSync,
                 ooInvoker_InterpretedSyncTraced, ooInvoker_InterpretedStaticSync,
                 ooInvoker_InterpretedStaticSyncTraced, ooInvoker_Native, ooInvoker_NativeTraced,
                 ooInvoker_Abstract, ooInvoker_FirstCall, ooReturn_Void, ooReturn_VoidTraced, ooReturn_VoidSync,
                 ooReturn_VoidSyncTraced, ooReturn_Word, ooReturn_WordTraced, ooReturn_WordSync,
                 ooReturn_WordSyncTraced, ooReturn_Reference, ooReturn_ReferenceTraced, ooReturn_ReferenceSync,
                 ooReturn_ReferenceSyncTraced, ooReturn_Long, ooReturn_LongTraced, ooReturn_LongSync,
                 ooReturn_LongSyncTraced};
  for (size_t i = 0; i < sizeof(all) / sizeof(all[0]); i++) {
    ASSERT_NE(all[i], nullptr);
    // Comparing with earlier entries alone covers every pair once.
    for (size_t j = 0; j < i; j++) EXPECT_NE(all[i], all[j]) << i << " " << j;
  }
}

TEST(LinkChecks, TheTwoMethodVerifyErrorsNameTheMethodAndClass) {
  ClassShape base;
  base.name = "chk/Base";
  base.methods = {{"locked", "()V", ooMethod::PUBLIC | ooMethod::FINAL}};
  // The returned pointer is not needed, because the subclass refers to this class by name.
  MakeClass(base);
  ClassShape overriding;
  overriding.name = "chk/Overriding";
  overriding.super = "chk/Base";
  overriding.methods = {{"locked", "()V", ooMethod::PUBLIC}};
  ooClass* klass = MakeClass(overriding);
  Outcome outcome = Catch([&] { Link(klass); });
  EXPECT_EQ(outcome.className, "java/lang/VerifyError");
  EXPECT_EQ(outcome.message, "Method locked overrides a final method in class chk/Overriding");
  // A failed link leaves its mark on the class, which later attempts depend on.
  EXPECT_NE(klass->fInternal & ooClass::INVALIDCLASS, 0);

  struct {
    const char* name;
    MethodSpec clinit;
  } cases[] = {
      {"chk/ClinitWithArgument", {"<clinit>", "(I)V", 0}},
      {"chk/ClinitWithoutCode", {"<clinit>", "()V", 0, false}},
  };
  // Both rows must give the same message: a <clinit> with a parameter, and one with the right
  // descriptor but no code.
  for (auto& c : cases) {
    ClassShape shape;
    shape.name = c.name;
    shape.methods = {c.clinit};
    ooClass* bad = MakeClass(shape);
    Outcome result = Catch([&] { Link(bad); });
    EXPECT_EQ(result.className, "java/lang/VerifyError") << c.name;
    EXPECT_EQ(result.message, std::string("Illegal definition of specialized method <clinit> in class ") + c.name);
  }
  // A native <clinit> is a definition.
  ClassShape native;
  native.name = "chk/NativeClinit";
  native.methods = {{"<clinit>", "()V", ooMethod::NATIVE}};
  ooClass* nativeClass = MakeClass(native);
  EXPECT_FALSE(Catch([&] { Link(nativeClass); }).threw);
  // Linking also records the initializer in fClinit, here the native method itself.
  EXPECT_EQ(nativeClass->fClinit, MethodOf(nativeClass, "<clinit>"));
}

TEST(LinkChecks, SupertypeShapesThatCannotLink) {
  ClassShape sealed;
  sealed.name = "shape/Sealed";
  sealed.flags = ooClass::PUBLIC | ooClass::FINAL;
  MakeClass(sealed);
  ClassShape plain;
  plain.name = "shape/Plain";
  MakeClass(plain);

  ClassShape finalSuper;
  finalSuper.name = "shape/ExtendsFinal";
  finalSuper.super = "shape/Sealed";
  // An interface's superclass must be Object, so naming even an ordinary, non-final class here has
  // to fail.
  ClassShape interfaceWithClassSuper;
  interfaceWithClassSuper.name = "shape/BadInterface";
  interfaceWithClassSuper.flags = ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT;
  interfaceWithClassSuper.super = "shape/Plain";
  ClassShape implementsClass;
  implementsClass.name = "shape/ImplementsClass";
  implementsClass.interfaces = {"shape/Plain"};
  struct {
    ClassShape shape;
    const char* thrown;
    const char* message;
  } cases[] = {
      {finalSuper, "java/lang/VerifyError", "shape/ExtendsFinal"},
      {interfaceWithClassSuper, "java/lang/VerifyError", "shape/BadInterface"},
      {implementsClass, "java/lang/IncompatibleClassChangeError", "<null>"},
  };
  // All rows go through the same two stages: the first link gives the specific error and marks the
  // class invalid without setting RESOLVED, and the second attempt gives a different error.
  for (auto& c : cases) {
    ooClass* klass = MakeClass(c.shape);
    Outcome outcome = Catch([&] { Link(klass); });
    EXPECT_EQ(outcome.className, c.thrown) << c.shape.name;
    EXPECT_EQ(outcome.message, c.message) << c.shape.name;
    EXPECT_NE(klass->fInternal & ooClass::INVALIDCLASS, 0) << c.shape.name;
    EXPECT_EQ(klass->fFlags & ooClass::RESOLVED, 0) << c.shape.name;
    // Every later attempt names the class in a NoClassDefFoundError.
    Outcome again = Catch([&] { ooClass::Link(klass, 1); });
    // The first cause is not thrown again; from now on the class is reported as not found, with
    // its name as the message.
    EXPECT_EQ(again.className, "java/lang/NoClassDefFoundError");
    EXPECT_EQ(again.message, c.shape.name);
  }
}

}  // namespace
