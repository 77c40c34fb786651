// Interim records and services; see the header.
#include "engine/ooPendingRecords.h"

#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"

#include <sched.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// ---------------------------------------------------------------------------------
// Object monitors

static int noMonitorExit(ooObject* object, int quiet) { return 0; }
int (*ooObjMonitor::sExitProc)(ooObject* object, int quiet) = noMonitorExit;
