// OS thread records: creation, start, exit, attach and detach, priorities and the thread
// model. The start gate orders a creator's bookkeeping before the new thread runs VM code;
// a creator leaves its MustComplete levels while it takes "ThreadQueue::Lock".
#include "platform/ooThreadUnix.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJavaStack.h"
#include "engine/ooPendingRecords.h"
#include "engine/ooWellKnown.h"
#include "launcher/ooPendingStages.h"
#include "launcher/ooVMExit.h"
#include "platform/ooVMState.h"

#include "platform/ooConfig.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooRawOutputStream.h"
#include "platform/ooSemaphore.h"
#include "threads/ooThread.h"
#include "threads/ooThreadInfo.h"
#include "threads/ooThreadPending.h"
#include "threads/ooThreadQueue.h"

#include <errno.h>
#include <fcntl.h>
#include <new>
#include <sched.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

// Keeps one record per thread known to the VM and takes it from creation to its last release. A
// creator fills in a record, lists it as starting, makes the OS thread, moves the record to the
// queues and only then opens the start gate; the thread binds itself to the record, runs its entry
// and unlists itself. A started record has two holds, the creator's and the thread's, and whoever
// drops the last one frees it. Foreign threads attach with a record that is pooled on detach.
// Priorities go through the table below, indexed by Java priority.
i32 sPriorityTable[kPriorityCount] = {0, 10, 8, 4, 2, 0, -2, -4, -6, -8, -10, -12, -14, -16};
// 0 until first needed; ooThreadUnix_GetDefaultStackSize then fills it in.
u32 ooThreadUnix::sDefaultStackSize;

// The calling thread's record: thread-local storage, read with one instruction on every VM entry.
static __thread ooThreadUnix* tCurrent;
// 0 until the thread model is discovered. Afterwards it must not change: an id taken by one method
// would not match the same thread's id from another.
static u32 (*sIdFunction)();
// True where getpid differs between threads; the process id then serves as the thread's kernel id.
static bool sThreadsAreProcesses;
// Result of a trial at start-up: whether a thread could be created with an explicit scheduling
// policy.
static bool sExplicitScheduling;
static bool sRealTime;
// Set when a caller supplies its own table, whose values are then used directly as real-time
// priorities, without scaling.
static bool sRealTimeFromTable;
static bool sTracePriorities;
static bool sDebugAttachedThreads;
static u32 sThreadNumber;
static u32 sYieldCount;
// Read and changed while the thread queue's lock is held, in Enqueue.
static ooThreadCountWarning sCountWarning;
static bool sCountWarningRead;
// The main thread's record. Static storage starts it zeroed, as AllocateRecord does for the
// others, and it is not allocated, so it must not reach FreeRecord.
static ooThreadUnix sPrimordial;


// setpriority and the scheduler calls below take this number; a pthread_t would not do.
static i32 KernelThreadID() {
  return sThreadsAreProcesses ? (i32)getpid() : (i32)syscall(SYS_gettid);
}

static void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
static void Trace(const char* format, ...) {
  if (!sTracePriorities) return;
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
}

// --- Thread model -------------------------------------------------------------------------

static u32 ReadGS() {
  u16 selector;
  __asm__ volatile("mov %%gs, %0" : "=r"(selector));
  return selector;
}

static u32 NPTLThreadID() { return (u32)pthread_self(); }
static u32 LDTThreadID() { return ReadGS(); }
// Clears the low 20 bits of a stack address: 0xBF7FF123 gives 0xBF700000. The result identifies a
// thread only while each stack stays within its own 1 MiB block.
static u32 ShiftThreadID() {
  volatile int local = 0;
  return (u32)(uintptr_t)&local & ~0xFFFFFu;
}

// One of the three known names settles the choice. Otherwise equal process ids mean NPTL. When
// they differ, a nonzero GS that differs too gives LDT, and failing that, stacks in different 1
// MiB blocks give Shift. If nothing tells the two threads apart, NPTL remains.
ooThreadModel ooThreadUnix_ChooseModel(const char* setting, const ooThreadProbe* caller,
                                       const ooThreadProbe* probe) {
  if (setting) {
    if (strcmp(setting, "NPTL") == 0) return kThreadModelNPTL;
    if (strcmp(setting, "LDT") == 0) return kThreadModelLDT;
    if (strcmp(setting, "Shift") == 0) return kThreadModelShift;
  }
  if (caller->fPID != probe->fPID) {
    if (caller->fGS != 0 && caller->fGS != probe->fGS) return kThreadModelLDT;
    if ((caller->fLocal >> 20) != (probe->fLocal >> 20)) return kThreadModelShift;
  }
  return kThreadModelNPTL;
}

// Must run on the thread being described, since the selector, the process id and the stack address
// are all the caller's own.
static void Observe(ooThreadProbe* probe) {
  volatile int local = 0;
  probe->fGS = ReadGS();
  probe->fPID = (i32)getpid();
  probe->fLocal = (u32)(uintptr_t)&local;
}

static void* ProbeMain(void* argument) {
  Observe((ooThreadProbe*)argument);
  return 0;
}

