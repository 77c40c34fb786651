/* Loaded by several threads at once: JNI_OnLoad runs once, slowly enough that the other
 * loads arrive while it runs. */
#include <jni.h>
#include <time.h>

static volatile int sOnLoadCalls;

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
  struct timespec pause = {0, 200000000};
  sOnLoadCalls++;
  nanosleep(&pause, 0);
  return JNI_VERSION_1_4;
}

JNIEXPORT jint JNICALL Java_JniConcurrent_onLoadCalls(JNIEnv* env, jclass cls) { return sOnLoadCalls; }
