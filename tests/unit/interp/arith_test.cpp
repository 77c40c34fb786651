// Arithmetic, conversions and comparisons run by the interpreter, with Java's answers at the
// edges: the overflowing division, shift counts out of range, saturating conversions, NaN and
// signed zeros, division by zero.
#include <limits.h>
#include <math.h>

#include "interp_support.h"

namespace {

// Runs small static Java methods by name and JVM descriptor through CallStatic and compares the
// JavaResult with the value or exception Java defines. The table-driven tests loop over local rows
// and stream the operands into the failure message, so a failing row can be told from its
// neighbours. The tests share only constants, so they can run in any order. The C++ arguments and
// the accessor that reads the result have to suit the descriptor: longs go in as i64, while floats
// go in as doubles and are compared as doubles.
class ArithTest : public JavaTest {};

const char* const kArith = "interp/Arith";
// Thrown() is matched against this whole text, so both the exception class and its message have to
// be right.
const char* const kByZero = "java/lang/ArithmeticException: / by zero";

TEST_F(ArithTest, IntDivisionRemainderAndShifts) {
  struct {
    const char* name;
    i32 a, b;
    i32 expected;
    // Empty when the call returns normally. Otherwise it is the text Thrown() has to give, and
    // expected is ignored.
    const char* thrown;
  } cases[] = {
      {"idiv", INT_MIN, -1, INT_MIN, ""},
      {"irem", INT_MIN, -1, 0, ""},
      {"idiv", -7, 2, -3, ""},
      {"irem", -7, 2, -1, ""},
      {"irem", 7, -2, 1, ""},
      {"idiv", 7, 0, 0, kByZero},
      {"irem", 7, 0, 0, kByZero},
      {"imul", INT_MAX, 2, -2, ""},
      {"imul", 0x10000, 0x10000, 0, ""},
      {"ishl", 1, 31, INT_MIN, ""},
      {"ishl", 1, 32, 1, ""},  // the count is taken & 31
      {"ishl", 1, -1, INT_MIN, ""},
      {"ishr", INT_MIN, 31, -1, ""},
      {"iushr", INT_MIN, 31, 1, ""},
      {"iushr", -1, -1, 1, ""},
      {"ibits", 0x0F0F0F0F, 0x00FF00FF, (0x0F0F0F0F & 0x00FF00FF) ^ (0x0F0F0F0F | 0x00FF00FF) ^ ~0x0F0F0F0F, ""},
  };
  for (auto& c : cases) {
    JavaResult result = CallStatic(kArith, c.name, "(II)I", c.a, c.b);
    if (c.thrown[0] != 0) {
      EXPECT_EQ(result.Thrown(), c.thrown) << c.name << "(" << c.a << ", " << c.b << ")";
    } else {
      EXPECT_EQ(result.Int(), c.expected) << c.name << "(" << c.a << ", " << c.b << ") " << result;
    }
  }
  // 2^31 does not fit in an int, so the negation wraps back to INT_MIN.
  EXPECT_EQ(CallStatic(kArith, "ineg", "(I)I", INT_MIN).Int(), INT_MIN);
  EXPECT_EQ(CallStatic(kArith, "iinc", "(I)I", 5).Int(), 104);
}

// Several operands need both 32-bit halves. 0x500000000 / 0x100000000 has two zero low words, so
// dividing those alone would be 0 / 0, not 5. The square of 0x100000001 is 2^64 + 2^33 + 1, of
// which the low 64 bits, 0x200000001, remain.
TEST_F(ArithTest, LongArithmetic) {
  const i64 kMin = LLONG_MIN;
  struct {
    const char* name;
    i64 a, b;
    i64 expected;
    const char* thrown;
  } cases[] = {
      {"ldiv", -7, 2, -3, ""},
      {"lrem", -7, 2, -1, ""},
      {"lrem", 7, -2, 1, ""},
      {"ldiv", kMin, -1, kMin, ""},
      {"lrem", kMin, -1, 0, ""},
      {"ldiv", 0x500000000LL, 0x100000000LL, 5, ""},
      {"ldiv", 1, 0, 0, kByZero},
      {"lrem", 1, 0, 0, kByZero},
      {"lmul", 0x100000001LL, 0x100000001LL, 0x200000001LL, ""},
      {"ladd", 0xFFFFFFFFLL, 1, 0x100000000LL, ""},  // the carry crosses the words
      {"lsub", 0x100000000LL, 1, 0xFFFFFFFFLL, ""},
      {"lbits", 0x0F0F0F0F0F0F0F0FLL, 0x00FF00FF00FF00FFLL,
       (0x0F0F0F0F0F0F0F0FLL & 0x00FF00FF00FF00FFLL) ^ (0x0F0F0F0F0F0F0F0FLL | 0x00FF00FF00FF00FFLL) ^
           ~0x0F0F0F0F0F0F0F0FLL,
       ""},
  };
  for (auto& c : cases) {
    JavaResult result = CallStatic(kArith, c.name, "(JJ)J", c.a, c.b);
    if (c.thrown[0] != 0) {
      EXPECT_EQ(result.Thrown(), c.thrown) << c.name << "(" << c.a << ", " << c.b << ")";
    } else {
      EXPECT_EQ(result.Long(), c.expected) << c.name << "(" << c.a << ", " << c.b << ") " << result;
    }
  }
  // The cast makes the literal a 64-bit argument, as J in the descriptor asks; a plain 1 would be
  // an int.
  EXPECT_EQ(CallStatic(kArith, "lneg", "(J)J", (i64)1).Long(), -1);

  // Rows that defeat shortcuts. 0x100000000 against 0xFFFFFFFF is decided by the high words, as
  // the low words alone order them the other way. LLONG_MIN - LLONG_MAX wraps to 1, so the sign of
  // a subtraction would give the wrong answer.
  struct {
    i64 a, b;
    i32 expected;
  } compares[] = {{-1, 1, -1}, {0x100000000LL, 0xFFFFFFFFLL, 1}, {kMin, LLONG_MAX, -1}, {5, 5, 0}};
  for (auto& c : compares) {
    EXPECT_EQ(CallStatic(kArith, "lcmp", "(JJ)I", c.a, c.b).Int(), c.expected) << c.a << " vs " << c.b;
  }
}

TEST_F(ArithTest, LongShiftsTakeTheCountModulo64) {
  const i64 kMin = LLONG_MIN;
  struct {
    const char* name;
    i64 value;
    // An int even though the value is a long, hence (JI)J. Only its low six bits count: 64 becomes
    // 0 and -1 becomes 63. A count of 32 tells this from the int mask, under which it would shift
    // by 0.
    i32 count;
    i64 expected;
  } cases[] = {
      {"lshl", 1, 63, kMin},   {"lshl", 1, 64, 1},           {"lshl", 1, -1, kMin},
      {"lshl", 1, 32, 0x100000000LL},
      {"lshr", kMin, 63, -1},  {"lshr", kMin, 64, kMin},     {"lshr", -8, -1, -1},
      {"lushr", kMin, 63, 1},  {"lushr", -1, 64, -1},        {"lushr", -1, -1, 1},
      {"lushr", -1, 32, 0xFFFFFFFFLL},
  };
  for (auto& c : cases) {
    EXPECT_EQ(CallStatic(kArith, c.name, "(JI)J", c.value, c.count).Long(), c.expected)
        << c.name << "(" << c.value << ", " << c.count << ")";
  }
}

TEST_F(ArithTest, ConversionsSaturateAndTruncateTowardZero) {
  // One input serves both target widths: 1e10 saturates as an int but fits a long, while 1e19 is
  // beyond both. NaN becomes 0, and -0.9 drops its fraction to give 0.
  struct {
    double value;
    i32 toInt;
    i64 toLong;
  } fromDouble[] = {
      {NAN, 0, 0},
      {1e10, INT_MAX, 10000000000LL},
      {-1e10, INT_MIN, -10000000000LL},
      {-0.9, 0, 0},
      {2.9, 2, 2},
      {-2.9, -2, -2},
      {1e19, INT_MAX, LLONG_MAX},
      {-1e19, INT_MIN, LLONG_MIN},
      {INFINITY, INT_MAX, LLONG_MAX},
      {-INFINITY, INT_MIN, LLONG_MIN},
  };
  for (auto& c : fromDouble) {
    EXPECT_EQ(CallStatic(kArith, "d2i", "(D)I", c.value).Int(), c.toInt) << "d2i " << c.value;
    EXPECT_EQ(CallStatic(kArith, "d2l", "(D)J", c.value).Long(), c.toLong) << "d2l " << c.value;
    // Every value here is a float too (or rounds to one of the same class).
    EXPECT_EQ(CallStatic(kArith, "f2i", "(F)I", c.value).Int(), c.toInt) << "f2i " << c.value;
  }
  EXPECT_EQ(CallStatic(kArith, "f2l", "(F)J", (double)INFINITY).Long(), LLONG_MAX);
  EXPECT_EQ(CallStatic(kArith, "f2l", "(F)J", (double)-INFINITY).Long(), LLONG_MIN);
  EXPECT_EQ(CallStatic(kArith, "f2l", "(F)J", (double)NAN).Long(), 0);
  EXPECT_EQ(CallStatic(kArith, "f2l", "(F)J", -1.5).Long(), -1);

  // The narrowed values come back as ints, so the extension shows: 0x180 keeps the byte 0x80 and
  // sign-extends to -128, while i2c zero-extends 0xFFFF to 65535.
  EXPECT_EQ(CallStatic(kArith, "i2b", "(I)I", 0x17F).Int(), 127);
  EXPECT_EQ(CallStatic(kArith, "i2b", "(I)I", 0x180).Int(), -128);
  EXPECT_EQ(CallStatic(kArith, "i2c", "(I)I", -1).Int(), 65535);
  EXPECT_EQ(CallStatic(kArith, "i2s", "(I)I", 0x18000).Int(), -32768);
  // The low 32 bits are all ones, which is -1 as an int; the set bit above them is dropped.
  EXPECT_EQ(CallStatic(kArith, "l2i", "(J)I", (i64)0x1FFFFFFFFLL).Int(), -1);
  EXPECT_EQ(CallStatic(kArith, "i2l", "(I)J", -1).Long(), -1);
  EXPECT_EQ(CallStatic(kArith, "i2d", "(I)D", INT_MIN).Double(), (double)INT_MIN);
  // LLONG_MAX needs 63 bits and a double holds 53, so both sides round to 2^63.
  EXPECT_EQ(CallStatic(kArith, "l2d", "(J)D", (i64)LLONG_MAX).Double(), 9223372036854775807.0);
  EXPECT_EQ(CallStatic(kArith, "i2f", "(I)F", 16777217).Float(), 16777216.0);  // rounds to even
  EXPECT_EQ(CallStatic(kArith, "l2f", "(J)F", (i64)LLONG_MIN).Float(), -9223372036854775808.0);
  // The expected value is rounded to float first and then widened; the double 0.1 would not
  // compare equal.
  EXPECT_EQ(CallStatic(kArith, "d2f", "(D)F", 0.1).Float(), (double)0.1f);
  EXPECT_EQ(CallStatic(kArith, "d2f", "(D)F", 1e40).Float(), INFINITY);
}

TEST_F(ArithTest, FloatingPointFollowsIEEEWithoutExcessPrecision) {
  // volatile keeps the compiler from folding the sum, and the cast to float below discards any
  // extra precision the C++ addition carried.
  volatile float a = 0.1f, b = 0.2f;
  EXPECT_EQ(CallStatic(kArith, "fadd", "(FF)F", 0.1, 0.2).Float(), (double)(float)(a + b));
  EXPECT_EQ(CallStatic(kArith, "dadd", "(DD)D", 0.1, 0.2).Double(), 0.30000000000000004);
  EXPECT_EQ(CallStatic(kArith, "fdiv", "(FF)F", 1.0, 0.0).Float(), INFINITY);  // no exception
  EXPECT_EQ(CallStatic(kArith, "ddiv", "(DD)D", -1.0, 0.0).Double(), -INFINITY);
  EXPECT_EQ(CallStatic(kArith, "frem", "(FF)F", 5.5, 2.0).Float(), 1.5);
  EXPECT_EQ(CallStatic(kArith, "frem", "(FF)F", -5.5, 2.0).Float(), -1.5);  // the dividend's sign
  // The quotient 2.75 is truncated to 2, leaving -5.5 - 2 * -2.0 = -1.5; the divisor's sign has no
  // effect.
  EXPECT_EQ(CallStatic(kArith, "drem", "(DD)D", -5.5, -2.0).Double(), -1.5);
  // NaN is unequal even to itself, so EXPECT_EQ could not check this.
  EXPECT_TRUE(isnan(CallStatic(kArith, "drem", "(DD)D", 1.0, 0.0).Double()));

  double negatedFloat = CallStatic(kArith, "fneg", "(F)F", 0.0).Float();
  // Passes for either zero, since 0.0 == -0.0; only signbit tells them apart. Negating by 0.0 - x
  // would give +0.0 here and fail the next check.
  EXPECT_EQ(negatedFloat, 0.0);
  EXPECT_TRUE(signbit(negatedFloat)) << "fneg(+0.0) is -0.0";
  double negatedDouble = CallStatic(kArith, "dneg", "(D)D", 0.0).Double();
  EXPECT_TRUE(signbit(negatedDouble)) << "dneg(+0.0) is -0.0";
  EXPECT_FALSE(signbit(CallStatic(kArith, "dneg", "(D)D", -0.0).Double()));
}

// javac compiles < and <= with the G compares and > and >= with the L compares, so that NaN
// makes every ordered comparison false.
TEST_F(ArithTest, ComparisonsWithNaNAreFalseExceptInequality) {
  struct {
    double a, b;
    // Expected 0 or 1 for each operator. In the last row the two zeros are equal, so le, ge and eq
    // hold despite the differing signs.
    int lt, le, gt, ge, eq, ne;
  } cases[] = {
      {NAN, 1, 0, 0, 0, 0, 0, 1},
      {1, NAN, 0, 0, 0, 0, 0, 1},
      {NAN, NAN, 0, 0, 0, 0, 0, 1},
      {1, 2, 1, 1, 0, 0, 0, 1},
      {2, 1, 0, 0, 1, 1, 0, 1},
      {0.0, -0.0, 0, 1, 0, 1, 1, 0},
  };
  for (auto& c : cases) {
    EXPECT_EQ(CallStatic(kArith, "dlt", "(DD)I", c.a, c.b).Int(), c.lt) << c.a << " < " << c.b;
    EXPECT_EQ(CallStatic(kArith, "dle", "(DD)I", c.a, c.b).Int(), c.le) << c.a << " <= " << c.b;
    EXPECT_EQ(CallStatic(kArith, "dgt", "(DD)I", c.a, c.b).Int(), c.gt) << c.a << " > " << c.b;
    EXPECT_EQ(CallStatic(kArith, "dge", "(DD)I", c.a, c.b).Int(), c.ge) << c.a << " >= " << c.b;
    EXPECT_EQ(CallStatic(kArith, "deq", "(DD)I", c.a, c.b).Int(), c.eq) << c.a << " == " << c.b;
    EXPECT_EQ(CallStatic(kArith, "dne", "(DD)I", c.a, c.b).Int(), c.ne) << c.a << " != " << c.b;
    // The operands are exact as floats, so the float compares share the expectations of the double
    // ones.
    EXPECT_EQ(CallStatic(kArith, "flt", "(FF)I", c.a, c.b).Int(), c.lt) << c.a << " <f " << c.b;
    EXPECT_EQ(CallStatic(kArith, "fgt", "(FF)I", c.a, c.b).Int(), c.gt) << c.a << " >f " << c.b;
    EXPECT_EQ(CallStatic(kArith, "feq", "(FF)I", c.a, c.b).Int(), c.eq) << c.a << " ==f " << c.b;
    EXPECT_EQ(CallStatic(kArith, "fne", "(FF)I", c.a, c.b).Int(), c.ne) << c.a << " !=f " << c.b;
  }
}

TEST_F(ArithTest, ConstantsOfEveryForm) {
  // The int terms add up to 123486694, within int range, before the 64-bit literal widens the sum.
  EXPECT_EQ(CallStatic(kArith, "constants", "()J").Long(), 5 - 100 + 30000 + 123456789 + 0x123456789ABCDEFLL);
  EXPECT_EQ(CallStatic(kArith, "doubleConstant", "()D").Double(), 2.718281828459045);
  EXPECT_EQ(CallStatic(kArith, "floatConstant", "()F").Float(), 1.5);
}

}  // namespace
