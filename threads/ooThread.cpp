// Java thread core. Until threads carry records, no caller has a MustComplete state.
#include "threads/ooThread.h"

int ooThread_EnterMustComplete() { return 0; }
int ooThread_LeaveMustComplete() { return 0; }
int ooThread_ReleaseMustComplete() { return 0; }
int ooThread_RestoreMustComplete(int levels) { return 0; }
void ooThread_CheckSuspendAndException() {}
