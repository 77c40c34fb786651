// Native libraries; see the header.
#include "jni/ooDLL.h"

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooPendingRecords.h"
#include "jni/ooJNIInvoke.h"
#include "launcher/ooPendingStages.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"

// Loads shared libraries, runs their start-up hooks and finds the functions that implement native
// methods. A load builds a file name and searches sList. It then either adds a reference to the
// record found or inserts a new one, opens the file and runs the hooks, and the record stays only
// if they succeed. Binding walks the same list and tries each usable handle with a generated JNI
// name. The record's fLoadingThread ties the two paths together: it keeps other threads away until
// the hooks have finished. ooDLL_CreateLock has to run first, because without the lock object
// lock() and unlock() do nothing.
ooDLL* ooDLL::sList;

namespace {

ooCriticalSection* sLock;  // "dll-lock"; 0 before start-up and after shut-down

// Does nothing while sLock is 0, so callers get no mutual exclusion before ooDLL_CreateLock or
// after ooDLL_UnloadAll.
void lock() {
  if (sLock != 0) ooCriticalSection_Enter(sLock);
}

void unlock() {
  if (sLock != 0) ooCriticalSection_Leave(sLock);
}

bool verbose() { return ooOptions::sInstance.fVerboseDLL != 0; }

char* copyOrNull(const char* text) {
  if (text == 0) return 0;
  u32 size = (u32)strlen(text) + 1;
  char* copy = (char*)ooMemory_Malloc(size);
  memcpy(copy, text, size);
  return copy;
}

// Under "dll-lock".
ooDLL* findRecord(const char* fileName) {
  for (ooDLL* record = ooDLL::sList; record != 0; record = record->fNext) {
    if (strcmp(record->fFileName, fileName) == 0) return record;
  }
  return 0;
}

// The destructor unlinks the record from sList, so the delete itself has to happen under the lock.
void deleteRecord(ooDLL* record) {
  lock();
  delete record;
  unlock();
}

// Runs one hook; a hook may block, so MustComplete is released around it.
bool callOnLoad(void* function, bool jvmOnLoad) {
  // The count returned here is handed back after the hook, so the thread regains exactly the
  // MustComplete depth it had.
  int levels = ooThread_ReleaseMustComplete();
  // The two hooks report success differently: JVM_OnLoad's call succeeds with 0, while
  // ooJNI_CallOnLoad already answers a bool.
  bool ok = jvmOnLoad ? ooJNI_CallJVMOnLoad(function) == 0 : ooJNI_CallOnLoad(function);
  ooThread_RestoreMustComplete(levels);
  return ok;
}

// A growable text for JNI names, which have no fixed bound.
struct NameBuffer {
  char* fText;
  u32 fLength;
  u32 fCapacity;
  bool fFailed;

  void Append(char c) {
    // Failure is sticky: after one failed allocation later appends do nothing, so callers test
    // fFailed once at the end. fText still points to the old block, which they must free.
    if (fFailed) return;
    // Grows while one byte is still spare: with a capacity of 256, the append at length 255 first
    // moves the text to a 512-byte block.
    if (fLength + 1 >= fCapacity) {
      u32 capacity = fCapacity * 2;
      char* text = (char*)ooMemory_MallocNoThrow(capacity);
      if (text == 0) {
        fFailed = true;
        return;
      }
      memcpy(text, fText, fLength);
      ooMemory_Free(fText);
      fText = text;
      fCapacity = capacity;
    }
    fText[fLength++] = c;
  }
  // Stops at the terminator without copying it, so the finished name needs its zero appended as a
  // single char.
  void Append(const char* text) {
    while (*text != 0) Append(*text++);
  }
  // The UTF-16 units [start, end) of string, escaped for a JNI name.
  void AppendEscaped(ooString* string, u32 start, u32 end) {
    static const char kHex[] = "0123456789abcdef";
    u32 count = ooString_Length(string);
    u16* chars = (u16*)ooMemory_MallocNoThrow(count * 2 + 2);
    if (chars == 0) {
      fFailed = true;
      return;
    }
    ooString_GetChars(string, chars);
    // Clamping lets a caller pass 0xFFFFFFFF to mean "to the end of the string".
    if (end > count) end = count;
    for (u32 i = start; i < end; i++) {
      u16 c = chars[i];
      // The class name "a_b/C" becomes "a_1b_C": the separator turns into a plain underscore, so a
      // real underscore needs its own escape to stay distinct.
      if (c == '/') {
        Append('_');
      } else if (c == '_') {
        Append("_1");
      } else if (c == ';') {
        Append("_2");
      } else if (c == '[') {
        Append("_3");
      } else if (c >= 0x25 && c <= 0x7F) {
        Append((char)c);
      } else {
        // Other units become "_0" and four lower-case hex digits, highest first. '$' is 0x24, just
        // below the range above, and gives "_00024".
        Append("_0");
        for (int shift = 12; shift >= 0; shift -= 4) Append(kHex[(c >> shift) & 15]);
      }
    }
    ooMemory_Free(chars);
  }
};

// The index of ')' in the descriptor, or its length.
u32 descriptorArgumentsEnd(ooString* descriptor) {
  u32 count = ooString_Length(descriptor);
  u16* chars = (u16*)ooMemory_MallocNoThrow(count * 2 + 2);
  if (chars == 0) return count;
  ooString_GetChars(descriptor, chars);
  // Starts at 1 to pass the '('. For "(ILjava/lang/String;)V" the result is 20, so units 1 to 19
  // are the parameters.
  u32 end = 1;
  while (end < count && chars[end] != ')') end++;
  ooMemory_Free(chars);
  return end;
}

}  // namespace

