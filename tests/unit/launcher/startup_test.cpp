// Start-up order and the results of ooVM::Initialize. Start-up runs once per process, so
// each case runs in a child process that reports through its exit status and stderr.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "launcher/ooVM.h"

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

}  // namespace
