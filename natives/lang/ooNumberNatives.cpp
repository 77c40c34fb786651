// Number natives; see the header. Digits are built from the right end of a buffer on the
// stack; the signed forms work on the non-positive side (or on the unsigned magnitude) so
// that the most negative value needs no special case.
#include "natives/lang/ooNumberNatives.h"

#include <string.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "natives/lang/ooDouble.h"
#include "natives/lang/ooNumeric.h"
#include "natives/ooNativeTables.h"
#include "objects/ooCharacter.h"
#include "objects/ooString.h"
#include "objects/ooUTF8.h"

namespace {

// Converts integers to and from text, reads doubles from text, and exchanges floating-point values
// with their bit patterns. Both toString functions settle the radix and sign, then share one digit
// writer; both integer parsers share one loop and differ only in their limits. Bad number text
// leaves through a thrown Java exception, not a return value. The tables at the end bind these
// functions to four Java classes.
const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// Formatting falls back to radix 10 when the radix is out of range, while parse throws for the
// same radix.
i32 validRadix(i32 radix) { return radix < 2 || radix > 36 ? 10 : radix; }

// Text of the unsigned value in radix, with a leading '-' when negative is set.
ooString* unsignedText(u64 value, u32 radix, bool negative) {
  // The longest text is 64 binary digits, a '-' and the terminating zero, 66 bytes in all.
  char buffer[72];
  char* p = buffer + sizeof buffer;
  *--p = 0;
  // The test comes after the body so that 0 still yields one digit. For 255 in radix 16 the
  // remainders are 15 and 15, giving "ff".
  do {
    *--p = kDigits[value % radix];
    value /= radix;
  } while (value != 0);
  if (negative) *--p = '-';
  return ooString_NewEx((const u8*)p, -1, 0);
}

// The digit value of a char in radix, -1 when it is none: any char Character.digit accepts
// (other scripts' digits and full-width letters too).
i32 digitOf(u32 c, i32 radix) {
  if (c >= 0x80) return c <= 0xFFFF ? ooCharacter_digit(c, radix) : -1;
  i32 d = -1;
  if (c >= '0' && c <= '9') {
    d = (i32)(c - '0');
  } else if (radix > 10 && c >= 'a' && c <= 'z') {
    d = (i32)(c - 'a') + 10;
  } else if (radix > 10 && c >= 'A' && c <= 'Z') {
    d = (i32)(c - 'A') + 10;
  }
  // Rejects digits too large for the radix, such as '9' in radix 8; a d still at -1 passes through
  // as -1.
  return d < radix ? d : -1;
}

// The noreturn attribute lets callers carry on after a failed check without a return, as parse
// does on its last line.
__attribute__((noreturn)) void throwNumberFormat(ooString* text) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::NumberFormat(text));
}

// The limit-checked accumulation shared by parseInt and parseLong, on the negative side.
i64 parse(ooString* text, i32 radix, i64 limitNegative, i64 limitPositive) {
  if (text == 0) throwNumberFormat(0);
  if (radix < 2 || radix > 36) throwNumberFormat(text);
  u32 length = text->fCharLength;
  if (length == 0) throwNumberFormat(text);
  const u8* cursor = (const u8*)ooString_EnsureUTF8(text);
  u32 first = ooUTF8_DecodeChar(&cursor);
  bool negative = first == '-';
  i64 limit = negative ? limitNegative : limitPositive;
  // The smallest result that can still be multiplied by radix without passing limit. For a
  // positive int in radix 10, limit is -2147483647 and multmin is -214748364.
  i64 multmin = limit / radix;
  i64 result = 0;
  u32 index = 0;
  u32 c = first;
  if (negative) {
    index = 1;
    if (index < length) c = ooUTF8_DecodeChar(&cursor);
  }
  if (index < length) {
    i32 digit = digitOf(c, radix);
    if (digit < 0) throwNumberFormat(text);
    result = -digit;
    index++;
  }
  // The index counts decoded characters against fCharLength, while cursor moves through the UTF-8
  // bytes.
  while (index < length) {
    i32 digit = digitOf(ooUTF8_DecodeChar(&cursor), radix);
    if (digit < 0 || result < multmin) throwNumberFormat(text);
    result *= radix;
    // Written as limit + digit because result - digit could overflow for a long. On "2147483648"
    // the product is -2147483640, below -2147483647 + 8, so it throws; with a '-' the limit is one
    // lower and the text is accepted.
    if (result < limit + digit) throwNumberFormat(text);
    result -= digit;
    index++;
  }
  if (!negative) return -result;
  if (index > 1) return result;
  throwNumberFormat(text);  // "-" alone
}

