// Member lookup: methods and fields by interned name and descriptor (pointer compares), and
// the interface-dispatch slow path with its per-instruction slot cache. Superclass and
// interface words are followed only once field layout has bound them (RELATEDLOADED): before
// that they hold names, not records.
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "objects/ooString.h"

namespace {

const char* text(ooString* string) { return ooString_EnsureUTF8(string); }

void throwJava(ooObject* throwable) __attribute__((noreturn));
void throwJava(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

// The bound superclass, 0 for java/lang/Object and for a class not yet laid out.
ooClass* superOf(ooClass* klass) {
  return (klass->fInternal & ooClass::RELATEDLOADED) != 0 ? klass->fSuperClass : 0;
}

// The bound direct superinterfaces (count in *outCount), 0 before layout.
ooClass** interfacesOf(ooClass* klass, u32* outCount) {
  if ((klass->fInternal & ooClass::RELATEDLOADED) == 0 || klass->fInterfaceClasses == 0) {
    *outCount = 0;
    return 0;
  }
  *outCount = klass->fInterfaceCount;
  return klass->fInterfaceClasses;
}

bool isStatic(u16 flags) { return (flags & ooMethod::STATIC) != 0; }
bool isPublic(u16 flags) { return (flags & ooMethod::ACCESS_MASK) == ooMethod::PUBLIC; }

ooMethod* ownMethod(ooClass* klass, ooString* name, ooString* descriptor) {
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    if (method->fName == name && (descriptor == 0 || method->fSignature == descriptor)) return method;
  }
  return 0;
}

ooField* ownField(ooClass* klass, ooString* name, ooString* descriptor) {
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    ooField* field = &klass->fFields[i];
    if (field->fName == name && (descriptor == 0 || field->fSignature == descriptor)) return field;
  }
  return 0;
}

// A type reached through an interface list: its fields, its superinterfaces depth first,
// then its superclass the same way.
ooField* inheritedStaticField(ooClass* klass, ooString* name, ooString* descriptor) {
  ooField* field = ownField(klass, name, descriptor);
  if (field != 0) return field;
  u32 count;
  ooClass** interfaces = interfacesOf(klass, &count);
  for (u32 i = 0; i < count; i++) {
    field = inheritedStaticField(interfaces[i], name, descriptor);
    if (field != 0) return field;
  }
  ooClass* superClass = superOf(klass);
  return superClass != 0 ? inheritedStaticField(superClass, name, descriptor) : 0;
}

// Entry index of the receiver's interface table, or 0.
ooMethod* itableEntry(ooClass* receiver, u32 index) {
  u32* table = receiver->fITable;
  if (table == 0 || index == 0 || index >= table[0]) return 0;
  return (ooMethod*)table[index];
}

bool sameMember(ooMethod* candidate, ooMethod* method) {
  return candidate != 0 && candidate->fName == method->fName && candidate->fSignature == method->fSignature;
}

// Steps 2 and 3 of interface dispatch: the receiver must implement the declaring interface;
// then the first itable entry with the name and descriptor (its index in *outIndex), which
// must be public. 0 when the table has none.
ooMethod* scanInterfaceTable(ooClass* receiver, ooMethod* method, u32* outIndex) {
  if (!ooClass::ImplementsInterface(receiver, method->fClass)) {
    throwJava(ooException::IncompatibleClassChange(text(method->fName)));
  }
  u32* table = receiver->fITable;
  u32 end = table != 0 ? table[0] : 0;
  for (u32 i = 1; i < end; i++) {
    ooMethod* candidate = (ooMethod*)table[i];
    if (!sameMember(candidate, method)) continue;
    if (!isPublic(candidate->fFlags)) throwJava(ooException::IllegalAccessError(text(method->fName)));
    *outIndex = i;
    return candidate;
  }
  return 0;
}

