// Stages of start-up, shut-down and exit whose subsystems are not built yet. Each has
// its final name and signature and does nothing (or reports "not available"); the
// issue that builds a subsystem moves its entries out of here.
#ifndef OO_PENDING_STAGES_H
#define OO_PENDING_STAGES_H

#include "classes/ooJarFile.h"
#include "classes/ooNameSpace.h"
#include "engine/ooPendingRecords.h"
#include "platform/ooTypes.h"

struct ooOptions;
struct ooObject;
struct ooClass;
struct ooMethod;

void ooMemory_ReadGCThreadPriority();
// Starts the collector threads (unless -Xnogc) and lowers the Java heap's
// collection-disable count.
void ooMemory_StartCollection(bool noGC);
// Shut-down: raises the Java heap's collection-disable count and stops the finalizer thread.
void ooMemory_StopCollection();

struct ooSocketList { static void CloseAll(); };
void ooNet_ProbeIPv6();
void ooTransitionVector_InitializeAll();
void ooSignal_Initialize();
void ooProfilerKey_RefreshThreadListHead();
void ooNativeThreadGroup_InitLock();

void ooDLL_CreateLock();
void ooDLL_UnloadAll();
struct ooString;
// Loads a native library by name or from a directory path (either may be null); non-zero
// when loaded.
int ooDLL_LoadLibraryFromString(ooString* name, ooString* directory, int flag);
void ooObjMonitor_Initialize();
struct ooLumitor { static u8 Start(u32 port); };
struct ooThreadUnix;
struct ooDebugServer {
  static void Startup();
  static void Shutdown();
  static void OnVMDeath();
  static void OnThreadStartOrDeath(ooThreadUnix* thread, int isStart);
  // A class has just been linked: class-prepare events for an attached debugger.
  static void OnClassPrepare(ooThreadUnix* thread, ooClass* klass);
  // The opcode a breakpoint or step patch (255) covers at address; opcode when none does.
  static u8 GetOriginalOpcode(u8* address, u8 opcode);
};
struct QuirnSignalHandler { static void Start(); static void Stop(); };
void ooHeartBeat_Start(u32 seconds);
void ooThreadMonitor_Start(u32 seconds);
void ooVM_WriteMemoryProfile();

extern u8 sJVMPIEventEnabled;
void ooJVMPI_PostEvent(int event);
void ooJVMPI_PostThreadStartEnd(ooThreadUnix* thread, int isStart, int requested);
// CLASS_LOAD for a class that has just been linked.
void ooJVMPI_PostClassLoad(ooClass* klass, int requested);

// Calls into Java; each throws what the Java code throws.
void ooWellKnown_CallSystemInitializeSystem();
void ooWellKnown_CallSystemBootstrapComplete();
// False when the library could not be asked for.
bool ooWellKnown_CallRuntimeLoadLibrary(const char* name);
// -1 when the call cannot be made.
int ooWellKnown_CallParameterPassingTest(bool toNative);
// Makes a java/lang/Throwable and prints its stack trace; false when it cannot run yet.
bool ooWellKnown_PrintNewThrowableStackTrace();
// The throwable's printStackTrace()V.
void ooWellKnown_CallPrintStackTrace(ooObject* throwable);
bool ooJava_CallStaticMethodByName(const char* className, const char* name, const char* descriptor);

// True for an instance of java/lang/ThreadDeath.
bool ooVM_IsThreadDeath(ooObject* throwable);

// Archives.
bool ooOptions_ReadJarMainClass(ooOptions* record, const char* path, char** outName);
void ooNativeBinder_CreateLookup();

#endif
