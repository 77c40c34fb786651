// Lazily resolved references and the filling of the well-known table. Resolution runs under
// "NameSpace::Lock" but leaves it around class loading and initialisation (Java code never runs
// under it); everything a record says is written before its resolved bit, with release order.
#include "engine/ooTransitionVector.h"

#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooJavaCall.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooThread.h"
#include "threads/ooJThreadStack.h"
#include "threads/ooThreadPending.h"

void ooTransitionVector_Init(ooTransitionVector* vector, u8 kind, const char* className, const char* memberName,
                             const char* descriptor) {
  vector->fClassName = className;
  vector->fMemberName = memberName;
  vector->fDescriptor = descriptor;
  vector->fReserved = 0;
  __atomic_store_n(&vector->fState, (u8)(kind << ooTransitionVector::kKindShift), __ATOMIC_RELEASE);
}

void ooTransitionVector_InitializeAll() {
  for (u32 i = 0; i < kWK_Count; i++) {
    const ooWellKnownEntry& entry = kWellKnownEntries[i];
    ooTransitionVector_Init(&sWellKnownVectors[i], entry.fKind, entry.fClassName, entry.fMemberName,
                            entry.fDescriptor);
    sWellKnownSlots[i] = &sWellKnownVectors[i];
  }
}

// ---------------------------------------------------------------------------------
// Resolution

static void throwObject(ooObject* throwable) __attribute__((noreturn));
static void throwObject(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

// The class, loaded, linked and initialised through the loader of the Java caller two frames up.
// Called without "NameSpace::Lock".
static ooClass* loadClass(ooNameSpace* nameSpace, const char* name) {
  ooObject* loader = ooJThread_GetCallingClassLoader(ooThread_GetCurrent(), 2);
  ooClass* klass = ooNameSpace::LoadClass(nameSpace, name, loader, 1, 1, 1, 0, 0);
  if (klass == 0) throwObject(ooException::NoClassDef(name));
  return klass;
}

// The interned name and descriptor of a member; a text that was never interned names no member
// of any loaded class, so the lookup fails here instead of matching any descriptor.
static bool lookUpMemberNames(ooNameSpace* nameSpace, const char* name, const char* descriptor, ooString** outName,
                              ooString** outDescriptor) {
  *outName = ooNameSpace::LookupConstString(nameSpace, name, (u32)strlen(name));
  *outDescriptor = ooNameSpace::LookupConstString(nameSpace, descriptor, (u32)strlen(descriptor));
  return *outName != 0 && *outDescriptor != 0;
}

static void resolveMethod(ooNameSpace* nameSpace, ooTransitionVector* vector, ooClass* klass, u8 kind) {
  const char* name = kind == ooTransitionVector::kConstructor ? "<init>" : vector->fMemberName;
  ooString* interned;
  ooString* descriptor;
  if (!lookUpMemberNames(nameSpace, name, vector->fDescriptor, &interned, &descriptor)) {
    throwObject(ooException::NoSuchMethod(ooString_EnsureUTF8(klass->fName), name, vector->fDescriptor));
  }
  ooMethod* method = ooClass::FindMethod(klass, interned, descriptor, kind == ooTransitionVector::kStaticMethod, 1);
  ooMethod::GetSignatureKey(method);
  // A method without a vtable slot (private, final in its class's eyes, or never overridden
  // into one) is called as it is. Interface methods keep their virtual kind: their slot is
  // the interface's own and is looked up per receiver.
  if (kind == ooTransitionVector::kVirtualMethod && method->fOffset == 0) kind = ooTransitionVector::kNonvirtualMethod;
  vector->fClass = method->fClass;
  vector->fMethod = method;
  vector->fOffset = kind == ooTransitionVector::kVirtualMethod ? method->fOffset * 4 : 0;
  vector->fReserved = 0;
  __atomic_store_n(&vector->fState,
                   (u8)((kind << ooTransitionVector::kKindShift) | ooTransitionVector::kResolved |
                        ooTransitionVector::kClassCached),
                   __ATOMIC_RELEASE);
}

static void resolveField(ooNameSpace* nameSpace, ooTransitionVector* vector, ooClass* klass, u8 kind) {
  ooString* name;
  ooString* descriptor;
  if (!lookUpMemberNames(nameSpace, vector->fMemberName, vector->fDescriptor, &name, &descriptor)) {
    throwObject(ooException::NoSuchField(ooString_EnsureUTF8(klass->fName), vector->fMemberName));
  }
  ooField* field = ooClass::FindField(klass, name, descriptor, kind == ooTransitionVector::kStaticField, 1);
  vector->fClass = klass;
  vector->fField = field;
  vector->fOffset = field->fOffset;  // the static value's address for a static field
  vector->fReserved = 0;
  __atomic_store_n(&vector->fState,
                   (u8)(vector->fState | ooTransitionVector::kResolved | ooTransitionVector::kClassCached),
                   __ATOMIC_RELEASE);
}

static void resolveClass(ooTransitionVector* vector, ooClass* klass) {
  vector->fClass = klass;
  vector->fMethod = 0;
  vector->fOffset = 0;
  vector->fReserved = 0;
  __atomic_store_n(&vector->fState,
                   (u8)(vector->fState | ooTransitionVector::kResolved | ooTransitionVector::kClassCached),
                   __ATOMIC_RELEASE);
}

static void resolve(ooTransitionVector* vector) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  // Before the NameSpace exists no class can be had.
  if (nameSpace == 0) throwObject(ooException::NoClassDef(vector->fClassName));

  // The lock is held through link frames, so a throw leaves it.
  ooILinkFrame lock;
  ooCSectionFrame_Push(&lock, nameSpace->fLock);
  if (ooTransitionVector_IsResolved(vector)) {
    ooCSectionFrame_Pop(&lock);
    return;
  }
  u8 kind = ooTransitionVector_Kind(vector);
  const char* className = vector->fClassName;
  ooCSectionFrame_Pop(&lock);

  ooClass* klass = loadClass(nameSpace, className);

  ooCSectionFrame_Push(&lock, nameSpace->fLock);
  if (!ooTransitionVector_IsResolved(vector) &&
      (kind == ooTransitionVector::kStaticMethod || kind == ooTransitionVector::kStaticField) &&
      (klass->fFlags & ooClass::CLASSINITIALIZED) == 0) {
    ooCSectionFrame_Pop(&lock);
    ooClass::Prepare(klass, 1, 1);
    ooCSectionFrame_Push(&lock, nameSpace->fLock);
  }
  if (!ooTransitionVector_IsResolved(vector)) {
    switch (kind) {
      case ooTransitionVector::kClass:
        resolveClass(vector, klass);
        break;
      case ooTransitionVector::kConstructor:
      case ooTransitionVector::kStaticMethod:
      case ooTransitionVector::kNonvirtualMethod:
      case ooTransitionVector::kVirtualMethod:
        resolveMethod(nameSpace, vector, klass, kind);
        break;
      case ooTransitionVector::kStaticField:
      case ooTransitionVector::kInstanceField:
        resolveField(nameSpace, vector, klass, kind);
        break;
      default:
        ooCSectionFrame_Pop(&lock);
        throwObject(ooException::InternalError("ooTransitionVector_Resolve", __LINE__));
    }
  }
  ooCSectionFrame_Pop(&lock);
}

