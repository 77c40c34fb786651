// Thread dumps and the thread-information walk inside a started VM: kinds and frames of the
// walk, an early end, a thread without Java frames, a held section whose owner is gone, and
// the crash report's re-entry form. Each test runs in a process of its own.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/ooNativeTable.h"
#include "platform/ooCrash.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooOutputStream.h"
#include "platform/ooSignal.h"
#include "platform/ooThreadUnix.h"
#include "tests/unit/common/java_harness.h"
#include "threads/ooThreadDump.h"
#include "threads/ooThreadInfo.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

// One walk's records, copied out of the callback.
struct Seen {
  u32 fKind;
  std::string fName;
  u32 fThread;
  u32 fFrameCount;
  u32 fStackPointer;
  // Read while the callback runs, so it tells whether the world was stopped at that moment.
  u32 fStopDepth;
  std::vector<std::string> fFrames;  // "class.method signature @line"
};

// Record gets no context argument, so its results go through this global. A walk appends and never
// clears it.
std::vector<Seen> sSeen;
int sStopAfter;  // the callback answers 0 on this call (1-based); 0: never

int Record(ooThreadInfo* info) {
  Seen seen;
  seen.fKind = info->fKind;
  seen.fName = info->fName;
  seen.fThread = info->fThread;
  seen.fFrameCount = info->fFrameCount;
  seen.fStackPointer = info->fStackPointer;
  seen.fStopDepth = (u32)ooThreadQueue::sStopDepth;
  for (u32 i = 0; i < info->fFrameCount; i++) {
    const ooThreadInfoFrame& frame = info->fFrames[i];
    seen.fFrames.push_back(std::string(frame.fClassName) + "." + frame.fMethodName + " " + frame.fSignature + " " +
                           frame.fSourceFile + "@" + std::to_string(frame.fLine));
  }
  sSeen.push_back(seen);
  // The count is the size of sSeen, records of earlier walks included. With sStopAfter 1 and an
  // empty list, the first record makes the size 1, 1 < 1 is false, and the answer is 0.
  return sStopAfter == 0 || (int)sSeen.size() < sStopAfter;
}

// The walk passes maxFrames on as it comes, so a caller must not ask for more than these 64
// entries. The tests ask for at most 10.
ooThreadInfoFrame sFrames[64];

extern "C" i32 Walker_walk(i32 maxFrames) {
  ooThreadInfo info;
  ooJThread::EnumerateThreadInfo(&info, (u32)maxFrames, sFrames, Record);
  // The number of records goes back through Java to the test, which reads it as the result of
  // deep.
  return (i32)sSeen.size();
}

// The row of zeros ends the table.
ooNativeMethodEntry kWalkerRows[] = {{"walk", "(I)I", (void*)Walker_walk}, {0, 0, 0}};
ooNativeTable sWalkerTable = {"diag/Walker", kWalkerRows, 0, 0};

void StartVM() {
  // Registered before the VM starts, so the native walk is known before any code can load
  // diag/Walker.
  ooNativeTable_Register(&sWalkerTable);
  StartJavaVM(QUIRN_JAVA_FIXTURE);
}

// What a dump writes, through a descriptor stream on a temporary file.
template <typename Body>
std::string Captured(Body body) {
  FILE* file = tmpfile();
  {
    // The stream gets a descriptor of its own, so ending it leaves the FILE usable. The inner
    // block ends the stream before anything is read back.
    ooFDOutputStream stream(dup(fileno(file)));
    body(&stream);
  }
  // A duplicated descriptor shares its file offset, which now stands after the written text;
  // without this the read would find nothing.
  rewind(file);
  std::string text;
  char buffer[512];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0) text.append(buffer, n);
  fclose(file);
  return text;
}

TEST(ThreadInfo, WalkReportsKindsAndFrames) {
  StartVM();
  // deep(2) calls deep(1), which calls deep(0), which calls walk: three Java frames, below the
  // limit of 10, listed innermost first.
  JavaResult result = CallStatic("diag/Walker", "deep", "(II)I", 2, 10);
  ASSERT_FALSE(result.Threw()) << result;
  ASSERT_GE(sSeen.size(), 2u);  // main and at least the signal dispatch thread
  const Seen& main = sSeen[0];
  EXPECT_EQ(main.fKind, (u32)kThreadInfoMain);
  EXPECT_EQ(main.fName, "main");
  // A thread is identified by the address of its record, as 32 bits.
  EXPECT_EQ(main.fThread, (u32)(uintptr_t)ooThread_GetCurrent());
  EXPECT_NE(main.fStackPointer, 0u);
  EXPECT_EQ(main.fStopDepth, 1u) << "the callback runs with the world stopped";
  // The native walk is no Java frame; deep(0) calls it on line 9, each deep(n) deep(n - 1) on 11.
  ASSERT_EQ(main.fFrameCount, 3u);
  EXPECT_EQ(main.fFrames[0], "diag/Walker.deep (II)I Walker.java@9");
  EXPECT_EQ(main.fFrames[1], "diag/Walker.deep (II)I Walker.java@11");
  EXPECT_EQ(main.fFrames[2], "diag/Walker.deep (II)I Walker.java@11");
  // The signal thread may come anywhere after main, so the loop searches by name and the flag
  // shows that it was found at all.
  bool system = false;
  for (const Seen& seen : sSeen) {
    if (seen.fName == "QuirnSignalHandler") {
      system = true;
      EXPECT_EQ(seen.fKind, (u32)kThreadInfoSystem);
      EXPECT_EQ(seen.fFrameCount, 0u);
    }
  }
  EXPECT_TRUE(system);
  EXPECT_EQ(ooThreadQueue::sStopDepth, 0);
}

