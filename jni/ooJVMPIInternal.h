// What the profiler's files share: the basic-type codes, the raw-monitor record and its list. The list has its own
// lock ("JVMPI::RawMonitors"): create, destroy and the monitor dump's walk take it, the dump
// inside "ThreadQueue::Lock".
#ifndef OO_JVMPIINTERNAL_H
#define OO_JVMPIINTERNAL_H

#include "jni/include/jvmpi.h"
#include "platform/ooTypes.h"

// JVMPI's basic type for a primitive type letter, 0 for any other letter.
inline jint ooJVMPI_BasicTypeOf(char letter) {
  switch (letter) {
    case 'Z': return JVMPI_BOOLEAN;
    case 'C': return JVMPI_CHAR;
    case 'F': return JVMPI_FLOAT;
    case 'D': return JVMPI_DOUBLE;
    case 'B': return JVMPI_BYTE;
    case 'S': return JVMPI_SHORT;
    case 'I': return JVMPI_INT;
    case 'J': return JVMPI_LONG;
    default: return 0;
  }
}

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
