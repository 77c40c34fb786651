// NUL-terminated text helpers: case folding through the VM's upper-case mapping, search,
// tokenizing and bounded append.
#include <gtest/gtest.h>

#include <string.h>

#include "objects/ooStr.h"

namespace {

TEST(Str, CaseInsensitiveCompare) {
  struct Case { const char* a; const char* b; int expected; };
  const Case cases[] = {
      {"abc", "ABD", 'D' - 'C'},
      {"a", "b", 1},
      {"b", "a", -1},
      {"Class-Path", "class-path", 0},
      {"", "", 0},
      {"abc", "abcd", 'D'},     // a ends first: folded 'd' - 0
      {"abcd", "abc", -'D'},
      // Bytes above 0x7F widen as signed values (0xE9 -> U+FFE9): Latin-1 letters do not fold.
      {"\xe9", "\xc9", 0xFFC9 - 0xFFE9},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, ooStrICmp(c.a, c.b)) << c.a << " / " << c.b;
  EXPECT_EQ(0, ooStrNICmp("abcX", "ABCy", 3));
  EXPECT_EQ('Y' - 'X', ooStrNICmp("abcX", "ABCy", 4));
  EXPECT_EQ(0, ooStrNICmp("a", "b", 0));
  EXPECT_EQ(0, ooStrNICmp("ab", "AB", 10));  // stops at the NUL of both
}

TEST(Str, CaseInsensitiveSearch) {
  const char* text = "Class-Path: lib/a.jar";
  EXPECT_EQ(text, ooStrIStr(text, "class"));
  EXPECT_EQ(text + 6, ooStrIStr(text, "PATH"));
  EXPECT_EQ(text + 18, ooStrIStr(text, "JAR"));
  EXPECT_EQ(text, ooStrIStr(text, ""));
  EXPECT_EQ(nullptr, ooStrIStr(text, "jars"));
  EXPECT_EQ(nullptr, ooStrIStr("", "a"));
  EXPECT_EQ(nullptr, ooStrIStr("aaa", "aaaa"));
}

TEST(Str, ReverseCharSearch) {
  const char* text = "a/b/c\xff";
  EXPECT_EQ(text + 3, ooStrRChr(text, '/'));
  EXPECT_EQ(text + 5, ooStrRChr(text, -1));  // bytes compare as signed values
  EXPECT_EQ(nullptr, ooStrRChr(text, 0xFF));
  EXPECT_EQ(nullptr, ooStrRChr(text, 'x'));
  EXPECT_EQ(nullptr, ooStrRChr("", 'a'));
  EXPECT_EQ(nullptr, ooStrRChr("abc", 0));
}

TEST(Str, Tokenizer) {
  char text[] = ";;a;b;";
  EXPECT_STREQ("a", ooStrTok(text, ";"));
  EXPECT_STREQ("b", ooStrTok(0, ";"));
  EXPECT_EQ(nullptr, ooStrTok(0, ";"));
  EXPECT_EQ(nullptr, ooStrTok(0, ";"));  // stays at the end

  char path[] = "one:two;;three";
  EXPECT_STREQ("one", ooStrTok(path, ":;"));
  EXPECT_STREQ("two", ooStrTok(0, ":;"));
  EXPECT_STREQ("three", ooStrTok(0, ":;"));
  EXPECT_EQ(nullptr, ooStrTok(0, ":;"));
  EXPECT_EQ(0, memcmp("one\0two\0;three", path, sizeof path));

  char empty[] = ";;;";
  EXPECT_EQ(nullptr, ooStrTok(empty, ";"));
  char bytes[] = "a\xff" "b";
  EXPECT_STREQ("a", ooStrTok(bytes, "\xff"));  // separators index by unsigned byte
  EXPECT_STREQ("b", ooStrTok(0, "\xff"));
}

TEST(Str, BoundedAppendAndDigits) {
  char out[16] = "ab";
  EXPECT_EQ(out, ooStrNCat(out, "cdef", 0));
  EXPECT_STREQ("ab", out);
  ooStrNCat(out, "cdef", 2);
  EXPECT_STREQ("abcd", out);
  ooStrNCat(out, "xy", 10);
  EXPECT_STREQ("abcdxy", out);
  for (int c = -1; c < 256; c++) EXPECT_EQ(c >= '0' && c <= '9', ooCharIsDigit(c)) << c;
}

}  // namespace
