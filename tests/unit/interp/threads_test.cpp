// The interpreter and other threads: a thread looping in bytecode without calls is stopped by
// the patched dispatch table, its published state read by the root scan and the frame
// iterator; the step mode survives stops; the method trace lines belong to their thread.
#include "interp_support.h"

#include <regex>

#include "engine/ooFrameIterator.h"
#include "engine/ooInterpreter.h"
#include "engine/ooInvokers.h"
#include "engine/ooPendingRecords.h"
#include "platform/ooThreadUnix.h"
#include "tests/unit/common/thread_waits.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

class InterpThreads : public JavaTest {};

struct Spinner {
  ooArray* flag;
  ooThreadUnix* volatile record;
  int done;
  JavaResult result;
};

void RunSpin(ooThreadUnix* thread, void* argument) {
  Spinner* spinner = (Spinner*)argument;
  spinner->record = thread;
  spinner->result = CallStatic("interp/Spin", "spin", "([I)I", (ooObject*)spinner->flag);
  __atomic_store_n(&spinner->done, 1, __ATOMIC_RELEASE);
}

// The thread runs bytecode: the top of its chain is an activation. Only the top is read: the
// running thread pushes and pops frames meanwhile (on its way in, GC and lock frames come and
// go), and a frame below may already be gone. The top itself may be a frame just popped, whose
// stack slot the sanitizer has poisoned: it is read as a plain word.
__attribute__((no_sanitize("address"))) bool InJava(ooThreadUnix* thread) {
  ooILinkFrame* top = __atomic_load_n(&thread->fLinkFrameQueue, __ATOMIC_ACQUIRE);
  return top != 0 && *(volatile u32*)&top->fType == kLinkFrameJava;
}

ooObject* sSought;
int sSeen;
void CountSought(ooObject** slot, i32, i32) {
  if (*slot == sSought) sSeen++;
}

TEST_F(InterpThreads, ALoopWithoutCallsIsStoppedAtEveryStopAndRunsOnAfterIt) {
  static Spinner spinner;
  // A global root: the test reads the flag between collections (the spinner's frame holds it too).
  spinner.flag = (ooArray*)ooMemory_AddGlobalRef(NewJavaArray("[I", 2));
  ASSERT_NE(spinner.flag, nullptr);
  ooThreadUnix* started = ooThreadUnix::NewSystemThread(RunSpin, &spinner, "spinner", -1, true);
  ASSERT_NE(started, nullptr);
  ooThreadUnix::Release(started);
  ASSERT_TRUE(WaitReleased([] { return spinner.record != 0 && InJava(spinner.record); }));
  ooThreadUnix* thread = spinner.record;
  ooMethod* spin = JavaMethod("interp/Spin", "spin", "([I)I");

  for (int round = 0; round < 5; round++) {
    // Running on in the loop since the last stop.
    i32 before = spinner.flag->fInt[1];
    ASSERT_TRUE(WaitReleased([&] { return __atomic_load_n(&spinner.flag->fInt[1], __ATOMIC_RELAXED) != before; }));
    ooThreadQueue::StopTheWorld(false, true);
    // Stopped in the loop: the published frame is spin's, and the scan finds the array.
    ooFrameIterator frames(thread);
    ASSERT_EQ(frames.Next(1), 1) << round;
    EXPECT_EQ(frames.fMethod, spin) << round;
    sSought = spinner.flag;
    sSeen = 0;
    // Reported as a marking cycle would see it: unmarked objects need a visit (a collection
    // leaves survivors marked).
    *ooHeapBlock_Header(spinner.flag) &= ~ooMemory::sJavaHeap->fMarkedValue;
    ooFrameIterator scan(thread);
    ooJThread::GcScanRoots(&scan, CountSought, 0, 0, -1);
    EXPECT_GE(sSeen, 1) << "round " << round << ": the array is a root of the stopped thread";
    for (u32 i = 0; i < kDispatchTableSize; i++) EXPECT_EQ(sDispatchTable[i], sPristineDispatchTable[i]) << i;
    EXPECT_EQ(spinner.done, 0);
    ooThreadQueue::ResumeTheWorld(true);
  }
  spinner.flag->fInt[0] = 1;
  ASSERT_TRUE(WaitReleased([] { return __atomic_load_n(&spinner.done, __ATOMIC_ACQUIRE) != 0; }));
  ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, spinner.flag);
  EXPECT_GT(spinner.result.Int(), 0) << spinner.result;
}

