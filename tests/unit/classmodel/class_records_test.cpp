// Class records: the primitive classes, array classes of any dimension, class-table hashes,
// derived names, the class lock and the release of native data.
#include "classmodel_support.h"

#include <pthread.h>
#include <unistd.h>

#include "classes/ooByteCode.h"
#include "engine/ooCatchHandler.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooArray.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "platform/ooCRC32.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"

namespace {

// Checks what the class factories write into a record, how names and hashes derive from it, how
// the class lock excludes threads and what freeing native data gives back. Records come from the
// support helpers and live in the one NameSpace the whole test process shares, so interned names
// and cached primitive classes carry over from test to test. Names can therefore be compared as
// pointers. The lock tests race a second thread against the test's own, and the release tests
// compare native usage counters taken before and after.
ooNameSpace* NS() { return TestNameSpace(); }

// Gives the reference value for the hash tests: the CRC runs over every byte of the text, without
// the terminating NUL.
u32 CRC(const std::string& text) { return ooCRC32_String(text.c_str(), (u32)text.size()); }

TEST(PrimitiveClasses, TheNineCarryTheirNamesLettersSizesAndFlags) {
  struct {
    char letter;
    const char* name;
    // Bytes a value takes in a slot, against the bytes of the bare value in the next column. A
    // boolean takes a 4-byte slot but has a 1-byte value, and it is the value size that the array
    // tests later find as fElementSize of "[Z". Only void has zero for both.
    u8 slot;
    u8 value;
    u16 flags;
  } cases[] = {
      {'V', "void", 0, 0, 0x39},    {'Z', "boolean", 4, 1, 0x2039}, {'B', "byte", 4, 1, 0x2039},
      {'C', "char", 4, 2, 0x2039},  {'S', "short", 4, 2, 0x2039},   {'I', "int", 4, 4, 0x2039},
      {'F', "float", 4, 4, 0x2039}, {'J', "long", 8, 8, 0x2039},    {'D', "double", 8, 8, 0x2039},
  };
  for (auto& c : cases) {
    ooPrimitiveClass* klass = static_cast<ooPrimitiveClass*>(Primitive(c.letter));
    // Primitive returns null for a letter missing from its type table, so the test has to stop
    // here before the record is read.
    ASSERT_NE(klass, nullptr) << c.name;
    EXPECT_EQ(klass->fName, Intern(c.name));
    EXPECT_EQ(klass->fTypeLetter[0], c.letter);
    EXPECT_EQ(klass->fTypeLetter[1], 0);
    EXPECT_EQ(klass->fSlotSize, c.slot) << c.name;
    EXPECT_EQ(klass->fValueSize, c.value) << c.name;
    // Made prepared and linked: laid out over java/lang/Object, linked and initialised.
    EXPECT_EQ(klass->fFlags, c.flags | ooClass::RESOLVED | ooClass::CLASSINITIALIZED) << c.name;
    EXPECT_EQ(klass->fAccessFlags, 0x411) << c.name;
    EXPECT_EQ(klass->fInternal, ooClass::RELATEDLOADED | ooClass::INITIALIZED);
    EXPECT_EQ(klass->fSuperClass, NS()->fObjectClass);
    EXPECT_EQ(klass->fNameSpace, NS());
    EXPECT_EQ(klass->fRecordSize, sizeof(ooPrimitiveClass));
    EXPECT_TRUE(klass->IsPrimitive());
    EXPECT_FALSE(klass->IsArray());
  }
}

// Makes two records for int around the moment fClassClass is set. The first gets a zero class word
// because there is no java/lang/Class to point at; the second gets the address of that class's
// fCVTable.
TEST(PrimitiveClasses, TheClassWordIsJavaLangClassOnceThatExists) {
  ooNameSpace* ns = NS();
  ooJClass* classClass = NewTestClass("java/lang/Class", 0x31);
  // Static because the record made below keeps this address in its fVTable after the test body has
  // returned.
  static ooVTable classVTable = {classClass, 0, 0};
  classClass->fCVTable = &classVTable;
  // Calling the factory directly bypasses the cache in Primitive, so a new record is made each
  // time and the int class used by the other tests is not the one examined here.
  ooClass* before = ooClass::NewPrimitiveClass(ns, "int", "I", 4, 4, 0);
  EXPECT_EQ(before->fVTable, 0u);
  ns->fClassClass = classClass;
  ooClass* after = ooClass::NewPrimitiveClass(ns, "int", "I", 4, 4, 0);
  // The NameSpace is shared, so the field goes back to null for the tests that follow. The lookup
  // through ooObject_Class below then has to get its answer from the record's own class word.
  ns->fClassClass = 0;
  EXPECT_EQ(after->fVTable, (u32)&classVTable);
  EXPECT_EQ(ooObject_Class(after), classClass);
  EXPECT_EQ(after->fMonitor, 0u);
}

// The element passed in is the innermost one, and fElementClass keeps it whatever the dimension.
// The element size describes what the array stores: "[J" holds 8-byte longs, while from two
// dimensions up the elements are arrays, held as 4-byte references. "[I" and "[[I" both come out
// at 4, so only the REFERENCES flag tells them apart.
TEST(ArrayClasses, NamesElementsSizesAndReferenceFlagFollowTheDimension) {
  ooClass* string = NewTestClass("java/lang/String", 0x31);
  struct {
    ooClass* element;
    u32 dimensions;
    const char* name;
    u32 elementSize;
    bool references;
  } cases[] = {
      {Primitive('I'), 1, "[I", 4, false},
      {Primitive('I'), 2, "[[I", 4, true},
      {Primitive('J'), 1, "[J", 8, false},
      {Primitive('D'), 1, "[D", 8, false},
      {Primitive('Z'), 1, "[Z", 1, false},
      {Primitive('B'), 1, "[B", 1, false},
      {Primitive('C'), 1, "[C", 2, false},
      {Primitive('S'), 1, "[S", 2, false},
      {Primitive('F'), 1, "[F", 4, false},
      {string, 1, "[Ljava/lang/String;", 4, true},
      {string, 3, "[[[Ljava/lang/String;", 4, true},
      {Primitive('B'), 255, nullptr, 4, true},
  };
  for (auto& c : cases) {
    // The 255-dimension row has no literal name; it is built here as 255 brackets followed by "B".
    std::string name = c.name ? c.name : std::string(255, '[') + "B";
    ooArrayClass* array = NewArray(c.element, c.dimensions);
    EXPECT_EQ(Text(array->fName), name);
    // Equal text is not enough: the name must be the interned String itself, and MakeArrayName
    // must arrive at that same pointer without a record being passed to it.
    EXPECT_EQ(array->fName, Intern(name.c_str())) << name;
    EXPECT_EQ(ooClass::MakeArrayName(c.element, NS(), c.dimensions), array->fName) << name;
    EXPECT_EQ(array->fElementClass, c.element) << name;
    EXPECT_EQ(array->fDimensions, c.dimensions) << name;
    EXPECT_EQ(array->fElementSize, c.elementSize) << name;
    EXPECT_EQ((array->fInternal & ooClass::REFERENCES) != 0, c.references) << name;
    EXPECT_TRUE(array->IsArray()) << name;
  }
}

// The element name has 405 characters, and "[[L" with ";" brings the array name to 409, so the
// name must be built whole at a length far above that of ordinary class names.
TEST(ArrayClasses, LongElementNamesMakeLongArrayNames) {
  std::string name = "long/" + std::string(400, 'q');
  ooArrayClass* array = NewArray(NewTestClass(name.c_str(), 0x21), 2);
  EXPECT_EQ(Text(array->fName), "[[L" + name + ";");
  EXPECT_EQ(array->fElementSize, 4u);
}

// An array class takes its public bit from the element: 0x411 over a public or primitive element,
// 0x410 over a package-private one. Its two static fields, depth and componentType, have no
// separate storage; they are views of fDimensions and fElementClass inside the record.
TEST(ArrayClasses, RecordFieldsInterfacesAndTheirOwnStaticFields) {
  ooClass* publicElement = NewTestClass("arrays/Visible", 0x21);
  ooClass* packageElement = NewTestClass("arrays/Hidden", 0x20);
  ooArrayClass* visible = NewArray(publicElement, 1);
  ooArrayClass* hidden = NewArray(packageElement, 2);
  EXPECT_EQ(visible->fAccessFlags, 0x411);
  EXPECT_EQ(hidden->fAccessFlags, 0x410);
  EXPECT_EQ(NewArray(Primitive('I'), 1)->fAccessFlags, 0x411);
  ooClass* cloneable = 0;
  for (ooArrayClass* array : {visible, hidden}) {
    // Made prepared, linked and initialised.
    EXPECT_EQ(array->fFlags, 0x19 | ooClass::RESOLVED | ooClass::CLASSINITIALIZED);
    // The two reference flags are masked out so that the remaining bits can be compared exactly;
    // REFERENCES has its own check in the dimension test.
    EXPECT_EQ(array->fInternal & ~(ooClass::REFERENCES | ooClass::STATIC_REFERENCES),
              ooClass::ARRAYCLASS | ooClass::RELATEDLOADED | ooClass::INITIALIZED);
    EXPECT_EQ(array->fSuperClass, NS()->fObjectClass);
    EXPECT_EQ(array->fInstanceSize, 16u);
    // Eight bytes cover two adjacent 4-byte words, fDimensions and then fElementClass. Since
    // fStaticData points at the first of them, their order and adjacency in the record must be
    // kept.
    EXPECT_EQ(array->fStaticSize, 8u);
    EXPECT_EQ(array->fRecordSize, sizeof(ooArrayClass));
    EXPECT_EQ(array->fStaticData, (u8*)&array->fDimensions);
    EXPECT_EQ(array->fClassLoader, nullptr);
    ASSERT_EQ(array->fInterfaceCount, 2);
    // The interface list is stored inside the record, so this pointer is not a block of its own
    // and must not be released as one.
    EXPECT_EQ(array->fInterfaceClasses, (ooClass**)array->fInterfaces);
    EXPECT_EQ(array->fInterfaceClasses[0]->fName, Intern("java/lang/Cloneable"));
    EXPECT_EQ(array->fInterfaceClasses[1]->fName, Intern("java/io/Serializable"));
    // The first array's Cloneable is remembered so that the second can be shown to refer to the
    // same class record and not to a copy.
    if (cloneable == 0) cloneable = array->fInterfaceClasses[0];
    EXPECT_EQ(array->fInterfaceClasses[0], cloneable);
    // Each array class's table names both fields and points into that class's own record.
    ASSERT_EQ(array->fFieldCount, 2);
    ooField* fields = array->fFields;
    EXPECT_EQ(fields[0].fName, Intern("depth"));
    EXPECT_EQ(fields[0].fSignature, Intern("I"));
    EXPECT_EQ(fields[1].fName, Intern("componentType"));
    EXPECT_EQ(fields[1].fSignature, Intern("Ljava/lang/Class;"));
    for (int i = 0; i < 2; i++) EXPECT_EQ(fields[i].fFlags & 0x15, 0x15);
    for (int i = 0; i < 2; i++) EXPECT_EQ(fields[i].fClass, array);
    EXPECT_EQ(fields[0].fAddress, (u8*)&array->fDimensions);
    EXPECT_EQ(fields[1].fAddress, (u8*)&array->fElementClass);
  }
  // The tables cannot be shared, because each field's address leads into one particular record.
  // Read through its own table, the two-dimensional class gives depth 2, and componentType gives
  // the innermost element, not the one-dimensional array class.
  EXPECT_NE(visible->fFields, hidden->fFields);
  EXPECT_EQ(*(u32*)hidden->fFields[0].fAddress, 2u);
  EXPECT_EQ(*(ooClass**)hidden->fFields[1].fAddress, packageElement);
}

// Preparing the record asks its loader for java/lang/Object, a call into Java; whether that
// succeeds or throws, the record is in the out slot and carries the loader.
TEST(ArrayClasses, ALoaderIsRecordedAndTheOutSlotFilled) {
  // A plain Object as the loader: asking it for the element's supertypes throws.
  static ooObject* loader;
  loader = ooClass_NewInstance(ooNameSpace::sInstance->fObjectClass, 0);
  // Static storage keeps both variables out of registers and off the stack frame, so their values
  // are still defined when control comes back through the jump.
  static ooClass* slot;
  static ooClass* volatile made;
  slot = 0;
  made = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // The first return is zero and runs the call; a throw comes back here with a nonzero value. Each
  // path pops the handler, which is a local and must not stay registered once this frame is gone.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    made = ooClass::NewArrayClass(NS(), Primitive('C'), 1, &slot, loader);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
  }
  ASSERT_NE(slot, nullptr);
  // After a throw the assignment to made never happened, so it is still null and only the out slot
  // can be checked.
  if (made != nullptr) {
    EXPECT_EQ(slot, made);
  }
  EXPECT_EQ(slot->fClassLoader, loader);
  EXPECT_TRUE(slot->IsArray());
}

