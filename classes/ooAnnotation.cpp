// Reading annotations in both encodings. Records are blocks of operator new[]; a list owns its
// annotations, an annotation its pairs' nested annotations and arrays.
#include "classes/ooAnnotation.h"

#include <stddef.h>
#include <string.h>

namespace {

// Each annotation, pair and element value takes at least two bytes in either encoding, so a
// count above half the bytes left cannot be honest.
bool CountFits(ooClassReader* reader, u32 count) {
  // Halving the bytes left, rather than doubling the count, keeps a count such as 0x80000000 from
  // wrapping to 0 and passing.
  if (reader->fFailed || count > ooClassReader_Left(reader) / 2) {
    ooClassReader_Fail(reader);
    return false;
  }
  return true;
}

// The symbol of a text index (kUtf8 in class files, kString in images); 0 after a failure.
ooString* ReadText(const ooConstantPool* pool, ooClassReader* reader, bool preparsed) {
  u32 index = ooClassReader_ReadNumber(reader, preparsed);
  if (reader->fFailed || !ooConstantPool_IsIndex(pool, index, preparsed ? kString : kUtf8)) {
    ooClassReader_Fail(reader);
    return 0;
  }
  // The pool slot is a u32 that holds the symbol's address, so this cast relies on 32-bit
  // pointers.
  return (ooString*)(uintptr_t)pool->fConstants[index];
}

// The index of a constant of the given tag; 0 after a failure.
u32 ReadConstant(const ooConstantPool* pool, ooClassReader* reader, bool preparsed, u8 tag) {
  u32 index = ooClassReader_ReadNumber(reader, preparsed);
  if (reader->fFailed || !ooConstantPool_IsIndex(pool, index, tag)) {
    ooClassReader_Fail(reader);
    return 0;
  }
  // The index is returned rather than the value because a Long or Double also needs the slot after
  // it.
  return index;
}

// The pair count is a parameter because a half-built record already carries its full fPairCount;
// the failure path passes only the number of finished pairs.
void FreeAnnotationRecord(ooAnnotation* annotation, u32 pairs) {
  for (u32 i = 0; i < pairs; i++) ooAnnotation_FreeElementValue(&annotation->fPairs[i].fValue);
  delete[] (u8*)annotation;
}

// Annotations and element values parse each other recursively, with depth counting the levels.
ooAnnotation* ParseAnnotation(const ooConstantPool* pool, ooClassReader* reader, bool preparsed, u32 depth);

void ParseElementValue(const ooConstantPool* pool, ooClassReader* reader, ooElementValue* out, bool preparsed,
                       u32 depth) {
  // Cleared before anything can fail, so a value whose parse fails keeps tag 0 and owns nothing.
  out->fWord0 = 0;
  out->fWord1 = 0;
  out->fTag = 0;
  u32 tag = ooClassReader_ReadU1(reader);
  if (reader->fFailed) return;
  switch (tag) {
    case 'B': case 'C': case 'I': case 'S': case 'Z': {
      u32 index = ReadConstant(pool, reader, preparsed, kInteger);
      if (reader->fFailed) return;
      out->fWord0 = pool->fConstants[index];
      // The upper word repeats the sign: -2 is stored as 0xFFFFFFFE and 0xFFFFFFFF.
      out->fWord1 = (i32)out->fWord0 < 0 ? 0xFFFFFFFF : 0;
      break;
    }
    case 'J': case 'D': {
      u32 index = ReadConstant(pool, reader, preparsed, tag == 'J' ? kLong : kDouble);
      if (reader->fFailed) return;
      out->fWord0 = pool->fConstants[index];
      // A Long or Double fills two pool slots, the low word first.
      out->fWord1 = pool->fConstants[index + 1];
      break;
    }
    case 'F': {
      u32 index = ReadConstant(pool, reader, preparsed, kFloat);
      if (reader->fFailed) return;
      u32 bits = pool->fConstants[index];
      float single;
      // Bits are moved with memcpy, as pointer casts between float and integer would break the
      // aliasing rules. 1.0f (0x3F800000) widens to word 0 = 0 and word 1 = 0x3FF00000.
      memcpy(&single, &bits, sizeof single);
      double widened = single;
      u64 wide;
      memcpy(&wide, &widened, sizeof wide);
      out->fWord0 = (u32)wide;
      out->fWord1 = (u32)(wide >> 32);
      break;
    }
    case 's': case 'c':
      out->fWord0 = (u32)(uintptr_t)ReadText(pool, reader, preparsed);
      break;
    case 'e':
      out->fWord0 = (u32)(uintptr_t)ReadText(pool, reader, preparsed);
      out->fWord1 = (u32)(uintptr_t)ReadText(pool, reader, preparsed);
      break;
    case '@': {
      if (depth >= kAnnotationMaxDepth) {
        ooClassReader_Fail(reader);
        return;
      }
      // On failure the nested call has already released its own record, so there is nothing to
      // free here.
      ooAnnotation* nested = ParseAnnotation(pool, reader, preparsed, depth + 1);
      if (reader->fFailed) return;
      out->fWord0 = (u32)(uintptr_t)nested;
      break;
    }
    case '[': {
      u32 count = ooClassReader_ReadNumber(reader, preparsed);
      // The 0xFFFF limit matters to freeing, which takes only the low 16 bits of word 1 as the
      // count.
      if (depth >= kAnnotationMaxDepth || count > 0xFFFF || !CountFits(reader, count)) {
        ooClassReader_Fail(reader);
        return;
      }
      ooElementValue* values = count > 0 ? new ooElementValue[count] : 0;
      for (u32 i = 0; i < count; i++) {
        ParseElementValue(pool, reader, &values[i], preparsed, depth + 1);
        if (reader->fFailed) {
          // Only the elements before i are freed: element i has released its own parts, and those
          // after it are still uninitialised.
          for (u32 j = 0; j < i; j++) ooAnnotation_FreeElementValue(&values[j]);
          delete[] values;
          return;
        }
      }
      out->fWord0 = (u32)(uintptr_t)values;
      out->fWord1 = count;
      break;
    }
    default:
      ooClassReader_Fail(reader);
      return;
  }
  // The tag is set last, since it is what makes freeing treat word 0 as an owned block. This test
  // also covers the text cases, which do not check for failure themselves.
  if (!reader->fFailed) out->fTag = tag;
}

ooAnnotation* ParseAnnotation(const ooConstantPool* pool, ooClassReader* reader, bool preparsed, u32 depth) {
  ooString* type = ReadText(pool, reader, preparsed);
  u32 pairs = ooClassReader_ReadNumber(reader, preparsed);
  if (reader->fFailed || pairs > 0xFFFF || !CountFits(reader, pairs)) {
    ooClassReader_Fail(reader);
    return 0;
  }
  // fPairs is declared with one entry, so the size is built from its offset. With i386 sizes,
  // three pairs take 8 + 3 * 16 = 56 bytes.
  size_t size = offsetof(ooAnnotation, fPairs) + sizeof(ooAnnotationPair) * (pairs > 0 ? pairs : 1);
  ooAnnotation* annotation = (ooAnnotation*)new u8[size];
  memset(annotation, 0, size);
  annotation->fType = type;
  annotation->fPairCount = (u16)pairs;
  for (u32 i = 0; i < pairs; i++) {
    annotation->fPairs[i].fName = ReadText(pool, reader, preparsed);
    // Depth is passed on unchanged because the '@' or '[' that led here has already counted its
    // level.
    ParseElementValue(pool, reader, &annotation->fPairs[i].fValue, preparsed, depth);
    if (reader->fFailed) {
      FreeAnnotationRecord(annotation, i);
      return 0;
    }
  }
  return annotation;
}

}  // namespace

