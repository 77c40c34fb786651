// The Memory object: construction, start-up sizing of the heaps, growth by segments
// with their object-start maps and card tables, and the pointer queries. Growth
// allocates every table first and commits the new segment only when all succeeded.
#include "memory/ooMemory.h"
#include "memory/ooHeapDump.h"

#include "memory/ooCollector.h"
#include "memory/ooGCLog.h"
#include "memory/ooObjectIDMap.h"

#include <new>
#include <stdlib.h>
#include <string.h>

#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "threads/ooThreadRecord.h"

ooMemory* ooMemory::sSystemHeap;
ooMemory* ooMemory::sJavaHeap;
// Startup points this at the Java heap itself when no separate native heap is set up, so code that
// handles both heaps has to compare the two pointers first.
ooMemory* ooMemory::sNativeHeap;
ooMemory* ooMemory::sFrameHeap;
ooMemory* sCodeArea;
// Address of the chunk pushed last. The first word of each chunk holds the address of the one
// pushed before it.
u32 ooMemory::sSystemChunkChain;
u8 ooMemory::sGenerational;
u8 ooMemory::sYoungActive;
u8 ooMemory::sNoSmallHeap;
// While this is set, BlockSize answers 0 for every block.
u8 ooMemory::sFreeDisabled;
ooMemoryCollectHook ooMemory::sCollectHook;

ooSemaphore ooMemory_sFinalizerWakeup;
ooSemaphore ooMemory_sFinalizerExit;
ooSemaphore ooMemory_sFinalizerReady;
ooSemaphore ooMemory_sCollectRequest;
ooSemaphore ooMemory_sCollectDone;
// Changed under the heap lock: each hand-off adds one, and answering the waiters sets it back to
// 0.
u32 ooMemory_sCollectWaiters;

void (*ooMemory_sDebugMessageHook)(const char* text);

void ooMemory_DebugMessage(const char* text) {
  if (ooMemory_sDebugMessageHook != 0) ooMemory_sDebugMessageHook(text);
}

// Heaps under different locks take chunks at the same time: the push is atomic.
void ooMemory_PushChunk(void* chunk) {
  u32 head;
  do {
    // The link has to be in the chunk before the swap makes the chunk visible. If another thread
    // pushed in between, the swap fails and the loop stores the newer head instead.
    head = ooMemory::sSystemChunkChain;
    *(u32*)chunk = head;
  } while (!__sync_bool_compare_and_swap(&ooMemory::sSystemChunkChain, head, (u32)chunk));
}

static const u32 kDefaultMaxSize = 0x4000000;
static const u32 kRefListEmpty = 0x44332211;
// Serves as a limit and as a mask: applied to a segment's length word it keeps bits 2 to 28 and
// drops the flag bits around them.
static const u32 kSizeLimit = 0x1FFFFFFC;
static const u32 kCardBytes = 4096;  // bytes covered by one card-table word

ooMemory::ooMemory(u32 growBy, u32 initialSize, bool collectable) {
  // Wipes the whole object, so it has to come before the locks and the fields whose empty value is
  // not zero.
  memset((void*)this, 0, sizeof(*this));
  ooCriticalSection_Init(&fOwnLock, "Memory::AllocLock");
  ooCriticalSection_Init(&fIDLock, "Memory::fMMrefLock");
  // Each heap starts on its own lock. Startup redirects fLock of the Java and native heaps to the
  // system heap's lock before it publishes them.
  fLock = &fOwnLock;
  fIDMapLock = &fIDLock;
  fGrowBy = growBy;
  fInitialSize = initialSize;
  fCollectable = collectable ? 1 : 0;
  fMaxSize = kDefaultMaxSize;
  // Marks an empty card range. AddSegment tests for this value and leaves the range alone instead
  // of shifting it.
  fYoungCardLow = 0xFFFFFFFF;
  fRefListHead = kRefListEmpty;
  fRefListTail = kRefListEmpty;
  fMarkedValue = 1;
  fGCDisabled = 1;
}

// ---------------------------------------------------------------------------------
// Set-up

static const u32 kSystemHeapSize = 0x80000;
static const u32 kHeapStep = 0x100000;
static const u32 kCodeAreaSize = 0x10000;
static const u32 kMinStackSize = 20480;
static const u32 kMinHeapSize = 0x40000;
static const u32 kDefaultJavaInitial = 0x100000;
static const u32 kMarkStackEntries = 4096;
static const u32 kMarkStackSlack = 64;  // bytes before the end where the stack is grown

// The system heap cannot come out of newHeap, which takes its memory from the system heap, so its
// object lives in static storage.
alignas(ooMemory) static u8 sSystemHeapStorage[sizeof(ooMemory)];

