// Operations on NUL-terminated byte texts beside the C library's. Case-insensitive forms fold
// each byte, widened as a signed value to a 16-bit char, with Character.toUpperCase.
// ooStrTok keeps one saved position for the whole VM: no two tokenizations may interleave.
#ifndef OO_STR_H
#define OO_STR_H

#include "platform/ooTypes.h"

// 0 when equal ignoring case; else folded(b) - folded(a) at the first difference (positive
// when a sorts first).
int ooStrICmp(const char* a, const char* b);
// As ooStrICmp over at most n bytes; 0 for n = 0.
int ooStrNICmp(const char* a, const char* b, u32 n);
// First position of pattern in text ignoring case; text for an empty pattern; 0 for none.
char* ooStrIStr(const char* text, const char* pattern);
// Last position holding ch (bytes compared as signed values), or 0; the NUL is never found.
char* ooStrRChr(const char* text, int ch);
// Next token of text (0: go on from the saved position) between the separators, or 0. Writes a
// NUL over the separator that ends the token.
char* ooStrTok(char* text, const char* separators);
// Appends at most n bytes of source to destination's text and NUL-terminates it.
char* ooStrNCat(char* destination, const char* source, u32 n);
// 1 for '0'-'9', else 0.
int ooCharIsDigit(int ch);

#endif
