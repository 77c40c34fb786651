// JAR handles: opening (at once, deferred or from memory), class and entry lookups over the
// index, names, the bundle and the manifest. Names are compared in place, prefix and base
// apart, without building full paths.
#include "classes/ooJarFile.h"

#include <string.h>

#include "classes/ooClassSource.h"
#include "classes/ooJar.h"
#include "classes/ooJarDirectory.h"
#include "classes/ooNameSpace.h"
#include "classes/ooQARFile.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooRegisters.h"
#include "memory/ooMemory.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooStr.h"
#include "objects/ooString.h"
#include "objects/ooUTF8.h"
#include "options/ooOptions.h"
#include "platform/ooCString.h"
#include "platform/ooFile.h"
#include "platform/ooFormat.h"

namespace {

// The shared broken directory: empty, neither data nor stream.
ooJarDirectory sBrokenStore;
// Its address, not its contents, marks a handle whose parse failed, so the state of `fDirectory`
// tells three cases apart: 0 for not tried yet, this pointer for tried and failed, anything else
// for a parsed index.
ooJarDirectory* sBroken = &sBrokenStore;

// Advances on every successful memory open; names "memfs%d".
u32 sMemoryCounter;

// Sizes the stack buffer in `ReadEntry`, which adds one byte for the terminator. Normalizing only
// removes or replaces characters, so the text never outgrows it.
const u32 kPathLimit = 2047;
const char kManifestName[] = "META-INF/MANIFEST.MF";
const char kBundleName[] = "!$*01";

// A parsed JAR with no entries still counts as usable: lookups in it answer "not found", not
// "unusable".
bool IsUsable(const ooJarDirectory* directory) {
  return directory != 0 && directory != sBroken && (directory->fData != 0 || directory->fStream != 0);
}

// Names in the index have no terminator, so both compares are bounded by `length`; callers check
// that the two lengths are equal first. Length 0 is the root's prefix.
bool SameBytes(const u8* a, const char* b, u32 length, bool ignoreCase) {
  if (length == 0) return true;
  return ignoreCase ? ooStrNICmp((const char*)a, b, length) == 0 : memcmp(a, b, length) == 0;
}

// The first file record of the kind whose package prefix and name equal the given ones.
const u32* FindRecord(ooJarDirectory* directory, const char* prefix, u32 prefixLength, const char* base,
                      u32 baseLength, bool resource, bool ignoreCase) {
  // Records hold name lengths but no name positions. The walk therefore keeps a running pointer
  // into `fNames` and remembers the latest package record, whose prefix applies to the files after
  // it.
  const u8* name = directory->fNames;
  const u8* package = name;
  u32 packageLength = 0;  // the root
  u32 count = directory->RecordCount();
  for (u32 i = 0; i < count; i++) {
    const u32* record = directory->fRecords + 3 * i;
    u32 length = ooJarRecord_NameLength(record);
    if (ooJarRecord_IsPackage(record)) {
      package = name;
      packageLength = length;
    } else if (ooJarRecord_IsResource(record) == resource && packageLength == prefixLength && length == baseLength &&
               SameBytes(package, prefix, prefixLength, ignoreCase) && SameBytes(name, base, baseLength, ignoreCase)) {
      return record;
    }
    // Runs for package and file records alike, matching or not; skipping one would shift every
    // later name.
    name += length;
  }
  return 0;
}

// Splits at the last separator: the prefix keeps it.
u32 PrefixLength(const char* name, u32 length, bool backslashToo) {
  // For "java/lang/Object" this gives 10, leaving the base "Object"; a name without a separator
  // gives 0, the root package.
  u32 prefix = 0;
  for (u32 i = 0; i < length; i++) {
    if (name[i] == '/' || (backslashToo && name[i] == '\\')) prefix = i + 1;
  }
  return prefix;
}

// Removes the n bytes at `at` from the text.
void Cut(char* text, u32 at, u32 n) { memmove(text + at, text + at + n, strlen(text + at + n) + 1); }

// Keeps dots inside a name from being taken for a path step: in "a../b" the "../" at index 1
// follows 'a', not a slash.
bool StartsComponent(const char* text, u32 at) { return at == 0 || text[at - 1] == '/'; }

// "../" goes with the component before it (at the start, alone); then every "./" goes; then
// backslashes become slashes.
void NormalizePath(char* path) {
  for (u32 i = 0; path[i] != 0;) {
    if (StartsComponent(path, i) && strncmp(path + i, "../", 3) == 0) {
      u32 start = i;
      if (i > 0) {
        // Steps back over the slash before "../", then to the start of that component. For
        // "a/b/../c", i is 4 and start becomes 2, so five bytes go and "a/c" is left.
        start = i - 1;
        while (start > 0 && path[start - 1] != '/') start--;
      }
      Cut(path, start, i + 3 - start);
      // Looks again at the cut position, because another "../" may have moved there, as in
      // "a/b/../../c".
      i = start;
    } else {
      i++;
    }
  }
  for (u32 i = 0; path[i] != 0;) {
    if (StartsComponent(path, i) && strncmp(path + i, "./", 2) == 0) {
      Cut(path, i, 2);
    } else {
      i++;
    }
  }
  for (char* p = path; *p != 0; p++) {
    if (*p == '\\') *p = '/';
  }
}

// A String of name bytes: as modified UTF-8 when they are, else one char per byte.
ooString* NewName(const char* text, u32 length) {
  if (ooUTF8_ValidPrefixLength((const u8*)text, length) == length) return ooString_NewEx((const u8*)text, (i32)length, 0);
  return ooString_New(text, (i32)length);
}

}  // namespace

