/* A few JNI calls whose -verbose:jni lines are checked: the version, a class, a method
 * call, a mismatched field store, a registration and a call through a wrong JNIEnv. */
#include <jni.h>

static jint registered(JNIEnv* env, jclass cls) { return 3; }

JNIEXPORT jint JNICALL Java_JniTrace_run(JNIEnv* env, jclass cls, jobject self) {
  jint version = (*env)->GetVersion(env);
  jmethodID method = (*env)->GetMethodID(env, cls, "answer", "()I");
  jint answer = (*env)->CallIntMethod(env, self, method);
  jfieldID flag = (*env)->GetFieldID(env, cls, "flag", "Z");
  (*env)->SetIntField(env, self, flag, 2);
  JNINativeMethod entry = {(char*)"registered", (char*)"()I", (void*)registered};
  (*env)->RegisterNatives(env, cls, &entry, 1);
  void* fake[2] = {(void*)*env, 0};
  JNIEnv* other = (JNIEnv*)fake;
  jint viaFake = (*other)->GetVersion(other);
  return version + answer + viaFake;
}
