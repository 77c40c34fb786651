/* An -Xrun agent whose JVM_OnLoad enables profiler events and then fails: the VM must unload
 * it without ever posting to it. An event that arrives anyway is printed (if the code is
 * still there to print it). */
#include <jni.h>
#include <jvmpi.h>
#include <stdio.h>

static void notifyEvent(JVMPI_Event* event) {
  printf("event %d reached the failed agent\n", (int)event->event_type);
  fflush(stdout);
}

JNIEXPORT jint JNICALL JVM_OnLoad(JavaVM* vm, char* options, void* reserved) {
  JVMPI_Interface* jvmpi = NULL;
  if ((*vm)->GetEnv(vm, (void**)&jvmpi, JVMPI_VERSION_1) != JNI_OK || jvmpi == NULL) {
    printf("no profiler interface\n");
    return 1;
  }
  jvmpi->NotifyEvent = notifyEvent;
  static const jint kEvents[] = {JVMPI_EVENT_JVM_INIT_DONE, JVMPI_EVENT_THREAD_START, JVMPI_EVENT_CLASS_LOAD,
                                 JVMPI_EVENT_GC_START, JVMPI_EVENT_JVM_SHUT_DOWN};
  for (unsigned i = 0; i < sizeof(kEvents) / sizeof(kEvents[0]); i++) {
    if (jvmpi->EnableEvent(kEvents[i], NULL) != JVMPI_SUCCESS) printf("event %d not enabled\n", (int)kEvents[i]);
  }
  printf("JVM_OnLoad enabled its events and fails\n");
  fflush(stdout);
  return 1;
}
