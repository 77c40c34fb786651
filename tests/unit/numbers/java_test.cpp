// The number classes of the class library running on the VM with their built-in natives:
// number text and parsing, strict math through java.lang.Math and StrictMath, Java's % and
// java.math.BigInteger, each against reference tables computed outside the VM.
#include <string.h>

#include <map>
#include <string>

#include "../common/java_harness.h"
#include "natives/lang/ooDouble.h"

namespace {

// SetUp asks for the VM ahead of each test, so StartJavaVM has to cope with a VM already running
// when several tests share a process.
class JavaNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override { StartJavaVM(QUIRN_JAVA_FIXTURE); }
};

// Results are compared as bit patterns because == cannot do it: it takes -0.0 and 0.0 as equal and
// a NaN as different from itself.
u64 Bits(double value) { return ooDouble_Bits(value); }
double D(u64 bits) { return ooDouble_FromBits(bits); }

u32 FloatBits(double widened) {
  float value = (float)widened;
  u32 bits;
  memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A String with its UTF-16 form made, as Java code reads it char by char.
ooString* Str(const char* text) {
  ooString* string = JavaString(text);
  ooString_EnsureUnicode(string);
  return string;
}

// A thrown exception becomes bracketed text, so a failing call shows up as an ordinary mismatch
// with its cause and no result object is read.
std::string Text(const JavaResult& result) { return result.Threw() ? "[" + result.Thrown() + "]" : JavaText(result.Object()); }

// fBits holds all 64 bits of a double, or the 32 bits of a float in its low half, as fDouble
// tells.
struct TextCase {
  bool fDouble;
  u64 fBits;
  const char* fText;
};

// The included rows name one of the two macros, and that choice sets fDouble.
const TextCase kTexts[] = {
#define DOUBLE_TEXT(bits, text) {true, bits, text},
#define FLOAT_TEXT(bits, text) {false, bits, text},
#include "number_text_reference.inc"
#undef DOUBLE_TEXT
#undef FLOAT_TEXT
};

TEST_F(JavaNumbersTest, TextIsTheFewestDigitsThatSingleTheValueOut) {
  int failures = 0;
  for (const TextCase& c : kTexts) {
    JavaResult r = c.fDouble ? CallStatic("num/Numbers", "doubleText", "(J)Ljava/lang/String;", (i64)c.fBits)
                             : CallStatic("num/Numbers", "floatText", "(I)Ljava/lang/String;", (i32)c.fBits);
    std::string text = Text(r);
    // The counter moves only on a mismatch, because && stops first otherwise. At most ten cases
    // are printed, while the check after the loop reports the full number.
    if (text != c.fText && failures++ < 10) ADD_FAILURE() << std::hex << c.fBits << ": " << text << ", expected " << c.fText;
  }
  EXPECT_EQ(0, failures);
  EXPECT_EQ("1.5", Text(CallStatic("num/Numbers", "boxedText", "(D)Ljava/lang/String;", 1.5)));
}

TEST_F(JavaNumbersTest, ValuesSurviveTextAndBack) {
  // A fixed seed makes the 400 patterns the same on every run, so a failure can be repeated. The
  // multiplication wraps modulo 2^64, which is well defined for unsigned values.
  u64 seed = 0x9E3779B97F4A7C15ULL;
  int failures = 0;
  for (int i = 0; i < 400; i++) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    u64 bits = seed;
    // A NaN's payload is not part of its text, so such a pattern could not come back. The skip
    // also drops this round's float.
    if (ooDouble_IsNaN(D(bits))) continue;
    i64 back = CallStatic("num/Numbers", "doubleRoundTrip", "(J)J", (i64)bits).Long();
    if ((u64)back != bits && failures++ < 5) ADD_FAILURE() << std::hex << bits << " came back as " << back;
    // The float takes the upper half of the state, whose bits are better mixed than the low ones.
    // The mask then drops exponents of all ones, which leaves out infinities as well as NaNs.
    u32 floatBits = (u32)(seed >> 32);
    if ((floatBits & 0x7f800000) == 0x7f800000) continue;
    i32 floatBack = CallStatic("num/Numbers", "floatRoundTrip", "(I)I", (i32)floatBits).Int();
    if ((u32)floatBack != floatBits && failures++ < 5) ADD_FAILURE() << std::hex << floatBits << " came back as " << floatBack;
  }
  // The edges that random patterns would hardly hit: smallest and largest subnormal, smallest
  // normal, largest finite value, -0.0, the successor of 1, and 2^53.
  for (u64 bits : {0x0000000000000001ULL, 0x000FFFFFFFFFFFFFULL, 0x0010000000000000ULL, 0x7FEFFFFFFFFFFFFFULL,
                   0x8000000000000000ULL, 0x3FF0000000000001ULL, 0x4340000000000000ULL}) {
    EXPECT_EQ((i64)bits, CallStatic("num/Numbers", "doubleRoundTrip", "(J)J", (i64)bits).Long()) << std::hex << bits;
  }
  EXPECT_EQ(0, failures);
}

