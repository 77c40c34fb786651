// The class-file parser on hand-made files: the header and its version and superclass rules,
// the constant pool with the cross-index checks every class gets, texts, the length rule, class
// flags and class attributes.
#include <string.h>

#include "classes/ooAccessFlags.h"
#include "classes/ooJClassAnnotations.h"
#include "classfile_support.h"
#include "options/ooOptions.h"

namespace {

// Builds small class files by hand, usually with one thing out of order, and compares the string
// from Parse with the expected outcome or inspects the records of a class that was taken. Many
// tests are tables whose rows each get a fresh ClassFile, and several run with verification off
// and on to tell checks made on every class from those made only on verified ones. Comparisons are
// exact: "" is success, and a bare kClassFormatError also demands that the error has no message.
// The name space is shared, so interned symbols can outlive the test that made them.
const std::string kClassFormatError = "java/lang/ClassFormatError";

// A class whose only member is its constructor.
ClassFile Simple(const std::string& name = "test/Simple") {
  // Fills slots 1 to 9: the two class names with their Class entries, "<init>", "()V", the
  // NameAndType, the Methodref and "Code". The pool count is therefore 10, and the next constant
  // added gets slot 10.
  ClassFile c(name);
  c.Constructor();
  return c;
}

// The rows 44 and 51 lie just outside the accepted range. Everything after the version words is
// the same in each row, so the version alone decides.
TEST(ClassFileHeader, MajorVersions45To50AreTakenWhateverTheMinor) {
  struct {
    u32 fMajor, fMinor;
    bool fTaken;
  } cases[] = {{44, 0, false}, {45, 0, true}, {45, 3, true}, {48, 0, true},
               {49, 0, true},  {50, 0, true}, {50, 0xFFFF, true}, {51, 0, false}};
  for (auto& k : cases) {
    ClassFile c = Simple();
    c.fMajor = k.fMajor;
    c.fMinor = k.fMinor;
    EXPECT_EQ(k.fTaken ? "" : kClassFormatError, Parse(c.Build())) << k.fMajor << "." << k.fMinor;
  }
}

// Passing a counter changes the rule: with one, bytes after the class are left to the caller and
// the counter tells where the class ended; without one, they are an error.
TEST(ClassFileHeader, TheBytesMustBeExactlyOneClassUnlessTheCallerCountsThem) {
  ClassFile c = Simple();
  std::string bytes = c.Build();
  u32 consumed = 0;
  EXPECT_EQ("", Parse(bytes, nullptr, &consumed));
  EXPECT_EQ(bytes.size(), consumed);
  EXPECT_EQ("java/lang/ClassFormatError: Invalid class file length", Parse(bytes + "x"));
  // Reset so that the value from the first parse cannot satisfy the check below.
  consumed = 0;
  EXPECT_EQ("", Parse(bytes + "x", nullptr, &consumed));
  EXPECT_EQ(bytes.size(), consumed);
  // One byte too few is found while reading and has no message, unlike one byte too many.
  EXPECT_EQ(kClassFormatError, Parse(bytes.substr(0, bytes.size() - 1)));
}

TEST(ClassFileHeader, SuperclassRules) {
  // An empty fSuper is written as superclass index 0. The access word 0x21 is public with the
  // super bit, and 0x601 is public, interface and abstract.
  struct {
    const char* fCase;
    std::string fName, fSuper;
    u32 fAccess;
    std::string fThrown;
  } cases[] = {
      {"a class without a superclass", "test/Orphan", "", 0x21, kClassFormatError},
      {"java/lang/Object without a superclass", "java/lang/Object", "", 0x21, ""},
      {"an interface extending Object", "test/I", "java/lang/Object", 0x601, ""},
      {"an interface extending Thread", "test/I", "java/lang/Thread", 0x601, kClassFormatError},
      {"an interface extending itself", "test/I", "test/I", 0x601, "java/lang/ClassCircularityError: test/I"},
      {"a class extending itself is left to linking", "test/C", "test/C", 0x21, ""},
  };
  for (auto& k : cases) {
    // No constructor is added, so the interface rows are not refused for a member that an
    // interface may not have.
    ClassFile c(k.fName, k.fSuper, k.fAccess);
    EXPECT_EQ(k.fThrown, Parse(c.Build())) << k.fCase;
  }
}

// Empty name parts and array names are bad, while a part such as 1C is good although it is no Java
// identifier. The parser therefore looks at the separators and brackets and does not apply the
// rules of the language.
TEST(ClassFileHeader, ClassNamesAreCheckedWhenVerified) {
  struct {
    const char* fName;
    const char* fSuper;
    bool fGood;
  } cases[] = {{"a/b/C", "java/lang/Object", true},  {"a//C", "java/lang/Object", false},
               {"a/C/", "java/lang/Object", false},  {"[I", "java/lang/Object", false},
               {"a/C", "java//Object", false},       {"a/1C", "java/lang/Object", true}};
  for (auto& k : cases) {
    ClassFile c(k.fName, k.fSuper);
    for (bool verified : {false, true}) {
      Verification v(verified);
      // A bad name is refused only in the verified round: a//C parses without complaint when
      // verification is off.
      EXPECT_EQ(verified && !k.fGood ? kClassFormatError : "", Parse(c.Build())) << k.fName << " " << k.fSuper;
    }
  }
}

TEST(ClassFileHeader, AccessFlagsAreTranslatedAndTheWordKept) {
  // The expected flags use the VM's own bits, not those of the class file. For 0x0021 only
  // kClassPublic is expected: the super bit has no flag there but stays in fAccessFlags, which
  // must equal the word as written.
  struct {
    u32 fAccess;
    bool fTaken;
    u32 fFlags;
  } cases[] = {
      {0x0021, true, kClassPublic},
      {0x0601, true, kClassInterface | kClassPublic | kClassAbstract},
      {0x0210, false, 0},  // a final interface
      {0x0431, false, 0},  // final and abstract
      {0x0031, true, kClassPublic | kClassFinal},
  };
  for (auto& k : cases) {
    ClassFile c("test/F", "java/lang/Object", k.fAccess);
    ooJClass* klass = nullptr;
    ASSERT_EQ(k.fTaken ? "" : kClassFormatError, Parse(c.Build(), &klass)) << std::hex << k.fAccess;
    // After a refusal the record is not a finished class, so its flags are not looked at.
    if (!k.fTaken) continue;
    EXPECT_EQ(k.fFlags, klass->fFlags) << std::hex << k.fAccess;
    EXPECT_EQ(k.fAccess, klass->fAccessFlags);
  }
  // The word 0x4031 is enum, super, final and public. The class has no fields, so its serial UID
  // of 0 comes from being an enum, not from a constant.
  ClassFile e("test/E", "java/lang/Enum", 0x4031);
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(e.Build(), &klass));
  EXPECT_TRUE(klass->fMoreFlags & ooClass::MORE_ENUM);
  EXPECT_TRUE(klass->fInternal & ooClass::HASSERIALUID);
  EXPECT_EQ(0u, klass->fSerialUID);
}

