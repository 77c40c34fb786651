// Java thread core: the "Thread::MustComplete" levels of a record and of the calling thread.
// A thread holds its own MustComplete lock while it runs VM code and leaves every level
// around a call that may block. World stops and asynchronous exceptions are not here yet.
#include "threads/ooThread.h"

#include "platform/ooCriticalSection.h"
#include "threads/ooThreadRecord.h"

int ooThread::EnterMustComplete(ooThread* thread) {
  ooJThread* java = static_cast<ooJThread*>(thread);
  if (!java->fMCValid) return thread->fMCCounter;
  ooCriticalSection_Enter(java->fMustComplete);
  return ++thread->fMCCounter;
}

int ooThread::LeaveMustComplete(ooThread* thread) {
  ooJThread* java = static_cast<ooJThread*>(thread);
  if (!java->fMCValid) return thread->fMCCounter;
  ooCriticalSection_Leave(java->fMustComplete);
  return --thread->fMCCounter;
}

int ooThread::ReleaseMustComplete(ooThread* thread) {
  if (!static_cast<ooJThread*>(thread)->fMCValid) return 0;
  int levels = thread->fMCCounter;
  while (thread->fMCCounter > 0) LeaveMustComplete(thread);
  return levels;
}

void ooThread::RestoreMustComplete(ooThread* thread, int levels) {
  for (int i = 0; i < levels; i++) EnterMustComplete(thread);
}

int ooThread_EnterMustComplete() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  return thread ? ooThread::EnterMustComplete(thread) : 0;
}

int ooThread_LeaveMustComplete() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  return thread ? ooThread::LeaveMustComplete(thread) : 0;
}

int ooThread_ReleaseMustComplete() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  return thread ? ooThread::ReleaseMustComplete(thread) : 0;
}

int ooThread_RestoreMustComplete(int levels) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (!thread) return 0;
  ooThread::RestoreMustComplete(thread, levels);
  return thread->fMCCounter;
}

int ooThread_RestoreMustCompleteWithLock(int levels, ooCriticalSectionMD* lock) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (!thread) return 0;
  thread->fSuspendLock = lock;
  ooThread::RestoreMustComplete(thread, levels);
  thread->fSuspendLock = 0;
  return thread->fMCCounter;
}

void ooThread_CheckSuspendAndException() {}
