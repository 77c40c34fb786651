// Natives of norq/util/UTF (static): modified UTF-8 lengths and encoding, the trailing-byte
// table, standard UTF-8 decoding and the complete-sequence prefix of a byte run. Every
// native checks the arrays it reads against their lengths first.
#ifndef OO_UTFNATIVES_H
#define OO_UTFNATIVES_H

#include "objects/ooObject.h"
#include "platform/ooTypes.h"

struct ooString;

// Continuation bytes announced by each lead byte (0 for 00-BF, 1 C0-DF, 2 E0-EF, 3 F0-F7,
// 4 F8-FB, 5 FC-FF).
extern const i8 kUTF8TrailingBytes[256];

extern "C" {
// "([CII)I": 1 + the modified UTF-8 length of the chars.
i32 ooUTF_getEncodedLength(ooArray* chars, i32 offset, i32 count);
// "([BII)I": the chars the modified UTF-8 bytes decode to; a lead byte 80-BF or F0-FF
// throws UTFDataFormatException.
i32 ooUTF_getDecodedLength(ooArray* bytes, i32 offset, i32 count);
// "(Ljava/lang/String;)[B"
ooArray* ooUTF_encodeString(ooString* text);
// "(I)B": the table entry of the argument's low byte.
i32 ooUTF_getTrailingBytesForUTF8(i32 lead);
// "([BII)Ljava/lang/String;": standard UTF-8, leniently; a negative length means the whole
// array. Failure throws UTFDataFormatException.
ooString* ooUTF_nativeDecodeString(ooArray* bytes, i32 offset, i32 length);
// "([BI)I": the longest prefix of the first count bytes holding only complete sequences;
// an illegal sequence throws UTFDataFormatException.
i32 ooUTF_utf8InputDataLength(ooArray* bytes, i32 count);
}

#endif