ooDLL::~ooDLL() {
  ooMemory_Free(fFileName);
  ooMemory_Free(fLibraryName);
  ooMemory_Free(fDirectory);
  // Walks the links rather than the records, so removing the head and removing a later record are
  // the same assignment.
  for (ooDLL** link = &sList; *link != 0; link = &(*link)->fNext) {
    if (*link == this) {
      *link = fNext;
      break;
    }
  }
}

void ooDLL_CreateLock() {
  if (sLock == 0) sLock = new ooCriticalSection("dll-lock");
}

void* ooDLL_LoadLibrary(const char* name, const char* directory) {
  if (directory == 0 && name == 0) return 0;
  // "lib" and ".so" take six characters; the 7 and the final 1 leave room for the terminator and
  // one spare byte. "net" without a directory gets 11 bytes for "libnet.so", which needs 10.
  u32 size = (directory != 0 ? (u32)strlen(directory) : 0) + (name != 0 ? (u32)strlen(name) + 7 : 0) + 1;
  char* fileName = (char*)ooMemory_Malloc(size);
  if (directory == 0) {
    snprintf(fileName, size, "lib%s.so", name);
  } else if (name != 0) {
    snprintf(fileName, size, "%slib%s.so", directory, name);
  } else {
    snprintf(fileName, size, "%s", directory);
  }
  if (fileName[0] == 0) {
    ooMemory_Free(fileName);
    return 0;
  }
  const char* threadName = ooThread_GetCurrentName();
  u32 self = ooThread_GetCurrentID();

  // Find the file's record, or insert one marked as ours while it loads. A record another
  // thread is still loading is waited for: its hooks decide whether it stays.
  ooDLL* record;
  for (;;) {
    lock();
    record = findRecord(fileName);
    // Leaves the loop with the lock still held, so no other thread can insert the same file
    // between this search and the insertion below. A hook that loads its own library passes too,
    // since waiting for itself would never end.
    if (record == 0 || record->fLoadingThread == 0 || record->fLoadingThread == self) break;
    unlock();
    int levels = ooThread_ReleaseMustComplete();
    ooThread_SleepShort();
    ooThread_RestoreMustComplete(levels);
  }
  if (record != 0) {
    record->fReferenceCount++;
    void* handle = record->fHandle;
    unlock();
    if (verbose()) ooFormat_printf("[%s: Referenced DLL %s]\n", threadName, fileName);
    // The existing record has its own copy of the path, so this one is not needed.
    ooMemory_Free(fileName);
    return handle;
  }
  record = new ooDLL();
  // The record takes over fileName; from here deleteRecord frees it.
  record->fFileName = fileName;
  record->fLibraryName = copyOrNull(name);
  record->fDirectory = copyOrNull(directory);
  record->fHandle = 0;
  record->fReferenceCount = 1;
  // Set before the record becomes visible in the list, so another thread loading this file waits
  // instead of taking a handle that is still 0.
  record->fLoadingThread = self;
  record->fNext = ooDLL::sList;
  ooDLL::sList = record;
  unlock();

  int levels = ooThread_ReleaseMustComplete();
  void* handle = dlopen(fileName, RTLD_LAZY);
  // Read straight after the failed dlopen, because dlerror describes the latest failure only.
  const char* error = handle == 0 ? dlerror() : 0;
  ooThread_RestoreMustComplete(levels);
  if (handle == 0) {
    // Printed before deleteRecord, which frees fileName along with the record.
    if (verbose()) ooFormat_printf("[%s: Error loading DLL %s : %s]\n", threadName, fileName, error);
    deleteRecord(record);
    return 0;
  }
  // Stored before the hooks run, so native methods called from a hook on this thread can already
  // bind to this library.
  record->fHandle = handle;

  typedef int (*Register)(int, ooNameSpace*);
  Register quirnRegister = (Register)dlsym(handle, "QuirnRegister");
  void* jniOnLoad = dlsym(handle, "JNI_OnLoad");
  void* jvmOnLoad = dlsym(handle, "JVM_OnLoad");
  // Runs ahead of both OnLoad hooks; its result does not affect whether the load succeeds.
  if (quirnRegister != 0) quirnRegister(0x204, ooNameSpace::sInstance);

  bool ok = true;
  if (jniOnLoad != 0) {
    if (verbose()) ooFormat_printf("[Calling %s in DLL : %s]\n", "JNI_OnLoad", fileName);
    ok = callOnLoad(jniOnLoad, false);
    if (verbose()) {
      ooFormat_printf(ok ? "[Returned from %s in DLL : %s]\n" : "[Error returned from %s in DLL : %s]\n", "JNI_OnLoad",
                      fileName);
    }
  }
  if (ok && jvmOnLoad != 0) {
    if (verbose()) ooFormat_printf("[Calling %s for DLL : %s]\n", "JVM_OnLoad", fileName);
    ok = callOnLoad(jvmOnLoad, true);
    if (verbose()) {
      ooFormat_printf(ok ? "[Returned from %s in DLL : %s]\n" : "[Error returned from %s in DLL : %s]\n", "JVM_OnLoad",
                      fileName);
    }
    if (!ok) ooJVMPI_StopPosting();
  }
  if (!ok) {
    if (verbose()) ooFormat_printf("[Failed to resolve DLL %s]\n", fileName);
    // fLoadingThread is still set, so until the record is gone other threads neither bind to the
    // closed handle nor return it.
    dlclose(handle);
    deleteRecord(record);
    return 0;
  }
  lock();
  // Ends the loading state: waiting loads now find the record and reference it, and every thread
  // may bind to it.
  record->fLoadingThread = 0;
  unlock();
  if (verbose()) ooFormat_printf("[%s: Loaded DLL %s]\n", threadName, fileName);
  return handle;
}

