// Default system properties and class-path assembly. Paths are joined into blocks sized
// for them; every class-path entry goes through ooClassPath_AddPathList, which skips
// sources already present.
#include "options/ooSystemProperties.h"
#include "platform/ooCString.h"

#include <dirent.h>
#include <new>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include "classes/ooClassPath.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooMemory.h"
#include "options/ooCommandLine.h"
#include "options/ooOptions.h"
#include "options/ooPropertyList.h"
#include "launcher/ooVMExit.h"
#include "platform/ooConfig.h"
#include "platform/ooFormat.h"

// Fills the property list with values from the environment, the system and the option record, and
// turns path options into class-path entries. Directories are scanned for archives into a fixed
// buffer as text with a ':' after each name; callers cut the last ':' and pass the text on. Boot,
// library and extension entries go in with a last argument of 1, the user path with 0. The path
// fields of the record own new[] blocks, so code that replaces one frees the old block.
static const u32 kScanBufferSize = 10000;
static const int kScanMaxNames = 100;

static char* currentDirectory() {
  for (size_t size = 256;; size *= 2) {
    char* buffer = new char[size];
    if (getcwd(buffer, size) != 0) return buffer;
    delete[] buffer;
    // Sizes double from 256 to 131,072 bytes. When the last one fails too, the relative "." stands
    // in, so the caller gets a new[] block to free either way.
    if (size > 65536) return ooCString_Copy(".");
  }
}

// The kernel release the toolchain was built for: 2.4.26 as major * 65,536 + minor * 256 + patch.
static const i32 kToolchainKernelVersion = 132122;

// With QUIRN_VERIFY_TOOLCHAIN set, a kernel release other than the toolchain's ends the VM with
// status 1. Fields the release text lacks count as 0.
static void verifyToolchain(const char* release) {
  if (getenv("QUIRN_VERIFY_TOOLCHAIN") == 0) return;
  int major = 0, minor = 0, patch = 0;
  // Scanning stops at the first mismatch: "2.6.32-5" gives 2, 6 and 32, so found is 131,072 +
  // 1,536 + 32 = 132,640.
  if (release != 0) sscanf(release, "%d.%d.%d", &major, &minor, &patch);
  i32 found = (i32)((u32)major * 65536u + (u32)minor * 256u + (u32)patch);
  if (found == kToolchainKernelVersion) return;
  ooFormat_printf("NOR-Q Configuration Error: toolchain kernel version %d does not match platform kernel version %d\n",
                  (int)kToolchainKernelVersion, (int)found);
  ooVM_Exit(1, 0);
}

// A non-empty TZ is taken as it stands. Otherwise the value is the C library's short zone name,
// the daylight one while tm_isdst is positive, and "GMT" when there is none.
static void setTimeZone() {
  const char* zone = getenv("TZ");
  if (zone != 0 && zone[0] != 0) {
    ooPropertyList_Set("user.timezone", zone);
    return;
  }
  // Sets tzname from the system's zone; localtime_r alone is not required to do so.
  tzset();
  time_t now = time(0);
  struct tm local;
  const char* name = 0;
  if (localtime_r(&now, &local) != 0) name = tzname[local.tm_isdst > 0 ? 1 : 0];
  ooPropertyList_Set("user.timezone", name != 0 && name[0] != 0 ? name : "GMT");
}

