// Modified UTF-8 primitives and the standard UTF-8 to UTF-16 conversion; see the header.
// Every loop here is bounded by a NUL or by the given end: input texts come from class files,
// JAR entries and Java code and may be malformed in any way.
#include "objects/ooUTF8.h"

#include <string.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "objects/ooObject.h"

static inline bool isContinuation(u8 byte) { return (byte & 0xC0) == 0x80; }

i32 ooUTF8_EncodeChar(u8** cursor, i32 bytesLeft, u32 ch) {
  ch &= 0xFFFF;
  u32 size = ooUTF8_CharSize(ch);
  i32 left = bytesLeft - (i32)size;
  if (left < 0) return left;
  u8* out = *cursor;
  if (size == 1) {
    out[0] = (u8)ch;
  } else if (size == 2) {
    out[0] = (u8)((ch >> 6) | 0xC0);
    out[1] = (u8)((ch & 0x3F) | 0x80);
  } else {
    out[0] = (u8)((ch >> 12) | 0xE0);
    out[1] = (u8)(((ch >> 6) & 0x3F) | 0x80);
    out[2] = (u8)((ch & 0x3F) | 0x80);
  }
  *cursor = out + size;
  return left;
}

u32 ooUTF8_DecodeChar(const u8** cursor) {
  const u8* in = *cursor;
  u32 lead = in[0];
  if (lead >= 0xC0 && lead <= 0xDF) {
    if (isContinuation(in[1])) {
      *cursor = in + 2;
      return ((lead & 0x1F) << 6) + (in[1] & 0x3F);
    }
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    if (isContinuation(in[1])) {
      if (isContinuation(in[2])) {
        *cursor = in + 3;
        return ((lead & 0x0F) << 12) + ((in[1] & 0x3F) << 6) + (in[2] & 0x3F);
      }
      *cursor = in + 2;
      return lead;
    }
  }
  *cursor = in + 1;
  return lead;
}

// Bytes of the char at in by the skip rule, never stepping over a NUL.
static inline u32 skipLength(const u8* in) {
  u32 lead = in[0];
  if (lead >= 0xC0 && lead <= 0xDF) return in[1] != 0 ? 2 : 1;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!isContinuation(in[1])) return 1;
    return isContinuation(in[2]) ? 3 : 2;
  }
  return 1;
}

void ooUTF8_SkipChar(const u8** cursor) { *cursor += skipLength(*cursor); }

void ooUTF8_CopyChar(const u8** source, u8** destination) {
  const u8* in = *source;
  u8* out = *destination;
  u32 lead = *in;
  *out++ = *in++;
  u32 continuations = (lead >= 0xC0 && lead <= 0xDF) ? 1 : (lead >= 0xE0 && lead <= 0xEF) ? 2 : 0;
  while (continuations-- > 0 && isContinuation(*in)) *out++ = *in++;
  *source = in;
  *destination = out;
}

u32 ooUTF8_Length(const u16* chars, u32 count) {
  u32 length = 1;
  for (u32 i = 0; i < count; i++) length += ooUTF8_CharSize(chars[i]);
  return length;
}

u32 ooUTF8_CountChars(const u8* text) {
  u32 count = 0;
  while (*text != 0) {
    text += skipLength(text);
    count++;
  }
  return count;
}

int ooUTF8_CountCharsValid(const u8* bytes, u32 length, u32* outCount) {
  u32 count = 0;
  u32 i = 0;
  while (i < length) {
    u32 lead = bytes[i];
    if (lead < 0x80) {
      i += 1;
    } else if (lead >= 0xC0 && lead <= 0xDF) {
      i += 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      if (i + 1 < length && isContinuation(bytes[i + 1])) {
        i += (i + 2 < length && isContinuation(bytes[i + 2])) ? 3 : 2;
      } else {
        i += 1;
      }
    } else {
      return 0;
    }
    count++;
  }
  *outCount = count;
  return 1;
}

u32 ooUTF8_CountCharsChecked(const u8* bytes, u32 length) {
  u32 count = 0;
  if (!ooUTF8_CountCharsValid(bytes, length, &count)) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::UTFDataFormatException());
  }
  return count;
}

u32 ooUTF8_ValidPrefixLength(const u8* bytes, u32 length) {
  u32 i = 0;
  while (i < length) {
    u32 lead = bytes[i];
    u32 size;
    if (lead >= 0x01 && lead <= 0x7F) {
      size = 1;
    } else if (lead >= 0xC0 && lead <= 0xDF) {
      size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      size = 3;
    } else {
      break;
    }
    if (size > length - i) break;
    u32 k = 1;
    while (k < size && isContinuation(bytes[i + k])) k++;
    if (k < size) break;
    i += size;
  }
  return i;
}

