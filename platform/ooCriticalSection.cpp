// Critical sections: uncontended enter and leave are one locked add each; a contended
// enter sleeps on the section's semaphore with the caller's MustComplete levels released.
// Hand-over is direct: the last leave posts once and the woken waiter becomes the owner.
#include "platform/ooCriticalSection.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "jni/ooJVMPI.h"
#include "threads/ooObjMonitor.h"
#include "platform/ooConfig.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

// Implements a recursive lock whose state is the counter fLockCount: -1 is free, and an enter that
// does not raise it to 0 is either recursion or a wait. Enter, EnterFrom and Lock share EnterAt;
// its contended path goes through Wait into WaitAt, which sleeps until an owner's last Leave posts
// through Signal. Both sides keep the calling thread's fHeldSections in step with its ownership.
// Init and Destroy add the section to and remove it from a doubly linked registry, which is
// relinked between ooThreadQueue::Enter and Leave.
ooCriticalSectionRegistry ooCriticalSection::sRegistry;

ooCriticalSection::ooCriticalSection(const char* name) { ooCriticalSection_Init(this, name); }

ooCriticalSection::~ooCriticalSection() { ooCriticalSection_Destroy(this); }

static u32 LoadOwner(const ooCriticalSectionMD* section) {
  return __atomic_load_n(&section->fOwningThread, __ATOMIC_RELAXED);
}

static void StoreOwner(ooCriticalSectionMD* section, u32 id) {
  __atomic_store_n(&section->fOwningThread, id, __ATOMIC_RELAXED);
}

// Every outermost enter and last leave is counted in the calling thread's record, so that a
// thread's exit knows whether it still holds anything without walking the registry.
static inline void CountHeld(i32 change) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  // A thread without a record goes uncounted.
  if (thread) thread->fHeldSections += change;
}

static const char kBadLine[] = "===================================================";

static void ReportBadSection(ooCriticalSectionMD* section) __attribute__((noreturn));
static void ReportBadSection(ooCriticalSectionMD* section) {
  puts(kBadLine);
  printf("BAD CriticalSection: 0x%08X [%d]\n", (u32)(uintptr_t)section,
         __atomic_load_n(&section->fLockCount, __ATOMIC_RELAXED));
  puts(kBadLine);
  fflush(stdout);
  exit(1);
}

void ooCriticalSection_Init(ooCriticalSectionMD* section, const char* name) {
  // Starting at -1 makes the first locked add yield 0, which is how EnterAt recognises a free
  // section.
  section->fLockCount = -1;
  section->fEnterCount = 0;
  section->fOwningThread = 0;
  section->fRetAddr = 0;
  section->fNext = 0;
  section->fPrev = 0;
  section->fName = name;
  sem_init(&section->fSemaphoreStore, 0, 0);
  section->fSemaphore = &section->fSemaphoreStore;
  // Comes last because a walk of the registry can reach the section from here on, so its fields
  // must be set.
  ooCriticalSection_Register(section);
}

void ooCriticalSection_Destroy(ooCriticalSectionMD* section) {
  ooCriticalSection_Unregister(section);
  if (section->fSemaphore) sem_destroy(section->fSemaphore);
  // The section can be entered again after this, but it stays out of the registry until it is
  // registered anew.
  sem_init(&section->fSemaphoreStore, 0, 0);
  section->fSemaphore = &section->fSemaphoreStore;
}

static ooCriticalSectionMD* EnterAt(ooCriticalSectionMD* section, u32 callerAddress) {
  u32 id = ooThread_GetCurrentID();
  // From -1 the add gives 0 and the caller owns the section. If the owner enters again the count
  // becomes 1, and a second thread arriving then makes it 2 and has to wait.
  if (__atomic_add_fetch(&section->fLockCount, 1, __ATOMIC_ACQUIRE) == 0) {
    section->fEnterCount = 1;
    StoreOwner(section, id);
#if __ooCRITICALSECTION_RETADDR_key
    section->fRetAddr = callerAddress;
#endif
    CountHeld(1);
    return section;
  }
  // A relaxed load is enough: a thread's own id is stored only by that thread and cleared before
  // it releases, so finding it here means the caller is the owner.
  if (LoadOwner(section) == id) {
    section->fEnterCount++;
    return section;
  }
  // The add above already counts this thread as a waiter, so the owner's last Leave will see it
  // and post.
  ooCriticalSection_Wait(section);
  return section;
}

ooCriticalSectionMD* ooCriticalSection_Enter(ooCriticalSectionMD* section) {
  return EnterAt(section, (u32)(uintptr_t)__builtin_return_address(0));
}

ooCriticalSectionMD* ooCriticalSection_EnterFrom(ooCriticalSectionMD* section, u32 callerAddress) {
  return EnterAt(section, callerAddress);
}

ooCriticalSectionMD* ooCriticalSection_Lock(ooCriticalSectionMD* section) {
  return EnterAt(section, (u32)(uintptr_t)__builtin_return_address(0));
}

ooCriticalSectionMD* ooCriticalSection_Leave(ooCriticalSectionMD* section) {
  // A plain decrement will do, since only the owner changes the depth. An inner leave drops one
  // count and wakes nobody.
  if (--section->fEnterCount > 0) {
    __atomic_sub_fetch(&section->fLockCount, 1, __ATOMIC_RELEASE);
    return section;
  }
  // Clear the owner before the count says free: a new owner's store must not be overwritten.
  StoreOwner(section, 0);
  CountHeld(-1);
  // With depth 1 and two waiters the count goes from 2 to 1, so one post follows. The count does
  // not pass through -1, so a newcomer cannot slip in ahead of the woken waiter.
  if (__atomic_sub_fetch(&section->fLockCount, 1, __ATOMIC_ACQ_REL) >= 0) {
    ooCriticalSection_Signal(section);
  }
  return section;
}

