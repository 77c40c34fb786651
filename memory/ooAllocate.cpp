// Allocation and freeing inside one heap: small blocks from their class lists, runs and
// sub-heaps; large blocks by best fit from the free tree, split or grown; the
// allocate-or-collect loop with its out-of-memory report; freeing with coalescing; the
// threads' allocation areas taken and given back. Everything here runs under the heap lock,
// which is left only around sleeps (the bump inside an area is the owner's, in ooTLAB.h).
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/time.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "classes/ooClass.h"
#include "memory/ooCollector.h"
#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "memory/ooMemoryNotification.h"
#include "memory/ooObjectTable.h"
#include "memory/ooTLAB.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooObject.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "engine/ooRegisters.h"
#include "platform/ooOutputStream.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

static const u32 kSizeLimit = ooHeapBlockHeader::kSizeMask;
static const u32 kPage = 4096;
static const u32 kDefaultYoungSize = 409600;

static inline void lock(ooMemory* heap) { ooCriticalSection_Enter(heap->fLock); }
static inline void unlock(ooMemory* heap) { ooCriticalSection_Leave(heap->fLock); }
OO_NO_SANITIZE_ADDRESS static inline u32 sizeOf(const u32* header) { return *header & kSizeLimit; }
static inline u32* at(u32* header, u32 bytes) { return (u32*)((u8*)header + bytes); }
static inline bool isSmall(u32 size) { return size <= kSmallLimit && !ooMemory::sNoSmallHeap; }

// Sleeps with the caller's MustComplete levels released.
static void sleepMillis(u32 millis) {
  int levels = ooThread_ReleaseMustComplete();
  struct timeval timeout = {(time_t)(millis / 1000), (suseconds_t)((millis % 1000) * 1000)};
  while (select(0, 0, 0, 0, &timeout) < 0 && errno == EINTR) {
  }
  ooThread_RestoreMustComplete(levels);
  ooThread_CheckSuspendAndException();
}

// Leaves the heap lock, wakes the finalizer, sleeps and takes the lock again.
static void leaveAndSleep(ooMemory* heap, u32 millis) {
  unlock(heap);
  ooMemory::WakeFinalizer(heap);
  sleepMillis(millis);
  lock(heap);
}

static void throwOutOfMemory(ooObject* error) __attribute__((noreturn));
static void throwOutOfMemory(ooObject* error) { ooCatchHandler_Throw(kCatchTypeObject, error); }

// ---------------------------------------------------------------------------------
// Small blocks

OO_NO_SANITIZE_ADDRESS
static u32* popSmall(ooMemory* heap, u32 size) {
  u32 index = ooHeapBlock_SmallClass(size);
  u32* block = heap->fSmallFree[index];
  if (block != 0) heap->fSmallFree[index] = (u32*)block[1];
  return block;
}

OO_NO_SANITIZE_ADDRESS
static void pushSmall(ooMemory* heap, u32* block) {
  u32 index = ooHeapBlock_SmallClass(sizeOf(block));
  block[1] = (u32)heap->fSmallFree[index];
  heap->fSmallFree[index] = block;
}

// The current free run: taken whole, or split with the rest kept as the run, put on
// its class list, or left as a headed fragment.
// `link` is the chain's head or the link word of a run on it.
OO_NO_SANITIZE_ADDRESS
static u32* carveRunAt(ooMemory* heap, u32** link, u32 size) {
  u32* run = *link;
  if (run == 0) return 0;
  u32 runSize = sizeOf(run);
  u32* next = (u32*)run[1];
  if (runSize == size) {
    *link = next;
    return run;
  }
  if (runSize < size) return 0;
  u32* rest = at(run, size);
  u32 restSize = runSize - size;
  *rest = restSize;
  if (restSize >= kSmallMin) rest[1] = (u32)next;
  if (restSize > kSmallLimit) {
    *link = rest;
  } else {
    if (restSize >= kSmallMin) pushSmall(heap, rest);
    *link = next;
  }
  *run = size;
  return run;
}

OO_NO_SANITIZE_ADDRESS
static u32* carveRun(ooMemory* heap, u32 size) { return carveRunAt(heap, &heap->fSmallRun, size); }

// The uncarved rest of the newest sub-heap.
OO_NO_SANITIZE_ADDRESS
static u32* carveRest(ooMemory* heap, u32 size) {
  u32* rest = heap->fSubHeapRest;
  if (rest == 0) return 0;
  u32 restSize = sizeOf(rest);
  if (restSize < size) return 0;
  if (restSize == size) {
    heap->fSubHeapRest = 0;
    return rest;
  }
  u32* after = at(rest, size);
  *after = restSize - size;
  heap->fSubHeapRest = restSize - size > kSmallLimit ? after : 0;
  *rest = size;
  return rest;
}

// Turns a large block just taken for it into a sub-heap: one free run up to the
// closing word, which becomes the rest to carve from.
OO_NO_SANITIZE_ADDRESS
static void makeSubHeap(ooMemory* heap, u32* block) {
  u32 size = sizeOf(block);
  *block = size | ooHeapBlockHeader::kSubHeap;
  *(block + 1) = size - 12;
  *at(block, size - 8) = kSubHeapCloser;
  *at(block, size - 4) = size;
  heap->fSubHeapRest = block + 1;
}

