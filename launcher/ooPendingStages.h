// Stages of start-up, shut-down and exit whose subsystems are not built yet. Each has
// its final name and signature and does nothing (or reports "not available"); the
// issue that builds a subsystem moves its entries out of here.
#ifndef OO_PENDING_STAGES_H
#define OO_PENDING_STAGES_H

#include "classes/ooNameSpace.h"
#include "engine/ooPendingRecords.h"
#include "platform/ooTypes.h"

struct ooOptions;
struct ooObject;
struct ooClass;
struct ooMethod;

// The collector's switches and its start and stop (ooMemory_StartCollection, ...).
#include "memory/ooCollector.h"

// The socket registry (ooSocketList::CloseAll) and the IPv6 probe.
#include "natives/net/ooNet.h"
#include "natives/net/ooSocketList.h"
// Signals (ooSignal_Initialize) and the watcher threads.
#include "platform/ooSignal.h"
#include "platform/ooSignalThread.h"

// Native libraries (ooDLL_*).
#include "jni/ooDLL.h"
struct ooThreadUnix;
// The debug server and its hooks.
#include "debug/jdwp/ooDebugServer.h"

// The profiler interface's posters (ooJVMPI_*).
#include "jni/ooJVMPI.h"

// True for an instance of java/lang/ThreadDeath or of a subclass. Neither loads nor collects.
bool ooVM_IsThreadDeath(ooObject* throwable);

#endif
