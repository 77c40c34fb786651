// Annotation values as objects (see the header). Element values are converted recursively;
// every object made is held in a GC frame until it is stored.
#include "engine/ooAnnotationObjects.h"

#include <string.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "classes/ooPrimitiveClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooReflect.h"
#include "engine/ooRegisters.h"
#include "engine/ooWellKnown.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooFormat.h"

namespace {

// Turns parsed annotation records into Java objects by recursion on the tag of each element value.
// An annotation converts each of its pairs, a pair's value may be an array or a nested annotation,
// and both lead back into the same conversion, while the two array builders at the end collect
// finished annotations. Types named by a record load through the owner class, which is handed down
// unchanged through the recursion. Objects under construction sit in a GC frame's roots; normal
// returns pop that frame, whereas a throw leaves it to the unwinding down to the catching
// handler's mark.
__attribute__((noreturn)) void throwJava(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

// A class with no name space of its own falls back to the shared instance, so loading always has
// one to work with.
ooNameSpace* nameSpaceOf(ooClass* klass) {
  return klass->fNameSpace != 0 ? klass->fNameSpace : ooNameSpace::sInstance;
}

// The class of the descriptor through the owner's loader, linked and initialised, or 0 when
// loading raised a Java exception (a throw of another kind passes).
__attribute__((noinline)) ooClass* loadOrZero(ooClass* owner, ooString* descriptor) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    // Loading and preparing both run inside the protected region, so a Java exception from either
    // ends in the 0 result. The class is used and returned only on this path, never after a jump,
    // so it need not be volatile.
    ooClass* klass =
        ooNameSpace::ClassFromDescriptor(nameSpaceOf(owner), ooString_EnsureUTF8(descriptor), owner->fClassLoader, 0);
    if (klass != 0) ooClass::Prepare(klass, 1, 1);
    ooCatchHandler_Pop(&handler);
    return klass;
  }
  // The handler must leave the chain before anything is thrown again; otherwise the rethrow below
  // would land in this same handler instead of the next outer one.
  ooCatchHandler_Pop(&handler);
  if (handler.fType == 0 || strcmp(handler.fType, kCatchTypeObject) != 0) {
    ooCatchHandler_Throw(handler.fType, handler.fValue);
  }
  return 0;
}

// Replaces whatever Java exception the loading raised with one that names the descriptor; a plain
// 0 from the lookup ends the same way.
ooClass* loadType(ooClass* owner, ooString* descriptor) {
  ooClass* klass = loadOrZero(owner, descriptor);
  if (klass == 0) throwJava(ooException::TypeNotFoundException(descriptor));
  return klass;
}

// The element class of an array class, one dimension less.
ooClass* componentOf(ooClass* arrayClass) {
  ooArrayClass* array = ooArrayClass::From(arrayClass);
  ooClass* component = array->fElementClass;
  // The array class records its innermost element and a dimension count, so the component is built
  // back up. For int[][] the element is int and the count 2: one round gives int[]. With one
  // dimension the loop does not run.
  for (u32 i = 1; i < array->fDimensions; i++) component = ooNameSpace::GetArrayClassOf(nameSpaceOf(component), component);
  return component;
}

// fWord0 is the low half and fWord1 the high half: 0xFFFFFFFE and 0xFFFFFFFF give -2.
i64 integerOf(const ooElementValue* value) { return (i64)(((u64)value->fWord1 << 32) | value->fWord0); }

double doubleOf(const ooElementValue* value) {
  u64 bits = ((u64)value->fWord1 << 32) | value->fWord0;
  double real;
  // Copies the bit pattern; a cast would convert the integer's value instead. Float elements are
  // read this way too, as they are stored as doubles.
  memcpy(&real, &bits, sizeof(real));
  return real;
}

ooObject* enumConstant(ooClass* owner, const ooElementValue* value) {
  ooString* typeName = (ooString*)(uintptr_t)value->fWord0;
  ooString* constant = (ooString*)(uintptr_t)value->fWord1;
  ooClass* type = loadType(owner, typeName);
  if ((type->fMoreFlags & ooClass::MORE_ENUM) == 0) throwJava(ooException::AnnotationFormatError(typeName));
  // The type was initialised by loadType, so the constant's field can be read directly below. A
  // name that is missing or belongs to a primitive field is reported as an absent constant.
  ooField* field = ooClass::FindField(type, constant, 0, 1, 0);
  if (field == 0 || (field->fFlags & (ooField::OBJECTREF | ooField::ARRAYREF)) == 0) {
    throwJava(ooException::EnumConstantNotPresentException(type, constant));
  }
  return *(ooObject**)field->fAddress;
}

