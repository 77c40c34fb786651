// java.lang.String: every creation path, the two forms and the inline rule, access, compares,
// class-name checks and the formatter's %S.
#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "memory/ooNativeAlloc.h"
#include "objects/ooUTF8.h"
#include "objects_support.h"
#include "platform/ooFormat.h"

namespace {

// Fixture for the String tests. Strings are made on the shared Java heap, then looked at both
// through the helpers below and directly in the record's fields, since which form a String holds
// is part of what is tested. Building one form from the other adds it to the String, so a check
// that a form is absent has to come before the call that creates it.
class Strings : public testing::Test {
 protected:
  void SetUp() override {
    w = &ClassWorld::Get();
    heap = ooMemory::sJavaHeap;
  }
  // The heap outlives a single test, so the compacting mode that InlineTextBoundary switches on
  // must be undone here; otherwise later tests would get outline texts where they expect inline
  // ones.
  void TearDown() override { heap->fCompact = 0; }
  ClassWorld* w = nullptr;
  ooMemory* heap = nullptr;
};

// Not a pure read: a String with only chars gets its UTF-8 form here and keeps it. U+0000 is
// stored as C0 80, so the conversion to std::string, which ends at the first zero byte, does not
// cut such texts short.
std::string Text(ooString* string) { return ooString_EnsureUTF8(string); }
// Sized by fCharLength, so a wrong char count shows up as a vector of the wrong length. Works for
// both forms, which lets the tests compare contents without caring how they are stored.
std::vector<u16> Chars(ooString* string) {
  std::vector<u16> chars(string->fCharLength);
  ooString_GetChars(string, chars.data());
  return chars;
}
// The byte count is passed explicitly, and the last argument 0 leaves kStringConstant unset.
ooString* Utf8(const std::string& bytes) { return ooString_NewEx((const u8*)bytes.data(), (i32)bytes.size(), 0); }

TEST_F(Strings, Latin1BytesBecomeCharsOfTheUTF16Form) {
  ooString* string = ooString_New("a\xE9z", -1);
  EXPECT_EQ(w->fString, ooObject_Class(string));
  // Must precede the Text call below, which fills in fUTFText.
  EXPECT_EQ(nullptr, string->fUTFText);  // UTF-16 form only
  ASSERT_NE(nullptr, string->fUnicodeChars);
  EXPECT_EQ((std::vector<u16>{'a', 0xE9, 'z'}), Chars(string));
  EXPECT_EQ("a\xC3\xA9z", Text(string));
  // 'a' and 'z' take one byte and 0xE9 takes two, so three chars make 1 + 2 + 1 = 4 bytes.
  EXPECT_EQ(4u, ooString_UTFLength(string));
  EXPECT_EQ((std::vector<u16>{0xE9}), Chars(ooString_New("\xE9", 1)));
  // With an explicit count a zero byte is a char like the others instead of the end of the text.
  EXPECT_EQ((std::vector<u16>{'a', 0, 'b'}), Chars(ooString_New("a\0b", 3)));
  EXPECT_EQ(2u, ooString_NewFromCString("hi")->fCharLength);
}

TEST_F(Strings, ModifiedUTF8Creation) {
  // Six bytes, three chars: 'x', the pair C0 80 for U+0000, and E2 82 AC for U+20AC.
  ooString* string = Utf8("x\xC0\x80\xE2\x82\xAC");
  EXPECT_EQ(3u, string->fCharLength);
  EXPECT_EQ(nullptr, string->fUnicodeChars);
  EXPECT_EQ((std::vector<u16>{'x', 0, 0x20AC}), Chars(string));
  EXPECT_EQ(0u, string->fUTFLengthFlags & kStringConstant);
  // The last argument sets kStringConstant, and length -1 has the text measured up to its
  // terminator.
  EXPECT_NE(0u, ooString_NewEx((const u8*)"k", -1, 1)->fUTFLengthFlags & kStringConstant);
  // A cut 3-byte char counts as one char and reads as its lead byte.
  ooString* cut = Utf8("\xE2\x82");
  EXPECT_EQ(1u, cut->fCharLength);
  EXPECT_EQ((std::vector<u16>{0xE2}), Chars(cut));
  // Room for the caller to fill.
  ooString* room = ooString_NewEx(nullptr, 5, 0);
  EXPECT_EQ(5u, ooString_UTFLength(room));
  // Six bytes are compared for a length of five, so the terminator is covered as well.
  EXPECT_EQ(0, memcmp(room->fUTFText, "\0\0\0\0\0", 6));
  // Bad lead bytes throw with the text as the message.
  ooObject* thrown = nullptr;
  // Thrown reports only the class name, but here the exception object itself is needed for its
  // message, so the handler is set up by hand. SetJmp answers 0 on the first pass; a throw inside
  // Utf8 comes back to the same point with a nonzero value and takes the else branch.
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    // The literal is split because "\x80A" would read A as a further hex digit of the escape.
    Utf8("\x80" "A");
    ooCatchHandler_Pop(&handler);
  } else {
    // Popped on both ways out: the handler is a local of this function and must not stay
    // registered after it returns.
    ooCatchHandler_Pop(&handler);
    thrown = ooCatchHandler_GetException(&handler);
  }
  ASSERT_NE(nullptr, thrown);
  EXPECT_STREQ("java/io/UTFDataFormatException", ooObject::GetClassName(thrown));
  ooString* message = ooThrowable_GetDetailMessage(thrown);
  ASSERT_NE(nullptr, message);
  // The rejected bytes cannot be decoded as UTF-8, so the message carries them one byte per char:
  // 0x80, then 'A'.
  EXPECT_EQ((std::vector<u16>{0x80, 'A'}), Chars(message));
  // Modified UTF-8 has no four-byte sequences, so the lead byte F0 is refused even after a good
  // start.
  EXPECT_EQ("java/io/UTFDataFormatException", Thrown([] { Utf8("ok\xF0"); }));
}

