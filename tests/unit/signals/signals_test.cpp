// Signal chaining, fault-guarded reads, the debugger attach against a fake debugger, report
// file creation and the profiler's stat parsing, in a process without a started VM. Each test
// runs in a process of its own.
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ooCrash.h"
#include "platform/ooDebugger.h"
#include "platform/ooProcessProfiler.h"
#include "platform/ooSignal.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThreadQueue.h"
#include "tests/unit/common/thread_waits.h"
#include "tests/unit/common/scratch_dir.h"

namespace {

std::string TempDirectory() {
  return ScratchDirectory("quirn-signals-");
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

volatile sig_atomic_t sEarlierRan;
void EarlierHandler(int) { sEarlierRan = 1; }
void EarlierSegvHandler(int) { _exit(42); }

// Runs body in a child process; its exit status.
template <typename Body>
int InChild(Body body) {
  fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(Signals, HandlersInstalledBeforeTheVMStillRun) {
  // SIGQUIT: the dump request is noted, then the earlier handler runs.
  int quit = InChild([] {
    signal(SIGQUIT, EarlierHandler);
    ooSignal_InstallHandlers();
    ooSignal_SetRequestSignalsBlocked(false);  // as the dispatch thread does
    raise(SIGQUIT);
    _exit(sEarlierRan && ooSignal_TakeDumpRequest() ? 0 : 1);
  });
  EXPECT_EQ(quit, 0);
  // A SIGSEGV sent with kill is no crash: the earlier handler gets it.
  int segv = InChild([] {
    signal(SIGSEGV, EarlierSegvHandler);
    ooSignal_InstallHandlers();
    kill(getpid(), SIGSEGV);
    _exit(1);
  });
  EXPECT_EQ(segv, 42);
  // Without an earlier handler it ends the process by the default action.
  int plain = InChild([] {
    signal(SIGSEGV, SIG_DFL);
    ooSignal_InstallHandlers();
    kill(getpid(), SIGSEGV);
    _exit(1);
  });
  EXPECT_EQ(plain, 128 + SIGSEGV);
}

TEST(Signals, SecondInterruptChangesNothing) {
  int status = InChild([] {
    ooSignal_InstallHandlers();
    sigset_t pending;
    raise(SIGINT);
    sigpending(&pending);
    if (!sigismember(&pending, SIGINT)) _exit(2);  // installation blocks it outside the dispatch thread
    ooSignal_SetRequestSignalsBlocked(false);  // the pending one arrives
    raise(SIGINT);
    bool first = ooSignal_TakeExitRequest();
    bool again = ooSignal_TakeExitRequest();
    _exit(first && !again && ooSignal_GetInterruptCount() == 2 ? 0 : 1);
  });
  EXPECT_EQ(status, 0);
}

TEST(Signals, RequestSignalsAreBlockedOutsideTheDispatchThreadButNotInChildren) {
  int status = InChild([] {
    ooSignal_InstallHandlers();
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    if (!sigismember(&mask, SIGQUIT) || !sigismember(&mask, SIGINT) || !sigismember(&mask, SIGHUP)) _exit(2);
    pid_t grandchild = fork();
    if (grandchild == 0) {
      sigprocmask(SIG_BLOCK, nullptr, &mask);
      _exit(sigismember(&mask, SIGQUIT) || sigismember(&mask, SIGINT) || sigismember(&mask, SIGHUP) ? 3 : 0);
    }
    int grandchildStatus = 0;
    waitpid(grandchild, &grandchildStatus, 0);
    _exit(WIFEXITED(grandchildStatus) ? WEXITSTATUS(grandchildStatus) : 4);
  });
  EXPECT_EQ(status, 0);
}

// An illegal instruction while another thread has the world stopped is reported once; the
// handler then returns to the instruction, which ends the process by the default action.
TEST(Signals, IllegalInstructionWithTheWorldStoppedReportsOnceAndEnds) {
  std::string directory = TempDirectory();
  std::string path = directory + "/report.txt";
  int status = InChild([&path] {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) _exit(2);
    dup2(fd, STDOUT_FILENO);
    ooSignal_InstallHandlers();
    ooThreadUnix::AttachCurrent();  // a VM thread: its faults are crashes
    static char sOtherThread[64];
    ooThreadQueue::sStopper = reinterpret_cast<ooThreadUnix*>(sOtherThread);
    __asm__ volatile("ud2");
    _exit(3);
  });
  EXPECT_EQ(status, 128 + SIGILL);
  std::string report = ReadFile(path);
  size_t first = report.find("Illegal Instruction in thread");
  ASSERT_NE(first, std::string::npos) << report;
  EXPECT_EQ(report.find("Illegal Instruction in thread", first + 1), std::string::npos) << report;
  unlink(path.c_str());
  rmdir(directory.c_str());
}

TEST(Signals, GuardedReadOfAnUnmappedWordFails) {
  ooSignal_InstallHandlers();
  ASSERT_TRUE(ooSignal_CrashHandlersInstalled());
  void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(page, MAP_FAILED);
  u32 word = 0xDEAD;
  EXPECT_FALSE(ooSafe_ReadWord((const u32*)page, 1, &word));
  EXPECT_EQ(word, 0u);
  u64 wide = 1;
  EXPECT_FALSE(ooSafe_ReadDoubleWord((const u64*)page, 0, &wide));
  char copy[8];
  EXPECT_FALSE(ooSafe_Copy(copy, page, sizeof(copy)));
  // Readable memory reads, also right after a failed read.
  static const u32 kWords[] = {7, 0x12345678};
  EXPECT_TRUE(ooSafe_ReadWord(kWords, 1, &word));
  EXPECT_EQ(word, 0x12345678u);
  EXPECT_TRUE(ooSafe_Copy(copy, "abcdefg", 8));
  EXPECT_STREQ(copy, "abcdefg");
  munmap(page, 4096);
}

const char* const kCommands[] = {"continue", "set pagination off", "where", "info registers", "info args",
                                 "info locals", "bt", "list", "disassemble", "info threads",
                                 "thread apply all bt", "detach", "quit", 0};

// A debugger that logs its arguments and every command and prompts after each line.
std::string WriteFakeDebugger(const std::string& directory) {
  std::string path = directory + "/fakegdb";
  std::ofstream script(path);
  script << "#!/bin/sh\n"
            "echo \"$@\" > \"" << directory << "/args\"\n"
            "printf 'GNU fake\\n(gdb) '\n"
            "while IFS= read -r line; do\n"
            "  [ -n \"$line\" ] && echo \"$line\" >> \"" << directory << "/commands\"\n"
            "  printf '(gdb) '\n"
            "  [ \"$line\" = quit ] && exit 0\n"
            "done\n";
  script.close();
  chmod(path.c_str(), 0700);
  return path;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

TEST(Debugger, FakeDebuggerGetsEveryCommandInOrder) {
  std::string directory = TempDirectory();
  std::string debugger = WriteFakeDebugger(directory);
  testing::internal::CaptureStdout();
  bool attached = ooDebugger_AttachWith(debugger.c_str(), "/proc/self/exe", kCommands, true);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(attached) << "the handshake byte arrives once the debugger is told to continue";
  EXPECT_NE(out.find("Attempting to attach to gdb ...\n"), std::string::npos) << out;
  std::vector<std::string> expected(kCommands, kCommands + 13);
  EXPECT_TRUE(WaitUntil([&] { return Lines(ReadFile(directory + "/commands")).size() >= 13; }));
  EXPECT_EQ(Lines(ReadFile(directory + "/commands")), expected);
  char arguments[64];
  snprintf(arguments, sizeof(arguments), "/proc/self/exe %d\n", (int)getpid());
  EXPECT_EQ(ReadFile(directory + "/args"), arguments);

  // Without keep the answer comes after the whole session. The talker reads one prompt ahead
  // (the newline it sends first gives a second prompt), so the last command may still be on
  // its way to the debugger when the answer comes.
  unlink((directory + "/commands").c_str());
  testing::internal::CaptureStdout();
  EXPECT_TRUE(ooDebugger_AttachWith(debugger.c_str(), "/proc/self/exe", kCommands, false));
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(WaitUntil([&] { return Lines(ReadFile(directory + "/commands")).size() >= 13; }));
  EXPECT_EQ(Lines(ReadFile(directory + "/commands")), expected);
}

TEST(Debugger, OnlyAnExecutableFileAtTheFixedPath) {
  EXPECT_STREQ(kDebuggerPath, "/var/gdb");
  std::string directory = TempDirectory();
  std::string plain = directory + "/notexec";
  std::ofstream(plain) << "#!/bin/sh\n";
  chmod(plain.c_str(), 0600);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(ooDebugger_AttachWith(plain.c_str(), "/proc/self/exe", kCommands, true));
  EXPECT_FALSE(ooDebugger_AttachWith("gdb", "/proc/self/exe", kCommands, true)) << "never looked up on PATH";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  char found[256];
  EXPECT_STREQ(ooProcess_FindInPath("sh", nullptr, found, sizeof(found)) != nullptr ? "found" : "missing", "found");
  std::string path = "PATH=:" + directory;
  const char* environment[] = {"HOME=/", path.c_str(), nullptr};
  EXPECT_EQ(ooProcess_FindInPath("notexec", environment, found, sizeof(found)), nullptr);
}

TEST(CrashReportFile, NewPrivateAndNeverThroughALink) {
  std::string directory = TempDirectory();
  std::string target = directory + "/target";
  std::ofstream(target) << "keep";
  std::string link = directory + "/QuirnCrashReport-0000ABCD";
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(ooCrash_CreateReportFile(link.c_str(), false), -1);
  EXPECT_EQ(ReadFile(target), "keep");
  EXPECT_EQ(ooCrash_CreateReportFile(target.c_str(), false), -1) << "an existing file is not reused";
  std::string fresh = directory + "/fresh";
  int fd = ooCrash_CreateReportFile(fresh.c_str(), true);
  ASSERT_GE(fd, 0);
  close(fd);
  struct stat info;
  ASSERT_EQ(stat(fresh.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  char name[64];
  unsetenv("QUIRNCRASHREPORT");
  ooCrash_ReportName(name, sizeof(name), 0x1234ABCD5ull);
  EXPECT_STREQ(name, "QuirnCrashReport-234ABCD5");
  setenv("QUIRNCRASHREPORT", "mine", 1);
  ooCrash_ReportName(name, sizeof(name), 0x1Full);
  EXPECT_STREQ(name, "mine-0000001F");
  unsetenv("QUIRNCRASHREPORT");
}

// A stat line: id, name, then the fields after it with utime and stime as given.
std::string StatLine(int id, const std::string& name, int user, int system) {
  char line[400];
  snprintf(line, sizeof(line),
           "%d (%s) S 1 %d %d 0 -1 4194560 120 0 0 0 %d %d 0 0 20 0 1 0 1234 10000000 300 "
           "4294967295 1 1 0 0 0 0 0 0 0 0 0 0 17 0 0 0\n",
           id, name.c_str(), id, id, user, system);
  return line;
}

TEST(ProcessProfiler, StatNamesRunToTheLastParenthesis) {
  ooProcessSample* sample = (ooProcessSample*)calloc(1, sizeof(ooProcessSample));
  struct Case {
    int id;
    std::string name;
    std::string stored;
  } cases[] = {
      {11, "plain", "plain"},
      {12, "with blanks", "with blanks"},
      {13, "odd) name", "odd) name"},
      {14, "a) (b) c", "a) (b) c"},
      {15, "a name longer than fifteen", "a name longer t"},
  };
  for (const Case& c : cases) ASSERT_TRUE(ooProcessProfiler_ParseStat(sample, StatLine(c.id, c.name, 7, 3).c_str(), true));
  EXPECT_FALSE(ooProcessProfiler_ParseStat(sample, "99 (short) S 1 2 3\n", true)) << "under 80 bytes";
  std::string fewFields = "98 (few) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26\n";
  EXPECT_FALSE(ooProcessProfiler_ParseStat(sample, fewFields.c_str(), true)) << "fewer than 30 fields";
  ASSERT_EQ(sample->fUsed, 5u);
  for (u32 i = 0; i < 5; i++) {
    EXPECT_EQ(sample->fEntries[i].fID, cases[i].id);
    EXPECT_EQ(std::string(sample->fEntries[i].fName), cases[i].stored);
    EXPECT_EQ(sample->fEntries[i].fUser, 7u);
    EXPECT_EQ(sample->fEntries[i].fSystem, 3u);
  }
  // The stop sample: deltas for the entry with the same id and name only.
  ASSERT_TRUE(ooProcessProfiler_ParseStat(sample, StatLine(13, "odd) name", 17, 4).c_str(), false));
  ASSERT_TRUE(ooProcessProfiler_ParseStat(sample, StatLine(12, "renamed", 50, 50).c_str(), false));
  EXPECT_EQ(sample->fEntries[2].fUserDelta, 10u);
  EXPECT_EQ(sample->fEntries[2].fSystemDelta, 1u);
  EXPECT_EQ(sample->fEntries[1].fUserDelta, 0u);
  qsort(sample->fEntries, kProcessSampleEntries, sizeof(ooProcessEntry), ooProcessProfiler_CompareDelta);
  EXPECT_EQ(sample->fEntries[0].fID, 13);
  free(sample);
}

TEST(ProcessProfiler, FullSampleCapsAtFourHundred) {
  ooProcessSample* sample = (ooProcessSample*)calloc(1, sizeof(ooProcessSample));
  for (int i = 0; i < 410; i++) ooProcessProfiler_ParseStat(sample, StatLine(1000 + i, "t", 1, 1).c_str(), true);
  EXPECT_EQ(sample->fUsed, kProcessSampleEntries);
  EXPECT_EQ(sample->fEntries[399].fID, 1399);
  free(sample);
}

}  // namespace
