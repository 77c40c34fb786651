// Natives of java/io/File, norq/nwt/NORQFile (File's functions on its own objects) and
// norq/io/PathResolver. Every native works on the File's `path` made into an OS path by
// ooJavaIO_GetNativePath (so -Xjail applies to absolute paths); OS failures give false, 0 or
// null. Every OS call runs with the thread's MustComplete levels released.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>

#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "natives/io/ooFileNatives.h"
#include "natives/io/ooJavaIO.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "objects/ooUTF8.h"
#include "options/ooOptions.h"
#include "platform/ooFileIO.h"
#include "platform/ooJail.h"
#include "threads/ooThread.h"

namespace {

// Entries the listing's name table grows by.
const u32 kListGrowth = 1024;

// File-type field of a mode word and its values.
const u32 kTypeMask = 0xF000;
// The type is a value, not a set of flags. Mode 0x81A4 (octal 0100644) masked with kTypeMask gives
// 0x8000, but a link's 0xA000 contains that bit too, so a plain bit test would take a link for a
// regular file.
const u32 kTypeRegular = 0x8000;
const u32 kTypeDirectory = 0x4000;
// Only lstat reports this value; stat follows the link and gives the type of its target.
const u32 kTypeLink = 0xA000;

// Being noreturn, it lets callers test a pointer and go straight on to use it, with no return in
// between.
__attribute__((noreturn)) void throwNull() { ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer()); }

// The OS path of a File, in buffer or a heap block (freed with ooJavaIO_FreeNativePath); 0
// when the jail refuses it. A null File or `path` throws NullPointerException.
char* nativePath(ooObject* file, char* buffer) {
  if (file == 0) throwNull();
  // With 0 as the String, ooJavaIO_GetNativePath reads `path` from the File itself and throws when
  // that is null. The caller's buffer must hold kJavaIOPathBufferSize bytes, because that size is
  // passed on regardless.
  return ooJavaIO_GetNativePath(file, 0, buffer, kJavaIOPathBufferSize);
}

// The File's `path` text as the program gave it (no jail), in buffer or a heap block.
char* rawPath(ooObject* file, char* buffer) {
  if (file == 0) throwNull();
  ooString* path = (ooString*)ooWellKnown_GetObject(kWK_File_path, file);
  if (path == 0) throwNull();
  u32 length;
  // A text too long for buffer comes back in a heap block, so callers hand both pointers to
  // ooJavaIO_FreeNativePath, which frees only when they differ.
  return ooString_GetUTFChars(path, buffer, kJavaIOPathBufferSize, &length, 1);
}

// The OS calls, each with MustComplete released; errno as the call left it.
struct Released {
  // The number of levels given up by the constructor, kept so that Restore can take the same
  // number back. There is no destructor, so every way out after construction has to call Restore.
  int fLevels;
  Released() : fLevels(ooThread_ReleaseMustComplete()) {}
  void Restore() {
    // Taking the levels back may itself change errno, so the value of the OS call is held across
    // it.
    int savedErrno = errno;
    if (fLevels > 0) ooThread_RestoreMustComplete(fLevels);
    errno = savedErrno;
  }
};

int statReleased(const char* path, struct stat* outInfo, bool followLinks) {
  Released released;
  // stat fails on a dangling link, while lstat describes the link itself, so the choice decides
  // whether such a path counts as present.
  int result = followLinks ? stat(path, outInfo) : lstat(path, outInfo);
  released.Restore();
  return result;
}

// stat (or lstat) of the File's OS path; false when the path or the call fails.
bool statFile(ooObject* file, struct stat* outInfo, bool followLinks = true) {
  char buffer[kJavaIOPathBufferSize];
  char* path = nativePath(file, buffer);
  // Nothing has been allocated when the path is refused, so there is nothing to free here.
  if (path == 0) return false;
  int result = statReleased(path, outInfo, followLinks);
  ooJavaIO_FreeNativePath(path, buffer);
  return result == 0;
}

// The File's OS path handed to call (which runs released); false when the path fails.
template <typename F>
bool onPath(ooObject* file, F call) {
  char buffer[kJavaIOPathBufferSize];
  char* path = nativePath(file, buffer);
  if (path == 0) return false;
  // The levels are released only after the path has been copied out of the Java object. A
  // collector may run until Restore, so call must work on the native path and plain values, not on
  // object pointers.
  Released released;
  bool ok = call(path);
  released.Restore();
  ooJavaIO_FreeNativePath(path, buffer);
  return ok;
}

