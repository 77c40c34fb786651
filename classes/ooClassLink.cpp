// Preparation (field layout) and linking of class records. Each step runs once, under the class
// lock and inside a try frame of its own: a Java exception marks the class INVALIDCLASS for good
// and is thrown on after the lock is left. BUSY marks a class whose step is under way on this
// thread, so meeting it again is a circularity (preparation) or a nested call that must not
// finish the outer one's work (linking).
#include "classes/ooClass.h"

#include <string.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClassState.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "launcher/ooPendingStages.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"

namespace {

void throwObject(ooObject* throwable) __attribute__((noreturn));
void throwObject(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

void throwNoClassDef(ooClass* klass) __attribute__((noreturn));
void throwNoClassDef(ooClass* klass) { throwObject(ooException::NoClassDef(klass->fName)); }

// "class a.B has interface c.D as super class" (cut to the buffer for very long names).
void throwInterfaceAsSuper(ooClass* klass, ooClass* super) __attribute__((noreturn));
void throwInterfaceAsSuper(ooClass* klass, ooClass* super) {
  char text[512];
  ooFormat_snprintf(text, sizeof text, "class %s has interface %s as super class", ooString_EnsureUTF8(klass->fName),
                    ooString_EnsureUTF8(super->fName));
  for (char* p = text; *p != 0; p++) {
    if (*p == '/') *p = '.';
  }
  throwObject(ooException::IncompatibleClassChange(text));
}

// VerifyError whose message is the class name.
void throwVerifyError(ooClass* klass) __attribute__((noreturn));
void throwVerifyError(ooClass* klass) { throwObject(ooException::Verify(ooString_EnsureUTF8(klass->fName))); }

// The catch side of a step: a Java exception marks the class as failed for good; the class
// lock is left and whatever arrived is thrown on.
void failStep(ooClass* klass, const ooCatchHandler* handler) __attribute__((noreturn));
void failStep(ooClass* klass, const ooCatchHandler* handler) {
  if (ooCatchHandler_IsType(handler, kCatchTypeObject)) ooClassState_SetInternal(klass, ooClass::INVALIDCLASS);
  ooClass::Unlock(klass);
  ooCatchHandler_Throw(handler->fType, handler->fValue);
}

// Loads a supertype by its interned name with the class's loader. The name's text is copied
// first: the String may move while loading collects.
ooClass* loadRelated(ooClass* klass, ooString* name) {
  u32 length = ooString_UTFLength(name);
  char local[256];
  char* text = local;
  void* owned[1];
  ooILinkFrame frame;
  if (length >= sizeof(local)) {
    ooPtrFrame_Push(&frame, owned, sizeof(owned));  // a throw frees the copy
    text = (char*)ooMemory_Malloc(length + 1);
    owned[0] = text;
  }
  memcpy(text, ooString_EnsureUTF8(name), length);
  text[length] = 0;
  ooClass* related = ooNameSpace::LoadClass(klass->fNameSpace, text, klass->fClassLoader, 0, 1, 1, 0, 0);
  if (text != local) {
    ooPtrFrame_Pop(&frame);
    ooMemory_Free(text);
  }
  return related;
}

// Whether a class being laid out (its superclass and interfaces already records) implements the
// interface.
bool layoutImplements(ooClass* klass, ooClass* interface) {
  if (interface == 0) return false;
  for (u32 i = 0; i < klass->fInterfaceCount; i++) {
    ooClass* direct = klass->fInterfaceClasses[i];
    if (direct == interface || ooClass::ImplementsInterface(direct, interface)) return true;
  }
  return klass->fSuperClass != 0 && ooClass::ImplementsInterface(klass->fSuperClass, interface);
}

bool isWide(const ooField* field) {
  char kind = ooString_EnsureUTF8(field->fSignature)[0];
  return (field->fFlags & ooField::WIDE64) != 0 || kind == 'J' || kind == 'D';
}

// Links of the calling thread that hold their class's lock.
__thread int tLockedLinks;

// Links other (a supertype) with BUSY set on klass for the duration, unless it was set already.
void linkWhileBusy(ooClass* klass, ooClass* other) {
  bool wasBusy = ooClassState_HasInternal(klass, ooClass::BUSY);
  ooClassState_SetInternal(klass, ooClass::BUSY);
  ooClass::Link(other, 0);
  if (!wasBusy) ooClassState_ClearInternal(klass, ooClass::BUSY);
}

// Initialisation is due unless every superclass and every direct superinterface is initialised.
bool needsInitialization(ooClass* klass) {
  for (ooClass* super = klass->fSuperClass; super != 0; super = super->fSuperClass) {
    if (!ooClassState_HasFlags(super, ooClass::CLASSINITIALIZED)) return true;
  }
  for (u32 i = 0; i < klass->fInterfaceCount; i++) {
    if (!ooClassState_HasFlags(klass->fInterfaceClasses[i], ooClass::CLASSINITIALIZED)) return true;
  }
  return false;
}

// Initialisation answered 0: the class or a superclass failed for good (NoClassDefFoundError
// naming the class), or no init lock could be had.
void throwNotInitialized(ooClass* klass) __attribute__((noreturn));
void throwNotInitialized(ooClass* klass) {
  for (ooClass* c = klass; c != 0; c = c->fSuperClass) {
    if (ooClassState_HasInternal(c, ooClass::INVALIDCLASS)) throwNoClassDef(klass);
  }
  throwObject(ooException::OutOfMemory());
}

}  // namespace

void ooClass::Prepare(ooClass* klass, int link, int initialize) {
  // A class that failed to link stays failed, also once it is laid out; one whose
  // initialisation failed is reported by the initialisation that Link is asked for.
  if (ooClassState_IsUnusable(klass)) throwNoClassDef(klass);
  if (!ooClassState_HasInternal(klass, RELATEDLOADED)) {
    Lock(klass);
    ooCatchHandler handler;
    ooCatchHandler_Push(&handler);
    if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
      if (!ooClassState_HasInternal(klass, RELATEDLOADED)) {
        // Another thread may have failed it while this one waited for the lock.
        if (ooClassState_IsUnusable(klass)) throwNoClassDef(klass);
        if (ooClassState_HasInternal(klass, BUSY)) throwObject(ooException::ClassCircularity(klass->fName));
        ooClassState_SetInternal(klass, BUSY);
        LayoutFields(klass);
        ooClassState_ClearInternal(klass, BUSY);
        ooClassState_SetInternal(klass, RELATEDLOADED);
      }
      ooCatchHandler_Pop(&handler);
    } else {
      ooCatchHandler_Pop(&handler);
      failStep(klass, &handler);  // BUSY stays set
    }
    Unlock(klass);
  }
  if (link) Link(klass, initialize);
}

