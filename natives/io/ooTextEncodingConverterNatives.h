// Natives of norq/io/TextEncodingConverter (instance methods; the receiver is not used): the
// one-byte-per-char encoding's inner loops.
#ifndef OO_TEXTENCODINGCONVERTERNATIVES_H
#define OO_TEXTENCODINGCONVERTERNATIVES_H

#include "objects/ooObject.h"
#include "platform/ooTypes.h"

extern "C" {
// "([CII[BII)I": chars narrowed to their low 8 bits while chars and room remain; returns the
// count. A high surrogate not followed by a low one, or a low surrogate not preceded by a
// high one (within this call), throws IOException; bytes stored before stay stored.
i32 ooTextEncodingConverter_convertChars(ooObject* self, ooArray* chars, i32 charOffset, i32 charCount,
                                         ooArray* bytes, i32 byteOffset, i32 byteCount);
// "([BI[CII)I": bytes widened (unsigned) to chars; a count <= 0 copies nothing and is
// returned as it came.
i32 ooTextEncodingConverter_convertBytes(ooObject* self, ooArray* bytes, i32 byteOffset, ooArray* chars,
                                         i32 charOffset, i32 count);
}

#endif
