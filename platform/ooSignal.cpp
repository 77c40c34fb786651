// Signal installation, chaining and the handlers. The crash handler hands real faults of VM
// threads to ooCrash_Handle; SIGQUIT, SIGINT and SIGHUP only set a request word and post the
// dispatch semaphore (sem_post is async-signal-safe), never taking a lock.
#include "platform/ooSignal.h"

#include "options/ooOptions.h"
#include "platform/ooCrash.h"
#include "platform/ooRawOutputStream.h"
#include "platform/ooSignalThread.h"
#include "platform/ooVMState.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

#include <pthread.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

// Slot of each signal whose previous action is kept; -1 for the others.
int slotOf(int signal) {
  switch (signal) {
    case SIGABRT: return 0;
    case SIGILL: return 1;
    case SIGSEGV: return 2;
    case SIGBUS: return 3;
    case SIGFPE: return 4;
    case SIGTRAP: return 5;
    case SIGQUIT: return 6;
    default: return -1;
  }
}

struct sigaction sPrevious[7];
bool sCrashHandlersInstalled;
volatile sig_atomic_t sDumpRequests;
volatile sig_atomic_t sExitRequest;
volatile i32 sInterruptCount;

// Fault-guarded reads: the jump buffer of the guarded read in progress on a thread.
pthread_key_t sGuardKey;
pthread_once_t sGuardKeyOnce = PTHREAD_ONCE_INIT;
pthread_mutex_t sGuardMutex = PTHREAD_MUTEX_INITIALIZER;

void makeGuardKey() { pthread_key_create(&sGuardKey, 0); }

OO_SIGNAL_ENTRY void crashHandler(int signal, siginfo_t* info, void* context) {
  ooThreadUnix* self = ooThread_GetCurrent();
  ooRaw_PrepareHandlerStack(self != 0 ? self->fStackLimit : 0);
  // A guarded read that faulted goes back to its guard, on any thread.
  if (info != 0 && info->si_code > 0) {
    pthread_once(&sGuardKeyOnce, makeGuardKey);
    sigjmp_buf* guard = (sigjmp_buf*)pthread_getspecific(sGuardKey);
    if (guard != 0) {
      ooRaw_BeforeJump();
      siglongjmp(*guard, 1);
    }
  }
  if (ooSignal_PassOnUserSignal(signal, info, context)) return;
  if (self == 0) {
    ooSignal_CallPrevious(signal, info, context);
    ooSignal_SetDefault(signal);
    return;
  }
  ooSignal_SetHandler(signal, crashHandler, false);
  ooCrash_Handle(signal, info, context);
}

OO_SIGNAL_ENTRY void wakeHandler(int, siginfo_t*, void*) {}

OO_SIGNAL_ENTRY void dumpHandler(int signal, siginfo_t* info, void* context) {
  ooSignal_SetHandler(SIGQUIT, dumpHandler, true);
  sDumpRequests = 1;
  QuirnSignalHandler::Signal();
  if (ooSignal_CallPrevious(signal, info, context)) ooSignal_SetHandler(SIGQUIT, dumpHandler, true);
}

OO_SIGNAL_ENTRY void interruptHandler(int signal, siginfo_t* info, void* context) {
  if (__atomic_add_fetch(&sInterruptCount, 1, __ATOMIC_ACQ_REL) != 1) return;
  ooSignal_SetHandler(signal, interruptHandler, false);
  sExitRequest = 1;
  QuirnSignalHandler::Signal();
}

void unblockInChild() { ooSignal_SetRequestSignalsBlocked(false); }

void ignore(int signal) {
  struct sigaction action;
  memset(&action, 0, sizeof(action));
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, 0);
}

}  // namespace

OO_CRASH_PATH void* ooSignal_SetHandler(int signal, ooSignalHandler handler, bool restart) {
  struct sigaction action;
  struct sigaction previous;
  memset(&action, 0, sizeof(action));
  action.sa_sigaction = handler;
  action.sa_flags = SA_SIGINFO | (restart ? SA_RESTART : 0);
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, &previous);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  pthread_sigmask(SIG_UNBLOCK, &set, 0);
  return (previous.sa_flags & SA_SIGINFO) ? (void*)previous.sa_sigaction : (void*)previous.sa_handler;
}

void ooSignal_SetChainedHandler(int signal, ooSignalHandler handler, bool restart) {
  int slot = slotOf(signal);
  if (slot >= 0) sigaction(signal, 0, &sPrevious[slot]);
  ooSignal_SetHandler(signal, handler, restart);
}

