// Breakpoint and step records driven through the interpreter's trap without a debugger: the
// report hook is replaced by a recorder that notes where each event would go out and may
// act like a debugger there (add a step request, clear breakpoints). Lines are found by the
// markers in java/jdwp/Stepping.java.
#include <stdio.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "debug/jdwp/ooBreakpoints.h"
#include "debug/jdwp/ooDebugServer.h"
#include "debug/jdwp/ooEventRequest.h"
#include "debug/jdwp/ooJDWPValue.h"
#include "debug/jdwp/ooTransport.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooInterpreter.h"
#include "tests/unit/common/java_harness.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

const char* kStepping = "jdwp/Stepping";

// A copy of what the trap showed at one report. The frames it describes have returned by the time
// the test checks it, so it holds values and an address to compare, not the iterator.
struct Report {
  ooMethod* method;
  i32 line;
  i32 pc;
  u32 frame;
  u32 local0;
  u32 action;   // the thread's stepper action while the event is matched
  bool reported;
};

// Record appends to this after sDebugger has run. Inside the callback, empty() therefore means the
// first report, and size() is the number of earlier ones.
std::vector<Report> sReports;
std::function<bool(const Report&)> sDebugger;  // decides what is reported; 0: everything

// Stands in for the report hook. The return value tells the caller whether the event counts as
// reported; on false a step in progress goes on, which the tests of unreported events rely on.
bool Record(ooThreadUnix* thread) {
  ooFrameIterator frames(thread);
  frames.Next(1);
  Report report = {frames.fMethod, frames.GetLineNumber(0, 0), frames.GetPC(0), (u32)(uintptr_t)frames.fFP,
                   *frames.fFSP, thread->fStepperAction, true};
  // The callback comes before the push, so it can change requests and breakpoints while the trap
  // is still being handled and does not find its own report in sReports.
  if (sDebugger) report.reported = sDebugger(report);
  sReports.push_back(report);
  return report.reported;
}

// Serves as an address alone: as the name space's fDebugger, and cast to a thread record, as an
// owner that differs from the running thread. Static storage keeps the pointer left in fDebugger
// valid after a test ends.
u32 sDebuggerRecord[2];

class Breakpoints : public ::testing::Test {
 protected:
  // The ID table and fDebugger are set if absent and then stay for later tests. The recorder's
  // state and the hook are set afresh each time, the hook after the vector is empty.
  void SetUp() override {
    StartJavaVM(QUIRN_JAVA_FIXTURE);
    if (ooDebugServer::sIDTable == nullptr) ooDebugServer::sIDTable = new ooObjectIDTable;
    if (java_harness::NameSpace()->fDebugger == nullptr) java_harness::NameSpace()->fDebugger = sDebuggerRecord;
    sReports.clear();
    sReports.reserve(256);
    sDebugger = nullptr;
    ooBreakpoints_sReport = Record;
    self = ooThread_GetCurrent();
  }
  // Runs after a failed ASSERT too, so requests, patched bytes and the hook of a test that
  // returned early do not reach the next one. Kind 0 clears requests of all kinds.
  void TearDown() override {
    ooEventRequestQueue::ClearKind(0);
    ooDebugServer::ClearAllBreakpointRecords();
    ooBreakpoints_sReport = nullptr;
    sDebugger = nullptr;
    ooDebugServer::sInstance = nullptr;
  }
  // The thread that runs the test and also the Java code it calls, hence the one whose steps are
  // requested.
  ooThreadUnix* self;
};

// The line of the Stepping.java line that ends with the marker.
int LineOf(const char* marker) {
  std::string path = std::string(__FILE__);
  // The Java source is found beside this source by the path the compiler put in __FILE__, so the
  // source tree has to be readable at run time, from the same working directory if that path is
  // relative.
  path = path.substr(0, path.rfind('/')) + "/java/jdwp/Stepping.java";
  FILE* file = fopen(path.c_str(), "r");
  if (file == nullptr) {
    ADD_FAILURE() << "no " << path;
    return -1;
  }
  // fgets takes at most 511 characters, so a longer source line would be counted as two or more
  // and shift the numbers after it.
  char text[512];
  int line = 0;
  int found = -1;
  while (found < 0 && fgets(text, sizeof(text), file) != nullptr) {
    line++;
    char* at = strstr(text, marker);
    // The marker has to be followed by the line's end. Without that, a marker that is the
    // beginning of a longer one could match the wrong line.
    if (at != nullptr && (at[strlen(marker)] == '\n' || at[strlen(marker)] == 0)) found = line;
  }
  fclose(file);
  if (found < 0) ADD_FAILURE() << "no marker " << marker;
  return found;
}

