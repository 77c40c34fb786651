// Shared fixtures of the object tests: the Java heap (made once per test binary, generational,
// not compacting), the primordial thread record for try frames, a small hand-built class world
// in the heap, and a helper that runs code and reports the Java exception it threw.
#ifndef OBJECTS_SUPPORT_H
#define OBJECTS_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooHeapBlock.h"
#include "memory/ooMemory.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "tests/unit/common/vm_world.h"

// Reads of heap words the allocator may keep poisoned.
OO_NO_SANITIZE_ADDRESS inline u32 PeekWord(const void* address) { return *(const volatile u32*)address; }
inline u32 HeaderOf(const void* object) { return PeekWord((const u32*)object - 1); }

// Makes the heap, the thread record and the exception creators once.
void EnsureObjectWorld();

// Runs body inside a try frame: "" when it returned, else the class name of the Java
// throwable it threw ("<other>" for another kind of throw).
inline std::string Thrown(const std::function<void()>& body) { return ThrownBy(body); }

// The class world of the tests. Classes are heap objects with their own vtables; names are
// constant Strings. Every class is resolved and laid out.
struct ClassWorld {
  ooNameSpace* fNameSpace = nullptr;
  ooClass* fObject = nullptr;
  ooClass* fCloneable = nullptr;
  ooClass* fSerializable = nullptr;
  ooClass* fString = nullptr;
  ooClass* fNumber = nullptr;       // abstract, Serializable
  ooClass* fInteger = nullptr;      // extends Number
  ooClass* fPlain = nullptr;        // extends Object, no interfaces, one reference field at 8
  ooClass* fCloneablePlain = nullptr;  // Cloneable, fields at 8 (reference) and 12 (int)
  ooClass* fFinalizable = nullptr;  // Cloneable and finalizable: fields at 8, 12, link at 16
  ooClass* fInt = nullptr;
  ooClass* fLong = nullptr;
  ooClass* fChar = nullptr;
  ooClass* fByte = nullptr;

  // The one world of the binary, made on first use.
  static ClassWorld& Get();

  // A class record in the heap: its vtable, name and flags; instance fields laid out after
  // the header up to instanceSize.
  ooClass* MakeClass(const char* name, u16 flags, u16 internal, ooClass* super, std::vector<ooClass*> interfaces,
                     u32 instanceSize);
  ooClass* MakePrimitive(const char* name);
  // The array class of dims dimensions over element (made and cached along fArrayClass).
  ooClass* ArrayOf(ooClass* element, u32 dims = 1);
};

#endif
