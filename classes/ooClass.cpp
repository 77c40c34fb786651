// Class records: release of native data, the class lock, class-table hashes and the derived
// names. Every native block hanging off a record comes from ::operator new and is booked in its
// category; FreeNativeData is the only place that releases them. Class records never move
// (the collector pins them), so a record pointer stays valid across an allocation.
#include "classes/ooClass.h"

#include <string.h>
#include <zlib.h>

#include "classes/ooArrayClass.h"
#include "classes/ooByteCode.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "classes/ooPrimitiveClass.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "platform/ooCRC32.h"
#include "threads/ooObjMonitor.h"

namespace {

template <typename T>
void release(T*& field, ooNativeCategory category) {
  if (field == 0) return;
  ooMemory_RemoveNativeUsage(category, (void*)field);
  ::operator delete((void*)field);
  field = 0;
}

template <typename T>
void releaseUnbooked(T*& field) {
  ::operator delete((void*)field);
  field = 0;
}

const char* nameText(ooClass* klass) { return ooString_EnsureUTF8(klass->fName); }

}  // namespace

u32 ooClass_InitialVTable(ooNameSpace* nameSpace) {
  ooClass* classClass = nameSpace->fClassClass;
  return classClass != 0 ? (u32)classClass->fCVTable : 0;
}

void ooClass::FreeNativeData(ooClass* klass) {
  bool array = klass->IsArray();
  releaseUnbooked(klass->fDebugInfo);
  while (klass->fThrows != 0) {
    void* block = klass->fThrows;
    klass->fThrows = *(void**)block;
    release(block, kNativeClassMeta);
  }
  release(klass->fFields, kNativeFieldBlocks);  // an array class's table is its own too
  if (!array) {
    release(klass->fInterfaceNames, kNativeClassMeta);
    release(klass->fInnerClasses, kNativeClassMeta);
    klass->fInnerClassCount = 0;
    for (u32 i = 0; i < klass->fMethodCount && klass->fMethods != 0; i++) {
      ooMethod* method = &klass->fMethods[i];
      if ((method->fFlags & ooMethod::NATIVE) == 0) {
        ooByteCode::Free(method->fByteCode);
        method->fByteCode = 0;
      }
    }
    release(klass->fMethods, kNativeMethodBlocks);
  }
  release(klass->fCVTable, kNativeCVTables);
  release(klass->fMVTable, kNativeVTables);
  release(klass->fITable, kNativeITables);
  release(klass->fGCTable, kNativeGCTables);
  release(klass->fGCStaticTable, kNativeGCStaticTables);
  releaseUnbooked(klass->fReflectionCache);
  if (!array) {
    release(klass->fStaticData, kNativeStaticData);
    if (!klass->IsPrimitive() && klass->fRecordSize >= sizeof(ooJClass)) {
      ooJClass* jclass = static_cast<ooJClass*>(klass);
      release(jclass->fTags, kNativeConstPool);  // the value words share the tags' block
      jclass->fConstants = 0;
    }
  }
  ooCriticalSection_Destroy(&klass->fClassLock);
}

// A loader's classes share its monitor, the one its synchronized loadClass takes: defining,
// linking and resolving classes of one loader are one critical region. The loader is read from
// the record each time, since entering may collect and move it.
void ooClass::Lock(ooClass* klass) {
  if (klass->fClassLoader == 0) {
    ooCriticalSection_Enter(&klass->fClassLock);
  } else {
    ooObjMonitor_Enter(klass->fClassLoader);
  }
}

void ooClass::Unlock(ooClass* klass) {
  if (klass->fClassLoader == 0) {
    ooCriticalSection_Leave(&klass->fClassLock);
  } else {
    ooObjMonitor_Exit(klass->fClassLoader, 0);
  }
}

u32 ooClass::HashName(ooString* name, u32 tableSize) {
  const char* text = ooString_EnsureUTF8(name);
  return ooCRC32_String(text, ooString_UTFLength(name)) % tableSize;
}

// zlib's crc32 is the same reflected CRC-32 as ooCRC32_String and continues a running value,
// which the '[' prefix needs.
u32 ooClass::HashArrayName(ooClass* element, u32 dimensions, u32 tableSize) {
  static const Bytef kBrackets[32] = {'[', '[', '[', '[', '[', '[', '[', '[', '[', '[', '[',
                                      '[', '[', '[', '[', '[', '[', '[', '[', '[', '[', '[',
                                      '[', '[', '[', '[', '[', '[', '[', '[', '[', '['};
  uLong crc = crc32(0L, Z_NULL, 0);
  for (u32 left = dimensions; left != 0;) {
    u32 step = left < sizeof(kBrackets) ? left : sizeof(kBrackets);
    crc = crc32(crc, kBrackets, step);
    left -= step;
  }
  if (element->IsPrimitive()) {
    crc = crc32(crc, (const Bytef*)static_cast<ooPrimitiveClass*>(element)->fTypeLetter, 1);
  } else {
    const char* text = nameText(element);
    crc = crc32(crc, (const Bytef*)text, ooString_UTFLength(element->fName));
  }
  return (u32)crc % tableSize;
}

ooString* ooClass::GetSimpleName(ooClass* klass) {
  const char* text = nameText(klass);
  const char* slash = strrchr(text, '/');
  if (slash == 0) return klass->fName;
  return ooNameSpace::InternConstString(klass->fNameSpace, slash + 1, -1);
}

ooString* ooClass::GetPackageName(ooClass* klass) {
  if (klass->fPackageName == 0) {
    const char* text = nameText(klass);
    const char* slash = strrchr(text, '/');
    klass->fPackageName = ooNameSpace::InternConstString(klass->fNameSpace, text, slash ? (i32)(slash - text) : 0);
  }
  return ooString_UTFLength(klass->fPackageName) == 0 ? 0 : klass->fPackageName;
}

ooString* ooClass::GetTypeName(ooClass* klass, int qualified) {
  ooNameSpace* nameSpace = klass->fNameSpace;
  if (klass->IsArray()) {
    ooArrayClass* array = ooArrayClass::From(klass);
    ooString* name = GetTypeName(array->fElementClass, qualified);
    for (u32 i = 0; i < array->fDimensions; i++) name = ooNameSpace::InternConcat(nameSpace, name, "[]");
    return name;
  }
  if (!qualified) return GetSimpleName(klass);
  const char* text = nameText(klass);
  if (strchr(text, '/') == 0) return klass->fName;
  u32 length = ooString_UTFLength(klass->fName);
  char local[256];
  if (length < sizeof(local)) {
    for (u32 i = 0; i < length; i++) local[i] = text[i] == '/' ? '.' : text[i];
    return ooNameSpace::InternConstString(nameSpace, local, (i32)length);
  }
  return ooNameSpace::AddConstStringLocked(nameSpace, ooString_NewWithSeparators(klass->fName, 1));
}

ooString** ooClass::GetDebugInfo(ooClass* klass) {
  if (klass->fDebugInfo == 0) {
    ooString** info = (ooString**)::operator new(3 * sizeof(ooString*));
    info[0] = info[1] = info[2] = 0;
    klass->fDebugInfo = info;
  }
  return klass->fDebugInfo;
}