int ooMemory_InitGlobals() {
  if (ooMemory::sSystemHeap != 0) return 1;
  // The 1 is a limit, not a starting count: HandOff initialises its event the same way and then
  // blocks on it. Several signals before a wait therefore amount to one wake-up.
  ooSemaphore_Init(&ooMemory_sFinalizerWakeup, 1);
  ooSemaphore_Init(&ooMemory_sFinalizerExit, 1);
  ooSemaphore_Init(&ooMemory_sFinalizerReady, 1);
  ooSemaphore_Init(&ooMemory_sCollectRequest, 1);
  ooSemaphore_Init(&ooMemory_sCollectDone, kSemaphoreUnlimited);
  ooMemory* system = new (sSystemHeapStorage) ooMemory(kSystemHeapSize, kSystemHeapSize, false);
  system->fReady = 1;
  ooMemory::sSystemHeap = system;
  return 1;
}

// An ooMemory made in a block of the system heap; 0 when the system heap is exhausted.
// Regions recorded by ooMemory_SetNativeRegions; what is left of each (its front is taken by
// each segment cut from it). sRegionHeap: the separate native heap once set up over them.
static ooMemoryRegion sNativeRegions[kMemoryNativeRegionsMax];
static u32 sNativeRegionCount;
static ooMemory* sRegionHeap;

// Must run before ooMemory_Startup, which looks at the count to decide whether the native heap is
// tied to the regions. Entries beyond kMemoryNativeRegionsMax are dropped silently.
void ooMemory_SetNativeRegions(u32 count, const ooMemoryRegion* regions) {
  if (count > kMemoryNativeRegionsMax) count = kMemoryNativeRegionsMax;
  for (u32 i = 0; i < count; i++) sNativeRegions[i] = regions[i];
  sNativeRegionCount = count;
}

// bytes from the front of the first region that still holds them (8-byte steps); 0 when none.
static u8* takeNativeRegion(u32 bytes) {
  u32 rounded = (bytes + 7) & ~7u;
  for (u32 i = 0; i < sNativeRegionCount; i++) {
    ooMemoryRegion* region = &sNativeRegions[i];
    // Example: a region at 0x1003 of 0x100 bytes, asked for 20 bytes. The request rounds to 24,
    // start is 0x1008 and 5 bytes are skipped; afterwards the region begins at 0x1020 with 227
    // bytes left.
    u32 start = (region->fAddress + 7) & ~7u;
    u32 skipped = start - region->fAddress;
    // The comparison with skipped comes before the subtraction, which would otherwise wrap for a
    // region smaller than its alignment gap and make it look huge.
    if (region->fAddress == 0 || region->fSize < skipped || region->fSize - skipped < rounded) continue;
    region->fAddress = start + rounded;
    region->fSize -= skipped + rounded;
    return (u8*)(uintptr_t)start;
  }
  return 0;
}

// Needs the system heap, so ooMemory_InitGlobals must have run. The heap comes back with fReady
// still 0: the caller sets sizes and lock first and marks it ready last.
static ooMemory* newHeap(u32 growBy, u32 initialSize, bool collectable) {
  void* block = ooMemory_AllocMemNoThrow(ooMemory::sSystemHeap, sizeof(ooMemory));
  if (block == 0) return 0;
  return new (block) ooMemory(growBy, initialSize, collectable);
}

// Initial sizes: below 256 KiB or above the size field are corrected with a message.
static u32 checkInitialSize(u32 value) {
  if (value < kMinHeapSize) {
    ooFormat_printf("The specified initial heap size is too small - using %d bytes.\n", (int)kMinHeapSize);
    return kMinHeapSize;
  }
  if (value > kSizeLimit) {
    ooFormat_printf("The specified initial heap size is too large - using %d bytes.\n", (int)kSizeLimit);
    return kSizeLimit;
  }
  return value;
}

u32 ooMemory_sForwardTableBuckets;

