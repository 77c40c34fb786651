// The debug server: its thread and transport, start-up and shut-down, the VM's event hooks,
// debugger suspension and the two event-request locks. Lock order: "DebugServer::EventRequestLock2"
// (threads other than the server's), "DebugServer::EventRequestLock1", then the world locks.
// Without -debug sInstance stays 0 and every hook returns at its first test.
#ifndef OO_DEBUG_SERVER_H
#define OO_DEBUG_SERVER_H

#include "engine/ooLinkFrame.h"
#include "platform/ooTypes.h"

class ooFrameIterator;
class ooTransport;
class ooObjectIDTable;
class ooJDWPPacket;
struct ooClass;
struct ooCriticalSectionMD;
struct ooMethod;
struct ooObject;
struct ooSemaphore;
struct ooThreadUnix;

struct ooDebugServer {
  ooDebugServer* fOwner;     // the holder: this record itself
  ooThreadUnix* fThread;     // the server thread
  ooTransport* fTransport;
  u8 fFlag;

  ooDebugServer(ooDebugServer* owner, ooTransport* transport, u8 flag)
      : fOwner(owner), fThread(0), fTransport(transport), fFlag(flag) {}

  // The running server, 0 without -debug or after Shutdown.
  static ooDebugServer* sInstance;
  static ooObjectIDTable* sIDTable;
  static ooSemaphore* sStartupGate;

  // The transport reports a debugger attached.
  bool IsConnected();

