// The tables linking builds: reference-offset tables, the method table with its overriding
// rules, and the interface table. Every table is a native block booked in its category; blocks
// are booked only once they hang off the record, so a throw half-way loses nothing booked.
//
// Method table (fMVTable, fVTableSize words):
//   0 class   1 fCVTable   2 0   3.. one ooMethod* per slot (a method's slot is its fOffset)
// Class vtable (fCVTable): {class, fMVTable, fITable}
// Interface table (fITable): word 0 = entry count + 1, then one ooMethod* per entry
#include "classes/ooClass.h"

#include <string.h>

#include "classes/ooClassState.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooInvokers.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "verifier/ooVerifierError.h"

namespace {

const u32 kVTableHeaderWords = 3;

bool isClinit(const ooMethod* method) {
  return (method->fFlags & (ooMethod::CONSTRUCTOR | ooMethod::STATIC)) == (ooMethod::CONSTRUCTOR | ooMethod::STATIC);
}

u32 accessOf(const ooMethod* method) { return method->fFlags & ooMethod::ACCESS_MASK; }

bool sameMember(const ooMethod* a, const ooMethod* b) {
  return a->fName == b->fName && a->fSignature == b->fSignature;
}

ooMethod* findClinit(ooClass* klass) {
  ooString* voidSignature = klass->fNameSpace->fSig_V;
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    if (isClinit(method) && method->fSignature == voidSignature) return method;
  }
  return 0;
}

// A zeroed native block, not yet booked. Callers making more than one hold them in a pointer
// frame until all exist, so a throw half-way frees what was made.
void* newZeroed(u32 bytes) {
  void* block = ::operator new(bytes);
  memset(block, 0, bytes);
  return block;
}

// ---------------------------------------------------------------------------------
// Interface methods an abstract class does not declare

// Declared by the class or one of its superclasses under the same name and descriptor.
bool declaredInHierarchy(ooClass* klass, const ooMethod* wanted) {
  for (ooClass* c = klass; c != 0; c = c->fSuperClass) {
    for (u32 i = 0; i < c->fMethodCount; i++) {
      if (sameMember(&c->fMethods[i], wanted)) return true;
    }
  }
  return false;
}

struct MissingMethods {
  ooMethod** fMethods;  // capacity fCapacity
  u32 fCount;
  u32 fCapacity;
};

// Upper bound of the methods of every interface reachable from the list.
u32 countInterfaceMethods(ooClass** interfaces, u32 count) {
  u32 total = 0;
  for (u32 i = 0; i < count; i++) {
    ooClass* interface = interfaces[i];
    total += interface->fMethodCount;
    if (ooClassState_HasInternal(interface, ooClass::RELATEDLOADED)) {
      total += countInterfaceMethods(interface->fInterfaceClasses, interface->fInterfaceCount);
    }
  }
  return total;
}

// Keeps each abstract instance method of the interfaces (and their superinterfaces) that the
// class hierarchy does not declare, once per name and descriptor.
void collectMissing(ooClass* klass, ooClass** interfaces, u32 count, MissingMethods* missing) {
  for (u32 i = 0; i < count; i++) {
    ooClass* interface = interfaces[i];
    for (u32 m = 0; m < interface->fMethodCount; m++) {
      ooMethod* method = &interface->fMethods[m];
      if (isClinit(method)) continue;
      if ((method->fFlags & ooMethod::ABSTRACT) == 0 || (method->fFlags & ooMethod::STATIC) != 0) continue;
      if (declaredInHierarchy(klass, method)) continue;
      bool kept = false;
      for (u32 k = 0; k < missing->fCount && !kept; k++) kept = sameMember(missing->fMethods[k], method);
      if (!kept && missing->fCount < missing->fCapacity) missing->fMethods[missing->fCount++] = method;
    }
    if (ooClassState_HasInternal(interface, ooClass::RELATEDLOADED)) {
      collectMissing(klass, interface->fInterfaceClasses, interface->fInterfaceCount, missing);
    }
  }
}

