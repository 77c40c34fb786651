// Method entry and exit hooks; see the header. Each does, in this order: the thread's own trace
// line (Runtime.traceMethodCalls), the profiler's method events, the debugger's method hook.
#include "engine/ooMethodTrace.h"

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "engine/ooFrame.h"
#include "engine/ooInvokers.h"
#include "launcher/ooPendingStages.h"
#include "objects/ooString.h"
#include "platform/ooFormat.h"
#include "threads/ooThreadRecord.h"

namespace {

// format: "<WHAT> [%T] %s.%s%s\n" (thread, class, method name, descriptor).
void traceLine(ooThread* thread, const char* format, ooMethod* method) {
  if (thread == 0 || ((ooJThread*)thread)->fTraceMethodCalls == 0) return;
  ooFormat_printf(format, thread, ooString_EnsureUTF8(method->fClass->fName), ooString_EnsureUTF8(method->fName),
                  ooString_EnsureUTF8(method->fSignature));
}

void postEntry(ooThread* thread, const char* format, ooMethod* method) {
  traceLine(thread, format, method);
  if (sJVMPIEventEnabled) {
    ooJVMPI_PostMethodEntry(method);
    ooJVMPI_PostMethodEntry2(method);
  }
  ooDebugServer::OnMethodEntryOrExit(method, 0, 1);
}

void postExit(ooThread* thread, const char* format, const u8* pc, ooMethod* method) {
  traceLine(thread, format, method);
  if (sJVMPIEventEnabled) ooJVMPI_PostMethodExit(method);
  ooDebugServer::OnMethodEntryOrExit(method, pc, 0);
}

}  // namespace

void ooMethodTrace_Enter(ooThread* thread, ooFrame* frame, ooMethod* method) {
  postEntry(thread, "ENTER [%T] %s.%s%s\n", method);
}

void ooMethodTrace_Exit(ooThread* thread, ooFrame* frame, const u8* pc, ooMethod* method) {
  postExit(thread, "EXIT [%T] %s.%s%s\n", pc, method);
}

void ooMethodTrace_EnterNative(ooThread* thread, ooFrame* frame, ooMethod* method) {
  postEntry(thread, "ENTER NATIVE [%T] %s.%s%s\n", method);
}

void ooMethodTrace_ExitNative(ooThread* thread, ooFrame* frame, ooMethod* method) {
  postExit(thread, "EXIT NATIVE [%T] %s.%s%s\n", 0, method);
}

// The check may throw VerifyError before anything is posted; the frame then never runs.
void ooMethodTrace_EnterFirstCall(ooThread* thread, ooFrame* frame, ooMethod* method) {
  if (method->fInvoker == ooInvoker_FirstCall) ooMethod::VerifyOnFirstCall(method);
  postEntry(thread, "ENTER [%T] %s.%s%s\n", method);
  frame->fInvokerReturn = (u32)method->fInvokerReturn;
}
