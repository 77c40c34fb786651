// norq/io/TextEncodingConverter natives; see the header.
#include "natives/io/ooTextEncodingConverterNatives.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "natives/ooArrayRange.h"
#include "natives/ooNativeTables.h"

namespace {

// Converts between UTF-16 chars and single bytes for an encoding that keeps one byte per char.
// Narrowing keeps the low 8 bits and checks surrogate pairing; widening maps a byte to the char of
// equal value. Both directions check the two array ranges before taking raw pointers, and neither
// keeps state between calls.
bool isHighSurrogate(u32 c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(u32 c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

i32 ooTextEncodingConverter_convertChars(ooObject* self, ooArray* chars, i32 charOffset, i32 charCount,
                                         ooArray* bytes, i32 byteOffset, i32 byteCount) {
  // Tested before the range checks, so an empty request returns 0 without looking at the arrays or
  // offsets.
  if (charCount < 1 || byteCount < 1) return 0;
  ooNative_CheckArrayRange(chars, charOffset, charCount);
  ooNative_CheckArrayRange(bytes, byteOffset, byteCount);
  const u16* in = chars->fChar + charOffset;
  i8* out = bytes->fByte + byteOffset;
  i32 count = 0;
  while (count < charCount && count < byteCount) {
    u32 c = in[count];
    // The bound keeps the look-ahead inside the checked range. A high surrogate that ends the
    // input is accepted, so a pair may be split between two calls.
    if (isHighSurrogate(c) && count + 1 < charCount && !isLowSurrogate(in[count + 1])) {
      ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException());
    }
    if (isLowSurrogate(c) && count > 0 && !isHighSurrogate(in[count - 1])) {
      ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException());
    }
    // For example, 0x0141 is stored as 0x41; a valid surrogate pair yields two bytes.
    out[count] = (i8)c;
    count++;
  }
  return count;
}

i32 ooTextEncodingConverter_convertBytes(ooObject* self, ooArray* bytes, i32 byteOffset, ooArray* chars,
                                         i32 charOffset, i32 count) {
  if (count <= 0) return count;
  ooNative_CheckArrayRange(bytes, byteOffset, count);
  ooNative_CheckArrayRange(chars, charOffset, count);
  // Read as unsigned so that byte 0xE9 becomes 0x00E9 and not the sign-extended 0xFFE9.
  const u8* in = (const u8*)bytes->fByte + byteOffset;
  u16* out = chars->fChar + charOffset;
  for (i32 i = 0; i < count; i++) out[i] = in[i];
  return count;
}

namespace {

ooNativeMethodEntry kRows[] = {
    {"convert", "([CII[BII)I", (void*)ooTextEncodingConverter_convertChars},
    {"convert", "([BI[CII)I", (void*)ooTextEncodingConverter_convertBytes},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_norq_io_TextEncodingConverter = {"norq/io/TextEncodingConverter", kRows, 0, 0};