u32 floatBits(float value) {
  u32 bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

ooString* ooInteger_toString(i32 value, i32 radix, i32 isUnsigned) {
  radix = validRadix(radix);
  if (isUnsigned) return unsignedText((u32)value, (u32)radix, false);
  // Subtracting in u32 turns -2147483648 into 2147483648 without signed overflow.
  u32 magnitude = value < 0 ? 0u - (u32)value : (u32)value;
  return unsignedText(magnitude, (u32)radix, value < 0);
}

ooString* ooLong_toString(i64 value, i32 radix, i32 isUnsigned) {
  radix = validRadix(radix);
  if (isUnsigned) return unsignedText((u64)value, (u32)radix, false);
  u64 magnitude = value < 0 ? 0 - (u64)value : (u64)value;
  return unsignedText(magnitude, (u32)radix, value < 0);
}

i32 ooInteger_parseInt(ooString* text, i32 radix) {
  // The limits keep the result within int range, so the cast loses nothing.
  return (i32)parse(text, radix, -2147483647LL - 1, -2147483647LL);
}

i64 ooLong_parseLong(ooString* text, i32 radix) {
  return parse(text, radix, (i64)0x8000000000000000ULL, -(i64)0x7fffffffffffffffLL);
}

i32 ooFloat_floatToIntBits(float value) {
  // Every NaN gives this one pattern; the raw variant keeps the bits it was given.
  if (ooDouble_IsNaN((double)value)) return 0x7fc00000;
  return (i32)floatBits(value);
}

i32 ooFloat_floatToRawIntBits(float value) { return (i32)floatBits(value); }

float ooFloat_intBitsToFloat(i32 bits) {
  float value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

i64 ooDouble_doubleToLongBits(double value) {
  if (ooDouble_IsNaN(value)) return 0x7ff8000000000000LL;
  return (i64)ooDouble_Bits(value);
}

i64 ooDouble_doubleToRawLongBits(double value) { return (i64)ooDouble_Bits(value); }

double ooDouble_longBitsToDouble(i64 bits) { return ooDouble_FromBits((u64)bits); }

double ooDouble_valueOf0(ooString* text) {
  // A null text raises NullPointer here, whereas the integer parsers raise NumberFormat for it.
  if (text == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  if (text->fCharLength == 0) throwNumberFormat(text);
  const char* bytes = ooString_EnsureUTF8(text);
  const char* end = bytes;
  i32 error = 0;
  double value = ooNumeric::StringToDouble(bytes, &end, &error);
  if (end == bytes) throwNumberFormat(text);  // no number at all
  // What follows the number may only be spaces, tabs, line feeds, carriage returns or the type
  // letters, so a remaining "f" passes and an "x" throws.
  for (const char* p = end; *p != 0; p++) {
    char c = *p;
    if (c != ' ' && c != 9 && c != 10 && c != 13 && c != 'F' && c != 'D' && c != 'f' && c != 'd') {
      throwNumberFormat(text);
    }
  }
  return value;
}

namespace {

// The Z in the descriptor is the isUnsigned flag, which the function takes as an i32.
ooNativeMethodEntry kIntegerRows[] = {
    {"toString", "(IIZ)Ljava/lang/String;", (void*)ooInteger_toString},
    {"parseInt", "(Ljava/lang/String;I)I", (void*)ooInteger_parseInt},
    {0, 0, 0},
};

ooNativeMethodEntry kLongRows[] = {
    {"toString", "(JIZ)Ljava/lang/String;", (void*)ooLong_toString},
    {"parseLong", "(Ljava/lang/String;I)J", (void*)ooLong_parseLong},
    {0, 0, 0},
};

ooNativeMethodEntry kFloatRows[] = {
    {"floatToIntBits", "(F)I", (void*)ooFloat_floatToIntBits},
    {"floatToRawIntBits", "(F)I", (void*)ooFloat_floatToRawIntBits},
    {"intBitsToFloat", "(I)F", (void*)ooFloat_intBitsToFloat},
    {0, 0, 0},
};

ooNativeMethodEntry kDoubleRows[] = {
    {"doubleToLongBits", "(D)J", (void*)ooDouble_doubleToLongBits},
    {"doubleToRawLongBits", "(D)J", (void*)ooDouble_doubleToRawLongBits},
    {"longBitsToDouble", "(J)D", (void*)ooDouble_longBitsToDouble},
    {"valueOf0", "(Ljava/lang/String;)D", (void*)ooDouble_valueOf0},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_Integer = {"java/lang/Integer", kIntegerRows, 0, 0};
ooNativeTable ooNatives_java_lang_Long = {"java/lang/Long", kLongRows, 0, 0};
ooNativeTable ooNatives_java_lang_Float = {"java/lang/Float", kFloatRows, 0, 0};
ooNativeTable ooNatives_java_lang_Double = {"java/lang/Double", kDoubleRows, 0, 0};
