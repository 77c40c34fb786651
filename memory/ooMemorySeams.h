// Stand-ins for platform services the heaps use before those services are built:
// critical sections, semaphores, system chunks and the default thread stack size.
// Same names and meanings as the real ones; this pair is deleted when they arrive.
#ifndef OO_MEMORY_SEAMS_H
#define OO_MEMORY_SEAMS_H

#include <pthread.h>

#include "platform/ooTypes.h"

// Recursive named lock.
struct ooCriticalSection {
  pthread_mutex_t fMutex;
  const char* fName;
};
void ooCriticalSection_Init(ooCriticalSection* section, const char* name);
ooCriticalSection* ooCriticalSection_Enter(ooCriticalSection* section);
ooCriticalSection* ooCriticalSection_Leave(ooCriticalSection* section);

// Counting semaphore with a limit.
struct ooSemaphore {
  pthread_mutex_t fMutex;
  pthread_cond_t fCondition;
  i32 fCount;
  i32 fLimit;
};
void ooSemaphore_Init(ooSemaphore* semaphore, i32 count, i32 limit);
int ooSemaphore_Signal(ooSemaphore* semaphore);

// A block of system memory with a size header in front; 0 when there is none.
void* ooSysMem_AllocateChunk(u32 size);
void ooSysMem_DisposeChunk(void* chunk);

void ooThreadUnix_SetDefaultStackSize(u32 bytes);

#endif
