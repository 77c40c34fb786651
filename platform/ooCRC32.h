// The standard reflected CRC-32 (polynomial 0xEDB88320, as in ZIP and zlib): the hash of class
// names, interned names, signature keys and hash-table keys. Hash values are stored in tables:
// the byte order each function feeds in must never change.
#ifndef OO_CRC32_H
#define OO_CRC32_H

#include "platform/ooTypes.h"

// CRC-32 of at most n bytes of the NUL-terminated text (stopping at the NUL); 0 for an empty
// text or n = 0.
u32 ooCRC32_String(const char* text, u32 n);
// CRC-32 of the value's four bytes, most significant first.
u32 ooCRC32_Word(u32 value);

#endif
