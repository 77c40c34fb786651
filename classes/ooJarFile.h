// The handle through which class sources, -jar and the archive natives use one JAR (or ZIP)
// file: a file JAR named by its path, or bytes in memory that must outlive the handle. A handle
// is parsed at most once; one that cannot be used holds the shared broken directory and answers
// every lookup "unusable". Users hold "NameSpace::Lock" while they look up or read entries (a
// handle's stream position and the inflate area are shared).
#ifndef OO_JAR_FILE_H
#define OO_JAR_FILE_H

#include "platform/ooTypes.h"

struct ooJarDirectory;
struct ooJarIndex;
struct ooNameSpace;
struct ooObject;
struct ooOptions;
struct ooString;

// Modes of ooJarFile::GetNames.
enum { kJarClassNames = 1, kJarResourceNames = 2, kJarPackageNames = 3 };

struct ooJarFile {
  u32 fReserved[2];             // kept zero
  ooJarDirectory* fDirectory;   // 0 until parsed; the shared broken directory when unusable
  ooNameSpace* fNameSpace;
  ooString* fName;              // interned: the path, the given name or "memfs%d"; 0 when none
  char* fPath;                  // a file JAR's path as given (owned), for the deferred open; 0 else
  ooJarIndex* fIndex;           // the directory's hash index, made by the first lookup; 0 before

  // Records the namespace and the interned path; parses at once unless deferred.
  void Open(const char* path, ooNameSpace* nameSpace, bool deferred);
  // Parses the bytes; on failure the handle is unusable and has no name. A null name gives
  // "memfs%d" from a VM-wide counter that advances on every successful memory open.
  void OpenMemory(const u8* data, u32 size, ooNameSpace* nameSpace, const char* name);
  // Frees the directory (never the shared broken one) and the path.
  void Close();
  // Parses a deferred file JAR on first use; true when the JAR can be read.
  bool EnsureLoaded();

  // The class's bytes (name in slash form, no ".class") or any entry into *inOutData with the
  // class-path buffer convention. 0 found, 10001 unusable, 10002 absent, -1 read failure.
  i32 LoadClass(const char* className, u32* inOutLength, u8** inOutData);
  // path: "/" or "\" first is dropped, "../" takes the component before it along, "./" goes;
  // a name ending in ".class" is looked up among the classes.
  i32 ReadEntry(const char* path, u32* inOutLength, u8** inOutData, bool ignoreCase);
  // Counts of the parsed directory (0 when unusable); callers run EnsureLoaded first.
  i32 GetClassCount();
  i32 GetResourceCount();
  // A String[] of class names (prefix and name, no ".class"), resource names or package
  // prefixes (with their '/'), or 0 when unusable. May allocate (and so collect).
  ooObject* GetNames(int mode);
  // The "!$*01" bundle in a new[] block, or 0 with *outLength 0; only a JAR whose directory
  // is already parsed is looked at.
  u8* ReadClassBundle(u32* outLength);
  // The manifest's "Main-Class" (new[] block) after its attributes were applied, or 0.
  char* ReadManifest();
  ooString* GetName() const { return fName; }
  // The first file record of the kind with that prefix and name, through the index (made here
  // on first use; without memory for it, by a walk of the records). The directory is usable.
  const u32* FindRecord(const char* prefix, u32 prefixLength, const char* base, u32 baseLength, bool resource,
                        bool ignoreCase);

  // The shared broken directory, made at VM start and freed at shut-down.
  static void Startup();
  static void Shutdown();
};

// -jar with a JAR or ZIP: false when it cannot be opened or read; otherwise true with the
// manifest's main class (new[] block) or 0 in *outName.
bool ooOptions_ReadJarMainClass(ooOptions* record, const char* path, char** outName);

#endif
