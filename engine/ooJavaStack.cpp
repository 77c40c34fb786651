// Java stack regions. The limit keeps a reserve above the guard page, so that a frame
// refused by the limit check never touches the guard page.
#include "engine/ooJavaStack.h"

#include <sys/mman.h>

#include "threads/ooThreadRecord.h"

static const u32 kGuardBytes = 4096;
static const u32 kReserveBytes = 4096;
static const u32 kMinimumBytes = 64 * 1024;

u32* ooJavaStack_Top(ooThreadUnix* thread) {
  if (thread->fJavaStackBase != 0) return thread->fJavaStackTop;
  u32 size = (thread->fStackSize + 4095) & ~4095u;
  if (size < kMinimumBytes) size = kMinimumBytes;
  void* base = mmap(0, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (base == MAP_FAILED) return 0;
  mprotect(base, kGuardBytes, PROT_NONE);
  thread->fJavaStackBase = (u8*)base;
  thread->fJavaStackSize = size;
  thread->fJavaStackLimit = (u32)(uintptr_t)base + kGuardBytes + kReserveBytes;
  thread->fJavaStackTop = (u32*)((u8*)base + size);
  return thread->fJavaStackTop;
}

void ooJavaStack_Release(ooThreadUnix* thread) {
  if (thread->fJavaStackBase == 0) return;
  munmap(thread->fJavaStackBase, thread->fJavaStackSize);
  thread->fJavaStackBase = 0;
  thread->fJavaStackSize = 0;
  thread->fJavaStackLimit = 0;
  thread->fJavaStackTop = 0;
}