// Returns 1 at once when the Java heap already exists, and 0 when the system heap is missing or an
// allocation from it fails. Out-of-range sizes are not errors: they are replaced with a printed
// message. The heaps are built completely in local variables and published only after sizes, lock
// and mark stack are in place.
int ooMemory_Startup() {
  if (ooMemory::sJavaHeap != 0) return 1;
  ooOptions* options = &ooOptions::sInstance;
  ooMemory* system = ooMemory::sSystemHeap;
  if (system == 0) return 0;

  ooMemory::sGenerational = options->fGenerationalGC;
  if (options->fStackSize != 0) {
    u32 stackSize = options->fStackSize;
    if (stackSize < kMinStackSize) {
      ooFormat_printf("The specified default thread stack size is too small - using %d bytes.\n", (int)kMinStackSize);
      stackSize = kMinStackSize;
    }
    ooThreadUnix::sDefaultStackSize = stackSize;
  }

  // Both stay 0 unless their options are given. A separate native heap needs both, so setting just
  // one of them leaves native allocations in the Java heap.
  u32 nativeInitial = 0, nativeMax = 0;
  u32 javaInitial = kDefaultJavaInitial, javaMax = kDefaultMaxSize;
  if (options->fNativeHeapInitial != 0) nativeInitial = checkInitialSize(options->fNativeHeapInitial);
  if (options->fNativeHeapMax != 0) {
    nativeMax = options->fNativeHeapMax;
    if (nativeMax < nativeInitial) {
      ooFormat_printf("The specified maximum heap size -Xnmx must be greater than the initial heap size - using %d bytes).\n",
             (int)nativeInitial);
      nativeMax = nativeInitial;
    } else if (nativeMax > kSizeLimit) {
      ooFormat_printf("The specified maximum heap size is too large - using %d bytes.\n", (int)kSizeLimit);
      nativeMax = kSizeLimit;
    }
  }
  if (options->fHeapInitial != 0) javaInitial = checkInitialSize(options->fHeapInitial);
  if (options->fHeapMax != 0) {
    javaMax = options->fHeapMax;
    if (javaMax < javaInitial) {
      ooFormat_printf("The specified maximum heap size -Xmx must be greater than the initial heap size - using %d bytes).\n",
             (int)kDefaultMaxSize);
      ooFormat_printf("The default initial and maximum heap sizes are %d and %d bytes.\n", (int)kDefaultJavaInitial,
             (int)kDefaultMaxSize);
      javaMax = kDefaultMaxSize;
    } else if (javaMax > kSizeLimit) {
      ooFormat_printf("The specified maximum heap size is too large - using %d bytes.\n", (int)kSizeLimit);
      javaMax = kSizeLimit;
    }
  }
  // Covers an initial size above the default maximum: with fHeapInitial at 128 MiB and no
  // fHeapMax, javaMax is still 64 MiB here and is raised to 128 MiB.
  if (javaMax < javaInitial) javaMax = javaInitial;
  if (options->fDisableSmallHeap) ooMemory::sNoSmallHeap = 1;

  ooMemory* nativeHeap = 0;
  if (nativeInitial != 0 && nativeMax != 0) {
    // Both constructor arguments are the 1 MiB step. The growth step keeps it, while the initial
    // size is overwritten just below.
    nativeHeap = newHeap(kHeapStep, kHeapStep, false);
    if (nativeHeap == 0) return 0;
    nativeHeap->fInitialSize = nativeInitial;
    nativeHeap->fMaxSize = nativeMax;
    // AddSegment compares against this pointer, so from here on the native heap takes its segments
    // from the regions and fails once they are used up.
    if (sNativeRegionCount != 0) sRegionHeap = nativeHeap;
  }
  ooMemory* javaHeap = newHeap(kHeapStep, kHeapStep, true);
  if (javaHeap == 0) return 0;
  javaHeap->fInitialSize = javaInitial;
  javaHeap->fMaxSize = javaMax;
  // With one shared heap, the native assignments further down simply repeat those made for the
  // Java heap.
  if (nativeHeap == 0) nativeHeap = javaHeap;
  // All three heaps share one lock from here on. It counts its entries, so a thread that holds it
  // for one heap can enter it again for another. The switch must happen before the heaps are
  // published, or two threads could guard the same heap with different locks.
  javaHeap->fLock = system->fLock;
  nativeHeap->fLock = system->fLock;

  u32* markStack = (u32*)ooMemory_AllocMemNoThrow(system, kMarkStackEntries * 4);
  if (markStack == 0) return 0;
  javaHeap->fMarkCapacity = kMarkStackEntries;
  javaHeap->fMarkBase = markStack;
  javaHeap->fMarkTop = markStack;
  // The limit lies 64 bytes, or 16 entries, before the end, so a stack of 4096 entries asks to
  // grow once it holds 4080.
  javaHeap->fMarkLimit = (u32*)((u8*)markStack + kMarkStackEntries * 4 - kMarkStackSlack);

  // Ten percent of the maximum, computed in 64 bits because ten times the largest allowed size
  // does not fit in 32. For 64 MiB the result is 6710886.
  javaHeap->fSoftThreshold = (u32)((u64)javaHeap->fMaxSize * 10 / 100);
  u32 divisor = options->fGCFreeSpaceDivisor;
  // Anything outside 1 to 9 is stored as 0.
  javaHeap->fFreeSpaceDivisor = divisor >= 1 && divisor <= 9 ? divisor : 0;
  javaHeap->fCompact = options->fCompactGC;
  javaHeap->fCompactAggressive = options->fCompactGCAggressive;
  javaHeap->fCompactRatio = options->fCompactRatio;
  javaHeap->fNoClassGC = options->fNoClassGC;

  // This pointer is also the test for a finished start-up at the top of the function, so it is set
  // only once the heap can be used.
  ooMemory::sJavaHeap = javaHeap;
  ooMemory::sNativeHeap = nativeHeap;
  javaHeap->fReady = 1;
  nativeHeap->fReady = 1;

  ooMemory_ConfigureStress();
  ooMemory::sFreeDisabled = 0;
  ooMemory* codeArea = newHeap(kCodeAreaSize, kCodeAreaSize, false);
  if (codeArea == 0) return 0;
  codeArea->fReady = 1;
  sCodeArea = codeArea;
  ooMemory::sFrameHeap = system;

  if (options->fCompactGC) {
    ooMemory_sForwardTableBuckets = ooMemory_ForwardTableSize();
    javaHeap->fForwardTable = new ooForwardPointerTable(ooMemory_sForwardTableBuckets);
  }
  ooGCLog_BeginCycle(javaHeap);
  return 1;
}

