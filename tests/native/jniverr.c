/* JNI_OnLoad answers JNI_ERR: JNI ERR fails. */
#include <jni.h>

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) { return JNI_ERR; }
JNIEXPORT jint JNICALL Java_JniLoad_answer(JNIEnv* env, jclass cls) { return 12; }