u8* AddressOf(ooMethod* method, const char* marker) {
  // EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
  // function that returns a pointer.
  i32 index = ooByteCode::LineToPC(method->fByteCode, LineOf(marker), 1);
  EXPECT_GE(index, 0) << marker;
  return method->fByteCode->fCode + index;
}

// The same place as an offset into fCode, the form in which a report's pc and a breakpoint by code
// index are given.
i32 IndexOf(ooMethod* method, const char* marker) { return (i32)(AddressOf(method, marker) - method->fByteCode->fCode); }

// Queues a step request (kind 1) with suspend policy 0. Depth 0 steps into, 1 over and 2 out; size
// 0 goes by instruction and 1 by line. The thread is named by its ID from the table, as a debugger
// would name it.
ooEventRequest* StepRequest(ooThreadUnix* thread, i32 depth, i32 size) {
  ooEventRequest* request = ooEventRequest::New(1, 0, true);
  request->fThread = ooDebugServer::sIDTable->GetThreadID(thread);
  request->fStepDepth = depth;
  request->fStepSize = size;
  return request;
}

void ClearSteps() { ooEventRequestQueue::ClearKind(1); }

u32 CountBreakpoints() {
  u32 count = 0;
  for (ooBreakpoint* record = ooDebugServer::sBreakpoints; record != nullptr; record = record->fNext) count++;
  return count;
}

u32 CountStepTargets() {
  u32 count = 0;
  for (ooStepTarget* target = ooDebugServer::sStepTargets; target != nullptr; target = target->fNext) count++;
  return count;
}

// Looks at the table the interpreter dispatches through and not at a flag: the slot of opcode 1
// holds the check's entry while stepping is checked.
bool StepCheckOn() { return sDispatchTable[1] == sStepCheckEntry; }

u64 ClassID(ooClass* klass) { return ooDebugServer::sIDTable->GetID((u32)(uintptr_t)klass); }

// The offsets a walk with NextInstruction passes from the method's start.
std::vector<i32> Walk(u8* code) {
  std::vector<i32> offsets;
  u8* p = code;
  offsets.push_back(0);
  // Stops after 64 steps even if no end is found, so at most 65 offsets come back. On patched code
  // the walk gives the right lengths only if NextInstruction looks up the opcode under the patch.
  for (int i = 0; i < 64 && ooByteCode::NextInstruction(&p); i++) offsets.push_back((i32)(p - code));
  return offsets;
}

// The code is copied and walked before the patch goes in; the later comparisons need the unpatched
// bytes and offsets. The result 108 with the patch in place shows that the trapped instruction
// still does its work after the report.
TEST_F(Breakpoints, ALineBreakpointPatchesItsFirstInstructionAndReadersSeeTheOpcodeUnderIt) {
  ooClass* klass = JavaClass(kStepping);
  ooMethod* over = JavaMethod(kStepping, "over", "(I)I");
  ooByteCode* code = over->fByteCode;
  std::vector<u8> before(code->fCode, code->fCode + code->fCodeLength);
  std::vector<i32> path = Walk(code->fCode);
  u8* address = AddressOf(over, "@over-call");
  // If the byte were already a patch, the copy in before would hold the patch too and the checks
  // below would compare it with itself.
  ASSERT_NE(*address, kPatchOpcode);

  ASSERT_TRUE(ooDebugServer::SetBreakpoint(klass, over, LineOf("@over-call"), true));
  EXPECT_EQ(*address, kPatchOpcode);
  EXPECT_EQ(ooDebugServer::GetOriginalOpcode(address, kPatchOpcode), before[address - code->fCode]);
  EXPECT_EQ(Walk(code->fCode), path);

  EXPECT_EQ(CallStatic(kStepping, "over", "(I)I", 3).Int(), 108);
  ASSERT_EQ(sReports.size(), 1u);
  EXPECT_EQ(sReports[0].method, over);
  EXPECT_EQ(sReports[0].line, LineOf("@over-call"));
  EXPECT_EQ(sReports[0].pc, (i32)(address - code->fCode));
  EXPECT_EQ(*address, kPatchOpcode) << "the patch stays after the trap";

  ooDebugServer::ClearAllBreakpointRecords();
  EXPECT_EQ(*address, before[address - code->fCode]);
  EXPECT_EQ(CallStatic(kStepping, "over", "(I)I", 3).Int(), 108);
  EXPECT_EQ(sReports.size(), 1u);
}

