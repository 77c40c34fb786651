// Instances and arrays: allocation, the multi-dimensional builder, the assignability rule and
// the checked store into object arrays. Every reference stored into a new array goes through
// the barrier; every object held across an allocation sits in a GC frame.
#include "objects/ooArray.h"

#include <string.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooJavaCall.h"
#include "engine/ooLinkFrame.h"
#include "jni/ooJVMPI.h"
#include "memory/ooHeapBlock.h"
#include "memory/ooMemory.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooString.h"

static void throwObject(ooObject* throwable) __attribute__((noreturn));
static void throwObject(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

// ---------------------------------------------------------------------------------
// The class world

// A class must be linked before it has instances; one that is not resolved can be
// instantiated only when it has its class vtable.
static void prepareClass(ooClass* klass) {
  if ((klass->fFlags & ooClass::RESOLVED) == 0 && klass->fCVTable == 0) {
    throwObject(ooException::NoClassDef(klass->fName));
  }
}

// The array class one dimension deeper: the cached one of an element class, else the
// NameSpace's (only element classes cache theirs, so arrays of arrays always ask it).
static ooClass* arrayClassOf(ooClass* klass) {
  if (klass->fArrayClass != 0) return klass->fArrayClass;
  if (klass->fNameSpace == 0) throwObject(ooException::NoClassDef(klass->fName));
  return ooNameSpace::GetArrayClassOf(klass->fNameSpace, klass);
}

// ---------------------------------------------------------------------------------
// Assignability

static bool isObjectClass(const ooClass* klass) {
  ooString* name = klass->fName;
  return name != 0 && name->fUTFText != 0 && strcmp((const char*)name->fUTFText, "java/lang/Object") == 0;
}

int ooObject_IsAssignable(ooClass* target, ooClass* source) { return ooClass::IsAssignableFrom(target, source); }

// May a value of class source be stored into an array of class arrayClass: its component
// type (one dimension less) must be assignable from the value's class.
static bool componentAccepts(ooClass* arrayClass, ooClass* source) {
  ooArrayClass* array = ooArrayClass::From(arrayClass);
  return ooClass_ArrayTypeAccepts(array->fDimensions - 1, array->fElementClass, source) != 0;
}

// ---------------------------------------------------------------------------------
// Arrays

ooArray* ooArray_New(ooClass* arrayClass, i32 length) { return ooArray_NewForThread(0, arrayClass, length); }

ooArray* ooArray_NewForThread(ooThread* thread, ooClass* arrayClass, i32 length) {
  if (arrayClass == 0) throwObject(ooException::NullPointer());
  prepareClass(arrayClass);
  if (length < 0) throwObject(ooException::NegativeArraySize());
  // The head is 16 bytes whatever the class reports before its layout.
  u32 instanceSize = arrayClass->fInstanceSize < kArrayHeaderSize ? kArrayHeaderSize : arrayClass->fInstanceSize;
  u32 elementSize = ooArrayClass::From(arrayClass)->fElementSize;
  u32 size = ooArray_ByteSize(elementSize, instanceSize, (u32)length);
  if (((size + 4) & ~ooHeapBlockHeader::kSizeMask) != 0 || size < (u32)length) {
    throwObject(ooException::OutOfMemory());
  }
  ooArray* array = (ooArray*)ooMemory::AllocObjectForThread(ooMemory::sJavaHeap, thread, size, 0, (u32)arrayClass->fCVTable);
  array->fLength = length;
  if (sJVMPIEventEnabled) ooJVMPI_PostObjectAlloc(array, 0, size, 0);
  return array;
}

ooArray* ooArray_NewMultiLevel(ooClass** classes, i32 levels, const i32* lengths) {
  ooArrayClass* klass = ooArrayClass::From(classes[0]);
  i32 length = *lengths;
  if (klass->fDimensions == 1 && klass->fElementClass->IsPrimitive()) return ooArray_New(klass, length);
  ooArray* array = ooArray_New(klass, length);
  if (levels < 2) return array;
  ooGCFrame frame;
  ooObject* slots[1];
  ooGCFrame_Push(&frame, slots, sizeof(slots));
  slots[0] = array;
  for (i32 i = 0; i < length; i++) {
    ooArray* element = ooArray_NewMultiLevel(classes + 1, levels - 1, lengths - 1);
    if (element == 0) {
      ooGCFrame_PopResult(&frame, 0);
      return 0;
    }
    array = (ooArray*)slots[0];
    ooMemory_SetArrayReference(array, &array->fArray[i], element);
  }
  return (ooArray*)ooGCFrame_PopResult(&frame, slots[0]);
}

// Checks shared by both multi-dimensional entries.
static void checkDimensions(i32 dimensions, i32 limit) {
  if (dimensions < 0) throwObject(ooException::NegativeArraySize());
  if (dimensions > limit || dimensions > kMaxArrayDimensions) throwObject(ooException::IndexOutOfBounds());
  // An array of no dimensions is no array.
  if (dimensions == 0) throwObject(ooException::IllegalArgument());
}

ooArray* ooClass_NewMultiArray(ooClass* element, i32 dimensions, const i32* lengths) {
  if (element == 0 || lengths == 0) throwObject(ooException::NullPointer());
  checkDimensions(dimensions, kMaxArrayDimensions);
  ooClass* classes[kMaxArrayDimensions];
  ooClass* klass = element;
  for (i32 level = dimensions - 1; level >= 0; level--) {
    klass = arrayClassOf(klass);
    classes[level] = klass;
  }
  return ooArray_NewMultiLevel(classes, dimensions, lengths + dimensions - 1);
}

ooArray* ooArrayClass_NewMultiArray(ooClass* arrayClass, i32 dimensions, const i32* lengths) {
  if (arrayClass == 0) throwObject(ooException::NullPointer());
  ooArrayClass* array = ooArrayClass::From(arrayClass);
  checkDimensions(dimensions, (i32)array->fDimensions);
  for (i32 i = 0; i < dimensions; i++) {
    if (lengths[i] < 0) throwObject(ooException::NegativeArraySize());
  }
  // Level k has the class's dimensions minus k over the same element: built outward from it.
  ooClass* classes[kMaxArrayDimensions];
  i32 total = (i32)array->fDimensions;
  ooClass* klass = array->fElementClass;
  for (i32 dims = 1; dims < total; dims++) {
    klass = arrayClassOf(klass);
    i32 level = total - dims;
    if (level < dimensions) classes[level] = klass;
  }
  classes[0] = arrayClass;
  return ooArray_NewMultiLevel(classes, dimensions, lengths + dimensions - 1);
}

void ooArray_StoreObject(ooArray* array, i32 index, ooObject* value, int raiseArrayStore) {
  if (array == 0) throwObject(ooException::NullPointer());
  if (index < 0 || index >= array->fLength) throwObject(ooException::ArrayIndexOutOfBounds());
  if (value != 0) {
    ooClass* arrayClass = ooObject_Class(array);
    // An Object[] takes any object, even one whose class word is not set yet.
    bool objectArray = arrayClass->IsArray() && ooArrayClass::From(arrayClass)->fDimensions == 1 &&
                       isObjectClass(ooArrayClass::From(arrayClass)->fElementClass);
    if (!objectArray && (!arrayClass->IsArray() || value->fVTable == 0 ||
                         !componentAccepts(arrayClass, ooObject_Class(value)))) {
      throwObject(raiseArrayStore ? ooException::ArrayStore() : ooException::IllegalArgument());
    }
  }
  ooMemory_SetReference(array, &array->fObject[index], value);
}

void ooArray_StoreObjectChecked(ooArray* array, i32 index, ooObject* value) {
  ooArray_StoreObject(array, index, value, 1);
}

// ---------------------------------------------------------------------------------
// Instances

ooObject* ooClass_NewInstanceForThread(ooThread* thread, ooClass* klass) {
  if (klass == 0) throwObject(ooException::NullPointer());
  prepareClass(klass);
  if ((klass->fFlags & (ooClass::ABSTRACT | ooClass::INTERFACE)) != 0) {
    throwObject(ooException::InstantiationException(klass->fName));
  }
  ooObject* object = ooMemory::AllocObjectForThread(ooMemory::sJavaHeap, thread, klass->fInstanceSize,
                                                    (klass->fInternal & ooClass::FINALIZATION) != 0, (u32)klass->fCVTable);
  if (sJVMPIEventEnabled) ooJVMPI_PostObjectAlloc(object, 0, klass->fInstanceSize, 0);
  return object;
}

ooObject* ooClass_NewInstance(ooClass* klass, int runConstructor) {
  ooObject* object = ooClass_NewInstanceForThread(0, klass);
  if (!runConstructor) return object;
  // The constructor runs Java code, which may move the new object.
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = object;
  ooNameSpace* nameSpace = klass->fNameSpace != 0 ? klass->fNameSpace : ooNameSpace::sInstance;
  ooJValue result;
  ooJava_CallNonvirtualMethod(&result, klass, nameSpace->fName_init, nameSpace->fSig_V, roots[0]);
  return ooGCFrame_PopResult(&frame, roots[0]);
}

ooArray* ooClass_NewArray(ooClass* element, i32 length) {
  if (element == 0) throwObject(ooException::NullPointer());
  return ooArray_New(arrayClassOf(element), length);
}