int ooDLL_LoadLibraryFromString(ooString* name, ooString* directory, int flag) {
  const char* nameText = name != 0 ? ooString_EnsureUTF8(name) : 0;
  const char* directoryText = directory != 0 ? ooString_EnsureUTF8(directory) : 0;
  return ooDLL_LoadLibrary(nameText, directoryText) != 0 ? 1 : 0;
}

const char* ooDLL_GetLastError() { return 0; }

char* ooDLL_MakeJNIName(ooMethod* method, int shortForm) {
  // For method bar_x with signature "(I)V" in class p/Foo, the short name is "Java_p_Foo_bar_1x"
  // and the long one adds "__I". The return type is left out.
  NameBuffer buffer = {(char*)ooMemory_MallocNoThrow(256), 0, 256, false};
  if (buffer.fText == 0) return 0;
  buffer.Append("Java_");
  buffer.AppendEscaped(method->fClass->fName, 0, 0xFFFFFFFF);
  buffer.Append('_');
  buffer.AppendEscaped(method->fName, 0, 0xFFFFFFFF);
  if (!shortForm) {
    buffer.Append("__");
    buffer.AppendEscaped(method->fSignature, 1, descriptorArgumentsEnd(method->fSignature));
  }
  buffer.Append('\0');
  if (buffer.fFailed) {
    ooMemory_Free(buffer.fText);
    return 0;
  }
  return buffer.fText;
}

void* ooDLL_LookupNativeMethod(void* handle, ooMethod* method) {
  // The short name is tried first; the long one, which carries the parameter types, matters when
  // overloaded natives need telling apart.
  for (int shortForm = 1; shortForm >= 0; shortForm--) {
    char* name = ooDLL_MakeJNIName(method, shortForm);
    if (name == 0) return 0;
    void* function = dlsym(handle, name);
    if (function != 0) {
      if (verbose()) {
        ooFormat_printf("[%s: Dynamic-linking native method %s.%s] -> %s\n", ooThread_GetCurrentName(),
                        ooString_EnsureUTF8(method->fClass->fName), ooString_EnsureUTF8(method->fName), name);
      }
      ooMemory_Free(name);
      return function;
    }
    ooMemory_Free(name);
  }
  return 0;
}

void* ooDLL_FindNativeMethod(ooMethod* method) {
  u32 self = ooThread_GetCurrentID();
  void* function = 0;
  // Held across the whole walk, lookups included, so deleteRecord cannot free a record while it is
  // being examined.
  lock();
  for (ooDLL* record = ooDLL::sList; record != 0 && function == 0; record = record->fNext) {
    // A record without a handle is still inside dlopen.
    if (record->fHandle == 0) continue;
    // A library whose hooks still run binds only for the thread loading it.
    if (record->fLoadingThread != 0 && record->fLoadingThread != self) continue;
    function = ooDLL_LookupNativeMethod(record->fHandle, method);
  }
  unlock();
  return function;
}

void ooDLL_UnloadAll() {
  while (ooDLL::sList != 0) {
    ooDLL* record = ooDLL::sList;
    // One dlclose matches the one dlopen behind each record; fReferenceCount counts further
    // requests that never reopened the file.
    if (record->fHandle != 0) dlclose(record->fHandle);
    // The destructor moves sList on to the next record, which is what ends this loop.
    delete record;
  }
  if (sLock != 0) {
    delete sLock;
    sLock = 0;
  }
}
