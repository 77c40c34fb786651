// Modified UTF-8 primitives and the standard UTF-8 conversion: encodings at the size
// boundaries, the lenient decoder's readings of broken input, counting, legality.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "objects/ooUTF8.h"

namespace {

std::vector<u8> encode(u32 ch, i32 room, i32* outLeft) {
  u8 buffer[8] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
  u8* cursor = buffer;
  *outLeft = ooUTF8_EncodeChar(&cursor, room, ch);
  return std::vector<u8>(buffer, cursor);
}

TEST(UTF8, EncodesEachSizeAtItsBoundaries) {
  struct Case {
    u32 ch;
    std::vector<u8> bytes;
  } cases[] = {
      {0x0000, {0xC0, 0x80}},        // never a zero byte
      {0x0001, {0x01}},
      {0x007F, {0x7F}},
      {0x0080, {0xC2, 0x80}},
      {0x07FF, {0xDF, 0xBF}},
      {0x0800, {0xE0, 0xA0, 0x80}},
      {0xD83D, {0xED, 0xA0, 0xBD}},  // a surrogate is encoded on its own
      {0xFFFF, {0xEF, 0xBF, 0xBF}},
  };
  for (const Case& c : cases) {
    i32 left = 0;
    EXPECT_EQ(c.bytes, encode(c.ch, 10, &left)) << std::hex << c.ch;
    EXPECT_EQ(10 - (i32)c.bytes.size(), left);
    u16 unit = (u16)c.ch;
    EXPECT_EQ(c.bytes.size() + 1, ooUTF8_Length(&unit, 1));
    // Decoding gives the char back and consumes exactly its bytes.
    std::vector<u8> text = c.bytes;
    text.push_back(0);
    const u8* cursor = text.data();
    EXPECT_EQ(c.ch, ooUTF8_DecodeChar(&cursor));
    EXPECT_EQ(c.bytes.size(), (size_t)(cursor - text.data()));
  }
}

TEST(UTF8, EncodeWritesNothingWhenTheCharDoesNotFit) {
  i32 left = 0;
  EXPECT_TRUE(encode(0x20AC, 2, &left).empty());
  EXPECT_LT(left, 0);
  EXPECT_EQ((std::vector<u8>{0xE2, 0x82, 0xAC}), encode(0x20AC, 3, &left));
  EXPECT_EQ(0, left);
  EXPECT_TRUE(encode('A', 0, &left).empty());
  EXPECT_LT(left, 0);
}

TEST(UTF8, LengthCountsEveryCharPlusTheTerminator) {
  const u16 chars[] = {'a', 0, 0xE9, 0x20AC, 0xD83D, 0xDE00};
  EXPECT_EQ(1u + 1 + 2 + 2 + 3 + 3 + 3, ooUTF8_Length(chars, 6));
  EXPECT_EQ(1u, ooUTF8_Length(chars, 0));
}

// How the lenient decoder reads broken input: {bytes, chars decoded in order}.
TEST(UTF8, LenientDecodingOfBrokenInput) {
  struct Case {
    std::string bytes;
    std::vector<u32> chars;
  } cases[] = {
      {"\xE2\x82", {0xE2}},             // cut 3-byte char: the lead stands for itself, 2 bytes
      {"\xE2\x82x", {0xE2, 'x'}},
      {"\xE2x", {0xE2, 'x'}},           // no continuation: 1 byte
      {"\xC3x", {0xC3, 'x'}},
      {"\xC3", {0xC3}},
      {"\x80\xBF\xF0\xFF", {0x80, 0xBF, 0xF0, 0xFF}},
      {"a\xC3\xA9z", {'a', 0xE9, 'z'}},
  };
  for (const Case& c : cases) {
    const u8* cursor = (const u8*)c.bytes.c_str();
    std::vector<u32> got;
    while (*cursor != 0) got.push_back(ooUTF8_DecodeChar(&cursor));
    EXPECT_EQ(c.chars, got) << c.bytes;
  }
}

TEST(UTF8, SkipAndCountNeverPassTheTerminator) {
  // A C0-DF lead counts two bytes without looking, except that a NUL ends the text.
  EXPECT_EQ(1u, ooUTF8_CountChars((const u8*)"\xC3x"));
  EXPECT_EQ(2u, ooUTF8_CountChars((const u8*)"a\xC3"));
  EXPECT_EQ(1u, ooUTF8_CountChars((const u8*)"\xE2\x82"));
  EXPECT_EQ(2u, ooUTF8_CountChars((const u8*)"\xE2x"));
  EXPECT_EQ(3u, ooUTF8_CountChars((const u8*)"\xC0\x80\xE2\x82\xAC!"));
  EXPECT_EQ(0u, ooUTF8_CountChars((const u8*)""));
  // A text whose last byte is a lead, followed by guard bytes that must not be read as text.
  const u8 guarded[] = {'a', 0xC3, 0, 'z', 'z', 0};
  EXPECT_EQ(2u, ooUTF8_CountChars(guarded));
  const u8* cursor = guarded + 1;
  ooUTF8_SkipChar(&cursor);
  EXPECT_EQ(guarded + 2, cursor);
}

TEST(UTF8, CopyCharStopsAtAMissingContinuation) {
  struct Case {
    std::string bytes;
    size_t copied;
  } cases[] = {{"\xE2\x82\xAC", 3}, {"\xE2\x82x", 2}, {"\xC3\xA9", 2}, {"\xC3x", 1}, {"x", 1}, {"\x80\x80", 1}};
  for (const Case& c : cases) {
    u8 out[8] = {0};
    const u8* source = (const u8*)c.bytes.c_str();
    u8* destination = out;
    ooUTF8_CopyChar(&source, &destination);
    EXPECT_EQ(c.copied, (size_t)(destination - out)) << c.bytes;
    EXPECT_EQ(c.copied, (size_t)(source - (const u8*)c.bytes.c_str()));
    EXPECT_EQ(0, memcmp(out, c.bytes.data(), c.copied));
  }
}

TEST(UTF8, CheckedCountRefusesBadLeadBytes) {
  struct Case {
    std::string bytes;
    int valid;
    u32 count;
  } cases[] = {
      {"abc", 1, 3},
      {"\xC0\x80", 1, 1},
      {"\xE2\x82\xAC\xE2\x82", 1, 2},  // the cut char counts as one
      {"\xE2x", 1, 2},
      {"x\xC3", 1, 2},                 // a lead cut by the end counts one char
      {"\x80\x41", 0, 0},
      {"a\xBF", 0, 0},
      {"\xF0\x9F\x98\x80", 0, 0},      // 4-byte forms are not modified UTF-8
      {"\xFF", 0, 0},
      {"", 1, 0},
  };
  for (const Case& c : cases) {
    u32 count = 12345;
    EXPECT_EQ(c.valid, ooUTF8_CountCharsValid((const u8*)c.bytes.data(), c.bytes.size(), &count)) << c.bytes;
    if (c.valid) {
      EXPECT_EQ(c.count, count) << c.bytes;
    }
  }
  // A length stops the count even where a NUL would not.
  const u8 bytes[] = {'a', 0, 'b'};
  u32 count = 0;
  EXPECT_EQ(1, ooUTF8_CountCharsValid(bytes, 3, &count));
  EXPECT_EQ(3u, count);
}

TEST(UTF8, ValidPrefixLength) {
  struct Case {
    std::string bytes;
    u32 prefix;
  } cases[] = {
      {"abc", 3}, {"ab\xC3\xA9", 4}, {"ab\xC3", 2}, {"ab\xE2\x82", 2}, {"a\xE2\x82\xAC" "b", 5},
      {"a\x80", 1}, {"\xF0\x9F\x98\x80", 0}, {std::string("a\0b", 3), 1}, {"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.prefix, ooUTF8_ValidPrefixLength((const u8*)c.bytes.data(), c.bytes.size())) << c.bytes;
  }
}

TEST(UTF8, LegalSequences) {
  struct Case {
    std::vector<u8> bytes;
    int legal;
  } cases[] = {
      {{0x41}, 1},
      {{0xC2, 0x80}, 1},
      {{0xC1, 0x81}, 0},              // overlong
      {{0xC0, 0x80}, 1},              // modified UTF-8's NUL
      {{0xE0, 0xA0, 0x80}, 1},
      {{0xE0, 0x9F, 0x80}, 0},        // overlong
      {{0xED, 0x9F, 0xBF}, 1},
      {{0xED, 0xA0, 0x80}, 1},        // an encoded surrogate
      {{0xF0, 0x90, 0x80, 0x80}, 1},
      {{0xF0, 0x8F, 0x80, 0x80}, 0},
      {{0xF4, 0x8F, 0xBF, 0xBF}, 1},
      {{0xF4, 0x90, 0x80, 0x80}, 0},  // above U+10FFFF
      {{0xF5, 0x80, 0x80, 0x80}, 0},
      {{0xE2, 0x82, 0x41}, 0},        // third byte is no continuation
      {{0x80}, 0},
      {{0xC3}, 0},                    // the lead announces two bytes
      {{0x41, 0x41}, 0},
      {{0xF8, 0x88, 0x80, 0x80, 0x80}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.legal, ooUTF8_IsLegalSequence(c.bytes.data(), (i32)c.bytes.size()));
  }
  EXPECT_EQ(0, ooUTF8_IsLegalSequence((const u8*)"A", 0));
}

TEST(UTF8, PrimitiveTypeNames) {
  for (const char* name : {"void", "boolean", "byte", "char", "short", "int", "long", "float", "double"}) {
    EXPECT_EQ(1, ooUTF8_IsPrimitiveTypeName(name)) << name;
  }
  for (const char* name : {"Int", "integer", "in", "", "I", "java/lang/Object", "doubles"}) {
    EXPECT_EQ(0, ooUTF8_IsPrimitiveTypeName(name)) << name;
  }
  EXPECT_EQ(0, ooUTF8_IsPrimitiveTypeName(nullptr));
}

struct Conversion {
  int result;
  std::vector<u16> units;
  size_t consumed;
};

Conversion convert(const std::vector<u8>& bytes, int mode, size_t room = 32) {
  std::vector<u16> target(room + 1, 0x7777);
  const u8* source = bytes.data();
  u16* out = target.data();
  Conversion c;
  c.result = ConvertUTF8toUTF16(&source, bytes.data() + bytes.size(), &out, target.data() + room, mode);
  c.units.assign(target.data(), out);
  c.consumed = source - bytes.data();
  EXPECT_EQ(0x7777, target[room]);  // nothing written past the end
  return c;
}

TEST(UTF8Conversion, StandardUTF8WithSurrogatePairs) {
  Conversion c = convert({'a', 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80}, kConversionStrict);
  EXPECT_EQ(kConversionOK, c.result);
  EXPECT_EQ((std::vector<u16>{'a', 0xE9, 0x20AC, 0xD83D, 0xDE00}), c.units);
  EXPECT_EQ(10u, c.consumed);
  // Highest value.
  c = convert({0xF4, 0x8F, 0xBF, 0xBF}, kConversionStrict);
  EXPECT_EQ((std::vector<u16>{0xDBFF, 0xDFFF}), c.units);
}

TEST(UTF8Conversion, IllegalAndCutInput) {
  // Strict mode stops at the illegal sequence, leaving the source at it.
  struct Case {
    std::vector<u8> bytes;
    int strictResult;
    std::vector<u16> strictUnits;
    size_t strictConsumed;
  } cases[] = {
      {{'x', 0x80, 'y'}, kConversionSourceIllegal, {'x'}, 1},
      {{'x', 0xC1, 0x81}, kConversionSourceIllegal, {'x'}, 1},
      {{'x', 0xE0, 0x80, 0xAF}, kConversionSourceIllegal, {'x'}, 1},
      {{0xF4, 0x90, 0x80, 0x80}, kConversionSourceIllegal, {}, 0},
      {{'x', 0xE2, 0x82}, kConversionSourceExhausted, {'x'}, 1},
      {{0xF0, 0x9F, 0x98}, kConversionSourceExhausted, {}, 0},
  };
  for (const Case& c : cases) {
    Conversion got = convert(c.bytes, kConversionStrict);
    EXPECT_EQ(c.strictResult, got.result);
    EXPECT_EQ(c.strictUnits, got.units);
    EXPECT_EQ(c.strictConsumed, got.consumed);
  }
}

TEST(UTF8Conversion, LenientModeAcceptsModifiedForms) {
  // C0 80 is U+0000; a surrogate pair written as two 3-byte sequences comes through.
  Conversion c = convert({0xC0, 0x80, 0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80}, kConversionLenient);
  EXPECT_EQ(kConversionOK, c.result);
  EXPECT_EQ((std::vector<u16>{0, 0xD83D, 0xDE00}), c.units);
  // Values above U+10FFFF become U+FFFD.
  c = convert({0xF4, 0x90, 0x80, 0x80, 'z'}, kConversionLenient);
  EXPECT_EQ(kConversionOK, c.result);
  EXPECT_EQ((std::vector<u16>{0xFFFD, 'z'}), c.units);
  c = convert({0xFC, 0x80, 0x80, 0x80, 0x80, 0x80}, kConversionLenient);
  EXPECT_EQ((std::vector<u16>{0xFFFD}), c.units);
  // Other non-shortest forms never decode to the character they spell.
  c = convert({0xC0, 0xAF, 0xE0, 0x80, 0xAF, 0xF0, 0x80, 0x80, 0xAF, 0xE0, 0x80, 0x80, 0xC1, 0xBF, 'a'},
              kConversionLenient);
  EXPECT_EQ(kConversionOK, c.result);
  EXPECT_EQ((std::vector<u16>{0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 'a'}), c.units);
  // A cut sequence is still reported in lenient mode.
  EXPECT_EQ(kConversionSourceExhausted, convert({0xE2, 0x82}, kConversionLenient).result);
}

TEST(UTF8Conversion, ReplaceModeTurnsEachIllFormedPartIntoOneReplacementChar) {
  const u16 R = 0xFFFD;
  struct Case {
    std::vector<u8> bytes;
    std::vector<u16> units;
  } cases[] = {
      {{'a', 0xC3, 0xA9, 0xEF, 0xBF, 0xBF}, {'a', 0xE9, 0xFFFF}},
      {{0xF0, 0x9F, 0x98, 0x80, 'z'}, {0xD83D, 0xDE00, 'z'}},  // an emoji: a surrogate pair
      {{0xF4, 0x8F, 0xBF, 0xBF}, {0xDBFF, 0xDFFF}},
      {{0xFF}, {R}},
      {{0xFE, 'A'}, {R, 'A'}},
      {{0x80, 'A'}, {R, 'A'}},                    // a stray continuation byte
      {{0xC0, 0x80}, {R, R}},                     // modified UTF-8's zero is not UTF-8
      {{0xE0, 0x80, 0x80}, {R, R, R}},            // overlong
      {{0xED, 0xA0, 0x80}, {R, R, R}},            // an encoded surrogate
      {{0xF4, 0x90, 0x80, 0x80}, {R, R, R, R}},   // above U+10FFFF
      {{0xF5, 0x80}, {R, R}},
      {{0xF8, 0x88, 0x80, 0x80, 0x80}, {R, R, R, R, R}},
      {{0xE2, 0x82}, {R}},                        // cut at the end: one part
      {{0xE2, 0x82, 'A'}, {R, 'A'}},
      {{0xF0, 0x9F, 0x98}, {R}},
      {{0xF0, 0x9F, 'A', 0xC3}, {R, 'A', R}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    Conversion got = convert(c.bytes, kConversionReplace);
    EXPECT_EQ(kConversionOK, got.result);
    EXPECT_EQ(c.units, got.units);
    EXPECT_EQ(c.bytes.size(), got.consumed);
  }
  // A full target stops before the part that does not fit.
  Conversion full = convert({0xFF, 0xE2, 0x82}, kConversionReplace, 1);
  EXPECT_EQ(kConversionTargetExhausted, full.result);
  EXPECT_EQ((std::vector<u16>{R}), full.units);
  EXPECT_EQ(1u, full.consumed);
}

TEST(UTF8Conversion, TargetFull) {
  // Room for one unit: the supplementary character does not fit and is left in the source.
  Conversion c = convert({'a', 0xF0, 0x9F, 0x98, 0x80}, kConversionStrict, 2);
  EXPECT_EQ(kConversionTargetExhausted, c.result);
  EXPECT_EQ((std::vector<u16>{'a'}), c.units);
  EXPECT_EQ(1u, c.consumed);
  c = convert({'a', 'b'}, kConversionStrict, 1);
  EXPECT_EQ(kConversionTargetExhausted, c.result);
  EXPECT_EQ(1u, c.consumed);
}

}  // namespace
