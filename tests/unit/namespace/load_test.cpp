// Loading by name: the class table, system classes from the class path with their failures,
// the general entry point, descriptors, primitive names and the core classes of start-up.
#include <string.h>

#include <string>

#include "engine/ooException.h"
#include "memory/ooMemory.h"
#include "namespace_support.h"

namespace {

// Drives class loading by name and by descriptor, then looks at what each load left behind: the
// record, the table counts, the class path request count and the state of the NameSpace lock.
// Failures are caught with CatchCall and compared by exception class and message. All suites work
// on the one NameSpace of the process, so counts are compared with a value taken at the start of
// the test. Classes loaded or marked by one test stay that way for later ones, which is why most
// cases use names of their own.
ooNameSpace* NS() { return TestNameSpace(); }

class ClassTable : public WorldTest {};
class SystemClasses : public WorldTest {};
class LoadClass : public WorldTest {};
class Descriptors : public WorldTest {};
class PrimitiveNames : public WorldTest {};
class CoreClasses : public WorldTest {};

// The defaults ask for a system class, with no loader, and report a miss as NoClassDefFoundError.
// With throwClassNotFound set, the miss becomes ClassNotFoundException; bootOnly leaves out
// classes from sources not marked as boot.
ooClass* Load(const char* name, int throwClassNotFound = 0, int bootOnly = 0) {
  return ooNameSpace::LoadClass(NS(), name, nullptr, 0, 1, 1, throwClassNotFound, bootOnly);
}

ooClass* ClassFromDescriptor(const char* descriptor) {
  return ooNameSpace::ClassFromDescriptor(NS(), descriptor, nullptr, 0);
}

// True when another thread can take "NameSpace::Lock" now (nobody holds it).
bool LockIsFree() {
  // A free lock has no owner and a count of -1. Both fields are read without synchronisation, so
  // the answer means something only while no other thread is loading.
  if (NS()->fLock->fOwningThread != 0) return false;
  return NS()->fLock->fLockCount == -1;
}

// A record made the way the parser makes one, not registered.
ooClass* NewRecord(const char* name) {
  ooJClass* klass = (ooJClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooJClass), 0);
  klass->fRecordSize = sizeof(ooJClass);
  // The name has to be interned: look-ups by name go through the constant strings and treat a name
  // that is not there as an absent class.
  klass->fName = ooNameSpace::InternConstString(NS(), name, -1);
  klass->fNameSpace = NS();
  ooCriticalSection_Init(&klass->fClassLock, "Class::Lock");
  return klass;
}

TEST_F(ClassTable, AddedClassesAreFoundByNameOnlyWithoutALoader) {
  u32 count = NS()->fClassCount;
  u32 total = NS()->fTotalClassCount;
  ooClass* plain = NewRecord("table/Plain");
  ooClass* owned = NewRecord("table/Owned");
  // The field just has to be non-null for the record to count as owned by a loader; nothing calls
  // into it.
  owned->fClassLoader = (ooObject*)plain;  // any object: a class with a loader
  ooNameSpace::AddClass(NS(), plain);
  ooNameSpace::AddClass(NS(), owned);
  EXPECT_EQ(count + 2, NS()->fClassCount);
  EXPECT_EQ(total + 2, NS()->fTotalClassCount);
  EXPECT_EQ(plain, ooNameSpace::FindSystemClass(NS(), "table/Plain"));
  // The owned record is in the table and was counted above, yet a look-up for system classes must
  // pass over it.
  EXPECT_EQ(nullptr, ooNameSpace::FindSystemClass(NS(), "table/Owned"));

  // A name never interned is simply absent: the look-up creates no String.
  u32 strings = NS()->fConstStrCount;
  EXPECT_EQ(nullptr, ooNameSpace::FindSystemClass(NS(), "table/NeverSeenBefore"));
  EXPECT_EQ(strings, NS()->fConstStrCount);

  // Names in one bucket are told apart.
  for (int i = 0; i < 600; i++) {
    std::string name = "table/Many" + std::to_string(i);
    ooNameSpace::AddClass(NS(), NewRecord(name.c_str()));
  }
  // Steps of 37 sample 17 of the 600 names, from table/Many0 to table/Many592.
  for (int i = 0; i < 600; i += 37) {
    std::string name = "table/Many" + std::to_string(i);
    EXPECT_EQ(name, NameOf(ooNameSpace::FindSystemClass(NS(), name.c_str())));
  }
  EXPECT_TRUE(LockIsFree());
}