TEST_F(Strings, UnicodeCreationEncodesAtOnce) {
  const u16 chars[] = {'a', 0, 0xE9, 0xD83D, 0xDE00, 0};
  ooString* string = ooString_NewFromUnicode(chars, 5);
  EXPECT_EQ(nullptr, string->fUnicodeChars);
  EXPECT_EQ(5u, string->fCharLength);
  // The surrogates are encoded one by one, three bytes each, not joined into a four-byte sequence:
  // 0xD83D gives ED A0 BD and 0xDE00 gives ED B8 80. The zero char becomes C0 80, so the text can
  // be read to its end as a C string.
  EXPECT_EQ(std::string("a\xC0\x80\xC3\xA9\xED\xA0\xBD\xED\xB8\x80"), std::string((const char*)string->fUTFText));
  EXPECT_EQ((std::vector<u16>(chars, chars + 5)), Chars(string));
  // Starts at 0xD83D with a count of 1: a surrogate without its partner is accepted and takes
  // three bytes.
  ooString* zero = ooString_NewFromUnicode(chars + 3, 1);
  EXPECT_EQ(3u, ooString_UTFLength(zero));
  // -1 and the Z form stop at the zero char.
  EXPECT_EQ(1u, ooString_NewFromUnicode(chars, -1)->fCharLength);
  const u16 word[] = {'o', 'k', 0};
  EXPECT_EQ("ok", Text(ooString_NewFromUnicodeZ(word)));
  // U+0000 alone: two bytes.
  const u16 nul[] = {0};
  ooString* nulString = ooString_NewFromUnicode(nul, 1);
  EXPECT_EQ(2u, ooString_UTFLength(nulString));
  // The third byte compared is the terminator behind the pair.
  EXPECT_EQ(0, memcmp(nulString->fUTFText, "\xC0\x80", 3));
}

