// Field records: one per declared field, in the class's fFields array. The layout is read by
// the field handlers and must not move; names are interned Strings.
#ifndef OO_FIELD_H
#define OO_FIELD_H

#include "platform/ooTypes.h"

struct ooClass;
struct ooString;

// Layout (i386, 20 bytes):
//   0 fName  4 fSignature  8 fFlags(16)  10 fModifiers(16)  12 fOffset/fAddress  16 fClass
struct ooField {
  ooString* fName;
  ooString* fSignature;  // descriptor
  u16 fFlags;            // member-flag encoding, see below
  u16 fModifiers;        // class-file access flags
  union {
    u32 fOffset;         // instance field: byte offset in the instance, header included
    u8* fAddress;        // static field: address in the class's static data
  };
  ooClass* fClass;       // declaring class

  enum : u16 {
    PACKAGE = 0x0,
    PUBLIC = 0x1,
    PRIVATE = 0x2,
    PROTECTED = 0x3,
    ACCESS_MASK = 0x3,
    STATIC = 0x4,
    TRANSIENT = 0x8,
    FINAL = 0x10,
    VOLATILE = 0x80,
    CONSTANT = 0x200,     // has a ConstantValue
    SYNTHETIC = 0x400,
    DEPRECATED = 0x1000,
    WIDE64 = 0x2000,      // the 64BITWIDE flag: long or double
    OBJECTREF = 0x4000,   // descriptor begins with 'L'
    ARRAYREF = 0x8000,    // descriptor begins with '['
  };
};

static_assert(offsetof(ooField, fName) == 0, "field record layout");
static_assert(offsetof(ooField, fSignature) == 4, "field record layout");
static_assert(offsetof(ooField, fFlags) == 8, "field record layout");
static_assert(offsetof(ooField, fModifiers) == 10, "field record layout");
static_assert(offsetof(ooField, fOffset) == 12, "field record layout");
static_assert(offsetof(ooField, fAddress) == 12, "field record layout");
static_assert(offsetof(ooField, fClass) == 16, "field record layout");
static_assert(sizeof(ooField) == 20, "field record layout");

#endif
