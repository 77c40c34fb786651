// Decimal-to-double conversion: the generated reference table (texts and the exactly
// computed nearest doubles), the scanning rules, and the big-number store.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "natives/lang/ooDouble.h"
#include "natives/lang/ooNumeric.h"

namespace {

struct DecimalCase {
  const char* fText;
  u64 fBits;
};

const DecimalCase kReference[] = {
#define DECIMAL_CASE(text, bits) {text, bits},
#include "decimal_reference.inc"
#undef DECIMAL_CASE
};

struct Parsed {
  u64 fBits;
  size_t fUsed;  // bytes converted
  i32 fError;
};

Parsed Parse(const char* text) {
  const char* end = 0;
  i32 error = -1;
  double value = ooNumeric::StringToDouble(text, &end, &error);
  return {ooDouble_Bits(value), (size_t)(end - text), error};
}

TEST(NumericTest, TextsConvertToTheNearestDouble) {
  int failures = 0;
  for (const DecimalCase& c : kReference) {
    Parsed parsed = Parse(c.fText);
    if (parsed.fBits != c.fBits || parsed.fUsed != strlen(c.fText)) {
      if (failures++ < 10) {
        ADD_FAILURE() << std::string(c.fText).substr(0, 80) << ": got 0x" << std::hex << parsed.fBits
                      << ", expected 0x" << c.fBits << std::dec << ", used " << parsed.fUsed;
      }
    }
  }
  EXPECT_EQ(0, failures);
  EXPECT_GT(sizeof(kReference) / sizeof(kReference[0]), 3000u);
}

TEST(NumericTest, EdgeCasesOfValueAndRange) {
  struct Case {
    const char* text;
    u64 bits;
    i32 error;
  } cases[] = {
      {"1e23", 0x44B52D02C7E14AF6ULL, 0},
      {"1.7976931348623157e308", 0x7FEFFFFFFFFFFFFFULL, 0},
      {"1.7976931348623159e308", 0x7FF0000000000000ULL, 34},
      {"-1.7976931348623159e308", 0xFFF0000000000000ULL, 34},
      {"2.4703282292062328e-324", 0x0000000000000001ULL, 0},
      {"2.4703282292062327e-324", 0x0000000000000000ULL, 34},
      {"-2.4703282292062327e-324", 0x8000000000000000ULL, 34},
      {"9007199254740993", 0x4340000000000000ULL, 0},
      {"1e99999999999", 0x7FF0000000000000ULL, 34},
      {"1e-99999999999", 0x0000000000000000ULL, 34},
      {"1e0000000000000000002", 0x4059000000000000ULL, 0},
      {"-0", 0x8000000000000000ULL, 0},
      {"0e999999", 0x0000000000000000ULL, 0},
      {"  \t1.5", 0x3FF8000000000000ULL, 0},
      {"+1.5", 0x3FF8000000000000ULL, 0},
      {".5", 0x3FE0000000000000ULL, 0},
      {"Infinity", 0x7FF0000000000000ULL, 0},
      {"-INFINITY", 0xFFF0000000000000ULL, 0},
      {"NaN", 0x7FF8000000000000ULL, 0},
      {"-NaN", 0xFFF8000000000000ULL, 0},
  };
  for (const Case& c : cases) {
    Parsed parsed = Parse(c.text);
    EXPECT_EQ(c.bits, parsed.fBits) << c.text;
    EXPECT_EQ(strlen(c.text), parsed.fUsed) << c.text;
    EXPECT_EQ(c.error, parsed.fError) << c.text;
  }
}

// Where the conversion stops: 0 bytes used means nothing converted (and the value 0).
TEST(NumericTest, ScanningStopsWhereTheNumberEnds) {
  struct Case {
    const char* text;
    size_t used;
    u64 bits;
  } cases[] = {
      {"inf", 0, 0},   {"Inf", 0, 0},      {"nan", 0, 0},       {".", 0, 0},      {"e5", 0, 0},
      {"-", 0, 0},     {"", 0, 0},         {"   ", 0, 0},       {"-x", 0, 0},     {".e1", 0, 0},
      {"1.5e", 3, 0x3FF8000000000000ULL}, {"1.5e+", 3, 0x3FF8000000000000ULL},
      {"1.5x", 3, 0x3FF8000000000000ULL}, {"1.5fFdD", 3, 0x3FF8000000000000ULL},
      {"007", 3, 0x401C000000000000ULL},  {"000", 3, 0},     {"0.0e5", 5, 0},
      {"Infinityx", 8, 0x7FF0000000000000ULL}, {"NaNa", 3, 0x7FF8000000000000ULL},
  };
  for (const Case& c : cases) {
    Parsed parsed = Parse(c.text);
    EXPECT_EQ(c.used, parsed.fUsed) << '"' << c.text << '"';
    EXPECT_EQ(c.bits, parsed.fBits) << '"' << c.text << '"';
  }
}

// Texts longer than any double needs: every digit counts, as a sticky digit beyond the
// kept ones.
TEST(NumericTest, LongTextsAreReadToTheirEnd) {
  std::string text = "1" + std::string(399, '0') + "e-300";
  EXPECT_EQ(0x547D42AEA2879F2EULL, Parse(text.c_str()).fBits);  // 1.0E99
  // 2^53 + 1 is halfway between 2^53 and 2^53 + 2: a far non-zero digit decides upwards
  std::string above = "9007199254740993." + std::string(5000, '0') + "1";
  EXPECT_EQ(0x4340000000000001ULL, Parse(above.c_str()).fBits);
  std::string exact = "9007199254740993." + std::string(5000, '0');
  EXPECT_EQ(0x4340000000000000ULL, Parse(exact.c_str()).fBits);
  std::string tiny = "0." + std::string(100000, '0') + "1";
  Parsed parsed = Parse(tiny.c_str());
  EXPECT_EQ(0ULL, parsed.fBits);
  EXPECT_EQ(34, parsed.fError);
  EXPECT_EQ(tiny.size(), parsed.fUsed);
}

// Products near a halfway point: rounded first to the x87's 64-bit significand and then to
// 53 bits they come out one unit off; SSE2 arithmetic rounds them once.
TEST(NumericTest, FastPathProductsRoundOnce) {
  EXPECT_EQ(0x465ED935E2CC65B1ULL, Parse("977627306661156e16").fBits);
  EXPECT_EQ(0x4690CB869BDBBA23ULL, Parse("851608825153181e17").fBits);
}

// Just above and exactly at the midpoint of 1 and its successor (1 + 2^-53).
TEST(NumericTest, NearMidpointDecidedByExactComparison) {
  EXPECT_EQ(0x3FF0000000000001ULL, Parse("1.00000000000000011102230246251566469828585659218").fBits);
  EXPECT_EQ(0x3FF0000000000000ULL, Parse("1.00000000000000011102230246251565404236316680908203125").fBits);
}

TEST(NumericTest, BigNumbersArithmetic) {
  ooNumeric::Initialize();
  ooBigNum* a = ooNumeric::IntToBigNum(1);
  a = ooNumeric::MultiplyByPowerOf5(a, 100);  // 5^100, through the cache
  ooBigNum* b = ooNumeric::IntToBigNum(1);
  for (int i = 0; i < 100; i++) b = ooNumeric::MultiplyAdd(b, 5, 0);
  EXPECT_EQ(0, ooNumeric::Compare(a, b));
  ooBigNum* shifted = ooNumeric::ShiftLeft(b, 37);  // frees b
  ooBigNum* difference = ooNumeric::Subtract(a, shifted);
  EXPECT_EQ(1, difference->fSign);
  ooBigNum* zero = ooNumeric::Subtract(a, a);
  EXPECT_EQ(1, zero->fWords);
  EXPECT_EQ(0u, zero->fDigits[0]);
  EXPECT_EQ(0x3FF0000000000000ULL, ooDouble_Bits(ooNumeric::Ratio(a, a)));
  u32 w = 0x50;
  EXPECT_EQ(4, ooNumeric::TrailingZeroBits(&w));
  EXPECT_EQ(5u, w);
  EXPECT_EQ(32, ooNumeric::LeadingZeroBits(0));
  EXPECT_EQ(1ULL, ooDouble_Bits(ooNumeric::Ulp(ooDouble_FromBits(5))));
  EXPECT_EQ(0x3CB0000000000000ULL, ooDouble_Bits(ooNumeric::Ulp(1.0)));
  // A freed record is reused for its class.
  i32 k = shifted->fK;
  ooNumeric::FreeBigNum(shifted);
  ooBigNum* again = ooNumeric::AllocBigNum(k);
  EXPECT_EQ(shifted, again);
  ooNumeric::FreeBigNum(again);
  ooNumeric::FreeBigNum(a);
  ooNumeric::FreeBigNum(difference);
  ooNumeric::FreeBigNum(zero);
  ooNumeric::FreeBigNum(0);
  // above the largest class: back to the heap
  ooNumeric::FreeBigNum(ooNumeric::AllocBigNum(ooNumeric::kFreeLists));
}

}  // namespace
