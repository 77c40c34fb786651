// Shared fixture of the class-file tests: one VM world per process (primordial thread, heaps,
// exceptions, a NameSpace), a writer of class files by hand (forms no compiler makes included),
// and helpers that parse bytes and report what was thrown.
#ifndef CLASSFILE_SUPPORT_H
#define CLASSFILE_SUPPORT_H

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "classes/ooJClass.h"
#include "classes/ooNameSpace.h"
#include "objects/ooString.h"
#include "tests/unit/common/vm_world.h"

ooNameSpace* TestNameSpace();

inline ooString* Intern(const char* text) { return ooNameSpace::InternConstString(TestNameSpace(), text, -1); }

inline std::string Text(ooString* string) {
  return string == nullptr ? std::string("<null>")
                           : std::string(ooString_EnsureUTF8(string), ooString_UTFLength(string));
}

// Sets the verification switches of both loader kinds for the life of the object.
struct Verification {
  u8 fBoot, fLoader, fClassFiles;
  explicit Verification(bool on);
  ~Verification();
};

// Big-endian pieces.
std::string U1(u32 value);
std::string U2(u32 value);
std::string U4(u32 value);

// A class file under construction. Constants are shared by (tag, bytes) unless added raw; the
// pool, the header words and every member list can be replaced to make malformed files.
struct ClassFile {
  explicit ClassFile(const std::string& name, const std::string& super = "java/lang/Object", u32 access = 0x21);

  u32 fMajor = 50;
  u32 fMinor = 0;
  u32 fAccess;
  u32 fThis;
  u32 fSuper;  // 0: none
  std::vector<u32> fInterfaces;
  std::vector<std::string> fFields, fMethods, fAttributes;
  std::string fTrailing;  // bytes after the class

  // Constants; each answers its slot.
  u32 Raw(u32 tag, const std::string& payload, u32 slots = 1);
  u32 Utf8(const std::string& text);
  u32 Class(const std::string& name);
  u32 String(const std::string& text);
  u32 Integer(u32 value);
  u32 Float(u32 bits);
  u32 Long(u64 value);
  u32 Double(u64 bits);
  u32 NameAndType(const std::string& name, const std::string& descriptor);
  u32 Methodref(const std::string& owner, const std::string& name, const std::string& descriptor);
  u32 SlotCount() const { return fSlots; }

  // An attribute: name index, u4 length (or lengthOverride), data.
  std::string Attribute(const std::string& name, const std::string& data, i64 lengthOverride = -1);
  // A Code attribute; handlers are {start, end, handler, catch type}.
  std::string Code(const std::string& code, u32 maxStack = 2, u32 maxLocals = 2,
                   const std::vector<std::vector<u32>>& handlers = {}, const std::vector<std::string>& attributes = {});
  std::string Member(u32 access, const std::string& name, const std::string& descriptor,
                     const std::vector<std::string>& attributes = {});
  void Field(u32 access, const std::string& name, const std::string& descriptor,
             const std::vector<std::string>& attributes = {});
  void Method(u32 access, const std::string& name, const std::string& descriptor,
              const std::vector<std::string>& attributes = {});
  // public <init>()V calling Object.<init>.
  void Constructor();

  std::string Build() const;

 private:
  std::vector<std::string> fPool;
  std::map<std::pair<u32, std::string>, u32> fIndex;
  u32 fSlots = 1;
};

extern const std::string kReturn;  // the one-byte body "return"

// Parses the bytes into a new class record (no loader): what was thrown ("" on success,
// "class: message" when it has a message) and the record in *outClass. outConsumed as in
// ooJClass::Parse.
std::string Parse(const std::string& bytes, ooJClass** outClass = nullptr, u32* outConsumed = nullptr);

ooMethod* FindMethod(ooJClass* klass, const char* name, const char* descriptor = nullptr);
ooField* FindField(ooJClass* klass, const char* name);

// A whole file's bytes ("" when it cannot be read).
std::string ReadFile(const std::string& path);

#endif
