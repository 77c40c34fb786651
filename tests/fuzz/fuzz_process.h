// What every fuzz world that makes the VM's heaps shares: a native heap of its own, fatal lines
// on standard error, and thread-local storage that survives libFuzzer's -timeout alarm.
// operator new serves libFuzzer's bookkeeping too, which must not fill the Java heap over a long
// run; the native heap is separate only when both of its sizes are given. libFuzzer sends
// standard output to /dev/null, where a fatal line would be lost.
#ifndef FUZZ_PROCESS_H
#define FUZZ_PROCESS_H

#include <asm/ldt.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "memory/ooMemory.h"
#include "platform/ooFormat.h"

// The two options, for an argument list.
#define FUZZ_NATIVE_HEAP_OPTIONS (char*)"-Xnms16M", (char*)"-Xnmx256M"

// Before the heaps are made.
inline void PrepareFuzzHeaps() { ooFormat_SendFatalToStderr(); }

// After: aborts unless the native heap is a heap of its own.
inline void CheckFuzzHeaps() {
  if (ooMemory::sNativeHeap == 0 || ooMemory::sNativeHeap == ooMemory::sJavaHeap) abort();
}

// The emulator keeps one descriptor table for all threads: each new thread writes its own
// thread-local base into the one %gs entry, and the return from a signal handler reloads %gs
// from that entry. After libFuzzer's alarm the fuzzing thread would read the thread-local
// variables of the last thread made (the VM's probe thread, long gone): its VM thread record
// reads as none, and the next throw ends the process. The handler below writes the
// interrupted thread's own base back into the entry before the reload (a no-op on a kernel).
inline struct sigaction* FuzzAlarmChained() {
  static struct sigaction sChained;
  return &sChained;
}

inline void RestoreThreadArea() {
  unsigned short selector;
  __asm__ volatile("mov %%gs, %0" : "=r"(selector));
  if (selector == 0 || (selector & 4) != 0) return;  // no thread area, or a local descriptor
  unsigned base;
  __asm__ volatile("movl %%gs:0, %0" : "=r"(base));  // the thread control block points at itself
  struct user_desc area;
  memset(&area, 0, sizeof area);
  area.entry_number = selector >> 3;
  area.base_addr = base;
  area.limit = 0xfffff;
  area.seg_32bit = 1;
  area.limit_in_pages = 1;
  area.useable = 1;
  syscall(SYS_set_thread_area, &area);
}

inline void FuzzAlarmHandler(int signal, siginfo_t* info, void* context) {
  struct sigaction* chained = FuzzAlarmChained();
  if ((chained->sa_flags & SA_SIGINFO) != 0) {
    if (chained->sa_sigaction != 0) chained->sa_sigaction(signal, info, context);
  } else if (chained->sa_handler != SIG_DFL && chained->sa_handler != SIG_IGN) {
    chained->sa_handler(signal);
  }
  RestoreThreadArea();
}

// First thing of every input: libFuzzer sets its alarm handler (with -timeout) after the world
// is made, so the first input puts the handler above in front of it.
inline void GuardFuzzAlarm() {
  static bool sGuarded;
  if (sGuarded) return;
  sGuarded = true;
  struct sigaction current;
  if (sigaction(SIGALRM, 0, &current) != 0) return;
  if ((current.sa_flags & SA_SIGINFO) == 0 && (current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN)) return;
  *FuzzAlarmChained() = current;
  struct sigaction guard;
  memset(&guard, 0, sizeof guard);
  guard.sa_sigaction = FuzzAlarmHandler;
  guard.sa_flags = SA_SIGINFO | SA_RESTART;  // the VM's reads need not see the alarm
  guard.sa_mask = current.sa_mask;
  sigaction(SIGALRM, &guard, 0);
}

#endif
