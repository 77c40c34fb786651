// Bounded copy of a NUL-terminated text: the destination always ends with a NUL.
#ifndef OO_CSTRING_H
#define OO_CSTRING_H

#include "platform/ooTypes.h"

// Copies at most size - 1 bytes of source and a NUL into destination (nothing when size is 0);
// returns destination. The first word is not used.
char* ooCString_CopyBounded(u32 ignored, const char* source, char* destination, u32 size);

#endif
