// Helpers of the lock and OS-thread tests: the VM's thread set-up and bounded waits.
// Waits poll without timing anything: a test that never sees its condition fails.
#ifndef LOCKS_SUPPORT_H
#define LOCKS_SUPPORT_H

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

// Polls for up to about two minutes.
template <typename Predicate>
bool WaitUntil(Predicate predicate) {
  for (int i = 0; i < 120000; i++) {
    if (predicate()) return true;
    usleep(1000);
  }
  return predicate();
}

// The scheduler state letter of a thread of this process ('S' while blocked in a call).
inline char ThreadState(int tid) {
  char path[64];
  snprintf(path, sizeof(path), "/proc/%d/stat", tid);
  FILE* file = fopen(path, "r");
  if (!file) return '?';
  char text[512];
  size_t length = fread(text, 1, sizeof(text) - 1, file);
  fclose(file);
  text[length] = 0;
  const char* end = strrchr(text, ')');
  return end && end[1] == ' ' ? end[2] : '?';
}

#endif
