// The JNI entry protocol's shared steps and GetVersion; see the header.
#include "jni/ooJNIEnv.h"

#include <stdio.h>

#include "classes/ooClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "jni/ooJNIFrame.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

void ooJNI_Printf(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  vprintf(format, arguments);
  va_end(arguments);
  fflush(stdout);
}

void ooJNI_CheckEnv(JNIEnv* env) {
  bool verbose = ooJNI_Verbose();
  if (ooThread_GetCurrent() == 0 && verbose) ooJNI_Printf("JNI call made from unattached thread!.\n");
  // An environment pointer is the address of a thread record, so env is valid if it equals one of
  // the records in the list of all threads. It need not be the calling thread's.
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread != 0; thread = thread->fThreadQueue_next) {
    if ((void*)thread == (void*)env) return;
  }
  if (verbose) ooJNI_Printf("Illegal JNI environment pointer!.\n");
}

bool ooJNI_IsReferenceObject(ooObject* object) {
  // One set bit out of the three is enough to count as a reference class.
  const u16 referenceKinds = ooClass::MORE_WEAKREF | ooClass::MORE_SOFTREF | ooClass::MORE_PHANTOMREF;
  return object != 0 && (ooObject_Class(object)->fMoreFlags & referenceKinds) != 0;
}

ooObject* ooJNI_Unwrap(ooObject* object) {
  if (!ooJNI_IsReferenceObject(object)) return object;
  // The referent's address sits in the int field `target` (0 once cleared).
  return (ooObject*)(uintptr_t) * (u32*)ooWellKnown_Field(kWK_Reference_target, object);
}

ooThreadUnix* ooJNI_Self() { return ooThread_GetCurrent(); }

void ooJNI_SetPending(ooObject* throwable) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  // On a thread the VM does not know there is no slot to hold the throwable, and it is dropped.
  if (thread != 0) thread->fJNIException = throwable;
}

// Only plain words live across the jump back.
__attribute__((noinline)) bool ooJNI_TryWork(ooJNIWork work, void* context) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // Returns 0 when the registers are saved and nonzero when a throw jumps back here. work
  // therefore runs once, and the lines after this block are the throw path.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    work(context);
    ooCatchHandler_Pop(&handler);
    return true;
  }
  // Each path pops the handler exactly once, before this function returns, because the handler
  // lives in its stack frame.
  ooCatchHandler_Pop(&handler);
  ooObject* thrown = ooCatchHandler_GetException(&handler);
  // InternalError swallows a throw while it is made and falls back on the preallocated one.
  ooJNI_SetPending(thrown != 0 ? thrown : ooException::InternalError("JNI", __LINE__));
  return false;
}

void ooJNI_PendNullPointer() {
  ooJNI_PendNew([] { return ooException::NullPointer(); });
}

void ooJNI_Enter() { ooThread_EnterMustComplete(); }
void ooJNI_Leave() { ooThread_LeaveMustComplete(); }

extern "C" jint ooJNI_GetVersion(JNIEnv* env) {
  OO_JNI_ENTRY(env, "ooJNI_GetVersion(0x%08X)", OO_JNI_P(env));
  // The version constant is 0x10004, so the %d prints 65540.
  OO_JNI_EXIT("GetVersion : %d\n", JNI_VERSION_1_4);
  return JNI_VERSION_1_4;
}

jobject ooJNI_Local(ooObject* object) {
  if (object == 0) return 0;
  // The object is returned only once the frame has recorded it.
  if (ooJNIFrame_AddReference(object)) return (jobject)object;
  ooJNI_PendNew([] { return ooException::OutOfMemory(); });
  return 0;
}
