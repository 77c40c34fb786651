// The image tests' world and helpers; see the header.
#include "image_support.h"

#include <string.h>

#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "engine/ooPendingRecords.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"

namespace {

// Sets up one VM and one name space for the process, writes image bytes and runs the parser on
// them. The environment fills sNameSpace before the first test body, so TestNameSpace() gives null
// in static initialisers. Image methods append to fBytes and return the object for chaining.
// ParseBody puts the prefix in front of a finished body and parses it inside Thrown, so a Java
// exception comes back as text.
ooNameSpace* sNameSpace;

class ImageEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    StartTestVM(true);
    ooNameSpace::Create(&sNameSpace);
  }
};

// The initialiser is what registers the environment, before main starts the tests. GoogleTest owns
// and deletes the object, so it must not be deleted here.
testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new ImageEnvironment);

std::string Utf8(ooString* s) {
  if (s == nullptr) return "";
  const char* text = ooString_EnsureUTF8(s);  // before the length: it may make the text
  return std::string(text, ooString_UTFLength(s));
}

}  // namespace

ooNameSpace* TestNameSpace() { return sNameSpace; }

Verification::Verification(bool on) {
  fBoot = ooOptions::sInstance.fVerifyBootClasses;
  fLoader = ooOptions::sInstance.fVerifyLoaderClasses;
  fClassFiles = ooOptions::sInstance.fVerifyClassFiles;
  // All three switches change together. The destructor puts back the values saved above, so nested
  // objects unwind correctly in reverse order.
  ooOptions::sInstance.fVerifyBootClasses = ooOptions::sInstance.fVerifyLoaderClasses = on ? 1 : 0;
  ooOptions::sInstance.fVerifyClassFiles = on ? 1 : 0;
}

Verification::~Verification() {
  ooOptions::sInstance.fVerifyBootClasses = fBoot;
  ooOptions::sInstance.fVerifyLoaderClasses = fLoader;
  ooOptions::sInstance.fVerifyClassFiles = fClassFiles;
}

// Writes seven bits a byte, lowest first, with 0x80 meaning that more follow: 300 becomes AC 02.
// The loop tests at its end, so 0 still writes one byte.
Image& Image::Num(u32 value) {
  do {
    u8 b = value & 0x7F;
    value >>= 7;
    if (value != 0) b |= 0x80;
    fBytes += (char)b;
  } while (value != 0);
  return *this;
}

Image& Image::U1(u32 value) {
  fBytes += (char)value;
  return *this;
}

Image& Image::U4(u32 value) {
  for (int shift = 24; shift >= 0; shift -= 8) fBytes += (char)(value >> shift);
  return *this;
}

Image& Image::Raw(const std::string& bytes) {
  fBytes += bytes;
  return *this;
}

// The text must be neither empty nor hold a NUL: a leading 0 byte announces the counted form.
Image& Image::Inline(const std::string& text) {
  fBytes += text;
  fBytes += '\0';
  return *this;
}

Image& Image::Counted(const std::string& text) {
  fBytes += '\0';
  Num((u32)text.size());
  fBytes += text;
  return *this;
}

Image& Image::Group(u32 tag, u32 run) { return U1(tag).Num(run); }

// The slot count includes the unused slot 0: with two extra slots it is 11. The order of the
// groups fixes the slot numbers that the header names.
Image ClassImage::Pool() const {
  Image image;
  image.Num(kFirstExtra + fExtraSlots);
  image.Group(kImageInlineClass, 2).Inline("java/lang/Object").Inline(fName);
  image.Group(kImageInlineText, 6).Inline("<init>").Inline("()V").Inline("x").Inline("I").Inline("J").Inline(
      "finalize");
  image.Raw(fExtraGroups);
  return image;
}

Tables::Tables(u32 version, const std::vector<std::string>& strings, const std::vector<u32>& integers)
    : fTexts(strings), fIntegers(integers) {
  fStrings.push_back(ooQARString{nullptr, nullptr});
  // The pointers go into the member copy fTexts, which lives as long as the table, and not into
  // the argument. Copying a Tables would leave them pointing into the source.
  for (const std::string& text : fTexts) fStrings.push_back(ooQARString{text.c_str(), nullptr});
  fTables.fVersion = version;
  fTables.fStrings = fStrings.data();
  fTables.fStringCount = (u32)fStrings.size();
  fTables.fIntegers = version == 1 ? fIntegers.data() : nullptr;
  fTables.fIntegerCount = version == 1 ? (u32)fIntegers.size() : 0;
}

std::string ParseBody(const std::string& body, const Tables& tables, ooJClass** outClass, u32 version,
                      bool wholeImage) {
  Image image;
  image.U4(version).U4((u32)(uintptr_t)tables.fTables.fStrings).U4((u32)(uintptr_t)tables.fTables.fIntegers);
  image.Raw(body);
  // The reader needs the bytes to stay put: a copy lives as long as the test process.
  std::string* bytes = new std::string(image.fBytes);
  *outClass = nullptr;
  return Thrown([&] {
    ooJClass* klass = ooJClass::Allocate(TestNameSpace(), nullptr, nullptr, outClass);
    ooClassReader reader;
    ooClassReader_Init(&reader, (const u8*)bytes->data(), (u32)bytes->size());
    ooJClass::ParsePreparsed(klass, &reader, &tables.fTables);
    // Reached only when the parse did not throw; a refused image may stop anywhere.
    if (wholeImage && reader.fPosition != reader.fEnd) ADD_FAILURE() << "image not read to its end";
  });
}

// Compares texts, not symbol pointers, and returns the first match, so a duplicate further on is
// not seen.
ooMethod* FindMethod(ooJClass* klass, const char* name, const char* descriptor) {
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* m = &klass->fMethods[i];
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
