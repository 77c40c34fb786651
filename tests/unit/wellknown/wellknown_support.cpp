// Set-up of every well-known test process, and the test's class loading and member lookup that
// stand in for the NameSpace and the class model's searches (the resolver's seams).
#include "wellknown_support.h"

#include <string.h>

#include <map>
#include <string>

#include "engine/ooWellKnownSeams.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"

namespace {

class WellKnownEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_EQ(ooMemory_InitGlobals(), 1);
    ASSERT_EQ(ooMemory_Startup(), 1);
    ooThreadQueue::CreateLock();
    ooThreadUnix_InitializePrimordial();
    ooException::Initialize();
    ASSERT_NE(ooNameSpace::Create(&ooNameSpace::sInstance), nullptr);
    ooTransitionVector_InitializeAll();
  }
};

testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new WellKnownEnvironment);

std::map<std::string, ooClass*>& Classes() {
  static std::map<std::string, ooClass*> sClasses;
  return sClasses;
}
std::map<std::string, ooObject*>& Throwables() {
  static std::map<std::string, ooObject*> sThrowables;
  return sThrowables;
}
std::map<std::string, bool>& Missing() {
  static std::map<std::string, bool> sMissing;
  return sMissing;
}

void Throw(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

}  // namespace

ooNameSpace* TestNameSpace() { return ooNameSpace::sInstance; }

int TestLoading::sLoads;
int TestLoading::sMethodLookups;

void TestLoading::Register(ooClass* klass) { Classes()[Text(klass->fName)] = klass; }
void TestLoading::SetMissing(const char* name, bool missing) { Missing()[name] = missing; }
void TestLoading::SetThrowable(const char* name, ooObject* throwable) {
  if (throwable != nullptr) ooMemory::AddGlobalRef(ooMemory::sJavaHeap, throwable);
  Throwables()[name] = throwable;
}

// ---------------------------------------------------------------------------------
// The seams

ooClass* ooWellKnownSeam_LoadClass(ooNameSpace* nameSpace, const char* name, ooObject* classLoader) {
  TestLoading::sLoads++;
  ooObject* throwable = Throwables().count(name) ? Throwables()[name] : nullptr;
  if (throwable != nullptr) Throw(throwable);
  if (Missing().count(name) && Missing()[name]) return nullptr;
  return Classes().count(name) ? Classes()[name] : nullptr;
}

ooMethod* ooWellKnownSeam_FindMethod(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic) {
  TestLoading::sMethodLookups++;
  for (ooClass* c = klass; c != nullptr; c = c->fSuperClass) {
    for (u16 i = 0; i < c->fMethodCount; i++) {
      ooMethod* method = &c->fMethods[i];
      if (method->fName != name || method->fSignature != descriptor) continue;
      if (((method->fFlags & ooMethod::STATIC) != 0) != (wantStatic != 0)) {
        Throw(ooException::IncompatibleClassChange(ooString_EnsureUTF8(name)));
      }
      return method;
    }
  }
  Throw(ooException::NoSuchMethod(ooString_EnsureUTF8(klass->fName), ooString_EnsureUTF8(name),
                                  ooString_EnsureUTF8(descriptor)));
  return nullptr;
}

ooField* ooWellKnownSeam_FindField(ooClass* klass, ooString* name, ooString* descriptor, int wantStatic) {
  for (ooClass* c = klass; c != nullptr; c = c->fSuperClass) {
    for (u16 i = 0; i < c->fFieldCount; i++) {
      ooField* field = &c->fFields[i];
      if (field->fName != name || field->fSignature != descriptor) continue;
      if (((field->fFlags & ooField::STATIC) != 0) != (wantStatic != 0)) {
        Throw(ooException::IncompatibleClassChange(ooString_EnsureUTF8(name)));
      }
      return field;
    }
  }
  Throw(ooException::NoSuchField(ooString_EnsureUTF8(klass->fName), ooString_EnsureUTF8(name)));
  return nullptr;
}

ooMethod* ooWellKnownSeam_FindInterfaceMethodImpl(ooClass* receiver, ooMethod* method) {
  for (ooClass* c = receiver; c != nullptr; c = c->fSuperClass) {
    for (u16 i = 0; i < c->fMethodCount; i++) {
      ooMethod* candidate = &c->fMethods[i];
      if (candidate->fName == method->fName && candidate->fSignature == method->fSignature &&
          (candidate->fFlags & ooMethod::ABSTRACT) == 0) {
        return candidate;
      }
    }
  }
  Throw(ooException::IncompatibleClassChange(method->fName));
  return nullptr;
}

// ---------------------------------------------------------------------------------
// Hand-built classes

TestClass::TestClass(const char* name, TestClass* super, u32 instanceSize) {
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
  TestLoading::Register(fClass);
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