// The first lock-owner id asked for chooses the id function for good.
static u32 DiscoverThreadModel() {
  const char* setting = getenv("QUIRN_THREADING");
  ooThreadProbe caller = {0, 0, 0};
  ooThreadProbe probe = {0, 0, 0};
  // A known name needs no probe thread, and the zeroed observations are then not looked at. An
  // unknown name is treated like none.
  bool known = setting && (strcmp(setting, "NPTL") == 0 || strcmp(setting, "LDT") == 0 ||
                           strcmp(setting, "Shift") == 0);
  if (!known) {
    Observe(&caller);
    pthread_t thread;
    // The join makes sure the probe's observations are complete before they are compared, and
    // keeps them from being written after this frame is gone.
    if (pthread_create(&thread, 0, ProbeMain, &probe) != 0 || pthread_join(thread, 0) != 0) {
      puts("ERROR: Failed to discover kernel thread configuration");
      ooVM_Exit(-1, 0);
    }
  } else if (strcmp(setting, "Shift") == 0) {
    puts("Shift");
  }
  switch (ooThreadUnix_ChooseModel(setting, &caller, &probe)) {
    case kThreadModelLDT: sIdFunction = LDTThreadID; break;
    case kThreadModelShift: sIdFunction = ShiftThreadID; break;
    default: sIdFunction = NPTLThreadID; break;
  }
  return sIdFunction();
}

// After the first call this is one load and one indirect call. The first call may create a thread
// and, if that fails, end the VM.
u32 ooThread_GetCurrentID() {
  u32 (*function)() = __atomic_load_n(&sIdFunction, __ATOMIC_ACQUIRE);
  return function ? function() : DiscoverThreadModel();
}

ooThreadUnix* ooThread_GetCurrent() { return tCurrent; }

// --- Stacks -------------------------------------------------------------------------------

u32 ooThreadUnix_GetDefaultStackSize() {
  if (!ooThreadUnix::sDefaultStackSize) {
    u32 size = kStackDefault;
    u32* host = ooVMState_GetHost();
    if (host && host[16]) size = ((u32(*)(u32*))(uintptr_t)host[16])(host);
    ooThreadUnix::sDefaultStackSize = size;
  }
  return ooThreadUnix::sDefaultStackSize;
}

// A negative size asks for the default, and 0 or anything small is raised to the minimum. The mask
// rounds up and needs a power of two: with a granule of 0x1000, 0x2001 becomes 0x3000 and 0x2000
// stays.
u32 ooThreadUnix_RoundStackSize(i32 requested, u32 minimum) {
  u32 size = requested < 0 ? ooThreadUnix_GetDefaultStackSize() : (u32)requested;
  if (size < minimum) size = minimum;
  return (size + kStackGranule - 1) & ~(kStackGranule - 1);
}

void ooThreadUnix_MakeAttributes(pthread_attr_t* attributes, u32 stackSize) {
  pthread_attr_init(attributes);
  // Nobody joins these threads. Detached, they give back their stacks by themselves, while the
  // record's lifetime is ruled by its holds.
  pthread_attr_setdetachstate(attributes, PTHREAD_CREATE_DETACHED);
  // Without this call the policy and priority set below are ignored and the new thread inherits
  // its creator's.
  if (sExplicitScheduling) pthread_attr_setinheritsched(attributes, PTHREAD_EXPLICIT_SCHED);
  pthread_attr_setschedpolicy(attributes, SCHED_OTHER);
  sched_param parameter;
  memset(&parameter, 0, sizeof(parameter));
  pthread_attr_setschedparam(attributes, &parameter);
  pthread_attr_setstacksize(attributes, stackSize);
  pthread_attr_setguardsize(attributes, kStackGuard);
}

// All three results are 0 on failure, so a caller may skip the return value and test them instead,
// as SetStackFields does.
int ooThreadUnix_QueryStack(pthread_t handle, u32* outEnd, u32* outSize, u32* outGuard) {
  *outEnd = *outSize = *outGuard = 0;
  pthread_attr_t attributes;
  if (pthread_getattr_np(handle, &attributes) != 0) return -1;
  void* start = 0;
  size_t size = 0;
  size_t guard = 0;
  int result = pthread_attr_getstack(&attributes, &start, &size);
  if (result == 0) result = pthread_attr_getguardsize(&attributes, &guard);
  pthread_attr_destroy(&attributes);
  if (result != 0) return -1;
  *outEnd = (u32)(uintptr_t)start + (u32)size;
  *outSize = (u32)size;
  *outGuard = (u32)guard;
  return 0;
}

// Runs on the thread itself.
static void SetStackFields(ooThreadUnix* thread) {
  volatile int local = 0;
  u32 end, size, guard;
  ooThreadUnix_QueryStack(pthread_self(), &end, &size, &guard);
  thread->fStackSize = size ? size : ooThreadUnix_GetDefaultStackSize();
  // When the stack can't be queried, the address of a local stands in for the top; the frames
  // above it are then outside the recorded range.
  thread->fStackTop = end ? end : (u32)(uintptr_t)&local;
  // The guard is left out of the usable range. With top 0xB8000000, size 0x100000 and guard 0x1000
  // the limit is 0xB7F01000. The stack grows down, so fOutOfStackLimit lies above it and is
  // reached first.
  thread->fStackLimit = thread->fStackTop - (thread->fStackSize - guard);
  thread->fOutOfStackLimit = thread->fStackLimit + kOutOfStackReserve;
}

// --- Priorities ---------------------------------------------------------------------------

i32 ooThreadUnix_MapPriority(i32 priority, bool realTime, i32 minimum, i32 maximum) {
  i32 index = priority < 0 ? 0 : priority >= kPriorityCount ? kPriorityCount - 1 : priority;
  if (!realTime || sRealTimeFromTable) return sPriorityTable[index];
  if (minimum < 0 && maximum < 0) return minimum + ((minimum - maximum) * (12 - priority)) / 13;
  return minimum + ((maximum - minimum) * priority) / 13;
}

