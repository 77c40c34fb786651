// Subtype and assignability tests, the no-argument constructor and package equality. A class's
// superclass and interface words hold records only once it is laid out; the walks stop at a
// class that is not, so a name is never read as a record.
#include "classes/ooClass.h"

#include "classes/ooArrayClass.h"
#include "classes/ooClassState.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"

namespace {

// java/lang/Object, java/lang/Cloneable and java/io/Serializable: the types every array has.
bool takesArrays(const ooClass* klass, const ooNameSpace* nameSpace) {
  if (nameSpace == 0) return false;
  ooString* name = klass->fName;
  return name == nameSpace->fName_Object || name == nameSpace->fName_Cloneable ||
         name == nameSpace->fName_Serializable;
}

}  // namespace

int ooClass::ImplementsInterface(ooClass* klass, ooClass* interface) {
  for (ooClass* c = klass; c != 0 && ooClassState_HasInternal(c, RELATEDLOADED); c = c->fSuperClass) {
    for (u32 i = 0; i < c->fInterfaceCount; i++) {
      ooClass* direct = c->fInterfaceClasses[i];
      if (direct == interface) return 1;
      if (direct->fInterfaceCount != 0 && ImplementsInterface(direct, interface)) return 1;
    }
  }
  return 0;
}

int ooClass::IsSubclassOf(ooClass* klass, ooClass* other) {
  if (klass == other) return 1;
  if (klass->IsInterface()) return ImplementsInterface(klass, other);
  for (ooClass* c = ooClassState_LaidOutSuper(klass); c != 0; c = ooClassState_LaidOutSuper(c)) {
    if (c == other) return 1;
  }
  return 0;
}

int ooClass::IsAssignableFrom(ooClass* target, ooClass* source) {
  if (target == source) return 1;
  if (!target->IsArray() && !source->IsArray()) {
    if (target->IsInterface()) return ImplementsInterface(source, target);
    for (ooClass* c = ooClassState_LaidOutSuper(source); c != 0; c = ooClassState_LaidOutSuper(c)) {
      if (c == target) return 1;
    }
    return 0;
  }
  ooNameSpace* nameSpace = target->fNameSpace != 0 ? target->fNameSpace : source->fNameSpace;
  if (takesArrays(target, nameSpace)) return 1;
  if (!target->IsArray()) return 0;
  ooArrayClass* targetArray = ooArrayClass::From(target);
  return ooClass_ArrayTypeAccepts(targetArray->fDimensions, targetArray->fElementClass, source);
}

int ooClass_ArrayTypeAccepts(u32 dimensions, ooClass* element, ooClass* source) {
  if (dimensions == 0) return ooClass::IsAssignableFrom(element, source);
  if (!source->IsArray()) return 0;
  ooArrayClass* sourceArray = ooArrayClass::From(source);
  ooClass* sourceElement = sourceArray->fElementClass;
  if (dimensions == sourceArray->fDimensions && element->IsPrimitive() == sourceElement->IsPrimitive() &&
      ooClass::IsAssignableFrom(element, sourceElement)) {
    return 1;
  }
  // A shallower target takes arrays at its innermost level.
  ooNameSpace* nameSpace = element->fNameSpace != 0 ? element->fNameSpace : source->fNameSpace;
  return dimensions < sourceArray->fDimensions && takesArrays(element, nameSpace) ? 1 : 0;
}

ooMethod* ooClass::FindDefaultConstructor(ooClass* klass) {
  ooString* voidSignature = klass->fNameSpace->fSig_V;
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    if ((method->fFlags & (ooMethod::CONSTRUCTOR | ooMethod::STATIC)) == ooMethod::CONSTRUCTOR &&
        method->fSignature == voidSignature) {
      return method;
    }
  }
  return 0;
}

// The runtime package: the package name together with the defining loader.
int ooClass::IsSamePackage(ooClass* klass, ooClass* other) {
  return klass->fClassLoader == other->fClassLoader && GetPackageName(klass) == GetPackageName(other) ? 1 : 0;
}
