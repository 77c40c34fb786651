// The profiler interface's rules that an agent cannot show from outside: the enable mask and
// its flag, stopping posting before an agent goes away, the dispatcher's handling of a Java
// exception thrown out of the agent, the collector counters and the dump record forms.
#include <string.h>
#include <unistd.h>

#include <atomic>

#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "jni/ooJNIFrame.h"
#include "jni/ooJVMPI.h"
#include "memory/ooMemory.h"
#include "tests/unit/common/java_harness.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

// Drives the profiler interface from inside the process, with two small callbacks as the agent
// that leave what reached them in sCalls and sLastType. Tests post through the event mask or hand
// an event straight to the dispatcher. The mask and the callback outlive a test, so TearDown stops
// posting before the next one. The priority test starts real threads and talks to them through
// atomics.
int sCalls;
int sLastType;

void countEvent(JVMPI_Event* event) {
  sCalls++;
  sLastType = event->event_type;
}

// Pairs its must-complete enter and leave before throwing, so the callback itself leaves no open
// level for the fMCCounter check.
void throwFromAgent(JVMPI_Event* event) {
  sCalls++;
  ooThread_EnterMustComplete();
  ooObject* exception = ooException::IllegalMonitorState();
  ooThread_LeaveMustComplete();
  ooCatchHandler_Throw(kCatchTypeObject, exception);
}

class JVMPITest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
  void SetUp() override {
    ooJNIFrame_Push(&fFrame, 0);
    sCalls = 0;
    sLastType = 0;
  }
  void TearDown() override {
    ooJVMPI_StopPosting();
    ooJNIFrame_Pop(0, 1);
  }
  ooJNIFrame fFrame;
};

TEST_F(JVMPITest, EnableAndDisableAnswerByEventAndKeepTheFlagWhileAnyBitIsSet) {
  // The rows put the accepted numbers at 0 to 61: -1 and 62, just outside, answer -1, while 37, 50
  // and 59 inside answer 1. Each row disables what it enabled, so the mask is empty afterwards.
  struct Case {
    jint event;
    jint enable;
  } cases[] = {{-1, -1}, {62, -1}, {37, 1}, {50, 1}, {59, 1}, {61, 0}, {60, 0}, {0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(ooJVMPI_EnableEvent(c.event, 0), c.enable) << c.event;
    EXPECT_EQ(ooJVMPI_DisableEvent(c.event, 0), c.enable) << c.event;
  }
  EXPECT_EQ(sJVMPIEventEnabled, 0);
  ooJVMPI_EnableEvent(60, 0);
  ooJVMPI_EnableEvent(61, 0);
  // With 61 still on, dropping 60 must leave the flag at 1.
  ooJVMPI_DisableEvent(60, 0);
  EXPECT_EQ(sJVMPIEventEnabled, 1);
  EXPECT_TRUE(ooJVMPI_IsEnabled(61));
  EXPECT_FALSE(ooJVMPI_IsEnabled(60));
  ooJVMPI_DisableEvent(61, 0);
  EXPECT_EQ(sJVMPIEventEnabled, 0);
  EXPECT_EQ(ooJVMPI_RequestEvent(5, 0), 1);
  EXPECT_EQ(ooJVMPI_RequestEvent(4, (void*)0x7ffffff0), 0);
}

TEST_F(JVMPITest, StopPostingClearsTheFlagTheMaskAndTheCallback) {
  JVMPI_Interface* jvmpi = ooJVMPI_GetInterface();
  EXPECT_EQ(jvmpi->version, 0x10000001);
  jvmpi->NotifyEvent = countEvent;
  sJVMPIInitDone = 1;
  jvmpi->EnableEvent(61, 0);
  ooJVMPI_PostGCFinish(1, 2, 3);
  EXPECT_EQ(sCalls, 1);
  EXPECT_EQ(sLastType, 61);
  ooJVMPI_StopPosting();
  EXPECT_EQ(jvmpi->NotifyEvent, nullptr);
  EXPECT_EQ(sJVMPIEventEnabled, 0);
  EXPECT_FALSE(ooJVMPI_IsEnabled(61));
  // The callback is put back by hand, so a null pointer cannot be what stops this post: the
  // cleared mask and flag must, and sCalls stays 1.
  jvmpi->NotifyEvent = countEvent;
  ooJVMPI_PostGCFinish(1, 2, 3);
  EXPECT_EQ(sCalls, 1);
}

TEST_F(JVMPITest, AJavaExceptionOutOfTheAgentStopsInTheDispatcher) {
  JVMPI_Interface* jvmpi = ooJVMPI_GetInterface();
  jvmpi->NotifyEvent = throwFromAgent;
  ooThreadUnix* thread = ooThread_GetCurrent();
  int levels = thread->fMCCounter;
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, 47, 0);
  EXPECT_EQ(event.env_id, (JNIEnv*)thread);
  // The event is dispatched directly, without enabling 47. Getting past this call at all shows
  // that the throw went no further.
  ooJVMPI_DispatchEvent(&event);
  EXPECT_EQ(sCalls, 1);
  EXPECT_EQ(thread->fMCCounter, levels);
}

