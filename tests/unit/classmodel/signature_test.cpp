// Signature keys and argument slots from descriptors; keys shared through the NameSpace table.
#include "classmodel_support.h"

#include "classes/ooMethod.h"

namespace {

// Builds bare method records from descriptor text and checks the packed signature key, the
// argument slot count and the return descriptor derived from it. A key holds one 4-bit code per
// type, high half first: the return type, then a 7 for the receiver of an instance method, then
// the arguments, with a zero half filling an odd count. GetSignatureKey shares keys through the
// NameSpace table and stores the result in the method, so the record must start zeroed.
ooMethod MakeMethod(ooClass* klass, const char* name, const char* descriptor, bool isStatic) {
  ooMethod method;
  memset(&method, 0, sizeof(method));
  method.fName = Intern(name);
  method.fSignature = Intern(descriptor);
  method.fFlags = isStatic ? ooMethod::STATIC : ooMethod::PUBLIC;
  method.fClass = klass;
  return method;
}

// Reads up to the NUL, which cannot cut a key short because a padding zero sits only in the low
// half of a byte. The cast to u8 keeps bytes such as 0x80 from being sign-extended into more than
// two digits.
std::string Hex(const char* key) {
  std::string out;
  char byte[4];
  for (const char* p = key; *p != 0; p++) {
    snprintf(byte, sizeof(byte), "%02X ", (u8)*p);
    out += byte;
  }
  return out;
}

TEST(Signature, KeysAndSlotsFollowTheDescriptor) {
  ooClass* owner = NewTestClass("sig/Owner", 0x21);
  struct {
    const char* descriptor;
    bool isStatic;
    const char* key;  // hex bytes before the NUL
    u16 slots;
    const char* returned;
  } cases[] = {
      {"(IJ)V", true, "15 80 ", 3, "V"},
      {"()Ljava/lang/String;", false, "77 ", 1, "Ljava/lang/String;"},
      {"([[JLjava/lang/Object;D)V", false, "17 77 90 ", 5, "V"},
      {"()V", true, "10 ", 0, "V"},
      {"(C)C", true, "43 ", 1, "C"},
      {"(SZB)S", false, "37 32 20 ", 4, "S"},
      {"(F[Ljava/lang/String;[I)[B", true, "76 77 ", 3, "[B"},
      {"(D[[Ljava/util/Map;J)Z", true, "29 78 ", 5, "Z"},
  };
  for (auto& c : cases) {
    ooMethod method = MakeMethod(owner, "m", c.descriptor, c.isStatic);
    char buffer[ooMethod::kSignatureKeyBufferSize];
    EXPECT_EQ(Hex(ooMethod::BuildSignatureKey(&method, buffer)), c.key) << c.descriptor;
    ooMethod::ComputeNumArgs(&method);
    EXPECT_EQ(method.fNumArgs, c.slots) << c.descriptor;
    EXPECT_STREQ(ooMethod::GetReturnDescriptor(&method), c.returned) << c.descriptor;
  }
}

TEST(Signature, EqualDescriptorsShareOneKey) {
  ooClass* owner = NewTestClass("sig/Sharing", 0x21);
  ooClass* other = NewTestClass("sig/Other", 0x21);
  ooMethod a = MakeMethod(owner, "first", "(ILjava/lang/String;)J", false);
  ooMethod b = MakeMethod(other, "second", "(ILjava/lang/String;)J", false);
  ooMethod sameCodes = MakeMethod(other, "third", "(I[I)J", false);  // '[' and 'L' are both 7
  ooMethod staticOne = MakeMethod(owner, "fourth", "(ILjava/lang/String;)J", true);
  // The table is shared with other tests, so only the growth is checked: four methods add two
  // keys, one for the three instance methods and one for the static method.
  u32 before = TestNameSpace()->fSigKeyCount;
  const char* keyA = ooMethod::GetSignatureKey(&a);
  EXPECT_EQ(a.fSignatureKey, keyA);
  EXPECT_EQ(ooMethod::GetSignatureKey(&b), keyA);
  EXPECT_EQ(ooMethod::GetSignatureKey(&sameCodes), keyA);
  const char* keyStatic = ooMethod::GetSignatureKey(&staticOne);
  EXPECT_NE(keyStatic, keyA);
  EXPECT_EQ(Hex(keyA), "87 57 ");
  EXPECT_EQ(Hex(keyStatic), "85 70 ");
  EXPECT_EQ(TestNameSpace()->fSigKeyCount, before + 2);
  EXPECT_EQ(ooNameSpace::InternSignatureKey(TestNameSpace(), &b), keyA);
}

// The key is cut off at the buffer size with room kept for the NUL, while the slot count does not
// depend on the key and still reaches 400.
TEST(Signature, AnOverlongDescriptorStaysInsideTheKeyBuffer) {
  ooClass* owner = NewTestClass("sig/Long", 0x21);
  std::string descriptor = "(" + std::string(400, 'I') + ")V";
  ooMethod method = MakeMethod(owner, "many", descriptor.c_str(), true);
  char buffer[ooMethod::kSignatureKeyBufferSize];
  const char* key = ooMethod::BuildSignatureKey(&method, buffer);
  EXPECT_EQ(strlen(key), ooMethod::kSignatureKeyBufferSize - 1);
  EXPECT_EQ((u8)key[0], 0x15);
  EXPECT_EQ((u8)key[1], 0x55);
  ooMethod::ComputeNumArgs(&method);
  EXPECT_EQ(method.fNumArgs, 400);
  EXPECT_EQ(ooMethod::GetSignatureKey(&method), ooMethod::GetSignatureKey(&method));
}

// Each descriptor ends inside its argument list. The argument begun still counts as one slot, and
// with no ")" to be found the return descriptor is the empty text.
TEST(Signature, MalformedDescriptorsAreReadNoFurtherThanTheirText) {
  ooClass* owner = NewTestClass("sig/Broken", 0x21);
  struct {
    const char* descriptor;
    u16 slots;
    const char* returned;
  } cases[] = {
      {"(Ljava/lang/Object", 1, ""},  // no ';' and no ')'
      {"([", 1, ""},
      {"(I", 1, ""},
  };
  for (auto& c : cases) {
    ooMethod method = MakeMethod(owner, "m", c.descriptor, true);
    char buffer[ooMethod::kSignatureKeyBufferSize];
    ooMethod::BuildSignatureKey(&method, buffer);
    ooMethod::ComputeNumArgs(&method);
    EXPECT_EQ(method.fNumArgs, c.slots) << c.descriptor;
    EXPECT_STREQ(ooMethod::GetReturnDescriptor(&method), c.returned) << c.descriptor;
  }
}

}  // namespace
