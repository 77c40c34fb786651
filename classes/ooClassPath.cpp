// The class path of a NameSpace (always its fClassPath field): ordered class sources, the
// boot rule of class and resource lookups, the shared class buffer, path lists and the
// Class-Path entries of user JARs' manifests. Sources are linked under "NameSpace::Lock" and
// published with release stores, so a walker that does not hold the lock (start-up bundles,
// the debug server's query) sees whole sources.
#include "classes/ooClassPath.h"

#include <stddef.h>
#include <string.h>
#include <sys/stat.h>

#include "classes/ooClassSource.h"
#include "classes/ooDirectoryEntry.h"
#include "classes/ooJar.h"
#include "classes/ooJarFile.h"
#include "classes/ooNameSpace.h"
#include "classes/ooQARFile.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooStr.h"
#include "options/ooOptions.h"
#include "options/ooVMProperties.h"
#include "platform/ooCString.h"
#include "platform/ooFile.h"

// ---------------------------------------------------------------------------------
// The shared class buffer

alignas(8) static u8 sStaticArea[ooClassBuffer::kStaticSize];

void ooClassBuffer::Init(ooClassBuffer* buffer) {
  buffer->fData = sStaticArea;
  buffer->fCapacity = kStaticSize;
}

void ooClassBuffer::Release(ooClassBuffer* buffer) {
  if (buffer->fData != sStaticArea) delete[] buffer->fData;
  Init(buffer);
}

void ooClassBuffer::Adopt(ooClassBuffer* buffer, u8* data, u32 length) {
  if (data == buffer->fData) return;
  buffer->fData = data;
  buffer->fCapacity = length;
}

// ---------------------------------------------------------------------------------
// Walking and linking

static ooNameSpace* ownerOf(ooClassPath* path) {
  return (ooNameSpace*)((u8*)path - offsetof(ooNameSpace, fClassPath));
}

static ooClassSource* firstSource(ooClassPath* path) { return __atomic_load_n(&path->fFirst, __ATOMIC_ACQUIRE); }

static ooClassSource* nextSource(ooClassSource* source) { return __atomic_load_n(&source->fNext, __ATOMIC_ACQUIRE); }

// Written once without a lock: a racing second answer is the same answer.
i8 ooClassPath::sBootRuleDisabled = -1;

static bool bootRuleDisabled() {
  i8 disabled = __atomic_load_n(&ooClassPath::sBootRuleDisabled, __ATOMIC_RELAXED);
  if (disabled < 0) {
    // After start-up the property is read through Java, whose classes load through this very
    // test: meanwhile the rule is in force, or the lookups would recurse without end.
    __atomic_store_n(&ooClassPath::sBootRuleDisabled, (i8)0, __ATOMIC_RELAXED);
    disabled = ooVM_HasProperty("quirn.disable.bootclasspath") ? 1 : 0;
    __atomic_store_n(&ooClassPath::sBootRuleDisabled, disabled, __ATOMIC_RELAXED);
  }
  return disabled != 0;
}

// Whether a request (boot-only or not) may ask the source.
static bool mayAsk(const ooClassSource* source, bool bootOnly, bool ruleDisabled) {
  return ruleDisabled || !bootOnly || source->fIsBoot;
}

bool ooClassPath::Add(ooClassPath* path, ooClassSource* source, bool atFront) {
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, ownerOf(path)->fLock);
  ooString* name = source->GetPath();
  bool present = false;
  for (ooClassSource* other = path->fFirst; name != 0 && other != 0 && !present; other = other->fNext) {
    present = other->fIsBoot == source->fIsBoot && other->GetPath() == name;
  }
  if (!present) {
    if (atFront) {
      source->fNext = path->fFirst;
      __atomic_store_n(&path->fFirst, source, __ATOMIC_RELEASE);
      if (path->fLast == 0) path->fLast = source;
    } else {
      source->fNext = 0;
      if (path->fLast != 0) {
        __atomic_store_n(&path->fLast->fNext, source, __ATOMIC_RELEASE);
      } else {
        __atomic_store_n(&path->fFirst, source, __ATOMIC_RELEASE);
      }
      path->fLast = source;
    }
    path->fCount++;
  }
  ooCSectionFrame_Pop(&frame);
  if (present) delete source;
  return !present;
}

