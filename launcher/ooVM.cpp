// The VM object: start-up in its fixed order, running the main class and the entries
// used by the launchers and the invocation interface. Later subsystems rely on the
// order of the stages in Initialize; do not reorder them.
#include "launcher/ooVM.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooJavaCall.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooTransitionVector.h"
#include "engine/ooWellKnown.h"
#include "classes/ooClassSource.h"
#include "classes/ooJarFile.h"
#include "classes/ooMemoryFile.h"
#include "classes/ooQARFile.h"
#include "debug/status/ooLumitor.h"
#include "launcher/ooMainClass.h"
#include "launcher/ooPendingStages.h"
#include "launcher/ooProfilerKey.h"
#include "launcher/ooVMExit.h"
#include "memory/ooGCLog.h"
#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "natives/lang/ooNativeThreadGroup.h"
#include "natives/ooNativeTables.h"
#include "objects/ooObject.h"
#include "options/ooCommandLine.h"
#include "platform/ooCrash.h"
#include "platform/ooFileIO.h"
#include "platform/ooFileList.h"
#include "options/ooOptions.h"
#include "options/ooSystemProperties.h"
#include "options/ooVMProperties.h"
#include "platform/ooConfig.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooThreadUnix.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

ooHost* ooVM::sHost;
u8 ooVM::sStarted;
u8 ooVM::sHeartBeatStop;
i64 ooVM::sStartTime;
ooVM* ooVM::sCurrent;
void (*ooVM_sStageHook)(const char* stage);

static void stage(const char* name) {
  if (ooVM_sStageHook != 0) ooVM_sStageHook(name);
}

static i64 currentTimeMillis() {
  struct timeval now;
  gettimeofday(&now, 0);
  return (i64)now.tv_sec * 1000 + now.tv_usec / 1000;
}

static void emptyExitProcedure() {}

// ---------------------------------------------------------------------------------
// Entries

static ooVM* launcherVM() {
  static ooVM sLauncherVM;
  return &sLauncherVM;
}

static ooVM* jniVM() {
  static ooVM sJNIVM;
  return &sJNIVM;
}

int ooVM_LauncherEntry(ooVMArgs* args, ooHost* host) {
  ooVM::sHost = host;
  return launcherVM()->Run(args->fCount, args->fVector);
}

int ooVM_CreateForJNI(ooVMArgs* args, ooHost* host) {
  ooVM::sHost = host;
  return jniVM()->Initialize(args->fCount, args->fVector);
}

void ooVM_SetHost(ooHost* host) { ooVM::sHost = host; }

int ooVM_ShutdownCurrent(int flag) {
  if (ooVM::sCurrent == 0) return 0;
  return ooVM::sCurrent->Shutdown(flag) & 0xFF;
}

u8 ooVM_IsStarted() { return ooVM::sStarted; }

void ooVM::Nop() {}

// Appends the command line, password values masked, to "cmdlines.txt" in the current
// directory: only to a regular file of this user (a new one private to the user), never
// through a link, and never waiting on a FIFO that would hand the line to its reader.
static void logCommandLine(int argc, char** argv) {
  bool refused = false;
  int fd = ooFileIO_OpenDiagnostic("cmdlines.txt", O_WRONLY | O_CREAT | O_APPEND, &refused);
  if (refused) ooFormat_fdprintf(2, "%s\n", "cmdlines.txt is not a regular file of this user: the command line is not logged.");
  if (fd < 0) return;
  char* arguments = ooCommandLine_Join(argc, argv, 1, false);
  static const char kPrefix[] = "$QUIRNHOME/quirn ";
  size_t length = strlen(arguments);
  char* line = new char[sizeof(kPrefix) + length + 1];
  memcpy(line, kPrefix, sizeof(kPrefix) - 1);
  memcpy(line + sizeof(kPrefix) - 1, arguments, length);
  line[sizeof(kPrefix) - 1 + length] = '\n';
  size_t total = sizeof(kPrefix) + length;
  for (size_t done = 0; done < total;) {
    ssize_t written = write(fd, line + done, total - done);
    if (written <= 0) break;
    done += (size_t)written;
  }
  delete[] line;
  delete[] arguments;
  close(fd);
}

int ooVM::Run(int argc, char** argv) {
  if (getenv("QUIRN_LOGCOMMANDLINE") != 0) logCommandLine(argc, argv);
  int result = Initialize(argc, argv);
  if (result == 0) {
    ooVM_RunPlugin();
    int status = RunMainClass(&ooOptions::sInstance);
    Shutdown(1);
    return status;
  }
  return result == 2 ? 3 : 1;
}

