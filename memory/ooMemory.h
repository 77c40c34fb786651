// The Memory object: one heap (Java objects, native blocks or system tables) made of
// segments, with its free tree, small-block lists, object-start maps and card tables,
// and the global heaps set up at start-up. Every field is guarded by the heap's lock
// (fLock): the Java and native heaps share the system heap's lock.
#ifndef OO_MEMORY_H
#define OO_MEMORY_H

#include "memory/ooHeapBlock.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooSemaphore.h"
#include "platform/ooSysMem.h"
#include "platform/ooTypes.h"

struct ooObject;
struct ooThread;
struct ObjectRef;
class ooMemory;
class ooObjectTable;

// One record per block handed to a heap walk's callback.
struct ooMemoryWalkRecord {
  u32 fKind;     // 0 segment, 1 free or zero word, 2 raw, 3 sub-heap, 4 object
  u32 fAddress;  // segment address, or the block's payload
  u32 fSize;     // segment length word, or block size (0 for a zero word)
  u32 fClass;    // an object's class record, else 0
};
// Answers 0 to stop the walk.
typedef int (*ooMemoryWalkCallback)(ooMemoryWalkRecord* record);

// One row of the native-usage table: what an owner has accounted in one category.
struct ooNativeUsage {
  u32 fBytes;
  u32 fCount;
};

// Categories of native data, in table order.
enum ooNativeCategory {
  kNativeByteCode,
  kNativeConstPool,
  kNativeOffscreenImages,
  kNativeBitmaps,
  kNativeNWT,
  kNativeStaticData,
  kNativeVTables,
  kNativeCVTables,
  kNativeITables,
  kNativeClassMeta,
  kNativeGCTables,
  kNativeGCStaticTables,
  kNativeMethodBlocks,
  kNativeFieldBlocks,
  kNativeVMHashes,
  kNativeGeneratedCode,
  kNativeJarFileNameTables,
  kNativeJarFileTables,
  kNativeCategoryCount
};

// A stand-in for the collector that RequestGC calls instead of ooMemory::Collect while it is
// set (reason as for RequestGC); answers the bytes reclaimed. Tests of the allocator only.
typedef u32 (*ooMemoryCollectHook)(ooMemory* heap, int reason);

class ooOutputStream;
struct ooClass;
struct ooString;

// The card tables of a heap as the write barrier sees them: base, bounds and both tables,
// published together by one pointer store and never changed afterwards. Heap growth makes a
// new descriptor and retires the old one; retired ones are merged into the current tables and
// freed only while the world is stopped (no barrier can be running then).
struct ooCardTable {
  u32 fLow;                // address of the first card (page aligned)
  u32 fHigh;               // end of the covered range
  u32* fOlder;             // written by mutators with a locked OR
  u32* fYoung;             // written under the heap lock only
  u32 fBytes;              // bytes of each table
  ooCardTable* fRetired;   // older descriptors waiting for a world stop (current one only)
};

class ooMemory {
 public:
  // Object-start map of one segment of a collectable heap; the bitmap follows the
  // record in the same system-heap block. One bit per word, most significant first.
  struct Block {
    u32 fStart;      // first address covered: the segment's start
    u32 fEnd;        // fStart + segment length
    u32 fMinWord;    // lowest bitmap word index changed since the map was cleared
    u32 fMaxWord;    // highest bitmap word index changed
    u32 fObjectMap;  // address of the bitmap, (length / 32) + 1 bytes
    u32 fNext;       // next map of the heap

    // The first object start of the map from the bitmap word covering `from` to the one
    // covering `to` (most significant bit first): 1 and its payload address in *out, else 0.
    static int FirstObject(Block* map, u32 from, u32 to, u32* out);
  };

  ooMemory(u32 growBy, u32 initialSize, bool collectable);