void ooClass::LayoutFields(ooClass* klass) {
  ooNameSpace* nameSpace = klass->fNameSpace;
  if (klass->fSuperName != 0) {
    ooClass* super = loadRelated(klass, klass->fSuperName);
    if (super->IsInterface()) throwInterfaceAsSuper(klass, super);
    klass->fSuperClass = super;
    klass->fInstanceSize += super->fInstanceSize;
    if ((super->fInternal & FINALIZATION) != 0) {
      klass->fInternal |= FINALIZATION;
      klass->fFinalizerLinkOffset = super->fFinalizerLinkOffset;
    } else if ((klass->fInternal & FINALIZATION) != 0) {
      // The class's own finalizer: one link word right after the inherited fields.
      klass->fFinalizerLinkOffset = klass->fInstanceSize;
      klass->fInstanceSize += 4;
    }
    klass->fMoreFlags |= super->fMoreFlags & (MORE_WEAKREF | MORE_SOFTREF | MORE_PHANTOMREF);
    if ((super->fInternal & (REFERENCES | SUPER_REFERENCES)) != 0) klass->fInternal |= SUPER_REFERENCES;
  } else {
    klass->fInstanceSize = sizeof(ooObject);
  }

  // Each name is replaced by its record in place: the word holds a record from here on.
  for (u32 i = 0; i < klass->fInterfaceCount; i++) {
    klass->fInterfaceClasses[i] = loadRelated(klass, klass->fInterfaceNames[i]);
  }

  if (!klass->IsInterface()) {
    if (layoutImplements(klass, nameSpace->fCloneableClass)) klass->fInternal |= CLONEABLE;
    if (layoutImplements(klass, nameSpace->fSerializableClass)) klass->fInternal |= SERIALIZABLE;
    if (layoutImplements(klass, nameSpace->fExternalizableClass)) klass->fInternal |= EXTERNALIZABLE;
  }

  BindBuiltinNatives(klass);

  // Declaration order, neither reordered nor aligned.
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    ooField* field = &klass->fFields[i];
    char kind = ooString_EnsureUTF8(field->fSignature)[0];
    bool isStatic = (field->fFlags & ooField::STATIC) != 0;
    if (kind == '[' || kind == 'L') {
      field->fFlags |= kind == '[' ? ooField::ARRAYREF : ooField::OBJECTREF;
      klass->fInternal |= isStatic ? STATIC_REFERENCES : REFERENCES;
    }
    if (isStatic) continue;
    field->fOffset = klass->fInstanceSize;
    klass->fInstanceSize += isWide(field) ? 8 : 4;
  }
}