// stat, then chmod with the mode change gives, on one OS path made once.
template <typename F>
bool changeMode(ooObject* file, F change) {
  return onPath(file, [&change](const char* path) {
    struct stat info;
    // st_mode also carries the file type, which chmod does not take. The mask 07777 drops it but
    // keeps the set-id and sticky bits along with the nine permission bits.
    return stat(path, &info) == 0 && chmod(path, change(info.st_mode) & 07777) == 0;
  });
}

bool typeIs(ooObject* file, u32 type) {
  struct stat info;
  // Links are followed here, so a link to a directory counts as a directory. A failed stat gives
  // false for whichever type is asked.
  return statFile(file, &info) && (info.st_mode & kTypeMask) == type;
}

bool modeHas(ooObject* file, u32 bits) {
  struct stat info;
  // One matching bit is enough. The answer comes from the mode word alone and does not depend on
  // which user the process runs as.
  return statFile(file, &info) && (info.st_mode & bits) != 0;
}

// Accepts Unix and drive-letter forms: "/a", "\a", "C:/a" and a bare "C:" are absolute, while
// "C:a" and the empty text are not. The tests run left to right, so no character after the
// terminating 0 is read.
bool isAbsoluteText(const char* text) {
  if (text[0] == '/' || text[0] == '\\') return true;
  return text[0] != 0 && text[1] == ':' && (text[2] == '/' || text[2] == '\\' || text[2] == 0);
}

// Under a jail, the canonical path the OS sees for an absolute Java path, made visible to the
// program again (the jail's root taken off); 0 when it leaves the jail.
const char* jailedRealPath(const char* text, char* outPath) {
  char root[PATH_MAX];
  // Mapping "/" yields the jail's own root in the same canonical form as the mapped path, which
  // makes the two comparable as text.
  if (ooJail_MapPath("/", root, sizeof root) == 0) return 0;
  if (ooJail_MapPath(text, outPath, PATH_MAX) == 0) return 0;
  size_t rootLength = strlen(root);
  // A trailing slash is left out of the count so that the remaining path keeps its leading one.
  // With root "/srv/jail/" the count is 9, and "/srv/jail/a" becomes "/a".
  if (rootLength > 0 && root[rootLength - 1] == '/') rootLength--;
  if (strncmp(outPath, root, rootLength) != 0) return 0;
  // Source and destination overlap in the same buffer, so memmove is needed; the + 1 carries the
  // terminating 0 along.
  memmove(outPath, outPath + rootLength, strlen(outPath + rootLength) + 1);
  // The jail's root itself leaves an empty text, which the program has to see as "/".
  if (outPath[0] == 0) strcpy(outPath, "/");
  return outPath;
}

// The String of a directory entry's name: decoded as UTF-8 when well-formed, else one char per
// byte.
ooString* nameString(const char* name) {
  u32 length = (u32)strlen(name);
  // A null result means the bytes are not well-formed UTF-8. The bytes C3 A9 become one char,
  // whereas a name holding a lone E9 takes the fallback and still gets a String.
  ooString* string = ooString_NewFromStandardUTF8((const u8*)name, length, 0);
  return string != 0 ? string : ooString_New(name, (i32)length);
}

// Only the first count slots hold names; the rest of the table is uninitialised memory and must
// not be freed. A count of 0 frees just the table.
void freeNames(char** names, u32 count) {
  for (u32 i = 0; i < count; i++) ooMemory_Free(names[i]);
  ooMemory_Free(names);
}

__attribute__((noreturn)) void throwOutOfMemory(char** names, u32 count) {
  // The throw does not return, so the native memory has to be given back before it.
  freeNames(names, count);
  ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());
}

}  // namespace

// Whole names are compared, so ".profile" and "..." are not matched and stay in a listing.
bool ooJavaIO_IsDotOrDotDot(const char* name) { return strcmp(name, ".") == 0 || strcmp(name, "..") == 0; }