// Appends copies of the missing interface methods to the class's method array, declared by the
// class and without a slot yet.
void addMissingInterfaceMethods(ooClass* klass) {
  u32 bound = 0;
  for (ooClass* c = klass; c != 0; c = c->fSuperClass) {
    bound += countInterfaceMethods(c->fInterfaceClasses, c->fInterfaceCount);
  }
  if (bound == 0) return;
  void* owned[2];
  ooILinkFrame frame;
  ooPtrFrame_Push(&frame, owned, sizeof(owned));
  MissingMethods missing;
  missing.fMethods = (ooMethod**)ooMemory_Malloc(bound * sizeof(ooMethod*));
  owned[0] = missing.fMethods;
  missing.fCount = 0;
  missing.fCapacity = bound;
  for (ooClass* c = klass; c != 0; c = c->fSuperClass) {
    collectMissing(klass, c->fInterfaceClasses, c->fInterfaceCount, &missing);
  }
  if (missing.fCount != 0) {
    u32 total = klass->fMethodCount + missing.fCount;
    if (total > 0xFFFF) ooVerifier_ThrowVerifyError1("Too many methods in class %s", ooString_EnsureUTF8(klass->fName));
    ooMethod* methods = (ooMethod*)newZeroed(total * sizeof(ooMethod));
    owned[1] = methods;
    if (klass->fMethodCount != 0) memcpy(methods, klass->fMethods, klass->fMethodCount * sizeof(ooMethod));
    for (u32 k = 0; k < missing.fCount; k++) {
      ooMethod* copy = &methods[klass->fMethodCount + k];
      *copy = *missing.fMethods[k];
      copy->fClass = klass;
      copy->fOffset = 0;
    }
    owned[1] = 0;
    ooMethod* old = klass->fMethods;
    klass->fMethods = methods;
    klass->fMethodCount = (u16)total;
    ooMemory_AddNativeUsage(kNativeMethodBlocks, methods);
    if (old != 0) {
      ooMemory_RemoveNativeUsage(kNativeMethodBlocks, old);
      ::operator delete(old);
    }
  }
  owned[0] = 0;
  ooPtrFrame_Pop(&frame);
  ooMemory_Free(missing.fMethods);
}

// ---------------------------------------------------------------------------------
// Slots

// The slot a method takes over from a superclass, 0 when it overrides nothing. A package-access
// method of a superclass in another package is not overridden (final or not); the search goes on
// above it.
u32 inheritedSlot(ooClass* klass, ooMethod* method) {
  for (ooClass* super = klass->fSuperClass; super != 0; super = super->fSuperClass) {
    for (u32 i = 0; i < super->fMethodCount; i++) {
      ooMethod* candidate = &super->fMethods[i];
      if ((candidate->fFlags & ooMethod::STATIC) != 0 || accessOf(candidate) == ooMethod::PRIVATE) continue;
      if (!sameMember(candidate, method)) continue;
      if (accessOf(candidate) == ooMethod::PACKAGE && !ooClass::IsSamePackage(klass, super)) break;
      if ((candidate->fFlags & ooMethod::FINAL) != 0) {
        ooVerifier_ThrowVerifyError2("Method %s overrides a final method in class %s",
                                     ooString_EnsureUTF8(method->fName), ooString_EnsureUTF8(klass->fName));
      }
      return candidate->fOffset;
    }
  }
  return 0;
}

// An interface's own slots: those after its superclass's (java/lang/Object's) part.
u32 ownSlotsStart(ooClass* interface) {
  return interface->fSuperClass != 0 ? interface->fSuperClass->fVTableSize : kVTableHeaderWords;
}

// The method of the class's table (slots 3 on) with the name and descriptor, or 0.
ooMethod* findInTable(u32* table, u32 size, const ooMethod* wanted) {
  for (u32 slot = kVTableHeaderWords; slot < size; slot++) {
    ooMethod* method = (ooMethod*)table[slot];
    if (method != 0 && sameMember(method, wanted)) return method;
  }
  return 0;
}

