// Critical sections: the VM's one recursive, named lock, also the first part of every
// object monitor. fLockCount changes only through locked instructions; the owner fields are
// written only by the owner. Every section lives in the VM-wide registry.
#ifndef OO_CRITICALSECTION_H
#define OO_CRITICALSECTION_H

#include "platform/ooTypes.h"

#include <semaphore.h>

// Layout (i386, 48 bytes):
//   0 fLockCount   4 fEnterCount   8 fOwningThread   12 fRetAddr
//  16 fSemaphore  20 fSemaphoreStore (16)  36 fName  40 fNext  44 fPrev
struct ooCriticalSectionMD {
  i32 fLockCount;     // -1 free; owner's depth + waiters - 1 otherwise
  i32 fEnterCount;    // owner's recursion depth
  u32 fOwningThread;  // owner's ooThread_GetCurrentID, 0 when free
  u32 fRetAddr;       // return address of the outermost uncontended enter; 0 after a contended one
  sem_t* fSemaphore;  // &fSemaphoreStore, or 0 when the section was never initialised
  sem_t fSemaphoreStore;  // process-private, one post per hand-over
  const char* fName;  // not owned
  ooCriticalSectionMD* fNext;  // registry links
  ooCriticalSectionMD* fPrev;
};

static_assert(offsetof(ooCriticalSectionMD, fLockCount) == 0, "layout");
static_assert(offsetof(ooCriticalSectionMD, fEnterCount) == 4, "layout");
static_assert(offsetof(ooCriticalSectionMD, fOwningThread) == 8, "layout");
static_assert(offsetof(ooCriticalSectionMD, fRetAddr) == 12, "layout");
static_assert(offsetof(ooCriticalSectionMD, fSemaphore) == 16, "layout");
static_assert(offsetof(ooCriticalSectionMD, fSemaphoreStore) == 20, "layout");
static_assert(offsetof(ooCriticalSectionMD, fName) == 36, "layout");
static_assert(offsetof(ooCriticalSectionMD, fNext) == 40, "layout");
static_assert(offsetof(ooCriticalSectionMD, fPrev) == 44, "layout");
static_assert(sizeof(ooCriticalSectionMD) == 48, "layout");

// The registry of all sections, guarded by "ThreadQueue::Lock" once that lock exists.
struct ooCriticalSectionRegistry {
  ooCriticalSectionMD* fHead;
  ooCriticalSectionMD* fTail;
};

// A section as a static or member object: constructed by Init, destroyed by Destroy.
class ooCriticalSection : public ooCriticalSectionMD {
 public:
  explicit ooCriticalSection(const char* name);
  ~ooCriticalSection();
  static bool IsInitialized(const ooCriticalSectionMD* section) { return section->fSemaphore != 0; }

  static ooCriticalSectionRegistry sRegistry;
};

void ooCriticalSection_Init(ooCriticalSectionMD* section, const char* name);
// Leaves the section usable: a fresh semaphore replaces the destroyed one.
void ooCriticalSection_Destroy(ooCriticalSectionMD* section);

// Enter may block (with the caller's MustComplete levels released while it waits); only
// the owner may Leave.
ooCriticalSectionMD* ooCriticalSection_Enter(ooCriticalSectionMD* section);
ooCriticalSectionMD* ooCriticalSection_Leave(ooCriticalSectionMD* section);
ooCriticalSectionMD* ooCriticalSection_EnterFrom(ooCriticalSectionMD* section, u32 callerAddress);
ooCriticalSectionMD* ooCriticalSection_Lock(ooCriticalSectionMD* section);
ooCriticalSectionMD* ooCriticalSection_Unlock(ooCriticalSectionMD* section);
// Enters when the section is free or the caller's within about millis milliseconds, polling
// without blocking on the semaphore (crash paths that must not wait forever); false otherwise.
// Touches no MustComplete state.
bool ooCriticalSection_TryEnterFor(ooCriticalSectionMD* section, u32 millis);

// Contended paths of Enter and Leave. A section without semaphore ends the process.
void ooCriticalSection_Wait(ooCriticalSectionMD* section);
void ooCriticalSection_WaitEx(ooCriticalSectionMD* section, u32 callerAddress);
void ooCriticalSection_Signal(ooCriticalSectionMD* section);

void ooCriticalSection_Register(ooCriticalSectionMD* section);
void ooCriticalSection_Unregister(ooCriticalSectionMD* section);
void ooCriticalSection_UnregisterAll();

// Enters on construction, leaves on destruction. Not for code that may throw: a throw
// releases only sections held through critical-section link frames.
class ooCriticalSectionGuard {
 public:
  explicit ooCriticalSectionGuard(ooCriticalSectionMD* section) : fSection(section) {
    ooCriticalSection_Enter(section);
  }
  ~ooCriticalSectionGuard() { ooCriticalSection_Leave(fSection); }
  ooCriticalSectionGuard(const ooCriticalSectionGuard&) = delete;
  ooCriticalSectionGuard& operator=(const ooCriticalSectionGuard&) = delete;

 private:
  ooCriticalSectionMD* fSection;
};

#endif