// The legality rules shared by both forms; the pointer form adds C0 80.
static int isLegalSequence(const u8* bytes, i32 length) {
  if (length < 1 || length > 4) return 0;
  u32 lead = bytes[0];
  if (length > 1) {
    for (i32 i = 2; i < length; i++) {
      if (!isContinuation(bytes[i])) return 0;
    }
    // No rule for ED: encoded surrogates pass, as modified UTF-8 needs.
    u32 second = bytes[1];
    u32 low = 0x80, high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    else if (lead == 0xF0) low = 0x90;
    else if (lead == 0xF4) high = 0x8F;
    if (second < low || second > high) return 0;
  }
  if ((lead >= 0x80 && lead <= 0xC1) || lead >= 0xF5) return 0;
  // The lead byte must announce exactly this many bytes.
  i32 expected = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return expected == length ? 1 : 0;
}

int ooUTF8_IsLegalSequence(const u8* bytes, i32 length) {
  if (length == 2 && bytes[0] == 0xC0 && bytes[1] == 0x80) return 1;  // modified UTF-8's U+0000
  return isLegalSequence(bytes, length);
}

int ooUTF8_IsLegalSequenceInArray(ooArray* array, i32 start, i32 length) {
  if (array == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  if (start < 0 || length < 0 || length > array->fLength - start || start > array->fLength - length) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::ArrayIndexOutOfBounds());
  }
  return isLegalSequence((const u8*)array->fByte + start, length);
}

int ooUTF8_IsPrimitiveTypeName(const char* text) {
  static const char* const kNames[] = {"void", "boolean", "byte", "char", "short",
                                       "int",  "long",    "float", "double"};
  if (text == 0) return 0;
  for (const char* name : kNames) {
    if (strcmp(text, name) == 0) return 1;
  }
  return 0;
}

// Trailing bytes announced by each lead byte, and what the accumulated bytes carry in
// excess of the value for each sequence length.
static u32 trailingBytes(u32 lead) {
  if (lead < 0xC0) return 0;
  if (lead < 0xE0) return 1;
  if (lead < 0xF0) return 2;
  if (lead < 0xF8) return 3;
  if (lead < 0xFC) return 4;
  return 5;
}
// The smallest value each sequence length may encode.
static const u32 kShortestFrom[4] = {0, 0x80, 0x800, 0x10000};
static const u32 kOffsetsFromUTF8[6] = {0x00000000u, 0x00003080u, 0x000E2080u,
                                        0x03C82080u, 0xFA082080u, 0x82082080u};

// Length (1-4) of the well-formed standard UTF-8 sequence at source, or 0 when the bytes
// there do not form one; then *outPrefix is the number of bytes (at least 1) that begin a
// well-formed sequence, the part that stands for one U+FFFD.
static u32 wellFormedLength(const u8* source, const u8* end, u32* outPrefix) {
  u32 lead = source[0];
  *outPrefix = 1;
  if (lead < 0x80) return 1;
  u32 length, low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;  // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  for (u32 k = 1; k < length; k++) {
    if (source + k >= end) return 0;
    u32 byte = source[k];
    if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return 0;
    *outPrefix = k + 1;
  }
  return length;
}

int ConvertUTF8toUTF16(const u8** sourceStart, const u8* sourceEnd, u16** targetStart, u16* targetEnd,
                       int mode) {
  int result = kConversionOK;
  const u8* source = *sourceStart;
  u16* target = *targetStart;
  while (source < sourceEnd) {
    if (mode == kConversionReplace) {
      u32 prefix;
      if (wellFormedLength(source, sourceEnd, &prefix) == 0) {
        if (target >= targetEnd) {
          result = kConversionTargetExhausted;
          break;
        }
        *target++ = 0xFFFD;
        source += prefix;
        continue;
      }
    }
    u32 extra = trailingBytes(*source);
    if ((i32)extra >= sourceEnd - source) {
      result = kConversionSourceExhausted;
      break;
    }
    if (mode != kConversionLenient && !ooUTF8_IsLegalSequence(source, (i32)extra + 1)) {
      result = kConversionSourceIllegal;
      break;
    }
    u32 ch = 0;
    for (u32 i = 0; i <= extra; i++) {
      ch += source[i];
      if (i < extra) ch <<= 6;
    }
    ch -= kOffsetsFromUTF8[extra];
    if (target >= targetEnd) {
      result = kConversionTargetExhausted;
      break;
    }
    if (mode == kConversionLenient && extra >= 1 && extra <= 3 && ch < kShortestFrom[extra] && !(extra == 1 && ch == 0)) {
      // A non-shortest form (C0 AF for '/') would let bytes a check has passed decode to
      // other characters: it becomes U+FFFD. C0 80, modified UTF-8's U+0000, decodes.
      *target++ = 0xFFFD;
    } else if (ch <= 0xFFFF && extra <= 3) {
      *target++ = (u16)ch;
    } else if (ch > 0x10FFFF || extra > 3) {
      if (mode != kConversionLenient) {
        result = kConversionSourceIllegal;
        break;
      }
      *target++ = 0xFFFD;
    } else {
      if (target + 1 >= targetEnd) {
        result = kConversionTargetExhausted;
        break;
      }
      ch -= 0x10000;
      *target++ = (u16)((ch >> 10) + 0xD800);
      *target++ = (u16)((ch & 0x3FF) + 0xDC00);
    }
    source += extra + 1;
  }
  *sourceStart = source;
  *targetStart = target;
  return result;
}