  void* fGCLog;                // 0 when logging is off
  u8 fReady;                   // the heap may serve requests
  ooCriticalSectionMD* fLock;    // the heap lock: fOwnLock, or the system heap's
  ooCriticalSectionMD fOwnLock;  // "Memory::AllocLock"
  u32* fFreeTree;              // header of the root of the free tree, 0 when empty
  u32 fGrowBy;                 // growth step in bytes; 0 = never grows
  u32 fObjectCount;            // live object blocks that are not class records
  u32 fClassCount;             // live class records
  u32 fLastFreedObjects;
  u32 fLastFreedBytes;
  u32* fHeapList;              // first segment
  u32* fSmallFree[kSmallClassCount];   // headers of free small blocks, by class
  u32* fSmallTails[kSmallClassCount];  // list tails while a sweep rebuilds the lists
  u32* fSubHeapRest;           // header of the uncarved rest of the newest sub-heap, or 0
  u32* fSmallRun;              // chain of free runs of 52 bytes or more (link: first payload word)
  u32* fSmallRunTail;
  u32* fSweepCursor;           // header the sweep is working on
  u32 fHeapSize;               // bytes in all segments
  u32 fUsed;                   // bytes in allocated object and raw blocks
  u32 fInitialSize;            // size of the first segment
  u8 fFirstSegmentMade;
  u32 fMaxSize;                // largest allowed fHeapSize
  u8 fCompact;
  u8 fCompactAggressive;
  u32 fCompactRatio;           // 1-100, 0 = not given
  u8 fYoungCollecting;
  u8 fPromoteOnMark;
  u8 fNoClassGC;
  u8 fKeepSmallFrees;          // freed small blocks are left for the sweep
  u32 fHighAddress;            // highest address covered by any segment
  u32 fLowAddress;             // lowest address covered: the base of the card tables
  u32 fFreeSpaceDivisor;       // 1-9, 0 = use 3
  u32* fOlderCards;
  u32* fYoungCards;
  u32 fYoungCardLow;           // lowest fYoungCards word in use, 0xffffffff when none
  u32 fYoungCardHigh;          // highest fYoungCards word in use
  u32 fCycle;                  // collections run on this heap
  u32 fFreedBytes;             // object bytes freed since the last collection ended
  u32 fFinalizingBytes;
  u32 fFinalizedCount;
  u32 fGCDisabled;             // collection is held off while non-zero
  u32 fRawBytes;
  u32 fObjectBytesSinceFull;
  u32 fYoungBytes;
  u32 fRootBytes;
  u32 fSweptFreeBytes;
  void* fWeakHandles;
  u32 fWeakHandleCount;
  void* fForwardTable;
  ooObject* fFinalizable;
  ooObject* fFinalizeQueue;
  u32 fFinalizePending;
  u8 fRunningFinalizer;
  u8 fFinalizeOnExit;
  u8 fFinalizerStop;
  u8 fCollectable;             // holds Java objects and is collected
  ooThread* fFinalizerThread;
  ooThread* fGCThread;
  void* fStringClass;
  void* fClassClass;
  u32 fMarkCapacity;           // mark-stack entries
  u32* fMarkTop;
  u32* fMarkLimit;             // grow the stack on reaching this (64 bytes before its end)
  u32* fMarkBase;
  Block* fHblocks;             // first object-start map
  void* fGlobalRefs;
  u32 fGlobalRefCount;
  u32 fMarkedValue;            // always 1
  u32 fFinalizableCount;
  u32 fFinalizableSeen;
  void* fIDMap;
  ooCriticalSectionMD* fIDMapLock;
  ooCriticalSectionMD fIDLock;   // "Memory::fMMrefLock"
  u8 fGCThreadStop;
  u32 fGCResult;
  u32 fPendingReasons;
  ooObject* fThresholdObject;
  u32 fThreshold;              // bytes, 0 = none
  u32 fRefListHead;
  u32 fRefListTail;
  u32 fSoftRequest;            // bit 0: clear soft references at the next collection
  u32 fSoftThreshold;
  u64 fCollectionThreshold;
  u64 fCollectionExceeded;
  u64 fUsageThreshold;
  u8 fUsageExceeded;
  u64 fCollectionThresholdCount;
  u64 fUsageThresholdCount;
  u64 fPeakUsed;
  u64 fUsedAfterGC;
  u32 fRequestedGCCount;
  u64 fRequestedGCMillis;
  u32 fAllocGCCount;
  u64 fAllocGCMillis;
  void* fNotifyQueue;
  ooCardTable* fCards;         // the barrier's view of the card tables, 0 without them
  u32 fQuickGCCount;           // young collections and their time (ms), for the "Quick" manager
  u64 fQuickGCMillis;
  // The object-start map of every 4 KiB page of the address space: a top table of 1024 leaves
  // (one per 4 MiB, made on first use and kept until the heap is disposed of), each of 1024
  // entries. An entry is the map of a segment that covers part of the page, with bit 0 set when
  // a second segment shares the page. 0 for a heap without maps. Read without the lock.
  u32** fMapPages;
  u32 fYoungTarget;            // young bytes after which a young collection is due (adaptive)

