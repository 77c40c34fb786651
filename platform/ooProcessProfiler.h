// The process profiler: CPU times of every thread of every process, sampled from /proc at a
// start and a stop, printed as a per-thread table with the VM's threads named.
#ifndef OO_PROCESSPROFILER_H
#define OO_PROCESSPROFILER_H

#include "platform/ooTypes.h"

const u32 kProcessSampleEntries = 400;
const u32 kProcessStatNameLength = 15;

struct ooProcessEntry {
  i32 fID;
  char fName[kProcessStatNameLength + 1];  // the stat name, cut to 15 characters
  u64 fUser;          // clock ticks at the start
  u64 fSystem;
  u64 fUserDelta;     // filled by the stop sample
  u64 fSystemDelta;
};

struct ooProcessSample {
  ooProcessEntry fEntries[kProcessSampleEntries];
  u32 fUsed;
  i64 fStartTime;     // ms
  u64 fTotals[3];     // /proc/stat user, system, idle at the start
};

// A new sample (C library, zeroed) with the start values; 0 when it cannot be allocated.
ooProcessSample* ooProcessProfiler_Start();
// The stop sample, the table on standard output; frees the sample.
void ooProcessProfiler_Stop(ooProcessSample* sample);
// Frees a sample without a report.
void ooProcessProfiler_Discard(ooProcessSample* sample);
// start: a new sample (sample is ignored); else the deltas against sample.
ooProcessSample* ooProcessProfiler_Sample(ooProcessSample* sample, bool start);
// The "cpu " line of /proc/stat: user + nice, system + iowait + irq + softirq, idle.
void ooProcessProfiler_ReadStatTotals(u64* outUser, u64* outSystem, u64* outIdle);
// One stat file: appended on the start sample, deltas on the stop sample. False when skipped
// (unreadable, under 80 bytes, fewer than 30 fields).
bool ooProcessProfiler_ReadThreadStat(ooProcessSample* sample, const char* path, bool start);
// The same for a stat line already read.
bool ooProcessProfiler_ParseStat(ooProcessSample* sample, const char* text, bool start);
// qsort order: larger user + system delta first.
int ooProcessProfiler_CompareDelta(const void* a, const void* b);

#endif
