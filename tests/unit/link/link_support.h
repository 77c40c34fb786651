// Shared fixture of the linking tests: the heap, the primordial thread record, the exception
// creators and one NameSpace per test binary, with java/lang/Object, Cloneable, Serializable,
// Throwable and Error registered; class records made by hand the way the parser leaves them.
#ifndef LINK_SUPPORT_H
#define LINK_SUPPORT_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "objects/ooString.h"

ooNameSpace* NS();

inline ooString* Intern(const char* text) { return ooNameSpace::InternConstString(NS(), text, -1); }
inline ooString* Intern(const std::string& text) { return Intern(text.c_str()); }

inline std::string Text(ooString* string) {
  if (string == 0) return "<null>";
  const char* text = ooString_EnsureUTF8(string);  // before the length: it may make the text
  return std::string(text, ooString_UTFLength(string));
}

struct MethodSpec {
  const char* name;
  const char* signature;
  u16 flags;           // ooMethod member flags
  bool code = true;    // a code record (ignored for abstract and native methods)
};

struct FieldSpec {
  const char* name;
  const char* signature;
  u16 flags;           // ooField member flags; long and double get WIDE64 as the parser sets it
};

struct ClassShape {
  std::string name;
  u16 flags = ooClass::PUBLIC;   // fFlags access and kind bits
  const char* super = "java/lang/Object";  // 0: none
  std::vector<std::string> interfaces;
  std::vector<MethodSpec> methods;
  std::vector<FieldSpec> fields;
  u16 internal = 0;              // e.g. FINALIZATION, as the parser sets it
};

// A class record as the parser leaves it (names interned, native blocks booked, static data
// laid out), registered in the NameSpace's class table.
ooJClass* MakeClass(const ClassShape& shape);
// The same, not registered.
ooJClass* MakeUnregisteredClass(const ClassShape& shape);
void RegisterClass(ooClass* klass);

// A method or field of the class by name (and descriptor when given).
ooMethod* MethodOf(ooClass* klass, const char* name, const char* signature = 0);
ooField* FieldOf(ooClass* klass, const char* name);

// The outcome of running code inside a try frame.
struct Outcome {
  bool threw = false;
  std::string className;  // of the Java throwable; "<other>" for another kind of throw
  std::string message;    // its detail message, "<null>" when none
  ooObject* object = nullptr;
};
// Runs body in a try frame. The body must keep no C++ object with a destructor alive across
// the call that throws.
Outcome Catch(const std::function<void()>& body);

#endif