  // The heaps.
  static ooMemory* sSystemHeap;
  static ooMemory* sJavaHeap;
  static ooMemory* sNativeHeap;
  static ooMemory* sFrameHeap;
  static u32 sSystemChunkChain;  // first system chunk taken for a heap, linked through word 0
  static u8 sGenerational;
  static u8 sYoungActive;
  static u8 sNoSmallHeap;
  static u8 sFreeDisabled;
  static ooMemoryCollectHook sCollectHook;
  static ooNativeUsage sNativeUsage[kNativeCategoryCount];  // no lock of its own
  static const char* const sNativeUsageNames[kNativeCategoryCount];
  // Bytes of native-heap blocks the allocation front-ends hand out and take back, their peak and
  // when it was reached (ms; 0 after a reset). Updated without a lock, by atomic adds.
  static u32 sMallocInUse;
  static u32 sMallocPeak;
  static u64 sMallocPeakTime;

  // Heap set-up and queries (ooMemory.cpp).
  static u32 AddSegment(ooMemory* heap, u32 length);
  // With the world stopped (or no mutator left): card marks that reached retired tables are
  // merged into the current older-card table and the retired tables freed.
  static void SettleCardTables(ooMemory* heap);
  // Frees every card table of a heap that is being disposed of.
  static void ReleaseCardTables(ooMemory* heap);
  static int IsObject(ooMemory* heap, void* pointer);
  static int IsObjectLocked(ooMemory* heap, void* pointer);
  static int Contains(ooMemory* heap, void* pointer);
  // Contains for a caller that holds the heap lock.
  static int InSegment(ooMemory* heap, u32 address);
  static u32 BlockSize(ooMemory* heap, void* payload);
  static void WalkBlocks(ooMemory* heap, ooMemoryWalkRecord* record, ooMemoryWalkCallback callback);
  // The map covering an address, 0 when none: a page-table look-up, safe without the lock.
  static Block* FindBlockMap(ooMemory* heap, u32 address);
  // The same by a walk of the list (pages shared by two segments).
  static Block* FindBlockMapSlow(ooMemory* heap, u32 address);
  // Object-start bits change by locked read-modify-write: allocation areas set theirs without
  // the heap lock.
  static void SetObjectBit(ooMemory* heap, void* payload, bool set);
  static bool ObjectBit(ooMemory* heap, void* payload);
  // Clears the start bits of every payload address in [from, to), within one segment; the world
  // is stopped.
  static void ClearObjectBits(ooMemory* heap, u32 from, u32 to);
  // The page table of the object-start maps: made for a new map's range before the map is
  // published (false: no memory), entries written once it is listed, cleared once it is
  // unlisted (world stopped), freed with the heap.
  static bool ReserveMapPages(ooMemory* heap, u32 start, u32 end);
  static void SetMapPages(ooMemory* heap, u32 start, u32 end);
  static void ReleaseMapPages(ooMemory* heap);

  // Free tree (ooFreeTree.cpp).
  static void TreeInsert(ooMemory* heap, u32* block, u32** root);
  static u32* TreeBestFit(ooMemory* heap, u32 size, u32** root);
  static void TreeRemove(ooMemory* heap, u32* block, u32** root);
  static u32 LargestFreeBlock(ooMemory* heap, u32* root);
  static u32 TreeLargest(ooMemory* heap, u32* node, u32 currentMax);

  // Allocation and freeing (ooAllocate.cpp). Sizes are payload bytes unless stated.
  static u32* AllocBlock(ooMemory* heap, u32 sizeWithHeader, int noGrow);
  static void* AllocForThread(ooMemory* heap, ooThread* thread, u32 size, u32 typeAndFlags, int zero,
                              int clearMark, u32 vtable);
  static void* Alloc(ooMemory* heap, u32 size, u32 typeAndFlags, int zero, int clearMark, u32 vtable);
  static void* AllocMem(ooMemory* heap, u32 size);
  static void* AllocClass(ooMemory* heap, u32 size, u32 vtable);
  static ooMemory* Release(ooMemory* heap, void* payload);
  static void FreeMem(ooMemory* heap, void* payload);
  // FreeMem for a caller that holds the heap lock.
  static void FreeMemLocked(ooMemory* heap, void* payload);
  static void FreeBlock(ooMemory* heap, u32* header);
  // A free block inside a sub-heap (its header holds its size) goes on its class list (8 to 48
  // bytes) or the run chain (52 and more); a smaller fragment stays on no list.
  static void AddFreeSmall(ooMemory* heap, u32* header);
  static void Coalesce(ooMemory* heap, u32* header);
  static int ShouldCollect(ooMemory* heap);
  static int ShouldCollectYoung(ooMemory* heap);

