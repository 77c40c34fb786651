// norq/util/JarFile natives: a QAR archive or a JAR/ZIP file, opened by name or from bytes,
// listed and read from Java. The object keeps the handle's address in jar (ooJarFile) or priv
// (ooQARFile). Each handle lives in one native block with, for an open from bytes, its own copy
// of the bytes behind it: the readers keep pointing into them while the Java array may move.
#include <new>
#include <string.h>

#include "classes/ooJarFile.h"
#include "classes/ooNameSpace.h"
#include "classes/ooQARFile.h"
#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooString.h"

namespace {

const u32 kQARFirstVersionMagic = 0x4F5AC0DA;

__attribute__((noreturn)) void throwObject(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

// A handle record followed by size bytes, from the native heap; 0 when none is left.
template <typename Handle>
Handle* newHandle(u32 size) {
  if (size > 0xFFFFFFFFu - sizeof(Handle)) return 0;
  u8* block = new (std::nothrow) u8[sizeof(Handle) + size];
  if (block == 0) return 0;
  memset(block, 0, sizeof(Handle));
  return (Handle*)block;
}

template <typename Handle>
u8* bytesBehind(Handle* handle) {
  return (u8*)handle + sizeof(Handle);
}

template <typename Handle>
void freeHandle(Handle* handle) {
  delete[](u8*) handle;
}

ooJarFile* jarOf(ooObject* self) { return (ooJarFile*)(uintptr_t)(u32)ooWellKnown_GetInt(kWK_JarFile_jar, self); }
ooQARFile* archiveOf(ooObject* self) {
  return (ooQARFile*)(uintptr_t)(u32)ooWellKnown_GetInt(kWK_JarFile_priv, self);
}

// Both fields resolved while self (and other) stay reachable.
void resolveFields(ooObject** self, ooObject** other) {
  ooWellKnown_Resolve(kWK_JarFile_jar, self, other);
  ooWellKnown_Resolve(kWK_JarFile_priv, self, other);
}

// Closes and frees whichever handles are open; each field is cleared before its handle goes.
void closeHandles(ooObject* self) {
  ooQARFile* archive = archiveOf(self);
  if (archive != 0) {
    ooWellKnown_SetInt(kWK_JarFile_priv, self, 0);
    archive->Close();
    freeHandle(archive);
  }
  ooJarFile* jar = jarOf(self);
  if (jar != 0) {
    ooWellKnown_SetInt(kWK_JarFile_jar, self, 0);
    jar->Close();
    freeHandle(jar);
  }
}

// The string's text in a new native block (NUL-terminated); OutOfMemoryError when none is left.
char* copyText(ooString* string) {
  const char* text = ooString_EnsureUTF8(string);
  u32 length = ooString_UTFLength(string);
  char* copy = (char*)ooMemory_Malloc(length + 1);
  memcpy(copy, text, length);
  copy[length] = 0;
  return copy;
}

bool endsWith(const char* text, const char* suffix) {
  u32 length = (u32)strlen(text);
  u32 suffixLength = (u32)strlen(suffix);
  return length >= suffixLength && memcmp(text + length - suffixLength, suffix, suffixLength) == 0;
}

}  // namespace

// A failure inside the readers, whatever it is, becomes FileNotFoundException with the name.
extern "C" void ooJarFile_openName(ooObject* self, ooString* name, i32 lazy) {
  if (name == 0) throwObject(ooException::NullPointer());
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = (ooObject*)name;
  resolveFields(&roots[0], &roots[1]);
  closeHandles(roots[0]);
  char* volatile text = copyText((ooString*)roots[1]);
  ooNativeTry attempt;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    ooNameSpace* nameSpace = ooNameSpace::sInstance;
    if (endsWith(text, ".qar")) {
      ooQARFile* archive = newHandle<ooQARFile>(0);
      if (archive == 0) throwObject(ooException::OutOfMemory());
      archive->Open(text, nameSpace);
      ooWellKnown_SetInt(kWK_JarFile_priv, roots[0], (i32)(uintptr_t)archive);
      ooWellKnown_SetInt(kWK_JarFile_jar, roots[0], 0);
    } else {
      ooJarFile* jar = newHandle<ooJarFile>(0);
      if (jar == 0) throwObject(ooException::OutOfMemory());
      jar->Open(text, nameSpace, lazy != 0);
      ooWellKnown_SetInt(kWK_JarFile_jar, roots[0], (i32)(uintptr_t)jar);
    }
    attempt.Pop();
  } else {
    attempt.Pop();
    ooMemory_Free(text);
    ooObject* replacement = ooException::FileNotFound((ooString*)roots[1]);
    roots.Pop();
    throwObject(replacement);
  }
  ooMemory_Free(text);
  roots.Pop();
}

