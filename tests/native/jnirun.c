/* An -Xrun agent: JVM_OnLoad shows the options it was given. */
#include <jni.h>
#include <stdio.h>

JNIEXPORT jint JNICALL JVM_OnLoad(JavaVM* vm, char* options, void* reserved) {
  printf("JVM_OnLoad options: %s\n", options != 0 ? options : "(null)");
  fflush(stdout);
  return 0;
}
