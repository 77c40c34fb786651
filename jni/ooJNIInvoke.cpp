// The invocation interface; see the header. Attaching and detaching follow the thread core's
// order: a record joins the registry first, then its local frame and Java side are made
// inside MustComplete; detaching ends the Java side before the record leaves the registry.
#include "jni/ooJNIInvoke.h"

#include <stdio.h>

#include "classes/ooClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "jni/ooJVMPI.h"
#include "launcher/ooVM.h"
#include "objects/ooArray.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadPending.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

// The published table is slot n at n words; the VM's tables are filled against it.
#define OO_JNI_SLOT(name, n) \
  static_assert(offsetof(JNINativeInterface_, name) == (n) * sizeof(void*), #name " slot");
OO_JNI_SLOT(GetVersion, 4)
OO_JNI_SLOT(FindClass, 6)
OO_JNI_SLOT(ExceptionOccurred, 15)
OO_JNI_SLOT(PushLocalFrame, 19)
OO_JNI_SLOT(GetMethodID, 33)
OO_JNI_SLOT(CallObjectMethod, 34)
OO_JNI_SLOT(CallIntMethod, 49)
OO_JNI_SLOT(CallVoidMethodA, 63)
OO_JNI_SLOT(CallNonvirtualObjectMethod, 64)
OO_JNI_SLOT(GetFieldID, 94)
OO_JNI_SLOT(GetObjectField, 95)
OO_JNI_SLOT(SetObjectField, 104)
OO_JNI_SLOT(GetStaticMethodID, 113)
OO_JNI_SLOT(CallStaticObjectMethod, 114)
OO_JNI_SLOT(GetStaticFieldID, 144)
OO_JNI_SLOT(SetStaticDoubleField, 162)
OO_JNI_SLOT(NewString, 163)
OO_JNI_SLOT(GetArrayLength, 171)
OO_JNI_SLOT(NewBooleanArray, 175)
OO_JNI_SLOT(GetBooleanArrayElements, 183)
OO_JNI_SLOT(ReleaseBooleanArrayElements, 191)
OO_JNI_SLOT(GetBooleanArrayRegion, 199)
OO_JNI_SLOT(SetBooleanArrayRegion, 207)
OO_JNI_SLOT(RegisterNatives, 215)
OO_JNI_SLOT(GetJavaVM, 219)
OO_JNI_SLOT(ExceptionCheck, 228)
OO_JNI_SLOT(GetDirectBufferCapacity, 231)
static_assert(sizeof(JNINativeInterface_) == 232 * sizeof(void*), "232 slots");
static_assert(sizeof(jvalue) == 8, "jvalue is eight bytes");
static_assert(offsetof(JNIInvokeInterface_, GetEnv) == 6 * sizeof(void*), "GetEnv slot");
#undef OO_JNI_SLOT

namespace {

const JNIInvokeInterface_ kInvokeInterface = {
    0,
    0,
    0,
    ooJVM_DestroyJavaVM,
    ooJVM_AttachCurrentThread,
    ooJVM_DetachCurrentThread,
    ooJVM_GetEnv,
    ooJVM_AttachCurrentThreadAsDaemon,
};
JavaVM sJavaVM = &kInvokeInterface;

const u32 kVersionKindMask = 0x70000000;

void trace(const char* format, const void* a, const void* b, const void* c) {
  if (ooOptions::sInstance.fVerboseJNI) ooFormat_printf(format, a, b, c);
}

bool isSupportedJNIVersion(jint version) { return version == 0x10001 || version == 0x10002 || version == 0x10004; }

// The attached thread's java.lang.Thread, "threadtracker" in the system group, made inside
// MustComplete on the thread itself. The record points at it before the constructor runs, so
// the Thread is its own parent (as the VM's other threads are). False when Java threw.
bool makeThreadObject(ooThreadUnix* thread, bool daemon) {
  if (!ooWellKnown_IsAvailable()) return true;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) != 0) {
    ooCatchHandler_Pop(&handler);
    ooThreadQueue::Enter();
    thread->fJavaThread = 0;
    thread->fThreadID = 0;
    ooThreadQueue::Leave();
    return false;
  }
  ooObject* roots[3];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_Thread), 0);
  roots[1] = (ooObject*)ooString_NewFromCString("threadtracker");
  roots[2] = ooWellKnown_GetStaticObject(kWK_ThreadGroup_system);
  ooWellKnown_SetInt(kWK_Thread_priority, roots[0], kDefaultJavaPriority);
  ooWellKnown_SetBoolean(kWK_Thread_daemon, roots[0], daemon);
  ooThreadQueue::Enter();
  thread->fJavaThread = roots[0];
  ooWellKnown_SetThreadNativeThread(roots[0], thread);
  ooThreadQueue::Leave();
  ooWellKnown_Resolve(kWK_Thread_Constructor, &roots[0], &roots[2]);
  ooJValue ignored;
  ooWellKnown_Call(&ignored, kWK_Thread_Constructor, roots[0], roots[2], roots[1]);
  ooThreadQueue::Enter();
  thread->fThreadID = (u64)ooWellKnown_GetThreadID(roots[0]);
  ooThreadQueue::Leave();
  ooLinkFrame_Pop(&frame);
  ooCatchHandler_Pop(&handler);
  return true;
}