void ooJarFile::Startup() {
  memset(&sBrokenStore, 0, sizeof sBrokenStore);
  sBroken = &sBrokenStore;
}

// The shared directory has static storage, so there is nothing to release.
void ooJarFile::Shutdown() {}

// Overwrites the fields without releasing what they held, so a handle already in use needs `Close`
// first.
void ooJarFile::Open(const char* path, ooNameSpace* nameSpace, bool deferred) {
  fNameSpace = nameSpace;
  fName = nameSpace != 0 && path != 0 ? ooClassSource_InternPath(nameSpace, path, (u32)strlen(path)) : 0;
  // A private copy, since a deferred parse may come after the caller's string is gone.
  fPath = path != 0 ? ooCString_Copy(path) : 0;
  fDirectory = 0;
  // The result is not lost: a failed parse is recorded in `fDirectory`.
  if (!deferred) EnsureLoaded();
}

void ooJarFile::OpenMemory(const u8* data, u32 size, ooNameSpace* nameSpace, const char* name) {
  fNameSpace = nameSpace;
  fName = 0;
  fPath = 0;
  ooJarDirectory* directory = 0;
  if (ooJarDirectory::Parse(&directory, 0, data, size, nameSpace) != 0) {
    fDirectory = sBroken;
    return;
  }
  fDirectory = directory;
  char counted[24];
  if (name == 0) {
    ooFormat_snprintf(counted, sizeof counted, "memfs%d", (int)sMemoryCounter);
    name = counted;
  }
  // Named opens use up a number too: an unnamed, a named and another unnamed open yield "memfs0",
  // the given name and "memfs2".
  sMemoryCounter++;
  if (nameSpace != 0) fName = ooClassSource_InternPath(nameSpace, name, (u32)strlen(name));
}

void ooJarFile::Close() {
  if (fDirectory != 0 && fDirectory != sBroken) fDirectory->Free();
  fDirectory = 0;
  delete[] fPath;
  fPath = 0;
}

bool ooJarFile::EnsureLoaded() {
  // A failure is remembered like a success, so the file is not opened again on each lookup.
  if (fDirectory != 0) return IsUsable(fDirectory);
  // Both locals change after the jump point is set; without volatile their values would be
  // indeterminate after a jump back.
  ooJarDirectory* volatile parsed = 0;
  ooFile* volatile file = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    if (fPath != 0) {
      file = new ooFile(fPath, true);
      if (file->Open("rb")) {
        ooJarDirectory* directory = 0;
        ooFile* stream = file;
        // Cleared before the call, not after: if the parse jumps out, the delete below must not
        // free a stream the parse has taken over.
        file = 0;  // the parse owns it now
        if (ooJarDirectory::Parse(&directory, stream, 0, 0, fNameSpace) == 0) parsed = directory;
      }
    }
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
  }
  // Frees the file only when it never reached the parse, for example when `Open` returned false;
  // otherwise the pointer is 0.
  delete file;
  fDirectory = parsed != 0 ? (ooJarDirectory*)parsed : sBroken;
  return IsUsable(fDirectory);
}

i32 ooJarFile::LoadClass(const char* className, u32* inOutLength, u8** inOutData) {
  if (!EnsureLoaded()) return kLoadUnusable;
  ooJarDirectory* directory = fDirectory;
  if (directory->RecordCount() == 0) return kLoadNotFound;
  u32 length = (u32)strlen(className);
  u32 prefix = PrefixLength(className, length, true);
  const u32* record = FindRecord(directory, className, prefix, className + prefix, length - prefix, false, false);
  if (record == 0) return kLoadNotFound;
  if (directory->ReadEntry(record, inOutLength, inOutData) != 0) return -1;
  if (ooOptions::sInstance.fVerbose) {
    const char* name = fName != 0 ? ooString_EnsureUTF8(fName) : "";
    if (directory->fData != 0) {
      ooFormat_printf("[loaded %s from <internal %s>]\n", className, name);
    } else {
      ooFormat_printf("[loaded %s from %s]\n", className, name);
    }
  }
  return kLoadFound;
}