// ---------------------------------------------------------------------------------
// Constant pool

TEST(ClassFilePool, SlotsHoldSymbolsValuesAndIndexes) {
  ClassFile c = Simple("test/Pool");
  u32 text = c.Utf8("hello");
  // Shares the text entry made just above, which is why the two slots can be compared below.
  u32 string = c.String("hello");
  u32 integer = c.Integer(0xFFFFFFFE);
  u32 single = c.Float(0x3FC00000);
  u32 wide = c.Long(0x0102030405060708ull);
  u32 real = c.Double(0x3FF8000000000000ull);
  u32 other = c.Class("test/Other");
  u32 method = c.Methodref("test/Other", "m", "()V");
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  u32* slots = klass->fConstants;
  u8* tags = klass->fTags;
  // Index 0 names no constant, so the parser keeps the pool count there.
  EXPECT_EQ(c.SlotCount(), slots[0]);
  EXPECT_EQ(ooJClass::kUtf8, tags[text]);
  // A slot is 32 bits wide and holds a symbol as its address narrowed to u32, so this works only
  // while such objects lie at addresses that fit in 32 bits.
  EXPECT_EQ((u32)(uintptr_t)Intern("hello"), slots[text]);
  // A String constant holds the very symbol of the text it names.
  EXPECT_EQ(ooJClass::kString, tags[string]);
  EXPECT_EQ(slots[text], slots[string]);
  EXPECT_EQ(0xFFFFFFFEu, slots[integer]);
  EXPECT_EQ(0x3FC00000u, slots[single]);
  EXPECT_EQ(ooJClass::kLong, tags[wide]);
  // The file stores the high word first and the slots hold the low one first, so
  // 0x0102030405060708 puts 0x05060708 in the first slot and 0x01020304 in the second.
  EXPECT_EQ(0x05060708u, slots[wide]);  // low word first
  EXPECT_EQ(0x01020304u, slots[wide + 1]);
  // Tag 0 marks the second half as no constant, so an index that points at it matches no expected
  // kind and is refused.
  EXPECT_EQ(0, tags[wide + 1]);
  EXPECT_EQ(0u, slots[real]);
  EXPECT_EQ(0x3FF80000u, slots[real + 1]);
  EXPECT_EQ(ooJClass::kClass, tags[other]);
  // Another class is still unresolved: its slot holds the symbol of its name, whereas the slot of
  // the class itself, checked below, holds the class record.
  EXPECT_EQ((u32)(uintptr_t)Intern("test/Other"), slots[other]);
  EXPECT_EQ(ooJClass::kMethodref, tags[method]);
  // The low half of a member reference is the slot of its class, still an index and not a pointer.
  EXPECT_EQ(other, slots[method] & 0xFFFF);
  // The class's own slot holds the class itself, resolved.
  EXPECT_EQ(ooJClass::kClass | ooJClass::kResolved, tags[c.fThis]);
  EXPECT_EQ((u32)(uintptr_t)klass, slots[c.fThis]);
  EXPECT_EQ("test/Pool", Text(klass->fName));
}