// Most rows sit at a rounding boundary. Half the smallest subnormal lies between the two 2.47e-324
// texts, so one rounds up to it and the other down to 0. 9007199254740993 is 2^53 + 1, a tie that
// goes to the even 2^53. The 1.7976931348623159e308 row is past the last value that still rounds
// to the largest double, so it becomes infinity.
TEST_F(JavaNumbersTest, ParsingEdgeCases) {
  struct Case {
    const char* text;
    u64 bits;
  } cases[] = {
      {"1e23", 0x44B52D02C7E14AF6ULL},
      {"2.4703282292062328e-324", 0x0000000000000001ULL},
      {"2.4703282292062327e-324", 0x0000000000000000ULL},
      {"9007199254740993", 0x4340000000000000ULL},
      {"1.7976931348623159e308", 0x7FF0000000000000ULL},
      {"-INFINITY", 0xFFF0000000000000ULL},
      {"NaN", 0x7FF8000000000000ULL},
      {"-NaN", 0xFFF8000000000000ULL},
      {"1.5fFdD", 0x3FF8000000000000ULL},
      // 300 digits: 1 + 2^-53 (the midpoint of 1 and its successor) plus 10^-299 decides upwards
      {"1.000000000000000111022302462515654042363166809082031250000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
       0x3FF0000000000001ULL},
  };
  for (const auto& c : cases) {
    EXPECT_EQ((i64)c.bits, CallStatic("num/Numbers", "parseDouble", "(Ljava/lang/String;)J", Str(c.text)).Long())
        << c.text;
  }
  // The table above expects -NaN to keep its sign bit; read through this method it becomes the one
  // canonical NaN.
  EXPECT_EQ(0x7FF8000000000000LL,
            CallStatic("num/Numbers", "parseDoubleLongBits", "(Ljava/lang/String;)J", Str("-NaN")).Long());
  EXPECT_EQ("java/lang/NumberFormatException: inf",
            CallStatic("num/Numbers", "parseDouble", "(Ljava/lang/String;)J", Str("inf")).Thrown());
  // The cast makes the null an object argument; a bare 0 would be passed as an int.
  EXPECT_EQ("java/lang/NullPointerException",
            CallStatic("num/Numbers", "parseDouble", "(Ljava/lang/String;)J", (ooString*)0).Thrown());
  // A float halfway point as a double: the decimal text decides, not the double.
  EXPECT_EQ(0x3F800001, CallStatic("num/Numbers", "parseFloat", "(Ljava/lang/String;)I",
                                   Str("1.00000005960464477539062500000000000001")).Int());
  // This is 1 + 2^-24, exactly between 1.0 and the next float, so it goes to the even 1.0. The
  // texts before and after it differ from it by far less than a double can hold, so parsing
  // through a double would turn all three into this tie.
  EXPECT_EQ(0x3F800000, CallStatic("num/Numbers", "parseFloat", "(Ljava/lang/String;)I",
                                   Str("1.000000059604644775390625")).Int());
  EXPECT_EQ(0x3F800000, CallStatic("num/Numbers", "parseFloat", "(Ljava/lang/String;)I",
                                   Str("1.0000000596046447753906249999999999")).Int());
}

