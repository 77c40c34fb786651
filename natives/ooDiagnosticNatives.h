// The diagnostic rows of norq/lang/VMSupport: thread dumps, the process profiler and a forced
// crash (natives/ooNativeFrame.h convention).
#ifndef OO_DIAGNOSTICNATIVES_H
#define OO_DIAGNOSTICNATIVES_H

#include "platform/ooTypes.h"

struct ooString;

extern "C" {
// dumpThreads "(Ljava/lang/String;Z)V": the safe full dump between two dashed lines, to the
// named file (created "w+"; none: nothing is written) or standard output. flag has no effect.
void ooVMSupport_dumpThreads(ooString* fileName, i32 flag);
// processProfilerStart "()I": a sample handle, 0 when none could be made.
i32 ooVMSupport_processProfilerStart();
// processProfilerStop "(I)V": the CPU table against a non-zero handle's sample.
void ooVMSupport_processProfilerStop(i32 handle);
// forceCrash "()V": prints what it is about to do, then faults on a store to an unmapped
// address, so that the crash handler reports and ends the process. Never returns.
void ooVMSupport_forceCrash();
}

#endif
