/* Found through java.library.path or by bare name; has no JNI_OnLoad. */
#include <jni.h>

/* Answers name-bound natives of several Java classes with fixed numbers or doubled arguments. The
   byName results differ per class, so a caller can tell which function was bound. */
JNIEXPORT jint JNICALL Java_JniLoad_byName(JNIEnv* env, jclass cls) { return 4711; }
JNIEXPORT jint JNICALL Java_JniVerbose_byName(JNIEnv* env, jclass cls) { return 4712; }
JNIEXPORT jint JNICALL Java_JniVerbose_twice__I(JNIEnv* env, jclass cls, jint a) { return 2 * a; }
JNIEXPORT jlong JNICALL Java_JniVerbose_twice__J(JNIEnv* env, jclass cls, jlong a) { return 2 * a; }
JNIEXPORT jint JNICALL Java_JniVerbose_00024Inner_value(JNIEnv* env, jclass cls) { return 36; }
JNIEXPORT jint JNICALL Java_JniPlanted_byName(JNIEnv* env, jclass cls) { return 4713; }
