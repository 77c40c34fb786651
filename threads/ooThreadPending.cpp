// Placeholder services of the thread core; see the header.
#include "threads/ooThreadPending.h"

void* const JNINativeInterface[4] = {0, 0, 0, 0};
ooThreadUnix* ooJNIFrame_Push(void* frame, u32 capacity) { return 0; }
ooObject* ooJNIFrame_Pop(ooObject* result, int popAll) { return result; }
void* ooJNI_TakeRegisteredNative(ooMethod* method) { return 0; }

void ooObjMonitor_Enter(ooObject* object) {}
int ooObjMonitor_Exit(ooObject* object, int quiet) { return 0; }
void ooObjMonitor_Notify(ooObject* object, int all) {}
void ooObjMonitor_InstallHooks() {}
void ooObjMonitor_InstallSingleThreadHooks() {}
void ooObjMonitor_ReleaseThreadMonitors(ooThreadUnix* thread) {}

ooObject* ooJThread_GetCallingClassLoader(ooThreadUnix* thread, u32 depth) { return 0; }

ooObject* ooWellKnown_NewThreadDeath() { return ooPendingThrowable_New("java/lang/ThreadDeath"); }
void ooWellKnown_MakeMainThreadObjects(ooThreadUnix* record) {}
