// The invocation interface: the one JavaVM and its table (attaching and detaching native
// threads, GetEnv, DestroyJavaVM), JNI_CreateJavaVM for programs that host the VM, and the
// calls that hand the JavaVM to a library's JNI_OnLoad and an agent's JVM_OnLoad. Any native
// thread may call these at any time; the JavaVM and its table are read-only.
#ifndef OO_JNIINVOKE_H
#define OO_JNIINVOKE_H

#include "jni/include/jni.h"

extern JavaVM* const ooJNI_JavaVM;

extern "C" {
jint ooJNI_GetJavaVM(JNIEnv* env, JavaVM** outVM);
jint ooJVM_GetEnv(JavaVM* vm, void** penv, jint version);
jint ooJVM_DestroyJavaVM(JavaVM* vm);
jint ooJVM_AttachCurrentThread(JavaVM* vm, void** penv, void* args);
jint ooJVM_AttachCurrentThreadAsDaemon(JavaVM* vm, void** penv, void* args);
jint ooJVM_DetachCurrentThread(JavaVM* vm);
}
// JNI_CreateJavaVM (declared in jni.h): one VM per process, so a second call, also after
// DestroyJavaVM, answers JNI_ERR. On success the caller is the Java thread "main", outside
// MustComplete.

// Runs a library's JNI_OnLoad in a local frame of its own; true when it answered a supported
// version (1.1, 1.2 or 1.4) and left no exception. An exception it left is cleared.
bool ooJNI_CallOnLoad(void* function);
// Runs an agent's JVM_OnLoad with the -Xrun options (null when none were given); its result.
int ooJNI_CallJVMOnLoad(void* function);

#endif
