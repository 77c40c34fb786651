// Set-up of every well-known test process, and the hand-built classes.
#include "wellknown_support.h"

#include <string.h>

#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "tests/unit/common/vm_world.h"

namespace {

// The throwables the VM makes stay instances of the loaded classes of classWorld: the entries of
// their classes and fields are resolved there, the rest are left to the tests' NameSpace.
void resolveThrowableEntries(ooNameSpace* classWorld) {
  ooNameSpace* testWorld = ooNameSpace::sInstance;
  ooNameSpace::sInstance = classWorld;
  for (u32 i = 0; i < kWK_Count; i++) {
    const ooWellKnownEntry& entry = kWellKnownEntries[i];
    std::string name = entry.fClassName;
    bool throwableClass = entry.fKind == ooTransitionVector::kClass &&
                          (name.size() > 5 && (name.compare(name.size() - 5, 5, "Error") == 0 ||
                                               (name.size() > 9 && name.compare(name.size() - 9, 9, "Exception") == 0)));
    bool throwableField = entry.fKind == ooTransitionVector::kInstanceField &&
                          (name == "java/lang/Throwable" || name == "java/lang/ExceptionInInitializerError" ||
                           name == "java/lang/reflect/InvocationTargetException");
    // Classes the library does not have yet stay unresolved.
    if (throwableClass || throwableField) Catch([&] { ooTransitionVector_Resolve(sWellKnownSlots[i], 0); });
  }
  ooNameSpace::sInstance = testWorld;
}

}  // namespace

// Made on first use rather than by a global environment: the death tests, which gtest runs
// first, start the VM from nothing in their children.
void EnsureWorld() {
  static bool sMade;
  if (sMade) return;
  sMade = true;
  StartTestVM();
  ooNameSpace* classWorld = ooNameSpace::sInstance;
  ASSERT_NE(ooNameSpace::Create(&ooNameSpace::sInstance), nullptr);
  ooTransitionVector_InitializeAll();
  resolveThrowableEntries(classWorld);
}

ooNameSpace* TestNameSpace() {
  EnsureWorld();
  return ooNameSpace::sInstance;
}


// ---------------------------------------------------------------------------------
// Hand-built classes

TestClass::TestClass(const char* name, TestClass* super, u32 instanceSize) {
  EnsureWorld();
  memset(fMethods, 0, sizeof(fMethods));
  memset(fFields, 0, sizeof(fFields));
  memset(fMVTable, 0, sizeof(fMVTable));
  memset(fStatics, 0, sizeof(fStatics));
  fClass = (ooClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooClass), 0);
  ooMemory::AddGlobalRef(ooMemory::sJavaHeap, fClass);
  fClass->fRecordSize = sizeof(ooClass);
  fClass->fName = Intern(name);
  fClass->fNameSpace = TestNameSpace();
  fClass->fFlags = ooClass::PUBLIC | ooClass::RESOLVED;
  fClass->fInternal = ooClass::RELATEDLOADED | ooClass::INITIALIZED;
  fClass->fSuperClass = super != nullptr ? super->fClass : nullptr;
  fClass->fInstanceSize = instanceSize;
  fClass->fMethods = fMethods;
  fClass->fFields = fFields;
  fClass->fStaticData = fStatics;
  ooCriticalSection_Init(&fClass->fClassLock, "Class::Lock");
  // The superclass's slots first, as linking lays them out.
  u32 size = 3;
  if (super != nullptr) {
    size = super->fClass->fVTableSize;
    memcpy(fMVTable, super->fMVTable, sizeof(fMVTable));
  }
  fMVTable[0] = (u32)(uintptr_t)fClass;
  fMVTable[1] = (u32)(uintptr_t)&fCVTable;
  fMVTable[2] = 0;
  fClass->fMVTable = fMVTable;
  fClass->fVTableSize = size;
  fCVTable.fClass = fClass;
  fCVTable.fMTable = fMVTable;
  fCVTable.fITable = nullptr;
  fClass->fCVTable = &fCVTable;
  ooNameSpace::AddClass(TestNameSpace(), fClass);
}

ooMethod* TestClass::AddMethod(const char* name, const char* descriptor, u16 flags, u32 slot) {
  ooMethod* method = &fMethods[fClass->fMethodCount++];
  method->fName = Intern(name);
  method->fSignature = Intern(descriptor);
  method->fFlags = flags;
  method->fClass = fClass;
  method->fOffset = slot;
  ooMethod::ComputeNumArgs(method);
  if (slot != 0) {
    fMVTable[slot] = (u32)(uintptr_t)method;
    if (slot >= fClass->fVTableSize) fClass->fVTableSize = slot + 1;
  }
  return method;
}

ooField* TestClass::AddField(const char* name, const char* descriptor, u16 flags, u32 offset) {
  ooField* field = &fFields[fClass->fFieldCount++];
  field->fName = Intern(name);
  field->fSignature = Intern(descriptor);
  field->fFlags = flags;
  field->fClass = fClass;
  if (flags & ooField::STATIC) {
    field->fAddress = fStatics + offset;
  } else {
    field->fOffset = offset;
  }
  return field;
}

ooObject* TestClass::NewObject() {
  return ooMemory::AllocObject(ooMemory::sJavaHeap, fClass->fInstanceSize, 0, (u32)(uintptr_t)&fCVTable);
}