TEST(ClassHashes, NamesHashByCRCOverTheWholeNameAndArraysByElement) {
  // The largest modulus leaves the CRC practically whole, so a difference between two hashes
  // cannot be hidden by a small table size as it could be with 256.
  const u32 sizes[] = {256, 4096, 0xFFFFFFFFu};
  ooClass* string = NewTestClass("java/lang/String", 0x31);
  std::string longName = std::string(40, 'n') + "/AndMoreBeyondTheFirstForty";
  for (u32 size : sizes) {
    EXPECT_EQ(ooClass::HashName(Intern("java/lang/String"), size), CRC("java/lang/String") % size);
    EXPECT_EQ(ooClass::HashName(Intern(longName.c_str()), size), CRC(longName) % size);
    EXPECT_EQ(ooClass::HashArrayName(Primitive('I'), 1, size), CRC("[I") % size);
    EXPECT_EQ(ooClass::HashArrayName(Primitive('I'), 1, size), ooClass::HashName(Intern("[I"), size));
    // For a reference element the hashed text is the brackets plus the bare class name, with no
    // "L" and no ";". It therefore differs from the array's own name "[[Ljava/lang/String;",
    // whereas for primitives the two texts agree, as the "[I" line shows.
    EXPECT_EQ(ooClass::HashArrayName(string, 2, size), CRC("[[java/lang/String") % size);
    EXPECT_EQ(ooClass::HashArrayName(Primitive('D'), 70, size), CRC(std::string(70, '[') + "D") % size);
  }
  // The class-table hash reads past the 40 bytes that the symbol table hashes.
  std::string otherLong = std::string(40, 'n') + "/AndOtherBeyondTheFirstForty";
  EXPECT_NE(ooClass::HashName(Intern(longName.c_str()), 0xFFFFFFFFu),
            ooClass::HashName(Intern(otherLong.c_str()), 0xFFFFFFFFu));
}

