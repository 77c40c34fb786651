// System chunks and the system-memory log. The running total changes atomically; the log is
// opened once (under its own lock) and then written line by line without a lock.
#include "platform/ooSysMem.h"

#include "options/ooOptions.h"
#include "platform/ooFileIO.h"
#include "platform/ooOutputStream.h"
#include "platform/ooTime.h"
#include "platform/ooVMState.h"

#include <errno.h>
#include <new>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>

// Hands out memory chunks that carry their own size and keeps a running total of them, with an
// optional log. An allocation takes a block from the host's hook or from malloc, writes the size
// into its first word and returns the address behind it; disposal steps back to that word to learn
// what to subtract. Both then write to the log, which opens itself on first use. The region
// functions at the end stand apart: they wrap mmap, mprotect and munmap, and touch neither the
// total nor the log.
static u32 sTotal;  // bytes of all live chunks, headers included

// ---- The log

static pthread_mutex_t sLogLock = PTHREAD_MUTEX_INITIALIZER;
// The log object is built in place here, so opening it takes no block for it from the allocator it
// reports on. CloseLog therefore runs the destructor by hand and frees nothing.
alignas(ooFDOutputStream) static u8 sLogStorage[sizeof(ooFDOutputStream)];
static ooFDOutputStream* volatile sLog;  // 0 until opened
// Set by the first logged allocation after the VM has started, so that the "quirn-initialized"
// line appears once per opened log.
static u8 sInitializedLineWritten;

static const char kSeparator[] = "-------------------------------------------------------------\n";

void ooSysMem_OpenLog() {
  pthread_mutex_lock(&sLogLock);
  // Tested under the lock, so when two threads find no log at the same time, one builds it and the
  // other leaves it alone.
  if (sLog == 0) {
    const char* name = getenv("QUIRN_SYSMEM_FILE");
    i32 fd = name != 0 ? ooFileIO_OpenPrivate(name, "w+") : -1;
    // With no file name, or a file that can't be opened, the log goes to descriptor 1, standard
    // output.
    ooFDOutputStream* log = new (sLogStorage) ooFDOutputStream(fd != -1 ? fd : 1);
    i64 now = ooTime_CurrentTimeMillis();
    // The 64-bit time is printed as two 32-bit halves, high one first: 4294967301 ms gives
    // 0x0000000100000005.
    log->Printf("System Memory Logging started at 0x%08X%08X milliseconds\n"
                "------------------------------------------------\n",
                (u32)((u64)now >> 32), (u32)now);
    // Published only after the heading is written, so a thread that finds the pointer without the
    // lock gets a finished object and its lines follow the heading.
    __atomic_store_n(&sLog, log, __ATOMIC_RELEASE);
  }
  pthread_mutex_unlock(&sLogLock);
}

// Log gives out the pointer without holding the lock, so no other thread may be writing a line
// while the log is being closed.
void ooSysMem_CloseLog() {
  pthread_mutex_lock(&sLogLock);
  if (sLog != 0) {
    sLog->~ooFDOutputStream();
    sLog = 0;
  }
  sInitializedLineWritten = 0;
  pthread_mutex_unlock(&sLogLock);
}

// The usual path is one acquire load and no lock; only a missing log leads to OpenLog and its
// mutex.
static ooFDOutputStream* Log() {
  ooFDOutputStream* log = __atomic_load_n(&sLog, __ATOMIC_ACQUIRE);
  if (log == 0) {
    ooSysMem_OpenLog();
    log = sLog;
  }
  return log;
}

static void LogAllocation(void* result, u32 total) {
  ooFDOutputStream* log = Log();
  i64 now = ooTime_CurrentTimeMillis();
  u32 high = (u32)((u64)now >> 32), low = (u32)now;
  bool started = ooVMState_IsStarted();
  // The exchange gives the old value to each caller, so of several threads arriving together just
  // one sees 0 and writes the line.
  if (started && !__atomic_exchange_n(&sInitializedLineWritten, 1, __ATOMIC_ACQ_REL))
    log->Printf("[verbose-sysmem] [0x%08X%08X] quirn-initialized\n", high, low);
  if (result != 0)
    log->Printf("[verbose-sysmem] [0x%08X%08X] Allocated system chunk : %d [0x%08X]\n", high, low, (int)total,
                (u32)(uintptr_t)result);
  else
    log->Printf("[verbose-sysmem] [0x%08X%08X] FAILED TO ALLOCATE SYSTEM CHUNK : %d\n", high, low, (int)total);
  // A stack is printed only when the VM has started and the thread has a Java frame to show;
  // chunks taken during start-up get their line alone.
  if (started && ooVMState_HasJavaFrame()) {
    log->Write(kSeparator, sizeof kSeparator - 1);
    ooVMState_PrintJavaStack(log);
    log->Write(kSeparator, sizeof kSeparator - 1);
  }
}

