// Reflection cores: the java.lang.reflect objects that point back at member records, the
// access checks, field reads and writes, invocation and construction, and array elements.
// Values cross as ooJValue. Every operation may collect (it allocates, loads classes or runs
// Java) and throws Java exceptions through the VM's throw; callers hold their objects in GC
// frames. The access checks ask the class of the innermost Java frame (the caller of the
// native that got here).
#ifndef OO_REFLECT_H
#define OO_REFLECT_H

#include "engine/ooJValue.h"
#include "platform/ooTypes.h"

struct ooArray;
struct ooClass;
struct ooField;
struct ooMethod;
struct ooObject;

// java.lang.reflect.Array.get and set: null array NullPointerException, not an array
// IllegalArgumentException, index outside the array ArrayIndexOutOfBoundsException. A
// reference stored into an object array must fit its component type (IllegalArgumentException,
// nothing stored).
void ooReflect_ArrayGet(ooJValue* out, ooObject* array, i32 index);
void ooReflect_ArraySet(ooObject* array, i32 index, const ooJValue* value);

// A new Field for the record.
ooObject* ooReflect_NewField(ooField* field);
// A new Constructor for an instance constructor, null for a class initialiser, else a new
// Method. parameterTypes becomes the object's array itself; 0 computes it.
ooObject* ooReflect_NewMethod(ooMethod* method, ooArray* parameterTypes);

// Whether the caller may use the member of klass (1) or not (0): the class itself always; else
// the class must be public or in the caller's package, and the member public, package access
// from the same package, protected from the same package or a subclass, never private.
// otherClass is the class the member is reached through (unused by the rule).
int ooReflect_CheckMethodAccess(ooClass* klass, ooMethod* method, ooClass* otherClass);
int ooReflect_CheckFieldAccess(ooClass* klass, ooField* field, ooClass* otherClass);

// Field.get and Field.set cores. A store into a final field needs checkAccess clear (an
// accessible Field); a static final field is never written (IllegalAccessException "field").
void ooReflect_GetFieldValue(ooJValue* out, ooField* field, ooObject* receiver, ooClass* declaringClass,
                             int checkAccess);
void ooReflect_SetFieldValue(ooField* field, ooObject* receiver, const ooJValue* value, ooClass* declaringClass,
                             int checkAccess);
// The cores for a Field object: its record, declaring class and accessible flag.
void ooReflect_FieldGet(ooJValue* out, ooObject* receiver, ooObject* fieldObject);
void ooReflect_FieldSet(ooObject* fieldObject, ooObject* receiver, const ooJValue* value);

// Method.invoke core: runs method (no further dispatch) with the arguments converted to its
// parameter types; a Java exception of the method arrives wrapped in
// InvocationTargetException "<declaring class>.<name>". parameterTypes 0 takes the types from
// the descriptor; returnType 0 gives no result.
void ReflectInvoke(ooJValue* out, ooMethod* method, ooObject* receiver, ooClass* declaringClass, ooClass* returnType,
                   ooArray* parameterTypes, ooArray* arguments, int checkAccess);
// The JNI call core: runs method (no further dispatch) with one 8-byte JNI value per parameter
// at values (references are passed through unwrap). The declaring class is initialised first; a
// receiver that is no instance of it, or a reference that is no instance of its parameter's
// type, throws IllegalArgumentException. Whatever the method throws is thrown on unchanged. out
// takes the result by the descriptor's return type.
void ooReflect_CallJValues(ooJValue* out, ooMethod* method, ooObject* receiver, ooClass* declaringClass,
                           const void* values, ooObject* (*unwrap)(ooObject*));
// Resolves a Method object's target on the receiver (virtual and interface methods), then
// ReflectInvoke.
void ooReflect_MethodInvoke(ooJValue* out, ooObject* methodObject, ooObject* receiver, ooArray* arguments,
                            int checkAccess);
// Constructor.newInstance core: InstantiationException for an abstract class or interface,
// IllegalAccessException "constructor"; returns the new object.
ooObject* ReflectNewInstance(ooMethod* constructor, ooClass* klass, ooArray* parameterTypes, ooArray* arguments,
                             int checkAccess);
ooObject* ooReflect_ConstructorNewInstance(ooObject* constructorObject, ooArray* arguments, int checkAccess);

// The class's own instance constructor whose parameters match (natives/lang): a new
// Constructor holding parameterTypes itself, or NoSuchMethodException "<class>.<init>" (null
// without throwIfMissing).
ooObject* ooReflect_FindDeclaredConstructor(ooClass* klass, ooArray* parameterTypes, int throwIfMissing);

// The descriptor's parameters of klass's method against the Class[] at *parameterTypes (0:
// none): 1 when they match. A class or array type matches the class klass's loader gives for
// its name; a type that cannot be loaded does not match. A null element throws
// NullPointerException. The array is read again after each load (a collection may move it).
int ooReflect_MatchParameterTypes(ooClass* klass, ooArray* const* parameterTypes, ooMethod* method);

#endif