i32 ooJavaIO_SetPermission(ooObject* file, i32 kind, i32 enable, i32 ownerOnly) {
  static const u32 kOwnerBits[3] = {0400, 0200, 0100};
  static const u32 kAllBits[3] = {0444, 0222, 0111};
  // kind indexes the two tables below, so anything outside 0 to 2 is refused before they are read.
  if (kind < 0 || kind > 2) return 0;
  u32 bits = ownerOnly ? kOwnerBits[kind] : kAllBits[kind];
  // Only the chosen bits change. Enabling execute for everyone turns 0644 into 0755 (0644 | 0111);
  // disabling write for the owner alone turns it into 0444 (0644 & ~0200).
  return changeMode(file, [bits, enable](mode_t mode) { return enable ? (mode | bits) : (mode & ~bits); });
}

extern "C" {

i32 ooFile_nativeExists(ooObject* self) {
  struct stat info;
  // stat follows links, so a dangling link does not exist by this test although
  // ooFile_isLinkNative is true for it.
  bool exists = statFile(self, &info);
  ooThread_CheckSuspendAndException();
  return exists;
}

// The file-type field is compared whole: a socket or block device is neither file nor
// directory.
i32 ooFile_isFileNative(ooObject* self) { return typeIs(self, kTypeRegular); }
i32 ooFile_isDirectoryNative(ooObject* self) { return typeIs(self, kTypeDirectory); }

i32 ooFile_isLinkNative(ooObject* self) {
  // The only test here that asks for lstat, since stat would report the target and hide the link.
  struct stat info;
  return statFile(self, &info, false) && (info.st_mode & kTypeMask) == kTypeLink;
}

// True when a component of the OS path begins with '.'.
i32 ooFile_isHiddenNative(ooObject* self) {
  char buffer[kJavaIOPathBufferSize];
  char* path = nativePath(self, buffer);
  if (path == 0) return 0;
  // start is true at the beginning of the path and after each '/', so a '.' counts only as the
  // first character of a component. "/home/.cache/x" is hidden and "/home/a.b" is not; "../x" is
  // hidden too, because ".." begins with a dot.
  bool start = true, hidden = false;
  for (const char* p = path; *p != 0 && !hidden; p++) {
    if (*p == '/') {
      start = true;
    } else if (*p == '.') {
      hidden = start;
    } else {
      start = false;
    }
  }
  ooJavaIO_FreeNativePath(path, buffer);
  return hidden;
}

i32 ooFile_isAbsoluteNative(ooObject* self) {
  char buffer[kJavaIOPathBufferSize];
  // The question is about the text alone, so the raw path is used: no jail mapping, no OS call,
  // and the file need not exist.
  char* text = rawPath(self, buffer);
  bool absolute = isAbsoluteText(text);
  ooJavaIO_FreeNativePath(text, buffer);
  return absolute;
}

// These three look at the owner's bits only; the group's and others' bits play no part.
i32 ooFile_canReadNative(ooObject* self) { return modeHas(self, 0400); }
i32 ooFile_canWriteNative(ooObject* self) { return modeHas(self, 0200); }
i32 ooFile_canExecNative(ooObject* self) { return modeHas(self, 0100); }

i64 ooFile_lengthNative(ooObject* self) {
  struct stat info;
  // A missing file and an empty one both give 0, so callers that must tell them apart need an
  // existence test as well.
  return statFile(self, &info) ? (i64)info.st_size : 0;
}

// Whole seconds: the milliseconds are always 000.
i64 ooFile_lastModifiedNative(ooObject* self) {
  struct stat info;
  // The cast comes before the multiplication so that the product is formed in 64 bits: 1700000000
  // seconds become 1700000000000 milliseconds.
  return statFile(self, &info) ? (i64)info.st_mtime * 1000 : 0;
}

// The access time stays as it was (whole seconds).
i32 ooFile_setLastModifiedNative(ooObject* self, i64 time) {
  // Splits milliseconds into whole seconds and the rest in microseconds: 1234567 gives 1234
  // seconds and 567 * 1000 = 567000 microseconds.
  i64 seconds = time / 1000;
  i64 micros = (time - seconds * 1000) * 1000;
  return onPath(self, [seconds, micros](const char* path) {
    struct stat info;
    // utimes sets both times at once, so the present access time is read first in order to be
    // written back.
    if (stat(path, &info) != 0) return false;
    struct timeval times[2];
    times[0].tv_sec = info.st_atime;
    times[0].tv_usec = 0;
    times[1].tv_sec = (time_t)seconds;
    times[1].tv_usec = (suseconds_t)micros;
    return utimes(path, times) == 0;
  });
}

i32 ooFile_setReadOnlyNative(ooObject* self) {
  // Clears write permission for owner, group and others together, so 0664 becomes 0444.
  return changeMode(self, [](mode_t mode) { return mode & ~(mode_t)0222; });
}

i32 ooFile_setReadNative(ooObject* self, i32 enable, i32 ownerOnly) {
  return ooJavaIO_SetPermission(self, 0, enable, ownerOnly);
}
i32 ooFile_setWriteNative(ooObject* self, i32 enable, i32 ownerOnly) {
  return ooJavaIO_SetPermission(self, 1, enable, ownerOnly);
}
i32 ooFile_setExecNative(ooObject* self, i32 enable, i32 ownerOnly) {
  return ooJavaIO_SetPermission(self, 2, enable, ownerOnly);
}

i32 ooFile_mkdirNative(ooObject* self) {
  // Makes the last component only: a missing parent or a name already in use gives false. The
  // process's umask takes bits away from 0777.
  return onPath(self, [](const char* path) { return mkdir(path, 0777) == 0; });
}

i32 ooFile_deleteNative(ooObject* self) {
  // unlink removes files and links but refuses a directory, which rmdir then removes if it is
  // empty. A link to a directory is removed by unlink, leaving its target alone.
  return onPath(self, [](const char* path) { return unlink(path) == 0 || rmdir(path) == 0; });
}

i32 ooFile_renameToNative(ooObject* self, ooObject* other) {
  if (other == 0) throwNull();
  // Both Files are rooted because making one path may move the other object; the pointers are read
  // back from the frame afterwards.
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = other;
  char fromBuffer[kJavaIOPathBufferSize];
  char toBuffer[kJavaIOPathBufferSize];
  // The jail's look-ups may collect: each path is made from the objects as they are now.
  char* to = nativePath(roots[1], toBuffer);
  // When the jail has refused the target, the source path is not made and stays 0, which the free
  // calls below accept.
  char* from = to == 0 ? 0 : nativePath(roots[0], fromBuffer);
  roots.Pop();
  bool ok = false;
  if (from != 0 && to != 0) {
    Released released;
    // An existing target file is replaced by rename rather than reported as a failure.
    ok = rename(from, to) == 0;
    released.Restore();
  }
  ooJavaIO_FreeNativePath(from, fromBuffer);
  ooJavaIO_FreeNativePath(to, toBuffer);
  return ok;
}

// One exclusive create: a file that exists, or appears meanwhile, is never truncated.
i32 ooFile_createNewFileNative(ooObject* self) {
  if (self == 0) throwNull();
  ooString* path = (ooString*)ooWellKnown_GetObject(kWK_File_path, self);
  if (path == 0) throwNull();
  // The empty path is caught before any mapping or OS call so that it throws instead of giving a
  // plain false.
  if (ooString_GetUTFLength(path) == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::FileNotFound(path));
  char buffer[kJavaIOPathBufferSize];
  char* osPath = nativePath(self, buffer);
  if (osPath == 0) return 0;
  Released released;
  int fd = open(osPath, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  // Only the creation matters, so the descriptor is closed at once. fd keeps its value and serves
  // as the result below.
  if (fd >= 0) close(fd);
  released.Restore();
  ooJavaIO_FreeNativePath(osPath, buffer);
  return fd >= 0;
}

ooArray* ooFile_listNative(ooObject* self) {
  if (self == 0) throwNull();
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = self;
  // Also throws for a null `path`, before any native memory is held. Testing here gives null for a
  // non-directory without setting up the table.
  if (!ooFile_isDirectoryNative(roots[0])) {
    roots.Pop();
    return 0;
  }
  char buffer[kJavaIOPathBufferSize];
  char* path = nativePath(roots[0], buffer);
  if (path == 0) {
    roots.Pop();
    return 0;
  }
  u32 capacity = kListGrowth, count = 0;
  // Names are gathered in native memory first, because the Java array needs its final length and
  // no Java object is then involved while the directory is read.
  char** names = (char**)ooMemory_Malloc(capacity * sizeof(char*));
  if (names == 0) {
    ooJavaIO_FreeNativePath(path, buffer);
    ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());
  }
  Released released;
  DIR* directory = opendir(path);
  released.Restore();
  ooJavaIO_FreeNativePath(path, buffer);
  if (directory == 0) {
    freeNames(names, 0);
    roots.Pop();
    return 0;
  }
  bool full = false;
  for (;;) {
    // Levels are released around each readdir on its own and taken back before the entry is looked
    // at.
    Released reading;
    struct dirent* entry = readdir(directory);
    reading.Restore();
    if (entry == 0) break;
    if (ooJavaIO_IsDotOrDotDot(entry->d_name)) continue;
    // The table grows by a fixed step: the 1025th name finds count equal to capacity at 1024 and
    // moves the pointers to a table of 2048. The names themselves stay where they are.
    if (count == capacity) {
      char** larger = (char**)ooMemory_Malloc((capacity + kListGrowth) * sizeof(char*));
      if (larger == 0) {
        full = true;
        break;
      }
      memcpy(larger, names, count * sizeof(char*));
      ooMemory_Free(names);
      names = larger;
      capacity += kListGrowth;
    }
    size_t length = strlen(entry->d_name);
    // The entry belongs to the directory stream and may be overwritten by the next readdir, so its
    // name is copied with the terminating 0.
    char* copy = (char*)ooMemory_Malloc((u32)length + 1);
    if (copy == 0) {
      full = true;
      break;
    }
    memcpy(copy, entry->d_name, length + 1);
    names[count++] = copy;
  }
  Released closing;
  closedir(directory);
  closing.Restore();
  // Running out of memory only sets a flag in the loop, so that the directory is closed before the
  // throw.
  if (full) throwOutOfMemory(names, count);
  if (count == 0) {
    // No names: null, as for a failure; File.list tells an empty directory apart.
    freeNames(names, 0);
    roots.Pop();
    return 0;
  }
  // From here the array takes the File's place in the frame; the File is no longer needed.
  roots[0] = (ooObject*)ooArray_New(ooWellKnown_Class(kWK_Array_String), (i32)count);
  for (u32 i = 0; i < count; i++) {
    roots[1] = (ooObject*)nameString(names[i]);
    // Making the String may have moved the array, so its address is taken from the frame again for
    // each element. The String sits in roots[1] meanwhile.
    ooArray* array = (ooArray*)roots[0];
    ooMemory_SetReference(roots[0], &array->fObject[i], roots[1]);
  }
  freeNames(names, count);
  return (ooArray*)roots.PopResult(roots[0]);
}

// The File's path made absolute: a link resolved (a dangling one keeps its own path), an
// absolute path as it stands, a relative one joined to the working directory.
ooString* ooFile_getAbsolutePathNative(ooObject* self) {
  if (self == 0) throwNull();
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = self;
  if (ooWellKnown_GetObject(kWK_File_path, roots[0]) == 0) throwNull();
  // Only a link in the last component leads to resolving. A path that merely passes through a
  // linked directory goes on to the steps below unchanged.
  if (ooFile_isLinkNative(roots[0])) {
    char buffer[kJavaIOPathBufferSize];
    char* text = rawPath(roots[0], buffer);
    char resolved[PATH_MAX];
    const char* result;
    // An absolute path under a jail has to be resolved inside it and shown without the jail's
    // root; realpath alone would return the path as the OS knows it.
    if (ooOptions::sInstance.fJailPath != 0 && text[0] == '/') {
      result = jailedRealPath(text, resolved);
    } else {
      Released released;
      result = realpath(text, resolved);
      released.Restore();
    }
    ooJavaIO_FreeNativePath(text, buffer);
    // Both branches write into resolved, so result serves only as the success mark. A dangling
    // link fails to resolve and falls through to the plain path.
    if (result != 0) {
      ooString* string = ooString_NewCanonicalPath(resolved);
      roots.Pop();
      return string;
    }
  }
  if (ooFile_isAbsoluteNative(roots[0])) {
    ooString* path = (ooString*)ooWellKnown_GetObject(kWK_File_path, roots[0]);
    roots.Pop();
    return path;
  }
  char cwd[kFileIOCwdSize];
  Released released;
  char* directory = ooFileIO_GetCwd(cwd);
  released.Restore();
  // Without a working directory there is nothing to join to, so the relative path is returned as
  // it stands.
  if (directory == 0) {
    ooString* path = (ooString*)ooWellKnown_GetObject(kWK_File_path, roots[0]);
    roots.Pop();
    return path;
  }
  char buffer[kJavaIOPathBufferSize];
  char* text = rawPath(roots[0], buffer);
  ooString* string = ooString_NewPath(directory, text);
  ooJavaIO_FreeNativePath(text, buffer);
  roots.Pop();
  return string;
}

ooString* ooFile_getCanonicalPathNative(ooObject* self) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = self;
  // The link test lets dangling links and links to directories through, which the regular-file
  // test turns down. A plain directory fails both and throws.
  if (!ooFile_isFileNative(roots[0]) && !ooFile_isLinkNative(roots[0])) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException());
  }
  ooString* path = ooFile_getAbsolutePathNative(roots[0]);
  roots.Pop();
  return path;
}

}  // extern "C"