ooTransitionVector* ooTransitionVector_Resolve(ooTransitionVector* vector, ooObject* firstArgument) {
  if (!ooTransitionVector_IsResolved(vector)) resolve(vector);
  // A virtual reference without a receiver fails at every call, the first included.
  if (ooTransitionVector_Kind(vector) == ooTransitionVector::kVirtualMethod && firstArgument == 0) {
    throwObject(ooException::NullPointer());
  }
  return vector;
}

// ---------------------------------------------------------------------------------
// Call forms

ooClass* ooTransitionVector_GetClass(ooTransitionVector* vector) {
  if (!ooTransitionVector_IsResolved(vector)) resolve(vector);
  return vector->fClass;
}

void* ooTransitionVector_GetFieldAddress(ooTransitionVector* vector, ooObject* object) {
  if (object == 0) throwObject(ooException::NullPointer());
  if (!ooTransitionVector_IsResolved(vector)) {
    // Loading may collect: the object is re-read from its root afterwards.
    ooObject* roots[1];
    ooGCFrame frame;
    ooGCFrame_Push(&frame, roots, sizeof(roots));
    roots[0] = object;
    resolve(vector);
    object = roots[0];
    ooLinkFrame_Pop(&frame);
  }
  ooAssert(ooTransitionVector_Kind(vector) == ooTransitionVector::kInstanceField);
  return (u8*)object + vector->fOffset;
}

void* ooTransitionVector_GetStaticAddress(ooTransitionVector* vector) {
  if (!ooTransitionVector_IsResolved(vector)) resolve(vector);
  ooAssert(ooTransitionVector_Kind(vector) == ooTransitionVector::kStaticField);
  return vector->fAddress;
}

// A receiver whose class has no such slot (it is no instance of the method's class) gets
// IncompatibleClassChangeError instead of whatever its table holds there.
ooMethod* ooTransitionVector_FindTarget(ooTransitionVector* vector, ooObject* receiver) {
  if (ooTransitionVector_Kind(vector) != ooTransitionVector::kVirtualMethod) return vector->fMethod;
  if (receiver == 0) throwObject(ooException::NullPointer());
  ooMethod* method = vector->fMethod;
  ooClass* klass = ooObject_Class(receiver);
  if (method->fClass->IsInterface()) return ooClass::FindInterfaceMethodImpl(klass, method);
  u32 slot = vector->fOffset / 4;
  ooMethod* target = klass->fMVTable != 0 && slot < klass->fVTableSize ? (ooMethod*)klass->fMVTable[slot] : 0;
  if (target == 0 || target->fName != method->fName || target->fSignature != method->fSignature) {
    throwObject(ooException::IncompatibleClassChange(method->fName));
  }
  return target;
}

void ooTransitionVector_CallMethodV(ooJValue* out, ooTransitionVector* vector, ooObject* receiver,
                                    va_list arguments) {
  if (!ooTransitionVector_IsResolved(vector)) {
    ooObject* roots[1];
    ooGCFrame frame;
    ooGCFrame_Push(&frame, roots, sizeof(roots));
    roots[0] = receiver;
    ooTransitionVector_Resolve(vector, receiver);
    receiver = roots[0];
    ooLinkFrame_Pop(&frame);
  }
  ooJava_CallReferenceV(out, vector, receiver, arguments);
}

void ooTransitionVector_CallMethod(ooJValue* out, ooTransitionVector* vector, ooObject* receiver, ...) {
  va_list arguments;
  va_start(arguments, receiver);
  ooTransitionVector_CallMethodV(out, vector, receiver, arguments);
  va_end(arguments);
}