// Set replaces, so a default stored here overwrites an earlier value of the same name. A
// definition that is to win over a default has to be stored after this call.
void ooOptions::SetDefaultProperties(ooOptions* record) {
  char* commandLine = ooCommandLine_Join(record->fArgc, record->fArgv, 0, true);
  ooPropertyList_Set("norq.cmdline", commandLine);
  delete[] commandLine;
  ooPropertyList_Set("java.vm.name", "Quirn NOR-Q");
  ooPropertyList_Set("java.vendor", "Tarquel, LLC");
  ooPropertyList_Set("java.vm.vendor", "Tarquel, LLC");
  ooPropertyList_Set("java.vm.version", OO_VERSION_STRING);
  ooPropertyList_Set("jvm.version", OO_VERSION_STRING);
  ooPropertyList_Set("java.vm.info", OO_BUILD_OPTIONS);
  ooPropertyList_Set("java.vendor.url", OO_VENDOR_URL);
  ooPropertyList_Set("java.class.version", "50.0");
  ooPropertyList_Set("norq.build", OO_BUILD_NAME);
  const char* user = getenv("LOGNAME");
  ooPropertyList_Set("user.name", user != 0 ? user : "tarquel");
  struct utsname system;
  bool named = uname(&system) == 0;
  if (named) {
    ooPropertyList_Set("os.name", system.sysname);
    ooPropertyList_Set("os.version", system.release);
    ooPropertyList_Set("os.arch", system.machine);
  }
  // Without a uname result the release counts as 0.0.0, which cannot match, so the VM ends here if
  // the check is switched on.
  verifyToolchain(named ? system.release : 0);
  ooPropertyList_Set("user.language", "en");
  ooPropertyList_Set("user.region", "US");
  ooPropertyList_Set("user.country", "US");
  ooPropertyList_Set("system.scope", "norq.security.SystemIdentityStore");
  ooPropertyList_Set("java.protocol.handler.pkgs", "norq.net");
  char separator[2] = {ooPropertyList_FileSeparator(), 0};
  ooPropertyList_Set("file.separator", separator);
  ooPropertyList_Set("path.separator", ":");
  ooPropertyList_Set("line.separator", "\n");
  const char* temporary = getenv("TMPDIR");
  ooPropertyList_Set("java.io.tmpdir", temporary != 0 ? temporary : "/tmp");
  char* directory = currentDirectory();
  ooPropertyList_Set("user.dir", directory);
  ooPropertyList_Set("user.home", directory);
  setTimeZone();
  ooPropertyList_Set("file.encoding", "UTF-8");
  ooPropertyList_Set("java.compiler", "none");
  ooPropertyList_Set("norq.jvmpi.version", "1.2");
  ooPropertyList_Set("norq.jdwp.version", "1.4.0.0");
  ooPropertyList_Set("norq.platform.endian", "little");
  u32 maxHeap;
  if (ooMemory_JavaHeapMaxSize(&maxHeap)) {
    char text[16];
    snprintf(text, sizeof(text), "%ld", (long)maxHeap);
    ooPropertyList_Set("norq.maxheap", text);
  }
  ooPropertyList_Set("java.library.path", ".");
  // Append keeps a java.class.path that is already in the list and puts the record's path behind
  // it.
  if (record->fClassPath != 0) ooPropertyList_Append("java.class.path", record->fClassPath, ":");
  const char* home = ooOptions::GetHome(record);
  const char* base = home != 0 ? home : directory;
  size_t length = strlen(base);
  // Avoids a doubled separator: "/q" and "/q/" both give "/q/bin" when the separator is '/'.
  bool endsInSeparator = length > 0 && base[length - 1] == separator[0];
  char* library = ooCString_Join(base, endsInSeparator ? "" : separator, "bin");
  ooPropertyList_Set("norq.boot.library.path", library);
  delete[] library;
  // Held until now because base may point to it.
  delete[] directory;
}

// ---------------------------------------------------------------------------------
// Class path

static int compareNames(const void* a, const void* b) { return strcmp(*(char* const*)a, *(char* const*)b); }

// Matches by the last four characters, case included. A name must be longer than its suffix:
// "a.jar" passes, a bare ".jar" does not.
static bool isArchiveName(const char* name) {
  static const char* const kSuffixes[] = {".zip", ".jar", ".qar", ".dex", ".jef"};
  size_t length = strlen(name);
  if (length <= 4) return false;
  for (const char* suffix : kSuffixes) {
    if (strcmp(name + length - 4, suffix) == 0) return true;
  }
  return false;
}

// Appends to the text already in buffer, which must be NUL-terminated. directory must end in a
// separator, because names are joined straight to it. True means at least one archive was added
// and the text ends in ':'.
bool ooClassPath_ScanDirectory(const char* directory, char* buffer, u32 bufferSize) {
  DIR* dir = opendir(directory);
  if (dir == 0) return false;
  char* names[kScanMaxNames];
  int count = 0;
  size_t directoryLength = strlen(directory);
  size_t used = strlen(buffer);
  // The count is tested before readdir, so names cannot overrun. With more than 100 archives, the
  // directory's own order decides which are taken.
  for (struct dirent* entry; count < kScanMaxNames && (entry = readdir(dir)) != 0;) {
    if (!isArchiveName(entry->d_name)) continue;
    // The 1 is for the ':': "/q/" and "a.jar" need 3 + 5 + 1 = 9 bytes. The test below adds the
    // final NUL; a name that does not fit is passed over, and a shorter one may still fit.
    size_t needed = directoryLength + strlen(entry->d_name) + 1;
    if (used + needed + 1 > bufferSize) continue;
    // Space is reserved before anything is written, which keeps the strcat calls below within the
    // buffer.
    used += needed;
    names[count++] = ooCString_Copy(entry->d_name);
  }
  closedir(dir);
  // Sorted so that the class-path order does not depend on the order readdir returns.
  qsort(names, count, sizeof(names[0]), compareNames);
  for (int i = 0; i < count; i++) {
    strcat(buffer, directory);
    strcat(buffer, names[i]);
    strcat(buffer, ":");
    delete[] names[i];
  }
  return count > 0;
}