TEST_F(JavaNumbersTest, IntegerAndLongText) {
  EXPECT_EQ("-2147483648", Text(CallStatic("num/Numbers", "integerText", "(II)Ljava/lang/String;", (i32)0x80000000, 10)));
  EXPECT_EQ("ffffffff", Text(CallStatic("num/Numbers", "hexText", "(I)Ljava/lang/String;", -1)));
  // Radix 37 is outside 2 to 36, so the text falls back to decimal.
  EXPECT_EQ("255", Text(CallStatic("num/Numbers", "integerText", "(II)Ljava/lang/String;", 255, 37)));
  // The magnitude 2^63 does not fit a positive long, so simply negating the value first would not
  // work here.
  EXPECT_EQ("-1" + std::string(63, '0'),
            Text(CallStatic("num/Numbers", "longText", "(JI)Ljava/lang/String;", (i64)0x8000000000000000ULL, 2)));
  // Digits are taken in either case: 35 * 36 + 35 = 1295.
  EXPECT_EQ(1295, CallStatic("java/lang/Integer", "parseInt", "(Ljava/lang/String;I)I", Str("Zz"), 36).Int());
  EXPECT_EQ("java/lang/NumberFormatException: 2147483648",
            CallStatic("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", Str("2147483648")).Thrown());
  EXPECT_EQ("java/lang/NumberFormatException",
            CallStatic("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", (ooString*)0).Thrown());
  // The sign comes before the radix prefix; 0x means hex and a leading 0 means octal, so 010 is 8.
  EXPECT_EQ(-255, CallStatic("num/Numbers", "decode", "(Ljava/lang/String;)I", Str("-0xff")).Int());
  EXPECT_EQ(8, CallStatic("num/Numbers", "decode", "(Ljava/lang/String;)I", Str("010")).Int());
  // 2^31 without a sign is rejected and does not wrap to the negative int with the same bits.
  EXPECT_EQ("java/lang/NumberFormatException: 0x80000000",
            CallStatic("num/Numbers", "decode", "(Ljava/lang/String;)I", Str("0x80000000")).Thrown());
}

// A NaN with another payload is folded to the canonical 0x7FC00000, while an ordinary value such
// as 1.0 keeps its bits.
TEST_F(JavaNumbersTest, NaNBits) {
  EXPECT_EQ(0x7FC00000, CallStatic("num/Numbers", "floatToIntBits", "(I)I", 0x7F800001).Int());
  EXPECT_EQ(0x3F800000, CallStatic("num/Numbers", "floatToIntBits", "(I)I", 0x3F800000).Int());
}

// Arguments and result are raw double bits. fY is passed on only for functions that take two
// arguments.
struct MathCase {
  const char* fFunction;
  u64 fX, fY, fResult;
};

// The macro turns the function name into a string that serves as the Java method name, so the
// table has to spell names as Java does.
const MathCase kMath[] = {
#define STRICT_MATH_CASE(function, x, y, result) {#function, x, y, result},
#include "strictmath_reference.inc"
#undef STRICT_MATH_CASE
};

