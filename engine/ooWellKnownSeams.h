// Interim bridges from the well-known references to member lookup, which is not on the main
// line yet: each stands for the one call named beside it and searches the plain way. This pair
// is deleted when the lookups land.
#ifndef OO_WELLKNOWN_SEAMS_H
#define OO_WELLKNOWN_SEAMS_H

#include "platform/ooTypes.h"

struct ooClass;
struct ooField;
struct ooMethod;
struct ooNameSpace;
struct ooObject;
struct ooString;

// ooClass::FindMethod and ooClass::FindField, throwing.
ooMethod* ooWellKnownSeam_FindMethod(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic);
ooField* ooWellKnownSeam_FindField(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic);
// ooClass::FindInterfaceMethodImpl.
ooMethod* ooWellKnownSeam_FindInterfaceMethodImpl(ooClass* receiver, ooMethod* method);

#endif
