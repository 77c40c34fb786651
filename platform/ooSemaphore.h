// Counting semaphore with a limit, on a POSIX mutex and a condition that measures its
// deadlines on the monotonic clock. The count never exceeds the limit; the count is read
// and written only under the mutex.
#ifndef OO_SEMAPHORE_H
#define OO_SEMAPHORE_H

#include "platform/ooTypes.h"

#include <pthread.h>
#include <time.h>

// Layout (i386, 80 bytes): 0 fMutex (24), 24 fCondition (48), 72 fCount, 76 fLimit.
struct ooSemaphore {
  pthread_mutex_t fMutex;
  pthread_cond_t fCondition;  // CLOCK_MONOTONIC: a change of the wall clock moves no deadline
  i32 fCount;
  i32 fLimit;  // 1 for per-thread events, 0x7fffffff for counting queues
};

static_assert(offsetof(ooSemaphore, fMutex) == 0, "layout");
static_assert(offsetof(ooSemaphore, fCondition) == 24, "layout");
static_assert(offsetof(ooSemaphore, fCount) == 72, "layout");
static_assert(offsetof(ooSemaphore, fLimit) == 76, "layout");
static_assert(sizeof(ooSemaphore) == 80, "layout");

enum { kSemaphoreSignalled = 0, kSemaphoreTimedOut = 110 };
const i32 kSemaphoreUnlimited = 0x7fffffff;

// Count 0. Never destroyed while a thread may wait on it.
void ooSemaphore_Init(ooSemaphore* semaphore, i32 limit);
void ooSemaphore_Destroy(ooSemaphore* semaphore);

// Blocks with the caller's MustComplete levels released. ms = 0 waits without time-out.
// 0 when signalled (the count is lowered by one), 110 on time-out or failure; never EINTR.
int ooSemaphore_Wait(ooSemaphore* semaphore, u32 ms);
// Raises the count unless it is at the limit, then wakes one waiter.
int ooSemaphore_Signal(ooSemaphore* semaphore);
// Drops every pending signal (count 0); never blocks for long.
void ooSemaphore_Clear(ooSemaphore* semaphore);

// base + ms, nanoseconds carried into seconds.
timespec ooSemaphore_AddMillis(timespec base, u32 ms);

#endif
