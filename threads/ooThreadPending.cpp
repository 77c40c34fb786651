// Placeholder services of the thread core; see the header.
#include "threads/ooThreadPending.h"

void* const JNINativeInterface[4] = {0, 0, 0, 0};
ooThreadUnix* ooJNIFrame_Push(void* frame, u32 capacity) { return 0; }
ooObject* ooJNIFrame_Pop(ooObject* result, int popAll) { return result; }
void* ooJNI_TakeRegisteredNative(ooMethod* method) { return 0; }
