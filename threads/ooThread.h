// Java thread core: the calling thread's "Thread::MustComplete" state.
// Every call that may block is wrapped as: levels = ooThread_ReleaseMustComplete();
// the call; ooThread_RestoreMustComplete(levels); ooThread_CheckSuspendAndException().
#ifndef OO_THREAD_H
#define OO_THREAD_H

#include "platform/ooTypes.h"

// Calling-thread forms; each does nothing and returns 0 when the caller has no thread record.
int ooThread_EnterMustComplete();
int ooThread_LeaveMustComplete();
int ooThread_ReleaseMustComplete();
int ooThread_RestoreMustComplete(int levels);
void ooThread_CheckSuspendAndException();

#endif
