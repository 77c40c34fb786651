// The class-file tests' world and helpers; see the header.
#include "classfile_support.h"

#include <stdio.h>
#include <string.h>

#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "options/ooOptions.h"

namespace {

// Assembles class files byte by byte, runs the parser on them and looks up members in the
// resulting records. Asking a ClassFile for a constant writes it to the pool at once and answers
// its slot; fields, methods and attributes are finished strings that already hold such slots.
// Build joins the parts, so a constant has to be added before it, while header words and lists may
// change up to that point. Parse turns whatever was thrown into a string and works in the one name
// space that the global environment creates, so it can be called only from running tests.
ooNameSpace* sNameSpace;

class ClassFileEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    StartTestVM(true);
    ooNameSpace::Create(&sNameSpace);
  }
};

// The variable exists for its initializer: registering during static initialization lets
// GoogleTest run SetUp ahead of the first test. GoogleTest owns the environment and deletes it, so
// it must not be freed here.
testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new ClassFileEnvironment);

std::string Utf8(ooString* s) { return s == nullptr ? "" : std::string(ooString_EnsureUTF8(s), ooString_UTFLength(s)); }

}  // namespace

const std::string kReturn("\xB1", 1);

ooNameSpace* TestNameSpace() { return sNameSpace; }

// The old values are saved before any switch is written, so objects in nested scopes unwind
// correctly: the inner one restores what the outer one had set.
Verification::Verification(bool on) {
  fBoot = ooOptions::sInstance.fVerifyBootClasses;
  fLoader = ooOptions::sInstance.fVerifyLoaderClasses;
  fClassFiles = ooOptions::sInstance.fVerifyClassFiles;
  ooOptions::sInstance.fVerifyBootClasses = ooOptions::sInstance.fVerifyLoaderClasses = on ? 1 : 0;
  ooOptions::sInstance.fVerifyClassFiles = on ? 1 : 0;
}

Verification::~Verification() {
  ooOptions::sInstance.fVerifyBootClasses = fBoot;
  ooOptions::sInstance.fVerifyLoaderClasses = fLoader;
  ooOptions::sInstance.fVerifyClassFiles = fClassFiles;
}

std::string U1(u32 value) { return std::string(1, (char)value); }
// Relies on U1 keeping just the low eight bits: U2(0x1234) gives 12 34, and U2(0x12345) silently
// drops the top and gives 23 45.
std::string U2(u32 value) { return U1(value >> 8) + U1(value); }
std::string U4(u32 value) { return U2(value >> 16) + U2(value); }

ClassFile::ClassFile(const std::string& name, const std::string& super, u32 access) : fAccess(access) {
  fThis = Class(name);
  fSuper = super.empty() ? 0 : Class(super);
}

// Appends without a lookup and without entering the constant in fIndex, so repeated calls make
// duplicate entries. The slots argument moves only the numbering, not the bytes: a Long added with
// 1 instead of 2 leaves the pool count one short of its second half.
u32 ClassFile::Raw(u32 tag, const std::string& payload, u32 slots) {
  u32 index = fSlots;
  fPool.push_back(U1(tag) + payload);
  fSlots += slots;
  return index;
}

u32 ClassFile::Utf8(const std::string& text) {
  auto key = std::make_pair(1u, text);
  auto found = fIndex.find(key);
  if (found != fIndex.end()) return found->second;
  return fIndex[key] = Raw(1, U2((u32)text.size()) + text);
}

static u32 Shared(ClassFile* file, std::map<std::pair<u32, std::string>, u32>* index, u32 tag,
                  const std::string& payload, u32 slots) {
  // The tag has to be part of the key: Class("A") and String("A") have the same payload, the slot
  // of the text "A", but need separate entries.
  auto key = std::make_pair(tag, payload);
  auto found = index->find(key);
  if (found != index->end()) return found->second;
  return (*index)[key] = file->Raw(tag, payload, slots);
}

u32 ClassFile::Class(const std::string& name) { return Shared(this, &fIndex, 7, U2(Utf8(name)), 1); }
u32 ClassFile::String(const std::string& text) { return Shared(this, &fIndex, 8, U2(Utf8(text)), 1); }
u32 ClassFile::Integer(u32 value) { return Shared(this, &fIndex, 3, U4(value), 1); }
u32 ClassFile::Float(u32 bits) { return Shared(this, &fIndex, 4, U4(bits), 1); }
u32 ClassFile::Long(u64 value) { return Shared(this, &fIndex, 5, U4((u32)(value >> 32)) + U4((u32)value), 2); }
u32 ClassFile::Double(u64 bits) { return Shared(this, &fIndex, 6, U4((u32)(bits >> 32)) + U4((u32)bits), 2); }