TEST(ThreadInfo, NoFramesStoredWithMaxZeroAndAnEarlyEndResumes) {
  StartVM();
  // Four Java frames are on the stack here, deep(3) down to deep(0), but a limit of 0 stores none
  // of them.
  JavaResult result = CallStatic("diag/Walker", "deep", "(II)I", 3, 0);
  ASSERT_FALSE(result.Threw()) << result;
  ASSERT_FALSE(sSeen.empty());
  EXPECT_EQ(sSeen[0].fFrameCount, 0u);
  EXPECT_NE(sSeen[0].fStackPointer, 0u) << "the stack is still walked";
  // Both the early end and the returned count go by the size of sSeen, so the second walk must
  // start from an empty list.
  sSeen.clear();
  sStopAfter = 1;
  result = CallStatic("diag/Walker", "deep", "(II)I", 0, 5);
  ASSERT_FALSE(result.Threw()) << result;
  EXPECT_EQ(result.Int(), 1) << "a callback answering 0 ends the walk";
  EXPECT_EQ(ooThreadQueue::sStopDepth, 0);
  // Depth 0 alone would not show that the stopping thread was also forgotten; an early end has to
  // undo both.
  EXPECT_EQ(__atomic_load_n(&ooThreadQueue::sStopper, __ATOMIC_ACQUIRE), nullptr);
}

TEST(ThreadDump, ThreadWithoutJavaFramesAndTheFullForms) {
  StartVM();
  // The dump is called straight from C++, so main has no Java frames at this point and gets the
  // "not running" text.
  std::string unsafe = Captured([](ooOutputStream* s) { ooJThread::DumpAllThreadsUnsafe(s); });
  EXPECT_NE(unsafe.find("main [pid:"), std::string::npos) << unsafe;
  EXPECT_NE(unsafe.find(" [mc:"), std::string::npos) << unsafe;
  EXPECT_NE(unsafe.find("--- Java Stack for main:\n\tThread is not running (no stack).\n" + std::string(60, '-') + "\n"),
            std::string::npos)
      << unsafe;
  EXPECT_NE(unsafe.find("Nobody is waiting\n"), std::string::npos) << unsafe;
  EXPECT_EQ(unsafe.find("QuirnSignalHandler"), std::string::npos) << "system threads are left out";
  std::string safe = Captured([](ooOutputStream* s) { ooJThread::DumpAllThreads(s); });
  // The " [mc:" part belongs to the unsafe form only, which tells the two outputs apart.
  EXPECT_EQ(safe.find(" [mc:"), std::string::npos) << safe;
  EXPECT_NE(safe.find("--- Java Stack for main:"), std::string::npos) << safe;
  // The safe dump holds "ThreadQueue::Lock" itself while it lists the held sections.
  EXPECT_NE(safe.find("[ThreadQueue::Lock:"), std::string::npos) << safe;
  EXPECT_EQ(ooThreadQueue::sStopDepth, 0);
}

TEST(ThreadDump, HeldSectionOfAGoneOwner) {
  StartVM();
  ooCriticalSectionMD section;
  ooCriticalSection_Init(&section, "Test::Orphan");
  // The held state is written by hand, because no living thread may own the section. Lock count 0
  // with enter count 1 means held once, and these are the ":0:1" in the expected line; -1 and 0
  // below mean free.
  section.fLockCount = 0;
  section.fEnterCount = 1;
  // A number taken to match no thread of the process, so the dump can only print it as a bare
  // OSID.
  section.fOwningThread = 0x7777;
  section.fRetAddr = 0;
  for (int unsafe = 0; unsafe < 2; unsafe++) {
    std::string text = Captured([unsafe](ooOutputStream* s) { ooCriticalSection_DumpOwned(s, unsafe); });
    char expected[80];
    snprintf(expected, sizeof(expected), "0x%08X [Test::Orphan:0:1] is owned by (OSID:0x00007777)\n",
             (u32)(uintptr_t)&section);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    // rfind with position 0 matches only at the start, so the text must open with the line of 79
    // signs.
    EXPECT_EQ(text.rfind(std::string(79, '=') + "\n", 0), 0u);
  }
  // The section is set back to free before it is destroyed, and that must happen before it leaves
  // the stack, since the dump finds it without being handed it.
  section.fOwningThread = 0;
  section.fLockCount = -1;
  section.fEnterCount = 0;
  ooCriticalSection_Destroy(&section);
}

