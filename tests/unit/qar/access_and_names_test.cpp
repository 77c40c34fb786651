// Access-flag translation and the name and descriptor checks of verified classes.
#include <gtest/gtest.h>

#include "classes/ooAccessFlags.h"
#include "classes/ooNameCheck.h"

namespace {

// Expects class-file access bits to become the runtime's own flags, or the class to be refused.
// Final together with interface (0x0210) or with abstract (0x0411) is refused. 0x4031 is 0x4000 +
// 0x20 + 0x10 + 0x1: public and final land in flags and the enum bit in moreFlags, while 0x20 is
// accepted but appears in neither word, as in 0x0021.
TEST(AccessFlags, Classes) {
  struct Case {
    u32 access;
    bool ok;
    u32 flags;
    u32 moreFlags;
  } cases[] = {
      {0x0601, true, kClassInterface | kClassPublic | kClassAbstract, 0},
      {0x0210, false, 0, 0},
      {0x0411, false, 0, 0},
      {0x0021, true, kClassPublic, 0},
      {0x4031, true, kClassPublic | kClassFinal, kClassMoreEnum},
      {0x0000, true, 0, 0},
  };
  for (const Case& c : cases) {
    // Both outputs start as junk, so an accepted row passes only if the call wrote them, even
    // where the expected value is 0.
    u32 flags = 0xDEAD, more = 0xDEAD;
    EXPECT_EQ(c.ok, ooAccessFlags_TranslateClass(c.access, &flags, &more)) << std::hex << c.access;
    // After a refusal the outputs are not looked at, so the rows fix nothing about what they hold
    // then.
    if (c.ok) {
      EXPECT_EQ(c.flags, flags) << std::hex << c.access;
      EXPECT_EQ(c.moreFlags, more) << std::hex << c.access;
    }
  }
}

// Public may not be combined with private or protected, but private with protected is accepted and
// protected wins: 0x0006 yields kAccessProtected alone. Final with volatile is refused, whereas
// 0x00C8 (0x80 + 0x40 + 0x08) keeps transient, volatile and static together.
TEST(AccessFlags, Fields) {
  struct Case {
    u32 access;
    // An interface field must be public, static and final at once (0x0019). Dropping one of the
    // three, or adding transient as 0x0099 does, refuses it.
    bool inInterface;
    // The descriptor matters for the result too: a "J" field gets kField64BitWide, which no access
    // bit stands for.
    const char* descriptor;
    bool ok;
    u32 flags;
  } cases[] = {
      {0x0003, false, "I", false, 0},                                  // public private
      {0x0005, false, "I", false, 0},                                  // public protected
      {0x0006, false, "I", true, kAccessProtected},                    // private protected
      {0x0002, false, "J", true, kAccessPrivate | kField64BitWide},
      {0x0058, false, "D", false, 0},                                  // final volatile
      {0x00C8, false, "I", true, kFieldStatic | kFieldTransient | kFieldVolatile},
      {0x0019, true, "I", true, kAccessPublic | kFieldStatic | kFieldFinal},
      {0x0009, true, "I", false, 0},                                   // not final
      {0x0018, true, "I", false, 0},                                   // not public
      {0x0099, true, "I", false, 0},                                   // transient
      {0x0011, true, "I", false, 0},                                   // not static
  };
  for (const Case& c : cases) {
    u32 flags = 0xDEAD;
    EXPECT_EQ(c.ok, ooAccessFlags_TranslateField(c.access, c.inInterface, c.descriptor, &flags))
        << std::hex << c.access << " " << c.inInterface;
    if (c.ok) {
      EXPECT_EQ(c.flags, flags) << std::hex << c.access;
    }
  }
}

// The accepted flags depend on the name and descriptor as well as on the bits. Abstract excludes
// final, native, private and static. 0x0136 is 0x100 + 0x20 + 0x10 + 0x04 + 0x02, and its private
// bit gives way to protected, as for fields.
TEST(AccessFlags, Methods) {
  struct Case {
    u32 access;
    // Interface methods need both public and abstract: 0x0401 passes, while 0x0001 and 0x0400 each
    // lack one of them.
    bool inInterface;
    // An <init> may not be static, final, native or synchronized. A <clinit> must be static, yet
    // it is special only with the descriptor ()V: with (I)V it passes as an ordinary method and
    // gets no kMethodConstructor.
    const char* name;
    const char* descriptor;
    bool ok;
    u32 flags;
  } cases[] = {
      {0x0001, false, "<init>", "()V", true, kAccessPublic | kMethodConstructor},
      {0x0009, false, "<init>", "()V", false, 0},
      {0x0011, false, "<init>", "()V", false, 0},
      {0x0101, false, "<init>", "()V", false, 0},
      {0x0021, false, "<init>", "()V", false, 0},
      {0x0008, false, "<clinit>", "()V", true, kMethodStatic | kMethodConstructor},
      {0x0000, false, "<clinit>", "()V", false, 0},
      {0x0000, false, "<clinit>", "(I)V", true, 0},
      {0x0401, false, "run", "()V", true, kAccessPublic | kMethodAbstract},
      {0x0411, false, "run", "()V", false, 0},
      {0x0501, false, "run", "()V", false, 0},
      {0x0402, false, "run", "()V", false, 0},
      {0x0409, false, "run", "()V", false, 0},
      {0x0136, false, "run", "()V", true, kAccessProtected | kMethodFinal | kMethodSync | kMethodNative},
      {0x0401, true, "run", "()V", true, kAccessPublic | kMethodAbstract},
      {0x0001, true, "run", "()V", false, 0},
      {0x0400, true, "run", "()V", false, 0},
      {0x0003, false, "run", "()V", false, 0},
  };
  for (const Case& c : cases) {
    u32 flags = 0xDEAD;
    EXPECT_EQ(c.ok, ooAccessFlags_TranslateMethod(c.access, c.inInterface, c.name, c.descriptor, &flags))
        << std::hex << c.access << " " << c.name << c.descriptor;
    if (c.ok) {
      EXPECT_EQ(c.flags, flags) << std::hex << c.access << " " << c.name;
    }
  }
}

// Each kind of name has its own rules for the same characters. A slash is refused in a field name
// but separates the parts of a class name, where empty parts are refused. A digit may not start
// the field name 1x, yet the class name a/1b passes. Angle brackets pass only in the exact names
// <init> and <clinit>, so <init>x fails.
TEST(NameCheck, Names) {
  struct Case {
    // The check is part of the row, so one loop serves the field, method and class rules.
    bool (*check)(const char*);
    const char* name;
    bool ok;
  } cases[] = {
      {ooNameCheck_FieldName, "value", true},
      {ooNameCheck_FieldName, "$x_1", true},
      {ooNameCheck_FieldName, "\xC3\xA9t\xC3\xA9", true},  // été
      {ooNameCheck_FieldName, "1x", false},
      {ooNameCheck_FieldName, "a-b", false},
      {ooNameCheck_FieldName, "a/b", false},
      {ooNameCheck_FieldName, "", false},
      {ooNameCheck_FieldName, nullptr, false},
      {ooNameCheck_FieldName, "a\xC0\x80", false},  // an encoded NUL
      {ooNameCheck_FieldName, "a\xC3", true},       // a lone lead byte stands for itself (U+00C3)
      {ooNameCheck_FieldName, "a\xC3\x28", false},  // ... and so does one before '('
      {ooNameCheck_MethodName, "<init>", true},
      {ooNameCheck_MethodName, "<clinit>", true},
      {ooNameCheck_MethodName, "<foo>", false},
      {ooNameCheck_MethodName, "<init>x", false},
      {ooNameCheck_MethodName, "run", true},
      {ooNameCheck_ClassName, "java/lang/Object", true},
      {ooNameCheck_ClassName, "Main", true},
      {ooNameCheck_ClassName, "a/1b", true},
      {ooNameCheck_ClassName, "a//b", false},
      {ooNameCheck_ClassName, "a/b/", false},
      {ooNameCheck_ClassName, "/a", false},
      {ooNameCheck_ClassName, "[I", false},
      {ooNameCheck_ClassName, "[Ljava/lang/Object;", false},
      {ooNameCheck_ClassName, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.ok, c.check(c.name)) << (c.name ? c.name : "(null)");
  }
}

// A descriptor must be used up completely: II and ()VV fail because a valid type is followed by
// more text. V is valid only as a return type, and an array bracket needs an element type after
// it, so (I[)V fails. In (IJ[Ljava/lang/String;)V the parameters are I, J and one array, whose
// class name ends at the semicolon.
TEST(NameCheck, Descriptors) {
  struct Case {
    // Field rows take exactly one type, method rows a parenthesised list and a return type.
    bool (*check)(const char*);
    const char* descriptor;
    bool ok;
  } cases[] = {
      {ooNameCheck_FieldSignature, "[[D", true},
      {ooNameCheck_FieldSignature, "Ljava/lang/String;", true},
      {ooNameCheck_FieldSignature, "[Ljava/lang/String;", true},
      {ooNameCheck_FieldSignature, "I", true},
      {ooNameCheck_FieldSignature, "V", false},
      {ooNameCheck_FieldSignature, "II", false},
      {ooNameCheck_FieldSignature, "[", false},
      {ooNameCheck_FieldSignature, "L;", false},
      {ooNameCheck_FieldSignature, "Ljava//lang;", false},
      {ooNameCheck_FieldSignature, "Ljava/lang/", false},
      {ooNameCheck_FieldSignature, "Ljava/lang/;", false},
      {ooNameCheck_FieldSignature, "Ljava/lang/String", false},
      {ooNameCheck_FieldSignature, "Ljava/lang/String;I", false},
      {ooNameCheck_MethodSignature, "(IJ[Ljava/lang/String;)V", true},
      {ooNameCheck_MethodSignature, "()V", true},
      {ooNameCheck_MethodSignature, "()[[I", true},
      {ooNameCheck_MethodSignature, "(I[)V", false},
      {ooNameCheck_MethodSignature, "()VV", false},
      {ooNameCheck_MethodSignature, "()", false},
      {ooNameCheck_MethodSignature, "(V)V", false},
      {ooNameCheck_MethodSignature, "(I", false},
      {ooNameCheck_MethodSignature, "(IV", false},
      {ooNameCheck_MethodSignature, "I)V", false},
      {ooNameCheck_MethodSignature, "(Ljava/lang/String)V", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.ok, c.check(c.descriptor)) << c.descriptor;
  }
}

}  // namespace