u32 ClassFile::NameAndType(const std::string& name, const std::string& descriptor) {
  // Separate statements fix the order in which the two texts enter the pool. As operands of one +
  // their order would be unspecified, and slot numbers could differ between compilers.
  u32 n = Utf8(name);
  u32 d = Utf8(descriptor);
  return Shared(this, &fIndex, 12, U2(n) + U2(d), 1);
}

u32 ClassFile::Methodref(const std::string& owner, const std::string& name, const std::string& descriptor) {
  u32 c = Class(owner);
  u32 nat = NameAndType(name, descriptor);
  return Shared(this, &fIndex, 10, U2(c) + U2(nat), 1);
}

std::string ClassFile::Attribute(const std::string& name, const std::string& data, i64 lengthOverride) {
  // Any negative override means the real size; 0 is a valid override. Only the stated length
  // changes, not the data: "abc" with 4 claims one byte more than it has.
  u32 length = lengthOverride >= 0 ? (u32)lengthOverride : (u32)data.size();
  return U2(Utf8(name)) + U4(length) + data;
}

std::string ClassFile::Code(const std::string& code, u32 maxStack, u32 maxLocals,
                            const std::vector<std::vector<u32>>& handlers, const std::vector<std::string>& attributes) {
  // The handler count is the number of inner vectors, whose values are written as they come, so a
  // handler needs exactly four of them to keep the table aligned.
  std::string body = U2(maxStack) + U2(maxLocals) + U4((u32)code.size()) + code + U2((u32)handlers.size());
  for (const auto& handler : handlers) {
    for (u32 value : handler) body += U2(value);
  }
  body += U2((u32)attributes.size());
  for (const std::string& attribute : attributes) body += attribute;
  return Attribute("Code", body);
}

std::string ClassFile::Member(u32 access, const std::string& name, const std::string& descriptor,
                              const std::vector<std::string>& attributes) {
  std::string member = U2(access) + U2(Utf8(name)) + U2(Utf8(descriptor)) + U2((u32)attributes.size());
  for (const std::string& attribute : attributes) member += attribute;
  return member;
}

void ClassFile::Field(u32 access, const std::string& name, const std::string& descriptor,
                      const std::vector<std::string>& attributes) {
  fFields.push_back(Member(access, name, descriptor, attributes));
}

void ClassFile::Method(u32 access, const std::string& name, const std::string& descriptor,
                       const std::vector<std::string>& attributes) {
  fMethods.push_back(Member(access, name, descriptor, attributes));
}

void ClassFile::Constructor() {
  u32 init = Methodref("java/lang/Object", "<init>", "()V");
  std::string body = std::string("\x2A\xB7", 2) + U2(init) + kReturn;  // aload_0, invokespecial, return
  Method(0x1, "<init>", "()V", {Code(body, 1, 1)});
}

std::string ClassFile::Build() const {
  // Slots start at 1, so fSlots is already the count the format wants, one more than the last
  // index. It lands at offset 8, after the magic and two version words. Nothing is modified, so a
  // test can build, change a list and build again.
  std::string out = U4(0xCAFEBABE) + U2(fMinor) + U2(fMajor) + U2(fSlots);
  for (const std::string& entry : fPool) out += entry;
  out += U2(fAccess) + U2(fThis) + U2(fSuper) + U2((u32)fInterfaces.size());
  for (u32 index : fInterfaces) out += U2(index);
  out += U2((u32)fFields.size());
  for (const std::string& field : fFields) out += field;
  out += U2((u32)fMethods.size());
  for (const std::string& method : fMethods) out += method;
  out += U2((u32)fAttributes.size());
  for (const std::string& attribute : fAttributes) out += attribute;
  return out + fTrailing;
}

std::string Parse(const std::string& bytes, ooJClass** outClass, u32* outConsumed) {
  // Code is taken in place while it is parsed only; a copy keeps the bytes still for the call.
  std::string copy = bytes;
  ooJClass* klass = nullptr;
  std::string thrown = ThrownBy(
      [&] {
        ooJClass::Allocate(TestNameSpace(), nullptr, nullptr, &klass);
        ooJClass::Parse(klass, (const u8*)copy.data(), (u32)copy.size(), outConsumed);
      },
      true);
  // Written after a throw too, with whatever record Allocate left; check the returned string
  // before reading the record.
  if (outClass != nullptr) *outClass = klass;
  return thrown;
}

ooMethod* FindMethod(ooJClass* klass, const char* name, const char* descriptor) {
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* m = &klass->fMethods[i];
    // A null descriptor takes the first method of that name in record order. The result points
    // into the class's own array.
    if (Utf8(m->fName) == name && (descriptor == nullptr || Utf8(m->fSignature) == descriptor)) return m;
  }
  return nullptr;
}

ooField* FindField(ooJClass* klass, const char* name) {
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    if (Utf8(klass->fFields[i].fName) == name) return &klass->fFields[i];
  }
  return nullptr;
}

std::string ReadFile(const std::string& path) {
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return "";
  std::string bytes;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  fclose(file);
  return bytes;
}