// Leaves outSize untouched when it returns false.
bool ooMemory_JavaHeapMaxSize(u32* outSize) {
  if (ooMemory::sJavaHeap == 0) return false;
  *outSize = ooMemory::sJavaHeap->fMaxSize;
  return true;
}

// Reads a decimal count with an optional k or m suffix (times 1000 or 1000000) that must end the
// text. "50k" gives 50000; "50kb" counts as malformed and "20m" exceeds the upper bound, so both
// give the default. The variable can only enlarge the table, since values below the default are
// refused as well.
u32 ooMemory_ForwardTableSize() {
  static const u32 kDefaultBuckets = 20000;
  // Every bucket is a word of a system block made at start-up: far more buckets than objects
  // would only take memory (and 2^30 and more used to wrap the block's size to nothing).
  static const u64 kMaxBuckets = 1u << 24;
  const char* text = getenv("QUIRNFWPTRTABLESIZE");
  if (text == 0) return kDefaultBuckets;
  u64 value = 0;
  const char* p = text;
  // Stops as soon as the value passes 32 bits, so neither another digit nor the suffix
  // multiplication can overflow the 64-bit value.
  for (; *p >= '0' && *p <= '9' && value <= 0xFFFFFFFFu; p++) value = value * 10 + (u64)(*p - '0');
  if (p == text) value = 0;
  else if (*p == 'm' || *p == 'M') value = p[1] == 0 ? value * 1000000 : 0;
  else if (*p == 'k' || *p == 'K') value = p[1] == 0 ? value * 1000 : 0;
  else if (*p != 0) value = 0;
  if (value > kMaxBuckets) {
    ooFormat_printf("Warning: Ignoring forward pointer table size above %d : \"%s\"\n", (int)kMaxBuckets, text);
    return kDefaultBuckets;
  }
  // Malformed text arrives here as 0, so it shares this branch with numbers that are too small.
  if (value < kDefaultBuckets) {
    ooFormat_printf("Warning: Ignoring bad forward pointer table size : \"%s\"\n", text);
    return kDefaultBuckets;
  }
  return (u32)value;
}


// ---------------------------------------------------------------------------------
// Growth

static u32 cardTableBytes(u32 low, u32 high) { return ((high - low) / kCardBytes) * 4 + 4; }

// A descriptor with both tables zeroed, all from the system heap; 0 when it cannot be made.
static ooCardTable* newCardTable(u32 low, u32 high) {
  // One word per started 4 KiB. From 0x10000000 to 0x10100004 that is 256 whole pages plus one
  // word for the remainder, 1028 bytes in all.
  u32 bytes = cardTableBytes(low, high);
  ooCardTable* table = (ooCardTable*)ooMemory_AllocMemNoThrow(ooMemory::sSystemHeap, sizeof(ooCardTable));
  u32* older = (u32*)ooMemory_AllocMemNoThrow(ooMemory::sSystemHeap, bytes);
  u32* young = (u32*)ooMemory_AllocMemNoThrow(ooMemory::sSystemHeap, bytes);
  if (table == 0 || older == 0 || young == 0) {
    if (table != 0) ooMemory::Release(ooMemory::sSystemHeap, table);
    if (older != 0) ooMemory::Release(ooMemory::sSystemHeap, older);
    if (young != 0) ooMemory::Release(ooMemory::sSystemHeap, young);
    return 0;
  }
  memset(older, 0, bytes);
  memset(young, 0, bytes);
  *table = {low, high, older, young, bytes, 0};
  return table;
}

// The descriptor goes last because the addresses of both tables are read from it.
static void freeCardTable(ooCardTable* table) {
  ooMemory::Release(ooMemory::sSystemHeap, table->fOlder);
  ooMemory::Release(ooMemory::sSystemHeap, table->fYoung);
  ooMemory::Release(ooMemory::sSystemHeap, table);
}