// Copies kPriorityCount values, so the caller's array must be that long. From then on real-time
// priorities come from the table too.
void ooThreadUnix_SetPriorityTable(const i32 values[kPriorityCount]) {
  memcpy(sPriorityTable, values, sizeof(sPriorityTable));
  sRealTimeFromTable = true;
}

// A refused change is no error: the requested priority is kept and the thread goes on.
void ooThreadUnix::SetPriority(ooThreadUnix* thread, i32 priority) {
  // Stored before the tests, so a thread that is not yet bound applies it when it starts.
  thread->fJavaPriority = priority;
  // No handle or kernel id means the thread hasn't bound itself yet. An attached thread was not
  // created by the VM, and its priority is left as it is.
  if (!thread->fHandle || !thread->fPID || thread->fAttached) {
    Trace("[norqdbg] SetPriority(%d), skipping since this is a attached thread.", priority);
    return;
  }
  i32 maximum = sched_get_priority_max(thread->fPolicy);
  Trace("[norqdbg] SetPriority(%d), sched_get_priority_max(%d).\n", priority, maximum);
  i32 minimum = sched_get_priority_min(thread->fPolicy);
  Trace("[norqdbg] SetPriority(%d), sched_get_priority_min(%d).\n", priority, minimum);
  if (!sRealTime) {
    i32 nice = ooThreadUnix_MapPriority(priority, false, minimum, maximum);
    // Asking again for the value last requested costs no system call. Fresh records hold -1, which
    // the initial table doesn't contain, so their first request goes through.
    if (nice != thread->fOSPriority) {
      // On Linux, PRIO_PROCESS with a thread's kernel id changes that one thread, not the whole
      // process.
      int result = setpriority(PRIO_PROCESS, thread->fPID, nice);
      Trace("[norqdbg]  USE_GETTID java.lang.Thread.SetPriority(%d) -> , setpriority(PRIO_PROCESS, "
            "%d, %d) = %d.\n", priority, thread->fPID, nice, result);
    }
    thread->fOSPriority = nice;
    return;
  }
  // A policy such as SCHED_OTHER reports 0 for both ends, which leaves no range to map into.
  if (minimum == 0 && maximum == 0) return;
  i32 osPriority = ooThreadUnix_MapPriority(priority, true, minimum, maximum);
  if (osPriority != thread->fOSPriority) {
    sched_param parameter;
    memset(&parameter, 0, sizeof(parameter));
    parameter.sched_priority = osPriority;
    int result = pthread_setschedparam(thread->fHandle, thread->fPolicy, &parameter);
    Trace("[norqdbg] pthread_setschedparam(handle=%d, policy=%d, param.sched_priority=%d) = %d.\n",
          (int)thread->fHandle, thread->fPolicy, osPriority, result);
  }
  thread->fOSPriority = osPriority;
}

// --- Records ------------------------------------------------------------------------------

static ooThreadUnix* AllocateRecord() {
  void* block = ::operator new(sizeof(ooThreadUnix), std::nothrow);
  if (block) memset(block, 0, sizeof(ooThreadUnix));
  return (ooThreadUnix*)block;
}

// Frees what the record owns, then the record. The events and the start gate must be destroyed
// before this.
static void FreeRecord(ooThreadUnix* thread) {
  ooJavaStack_Release(thread);
  ::operator delete((void*)thread->fNameText);
  ::operator delete(thread);
}

// The record owns its copy, so the caller's text may go away. For no name or no memory the result
// is 0, and the thread then reports itself as "system".
static const char* CopyName(const char* name) {
  if (!name) return 0;
  size_t length = strlen(name) + 1;
  char* copy = (char*)::operator new(length, std::nothrow);
  if (copy) memcpy(copy, name, length);
  return copy;
}

static u32 NextThreadNumber() { return __atomic_add_fetch(&sThreadNumber, 1, __ATOMIC_RELAXED); }

static void InitializeEvents(ooThreadUnix* thread) {
  ooSemaphore_Init(&thread->fWaitEvent, 1);
  ooSemaphore_Init(&thread->fResumeEvent, 1);
}

static void DestroyEvents(ooThreadUnix* thread) {
  ooSemaphore_Destroy(&thread->fWaitEvent);
  ooSemaphore_Destroy(&thread->fResumeEvent);
}

// Java part, number, default priorities and events of a zeroed record.
static void ConstructRecord(ooThreadUnix* thread) {
  ooJThread::Construct(thread);
  thread->fThreadNumber = NextThreadNumber();
  thread->fJavaPriority = kDefaultJavaPriority;
  thread->fOSPriority = -1;
  InitializeEvents(thread);
}

// Undoes ConstructRecord for a record whose thread never ran.
static void DiscardRecord(ooThreadUnix* thread) {
  // The start gate is not touched here, because CreateOSThread has already destroyed it when the
  // creation failed.
  DestroyEvents(thread);
  ooCriticalSection_Destroy(thread->fMustComplete);
  FreeRecord(thread);
}

// Drops one hold of a started record; the last one destroys what both sides used (the
// start gate, the events) and frees it.
static void DropHold(ooThreadUnix* thread) {
  // Release ordering publishes what this side did to the record; acquire ordering lets the last
  // holder see all of it before destroying anything.
  if (__atomic_sub_fetch(&thread->fHolds, 1, __ATOMIC_ACQ_REL) != 0) return;
  sem_destroy(&thread->fStartGate);
  DestroyEvents(thread);
  FreeRecord(thread);
}

