// The profiler interface: the one JVMPI_Interface record, its services, the event mask and
// the posters the VM calls at its posting sites, dumps, raw monitors and thread control.
// Every posting site tests sJVMPIEventEnabled first; posters never throw into their caller.
#ifndef OO_JVMPI_H
#define OO_JVMPI_H

#include "jni/include/jvmpi.h"
#include "platform/ooTypes.h"

struct ooObject;
struct ooClass;
struct ooMethod;
struct ooThreadUnix;
struct ooCriticalSectionMD;

// The record handed out by GetEnv for the profiler versions.
JVMPI_Interface* ooJVMPI_GetInterface();

// Posting flags (process-wide bytes, read without a lock).
extern u8 sJVMPIEventEnabled;      // at least one event is enabled
extern u8 sJVMPIInitDone;          // JVM_INIT_DONE was posted
extern u8 sJVMPIPostingSuppressed; // VM-internal work that must not post
extern u8 sJVMPIHeapDumpActive;    // a heap dump's collection is reporting

// Stops all posting before an agent library goes away: clears the enabled flag, the mask and
// NotifyEvent, then waits until no dispatch is in progress. Never called from inside
// NotifyEvent.
void ooJVMPI_StopPosting();

// Services (also the record's members).
extern "C" {
jint ooJVMPI_EnableEvent(jint event, void* arg);
jint ooJVMPI_DisableEvent(jint event, void* arg);
jint ooJVMPI_RequestEvent(jint event, void* arg);
void ooJVMPI_GetCallTrace(JVMPI_CallTrace* trace, jint depth);
void ooJVMPI_ProfilerExit(jint code) __attribute__((noreturn));
JVMPI_RawMonitor ooJVMPI_RawMonitorCreate(char* name);
void ooJVMPI_RawMonitorEnter(JVMPI_RawMonitor monitor);
void ooJVMPI_RawMonitorExit(JVMPI_RawMonitor monitor);
void ooJVMPI_RawMonitorWait(JVMPI_RawMonitor monitor, jlong ms);
void ooJVMPI_RawMonitorNotifyAll(JVMPI_RawMonitor monitor);
void ooJVMPI_RawMonitorDestroy(JVMPI_RawMonitor monitor);
jlong ooJVMPI_GetCurrentThreadCpuTime();
void ooJVMPI_SuspendThread(JNIEnv* env);
void ooJVMPI_ResumeThread(JNIEnv* env);
jint ooJVMPI_GetThreadStatus(JNIEnv* env);
jboolean ooJVMPI_ThreadHasRun(JNIEnv* env);
jint ooJVMPI_CreateSystemThread(char* name, jint priority, void (*function)(void*));
void ooJVMPI_SetThreadLocalStorage(JNIEnv* env, void* pointer);
void* ooJVMPI_GetThreadLocalStorage(JNIEnv* env);
void ooJVMPI_DisableGC();
void ooJVMPI_EnableGC();
void ooJVMPI_RunGC();
jobjectID ooJVMPI_GetThreadObject(JNIEnv* env);
jobjectID ooJVMPI_GetMethodClass(jmethodID method);
jobject ooJVMPI_jobjectID2jobject(jobjectID id);
jobjectID ooJVMPI_jobject2jobjectID(jobject object);
void ooJVMPI_SuspendThreadList(jint count, JNIEnv** envs, jint* results);
void ooJVMPI_ResumeThreadList(jint count, JNIEnv** envs, jint* results);
}

// Supporting operations.
void* ooJVMPI_AllocZeroed(u32 size);
void ooJVMPI_Free(void* block);
void ooJVMPI_StopTheWorld();
void ooJVMPI_ResumeTheWorld();
u32 ooJVMPI_CountFrames(ooThreadUnix* thread);
void ooJVMPI_FillCallTrace(JVMPI_CallTrace* trace, u32 depth, ooThreadUnix* thread);
void ooJVMPI_GetAllCallTraces(jint* outCount, JVMPI_CallTrace** outTraces, jint** outStatuses);
void ooJVMPI_FreeCallTraces(jint count, JVMPI_CallTrace* traces, jint* statuses);
void ooJVMPI_SuppressPosting();
void ooJVMPI_AllowPosting();
u32 ooJVMPI_ObjectID(ooObject* object);

// Events: each poster checks its event's bit, sJVMPIInitDone and suppression itself.
void ooJVMPI_InitEvent(JVMPI_Event* event, jint type, ooThreadUnix* env);
void ooJVMPI_DispatchEvent(JVMPI_Event* event);
void ooJVMPI_PostSimpleEvent(int event);
void ooJVMPI_PostMethodEntry(ooMethod* method);
void ooJVMPI_PostMethodEntry2(ooMethod* method);
void ooJVMPI_PostMethodExit(ooMethod* method);
void ooJVMPI_PostObjectAlloc(ooObject* object, int arena, u32 size, int requested);
// OBJECT_FREE: whether the agent asked for it, and the event for a freed object's ID (the
// collector queues the IDs and delivers them after the collection).
bool ooJVMPI_IsObjectFreeEnabled();
void ooJVMPI_PostObjectFree(u32 objectID);
void ooJVMPI_PostThreadStartEnd(ooThreadUnix* thread, int isStart, int requested);
// CLASS_LOAD_HOOK: the class bytes the parser is to use (those given while no agent takes the
// event). Never fails, never throws.
void ooJVMPI_PostClassLoadHook(const u8* bytes, u32 length, const u8** outBytes, u32* outLength);
void ooJVMPI_PostClassLoad(ooClass* klass, int requested);
void ooJVMPI_PostGCFinish(u64 usedObjects, u64 usedSpace, u64 totalSpace);
void ooJVMPI_PostMonitorContendedEnter(ooObject* object);
void ooJVMPI_PostMonitorContendedEntered(ooObject* object);
void ooJVMPI_PostMonitorContendedExit(ooObject* object);
void ooJVMPI_PostMonitorWait(ooObject* object, i64 timeout);
void ooJVMPI_PostMonitorWaited(ooObject* object, i64 timeout);
// Whether a monitor event of the given number would be posted now (the monitor code asks
// before it looks for its section's object).
bool ooJVMPI_IsEnabled(int event);

// Dumps (requested events).
jint ooJVMPI_HeapDump(JVMPI_HeapDumpArg* arg);
jint ooJVMPI_ObjectDump(ooObject* object);
jint ooJVMPI_MonitorDump();
struct ooJVMPIDumpBuffer;
// One heap-dump record (see the source for the forms): the buffer's length afterwards.
u32 ooJVMPI_DumpHeapRecord(ooJVMPIDumpBuffer* buffer, u32 kind, ooObject* object, void* threadEnv, i32 depth,
                           int level);

#endif