// Every 7th row of the reference table through both classes: StrictMath to the bit, Math
// identical to it.
TEST_F(JavaNumbersTest, StrictMathAndMathMatchTheReference) {
  // Functions not listed here are called with the signature (D)D, so a new two-argument function
  // in the table needs an entry.
  static const std::map<std::string, bool> kTwoArguments = {{"atan2", true}, {"hypot", true}, {"pow", true},
                                                            {"IEEEremainder", true}};
  int failures = 0;
  int checked = 0;
  for (size_t i = 0; i < sizeof(kMath) / sizeof(kMath[0]); i += 7) {
    const MathCase& c = kMath[i];
    bool two = kTwoArguments.count(c.fFunction) != 0;
    for (const char* klass : {"java/lang/StrictMath", "java/lang/Math"}) {
      JavaResult r = two ? CallStatic(klass, c.fFunction, "(DD)D", D(c.fX), D(c.fY))
                         : CallStatic(klass, c.fFunction, "(D)D", D(c.fX));
      double got = r.Double();
      // Where a NaN is expected, whatever NaN comes back will do; all other results must agree to
      // the bit, the sign of zero included.
      bool same = ooDouble_IsNaN(D(c.fResult)) ? ooDouble_IsNaN(got) != 0 : Bits(got) == c.fResult;
      if (!same && failures++ < 10) {
        ADD_FAILURE() << klass << "." << c.fFunction << "(" << std::hex << c.fX << ", " << c.fY << ") = " << Bits(got)
                      << ", expected " << c.fResult;
      }
      checked++;
    }
  }
  EXPECT_EQ(0, failures);
  // Guards against a table that is empty or cut short. Each sampled row counts twice, once for
  // each class, so more than 3500 rows must have run.
  EXPECT_GT(checked, 7000);
}

TEST_F(JavaNumbersTest, SqrtRemaindersAndNeighbours) {
  EXPECT_EQ(0x7FF8000000000000ULL, Bits(CallStatic("java/lang/Math", "sqrt", "(D)D", -1.0).Double()));
  // A NaN with a sign and payload comes out as the canonical one, not passed through.
  EXPECT_EQ(0x7FF8000000000000ULL, Bits(CallStatic("java/lang/Math", "sqrt", "(D)D", D(0xFFF8000000000001ULL)).Double()));
  EXPECT_EQ(0x8000000000000000ULL, Bits(CallStatic("java/lang/StrictMath", "sqrt", "(D)D", -0.0).Double()));
  // The quotient is rounded to the nearest integer, ties to even: 7 / 2 = 3.5 goes to 4 and leaves
  // -1, while 5 / 2 = 2.5 goes to 2 and leaves 1.
  EXPECT_EQ(-1.0, CallStatic("java/lang/Math", "IEEEremainder", "(DD)D", 7.0, 2.0).Double());
  EXPECT_EQ(1.0, CallStatic("java/lang/Math", "IEEEremainder", "(DD)D", 5.0, 2.0).Double());
  EXPECT_EQ(0x3F800001u, (u32)CallStatic("num/Numbers", "nextUp", "(I)I", 0x3F800000).Int());
  EXPECT_EQ(0x3F800001u, (u32)CallStatic("num/Numbers", "nextAfter", "(ID)I", 0x3F800000, 2.0).Int());
  EXPECT_EQ(0x3F7FFFFFu, (u32)CallStatic("num/Numbers", "nextAfter", "(ID)I", 0x3F800000, 0.5).Int());
  // Java's %: the drem and frem bytecodes
  struct Case {
    double a, b;
    u64 result;
  } cases[] = {
      {5.5, 2, 0x3FF8000000000000ULL},  {-5.5, 2, 0xBFF8000000000000ULL}, {5.5, -2, 0x3FF8000000000000ULL},
      {-0.0, 3, 0x8000000000000000ULL}, {3, D(0x7FF0000000000000ULL), 0x4008000000000000ULL},
  };
  // Here the quotient is cut toward zero and the result takes the sign of the dividend: -5.5 % 2
  // is -1.5, but 5.5 % -2 is 1.5. A finite value % infinity is the value itself.
  for (const auto& c : cases) {
    EXPECT_EQ(c.result, Bits(CallStatic("num/Numbers", "remainder", "(DD)D", c.a, c.b).Double())) << c.a << " % " << c.b;
  }
  // A zero divisor gives NaN and no ArithmeticException, unlike integer %.
  for (double b : {0.0, -0.0}) EXPECT_TRUE(ooDouble_IsNaN(CallStatic("num/Numbers", "remainder", "(DD)D", 3.0, b).Double()));
  EXPECT_TRUE(ooDouble_IsNaN(CallStatic("num/Numbers", "remainder", "(DD)D", D(0x7FF0000000000000ULL), 3.0).Double()));
  EXPECT_EQ(0x3FC00000u, FloatBits(CallStatic("num/Numbers", "remainder", "(FF)F", 7.5, 2.0).Float()));
}