OO_NO_SANITIZE_ADDRESS
static u32* allocSmall(ooMemory* heap, u32 size) {
  u32* block = popSmall(heap, size);
  if (block == 0) block = carveRun(heap, size);
  if (block == 0) block = carveRest(heap, size);
  if (block != 0) return block;
  u32* subHeap = ooMemory::AllocBlock(heap, kSubHeapRequest, 1);
  if (subHeap == 0) {
    block = popSmall(heap, size);
    if (block != 0) return block;
    subHeap = ooMemory::AllocBlock(heap, kSubHeapRequest, 0);
  }
  if (subHeap != 0) {
    makeSubHeap(heap, subHeap);
    return carveRest(heap, size);
  }
  block = popSmall(heap, size);
  if (block == 0) block = carveRun(heap, size);
  if (block == 0) ooMemory_DebugMessage("Out of memory when allocating small chunk\n");
  return block;
}

// ---------------------------------------------------------------------------------
// Large blocks

// Cuts a block taken out of the tree to `size` when the excess can stand as a free
// block of its own; a smaller excess stays with the result.
OO_NO_SANITIZE_ADDRESS
static u32* splitBlock(ooMemory* heap, u32* block, u32 size) {
  u32 blockSize = sizeOf(block);
  if (blockSize - size >= kLargeMin) {
    *block = size;
    *at(block, size - 4) = size;
    u32* rest = at(block, size);
    *rest = blockSize - size;
    *at(rest, blockSize - size - 4) = blockSize - size;
    ooMemory::TreeInsert(heap, rest, &heap->fFreeTree);
  }
  return block;
}

OO_NO_SANITIZE_ADDRESS
static u32* takeFit(ooMemory* heap, u32 size) {
  u32* block = ooMemory::TreeBestFit(heap, size, &heap->fFreeTree);
  if (block == 0) return 0;
  ooMemory::TreeRemove(heap, block, &heap->fFreeTree);
  return splitBlock(heap, block, size);
}

// A new segment of `length` bytes linked first on the heap's list as one free block,
// not yet in the tree; answers that block's header or 0.
OO_NO_SANITIZE_ADDRESS
static u32* newSegment(ooMemory* heap, u32 length) {
  u32 region = ooMemory::AddSegment(heap, length);
  if (region == 0) return 0;
  u32* segment = (u32*)region;
  segment[0] = (u32)heap->fHeapList;
  segment[1] = length;
  segment[2] = 0;
  u32* block = segment + kSegmentFirstBlock / 4;
  u32 blockSize = length - kSegmentOverhead;
  *block = blockSize;
  *at(block, blockSize - 4) = blockSize;
  *at(segment, length) = 0;
  heap->fHeapList = segment;
  heap->fHeapSize += length;
  ooHeapBlock_Poison(block + 1, blockSize - 4);
  return block;
}

static void printFallback(u32 initialSize, u32 reached) {
  static const char kRule[] = "-------------------------------------------------------------";
  ooOptions* options = &ooOptions::sInstance;
  ooFormat_printf("%s\n", kRule);
  ooFormat_printf("Failed to allocate %u byte heap, falling back to %u bytes\n", initialSize, reached);
  if (options->fHeapInitial != 0) ooFormat_printf("\t-Xms  : %u\n", (u32)options->fHeapInitial);
  if (options->fHeapMax != 0) ooFormat_printf("\t-Xmx  : %u\n", (u32)options->fHeapMax);
  if (options->fNativeHeapInitial != 0) ooFormat_printf("\t-Xnms : %u\n", (u32)options->fNativeHeapInitial);
  if (options->fNativeHeapMax != 0) ooFormat_printf("\t-Xnmx : %u\n", (u32)options->fNativeHeapMax);
  ooFormat_printf("%s\n", kRule);
}

static u32 roundToPage(u32 value) { return value > kSizeLimit ? kSizeLimit + 1 : (value + kPage - 1) & ~(kPage - 1); }

// A growth length rounded to whole pages. A length that fits the heap's room but whose
// rounding would not is rounded down instead, so that the first try is not bound to fail
// (the largest initial size is 4 bytes short of a page multiple).
static u32 roundWithinRoom(ooMemory* heap, u32 value) {
  u32 rounded = roundToPage(value);
  u32 room = heap->fMaxSize > heap->fHeapSize ? heap->fMaxSize - heap->fHeapSize : 0;
  if (room > kSizeLimit) room = kSizeLimit;
  if (value <= room && rounded > room && value >= kPage) rounded = value & ~(kPage - 1);
  return rounded;
}

// Growth for a large block of `size` bytes: a segment sized for it when it exceeds the
// growth step, else growth steps (the initial size for the first segment), each try
// 4096 bytes smaller than the last.
OO_NO_SANITIZE_ADDRESS
static u32* grow(ooMemory* heap, u32 size) {
  if (heap->fGrowBy != 0 && size > heap->fGrowBy) {
    if (size > kSizeLimit - 20) return 0;
    u32 length = roundToPage(size + 20);
    if (length > kSizeLimit) return 0;
    u32* block = newSegment(heap, length);
    return block;
  }
  bool first = !heap->fFirstSegmentMade;
  u32 length = first ? heap->fInitialSize : heap->fGrowBy;
  bool failed = false;
  u32* block = 0;
  while (length > size) {
    length = roundWithinRoom(heap, length);
    if (length <= kSizeLimit) block = newSegment(heap, length);
    if (block != 0) break;
    failed = true;
    length -= kPage;
  }
  if (block == 0) return 0;
  if (first) {
    if (failed) printFallback(heap->fInitialSize, length);
    heap->fInitialSize = length;
    heap->fFirstSegmentMade = 1;
  }
  if (sizeOf(block) < size) {
    ooMemory::TreeInsert(heap, block, &heap->fFreeTree);
    return 0;
  }
  return splitBlock(heap, block, size);
}

