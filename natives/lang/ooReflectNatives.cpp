// java/lang/reflect natives: Array, Field, Method and Constructor. They check their arguments,
// call the reflection cores and box or widen the results; the typed accessors accept exactly
// the widening conversions of their type.
#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooJClassAnnotations.h"
#include "classes/ooMethod.h"
#include "classes/ooPrimitiveClass.h"
#include "engine/ooAnnotationObjects.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooReflect.h"
#include "engine/ooWellKnown.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "options/ooOptions.h"

namespace {

// Carries reflective reads, writes and calls between Java and the ooReflect cores, with an
// ooJValue as the common currency. A getter lets the core fill an ooJValue, then either boxes it
// or widens it to the type its Java signature promises; a setter wraps its argument in one and
// hands it down. Signature and annotation natives go another way: they turn the nativeref int of
// the Java object into the VM's field or method record and look up the annotation data stored for
// it. Objects needed again after a step that can collect are kept in ooNativeRoots and re-read
// from there. The row tables at the end bind each function to its Java name and descriptor.
__attribute__((noreturn)) void throwJava(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }
__attribute__((noreturn)) void throwNull() { throwJava(ooException::NullPointer()); }
__attribute__((noreturn)) void throwArgument() { throwJava(ooException::IllegalArgument()); }

// Boolean, byte, char, short, int and long all travel in fLong, so the caller must already have
// narrowed and sign- or zero-extended the number to suit the type tag.
ooJValue typed(u8 type, i64 integer) {
  ooJValue value;
  value.fType = type;
  value.fValue.fLong = integer;
  return value;
}

// Float shares the double slot with double; only the type tag tells them apart. Widening a float
// to double is exact, so no precision is lost on the way in.
ooJValue typedDouble(u8 type, double real) {
  ooJValue value;
  value.fType = type;
  value.fValue.fDouble = real;
  return value;
}

ooJValue reference(ooObject* object) {
  ooJValue value;
  value.fType = ooJValue::kReference;
  // Clearing the 64-bit member first leaves no undefined bytes beside the object where a pointer
  // is narrower than that.
  value.fValue.fLong = 0;
  value.fValue.fObject = object;
  return value;
}

// A primitive result boxed, a reference unchanged, no value null.
ooObject* boxed(const ooJValue* value) {
  // A null reference also leaves here, so the Java caller cannot tell it from a result without a
  // value.
  if (value->fType == ooJValue::kReference) return value->fValue.fObject;
  if (value->fType == ooJValue::kNone) return 0;
  return ooJValue_Box(value);
}

// ---------------------------------------------------------------------------------
// Array

// The element of a one-dimensional primitive array widened to the letter's type.
ooJValue arrayTyped(ooObject* array, i32 index, char letter) {
  // The order matters: null gives NullPointerException and a non-array IllegalArgumentException
  // before the class is treated as an ooArrayClass.
  if (array == 0) throwNull();
  if (!ooObject::IsArray(array)) throwArgument();
  ooArrayClass* klass = ooArrayClass::From(ooObject_Class(array));
  // An int[][] fails on its dimension count and a String[] on its element class, so the cast to
  // ooPrimitiveClass below is reached for primitive elements alone.
  if (klass->fDimensions != 1 || !klass->fElementClass->IsPrimitive()) throwArgument();
  char element = static_cast<ooPrimitiveClass*>(klass->fElementClass)->fTypeLetter[0];
  // The sources of a letter form a bit set of types. For 'I' a byte[] passes, because byte widens
  // to int, while a long[] is refused. The test comes before the read, so a wrong array type is
  // reported whatever the index is.
  if ((ooJValue_WideningSources(letter) & ooJValue_Bit(ooJValue_TypeOfLetter(element))) == 0) throwArgument();
  ooJValue value;
  ooReflect_ArrayGet(&value, array, index);
  // Conversion rewrites value in place. Afterwards the callers read fLong for the integer letters
  // and fDouble for 'F' and 'D', even if the element was, say, an int.
  if (!ooJValue_Convert(&value, letter, ooJValue_WideningSources(letter))) throwArgument();
  return value;
}

// ---------------------------------------------------------------------------------
// Field

ooJValue fieldTyped(ooObject* self, ooObject* object, char letter) {
  ooJValue value;
  // Unlike arrayTyped, the type is tested only after the read, since the field's type is first
  // known here from the value that comes back. Mind the argument order: ooReflect_FieldGet takes
  // the object before the field, ooReflect_FieldSet the field before the object.
  ooReflect_FieldGet(&value, object, self);
  if (!ooJValue_Convert(&value, letter, ooJValue_WideningSources(letter))) throwArgument();
  return value;
}

// The field is read first (its checks and its type); the value must widen to the field's type.
void fieldSetTyped(ooObject* self, ooObject* object, const ooJValue* value) {
  // Both objects are rooted because the read may collect and move them; the write further down
  // must therefore use the slots and not the parameters.
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = object;
  ooJValue current;
  ooReflect_FieldGet(&current, object, self);
  // The value read is thrown away; just its type is of interest, as the target of the widening.
  char letter = ooJValue_LetterOfType(current.fType);
  // The roles are the reverse of fieldTyped: here the field is the target and the argument the
  // source. Setting a byte on a long field passes, since 'J' accepts byte; setting a long on an
  // int field is refused. A type without a letter takes no primitive at all.
  if (letter == 0 || (ooJValue_WideningSources(letter) & ooJValue_Bit(value->fType)) == 0) throwArgument();
  // The value goes down with its own type tag, not converted to the field's type here.
  ooReflect_FieldSet(roots[0], roots[1], value);
  roots.Pop();
}

// Gives the VM record behind a java.lang.reflect.Field. Its address is held in the int field
// nativeref, whose well-known entry has to be resolved before it can be read.
ooField* fieldOf(ooObject* self) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = self;
  ooWellKnown_Resolve(kWK_Field_nativeref, &roots[0], 0);
  // Read through the slot and not through self, because resolving may have moved the object.
  ooField* field = (ooField*)(uintptr_t)ooWellKnown_GetInt(kWK_Field_nativeref, roots[0]);
  roots.Pop();
  // A nativeref of zero means no record is attached; the callers can thus use the result without
  // testing it.
  if (field == 0) throwNull();
  return field;
}

