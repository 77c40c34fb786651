// PENDING: the JAR reader is not built yet. This stand-in keeps the handle's contract for a
// JAR that cannot be parsed: a file handle keeps its namespace and path, a memory handle gets
// no name, and every lookup answers "unusable". The JAR reader replaces this whole file.
#include "classes/ooJarFile.h"

#include <string.h>

#include "classes/ooClassSource.h"
#include "classes/ooQARFile.h"

void ooJarFile::Open(const char* path, ooNameSpace* nameSpace, bool deferred) {
  fNameSpace = nameSpace;
  fName = nameSpace != 0 && path != 0 ? ooClassSource_InternPath(nameSpace, path, (u32)strlen(path)) : 0;
  fDirectory = 0;
}

void ooJarFile::OpenMemory(const u8* data, u32 size, ooNameSpace* nameSpace, const char* name) {
  fNameSpace = nameSpace;
  fName = 0;
  fDirectory = 0;
}

void ooJarFile::Close() { fDirectory = 0; }

i32 ooJarFile::LoadClass(const char* className, u32* inOutLength, u8** inOutData) { return kLoadUnusable; }

i32 ooJarFile::ReadEntry(const char* path, u32* inOutLength, u8** inOutData, bool ignoreCase) {
  return kLoadUnusable;
}

u8* ooJarFile::ReadClassBundle(u32* outLength) {
  *outLength = 0;
  return 0;
}

void ooJarFile::Startup() {}
void ooJarFile::Shutdown() {}