// Returns the start of the new region, or 0 with the heap's lists and bounds unchanged. The heap
// lock must be held. fHeapSize and fHeapList are not touched here, so InSegment does not know the
// region until it is linked there.
OO_NO_SANITIZE_ADDRESS
u32 ooMemory::AddSegment(ooMemory* heap, u32 length) {
  // Added in 64 bits, so that a large length cannot wrap around and pass the test.
  if ((u64)heap->fHeapSize + length > heap->fMaxSize) return 0;
  if (length > kSizeLimit) return 0;
  // A native heap set up over fixed regions grows inside them only.
  u8* chunk = heap == sRegionHeap ? takeNativeRegion(length + 8) : (u8*)ooSysMem_AllocateChunk(length + 8);
  if (chunk == 0) return 0;
  // The first word of the chunk is kept for the link that PushChunk writes. A chunk at 0x20000000
  // thus gives a region at 0x20000004, and the 8 extra bytes leave one word behind the region.
  u32 region = (u32)(chunk + 4);

  // Card tables are based on a page boundary, so that re-basing moves whole words.
  bool cards = heap->fCollectable && sGenerational;
  u32 oldLow = heap->fLowAddress, oldHigh = heap->fHighAddress;
  u32 newLow = region & ~(kCardBytes - 1);
  // A low address of 0 means the heap has no segment yet, so there is no earlier bound to keep.
  if (oldLow != 0 && oldLow < newLow) newLow = oldLow;
  u32 newHigh = region + length > oldHigh ? region + length : oldHigh;
  if (cards && cardTableBytes(newLow, newHigh) + 4 > kSizeLimit) {
    ooSysMem_DisposeChunk(chunk);
    return 0;
  }

  // Every table first; nothing of the heap changes until all of them exist.
  Block* map = 0;
  ooCardTable* table = 0;
  u32 mapBytes = ooMemory_ObjectMapBytes(length);
  if (heap->fCollectable) {
    // Descriptor and bitmap share one block, so a single Release frees both.
    map = (Block*)ooMemory_AllocMemNoThrow(sSystemHeap, sizeof(Block) + mapBytes);
    // If a later step fails, the pages reserved here stay. Their entries are zero, which lookups
    // read as no map, and the next growth uses them.
    if (map == 0 || !ReserveMapPages(heap, region, region + length)) goto failed;
  }
  if (cards) {
    table = newCardTable(newLow, newHigh);
    if (table == 0) goto failed;
  }

  // Only now can nothing fail any more. The failure path disposes of the chunk, which would leave
  // a dangling link if the chunk were already on the chain.
  ooMemory_PushChunk(chunk);
  if (map != 0) {
    map->fStart = region;
    map->fEnd = region + length;
    // An empty range of bitmap words, until SetObjectBit records the first index.
    map->fMinWord = 0xFFFFFFFF;
    map->fMaxWord = 0;
    map->fObjectMap = (u32)(map + 1);
    memset(map + 1, 0, mapBytes);
    map->fNext = (u32)heap->fHblocks;
    // Published after all fields, fNext included, so a thread walking the list without the lock
    // never sees a half-filled map.
    __atomic_store_n(&heap->fHblocks, map, __ATOMIC_RELEASE);
    // Must follow the list insertion, because the page entries are worked out from the list.
    SetMapPages(heap, region, region + length);
  }
  heap->fLowAddress = newLow;
  heap->fHighAddress = newHigh;
  if (cards) {
    ooCardTable* previous = heap->fCards;
    if (previous != 0) {
      // Marks a barrier still writes into the old older-card table after this copy are merged
      // at the next world stop (SettleCardTables); the young table changes under the lock only.
      u32 shift = (oldLow - newLow) / kCardBytes;
      // The old words move up by the pages added below. If the low bound falls from 0x20000000 to
      // 0x1FF00000, shift is 256 and old word 0 becomes word 256.
      memcpy(table->fOlder + shift, previous->fOlder, previous->fBytes);
      memcpy(table->fYoung + shift, previous->fYoung, previous->fBytes);
      // The old table cannot be freed yet, since a barrier may have loaded its address already. It
      // stays chained here until SettleCardTables merges and frees it.
      table->fRetired = previous;
      // The range is counted in table words, so it moves by the same shift as the tables.
      if (heap->fYoungCardLow != 0xFFFFFFFF) {
        heap->fYoungCardLow += shift;
        heap->fYoungCardHigh += shift;
      }
    }
    heap->fOlderCards = table->fOlder;
    heap->fYoungCards = table->fYoung;
    // One store publishes base, bounds and tables together.
    __atomic_store_n(&heap->fCards, table, __ATOMIC_RELEASE);
  }
  return region;

failed:
  // The card table needs no release here: making it is the last step that can fail, and
  // newCardTable cleans up after itself.
  if (map != 0) Release(sSystemHeap, map);
  ooSysMem_DisposeChunk(chunk);
  return 0;
}

// Call it with the world stopped, since it frees tables that barriers could otherwise still write
// to. Several growths between two stops leave a chain of retired tables, and each is merged with a
// shift of its own because each had its own low bound.
OO_NO_SANITIZE_ADDRESS
void ooMemory::SettleCardTables(ooMemory* heap) {
  ooCardTable* current = heap->fCards;
  if (current == 0) return;
  ooCardTable* retired = current->fRetired;
  current->fRetired = 0;
  while (retired != 0) {
    ooCardTable* next = retired->fRetired;
    u32 shift = (retired->fLow - current->fLow) / kCardBytes;
    // Combined with OR, so marks made in either table since the copy survive.
    for (u32 i = 0; i < retired->fBytes / 4; i++) current->fOlder[shift + i] |= retired->fOlder[i];
    freeCardTable(retired);
    retired = next;
  }
}

void ooMemory::ReleaseCardTables(ooMemory* heap) {
  // Frees the retired tables as well, which would be out of reach once fCards is cleared.
  SettleCardTables(heap);
  if (heap->fCards != 0) freeCardTable(heap->fCards);
  heap->fCards = 0;
  heap->fOlderCards = heap->fYoungCards = 0;
}

// ---------------------------------------------------------------------------------
// Pointer queries

