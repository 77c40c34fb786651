// MD5 and HMAC-MD5 for the record MAC natives.
#include "natives/security/ooMD5.h"

#include <string.h>

namespace {

// Hashes a byte stream in 64-byte blocks: Update counts the bits, runs Transform on each full
// block and keeps the rest in fBuffer, and Final sends the padding through Update. The HMAC part
// drives one ooMD5 twice, for the inner hash over the message and for the outer hash over that
// digest. Init must come before Update, and an ooHMAC needs SetKey as well. Between SetKey and
// Final the shared ooMD5 must not be used for anything else.
inline u32 rotl(u32 value, u32 bits) { return (value << bits) | (value >> (32 - bits)); }

const u32 kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Row i >> 4, column i & 3: step 17 rotates by 9. All values lie between 4 and 23, which keeps
// both shifts in rotl below 32.
const u8 kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

}  // namespace

void ooMD5::Init() {
  fState[0] = 0x67452301;
  fState[1] = 0xEFCDAB89;
  fState[2] = 0x98BADCFE;
  fState[3] = 0x10325476;
  fCount[0] = fCount[1] = 0;
  memset(fBuffer, 0, sizeof(fBuffer));
  memset(fDigest, 0, sizeof(fDigest));
  fFinalized = 0;
}

void ooMD5::Transform(const u8* block) {
  u32 x[16];
  for (u32 i = 0; i < 16; i++) {
    // Built byte by byte as little-endian, so the block needs no alignment and the host's byte
    // order does not matter.
    x[i] = (u32)block[4 * i] | ((u32)block[4 * i + 1] << 8) | ((u32)block[4 * i + 2] << 16) |
           ((u32)block[4 * i + 3] << 24);
  }
  u32 a = fState[0], b = fState[1], c = fState[2], d = fState[3];
  for (u32 i = 0; i < 64; i++) {
    u32 f, g;
    switch (i >> 4) {
      case 0:
        f = (b & c) | (~b & d);
        g = i;
        break;
      case 1:
        f = (d & b) | (~d & c);
        // Each round visits all 16 words in another order; this one starts with 1, 6, 11, 0.
        g = (5 * i + 1) & 15;
        break;
      case 2:
        f = b ^ c ^ d;
        g = (3 * i + 5) & 15;
        break;
      default:
        f = c ^ (b | ~d);
        g = (7 * i) & 15;
        break;
    }
    u32 next = b + rotl(a + f + kSines[i] + x[g], kShifts[i >> 4][i & 3]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  fState[0] += a;
  fState[1] += b;
  fState[2] += c;
  fState[3] += d;
}

void ooMD5::Update(const u8* bytes, u32 count) {
  if (fFinalized) return;
  // Taken before the count changes, since it is the number of bytes already in fBuffer.
  u32 held = (fCount[0] >> 3) & 63;
  u32 low = fCount[0] + (count << 3);
  if (low < fCount[0]) fCount[1]++;
  fCount[0] = low;
  // Adds the three bits that the shift by 3 dropped: a count of 0x20000000 adds 0 to the low word
  // and 1 here.
  fCount[1] += count >> 29;
  if (held != 0) {
    u32 take = count < 64 - held ? count : 64 - held;
    memcpy(fBuffer + held, bytes, take);
    held += take;
    bytes += take;
    count -= take;
    if (held < 64) return;
    Transform(fBuffer);
  }
  while (count >= 64) {
    Transform(bytes);
    bytes += 64;
    count -= 64;
  }
  memcpy(fBuffer, bytes, count);
}

void ooMD5::Final(u8* output, u32 offset) {
  if (fFinalized) return;
  u8 length[8];
  // Saved before padding, because the Update calls below raise fCount too.
  for (u32 i = 0; i < 8; i++) length[i] = (u8)(fCount[i >> 2] >> (8 * (i & 3)));
  u32 held = (fCount[0] >> 3) & 63;
  // Leaves exactly 8 bytes for the length: 55 held bytes take 1 byte of padding, 56 take 64.
  u32 padding = held < 56 ? 56 - held : 120 - held;
  u8 pad[64];
  memset(pad, 0, sizeof(pad));
  pad[0] = 0x80;
  Update(pad, padding);
  Update(length, 8);
  for (u32 i = 0; i < 16; i++) fDigest[i] = (u8)(fState[i >> 2] >> (8 * (i & 3)));
  memcpy(output + offset, fDigest, sizeof(fDigest));
  // Set last, since Update ignores input once it is set.
  fFinalized = 1;
}

void ooHMAC::Init(ooMD5* md5) {
  fMD5 = md5;
  fDigestLength = kMD5DigestLength;
  fFinished = 0;
  memset(fInnerPad, 0, sizeof(fInnerPad));
  memset(fOuterPad, 0, sizeof(fOuterPad));
}

void ooHMAC::SetKey(const u8* key, u32 length) {
  memset(fInnerPad, 0, sizeof(fInnerPad));
  memset(fOuterPad, 0, sizeof(fOuterPad));
  if (length <= 64) {
    memcpy(fInnerPad, key, length);
  } else {
    fMD5->Init();
    fMD5->Update(key, length);
    fMD5->Final(fInnerPad, 0);
  }
  // A digest fills only 16 bytes, so the other 48 are still zero from the memset.
  memcpy(fOuterPad, fInnerPad, sizeof(fOuterPad));
  for (u32 i = 0; i < 64; i++) {
    fInnerPad[i] ^= 0x36;
    fOuterPad[i] ^= 0x5c;
  }
  // Needed after a long key, whose Final left the ooMD5 closed to updates.
  fMD5->Init();
  fMD5->Update(fInnerPad, 64);
  fFinished = 0;
}

void ooHMAC::Update(const u8* bytes, u32 count) { fMD5->Update(bytes, count); }

void ooHMAC::Final(u8* output, u32 offset) {
  u8 inner[kMD5DigestLength];
  fMD5->Final(inner, 0);
  // Reopens the hash for the outer pass; the inner digest is already copied out.
  fMD5->Init();
  fMD5->Update(fOuterPad, 64);
  fMD5->Update(inner, sizeof(inner));
  fMD5->Final(output, offset);
  fMD5->Init();
  fMD5->Update(fInnerPad, 64);
  fFinished = 1;
}
