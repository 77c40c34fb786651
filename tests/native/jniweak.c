/* Weak global references: one stands for its referent while something holds it, and reads as
 * null (IsSameObject with NULL) once the referent became unreachable and a collection ran. */
#include <jni.h>

static jweak sWeak;

JNIEXPORT void JNICALL Java_JniWeak_watch(JNIEnv* env, jclass cls, jobject object) {
  sWeak = (*env)->NewWeakGlobalRef(env, object);
}

JNIEXPORT jboolean JNICALL Java_JniWeak_cleared(JNIEnv* env, jclass cls) {
  return (*env)->IsSameObject(env, sWeak, 0);
}

JNIEXPORT jboolean JNICALL Java_JniWeak_standsFor(JNIEnv* env, jclass cls, jobject object) {
  return (*env)->IsSameObject(env, sWeak, object);
}

JNIEXPORT void JNICALL Java_JniWeak_forget(JNIEnv* env, jclass cls) {
  (*env)->DeleteWeakGlobalRef(env, sWeak);
  sWeak = 0;
}