// ---------------------------------------------------------------------------------
// Start-up

static int runParameterPassingTest(bool toNative) {
  int result = ooWellKnown_CallParameterPassingTest(toNative);
  if (result != 42) ooFormat_printf("NORQ initialization failed: parameter passing failed : %d\n", result);
  return result;
}

// The class path is assembled before the exceptions exist, in an early-failure scope: no
// memory for a source or for the expanded list ends start-up with a message of its own. The
// text of any other failure that reaches the scope is named.
static bool setupClassPath(ooVM* vm) {
  volatile bool assembled = false;
  const char* volatile failure = "java/lang/OutOfMemoryError";
  ooCatchHandler handler;
  ooException::sEarlyFailureScopes++;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    assembled = vm->SetupClassPath();
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    if (ooCatchHandler_IsType(&handler, kCatchTypeConstText) || ooCatchHandler_IsType(&handler, kCatchTypeText)) {
      failure = (const char*)handler.fValue;
    }
  }
  ooException::sEarlyFailureScopes--;
  if (assembled) return true;
  if (strcmp(failure, "java/lang/OutOfMemoryError") == 0) {
    ooFormat_printf("%s\n", "NORQ initialization failed: not enough memory for the class path.");
  } else {
    ooFormat_printf("NORQ initialization failed: %s while setting up the class path.\n", failure);
  }
  return false;
}

// Steps that run inside the catch-all try frame. Returns 0 to go on, else the
// result of Initialize; a throw leaves through the try frame.
static int initializeClassWorld(ooVM* vm, ooOptions* record, int argc, char** argv) {
  stage("MainPass");
  int result = ooOptions::MainPass(record, argc, argv);
  if (result != 0) {
    if (result != 2) ooFormat_printf("%s\n", "NORQ initialization failed: bad command line.");
    if (record->fExitCodeTrace) ooFormat_printf("exitcode=%i\n", result == 2 ? 1 : 3);
    return result == 2 ? 1 : 2;
  }
  ooVM::sCurrent = vm;
  ooVM::sStartTime = currentTimeMillis();

  stage("Startup");
  ooJarFile::Startup();
  ooDLL_CreateLock();
  ooNameSpace::Startup();
  ooObjMonitor_Initialize();

  stage("SetupClassPath");
  if (!setupClassPath(vm)) {
    if (record->fExitCodeTrace) ooFormat_printf("exitcode=%i\n", 1);
    return 1;
  }
  ooClassPath::LoadPreloadedClasses(ooNameSpace::sInstance, 0);
  stage("RegisterNativeTables");
  vm->RegisterNativeTables();

  stage("LoadCoreClasses");
  ooNameSpace::LoadNativeLibraries(ooNameSpace::sInstance);
  ooNameSpace::LoadCoreClasses(ooNameSpace::sInstance);

  stage("InitializeSystem");
  ooException::Initialize();
  ooWellKnown_CallSystemInitializeSystem();

  stage("InitializeMainThread");
  ooJThread::InitializeMainThread();

  if (getenv("QUIRN_ENABLE_PARAMETER_PASSING_TEST") != 0) {
    if (runParameterPassingTest(false) != 42 || runParameterPassingTest(true) != 42) return 2;
  }

  stage("StartCollection");
  ooMemory_StartCollection(record->fNoGC != 0);
  ooClassPath::LoadPreloadedClasses(ooNameSpace::sInstance, 1);
  if (record->fLumitorPort != 0) ooLumitor::Start(record->fLumitorPort, record->fLumitorAddress);
  return 0;
}

// The class world under the catch-all try frame: any throw that reaches it ends start-up.
static int initializeInTryFrame(ooVM* vm, ooOptions* record, int argc, char** argv) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    int result = initializeClassWorld(vm, record, argc, argv);
    ooCatchHandler_Pop(&handler);
    return result;
  }
  ooCatchHandler_Pop(&handler);
  ooFormat_printf("%s\n", "NORQ initialization failed: check that system classes exist.");
  return 2;
}

// False when java/lang/System.bootstrapComplete threw a Java exception (reported); a throw
// of another kind is ignored.
static bool runBootstrapComplete() {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    stage("BootstrapComplete");
    ooWellKnown_CallSystemBootstrapComplete();
    ooCatchHandler_Pop(&handler);
    return true;
  }
  ooCatchHandler_Pop(&handler);
  ooObject* exception = ooCatchHandler_GetException(&handler);
  if (exception == 0) return true;
  ooFormat_printf("NORQ initialization failed: bootstrapComplete threw exception: %s\n", ooObject::GetClassName(exception));
  return false;
}

