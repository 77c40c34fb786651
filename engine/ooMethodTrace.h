// Method entry and exit hooks of the traced invokers and return routines and of every
// activation's first frame: the thread's ENTER/EXIT lines, the profiler's method events and
// the debugger's method hook. Each may run Java code (the debugger may suspend the thread).
#ifndef OO_METHODTRACE_H
#define OO_METHODTRACE_H

#include "platform/ooTypes.h"

struct ooFrame;
struct ooMethod;
struct ooThread;

void ooMethodTrace_Enter(ooThread* thread, ooFrame* frame, ooMethod* method);
// pc: the return pc of the frame (its caller's resume point), 0 when unknown.
void ooMethodTrace_Exit(ooThread* thread, ooFrame* frame, const u8* pc, ooMethod* method);
void ooMethodTrace_EnterNative(ooThread* thread, ooFrame* frame, ooMethod* method);
void ooMethodTrace_ExitNative(ooThread* thread, ooFrame* frame, ooMethod* method);
// First frame of an activation: runs the first-call check when the method still has
// ooInvoker_FirstCall (may throw VerifyError), posts the entry events, then stores the
// method's fInvokerReturn into the frame.
void ooMethodTrace_EnterFirstCall(ooThread* thread, ooFrame* frame, ooMethod* method);

#endif