// The first run rewrites ldc (0x12) to its quick form (0xE8) while the patch covers the byte. The
// rewrite has to land in the saved opcode: written to the code it would wipe out the breakpoint.
// Clearing then puts back 0xE8, not 0x12.
TEST_F(Breakpoints, AQuickenedInstructionKeepsItsBreakpoint) {
  ooMethod* greet = JavaMethod(kStepping, "greet", "()Ljava/lang/String;");
  u8* address = greet->fByteCode->fCode;
  // Holds while greet has not yet run in this VM, since a run leaves the quick opcode behind.
  ASSERT_EQ(*address, 0x12) << "ldc";
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(JavaClass(kStepping), greet, 0, false));
  for (int run = 1; run <= 2; run++) {
    JavaResult result = CallStatic(kStepping, "greet", "()Ljava/lang/String;");
    ASSERT_FALSE(result.Threw()) << result;
    EXPECT_EQ(java_harness::Text((ooString*)result.Object()), "hi");
    EXPECT_EQ(sReports.size(), (size_t)run);
    EXPECT_EQ(*address, kPatchOpcode);
    EXPECT_EQ(ooDebugServer::GetOriginalOpcode(address, kPatchOpcode), 0xE8) << "the quick ldc under the patch";
  }
  ooDebugServer::ClearAllBreakpointRecords();
  EXPECT_EQ(*address, 0xE8);
}

TEST_F(Breakpoints, RecordsAtOneLocationShareThePatch) {
  ooClass* klass = JavaClass(kStepping);
  ooMethod* over = JavaMethod(kStepping, "over", "(I)I");
  u8* address = AddressOf(over, "@over-call");
  u8 original = *address;
  u32 index = (u32)IndexOf(over, "@over-call");
  u32 line = (u32)LineOf("@over-call");
  const char* name = "over";  // as text, as EventRequest.Clear passes it
  const char* signature = "(I)I";

  // One by line, one by code index: two records over one byte.
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(klass, over, line, true));
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(klass, over, index, false));
  EXPECT_EQ(CountBreakpoints(), 2u);
  // The last argument says whether the number is a line or a code index. The clear by line leaves
  // the record made by index alone, although both cover one byte.
  EXPECT_TRUE(ooDebugServer::ClearBreakpoint(ClassID(klass), name, signature, line, true));
  EXPECT_EQ(*address, kPatchOpcode) << "the other record still covers the byte";
  EXPECT_EQ(ooDebugServer::GetOriginalOpcode(address, kPatchOpcode), original);
  EXPECT_TRUE(ooDebugServer::ClearBreakpoint(ClassID(klass), name, signature, index, false));
  EXPECT_EQ(*address, original);
  // Both records are gone, so there is nothing to match and the call answers false.
  EXPECT_FALSE(ooDebugServer::ClearBreakpoint(ClassID(klass), name, signature, index, false));

  // Two BREAKPOINT requests at one location: one record; clearing the first keeps it placed.
  ooEventRequest* requests[2];
  for (ooEventRequest*& request : requests) {
    request = ooEventRequest::New(2, 0, true);
    request->fLocationClass = ClassID(klass);
    request->fLocationMethod = over;
    request->fLocationIndex = index;
  }
  // Builds the breakpoint records from the queued BREAKPOINT requests, so the location fields have
  // to be filled in first.
  ooDebugServer::RefreshBreakpoints();
  EXPECT_EQ(CountBreakpoints(), 1u);
  EXPECT_EQ(*address, kPatchOpcode);
  // The breakpoint is cleared while its request is still queued, and the request is removed after
  // that. With two requests queued the byte stays patched; in the second round one is left and the
  // original opcode returns.
  EXPECT_TRUE(ooDebugServer::ClearBreakpoint(ClassID(klass), name, signature, index, false));
  ooEventRequestQueue::Remove(requests[0]);
  EXPECT_EQ(*address, kPatchOpcode);
  EXPECT_EQ(CallStatic(kStepping, "over", "(I)I", 3).Int(), 108);
  // Two requests share one record, so one pass over the location gives one trap and one report.
  EXPECT_EQ(sReports.size(), 1u);
  EXPECT_TRUE(ooDebugServer::ClearBreakpoint(ClassID(klass), name, signature, index, false));
  ooEventRequestQueue::Remove(requests[1]);
  EXPECT_EQ(*address, original);
}

