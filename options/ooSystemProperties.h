// Default system properties and the class-path steps of start-up. Properties live in
// the command-line list until java/lang/System takes them over.
#ifndef OO_SYSTEM_PROPERTIES_H
#define OO_SYSTEM_PROPERTIES_H

#include "platform/ooTypes.h"

struct ooOptions;
struct ooNameSpace;

// Lists the archives of a directory (names ending in ".zip", ".jar", ".qar", ".dex" or
// ".jef", at most 100, sorted) into buffer as directory + name + ":" each; true when at
// least one was listed.
bool ooClassPath_ScanDirectory(const char* directory, char* buffer, u32 bufferSize);
// Replaces "dir/*" entries of a ':'-separated list by the archives of dir. The list is
// replaced by a new[] block sized for the result unless nothing survived. False when memory
// ran out (the list is left as it was).
bool ooClassPath_ExpandWildcards(ooOptions* record, char** pathList);

void ooClassPath_AddBootPath(ooOptions* record, ooNameSpace* nameSpace);
void ooClassPath_AddLibrariesDirectory(ooOptions* record, ooNameSpace* nameSpace);
void ooClassPath_AddExtensionDirectories(ooOptions* record, ooNameSpace* nameSpace);
// False when memory ran out while the user class path was expanded.
bool ooClassPath_AddUserPath(ooOptions* record, ooNameSpace* nameSpace);

#endif