TEST_F(SystemClasses, LoadedOnceFromTheClassPathAndMarkedByTheirSource) {
  int requests = ClassPathRequests();
  ooClass* boot = Load("nstest/Boot");
  EXPECT_EQ("nstest/Boot", NameOf(boot));
  // One request, although another source delivers the class: the test source is asked first and
  // counts the request before declining it.
  EXPECT_EQ(requests + 1, ClassPathRequests());
  EXPECT_NE(0, boot->fMoreFlags & ooClass::MORE_BOOTSOURCE);
  EXPECT_EQ(boot, Load("nstest/Boot"));
  EXPECT_EQ(requests + 1, ClassPathRequests()) << "the second load is served by the class table";
  EXPECT_EQ(boot, ooNameSpace::FindSystemClass(NS(), "nstest/Boot"));

  ooClass* user = Load("nstest/User");
  // The user archive was added as a non-boot source. Its classes have no loader either, so this
  // flag is what tells them from boot classes.
  EXPECT_EQ(0, user->fMoreFlags & ooClass::MORE_BOOTSOURCE);
  EXPECT_EQ(nullptr, user->fClassLoader);
  EXPECT_TRUE(LockIsFree());
}

TEST_F(SystemClasses, ImagesLargerThanTheSharedAreaArrive) {
  EXPECT_EQ("nstest/Large", NameOf(Load("nstest/Large")));
  EXPECT_EQ("nstest/Elem", NameOf(Load("nstest/Elem"))) << "the shared area is back after a large image";
}

TEST_F(SystemClasses, FailuresNameTheClassAndLeaveNothingHeld) {
  // Each case gives the two load switches and the expected exception. Broken shows that a format
  // error is passed on as it is even with throwClassNotFound set; it has no message, which Text
  // turns into "<null>".
  struct Case {
    const char* name;
    int throwClassNotFound;
    int bootOnly;
    const char* exception;
    const char* message;
  } cases[] = {
      {"nstest/Missing", 0, 0, "java/lang/NoClassDefFoundError", "nstest/Missing"},
      {"nstest/Missing", 1, 0, "java/lang/ClassNotFoundException", "nstest/Missing"},
      {"nstest/UserOnly", 0, 1, "java/lang/NoClassDefFoundError", "nstest/UserOnly"},
      {"nstest/Impostor", 0, 0, "java/lang/NoClassDefFoundError", "nstest/Impostor"},
      {"nstest/Impostor", 1, 0, "java/lang/ClassNotFoundException", "nstest/Impostor"},
      {"nstest/Broken", 1, 0, "java/lang/ClassFormatError", "<null>"},
  };
  // The boot-only case has to run before nstest/UserOnly is loaded at the end of this test, while
  // the class is not yet in the table.
  for (const Case& c : cases) {
    Thrown thrown = CatchCall([&] { Load(c.name, c.throwClassNotFound, c.bootOnly); });
    // The tag comes first: it shows that a Java throwable arrived, without which the class and
    // message would be empty.
    EXPECT_EQ(kCatchTypeObject, thrown.fType) << c.name;
    EXPECT_EQ(c.exception, thrown.fClass) << c.name;
    EXPECT_EQ(c.message, thrown.fMessage) << c.name;
    // A throw leaves by a long jump, which runs no clean-up on the way, so the loading code must
    // release the lock itself before throwing. A lock left held would block the next thread that
    // loads.
    EXPECT_TRUE(LockIsFree()) << c.name;
  }
  // The impostor was not registered, and the class it holds was not replaced.
  EXPECT_EQ(nullptr, ooNameSpace::FindSystemClass(NS(), "nstest/Impostor"));
  // The impostor's image really is java/lang/Cloneable, so registering it would have put a second
  // record beside the core one.
  EXPECT_EQ(NS()->fCloneableClass, ooNameSpace::FindSystemClass(NS(), "java/lang/Cloneable"));
  EXPECT_EQ("nstest/UserOnly", NameOf(Load("nstest/UserOnly"))) << "found once boot-only is off";
}

