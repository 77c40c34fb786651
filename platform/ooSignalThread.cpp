// The signal dispatch thread, the heart-beat and the thread monitor. The dispatch
// semaphore is a plain sem_t: the signal handlers post it.
#include "platform/ooSignalThread.h"

#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "launcher/ooVM.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "platform/ooCrash.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooFormat.h"
#include "platform/ooProcessProfiler.h"
#include "platform/ooRawOutputStream.h"
#include "platform/ooSemaphore.h"
#include "platform/ooSignal.h"
#include "platform/ooThreadUnix.h"
#include "platform/ooTime.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

#include <errno.h>
#include <fcntl.h>
#include <semaphore.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

// Each post means "look at the request flags", not "one request": several signals may be served by
// one pass, and the wake-ups left over then find the flags clear and go back to waiting. Nothing
// destroys it, so a handler that fires late still posts to a live semaphore.
sem_t sDispatch;
// Set with release ordering after sem_init and read with acquire ordering in Signal, so a handler
// that sees 1 also sees an initialised semaphore.
volatile int sDispatchReady;  // sDispatch is initialised
volatile int sStop;
ooThreadUnix* sDispatchThread;
pthread_t sDumpingThread;  // the thread printing a SIGQUIT dump, 0 when none

const char kUnsafeRule[] = "=========================================================================";

// The dispatch thread already has a record, so attaching just returns it and the detach at the end
// does nothing; a thread without a record gets one for the length of the call.
void callRuntimeExit(i32 code) {
  ooThreadUnix::AttachCurrent();
  if (ooWellKnown_IsAvailable()) {
    ooObject* roots[1] = {0};
    ooGCFrame frame;
    ooGCFrame_Push(&frame, roots, sizeof(roots));
    ooJValue result;
    ooWellKnown_Call(&result, kWK_Runtime_getRuntime, 0);
    // The Runtime object goes into the pushed frame's root slot before Resolve and the second
    // call, and both use it through that slot.
    roots[0] = result.fValue.fObject;
    ooWellKnown_Resolve(kWK_Runtime_exit, &roots[0], 0);
    ooWellKnown_Call(&result, kWK_Runtime_exit, roots[0], code);
    ooLinkFrame_Pop(&frame);
  }
  ooThreadUnix::DetachCurrent();
}

