// Try frames and the throw. The handler chain and the link-frame chain of a thread are
// unwound together: after the jump the thread's top link frame is the caught handler's mark.
#include "engine/ooCatchHandler.h"

#include <stdio.h>
#include <string.h>

#include "engine/ooFrameIterator.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooThrowable.h"
#include "launcher/ooVMExit.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

const char kCatchTypeObject[] = "ooObject*";
const char kCatchTypeText[] = "char*";
const char kCatchTypeConstText[] = "const char*";
const char kCatchTypeTransport[] = "ooTransportException*";

void ooCatchHandler_Push(ooCatchHandler* handler) {
  ooThread* thread = ooThread_GetCurrent();
  handler->fPrivType = 0;
  handler->fPrivMethod = 0;
  handler->fPrivObject = 0;
  handler->fValue = 0;
  handler->fType = 0;
  if (thread == 0) {
    handler->fLink = 0;
    handler->fLinkFrameMark = 0;
    return;
  }
  handler->fLinkFrameMark = thread->fLinkFrameQueue;
  handler->fLink = thread->fCatchHandler;
  thread->fCatchHandler = handler;
}

void ooCatchHandler_Pop(ooCatchHandler* handler) {
  ooThread* thread = ooThread_GetCurrent();
  if (thread == 0) return;
  ooAssert(thread->fCatchHandler == handler);
  thread->fCatchHandler = handler->fLink;
}

bool ooCatchHandler_IsType(const ooCatchHandler* handler, const char* type) {
  return handler->fType != 0 && strcmp(handler->fType, type) == 0;
}

ooObject* ooCatchHandler_GetException(const ooCatchHandler* handler) {
  return ooCatchHandler_IsType(handler, kCatchTypeObject) ? (ooObject*)handler->fValue : 0;
}

static void traceThrow(ooObject* throwable) {
  const char* className = ooObject::GetClassName(throwable);
  if (strcmp(className, "java/lang/ClassNotFoundException") == 0) return;
  ooFormat_printf("---=== EXCEPTION THROWN TRACE ===---\n");
  ooFormat_printf("Exception thrown %s at\n", className);
  ooString* detail = ooThrowable_GetDetailMessage(throwable);
  if (detail != 0) ooFormat_printf("Detail    : %s\n", ooString_EnsureUTF8(detail));
  ooFrameIterator iterator(0);
  iterator.PrintStackTrace(0);
  ooArray* trace = ooThrowable_GetStackTrace(throwable);
  if (trace != 0) {
    ooFormat_printf("Caused by:\n");
    i32 count = trace->fLength > 0 ? trace->fInt[0] : 0;
    for (i32 i = 0; i < count && 3 * i + 3 < trace->fLength; i++) {
      const i32* frame = &trace->fInt[1 + 3 * i];
      char text[2000];
      ooThrowable_FormatFrame(text, sizeof(text), (ooMethod*)(uintptr_t)(u32)frame[0], frame[1], frame[2]);
      ooFormat_printf("%s\n", text);
    }
  }
}

void ooCatchHandler_Throw(const char* type, void* value) {
  ooThread* thread = ooThread_GetCurrent();
  if (thread == 0) {
    ooFormat_fatalf("WARNING: Could not set up exception handler.\n");
    ooVM_Exit(1, 0);
  }
  bool isObject = strcmp(type, kCatchTypeObject) == 0;
  // The thrown object stays reachable while the stack is unwound.
  thread->fResultObject = isObject ? (ooObject*)value : 0;
  if (ooOptions::sInstance.fTraceThrow && isObject && value != 0) traceThrow((ooObject*)value);

  ooCatchHandler* handler = thread->fCatchHandler;
  if (handler == 0) {
    // Nothing would catch it: going on after the throw point would run code whose
    // failure was just reported.
    ooFormat_fatalf("WARNING: Could not get catch handler.\n");
    ooVM_Exit(1, 0);
  }
  handler->fType = type;
  handler->fValue = value;

  // Unlink each frame before releasing it, so that a release that throws again finds a
  // consistent chain.
  ooILinkFrame* mark = handler->fLinkFrameMark;
  for (ooILinkFrame* top; (top = thread->fLinkFrameQueue) != 0 && top != mark;) {
    thread->fLinkFrameQueue = top->fPrevious;
    ooLinkFrame_Release(top);
  }
  thread->fLinkFrameQueue = mark;
  ooRegisters_LongJmp(&handler->fRegisters, 1);
}
