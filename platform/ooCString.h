// Small helpers for NUL-terminated texts: bounded copies (the destination always ends with
// a NUL) and copies and joins in new[] blocks.
#ifndef OO_CSTRING_H
#define OO_CSTRING_H

#include "platform/ooTypes.h"

// Copies at most size - 1 bytes of source and a NUL into destination (nothing when size is 0);
// returns destination. The first word is not used.
char* ooCString_CopyBounded(u32 ignored, const char* source, char* destination, u32 size);

// A copy of text in a new[] block.
char* ooCString_Copy(const char* text);
// first + separator + second in a new[] block sized for them.
char* ooCString_Join(const char* first, const char* separator, const char* second);

#endif