TEST_F(JavaNumbersTest, JavaOnlyMathMethods) {
  // Java 6's floor(a + 0.5): the sum rounds up to 1.0 first
  EXPECT_EQ(1, CallStatic("num/Numbers", "round", "(D)J", 0.49999999999999994).Long());
  EXPECT_EQ(0, CallStatic("num/Numbers", "round", "(D)J", -0.5).Long());
  EXPECT_EQ(3, CallStatic("num/Numbers", "round", "(D)J", 2.5).Long());
  // Values beyond the range of long are held at its largest value.
  EXPECT_EQ(0x7FFFFFFFFFFFFFFFLL, CallStatic("num/Numbers", "round", "(D)J", 1e300).Long());
  // rint sends a tie to the even neighbour, so 2.5 gives 2 where round above gives 3.
  EXPECT_EQ(2.0, CallStatic("num/Numbers", "rint", "(D)D", 2.5).Double());
  EXPECT_EQ(0x8000000000000000ULL, Bits(CallStatic("num/Numbers", "rint", "(D)D", -0.3).Double()));
  // max and min rank -0.0 below 0.0, which a plain comparison would not, hence the check on bits.
  EXPECT_EQ(0ULL, Bits(CallStatic("num/Numbers", "max", "(DD)D", -0.0, 0.0).Double()));
  EXPECT_EQ(0x8000000000000000ULL, Bits(CallStatic("num/Numbers", "min", "(DD)D", 0.0, -0.0).Double()));
  EXPECT_TRUE(ooDouble_IsNaN(CallStatic("num/Numbers", "max", "(DD)D", 1.0, D(0x7FF8000000000000ULL)).Double()));
  // The spacing at 1.0 is 2^-52; at 0.0 it is the smallest subnormal, whose bits are 1.
  EXPECT_EQ(0x3CB0000000000000ULL, Bits(CallStatic("num/Numbers", "ulp", "(D)D", 1.0).Double()));
  EXPECT_EQ(1ULL, Bits(CallStatic("num/Numbers", "ulp", "(D)D", 0.0).Double()));
  // scalb rounds once into the subnormal range: 1.5 * 2^-1074 is a tie that goes to even (2)
  EXPECT_EQ(2ULL, Bits(CallStatic("num/Numbers", "scalb", "(DI)D", 1.5, -1074).Double()));
  EXPECT_EQ(0x7FF0000000000000ULL, Bits(CallStatic("num/Numbers", "scalb", "(DI)D", 1.0, 5000).Double()));
}

struct BigCase {
  const char* fOperation;
  const char* fA;
  const char* fB;
  const char* fM;
  const char* fResult;
};

const BigCase kBig[] = {
#define BIG_CASE(operation, a, b, m, result) {operation, a, b, m, result},
#include "biginteger_reference.inc"
#undef BIG_CASE
};