// The daemon mark keeps the shut-down wait from counting the thread. A system record is not
// counted as a user thread anyway: counting it once more as a daemon would let the wait end
// while a user thread still runs.
void setDaemon(ooThreadUnix* thread, bool daemon) {
  int levels = ooThread_ReleaseMustComplete();
  ooThreadQueue::Enter();
  if (thread->fIsDaemon != (u8)daemon && !thread->fIsSystem) ooThreadQueue::sDaemonThreadCount += daemon ? 1 : -1;
  thread->fIsDaemon = daemon;
  ooThreadQueue::NotifyShutdownWaiter();
  ooThreadQueue::Leave();
  ooThread_RestoreMustComplete(levels);
}

// Ends the Java side of an attached thread (inside MustComplete): Thread.end, the record's
// links to its Thread, its local frames, its daemon mark and a pending JNI exception.
void endAttachedThread(ooThreadUnix* thread) {
  if (thread->fJavaThread != 0) {
    ooCatchHandler handler;
    ooCatchHandler_Push(&handler);
    if (ooRegisters_SetJmp(&handler.fRegisters) == 0) ooWellKnown_CallThreadEnd(thread->fJavaThread);
    ooCatchHandler_Pop(&handler);
    ooThreadQueue::Enter();
    ooWellKnown_SetThreadNativeThread(thread->fJavaThread, 0);
    thread->fJavaThread = 0;
    thread->fThreadID = 0;
    ooThreadQueue::Leave();
  }
  thread->fJNIException = 0;
  ooJNIFrame_Pop(0, 1);
  if (thread->fIsDaemon) setDaemon(thread, false);
}

// Attaches the calling thread. The caller's attach-arguments record is never read or written:
// an attached thread takes neither name nor group from it, and a constant record stays intact.
jint attachCurrent(void** penv, bool daemon) {
  if (penv == 0) return JNI_ERR;
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (thread != 0) {
    *penv = thread;
    return JNI_OK;
  }
  // Before start-up and after shut-down there is no VM to join.
  if (!ooVM_IsStarted()) return JNI_ERR;
  thread = ooThreadUnix::AttachCurrent();  // inside MustComplete from here
  if (thread == 0) return JNI_ERR;
  if (daemon) setDaemon(thread, true);
  if (ooJNIFrame_Push(0, 0) == 0 || !makeThreadObject(thread, daemon)) {
    endAttachedThread(thread);
    ooThreadUnix::DetachCurrent();
    return JNI_ERR;
  }
  ooThread_LeaveMustComplete();
  *penv = thread;
  return JNI_OK;
}

}  // namespace

JavaVM* const ooJNI_JavaVM = &sJavaVM;

