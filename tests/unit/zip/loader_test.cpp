// A program's own class loader: defining classes from bytes (dotted names, wrong names, bad
// ranges, bad bytes), two loaders making two classes of one name, running a defined class,
// the -verbose lines, the lookup of loaded class-path classes, definitions through the system
// class loader, signers and protection domains.
#include <stdio.h>

#include <string>

#include "classes/ooNameSpace.h"
#include "memory/ooCollector.h"
#include "memory/ooMemory.h"
#include "engine/ooLinkFrame.h"
#include "natives/ooNativeTables.h"
#include "options/ooOptions.h"
#include "tests/unit/common/java_harness.h"

namespace {

std::string ClassBytes(const char* name) {
  // Read from the compiled class directory and not through the VM, so fetching the bytes does not
  // load the class.
  std::string path = std::string(QUIRN_ZIP_CLASSES) + "/zt/" + name + ".class";
  std::string bytes;
  FILE* file = fopen(path.c_str(), "rb");
  // An unreadable file gives an empty string, which the tests assert against before defining
  // anything.
  if (file == 0) return bytes;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  fclose(file);
  return bytes;
}

std::string TargetBytes() { return ClassBytes("Target"); }

ooArray* ByteArray(const std::string& bytes) {
  // Sized exactly to the bytes, so offset 0 with the full length is the largest valid range and
  // one more byte is out of bounds.
  ooArray* array = NewJavaArray("[B", (i32)bytes.size());
  if (array != 0) memcpy(array->fByte, bytes.data(), bytes.size());
  return array;
}

// Linking a loader's class asks the loader for its superclass, and ClassLoader's Java code
// turns the name with String.replace: until the String natives have a replace row, a stand-in
// that knows the two separator swaps is bound by hand.
extern "C" ooObject* ReplaceStandIn(ooString* self, i32 oldChar, i32 newChar) {
  // The second argument picks the direction: 1 turns slashes into dots, 0 turns dots into slashes.
  if (oldChar == '/' && newChar == '.') return (ooObject*)ooString_NewWithSeparators(self, 1);
  if (oldChar == '.' && newChar == '/') return (ooObject*)ooString_NewWithSeparators(self, 0);
  // Any other pair fails the running test but still returns the string unchanged, so the Java
  // caller gets a usable result.
  ADD_FAILURE() << "String.replace stand-in asked for " << (char)oldChar << " -> " << (char)newChar;
  return (ooObject*)self;
}

void BindReplaceUnlessTabled() {
  for (ooNativeMethodEntry* row = ooNatives_java_lang_String.fMethods; row->fName != 0; row++) {
    if (strcmp(row->fName, "replace") == 0) return;
  }
  ooMethod* replace = JavaMethod("java/lang/String", "replace", "(CC)Ljava/lang/String;");
  ASSERT_NE(replace, nullptr);
  ooMethod::GetSignatureKey(replace);
  replace->fNativeProc = (void*)ReplaceStandIn;
}

class LoaderTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    StartJavaVM(QUIRN_JAVA_FIXTURE);
    // Binding looks up java/lang/String's method record, so the VM has to be running first.
    BindReplaceUnlessTabled();
  }

  // A new zt/Definer with that label (held by the caller only until the next call).
  static ooObject* Definer(const char* label) {
    return CallStatic("zt/Definer", "make", "(Ljava/lang/String;)Lzt/Definer;", JavaString(label)).Object();
  }

  // Defines the class (laid out, not linked) through a new loader with that label.
  static JavaResult Define(const char* label, const char* name, const std::string& bytes) {
    // A null name is passed on as Java null, which asks for the class to be defined under its
    // parsed name.
    ooString* nameString = name != 0 ? JavaString(name) : 0;
    ooObject* definer = Definer(label);
    if (definer == 0) return JavaResult();
    ooMethod* method = JavaMethod("zt/Definer", "define", "(Ljava/lang/String;[BII)Ljava/lang/Class;");
    // ByteArray allocates and a collection may move the loader, so the loader is held from here
    // and read back with Get() for the call.
    ooNativeRootsHolder hold(definer);
    ooArray* array = ByteArray(bytes);
    return CallMethod(method, hold.Get(), nameString, array, 0, (int)bytes.size());
  }

  // Links and initialises the class through its loader's resolveClass.
  static bool Resolve(ooObject* klass) {
    ooNativeRootsHolder hold(klass);
    ooMethod* method = JavaMethod("java/lang/ClassLoader", "resolveClass", "(Ljava/lang/Class;)V");
    // The loader is taken from the class record itself, so this works only for classes that have
    // one. A class defined through the system loader has a null fClassLoader and cannot be passed
    // here.
    JavaResult result = CallMethod(method, ((ooClass*)hold.Get())->fClassLoader, hold.Get());
    EXPECT_TRUE(result.Void()) << result;
    return !result.Threw();
  }

  // Keeps one object reachable across harness allocations.
  struct ooNativeRootsHolder {
    ooObject* fSlots[1];
    ooGCFrame fFrame;
    explicit ooNativeRootsHolder(ooObject* object) {
      // The frame and the slot are registered by address, so a holder must stay where it was made
      // and must not be copied.
      ooGCFrame_Push(&fFrame, fSlots, sizeof fSlots);
      fSlots[0] = object;
    }
    // Popping in the destructor ties the frame to its scope, so nested holders are released in the
    // reverse order of their making.
    ~ooNativeRootsHolder() { ooLinkFrame_Pop(&fFrame); }
    // Reads the slot each time, because a collection can move the object and leave the pointer
    // given to the constructor stale.
    ooObject* Get() const { return fSlots[0]; }
  };

  static i32 Bump(ooObject* klass) {
    // Searches the given class record instead of going by class name: several loaded classes are
    // called zt/Target, and a lookup by name could not tell them apart.
    ooMethod* bump = ooClass::FindMethod((ooClass*)klass, java_harness::Intern("bump"), java_harness::Intern("()I"),
                                         0, 0);
    if (bump == 0) {
      // Stops before a null method is called; the 0 returned matches none of the expected values.
      ADD_FAILURE() << "no bump()";
      return 0;
    }
    return CallMethod(bump, 0).Int();
  }
};

