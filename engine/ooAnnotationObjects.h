// Annotation values as Java objects: the parsed records of a class (classes/ooAnnotation.h)
// turned on demand into wrappers, Strings, Classes, enum constants, arrays and annotation
// instances made by norq.lang.annotation.AnnotationFactory. Types named by a value load through
// the owner class's NameSpace and loader. Each may collect and throws the failures of the
// conversion (TypeNotPresentException, EnumConstantNotPresentException, AnnotationFormatError,
// ArrayStoreException) and what loading and the factory throw.
#ifndef OO_ANNOTATION_OBJECTS_H
#define OO_ANNOTATION_OBJECTS_H

#include "classes/ooAnnotation.h"
#include "platform/ooTypes.h"

struct ooArray;
struct ooClass;
struct ooObject;

// One element value; expected is the element's type (a wrapper class for primitive elements).
ooObject* ooAnnotation_CreateElementValue(ooClass* owner, ooClass* expected, const ooElementValue* value);
// One annotation; null (after a line on standard output) when an element has no method in the
// annotation type.
ooObject* ooAnnotation_CreateAnnotation(ooClass* owner, ooAnnotation* annotation);
// An Annotation[] of the list (empty for no list).
ooArray* ooAnnotation_CreateAnnotationArray(ooClass* owner, ooAnnotationList* list);
// An Annotation[][] of count entries, null where a parameter has no list.
ooArray* ooAnnotation_CreateParameterAnnotations(ooClass* owner, ooAnnotationList** lists, u32 count);

#endif
