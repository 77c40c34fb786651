// The JNI call state around a JNI-convention native; see the header.
#include "jni/ooJNI.h"

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "engine/ooCatchHandler.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"
#include "threads/ooThreadPending.h"
#include "threads/ooThreadRecord.h"

namespace {

// format: "[JNI] Thread \"%T\" ... %s.%s\n" (thread, class name, method name).
void traceJNI(const char* format, ooThread* thread, ooMethod* method) {
  // Tested first so that the names are converted to UTF-8 only when tracing is on.
  if (!ooOptions::sInstance.fVerboseJNI) return;
  ooFormat_printf(format, thread, ooString_EnsureUTF8(method->fClass->fName), ooString_EnsureUTF8(method->fName));
}

}  // namespace

void ooJNI_BeginNativeCall(ooThread* thread, ooJNIFrame* localFrame, ooMethod* method) {
  traceJNI("[JNI] Thread \"%T\" calling %s.%s\n", thread, method);
  ooJNIFrame_Push(localFrame, 0);
  // Comes last, so the trace and the frame push still happen inside MustComplete.
  ooThread::LeaveMustComplete(thread);
}

void ooJNI_EndNativeCall(ooThread* thread, ooJNIFrame* localFrame, ooMethod* method) {
  traceJNI("[JNI] Thread \"%T\" returned from %s.%s\n", thread, method);
  // Popped before the exception check, because the throw below leaves this function and would skip
  // the pop.
  ooJNIFrame_Pop(0, 1);
  ooObject* pending = thread->fJNIException;
  if (pending != 0) {
    // Left set, the exception would be thrown a second time when this thread's next native
    // returns.
    thread->fJNIException = 0;
    ooCatchHandler_Throw(kCatchTypeObject, pending);
  }
}
