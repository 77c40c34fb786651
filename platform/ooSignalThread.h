// The VM's watcher threads: "QuirnSignalHandler" serves the requests the SIGQUIT, SIGINT and
// SIGHUP handlers note (a thread dump; an orderly Runtime.exit(-7)), "HeartBeat" prints a
// numbered heart-beat with a thread dump and a CPU table, "ThreadMonitor" the thread list.
// The heart-beat and monitor threads end once ooVM::sHeartBeatStop is set.
#ifndef OO_SIGNALTHREAD_H
#define OO_SIGNALTHREAD_H

#include "platform/ooTypes.h"

struct ooThreadUnix;

struct QuirnSignalHandler {
  static void Start();
  static void Stop();
  // Wakes the thread; async-signal-safe (sem_post), a no-op before Start.
  static void Signal();
  static void ThreadMain(ooThreadUnix* thread, void* argument);
};

// The SIGQUIT dump: the report header, then every thread (safe, or unsafe with -Xdumpunsafe
// or QUIRN_DUMPUNSAFE) to QUIRN_DUMPFILE or standard output, then with -Xdumpheap or
// QUIRN_DUMPHEAP the memory profile.
void ooSignal_WriteThreadDump();

struct ooHeartBeat {
  static void ThreadMain(ooThreadUnix* thread, u32 seconds);
};
struct ooThreadMonitor {
  static void ThreadMain(ooThreadUnix* thread, u32 seconds);
};
void ooHeartBeat_Start(u32 seconds);
void ooThreadMonitor_Start(u32 seconds);

#endif
