/* The JNI benchmark's natives: nothing, one GetIntField, one CallIntMethod. */
#include <jni.h>

/* The natives that reach back into Java look up their ID on the first call and keep it here, so
   later calls skip the lookup. */
static jfieldID sValue;
static jmethodID sGet;

JNIEXPORT jint JNICALL Java_JniBench_empty(JNIEnv* env, jclass cls, jint x) { return x; }

JNIEXPORT jint JNICALL Java_JniBench_getIntField(JNIEnv* env, jobject self) {
  /* A field ID, unlike a local reference, stays valid after the native returns. */
  if (sValue == 0) sValue = (*env)->GetFieldID(env, (*env)->GetObjectClass(env, self), "value", "I");
  return (*env)->GetIntField(env, self, sValue);
}

JNIEXPORT jint JNICALL Java_JniBench_callIntMethod(JNIEnv* env, jobject self) {
  if (sGet == 0) sGet = (*env)->GetMethodID(env, (*env)->GetObjectClass(env, self), "get", "()I");
  return (*env)->CallIntMethod(env, self, sGet);
}

JNIEXPORT jint JNICALL Java_JniBench_emptyInstance(JNIEnv* env, jobject self) { return 1; }