  // The collector driver (ooCollect.cpp). Reasons: 0 routine, 4 full, 5 full marking only
  // (no sweep), 6 full and compacting when compaction is configured. RequestGC answers 0 on
  // a heap that cannot be collected now, on a thread without record, and inside a
  // collection; it may be called with the heap lock held. Neither throws.
  static u32 RequestGC(ooMemory* heap, int reason);
  // Below `bytes` of free memory the allocator collects and then notifies every waiter of
  // `notify` (held by a global reference until then) once; 0 bytes: no threshold.
  static void SetMemoryThreshold(ooMemory* heap, u32 bytes, ooObject* notify);
  static u32 Collect(ooMemory* heap, int reason);
  static void WakeFinalizer(ooMemory* heap);
  // The collector threads (ooIncrementalGC.cpp, ooFinalizer.cpp). StopFinalizerThread waits at
  // most 2 s for the finalizer to end.
  static void StartIncrementalGCThread(ooMemory* heap);
  static void IncrementalGCThreadMain(ooThread* thread, ooMemory* heap);
  static void StartFinalizerThread(ooMemory* heap);
  static void FinalizerThreadMain(ooThread* thread, ooMemory* heap);
  static void RunFinalizers(ooMemory* heap);
  static void StopFinalizerThread(ooMemory* heap);
  // Soft references (ooReference.cpp): the free-memory floor below which an allocation clears
  // them, and a request to clear them at the next collection.
  static void SetSoftReferenceThreshold(ooMemory* heap, u32 bytes);
  static void ClearSoftReferences(ooMemory* heap);

  // Full collection (ooMark.cpp, ooSweep.cpp): runs in Collect with the heap lock held and
  // the world stopped, and never throws. The mark stack lives in fMarkBase..fMarkTop.
  static void CollectFull(ooMemory* heap, int reason);
  static void UnmarkAll(ooMemory* heap);
  // Drains the mark stack.
  static void Mark(ooMemory* heap);
  // A bigger stack (capacity + 512 entries) with the same contents; false when no memory.
  static bool GrowMarkStack(ooMemory* heap);
  // Root callbacks of a full collection (class world and thread objects; thread stacks).
  static void MarkClassRoot(ooObject** slot, i32 arg1, i32 arg2);
  static void MarkStackRoot(ooObject** slot, i32 arg1, i32 arg2);
  // Root callbacks of a young collection (ooYoung.cpp): class world and thread objects (a
  // class record is rescanned even when marked); thread stacks (rescanned even when marked).
  static void MarkYoungClassRoot(ooObject** slot, i32 arg1, i32 arg2);
  static void MarkYoungStackRoot(ooObject** slot, i32 arg1, i32 arg2);
  static void Sweep(ooMemory* heap, int aggressive);
  // The death of one object found unmarked by the sweep: its ID, monitor and outline text
  // go; a class record is chained on *deadClasses (unloaded after the walk), any other block
  // freed at once.
  static void FreeDeadObject(ooMemory* heap, ooObject* object, ooClass** deadClasses);
  // What the death of an object owes everyone but the allocator: the GC log, the free and
  // unload events, its ID, its monitor and a String's outline text. The block stays as it is.
  static void ObjectDies(ooMemory* heap, ooObject* object);

  // Heap check (ooHeapVerify.cpp): 1 when corruption was found and reported.
  static int VerifyHeap(ooMemory* heap);
  // Fatal heap corruption met by marking: the report, then the VM ends.
  static void HeapCorrupt(ooMemory* heap, ooObject* bad, ooObject* previous) __attribute__((noreturn));
  // "[%4.4s]   %-50.50s  %s\n" lines of 16 bytes each.
  static void HexDump(const void* address, u32 length);
  // While set, the collector and the root scanners write their diagnostics here.
  static ooOutputStream* sTraceStream;

  // Java objects (ooAllocateObject.cpp): a zeroed object block with its vtable word,
  // counted in fObjectCount; a finalizable one is chained on fFinalizable through the link
  // word its class records. May collect; throws OutOfMemoryError.
  static ooObject* AllocObject(ooMemory* heap, u32 size, int finalizable, u32 vtable);
  static ooObject* AllocObjectForThread(ooMemory* heap, ooThread* thread, u32 size, int finalizable, u32 vtable);