TEST_F(LoaderTest, TwoLoadersDefineAndRunTwoClassesOfOneName) {
  std::string bytes = TargetBytes();
  ASSERT_FALSE(bytes.empty());
  JavaResult first = Define("one", "zt.Target", bytes);  // dotted name accepted
  ooObject* a = first.Object();
  ASSERT_NE(a, nullptr) << first;
  // The record keeps the slash form even though the definition was asked for with dots.
  EXPECT_EQ(JavaText(((ooClass*)a)->fName), "zt/Target");
  EXPECT_NE(((ooClass*)a)->fClassLoader, nullptr);
  JavaResult second = Define("two", "zt/Target", bytes);
  ooObject* b = second.Object();
  ASSERT_NE(b, nullptr) << second;
  // Same bytes and same name, but a second loader gives a second class record.
  EXPECT_NE(a, b);
  EXPECT_NE(((ooClass*)a)->fClassLoader, ((ooClass*)b)->fClassLoader);
  // Neither entered the class table.
  ooNameSpace::EnterLock(ooNameSpace::sInstance);
  // Reads the shared class table, hence the lock around the call.
  ooClass* system = ooNameSpace::FindSystemClass(ooNameSpace::sInstance, "zt/Target");
  ooNameSpace::LeaveLock(ooNameSpace::sInstance);
  // The result may be null or some other class of that name; it only must not be one of the two
  // defined here.
  EXPECT_TRUE(system != a && system != b);
  // No name: the parsed one is taken.
  JavaResult unnamed = Define("three", 0, bytes);
  EXPECT_NE(unnamed.Object(), nullptr) << unnamed;

  // Each runs with its own statics.
  ooObject* first2 = Define("four", "zt.Target", bytes).Object();
  // Define leaves the class unlinked, so it has to be resolved before bump can run.
  ASSERT_TRUE(first2 != nullptr && Resolve(first2));
  EXPECT_EQ(Bump(first2), 8);
  EXPECT_EQ(Bump(first2), 9);
  ooObject* second2 = Define("five", "zt.Target", bytes).Object();
  ASSERT_TRUE(second2 != nullptr && Resolve(second2));
  // The other class has already counted to 9. Shared statics would give 10 here, so 8 shows that
  // this class started from its own initial value.
  EXPECT_EQ(Bump(second2), 8);
}

