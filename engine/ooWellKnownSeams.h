// Interim bridges from the well-known references to class loading and member lookup, which
// are not on the main line yet. Each stands for the one call named beside it;
// until those land no class can be loaded, so every reference fails with NoClassDefFoundError.
// This pair is deleted as they land.
#ifndef OO_WELLKNOWN_SEAMS_H
#define OO_WELLKNOWN_SEAMS_H

#include "platform/ooTypes.h"

struct ooClass;
struct ooField;
struct ooMethod;
struct ooNameSpace;
struct ooObject;
struct ooString;

// ooNameSpace::LoadClass (link, prepare, initialize, no ClassNotFoundException, not boot-only).
ooClass* ooWellKnownSeam_LoadClass(ooNameSpace* nameSpace, const char* name, ooObject* classLoader);
// ooClass::FindMethod and ooClass::FindField, throwing.
ooMethod* ooWellKnownSeam_FindMethod(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic);
ooField* ooWellKnownSeam_FindField(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic);
// ooClass::FindInterfaceMethodImpl.
ooMethod* ooWellKnownSeam_FindInterfaceMethodImpl(ooClass* receiver, ooMethod* method);

#endif
