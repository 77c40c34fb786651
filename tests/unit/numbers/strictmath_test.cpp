// The strict-math functions against the host Java's StrictMath (the generated reference
// table), bit for bit; any NaN matches any NaN. Then the rules the natives add of their own.
#include <gtest/gtest.h>

#include <string.h>

#include <map>
#include <string>

#include "natives/lang/ooDouble.h"
#include "natives/lang/ooStrictMath.h"

namespace {

double D(u64 bits) { return ooDouble_FromBits(bits); }
u64 Bits(double value) { return ooDouble_Bits(value); }

// Copies the representation, not the number: F(0x7F800000) is infinity, while a conversion would
// give 2139095040. memcpy does this without breaking the aliasing rules as a pointer cast would.
float F(u32 bits) {
  float value;
  memcpy(&value, &bits, sizeof value);
  return value;
}
u32 FBits(float value) {
  u32 bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

struct ReferenceCase {
  const char* fFunction;
  u64 fX, fY, fResult;
};

// Each row's function name becomes a string through the macro's #, so it has to equal a key in
// Apply exactly.
const ReferenceCase kReference[] = {
#define STRICT_MATH_CASE(function, x, y, result) {#function, x, y, result},
#include "strictmath_reference.inc"
#undef STRICT_MATH_CASE
};

// One-argument functions are looked up first and ignore y. A name in neither map makes at() throw
// std::out_of_range, so an unknown row cannot pass unnoticed.
double Apply(const std::string& function, double x, double y) {
  static const std::map<std::string, double (*)(double)> kOne = {
      {"sin", ooStrictMath_Sin},     {"cos", ooStrictMath_Cos},     {"tan", ooStrictMath_Tan},
      {"asin", ooStrictMath_Asin},   {"acos", ooStrictMath_Acos},   {"atan", ooStrictMath_Atan},
      {"exp", ooStrictMath_Exp},     {"expm1", ooStrictMath_Expm1}, {"log", ooStrictMath_Log},
      {"log10", ooStrictMath_Log10}, {"log1p", ooStrictMath_Log1p}, {"sinh", ooStrictMath_Sinh},
      {"cosh", ooStrictMath_Cosh},   {"tanh", ooStrictMath_Tanh},   {"cbrt", ooStrictMath_Cbrt},
      {"ceil", ooStrictMath_Ceil},   {"floor", ooStrictMath_Floor}, {"sqrt", ooStrictMath_Sqrt},
  };
  static const std::map<std::string, double (*)(double, double)> kTwo = {
      {"atan2", ooStrictMath_Atan2},
      {"hypot", ooStrictMath_Hypot},
      {"pow", ooStrictMath_Pow},
      {"IEEEremainder", ooStrictMath_IEEERemainder},
  };
  auto one = kOne.find(function);
  if (one != kOne.end()) return one->second(x);
  return kTwo.at(function)(x, y);
}

TEST(StrictMathTest, EveryFunctionMatchesTheReferenceTableToTheBit) {
  std::map<std::string, int> failures;
  for (const ReferenceCase& c : kReference) {
    double result = Apply(c.fFunction, D(c.fX), D(c.fY));
    bool same = ooDouble_IsNaN(D(c.fResult)) ? ooDouble_IsNaN(result) != 0 : Bits(result) == c.fResult;
    // The count rises only on a mismatch, because && stops before it otherwise. With 8 mismatches
    // the first five are printed in full and the summary below still says 8.
    if (!same && failures[c.fFunction]++ < 5) {
      ADD_FAILURE() << c.fFunction << "(" << std::hexfloat << D(c.fX) << ", " << D(c.fY) << ") = " << result
                    << ", expected " << D(c.fResult) << std::defaultfloat;
    }
  }
  for (const auto& entry : failures) ADD_FAILURE() << entry.first << ": " << entry.second << " mismatches";
  // An empty or cut-off table would let the loop above pass with little or nothing checked.
  EXPECT_GT(sizeof(kReference) / sizeof(kReference[0]), 20000u);
}

TEST(StrictMathTest, SqrtGivesTheCanonicalNaNForNegativesAndNaNs) {
  // The last row has an exact root: 2^-1074 gives 2^-537, whose biased exponent is 1023 - 537 =
  // 486, or 0x1E6.
  struct Case {
    u64 x, result;
  } cases[] = {
      {0xBFF0000000000000ULL, 0x7FF8000000000000ULL},  // -1
      {0xFFF8000000000123ULL, 0x7FF8000000000000ULL},  // a negative NaN loses sign and payload
      {0x7FF8000000000123ULL, 0x7FF8000000000000ULL},
      {0xFFF0000000000000ULL, 0x7FF8000000000000ULL},  // -infinity
      {0x8000000000000000ULL, 0x8000000000000000ULL},  // -0.0
      {0x7FF0000000000000ULL, 0x7FF0000000000000ULL},
      {0x4010000000000000ULL, 0x4000000000000000ULL},  // 4 -> 2
      {0x0000000000000001ULL, 0x1E60000000000000ULL},  // the smallest subnormal
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, Bits(ooStrictMath_Sqrt(D(c.x)))) << std::hex << c.x;
}

// 5 / 2 is 2.5 and ties to 2, leaving 5 - 4 = 1; 7 / 2 is 3.5 and ties to 4, leaving 7 - 8 = -1.
TEST(StrictMathTest, IEEERemainderRoundsTheQuotientToEven) {
  EXPECT_EQ(1.0, ooStrictMath_IEEERemainder(5, 2));
  EXPECT_EQ(-1.0, ooStrictMath_IEEERemainder(7, 2));
  EXPECT_EQ(2.0, ooStrictMath_IEEERemainder(2, D(0x7FF0000000000000ULL)));
  EXPECT_TRUE(ooDouble_IsNaN(ooStrictMath_IEEERemainder(3, 0)));
  EXPECT_TRUE(ooDouble_IsNaN(ooStrictMath_IEEERemainder(D(0x7FF0000000000000ULL), 2)));
  EXPECT_TRUE(ooDouble_IsNaN(ooStrictMath_IEEERemainder(2, D(0x7FF8000000000000ULL))));
  EXPECT_EQ(0x8000000000000000ULL, Bits(ooStrictMath_IEEERemainder(-4, 2)));  // a zero keeps x's sign
}

TEST(StrictMathTest, InverseFunctionsAtTheirEnds) {
  EXPECT_EQ(0x3FF921FB54442D18ULL, Bits(ooStrictMath_Asin(1)));
  EXPECT_EQ(0ULL, Bits(ooStrictMath_Acos(1)));
  EXPECT_EQ(0x400921FB54442D18ULL, Bits(ooStrictMath_Acos(-1)));
}

// Away from zero, a step adds one to the word when the magnitude grows and takes one off when it
// shrinks. That is why 0xBF800001 moving toward 5 becomes 0xBF800000.
TEST(StrictMathTest, NextAfterStepsOneUnitTowardTheDirection) {
  EXPECT_EQ(0x3F800001u, FBits(ooStrictMath_NextAfterF(1.0f, 2.0f)));
  EXPECT_EQ(0x3F7FFFFFu, FBits(ooStrictMath_NextAfterF(1.0f, 0.0f)));
  // Zero has no smaller magnitude to step to, so it goes to the smallest subnormal with the
  // direction's sign.
  EXPECT_EQ(0x80000001u, FBits(ooStrictMath_NextAfterF(0.0f, -1.0f)));
  EXPECT_EQ(0x7F800000u, FBits(ooStrictMath_NextAfterF(F(0x7F7FFFFF), F(0x7F800000))));
  EXPECT_EQ(0xBF800000u, FBits(ooStrictMath_NextAfterF(F(0xBF800001), 5.0f)));
  EXPECT_TRUE(FBits(ooStrictMath_NextAfterF(1.0f, F(0x7FC00000))) > 0x7F800000u);
  // Zeros compare equal whatever their signs, so 0.0 toward -0.0 stays 0.0, while -0.0 toward 1
  // moves to the smallest positive subnormal.
  struct Case {
    u64 start, direction, result;
  } cases[] = {
      {0x3FF0000000000000ULL, 0x4000000000000000ULL, 0x3FF0000000000001ULL},
      {0x3FF0000000000000ULL, 0x0000000000000000ULL, 0x3FEFFFFFFFFFFFFFULL},
      {0x0000000000000000ULL, 0x8000000000000000ULL, 0x0000000000000000ULL},  // equal: the start
      {0x8000000000000000ULL, 0x3FF0000000000000ULL, 0x0000000000000001ULL},
      {0x0000000000000001ULL, 0xBFF0000000000000ULL, 0x0000000000000000ULL},
      {0xBFF0000000000000ULL, 0xFFF0000000000000ULL, 0xBFF0000000000001ULL},
      {0x7FEFFFFFFFFFFFFFULL, 0x7FF0000000000000ULL, 0x7FF0000000000000ULL},
      {0x7FF0000000000000ULL, 0x0000000000000000ULL, 0x7FEFFFFFFFFFFFFFULL},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result, Bits(ooStrictMath_NextAfter(D(c.start), D(c.direction)))) << std::hex << c.start;
  }
  EXPECT_TRUE(ooDouble_IsNaN(ooStrictMath_NextAfter(1.0, D(0x7FF8000000000000ULL))));
}

TEST(StrictMathTest, CeilKeepsANaNUnchanged) {
  EXPECT_EQ(0x7FF8000000000123ULL, Bits(ooStrictMath_Ceil(D(0x7FF8000000000123ULL))));
  EXPECT_EQ(0x8000000000000000ULL, Bits(ooStrictMath_Ceil(-0.5)));
  EXPECT_EQ(0x0000000000000000ULL, Bits(ooStrictMath_Floor(0.5)));
  EXPECT_EQ(-1.0, ooStrictMath_Floor(-D(0x0000000000000001ULL)));
}

// The first row cannot go through a rounded quotient, which would overflow a double. In units of
// 2^-1074, MAX is (2^53 - 1) * 2^2045; modulo 3 the factors are 1 and 2, which gives 2. The result
// takes x's sign, even for a zero, and y's sign has no effect.
TEST(StrictMathTest, FModIsExactOnSubnormalsAndFarApartExponents) {
  struct Case {
    u64 x, y, result;
  } cases[] = {
      {0x7FEFFFFFFFFFFFFFULL, 0x0000000000000003ULL, 0x0000000000000002ULL},  // MAX % 3 ulps
      {0x000FFFFFFFFFFFFFULL, 0x0000000000001000ULL, 0x0000000000000FFFULL},
      {0xC016000000000000ULL, 0x4000000000000000ULL, 0xBFF8000000000000ULL},  // -5.5 % 2 = -1.5
      {0x4016000000000000ULL, 0xC000000000000000ULL, 0x3FF8000000000000ULL},  // 5.5 % -2 = 1.5
      {0x4010000000000000ULL, 0x4000000000000000ULL, 0x0000000000000000ULL},
      {0xC010000000000000ULL, 0x4000000000000000ULL, 0x8000000000000000ULL},
      {0x3FF0000000000000ULL, 0x4000000000000000ULL, 0x3FF0000000000000ULL},
  };
  for (const auto& c : cases) EXPECT_EQ(c.result, Bits(ooStrictMath_FMod(D(c.x), D(c.y)))) << std::hex << c.x;
}

TEST(DoubleTest, ClassifyAndWordAccess) {
  struct Case {
    u64 bits;
    int code;
  } cases[] = {
      {0x7FF0000000000000ULL, kDoublePositiveInfinity}, {0xFFF0000000000000ULL, kDoubleNegativeInfinity},
      {0x7FF8000000000000ULL, kDoubleNaN},              {0xFFF0000000000001ULL, kDoubleNaN},
      {0x8000000000000000ULL, kDoubleNegativeZero},     {0x0000000000000000ULL, kDoublePositiveZero},
      {0x8000000000000001ULL, kDoubleNegative},         {0x7FEFFFFFFFFFFFFFULL, kDoublePositive},
  };
  for (const auto& c : cases) EXPECT_EQ(c.code, ooDouble_Classify(D(c.bits))) << std::hex << c.bits;
  double x = D(0x0123456789ABCDEFULL);
  EXPECT_EQ(0x01234567u, ooDouble_GetHighWord(&x));
  EXPECT_EQ(0x89ABCDEFu, ooDouble_GetLowWord(&x));
  EXPECT_EQ(0xFEDCBA9889ABCDEFULL, Bits(ooDouble_SetHighWord(x, 0xFEDCBA98u)));
  // x still has its old high word here: the setter above returned a new value and left x alone.
  EXPECT_EQ(0x0123456700000001ULL, Bits(ooDouble_SetLowWord(x, 1)));
  EXPECT_EQ(1, ooDouble_IsInfinite(D(0xFFF0000000000000ULL)));
  // This NaN has the same high word as infinity, so the low word has to be looked at too.
  EXPECT_EQ(0, ooDouble_IsInfinite(D(0x7FF0000000000001ULL)));
}

}  // namespace
