// CRC-32, text buffers, local buffers and the bounded copy.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include "platform/ooCRC32.h"
#include "platform/ooCString.h"
#include "platform/ooLocalBuffer.h"
#include "platform/ooTextBuffer.h"

namespace {

TEST(CRC32, KnownValuesAndLimits) {
  EXPECT_EQ(0x352441C2u, ooCRC32_String("abc", 100));
  EXPECT_EQ(0xCBF43926u, ooCRC32_String("123456789", 9));  // the standard check value
  EXPECT_EQ(ooCRC32_String("abc", 3), ooCRC32_String("abcdef", 3));
  EXPECT_NE(ooCRC32_String("abcdef", 4), ooCRC32_String("abcdef", 3));
  EXPECT_EQ(0u, ooCRC32_String("", 10));
  EXPECT_EQ(0u, ooCRC32_String("abc", 0));
  // Only the first 40 bytes count, as the name tables use it.
  std::string a(40, 'x'), b(40, 'x');
  a += "tail-one";
  b += "another-tail";
  EXPECT_EQ(ooCRC32_String(a.c_str(), 40), ooCRC32_String(b.c_str(), 40));
  EXPECT_EQ(ooCRC32_String("abcd", 4), ooCRC32_Word(0x61626364));
  EXPECT_EQ(0x2144DF1Cu, ooCRC32_Word(0));  // four zero bytes
}

TEST(TextBuffer, FixedBufferSetsTheStickyErrorFlag) {
  ooTextBuffer b(8, 0, 0);
  ASSERT_NE(nullptr, b.fData);
  EXPECT_STREQ("", b.fData);
  b.Append("1234567", 0xFFFFFFFFu);
  EXPECT_STREQ("1234567", b.fData);
  EXPECT_EQ(0, b.fError);
  b.Append("x", 1);
  EXPECT_EQ(1, b.fError);
  EXPECT_STREQ("1234567", b.fData);
  EXPECT_EQ(8u, b.fCapacity);
}

TEST(TextBuffer, GrowsByTheIncrementOrToFit) {
  ooTextBuffer b(8, 0, 16);
  b.Append("1234567", 0xFFFFFFFFu);
  b.Append("x", 1);
  EXPECT_EQ(0, b.fError);
  EXPECT_EQ(24u, b.fCapacity);
  EXPECT_STREQ("1234567x", b.fData);

  // An append longer than the increment grows the block to fit, and later appends stay inside.
  ooTextBuffer c(8, 0, 4);
  std::string hundred(100, 'a');
  c.Append(hundred.c_str(), 100);
  EXPECT_EQ(100u, c.fLength);
  EXPECT_GT(c.fCapacity, 100u);
  c.Append("b", 1);
  c.Append("cd", 0xFFFFFFFFu);
  EXPECT_EQ(0, c.fError);
  EXPECT_EQ(hundred + "bcd", std::string(c.fData));
  EXPECT_EQ(103u, c.fLength);
  EXPECT_GT(c.fCapacity, c.fLength);
}

TEST(TextBuffer, CallerStorageAndRelease) {
  char storage[9];
  memset(storage, 'Z', sizeof storage);
  {
    ooTextBuffer b(8, storage, 8);
    EXPECT_EQ(0, b.fOwnsData);
    EXPECT_STREQ("", storage);
    b.Append("abc", 3);
    EXPECT_STREQ("abc", storage);
    b.Append("defghij", 7);  // leaves the caller's block for an owned one
    EXPECT_EQ(1, b.fOwnsData);
    EXPECT_STREQ("abcdefghij", b.fData);
    b.Release();
    EXPECT_EQ(nullptr, b.fData);
    EXPECT_EQ(1, b.fError);
    b.Append("more", 4);  // dropped, not written anywhere
    EXPECT_EQ(nullptr, b.fData);
  }
  EXPECT_STREQ("abc", storage);
}

TEST(LocalBuffer, InlineAndHeapStorage) {
  ooLocalBuffer* b = (ooLocalBuffer*)malloc(sizeof(ooLocalBuffer));
  b->Init();
  EXPECT_EQ(b->fInline, b->fData);
  EXPECT_EQ(5000u, b->fCapacity);
  b->fData = (u8*)malloc(9000);
  b->fCapacity = 9000;
  b->Release();  // frees the block (checked by the address sanitizer)
  EXPECT_EQ(b->fInline, b->fData);
  EXPECT_EQ(5000u, b->fCapacity);
  b->Release();  // inline storage is never freed
  EXPECT_EQ(b->fInline, b->fData);
  free(b);
}

TEST(CString, CopyBounded) {
  char out[8];
  memset(out, 'Z', sizeof out);
  EXPECT_EQ(out, ooCString_CopyBounded(0, "abcdefghij", out, 5));
  EXPECT_STREQ("abcd", out);
  EXPECT_EQ('Z', out[5]);
  ooCString_CopyBounded(0, "ab", out, 8);
  EXPECT_STREQ("ab", out);
  ooCString_CopyBounded(0, "xyz", out, 1);
  EXPECT_STREQ("", out);
  out[0] = 'Q';
  ooCString_CopyBounded(0, "xyz", out, 0);
  EXPECT_EQ('Q', out[0]);
}

}  // namespace