// QUIRN_DUMPFILE: created or truncated, never through a symbolic link, mode 0600.
i32 openDumpFile(const char* name) {
  // Only an interrupted open is retried. Other errors come back as a negative value, which the
  // caller takes as "write to standard output".
  i32 fd;
  do {
    fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// The variable counts as soon as it exists, whatever its value, even an empty one.
bool unsafeDumps() { return ooOptions::sInstance.fDumpUnsafe || getenv("QUIRN_DUMPUNSAFE") != 0; }

void printUnsafeBanner() {
  ooFormat_printf("%s\n%s\n%s\n", kUnsafeRule, "QUIRN_DUMPUNSAFE enabled! If VM process is active this may cause crashes!",
                  kUnsafeRule);
}

}  // namespace

// --- Signal dispatch thread -----------------------------------------------------------------

void QuirnSignalHandler::Start() {
  // Cleared before the thread exists, otherwise a Start after a Stop would make a thread that ends
  // at once.
  sStop = 0;
  if (!sDispatchReady) {
    sem_init(&sDispatch, 0, 0);
    __atomic_store_n(&sDispatchReady, 1, __ATOMIC_RELEASE);
  }
  ooThreadUnix* thread =
      ooThreadUnix::NewSystemThread((ooSystemThreadEntry)ThreadMain, 0, "QuirnSignalHandler", -1, true);
  // Without a thread the semaphore stays ready, so handlers can still post; their requests just
  // stay noted.
  if (thread == 0) return;
  // The new thread may not have entered its handle yet. SetPriority then only stores 8 in the
  // record, and the thread applies the stored value itself as it starts.
  ooThreadUnix::SetPriority(thread, 8);
  // NewSystemThread leaves one hold on the record to its caller; it is kept here until Stop
  // releases it.
  sDispatchThread = thread;
}

// The flag goes up before the post, so the woken thread finds it set. Stop doesn't wait for the
// thread to end: it gives up its own hold, and the record lives until the thread drops the other
// one.
void QuirnSignalHandler::Stop() {
  sStop = 1;
  Signal();
  if (sDispatchThread != 0) {
    ooThreadUnix::Release(sDispatchThread);
    sDispatchThread = 0;
  }
}

void QuirnSignalHandler::Signal() {
  if (__atomic_load_n(&sDispatchReady, __ATOMIC_ACQUIRE)) sem_post(&sDispatch);
}

void QuirnSignalHandler::ThreadMain(ooThreadUnix* thread, void* argument) {
  // Done first, on this thread, because installation left the three request signals blocked for
  // the threads made after it.
  ooSignal_SetRequestSignalsBlocked(false);
  while (!sStop) {
    // The wait has no time limit, so the thread gives up its MustComplete levels for it and takes
    // the same number back before it touches VM state.
    int levels = ooThread_ReleaseMustComplete();
    while (sem_wait(&sDispatch) != 0 && errno == EINTR) {
    }
    ooThread_RestoreMustComplete(levels);
    if (sStop) break;
    // The dump comes before the exit request, so when both are noted the dump is written while the
    // VM still runs.
    if (ooSignal_TakeDumpRequest()) ooSignal_WriteThreadDump();
    if (ooSignal_TakeExitRequest()) {
      // Later signals stay pending: a handler run on a thread waiting inside Runtime.exit
      // leaves that thread's state mixed up under the emulator.
      ooSignal_SetRequestSignalsBlocked(true);
      callRuntimeExit(-7);
    }
  }
}

void ooSignal_WriteThreadDump() {
  // A nonzero value means a dump is under way; the new request is then dropped, not queued.
  if (sDumpingThread != 0) return;
  sDumpingThread = pthread_self();
  const char* name = getenv("QUIRN_DUMPFILE");
  i32 fd = name != 0 ? openDumpFile(name) : -1;
  // A variable that is not set and a file that can't be opened both end here as a negative fd, and
  // the dump goes to standard output.
  ooRawOutputStream stream(fd >= 0 ? fd : STDOUT_FILENO);
  ooCrash_WriteReport(&stream, SIGQUIT, 0, 0, 0);
  if (fd >= 0) ooFormat_printf("Thread status output redirect to : %s\n", name);
  if (unsafeDumps()) {
    printUnsafeBanner();
    ooJThread::DumpAllThreadsUnsafe(&stream);
  } else {
    ooJThread::DumpAllThreads(&stream);
  }
  if (ooOptions::sInstance.fDumpHeap || getenv("QUIRN_DUMPHEAP") != 0) {
    ooFormat_printf("%s\n%s\n%s\n", "====================================", "QUIRN_DUMPHEAP enabled. Dumping heap",
                    "====================================");
    if (ooCrash_sHooks.fWriteMemoryProfile != 0) ooCrash_sHooks.fWriteMemoryProfile(1, 0, 0);
  }
  // Standard output is never closed here, since fd stays negative when the stream uses it.
  if (fd >= 0) close(fd);
  sDumpingThread = 0;
}

// --- Heart-beat -----------------------------------------------------------------------------

namespace {

ooSemaphore sHeartBeatEvent;
ooSemaphore sMonitorEvent;

// The interval travels in the pointer-sized argument itself, so there is no block to allocate or
// free between the starter and the thread.
void heartBeatEntry(ooThreadUnix* thread, void* argument) { ooHeartBeat::ThreadMain(thread, (u32)(uintptr_t)argument); }
void monitorEntry(ooThreadUnix* thread, void* argument) { ooThreadMonitor::ThreadMain(thread, (u32)(uintptr_t)argument); }

const char kBeatRule[] = "===============================================================================";

}  // namespace

void ooHeartBeat::ThreadMain(ooThreadUnix* thread, u32 seconds) {
  // Read once, before the loop: a later change of the option or the variable doesn't alter a
  // running heart-beat.
  bool unsafe = unsafeDumps();
  i64 start = ooTime_CurrentTimeMillis();
  u32 counter = 1;
  while (!ooVM::sHeartBeatStop) {
    // The sample is taken before the wait, so the table printed by Stop covers the interval that
    // has just passed. Each sample ends in exactly one of Stop or Discard.
    ooProcessSample* sample = ooProcessProfiler_Start();
    // The time-out serves as the interval: 10 seconds wait 10000 ms. The product fits a u32 up to
    // 4294967 seconds.
    ooSemaphore_Wait(&sHeartBeatEvent, seconds * 1000);
    // Tested again after the wait, so a stop set during the interval ends the thread without one
    // more beat.
    if (ooVM::sHeartBeatStop) {
      ooProcessProfiler_Discard(sample);
      break;
    }
    ooFormat_printf("\n%s\n", kBeatRule);
    ooFormat_printf("NORQ HEARTBEAT %lu (every %lu seconds)", counter, seconds);
    ooFormat_printf(" %ld seconds since startup\n\n", (long)((ooTime_CurrentTimeMillis() - start) / 1000));
    ooFormat_printf("%s\n", kBeatRule);
    if (unsafe) {
      printUnsafeBanner();
      ooJThread::DumpAllThreadsToStdoutUnsafe();
    } else {
      // The heap lock is taken before the dump functions run and held over both of them. Before
      // there is a heap, or when it has no lock, the dumps run without it. The unsafe branch takes
      // no lock here.
      ooCriticalSectionMD* heap = ooMemory::sJavaHeap != 0 ? ooMemory::sJavaHeap->fLock : 0;
      if (heap != 0) ooCriticalSection_Enter(heap);
      ooJThread::DumpAllThreadsToStdout();
      ooThreadQueue::DumpWaitQueueToStdout(0);
      if (heap != 0) ooCriticalSection_Leave(heap);
    }
    ooProcessProfiler_Stop(sample);
    counter++;
  }
}

void ooHeartBeat_Start(u32 seconds) {
  // The event must exist before the thread does, because the thread's first step in each round is
  // to wait on it.
  ooSemaphore_Init(&sHeartBeatEvent, 1);
  ooThreadUnix* thread =
      ooThreadUnix::NewSystemThread(heartBeatEntry, (void*)(uintptr_t)seconds, "HeartBeat", -1, true);
  // Nobody needs the record afterwards, so the creator's hold goes at once; the running thread
  // keeps its own. Release ignores the 0 of a failed creation.
  ooThreadUnix::Release(thread);
}

// --- Thread monitor -------------------------------------------------------------------------

void ooThreadMonitor::ThreadMain(ooThreadUnix* thread, u32 seconds) {
  // The file is opened once and truncated then; the lists of all later intervals are added to the
  // same descriptor until the thread ends.
  const char* file = getenv("QUIRN_MONITOR_FILE");
  i32 fd = -1;
  if (file != 0) {
    do {
      fd = open(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
  }
  ooRawOutputStream stream(fd >= 0 ? fd : STDOUT_FILENO);
  stream.Printf("=============================================================================\n"
                "Thread monitor thread running with interval of %d seconds\n"
                "=============================================================================\n",
                (i32)seconds);
  while (!ooVM::sHeartBeatStop) {
    ooSemaphore_Wait(&sMonitorEvent, seconds * 1000);
    if (ooVM::sHeartBeatStop) break;
    // The first list appears after one full interval, since the wait comes first.
    ooJThread::DumpThreadList(&stream);
  }
  if (fd >= 0) close(fd);
}

void ooThreadMonitor_Start(u32 seconds) {
  // Same order and ownership as for the heart-beat: event first, then the thread, then the
  // creator's hold is dropped.
  ooSemaphore_Init(&sMonitorEvent, 1);
  ooThreadUnix* thread =
      ooThreadUnix::NewSystemThread(monitorEntry, (void*)(uintptr_t)seconds, "ThreadMonitor", -1, true);
  ooThreadUnix::Release(thread);
}
