// Correctly rounded decimal-to-double conversion; see the header. The method is David M.
// Gay's: a first approximation in double arithmetic, then a loop that measures the error of
// the approximation exactly (bb = the approximation, bd = the decimal value, bs = half a unit
// in the last place, all integers on one scale) and moves the approximation until the error
// is below half a unit, deciding exact halfway cases towards the even neighbour.
//
// Results that may be subnormal are worked on scaled by 2^106 (scale mode), so that every
// intermediate value is a normal double; units of the last place are then those of the
// unscaled result, and the approximation stays a whole multiple of them.
#include "natives/lang/ooNumeric.h"

#include <pthread.h>
#include <stddef.h>
#include <string.h>

#include "memory/ooNativeAlloc.h"
#include "natives/lang/ooDouble.h"
#include "platform/ooCriticalSection.h"

namespace {

ooCriticalSectionMD sFreeListLock;
ooCriticalSectionMD sP5SLock;
ooBigNum* sFreeLists[ooNumeric::kFreeLists];
ooBigNum* volatile sP5s;  // 5^4, 5^8, 5^16, ... linked through fNext
volatile i32 sReady;
pthread_once_t sInitOnce = PTHREAD_ONCE_INIT;

const i32 kP = 53;           // bits of a double's significand
const i32 kScale = 2 * kP;   // scale mode works on values times 2^106
const u32 kExpMask = 0x7ff00000;
const u32 kExpUnit = 0x00100000;  // one in the high word's exponent field
const u32 kFractionHigh = 0x000fffff;
// Significant digits kept; further digits only count for the exponent and, when not zero,
// leave a sticky digit 1 behind the kept ones (no double or halfway point between two
// doubles has more than 767 significant digits, so the rounding is unchanged).
const i32 kMaxDigits = 800;

const double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
const double kBigTens[] = {1e16, 1e32, 1e64, 1e128, 1e256};
// The last one is 2^106 * 1e-256: its product moves the value into scale mode.
const double kTinyTens[] = {1e-16, 1e-32, 1e-64, 1e-128, 9007199254740992. * 9007199254740992.e-256};
const i32 kTenPowerMax = 22;
const i32 kExactDigits = 15;

u32 high(double x) { return ooDouble_GetHighWord(&x); }
u32 low(double x) { return ooDouble_GetLowWord(&x); }

// The number of words a record of class k holds.
u32 recordSize(i32 k) { return (u32)offsetof(ooBigNum, fDigits) + (u32)sizeof(u32) * (1u << k); }

void copyBigNum(ooBigNum* to, const ooBigNum* from) {
  to->fSign = from->fSign;
  to->fWords = from->fWords;
  memcpy(to->fDigits, from->fDigits, sizeof(u32) * (u32)from->fWords);
}

void makeLocks() {
  ooCriticalSection_Init(&sFreeListLock, "Numeric::FreeListLock");
  ooCriticalSection_Init(&sP5SLock, "Numeric::P5SLock");
  __atomic_store_n(&sReady, 1, __ATOMIC_RELEASE);
}

// The decimal digits of a text as scanned: at most kMaxDigits significant digits, value =
// digits * 10^exponent.
struct Scan {
  char fDigits[kMaxDigits + 2];
  i32 fCount;
  i32 fExponent;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void ooNumeric::Initialize() { pthread_once(&sInitOnce, makeLocks); }

ooBigNum* ooNumeric::AllocBigNum(i32 k) {
  ooBigNum* b = 0;
  if (k < kFreeLists) {
    ooCriticalSection_Enter(&sFreeListLock);
    b = sFreeLists[k];
    if (b != 0) sFreeLists[k] = b->fNext;
    ooCriticalSection_Leave(&sFreeListLock);
  }
  if (b == 0) {
    b = (ooBigNum*)ooMemory_Malloc(recordSize(k));
    b->fK = k;
    b->fMaxWords = 1 << k;
  }
  b->fNext = 0;
  b->fSign = 0;
  b->fWords = 0;
  return b;
}

void ooNumeric::FreeBigNum(ooBigNum* b) {
  if (b == 0) return;
  if (b->fK >= kFreeLists) {
    ooMemory_Free(b);
    return;
  }
  ooCriticalSection_Enter(&sFreeListLock);
  b->fNext = sFreeLists[b->fK];
  sFreeLists[b->fK] = b;
  ooCriticalSection_Leave(&sFreeListLock);
}

ooBigNum* ooNumeric::MultiplyAdd(ooBigNum* b, i32 m, i32 a) {
  u64 carry = (u32)a;
  for (i32 i = 0; i < b->fWords; i++) {
    u64 product = (u64)b->fDigits[i] * (u32)m + carry;
    b->fDigits[i] = (u32)product;
    carry = product >> 32;
  }
  if (carry != 0) {
    if (b->fWords >= b->fMaxWords) {
      ooBigNum* larger = AllocBigNum(b->fK + 1);
      copyBigNum(larger, b);
      FreeBigNum(b);
      b = larger;
    }
    b->fDigits[b->fWords++] = (u32)carry;
  }
  return b;
}

ooBigNum* ooNumeric::DigitsToBigNum(const char* digits, i32 nd0, i32 nd, u32 y9) {
  i32 words = (nd + 8) / 9;
  i32 k = 0;
  while ((1 << k) < words) k++;
  ooBigNum* b = AllocBigNum(k);
  b->fDigits[0] = y9;
  b->fWords = 1;
  const char* s = digits;
  i32 i = 9;
  if (9 < nd0) {
    s += 9;
    do {
      b = MultiplyAdd(b, 10, *s++ - '0');
    } while (++i < nd0);
    s++;  // the point (or the end when there is none)
  } else {
    s += 10;  // nine digits and the point
  }
  for (; i < nd; i++) b = MultiplyAdd(b, 10, *s++ - '0');
  return b;
}

ooBigNum* ooNumeric::IntToBigNum(i32 i) {
  ooBigNum* b = AllocBigNum(1);
  b->fDigits[0] = (u32)i;
  b->fWords = 1;
  return b;
}

ooBigNum* ooNumeric::Multiply(ooBigNum* a, ooBigNum* b) {
  if (a->fWords < b->fWords) {
    ooBigNum* t = a;
    a = b;
    b = t;
  }
  i32 k = a->fK;
  i32 words = a->fWords + b->fWords;
  if (words > a->fMaxWords) k++;
  ooBigNum* c = AllocBigNum(k);
  memset(c->fDigits, 0, sizeof(u32) * (u32)words);
  for (i32 j = 0; j < b->fWords; j++) {
    u64 y = b->fDigits[j];
    if (y == 0) continue;
    u64 carry = 0;
    for (i32 i = 0; i < a->fWords; i++) {
      u64 t = a->fDigits[i] * y + c->fDigits[i + j] + carry;
      c->fDigits[i + j] = (u32)t;
      carry = t >> 32;
    }
    c->fDigits[j + a->fWords] = (u32)carry;
  }
  while (words > 1 && c->fDigits[words - 1] == 0) words--;
  c->fWords = words;
  return c;
}

ooBigNum* ooNumeric::MultiplyByPowerOf5(ooBigNum* b, i32 k) {
  static const i32 kSmall[] = {5, 25, 125};
  if (k & 3) b = MultiplyAdd(b, kSmall[(k & 3) - 1], 0);
  k >>= 2;
  if (k == 0) return b;
  ooBigNum* p5 = __atomic_load_n(&sP5s, __ATOMIC_ACQUIRE);
  if (p5 == 0) {
    ooBigNum* made = IntToBigNum(625);
    ooCriticalSection_Enter(&sP5SLock);
    p5 = sP5s;
    if (p5 == 0) {
      __atomic_store_n(&sP5s, made, __ATOMIC_RELEASE);
      p5 = made;
      made = 0;
    }
    ooCriticalSection_Leave(&sP5SLock);
    FreeBigNum(made);  // another thread got there first
  }
  for (;;) {
    if (k & 1) {
      ooBigNum* product = Multiply(b, p5);
      FreeBigNum(b);
      b = product;
    }
    k >>= 1;
    if (k == 0) break;
    ooBigNum* next = __atomic_load_n(&p5->fNext, __ATOMIC_ACQUIRE);
    if (next == 0) {
      ooBigNum* made = Multiply(p5, p5);
      ooCriticalSection_Enter(&sP5SLock);
      next = p5->fNext;
      if (next == 0) {
        __atomic_store_n(&p5->fNext, made, __ATOMIC_RELEASE);
        next = made;
        made = 0;
      }
      ooCriticalSection_Leave(&sP5SLock);
      FreeBigNum(made);
    }
    p5 = next;
  }
  return b;
}

ooBigNum* ooNumeric::ShiftLeft(ooBigNum* b, i32 k) {
  i32 wordShift = k >> 5;
  i32 bitShift = k & 31;
  i32 words = b->fWords + wordShift + 1;
  i32 k1 = b->fK;
  while (words > (1 << k1)) k1++;
  ooBigNum* c = AllocBigNum(k1);
  memset(c->fDigits, 0, sizeof(u32) * (u32)wordShift);
  u32* out = c->fDigits + wordShift;
  if (bitShift != 0) {
    u32 carry = 0;
    for (i32 i = 0; i < b->fWords; i++) {
      *out++ = (b->fDigits[i] << bitShift) | carry;
      carry = b->fDigits[i] >> (32 - bitShift);
    }
    *out = carry;
    if (carry == 0) words--;
  } else {
    memcpy(out, b->fDigits, sizeof(u32) * (u32)b->fWords);
    words--;
  }
  c->fWords = words;
  FreeBigNum(b);
  return c;
}

i32 ooNumeric::Compare(const ooBigNum* a, const ooBigNum* b) {
  if (a->fWords != b->fWords) return a->fWords > b->fWords ? 1 : -1;
  for (i32 i = a->fWords - 1; i >= 0; i--) {
    if (a->fDigits[i] != b->fDigits[i]) return a->fDigits[i] > b->fDigits[i] ? 1 : -1;
  }
  return 0;
}

ooBigNum* ooNumeric::Subtract(const ooBigNum* a, const ooBigNum* b) {
  i32 order = Compare(a, b);
  if (order == 0) {
    ooBigNum* zero = AllocBigNum(0);
    zero->fWords = 1;
    zero->fDigits[0] = 0;
    return zero;
  }
  i32 sign = 0;
  if (order < 0) {
    const ooBigNum* t = a;
    a = b;
    b = t;
    sign = 1;
  }
  ooBigNum* c = AllocBigNum(a->fK);
  c->fSign = sign;
  u64 borrow = 0;
  i32 i = 0;
  for (; i < b->fWords; i++) {
    u64 d = (u64)a->fDigits[i] - b->fDigits[i] - borrow;
    c->fDigits[i] = (u32)d;
    borrow = (d >> 32) & 1;
  }
  for (; i < a->fWords; i++) {
    u64 d = (u64)a->fDigits[i] - borrow;
    c->fDigits[i] = (u32)d;
    borrow = (d >> 32) & 1;
  }
  i32 words = a->fWords;
  while (words > 1 && c->fDigits[words - 1] == 0) words--;
  c->fWords = words;
  return c;
}

i32 ooNumeric::LeadingZeroBits(u32 w) { return w == 0 ? 32 : __builtin_clz(w); }

i32 ooNumeric::TrailingZeroBits(u32* w) {
  if (*w == 0) return 32;
  i32 k = __builtin_ctz(*w);
  *w >>= k;
  return k;
}

double ooNumeric::Ulp(double x) {
  i32 field = (i32)((high(x) & kExpMask) >> 20);
  if (field > kP - 1) return ooDouble_FromWords((u32)(field - (kP - 1)) << 20, 0);
  // a subnormal power of two, at least the smallest one
  i32 shift = (kP - 1) - field;  // 2^(1-1075+...) as a bit of the significand
  u64 bits = shift >= 52 ? 1 : (0x0010000000000000ULL >> shift);
  return ooDouble_FromBits(bits);
}

double ooNumeric::BigNumToDouble(const ooBigNum* a, i32* outE) {
  // The top 64 bits (fewer when a is shorter), cut to 53 and placed below 2^0.
  i32 n = a->fWords;
  u32 top = a->fDigits[n - 1];
  i32 zeros = LeadingZeroBits(top);
  *outE = 32 - zeros;
  u64 bits = (u64)top << 32;
  if (n > 1) bits |= a->fDigits[n - 2];
  u32 third = n > 2 ? a->fDigits[n - 3] : 0;
  bits = (bits << zeros) | (zeros != 0 ? (u64)third >> (32 - zeros) : 0);
  // bits has its leading one at bit 63: keep 53 of them
  u64 significand = bits >> 11;
  return ooDouble_FromBits(((u64)0x3ff << 52) | (significand & 0x000fffffffffffffULL));
}

ooBigNum* ooNumeric::DoubleToBigNum(double x, i32* outE, i32* outBits) {
  u64 bits = ooDouble_Bits(x) & 0x7fffffffffffffffULL;
  i32 field = (i32)(bits >> 52);
  u64 m = bits & 0x000fffffffffffffULL;
  i32 e;
  if (field != 0) {
    m |= 0x0010000000000000ULL;
    e = field - 1075;
  } else {
    e = 1 - 1075;
  }
  i32 zeros = m == 0 ? 0 : __builtin_ctzll(m);
  m >>= zeros;
  e += zeros;
  ooBigNum* b = AllocBigNum(1);
  b->fDigits[0] = (u32)m;
  b->fDigits[1] = (u32)(m >> 32);
  b->fWords = b->fDigits[1] != 0 ? 2 : 1;
  *outE = e;
  *outBits = m == 0 ? 0 : 64 - __builtin_clzll(m);
  return b;
}

double ooNumeric::Ratio(const ooBigNum* a, const ooBigNum* b) {
  i32 ka, kb;
  double da = BigNumToDouble(a, &ka);
  double db = BigNumToDouble(b, &kb);
  i32 k = ka - kb + 32 * (a->fWords - b->fWords);
  if (k > 0) {
    da = ooDouble_SetHighWord(da, high(da) + (u32)k * kExpUnit);
  } else {
    db = ooDouble_SetHighWord(db, high(db) + (u32)(-k) * kExpUnit);
  }
  return da / db;
}

i32 ooNumeric::MatchLower(const char** position, const char* pattern) {
  const char* s = *position;
  for (const char* p = pattern; *p != 0; p++) {
    char c = *++s;
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (c != *p) return 0;
  }
  *position = s + 1;
  return 1;
}

namespace {

// The rounding decisions of the correction loop work on the unscaled result's grid.
struct Grid {
  i32 fScale;  // 0 or kScale

