// java.lang.String: a heap object holding its text as UTF-16 chars in a char[] and/or as a
// NUL-terminated modified UTF-8 text (inline behind the record when short), each made on
// demand from the other. Operations keep the constant and weak-intern bits of fUTFLengthFlags;
// a failed creation leaves the String valid and empty.
#ifndef OO_STRING_H
#define OO_STRING_H

#include <stddef.h>

#include "objects/ooObject.h"
#include "platform/ooTypes.h"

// Record (40 bytes, 4 of them the start of the inline text):
//   0 fVTable        4 fMonitor        8 fUnicodeOffset   12 fCharLength
//  16 fUnicodeChars 20 fHashCode      24 fUTFLengthFlags  28 fLink
//  32 fUTFText      36 inline text ...
//
// fUTFLengthFlags:
//   31 ........................ 3   2      1        0
//  +------------------------------+------+--------+-------+
//  | UTF-8 byte length (no NUL)   | weak | inline | const |
//  +------------------------------+------+--------+-------+
struct ooString : ooObject {
  i32 fUnicodeOffset;      // first char's index in fUnicodeChars; 0 for Strings made from UTF-8
  u32 fCharLength;         // number of UTF-16 chars
  ooArray* fUnicodeChars;  // char[] of the UTF-16 form, 0 while only the UTF-8 form exists
  i32 fHashCode;           // cached hash, 0 = not computed
  u32 fUTFLengthFlags;     // see the diagram
  u32 fLink;               // chain word of the tables that hold Strings, 0 in a new String
  u8* fUTFText;            // NUL-terminated modified UTF-8, 0 while only the UTF-16 form exists
  u8 fInlineText[4];       // start of an inline text (the object is allocated larger)
};
OO_ASSERT_OFFSET(ooString, fUnicodeOffset, 8)
OO_ASSERT_OFFSET(ooString, fCharLength, 12)
OO_ASSERT_OFFSET(ooString, fUnicodeChars, 16)
OO_ASSERT_OFFSET(ooString, fHashCode, 20)
OO_ASSERT_OFFSET(ooString, fUTFLengthFlags, 24)
OO_ASSERT_OFFSET(ooString, fLink, 28)
OO_ASSERT_OFFSET(ooString, fUTFText, 32)
OO_ASSERT_OFFSET(ooString, fInlineText, 36)
static_assert(sizeof(ooString) == 40, "String layout");

static const u32 ooString_BaseSize = 40;
static const u32 kStringConstant = 1u;       // never freed by the sweep
static const u32 kStringInline = 2u;         // fUTFText points at fInlineText
static const u32 kStringWeakIntern = 4u;     // intern the constant-string table may drop
static const u32 kStringFlagMask = 7u;
static const u32 kStringLengthShift = 3;
static const u32 kStringInlineMax = 32;      // longest text that may go inline

inline u32 ooString_UTFLength(const ooString* string) { return string->fUTFLengthFlags >> kStringLengthShift; }
inline bool ooString_IsInline(const ooString* string) { return (string->fUTFLengthFlags & kStringInline) != 0; }

// ---- Creation. Each returns a new String of the Java heap (protect it as usual); each may
// collect and throw OutOfMemoryError.

// Bytes taken one to one as chars 0x00-0xFF (ISO 8859-1); length -1: up to the NUL.
// UTF-16 form only.
ooString* ooString_New(const char* bytes, i32 length);
ooString* ooString_NewFromCString(const char* text);
// Modified UTF-8 (length -1: up to the NUL); bytes 0 gives zero-filled room of that length.
// Bad text throws UTFDataFormatException with the text as its message.
ooString* ooString_NewEx(const u8* bytes, i32 length, int constant);
// UTF-16 chars (count -1: up to a zero char) encoded into a UTF-8-only String.
ooString* ooString_NewFromUnicode(const u16* chars, i32 count);
ooString* ooString_NewFromUnicodeZ(const u16* chars);
// A char[] region, shared with the String or copied into a new char[].
ooString* ooString_NewFromCharArray(ooArray* chars, i32 offset, i32 count, int share);
// Standard UTF-8 (supplementary characters become surrogate pairs); 0 when the conversion
// fails. Throws nothing but OutOfMemoryError of the String itself.
ooString* ooString_NewFromStandardUTF8(const u8* bytes, u32 length, int lenient);
// Text from the host (program arguments, property definitions) read as standard UTF-8:
// supplementary characters become surrogate pairs, each ill-formed part one U+FFFD.
// Throws OutOfMemoryError only.
ooString* ooString_NewFromHostText(const u8* bytes, u32 length);
ooString* ooString_Concat(ooString* a, ooString* b);
ooString* ooString_ConcatChars(ooString* a, const char* text);
ooString* ooString_ConcatBytes(const u8* a, u32 lengthA, const u8* b, u32 lengthB);
// Copy of the UTF-8 text with '/' turned into '.' (toDots) or '.' into '/'.
ooString* ooString_NewWithSeparators(ooString* string, int toDots);
ooString* ooString_NewPath(const char* directory, const char* name);
ooString* ooString_NewChildPath(ooString* directory, const char* name);
ooString* ooString_NewPathFromUnicode(const u16* directory, const u16* name);
ooString* ooString_NewCanonicalPath(const char* path);

// ---- Forms and access.

// The NUL-terminated UTF-8 text, made first when missing.
const char* ooString_EnsureUTF8(ooString* string);
// Makes the char[] form when missing.
void ooString_EnsureUnicode(ooString* string);
u32 ooString_GetUTFLength(ooString* string);
// fCharLength; null throws NullPointerException.
u32 ooString_Length(ooString* string);
void ooString_GetChars(ooString* string, u16* destination);
// Chars start..end-1 decoded from the UTF-8 text (which must exist).
void ooString_GetCharRegion(ooString* string, u32 start, u32 end, u16* destination);
// The text NUL-terminated in buffer, or (mayAllocate) in a new native block the caller frees
// with ooMemory_Free when it does not fit. *outLength: text bytes stored.
char* ooString_GetUTFChars(ooString* string, char* buffer, u32 size, u32* outLength, int mayAllocate);
// As ooString_GetUTFChars with separators turned; a new block when the length >= size.
char* ooString_GetSeparatedChars(ooString* string, char* buffer, u32 size, int toDots);
// At most size - 1 bytes, always NUL-terminated; a null String gives "". Never allocates.
void ooString_CopyUTF8(ooString* string, char* buffer, u32 size);
void ooString_GetLatin1Chars(ooString* string, char* buffer, u32 size);
ooArray* ooString_ToByteArray(ooString* string);
// 0 when both hold the same chars, else -1 or 1.
i32 ooString_Compare(ooString* a, ooString* b);
// Offsets beyond a String give -1; see the source for the result rules.
i32 ooString_RegionCompare(ooString* a, ooString* b, int exactCase, i32 offsetA, i32 offsetB, i32 length);
int ooString_EndsWith(ooString* string, const char* bytes, i32 length);
int ooString_IsValidClassName(ooString* string, int allowDots);
int ooString_IsSystemClassName(const char* name);

// Sets the class word of a String made before java/lang/String was loaded.
void ooString_InitHeader(ooString* string);
// Returns an outline text to the system heap (the sweep, for a dead String); fUTFText
// becomes 0. An inline or missing text is left alone.
void ooString_FreeText(ooString* string);

#endif