extern "C" {

jint ooJNI_GetJavaVM(JNIEnv* env, JavaVM** outVM) {
  trace("[JNI] ooJNI_GetJavaVM(0x%08X, 0x%08X)\n", env, outVM, 0);
  if (outVM == 0) return JNI_ERR;
  *outVM = ooJNI_JavaVM;
  return JNI_OK;
}

jint ooJVM_GetEnv(JavaVM* vm, void** penv, jint version) {
  trace("[JNI] ooJVM_GetEnv(0x%08X, 0x%08X, 0x%08X)\n", vm, penv, (const void*)(uintptr_t)(u32)version);
  if (penv == 0) return JNI_ERR;
  *penv = 0;
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (thread == 0) return JNI_EDETACHED;
  u32 kind = (u32)version & kVersionKindMask;
  if (kind == 0x10000000) {
    if (version == JVMPI_VERSION_1 || version == JVMPI_VERSION_1_1) {
      *penv = ooJVMPI_GetInterface();
      return JNI_OK;
    }
    printf("JNI::getenv requested unsupported JVMPI version: %d.\n", version);
    fflush(stdout);
    return JNI_EVERSION;
  }
  if (kind == 0x20000000) {
    printf("JNI::getenv requested unsupported JVMDI interface: %d.\n", version);
    fflush(stdout);
    return JNI_EVERSION;
  }
  if (kind != 0 || !isSupportedJNIVersion(version)) return JNI_EVERSION;
  *penv = thread;
  return JNI_OK;
}

jint ooJVM_DestroyJavaVM(JavaVM* vm) {
  // Once shut down (or never started) there is nothing left to destroy.
  if (!ooVM_IsStarted()) return JNI_OK;
  // A thread unknown to the VM joins it first: the shut-down wait counts its caller.
  if (ooThread_GetCurrent() == 0) {
    void* env;
    if (ooJVM_AttachCurrentThread(vm, &env, 0) != JNI_OK) return JNI_OK;
  }
  ooThread_EnterMustComplete();
  ooVM_ShutdownCurrent(1);
  ooThread_LeaveMustComplete();
  return JNI_OK;
}

jint ooJVM_AttachCurrentThread(JavaVM* vm, void** penv, void* args) {
  trace("[JNI] ooJVM_AttachCurrentThread(0x%08X, 0x%08X, 0x%08X)\n", vm, penv, args);
  jint result = attachCurrent(penv, false);
  if (result == JNI_OK) trace("[JNI] ooJVM_AttachCurrentThread : 0x%08X\n", *penv, 0, 0);
  return result;
}

jint ooJVM_AttachCurrentThreadAsDaemon(JavaVM* vm, void** penv, void* args) {
  trace("[JNI] ooJVM_AttachCurrentThreadAsDaemon(0x%08X, 0x%08X, 0x%08X)\n", vm, penv, args);
  jint result = attachCurrent(penv, true);
  if (result == JNI_OK) trace("[JNI] ooJVM_AttachCurrentThreadAsDaemon : 0x%08X\n", *penv, 0, 0);
  return result;
}

jint ooJVM_DetachCurrentThread(JavaVM* vm) {
  trace("[JNI] ooJVM_DetachCurrentThread(0x%08X)\n", vm, 0, 0);
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (thread == 0 || !thread->fIsThreadTracker) return JNI_OK;
  // Under a nested attach of the VM's own (a dump, a property look-up) only the count falls.
  if (thread->fAttachCount > 1) {
    ooThreadUnix::DetachCurrent();
    return JNI_OK;
  }
  ooThread_EnterMustComplete();
  endAttachedThread(thread);
  ooThreadUnix::DetachCurrent();  // leaves MustComplete
  return JNI_OK;
}

}  // extern "C"

bool ooJNI_CallOnLoad(void* function) {
  typedef jint (*OnLoad)(JavaVM*, void*);
  ooJNIFrame frame;
  ooJNIFrame_Push(&frame, 0);
  jint version = ((OnLoad)function)(ooJNI_JavaVM, 0);
  ooJNIFrame_Pop(0, 1);
  bool pending = false;
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (thread != 0 && thread->fJNIException != 0) {
    thread->fJNIException = 0;
    pending = true;
  }
  return isSupportedJNIVersion(version) && !pending;
}

int ooJNI_CallJVMOnLoad(void* function) {
  typedef jint (*OnLoad)(JavaVM*, char*, void*);
  const char* options = ooOptions::sInstance.fRunOptions;
  // "" stands for no options in the record; the agent sees null then.
  char* text = options != 0 && options[0] != 0 ? (char*)options : 0;
  ooJNIFrame frame;
  ooJNIFrame_Push(&frame, 0);
  jint result = ((OnLoad)function)(ooJNI_JavaVM, text, 0);
  ooJNIFrame_Pop(0, 1);
  return result;
}