// ---------------------------------------------------------------------------------
// Lookups

bool ooClassPath::FindClass(ooClassPath* path, const char* name, u8** data, u32* length, int* bootFlag) {
  bool bootOnly = *bootFlag != 0;
  bool ruleDisabled = bootRuleDisabled();
  for (ooClassSource* source = firstSource(path); source != 0; source = nextSource(source)) {
    if (!mayAsk(source, bootOnly, ruleDisabled)) continue;
    if (source->FindClass(name, data, length)) {
      *bootFlag = source->fIsBoot;
      return true;
    }
  }
  return false;
}

bool ooClassPath::FindResource(ooClassPath* path, const char* name, u8** data, u32* length, bool bootOnly) {
  bool ruleDisabled = bootRuleDisabled();
  for (ooClassSource* source = firstSource(path); source != 0; source = nextSource(source)) {
    if (mayAsk(source, bootOnly, ruleDisabled) && source->FindResource(name, data, length)) return true;
  }
  return false;
}

bool ooClassPath::GetResourcePath(ooClassPath* path, const char* name, char** buffer, u32* size) {
  for (ooClassSource* source = firstSource(path); source != 0; source = nextSource(source)) {
    if (source->GetResourcePath(name, buffer, size)) return true;
  }
  return false;
}

// Bundles enter the system class table ahead of the core classes, so they follow the boot
// rule: only boot sources preload, unless the rule is disabled.
void ooClassPath::LoadPreloadedClasses(ooNameSpace* nameSpace, int skip) {
  if (nameSpace == 0) return;
  bool ruleDisabled = bootRuleDisabled();
  for (ooClassSource* source = firstSource(&nameSpace->fClassPath); source != 0; source = nextSource(source)) {
    if (mayAsk(source, true, ruleDisabled)) source->LoadPreloadedClasses(nameSpace, skip);
  }
}

// The String[] array class exists only once the core classes are loaded: 0 before.
ooObject* ooClassPath::GetPaths(ooClassPath* path) {
  ooClass* arrayClass = ownerOf(path)->fStringArrayClass;
  if (arrayClass == 0) return 0;
  i32 count = 0;
  for (ooClassSource* source = firstSource(path); source != 0; source = nextSource(source)) count++;
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  roots[0] = ooArray_New(arrayClass, count);
  i32 index = 0;
  for (ooClassSource* source = firstSource(path); source != 0 && index < count; source = nextSource(source)) {
    ooObject* name = (ooObject*)source->GetPath();  // may allocate: the array is re-read after it
    ooArray* array = (ooArray*)roots[0];
    ooMemory_SetReference(array, &array->fObject[index++], name);
  }
  return ooGCFrame_PopResult(&frame, roots[0]);
}

void ooClassPath::Destroy(ooClassPath* path) {
  ooClassSource* source = path->fFirst;
  path->fFirst = 0;
  path->fLast = 0;
  path->fCount = 0;
  while (source != 0) {
    ooClassSource* next = source->fNext;
    delete source;
    source = next;
  }
}

// ---------------------------------------------------------------------------------
// Path lists

// A JAR or ZIP source: deferred parsing, or with -Xfastloadjars the whole file in memory
// (the source keeps the bytes). A file that cannot be read whole is opened the normal way.
static ooClassSource* newJarSource(ooOptions* record, const char* path, ooNameSpace* nameSpace, bool isBoot) {
  ooJarFile* handle = new ooJarFile();
  u8* bytes = 0;
  if (record != 0 && record->fFastLoadJars) {
    ooFile* file = new ooFile(path, false);
    u64 size = 0;
    if (file->Open("rb")) bytes = file->ReadAll(&size, false);
    delete file;
    if (bytes != 0) handle->OpenMemory(bytes, (u32)size, nameSpace, 0);
  }
  if (bytes == 0) handle->Open(path, nameSpace, true);
  ooJarClassSource* source = new ooJarClassSource(handle, isBoot);
  source->fOwnedBytes = bytes;
  return source;
}

static bool hasSuffix(const char* element, size_t length, const char* suffix) {
  return length >= 4 && ooStrICmp(element + length - 4, suffix) == 0;
}

