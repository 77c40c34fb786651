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

struct ooArray;
struct ooClass;

// The payload at slot (two words, low first).
i64 ooJValue_GetLong(const ooJValue* slot);
double ooJValue_GetDouble(const ooJValue* slot);
// Stores the 64-bit integer and returns it; (slot, 0, 0) clears a result (the type is left).
i64 ooJValue_SetLong(ooJValue* slot, u32 low, u32 high);
void ooJValue_SetDouble(ooJValue* slot, double value);

// Type codes as bits, for the sets of accepted sources.
inline u32 ooJValue_Bit(u8 type) { return 1u << type; }
// The identity and widening primitive conversions into the descriptor letter: the accepted
// source codes (0 for a letter that names no primitive type).
u32 ooJValue_WideningSources(char letter);
// Converts value in place to the type of the letter when its code is in accepted; false (value
// unchanged) otherwise. Floating values go to integral types by truncation toward zero (NaN
// gives 0, values out of range the nearest bound).
bool ooJValue_Convert(ooJValue* value, char letter, u32 accepted);
// The type code of a descriptor letter (L and [ give the reference code, others 0).
u8 ooJValue_TypeOfLetter(char letter);
// The descriptor letter of a primitive type code; 0 for others.
char ooJValue_LetterOfType(u8 type);

// Resolves the wrapper classes, constructors and value fields (once) while the two objects
// (either may be 0) stay reachable; afterwards Unbox never collects.
void ooJValue_PrepareWrappers(ooObject** first, ooObject** second);
// The java/lang wrapper object of the value (a new one, its constructor run); a reference is
// returned itself, no value gives null. May collect and throw.
ooObject* ooJValue_Box(const ooJValue* value);
// The primitive value of a wrapper object. Anything else (no reference, null, another class):
// IllegalArgumentException, or with passThrough a copy of value. May collect the first time the
// wrapper classes are used: the caller holds no other unprotected object.
void ooJValue_Unbox(ooJValue* out, const ooJValue* value, int passThrough);
// One element of a primitive array of the component class (no checks); any other component
// gives no value.
void ooJValue_GetArrayElement(ooJValue* out, ooClass* componentClass, ooArray* array, i32 index);
// Stores the value, unboxed and widened, into a primitive array element (index checked by the
// caller). Null array: NullPointerException; a value that does not widen to the component
// (null and non-wrappers included): IllegalArgumentException.
void ooJValue_SetArrayElement(ooClass* componentClass, ooArray* array, i32 index, const ooJValue* value);

#endif
