// Character classification and case mapping: the fixed rules for Latin-1, title case, strict
// mode, identifiers and whitespace, and a sweep of every char against the Unicode data file.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

#include "objects/ooCharacter.h"
#include "options/ooOptions.h"

namespace {

// Checks the ooCharacter functions against short tables of chosen chars and then against the
// Unicode data file for all of 0 to 0xFFFF. The expected type and directionality numbers are the
// constants of java.lang.Character. Table cases use EXPECT, so one run reports every wrong char in
// hex, while the sweeps use ASSERT and stop at the first. The tests share one piece of state,
// ooOptions::sInstance.fStrict: StrictMode turns it on and has to turn it off again, because the
// other tests expect the non-strict answers.
TEST(Character, Types) {
  struct Case { u32 ch; i32 type; };
  const Case cases[] = {
      {'A', 1}, {'a', 2}, {0x01C5, 3}, {0x02B0, 4}, {0x05D0, 5}, {0x0300, 6}, {0x20DD, 7},
      {0x0903, 8}, {'5', 9}, {0x0660, 9}, {0x2160, 10}, {0xB2, 11}, {' ', 12}, {0x2028, 13},
      {0x2029, 14}, {0x07, 15}, {0x200E, 16}, {0xE000, 18}, {0xD800, 19}, {'-', 20}, {'(', 21},
      {')', 22}, {'_', 23}, {'!', 24}, {'+', 25}, {'$', 26}, {'^', 27}, {0xA9, 28},
      {0xAB, 21}, {0xBB, 22}, {0x2018, 21}, {0x2019, 22},  // quotes count as start/end punctuation
      {0x0378, 0}, {0x4E00, 5}, {0x9FA5, 5}, {0xAC00, 5}, {0xFFFF, 0}, {0xDF, 2}, {0xD7, 25},
  };
  for (const Case& c : cases) EXPECT_EQ(c.type, ooCharacter_getType(c.ch)) << std::hex << c.ch;
  // Only the low 16 bits of the argument word count.
  EXPECT_EQ(1, ooCharacter_getType(0x10041));
}

TEST(Character, LetterAndDigitTests) {
  // Superscript two has type 11, not the decimal digit type 9, so it is no digit although its
  // numeric value is 2.
  EXPECT_FALSE(ooCharacter_isDigit(0xB2));
  EXPECT_FALSE(ooCharacter_isDigit(0xB9));
  EXPECT_TRUE(ooCharacter_isDigit('7'));
  EXPECT_TRUE(ooCharacter_isDigit(0x0967));   // Devanagari one
  EXPECT_TRUE(ooCharacter_isDigit(0xFF10));
  EXPECT_FALSE(ooCharacter_isDigit('a'));
  EXPECT_TRUE(ooCharacter_isLetter(0x01C5));
  EXPECT_TRUE(ooCharacter_isLetter(0x02B0));
  // Roman numeral one is a letter number, type 10; letters are types 1 to 5 only.
  EXPECT_FALSE(ooCharacter_isLetter(0x2160));
  EXPECT_TRUE(ooCharacter_isLetterOrDigit('0'));
  EXPECT_FALSE(ooCharacter_isLetterOrDigit('_'));
  EXPECT_TRUE(ooCharacter_isLowerCase(0xDF));
  // This char may start an identifier, yet it does not count as lower case.
  EXPECT_FALSE(ooCharacter_isLowerCase(0xAA));
  EXPECT_TRUE(ooCharacter_isUpperCase(0x0130));
  EXPECT_TRUE(ooCharacter_isTitleCase(0x1F88));
  EXPECT_FALSE(ooCharacter_isTitleCase(0x01C4));
  // Defined means any type but 0, so surrogates (19) and private use chars (18) count as well.
  EXPECT_TRUE(ooCharacter_isDefined(0xD800));
  EXPECT_TRUE(ooCharacter_isDefined(0xE123));
  EXPECT_FALSE(ooCharacter_isDefined(0x0378));
  EXPECT_TRUE(ooCharacter_isMirrored('('));
  EXPECT_FALSE(ooCharacter_isMirrored('a'));
}

TEST(Character, NumericValuesAndDigits) {
  struct Case { u32 ch; i32 value; };
  // The result -1 means no numeric value and -2 a value that is not a whole number from 0 up, such
  // as the quarter at 0xBC. Latin letters, fullwidth ones included, count from 10 for A to 35 for
  // Z, whatever the case.
  const Case cases[] = {
      {'7', 7}, {0xB2, 2}, {0xB3, 3}, {0xB9, 1}, {0xBC, -2}, {0xBD, -2}, {'A', 10}, {'z', 35},
      {0xFF21, 10}, {0xFF5A, 35}, {0x0669, 9}, {0x2160, 1}, {0x216C, 50}, {0x2182, 10000},
      {0x2460, 1}, {0x00E9, -1}, {0x4E00, -1}, {0x02B0, -1}, {'!', -1}, {0x0F33, -2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, ooCharacter_getNumericValue(c.ch)) << std::hex << c.ch;

  // A digit must be below the radix: A is 10, which fails in radix 10 and passes in radix 11.
  EXPECT_EQ(-1, ooCharacter_digit('A', 10));
  EXPECT_EQ(10, ooCharacter_digit('A', 11));
  EXPECT_EQ(35, ooCharacter_digit('z', 36));
  EXPECT_EQ(15, ooCharacter_digit(0xFF46, 16));  // fullwidth f
  EXPECT_EQ(3, ooCharacter_digit(0x0663, 10));
  EXPECT_EQ(-1, ooCharacter_digit(0xB2, 10));     // a numeric value, but no digit
  EXPECT_EQ(-1, ooCharacter_digit(0x2160, 10));
  // A radix outside 2 to 36 gives -1 even for a char that is a digit in other radixes.
  EXPECT_EQ(-1, ooCharacter_digit('1', 1));
  EXPECT_EQ(-1, ooCharacter_digit('1', 37));
  EXPECT_EQ(1, ooCharacter_digit('1', 2));

  EXPECT_EQ('b', ooCharacter_forDigit(11, 16));
  // Failure is the char 0 here, not -1 as in digit. The value 16 is just past the last digit of
  // radix 16, which is 15.
  EXPECT_EQ(0, ooCharacter_forDigit(16, 16));
  EXPECT_EQ('9', ooCharacter_forDigit(9, 10));
  EXPECT_EQ('z', ooCharacter_forDigit(35, 36));
  EXPECT_EQ(0, ooCharacter_forDigit(-1, 10));
  EXPECT_EQ(0, ooCharacter_forDigit(1, 1));
  EXPECT_EQ(0, ooCharacter_forDigit(1, 37));
}

TEST(Character, CaseMapping) {
  struct Case { u32 ch; u32 upper; u32 lower; u32 title; };
  // Mappings are one char to one char, and a char without one maps to itself: 0xDF stays as it is,
  // since its upper case would need two letters. They need not run both ways: 0xB5 goes up to
  // 0x039C, which comes down to 0x03BC. Title case can differ from upper case, as with 0x01C6,
  // which gives 0x01C5 and 0x01C4, or 0x10D0, which is its own title case but has the upper case
  // 0x1C90.
  const Case cases[] = {
      {'a', 'A', 'a', 'A'},
      {'A', 'A', 'a', 'A'},
      {'1', '1', '1', '1'},
      {0xD7, 0xD7, 0xD7, 0xD7},
      {0xF7, 0xF7, 0xF7, 0xF7},
      {0xDF, 0xDF, 0xDF, 0xDF},
      {0xE9, 0xC9, 0xE9, 0xC9},
      {0xB5, 0x039C, 0xB5, 0x039C},
      {0xFF, 0x0178, 0xFF, 0x0178},
      {0x0178, 0x0178, 0xFF, 0x0178},
      {0x0130, 0x0130, 'i', 0x0130},
      {0x0131, 'I', 0x0131, 'I'},
      {0x01C4, 0x01C4, 0x01C6, 0x01C5},
      {0x01C5, 0x01C4, 0x01C6, 0x01C5},
      {0x01C6, 0x01C4, 0x01C6, 0x01C5},
      {0x01F3, 0x01F1, 0x01F3, 0x01F2},
      {0x0345, 0x0399, 0x0345, 0x0399},
      {0x0399, 0x0399, 0x03B9, 0x0399},
      {0x039C, 0x039C, 0x03BC, 0x039C},
      {0x03A3, 0x03A3, 0x03C3, 0x03A3},
      {0x03C2, 0x03A3, 0x03C2, 0x03A3},
      {0x03F4, 0x03F4, 0x03B8, 0x03F4},
      {0x1E9E, 0x1E9E, 0xDF, 0x1E9E},
      {0x1F80, 0x1F88, 0x1F80, 0x1F88},
      {0x1F88, 0x1F88, 0x1F80, 0x1F88},
      {0x2126, 0x2126, 0x03C9, 0x2126},
      {0x212A, 0x212A, 'k', 0x212A},
      {0x212B, 0x212B, 0xE5, 0x212B},
      {0x2160, 0x2160, 0x2170, 0x2160},
      {0x2170, 0x2160, 0x2170, 0x2160},
      {0x24D0, 0x24B6, 0x24D0, 0x24B6},
      {0x10A0, 0x10A0, 0x2D00, 0x10A0},
      {0x10AC, 0x10AC, 0x2D0C, 0x10AC},
      {0x10D0, 0x1C90, 0x10D0, 0x10D0},
      {0x1C90, 0x1C90, 0x10D0, 0x1C90},
      {0xA64A, 0xA64A, 0xA64B, 0xA64A},
      {0x1C88, 0xA64A, 0x1C88, 0xA64A},
      {0xFF41, 0xFF21, 0xFF41, 0xFF21},
      {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((i32)c.upper, ooCharacter_toUpperCase(c.ch)) << "upper " << std::hex << c.ch;
    EXPECT_EQ((i32)c.lower, ooCharacter_toLowerCase(c.ch)) << "lower " << std::hex << c.ch;
    EXPECT_EQ((i32)c.title, ooCharacter_toTitleCase(c.ch)) << "title " << std::hex << c.ch;
  }
}

TEST(Character, StrictMode) {
  ooOptions::sInstance.fStrict = 1;
  EXPECT_EQ(0, ooCharacter_isLetterOrDigit(0x2070));
  // Strict mode picks another lower case for this Georgian capital. It lies 0x0C past 0x10A0, so
  // strict gives 0x10D0 + 0x0C = 0x10DC, and the usual mapping 0x2D00 + 0x0C = 0x2D0C.
  EXPECT_EQ(0x10DC, ooCharacter_toLowerCase(0x10AC));
  EXPECT_EQ(0x10AC, ooCharacter_toTitleCase(0x10AC));
  EXPECT_EQ('b', ooCharacter_toLowerCase('B'));
  // The checks above are EXPECTs, which do not leave the test on failure, so this reset is always
  // reached.
  ooOptions::sInstance.fStrict = 0;
  EXPECT_EQ(0x2D0C, ooCharacter_toLowerCase(0x10AC));
}

TEST(Character, Identifiers) {
  // {char, Java start, Java part, Unicode start, Unicode part, ignorable}
  struct Case { u32 ch; int js, jp, us, up, ig; };
  // Currency signs may start a Java identifier but have no place in a Unicode one, and the
  // underscore is only a part there. Marks and decimal digits can continue a name but not start
  // it. Ignorable controls count as parts, while 0x09 and 0x1C, which are whitespace, do not.
  // Letter numbers such as 0x2160 are accepted and other numbers such as 0xB2 are refused.
  const Case cases[] = {
      {'a', 1, 1, 1, 1, 0},
      {'$', 1, 1, 0, 0, 0},
      {'_', 1, 1, 0, 1, 0},
      {'0', 0, 1, 0, 1, 0},
      {0x00, 0, 1, 0, 1, 1},
      {0x08, 0, 1, 0, 1, 1},
      {0x09, 0, 0, 0, 0, 0},
      {0x0E, 0, 1, 0, 1, 1},
      {0x1C, 0, 0, 0, 0, 0},
      {0x7F, 0, 1, 0, 1, 1},
      {0x9F, 0, 1, 0, 1, 1},
      {0xA0, 0, 0, 0, 0, 0},
      {0xB2, 0, 0, 0, 0, 0},
      {0xBC, 0, 0, 0, 0, 0},
      {0xAA, 1, 1, 1, 1, 0},
      {0x0300, 0, 1, 0, 1, 0},
      {0x0903, 0, 1, 0, 1, 0},
      {0x200E, 0, 1, 0, 1, 1},
      {0x20AC, 1, 1, 0, 0, 0},
      {0x2160, 1, 1, 1, 1, 0},
      {0x2070, 0, 0, 0, 0, 0},
      {0x2089, 0, 0, 0, 0, 0},
      {0x2155, 0, 0, 0, 0, 0},
      {0x2460, 0, 0, 0, 0, 0},   // circled digit one: an other number
      {0x09F4, 0, 0, 0, 0, 0},
      {0x09E6, 0, 1, 0, 1, 0},
      {0x0F2A, 0, 0, 0, 0, 0},
      {0x3005, 1, 1, 1, 1, 0},
      {0x3007, 1, 1, 1, 1, 0},
      {0x3220, 0, 0, 0, 0, 0},
      {0x2C00, 1, 1, 1, 1, 0},   // letters the newer tables place among the excluded numbers
      {0x2D30, 1, 1, 1, 1, 0},
      {0x31A0, 1, 1, 1, 1, 0},
      {0x2DE0, 0, 1, 0, 1, 0},
      {0x2190, 0, 0, 0, 0, 0},
      {0x4E00, 1, 1, 1, 1, 0},
  };
  // The comparison is with exactly 0 or 1, so a predicate that returned some other nonzero value
  // would fail.
  for (const Case& c : cases) {
    EXPECT_EQ(c.js, ooCharacter_isJavaIdentifierStart(c.ch)) << std::hex << c.ch;
    EXPECT_EQ(c.jp, ooCharacter_isJavaIdentifierPart(c.ch)) << std::hex << c.ch;
    EXPECT_EQ(c.us, ooCharacter_isUnicodeIdentifierStart(c.ch)) << std::hex << c.ch;
    EXPECT_EQ(c.up, ooCharacter_isUnicodeIdentifierPart(c.ch)) << std::hex << c.ch;
    EXPECT_EQ(c.ig, ooCharacter_isIdentifierIgnorable(c.ch)) << std::hex << c.ch;
  }
  // Every identifier start is also an identifier part.
  for (u32 c = 0; c <= 0xFFFF; c++) {
    if (ooCharacter_isJavaIdentifierStart(c)) {
      ASSERT_TRUE(ooCharacter_isJavaIdentifierPart(c)) << std::hex << c;
    }
  }
}

TEST(Character, WhitespaceSpaceAndControls) {
  // {char, isWhitespace, isSpaceChar, isISOControl}
  struct Case { u32 ch; int ws, sp, ctl; };
  // The no-break spaces 0xA0, 0x2007 and 0x202F are space chars but not whitespace; tabs and the
  // controls 0x1C to 0x1F are the reverse. 0x200B counts as both and 0x205F as neither, which
  // differs from their categories in current Unicode data, so these answers cannot be worked out
  // from getType.
  const Case cases[] = {
      {0x08, 0, 0, 1}, {0x09, 1, 0, 1}, {0x0D, 1, 0, 1}, {0x0E, 0, 0, 1}, {0x1C, 1, 0, 1},
      {0x1F, 1, 0, 1}, {0x20, 1, 1, 0}, {0x7F, 0, 0, 1}, {0x85, 0, 0, 1}, {0x9F, 0, 0, 1},
      {0xA0, 0, 1, 0}, {0x1680, 1, 1, 0}, {0x2000, 1, 1, 0}, {0x2006, 1, 1, 0},
      {0x2007, 0, 1, 0}, {0x2008, 1, 1, 0}, {0x200B, 1, 1, 0}, {0x200C, 0, 0, 0},
      {0x2028, 1, 1, 0}, {0x2029, 1, 1, 0}, {0x202F, 0, 1, 0}, {0x205F, 0, 0, 0},
      {0x3000, 1, 1, 0}, {'a', 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.ws, ooCharacter_isWhitespace(c.ch)) << std::hex << c.ch;
    EXPECT_EQ(c.sp, ooCharacter_isSpaceChar(c.ch)) << std::hex << c.ch;
    EXPECT_EQ(c.ctl, ooCharacter_isISOControl(c.ch)) << std::hex << c.ch;
  }
}

TEST(Character, Directionality) {
  struct Case { u32 ch; i32 value; };
  // Values 0 to 13 follow the order of the bidi array in the sweep below, and 14 to 18 are the
  // embedding and override controls. The isolate control 0x2066 has no value of its own and gives
  // -1, like an unassigned char.
  const Case cases[] = {
      {'a', 0}, {0x05D0, 1}, {0x0627, 2}, {'1', 3}, {'+', 4}, {'#', 5}, {0x0660, 6}, {',', 7},
      {0x0300, 8}, {0x00AD, 9}, {0x0A, 10}, {0x09, 11}, {' ', 12}, {'!', 13},
      {0x202A, 14}, {0x202D, 15}, {0x202B, 16}, {0x202E, 17}, {0x202C, 18},
      {0x2066, -1}, {0x0378, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, ooCharacter_getDirectionality(c.ch)) << std::hex << c.ch;
}

// Every char against the Unicode data file the tables were made from.
TEST(Character, AgreesWithTheUnicodeDataFile) {
  FILE* f = fopen("/usr/share/unicode/UnicodeData.txt", "r");
  ASSERT_NE(nullptr, f) << "the unicode-data package is missing (tools/install-deps.sh)";
  struct Entry { std::string cat, bidi; bool mirrored; i32 upper, lower, decimal; };  // -1: none
  std::map<u32, Entry> data;
  // A line has to fit in 511 chars, or its tail would be parsed as another record.
  char line[512];
  u32 rangeFirst = 0;
  while (fgets(line, sizeof line, f) != nullptr) {
    std::vector<std::string> fields;
    std::string field;
    // Splitting by hand keeps empty fields, so the field indexes used below stay fixed. The last
    // field has no semicolon after it and is added after the loop.
    for (char* p = line; *p && *p != '\n'; p++) {
      if (*p == ';') {
        fields.push_back(field);
        field.clear();
      } else {
        field += *p;
      }
    }
    fields.push_back(field);
    u32 code = (u32)strtoul(fields[0].c_str(), 0, 16);
    // The file is sorted by code, so the first code above 0xFFFF ends the part that the functions
    // can be asked about.
    if (code > 0xFFFF) break;
    // Case mappings are hexadecimal and the digit value is decimal. The title case field is not
    // read, so title case is covered by the CaseMapping table alone.
    Entry e = {fields[2], fields[4], fields[9] == "Y",
               fields[12].empty() ? -1 : (i32)strtol(fields[12].c_str(), 0, 16),
               fields[13].empty() ? -1 : (i32)strtol(fields[13].c_str(), 0, 16),
               fields[6].empty() ? -1 : atoi(fields[6].c_str())};
    // Large blocks have just two lines, First and Last. For Hangul, 0xAC00 is remembered here and
    // the line for 0xD7A3 then fills in every char between them.
    if (fields[1].find(", First>") != std::string::npos) {
      rangeFirst = code;
      continue;
    }
    u32 first = fields[1].find(", Last>") != std::string::npos ? rangeFirst : code;
    for (u32 c = first; c <= code; c++) data[c] = e;
  }
  fclose(f);
  // Shows that the file was read through and the ranges were filled in; the chars with a line of
  // their own are far fewer.
  ASSERT_GT(data.size(), 60000u);

  const std::map<std::string, i32> types = {
      {"Lu", 1}, {"Ll", 2}, {"Lt", 3}, {"Lm", 4}, {"Lo", 5}, {"Mn", 6}, {"Me", 7}, {"Mc", 8},
      {"Nd", 9}, {"Nl", 10}, {"No", 11}, {"Zs", 12}, {"Zl", 13}, {"Zp", 14}, {"Cc", 15},
      {"Cf", 16}, {"Co", 18}, {"Cs", 19}, {"Pd", 20}, {"Ps", 21}, {"Pe", 22}, {"Pc", 23},
      {"Po", 24}, {"Sm", 25}, {"Sc", 26}, {"Sk", 27}, {"So", 28}, {"Pi", 21}, {"Pf", 22}};
  const char* bidi[] = {"L", "R", "AL", "EN", "ES", "ET", "AN", "CS", "NSM", "BN", "B", "S", "WS", "ON"};
  for (u32 c = 0; c <= 0xFFFF; c++) {
    auto it = data.find(c);
    if (it == data.end()) {
      ASSERT_EQ(0, ooCharacter_getType(c)) << std::hex << c;
      ASSERT_EQ(0, ooCharacter_isDefined(c)) << std::hex << c;
      ASSERT_EQ((i32)c, ooCharacter_toUpperCase(c)) << std::hex << c;
      continue;
    }
    const Entry& e = it->second;
    // A category that is not in the map makes at() throw, which fails the test instead of
    // comparing with a made-up type.
    ASSERT_EQ(types.at(e.cat), ooCharacter_getType(c)) << std::hex << c;
    ASSERT_EQ(1, ooCharacter_isDefined(c)) << std::hex << c;
    ASSERT_EQ(e.mirrored, ooCharacter_isMirrored(c) != 0) << std::hex << c;
    ASSERT_EQ(e.upper >= 0 ? e.upper : (i32)c, ooCharacter_toUpperCase(c)) << std::hex << c;
    ASSERT_EQ(e.lower >= 0 ? e.lower : (i32)c, ooCharacter_toLowerCase(c)) << std::hex << c;
    // Only decimal digits are compared, because field 6 is empty for letters and fractions, which
    // still get values such as 10 or -2.
    if (e.cat == "Nd") {
      ASSERT_EQ(e.decimal, ooCharacter_getNumericValue(c)) << std::hex << c;
    }
    // Stays -1 for classes outside the array, such as embeddings and isolates, which are then not
    // compared here.
    i32 direction = -1;
    for (int i = 0; i < 14; i++) if (e.bidi == bidi[i]) direction = i;
    if (direction >= 0) {
      ASSERT_EQ(direction, ooCharacter_getDirectionality(c)) << std::hex << c;
    }
  }
}

}  // namespace
