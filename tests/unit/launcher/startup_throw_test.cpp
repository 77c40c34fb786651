// Throws during start-up and while the main class is loaded: what the try frames of
// ooVM::Initialize and ooVM::RunMainClass report and return. Start-up runs once per
// process, so each case runs in a child that reports through its exit status and stderr.
#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <string>

#include "engine/ooCatchHandler.h"
#include "engine/ooPendingRecords.h"
#include "classes/ooNameSpace.h"
#include "launcher/ooVM.h"
#include "memory/ooMemory.h"
#include "objects/ooArray.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

// The stage at which a subsystem "fails", and what it throws there.
const char* sThrowAt;
const char* sThrowType;
const char* sThrowClass;  // an object of this class name, or
const char* sThrowText;   // this text as the thrown value

// An instance of the class once the core classes exist; before, an object without class.
ooObject* newThrowable(const char* className) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  if (nameSpace == nullptr || !nameSpace->fCoreClassesLoaded) return ooMemory::AllocObject(ooMemory::sJavaHeap, 16, 0, 0);
  return ooClass_NewInstance(ooNameSpace::LoadClass(nameSpace, className, nullptr, 1, 1, 0, 0, 0), 0);
}

void throwAtStage(const char* stage) {
  if (sThrowAt == nullptr || strcmp(stage, sThrowAt) != 0) return;
  void* value = sThrowClass != nullptr ? (void*)newThrowable(sThrowClass) : (void*)sThrowText;
  ooCatchHandler_Throw(sThrowType, value);
}

ooVM* StartWithThrow(const char* stage, const char* type, const char* className, const char* text, int* outResult) {
  static char* argv[] = {(char*)"quirn", (char*)"Main", nullptr};
  static ooVM vm;
  dup2(2, 1);  // messages go to stdout; the parent reads stderr
  sThrowAt = stage;
  sThrowType = type;
  sThrowClass = className;
  sThrowText = text;
  ooVM_sStageHook = throwAtStage;
  *outResult = vm.Initialize(2, argv);
  return &vm;
}

// Exits with Initialize's result after a line with the state left behind.
void initializeAndExit(const char* stage, const char* type, const char* className, const char* text) {
  int result;
  StartWithThrow(stage, type, className, text, &result);
  ooFormat_printf("started=%d handlers=%d\n", ooVM::sStarted, ooThread_GetCurrent()->fCatchHandler != nullptr);
  _exit(result);
}

// Starts, then runs the main class with the throw at its loading; exits with the status.
void runMainAndExit(const char* type, const char* className, const char* text) {
  int result;
  ooVM* vm = StartWithThrow(nullptr, nullptr, nullptr, nullptr, &result);
  if (result != 0) _exit(100 + result);
  sThrowAt = "LoadMainClass";
  sThrowType = type;
  sThrowClass = className;
  sThrowText = text;
  int status = vm->RunMainClass(&ooOptions::sInstance);
  ooFormat_printf("handlers=%d\n", ooThread_GetCurrent()->fCatchHandler != nullptr);
  _exit(status);
}

TEST(StartupThrowDeathTest, ThrowInsideTheCatchAllTryFrameFailsStartUp) {
  struct Case {
    const char* fStage;
    const char* fType;
    const char* fClass;
  } cases[] = {
      {"Startup", kCatchTypeObject, "java/lang/LinkageError"},
      {"LoadCoreClasses", kCatchTypeText, nullptr},
      {"StartCollection", kCatchTypeObject, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(initializeAndExit(c.fStage, c.fType, c.fClass, "failed to load system classes"),
                testing::ExitedWithCode(2),
                "^NORQ initialization failed: check that system classes exist.\nstarted=0 handlers=0\n$")
        << c.fStage;
  }
}

TEST(StartupThrowDeathTest, BootstrapCompleteFailsOnlyOnAJavaException) {
  EXPECT_EXIT(initializeAndExit("BootstrapComplete", kCatchTypeObject, "java/lang/Error", nullptr),
              testing::ExitedWithCode(2),
              "^NORQ initialization failed: bootstrapComplete threw exception: java/lang/Error\n"
              "started=1 handlers=0\n$");
  EXPECT_EXIT(initializeAndExit("BootstrapComplete", kCatchTypeConstText, nullptr, "File not Found!"),
              testing::ExitedWithCode(0), "^started=1 handlers=0\n$");
}

// A Java throwable is reported with its stack trace (printStackTrace of the class library).
TEST(StartupThrowDeathTest, MainClassLoadFailures) {
  EXPECT_EXIT(runMainAndExit(kCatchTypeObject, "java/lang/ClassFormatError", nullptr), testing::ExitedWithCode(1),
              "^Exception loading class Main.\njava.lang.ClassFormatError\nhandlers=0\n$");
  EXPECT_EXIT(runMainAndExit(kCatchTypeText, nullptr, "failed to load system classes"), testing::ExitedWithCode(1),
              "^Can't find class Main.\nhandlers=0\n$");
}

}  // namespace
