// Interim bridges from the well-known references to what is not on the main line yet: member
// lookup (each search stands for the one call named beside it and searches the plain way) and
// the interpreter. This pair is deleted as they land.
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
// Whether Java code can run: false until the interpreter exists, when every call into Java only
// throws InternalError. Start-up and shut-down skip their calls into Java meanwhile, so that the
// VM still starts and ends.
bool ooWellKnownSeam_JavaRuns();

#endif
