// The full collector's costs, for comparing later changes: collection time with 10k, 100k and
// 500k live objects, nanoseconds per marked object and per swept (freed) block, allocation
// throughput with collections (against bench_heap's without), and a compacting collection of a
// half-fragmented heap against a plain one. Then the young generation: the pause of a young
// collection with 1% and 10% of 100,000 new objects surviving (held by an old array) against a
// full collection of the same heap, and the write barrier's cost per reference store against a
// plain store. Objects are core-class instances made from C++:
// Object[3] nodes each holding three java/lang/Object leaves, hung from one rooted Object[]. A
// phase named as the argument runs alone (full, sweep, alloc, compact, young; none: the start-up
// only, for tools/bench_icount.sh).
//   qemu-i386 -R 0xc0000000 build/product/bench_gc [phase]
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "launcher/ooVM.h"
#include "memory/ooCollector.h"
#include "memory/ooMemory.h"
#include "memory/ooObjectTable.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

u64 nowNanos() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (u64)now.tv_sec * 1000000000u + (u64)now.tv_nsec;
}

ooClass* sObject;
ooClass* sObjectArray;

ooArray* newArray(i32 length) { return ooArray_New(sObjectArray, length); }

// A rooted Object[] of `nodes` Object[3], each with three Objects: 4 x nodes + 1 objects.
ooArray* buildLive(u32 nodes) {
  ooArray* root = (ooArray*)ooMemory_AddGlobalRef(newArray((i32)nodes));
  for (u32 i = 0; i < nodes; i++) {
    ooArray* node = newArray(3);
    ooMemory_SetReference(root, &root->fObject[i], node);
    for (i32 j = 0; j < 3; j++) {
      ooObject* leaf = ooClass_NewInstance(sObject, 0);
      node = (ooArray*)root->fObject[i];
      ooMemory_SetReference(node, &node->fObject[j], leaf);
    }
  }
  return root;
}

void drop(ooArray* root) { ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, root); }

// Milliseconds of one full collection, the best of three.
double collectMillis() {
  double best = 1e30;
  for (int i = 0; i < 3; i++) {
    ooThread_GetCurrent()->fResultObject = 0;
    u64 start = nowNanos();
    ooMemory::RequestGC(ooMemory::sJavaHeap, kGCFull);
    double ms = (double)(nowNanos() - start) / 1e6;
    if (ms < best) best = ms;
  }
  return best;
}

double oneCollectMillis() {
  ooThread_GetCurrent()->fResultObject = 0;
  u64 start = nowNanos();
  ooMemory::RequestGC(ooMemory::sJavaHeap, kGCFull);
  return (double)(nowNanos() - start) / 1e6;
}

// Milliseconds of one collection with `survivors` of `made` new objects held by the old array
// `keep` (young collections are held off while they are made).
double youngHeapMillis(ooArray* keep, u32 made, u32 survivors, int reason) {
  ooMemory_StopCollection();
  u32 every = made / survivors;
  for (u32 i = 0, kept = 0; i < made; i++) {
    ooObject* object = ooClass_NewInstance(sObject, 0);
    if (i % every == 0 && kept < (u32)keep->fLength) ooMemory_SetReference(keep, &keep->fObject[kept++], object);
  }
  ooMemory_StartCollection(false);
  ooThread_GetCurrent()->fResultObject = 0;
  u64 start = nowNanos();
  ooMemory::RequestGC(ooMemory::sJavaHeap, reason);
  double ms = (double)(nowNanos() - start) / 1e6;
  for (i32 i = 0; i < keep->fLength; i++) keep->fObject[i] = 0;
  collectMillis();
  return ms;
}

// Nanoseconds per store of `rounds` stores into the array's first 1024 slots, alternating two
// values: plainly, or through the barrier.
double storeNanos(ooArray* array, ooObject* a, ooObject* b, u32 rounds, bool barrier) {
  u64 start = nowNanos();
  if (barrier) {
    for (u32 i = 0; i < rounds; i++) ooMemory_SetReference(array, &array->fObject[i & 1023], (i & 1) ? a : b);
  } else {
    ooObject* volatile* slots = (ooObject* volatile*)array->fObject;
    for (u32 i = 0; i < rounds; i++) slots[i & 1023] = (i & 1) ? a : b;
  }
  return (double)(nowNanos() - start) / rounds;
}

}  // namespace

const char* sPhase = "";

bool runs(const char* phase) { return sPhase[0] == 0 || strcmp(sPhase, phase) == 0; }