// The method record of a Method or Constructor (nativeref of either).
ooMethod* methodOf(ooObject* self, ooWellKnownIndex nativeref) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = self;
  // The entry has to match the class of self: kWK_Method_nativeref for a Method,
  // kWK_Constructor_nativeref for a Constructor. The wrong one would read the field of another
  // class.
  ooWellKnown_Resolve(nativeref, &roots[0], 0);
  ooMethod* method = (ooMethod*)(uintptr_t)ooWellKnown_GetInt(nativeref, roots[0]);
  roots.Pop();
  if (method == 0) throwNull();
  return method;
}

// !accessible of the object, with the objects re-read after the entry's resolution.
int checkAccessOf(ooWellKnownIndex accessible, ooObject** self, ooObject** other) {
  ooWellKnown_Resolve(accessible, self, other);
  // The result is inverted: an accessible flag of true yields 0, false yields 1, which is the
  // checkAccess argument of the invocation cores.
  return ooWellKnown_GetBoolean(accessible, *self) ? 0 : 1;
}

// Null covers both a method with no annotation record and a record whose signature is null.
ooObject* methodSignature(ooMethod* method) {
  ooMethodAnnotations* record = ooJClass::FindMethodAnnotations(method);
  return record != 0 ? record->fSignature : 0;
}

ooObject* methodAnnotations(ooMethod* method) {
  ooMethodAnnotations* record = ooJClass::FindMethodAnnotations(method);
  // No array is built when nothing is recorded: the Java side receives null, not an empty array.
  if (record == 0 || record->fVisible == 0) return 0;
  // The declaring class goes along with the raw annotation data, so the data is interpreted in the
  // context of the class that holds it.
  return ooAnnotation_CreateAnnotationArray(method->fClass, record->fVisible);
}

ooObject* parameterAnnotations(ooMethod* method) {
  ooMethodAnnotations* record = ooJClass::FindMethodAnnotations(method);
  // Tests the parameter data on its own: a method may have a record for its signature or its own
  // annotations and still have none for its parameters.
  if (record == 0 || record->fVisibleParameters == 0) return 0;
  return ooAnnotation_CreateParameterAnnotations(method->fClass, record->fVisibleParameters,
                                                 record->fVisibleParameterCount);
}

}  // namespace

