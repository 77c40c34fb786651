// Interim bridges; see the header. The searches are the plain ones: the class, then its
// superclasses, comparing interned names and descriptors; a static field is not looked for in
// superinterfaces.
#include "engine/ooWellKnownSeams.h"

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "objects/ooString.h"

static void throwObject(ooObject* throwable) __attribute__((noreturn));
static void throwObject(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

ooMethod* ooWellKnownSeam_FindMethod(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic) {
  for (ooClass* c = klass; c != 0; c = c->fSuperClass) {
    for (u16 i = 0; i < c->fMethodCount; i++) {
      ooMethod* method = &c->fMethods[i];
      if (method->fName != name || method->fSignature != descriptor) continue;
      if (((method->fFlags & ooMethod::STATIC) != 0) != (wantStatic != 0)) {
        throwObject(ooException::IncompatibleClassChange(name));
      }
      return method;
    }
  }
  throwObject(ooException::NoSuchMethod(ooString_EnsureUTF8(klass->fName), ooString_EnsureUTF8(name),
                                        ooString_EnsureUTF8(descriptor)));
}

ooField* ooWellKnownSeam_FindField(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic) {
  for (ooClass* c = klass; c != 0; c = c->fSuperClass) {
    for (u16 i = 0; i < c->fFieldCount; i++) {
      ooField* field = &c->fFields[i];
      if (field->fName != name || field->fSignature != descriptor) continue;
      if (((field->fFlags & ooField::STATIC) != 0) != (wantStatic != 0)) {
        throwObject(ooException::IncompatibleClassChange(name));
      }
      return field;
    }
  }
  throwObject(ooException::NoSuchField(ooString_EnsureUTF8(klass->fName), ooString_EnsureUTF8(name)));
}

bool ooWellKnownSeam_JavaRuns() { return false; }

ooMethod* ooWellKnownSeam_FindInterfaceMethodImpl(ooClass* receiver, ooMethod* method) {
  if (!ooClass::ImplementsInterface(receiver, method->fClass)) {
    throwObject(ooException::IncompatibleClassChange(method->fName));
  }
  for (ooClass* c = receiver; c != 0; c = c->fSuperClass) {
    for (u16 i = 0; i < c->fMethodCount; i++) {
      ooMethod* candidate = &c->fMethods[i];
      if (candidate->fName == method->fName && candidate->fSignature == method->fSignature &&
          (candidate->fFlags & ooMethod::STATIC) == 0) {
        return candidate;
      }
    }
  }
  throwObject(ooException::NoSuchMethod(ooString_EnsureUTF8(receiver->fName), ooString_EnsureUTF8(method->fName),
                                        ooString_EnsureUTF8(method->fSignature)));
}
