// Interim forms of the records and services that try frames, link frames and the
// exception creators use from subsystems not built yet (the heaps, monitors, objects,
// strings and the class model). Each keeps its final name and only the fields used here;
// the issue that builds a subsystem deletes its section and includes its real header
// instead. Nothing else in the VM may define these names.
#ifndef OO_PENDING_RECORDS_H
#define OO_PENDING_RECORDS_H

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooTypes.h"

// ---------------------------------------------------------------------------------
// Objects, Strings, class, method and code records are the real ones.

// Global references of the Java heap (ooMemory_AddGlobalRef) are the real ones.
#include "memory/ooObjectTable.h"

// ---------------------------------------------------------------------------------
// Native memory: the real front-ends.

#include "memory/ooNativeAlloc.h"

// ---------------------------------------------------------------------------------
// Object monitors: the hook slots, no-ops (exit answering 0) until monitors are installed.
// The enter slot is defined with the monitor operations (threads/ooThreadPending.cpp).

struct ooObjMonitor {
  static void (*sEnterProc)(ooObject* object);
  static int (*sExitProc)(ooObject* object, int quiet);
};

// The collector's calls (threads/ooThreadPending.cpp). A monitor keeps its object's address
// in the word at byte 48 (fKey, after its 48-byte critical section). Release: the object died,
// its monitor word and the monitor's key become 0 (the store that owns monitors takes them
// back once it exists). Relocate: the object moved, the key follows it.
void ooObjMonitor_Release(ooObject* object);
void ooObjMonitor_Relocate(ooObject* object);
const u32 kObjMonitorKeyOffset = 48;

#endif