TEST_F(SystemClasses, BeforeTheExceptionClassesExistAMissLeavesWithAMessage) {
  // Puts the process back into the state of early start-up, when no Java exception can be made and
  // a miss is thrown as plain text.
  ooException::sExceptionsReady = 0;
  testing::internal::CaptureStdout();
  Thrown thrown = CatchCall([] { Load("nstest/NotThereAtStartUp"); });
  std::string printed = testing::internal::GetCapturedStdout();
  // Set back before any check, since later tests need Java exceptions. CatchCall returns even when
  // the load throws, so this line is reached.
  ooException::sExceptionsReady = 1;
  EXPECT_EQ(kCatchTypeText, thrown.fType);
  EXPECT_STREQ("failed to load system classes", thrown.fText);
  EXPECT_EQ("Failed to load class : nstest/NotThereAtStartUp\n", printed);
  EXPECT_TRUE(LockIsFree());
}

TEST_F(LoadClass, InvalidClassesAndPrimitiveNames) {
  ooClass* invalid = Load("nstest/Invalid");
  // The record is already in the class table when it is marked, so the next load finds it there
  // and must refuse it. The mark stays for the rest of the process.
  invalid->fInternal |= ooClass::INVALIDCLASS;
  Thrown thrown = CatchCall([] { Load("nstest/Invalid"); });
  EXPECT_EQ("java/lang/NoClassDefFoundError", thrown.fClass);
  EXPECT_EQ("nstest/Invalid", thrown.fMessage);

  // Primitive type names come from the class table, with or without a loader (no Java call).
  ooObject* anyLoader = (ooObject*)invalid;
  for (int i = 0; i < 9; i++) {
    const char* name = kPrimitiveTypes[i].fName;
    EXPECT_EQ(NS()->fPrimitiveClasses[i], Load(name)) << name;
    // The loader passed here is a class record, not a real loader, so this works only if primitive
    // names are settled before the loader is asked.
    EXPECT_EQ(NS()->fPrimitiveClasses[i], ooNameSpace::LoadClass(NS(), name, anyLoader, 0, 1, 1, 0, 0)) << name;
  }
  EXPECT_EQ(NS()->fIntArrayClass, Load("[I"));
}

TEST_F(Descriptors, LettersNamesAndArrays) {
  ooNameSpace* ns = NS();
  struct {
    const char* descriptor;
    ooClass* expected;
  } cases[] = {
      {"V", ns->fVoidClass},     {"Z", ns->fBooleanClass}, {"B", ns->fByteClass},
      {"C", ns->fCharClass},     {"S", ns->fShortClass},   {"I", ns->fIntClass},
      {"F", ns->fFloatClass},    {"J", ns->fLongClass},    {"D", ns->fDoubleClass},
      {"Ljava/lang/String;", ns->fStringClass},  {"[J", ns->fLongArrayClass},
      {"Ljava/lang/Object;I)V", ns->fObjectClass},  // a parameter inside a method descriptor
      {"Q", nullptr},            {"", nullptr},            {"Ljava/lang/String", nullptr},
  };
  // A malformed descriptor gives null and no exception: "Q", the empty text, and a class name
  // without its closing semicolon.
  for (auto& c : cases) {
    EXPECT_EQ(c.expected, ClassFromDescriptor(c.descriptor)) << c.descriptor;
  }
  // A well-formed descriptor whose class is missing does throw, and the message is the bare name
  // without the "L" and the semicolon.
  Thrown thrown = CatchCall([] { ClassFromDescriptor("Lnstest/Missing;"); });
  EXPECT_EQ("java/lang/NoClassDefFoundError", thrown.fClass);
  EXPECT_EQ("nstest/Missing", thrown.fMessage);
}

