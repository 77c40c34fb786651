// java/lang/Class natives: names, kinds, modifiers and the subtype tests of a class record.
#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "engine/ooException.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "objects/ooArray.h"
#include "engine/ooJValue.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "threads/ooJThreadStack.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"
#include <string.h>

#include "engine/ooReflect.h"
#include "memory/ooWriteBarrier.h"
#include "options/ooOptions.h"

extern "C" {
// Answers the natives of java/lang/Class from the class record, which itself arrives as the
// receiver. Simple queries read its fields and flags. Loading by name goes either through the
// given loader's Java method or through ooNameSpace, and both ways report an unknown class as
// ClassNotFoundException. Natives that create objects or call back into Java, such as
// forNameNative and getInterfaces, keep their references in ooNativeRoots and hand the result out
// through PopResult. The reflection natives declared first are bound here but have their bodies
// elsewhere; kRows ties names and descriptors to functions.
ooObject* ooClassNative_nativeGetFields(ooClass* klass);
ooObject* ooClassNative_nativeGetMethods(ooClass* klass);
ooObject* ooClassNative_nativeGetConstructors(ooClass* klass);
ooObject* ooClassNative_nativeGetDeclaredFields(ooClass* klass);
ooObject* ooClassNative_nativeGetDeclaredMethods(ooClass* klass);
ooObject* ooClassNative_nativeGetDeclaredConstructors(ooClass* klass);
ooObject* ooClassNative_nativeGetField(ooClass* klass, ooString* name);
ooObject* ooClassNative_nativeGetDeclaredField(ooClass* klass, ooString* name);
ooObject* ooClassNative_nativeGetMethod(ooClass* klass, ooString* name, ooArray* types);
ooObject* ooClassNative_nativeGetDeclaredMethod(ooClass* klass, ooString* name, ooArray* types);
ooObject* ooClassNative_nativeGetConstructor(ooClass* klass, ooArray* types);
ooObject* ooClassNative_nativeGetDeclaredConstructor(ooClass* klass, ooArray* types);
ooObject* ooClassNative_nativeGetClasses(ooClass* klass);
ooObject* ooClassNative_nativeGetDeclaredClasses(ooClass* klass);
ooObject* ooClassNative_getDeclaringClass(ooClass* klass);
ooObject* ooClassNative_getEnclosingClass(ooClass* klass);
i32 ooClassNative_isAnonymousClass(ooClass* klass);
ooObject* ooClassNative_getEnclosingMethod(ooClass* klass);
ooObject* ooClassNative_getEnclosingConstructor(ooClass* klass);
ooObject* ooClassNative_getSignatureAttribute(ooClass* klass);
ooObject* ooClassNative_getDeclaredAnnotationsImpl(ooClass* klass);
}

namespace {

// These bits have the class-file values of ACC_PUBLIC, ACC_FINAL, ACC_INTERFACE and ACC_ABSTRACT.
// getModifiers builds the answer for primitive and array classes from them, where no class file
// supplies the flags.
const i32 kModifierPublic = 0x1;
const i32 kModifierFinal = 0x10;
const i32 kModifierInterface = 0x200;
const i32 kModifierAbstract = 0x400;

// Does not return, so a caller may use the argument it tested on the next line without an else
// branch.
__attribute__((noreturn)) void throwNull() { ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer()); }

// The longest entry, "boolean", has 7 characters, so the 16-byte buffers that names are copied
// into for comparison have room for each of them. A longer entry would have to be checked against
// those buffers.
const char* const kPrimitiveNames[] = {"void", "boolean", "byte", "char", "short", "int", "long", "float", "double"};

// An exact, case-sensitive match. The two callers use it in opposite ways: forNameNative refuses a
// name that matches, getPrimitiveClass refuses one that does not.
bool isPrimitiveName(const char* text) {
  for (const char* name : kPrimitiveNames) {
    if (strcmp(text, name) == 0) return true;
  }
  return false;
}

