// The invocation interface; see the header.
#include "jni/ooJNIInvoke.h"
#include "jni/ooJVMPI.h"

#include <stdio.h>

#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"
#include "threads/ooThreadPending.h"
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
  if (version == JVMPI_VERSION_1 || version == JVMPI_VERSION_1_1) {
    *penv = ooJVMPI_GetInterface();
    return JNI_OK;
  }
  if (kind == 0x10000000) {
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

jint ooJVM_DestroyJavaVM(JavaVM* vm) { return JNI_ERR; }

jint ooJVM_AttachCurrentThread(JavaVM* vm, void** penv, void* args) {
  trace("[JNI] ooJVM_AttachCurrentThread(0x%08X, 0x%08X, 0x%08X)\n", vm, penv, args);
  return JNI_ERR;
}

jint ooJVM_AttachCurrentThreadAsDaemon(JavaVM* vm, void** penv, void* args) {
  trace("[JNI] ooJVM_AttachCurrentThreadAsDaemon(0x%08X, 0x%08X, 0x%08X)\n", vm, penv, args);
  return JNI_ERR;
}

jint ooJVM_DetachCurrentThread(JavaVM* vm) {
  trace("[JNI] ooJVM_DetachCurrentThread(0x%08X)\n", vm, 0, 0);
  return JNI_ERR;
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