TEST_F(Strings, CharArrayRegions) {
  ooArray* array = ooArray_New(w->ArrayOf(w->fChar), 5);
  for (int i = 0; i < 5; i++) array->fChar[i] = (u16)('a' + i);
  // The last argument chooses between sharing and copying. With 1 the String points into the
  // caller's array and keeps the start as fUnicodeOffset; with 0 it gets an array of its own, just
  // as long as the region, at offset 0.
  ooString* shared = ooString_NewFromCharArray(array, 1, 3, 1);
  EXPECT_EQ(array, shared->fUnicodeChars);
  EXPECT_EQ(1, shared->fUnicodeOffset);
  EXPECT_EQ(nullptr, shared->fUTFText);
  EXPECT_EQ("bcd", Text(shared));
  ooString* copied = ooString_NewFromCharArray(array, 2, 3, 0);
  EXPECT_NE(array, copied->fUnicodeChars);
  EXPECT_EQ(0, copied->fUnicodeOffset);
  EXPECT_EQ(3, copied->fUnicodeChars->fLength);
  // Overwrites the 'c' in the source array. The copied String still reads "cde", so it does not
  // depend on the array any more.
  array->fChar[2] = 'X';
  EXPECT_EQ("cde", Text(copied));
  // An offset equal to the array length is allowed as long as the count is 0.
  EXPECT_EQ("", Text(ooString_NewFromCharArray(array, 5, 0, 1)));
  // Regions that must be refused for an array of 5. {6, 0} is empty but starts past the end. In
  // {0x7FFFFFFF, 2} the sum of offset and count overflows a signed 32-bit value, so a plain
  // comparison of the sum with the length would not catch it.
  struct Case {
    i32 offset, count;
  } bad[] = {{0, 6}, {4, 2}, {6, 0}, {-1, 1}, {1, -1}, {0x7FFFFFFF, 2}};
  for (const Case& c : bad) {
    EXPECT_EQ("java/lang/ArrayIndexOutOfBoundsException",
              Thrown([&] { ooString_NewFromCharArray(array, c.offset, c.count, 1); }))
        << c.offset << "," << c.count;
  }
  // Null is refused even for an empty region.
  EXPECT_EQ("java/lang/NullPointerException", Thrown([] { ooString_NewFromCharArray(nullptr, 0, 0, 0); }));
}

TEST_F(Strings, StandardUTF8) {
  // U+1F600 lies above 0xFFFF and is split: 0x1F600 - 0x10000 = 0xF600, whose upper ten bits 0x3D
  // give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
  ooString* smile = ooString_NewFromStandardUTF8((const u8*)"\xF0\x9F\x98\x80", 4, 0);
  ASSERT_NE(nullptr, smile);
  EXPECT_EQ((std::vector<u16>{0xD83D, 0xDE00}), Chars(smile));
  ooString* mixed = ooString_NewFromStandardUTF8((const u8*)"a\xC3\xA9\xE2\x82\xAC", 6, 0);
  ASSERT_NE(nullptr, mixed);
  EXPECT_EQ((std::vector<u16>{'a', 0xE9, 0x20AC}), Chars(mixed));
  // Malformed input is answered with nullptr here, where ooString_NewEx throws, so callers have to
  // check the result.
  EXPECT_EQ(nullptr, ooString_NewFromStandardUTF8((const u8*)"a\x80", 2, 0));
  // C0 AF is an overlong form, two bytes for a value that fits in one, and strict mode (last
  // argument 0) refuses it.
  EXPECT_EQ(nullptr, ooString_NewFromStandardUTF8((const u8*)"\xC0\xAF", 2, 0));
  EXPECT_EQ(nullptr, ooString_NewFromStandardUTF8((const u8*)"\xE2\x82", 2, 1));  // cut: fails in both modes
  // Lenient mode (last argument 1) takes the overlong pair C0 80 as U+0000, the way modified UTF-8
  // writes it.
  ooString* lenient = ooString_NewFromStandardUTF8((const u8*)"\xC0\x80", 2, 1);
  ASSERT_NE(nullptr, lenient);
  EXPECT_EQ((std::vector<u16>{0}), Chars(lenient));
  ooString* empty = ooString_NewFromStandardUTF8((const u8*)"", 0, 0);
  ASSERT_NE(nullptr, empty);
  EXPECT_EQ(0u, empty->fCharLength);
}

TEST_F(Strings, HostTextNeverFails) {
  ooString* text = ooString_NewFromHostText((const u8*)"a\xFF\xF0\x9F\x98\x80\xC0\x80", 8);
  ASSERT_NE(nullptr, text);
  // Undecodable bytes are replaced one for one by 0xFFFD and decoding goes on behind them. FF
  // gives one replacement, the four-byte sequence gives its surrogate pair, and C0 80 gives two
  // replacements, since it is not read as U+0000 here.
  EXPECT_EQ((std::vector<u16>{'a', 0xFFFD, 0xD83D, 0xDE00, 0xFFFD, 0xFFFD}), Chars(text));
  EXPECT_EQ(0u, ooString_NewFromHostText((const u8*)"", 0)->fCharLength);
}