// Makes the exception without a C message and then stores the Java string itself as detailMessage,
// so the name needs no conversion. The message is rooted because making the exception allocates.
// The frame is popped before the throw, since nothing after the throw runs.
__attribute__((noreturn)) void throwClassNotFound(ooString* message) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = message;
  ooObject* exception = ooException::ClassNotFound((const char*)0);
  ooWellKnown_SetObject(kWK_Throwable_detailMessage, exception, roots[0]);
  roots.Pop();
  ooCatchHandler_Throw(kCatchTypeObject, exception);
}

}  // namespace

extern "C" {

// A non-array name with a loader goes to that loader's handleLoadClass; array names and names
// without a loader go to ooNameSpace::LoadClass. A null name gives ClassNotFoundException here,
// not NullPointerException. Both references are rooted first because the later steps run Java code
// and allocate.
ooObject* ooClassNative_forNameNative(ooString* name, i32 initialize, ooObject* loader) {
  if (name == 0) throwClassNotFound(ooNameSpace::InternConstString(ooNameSpace::sInstance, "", 0));
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = name;
  roots[1] = loader;
  char check[16];
  ooString_GetUTFChars(name, check, sizeof(check), 0, 0);
  name = (ooString*)roots[0];
  // The length test comes first so that a name too long for check is not compared in cut form.
  // "int" has 3 characters, is compared and refused; "java.lang.String" has 16, and 16 < 16 is
  // false, so it goes straight to the validity test. Primitive classes cannot be had by name
  // through this native.
  if ((name->fCharLength < sizeof(check) && isPrimitiveName(check)) || !ooString_IsValidClassName(name, 1)) {
    throwClassNotFound((ooString*)roots[0]);
  }
  // Testing the length first keeps the look at the first byte away from an empty name.
  // "[Ljava.lang.String;" counts as an array.
  bool array = ooString_Length(name) > 0 && ooString_EnsureUTF8(name)[0] == '[';
  if (roots[1] != 0 && !array) {
    // Resolution is handed the addresses of the roots, and the call below reads their values only
    // after resolution is done, so it sees whatever the roots hold by then.
    ooWellKnown_Resolve(kWK_ClassLoader_handleLoadClass, &roots[1], &roots[0]);
    ooJValue result;
    ooWellKnown_Call(&result, kWK_ClassLoader_handleLoadClass, roots[1], roots[0], initialize);
    ooClass* found = (ooClass*)result.fValue.fObject;
    // A loader that returns null is treated like one that found nothing, so the Java caller gets
    // an exception and not a null class.
    if (found == 0) throwClassNotFound((ooString*)roots[0]);
    // The loader is no longer needed, so its slot now protects the found class during Prepare, and
    // the result is read back from there.
    roots[1] = found;
    ooClass::Prepare(found, 1, 1);
    return roots.PopResult(roots[1]);
  }
  // An array name that came with a loader keeps it; only a null loader is replaced by that of the
  // calling class.
  if (roots[1] == 0) roots[1] = ooJThread_GetCallingClassLoader(0, 2);
  char buffer[256];
  // A name that does not fit buffer comes back in separately allocated memory. Comparing text with
  // buffer is how each exit below decides whether there is something to free.
  char* text = ooString_GetSeparatedChars((ooString*)roots[0], buffer, sizeof(buffer), 0);
  // LoadClass may throw, and without a handler here the throw would pass over the release of text.
  ooNativeTry attempt;
  attempt.Push();
  // The pointer is volatile because it is assigned after the register save. C leaves an ordinary
  // local that was changed in between indeterminate once control jumps back.
  ooClass* volatile loaded = 0;
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    loaded = ooNameSpace::LoadClass(ooNameSpace::sInstance, text, roots[1], 1, 1, initialize, 1, 0);
    attempt.Pop();
  } else {
    // The handler comes off before anything is thrown again, or the new throw would land in this
    // same branch.
    attempt.Pop();
    if (text != buffer) ooMemory_Free(text);
    ooObject* thrown = attempt.JavaException();
    // A Java exception goes on to the caller unchanged. When the failure carries none, it falls
    // through and is reported as a class not found.
    if (thrown != 0) ooCatchHandler_Throw(kCatchTypeObject, thrown);
    loaded = 0;
    // Since text was freed above, clearing it keeps the not-found path below from freeing it a
    // second time.
    text = 0;
  }
  if (loaded == 0) {
    // The message is made from the rooted name and not from text, which is already gone when the
    // load ended in a throw.
    ooString* message = ooString_NewWithSeparators((ooString*)roots[0], 0);
    if (text != 0 && text != buffer) ooMemory_Free(text);
    throwClassNotFound(message);
  }
  if (text != buffer) ooMemory_Free(text);
  return roots.PopResult((ooClass*)loaded);
}

