// The pre-parsed image parser on hand-made images: flags of both versions, the constant pool
// and its texts, fields and static data, methods, code tables, throws lists, annotations and
// the refusals of malformed images (truncated, corrupted, bad indexes).
#include <string.h>

#include "classes/ooAccessFlags.h"
#include "classes/ooByteCode.h"
#include "classes/ooField.h"
#include "classes/ooJClassAnnotations.h"
#include "classes/ooMethod.h"
#include "image_support.h"
#include "options/ooOptions.h"

namespace {

// Feeds hand-written class images to the parser and checks either the class record it fills or the
// exception it throws. The helpers nest: Code makes a code part, Method wraps it in a method
// entry, Body puts pool, flags and members together, and ParseV0 parses the result as version 0.
// There the flags stand in the image itself; version 1 images hold indexes into an integer table
// instead. An expected "" means success. Comparing with the bare class name also demands an
// exception without a message. Tests that change global options put them back.
const std::string kClassFormatError = "java/lang/ClassFormatError";
const u32 kFieldref = ooJClass::kFieldref, kMethodref = ooJClass::kMethodref, kNameAndType = ooJClass::kNameAndType;

// Version-0 words for the parts of members.
const u32 kV0FieldConstant = 0x100, kV0FieldSynthetic = 0x1000, kV0FieldDeprecated = 0x800;
// These bits share one number with the access bits and announce the parts behind the descriptor.
// Code comes first; the throws list or precompiled body follows it.
const u32 kV0MethodCode = 0x040, kV0MethodExceptions = 0x080, kV0MethodPrecompiled = 0x200;

// A code part: no tables, the given bytes.
std::string Code(const std::string& bytes, u32 maxStack = 2, u32 maxLocals = 2) {
  // The leading 0 byte is the table flags. The length written is the real size, so Code("") makes
  // a code part of length 0.
  return Image().U1(0).Num(maxStack).Num(maxLocals).Num((u32)bytes.size()).Raw(bytes).fBytes;
}

const std::string kReturn("\xB1", 1);

// A method entry of a version-0 image.
std::string Method(u32 flags, u32 name, u32 descriptor, const std::string& parts = "") {
  // The parts must agree with the bits in flags: a bit without its part, or a part without its
  // bit, shifts all that follows.
  return Image().Num(flags).Num(name).Num(descriptor).Raw(parts).fBytes;
}

// A version-0 class body: pool, flags, this, super (Object), no interfaces, then the members.
std::string Body(const ClassImage& c, u32 classFlags, u32 fieldCount, const std::string& fields,
                 u32 methodCount, const std::string& methods, u32 super = ClassImage::kObject) {
  Image image = c.Pool();
  // The last 0 is the interface count. Flags with the 0x100 bit do not belong here: that bit calls
  // for a source file index before the interfaces, which this helper does not write.
  image.Num(classFlags).Num(ClassImage::kThis).Num(super).Num(0);
  image.Num(fieldCount).Raw(fields).Num(methodCount).Raw(methods);
  return image.fBytes;
}

// Built on first use and kept for the whole process. It has no strings beyond the filler record 0,
// so no symbol cached by one test can reach another.
Tables& V0() {
  static Tables* tables = new Tables(0, {}, {});
  return *tables;
}

// Here both the prefix and the tables say version 0; a disagreement between them is tried with
// ParseBody directly.
std::string ParseV0(const std::string& body, ooJClass** outClass, bool wholeImage = true) {
  return ParseBody(body, V0(), outClass, 0, wholeImage);
}

// ---------------------------------------------------------------------------------

TEST(ImageHeader, FlagNumbersOfBothVersionsGiveAccessSourceFileAndDeprecated) {
  // The same facts are written in both encodings, and one set of checks must hold for both
  // records.
  ClassImage c{"test/Flags"};
  c.fExtraSlots = 1;
  c.fExtraGroups = Image().Group(kImageInlineText, 1).Inline("Flags.java").fBytes;
  auto bodyWith = [&](u32 flagNumber) {
    Image image = c.Pool();
    // The fourth number is the source file's slot, present because the flags of both cases ask for
    // it. The three zeros after it are the interface, field and method counts.
    image.Num(flagNumber).Num(ClassImage::kThis).Num(ClassImage::kObject).Num(ClassImage::kFirstExtra);
    return image.Num(0).Num(0).Num(0).fBytes;
  };
  // Entry 0 is a filler, so the image has to use index 1. The upper half 0x0021 holds the access
  // flags, the lower half 0x0404 the marks. Version 0 packs them as 0x21 + 0x100 (source file) +
  // 0x800 (deprecated) = 0x921.
  Tables v1(1, {}, {0x00000000, 0x00210404});
  struct {
    const char* fWhat;
    std::string fBody;
    Tables* fTables;
    u32 fVersion;
  } cases[] = {
      {"version 0, F = 0x921", bodyWith(0x921), &V0(), 0},
      {"version 1, entry 0x21/0x404", bodyWith(1), &v1, 1},
  };
  for (auto& k : cases) {
    ooJClass* klass;
    ASSERT_EQ("", ParseBody(k.fBody, *k.fTables, &klass, k.fVersion)) << k.fWhat;
    // The marks must be stripped: 0x921 leaves 0x21 here, and deprecation shows up in fFlags
    // instead.
    EXPECT_EQ(0x21, klass->fAccessFlags) << k.fWhat;
    EXPECT_EQ(ooClass::PUBLIC | ooClass::DEPRECATED, klass->fFlags) << k.fWhat;
    EXPECT_EQ(ooClass::MORE_PREPARSED, klass->fMoreFlags) << k.fWhat;
    ASSERT_NE(nullptr, klass->fDebugInfo) << k.fWhat;
    EXPECT_EQ("Flags.java", Text(klass->fDebugInfo[0])) << k.fWhat;
    EXPECT_EQ("test/Flags", Text(klass->fName)) << k.fWhat;
    // Compares pointers: the superclass name must be the very symbol the name space holds, not an
    // equal text.
    EXPECT_EQ(TestNameSpace()->fName_Object, klass->fSuperName) << k.fWhat;
  }
}

// A superclass index of 0 is right for java/lang/Object alone. An interface must extend Object,
// and final goes neither with interface nor with abstract.
TEST(ImageHeader, SuperclassAndFlagRulesAreEnforced) {
  ClassImage object{"java/lang/Object"};
  ClassImage plain{"test/NoSuper"};
  ClassImage thread{"test/I"};
  thread.fExtraSlots = 1;
  // Slot 9 is a proper class entry, so the interface that extends it is refused for what it
  // extends and not for a bad index.
  thread.fExtraGroups = Image().Group(kImageInlineClass, 1).Inline("java/lang/Thread").fBytes;
  struct {
    const char* fWhat;
    std::string fBody;
    std::string fThrown;
  } cases[] = {
      {"java/lang/Object without a superclass", Body(object, 0x21, 0, "", 0, "", 0), ""},
      {"another class without a superclass", Body(plain, 0x21, 0, "", 0, "", 0), kClassFormatError},
      {"an interface extending Object", Body(thread, 0x601, 0, "", 0, ""), ""},
      {"an interface extending Thread", Body(thread, 0x601, 0, "", 0, "", ClassImage::kFirstExtra),
       kClassFormatError},
      {"a final interface", Body(thread, 0x611, 0, "", 0, ""), kClassFormatError},
      {"a final abstract class", Body(plain, 0x411, 0, "", 0, ""), kClassFormatError},
      {"this class naming a text", Image(plain.Pool()).Num(0x21).Num(ClassImage::kInit).Num(1).Num(0).Num(0).Num(0).fBytes,
       kClassFormatError},
      {"super index beyond the pool", Body(plain, 0x21, 0, "", 0, "", 200), kClassFormatError},
  };
  // In these flags 0x200 is interface, 0x400 abstract and 0x10 final, so 0x611 is the accepted
  // 0x601 made final. The pool of "test/NoSuper" has slots 0 to 8, which puts index 200 well
  // outside.
  for (auto& k : cases) {
    ooJClass* klass;
    EXPECT_EQ(k.fThrown, ParseV0(k.fBody, &klass)) << k.fWhat;
  }
}

TEST(ImageHeader, VersionOneFlagIndexMustNameAnIntegerTableEntry) {
  ClassImage c{"test/V1"};
  Tables v1(1, {}, {0x00210000});
  Image image = c.Pool();
  // The table has one entry, number 0, so flag number 1 is the first index past its end.
  image.Num(1).Num(ClassImage::kThis).Num(ClassImage::kObject).Num(0).Num(0).Num(0);
  ooJClass* klass;
  EXPECT_EQ(kClassFormatError, ParseBody(image.fBytes, v1, &klass, 1));
  // The prefix must carry the version of the archive.
  EXPECT_EQ(kClassFormatError, ParseBody(Body(c, 0x21, 0, "", 0, ""), V0(), &klass, 1));
}

// ---------------------------------------------------------------------------------

TEST(ImagePool, LongAndDoubleGroupsFillTwoSlotsEachLowWordFirst) {
  ClassImage c{"test/Wide"};
  // Two longs at two slots each and one integer make five.
  c.fExtraSlots = 5;
  c.fExtraGroups = Image()
                       .Group(kLong, 2)
                       .U4(0x00000001).U4(0x00000002)
                       .U4(0xFFFFFFFF).U4(0xFFFFFFFE)
                       .Group(kInteger, 1).Num(0xFFFFFFFF)
                       .fBytes;
  ooJClass* klass;
  ASSERT_EQ("", ParseV0(Body(c, 0x21, 0, "", 0, ""), &klass));
  u32 s = ClassImage::kFirstExtra;
  // Slot 0 holds the slot count: 9 fixed slots plus 5 extra give 14.
  EXPECT_EQ(s + 5, klass->fConstants[0]);
  EXPECT_EQ(kLong, klass->fTags[s]);
  // The second slot of a long has tag 0, so an index that names it does not find a constant of its
  // own.
  EXPECT_EQ(0, klass->fTags[s + 1]);
  EXPECT_EQ(kLong, klass->fTags[s + 2]);
  EXPECT_EQ(0, klass->fTags[s + 3]);
  // The image holds the high word first, the record the low word first: 00000001 00000002 gives 2
  // in slot 9 and 1 in slot 10.
  EXPECT_EQ(2u, klass->fConstants[s]);
  EXPECT_EQ(1u, klass->fConstants[s + 1]);
  EXPECT_EQ(0xFFFFFFFEu, klass->fConstants[s + 2]);
  EXPECT_EQ(0xFFFFFFFFu, klass->fConstants[s + 3]);
  EXPECT_EQ(kInteger, klass->fTags[s + 4]);
  // Integers are varints, so this value takes five bytes in the image; all 32 bits must survive.
  EXPECT_EQ(0xFFFFFFFFu, klass->fConstants[s + 4]);
  EXPECT_EQ(kClass, klass->fTags[ClassImage::kThis]);
  // After parsing, a class slot holds the pointer to its name symbol, the same one as fName.
  EXPECT_EQ(klass->fName, (ooString*)(uintptr_t)klass->fConstants[ClassImage::kThis]);
  EXPECT_EQ(kString, klass->fTags[ClassImage::kInit]);
}

// The counted form carries the length, so the text is written as 00 03 61 00 62 and the NUL inside
// does not end it.
TEST(ImagePool, CountedTextsMayHoldNulsUnlessVerified) {
  ClassImage c{"test/Nul"};
  c.fExtraSlots = 1;
  c.fExtraGroups = Image().Group(kImageInlineText, 1).Counted(std::string("a\0b", 3)).fBytes;
  ooJClass* klass;
  // Relies on verification being off by default in the test process.
  ASSERT_EQ("", ParseV0(Body(c, 0x21, 0, "", 0, ""), &klass));
  ooString* symbol = (ooString*)(uintptr_t)klass->fConstants[ClassImage::kFirstExtra];
  EXPECT_EQ(std::string("a\0b", 3), Text(symbol));

  // Set after the first parse and in force to the end of the test. Modified UTF-8 writes NUL as C0
  // 80, so a plain 0 byte in a text is malformed.
  Verification on(true);
  EXPECT_EQ(kClassFormatError, ParseV0(Body(c, 0x21, 0, "", 0, ""), &klass));
}

// The two cases with verification off show that a byte that cannot start a character is refused
// even then. Modified UTF-8 has characters of one to three bytes, so no character starts with F0
// or F5.
TEST(ImagePool, TextsThatAreNotModifiedUtf8AreRefused) {
  struct {
    std::string fText;
    bool fVerified;
    std::string fThrown;
  } cases[] = {
      {"caf\xC3\xA9", true, ""},                   // two-byte character
      {"\x80lead", false, kClassFormatError},      // a continuation byte cannot start a character
      {"x\xF5y", false, kClassFormatError},
      {"\xF0", true, kClassFormatError},
  };
  for (auto& k : cases) {
    // Made anew in each round, so the switches are back at their old values before the next case
    // sets them.
    Verification verification(k.fVerified);
    ClassImage c{"test/Text"};
    c.fExtraSlots = 1;
    c.fExtraGroups = Image().Group(kImageInlineText, 1).Inline(k.fText).fBytes;
    ooJClass* klass;
    EXPECT_EQ(k.fThrown, ParseV0(Body(c, 0x21, 0, "", 0, ""), &klass)) << k.fText;
  }
}

// A string record caches its symbol on first use, and later classes of the same archive take it
// from there.
TEST(ImagePool, PoolStringsAreInternedOncePerArchive) {
  // Numbers in the image start at 1, since record 0 is a filler: the shared name is 1, "unused" is
  // 2.
  Tables tables(0, {"test/shared/Name", "unused"}, {});
  auto classUsingPool = [](const char* name) {
    ClassImage c{name};
    c.fExtraSlots = 2;
    // Slot 9 takes the string as a text and slot 10 as a class name, both through record 1.
    c.fExtraGroups = Image().Group(kImagePoolText, 1).Num(1).Group(kImagePoolClass, 1).Num(1).fBytes;
    return Body(c, 0x21, 0, "", 0, "");
  };
  ooJClass* a;
  ooJClass* b;
  // Both parses must get the same tables object, because the cache is in its records.
  ASSERT_EQ("", ParseBody(classUsingPool("test/A"), tables, &a, 0));
  ASSERT_EQ("", ParseBody(classUsingPool("test/B"), tables, &b, 0));
  u32 s = ClassImage::kFirstExtra;
  ooString* symbol = (ooString*)(uintptr_t)a->fConstants[s];
  EXPECT_EQ("test/shared/Name", Text(symbol));
  EXPECT_EQ(symbol, Intern("test/shared/Name"));
  EXPECT_EQ(kString, a->fTags[s]);
  EXPECT_EQ(kClass, a->fTags[s + 1]);
  EXPECT_EQ(symbol, (ooString*)(uintptr_t)a->fConstants[s + 1]);
  EXPECT_EQ(symbol, (ooString*)(uintptr_t)b->fConstants[s]);
  EXPECT_EQ(symbol, tables.fStrings[1].fSymbol);
  // No class named record 2, so it has no symbol: strings are interned on demand, not when the
  // archive is opened.
  EXPECT_EQ(nullptr, tables.fStrings[2].fSymbol);

  // Once cached, the record's symbol is taken as it is: no lookup by text.
  ooString* sentinel = Intern("test/sentinel");
  tables.fStrings[1].fSymbol = sentinel;
  ooJClass* c;
  ASSERT_EQ("", ParseBody(classUsingPool("test/C"), tables, &c, 0));
  EXPECT_EQ(sentinel, (ooString*)(uintptr_t)c->fConstants[s]);
}

TEST(ImagePool, MalformedPoolsAreRefused) {
  // Wraps the groups in an otherwise valid class, so that the pool is what gets it refused.
  auto withGroups = [](u32 extraSlots, const std::string& groups) {
    ClassImage c{"test/Pool"};
    c.fExtraSlots = extraSlots;
    c.fExtraGroups = groups;
    return Body(c, 0x21, 0, "", 0, "");
  };
  // One string, so 1 is the only valid number; the cases try 0 and 2, the neighbours on both
  // sides.
  Tables pool(0, {"text"}, {});
  struct {
    const char* fWhat;
    std::string fBody;
  } cases[] = {
      {"tag 0", withGroups(1, Image().Group(0, 1).Num(1).fBytes)},
      {"tag 2", withGroups(1, Image().Group(2, 1).Num(1).fBytes)},
      {"tag 13", withGroups(1, Image().Group(13, 1).Num(1).fBytes)},
      {"tag 16", withGroups(1, Image().Group(16, 1).Num(1).fBytes)},
      {"a run past the slot count", withGroups(1, Image().Group(kInteger, 2).Num(1).Num(2).fBytes)},
      {"a long in the last slot", withGroups(1, Image().Group(kLong, 1).U4(0).U4(0).fBytes)},
      {"pool number 0", withGroups(1, Image().Group(kImagePoolText, 1).Num(0).fBytes)},
      {"pool number past the pool", withGroups(1, Image().Group(kImagePoolText, 1).Num(2).fBytes)},
      {"a method reference to a text", withGroups(1, Image().Group(kMethodref, 1).Num(ClassImage::kInit).Num(1).fBytes)},
      {"a method reference to no name-and-type",
       withGroups(1, Image().Group(kMethodref, 1).Num(ClassImage::kObject).Num(ClassImage::kObject).fBytes)},
      {"a name-and-type naming a class", withGroups(1, Image().Group(kNameAndType, 1).Num(1).Num(4).fBytes)},
      {"an index above 16 bits", withGroups(1, Image().Group(kFieldref, 1).Num(0x10001).Num(1).fBytes)},
      {"a text without its NUL", withGroups(1, Image().Group(kImageInlineText, 1).Raw("abc").fBytes)},
      {"a counted text past the end", withGroups(1, Image().Group(kImageInlineText, 1).Raw(std::string("\0\x7F", 2)).fBytes)},
      {"slot count 0", Image().Num(0).fBytes},
  };
  // With one extra slot the pool ends at slot 9. A run of two integers would need slot 10 and so
  // would the second half of a long. The counted text claims 0x7F = 127 bytes where only the few
  // bytes of the class body follow.
  for (auto& k : cases) {
    ooJClass* klass;
    EXPECT_EQ(kClassFormatError, ParseBody(k.fBody, pool, &klass, 0)) << k.fWhat;
  }

  // Forward references inside the pool are fine.
  std::string forward = withGroups(2, Image()
                                          .Group(kMethodref, 1).Num(ClassImage::kObject).Num(ClassImage::kFirstExtra + 1)
                                          .Group(kNameAndType, 1).Num(ClassImage::kInit).Num(ClassImage::kVoidSig)
                                          .fBytes);
  ooJClass* klass;
  ASSERT_EQ("", ParseBody(forward, pool, &klass, 0));
  // A reference packs two indexes in one word, the class in the low half and the name-and-type in
  // the high half: 1 and 10 give 0x000A0001. That is why an index must fit 16 bits.
  EXPECT_EQ(ClassImage::kObject | (ClassImage::kFirstExtra + 1) << 16, klass->fConstants[ClassImage::kFirstExtra]);
}

// ---------------------------------------------------------------------------------

TEST(ImageFields, StaticDataTakesFourOrEightBytesInOrderWithConstants) {
  ClassImage c{"test/Statics"};
  // One integer, one long of two slots and three texts: 1 + 2 + 3 = 6.
  c.fExtraSlots = 6;
  c.fExtraGroups = Image()
                       .Group(kInteger, 1).Num(42)
                       .Group(kLong, 1).U4(0x11223344).U4(0x55667788)
                       .Group(kImageInlineText, 2).Inline("y").Inline("serialVersionUID")
                       .Group(kImageInlineText, 1).Inline("z")
                       .fBytes;
  // The long fills slots 10 and 11, so the texts start at 12.
  const u32 k42 = 9, kLongValue = 10, kY = 12, kUID = 13, kZ = 14;
  // A constant index follows the descriptor just where the constant bit is set; y has none and the
  // next field starts at once.
  std::string fields = Image()
                           .Num(0x19 | kV0FieldConstant).Num(ClassImage::kX).Num(ClassImage::kI).Num(k42)
                           .Num(0x1A | kV0FieldConstant).Num(kUID).Num(ClassImage::kJ).Num(kLongValue)
                           .Num(0x08).Num(kY).Num(ClassImage::kI)
                           .Num(0x01 | kV0FieldConstant).Num(kZ).Num(ClassImage::kI).Num(999)  // instance: skipped
                           .fBytes;
  ooJClass* klass;
  ASSERT_EQ("", ParseV0(Body(c, 0x21, 4, fields, 0, ""), &klass));
  ASSERT_EQ(4, klass->fFieldCount);
  // x takes 4 bytes, the long 8 and y 4. The instance field z takes no static space.
  ASSERT_EQ(16u, klass->fStaticSize);
  ASSERT_NE(nullptr, klass->fStaticData);
  ooField* x = FindField(klass, "x");
  ooField* uid = FindField(klass, "serialVersionUID");
  ooField* y = FindField(klass, "y");
  ooField* z = FindField(klass, "z");
  EXPECT_EQ(klass->fStaticData + 0, x->fAddress);
  // Static data is packed in image order without padding: the long starts at offset 4, not at a
  // multiple of 8.
  EXPECT_EQ(klass->fStaticData + 4, uid->fAddress);
  EXPECT_EQ(klass->fStaticData + 12, y->fAddress);
  EXPECT_EQ(0u, z->fOffset);
  EXPECT_EQ(42, *(i32*)x->fAddress);
  // The two slots are copied low word first, which on a little-endian machine reads back as the
  // 64-bit value.
  EXPECT_EQ(0x1122334455667788ull, *(u64*)uid->fAddress);
  // A static field without a constant must start at zero.
  EXPECT_EQ(0, *(i32*)y->fAddress);
  EXPECT_TRUE(x->fFlags & ooField::CONSTANT);
  EXPECT_TRUE(uid->fFlags & ooField::WIDE64);
  EXPECT_FALSE(y->fFlags & ooField::CONSTANT);
  // Index 999 lies far beyond the pool of 15 slots. It must be read, or the next number would be
  // misplaced, but an instance field does not use it, so it is no error.
  EXPECT_FALSE(z->fFlags & ooField::CONSTANT);
  EXPECT_EQ(ooField::PUBLIC, z->fFlags);
  // A static long named serialVersionUID with a constant also sets the class's own copy, here
  // 0x1122334455667788.
  EXPECT_TRUE(klass->fInternal & ooClass::HASSERIALUID);
  EXPECT_EQ(0x1122334455667788ull, klass->fSerialUID);
  EXPECT_EQ(klass, x->fClass);
  EXPECT_EQ(0x19, x->fModifiers);
}

TEST(ImageFields, ConstantsMustFitTheStaticFieldsType) {
  ClassImage c{"test/Constants"};
  c.fExtraSlots = 3;
  // A float is written as four big-endian bytes, unlike an integer, which is a varint. 0x3FC00000
  // is 1.5.
  c.fExtraGroups = Image().Group(kFloat, 1).U4(0x3FC00000).Group(kImageInlineText, 2).Inline("F").Inline(
      "Ljava/lang/String;").fBytes;
  const u32 kFloatValue = 9, kFloatSig = 10, kStringSig = 11;
  // Flags 0x18 are static and final: the constant is checked against the descriptor because the
  // field is static.
  auto field = [&](u32 descriptor, u32 constant) {
    std::string fields = Image().Num(0x18 | kV0FieldConstant).Num(ClassImage::kX).Num(descriptor).Num(constant).fBytes;
    return Body(c, 0x21, 1, fields, 0, "");
  };
  struct {
    const char* fWhat;
    u32 fDescriptor, fConstant;
    std::string fThrown;
  } cases[] = {
      {"int from a float", ClassImage::kI, kFloatValue, kClassFormatError},
      {"float from a float", kFloatSig, kFloatValue, ""},
      {"String from a text", kStringSig, ClassImage::kInit, ""},
      {"String from a class", kStringSig, ClassImage::kObject, kClassFormatError},
      {"long from a float", ClassImage::kJ, kFloatValue, kClassFormatError},
      {"index 0", ClassImage::kI, 0, kClassFormatError},
      {"index past the pool", ClassImage::kI, 300, kClassFormatError},
  };
  // The pool has 12 slots, so index 300 is outside it, and index 0 names no constant. In the
  // remaining refusals the index is good and the tag does not suit the descriptor.
  for (auto& k : cases) {
    ooJClass* klass;
    EXPECT_EQ(k.fThrown, ParseV0(field(k.fDescriptor, k.fConstant), &klass)) << k.fWhat;
  }
  ooJClass* klass;
  ASSERT_EQ("", ParseV0(field(kStringSig, ClassImage::kInit), &klass));
  // The static slot of a String constant holds the interned symbol itself, so it can be compared
  // by pointer.
  EXPECT_EQ(Intern("<init>"), *(ooString**)klass->fFields[0].fAddress);
}

// The same three images are parsed with verification off and on, which shows that these checks
// depend on the switch.
TEST(ImageFields, VerificationRefusesDuplicatesAndBadNames) {
  ClassImage c{"test/Dup"};
  c.fExtraSlots = 1;
  c.fExtraGroups = Image().Group(kImageInlineText, 1).Inline("1bad").fBytes;
  std::string twice = Image().Num(0x1).Num(ClassImage::kX).Num(ClassImage::kI).Num(0x1).Num(ClassImage::kX).Num(
      ClassImage::kI).fBytes;
  std::string badName = Image().Num(0x1).Num(ClassImage::kFirstExtra).Num(ClassImage::kI).fBytes;
  // "()V" is a method descriptor and so no type for a field.
  std::string badType = Image().Num(0x1).Num(ClassImage::kX).Num(ClassImage::kVoidSig).fBytes;
  std::string flagsAndMarks =
      Image().Num(0x1 | kV0FieldSynthetic | kV0FieldDeprecated).Num(ClassImage::kX).Num(ClassImage::kI).fBytes;
  ooJClass* klass;
  {
    // Lives in its own block so that the old switches are back before the second object saves
    // them.
    Verification off(false);
    EXPECT_EQ("", ParseV0(Body(c, 0x21, 2, twice, 0, ""), &klass));
    EXPECT_EQ("", ParseV0(Body(c, 0x21, 1, badName, 0, ""), &klass));
    EXPECT_EQ("", ParseV0(Body(c, 0x21, 1, badType, 0, ""), &klass));
  }
  Verification on(true);
  EXPECT_EQ(kClassFormatError, ParseV0(Body(c, 0x21, 2, twice, 0, ""), &klass));
  EXPECT_EQ(kClassFormatError, ParseV0(Body(c, 0x21, 1, badName, 0, ""), &klass));
  EXPECT_EQ(kClassFormatError, ParseV0(Body(c, 0x21, 1, badType, 0, ""), &klass));
  ASSERT_EQ("", ParseV0(Body(c, 0x21, 1, flagsAndMarks, 0, ""), &klass));
  // The synthetic and deprecated bits of the version 0 word end up as flags of the field record,
  // next to the access flag.
  EXPECT_EQ(ooField::PUBLIC | ooField::SYNTHETIC | ooField::DEPRECATED, klass->fFields[0].fFlags);
  // Public and private together are refused in any case.
  std::string publicPrivate = Image().Num(0x3).Num(ClassImage::kX).Num(ClassImage::kI).fBytes;
  EXPECT_EQ(kClassFormatError, ParseV0(Body(c, 0x21, 1, publicPrivate, 0, ""), &klass));
}

// ---------------------------------------------------------------------------------

TEST(ImageMethods, RecordsCarryNamesFlagsArgumentSlotsAndCode) {
  ClassImage c{"test/M"};
  c.fExtraSlots = 1;
  c.fExtraGroups = Image().Group(kImageInlineText, 1).Inline("(IJLjava/lang/String;)V").fBytes;
  // The three entries follow one another without separators; the parser finds the next one because
  // each announces its own parts.
  std::string methods = Method(0x1 | kV0MethodCode, ClassImage::kInit, ClassImage::kVoidSig, Code(kReturn, 1, 1)) +
                        Method(0x9 | kV0MethodCode, ClassImage::kX, ClassImage::kFirstExtra,
                               Code(std::string("\x03\x57\xB1", 3), 3, 4)) +
                        Method(0x101, ClassImage::kFinalize, ClassImage::kVoidSig);  // native: no code
  ooJClass* klass;
  ASSERT_EQ("", ParseV0(Body(c, 0x21, 0, "", 3, methods), &klass));
  ASSERT_EQ(3, klass->fMethodCount);
  ooMethod* init = FindMethod(klass, "<init>");
  ooMethod* x = FindMethod(klass, "x");
  ooMethod* native = FindMethod(klass, "finalize");
  // The constructor flag is not in the image: the parser derives it from the name <init>.
  EXPECT_EQ(ooMethod::PUBLIC | ooMethod::CONSTRUCTOR, init->fFlags);
  // An instance method counts its receiver, so "()V" gives 1.
  EXPECT_EQ(1, init->fNumArgs);
  EXPECT_EQ(ooMethod::PUBLIC | ooMethod::STATIC, x->fFlags);
  // Static, so no receiver: int 1, long 2 and String 1 make 4 slots.
  EXPECT_EQ(4, x->fNumArgs);
  EXPECT_EQ(0x9, x->fModifiers);
  EXPECT_EQ(klass, x->fClass);
  ASSERT_NE(nullptr, x->fByteCode);
  EXPECT_EQ(3, x->fByteCode->fCodeLength);
  EXPECT_EQ(3, x->fByteCode->fStackSize);
  EXPECT_EQ(4, x->fByteCode->fLocalSize);
  EXPECT_EQ(0, x->fOffset);
  EXPECT_EQ(nullptr, x->fNativeProc);
  // 0x101 is public and native, a method that must come without code, hence the null record below.
  EXPECT_EQ(ooMethod::PUBLIC | ooMethod::NATIVE, native->fFlags);
  EXPECT_EQ(nullptr, native->fByteCode);
}

// A method has code exactly when it is neither native nor abstract. The cases also try the limits:
// code of 65536 bytes is one more than 16 bits can count, and a stack of 0x10000 is one too deep.
TEST(ImageMethods, CodeGoesWithExactlyTheMethodsThatRunIt) {
  ClassImage c{"test/Bodies"};
  struct {
    const char* fWhat;
    std::string fMethod;
    std::string fThrown;
  } cases[] = {
      {"a plain method without code", Method(0x1, ClassImage::kX, ClassImage::kVoidSig), kClassFormatError},
      {"a native method with code", Method(0x101 | kV0MethodCode, ClassImage::kX, ClassImage::kVoidSig, Code(kReturn)),
       kClassFormatError},
      {"an abstract method with code",
       Method(0x401 | kV0MethodCode, ClassImage::kX, ClassImage::kVoidSig, Code(kReturn)), kClassFormatError},
      {"an abstract method", Method(0x401, ClassImage::kX, ClassImage::kVoidSig), ""},
      {"a static abstract method", Method(0x409, ClassImage::kX, ClassImage::kVoidSig), kClassFormatError},
      {"code length 0", Method(0x1 | kV0MethodCode, ClassImage::kX, ClassImage::kVoidSig, Code("")), kClassFormatError},
      {"code length 65536",
       Method(0x1 | kV0MethodCode, ClassImage::kX, ClassImage::kVoidSig,
              Image().U1(0).Num(1).Num(1).Num(65536).Raw(std::string(65536, '\xB1')).fBytes),
       kClassFormatError},
      {"max stack above 16 bits",
       Method(0x1 | kV0MethodCode, ClassImage::kX, ClassImage::kVoidSig, Code(kReturn, 0x10000, 1)), kClassFormatError},
      {"unknown table flags",
       Method(0x1 | kV0MethodCode, ClassImage::kX, ClassImage::kVoidSig,
              Image().U1(8).Num(1).Num(1).Num(1).Raw(kReturn).fBytes),
       kClassFormatError},
  };
  for (auto& k : cases) {
    ooJClass* klass;
    // The class itself is abstract (0x421), so an abstract method in it is no fault.
    EXPECT_EQ(k.fThrown, ParseV0(Body(c, 0x421, 0, "", 1, k.fMethod), &klass)) << k.fWhat;
  }
}

TEST(ImageMethods, ArgumentSlotsAbove255AreRefusedEvenUnverified) {
  ClassImage c{"test/Args"};
  c.fExtraSlots = 2;
  // 127 longs and an int take 127 * 2 + 1 = 255 slots.
  c.fExtraGroups = Image()
                       .Group(kImageInlineText, 2)
                       .Inline("(" + std::string(127, 'J') + "I)V")   // 255 slots when static
                       .Inline("(" + std::string(40000, 'J') + ")V")  // 80000 slots: more than 16 bits
                       .fBytes;
  Verification off(false);
  ooJClass* klass;
  std::string code = Code(kReturn);
  EXPECT_EQ("", ParseV0(Body(c, 0x21, 0, "", 1, Method(0x9 | kV0MethodCode, ClassImage::kX, 9, code)), &klass));
  EXPECT_EQ(255, klass->fMethods[0].fNumArgs);
  // The same descriptor on an instance method adds the receiver and comes to 256, one more than
  // allowed.
  EXPECT_EQ(kClassFormatError,
            ParseV0(Body(c, 0x21, 0, "", 1, Method(0x1 | kV0MethodCode, ClassImage::kX, 9, code)), &klass));
  // 40000 longs take 80000 slots. The count has to be checked before it is narrowed: in 8 bits
  // 80000 would become 128 and pass.
  EXPECT_EQ(kClassFormatError,
            ParseV0(Body(c, 0x21, 0, "", 1, Method(0x9 | kV0MethodCode, ClassImage::kX, 10, code)), &klass));
}

TEST(ImageMethods, VerificationRefusesDuplicateMethodsAndBadNames) {
  ClassImage c{"test/MDup"};
  c.fExtraSlots = 1;
  c.fExtraGroups = Image().Group(kImageInlineText, 1).Inline("<odd>").fBytes;
  std::string code = Code(kReturn);
  // Two methods clash when both name and descriptor are the same, as here.
  std::string twice = Method(0x1 | kV0MethodCode, ClassImage::kX, ClassImage::kVoidSig, code) +
                      Method(0x1 | kV0MethodCode, ClassImage::kX, ClassImage::kVoidSig, code);
  std::string oddName = Method(0x1 | kV0MethodCode, ClassImage::kFirstExtra, ClassImage::kVoidSig, code);
  // "I" is a field type, not a method descriptor.
  std::string badDescriptor = Method(0x1 | kV0MethodCode, ClassImage::kX, ClassImage::kI, code);
  ooJClass* klass;
  {
    Verification off(false);
    EXPECT_EQ("", ParseV0(Body(c, 0x21, 0, "", 2, twice), &klass));
    EXPECT_EQ("", ParseV0(Body(c, 0x21, 0, "", 1, oddName), &klass));
    EXPECT_EQ("", ParseV0(Body(c, 0x21, 0, "", 1, badDescriptor), &klass));
  }
  // The object with the switches off has gone out of scope, so the same images now meet the checks
  // they escaped above.
  Verification on(true);
  EXPECT_EQ(kClassFormatError, ParseV0(Body(c, 0x21, 0, "", 2, twice), &klass));
  EXPECT_EQ(kClassFormatError, ParseV0(Body(c, 0x21, 0, "", 1, oddName), &klass));
  EXPECT_EQ(kClassFormatError, ParseV0(Body(c, 0x21, 0, "", 1, badDescriptor), &klass));
}

TEST(ImageMethods, CodeTablesAreRebuiltAndCheckedAgainstCodeAndPool) {
  ClassImage c{"test/Tables"};
  // Four bytes, so valid positions are 0 to 3, while 4 is still good as the exclusive end of a
  // range.
  const std::string code("\x03\x57\x00\xB1", 4);
  auto method = [&](const std::string& exceptions, const std::string& lines, const std::string& locals) {
    u32 flags = (exceptions.empty() ? 0 : 1) | (lines.empty() ? 0 : 2) | (locals.empty() ? 0 : 4);
    std::string part = Image().U1(flags).Num(2).Num(3).Num((u32)code.size()).Raw(code).Raw(exceptions).Raw(lines).Raw(
        locals).fBytes;
    return Body(c, 0x21, 0, "", 1, Method(0x9 | kV0MethodCode, ClassImage::kX, ClassImage::kVoidSig, part));
  };
  // One entry: start 0, end 2, handler 3, then the slot of the class it catches.
  std::string handler = Image().Num(1).Num(0).Num(2).Num(3).Num(ClassImage::kObject).fBytes;
  std::string lines = Image().Num(2).Num(0).Num(10).Num(2).Num(300).fBytes;
  std::string locals = Image().Num(1).Num(0).Num(4).Num(ClassImage::kX).Num(ClassImage::kI).Num(2).fBytes;
  ooJClass* klass;
  ASSERT_EQ("", ParseV0(method(handler, lines, locals), &klass));
  ooByteCode* record = klass->fMethods[0].fByteCode;
  u16* table = ooByteCode::GetExceptionTable(record);
  ASSERT_NE(nullptr, table);
  // The table in the record starts with its count, then holds the entries as native u16 values,
  // with the numbers of the image unpacked.
  EXPECT_EQ(std::vector<u16>({1, 0, 2, 3, (u16)ClassImage::kObject}), std::vector<u16>(table, table + 5));
  table = ooByteCode::GetLineNumberTable(record);
  ASSERT_NE(nullptr, table);
  EXPECT_EQ(std::vector<u16>({2, 0, 10, 2, 300}), std::vector<u16>(table, table + 5));
  EXPECT_EQ(300, ooByteCode::PCToLine(record, 3));
  table = ooByteCode::GetLocalVariableTable(record);
  ASSERT_NE(nullptr, table);
  EXPECT_EQ(std::vector<u16>({1, 0, 4, (u16)ClassImage::kX, (u16)ClassImage::kI, 2}), std::vector<u16>(table, table + 6));

  // A table of more than 256 bytes goes through a temporary block.
  Image manyLines;
  // A count and 100 entries of two u16 take 2 + 400 = 402 bytes.
  manyLines.Num(100);
  // i % 4 keeps each position inside the four bytes of code; the positions go up and down, and
  // that is accepted.
  for (u32 i = 0; i < 100; i++) manyLines.Num(i % 4).Num(1000 + i);
  ASSERT_EQ("", ParseV0(method("", manyLines.fBytes, ""), &klass));
  table = ooByteCode::GetLineNumberTable(klass->fMethods[0].fByteCode);
  EXPECT_EQ(100, table[0]);
  // Index 0 is the count, so the last entry stands at 1 + 2 * 99 = 199 and its line at 200: 1000 +
  // 99.
  EXPECT_EQ(1099, table[200]);

  struct {
    const char* fWhat;
    std::string fExceptions, fLines, fLocals;
  } refused[] = {
      {"handler at the code's end", Image().Num(1).Num(0).Num(2).Num(4).Num(0).fBytes, "", ""},
      {"range end past the code", Image().Num(1).Num(0).Num(5).Num(3).Num(0).fBytes, "", ""},
      {"empty range", Image().Num(1).Num(2).Num(2).Num(3).Num(0).fBytes, "", ""},
      {"catch type naming a text", Image().Num(1).Num(0).Num(2).Num(3).Num(ClassImage::kX).fBytes, "", ""},
      {"catch type past the pool", Image().Num(1).Num(0).Num(2).Num(3).Num(500).fBytes, "", ""},
      {"line pc past the code", "", Image().Num(1).Num(4).Num(1).fBytes, ""},
      {"variable name naming a class", "", "", Image().Num(1).Num(0).Num(4).Num(1).Num(ClassImage::kI).Num(0).fBytes},
      {"a value above 16 bits", "", Image().Num(1).Num(0).Num(0x10000).fBytes, ""},
      {"a count past the bytes", "", Image().Num(1000).Num(0).Num(1).fBytes, ""},
  };
  // In each case one table is wrong and the other two are absent. The handler at 4 and the line at
  // 4 are one past the last byte, the range end at 5 is one past the allowed end, and a count of
  // 1000 has just two numbers behind it.
  for (auto& k : refused) {
    EXPECT_EQ(kClassFormatError, ParseV0(method(k.fExceptions, k.fLines, k.fLocals), &klass)) << k.fWhat;
  }
}

TEST(ImageMethods, ThrowsListsArePushedOnTheClass) {
  ClassImage c{"test/Throws"};
  c.fExtraSlots = 1;
  c.fExtraGroups = Image().Group(kImageInlineClass, 1).Inline("java/io/IOException").fBytes;
  std::string code = Code(kReturn);
  // The throws list comes after the code: a count, then class slots. The second method has no
  // list, so just one record is expected on the class.
  std::string methods =
      Method(0x1 | kV0MethodCode | kV0MethodExceptions, ClassImage::kX, ClassImage::kVoidSig,
             code + Image().Num(2).Num(ClassImage::kFirstExtra).Num(ClassImage::kObject).fBytes) +
      Method(0x1 | kV0MethodCode, ClassImage::kInit, ClassImage::kVoidSig, code);
  ooJClass* klass;
  ASSERT_EQ("", ParseV0(Body(c, 0x21, 0, "", 2, methods), &klass));
  ooThrowsList* list = (ooThrowsList*)klass->fThrows;
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(nullptr, list->fNext);
  EXPECT_EQ(FindMethod(klass, "x"), list->fMethod);
  EXPECT_EQ(0, list->fUnused);
  ASSERT_EQ(2, list->fCount);
  // The list holds name symbols, not slot numbers, in the order of the image.
  EXPECT_EQ("java/io/IOException", Text(list->fNames[0]));
  EXPECT_EQ(TestNameSpace()->fName_Object, list->fNames[1]);

  // Slot 5 is a text, and a thrown type must be a class slot.
  std::string notAClass = Method(0x1 | kV0MethodCode | kV0MethodExceptions, ClassImage::kX, ClassImage::kVoidSig,
                                 code + Image().Num(1).Num(ClassImage::kX).fBytes);
  EXPECT_EQ(kClassFormatError, ParseV0(Body(c, 0x21, 0, "", 1, notAClass), &klass));
}

TEST(ImageMethods, PrecompiledBodiesAreSkippedNeverTaken) {
  ClassImage c{"test/Aot"};
  // The first number is the length of what follows: four single bytes and one word make 8. It lets
  // the parser step over a body it does not take.
  std::string precompiled = Image().Num(8).U1(0).U1(7).U1(0).U1(0).U4(0xCCCCCCCC).fBytes;  // kind 7
  std::string methods = Method(0x1 | kV0MethodCode | kV0MethodPrecompiled, ClassImage::kX, ClassImage::kVoidSig,
                               Code(kReturn) + precompiled);
  u8 noAOT = ooOptions::sInstance.fNoAOT;
  // Cleared so that the body is not passed over merely because of this option.
  ooOptions::sInstance.fNoAOT = 0;
  ooJClass* klass;
  // An EXPECT on purpose: a failing ASSERT would leave the test here and the option would stay
  // changed for the tests after it.
  EXPECT_EQ("", ParseV0(Body(c, 0x21, 0, "", 1, methods), &klass));
  ooOptions::sInstance.fNoAOT = noAOT;
  ooMethod* method = &klass->fMethods[0];
  EXPECT_EQ(nullptr, method->fNativeProc);
  EXPECT_EQ(ooMethod::PUBLIC, method->fFlags);
  EXPECT_NE(nullptr, method->fByteCode);

  // Claims 9 bytes where the image ends after 2.
  std::string tooLong = Method(0x1 | kV0MethodCode | kV0MethodPrecompiled, ClassImage::kX, ClassImage::kVoidSig,
                               Code(kReturn) + Image().Num(9).U1(0).U1(7).fBytes);
  EXPECT_EQ(kClassFormatError, ParseV0(Body(c, 0x21, 0, "", 1, tooLong), &klass));
}

// A finalize method marks the class for finalization, with two exceptions: a static one, and in
// java/lang/Object one whose code is just a return. In other classes even an empty one counts.
TEST(ImageMethods, FinalizeMarksEveryClassButObjectWithItsEmptyBody) {
  const std::string nontrivial("\x03\x57\xB1", 3);
  struct {
    const char* fWhat;
    const char* fClass;
    u32 fSuper;
    std::string fBody;
    u32 fFinalizeFlags;
    bool fFinalization;
  } cases[] = {
      {"a constructor then finalize with a body", "test/F", ClassImage::kObject, nontrivial, 0x4, true},
      {"an empty finalize in a subclass", "test/G", ClassImage::kObject, kReturn, 0x4, true},
      {"Object's empty finalize", "java/lang/Object", 0, kReturn, 0x4, false},
      {"Object's finalize with a body", "java/lang/Object", 0, nontrivial, 0x4, true},
      {"a static finalize", "test/H", ClassImage::kObject, nontrivial, 0xC, false},
  };
  for (auto& k : cases) {
    ClassImage c{k.fClass};
    // The constructor comes first in each case, so finalize has to be recognised at a later place
    // too.
    std::string methods = Method(0x1 | kV0MethodCode, ClassImage::kInit, ClassImage::kVoidSig, Code(kReturn)) +
                          Method(k.fFinalizeFlags | kV0MethodCode, ClassImage::kFinalize, ClassImage::kVoidSig,
                                 Code(k.fBody));
    ooJClass* klass;
    ASSERT_EQ("", ParseV0(Body(c, 0x21, 0, "", 2, methods, k.fSuper), &klass)) << k.fWhat;
    EXPECT_EQ(k.fFinalization, (klass->fInternal & ooClass::FINALIZATION) != 0) << k.fWhat;
  }
}

TEST(ImageMethods, SerializationMethodsMarkTheClass) {
  ClassImage c{"test/Ser"};
  c.fExtraSlots = 7;
  // The texts fill slots 9 to 15, and the bare numbers in the method entries below refer to them.
  c.fExtraGroups = Image()
                       .Group(kImageInlineText, 7)
                       .Inline("readObject").Inline("(Ljava/io/ObjectInputStream;)V")
                       .Inline("writeObject").Inline("(Ljava/io/ObjectOutputStream;)V")
                       .Inline("writeReplace").Inline("()Ljava/lang/Object;")
                       .Inline("readResolve")
                       .fBytes;
  std::string code = Code(kReturn);
  // All four are private (0x2). readResolve in slot 15 shares the descriptor in slot 14 with
  // writeReplace.
  std::string methods = Method(0x2 | kV0MethodCode, 9, 10, code) + Method(0x2 | kV0MethodCode, 11, 12, code) +
                        Method(0x2 | kV0MethodCode, 13, 14, code) + Method(0x2 | kV0MethodCode, 15, 14, code);
  ooJClass* klass;
  ASSERT_EQ("", ParseV0(Body(c, 0x21, 0, "", 4, methods), &klass));
  // The marks are split over two words, two here and two in fMoreFlags. Comparing for equality
  // also shows that no other mark was set.
  EXPECT_EQ(ooClass::HASREADOBJECT | ooClass::HASWRITEOBJECT, klass->fInternal);
  EXPECT_EQ(ooClass::MORE_PREPARSED | ooClass::MORE_WRITEREPLACE | ooClass::MORE_READRESOLVE, klass->fMoreFlags);

  // Static methods of those names mark nothing.
  std::string statics = Method(0xA | kV0MethodCode, 9, 10, code);
  // 0xA is private and static: the name and descriptor match, and still the class stays unmarked.
  ASSERT_EQ("", ParseV0(Body(c, 0x21, 0, "", 1, statics), &klass));
  EXPECT_EQ(0, klass->fInternal);
}

// ---------------------------------------------------------------------------------

// Version 1: signatures and annotations of classes, fields and methods.
TEST(ImageAnnotations, SignaturesAndAnnotationsGoToTheRecords) {
  ClassImage c{"test/Ann"};
  c.fExtraSlots = 5;
  c.fExtraGroups = Image()
                       .Group(kImageInlineText, 3).Inline("LAnno;").Inline("value").Inline("<T:Ljava/lang/Object;>")
                       .Group(kInteger, 1).Num(7)
                       .Group(kImageInlineText, 1).Inline("LHidden;")
                       .fBytes;
  // Texts fill slots 9 to 11, the integer 12 and the last text 13.
  const u32 kAnno = 9, kValue = 10, kSig = 11, kSeven = 12, kHidden = 13;
  // One annotation @Anno(value = 7), and one without pairs.
  std::string annotation = Image().Num(1).Num(kAnno).Num(1).Num(kValue).U1('I').Num(kSeven).fBytes;
  // One annotation of type slot 13 with a pair count of 0.
  std::string hidden = Image().Num(1).Num(kHidden).Num(0).fBytes;
  // Integer table: class public|super with signature, visible, invisible; field with
  // signature and visible; method with code, visible parameter lists and default.
  Tables v1(1, {}, {0x00210002 | 0x008 | 0x010, 0x00010002 | 0x008, 0x04010000 | 0x010 | 0x400 | 0x1000});
  Image image = c.Pool();
  // The first number is an index into the integer table: the class uses entry 0, the field below
  // entry 1 and the method entry 2. No source file index follows, since entry 0 does not ask for
  // one.
  image.Num(0).Num(ClassImage::kThis).Num(ClassImage::kObject);
  // The parts come in a fixed order: signature, visible annotations, invisible ones.
  image.Num(kSig).Raw(annotation).Raw(hidden);
  image.Num(0);                                                             // interfaces
  image.Num(1).Num(1).Num(ClassImage::kX).Num(ClassImage::kI).Num(kSig).Raw(annotation);  // field
  image.Num(1).Num(2).Num(ClassImage::kX).Num(ClassImage::kVoidSig);       // abstract method, no code
  image.Raw(hidden);                                                        // invisible
  // Two lists, the second empty. The count comes from the image and not from the descriptor, which
  // has no parameters.
  image.U1(2).Raw(annotation).Num(0);                                       // parameter lists
  image.U1('I').Num(kSeven);                                                // default
  // Invisible annotations are kept or dropped by an option. In both rounds their bytes must be
  // consumed, because ParseBody checks that the image was read to its end.
  for (int keep = 0; keep < 2; keep++) {
    u8 invisible = ooOptions::sInstance.fInvisible;
    ooOptions::sInstance.fInvisible = (u8)keep;
    ooJClass* klass;
    // The method is abstract: make the class abstract too (an interface would need more).
    std::string body = image.fBytes;
    std::string thrown = ParseBody(body, v1, &klass, 1);
    // Restored before the first ASSERT, which would leave the test on failure and keep the option
    // changed.
    ooOptions::sInstance.fInvisible = invisible;
    ASSERT_EQ("", thrown);
    ooClassAnnotations* block = klass->fAnnotations;
    ASSERT_NE(nullptr, block);
    EXPECT_EQ("<T:Ljava/lang/Object;>", Text(block->fSignature));
    ASSERT_NE(nullptr, block->fVisible);
    ASSERT_EQ(1, block->fVisible->fCount);
    ooAnnotation* a = block->fVisible->fAnnotations[0];
    EXPECT_EQ("LAnno;", Text(a->fType));
    ASSERT_EQ(1, a->fPairCount);
    EXPECT_EQ("value", Text(a->fPairs[0].fName));
    EXPECT_EQ((u32)'I', a->fPairs[0].fValue.fTag);
    // The value is already fetched from the pool: 7 itself, not its slot number 12.
    EXPECT_EQ(7u, a->fPairs[0].fValue.fWord0);
    if (keep) {
      ASSERT_NE(nullptr, block->fInvisible);
      EXPECT_EQ("LHidden;", Text(block->fInvisible->fAnnotations[0]->fType));
    } else {
      EXPECT_EQ(nullptr, block->fInvisible);
    }

    // Annotations are not in the field record itself; they are looked up by its address.
    ooFieldAnnotations* field = ooJClass::FindFieldAnnotations(&klass->fFields[0]);
    ASSERT_NE(nullptr, field);
    EXPECT_EQ("<T:Ljava/lang/Object;>", Text(field->fSignature));
    EXPECT_EQ(1, field->fVisible->fCount);

    ooMethod* method = &klass->fMethods[0];
    EXPECT_EQ(ooMethod::PUBLIC | ooMethod::ABSTRACT, method->fFlags);
    ooMethodAnnotations* record = ooJClass::FindMethodAnnotations(method);
    ASSERT_NE(nullptr, record);
    // Entry 2 asks for neither a signature nor visible annotations, so both stay null even though
    // the record exists.
    EXPECT_EQ(nullptr, record->fSignature);
    EXPECT_EQ(nullptr, record->fVisible);
    EXPECT_EQ(keep ? 1 : 0, record->fInvisible != nullptr);
    ASSERT_EQ(2, record->fVisibleParameterCount);
    ASSERT_NE(nullptr, record->fVisibleParameters[0]);
    EXPECT_EQ("LAnno;", Text(record->fVisibleParameters[0]->fAnnotations[0]->fType));
    // An empty parameter list is stored as null, yet it keeps its place in the count of 2.
    EXPECT_EQ(nullptr, record->fVisibleParameters[1]);
    EXPECT_EQ((u32)'I', record->fDefault.fTag);
    EXPECT_EQ(7u, record->fDefault.fWord0);
  }
}

TEST(ImageAnnotations, AnnotationsWithBadIndexesAreRefused) {
  ClassImage c{"test/BadAnn"};
  Tables v1(1, {}, {0x00210008});
  Image image = c.Pool();
  image.Num(0).Num(ClassImage::kThis).Num(ClassImage::kObject);
  // A count of 1, the type in slot 1 and no pairs: the wrong kind of slot is the fault being
  // tried.
  image.Num(1).Num(ClassImage::kObject).Num(0);  // type index names a class, not a text
  image.Num(0).Num(0).Num(0);
  ooJClass* klass;
  EXPECT_EQ(kClassFormatError, ParseBody(image.fBytes, v1, &klass, 1));
}

// ---------------------------------------------------------------------------------

// A class using every kind of part, for the truncation and corruption sweeps.
std::string RichImage() {
  ClassImage c{"test/Rich"};
  // Slots 9 to 14 hold an integer, two texts, a method reference, a name-and-type and a counted
  // text.
  c.fExtraSlots = 6;
  c.fExtraGroups = Image()
                       .Group(kInteger, 1).Num(5)
                       .Group(kImageInlineText, 2).Inline("Rich.java").Inline("LAnno;")
                       .Group(kMethodref, 1).Num(ClassImage::kObject).Num(13)
                       .Group(kNameAndType, 1).Num(ClassImage::kInit).Num(ClassImage::kVoidSig)
                       .Group(kImageInlineText, 1).Counted("c")
                       .fBytes;
  Image image = c.Pool();
  // The 0x100 bit in 0x121 calls for the source file index, here slot 10.
  image.Num(0x121).Num(ClassImage::kThis).Num(ClassImage::kObject).Num(10);
  // One interface, named by the class slot of Object.
  image.Num(1).Num(ClassImage::kObject);
  image.Num(2);
  image.Num(0x18 | kV0FieldConstant).Num(ClassImage::kX).Num(ClassImage::kI).Num(9);
  // A private synthetic field named by the counted text in slot 14.
  image.Num(0x2 | kV0FieldSynthetic).Num(14).Num(ClassImage::kJ);
  image.Num(2);
  std::string code("\x2A\xB7\x00\x0C\xB1", 5);
  image.Num(0x1 | kV0MethodCode | kV0MethodExceptions).Num(ClassImage::kInit).Num(ClassImage::kVoidSig);
  // Table flags 7 announce all three tables, which the next three lines write in order. The throws
  // list follows them.
  image.U1(7).Num(1).Num(1).Num((u32)code.size()).Raw(code);
  // Covers positions 0 to 4 with the handler at 4, the last byte of the five.
  image.Num(1).Num(0).Num(4).Num(4).Num(ClassImage::kObject);
  image.Num(1).Num(0).Num(12);
  image.Num(1).Num(0).Num(5).Num(ClassImage::kX).Num(ClassImage::kI).Num(0);
  image.Num(1).Num(ClassImage::kObject);
  image.Num(0x1 | kV0MethodCode | kV0MethodPrecompiled).Num(ClassImage::kFinalize).Num(ClassImage::kVoidSig);
  // The precompiled body ends the image and its length of 4 covers exactly the word behind it, so
  // a cut in the very last bytes is noticed too.
  image.Raw(Code(kReturn)).Num(4).U4(0x00070000);
  return image.fBytes;
}

TEST(ImageRobustness, EveryTruncationIsRefused) {
  std::string rich = RichImage();
  ooJClass* klass;
  // The whole image must parse first; otherwise the refusals below would prove nothing about the
  // cuts.
  ASSERT_EQ("", ParseV0(rich, &klass));
  EXPECT_EQ(2, klass->fMethodCount);
  // n = 0 leaves just the prefix words, which ParseBody adds after the cut and which are thus not
  // cut themselves.
  for (size_t n = 0; n < rich.size(); n++) {
    EXPECT_EQ(kClassFormatError, ParseV0(rich.substr(0, n), &klass)) << "cut at " << n;
  }
}

TEST(ImageRobustness, CorruptedBytesAreReadOrRefusedNeverOverrun) {
  std::string rich = RichImage();
  // 0x80 and 0xFF have the continuation bit and run a number on into the next byte, 0x7F is the
  // largest number of one byte, and 0 and 1 upset counts and flags.
  const u8 kReplacements[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
  for (int verified = 0; verified < 2; verified++) {
    Verification verification(verified != 0);
    for (size_t i = 0; i < rich.size(); i++) {
      for (u8 replacement : kReplacements) {
        // Starts from the intact image each time, so exactly one byte is replaced per parse.
        std::string bytes = rich;
        bytes[i] = (char)replacement;
        ooJClass* klass;
        // No check for a complete read: a count made smaller can let the parse succeed with bytes
        // left over.
        std::string thrown = ParseV0(bytes, &klass, false);
        // A changed byte may still give a readable class, so success counts as well; any other
        // exception type fails the test.
        EXPECT_TRUE(thrown == "" || thrown == kClassFormatError || thrown == "java/lang/VerifyError")
            << "byte " << i << " = " << (int)replacement << ": " << thrown;
      }
    }
  }
}

}  // namespace
