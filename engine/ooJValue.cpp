// Typed values: the payload, the widening conversions, boxing into the java/lang wrappers and
// primitive array elements. A boxed value is built by allocating the wrapper and running its
// one-argument constructor; the wrappers' classes, constructors and value fields come from the
// well-known references, resolved together the first time any of them is needed.
#include "engine/ooJValue.h"

#include <string.h>

#include <initializer_list>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooPrimitiveClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"

namespace {

// Does not return, so code after a failed check may rely on the check having passed.
__attribute__((noreturn)) void throwJava(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

// One wrapper: its type code, class, constructor and value field.
struct Wrapper {
  // Key for the lookup when boxing, and the type code Unbox writes when the object's class matches
  // this row.
  u8 fType;
  ooWellKnownIndex fClass;
  ooWellKnownIndex fConstructor;
  ooWellKnownIndex fValue;
};

// In the order Unbox compares them.
const Wrapper kWrappers[] = {
    {ooJValue::kBoolean, kWK_Boolean, kWK_Boolean_Constructor, kWK_Boolean_value},
    {ooJValue::kByte, kWK_Byte, kWK_Byte_Constructor, kWK_Byte_value},
    {ooJValue::kChar, kWK_Character, kWK_Character_Constructor, kWK_Character_value},
    {ooJValue::kShort, kWK_Short, kWK_Short_Constructor, kWK_Short_value},
    {ooJValue::kInt, kWK_Integer, kWK_Integer_Constructor, kWK_Integer_value},
    {ooJValue::kLong, kWK_Long, kWK_Long_Constructor, kWK_Long_value},
    {ooJValue::kFloat, kWK_Float, kWK_Float_Constructor, kWK_Float_value},
    {ooJValue::kDouble, kWK_Double, kWK_Double_Constructor, kWK_Double_value},
};

// Goes true only after the whole table has been resolved, so a true value covers every class,
// constructor and field in kWrappers.
volatile bool sWrappersResolved;

void resolveWrappers(ooObject** first, ooObject** second) { ooJValue_PrepareWrappers(first, second); }

// Null for codes without a wrapper, kNone and kReference among them; Box turns that into a null
// result.
const Wrapper* wrapperOfType(u8 type) {
  for (const Wrapper& wrapper : kWrappers) {
    if (wrapper.fType == type) return &wrapper;
  }
  return 0;
}

// Java's double-to-long conversion: toward zero, NaN 0, out of range the nearest bound.
i64 truncate(double value) {
  // NaN is the one value unequal to itself. It has to be caught first, since it fails both range
  // comparisons and would reach the cast.
  if (value != value) return 0;
  // As a double this literal rounds up to 2^63, so every value that reaches the cast fits in 64
  // bits; the largest double below it is 2^63 - 1024. Casting a value out of range would be
  // undefined in C++.
  if (value >= 9223372036854775807.0) return (i64)0x7FFFFFFFFFFFFFFFLL;
  if (value <= -9223372036854775808.0) return (i64)0x8000000000000000ULL;
  return (i64)value;
}

// Tells which payload member holds the value: fDouble for both floating types, fLong for the other
// primitives.
bool isFloating(u8 type) { return type == ooJValue::kFloat || type == ooJValue::kDouble; }

// Ors one bit per type code: kInt (6) and kLong (7) give 64 + 128 = 192.
u32 bits(std::initializer_list<u8> types) {
  u32 set = 0;
  for (u8 type : types) set |= ooJValue_Bit(type);
  return set;
}

}  // namespace

// Returns at once after the first complete run. If a resolution is left by an exception the flag
// stays false, and the next call goes through the table again.
void ooJValue_PrepareWrappers(ooObject** first, ooObject** second) {
  if (sWrappersResolved) return;
  for (const Wrapper& wrapper : kWrappers) {
    ooWellKnown_Resolve(wrapper.fClass, first, second);
    ooWellKnown_Resolve(wrapper.fConstructor, first, second);
    ooWellKnown_Resolve(wrapper.fValue, first, second);
  }
  sWrappersResolved = true;
}

i64 ooJValue_GetLong(const ooJValue* slot) {
  i64 value;
  memcpy(&value, slot->fValue.fWords, sizeof(value));
  return value;
}

double ooJValue_GetDouble(const ooJValue* slot) {
  double value;
  memcpy(&value, slot->fValue.fWords, sizeof(value));
  return value;
}

i64 ooJValue_SetLong(ooJValue* slot, u32 low, u32 high) {
  slot->fValue.fWords[0] = low;
  slot->fValue.fWords[1] = high;
  return ooJValue_GetLong(slot);
}

void ooJValue_SetDouble(ooJValue* slot, double value) { memcpy(slot->fValue.fWords, &value, sizeof(value)); }

// Byte does not widen to char, nor char to short, and boolean mixes with nothing. For 'S' the set
// is bits 2 and 5, 4 + 32 = 36; for 'I' it is 4 + 16 + 32 + 64 = 116.
u32 ooJValue_WideningSources(char letter) {
  using V = ooJValue;
  switch (letter) {
    case 'Z': return bits({V::kBoolean});
    case 'B': return bits({V::kByte});
    case 'C': return bits({V::kChar});
    case 'S': return bits({V::kByte, V::kShort});
    case 'I': return bits({V::kByte, V::kChar, V::kShort, V::kInt});
    case 'J': return bits({V::kByte, V::kChar, V::kShort, V::kInt, V::kLong});
    case 'F': return bits({V::kByte, V::kChar, V::kShort, V::kInt, V::kLong, V::kFloat});
    case 'D': return bits({V::kByte, V::kChar, V::kShort, V::kInt, V::kLong, V::kFloat, V::kDouble});
    default: return 0;
  }
}

u8 ooJValue_TypeOfLetter(char letter) {
  switch (letter) {
    case 'Z': return ooJValue::kBoolean;
    case 'B': return ooJValue::kByte;
    case 'C': return ooJValue::kChar;
    case 'S': return ooJValue::kShort;
    case 'I': return ooJValue::kInt;
    case 'J': return ooJValue::kLong;
    case 'F': return ooJValue::kFloat;
    case 'D': return ooJValue::kDouble;
    case 'L':
    case '[': return ooJValue::kReference;
    default: return ooJValue::kNone;
  }
}

// Indexed by type code. The zeros stand at 0 (no value), 3 (a code no type uses) and 10
// (reference); the size test turns away larger codes.
char ooJValue_LetterOfType(u8 type) {
  static const char kLetters[] = {0, 'Z', 'B', 0, 'C', 'S', 'I', 'J', 'F', 'D', 0};
  return type < sizeof(kLetters) ? kLetters[type] : 0;
}

// Every refusal comes before the first write, which is what leaves a refused value intact. The
// source is then read once, as a double or an integer, and the payload is rewritten in the form
// the target type uses.
bool ooJValue_Convert(ooJValue* value, char letter, u32 accepted) {
  u8 source = value->fType;
  // The range test comes first because ooJValue_Bit shifts a 32-bit one, and a shift by 32 or more
  // is undefined.
  if (source > 31 || (accepted & ooJValue_Bit(source)) == 0) return false;
  u8 target = ooJValue_TypeOfLetter(letter);
  if (target == ooJValue::kNone || target == ooJValue::kReference) return false;
  bool floating = isFloating(source);
  double real = floating ? value->fValue.fDouble : 0;
  i64 integer = floating ? truncate(real) : value->fValue.fLong;
  switch (target) {
    case ooJValue::kBoolean: value->fValue.fLong = integer != 0 ? 1 : 0; break;
    case ooJValue::kByte: value->fValue.fLong = (i8)integer; break;
    case ooJValue::kChar: value->fValue.fLong = (u16)integer; break;
    case ooJValue::kShort: value->fValue.fLong = (i16)integer; break;
    case ooJValue::kInt:
      // A floating value goes to int by truncation and clamping, as d2i does.
      if (floating) {
        // Works from the double, not from the 64-bit integer: 3000000000.0 has to give 2147483647,
        // while narrowing the integer 3000000000 would wrap to -1294967296.
        value->fValue.fLong = real != real ? 0 : real >= 2147483647.0 ? 2147483647 : real <= -2147483648.0 ? -2147483647 - 1 : (i32)real;
      } else {
        value->fValue.fLong = (i32)integer;
      }
      break;
    case ooJValue::kLong: value->fValue.fLong = integer; break;
    // The trip through float drops what single precision cannot hold, although the payload stays a
    // double: the integer 16777217 becomes 16777216.0.
    case ooJValue::kFloat: value->fValue.fDouble = floating ? (double)(float)real : (double)(float)integer; break;
    case ooJValue::kDouble: value->fValue.fDouble = floating ? real : (double)integer; break;
  }
  value->fType = target;
  return true;
}

ooObject* ooJValue_Box(const ooJValue* value) {
  if (value->fType == ooJValue::kReference) return value->fValue.fObject;
  const Wrapper* wrapper = wrapperOfType(value->fType);
  if (wrapper == 0) return 0;
  // The code below reads only this copy, so nothing the calls in between do to the caller's slot
  // can change what is boxed.
  ooJValue copy = *value;
  resolveWrappers(0, 0);
  ooObject* roots[1];
  ooGCFrame frame;
  // Keeps the new wrapper reachable while its constructor runs Java code, which may collect or
  // move it; hence roots[0] is read afresh at each use.
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(wrapper->fClass), 0);
  ooJValue ignored;
  bool floating = isFloating(copy.fType);
  i64 integer = floating ? truncate(copy.fValue.fDouble) : copy.fValue.fLong;
  switch (copy.fType) {
    case ooJValue::kBoolean:
      ooWellKnown_Call(&ignored, wrapper->fConstructor, roots[0], (u32)integer != 0 ? 1 : 0);
      break;
    case ooJValue::kByte:
    case ooJValue::kChar:
    case ooJValue::kShort:
    case ooJValue::kInt:
      // The argument's C type must suit the constructor's parameter: the small integral types go
      // as int, long as a 64-bit integer, float and double as a double.
      ooWellKnown_Call(&ignored, wrapper->fConstructor, roots[0], (int)(i32)integer);
      break;
    case ooJValue::kLong: ooWellKnown_Call(&ignored, wrapper->fConstructor, roots[0], integer); break;
    default: ooWellKnown_Call(&ignored, wrapper->fConstructor, roots[0], copy.fValue.fDouble); break;
  }
  return ooGCFrame_PopResult(&frame, roots[0]);
}

