// Shared fixture of the NameSpace tests: the heaps, the primordial thread record and the
// exception creators, a class path held in memory whose "images" are the text "class <name>"
// (parsed by a stand-in parser), and one NameSpace whose core classes load from it.
#ifndef NAMESPACE_SUPPORT_H
#define NAMESPACE_SUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooJClass.h"
#include "classes/ooNameSpace.h"
#include "classes/ooPrimitiveClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooPendingRecords.h"
#include "objects/ooString.h"

// The NameSpace of the test binary, made with the rest of the world on first use;
// LoadCoreClasses has run on it.
ooNameSpace* TestNameSpace();

// The test source: a resource it holds; "nstest/Impostor" is delivered as the image of
// java/lang/Cloneable and "nstest/Broken" as four bytes that are no image.
void AddTestResource(const char* name, const std::string& bytes);
// Class requests that reached the class path so far.
int ClassPathRequests();

// Base of the test suites: the world exists before a test body runs (so never first inside a
// try frame or on a thread the VM does not know).
class WorldTest : public testing::Test {
 protected:
  void SetUp() override { TestNameSpace(); }
};

// What a call threw: its tag ("" when nothing) and, for a Java throwable, its class name and
// message.
struct Thrown {
  std::string fType;
  std::string fClass;
  std::string fMessage;
  const char* fText = nullptr;  // the value of a "char*" throw
};
Thrown Catch(void (*body)(void* context), void* context);

template <typename F>
Thrown CatchCall(F call) {
  return Catch([](void* context) { (*(F*)context)(); }, &call);
}

inline std::string Text(ooString* string) {
  if (string == nullptr) return "<null>";
  const char* text = ooString_EnsureUTF8(string);  // before the length: it may make the text
  return std::string(text, ooString_UTFLength(string));
}
inline std::string NameOf(ooClass* klass) { return klass == nullptr ? "<none>" : Text(klass->fName); }

#endif
