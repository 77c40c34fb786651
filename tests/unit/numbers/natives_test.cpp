// The number, big-integer and text natives called directly with Java arrays and Strings:
// results, the exceptions they throw, and the range checks that keep them inside their
// arrays.
#include <string.h>

#include <vector>

#include "../common/java_harness.h"
#include "natives/io/ooTextEncodingConverterNatives.h"
#include "natives/lang/ooDouble.h"
#include "natives/lang/ooNumberNatives.h"
#include "natives/math/ooBigIntegerNatives.h"
#include "natives/util/ooUTFNatives.h"
#include "objects/ooUTF8.h"

namespace {

// gtest calls SetUp before each test body, so the VM is asked to start before the helpers below
// create Java arrays and Strings. A test that uses those helpers must therefore be a TEST_F on
// this fixture.
class NativesTest : public ::testing::Test {
 protected:
  void SetUp() override { StartJavaVM(QUIRN_JAVA_FIXTURE); }
};

// Runs body and answers what it threw ("" for nothing).
template <typename F>
std::string Thrown(F body) {
  // RunCaught runs the body and records its outcome in result. An exception with a message comes
  // back as "class: message", one without as the bare class name. An empty message still leaves
  // the colon and space, so the two forms stay distinct.
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught(body, &result);
  return result.Thrown();
}

// Digits are stored least significant word first, so {0, 1} is 2^32. The cast keeps the bit
// pattern: 0xFFFFFFFF is stored as -1.
ooArray* Ints(const std::vector<u32>& digits) {
  ooArray* array = NewJavaArray("[I", (i32)digits.size());
  for (size_t i = 0; i < digits.size(); i++) array->fInt[i] = (i32)digits[i];
  return array;
}

// Copies the whole array back as unsigned words, so an expected list must also cover the words a
// native was meant to leave alone.
std::vector<u32> Digits(ooArray* array) {
  return std::vector<u32>((u32*)array->fInt, (u32*)array->fInt + array->fLength);
}

ooArray* Bytes(const std::vector<u8>& bytes) {
  ooArray* array = NewJavaArray("[B", (i32)bytes.size());
  memcpy(array->fByte, bytes.data(), bytes.size());
  return array;
}

// memcpy counts bytes and a UTF-16 unit has two, hence the doubled size.
ooArray* Chars(const std::vector<u16>& chars) {
  ooArray* array = NewJavaArray("[C", (i32)chars.size());
  memcpy(array->fChar, chars.data(), chars.size() * 2);
  return array;
}

// Compared with the full text from Thrown, so a bare class name also asserts that the exception
// has no message.
const char* kAIOOBE = "java/lang/ArrayIndexOutOfBoundsException";
const char* kNPE = "java/lang/NullPointerException";

TEST_F(NativesTest, IntegerAndLongDigits) {
  // The last argument selects the unsigned reading: -1 in radix 16 is ffffffff with 1 and -1 with
  // 0. The smallest value is included because its magnitude, 2^31, does not fit in an i32.
  EXPECT_EQ("-2147483648", JavaText(ooInteger_toString((i32)0x80000000, 10, 0)));
  EXPECT_EQ("ffffffff", JavaText(ooInteger_toString(-1, 16, 1)));
  EXPECT_EQ("-1", JavaText(ooInteger_toString(-1, 16, 0)));
  // Radix 37 is out of range and the number comes out in decimal instead of raising an exception.
  EXPECT_EQ("255", JavaText(ooInteger_toString(255, 37, 0)));
  // The largest radix, 36, has z for 35: 35 * 36 + 35 = 1295.
  EXPECT_EQ("zz", JavaText(ooInteger_toString(1295, 36, 0)));
  EXPECT_EQ("-1" + std::string(63, '0'), JavaText(ooLong_toString((i64)0x8000000000000000ULL, 2, 0)));
  EXPECT_EQ("18446744073709551615", JavaText(ooLong_toString(-1, 10, 1)));
  EXPECT_EQ("0", JavaText(ooLong_toString(0, 1, 0)));
}

TEST_F(NativesTest, IntegerParsing) {
  // The value column counts only where thrown is empty. The limits are taken from both sides:
  // -2147483648 parses although 2147483648 does not, so the negative range reaches one further. A
  // lone minus, a leading plus and radix 37 are refused, and the message repeats the text as
  // given.
  struct Case {
    const char* text;
    i32 radix;
    i32 value;
    const char* thrown;
  } cases[] = {
      {"2147483647", 10, 2147483647, ""},
      {"-2147483648", 10, (i32)0x80000000, ""},
      {"2147483648", 10, 0, "java/lang/NumberFormatException: 2147483648"},
      {"-2147483649", 10, 0, "java/lang/NumberFormatException: -2147483649"},
      {"-", 10, 0, "java/lang/NumberFormatException: -"},
      {"+1", 10, 0, "java/lang/NumberFormatException: +1"},
      {"a", 10, 0, "java/lang/NumberFormatException: a"},
      {"", 10, 0, "java/lang/NumberFormatException: "},
      {"Zz", 36, 1295, ""},
      {"12", 37, 0, "java/lang/NumberFormatException: 12"},
      {"-ff", 16, -255, ""},
      {"102", 2, 0, "java/lang/NumberFormatException: 102"},
  };
  for (const Case& c : cases) {
    i32 value = 0;
    std::string thrown = Thrown([&] { value = ooInteger_parseInt(JavaString(c.text), c.radix); });
    EXPECT_EQ(c.thrown, thrown) << c.text;
    if (thrown.empty()) {
      EXPECT_EQ(c.value, value) << c.text;
    }
  }
  // A null String is a NumberFormatException without a message here, while ooDouble_valueOf0
  // answers null with a NullPointerException.
  EXPECT_EQ("java/lang/NumberFormatException", Thrown([] { ooInteger_parseInt(0, 10); }));
  i64 value = 0;
  EXPECT_EQ("", Thrown([&] { value = ooLong_parseLong(JavaString("-9223372036854775808"), 10); }));
  EXPECT_EQ((i64)0x8000000000000000ULL, value);
  EXPECT_EQ("java/lang/NumberFormatException: 9223372036854775808",
            Thrown([] { ooLong_parseLong(JavaString("9223372036854775808"), 10); }));
  EXPECT_EQ("java/lang/NumberFormatException", Thrown([] { ooLong_parseLong(0, 10); }));
}

TEST_F(NativesTest, FloatAndDoubleBits) {
  // The bits are copied in with memcpy because a signalling NaN cannot be written as a plain float
  // literal. Even if passing the float by value quiets it to 0x7fc00001, the expected 0x7fc00000
  // still shows that the payload is dropped.
  float signalling;
  u32 raw = 0x7f800001;
  memcpy(&signalling, &raw, sizeof signalling);
  EXPECT_EQ(0x7fc00000, ooFloat_floatToIntBits(signalling));
  EXPECT_EQ(0x3f800000, ooFloat_floatToIntBits(1.0f));
  EXPECT_EQ((i32)0x80000000, ooFloat_floatToRawIntBits(-0.0f));
  EXPECT_EQ(1.5f, ooFloat_intBitsToFloat(0x3fc00000));
  // A NaN with its sign bit set tells the two conversions apart: doubleToLongBits folds it into
  // 0x7ff8000000000000, the raw form keeps the sign.
  double negativeNaN = ooDouble_FromBits(0xfff8000000000000ULL);
  EXPECT_EQ(0x7ff8000000000000LL, ooDouble_doubleToLongBits(negativeNaN));
  EXPECT_EQ((i64)0xfff8000000000000ULL, ooDouble_doubleToRawLongBits(negativeNaN));
  EXPECT_EQ(0x4008000000000000ULL, ooDouble_Bits(ooDouble_longBitsToDouble(0x4008000000000000LL)));
}

// The expected results are bit patterns because NaN compares unequal to itself and the sign of a
// NaN would go unnoticed. White space around the number and a run of the suffix letters f, F, d
// and D after it are accepted, but a suffix without a number is an error.
TEST_F(NativesTest, DoubleParsing) {
  struct Case {
    const char* text;
    u64 bits;
    const char* thrown;
  } cases[] = {
      {"1.5d", 0x3FF8000000000000ULL, ""},
      {" \t1.5\r\n ", 0x3FF8000000000000ULL, ""},
      {"1.5fFdD", 0x3FF8000000000000ULL, ""},
      {"-NaN", 0xFFF8000000000000ULL, ""},
      {"-Infinity", 0xFFF0000000000000ULL, ""},
      {"1.5x", 0, "java/lang/NumberFormatException: 1.5x"},
      {"d", 0, "java/lang/NumberFormatException: d"},    // no number: not 0.0
      {"fD", 0, "java/lang/NumberFormatException: fD"},
      {"  ", 0, "java/lang/NumberFormatException:   "},
      {"", 0, "java/lang/NumberFormatException: "},
      {"inf", 0, "java/lang/NumberFormatException: inf"},
      {"1e5e5", 0, "java/lang/NumberFormatException: 1e5e5"},
  };
  for (const Case& c : cases) {
    double value = 0;
    std::string thrown = Thrown([&] { value = ooDouble_valueOf0(JavaString(c.text)); });
    EXPECT_EQ(c.thrown, thrown) << c.text;
    if (thrown.empty()) {
      EXPECT_EQ(c.bits, ooDouble_Bits(value)) << c.text;
    }
  }
  EXPECT_EQ(kNPE, Thrown([] { ooDouble_valueOf0(0); }));
  // The whole text counts, however long.
  std::string text = "1" + std::string(399, '0') + "e-300";
  // The digits alone stand for 10^399, past the largest double (about 1.8 * 10^308). The exponent
  // has to be applied before the range is judged: 399 - 300 = 99.
  double value = 0;
  EXPECT_EQ("", Thrown([&] { value = ooDouble_valueOf0(JavaString(text.c_str())); }));
  EXPECT_EQ(0x547D42AEA2879F2EULL, ooDouble_Bits(value));  // 1.0E99
}

TEST_F(NativesTest, BigIntegerShiftAndSquare) {
  // Doubling 0x80000000 gives 2^32, so the low word becomes 0 and the carry fills a second word.
  // The result needs that extra word when the top bit of the source is set.
  ooArray* result = Ints({0, 0});
  ooBitLevel_shiftLeftOneBit(result, Ints({0x80000000}), 1);
  EXPECT_EQ((std::vector<u32>{0, 1}), Digits(result));
  result = Ints({0, 0x77777777});
  ooBitLevel_shiftLeftOneBit(result, Ints({0x40000000}), 1);
  EXPECT_EQ((std::vector<u32>{0x80000000, 0x77777777}), Digits(result));  // no carry: [1] untouched
  // Source and result may be the same array. 0x80000001 becomes 2 with carry 1, 0xC0000000 becomes
  // 0x80000000 plus that carry, and the last carry lands in word 2. Each word's top bit must be
  // saved before the word is overwritten.
  ooArray* inPlace = Ints({0x80000001, 0xC0000000, 0});
  ooBitLevel_shiftLeftOneBit(inPlace, inPlace, 2);
  EXPECT_EQ((std::vector<u32>{0x00000002, 0x80000001, 1}), Digits(inPlace));

  // The result array is also the return value. (2^32 - 1)^2 = 2^64 - 2^33 + 1, which is 0xFFFFFFFE
  // above 0x00000001.
  ooArray* square = Ints({0, 0});
  EXPECT_EQ(square, ooMultiplication_square(Ints({0xFFFFFFFF}), 1, square));
  EXPECT_EQ((std::vector<u32>{0x00000001, 0xFFFFFFFE}), Digits(square));
  square = Ints({0, 0, 0, 0});
  ooMultiplication_square(Ints({0xFFFFFFFF, 0xFFFFFFFF}), 2, square);  // (2^64 - 1)^2
  EXPECT_EQ((std::vector<u32>{1, 0, 0xFFFFFFFE, 0xFFFFFFFF}), Digits(square));
}

TEST_F(NativesTest, BigIntegerMultiplyAccumulateAndMontgomery) {
  // The product of 2 and 3 words takes 2 + 3 = 5 words, and t starts at zero so that it ends up
  // holding just the product.
  ooArray* t = Ints({0, 0, 0, 0, 0});
  ooMultiplication_nativeMultPAP(Ints({0xFFFFFFFF, 0xFFFFFFFF}), Ints({0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}), t, 2, 3);
  // (2^64 - 1)(2^96 - 1) = 2^160 - 2^96 - 2^64 + 1
  EXPECT_EQ((std::vector<u32>{1, 0, 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFF}), Digits(t));

  // n = 2: (T + Q m) / 2^64 for m = 0xF123456789ABCDEF, k = -m[0]^-1 mod 2^32
  ooArray* res = Ints({0x76543210, 0xFEDCBA98, 0x01234567, 0xDEADBEEF, 0});
  // The last argument k makes m[0] * k equal to -1 mod 2^32, so adding q * m with q = res[i] * k
  // clears the lowest word in each pass. The reduced value is then moved down to the start of res.
  ooDivision_nativeMonReduction(res, Ints({0x89ABCDEF, 0xF1234567}), 2, (i32)0xF010FEF1);
  // The result is n + 1 = 3 words long. The words above it are left out of the comparison.
  std::vector<u32> got = Digits(res);
  EXPECT_EQ((std::vector<u32>{0x67AF2335, 0xDFADE466, 0}), std::vector<u32>(got.begin(), got.begin() + 3));
  // n = 1 moves two words down after one pass
  res = Ints({3, 5, 0});
  // With q = 0xFFFFFFFD the low word becomes 0 and carries 1 into the next, so 5 + 1 = 6 is what
  // moves down to res[0].
  ooDivision_nativeMonReduction(res, Ints({1}), 1, -1);  // q = -3: 3 + (-3 mod 2^32) = 2^32
  EXPECT_EQ(6u, Digits(res)[0]);
  EXPECT_EQ(0u, Digits(res)[1]);
  // length 0: only res[0] = 0
  res = Ints({9, 9});
  ooDivision_nativeMonReduction(res, Ints({}), 0, 0);
  EXPECT_EQ((std::vector<u32>{0, 9}), Digits(res));
}

TEST_F(NativesTest, BigIntegerNativesStayInsideTheirArrays) {
  EXPECT_EQ(kNPE, Thrown([] { ooBitLevel_shiftLeftOneBit(0, Ints({1}), 1); }));
  EXPECT_EQ(kNPE, Thrown([] { ooBitLevel_shiftLeftOneBit(Ints({0, 0}), 0, 1); }));
  // The top bit is set, so the carry needs a second result word that is not there.
  EXPECT_EQ(kAIOOBE, Thrown([] { ooBitLevel_shiftLeftOneBit(Ints({0}), Ints({0x80000000}), 1); }));
  EXPECT_EQ(kAIOOBE, Thrown([] { ooBitLevel_shiftLeftOneBit(Ints({0, 0}), Ints({1}), 2); }));
  EXPECT_EQ(kAIOOBE, Thrown([] { ooBitLevel_shiftLeftOneBit(Ints({0, 0}), Ints({1}), -1); }));
  // Squaring two words needs four result words; three are given.
  EXPECT_EQ(kAIOOBE, Thrown([] { ooMultiplication_square(Ints({1, 1}), 2, Ints({0, 0, 0})); }));
  // Twice 0x40000000 is 2^31, one more than an i32 can hold, so this covers a length whose doubled
  // value would turn negative in 32 bits.
  EXPECT_EQ(kAIOOBE, Thrown([] { ooMultiplication_square(Ints({1}), 0x40000000, Ints({0})); }));
  EXPECT_EQ(kAIOOBE, Thrown([] { ooMultiplication_nativeMultPAP(Ints({1}), Ints({1}), Ints({0}), 1, 1); }));
  EXPECT_EQ(kNPE, Thrown([] { ooMultiplication_nativeMultPAP(Ints({1}), 0, Ints({0, 0}), 1, 1); }));
  // Reduction needs 2n + 1 words in res: 3 for n = 1, where this array has 2.
  EXPECT_EQ(kAIOOBE, Thrown([] { ooDivision_nativeMonReduction(Ints({0, 0}), Ints({1}), 1, 1); }));
  EXPECT_EQ(kAIOOBE, Thrown([] { ooDivision_nativeMonReduction(Ints({0, 0, 0}), Ints({1}), 2, 1); }));
  EXPECT_EQ(kNPE, Thrown([] { ooDivision_nativeMonReduction(0, Ints({1}), 1, 1); }));
}

TEST_F(NativesTest, UTFLengthsAndTrailingBytes) {
  // U+0000 takes 2 bytes, 'a' 1 and U+20AC 3, six in all, and the length reported is one more. The
  // next line shows the same: 3 bytes for U+20AC, 4 reported.
  EXPECT_EQ(7, ooUTF_getEncodedLength(Chars({0x0000, 'a', 0x20AC}), 0, 3));
  EXPECT_EQ(4, ooUTF_getEncodedLength(Chars({'x', 0x20AC, 'y'}), 1, 1));
  EXPECT_EQ(2, ooUTF_getDecodedLength(Bytes({0xE2, 0x82, 0xAC, 0x41}), 0, 4));
  // A four-byte form is refused here, although ooUTF_nativeDecodeString turns the same bytes into
  // a surrogate pair.
  EXPECT_EQ("java/io/UTFDataFormatException",
            Thrown([] { ooUTF_getDecodedLength(Bytes({0xF0, 0x9F, 0x98, 0x80}), 0, 4); }));
  EXPECT_EQ(kAIOOBE, Thrown([] { ooUTF_getEncodedLength(Chars({'a'}), 1, 1); }));
  EXPECT_EQ(kAIOOBE, Thrown([] { ooUTF_getDecodedLength(Bytes({'a'}), -1, 1); }));
  // Null is refused even for an empty range.
  EXPECT_EQ(kNPE, Thrown([] { ooUTF_getEncodedLength(0, 0, 0); }));
  EXPECT_EQ(1, ooUTF_getTrailingBytesForUTF8(0xC3));
  EXPECT_EQ(5, ooUTF_getTrailingBytesForUTF8(0xFE));
  EXPECT_EQ(0, ooUTF_getTrailingBytesForUTF8(0x41));
  EXPECT_EQ(1, ooUTF_getTrailingBytesForUTF8(0x1C3));  // only the low byte counts
}

// The result is how many leading bytes form complete characters, so a reader can keep a cut-off
// tail for its next block: 41 E2 82 gives 1. A tail that is merely short is no error, but E2 82 41
// is, because a byte that is present fails to continue the sequence.
TEST_F(NativesTest, UTFInputDataLength) {
  struct Case {
    std::vector<u8> bytes;
    i32 count;
    i32 length;
    const char* thrown;
  } cases[] = {
      {{0x41, 0xE2, 0x82}, 3, 1, ""},
      {{0x41, 0xC3, 0xA9}, 3, 3, ""},
      {{0xE2, 0x82, 0x41}, 3, 0, "java/io/UTFDataFormatException"},
      {{0xC0, 0x80}, 2, 0, "java/io/UTFDataFormatException"},
      {{0xED, 0xA0, 0x80}, 3, 3, ""},  // an encoded surrogate passes
      {{0x80, 0x41}, 2, 2, ""},        // a stray continuation byte is not checked
      {{0x41, 0x42}, 3, 0, kAIOOBE},
      {{0x41}, -1, 0, kAIOOBE},
  };
  for (const Case& c : cases) {
    i32 length = -1;
    ooArray* bytes = Bytes(c.bytes);
    std::string thrown = Thrown([&] { length = ooUTF_utf8InputDataLength(bytes, c.count); });
    EXPECT_EQ(c.thrown, thrown);
    if (thrown.empty()) {
      EXPECT_EQ(c.length, length);
    }
  }
  EXPECT_EQ(kNPE, Thrown([] { ooUTF_utf8InputDataLength(0, 0); }));
}

TEST_F(NativesTest, UTFDecodeAndEncodeStrings) {
  // A count of -1 at offset 0 takes the whole array. The four bytes are U+1F600, stored as the
  // pair D83D DE00, so the String has three chars.
  ooString* smile = ooUTF_nativeDecodeString(Bytes({'a', 0xF0, 0x9F, 0x98, 0x80}), 0, -1);
  ASSERT_NE(nullptr, smile);
  std::vector<u16> chars(smile->fCharLength);
  ooString_GetChars(smile, chars.data());
  EXPECT_EQ((std::vector<u16>{'a', 0xD83D, 0xDE00}), chars);
  // Overlong forms become U+FFFD; C0 80 and encoded surrogates decode.
  ooString* mixed = ooUTF_nativeDecodeString(Bytes({0xC0, 0xAF, 0xC0, 0x80, 0xED, 0xA0, 0xBD}), 0, 7);
  // Seven bytes become three chars: C0 AF is overlong and gives U+FFFD, C0 80 gives U+0000, and ED
  // A0 BD gives the lone surrogate D83D.
  chars.resize(mixed->fCharLength);
  ooString_GetChars(mixed, chars.data());
  EXPECT_EQ((std::vector<u16>{0xFFFD, 0, 0xD83D}), chars);
  EXPECT_EQ("bc", JavaText(ooUTF_nativeDecodeString(Bytes({'a', 'b', 'c'}), 1, 2)));
  // The -1 count is valid just at offset 0; with offset 1 it is an out-of-range count.
  EXPECT_EQ(kAIOOBE, Thrown([] { ooUTF_nativeDecodeString(Bytes({'a', 'b'}), 1, -1); }));
  EXPECT_EQ("", Thrown([] { ooUTF_nativeDecodeString(Bytes({'a', 'b'}), 0, -1); }));
  EXPECT_EQ(kNPE, Thrown([] { ooUTF_nativeDecodeString(0, 0, 0); }));
  EXPECT_EQ("java/io/UTFDataFormatException", Thrown([] { ooUTF_nativeDecodeString(Bytes({0xE2, 0x82}), 0, 2); }));
  ooArray* encoded = ooUTF_encodeString(JavaString("a\xE2\x82\xAC"));
  EXPECT_EQ((std::vector<u8>{'a', 0xE2, 0x82, 0xAC}), std::vector<u8>((u8*)encoded->fByte, (u8*)encoded->fByte + 4));
  EXPECT_EQ(kNPE, Thrown([] { ooUTF_encodeString(0); }));
}

TEST_F(NativesTest, UTFLegalityTestsOfBothForms) {
  const u8 nul[] = {0xC0, 0x80};
  // The pointer form accepts C0 80 as an encoded U+0000, the array form below refuses it. Both
  // kinds of caller depend on that difference, so the two tests cannot be merged.
  EXPECT_EQ(1, ooUTF8_IsLegalSequence(nul, 2));
  ooArray* bytes = Bytes({0xC0, 0x80, 0xED, 0xA0, 0x80});
  EXPECT_EQ(0, ooUTF8_IsLegalSequenceInArray(bytes, 0, 2));
  EXPECT_EQ(1, ooUTF8_IsLegalSequenceInArray(bytes, 2, 3));
  EXPECT_EQ(kAIOOBE, Thrown([&] { ooUTF8_IsLegalSequenceInArray(bytes, 3, 3); }));
  EXPECT_EQ(kAIOOBE, Thrown([&] { ooUTF8_IsLegalSequenceInArray(bytes, -1, 1); }));
}

TEST_F(NativesTest, TextEncodingConverter) {
  ooArray* bytes = Bytes({0, 0, 0, 0});
  // Each char is cut to its low byte, so U+0141 becomes 0x41 as 'A' does. Output starts at index
  // 1, and the untouched 0 at index 0 proves it.
  EXPECT_EQ(3, ooTextEncodingConverter_convertChars(0, Chars({'A', 0x00E9, 0x0141}), 0, 3, bytes, 1, 3));
  EXPECT_EQ((std::vector<u8>{0, 0x41, 0xE9, 0x41}), std::vector<u8>((u8*)bytes->fByte, (u8*)bytes->fByte + 4));
  // The count returned is limited by the room for output: three chars, room for two, result 2.
  EXPECT_EQ(2, ooTextEncodingConverter_convertChars(0, Chars({'x', 'y', 'z'}), 0, 3, bytes, 0, 2));  // room
  // A high surrogate must be followed by a low one and a low one preceded by a high one, but just
  // within the range converted. At the edges of the range, as in the cases below, a lone half
  // passes and gives one byte.
  EXPECT_EQ("java/io/IOException",
            Thrown([&] { ooTextEncodingConverter_convertChars(0, Chars({0xD800, 'A'}), 0, 2, bytes, 0, 4); }));
  EXPECT_EQ("java/io/IOException",
            Thrown([&] { ooTextEncodingConverter_convertChars(0, Chars({'A', 0xDC00}), 0, 2, bytes, 0, 4); }));
  EXPECT_EQ(1, ooTextEncodingConverter_convertChars(0, Chars({'A', 0xD800}), 1, 1, bytes, 0, 4));  // last char
  EXPECT_EQ(1, ooTextEncodingConverter_convertChars(0, Chars({0xD800, 0xDC00}), 1, 1, bytes, 0, 4));  // first
  EXPECT_EQ(2, ooTextEncodingConverter_convertChars(0, Chars({0xD800, 0xDC00}), 0, 2, bytes, 0, 4));
  // With zero counts the null arrays are not an error.
  EXPECT_EQ(0, ooTextEncodingConverter_convertChars(0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(kAIOOBE, Thrown([&] { ooTextEncodingConverter_convertChars(0, Chars({'a'}), 0, 2, bytes, 0, 4); }));
  EXPECT_EQ(kAIOOBE, Thrown([&] { ooTextEncodingConverter_convertChars(0, Chars({'a'}), 0, 1, bytes, 4, 1); }));

  ooArray* chars = Chars({0, 0, 0});
  // Bytes are widened without sign: 0xFF becomes 0x00FF, not 0xFFFF.
  EXPECT_EQ(2, ooTextEncodingConverter_convertBytes(0, Bytes({0x41, 0xFF}), 0, chars, 1, 2));
  EXPECT_EQ((std::vector<u16>{0, 0x41, 0xFF}), std::vector<u16>(chars->fChar, chars->fChar + 3));
  // A negative count is handed straight back, before the null arrays are looked at; with count 1 a
  // null array throws.
  EXPECT_EQ(-5, ooTextEncodingConverter_convertBytes(0, 0, 0, 0, 0, -5));
  EXPECT_EQ(kAIOOBE, Thrown([&] { ooTextEncodingConverter_convertBytes(0, Bytes({1, 2}), 1, chars, 0, 2); }));
  EXPECT_EQ(kNPE, Thrown([&] { ooTextEncodingConverter_convertBytes(0, Bytes({1}), 0, 0, 0, 1); }));
}

}  // namespace