namespace {

enum SpaceKind { kFree, kTotal, kUsable };

i64 space(ooObject* self, SpaceKind kind) {
  ooString* absolute = ooFile_getAbsolutePathNative(self);
  if (absolute == 0) return 0;
  char buffer[kJavaIOPathBufferSize];
  // The absolute path is a path as the program sees it, so it goes through the jail mapping again
  // before the OS gets it.
  char* path = ooJavaIO_GetNativePath(0, absolute, buffer, sizeof buffer);
  if (path == 0) return 0;
  struct statvfs info;
  Released released;
  int result = statvfs(path, &info);
  released.Restore();
  ooJavaIO_FreeNativePath(path, buffer);
  if (result != 0) return 0;
  // f_bfree counts all free blocks, including those reserved for privileged users; f_bavail leaves
  // the reserved ones out, so usable space can be less than free space.
  u64 blocks = kind == kFree ? info.f_bfree : kind == kTotal ? info.f_blocks : info.f_bavail;
  // Free blocks on a read-only file system cannot be written, so its usable space is 0 while the
  // free and total figures are still given.
  if (kind == kUsable && (info.f_flag & ST_RDONLY) != 0) return 0;
  // Counts are in units of f_frsize, and the product is formed in 64 bits: 1000 blocks of 4096
  // bytes give 4096000.
  return (i64)((u64)blocks * (u64)info.f_frsize);
}

}  // namespace