// Cross-index faults are refused whether or not the class is verified: the parsers and
// resolution read each slot as the kind its tag promises.
TEST(ClassFilePool, CrossIndexFaultsAreRefusedVerifiedOrNot) {
  // Nothing else in the file refers to the faulty constant, so a refusal shows that the pool is
  // checked as a whole and not just where it is used. The Long and Double rows pass a slot count
  // of 1, which makes the pool end between the two halves.
  struct {
    const char* fCase;
    void (*fAdd)(ClassFile*);
  } cases[] = {
      {"Class naming an Integer", [](ClassFile* c) { c->Raw(7, U2(c->Integer(5))); }},
      {"Class naming slot 0", [](ClassFile* c) { c->Raw(7, U2(0)); }},
      {"String past the pool", [](ClassFile* c) { c->Raw(8, U2(999)); }},
      {"String naming a Class", [](ClassFile* c) { c->Raw(8, U2(c->Class("x/Y"))); }},
      {"Methodref naming a text as its class",
       [](ClassFile* c) { c->Raw(10, U2(c->Utf8("x/Y")) + U2(c->NameAndType("m", "()V"))); }},
      {"Fieldref naming a Class as its name and type", [](ClassFile* c) { c->Raw(9, U2(c->Class("x/Y")) + U2(c->Class("x/Y"))); }},
      {"InterfaceMethodref with index 0", [](ClassFile* c) { c->Raw(11, U2(0) + U2(c->NameAndType("m", "()V"))); }},
      {"NameAndType naming an Integer", [](ClassFile* c) { c->Raw(12, U2(c->Utf8("m")) + U2(c->Integer(7))); }},
      {"a text naming the second half of a Long",
       [](ClassFile* c) { c->Raw(8, U2(c->Long(1) + 1)); }},
      {"a Long in the last slot", [](ClassFile* c) { c->Raw(5, U4(0) + U4(1), 1); }},
      {"a Double in the last slot", [](ClassFile* c) { c->Raw(6, U4(0) + U4(1), 1); }},
      {"tag 2", [](ClassFile* c) { c->Raw(2, U2(0)); }},
      {"tag 13", [](ClassFile* c) { c->Raw(13, U2(0)); }},
  };
  for (auto& k : cases) {
    for (bool verified : {false, true}) {
      Verification v(verified);
      // Needed anew for each round, since Raw would add the faulty entry to the same pool again.
      ClassFile c = Simple();
      k.fAdd(&c);
      EXPECT_EQ(kClassFormatError, Parse(c.Build())) << k.fCase << (verified ? " (verified)" : "");
    }
  }
}