// ---------------------------------------------------------------------------------
// The page table of the object-start maps

static const u32 kPageShift = 12;
static const u32 kLeafShift = 22;  // one leaf covers 4 MiB
// Used for the top table and the leaves alike: 10 bits choose the leaf, 10 the page and 12 lie
// within the page. Address 0x20403008 uses top entry 0x81 and leaf entry 3.
static const u32 kLeafEntries = 1024;
static const u32 kSharedPage = 1;  // entry bit: a second map covers part of the page

// The entry of one page from the list: the map covering the page's first byte, else the first
// one found; bit 0 when more than one map reaches into the page.
static u32 pageEntry(ooMemory* heap, u32 page) {
  // high is the last byte of the page, not the one after it, because the end of the topmost page
  // would wrap to 0.
  u32 low = page << kPageShift, high = low + (1u << kPageShift) - 1;
  ooMemory::Block* chosen = 0;
  u32 count = 0;
  for (ooMemory::Block* map = heap->fHblocks; map != 0; map = (ooMemory::Block*)map->fNext) {
    if (map->fEnd <= low || map->fStart > high) continue;
    count++;
    if (chosen == 0 || map->fStart <= low) chosen = map;
  }
  return (u32)(uintptr_t)chosen | (count > 1 ? kSharedPage : 0);
}

// May fail halfway. Leaves made by then stay in place, zeroed, and a later call skips them.
bool ooMemory::ReserveMapPages(ooMemory* heap, u32 start, u32 end) {
  if (heap->fMapPages == 0) {
    u32** top = (u32**)ooMemory_AllocMemNoThrow(sSystemHeap, kLeafEntries * 4);
    if (top == 0) return false;
    memset(top, 0, kLeafEntries * 4);
    heap->fMapPages = top;
  }
  // Uses end - 1, so a range ending exactly on a 4 MiB boundary does not reserve the leaf after
  // it. The range must not be empty.
  for (u32 leaf = start >> kLeafShift; leaf <= (end - 1) >> kLeafShift; leaf++) {
    if (heap->fMapPages[leaf] != 0) continue;
    u32* entries = (u32*)ooMemory_AllocMemNoThrow(sSystemHeap, kLeafEntries * 4);
    if (entries == 0) return false;
    memset(entries, 0, kLeafEntries * 4);
    __atomic_store_n(&heap->fMapPages[leaf], entries, __ATOMIC_RELEASE);
  }
  return true;
}

// Every page of [start, end) takes its entry from the list as it stands (the pages must be
// reserved). Inner pages of one segment have one map; only the two end pages are looked up.
void ooMemory::SetMapPages(ooMemory* heap, u32 start, u32 end) {
  if (heap->fMapPages == 0 || start >= end) return;
  u32 first = start >> kPageShift, last = (end - 1) >> kPageShift;
  // Searches the list, since the page entries for this range are only being written now.
  ooMemory::Block* inner = FindBlockMapSlow(heap, start);
  for (u32 page = first; page <= last; page++) {
    u32 entry = page == first || page == last || inner == 0 ? pageEntry(heap, page) : (u32)(uintptr_t)inner;
    u32* leaf = heap->fMapPages[page >> (kLeafShift - kPageShift)];
    if (leaf != 0) __atomic_store_n(&leaf[page & (kLeafEntries - 1)], entry, __ATOMIC_RELEASE);
  }
}

void ooMemory::ReleaseMapPages(ooMemory* heap) {
  if (heap->fMapPages == 0) return;
  for (u32 i = 0; i < kLeafEntries; i++) {
    if (heap->fMapPages[i] != 0) Release(sSystemHeap, heap->fMapPages[i]);
  }
  Release(sSystemHeap, heap->fMapPages);
  heap->fMapPages = 0;
}

// Walks the whole list, so it needs no page entries. It serves while those are being built and for
// pages that several maps share.
ooMemory::Block* ooMemory::FindBlockMapSlow(ooMemory* heap, u32 address) {
  for (Block* map = heap->fHblocks; map != 0; map = (Block*)map->fNext) {
    if (address >= map->fStart && address < map->fEnd) return map;
  }
  return 0;
}

// Finds the map by two table reads instead of a list walk, and gives 0 for an address outside
// every map. The bounds are still checked, because a segment may cover just part of its first and
// last page.
ooMemory::Block* ooMemory::FindBlockMap(ooMemory* heap, u32 address) {
  u32** top = heap->fMapPages;
  if (top == 0) return 0;
  u32* leaf = __atomic_load_n(&top[address >> kLeafShift], __ATOMIC_ACQUIRE);
  if (leaf == 0) return 0;
  u32 entry = __atomic_load_n(&leaf[(address >> kPageShift) & (kLeafEntries - 1)], __ATOMIC_ACQUIRE);
  Block* map = (Block*)(uintptr_t)(entry & ~kSharedPage);
  if (map != 0 && address >= map->fStart && address < map->fEnd) return map;
  return (entry & kSharedPage) != 0 ? FindBlockMapSlow(heap, address) : 0;
}