extern "C" {

i64 ooFile_getFreeSpaceNative(ooObject* self) { return space(self, kFree); }
i64 ooFile_getTotalSpaceNative(ooObject* self) { return space(self, kTotal); }
i64 ooFile_getUsableSpaceNative(ooObject* self) { return space(self, kUsable); }

// ---- norq/io/PathResolver

ooObject* ooPathResolver_getFileProxy(ooObject* file) {
  // A null argument gives a null proxy instead of an exception, as in the four getters after it.
  return file == 0 ? 0 : ooWellKnown_GetObject(kWK_File_proxy, file);
}
ooObject* ooPathResolver_getInputProxy(ooObject* stream) {
  return stream == 0 ? 0 : ooWellKnown_GetObject(kWK_FileInputStream_mFisProxy, stream);
}
ooObject* ooPathResolver_getOutputProxy(ooObject* stream) {
  return stream == 0 ? 0 : ooWellKnown_GetObject(kWK_FileOutputStream_mFosProxy, stream);
}
ooObject* ooPathResolver_getRandomAccessProxy(ooObject* file) {
  return file == 0 ? 0 : ooWellKnown_GetObject(kWK_RandomAccessFile_mRafProxy, file);
}
ooObject* ooPathResolver_getDescriptorProxy(ooObject* descriptor) {
  return descriptor == 0 ? 0 : ooWellKnown_GetObject(kWK_FileDescriptor_mProxy, descriptor);
}
void ooPathResolver_setProxy(ooObject* descriptor, ooObject* proxy) {
  // A null descriptor is ignored. A null proxy is stored like any other value.
  if (descriptor == 0) return;
  ooWellKnown_SetObject(kWK_FileDescriptor_mProxy, descriptor, proxy);
}

}  // extern "C"

