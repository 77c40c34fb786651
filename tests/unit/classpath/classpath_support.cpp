// Set-up of every class-path test process and the fixture helpers.
#include "classpath_support.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "tests/unit/common/vm_world.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "tests/unit/common/scratch_dir.h"

namespace {

// Null until the environment's SetUp has run, so tests may use it but static initializers may not.
ooNameSpace* sNameSpace;

class ClassPathEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    // Has to come first, since the NameSpace is created in the world that this call starts.
    StartTestVM(true);
    ooNameSpace::Create(&sNameSpace);
    ooNameSpace::sInstance = sNameSpace;
  }
};

// Registers during static initialization, before the tests run; googletest then owns the object
// and calls its SetUp once.
testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new ClassPathEnvironment);

}  // namespace

ooNameSpace* TestNameSpace() { return sNameSpace; }

std::vector<std::string> Describe(ooClassPath* path) {
  std::vector<std::string> out;
  for (ooClassSource* source = path->fFirst; source != nullptr; source = source->fNext) {
    out.push_back(std::string(source->fIsBoot ? "B:" : "U:") + Text(source->GetPath()));
  }
  return out;
}

std::string MakeDirectory() {
  return ScratchDirectory("quirn-classpath-");
}

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  // A failure returns only from this helper; the calling test goes on, though it is marked as
  // failed.
  ASSERT_NE(nullptr, f) << path;
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

// A file that can't be opened gives "", the same as an empty one.
std::string ReadFile(const std::string& path) {
  std::string out;
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return out;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) out.append(buffer, n);
  fclose(f);
  return out;
}
