// Interim bridges; see the header.
#include "engine/ooWellKnownSeams.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "objects/ooString.h"

// No class source is wired up yet: nothing loads.
ooClass* ooWellKnownSeam_LoadClass(ooNameSpace* nameSpace, const char* name, ooObject* classLoader) { return 0; }

// Unreachable while nothing loads; they answer as the real lookups do for a missing member.
ooMethod* ooWellKnownSeam_FindMethod(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::NoSuchMethod(0, ooString_EnsureUTF8(name), 0));
}

ooField* ooWellKnownSeam_FindField(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::NoSuchField(0, ooString_EnsureUTF8(name)));
}

ooMethod* ooWellKnownSeam_FindInterfaceMethodImpl(ooClass* receiver, ooMethod* method) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::IncompatibleClassChange((const char*)0));
}
