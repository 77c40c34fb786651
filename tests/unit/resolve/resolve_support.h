// Shared fixture of the resolution tests: the heaps, the primordial thread record, one
// NameSpace and the exception creators, made once per process; class records, member arrays
// and constant pools built by hand the way the parser and field layout leave them.
#ifndef RESOLVE_SUPPORT_H
#define RESOLVE_SUPPORT_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooThrowable.h"
#include "engine/ooFrame.h"
#include "engine/ooLinkFrame.h"
#include "objects/ooString.h"

ooNameSpace* TestNameSpace();
inline ooString* Intern(const char* text) { return ooNameSpace::InternConstString(TestNameSpace(), text, -1); }

// ---------------------------------------------------------------------------------
// The class table: records the loader finds by name.

void RegisterClass(ooClass* klass);
// Takes a class out of the table again.
void UnregisterClass(ooClass* klass);

// ---------------------------------------------------------------------------------
// Records.

struct MemberShape {
  const char* fName;
  const char* fDescriptor;
  u16 fFlags;  // member-flag encoding
};

// A class laid out and linked, in the class table: superclass and interfaces bound,
// initialised unless told.
// Access flags are the class file's (ACC_PUBLIC, ACC_SUPER, ACC_INTERFACE).
ooJClass* NewClass(const char* name, u16 accessFlags, ooClass* superClass, std::initializer_list<ooClass*> interfaces = {},
                   bool initialized = true, ooObject* loader = nullptr);
// An array class as the loader leaves it, in the class table.
ooArrayClass* NewArrayOf(ooClass* element, u32 dimensions);
// The NameSpace's int class, made without preparation on first use.
ooClass* IntClass();
ooMethod* SetMethods(ooClass* klass, std::initializer_list<MemberShape> methods);
ooField* SetFields(ooClass* klass, std::initializer_list<MemberShape> fields);
// An interface table {count + 1, entries...} for a class.
void SetITable(ooClass* klass, const std::vector<ooMethod*>& entries);

// A constant pool being built; Install hands it to a class.
class Pool {
 public:
  Pool() : fValues(1, 0), fTags(1, 0) {}
  u16 Raw(u8 tag, u32 value) {
    fValues.push_back(value);
    fTags.push_back(tag);
    return (u16)(fValues.size() - 1);
  }
  u16 Text(const char* text, u8 tag = ooJClass::kUtf8) { return Raw(tag, (u32)Intern(text)); }
  u16 Class(const char* name) { return Raw(ooJClass::kClass, (u32)Intern(name)); }
  u16 NameAndType(const char* name, const char* descriptor) {
    u16 n = Text(name);
    return Raw(ooJClass::kNameAndType, n | (u32)Text(descriptor) << 16);
  }
  u16 Member(u8 tag, const char* className, const char* name, const char* descriptor) {
    u16 c = Class(className);
    return Raw(tag, c | (u32)NameAndType(name, descriptor) << 16);
  }
  // A Class entry already resolved to klass, and a member reference through it.
  u16 ResolvedClass(ooClass* klass) { return Raw(ooJClass::kClass | ooJClass::kResolved, (u32)klass); }
  u16 MemberOf(u8 tag, u16 classIndex, const char* name, const char* descriptor) {
    return Raw(tag, classIndex | (u32)NameAndType(name, descriptor) << 16);
  }
  u16 Methodref(const char* c, const char* n, const char* d) { return Member(ooJClass::kMethodref, c, n, d); }
  u16 InterfaceMethodref(const char* c, const char* n, const char* d) {
    return Member(ooJClass::kInterfaceMethodref, c, n, d);
  }
  u16 Fieldref(const char* c, const char* n, const char* d) { return Member(ooJClass::kFieldref, c, n, d); }
  void Install(ooJClass* klass) const;

 private:
  std::vector<u32> fValues;
  std::vector<u8> fTags;
};

inline bool IsResolved(ooJClass* klass, u32 index) { return (klass->fTags[index] & ooJClass::kResolved) != 0; }

// ---------------------------------------------------------------------------------
// Running code that may throw.

struct Outcome {
  ooObject* fThrown = nullptr;
  std::string fClass;    // "" when nothing was thrown
  std::string fMessage;  // "<null>" for none
};

// Runs body inside a try frame. Bodies keep no objects with destructors of their own: a
// throw skips them.
template <typename Body>
Outcome Catch(Body body) {
  Outcome outcome;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) body();
  ooCatchHandler_Pop(&handler);
  ooObject* thrown = ooCatchHandler_GetException(&handler);
  if (thrown != nullptr) {
    outcome.fThrown = thrown;
    outcome.fClass = ooObject::GetClassName(thrown);
    ooString* message = ooThrowable_GetDetailMessage(thrown);
    outcome.fMessage = message == nullptr ? "<null>" : ooString_EnsureUTF8(message);
  }
  return outcome;
}

inline std::string Describe(const Outcome& outcome) {
  return outcome.fThrown == nullptr ? "nothing" : outcome.fClass + ": " + outcome.fMessage;
}

// A Java frame of method on the calling thread's chain for as long as it lives.
class JavaFrame {
 public:
  explicit JavaFrame(ooMethod* method) {
    fFrame.fMethod = method;
    fLink.fType = kLinkFrameJava;
    fLink.fFP = &fFrame;
    ooLinkFrame_Push(&fLink);
  }
  ~JavaFrame() { ooLinkFrame_Pop(&fLink); }

 private:
  ooFrame fFrame{};
  ooILinkFrame fLink{};
};

using ResolveTest = testing::Test;

#endif
