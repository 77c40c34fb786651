// Base of the verifier tests: the VM of this process with the fixture classes (packages vbad,
// vok, vok14, vmiss, vsyn) on its class path. Archive classes are never verified when they
// link, so the tests run the verifier on them directly, as linking does for class files, on
// records read afresh from the archives.
#ifndef VERIFIER_SUPPORT_H
#define VERIFIER_SUPPORT_H

#include <dirent.h>
#include <string.h>

#include <string>
#include <vector>

#include "classes/ooByteCode.h"
#include "classes/ooJClass.h"
#include "classes/ooQARReader.h"
#include "engine/ooLinkFrame.h"
#include "launcher/ooSystemArchive.h"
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

// The archives, kept open for the process.
inline ooQARReader* Archive(bool system) {
  static ooQARReader* sSystem;
  static ooQARReader* sFixtures;
  ooQARReader*& reader = system ? sSystem : sFixtures;
  if (reader == 0) {
    reader = new ooQARReader;
    if (system) {
      reader->OpenMemory(ooSystemArchive_Data, ooSystemArchive_Size);
    } else {
      reader->OpenFile(QUIRN_JAVA_FIXTURE);
    }
  }
  return reader;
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

// Checks a record of the class read afresh from its archive (the fixtures', else the system
// archive) and laid out, never entered in the class table nor run: its code as linking meets
// it. The loaded class of that name may have run and quickened its code meanwhile.
inline ClassCheck CheckClass(const char* name) {
  ClassCheck check;
  u8* data = 0;
  u32 length = 0;
  ooQARReader* reader = verifier_support::Archive(false);
  if (!reader->LoadEntry(name, &data, &length, true)) {
    reader = verifier_support::Archive(true);
    if (!reader->LoadEntry(name, &data, &length, true)) {
      check.fThrown = "<not in an archive>";
      return check;
    }
  }
  ooObject* roots[1] = {0};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  JavaResult made;
  made.fCalled = true;
  java_harness::RunCaught(
      [&] {
        ooJClass::Allocate(java_harness::NameSpace(), 0, 0, (ooJClass**)&roots[0]);
        ooJClass::Parse((ooJClass*)roots[0], data, length);
        ooClass::Prepare((ooClass*)roots[0], 0, 0);
      },
      &made);
  delete[] data;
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
