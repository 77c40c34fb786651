// Arrays and instances: allocation of one- and multi-dimensional arrays and of instances,
// the checked store into object arrays, and the Java assignability rule they share.
// Everything here may collect (hold your objects in GC frames) and throws Java exceptions.
#ifndef OO_ARRAY_FAMILY_H
#define OO_ARRAY_FAMILY_H

#include "objects/ooObject.h"
#include "platform/ooTypes.h"

struct ooArrayClass;
struct ooThread;

// Deepest array the multi-dimensional builders make.
static const i32 kMaxArrayDimensions = 256;

// Bytes of an array block's payload: element bytes plus the 16-byte head, rounded up to a
// word, in 32 bits (the caller checks for wrap-around).
inline u32 ooArray_ByteSize(u32 elementSize, u32 instanceSize, u32 length) {
  return (elementSize * length + instanceSize + 3) & ~3u;
}

// One-dimensional array of the array class; elements zero. Null class: NullPointerException;
// negative length: NegativeArraySizeException; a size beyond the heap's block size field:
// OutOfMemoryError.
ooArray* ooArray_New(ooClass* arrayClass, i32 length);
ooArray* ooArray_NewForThread(ooThread* thread, ooClass* arrayClass, i32 length);

// The recursive builder: classes[0] is the outermost level's array class, levels the levels
// left, lengths the address of this level's length (the next level's is the word below).
// 0 when a level gave 0.
ooArray* ooArray_NewMultiLevel(ooClass** classes, i32 levels, const i32* lengths);

// Stores value into element index of an object array after the assignability check; a
// failed check throws ArrayStoreException (raiseArrayStore) or IllegalArgumentException.
void ooArray_StoreObject(ooArray* array, i32 index, ooObject* value, int raiseArrayStore);
void ooArray_StoreObjectChecked(ooArray* array, i32 index, ooObject* value);

// Instances (the operations the class records expose): new instance of the class, with its
// "<init>" "()V" run when asked; on behalf of a given thread, without constructor.
ooObject* ooClass_NewInstance(ooClass* klass, int runConstructor);
ooObject* ooClass_NewInstanceForThread(ooThread* thread, ooClass* klass);
// Array of the element class (its array class through the element's NameSpace).
ooArray* ooClass_NewArray(ooClass* element, i32 length);
// Multi-dimensional arrays: of the element class with n dimensions (reflection), or of the
// given array class (multianewarray). lengths points at the outermost length; the inner
// lengths are the words below it.
ooArray* ooClass_NewMultiArray(ooClass* element, i32 dimensions, const i32* lengths);
ooArray* ooArrayClass_NewMultiArray(ooClass* arrayClass, i32 dimensions, const i32* lengths);

// The Java assignability rule: may a value of class source be stored in a variable of class
// target (arrays by dimension and element, with covariance; arrays are Objects, Cloneables
// and Serializables).
int ooObject_IsAssignable(ooClass* target, ooClass* source);

#endif