// The bytes are copied into the handle's block: the readers keep using them after the call.
extern "C" void ooJarFile_openBytes(ooObject* self, ooArray* bytes, i32 offset, i32 length) {
  if (bytes == 0) throwObject(ooException::NullPointer());
  if (offset < 0 || length < 0 || length > bytes->fLength - offset) throwObject(ooException::ArrayIndexOutOfBounds());
  ooObject* array = bytes;
  resolveFields(&self, &array);
  bytes = (ooArray*)array;
  closeHandles(self);
  const u8* data = (const u8*)bytes->fByte + offset;
  bool archive = length > 4 && ((u32)data[0] << 24 | (u32)data[1] << 16 | (u32)data[2] << 8 | data[3]) ==
                                   kQARFirstVersionMagic;
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  // The handles come from the native heap, so the array stays in place until it is copied; the
  // opens intern names (and may collect), so the field is stored before them.
  if (archive) {
    ooQARFile* handle = newHandle<ooQARFile>((u32)length);
    if (handle == 0) throwObject(ooException::OutOfMemory());
    memcpy(bytesBehind(handle), data, (u32)length);
    ooWellKnown_SetInt(kWK_JarFile_priv, self, (i32)(uintptr_t)handle);
    handle->OpenMemory(bytesBehind(handle), (u32)length, nameSpace, "<unnamed>");
  } else {
    ooJarFile* handle = newHandle<ooJarFile>((u32)length);
    if (handle == 0) throwObject(ooException::OutOfMemory());
    memcpy(bytesBehind(handle), data, (u32)length);
    ooWellKnown_SetInt(kWK_JarFile_jar, self, (i32)(uintptr_t)handle);
    handle->OpenMemory(bytesBehind(handle), (u32)length, nameSpace, 0);
  }
}

// True only when an open reader can be used.
extern "C" i32 ooJarFile_ensureLoaded(ooObject* self) {
  resolveFields(&self, 0);
  ooQARFile* archive = archiveOf(self);
  if (archive != 0) return archive->fReader != 0;
  ooJarFile* jar = jarOf(self);
  if (jar == 0) return 0;
  return jar->EnsureLoaded() ? 1 : 0;
}

extern "C" void ooJarFile_close(ooObject* self) {
  resolveFields(&self, 0);
  closeHandles(self);
}

extern "C" i32 ooJarFile_getNumberOfClasses(ooObject* self) {
  resolveFields(&self, 0);
  ooQARFile* archive = archiveOf(self);
  if (archive != 0) return archive->GetClassCount();
  ooJarFile* jar = jarOf(self);
  if (jar == 0 || !jar->EnsureLoaded()) return 0;
  return jar->GetClassCount();
}

extern "C" i32 ooJarFile_getNumberOfResources(ooObject* self) {
  resolveFields(&self, 0);
  ooQARFile* archive = archiveOf(self);
  if (archive != 0) return archive->GetResourceCount();
  ooJarFile* jar = jarOf(self);
  if (jar == 0 || !jar->EnsureLoaded()) return 0;
  return jar->GetResourceCount();
}

namespace {

// An archive's names gathered as C text in one native block (each NUL-terminated), so that
// the Strings are made after the archive's lock is left.
struct NameList {
  char* fText;
  u32 fUsed;
  u32 fCapacity;
  i32 fCount;
  bool fFailed;
};

void gatherName(void* context, const char* name) {
  NameList* list = (NameList*)context;
  u32 length = (u32)strlen(name) + 1;
  if (list->fFailed) return;
  if (list->fUsed + length > list->fCapacity) {
    u32 capacity = list->fCapacity * 2 + length + 256;
    char* text = (char*)ooMemory_MallocNoThrow(capacity);
    if (text == 0) {
      list->fFailed = true;
      return;
    }
    if (list->fText != 0) {
      memcpy(text, list->fText, list->fUsed);
      ooMemory_Free(list->fText);
    }
    list->fText = text;
    list->fCapacity = capacity;
  }
  memcpy(list->fText + list->fUsed, name, length);
  list->fUsed += length;
  list->fCount++;
}

ooObject* archiveNames(ooQARFile* archive, int mode) {
  NameList list = {0, 0, 0, 0, false};
  archive->VisitNames(mode, gatherName, &list);
  if (list.fFailed) {
    ooMemory_Free(list.fText);
    throwObject(ooException::OutOfMemory());
  }
  ooNativeRoots<1> roots;
  roots.Push();
  ooNativeTry attempt;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    roots[0] = ooArray_New(ooNameSpace::sInstance->fStringArrayClass, list.fCount);
    const char* name = list.fText;
    for (i32 i = 0; i < list.fCount; i++) {
      u32 length = (u32)strlen(name);
      ooObject* string = (ooObject*)ooString_New(name, (i32)length);
      ooArray* array = (ooArray*)roots[0];
      ooMemory_SetReference(array, &array->fObject[i], string);
      name += length + 1;
    }
    attempt.Pop();
  } else {
    attempt.Pop();
    ooMemory_Free(list.fText);
    roots.Pop();
    attempt.Rethrow();
  }
  ooMemory_Free(list.fText);
  return roots.PopResult(roots[0]);
}

