// Class-path assembly at start-up from an option record, and the memory archives. The
// memory-file table and the environment are process-wide, so every case runs in a child
// process that checks the sources it built and exits 0 when they are as expected.
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../qar/qar_builder.h"
#include "classes/ooMemoryFile.h"
#include "classpath_support.h"
#include "launcher/ooHost.h"
#include "launcher/ooSystemArchive.h"
#include "launcher/ooVM.h"
#include "options/ooOptions.h"
#include "options/ooPropertyList.h"

namespace {

// Exits 0 when the class path's sources are expected, else 1; both print them to stderr.
void checkAndExit(const std::vector<std::string>& expected) {
  std::vector<std::string> actual = Describe(TestPath());
  for (const std::string& line : actual) fprintf(stderr, "%s\n", line.c_str());
  fflush(stderr);
  _exit(actual == expected ? 0 : 1);
}

// Runs the three option passes over args, then assembles the class path as start-up does.
void assemble(std::vector<std::string> args) {
  static std::vector<std::string> keep;
  keep = args;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("quirn"));
  for (std::string& a : keep) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  int argc = (int)argv.size() - 1;
  ooPropertyList_Clear();
  ooOptions::EarlyPass(&ooOptions::sInstance, argc, argv.data());
  ooOptions::SecondPass(&ooOptions::sInstance, argc, argv.data());
  if (ooOptions::MainPass(&ooOptions::sInstance, argc, argv.data()) != 0) _exit(2);
  ClearTestPath();
  static ooVM vm;
  if (!vm.SetupClassPath()) _exit(3);
}

void touch(const std::string& path) { WriteFile(path, ""); }

// A home with Libraries/ and Libraries/ext/ archives, a boot directory and lib/ holding
// archives and a text file; the working directory becomes top.
std::string makeTree() {
  std::string top = MakeDirectory();
  mkdir((top + "/boot").c_str(), 0755);
  mkdir((top + "/home").c_str(), 0755);
  mkdir((top + "/home/Libraries").c_str(), 0755);
  mkdir((top + "/home/Libraries/ext").c_str(), 0755);
  mkdir((top + "/lib").c_str(), 0755);
  touch(top + "/home/Libraries/m.jar");
  touch(top + "/home/Libraries/k.zip");
  touch(top + "/home/Libraries/notes.txt");
  touch(top + "/home/Libraries/ext/e.zip");
  touch(top + "/lib/b.jar");
  touch(top + "/lib/a.zip");
  touch(top + "/lib/c.txt");
  if (chdir(top.c_str()) != 0) _exit(4);
  setenv("QUIRNHOME", (top + "/home").c_str(), 1);
  unsetenv("QUIRNCLASSPATH");
  unsetenv("CLASSPATH");
  return top;
}

void fullOrder() {
  std::string top = makeTree();
  setenv("QUIRNCLASSPATH", (top + "/q1:" + top + "/boot").c_str(), 1);
  setenv("CLASSPATH", "ignored", 1);
  assemble({"-Xbootclasspath:" + top + "/boot", "-cp", "lib/*:other", "Main"});
  std::string libraries = top + "/home/Libraries/";
  checkAndExit({"B:" + top + "/boot", "B:System.qar", "B:" + libraries + "k.zip", "B:" + libraries + "m.jar",
                "B:" + libraries + "ext/e.zip", "B:" + top + "/q1", "U:lib/a.zip", "U:lib/b.jar", "U:other"});
}

void environmentClassPath() {
  std::string top = makeTree();
  setenv("CLASSPATH", "envdir:lib/*", 1);
  assemble({"Main"});
  std::string libraries = top + "/home/Libraries/";
  checkAndExit({"B:System.qar", "B:" + libraries + "k.zip", "B:" + libraries + "m.jar", "B:" + libraries + "ext/e.zip",
                "U:envdir", "U:lib/a.zip", "U:lib/b.jar"});
}

void currentDirectoryByDefault() {
  makeTree();
  unsetenv("QUIRNHOME");
  assemble({"Main"});
  checkAndExit({"B:System.qar", "U:."});
}

TEST(AssemblyDeathTest, SourcesInStartUpOrder) {
  EXPECT_EXIT(fullOrder(), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(environmentClassPath(), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(currentDirectoryByDefault(), testing::ExitedWithCode(0), "");
}

const std::string& hostArchive() {
  static const std::string archive = qartest::Builder().Class("h", "H", "host-class").Build();
  return archive;
}

const u8* hostArchives(ooHost* host, int* index, u32* outSize, const char** outName) {
  if (*index > 0) return nullptr;
  (*index)++;
  *outSize = (u32)hostArchive().size();
  *outName = "host.qar";
  return (const u8*)hostArchive().data();
}

void memoryArchives() {
  ClearTestPath();
  static ooHost host;
  host.fWords[kHostWordMagic] = kHostMagic;
  host.fWords[kHostWordMemoryArchives] = (u32)(uintptr_t)hostArchives;
  ooVM::sHost = &host;
  if (!ooVM_RegisterMemoryArchives()) _exit(3);
  ooVM_RegisterMemoryArchives();  // nothing new: the same sources are present
  checkAndExit({"B:System.qar", "U:host.qar"});
}

// The table has one entry: a second registration is refused and the first stays.
void memoryFileTableBound() {
  static const u8 bytes[4] = {1, 2, 3, 4};
  bool first = ooMemoryFile_Register(bytes, sizeof bytes, "one.qar");
  bool second = ooMemoryFile_Register(bytes, sizeof bytes, "two.qar");
  ooMemoryFile_RegisterSystemArchive();
  int index = 0;
  u32 size = 0;
  const char* name = nullptr;
  const u8* data = ooMemoryFile_Next(&index, &size, &name);
  bool only = ooMemoryFile_Next(&index, &size, &name) == nullptr;
  fprintf(stderr, "first=%d second=%d name=%s size=%u only=%d\n", first, second, name, size, only);
  _exit(first && !second && data == bytes && only ? 0 : 1);
}

TEST(AssemblyDeathTest, MemoryArchivesAndTheirTable) {
  EXPECT_EXIT(memoryArchives(), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(memoryFileTableBound(), testing::ExitedWithCode(0), "first=1 second=0 name=one.qar size=4 only=1");
}

}  // namespace
