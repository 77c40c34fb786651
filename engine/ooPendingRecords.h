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

// Objects of classes that cannot be loaded yet: an instance of size bytes (header included)
// in the Java heap whose class is a placeholder record carrying only its name (slash form).
// Nothing is collected before the collector exists.
ooObject* ooPendingObject_New(const char* className, u32 size);

// The Java heap's answers for root scanning: the word is the start of a live object; a
// found root is handed on (compaction on, or its block header's mark bit differs from the
// current mark value).
bool ooMemory_IsJavaObject(u32 word);
bool ooMemory_NeedsVisit(ooObject* object);
// The current mark value and compaction switch the visit test compares with.
extern u32 ooMemory_sMarkValue;
extern u8 ooMemory_sCompact;
// The block header word in front of an object.
u32* ooPendingObject_Header(ooObject* object);

// Registers a global root of the Java heap.
ooObject* ooMemory_AddGlobalRef(ooObject* object);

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

#endif
