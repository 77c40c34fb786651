// The VM's one SHA-1 (FIPS 180-1): a plain hashing context and its operations. A context
// holds no pointers and may live anywhere (native heap, stack); the core keeps no global
// state, so contexts need no lock of their own.
#ifndef OO_SHA1_H
#define OO_SHA1_H

#include <stddef.h>

#include "platform/ooTypes.h"

//   offset  field        meaning
//   0       fDigest[5]   chaining values H0..H4, native integers
//   20      fCountLow    low 32 bits of the bit count hashed so far
//   24      fCountHigh   high 32 bits of that count
//   28      fData[16]    the block: raw bytes until complete, then 16 big-endian words as
//                        native integers
//   92      fLocal       bytes held in fData (0..63 between calls)
struct ooSHA1Context {
  u32 fDigest[5];
  u32 fCountLow;
  u32 fCountHigh;
  u32 fData[16];
  i32 fLocal;
};
static_assert(sizeof(ooSHA1Context) == 96, "ooSHA1Context layout");
static_assert(offsetof(ooSHA1Context, fCountLow) == 20, "ooSHA1Context layout");
static_assert(offsetof(ooSHA1Context, fData) == 28, "ooSHA1Context layout");
static_assert(offsetof(ooSHA1Context, fLocal) == 92, "ooSHA1Context layout");

const u32 kSHA1DigestLength = 20;

// Starts a message; the block buffer keeps its bytes.
void ooSHA1_Init(ooSHA1Context* context);
void ooSHA1_Update(ooSHA1Context* context, const u8* bytes, u32 count);
// Pads and hashes the end; fDigest then holds the digest. The context needs ooSHA1_Init
// before another message.
void ooSHA1_Final(ooSHA1Context* context);
// The 20 digest bytes of a finished context, H0 big-endian first.
void ooSHA1_Digest(const ooSHA1Context* context, u8* out);
void ooSHA1_Transform(ooSHA1Context* context);
// Reverses the bytes of each whole 4-byte group of the first count bytes.
void ooSHA1_SwapBlock(void* buffer, u32 count);

#endif