TEST(ClassNames, PackageSimpleAndTypeNames) {
  ooClass* string = NewTestClass("java/lang/String", 0x31);
  ooClass* foo = NewTestClass("Foo", 0x21);
  ooClass* bar = NewTestClass("Bar", 0x21);
  EXPECT_EQ(ooClass::GetPackageName(string), Intern("java/lang"));
  // Asked twice because the first call fills fPackageName and the second finds it filled; both
  // must answer alike. For a class without a package the field then holds the interned empty text,
  // yet the result must still be null.
  EXPECT_EQ(ooClass::GetPackageName(string), Intern("java/lang"));
  EXPECT_EQ(ooClass::GetPackageName(foo), nullptr);
  EXPECT_EQ(ooClass::GetPackageName(foo), nullptr);
  // Called only for its effect of filling bar's fPackageName, which the next line compares with
  // foo's.
  ooClass::GetPackageName(bar);
  EXPECT_EQ(foo->fPackageName, bar->fPackageName);  // the unnamed package, compared by pointer
  EXPECT_EQ(Text(foo->fPackageName), "");

  EXPECT_EQ(ooClass::GetSimpleName(string), Intern("String"));
  EXPECT_EQ(ooClass::GetSimpleName(foo), foo->fName);

  struct {
    ooClass* klass;
    // Nonzero keeps the package, with dots in place of slashes; zero drops it. One "[]" per
    // dimension follows in either case.
    int qualified;
    const char* expected;
  } cases[] = {
      {NewArray(string, 2), 1, "java.lang.String[][]"},
      {NewArray(string, 2), 0, "String[][]"},
      {NewArray(Primitive('I'), 1), 1, "int[]"},
      {NewArray(Primitive('I'), 3), 0, "int[][][]"},
      {string, 1, "java.lang.String"},
      {string, 0, "String"},
      {foo, 1, "Foo"},
      {Primitive('J'), 1, "long"},
  };
  for (auto& c : cases) {
    ooString* name = ooClass::GetTypeName(c.klass, c.qualified);
    EXPECT_EQ(name, Intern(c.expected)) << c.expected << " got " << Text(name);
  }
  std::string deep = std::string(300, 'd') + "/Deep";
  ooClass* deepClass = NewTestClass(deep.c_str(), 0x21);
  EXPECT_EQ(ooClass::GetTypeName(deepClass, 1), Intern((std::string(300, 'd') + ".Deep").c_str()));
}

