// Shared fixture of the well-known reference tests: the heaps, the primordial thread record, the
// preallocated throwables, one NameSpace and the filled table, made once per process on first
// use; class records built by hand in the NameSpace's class table; a catch helper.
#ifndef WELLKNOWN_SUPPORT_H
#define WELLKNOWN_SUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooThrowable.h"
#include "engine/ooJValue.h"
#include "engine/ooTransitionVector.h"
#include "engine/ooWellKnown.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"

// The world above; TestNameSpace makes it when needed.
void EnsureWorld();
ooNameSpace* TestNameSpace();

inline ooString* Intern(const char* text) { return ooNameSpace::InternConstString(TestNameSpace(), text, -1); }

inline std::string Text(ooString* string) {
  return string == nullptr ? std::string("<null>") : std::string(ooString_EnsureUTF8(string));
}

// Runs body with no NameSpace: a record that is still unresolved would throw there, so a body
// that succeeds resolved nothing.
template <typename Body>
void WithoutNameSpace(Body body) {
  ooNameSpace* saved = ooNameSpace::sInstance;
  ooNameSpace::sInstance = nullptr;
  body();
  ooNameSpace::sInstance = saved;
}

// A class record with a method table and the given instance size, in the NameSpace's class
// table (so it loads as a system class).
// Methods and fields are added with the two helpers below before the first use.
struct TestClass {
  ooClass* fClass;
  ooMethod fMethods[8];
  ooField fFields[8];
  u32 fMVTable[8];
  ooVTable fCVTable;
  u8 fStatics[16];

  TestClass(const char* name, TestClass* super, u32 instanceSize);
  // A method with the member flags; slot 0 gives none (the method table grows to hold slot).
  ooMethod* AddMethod(const char* name, const char* descriptor, u16 flags, u32 slot);
  // An instance field at offset, or (STATIC in flags) a static field in fStatics at offset.
  ooField* AddField(const char* name, const char* descriptor, u16 flags, u32 offset);
  ooObject* NewObject();
};

// The Java throwable that body throws, or nullptr.
template <typename Body>
ooObject* Catch(Body body) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    body();
    ooCatchHandler_Pop(&handler);
    return nullptr;
  }
  ooCatchHandler_Pop(&handler);
  return ooCatchHandler_GetException(&handler);
}

inline std::string ClassOf(ooObject* throwable) {
  return throwable == nullptr ? std::string("nothing") : std::string(ooObject::GetClassName(throwable));
}

inline std::string MessageOf(ooObject* throwable) { return Text(ooThrowable_GetDetailMessage(throwable)); }

#endif
