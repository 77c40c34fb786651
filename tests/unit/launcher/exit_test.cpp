// Exit procedures, the first exit code and the process status.
#include <gtest/gtest.h>

#include <pthread.h>
#include <stdio.h>
#include <string>
#include <unistd.h>

#include "launcher/ooVMExit.h"
#include "options/ooOptions.h"

namespace {

// Checks the order and limit of the exit procedures, and the status with which ooVM_Exit ends the
// process. The procedure stack is shared by the tests, so the first two leave it empty. Calls that
// end the process run in the child of a death test, which keeps the runner alive.
std::string sOrder;
void procA() { sOrder += "A"; }
void procB() { sOrder += "B"; }
void procC() { sOrder += "C"; }
void procReentrantExit() { ooVM_Exit(9, 0); }
// On stderr, where the death test reads what the dying process wrote.
void procPrint() { fprintf(stderr, "procedure ran\n"); }

TEST(ExitProcedures, NewestFirstOnceWithoutDuplicates) {
  sOrder.clear();
  ooExitProc_Push(procA);
  ooExitProc_Push(procB);
  // Pushing A again changes nothing: a kept duplicate would give CABA, and a move to the top CAB.
  ooExitProc_Push(procA);
  ooExitProc_Push(procC);
  ooExitProc_RunAll();
  EXPECT_EQ("CBA", sOrder);
  ooExitProc_RunAll();
  EXPECT_EQ("CBA", sOrder);
  EXPECT_EQ(nullptr, ooExitProc_Pop());
}

// 21 separate lambdas, as a repeated pointer would be dropped as a duplicate before the limit was
// reached.
void (*const sMany[])() = {
  [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {},
  [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {},
};

TEST(ExitProcedures, TwentyFirstIsRefused) {
  testing::internal::CaptureStdout();
  for (auto p : sMany) ooExitProc_Push(p);
  EXPECT_EQ("ExitProcStack Overflow - Ignoring ExitProc.\n", testing::internal::GetCapturedStdout());
  int count = 0;
  while (ooExitProc_Pop() != nullptr) count++;
  EXPECT_EQ(20, count);
}

TEST(ExitDeathTest, StatusIsLowByteAfterProcedures) {
  EXPECT_EXIT(
      {
        ooExitProc_Push(procPrint);
        ooVM_Exit(-1, 0);
      },
      testing::ExitedWithCode(255), "^procedure ran\n$");
  // 1296 is 5 * 256 + 16, so the low byte is 16.
  EXPECT_EXIT(ooVM_Exit(1296, 0), testing::ExitedWithCode(16), "");
}

TEST(ExitDeathTest, ExitCodeTrace) {
  EXPECT_EXIT(
      {
        dup2(2, 1);  // the trace goes to stdout; the death test reads stderr
        ooOptions::sInstance.fExitCodeTrace = 1;
        ooVM_Exit(3, 0);
      },
      testing::ExitedWithCode(3), "exitcode=3\n");
}

TEST(ExitDeathTest, FirstCodeWinsOnReentry) {
  EXPECT_EXIT(
      {
        ooExitProc_Push(procReentrantExit);
        ooVM_Exit(4, 0);
      },
      testing::ExitedWithCode(4), "");
}

void* exitFromThread(void* code) { ooVM_Exit((i32)(intptr_t)code, 0); }

// Either code may win the race, but the child must exit normally; the joins keep its main thread
// from leaving the block first.
TEST(ExitDeathTest, TwoThreadsExitWithOneCode) {
  EXPECT_EXIT(
      {
        pthread_t threads[2];
        pthread_create(&threads[0], nullptr, exitFromThread, (void*)5);
        pthread_create(&threads[1], nullptr, exitFromThread, (void*)6);
        pthread_join(threads[0], nullptr);
        pthread_join(threads[1], nullptr);
      },
      [](int status) { return WIFEXITED(status) && (WEXITSTATUS(status) == 5 || WEXITSTATUS(status) == 6); }, "");
}

}  // namespace
