// Exit procedures and process exit. Two threads may exit at once: the first code is
// taken with a compare-and-swap, procedures are popped atomically so each runs once,
// and a thread that loses the race waits for the winner to end the process.
#include "launcher/ooVMExit.h"

#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooWellKnown.h"
#include "launcher/ooPendingStages.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "platform/ooConfig.h"
#include "platform/ooFormat.h"

static ooExitProc sProcedures[OO_EXIT_PROC_MAX];
static volatile int sProcedureCount;

static volatile i32 sExitCode;
static volatile int sExitOwner;  // kernel thread id of the first exiting thread, 0 before

void ooExitProc_Push(ooExitProc procedure) {
  for (int i = 0; i < sProcedureCount; i++) {
    if (sProcedures[i] == procedure) return;
  }
  if (sProcedureCount >= OO_EXIT_PROC_MAX) {
    ooFormat_printf("%s\n", "ExitProcStack Overflow - Ignoring ExitProc.");
    return;
  }
  sProcedures[sProcedureCount] = procedure;
  sProcedureCount = sProcedureCount + 1;
}

ooExitProc ooExitProc_Pop() {
  for (;;) {
    int count = sProcedureCount;
    if (count == 0) return 0;
    ooExitProc top = sProcedures[count - 1];
    if (__sync_bool_compare_and_swap(&sProcedureCount, count, count - 1)) return top;
  }
}

void ooExitProc_RunAll() {
  for (ooExitProc procedure; (procedure = ooExitProc_Pop()) != 0;) procedure();
}

void ooVM_AtExit(ooExitProc procedure) { ooExitProc_Push(procedure); }

void ooVM_ExitProcess(i32 status) {
  ooExitProc_RunAll();
  fflush(0);
  exit(status);
}

// Shows the exiting stack once: an exit from a throw inside the trace (a thread without try
// frames ends the VM that way) does not trace again.
static void traceExit() {
  static volatile int sTraced;
  if (__sync_lock_test_and_set(&sTraced, 1)) return;
  ooFormat_fdprintf(2, "%s", "java.lang.Runtime.exit() called\n");
  volatile bool printed = false;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) printed = ooWellKnown_PrintNewThrowableStackTrace();
  ooCatchHandler_Pop(&handler);
  if (!printed) ooFormat_fdprintf(2, "%s", "Exception thrown while creating stack trace\n");
}

void ooVM_Exit(i32 code, int relaunchFlag) {
  int self = (int)syscall(SYS_gettid);
  if (__sync_bool_compare_and_swap(&sExitOwner, 0, self)) {
    sExitCode = code;
  } else if (sExitOwner != self) {
    // Another thread is ending the process with the first code.
    for (;;) pause();
  }
  code = sExitCode;
  ooOptions* record = &ooOptions::sInstance;
  ooDebugServer::OnVMDeath();
  ooMemory_DisableFree();
  if (record->fMemProfile) ooVM_WriteMemoryProfile();
  if (sJVMPIEventEnabled) ooJVMPI_PostSimpleEvent(47);
  ooExitProc_RunAll();
  if (record->fExitCodeTrace) ooFormat_printf("exitcode=%ld\n", (long)code);
  if (record->fTraceExit) traceExit();
  ooVM_ExitProcess(code);
}
