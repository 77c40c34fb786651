// Interim records and services; see the header.
#include "engine/ooPendingRecords.h"

#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"

#include <sched.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// ---------------------------------------------------------------------------------
// Placeholder classes: one record per class name, made on first use and kept for the run,
// linked through fLink under a spin lock so that any thread may make objects.

static ooClass* sPlaceholders;
static volatile int sPlaceholdersLock;

static void lockPlaceholders() {
  while (__sync_lock_test_and_set(&sPlaceholdersLock, 1)) sched_yield();
}
static void unlockPlaceholders() { __sync_lock_release(&sPlaceholdersLock); }

static ooClass* findPlaceholder(const char* className) {
  for (ooClass* klass = sPlaceholders; klass != 0; klass = klass->fLink) {
    if (strcmp((const char*)klass->fName->fUTFText, className) == 0) return klass;
  }
  return 0;
}

static ooClass* placeholderClass(const char* className) {
  lockPlaceholders();
  ooClass* klass = findPlaceholder(className);
  unlockPlaceholders();
  if (klass != 0) return klass;
  ooMemory* heap = ooMemory::sJavaHeap;
  ooAssert(heap != 0);
  klass = (ooClass*)ooMemory::AllocClass(heap, sizeof(ooClass), 0);
  ooMemory::AddGlobalRef(heap, klass);
  ooVTable* vtable = (ooVTable*)ooMemory_Malloc(sizeof(ooVTable));
  vtable->fClass = klass;
  vtable->fMTable = 0;
  vtable->fITable = 0;
  klass->fCVTable = vtable;
  klass->fFlags = ooClass::PUBLIC | ooClass::RESOLVED;
  klass->fInternal = ooClass::RELATEDLOADED | ooClass::INITIALIZED;
  klass->fName = ooString_NewEx((const u8*)className, -1, 1);
  lockPlaceholders();
  ooClass* raced = findPlaceholder(className);
  if (raced == 0) {
    klass->fLink = sPlaceholders;
    sPlaceholders = klass;
  } else {
    klass = raced;
  }
  unlockPlaceholders();
  return klass;
}

ooObject* ooPendingObject_New(const char* className, u32 size) {
  ooClass* klass = placeholderClass(className);
  ooObject* object = ooMemory::AllocObject(ooMemory::sJavaHeap, size, 0, (u32)klass->fCVTable);
  // New objects start unmarked against the current mark value.
  u32* header = ooPendingObject_Header(object);
  *header = (*header & ~1u) | (ooMemory_sMarkValue ^ 1);
  return object;
}

u32* ooPendingObject_Header(ooObject* object) { return (u32*)object - 1; }

u32 ooMemory_sMarkValue;
u8 ooMemory_sCompact;

bool ooMemory_IsJavaObject(u32 word) {
  ooMemory* heap = ooMemory::sJavaHeap;
  return word != 0 && heap != 0 && ooMemory::IsObject(heap, (void*)(uintptr_t)word) != 0;
}

bool ooMemory_NeedsVisit(ooObject* object) {
  if (!ooMemory_IsJavaObject((u32)(uintptr_t)object)) return true;  // no mark bit to read
  return ooMemory_sCompact != 0 || (*ooPendingObject_Header(object) & 1) != ooMemory_sMarkValue;
}

ooObject* ooMemory_AddGlobalRef(ooObject* object) { return ooMemory::AddGlobalRef(ooMemory::sJavaHeap, object); }

// ---------------------------------------------------------------------------------
// Object monitors

static int noMonitorExit(ooObject* object, int quiet) { return 0; }
int (*ooObjMonitor::sExitProc)(ooObject* object, int quiet) = noMonitorExit;
