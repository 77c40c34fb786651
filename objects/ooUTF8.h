// Modified UTF-8 (the VM's text form: U+0000 is C0 80, surrogates are encoded one by one) and
// the standard UTF-8 to UTF-16 conversion. The decoders are lenient by design; none of them
// reads past a NUL of a NUL-terminated text or past the end of a counted one.
#ifndef OO_UTF8_H
#define OO_UTF8_H

#include "platform/ooTypes.h"

struct ooArray;

// Encoded size of one char: 1 for U+0001-U+007F, 2 for U+0000 and U+0080-U+07FF, else 3.
inline u32 ooUTF8_CharSize(u32 ch) { return (ch >= 1 && ch <= 0x7F) ? 1 : (ch <= 0x7FF ? 2 : 3); }

// Writes the char's bytes at *cursor and advances it. Returns bytesLeft minus the char's
// size; when that is negative nothing is written.
i32 ooUTF8_EncodeChar(u8** cursor, i32 bytesLeft, u32 ch);
// One char, advancing 1-3 bytes. A lead byte without its continuation bytes stands for
// itself (an E0-EF lead with one continuation byte consumes both); 80-BF and F0-FF likewise.
u32 ooUTF8_DecodeChar(const u8** cursor);
// Advances over one char: 2 for a C0-DF lead (1 when a NUL follows), 2 or 3 for an E0-EF
// lead as in decoding, else 1.
void ooUTF8_SkipChar(const u8** cursor);
// Copies one char's bytes, stopping early at a missing continuation byte.
void ooUTF8_CopyChar(const u8** source, u8** destination);
// Encoded size of the chars plus 1 for the NUL.
u32 ooUTF8_Length(const u16* chars, u32 count);
// Chars of a NUL-terminated text by the SkipChar rule.
u32 ooUTF8_CountChars(const u8* text);
// Chars of a counted run, checking lead bytes: 1 and the count in *outCount, or 0 when a
// lead byte is 80-BF or F0-FF. A C0-DF lead counts two bytes, an E0-EF lead one to three as
// in decoding; a sequence cut by the end counts one char.
int ooUTF8_CountCharsValid(const u8* bytes, u32 length, u32* outCount);
// As ooUTF8_CountCharsValid; a bad lead byte throws UTFDataFormatException (no message).
u32 ooUTF8_CountCharsChecked(const u8* bytes, u32 length);
// Leading bytes that form whole, well-formed modified UTF-8 chars (a zero byte ends them).
u32 ooUTF8_ValidPrefixLength(const u8* bytes, u32 length);
// 1 when length is 1-4 and the bytes are one legal UTF-8 sequence: standard UTF-8 except
// that encoded surrogates (ED A0-BF ..) pass, and so does C0 80 in this pointer form.
int ooUTF8_IsLegalSequence(const u8* bytes, i32 length);
// The same test (without the C0 80 rule) on length bytes of a byte[] from start; a null
// array throws NullPointerException, a range outside it ArrayIndexOutOfBoundsException.
int ooUTF8_IsLegalSequenceInArray(ooArray* array, i32 start, i32 length);
// 1 for exactly the nine primitive type names ("void", "int", ...).
int ooUTF8_IsPrimitiveTypeName(const char* text);

// Standard UTF-8 to UTF-16. Results of ConvertUTF8toUTF16.
enum {
  kConversionOK = 0,
  kConversionSourceExhausted = 1,  // the source ends inside a sequence (left at its start)
  kConversionTargetExhausted = 2,  // no room for the next unit(s) (source left at the sequence)
  kConversionSourceIllegal = 3,    // strict mode: an illegal sequence (source left at it)
};
// Modes.
enum {
  kConversionStrict = 1,   // every sequence must pass ooUTF8_IsLegalSequence
  kConversionLenient = 2,  // anything decodes; values above U+10FFFF, F8-FF leads and
                           // non-shortest forms other than C0 80 give U+FFFD
  kConversionReplace = 3,  // text from the host: each ill-formed part (the longest run of bytes
                           // that begins a legal sequence, else one byte) gives one U+FFFD
};
// Surrogate code units decoded from 3-byte sequences are stored unchanged (so a pair written
// as two sequences comes through), except in replace mode, where they are ill-formed; values
// above U+FFFF become a surrogate pair. Replace mode never stops on the source: at most one
// unit per byte.
int ConvertUTF8toUTF16(const u8** sourceStart, const u8* sourceEnd, u16** targetStart, u16* targetEnd,
                       int mode);

#endif
