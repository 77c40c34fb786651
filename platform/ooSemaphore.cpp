// Counting semaphore with a limit. Deadlines are taken on the monotonic clock, the same
// clock the condition measures, so a change of the wall clock neither ends a wait early
// nor stretches it.
#include "platform/ooSemaphore.h"

#include "threads/ooThread.h"

#include <errno.h>

static const long kNanosPerSecond = 1000000000L;

timespec ooSemaphore_AddMillis(timespec base, u32 ms) {
  timespec result;
  result.tv_sec = base.tv_sec + ms / 1000;
  long nanos = base.tv_nsec + (long)(ms % 1000) * 1000000L;
  while (nanos >= kNanosPerSecond) {
    nanos -= kNanosPerSecond;
    result.tv_sec++;
  }
  result.tv_nsec = nanos;
  return result;
}

static u64 MonotonicMillis() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (u64)now.tv_sec * 1000 + (u64)now.tv_nsec / 1000000;
}

void ooSemaphore_Init(ooSemaphore* semaphore, i32 limit) {
  pthread_mutex_init(&semaphore->fMutex, 0);
  pthread_condattr_t attributes;
  pthread_condattr_init(&attributes);
  pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC);
  pthread_cond_init(&semaphore->fCondition, &attributes);
  pthread_condattr_destroy(&attributes);
  semaphore->fCount = 0;
  semaphore->fLimit = limit;
}

void ooSemaphore_Destroy(ooSemaphore* semaphore) {
  pthread_cond_destroy(&semaphore->fCondition);
  pthread_mutex_destroy(&semaphore->fMutex);
}

// Called with the mutex held and the count 0. On time-out the count is raised here and
// lowered again by the caller, so that both endings leave through the same decrement.
static int WaitTimed(ooSemaphore* semaphore, u32 ms) {
  u64 deadline = MonotonicMillis() + ms;
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  timespec until = ooSemaphore_AddMillis(now, ms);
  while (semaphore->fCount == 0) {
    int result = pthread_cond_timedwait(&semaphore->fCondition, &semaphore->fMutex, &until);
    pthread_testcancel();
    if (result == EINTR) continue;
    bool timedOut = result != 0 || MonotonicMillis() >= deadline;
    if (timedOut && semaphore->fCount == 0) {
      if (semaphore->fCount < semaphore->fLimit) semaphore->fCount++;
      return kSemaphoreTimedOut;
    }
  }
  return kSemaphoreSignalled;
}

int ooSemaphore_Wait(ooSemaphore* semaphore, u32 ms) {
  int levels = ooThread_ReleaseMustComplete();
  pthread_mutex_lock(&semaphore->fMutex);
  int result = kSemaphoreSignalled;
  if (ms == 0) {
    while (semaphore->fCount == 0) {
      int waited = pthread_cond_wait(&semaphore->fCondition, &semaphore->fMutex);
      pthread_testcancel();
      if (waited != 0 && waited != EINTR) {
        result = kSemaphoreTimedOut;
        break;
      }
    }
  } else if (semaphore->fCount == 0) {
    result = WaitTimed(semaphore, ms);
  }
  // Takes the signal, or cancels the raise of a time-out. A failed untimed wait took nothing.
  if (semaphore->fCount > 0) semaphore->fCount--;
  pthread_mutex_unlock(&semaphore->fMutex);
  ooThread_RestoreMustComplete(levels);
  return result;
}

int ooSemaphore_Signal(ooSemaphore* semaphore) {
  pthread_testcancel();
  pthread_mutex_lock(&semaphore->fMutex);
  if (semaphore->fCount < semaphore->fLimit) semaphore->fCount++;
  pthread_mutex_unlock(&semaphore->fMutex);
  return pthread_cond_signal(&semaphore->fCondition);
}

void ooSemaphore_Clear(ooSemaphore* semaphore) {
  pthread_mutex_lock(&semaphore->fMutex);
  semaphore->fCount = 0;
  pthread_mutex_unlock(&semaphore->fMutex);
}