// The -Xrun library; a failure is reported and start-up goes on.
static void loadRunLibrary(const char* name) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    bool loaded = ooWellKnown_CallRuntimeLoadLibrary(name);
    ooCatchHandler_Pop(&handler);
    if (loaded) return;
  } else {
    ooCatchHandler_Pop(&handler);
  }
  ooFormat_printf("Could not load library: %s.\n", name);
}

int ooVM::Initialize(int argc, char** argv) {
  ooOptions* record = &ooOptions::sInstance;
  if (sHost == 0) {
    stage("PluginScan");
    ooBSP_Load(&argc, &argv);
  }
  stage("EarlyPass");
  ooOptions::EarlyPass(record, argc, argv);

  stage("MemorySetup");
  if (!ooMemory_InitGlobals() || !ooMemory_Startup()) return 2;
  ooObject_InstallFormatHooks();

  stage("SecondPass");
  ooOptions::SecondPass(record, argc, argv);

  stage("ExitProcedures");
  ooExitProc_Push(ooSocketList::CloseAll);
  ooExitProc_Push(ooFileList::CloseAll);
  ooExitProc_Push(emptyExitProcedure);

  stage("WellKnownReferences");
  ooTransitionVector_InitializeAll();
  stage("Signals");
  // The crash report's heap parts: the GC log, the heap listing and the memory profile.
  ooCrash_sHooks.fGCLogDump = ooGCLog_Dump;
  ooCrash_sHooks.fPrintHeap = ooMemory_PrintHeap;
  ooCrash_sHooks.fWriteMemoryProfile = ooMemory_WriteMemoryProfile;
  ooSignal_Initialize();
  stage("PrimordialThread");
  ooThreadUnix_InitializePrimordial();
  ooProfilerKey_RefreshThreadListHead();
  stage("ProbeIPv6");
  ooNet_ProbeIPv6();
  ooNativeThreadGroup_InitLock();

  stage("TryFrame");
  int result = initializeInTryFrame(this, record, argc, argv);
  if (result != 0) return result;
  sStarted = 1;

  if (!runBootstrapComplete()) return 2;
  stage("DebugServer");
  ooDebugServer::Startup();
  if (record->fRunLibrary != 0 && record->fRunLibrary[0] != 0) loadRunLibrary(record->fRunLibrary);
  ooJVMPI_PostSimpleEvent(46);  // marks start-up done even with no event enabled

  stage("SystemThreads");
  if (record->fHeartBeatSeconds != 0) ooHeartBeat_Start(record->fHeartBeatSeconds);
  const char* monitor = getenv("QUIRN_MONITOR");
  if (monitor != 0) {
    u32 seconds = (u32)strtoul(monitor, 0, 10);
    if (seconds != 0) ooThreadMonitor_Start(seconds);
  }
  ooMemory_ReadGCThreadPriority();
  QuirnSignalHandler::Start();

  if (getenv("QUIRN_ENABLE_EARLY_PARAMETER_PASSING_TEST") != 0) {
    for (int i = 0; i < 10; i++) {
      if (runParameterPassingTest(false) != 42) return 2;
    }
    if (runParameterPassingTest(true) != 42) return 2;
  }
  stage("Started");
  return 0;
}

// ---------------------------------------------------------------------------------
// Shut-down

int ooVM::Shutdown(int waitFlag) {
  if (waitFlag) ooThreadQueue::WaitForAllThreads();
  QuirnSignalHandler::Stop();
  if (ooOptions::sInstance.fDebug) ooDebugServer::Shutdown();
  ooMemory_DisableFree();
  ooThread_Shutdown(0);
  sStarted = 0;
  ooDLL_UnloadAll();
  if (ooOptions::sInstance.fMemProfile) ooVM_WriteMemoryProfile();
  ooExitProc_RunAll();
  ooNameSpace::Shutdown();
  ooJarFile::Shutdown();
  ooCriticalSection_UnregisterAll();
  return 1;
}

// ---------------------------------------------------------------------------------
// Running the main class

// Runs the class library's printStackTrace on a throwable: 0 done, 1 it threw a Java
// exception, 2 it threw something else.
static int printStackTrace(ooObject* exception) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooWellKnown_CallPrintStackTrace(exception);
    ooCatchHandler_Pop(&handler);
    return 0;
  }
  ooCatchHandler_Pop(&handler);
  return ooCatchHandler_IsType(&handler, kCatchTypeObject) ? 1 : 2;
}