// The source for one element, or 0 when it adds none (a missing archive, a native library,
// a repeated ".").
static ooClassSource* newSource(ooOptions* record, const char* element, ooNameSpace* nameSpace, bool isBoot,
                                bool* dotSeen) {
  size_t length = strlen(element);
  if (hasSuffix(element, length, ".zip") || hasSuffix(element, length, ".jar")) {
    if (!ooClassSource_IsRegularFile(element)) return 0;
    return newJarSource(record, element, nameSpace, isBoot);
  }
  if (hasSuffix(element, length, ".qar")) {
    if (!ooClassSource_IsRegularFile(element)) return 0;
    // An archive that cannot be parsed stays on the path as a source that finds nothing.
    ooQARFile* handle = new ooQARFile();
    handle->Open(element, nameSpace);
    return new ooQARClassSource(handle, isBoot);
  }
  if (hasSuffix(element, length, ".jef")) {
    if (ooClassSource_IsRegularFile(element)) ooNameSpace::AddNativeLibraryName(nameSpace, element);
    return 0;
  }
  if (strcmp(element, ".") == 0) {
    if (*dotSeen) return 0;
    *dotSeen = true;
  }
  ooDirectoryEntry* entry = new ooDirectoryEntry();
  entry->Open(element, nameSpace);
  return new ooDirectoryClassSource(entry, isBoot);
}

// ---------------------------------------------------------------------------------
// Manifest class paths

namespace {

// The JARs whose manifests led to the one being followed, by file identity: a chain that comes
// back to one of them (through another name, a link say) is a cycle.
struct ManifestChain {
  dev_t fDevice;
  ino_t fInode;
  const ManifestChain* fOuter;
};

bool onChain(const ManifestChain* chain, const struct stat* info) {
  for (; chain != 0; chain = chain->fOuter) {
    if (chain->fDevice == info->st_dev && chain->fInode == info->st_ino) return true;
  }
  return false;
}

// The "Class-Path" value of a JAR's manifest (new[] block), or 0. Read under
// "NameSpace::Lock": the inflate area is shared.
char* manifestClassPath(ooJarFile* handle, ooNameSpace* nameSpace) {
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  u8* data = 0;
  u32 length = 0;
  char* value = 0;
  if (handle->EnsureLoaded() && handle->ReadEntry("META-INF/MANIFEST.MF", &length, &data, true) == 0 && data != 0) {
    data[length] = 0;  // the entry's block has one byte beyond its length
    value = ooJar_FindAttribute((const char*)data, "Class-Path");
  }
  delete[] data;
  ooCSectionFrame_Pop(&frame);
  return value;
}

// Drops empty and "." segments and lets ".." take the segment before it along, in place; a
// ".." with nothing before it stays (a relative path) or goes (after the root '/'). A final
// '/' stays. The output never passes the input it is made from.
void normalizePath(char* path) {
  size_t total = strlen(path);
  bool directory = total > 0 && path[total - 1] == '/';
  bool absolute = path[0] == '/';
  char* out = path + (absolute ? 1 : 0);
  char* base = out;
  u32 droppable = 0;  // segments in the output other than ".."
  const char* in = base;
  while (*in != 0) {
    const char* end = strchr(in, '/');
    size_t length = end != 0 ? (size_t)(end - in) : strlen(in);
    bool dot = length == 1 && in[0] == '.';
    bool dotDot = length == 2 && in[0] == '.' && in[1] == '.';
    if (length == 0 || dot) {
      // nothing to keep
    } else if (dotDot && droppable > 0) {
      out--;  // the '/' after the segment that goes
      while (out > base && out[-1] != '/') out--;
      droppable--;
    } else if (!(dotDot && absolute)) {
      memmove(out, in, length);
      out += length;
      if (end != 0) *out++ = '/';
      if (!dotDot) droppable++;
    }
    in += length;
    if (*in == '/') in++;
  }
  if (out > base && out[-1] == '/' && !directory) out--;
  *out = 0;
}

// One entry of a Class-Path value as a path (new[] block), or 0 for a URL that names no file.
char* resolveEntry(const char* archivePath, const char* entry, size_t length) {
  if (length >= 5 && ooStrNICmp(entry, "file:", 5) == 0) {
    entry += 5;
    length -= 5;
    // "file://host/path": only the local host's empty name is taken.
    if (length >= 2 && entry[0] == '/' && entry[1] == '/') {
      if (length < 3 || entry[2] != '/') return 0;
      entry += 2;
      length -= 2;
    }
  } else {
    for (size_t i = 0; i < length && entry[i] != '/'; i++) {
      if (entry[i] == ':') return 0;  // another scheme
    }
  }
  if (length == 0) return 0;
  size_t directory = 0;
  if (entry[0] != '/' && archivePath != 0) {
    const char* slash = strrchr(archivePath, '/');
    if (slash != 0) directory = (size_t)(slash - archivePath) + 1;
  }
  char* path = new char[directory + length + 1];
  memcpy(path, archivePath, directory);
  memcpy(path + directory, entry, length);
  path[directory + length] = 0;
  normalizePath(path);
  if (path[0] == 0) {
    delete[] path;
    path = ooCString_Copy(".");
  }
  return path;
}

void addManifestEntries(ooOptions* record, const char* value, const char* archivePath, ooNameSpace* nameSpace,
                        const ManifestChain* chain);

bool isJarName(const char* element) {
  size_t length = strlen(element);
  return hasSuffix(element, length, ".zip") || hasSuffix(element, length, ".jar");
}

// A non-boot element; a JAR that joins the path brings its manifest's entries after it.
void addUserElement(ooOptions* record, const char* element, ooNameSpace* nameSpace, bool* dotSeen,
                    const ManifestChain* chain) {
  ooClassSource* source = newSource(record, element, nameSpace, false, dotSeen);
  if (source == 0) return;
  ooJarFile* handle = isJarName(element) ? static_cast<ooJarClassSource*>(source)->fHandle : 0;
  // A source already present is deleted by Add, and its entries were followed when it came.
  if (!ooClassPath::Add(&nameSpace->fClassPath, source, false) || handle == 0) return;
  struct stat info;
  if (stat(element, &info) != 0 || onChain(chain, &info)) return;
  char* value = manifestClassPath(handle, nameSpace);
  if (value == 0) return;
  ManifestChain link = {info.st_dev, info.st_ino, chain};
  addManifestEntries(record, value, element, nameSpace, &link);
  delete[] value;
}

void addManifestEntries(ooOptions* record, const char* value, const char* archivePath, ooNameSpace* nameSpace,
                        const ManifestChain* chain) {
  bool dotSeen = false;
  for (const char* p = value; *p != 0;) {
    while (*p == ' ' || *p == '\t') p++;
    const char* end = p;
    while (*end != 0 && *end != ' ' && *end != '\t') end++;
    if (end > p) {
      char* path = resolveEntry(archivePath, p, (size_t)(end - p));
      if (path != 0) addUserElement(record, path, nameSpace, &dotSeen, chain);
      delete[] path;
    }
    p = end;
  }
}

}  // namespace

