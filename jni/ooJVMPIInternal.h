// What the profiler's files share: the raw-monitor record and its list. The list has its own
// lock ("JVMPI::RawMonitors"): create, destroy and the monitor dump's walk take it, the dump
// inside "ThreadQueue::Lock".
#ifndef OO_JVMPIINTERNAL_H
#define OO_JVMPIINTERNAL_H

#include "platform/ooTypes.h"

struct ooString;
struct ooCriticalSectionMD;

// A raw monitor; the JVMPI_RawMonitor handle is its address. The name String's object monitor
// is the lock; the String is a global root while the record exists.
struct ooJVMPIRawMonitor {
  ooString* fName;
  ooJVMPIRawMonitor* fNext;
  ooJVMPIRawMonitor* fPrevious;
  char fNameText[256];  // the name's UTF-8 text (the dump hands out its address)
};

// The section name that marks a raw monitor's object monitor.
extern const char kJVMPIRawMonitorKind[];

void ooJVMPI_LockRawMonitors();
void ooJVMPI_UnlockRawMonitors();
// The first raw monitor whose name's object monitor is section; the list lock is held.
ooJVMPIRawMonitor* ooJVMPI_FindRawMonitor(ooCriticalSectionMD* section);

#endif