TEST(ClassFilePool, ALongCanEndThePoolWhenBothHalvesFit) {
  ClassFile c = Simple();
  // Takes slots 10 and 11 after the nine of Simple, so the count is 12, which is wide + 2. This is
  // the accepted neighbour of the case in which the second half does not fit.
  u32 wide = c.Long(42);
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  EXPECT_EQ(wide + 2, klass->fConstants[0]);
  EXPECT_EQ(42u, klass->fConstants[wide]);
}

TEST(ClassFilePool, CountsThatCannotBeHonestAreRefused) {
  // The real count is 10. A count of 1 declares an empty pool, so no slot could name the class,
  // and 0xFFFF asks for far more constants than the file has bytes for.
  for (u32 count : {0u, 1u, 0xFFFFu}) {
    std::string bytes = Simple().Build();
    bytes.replace(8, 2, U2(count));  // the pool count follows magic and versions
    EXPECT_EQ(kClassFormatError, Parse(bytes)) << count;
  }
}

// Texts must be well-formed modified UTF-8, verified or not: every lead byte has all its
// continuation bytes, and no NUL, 0xF0-0xFF or stray continuation byte appears.
TEST(ClassFilePool, TextsMustBeModifiedUTF8EvenUnverified) {
  // Lengths are given explicitly because a text may contain a zero byte: without the 3, the last
  // row would end after its first letter and be accepted.
  struct {
    std::string fText;
    bool fTakes;
  } cases[] = {
      {std::string("\xC3\xA9", 2), true},         // a two-byte character
      {std::string("\xE2\x82\xAC", 3), true},     // a three-byte character
      {std::string("\xC0\x80", 2), true},         // the two-byte form of NUL
      {std::string("\xED\xA0\xBD", 3), true},     // a surrogate, as modified UTF-8 codes it
      {std::string("", 0), true},
      {std::string("\xE0\x41", 2), false},        // a lead byte without its continuation
      {std::string("\xE2\x82\x41", 3), false},    // ... without its second one
      {std::string("Hello\xC3world", 11), false},
      {std::string("\x80", 1), false},             // a continuation at a start
      {std::string("a\xF0", 2), false},            // no character starts with F0
      {std::string("\xF0\x9F\x98\x80", 4), false}, // standard UTF-8's four-byte form
      {std::string("\xFF", 1), false},
      {std::string("\xC3", 1), false},             // the string ends inside a character
      {std::string("\xE2\x82", 2), false},
      {std::string("a\0b", 3), false},             // no raw NUL
  };
  for (auto& k : cases) {
    for (bool verified : {false, true}) {
      Verification v(verified);
      ClassFile c = Simple();
      // The text is not used by anything, so the check has to cover each text in the pool. Being
      // raw bytes with a length in front, a malformed one does not disturb the entries around it.
      c.Utf8(k.fText);
      EXPECT_EQ(k.fTakes ? "" : std::string(kClassFormatError) + ": Illegal UTF8 string in constant pool",
                Parse(c.Build()))
          << testing::PrintToString(k.fText) << (verified ? " verified" : " unverified");
    }
  }
}

TEST(ClassFilePool, SymbolsOfClassesWithALoaderAreWeak) {
  ClassFile c = Simple();
  // The text has to be unique to this test: had a class without a loader interned it before, the
  // symbol would already be strong and the first check would fail.
  u32 text = c.Utf8("only/in/a/loader/class");
  std::string bytes = c.Build();
  ooJClass* klass = nullptr;
  std::string thrown = ThrownBy([&] {
    ooObject* loader = (ooObject*)TestNameSpace()->fName_Object;  // any object will do as the loader
    // Calls the parser directly because the Parse helper passes no loader. The bytes string
    // outlives the call, so its data can be handed over without a copy.
    ooJClass::Allocate(TestNameSpace(), loader, nullptr, &klass);
    ooJClass::Parse(klass, (const u8*)bytes.data(), (u32)bytes.size());
  });
  ASSERT_EQ("", thrown);
  ooString* symbol = (ooString*)(uintptr_t)klass->fConstants[text];
  EXPECT_TRUE(symbol->fUTFLengthFlags & kStringWeakIntern);
  // The same text in a class without a loader makes it strong.
  ASSERT_EQ("", Parse(bytes));
  // Looks at the same symbol object as before, so the second parse must have changed it in place
  // and not made a strong twin.
  EXPECT_FALSE(symbol->fUTFLengthFlags & kStringWeakIntern);
}