namespace {

// Each row ties a Java name and signature to a function that takes self first and then the listed
// arguments. The types must agree: Z is passed as i32, J as i64. The row of zeros marks the end,
// as no count is given.
ooNativeMethodEntry kFileRows[] = {
    {"nativeExists", "()Z", (void*)ooFile_nativeExists},
    {"isFileNative", "()Z", (void*)ooFile_isFileNative},
    {"isDirectoryNative", "()Z", (void*)ooFile_isDirectoryNative},
    {"isLinkNative", "()Z", (void*)ooFile_isLinkNative},
    {"isHiddenNative", "()Z", (void*)ooFile_isHiddenNative},
    {"isAbsoluteNative", "()Z", (void*)ooFile_isAbsoluteNative},
    {"canReadNative", "()Z", (void*)ooFile_canReadNative},
    {"canWriteNative", "()Z", (void*)ooFile_canWriteNative},
    {"canExecNative", "()Z", (void*)ooFile_canExecNative},
    {"lengthNative", "()J", (void*)ooFile_lengthNative},
    {"lastModifiedNative", "()J", (void*)ooFile_lastModifiedNative},
    {"setLastModifiedNative", "(J)Z", (void*)ooFile_setLastModifiedNative},
    {"setReadOnlyNative", "()Z", (void*)ooFile_setReadOnlyNative},
    {"setReadNative", "(ZZ)Z", (void*)ooFile_setReadNative},
    {"setWriteNative", "(ZZ)Z", (void*)ooFile_setWriteNative},
    {"setExecNative", "(ZZ)Z", (void*)ooFile_setExecNative},
    {"mkdirNative", "()Z", (void*)ooFile_mkdirNative},
    {"deleteNative", "()Z", (void*)ooFile_deleteNative},
    {"renameToNative", "(Ljava/io/File;)Z", (void*)ooFile_renameToNative},
    {"createNewFileNative", "()Z", (void*)ooFile_createNewFileNative},
    {"listNative", "()[Ljava/lang/String;", (void*)ooFile_listNative},
    {"getAbsolutePathNative", "()Ljava/lang/String;", (void*)ooFile_getAbsolutePathNative},
    {"getCanonicalPathNative", "()Ljava/lang/String;", (void*)ooFile_getCanonicalPathNative},
    {"getFreeSpaceNative", "()J", (void*)ooFile_getFreeSpaceNative},
    {"getTotalSpaceNative", "()J", (void*)ooFile_getTotalSpaceNative},
    {"getUsableSpaceNative", "()J", (void*)ooFile_getUsableSpaceNative},
    {0, 0, 0},
};

// The same functions serve this class under other names, because they reach `path` through the
// File field.
ooNativeMethodEntry kNORQFileRows[] = {
    {"listNativeNORQ", "()[Ljava/lang/String;", (void*)ooFile_listNative},
    {"isDirectoryNativeNORQ", "()Z", (void*)ooFile_isDirectoryNative},
    {0, 0, 0},
};

// Five rows share the name getProxy and differ only in signature, so the argument's class selects
// the field that is read. The functions take no self: the first parameter is the first Java
// argument.
ooNativeMethodEntry kPathResolverRows[] = {
    {"getProxy", "(Ljava/io/File;)Lnorq/io/FileProxy;", (void*)ooPathResolver_getFileProxy},
    {"getProxy", "(Ljava/io/FileInputStream;)Lnorq/io/FileInputStreamProxy;", (void*)ooPathResolver_getInputProxy},
    {"getProxy", "(Ljava/io/FileOutputStream;)Lnorq/io/FileOutputStreamProxy;", (void*)ooPathResolver_getOutputProxy},
    {"getProxy", "(Ljava/io/RandomAccessFile;)Lnorq/io/RandomAccessFileProxy;",
     (void*)ooPathResolver_getRandomAccessProxy},
    {"getProxy", "(Ljava/io/FileDescriptor;)Lnorq/io/FileDescriptorProxy;", (void*)ooPathResolver_getDescriptorProxy},
    {"setProxy", "(Ljava/io/FileDescriptor;Lnorq/io/FileDescriptorProxy;)V", (void*)ooPathResolver_setProxy},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_io_File = {"java/io/File", kFileRows, 0, 0};
ooNativeTable ooNatives_norq_nwt_NORQFile = {"norq/nwt/NORQFile", kNORQFileRows, 0, 0};
ooNativeTable ooNatives_norq_io_PathResolver = {"norq/io/PathResolver", kPathResolverRows, 0, 0};