TEST_F(JavaNumbersTest, BigIntegerMatchesTheReference) {
  // These codes are an agreement with num/Big.apply and must change together with it. A name
  // missing here makes at() throw, so no wrong operation is run by accident.
  static const std::map<std::string, int> kCodes = {
      {"add", 0},        {"subtract", 1},   {"multiply", 2},  {"divide", 3},      {"remainder", 4},  {"mod", 5},
      {"gcd", 6},        {"and", 7},        {"or", 8},        {"xor", 9},         {"shiftLeft", 10}, {"shiftRight", 11},
      {"radix2", 12},    {"radix16", 13},   {"radix36", 14},  {"modPow", 15},     {"modInverse", 16},
      {"isProbablePrime", 17},
  };
  int failures = 0;
  for (const BigCase& c : kBig) {
    JavaResult r = CallStatic("num/Big", "apply",
                              "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                              kCodes.at(c.fOperation), Str(c.fA), Str(c.fB), Str(c.fM));
    // A row may expect an exception: its text is then compared like a result.
    std::string got = r.Threw() ? r.Thrown() : JavaText(r.Object());
    if (got != c.fResult && failures++ < 10) {
      ADD_FAILURE() << c.fOperation << "(" << std::string(c.fA).substr(0, 40) << ", " << std::string(c.fB).substr(0, 40)
                    << "): " << got.substr(0, 80) << ", expected " << std::string(c.fResult).substr(0, 80);
    }
  }
  EXPECT_EQ(0, failures);
}

TEST_F(JavaNumbersTest, BigIntegerPrimesBytesAndRandomNumbers) {
  EXPECT_EQ(256, CallStatic("num/Big", "probablePrime", "(IJ)I", 256, (i64)42).Int());
  // Values around the points where a two's complement array gains a byte: 127 and -128 fit one
  // byte, 128 and -129 need two, -32769 needs three, and the last, -2^127, just fills sixteen.
  for (const char* text : {"0", "-1", "127", "128", "-128", "-129", "255", "-32769", "-170141183460469231731687303715884105728"}) {
    EXPECT_EQ(text, Text(CallStatic("num/Big", "viaBytes", "(Ljava/lang/String;)Ljava/lang/String;", Str(text))));
  }
  // the same bytes from the same seeded generator as the platform's
  EXPECT_EQ("1215971115086012053551276627680", Text(CallStatic("num/Big", "randomBits", "(IJ)Ljava/lang/String;", 100, (i64)5)));
}

TEST_F(JavaNumbersTest, TextNativesThroughTheirClasses) {
  ooArray* chars = NewJavaArray("[C", 3);
  chars->fChar[0] = 0;
  chars->fChar[1] = 'a';
  chars->fChar[2] = 0x20AC;
  EXPECT_EQ(7, CallStatic("norq/util/UTF", "getEncodedLength", "([CII)I", chars, 0, 3).Int());
  EXPECT_EQ(5, CallStatic("norq/util/UTF", "getTrailingBytesForUTF8", "(I)B", 0xFE).Narrow(ooJValue::kByte));
  ooObject* converter = NewJavaObject("norq/io/TextEncodingConverter");
  ooArray* bytes = NewJavaArray("[B", 3);
  ooMethod* narrow = JavaMethod("norq/io/TextEncodingConverter", "convert", "([CII[BII)I");
  chars->fChar[0] = 'A';
  chars->fChar[1] = 0xE9;
  chars->fChar[2] = 0x141;
  // One byte comes out for each char, its low eight bits: 0xE9 stays, and 0x141 becomes 0x41, the
  // same byte as 'A'.
  EXPECT_EQ(3, CallMethod(narrow, converter, chars, 0, 3, bytes, 0, 3).Int());
  EXPECT_EQ(0x41, bytes->fByte[0]);
  // Java bytes are signed, so the stored value is -23 and the constant needs the cast.
  EXPECT_EQ((i8)0xE9, bytes->fByte[1]);
  EXPECT_EQ(0x41, bytes->fByte[2]);
  // A high surrogate with no low surrogate after it (0xE9 follows) is refused with an exception
  // and is not cut to its low byte.
  chars->fChar[0] = 0xD800;
  EXPECT_EQ("java/io/IOException", CallMethod(narrow, converter, chars, 0, 3, bytes, 0, 3).Thrown());
}

}  // namespace