void buildInterfaceTable(ooClass* klass) {
  ooClass* super = klass->fSuperClass;
  u32* table = klass->fMVTable;
  u32 size = klass->fVTableSize;
  u32 count;
  u32* itable = 0;
  if (super == 0) {
    count = size - kVTableHeaderWords;
    if (count != 0) {
      itable = (u32*)newZeroed((count + 1) * 4);
      itable[0] = count + 1;
      memcpy(itable + 1, table + kVTableHeaderWords, count * 4);
    }
  } else {
    ooClass* object = klass->fNameSpace->fObjectClass;
    u32 base = object != 0 ? object->fVTableSize : super->fVTableSize;
    count = super->fITableSize;
    for (u32 i = 0; i < klass->fInterfaceCount; i++) {
      u32 interfaceSize = klass->fInterfaceClasses[i]->fVTableSize;
      if (interfaceSize > base) count += interfaceSize - base;
    }
    if (count != 0) {
      itable = (u32*)newZeroed((count + 1) * 4);
      itable[0] = count + 1;
      u32 at = 1;
      // Inherited entries, re-resolved against this class's overrides.
      for (u32 k = 1; k <= super->fITableSize; k++) {
        ooMethod* inherited = (ooMethod*)super->fITable[k];
        u32 slot = inherited != 0 ? inherited->fOffset : 0;
        itable[at++] = slot != 0 && slot < size ? table[slot] : 0;
      }
      for (u32 i = 0; i < klass->fInterfaceCount; i++) {
        ooClass* interface = klass->fInterfaceClasses[i];
        for (u32 slot = ownSlotsStart(interface); slot < interface->fVTableSize; slot++) {
          ooMethod* match = findInTable(table, size, (ooMethod*)interface->fMVTable[slot]);
          if (match != 0 && at <= count) itable[at++] = (u32)match;
        }
      }
    }
  }
  if (itable != 0) ooMemory_AddNativeUsage(kNativeITables, itable);
  klass->fITable = itable;
  klass->fITableSize = count;
  klass->fCVTable->fITable = itable;
}

}  // namespace

void ooClass::BuildGCTables(ooClass* klass) {
  if (klass->fGCTable != 0 || klass->fGCStaticTable != 0) return;
  ooClass* super = klass->fSuperClass;
  u32 inherited = super != 0 ? super->fGCTableSize : 0;
  u32 instanceCount = inherited;
  u32 staticCount = 0;
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    ooField* field = &klass->fFields[i];
    if ((field->fFlags & (ooField::OBJECTREF | ooField::ARRAYREF)) == 0) continue;
    if ((field->fFlags & ooField::STATIC) != 0) {
      staticCount++;
    } else {
      instanceCount++;
    }
  }
  void* owned[2];
  ooILinkFrame frame;
  ooPtrFrame_Push(&frame, owned, sizeof(owned));
  u32* offsets = instanceCount != 0 ? (u32*)newZeroed(instanceCount * 4) : 0;
  owned[0] = offsets;
  u32** addresses = staticCount != 0 ? (u32**)newZeroed(staticCount * 4) : 0;
  owned[1] = addresses;
  owned[0] = owned[1] = 0;
  ooPtrFrame_Pop(&frame);

  if (inherited != 0) memcpy(offsets, super->fGCTable, inherited * 4);
  u32 instanceAt = inherited;
  u32 staticAt = 0;
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    ooField* field = &klass->fFields[i];
    if ((field->fFlags & (ooField::OBJECTREF | ooField::ARRAYREF)) == 0) continue;
    if ((field->fFlags & ooField::STATIC) != 0) {
      addresses[staticAt++] = (u32*)field->fAddress;
    } else {
      offsets[instanceAt++] = field->fOffset;
    }
  }
  if (offsets != 0) ooMemory_AddNativeUsage(kNativeGCTables, offsets);
  if (addresses != 0) ooMemory_AddNativeUsage(kNativeGCStaticTables, addresses);
  klass->fGCTable = offsets;
  klass->fGCTableSize = instanceCount;
  klass->fGCStaticTable = addresses;
  klass->fGCStaticTableSize = staticCount;
}