// Collection triggers of every block request on the Java or native heap.
static void collectIfDue(ooMemory* heap) {
  ooMemory* java = ooMemory::sJavaHeap;
  if (java == 0 || (heap != java && heap != ooMemory::sNativeHeap)) return;
  if (ooMemory::ShouldCollectYoung(java)) ooMemory::RequestGC(java, 0);
  else if (ooMemory::ShouldCollect(java)) ooMemory::RequestGC(java, 4);
}

static bool belowThreshold(ooMemory* heap, u32 size) {
  return heap->fThreshold != 0 && (u64)heap->fHeapSize - heap->fUsed + size < heap->fThreshold;
}

// Wakes every thread waiting on the threshold object. Runs outside the heap lock (entering
// the object's monitor can block on its owner, who may wait for the heap); the global
// reference keeps the object in place until it is dropped here. Nothing it throws gets out.
static void notifyThresholdObject(ooMemory* heap, ooObject* notify) {
  if (notify == 0) return;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooObjMonitor_Enter(notify);
    ooObjMonitor_NotifyAllUnchecked(notify);
    ooObjMonitor_Exit(notify, 1);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
  }
  ooMemory::RemoveGlobalRef(heap, notify);
}

// The memory threshold fires once: it is cleared, its object notified, and the finalizer gets
// a chance.
static void fireThreshold(ooMemory* heap, const char* message) {
  if (ooOptions::sInstance.fVerboseGC) ooFormat_printf("%s\n", message);
  ooObject* notify = heap->fThresholdObject;
  heap->fThreshold = 0;
  heap->fThresholdObject = 0;
  unlock(heap);
  notifyThresholdObject(heap, notify);
  ooMemory::WakeFinalizer(heap);
  sleepMillis(200);
  lock(heap);
}

void ooMemory::SetMemoryThreshold(ooMemory* heap, u32 bytes, ooObject* notify) {
  ooMemory_AssignGlobalRef(&heap->fThresholdObject, notify);
  heap->fThreshold = bytes;
}

static void checkThreshold(ooMemory* heap, u32 size) {
  if (!heap->fCollectable || !belowThreshold(heap, size)) return;
  ooMemory::RequestGC(heap, 6);
  if (belowThreshold(heap, size)) fireThreshold(heap, "Memory Threshold Exceeded - Notify Object (a).");
}

u32* ooMemory::AllocBlock(ooMemory* heap, u32 sizeWithHeader, int noGrow) {
  collectIfDue(heap);
  checkThreshold(heap, sizeWithHeader);
  if (isSmall(sizeWithHeader)) return allocSmall(heap, sizeWithHeader);

  u32 size = sizeWithHeader + 4;
  if (size < kLargeMin) size = kLargeMin;
  u32* block = takeFit(heap, size);
  if (block != 0) return block;
  if (heap->fHeapSize == heap->fMaxSize) {
    if (sYoungActive && RequestGC(heap, 0) != 0) WakeFinalizer(heap);
    if (heap->fHeapSize == heap->fMaxSize && RequestGC(heap, heap == sJavaHeap ? 6 : 4) != 0) WakeFinalizer(heap);
    block = takeFit(heap, size);
    if (block != 0) return block;
  }
  if (noGrow) return 0;
  return grow(heap, size);
}

// ---------------------------------------------------------------------------------
// The allocate-or-collect loop

static const char kEquals[] = "==============================================================";

OO_NO_SANITIZE_ADDRESS
// The exhaustion report to a descriptor; class lines end with `classLineEnd`.
OO_NO_SANITIZE_ADDRESS
static void writeReport(int fd, ooMemory* heap, u32 size, const char* classLineEnd) {
  ooFormat_fdprintf(fd, "Memory completely exhausted while trying to allocate : %d\n", (int)size);
  ooFormat_fdprintf(fd, "Heap size                         : %d\n", (int)heap->fHeapSize);
  ooFormat_fdprintf(fd, "Heap used                         : %d\n", (int)heap->fUsed);
  ooFormat_fdprintf(fd, "Total free memory                 : %d\n", (int)(heap->fHeapSize - heap->fUsed));
  ooFormat_fdprintf(fd, "Largest free chunk                : %d\n",
                    (int)ooMemory::TreeLargest(heap, heap->fFreeTree, 0));
  u32 smallTotal = 0;
  for (u32 i = 0; i < kSmallClassCount; i++) {
    u32 count = 0;
    for (u32* block = heap->fSmallFree[i]; block != 0; block = (u32*)block[1]) count++;
    u32 blockSize = ooHeapBlock_SmallSize(i);
    if (count != 0) {
      ooFormat_fdprintf(fd, "Available %d byte blocks          : %d%s", (int)blockSize, (int)count, classLineEnd);
    }
    smallTotal += count * blockSize;
  }
  ooFormat_fdprintf(fd, "Total free memory in small blocks : %d\n", (int)smallTotal);
}

