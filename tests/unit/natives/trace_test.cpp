// The thread's method-call trace (Runtime.traceMethodCalls) and method events: activations
// print their entry; with method events on, invokes print ENTER and EXIT, a native first
// called then prints ENTER NATIVE and EXIT NATIVE, and one bound before stays untraced. Other
// threads print nothing.
#include <atomic>

#include "classes/ooNameSpace.h"
#include "natives_support.h"
#include "platform/ooFormat.h"
#include "tests/unit/common/thread_waits.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

extern "C" {
i32 trc_early() { return 11; }
i32 trc_late() { return 12; }
}

namespace {
ooNativeMethodEntry kTraceRows[] = {
    {"early", "()I", (void*)trc_early},
    {"late", "()I", (void*)trc_late},
    {0, 0, 0},
};
}  // namespace

ooNativeTable sTraceTable = {"trc/Calls", kTraceRows, 0, 0};

namespace {

const char* const kCalls = "trc/Calls";

std::string Line(const char* what, const char* method) {
  char thread[64];
  ooFormat_snprintf(thread, sizeof(thread), "%T", ooThread_GetCurrent());
  return std::string(what) + " [" + thread + "] trc/Calls." + method + "\n";
}

// Events and the trace flag are off again whatever a test did.
class TraceTest : public NativesTest {
 protected:
  void TearDown() override {
    ooNameSpace::SetMethodEventMode(ooNameSpace::sInstance, false);
    ooThread_GetCurrent()->fTraceMethodCalls = 0;
  }
};

struct OtherThread {
  std::atomic<int> done{0};
};

void RunCallsElsewhere(ooThreadUnix* thread, void* argument) {
  OtherThread* other = (OtherThread*)argument;
  CallStatic(kCalls, "run", "()V");
  CallStatic(kCalls, "callLate", "()I");
  other->done = 1;
}

TEST_F(TraceTest, TraceMethodCallsPrintsEachActivationOfTheThread) {
  EXPECT_TRUE(CallStatic(kCalls, "on", "()V").Void());
  EXPECT_EQ(ooThread_GetCurrent()->fTraceMethodCalls, 1);
  // Without method events only the first frame of an activation is traced.
  std::string printed = Printed([] {
    CallStatic(kCalls, "run", "()V");
    CallStatic(kCalls, "callEarly", "()I");
    CallStatic(kCalls, "off", "()V");
    CallStatic(kCalls, "run", "()V");
  });
  EXPECT_EQ(ooThread_GetCurrent()->fTraceMethodCalls, 0);
  EXPECT_EQ(printed, Line("ENTER", "run()V") + Line("ENTER", "callEarly()I") + Line("ENTER", "off()V"));
}

TEST_F(TraceTest, MethodEventsTraceInvokesAndNativesFirstCalledWhileOn) {
  // early is first called (and gets its own entry) before events go on.
  EXPECT_EQ(CallStatic(kCalls, "callEarly", "()I").Int(), 11);
  CallStatic(kCalls, "on", "()V");
  ooNameSpace::SetMethodEventMode(ooNameSpace::sInstance, true);
  std::string printed = Printed([] {
    CallStatic(kCalls, "run", "()V");
    EXPECT_EQ(CallStatic(kCalls, "callEarly", "()I").Int(), 11);
    EXPECT_EQ(CallStatic(kCalls, "callLate", "()I").Int(), 12);
  });
  EXPECT_EQ(printed, Line("ENTER", "run()V") + Line("ENTER", "helper(I)I") + Line("EXIT", "helper(I)I") +
                         Line("EXIT", "run()V") + Line("ENTER", "callEarly()I") + Line("EXIT", "callEarly()I") +
                         Line("ENTER", "callLate()I") + Line("ENTER NATIVE", "late()I") +
                         Line("EXIT NATIVE", "late()I") + Line("EXIT", "callLate()I"));

  // Another thread runs the same methods and prints nothing: the trace flag is per thread.
  OtherThread other;
  printed = Printed([&] {
    ASSERT_NE(ooThreadUnix::NewSystemThread(RunCallsElsewhere, &other, "other", -1, false), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return other.done.load() != 0; }));
  });
  EXPECT_EQ(printed, "");
}

}  // namespace
