// Constant-pool resolution: Class, Fieldref and Methodref entries resolved once and in place,
// with the Java access rules checked before anything is stored. An entry is published value
// word first, then the tag's resolved bit (release); a reader that sees the bit (acquire) may
// use the value without the class lock. Loading, searching and throwing run outside the lock.
#include <string.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooClassState.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooFrameIterator.h"
#include "objects/ooString.h"
#include "platform/ooFormat.h"

namespace {

const char* text(ooString* string) { return ooString_EnsureUTF8(string); }

void throwJava(ooObject* throwable) __attribute__((noreturn));
void throwJava(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

u8 baseTag(u8 tag) { return tag & (u8)~ooJClass::kResolved; }

bool isResolved(ooJClass* klass, u32 index) {
  return (__atomic_load_n(&klass->fTags[index], __ATOMIC_ACQUIRE) & ooJClass::kResolved) != 0;
}

// Stores value and marks the entry resolved; the caller holds the class lock and has seen
// the entry unresolved under it.
void publish(ooJClass* klass, u32 index, u32 value) {
  klass->fConstants[index] = value;
  u8 tag = klass->fTags[index] | ooJClass::kResolved;
  __atomic_store_n(&klass->fTags[index], tag, __ATOMIC_RELEASE);
}

// Code is range-checked against the pool when it is normalised, but nothing checks the tag
// an instruction's index meets unless the verifier runs: a wrong one is refused here rather
// than read as the wrong kind of word.
void checkEntry(ooJClass* klass, u32 index, u8 tag, u8 otherTag) {
  u32 count = klass->fConstants != 0 ? klass->fConstants[0] : 0;
  if (index != 0 && index < count) {
    u8 found = baseTag(klass->fTags[index]);
    if (found == tag || found == otherTag) return;
  }
  char message[1000];
  ooFormat_snprintf(message, sizeof(message), "Bad constant pool entry %u in class %s", index, text(klass->fName));
  throwJava(ooException::Verify(message));
}

// Texts of a class file are Utf8 entries; a pre-parsed image keeps them as String entries.
// Neither kind is ever rewritten, so their words are read without the lock.
ooString* textEntry(ooJClass* klass, u32 index) {
  checkEntry(klass, index, ooJClass::kUtf8, ooJClass::kString);
  return (ooString*)klass->fConstants[index];
}

// Name and descriptor of a NameAndType entry {name index, descriptor index}.
void nameAndType(ooJClass* klass, u32 index, ooString** outName, ooString** outDescriptor) {
  checkEntry(klass, index, ooJClass::kNameAndType, ooJClass::kNameAndType);
  u32 word = klass->fConstants[index];
  *outName = textEntry(klass, word & 0xFFFF);
  *outDescriptor = textEntry(klass, word >> 16);
}

// A class is accessible from another when it is public or in the same runtime package; an
// array class is as accessible as its element class.
void checkClassAccess(ooClass* target, ooJClass* from) {
  ooClass* element = target->IsArray() ? ooArrayClass::From(target)->fElementClass : target;
  if (element->IsPrimitive() || element == from) return;
  if ((element->fFlags & ooClass::ACCESS_MASK) == ooClass::PUBLIC) return;
  if (ooClass::IsSamePackage(element, from)) return;
  throwJava(ooException::IllegalAccessError(text(target->fName)));
}

// Member access from class from: public always; private only within the declaring class;
// package within the runtime package; protected also from subclasses of the declaring class.
// The receiver-type rule of protected instance members belongs to execution.
void checkMemberAccess(u16 flags, ooClass* declaring, ooClass* from, ooString* name) {
  u16 access = flags & ooMethod::ACCESS_MASK;
  if (access == ooMethod::PUBLIC || declaring == from) return;
  if (access != ooMethod::PRIVATE) {
    if (access == ooMethod::PROTECTED && ooClass::IsSubclassOf(from, declaring)) return;
    if (ooClass::IsSamePackage(declaring, from)) return;
  }
  throwJava(ooException::IllegalAccessError(text(name)));
}

// A class that failed to link is never handed out; one whose initialisation failed still is,
// for everything but initialisation.
void requireUsable(ooClass* klass) {
  if (ooClassState_IsUnusable(klass)) throwJava(ooException::NoClassDef(klass->fName));
}

bool isStatic(u16 flags) { return (flags & ooMethod::STATIC) != 0; }

bool isInstanceConstructor(ooMethod* method) {
  return (method->fFlags & (ooMethod::CONSTRUCTOR | ooMethod::STATIC)) == ooMethod::CONSTRUCTOR;
}

// invokestatic needs a static method, every other invoke an instance method.
void checkInvokeKind(ooMethod* method, int kind) {
  if (isStatic(method->fFlags) != (kind == 1)) throwJava(ooException::IncompatibleClassChange(text(method->fName)));
}

// The member reference at index, read under the lock: its {class, name-and-type} word, or
// the resolved record (returned, *outWord untouched).
void* readMemberRef(ooJClass* klass, u32 index, u32* outWord) {
  ooClass::Lock(klass);
  void* resolved = isResolved(klass, index) ? (void*)klass->fConstants[index] : 0;
  if (resolved == 0) *outWord = klass->fConstants[index];
  ooClass::Unlock(klass);
  return resolved;
}

// Stores record unless another thread was first; answers the record the entry holds.
void* publishOnce(ooJClass* klass, u32 index, void* record) {
  ooClass::Lock(klass);
  if (isResolved(klass, index)) {
    record = (void*)klass->fConstants[index];
  } else {
    publish(klass, index, (u32)record);
  }
  ooClass::Unlock(klass);
  return record;
}

// The class of a Class entry that has just been resolved.
ooClass* resolvedClass(ooJClass* klass, u32 index) { return (ooClass*)klass->fConstants[index]; }

// Resolves the class of the unresolved member reference at index ({class, name-and-type} in
// word), linked but not initialised: a static member initialises only the class that declares
// it, which is its user's task. Answers the record when another thread stored the entry
// meanwhile; else 0, with the member's name and descriptor (read only now: loading may have
// collected, and the names are heap objects) and the resolved class.
void* memberRefOwner(ooJClass* klass, u32 index, u32 word, ooString** outName, ooString** outDescriptor,
                     ooClass** outTarget) {
  u32 classIndex = word & 0xFFFF;
  ooJClass::ResolveClassRef(klass, classIndex, 0);
  if (isResolved(klass, index)) return (void*)klass->fConstants[index];
  nameAndType(klass, word >> 16, outName, outDescriptor);
  *outTarget = resolvedClass(klass, classIndex);
  return 0;
}

}  // namespace

void ooJClass::ResolveClassRef(ooJClass* klass, u32 index, int initialize) {
  checkEntry(klass, index, kClass, kClass);
  if (!isResolved(klass, index)) {
    ooClass::Lock(klass);
    ooString* name = isResolved(klass, index) ? 0 : (ooString*)klass->fConstants[index];
    ooClass::Unlock(klass);
    if (name != 0) {
      // The text of an interned name stays put while the String may move.
      const char* nameText = text(name);
      ooClass* loaded =
          ooNameSpace::LoadClass(klass->fNameSpace, nameText, klass->fClassLoader, 1, 1, initialize, 0, 0);
      if (loaded == 0) throwJava(ooException::NoClassDef(nameText));
      checkClassAccess(loaded, klass);
      publishOnce(klass, index, loaded);
      return;
    }
  }
  ooClass* target = resolvedClass(klass, index);
  if (initialize && (target->fFlags & ooClass::CLASSINITIALIZED) == 0) ooClass::Prepare(target, 1, 1);
  requireUsable(target);
}

ooString* ooJClass::GetClassRefName(ooJClass* klass, u32 index) {
  checkEntry(klass, index, kClass, kClass);
  if (isResolved(klass, index)) return resolvedClass(klass, index)->fName;
  ooClass::Lock(klass);
  u32 word = klass->fConstants[index];
  bool resolved = isResolved(klass, index);
  ooClass::Unlock(klass);
  return resolved ? ((ooClass*)word)->fName : (ooString*)word;
}

ooMethod* ooJClass::ResolveMethodRef(ooJClass* klass, u32 index, int kind, int resolve) {
  checkEntry(klass, index, kMethodref, kInterfaceMethodref);
  ooMethod* method = isResolved(klass, index) ? (ooMethod*)klass->fConstants[index] : 0;
  u32 word = 0;
  if (method == 0) method = (ooMethod*)readMemberRef(klass, index, &word);
  ooString* name = 0;
  ooString* descriptor = 0;
  ooClass* target = 0;
  if (method == 0) method = (ooMethod*)memberRefOwner(klass, index, word, &name, &descriptor, &target);
  if (method != 0) {
    if (resolve) checkInvokeKind(method, kind);
    return method;
  }

  if (target->IsInterface()) {
    method = ooClass::FindInterfaceMethod(target, name, descriptor);
    if (method == 0) {
      if (!resolve) return 0;
      throwJava(ooException::NoSuchMethod(text(target->fName), text(name), text(descriptor)));
    }
    if (resolve) checkInvokeKind(method, kind);
  } else {
    method = ooClass::FindMethod(target, name, descriptor, kind == 1, resolve);
    if (method == 0) return 0;
    // invokespecial from an ACC_SUPER class names a superclass method: the nearest
    // implementation above the calling class is meant.
    if (kind == 2 && (method->fFlags & ooMethod::ACCESS_MASK) != ooMethod::PRIVATE &&
        (klass->fAccessFlags & ooClass::ACC_SUPER) != 0 && !isInstanceConstructor(method) && target != klass &&
        ooClass::IsSubclassOf(klass, target) && (klass->fInternal & ooClass::RELATEDLOADED) != 0 &&
        klass->fSuperClass != 0) {
      ooMethod* nearer = ooClass::FindMethod(klass->fSuperClass, name, descriptor, 0, 0);
      if (nearer != 0) method = nearer;
    }
    if (isInstanceConstructor(method) && method->fClass != target) {
      if (!resolve) return 0;
      throwJava(ooException::NoSuchMethod(text(target->fName), text(name), text(descriptor)));
    }
    if (resolve) checkInvokeKind(method, kind);
  }
  if (!resolve) return method;
  checkMemberAccess(method->fFlags, method->fClass, klass, method->fName);
  return (ooMethod*)publishOnce(klass, index, method);
}

ooField* ooJClass::ResolveFieldRef(ooJClass* klass, u32 index, int isStatic, int resolve, int isWrite) {
  checkEntry(klass, index, kFieldref, kFieldref);
  ooField* field = isResolved(klass, index) ? (ooField*)klass->fConstants[index] : 0;
  u32 word = 0;
  if (field == 0) field = (ooField*)readMemberRef(klass, index, &word);
  if (field == 0) {
    ooString* name = 0;
    ooString* descriptor = 0;
    ooClass* target = 0;
    field = (ooField*)memberRefOwner(klass, index, word, &name, &descriptor, &target);
    if (field == 0) {
      field = ooClass::FindField(target, name, descriptor, isStatic, resolve);
      if (field == 0) return 0;
      if (resolve) {
        checkMemberAccess(field->fFlags, field->fClass, klass, field->fName);
        field = (ooField*)publishOnce(klass, index, field);
      }
    }
  }
  if (resolve && ((field->fFlags & ooField::STATIC) != 0) != (isStatic != 0)) {
    throwJava(ooException::IncompatibleClassChange(text(field->fName)));
  }

  if (isWrite && (field->fFlags & ooField::FINAL) != 0) {
    // The writer is the class of the innermost Java frame; VM code resolving without one
    // writes on behalf of the referring class.
    ooClass* writer = klass;
    ooFrameIterator frames(0);
    if (frames.NextJavaFrame(1) && frames.fMethod != 0) writer = frames.fMethod->fClass;
    if (writer != field->fClass) throwJava(ooException::IllegalAccessError(text(field->fName)));
  }
  return field;
}

ooClass* ooJClass::GetEnclosingClass(ooJClass* klass) {
  u32 index = klass->fEnclosingClassIndex;
  if (index == 0) return 0;
  ResolveClassRef(klass, index, 0);
  return resolvedClass(klass, index);
}

ooMethod* ooJClass::GetEnclosingMethod(ooJClass* klass) {
  u32 index = klass->fEnclosingNameAndTypeIndex;
  if (index == 0) return 0;
  ooClass* enclosing = GetEnclosingClass(klass);
  if (enclosing == 0) return 0;
  ooString* name;
  ooString* descriptor;
  nameAndType(klass, index, &name, &descriptor);
  for (u32 i = 0; i < enclosing->fMethodCount; i++) {
    ooMethod* method = &enclosing->fMethods[i];
    if (method->fName == name && method->fSignature == descriptor) return method;
  }
  return 0;
}
