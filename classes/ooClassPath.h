// The class path: the NameSpace's ordered list of class sources (archives, JAR files,
// directories), searched in order for classes and resources. Lookups run under
// "NameSpace::Lock"; a source is fully built before it is linked at the end of the list.
#ifndef OO_CLASS_PATH_H
#define OO_CLASS_PATH_H

#include "platform/ooTypes.h"

struct ooClassSource;
struct ooNameSpace;
struct ooObject;
struct ooOptions;

// The in/out buffer of class and resource lookups: the caller's block and its capacity; a
// source needing more stores a new operator new[] block here.
struct ooClassBuffer {
  u8* fData;
  u32 fCapacity;

  static const u32 kStaticSize = 5000;
  // Points the descriptor at the shared static area (users hold "NameSpace::Lock").
  static void Init(ooClassBuffer* buffer);
  // Frees a block that is not the static area and points the descriptor back at it.
  static void Release(ooClassBuffer* buffer);
  // Takes over the block a source answered when it is not the buffer's own (a larger one), so
  // that Release frees it even when a later step throws.
  static void Adopt(ooClassBuffer* buffer, u8* data, u32 length);
};

struct ooClassPath {
  ooClassSource* fFirst;
  ooClassSource* fLast;
  i32 fCount;

  // Links source at the front or the end unless one with the same boot flag and path is
  // present (then source is deleted and false answered).
  static bool Add(ooClassPath* path, ooClassSource* source, bool atFront);
  // data/length: in the caller's buffer and capacity, out the bytes; bootFlag: in boot-only,
  // out the answering source's boot flag.
  static bool FindClass(ooClassPath* path, const char* name, u8** data, u32* length, int* bootFlag);
  static bool FindResource(ooClassPath* path, const char* name, u8** data, u32* length, bool bootOnly);
  static bool GetResourcePath(ooClassPath* path, const char* name, char** buffer, u32* size);
  // The preloaded-class bundle of every boot source (every source when the boot rule is
  // disabled), in order (start-up; skip: load nothing).
  static void LoadPreloadedClasses(ooNameSpace* nameSpace, int skip);
  // A new String[] of the sources' paths, in order.
  static ooObject* GetPaths(ooClassPath* path);
  // Deletes every source (NameSpace teardown).
  static void Destroy(ooClassPath* path);

  // Whether the property "quirn.disable.bootclasspath" exists, asked by the first lookup
  // and kept for the life of the process: -1 until asked, then 0 or 1.
  static i8 sBootRuleDisabled;
};

// Appends each element of a ':'-separated list as a class source; answers 1. A non-boot JAR
// that joins the path brings the entries of its manifest's "Class-Path" right after it.
int ooClassPath_AddPathList(ooOptions* record, const char* pathList, ooNameSpace* nameSpace, int bootFlag);
// Appends the entries of a "Class-Path" value (blank-separated relative URLs) of the archive
// at archivePath as non-boot sources: a relative entry is taken from the archive's directory
// (from the working directory when archivePath is 0), "file:" URLs lose their scheme and other
// URLs are skipped. Each JAR added brings its own manifest's entries in turn; a JAR already on
// the path, or on the chain of manifests that led to it, is not followed again.
void ooClassPath_AddManifestClassPath(ooOptions* record, const char* value, const char* archivePath,
                                      ooNameSpace* nameSpace);

#endif
