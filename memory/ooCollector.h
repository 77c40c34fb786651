// The collector's shared state: the driver's counters and switches, the compaction flags the
// sweep and the driver pass between cycles, the checking build's stress seam, and the events
// that must wait until the world runs again. Everything here is written by the collecting
// thread with the Java heap's lock held; the switches are read without it.
#ifndef OO_COLLECTOR_H
#define OO_COLLECTOR_H

#include "platform/ooTypes.h"

class ooMemory;
struct ooObject;

// Collection reasons: bit 0 mark only, bit 1 compaction allowed regardless of fragmentation,
// bit 2 full.
enum : int {
  kGCRoutine = 0,
  kGCMarkOnlyBit = 1,
  kGCAggressiveBit = 2,
  kGCFullBit = 4,
  kGCFull = 4,
  kGCMarkOnly = 5,
  kGCFullCompact = 6,
};

// Driver state (ooCollect.cpp).
extern u32 ooMemory_sGCCount;          // collections of any heap, the number after "#"
extern u64 ooMemory_sGCTotalMillis;    // elapsed time of every collection
extern u8 ooMemory_sObjectsMoved;      // the last sweep moved objects: the next collection is full
extern u8 ooMemory_sCompactionDone;    // the last sweep compacted: the next sweep does not
extern u8 ooMemory_sCompactNext;       // compact at the next collection (ooMemory_SetCompactGC)
extern u32 ooMemory_sCompactionCount;  // compactions counted by -verbose:gcdetail
extern i32 ooMemory_sGCThreadPriority; // Java priority while collecting; 0 leaves it alone
extern ooMemory* ooMemory_sCollecting; // the heap being collected, 0 outside a collection
extern const char* ooMemory_sGCLabel;  // the running (else the last) collection's kind: "Full GC" or "GC"

// Reads norq.gcthread.priority once, at the end of start-up.
void ooMemory_ReadGCThreadPriority();
// 0: a collection starts (the current thread takes the GC priority); 1: it ended.
void ooMemory_SetCollectorPriority(int ended);
// QUIRNPROFILESYSTEM or -Xprofilesystem: 1 from the 41st call on.
int ooMemory_ProfileThisCycle();
void ooMemory_SetCompactGC(int flag);
// Start-up lowers the Java heap's collection-disable count (unless -Xnogc); shut-down raises
// it again.
void ooMemory_StartCollection(bool noGC);
void ooMemory_StopCollection();

// Stress seam of the checking build (QUIRN_STRESSGC=N[,K[,F]], or -Xstressgc for N = 1): a
// collection before every Nth allocation in a collectable heap, the heap verified before and
// after every collection (the first report ends the VM with "NORQ Fatal Error: Heap
// verification failed during GC." and status 1), and with -Xcompactgc every Kth collection
// compacts. Once young collection is active its collections are young except every Fth
// (default 4), and each young one is followed by ooMemory_CheckAfterYoung. fEvery 0: off. The product build reads neither the variable nor the option's
// verification.
struct ooGCStress {
  u32 fEvery;         // collect before every fEvery-th allocation, 0 = off
  u32 fCompactEvery;  // with compaction configured, every fCompactEvery-th collection compacts
  u32 fFullEvery;     // with young collection active, every fFullEvery-th routine one is full
  u32 fRoutine;       // routine collections counted for fFullEvery
  u32 fAllocations;   // allocations counted since the last stress collection
  u8 fVerify;         // verify the heap around each collection
};
extern ooGCStress ooMemory_sStress;
// Reads QUIRN_STRESSGC and -Xstressgc into ooMemory_sStress (start-up; tests call it again).
void ooMemory_ConfigureStress();
// True when this allocation should be preceded by a stress collection.
bool ooMemory_StressDue(ooMemory* heap);

// Events the collector owes the debugger and a profiling agent. They are queued while the
// world is stopped and delivered by the collecting thread after it resumed the world and left
// the heap lock (their receivers take locks of their own).
enum ooGCEventKind : u8 { kGCEventClassUnload = 1, kGCEventObjectFree = 2 };
// Which events are wanted: class unloads when a debugger is attached, object frees when the
// agent asked for them. A test may set the sink, which then receives every event.
bool ooGCEvent_Wanted(ooGCEventKind kind);
void ooGCEvent_QueueClassUnload(const char* signature);
void ooGCEvent_QueueObjectFree(u32 objectID);
void ooGCEvent_Deliver();
extern void (*ooGCEvent_sSink)(ooGCEventKind kind, const char* signature, u32 objectID);

// Marking shared by the full and the young collector (ooMark.cpp); the world is stopped.
// Begin empties the stack; Push marks and stacks an object, draining beyond 30 entries; Drain
// empties the stack (rescanning after an overflow); MarkGlobalRoots marks what global
// references hold (a young one is scanned and promoted whatever its mark) and answers their
// bytes.
void ooMemory_MarkBegin(ooMemory* heap);
void ooMemory_MarkEnd();
void ooMemory_MarkPush(ooMemory* heap, ooObject* object);
void ooMemory_MarkDrain(ooMemory* heap);
u32 ooMemory_MarkGlobalRoots(ooMemory* heap);
// After the roots: references, finalization and weak handles settled (ooReference_Settle).
// Dead means unmarked, and in a young collection (fYoungCollecting) also young: old objects are
// not traced there.
void ooMemory_SettleUnreachable(ooMemory* heap);
// While set, marking promotes nothing and hands every reference it follows to the hook with
// the object being scanned (0 for a root): the stress seam's check after a young collection.
extern void (*ooMemory_sMarkCheckHook)(ooMemory* heap, ooObject* holder, ooObject* value);

// The young generation (ooYoung.cpp). Young collection: marks from global references, the
// class world, dirty older cards and the threads, settles finalization and weak handles, then
// (without the mark-only bit) sweeps the young cards.
void CollectYoungGeneration(ooMemory* heap, int reason);
void QuickSweep(ooMemory* heap);
// After a mark-only full collection: young marked objects are unmarked and old unmarked ones
// become young, as the next young collection expects.
void ooMemory_ResetMarksForYoung(ooMemory* heap);
// Every card of the older-card table cleared (a full collection).
void ooMemory_ClearOlderCards(ooMemory* heap);
// After a young collection that reclaimed `reclaimed` of `youngBytes` young bytes: without
// -Xgcyoungsize, few survivors double the heap's young target, up to a quarter of its maximum.
void ooMemory_AdaptYoungTarget(ooMemory* heap, u32 youngBytes, u32 reclaimed);
// Sets the young card of a payload address, widening the young card range (heap lock held).
void ooMemory_SetYoungCard(ooMemory* heap, void* payload);
// The stress seam's check after a young collection (checking build): a full marking that
// follows every reference without promoting; a reference to something that is no object, or
// an old object holding a young one with its older card clear, ends the VM. The marks are
// left as the next young collection expects.
void ooMemory_CheckAfterYoung(ooMemory* heap);

// -Xincgc: a request handed to the "IncrementalGC" thread (ooIncrementalGC.cpp); answers its
// result. Only while that thread runs and the caller holds the heap lock at depth 0 or 1.
bool ooMemory_CanHandOff(ooMemory* heap);
u32 ooMemory_HandOff(ooMemory* heap, int reason);


// Test seams of the mark stack and the collector's try frame: an entry limit (0 = none) that
// growth may not pass, and a call made inside the full collection (0 = none).
extern u32 ooMemory_sMarkStackMaxEntries;
extern void (*ooMemory_sInCollectionHook)(ooMemory* heap);

#endif