// The payload must lie inside the map. Bits run from the highest down, one per 4 bytes. With
// fStart 0x20000004 and payload 0x20000098 the distance is 148 bytes, so the index is 37: word 1,
// bit 0x04000000.
static void bitPosition(ooMemory::Block* map, void* payload, u32** outWord, u32* outBit, u32* outIndex) {
  u32 index = ((u32)payload - map->fStart) / 4;
  *outWord = (u32*)map->fObjectMap + (index >> 5);
  *outBit = 0x80000000u >> (index & 31);
  *outIndex = index >> 5;
}

void ooMemory::SetObjectBit(ooMemory* heap, void* payload, bool set) {
  Block* map = FindBlockMap(heap, (u32)payload);
  if (map == 0) return;
  u32* word;
  u32 bit, index;
  bitPosition(map, payload, &word, &bit, &index);
  // Up to 32 neighbouring positions share a word, so a plain read and write could lose another
  // thread's change.
  if (set) __atomic_fetch_or(word, bit, __ATOMIC_RELAXED);
  else __atomic_fetch_and(word, ~bit, __ATOMIC_RELAXED);
  // Clearing widens the range as well and nothing here narrows it, so it bounds the words touched
  // rather than the bits now set.
  if (map->fMinWord == 0xFFFFFFFF || index < map->fMinWord) map->fMinWord = index;
  if (index > map->fMaxWord) map->fMaxWord = index;
}

void ooMemory::ClearObjectBits(ooMemory* heap, u32 from, u32 to) {
  Block* map = FindBlockMap(heap, from);
  if (map == 0 || from >= to) return;
  // Only the map that holds from is cleared, so a range must not be expected to reach into a
  // second segment.
  if (to > map->fEnd) to = map->fEnd;
  // Rounds from up and takes the last word that starts before to. For offsets 10 to 270 this gives
  // indexes 3 to 67: word 0 is cleared with 0x1FFFFFFF, word 1 completely and word 2 with
  // 0xF0000000.
  u32 first = (from - map->fStart + 3) / 4, last = (to - 1 - map->fStart) / 4;
  u32* bits = (u32*)map->fObjectMap;
  for (u32 index = first; index <= last;) {
    u32 word = index >> 5;
    u32 mask = 0xFFFFFFFFu >> (index & 31);
    // When last is the final bit of its word the mask is already right, and the shift would be by
    // 32, which C++ leaves undefined.
    if ((last >> 5) == word && (last & 31) != 31) mask &= ~(0xFFFFFFFFu >> ((last & 31) + 1));
    bits[word] &= ~mask;
    index = (word + 1) << 5;
  }
}

bool ooMemory::ObjectBit(ooMemory* heap, void* payload) {
  Block* map = FindBlockMap(heap, (u32)payload);
  if (map == 0) return false;
  u32* word;
  u32 bit, index;
  bitPosition(map, payload, &word, &bit, &index);
  return (*word & bit) != 0;
}

int ooMemory::InSegment(ooMemory* heap, u32 address) {
  for (u32* segment = heap->fHeapList; segment != 0; segment = (u32*)segment[kSegmentNext / 4]) {
    u32 start = (u32)segment;
    u32 length = segment[kSegmentLength / 4] & kSizeLimit;
    // The segment's own header words do not count as inside.
    if (address >= start + kSegmentFirstBlock && address < start + length) return 1;
  }
  return 0;
}

// Accepts an arbitrary word, as root scanning needs, and takes no lock itself. The header is read
// only after the object bit has shown that a block starts here. A heap without maps can only check
// that the address lies in a segment.
OO_NO_SANITIZE_ADDRESS
int ooMemory::IsObject(ooMemory* heap, void* pointer) {
  u32 address = (u32)pointer;
  // bitPosition drops the low two bits, so a misaligned word would otherwise pass for the object
  // just below it.
  if (address == 0 || (address & 3) != 0) return 0;
  if (heap->fHblocks == 0) return InSegment(heap, address) ? 1 : 0;
  if (!ObjectBit(heap, pointer)) return 0;
  if (ooHeapBlock_Type(ooHeapBlock_Header(pointer)) != ooHeapBlockHeader::kObject) {
    ooFormat_printf("FAKE OBJECT POINTER : 0x%08X\n", address);
    return 0;
  }
  return 1;
}

int ooMemory::IsObjectLocked(ooMemory* heap, void* pointer) {
  ooCriticalSection_Enter(heap->fLock);
  int answer = IsObject(heap, pointer);
  ooCriticalSection_Leave(heap->fLock);
  return answer;
}

// Also true for addresses in the middle of a block or in free space: only the segment bounds are
// checked.
int ooMemory::Contains(ooMemory* heap, void* pointer) {
  if (heap == 0 || pointer == 0) return 0;
  ooCriticalSection_Enter(heap->fLock);
  bool inside = InSegment(heap, (u32)pointer);
  ooCriticalSection_Leave(heap->fLock);
  return inside ? 1 : 0;
}