TEST_F(Strings, InlineTextBoundary) {
  // {length, inline}: the record's usable bytes must reach length + 41.
  struct Case {
    // The outcome is not a single cutoff: length 4 goes outline although 5 to 31 are inline again.
    // The cases around 3, 4, 5 and 31, 32 pin down both edges.
    u32 length;
    bool isInline;
  } cases[] = {{0, true}, {1, true}, {3, true}, {4, false}, {5, true}, {31, true}, {32, false}, {33, false}, {100, false}};
  for (const Case& c : cases) {
    std::string text(c.length, 'q');
    ooString* string = Utf8(text);
    EXPECT_EQ(c.isInline, ooString_IsInline(string)) << c.length;
    // The inline flag and the text pointer have to agree, because code that frees texts must be
    // able to tell the two kinds apart.
    EXPECT_EQ(c.isInline, string->fUTFText == string->fInlineText) << c.length;
    EXPECT_EQ(text, Text(string));
    EXPECT_EQ(c.length, ooString_UTFLength(string));
  }
  heap->fCompact = 1;
  EXPECT_FALSE(ooString_IsInline(Utf8("abc")));  // a compacting heap never keeps texts inline
  // A three-byte text adds nothing to the record's size in this mode, as it is stored outside.
  EXPECT_EQ(ooString_BaseSize + 4, ooMemory::BlockSize(heap, Utf8("abc")));
}

TEST_F(Strings, EmptyStringAndTheLazyForms) {
  ooString* empty = Utf8("");
  EXPECT_TRUE(ooString_IsInline(empty));
  EXPECT_EQ(empty->fInlineText, empty->fUTFText);
  EXPECT_EQ(0u, ooString_UTFLength(empty));
  EXPECT_EQ(0u, empty->fCharLength);
  // A String with neither form gets the empty inline text.
  ooString* bare = Utf8(std::string(40, 'b'));
  ASSERT_FALSE(ooString_IsInline(bare));
  ooMemory_SystemFree(bare->fUTFText);
  bare->fUTFText = nullptr;
  // A stale length of 40 is left in on purpose, next to the constant flag, to see which of the two
  // survives.
  bare->fUTFLengthFlags = kStringConstant | (40 << kStringLengthShift);
  bare->fCharLength = 0;
  EXPECT_EQ("", Text(bare));
  // Equality with just the two flags means the length bits are back to 0 and kStringConstant was
  // kept.
  EXPECT_EQ(kStringConstant | kStringInline, bare->fUTFLengthFlags);
  // UTF-16 to UTF-8 on demand, flags kept, an outline text.
  ooString* latin = ooString_New("\x01\x7F\x80", 3);
  latin->fUTFLengthFlags |= kStringWeakIntern;
  EXPECT_EQ("\x01\x7F\xC2\x80", Text(latin));
  // An exact compare: the length 4 sits above the flags, the flag set by hand is still there, and
  // kStringInline is not.
  EXPECT_EQ(kStringWeakIntern | (4u << kStringLengthShift), latin->fUTFLengthFlags);
  EXPECT_EQ(4u, ooString_GetUTFLength(latin));
  // UTF-8 to UTF-16 on demand; the text stays.
  ooString* text = Utf8("h\xC3\xA9");
  // Remembered to show below that adding the char array neither moves nor replaces the UTF-8 text.
  const u8* before = text->fUTFText;
  ooString_EnsureUnicode(text);
  ASSERT_NE(nullptr, text->fUnicodeChars);
  EXPECT_EQ(w->ArrayOf(w->fChar), ooObject_Class(text->fUnicodeChars));
  EXPECT_EQ(2, text->fUnicodeChars->fLength);
  EXPECT_EQ(0xE9, text->fUnicodeChars->fChar[1]);
  EXPECT_EQ(before, text->fUTFText);
  // The sweep's release of a dead String's text: outline texts only.
  ooString* outline = Utf8(std::string(50, 'o'));
  ooString_FreeText(outline);
  // The pointer is cleared along with the release, so the String is not left pointing at freed
  // memory.
  EXPECT_EQ(nullptr, outline->fUTFText);
  ooString* inlined = Utf8("in");
  ooString_FreeText(inlined);
  // An inline text goes away with its record, so there is nothing to release and the pointer
  // stays.
  EXPECT_EQ(inlined->fInlineText, inlined->fUTFText);
  EXPECT_EQ("java/lang/NullPointerException", Thrown([] { ooString_Length(nullptr); }));
  EXPECT_EQ(2u, ooString_Length(text));
}

