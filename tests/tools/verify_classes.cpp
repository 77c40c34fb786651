// Verifies every class file under the given directories as linking verifies a class file, whatever
// the options or an archive would say: each is read afresh as a record of its own (parsed, laid
// out, never entered in the class table) and every method of it checked. The VM's class path is
// CLASSPATH, so that the classes the checks load are the directories' own. Prints a line for each
// class refused (what it threw) or with methods left failed (a class they needed did not load),
// then the count; status 1 when any class did not verify.
//   qemu-i386 -R 0xc0000000 build/check/verify_classes CLASSPATH DIR...
#include <dirent.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "classes/ooClass.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooRegisters.h"
#include "engine/ooThrowable.h"
#include "launcher/ooVM.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "verifier/ooVerifier.h"

namespace {

void classFiles(const std::string& directory, std::vector<std::string>* out) {
  DIR* dir = opendir(directory.c_str());
  if (dir == 0) return;
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) names.push_back(entry->d_name);
  closedir(dir);
  for (const std::string& name : names) {
    if (name == "." || name == "..") continue;
    std::string path = directory + "/" + name;
    if (name.size() > 6 && name.compare(name.size() - 6, 6, ".class") == 0) {
      out->push_back(path);
    } else {
      classFiles(path, out);
    }
  }
}

bool readFile(const std::string& path, std::string* bytes) {
  FILE* file = fopen(path.c_str(), "rb");
  if (file == 0) return false;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes->append(buffer, got);
  fclose(file);
  return true;
}

std::string text(ooString* string) { return string != 0 ? ooString_EnsureUTF8(string) : "<null>"; }

// What verifying the class file threw ("" for nothing), and its methods left failed.
std::string verify(const std::string& bytes, std::string* failedMethods) {
  ooObject* roots[2] = {0, 0};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  std::string thrown;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooJClass::Allocate(ooNameSpace::sInstance, 0, 0, (ooJClass**)&roots[0]);
    ooJClass::Parse((ooJClass*)roots[0], (const u8*)bytes.data(), (u32)bytes.size());
    ooClass::Prepare((ooClass*)roots[0], 1, 0);
    ooVerifier_CheckClass((ooJClass*)roots[0]);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    if (ooCatchHandler_IsType(&handler, kCatchTypeObject) && handler.fValue != 0) {
      roots[1] = (ooObject*)handler.fValue;
      thrown = ooObject::GetClassName(roots[1]);
      ooString* message = ooThrowable_GetDetailMessage(roots[1]);
      if (message != 0) thrown += ": " + text(message);
    } else {
      thrown = "<not a Java exception>";
    }
  }
  ooJClass* klass = (ooJClass*)roots[0];
  if (klass != 0 && thrown.empty()) {
    for (u32 i = 0; i < klass->fMethodCount; i++) {
      ooMethod* method = &klass->fMethods[i];
      if (method->fVMFlags & ooMethod::VM_VERIFYFAILED) *failedMethods += " " + text(method->fName) + text(method->fSignature);
    }
  }
  ooLinkFrame_Pop(&frame);
  return thrown;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: verify_classes CLASSPATH DIR...\n");
    return 2;
  }
  static char* arguments[] = {(char*)"quirn", (char*)"-Xmx400M", (char*)"-cp", argv[1], (char*)"NoMainClass", 0};
  static ooVM vm;
  if (vm.Initialize(5, arguments) != 0) {
    fprintf(stderr, "the VM did not start\n");
    return 2;
  }
  std::vector<std::string> paths;
  for (int i = 2; i < argc; i++) classFiles(argv[i], &paths);
  u32 refused = 0;
  for (const std::string& path : paths) {
    std::string bytes;
    std::string failedMethods;
    std::string thrown = readFile(path, &bytes) ? verify(bytes, &failedMethods) : "<unreadable>";
    if (!thrown.empty()) {
      printf("%s: %s\n", path.c_str(), thrown.c_str());
      refused++;
    } else if (!failedMethods.empty()) {
      printf("%s: methods failed:%s\n", path.c_str(), failedMethods.c_str());
      refused++;
    }
  }
  printf("%zu class files, %u did not verify\n", paths.size(), refused);
  return refused == 0 && !paths.empty() ? 0 : 1;
}