// The memory profile is a new file named after the time: it is made exclusively and
// never through a link. -1 when it cannot be made.
static int openProfile(char* name, u32 room) {
  const char* base = getenv("QUIRNMEMPROFILE");
  if (base == 0) base = ooOptions::sInstance.fMemProfileFile;
  if (base == 0) base = "quirnmem.prof";
  struct timeval now;
  gettimeofday(&now, 0);
  u64 millis = (u64)now.tv_sec * 1000 + now.tv_usec / 1000;
  ooFormat_snprintf(name, room, "%s-%d", base, (int)(millis & 0x7FFFFFFF));
  return open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

static void reportOutOfMemory(ooMemory* heap, u32 size) {
  ooMemory::VerifyHeap(heap);
  ooFormat_printf("%s\n", kEquals);
  writeReport(1, heap, size, "\n");
  char name[1200];
  int fd = openProfile(name, sizeof(name));
  if (fd >= 0) ooFormat_printf("Writing memory profile information to %s.\n", name);
  else ooFormat_printf("Error opening memory profile output file %s.\n", name);
  ooFormat_printf("%s\n", kEquals);
  int out = fd >= 0 ? fd : 1;
  ooFormat_fdprintf(out, "%s\n", kEquals);
  writeReport(out, heap, size, " \n");
  ooFDOutputStream stream(out);  // closes the profile, never standard output
  ooMemory_WriteOutOfMemoryTail(&stream);
}

enum ooAllocCount { kCountNothing, kCountObject, kCountClass, kCountFinalizable };

static const u32 kMaxRequest = kSizeLimit - 8;  // largest payload whose block fits the size field

// Sets the young card of a payload address in the heap's young card table.
OO_NO_SANITIZE_ADDRESS
static void markYoungCard(ooMemory* heap, u32 address) {
  if (heap->fYoungCards == 0 || address < heap->fLowAddress) return;
  u32 offset = address - heap->fLowAddress;
  u32 word = offset >> 12;
  heap->fYoungCards[word] |= 1u << ((offset >> 7) & 31);
  if (heap->fYoungCardLow == 0xFFFFFFFF || word < heap->fYoungCardLow) heap->fYoungCardLow = word;
  if (word > heap->fYoungCardHigh) heap->fYoungCardHigh = word;
}

// The peak of fUsed and the usage threshold after fUsed grew.
static void noteUsed(ooMemory* heap) {
  if (heap->fUsed > heap->fPeakUsed) heap->fPeakUsed = heap->fUsed;
  if (heap->fUsageThreshold > 0 && heap->fUsed > heap->fUsageThreshold && !heap->fUsageExceeded) {
    heap->fUsageThresholdCount++;
    heap->fUsageExceeded = 1;
    ooMemoryNotification_Note(heap, kMemoryNotificationUsage);
  }
}

// A finalizable object joins fFinalizable through the link word its class records.
static void registerFinalizable(ooMemory* heap, ooObject* object, u32 request, u32 vtable) {
  if (vtable == 0 || vtable == 0xFFFFFFFF) return;
  u32 offset = ((ooVTable*)(vtable & kVTableAddressMask))->fClass->fFinalizerLinkOffset;
  if (offset < sizeof(ooObject) || offset + 4 > request) return;
  *(ooObject**)((u8*)object + offset) = heap->fFinalizable;
  heap->fFinalizable = object;
  heap->fFinalizableCount++;
}

// Step 7 of the loop: accounting, header, young card, object bit, zeroing, vtable; a new
// object is the thread's result object until its caller stores it.
OO_NO_SANITIZE_ADDRESS
static void* finish(ooMemory* heap, ooThread* thread, u32* header, u32 request, u32 typeAndFlags, int zero,
                    int clearMark, u32 vtable, ooAllocCount count) {
  u32 size = sizeOf(header);
  u32 type = typeAndFlags & ooHeapBlockHeader::kTypeMask;
  heap->fUsed += size;
  if (type == ooHeapBlockHeader::kObject) heap->fObjectBytesSinceFull += size;
  else if (type == ooHeapBlockHeader::kRaw) heap->fRawBytes += size;
  u32 flags = typeAndFlags & ~kSizeLimit;
  if (clearMark) flags &= ~ooHeapBlockHeader::kMarked;
  bool young = type == ooHeapBlockHeader::kObject && ooMemory::sYoungActive && size <= kYoungLimit;
  if (young) {
    heap->fYoungBytes += size;
    flags |= ooHeapBlockHeader::kYoung;
  }
  *header = size | flags;
  void* payload = header + 1;
  ooHeapBlock_Unpoison(header, 4 + request);
  if (young) markYoungCard(heap, (u32)payload);
  if (type != ooHeapBlockHeader::kRaw) ooMemory::SetObjectBit(heap, payload, true);
  if (zero) memset(payload, 0, request);
  if (type == ooHeapBlockHeader::kObject) {
    *(u32*)payload = vtable == 0xFFFFFFFF ? 0 : vtable;
    if (thread == 0) thread = (ooThread*)ooThread_GetCurrent();
    if (thread != 0) thread->fResultObject = (ooObject*)payload;
  }
  if (count == kCountObject || count == kCountFinalizable) heap->fObjectCount++;
  else if (count == kCountClass) heap->fClassCount++;
  if (count == kCountFinalizable) registerFinalizable(heap, (ooObject*)payload, request, vtable);
  noteUsed(heap);
  return payload;
}

// The allocate-or-collect loop: up to three tries, the first two followed by
// collections, then the memory threshold's last pass, then out of memory: a throw, or
// 0 for the callers that must not throw.
static void* allocate(ooMemory* heap, ooThread* thread, u32 request, u32 typeAndFlags, int zero, int clearMark,
                      u32 vtable, ooAllocCount count, bool mayThrow) {
  ooAssert(heap != 0);
  if (request < 8) request = 8;
  u32 size = request > kMaxRequest ? 0 : ((request + 3) & ~3u) + 4;
  lock(heap);
  int failures = 0;
  bool collectHard = false;
  bool thresholdPass = false;
  // -Xstressgc and the checking build's stress seam collect before the allocation.
  bool collectFirst = ooMemory_StressDue(heap);
  for (u32* block = 0; size != 0;) {
    if (collectFirst) {
      ooMemory::RequestGC(heap, 0);
      for (int i = 0; collectHard && i < 6; i++) {
        u32 reclaimed = ooMemory::RequestGC(heap, 4);
        leaveAndSleep(heap, 100);
        if (reclaimed == 0 || heap->fFinalizePending == 0) break;
      }
    }
    collectFirst = true;
    if (isSmall(size)) block = popSmall(heap, size);
    if (block == 0) {
      if (heap->fMaxSize - heap->fUsed < heap->fSoftThreshold) heap->fSoftRequest |= 1;
      block = ooMemory::AllocBlock(heap, size, 0);
    }
    if (block != 0) {
      void* payload = finish(heap, thread, block, request, typeAndFlags, zero, clearMark, vtable, count);
      unlock(heap);
      ooGCEvent_Deliver();
      ooMemoryNotification_Flush(heap);
      return payload;
    }
    if (thresholdPass) {
      failures = 3;
    } else if (++failures <= 2) {
      heap->fSoftRequest |= 1;
      collectHard = true;
      continue;
    }
    if (belowThreshold(heap, size)) {
      heap->fSoftRequest |= 1;
      ooMemory::RequestGC(heap, 6);
      if (belowThreshold(heap, size)) {
        fireThreshold(heap, "Memory Threshold Exceeded - Notify Object (b).");
        ooMemory::RequestGC(heap, 6);
        collectHard = false;
        thresholdPass = true;
        continue;
      }
    }
    break;
  }
  heap->fSoftRequest |= 1;
  if (ooOptions::sInstance.fVerboseOutOfMemory) reportOutOfMemory(heap, size != 0 ? size : request);
  ooObject* notify = heap->fThresholdObject;
  heap->fThresholdObject = 0;
  unlock(heap);
  if (notify != 0) {
    if (ooOptions::sInstance.fVerboseGC) ooFormat_printf("%s\n", "Memory Threshold Exceeded - Notify Object (c).");
    notifyThresholdObject(heap, notify);
  }
  ooGCEvent_Deliver();
  ooMemoryNotification_Flush(heap);
  if (mayThrow) throwOutOfMemory(ooException::PreallocatedOutOfMemory());
  return 0;
}

void* ooMemory::AllocForThread(ooMemory* heap, ooThread* thread, u32 size, u32 typeAndFlags, int zero,
                               int clearMark, u32 vtable) {
  return allocate(heap, thread, size, typeAndFlags, zero, clearMark, vtable, kCountNothing, true);
}

void* ooMemory::Alloc(ooMemory* heap, u32 size, u32 typeAndFlags, int zero, int clearMark, u32 vtable) {
  return allocate(heap, 0, size, typeAndFlags, zero, clearMark, vtable, kCountNothing, true);
}

void* ooMemory::AllocClass(ooMemory* heap, u32 size, u32 vtable) {
  return allocate(heap, 0, size, ooHeapBlockHeader::kObject, 1, 0, vtable, kCountClass, true);
}

ooObject* ooMemory::AllocObjectForThread(ooMemory* heap, ooThread* thread, u32 size, int finalizable, u32 vtable) {
  u32 block = ooTLAB_BlockSize(size);
  if (heap == sJavaHeap && !finalizable && size <= kTLABMaxBlock && block <= kTLABMaxBlock) {
    // A thread outside MustComplete would not be held by a world stop: it takes the lock.
    ooThreadUnix* self = thread != 0 ? (ooThreadUnix*)thread : ooThread_GetCurrent();
    if (self != 0 && self->fMCValid && self->fMCCounter > 0) {
      if (block < 12) block = 12;  // payloads of at least 8 bytes, as below
      u32 word = vtable == 0xFFFFFFFF ? 0 : vtable;
      void* object = ooTLAB_Bump(&self->fTLAB, block, word);
      if (object == 0 && ooTLAB_Refill(heap, self, block)) object = ooTLAB_Bump(&self->fTLAB, block, word);
      if (object != 0) {
        self->fResultObject = (ooObject*)object;
        return (ooObject*)object;
      }
    }
  }
  ooAllocCount count = finalizable ? kCountFinalizable : kCountObject;
  return (ooObject*)allocate(heap, thread, size, ooHeapBlockHeader::kObject, 1, 0, vtable, count, true);
}

ooObject* ooMemory::AllocObject(ooMemory* heap, u32 size, int finalizable, u32 vtable) {
  return AllocObjectForThread(heap, 0, size, finalizable, vtable);
}

// Raw blocks. A heap that is not ready yet serves them as system chunks, which are
// never freed.
static void* allocMem(ooMemory* heap, u32 size, bool mayThrow) {
  if (heap != 0 && heap->fReady) {
    if (size > kMaxRequest) {
      if (mayThrow) throwOutOfMemory(ooException::OutOfMemory());
      return 0;
    }
    if (size < 8) size = 8;
    return allocate(heap, 0, (size + 3) & ~3u, ooHeapBlockHeader::kRaw, 0, 0, 0, kCountNothing, mayThrow);
  }
  u8* chunk = size <= 0xFFFFFFFFu - 16 ? (u8*)ooSysMem_AllocateChunk(size + 8) : 0;
  if (chunk == 0) {
    if (mayThrow) throwOutOfMemory(ooException::PreallocatedOutOfMemory());
    return 0;
  }
  ooMemory_PushChunk(chunk);
  return chunk + 4;
}

void* ooMemory::AllocMem(ooMemory* heap, u32 size) { return allocMem(heap, size, true); }

void* ooMemory_AllocMemNoThrow(ooMemory* heap, u32 size) { return allocMem(heap, size, false); }

// ---------------------------------------------------------------------------------
// Thread-local allocation areas

static const u32 kAreaSize = kSubHeapRequest;  // bytes an area is given when it can be
static const int kRunSearch = 8;               // runs looked at for an area before the sub-heap rest
static const u32 kAreaMin = kTLABMaxBlock + 4;  // a run shorter than this cannot serve every block

// Sets the young cards of every card [from, to) reaches into (heap lock held).
OO_NO_SANITIZE_ADDRESS
static void markYoungCards(ooMemory* heap, u32 from, u32 to) {
  if (heap->fYoungCards == 0 || from < heap->fLowAddress || to > heap->fHighAddress || from >= to) return;
  u32 first = (from - heap->fLowAddress) >> kCardShift, last = (to - 1 - heap->fLowAddress) >> kCardShift;
  for (u32 card = first; card <= last;) {
    u32 word = card >> 5;
    u32 bits = ~0u << (card & 31);
    if ((last >> 5) == word) bits &= ~0u >> (31 - (last & 31));
    heap->fYoungCards[word] |= bits;
    card = (word + 1) << 5;
  }
  u32 low = first >> 5, high = last >> 5;
  if (heap->fYoungCardLow == 0xFFFFFFFF || low < heap->fYoungCardLow) heap->fYoungCardLow = low;
  if (high > heap->fYoungCardHigh) heap->fYoungCardHigh = high;
}

// A free block of a sub-heap, not on any list, cut into blocks of the small classes, which the
// locked small requests (native blocks among them) take.
OO_NO_SANITIZE_ADDRESS
static void splitToClasses(ooMemory* heap, u32* block) {
  u32 size = sizeOf(block);
  while (size > kSmallLimit) {
    u32 piece = size - 48 >= kSmallMin ? 48 : size - kSmallMin;
    *block = piece;
    pushSmall(heap, block);
    block = at(block, piece);
    size -= piece;
    *block = size;
  }
  if (size >= kSmallMin) pushSmall(heap, block);
}

// A run of the sub-heaps for an area: the first of the run chain, else the rest of the newest
// sub-heap, else a new sub-heap (which may collect or grow the heap). At most `want` bytes are
// taken, at least `need`; the header address, its size in *outSize, or 0.
OO_NO_SANITIZE_ADDRESS
static u32* takeArea(ooMemory* heap, u32 need, u32 want, u32* outSize) {
  // A medium block may not fit the first runs: a few that cannot hold every block go to the
  // class lists, out of the way, before a sub-heap is carved or made.
  u32** link = &heap->fSmallRun;
  for (int i = 0; i < kRunSearch && *link != 0 && sizeOf(*link) < need; i++) {
    u32* run = *link;
    if (sizeOf(run) >= kAreaMin) {
      link = (u32**)&run[1];
      continue;
    }
    *link = (u32*)run[1];
    splitToClasses(heap, run);
  }
  u32* run = *link;
  u32* area = 0;
  if (run != 0 && sizeOf(run) >= need) area = carveRunAt(heap, link, sizeOf(run) < want ? sizeOf(run) : want);
  if (area == 0) {
    u32* rest = heap->fSubHeapRest;
    if (rest == 0 || sizeOf(rest) < need) {
      // The request may collect or grow the heap; it fails when neither finds room.
      u32* subHeap = ooMemory::AllocBlock(heap, kSubHeapRequest, 0);
      if (subHeap == 0) return 0;
      makeSubHeap(heap, subHeap);
      rest = heap->fSubHeapRest;
    }
    area = carveRest(heap, sizeOf(rest) < want ? sizeOf(rest) : want);
  }
  if (area != 0) *outSize = sizeOf(area);
  return area;
}

OO_NO_SANITIZE_ADDRESS
void ooTLAB_Retire(ooMemory* heap, ooTLAB* area) {
  u32* top = area->fTop;
  if (top == 0) return;
  heap->fObjectCount += area->fObjects;
  u32 rest = (u32)((u8*)area->fEnd - (u8*)top);
  if (rest != 0) {
    *top = rest;
    heap->fUsed -= rest;
    heap->fObjectBytesSinceFull -= rest < heap->fObjectBytesSinceFull ? rest : heap->fObjectBytesSinceFull;
    if ((area->fFlags & ooHeapBlockHeader::kYoung) != 0) {
      heap->fYoungBytes -= rest < heap->fYoungBytes ? rest : heap->fYoungBytes;
    }
    // A rest too short for an area would only stand in the way of the runs that are not.
    if (rest > kSmallLimit && rest < kAreaMin && !heap->fKeepSmallFrees) splitToClasses(heap, top);
    else ooMemory::AddFreeSmall(heap, top);
  }
  *area = ooTLAB();
}

void ooTLAB_RetireAll(ooMemory* heap) {
  for (ooThreadUnix* thread = ooThreadQueue::GetFirstThread(); thread != 0; thread = thread->fThreadQueue_next) {
    ooTLAB_Retire(heap, &thread->fTLAB);
  }
  ooThreadUnix* self = ooThread_GetCurrent();
  if (self != 0) ooTLAB_Retire(heap, &self->fTLAB);
}

void ooTLAB_Release(ooThreadUnix* thread) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0 || thread->fTLAB.fTop == 0) return;
  lock(heap);
  ooTLAB_Retire(heap, &thread->fTLAB);
  unlock(heap);
}