TEST_F(Breakpoints, ALocationOutsideItsMethodEmptiesTheRecord) {
  ooClass* klass = JavaClass(kStepping);
  ooMethod* over = JavaMethod(kStepping, "over", "(I)I");
  // Valid indexes run from 0 to fCodeLength - 1, so this is the first one outside. The call fails
  // but still leaves a record in the list.
  EXPECT_FALSE(ooDebugServer::SetBreakpoint(klass, over, over->fByteCode->fCodeLength, false));
  ASSERT_EQ(CountBreakpoints(), 1u);
  ooBreakpoint* record = ooDebugServer::sBreakpoints;
  EXPECT_EQ(record->fPatchedAddress, nullptr);
  // The class ID is kept in two words; their OR is zero only when both are.
  EXPECT_EQ(record->fClassID[0] | record->fClassID[1], 0u);
  EXPECT_EQ(record->fMethodName, nullptr);
  // It never matches again: the same location makes a new record, again empty.
  EXPECT_FALSE(ooDebugServer::SetBreakpoint(klass, over, over->fByteCode->fCodeLength, false));
  EXPECT_EQ(CountBreakpoints(), 2u);
  EXPECT_EQ(CallStatic(kStepping, "over", "(I)I", 3).Int(), 108);
  EXPECT_TRUE(sReports.empty());
}

// Size makes no difference for a step out (2), and an unknown depth such as 3 or -1 gives 0, no
// stepping. Action 5 is not in the table: a thread gets it when a step runs at full speed to a
// step record.
TEST_F(Breakpoints, StepperActionsOfDepthAndSize) {
  struct {
    i32 depth, size;
    u32 action;
  } cases[] = {{0, 0, 3}, {0, 1, 1}, {1, 0, 3}, {1, 1, 4}, {2, 0, 2}, {2, 1, 2}, {3, 0, 0}, {3, 1, 0}, {-1, 1, 0}};
  for (auto& c : cases) EXPECT_EQ(ooDebugServer::GetStepperAction(c.depth, c.size), c.action) << c.depth << "," << c.size;
}

// The debugger's part at the first report: clear the breakpoints and start a step.
std::function<bool(const Report&)> StepAtFirstReport(ooThreadUnix* thread, i32 depth, i32 size) {
  return [thread, depth, size](const Report&) {
    if (sReports.empty()) {
      ooDebugServer::ClearAllBreakpointRecords();
      StepRequest(thread, depth, size);
    } else {
      ClearSteps();
    }
    return true;
  };
}

TEST_F(Breakpoints, StepOverAFallThroughLineRunsToAStepRecordInTheSameFrame) {
  ooClass* klass = JavaClass(kStepping);
  ooMethod* over = JavaMethod(kStepping, "over", "(I)I");
  ooMethod* twice = JavaMethod(kStepping, "twice", "(I)I");
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(klass, over, LineOf("@over-call"), true));
  // A breakpoint in the callee that the debugger does not report: the step goes on past it.
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(klass, twice, LineOf("@twice-first"), true));
  sDebugger = [this, klass, over, twice](const Report& report) {
    if (sReports.empty()) {
      // Clears the breakpoint in over by name, signature and line. ClearAllBreakpointRecords would
      // also take away the one in twice that the step has to get past.
      ooDebugServer::ClearBreakpoint(ClassID(klass), (const char*)over->fName, (const char*)over->fSignature,
                                     LineOf("@over-call"), true);
      StepRequest(self, 1, 1);
      return true;
    }
    // Refused without ClearSteps, so the step request stays and the step still ends in over.
    if (report.method == twice) return false;
    ClearSteps();
    return true;
  };
  EXPECT_EQ(CallStatic(kStepping, "over", "(I)I", 3).Int(), 108);
  ASSERT_EQ(sReports.size(), 3u);
  EXPECT_EQ(sReports[0].method, over);
  EXPECT_EQ(sReports[1].method, twice);
  EXPECT_EQ(sReports[1].action, 0u) << "a breakpoint short of the step's end shows no step";
  EXPECT_EQ(sReports[2].method, over);
  EXPECT_EQ(sReports[2].line, LineOf("@over-next"));
  EXPECT_EQ(sReports[2].action, 5u) << "ran to the step record at full speed";
  EXPECT_EQ(CountStepTargets(), 0u);
  EXPECT_FALSE(StepCheckOn());
}

