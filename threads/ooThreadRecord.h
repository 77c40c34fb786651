// The thread record: one 892-byte block per thread, made of ooThread, ooJThread and
// ooThreadUnix in this order. Word 0 is the JNI function table, so a record is also its
// thread's JNIEnv. Records are plain data: made zeroed, never copied, no virtual table.
#ifndef OO_THREADRECORD_H
#define OO_THREADRECORD_H

#include "engine/ooRootScan.h"
#include "memory/ooTLAB.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooSemaphore.h"
#include "platform/ooTypes.h"

#include <pthread.h>
#include <semaphore.h>

class ooFrameIterator;
struct ooObject;
struct ooString;
struct ooILinkFrame;
struct ooCatchHandler;
struct ooThreadInfo;
struct ooThreadInfoFrame;
class ooOutputStream;
struct ooThreadUnix;

// Thread state codes of fState.
enum {
  kThreadEnteringWait = 1,
  kThreadBlocked = 1,  // reported, never stored: a runnable thread waiting to enter an owned monitor
  kThreadNew = 2,
  kThreadRunnable = 3,
  kThreadTerminated = 4,
  kThreadTimedWaiting = 5,
  kThreadWaiting = 6,
};

// fRunState.
enum { kRunStateRunning = 1, kRunStateSleeping = 2, kRunStateWaiting = 4 };

// Which registry list fThreadQueue_next/_prev link the record into.
enum { kQueueNone = 0, kQueueAllThreads = 1, kQueueTrackerPool = 2, kQueueStarting = 3 };

struct ooThread {
  const void* fJNIFunctions;       // JNI function table; the record doubles as JNIEnv
  u32 fOutOfStackLimit;            // lowest stack address Java calls may use: fStackLimit + 51,200
  ooObject* fThreadDeathException; // pending stop, interrupt or ThreadDeath; 0 none; GC root
  ooILinkFrame* fLinkFrameQueue;   // top of the link-frame chain
  ooObject* fResultObject;         // last object through ooGCFrame_PopResult; GC root
  u32 fStepperAction;              // debugger stepping state: 0 none, 5 continue
  ooCatchHandler* fCatchHandler;   // innermost try frame, 0 when none
  ooObject* fJNIException;         // pending JNI exception; GC root
  ooObject* fJNIClassLoader;       // loader used by JNI FindClass, normally 0
  i32 fMCCounter;                  // MustComplete nesting level, 0 = outside
  u32 fCSECThreadID;               // lock-owner id (ooThread_GetCurrentID)
  u32 fLocalScopeFrame;            // JNI local-reference scope

  // MustComplete on a given record. Each is a no-op returning the level while fMCValid is 0.
  static int EnterMustComplete(ooThread* thread);
  static int LeaveMustComplete(ooThread* thread);
  // Leaves every level; returns how many were held (0 or less: nothing was left).
  static int ReleaseMustComplete(ooThread* thread);
  static void RestoreMustComplete(ooThread* thread, int levels);
  // Only on the calling thread's record: waits while another thread has the world stopped,
  // then throws a pending stop (not an interrupt) when the thread has a try frame. Returns
  // whether the thread is inside MustComplete.
  static bool CheckSuspendAndException(ooThread* thread);
  static u32 GetCSECThreadID(const ooThread* thread) { return thread->fCSECThreadID; }
};

