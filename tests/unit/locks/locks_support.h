// Helpers of the lock and OS-thread tests: the VM's thread set-up and bounded waits.
// Waits poll without timing anything: a test that never sees its condition fails.
#ifndef LOCKS_SUPPORT_H
#define LOCKS_SUPPORT_H

#include "tests/unit/common/thread_waits.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

// "ThreadQueue::Lock" and the primordial record, once per process.
inline void EnsureVMThreads() {
  ooThreadQueue::CreateLock();
  if (!ooThread_GetCurrent()) ooThreadUnix_InitializePrimordial();
}

#endif
