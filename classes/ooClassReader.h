// A bounded reader over class bytes in both encodings: class files (big-endian words) and
// pre-parsed images (varints). Nothing is read at or beyond fEnd; a read that would be, or a
// value the caller refuses, sets the sticky fFailed and yields 0. Whoever started the read
// turns fFailed into ClassFormatError.
#ifndef OO_CLASS_READER_H
#define OO_CLASS_READER_H

#include "platform/ooTypes.h"

struct ooClassReader {
  const u8* fStart;
  const u8* fPosition;
  const u8* fEnd;
  u8 fFailed;
};

inline void ooClassReader_Init(ooClassReader* reader, const u8* bytes, u32 length) {
  reader->fStart = bytes;
  reader->fPosition = bytes;
  reader->fEnd = bytes + length;
  reader->fFailed = 0;
}

inline u32 ooClassReader_Left(const ooClassReader* reader) {
  return reader->fFailed ? 0 : (u32)(reader->fEnd - reader->fPosition);
}

inline void ooClassReader_Fail(ooClassReader* reader) { reader->fFailed = 1; }

inline u32 ooClassReader_ReadBE(ooClassReader* reader, u32 n) {
  if (ooClassReader_Left(reader) < n) {
    ooClassReader_Fail(reader);
    return 0;
  }
  u32 value = 0;
  for (u32 i = 0; i < n; i++) value = value << 8 | *reader->fPosition++;
  return value;
}

inline u32 ooClassReader_ReadU1(ooClassReader* reader) { return ooClassReader_ReadBE(reader, 1); }
inline u32 ooClassReader_ReadU2(ooClassReader* reader) { return ooClassReader_ReadBE(reader, 2); }
inline u32 ooClassReader_ReadU4(ooClassReader* reader) { return ooClassReader_ReadBE(reader, 4); }

// 7-bit groups, least significant first, at most five; a fifth group above 0x0F is refused.
inline u32 ooClassReader_ReadVarInt(ooClassReader* reader) {
  u32 value = 0;
  for (u32 i = 0; i < 5 && ooClassReader_Left(reader) > 0; i++) {
    u8 byte = *reader->fPosition++;
    if (i == 4 && byte > 0x0F) break;
    value |= (u32)(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) return value;
  }
  ooClassReader_Fail(reader);
  return 0;
}

// A count or index: a varint in a pre-parsed image, a u16 in a class file.
inline u32 ooClassReader_ReadNumber(ooClassReader* reader, bool preparsed) {
  return preparsed ? ooClassReader_ReadVarInt(reader) : ooClassReader_ReadU2(reader);
}

#endif