  // Global references and weak handles (ooObjectTable.cpp). Add, New and Delete may collect
  // and throw; all take the heap lock.
  static ooObject* AddGlobalRef(ooMemory* heap, ooObject* object);
  static void RemoveGlobalRef(ooMemory* heap, ooObject* object);
  static ObjectRef* NewWeakHandle(ooMemory* heap, ooObject* object);
  static void DeleteWeakHandle(ooMemory* heap, ObjectRef* handle);
  static ooObject* GetWeakHandleObject(ooMemory* heap, ObjectRef* handle);
  static void ClearDeadWeakHandles(ooObjectTable* table, ooMemory* heap);

  // Object IDs (ooObjectIDMap.cpp), under fIDLock except the collector's removals.
  static u32 GetObjectID(ooMemory* heap, ooObject* object);
  // The same for a key that is no object (a thread number, a fixed key): nothing is rooted, and
  // the map, when it is made, is made while nothing else is held.
  static u32 GetKeyID(ooMemory* heap, u32 key);
  static u32* RemoveObjectID(ooMemory* heap, ooObject* object);
  // The collector's forms, without fIDLock (the world is stopped): the ID of a dead object
  // goes; after a compaction every entry of a moved object is keyed by its new address.
  static void RemoveDeadObjectID(ooMemory* heap, ooObject* object);
  static void RekeyMovedObjectIDs(ooMemory* heap);
  static ooObject* GetObjectForID(ooMemory* heap, u32 id);
  static void DeleteObjectIDMap(ooMemory* heap);

  // Clears the young bit of an object and, for a String, of its char array
  // (ooWriteBarrier.cpp).
  static void MakeOld(ooMemory* heap, ooObject* object);
};

// Size of ooMemory is not fixed by anything outside the VM; the map record is.
static_assert(sizeof(ooMemory::Block) == 24, "object-start map record");
static_assert(__builtin_offsetof(ooMemory::Block, fObjectMap) == 16, "object-start map record");
static_assert(__builtin_offsetof(ooMemory::Block, fNext) == 20, "object-start map record");

// Bitmap bytes of the object-start map of a segment: (length / 32) + 1, in whole words.
inline u32 ooMemory_ObjectMapBytes(u32 length) { return (length / 32 + 1 + 3) & ~3u; }

// Links a system chunk taken for a heap on ooMemory::sSystemChunkChain.
void ooMemory_PushChunk(void* chunk);

// The code area: native-call stubs and link stubs.
extern ooMemory* sCodeArea;

// Raw-block allocation without a throw: the block, or 0 when the heap is exhausted or the
// request does not fit the size field (ooAllocate.cpp).
void* ooMemory_AllocMemNoThrow(ooMemory* heap, u32 size);

// Memory set-up, first and second step; each answers 1, or 0 on failure. A second call
// after success changes nothing and answers 1.
int ooMemory_InitGlobals();
int ooMemory_Startup();
void ooMemory_DisableFree();
void ooMemory_WalkAllHeaps(ooMemoryWalkRecord* record, ooMemoryWalkCallback callback);
// The Java heap's maximum size; false before the heap exists.
bool ooMemory_JavaHeapMaxSize(u32* outSize);
// QUIRNFWPTRTABLESIZE as the bucket count of the forward-pointer table (at least
// 20000, with its warning for bad values); called with -Xcompactgc.
u32 ooMemory_ForwardTableSize();
// Bucket count of the forward-pointer table, settled by set-up with -Xcompactgc (0 without);
// the table is made with the object tables.
extern u32 ooMemory_sForwardTableBuckets;

// The collector semaphores and the count of threads waiting for a collection.
extern ooSemaphore ooMemory_sFinalizerWakeup;
extern ooSemaphore ooMemory_sFinalizerExit;
extern ooSemaphore ooMemory_sFinalizerReady;
extern ooSemaphore ooMemory_sCollectRequest;
extern ooSemaphore ooMemory_sCollectDone;
extern u32 ooMemory_sCollectWaiters;

// Diagnostic hook for allocator complaints ("FreeMem(): bad pointer in free\n", ...):
// empty unless a hook is installed.
void ooMemory_DebugMessage(const char* text);
extern void (*ooMemory_sDebugMessageHook)(const char* text);

#endif
