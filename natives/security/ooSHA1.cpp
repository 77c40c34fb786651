// SHA-1 core: updates copy whole blocks once into fData and transform them there.
#include "natives/security/ooSHA1.h"

#include <string.h>

namespace {

// Computes SHA-1 in a context the caller owns, in the order Init, Update as often as needed,
// Final, Digest. fData is both the byte buffer and the word block, so a full block goes through
// ooSHA1_SwapBlock before ooSHA1_Transform reads it. That swap gives the right words on a
// little-endian machine.
inline u32 rotl(u32 value, u32 bits) { return (value << bits) | (value >> (32 - bits)); }

}  // namespace

void ooSHA1_Init(ooSHA1Context* context) {
  context->fDigest[0] = 0x67452301;
  context->fDigest[1] = 0xEFCDAB89;
  context->fDigest[2] = 0x98BADCFE;
  context->fDigest[3] = 0x10325476;
  context->fDigest[4] = 0xC3D2E1F0;
  context->fCountLow = 0;
  context->fCountHigh = 0;
  // Old bytes in fData need no clearing: Update and Final overwrite them before they are hashed.
  context->fLocal = 0;
}

// Bytes 01 02 03 04 become 04 03 02 01, which a little-endian load reads as 0x01020304. A tail
// shorter than 4 bytes is left alone.
void ooSHA1_SwapBlock(void* buffer, u32 count) {
  u8* bytes = (u8*)buffer;
  for (u32 i = 0; i + 4 <= count; i += 4) {
    u8 b0 = bytes[i], b1 = bytes[i + 1];
    bytes[i] = bytes[i + 3];
    bytes[i + 1] = bytes[i + 2];
    bytes[i + 2] = b1;
    bytes[i + 3] = b0;
  }
}

void ooSHA1_Transform(ooSHA1Context* context) {
  u32 w[80];
  for (u32 t = 0; t < 16; t++) w[t] = context->fData[t];
  for (u32 t = 16; t < 80; t++) w[t] = rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
  u32 a = context->fDigest[0], b = context->fDigest[1], c = context->fDigest[2];
  u32 d = context->fDigest[3], e = context->fDigest[4];
  for (u32 t = 0; t < 80; t++) {
    u32 f, k;
    if (t < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999;
    } else if (t < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1;
    } else if (t < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6;
    }
    u32 next = rotl(a, 5) + f + e + w[t] + k;
    e = d;
    d = c;
    c = rotl(b, 30);
    b = a;
    a = next;
  }
  context->fDigest[0] += a;
  context->fDigest[1] += b;
  context->fDigest[2] += c;
  context->fDigest[3] += d;
  context->fDigest[4] += e;
}

void ooSHA1_Update(ooSHA1Context* context, const u8* bytes, u32 count) {
  u32 low = context->fCountLow + (count << 3);
  // A sum smaller than before means the low word wrapped, so one is carried.
  if (low < context->fCountLow) context->fCountHigh++;
  context->fCountLow = low;
  context->fCountHigh += count >> 29;
  u8* block = (u8*)context->fData;
  if (context->fLocal != 0) {
    u32 room = 64 - (u32)context->fLocal;
    u32 take = count < room ? count : room;
    memcpy(block + context->fLocal, bytes, take);
    context->fLocal += (i32)take;
    bytes += take;
    count -= take;
    // The block is still partial, and fLocal already counts the new bytes.
    if (context->fLocal < 64) return;
    ooSHA1_SwapBlock(block, 64);
    ooSHA1_Transform(context);
  }
  while (count >= 64) {
    memcpy(block, bytes, 64);
    ooSHA1_SwapBlock(block, 64);
    ooSHA1_Transform(context);
    bytes += 64;
    count -= 64;
  }
  memcpy(block, bytes, count);
  context->fLocal = (i32)count;
}

void ooSHA1_Final(ooSHA1Context* context) {
  u8* block = (u8*)context->fData;
  // Equals fLocal, and is at most 63, so the marker byte always fits.
  u32 i = (context->fCountLow >> 3) & 63;
  block[i] = 0x80;
  // No room for the 8 length bytes: with i = 60 the marker and three zeros close this block, and
  // the length goes into another.
  if (i >= 56) {
    memset(block + i + 1, 0, 63 - i);
    ooSHA1_SwapBlock(block, 64);
    ooSHA1_Transform(context);
    // The last two words are skipped because the count overwrites them.
    memset(block, 0, 56);
  } else {
    memset(block + i + 1, 0, 55 - i);
  }
  // Must precede the count, which is stored as native words and would be reversed by a later swap.
  ooSHA1_SwapBlock(block, 64);
  context->fData[14] = context->fCountHigh;
  context->fData[15] = context->fCountLow;
  ooSHA1_Transform(context);
}

void ooSHA1_Digest(const ooSHA1Context* context, u8* out) {
  for (u32 i = 0; i < 5; i++) {
    u32 word = context->fDigest[i];
    // Shifting makes the output independent of byte order: 0x67452301 is written as 67 45 23 01.
    out[4 * i] = (u8)(word >> 24);
    out[4 * i + 1] = (u8)(word >> 16);
    out[4 * i + 2] = (u8)(word >> 8);
    out[4 * i + 3] = (u8)word;
  }
}