// The main class, or 0 after the message that says why there is none.
static ooClass* loadMainClass(const char* name) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    stage("LoadMainClass");
    ooClass* mainClass = ooVM_LoadMainClass(name);
    ooCatchHandler_Pop(&handler);
    if (mainClass == 0) ooFormat_printf("Can't find class %s.\n", name);
    return mainClass;
  }
  ooCatchHandler_Pop(&handler);
  if (!ooCatchHandler_IsType(&handler, kCatchTypeObject)) {
    ooFormat_printf("Can't find class %s.\n", name);
    return 0;
  }
  ooFormat_printf("Exception loading class %s.\n", name);
  ooObject* exception = (ooObject*)handler.fValue;
  if (exception != 0) printStackTrace(exception);
  return 0;
}

// Hands what escaped main to the uncaught-exception handlers when the program set one
// (java/lang/Thread.dispatchMainException); true when they took it. A throw counts as false.
static bool dispatchToHandlers(ooObject* exception) {
  volatile bool taken = false;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooJValue result;
    ooJava_CallStaticMethodByName(&result, ooNameSpace::sInstance, "java/lang/Thread", "dispatchMainException",
                                  "(Ljava/lang/Throwable;)Z", exception);
    taken = result.fValue.fLong != 0;
  }
  ooCatchHandler_Pop(&handler);
  return taken;
}

// Runs main; the status 0 when it returns or ends in ThreadDeath, else 1 after the report
// (the handlers' when the program set one, else the VM's own).
static int callMain(const char* name, ooMethod* mainMethod, ooOptions* record) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    stage("CallMain");
    ooVM_CallMain(mainMethod, record);
    ooCatchHandler_Pop(&handler);
    return 0;
  }
  ooCatchHandler_Pop(&handler);
  if (!ooCatchHandler_IsType(&handler, kCatchTypeObject)) {
    ooFormat_printf("Failed to run '%s'!\n", name);
    return 1;
  }
  if (handler.fValue == 0) {
    ooFormat_printf("Failed to run '%s'! (null exception object)\n", name);
    return 1;
  }
  if (ooVM_IsThreadDeath((ooObject*)handler.fValue)) return 0;
  // The exception stays reachable while printStackTrace runs Java code.
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = (ooObject*)handler.fValue;
  if (dispatchToHandlers(roots[0])) {
    ooLinkFrame_Pop(&frame);
    return 1;
  }
  ooFormat_printf("Error running %s, %s.\n", name, ooObject::GetClassName(roots[0]));
  int printed = printStackTrace(roots[0]);
  if (printed == 1) ooFormat_printf("Error running %s, %s.\n", name, ooObject::GetClassName(roots[0]));
  if (printed == 2) ooFormat_printf("Failed to run '%s'!\n", name);
  ooLinkFrame_Pop(&frame);
  return 1;
}

// Loads and links the main class without initialising it; a failure is left for the real
// load to report.
static void preloadMainClass(const char* name) {
  char slashName[1024];
  u32 length = (u32)strlen(name);
  if (length >= sizeof(slashName)) return;
  for (u32 i = 0; i <= length; i++) slashName[i] = name[i] == '.' ? '/' : name[i];
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooNameSpace::LoadClass(ooNameSpace::sInstance, slashName, 0, 1, 1, 0, 0, 0);
  }
  ooCatchHandler_Pop(&handler);
}

int ooVM::RunMainClass(ooOptions* record) {
  const char* name = ooOptions::GetMainClass(record);
  if (name == 0) return 1;
  // With -debug:...,suspend=y the VM waits for its debugger here, the main class loaded and
  // linked but not initialised: the debugger's first class list names it.
  if (record->fDebug && record->fDebugSuspend) {
    preloadMainClass(name);
    ooDebugServer::WaitForDebugger();
  }
  int status = 1;
  ooClass* mainClass = loadMainClass(name);
  if (mainClass != 0) {
    // A main that is not public and static cannot be the program's entry.
    ooMethod* mainMethod = ooVM_FindMainMethod(mainClass);
    if (mainMethod == 0 || !ooMethod_IsPublicStatic(mainMethod)) {
      ooFormat_printf("In class %s, public static void main(String[] args) method is not defined.\n", name);
    } else {
      status = callMain(name, mainMethod, record);
    }
  }
  if (record->fExitCodeTrace && status != 0) ooFormat_printf("exitcode=%i\n", status);
  return status;
}

void ooVM_RunPlugin() {
  char* name = ooVM_GetPropertyText("norq.plugin");
  if (name == 0) return;
  for (char* p = name; *p != 0; p++) {
    if (*p == '.') *p = '/';
  }
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooJValue result;
    ooJava_CallStaticMethodByName(&result, ooNameSpace::sInstance, name, "main", "([Ljava/lang/String;)V");
  }
  ooCatchHandler_Pop(&handler);  // a throw from the plug-in is ignored
  delete[] name;
}