ooObject* arrayValue(ooClass* owner, ooClass* expected, const ooElementValue* value) {
  if (expected == 0 || !expected->IsArray()) {
    throwJava(ooException::AnnotationFormatError(expected != 0 ? expected->fName : 0));
  }
  const ooElementValue* elements = (const ooElementValue*)(uintptr_t)value->fWord0;
  // Only the low 16 bits of fWord1 hold the element count.
  u32 count = value->fWord1 & 0xFFFF;
  ooClass* component = componentOf(expected);
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooClass_NewArray(component, (i32)count);
  if (!component->IsPrimitive()) {
    for (u32 i = 0; i < count; i++) {
      // The new element is rooted at once, since later rounds may collect. Null passes the type
      // check and is stored as null.
      roots[1] = ooAnnotation_CreateElementValue(owner, component, &elements[i]);
      if (roots[1] != 0 && !ooObject::InstanceOf(roots[1], component)) throwJava(ooException::ArrayStore());
      ooMemory_SetReference(roots[0], &((ooArray*)roots[0])->fObject[i], roots[1]);
    }
    return ooGCFrame_PopResult(&frame, roots[0]);
  }
  char letter = static_cast<ooPrimitiveClass*>(component)->fTypeLetter[0];
  ooArray* array = (ooArray*)roots[0];
  for (u32 i = 0; i < count; i++) {
    const ooElementValue* element = &elements[i];
    if (element->fTag != (u32)(u8)letter) throwJava(ooException::ArrayStore());
    i64 integer = integerOf(element);
    switch (letter) {
      case 'Z': array->fBoolean[i] = integer != 0 ? 1 : 0; break;
      case 'B': array->fByte[i] = (i8)integer; break;
      case 'C': array->fChar[i] = (u16)integer; break;
      case 'S': array->fShort[i] = (i16)integer; break;
      case 'I': array->fInt[i] = (i32)integer; break;
      case 'J': array->fLong[i] = integer; break;
      case 'F': array->fFloat[i] = (float)doubleOf(element); break;
      case 'D': array->fDouble[i] = doubleOf(element); break;
    }
  }
  return ooGCFrame_PopResult(&frame, roots[0]);
}

}  // namespace

// The expected class matters only for arrays; other tags decide the result alone. Small integer
// types are narrowed before boxing, so a B value of 0xFF becomes -1. An unknown tag gives null.
ooObject* ooAnnotation_CreateElementValue(ooClass* owner, ooClass* expected, const ooElementValue* value) {
  ooJValue primitive;
  primitive.fValue.fLong = integerOf(value);
  switch (value->fTag) {
    case 'B': primitive.fType = ooJValue::kByte; primitive.fValue.fLong = (i8)primitive.fValue.fLong; break;
    case 'C': primitive.fType = ooJValue::kChar; primitive.fValue.fLong = (u16)primitive.fValue.fLong; break;
    case 'S': primitive.fType = ooJValue::kShort; primitive.fValue.fLong = (i16)primitive.fValue.fLong; break;
    case 'I': primitive.fType = ooJValue::kInt; primitive.fValue.fLong = (i32)primitive.fValue.fLong; break;
    case 'Z': primitive.fType = ooJValue::kBoolean; primitive.fValue.fLong = primitive.fValue.fLong != 0 ? 1 : 0; break;
    case 'J': primitive.fType = ooJValue::kLong; break;
    case 'F': primitive.fType = ooJValue::kFloat; primitive.fValue.fDouble = doubleOf(value); break;
    case 'D': primitive.fType = ooJValue::kDouble; primitive.fValue.fDouble = doubleOf(value); break;
    // The record already holds the String, so it is returned as it is, without a copy.
    case 's': return (ooObject*)(uintptr_t)value->fWord0;
    case 'c': return loadType(owner, (ooString*)(uintptr_t)value->fWord0);
    case 'e': return enumConstant(owner, value);
    case '[': return arrayValue(owner, expected, value);
    case '@': return ooAnnotation_CreateAnnotation(owner, (ooAnnotation*)(uintptr_t)value->fWord0);
    default: return 0;
  }
  return ooJValue_Box(&primitive);
}

