// Java thread core: the calling thread's "Thread::MustComplete" state.
// Every call that may block is wrapped as: levels = ooThread_ReleaseMustComplete();
// the call; ooThread_RestoreMustComplete(levels); ooThread_CheckSuspendAndException().
// Record forms are on ooThread and ooJThread (threads/ooThreadRecord.h).
#ifndef OO_THREAD_H
#define OO_THREAD_H

#include "platform/ooTypes.h"

struct ooThreadUnix;
struct ooCriticalSectionMD;

// Calling-thread forms; each does nothing and returns 0 when the caller has no thread record.
int ooThread_EnterMustComplete();
int ooThread_LeaveMustComplete();
int ooThread_ReleaseMustComplete();
int ooThread_RestoreMustComplete(int levels);
// Waits while another thread has the world stopped, then throws a pending stop (an
// interrupt stays pending); true when the caller is inside MustComplete.
bool ooThread_CheckSuspendAndException();
// Restore with fSuspendLock = lock meanwhile: a suspension that waits here leaves lock first.
int ooThread_RestoreMustCompleteWithLock(int levels, ooCriticalSectionMD* lock);

// OS-side forms, defined with the OS thread records (platform/ooThreadUnix.cpp).
// The calling thread's record, 0 for a thread the VM does not know.
ooThreadUnix* ooThread_GetCurrent();
// The calling thread's lock-owner id; the first call chooses the thread model.
u32 ooThread_GetCurrentID();
void ooThread_Yield();
void ooThread_SleepShort();
// The calling thread's name, "system" without record or name.
const char* ooThread_GetCurrentName();
void ooThread_SetOSName();

// VM shut-down: with waitFlag the shut-down wait (ooThreadQueue::WaitForAllThreads); then
// object monitors go back to their single-thread forms.
void ooThread_Shutdown(int waitFlag);

#endif