  // ---- Life cycle
  // Reads java.version, java.vm.name and java.home for the VirtualMachine commands (once, on
  // the main thread) and starts the server with -debug.
  static void Startup();
  // The value of one of those properties as start-up read it; 0 when unset or not read.
  static const char* StartupProperty(const char* key);
  static ooDebugServer* GetInstance();
  static void Create(ooDebugServer** holder);
  static void StartThread(ooDebugServer* server);
  static void ThreadMain(ooThreadUnix* thread, void* server);
  static void Run(ooDebugServer* server);
  static void Handshake(ooDebugServer* server);
  static void WaitForDebugger();
  // thread 0: the calling thread.
  static bool IsDebuggerThread(ooThreadUnix* thread);
  static void Shutdown();
  static void DestroyStartupGate();
  // With -debug:...,verbose only.
  static void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));
  // The work of VirtualMachine.Dispose, also done whenever a connection ends (reset included):
  // requests, breakpoints and IDs dropped, held events released, a full collection, every
  // debugger suspension cleared, the statistics on standard error. Ends the session: a thread
  // still to wait after an earlier event runs on instead.
  static void Dispose();

  // ---- Dispatcher (ooDebugDispatch.cpp): true only after VirtualMachine.Exit.
  static bool ProcessPacket(ooDebugServer* holder, ooJDWPPacket* packet, i32* exitCode);

  // ---- Suspension
  static i32 sSuspendAllCount;
  static u8 sAllSuspended;
  static ooThreadUnix* sWaitingEventThread;
  static u8 sEventThreadWaiting;
  static u8 sSuspendAllPending;
  static ooCriticalSectionMD* sEventRequestLock1;
  static ooCriticalSectionMD* sEventRequestLock2;
  static void SuspendThread(ooThreadUnix* thread);
  static void ResumeThread(ooThreadUnix* thread);
  static void SuspendAll();
  static void ResumeAll();
  // Every debugger suspension undone: the suspend-all count and each thread's count to 0.
  static void ResumeFully();
  static void LockWorld();
  static void UnlockWorld();
  // enter: takes Lock1 once more; otherwise leaves it once, only while a take is pending.
  static void SetEventLock1(bool enter);
  static ooCriticalSectionMD* GetLock1();
  static ooCriticalSectionMD* GetLock2();

  // ---- Events without requests
  static void sendEvent_VMStart(ooTransport* transport);
  static void sendEvent_VMDeath(ooTransport* transport);

  // ---- Hooks
  static void OnVMDeath();
  static void OnThreadStartOrDeath(ooThreadUnix* thread, int isStart);
  // A class has just been linked (klass 0: none): the class prepares the calling thread
  // deferred are reported first. While the thread holds "NameSpace::Lock" it is deferred too.
  static void OnClassPrepare(ooThreadUnix* thread, ooClass* klass);
  // A class linked while the calling thread still holds another class's lock: reported by the
  // thread's next OnClassPrepare, once no debugger wait can block a lock holder.
  static void DeferClassPrepare(ooClass* klass);
  // A class was unloaded (delivered after the collection, outside the heap lock).
  static void OnClassUnload(const char* signature);
  // The opcode a breakpoint or step patch (255) covers at address; opcode when none does.
  static u8 GetOriginalOpcode(u8* address, u8 opcode);
  // Method entry (isEntry 1) or exit (0). address: the return pc of an interpreted exit, else 0.
  static void OnMethodEntryOrExit(ooMethod* method, const u8* address, int isEntry);
  // A breakpoint or a completed step on the calling thread: match, send, wait per policy.
  // False when nothing was reported: no request matched, a step ended in a class its request's
  // class patterns exclude, or a count is not reached yet.
  static bool OnBreakpointOrStep(ooThreadUnix* thread);
  // An exception thrown at (throwMethod, throwOffset) that will be caught at (catchMethod,
  // catchOffset; method 0: no handler in the activation).
  static void OnException(ooThreadUnix* thread, ooMethod* throwMethod, i32 throwOffset, ooMethod* catchMethod,
                          i32 catchOffset, ooObject* exception);
  static void OnFieldAccessOrModification(ooObject* object, void* field, void* valueAddress);
  // The handler search has moved the thread to another frame: pending steps start again there.
  static void ResetStepTargets(ooThreadUnix* thread);
  // Quickening wrote opcode at address: a patch there keeps 0xFF and records opcode under it.
  static u8 UpdatePatchedOpcode(u8* address, u8 opcode);

  // ---- Breakpoints and stepping (ooBreakpoints.cpp)
  // The interpreter met a breakpoint byte or a step check with its frame state published: the
  // opcode to run at the published pc (the one under a patch).
  static u8 HandleTrap();
  // Thread's stepper action; the interpreter's step check stays on while any thread steps.
  static void SetStepperAction(ooThreadUnix* thread, u32 action);
  // Re-places the patch of every request with a location.
  static void RefreshBreakpoints();
  // Places (or re-places) a breakpoint at a line (byLine) or code index of method; true when
  // the location is patched.
  static bool SetBreakpoint(ooClass* klass, ooMethod* method, u32 value, bool byLine);
  // Places the unplaced breakpoint records of a class that has just been linked.
  static void ResolvePendingBreakpoints(ooClass* klass);
  // The step records (ooBreakpoints.h): thread's step ends at address 1 in frame 1 or at
  // address 2 in frame 2 (address 0: none). Always true.
  static struct ooStepTarget* sStepTargets;
  static struct ooBreakpoint* sBreakpoints;
  static bool AddStepTarget(ooThreadUnix* thread, u32 frame1, u8* address1, u32 frame2, u8* address2);
  // Deletes the first step record of the thread with (frame, address) as one of its pairs.
  static void RemoveStepTarget(ooThreadUnix* thread, u32 frame, u8* address);
  // Whether thread's step is over at the frame the iterator stands on.
  static bool IsStepComplete(ooThreadUnix* thread, ooFrameIterator* frames);
  // Stepper action of a JDWP step depth (0 INTO, 1 OVER, 2 OUT) and size (0 MIN, 1 LINE).
  static u32 GetStepperAction(i32 depth, i32 size);
  // Chooses the thread's next step from its SINGLE_STEP requests at the iterator's frame. With
  // keepOrigin the step goes on from the frame and line where it began (the last step end was
  // not reported).
  static void ComputeStepTargets(ooThreadUnix* thread, ooFrameIterator* frames, bool keepOrigin);
  // Deletes the first breakpoint record of the location (by code index or line); the method's
  // name and signature as their UTF-8 text or their interned Strings; signature 0 matches any.
  static bool ClearBreakpoint(u64 classID, const char* methodName, const char* methodSignature, u32 value, bool byLine);
  // Every BREAKPOINT request and every breakpoint record.
  static void ClearAllBreakpoints();
  static void ClearAllBreakpointRecords();

  // ---- Events (ooDebugServer.cpp): after an event was sent, returns when the thread may run on.
  static void SuspendPerPolicy(struct ooRequestSet* set, ooThreadUnix* thread);
  static void WaitAsEventThread(ooThreadUnix* thread);
  static void WaitForSuspendAll();
  // The dispatcher, before each command: suspends the event thread (or all) that waits for it
  // and wakes the waiter.
  static void CarryOutEventSuspensions();

  // ---- Invokes (ooDebugCommands.cpp): on an event thread that was resumed; 0 when no invoke
  // was pending, else runs it, replies and answers the policy to wait by again (1 or 2).
  static u32 RunPendingInvoke();
};

// Holds the event-request locks for a scope of VM code: Lock2 (not on the server thread), then
// Lock1, each through a critical-section link frame, so that a throw releases them. Plain data
// on the caller's stack; Leave pops in the reverse order. Does nothing before the server exists.
struct ooEventRequestGuard {
  ooILinkFrame fLock2Frame;
  ooILinkFrame fLock1Frame;
  void* fCursor;  // the request at the cursor
  u8 fTookLock1;
  u8 fTookLock2;
  static void Enter(ooEventRequestGuard* guard);
  static void Leave(ooEventRequestGuard* guard);
  static void* Next(ooEventRequestGuard* guard);
};

#endif
