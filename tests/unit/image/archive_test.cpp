// Images as archives hand them out: every class of the embedded System.qar parsed and checked
// against the class file it was packed from, the same classes packed as format 0 and 1, the
// provenance rule of the magic dispatch, and the pool strings interned once per archive.
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "classes/ooByteCode.h"
#include "classes/ooField.h"
#include "classes/ooJClassAnnotations.h"
#include "classes/ooMethod.h"
#include "classes/ooQARReader.h"
#include "image_support.h"
#include "launcher/ooSystemArchive.h"
#include "../qar/qar_builder.h"

namespace {

// ---------------------------------------------------------------------------------
// The class-file side: just what the records are compared with.

struct CodeInfo {
  // Counts only; the tables and the code bytes themselves are not kept. fLines is a sum over every
  // LineNumberTable of the method, and a value of 0 also stands for a table that is absent.
  u32 fMaxStack = 0, fMaxLocals = 0, fLength = 0, fHandlers = 0, fLines = 0;
};

// One shape serves fields and methods, since the class file lays both out alike. fCode means
// something only while fHasCode is true, and fields leave both at their defaults.
struct MemberInfo {
  u32 fAccess = 0;
  std::string fName, fDescriptor, fSignature;
  bool fHasCode = false;
  CodeInfo fCode;
  // An attribute that is present but lists nothing gives 0, so the two cases stay distinct in the
  // comparison.
  int fThrows = -1;  // -1: no Exceptions attribute
};

// Members and interfaces keep the order of the file, because the comparison goes index by index.
// fSuper is empty when the class has no superclass, as for java/lang/Object.
struct ClassFile {
  u32 fAccess = 0;
  std::string fName, fSuper, fSignature;
  std::vector<std::string> fInterfaces;
  std::vector<MemberInfo> fFields, fMethods;
};

// Big-endian cursor over a string it does not own, so the string must outlive it. Single bytes go
// through at(), which throws std::out_of_range past the end; Take uses substr, which shortens the
// result at the end of the data but still moves fPos by the full n.
struct ByteReader {
  const std::string& fData;
  size_t fPos = 0;
  u32 U1() { return (u8)fData.at(fPos++); }
  u32 U2() { return U1() << 8 | U1(); }
  u32 U4() { return U2() << 16 | U2(); }
  std::string Take(size_t n) {
    std::string s = fData.substr(fPos, n);
    fPos += n;
    return s;
  }
};

// Walks the file strictly front to back, as each part starts where the previous one ended. False
// means the file could not be opened, the magic is wrong or a pool tag is not handled; a file cut
// short leaves through the exception of ByteReader instead.
bool ReadClassFile(const std::string& path, ClassFile* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string data = buffer.str();
  ByteReader r{data};
  if (r.U4() != 0xCAFEBABE) return false;
  // Minor and major version are skipped, as nothing is compared with them.
  r.U4();
  u32 count = r.U2();
  // Both tables are indexed by pool index. The count in the file is one more than the last index
  // and slot 0 is not stored, so the loop runs from 1 to count - 1; a count of 10 means entries 1
  // to 9.
  std::vector<std::string> utf8(count);
  std::vector<u32> classIndex(count, 0);
  for (u32 i = 1; i < count; i++) {
    u32 tag = r.U1();
    switch (tag) {
      case 1: utf8[i] = r.Take(r.U2()); break;
      // Only the index of the name is kept here, because the Utf8 entry may come later in the
      // pool. className resolves it once the whole pool has been read.
      case 7: classIndex[i] = r.U2(); break;
      case 8: r.U2(); break;
      case 3: case 4: r.U4(); break;
      // A long or double takes two pool indexes though it is stored once. With one at index 5, the
      // next entry in the file is index 7; without the extra step every later index would be off
      // by one.
      case 5: case 6: r.U4(); r.U4(); i++; break;
      case 9: case 10: case 11: case 12: r.U4(); break;
      default: return false;
    }
  }
  // Index 0 is how a class file says there is no superclass, and it becomes an empty string.
  auto className = [&](u32 index) { return index == 0 ? std::string() : utf8[classIndex[index]]; };
  out->fAccess = r.U2();
  u32 thisIndex = r.U2();
  out->fName = className(thisIndex);
  out->fSuper = className(r.U2());
  for (u32 n = r.U2(); n > 0; n--) out->fInterfaces.push_back(className(r.U2()));
  // Handles attributes at both levels: member is null for those of the class itself. InnerClasses
  // is looked at only there, Code and Exceptions only on a member, and Signature in either place,
  // with the caller saying where it goes.
  auto readAttributes = [&](MemberInfo* member, std::string* signature) {
    for (u32 n = r.U2(); n > 0; n--) {
      std::string name = utf8[r.U2()];
      u32 length = r.U4();
      // The end is worked out before the body is read. Unknown attributes are skipped by it, and
      // branches that read only the first part of a body still leave the cursor on the next
      // attribute.
      size_t end = r.fPos + length;
      if (name == "Signature") {
        *signature = utf8[r.U2()];
      } else if (member == nullptr && name == "InnerClasses") {
        // The record naming the class gives its flags (ACC_SUPER stays the word's), as reading
        // the class file does.
        for (u32 k = r.U2(); k > 0; k--) {
          u32 inner = r.U2();
          r.U2();
          r.U2();
          u32 flags = r.U2();
          // For a private static nested class whose own word is 0x20, an entry with flags 0x0A
          // gives 0x0A | 0x20 = 0x2A. Entries for other classes are read but leave fAccess alone.
          if (inner == thisIndex) out->fAccess = flags | (out->fAccess & 0x20);
        }
      } else if (member != nullptr && name == "Code") {
        member->fHasCode = true;
        member->fCode.fMaxStack = r.U2();
        member->fCode.fMaxLocals = r.U2();
        member->fCode.fLength = r.U4();
        // The bytecode is stepped over, since only its length is compared with the record.
        r.fPos += member->fCode.fLength;
        member->fCode.fHandlers = r.U2();
        // Each handler is four 16-bit values, start, end, handler and catch type, hence 8 bytes.
        // Two handlers move the cursor by 16.
        r.fPos += 8 * member->fCode.fHandlers;
        for (u32 k = r.U2(); k > 0; k--) {
          std::string inner = utf8[r.U2()];
          u32 innerLength = r.U4();
          size_t innerEnd = r.fPos + innerLength;
          // Added up rather than assigned, because a Code attribute may hold more than one
          // LineNumberTable.
          if (inner == "LineNumberTable") member->fCode.fLines += r.U2();
          r.fPos = innerEnd;
        }
      } else if (member != nullptr && name == "Exceptions") {
        // Only the count is read; the class indexes behind it are passed over when the cursor
        // jumps to the end of the attribute.
        member->fThrows = (int)r.U2();
      }
      r.fPos = end;
    }
  };
  // Fields come first and methods second in the file, with the same layout, so one loop body reads
  // both and kind picks the list.
  for (int kind = 0; kind < 2; kind++) {
    for (u32 n = r.U2(); n > 0; n--) {
      MemberInfo member;
      member.fAccess = r.U2();
      member.fName = utf8[r.U2()];
      member.fDescriptor = utf8[r.U2()];
      readAttributes(&member, &member.fSignature);
      (kind == 0 ? out->fFields : out->fMethods).push_back(member);
    }
  }
  // The attributes of the class are the last thing in the file. This call may replace the fAccess
  // read near the start, so fAccess is final only after it.
  readAttributes(nullptr, &out->fSignature);
  return true;
}

// ---------------------------------------------------------------------------------
// The archive side.

struct Archive {
  ooQARReader fReader;
  std::vector<std::string> fClassNames;
};

// Callback for VisitNames; context must be the Archive that OpenArchive passes. The name is copied
// into a std::string, so the pointer need not stay valid after the call.
void CollectName(void* context, const char* name) { ((Archive*)context)->fClassNames.push_back(name); }

// Opened once and kept open for the process: images stay tied to their reader.
Archive* OpenArchive(const u8* data, u32 size) {
  // Never deleted. The reader works on the caller's bytes, so those must live as long; the
  // embedded data is static and the other callers allocate theirs for good.
  Archive* archive = new Archive;
  archive->fReader.OpenMemory(data, size);
  EXPECT_TRUE(archive->fReader.fOk);
  archive->fReader.VisitNames(kQARClasses, CollectName, archive);
  return archive;
}

Archive* SystemArchive() {
  // The first call opens the archive and later calls share it, so symbols cached in its string
  // records by one test are still there in the next.
  static Archive* archive = OpenArchive(ooSystemArchive_Data, ooSystemArchive_Size);
  return archive;
}

// Unlike SystemArchive, every call reads the file again and makes a new archive. A file that
// cannot be opened gives an empty buffer, which the check reports along with the path.
Archive* FixtureArchive(const char* file) {
  std::string path = std::string(QUIRN_IMAGE_FIXTURES) + "/" + file;
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string* bytes = new std::string(buffer.str());  // outlives the reader
  EXPECT_FALSE(bytes->empty()) << path;
  return OpenArchive((const u8*)bytes->data(), (u32)bytes->size());
}

// Loads the class image and parses it with Parse: "" or what was thrown.
std::string LoadAndParse(Archive* archive, const std::string& name, ooJClass** outClass) {
  // LoadEntry hands over a buffer that is released here with delete[], after the parse. Callers go
  // on using the class record, so they rely on it not needing the buffer. The claim belongs to
  // this very pointer, so Parse must get data itself and not a copy.
  u8* data = nullptr;
  u32 length = 0;
  if (!archive->fReader.LoadEntry(name.c_str(), &data, &length, true)) return "not found";
  // Passing &consumed makes Parse accept bytes left over after the class, so the full length is
  // checked here instead: both the return value and consumed must equal it. After a throw consumed
  // is not looked at, as it may never have been set.
  u32 consumed = 0;
  std::string thrown = Thrown([&] {
    ooJClass* klass = ooJClass::Allocate(TestNameSpace(), nullptr, nullptr, outClass);
    EXPECT_EQ(length, ooJClass::Parse(klass, data, length, &consumed));
  });
  if (thrown.empty()) {
    EXPECT_EQ(length, consumed) << name;
  }
  delete[] data;
  return thrown;
}

// Checks a parsed image field by field against the class file. The ASSERT lines on counts and
// pointers guard the indexing and dereferences below them; when one fails it leaves only this
// function, and the calling test carries on.
void ExpectMatchesClassFile(ooJClass* klass, const ClassFile& file, u32 version) {
  const std::string& name = file.fName;
  // Format 0 is expected to carry fewer access bits, so the class file's word is cut to those
  // before comparing. An annotation type with 0x2601 is expected as 0x2601 & 0x6FF = 0x601, and a
  // public bridge method with 0x1041 as 0x1041 & 0x53F = 0x01. Format 1 keeps all 16 bits. Fields
  // use the class mask.
  u32 classMask = version == 0 ? 0x6FF : 0xFFFF;
  u32 methodMask = version == 0 ? 0x53F : 0xFFFF;
  EXPECT_EQ(name, Text(klass->fName));
  EXPECT_EQ(file.fSuper.empty() ? "<null>" : file.fSuper, Text(klass->fSuperName)) << name;
  EXPECT_EQ(file.fAccess & classMask, klass->fAccessFlags) << name;
  EXPECT_TRUE(klass->fMoreFlags & ooClass::MORE_PREPARSED) << name;
  ASSERT_EQ(file.fInterfaces.size(), klass->fInterfaceCount) << name;
  for (size_t i = 0; i < file.fInterfaces.size(); i++) {
    EXPECT_EQ(file.fInterfaces[i], Text(klass->fInterfaceNames[i])) << name;
  }
  // The generic signature is checked only for format 1, and only if the class file has one.
  if (version == 1 && !file.fSignature.empty()) {
    ASSERT_NE(nullptr, klass->fAnnotations) << name;
    EXPECT_EQ(file.fSignature, Text(klass->fAnnotations->fSignature)) << name;
  }
  ASSERT_EQ(file.fFields.size(), klass->fFieldCount) << name;
  for (size_t i = 0; i < file.fFields.size(); i++) {
    const MemberInfo& info = file.fFields[i];
    ooField* field = &klass->fFields[i];
    EXPECT_EQ(info.fName, Text(field->fName)) << name;
    EXPECT_EQ(info.fDescriptor, Text(field->fSignature)) << name << "." << info.fName;
    EXPECT_EQ(info.fAccess & classMask, field->fModifiers) << name << "." << info.fName;
  }
  ASSERT_EQ(file.fMethods.size(), klass->fMethodCount) << name;
  for (size_t i = 0; i < file.fMethods.size(); i++) {
    const MemberInfo& info = file.fMethods[i];
    ooMethod* method = &klass->fMethods[i];
    std::string where = name + "." + info.fName + info.fDescriptor;
    EXPECT_EQ(info.fName, Text(method->fName)) << where;
    EXPECT_EQ(info.fDescriptor, Text(method->fSignature)) << where;
    EXPECT_EQ(info.fAccess & methodMask, method->fModifiers) << where;
    // Abstract and native methods have no Code attribute and must have a null fByteCode.
    ASSERT_EQ(info.fHasCode, method->fByteCode != nullptr) << where;
    if (info.fHasCode) {
      ooByteCode* code = method->fByteCode;
      EXPECT_EQ(info.fCode.fLength, code->fCodeLength) << where;
      EXPECT_EQ(info.fCode.fMaxStack, code->fStackSize) << where;
      EXPECT_EQ(info.fCode.fMaxLocals, code->fLocalSize) << where;
      // The accessor may return null for a method without the table; otherwise slot 0 holds the
      // number of entries. Null is counted as 0 to match what ReadClassFile reports for a missing
      // table. The line numbers below work the same way.
      u16* handlers = ooByteCode::GetExceptionTable(code);
      EXPECT_EQ(info.fCode.fHandlers, handlers == nullptr ? 0u : handlers[0]) << where;
      u16* lines = ooByteCode::GetLineNumberTable(code);
      EXPECT_EQ(info.fCode.fLines, lines == nullptr ? 0u : lines[0]) << where;
    }
    // Exceptions hang off the class in one linked list whose nodes point back to their method.
    // Without a node for this method the count stays -1, the same value ReadClassFile leaves when
    // there is no Exceptions attribute.
    int throwsCount = -1;
    for (ooThrowsList* list = (ooThrowsList*)klass->fThrows; list != nullptr; list = list->fNext) {
      if (list->fMethod == method) throwsCount = list->fCount;
    }
    EXPECT_EQ(info.fThrows, throwsCount) << where;
  }
}

// Each call parses a fresh record, even for a class parsed before. Failures are reported with
// EXPECT because ASSERT cannot be used in a function that returns a value, so callers test the
// result for null.
ooJClass* ParseSystemClass(const char* name) {
  ooJClass* klass = nullptr;
  EXPECT_EQ("", LoadAndParse(SystemArchive(), name, &klass)) << name;
  return klass;
}

// ---------------------------------------------------------------------------------

TEST(SystemArchive, EveryClassParsesVerifiedAndMatchesItsClassFile) {
  Archive* archive = SystemArchive();
  // Without a lower bound an empty name list would let the loop below pass with nothing checked.
  ASSERT_GT(archive->fClassNames.size(), 50u);
  // Declared outside the loop so that it stays in scope for every parse in it.
  Verification on(true);
  for (const std::string& name : archive->fClassNames) {
    ooJClass* klass = nullptr;
    ASSERT_EQ("", LoadAndParse(archive, name, &klass)) << name;
    ClassFile file;
    // The name in the archive uses slashes, so it serves directly as the path: java/lang/String is
    // read from java/lang/String.class below the class directory.
    ASSERT_TRUE(ReadClassFile(std::string(QUIRN_CLASSLIB_CLASSES) + "/" + name + ".class", &file)) << name;
    ExpectMatchesClassFile(klass, file, 1);
  }
}

// Both parsers build the same records from one class: its image and its class file. They
// differ only where they are meant to: the image's marks (pre-parsed, intrinsic methods, the
// string builders) and the synchronized flag a class file's method drops when its code touches
// nothing shared.
TEST(SystemArchive, ImageAndClassFileGiveTheSameRecords) {
  Archive* archive = SystemArchive();
  for (const std::string& name : archive->fClassNames) {
    ooJClass* image = nullptr;
    ASSERT_EQ("", LoadAndParse(archive, name, &image)) << name;
    std::ifstream in(std::string(QUIRN_CLASSLIB_CLASSES) + "/" + name + ".class", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << name;
    ooJClass* file = nullptr;
    ASSERT_EQ("", Thrown([&] {
                ooJClass::Allocate(TestNameSpace(), nullptr, nullptr, &file);
                ooJClass::Parse(file, (const u8*)bytes.data(), (u32)bytes.size());
              }))
        << name;
    // Names, descriptors and interface names are compared as pointers, not as text. This holds
    // because both parsers intern their strings, so equal text has to give the same symbol.
    EXPECT_EQ(image->fName, file->fName);
    EXPECT_EQ(image->fSuperName, file->fSuperName) << name;
    // The mark is removed from the image's side only, so a class file record that carried it would
    // fail here.
    EXPECT_EQ(image->fFlags & ~ooClass::STRINGBUILDER, file->fFlags) << name;
    EXPECT_EQ(image->fInternal, file->fInternal) << name;
    EXPECT_EQ(image->fMoreFlags & ~ooClass::MORE_PREPARSED, file->fMoreFlags) << name;
    EXPECT_EQ(image->fSerialUID, file->fSerialUID) << name;
    ASSERT_EQ(image->fInterfaceCount, file->fInterfaceCount) << name;
    for (u32 i = 0; i < image->fInterfaceCount; i++) EXPECT_EQ(image->fInterfaceNames[i], file->fInterfaceNames[i]);
    ASSERT_EQ(image->fFieldCount, file->fFieldCount) << name;
    for (u32 i = 0; i < image->fFieldCount; i++) {
      ooField* a = &image->fFields[i];
      ooField* b = &file->fFields[i];
      EXPECT_EQ(a->fName, b->fName) << name;
      EXPECT_EQ(a->fSignature, b->fSignature);
      EXPECT_EQ(a->fFlags, b->fFlags) << name << "." << Text(a->fName);
      if (a->fFlags & ooField::STATIC) {
        // Each record has its own block of static data, so absolute addresses differ. A field 8
        // bytes into one block must be 8 bytes into the other.
        EXPECT_EQ(a->fAddress - image->fStaticData, b->fAddress - file->fStaticData);
      }
    }
    ASSERT_EQ(image->fStaticSize, file->fStaticSize) << name;
    // With no static data there may be no block at all, and memcmp must not be given a null
    // pointer.
    if (image->fStaticSize != 0) {
      EXPECT_EQ(0, memcmp(image->fStaticData, file->fStaticData, image->fStaticSize)) << name;
    }
    ASSERT_EQ(image->fMethodCount, file->fMethodCount) << name;
    for (u32 i = 0; i < image->fMethodCount; i++) {
      ooMethod* a = &image->fMethods[i];
      ooMethod* b = &file->fMethods[i];
      std::string where = name + "." + Text(a->fName) + Text(a->fSignature);
      EXPECT_EQ(a->fName, b->fName) << where;
      EXPECT_EQ(a->fSignature, b->fSignature) << where;
      EXPECT_EQ(a->fNumArgs, b->fNumArgs) << where;
      u16 flags = a->fFlags & ~ooMethod::INTRINSIC;
      // The flag is taken off only where there is bytecode and none of its instructions set
      // kFlaggedInstruction. A synchronized native method has no bytecode to judge by, so its flag
      // is kept and must match.
      if (a->fByteCode != nullptr && (a->fByteCode->fFlags & ooByteCode::kFlaggedInstruction) == 0) {
        flags &= ~ooMethod::SYNC;
      }
      EXPECT_EQ(flags, b->fFlags) << where;
      ASSERT_EQ(a->fByteCode == nullptr, b->fByteCode == nullptr) << where;
      if (a->fByteCode == nullptr) continue;
      ooByteCode* x = a->fByteCode;
      ooByteCode* y = b->fByteCode;
      EXPECT_EQ(x->fStackSize, y->fStackSize) << where;
      EXPECT_EQ(x->fLocalSize, y->fLocalSize) << where;
      EXPECT_EQ(x->fFlags, y->fFlags) << where;
      ASSERT_EQ(x->fCodeLength, y->fCodeLength) << where;
      // The code must be the same byte for byte, operands included; the length check before it
      // keeps memcmp within both buffers.
      EXPECT_EQ(0, memcmp(x->fCode, y->fCode, x->fCodeLength)) << where;
      // Both accessors have the same signature, so one loop covers both tables. Either both
      // records have the table or neither does, and slot 0, the entry count, must agree.
      for (auto table : {ooByteCode::GetExceptionTable, ooByteCode::GetLineNumberTable}) {
        u16* t = table(x);
        u16* u = table(y);
        ASSERT_EQ(t == nullptr, u == nullptr) << where;
        if (t != nullptr) {
          EXPECT_EQ(t[0], u[0]) << where;
        }
      }
    }
  }
}

// Pins facts about a few core classes that the general comparisons do not state outright: the
// order of instance fields, the intrinsic and string builder marks, and the decoded form of an
// annotation.
TEST(SystemArchive, KnownClassesCarryTheirLayoutAndMarks) {
  ooJClass* string = ParseSystemClass("java/lang/String");
  ASSERT_NE(nullptr, string);
  // Name and descriptor of each instance field of String in declaration order. Static fields are
  // skipped and do not advance instanceFields, so they may stand anywhere between these.
  const char* kStringFields[][2] = {{"offset", "I"}, {"count", "I"},          {"value", "[C"},
                                    {"hash", "I"},   {"utfLengthFlags", "I"}, {"link", "I"},
                                    {"utfText", "I"}, {"inlineText", "I"}};
  u32 instanceFields = 0;
  for (u32 i = 0; i < string->fFieldCount; i++) {
    ooField* field = &string->fFields[i];
    if (field->fFlags & ooField::STATIC) continue;
    // Stops before a ninth instance field would read past the table; the check for 8 after the
    // loop catches too few.
    ASSERT_LT(instanceFields, 8u);
    EXPECT_EQ(kStringFields[instanceFields][0], Text(field->fName));
    EXPECT_EQ(kStringFields[instanceFields][1], Text(field->fSignature));
    instanceFields++;
  }
  EXPECT_EQ(8u, instanceFields);
  EXPECT_EQ(ooClass::PUBLIC | ooClass::FINAL, string->fFlags);
  EXPECT_TRUE(FindMethod(string, "charAt", "(I)C")->fFlags & ooMethod::INTRINSIC);
  EXPECT_FALSE(FindMethod(string, "length", "()I")->fFlags & ooMethod::INTRINSIC);
  // Pointer equality again: the name read from the image must be the very symbol the name space
  // already holds for String.
  EXPECT_EQ(TestNameSpace()->fName_String, string->fName);

  ooJClass* object = ParseSystemClass("java/lang/Object");
  ASSERT_NE(nullptr, object);
  EXPECT_EQ(nullptr, object->fSuperName);
  // One byte of code leaves room for nothing but the return instruction.
  EXPECT_EQ(1, FindMethod(object, "<init>", "()V")->fByteCode->fCodeLength);
  EXPECT_NE(nullptr, FindMethod(object, "finalize", "()V")->fByteCode);
  // Object declares a finalize method with code, yet that alone must not mark it as needing
  // finalization.
  EXPECT_FALSE(object->fInternal & ooClass::FINALIZATION);
  EXPECT_TRUE(FindMethod(object, "hashCode", "()I")->fFlags & ooMethod::NATIVE);

  ooJClass* buffer = ParseSystemClass("java/lang/StringBuffer");
  ASSERT_NE(nullptr, buffer);
  EXPECT_TRUE(buffer->fFlags & ooClass::STRINGBUILDER);
  EXPECT_TRUE(FindMethod(buffer, "toString", "()Ljava/lang/String;")->fFlags & ooMethod::INTRINSIC);

  ooJClass* retention = ParseSystemClass("java/lang/annotation/Retention");
  ASSERT_NE(nullptr, retention);
  EXPECT_TRUE(retention->fFlags & ooClass::INTERFACE);
  ASSERT_NE(nullptr, retention->fAnnotations);
  // Retention is annotated with itself, so this one class gives a visible annotation with a single
  // enum value to decode.
  ooAnnotationList* list = retention->fAnnotations->fVisible;
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(1, list->fCount);
  ooAnnotation* annotation = list->fAnnotations[0];
  EXPECT_EQ("Ljava/lang/annotation/Retention;", Text(annotation->fType));
  ASSERT_EQ(1, annotation->fPairCount);
  // The tag 'e' means an enum constant. Its two words hold string pointers stored as integers, the
  // descriptor of the enum type and then the name of the constant, hence the casts back through
  // uintptr_t.
  EXPECT_EQ((u32)'e', annotation->fPairs[0].fValue.fTag);
  EXPECT_EQ("Ljava/lang/annotation/RetentionPolicy;", Text((ooString*)(uintptr_t)annotation->fPairs[0].fValue.fWord0));
  EXPECT_EQ("RUNTIME", Text((ooString*)(uintptr_t)annotation->fPairs[0].fValue.fWord1));
}

TEST(SystemArchive, PoolStringsAreInternedOnceAndCachedInTheReader) {
  Archive* archive = SystemArchive();
  // The shared archive may already have been used by other tests; these two parses make sure that
  // symbols are cached when this test runs alone.
  ParseSystemClass("java/lang/Thread");
  ParseSystemClass("java/lang/Throwable");
  u32 cached = 0;
  for (u32 i = 1; i < archive->fReader.fStringCount; i++) {
    const ooQARString& record = archive->fReader.fStrings[i];
    // A null fSymbol marks a string that no parse has asked for yet. For the rest, interning the
    // text again must return the cached pointer.
    if (record.fSymbol == nullptr) continue;
    cached++;
    EXPECT_EQ(record.fText, Text(record.fSymbol));
    EXPECT_EQ(record.fSymbol, Intern(record.fText));
  }
  EXPECT_GT(cached, 10u);
}

TEST(ArchiveImages, BothFormatVersionsGiveTheSameRecords) {
  Archive* v0 = FixtureArchive("v0.qar");
  Archive* v1 = FixtureArchive("v1.qar");
  // Compares the lists in order, so both archives must give the same names in the same sequence.
  ASSERT_EQ(v1->fClassNames, v0->fClassNames);
  ASSERT_EQ(6u, v0->fClassNames.size());
  EXPECT_EQ(0u, v0->fReader.fVersion);
  for (const std::string& name : v0->fClassNames) {
    ClassFile file;
    ASSERT_TRUE(ReadClassFile(std::string(QUIRN_CLASSLIB_CLASSES) + "/" + name + ".class", &file)) << name;
    ooJClass* a = nullptr;
    ooJClass* b = nullptr;
    ASSERT_EQ("", LoadAndParse(v0, name, &a)) << name;
    ASSERT_EQ("", LoadAndParse(v1, name, &b)) << name;
    ExpectMatchesClassFile(a, file, 0);
    ExpectMatchesClassFile(b, file, 1);
    // The raw access words of the two formats are compared under different masks above, but the
    // flags derived from them must be equal.
    EXPECT_EQ(a->fFlags, b->fFlags) << name;
    EXPECT_EQ(a->fInternal, b->fInternal) << name;
    EXPECT_EQ(a->fStaticSize, b->fStaticSize) << name;
    for (u32 i = 0; i < a->fFieldCount; i++) EXPECT_EQ(a->fFields[i].fFlags, b->fFields[i].fFlags) << name;
    for (u32 i = 0; i < a->fMethodCount; i++) {
      EXPECT_EQ(a->fMethods[i].fFlags, b->fMethods[i].fFlags) << name;
      EXPECT_EQ(a->fMethods[i].fNumArgs, b->fMethods[i].fNumArgs) << name;
    }
  }
}

// ---------------------------------------------------------------------------------

TEST(ParseDispatch, ImagesAreTakenOnlyFromTheReaderThatIssuedThem) {
  Archive* archive = SystemArchive();
  u8* data = nullptr;
  u32 length = 0;
  ASSERT_TRUE(archive->fReader.LoadEntry("java/lang/Runnable", &data, &length, true));
  // Taken before any parse, so it has the same content at another address. The reader recognises
  // the buffer it gave out, not what is in it, and the failed attempt with the copy leaves the
  // claim on data intact for the parse that follows.
  std::string copy((const char*)data, length);
  ooJClass* klass = nullptr;
  const std::string kNotIssued = "java/lang/ClassFormatError: class image not issued by a class archive";
  // A copy of the bytes is not what the reader issued.
  EXPECT_EQ(kNotIssued, Thrown([&] {
              ooJClass::Parse(ooJClass::Allocate(TestNameSpace(), nullptr, nullptr, &klass), (const u8*)copy.data(),
                              length);
            }));
  // The issued bytes, exactly one class: parsed; the claim is used up.
  u32 consumed = 0;
  EXPECT_EQ("", Thrown([&] {
              consumed = ooJClass::Parse(ooJClass::Allocate(TestNameSpace(), nullptr, nullptr, &klass), data, length);
            }));
  EXPECT_EQ(length, consumed);
  EXPECT_EQ("java/lang/Runnable", Text(klass->fName));
  // Same pointer and same bytes as the parse that just succeeded, but one load allows one parse;
  // another needs a new LoadEntry.
  EXPECT_EQ(kNotIssued, Thrown([&] {
              ooJClass::Parse(ooJClass::Allocate(TestNameSpace(), nullptr, nullptr, &klass), data, length);
            }));
  delete[] data;

  // Lengths are given explicitly because the byte strings contain zeros, at which a plain C string
  // would end. The cases are a valid magic with too little behind it, three bytes that cannot hold
  // a magic, a magic with a different last byte, and image bytes that did not come from the
  // reader.
  struct {
    std::string fBytes;
    std::string fThrown;
  } cases[] = {
      {std::string("\xCA\xFE\xBA\xBE\0\0\0\x32", 8), "java/lang/ClassFormatError"},  // a cut class file
      {std::string("\xCA\xFE\xBA", 3), "java/lang/ClassFormatError"},
      {std::string("\xCA\xFE\xBA\xBC\0\0\0\0", 8), "java/lang/ClassFormatError"},
      {copy, kNotIssued},
  };
  for (auto& k : cases) {
    EXPECT_EQ(k.fThrown, Thrown([&] {
                ooJClass::Parse(ooJClass::Allocate(TestNameSpace(), nullptr, nullptr, &klass),
                                (const u8*)k.fBytes.data(), (u32)k.fBytes.size());
              }));
  }
}

TEST(ParseDispatch, AnImageMustFillItsEntryUnlessTheCallerCountsTheBytes) {
  ClassImage c("test/Trailing");
  Image body = c.Pool();
  // A minimal public class with Object as its superclass, written by hand so that the extra byte
  // after it is the only thing out of order.
  body.Num(0x21).Num(ClassImage::kThis).Num(ClassImage::kObject).Num(0).Num(0).Num(0);
  body.U1(0);  // one byte after the class
  qartest::Builder builder;
  builder.version = 0;
  builder.Resource("", "constpool", qartest::ConstPool(0, {}, {"unused"}));
  builder.Class("test", "Trailing", body.fBytes);
  std::string* bytes = new std::string(builder.Build());  // outlives the reader
  Archive* archive = OpenArchive((const u8*)bytes->data(), (u32)bytes->size());
  ASSERT_EQ(std::vector<std::string>({"test/Trailing"}), archive->fClassNames);
  // The entry is loaded anew in each round, because a parse uses up the claim. Round 0 passes no
  // counter and the spare byte is an error; round 1 passes one, so Parse succeeds and reports
  // length - 1, leaving the caller to deal with the rest.
  for (int counted = 0; counted < 2; counted++) {
    u8* data = nullptr;
    u32 length = 0;
    ASSERT_TRUE(archive->fReader.LoadEntry("test/Trailing", &data, &length, true));
    ooJClass* klass = nullptr;
    u32 consumed = 0;
    std::string thrown = Thrown([&] {
      ooJClass::Parse(ooJClass::Allocate(TestNameSpace(), nullptr, nullptr, &klass), data, length,
                      counted ? &consumed : nullptr);
    });
    if (counted) {
      EXPECT_EQ("", thrown);
      EXPECT_EQ(length - 1, consumed);
    } else {
      EXPECT_EQ("java/lang/ClassFormatError: Invalid class file length", thrown);
    }
    delete[] data;
  }
}

// The record is returned and also stored through the last argument, and both must be the same
// pointer. Before Parse runs it has its size, name space and lock set up, while the name is null
// and the method count is 0.
TEST(ParseDispatch, AllocateMakesAnEmptyRecordOfTheNameSpace) {
  ooJClass* record = nullptr;
  ooJClass* klass = nullptr;
  EXPECT_EQ("", Thrown([&] { klass = ooJClass::Allocate(TestNameSpace(), nullptr, nullptr, &record); }));
  ASSERT_NE(nullptr, klass);
  EXPECT_EQ(klass, record);
  EXPECT_EQ(sizeof(ooJClass), klass->fRecordSize);
  EXPECT_EQ(TestNameSpace(), klass->fNameSpace);
  EXPECT_EQ(nullptr, klass->fClassLoader);
  EXPECT_EQ(nullptr, klass->fName);
  EXPECT_EQ(0, klass->fMethodCount);
  EXPECT_STREQ("Class::Lock", klass->fClassLock.fName);
}

}  // namespace
