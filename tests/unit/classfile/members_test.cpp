// The class-file parser's members: field flags and attributes, the static-data layout and its
// constants, method flags and attributes, code with its tables, throws lists, special-method
// marks, annotations on members, and descriptors walked without reading past their end.
#include <string.h>

#include "classes/ooAccessFlags.h"
#include "classes/ooAnnotation.h"
#include "classes/ooByteCode.h"
#include "classes/ooField.h"
#include "classes/ooJClassAnnotations.h"
#include "classes/ooMethod.h"
#include "classfile_support.h"

namespace {

// Builds small class files in memory, parses them and checks the outcome. A ClassFile collects
// constants, fields and methods, Build turns it into bytes, and Parse returns an empty string for
// a class it takes or an exception name for one it refuses. For a class that is taken, the tests
// go on to read the resulting ooJClass: its fields, methods, static data and annotation records.
// Constants have to be added to the same ClassFile that uses their index, and before Build. Where
// the verification mode matters, a Verification object is declared ahead of Parse and holds for
// its scope.
const std::string kClassFormatError = "java/lang/ClassFormatError";

// The constructor added here takes a place among the methods, so tests built on this helper look
// methods up by name. The test that reads fMethods[0] makes its ClassFile directly instead.
ClassFile Simple(const std::string& name = "test/Members") {
  ClassFile c(name);
  c.Constructor();
  return c;
}

// ---------------------------------------------------------------------------------
// Fields

TEST(ClassFileFields, FlagsAreTranslatedAndChecked) {
  // A class access of 0x21 is an ordinary public class and 0x601 a public abstract interface,
  // whose fields must be public, static and final. Rows that are refused carry 0 in fFlags, which
  // is not compared.
  struct {
    u32 fClassAccess, fAccess;
    const char* fDescriptor;
    bool fTaken;
    // The whole word is compared, so a stray bit fails too. In the J row, 0x00CA is private 0x02,
    // static 0x08, volatile 0x40 and transient 0x80, while the 64-bit mark comes from the
    // descriptor and not from the access word.
    u32 fFlags;
  } cases[] = {
      {0x21, 0x0001, "I", true, kAccessPublic},
      {0x21, 0x0003, "I", false, 0},                              // public and private
      {0x21, 0x0006, "I", true, kAccessProtected},                // private and protected
      {0x21, 0x0050, "I", false, 0},                              // final and volatile
      {0x21, 0x00CA, "J", true, kAccessPrivate | kFieldStatic | kFieldVolatile | kFieldTransient | kField64BitWide},
      {0x601, 0x0019, "I", true, kAccessPublic | kFieldStatic | kFieldFinal},
      {0x601, 0x0009, "I", false, 0},                             // an interface field lacking final
      {0x601, 0x0018, "I", false, 0},                             // not public
      {0x601, 0x0099, "I", false, 0},                             // transient
  };
  for (auto& k : cases) {
    ClassFile c("test/F", "java/lang/Object", k.fClassAccess);
    c.Field(k.fAccess, "x", k.fDescriptor);
    ooJClass* klass = nullptr;
    // This has to be an ASSERT, since the checks after it read through klass, which is only good
    // after a parse that succeeded.
    ASSERT_EQ(k.fTaken ? "" : kClassFormatError, Parse(c.Build(), &klass)) << std::hex << k.fAccess;
    if (!k.fTaken) continue;
    EXPECT_EQ(k.fFlags, klass->fFields[0].fFlags) << std::hex << k.fAccess;
    // The access word is kept as the class file gave it, beside the translated flags. For 0x0006
    // fModifiers stays 6, private and protected, while fFlags holds protected alone.
    EXPECT_EQ(k.fAccess, klass->fFields[0].fModifiers);
    EXPECT_EQ(klass, klass->fFields[0].fClass);
  }
}

// Duplicates and descriptors are format checks, made for every class; names that are no Java
// identifiers only for a verified one.
TEST(ClassFileFields, DuplicatesAndBadDescriptorsAreRefusedBadNamesWhenVerified) {
  struct {
    const char* fCase;
    // A function and not a finished class, because the same fault is put into a new ClassFile for
    // either verification mode.
    void (*fAdd)(ClassFile*);
    bool fFormat;  // refused unverified too
  } cases[] = {
      {"two fields x:I", [](ClassFile* c) { c->Field(0, "x", "I"); c->Field(0, "x", "I"); }, true},
      {"x:I twice among others", [](ClassFile* c) {
         c->Field(0, "x", "I"); c->Field(0, "y", "I"); c->Field(0, "x", "J"); c->Field(0, "x", "I");
       }, true},
      {"descriptor V", [](ClassFile* c) { c->Field(0, "x", "V"); }, true},
      {"descriptor I with a tail", [](ClassFile* c) { c->Field(0, "x", "II"); }, true},
      {"an unterminated class type", [](ClassFile* c) { c->Field(0, "x", "Ljava/lang/String"); }, true},
      {"an empty class name", [](ClassFile* c) { c->Field(0, "x", "L;"); }, true},
      {"an empty package", [](ClassFile* c) { c->Field(0, "x", "La//B;"); }, true},
      {"a dotted class name", [](ClassFile* c) { c->Field(0, "x", "Ljava.lang.String;"); }, true},
      {"an array of 256 dimensions", [](ClassFile* c) { c->Field(0, "x", std::string(256, '[') + "I"); }, true},
      {"a name starting with a digit", [](ClassFile* c) { c->Field(0, "1x", "I"); }, false},
      {"an empty name", [](ClassFile* c) { c->Field(0, "", "I"); }, false},
      {"a class name with a minus", [](ClassFile* c) { c->Field(0, "x", "La-b;"); }, false},
  };
  for (auto& k : cases) {
    for (bool verified : {false, true}) {
      Verification v(verified);
      ClassFile c = Simple();
      k.fAdd(&c);
      // The condition groups as (verified || fFormat). The name "1x" is thus expected to pass
      // unverified and fail verified, while "II" fails in both modes.
      EXPECT_EQ(verified || k.fFormat ? kClassFormatError : "", Parse(c.Build()))
          << k.fCase << (verified ? " verified" : "");
    }
  }
  {
    // The inner braces end this guard before the verified one below is created, so the two modes
    // do not overlap.
    Verification v(false);
    ClassFile c = Simple();
    // One dimension fewer than the refused case in the table, which pins the limit between 255 and
    // 256.
    c.Field(0, "x", std::string(255, '[') + "Ljava/lang/String;");
    EXPECT_EQ("", Parse(c.Build())) << "255 dimensions are the most";
  }
  // Acceptance is tested with verification on, so these fields pass the name check as well as the
  // format checks.
  Verification v(true);
  ClassFile c = Simple();
  c.Field(0, "x", "I");
  c.Field(0, "x", "J");  // same name, another type
  c.Field(0, "y", "[[D");
  EXPECT_EQ("", Parse(c.Build()));
}

// Static fields are packed in declaration order with no padding, and the instance field between
// them takes no room. Constants are written into the static data while the class is parsed, so the
// values can be read here without running any code of the class.
TEST(ClassFileFields, StaticsAreLaidOutInOrderWithTheirConstants) {
  ClassFile c = Simple();
  u32 seven = c.Integer(7);
  u32 wide = c.Long(0x1122334455667788ull);
  u32 text = c.String("constant");
  // Float takes the raw bits, here those of 0.5f, and the same bits are expected in the static
  // data further down.
  u32 half = c.Float(0x3F000000);
  c.Field(0x19, "a", "I", {c.Attribute("ConstantValue", U2(seven))});
  c.Field(0x01, "instance", "I", {c.Attribute("ConstantValue", U2(seven))});  // takes no value
  c.Field(0x19, "b", "J", {c.Attribute("ConstantValue", U2(wide))});
  // Static without final and without a ConstantValue: it still gets its four bytes, which must
  // read as zero, and it must not be marked CONSTANT.
  c.Field(0x09, "c", "I");
  c.Field(0x19, "s", "Ljava/lang/String;", {c.Attribute("ConstantValue", U2(text))});
  c.Field(0x19, "f", "F", {c.Attribute("ConstantValue", U2(half))});
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  // The sum of the static fields: a 4, b 8, c 4, s 4 and f 4 bytes make 24.
  ASSERT_EQ(24u, klass->fStaticSize);
  u8* data = klass->fStaticData;
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(data + 0, FindField(klass, "a")->fAddress);
  // The long follows straight after the four bytes of a, so it lies at offset 4 and is not rounded
  // up to 8.
  EXPECT_EQ(data + 4, FindField(klass, "b")->fAddress);
  EXPECT_EQ(data + 12, FindField(klass, "c")->fAddress);
  EXPECT_EQ(data + 16, FindField(klass, "s")->fAddress);
  EXPECT_EQ(data + 20, FindField(klass, "f")->fAddress);
  u32 word;
  u64 value;
  // Values are copied out with memcpy because the packed layout gives the long no 8-byte
  // alignment, so reading through a cast pointer would not be portable.
  memcpy(&word, data, 4);
  EXPECT_EQ(7u, word);
  memcpy(&value, data + 4, 8);
  EXPECT_EQ(0x1122334455667788ull, value);
  memcpy(&word, data + 12, 4);
  EXPECT_EQ(0u, word);
  memcpy(&word, data + 16, 4);
  // A String constant is stored as the 32-bit address of the interned string. Comparing addresses
  // shows that the field shares the object Intern returns and does not hold a second copy.
  EXPECT_EQ((u32)(uintptr_t)Intern("constant"), word);
  memcpy(&word, data + 20, 4);
  EXPECT_EQ(0x3F000000u, word);
  EXPECT_TRUE(FindField(klass, "a")->fFlags & ooField::CONSTANT);
  EXPECT_FALSE(FindField(klass, "c")->fFlags & ooField::CONSTANT);
  ooField* instance = FindField(klass, "instance");
  EXPECT_FALSE(instance->fFlags & ooField::CONSTANT);
  // Instance offsets are counted apart from the statics: a comes first in the class, yet this
  // field still starts at 0.
  EXPECT_EQ(0u, instance->fOffset);
}

TEST(ClassFileFields, ConstantsMustFitTheirField) {
  struct {
    const char* fCase;
    const char* fDescriptor;
    // Adds the constant to the pool of the class under test and returns its index. One row skips
    // the pool and returns 999, an index the small class does not reach.
    u32 (*fConstant)(ClassFile*);
    // Only the value 3 has an effect: it adds one byte to the two-byte index. With -1 the
    // attribute keeps its proper length of two.
    i64 fLength;
    bool fTaken;
  } cases[] = {
      {"int from an Integer", "I", [](ClassFile* c) { return c->Integer(1); }, -1, true},
      {"boolean from an Integer", "Z", [](ClassFile* c) { return c->Integer(1); }, -1, true},
      {"int from a String", "I", [](ClassFile* c) { return c->String("1"); }, -1, false},
      {"long from an Integer", "J", [](ClassFile* c) { return c->Integer(1); }, -1, false},
      {"double from a Long", "D", [](ClassFile* c) { return c->Long(1); }, -1, false},
      {"String from a text", "Ljava/lang/String;", [](ClassFile* c) { return c->Utf8("1"); }, -1, false},
      {"Object from a String", "Ljava/lang/Object;", [](ClassFile* c) { return c->String("1"); }, -1, false},
      {"index past the pool", "I", [](ClassFile*) { return 999u; }, -1, false},
      {"length 3", "I", [](ClassFile* c) { return c->Integer(1); }, 3, false},
  };
  for (auto& k : cases) {
    ClassFile c = Simple();
    // The constant goes in first, as its index becomes the content of the attribute built next.
    u32 index = k.fConstant(&c);
    std::string data = U2(index) + (k.fLength == 3 ? "x" : "");
    c.Field(0x18, "x", k.fDescriptor, {c.Attribute("ConstantValue", data)});
    EXPECT_EQ(k.fTaken ? "" : kClassFormatError, Parse(c.Build())) << k.fCase;
  }
  ClassFile twice = Simple();
  u32 one = twice.Integer(1);
  // Both attributes are well formed and name the same constant, so it is the repetition alone that
  // is refused.
  twice.Field(0x18, "x", "I", {twice.Attribute("ConstantValue", U2(one)), twice.Attribute("ConstantValue", U2(one))});
  EXPECT_EQ(kClassFormatError, Parse(twice.Build()));
}

// Two field names have a meaning for the whole class: the value of serialVersionUID is copied to
// the class, and serialPersistentFields sets a mark there without needing a value. The field d
// then carries four attributes at once, to show that they do not disturb one another.
TEST(ClassFileFields, SerialVersionUIDAndMarkerAttributes) {
  ClassFile c = Simple();
  u32 uid = c.Long(0x0123456789ABCDEFull);
  c.Field(0x1A, "serialVersionUID", "J", {c.Attribute("ConstantValue", U2(uid))});
  c.Field(0x1A, "serialPersistentFields", "[Ljava/io/ObjectStreamField;");
  c.Field(0x02, "d", "I", {c.Attribute("Deprecated", ""), c.Attribute("Synthetic", ""),
                           c.Attribute("ActualAccessFlags", U2(1)), c.Attribute("Signature", U2(c.Utf8("TT;")))});
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  EXPECT_TRUE(klass->fInternal & ooClass::HASSERIALUID);
  EXPECT_EQ(0x0123456789ABCDEFull, klass->fSerialUID);
  EXPECT_TRUE(klass->fMoreFlags & ooClass::MORE_SERIALFIELDS);
  ooField* d = FindField(klass, "d");
  EXPECT_TRUE(d->fFlags & ooField::DEPRECATED);
  EXPECT_TRUE(d->fFlags & ooField::SYNTHETIC);
  // The field has no annotations, yet a record exists for it, because the generic signature is
  // kept there too.
  ooFieldAnnotations* record = ooJClass::FindFieldAnnotations(d);
  ASSERT_NE(nullptr, record);
  EXPECT_EQ("TT;", Text(record->fSignature));

  struct {
    const char* fCase;
    // The attribute is made by a function because some of them add constants to the pool of the
    // class they go into. The third argument of Attribute in the last row states a length of 3 for
    // two bytes of data.
    std::string (*fMake)(ClassFile*);
  } bad[] = {
      {"Deprecated with a byte", [](ClassFile* c) { return c->Attribute("Deprecated", "x"); }},
      {"ActualAccessFlags of one byte", [](ClassFile* c) { return c->Attribute("ActualAccessFlags", "x"); }},
      {"Signature naming an Integer", [](ClassFile* c) { return c->Attribute("Signature", U2(c->Integer(3))); }},
      {"an unknown attribute one byte past its data", [](ClassFile* c) { return c->Attribute("Odd", "ab", 3); }},
  };
  for (auto& k : bad) {
    ClassFile e = Simple();
    e.Field(0, "x", "I", {k.fMake(&e)});
    EXPECT_EQ(kClassFormatError, Parse(e.Build())) << k.fCase;
  }
}

// ---------------------------------------------------------------------------------
// Methods

TEST(ClassFileMethods, FlagsAreTranslatedAndChecked) {
  // The special names change the rules. <clinit> with ()V must be static and counts as a
  // constructor, whereas with (I)V it is an ordinary method, so it may lack static and ends with
  // no flags at all.
  struct {
    u32 fClassAccess, fAccess;
    const char* fName;
    const char* fDescriptor;
    bool fCode;
    bool fTaken;
    u32 fFlags;
  } cases[] = {
      {0x21, 0x0009, "m", "()V", true, true, kAccessPublic | kMethodStatic},
      {0x21, 0x0001, "<init>", "()V", true, true, kAccessPublic | kMethodConstructor},
      {0x21, 0x0008, "<init>", "()V", true, false, 0},                  // a static constructor
      {0x21, 0x0008, "<clinit>", "()V", true, true, kMethodStatic | kMethodConstructor},
      {0x21, 0x0000, "<clinit>", "()V", true, false, 0},                // an initialiser not static
      {0x21, 0x0000, "<clinit>", "(I)V", true, true, 0},                // just a method
      {0x21, 0x0401, "m", "()V", false, true, kAccessPublic | kMethodAbstract},
      {0x21, 0x0409, "m", "()V", false, false, 0},                      // static abstract
      {0x21, 0x0412, "m", "()V", false, false, 0},                      // private final abstract
      {0x21, 0x0121, "m", "()V", false, true, kAccessPublic | kMethodNative | kMethodSync},
      {0x21, 0x0001, "m", "()V", false, false, 0},                      // no code, not native nor abstract
      {0x21, 0x0101, "m", "()V", true, false, 0},                       // a native method with code
      {0x21, 0x0401, "m", "()V", true, false, 0},                       // an abstract method with code
      {0x601, 0x0401, "m", "()V", false, true, kAccessPublic | kMethodAbstract},
      {0x601, 0x0001, "m", "()V", true, false, 0},                      // an interface method with a body
  };
  for (auto& k : cases) {
    ClassFile c("test/M", "java/lang/Object", k.fClassAccess);
    std::vector<std::string> attributes;
    // A body is added only where the row asks for one, since code on a native or abstract method
    // is itself a fault, and so is a plain method without it.
    if (k.fCode) attributes.push_back(c.Code(kReturn));
    c.Method(k.fAccess, k.fName, k.fDescriptor, attributes);
    ooJClass* klass = nullptr;
    ASSERT_EQ(k.fTaken ? "" : kClassFormatError, Parse(c.Build(), &klass))
        << std::hex << k.fAccess << " " << k.fName << k.fDescriptor;
    if (!k.fTaken) continue;
    // No constructor was added to this class, so the method under test is the first one.
    ooMethod* method = &klass->fMethods[0];
    // The native synchronized row keeps its sync flag. Having no bytecode, it is not subject to
    // the dropping of the flag tested further down.
    EXPECT_EQ(k.fFlags, method->fFlags) << std::hex << k.fAccess << " " << k.fName;
    EXPECT_EQ(k.fAccess, method->fModifiers);
    // Native and abstract methods have no bytecode record, so a null fByteCode is their normal
    // state and code using it must expect that.
    EXPECT_EQ(k.fCode, method->fByteCode != nullptr);
  }
}

// Descriptors and duplicates are format checks, made for every class; names only for a
// verified one.
TEST(ClassFileMethods, DescriptorsAndDuplicatesAreCheckedNamesWhenVerified) {
  struct {
    const char* fName;
    std::string fDescriptor;
    bool fGood;
    // Has a meaning only where fGood is false. Of the faulty rows just <odd> leaves it unset, and
    // that one is expected to parse when unverified.
    bool fFormat;  // a fault refused unverified too
  } cases[] = {
      {"m", "(IJ[Ljava/lang/String;)V", true, false}, {"m", "([[D)[[D", true, false},
      {"m", "(I[)V", false, true},                    {"m", "()VV", false, true},
      {"m", "()", false, true},                       {"m", "I", false, true},
      {"m", "(V)V", false, true},                     {"m", "(L;)V", false, true},
      {"m", "(" + std::string(256, '[') + "I)V", false, true},
      {"m", "()" + std::string(256, '[') + "I", false, true},
      {"<odd>", "()V", false, false},
  };
  for (auto& k : cases) {
    for (bool verified : {false, true}) {
      Verification v(verified);
      ClassFile c = Simple();
      // The same body serves for every descriptor. The row returning [[D is taken with it as well,
      // so Parse does not match the code against the return type.
      c.Method(0x9, k.fName, k.fDescriptor, {c.Code(kReturn)});
      EXPECT_EQ(!k.fGood && (verified || k.fFormat) ? kClassFormatError : "", Parse(c.Build()))
          << k.fName << k.fDescriptor << (verified ? " verified" : "");
    }
  }
  for (bool verified : {false, true}) {
    Verification v(verified);
    ClassFile c = Simple();
    // The first and the last method are the duplicates. Between them stand one with the same
    // descriptor and one with the same name, neither of which is a clash by itself.
    c.Method(0x9, "m", "()V", {c.Code(kReturn)});
    c.Method(0x9, "n", "()V", {c.Code(kReturn)});
    c.Method(0x9, "m", "(I)V", {c.Code(kReturn)});
    c.Method(0x9, "m", "()V", {c.Code(kReturn)});
    EXPECT_EQ(kClassFormatError, Parse(c.Build())) << (verified ? " verified" : "");
  }
}

// Malformed descriptors never reach the argument count or the signature key.
TEST(ClassFileMethods, MalformedDescriptorsAreRefusedEvenUnverified) {
  Verification v(false);
  // Most of these stop in the middle of a type or before the closing parenthesis, where a walk
  // that trusted the syntax would run on past the end of the text. The others lack the opening
  // parenthesis or are empty.
  const char* descriptors[] = {"(", "(L", "([", "([[", "(Ljava/lang/String", "(IJ", "(;", "[", "", ")"};
  for (const char* descriptor : descriptors) {
    ClassFile c = Simple();
    // Access 0x109 is public static native, which needs no Code attribute, so the descriptor is
    // the only thing left to refuse.
    c.Method(0x109, "m", descriptor);
    EXPECT_EQ(kClassFormatError, Parse(c.Build())) << descriptor;
  }
}

TEST(ClassFileMethods, MoreThan255ArgumentSlotsAreRefusedEvenUnverified) {
  Verification v(false);
  // A long takes two slots: 127 of them make 254 and the int brings it to 255. Being static, the
  // method has no receiver to add one more. A second int gives 256, one too many.
  std::string many = "(" + std::string(127, 'J') + "I)V";  // 255 slots, static
  std::string tooMany = "(" + std::string(127, 'J') + "II)V";
  ClassFile c = Simple();
  c.Method(0x109, "m", many);
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  // fNumArgs counts slots, not parameters: the method has 128 parameters and the count is 255.
  EXPECT_EQ(255, FindMethod(klass, "m")->fNumArgs);
  ClassFile d = Simple();
  d.Method(0x109, "m", tooMany);
  EXPECT_EQ(kClassFormatError, Parse(d.Build()));
}

TEST(ClassFileMethods, CodeIsCopiedWithItsCheckedTables) {
  ClassFile c = Simple();
  u32 catchType = c.Class("java/lang/Exception");
  u32 name = c.Utf8("i");
  u32 type = c.Utf8("I");
  // iconst_0, istore_0, iload_0, ireturn; a handler over 0..2 at 2.
  std::string code("\x03\x3B\x1A\xAC", 4);
  std::string lines = U2(2) + U2(0) + U2(10) + U2(2) + U2(11);
  std::string locals = U2(1) + U2(0) + U2(4) + U2(name) + U2(type) + U2(0);
  // The contents given for StackMapTable and LocalVariableTypeTable are no valid tables. The class
  // is still taken, which shows that the parser passes over them by their length.
  c.Method(0x9, "m", "()I",
           {c.Code(code, 1, 1, {{0, 2, 2, catchType}},
                   {c.Attribute("LineNumberTable", lines), c.Attribute("LocalVariableTable", locals),
                    c.Attribute("StackMapTable", "anything"), c.Attribute("LocalVariableTypeTable", "x")}),
            c.Attribute("Exceptions", U2(2) + U2(catchType) + U2(c.Class("java/io/IOException")))});
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  ooMethod* method = FindMethod(klass, "m");
  ooByteCode* record = method->fByteCode;
  ASSERT_NE(nullptr, record);
  EXPECT_EQ(4, record->fCodeLength);
  EXPECT_EQ(1, record->fStackSize);
  EXPECT_EQ(1, record->fLocalSize);
  u16* handlers = ooByteCode::GetExceptionTable(record);
  ASSERT_NE(nullptr, handlers);
  // The table starts with its count, followed by four words for a handler: start, end, target and
  // catch type. Index 4 is therefore the catch type of the first handler.
  EXPECT_EQ(1, handlers[0]);
  EXPECT_EQ(catchType, handlers[4]);
  EXPECT_EQ(11, ooByteCode::PCToLine(record, 3));
  u16* variables = ooByteCode::GetLocalVariableTable(record);
  ASSERT_NE(nullptr, variables);
  // After the count come start pc and length, which puts the name index of the first variable at
  // 3.
  EXPECT_EQ(name, variables[3]);
  // Throws lists hang on the class and not on the method. An entry names its method through
  // fMethod, and its names keep the order of the attribute.
  ooThrowsList* throws = (ooThrowsList*)klass->fThrows;
  ASSERT_NE(nullptr, throws);
  EXPECT_EQ(method, throws->fMethod);
  ASSERT_EQ(2, throws->fCount);
  EXPECT_EQ("java/lang/Exception", Text(throws->fNames[0]));
  EXPECT_EQ("java/io/IOException", Text(throws->fNames[1]));
}

TEST(ClassFileMethods, MalformedCodeIsRefused) {
  struct {
    const char* fCase;
    // Returns the full attribute list of the method, so that a case can repeat Code or put an
    // Exceptions attribute beside a good one. Two cases write Code out by hand: one leaves off the
    // closing attribute count, the other is complete and then has one more byte.
    std::vector<std::string> (*fAttributes)(ClassFile*);
  } cases[] = {
      {"code length 0", [](ClassFile* c) { return std::vector<std::string>{c->Code("")}; }},
      {"code length 65536", [](ClassFile* c) { return std::vector<std::string>{c->Code(std::string(65536, '\0'))}; }},
      {"two Code attributes", [](ClassFile* c) { return std::vector<std::string>{c->Code(kReturn), c->Code(kReturn)}; }},
      {"a catch type naming a text",
       [](ClassFile* c) { return std::vector<std::string>{c->Code(kReturn, 1, 1, {{0, 1, 0, c->Utf8("x")}})}; }},
      {"a handler range past the code",
       [](ClassFile* c) { return std::vector<std::string>{c->Code(kReturn, 1, 1, {{0, 2, 0, 0}})}; }},
      {"an empty handler range",
       [](ClassFile* c) { return std::vector<std::string>{c->Code(kReturn, 1, 1, {{0, 0, 0, 0}})}; }},
      {"a handler past the code",
       [](ClassFile* c) { return std::vector<std::string>{c->Code(kReturn, 1, 1, {{0, 1, 1, 0}})}; }},
      {"a line table counting more lines than it holds",
       [](ClassFile* c) {
         // The count says nine lines, but only the four bytes of a single entry follow.
         return std::vector<std::string>{c->Code(kReturn, 1, 1, {}, {c->Attribute("LineNumberTable", U2(9) + U4(0))})};
       }},
      {"a line past the code",
       [](ClassFile* c) {
         // The code is one byte long, so pc 0 is its only valid position and the entry at pc 1
         // lies just past the end.
         return std::vector<std::string>{c->Code(kReturn, 1, 1, {}, {c->Attribute("LineNumberTable", U2(1) + U2(1) + U2(5))})};
       }},
      {"a local variable named by a Class",
       [](ClassFile* c) {
         // The rest of the entry is in order, range, type and slot, so the refusal can only come
         // from the name index, which leads to a Class and not to a text.
         std::string entry = U2(0) + U2(1) + U2(c->Class("x")) + U2(c->Utf8("I")) + U2(0);
         return std::vector<std::string>{c->Code(kReturn, 1, 1, {}, {c->Attribute("LocalVariableTable", U2(1) + entry)})};
       }},
      {"a code attribute running past its length",
       [](ClassFile* c) { return std::vector<std::string>{c->Attribute("Code", U2(1) + U2(1) + U4(1) + kReturn + U2(0))}; }},
      {"bytes left over in a Code attribute",
       [](ClassFile* c) { return std::vector<std::string>{c->Attribute("Code", U2(1) + U2(1) + U4(1) + kReturn + U2(0) + U2(0) + "x")}; }},
      {"an Exceptions entry naming a text",
       [](ClassFile* c) { return std::vector<std::string>{c->Code(kReturn), c->Attribute("Exceptions", U2(1) + U2(c->Utf8("x")))}; }},
      {"an Exceptions count past its length",
       [](ClassFile* c) { return std::vector<std::string>{c->Code(kReturn), c->Attribute("Exceptions", U2(2) + U2(c->Class("x")))}; }},
      {"an unknown attribute one byte past its data",
       [](ClassFile* c) { return std::vector<std::string>{c->Code(kReturn), c->Attribute("Odd", "ab", 3)}; }},
  };
  for (auto& k : cases) {
    // None of these faults depends on verification, so the expected result is the same in both
    // modes.
    for (bool verified : {false, true}) {
      Verification v(verified);
      ClassFile c = Simple();
      c.Method(0x9, "m", "()V", k.fAttributes(&c));
      EXPECT_EQ(kClassFormatError, Parse(c.Build())) << k.fCase << (verified ? " verified" : "");
    }
  }
}

// A synchronized method whose code touches nothing shared runs without its lock.
TEST(ClassFileMethods, SynchronizedWithoutFlaggedInstructionsLosesTheFlag) {
  ClassFile c = Simple();
  // Tag 9 is a Fieldref, put together by hand from this class and the name and type of the static
  // field x. The getstatic below uses its index.
  u32 field = c.Raw(9, U2(c.fThis) + U2(c.NameAndType("x", "I")));
  c.Field(0x8, "x", "I");
  c.Method(0x29, "plain", "()V", {c.Code(kReturn)});
  // Reads a static field, which other threads can see, so the lock has to stay. The method above,
  // with the same access 0x29, does nothing but return.
  c.Method(0x29, "touching", "()I", {c.Code("\xB2" + U2(field) + "\xAC", 1, 0)});  // getstatic, ireturn
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  EXPECT_FALSE(FindMethod(klass, "plain")->fFlags & ooMethod::SYNC);
  EXPECT_TRUE(FindMethod(klass, "touching")->fFlags & ooMethod::SYNC);
}

TEST(ClassFileMethods, FinalizeAndSerializationMethodsMarkTheClass) {
  struct {
    const char* fClass;
    const char* fSuper;
    const char* fName;
    const char* fDescriptor;
    // The expected marks, spread over two flag words of the class. The Object row expects none:
    // its own finalize must not make a class finalizable.
    u16 fInternal, fMore;
  } cases[] = {
      {"test/F", "java/lang/Object", "finalize", "()V", ooClass::FINALIZATION, 0},
      {"java/lang/Object", "", "finalize", "()V", 0, 0},
      {"test/R", "java/lang/Object", "readObject", "(Ljava/io/ObjectInputStream;)V", ooClass::HASREADOBJECT, 0},
      {"test/W", "java/lang/Object", "writeObject", "(Ljava/io/ObjectOutputStream;)V", ooClass::HASWRITEOBJECT, 0},
      {"test/P", "java/lang/Object", "writeReplace", "()Ljava/lang/Object;", 0, ooClass::MORE_WRITEREPLACE},
      {"test/S", "java/lang/Object", "readResolve", "()Ljava/lang/Object;", 0, ooClass::MORE_READRESOLVE},
  };
  for (auto& k : cases) {
    ClassFile c(k.fClass, k.fSuper);
    // Access 0x4 is protected and not static. The marks are set all the same, so they depend on
    // name and descriptor and do not require the methods to be private.
    c.Method(0x4, k.fName, k.fDescriptor, {c.Code(kReturn)});
    ooJClass* klass = nullptr;
    ASSERT_EQ("", Parse(c.Build(), &klass)) << k.fClass;
    // Masked to the marks under test, because the word may hold other bits that are no concern
    // here. A mark set by mistake for one of the other methods would still show.
    EXPECT_EQ(k.fInternal, klass->fInternal & (ooClass::FINALIZATION | ooClass::HASREADOBJECT | ooClass::HASWRITEOBJECT))
        << k.fClass;
    EXPECT_EQ(k.fMore, klass->fMoreFlags & (ooClass::MORE_WRITEREPLACE | ooClass::MORE_READRESOLVE)) << k.fClass;
  }
  // A static finalize is no finalizer.
  ClassFile s("test/Static");
  s.Method(0x8, "finalize", "()V", {s.Code(kReturn)});
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(s.Build(), &klass));
  EXPECT_FALSE(klass->fInternal & ooClass::FINALIZATION);
}