OO_NO_SANITIZE_ADDRESS
bool ooTLAB_Refill(ooMemory* heap, ooThreadUnix* thread, u32 blockSize) {
  if (ooMemory::sNoSmallHeap || heap != ooMemory::sJavaHeap || heap->fGrowBy == 0) return false;
  lock(heap);
  ooTLAB* area = &thread->fTLAB;
  ooTLAB_Retire(heap, area);
  // Under the stress seam every allocation takes the locked path, which counts it.
  if (ooOptions::sInstance.fStressGC || ooMemory_sStress.fEvery != 0) {
    unlock(heap);
    return false;
  }
  collectIfDue(heap);
  checkThreshold(heap, blockSize);
  if (heap->fMaxSize - heap->fUsed < heap->fSoftThreshold) heap->fSoftRequest |= 1;
  u32 size = 0;
  u32* start = takeArea(heap, blockSize + 4, kAreaSize, &size);
  // An area ends on an 8-byte boundary where it can, its last word left as a headed fragment:
  // the address sanitizer's shadow covers 8 bytes, and two owners' areas must not share one.
  if (start != 0 && (((u32)start + size) & 4) != 0 && size >= blockSize + 8) {
    size -= 4;
    *at(start, size) = 4;
  }
  ooMemory::Block* map = start != 0 ? ooMemory::FindBlockMap(heap, (u32)(start + 1)) : 0;
  if (map != 0) {
    ooHeapBlock_Unpoison(start, size);
    memset(start, 0, size);
    *start = size | kTLABRest;
    ooHeapBlock_Poison(start + 1, size - 4);
    area->fTop = start;
    area->fEnd = at(start, size);
    area->fFlags = ooHeapBlockHeader::kObject | (ooMemory::sYoungActive ? ooHeapBlockHeader::kYoung : 0);
    area->fBits = (u32*)map->fObjectMap;
    area->fMapBase = map->fStart - 4;
    area->fObjects = 0;
    u32 firstWord = ((u32)start - map->fStart) >> 7, lastWord = ((u32)start + size - 1 - map->fStart) >> 7;
    if (map->fMinWord == 0xFFFFFFFF || firstWord < map->fMinWord) map->fMinWord = firstWord;
    if (lastWord > map->fMaxWord) map->fMaxWord = lastWord;
    heap->fUsed += size;
    heap->fObjectBytesSinceFull += size;
    if (ooMemory::sYoungActive) {
      heap->fYoungBytes += size;
      markYoungCards(heap, (u32)start, (u32)start + size);
    }
    noteUsed(heap);
  } else if (start != 0) {
    // A sub-heap outside every map cannot be: the heap is collectable.
    *start = size;
  }
  unlock(heap);
  ooGCEvent_Deliver();
  ooMemoryNotification_Flush(heap);
  return area->fTop != 0;
}