TEST_F(Strings, ConcatenationAndPaths) {
  // The operands have different forms, UTF-8 on the left and UTF-16 on the right; the result is
  // the same as for two UTF-8 texts.
  EXPECT_EQ("ab\xC3\xA9", Text(ooString_Concat(Utf8("ab"), ooString_New("\xE9", 1))));
  EXPECT_EQ(3u, ooString_Concat(Utf8("ab"), ooString_New("\xE9", 1))->fCharLength);
  EXPECT_EQ("java/lang.Str", Text(ooString_ConcatChars(Utf8("java/lang"), ".Str")));
  // The pair C0 80 is split across the seam. Chars are counted over the joined bytes, so four
  // bytes give three chars, with U+0000 in the middle.
  ooString* bytes = ooString_ConcatBytes((const u8*)"x\xC0", 2, (const u8*)"\x80y", 2);
  EXPECT_EQ(3u, bytes->fCharLength);
  EXPECT_EQ((std::vector<u16>{'x', 0, 'y'}), Chars(bytes));
  // The last argument picks the direction: 1 turns slashes into dots, 0 turns dots into slashes.
  EXPECT_EQ("java.lang.String", Text(ooString_NewWithSeparators(Utf8("java/lang/String"), 1)));
  EXPECT_EQ("a/b/c", Text(ooString_NewWithSeparators(Utf8("a.b.c"), 0)));
  EXPECT_EQ("/tmp/x", Text(ooString_NewPath("/tmp", "x")));
  EXPECT_EQ("/tmp/x", Text(ooString_NewPath("/tmp/", "x")));
  // An empty directory still gets the separator, so the result is an absolute path.
  EXPECT_EQ("/x", Text(ooString_NewPath("", "x")));
  EXPECT_EQ("/tmp/sub/f", Text(ooString_NewChildPath(Utf8("/tmp/sub"), "f")));
  const u16 dir[] = {'/', 'd', 0xE9, 0};
  const u16 name[] = {'n', 0};
  EXPECT_EQ("/d\xC3\xA9/n", Text(ooString_NewPathFromUnicode(dir, name)));
  char cwd[4096];
  ASSERT_NE(nullptr, getcwd(cwd, sizeof(cwd)));
  std::string base = cwd;
  // Only the root directory ends in a slash already; adding another would make the expected text
  // "//rel/x".
  if (base.back() != '/') base += '/';
  EXPECT_EQ(base + "rel/x", Text(ooString_NewCanonicalPath("rel\\x")));
  // Of a final "/." only the dot is dropped and the slash stays. In "/a/b." below, the dot belongs
  // to the name and is kept.
  EXPECT_EQ("/a/b/", Text(ooString_NewCanonicalPath("/a/b/.")));
  EXPECT_EQ("/a/b/", Text(ooString_NewCanonicalPath("\\a\\b\\.")));
  EXPECT_EQ("/a/b.", Text(ooString_NewCanonicalPath("/a/b.")));
}

