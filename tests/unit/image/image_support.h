// Shared fixture of the image tests: one VM world per process (primordial thread, heaps,
// exceptions, a NameSpace), a writer of pre-parsed images by hand, and helpers that parse an
// image and report what was thrown.
#ifndef IMAGE_SUPPORT_H
#define IMAGE_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classes/ooClassReader.h"
#include "classes/ooJClass.h"
#include "classes/ooJClassPreparsed.h"
#include "classes/ooNameSpace.h"
#include "objects/ooString.h"
#include "tests/unit/common/vm_world.h"

ooNameSpace* TestNameSpace();

inline ooString* Intern(const char* text) { return ooNameSpace::InternConstString(TestNameSpace(), text, -1); }

inline std::string Text(ooString* string) {
  if (string == nullptr) return "<null>";
  const char* text = ooString_EnsureUTF8(string);  // before the length: it may make the text
  return std::string(text, ooString_UTFLength(string));
}

// Runs body inside a try frame: "" when nothing was thrown, else the class name of the Java
// throwable, followed by ": " and its message when it has one.
inline std::string Thrown(const std::function<void()>& body) { return ThrownBy(body, true); }

// Sets the verification switches of both loader kinds for the life of the object.
struct Verification {
  u8 fBoot, fLoader, fClassFiles;
  explicit Verification(bool on);
  ~Verification();
};

// Image writer. Numbers are varints, words big-endian; the constant pool is written by group.
struct Image {
  std::string fBytes;

  Image& Num(u32 value);
  Image& U1(u32 value);
  Image& U4(u32 value);
  Image& Raw(const std::string& bytes);
  // Inline text: NUL-terminated, or with an explicit length (0 byte, length, bytes).
  Image& Inline(const std::string& text);
  Image& Counted(const std::string& text);
  Image& Group(u32 tag, u32 run);
};

// A simple class image after the prefix: pool slots 1 "java/lang/Object" (class), 2 the class
// name (class), 3 "<init>", 4 "()V", 5 "x", 6 "I", 7 "J", 8 "finalize", then the extra slots
// given as groups (extraSlots must say how many slots they fill). Class flags are written by
// the caller after Pool().
struct ClassImage {
  explicit ClassImage(const std::string& name) : fName(name) {}
  std::string fName;
  u32 fExtraSlots = 0;
  std::string fExtraGroups;
  Image Pool() const;  // the constant pool alone
  static const u32 kObject = 1, kThis = 2, kInit = 3, kVoidSig = 4, kX = 5, kI = 6, kJ = 7, kFinalize = 8;
  static const u32 kFirstExtra = 9;
};

// Tables of hand-made archives.
struct Tables {
  ooImageTables fTables;
  std::vector<ooQARString> fStrings;
  std::vector<std::string> fTexts;
  std::vector<u32> fIntegers;
  Tables(u32 version, const std::vector<std::string>& strings, const std::vector<u32>& integers);
};

// Parses the image body (no magic) with the prefix words in front into a new class record:
// returns what was thrown ("" on success) and the record in *outClass. With wholeImage a
// successful parse must have read every byte.
std::string ParseBody(const std::string& body, const Tables& tables, ooJClass** outClass, u32 version = 1,
                      bool wholeImage = true);

// The method or field record of that name (and descriptor when given), or null.
ooMethod* FindMethod(ooJClass* klass, const char* name, const char* descriptor = nullptr);
ooField* FindField(ooJClass* klass, const char* name);

#endif