// After the return there is no later line in this frame where a step record could wait. The step
// therefore keeps action 4, checks as it goes and ends in the caller, in the middle of the calling
// line.
TEST_F(Breakpoints, StepOverALineEndingInAReturnSingleStepsAndStopsInTheCaller) {
  ooMethod* returnsCall = JavaMethod(kStepping, "returnsCall", "(I)I");
  ooMethod* callsReturn = JavaMethod(kStepping, "callsReturn", "(I)I");
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(JavaClass(kStepping), returnsCall, LineOf("@return-call"), true));
  sDebugger = StepAtFirstReport(self, 1, 1);
  EXPECT_EQ(CallStatic(kStepping, "callsReturn", "(I)I", 3).Int(), 7);
  ASSERT_EQ(sReports.size(), 2u) << "nothing inside the callee";
  EXPECT_EQ(sReports[1].method, callsReturn);
  EXPECT_EQ(sReports[1].line, LineOf("@caller-call"));
  EXPECT_EQ(sReports[1].action, 4u);
  EXPECT_EQ(CountStepTargets(), 0u);
}

// The getstatic in readInit runs the initializer, so the frame to step out to is in the middle of
// that instruction. It takes 3 bytes, opcode and two-byte index, which puts the stop at the
// marker's index + 3. An initializer runs once per class, so the breakpoint must be set before
// anything else initializes jdwp/Init.
TEST_F(Breakpoints, StepOutOfAClassInitializerEndsAfterTheInstructionThatRanIt) {
  ooMethod* clinit = JavaMethod("jdwp/Init", "<clinit>", "()V");
  ooMethod* readInit = JavaMethod(kStepping, "readInit", "()I");
  ASSERT_NE(clinit, nullptr);
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(JavaClass("jdwp/Init"), clinit, LineOf("@init-first"), true));
  sDebugger = StepAtFirstReport(self, 2, 1);
  EXPECT_EQ(CallStatic(kStepping, "readInit", "()I").Int(), 42);
  ASSERT_EQ(sReports.size(), 2u);
  EXPECT_EQ(sReports[0].method, clinit);
  EXPECT_EQ(sReports[1].method, readInit);
  EXPECT_EQ(sReports[1].pc, IndexOf(readInit, "@init-read") + 3) << "one past the getstatic";
}

TEST_F(Breakpoints, AStepByInstructionReportsTheVeryNextOneEvenInACallee) {
  ooMethod* over = JavaMethod(kStepping, "over", "(I)I");
  ooMethod* twice = JavaMethod(kStepping, "twice", "(I)I");
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(JavaClass(kStepping), over, LineOf("@over-call"), true));
  // The first call, with no reports yet, starts the step. The second, with one, leaves it running,
  // and the third, with two, ends it. That gives the breakpoint, the invoke one byte further, and
  // pc 0 of the callee.
  sDebugger = [this](const Report&) {
    if (sReports.empty()) {
      ooDebugServer::ClearAllBreakpointRecords();
      StepRequest(self, 0, 0);
    } else if (sReports.size() == 2) {
      ClearSteps();
    }
    return true;
  };
  EXPECT_EQ(CallStatic(kStepping, "over", "(I)I", 3).Int(), 108);
  ASSERT_EQ(sReports.size(), 3u);
  i32 start = IndexOf(over, "@over-call");
  EXPECT_EQ(sReports[1].method, over);
  EXPECT_EQ(sReports[1].pc, start + 1) << "the invoke after the load";
  EXPECT_EQ(sReports[2].method, twice);
  EXPECT_EQ(sReports[2].pc, 0);
  EXPECT_FALSE(StepCheckOn());
}