// A second thread enters the class lock only after the owner has left every level.
struct LockRace {
  ooClass* klass;
  volatile int ownerDone;
  int sawOwnerDone;
};

// Copies the owner's flag while holding the lock. The copy can be 1 only if the owner set the flag
// before giving up its last level.
void* TakeClassLock(void* argument) {
  LockRace* race = (LockRace*)argument;
  ooClass::Lock(race->klass);
  race->sawOwnerDone = race->ownerDone;
  ooClass::Unlock(race->klass);
  return 0;
}

// The owner enters twice and leaves once, then waits: a lock that ignored the depth would let the
// other thread in at that point, and it would copy a zero. The sleeps only give such an error time
// to show. A slow second thread cannot fail the test, since it would enter later and read 1.
TEST(ClassLock, IsRecursiveAndExcludesOtherThreads) {
  LockRace race = {NewTestClass("locks/Guarded", 0x21), 0, 0};
  ooClass::Lock(race.klass);
  ooClass::Lock(race.klass);
  pthread_t other;
  ASSERT_EQ(pthread_create(&other, 0, TakeClassLock, &race), 0);
  usleep(50 * 1000);
  ooClass::Unlock(race.klass);
  usleep(50 * 1000);
  // Has to be set before the last Unlock, because the waiting thread may read it as soon as that
  // call lets go.
  race.ownerDone = 1;
  ooClass::Unlock(race.klass);
  // The result is read only after the join, which also keeps race, a local of this frame, alive
  // for as long as the thread uses it.
  pthread_join(other, 0);
  EXPECT_EQ(race.sawOwnerDone, 1);
}

