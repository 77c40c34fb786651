// Exit procedures and process exit. Procedures are pushed during start-up and each
// runs once, newest first; the first exit code recorded wins.
#ifndef OO_VM_EXIT_H
#define OO_VM_EXIT_H

#include "platform/ooTypes.h"

typedef void (*ooExitProc)();

void ooExitProc_Push(ooExitProc procedure);
ooExitProc ooExitProc_Pop();
void ooExitProc_RunAll();
void ooVM_AtExit(ooExitProc procedure);

// Ends the process with the first code ever passed here; never returns.
void ooVM_Exit(i32 code, int relaunchFlag) __attribute__((noreturn));
void ooVM_ExitProcess(i32 status) __attribute__((noreturn));

// The -mem profile at exit: the statistics and detail dump of each heap into the option
// record's profile file (emptied first; standard output when it cannot be opened).
void ooVM_WriteMemoryProfile();

#endif