TEST_F(Strings, CopiesOut) {
  ooString* string = Utf8("h\xC3\xA9llo");  // 5 chars, 6 bytes
  char buffer[16];
  u32 length = 99;
  // The last argument decides what happens when the text does not fit: 0 cuts it to the buffer, 1
  // returns a new block.
  EXPECT_EQ(buffer, ooString_GetUTFChars(string, buffer, sizeof(buffer), &length, 0));
  EXPECT_STREQ("h\xC3\xA9llo", buffer);
  EXPECT_EQ(6u, length);
  char small[4];
  // Four bytes hold three of text and the terminator: 'h' plus the two bytes of 0xE9. The length
  // reported is what was copied, 3, not the full 6.
  EXPECT_EQ(small, ooString_GetUTFChars(string, small, sizeof(small), &length, 0));
  EXPECT_STREQ("h\xC3\xA9", small);
  EXPECT_EQ(3u, length);
  // The result is a block of its own, which the caller must give back with ooMemory_Free;
  // comparing it with the buffer passed in tells the two cases apart.
  char* block = ooString_GetUTFChars(string, small, sizeof(small), &length, 1);
  EXPECT_NE(small, block);
  EXPECT_STREQ("h\xC3\xA9llo", block);
  EXPECT_EQ(6u, length);
  ooMemory_Free(block);
  char* dotted = ooString_GetSeparatedChars(Utf8("a/b/c"), buffer, sizeof(buffer), 1);
  EXPECT_STREQ("a.b.c", dotted);
  // Five bytes and a terminator do not fit into four, so this returns a block to be freed, while
  // the same length fitted the 16-byte buffer above.
  char* long1 = ooString_GetSeparatedChars(Utf8("a.b.c"), small, sizeof(small), 0);
  EXPECT_STREQ("a/b/c", long1);
  EXPECT_NE(small, long1);
  ooMemory_Free(long1);
  // CopyUTF8: never more than size - 1 bytes, always terminated; chars encoded on the fly.
  ooString_CopyUTF8(nullptr, buffer, sizeof(buffer));
  EXPECT_STREQ("", buffer);
  ooString_CopyUTF8(string, buffer, 4);
  EXPECT_STREQ("h\xC3\xA9", buffer);
  ooString* latin = ooString_New("\xE9\xE9\xE9", 3);
  // Size 6 leaves 5 bytes for text. Two chars use 4 of them, and the fifth stays unused rather
  // than holding half a char.
  ooString_CopyUTF8(latin, buffer, 6);  // room for two whole chars only
  EXPECT_STREQ("\xC3\xA9\xC3\xA9", buffer);
  EXPECT_EQ(nullptr, latin->fUTFText);  // the String is not changed
  ooString_GetLatin1Chars(latin, buffer, sizeof(buffer));
  EXPECT_STREQ("\xE9\xE9\xE9", buffer);
  memset(buffer, 'Z', sizeof(buffer));
  // Three chars fill the three bytes completely. The 'Z' behind them is untouched, so a caller
  // with a buffer this tight must not read it as a C string.
  ooString_GetLatin1Chars(string, buffer, 3);
  EXPECT_EQ(0, memcmp(buffer, "h\xE9l" "Z", 4));  // no room for a NUL
  ooArray* array = ooString_ToByteArray(string);
  EXPECT_EQ(w->ArrayOf(w->fByte), ooObject_Class(array));
  // The array holds the UTF-8 bytes, 6 for 5 chars, and has no element for a terminator.
  EXPECT_EQ(6, array->fLength);
  EXPECT_EQ(0, memcmp(array->fByte, "h\xC3\xA9llo", 6));
  EXPECT_EQ("java/lang/NullPointerException", Thrown([] { ooString_ToByteArray(nullptr); }));
  EXPECT_EQ(1, ooString_EndsWith(string, "llo", -1));
  // The match is made on bytes, not chars: the suffix begins with the second byte of 0xE9 and
  // still counts.
  EXPECT_EQ(1, ooString_EndsWith(string, "\xA9llo", 4));
  // The suffix has 7 bytes and the text 6, so it cannot match.
  EXPECT_EQ(0, ooString_EndsWith(string, "xh\xC3\xA9llo", -1));
  EXPECT_EQ(1, ooString_EndsWith(string, "", 0));
}