// Names of 99 bytes are copied on the stack, longer ones into a heap text.
TEST_F(Descriptors, NamesAroundTheStackBufferSize) {
  // The lengths sit on both sides of the switch from stack to heap, with 200 well beyond it.
  for (size_t length : {98u, 99u, 100u, 101u, 200u}) {
    std::string simple = "N" + std::to_string(length);
    // Pads the name to the exact length: for 98, "nstest/" takes 7 characters and "N98" takes 3,
    // which leaves 88 times 'x'. The fixture must hold a class of each resulting name.
    std::string name = "nstest/" + simple + std::string(length - 7 - simple.size(), 'x');
    ASSERT_EQ(length, name.size());
    std::string descriptor = "L" + name + ";";
    EXPECT_EQ(name, NameOf(ClassFromDescriptor(descriptor.c_str()))) << length;
    // "nstest/M" has 8 characters, so this name is just as long. No such class exists, and the
    // error message then shows whether the copied name came through uncut.
    std::string missing = "nstest/M" + std::string(length - 8, 'm');
    std::string missingDescriptor = "L" + missing + ";";
    Thrown thrown = CatchCall([&] { ClassFromDescriptor(missingDescriptor.c_str()); });
    EXPECT_EQ(missing, thrown.fMessage) << length;
  }
}

TEST_F(PrimitiveNames, EveryNameAndAMiss) {
  for (int i = 0; i < 9; i++) {
    EXPECT_EQ(NS()->fPrimitiveClasses[i], ooNameSpace::FindPrimitiveClass(NS(), kPrimitiveTypes[i].fName));
  }
  // "Int" shows that case matters, and the empty name must miss like any other and come back as an
  // empty message.
  for (const char* name : {"integer", "Int", ""}) {
    Thrown thrown = CatchCall([&] { ooNameSpace::FindPrimitiveClass(NS(), name); });
    EXPECT_EQ("java/lang/NoClassDefFoundError", thrown.fClass) << name;
    EXPECT_EQ(name, thrown.fMessage);
  }
}

