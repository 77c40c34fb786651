// The handle through which class sources use one JAR (or ZIP) file: a file JAR named by its
// path, or bytes in memory that must outlive the handle. Users hold "NameSpace::Lock" while
// they look up or read entries (a handle's stream position and inflate area are shared).
#ifndef OO_JAR_FILE_H
#define OO_JAR_FILE_H

#include "platform/ooTypes.h"

struct ooJarDirectory;
struct ooNameSpace;
struct ooString;

struct ooJarFile {
  u32 fReserved[2];             // kept zero
  ooJarDirectory* fDirectory;   // 0 until parsed; the shared broken directory when unusable
  ooNameSpace* fNameSpace;
  ooString* fName;              // interned: the path, the given name or "memfs%d"; 0 when none

  // Records the namespace and the interned path; parses at once unless deferred.
  void Open(const char* path, ooNameSpace* nameSpace, bool deferred);
  // Parses the bytes; on failure the handle is unusable and has no name. A null name gives
  // "memfs%d" from a VM-wide counter.
  void OpenMemory(const u8* data, u32 size, ooNameSpace* nameSpace, const char* name);
  // Frees the directory (never the shared broken one).
  void Close();

  // The class's bytes (name in slash form, no ".class") or any entry into *inOutData with the
  // class-path buffer convention. 0 found, 10001 unusable, 10002 absent, -1 read failure.
  i32 LoadClass(const char* className, u32* inOutLength, u8** inOutData);
  i32 ReadEntry(const char* path, u32* inOutLength, u8** inOutData, bool ignoreCase);
  // The "!$*01" bundle in a new[] block, or 0 with *outLength 0; only a parsed directory is
  // looked at.
  u8* ReadClassBundle(u32* outLength);
  ooString* GetName() const { return fName; }

  // The shared broken directory, made at VM start and freed at shut-down.
  static void Startup();
  static void Shutdown();
};

#endif
