// The young generation: the young collection (global references, the class world, dirty
// older cards and the threads marked; finalization and weak handles settled; the young cards
// swept, neighbouring small and medium dead objects given back as one block), the object-start map search
// both card scans use, the mark reset after a mark-only
// full collection, and the stress seam's check after a young collection. Runs inside Collect
// with the heap lock held and the world stopped, and never throws. Between collections every
// young object is unmarked and has its card in fYoungCards; old objects that survived the last
// full collection stay marked, so marking never enters them unless a root or a dirty card
// hands them over.
#include <stdio.h>
#include <stdlib.h>

#include "classes/ooClass.h"
#include "classes/ooClassRoots.h"
#include "classes/ooNameSpace.h"
#include "launcher/ooVMExit.h"
#include "memory/ooCollector.h"
#include "memory/ooGCLog.h"
#include "memory/ooReference.h"
#include "memory/ooMemory.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "threads/ooThreadRoots.h"

void (*ooMemory_sMarkCheckHook)(ooMemory* heap, ooObject* holder, ooObject* value);

namespace {

const u32 kMarked = ooHeapBlockHeader::kMarked;
const u32 kYoung = ooHeapBlockHeader::kYoung;
const u32 kPinned = ooHeapBlockHeader::kPinned;
const u32 kTypeMask = ooHeapBlockHeader::kTypeMask;
const u32 kSizeMask = ooHeapBlockHeader::kSizeMask;
const u32 kCardBytes = 1u << kCardShift;

OO_NO_SANITIZE_ADDRESS inline u32* headerOf(const void* object) { return (u32*)object - 1; }
OO_NO_SANITIZE_ADDRESS inline bool isYoung(const void* object) { return (*headerOf(object) & kYoung) != 0; }
OO_NO_SANITIZE_ADDRESS inline bool isMarked(const void* object) { return (*headerOf(object) & kMarked) != 0; }
inline u32* after(u32* header, u32 bytes) { return (u32*)((u8*)header + bytes); }

OO_NO_SANITIZE_ADDRESS inline ooClass* classOf(const ooObject* object) {
  u32 vtable = object->fVTable & kVTableAddressMask;
  return vtable != 0 ? ((ooVTable*)vtable)->fClass : 0;
}

// An object block with its class word: a Java object or a class record.
OO_NO_SANITIZE_ADDRESS inline bool isObjectBlock(const u32* header) {
  return (*header & kTypeMask) == ooHeapBlockHeader::kObject && (header[1] & kVTableAddressMask) != 0;
}

// The next header of a walk: a zero word steps one word, a sub-heap is entered.
OO_NO_SANITIZE_ADDRESS inline u32* stepBlock(u32* header) {
  u32 size = *header & kSizeMask;
  if (size == 0 || (*header & kTypeMask) == ooHeapBlockHeader::kSubHeap) return header + 1;
  return after(header, size);
}

// "\nASSERT failed : %s:%d %s\n", then the VM stops as a fatal error.
void cardAssert(bool holds, const char* function, int line, const char* condition) {
  if (holds) return;
  ooFormat_fatalf("\nASSERT failed : %s:%d %s\n", function, line, condition);
  fflush(stdout);
  abort();
}

// Calls visit(heap, header) -> next header for every block whose payload lies in
// [from, to) of the segments, starting at the first object start of the range.
template <typename Visit>
OO_NO_SANITIZE_ADDRESS void walkMap(ooMemory* heap, ooMemory::Block* map, u32 from, u32 to, Visit visit) {
  u32 low = from > map->fStart ? from : map->fStart;
  u32 high = to < map->fEnd ? to : map->fEnd;
  u32 first = 0;
  if (!ooMemory::Block::FirstObject(map, low, high - 1, &first) || first >= high) return;
  u32* header = headerOf((void*)(uintptr_t)first);
  u32* limit = (u32*)(uintptr_t)map->fEnd;
  while (header < limit && (u32)(uintptr_t)(header + 1) < high) {
    if ((u32)(uintptr_t)(header + 1) < low) header = stepBlock(header);
    else header = visit(heap, header);
  }
}

// The map of the last card walked: cards come in address order, so it usually holds the next.
ooMemory::Block* sLastMap;

template <typename Visit>
OO_NO_SANITIZE_ADDRESS void walkCard(ooMemory* heap, u32 from, u32 to, Visit visit) {
  ooMemory::Block* last = sLastMap;
  if (last != 0 && from >= last->fStart && to <= last->fEnd) {
    walkMap(heap, last, from, to, visit);
    return;
  }
  // A card may reach into two segments.
  for (ooMemory::Block* map = heap->fHblocks; map != 0; map = (ooMemory::Block*)map->fNext) {
    if (to <= map->fStart || from >= map->fEnd) continue;
    sLastMap = map;
    walkMap(heap, map, from, to, visit);
  }
}

// Dirty older cards: every old object whose payload starts in one is handed over, unmarked
// and stacked, so that its young children are promoted; its card is cleared.
OO_NO_SANITIZE_ADDRESS u32* handOver(ooMemory* heap, u32* header) {
  if (isObjectBlock(header) && (*header & kYoung) == 0) {
    *header &= ~kMarked;
    ooMemory_MarkPush(heap, (ooObject*)(header + 1));
  }
  return stepBlock(header);
}

OO_NO_SANITIZE_ADDRESS void scanDirtyCards(ooMemory* heap) {
  sLastMap = 0;
  ooCardTable* cards = heap->fCards;
  if (cards == 0) return;
  u32 words = cards->fBytes / 4;
  for (u32 word = 0; word < words; word++) {
    u32 bits = cards->fOlder[word];
    while (bits != 0) {
      u32 bit = 1u << __builtin_ctz(bits);
      bits &= ~bit;
      cardAssert((cards->fOlder[word] & bit) != 0, "CollectYoungGeneration", 9196, "CardSetP(fOlderCardTable, card)");
      cards->fOlder[word] &= ~bit;
      u32 card = cards->fLow + (word << kCardWordShift) + ((u32)__builtin_ctz(bit) << kCardShift);
      walkCard(heap, card, card + kCardBytes, handOver);
    }
  }
}

// Marks a root of a young collection: pinned; an object without class word is only marked.
OO_NO_SANITIZE_ADDRESS void markYoungRoot(ooObject* object, bool evenIfMarked) {
  ooMemory* heap = ooMemory_sCollecting;
  if (heap == 0 || object == 0 || !ooMemory::IsObject(heap, object)) return;
  *headerOf(object) |= kPinned;
  if (isMarked(object) && !evenIfMarked) return;
  if ((object->fVTable & kVTableAddressMask) == 0) {
    *headerOf(object) |= kMarked;
    return;
  }
  ooMemory_MarkPush(heap, object);
}

struct QuickSweeper {
  bool fFree;            // false: survivors and the dead alike are only unmarked
  ooClass* fDeadClasses;
  // Neighbouring dead objects of a sub-heap are given back as one free block: the span of those
  // met so far, [fSpanStart, fSpanEnd), with its object count; fSpanStart 0 when none is open.
  u32* fSpanStart;
  u32* fSpanEnd;
  u32 fSpanObjects;
  bool fOwed;            // the GC log or the ID map is on: every death is reported
};
QuickSweeper sSweeper;

// The open span becomes one free block on its class list or the run chain.
OO_NO_SANITIZE_ADDRESS void closeSpan(ooMemory* heap) {
  u32* start = sSweeper.fSpanStart;
  if (start == 0) return;
  u32 bytes = (u32)((u8*)sSweeper.fSpanEnd - (u8*)start);
  // The span holds no other block: every start bit in it goes.
  ooMemory::ClearObjectBits(heap, (u32)(uintptr_t)(start + 1), (u32)(uintptr_t)sSweeper.fSpanEnd);
  heap->fObjectCount -= sSweeper.fSpanObjects;
  heap->fFreedBytes += bytes;
  heap->fUsed -= bytes;
  *start = bytes;
  ooHeapBlock_Poison(start + 1, bytes - 4);
  ooMemory::AddFreeSmall(heap, start);
  sSweeper.fSpanStart = sSweeper.fSpanEnd = 0;
  sSweeper.fSpanObjects = 0;
}

// Marked, or a String the NameSpace keeps (constant bit).
OO_NO_SANITIZE_ADDRESS bool isLive(ooMemory* heap, u32* header) {
  if ((*header & kMarked) != 0) return true;
  ooObject* object = (ooObject*)(header + 1);
  return heap->fStringClass != 0 && classOf(object) == heap->fStringClass &&
         (((ooString*)object)->fUTFLengthFlags & kStringConstant) != 0;
}

// One block of a young card: a young survivor keeps its card and loses its mark; a young dead
// object is freed (a class record waits for the end of the sweep), one in a sub-heap as part of
// the span of dead neighbours it belongs to. Old objects stay.
OO_NO_SANITIZE_ADDRESS inline u32* sweepBlock(ooMemory* heap, u32* header) {
  u32 word = *header;
  if ((word & (kTypeMask | kYoung)) != (ooHeapBlockHeader::kObject | kYoung) || (header[1] & kVTableAddressMask) == 0) {
    closeSpan(heap);
    return stepBlock(header);
  }
  ooObject* object = (ooObject*)(header + 1);
  ooClass* klass = classOf(object);
  if (!sSweeper.fFree || (word & kMarked) != 0 || isLive(heap, header)) {
    closeSpan(heap);
    *header &= ~kMarked;
    ooMemory_SetYoungCard(heap, header + 1);
    return stepBlock(header);
  }
  u32 size = word & kSizeMask;
  bool record = heap->fClassClass != 0 && klass == heap->fClassClass;
  bool inSubHeap = size <= kSmallLimit ? !ooMemory::sNoSmallHeap : ooHeapBlock_IsMedium(header);
  if (!record && inSubHeap) {
    // A small or medium block lies in a sub-heap. Most deaths owe nothing beyond the block: no
    // log, no IDs, no monitor, no outline text.
    if (sSweeper.fOwed || object->fMonitor != 0 || klass == heap->fStringClass) {
      ooMemory::ObjectDies(heap, object);
    }
    if (sSweeper.fSpanEnd != header) {
      closeSpan(heap);
      sSweeper.fSpanStart = header;
    }
    sSweeper.fSpanEnd = after(header, size);
    sSweeper.fSpanObjects++;
    return sSweeper.fSpanEnd;
  }
  closeSpan(heap);
  heap->fSweepCursor = size > kSmallLimit && !inSubHeap ? header : 0;
  ooMemory::FreeDeadObject(heap, object, &sSweeper.fDeadClasses);
  u32* next;
  if (record) next = after(header, size);
  else if (heap->fSweepCursor != 0) next = after(heap->fSweepCursor, *heap->fSweepCursor & kSizeMask);
  else next = after(header, size);
  heap->fSweepCursor = 0;
  return next;
}

// The sweep's visit, inlined into the walks.
struct SweepVisit {
  OO_NO_SANITIZE_ADDRESS u32* operator()(ooMemory* heap, u32* header) const { return sweepBlock(heap, header); }
};

void unloadYoungClasses(ooMemory* heap) {
  ooOptions* options = &ooOptions::sInstance;
  for (ooClass* klass = sSweeper.fDeadClasses; klass != 0;) {
    ooClass* next = klass->fLink;
    if (options->fVerboseGCDetail || options->fVerbose) {
      char name[512];
      if (klass->fName != 0) ooString_CopyUTF8(klass->fName, name, sizeof(name));
      ooFormat_printf("[Unloading class %s]\n", klass->fName != 0 ? name : "<unknown >");
    }
    ooClass::FreeNativeData(klass);
    u32* header = ooHeapBlock_Header(klass);
    if (ooHeapBlock_Type(header) == ooHeapBlockHeader::kFree) ooMemory_DebugMessage("FreeMem(): bad pointer in free\n");
    else ooMemory::FreeBlock(heap, header);
    klass = next;
  }
  sSweeper.fDeadClasses = 0;
}

OO_NO_SANITIZE_ADDRESS void sweepYoungCards(ooMemory* heap, bool free) {
  u32* young = heap->fYoungCards;
  u32 low = heap->fYoungCardLow, high = heap->fYoungCardHigh;
  if (young == 0 || heap->fCards == 0 || low == 0xFFFFFFFF) return;
  heap->fYoungCardLow = 0xFFFFFFFF;
  heap->fYoungCardHigh = 0;
  sLastMap = 0;
  sSweeper.fFree = free;
  sSweeper.fDeadClasses = 0;
  sSweeper.fSpanStart = sSweeper.fSpanEnd = 0;
  sSweeper.fSpanObjects = 0;
  sSweeper.fOwed = ooGCLog_IsOn(heap) || heap->fIDMap != 0;
  u32 words = heap->fCards->fBytes / 4;
  for (u32 word = low; word <= high && word < words; word++) {
    // Survivors set their cards again in this word: the bits found first are what is swept. Each
    // run of neighbouring cards is walked as one range: one object-start search, not one a card.
    u32 bits = young[word];
    while (bits != 0) {
      u32 first = (u32)__builtin_ctz(bits);
      u32 ones = ~(bits >> first);
      u32 length = ones == 0 ? 32 - first : (u32)__builtin_ctz(ones);
      u32 run = (length == 32 ? ~0u : (1u << length) - 1) << first;
      bits &= ~run;
      cardAssert((young[word] & run) == run, "QuickSweep", 8029, "CardSetP(fNewerCardTable, card)");
      young[word] &= ~run;
      u32 card = heap->fLowAddress + (word << kCardWordShift) + (first << kCardShift);
      walkCard(heap, card, card + length * kCardBytes, SweepVisit());
    }
  }
  closeSpan(heap);
  unloadYoungClasses(heap);
}

// Every block of the heap, small blocks in sub-heaps included.
template <typename Visit>
OO_NO_SANITIZE_ADDRESS void walkAllBlocks(ooMemory* heap, Visit visit) {
  for (u32* segment = heap->fHeapList; segment != 0; segment = (u32*)segment[0]) {
    u32* end = after(segment, segment[1] & kSizeMask);
    for (u32* block = segment + kSegmentFirstBlock / 4; block < end && *block != 0; block = after(block, *block & kSizeMask)) {
      if ((*block & kTypeMask) != ooHeapBlockHeader::kSubHeap) {
        visit(heap, block);
        continue;
      }
      u32* closer = after(block, (*block & kSizeMask) - 8);
      for (u32* small = block + 1; small < closer && (*small & kSizeMask) != 0; small = after(small, *small & kSizeMask)) {
        visit(heap, small);
      }
    }
  }
}

// ---------------------------------------------------------------------------------
// The stress seam's check

OO_NO_SANITIZE_ADDRESS bool olderCardSet(ooMemory* heap, const void* object) {
  ooCardTable* cards = heap->fCards;
  u32 offset = (u32)(uintptr_t)object - cards->fLow;
  if (offset >= cards->fHigh - cards->fLow) return true;
  return (cards->fOlder[offset >> kCardWordShift] & (1u << ((offset >> kCardShift) & 31))) != 0;
}

void checkFailed() {
  ooFormat_fatalf("%s\n", "NORQ Fatal Error: Heap verification failed during GC.");
  ooVM_ExitProcess(1);
}

OO_NO_SANITIZE_ADDRESS void checkReference(ooMemory* heap, ooObject* holder, ooObject* value) {
  if (value == 0) return;
  if (!ooMemory::IsObject(heap, value)) {
    ooFormat_printf("[GC] after a young collection 0x%08X [%s] holds 0x%08X, which is no object\n",
                    (unsigned)(uintptr_t)holder, holder != 0 ? ooObject::GetClassName(holder) : "root",
                    (unsigned)(uintptr_t)value);
    checkFailed();
  }
  // Class records are rescanned by every young collection (their words are written without
  // the barrier), so they need no card.
  if (holder != 0 && !isYoung(holder) && isYoung(value) && !olderCardSet(heap, holder) &&
      ooObject_Class(holder) != heap->fClassClass) {
    ooFormat_printf("[GC] after a young collection old 0x%08X [%s] holds young 0x%08X [%s] without its older card\n",
                    (unsigned)(uintptr_t)holder, ooObject::GetClassName(holder), (unsigned)(uintptr_t)value,
                    ooObject::GetClassName(value));
    checkFailed();
  }
}

OO_NO_SANITIZE_ADDRESS void unmarkYoung(ooMemory* heap, u32* header) {
  if ((*header & kTypeMask) == ooHeapBlockHeader::kObject && (*header & kYoung) != 0) *header &= ~kMarked;
}

// After a mark-only full collection: young objects unmarked; an old unmarked object is dead
// and becomes young with its card, so that the next young sweep frees it.
OO_NO_SANITIZE_ADDRESS void resetForYoung(ooMemory* heap, u32* header) {
  if (!isObjectBlock(header)) return;
  if ((*header & kYoung) != 0) {
    *header &= ~kMarked;
  } else if ((*header & kMarked) == 0 && !isLive(heap, header)) {
    *header |= kYoung;
    ooMemory_SetYoungCard(heap, header + 1);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------

int ooMemory::Block::FirstObject(Block* map, u32 from, u32 to, u32* out) {
  if (from < map->fStart) from = map->fStart;
  if (to >= map->fEnd) to = map->fEnd - 1;
  if (from > to) return 0;
  const u32* bits = (const u32*)(uintptr_t)map->fObjectMap;
  // One bitmap word covers 32 heap words.
  for (u32 index = (from - map->fStart) >> 7, last = (to - map->fStart) >> 7; index <= last; index++) {
    u32 word = bits[index];
    if (word == 0) continue;
    *out = map->fStart + ((index << 5) + (u32)__builtin_clz(word)) * 4;
    return 1;
  }
  return 0;
}

void ooMemory::MarkYoungClassRoot(ooObject** slot, i32 arg1, i32 arg2) {
  ooObject* object = *slot;
  // Class records are written without the barrier (array classes, links, names): each one the
  // class world names is scanned again, which promotes what it holds.
  ooMemory* heap = ooMemory_sCollecting;
  bool record = heap != 0 && object != 0 && ooMemory::IsObject(heap, object) && heap->fClassClass != 0 &&
                classOf(object) == heap->fClassClass;
  markYoungRoot(object, record);
}

void ooMemory::MarkYoungStackRoot(ooObject** slot, i32 arg1, i32 arg2) { markYoungRoot(*slot, true); }

OO_NO_SANITIZE_ADDRESS
void ooMemory_SetYoungCard(ooMemory* heap, void* payload) {
  u32 address = (u32)(uintptr_t)payload;
  if (heap->fYoungCards == 0 || address < heap->fLowAddress || address >= heap->fHighAddress) return;
  u32 offset = address - heap->fLowAddress;
  u32 word = offset >> kCardWordShift;
  heap->fYoungCards[word] |= 1u << ((offset >> kCardShift) & 31);
  if (heap->fYoungCardLow == 0xFFFFFFFF || word < heap->fYoungCardLow) heap->fYoungCardLow = word;
  if (word > heap->fYoungCardHigh) heap->fYoungCardHigh = word;
}

void CollectYoungGeneration(ooMemory* heap, int reason) {
  heap->fYoungCollecting = 1;
  heap->fPromoteOnMark = 1;
  heap->fFinalizableSeen = 0;
  ooMemory_MarkBegin(heap);
  ooMemory_MarkGlobalRoots(heap);
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  if (nameSpace != 0) {
    ooNameSpace_ScanRoots(nameSpace, ooMemory::MarkYoungClassRoot, ooMemory::MarkYoungClassRoot, 0, -1);
    ooNameSpace_ScanLoaderClasses(nameSpace, ooMemory::MarkYoungClassRoot, ooMemory::MarkYoungClassRoot, 0, -1);
    ooMemory_MarkDrain(heap);
  }
  scanDirtyCards(heap);
  ooMemory_MarkDrain(heap);
  // Objects reached only from the stacks stay young.
  heap->fPromoteOnMark = 0;
  ooThreadQueue_ScanRoots(nameSpace, ooMemory::MarkYoungClassRoot, 0, ooMemory::MarkYoungStackRoot, 0, 0, -1);
  ooReference_ScanPending(ooMemory::MarkYoungStackRoot, 0, -1);
  ooMemory_MarkDrain(heap);
  heap->fPromoteOnMark = 1;
  ooMemory_SettleUnreachable(heap);
  heap->fPromoteOnMark = 0;
  if ((reason & kGCMarkOnlyBit) == 0) {
    QuickSweep(heap);
    ooMemory::WakeFinalizer(heap);
  } else {
    // Nothing is freed, but the next young collection must find every young object unmarked.
    sweepYoungCards(heap, false);
  }
  ooMemory_MarkEnd();
  heap->fYoungCollecting = 0;
}

void QuickSweep(ooMemory* heap) { sweepYoungCards(heap, true); }

void ooMemory_ResetMarksForYoung(ooMemory* heap) { walkAllBlocks(heap, resetForYoung); }

void ooMemory_ClearOlderCards(ooMemory* heap) {
  ooCardTable* cards = heap->fCards;
  if (cards == 0) return;
  for (u32 i = 0; i < cards->fBytes / 4; i++) cards->fOlder[i] = 0;
}

void ooMemory_CheckAfterYoung(ooMemory* heap) {
  if (heap->fCards == 0) return;
  u32 rootBytes = heap->fRootBytes;
  ooMemory::UnmarkAll(heap);
  heap->fPromoteOnMark = 0;
  ooMemory_sMarkCheckHook = checkReference;
  ooMemory_MarkBegin(heap);
  ooMemory_MarkGlobalRoots(heap);
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  if (nameSpace != 0) {
    ooNameSpace_ScanRoots(nameSpace, ooMemory::MarkClassRoot, ooMemory::MarkClassRoot, 0, -1);
    ooMemory_MarkDrain(heap);
  }
  ooThreadQueue_ScanRoots(nameSpace, ooMemory::MarkClassRoot, 0, ooMemory::MarkStackRoot, 0, 0, -1);
  ooMemory_MarkDrain(heap);
  // What waits for its finalizer is live as well.
  for (ooObject* object = heap->fFinalizeQueue; object != 0;) {
    if (!isMarked(object)) ooMemory_MarkPush(heap, object);
    ooClass* klass = classOf(object);
    object = klass != 0 ? *(ooObject**)((u8*)object + klass->fFinalizerLinkOffset) : 0;
  }
  ooMemory_MarkDrain(heap);
  ooMemory_sMarkCheckHook = 0;
  ooMemory_MarkEnd();
  heap->fRootBytes = rootBytes;
  // Old objects keep what this marking found: a reached one holds no young object without its
  // card, an unreached one is garbage no young collection enters.
  walkAllBlocks(heap, unmarkYoung);
}