struct ooJThread : ooThread {
  ooString* fName;          // GC root; 0 until the name exists as a String
  u32 fThreadNumber;        // from the VM-wide counter, 1 for the first record
  u64 fThreadID;            // Thread.getId of fJavaThread, taken when the record gets it; 0 without one
  ooObject* fJavaThread;    // the java.lang.Thread, 0 when none; GC root
  ooObject* fException;     // GC root
  ooObject* fLastBacktrace; // GC root
  ooObject* fWaitObject;    // object whose monitor the thread waits on, 0 otherwise
  u32 fStackTop;            // highest address of the machine stack
  u32 fStackLimit;          // lowest usable address (above the guard page)
  u32 fStackSize;           // bytes, guard page included
  i32 fSuspendCount;
  ooCriticalSectionMD* fSuspendLock;  // set only inside ooThread_RestoreMustCompleteWithLock
  u8 fParkPermit;
  u8 fInterrupted;          // 1: fThreadDeathException is an interrupt, 0: a stop
  u8 fInWaitQueue;
  u8 fInRunQueue;
  u8 fWaiting;
  u8 fPad1[3];
  u64 fWaitCount;
  u64 fWaitTime;            // ms; starts all ones
  u8 fIsDaemon;
  u8 fIsRunning;            // written under "ThreadQueue::Lock"
  u8 fIsMain;
  u8 fIsSystem;
  u8 fTraceMethodCalls;
  u8 fMCValid;              // 0 turns every MustComplete operation into a no-op
  u8 fIsThreadTracker;      // attached foreign thread
  u8 fPad2;
  u32 fAttachCount;         // attach nesting
  u64 fWaitStart;           // ms, 0 when not in a monitor wait
  i32 fBlockedSocket;       // descriptor of a blocking socket call, -1 when none
  u32 fState;               // kThread* codes
  u32 fDebugSuspendCount;
  u32 fRunState;            // kRunState*
  ooCriticalSectionMD* fNeedCSec;  // section the thread waits to enter, 0 when none
  ooThreadUnix* fThreadQueue_next; // links of the registry list named by fThreadQueue_list
  ooThreadUnix* fThreadQueue_prev;
  u32 fThreadQueue_list;    // kQueue*
  ooThreadUnix* fWaitQueue_next;
  ooThreadUnix* fWaitQueue_prev;
  ooCriticalSectionMD* fMustComplete;  // &fMustCompleteLock
  ooCriticalSectionMD fMustCompleteLock;  // "Thread::MustComplete"
  u8 fHeldByStopper;
  u8 fPad3[3];
  ooThreadUnix* fRunQueue_next;
  ooThreadUnix* fRunQueue_prev;
  u32 fJVMPIData;
  // Debugger per-thread state.
  u32 fStepFrame;
  u16 fStepLine;
  u8 fPad4[2];
  ooObject* fInvokeReceiver;
  u32 fInvokeMethod;
  ooObject* fInvokeClass;
  ooObject* fInvokeArguments;
  u8 fInvokeCommandSet;
  u8 fInvokeCommand;
  u8 fPad5[2];
  u32 fInvokePacketID;
  u8 fInvokeSingleThreaded;
  u8 fInvokeIsMethod;
  u8 fInEventWait;
  u8 fPad6;
  u64 fCPUTime;             // no writer in this system

  // Construction of the Java part on a zeroed record.
  static void Construct(ooJThread* thread);
  // Suspension counting. A suspended thread blocks the next time it enters MustComplete;
  // Resume wakes it when the count drops from 1 to 0. The debug forms also count in
  // fDebugSuspendCount.
  static void Suspend(ooJThread* thread);
  static void Resume(ooJThread* thread);
  static void DebugSuspend(ooJThread* thread);
  static void DebugResume(ooJThread* thread);
  // Delivers a stop: thrown at once on the caller; another thread takes it at its next
  // check, and is woken from a monitor wait. May throw.
  static void PostAsyncException(ooJThread* thread, ooObject* throwable);
  // The name String, refreshed from the Thread object when there is one.
  static ooString* GetName(ooJThread* thread);
  // The state code reported for the record (Thread.getState, thread information): fState,
  // except that a runnable thread waiting to enter an object's monitor is kThreadBlocked.
  static i32 GetStateCode(const ooJThread* thread);
  // The bookkeeping around a monitor wait of the calling thread (ms 0: no time-out).
  // True when the wait timed out. A stop or interrupt already pending skips the wait.
  static bool WaitForNotify(ooJThread* thread, i64 ms);
  // Thread.sleep of the calling thread's own record (another record: nothing). ms < 0:
  // IllegalArgumentException; 0 only passes a suspend point. An interrupt, also one posted
  // before the call, ends it with InterruptedException and clears the interrupted state; a
  // stop posted meanwhile is thrown when it ends.
  static void Sleep(ooJThread* thread, i64 ms);
  // Parks the calling thread's own record until unparked, ms passed (0: no time-out) or
  // interrupted; the permit is consumed either way. An interrupt is not thrown and stays
  // pending (a later sleep or wait throws it); a stop is thrown.
  static void Park(ooJThread* thread, i64 ms);
  // Sets the record's park permit and wakes its parker. The caller keeps the record alive.
  static void Unpark(ooJThread* thread);
  // The body of a Java thread, entered by the OS start routine inside MustComplete.
  static void Start(ooThreadUnix* thread);
  // The daemon accounting of a thread body: fIsDaemon and the registry's daemon count,
  // changed with the caller's MustComplete released; the shut-down waiter re-checks.
  static void BeginDaemon(ooJThread* thread);
  static void EndDaemon(ooJThread* thread);
  // Thread exit: invalidates MustComplete and leaves every section the caller still owns.
  static void ReleaseAllLocks(ooJThread* thread);
  // Start-up: the primordial thread becomes the Java thread "main".
  static void InitializeMainThread();
  // Reports the roots held by the chain of the iterator's thread: interpreted frames
  // (conservatively, through slotCallback), GC, privileged and JNI frames (copies, through
  // otherCallback; 0 means slotCallback). A corrupt frame kind ends the VM.
  static void GcScanRoots(ooFrameIterator* iterator, ooRootCallback slotCallback, ooRootCallback otherCallback,
                          i32 arg1, i32 arg2);

