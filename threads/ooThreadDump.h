// Thread dumps and thread information besides the ooJThread and ooThreadQueue members: the
// lock dump, the crash path's bounded dump and the calling thread's name. Lock order of every
// safe form: the Java heap's lock, then "ThreadQueue::Lock", then stopping the world.
#ifndef OO_THREADDUMP_H
#define OO_THREADDUMP_H

#include "platform/ooTypes.h"

class ooOutputStream;

// Every registered critical section that is held: owner and where it was taken.
void ooCriticalSection_DumpOwned(ooOutputStream* stream, int unsafe);

// The full dump for a crash or signal: the safe form when the Java heap's lock and
// "ThreadQueue::Lock" are had within waitMillis each and no other thread has the world
// stopped, else the unsafe form. Never waits longer. True when the safe form ran.
bool ooThreadDump_AllThreadsBounded(ooOutputStream* stream, u32 waitMillis);

// The calling thread's name cut to size - 1 bytes, or "system"; returns buffer.
char* ooThread_CopyCurrentName(char* buffer, u32 size);

#endif