// ---------------------------------------------------------------------------------
// Interfaces and class attributes

TEST(ClassFileAttributes, InterfacesAreClassNames) {
  ClassFile c = Simple();
  // One ClassFile serves the whole test: only fInterfaces is replaced between builds, and
  // constants from earlier steps stay in the pool unused.
  c.fInterfaces = {c.Class("java/lang/Runnable"), c.Class("java/io/Serializable")};
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  ASSERT_EQ(2, klass->fInterfaceCount);
  EXPECT_EQ("java/lang/Runnable", Text(klass->fInterfaceNames[0]));
  EXPECT_EQ("java/io/Serializable", Text(klass->fInterfaceNames[1]));
  // The index is valid and the text is right, but the slot is a text and not a Class entry.
  c.fInterfaces = {c.Utf8("java/lang/Runnable")};
  EXPECT_EQ(kClassFormatError, Parse(c.Build()));
  // An interface listed twice, unverified too (two slots naming one text are one symbol).
  u32 runnable = c.Class("java/lang/Runnable");
  const std::string twice = std::string(kClassFormatError) + ": Duplicate interface name";
  c.fInterfaces = {runnable, c.Class("java/io/Serializable"), runnable};
  EXPECT_EQ(twice, Parse(c.Build()));
  // Raw skips sharing and makes a second Class entry for the same text. The two indexes differ, so
  // the duplicate can be found only by comparing the names.
  c.fInterfaces = {runnable, c.Raw(7, U2(c.Utf8("java/lang/Runnable")))};
  EXPECT_EQ(twice, Parse(c.Build()));
  // Switched on only from here, because an empty name part is refused just for verified classes.
  // The object restores the switches when the test ends.
  Verification v(true);
  c.fInterfaces = {c.Class("java//Runnable")};
  EXPECT_EQ(kClassFormatError, Parse(c.Build()));
}

// A class constant that names an array must be an array descriptor of at most 255 dimensions.
TEST(ClassFilePool, ArrayClassConstantsAreDescriptors) {
  const std::string voidArray = std::string(kClassFormatError) + ": Invalid array element type in array";
  // The rows of 255 and 256 brackets sit on both sides of the limit. A lone [ lacks an element
  // type, and [Ljava/lang/String lacks its closing semicolon. Only a void element has a message of
  // its own.
  struct {
    std::string fName;
    std::string fThrown;  // "" when the constant is taken
  } cases[] = {
      {"[I", ""},
      {"[[Ljava/lang/String;", ""},
      {std::string(255, '[') + "I", ""},
      {std::string(256, '[') + "I", kClassFormatError},
      {"[", kClassFormatError},
      {"[Ljava/lang/String", kClassFormatError},
      {"[V", voidArray},
      {"[[V", voidArray},
  };
  for (auto& k : cases) {
    ClassFile c = Simple();
    // Adding the constant is enough; no instruction or member has to use the array class for its
    // name to be checked.
    c.Class(k.fName);
    EXPECT_EQ(k.fThrown, Parse(c.Build())) << k.fName;
  }
}