// ---------------------------------------------------------------------------------
// Freeing

ooMemory* ooMemory::Release(ooMemory* heap, void* payload) {
  if (sFreeDisabled || heap == 0 || !heap->fReady) return heap;
  FreeMem(heap, payload);
  return heap;
}

void ooMemory::FreeMem(ooMemory* heap, void* payload) {
  lock(heap);
  FreeMemLocked(heap, payload);
  unlock(heap);
}

OO_NO_SANITIZE_ADDRESS
void ooMemory::FreeMemLocked(ooMemory* heap, void* payload) {
  u32* header = ooHeapBlock_Header(payload);
  if (ooHeapBlock_Type(header) == ooHeapBlockHeader::kFree) ooMemory_DebugMessage("FreeMem(): bad pointer in free\n");
  else FreeBlock(heap, header);
}

OO_NO_SANITIZE_ADDRESS
void ooMemory::FreeBlock(ooMemory* heap, u32* header) {
  u32 size = sizeOf(header);
  u32 type = ooHeapBlock_Type(header);
  void* payload = header + 1;
  *header = size;
  if (type == ooHeapBlockHeader::kObject) {
    u32 vtable = *(u32*)payload & ~3u;
    void* klass = vtable != 0 ? *(void**)vtable : 0;
    if (klass == heap->fClassClass) heap->fClassCount--;
    else heap->fObjectCount--;
    heap->fFreedBytes += size;
    SetObjectBit(heap, payload, false);
  } else {
    heap->fRawBytes -= size;
  }
  heap->fUsed -= size;
  bool medium = !isSmall(size) && ooHeapBlock_IsMedium(header);
  ooHeapBlock_Poison(payload, size - 4);
  if (isSmall(size)) {
    if (!heap->fKeepSmallFrees) pushSmall(heap, header);
    return;
  }
  // A medium block lies in a sub-heap: it becomes a free run there.
  if (medium) {
    AddFreeSmall(heap, header);
    return;
  }
  Coalesce(heap, header);
}

