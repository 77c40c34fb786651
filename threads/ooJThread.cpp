// Java part of the thread record: construction and the release of locks at thread exit.
// The main thread's MustComplete lock lives as long as the process.
#include "platform/ooCriticalSection.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

#include <stdio.h>

void ooJThread::Construct(ooJThread* thread) {
  thread->fMustComplete = &thread->fMustCompleteLock;
  ooCriticalSection_Init(thread->fMustComplete, "Thread::MustComplete");
  thread->fWaitStart = 0;
  thread->fWaitCount = 0;
  thread->fWaitTime = ~(u64)0;
  thread->fMCValid = 1;
  thread->fJVMPIData = 0;
  thread->fBlockedSocket = -1;
  thread->fState = kThreadNew;
}

void ooJThread::ReleaseAllLocks(ooJThread* thread) {
  if (!thread->fIsMain) {
    thread->fMCValid = 0;
    ooCriticalSection_Destroy(thread->fMustComplete);
  }
  u32 id = ooThread_GetCurrentID();
  ooThreadQueue::Enter();
  ooCriticalSectionMD* head = ooCriticalSection::sRegistry.fHead;
  for (ooCriticalSectionMD* section = head; section; section = section->fNext) {
    if (section->fNext == section || (section->fNext && section->fNext == head)) {
      puts("ERROR CIRCULAR ENTRY IN WAIT QUEUE.");
      break;
    }
    if (section == ooThreadQueue::sLock || section == thread->fMustComplete) continue;
    while (section->fOwningThread == id && section->fEnterCount > 0) ooCriticalSection_Leave(section);
  }
  ooThreadQueue::Leave();
}
