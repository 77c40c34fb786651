// Start-up order and the results of ooVM::Initialize. Start-up runs once per process, so
// each case runs in a child process that reports through its exit status and stderr.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "../qar/qar_builder.h"
#include "classes/ooClassSource.h"
#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "launcher/ooVM.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"

namespace {

void printStage(const char* stage) { fprintf(stderr, "%s,", stage); }

// Runs Initialize with the arguments and exits with its result; the stages go to stderr.
void initializeAndExit(std::vector<const char*> args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("quirn"));
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  argv.push_back(nullptr);
  int devnull = open("/dev/null", O_WRONLY);
  dup2(devnull, 1);
  ooVM_sStageHook = printStage;
  static ooVM vm;
  int result = vm.Initialize((int)argv.size() - 1, argv.data());
  fprintf(stderr, "started=%d\n", ooVM::sStarted);
  fflush(stderr);
  _exit(result);
}

TEST(StartupDeathTest, StagesRunInOrder) {
  EXPECT_EXIT(initializeAndExit({"Main"}), testing::ExitedWithCode(0),
              "^PluginScan,EarlyPass,MemorySetup,SecondPass,ExitProcedures,WellKnownReferences,Signals,"
              "PrimordialThread,ProbeIPv6,TryFrame,MainPass,Startup,SetupClassPath,RegisterNativeTables,"
              "LoadCoreClasses,InitializeSystem,InitializeMainThread,StartCollection,BootstrapComplete,"
              "DebugServer,SystemThreads,Started,started=1\n");
}

TEST(StartupDeathTest, ResultsOfTheMainPass) {
  EXPECT_EXIT(initializeAndExit({"-version"}), testing::ExitedWithCode(1),
              "TryFrame,MainPass,quirn Version .*started=0\n$");
  EXPECT_EXIT(initializeAndExit({"-jar", "app.txt"}), testing::ExitedWithCode(2), "TryFrame,MainPass,started=0\n$");
  EXPECT_EXIT(initializeAndExit({}), testing::ExitedWithCode(1), "TryFrame,MainPass,usage: .*started=0\n$");
}

// Runs Initialize with the arguments and the stage hook, messages on stderr, and exits with
// its result.
void initializeWithHookAndExit(std::vector<std::string> args, void (*hook)(const char*)) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("quirn"));
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  dup2(2, 1);
  ooVM_sStageHook = hook;
  static ooVM vm;
  _exit(vm.Initialize((int)argv.size() - 1, argv.data()));
}

std::string sBundleArchive;

// Right after the bundles of the class path: whether the exceptions exist yet, and whether
// the archive's bundle was handed over.
void reportBundle(const char* stage) {
  if (strcmp(stage, "RegisterNativeTables") != 0) return;
  for (ooClassSource* source = ooNameSpace::sInstance->fClassPath.fFirst; source != nullptr; source = source->fNext) {
    ooString* path = source->GetPath();
    if (path == nullptr || sBundleArchive != ooString_EnsureUTF8(path)) continue;
    fprintf(stderr, "exceptions=%d bundle=%d\n", ooException::sExceptionsReady,
            static_cast<ooQARClassSource*>(source)->fBundleLoaded);
  }
}

// Bundles of boot archives load before the exceptions exist; one that fails there (too
// short, junk, a class file) ends quietly and start-up goes on.
TEST(StartupDeathTest, BootBundlesLoadBeforeTheExceptionsAndFailQuietly) {
  char pattern[] = "/tmp/quirn-startupXXXXXX";
  ASSERT_NE(nullptr, mkdtemp(pattern));
  sBundleArchive = std::string(pattern) + "/bundle.qar";
  const std::string bundles[] = {
      std::string("\0\1", 2),
      qartest::BE32(1) + "junk",
      qartest::BE32(1) + std::string("\xCA\xFE\xBA\xBE\0\0\0\x32\0\0", 10),
  };
  for (const std::string& bundle : bundles) {
    qartest::Builder builder;
    builder.Resource("", "!$*01", bundle);
    std::string bytes = builder.Build();
    FILE* file = fopen(sBundleArchive.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    EXPECT_EXIT(initializeWithHookAndExit({"-Xbootclasspath/a:" + sBundleArchive, "Main"}, reportBundle),
                testing::ExitedWithCode(0), "exceptions=0 bundle=1\n");
  }
  unlink(sBundleArchive.c_str());
  rmdir(pattern);
}

// Uses up the native heap just before the class path is assembled.
void exhaustNativeHeap(const char* stage) {
  if (strcmp(stage, "SetupClassPath") != 0) return;
  for (u32 size = 65536; size >= 8; size /= 2) {
    while (ooMemory_MallocNoThrow(size) != nullptr) {
    }
  }
}

// The class path is assembled before the exceptions exist: running out of memory there is a
// start-up failure with its own message and result 1, not an internal error.
TEST(StartupDeathTest, NoMemoryForTheClassPathFailsStartUp) {
  EXPECT_EXIT(initializeWithHookAndExit({"-Xnms256k", "-Xnmx512k", "Main"}, exhaustNativeHeap),
              testing::ExitedWithCode(1), "^NORQ initialization failed: not enough memory for the class path.\n$");
}

}  // namespace