ooCriticalSectionMD* ooCriticalSection_Unlock(ooCriticalSectionMD* section) {
  return ooCriticalSection_Leave(section);
}

__attribute__((no_sanitize("address"))) bool ooCriticalSection_TryEnterFor(ooCriticalSectionMD* section, u32 millis) {
  u32 id = ooThread_GetCurrentID();
  // Time is counted in 10 ms sleeps, not measured. A millis of 25 gives tries at 0, 10, 20 and 30
  // before giving up; 0 gives a single try without sleeping.
  for (u32 waited = 0;; waited += 10) {
    if (LoadOwner(section) == id) {
      __atomic_add_fetch(&section->fLockCount, 1, __ATOMIC_ACQUIRE);
      section->fEnterCount++;
      return true;
    }
    i32 expected = -1;
    // Only -1 is swapped for 0, so a failed try leaves the count untouched. A locked add as in
    // EnterAt would announce a waiter that never takes its post.
    if (__atomic_compare_exchange_n(&section->fLockCount, &expected, 0, false, __ATOMIC_ACQUIRE, __ATOMIC_RELAXED)) {
      section->fEnterCount = 1;
      StoreOwner(section, id);
      section->fRetAddr = (u32)(uintptr_t)__builtin_return_address(0);
      CountHeld(1);
      return true;
    }
    if (waited >= millis) return false;
    timespec pause = {0, 10 * 1000 * 1000};
    nanosleep(&pause, 0);
  }
}

// A failing sem_wait leaves the section not entered: the enter throws InternalError.
static void WaitAt(ooCriticalSectionMD* section, u32 callerAddress) {
  if (!section->fSemaphore) ReportBadSection(section);
  if (sJVMPIEventEnabled) ooJVMPI_PostMonitorContendedEnter(ooObjMonitor_GetObject(section));
  ooThreadUnix* thread = ooThread_GetCurrent();
  int levels = 0;
  if (thread) {
    levels = ooThread::ReleaseMustComplete(thread);
    // Names the section this thread is blocked on; it is cleared as soon as the wait ends, whether
    // or not it succeeded.
    thread->fNeedCSec = section;
  }
  int result;
  // A signal handler can interrupt sem_wait; without the retry that would count as a failure and
  // throw.
  do {
    result = sem_wait(section->fSemaphore);
  } while (result != 0 && errno == EINTR);
  if (thread) thread->fNeedCSec = 0;
  if (result == 0) {
    // fLockCount is not touched here: the add made on entering, counted as a waiter until now,
    // becomes the new owner's first level.
    section->fEnterCount = 1;
    StoreOwner(section, ooThread_GetCurrentID());
    section->fRetAddr = callerAddress;
    if (thread) thread->fHeldSections++;
  }
  // Runs after a failed wait too, so the caller's levels are back before the throw below leaves
  // this function.
  if (thread) ooThread_RestoreMustCompleteWithLock(levels, section);
  if (result != 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::InternalError("sem_wait", __LINE__));
  if (sJVMPIEventEnabled) ooJVMPI_PostMonitorContendedEntered(ooObjMonitor_GetObject(section));
}

void ooCriticalSection_Wait(ooCriticalSectionMD* section) { WaitAt(section, 0); }

void ooCriticalSection_WaitEx(ooCriticalSectionMD* section, u32 callerAddress) {
  WaitAt(section, callerAddress);
}

void ooCriticalSection_Signal(ooCriticalSectionMD* section) {
  if (!section->fSemaphore) ReportBadSection(section);
  // Posted before sem_post, after which the woken thread may already be running as owner.
  if (sJVMPIEventEnabled) ooJVMPI_PostMonitorContendedExit(ooObjMonitor_GetObject(section));
  sem_post(section->fSemaphore);
}

void ooCriticalSection_Register(ooCriticalSectionMD* section) {
  ooThreadQueue::Enter();
  ooCriticalSectionRegistry& registry = ooCriticalSection::sRegistry;
  section->fNext = 0;
  section->fPrev = registry.fTail;
  if (registry.fTail) {
    registry.fTail->fNext = section;
  } else {
    registry.fHead = section;
  }
  registry.fTail = section;
  ooThreadQueue::Leave();
}

void ooCriticalSection_Unregister(ooCriticalSectionMD* section) {
  ooThreadQueue::Enter();
  ooCriticalSectionRegistry& registry = ooCriticalSection::sRegistry;
  // A section without fPrev is listed only if it is the head. Otherwise it was removed before, and
  // a second call changes nothing.
  if (section->fPrev || registry.fHead == section) {
    if (section->fPrev) {
      section->fPrev->fNext = section->fNext;
    } else {
      registry.fHead = section->fNext;
    }
    if (section->fNext) {
      section->fNext->fPrev = section->fPrev;
    } else {
      registry.fTail = section->fPrev;
    }
    section->fNext = 0;
    section->fPrev = 0;
  }
  ooThreadQueue::Leave();
}

void ooCriticalSection_UnregisterAll() {
  ooThreadQueue::Enter();
  ooCriticalSectionRegistry& registry = ooCriticalSection::sRegistry;
  ooCriticalSectionMD* section = registry.fHead;
  while (section) {
    // The successor is read before the links are cleared. Clearing them, with the head reset
    // below, turns a later Unregister of these sections into a no-op.
    ooCriticalSectionMD* next = section->fNext;
    section->fNext = 0;
    section->fPrev = 0;
    section = next;
  }
  registry.fHead = 0;
  registry.fTail = 0;
  ooThreadQueue::Leave();
}