// Classes of one loader share the loader object's monitor: holding one class's lock keeps
// another thread out of its sibling's until every level is left.
TEST(ClassLock, AClassWithALoaderLocksTheLoadersMonitor) {
  // Monitor locking is switched on for this test alone; the single-thread hooks are put back at
  // its end.
  ooObjMonitor_InstallHooks();
  ooObject* loader = NewTestClass("locks/Loader", 0x21);  // any heap object serves as a loader
  ooClass* defined = NewTestClass("locks/Defined", 0x21);
  LockRace race = {NewTestClass("locks/Sibling", 0x21), 0, 0};
  defined->fClassLoader = loader;
  race.klass->fClassLoader = loader;
  ooClass::Lock(defined);
  ooClass::Lock(race.klass);
  ooObjMonitor* monitor = (ooObjMonitor*)(uintptr_t)loader->fMonitor;
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(monitor->fSection.fOwningThread, ooThread_GetCurrentID());
  // Two different classes were locked once each, yet the count is 2 on one monitor, which shows
  // that both calls reached the loader object.
  EXPECT_EQ(monitor->fSection.fEnterCount, 2);
  EXPECT_EQ(defined->fClassLock.fOwningThread, 0u) << "the record's own section stays unused";
  pthread_t other;
  ASSERT_EQ(pthread_create(&other, 0, TakeClassLock, &race), 0);
  usleep(50 * 1000);
  ooClass::Unlock(race.klass);
  usleep(50 * 1000);
  race.ownerDone = 1;
  ooClass::Unlock(defined);
  pthread_join(other, 0);
  EXPECT_EQ(race.sawOwnerDone, 1);
  EXPECT_EQ(monitor->fSection.fEnterCount, 0);
  ooObjMonitor_InstallSingleThreadHooks();
}

