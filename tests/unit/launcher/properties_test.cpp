// Default system properties and the class-path steps that do not need class sources.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "options/ooOptions.h"
#include "options/ooPropertyList.h"
#include "options/ooSystemProperties.h"
#include "tests/unit/common/scratch_dir.h"

namespace {

// Runs wildcard expansion over real scratch directories, and both option passes over made-up
// command lines, then reads the resulting lists and properties back. The options live in the
// shared ooOptions::sInstance and some values come from the environment, so a test sets or unsets
// the variables it depends on before it runs the passes. The property list is cleared first, then
// the early pass runs, then the second.
std::string makeDirectory() {
  return ScratchDirectory("quirn-cp-");
}

// An empty file is enough, because the scans tested here pick entries by name.
void touch(const std::string& path) { fclose(fopen(path.c_str(), "w")); }

TEST(ClassPathScan, WildcardListsSortedArchivesOnly) {
  std::string dir = makeDirectory();
  mkdir((dir + "/lib").c_str(), 0755);
  touch(dir + "/lib/b.jar");
  touch(dir + "/lib/a.zip");
  touch(dir + "/lib/c.txt");
  touch(dir + "/lib/.jar");
  std::string list = dir + "/lib/*:keep:" + dir + "/empty/*";
  char* path = strdup(list.c_str());
  char* original = path;
  ooClassPath_ExpandWildcards(&ooOptions::sInstance, &path);
  EXPECT_EQ(dir + "/lib/a.zip:" + dir + "/lib/b.jar:keep", std::string(path));
  EXPECT_NE(original, path);

  char* onlyMissing = strdup("/nonexistent/*");
  char* before = onlyMissing;
  ooClassPath_ExpandWildcards(&ooOptions::sInstance, &onlyMissing);
  EXPECT_EQ(before, onlyMissing);  // nothing survived: the list stays as it was
  free(original);
  free(before);
}

TEST(ClassPathScan, BufferBoundRespected) {
  std::string dir = makeDirectory() + "/";
  touch(dir + "x.jar");
  // Eight bytes with the terminator cannot hold the scratch path and x.jar, so the scan returns
  // false and writes no partial entry.
  char small[8] = "";
  EXPECT_FALSE(ooClassPath_ScanDirectory(dir.c_str(), small, sizeof(small)));
  EXPECT_STREQ("", small);
}

void runPasses(std::vector<const char*> args) {
  // Static, so the array the passes receive still exists after this function returns, until the
  // next run refills it.
  static std::vector<char*> argv;
  argv.clear();
  argv.push_back(const_cast<char*>("quirn"));
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  argv.push_back(nullptr);
  ooPropertyList_Clear();
  // The count leaves out the closing nullptr: with no extra arguments it is 1.
  ooOptions::EarlyPass(&ooOptions::sInstance, (int)argv.size() - 1, argv.data());
  ooOptions::SecondPass(&ooOptions::sInstance, (int)argv.size() - 1, argv.data());
}

TEST(DefaultProperties, FixedValuesAndMaskedCommandLine) {
  setenv("LOGNAME", "alice", 1);
  runPasses({"-Dx=1", "qkeytool", "-storepass", "s3cret", "-keypass=k3y"});
  // Both password forms are masked, the separate argument after -storepass and the text after
  // -keypass=; a space follows each argument, the last one too.
  EXPECT_STREQ("quirn -Dx=1 qkeytool -storepass **** -keypass=**** ", ooPropertyList_Get("norq.cmdline"));
  EXPECT_STREQ("Quirn NOR-Q", ooPropertyList_Get("java.vm.name"));
  EXPECT_STREQ("4.4.022 (BUILD:0003)", ooPropertyList_Get("java.vm.version"));
  EXPECT_STREQ("50.0", ooPropertyList_Get("java.class.version"));
  EXPECT_STREQ("1.6.0", ooPropertyList_Get("java.version"));
  EXPECT_STREQ("1.6", ooPropertyList_Get("java.specification.version"));
  EXPECT_STREQ("1.0", ooPropertyList_Get("java.vm.specification.version"));
  EXPECT_STREQ("1.4.0.0", ooPropertyList_Get("norq.jdwp.version"));
  EXPECT_STREQ("alice", ooPropertyList_Get("user.name"));
  EXPECT_STREQ(":", ooPropertyList_Get("path.separator"));
  EXPECT_STREQ("\n", ooPropertyList_Get("line.separator"));
  unsetenv("LOGNAME");
  runPasses({});
  EXPECT_STREQ("tarquel", ooPropertyList_Get("user.name"));
}

TEST(DefaultProperties, BootLibraryPathFromHome) {
  setenv("QUIRNHOME", "/opt/q/", 1);
  runPasses({});
  EXPECT_STREQ("/opt/q/bin", ooPropertyList_Get("norq.boot.library.path"));
  setenv("QUIRNHOME", "/opt/q", 1);
  runPasses({});
  EXPECT_STREQ("/opt/q/bin", ooPropertyList_Get("norq.boot.library.path"));
  unsetenv("QUIRNHOME");
}

TEST(UserClassPath, FallsBackToEnvironmentThenDot) {
  unsetenv("CLASSPATH");
  runPasses({});
  // Cleared so that the path has to come from CLASSPATH, or from the dot when that is unset.
  ooOptions::sInstance.fClassPath = nullptr;
  ooClassPath_AddUserPath(&ooOptions::sInstance, nullptr);
  EXPECT_STREQ(".", ooOptions::sInstance.fClassPath);
  setenv("CLASSPATH", "/from/env", 1);
  ooOptions::sInstance.fClassPath = nullptr;
  ooClassPath_AddUserPath(&ooOptions::sInstance, nullptr);
  EXPECT_STREQ("/from/env", ooOptions::sInstance.fClassPath);
  unsetenv("CLASSPATH");
}

}  // namespace
