// The handle through which class sources, -jar and the archive natives use one QAR archive.
// A handle whose open failed has no reader and answers every lookup with "not found".
// Users hold the namespace's "NameSpace::Lock" while they read (the count and name
// operations take it themselves).
#ifndef OO_QAR_FILE_H
#define OO_QAR_FILE_H

#include "classes/ooQARReader.h"
#include "platform/ooTypes.h"

struct ooNameSpace;
struct ooOptions;
struct ooString;

// Results of the class-path loaders.
enum {
  kLoadFound = 0,
  kLoadUnusable = 10001,
  kLoadNotFound = 10002,
  kLoadOutOfMemory = 10003,
};

struct ooQARFile {
  ooNameSpace* fNameSpace;
  ooString* fName;       // interned: the path or the given name; 0 when no namespace was given
  ooQARReader* fReader;  // 0 when closed or when the open failed

  // Prints "[QAR] Failed read qar file \"%s\": <reason>" (or "... memory based qar file
  // ...") when the archive cannot be used. An unnamed memory archive is named "memsrc".
  void Open(const char* path, ooNameSpace* nameSpace);
  void OpenMemory(const u8* data, u32 size, ooNameSpace* nameSpace, const char* name);
  void Close();

  // The class image (with its prefix) or the resource of that name into *inOutData, with
  // the buffer convention of ooQARReader::LoadEntry: *inOutLength is the capacity passed in
  // and the length delivered. kLoadFound or kLoadNotFound.
  i32 LoadClass(const char* className, u32* inOutLength, u8** inOutData);
  i32 LoadResource(const char* resourceName, u32* inOutLength, u8** inOutData);
  // The "!$*01" bundle in a new[] block, or 0 with *outLength 0.
  u8* ReadClassBundle(u32* outLength);
  // The manifest's "Main-Class" (new[] block) after its attributes were applied, or 0.
  char* ReadManifest();

  i32 GetClassCount();
  i32 GetResourceCount();
  // The names of GetNames (mode kQARClasses or kQARResources) as C text; the count visited.
  i32 VisitNames(int mode, ooQARNameVisitor visitor, void* context);
};

// -jar with a ".qar" archive: false when it cannot be opened; otherwise true with the
// manifest's main class (new[] block) or 0 in *outName.
bool ooOptions_ReadQARMainClass(ooOptions* record, const char* path, char** outName);

#endif
