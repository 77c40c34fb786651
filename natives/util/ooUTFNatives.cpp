// norq/util/UTF natives; see the header.
#include "natives/util/ooUTFNatives.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "natives/ooArrayRange.h"
#include "natives/ooNativeTables.h"
#include "objects/ooString.h"
#include "objects/ooUTF8.h"

// clang-format off
const i8 kUTF8TrailingBytes[256] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5,
};
// clang-format on

namespace {

__attribute__((noreturn)) void throwUTFDataFormat() {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::UTFDataFormatException());
}

}  // namespace

// The range check must come first, as the address handed on is already offset into the array and
// carries no bound but count.
i32 ooUTF_getEncodedLength(ooArray* chars, i32 offset, i32 count) {
  ooNative_CheckArrayRange(chars, offset, count);
  return (i32)ooUTF8_Length(chars->fChar + offset, (u32)count);
}

i32 ooUTF_getDecodedLength(ooArray* bytes, i32 offset, i32 count) {
  ooNative_CheckArrayRange(bytes, offset, count);
  return (i32)ooUTF8_CountCharsChecked((const u8*)bytes->fByte + offset, (u32)count);
}

ooArray* ooUTF_encodeString(ooString* text) { return ooString_ToByteArray(text); }

// The mask accepts a sign-extended Java byte: -62 becomes 0xC2 and gives 1.
i32 ooUTF_getTrailingBytesForUTF8(i32 lead) { return kUTF8TrailingBytes[lead & 0xFF]; }

ooString* ooUTF_nativeDecodeString(ooArray* bytes, i32 offset, i32 length) {
  // This check cannot be left to the range check, because a negative length reads the array's
  // length before that.
  if (bytes == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  // The substitute is the full array length, not what remains after offset, so a negative length
  // belongs with offset 0.
  if (length < 0) length = bytes->fLength;
  ooNative_CheckArrayRange(bytes, offset, length);
  // The bytes are all read into a native buffer before the String is allocated.
  ooString* string = ooString_NewFromStandardUTF8((const u8*)bytes->fByte + offset, (u32)length, 1);
  // The decoder reports failure by returning 0, which becomes the Java exception here.
  if (string == 0) throwUTFDataFormat();
  return string;
}

// Lets a caller decode a buffer that may end inside a character and keep the rest for later. For
// 41 C3 A9 E2 82 with count 5, i goes 0, 1, 3; E2 needs three bytes but two are left, so the
// result is 3.
i32 ooUTF_utf8InputDataLength(ooArray* bytes, i32 count) {
  ooNative_CheckArrayRange(bytes, 0, count);
  i32 i = 0;
  while (i < count) {
    // The cast to u8 keeps bytes from 0x80 up from becoming negative indices.
    i32 n = kUTF8TrailingBytes[(u8)bytes->fByte[i]];
    if (n == 0) {
      i++;
      continue;
    }
    if (n + 1 > count - i) break;  // an incomplete sequence ends the prefix
    // Legality is tested only once all n + 1 bytes are known to lie inside count.
    if (!ooUTF8_IsLegalSequenceInArray(bytes, i, n + 1)) throwUTFDataFormat();
    i += n + 1;
  }
  return i;
}

namespace {

// getTrailingBytesForUTF8 is declared to return a byte while the function returns an i32; the
// table holds only 0 to 5, so the value fits.
ooNativeMethodEntry kUTFRows[] = {
    {"getEncodedLength", "([CII)I", (void*)ooUTF_getEncodedLength},
    {"getDecodedLength", "([BII)I", (void*)ooUTF_getDecodedLength},
    {"encodeString", "(Ljava/lang/String;)[B", (void*)ooUTF_encodeString},
    {"getTrailingBytesForUTF8", "(I)B", (void*)ooUTF_getTrailingBytesForUTF8},
    {"nativeDecodeString", "([BII)Ljava/lang/String;", (void*)ooUTF_nativeDecodeString},
    {"utf8InputDataLength", "([BI)I", (void*)ooUTF_utf8InputDataLength},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_norq_util_UTF = {"norq/util/UTF", kUTFRows, 0, 0};
