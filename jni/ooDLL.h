// Native libraries: the loaded-library list, loading with the JNI and agent load hooks, and
// the binding of native methods by their JNI names. "dll-lock" guards every search,
// insertion and removal of the list; dlopen and the hooks run without it and outside
// MustComplete, like a native call.
#ifndef OO_DLL_H
#define OO_DLL_H

#include "platform/ooTypes.h"

struct ooMethod;
struct ooString;

// One loaded (or loading) library. While its hooks run, fLoadingThread names the loading
// thread: only that thread binds methods to it, and other loads of the same file wait.
class ooDLL {
 public:
  virtual ~ooDLL();  // frees the owned texts and unlinks the record
  char* fFileName;       // the path given to dlopen; owned
  char* fLibraryName;    // the short name asked for; owned, may be 0
  char* fDirectory;      // the directory or full path asked for; owned, may be 0
  void* fHandle;         // dlopen's handle
  i32 fReferenceCount;   // 1 when loaded, plus one per further load of the same file
  u32 fLoadingThread;    // ooThread_GetCurrentID of the loader while hooks run; 0 once loaded
  ooDLL* fNext;

  static ooDLL* sList;   // newest first
};

void ooDLL_CreateLock();
// Loads or references a library: name alone is "lib<name>.so" found by the platform's
// search; directory and name "<directory>lib<name>.so" (directory ends with its separator);
// directory alone a full path. The handle, or 0 when it failed to load or its hooks refused.
// May block; runs native hooks.
void* ooDLL_LoadLibrary(const char* name, const char* directory);
// The same with String arguments (either may be null); non-zero when loaded. flag is unused.
int ooDLL_LoadLibraryFromString(ooString* name, ooString* directory, int flag);
// Always 0: the loader records no failure text for Java code.
const char* ooDLL_GetLastError();
// The function exported for method under its short, then its long JNI name by the loaded
// libraries, oldest record last; 0 when none has it.
void* ooDLL_FindNativeMethod(ooMethod* method);
void* ooDLL_LookupNativeMethod(void* handle, ooMethod* method);
// The short or long JNI name of method, in a block from ooMemory_Malloc the caller frees;
// 0 when no memory.
char* ooDLL_MakeJNIName(ooMethod* method, int shortForm);
// Shut-down: stops JVMPI posting, closes every library once and destroys "dll-lock".
void ooDLL_UnloadAll();

#endif
