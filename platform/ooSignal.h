// The VM's signal handlers: crash signals (SIGABRT, SIGILL, SIGSEGV, SIGBUS, SIGFPE, SIGTRAP)
// write a crash report; SIGQUIT asks for a thread dump and SIGINT/SIGHUP for an orderly exit,
// both served by the "QuirnSignalHandler" thread (a handler only notes the request and posts
// a semaphore: dumping or exiting inside it could deadlock on locks the interrupted thread
// holds). Handlers found installed before the VM's are kept and called in turn.
#ifndef OO_SIGNAL_H
#define OO_SIGNAL_H

#include "platform/ooTypes.h"

#include <signal.h>

typedef void (*ooSignalHandler)(int signal, siginfo_t* info, void* context);

// Installs every handler (start-up, once).
void ooSignal_InstallHandlers();
inline void ooSignal_Initialize() { ooSignal_InstallHandlers(); }

// sigaction with SA_SIGINFO (and SA_RESTART with restart), an empty mask, then the signal is
// unblocked for the caller. Returns the previous sa_sigaction or sa_handler.
void* ooSignal_SetHandler(int signal, ooSignalHandler handler, bool restart);
// Saves the current action of a signal that has a slot (the six crash signals and SIGQUIT),
// then SetHandler.
void ooSignal_SetChainedHandler(int signal, ooSignalHandler handler, bool restart);
// Calls the handler saved for signal (unblocking the signal first); true when one ran.
bool ooSignal_CallPrevious(int signal, siginfo_t* info, void* context);
// A signal sent by kill, raise or another process (si_code below 1): passed to the previous
// handler, then raised again with the default action. True when it was such a signal.
bool ooSignal_PassOnUserSignal(int signal, siginfo_t* info, void* context);
// Resets signal to its default action.
void ooSignal_SetDefault(int signal);
// True once the crash handlers are installed.
bool ooSignal_CrashHandlersInstalled();

// SIGQUIT, SIGINT and SIGHUP for the calling thread (and the threads it makes afterwards):
// installation blocks them, the dispatch thread alone unblocks them.
void ooSignal_SetRequestSignalsBlocked(bool blocked);

// Requests the handlers leave for the dispatch thread; each Take answers and clears it.
bool ooSignal_TakeDumpRequest();
bool ooSignal_TakeExitRequest();
// SIGINT and SIGHUP received so far.
i32 ooSignal_GetInterruptCount();

// Reads that survive a fault: false when the read faulted. They work once the crash handlers
// are installed and are serialised by one mutex.
bool ooSafe_ReadWord(const u32* array, i32 index, u32* outValue);
bool ooSafe_ReadDoubleWord(const u64* array, i32 index, u64* outValue);
bool ooSafe_Copy(void* destination, const void* source, u32 length);

#endif