TEST(ClassRecords, DebugInfoIsMadeOnceAndEmpty) {
  ooClass* klass = NewTestClass("debug/Info", 0x21);
  // The result is three null entries. The second call must return the same pointer, and
  // FreeNativeData must both release the block and clear the field.
  ooString** info = ooClass::GetDebugInfo(klass);
  EXPECT_EQ(info[0], nullptr);
  EXPECT_EQ(info[1], nullptr);
  EXPECT_EQ(info[2], nullptr);
  EXPECT_EQ(ooClass::GetDebugInfo(klass), info);
  ooClass::FreeNativeData(klass);
  EXPECT_EQ(klass->fDebugInfo, nullptr);
}

// Native blocks as the parser and the linker would hang them off a record.
void* Booked(u32 size, ooNativeCategory category) {
  // The block is zeroed so that links and flags not set by the test read as null or zero, then
  // entered under its category so that its release can be seen in the counters.
  void* block = ::operator new(size);
  memset(block, 0, size);
  ooMemory_AddNativeUsage(category, block);
  return block;
}

struct UsageSnapshot {
  u32 bytes[kNativeCategoryCount];
  u32 counts[kNativeCategoryCount];
  // The counters are copied at the moment of construction, so where a snapshot is declared in a
  // test decides what it covers.
  UsageSnapshot() {
    for (int i = 0; i < kNativeCategoryCount; i++) {
      bytes[i] = ooMemory::sNativeUsage[i].fBytes;
      counts[i] = ooMemory::sNativeUsage[i].fCount;
    }
  }
};