  // The exponent field the value would have unscaled (0 or below: subnormal).
  i32 TrueField(double rv) const { return (i32)((high(rv) & kExpMask) >> 20) - fScale; }
  // One unit in the last place of the unscaled value, on the scaled axis.
  double Unit(double rv) const {
    if (fScale != 0 && TrueField(rv) <= 0) return ooDouble_FromWords((u32)(fScale - 1074 + 1023) << 20, 0);
    return ooNumeric::Ulp(rv);
  }
  // The lowest significand bit of the unscaled value.
  u32 LowestBit(double rv) const {
    u64 bits = ooDouble_Bits(rv);
    i32 field = (i32)((bits >> 52) & 0x7ff);
    u64 m = (bits & 0x000fffffffffffffULL) | (field != 0 ? 0x0010000000000000ULL : 0);
    i32 shift = 0;
    if (fScale != 0 && field - fScale <= 0) shift = 1 - (field - fScale);
    return shift >= 64 ? 0 : (u32)(m >> shift) & 1;
  }
  bool PowerOfTwo(double rv) const { return low(rv) == 0 && (high(rv) & kFractionHigh) == 0; }
};

// Reads the number at s (after an optional sign). Returns false when no digit or zero was
// seen. *outEnd is the position after the last byte of the number.
bool scanDigits(const char* s, Scan* scan, const char** outEnd, bool* outZerosOnly) {
  bool zeros = false;  // a '0' seen where it does not count as a digit
  bool sticky = false;
  i32 count = 0;
  i32 exponent = 0;
  while (*s == '0') {
    zeros = true;
    s++;
  }
  for (; isDigit(*s); s++) {
    if (count < kMaxDigits) {
      scan->fDigits[count++] = *s;
    } else {
      exponent++;
      if (*s != '0') sticky = true;
    }
  }
  if (*s == '.') {
    s++;
    if (count == 0) {
      for (; *s == '0'; s++) {
        zeros = true;
        exponent--;
      }
    }
    for (; isDigit(*s); s++) {
      if (count < kMaxDigits) {
        scan->fDigits[count++] = *s;
        exponent--;
      } else if (*s != '0') {
        sticky = true;
      }
    }
  }
  // Trailing zeros of the kept digits only scale (digits were dropped behind them otherwise).
  while (!sticky && count > 0 && scan->fDigits[count - 1] == '0') {
    count--;
    exponent++;
  }
  if (sticky) {
    scan->fDigits[count++] = '1';
    exponent--;
  }
  scan->fDigits[count] = 0;
  scan->fCount = count;
  scan->fExponent = exponent;
  *outEnd = s;
  *outZerosOnly = count == 0;
  return count > 0 || zeros;
}

// The correctly rounded value of digits * 10^e (nd digits, more than 15 or an exponent the
// fast path cannot take); rv is the approximation of the first min(nd, 16) digits.
double correctlyRounded(const Scan& scan, double rv, i32* outError) {
  const char* digits = scan.fDigits;
  const i32 nd = scan.fCount;
  const i32 e = scan.fExponent;
  const i32 k = nd < kExactDigits + 1 ? nd : kExactDigits + 1;
  i32 e1 = e + (nd - k);
  Grid grid = {0};

  if (e1 > 0) {
    if (i32 i = e1 & 15) rv *= kTens[i];
    if (e1 &= ~15) {
      if (e1 > 308) goto overflow;
      e1 >>= 4;
      i32 j = 0;
      for (; e1 > 1; j++, e1 >>= 1) {
        if (e1 & 1) rv *= kBigTens[j];
      }
      // the last multiplication could overflow: make room first
      rv = ooDouble_SetHighWord(rv, high(rv) - kP * kExpUnit);
      rv *= kBigTens[j];
      u32 field = high(rv) & kExpMask;
      if (field > kExpUnit * (1024 + 1023 - kP)) goto overflow;
      if (field > kExpUnit * (1024 + 1023 - 1 - kP)) {
        rv = ooDouble_FromWords(0x7fefffff, 0xffffffff);
      } else {
        rv = ooDouble_SetHighWord(rv, high(rv) + kP * kExpUnit);
      }
    }
  } else if (e1 < 0) {
    e1 = -e1;
    if (i32 i = e1 & 15) rv /= kTens[i];
    if (e1 >>= 4) {
      if (e1 >= 32) goto underflow;
      if (e1 & 16) grid.fScale = kScale;
      for (i32 j = 0; e1 > 0; j++, e1 >>= 1) {
        if (e1 & 1) rv *= kTinyTens[j];
      }
      if (grid.fScale != 0) {
        // keep only the bits the unscaled result can hold
        i32 j = 2 * kP + 1 - (i32)((high(rv) & kExpMask) >> 20);
        if (j > 0) {
          if (j >= 53) {
            rv = ooDouble_FromWords((u32)(kP + 2) << 20, 0);  // the smallest subnormal, scaled
          } else {
            rv = ooDouble_FromBits(ooDouble_Bits(rv) & ~((1ULL << j) - 1));
          }
        }
      }
      if (rv == 0) goto underflow;
    }
  }

  {
    u32 y9 = 0;
    for (i32 i = 0; i < nd && i < 9; i++) y9 = 10 * y9 + (u32)(digits[i] - '0');
    ooBigNum* bd0 = ooNumeric::DigitsToBigNum(digits, nd, nd, y9);
    bool overflowed = false;
    bool underflowed = false;
    for (;;) {
      ooBigNum* bd = ooNumeric::AllocBigNum(bd0->fK);
      copyBigNum(bd, bd0);
      i32 bbe, bbbits;
      ooBigNum* bb = ooNumeric::DoubleToBigNum(rv, &bbe, &bbbits);  // rv = bb * 2^bbe
      ooBigNum* bs = ooNumeric::IntToBigNum(1);
      i32 bb2, bb5, bd2, bd5;
      if (e >= 0) {
        bb2 = bb5 = 0;
        bd2 = bd5 = e;
      } else {
        bb2 = bb5 = -e;
        bd2 = bd5 = 0;
      }
      if (bbe >= 0) {
        bb2 += bbe;
      } else {
        bd2 -= bbe;
      }
      i32 bs2 = bb2;
      // bs becomes half a unit of the unscaled result's last place
      i32 j = bbe - grid.fScale;
      i32 i = j + bbbits - 1;  // the binary exponent of the unscaled result
      if (i < -1022) {
        j += kP + 1022;
      } else {
        j = kP + 1 - bbbits;
      }
      bb2 += j;
      bd2 += j + grid.fScale;
      i = bb2 < bd2 ? bb2 : bd2;
      if (i > bs2) i = bs2;
      if (i > 0) {
        bb2 -= i;
        bd2 -= i;
        bs2 -= i;
      }
      if (bb5 > 0) {
        bs = ooNumeric::MultiplyByPowerOf5(bs, bb5);
        ooBigNum* product = ooNumeric::Multiply(bs, bb);
        ooNumeric::FreeBigNum(bb);
        bb = product;
      }
      if (bb2 > 0) bb = ooNumeric::ShiftLeft(bb, bb2);
      if (bd5 > 0) bd = ooNumeric::MultiplyByPowerOf5(bd, bd5);
      if (bd2 > 0) bd = ooNumeric::ShiftLeft(bd, bd2);
      if (bs2 > 0) bs = ooNumeric::ShiftLeft(bs, bs2);
      ooBigNum* delta = ooNumeric::Subtract(bb, bd);
      bool up = delta->fSign != 0;  // the decimal value lies above rv
      delta->fSign = 0;
      i32 order = ooNumeric::Compare(delta, bs);
      bool done = false;
      bool dropDown = false;
      if (order < 0) {
        // Closer than half a unit: rv is right, unless rv is a power of two with the decimal
        // value below it, where the units below are half as large.
        done = true;
        if (!up && grid.PowerOfTwo(rv) && grid.TrueField(rv) > 1 &&
            !(delta->fWords <= 1 && delta->fDigits[0] == 0)) {
          delta = ooNumeric::ShiftLeft(delta, 1);
          if (ooNumeric::Compare(delta, bs) > 0) dropDown = true;
        }
      } else if (order == 0) {
        // Exactly halfway between rv and its neighbour towards the decimal value.
        done = true;
        if (!up && grid.PowerOfTwo(rv) && grid.TrueField(rv) > 1) {
          dropDown = true;  // the decimal value is rv's lower neighbour itself
        } else if (grid.LowestBit(rv) != 0) {
          double unit = grid.Unit(rv);
          rv = up ? rv + unit : rv - unit;
          if (rv == 0) underflowed = true;
        }
      } else {
        // Move rv by the measured distance in units (half-units in the ratio).
        double aadj = ooNumeric::Ratio(delta, bs);
        double aadj1;
        if (aadj <= 2.0) {
          if (up) {
            aadj = aadj1 = 1.0;
          } else if (!grid.PowerOfTwo(rv) || grid.TrueField(rv) <= 1) {
            if (grid.fScale == 0 && ooDouble_Bits(rv) == 1) {
              underflowed = true;  // below the smallest subnormal by more than half of it
              done = true;
            }
            aadj = 1.0;
            aadj1 = -1.0;
          } else {
            // a power of two going down: the units below are half as large
            aadj = aadj < 1.0 ? 0.5 : aadj * 0.5;
            aadj1 = -aadj;
          }
        } else {
          aadj *= 0.5;
          aadj1 = up ? aadj : -aadj;
        }
        if (!done) {
          u32 y = high(rv) & kExpMask;
          if (y == kExpUnit * (1024 + 1023 - 1)) {
            // in the top binade: move with room below the overflow
            double before = rv;
            rv = ooDouble_SetHighWord(rv, high(rv) - kP * kExpUnit);
            rv += aadj1 * ooNumeric::Ulp(rv);
            if ((high(rv) & kExpMask) >= kExpUnit * (1024 + 1023 - kP)) {
              if (ooDouble_Bits(before) == 0x7fefffffffffffffULL) {
                overflowed = true;
                done = true;
              } else {
                rv = ooDouble_FromWords(0x7fefffff, 0xffffffff);
              }
            } else {
              rv = ooDouble_SetHighWord(rv, high(rv) + kP * kExpUnit);
            }
          } else {
            if (grid.fScale != 0 && grid.TrueField(rv) <= 0) {
              // subnormal result: whole units of its own last place
              if (aadj <= 0x7fffffff) {
                u32 whole = (u32)aadj;
                if (whole == 0) whole = 1;
                aadj = whole;
                aadj1 = up ? aadj : -aadj;
              }
              rv += aadj1 * grid.Unit(rv);
              if (rv <= 0) {
                underflowed = true;  // the decimal value lies below half the smallest subnormal
                done = true;
              }
            } else {
              rv += aadj1 * ooNumeric::Ulp(rv);
              if (rv == 0) {
                underflowed = true;
                done = true;
              }
            }
            if (!done && grid.fScale == 0 && y == (high(rv) & kExpMask)) {
              // Stop when the remaining error is surely not near half a unit.
              aadj -= (double)(i64)aadj;
              if (up || !grid.PowerOfTwo(rv)) {
                if (aadj < .4999999 || aadj > .5000001) done = true;
              } else if (aadj < .4999999 / 2) {
                done = true;
              }
            }
          }
        }
      }
      if (dropDown) rv = ooDouble_FromBits(ooDouble_Bits(rv) - 1);
      ooNumeric::FreeBigNum(bb);
      ooNumeric::FreeBigNum(bd);
      ooNumeric::FreeBigNum(bs);
      ooNumeric::FreeBigNum(delta);
      if (done) break;
    }
    ooNumeric::FreeBigNum(bd0);
    if (overflowed) goto overflow;
    if (underflowed) goto underflow;
  }
  if (grid.fScale != 0) {
    rv *= ooDouble_FromWords((u32)(1023 - kScale) << 20, 0);  // 2^-106, exact
    if (rv == 0) *outError = ooNumeric::kRangeError;
  }
  return rv;

overflow:
  *outError = ooNumeric::kRangeError;
  return ooDouble_FromWords(0x7ff00000, 0);
underflow:
  *outError = ooNumeric::kRangeError;
  return 0.0;
}

}  // namespace

double ooNumeric::StringToDouble(const char* text, const char** outEnd, i32* outError) {
  if (!__atomic_load_n(&sReady, __ATOMIC_ACQUIRE)) Initialize();
  *outError = 0;
  const char* s = text;
  while (*s == 9 || *s == 10 || *s == 11 || *s == 12 || *s == 13 || *s == 32) s++;
  bool negative = false;
  double rv = 0.0;
  if (*s == '-' || *s == '+') {
    negative = *s == '-';
    s++;
  }
  if (*s == 0) {
    *outEnd = text;
    return 0.0;
  }
  const char* afterSign = s;

  Scan scan;
  const char* end;
  bool zerosOnly;
  bool seen = scanDigits(s, &scan, &end, &zerosOnly);
  if (!seen) {
    // no digit and no zero: only Infinity and NaN remain
    const char* p = afterSign;
    if (*p == 'I' && ooNumeric::MatchLower(&p, "nfinity")) {
      rv = ooDouble_FromWords(0x7ff00000, 0);
    } else if (*p == 'N' && ooNumeric::MatchLower(&p, "an")) {
      rv = ooDouble_FromWords(kDoubleCanonicalNaNHigh, 0);
    } else {
      *outEnd = text;
      return 0.0;
    }
    *outEnd = p;
    return negative ? ooDouble_FromBits(ooDouble_Bits(rv) ^ 0x8000000000000000ULL) : rv;
  }
  s = end;

  // The exponent: digits after 'e', an optional sign and leading zeros; absurd exponents
  // are clamped so that they overflow or underflow instead of wrapping.
  i32 e = 0;
  if (*s == 'e' || *s == 'E') {
    const char* atE = s;
    bool eNegative = false;
    s++;
    if (*s == '-' || *s == '+') {
      eNegative = *s == '-';
      s++;
    }
    if (isDigit(*s)) {
      while (*s == '0') s++;
      const char* first = s;
      i64 value = 0;
      for (; isDigit(*s); s++) {
        if (value < 100000000) value = 10 * value + (*s - '0');
      }
      e = (s - first > 8 || value > 19999) ? 19999 : (i32)value;
      if (eNegative) e = -e;
    } else {
      s = atE;
    }
  }
  *outEnd = s;

  if (!zerosOnly) {
    i32 nd = scan.fCount;
    scan.fExponent += e;
    // Clamp: beyond these the result is infinity or zero whatever the digits say.
    if (scan.fExponent > 40000) scan.fExponent = 40000;
    if (scan.fExponent < -40000) scan.fExponent = -40000;
    e = scan.fExponent;
    u32 y = 0, z = 0;
    i32 k = nd < kExactDigits + 1 ? nd : kExactDigits + 1;
    for (i32 i = 0; i < k; i++) {
      if (i < 9) {
        y = 10 * y + (u32)(scan.fDigits[i] - '0');
      } else {
        z = 10 * z + (u32)(scan.fDigits[i] - '0');
      }
    }
    rv = y;
    if (k > 9) rv = kTens[k - 9] * rv + z;
    bool fast = false;
    if (nd <= kExactDigits) {
      if (e == 0) {
        fast = true;
      } else if (e > 0) {
        if (e <= kTenPowerMax) {
          rv *= kTens[e];
          fast = true;
        } else if (e <= kTenPowerMax + (kExactDigits - nd)) {
          i32 i = kExactDigits - nd;
          rv *= kTens[i];
          rv *= kTens[e - i];
          fast = true;
        }
      } else if (e >= -kTenPowerMax) {
        rv /= kTens[-e];
        fast = true;
      }
    }
    if (!fast) rv = correctlyRounded(scan, rv, outError);
  }
  return negative ? ooDouble_FromBits(ooDouble_Bits(rv) ^ 0x8000000000000000ULL) : rv;
}