// Prepares the class, refuses kinds that cannot be instantiated, finds the nullary constructor,
// checks the caller's access to it and only then allocates. Each refusal therefore comes before an
// object exists.
ooObject* ooClassNative_newInstance(ooClass* klass) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = klass;
  ooClass::Prepare(klass, 1, 1);
  // Prepare may run other code, so the record is read again from its root.
  klass = (ooClass*)roots[0];
  if (klass->IsInterface() || (klass->fFlags & ooClass::ABSTRACT) != 0 || klass->IsArray() || klass->IsPrimitive()) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::InstantiationException(klass->fName));
  }
  ooClass* caller = ooJThread_GetCallingClass(0, 1);
  ooMethod* constructor = ooClass::FindDefaultConstructor(klass);
  // No nullary constructor: InstantiationException, the only kind newInstance declares for it.
  if (constructor == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::InstantiationException(klass->fName));
  // With no calling class on the stack the class stands in for its own caller, so the access check
  // still has two classes to compare.
  if (!ooReflect_CheckMethodAccess(klass, constructor, caller != 0 ? caller : klass)) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::IllegalAccess("<init>()V"));
  }
  // The second argument is 1 here, where the management natives pass 0 and then call a constructor
  // themselves; this function makes no constructor call of its own.
  ooObject* object = ooClass_NewInstance((ooClass*)roots[0], 1);
  return roots.PopResult(object);
}

// Passes the same arguments as forNameNative's fallback for a null loader, so both pick the
// calling frame by the same rule.
ooObject* ooClassNative_getCallingClassLoader() { return ooJThread_GetCallingClassLoader(0, 2); }

