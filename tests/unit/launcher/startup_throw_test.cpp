// Throws during start-up and while the main class is loaded: what the try frames of
// ooVM::Initialize and ooVM::RunMainClass report and return.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "engine/ooCatchHandler.h"
#include "engine/ooPendingRecords.h"
#include "launcher/ooVM.h"
#include "options/ooOptions.h"

namespace {

// The stage at which a subsystem "fails", and what it throws there.
const char* sThrowAt;
const char* sThrowType;
void* sThrowValue;

void throwAtStage(const char* stage) {
  if (sThrowAt != nullptr && strcmp(stage, sThrowAt) == 0) ooCatchHandler_Throw(sThrowType, sThrowValue);
}

struct Outcome {
  int fResult;
  std::string fOutput;
};

Outcome initialize(const char* throwAt, const char* type, void* value) {
  static char* argv[] = {(char*)"quirn", (char*)"Main", nullptr};
  static ooVM vm;
  sThrowAt = throwAt;
  sThrowType = type;
  sThrowValue = value;
  ooVM::sStarted = 0;
  ooVM_sStageHook = throwAtStage;
  testing::internal::CaptureStdout();
  int result = vm.Initialize(2, argv);
  std::string output = testing::internal::GetCapturedStdout();
  ooVM_sStageHook = nullptr;
  return {result, output};
}

TEST(StartupThrow, ThrowInsideTheCatchAllTryFrameFailsStartUp) {
  ooObject* error = ooPendingThrowable_New("java/lang/LinkageError");
  struct Case {
    const char* fStage;
    const char* fType;
    void* fValue;
  } cases[] = {
      {"Startup", kCatchTypeObject, error},
      {"LoadCoreClasses", kCatchTypeText, (void*)"failed to load system classes"},
      {"StartCollection", kCatchTypeObject, nullptr},
  };
  for (const Case& c : cases) {
    Outcome outcome = initialize(c.fStage, c.fType, c.fValue);
    EXPECT_EQ(2, outcome.fResult) << c.fStage;
    EXPECT_EQ("NORQ initialization failed: check that system classes exist.\n", outcome.fOutput) << c.fStage;
    EXPECT_EQ(0, ooVM::sStarted) << c.fStage;
    EXPECT_EQ(nullptr, ooThread_GetCurrent()->fCatchHandler) << c.fStage;
  }
}

TEST(StartupThrow, BootstrapCompleteFailsOnlyOnAJavaException) {
  Outcome java = initialize("BootstrapComplete", kCatchTypeObject, ooPendingThrowable_New("java/lang/Error"));
  EXPECT_EQ(2, java.fResult);
  EXPECT_EQ("NORQ initialization failed: bootstrapComplete threw exception: java/lang/Error\n", java.fOutput);

  Outcome other = initialize("BootstrapComplete", kCatchTypeConstText, (void*)"File not Found!");
  EXPECT_EQ(0, other.fResult);
  EXPECT_EQ("", other.fOutput);
  EXPECT_EQ(1, ooVM::sStarted);
  EXPECT_EQ(nullptr, ooThread_GetCurrent()->fCatchHandler);
}

TEST(StartupThrow, MainClassLoadFailures) {
  ASSERT_EQ(0, initialize(nullptr, nullptr, nullptr).fResult);
  struct Case {
    const char* fType;
    void* fValue;
    const char* fOutput;
  } cases[] = {
      {kCatchTypeObject, ooPendingThrowable_New("java/lang/ClassFormatError"), "Exception loading class Main.\n"},
      {kCatchTypeText, (void*)"failed to load system classes", "Can't find class Main.\n"},
  };
  static ooVM vm;
  for (const Case& c : cases) {
    sThrowAt = "LoadMainClass";
    sThrowType = c.fType;
    sThrowValue = c.fValue;
    ooVM_sStageHook = throwAtStage;
    testing::internal::CaptureStdout();
    int status = vm.RunMainClass(&ooOptions::sInstance);
    std::string output = testing::internal::GetCapturedStdout();
    ooVM_sStageHook = nullptr;
    EXPECT_EQ(1, status) << c.fOutput;
    EXPECT_EQ(c.fOutput, output);
    EXPECT_EQ(nullptr, ooThread_GetCurrent()->fCatchHandler);
  }
}

}  // namespace