ooObject* names(ooObject* self, int mode) {
  resolveFields(&self, 0);
  ooQARFile* archive = archiveOf(self);
  if (archive != 0) return archiveNames(archive, mode == kJarClassNames ? kQARClasses : kQARResources);
  ooJarFile* jar = jarOf(self);
  if (jar == 0) return 0;
  return jar->GetNames(mode);
}

// getClass and getResource: the entry read under "NameSpace::Lock" into a native block, the
// byte[] made after the lock is left. Absent entries, unusable readers and a failed allocation
// all give null.
ooObject* readEntry(ooObject* self, ooString* name, bool isClass) {
  if (name == 0) throwObject(ooException::NullPointer());
  ooObject* nameObject = (ooObject*)name;
  resolveFields(&self, &nameObject);
  ooQARFile* archive = archiveOf(self);
  ooJarFile* jar = jarOf(self);
  if (archive == 0 && jar == 0) return 0;
  char* text = copyText((ooString*)nameObject);
  u8* data = 0;
  u32 length = 0;
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooNameSpace::EnterLock(nameSpace);
  i32 result;
  if (jar != 0) {
    result = isClass ? jar->LoadClass(text, &length, &data) : jar->ReadEntry(text, &length, &data, false);
  } else {
    result = isClass ? archive->LoadClass(text, &length, &data) : archive->LoadResource(text, &length, &data);
  }
  ooNameSpace::LeaveLock(nameSpace);
  ooMemory_Free(text);
  if (result != kLoadFound) {
    delete[] data;
    return 0;
  }
  u8* volatile block = data;
  volatile u32 size = length;
  ooObject* volatile array = 0;
  ooNativeTry attempt;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    ooArray* bytes = ooArray_New(nameSpace->fByteArrayClass, (i32)size);
    memcpy(bytes->fByte, block, size);
    array = bytes;
    attempt.Pop();
  } else {
    attempt.Pop();
    array = 0;
  }
  delete[] block;
  return array;
}

}  // namespace

extern "C" ooObject* ooJarFile_getClassNames(ooObject* self) { return names(self, kJarClassNames); }

extern "C" ooObject* ooJarFile_getResourceNames(ooObject* self) { return names(self, kJarResourceNames); }

extern "C" ooObject* ooJarFile_getClass(ooObject* self, ooString* name) { return readEntry(self, name, true); }

extern "C" ooObject* ooJarFile_getResource(ooObject* self, ooString* name) { return readEntry(self, name, false); }

extern "C" ooObject* ooJarFile_getName(ooObject* self) {
  resolveFields(&self, 0);
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooNameSpace::EnterLock(nameSpace);
  ooJarFile* jar = jarOf(self);
  ooQARFile* archive = archiveOf(self);
  ooString* name = jar != 0 ? jar->GetName() : archive != 0 ? archive->fName : 0;
  ooNameSpace::LeaveLock(nameSpace);
  return (ooObject*)name;
}

namespace {

ooNativeMethodEntry kRows[] = {
    {"open", "(Ljava/lang/String;I)V", (void*)ooJarFile_openName},
    {"open", "([BII)V", (void*)ooJarFile_openBytes},
    {"ensureLoaded", "()Z", (void*)ooJarFile_ensureLoaded},
    {"close", "()V", (void*)ooJarFile_close},
    {"getNumberOfClasses", "()I", (void*)ooJarFile_getNumberOfClasses},
    {"getNumberOfResources", "()I", (void*)ooJarFile_getNumberOfResources},
    {"getClassNames", "()[Ljava/lang/String;", (void*)ooJarFile_getClassNames},
    {"getResourceNames", "()[Ljava/lang/String;", (void*)ooJarFile_getResourceNames},
    {"getClass", "(Ljava/lang/String;)[B", (void*)ooJarFile_getClass},
    {"getResource", "(Ljava/lang/String;)[B", (void*)ooJarFile_getResource},
    {"getName", "()Ljava/lang/String;", (void*)ooJarFile_getName},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_norq_util_JarFile = {"norq/util/JarFile", kRows, 0, 0};