TEST_F(JVMPITest, CollectorCountersAndThreadListResults) {
  ooMemory* heap = ooMemory::sJavaHeap;
  // The count nests, so it is compared with its starting value rather than with 0.
  u32 before = heap->fGCDisabled;
  ooJVMPI_DisableGC();
  ooJVMPI_DisableGC();
  EXPECT_EQ(heap->fGCDisabled, before + 2);
  ooJVMPI_EnableGC();
  ooJVMPI_EnableGC();
  EXPECT_EQ(heap->fGCDisabled, before);

  JNIEnv* envs[2] = {0, 0};
  jint results[2] = {5, 5};
  ooJVMPI_SuspendThreadList(2, envs, results);
  EXPECT_EQ(results[0], -1);
  EXPECT_EQ(results[1], -1);
  // Reset to 5 so that a -1 left by the suspend call cannot satisfy the resume checks.
  results[0] = results[1] = 5;
  ooJVMPI_ResumeThreadList(2, envs, results);
  EXPECT_EQ(results[0], -1);
  EXPECT_EQ(results[1], -1);
  EXPECT_EQ(ooJVMPI_GetMethodClass(0), nullptr);
  EXPECT_EQ(ooJVMPI_jobject2jobjectID(0), nullptr);
}

TEST_F(JVMPITest, TheClassLoadHookKeepsTheBytesWithoutTheEvent) {
  const u8 bytes[4] = {0xCA, 0xFE, 0xBA, 0xBE};
  const u8* out = 0;
  u32 length = 0;
  ooJVMPI_PostClassLoadHook(bytes, 4, &out, &length);
  EXPECT_EQ(out, bytes);
  EXPECT_EQ(length, 4u);
}

}  // namespace

namespace {

std::atomic<ooThreadUnix*> sAgentRecord;
std::atomic<bool> sAgentMayEnd;

void agentThread(void*) {
  sAgentRecord = ooThread_GetCurrent();
  // Stays alive while the test reads its record, but gives up after 600000 sleeps of 100
  // microseconds, about a minute, if it is not told to end.
  for (int i = 0; i < 600000 && !sAgentMayEnd; i++) usleep(100);
}

}  // namespace

// An agent's system thread runs at the VM priority its JVMPI priority maps to: 1 stays 1,
// 10 becomes 11, anything else 5.
TEST_F(JVMPITest, SystemThreadPrioritiesMapToVMPriorities) {
  struct Case {
    jint requested;
    i32 expected;
  } cases[] = {{1, 1}, {10, 11}, {7, 5}};
  for (const Case& c : cases) {
    // Cleared before the thread starts; otherwise the wait below could take the previous row's
    // record.
    sAgentRecord = nullptr;
    sAgentMayEnd = false;
    char name[] = "agent-priority";
    ASSERT_EQ(ooJVMPI_CreateSystemThread(name, c.requested, agentThread), JVMPI_SUCCESS);
    for (int i = 0; i < 600000 && sAgentRecord == nullptr; i++) usleep(100);
    ooThreadUnix* record = sAgentRecord;
    ASSERT_NE(record, nullptr) << c.requested;
    EXPECT_EQ(ooThreadUnix::GetPriority(record), c.expected) << c.requested;
    sAgentMayEnd = true;
  }
}