TEST(ClassFileAttributes, DebugInformationDeprecationSignatureAndEnclosingMethod) {
  ClassFile c = Simple("test/Attributes");
  u32 enclosing = c.Class("test/Outer");
  u32 nameAndType = c.NameAndType("run", "()V");
  // Each call adds its texts to the pool while the list is being built, so they are all in place
  // before Build. An attribute with a name the parser does not know, like the last one, must be
  // skipped by its length.
  c.fAttributes = {c.Attribute("SourceFile", U2(c.Utf8("Attributes.java"))),
                   c.Attribute("SourceDir", U2(c.Utf8("src/test"))),
                   c.Attribute("AbsoluteSourcePath", U2(c.Utf8("/abs"))),
                   c.Attribute("Deprecated", ""),
                   c.Attribute("Synthetic", ""),
                   c.Attribute("Signature", U2(c.Utf8("<T:Ljava/lang/Object;>Ljava/lang/Object;"))),
                   c.Attribute("EnclosingMethod", U2(enclosing) + U2(nameAndType)),
                   c.Attribute("SomethingElse", "whatever")};
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  ASSERT_NE(nullptr, klass->fDebugInfo);
  EXPECT_EQ("Attributes.java", Text(klass->fDebugInfo[0]));
  EXPECT_EQ("src/test", Text(klass->fDebugInfo[1]));
  EXPECT_TRUE(klass->fFlags & ooClass::DEPRECATED);
  ASSERT_NE(nullptr, klass->fAnnotations);
  EXPECT_EQ("<T:Ljava/lang/Object;>Ljava/lang/Object;", Text(klass->fAnnotations->fSignature));
  // The enclosing class and method stay pool indexes; parsing does not turn them into names or
  // classes.
  EXPECT_EQ(enclosing, klass->fEnclosingClassIndex);
  EXPECT_EQ(nameAndType, klass->fEnclosingNameAndTypeIndex);
}

TEST(ClassFileAttributes, AttributesOfTheWrongShapeAreRefused) {
  // Each function adds the constants it needs to the given ClassFile and returns the whole
  // attribute. The row with two InnerClasses entries holds 2 + 8 = 10 bytes where its count asks
  // for 18. The last row is put together by hand because Attribute would name it by a text.
  struct {
    const char* fCase;
    std::string (*fMake)(ClassFile*);
  } cases[] = {
      {"SourceFile of length 3", [](ClassFile* c) { return c->Attribute("SourceFile", U2(c->Utf8("A.java")) + "x"); }},
      {"SourceFile naming a Class", [](ClassFile* c) { return c->Attribute("SourceFile", U2(c->Class("A"))); }},
      {"Deprecated with a byte", [](ClassFile* c) { return c->Attribute("Deprecated", "x"); }},
      {"Synthetic with a byte", [](ClassFile* c) { return c->Attribute("Synthetic", "x"); }},
      {"EnclosingMethod naming a text", [](ClassFile* c) { return c->Attribute("EnclosingMethod", U2(c->Utf8("A")) + U2(0)); }},
      {"EnclosingMethod naming a Class as its method",
       [](ClassFile* c) { return c->Attribute("EnclosingMethod", U2(c->Class("A")) + U2(c->Class("A"))); }},
      {"InnerClasses of length 2, no classes", [](ClassFile* c) { return c->Attribute("InnerClasses", U2(0)); }},
      {"InnerClasses shorter than its count",
       [](ClassFile* c) { return c->Attribute("InnerClasses", U2(2) + U2(c->Class("A$B")) + U2(0) + U2(0) + U2(8)); }},
      {"InnerClasses naming a text as inner class",
       [](ClassFile* c) { return c->Attribute("InnerClasses", U2(1) + U2(c->Utf8("A$B")) + U2(0) + U2(0) + U2(8)); }},
      {"an attribute running past the class",
       [](ClassFile* c) { return c->Attribute("Unknown", "abc", 4); }},
      {"an attribute named by a Class", [](ClassFile* c) { return U2(c->Class("Code")) + U4(0); }},
  };
  for (auto& k : cases) {
    ClassFile c = Simple();
    c.fAttributes = {k.fMake(&c)};
    EXPECT_EQ(kClassFormatError, Parse(c.Build())) << k.fCase;
  }
  // Two Signatures or two annotation lists of a class are refused.
  ClassFile c = Simple();
  // Both copies are valid and identical, so it is the repetition that is refused and not a
  // conflict between them.
  c.fAttributes = {c.Attribute("Signature", U2(c.Utf8("LA;"))), c.Attribute("Signature", U2(c.Utf8("LA;")))};
  EXPECT_EQ(kClassFormatError, Parse(c.Build()));
  u32 type = c.Utf8("Lp/A;");
  // One annotation of that type with no pairs, six bytes in all. With the "x" added further down
  // the stated length becomes 7, so reading ends one byte before the attribute does.
  std::string list = U2(1) + U2(type) + U2(0);
  c.fAttributes = {c.Attribute("RuntimeVisibleAnnotations", list), c.Attribute("RuntimeVisibleAnnotations", list)};
  EXPECT_EQ(kClassFormatError, Parse(c.Build()));
  // A list that does not use its whole length is refused.
  c.fAttributes = {c.Attribute("RuntimeVisibleAnnotations", list + "x")};
  EXPECT_EQ(kClassFormatError, Parse(c.Build()));
}

