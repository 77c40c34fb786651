// Base of the verifier tests: the VM of this process with the fixture classes (packages vbad,
// vok, vok14, vmiss, vsyn) on its class path. Archive classes are never verified when they
// link, so the tests run the verifier on records read afresh from the class files the archives
// were packed from, as linking does for class files.
#ifndef VERIFIER_SUPPORT_H
#define VERIFIER_SUPPORT_H

#include <dirent.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "classes/ooByteCode.h"
#include "classes/ooJClass.h"
#include "engine/ooLinkFrame.h"
#include "tests/unit/common/java_harness.h"
#include "verifier/ooVerifier.h"

class VerifierTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
};

// What checking a class gave: what it threw ("" when nothing) and the methods left marked
// as failed.
struct ClassCheck {
  std::string fThrown;
  std::vector<std::string> fFailed;  // name + descriptor
};

namespace verifier_support {

// The bytes of the class file of name (slash form) from the fixture class directories, else
// from the library's; empty when there is none.
inline std::string ClassFile(const char* name) {
  const std::string fixtures = QUIRN_FIXTURE_CLASSES_DIR;
  for (const std::string& root :
       {fixtures + "/classes", fixtures + "/classes14", fixtures + "/assembled", std::string(QUIRN_CLASSLIB_CLASSES_DIR)}) {
    FILE* file = fopen((root + "/" + name + ".class").c_str(), "rb");
    if (file == 0) continue;
    std::string bytes;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    fclose(file);
    return bytes;
  }
  return "";
}

inline ClassCheck Check(ooJClass* klass) {
  ClassCheck check;
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught([&] { ooVerifier_CheckClass(klass); }, &result);
  check.fThrown = result.Thrown();
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    if (method->fVMFlags & ooMethod::VM_VERIFYFAILED) {
      check.fFailed.push_back(java_harness::Text(method->fName) + java_harness::Text(method->fSignature));
    }
  }
  return check;
}

}  // namespace verifier_support

// Checks a record of the class read afresh from its class file and laid out, never entered in
// the class table nor run: its code as linking meets it. (The loaded class of that name comes
// from an archive, is never verified and may have run and quickened its code meanwhile.)
inline ClassCheck CheckClass(const char* name) {
  ClassCheck check;
  std::string bytes = verifier_support::ClassFile(name);
  if (bytes.empty()) {
    check.fThrown = "<no class file>";
    return check;
  }
  ooObject* roots[1] = {0};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  JavaResult made;
  made.fCalled = true;
  java_harness::RunCaught(
      [&] {
        ooJClass::Allocate(java_harness::NameSpace(), 0, 0, (ooJClass**)&roots[0]);
        ooJClass::Parse((ooJClass*)roots[0], (const u8*)bytes.data(), (u32)bytes.size());
        ooClass::Prepare((ooClass*)roots[0], 0, 0);
      },
      &made);
  if (made.Threw()) {
    check.fThrown = "reading: " + made.Thrown();
  } else {
    check = verifier_support::Check((ooJClass*)roots[0]);
  }
  ooLinkFrame_Pop(&frame);
  return check;
}

// Checks the loaded class itself (its methods keep the marks).
inline ClassCheck CheckLoadedClass(const char* name) {
  ooClass* klass = JavaClass(name);
  if (klass == 0) return ClassCheck{"<not loaded>", {}};
  return verifier_support::Check((ooJClass*)klass);
}

// Class names (slash form, no ".class") of every class file under root.
inline void ClassNamesUnder(const std::string& root, const std::string& prefix, std::vector<std::string>* out) {
  DIR* dir = opendir((root + "/" + prefix).c_str());
  if (dir == 0) return;
  std::vector<std::string> entries;
  while (struct dirent* entry = readdir(dir)) entries.push_back(entry->d_name);
  closedir(dir);
  for (const std::string& name : entries) {
    if (name == "." || name == "..") continue;
    std::string relative = prefix.empty() ? name : prefix + "/" + name;
    if (name.size() > 6 && name.compare(name.size() - 6, 6, ".class") == 0) {
      out->push_back(relative.substr(0, relative.size() - 6));
    } else {
      ClassNamesUnder(root, relative, out);
    }
  }
}

inline std::vector<std::string> ClassNamesUnder(const std::string& root) {
  std::vector<std::string> names;
  ClassNamesUnder(root, "", &names);
  return names;
}

#endif
