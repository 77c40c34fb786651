// Monitor instructions through the hook slots: null objects, the hooks' calls, and an exit
// hook that answers "not the owner".
#include "bytecode_exec_support.h"

namespace {

class MonitorsTest : public BytecodeTest {};

// What the recording hooks saw; exitAnswer is what the exit hook answers.
struct HookLog {
  int enters;
  int exits;
  ooObject* lastEntered;
  ooObject* lastExited;
  int lastQuiet;
  int exitAnswer;
} sLog;

void recordEnter(ooObject* object) {
  sLog.enters++;
  sLog.lastEntered = object;
}

int recordExit(ooObject* object, int quiet) {
  sLog.exits++;
  sLog.lastExited = object;
  sLog.lastQuiet = quiet;
  return sLog.exitAnswer;
}

// Installs the recording hooks for one test; the no-ops come back after it.
struct RecordingHooks {
  void (*savedEnter)(ooObject*) = ooObjMonitor::sEnterProc;
  int (*savedExit)(ooObject*, int) = ooObjMonitor::sExitProc;
  explicit RecordingHooks(int exitAnswer) {
    sLog = HookLog{};
    sLog.exitAnswer = exitAnswer;
    ooObjMonitor::sEnterProc = recordEnter;
    ooObjMonitor::sExitProc = recordExit;
  }
  ~RecordingHooks() {
    ooObjMonitor::sEnterProc = savedEnter;
    ooObjMonitor::sExitProc = savedExit;
  }
};

TEST_F(MonitorsTest, NullObjectsThrowBeforeAnyHook) {
  RecordingHooks hooks(0);
  EXPECT_EQ(CallStatic("bx/Monitors", "lock", "(Ljava/lang/Object;)I", (ooObject*)0).Thrown(),
            "java/lang/NullPointerException");
  EXPECT_EQ(CallStatic("bx/Asm", "exitNull", "()I").Thrown(), "java/lang/NullPointerException");
  EXPECT_EQ(sLog.enters, 0);
  EXPECT_EQ(sLog.exits, 0);
}

TEST_F(MonitorsTest, EnterAndExitReachTheHooksWithTheObject) {
  ooObject* object = (ooObject*)JavaString("lock me");
  {
    RecordingHooks hooks(0);
    EXPECT_EQ(CallStatic("bx/Asm", "enterExit", "(Ljava/lang/Object;)I", object).Int(), 2);
    EXPECT_EQ(sLog.enters, 1);
    EXPECT_EQ(sLog.exits, 1);
    EXPECT_EQ(sLog.lastEntered, object);
    EXPECT_EQ(sLog.lastExited, object);
    EXPECT_EQ(sLog.lastQuiet, 1);
  }
  // The single-thread hooks: nothing happens and exits succeed; the real ones then refuse an
  // exit of a monitor never entered.
  ooObjMonitor_InstallSingleThreadHooks();
  EXPECT_EQ(CallStatic("bx/Asm", "exitOnly", "(Ljava/lang/Object;)I", object).Int(), 3);
  ooObjMonitor_InstallHooks();
  EXPECT_EQ(CallStatic("bx/Asm", "exitOnly", "(Ljava/lang/Object;)I", object).Thrown(),
            "java/lang/IllegalMonitorStateException");
}

TEST_F(MonitorsTest, AnExitByANonOwnerThrowsIllegalMonitorState) {
  ooObject* object = (ooObject*)JavaString("not mine");
  RecordingHooks hooks(1);
  EXPECT_EQ(CallStatic("bx/Asm", "exitOnly", "(Ljava/lang/Object;)I", object).Thrown(),
            "java/lang/IllegalMonitorStateException");
  EXPECT_EQ(sLog.exits, 1);
  // A synchronized method leaves its monitor on return the same way.
  EXPECT_EQ(CallStatic("bx/Monitors", "lockClass", "()I").Thrown(), "java/lang/IllegalMonitorStateException");
  EXPECT_EQ(sLog.enters, 1);
  EXPECT_EQ(sLog.lastEntered, (ooObject*)JavaClass("bx/Monitors"));
}

}  // namespace