// For callers of the two New functions: gives up the hold they were left with. The record must not
// be used afterwards, as the thread may already have ended.
void ooThreadUnix::Release(ooThreadUnix* thread) {
  if (thread != 0) DropHold(thread);
}

// Identity of the calling thread in its record.
static void BindCurrent(ooThreadUnix* thread) {
  thread->fPID = KernelThreadID();
  thread->fHandle = pthread_self();
  thread->fHeldSections = 0;
  tCurrent = thread;
}

// Takes a thread out of the VM's sight. Its monitors and allocation buffer are given up first,
// while it is still listed; the removal from the lists and the cleared fIsRunning happen under one
// hold of the queue lock, so others see either all of it or none.
static void Unregister(ooThreadUnix* thread) {
  if (thread == ooThread_GetCurrent()) ooObjMonitor_ReleaseThreadMonitors(thread);
  ooTLAB_Release(thread);
  ooThreadQueue::Enter();
  ooThreadQueue::RemoveThread(thread);
  ooThreadQueue::RemoveFromRunQueue(thread);
  ooThreadQueue::RemoveFromWaitQueue(thread);
  thread->fIsRunning = 0;
  ooThreadQueue::Leave();
  // The events outlive the thread: a holder of the record may still signal them (they are
  // destroyed with the record's last hold).
  ooSemaphore_Signal(&thread->fWaitEvent);
  ooSemaphore_Signal(&thread->fResumeEvent);
  ooJThread::ReleaseAllLocks(thread);
  tCurrent = 0;
}

// --- Thread-count warning -----------------------------------------------------------------

bool ooThreadCountWarning_Evaluate(ooThreadCountWarning* warning, i32 threadCount) {
  if (warning->fThreshold <= 0) return false;
  if (warning->fState == kWarningBelow) {
    if (threadCount > warning->fThreshold) warning->fState = kWarningExceeded;
  } else if (threadCount <= warning->fThreshold - warning->fHysteresis) {
    warning->fState = kWarningBelow;
  }
  if (warning->fState != kWarningExceeded) return false;
  warning->fState = kWarningReported;
  return true;
}

// The variables are read at the first Java thread's start and not again. An unset threshold gives
// 0, which is off; hysteresis is 5 unless set.
static void ReadCountWarning() {
  if (sCountWarningRead) return;
  const char* threshold = getenv("QUIRN_THREAD_THRESHOLD");
  sCountWarning.fThreshold = threshold ? atoi(threshold) : 0;
  const char* hysteresis = getenv("QUIRN_THREAD_HYSTERESIS");
  sCountWarning.fHysteresis = hysteresis ? atoi(hysteresis) : 5;
  sCountWarning.fState = kWarningBelow;
  sCountWarningRead = true;
}

// Goes on after a short write or an interruption; on any other error the rest of the text is
// dropped without notice.
static void WriteAll(int descriptor, const char* text) {
  size_t length = strlen(text);
  while (length > 0) {
    ssize_t written = write(descriptor, text, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text += written;
    length -= (size_t)written;
  }
}

static void ReportThreadCount() {
  static const char kDashes[] =
      "-------------------------------------------------------------------------\n";
  int descriptor = STDOUT_FILENO;
  const char* file = getenv("QUIRN_THREAD_THRESHOLD_FILE");
  if (file) {
    timeval now;
    gettimeofday(&now, 0);
    u64 millis = (u64)now.tv_sec * 1000 + (u64)now.tv_usec / 1000;
    char name[4096];
    // The suffix is the low 32 bits of the time in milliseconds, in hexadecimal. Since O_EXCL
    // refuses an existing name, a clash means no report, not an overwritten one.
    snprintf(name, sizeof(name), "%s-%x", file, (u32)millis);
    descriptor = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) return;
  }
  // The report goes straight to the descriptor, so text still held by stdio must leave first or it
  // would appear after the report.
  fflush(stdout);
  WriteAll(descriptor, kDashes);
  WriteAll(descriptor, ":::::::::::::::: THREAD COUNT WARNING THRESHOLD EXCEEDED ::::::::::::::::\n");
  ooRawOutputStream stream(descriptor);
  ooJThread::DumpAllThreads(&stream);
  WriteAll(descriptor, kDashes);
  if (descriptor != STDOUT_FILENO) close(descriptor);
}

// --- Starting threads ---------------------------------------------------------------------

// A throw out of a system thread's entry ends only the entry.
static void RunSystemEntry(ooThreadUnix* thread) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // The first return is 0 and runs the entry. A throw comes back here with a nonzero value, skips
  // the entry and goes on to the pop, after which StartRoutine cleans up as for a normal end.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ((ooSystemThreadEntry)thread->fEntry)(thread, thread->fEntryArgument);
  }
  ooCatchHandler_Pop(&handler);
}