TEST_F(CoreClasses, StartUpLeavesEveryRecordInPlace) {
  ooNameSpace* ns = NS();
  EXPECT_EQ(1, ns->fCoreClassesLoaded);
  struct {
    ooClass* klass;
    const char* name;
  } core[] = {
      {ns->fObjectClass, "java/lang/Object"},         {ns->fClassClass, "java/lang/Class"},
      {ns->fClassLoaderClass, "java/lang/ClassLoader"}, {ns->fStringClass, "java/lang/String"},
      {ns->fThrowableClass, "java/lang/Throwable"},   {ns->fCloneableClass, "java/lang/Cloneable"},
      {ns->fSerializableClass, "java/io/Serializable"}, {ns->fExternalizableClass, "java/io/Externalizable"},
      {ns->fErrorClass, "java/lang/Error"},           {ns->fSoftReferenceClass, "java/lang/ref/SoftReference"},
      {ns->fWeakReferenceClass, "java/lang/ref/WeakReference"},
      {ns->fPhantomReferenceClass, "java/lang/ref/PhantomReference"},
      {ns->fCloneableArrayClass, "[Ljava/lang/Cloneable;"}, {ns->fSerializableArrayClass, "[Ljava/io/Serializable;"},
      {ns->fObjectArrayClass, "[Ljava/lang/Object;"}, {ns->fClassArrayClass, "[Ljava/lang/Class;"},
      {ns->fStringArrayClass, "[Ljava/lang/String;"}, {ns->fBooleanArrayClass, "[Z"},
      {ns->fByteArrayClass, "[B"},   {ns->fCharArrayClass, "[C"},  {ns->fShortArrayClass, "[S"},
      {ns->fIntArrayClass, "[I"},    {ns->fFloatArrayClass, "[F"}, {ns->fLongArrayClass, "[J"},
      {ns->fDoubleArrayClass, "[D"},
  };
  for (auto& c : core) {
    ASSERT_NE(nullptr, c.klass) << c.name;
    EXPECT_EQ(c.name, NameOf(c.klass));
    // Every record is registered, and carries java/lang/Class as its class.
    if (c.klass->IsArray()) {
      ooArrayClass* array = ooArrayClass::From(c.klass);
      // Every array class in this list has one dimension, hence the fixed 1.
      EXPECT_EQ(c.klass, ooNameSpace::FindArrayClass(ns, array->fElementClass, 1)) << c.name;
    } else {
      EXPECT_EQ(c.klass, ooNameSpace::FindSystemClass(ns, c.name));
    }
    // java/lang/Object is loaded before java/lang/Class, so records made that early can get this
    // link only afterwards.
    EXPECT_EQ(ns->fClassClass, ooObject_Class(c.klass)) << c.name;
  }
  for (int i = 0; i < 9; i++) {
    ooClass* primitive = ns->fPrimitiveClasses[i];
    EXPECT_EQ(kPrimitiveTypes[i].fName, NameOf(primitive));
    EXPECT_EQ(primitive, ooNameSpace::FindSystemClass(ns, kPrimitiveTypes[i].fName));
    EXPECT_EQ(ns->fClassClass, ooObject_Class(primitive));
  }
  // Element classes cache their array class, except the two interfaces.
  EXPECT_EQ(ns->fObjectArrayClass, ns->fObjectClass->fArrayClass);
  EXPECT_EQ(ns->fStringArrayClass, ns->fStringClass->fArrayClass);
  EXPECT_EQ(ns->fIntArrayClass, ns->fIntClass->fArrayClass);
  // Null here does not mean the array class is missing: it is in the table, as the loop above has
  // shown, but the interface does not point to it.
  EXPECT_EQ(nullptr, ns->fCloneableClass->fArrayClass);
  EXPECT_EQ(nullptr, ns->fSerializableClass->fArrayClass);

  const char* newarray[12] = {nullptr, nullptr, nullptr, nullptr, "[Z", "[C", "[F", "[D", "[B", "[S", "[I", "[J"};
  for (int code = 0; code < 12; code++) {
    EXPECT_EQ(newarray[code] != nullptr ? newarray[code] : "<none>", NameOf(ns->fJArrayClasses[code])) << code;
  }

  // Instance sizes are rounded up to a multiple of 4: a base size of 21 would give 24, while 24
  // stays 24.
  EXPECT_EQ((ooString_BaseSize + 3) & ~3u, ns->fStringClass->fInstanceSize);
  EXPECT_NE(0, ns->fStringClass->fInternal & ooClass::REFERENCES);
  // The mask keeps bits 2 to 4, so equality asks for this kind of reference and for no other flag
  // in those bits.
  EXPECT_EQ(ooClass::MORE_SOFTREF, ns->fSoftReferenceClass->fMoreFlags & 0x1C);
  EXPECT_EQ(ooClass::MORE_WEAKREF, ns->fWeakReferenceClass->fMoreFlags & 0x1C);
  EXPECT_EQ(ooClass::MORE_PHANTOMREF, ns->fPhantomReferenceClass->fMoreFlags & 0x1C);
  // The heap keeps its own pointers to these two classes, and they must be the same records the
  // NameSpace holds.
  EXPECT_EQ(ns->fStringClass, ooMemory::sJavaHeap->fStringClass);
  EXPECT_EQ(ns->fClassClass, ooMemory::sJavaHeap->fClassClass);
  // Names interned before java/lang/String existed are Strings now.
  EXPECT_EQ(ns->fStringClass, ooObject_Class(ns->fName_Object));
  EXPECT_EQ(ns->fStringClass, ooObject_Class(ns->fAttrib_NORQ));
}

}  // namespace
