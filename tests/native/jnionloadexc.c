/* JNI_OnLoad answers a good version but leaves an exception: the load fails. */
#include <jni.h>

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  JNIEnv* env = 0;
  (*vm)->GetEnv(vm, (void**)&env, JNI_VERSION_1_4);
  (*env)->ThrowNew(env, (*env)->FindClass(env, "java/lang/IllegalStateException"), "left by JNI_OnLoad");
  return JNI_VERSION_1_4;
}
