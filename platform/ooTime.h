// The VM's clocks. The wall clock carries the VM's own offset: setting the time never touches
// the machine's clock. Deadlines and nanoTime use the monotonic clock, so neither a set time
// nor a step of the machine's clock can make a wait end early or late.
#ifndef OO_TIME_H
#define OO_TIME_H

#include "platform/ooTypes.h"

// java/lang/System.currentTimeMillis "()J": milliseconds since 1970 as the VM sees them
// (the host's clock or gettimeofday, plus the offset). Bound directly as a native.
extern "C" i64 ooTime_CurrentTimeMillis();
// java/lang/System.nanoTime "()J": the monotonic clock in nanoseconds.
extern "C" i64 ooTime_NanoTime();
// Milliseconds of the monotonic clock, for time-outs and deadlines.
i64 ooTime_WaitClockMillis();
// User CPU time of the whole process in nanoseconds.
i64 ooTime_ProcessUserNanos();
// Makes the VM's clock show the given time from now on: through the host's hook when there
// is one, else by the offset. 0.
i32 ooTime_SetCurrentTimeMillis(i64 millis);
// The current offset in milliseconds (0 until the time is set).
i64 ooTime_GetClockOffset();

#endif
