// Annotations as stored: lists, annotations and element values read from a class file
// (u16 counts and indexes, texts of tag kUtf8) or a pre-parsed image (varints, texts of tag
// kString) into compact records that reflection turns into objects later. Every index is
// checked against the class's pool; counts are checked against the bytes left before anything
// is allocated, and nesting is bounded. A refusal sets the reader's fFailed and frees what
// the call had built.
#ifndef OO_ANNOTATION_H
#define OO_ANNOTATION_H

#include "classes/ooClassReader.h"
#include "classes/ooConstantPool.h"
#include "platform/ooTypes.h"

struct ooString;
struct ooAnnotation;

// Three words. By fTag: 'B' 'C' 'I' 'S' 'Z' the Integer sign-extended over both words
// (word 0 low); 'J' the Long and 'D' the Double (word 0 low); 'F' the Float widened to a
// double; 's' and 'c' word 0 the text's symbol; 'e' word 0 the enum type name and word 1 the
// constant's name; '@' word 0 an ooAnnotation*; '[' word 0 an ooElementValue block (0 when
// empty) and the low 16 bits of word 1 its count.
struct ooElementValue {
  u32 fWord0;
  u32 fWord1;
  u32 fTag;
};
static_assert(sizeof(ooElementValue) == 12, "element value layout");

struct ooAnnotationPair {
  ooString* fName;  // the element's name
  ooElementValue fValue;
};

struct ooAnnotation {
  ooString* fType;  // the annotation type's descriptor
  u16 fPairCount;
  u16 fUnused;
  ooAnnotationPair fPairs[1];  // fPairCount of them
};

struct ooAnnotationList {
  u16 fCount;
  u16 fUnused;
  ooAnnotation* fAnnotations[1];  // fCount of them
};

// Annotations nested deeper than this ('@' and '[' levels) are refused.
enum { kAnnotationMaxDepth = 255 };

// A count, then that many annotations; 0 for count 0 (and on failure).
ooAnnotationList* ooAnnotation_ParseList(const ooConstantPool* pool, ooClassReader* reader, bool preparsed);
ooAnnotation* ooAnnotation_Parse(const ooConstantPool* pool, ooClassReader* reader, bool preparsed);
void ooAnnotation_ParseElementValue(const ooConstantPool* pool, ooClassReader* reader, ooElementValue* outValue,
                                    bool preparsed);
// A u8 parameter count, then one list per parameter: an array of *outCount lists (0 when
// the count is 0). In a class file the bytes read must be exactly attributeLength.
ooAnnotationList** ooAnnotation_ParseParameterLists(const ooConstantPool* pool, ooClassReader* reader,
                                                    u32 attributeLength, u8* outCount, bool preparsed);

void ooAnnotation_FreeList(ooAnnotationList* list);
void ooAnnotation_Free(ooAnnotation* annotation);
// Frees what a value holds (a nested annotation or an array), not the value itself.
void ooAnnotation_FreeElementValue(ooElementValue* value);
void ooAnnotation_FreeParameterLists(ooAnnotationList** lists, u8 count);

#endif