static void* StartRoutine(void* argument) {
  ooThreadUnix* thread = (ooThreadUnix*)argument;
  // Done before the gate, so code below, including the priority change, already finds the handle,
  // the kernel id and the current record.
  BindCurrent(thread);
  // The creator may still be inside sem_post: the gate is destroyed with the last hold.
  while (sem_wait(&thread->fStartGate) != 0 && errno == EINTR) {
  }
  // Applies the priority left in the record by the creator, or by a SetPriority call that came
  // before the handle was bound.
  ooThreadUnix::SetPriority(thread, thread->fJavaPriority);
  pthread_testcancel();
  SetStackFields(thread);
  thread->fCSECThreadID = ooThread_GetCurrentID();
  ooThreadQueue::Enter();
  thread->fIsRunning = 1;
  ooThreadQueue::Leave();
  if (!thread->fIsSystem) thread->fState = kThreadRunnable;
  // From here the thread counts as inside MustComplete, so an entry that blocks for long has to
  // release its levels around the wait, as the signal thread does.
  ooThread::EnterMustComplete(thread);
  ooJNIFrame_PushBase();
  ooThread_SetOSName();
  if (thread->fIsSystem) {
    RunSystemEntry(thread);
    ooThreadQueue::Enter();
    // The Java thread's link to this record is cut under the queue lock, before the thread's hold
    // goes and the record may be freed.
    if (thread->fJavaThread) ooWellKnown_SetThreadNativeThread(thread->fJavaThread, 0);
    ooThreadQueue::Leave();
  } else {
    ((ooJavaThreadEntry)thread->fEntry)(thread);
    thread->fState = kThreadTerminated;
  }
  ooJNIFrame_Pop(0, 0);
  Unregister(thread);
  // The record may be gone after this line, so nothing below touches it.
  DropHold(thread);
  ooThreadQueue::Enter();
  // Comes last, so a waiter that wakes up finds this thread already off the lists.
  ooThreadQueue::NotifyShutdownWaiter();
  ooThreadQueue::Leave();
  tCurrent = 0;
  return 0;
}

// Creates the OS thread of a constructed record; 0 or the pthread_create error.
static int CreateOSThread(ooThreadUnix* thread, u32 stackSize) {
  // The gate must be ready before pthread_create, as the new thread may wait on it before that
  // call returns. On failure it is destroyed again here, so callers only undo the record.
  sem_init(&thread->fStartGate, 0, 0);
  pthread_attr_t attributes;
  ooThreadUnix_MakeAttributes(&attributes, stackSize);
  pthread_t handle;
  // The handle is not copied from here into the record: the thread enters its own in BindCurrent.
  int result = pthread_create(&handle, &attributes, StartRoutine, thread);
  pthread_attr_destroy(&attributes);
  if (result != 0) sem_destroy(&thread->fStartGate);
  return result;
}

// Moves a started record from the starting list to the thread queue and the run queue.
// True when the thread-count banner is due.
static bool Enqueue(ooThreadUnix* thread, bool evaluateWarning) {
  int levels = ooThread_ReleaseMustComplete();
  // All three moves happen under one hold of the lock, so nobody who holds it finds the record on
  // neither list.
  ooThreadQueue::Enter();
  ooThreadQueue::RemoveStartingThread(thread);
  ooThreadQueue::AddThread(thread);
  ooThreadQueue::AddToRunQueue(thread);
  bool report = false;
  if (evaluateWarning) {
    ReadCountWarning();
    // The new thread is already listed and therefore counted. The report itself is left to the
    // caller, outside the lock.
    report = ooThreadCountWarning_Evaluate(&sCountWarning, ooThreadQueue::GetThreadCount());
  }
  ooThreadQueue::Leave();
  ooThread_RestoreMustComplete(levels);
  return report;
}

static void AddStarting(ooThreadUnix* thread) {
  ooThreadQueue::Enter();
  ooThreadQueue::AddStartingThread(thread);
  ooThreadQueue::Leave();
}

static void RemoveStarting(ooThreadUnix* thread) {
  ooThreadQueue::Enter();
  ooThreadQueue::RemoveStartingThread(thread);
  ooThreadQueue::Leave();
}

// Returns a running thread whose record carries a hold for the caller, to be given up with
// Release. Failures are thrown as Java exceptions, so it never returns 0.
ooThreadUnix* ooThreadUnix::NewJavaThread(ooObject* javaThread, ooJavaThreadEntry entry,
                                          i32 stackSize) {
  u32 size = ooThreadUnix_RoundStackSize(stackSize, OO_JAVA_STACK_MINIMUM);
  ooThreadUnix* thread = AllocateRecord();
  if (!thread) ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());
  ConstructRecord(thread);
  // One hold for the caller and one for the thread. They are set before the thread exists, since
  // either side may finish first.
  thread->fHolds = 2;
  thread->fEntry = (void*)entry;
  thread->fJavaThread = javaThread;
  // Listing the record and tying it to the Java thread are one step for anyone who takes this
  // lock. Id and priority are read here, so the new thread finds them in its record.
  ooThreadQueue::Enter();
  ooThreadQueue::AddStartingThread(thread);
  ooWellKnown_SetThreadNativeThread(javaThread, thread);
  thread->fThreadID = (u64)ooWellKnown_GetThreadID(javaThread);
  thread->fJavaPriority = ooWellKnown_GetThreadPriority(javaThread);
  ooThreadQueue::Leave();
  if (CreateOSThread(thread, size) != 0) {
    // The record must be off the starting list before it is freed. The Java thread is marked dead
    // before the throw, as no thread will run it.
    RemoveStarting(thread);
    DiscardRecord(thread);
    ooWellKnown_SetThreadDead(javaThread, true);
    ooCatchHandler_Throw(kCatchTypeObject, ooException::InternalError("pthread_create", __LINE__));
  }
  bool report = Enqueue(thread, true);
  // The gate opens only after the queues are in order, so Java code never runs on an unlisted
  // thread. The report follows, so that the new thread needn't wait for it.
  sem_post(&thread->fStartGate);
  if (report) ReportThreadCount();
  return thread;
}

