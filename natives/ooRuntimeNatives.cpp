// java/lang/Runtime natives. The other rows come with their natives.
#include "natives/ooRuntimeNatives.h"

#include "natives/ooNativeTables.h"
#include "launcher/ooVMExit.h"
#include "memory/ooMemory.h"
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
void ooRuntime_gc(ooObject* runtime) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap != 0 && ooMemory::ShouldCollect(heap)) ooMemory::RequestGC(heap, 4);
}

void ooRuntime_runFinalization(ooObject* runtime) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0) return;
  ooMemory::RequestGC(heap, 4);
  ooMemory::WakeFinalizer(heap);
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
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_Runtime = {"java/lang/Runtime", kRows, 0, 0};
