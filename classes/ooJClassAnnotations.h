// The annotation records of a class: one block per class, made on first use, with a list of
// field records and a list of method records, each found by a linear walk. Every pointer is a
// block of operator new (lists and values as ooAnnotation.h makes them); once stored, a value
// is never replaced (the parsers refuse a second one).
#ifndef OO_JCLASS_ANNOTATIONS_H
#define OO_JCLASS_ANNOTATIONS_H

#include "classes/ooAnnotation.h"
#include "platform/ooTypes.h"

struct ooField;
struct ooMethod;
struct ooString;

struct ooFieldAnnotations {
  ooFieldAnnotations* fNext;
  ooField* fField;
  ooString* fSignature;          // generic signature, 0 when absent
  ooAnnotationList* fVisible;
  ooAnnotationList* fInvisible;  // kept only with -Xinvisible
};

struct ooMethodAnnotations {
  ooMethodAnnotations* fNext;
  ooMethod* fMethod;
  ooString* fSignature;
  ooElementValue fDefault;       // annotation default; fTag 0 when absent
  ooAnnotationList* fVisible;
  ooAnnotationList* fInvisible;
  ooAnnotationList** fVisibleParameters;    // fVisibleParameterCount lists
  ooAnnotationList** fInvisibleParameters;  // fInvisibleParameterCount lists
  u8 fVisibleParameterCount;
  u8 fInvisibleParameterCount;
};

// The class's block (ooJClass::fAnnotations), five words.
struct ooClassAnnotations {
  ooFieldAnnotations* fFields;
  ooMethodAnnotations* fMethods;
  ooString* fSignature;
  ooAnnotationList* fVisible;
  ooAnnotationList* fInvisible;
};
static_assert(sizeof(ooClassAnnotations) == 20, "annotation block layout");

#endif