TEST(CrashReport, ReentryMarkAndContext) {
  StartVM();
  // No signal is raised: the report is written from this made-up context. Registers not set below
  // stay zero and are expected as zeros, such as EBX and EBP.
  ucontext_t context;
  memset(&context, 0, sizeof(context));
  context.uc_mcontext.gregs[REG_EIP] = 0x12345678;
  context.uc_mcontext.gregs[REG_EAX] = 0xA1;
  context.uc_mcontext.gregs[REG_ESP] = 0xB2;
  siginfo_t info;
  memset(&info, 0, sizeof(info));
  info.si_code = 1;
  // The last argument is the re-entry flag; the second report below passes 0 and must not carry
  // the mark.
  std::string text = Captured([&](ooOutputStream* s) { ooCrash_WriteReport(s, SIGSEGV, &info, &context, 1); });
  EXPECT_EQ(text.rfind("NOR-Q Version 4.4.022 (BUILD:0003)\nBuild options: ", 0), 0u) << text;
  EXPECT_NE(text.find(" [*** CRASH HANDLER REENTRY ***]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Segmentation Fault in thread \"main\" [0x"), std::string::npos) << text;
  EXPECT_NE(text.find("\nPC at exception 0x12345678 [0x"), std::string::npos) << text;
  EXPECT_NE(text.find("\tEAX  : 0x000000A1   EBX  : 0x00000000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\tEBP  : 0x00000000   ESP  : 0x000000B2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nNative stacktrace:\n\t0x12345678 : <unknown> (<unknown>)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Memory map:\n"), std::string::npos);
  // With neither signal information nor a context, the report must do without registers. SIGUSR1
  // is signal 10 on x86 Linux and is expected by number, not by a name.
  std::string first = Captured([](ooOutputStream* s) { ooCrash_WriteReport(s, SIGUSR1, 0, 0, 0); });
  EXPECT_EQ(first.find("REENTRY"), std::string::npos);
  EXPECT_NE(first.find("Signal 10 in thread \"main\""), std::string::npos) << first;
  EXPECT_NE(first.find("\nKernel provided no signal context\n"), std::string::npos) << first;
}

// A second fault while the report file is written: the re-entry report goes to standard output
// and the first handler still ends the process by the signal. The child starts its own VM: a
// child forked from a running one would lack the threads its crash report stops and waits for.
volatile uintptr_t sUnmapped = 0x10;
// Reading the address through a volatile and writing through a volatile pointer keeps the compiler
// from dropping the store. Address 0x10 lies in the lowest page, which Linux normally leaves
// unmapped.
__attribute__((noinline)) void FaultingGCLogDump(ooMemory*, ooOutputStream*) { *(volatile u32*)sUnmapped = 2; }

TEST(CrashReport, FaultInsideTheReportIsReportedAsReentry) {
  // mkdtemp writes the final name over the X's, so this must be a writable array.
  char directory[] = "/tmp/quirn-reentry-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  int output[2];
  ASSERT_EQ(pipe(output), 0);
  // Text still buffered at the fork would be copied into the child and could be printed twice.
  fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    setenv("QUIRNCRASHREPORT", (std::string(directory) + "/report").c_str(), 1);
    StartVM();
    // The report calls this hook while it is being written, which is what brings on the second
    // fault.
    ooCrash_sHooks.fGCLogDump = FaultingGCLogDump;
    signal(SIGSEGV, SIG_DFL);  // no sanitizer handler behind the VM's
    ooSignal_InstallHandlers();
    *(volatile u32*)sUnmapped = 1;
    // Reached only if the store above did not end the process; the parent then sees a normal exit,
    // and its signal check fails.
    _exit(3);
  }
  // While the parent keeps a write end open, the read loop never sees the end of the pipe.
  close(output[1]);
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = read(output[0], buffer, sizeof(buffer))) > 0) out.append(buffer, (size_t)n);
  close(output[0]);
  int status = 0;
  // The wait comes after the pipe is drained: a child with more output than the pipe holds would
  // block in its write and never end.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << status;
  size_t first = out.find("Segmentation Fault in thread \"main\"");
  size_t again = out.find(" [*** CRASH HANDLER REENTRY ***]\n");
  EXPECT_NE(first, std::string::npos) << out;
  EXPECT_NE(again, std::string::npos) << out;
  // The first report's fault line must already be out when the re-entry report begins.
  EXPECT_LT(first, again);
  EXPECT_NE(out.find("\t0x", again), std::string::npos);
  EXPECT_EQ(out.find("SYSTEM STATUS DUMP COMPLETE"), std::string::npos) << "the report ended at the second fault";
  // The child dies by a signal and cleans up nothing, so the parent removes the directory together
  // with the report file.
  std::string command = std::string("rm -rf ") + directory;
  EXPECT_EQ(system(command.c_str()), 0);
}

}  // namespace