ooObject* ooAnnotation_CreateAnnotation(ooClass* owner, ooAnnotation* annotation) {
  ooClass* type = loadType(owner, annotation->fType);
  ooWellKnown_Resolve(kWK_AnnotationMember_Constructor, 0, 0);
  ooWellKnown_Resolve(kWK_AnnotationFactory_createAnnotation, 0, 0);
  ooClass* memberClass = ooWellKnown_Class(kWK_AnnotationMember);
  enum { kMembers, kValue, kMethod, kMember, kRoots };
  ooObject* roots[kRoots];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  // An annotation without pairs still gets an empty member array and goes to the factory.
  roots[kMembers] = ooClass_NewArray(memberClass, annotation->fPairCount);
  for (u32 i = 0; i < annotation->fPairCount; i++) {
    ooAnnotationPair* pair = &annotation->fPairs[i];
    ooMethod* method = ooClass::FindMethod(type, pair->fName, 0, 0, 0);
    if (method == 0) {
      ooFormat_printf("FAILED TO CREATE ANNOTATION %s.%s\n", ooString_EnsureUTF8(type->fName),
                      ooString_EnsureUTF8(pair->fName));
      // An early return has to unlink the frame itself, because it lives in this function's stack;
      // only a throw would have it unwound.
      ooLinkFrame_Pop(&frame);
      return 0;
    }
    ooClass* expected = ooMethod::GetReturnWrapperClass(method);
    // Value, method and member each have their own root, because every following step may collect
    // before the constructor has tied them together.
    roots[kValue] = ooAnnotation_CreateElementValue(owner, expected, &pair->fValue);
    roots[kMethod] = ooReflect_NewMethod(method, 0);
    roots[kMember] = ooClass_NewInstance(memberClass, 0);
    ooJValue ignored;
    ooWellKnown_Call(&ignored, kWK_AnnotationMember_Constructor, roots[kMember], pair->fName, roots[kValue], type,
                     roots[kMethod]);
    ooMemory_SetReference(roots[kMembers], &((ooArray*)roots[kMembers])->fObject[i], roots[kMember]);
  }
  ooJValue result;
  // The factory receives the annotation type and the filled member array, and its result is the
  // annotation.
  ooWellKnown_Call(&result, kWK_AnnotationFactory_createAnnotation, 0, type, roots[kMembers]);
  ooLinkFrame_Pop(&frame);
  return result.fValue.fObject;
}

ooArray* ooAnnotation_CreateAnnotationArray(ooClass* owner, ooAnnotationList* list) {
  // A null list counts as zero entries and so yields an empty array, not null.
  u32 count = list != 0 ? list->fCount : 0;
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooArray_New(ooWellKnown_Class(kWK_Array_Annotation), (i32)count);
  for (u32 i = 0; i < count; i++) {
    // An annotation that could not be made comes back null and keeps its place as a null entry.
    roots[1] = ooAnnotation_CreateAnnotation(owner, list->fAnnotations[i]);
    ooMemory_SetReference(roots[0], &((ooArray*)roots[0])->fObject[i], roots[1]);
  }
  return (ooArray*)ooGCFrame_PopResult(&frame, roots[0]);
}

ooArray* ooAnnotation_CreateParameterAnnotations(ooClass* owner, ooAnnotationList** lists, u32 count) {
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  ooClass* inner = ooWellKnown_Class(kWK_Array_Annotation);
  roots[0] = ooClass_NewArray(inner, (i32)count);
  for (u32 i = 0; i < count; i++) {
    // A parameter without a list keeps a null entry, unlike one with an empty list, which gets an
    // empty array: no list followed by a list of two gives null, then an array of length 2.
    if (lists[i] == 0) continue;
    roots[1] = ooAnnotation_CreateAnnotationArray(owner, lists[i]);
    ooMemory_SetReference(roots[0], &((ooArray*)roots[0])->fObject[i], roots[1]);
  }
  return (ooArray*)ooGCFrame_PopResult(&frame, roots[0]);
}