void ooJValue_Unbox(ooJValue* out, const ooJValue* value, int passThrough) {
  // Taking the copy first lets out and value be the same slot.
  ooJValue copy = *value;
  if (copy.fType != ooJValue::kReference || copy.fValue.fObject == 0) {
    if (!passThrough) throwJava(ooException::IllegalArgument());
    *out = copy;
    return;
  }
  ooObject* object = copy.fValue.fObject;
  // Passes the address of the local, so that object is still current if resolving collects. The
  // class is read only afterwards, and copy.fValue.fObject is not used again.
  if (!sWrappersResolved) resolveWrappers(&object, 0);
  ooClass* klass = ooObject_Class(object);
  for (const Wrapper& wrapper : kWrappers) {
    // Exact identity is enough, since the java/lang wrapper classes are final and have no
    // subclasses.
    if (klass != ooWellKnown_Class(wrapper.fClass)) continue;
    void* field = ooWellKnown_Field(wrapper.fValue, object);
    out->fType = wrapper.fType;
    switch (wrapper.fType) {
      case ooJValue::kBoolean: out->fValue.fLong = *(u8*)field != 0 ? 1 : 0; break;
      case ooJValue::kByte: out->fValue.fLong = *(i8*)field; break;
      case ooJValue::kChar: out->fValue.fLong = *(u16*)field; break;
      case ooJValue::kShort: out->fValue.fLong = *(i16*)field; break;
      case ooJValue::kInt: out->fValue.fLong = *(i32*)field; break;
      // Copying bytes asks no eight-byte alignment of the field's address.
      case ooJValue::kLong: memcpy(&out->fValue.fLong, field, 8); break;
      case ooJValue::kFloat: {
        float single;
        memcpy(&single, field, sizeof(single));
        out->fValue.fDouble = single;
        break;
      }
      default: memcpy(&out->fValue.fDouble, field, 8); break;
    }
    return;
  }
  if (!passThrough) throwJava(ooException::IllegalArgument());
  out->fType = ooJValue::kReference;
  // Clears the whole payload first, because a 32-bit pointer fills only the first word.
  out->fValue.fLong = 0;
  out->fValue.fObject = object;
}

