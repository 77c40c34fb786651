// Shared raw inflate and the -jar manifest attributes. The inflate stream is created once and
// never released; every use resets it first, under the Java heap's lock.
#include "classes/ooJar.h"

#include "classes/ooClassPath.h"
#include "engine/ooLinkFrame.h"
#include "launcher/ooPendingStages.h"
#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooStr.h"
#include "options/ooOptions.h"
#include "options/ooVMProperties.h"

#include <string.h>
#include <zlib.h>

// ---- Raw inflate

// Zeroed until first use. Its state and window come from the native heap, whose
// exhaustion throws out of zlib: the lock is held through a link frame for that.
static z_stream sInflateStream;
static bool sInflateStreamReady;

static bool InflateLocked(u32 sourceLength, const u8* source, u32 targetLength, u8* target) {
  z_stream* stream = &sInflateStream;
  if (!sInflateStreamReady) {
    memset(stream, 0, sizeof *stream);
    stream->zalloc = ooMemory_ZAlloc;
    stream->zfree = ooMemory_ZFree;
    // The macro passes the linked zlib's version and stream size.
    if (inflateInit2(stream, -15) != Z_OK) return false;
    sInflateStreamReady = true;
  } else if (inflateReset(stream) != Z_OK) {
    return false;
  }
  stream->next_in = const_cast<Bytef*>(source);
  stream->avail_in = sourceLength;
  stream->next_out = target;
  stream->avail_out = targetLength;
  // Only a stream that ends, after exactly its input and exactly the target's length, is
  // whole: input used up before the end means a cut stream or a target too short for it,
  // and its output would be silently truncated.
  while (stream->avail_in > 0) {
    int result = inflate(stream, Z_PARTIAL_FLUSH);
    if (result == Z_STREAM_END) {
      return stream->total_in == sourceLength && stream->total_out == targetLength;
    }
    // Z_BUF_ERROR (no progress possible: the target is full or the stream is cut) fails too.
    if (result != Z_OK) return false;
  }
  return false;
}

bool ooJar_Inflate(u32 sourceLength, const u8* source, u32 targetLength, u8* target) {
  if (source == 0 || target == 0) return false;
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return false;
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, heap->fLock);
  bool ok = InflateLocked(sourceLength, source, targetLength, target);
  ooCSectionFrame_Pop(&frame);
  return ok;
}

// ---- Manifest attributes

static bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

// The line end at p (CR LF, LF or CR) skipped; p itself when there is none.
static const char* pastLineEnd(const char* p) {
  if (p[0] == '\r' && p[1] == '\n') return p + 2;
  if (p[0] == '\r' || p[0] == '\n') return p + 1;
  return p;
}

// Copies the value at p, its continuation lines joined, to out (when not 0); the length.
static size_t joinValue(const char* p, char* out) {
  size_t length = 0;
  for (;;) {
    const char* end = p;
    while (*end != 0 && *end != '\r' && *end != '\n') end++;
    if (out != 0) memcpy(out + length, p, (size_t)(end - p));
    length += (size_t)(end - p);
    const char* next = pastLineEnd(end);
    // A line that begins with one blank continues the value; the blank is not part of it.
    if (next == end || *next != ' ') return length;
    p = next + 1;
  }
}

// The value start of the first header line named name (case-insensitive, ':' right after the
// name), or 0. Continuation lines are skipped: a name only counts at the start of a header.
static const char* findHeader(const char* manifest, const char* name) {
  size_t nameLength = strlen(name);
  for (const char* line = manifest; *line != 0;) {
    if (*line != ' ' && ooStrNICmp(line, name, (u32)nameLength) == 0 && line[nameLength] == ':') {
      return line + nameLength + 1;
    }
    while (*line != 0 && *line != '\r' && *line != '\n') line++;
    line = pastLineEnd(line);
  }
  return 0;
}

// Whether every continuation line continues a header: none comes first or right after an
// empty line, which ends a section.
static bool continuationsFollowHeaders(const char* manifest) {
  bool afterHeader = false;
  for (const char* line = manifest; *line != 0;) {
    if (*line == ' ' && !afterHeader) return false;
    const char* end = line;
    while (*end != 0 && *end != '\r' && *end != '\n') end++;
    afterHeader = end != line;
    line = pastLineEnd(end);
  }
  return true;
}

char* ooJar_FindAttribute(const char* manifest, const char* name) {
  if (manifest == 0 || name == 0 || name[0] == 0) return 0;
  if (!continuationsFollowHeaders(manifest)) return 0;
  const char* p = findHeader(manifest, name);
  if (p == 0) return 0;
  while (*p == ' ') p++;
  size_t length = joinValue(p, 0);
  if (length == 0) return 0;
  char* value = new char[length + 1];
  joinValue(p, value);
  value[length] = 0;
  return value;
}

enum { kMaxMainClassArgs = 52 };

void ooJar_AddMainClassArgs(char* value) {
  if (value == 0) return;
  size_t length = strlen(value);
  while (length > 0) {
    char c = value[length - 1];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
    value[--length] = 0;
  }
  char* p = value;
  int taken = 0;
  while (taken < kMaxMainClassArgs) {
    while (IsBlankOrTab(*p)) p++;
    if (*p == 0) break;
    char* start;
    if (*p == '"') {
      start = ++p;
      while (*p != 0 && *p != '"') p++;
    } else {
      start = p;
      while (*p != 0 && !IsBlankOrTab(*p)) {
        if (*p == '"') start = p + 1;
        p++;
      }
    }
    bool last = *p == 0;
    *p = 0;
    ooOptions::AddArgument(&ooOptions::sInstance, start);
    taken++;
    if (last) break;
    p++;
  }
}

void ooJar_SplitSystemProperties(char* value, ooJarPropertySink sink, void* context) {
  if (value == 0) return;
  char* piece = value;
  for (;;) {
    char* comma = strchr(piece, ',');
    if (comma != 0) *comma = 0;
    char* key = piece;
    while (IsBlankOrTab(*key)) key++;
    char* equals = strchr(key, '=');
    const char* propertyValue = "";
    if (equals != 0) {
      *equals = 0;
      propertyValue = equals + 1;
    }
    if (key[0] != 0) sink(context, key, propertyValue);
    if (comma == 0) break;
    piece = comma + 1;
  }
}

static void PutSystemProperty(void* context, const char* key, const char* value) {
  ooVM_SetSystemProperty(key, value);
}

char* ooJar_ApplyManifest(const char* manifest, const char* archivePath) {
  char* mainClass = ooJar_FindAttribute(manifest, "Main-Class");
  if (mainClass == 0) return 0;
  char* arguments = ooJar_FindAttribute(manifest, "Main-Class-Args");
  if (arguments != 0) {
    ooJar_AddMainClassArgs(arguments);
    delete[] arguments;
  }
  char* classPath = ooJar_FindAttribute(manifest, "Class-Path");
  if (classPath != 0) {
    ooClassPath_AddManifestClassPath(&ooOptions::sInstance, classPath, archivePath, ooNameSpace::sInstance);
    delete[] classPath;
  }
  char* properties = ooJar_FindAttribute(manifest, "System-Properties");
  if (properties != 0) {
    ooJar_SplitSystemProperties(properties, PutSystemProperty, 0);
    delete[] properties;
  }
  return mainClass;
}
