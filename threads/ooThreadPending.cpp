// Placeholder services of the thread core; see the header.
#include "threads/ooThreadPending.h"

void* const JNINativeInterface[4] = {0, 0, 0, 0};
void* ooJNI_TakeRegisteredNative(ooMethod* method) { return 0; }
