// Confinement of names under the -Xjail root. The canonical path is found with realpath: of
// the whole joined name when it exists, else of its directory with the last component put
// back, which must not be a symbolic link itself (opening a dangling link with create would
// make its target outside). The path handed back has no "..", "." or symbolic links left.
#include "platform/ooJail.h"

#include "options/ooOptions.h"
#include "threads/ooThread.h"

#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

// True when path is root or lies below it (both canonical).
static bool IsInside(const char* root, const char* path) {
  size_t rootLength = strlen(root);
  if (rootLength == 1) return path[0] == '/';  // the root is "/"
  return strncmp(path, root, rootLength) == 0 && (path[rootLength] == 0 || path[rootLength] == '/');
}

// The canonical form of joined, which may lack its last component. 0 with errno set on failure.
static int Canonicalize(char* joined, char* outPath) {
  if (realpath(joined, outPath) != 0) return 0;
  if (errno != ENOENT) return errno;
  char* slash = strrchr(joined, '/');
  const char* last = slash + 1;
  if (*last == 0 || strcmp(last, ".") == 0 || strcmp(last, "..") == 0) return ENOENT;
  *slash = 0;
  char* directory = realpath(joined, outPath);
  *slash = '/';
  if (directory == 0) return errno;
  size_t length = strlen(outPath);
  if (length + 1 + strlen(last) + 1 > PATH_MAX) return ENAMETOOLONG;
  if (length > 1) outPath[length++] = '/';
  strcpy(outPath + length, last);
  struct stat info;
  if (lstat(outPath, &info) == 0) return EACCES;  // a link whose target is missing
  return 0;
}

static const char* MapUnder(const char* root, const char* name, char* outPath, u32 size) {
  if (name[0] == 0) {
    errno = ENOENT;
    return 0;
  }
  char canonicalRoot[PATH_MAX];
  if (realpath(root, canonicalRoot) == 0) return 0;
  char joined[PATH_MAX];
  size_t rootLength = strlen(canonicalRoot);
  size_t nameLength = strlen(name);
  if (rootLength + 1 + nameLength + 1 > sizeof joined) {
    errno = ENAMETOOLONG;
    return 0;
  }
  memcpy(joined, canonicalRoot, rootLength);
  joined[rootLength] = '/';
  memcpy(joined + rootLength + 1, name, nameLength + 1);
  char canonical[PATH_MAX];
  int error = Canonicalize(joined, canonical);
  if (error == 0 && !IsInside(canonicalRoot, canonical)) error = EACCES;
  if (error == 0 && strlen(canonical) + 1 > size) error = ENAMETOOLONG;
  if (error != 0) {
    errno = error;
    return 0;
  }
  strcpy(outPath, canonical);
  return outPath;
}

const char* ooJail_MapPathUnder(const char* root, const char* name, char* outPath, u32 size) {
  int levels = ooThread_ReleaseMustComplete();
  const char* result = MapUnder(root, name, outPath, size);
  int savedErrno = errno;
  if (levels != 0) ooThread_RestoreMustComplete(levels);
  ooThread_CheckSuspendAndException();
  errno = savedErrno;
  return result;
}

const char* ooJail_MapPath(const char* name, char* outPath, u32 size) {
  const char* root = ooOptions::sInstance.fJailPath;
  if (root == 0) return name;
  return ooJail_MapPathUnder(root, name, outPath, size);
}