// Unlike the Java variant it prints the error and returns 0. With hasJavaThread the stack gets the
// larger Java minimum's rule and the record goes through the starting list into the queues;
// without it the creator lists it nowhere.
ooThreadUnix* ooThreadUnix::NewSystemThread(ooSystemThreadEntry entry, void* argument,
                                            const char* name, i32 stackSize, bool hasJavaThread) {
  u32 size = ooThreadUnix_RoundStackSize(stackSize, hasJavaThread ? OO_JAVA_STACK_MINIMUM
                                                                   : kStackMinimum);
  ooThreadUnix* thread = AllocateRecord();
  if (!thread) {
    errno = ENOMEM;
    perror("NOR-Q error thread creation");
    return 0;
  }
  ConstructRecord(thread);
  // As for Java threads, the second hold belongs to the caller, who must Release it.
  thread->fHolds = 2;
  thread->fNameText = CopyName(name);
  thread->fIsSystem = 1;
  thread->fEntry = (void*)entry;
  thread->fEntryArgument = argument;
  thread->fHasJavaThread = hasJavaThread;
  if (hasJavaThread) AddStarting(thread);
  int result = CreateOSThread(thread, size);
  if (result != 0) {
    // pthread_create returns its error and leaves errno alone, but perror reads errno.
    errno = result;
    perror("NOR-Q error thread creation");
    if (hasJavaThread) RemoveStarting(thread);
    DiscardRecord(thread);
    return 0;
  }
  if (hasJavaThread) Enqueue(thread, false);
  sem_post(&thread->fStartGate);
  return thread;
}

// --- The primordial thread ----------------------------------------------------------------

static void* StoreProcessID(void* argument) {
  *(i32*)argument = (i32)getpid();
  return 0;
}

static void* EmptyRoutine(void*) { return 0; }

// Tracing is switched on first, so that the lines about the later settings can already appear.
// Each variable counts by being present, not by its value.
static void ReadPriorityEnvironment() {
  if (getenv("QUIRN_DBG_SETPRIORITY")) sTracePriorities = true;
  if (getenv("QUIRN_DEBUG_ATTACHED_THREADS")) {
    puts("QUIRN_DEBUG_ATTACHED_THREADS is set, debugger will stop on breakpoints within "
         "attached threads.");
    sDebugAttachedThreads = true;
  }
  if (getenv("QUIRN_FLAT_PRIORITIES")) {
    Trace("[norqdbg] QUIRN_FLAT_PRIORITIES env set, patching sPriorityTable.\n");
    // Gives each entry the default priority's value, so that later priority changes ask for the
    // same nice value. The default entry is copied onto itself, so the order of the loop doesn't
    // matter.
    for (i32 i = 0; i < kPriorityCount; i++) sPriorityTable[i] = sPriorityTable[kDefaultJavaPriority];
  }
}

// Compares the process id seen by another thread with the caller's; a difference means that each
// thread is a process of its own. If the probe fails, the answer stays false.
static void ProbeThreadsAreProcesses() {
  i32 probePID = 0;
  pthread_t thread;
  if (pthread_create(&thread, 0, StoreProcessID, &probePID) == 0 && pthread_join(thread, 0) == 0) {
    sThreadsAreProcesses = probePID != (i32)getpid();
  }
}

// QUIRN_SCHED_RR wins when both variables are set. Only these variables switch on real-time
// mapping; otherwise the policy the process already runs under is kept, or SCHED_OTHER if it can't
// be read.
static i32 ChoosePolicy(i32 kernelID) {
  if (getenv("QUIRN_SCHED_RR")) {
    sRealTime = true;
    Trace("[norqdbg] QUIRN_SCHED_RR env set, -> SCHED_RR (%d).\n", SCHED_RR);
    return SCHED_RR;
  }
  if (getenv("QUIRN_SCHED_FIFO")) {
    sRealTime = true;
    Trace("[norqdbg] QUIRN_SCHED_FIFO env set, -> SCHED_FIFO (%d).\n", SCHED_FIFO);
    return SCHED_FIFO;
  }
  i32 policy = sched_getscheduler(kernelID);
  Trace("[norqdbg] sched_getscheduler(%d), -> SCHED_RR.\n", kernelID);
  if (policy < 0) {
    policy = SCHED_OTHER;
    Trace("[norqdbg] error setting scheduling policy - using: %d\n", policy);
  }
  return policy;
}

static void ApplyPolicy(ooThreadUnix* thread) {
  sched_param parameter;
  memset(&parameter, 0, sizeof(parameter));
  // SCHED_OTHER accepts only priority 0, so the mapped value is passed for other policies alone.
  if (thread->fPolicy != SCHED_OTHER) parameter.sched_priority = thread->fOSPriority;
  if (sched_setscheduler(thread->fPID, thread->fPolicy, &parameter) == 0) return;
  // Real-time policies usually need a privilege. When refused, the record falls back too, and
  // since SCHED_OTHER has the range 0 to 0, later real-time changes end early in SetPriority.
  thread->fPolicy = SCHED_OTHER;
  parameter.sched_priority = 0;
  sched_setscheduler(thread->fPID, SCHED_OTHER, &parameter);
}

