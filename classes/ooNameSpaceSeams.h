// Interim bridges from the NameSpace to the class path, the class-image parser and the start-up
// stage that needs both; they are being built elsewhere. Until they land the class path finds
// nothing and start-up loads no core classes; this pair is deleted when they do.
#ifndef OO_NAMESPACE_SEAMS_H
#define OO_NAMESPACE_SEAMS_H

#include "platform/ooTypes.h"

struct ooClassBuffer;
struct ooClassPath;
struct ooJClass;
struct ooNameSpace;
struct ooObject;

// ooClassPath::FindClass, FindResource and GetResourcePath.
bool ooNameSpaceSeam_FindClass(ooClassPath* path, const char* name, u8** data, u32* length, int* bootFlag);
bool ooNameSpaceSeam_FindResource(ooClassPath* path, const char* name, u8** data, u32* length, bool bootOnly);
bool ooNameSpaceSeam_GetResourcePath(ooClassPath* path, const char* name, char** buffer, u32* size);
// ooClassBuffer::Init and Release.
void ooNameSpaceSeam_InitBuffer(ooClassBuffer* buffer);
void ooNameSpaceSeam_ReleaseBuffer(ooClassBuffer* buffer);
// ooJClass::Allocate and Parse.
ooJClass* ooNameSpaceSeam_Allocate(ooNameSpace* nameSpace, ooObject* classLoader, ooObject* protectionDomain,
                                   ooJClass** outRecord);
u32 ooNameSpaceSeam_Parse(ooJClass* klass, const u8* bytes, u32 length);
// The start-up stage: ooNameSpace::LoadCoreClasses once classes can be found and parsed.
void ooNameSpaceSeam_LoadCoreClasses(ooNameSpace* nameSpace);

#endif