TEST_F(Strings, Compares) {
  ooString* abc = Utf8("abc");
  EXPECT_EQ(0, ooString_Compare(abc, abc));
  EXPECT_EQ(0, ooString_Compare(abc, Utf8("abc")));
  EXPECT_EQ(0, ooString_Compare(abc, ooString_New("abc", 3)));  // UTF-16 against UTF-8
  EXPECT_EQ(-1, ooString_Compare(abc, Utf8("abd")));
  EXPECT_EQ(1, ooString_Compare(Utf8("abcd"), abc));
  EXPECT_EQ(-1, ooString_Compare(ooString_New("ab", 2), abc));
  // Region compares, each on a UTF-8-only pair and on a pair with char arrays.
  struct Case {
    const char* a;
    const char* b;
    int exact;
    // A length of -1 compares everything from the offsets on, and equal beginnings then give the
    // difference of the remaining counts: "abc" against "abcde" is 3 - 5 = -2. An explicit length
    // must fit, so 4 chars of "abc" give -1. Offset 3 is still inside for zero chars, while 4 and
    // -1 are not.
    i32 offsetA, offsetB, length, result;
  } cases[] = {
      {"Hello", "hello", 1, 0, 0, -1, 'H' - 'h'},
      {"Hello", "hello", 0, 0, 0, -1, 0},
      {"Hello", "hello", 0, 0, 0, 5, 0},
      {"abc", "abcde", 1, 0, 0, -1, -2},   // remaining counts differ
      {"abc", "abcde", 1, 0, 0, 3, 0},
      {"abc", "abcde", 1, 0, 0, 4, -1},    // longer than a's rest
      {"xabc", "abc", 1, 1, 0, 3, 0},
      {"abc", "abc", 1, 4, 0, 1, -1},      // offset beyond the String
      {"abc", "abc", 1, 3, 3, 0, 0},
      {"abc", "abc", 1, -1, 0, 1, -1},
      {"abc", "abc", 1, 0, 0, 0, 0},
      {"abc", "aXc", 1, 0, 0, -1, 'b' - 'X'},
  };
  for (const Case& c : cases) {
    // New Strings are made for both calls, so a form added by one compare cannot influence the
    // next.
    EXPECT_EQ(c.result, ooString_RegionCompare(Utf8(c.a), Utf8(c.b), c.exact, c.offsetA, c.offsetB, c.length))
        << c.a << " " << c.b << " " << c.offsetA << " " << c.length;
    EXPECT_EQ(c.result, ooString_RegionCompare(ooString_New(c.a, -1), Utf8(c.b), c.exact, c.offsetA, c.offsetB,
                                               c.length))
        << c.a << " " << c.b << " (UTF-16)";
  }
  // Without exact case the UTF-16 path answers the difference of the chars as stored, the
  // UTF-8 path that of the upper-cased chars.
  EXPECT_EQ('a' - 'C', ooString_RegionCompare(ooString_New("a", 1), Utf8("C"), 0, 0, 0, -1));
  EXPECT_EQ('A' - 'C', ooString_RegionCompare(Utf8("a"), Utf8("C"), 0, 0, 0, -1));
}

TEST_F(Strings, CheckedCountsAndCharRegions) {
  u32 count = 0;
  // A char cut off at the end counts as one and does not throw: 'a', 0xE9 and the rest E2 82 make
  // 3. A stray continuation byte, as in the next case, does throw.
  EXPECT_EQ("", Thrown([&] { count = ooUTF8_CountCharsChecked((const u8*)"a\xC3\xA9\xE2\x82", 5); }));
  EXPECT_EQ(3u, count);
  EXPECT_EQ("java/io/UTFDataFormatException", Thrown([] { ooUTF8_CountCharsChecked((const u8*)"a\x80", 2); }));
  ooString* string = Utf8("h\xC3\xA9llo\xE2\x82\xAC");
  // The fourth element is a marker: it must survive, as the region from 1 to 4 has only three
  // chars, the end index being exclusive.
  u16 region[4] = {0, 0, 0, 0x7777};
  ooString_GetCharRegion(string, 1, 4, region);
  EXPECT_EQ((std::vector<u16>{0xE9, 'l', 'l', 0x7777}), std::vector<u16>(region, region + 4));
  // Char 5 begins at byte 6, because 0xE9 before it takes two bytes, so indexes are counted in
  // chars and not in bytes.
  ooString_GetCharRegion(string, 5, 6, region);
  EXPECT_EQ(0x20AC, region[0]);
}

TEST_F(Strings, RacingThreadsShareOneUTF8Text) {
  std::vector<ooString*> strings;
  for (int i = 0; i < 300; i++) {
    std::string text = "r\xE9" + std::to_string(i);
    // Made from Latin-1 bytes, these Strings have only chars, so the UTF-8 text is still to be
    // built when the threads reach them.
    strings.push_back(ooString_New(text.c_str(), -1));
  }
  // One vector per thread, so the recording needs no lock; they are read only after both joins.
  std::vector<const char*> seen[2];
  auto run = [&](int which) {
    for (ooString* string : strings) seen[which].push_back(ooString_EnsureUTF8(string));
  };
  // Both threads walk the Strings in the same order, which makes it likely that they meet at the
  // same one.
  std::thread first(run, 0), second(run, 1);
  first.join();
  second.join();
  for (size_t i = 0; i < strings.size(); i++) {
    // Both callers got the published text, whichever made it.
    EXPECT_EQ((const char*)strings[i]->fUTFText, seen[0][i]);
    EXPECT_EQ((const char*)strings[i]->fUTFText, seen[1][i]);
    EXPECT_EQ("r\xC3\xA9" + std::to_string(i), std::string(seen[0][i]));
    EXPECT_EQ(ooString_UTFLength(strings[i]), strlen(seen[0][i]));
  }
}