extern "C" {

// ---------------------------------------------------------------------------------
// java/lang/reflect/Array

ooObject* ooArrayNative_newInstance(ooClass* component, i32 length) {
  // The checks run in this order, so a null component with a negative length gives
  // NullPointerException.
  if (component == 0) throwNull();
  if (length < 0) throwJava(ooException::NegativeArraySize());
  return ooClass_NewArray(component, length);
}

ooObject* ooArrayNative_newMultiInstance(ooClass* component, ooArray* dimensions) {
  // Serves the int[] overload of newInstance, where each element of dimensions is the length of
  // one dimension.
  if (component == 0 || dimensions == 0) throwNull();
  i32 count = dimensions->fLength;
  // Strict mode allows one dimension fewer. The limit also guards the fixed lengths buffer below,
  // so it must not be raised beyond 255 without enlarging that buffer.
  i32 limit = ooOptions::sInstance.fStrict ? 254 : 255;
  // An empty dimensions array is refused here as an illegal argument.
  if (count < 1 || count > limit) throwArgument();
  i32 lengths[255];
  // Reverses the order while copying: {2, 3, 4} becomes lengths {4, 3, 2}. A negative length
  // anywhere throws before any array is created, and once the loop ends the Java array is no
  // longer needed, so a collection during the allocation cannot disturb the numbers.
  for (i32 i = 0; i < count; i++) {
    if (dimensions->fInt[i] < 0) throwJava(ooException::NegativeArraySize());
    lengths[count - 1 - i] = dimensions->fInt[i];  // last dimension first, as multianewarray has them
  }
  return ooClass_NewMultiArray(component, count, lengths);
}

// The length is read through ooArray whatever the element type; the IsArray test must come first,
// since another object has no such field.
i32 ooArrayNative_getLength(ooObject* array) {
  if (array == 0) throwNull();
  if (!ooObject::IsArray(array)) throwArgument();
  return ((ooArray*)array)->fLength;
}

// Accepts arrays of references as well as primitives, unlike the typed getters. Only null is
// tested here; a non-array or a bad index is passed on to ooReflect_ArrayGet as it is.
ooObject* ooArrayNative_get(ooObject* array, i32 index) {
  if (array == 0) throwNull();
  ooJValue value;
  ooReflect_ArrayGet(&value, array, index);
  return boxed(&value);
}

// The typed getters differ just in the letter they ask for and the slot they read. The narrowing
// casts lose nothing, because the value has already been converted to the letter's type.
i32 ooArrayNative_getBoolean(ooObject* array, i32 index) { return (i32)arrayTyped(array, index, 'Z').fValue.fLong; }
i32 ooArrayNative_getByte(ooObject* array, i32 index) { return (i32)arrayTyped(array, index, 'B').fValue.fLong; }
i32 ooArrayNative_getChar(ooObject* array, i32 index) { return (i32)arrayTyped(array, index, 'C').fValue.fLong; }
i32 ooArrayNative_getShort(ooObject* array, i32 index) { return (i32)arrayTyped(array, index, 'S').fValue.fLong; }
i32 ooArrayNative_getInt(ooObject* array, i32 index) { return (i32)arrayTyped(array, index, 'I').fValue.fLong; }
i64 ooArrayNative_getLong(ooObject* array, i32 index) { return arrayTyped(array, index, 'J').fValue.fLong; }
// Float results sit in the double slot and are cast back. An int element of 16777217 comes back as
// 16777216, the usual rounding of an int to float.
float ooArrayNative_getFloat(ooObject* array, i32 index) {
  return (float)arrayTyped(array, index, 'F').fValue.fDouble;
}
double ooArrayNative_getDouble(ooObject* array, i32 index) { return arrayTyped(array, index, 'D').fValue.fDouble; }

// The value is handed over as a reference even when the array is primitive; no unboxing takes
// place here.
void ooArrayNative_set(ooObject* array, i32 index, ooObject* value) {
  ooJValue typedValue = reference(value);
  ooReflect_ArraySet(array, index, &typedValue);
}

// Any non-zero int counts as true and is stored as exactly 1.
void ooArrayNative_setBoolean(ooObject* array, i32 index, i32 value) {
  ooJValue v = typed(ooJValue::kBoolean, value != 0 ? 1 : 0);
  ooReflect_ArraySet(array, index, &v);
}
// The cast keeps the low eight bits and extends the sign: 200 would be carried as -56.
void ooArrayNative_setByte(ooObject* array, i32 index, i32 value) {
  ooJValue v = typed(ooJValue::kByte, (i8)value);
  ooReflect_ArraySet(array, index, &v);
}
// Char is the unsigned case: -1 becomes 65535, where the short setter would keep -1.
void ooArrayNative_setChar(ooObject* array, i32 index, i32 value) {
  ooJValue v = typed(ooJValue::kChar, (u16)value);
  ooReflect_ArraySet(array, index, &v);
}
void ooArrayNative_setShort(ooObject* array, i32 index, i32 value) {
  ooJValue v = typed(ooJValue::kShort, (i16)value);
  ooReflect_ArraySet(array, index, &v);
}
void ooArrayNative_setInt(ooObject* array, i32 index, i32 value) {
  ooJValue v = typed(ooJValue::kInt, value);
  ooReflect_ArraySet(array, index, &v);
}
void ooArrayNative_setLong(ooObject* array, i32 index, i64 value) {
  ooJValue v = typed(ooJValue::kLong, value);
  ooReflect_ArraySet(array, index, &v);
}
// Uses the double slot, in line with what getFloat reads.
void ooArrayNative_setFloat(ooObject* array, i32 index, float value) {
  ooJValue v = typedDouble(ooJValue::kFloat, value);
  ooReflect_ArraySet(array, index, &v);
}
void ooArrayNative_setDouble(ooObject* array, i32 index, double value) {
  ooJValue v = typedDouble(ooJValue::kDouble, value);
  ooReflect_ArraySet(array, index, &v);
}

// ---------------------------------------------------------------------------------
// java/lang/reflect/Field

ooObject* ooFieldNative_get(ooObject* self, ooObject* object) {
  // Takes fields of any type; a primitive comes back in its wrapper object, a reference field as
  // the object itself.
  ooJValue value;
  ooReflect_FieldGet(&value, object, self);
  return boxed(&value);
}

// The letter is the type the Java caller asked for, not the type of the field: getInt on a byte
// field succeeds, getByte on an int field throws IllegalArgumentException.
i32 ooFieldNative_getBoolean(ooObject* self, ooObject* object) { return (i32)fieldTyped(self, object, 'Z').fValue.fLong; }
i32 ooFieldNative_getByte(ooObject* self, ooObject* object) { return (i32)fieldTyped(self, object, 'B').fValue.fLong; }
i32 ooFieldNative_getChar(ooObject* self, ooObject* object) { return (i32)fieldTyped(self, object, 'C').fValue.fLong; }
i32 ooFieldNative_getShort(ooObject* self, ooObject* object) { return (i32)fieldTyped(self, object, 'S').fValue.fLong; }
i32 ooFieldNative_getInt(ooObject* self, ooObject* object) { return (i32)fieldTyped(self, object, 'I').fValue.fLong; }
i64 ooFieldNative_getLong(ooObject* self, ooObject* object) { return fieldTyped(self, object, 'J').fValue.fLong; }
float ooFieldNative_getFloat(ooObject* self, ooObject* object) {
  return (float)fieldTyped(self, object, 'F').fValue.fDouble;
}
double ooFieldNative_getDouble(ooObject* self, ooObject* object) { return fieldTyped(self, object, 'D').fValue.fDouble; }

// Goes straight to the core with a reference value and skips fieldSetTyped, whose widening test is
// meant for primitive arguments.
void ooFieldNative_set(ooObject* self, ooObject* object, ooObject* value) {
  ooJValue typedValue = reference(value);
  ooReflect_FieldSet(self, object, &typedValue);
}

// The primitive setters go through fieldSetTyped, unlike their Array counterparts, which call the
// core directly.
void ooFieldNative_setBoolean(ooObject* self, ooObject* object, i32 value) {
  ooJValue v = typed(ooJValue::kBoolean, value != 0 ? 1 : 0);
  fieldSetTyped(self, object, &v);
}
// Narrowing happens before the widening test, so the field receives the byte value even if it is a
// long.
void ooFieldNative_setByte(ooObject* self, ooObject* object, i32 value) {
  ooJValue v = typed(ooJValue::kByte, (i8)value);
  fieldSetTyped(self, object, &v);
}
void ooFieldNative_setChar(ooObject* self, ooObject* object, i32 value) {
  ooJValue v = typed(ooJValue::kChar, (u16)value);
  fieldSetTyped(self, object, &v);
}
void ooFieldNative_setShort(ooObject* self, ooObject* object, i32 value) {
  ooJValue v = typed(ooJValue::kShort, (i16)value);
  fieldSetTyped(self, object, &v);
}
void ooFieldNative_setInt(ooObject* self, ooObject* object, i32 value) {
  ooJValue v = typed(ooJValue::kInt, value);
  fieldSetTyped(self, object, &v);
}
void ooFieldNative_setLong(ooObject* self, ooObject* object, i64 value) {
  ooJValue v = typed(ooJValue::kLong, value);
  fieldSetTyped(self, object, &v);
}
void ooFieldNative_setFloat(ooObject* self, ooObject* object, float value) {
  ooJValue v = typedDouble(ooJValue::kFloat, value);
  fieldSetTyped(self, object, &v);
}
void ooFieldNative_setDouble(ooObject* self, ooObject* object, double value) {
  ooJValue v = typedDouble(ooJValue::kDouble, value);
  fieldSetTyped(self, object, &v);
}

// Null tells the Java side that the field has no recorded signature; a Field without a record
// throws in fieldOf instead.
ooObject* ooFieldNative_getSignatureAttribute(ooObject* self) {
  ooFieldAnnotations* record = ooJClass::FindFieldAnnotations(fieldOf(self));
  return record != 0 ? record->fSignature : 0;
}

ooObject* ooFieldNative_getDeclaredAnnotationsImpl(ooObject* self) {
  // The record is kept in a local because it is needed twice: to find the annotations and to name
  // the declaring class.
  ooField* field = fieldOf(self);
  ooFieldAnnotations* record = ooJClass::FindFieldAnnotations(field);
  if (record == 0 || record->fVisible == 0) return 0;
  return ooAnnotation_CreateAnnotationArray(field->fClass, record->fVisible);
}

// ---------------------------------------------------------------------------------
// java/lang/reflect/Method and Constructor

ooObject* ooMethodNative_invoke(ooObject* self, ooObject* receiver, ooArray* arguments) {
  // All three arguments are rooted before the accessible entry is resolved, since that step may
  // move them; the call then takes them from the slots.
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = receiver;
  roots[2] = arguments;
  int checkAccess = checkAccessOf(kWK_Method_accessible, &roots[0], 0);
  ooJValue result;
  ooReflect_MethodInvoke(&result, roots[0], roots[1], (ooArray*)roots[2], checkAccess);
  // The roots can go before boxing: a reference result is returned as it is without allocating,
  // and a primitive result holds no object pointer that a collection during boxing could leave
  // stale.
  roots.Pop();
  return boxed(&result);
}

ooObject* ooMethodNative_getSignatureAttribute(ooObject* self) {
  return methodSignature(methodOf(self, kWK_Method_nativeref));
}

ooObject* ooMethodNative_getDefaultValueImpl(ooObject* self) {
  ooMethod* method = methodOf(self, kWK_Method_nativeref);
  ooMethodAnnotations* record = ooJClass::FindMethodAnnotations(method);
  // A tag of zero marks a method without a default value, which is reported as null.
  if (record == 0 || record->fDefault.fTag == 0) return 0;
  // The class derived from the method's return type tells the element builder what kind of object
  // to produce.
  ooClass* expected = ooMethod::GetReturnWrapperClass(method);
  return ooAnnotation_CreateElementValue(method->fClass, expected, &record->fDefault);
}

ooObject* ooMethodNative_getDeclaredAnnotationsImpl(ooObject* self) {
  return methodAnnotations(methodOf(self, kWK_Method_nativeref));
}

ooObject* ooMethodNative_getParameterAnnotationsImpl(ooObject* self) {
  return parameterAnnotations(methodOf(self, kWK_Method_nativeref));
}

ooObject* ooConstructorNative_newInstance(ooObject* self, ooArray* arguments) {
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = arguments;
  // Must run before the slots are read for the call, as resolving the entry may move the
  // constructor object and the argument array.
  int checkAccess = checkAccessOf(kWK_Constructor_accessible, &roots[0], &roots[1]);
  ooObject* object = ooReflect_ConstructorNewInstance(roots[0], (ooArray*)roots[1], checkAccess);
  // A new object is always a reference, so it needs none of the boxing that a method result goes
  // through.
  return roots.PopResult(object);
}

// The Constructor natives share their helpers with Method; the nativeref entry is the only
// difference.
ooObject* ooConstructorNative_getSignatureAttribute(ooObject* self) {
  return methodSignature(methodOf(self, kWK_Constructor_nativeref));
}

ooObject* ooConstructorNative_getDeclaredAnnotationsImpl(ooObject* self) {
  return methodAnnotations(methodOf(self, kWK_Constructor_nativeref));
}

ooObject* ooConstructorNative_getParameterAnnotationsImpl(ooObject* self) {
  return parameterAnnotations(methodOf(self, kWK_Constructor_nativeref));
}

}  // extern "C"

