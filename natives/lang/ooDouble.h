// IEEE double routines that work on the two 32-bit halves of a double, and Java's remainder
// operations (frem, drem). A double's low word comes first in memory and in argument lists;
// the high word holds the sign, the 11-bit exponent and the top 20 fraction bits.
// Nothing here allocates, throws or uses the x87 unit for arithmetic.
#ifndef OO_DOUBLE_H
#define OO_DOUBLE_H

#include "platform/ooTypes.h"

// Classification codes of ooDouble_Classify (1, 4 and 5 are never produced).
enum {
  kDoubleNaN = 0,
  kDoubleNegativeInfinity = 2,
  kDoublePositiveInfinity = 3,
  kDoubleNegativeZero = 6,
  kDoublePositiveZero = 7,
  kDoubleNegative = 8,
  kDoublePositive = 9,
};

// The canonical NaN the VM produces: high word 0x7ff80000, low word 0.
const u32 kDoubleCanonicalNaNHigh = 0x7ff80000;

u32 ooDouble_GetHighWord(const double* value);
u32 ooDouble_GetLowWord(const double* value);
double ooDouble_SetHighWord(double value, u32 word);
double ooDouble_SetLowWord(double value, u32 word);
// A double from its two words.
double ooDouble_FromWords(u32 high, u32 low);
double ooDouble_FromBits(u64 bits);
u64 ooDouble_Bits(double value);

// 1 for every NaN of either sign, quiet or signalling.
int ooDouble_IsNaN(double value);
// 1 for either infinity.
int ooDouble_IsInfinite(double value);
int ooDouble_Classify(double value);

// x % y as Java defines it for drem: the exact truncating remainder with the sign of x; a NaN
// operand comes back unchanged, infinite x or zero y give the canonical NaN.
double ooMath_DoubleRemainder(double x, double y);
// frem: the double remainder of the widened operands, narrowed (exactly) to float.
float ooMath_FloatRemainder(float x, float y);

#endif
