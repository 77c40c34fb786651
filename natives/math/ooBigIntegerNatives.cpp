// Big-integer loops; see the header. Every product is a 32 x 32-bit multiply into 64 bits
// plus at most two 32-bit addends, which cannot overflow 64 bits.
#include "natives/math/ooBigIntegerNatives.h"

#include "natives/ooArrayRange.h"
#include "natives/ooNativeTables.h"

// When no bit is carried out, result[n] keeps its old value, so the caller cannot read it as a
// fresh zero. For example, the single digit 0x80000001 gives result[0] = 2 and result[1] = 1,
// while the digit 3 gives result[0] = 6 and leaves result[1] alone.
void ooBigInt_ShiftLeftOneBit(u32* result, const u32* source, i32 n) {
  u32 carry = 0;
  for (i32 i = 0; i < n; i++) {
    u32 v = source[i];  // read before result[i] is written: in place is allowed
    result[i] = (v << 1) | carry;
    carry = v >> 31;
  }
  if (carry != 0) result[n] = 1;
}

void ooBigInt_MonReduction(u32* res, const u32* m, i32 n, u32 k) {
  u64 outer = 0;
  for (i32 i = 0; i < n; i++) {
    // q is chosen so that adding q * m clears digit i. With m[0] = 3, k is 0x55555555; for res[i]
    // = 1, q is 0x55555555 and q * 3 + 1 is 2^32, whose low digit is 0.
    u32 q = res[i] * k;
    u64 inner = 0;
    for (i32 j = 0; j < n; j++) {
      inner = (u64)q * m[j] + res[i + j] + (inner >> 32);
      res[i + j] = (u32)inner;
    }
    // The row's last carry belongs to digit i + n; outer takes the overflow of that addition on to
    // digit i + n + 1 in the next round.
    outer = outer + res[i + n] + (inner >> 32);
    res[i + n] = (u32)outer;
    outer >>= 32;
  }
  res[2 * n] = (u32)outer;
  // The low n digits are all zero by now, so moving the upper n + 1 digits down divides exactly by
  // 2^(32n).
  for (i32 j = 0; j <= n; j++) res[j] = res[j + n];
}

void ooBigInt_Square(const u32* a, i32 n, u32* res) {
  // Each product a[i] * a[j] with i < j is summed once, doubled, and then the squares are added.
  // For {3, 2} the cross product 6 at digit 1 becomes 12, and 9 and 4 join at digits 0 and 2: {9,
  // 12, 4, 0}.
  for (i32 i = 0; i < n; i++) {
    u64 carry = 0;
    for (i32 j = i + 1; j < n; j++) {
      u64 t = (u64)a[i] * a[j] + res[i + j] + carry;
      res[i + j] = (u32)t;
      carry = t >> 32;
    }
    res[i + n] = (u32)carry;
  }
  // double the cross products: the shift over 2n digits, whose carry-out is never set
  u32 carry = 0;
  for (i32 i = 0; i < 2 * n; i++) {
    u32 v = res[i];
    res[i] = (v << 1) | carry;
    carry = v >> 31;
  }
  u64 c = 0;
  for (i32 i = 0, p = 0; i < n; i++, p += 2) {
    u64 t = (u64)a[i] * a[i] + res[p] + c;
    res[p] = (u32)t;
    t = (u64)res[p + 1] + (t >> 32);
    res[p + 1] = (u32)t;
    c = t >> 32;
  }
}

void ooBigInt_MultiplyAccumulate(const u32* a, const u32* b, u32* t, i32 n, i32 m) {
  for (i32 i = 0; i < n; i++) {
    u64 carry = 0;
    u64 ai = a[i];
    for (i32 j = 0; j < m; j++) {
      u64 v = ai * b[j] + t[i + j] + carry;
      t[i + j] = (u32)v;
      carry = v >> 32;
    }
    // Assigned, not added: row i is the first to reach digit i + m.
    t[i + m] = (u32)carry;
  }
}

namespace {

u32* digits(ooArray* array) { return (u32*)array->fInt; }

// Doubling a length checks it without wrapping.
i32 twice(i32 n) { return n > 0x3fffffff ? -1 : 2 * n; }

}  // namespace

void ooBitLevel_shiftLeftOneBit(ooArray* result, ooArray* source, i32 sourceLength) {
  ooNative_CheckArrayRange(source, 0, sourceLength);
  i32 written = sourceLength;
  // The top digit may be read only after the source check above, and the length test keeps the
  // index from being -1.
  if (sourceLength > 0 && (digits(source)[sourceLength - 1] >> 31) != 0) written++;
  ooNative_CheckArrayRange(result, 0, written);
  ooBigInt_ShiftLeftOneBit(digits(result), digits(source), sourceLength);
}

void ooDivision_nativeMonReduction(ooArray* res, ooArray* modulus, i32 modulusLength, i32 k) {
  ooNative_CheckArrayRange(modulus, 0, modulusLength);
  // A doubled length that would wrap is handed to the check as -1.
  ooNative_CheckArrayRange(res, 0, twice(modulusLength) < 0 ? -1 : twice(modulusLength) + 1);
  ooBigInt_MonReduction(digits(res), digits(modulus), modulusLength, (u32)k);
}

ooArray* ooMultiplication_square(ooArray* a, i32 aLength, ooArray* res) {
  ooNative_CheckArrayRange(a, 0, aLength);
  ooNative_CheckArrayRange(res, 0, twice(aLength));
  ooBigInt_Square(digits(a), aLength, digits(res));
  return res;
}

void ooMultiplication_nativeMultPAP(ooArray* a, ooArray* b, ooArray* t, i32 aLength, i32 bLength) {
  ooNative_CheckArrayRange(a, 0, aLength);
  ooNative_CheckArrayRange(b, 0, bLength);
  i32 total = aLength > 0x7fffffff - bLength ? -1 : aLength + bLength;
  // t is written only when a has digits
  ooNative_CheckArrayRange(t, 0, aLength > 0 ? total : 0);
  ooBigInt_MultiplyAccumulate(digits(a), digits(b), digits(t), aLength, bLength);
}

namespace {

ooNativeMethodEntry kBitLevelRows[] = {
    {"shiftLeftOneBit", "([I[II)V", (void*)ooBitLevel_shiftLeftOneBit},
    {0, 0, 0},
};

ooNativeMethodEntry kDivisionRows[] = {
    {"nativeMonReduction", "([I[III)V", (void*)ooDivision_nativeMonReduction},
    {0, 0, 0},
};

ooNativeMethodEntry kMultiplicationRows[] = {
    {"square", "([II[I)[I", (void*)ooMultiplication_square},
    {"nativeMultPAP", "([I[I[III)V", (void*)ooMultiplication_nativeMultPAP},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_math_BitLevel = {"java/math/BitLevel", kBitLevelRows, 0, 0};
ooNativeTable ooNatives_java_math_Division = {"java/math/Division", kDivisionRows, 0, 0};
ooNativeTable ooNatives_java_math_Multiplication = {"java/math/Multiplication", kMultiplicationRows, 0, 0};