TEST(ClassFileAttributes, InnerClassesAreRecordedAndTheOwnEntryGivesTheFlags) {
  ClassFile c("test/Outer$Inner", "java/lang/Object", 0x20);
  c.Constructor();
  // Answers the slot that is already fThis, since equal Class constants are shared.
  u32 self = c.Class("test/Outer$Inner");
  u32 outer = c.Class("test/Outer");
  u32 anonymous = c.Class("test/Outer$1");
  // A count and two entries of four words: inner class, outer class, name and flags. Zero for
  // outer class and name means there is none, and both must come out as null.
  std::string table = U2(2) + U2(self) + U2(outer) + U2(c.Utf8("Inner")) + U2(0x19) +  // public static final
                      U2(anonymous) + U2(0) + U2(0) + U2(0);
  c.fAttributes = {c.Attribute("InnerClasses", table)};
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  ASSERT_EQ(2, klass->fInnerClassCount);
  ooInnerClass* records = klass->fInnerClasses;
  EXPECT_EQ("test/Outer$Inner", Text(records[0].fInner));
  EXPECT_EQ("test/Outer", Text(records[0].fOuter));
  EXPECT_EQ("Inner", Text(records[0].fName));
  EXPECT_EQ(0x19u, records[0].fFlags);
  EXPECT_EQ("test/Outer$1", Text(records[1].fInner));
  EXPECT_EQ(nullptr, records[1].fOuter);
  EXPECT_EQ(nullptr, records[1].fName);
  // The header word 0x20 is neither public nor final, so both flags can come only from the entry's
  // 0x19. Its static bit is not expected here but does stay in fAccessFlags, where the super bit
  // is added.
  EXPECT_EQ(kClassPublic | kClassFinal, klass->fFlags);
  EXPECT_EQ(0x19 | ooClass::ACC_SUPER, klass->fAccessFlags);

  // The own entry may not make a class an interface: its members were read as a class's.
  ClassFile d("test/Outer$Inner", "java/lang/Object", 0x20);
  u32 own = d.Class("test/Outer$Inner");
  // The word 0x609 is public, static, interface and abstract, while the header describes an
  // ordinary class.
  d.fAttributes = {d.Attribute("InnerClasses", U2(1) + U2(own) + U2(0) + U2(0) + U2(0x609))};
  EXPECT_EQ(kClassFormatError, Parse(d.Build()));
}

TEST(ClassFileAttributes, InvisibleAnnotationsAreKeptOnlyWithXinvisible) {
  ClassFile c = Simple();
  u32 type = c.Utf8("Lp/A;");
  std::string list = U2(1) + U2(type) + U2(0);
  c.fAttributes = {c.Attribute("RuntimeVisibleAnnotations", list), c.Attribute("RuntimeInvisibleAnnotations", list)};
  for (u8 keep : {0, 1}) {
    // Restored right after the parse and before any ASSERT, because a failing ASSERT leaves the
    // function at once and would let the changed option leak into later tests.
    u8 saved = ooOptions::sInstance.fInvisible;
    ooOptions::sInstance.fInvisible = keep;
    ooJClass* klass = nullptr;
    std::string thrown = Parse(c.Build(), &klass);
    ooOptions::sInstance.fInvisible = saved;
    ASSERT_EQ("", thrown);
    ASSERT_NE(nullptr, klass->fAnnotations);
    ASSERT_NE(nullptr, klass->fAnnotations->fVisible);
    EXPECT_EQ("Lp/A;", Text(klass->fAnnotations->fVisible->fAnnotations[0]->fType));
    // Both lists have the same content, so the option alone decides: with 0 the invisible list is
    // null, with 1 it is recorded, and the visible one is there both times.
    EXPECT_EQ(keep != 0, klass->fAnnotations->fInvisible != nullptr);
  }
}

}  // namespace
