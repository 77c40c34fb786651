// Java arithmetic helpers; see the header. Built with SSE2 and -fwrapv: float and double
// results are exact IEEE ones, and signed overflow wraps. Every float-to-integer conversion
// tests NaN and range first, so no conversion the C++ language leaves undefined is executed.
#include "engine/ooArith.h"

#include "natives/lang/ooDouble.h"

namespace {

const i32 kIntMin = (i32)0x80000000;
const i32 kIntMax = 0x7FFFFFFF;
const i64 kLongMin = (i64)0x8000000000000000ULL;
const i64 kLongMax = 0x7FFFFFFFFFFFFFFFLL;

// 2^31 and 2^63: the first values above the int and long ranges (both exact as doubles).
const double kTwoTo31 = 2147483648.0;
const double kTwoTo63 = 9223372036854775808.0;

// Two's-complement magnitude; the most negative long gives 2^63, which fits unsigned.
u64 magnitude(i64 value) { return value < 0 ? 0 - (u64)value : (u64)value; }

}  // namespace

// The shifts work on the unsigned form: a left shift into the sign bit is then defined, and
// the arithmetic right shift of a negative value is gcc's documented sign fill.
i64 ooArith_LShl(i64 value, i32 count) { return (i64)((u64)value << (count & 63)); }

i64 ooArith_LShr(i64 value, i32 count) { return value >> (count & 63); }

i64 ooArith_LUShr(i64 value, i32 count) { return (i64)((u64)value >> (count & 63)); }

i64 ooArith_LMul(i64 a, i64 b) { return (i64)((u64)a * (u64)b); }

// Unsigned division of the magnitudes, then the sign: the quotient is truncated toward zero
// and MIN / -1 comes out as 2^63 negated, i.e. MIN again, without a trap.
i64 ooArith_LDiv(i64 dividend, i64 divisor) {
  u64 quotient = magnitude(dividend) / magnitude(divisor);
  bool negative = (dividend < 0) != (divisor < 0);
  return (i64)(negative ? 0 - quotient : quotient);
}

// The remainder has the dividend's sign; MIN % -1 is 0.
i64 ooArith_LRem(i64 dividend, i64 divisor) {
  u64 remainder = magnitude(dividend) % magnitude(divisor);
  return (i64)(dividend < 0 ? 0 - remainder : remainder);
}

i32 ooArith_IsNaN(u32 low, u32 high) {
  return (high & 0x7FF00000u) == 0x7FF00000u && ((high & 0x000FFFFFu) != 0 || low != 0) ? 1 : 0;
}

namespace {

i32 isNaN(double value) {
  u64 bits = ooDouble_Bits(value);
  return ooArith_IsNaN((u32)bits, (u32)(bits >> 32));
}

}  // namespace

// In range, the C++ conversion truncates toward zero, which is Java's rounding. NaN gives 0,
// values past either end the end itself.
i32 ooArith_D2I(double value) {
  if (isNaN(value)) return 0;
  if (value >= kTwoTo31) return kIntMax;
  if (value <= -kTwoTo31) return kIntMin;
  return (i32)value;
}

i64 ooArith_D2L(double value) {
  if (isNaN(value)) return 0;
  if (value >= kTwoTo63) return kLongMax;
  if (value <= -kTwoTo63) return kLongMin;
  return (i64)value;
}

// A float widens to double exactly, so the double rules give the float results.
i32 ooArith_F2I(float value) { return ooArith_D2I((double)value); }

i64 ooArith_F2L(float value) { return ooArith_D2L((double)value); }

namespace {

i32 compare(double value1, double value2, i32 unordered) {
  if (ooDouble_IsNaN(value1) || ooDouble_IsNaN(value2)) return unordered;
  if (value1 > value2) return 1;
  if (value1 < value2) return -1;
  return 0;  // equal, +0.0 and -0.0 included
}

}  // namespace

i32 ooArith_DCmpL(double value1, double value2) { return compare(value1, value2, -1); }
i32 ooArith_DCmpG(double value1, double value2) { return compare(value1, value2, 1); }
i32 ooArith_FCmpL(float value1, float value2) { return compare(value1, value2, -1); }
i32 ooArith_FCmpG(float value1, float value2) { return compare(value1, value2, 1); }