int main(int argc, char** args) {
  if (argc > 1) sPhase = args[1];
  static char* argv[] = {(char*)"quirn", (char*)"-Xcompactgc", (char*)"-Xms4M", (char*)"-Xmx256M", (char*)"NoMainClass", 0};
  static ooVM vm;
  if (vm.Initialize(5, argv) != 0) {
    printf("the VM did not start\n");
    return 1;
  }
  ooMemory* heap = ooMemory::sJavaHeap;
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  sObject = nameSpace->fObjectClass;
  sObjectArray = nameSpace->fObjectArrayClass;
  heap->fCompact = 0;  // plain collections unless a case asks for compaction

  u32 sizes[] = {10000, 100000, 500000};
  double live[3] = {};
  if (runs("full")) {
    double base = collectMillis();
    printf("full collection of the start-up heap (%u objects): %.2f ms\n", heap->fObjectCount, base);
    for (int i = 0; i < 3; i++) {
      ooArray* root = buildLive(sizes[i] / 4);
      collectMillis();
      live[i] = collectMillis();
      printf("full collection, %u live objects: %.2f ms\n", sizes[i], live[i]);
      drop(root);
      collectMillis();
    }
    printf("marking: %.1f ns per live object\n", (live[2] - live[0]) * 1e6 / (sizes[2] - sizes[0]));
  }

  // Sweeping: the same graphs made garbage; the collection that frees them against one that
  // finds nothing to free.
  for (int i = 1; i < 3 && runs("sweep"); i++) {
    ooArray* root = buildLive(sizes[i] / 4);
    drop(root);
    double freeing = oneCollectMillis();
    double empty = collectMillis();
    printf("sweep of %u dead objects: %.2f ms (%.1f ns per freed block)\n", sizes[i], freeing,
           (freeing - empty) * 1e6 / sizes[i]);
  }

  // Allocation with collections: a window of 4096 live objects, one replaced per step, in the
  // heap as it is (it may not grow); then the same without collections (the heap grows instead).
  for (int collecting = 1; collecting >= 0 && runs("alloc"); collecting--) {
    const u32 kWindow = 4096, kSteps = 3000000;
    ooArray* window = (ooArray*)ooMemory_AddGlobalRef(newArray(kWindow));
    u32 savedMax = heap->fMaxSize;
    if (collecting) heap->fMaxSize = heap->fHeapSize;
    else ooMemory_StopCollection();
    u32 cycles = heap->fCycle;
    u64 start = nowNanos();
    u32 seed = 12345;
    for (u32 step = 0; step < kSteps; step++) {
      seed = seed * 1103515245u + 12345u;
      ooObject* object = (seed & 0x100) != 0 ? ooClass_NewInstance(sObject, 0) : (ooObject*)newArray(1 + (seed >> 24) % 12);
      ooMemory_SetReference(window, &window->fObject[(seed >> 8) % kWindow], object);
    }
    double ns = (double)(nowNanos() - start) / kSteps;
    printf("allocation %s: %.1f ns per object (%u collections, heap %u KiB)\n",
           collecting ? "with collections" : "without collection", ns, heap->fCycle - cycles, heap->fHeapSize / 1024);
    if (!collecting) ooMemory_StartCollection(false);
    heap->fMaxSize = savedMax;
    drop(window);
    collectMillis();
  }

  // Compaction of a half-fragmented heap: every other node dropped and freed, then a plain
  // collection of what is left against a compacting one.
  if (runs("compact")) {
    ooArray* root = buildLive(100000 / 4);
    for (u32 i = 1; i < 25000; i += 2) root->fObject[i] = 0;
    oneCollectMillis();
    double plain = collectMillis();
    heap->fCompact = 1;
    heap->fCompactAggressive = 1;
    ooMemory_sCompactionDone = 0;
    double compacting = oneCollectMillis();
    printf("12,500 nodes (50,000 objects) left in a half-fragmented heap: %.2f ms plain, %.2f ms compacting (%s)\n",
           plain, compacting, ooMemory_sObjectsMoved ? "objects moved" : "nothing moved");
    heap->fCompactAggressive = 0;
    heap->fCompact = 0;
    drop(root);
  }

  // The young generation over an old heap of 100,000 live objects.
  if (runs("young")) {
    while (!ooMemory::sYoungActive) collectMillis();
    ooArray* old = buildLive(100000 / 4);
    ooArray* keep = (ooArray*)ooMemory_AddGlobalRef(newArray(10000));
    collectMillis();
    const u32 kMade = 100000;
    u32 shares[] = {100, 10};
    for (u32 share : shares) {
      double young = youngHeapMillis(keep, kMade, kMade / share, kGCRoutine);
      double full = youngHeapMillis(keep, kMade, kMade / share, kGCFull);
      printf("%u new objects, %u%% surviving, 100,000 old: young collection %.2f ms, full collection %.2f ms\n", kMade,
             100 / share, young, full);
    }
    // Reference stores into the old array: plain, through the barrier with an old value, and
    // with a young value (the card's locked OR).
    const u32 kStores = 20000000;
    ooObject* oldValue = old->fObject[0];
    ooObject* youngA = ooClass_NewInstance(sObject, 0);
    ooMemory_SetReference(keep, &keep->fObject[9998], youngA);
    ooObject* youngB = ooClass_NewInstance(sObject, 0);
    ooMemory_SetReference(keep, &keep->fObject[9999], youngB);
    double plain = storeNanos(keep, youngA, youngB, kStores, false);
    double oldStores = storeNanos(keep, oldValue, oldValue, kStores, true);
    double youngStores = storeNanos(keep, youngA, youngB, kStores, true);
    printf("reference store: %.2f ns plain, %.2f ns with the barrier (old value), %.2f ns (young value into an old "
           "array)\n", plain, oldStores, youngStores);
    drop(keep);
    drop(old);
  }
  return 0;
}