// A pointer outside the heap's segments has no header to read and answers 0.
OO_NO_SANITIZE_ADDRESS
u32 ooMemory::BlockSize(ooMemory* heap, void* payload) {
  if (heap == 0 || !heap->fReady || sFreeDisabled || payload == 0) return 0;
  ooCriticalSection_Enter(heap->fLock);
  u32 size = 0;
  if (InSegment(heap, (u32)payload)) {
    u32* header = ooHeapBlock_Header(payload);
    // A free block answers 0, just like a pointer from elsewhere.
    if (ooHeapBlock_Type(header) != ooHeapBlockHeader::kFree) size = ooHeapBlock_Size(header);
  }
  ooCriticalSection_Leave(heap->fLock);
  return size;
}

// ---------------------------------------------------------------------------------
// Walks

OO_NO_SANITIZE_ADDRESS
static u32 classOfObject(void* payload) {
  // The low two bits of the word are not part of the address. An object that has no vtable yet
  // reports class 0.
  u32 vtable = *(u32*)payload & ~3u;
  return vtable != 0 ? *(u32*)vtable : 0;
}

// Kind numbers as the walk callback sees them. WalkBlocks reports the segment itself as 0, and
// free blocks and zero-size words share 1.
static u32 walkKind(u32 type) {
  switch (type) {
    case ooHeapBlockHeader::kObject: return 4;
    case ooHeapBlockHeader::kRaw: return 2;
    case ooHeapBlockHeader::kSubHeap: return 3;
    default: return 1;
  }
}

// Reports the small blocks of the sub-heap whose header is given; false when stopped.
OO_NO_SANITIZE_ADDRESS
static bool walkSubHeap(u32* subHeap, ooMemoryWalkRecord* record, ooMemoryWalkCallback callback) {
  u32* end = ooHeapBlock_Next(subHeap);
  for (u32* block = subHeap + 1; block < end && *block != kSubHeapCloser;) {
    u32 size = ooHeapBlock_Size(block);
    if (size == 0) {
      *record = {1, (u32)(block + 1), 0, 0};
      if (!callback(record)) return false;
      // A zero size gives no distance to the next block, so the walk moves on by one word to avoid
      // standing still.
      block++;
      continue;
    }
    u32 kind = walkKind(ooHeapBlock_Type(block));
    *record = {kind, (u32)(block + 1), size, kind == 4 ? classOfObject(block + 1) : 0};
    if (!callback(record)) return false;
    block = ooHeapBlock_Next(block);
  }
  return true;
}

// The callback runs under the heap lock and returns false to stop the walk. One record is reused
// for every report, so a callback must copy what it wants to keep. Every early exit goes through
// done, which releases the lock.
OO_NO_SANITIZE_ADDRESS
void ooMemory::WalkBlocks(ooMemory* heap, ooMemoryWalkRecord* record, ooMemoryWalkCallback callback) {
  ooCriticalSection_Enter(heap->fLock);
  for (u32* segment = heap->fHeapList; segment != 0; segment = (u32*)segment[kSegmentNext / 4]) {
    u32 length = segment[kSegmentLength / 4];
    *record = {0, (u32)segment, length, 0};
    if (!callback(record)) goto done;
    // The record carries the raw length word, while the end of the walk needs it without its flag
    // bits.
    u32* end = (u32*)((u8*)segment + (length & kSizeLimit));
    for (u32* block = segment + kSegmentFirstBlock / 4; block < end;) {
      u32 size = ooHeapBlock_Size(block);
      if (size == 0) {
        *record = {1, (u32)(block + 1), 0, 0};
        if (!callback(record)) goto done;
        block++;
        continue;
      }
      u32 kind = walkKind(ooHeapBlock_Type(block));
      *record = {kind, (u32)(block + 1), kind == 3 ? kSubHeapWalkSize : size,
                 kind == 4 ? classOfObject(block + 1) : 0};
      if (!callback(record)) goto done;
      // The sub-heap itself was reported just before with the fixed kSubHeapWalkSize; its small
      // blocks follow it one by one.
      if (kind == 3 && !walkSubHeap(block, record, callback)) goto done;
      block = ooHeapBlock_Next(block);
    }
  }
done:
  ooCriticalSection_Leave(heap->fLock);
}

void ooMemory_WalkAllHeaps(ooMemoryWalkRecord* record, ooMemoryWalkCallback callback) {
  ooMemory* java = ooMemory::sJavaHeap;
  ooMemory* native = ooMemory::sNativeHeap;
  if (java == 0) return;
  // Without this test a shared heap would be reported twice.
  bool separate = native != 0 && native != java;
  ooCriticalSection_Enter(java->fLock);
  // Both locks are held throughout, so neither heap changes between the two walks. WalkBlocks then
  // enters them again, which relies on the lock being re-entrant.
  if (separate) ooCriticalSection_Enter(native->fLock);
  if (separate) ooMemory::WalkBlocks(native, record, callback);
  ooMemory::WalkBlocks(java, record, callback);
  if (separate) ooCriticalSection_Leave(native->fLock);
  ooCriticalSection_Leave(java->fLock);
}
