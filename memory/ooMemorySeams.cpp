// Stand-ins for platform services; see the header.
#include "memory/ooMemorySeams.h"

#include <stdlib.h>

// Implements recursive locks, the counting half of a semaphore and size-prefixed memory chunks on
// pthreads and malloc. The lock is recursive, so a thread may enter again while inside, and needs
// one leave per enter.
void ooCriticalSection_Init(ooCriticalSection* section, const char* name) {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(&section->fMutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
  section->fName = name;
}

ooCriticalSection* ooCriticalSection_Enter(ooCriticalSection* section) {
  pthread_mutex_lock(&section->fMutex);
  return section;
}

ooCriticalSection* ooCriticalSection_Leave(ooCriticalSection* section) {
  pthread_mutex_unlock(&section->fMutex);
  return section;
}

void ooSemaphore_Init(ooSemaphore* semaphore, i32 count, i32 limit) {
  pthread_mutex_init(&semaphore->fMutex, 0);
  pthread_cond_init(&semaphore->fCondition, 0);
  semaphore->fCount = count;
  semaphore->fLimit = limit;
}

int ooSemaphore_Signal(ooSemaphore* semaphore) {
  pthread_mutex_lock(&semaphore->fMutex);
  // At the limit the signal adds nothing: with limit 1, two signals in a row leave the count at 1.
  if (semaphore->fCount < semaphore->fLimit) semaphore->fCount++;
  pthread_mutex_unlock(&semaphore->fMutex);
  return pthread_cond_signal(&semaphore->fCondition);
}

void* ooSysMem_AllocateChunk(u32 size) {
  // Larger sizes would wrap: 0xFFFFFFFC + 4 is 0, giving a block too small for its header.
  if (size > 0xFFFFFFFFu - 4) return 0;
  u32* block = (u32*)malloc(size + 4);
  if (block == 0) return 0;
  // The header counts itself: a request for 100 stores 104.
  block[0] = size + 4;
  return block + 1;
}

void ooSysMem_DisposeChunk(void* chunk) {
  if (chunk != 0) free((u32*)chunk - 1);
}

static u32 sDefaultStackSize;
void ooThreadUnix_SetDefaultStackSize(u32 bytes) { sDefaultStackSize = bytes; }