namespace {

// The casts to void* drop the prototypes, so the compiler cannot notice a row whose descriptor
// disagrees with its function; keep both in step by hand. Overloads such as newInstance are told
// apart by descriptor alone. The methods are static, so the first C parameter is the first Java
// argument. A row of zeros ends the table.
ooNativeMethodEntry kArrayRows[] = {
    {"newInstance", "(Ljava/lang/Class;I)Ljava/lang/Object;", (void*)ooArrayNative_newInstance},
    {"newInstance", "(Ljava/lang/Class;[I)Ljava/lang/Object;", (void*)ooArrayNative_newMultiInstance},
    {"getLength", "(Ljava/lang/Object;)I", (void*)ooArrayNative_getLength},
    {"get", "(Ljava/lang/Object;I)Ljava/lang/Object;", (void*)ooArrayNative_get},
    {"getBoolean", "(Ljava/lang/Object;I)Z", (void*)ooArrayNative_getBoolean},
    {"getByte", "(Ljava/lang/Object;I)B", (void*)ooArrayNative_getByte},
    {"getChar", "(Ljava/lang/Object;I)C", (void*)ooArrayNative_getChar},
    {"getShort", "(Ljava/lang/Object;I)S", (void*)ooArrayNative_getShort},
    {"getInt", "(Ljava/lang/Object;I)I", (void*)ooArrayNative_getInt},
    {"getLong", "(Ljava/lang/Object;I)J", (void*)ooArrayNative_getLong},
    {"getFloat", "(Ljava/lang/Object;I)F", (void*)ooArrayNative_getFloat},
    {"getDouble", "(Ljava/lang/Object;I)D", (void*)ooArrayNative_getDouble},
    {"set", "(Ljava/lang/Object;ILjava/lang/Object;)V", (void*)ooArrayNative_set},
    {"setBoolean", "(Ljava/lang/Object;IZ)V", (void*)ooArrayNative_setBoolean},
    {"setByte", "(Ljava/lang/Object;IB)V", (void*)ooArrayNative_setByte},
    {"setChar", "(Ljava/lang/Object;IC)V", (void*)ooArrayNative_setChar},
    {"setShort", "(Ljava/lang/Object;IS)V", (void*)ooArrayNative_setShort},
    {"setInt", "(Ljava/lang/Object;II)V", (void*)ooArrayNative_setInt},
    {"setLong", "(Ljava/lang/Object;IJ)V", (void*)ooArrayNative_setLong},
    {"setFloat", "(Ljava/lang/Object;IF)V", (void*)ooArrayNative_setFloat},
    {"setDouble", "(Ljava/lang/Object;ID)V", (void*)ooArrayNative_setDouble},
    {0, 0, 0},
};

// These are instance methods: the functions take self first, and the descriptors do not mention
// it.
ooNativeMethodEntry kFieldRows[] = {
    {"get", "(Ljava/lang/Object;)Ljava/lang/Object;", (void*)ooFieldNative_get},
    {"getBoolean", "(Ljava/lang/Object;)Z", (void*)ooFieldNative_getBoolean},
    {"getByte", "(Ljava/lang/Object;)B", (void*)ooFieldNative_getByte},
    {"getChar", "(Ljava/lang/Object;)C", (void*)ooFieldNative_getChar},
    {"getShort", "(Ljava/lang/Object;)S", (void*)ooFieldNative_getShort},
    {"getInt", "(Ljava/lang/Object;)I", (void*)ooFieldNative_getInt},
    {"getLong", "(Ljava/lang/Object;)J", (void*)ooFieldNative_getLong},
    {"getFloat", "(Ljava/lang/Object;)F", (void*)ooFieldNative_getFloat},
    {"getDouble", "(Ljava/lang/Object;)D", (void*)ooFieldNative_getDouble},
    {"set", "(Ljava/lang/Object;Ljava/lang/Object;)V", (void*)ooFieldNative_set},
    {"setBoolean", "(Ljava/lang/Object;Z)V", (void*)ooFieldNative_setBoolean},
    {"setByte", "(Ljava/lang/Object;B)V", (void*)ooFieldNative_setByte},
    {"setChar", "(Ljava/lang/Object;C)V", (void*)ooFieldNative_setChar},
    {"setShort", "(Ljava/lang/Object;S)V", (void*)ooFieldNative_setShort},
    {"setInt", "(Ljava/lang/Object;I)V", (void*)ooFieldNative_setInt},
    {"setLong", "(Ljava/lang/Object;J)V", (void*)ooFieldNative_setLong},
    {"setFloat", "(Ljava/lang/Object;F)V", (void*)ooFieldNative_setFloat},
    {"setDouble", "(Ljava/lang/Object;D)V", (void*)ooFieldNative_setDouble},
    {"getSignatureAttribute", "()Ljava/lang/String;", (void*)ooFieldNative_getSignatureAttribute},
    {"getDeclaredAnnotationsImpl", "()[Ljava/lang/annotation/Annotation;",
     (void*)ooFieldNative_getDeclaredAnnotationsImpl},
    {0, 0, 0},
};

// The arguments of invoke arrive as an Object array, and its result is an Object, which is why the
// native boxes primitives.
ooNativeMethodEntry kMethodRows[] = {
    {"invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;", (void*)ooMethodNative_invoke},
    {"getSignatureAttribute", "()Ljava/lang/String;", (void*)ooMethodNative_getSignatureAttribute},
    {"getDefaultValueImpl", "()Ljava/lang/Object;", (void*)ooMethodNative_getDefaultValueImpl},
    {"getDeclaredAnnotationsImpl", "()[Ljava/lang/annotation/Annotation;",
     (void*)ooMethodNative_getDeclaredAnnotationsImpl},
    {"getParameterAnnotationsImpl", "()[[Ljava/lang/annotation/Annotation;",
     (void*)ooMethodNative_getParameterAnnotationsImpl},
    {0, 0, 0},
};

// Has no row for a default value, since only methods can declare one.
ooNativeMethodEntry kConstructorRows[] = {
    {"newInstance", "([Ljava/lang/Object;)Ljava/lang/Object;", (void*)ooConstructorNative_newInstance},
    {"getSignatureAttribute", "()Ljava/lang/String;", (void*)ooConstructorNative_getSignatureAttribute},
    {"getDeclaredAnnotationsImpl", "()[Ljava/lang/annotation/Annotation;",
     (void*)ooConstructorNative_getDeclaredAnnotationsImpl},
    {"getParameterAnnotationsImpl", "()[[Ljava/lang/annotation/Annotation;",
     (void*)ooConstructorNative_getParameterAnnotationsImpl},
    {0, 0, 0},
};

}  // namespace

// The row tables are local to this file; these four objects are what other code can link to, each
// naming the Java class its rows belong to.
ooNativeTable ooNatives_java_lang_reflect_Array = {"java/lang/reflect/Array", kArrayRows, 0, 0};
ooNativeTable ooNatives_java_lang_reflect_Field = {"java/lang/reflect/Field", kFieldRows, 0, 0};
ooNativeTable ooNatives_java_lang_reflect_Method = {"java/lang/reflect/Method", kMethodRows, 0, 0};
ooNativeTable ooNatives_java_lang_reflect_Constructor = {"java/lang/reflect/Constructor", kConstructorRows, 0, 0};