TEST(ClassRecords, FreeingNativeDataReleasesEveryBlockFromItsCategory) {
  UsageSnapshot before;
  ooJClass* klass = NewTestClass("unload/Victim", 0x21);
  // Static storage, not a heap block: the NATIVE flag on the method is what must keep
  // FreeNativeData from releasing it as bytecode.
  static u8 nativeCode[16];  // a native method's word that must never be freed
  klass->fMethodCount = 2;
  klass->fMethods = (ooMethod*)Booked(2 * sizeof(ooMethod), kNativeMethodBlocks);
  klass->fMethods[0].fFlags = ooMethod::NATIVE;
  klass->fMethods[0].fByteCode = (ooByteCode*)nativeCode;
  klass->fMethods[1].fByteCode = (ooByteCode*)Booked(sizeof(ooByteCode) + 8, kNativeByteCode);
  klass->fFieldCount = 1;
  klass->fFields = (ooField*)Booked(sizeof(ooField), kNativeFieldBlocks);
  klass->fInterfaceCount = 1;
  klass->fInterfaceNames = (ooString**)Booked(4, kNativeClassMeta);
  void* throwsSecond = Booked(12, kNativeClassMeta);
  // The first word of a throws block links to the next block. Here the 20-byte block leads to the
  // 12-byte one, whose zeroed first word ends the chain, so the release has to walk the chain to
  // reach both.
  void* throwsFirst = Booked(20, kNativeClassMeta);
  *(void**)throwsFirst = throwsSecond;
  klass->fThrows = throwsFirst;
  klass->fCVTable = (ooVTable*)Booked(12, kNativeCVTables);
  klass->fMVTable = (u32*)Booked(16, kNativeVTables);
  klass->fITable = (u32*)Booked(8, kNativeITables);
  klass->fGCTable = (u32*)Booked(8, kNativeGCTables);
  klass->fGCStaticTable = (u32**)Booked(4, kNativeGCStaticTables);
  klass->fStaticSize = 24;
  klass->fStaticData = (u8*)Booked(24, kNativeStaticData);
  klass->fTags = (u8*)Booked(ooJClass::ConstantPoolBytes(5), kNativeConstPool);
  // The constants lie in the same block as the tags: five tag bytes padded to 8 put the u32
  // entries on a 4-byte boundary. Only fTags owns memory, and fConstants just has to be cleared
  // with it.
  klass->fConstants = (u32*)(klass->fTags + 8);
  klass->fReflectionCache = (u32*)::operator new(32);
  ooClass::GetDebugInfo(klass);

  ooClass::FreeNativeData(klass);

  UsageSnapshot after;
  // Comparing bytes and counts for each category catches a block left behind, one subtracted twice
  // and one released under the wrong category.
  for (int i = 0; i < kNativeCategoryCount; i++) {
    EXPECT_EQ(after.bytes[i], before.bytes[i]) << "category " << i;
    EXPECT_EQ(after.counts[i], before.counts[i]) << "category " << i;
  }
  void* cleared[] = {klass->fMethods, klass->fFields, klass->fInterfaceNames, klass->fThrows,
                     klass->fCVTable, klass->fMVTable, klass->fITable, klass->fGCTable,
                     klass->fGCStaticTable, klass->fStaticData, klass->fTags, klass->fConstants,
                     klass->fReflectionCache, klass->fDebugInfo};
  for (void* field : cleared) EXPECT_EQ(field, nullptr);
}

TEST(ClassRecords, FreeingAnArrayClassReleasesItsOwnBlocksAndKeepsItsInlineParts) {
  ooClass* element = Primitive('S');
  NewArray(element, 1);  // java/lang/Object and the array interfaces are linked from here on
  UsageSnapshot before;
  ooArrayClass* array = NewArray(element, 3);
  // Makes sure there was a table to release; otherwise the null check after the call would prove
  // nothing.
  ASSERT_NE(array->fCVTable, nullptr);
  ooClass::FreeNativeData(array);
  UsageSnapshot after;
  for (int i = 0; i < kNativeCategoryCount; i++) {
    EXPECT_EQ(after.bytes[i], before.bytes[i]) << "category " << i;
    EXPECT_EQ(after.counts[i], before.counts[i]) << "category " << i;
  }
  EXPECT_EQ(array->fCVTable, nullptr);
  EXPECT_EQ(array->fMVTable, nullptr);
  EXPECT_EQ(array->fFields, nullptr);
  EXPECT_EQ(array->fInterfaceClasses, (ooClass**)array->fInterfaces);
  EXPECT_EQ(array->fStaticData, (u8*)&array->fDimensions);
  // An array class made after the release must still get a complete field table, so freeing one
  // class may not disturb what later ones need.
  EXPECT_EQ(NewArray(element, 2)->fFields[0].fName, Intern("depth"));
}

}  // namespace
