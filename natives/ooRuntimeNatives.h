// Built-in natives of java/lang/Runtime (natives/ooNativeFrame.h convention).
#ifndef OO_RUNTIMENATIVES_H
#define OO_RUNTIMENATIVES_H

#include "platform/ooTypes.h"

struct ooObject;

extern "C" {
// traceMethodCalls "(Z)V": the calling thread's method-trace flag := on (a thread the VM does
// not know has none).
void ooRuntime_traceMethodCalls(ooObject* runtime, i32 on);
}

#endif
