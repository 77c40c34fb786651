// The VM's clocks. The offset is one 64-bit value written only by ooTime_SetCurrentTimeMillis;
// it is read and written whole (atomically), since a 32-bit machine would otherwise tear it.
#include "platform/ooTime.h"

#include "platform/ooVMState.h"

#include <sys/resource.h>
#include <sys/time.h>
#include <time.h>

static i64 sClockOffset;  // milliseconds added to the wall clock

// The wall clock without the offset: the host's clock or gettimeofday.
static i64 BaseMillis() {
  ooHostGetTimeHook hook = reinterpret_cast<ooHostGetTimeHook>(ooVMState_GetHostHook(kHostWordGetTime));
  if (hook != 0) {
    i64 millis = 0;
    hook(ooVMState_GetHost(), &millis);
    return millis;
  }
  struct timeval now;
  gettimeofday(&now, 0);
  return (i64)now.tv_sec * 1000 + now.tv_usec / 1000;
}

extern "C" i64 ooTime_CurrentTimeMillis() { return BaseMillis() + ooTime_GetClockOffset(); }

extern "C" i64 ooTime_NanoTime() {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (i64)now.tv_sec * 1000000000 + now.tv_nsec;
}

i64 ooTime_WaitClockMillis() {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (i64)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

i64 ooTime_ProcessUserNanos() {
  struct rusage usage;
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return (i64)usage.ru_utime.tv_sec * 1000000000 + (i64)usage.ru_utime.tv_usec * 1000;
}

i32 ooTime_SetCurrentTimeMillis(i64 millis) {
  __atomic_store_n(&sClockOffset, 0, __ATOMIC_SEQ_CST);
  ooHostSetTimeHook hook = reinterpret_cast<ooHostSetTimeHook>(ooVMState_GetHostHook(kHostWordSetTime));
  if (hook != 0) {
    hook(ooVMState_GetHost(), millis);
    return 0;
  }
  __atomic_store_n(&sClockOffset, millis - BaseMillis(), __ATOMIC_SEQ_CST);
  return 0;
}

i64 ooTime_GetClockOffset() { return __atomic_load_n(&sClockOffset, __ATOMIC_SEQ_CST); }
