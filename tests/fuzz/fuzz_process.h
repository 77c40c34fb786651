// What every fuzz world that makes the VM's heaps shares: a native heap of its own, fatal lines
// on standard error; and what every target shares: libFuzzer's -timeout made safe under the
// emulator.
// operator new serves libFuzzer's bookkeeping too, which must not fill the Java heap over a long
// run; the native heap is separate only when both of its sizes are given. libFuzzer sends
// standard output to /dev/null, where a fatal line would be lost.
#ifndef FUZZ_PROCESS_H
#define FUZZ_PROCESS_H

#include <asm/ldt.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/time.h>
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

// libFuzzer's -timeout sets a periodic SIGALRM whose handler ends the run when an input has
// run too long. The emulator harms whatever a signal interrupts: it loses x87 register
// contents (a double in flight comes back as 0), and it keeps one descriptor table for all
// threads, so that the return from a handler reloads %gs from the entry the last thread made
// (the VM's probe thread, long gone) and the fuzzing thread then reads that thread's
// thread-locals: its VM thread record reads as none and the next throw ends the process.
// So the first input stops libFuzzer's periodic timer and starts a watchdog thread in its
// place that sends the alarm only when one input has been running for a whole period; and
// the handler put in front of libFuzzer's writes the thread's own base back into the entry
// before the reload (a no-op on a kernel).
struct FuzzAlarm {
  struct sigaction fChained;   // libFuzzer's handler
  pthread_t fFuzzingThread;
  unsigned fPeriod;            // seconds, libFuzzer's timer period
  volatile unsigned fInputs;   // inputs started so far
};

inline FuzzAlarm* TheFuzzAlarm() {
  static FuzzAlarm sAlarm;
  return &sAlarm;
}

__attribute__((no_sanitize("address"))) inline void RestoreThreadArea() {
  unsigned short selector;
  __asm__ volatile("mov %%gs, %0" : "=r"(selector));
  if (selector == 0 || (selector & 4) != 0) return;  // no thread area, or a local descriptor
  unsigned base;
  __asm__ volatile("movl %%gs:0, %0" : "=r"(base));  // the thread control block points at itself
  struct user_desc area = {};
  area.entry_number = selector >> 3;
  area.base_addr = base;
  area.limit = 0xfffff;
  area.seg_32bit = 1;
  area.limit_in_pages = 1;
  area.useable = 1;
  syscall(SYS_set_thread_area, &area);
}

__attribute__((no_sanitize("address"))) inline void FuzzAlarmHandler(int signal, siginfo_t* info, void* context) {
  struct sigaction* chained = &TheFuzzAlarm()->fChained;
  if ((chained->sa_flags & SA_SIGINFO) != 0) {
    if (chained->sa_sigaction != 0) chained->sa_sigaction(signal, info, context);
  } else if (chained->sa_handler != SIG_DFL && chained->sa_handler != SIG_IGN) {
    chained->sa_handler(signal);
  }
  RestoreThreadArea();
}

inline void* FuzzWatchdog(void*) {
  FuzzAlarm* alarm = TheFuzzAlarm();
  unsigned seen = alarm->fInputs;
  for (;;) {
    sleep(alarm->fPeriod);
    unsigned now = alarm->fInputs;
    if (now == seen) pthread_kill(alarm->fFuzzingThread, SIGALRM);
    seen = now;
  }
  return 0;
}

// First thing of every input. libFuzzer sets its timer and handler after the world is made, so
// the first input takes them over.
inline void GuardFuzzAlarm() {
  FuzzAlarm* alarm = TheFuzzAlarm();
  alarm->fInputs++;
  static bool sGuarded;
  if (sGuarded) return;
  sGuarded = true;
  struct itimerval timer;
  if (getitimer(ITIMER_REAL, &timer) != 0 || timer.it_interval.tv_sec == 0) return;
  struct sigaction current;
  if (sigaction(SIGALRM, 0, &current) != 0) return;
  if ((current.sa_flags & SA_SIGINFO) == 0 && (current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN)) return;
  struct itimerval off = {};
  setitimer(ITIMER_REAL, &off, 0);
  alarm->fChained = current;
  alarm->fPeriod = (unsigned)timer.it_interval.tv_sec;
  alarm->fFuzzingThread = pthread_self();
  struct sigaction guard = {};
  guard.sa_sigaction = FuzzAlarmHandler;
  guard.sa_flags = SA_SIGINFO | SA_RESTART;  // the VM's reads need not see the alarm
  guard.sa_mask = current.sa_mask;
  sigaction(SIGALRM, &guard, 0);
  pthread_t watchdog;
  if (pthread_create(&watchdog, 0, FuzzWatchdog, 0) == 0) pthread_detach(watchdog);
}

#endif