// Appends length bytes to the NUL-terminated text in the new[] block *block (*used bytes of
// *capacity), moving it to a larger block when full; false when no block could be had.
static bool appendText(void** block, u32* used, u32* capacity, const char* text, u32 length) {
  // Keeps used + length + 1 at or below 0x7FFFFFFF, so the sums below cannot wrap.
  if (length >= 0x7FFFFFFFu - *used) return false;
  u32 needed = *used + length + 1;
  if (needed > *capacity) {
    u32 grown = *capacity + kScanBufferSize;
    if (grown < needed) grown = needed;
    char* larger = new (std::nothrow) char[grown];
    if (larger == 0) return false;
    memcpy(larger, *block, *used);
    // The old block goes away before text is copied, so text must not point into it.
    delete[] (char*)*block;
    *block = larger;
    *capacity = grown;
  }
  char* data = (char*)*block;
  memcpy(data + *used, text, length);
  *used += length;
  data[*used] = 0;
  return true;
}

// The result starts sized for the list as given and grows by what each directory scan
// found. Its blocks live in a pointer frame: a directory scan may throw.
bool ooClassPath_ExpandWildcards(ooOptions* record, char** pathList) {
  if (pathList == 0 || *pathList == 0) return true;
  const char* list = *pathList;
  size_t listLength = strlen(list);
  if (listLength >= 0x7FFFFFFFu) return false;
  enum { kResult, kScan, kDirectory };
  void* blocks[3];
  ooILinkFrame owner;
  ooPtrFrame_Push(&owner, blocks, sizeof blocks);
  u32 used = 0;
  u32 capacity = (u32)listLength + 1;
  blocks[kResult] = new (std::nothrow) char[capacity];
  blocks[kScan] = new (std::nothrow) char[kScanBufferSize];
  bool ok = blocks[kResult] != 0 && blocks[kScan] != 0;
  if (ok) ((char*)blocks[kResult])[0] = 0;
  for (const char* start = list; ok;) {
    const char* end = strchr(start, ':');
    size_t length = end != 0 ? (size_t)(end - start) : strlen(start);
    // Empty entries are dropped: "a.jar::b.jar" becomes "a.jar:b.jar".
    if (length > 0) {
      bool wildcard = length > 1 && start[length - 1] == '*' && (start[length - 2] == '/' || start[length - 2] == '\\');
      if (wildcard) {
        // Exactly enough: dropping the '*' makes room for the NUL.
        char* directory = new (std::nothrow) char[length];
        blocks[kDirectory] = directory;
        ok = directory != 0;
        if (ok) {
          memcpy(directory, start, length - 1);  // keeps the separator before '*'
          directory[length - 1] = 0;
          char* scan = (char*)blocks[kScan];
          // The scan appends, so the previous entry's result has to be emptied first.
          scan[0] = 0;
          if (ooClassPath_ScanDirectory(directory, scan, kScanBufferSize)) {
            // The ':' is written only once something precedes it and the scan found archives, so a
            // wildcard without matches leaves no empty entry.
            ok = (used == 0 || appendText(&blocks[kResult], &used, &capacity, ":", 1)) &&
                 appendText(&blocks[kResult], &used, &capacity, scan, (u32)strlen(scan) - 1);  // no trailing ':'
          }
        }
        delete[] directory;
        // The frame is still active and must not keep a freed pointer.
        blocks[kDirectory] = 0;
      } else {
        ok = (used == 0 || appendText(&blocks[kResult], &used, &capacity, ":", 1)) &&
             appendText(&blocks[kResult], &used, &capacity, start, (u32)length);
      }
    }
    if (end == 0) break;
    start = end + 1;
  }
  char* result = (char*)blocks[kResult];
  delete[] (char*)blocks[kScan];
  // Cleared before the pop, so the frame no longer refers to the freed scan buffer or to the
  // result, which is handed on below.
  blocks[kResult] = blocks[kScan] = 0;
  ooPtrFrame_Pop(&owner);
  // When nothing was collected, as for ":" or a lone wildcard over an empty directory, the list
  // stays as given and the call still succeeds.
  if (!ok || used == 0) {
    delete[] result;
    return ok;
  }
  *pathList = result;
  return true;
}

static void appendToBootClassPath(ooOptions* record, const char* entries) {
  // Joined before the old path is freed. An empty old path is left out, so the result does not
  // start with ':'.
  char* joined = record->fBootClassPath != 0 && record->fBootClassPath[0] != 0
                     ? ooCString_Join(record->fBootClassPath, ":", entries)
                     : ooCString_Copy(entries);
  delete[] record->fBootClassPath;
  record->fBootClassPath = joined;
}