TEST_F(Breakpoints, ASystemThreadRunsThroughAPatchWithoutAnEvent) {
  ooMethod* over = JavaMethod(kStepping, "over", "(I)I");
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(JavaClass(kStepping), over, LineOf("@over-call"), true));
  // The test thread plays a system thread for one call. The check in between is an EXPECT, so a
  // wrong result still reaches the line that resets the flag.
  self->fIsSystem = 1;
  EXPECT_EQ(CallStatic(kStepping, "over", "(I)I", 3).Int(), 108);
  self->fIsSystem = 0;
  EXPECT_TRUE(sReports.empty());
  EXPECT_EQ(*AddressOf(over, "@over-call"), kPatchOpcode);
}

TEST_F(Breakpoints, TheStepCheckStaysOnWhileAnyThreadSteps) {
  ooThreadUnix* other = nullptr;
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread != nullptr; thread = thread->fThreadQueue_next) {
    // A system thread: should it run Java meanwhile, its trap sends nothing.
    if (thread != self && thread->fIsSystem) other = thread;
  }
  ASSERT_NE(other, nullptr);
  // Set through SetStepperAction, which also updates the dispatch table. Actions 1 and 4 need the
  // check; 0 and 5 do not, so with 5 on one thread and 0 on the other it goes off.
  ooDebugServer::SetStepperAction(self, 1);
  ooDebugServer::SetStepperAction(other, 4);
  EXPECT_TRUE(StepCheckOn());
  ooDebugServer::SetStepperAction(self, 0);
  EXPECT_TRUE(StepCheckOn()) << "the other thread still steps";
  ooDebugServer::SetStepperAction(self, 5);
  ooDebugServer::SetStepperAction(other, 0);
  EXPECT_FALSE(StepCheckOn()) << "running to a step record needs no check";
  ooDebugServer::SetStepperAction(self, 0);
}

// countDown(2) calls itself from the marked line, and the inner call reaches the line after it
// before the outer one does. The record sits on code both share, so the frame has to decide;
// local0 is still 2, the outer argument.
TEST_F(Breakpoints, AStepRecordEndsTheStepOnlyInItsOwnFrame) {
  ooMethod* countDown = JavaMethod(kStepping, "countDown", "(I)I");
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(JavaClass(kStepping), countDown, LineOf("@count-call"), true));
  sDebugger = StepAtFirstReport(self, 1, 1);
  EXPECT_EQ(CallStatic(kStepping, "countDown", "(I)I", 2).Int(), 2);
  ASSERT_EQ(sReports.size(), 2u);
  EXPECT_EQ(sReports[0].local0, 2u);
  EXPECT_EQ(sReports[1].line, LineOf("@count-after"));
  EXPECT_EQ(sReports[1].frame, sReports[0].frame) << "not in the recursive call that passed it first";
  EXPECT_EQ(sReports[1].local0, 2u);
  EXPECT_EQ(CountStepTargets(), 0u);
}

// The running thread meets a patch that belongs to another owner. It has to execute the opcode
// saved under it without a report and without taking the record away, or the owner would miss its
// stop.
TEST_F(Breakpoints, AnotherThreadsStepRecordRunsTheSavedOpcodeAndStays) {
  ooMethod* over = JavaMethod(kStepping, "over", "(I)I");
  ooThreadUnix* owner = (ooThreadUnix*)sDebuggerRecord;  // a record no thread runs on
  u8* address = AddressOf(over, "@over-next");
  u8 original = *address;
  ooDebugServer::AddStepTarget(owner, 0, address, 0, 0);
  EXPECT_EQ(CallStatic(kStepping, "over", "(I)I", 3).Int(), 108);
  EXPECT_TRUE(sReports.empty());
  EXPECT_EQ(*address, kPatchOpcode);
  EXPECT_EQ(CountStepTargets(), 1u);
  ooDebugServer::RemoveStepTarget(owner, 0, address);
  EXPECT_EQ(*address, original);
}

