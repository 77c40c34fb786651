// Start-up order and the results of ooVM::Initialize and ooVM::Run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/ooVM.h"
#include "options/ooOptions.h"

namespace {

std::vector<std::string> sStages;
void recordStage(const char* stage) { sStages.push_back(stage); }


int initialize(std::vector<const char*> args) {
  static std::vector<char*> argv;
  argv.clear();
  argv.push_back(const_cast<char*>("quirn"));
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  argv.push_back(nullptr);
  static ooVM vm;
  sStages.clear();
  ooVM_sStageHook = recordStage;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int result = vm.Initialize((int)argv.size() - 1, argv.data());
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  ooVM_sStageHook = nullptr;
  return result;
}

TEST(Startup, StagesRunInOrder) {
  ASSERT_EQ(0, initialize({"Main"}));
  std::vector<std::string> expected = {
    "PluginScan", "EarlyPass", "MemorySetup", "SecondPass", "ExitProcedures", "WellKnownReferences",
    "Signals", "PrimordialThread", "ProbeIPv6", "TryFrame", "MainPass", "Startup", "SetupClassPath",
    "RegisterNativeTables", "LoadCoreClasses", "InitializeSystem", "InitializeMainThread",
    "StartCollection", "BootstrapComplete", "DebugServer", "SystemThreads", "Started",
  };
  EXPECT_EQ(expected, sStages);
  EXPECT_EQ(1, ooVM::sStarted);
}

TEST(Startup, ResultsOfTheMainPass) {
  EXPECT_EQ(1, initialize({"-version"}));
  EXPECT_EQ("MainPass", sStages.back());
  EXPECT_EQ(2, initialize({"-jar", "app.txt"}));
  EXPECT_EQ(1, initialize({}));
}

}  // namespace