ooAnnotation* ooAnnotation_Parse(const ooConstantPool* pool, ooClassReader* reader, bool preparsed) {
  return ParseAnnotation(pool, reader, preparsed, 0);
}

void ooAnnotation_ParseElementValue(const ooConstantPool* pool, ooClassReader* reader, ooElementValue* outValue,
                                    bool preparsed) {
  ParseElementValue(pool, reader, outValue, preparsed, 0);
}

ooAnnotationList* ooAnnotation_ParseList(const ooConstantPool* pool, ooClassReader* reader, bool preparsed) {
  u32 count = ooClassReader_ReadNumber(reader, preparsed);
  // A null result means either an empty list or a failure; fFailed tells them apart.
  if (reader->fFailed || count == 0) return 0;
  if (count > 0xFFFF || !CountFits(reader, count)) {
    ooClassReader_Fail(reader);
    return 0;
  }
  size_t size = offsetof(ooAnnotationList, fAnnotations) + sizeof(ooAnnotation*) * count;
  ooAnnotationList* list = (ooAnnotationList*)new u8[size];
  memset(list, 0, size);
  for (u32 i = 0; i < count; i++) {
    list->fAnnotations[i] = ooAnnotation_Parse(pool, reader, preparsed);
    if (reader->fFailed) {
      // fCount is still 0 from the memset; setting it to i makes FreeList visit just the finished
      // annotations.
      list->fCount = (u16)i;
      ooAnnotation_FreeList(list);
      return 0;
    }
  }
  list->fCount = (u16)count;
  return list;
}