// Only the nine names in kPrimitiveNames, "void" among them, reach the namespace lookup. Another
// name, such as "Integer", gives NoClassDefFoundError, and a null name NullPointerException.
ooObject* ooClassNative_getPrimitiveClass(ooString* name) {
  if (name == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  char text[16];
  ooString_GetUTFChars(name, text, sizeof(text), 0, 0);
  ooClass* klass = isPrimitiveName(text) ? ooNameSpace::FindPrimitiveClass(ooNameSpace::sInstance, text) : 0;
  if (klass == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NoClassDef(name));
  return klass;
}

// The element class wrapped in one dimension fewer than the array's; null for a non-array.
ooObject* ooClassNative_getComponentType(ooClass* klass) {
  // This test has to precede From, which treats the record as an ooArrayClass.
  if (!klass->IsArray()) return 0;
  ooArrayClass* arrays = ooArrayClass::From(klass);
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = arrays->fElementClass;
  // fElementClass is the innermost element, so the loop puts back all dimensions but one. For
  // int[][][] it starts at int with fDimensions 3, runs for i = 1 and 2, and ends at int[][]; for
  // int[] it does not run and int is returned.
  for (u32 i = 1; i < arrays->fDimensions; i++) {
    roots[0] = ooNameSpace::GetArrayClassOf(ooNameSpace::sInstance, (ooClass*)roots[0]);
  }
  return roots.PopResult(roots[0]);
}

// The language form: dots for slashes ("java.lang.String", "[Ljava.lang.String;", "int"),
// made once and kept in the reflection cache.
ooObject* ooClassNative_getName(ooClass* klass) { return ooClass::GetNameString(klass); }

// Answers for a Java boolean are reduced to exactly 1 or 0, here and in the tests that follow.
i32 ooClassNative_isArray(ooClass* klass) { return klass->IsArray() ? 1 : 0; }

i32 ooClassNative_isPrimitive(ooClass* klass) { return klass->IsPrimitive() ? 1 : 0; }

i32 ooClassNative_isInterface(ooClass* klass) { return klass->IsInterface() ? 1 : 0; }

// Interfaces, primitive classes and Object have none; an array's is Object.
ooObject* ooClassNative_getSuperclass(ooClass* klass) {
  // A class file names Object as the superclass of an interface, while Java expects null for it,
  // so the field cannot be returned as it is.
  if (klass->IsInterface() || klass->IsPrimitive()) return 0;
  return klass->fSuperClass;
}

// Class-file flags without ACC_SUPER; an array takes its element's access, final and
// abstract; a primitive class is public, final and abstract.
i32 ooClassNative_getModifiers(ooClass* klass) {
  if (klass->IsPrimitive()) return kModifierPublic | kModifierFinal | kModifierAbstract;
  if (klass->IsArray()) {
    ooClass* element = ooArrayClass::From(klass)->fElementClass;
    // The mask 0x7 keeps the public, private and protected bits. String[] gives 0x1 | 0x10 | 0x400
    // = 0x411, and so does int[]. String[][] gives the same, since fElementClass is the innermost
    // element.
    i32 access = element->IsPrimitive() ? kModifierPublic : (element->fAccessFlags & 0x7);
    return access | kModifierFinal | kModifierAbstract;
  }
  // Bit 0x20 is ACC_SUPER on a class but means synchronized in java.lang.reflect.Modifier, so
  // leaving it in would make ordinary classes print as synchronized.
  i32 flags = klass->fAccessFlags & ~0x20;
  if (klass->IsInterface()) flags |= kModifierInterface | kModifierAbstract;
  // Only the 16 bits a class file can hold are passed to Java.
  return flags & 0xFFFF;
}

// The class-file flags as read (ACC_SUPER included); 0 for primitive and array classes.
i32 ooClassNative_getPrivateModifiers(ooClass* klass) {
  if (klass->IsPrimitive() || klass->IsArray()) return 0;
  // Puts back the one bit getModifiers removes: a class with flags 0x21 gives 0x1 there and 0x21
  // here.
  return ooClassNative_getModifiers(klass) | (klass->fAccessFlags & 0x20);
}

ooObject* ooClassNative_nativeGetClassLoader(ooClass* klass) { return klass->fClassLoader; }

// The array ClassLoader.setSigners stored, or null.
ooObject* ooClassNative_getSigners(ooClass* klass) { return klass->fSigners; }

// The comparison reduces the masked flag to 1 or 0, whatever bit position it has.
i32 ooClassNative_nativeInBootclasspath(ooClass* klass) {
  return (klass->fMoreFlags & ooClass::MORE_BOOTSOURCE) != 0 ? 1 : 0;
}

// The direct superinterfaces in declaration order (an array class's two, unless strict).
ooObject* ooClassNative_getInterfaces(ooClass* klass) {
  // A primitive class counts as having no interfaces, and the result is then an empty array, not
  // null.
  u32 count = klass->IsPrimitive() ? 0 : klass->fInterfaceCount;
  if (klass->IsArray() && ooOptions::sInstance.fStrict) count = 0;
  ooNativeRoots<1> roots;
  roots.Push();
  // Preparation comes before the loop reads fInterfaceClasses; primitive classes skip it.
  if (!klass->IsPrimitive()) ooClass::Prepare(klass, 0, 0);
  roots[0] = ooArray_New(ooWellKnown_Class(kWK_Array_Class), (i32)count);
  for (u32 i = 0; i < count; i++) {
    ooClass* interface = klass->fInterfaceClasses[i];
    if (interface == 0) throwNull();
    // References are stored through ooMemory_SetReference, not by plain assignment, so that the
    // collector learns of them. The array is taken from its root for each store.
    ooMemory_SetReference(roots[0], &((ooArray*)roots[0])->fObject[i], interface);
  }
  return roots.PopResult(roots[0]);
}

// The class's protection domain; a class without one gets it from Class.createProtectionDomain.
ooObject* ooClassNative_getProtectionDomainNative(ooClass* klass) {
  // The Java method's result is ignored and the field is read again afterwards, so
  // createProtectionDomain has to leave the domain in the record, for which setProtectionDomain
  // below is a way. Once the field is set, later calls skip the call into Java.
  if (klass->fProtectionDomain == 0) {
    ooJValue ignored;
    ooWellKnown_Resolve(kWK_Class_createProtectionDomain, 0, 0);
    ooWellKnown_Call(&ignored, kWK_Class_createProtectionDomain, klass);
  }
  return klass->fProtectionDomain;
}

// Sets the domain once: a second call gives IllegalArgumentException and leaves the first domain
// in place. A null domain is refused before that test.
void ooClassNative_setProtectionDomain(ooClass* klass, ooObject* domain) {
  if (domain == 0) throwNull();
  if (klass->fProtectionDomain != 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::IllegalArgument());
  ooMemory_SetReference(klass, &klass->fProtectionDomain, domain);
}

// Null is an instance of nothing. The conditional operator binds more loosely than &&, so both
// tests together choose between 1 and 0.
i32 ooClassNative_isInstance(ooClass* klass, ooObject* object) {
  return object != 0 && ooClass::IsAssignableFrom(klass, ooObject_Class(object)) ? 1 : 0;
}

// Identity is tested before the primitive case so that int against int gives 1. After that a
// primitive on either side gives 0, so long does not accept int: widening is no subtype relation.
i32 ooClassNative_isAssignableFrom(ooClass* klass, ooClass* other) {
  if (other == 0) throwNull();
  if (klass == other) return 1;
  if (klass->IsPrimitive() || other->IsPrimitive()) return 0;
  return ooClass::IsAssignableFrom(klass, other) ? 1 : 0;
}

}  // extern "C"

