// Stages of start-up, shut-down and exit whose subsystems are not built yet. Each has
// its final name and signature and does nothing (or reports "not available"); the
// issue that builds a subsystem moves its entries out of here.
#ifndef OO_PENDING_STAGES_H
#define OO_PENDING_STAGES_H

#include "classes/ooNameSpace.h"
#include "engine/ooPendingRecords.h"
#include "platform/ooTypes.h"

struct ooOptions;
struct ooObject;
struct ooClass;
struct ooMethod;

// The collector's switches and its start and stop (ooMemory_StartCollection, ...).
#include "memory/ooCollector.h"

struct ooSocketList { static void CloseAll(); };
void ooNet_ProbeIPv6();
// Signals (ooSignal_Initialize) and the watcher threads.
#include "platform/ooSignal.h"
#include "platform/ooSignalThread.h"

// Native libraries (ooDLL_*).
#include "jni/ooDLL.h"
struct ooThreadUnix;
struct ooDebugServer {
  // The running server; stays 0 until the debugger is built.
  static ooDebugServer* sInstance;
  // Its transport reports a debugger attached.
  bool IsConnected();
  static void Startup();
  static void Shutdown();
  static void OnVMDeath();
  static void OnThreadStartOrDeath(ooThreadUnix* thread, int isStart);
  // A class has just been linked: class-prepare events for an attached debugger.
  static void OnClassPrepare(ooThreadUnix* thread, ooClass* klass);
  // A class was unloaded (delivered after the collection, outside the heap lock).
  static void OnClassUnload(const char* signature);
  // The opcode a breakpoint or step patch (255) covers at address; opcode when none does.
  static u8 GetOriginalOpcode(u8* address, u8 opcode);
  // Method entry (isEntry 1) or exit (0): METHOD_ENTRY and METHOD_EXIT events for matching
  // requests. address: the return pc of an interpreted exit, else 0.
  static void OnMethodEntryOrExit(ooMethod* method, const u8* address, int isEntry);
  // The interpreter met a breakpoint byte or a step check with its frame state published: the
  // opcode to run at the published pc (the one under a breakpoint).
  static u8 OnBreakpointOrStep();
  // An exception thrown at (throwMethod, throwOffset) that the handler search will catch at
  // (catchMethod, catchOffset; method 0: no handler in the activation): EXCEPTION events.
  static void OnException(ooThreadUnix* thread, ooMethod* throwMethod, i32 throwOffset, ooMethod* catchMethod,
                          i32 catchOffset, ooObject* exception);
  // The handler search has moved the thread to another frame: pending steps start again there.
  static void ResetStepTargets(ooThreadUnix* thread);
  // Quickening wrote opcode at address: a patch there keeps 0xFF and records opcode under it.
  static u8 UpdatePatchedOpcode(u8* address, u8 opcode);
};

extern u8 sJVMPIEventEnabled;
void ooJVMPI_PostEvent(int event);
void ooJVMPI_PostThreadStartEnd(ooThreadUnix* thread, int isStart, int requested);
// CLASS_LOAD_HOOK: the class bytes the parser is to use (those given while no agent takes the
// event). Never fails, never throws.
void ooJVMPI_PostClassLoadHook(const u8* bytes, u32 length, const u8** outBytes, u32* outLength);
// CLASS_LOAD for a class that has just been linked.
void ooJVMPI_PostClassLoad(ooClass* klass, int requested);
// GC_FINISH with the object count before the collection, the bytes used and the heap size.
void ooJVMPI_PostGCFinish(u64 objectsBefore, u64 used, u64 heapSize);
// OBJECT_FREE: whether the agent asked for it, and the event for one object ID.
bool ooJVMPI_IsObjectFreeEnabled();
void ooJVMPI_PostObjectFree(u32 objectID);
// METHOD_ENTRY, METHOD_ENTRY2 (the receiver read from the innermost Java frame) and
// METHOD_EXIT, each only when its own event is enabled.
void ooJVMPI_PostMethodEntry(ooMethod* method);
void ooJVMPI_PostMethodEntry2(ooMethod* method);
void ooJVMPI_PostMethodExit(ooMethod* method);

// True for an instance of java/lang/ThreadDeath.
bool ooVM_IsThreadDeath(ooObject* throwable);

#endif
