// MD5 (RFC 1321) and HMAC over it (RFC 2104), used only by the record MAC natives. Both are
// plain records that may live on the stack; an ooHMAC points at the ooMD5 it drives.
#ifndef OO_MD5_H
#define OO_MD5_H

#include "platform/ooTypes.h"

const u32 kMD5DigestLength = 16;

struct ooMD5 {
  u32 fState[4];   // A B C D
  u32 fCount[2];   // message length in bits, low word first
  u8 fBuffer[64];  // the current block's bytes
  u8 fDigest[16];  // valid once fFinalized
  u8 fFinalized;

  void Init();
  // Ignored once finalized.
  void Update(const u8* bytes, u32 count);
  // Writes the digest to output + offset and fDigest; a second call does nothing.
  void Final(u8* output, u32 offset);

 private:
  void Transform(const u8* block);
};

struct ooHMAC {
  ooMD5* fMD5;
  u32 fDigestLength;  // 16
  u8 fFinished;
  u8 fInnerPad[64];  // key, zero-filled, ^ 0x36
  u8 fOuterPad[64];  // key, zero-filled, ^ 0x5c

  void Init(ooMD5* md5);
  // A key over 64 bytes is replaced by its MD5 digest; starts the inner hash.
  void SetKey(const u8* key, u32 length);
  void Update(const u8* bytes, u32 count);
  // Writes the MAC to output + offset and restarts the inner hash for the same key.
  void Final(u8* output, u32 offset);
};

#endif
