/* FindClass in JNI_OnLoad uses the loader of the class that loaded the library. */
#include <jni.h>
#include <stdio.h>

static jclass sFound;

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  JNIEnv* env = 0;
  (*vm)->GetEnv(vm, (void**)&env, JNI_VERSION_1_4);
  jclass found = (*env)->FindClass(env, "JniHidden");
  if (found == 0) {
    (*env)->ExceptionClear(env);
    return JNI_VERSION_1_4;
  }
  sFound = (jclass)(*env)->NewGlobalRef(env, found);
  return JNI_VERSION_1_4;
}

JNIEXPORT jclass JNICALL Java_JniLoader_00024Probe_found(JNIEnv* env, jclass cls) { return sFound; }
