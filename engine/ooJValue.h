// Typed Java values exchanged by reflection, the calls into Java, JNI and the debugger: a
// 64-bit payload (integral types sign- or zero-extended, float and double as a double, a
// reference in the first word) and a type code.
#ifndef OO_JVALUE_H
#define OO_JVALUE_H

#include "platform/ooTypes.h"

struct ooObject;

struct ooJValue {
  union {
    i64 fLong;
    double fDouble;
    ooObject* fObject;
    u32 fWords[2];
  } fValue;
  u8 fType;

  enum : u8 {
    kNone = 0,
    kBoolean = 1,
    kByte = 2,
    kChar = 4,
    kShort = 5,
    kInt = 6,
    kLong = 7,
    kFloat = 8,
    kDouble = 9,
    kReference = 10,
  };
};

static_assert(offsetof(ooJValue, fValue) == 0, "typed value layout");
static_assert(offsetof(ooJValue, fType) == 8, "typed value layout");

#endif