ooMethod* ooClass::BuildMethodTables(ooClass* klass) {
  if (klass->fMVTable != 0) return findClinit(klass);
  ooNameSpace* nameSpace = klass->fNameSpace;
  ooClass* super = klass->fSuperClass;
  u32 next = super != 0 ? super->fVTableSize : kVTableHeaderWords;

  if ((klass->fFlags & ABSTRACT) != 0 && !klass->IsInterface() && klass->fInterfaceCount != 0) {
    addMissingInterfaceMethods(klass);
  }
  if (klass->IsInterface()) {
    for (u32 i = 0; i < klass->fInterfaceCount; i++) {
      ooClass* interface = klass->fInterfaceClasses[i];
      next += interface->fVTableSize - ownSlotsStart(interface);
    }
  }

  ooMethod* clinit = 0;
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    method->fInvoker = ooInvoker_FirstCall;
    method->fInvokerReturn = ooInvoker_ReturnRoutine(*ooMethod::GetReturnDescriptor(method),
                                                     (method->fFlags & ooMethod::SYNC) != 0,
                                                     ooInvoker_WantsTrace(method));
    if (isClinit(method)) {
      clinit = method;
      bool hasBody = (method->fFlags & ooMethod::NATIVE) != 0 || method->fByteCode != 0;
      if (method->fSignature != nameSpace->fSig_V || !hasBody) {
        ooVerifier_ThrowVerifyError1("Illegal definition of specialized method <clinit> in class %s",
                                      ooString_EnsureUTF8(klass->fName));
      }
      method->fOffset = 0;
      continue;
    }
    if ((method->fFlags & (ooMethod::CONSTRUCTOR | ooMethod::STATIC)) != 0) {
      method->fOffset = 0;
      continue;
    }
    if (accessOf(method) == ooMethod::PRIVATE) {
      method->fFlags |= ooMethod::FINAL;
      method->fOffset = 0;
      continue;
    }
    u32 slot = inheritedSlot(klass, method);
    if (slot != 0) {
      method->fOffset = slot;
    } else if (method->fOffset == 0) {
      method->fOffset = next++;
    }
  }

  void* owned[2];
  ooILinkFrame frame;
  ooPtrFrame_Push(&frame, owned, sizeof(owned));
  ooVTable* vtable = (ooVTable*)newZeroed(sizeof(ooVTable));
  owned[0] = vtable;
  u32* table = (u32*)newZeroed(next * 4);
  owned[1] = table;
  owned[0] = owned[1] = 0;
  ooPtrFrame_Pop(&frame);
  ooMemory_AddNativeUsage(kNativeCVTables, vtable);
  ooMemory_AddNativeUsage(kNativeVTables, table);
  klass->fCVTable = vtable;
  klass->fMVTable = table;
  klass->fVTableSize = next;

  if (super != 0) memcpy(table, super->fMVTable, super->fVTableSize * 4);
  if (klass->IsInterface()) {
    u32 at = super != 0 ? super->fVTableSize : kVTableHeaderWords;
    for (u32 i = 0; i < klass->fInterfaceCount; i++) {
      ooClass* interface = klass->fInterfaceClasses[i];
      for (u32 slot = ownSlotsStart(interface); slot < interface->fVTableSize; slot++) {
        table[at++] = interface->fMVTable[slot];
      }
    }
  }
  table[0] = (u32)klass;
  table[1] = (u32)vtable;
  table[2] = 0;
  vtable->fClass = klass;
  vtable->fMTable = table;
  vtable->fITable = 0;
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    if (method->fOffset == 0) continue;
    // A slot the record brought with it must lie inside the table.
    if (method->fOffset >= next) {
      ooVerifier_ThrowVerifyError1("Bad method table slot in class %s", ooString_EnsureUTF8(klass->fName));
    }
    table[method->fOffset] = (u32)method;
  }

  if (!klass->IsInterface() && !klass->IsArray()) buildInterfaceTable(klass);
  return clinit;
}