ooAnnotationList** ooAnnotation_ParseParameterLists(const ooConstantPool* pool, ooClassReader* reader,
                                                    u32 attributeLength, u8* outCount, bool preparsed) {
  *outCount = 0;
  // Taken before the count byte is read, so the length compared below includes that byte.
  const u8* start = reader->fPosition;
  u32 count = ooClassReader_ReadU1(reader);
  if (reader->fFailed) return 0;
  ooAnnotationList** lists = count > 0 ? new ooAnnotationList*[count] : 0;
  for (u32 i = 0; i < count; i++) {
    // A parameter without annotations leaves a null entry, which FreeList accepts.
    lists[i] = ooAnnotation_ParseList(pool, reader, preparsed);
    if (reader->fFailed) {
      ooAnnotation_FreeParameterLists(lists, (u8)i);
      return 0;
    }
  }
  // By now each list is complete, so a wrong length has to release all count of them.
  if (!preparsed && (u32)(reader->fPosition - start) != attributeLength) {
    ooClassReader_Fail(reader);
    ooAnnotation_FreeParameterLists(lists, (u8)count);
    return 0;
  }
  *outCount = (u8)count;
  return lists;
}

void ooAnnotation_FreeElementValue(ooElementValue* value) {
  // Only '@' and '[' own memory; the texts of 's', 'c' and 'e' are symbols from the pool and are
  // left alone.
  if (value->fTag == '@') {
    ooAnnotation_Free((ooAnnotation*)(uintptr_t)value->fWord0);
  } else if (value->fTag == '[') {
    ooElementValue* values = (ooElementValue*)(uintptr_t)value->fWord0;
    u32 count = value->fWord1 & 0xFFFF;
    for (u32 i = 0; i < count; i++) ooAnnotation_FreeElementValue(&values[i]);
    delete[] values;
  }
  // With the tag and word 0 cleared, freeing the same value again does nothing.
  value->fTag = 0;
  value->fWord0 = 0;
}

void ooAnnotation_Free(ooAnnotation* annotation) {
  if (annotation != 0) FreeAnnotationRecord(annotation, annotation->fPairCount);
}

void ooAnnotation_FreeList(ooAnnotationList* list) {
  if (list == 0) return;
  for (u32 i = 0; i < list->fCount; i++) ooAnnotation_Free(list->fAnnotations[i]);
  delete[] (u8*)list;
}

void ooAnnotation_FreeParameterLists(ooAnnotationList** lists, u8 count) {
  if (lists == 0) return;
  for (u32 i = 0; i < count; i++) ooAnnotation_FreeList(lists[i]);
  delete[] lists;
}
