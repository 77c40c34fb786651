// The SHA-1, MD5 and HMAC-MD5 cores against the standards' vectors and sha1sum.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "natives/security/ooMD5.h"
#include "natives/security/ooSHA1.h"

namespace {

// Feeds known messages to the native SHA-1, MD5 and HMAC objects and compares the results as
// lower-case hex text. sha1Of and md5Of run one whole message through a fresh object in the order
// the cores need: init, update, final, and for SHA-1 a separate step that reads the digest out.
// Tests that split the input, finish twice, reuse a key or look at the bit counters drive the
// objects directly, because the helpers hide that state.
std::string hex(const u8* bytes, u32 count) {
  std::string out;
  for (u32 i = 0; i < count; i++) {
    out += "0123456789abcdef"[bytes[i] >> 4];
    out += "0123456789abcdef"[bytes[i] & 15];
  }
  return out;
}

std::string sha1Of(const std::string& text) {
  ooSHA1Context context;
  ooSHA1_Init(&context);
  ooSHA1_Update(&context, (const u8*)text.data(), (u32)text.size());
  ooSHA1_Final(&context);
  u8 digest[20];
  ooSHA1_Digest(&context, digest);
  return hex(digest, 20);
}

std::string md5Of(const std::string& text) {
  ooMD5 md5;
  md5.Init();
  md5.Update((const u8*)text.data(), (u32)text.size());
  u8 digest[16];
  // The second argument is an offset into the output array, 0 here. SplitsAndSecondFinal passes 2
  // and finds the digest two bytes in.
  md5.Final(digest, 0);
  return hex(digest, 16);
}

TEST(SHA1Core, StandardVectors) {
  EXPECT_EQ(sha1Of("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(sha1Of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  EXPECT_EQ(sha1Of(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  // 1,000,000 bytes are exactly 15625 blocks of 64, so the padding falls in a block of its own.
  EXPECT_EQ(sha1Of(std::string(1000000, 'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
  // 55 bytes leave room for the length; 56 need a second block.
  EXPECT_EQ(sha1Of(std::string(55, 'a')), "c1c8bbdc22796e28c0e15163d20899b65621d65a");
  EXPECT_EQ(sha1Of(std::string(56, 'a')), "c2db330f6083854c99d4b5bfb6e8f29f201be699");
}

TEST(SHA1Core, SwapBlockRoundsDown) {
  u8 bytes[7] = {1, 2, 3, 4, 5, 6, 7};
  // Only whole 4-byte words are swapped. A count of 3 holds none, so nothing changes.
  ooSHA1_SwapBlock(bytes, 3);
  EXPECT_EQ(hex(bytes, 7), "01020304050607");
  // A count of 7 covers one word: 1 2 3 4 becomes 4 3 2 1, and the odd bytes 5 6 7 stay as they
  // are.
  ooSHA1_SwapBlock(bytes, 7);
  EXPECT_EQ(hex(bytes, 7), "04030201050607");
}

// Over 2^32 bits the count's high word carries: 513 MiB fed in 1 MiB blocks, the same bytes
// piped to sha1sum.
TEST(SHA1Core, StreamBeyondFourGibibits) {
  // Static keeps the 1 MiB buffer off the stack.
  static u8 block[1 << 20];
  for (u32 i = 0; i < sizeof(block); i++) block[i] = (u8)(i * 31);
  // mkstemp writes the final name over the X's, so this has to be a writable array and not a
  // string literal.
  char path[] = "/tmp/quirn-sha1sum-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  // Only the name is needed: the shell's redirection opens the file again by its path.
  close(fd);
  std::string command = std::string("sha1sum > ") + path;
  FILE* pipe = popen(command.c_str(), "w");
  ASSERT_NE(pipe, nullptr);
  ooSHA1Context context;
  ooSHA1_Init(&context);
  for (u32 k = 0; k < 513; k++) {
    // Changing the first byte makes neighbouring blocks differ, so a block dropped or fed twice
    // shows in the digest.
    block[0] = (u8)k;
    ooSHA1_Update(&context, block, sizeof(block));
    // The same buffer goes to sha1sum after Update has seen it, so an Update that altered its
    // input would make the two digests differ.
    ASSERT_EQ(fwrite(block, 1, sizeof(block), pipe), sizeof(block));
  }
  // pclose waits for the command to end, so the output file is complete before it is read below.
  ASSERT_EQ(pclose(pipe), 0);
  EXPECT_EQ(context.fCountHigh, 1u);
  EXPECT_EQ(context.fCountLow, 0x00800000u);  // 513 MiB = 2^32 + 2^23 bits
  ooSHA1_Final(&context);
  u8 digest[20];
  ooSHA1_Digest(&context, digest);
  char expected[41] = {0};
  FILE* result = fopen(path, "r");
  ASSERT_NE(result, nullptr);
  // sha1sum prints the 40 hex digits first and the file name after them. The 41st element stays
  // zero and ends the string.
  ASSERT_EQ(fread(expected, 1, 40, result), 40u);
  fclose(result);
  unlink(path);
  EXPECT_EQ(hex(digest, 20), expected);
}

TEST(MD5Core, RFC1321Vectors) {
  struct Case {
    const char* text;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Case& c : cases) EXPECT_EQ(md5Of(c.text), c.digest) << '"' << c.text << '"';
}

TEST(MD5Core, SplitsAndSecondFinal) {
  std::string text(200, 'x');
  // 13 is odd, so the 200 bytes are all different modulo 256 and a misplaced byte changes the
  // digest.
  for (u32 i = 0; i < text.size(); i++) text[i] = (char)(i * 13 + 1);
  std::string whole = md5Of(text);
  // 55 and 56 lie on either side of the point where the padding needs another block, 63 to 65
  // surround the block edge, and 128 is two full blocks.
  for (u32 split : {1u, 55u, 56u, 63u, 64u, 65u, 128u}) {
    ooMD5 md5;
    md5.Init();
    md5.Update((const u8*)text.data(), split);
    md5.Update((const u8*)text.data() + split, (u32)text.size() - split);
    u8 out[20];
    // The digest fills elements 2 to 17. The filler shows whether Final wrote in front of its
    // offset.
    memset(out, 0xEE, sizeof(out));
    md5.Final(out, 2);
    EXPECT_EQ(hex(out + 2, 16), whole) << "split " << split;
    EXPECT_EQ(hex(out, 2), "eeee");
    // Finalized: updates are ignored and a second Final writes nothing.
    md5.Update((const u8*)"more", 4);
    u8 again[16] = {0};
    md5.Final(again, 0);
    EXPECT_EQ(hex(again, 16), std::string(32, '0'));
    // The digest kept in the object survives both the ignored update and the second Final.
    EXPECT_EQ(hex(md5.fDigest, 16), whole);
  }
}

TEST(HMACCore, RFC2202Vectors) {
  struct Case {
    std::string key, data;
    const char* mac;
  } cases[] = {
      {std::string(16, '\x0b'), "Hi There", "9294727a3638bb1c13f48ef8158bfc9d"},
      {"Jefe", "what do ya want for nothing?", "750c783e6ab0b503eaa86e310a5db738"},
      {std::string(16, '\xaa'), std::string(50, '\xdd'), "56be34521d144c88dbb8c733f0e8b3f6"},
      {"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19",
       std::string(50, '\xcd'), "697eaf0aca3a3aea3a75164746ffaa79"},
      {std::string(16, '\x0c'), "Test With Truncation", "56461ef2342edc00f9bab995690efd4c"},
      {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
       "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd"},
      {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data",
       "6f630fad67cda0ee1fb1f562db3aa53e"},
  };
  for (const Case& c : cases) {
    ooMD5 md5;
    // hmac is handed a pointer to md5. Declared second, it is destroyed first, so md5 outlives it.
    ooHMAC hmac;
    hmac.Init(&md5);
    hmac.SetKey((const u8*)c.key.data(), (u32)c.key.size());
    // Twice with the same key: Final restarts the inner hash.
    for (int round = 0; round < 2; round++) {
      hmac.Update((const u8*)c.data.data(), (u32)c.data.size());
      u8 mac[16];
      hmac.Final(mac, 0);
      EXPECT_EQ(hex(mac, 16), c.mac) << '"' << c.data << "\" round " << round;
      // The flag is already 1 when round 1 starts, yet its Update must still count, unlike an
      // ooMD5 after Final.
      EXPECT_EQ(hmac.fFinished, 1);
    }
  }
}

}  // namespace
