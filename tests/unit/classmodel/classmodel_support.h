// Shared fixture of the class-model tests: one NameSpace per test binary, class records made
// by hand the way the class-file parser fills them, and name helpers.
#ifndef CLASSMODEL_SUPPORT_H
#define CLASSMODEL_SUPPORT_H

#include <stdlib.h>
#include <string.h>

#include <gtest/gtest.h>

#include <string>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooJClass.h"
#include "classes/ooNameSpace.h"
#include "classes/ooPrimitiveClass.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"

// The NameSpace of the test binary, made with the heaps by the environment below (no
// collector runs in these tests).
ooNameSpace* TestNameSpace();

// Registers a hand-made class in the NameSpace's class table.
void AddTestClass(ooClass* klass);

inline ooString* Intern(const char* text) { return ooNameSpace::InternConstString(TestNameSpace(), text, -1); }

inline std::string Text(ooString* string) {
  if (string == 0) return "<null>";
  const char* text = ooString_EnsureUTF8(string);  // before the length: it may make the text
  return std::string(text, ooString_UTFLength(string));
}

// A class record as the parser leaves it: name, NameSpace, access flags and the class lock.
inline ooJClass* NewTestClass(const char* name, u16 accessFlags) {
  ooJClass* klass = (ooJClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooJClass), 0);
  klass->fRecordSize = sizeof(ooJClass);
  klass->fName = Intern(name);
  klass->fNameSpace = TestNameSpace();
  klass->fAccessFlags = accessFlags;
  if (accessFlags & ooClass::ACC_PUBLIC) klass->fFlags |= ooClass::PUBLIC;
  ooCriticalSection_Init(&klass->fClassLock, "Class::Lock");
  return klass;
}

// The NameSpace's primitive class of the given type letter, made on first use.
inline ooClass* Primitive(char letter) {
  ooNameSpace* nameSpace = TestNameSpace();
  for (int i = 0; i < 9; i++) {
    const ooPrimitiveType& type = kPrimitiveTypes[i];
    if (type.fTypeLetter[0] != letter) continue;
    if (nameSpace->fPrimitiveClasses[i] == 0) {
      nameSpace->fPrimitiveClasses[i] = ooClass::NewPrimitiveClass(nameSpace, type.fName, type.fTypeLetter,
                                                                   type.fSlotSize, type.fValueSize, 1);
    }
    return nameSpace->fPrimitiveClasses[i];
  }
  return 0;
}

inline ooArrayClass* NewArray(ooClass* element, u32 dimensions) {
  ooClass* record = 0;
  ooClass* made = ooClass::NewArrayClass(TestNameSpace(), element, dimensions, &record, 0);
  EXPECT_EQ(made, record);
  return ooArrayClass::From(made);
}

#endif
