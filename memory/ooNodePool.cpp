// Node pools; see the header.
#include "memory/ooNodePool.h"

#include "memory/ooNativeAlloc.h"

// Words 0 and 1 of every node of a new chunk are zero; word 2 is the free link of
// ooNodePool and is written before it is read.
static void clearNodes(ooMemoryChunk* chunk) {
  for (u32 i = 0; i < ooMemoryChunk::kNodes; i++) {
    chunk->fNode[i][0] = 0;
    chunk->fNode[i][1] = 0;
  }
}

ooNodePool::ooNodePool() : fChunk(0), fFreeList(0), fUsed(0), fCapacity(ooMemoryChunk::kNodes) {}

ooNodePool::~ooNodePool() {
  while (fChunk != 0) {
    ooMemoryChunk* next = fChunk->fNext;
    delete fChunk;
    fChunk = next;
  }
}

void ooNodePool::Refill() {}

u32* ooNodePool::Allocate() {
  if (fFreeList == 0 && fChunk != 0 && fUsed >= fCapacity) Refill();
  // Tested again because Refill may have added nodes. A reused node keeps words 0 and 1 as Free
  // found them; only a new chunk is zeroed.
  if (fFreeList != 0) {
    u32* node = fFreeList;
    fFreeList = (u32*)node[2];
    return node;
  }
  // With no frees, call 1000 returns node 999 and leaves fUsed at 1000; call 1001 makes a chunk,
  // resets fUsed to 0 and returns node 0 of it.
  if (fChunk == 0 || fUsed >= fCapacity) {
    ooMemoryChunk* chunk = new ooMemoryChunk;
    clearNodes(chunk);
    chunk->fNext = fChunk;
    fChunk = chunk;
    fUsed = 0;
  }
  return fChunk->fNode[fUsed++];
}

void ooNodePool::Free(u32* node) {
  node[2] = (u32)fFreeList;
  fFreeList = node;
}

ooIDNodePool::ooIDNodePool() : fChunk(0), fFreeList(0), fUsed(0), fCapacity(ooMemoryChunk::kNodes) {}

ooIDNodePool::~ooIDNodePool() { ReleaseAll(); }

u32* ooIDNodePool::Allocate() {
  if (fFreeList != 0) {
    u32* node = fFreeList;
    fFreeList = (u32*)node[1];
    return node;
  }
  if (fChunk == 0 || fUsed >= fCapacity) {
    // A system block bypasses the native heap, so GetKeyID can get here while holding fIDMapLock
    // without starting a collection.
    ooMemoryChunk* chunk = (ooMemoryChunk*)ooMemory_AllocSystemBlock(sizeof(ooMemoryChunk));
    clearNodes(chunk);
    chunk->fNext = fChunk;
    fChunk = chunk;
    fUsed = 0;
  }
  return fChunk->fNode[fUsed++];
}

void ooIDNodePool::Free(u32* node) {
  node[1] = (u32)fFreeList;
  fFreeList = node;
}

void ooIDNodePool::ReleaseAll() {
  while (fChunk != 0) {
    ooMemoryChunk* next = fChunk->fNext;
    ooMemory_FreeSystemBlock(fChunk);
    fChunk = next;
  }
  // The free list ran through the released chunks; keeping it would hand out nodes in memory
  // already given back.
  fFreeList = 0;
  fUsed = 0;
  fCapacity = ooMemoryChunk::kNodes;
}

ooForwardNodePool::~ooForwardNodePool() {}