// Tries it out with a thread that does nothing and touches no shared data, so it can be left
// detached. When the creation is refused, MakeAttributes leaves new threads to inherit their
// scheduling.
static void ProbeExplicitScheduling(i32 policy) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_attr_setinheritsched(&attributes, PTHREAD_EXPLICIT_SCHED);
  pthread_attr_setschedpolicy(&attributes, policy);
  sched_param parameter;
  memset(&parameter, 0, sizeof(parameter));
  pthread_attr_setschedparam(&attributes, &parameter);
  pthread_t thread;
  sExplicitScheduling = pthread_create(&thread, &attributes, EmptyRoutine, 0) == 0;
  pthread_attr_destroy(&attributes);
}

// The order matters: the environment is read before any priority is used, and the process probe
// runs before BindCurrent, which picks the kernel id by its result. That id is what ChoosePolicy
// then asks about.
void ooThreadUnix::Initialize(ooThreadUnix* thread) {
  ReadPriorityEnvironment();
  ProbeThreadsAreProcesses();
  ooJThread::Construct(thread);
  BindCurrent(thread);
  thread->fCSECThreadID = ooThread_GetCurrentID();
  thread->fThreadNumber = NextThreadNumber();
  thread->fIsMain = 1;
  thread->fIsSystem = 0;
  SetStackFields(thread);
  thread->fPolicy = ChoosePolicy(thread->fPID);
  thread->fJavaPriority = kDefaultJavaPriority;
  thread->fOSPriority = -1;
  InitializeEvents(thread);
  ooThreadQueue::Enter();
  ooThreadQueue::AddThread(thread);
  ooThreadQueue::AddToRunQueue(thread);
  thread->fIsRunning = 1;
  ooThreadQueue::Leave();
  thread->fState = kThreadRunnable;
  // Must precede ApplyPolicy, which passes on the fOSPriority computed here.
  SetPriority(thread, kDefaultJavaPriority);
  ApplyPolicy(thread);
  ProbeExplicitScheduling(thread->fPolicy);
  ooThread::EnterMustComplete(thread);
}

void ooThreadUnix_InitializePrimordial() {
  ooThreadUnix::Initialize(&sPrimordial);
  u32* host = ooVMState_GetHost();
  // The host's function in word 13, if set, is called only now that the main thread is fully
  // registered.
  if (host && host[13]) ((void (*)(u32*))(uintptr_t)host[13])(host);
}

ooThreadUnix* ooThreadUnix_GetPrimordial() { return &sPrimordial; }

// --- Attach and detach --------------------------------------------------------------------

ooThreadUnix* ooThreadUnix::AttachCurrent() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (thread) {
    if (thread->fIsThreadTracker) thread->fAttachCount++;
    return thread;
  }
  // A pooled record keeps its construction, number and events. It only needs a new binding and
  // stack range, and it skips the starting list.
  thread = ooThreadQueue::ReuseTrackerThread();
  bool reused = thread != 0;
  if (!reused) {
    thread = AllocateRecord();
    if (!thread) return 0;
    ConstructRecord(thread);
    thread->fIsSystem = sDebugAttachedThreads ? 0 : 1;
    thread->fAttached = 1;
    thread->fNameText = CopyName("threadtracker");
    thread->fPolicy = SCHED_OTHER;
    AddStarting(thread);
  }
  BindCurrent(thread);
  SetStackFields(thread);
  thread->fCSECThreadID = ooThread_GetCurrentID();
  ooThreadQueue::Enter();
  if (!reused) ooThreadQueue::RemoveStartingThread(thread);
  ooThreadQueue::AddThread(thread);
  ooThreadQueue::AddToRunQueue(thread);
  thread->fIsRunning = 1;
  ooThreadQueue::Leave();
  thread->fState = kThreadRunnable;
  ooDebugServer::OnThreadStartOrDeath(thread, 1);
  ooThread::EnterMustComplete(thread);
  thread->fIsThreadTracker = 1;
  thread->fAttachCount = 1;
  ooThread_SetOSName();
  return thread;
}

void ooThreadUnix::DetachCurrent() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (!thread || !thread->fIsThreadTracker) return;
  // Only the outermost detach goes on: after two attaches, the first detach lowers the count from
  // 2 to 1 and the thread stays attached.
  if (--thread->fAttachCount > 0) return;
  // The record outlives this thread in the pool, so references from its last use are dropped here.
  thread->fLinkFrameQueue = 0;
  thread->fResultObject = 0;
  ooObjMonitor_ReleaseThreadMonitors(thread);
  ooTLAB_Release(thread);
  ooDebugServer::OnThreadStartOrDeath(thread, 0);
  // The record leaves the registry while the thread is still inside MustComplete: a stop
  // that lets the registry go cannot be holding the lock of a record it no longer lists,
  // and the record is pooled only once its lock is free for the next attach.
  ooThreadQueue::Enter();
  ooThreadQueue::RemoveThread(thread);
  ooThreadQueue::RemoveFromRunQueue(thread);
  ooThreadQueue::RemoveFromWaitQueue(thread);
  thread->fIsRunning = 0;
  ooThreadQueue::Leave();
  ooThread::ReleaseMustComplete(thread);
  ooThreadQueue::Enter();
  ooThreadQueue::PoolTrackerThread(thread);
  ooThreadQueue::Leave();
  thread->fHandle = 0;
  tCurrent = 0;
  ooThreadQueue::Enter();
  ooThreadQueue::NotifyShutdownWaiter();
  ooThreadQueue::Leave();
}

// --- Events, yield, kill ------------------------------------------------------------------