TEST_F(Strings, ValidClassNames) {
  // Array names are checked to the last char: after the brackets comes either one type letter with
  // nothing behind it, or L, a class name and the closing semicolon. Empty name parts are refused
  // wherever they occur, as in "java//lang", "java/" and "[La/;". With allowDots a name may use
  // dots, but not mixed with slashes.
  struct Case {
    const char* name;
    int allowDots;
    int valid;
  } cases[] = {
      {"java/lang/String", 0, 1}, {"java.lang.String", 0, 0}, {"java.lang.String", 1, 1},
      {"java/lang.String", 1, 0},  // mixed separators
      {"java//lang", 0, 0},        {"java/", 0, 0},           {"/java", 0, 0},
      {"Foo", 0, 1},               {"_$x1", 0, 1},            {"1abc", 0, 0},
      {"a-b", 0, 0},               {"", 0, 0},                {"caf\xC3\xA9", 0, 1},
      {"[I", 0, 1},                {"[[J", 0, 1},             {"[V", 0, 1},
      {"[I;", 0, 0},               {"[IJ", 0, 0},             {"[", 0, 0},
      {"[X", 0, 0},                {"[Ljava/lang/String;", 0, 1}, {"[[La;", 0, 1},
      {"[Ljava/lang/String", 0, 0}, {"[L;", 0, 0},            {"[La;b", 0, 0},
      {"[La/;", 0, 0},             {"[La.b;", 1, 1},          {"[La.b;", 0, 0},
      {"a;", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.valid, ooString_IsValidClassName(Utf8(c.name), c.allowDots)) << c.name << " dots " << c.allowDots;
  }
  // Null is simply not a valid name; unlike ooString_Length, this check does not throw.
  EXPECT_EQ(0, ooString_IsValidClassName(nullptr, 1));
}

TEST_F(Strings, SystemClassNames) {
  // The java and javax prefixes need a separator behind them, so "javafoo/Bar" and plain "java"
  // are not system names. The norq prefix matches without one, which is why "norq" and "norqx/Y"
  // count. Names starting with a bracket count whatever their element class is, as "[Lfoo/Bar;"
  // shows.
  struct Case {
    const char* name;
    int system;
  } cases[] = {
      {"java/lang/String", 1}, {"java.util.Map", 1}, {"javax/crypto/Cipher", 1}, {"javax.net.X", 1},
      {"norq/lang/VMSupport", 1}, {"norqx/Y", 1}, {"norq", 1}, {"[Lfoo/Bar;", 1}, {"[I", 1},
      {"javafoo/Bar", 0}, {"java", 0}, {"javax", 0}, {"javaxy/Z", 0}, {"nor/q", 0}, {"com/x/Y", 0}, {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.system, ooString_IsSystemClassName(c.name)) << c.name;
}

TEST_F(Strings, FormatterPrintsStrings) {
  char text[64];
  ooFormat_snprintf(text, sizeof(text), "<%S>", Utf8("caf\xC3\xA9"));
  EXPECT_STREQ("<caf\xC3\xA9>", text);
  ooString* latin = ooString_New("\xE9t\xE9", 3);
  ooFormat_snprintf(text, sizeof(text), "<%S>", latin);
  EXPECT_STREQ("<\xC3\xA9t\xC3\xA9>", text);
  // The chars were encoded straight into the output, so printing a String does not add a UTF-8
  // form to it.
  EXPECT_EQ(nullptr, latin->fUTFText);
  ooFormat_snprintf(text, sizeof(text), "<%S>", (ooString*)nullptr);
  EXPECT_STREQ("<(null)>", text);
  // The address of a stack variable stands for a pointer that is no heap object; the formatter
  // reports it as invalid instead of reading it as a String.
  u32 local = 0;
  ooFormat_snprintf(text, sizeof(text), "%S", &local);
  EXPECT_EQ(0, strncmp(text, "(invalid:", 9));
  // Another kind of object is not read as a String.
  ooFormat_snprintf(text, sizeof(text), "<%S>", ooArray_New(w->ArrayOf(w->fInt), 1));
  // The int array is a real heap object, so the invalid mark does not appear; its class is not
  // String and nothing is printed between the brackets.
  EXPECT_STREQ("<>", text);
}

}  // namespace
