// IEEE double word access and the Java remainders; see the header. The words are read and
// written through memcpy (no type punning through unions or pointers).
#include "natives/lang/ooDouble.h"

#include <string.h>

#include "natives/lang/ooStrictMath.h"

// Moves doubles to and from their 64-bit patterns, on which word access, classification and the
// remainder are built. Words are taken by shifting the whole pattern, so no code here depends on
// byte order. The remainder settles NaN, infinite and zero-divisor cases itself and passes only a
// finite x and a finite nonzero y to ooStrictMath_FMod.
u64 ooDouble_Bits(double value) {
  u64 bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

double ooDouble_FromBits(u64 bits) {
  double value;
  memcpy(&value, &bits, sizeof value);
  return value;
}

double ooDouble_FromWords(u32 high, u32 low) { return ooDouble_FromBits(((u64)high << 32) | low); }

u32 ooDouble_GetHighWord(const double* value) { return (u32)(ooDouble_Bits(*value) >> 32); }

u32 ooDouble_GetLowWord(const double* value) { return (u32)ooDouble_Bits(*value); }

double ooDouble_SetHighWord(double value, u32 word) {
  return ooDouble_FromWords(word, ooDouble_GetLowWord(&value));
}

double ooDouble_SetLowWord(double value, u32 word) {
  return ooDouble_FromWords(ooDouble_GetHighWord(&value), word);
}

int ooDouble_IsNaN(double value) {
  // With the sign cleared, infinity is exactly 0x7ff0000000000000, and a larger pattern has
  // fraction bits set, which makes it a NaN.
  u64 bits = ooDouble_Bits(value) & 0x7fffffffffffffffULL;
  return bits > 0x7ff0000000000000ULL ? 1 : 0;
}

int ooDouble_IsInfinite(double value) {
  return (ooDouble_Bits(value) & 0x7fffffffffffffffULL) == 0x7ff0000000000000ULL ? 1 : 0;
}

int ooDouble_Classify(double value) {
  u64 bits = ooDouble_Bits(value);
  if (bits == 0x7ff0000000000000ULL) return kDoublePositiveInfinity;
  if (bits == 0xfff0000000000000ULL) return kDoubleNegativeInfinity;
  // NaN fails both comparisons below and would otherwise come out as kDoublePositive.
  if (ooDouble_IsNaN(value)) return kDoubleNaN;
  // Negative zero is told by its bits, because -0.0 == 0.0 is true.
  if (bits == 0x8000000000000000ULL) return kDoubleNegativeZero;
  if (value == 0.0) return kDoublePositiveZero;
  return value < 0.0 ? kDoubleNegative : kDoublePositive;
}

double ooMath_DoubleRemainder(double x, double y) {
  const double canonicalNaN = ooDouble_FromWords(kDoubleCanonicalNaNHigh, 0);
  if (ooDouble_IsNaN(x)) return x;
  if (ooDouble_IsNaN(y)) return y;
  // A finite x is its own remainder: 5.0 % infinity is 5.0.
  if (ooDouble_IsInfinite(y)) return ooDouble_IsInfinite(x) ? canonicalNaN : x;
  if (ooDouble_IsInfinite(x)) return canonicalNaN;
  if (y == 0.0) return canonicalNaN;
  double r = ooStrictMath_FMod(x, y);
  // A negative-zero dividend keeps its sign in a zero result.
  if (ooDouble_Bits(x) == 0x8000000000000000ULL && r >= 0.0 && ooDouble_Bits(r) != 0x8000000000000000ULL) {
    r = ooDouble_FromBits(ooDouble_Bits(r) ^ 0x8000000000000000ULL);
  }
  return r;
}

float ooMath_FloatRemainder(float x, float y) { return (float)ooMath_DoubleRemainder((double)x, (double)y); }
