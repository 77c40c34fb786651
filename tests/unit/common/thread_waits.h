// Waiting helpers shared by the thread tests: polling with a generous bound (the emulator is
// slow) and reading a thread's scheduler state.
#ifndef THREAD_WAITS_H
#define THREAD_WAITS_H

#include <stdio.h>
#include <string.h>
#include <unistd.h>

// Polls for up to about two minutes.
template <typename Predicate>
bool WaitUntil(Predicate predicate) {
  for (int i = 0; i < 120000; i++) {
    if (predicate()) return true;
    usleep(1000);
  }
  return predicate();
}

// The scheduler state letter of a thread of this process ('S' while blocked in a call,
// 'R' running).
inline char ThreadState(int tid) {
  char path[64];
  snprintf(path, sizeof(path), "/proc/self/task/%d/stat", tid);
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
