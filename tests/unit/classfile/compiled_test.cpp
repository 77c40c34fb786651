// The class-file parser on what ecj makes at versions 45 and 50: the same source gives the same
// records at both versions, the newer attributes land in their records, and every truncation or
// corruption of a real class file is refused with a Java error or parsed, never overrun.
#include <string.h>

#include "classes/ooAnnotation.h"
#include "classes/ooByteCode.h"
#include "classes/ooField.h"
#include "classes/ooJClassAnnotations.h"
#include "classes/ooMethod.h"
#include "classfile_support.h"

namespace {

// Parses class files read from a fixture directory with one subdirectory per version, then checks
// the records against fixed values or against each other. Fixture reports a missing file as a
// non-fatal failure and returns empty bytes, so the calling test goes on and fails again at its
// parse. StaticValue reads what parsing stored in a static field. The last two tests damage the
// same files, by cutting them at each length and by replacing single bytes, and look only at what
// Parse reports.
std::string Fixture(const std::string& version, const std::string& className) {
  std::string path = std::string(QUIRN_CLASSFILE_FIXTURES) + "/" + version + "/cf/" + className + ".class";
  std::string bytes = ReadFile(path);
  if (bytes.empty()) ADD_FAILURE() << "no fixture " << path;
  return bytes;
}

// These are read at both versions, the modern ones at v50 only.
const char* const kSampleClasses[] = {"Sample", "Sample$Shape", "Sample$Square", "Sample$1"};
const char* const kModernClasses[] = {"Modern", "Modern$Kind", "Modern$Marker"};

// T must match the width of the field's storage, since sizeof(T) bytes are copied from its
// address. A missing or non-static field adds a failure and yields zero; for a field expected to
// be 0, such as counter, that added failure is the only sign that it was not found.
template <typename T>
T StaticValue(ooJClass* klass, const char* name) {
  ooField* field = FindField(klass, name);
  T value{};
  if (field == nullptr || !(field->fFlags & ooField::STATIC)) {
    ADD_FAILURE() << "no static field " << name;
    return value;
  }
  memcpy(&value, field->fAddress, sizeof value);
  return value;
}

TEST(CompiledClassFiles, TheSameSourceGivesTheSameRecordsAtVersions45And50) {
  // Both rounds parse the same bytes, so the records must agree with the verification switches off
  // and on.
  for (bool verified : {false, true}) {
    Verification v(verified);
    for (const char* name : kSampleClasses) {
      ooJClass* old = nullptr;
      ooJClass* current = nullptr;
      ASSERT_EQ("", Parse(Fixture("v45", name), &old)) << name;
      ASSERT_EQ("", Parse(Fixture("v50", name), &current)) << name;
      EXPECT_EQ(Text(old->fName), Text(current->fName));
      // Comparing pointers is enough for names: both classes intern their texts in one name space,
      // so equal text is the same ooString.
      EXPECT_EQ(old->fSuperName, current->fSuperName);
      EXPECT_EQ(old->fFlags, current->fFlags) << name;
      ASSERT_EQ(old->fFieldCount, current->fFieldCount) << name;
      // Fields are matched by position and so must have the same order in both files. Methods are
      // looked up by name and signature below, so their order may differ.
      for (u32 i = 0; i < old->fFieldCount; i++) {
        EXPECT_EQ(old->fFields[i].fName, current->fFields[i].fName);
        // Version 45 marks compiler-made fields by attribute, version 50 by an access bit that
        // the records do not keep.
        u16 mask = (u16)~ooField::SYNTHETIC;
        EXPECT_EQ(old->fFields[i].fFlags & mask, current->fFields[i].fFlags & mask) << Text(old->fFields[i].fName);
      }
      ASSERT_EQ(old->fMethodCount, current->fMethodCount) << name;
      for (u32 i = 0; i < old->fMethodCount; i++) {
        ooMethod* method = FindMethod(current, ooString_EnsureUTF8(old->fMethods[i].fName),
                                      ooString_EnsureUTF8(old->fMethods[i].fSignature));
        ASSERT_NE(nullptr, method) << Text(old->fMethods[i].fName);
        EXPECT_EQ(old->fMethods[i].fFlags, method->fFlags) << Text(method->fName);
        EXPECT_EQ(old->fMethods[i].fNumArgs, method->fNumArgs);
        // Compares whether there is code at all, not the code itself: each class has its own
        // byte-code record, so the pointers would differ.
        EXPECT_EQ(old->fMethods[i].fByteCode == nullptr, method->fByteCode == nullptr);
      }
      ASSERT_NE(nullptr, current->fDebugInfo);
      EXPECT_EQ("Sample.java", Text(current->fDebugInfo[0]));
    }
  }
}

TEST(CompiledClassFiles, ConstantsStaticsAndInnerClassesOfTheSample) {
  for (const char* version : {"v45", "v50"}) {
    ooJClass* klass = nullptr;
    ASSERT_EQ("", Parse(Fixture(version, "Sample"), &klass)) << version;
    EXPECT_EQ(-123456, StaticValue<i32>(klass, "INT"));
    EXPECT_EQ(0x1122334455667788ll, StaticValue<i64>(klass, "LONG"));
    EXPECT_EQ(1.5f, StaticValue<float>(klass, "FLOAT"));
    EXPECT_EQ(-2.25, StaticValue<double>(klass, "DOUBLE"));
    // Read as 32 bits, so the bytes above the 16-bit character must be zero as well.
    EXPECT_EQ((u32)'q', StaticValue<u32>(klass, "CHAR"));
    // Covers a two-byte character (C3 A9) and a three-byte one (E2 82 AC) on the way from the pool
    // to a string object.
    EXPECT_EQ("caf\xC3\xA9 \xE2\x82\xAC", Text(StaticValue<ooString*>(klass, "TEXT")));
    EXPECT_EQ(0, StaticValue<i32>(klass, "counter"));
    // The flag is checked apart from the number because 0 can also be a recorded serial UID, as it
    // is for enum classes.
    EXPECT_TRUE(klass->fInternal & ooClass::HASSERIALUID);
    EXPECT_EQ(42u, klass->fSerialUID);
    EXPECT_TRUE(klass->fInternal & ooClass::FINALIZATION);
    ASSERT_EQ(1, klass->fInterfaceCount);
    EXPECT_EQ("java/lang/Runnable", Text(klass->fInterfaceNames[0]));
    // The nested interface, the nested class, the anonymous class and the local class.
    ASSERT_GE(klass->fInnerClassCount, 3) << version;
    bool anonymous = false;
    for (u32 i = 0; i < klass->fInnerClassCount; i++) {
      // Becomes true only if the entry exists and has no name; a missing entry leaves it false and
      // fails the check below.
      if (Text(klass->fInnerClasses[i].fInner) == "cf/Sample$1") anonymous = klass->fInnerClasses[i].fName == nullptr;
    }
    EXPECT_TRUE(anonymous) << version;
    // The handler of guarded() catches its class by name; the finally code runs on both paths.
    ooMethod* guarded = FindMethod(klass, "guarded");
    ASSERT_NE(nullptr, guarded);
    u16* handlers = ooByteCode::GetExceptionTable(guarded->fByteCode);
    ASSERT_NE(nullptr, handlers);
    // Word 0 is the number of entries. The first entry follows as start, end, handler and catch
    // type in words 1 to 4, so handlers[4] is a constant pool index.
    EXPECT_GE(handlers[0], 2);
    // The whole tag is compared, so this also shows that parsing leaves the caught class
    // unresolved; a resolved slot has kResolved added to kClass.
    EXPECT_EQ(ooJClass::kClass, klass->fTags[handlers[4]]);
    EXPECT_NE(nullptr, ooByteCode::GetLineNumberTable(guarded->fByteCode));
    EXPECT_NE(nullptr, ooByteCode::GetLocalVariableTable(guarded->fByteCode));

    ooJClass* shape = nullptr;
    ASSERT_EQ("", Parse(Fixture(version, "Sample$Shape"), &shape));
    EXPECT_TRUE(shape->IsInterface());
    EXPECT_TRUE(shape->fFlags & ooClass::PUBLIC);  // from its own InnerClasses entry
  }
}

TEST(CompiledClassFiles, SignaturesEnumsAndAnnotationsAtVersion50) {
  ooJClass* modern = nullptr;
  ASSERT_EQ("", Parse(Fixture("v50", "Modern"), &modern));
  ASSERT_NE(nullptr, modern->fAnnotations);
  EXPECT_EQ("<T::Ljava/lang/Comparable<TT;>;>Ljava/lang/Object;", Text(modern->fAnnotations->fSignature));
  ooAnnotationList* classList = modern->fAnnotations->fVisible;
  ASSERT_NE(nullptr, classList);
  ooAnnotation* marker = classList->fAnnotations[0];
  EXPECT_EQ("Lcf/Modern$Marker;", Text(marker->fType));
  ASSERT_EQ(3, marker->fPairCount);
  EXPECT_EQ("name", Text(marker->fPairs[0].fName));
  // Tags are the characters of the class-file format: 's' for a string, '[' for an array and,
  // further down, 'F' for a float.
  EXPECT_EQ((u32)'s', marker->fPairs[0].fValue.fTag);
  EXPECT_EQ((u32)'[', marker->fPairs[2].fValue.fTag);
  EXPECT_EQ(2u, marker->fPairs[2].fValue.fWord1 & 0xFFFF);

  ooMethod* pick = FindMethod(modern, "pick");
  ASSERT_NE(nullptr, pick);
  ooMethodAnnotations* record = ooJClass::FindMethodAnnotations(pick);
  ASSERT_NE(nullptr, record);
  EXPECT_EQ("<U:Ljava/lang/Object;>(TU;TU;)TU;", Text(record->fSignature));
  // The signature above takes two parameters, and the record holds one annotation list for each.
  ASSERT_EQ(2, record->fVisibleParameterCount);
  EXPECT_NE(nullptr, record->fVisibleParameters[0]);
  ooFieldAnnotations* items = ooJClass::FindFieldAnnotations(FindField(modern, "items"));
  ASSERT_NE(nullptr, items);
  EXPECT_NE(nullptr, items->fVisible);

  ooJClass* kind = nullptr;
  ASSERT_EQ("", Parse(Fixture("v50", "Modern$Kind"), &kind));
  EXPECT_TRUE(kind->fMoreFlags & ooClass::MORE_ENUM);
  ooJClass* annotationType = nullptr;
  ASSERT_EQ("", Parse(Fixture("v50", "Modern$Marker"), &annotationType));
  ooMethodAnnotations* weight = ooJClass::FindMethodAnnotations(FindMethod(annotationType, "weight"));
  ASSERT_NE(nullptr, weight);
  EXPECT_EQ((u32)'F', weight->fDefault.fTag);
}

// Gives eleven files: four sample classes at two versions and three modern ones at v50.
std::vector<std::string> AllFixtures() {
  std::vector<std::string> files;
  for (const char* name : kSampleClasses) {
    files.push_back(Fixture("v45", name));
    files.push_back(Fixture("v50", name));
  }
  for (const char* name : kModernClasses) files.push_back(Fixture("v50", name));
  return files;
}

TEST(CompiledClassFiles, EveryTruncationIsAClassFormatError) {
  Verification v(false);
  for (const std::string& bytes : AllFixtures()) {
    // Runs from the empty file up to one byte short of the whole. The comparison is exact, so the
    // error must also come without a message. ASSERT stops at the first bad cut instead of
    // reporting thousands.
    for (size_t length = 0; length < bytes.size(); length++) {
      ASSERT_EQ("java/lang/ClassFormatError", Parse(bytes.substr(0, length))) << "cut at " << length;
    }
  }
}

// A corrupted byte anywhere gives a class or a Java error (the address sanitizer checks that
// nothing is read or written out of bounds), verified or not.
TEST(CompiledClassFiles, CorruptedBytesAreParsedOrRefusedNeverOverrun) {
  std::string files[] = {Fixture("v45", "Sample"), Fixture("v50", "Modern")};
  for (bool verified : {false, true}) {
    Verification v(verified);
    for (const std::string& original : files) {
      // Starts after the four magic bytes, so the damage reaches the parts behind them.
      for (size_t at = 4; at < original.size(); at++) {
        // The third value flips the top bit, turning 0x41 into 0xC1. A value may equal the
        // original byte; the intact file is then parsed once more, which passes too.
        for (u8 value : {(u8)0x00, (u8)0xFF, (u8)(original[at] ^ 0x80)}) {
          std::string bytes = original;
          bytes[at] = (char)value;
          std::string thrown = Parse(bytes);
          // Success and any named Java error are both accepted here, since many changed bytes
          // still leave a well-formed class.
          ASSERT_NE("<other>", thrown) << "byte " << at << " = " << (int)value;
        }
      }
    }
  }
}

}  // namespace
