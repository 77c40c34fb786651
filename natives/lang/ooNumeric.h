// Decimal text to the nearest double (ties to even) for any number of digits and any
// exponent: a floating-point first approximation, corrected where needed by exact comparison
// with the decimal value in arbitrary-precision integers (ooBigNum).
//
// Big numbers come from a shared store: 16 free lists by size class (2^k digit words),
// guarded by "Numeric::FreeListLock", and a shared, append-only cache of 5^(4*2^i) guarded
// by "Numeric::P5SLock". The two locks are never held together, and each is held only for a
// list operation: allocation and arithmetic happen outside them. Records are never returned
// to the heap, except those above the largest class, which no free list takes.
#ifndef OO_NUMERIC_H
#define OO_NUMERIC_H

#include "platform/ooTypes.h"

// A non-negative integer in base 2^32, least significant word first. The record is
// allocated with room for fMaxWords digit words.
struct ooBigNum {
  ooBigNum* fNext;  // link in a free list or in the powers-of-five cache
  i32 fK;           // size class: room for 2^k words
  i32 fMaxWords;    // 2^k
  i32 fSign;        // 1 when the value is the negative result of Subtract
  i32 fWords;       // words in use (at least 1 for a value)
  u32 fDigits[1];   // fMaxWords words
};

class ooNumeric {
 public:
  static const i32 kFreeLists = 16;
  static const i32 kRangeError = 34;  // ERANGE

  // text: NUL-terminated bytes. *outEnd gets the position after the last byte used (text
  // itself when nothing could be converted); *outError 0, or kRangeError on overflow (a
  // signed infinity) or underflow (a signed zero). May throw OutOfMemoryError.
  static double StringToDouble(const char* text, const char** outEnd, i32* outError);
  // Makes the two locks once; StringToDouble calls it.
  static void Initialize();

  static ooBigNum* AllocBigNum(i32 k);
  static void FreeBigNum(ooBigNum* b);
  // b * m + a in place (m, a small); may move to a record one class larger, freeing b.
  static ooBigNum* MultiplyAdd(ooBigNum* b, i32 m, i32 a);
  // The nd decimal digits at digits (a '.' after the first nd0 of them is skipped when
  // nd0 < nd); y9 is the value of the first 9.
  static ooBigNum* DigitsToBigNum(const char* digits, i32 nd0, i32 nd, u32 y9);
  static ooBigNum* IntToBigNum(i32 i);
  static ooBigNum* Multiply(ooBigNum* a, ooBigNum* b);
  // b * 5^k; b is freed when replaced.
  static ooBigNum* MultiplyByPowerOf5(ooBigNum* b, i32 k);
  // b * 2^k in a new record; b is freed.
  static ooBigNum* ShiftLeft(ooBigNum* b, i32 k);
  static i32 Compare(const ooBigNum* a, const ooBigNum* b);
  // |a - b|, fSign 1 when a < b.
  static ooBigNum* Subtract(const ooBigNum* a, const ooBigNum* b);
  static i32 LeadingZeroBits(u32 w);
  // Shifts *w right by its trailing zero bits and returns their number (32 for 0).
  static i32 TrailingZeroBits(u32* w);
  static double Ulp(double x);
  // The top 53 bits of a as a double in [1, 2); *outE = bit length of the top word.
  static double BigNumToDouble(const ooBigNum* a, i32* outE);
  // x = result * 2^*outE with the result odd; *outBits its bit length.
  static ooBigNum* DoubleToBigNum(double x, i32* outE, i32* outBits);
  static double Ratio(const ooBigNum* a, const ooBigNum* b);
  // Compares the bytes after *position with the lower-case pattern, folding upper-case input
  // letters; on a match moves *position past them and returns 1, else 0.
  static i32 MatchLower(const char** position, const char* pattern);
};

#endif