bool ooThreadUnix::WaitForNotify(ooThreadUnix* thread, i64 ms) {
  thread->fState = ms != 0 ? kThreadTimedWaiting : kThreadWaiting;
  thread->fRunState = kRunStateWaiting;
  // Longer waits are cut to 4294967294 ms, so 5000000000 becomes that value. This keeps them apart
  // from 0xFFFFFFFF, which is what -1 turns into.
  u32 timeout = ms < 0 ? (u32)ms : ms > 4294967294LL ? 4294967294u : (u32)ms;
  bool timedOut = false;
  if (!thread->fThreadDeathException) {
    timedOut = ooSemaphore_Wait(&thread->fWaitEvent, timeout) == kSemaphoreTimedOut;
  }
  thread->fRunState = kRunStateRunning;
  thread->fState = kThreadRunnable;
  return timedOut;
}

void ooThreadUnix::Notify(ooThreadUnix* thread) { ooSemaphore_Signal(&thread->fWaitEvent); }

void ooThreadUnix::WaitForResume(ooThreadUnix* thread) { ooSemaphore_Wait(&thread->fResumeEvent, 0); }

void ooThreadUnix::Resume(ooThreadUnix* thread) { ooSemaphore_Signal(&thread->fResumeEvent); }

void ooThreadUnix::Kill(ooThreadUnix* thread) { pthread_kill(thread->fHandle, SIGKILL); }

void ooThread_SleepShort() {
  timespec pause = {0, 200};
  nanosleep(&pause, 0);
}

// The count is shared by all threads: 101 calls give up the processor with sched_yield, the next
// one sleeps for 200 ns and starts the count again. The levels are released meanwhile, so a
// yielding thread doesn't keep others waiting for them.
void ooThread_Yield() {
  int levels = ooThread_ReleaseMustComplete();
  if (__atomic_add_fetch(&sYieldCount, 1, __ATOMIC_RELAXED) > 101) {
    __atomic_store_n(&sYieldCount, 0, __ATOMIC_RELAXED);
    ooThread_SleepShort();
  } else {
    sched_yield();
  }
  ooThread_RestoreMustComplete(levels);
}

// --- Names and identification -------------------------------------------------------------

// The name String once the thread has one, else the name it was created with.
const char* ooThread_GetCurrentName() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (!thread) return "system";
  if (thread->fName) return ooString_EnsureUTF8(thread->fName);
  return thread->fNameText ? thread->fNameText : "system";
}

// Names the calling thread, since PR_SET_NAME has no other target; hence each thread calls this
// for itself. The variables are read once, -1 meaning not yet. Without QUIRN_PTHREAD_NAME nothing
// is renamed. Linux keeps the first 15 bytes of the name.
void ooThread_SetOSName() {
  static int sSetNames = -1;
  static bool sKeepAttachedNames;
  if (sSetNames < 0) {
    sKeepAttachedNames = getenv("QUIRN_DONT_SET_ATTACHED_THREADNAME") != 0;
    sSetNames = getenv("QUIRN_PTHREAD_NAME") != 0;
  }
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (!thread || !sSetNames) return;
  if (sKeepAttachedNames && thread->fAttached) return;
  prctl(PR_SET_NAME, (unsigned long)ooThread_GetCurrentName(), 0, 0, 0);
}

// The text is in one static buffer that the next call overwrites, so it must be used or copied
// before then.
const char* ooThreadUnix::GetOSIdString(const ooThreadUnix* thread) {
  static char sText[40];
  snprintf(sText, sizeof(sText), "pid:%d OSID:0x%08X", thread->fPID, thread->fCSECThreadID);
  return sText;
}

// The command name may hold blanks and parentheses: fields are read after its last ')'.
void ooThreadUnix::ReadProcStat(const ooThreadUnix* thread, ooThreadInfo* info) {
  // Set before anything can fail; after a failure below, the id is valid and fProcessorTime is
  // left as the caller had it.
  info->fThreadID = (u64)thread->fPID;
  char path[64];
  snprintf(path, sizeof(path), "/proc/%d/stat", thread->fPID);
  int descriptor = open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  char text[800];
  // Reads at most 799 bytes, which leaves room for the terminating NUL that the scans need.
  ssize_t length = read(descriptor, text, 799);
  close(descriptor);
  if (length <= 0) return;
  text[length] = 0;
  int pid;
  // Searching from the end matters: in "12 (a) b) S 1" the first ')' belongs to the name, and
  // scanning from there would take "b" for the state.
  char* nameEnd = strrchr(text, ')');
  if (sscanf(text, "%d (", &pid) != 1 || !nameEnd) return;
  char state;
  unsigned long long field[27];
  int parsed = sscanf(nameEnd + 1,
                      " %c %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu "
                      "%llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu",
                      &state, &field[0], &field[1], &field[2], &field[3], &field[4], &field[5],
                      &field[6], &field[7], &field[8], &field[9], &field[10], &field[11], &field[12],
                      &field[13], &field[14], &field[15], &field[16], &field[17], &field[18],
                      &field[19], &field[20], &field[21], &field[22], &field[23], &field[24],
                      &field[25], &field[26]);
  // pid and name, then state, ppid, pgrp, session, tty, tpgid, flags, four fault counts, utime.
  if (parsed + 2 < 30) return;
  // The scan starts at the line's third field, the state, so field[0] is the fourth and field[10]
  // the fourteenth, utime, which Linux counts in clock ticks.
  info->fProcessorTime = field[10];
}

int ooPlatform_ThreadDumpHook() { return 0; }

void ooPlatform_ThreadInfoDone(ooThreadUnix* thread, void* callback) {}
