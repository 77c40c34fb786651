// Shared fixture of the class-path tests: the heaps, the primordial thread record and one
// NameSpace (also ooNameSpace::sInstance) per test process; files and directories under a
// fresh temporary directory; and the texts of a class path's sources.
#ifndef CLASSPATH_SUPPORT_H
#define CLASSPATH_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classes/ooClassPath.h"
#include "classes/ooClassSource.h"
#include "classes/ooNameSpace.h"
#include "objects/ooString.h"

ooNameSpace* TestNameSpace();
inline ooClassPath* TestPath() { return &TestNameSpace()->fClassPath; }

// Deletes every source of the test NameSpace's class path.
inline void ClearTestPath() { ooClassPath::Destroy(TestPath()); }

inline std::string Text(ooString* string) {
  if (string == nullptr) return "<null>";
  const char* text = ooString_EnsureUTF8(string);  // before the length: it may make the text
  return std::string(text, ooString_UTFLength(string));
}

// "B:" or "U:" (boot or user source) and the source's path, one per source in order.
std::vector<std::string> Describe(ooClassPath* path);

// A new empty directory under /tmp; files in it.
std::string MakeDirectory();
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

#endif
