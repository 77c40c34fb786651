// java/lang/Class natives: names, kinds, modifiers and the subtype tests of a class record.
#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "engine/ooException.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"

namespace {

const i32 kModifierPublic = 0x1;
const i32 kModifierFinal = 0x10;
const i32 kModifierInterface = 0x200;
const i32 kModifierAbstract = 0x400;

__attribute__((noreturn)) void throwNull() { ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer()); }

}  // namespace

extern "C" {

// The language form: dots for slashes ("java.lang.String", "[Ljava.lang.String;", "int").
ooObject* ooClassNative_getName(ooClass* klass) { return ooString_NewWithSeparators(klass->fName, 1); }

i32 ooClassNative_isArray(ooClass* klass) { return klass->IsArray() ? 1 : 0; }

i32 ooClassNative_isPrimitive(ooClass* klass) { return klass->IsPrimitive() ? 1 : 0; }

i32 ooClassNative_isInterface(ooClass* klass) { return klass->IsInterface() ? 1 : 0; }

// Interfaces, primitive classes and Object have none; an array's is Object.
ooObject* ooClassNative_getSuperclass(ooClass* klass) {
  if (klass->IsInterface() || klass->IsPrimitive()) return 0;
  return klass->fSuperClass;
}

// Class-file flags without ACC_SUPER; an array takes its element's access, final and
// abstract; a primitive class is public, final and abstract.
i32 ooClassNative_getModifiers(ooClass* klass) {
  if (klass->IsPrimitive()) return kModifierPublic | kModifierFinal | kModifierAbstract;
  if (klass->IsArray()) {
    ooClass* element = ooArrayClass::From(klass)->fElementClass;
    i32 access = element->IsPrimitive() ? kModifierPublic : (element->fAccessFlags & 0x7);
    return access | kModifierFinal | kModifierAbstract;
  }
  i32 flags = klass->fAccessFlags & ~0x20;
  if (klass->IsInterface()) flags |= kModifierInterface | kModifierAbstract;
  return flags & 0xFFFF;
}

i32 ooClassNative_isInstance(ooClass* klass, ooObject* object) {
  return object != 0 && ooClass::IsAssignableFrom(klass, ooObject_Class(object)) ? 1 : 0;
}

i32 ooClassNative_isAssignableFrom(ooClass* klass, ooClass* other) {
  if (other == 0) throwNull();
  if (klass == other) return 1;
  if (klass->IsPrimitive() || other->IsPrimitive()) return 0;
  return ooClass::IsAssignableFrom(klass, other) ? 1 : 0;
}

}  // extern "C"

namespace {

ooNativeMethodEntry kRows[] = {
    {"getName", "()Ljava/lang/String;", (void*)ooClassNative_getName},
    {"isArray", "()Z", (void*)ooClassNative_isArray},
    {"isPrimitive", "()Z", (void*)ooClassNative_isPrimitive},
    {"isInterface", "()Z", (void*)ooClassNative_isInterface},
    {"getSuperclass", "()Ljava/lang/Class;", (void*)ooClassNative_getSuperclass},
    {"getModifiers", "()I", (void*)ooClassNative_getModifiers},
    {"isInstance", "(Ljava/lang/Object;)Z", (void*)ooClassNative_isInstance},
    {"isAssignableFrom", "(Ljava/lang/Class;)Z", (void*)ooClassNative_isAssignableFrom},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_Class = {"java/lang/Class", kRows, 0, 0};
