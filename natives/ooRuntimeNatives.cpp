// java/lang/Runtime natives: exit, memory figures and collection, process creation (through
// norq/lang/UnixProcess), native libraries and their search path.
#include "natives/ooRuntimeNatives.h"

#include <stdlib.h>
#include <stdio.h>
#include <string.h>

#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooWellKnown.h"
#include "launcher/ooPendingStages.h"
#include "memory/ooNativeAlloc.h"
#include "natives/ooNativeFrame.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"

#include "natives/ooNativeTables.h"
#include "launcher/ooVMExit.h"
#include "memory/ooMemory.h"
#include "memory/ooReference.h"
#include "platform/ooCriticalSection.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

void ooRuntime_traceMethodCalls(ooObject* runtime, i32 on) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (thread != 0) thread->fTraceMethodCalls = (u8)on;
}

extern "C" {

i64 ooRuntime_freeMemory(ooObject* runtime) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return 0;
  ooCriticalSection_Enter(heap->fLock);
  u32 free = heap->fHeapSize > heap->fUsed ? heap->fHeapSize - heap->fUsed : 0;
  ooCriticalSection_Leave(heap->fLock);
  return (i64)free;
}

i64 ooRuntime_totalMemory(ooObject* runtime) {
  return ooMemory::sJavaHeap != 0 ? (i64)ooMemory::sJavaHeap->fHeapSize : 0;
}

// A collection only when one is due.
// The references a collection cleared are enqueued before these return: a Java caller holds
// no VM lock a queue's waiter could need.
void ooRuntime_gc(ooObject* runtime) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap != 0 && ooMemory::ShouldCollect(heap)) ooMemory::RequestGC(heap, 4);
  ooReference_EnqueuePending();
}

void ooRuntime_runFinalization(ooObject* runtime) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return;
  ooMemory::RequestGC(heap, 4);
  ooReference_EnqueuePending();
  ooMemory::WakeFinalizer(heap);
}

void ooRuntime_runFinalizersOnExitNative(i32 on) {
  if (ooMemory::sJavaHeap != 0) ooMemory::sJavaHeap->fFinalizeOnExit = on != 0 ? 1 : 0;
}

void ooRuntime_traceInstructions(ooObject* runtime, i32 on) {}

// A norq/lang/UnixProcess made without a constructor, then given its constructor with the
// four arguments (which starts the child).
ooObject* ooRuntime_execNative(ooObject* runtime, ooObject* command, ooObject* environment, ooObject* directory,
                               i32 redirectErrorStream) {
  if (command == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  ooNativeRoots<4> roots;
  roots.Push();
  roots[0] = command;
  roots[1] = environment;
  roots[2] = directory;
  ooClass* processClass = ooWellKnown_Class(kWK_UnixProcess);
  roots[3] = ooClass_NewInstance(processClass, 0);
  ooWellKnown_Resolve(kWK_UnixProcess_Constructor, &roots[3], 0);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_UnixProcess_Constructor, roots[3], roots[0], roots[1], roots[2], redirectErrorStream);
  return roots.PopResult(roots[3]);
}

// The calling thread's class-loader context holds loader while the library loads.
i32 ooRuntime_loadSystemLibraryNative(ooString* name, ooString* directory, ooObject* loader) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooObject* previous = thread != 0 ? thread->fJNIClassLoader : 0;
  if (thread != 0) thread->fJNIClassLoader = loader;
  int loaded = ooDLL_LoadLibraryFromString(name, directory, 0);
  if (thread != 0) thread->fJNIClassLoader = previous;
  return loaded != 0 ? 1 : 0;
}

ooObject* ooRuntime_getLastLibraryError() {
  const char* error = ooDLL_GetLastError();
  if (error == 0) return 0;
  return (ooObject*)ooString_NewFromHostText((const u8*)error, (u32)strlen(error));
}

// Set once: LD_LIBRARY_PATH becomes "<path>:<old value>", or the path alone when it was unset
// (no "." stands in for a missing value: children would load libraries from their working
// directory).
void ooRuntime_setLibraryPath(ooString* path) {
  static volatile i32 sLibraryPathSet = 0;
  if (path == 0 || sLibraryPathSet != 0) return;
  sLibraryPathSet = 1;
  const char* text = ooString_EnsureUTF8(path);
  const char* old = getenv("LD_LIBRARY_PATH");
  if (old == 0) {
    setenv("LD_LIBRARY_PATH", text, 1);
    return;
  }
  u32 size = (u32)strlen(text) + 1 + (u32)strlen(old) + 1;
  char* value = (char*)ooMemory_Malloc(size);
  snprintf(value, size, "%s:%s", text, old);
  setenv("LD_LIBRARY_PATH", value, 1);  // setenv copies the value
  ooMemory_Free(value);
}

}  // extern "C"

extern "C" void ooRuntime_exitNative(ooObject* runtime, i32 status, i32 restart) { ooVM_Exit(status, restart); }

namespace {

ooNativeMethodEntry kRows[] = {
    {"traceMethodCalls", "(Z)V", (void*)ooRuntime_traceMethodCalls},
    {"exitNative", "(IZ)V", (void*)ooRuntime_exitNative},
    {"freeMemory", "()J", (void*)ooRuntime_freeMemory},
    {"totalMemory", "()J", (void*)ooRuntime_totalMemory},
    {"gc", "()V", (void*)ooRuntime_gc},
    {"runFinalization", "()V", (void*)ooRuntime_runFinalization},
    {"runFinalizersOnExitNative", "(Z)V", (void*)ooRuntime_runFinalizersOnExitNative},
    {"traceInstructions", "(Z)V", (void*)ooRuntime_traceInstructions},
    {"execNative", "([Ljava/lang/String;[Ljava/lang/String;Ljava/io/File;Z)Ljava/lang/Process;",
     (void*)ooRuntime_execNative},
    {"loadSystemLibraryNative", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/ClassLoader;)Z",
     (void*)ooRuntime_loadSystemLibraryNative},
    {"getLastLibraryError", "()Ljava/lang/String;", (void*)ooRuntime_getLastLibraryError},
    {"setLibraryPath", "(Ljava/lang/String;)V", (void*)ooRuntime_setLibraryPath},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_Runtime = {"java/lang/Runtime", kRows, 0, 0};