OO_NO_SANITIZE_ADDRESS
void ooMemory::AddFreeSmall(ooMemory* heap, u32* header) {
  u32 size = sizeOf(header);
  if (heap->fKeepSmallFrees) return;
  if (size > kSmallLimit) {
    header[1] = (u32)heap->fSmallRun;
    heap->fSmallRun = header;
  } else if (size >= kSmallMin) {
    pushSmall(heap, header);
  }
}

OO_NO_SANITIZE_ADDRESS
void ooMemory::Coalesce(ooMemory* heap, u32* header) {
  u32* start = header;
  u32 total = sizeOf(header);
  u32 previousSize = header[-1] & kSizeLimit;
  if (previousSize != 0) {
    u32* previous = (u32*)((u8*)header - previousSize);
    if (ooHeapBlock_Type(previous) == ooHeapBlockHeader::kFree) {
      TreeRemove(heap, previous, &heap->fFreeTree);
      start = previous;
      total += previousSize;
    }
  }
  u32* next = at(header, sizeOf(header));
  if (*next != 0 && ooHeapBlock_Type(next) == ooHeapBlockHeader::kFree) {
    TreeRemove(heap, next, &heap->fFreeTree);
    total += sizeOf(next);
  }
  *start = total;
  *at(start, total - 4) = total;
  TreeInsert(heap, start, &heap->fFreeTree);
  u32* cursor = heap->fSweepCursor;
  if (cursor != 0 && cursor > start && cursor < at(start, total)) heap->fSweepCursor = start;
}