// Adds the archives of one directory as boot entries, then the whole boot path again.
static void addArchivesOfDirectory(ooOptions* record, ooNameSpace* nameSpace, const char* directory, char* buffer) {
  buffer[0] = 0;
  if (!ooClassPath_ScanDirectory(directory, buffer, kScanBufferSize)) return;
  // Drops the ':' after the last name; a successful scan leaves at least one entry, so the text is
  // not empty.
  buffer[strlen(buffer) - 1] = 0;
  ooClassPath_AddPathList(record, buffer, nameSpace, 1);
  appendToBootClassPath(record, buffer);
  ooClassPath_AddPathList(record, record->fBootClassPath, nameSpace, 1);
}

static bool endsInSlash(const char* path) {
  size_t length = strlen(path);
  return length > 0 && (path[length - 1] == '/' || path[length - 1] == '\\');
}

void ooClassPath_AddBootPath(ooOptions* record, ooNameSpace* nameSpace) {
  if (record->fBootClassPath != 0) ooClassPath_AddPathList(record, record->fBootClassPath, nameSpace, 1);
}

// Does nothing without a home directory. The joined name ends in '/', as the directory scan
// requires.
void ooClassPath_AddLibrariesDirectory(ooOptions* record, ooNameSpace* nameSpace) {
  const char* home = ooOptions::GetHome(record);
  if (home == 0) return;
  char* directory = ooCString_Join(home, endsInSlash(home) ? "" : "/", "Libraries/");
  char* buffer = new char[kScanBufferSize];
  addArchivesOfDirectory(record, nameSpace, directory, buffer);
  delete[] buffer;
  delete[] directory;
}

// A java.ext.dirs value replaces the default directory instead of adding to it, and may name
// several directories separated by ':'. Set but empty, it scans none.
void ooClassPath_AddExtensionDirectories(ooOptions* record, ooNameSpace* nameSpace) {
  const char* list = ooPropertyList_Get("java.ext.dirs");
  char* owned = 0;
  if (list == 0) {
    const char* home = ooOptions::GetHome(record);
    if (home == 0) return;
    // owned remembers a block made here; text from the property list belongs to that list and must
    // not be freed.
    list = owned = ooCString_Join(home, endsInSlash(home) ? "" : "/", "Libraries/ext/");
  }
  char* buffer = new char[kScanBufferSize];
  for (const char* start = list;;) {
    const char* end = strchr(start, ':');
    size_t length = end != 0 ? (size_t)(end - start) : strlen(start);
    if (length > 0) {
      // Two spare bytes, for a '/' that may be added and the NUL: "/q/ext" takes 6 + 2 = 8.
      char* directory = new char[length + 2];
      memcpy(directory, start, length);
      directory[length] = 0;
      if (!endsInSlash(directory)) strcat(directory, "/");
      addArchivesOfDirectory(record, nameSpace, directory, buffer);
      delete[] directory;
    }
    if (end == 0) break;
    start = end + 1;
  }
  delete[] buffer;
  delete[] owned;
}

// Expands a list held in a new[] block, freeing the block it replaces; false: no memory.
static bool expandOwnedList(ooOptions* record, char** list) {
  char* before = *list;
  if (!ooClassPath_ExpandWildcards(record, list)) return false;
  // An unchanged pointer means the old block is still the list, so it must not be freed.
  if (*list != before) delete[] before;
  return true;
}

// Without a secure path the user path is fClassPath, else a non-empty CLASSPATH, else ".", with
// wildcards expanded. With one, the secure path is expanded in its field and fClassPath is used as
// it stands. False means an expansion failed.
bool ooClassPath_AddUserPath(ooOptions* record, ooNameSpace* nameSpace) {
  const char* bootEntries = getenv("QUIRNCLASSPATH");
  // Added with the same flag as boot entries and ahead of the user path, but not joined to
  // fBootClassPath.
  if (bootEntries != 0) ooClassPath_AddPathList(record, bootEntries, nameSpace, 1);
  char* path = record->fClassPath;
  if (record->fSecureClassPath != 0) {
    if (!expandOwnedList(record, &record->fSecureClassPath)) return false;
  } else {
    if (path == 0) {
      const char* environment = getenv("CLASSPATH");
      if (environment != 0 && environment[0] != 0) path = ooCString_Copy(environment);
    }
    if (path == 0) path = ooCString_Copy(".");
    if (!expandOwnedList(record, &path)) {
      // After a failure path is still the block from before; it is freed only if it was made here,
      // not if the record owns it.
      if (path != record->fClassPath) delete[] path;
      return false;
    }
  }
  // Reached only with a secure path and no fClassPath; the field is then non-null but adds no
  // entries.
  if (path == 0) path = ooCString_Copy("");
  // Expansion may have freed the block the field still points to, so the new one is stored before
  // the record is passed on.
  record->fClassPath = path;
  if (path[0] != 0) ooClassPath_AddPathList(record, path, nameSpace, 0);
  return true;
}