namespace {

// Each row pairs a Java name and descriptor with a function, and the zero row ends the table. The
// descriptor has to agree with the C parameters: Z travels as i32, and forNameNative,
// getCallingClassLoader and getPrimitiveClass take no receiver.
ooNativeMethodEntry kRows[] = {
    {"getName", "()Ljava/lang/String;", (void*)ooClassNative_getName},
    {"isArray", "()Z", (void*)ooClassNative_isArray},
    {"isPrimitive", "()Z", (void*)ooClassNative_isPrimitive},
    {"isInterface", "()Z", (void*)ooClassNative_isInterface},
    {"getSuperclass", "()Ljava/lang/Class;", (void*)ooClassNative_getSuperclass},
    {"getModifiers", "()I", (void*)ooClassNative_getModifiers},
    {"getSigners", "()[Ljava/lang/Object;", (void*)ooClassNative_getSigners},
    {"isInstance", "(Ljava/lang/Object;)Z", (void*)ooClassNative_isInstance},
    {"isAssignableFrom", "(Ljava/lang/Class;)Z", (void*)ooClassNative_isAssignableFrom},
    {"forNameNative", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;", (void*)ooClassNative_forNameNative},
    {"getCallingClassLoader", "()Ljava/lang/ClassLoader;", (void*)ooClassNative_getCallingClassLoader},
    {"newInstance", "()Ljava/lang/Object;", (void*)ooClassNative_newInstance},
    {"getPrimitiveClass", "(Ljava/lang/String;)Ljava/lang/Class;", (void*)ooClassNative_getPrimitiveClass},
    {"getComponentType", "()Ljava/lang/Class;", (void*)ooClassNative_getComponentType},
    {"getPrivateModifiers", "()I", (void*)ooClassNative_getPrivateModifiers},
    {"nativeGetClassLoader", "()Ljava/lang/ClassLoader;", (void*)ooClassNative_nativeGetClassLoader},
    {"nativeInBootclasspath", "()Z", (void*)ooClassNative_nativeInBootclasspath},
    {"getInterfaces", "()[Ljava/lang/Class;", (void*)ooClassNative_getInterfaces},
    {"getProtectionDomainNative", "()Ljava/security/ProtectionDomain;", (void*)ooClassNative_getProtectionDomainNative},
    {"setProtectionDomain", "(Ljava/security/ProtectionDomain;)V", (void*)ooClassNative_setProtectionDomain},
    {"getDeclaringClass", "()Ljava/lang/Class;", (void*)ooClassNative_getDeclaringClass},
    {"getEnclosingClass", "()Ljava/lang/Class;", (void*)ooClassNative_getEnclosingClass},
    {"getEnclosingMethod", "()Ljava/lang/reflect/Method;", (void*)ooClassNative_getEnclosingMethod},
    {"getEnclosingConstructor", "()Ljava/lang/reflect/Constructor;", (void*)ooClassNative_getEnclosingConstructor},
    {"getSignatureAttribute", "()Ljava/lang/String;", (void*)ooClassNative_getSignatureAttribute},
    {"getDeclaredAnnotationsImpl", "()[Ljava/lang/annotation/Annotation;",
     (void*)ooClassNative_getDeclaredAnnotationsImpl},
    {"isAnonymousClass", "()Z", (void*)ooClassNative_isAnonymousClass},
    {"nativeGetFields", "()[Ljava/lang/reflect/Field;", (void*)ooClassNative_nativeGetFields},
    {"nativeGetMethods", "()[Ljava/lang/reflect/Method;", (void*)ooClassNative_nativeGetMethods},
    {"nativeGetConstructors", "()[Ljava/lang/reflect/Constructor;", (void*)ooClassNative_nativeGetConstructors},
    {"nativeGetDeclaredFields", "()[Ljava/lang/reflect/Field;", (void*)ooClassNative_nativeGetDeclaredFields},
    {"nativeGetDeclaredMethods", "()[Ljava/lang/reflect/Method;", (void*)ooClassNative_nativeGetDeclaredMethods},
    {"nativeGetDeclaredConstructors", "()[Ljava/lang/reflect/Constructor;",
     (void*)ooClassNative_nativeGetDeclaredConstructors},
    {"nativeGetField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;", (void*)ooClassNative_nativeGetField},
    {"nativeGetMethod", "(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;",
     (void*)ooClassNative_nativeGetMethod},
    {"nativeGetConstructor", "([Ljava/lang/Class;)Ljava/lang/reflect/Constructor;",
     (void*)ooClassNative_nativeGetConstructor},
    {"nativeGetDeclaredField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;",
     (void*)ooClassNative_nativeGetDeclaredField},
    {"nativeGetDeclaredMethod", "(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;",
     (void*)ooClassNative_nativeGetDeclaredMethod},
    {"nativeGetDeclaredConstructor", "([Ljava/lang/Class;)Ljava/lang/reflect/Constructor;",
     (void*)ooClassNative_nativeGetDeclaredConstructor},
    {"nativeGetClasses", "()[Ljava/lang/Class;", (void*)ooClassNative_nativeGetClasses},
    {"nativeGetDeclaredClasses", "()[Ljava/lang/Class;", (void*)ooClassNative_nativeGetDeclaredClasses},
    {0, 0, 0},
};

}  // namespace

// Unlike the rows, this table has external linkage, so it is the name through which other code
// reaches them.
ooNativeTable ooNatives_java_lang_Class = {"java/lang/Class", kRows, 0, 0};