  // Thread dumps (threads/ooThreadDump.cpp). The safe forms take the Java heap's lock and
  // "ThreadQueue::Lock" and stop the world; the unsafe forms take no lock. Nothing is printed
  // before the VM has started.
  static void DumpAllThreads(ooOutputStream* stream);
  static void DumpAllThreadsUnsafe(ooOutputStream* stream);
  static void DumpAllThreadsTo(ooOutputStream* stream, int unsafe);
  static void DumpAllThreadsToStdout();
  static void DumpAllThreadsToStdoutUnsafe();
  static void DumpThreadStackInfo(ooOutputStream* stream, int unsafe);
  static void DumpThreadList(ooOutputStream* stream);
  static void PrintCurrentStack();
  // One record per thread to callback while the world (system threads excepted) is stopped
  // and "ThreadQueue::Lock" held; at most maxFrames frame records go to frameBuffer. A
  // callback result of 0 ends the walk.
  static void EnumerateThreadInfo(ooThreadInfo* info, u32 maxFrames, ooThreadInfoFrame* frameBuffer,
                                  int (*callback)(ooThreadInfo* info));
};

typedef void (*ooJavaThreadEntry)(ooThreadUnix* thread);
typedef void (*ooSystemThreadEntry)(ooThreadUnix* thread, void* argument);

struct ooThreadUnix : ooJThread {
  sem_t fStartGate;         // the new thread waits here until its creator registered it
  pthread_t fHandle;        // 0 until known
  i32 fPID;                 // kernel thread id (getpid when threads are processes)
  void* fEntry;             // ooJavaThreadEntry or ooSystemThreadEntry
  void* fEntryArgument;     // system threads only
  ooSemaphore fWaitEvent;   // limit 1: monitor wait, sleep, interrupt
  ooSemaphore fResumeEvent; // limit 1: suspension
  i32 fJavaPriority;        // 1-13, default 5
  i32 fOSPriority;          // nice value or real-time priority last applied, -1 none yet
  i32 fPolicy;              // SCHED_OTHER, SCHED_FIFO or SCHED_RR
  u8 fHasJavaThread;        // system threads: a java.lang.Thread was made for it
  u8 fAttached;             // foreign thread: priorities are not applied
  u8 fPad7[2];
  const char* fNameText;    // creation name (not owned); the name while fName is 0
  // The Java stack: interpreter frames, below each other across activations. 0 until the
  // thread's first activation; unmapped with the record.
  u8* fJavaStackBase;       // start of the mapping (its lowest page is the guard page)
  u32 fJavaStackSize;       // bytes mapped, guard page included
  u32 fJavaStackLimit;      // lowest address a frame and its operand stack may use
  u32* fJavaStackTop;       // one past the highest word
  i32 fHolds;               // started records: the thread and its creator's caller; freed at 0
  ooTLAB fTLAB;             // the thread's allocation area (memory/ooTLAB.h); written by the thread
  i32 fHeldSections;        // critical sections this thread entered and has not left (outermost enters)
  u8 fReserved[336];  // room for words of later subsystems

