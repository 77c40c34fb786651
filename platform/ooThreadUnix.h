// OS side of the thread records (the record itself is threads/ooThreadRecord.h): the
// primordial thread, thread creation with rounded stack sizes, priorities and scheduling,
// the thread model behind lock-owner ids, attach and detach, and the thread-count warning.
// A record's priority and policy fields are written only by the thread that changes them.
#ifndef OO_THREADUNIX_H
#define OO_THREADUNIX_H

#include "platform/ooTypes.h"
#include "threads/ooThreadRecord.h"

#include <pthread.h>

const i32 kPriorityCount = 14;
const i32 kDefaultJavaPriority = 5;
const u32 kStackMinimum = 16384;
const u32 kStackGranule = 4096;
const u32 kStackGuard = 4096;
const u32 kStackDefault = 153600;

// Nice value per Java priority 0-13.
extern i32 sPriorityTable[kPriorityCount];

// Sets up the static primordial record for the calling thread.
void ooThreadUnix_InitializePrimordial();
ooThreadUnix* ooThreadUnix_GetPrimordial();

u32 ooThreadUnix_GetDefaultStackSize();
// -1 (or any negative size) means the default; then at least minimum, rounded up to 4,096.
u32 ooThreadUnix_RoundStackSize(i32 requested, u32 minimum);
// Detached, the stack size, a 4,096-byte guard, SCHED_OTHER at priority 0, explicit
// scheduling when the start-up probe allowed it. The caller destroys the attributes.
void ooThreadUnix_MakeAttributes(pthread_attr_t* attributes, u32 stackSize);
// 0, or -1 with zeros.
int ooThreadUnix_QueryStack(pthread_t handle, u32* outEnd, u32* outSize, u32* outGuard);

// The nice value (not real-time) or the real-time priority for a Java priority, given the
// policy's priority limits.
i32 ooThreadUnix_MapPriority(i32 priority, bool realTime, i32 minimum, i32 maximum);
// Replaces sPriorityTable; real-time priorities then come from it too.
void ooThreadUnix_SetPriorityTable(const i32 values[kPriorityCount]);

// Lock-owner ids per thread model.
enum ooThreadModel { kThreadModelNPTL, kThreadModelLDT, kThreadModelShift };
struct ooThreadProbe {
  u32 fGS;     // GS segment selector
  i32 fPID;    // getpid()
  u32 fLocal;  // address of a local variable
};
// From QUIRN_THREADING ("NPTL", "LDT", "Shift"; else 0 or another text: probing) or from
// the caller's and a probe thread's observations.
ooThreadModel ooThreadUnix_ChooseModel(const char* setting, const ooThreadProbe* caller,
                                       const ooThreadProbe* probe);

// Thread-count warning with hysteresis, evaluated when a Java thread has started.
enum { kWarningBelow, kWarningExceeded, kWarningReported };
struct ooThreadCountWarning {
  i32 fThreshold;   // 0 = off
  i32 fHysteresis;
  i32 fState;
};
// True when the banner is due now (the state then becomes reported).
bool ooThreadCountWarning_Evaluate(ooThreadCountWarning* warning, i32 threadCount);

int ooPlatform_ThreadDumpHook();
void ooPlatform_ThreadInfoDone(ooThreadUnix* thread, void* callback);

#endif