TEST_F(Breakpoints, ABreakpointOverAStepPatchKeepsTheOpcodeUnderBoth) {
  ooMethod* over = JavaMethod(kStepping, "over", "(I)I");
  ooThreadUnix* owner = (ooThreadUnix*)sDebuggerRecord;
  u8* address = AddressOf(over, "@over-next");
  u8 original = *address;
  ooDebugServer::AddStepTarget(owner, 0, address, 0, 0);
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(JavaClass(kStepping), over, (u32)IndexOf(over, "@over-next"), false));
  // The byte read at this address is already the patch. The breakpoint has to save the opcode
  // beneath it; had it saved the patch, the original would be lost once the step record goes.
  EXPECT_EQ(ooDebugServer::sBreakpoints->fSavedOpcode, original);
  ooDebugServer::RemoveStepTarget(owner, 0, address);
  EXPECT_EQ(*address, kPatchOpcode) << "the breakpoint keeps the patch";
  EXPECT_EQ(ooDebugServer::GetOriginalOpcode(address, kPatchOpcode), original);
  EXPECT_EQ(CallStatic(kStepping, "over", "(I)I", 3).Int(), 108);
  EXPECT_EQ(sReports.size(), 1u);
  ooDebugServer::ClearAllBreakpointRecords();
  EXPECT_EQ(*address, original);
}

TEST_F(Breakpoints, AStepEndingUnreportedGoesOnFromWhereItBegan) {
  ooMethod* useLib = JavaMethod(kStepping, "useLib", "(I)I");
  ooMethod* helper = JavaMethod("jdwp/Lib", "helper", "(I)I");
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(JavaClass(kStepping), useLib, LineOf("@lib-call"), true));
  // Step into a class the debugger excludes: its steps are not reported.
  sDebugger = [this, helper](const Report& report) {
    if (sReports.empty()) {
      ooDebugServer::ClearAllBreakpointRecords();
      StepRequest(self, 0, 1);
      return true;
    }
    // The refusal leaves the step request in place. The step keeps the line it began on, so
    // returning to the rest of that line does not end it.
    if (report.method == helper) return false;
    ClearSteps();
    return true;
  };
  EXPECT_EQ(CallStatic(kStepping, "useLib", "(I)I", 4).Int(), 15);
  std::vector<Report> reported;
  size_t skipped = 0;
  for (const Report& report : sReports) {
    if (report.reported) reported.push_back(report);
    else skipped++;
  }
  // How many stops in helper are refused depends on its code, so the test asks for at least one.
  // Of the reported two, the first is the breakpoint and the second the step's end.
  EXPECT_GT(skipped, 0u);
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[1].method, useLib);
  EXPECT_EQ(reported[1].line, LineOf("@lib-after")) << "not the rest of the calling line";
  EXPECT_FALSE(StepCheckOn());
}

TEST_F(Breakpoints, AnExceptionCaughtDuringAStepEndsItInTheHandler) {
  // Exception dispatch resets steps only for a connected debugger.
  ooMemoryTransport transport;
  transport.Accept();
  ooDebugServer server(nullptr, &transport, 0);
  server.fOwner = &server;
  // The dispatch of an exception finds the debugger through sInstance, so the server has to be set
  // up and its transport accepted before the Java call.
  ooDebugServer::sInstance = &server;
  ooMethod* catches = JavaMethod(kStepping, "catches", "(I)I");
  ASSERT_TRUE(ooDebugServer::SetBreakpoint(JavaClass(kStepping), catches, LineOf("@catch-call"), true));
  sDebugger = StepAtFirstReport(self, 1, 1);
  EXPECT_EQ(CallStatic(kStepping, "catches", "(I)I", 1).Int(), -1);
  // The server is a local of this test, so the pointer goes before the ASSERTs below, which may
  // return early.
  ooDebugServer::sInstance = nullptr;
  ASSERT_EQ(sReports.size(), 2u);
  EXPECT_EQ(sReports[1].method, catches);
  EXPECT_EQ(sReports[1].line, LineOf("@catch-handler"));
  EXPECT_EQ(sReports[1].frame, sReports[0].frame);
  EXPECT_EQ(CountStepTargets(), 0u) << "the record past the call went with the throw";
}

}  // namespace