void throwNoSuchMethod(ooClass* receiver, ooMethod* method) {
  throwJava(ooException::NoSuchMethod(text(receiver->fName), text(method->fName), text(method->fSignature)));
}

}  // namespace

ooMethod* ooClass::FindMethod(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic, int throwMode) {
  for (ooClass* at = klass; at != 0; at = superOf(at)) {
    ooMethod* method = ownMethod(at, name, descriptor);
    if (method == 0) continue;
    if (isStatic(method->fFlags) == (wantStatic != 0) || throwMode == 0) return method;
    throwJava(ooException::IncompatibleClassChange(text(name)));
  }
  if (throwMode == 0) return 0;
  throwJava(ooException::NoSuchMethod(text(klass->fName), text(name), descriptor != 0 ? text(descriptor) : "()"));
}

ooMethod* ooClass::FindInterfaceMethod(ooClass* interface, ooString* name, ooString* descriptor) {
  if (interface == 0 || name == 0 || descriptor == 0) return 0;
  ooMethod* method = ownMethod(interface, name, descriptor);
  if (method != 0) return method;
  u32 count;
  ooClass** interfaces = interfacesOf(interface, &count);
  for (u32 i = 0; i < count; i++) {
    method = FindInterfaceMethod(interfaces[i], name, descriptor);
    if (method != 0) return method;
  }
  return 0;
}

ooField* ooClass::FindField(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic,
                            int throwIfMissing) {
  for (ooClass* at = klass; at != 0; at = superOf(at)) {
    ooField* field = ownField(at, name, descriptor);
    if (field == 0 && wantStatic) {
      u32 count;
      ooClass** interfaces = interfacesOf(at, &count);
      for (u32 i = 0; i < count && field == 0; i++) field = inheritedStaticField(interfaces[i], name, descriptor);
    }
    if (field == 0) continue;
    if (((field->fFlags & ooField::STATIC) != 0) == (wantStatic != 0)) return field;
    if (!throwIfMissing) return 0;
    throwJava(ooException::IncompatibleClassChange(text(name)));
  }
  if (!throwIfMissing) return 0;
  throwJava(ooException::NoSuchField(text(klass->fName), name != 0 ? text(name) : "<unknown>"));
}

// The cache is the u16 after the instruction's constant index (the class file's count and
// zero bytes, unused by execution). It is only a hint: a slot is taken only when the entry
// there has the method's name and descriptor, so a torn or stale value costs a scan.
ooMethod* ooClass::LookupInterfaceMethod(ooClass* receiver, ooMethod* method, u8* instruction) {
  u16 slot;
  memcpy(&slot, instruction + 3, sizeof(slot));
  ooMethod* cached = itableEntry(receiver, slot);
  // Another receiver class may hold a method of the same name and descriptor in that slot
  // that is not public; that one goes through the scan and its error.
  if (sameMember(cached, method) && isPublic(cached->fFlags)) return cached;

  u32 index = 0;
  ooMethod* found = scanInterfaceTable(receiver, method, &index);
  if (found != 0) {
    if (index <= 0xFFFF) {
      slot = (u16)index;
      memcpy(instruction + 3, &slot, sizeof(slot));
    }
    return found;
  }
  for (ooClass* at = receiver; at != 0; at = superOf(at)) {
    for (u32 i = 0; i < at->fMethodCount; i++) {
      ooMethod* candidate = &at->fMethods[i];
      if (isStatic(candidate->fFlags) || !sameMember(candidate, method)) continue;
      if (!isPublic(candidate->fFlags)) throwJava(ooException::IllegalAccessError(text(method->fName)));
      return candidate;
    }
  }
  throwNoSuchMethod(receiver, method);
  return 0;
}

ooMethod* ooClass::FindInterfaceMethodImpl(ooClass* receiver, ooMethod* method) {
  u32 index = 0;
  ooMethod* found = scanInterfaceTable(receiver, method, &index);
  if (found != 0) return found;
  throwNoSuchMethod(receiver, method);
  return 0;
}
