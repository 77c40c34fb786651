// Directory lookups of the class path. The requested name is checked before any path is
// built: it may not start with a separator nor hold a ".." segment, so that no class or
// resource name reaches a file outside the directory.
#include "classes/ooDirectoryEntry.h"

#include <new>
#include <stdio.h>
#include <string.h>

#include "classes/ooClassSource.h"
#include "classes/ooQARFile.h"
#include "options/ooOptions.h"
#include "platform/ooFile.h"
#include "platform/ooFileIO.h"
#include "platform/ooFormat.h"

namespace {

const char kSeparator = '/';

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// False for a name that would leave its directory.
bool staysInside(const char* name) {
  if (isSeparator(name[0])) return false;
  for (const char* segment = name;;) {
    const char* end = segment;
    while (*end != 0 && !isSeparator(*end)) end++;
    if (end - segment == 2 && segment[0] == '.' && segment[1] == '.') return false;
    if (*end == 0) return true;
    segment = end + 1;
  }
}

// "<dir>/<name><suffix>" with every separator made '/', into a kPathBufferSize buffer; false
// when it would not fit (reserve: the bytes the format adds) or the name leaves the directory.
bool buildPath(const char* directory, const char* name, const char* suffix, u32 reserve, char* out) {
  if (!staysInside(name)) return false;
  if (strlen(directory) + strlen(name) + reserve >= ooDirectoryEntry::kPathBufferSize) return false;
  snprintf(out, ooDirectoryEntry::kPathBufferSize, "%s%c%s%s", directory, kSeparator, name, suffix);
  for (char* p = out; *p != 0; p++) {
    if (isSeparator(*p)) *p = kSeparator;
  }
  return true;
}

// Reads a whole regular file with the buffer convention: a new[] block when the caller's is
// null or too small, stored in *inOutData only on success.
i32 readFile(const char* path, u32* inOutLength, u8** inOutData) {
  if (!ooClassSource_IsRegularFile(path)) return kLoadNotFound;
  ooFile* file = new ooFile(path, false);
  i32 result = kLoadNotFound;
  if (file->Open("rb")) {
    i64 length = file->GetLength();
    if (length >= 0 && length < 0x7FFFFFFF) {
      u32 size = (u32)length;
      u8* block = *inOutData;
      bool fresh = block == 0 || *inOutLength < size;
      if (fresh) block = new (std::nothrow) u8[size != 0 ? size : 1];
      if (block == 0) {
        result = kLoadOutOfMemory;
      } else {
        u32 done = 0;
        while (done < size) {
          i32 n = file->Read(block + done, size - done);
          if (n <= 0) break;
          done += (u32)n;
        }
        if (done == size) {
          *inOutData = block;
          *inOutLength = size;
          result = kLoadFound;
        } else if (fresh) {
          delete[] block;
        }
      }
    }
  }
  delete file;
  return result;
}

}  // namespace

void ooDirectoryEntry::Open(const char* path, ooNameSpace* nameSpace) {
  fNameSpace = nameSpace;
  if (path == 0) path = "";
  size_t length = strlen(path);
  fText = new char[length + 1];
  memcpy(fText, path, length + 1);
  u32 cut = length < kNameLimit ? (u32)length : kNameLimit;
  fPath = nameSpace != 0 ? ooClassSource_InternPath(nameSpace, path, cut) : 0;
}

void ooDirectoryEntry::Close() {
  delete[] fText;
  fText = 0;
  fPath = 0;
}

i32 ooDirectoryEntry::LoadClass(const char* className, u32* inOutLength, u8** inOutData) {
  char path[kPathBufferSize];
  if (!buildPath(fText, className, ".class", 8, path)) return kLoadNotFound;
  i32 result = readFile(path, inOutLength, inOutData);
  if (result == kLoadFound && ooOptions::sInstance.fVerbose) ooFormat_printf("[loaded %s from %s]\n", className, fText);
  return result;
}

i32 ooDirectoryEntry::LoadResource(const char* resourceName, u32* inOutLength, u8** inOutData) {
  char path[kPathBufferSize];
  if (!buildPath(fText, resourceName, "", 2, path)) return kLoadNotFound;
  i32 result = readFile(path, inOutLength, inOutData);
  if (result == kLoadFound && ooOptions::sInstance.fVerbose) {
    ooFormat_printf("[loaded resource %s from %s]\n", resourceName, fText != 0 ? fText : "<unknown>");
  }
  return result;
}

i32 ooDirectoryEntry::GetResourcePath(const char* resourceName, char* buffer, u32 size) {
  char path[kPathBufferSize];
  if (buffer == 0 || size == 0 || !buildPath(fText, resourceName, "", 2, path)) return kLoadNotFound;
  int written;
  if (path[0] == kSeparator) {
    written = snprintf(buffer, size, "%s", path);
  } else {
    char directory[kFileIOCwdSize];
    if (ooFileIO_GetCwd(directory) == 0) return kLoadNotFound;
    written = snprintf(buffer, size, "%s/%s", directory, path);
  }
  if (written < 0 || (u32)written >= size) {
    buffer[0] = 0;
    return kLoadNotFound;
  }
  return ooClassSource_Exists(buffer) ? kLoadFound : kLoadNotFound;
}