// ---------------------------------------------------------------------------------
// Collection triggers

// The young generation is -Xgcyoungsize (or -Xmx's share of it, else 409,600 bytes), or a tenth
// of the heap when that is less. Unless -Xgcyoungsize named it, the target the collector grows
// from the survival it measures (ooMemory_AdaptYoungTarget) takes over once it is larger.
static bool adaptiveYoung() { return !ooOptions::sInstance.fGCYoungSizeGiven; }

static u32 youngLimit(ooMemory* heap) {
  u32 limit = ooOptions::sInstance.fGCYoungSize != 0 ? ooOptions::sInstance.fGCYoungSize : kDefaultYoungSize;
  if (heap->fHeapSize / 10 < limit) limit = heap->fHeapSize / 10;
  if (adaptiveYoung() && heap->fYoungTarget > limit) limit = heap->fYoungTarget;
  return limit;
}

int ooMemory::ShouldCollectYoung(ooMemory* heap) {
  if (!heap->fCollectable) return 0;
  return heap->fYoungBytes >= youngLimit(heap) ? 1 : 0;
}

void ooMemory_AdaptYoungTarget(ooMemory* heap, u32 youngBytes, u32 reclaimed) {
  if (!adaptiveYoung() || youngBytes == 0) return;
  u32 survived = reclaimed < youngBytes ? youngBytes - reclaimed : 0;
  // Few survivors: a larger young generation costs no more marking and saves collections. Up to
  // three tenths of the maximum heap, about a serial collector's young generation.
  if (survived > youngBytes / 8) return;
  u32 cap = (u32)((u64)heap->fMaxSize * 3 / 10);
  if (cap < kDefaultYoungSize) cap = kDefaultYoungSize;
  u32 limit = youngLimit(heap);
  heap->fYoungTarget = limit > cap / 2 ? cap : limit * 2;
}

int ooMemory::ShouldCollect(ooMemory* heap) {
  if (!heap->fCollectable) return 0;
  u32 divisor = heap->fFreeSpaceDivisor != 0 ? heap->fFreeSpaceDivisor : 3;
  // A grown young generation's bytes are the next young collection's business: they count neither
  // as growth since the last full collection nor against the free space.
  u32 young = sYoungActive && adaptiveYoung() && heap->fYoungTarget != 0 ? heap->fYoungBytes : 0;
  i32 pending = (i32)(heap->fObjectBytesSinceFull - heap->fFreedBytes - heap->fYoungBytes + heap->fFinalizingBytes);
  i32 share = (i32)((heap->fObjectBytesSinceFull - young) >> 3);
  i32 due = pending > share ? pending : share;
  u32 freeTerm = (heap->fHeapSize - heap->fUsed + young + heap->fRootBytes) / divisor;
  return due >= (i32)freeTerm ? 1 : 0;
}
