// Interim bridges from the NameSpace to the class path and the start-up stage that needs it;
// the class path is being built elsewhere. Until it lands the class path finds nothing and
// start-up loads no core classes; this pair is deleted when it does.
#ifndef OO_NAMESPACE_SEAMS_H
#define OO_NAMESPACE_SEAMS_H

#include "platform/ooTypes.h"

struct ooClassBuffer;
struct ooClassPath;
struct ooNameSpace;

// ooClassPath::FindClass, FindResource and GetResourcePath.
bool ooNameSpaceSeam_FindClass(ooClassPath* path, const char* name, u8** data, u32* length, int* bootFlag);
bool ooNameSpaceSeam_FindResource(ooClassPath* path, const char* name, u8** data, u32* length, bool bootOnly);
bool ooNameSpaceSeam_GetResourcePath(ooClassPath* path, const char* name, char** buffer, u32* size);
// ooClassBuffer::Init and Release.
void ooNameSpaceSeam_InitBuffer(ooClassBuffer* buffer);
void ooNameSpaceSeam_ReleaseBuffer(ooClassBuffer* buffer);
// The start-up stage: ooNameSpace::LoadCoreClasses once classes can be found and parsed.
void ooNameSpaceSeam_LoadCoreClasses(ooNameSpace* nameSpace);

#endif