void ooClass::LinkInterfaces(ooClass* klass) {
  for (u32 i = 0; i < klass->fInterfaceCount; i++) {
    ooClass* interface = klass->fInterfaceClasses[i];
    linkWhileBusy(klass, interface);
    if (!interface->IsInterface()) throwObject(ooException::IncompatibleClassChange((ooString*)0));
  }
}

void ooClass::Link(ooClass* klass, int initialize) {
  if (!ooClassState_HasInternal(klass, RELATEDLOADED)) Prepare(klass, 0, 1);
  if (ooClassState_IsUnusable(klass)) throwNoClassDef(klass);
  volatile bool linkedHere = false;
  if (!ooClassState_HasInternal(klass, INITIALIZED)) {
    Lock(klass);
    tLockedLinks++;
    ooCatchHandler handler;
    ooCatchHandler_Push(&handler);
    if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
      ooMethod* clinit = 0;
      if (!ooClassState_HasFlags(klass, RESOLVED)) {
        ooClass* super = klass->fSuperClass;
        if (super != 0) {
          linkWhileBusy(klass, super);
          if ((super->fFlags & FINAL) != 0) throwVerifyError(klass);
        }
        if (klass->IsInterface() && (super == 0 || super->fName != klass->fNameSpace->fName_Object)) {
          throwVerifyError(klass);
        }
        LinkInterfaces(klass);
        BuildGCTables(klass);
        clinit = BuildMethodTables(klass);
        LinkInterfaces(klass);
      }
      if (!ooClassState_HasFlags(klass, RESOLVED) && !ooClassState_HasInternal(klass, BUSY)) {
        ooClassState_SetInternal(klass, BUSY);
        if (klass->IsArray()) {
          ooClass* element = ooArrayClass::From(klass)->fElementClass;
          if ((element->fFlags & ACCESS_MASK) == PUBLIC) ooClassState_SetFlags(klass, PUBLIC);
        }
        ooNameSpace::VerifyClass(klass->fNameSpace, klass);
        ooClassState_ClearInternal(klass, BUSY);
        klass->fClinit = clinit;
        bool due = needsInitialization(klass);
        ooClassState_SetFlags(klass, RESOLVED);
        if (!due && clinit == 0) ooClassState_SetFlags(klass, CLASSINITIALIZED);
        ooClassState_SetInternal(klass, INITIALIZED);
        linkedHere = true;
      }
      ooCatchHandler_Pop(&handler);
    } else {
      ooCatchHandler_Pop(&handler);
      tLockedLinks--;
      failStep(klass, &handler);
    }
    tLockedLinks--;
    Unlock(klass);
  }
  if (ooClassState_HasFlags(klass, RESOLVED) && !ooClassState_HasInternal(klass, BUSY)) {
    if (linkedHere) {
      // Breakpoints waiting for the class are placed before any of its code runs; a supertype
      // linked under a subclass's lock is reported once that lock is left.
      ooDebugServer::ResolvePendingBreakpoints(klass);
      if (tLockedLinks == 0) ooDebugServer::OnClassPrepare(ooThread_GetCurrent(), klass);
      else ooDebugServer::DeferClassPrepare(klass);
      if (sJVMPIEventEnabled) ooJVMPI_PostClassLoad(klass, 0);
    }
    if (initialize && !EnsureInitialized(klass)) throwNotInitialized(klass);
  }
}
