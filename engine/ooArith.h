// Java arithmetic the processor has no single instruction for, or where its result differs
// from Java's: 64-bit shifts, multiply, divide and remainder, float/double to int/long
// conversions and the floating-point comparisons. Stateless; nothing allocates or throws.
#ifndef OO_ARITH_H
#define OO_ARITH_H

#include "platform/ooTypes.h"

// 1 when the double whose words are low and high is a NaN (exponent all ones, mantissa not
// zero), else 0.
i32 ooArith_IsNaN(u32 low, u32 high);

// The count is taken & 63.
i64 ooArith_LShl(i64 value, i32 count);
i64 ooArith_LShr(i64 value, i32 count);
i64 ooArith_LUShr(i64 value, i32 count);

i64 ooArith_LMul(i64 a, i64 b);
// The divisor is not 0 (the caller checks); MIN / -1 = MIN, MIN % -1 = 0.
i64 ooArith_LDiv(i64 dividend, i64 divisor);
i64 ooArith_LRem(i64 dividend, i64 divisor);

// Rounding toward zero; NaN gives 0, out of range saturates.
i32 ooArith_D2I(double value);
i32 ooArith_F2I(float value);
i64 ooArith_D2L(double value);
i64 ooArith_F2L(float value);

// value1 is the deeper operand. NaN gives -1 (L forms) or 1 (G forms). The remainders of
// frem and drem are ooMath_FloatRemainder and ooMath_DoubleRemainder (natives/lang/ooDouble.h).
i32 ooArith_DCmpL(double value1, double value2);
i32 ooArith_DCmpG(double value1, double value2);
i32 ooArith_FCmpL(float value1, float value2);
i32 ooArith_FCmpG(float value1, float value2);

#endif