// Elements as the array layout keeps them: boolean and byte one byte, char and short two,
// int and float four, long and double eight.
void ooJValue_GetArrayElement(ooJValue* out, ooClass* componentClass, ooArray* array, i32 index) {
  // The cast is valid only for a primitive class. Letter 0 stands for any other component and ends
  // as kNone.
  char letter = componentClass->IsPrimitive() ? static_cast<ooPrimitiveClass*>(componentClass)->fTypeLetter[0] : 0;
  out->fValue.fLong = 0;
  out->fType = ooJValue_TypeOfLetter(letter);
  switch (letter) {
    case 'Z': out->fValue.fLong = array->fBoolean[index] != 0 ? 1 : 0; break;
    case 'B': out->fValue.fLong = array->fByte[index]; break;
    case 'C': out->fValue.fLong = array->fChar[index]; break;
    case 'S': out->fValue.fLong = array->fShort[index]; break;
    case 'I': out->fValue.fLong = array->fInt[index]; break;
    case 'J': out->fValue.fLong = array->fLong[index]; break;
    case 'F': out->fValue.fDouble = array->fFloat[index]; break;
    case 'D': out->fValue.fDouble = array->fDouble[index]; break;
    default: out->fType = ooJValue::kNone; break;
  }
}

// Unboxing may collect, so the array is rooted across it and re-read before the store. The value
// is then widened to the component type, and the element is written only once both checks have
// passed.
void ooJValue_SetArrayElement(ooClass* componentClass, ooArray* array, i32 index, const ooJValue* value) {
  if (array == 0) throwJava(ooException::NullPointer());
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = array;
  ooJValue unboxed;
  // With passThrough a primitive comes back as it is, and null or a non-wrapper comes back as a
  // reference, refused below.
  ooJValue_Unbox(&unboxed, value, 1);
  array = (ooArray*)roots[0];
  // Popped before the checks that follow, so they throw with this frame already unlinked.
  ooLinkFrame_Pop(&frame);
  // Null unboxes to no primitive: refused like any other value that does not widen.
  if (unboxed.fType == ooJValue::kReference) throwJava(ooException::IllegalArgument());
  char letter = componentClass->IsPrimitive() ? static_cast<ooPrimitiveClass*>(componentClass)->fTypeLetter[0] : 0;
  // An Integer 5 for a long array passes, as bit 64 is in the 'J' set 244; for a byte array the
  // set is 4 and it is refused. A component that is not primitive has letter 0 and an empty set,
  // so it is refused too.
  if (!ooJValue_Convert(&unboxed, letter, ooJValue_WideningSources(letter))) throwJava(ooException::IllegalArgument());
  switch (letter) {
    case 'Z': array->fBoolean[index] = (u8)unboxed.fValue.fLong; break;
    case 'B': array->fByte[index] = (i8)unboxed.fValue.fLong; break;
    case 'C': array->fChar[index] = (u16)unboxed.fValue.fLong; break;
    case 'S': array->fShort[index] = (i16)unboxed.fValue.fLong; break;
    case 'I': array->fInt[index] = (i32)unboxed.fValue.fLong; break;
    case 'J': array->fLong[index] = unboxed.fValue.fLong; break;
    // Convert has already rounded the value to single precision, so this cast loses nothing more.
    case 'F': array->fFloat[index] = (float)unboxed.fValue.fDouble; break;
    case 'D': array->fDouble[index] = unboxed.fValue.fDouble; break;
  }
}