OO_CRASH_PATH bool ooSignal_CallPrevious(int signal, siginfo_t* info, void* context) {
  int slot = slotOf(signal);
  if (slot < 0) return false;
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  pthread_sigmask(SIG_UNBLOCK, &set, 0);
  const struct sigaction& previous = sPrevious[slot];
  if (previous.sa_flags & SA_SIGINFO) {
    if (previous.sa_sigaction == 0) return false;
    previous.sa_sigaction(signal, info, context);
    return true;
  }
  if (previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN || previous.sa_handler == 0) return false;
  previous.sa_handler(signal);
  return true;
}

OO_CRASH_PATH void ooSignal_SetDefault(int signal) {
  struct sigaction action;
  memset(&action, 0, sizeof(action));
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, 0);
}

OO_CRASH_PATH bool ooSignal_PassOnUserSignal(int signal, siginfo_t* info, void* context) {
  if (info == 0 || info->si_code >= 1) return false;
  ooSignal_CallPrevious(signal, info, context);
  ooSignal_SetDefault(signal);
  raise(signal);
  return true;
}

bool ooSignal_CrashHandlersInstalled() { return sCrashHandlersInstalled; }

void ooSignal_SetRequestSignalsBlocked(bool blocked) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGQUIT);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGHUP);
  pthread_sigmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &set, 0);
}

bool ooSignal_TakeDumpRequest() { return __atomic_exchange_n(&sDumpRequests, 0, __ATOMIC_ACQ_REL) != 0; }

bool ooSignal_TakeExitRequest() { return __atomic_exchange_n(&sExitRequest, 0, __ATOMIC_ACQ_REL) != 0; }

i32 ooSignal_GetInterruptCount() { return __atomic_load_n(&sInterruptCount, __ATOMIC_ACQUIRE); }

void ooSignal_InstallHandlers() {
  ooOptions* options = &ooOptions::sInstance;
  if (!options->fNoSignals && getenv("QUIRN_NOSIGNALS") == 0) {
    static const int kCrashSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGTRAP};
    for (int signal : kCrashSignals) ooSignal_SetChainedHandler(signal, crashHandler, false);
    sCrashHandlersInstalled = true;
  }
  if (!options->fNoSigOnNetClose) ooSignal_SetChainedHandler(SIGRTMAX - 3, wakeHandler, false);
  ignore(SIGPIPE);
  ooSignal_SetChainedHandler(SIGHUP, interruptHandler, false);
  ooSignal_SetChainedHandler(SIGINT, interruptHandler, false);
  ooSignal_SetChainedHandler(SIGQUIT, dumpHandler, true);
  ignore(SIGXFSZ);
  // Only the dispatch thread takes the request signals: every thread made from here on
  // inherits the block, and a handler never interrupts a thread that holds VM locks. (Under
  // qemu-i386 a handler run on a thread blocked in a wait also left that thread's state mixed up
  // with another's.)
  ooSignal_SetRequestSignalsBlocked(true);
  // A child process starts with them unblocked, as it would have without the VM.
  static bool sForkHandlerAdded;
  if (!sForkHandlerAdded) {
    sForkHandlerAdded = true;
    pthread_atfork(0, 0, unblockInChild);
  }
  setvbuf(stdout, 0, _IONBF, 0);
  u32* host = ooVMState_GetHost();
  if (host != 0 && host[12] != 0) ((void (*)(u32*))(uintptr_t)host[12])(host);
}

// --- Fault-guarded reads --------------------------------------------------------------------

// Each read runs between Begin and End with its jump buffer published under the guard key;
// a fault inside comes back from sigsetjmp with 1 (the crash handler's jump).
#define OO_GUARDED(statement)                              \
  pthread_once(&sGuardKeyOnce, makeGuardKey);              \
  pthread_mutex_lock(&sGuardMutex);                        \
  sigjmp_buf guard;                                        \
  volatile bool ok = false;                                \
  if (sigsetjmp(guard, 1) == 0) {                          \
    pthread_setspecific(sGuardKey, &guard);                \
    statement;                                             \
    ok = true;                                             \
  }                                                        \
  pthread_setspecific(sGuardKey, 0);                       \
  pthread_mutex_unlock(&sGuardMutex)

OO_CRASH_PATH bool ooSafe_ReadWord(const u32* array, i32 index, u32* outValue) {
  volatile u32 value = 0;
  OO_GUARDED(value = ((const volatile u32*)array)[index]);
  *outValue = ok ? value : 0;
  return ok;
}

OO_CRASH_PATH bool ooSafe_ReadDoubleWord(const u64* array, i32 index, u64* outValue) {
  volatile u64 value = 0;
  OO_GUARDED(value = ((const volatile u64*)array)[index]);
  *outValue = ok ? value : 0;
  return ok;
}

OO_CRASH_PATH bool ooSafe_Copy(void* destination, const void* source, u32 length) {
  volatile u8* to = (volatile u8*)destination;
  const volatile u8* from = (const volatile u8*)source;
  OO_GUARDED(for (u32 i = 0; i < length; i++) to[i] = from[i]);
  return ok;
}