TEST_F(InterpThreads, TheStepModeOutlastsStopsAndNopIsNeverPatched) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  void* nop = sPristineDispatchTable[0];
  void* savedDebugger = nameSpace->fDebugger;

  ooInterpreter_SetSingleStep(nameSpace, true);
  EXPECT_EQ(sDispatchTable[1], sPristineDispatchTable[1]) << "without a debugger nothing changes";

  nameSpace->fDebugger = (void*)1;
  ooInterpreter_SetSingleStep(nameSpace, true);
  for (u32 i = 1; i < kDispatchTableSize; i++) ASSERT_EQ(sDispatchTable[i], sStepCheckEntry) << i;
  ooThreadQueue::StopTheWorld(false, true);
  ooThreadQueue::ResumeTheWorld(true);
  for (u32 i = 1; i < kDispatchTableSize; i++) ASSERT_EQ(sDispatchTable[i], sStepCheckEntry) << "after a stop " << i;
  EXPECT_EQ(sDispatchTable[0], nop);
  // Stepping with no step in progress runs the code as it is.
  EXPECT_EQ(CallStatic("interp/Spin", "outer", "(I)I", 4).Int(), 10);

  // Step off while a stop is being set up: the suspend patch stays until the stop has its
  // threads, and the table then returns to normal.
  ooThreadQueue::Enter();
  ooInterpreter_EnableSuspendCheck();
  ooThreadQueue::Leave();
  ooInterpreter_SetSingleStep(nameSpace, false);
  for (u32 i = 1; i < kDispatchTableSize; i++) ASSERT_EQ(sDispatchTable[i], sSuspendCheckEntry) << i;
  EXPECT_EQ(sDispatchTable[0], nop);
  ooThreadQueue::Enter();
  ooInterpreter_DisableSuspendCheck();
  ooThreadQueue::Leave();
  for (u32 i = 0; i < kDispatchTableSize; i++) ASSERT_EQ(sDispatchTable[i], sPristineDispatchTable[i]) << i;
  nameSpace->fDebugger = savedDebugger;
}

int CountMatches(const std::string& text, const std::string& pattern) {
  std::regex expression(pattern);
  return (int)std::distance(std::sregex_iterator(text.begin(), text.end(), expression), std::sregex_iterator());
}

struct Tracer {
  int done;
  JavaResult result;
};

void RunOuter(ooThreadUnix* thread, void* argument) {
  Tracer* tracer = (Tracer*)argument;
  tracer->result = CallStatic("interp/Spin", "outer", "(I)I", 1);
  __atomic_store_n(&tracer->done, 1, __ATOMIC_RELEASE);
}

TEST_F(InterpThreads, TraceLinesComeFromTheTracingThreadOnly) {
  ooThreadUnix* self = ooThread_GetCurrent();
  ASSERT_EQ(CallStatic("interp/Spin", "outer", "(I)I", 1).Int(), 4);  // resolved and quickened

  self->fTraceMethodCalls = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(CallStatic("interp/Spin", "outer", "(I)I", 2).Int(), 6);
  std::string plain = testing::internal::GetCapturedStdout();
  EXPECT_EQ(CountMatches(plain, "ENTER \\[[^\\]]*\\] interp/Spin\\.outer\\(I\\)I\n"), 1) << plain;
  EXPECT_EQ(CountMatches(plain, "interp/Spin\\.inner"), 0) << "events are off: " << plain;

  ooNameSpace::SetMethodEventMode(ooNameSpace::sInstance, true);
  static Tracer other;
  testing::internal::CaptureStdout();
  EXPECT_EQ(CallStatic("interp/Spin", "outer", "(I)I", 3).Int(), 8);
  ooThreadUnix* started = ooThreadUnix::NewSystemThread(RunOuter, &other, "quiet", -1, false);
  ASSERT_NE(started, nullptr);
  ooThreadUnix::Release(started);
  ASSERT_TRUE(WaitReleased([] { return __atomic_load_n(&other.done, __ATOMIC_ACQUIRE) != 0; }));
  std::string traced = testing::internal::GetCapturedStdout();
  ooNameSpace::SetMethodEventMode(ooNameSpace::sInstance, false);
  self->fTraceMethodCalls = 0;

  EXPECT_EQ(other.result.Int(), 4);
  EXPECT_EQ(CountMatches(traced, "ENTER \\[[^\\]]*\\] interp/Spin\\.outer\\(I\\)I\n"), 1) << traced;
  EXPECT_EQ(CountMatches(traced, "ENTER \\[[^\\]]*\\] interp/Spin\\.inner\\(I\\)I\n"), 1) << traced;
  EXPECT_EQ(CountMatches(traced, "EXIT \\[[^\\]]*\\] interp/Spin\\.inner\\(I\\)I\n"), 1) << traced;
  EXPECT_EQ(CountMatches(traced, "quiet"), 0) << "the other thread prints nothing: " << traced;
}

}  // namespace

namespace {

// Readers tell routines apart by address alone: no two may share one.
TEST(InterpRoutines, EveryInvokerAndReturnRoutineHasItsOwnAddress) {
  void* const routines[] = {
      ooInvoker_Interpreted, ooInvoker_InterpretedTraced, ooInvoker_InterpretedSync,
      ooInvoker_InterpretedSyncTraced, ooInvoker_InterpretedStaticSync, ooInvoker_InterpretedStaticSyncTraced,
      ooInvoker_Native, ooInvoker_NativeTraced, ooInvoker_NativeStub, ooInvoker_Abstract, ooInvoker_FirstCall,
      ooReturn_Void, ooReturn_VoidTraced, ooReturn_VoidSync, ooReturn_VoidSyncTraced,
      ooReturn_Word, ooReturn_WordTraced, ooReturn_WordSync, ooReturn_WordSyncTraced,
      ooReturn_Reference, ooReturn_ReferenceTraced, ooReturn_ReferenceSync, ooReturn_ReferenceSyncTraced,
      ooReturn_Long, ooReturn_LongTraced, ooReturn_LongSync, ooReturn_LongSyncTraced,
      sSuspendCheckEntry, sStepCheckEntry,
  };
  const size_t count = sizeof(routines) / sizeof(routines[0]);
  for (size_t i = 0; i < count; i++) {
    EXPECT_NE(routines[i], nullptr) << i;
    for (size_t j = i + 1; j < count; j++) EXPECT_NE(routines[i], routines[j]) << i << " and " << j;
  }
}

}  // namespace
