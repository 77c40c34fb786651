// Allocation and freeing throughput of the heaps, for comparing later changes: small and
// large blocks in LIFO and random order on a private heap, and the native front-ends
// against the C library. Prints nanoseconds per allocate-and-free pair.
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include <new>

#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"
#include "options/ooOptions.h"
#include "platform/ooCriticalSection.h"

namespace {

const u32 kLive = 4096;  // blocks held at once

u64 nowNanos() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (u64)now.tv_sec * 1000000000u + (u64)now.tv_nsec;
}

// Small deterministic generator, so that every run does the same work.
u32 sSeed = 12345;
u32 nextRandom() {
  sSeed = sSeed * 1103515245u + 12345u;
  return sSeed >> 8;
}

typedef void* (*AllocFn)(void* context, u32 size);
typedef void (*FreeFn)(void* context, void* block);

void* heapAlloc(void* context, u32 size) { return ooMemory_AllocMemNoThrow((ooMemory*)context, size); }
void heapFree(void* context, void* block) { ooMemory::Release((ooMemory*)context, block); }
void* libraryAlloc(void*, u32 size) { return malloc(size); }
void libraryFree(void*, void* block) { free(block); }
void* operatorAlloc(void*, u32 size) { return ::operator new(size); }
void operatorFree(void*, void* block) { ::operator delete(block); }

// Fills a window of live blocks, then replaces one block per step: the newest (LIFO) or
// a random one. Answers nanoseconds per replaced block.
double run(AllocFn alloc, FreeFn release, void* context, u32 minSize, u32 maxSize, bool randomOrder, u32 steps) {
  static void* live[kLive];
  sSeed = 12345;
  for (u32 i = 0; i < kLive; i++) live[i] = alloc(context, minSize + nextRandom() % (maxSize - minSize + 1));
  u64 start = nowNanos();
  for (u32 step = 0; step < steps; step++) {
    u32 index = randomOrder ? nextRandom() % kLive : kLive - 1;
    release(context, live[index]);
    live[index] = alloc(context, minSize + nextRandom() % (maxSize - minSize + 1));
    if (live[index] == 0) {
      printf("allocation failed at step %u\n", step);
      exit(1);
    }
  }
  u64 elapsed = nowNanos() - start;
  for (u32 i = 0; i < kLive; i++) release(context, live[i]);
  return (double)elapsed / steps;
}

ooMemory* privateHeap() {
  void* storage = ::operator new(sizeof(ooMemory));
  ooMemory* heap = new (storage) ooMemory(0x100000, 0x400000, false);
  heap->fMaxSize = 0x10000000;
  heap->fReady = 1;
  return heap;
}

}  // namespace

int main(int argc, char** argv) {
  u32 steps = argc > 1 ? (u32)strtoul(argv[1], 0, 10) : 200000;
  if (steps == 0) steps = 1;
  ooMemory_InitGlobals();
  struct Case {
    const char* fName;
    u32 fMin, fMax;
    bool fRandom;
  };
  const Case cases[] = {
    {"small 8-44 bytes, LIFO", 8, 44, false},
    {"small 8-44 bytes, random", 8, 44, true},
    {"large 64-4096 bytes, LIFO", 64, 4096, false},
    {"large 64-4096 bytes, random", 64, 4096, true},
    {"mixed 8-65536 bytes, random", 8, 65536, true},
  };
  printf("%-32s %12s %12s\n", "blocks", "heap ns", "malloc ns");
  // Every allocation and every free takes the heap lock once: the floor of the figures below.
  ooCriticalSectionMD lock;
  ooCriticalSection_Init(&lock, "bench");
  u64 start = nowNanos();
  for (u32 i = 0; i < steps; i++) {
    ooCriticalSection_Enter(&lock);
    ooCriticalSection_Leave(&lock);
  }
  printf("%-32s %12.1f\n", "two heap lock enter/leave pairs", 2.0 * (double)(nowNanos() - start) / steps);
  for (const Case& c : cases) {
    double heap = run(heapAlloc, heapFree, privateHeap(), c.fMin, c.fMax, c.fRandom, steps);
    double library = run(libraryAlloc, libraryFree, 0, c.fMin, c.fMax, c.fRandom, steps);
    printf("%-32s %12.1f %12.1f\n", c.fName, heap, library);
  }

  // The front-ends on the native heap (default sizes).
  char* vmArgv[] = {(char*)"bench", 0};
  ooOptions::EarlyPass(&ooOptions::sInstance, 1, vmArgv);
  ooMemory_Startup();
  double operators = run(operatorAlloc, operatorFree, 0, 8, 256, true, steps);
  printf("%-32s %12.1f\n", "operator new/delete 8-256 bytes", operators);
  return 0;
}