TEST_F(LoaderTest, DefinitionFailures) {
  std::string bytes = TargetBytes();
  ASSERT_FALSE(bytes.empty());
  // The bytes say zt/Target, so the request for another name fails, and the message repeats the
  // name as it was asked for, dots included.
  EXPECT_EQ(Define("wrong", "zt.Other", bytes).Thrown(), "java/lang/NoClassDefFoundError: zt.Other");
  // Only the class of the exception is compared here, which leaves the wording of the message
  // open.
  EXPECT_EQ(Define("bad", "zt.Target", "not a class file").fClass, "java/lang/ClassFormatError");
  EXPECT_EQ(Define("cut", "zt.Target", bytes.substr(0, bytes.size() - 3)).fClass, "java/lang/ClassFormatError");
  struct Case {
    // With nullBytes the Java side is told to use a null array, and it answers 1. The bad ranges
    // answer 2: a negative length, a negative offset, one byte too many, and an offset of
    // 0x7FFFFFFF whose sum with 2 overflows 32 bits.
    bool nullBytes;
    int offset, length, expected;
  } cases[] = {{true, 0, 0, 1}, {false, 0, -1, 2}, {false, -1, 1, 2}, {false, 0, (int)bytes.size() + 1, 2},
               {false, 0x7FFFFFFF, 2, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(CallStatic("zt/Definer", "defineRange", "(ZII[B)I", (int)c.nullBytes, c.offset, c.length,
                         ByteArray(bytes))
                  .Int(),
              c.expected)
        << c.offset << " " << c.length;
  }
  EXPECT_EQ(CallStatic("zt/Definer", "resolveNull", "()V").Thrown(), "java/lang/NullPointerException");
}

TEST_F(LoaderTest, VerboseLines) {
  std::string bytes = TargetBytes();
  ASSERT_FALSE(bytes.empty());
  // The option is global to the process, so the old value is kept and put back before any
  // expectation is checked; otherwise later tests would print these lines too.
  u8 verbose = ooOptions::sInstance.fVerbose;
  ooOptions::sInstance.fVerbose = 1;
  testing::internal::CaptureStdout();
  JavaResult defined = Define("loader-A", "zt.Target", bytes);
  // The bytes are those of zt/Target, so this definition fails on its name and produces the
  // mismatch line.
  JavaResult mismatched = Define("loader-B", "zt.Other", bytes);
  std::string printed = testing::internal::GetCapturedStdout();
  ooOptions::sInstance.fVerbose = verbose;
  EXPECT_NE(defined.Object(), nullptr) << defined;
  EXPECT_TRUE(mismatched.Threw());
  EXPECT_NE(printed.find("[defined class zt/Target from loader-A]\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("[mismatched class name zt/Target while trying to load zt/Other[zt.Other]]\n"),
            std::string::npos)
      << printed;
  // The refused definition must not also be reported as defined.
  EXPECT_EQ(printed.find("from loader-B"), std::string::npos) << printed;
}

TEST_F(LoaderTest, FindLoadedSystemClassLoadsNothing) {
  // Loads zt/Jars first, since the lookup finds only what is already in the class table.
  ASSERT_NE(JavaClass("zt/Jars"), nullptr);
  ooObject* definer = Definer("finder");
  ASSERT_NE(definer, nullptr);
  ooMethod* find = JavaMethod("zt/Definer", "loadedSystemClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  ooString* jars = JavaString("zt.Jars");
  ooString* never = JavaString("zt.NeverLoaded");
  ooString* bad = JavaString("[I");
  // A definer is good only until the next harness call, so a new one is made right before each
  // lookup, after the strings have been allocated.
  definer = Definer("finder");
  EXPECT_EQ(CallMethod(find, definer, jars).Object(), (ooObject*)JavaClass("zt/Jars"));
  definer = Definer("finder");
  EXPECT_EQ(CallMethod(find, definer, never).Object(), nullptr);
  definer = Definer("finder");
  // An array name is answered with null, even for a valid type such as int[].
  EXPECT_EQ(CallMethod(find, definer, bad).Object(), nullptr);
  ooNameSpace::EnterLock(ooNameSpace::sInstance);
  // The null answer alone would not show that nothing was loaded, so the class table is checked
  // too. No test in this process may load zt/NeverLoaded.
  EXPECT_EQ(ooNameSpace::FindSystemClass(ooNameSpace::sInstance, "zt/NeverLoaded"), nullptr);
  ooNameSpace::LeaveLock(ooNameSpace::sInstance);
}

TEST_F(LoaderTest, TheSystemLoaderRegistersOnceAndOnlyGoodNames) {
  std::string defined = ClassBytes("SystemDefined");
  std::string never = ClassBytes("NeverLoaded");
  ASSERT_FALSE(defined.empty() || never.empty());
  // Calls ClassLoader's own native method, with the system loader as receiver, instead of going
  // through zt/Definer.
  ooMethod* define = JavaMethod("java/lang/ClassLoader", "defineClassNative", "(Ljava/lang/String;[BII)Ljava/lang/Class;");
  ASSERT_NE(define, nullptr);
  auto system = [] {
    return CallStatic("java/lang/ClassLoader", "getSystemClassLoader", "()Ljava/lang/ClassLoader;").Object();
  };
  auto defineSystem = [&](const char* name, const std::string& bytes) {
    // The string and the array are allocated after the loader is fetched, so the loader has to be
    // held across both.
    ooNativeRootsHolder hold(system());
    ooString* nameString = JavaString(name);
    ooArray* array = ByteArray(bytes);
    return CallMethod(define, hold.Get(), nameString, array, 0, (int)bytes.size());
  };
  ASSERT_NE(system(), nullptr);

  // A wrong name is refused and leaves the class table as it was.
  EXPECT_EQ(defineSystem("zt.Renamed", never).Thrown(), "java/lang/NoClassDefFoundError: zt.Renamed");
  ooNameSpace::EnterLock(ooNameSpace::sInstance);
  EXPECT_EQ(ooNameSpace::FindSystemClass(ooNameSpace::sInstance, "zt/NeverLoaded"), nullptr);
  ooNameSpace::LeaveLock(ooNameSpace::sInstance);

  // A good one is recorded without loader and registered; a second definition is refused.
  JavaResult first = defineSystem("zt.SystemDefined", defined);
  ooObject* klass = first.Object();
  ASSERT_NE(klass, nullptr) << first;
  // A null loader marks a system class, in contrast to the classes made through zt/Definer.
  EXPECT_EQ(((ooClass*)klass)->fClassLoader, nullptr);
  ooNameSpace::EnterLock(ooNameSpace::sInstance);
  EXPECT_EQ(ooNameSpace::FindSystemClass(ooNameSpace::sInstance, "zt/SystemDefined"), (ooClass*)klass);
  ooNameSpace::LeaveLock(ooNameSpace::sInstance);
  // The name is taken for the rest of the process, so zt/SystemDefined can be defined successfully
  // only once and no other test may use it.
  EXPECT_EQ(defineSystem("zt.SystemDefined", defined).Thrown(), "java/lang/LinkageError");
  // Called by name, so the class is found through its registration and not through the pointer
  // held here.
  EXPECT_EQ(CallStatic("zt/SystemDefined", "answer", "()I").Int(), 42);
}

TEST_F(LoaderTest, SignersAndDomainStayWithTheClass) {
  std::string bytes = TargetBytes();
  ASSERT_FALSE(bytes.empty());
  // The definer serves two calls with allocations and a class definition between them, so it is
  // held for the whole test.
  ooNativeRootsHolder definer(Definer("signer"));
  ooMethod* define = JavaMethod("zt/Definer", "define", "(Ljava/lang/String;[BII)Ljava/lang/Class;");
  ooString* name = JavaString("zt.Target");
  ooArray* array = ByteArray(bytes);
  JavaResult defined = CallMethod(define, definer.Get(), name, array, 0, (int)bytes.size());
  ASSERT_NE(defined.Object(), nullptr) << defined;
  // The class is held across the collection below, but the signers array deliberately is not.
  ooNativeRootsHolder klass(defined.Object());
  ooArray* signers = NewJavaArray("[Ljava/lang/Object;", 1);
  ASSERT_NE(signers, nullptr);
  ooArray_StoreObject(signers, 0, (ooObject*)ooString_NewEx((const u8*)"signer-1", -1, 0), 0);
  ooMethod* setSigners = JavaMethod("zt/Definer", "signers", "(Ljava/lang/Class;[Ljava/lang/Object;)V");
  EXPECT_TRUE(CallMethod(setSigners, definer.Get(), klass.Get(), signers).Void());
  // Reachable only through the class record: a full collection keeps (and may move) it.
  ooMemory::RequestGC(ooMemory::sJavaHeap, kGCFull);
  // The signers pointer from before the collection may be stale, so the array is read again from
  // the class record, and its element is checked to show that the contents survived as well.
  ooArray* kept = (ooArray*)((ooClass*)klass.Get())->fSigners;
  ASSERT_NE(kept, nullptr);
  ASSERT_EQ(kept->fLength, 1);
  EXPECT_EQ(JavaText(kept->fObject[0]), "signer-1");
  EXPECT_EQ(CallStatic("zt/Definer", "signersOfNull", "()V").Thrown(), "java/lang/NullPointerException");

  JavaResult withDomain = CallStatic("zt/Definer", "defineWithDomain", "(Ljava/lang/String;[B)Ljava/lang/Class;",
                                     JavaString("zt.Target"), ByteArray(bytes));
  ooClass* domainClass = (ooClass*)withDomain.Object();
  ASSERT_NE(domainClass, nullptr) << withDomain;
  // A class defined with a domain records it; the class defined earlier without one must still
  // have null, as checked at the end.
  ASSERT_NE(domainClass->fProtectionDomain, nullptr);
  EXPECT_EQ(JavaText(ooObject_Class(domainClass->fProtectionDomain)->fName), "java/security/ProtectionDomain");
  EXPECT_EQ(((ooClass*)klass.Get())->fProtectionDomain, nullptr);
}

}  // namespace
