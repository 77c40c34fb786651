// The inner loops of java.math.BigInteger's helpers: one-bit left shift, the Montgomery
// reduction step, squaring and multiply-accumulate on magnitudes (int[] digits, least
// significant first, each an unsigned 32-bit number). The cores work on raw digit pointers
// and allocate, lock and throw nothing; the natives check their arrays against the lengths
// first and then run the cores in place on the arrays' elements.
#ifndef OO_BIGINTEGERNATIVES_H
#define OO_BIGINTEGERNATIVES_H

#include "objects/ooObject.h"
#include "platform/ooTypes.h"

// result = source * 2 over n digits; result[n] = 1 only when a bit is carried out. In place
// is allowed.
void ooBigInt_ShiftLeftOneBit(u32* result, const u32* source, i32 n);
// Montgomery reduction of res (2n + 1 digits) by the modulus m (n digits) with
// k = -m[0]^-1 mod 2^32, before the final subtraction; the result is res[0..n].
void ooBigInt_MonReduction(u32* res, const u32* m, i32 n, u32 k);
// res (2n zero digits) = a^2.
void ooBigInt_Square(const u32* a, i32 n, u32* res);
// t (n + m zero digits) += a * b.
void ooBigInt_MultiplyAccumulate(const u32* a, const u32* b, u32* t, i32 n, i32 m);

extern "C" {
// java/math/BitLevel.shiftLeftOneBit "([I[II)V"
void ooBitLevel_shiftLeftOneBit(ooArray* result, ooArray* source, i32 sourceLength);
// java/math/Division.nativeMonReduction "([I[III)V"
void ooDivision_nativeMonReduction(ooArray* res, ooArray* modulus, i32 modulusLength, i32 k);
// java/math/Multiplication.square "([II[I)[I"
ooArray* ooMultiplication_square(ooArray* a, i32 aLength, ooArray* res);
// java/math/Multiplication.nativeMultPAP "([I[I[III)V"
void ooMultiplication_nativeMultPAP(ooArray* a, ooArray* b, ooArray* t, i32 aLength, i32 bLength);
}

#endif