void ooClassPath_AddManifestClassPath(ooOptions* record, const char* value, const char* archivePath,
                                      ooNameSpace* nameSpace) {
  if (value == 0 || nameSpace == 0) return;
  struct stat info;
  if (archivePath != 0 && stat(archivePath, &info) == 0) {
    ManifestChain self = {info.st_dev, info.st_ino, 0};
    addManifestEntries(record, value, archivePath, nameSpace, &self);
  } else {
    addManifestEntries(record, value, archivePath, nameSpace, 0);
  }
}

// The list is split on a private copy (empty elements skipped), so that building a source
// may itself split texts.
int ooClassPath_AddPathList(ooOptions* record, const char* pathList, ooNameSpace* nameSpace, int bootFlag) {
  if (pathList == 0 || nameSpace == 0) return 1;
  u32 length = (u32)strlen(pathList);
  char* copy = (char*)ooMemory_SystemAllocNoThrow(length + 1);
  if (copy == 0) return 1;
  memcpy(copy, pathList, length + 1);
  bool dotSeen = false;
  for (char* element = copy; element != 0;) {
    char* separator = strchr(element, ':');
    if (separator != 0) *separator = 0;
    if (element[0] != 0) {
      if (bootFlag != 0) {
        ooClassSource* source = newSource(record, element, nameSpace, true, &dotSeen);
        if (source != 0) ooClassPath::Add(&nameSpace->fClassPath, source, false);
      } else {
        addUserElement(record, element, nameSpace, &dotSeen, 0);
      }
    }
    element = separator != 0 ? separator + 1 : 0;
  }
  ooMemory_SystemFree(copy);
  return 1;
}
