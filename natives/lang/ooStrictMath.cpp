// The strict-math functions; see the header. Each function follows the published algorithm
// step by step: the constants are given as their exact bit patterns (decimal value beside),
// and expressions keep the published grouping, because reassociating any of them changes
// results in the last bit. Word access goes through the ooDouble routines.
#include "natives/lang/ooStrictMath.h"

#include <string.h>

#include "natives/lang/ooDouble.h"

namespace {

// Being constexpr, this turns a bit pattern into the double at compile time, so the constants
// below don't depend on how a decimal literal is rounded. When changing a constant, change the
// pattern; the decimal beside it is only for reading.
constexpr double K(u64 bits) { return __builtin_bit_cast(double, bits); }

// The high word holds sign, exponent and the top 20 fraction bits. It is returned signed so that
// hx < 0 tests the sign, and once masked with 0x7fffffff it orders magnitudes as plain integers:
// 1.0 gives 0x3ff00000 and 2.0 gives 0x40000000. The range tests in the functions below rest on
// this.
inline i32 hi(double x) { return (i32)ooDouble_GetHighWord(&x); }
inline u32 lo(double x) { return ooDouble_GetLowWord(&x); }
inline double withHi(double x, i32 high) { return ooDouble_SetHighWord(x, (u32)high); }
// Mostly called with low = 0 to cut a double down to a head of at most 21 significant bits. Two
// such heads multiply exactly, and the part cut off is then recovered by subtraction and carried
// as a separate tail.
inline double withLo(double x, u32 low) { return ooDouble_SetLowWord(x, low); }
inline double words(i32 high, u32 low) { return ooDouble_FromWords((u32)high, low); }
inline double fabsOf(double x) { return ooDouble_FromBits(ooDouble_Bits(x) & 0x7fffffffffffffffULL); }
inline double copySign(double x, double y) {
  return ooDouble_FromBits((ooDouble_Bits(x) & 0x7fffffffffffffffULL) | (ooDouble_Bits(y) & 0x8000000000000000ULL));
}

// Uses the SSE2 square root directly, which is correctly rounded. There is no domain check here:
// the callers either make sure the operand is not negative or, as ooStrictMath_Sqrt does, handle
// that case themselves.
inline double sqrtInstruction(double x) {
  double r;
  __asm__("sqrtsd %1, %0" : "=x"(r) : "x"(x));
  return r;
}

const double kOne = 1.0;
const double kZero = 0.0;
// Squaring kHuge overflows to infinity and squaring kTiny underflows to zero, so the functions
// below return these products, with a sign multiplied in where it matters, instead of literal
// results.
const double kHuge = 1.0e300;
const double kTiny = 1.0e-300;
// Multiplying a subnormal by 2^54 makes it normal, so its exponent field can be read. The caller
// then has to take 54 off the exponent it extracted.
const double kTwo54 = K(0x4350000000000000);   // 1.80143985094819840000e+16
const double kTwom54 = K(0x3C90000000000000);  // 5.55111512312578270212e-17
const double kTwo24 = K(0x4170000000000000);   // 1.67772160000000000000e+07
const double kTwon24 = K(0x3E70000000000000);  // 5.96046447753906250000e-08

// ---- Exact word work ---------------------------------------------------------------------

u64 bitsOf(double x) { return ooDouble_Bits(x); }

// ---- Trigonometric kernels on [-pi/4, pi/4] ------------------------------------------------

const double kS1 = K(0xBFC5555555555549);  // -1.66666666666666324348e-01
const double kS2 = K(0x3F8111111110F8A6);  //  8.33333333332248946124e-03
const double kS3 = K(0xBF2A01A019C161D5);  // -1.98412698298579493134e-04
const double kS4 = K(0x3EC71DE357B1FE7D);  //  2.75573137070700676789e-06
const double kS5 = K(0xBE5AE5E68A2B9CEB);  // -2.50507602534068634195e-08
const double kS6 = K(0x3DE5D93A5ACFD57C);  //  1.58969099521155010221e-10

// sin(x + y) for |x| <= pi/4, y the tail of x; iy = 0 when y is zero.
double kernelSin(double x, double y, int iy) {
  i32 ix = hi(x) & 0x7fffffff;
  // Below 2^-27 the cubic term is under half a unit in the last place, so x itself is the rounded
  // sine. Returning x also keeps the sign of a negative zero. The cast is zero for every x in this
  // range.
  if (ix < 0x3e400000) {  // |x| < 2^-27
    if ((int)x == 0) return x;
  }
  double z = x * x;
  double v = z * x;
  double r = kS2 + z * (kS3 + z * (kS4 + z * (kS5 + z * kS6)));
  if (iy == 0) return x + v * (kS1 + z * r);
  // Expanded, this is x + y - z*y/2 + v*(kS1 + z*r): the sine polynomial plus y times the first
  // two terms of the cosine. The grouping adds the small terms together before they meet x, so the
  // tail's contribution isn't rounded away.
  return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

const double kC1 = K(0x3FA555555555554C);  //  4.16666666666666019037e-02
const double kC2 = K(0xBF56C16C16C15177);  // -1.38888888888741095749e-03
const double kC3 = K(0x3EFA01A019CB1590);  //  2.48015872894767294178e-05
const double kC4 = K(0xBE927E4F809C52AD);  // -2.75573143513906633035e-07
const double kC5 = K(0x3E21EE9EBDB4B1C4);  //  2.08757232129817482790e-09
const double kC6 = K(0xBDA8FAE9BE8838D4);  // -1.13596475577881948265e-11

// cos(x + y) for |x| <= pi/4.
double kernelCos(double x, double y) {
  i32 ix = hi(x) & 0x7fffffff;
  if (ix < 0x3e400000) {  // |x| < 2^-27
    if ((int)x == 0) return kOne;
  }
  double z = x * x;
  double r = z * (kC1 + z * (kC2 + z * (kC3 + z * (kC4 + z * (kC5 + z * kC6)))));
  // For small x, 1 - z/2 loses little, so one subtraction from 1 is enough. Larger x goes through
  // the split with qx below.
  if (ix < 0x3FD33333) return kOne - (0.5 * z - (z * r - x * y));  // |x| < 0.3
  double qx;
  if (ix > 0x3fe90000) {  // |x| > 0.78125
    qx = 0.28125;
  } else {
    // Lowering the exponent field by two divides by 4, and the zero low word leaves qx short
    // enough for 1 - qx to be exact. For x = 0.5, qx is 0.125, hz is 0.125 - 0.125 = 0 and a is
    // 0.875; adding z * r, about 0.0026, gives 0.8776.
    qx = words(ix - 0x00200000, 0);  // x / 4
  }
  double hz = 0.5 * z - qx;
  double a = kOne - qx;
  return a - (hz - (z * r - x * y));
}

const double kT[] = {
    K(0x3FD5555555555563),  //  3.33333333333334091986e-01
    K(0x3FC111111110FE7A),  //  1.33333333333201242699e-01
    K(0x3FABA1BA1BB341FE),  //  5.39682539762260521377e-02
    K(0x3F9664F48406D637),  //  2.18694882948595424599e-02
    K(0x3F8226E3E96E8493),  //  8.86323982359930005737e-03
    K(0x3F6D6D22C9560328),  //  3.59207910759131235356e-03
    K(0x3F57DBC8FEE08315),  //  1.45620945432529025516e-03
    K(0x3F4344D8F2F26501),  //  5.88041240820264096874e-04
    K(0x3F3026F71A8D1068),  //  2.46463134818469906812e-04
    K(0x3F147E88A03792A6),  //  7.81794442939557092300e-05
    K(0x3F12B80F32F0A7E9),  //  7.14072491382608190305e-05
    K(0xBEF375CBDB605373),  // -1.85586374855275456654e-05
    K(0x3EFB2A7074BF7AD4),  //  2.59073051863633712884e-05
};
const double kPio4 = K(0x3FE921FB54442D18);    // 7.85398163397448278999e-01
const double kPio4Lo = K(0x3C81A62633145C07);  // 3.06161699786838301793e-17

// tan(x + y) for |x| <= pi/4 when iy = 1, -1/tan(x + y) when iy = -1.
double kernelTan(double x, double y, int iy) {
  i32 hx = hi(x);
  i32 ix = hx & 0x7fffffff;
  double z, r, v, w, s;
  if (ix < 0x3e300000) {  // |x| < 2^-28
    if ((int)x == 0) {
      // True only for x = +-0 with iy = -1, where the reciprocal is asked for. The result is then
      // positive infinity whatever the sign of the zero.
      if (((ix | (i32)lo(x)) | (iy + 1)) == 0) return kOne / fabsOf(x);
      if (iy == 1) return x;
      // -1 / (x + y), carefully
      w = x + y;
      // z is the short head of w and v the rest, so t * z is exact and s is the exact residue of
      // the trial quotient t. Adding a * (s + t * v) corrects t to nearly full precision, which a
      // plain -1 / w would miss because w was itself rounded.
      z = withLo(w, 0);
      v = y - (z - x);
      double a = -kOne / w;
      double t = withLo(a, 0);
      s = kOne + t * z;
      return t + a * (s + t * v);
    }
  }
  // Near pi/4 the series converges poorly, so x is replaced by u = pi/4 - |x|, with kPio4Lo and y
  // supplying the low bits. The original sign stays in hx and is put back at the end.
  if (ix >= 0x3FE59428) {  // |x| >= 0.6744
    if (hx < 0) {
      x = -x;
      y = -y;
    }
    z = kPio4 - x;
    w = kPio4Lo - y;
    x = z + w;
    y = 0.0;
  }
  z = x * x;
  w = z * z;
  // x^5 (T1 + x^4 T3 + ... + x^20 T11) + x^5 (x^2 (T2 + x^4 T4 + ... + x^22 T12))
  r = kT[1] + w * (kT[3] + w * (kT[5] + w * (kT[7] + w * (kT[9] + w * kT[11]))));
  // Odd and even coefficients are summed as two polynomials in w = x^4, with the even-numbered
  // ones gathered in v. kT[0] is left out of both and added last, since its term is the largest
  // correction.
  v = z * (kT[2] + w * (kT[4] + w * (kT[6] + w * (kT[8] + w * (kT[10] + w * kT[12])))));
  s = z * x;
  r = y + z * (s * (r + v) + y);
  r += kT[0] * s;
  w = x + r;
  if (ix >= 0x3FE59428) {
    v = (double)iy;
    // With w = tan(u), tan(pi/4 - u) is 1 - 2w/(1 + w), and the same expression with v = -1 gives
    // the negative reciprocal. The first factor is -1 when hx was negative. For x = 0.7, u is
    // 0.0854 and w is 0.0856, giving 1 - 0.1712/1.0856 = 0.8423.
    return (double)(1 - ((hx >> 30) & 2)) * (v - 2.0 * (x - (w * w / (w + v) - r)));
  }
  if (iy == 1) return w;
  // -1 / (x + r), accurately
  z = withLo(w, 0);
  // The same head-and-tail reciprocal as in the tiny case: v is what x + r holds beyond the short
  // head z, and s measures how far t * z is from -1.
  v = r - (z - x);
  double a = -1.0 / w;
  double t = withLo(a, 0);
  s = 1.0 + t * z;
  return t + a * (s + t * v);
}

// ---- Reduction modulo pi/2 -----------------------------------------------------------------

// 2/pi in 24-bit chunks, 1584 bits.
const i32 kTwoOverPi[] = {
    0xA2F983, 0x6E4E44, 0x1529FC, 0x2757D1, 0xF534DD, 0xC0DB62, 0x95993C, 0x439041, 0xFE5163, 0xABDEBB, 0xC561B7,
    0x246E3A, 0x424DD2, 0xE00649, 0x2EEA09, 0xD1921C, 0xFE1DEB, 0x1CB129, 0xA73EE8, 0x8235F5, 0x2EBB44, 0x84E99C,
    0x7026B4, 0x5F7E41, 0x3991D6, 0x398353, 0x39F49C, 0x845F8B, 0xBDF928, 0x3B1FF8, 0x97FFDE, 0x05980F, 0xEF2F11,
    0x8B5A0A, 0x6D1F6D, 0x367ECF, 0x27CB09, 0xB74F46, 0x3F669E, 0x5FEA2D, 0x7527BA, 0xC7EBE5, 0xF17B3D, 0x0739F7,
    0x8A5292, 0xEA6BFB, 0x5FB11F, 0x8D5D08, 0x560330, 0x46FC7B, 0x6BABF0, 0xCFBC20, 0x9AF436, 0x1DA9E3, 0x91615E,
    0xE61B08, 0x659985, 0x5F14A0, 0x68408D, 0xFFD880, 0x4D7327, 0x310606, 0x1556CA, 0x73A8C9, 0x60E27B, 0xC08C6B,
};

// pi/2 in 24-bit pieces.
const double kPio2Pieces[] = {
    K(0x3FF921FB40000000),  // 1.57079625129699707031e+00
    K(0x3E74442D00000000),  // 7.54978941586159635335e-08
    K(0x3CF8469880000000),  // 5.39030252995776476554e-15
    K(0x3B78CC5160000000),  // 3.28200341580791294123e-22
    K(0x39F01B8380000000),  // 1.27065575308067607349e-29
    K(0x387A252040000000),  // 1.22933308981111328932e-36
    K(0x36E3822280000000),  // 2.73370053816464559624e-44
    K(0x3569F31D00000000),  // 2.16741683877804819444e-51
};

// The large-argument reduction: x holds nx 24-bit chunks of the argument scaled by 2^-e0;
// y receives the reduced argument as head and tail (two-double precision, jk = 4); the
// result is the quotient's low three bits.
int kernelRemPio2(const double* x, double* y, int e0, int nx) {
  const int jk = 4;
  const int jp = jk;
  int iq[20];
  double f[20], fq[20], q[20];
  int jx = nx - 1;
  // Chunks of 2/pi before jv would only add multiples of 8 to the quotient, which the result
  // drops, so they are skipped. For |x| near 2^100, e0 is 77, jv is 74 / 24 = 3 and q0 is 77 - 96
  // = -19. When e0 is at least 3, q0 falls between -21 and 2.
  int jv = (e0 - 3) / 24;
  if (jv < 0) jv = 0;
  int q0 = e0 - 24 * (jv + 1);

  int j = jv - jx;
  int m = jx + jk;
  // Positions before the start of the 2/pi table are filled with zero, so the convolution below
  // needs no special case when jv is less than jx.
  for (int i = 0; i <= m; i++, j++) f[i] = (j < 0) ? kZero : (double)kTwoOverPi[j];

  for (int i = 0; i <= jk; i++) {
    double fw = 0.0;
    // One digit of the product of x and 2/pi in base 2^24. Each term multiplies two 24-bit
    // integers, and at most three terms are added, so the sum is exact in a double.
    for (j = 0; j <= jx; j++) fw += x[j] * f[jx + i - j];
    q[i] = fw;
  }

  int jz = jk;
  int n, ih;
  double z;
  for (;;) {
    // distill q[] into iq[], reversed
    int i;
    z = q[jz];
    // Carries run from the least significant digit upward, leaving 24-bit digits in iq with iq[0]
    // the least significant, and the top part in z. q[] is only read, which lets the loop start
    // over after more digits have been added.
    for (i = 0, j = jz; j > 0; i++, j--) {
      double fw = (double)((int)(kTwon24 * z));
      iq[i] = (int)(z - kTwo24 * fw);
      z = q[j - 1] + fw;
    }

    z = ooStrictMath_Scalbn(z, q0);
    z -= 8.0 * ooStrictMath_Floor(z * 0.125);  // drop the integer part beyond 7
    n = (int)z;
    z -= (double)n;
    ih = 0;
    // When q0 is 1 or 2, the top q0 bits of iq[jz-1] still belong to the integer part, so they are
    // moved into n. The bit below them tells whether the fraction is at least one half. For q0 = 2
    // the shifts are 22 and 21.
    if (q0 > 0) {  // iq[jz-1] holds part of n
      i = (iq[jz - 1] >> (24 - q0));
      n += i;
      iq[jz - 1] -= i << (24 - q0);
      ih = iq[jz - 1] >> (23 - q0);
    } else if (q0 == 0) {
      ih = iq[jz - 1] >> 23;
    } else if (z >= 0.5) {
      ih = 2;
    }

    if (ih > 0) {  // q > 0.5
      // With a fraction of one half or more, the quotient is rounded up and the fraction f
      // replaced by 1 - f, which keeps the remainder within pi/4. ih remembers this so that both
      // output words are negated at the end.
      n += 1;
      int carry = 0;
      // Subtracts the multi-digit fraction from 1, starting at the least significant digit: zero
      // digits stay zero, the first nonzero one is taken from 2^24, and the digits after it from
      // 2^24 - 1 because of the borrow.
      for (i = 0; i < jz; i++) {  // 1 - q
        j = iq[i];
        if (carry == 0) {
          if (j != 0) {
            carry = 1;
            iq[i] = 0x1000000 - j;
          }
        } else {
          iq[i] = 0xffffff - j;
        }
      }
      if (q0 > 0) {
        // The complement also sets the q0 integer bits at the top of this digit. They were already
        // moved into n, so they are masked off here.
        switch (q0) {
          case 1: iq[jz - 1] &= 0x7fffff; break;
          case 2: iq[jz - 1] &= 0x3fffff; break;
        }
      }
      if (ih == 2) {
        z = kOne - z;
        if (carry != 0) z -= ooStrictMath_Scalbn(kOne, q0);
      }
    }

    // when everything cancelled, more chunks of 2/pi are needed
    if (z == kZero) {
      j = 0;
      // On the first pass jz equals jk and this loop looks at nothing, so a zero z makes the code
      // fetch at least one more digit. On later passes the digits added since then decide.
      for (i = jz - 1; i >= jk; i--) j |= iq[i];
      if (j == 0) {
        int k;
        // Counts the zero digits at the top of iq, so that as many new chunks are appended as
        // leading digits were lost to cancellation. It relies on at least one of iq[0] to iq[jk-1]
        // being nonzero.
        for (k = 1; iq[jk - k] == 0; k++) {
        }
        for (i = jz + 1; i <= jz + k; i++) {
          f[jx + i] = (double)kTwoOverPi[jv + i];
          double fw = 0.0;
          for (j = 0; j <= jx; j++) fw += x[j] * f[jx + i - j];
          q[i] = fw;
        }
        jz += k;
        continue;
      }
    }
    break;
  }

  // chop off zero terms
  if (z == 0.0) {
    jz -= 1;
    q0 -= 24;
    while (iq[jz] == 0) {
      jz--;
      q0 -= 24;
    }
  } else {  // break z into 24-bit pieces if necessary
    // Undoes the scaling by q0 so that z is again a digit in the same units as iq. If it needs
    // more than 24 bits it is split into two digits, and jz and q0 move up with it.
    z = ooStrictMath_Scalbn(z, -q0);
    if (z >= kTwo24) {
      double fw = (double)((int)(kTwon24 * z));
      iq[jz] = (int)(z - kTwo24 * fw);
      jz += 1;
      q0 += 24;
      iq[jz] = (int)fw;
    } else {
      iq[jz] = (int)z;
    }
  }

  double fw = ooStrictMath_Scalbn(kOne, q0);
  for (int i = jz; i >= 0; i--) {
    q[i] = fw * (double)iq[i];
    fw *= kTwon24;
  }

  for (int i = jz; i >= 0; i--) {
    fw = 0.0;
    // Multiplies the fraction by pi/2, one diagonal of the product at a time. fq[0] receives the
    // most significant diagonal, which is why the sums below run from fq[jz] back to fq[0],
    // smallest terms first.
    for (int k = 0; k <= jp && k <= jz - i; k++) fw += kPio2Pieces[k] * q[i + k];
    fq[jz - i] = fw;
  }

  fw = 0.0;
  for (int i = jz; i >= 0; i--) fw += fq[i];
  y[0] = (ih == 0) ? fw : -fw;
  // Recovers what rounding dropped from the head: the largest term minus the rounded sum, then the
  // remaining terms again. The result becomes the tail y[1], negated together with y[0] when 1 - f
  // was used.
  fw = fq[0] - fw;
  for (int i = 1; i <= jz; i++) fw += fq[i];
  y[1] = (ih == 0) ? fw : -fw;
  return n & 7;
}

// High words of n * pi/2, n = 1..32.
const i32 kNPio2Hw[] = {
    0x3FF921FB, 0x400921FB, 0x4012D97C, 0x401921FB, 0x401F6A7A, 0x4022D97C, 0x4025FDBB, 0x402921FB,
    0x402C463A, 0x402F6A7A, 0x4031475C, 0x4032D97C, 0x40346B9C, 0x4035FDBB, 0x40378FDB, 0x403921FB,
    0x403AB41B, 0x403C463A, 0x403DD85A, 0x403F6A7A, 0x40407E4C, 0x4041475C, 0x4042106C, 0x4042D97C,
    0x4043A28C, 0x40446B9C, 0x404534AC, 0x4045FDBB, 0x4046C6CB, 0x40478FDB, 0x404858EB, 0x404921FB,
};

const double kInvPio2 = K(0x3FE45F306DC9C883);  // 6.36619772367581382433e-01
// pi/2 is cut into 33-bit pieces so that n times a piece is exact while n fits in 20 bits, as it
// does for medium arguments. Each constant ending in t is the whole remainder after its piece and
// is used in the last round that is needed.
const double kPio2_1 = K(0x3FF921FB54400000);   // 1.57079632673412561417e+00, first 33 bits of pi/2
const double kPio2_1t = K(0x3DD0B4611A626331);  // 6.07710050650619224932e-11, pi/2 - pio2_1
const double kPio2_2 = K(0x3DD0B4611A600000);   // 6.07710050630396597660e-11, next 33 bits
const double kPio2_2t = K(0x3BA3198A2E037073);  // 2.02226624879595063154e-21
const double kPio2_3 = K(0x3BA3198A2E000000);   // 2.02226624871116645580e-21, next 33 bits
const double kPio2_3t = K(0x397B839A252049C1);  // 8.47842766036889956997e-32

// x - n*pi/2 as y[0] + y[1]; returns n (the quotient, low bits exact).
int remPio2(double x, double* y) {
  i32 hx = hi(x);
  i32 ix = hx & 0x7fffffff;
  if (ix <= 0x3fe921fb) {  // |x| <= pi/4
    y[0] = x;
    y[1] = 0;
    return 0;
  }
  if (ix < 0x4002d97c) {  // |x| < 3pi/4: n = +-1
    if (hx > 0) {
      // For n = +-1 a subtraction replaces the multiplication. If x shares its high word with
      // pi/2, most leading bits cancel, so a second 33-bit piece is subtracted before the tail is
      // applied.
      double z = x - kPio2_1;
      if (ix != 0x3ff921fb) {  // 33+53 bits of pi are enough
        y[0] = z - kPio2_1t;
        y[1] = (z - y[0]) - kPio2_1t;
      } else {  // near pi/2: 33+33+53 bits
        z -= kPio2_2;
        y[0] = z - kPio2_2t;
        y[1] = (z - y[0]) - kPio2_2t;
      }
      return 1;
    }
    double z = x + kPio2_1;
    if (ix != 0x3ff921fb) {
      y[0] = z + kPio2_1t;
      y[1] = (z - y[0]) + kPio2_1t;
    } else {
      z += kPio2_2;
      y[0] = z + kPio2_2t;
      y[1] = (z - y[0]) + kPio2_2t;
    }
    return -1;
  }
  if (ix <= 0x413921fb) {  // |x| <= 2^19 pi/2: medium size
    double t = fabsOf(x);
    // Rounds |x| * 2/pi to the nearest integer. Smaller arguments have already returned, so n is
    // at least 1 and the index n - 1 into kNPio2Hw is valid. For x = 3.0 the sum is 1.91 + 0.5, so
    // n is 2 and the remainder is 3 - pi = -0.1416.
    int n = (int)(t * kInvPio2 + 0.5);
    double fn = (double)n;
    double r = t - fn * kPio2_1;
    double w = fn * kPio2_1t;  // first round, good to 85 bits
    // If x doesn't share its high word with n * pi/2, little cancels and the first round is
    // accurate enough. For n of 32 or more there is no table entry, so the loss is measured below.
    if (n < 32 && ix != kNPio2Hw[n - 1]) {
      y[0] = r - w;
    } else {
      i32 j = ix >> 20;
      y[0] = r - w;
      // The drop in exponent from x to y[0] is the number of leading bits cancelled. More than 16
      // calls for the second piece of pi/2, and more than 49 after that calls for the third.
      i32 i = j - ((hi(y[0]) >> 20) & 0x7ff);
      if (i > 16) {  // second round, good to 118 bits
        t = r;
        w = fn * kPio2_2;
        r = t - w;
        // (t - r) - w is the rounding error of the subtraction just made. Folding it into the new
        // w keeps it for y[0] and for the tail y[1].
        w = fn * kPio2_2t - ((t - r) - w);
        y[0] = r - w;
        i = j - ((hi(y[0]) >> 20) & 0x7ff);
        if (i > 49) {  // third round, 151 bits
          t = r;
          w = fn * kPio2_3;
          r = t - w;
          w = fn * kPio2_3t - ((t - r) - w);
          y[0] = r - w;
        }
      }
    }
    y[1] = (r - y[0]) - w;
    // The reduction worked on |x|. Negating both parts and n restores the identity for negative x,
    // and masking the negative n with 3 still selects the right quadrant, since -1 & 3 is 3.
    if (hx < 0) {
      y[0] = -y[0];
      y[1] = -y[1];
      return -n;
    }
    return n;
  }
  if (ix >= 0x7ff00000) {  // infinity or NaN
    y[0] = y[1] = x - x;
    return 0;
  }
  // large arguments: z = |x| scaled to [2^23, 2^24), cut into three 24-bit chunks
  int e0 = (ix >> 20) - 1046;  // ilogb(x) - 23
  // Taking e0 off the exponent field leaves the significand bits untouched and puts z in [2^23,
  // 2^24), so the integer part of z is exactly 24 bits. The loop peels off two such chunks and the
  // rest becomes the third.
  double z = words(ix - (e0 << 20), lo(x));
  double tx[3];
  for (int i = 0; i < 2; i++) {
    tx[i] = (double)((int)z);
    z = (z - tx[i]) * kTwo24;
  }
  tx[2] = z;
  // Trailing zero chunks are dropped to shorten the convolution. The loop below stops at the
  // latest at tx[0], which is at least 2^23. For x = 2^100 only one chunk is left.
  int nx = 3;
  while (tx[nx - 1] == kZero) nx--;
  int n = kernelRemPio2(tx, y, e0, nx);
  if (hx < 0) {
    y[0] = -y[0];
    y[1] = -y[1];
    return -n;
  }
  return n;
}

// ---- asin and acos -----------------------------------------------------------------------

const double kPio2Hi = K(0x3FF921FB54442D18);  // 1.57079632679489655800e+00
const double kPio2Lo = K(0x3C91A62633145C07);  // 6.12323399573676603587e-17
const double kPio4Hi = K(0x3FE921FB54442D18);  // 7.85398163397448278999e-01
const double kPi = K(0x400921FB54442D18);      // 3.14159265358979311600e+00
const double kPS0 = K(0x3FC5555555555555);     //  1.66666666666666657415e-01
const double kPS1 = K(0xBFD4D61203EB6F7D);     // -3.25565818622400915405e-01
const double kPS2 = K(0x3FC9C1550E884455);     //  2.01212532134862925881e-01
const double kPS3 = K(0xBFA48228B5688F3B);     // -4.00555345006794114027e-02
const double kPS4 = K(0x3F49EFE07501B288);     //  7.91534994289814532176e-04
const double kPS5 = K(0x3F023DE10DFDF709);     //  3.47933107596021167570e-05
const double kQS1 = K(0xC0033A271C8A2D4B);     // -2.40339491173441421878e+00
const double kQS2 = K(0x40002AE59C598AC8);     //  2.02094576023350569471e+00
const double kQS3 = K(0xBFE6066C1B8D0159);     // -6.88283971605453293030e-01
const double kQS4 = K(0x3FB3B8C5B12E9282);     //  7.70381505559019352791e-02

// asinP(t) / asinQ(t) approximates (asin(x) - x) / x for t = x * x, with t at most 0.25. At t =
// 0.25 the quotient is about 0.047198, so x + x * w for x = 0.5 gives 0.523599, which is pi/6.
// Acos shares both polynomials.
inline double asinP(double t) { return t * (kPS0 + t * (kPS1 + t * (kPS2 + t * (kPS3 + t * (kPS4 + t * kPS5))))); }
inline double asinQ(double t) { return kOne + t * (kQS1 + t * (kQS2 + t * (kQS3 + t * kQS4))); }

// ---- atan --------------------------------------------------------------------------------

const double kAtanHi[] = {
    K(0x3FDDAC670561BB4F),  // 4.63647609000806093515e-01 atan(0.5)
    K(0x3FE921FB54442D18),  // 7.85398163397448278999e-01 atan(1.0)
    K(0x3FEF730BD281F69B),  // 9.82793723247329054082e-01 atan(1.5)
    K(0x3FF921FB54442D18),  // 1.57079632679489655800e+00 atan(inf)
};
// The parts of each angle that don't fit in the matching kAtanHi entry. Index i here, in kAtanHi
// and in the id chosen by ooStrictMath_Atan must refer to the same reference angle.
const double kAtanLo[] = {
    K(0x3C7A2B7F222F65E2),  // 2.26987774529616870924e-17
    K(0x3C81A62633145C07),  // 3.06161699786838301793e-17
    K(0x3C7007887AF0CBBD),  // 1.39033110312309984516e-17
    K(0x3C91A62633145C07),  // 6.12323399573676603587e-17
};
const double kAT[] = {
    K(0x3FD555555555550D),  //  3.33333333333329318027e-01
    K(0xBFC999999998EBC4),  // -1.99999999998764832476e-01
    K(0x3FC24924920083FF),  //  1.42857142725034663711e-01
    K(0xBFBC71C6FE231671),  // -1.11111104054623557880e-01
    K(0x3FB745CDC54C206E),  //  9.09088713343650656196e-02
    K(0xBFB3B0F2AF749A6D),  // -7.69187620504482999495e-02
    K(0x3FB10D66A0D03D51),  //  6.66107313738753120669e-02
    K(0xBFADDE2D52DEFD9A),  // -5.83357013379057348645e-02
    K(0x3FA97B4B24760DEB),  //  4.97687799461593236017e-02
    K(0xBFA2B4442C6A6C2F),  // -3.65315727442169155270e-02
    K(0x3F90AD3AE322DA11),  //  1.62858201153657823623e-02
};

// ---- exp and expm1 -----------------------------------------------------------------------

const double kOThreshold = K(0x40862E42FEFA39EF);  //  7.09782712893383973096e+02
const double kUThreshold = K(0xC0874910D52D3051);  // -7.45133219101941108420e+02
const double kTwom1000 = K(0x0170000000000000);    //  9.33263618503218878990e-302
// ln2 is split so that the low 21 bits of the high part are zero. Multiplying it by the exponents
// used here, about eleven bits at most, is therefore exact, and the rounding is confined to the
// product with kLn2Lo.
const double kLn2Hi = K(0x3FE62E42FEE00000);       //  6.93147180369123816490e-01
const double kLn2Lo = K(0x3DEA39EF35793C76);       //  1.90821492927058770002e-10
const double kInvLn2 = K(0x3FF71547652B82FE);      //  1.44269504088896338700e+00
const double kP1 = K(0x3FC555555555553E);          //  1.66666666666666019037e-01
const double kP2 = K(0xBF66C16C16BEBD93);          // -2.77777777770155933842e-03
const double kP3 = K(0x3F11566AAF25DE2C);          //  6.61375632143793436117e-05
const double kP4 = K(0xBEBBBD41C5D26BF1);          // -1.65339022054652515390e-06
const double kP5 = K(0x3E66376972BEA4D0);          //  4.13813679705723846039e-08

const double kQ1 = K(0xBFA11111111110F4);  // -3.33333333333331316428e-02
const double kQ2 = K(0x3F5A01A019FE5585);  //  1.58730158725481460165e-03
const double kQ3 = K(0xBF14CE199EAADBB7);  // -7.93650757867487942473e-05
const double kQ4 = K(0x3ED0CFCA86E65239);  //  4.00821782732936239552e-06
const double kQ5 = K(0xBE8AFDB76E09C32D);  // -2.01099218183624371326e-07

// ---- log family --------------------------------------------------------------------------

const double kLg1 = K(0x3FE5555555555593);  // 6.666666666666735130e-01
const double kLg2 = K(0x3FD999999997FA04);  // 3.999999999940941908e-01
const double kLg3 = K(0x3FD2492494229359);  // 2.857142874366239149e-01
const double kLg4 = K(0x3FCC71C51D8E78AF);  // 2.222219843214978396e-01
const double kLg5 = K(0x3FC7466496CB03DE);  // 1.818357216161805012e-01
const double kLg6 = K(0x3FC39A09D078C69F);  // 1.531383769920937332e-01
const double kLg7 = K(0x3FC2F112DF3E5244);  // 1.479819860511658591e-01

const double kIvLn10 = K(0x3FDBCB7B1526E50E);    // 4.34294481903251816668e-01
const double kLog10_2Hi = K(0x3FD34413509F6000);  // 3.01029995663611771306e-01
const double kLog10_2Lo = K(0x3D59FEF311F12B36);  // 3.69423907715893078616e-13

}  // namespace

// ---- Exact functions ---------------------------------------------------------------------

double ooStrictMath_Scalbn(double x, i32 n) {
  i32 hx = hi(x);
  u32 lx = lo(x);
  i32 k = (hx & 0x7ff00000) >> 20;
  // A zero exponent field says nothing about a subnormal's size, so x is scaled up by 2^54 and the
  // exponent corrected. Zero returns first because no scaling changes it.
  if (k == 0) {  // 0 or subnormal
    if ((lx | (hx & 0x7fffffff)) == 0) return x;
    x *= kTwo54;
    hx = hi(x);
    k = ((hx & 0x7ff00000) >> 20) - 54;
    if (n < -50000) return kTiny * x;  // underflow
  }
  if (k == 0x7ff) return x + x;  // NaN or infinity
  k = k + n;
  if (k > 0x7fe) return kHuge * copySign(kHuge, x);  // overflow
  // While the result stays normal, replacing the exponent field multiplies by 2^n exactly, with no
  // rounding.
  if (k > 0) return withHi(x, (hx & 0x800fffff) | (k << 20));
  if (k <= -54) {
    if (n > 50000) return kHuge * copySign(kHuge, x);  // integer overflow in n + k
    return kTiny * copySign(kTiny, x);                // underflow
  }
  // The exponent is written 54 too high, where the number is still normal, and one multiplication
  // then rounds it to subnormal precision. For x = 1 and n = -1030, k is 1023 - 1030 = -7; 47 is
  // stored, which is 2^-976, and times 2^-54 it becomes 2^-1030.
  k += 54;  // subnormal result
  x = withHi(x, (hx & 0x800fffff) | (k << 20));
  return x * kTwom54;
}

double ooStrictMath_FMod(double x, double y) {
  u64 ux = bitsOf(x);
  u64 uy = bitsOf(y);
  u64 sign = ux & 0x8000000000000000ULL;
  ux &= 0x7fffffffffffffffULL;
  uy &= 0x7fffffffffffffffULL;
  // With the signs cleared, the integer order of the bits is the order of the magnitudes, and NaNs
  // sort above infinity. A zero y, a non-finite x or a NaN y gives NaN here. An infinite y passes
  // on, and the next test returns x unchanged.
  if (uy == 0 || ux >= 0x7ff0000000000000ULL || uy > 0x7ff0000000000000ULL) return (x * y) / (x * y);
  if (ux < uy) return x;
  if (ux == uy) return ooDouble_FromBits(sign);
  // Integer significands with the implicit bit at 2^52, subnormals normalised.
  const u64 kImplicit = 0x0010000000000000ULL;
  const u64 kFraction = 0x000fffffffffffffULL;
  i32 ex = (i32)(ux >> 52);
  i32 ey = (i32)(uy >> 52);
  u64 mx, my;
  if (ex == 0) {
    // Moves the leading one of a subnormal to bit 52, where a normal number has its implicit bit.
    // ex = 1 - shift keeps the value the same, so the division treats both kinds alike.
    i32 shift = __builtin_clzll(ux) - 11;
    mx = ux << shift;
    ex = 1 - shift;
  } else {
    mx = (ux & kFraction) | kImplicit;
  }
  if (ey == 0) {
    i32 shift = __builtin_clzll(uy) - 11;
    my = uy << shift;
    ey = 1 - shift;
  } else {
    my = (uy & kFraction) | kImplicit;
  }
  // Long division by shift and subtract; mx stays below 2 * my.
  for (; ex > ey; ex--) {
    // One quotient bit per step; only the remainder is kept. For 10 mod 3 the significands are
    // 1.25 and 1.5 with exponents two apart: 1.25 doubles to 2.5, 2.5 - 1.5 = 1 doubles to 2, and
    // the final subtraction leaves 0.5, which at y's exponent is 1.
    if (mx >= my) mx -= my;
    mx <<= 1;
  }
  if (mx >= my) mx -= my;
  if (mx == 0) return ooDouble_FromBits(sign);
  while (mx < kImplicit) {
    mx <<= 1;
    ex--;
  }
  u64 bits = ex > 0 ? ((u64)ex << 52) | (mx & kFraction) : mx >> (1 - ex);  // exact either way
  return ooDouble_FromBits(sign | bits);
}

double ooStrictMath_Floor(double x) {
  u64 bits = bitsOf(x);
  i32 e = (i32)((bits >> 52) & 0x7ff) - 0x3ff;
  bool negative = (bits >> 63) != 0;
  if (e >= 52) return e == 0x400 ? x + x : x;  // integral, infinite or NaN
  if (e < 0) {                                  // |x| < 1
    if ((bits & 0x7fffffffffffffffULL) == 0) return x;
    return negative ? -1.0 : 0.0;
  }
  // Masks the bits worth less than one. For negative x, one unit is added first, so that clearing
  // the fraction moves away from zero. A carry out of the fraction runs into the exponent as it
  // should: -3.5 becomes -4.0 because the stray bit left after the carry is masked too.
  u64 fraction = 0x000fffffffffffffULL >> e;
  if ((bits & fraction) == 0) return x;  // integral
  if (negative) bits += 0x0010000000000000ULL >> e;
  return ooDouble_FromBits(bits & ~fraction);
}

double ooStrictMath_Ceil(double x) {
  u64 bits = bitsOf(x);
  i32 e = (i32)((bits >> 52) & 0x7ff) - 0x3ff;
  bool negative = (bits >> 63) != 0;
  if (e >= 52) return x;  // integral, infinite or NaN (returned unchanged)
  if (e < 0) {            // |x| < 1
    if ((bits & 0x7fffffffffffffffULL) == 0) return x;
    // Values between -1 and 0 round up to negative zero, keeping the sign. The rest mirrors
    // ooStrictMath_Floor: here the positive values get the extra unit before the fraction is
    // cleared.
    return negative ? -0.0 : 1.0;
  }
  u64 fraction = 0x000fffffffffffffULL >> e;
  if ((bits & fraction) == 0) return x;
  if (!negative) bits += 0x0010000000000000ULL >> e;
  return ooDouble_FromBits(bits & ~fraction);
}

double ooStrictMath_NextAfter(double x, double y) {
  if (ooDouble_IsNaN(x) || ooDouble_IsNaN(y)) return x + y;
  if (x == y) return x;
  u64 bits = bitsOf(x);
  if ((bits & 0x7fffffffffffffffULL) == 0) {  // the smallest subnormal towards y
    return ooDouble_FromBits((bitsOf(y) & 0x8000000000000000ULL) | 1);
  }
  // Away from zero when y lies beyond x on x's side, else towards zero.
  bool up = (x < y) == ((bits >> 63) == 0);
  // Neighbouring doubles of one sign have neighbouring bit patterns, so a step is plus or minus
  // one on the integer, even across an exponent boundary. One step up from the largest finite
  // value gives infinity. Zero is handled above because its neighbours may lie on the other side
  // of the sign bit.
  return ooDouble_FromBits(up ? bits + 1 : bits - 1);
}

float ooStrictMath_NextAfterF(float x, float y) {
  u32 bits, ybits;
  memcpy(&bits, &x, sizeof bits);
  memcpy(&ybits, &y, sizeof ybits);
  if ((bits & 0x7fffffff) > 0x7f800000 || (ybits & 0x7fffffff) > 0x7f800000) return x + y;
  if (x == y) return x;
  u32 result;
  if ((bits & 0x7fffffff) == 0) {
    result = (ybits & 0x80000000) | 1;
  } else {
    bool up = (x < y) == ((bits >> 31) == 0);
    result = up ? bits + 1 : bits - 1;
  }
  float r;
  memcpy(&r, &result, sizeof r);
  return r;
}

double ooStrictMath_Sqrt(double x) {
  // The comparison is false for NaN as well as for negative numbers, so both get the canonical
  // NaN. Negative zero passes it and comes back as negative zero.
  if (x >= 0.0) return sqrtInstruction(x);
  return ooDouble_FromWords(kDoubleCanonicalNaNHigh, 0);
}

double ooStrictMath_IEEERemainder(double x, double p) {
  i32 hx = hi(x);
  u32 lx = lo(x);
  i32 hp = hi(p);
  u32 lp = lo(p);
  u32 sx = (u32)hx & 0x80000000;
  hp &= 0x7fffffff;
  hx &= 0x7fffffff;
  if (((u32)hp | lp) == 0) return (x * p) / (x * p);  // p = 0
  if ((hx >= 0x7ff00000) ||                          // x not finite
      ((hp >= 0x7ff00000) && (((hp - 0x7ff00000) | (i32)lp) != 0))) {  // p is NaN
    return (x * p) / (x * p);
  }
  // Reducing by 2p rather than p keeps the parity of the quotient, which the tie rule below needs.
  // For the largest p, 2p would overflow, and x is already below it.
  if (hp <= 0x7fdfffff) x = ooMath_DoubleRemainder(x, p + p);  // now |x| < 2|p|
  if (((hx - hp) | (i32)(lx - lp)) == 0) return kZero * x;
  x = fabsOf(x);
  p = fabsOf(p);
  // Halving such a small p could lose its last bit, so the comparisons double x instead of using
  // 0.5 * p.
  if (hp < 0x00200000) {
    if (x + x > p) {
      x -= p;
      if (x + x >= p) x -= p;
    }
  } else {
    double half = 0.5 * p;
    // The first test is strict and the second is not, so ties go to the even quotient. For x = 7
    // and p = 2, x is first reduced to 3, then 3 > 1 leaves 1 and 1 >= 1 leaves -1. For x = 5 the
    // reduced value is 1, which is not above 1, so the result is 1.
    if (x > half) {
      x -= p;
      if (x >= half) x -= p;
    }
  }
  return withHi(x, (i32)((u32)hi(x) ^ sx));
}

// ---- Trigonometric functions -------------------------------------------------------------

double ooStrictMath_Sin(double x) {
  i32 ix = hi(x) & 0x7fffffff;
  if (ix <= 0x3fe921fb) return kernelSin(x, 0.0, 0);
  if (ix >= 0x7ff00000) return x - x;  // NaN
  double y[2];
  int n = remPio2(x, y);
  // n modulo 4 picks the quadrant, and quarter turns swap sine and cosine. For x = 3, n is 2 and
  // the remainder is -0.1416, so the result is -sin(-0.1416) = 0.1411. ooStrictMath_Cos uses the
  // same scheme one quadrant further on.
  switch (n & 3) {
    case 0: return kernelSin(y[0], y[1], 1);
    case 1: return kernelCos(y[0], y[1]);
    case 2: return -kernelSin(y[0], y[1], 1);
    default: return -kernelCos(y[0], y[1]);
  }
}

double ooStrictMath_Cos(double x) {
  i32 ix = hi(x) & 0x7fffffff;
  if (ix <= 0x3fe921fb) return kernelCos(x, 0.0);
  if (ix >= 0x7ff00000) return x - x;
  double y[2];
  int n = remPio2(x, y);
  switch (n & 3) {
    case 0: return kernelCos(y[0], y[1]);
    case 1: return -kernelSin(y[0], y[1], 1);
    case 2: return -kernelCos(y[0], y[1]);
    default: return kernelSin(y[0], y[1], 1);
  }
}

double ooStrictMath_Tan(double x) {
  i32 ix = hi(x) & 0x7fffffff;
  if (ix <= 0x3fe921fb) return kernelTan(x, 0.0, 1);
  if (ix >= 0x7ff00000) return x - x;
  double y[2];
  int n = remPio2(x, y);
  return kernelTan(y[0], y[1], 1 - ((n & 1) << 1));  // 1 for even n, -1 for odd
}

double ooStrictMath_Asin(double x) {
  i32 hx = hi(x);
  i32 ix = hx & 0x7fffffff;
  double t, w, p, q, c, r, s;
  if (ix >= 0x3ff00000) {  // |x| >= 1
    if (((ix - 0x3ff00000) | (i32)lo(x)) == 0) return x * kPio2Hi + x * kPio2Lo;  // +-pi/2
    return (x - x) / (x - x);                                                   // NaN
  }
  if (ix < 0x3fe00000) {                // |x| < 0.5
    if (ix < 0x3e400000) return x;      // |x| < 2^-27
    t = x * x;
    p = asinP(t);
    q = asinQ(t);
    w = p / q;
    return x + x * w;
  }
  // 0.5 <= |x| < 1
  w = kOne - fabsOf(x);
  // For |x| of 0.5 or more, asin(|x|) = pi/2 - 2 asin(sqrt((1 - |x|) / 2)), which brings the
  // argument of the polynomials down to at most 0.25.
  t = w * 0.5;
  p = asinP(t);
  q = asinQ(t);
  s = sqrtInstruction(t);
  if (ix >= 0x3FEF3333) {  // |x| > 0.975
    w = p / q;
    t = kPio2Hi - (2.0 * (s + s * w) - kPio2Lo);
  } else {
    w = withLo(s, 0);
    // s is a rounded root. With w its short head, (t - w * w) / (s + w) is the part of the true
    // root that w lacks, and w * w is exact. Very near 1 the root is small enough for the simpler
    // branch to do without this.
    c = (t - w * w) / (s + w);
    r = p / q;
    p = 2.0 * s * r - (kPio2Lo - 2.0 * c);
    q = kPio4Hi - 2.0 * w;
    t = kPio4Hi - (p - q);
  }
  return hx > 0 ? t : -t;
}

double ooStrictMath_Acos(double x) {
  i32 hx = hi(x);
  i32 ix = hx & 0x7fffffff;
  double z, p, q, r, w, s, c, df;
  if (ix >= 0x3ff00000) {  // |x| >= 1
    if (((ix - 0x3ff00000) | (i32)lo(x)) == 0) {
      if (hx > 0) return 0.0;
      return kPi + 2.0 * kPio2Lo;
    }
    return (x - x) / (x - x);
  }
  if (ix < 0x3fe00000) {                                // |x| < 0.5
    if (ix <= 0x3c600000) return kPio2Hi + kPio2Lo;      // |x| < 2^-57
    z = x * x;
    p = asinP(z);
    q = asinQ(z);
    r = p / q;
    return kPio2Hi - (x - (kPio2Lo - x * r));
  }
  if (hx < 0) {  // x < -0.5
    // For x of -0.5 or less, acos(x) = pi - 2 asin(sqrt((1 + x) / 2)). kPio2Lo is subtracted
    // inside the doubled sum, so it supplies the low bits of pi.
    z = (kOne + x) * 0.5;
    p = asinP(z);
    q = asinQ(z);
    s = sqrtInstruction(z);
    r = p / q;
    w = r * s - kPio2Lo;
    return kPi - 2.0 * (s + w);
  }
  // x > 0.5
  z = (kOne - x) * 0.5;
  s = sqrtInstruction(z);
  df = withLo(s, 0);
  // Restores the bits lost when the root was cut to its head df. For x = 0.5, z is 0.25, s and df
  // are 0.5 and c is 0; w is 0.5 * 0.047198, and twice 0.523599 gives pi/3.
  c = (z - df * df) / (s + df);
  p = asinP(z);
  q = asinQ(z);
  r = p / q;
  w = r * s + c;
  return 2.0 * (df + w);
}

double ooStrictMath_Atan(double x) {
  i32 hx = hi(x);
  i32 ix = hx & 0x7fffffff;
  int id;
  if (ix >= 0x44100000) {  // |x| >= 2^66
    if (ix > 0x7ff00000 || (ix == 0x7ff00000 && lo(x) != 0)) return x + x;  // NaN
    if (hx > 0) return kAtanHi[3] + kAtanLo[3];
    return -kAtanHi[3] - kAtanLo[3];
  }
  if (ix < 0x3fdc0000) {            // |x| < 0.4375
    if (ix < 0x3e200000) return x;  // |x| < 2^-29
    id = -1;
  } else {
    // Above 0.4375, atan(x) is written as atan(c) plus atan((x - c) / (1 + c * x)) for c of 0.5, 1
    // or 1.5, or as pi/2 plus atan(-1 / x). This keeps the series argument small. id selects the
    // reference angle added back below; -1 means none.
    x = fabsOf(x);
    if (ix < 0x3ff30000) {    // |x| < 1.1875
      if (ix < 0x3fe60000) {  // 7/16 <= |x| < 11/16
        id = 0;
        x = (2.0 * x - kOne) / (2.0 + x);
      } else {  // 11/16 <= |x| < 19/16
        id = 1;
        x = (x - kOne) / (x + kOne);
      }
    } else if (ix < 0x40038000) {  // |x| < 2.4375
      id = 2;
      x = (x - 1.5) / (kOne + 1.5 * x);
    } else {  // 2.4375 <= |x| < 2^66
      id = 3;
      x = -1.0 / x;
    }
  }
  double z = x * x;
  double w = z * z;
  // the odd and even terms of the series, summed apart
  double s1 = z * (kAT[0] + w * (kAT[2] + w * (kAT[4] + w * (kAT[6] + w * (kAT[8] + w * kAT[10])))));
  double s2 = w * (kAT[1] + w * (kAT[3] + w * (kAT[5] + w * (kAT[7] + w * kAT[9]))));
  if (id < 0) return x - x * (s1 + s2);
  z = kAtanHi[id] - ((x * (s1 + s2) - kAtanLo[id]) - x);
  return hx < 0 ? -z : z;
}

double ooStrictMath_Atan2(double y, double x) {
  const double piO4 = K(0x3FE921FB54442D18);  // 7.8539816339744827900e-01
  const double piO2 = K(0x3FF921FB54442D18);  // 1.5707963267948965580e+00
  const double piLo = K(0x3CA1A62633145C07);  // 1.2246467991473531772e-16
  i32 hx = hi(x);
  i32 ix = hx & 0x7fffffff;
  u32 lx = lo(x);
  i32 hy = hi(y);
  i32 iy = hy & 0x7fffffff;
  u32 ly = lo(y);
  // (l | -l) >> 31 is 1 exactly when the low word l is nonzero. OR-ed into the high word, it makes
  // a NaN whose high word looks like infinity compare above 0x7ff00000, while infinity itself does
  // not.
  if (((u32)ix | ((lx | (0u - lx)) >> 31)) > 0x7ff00000u || ((u32)iy | ((ly | (0u - ly)) >> 31)) > 0x7ff00000u) {
    return x + y;  // NaN
  }
  if (((hx - 0x3ff00000) | (i32)lx) == 0) return ooStrictMath_Atan(y);  // x = 1.0
  int m = ((hy >> 31) & 1) | ((hx >> 30) & 2);                            // 2 * sign(x) + sign(y)
  if (((u32)iy | ly) == 0) {                                              // y = 0
    switch (m) {
      case 0:
      case 1: return y;
      case 2: return kPi + kTiny;
      default: return -kPi - kTiny;
    }
  }
  if (((u32)ix | lx) == 0) return (hy < 0) ? -piO2 - kTiny : piO2 + kTiny;  // x = 0
  if (ix == 0x7ff00000) {                                                    // x infinite
    if (iy == 0x7ff00000) {
      switch (m) {
        case 0: return piO4 + kTiny;
        case 1: return -piO4 - kTiny;
        case 2: return 3.0 * piO4 + kTiny;
        default: return -3.0 * piO4 - kTiny;
      }
    }
    switch (m) {
      case 0: return kZero;
      case 1: return -kZero;
      case 2: return kPi + kTiny;
      default: return -kPi - kTiny;
    }
  }
  if (iy == 0x7ff00000) return (hy < 0) ? -piO2 - kTiny : piO2 + kTiny;  // y infinite
  double z;
  // The exponent difference settles extreme ratios without dividing, so y / x is not evaluated
  // where it could overflow. A very small ratio gets the shortcut only for negative x, where the
  // result is pi to working precision; for positive x the tiny quotient is itself the answer.
  i32 k = (iy - ix) >> 20;
  if (k > 60) {
    z = piO2 + 0.5 * piLo;  // |y/x| > 2^60
  } else if (hx < 0 && k < -60) {
    z = 0.0;  // |y|/x < -2^60
  } else {
    z = ooStrictMath_Atan(fabsOf(y / x));
  }
  // z is the angle for |y| and |x|; m moves it to the right quadrant. For y = 1 and x = -1, m is 2
  // and pi - pi/4 gives 3pi/4. Case 1 flips the sign bit, and cases 2 and 3 use piLo to supply the
  // bits that kPi lacks.
  switch (m) {
    case 0: return z;
    case 1: return withHi(z, (i32)((u32)hi(z) ^ 0x80000000));
    case 2: return kPi - (z - piLo);
    default: return (z - piLo) - kPi;
  }
}

// ---- Exponentials ------------------------------------------------------------------------

double ooStrictMath_Exp(double x) {
  double y, hiPart = 0.0, loPart = 0.0, c, t;
  int k = 0;
  i32 hx = hi(x);
  int xsb = (hx >> 31) & 1;  // sign bit
  hx &= 0x7fffffff;
  if (hx >= 0x40862E42) {  // |x| >= 709.78...
    if (hx >= 0x7ff00000) {
      if (((hx & 0xfffff) | (i32)lo(x)) != 0) return x + x;  // NaN
      return (xsb == 0) ? x : 0.0;                         // exp(+-inf) = inf, 0
    }
    if (x > kOThreshold) return kHuge * kHuge;          // overflow
    if (x < kUThreshold) return kTwom1000 * kTwom1000;  // underflow
  }
  if (hx > 0x3fd62e42) {    // |x| > 0.5 ln2
    if (hx < 0x3FF0A2B2) {  // and |x| < 1.5 ln2
      hiPart = x - (xsb == 0 ? kLn2Hi : -kLn2Hi);
      loPart = xsb == 0 ? kLn2Lo : -kLn2Lo;
      k = 1 - xsb - xsb;
    } else {
      // Adding a half with the sign of x before truncation makes k the integer nearest x / ln2, so
      // the reduced argument stays within about half of ln2. x is then held as hiPart - loPart,
      // and both parts are needed again at the end.
      k = (int)(kInvLn2 * x + (xsb == 0 ? 0.5 : -0.5));
      t = k;
      hiPart = x - t * kLn2Hi;  // exact
      loPart = t * kLn2Lo;
    }
    x = hiPart - loPart;
  } else if (hx < 0x3e300000) {  // |x| < 2^-28
    return kOne + x;
  } else {
    k = 0;
  }
  t = x * x;
  // With c computed so, exp(r) is 1 + r + r * c / (2 - c) for the reduced r. For x = 1, k is 1 and
  // r is 0.3069, which gives 1.3591, and doubling by the exponent gives 2.71828.
  c = x - t * (kP1 + t * (kP2 + t * (kP3 + t * (kP4 + t * kP5))));
  if (k == 0) return kOne - ((x * c) / (c - 2.0) - x);
  y = kOne - ((loPart - (x * c) / (2.0 - c)) - hiPart);
  // Adding k to the exponent field multiplies by 2^k as long as the result is normal. Below that,
  // the exponent is set 1000 too high and the last multiplication brings the result down, so the
  // rounding to subnormal precision happens once.
  if (k >= -1021) return withHi(y, hi(y) + (k << 20));
  y = withHi(y, hi(y) + ((k + 1000) << 20));
  return y * kTwom1000;
}

double ooStrictMath_Expm1(double x) {
  double y, hiPart, loPart, c = 0.0, t, e, hxs, hfx, r1;
  int k;
  i32 hx = hi(x);
  u32 xsb = (u32)hx & 0x80000000;
  hx &= 0x7fffffff;
  if (hx >= 0x4043687A) {    // |x| >= 56 ln2
    if (hx >= 0x40862E42) {  // |x| >= 709.78...
      if (hx >= 0x7ff00000) {
        if (((hx & 0xfffff) | (i32)lo(x)) != 0) return x + x;  // NaN
        return (xsb == 0) ? x : -1.0;                       // expm1(+-inf) = inf, -1
      }
      if (x > kOThreshold) return kHuge * kHuge;  // overflow
    }
    if (xsb != 0) {  // x < -56 ln2: -1 with inexact
      if (x + kTiny < 0.0) return kTiny - kOne;
    }
  }
  if (hx > 0x3fd62e42) {    // |x| > 0.5 ln2
    if (hx < 0x3FF0A2B2) {  // and |x| < 1.5 ln2
      if (xsb == 0) {
        hiPart = x - kLn2Hi;
        loPart = kLn2Lo;
        k = 1;
      } else {
        hiPart = x + kLn2Hi;
        loPart = -kLn2Lo;
        k = -1;
      }
    } else {
      k = (int)(kInvLn2 * x + ((xsb == 0) ? 0.5 : -0.5));
      t = k;
      hiPart = x - t * kLn2Hi;  // exact
      loPart = t * kLn2Lo;
    }
    x = hiPart - loPart;
    // The rounding error of x = hiPart - loPart. exp can ignore it, but here it is fed into e,
    // because subtracting 1 would make it visible.
    c = (hiPart - x) - loPart;
  } else if (hx < 0x3c900000) {  // |x| < 2^-54
    return x;
  } else {
    k = 0;
  }
  hfx = 0.5 * x;
  hxs = x * hfx;
  r1 = kOne + hxs * (kQ1 + hxs * (kQ2 + hxs * (kQ3 + hxs * (kQ4 + hxs * kQ5))));
  t = 3.0 - r1 * hfx;
  e = hxs * ((r1 - t) / (6.0 - x * t));
  if (k == 0) return x - (x * e - hxs);  // c is 0
  // From here the result is 2^k * (1 + x - e) - 1. The cases below differ only in when the 1 is
  // subtracted, so that little is lost to cancellation at each size of k.
  e = (x * (e - c) - c);
  e -= hxs;
  if (k == -1) return 0.5 * (x - e) - 0.5;
  if (k == 1) {
    if (x < -0.25) return -2.0 * (e - (x + 0.5));
    return kOne + 2.0 * (x - e);
  }
  if (k <= -2 || k > 56) {  // exp(x) - 1 suffices
    y = kOne - (e - x);
    y = withHi(y, hi(y) + (k << 20));
    return y - kOne;
  }
  if (k < 20) {
    // Subtracts 2^-k before scaling instead of 1 afterwards. For k = 2 the word is 0x3ff00000 -
    // 0x80000 = 0x3fe80000, which is 0.75 = 1 - 1/4. From k = 20 on, 2^-k is small beside 1 and is
    // combined with e first.
    t = words(0x3ff00000 - (0x200000 >> k), 0);  // 1 - 2^-k
    y = t - (e - x);
    y = withHi(y, hi(y) + (k << 20));
  } else {
    t = words((0x3ff - k) << 20, 0);  // 2^-k
    y = x - (e + t);
    y += kOne;
    y = withHi(y, hi(y) + (k << 20));
  }
  return y;
}

// ---- Logarithms --------------------------------------------------------------------------

double ooStrictMath_Log(double x) {
  double hfsq, f, s, z, R, w, t1, t2, dk;
  i32 hx = hi(x);
  u32 lx = lo(x);
  i32 k = 0;
  if (hx < 0x00100000) {                                           // x < 2^-1022
    if (((hx & 0x7fffffff) | (i32)lx) == 0) return -kTwo54 / kZero;  // log(+-0) = -inf
    if (hx < 0) return (x - x) / kZero;                            // log(-#) = NaN
    k -= 54;
    x *= kTwo54;  // subnormal: scale up
    hx = hi(x);
  }
  if (hx >= 0x7ff00000) return x + x;
  k += (hx >> 20) - 1023;
  hx &= 0x000fffff;
  // i becomes 0x100000 when the significand is about sqrt(2) or more; the XOR then stores the
  // exponent of 0.5 instead of 1, and k rises by one. For x = 3 the significand 1.5 becomes 0.75
  // and k becomes 2: 1.3863 - 0.2877 = 1.0986.
  i32 i = (hx + 0x95f64) & 0x100000;
  x = withHi(x, hx | (i ^ 0x3ff00000));  // x or x/2 in [sqrt(2)/2, sqrt(2))
  k += (i >> 20);
  f = x - 1.0;
  // True when the top fraction bits are all zero or within two of all ones, that is, when x is
  // close to 1 from either side. Three terms of the series are then enough, and f = 0 gives an
  // exact multiple of ln2.
  if ((0x000fffff & (2 + hx)) < 3) {  // |f| < 2^-20
    if (f == kZero) {
      if (k == 0) return kZero;
      dk = (double)k;
      return dk * kLn2Hi + dk * kLn2Lo;
    }
    R = f * f * (0.5 - 0.33333333333333333 * f);
    if (k == 0) return f - R;
    dk = (double)k;
    return dk * kLn2Hi - ((R - dk * kLn2Lo) - f);
  }
  s = f / (2.0 + f);
  dk = (double)k;
  z = s * s;
  i = hx - 0x6147a;
  w = z * z;
  i32 j = 0x6b851 - hx;
  t1 = w * (kLg2 + w * (kLg4 + w * kLg6));
  t2 = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
  // i | j is negative unless hx lies between 0x6147a and 0x6b851, that is, a significand of
  // roughly 1.38 to 1.42. There f is largest, and f * f / 2 is handled as a term of its own to
  // limit the rounding.
  i |= j;
  R = t2 + t1;
  if (i > 0) {
    hfsq = 0.5 * f * f;
    if (k == 0) return f - (hfsq - s * (hfsq + R));
    return dk * kLn2Hi - ((hfsq - (s * (hfsq + R) + dk * kLn2Lo)) - f);
  }
  if (k == 0) return f - s * (f - R);
  return dk * kLn2Hi - ((s * (f - R) - dk * kLn2Lo) - f);
}

double ooStrictMath_Log10(double x) {
  i32 hx = hi(x);
  u32 lx = lo(x);
  i32 k = 0;
  if (hx < 0x00100000) {  // x < 2^-1022
    if (((hx & 0x7fffffff) | (i32)lx) == 0) return -kTwo54 / kZero;
    if (hx < 0) return (x - x) / kZero;
    k -= 54;
    x *= kTwo54;
    hx = hi(x);
  }
  if (hx >= 0x7ff00000) return x + x;
  k += (hx >> 20) - 1023;
  // i is 1 for negative k, which puts x in [0.5, 1) instead of [1, 2). The two terms then have the
  // same sign and can't cancel. For 0.01, y is -6 and x is 0.64: -1.80618 - 0.19382 = -2.
  i32 i = (i32)(((u32)k & 0x80000000) >> 31);
  hx = (hx & 0x000fffff) | ((0x3ff - i) << 20);
  double y = (double)(k + i);
  x = withHi(x, hx);
  double z = y * kLog10_2Lo + kIvLn10 * ooStrictMath_Log(x);
  return z + y * kLog10_2Hi;
}

double ooStrictMath_Log1p(double x) {
  double hfsq, f = 0.0, c = 0.0, s, z, R, u;
  i32 k, hu = 0;
  i32 hx = hi(x);
  i32 ax = hx & 0x7fffffff;
  k = 1;
  if (hx < 0x3FDA827A) {     // x < 0.41422
    if (ax >= 0x3ff00000) {  // x <= -1.0
      if (x == -1.0) return -kTwo54 / kZero;  // log1p(-1) = -inf
      return (x - x) / (x - x);               // log1p(x < -1) = NaN
    }
    if (ax < 0x3e200000) {  // |x| < 2^-29
      if (kTwo54 + x > kZero && ax < 0x3c900000) return x;  // |x| < 2^-54
      return x - x * x * 0.5;
    }
    // For negative numbers the signed high word grows with the magnitude, so <= here means closer
    // to zero than about -0.2929. In this range f is x itself and 1 + x is not formed. hu = 1 only
    // keeps the hu == 0 branch below from being taken.
    if (hx > 0 || hx <= (i32)0xbfd2bec3) {  // -0.2929 < x < 0.41422
      k = 0;
      f = x;
      hu = 1;
    }
  }
  if (hx >= 0x7ff00000) return x + x;
  if (k != 0) {
    if (hx < 0x43400000) {
      u = 1.0 + x;
      hu = hi(u);
      k = (hu >> 20) - 1023;
      // 1 + x may round; c is the part of it that u lost. The subtraction is ordered by which of 1
      // and x is larger, and dividing by u turns the loss into a first-order correction to the
      // logarithm.
      c = (k > 0) ? 1.0 - (u - x) : x - (u - 1.0);  // correction term
      c /= u;
    } else {
      u = x;
      hu = hi(u);
      k = (hu >> 20) - 1023;
      c = 0;
    }
    hu &= 0x000fffff;
    if (hu < 0x6a09e) {
      u = withHi(u, hu | 0x3ff00000);  // u in [1, sqrt(2))
    } else {
      k += 1;
      u = withHi(u, hu | 0x3fe00000);  // u/2
      // When u is halved, values just under 2 end up just under 1. Measuring the distance to the
      // top and dropping two bits makes hu zero for these, so the short branch for small f catches
      // them too.
      hu = (0x00100000 - hu) >> 2;
    }
    f = u - 1.0;
  }
  hfsq = 0.5 * f * f;
  if (hu == 0) {  // |f| < 2^-20
    if (f == kZero) {
      if (k == 0) return kZero;
      c += k * kLn2Lo;
      return k * kLn2Hi + c;
    }
    R = hfsq * (1.0 - 0.66666666666666666 * f);
    if (k == 0) return f - R;
    return k * kLn2Hi - ((R - (k * kLn2Lo + c)) - f);
  }
  s = f / (2.0 + f);
  z = s * s;
  R = z * (kLg1 + z * (kLg2 + z * (kLg3 + z * (kLg4 + z * (kLg5 + z * (kLg6 + z * kLg7))))));
  if (k == 0) return f - (hfsq - s * (hfsq + R));
  return k * kLn2Hi - ((hfsq - (s * (hfsq + R) + (k * kLn2Lo + c))) - f);
}

// ---- Hyperbolic functions ----------------------------------------------------------------

double ooStrictMath_Sinh(double x) {
  const double shuge = 1.0e307;
  i32 jx = hi(x);
  i32 ix = jx & 0x7fffffff;
  if (ix >= 0x7ff00000) return x + x;  // NaN or infinity
  double h = 0.5;
  if (jx < 0) h = -h;
  if (ix < 0x40360000) {             // |x| < 22
    if (ix < 0x3e300000) return x;   // |x| < 2^-28
    double t = ooStrictMath_Expm1(fabsOf(x));
    // With t = exp(|x|) - 1, both forms equal 2 sinh(|x|). Going through expm1 keeps small
    // arguments from cancelling, and below 1 the first grouping rounds better.
    if (ix < 0x3ff00000) return h * (2.0 * t - t * t / (t + kOne));
    return h * (t + t / (t + kOne));
  }
  if (ix < 0x40862E42) return h * ooStrictMath_Exp(fabsOf(x));  // |x| in [22, log(maxdouble)]
  u32 lx = lo(x);
  if (ix < 0x408633CE || (ix == 0x408633ce && lx <= 0x8fb9f87du)) {  // up to the overflow threshold
    // Here exp(|x|) would overflow although the half of it still fits. The square root of the
    // exponential is therefore multiplied in twice, with the factor of one half applied to the
    // first copy before the second.
    double w = ooStrictMath_Exp(0.5 * fabsOf(x));
    double t = h * w;
    return t * w;
  }
  return x * shuge;  // overflow
}

double ooStrictMath_Cosh(double x) {
  i32 ix = hi(x) & 0x7fffffff;
  if (ix >= 0x7ff00000) return x * x;  // NaN or infinity
  if (ix < 0x3fd62e43) {               // |x| < 0.5 ln2
    double t = ooStrictMath_Expm1(fabsOf(x));
    double w = kOne + t;
    if (ix < 0x3c800000) return w;  // cosh(tiny) = 1
    // With t = exp(|x|) - 1, cosh(x) is 1 + t * t / (2 * (1 + t)). The small term is added to an
    // exact 1 without cancellation.
    return kOne + (t * t) / (w + w);
  }
  if (ix < 0x40360000) {  // |x| < 22
    double t = ooStrictMath_Exp(fabsOf(x));
    return 0.5 * t + 0.5 / t;
  }
  if (ix < 0x40862E42) return 0.5 * ooStrictMath_Exp(fabsOf(x));
  u32 lx = lo(x);
  if (ix < 0x408633CE || (ix == 0x408633ce && lx <= 0x8fb9f87du)) {
    double w = ooStrictMath_Exp(0.5 * fabsOf(x));
    double t = 0.5 * w;
    return t * w;
  }
  return kHuge * kHuge;  // overflow
}

double ooStrictMath_Tanh(double x) {
  i32 jx = hi(x);
  i32 ix = jx & 0x7fffffff;
  double t, z;
  if (ix >= 0x7ff00000) {
    if (jx >= 0) return kOne / x + kOne;  // tanh(+inf) = 1, NaN
    return kOne / x - kOne;               // tanh(-inf) = -1, NaN
  }
  if (ix < 0x40360000) {                             // |x| < 22
    if (ix < 0x3c800000) return x * (kOne + x);      // |x| < 2^-55
    if (ix >= 0x3ff00000) {                          // |x| >= 1
      // tanh is written with expm1 of twice the magnitude: 1 - 2 / (t + 2) from 1 upward. Below 1
      // the exponent is negated and -t / (t + 2) used instead, which has no subtraction from 1 to
      // spoil small results. The sign of x is put back at the end.
      t = ooStrictMath_Expm1(2.0 * fabsOf(x));
      z = kOne - 2.0 / (t + 2.0);
    } else {
      t = ooStrictMath_Expm1(-2.0 * fabsOf(x));
      z = -t / (t + 2.0);
    }
  } else {
    z = kOne - kTiny;  // |x| >= 22: +-1
  }
  return (jx >= 0) ? z : -z;
}

// ---- Roots -------------------------------------------------------------------------------

double ooStrictMath_Cbrt(double x) {
  const u32 b1 = 715094163;  // (682 - 0.03306235651) * 2^20
  const u32 b2 = 696219795;  // (664 - 0.03306235651) * 2^20
  const double c = K(0x3FE15F15F15F15F1);  //  5.42857142857142815906e-01, 19/35
  const double d = K(0xBFE691DE2532C834);  // -7.05306122448979611050e-01, -864/1225
  const double e = K(0x3FF6A0EA0EA0EA0F);  //  1.41428571428571436819e+00, 99/70
  const double f = K(0x3FF9B6DB6DB6DB6E);  //  1.60714285714285720630e+00, 45/28
  const double g = K(0x3FD6DB6DB6DB6DB7);  //  3.57142857142857150787e-01, 5/14
  i32 hx = hi(x);
  u32 sign = (u32)hx & 0x80000000;
  hx ^= (i32)sign;
  if (hx >= 0x7ff00000) return x + x;               // NaN or infinity
  if ((hx | (i32)lo(x)) == 0) return x;             // zero
  x = withHi(x, hx);                                // |x|
  double t = 0.0;
  if (hx < 0x00100000) {  // subnormal
    // A subnormal is multiplied by 2^54 first. The cube root of that factor is 2^18, which is why
    // the bias b2 is 18 exponent steps below b1.
    t = withHi(t, 0x43500000);  // 2^54
    t *= x;
    t = withHi(t, (i32)((u32)hi(t) / 3 + b2));
  } else {
    // Dividing the high word by 3 divides the exponent by 3, and b1 restores the two thirds of the
    // bias lost that way. The fraction bits get divided as well, which gives a rough first guess
    // for the refinements below.
    t = withHi(t, (i32)((u32)hx / 3 + b1));
  }
  // to 23 bits
  double r = t * t / x;
  double s = c + r * t;
  t *= g + f / (s + e + d / s);
  // chopped to 20 bits and made larger than cbrt(x)
  t = words(hi(t) + 1, 0);
  // one Newton step to 53 bits
  s = t * t;  // exact
  r = x / s;
  double w = t + t;
  // One Newton step written as a relative correction. For x = 8 and a guess of 2.1, x / (t * t) is
  // 1.81406, the correction is -0.28594 / 6.01406 = -0.04754, and t becomes 2.00016. The real
  // guess is already good to over 20 bits, so one step is enough.
  r = (r - t) / (w + r);
  t = t + t * r;
  return withHi(t, (i32)((u32)hi(t) | sign));
}

double ooStrictMath_Hypot(double x, double y) {
  double a = x, b = y, t1, t2, y1, y2, w;
  i32 ha = hi(x) & 0x7fffffff;
  i32 hb = hi(y) & 0x7fffffff;
  if (hb > ha) {
    a = y;
    b = x;
    i32 j = ha;
    ha = hb;
    hb = j;
  }
  a = withHi(a, ha);  // |a|
  b = withHi(b, hb);  // |b|
  // When the exponents are more than 60 apart, b * b is far below the last bit of a * a, so the
  // sum already rounds to the larger operand.
  if ((ha - hb) > 0x3c00000) return a + b;  // a/b > 2^60
  i32 k = 0;
  if (ha > 0x5f300000) {     // a > 2^500
    if (ha >= 0x7ff00000) {  // infinity or NaN
      w = a + b;
      // An infinite operand wins even when the other one is NaN. Both are tested because a NaN can
      // have the larger high word and so end up in a, with the infinity in b.
      if (((ha & 0xfffff) | (i32)lo(a)) == 0) w = a;
      if (((hb ^ 0x7ff00000) | (i32)lo(b)) == 0) w = b;
      return w;
    }
    // scale by 2^-600
    ha -= 0x25800000;
    hb -= 0x25800000;
    k += 600;
    a = withHi(a, ha);
    b = withHi(b, hb);
  }
  if (hb < 0x20b00000) {      // b < 2^-500
    if (hb <= 0x000fffff) {   // subnormal b or 0
      if ((hb | (i32)lo(b)) == 0) return a;
      t1 = words(0x7fd00000, 0);  // 2^1022
      b *= t1;
      a *= t1;
      k -= 1022;
    } else {  // scale by 2^600
      ha += 0x25800000;
      hb += 0x25800000;
      k -= 600;
      a = withHi(a, ha);
      b = withHi(b, hb);
    }
  }
  // medium size a and b
  w = a - b;
  if (w > b) {
    t1 = words(ha, 0);
    t2 = a - t1;
    // For a > 2b, a * a is split as t1 * t1 + t2 * (a + t1). t1 has at most 21 significant bits,
    // so its square is exact and only the smaller terms round.
    w = sqrtInstruction(t1 * t1 - (b * (-b) - t2 * (a + t1)));
  } else {
    a = a + a;
    y1 = words(hb, 0);
    y2 = b - y1;
    t1 = words(ha + 0x00100000, 0);
    t2 = a - t1;
    // For closer operands the sum is rewritten as (a - b)^2 + 2ab, with 2a and b split so that the
    // leading product t1 * y1 is exact. For 4 and 3 this is 1 + 24 = 25, whose root is 5.
    w = sqrtInstruction(t1 * y1 - (w * (-w) - (t1 * y2 + t2 * b)));
  }
  if (k != 0) {
    t1 = words(0x3ff00000 + (k << 20), 0);
    return t1 * w;
  }
  return w;
}

double ooStrictMath_Pow(double x, double y) {
  const double bp[] = {1.0, 1.5};
  const double dpH[] = {0.0, K(0x3FE2B80340000000)};  // 5.84962487220764160156e-01
  const double dpL[] = {0.0, K(0x3E4CFDEB43CFD006)};  // 1.35003920212974897128e-08
  const double two53 = K(0x4340000000000000);         // 9007199254740992.0
  // coefficients of (3/2) (log(x) - 2s - 2/3 s^3)
  const double l1 = K(0x3FE3333333333303);  // 5.99999999999994648725e-01
  const double l2 = K(0x3FDB6DB6DB6FABFF);  // 4.28571428578550184252e-01
  const double l3 = K(0x3FD55555518F264D);  // 3.33333329818377432918e-01
  const double l4 = K(0x3FD17460A91D4101);  // 2.72728123808534006489e-01
  const double l5 = K(0x3FCD864A93C9DB65);  // 2.30660745775561754067e-01
  const double l6 = K(0x3FCA7E284A454EEF);  // 2.06975017800338417784e-01
  const double lg2 = K(0x3FE62E42FEFA39EF);     //  6.93147180559945286227e-01
  const double lg2H = K(0x3FE62E4300000000);    //  6.93147182464599609375e-01
  const double lg2L = K(0xBE205C610CA86C39);    // -1.90465429995776804525e-09
  const double ovt = 8.0085662595372944372e-17;  // -(1024 - log2(ovfl + .5ulp))
  const double cp = K(0x3FEEC709DC3A03FD);      //  9.61796693925975554329e-01, 2/(3 ln2)
  const double cpH = K(0x3FEEC709E0000000);     //  9.61796700954437255859e-01
  const double cpL = K(0xBE3E2FE0145B01F5);     // -7.02846165095275826516e-09
  const double ivln2 = K(0x3FF71547652B82FE);   //  1.44269504088896338700e+00
  const double ivln2H = K(0x3FF7154760000000);  //  1.44269502162933349609e+00
  const double ivln2L = K(0x3E54AE0BF85DDF44);  //  1.92596299112661746887e-08

  double z, ax, zH, zL, pH, pL;
  double y1, t1, t2, r, s, t, u, v, w;
  i32 i, j, k, yisint, n;
  i32 hx = hi(x);
  u32 lx = lo(x);
  i32 hy = hi(y);
  u32 ly = lo(y);
  i32 ix = hx & 0x7fffffff;
  i32 iy = hy & 0x7fffffff;

  // This comes before the NaN test, so a zero y gives 1 even when x is NaN.
  if (((u32)iy | ly) == 0) return kOne;  // x^0 = 1

  if (ix > 0x7ff00000 || ((ix == 0x7ff00000) && (lx != 0)) || iy > 0x7ff00000 ||
      ((iy == 0x7ff00000) && (ly != 0))) {
    return x + y;  // NaN
  }

  // for x < 0: yisint 0 when y is not an integer, 1 odd, 2 even
  yisint = 0;
  if (hx < 0) {
    if (iy >= 0x43400000) {
      yisint = 2;  // even integer y
    } else if (iy >= 0x3ff00000) {
      // Shifts out the bits of y below the units place and shifts back; if nothing was lost, y is
      // an integer and its lowest bit gives the parity. For y = 3, k is 1, 0x40080000 >> 19 is
      // 0x801, which is odd, so yisint is 1. From 2^53 up, every double is an even integer.
      k = (iy >> 20) - 0x3ff;  // exponent
      if (k > 20) {
        u32 jj = ly >> (52 - k);
        if ((jj << (52 - k)) == ly) yisint = 2 - (i32)(jj & 1);
      } else if (ly == 0) {
        j = iy >> (20 - k);
        if ((j << (20 - k)) == iy) yisint = 2 - (j & 1);
      }
    }
  }

  // special values of y
  if (ly == 0) {
    if (iy == 0x7ff00000) {                     // y is +-inf
      if (((ix - 0x3ff00000) | (i32)lx) == 0) return y - y;  // (+-1)^+-inf is NaN
      if (ix >= 0x3ff00000) return (hy >= 0) ? y : kZero;  // (|x| > 1)^+-inf = inf, 0
      return (hy < 0) ? -y : kZero;                        // (|x| < 1)^-,+inf = inf, 0
    }
    if (iy == 0x3ff00000) {  // y is +-1
      if (hy < 0) return kOne / x;
      return x;
    }
    if (hy == 0x40000000) return x * x;  // y is 2
    if (hy == 0x3fe00000) {              // y is 0.5
      // Only for x without a sign bit. A negative x goes on to the tests below, which give NaN for
      // a non-integer power, and negative zero is dealt with among the special values of x.
      if (hx >= 0) return sqrtInstruction(x);
    }
  }

  ax = fabsOf(x);
  // special values of x
  if (lx == 0) {
    if (ix == 0x7ff00000 || ix == 0 || ix == 0x3ff00000) {
      z = ax;                 // x is +-0, +-inf, +-1
      if (hy < 0) z = kOne / z;  // 1/|x|
      if (hx < 0) {
        if (((ix - 0x3ff00000) | yisint) == 0) {
          z = (z - z) / (z - z);  // (-1)^non-int is NaN
        } else if (yisint == 1) {
          z = -z;  // (x < 0)^odd = -(|x|^odd)
        }
      }
      return z;
    }
  }

  // n is 0 for negative x and 1 otherwise, so OR-ing it with a value that is zero only in the
  // wanted case tests both conditions at once.
  n = (hx >> 31) + 1;
  if ((n | yisint) == 0) return (x - x) / (x - x);  // (x < 0)^non-int is NaN

  s = kOne;  // the sign of the result
  if ((n | (yisint - 1)) == 0) s = -kOne;  // (-ve)^odd int

  if (iy > 0x41e00000) {    // |y| > 2^31
    if (iy > 0x43f00000) {  // |y| > 2^64: must overflow or underflow
      // No sign is applied here: a y this large is an even integer, so the result is positive even
      // for negative x.
      if (ix <= 0x3fefffff) return (hy < 0) ? kHuge * kHuge : kTiny * kTiny;
      if (ix >= 0x3ff00000) return (hy > 0) ? kHuge * kHuge : kTiny * kTiny;
    }
    // over- or underflow when x is not close to one
    if (ix < 0x3fefffff) return (hy < 0) ? s * kHuge * kHuge : s * kTiny * kTiny;
    if (ix > 0x3ff00000) return (hy > 0) ? s * kHuge * kHuge : s * kTiny * kTiny;
    // |1 - x| <= 2^-20: log(x) by x - x^2/2 + x^3/3 - x^4/4
    t = ax - kOne;  // 20 trailing zeros
    w = (t * t) * (0.5 - t * (0.3333333333333333333333 - t * 0.25));
    u = ivln2H * t;  // ivln2H has 21 significant bits
    v = t * ivln2L - w * ivln2;
    // Both branches end with log2(|x|) as t1 + t2, where t1 has a zero low word and t2 holds what
    // was cut off. The multiplication by y below relies on that split.
    t1 = withLo(u + v, 0);
    t2 = v - (t1 - u);
  } else {
    double ss, s2, sH, sL, tH, tL;
    n = 0;
    if (ix < 0x00100000) {  // subnormal x
      ax *= two53;
      n -= 53;
      ix = hi(ax);
    }
    n += ((ix) >> 20) - 0x3ff;
    j = ix & 0x000fffff;
    // the interval of x
    ix = j | 0x3ff00000;
    // Chooses the reference point 1 or 1.5 nearest the significand; from sqrt(3) up the value is
    // halved and n raised instead. For x = 10 the significand is 1.25, so k is 1 and n is 3: 3 +
    // 0.58496 - 0.26303 = 3.32193.
    if (j <= 0x3988E) {
      k = 0;  // |x| < sqrt(3/2)
    } else if (j < 0xBB67A) {
      k = 1;  // |x| < sqrt(3)
    } else {
      k = 0;
      n += 1;
      ix -= 0x00100000;
    }
    ax = withHi(ax, ix);

    // ss = sH + sL = (x - 1)/(x + 1) or (x - 1.5)/(x + 1.5)
    u = ax - bp[k];
    v = kOne / (ax + bp[k]);
    ss = u * v;
    sH = withLo(ss, 0);
    // tH = ax + bp[k], high part
    tH = words(((ix >> 1) | 0x20000000) + 0x00080000 + (k << 18), 0);
    tL = ax - (tH - bp[k]);
    sL = v * ((u - sH * tH) - sH * tL);
    // log(ax)
    s2 = ss * ss;
    r = s2 * s2 * (l1 + s2 * (l2 + s2 * (l3 + s2 * (l4 + s2 * (l5 + s2 * l6)))));
    r += sL * (sH + ss);
    s2 = sH * sH;
    tH = withLo(3.0 + s2 + r, 0);
    tL = r - ((tH - 3.0) - s2);
    // u + v = ss (1 + ...)
    u = sH * tH;
    v = sL * tH + tL * ss;
    // 2/(3 log2) (ss + ...)
    pH = withLo(u + v, 0);
    pL = v - (pH - u);
    zH = cpH * pH;  // cpH + cpL = 2/(3 log2)
    zL = cpL * pH + pL * cp + dpL[k];
    // log2(ax) = (ss + ...) 2/(3 log2) = n + dpH + zH + zL
    t = (double)n;
    t1 = withLo(((zH + zL) + dpH[k]) + t, 0);
    t2 = zL - (((t1 - t) - dpH[k]) - zH);
  }

  // (y1 + y2) (t1 + t2) with y split in two
  y1 = withLo(y, 0);
  // y is split like the logarithm, so y1 * t1 is exact and only the small cross terms in pL round.
  // An error here would be magnified by the exponential, since it is multiplied by the size of the
  // result's exponent.
  pL = (y - y1) * t1 + y * t2;
  pH = y1 * t1;
  z = pL + pH;
  j = hi(z);
  i = (i32)lo(z);
  if (j >= 0x40900000) {                    // z >= 1024
    if (((j - 0x40900000) | i) != 0) return s * kHuge * kHuge;  // overflow
    // z is exactly 1024 here, so the dropped part decides: if pL exceeds what z rounded away by
    // enough, the true result is past the largest double. The test at -1075 settles the underflow
    // boundary in the same way.
    if (pL + ovt > z - pH) return s * kHuge * kHuge;
  } else if ((j & 0x7fffffff) >= 0x4090cc00) {  // z <= -1075
    if (((j - (i32)0xc090cc00) | i) != 0) return s * kTiny * kTiny;  // underflow
    if (pL <= z - pH) return s * kTiny * kTiny;
  }
  // 2^(pH + pL)
  i = j & 0x7fffffff;
  k = (i >> 20) - 0x3ff;
  n = 0;
  if (i > 0x3fe00000) {  // |z| > 0.5: n = [z + 0.5]
    // Adds one half at z's own exponent and then cuts off the fraction bits, which rounds to the
    // nearest integer without a conversion. For 10^3, z is 9.96578, n is 10 and the remainder
    // -0.03422; 2^-0.03422 is 0.97656, and times 1024 that is 1000.
    n = j + (0x00100000 >> (k + 1));
    k = ((n & 0x7fffffff) >> 20) - 0x3ff;  // the new k for n
    t = words(n & ~(0x000fffff >> k), 0);
    n = ((n & 0x000fffff) | 0x00100000) >> (20 - k);
    if (j < 0) n = -n;
    pH -= t;
  }
  t = withLo(pL + pH, 0);
  // Multiplies the remainder by ln2 with both factors split. u is the exact main product, v
  // gathers the small ones, and w keeps the rounding error of their sum for the exponential below.
  u = t * lg2H;
  v = (pL - (t - pH)) * lg2 + t * lg2L;
  z = u + v;
  w = v - (z - u);
  t = z * z;
  t1 = z - t * (kP1 + t * (kP2 + t * (kP3 + t * (kP4 + t * kP5))));
  r = (z * t1) / (t1 - 2.0) - (w + z * w);
  z = kOne - (r - z);
  j = hi(z);
  j += (n << 20);
  // If adding n would push the exponent field to zero or below, the result is subnormal, and
  // ooStrictMath_Scalbn rounds it to the bits that remain. Otherwise the field can be changed
  // directly. The sign held in s is applied last.
  if ((j >> 20) <= 0) {
    z = ooStrictMath_Scalbn(z, n);  // subnormal result
  } else {
    z = withHi(z, hi(z) + (n << 20));
  }
  return s * z;
}
