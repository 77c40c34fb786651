// java/lang/Runtime natives. The other rows come with their natives.
#include "natives/ooRuntimeNatives.h"

#include "natives/ooNativeTables.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

void ooRuntime_traceMethodCalls(ooObject* runtime, i32 on) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (thread != 0) thread->fTraceMethodCalls = (u8)on;
}

namespace {

ooNativeMethodEntry kRows[] = {
    {"traceMethodCalls", "(Z)V", (void*)ooRuntime_traceMethodCalls},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_Runtime = {"java/lang/Runtime", kRows, 0, 0};
