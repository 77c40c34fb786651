// The three kinds of class source. Handle-level results (0 found, 10001 unusable, 10002 not
// found, 10003 no memory) become found or not; nothing here throws on a missing entry.
#include "classes/ooClassSource.h"

#include <limits.h>
#include <string.h>
#include <sys/stat.h>

#include "classes/ooDirectoryEntry.h"
#include "classes/ooJarFile.h"
#include "classes/ooNameSpace.h"
#include "classes/ooQARFile.h"
#include "objects/ooUTF8.h"
#include "platform/ooFile.h"
#include "platform/ooJail.h"
#include "threads/ooThread.h"

// Answers class and resource lookups for one class path entry by delegating to the archive or
// directory handle the source owns. Callers go through the virtual methods: a lookup passes the
// caller's data and length pair to the handle, and the handle's result code is reduced to found or
// not found. The two archive kinds also pass a bundle of preloaded classes to the namespace,
// guarded by a flag in the source. The path helpers at the top also serve the directory code,
// which interns its name and tests files through them.
ooString* ooClassSource_InternPath(ooNameSpace* nameSpace, const char* text, u32 length) {
  // A directory name cut at its length limit may end inside a multi-byte character. The valid
  // prefix is then shorter than length, and the whole text is interned byte by byte.
  if (ooUTF8_ValidPrefixLength((const u8*)text, length) == length) {
    return ooNameSpace::InternConstString(nameSpace, text, (i32)length);
  }
  return ooNameSpace::InternCString(nameSpace, text, (i32)length);
}

// stat under the -Xjail mapping, with the caller's MustComplete levels released.
static bool statPath(const char* path, struct stat* info) {
  char mapped[PATH_MAX];
  const char* real = ooJail_MapPath(path, mapped, sizeof mapped);
  // A path the mapping rejects is reported like a file that does not exist.
  if (real == 0) return false;
  int levels = ooThread_ReleaseMustComplete();
  int result = stat(real, info);
  // The levels go back whether or not stat succeeded, and before the suspend check; the outcome is
  // already held in result.
  ooThread_RestoreMustComplete(levels);
  ooThread_CheckSuspendAndException();
  return result == 0;
}

bool ooClassSource_Exists(const char* path) {
  struct stat info;
  return statPath(path, &info);
}

bool ooClassSource_IsRegularFile(const char* path) {
  struct stat info;
  // info is filled only when stat succeeds, so the mode must be tested second. stat follows
  // symbolic links, so a link to a regular file passes while a directory does not.
  return statPath(path, &info) && S_ISREG(info.st_mode);
}

// Hands an archive's bundle to the namespace and frees it; an archive without one has
// nothing to load.
static void loadBundle(ooNameSpace* nameSpace, u8* bundle, u32 length) {
  if (bundle == 0) return;
  ooNameSpace::LoadClassBundle(nameSpace, bundle, length, 0);
  delete[] bundle;
}

// ---------------------------------------------------------------------------------
// QAR archives

ooQARClassSource::ooQARClassSource(ooQARFile* handle, bool isBoot)
    : ooClassSource(isBoot), fHandle(handle), fBundleLoaded(0) {}

ooQARClassSource::~ooQARClassSource() {
  if (fHandle != 0) {
    fHandle->Close();
    delete fHandle;
  }
}

void ooQARClassSource::LoadPreloadedClasses(ooNameSpace* nameSpace, int skip) {
  // A skipped call leaves the flag clear, so a later call without skip still loads the bundle.
  if (fBundleLoaded || skip) return;
  u32 length = 0;
  u8* bundle = fHandle->ReadClassBundle(&length);
  loadBundle(nameSpace, bundle, length);
  // Set even when the archive had no bundle, so it is not asked again.
  fBundleLoaded = 1;
}

bool ooQARClassSource::FindClass(const char* className, u8** data, u32* length) {
  // Running out of memory also comes back as false here, the same as a missing class.
  return fHandle->LoadClass(className, length, data) == kLoadFound;
}

bool ooQARClassSource::FindResource(const char* resourceName, u8** data, u32* length) {
  return fHandle->LoadResource(resourceName, length, data) == kLoadFound;
}

bool ooQARClassSource::GetResourcePath(const char* resourceName, char** buffer, u32* size) { return false; }

ooString* ooQARClassSource::GetPath() { return fHandle->fName; }

// ---------------------------------------------------------------------------------
// JAR and ZIP files

ooJarClassSource::ooJarClassSource(ooJarFile* handle, bool isBoot)
    : ooClassSource(isBoot), fHandle(handle), fBundleLoaded(0), fOwnedBytes(0) {}

ooJarClassSource::~ooJarClassSource() {
  if (fHandle != 0) {
    fHandle->Close();
    delete fHandle;
  }
  // Freed after the handle is closed and deleted, because a memory handle works on these bytes.
  if (fOwnedBytes != 0) ooFile_FreeBlock(fOwnedBytes);
}

void ooJarClassSource::LoadPreloadedClasses(ooNameSpace* nameSpace, int skip) {
  if (fBundleLoaded || skip) return;
  u32 length = 0;
  u8* bundle = fHandle->ReadClassBundle(&length);
  loadBundle(nameSpace, bundle, length);
  fBundleLoaded = 1;
}

bool ooJarClassSource::FindClass(const char* className, u8** data, u32* length) {
  return fHandle->LoadClass(className, length, data) == kLoadFound;
}

bool ooJarClassSource::FindResource(const char* resourceName, u8** data, u32* length) {
  return fHandle->ReadEntry(resourceName, length, data, false) == kLoadFound;
}

bool ooJarClassSource::GetResourcePath(const char* resourceName, char** buffer, u32* size) { return false; }

ooString* ooJarClassSource::GetPath() { return fHandle->GetName(); }

// ---------------------------------------------------------------------------------
// Directories

ooDirectoryClassSource::ooDirectoryClassSource(ooDirectoryEntry* entry, bool isBoot)
    : ooClassSource(isBoot), fEntry(entry) {}

ooDirectoryClassSource::~ooDirectoryClassSource() {
  if (fEntry != 0) {
    fEntry->Close();
    delete fEntry;
  }
}

void ooDirectoryClassSource::LoadPreloadedClasses(ooNameSpace* nameSpace, int skip) {}

bool ooDirectoryClassSource::FindClass(const char* className, u8** data, u32* length) {
  // The entry adds the suffix: java/lang/Object under /lib is read from
  // /lib/java/lang/Object.class.
  return fEntry->LoadClass(className, length, data) == kLoadFound;
}

bool ooDirectoryClassSource::FindResource(const char* resourceName, u8** data, u32* length) {
  return fEntry->LoadResource(resourceName, length, data) == kLoadFound;
}

bool ooDirectoryClassSource::GetResourcePath(const char* resourceName, char** buffer, u32* size) {
  // Unlike the Find methods, this one allocates nothing, so the caller must supply the buffer.
  if (buffer == 0 || *buffer == 0 || size == 0) return false;
  // On failure *size keeps the capacity, but the buffer may have been overwritten. For a.txt under
  // /lib the path is /lib/a.txt: *size becomes 10, and the capacity must be at least 11 for the
  // terminator.
  if (fEntry->GetResourcePath(resourceName, *buffer, *size) != kLoadFound) return false;
  *size = (u32)strlen(*buffer);
  return true;
}

// This is 0 if the entry was opened without a namespace.
ooString* ooDirectoryClassSource::GetPath() { return fEntry->fPath; }
