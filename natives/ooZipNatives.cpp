// java/util/zip natives: the Adler-32 and CRC-32 checksums and the Inflater and Deflater steps
// over zlib. Each Inflater or Deflater owns one z_stream record (its address in zstream); the
// stream points into Java arrays only during one native call, and nothing here allocates Java
// objects while it does. zlib allocates through no-throw callbacks, so a throw never crosses
// zlib: an exhausted heap comes back as Z_MEM_ERROR and is thrown here.
#include <string.h>
#include <zlib.h>

#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooObject.h"

namespace {

// Moves data between Java byte arrays and zlib, keeping the input position and the status flags of
// a compressed stream in fields of its Java object. A step that takes a byte array checks the
// range first, then resolves the fields, and only then reads the stream address and calls zlib.
// createZStream must succeed before the stream calls have anything to work on, and endImpl zeroes
// the address again. After that the getters answer 0, a second end does nothing, and resetImpl
// throws. The tables at the bottom tie each function to its Java name and signature.
__attribute__((noreturn)) void throwObject(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

// The product is formed in 32 bits, so it is tested by division first: with size 2, items
// 0x80000000 exceeds 0x7FFFFFFF and is refused instead of wrapping to 0.
void* zAlloc(void* opaque, unsigned items, unsigned size) {
  if (size != 0 && items > 0xFFFFFFFFu / size) return Z_NULL;
  return ooMemory_MallocNoThrow(items * size);
}

void zFree(void* opaque, void* block) { ooMemory_Free(block); }

// A new zeroed record with the no-throw allocators; OutOfMemoryError when none is left.
z_stream* newStream() {
  z_stream* stream = (z_stream*)ooMemory_MallocNoThrow(sizeof(z_stream));
  if (stream == 0) throwObject(ooException::OutOfMemory());
  memset(stream, 0, sizeof(z_stream));
  // Both callbacks must be in place before inflateInit2 or deflateInit2, which allocate through
  // them. The zeroed opaque pointer is ignored by both.
  stream->zalloc = zAlloc;
  stream->zfree = zFree;
  return stream;
}

// True when (offset, length) lies inside an array of arrayLength elements.
bool inRange(i32 arrayLength, i32 offset, i32 length) {
  // Subtracting avoids the overflow that offset + length could cause. With 10 elements, offset 8
  // and length 3 fail (3 > 2), offset 10 with length 0 passes, and offset 11 fails even for length
  // 0.
  return offset >= 0 && length >= 0 && length <= arrayLength - offset;
}

// The checks every (array, offset, length) argument gets, before anything changes.
void checkRange(ooArray* array, i32 offset, i32 length) {
  // The null test must come first because the range test reads fLength. throwObject does not
  // return, so a caller can use the array without testing it again.
  if (array == 0) throwObject(ooException::NullPointer());
  if (!inRange(array->fLength, offset, length)) throwObject(ooException::ArrayIndexOutOfBounds());
}

// Resolves the fields a native reads while self and array stay reachable: afterwards the field
// accessors neither load nor collect.
void resolveFields(const ooWellKnownIndex* fields, u32 count, ooObject** self, ooArray** array) {
  // Resolving works on the addresses of both references, and the array is written back at the end.
  // Callers must therefore take raw pointers such as fByte from their variables after this call,
  // never before it.
  ooObject* other = *array;
  for (u32 i = 0; i < count; i++) ooWellKnown_Resolve(fields[i], self, &other);
  *array = (ooArray*)other;
}

// The address is held in a Java int, so it has to fit 32 bits. Going through u32 stops sign
// extension: a field holding a negative int for 0x80001000 gives that address back unchanged. Zero
// means there is no stream.
z_stream* streamOf(ooWellKnownIndex field, ooObject* self) {
  return (z_stream*)(uintptr_t)(u32)ooWellKnown_GetInt(field, self);
}

}  // namespace

// ---------------------------------------------------------------------------------
// Checksums

extern "C" void ooAdler32_updateByte(ooObject* self, i32 byte) {
  static const ooWellKnownIndex kFields[] = {kWK_Adler32_value};
  ooArray* none = 0;
  resolveFields(kFields, 1, &self, &none);
  // Only the low 8 bits count, so 0x1FF is hashed as 0xFF. The local copy gives adler32 a one-byte
  // buffer to read.
  u8 single = (u8)byte;
  u32 value = (u32)ooWellKnown_GetInt(kWK_Adler32_value, self);
  ooWellKnown_SetInt(kWK_Adler32_value, self, (i32)adler32(value, &single, 1));
}

extern "C" void ooAdler32_updateBytes(ooObject* self, ooArray* bytes, i32 offset, i32 length) {
  // Checked before the fields are resolved, so a bad range throws with the checksum unchanged.
  checkRange(bytes, offset, length);
  static const ooWellKnownIndex kFields[] = {kWK_Adler32_value};
  resolveFields(kFields, 1, &self, &bytes);
  // An empty range is still validated above, then leaves the stored value as it is.
  if (length == 0) return;
  u32 value = (u32)ooWellKnown_GetInt(kWK_Adler32_value, self);
  value = adler32(value, (const Bytef*)bytes->fByte + offset, (uInt)length);
  ooWellKnown_SetInt(kWK_Adler32_value, self, (i32)value);
}

extern "C" void ooCRC32_updateByte(ooObject* self, i32 byte) {
  static const ooWellKnownIndex kFields[] = {kWK_CRC32_value};
  ooArray* none = 0;
  resolveFields(kFields, 1, &self, &none);
  u8 single = (u8)byte;
  u32 value = (u32)ooWellKnown_GetInt(kWK_CRC32_value, self);
  // zlib's crc32 does the inversion before and after by itself, so the field holds a finished CRC
  // after every call and can be passed straight back in to continue.
  ooWellKnown_SetInt(kWK_CRC32_value, self, (i32)crc32(value, &single, 1));
}

extern "C" void ooCRC32_updateBytes(ooObject* self, ooArray* bytes, i32 offset, i32 length) {
  checkRange(bytes, offset, length);
  static const ooWellKnownIndex kFields[] = {kWK_CRC32_value};
  resolveFields(kFields, 1, &self, &bytes);
  if (length == 0) return;
  u32 value = (u32)ooWellKnown_GetInt(kWK_CRC32_value, self);
  value = crc32(value, (const Bytef*)bytes->fByte + offset, (uInt)length);
  ooWellKnown_SetInt(kWK_CRC32_value, self, (i32)value);
}

// ---------------------------------------------------------------------------------
// Inflater

namespace {

// The fields that the Inflater steps read or write through the accessors. A field newly used by
// one of those steps belongs in this list too, so that its access cannot load or collect while raw
// array pointers are held.
const ooWellKnownIndex kInflaterFields[] = {kWK_Inflater_zstream,     kWK_Inflater_inputBuffer,
                                            kWK_Inflater_inputOffset, kWK_Inflater_inputLength,
                                            kWK_Inflater_zNeedDict,   kWK_Inflater_zFinish};

}  // namespace

extern "C" void ooInflater_createZStream(ooObject* self, i32 nowrap) {
  ooArray* none = 0;
  resolveFields(kInflaterFields, sizeof(kInflaterFields) / sizeof(kInflaterFields[0]), &self, &none);
  z_stream* stream = newStream();
  // Negative window bits select raw deflate data without the zlib header and trailer; positive
  // ones expect both.
  int result = inflateInit2(stream, nowrap ? -MAX_WBITS : MAX_WBITS);
  if (result != Z_OK) {
    // The record was never stored in the object, so this is the last chance to free it. It has to
    // happen before the throw, which does not come back.
    ooMemory_Free(stream);
    throwObject(result == Z_MEM_ERROR ? ooException::OutOfMemory() : ooException::Internal(0));
  }
  // One is the Adler-32 of no data, so getAdlerImpl answers 1 before any input, for raw streams as
  // well.
  stream->adler = 1;
  // Stored only after success, so a failed creation leaves no dangling address in the object.
  ooWellKnown_SetInt(kWK_Inflater_zstream, self, (i32)(uintptr_t)stream);
}

extern "C" i32 ooInflater_inflateImpl(ooObject* self, ooArray* buffer, i32 offset, i32 length) {
  checkRange(buffer, offset, length);
  resolveFields(kInflaterFields, sizeof(kInflaterFields) / sizeof(kInflaterFields[0]), &self, &buffer);
  ooArray* input = (ooArray*)ooWellKnown_GetObject(kWK_Inflater_inputBuffer, self);
  // Without input there is no progress to report, and the flags stay as they were.
  if (input == 0) return 0;
  i32 inputOffset = ooWellKnown_GetInt(kWK_Inflater_inputOffset, self);
  i32 inputLength = ooWellKnown_GetInt(kWK_Inflater_inputLength, self);
  // The position comes from Java fields and not from the arguments, so it gets its own check
  // before zlib reads through it.
  if (!inRange(input->fLength, inputOffset, inputLength)) throwObject(ooException::ArrayIndexOutOfBounds());
  z_stream* stream = streamOf(kWK_Inflater_zstream, self);
  if (stream == 0) return 0;

  // From here to the clearing of the pointers, nothing may run that could load a class or collect,
  // because the stream holds raw addresses inside both arrays.
  stream->next_in = (Bytef*)input->fByte + inputOffset;
  stream->avail_in = (uInt)inputLength;
  stream->next_out = (Bytef*)buffer->fByte + offset;
  stream->avail_out = (uInt)length;
  // The flush value is not Z_FINISH, so running out of input or room in the middle of a stream is
  // no error once some progress was made; the next call continues from there.
  int result = inflate(stream, Z_PARTIAL_FLUSH);
  // avail_out counts down the room left: a length of 512 with 12 left means 500 bytes were
  // produced.
  i32 produced = length - (i32)stream->avail_out;
  i32 remaining = (i32)stream->avail_in;
  // Cleared before the switch so that the cases that throw leave no array addresses behind either.
  stream->next_in = Z_NULL;
  stream->next_out = Z_NULL;
  switch (result) {
    // The last step can still consume and produce bytes, so it shares the bookkeeping below. Input
    // after the end of the stream stays counted in inputLength.
    case Z_STREAM_END:
      ooWellKnown_SetBoolean(kWK_Inflater_zFinish, self, true);
      // fall through
    case Z_OK:
      // The new offset is the old end minus what is left: offset 100, length 50 and 20 remaining
      // give offset 130 and length 20.
      ooWellKnown_SetInt(kWK_Inflater_inputOffset, self, inputOffset + inputLength - remaining);
      ooWellKnown_SetInt(kWK_Inflater_inputLength, self, remaining);
      return produced;
    // zlib stops here before producing output, and its adler field then names the dictionary it
    // wants, which getAdlerImpl returns. The header bytes already read must still be skipped, or
    // the next call would feed them again.
    case Z_NEED_DICT:
      ooWellKnown_SetBoolean(kWK_Inflater_zNeedDict, self, true);
      ooWellKnown_SetInt(kWK_Inflater_inputOffset, self, inputOffset + inputLength - remaining);
      ooWellKnown_SetInt(kWK_Inflater_inputLength, self, remaining);
      return 0;
    // No progress was possible, for lack of input or of room. zlib does not treat this as fatal,
    // and the input position is already right.
    case Z_BUF_ERROR:
      return 0;
    case Z_DATA_ERROR:
      // The input position is not advanced on this path. The switch needs no break here because
      // throwObject never returns.
      throwObject(ooException::DataFormatException());
    case Z_MEM_ERROR:
      throwObject(ooException::OutOfMemory());
    default:
      throwObject(ooException::Internal(0));
  }
}

extern "C" void ooInflater_setDictionaryImpl(ooObject* self, ooArray* bytes, i32 offset, i32 length) {
  checkRange(bytes, offset, length);
  resolveFields(kInflaterFields, sizeof(kInflaterFields) / sizeof(kInflaterFields[0]), &self, &bytes);
  z_stream* stream = streamOf(kWK_Inflater_zstream, self);
  if (stream == 0) return;
  int result = inflateSetDictionary(stream, (const Bytef*)bytes->fByte + offset, (uInt)length);
  // zlib refuses a dictionary whose checksum is not the one the stream asked for. The throw comes
  // before the flag is cleared, so the object still reports that it needs one.
  if (result != Z_OK) throwObject(ooException::Internal(0));
  ooWellKnown_SetBoolean(kWK_Inflater_zNeedDict, self, false);
}

extern "C" i32 ooInflater_getAdlerImpl(ooObject* self) {
  z_stream* stream = streamOf(kWK_Inflater_zstream, self);
  return stream == 0 ? 0 : (i32)stream->adler;
}

extern "C" i64 ooInflater_getTotalInImpl(ooObject* self) {
  z_stream* stream = streamOf(kWK_Inflater_zstream, self);
  // Widened as unsigned, so a count of 0x80000000 becomes 2147483648 and not a negative long.
  return stream == 0 ? 0 : (i64)(u32)stream->total_in;
}

extern "C" i64 ooInflater_getTotalOutImpl(ooObject* self) {
  z_stream* stream = streamOf(kWK_Inflater_zstream, self);
  return stream == 0 ? 0 : (i64)(u32)stream->total_out;
}

extern "C" void ooInflater_resetImpl(ooObject* self) {
  ooArray* none = 0;
  resolveFields(kInflaterFields, sizeof(kInflaterFields) / sizeof(kInflaterFields[0]), &self, &none);
  z_stream* stream = streamOf(kWK_Inflater_zstream, self);
  // Unlike the other Inflater steps, a reset without a stream throws instead of returning quietly.
  if (stream == 0) throwObject(ooException::NullPointer());
  stream->adler = 1;
  // With length 0 the old input buffer may stay referenced: a later inflate finds nothing to read
  // in it and returns 0.
  ooWellKnown_SetInt(kWK_Inflater_inputLength, self, 0);
  ooWellKnown_SetInt(kWK_Inflater_inputOffset, self, 0);
  ooWellKnown_SetBoolean(kWK_Inflater_zNeedDict, self, false);
  ooWellKnown_SetBoolean(kWK_Inflater_zFinish, self, false);
  // Restarts decoding on the same stream and keeps the window format chosen at creation. The
  // fields above are already cleared if this fails.
  if (inflateReset(stream) != Z_OK) throwObject(ooException::Internal(0));
}

extern "C" void ooInflater_endImpl(ooObject* self) {
  z_stream* stream = streamOf(kWK_Inflater_zstream, self);
  if (stream == 0) return;
  // Cleared first: a second end finds no stream.
  ooWellKnown_SetInt(kWK_Inflater_zstream, self, 0);
  // Frees zlib's inner blocks through the zfree callback in the record, so the record itself must
  // be freed after it.
  inflateEnd(stream);
  ooMemory_Free(stream);
}

// ---------------------------------------------------------------------------------
// Deflater

namespace {

// Includes the level and strategy, which only createZStream reads; the input position and finished
// flag belong to deflateImpl.
const ooWellKnownIndex kDeflaterFields[] = {kWK_Deflater_zstream,     kWK_Deflater_inputBuffer,
                                            kWK_Deflater_inputOffset, kWK_Deflater_inputLength,
                                            kWK_Deflater_zFinished,   kWK_Deflater_compLevel,
                                            kWK_Deflater_compStrategy};

}  // namespace

// A stream whose initialisation fails is not kept: the level or strategy was refused.
extern "C" void ooDeflater_createZStream(ooObject* self, i32 nowrap) {
  ooArray* none = 0;
  resolveFields(kDeflaterFields, sizeof(kDeflaterFields) / sizeof(kDeflaterFields[0]), &self, &none);
  z_stream* stream = newStream();
  // Level and strategy are taken from the object once, at creation, so later changes to those
  // fields do not reach this stream.
  int result = deflateInit2(stream, ooWellKnown_GetInt(kWK_Deflater_compLevel, self), Z_DEFLATED,
                            nowrap ? -MAX_WBITS : MAX_WBITS, 8, ooWellKnown_GetInt(kWK_Deflater_compStrategy, self));
  if (result != Z_OK) {
    ooMemory_Free(stream);
    throwObject(result == Z_MEM_ERROR ? ooException::OutOfMemory() : ooException::IllegalArgument());
  }
  ooWellKnown_SetInt(kWK_Deflater_zstream, self, (i32)(uintptr_t)stream);
}

// Finished only when zlib says the stream ended; Z_BUF_ERROR (no room or nothing to do) makes
// no progress and leaves the object unfinished, so the caller supplies room and calls again.
extern "C" i32 ooDeflater_deflateImpl(ooObject* self, ooArray* buffer, i32 offset, i32 length, i32 flush) {
  checkRange(buffer, offset, length);
  resolveFields(kDeflaterFields, sizeof(kDeflaterFields) / sizeof(kDeflaterFields[0]), &self, &buffer);
  ooArray* input = (ooArray*)ooWellKnown_GetObject(kWK_Deflater_inputBuffer, self);
  if (input == 0) {
    // With no input buffer the object counts as finished, so a caller looping until then stops.
    // inflateImpl leaves its flag alone in the same case.
    ooWellKnown_SetBoolean(kWK_Deflater_zFinished, self, true);
    return 0;
  }
  i32 inputOffset = ooWellKnown_GetInt(kWK_Deflater_inputOffset, self);
  i32 inputLength = ooWellKnown_GetInt(kWK_Deflater_inputLength, self);
  if (!inRange(input->fLength, inputOffset, inputLength)) throwObject(ooException::ArrayIndexOutOfBounds());
  z_stream* stream = streamOf(kWK_Deflater_zstream, self);
  if (stream == 0) {
    ooWellKnown_SetBoolean(kWK_Deflater_zFinished, self, true);
    return 0;
  }

  stream->next_in = (Bytef*)input->fByte + inputOffset;
  stream->avail_in = (uInt)inputLength;
  stream->next_out = (Bytef*)buffer->fByte + offset;
  stream->avail_out = (uInt)length;
  // The totals run over the stream's whole life, so they are saved here and the work of this call
  // is the difference: 1000 before and 1300 after means 300 bytes.
  uLong totalIn = stream->total_in;
  uLong totalOut = stream->total_out;
  // The flush mode goes to zlib as given; Z_STREAM_END can only come back when it is Z_FINISH.
  int result = deflate(stream, flush);
  i32 consumed = (i32)(stream->total_in - totalIn);
  i32 produced = (i32)(stream->total_out - totalOut);
  stream->next_in = Z_NULL;
  stream->next_out = Z_NULL;
  // Written for every result, also before a throw. When zlib made no progress the difference is 0
  // and the position does not move.
  ooWellKnown_SetInt(kWK_Deflater_inputOffset, self, inputOffset + consumed);
  ooWellKnown_SetInt(kWK_Deflater_inputLength, self, inputLength - consumed);
  switch (result) {
    case Z_STREAM_END:
      ooWellKnown_SetBoolean(kWK_Deflater_zFinished, self, true);
      return produced;
    // Even under Z_FINISH this means that output is still pending, so the finished flag stays
    // unset and another call is needed.
    case Z_OK:
      return produced;
    case Z_BUF_ERROR:
      return 0;
    default:
      throwObject(ooException::DataFormatException());
  }
}

extern "C" void ooDeflater_setDictionaryImpl(ooObject* self, ooArray* bytes, i32 offset, i32 length) {
  checkRange(bytes, offset, length);
  resolveFields(kDeflaterFields, sizeof(kDeflaterFields) / sizeof(kDeflaterFields[0]), &self, &bytes);
  z_stream* stream = streamOf(kWK_Deflater_zstream, self);
  if (stream == 0) return;
  // Refused once compression has begun (or for a raw stream's misuse): the caller is told.
  if (deflateSetDictionary(stream, (const Bytef*)bytes->fByte + offset, (uInt)length) != Z_OK) {
    throwObject(ooException::IllegalArgument());
  }
}

extern "C" i32 ooDeflater_getAdlerImpl(ooObject* self) {
  z_stream* stream = streamOf(kWK_Deflater_zstream, self);
  // For a zlib-wrapped stream this is the Adler-32 of the input consumed so far, or of the
  // dictionary just after one was set.
  return stream == 0 ? 0 : (i32)stream->adler;
}

extern "C" i64 ooDeflater_getTotalInImpl(ooObject* self) {
  z_stream* stream = streamOf(kWK_Deflater_zstream, self);
  return stream == 0 ? 0 : (i64)(u32)stream->total_in;
}

extern "C" i64 ooDeflater_getTotalOutImpl(ooObject* self) {
  z_stream* stream = streamOf(kWK_Deflater_zstream, self);
  return stream == 0 ? 0 : (i64)(u32)stream->total_out;
}

extern "C" void ooDeflater_endImpl(ooObject* self) {
  z_stream* stream = streamOf(kWK_Deflater_zstream, self);
  if (stream == 0) return;
  ooWellKnown_SetInt(kWK_Deflater_zstream, self, 0);
  // The result is ignored: ending early makes zlib report discarded data, but its memory is
  // released all the same.
  deflateEnd(stream);
  ooMemory_Free(stream);
}

// ---------------------------------------------------------------------------------
// Tables

namespace {

// The two update rows differ only in their signature. The casts to void* hide the C types from the
// compiler, so each signature must be matched to its function by hand. The zero row ends the
// table.
ooNativeMethodEntry kAdler32Rows[] = {
    {"update", "(I)V", (void*)ooAdler32_updateByte},
    {"update", "([BII)V", (void*)ooAdler32_updateBytes},
    {0, 0, 0},
};

ooNativeMethodEntry kCRC32Rows[] = {
    {"update", "(I)V", (void*)ooCRC32_updateByte},
    {"update", "([BII)V", (void*)ooCRC32_updateBytes},
    {0, 0, 0},
};

// A Java boolean (Z) arrives as the i32 nowrap, and the J results need functions that return i64.
ooNativeMethodEntry kInflaterRows[] = {
    {"createZStream", "(Z)V", (void*)ooInflater_createZStream},
    {"inflateImpl", "([BII)I", (void*)ooInflater_inflateImpl},
    {"setDictionaryImpl", "([BII)V", (void*)ooInflater_setDictionaryImpl},
    {"getAdlerImpl", "()I", (void*)ooInflater_getAdlerImpl},
    {"getTotalInImpl", "()J", (void*)ooInflater_getTotalInImpl},
    {"getTotalOutImpl", "()J", (void*)ooInflater_getTotalOutImpl},
    {"resetImpl", "()V", (void*)ooInflater_resetImpl},
    {"endImpl", "()V", (void*)ooInflater_endImpl},
    {0, 0, 0},
};

ooNativeMethodEntry kDeflaterRows[] = {
    {"createZStream", "(Z)V", (void*)ooDeflater_createZStream},
    {"deflateImpl", "([BIII)I", (void*)ooDeflater_deflateImpl},
    {"setDictionaryImpl", "([BII)V", (void*)ooDeflater_setDictionaryImpl},
    {"getAdlerImpl", "()I", (void*)ooDeflater_getAdlerImpl},
    {"getTotalInImpl", "()J", (void*)ooDeflater_getTotalInImpl},
    {"getTotalOutImpl", "()J", (void*)ooDeflater_getTotalOutImpl},
    {"endImpl", "()V", (void*)ooDeflater_endImpl},
    {0, 0, 0},
};

}  // namespace

// The rows and helpers are local to this unit; these four tables are what the rest of the program
// can refer to.
ooNativeTable ooNatives_java_util_zip_Adler32 = {"java/util/zip/Adler32", kAdler32Rows, 0, 0};
ooNativeTable ooNatives_java_util_zip_CRC32 = {"java/util/zip/CRC32", kCRC32Rows, 0, 0};
ooNativeTable ooNatives_java_util_zip_Inflater = {"java/util/zip/Inflater", kInflaterRows, 0, 0};
ooNativeTable ooNatives_java_util_zip_Deflater = {"java/util/zip/Deflater", kDeflaterRows, 0, 0};
