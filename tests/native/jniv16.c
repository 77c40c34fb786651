/* JNI_OnLoad answers 0x10006: an unknown version fails. */
#include <jni.h>

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) { return 0x10006; }
JNIEXPORT jint JNICALL Java_JniLoad_answer(JNIEnv* env, jclass cls) { return 12; }