// ---- Chunks

void* ooSysMem_AllocateChunk(u32 size) {
  // The sum may wrap: 0xFFFFFFFC + 4 is 0, which is less than size, and the request fails without
  // an allocation. 0xFFFFFFFB + 4 is 0xFFFFFFFF and still passes.
  u32 total = size + kSysMemHeaderSize;
  void* block = 0;
  if (total >= size) {  // a size within 4 bytes of 4 GiB cannot carry its header
    ooHostAllocChunkHook hook =
        reinterpret_cast<ooHostAllocChunkHook>(ooVMState_GetHostHook(kHostWordAllocChunk));
    if (hook != 0) {
      // A nonzero answer means failure. The block is then cleared, whatever the hook stored in it,
      // so the test below sees one kind of failure.
      if (hook(ooVMState_GetHost(), &block, total) != 0) block = 0;
    } else {
      block = malloc(total);
    }
  }
  void* result = 0;
  if (block != 0) {
    *static_cast<u32*>(block) = total;
    // Relaxed ordering is enough: the total is a plain count and no other data is published
    // through it.
    __atomic_add_fetch(&sTotal, total, __ATOMIC_RELAXED);
    result = static_cast<u8*>(block) + kSysMemHeaderSize;
  }
  if (ooOptions::sInstance.fVerboseSysMem) LogAllocation(result, total);
  return result;
}

void ooSysMem_DisposeChunk(void* address) {
  if (address == 0) return;
  void* block = static_cast<u8*>(address) - kSysMemHeaderSize;
  // The size has to be read from the header before the block is given back.
  __atomic_sub_fetch(&sTotal, *static_cast<u32*>(block), __ATOMIC_RELAXED);
  ooHostFreeChunkHook hook = reinterpret_cast<ooHostFreeChunkHook>(ooVMState_GetHostHook(kHostWordFreeChunk));
  if (hook != 0)
    hook(ooVMState_GetHost(), block);
  else
    free(block);
  if (ooOptions::sInstance.fVerboseSysMem) {
    i64 now = ooTime_CurrentTimeMillis();
    // Only the address is used here, not the memory, which is already returned. It is the block's
    // address, 4 below the one the allocation line shows.
    Log()->Printf("[verbose-sysmem] [0x%08X%08X] Disposed system chunk : [0x%08X]\n", (u32)((u64)now >> 32),
                  (u32)now, (u32)(uintptr_t)block);
  }
}

u32 ooSysMem_GetTotal() { return __atomic_load_n(&sTotal, __ATOMIC_RELAXED); }

// ---- Virtual regions

void* ooSysMem_ReserveRegion(void* hint, u32 length, u32 flags, u32 protection) {
  // Without kRegionReserve the hint is the region itself: commit then works on pages reserved by
  // an earlier call.
  void* region = hint;
  if (flags & kRegionReserve) {
    region = mmap(hint, length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED) return 0;
    // The hint is a wish, not a demand: the kernel may place the mapping elsewhere. That is
    // reported but still succeeds, so a caller that needs adjoining memory must compare the result
    // with its hint.
    if (hint != 0 && region != hint)
      printf("Attempting to expand virtual region failed region starts at 0x%08X and new expansion is at 0x%08X [%d]\n",
             (u32)(uintptr_t)hint, (u32)(uintptr_t)region, (int)length);
  }
  if (flags & kRegionCommit) {
    // The protection bits are a separate argument from the flags and reuse their values: 4 is
    // kRegionReserve in flags but kRegionWrite in protection. With neither bit the region stays
    // without access.
    int prot = PROT_NONE;
    if (protection & kRegionRead) prot |= PROT_READ;
    if (protection & kRegionWrite) prot |= PROT_WRITE;
    if (mprotect(region, length, prot) != 0) {
      // Unmaps only what this call mapped; a region reserved earlier still belongs to the caller
      // after a failed commit.
      if (flags & kRegionReserve) munmap(region, length);
      return 0;
    }
  }
  return region;
}

// Failures are printed and not returned: the result is 0 in each case. With both flags, access is
// removed first and the unmapping is tried even if that failed.
i32 ooSysMem_ReleaseRegion(void* address, u32 length, u32 flags) {
  if ((flags & kRegionDecommit) && mprotect(address, length, PROT_NONE) != 0) printf("  ERRNO : %d\n", errno);
  if ((flags & kRegionRelease) && munmap(address, length) != 0) printf("  ERRNO : %d\n", errno);
  return 0;
}
