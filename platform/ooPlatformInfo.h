// Facts about the machine, read from /proc, and the one-shot alarm timer.
#ifndef OO_PLATFORMINFO_H
#define OO_PLATFORMINFO_H

#include "platform/ooTypes.h"

// Number of processors, at least 1; counted once from /proc/stat and cached.
u32 ooPlatform_GetCPUCount();
// Processor clock in kHz (megahertz * 1000) from /proc/cpuinfo; 0 when unknown.
u64 ooPlatform_GetCPUSpeed();
// Arms a one-shot real-time interval timer (SIGALRM) of the given milliseconds; 0 disarms it.
void ooPlatform_SetAlarm(i64 millis);
u32 ooPlatform_Get1024();

// The same readings from a given file (a "/proc/stat" or "/proc/cpuinfo" of that format).
u32 ooPlatform_CountCPUsInFile(const char* path);
u64 ooPlatform_ReadCPUSpeedFromFile(const char* path);

#endif
