// Thread-local allocation areas: a free run inside a small-block sub-heap from which one thread
// makes small and medium objects by bumping a pointer, without the heap lock. The area is taken and given
// back under the heap lock; every collection gives back all areas while the world is stopped, so
// nothing but their owners ever writes inside them. Only a thread inside MustComplete bumps.
#ifndef OO_TLAB_H
#define OO_TLAB_H

#include "memory/ooHeapBlock.h"
#include "platform/ooTypes.h"

class ooMemory;
struct ooThreadUnix;

// One thread's area, kept in its record. [fTop, fEnd) is always one free block whose header (at
// fTop) carries kTLABRest, so that a heap walk under the lock sees a well-formed sub-heap at any
// moment. The area is zeroed when taken: a new object needs only its header and class word. The
// whole area counts as used (and as young bytes) from the moment it is taken; what is left is
// taken off again when it is given back.
struct ooTLAB {
  u32* fTop;       // header of the free rest; 0 when the thread has no area
  u32* fEnd;       // end of the area
  u32 fFlags;      // header bits of its objects: the object type, and young while young collection is active
  u32* fBits;      // the object-start bitmap of the area's segment
  u32 fMapBase;    // that segment's first address less 4: a header address minus it is the payload's offset
  u32 fObjects;    // objects made here, added to the heap's fObjectCount when the area is given back
};
static_assert(sizeof(ooTLAB) == 24, "allocation area record");

// The header bit of an area's free rest (free blocks never carry age bits otherwise): the heap
// verifier counts such a block as used.
static const u32 kTLABRest = ooHeapBlockHeader::kYoung;
// The largest block (header and footer included) made in an area: small and medium blocks.
static const u32 kTLABMaxBlock = kMediumMax;

// The block of an object of `bytes` payload bytes made in an area: small without a footer,
// medium with one; above kTLABMaxBlock when the area cannot hold it.
inline u32 ooTLAB_BlockSize(u32 bytes) {
  u32 block = ((bytes + 3) & ~3u) + 4;
  return block > kSmallLimit ? block + 4 : block;
}

// A zeroed object block of blockSize bytes (from ooTLAB_BlockSize, at most kTLABMaxBlock) with
// its class word, or 0 when the area has no room. The object-start bit is set last, after the
// header: a reader that finds it finds an object block.
inline void* ooTLAB_Bump(ooTLAB* area, u32 blockSize, u32 vtable) {
  u32* top = area->fTop;
  u32* next = (u32*)((u8*)top + blockSize);
  if (next >= area->fEnd) return 0;
  ooHeapBlock_Unpoison(top, blockSize + 4);
  *next = (u32)((u8*)area->fEnd - (u8*)next) | kTLABRest;
  area->fTop = next;
  top[1] = vtable;
  if (blockSize > kSmallLimit) next[-1] = blockSize | kMediumTag;
  // A walker that reads the object's header finds the rest's header and the class word in place.
  __asm__ __volatile__("" ::: "memory");
  *top = blockSize | area->fFlags;
  u32 offset = (u32)(uintptr_t)top - area->fMapBase;
  __atomic_fetch_or(&area->fBits[offset >> 7], 0x80000000u >> ((offset >> 2) & 31), __ATOMIC_RELAXED);
  area->fObjects++;
  return top + 1;
}

// Under the heap lock: gives back the thread's area and takes a new one that holds at least one
// block of blockSize bytes, running the collection triggers first (the world may be stopped and
// collected meanwhile). False when no area can be had now, and always under the stress seam
// (-Xstressgc, QUIRN_STRESSGC), which counts every allocation: the caller takes the locked path,
// which collects or throws. Only for the calling thread, inside MustComplete.
bool ooTLAB_Refill(ooMemory* heap, ooThreadUnix* thread, u32 blockSize);
// Gives back one area; the heap lock is held or the world stopped (so its owner is not inside
// ooTLAB_Bump).
void ooTLAB_Retire(ooMemory* heap, ooTLAB* area);
// Gives back every thread's area: the world is stopped and "ThreadQueue::Lock" held.
void ooTLAB_RetireAll(ooMemory* heap);
// A thread that ends (or detaches) gives back its area under the heap lock.
void ooTLAB_Release(ooThreadUnix* thread);

#endif