  static u32 sDefaultStackSize;  // 0 until asked

  static void Initialize(ooThreadUnix* thread);
  // A started thread's record is held by the thread and by the caller that started it, and
  // freed when both have let it go: the caller may read it, set its priority and signal its
  // events even after the thread ended, until it calls Release (once, also when it does not
  // need the record). Throws InternalError (the Thread object marked dead) when the OS
  // thread cannot be made.
  static ooThreadUnix* NewJavaThread(ooObject* javaThread, ooJavaThreadEntry entry, i32 stackSize);
  // As NewJavaThread; prints "NOR-Q error thread creation" and returns 0 on failure.
  static ooThreadUnix* NewSystemThread(ooSystemThreadEntry entry, void* argument, const char* name,
                                       i32 stackSize, bool hasJavaThread);
  // Gives back the creator's hold on a record from NewJavaThread or NewSystemThread.
  static void Release(ooThreadUnix* thread);
  static ooThreadUnix* AttachCurrent();
  static void DetachCurrent();
  static i32 GetPriority(const ooThreadUnix* thread) { return thread->fJavaPriority; }
  static void SetPriority(ooThreadUnix* thread, i32 priority);
  // True when the wait timed out. Skipped (false) while a stop is pending.
  static bool WaitForNotify(ooThreadUnix* thread, i64 ms);
  static void Notify(ooThreadUnix* thread);
  static void WaitForResume(ooThreadUnix* thread);
  static void Resume(ooThreadUnix* thread);
  static void Kill(ooThreadUnix* thread);
  static const char* GetOSIdString(const ooThreadUnix* thread);
  static void ReadProcStat(const ooThreadUnix* thread, ooThreadInfo* info);
};

typedef ooThreadUnix ooThreadPlatform;

const u32 kThreadRecordSize = 892;
const u32 kOutOfStackReserve = 51200;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(ooThreadUnix, fJNIFunctions) == 0, "JNIEnv");
static_assert(offsetof(ooThreadUnix, fOutOfStackLimit) == 4, "read by the interpreter's stack check");
static_assert(offsetof(ooThreadUnix, fMCCounter) == 36, "layout");
static_assert(offsetof(ooThreadUnix, fLocalScopeFrame) == 44, "layout");
static_assert(sizeof(ooThread) == 48, "layout");
static_assert(offsetof(ooThreadUnix, fName) == 48, "layout");
static_assert(offsetof(ooThreadUnix, fThreadID) == 56, "layout");
static_assert(offsetof(ooThreadUnix, fStackTop) == 80, "layout");
static_assert(offsetof(ooThreadUnix, fWaitCount) == 108, "layout");
static_assert(offsetof(ooThreadUnix, fIsDaemon) == 124, "layout");
static_assert(offsetof(ooThreadUnix, fBlockedSocket) == 144, "layout");
static_assert(offsetof(ooThreadUnix, fMustComplete) == 184, "layout");
static_assert(offsetof(ooThreadUnix, fMustCompleteLock) == 188, "the lock follows fMustComplete");
static_assert(offsetof(ooThreadUnix, fHeldByStopper) == 236, "layout");
static_assert(offsetof(ooThreadUnix, fJVMPIData) == 248, "layout");
static_assert(sizeof(ooJThread) == 296, "layout");
static_assert(offsetof(ooThreadUnix, fStartGate) == 296, "ooThreadUnix follows ooJThread");
static_assert(offsetof(ooThreadUnix, fWaitEvent) == 328, "layout");
static_assert(offsetof(ooThreadUnix, fResumeEvent) == 408, "layout");
static_assert(offsetof(ooThreadUnix, fJavaPriority) == 488, "layout");
static_assert(offsetof(ooThreadUnix, fHolds) == 524, "taken from the reserved room");
static_assert(offsetof(ooThreadUnix, fTLAB) == 528, "taken from the reserved room");
static_assert(offsetof(ooThreadUnix, fHeldSections) == 552, "taken from the reserved room");
static_assert(sizeof(ooThreadUnix) == kThreadRecordSize, "the thread record is 892 bytes");
#pragma GCC diagnostic pop

#endif
