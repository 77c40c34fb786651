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
// Object monitors: the real ones.

#include "threads/ooObjMonitor.h"

#endif