// ---------------------------------------------------------------------------------
// Class path and native tables

bool ooVM::SetupClassPath() {
  ooOptions* record = &ooOptions::sInstance;
  ooClassPath_AddBootPath(record, ooNameSpace::sInstance);
  if (!ooVM_RegisterMemoryArchives()) return false;
  ooClassPath_AddLibrariesDirectory(record, ooNameSpace::sInstance);
  ooClassPath_AddExtensionDirectories(record, ooNameSpace::sInstance);
  return ooClassPath_AddUserPath(record, ooNameSpace::sInstance);
}

bool ooVM_RegisterMemoryArchives() {
  ooMemoryFile_RegisterSystemArchive();
  int index = 0;
  const u8* data;
  u32 size;
  const char* name;
  while ((data = ooMemoryFile_Next(&index, &size, &name)) != 0) ooVM_AddMemoryArchive(data, size, name, 1);
  ooHost* host = ooVM::sHost;
  if (host != 0 && host->fWords[kHostWordMemoryArchives] != 0) {
    ooHostArchiveHook hook = (ooHostArchiveHook)host->fWords[kHostWordMemoryArchives];
    int hostIndex = 0;
    while ((data = hook(host, &hostIndex, &size, &name)) != 0) ooVM_AddMemoryArchive(data, size, name, 0);
  }
  return true;
}

// The archive becomes a QAR or JAR source (by its name's ".qar" ending, compared exactly)
// appended to the NameSpace's class path.
void ooVM_AddMemoryArchive(const u8* data, u32 size, const char* name, int bootFlag) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  if (nameSpace == 0) return;
  size_t length = name != 0 ? strlen(name) : 0;
  ooClassSource* source;
  if (length >= 4 && strcmp(name + length - 4, ".qar") == 0) {
    ooQARFile* handle = new ooQARFile();
    handle->OpenMemory(data, size, nameSpace, name);
    source = new ooQARClassSource(handle, bootFlag != 0);
  } else {
    ooJarFile* handle = new ooJarFile();
    handle->OpenMemory(data, size, nameSpace, name);
    source = new ooJarClassSource(handle, bootFlag != 0);
  }
  ooClassPath::Add(&nameSpace->fClassPath, source, false);
}

// The registered list itself is the binder's lookup structure: nothing else is made first.
void ooVM::RegisterNativeTables() { ooNativeTables_RegisterAll(); }

// ---------------------------------------------------------------------------------
// Plug-in scan

typedef ooHost* (*ooBSPMain)(const char* buildName, int* argc, char*** argv);

// A directory or file that others may write could plant code in the VM.
static bool isPrivate(const struct stat* info) { return (info->st_mode & (S_IWGRP | S_IWOTH)) == 0; }

void ooBSP_Load(int* argc, char*** argv) {
  const char* home = ooOptions::GetHome(&ooOptions::sInstance);
  if (home == 0 || home[0] == 0) return;
  char directory[1500];
  if (snprintf(directory, sizeof(directory), "%s/%s", home, "Libraries") >= (int)sizeof(directory)) return;
  struct stat info;
  if (stat(directory, &info) != 0 || !S_ISDIR(info.st_mode) || !isPrivate(&info)) return;
  DIR* dir = opendir(directory);
  if (dir == 0) return;
  for (struct dirent* entry; (entry = readdir(dir)) != 0;) {
    size_t length = strlen(entry->d_name);
    if (length < 5 || strcmp(entry->d_name + length - 4, ".bsp") != 0) continue;
    char path[2000];
    if (snprintf(path, sizeof(path), "%s/%s", directory, entry->d_name) >= (int)sizeof(path)) continue;
    if (lstat(path, &info) != 0 || !S_ISREG(info.st_mode) || !isPrivate(&info)) continue;
    void* library = dlopen(path, RTLD_LAZY);
    if (library == 0) {
      ooFormat_printf("Error opening BSP file %s : %s\n", path, dlerror());
      continue;
    }
    ooBSPMain entryPoint = (ooBSPMain)dlsym(library, "QuirnBSPmain");
    if (entryPoint != 0) {
      ooHost* host = entryPoint(OO_BUILD_NAME, argc, argv);
      if (host != 0 && host->fWords[kHostWordMagic] == kHostMagic) {
        ooVM_SetHost(host);
        return;  // the library stays loaded for the host's hooks
      }
    }
    dlclose(library);
  }
  closedir(dir);
}
