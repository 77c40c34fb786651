// The table's data: counts by kind, well-formed names and descriptors, no entry twice, and the
// records and slots that start-up makes from it.
#include <string.h>

#include <set>
#include <string>
#include <tuple>

#include "wellknown_support.h"

namespace {

// Exact, case-sensitive match against the nine keywords. "void" counts as one of them, because the
// table has a class entry for it; an array such as "[Z" does not match and is checked as a
// descriptor instead.
bool IsPrimitiveName(const std::string& name) {
  static const char* const kNames[] = {"void", "boolean", "byte", "char", "short", "int", "long", "float", "double"};
  for (const char* n : kNames) {
    if (name == n) return true;
  }
  return false;
}

// A slash class name: non-empty parts without descriptor characters.
bool IsClassName(const std::string& name) {
  // The empty test comes first because front() and back() are undefined on an empty string.
  // Leading, trailing and doubled slashes would each leave an empty part, so "/a", "a/" and "a//b"
  // all fail. A dotted name such as "java.lang.System" fails on the '.'.
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  return name.find_first_of(";[().") == std::string::npos && name.find("//") == std::string::npos;
}

// One field type starting at *p (advanced past it); void only where allowed.
bool ParseType(const char*& p, bool allowVoid) {
  // Strips the array dimensions. One '[' is enough to forbid void, so "[V" is refused even as a
  // method's return type.
  while (*p == '[') {
    p++;
    allowVoid = false;
  }
  switch (*p) {
    case 'Z': case 'B': case 'C': case 'S': case 'I': case 'J': case 'F': case 'D':
      p++;
      return true;
    case 'V':
      p++;
      return allowVoid;
    case 'L': {
      // The name lies between 'L' and the first ';', so "Ljava/lang/String;" yields
      // "java/lang/String". A missing ';' must be caught before the string is built from end, and
      // "L;" fails because its name is empty.
      const char* end = strchr(p, ';');
      if (end == nullptr || !IsClassName(std::string(p + 1, end))) return false;
      p = end + 1;
      return true;
    }
    // The terminating zero lands here too, so text that stops early, such as "[" or "(I", is
    // refused without reading past its end.
    default:
      return false;
  }
}

bool IsFieldDescriptor(const char* text) {
  const char* p = text;
  // One type must use up the whole text: for "II" the parse succeeds but p stops at the second
  // 'I', so the answer is false.
  return ParseType(p, false) && *p == 0;
}

bool IsMethodDescriptor(const char* text) {
  const char* p = text;
  if (*p++ != '(') return false;
  // Each successful ParseType moves p forward and the terminating zero fails, so the loop ends
  // even when ')' is missing. For "(I[J)V" it takes "I", then "[J", and leaves "V" for the return
  // type, the one place where void is allowed.
  while (*p != ')') {
    if (!ParseType(p, false)) return false;
  }
  p++;
  return ParseType(p, true) && *p == 0;
}

TEST(WellKnownTable, CountsByKind) {
  // Indexed directly by fKind, so a kind must stay below 8.
  int counts[8] = {};
  for (const ooWellKnownEntry& entry : kWellKnownEntries) counts[entry.fKind]++;
  EXPECT_EQ(counts[ooTransitionVector::kClass], 153);
  EXPECT_EQ(counts[ooTransitionVector::kConstructor], 36);
  EXPECT_EQ(counts[ooTransitionVector::kStaticMethod], 18);
  EXPECT_EQ(counts[ooTransitionVector::kNonvirtualMethod], 19);
  EXPECT_EQ(counts[ooTransitionVector::kVirtualMethod], 46);
  // Kind value 5 must stay unused. The other seven counts add up to the 439 expected below, so
  // adding an entry means raising both its kind's count and the total.
  EXPECT_EQ(counts[5], 0);
  EXPECT_EQ(counts[ooTransitionVector::kStaticField], 7);
  EXPECT_EQ(counts[ooTransitionVector::kInstanceField], 160);
  EXPECT_EQ((int)kWK_Count, 439);
}

TEST(WellKnownTable, EntriesAreWellFormedAndDistinct) {
  std::set<std::tuple<int, std::string, std::string, std::string>> seen;
  for (u32 i = 0; i < kWK_Count; i++) {
    const ooWellKnownEntry& entry = kWellKnownEntries[i];
    SCOPED_TRACE(testing::Message() << "entry " << i << " " << entry.fClassName);
    ASSERT_NE(entry.fClassName, nullptr);
    std::string name = entry.fClassName;
    if (entry.fKind == ooTransitionVector::kClass) {
      EXPECT_EQ(entry.fMemberName, nullptr);
      EXPECT_EQ(entry.fDescriptor, nullptr);
      // A class entry takes one of three forms: a primitive keyword, a slash name, or an array
      // written as a descriptor, such as "[Ljava/lang/annotation/Annotation;".
      EXPECT_TRUE(IsPrimitiveName(name) || IsClassName(name) || (name[0] == '[' && IsFieldDescriptor(name.c_str())));
    } else {
      EXPECT_TRUE(IsClassName(name));
      ASSERT_NE(entry.fDescriptor, nullptr);
      bool isField = entry.fKind == ooTransitionVector::kStaticField || entry.fKind == ooTransitionVector::kInstanceField;
      if (isField) {
        EXPECT_TRUE(IsFieldDescriptor(entry.fDescriptor)) << entry.fDescriptor;
      } else {
        EXPECT_TRUE(IsMethodDescriptor(entry.fDescriptor)) << entry.fDescriptor;
      }
      if (entry.fKind == ooTransitionVector::kConstructor) {
        EXPECT_EQ(entry.fMemberName, nullptr);
        // A constructor has no member name and must return void. A class return type would end in
        // ';', so the last character settles it.
        EXPECT_EQ(entry.fDescriptor[strlen(entry.fDescriptor) - 1], 'V');
      } else {
        ASSERT_NE(entry.fMemberName, nullptr);
        // The class-name check refuses empty names and descriptor characters; the extra strchr
        // refuses the slash that it would let through.
        EXPECT_TRUE(IsClassName(entry.fMemberName) && strchr(entry.fMemberName, '/') == nullptr);
      }
    }
    // Absent names become empty strings, since a std::string cannot be made from null. The
    // descriptor is part of the key, so overloads of one method count as different entries.
    auto key = std::make_tuple(entry.fKind, name, std::string(entry.fMemberName ? entry.fMemberName : ""),
                               std::string(entry.fDescriptor ? entry.fDescriptor : ""));
    EXPECT_TRUE(seen.insert(key).second) << "listed twice";
  }
}

// Indices name their entries: a few from each part of the table.
TEST(WellKnownTable, IndicesNameTheirEntries) {
  struct Case {
    ooWellKnownIndex fIndex;
    u8 fKind;
    const char* fClass;
    const char* fMember;
    const char* fDescriptor;
  };
  const Case kCases[] = {
      {kWK_Primitive_void, ooTransitionVector::kClass, "void", nullptr, nullptr},
      {kWK_Array_Z, ooTransitionVector::kClass, "[Z", nullptr, nullptr},
      {kWK_Array_Annotation, ooTransitionVector::kClass, "[Ljava/lang/annotation/Annotation;", nullptr, nullptr},
      {kWK_BinderProxy, ooTransitionVector::kClass, "android/os/BinderProxy", nullptr, nullptr},
      {kWK_System_exit, ooTransitionVector::kStaticMethod, "java/lang/System", "exit", "(I)V"},
      {kWK_System_properties, ooTransitionVector::kStaticField, "java/lang/System", "properties",
       "Ljava/util/Properties;"},
      {kWK_Date_Constructor_IIIIII, ooTransitionVector::kConstructor, "java/util/Date", nullptr, "(IIIIII)V"},
      {kWK_Throwable_detailMessage, ooTransitionVector::kInstanceField, "java/lang/Throwable", "detailMessage",
       "Ljava/lang/String;"},
      {kWK_Object_toString, ooTransitionVector::kVirtualMethod, "java/lang/Object", "toString",
       "()Ljava/lang/String;"},
      {kWK_Thread_handleUncaughtException, ooTransitionVector::kNonvirtualMethod, "java/lang/Thread",
       "handleUncaughtException", "(Ljava/lang/Throwable;)V"},
      {kWK_TypeNotPresentException_Constructor, ooTransitionVector::kConstructor,
       "java/lang/TypeNotPresentException", nullptr, "(Ljava/lang/String;)V"},
      {kWK_XmlBlock_mNative, ooTransitionVector::kInstanceField, "android/content/res/XmlBlock", "mNative", "I"},
  };
  for (const Case& c : kCases) {
    const ooWellKnownEntry& entry = kWellKnownEntries[c.fIndex];
    EXPECT_EQ(entry.fKind, c.fKind) << c.fClass;
    // EXPECT_STREQ takes null pointers: two nulls are equal and null differs from any text, so the
    // cases without member or descriptor need no branch.
    EXPECT_STREQ(entry.fClassName, c.fClass);
    EXPECT_STREQ(entry.fMemberName, c.fMember);
    EXPECT_STREQ(entry.fDescriptor, c.fDescriptor);
  }
  // Ties the last index to the count, so an entry appended after this one must be named here
  // instead.
  EXPECT_EQ((int)kWK_XmlBlock_mNative, (int)kWK_Count - 1);
}

// Start-up (this process's environment) leaves every record unresolved with its kind and names,
// each slot on its record.
TEST(WellKnownTable, InitializeAllFillsRecordsAndSlots) {
  EnsureWorld();
  for (u32 i = 0; i < kWK_Count; i++) {
    const ooWellKnownEntry& entry = kWellKnownEntries[i];
    ooTransitionVector* vector = sWellKnownSlots[i];
    ASSERT_EQ(vector, &sWellKnownVectors[i]);
    // EnsureWorld itself resolves the throwable classes and fields it can load, so those records
    // are skipped here as well.
    if (ooTransitionVector_IsResolved(vector)) continue;  // resolved by an earlier test of this process
    // The whole byte is compared: an unresolved record holds its shifted kind and no other bit.
    EXPECT_EQ(vector->fState, (u8)(entry.fKind << ooTransitionVector::kKindShift));
    // These compare pointers, not text: the record must refer to the table's own strings.
    EXPECT_EQ(vector->fClassName, entry.fClassName);
    EXPECT_EQ(vector->fMemberName, entry.fMemberName);
    EXPECT_EQ(vector->fDescriptor, entry.fDescriptor);
    EXPECT_EQ(vector->fReserved, 0u);
  }
}

}  // namespace
