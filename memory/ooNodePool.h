// Fixed-size node pools: 12-byte nodes carved from chunks of 1000, freed nodes kept on a
// free list and reused first. ooNodePool takes chunks from the native heap, the ID and
// forward pools from system blocks. A pool is never locked: its owner guards it.
#ifndef OO_NODE_POOL_H
#define OO_NODE_POOL_H

#include <stddef.h>

#include "platform/ooTypes.h"

// A chunk: 1000 nodes of three words, then the link to the chunk made before it.
struct ooMemoryChunk {
  static const u32 kNodes = 1000;
  u32 fNode[kNodes][3];
  ooMemoryChunk* fNext;
};
static_assert(offsetof(ooMemoryChunk, fNode) == 0, "chunk layout");
static_assert(offsetof(ooMemoryChunk, fNext) == 12000, "chunk layout");
static_assert(sizeof(ooMemoryChunk) == 12004, "chunk layout");

// Pool header: 0 vtable, 4 newest chunk, 8 free list, 12 nodes used in the newest chunk,
// 16 chunk capacity in nodes. Free nodes link through node word 2.
// Virtual slots: destructor, deleting destructor, Refill.
class ooNodePool {
 public:
  ooNodePool();
  // Gives every chunk back to the native heap.
  virtual ~ooNodePool();
  // Called when the newest chunk is full, before a new one is made; may fill the free list.
  virtual void Refill();

  // A node: from the free list, else the next of the newest chunk, else a new chunk (words 0
  // and 1 of its nodes zeroed). Throws OutOfMemoryError when the native heap is exhausted.
  u32* Allocate();
  // Pushes the node on the free list.
  void Free(u32* node);

  ooMemoryChunk* fChunk;  // newest chunk, 0 when none
  u32* fFreeList;
  u32 fUsed;              // nodes handed out of fChunk
  u32 fCapacity;          // nodes per chunk
};

// The same pool for tables that live in system memory; free nodes link through word 1.
// Virtual slots: destructor, deleting destructor. A chunk that cannot be had ends the process.
class ooIDNodePool {
 public:
  ooIDNodePool();
  virtual ~ooIDNodePool();

  u32* Allocate();
  void Free(u32* node);
  // Returns every chunk to system memory; the pool is empty again.
  void ReleaseAll();

  ooMemoryChunk* fChunk;
  u32* fFreeList;
  u32 fUsed;
  u32 fCapacity;
};

class ooForwardNodePool : public ooIDNodePool {
 public:
  ~ooForwardNodePool() override;
};

static_assert(sizeof(ooNodePool) == 20, "pool header layout");
static_assert(sizeof(ooIDNodePool) == 20, "pool header layout");

#endif