i32 ooJarFile::ReadEntry(const char* path, u32* inOutLength, u8** inOutData, bool ignoreCase) {
  if (!EnsureLoaded()) return kLoadUnusable;
  ooJarDirectory* directory = fDirectory;
  if (directory->RecordCount() == 0 || path == 0) return kLoadNotFound;
  if (*path == '/' || *path == '\\') path++;
  char buffer[kPathLimit + 1];
  u32 length = (u32)strlen(path);
  if (length > kPathLimit) length = kPathLimit;
  memcpy(buffer, path, length);
  buffer[length] = 0;
  NormalizePath(buffer);
  length = (u32)strlen(buffer);
  const u32 kSuffix = 6;  // ".class"
  // The strict comparison leaves a bare ".class" to the resource lookup.
  bool isClass = length > kSuffix && memcmp(buffer + length - kSuffix, ".class", kSuffix) == 0;
  // Class records are stored without the suffix. "/a/../b/C.class" becomes "b/C.class", then
  // prefix "b/" and base "C", searched among classes only.
  if (isClass) length -= kSuffix;
  u32 prefix = PrefixLength(buffer, length, false);
  const u32* record = FindRecord(directory, buffer, prefix, buffer + prefix, length - prefix, !isClass, ignoreCase);
  if (record == 0) return kLoadNotFound;
  return directory->ReadEntry(record, inOutLength, inOutData) == 0 ? kLoadFound : -1;
}

i32 ooJarFile::GetClassCount() { return IsUsable(fDirectory) ? fDirectory->fClassCount : 0; }

i32 ooJarFile::GetResourceCount() { return IsUsable(fDirectory) ? fDirectory->fResourceCount : 0; }

// Walks the records twice, first to size the array and then to fill it. A prefix that has several
// package records appears once for each.
ooObject* ooJarFile::GetNames(int mode) {
  if (!EnsureLoaded() || fNameSpace == 0 || fNameSpace->fStringArrayClass == 0) return 0;
  ooJarDirectory* directory = fDirectory;
  u32 records = directory->RecordCount();
  bool packages = mode == kJarPackageNames;
  bool resources = mode == kJarResourceNames;
  auto wanted = [&](const u32* record) {
    if (ooJarRecord_IsPackage(record)) return packages;
    return !packages && ooJarRecord_IsResource(record) == resources;
  };
  i32 count = 0;
  for (u32 i = 0; i < records; i++) {
    if (wanted(directory->fRecords + 3 * i)) count++;
  }
  ooObject* roots[1];
  ooGCFrame frame;
  // Keeps the array reachable, and its reference current, while the strings are allocated.
  ooGCFrame_Push(&frame, roots, sizeof roots);
  roots[0] = ooArray_New(fNameSpace->fStringArrayClass, count);
  const u8* name = directory->fNames;
  const u8* package = name;
  u32 packageLength = 0;
  i32 index = 0;
  // Name lengths have ten bits, so prefix and name together need at most 2 * 1023 = 2046 bytes.
  char text[2 * (kJarMaxName + 1)];
  for (u32 i = 0; i < records && index < count; i++) {
    const u32* record = directory->fRecords + 3 * i;
    u32 length = ooJarRecord_NameLength(record);
    if (ooJarRecord_IsPackage(record)) {
      package = name;
      packageLength = length;
    }
    if (wanted(record)) {
      u32 textLength = 0;
      // A package record's own name is already the whole prefix; putting `package` before it would
      // double it.
      if (!packages) {
        memcpy(text, package, packageLength);
        textLength = packageLength;
      }
      memcpy(text + textLength, name, length);
      textLength += length;
      ooObject* string = (ooObject*)NewName(text, textLength);  // may collect: the array is re-read
      ooArray* array = (ooArray*)roots[0];
      ooMemory_SetReference(array, &array->fObject[index++], string);
    }
    name += length;
  }
  return ooGCFrame_PopResult(&frame, roots[0]);
}

u8* ooJarFile::ReadClassBundle(u32* outLength) {
  *outLength = 0;
  // Tested here because `ReadEntry` would otherwise parse a deferred JAR.
  if (!IsUsable(fDirectory)) return 0;
  // No block and capacity 0 make the read allocate one with new[], which passes to the caller.
  u8* data = 0;
  u32 length = 0;
  if (ReadEntry(kBundleName, &length, &data, false) != kLoadFound) return 0;
  *outLength = length;
  return data;
}

char* ooJarFile::ReadManifest() {
  u8* data = 0;
  u32 length = 0;
  if (ReadEntry(kManifestName, &length, &data, true) != kLoadFound) return 0;
  // The entry's block has one byte beyond its length.
  data[length] = 0;
  char* mainClass = ooJar_ApplyManifest((const char*)data, fPath);
  delete[] data;
  return mainClass;
}

bool ooOptions_ReadJarMainClass(ooOptions* record, const char* path, char** outName) {
  *outName = 0;
  ooJarFile file;
  // Zeroes the fields that `Open` does not set.
  memset(&file, 0, sizeof file);
  file.Open(path, ooNameSpace::sInstance, false);
  bool usable = file.EnsureLoaded();
  // A JAR without a manifest still returns true, with 0 as the name.
  if (usable) *outName = file.ReadManifest();
  file.Close();
  return usable;
}
