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
struct ooLumitor { static u8 Start(u32 port); };
struct ooThreadUnix;
// The debug server and its hooks.
#include "debug/jdwp/ooDebugServer.h"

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
