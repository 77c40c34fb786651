// Natives of java/lang/Integer, Long, Float and Double (all static): digits in any radix,
// parsing of int and long, IEEE bit conversions and the parsing of a double. A float or
// double result leaves on the x87 stack (the C calling convention), which quiets a
// signalling NaN.
#ifndef OO_NUMBERNATIVES_H
#define OO_NUMBERNATIVES_H

#include "platform/ooTypes.h"

struct ooString;

extern "C" {
// "(IIZ)Ljava/lang/String;": a radix outside 2..36 becomes 10.
ooString* ooInteger_toString(i32 value, i32 radix, i32 isUnsigned);
// "(Ljava/lang/String;I)I": NumberFormatException with the text as its message (a null text:
// no message).
i32 ooInteger_parseInt(ooString* text, i32 radix);
// "(JIZ)Ljava/lang/String;"
ooString* ooLong_toString(i64 value, i32 radix, i32 isUnsigned);
// "(Ljava/lang/String;I)J"
i64 ooLong_parseLong(ooString* text, i32 radix);
// "(F)I": every NaN gives 0x7fc00000.
i32 ooFloat_floatToIntBits(float value);
// "(F)I"
i32 ooFloat_floatToRawIntBits(float value);
// "(I)F"
float ooFloat_intBitsToFloat(i32 bits);
// "(D)J": every NaN gives 0x7ff8000000000000.
i64 ooDouble_doubleToLongBits(double value);
// "(D)J"
i64 ooDouble_doubleToRawLongBits(double value);
// "(J)D"
double ooDouble_longBitsToDouble(i64 bits);
// "(Ljava/lang/String;)D": the whole text; after the number only blanks (space, tab, line
// feed, carriage return) and the letters F, D, f, d may follow. A text holding no number
// throws NumberFormatException with the text as its message; a null text
// NullPointerException.
double ooDouble_valueOf0(ooString* text);
}

#endif