TEST(ClassFileMethods, StringClassFromAClassFileHasNoIntrinsics) {
  ClassFile c("java/lang/String", "java/lang/Object", 0x31);
  // The body is iconst_0 and ireturn, with two locals for the receiver and the index. Class name,
  // method name and descriptor are those of the real charAt, and still the flag must stay off.
  c.Method(0x1, "charAt", "(I)C", {c.Code(std::string("\x03\xAC", 2), 1, 2)});
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  EXPECT_FALSE(FindMethod(klass, "charAt")->fFlags & ooMethod::INTRINSIC);
}

TEST(ClassFileMethods, AnnotationsSignaturesAndDefaults) {
  ClassFile c("test/A", "java/lang/Object", 0x2601);  // an annotation type
  u32 type = c.Utf8("Ltest/Marker;");
  u32 value = c.Utf8("value");
  u32 half = c.Float(0x3FC00000);  // 1.5f
  // One annotation of type Ltest/Marker; with one element: the name value, the tag F and the index
  // of the float constant.
  std::string list = U2(1) + U2(type) + U2(1) + U2(value) + "F" + U2(half);
  // Lists for two parameters: the first has no annotations, the second has one annotation without
  // elements.
  std::string parameters = U1(2) + U2(0) + U2(1) + U2(type) + U2(0);
  c.Method(0x401, "value", "()F",
           {c.Attribute("AnnotationDefault", "F" + U2(half)), c.Attribute("RuntimeVisibleAnnotations", list),
            c.Attribute("Signature", U2(c.Utf8("()F"))), c.Attribute("Deprecated", ""), c.Attribute("Synthetic", "")});
  c.Method(0x401, "two", "(II)V", {c.Attribute("RuntimeVisibleParameterAnnotations", parameters)});
  ooJClass* klass = nullptr;
  ASSERT_EQ("", Parse(c.Build(), &klass));
  ooMethodAnnotations* record = ooJClass::FindMethodAnnotations(FindMethod(klass, "value"));
  ASSERT_NE(nullptr, record);
  EXPECT_EQ((u32)'F', record->fDefault.fTag);
  double stored;
  // fWord1 holds the high half and fWord0 the low half. For 1.5 as a double they are 0x3FF80000
  // and 0, not the float bits 0x3FC00000 from the pool.
  u64 bits = (u64)record->fDefault.fWord1 << 32 | record->fDefault.fWord0;
  memcpy(&stored, &bits, sizeof stored);
  EXPECT_EQ(1.5, stored);  // a Float element value is kept widened
  ASSERT_NE(nullptr, record->fVisible);
  EXPECT_EQ("Ltest/Marker;", Text(record->fVisible->fAnnotations[0]->fType));
  EXPECT_EQ("()F", Text(record->fSignature));
  ooMethodAnnotations* two = ooJClass::FindMethodAnnotations(FindMethod(klass, "two"));
  ASSERT_NE(nullptr, two);
  ASSERT_EQ(2, two->fVisibleParameterCount);
  // A parameter without annotations is stored as a null entry, not as an empty list, so code
  // walking this array has to test for it. The parameter keeps its place, and the index still
  // matches the descriptor.
  EXPECT_EQ(nullptr, two->fVisibleParameters[0]);
  ASSERT_NE(nullptr, two->fVisibleParameters[1]);

  struct {
    const char* fCase;
    std::vector<std::string> (*fAttributes)(ClassFile*);
  } bad[] = {
      {"a default with a byte left over",
       [](ClassFile* c) { return std::vector<std::string>{c->Attribute("AnnotationDefault", "I" + U2(c->Integer(1)) + "x")}; }},
      {"a default of an unknown tag", [](ClassFile* c) { return std::vector<std::string>{c->Attribute("AnnotationDefault", "Q" + U2(1))}; }},
      {"two defaults",
       [](ClassFile* c) {
         // The value is built once and used twice, so the two attributes are identical and
         // repetition is the only fault.
         std::string d = "I" + U2(c->Integer(1));
         return std::vector<std::string>{c->Attribute("AnnotationDefault", d), c->Attribute("AnnotationDefault", d)};
       }},
      {"parameter lists shorter than their length",
       [](ClassFile* c) { return std::vector<std::string>{c->Attribute("RuntimeVisibleParameterAnnotations", U1(1) + U2(0) + "x")}; }},
      {"two Signatures",
       [](ClassFile* c) {
         std::string s = U2(c->Utf8("()F"));
         return std::vector<std::string>{c->Attribute("Signature", s), c->Attribute("Signature", s)};
       }},
  };
  for (auto& k : bad) {
    ClassFile e("test/A", "java/lang/Object", 0x2601);
    // The method is abstract and so needs no Code, which leaves the attributes of the case as the
    // only ones it has.
    e.Method(0x401, "value", "()F", k.fAttributes(&e));
    EXPECT_EQ(kClassFormatError, Parse(e.Build())) << k.fCase;
  }
}

}  // namespace
