/* Monitors and registered natives from C: MonitorEnter holds a Java synchronized block off
 * until MonitorExit; RegisterNatives in JNI_OnLoad binds, a second registration switches the
 * function, a missing method is refused. */
#include <jni.h>
#include <stdio.h>
#include <string.h>

static jint first(JNIEnv* env, jclass cls) { return 1; }
static jint second(JNIEnv* env, jclass cls) { return 2; }
static jint twice(JNIEnv* env, jclass cls, jint value) { return value * 2; }

static JNINativeMethod sFirst[] = {{(char*)"value", (char*)"()I", (void*)first},
                                   {(char*)"twice", (char*)"(I)I", (void*)twice}};

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  JNIEnv* env = 0;
  if ((*vm)->GetEnv(vm, (void**)&env, JNI_VERSION_1_4) != JNI_OK) return JNI_ERR;
  jclass cls = (*env)->FindClass(env, "JniMore");
  if (cls == 0 || (*env)->RegisterNatives(env, cls, sFirst, 2) != 0) return JNI_ERR;
  return JNI_VERSION_1_4;
}

JNIEXPORT jint JNICALL Java_JniMore_switchValue(JNIEnv* env, jclass cls) {
  JNINativeMethod again = {(char*)"value", (char*)"()I", (void*)second};
  return (*env)->RegisterNatives(env, cls, &again, 1);
}

JNIEXPORT jint JNICALL Java_JniMore_registerMissing(JNIEnv* env, jclass cls) {
  JNINativeMethod missing = {(char*)"missing", (char*)"()I", (void*)second};
  jint result = (*env)->RegisterNatives(env, cls, &missing, 1);
  jboolean pending = (*env)->ExceptionCheck(env);
  jthrowable thrown = (*env)->ExceptionOccurred(env);
  (*env)->ExceptionClear(env);
  jclass error = (*env)->FindClass(env, "java/lang/NoSuchMethodError");
  return result * 100 + pending * 10 + (*env)->IsInstanceOf(env, thrown, error);
}

/* Holds lock's monitor while the waiter thread starts and reaches its synchronized block;
 * what the waiter did meanwhile is the answer's tens, what it did after MonitorExit the ones. */
JNIEXPORT jint JNICALL Java_JniMore_hold(JNIEnv* env, jclass cls, jobject lock, jobject waiter) {
  jfieldID state = (*env)->GetStaticFieldID(env, cls, "state", "I");
  jclass thread = (*env)->FindClass(env, "java/lang/Thread");
  jmethodID start = (*env)->GetMethodID(env, thread, "start", "()V");
  jmethodID join = (*env)->GetMethodID(env, thread, "join", "()V");
  jmethodID sleep = (*env)->GetStaticMethodID(env, thread, "sleep", "(J)V");
  if ((*env)->MonitorEnter(env, lock) != 0) return -1;
  (*env)->CallVoidMethod(env, waiter, start);
  while ((*env)->GetStaticIntField(env, cls, state) == 0) (*env)->CallStaticVoidMethod(env, thread, sleep, (jlong)10);
  /* The waiter is at its synchronized block now; give it time to get past it if it could. */
  (*env)->CallStaticVoidMethod(env, thread, sleep, (jlong)300);
  jint held = (*env)->GetStaticIntField(env, cls, state);
  if ((*env)->MonitorExit(env, lock) != 0) return -2;
  (*env)->CallVoidMethod(env, waiter, join);
  return held * 10 + (*env)->GetStaticIntField(env, cls, state);
}

JNIEXPORT jint JNICALL Java_JniMore_exitUnowned(JNIEnv* env, jclass cls, jobject lock) {
  jint result = (*env)->MonitorExit(env, lock);
  jthrowable thrown = (*env)->ExceptionOccurred(env);
  (*env)->ExceptionClear(env);
  jclass error = (*env)->FindClass(env, "java/lang/IllegalMonitorStateException");
  return result * 10 + (*env)->IsInstanceOf(env, thrown, error);
}
