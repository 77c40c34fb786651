// The sweep of a full collection: dead objects freed (their IDs, monitors and outline texts
// with them), small lists and runs rebuilt in address order, empty sub-heaps dissolved, dead
// classes unloaded, live objects slid into free space below them when compaction is due and
// every reference to them forwarded, empty segments given back. Runs with the heap lock held
// and the world stopped; allocates nothing from the heaps it sweeps.
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "engine/ooPendingRecords.h"
#include "memory/ooCollector.h"
#include "memory/ooGCLog.h"
#include "memory/ooMemory.h"
#include "memory/ooObjectIDMap.h"
#include "memory/ooObjectTable.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "platform/ooTime.h"
#include "threads/ooThread.h"

namespace {

const u32 kSizeMask = ooHeapBlockHeader::kSizeMask;
const u32 kTypeMask = ooHeapBlockHeader::kTypeMask;
const u32 kMarked = ooHeapBlockHeader::kMarked;
const u32 kPinned = ooHeapBlockHeader::kPinned;
const u16 kReferenceKinds = ooClass::MORE_WEAKREF | ooClass::MORE_SOFTREF | ooClass::MORE_PHANTOMREF;

struct Sweeper {
  ooMemory* fHeap;
  bool fCompact;
  ooForwardPointerTable* fForward;
  ooClass* fDeadClasses;
  u32 fMovedObjects;
  u32 fMovedBytes;
  u32* fCountedFree;   // the free block counted last, and its size then: a dead neighbour merged
  u32 fCountedSize;    // into it sends the walk back to it
  bool fOwed;          // the GC log or the ID map is on: every death is reported
};

OO_NO_SANITIZE_ADDRESS inline u32 sizeOf(const u32* header) { return *header & kSizeMask; }
OO_NO_SANITIZE_ADDRESS inline u32 typeOf(const u32* header) { return *header & kTypeMask; }
inline u32* after(u32* header, u32 bytes) { return (u32*)((u8*)header + bytes); }

OO_NO_SANITIZE_ADDRESS inline ooClass* classOf(const ooObject* object) {
  u32 vtable = object->fVTable & kVTableAddressMask;
  return vtable != 0 ? ((ooVTable*)vtable)->fClass : 0;
}

OO_NO_SANITIZE_ADDRESS inline bool hasClassWord(const u32* header) { return (header[1] & kVTableAddressMask) != 0; }

// Marked, or a String the NameSpace keeps (constant bit).
OO_NO_SANITIZE_ADDRESS bool isLive(ooMemory* heap, u32* header) {
  if ((*header & kMarked) != 0) return true;
  ooObject* object = (ooObject*)(header + 1);
  return classOf(object) == heap->fStringClass && heap->fStringClass != 0 &&
         (((ooString*)object)->fUTFLengthFlags & kStringConstant) != 0;
}

OO_NO_SANITIZE_ADDRESS inline bool isClassRecord(ooMemory* heap, u32* header) {
  return classOf((ooObject*)(header + 1)) == heap->fClassClass && heap->fClassClass != 0;
}

// A live block stays marked when old; a young one is unmarked and keeps its young card, so that
// the next young collection traces and sweeps it (small ones in sub-heaps too).
OO_NO_SANITIZE_ADDRESS void keepLive(ooMemory* heap, u32* header) {
  *header &= ~kPinned;
  if (ooMemory::sYoungActive && (*header & ooHeapBlockHeader::kYoung) != 0) {
    *header &= ~kMarked;
    ooMemory_SetYoungCard(heap, header + 1);
  }
}

// Word copy of a block whose destination lies below its source (or apart from it).
OO_NO_SANITIZE_ADDRESS void copyDown(u32* to, const u32* from, u32 bytes) {
  for (u32 i = 0; i < bytes / 4; i++) to[i] = from[i];
}

// A moved object's new home: forward entry, object-start bits, monitor key, inline text.
OO_NO_SANITIZE_ADDRESS void settleMoved(Sweeper* s, ooObject* from, ooObject* to, u32 size) {
  ooMemory* heap = s->fHeap;
  s->fForward->Add((u32)(uintptr_t)from, (u32)(uintptr_t)to);
  ooMemory::SetObjectBit(heap, from, false);
  ooMemory::SetObjectBit(heap, to, true);
  keepLive(heap, ooHeapBlock_Header(to));
  if (to->fMonitor != 0) ooObjMonitor_Relocate(to);
  if (classOf(to) == heap->fStringClass && heap->fStringClass != 0) {
    ooString* string = (ooString*)to;
    if (ooString_IsInline(string)) string->fUTFText = string->fInlineText;
  }
  s->fMovedObjects++;
  s->fMovedBytes += size;
}

// Slides the live object at header `object` down into the free block `free` just below it;
// the free space follows the object afterwards. Answers the free block's new header.
OO_NO_SANITIZE_ADDRESS u32* slide(Sweeper* s, u32* free, u32* object) {
  ooMemory* heap = s->fHeap;
  u32 freeSize = sizeOf(free);
  u32 size = sizeOf(object);
  ooMemory::TreeRemove(heap, free, &heap->fFreeTree);
  copyDown(free, object, size);
  ooHeapBlock_Unpoison(free + 1, size - 4);
  u32* rest = after(free, size);
  *rest = freeSize;
  *after(rest, freeSize - 4) = freeSize;
  ooHeapBlock_Poison(rest + 1, freeSize - 4);
  ooMemory::TreeInsert(heap, rest, &heap->fFreeTree);
  ooGCLog_Reloc(heap, (u32)(uintptr_t)(object + 1), (u32)(uintptr_t)(free + 1), size, freeSize, (u32)(uintptr_t)rest);
  settleMoved(s, (ooObject*)(object + 1), (ooObject*)(free + 1), size);
  return rest;
}

// With compaction, the blocks after a free block: dead objects merge into it, live ones slide
// down through it, until a block that must stay (raw, sub-heap, pinned, class record).
OO_NO_SANITIZE_ADDRESS u32* compactAfter(Sweeper* s, u32* free, u32* end) {
  ooMemory* heap = s->fHeap;
  for (;;) {
    u32* next = after(free, sizeOf(free));
    if (next >= end || *next == 0) return free;
    u32 type = typeOf(next);
    if (type == ooHeapBlockHeader::kFree) {
      // Two free neighbours (the tree keeps one of them): one block.
      u32 total = sizeOf(free) + sizeOf(next);
      ooMemory::TreeRemove(heap, free, &heap->fFreeTree);
      ooMemory::TreeRemove(heap, next, &heap->fFreeTree);
      *free = total;
      *after(free, total - 4) = total;
      ooMemory::TreeInsert(heap, free, &heap->fFreeTree);
      continue;
    }
    if (type != ooHeapBlockHeader::kObject || !hasClassWord(next) || isClassRecord(heap, next)) return free;
    if (!isLive(heap, next)) {
      heap->fSweepCursor = next;
      ooMemory::FreeDeadObject(heap, (ooObject*)(next + 1), &s->fDeadClasses);
      // Freeing merged it into `free`, whose header stays where it was.
      continue;
    }
    if ((*next & kPinned) != 0) return free;
    free = slide(s, free, next);
  }
}

// ---------------------------------------------------------------------------------
// Small blocks

// Appends a free block found by the sweep to its class list or to the run chain, keeping both
// in address order.
OO_NO_SANITIZE_ADDRESS void appendFree(ooMemory* heap, u32* block, u32 size, bool runsAllowed) {
  // A fragment below the smallest block is its header alone: the word after it is the next
  // block's header, and it goes on no list.
  if (size < kSmallMin) return;
  block[1] = 0;
  if (size >= kSmallMin && size <= kSmallLimit) {
    u32 index = ooHeapBlock_SmallClass(size);
    if (heap->fSmallTails[index] != 0) heap->fSmallTails[index][1] = (u32)(uintptr_t)block;
    else heap->fSmallFree[index] = block;
    heap->fSmallTails[index] = block;
  } else if (size > kSmallLimit && runsAllowed) {
    if (heap->fSmallRunTail != 0) heap->fSmallRunTail[1] = (u32)(uintptr_t)block;
    else heap->fSmallRun = block;
    heap->fSmallRunTail = block;
  }
}

// A place for a moving small or medium object of `size` bytes among what this sweep has already
// freed: the lowest free block of its class (small only), else the front of the first run that
// holds it among the first few of the chain. 0 when none.
OO_NO_SANITIZE_ADDRESS u32* smallDestination(ooMemory* heap, u32 size) {
  if (size <= kSmallLimit) {
    u32 index = ooHeapBlock_SmallClass(size);
    u32* block = heap->fSmallFree[index];
    if (block != 0) {
      heap->fSmallFree[index] = (u32*)block[1];
      if (heap->fSmallTails[index] == block) heap->fSmallTails[index] = 0;
      return block;
    }
  }
  // Every run holds a small object; a medium one may pass over runs too short for it.
  const int kRunSearch = 8;
  u32** link = &heap->fSmallRun;
  u32* previous = 0;
  for (int i = 0; *link != 0 && sizeOf(*link) < size; i++) {
    if (i == kRunSearch) return 0;
    previous = *link;
    link = (u32**)&(*link)[1];
  }
  u32* run = *link;
  if (run == 0) return 0;
  u32 runSize = sizeOf(run);
  u32* next = (u32*)run[1];
  if (runSize == size) {
    *link = next;
    if (heap->fSmallRunTail == run) heap->fSmallRunTail = previous;
    return run;
  }
  u32* rest = after(run, size);
  u32 restSize = runSize - size;
  *rest = restSize;
  if (restSize > kSmallLimit) {
    rest[1] = (u32)(uintptr_t)next;
    *link = rest;
    if (heap->fSmallRunTail == run) heap->fSmallRunTail = rest;
  } else {
    *link = next;
    if (heap->fSmallRunTail == run) heap->fSmallRunTail = previous;
    if (restSize >= kSmallMin) {
      // Below the sweep's position like everything on the lists; its order there does not
      // matter to later moves.
      u32 restIndex = ooHeapBlock_SmallClass(restSize);
      rest[1] = (u32)(uintptr_t)heap->fSmallFree[restIndex];
      heap->fSmallFree[restIndex] = rest;
      if (heap->fSmallTails[restIndex] == 0) heap->fSmallTails[restIndex] = rest;
    }
  }
  *run = size;
  return run;
}

// Small Strings stay where they are; medium ones move like large ones did (settleMoved repoints
// an inline text).
OO_NO_SANITIZE_ADDRESS bool smallMovable(ooMemory* heap, u32* header) {
  if ((*header & kPinned) != 0 || isClassRecord(heap, header)) return false;
  return sizeOf(header) > kSmallLimit || classOf((ooObject*)(header + 1)) != heap->fStringClass;
}

OO_NO_SANITIZE_ADDRESS bool isDeadObject(ooMemory* heap, u32* header) {
  return typeOf(header) == ooHeapBlockHeader::kObject && hasClassWord(header) && !isLive(heap, header);
}

// A dead small object of a sub-heap whose map is given: what its death owes, then its block is
// free (the walk lists it with its free neighbours). No class record is this small.
OO_NO_SANITIZE_ADDRESS void freeSmallDead(Sweeper* s, ooMemory::Block* map, u32* header) {
  ooMemory* heap = s->fHeap;
  ooObject* object = (ooObject*)(header + 1);
  if (s->fOwed || object->fMonitor != 0 || (classOf(object) == heap->fStringClass && heap->fStringClass != 0)) {
    ooMemory::ObjectDies(heap, object);
  }
  u32 size = sizeOf(header);
  *header = size;
  heap->fObjectCount--;
  heap->fFreedBytes += size;
  heap->fUsed -= size;
  if (map != 0) {
    u32 index = ((u32)(uintptr_t)(header + 1) - map->fStart) / 4;
    ((u32*)(uintptr_t)map->fObjectMap)[index >> 5] &= ~(0x80000000u >> (index & 31));
  }
  ooHeapBlock_Poison(header + 1, size - 4);
}

// The small blocks of one sub-heap. Answers true when the sub-heap held nothing but free space
// and was dissolved into a free large block (the walk then goes back to fSweepCursor).
OO_NO_SANITIZE_ADDRESS bool sweepSubHeap(Sweeper* s, u32* subHeap) {
  ooMemory* heap = s->fHeap;
  u32* closer = after(subHeap, sizeOf(subHeap) - 8);
  u32* rest = heap->fSubHeapRest;
  bool carving = rest != 0 && rest > subHeap && rest < closer;
  ooMemory::Block* map = ooMemory::FindBlockMap(heap, (u32)(uintptr_t)(subHeap + 1));
  u32* block = subHeap + 1;
  while (block < closer) {
    u32 size = sizeOf(block);
    if (size == 0) break;
    if (typeOf(block) == ooHeapBlockHeader::kObject) {
      if (!hasClassWord(block)) {
        block = after(block, size);
        continue;
      }
      if (isLive(heap, block)) {
        u32* to = s->fCompact && smallMovable(heap, block) ? smallDestination(heap, size) : 0;
        if (to == 0) {
          keepLive(heap, block);
          block = after(block, size);
          continue;
        }
        copyDown(to, block, size);
        ooHeapBlock_Unpoison(to + 1, size - 4);
        settleMoved(s, (ooObject*)(block + 1), (ooObject*)(to + 1), size);
        *block = size;
        ooHeapBlock_Poison(block + 1, size - 4);
      } else {
        freeSmallDead(s, map, block);
      }
    } else if (typeOf(block) != ooHeapBlockHeader::kFree) {
      // A small raw block (native memory shares the sub-heaps).
      block = after(block, size);
      continue;
    }
    // A free block: the rest being carved stays as it is; others absorb the free and dead
    // blocks after them (not in the sub-heap being carved, whose rest must stay whole).
    if (block == rest) {
      heap->fSweptFreeBytes += size;
      block = after(block, size);
      continue;
    }
    u32 total = size;
    if (!carving) {
      for (u32* next = after(block, total); next < closer && *next != 0; next = after(block, total)) {
        if (typeOf(next) == ooHeapBlockHeader::kFree) {
          total += sizeOf(next);
        } else if (isDeadObject(heap, next)) {
          u32 nextSize = sizeOf(next);
          freeSmallDead(s, map, next);
          total += nextSize;
        } else {
          break;
        }
      }
      *block = total;
      if (block == subHeap + 1 && after(block, total) == closer) {
        *subHeap = sizeOf(subHeap);
        ooHeapBlock_Poison(subHeap + 1, sizeOf(subHeap) - 4);
        heap->fSweepCursor = subHeap;
        ooMemory::Coalesce(heap, subHeap);
        return true;
      }
    }
    appendFree(heap, block, total, !carving);
    heap->fSweptFreeBytes += total;
    block = after(block, total);
  }
  return false;
}

// ---------------------------------------------------------------------------------
// The walk

OO_NO_SANITIZE_ADDRESS void countFree(Sweeper* s, u32* block) {
  ooMemory* heap = s->fHeap;
  if (block == s->fCountedFree) heap->fSweptFreeBytes -= s->fCountedSize;
  s->fCountedFree = block;
  s->fCountedSize = sizeOf(block);
  heap->fSweptFreeBytes += s->fCountedSize;
}

OO_NO_SANITIZE_ADDRESS void sweepSegment(Sweeper* s, u32* segment) {
  ooMemory* heap = s->fHeap;
  u32* end = after(segment, segment[1] & kSizeMask);
  u32* block = segment + kSegmentFirstBlock / 4;
  while (block < end && *block != 0) {
    heap->fSweepCursor = block;
    u32 size = sizeOf(block);
    switch (typeOf(block)) {
      case ooHeapBlockHeader::kObject:
        if (!hasClassWord(block) || isLive(heap, block)) {
          if (hasClassWord(block)) keepLive(heap, block);
          else *block &= ~kPinned;
          block = after(block, size);
          break;
        }
        {
          bool record = isClassRecord(heap, block);
          ooMemory::FreeDeadObject(heap, (ooObject*)(block + 1), &s->fDeadClasses);
          // A class record stays until the walk is over; other blocks may have merged into a
          // free block below them.
          block = record ? after(block, size) : heap->fSweepCursor;
        }
        break;
      case ooHeapBlockHeader::kFree:
        if (s->fCompact) block = compactAfter(s, block, end);
        countFree(s, block);
        block = after(block, sizeOf(block));
        break;
      case ooHeapBlockHeader::kSubHeap:
        if (sweepSubHeap(s, block)) block = heap->fSweepCursor;
        else block = after(block, size);
        break;
      default:
        block = after(block, size);
        break;
    }
  }
  heap->fSweepCursor = 0;
}

void unloadClasses(Sweeper* s) {
  ooMemory* heap = s->fHeap;
  ooOptions* options = &ooOptions::sInstance;
  for (ooClass* klass = s->fDeadClasses; klass != 0;) {
    ooClass* next = klass->fLink;
    if (options->fVerboseGC || options->fVerbose) {
      char name[512];
      if (klass->fName != 0) ooString_CopyUTF8(klass->fName, name, sizeof(name));
      ooFormat_printf("[Unloading class %s]\n", klass->fName != 0 ? name : "Unprepared class (no name)");
    }
    ooClass::FreeNativeData(klass);
    u32* header = ooHeapBlock_Header(klass);
    if (ooHeapBlock_Type(header) == ooHeapBlockHeader::kFree) ooMemory_DebugMessage("FreeMem(): bad pointer in free\n");
    else ooMemory::FreeBlock(heap, header);
    klass = next;
  }
  s->fDeadClasses = 0;
}

// ---------------------------------------------------------------------------------
// Forwarding after a compaction

struct Forwarder {
  ooForwardPointerTable* fTable;

  OO_NO_SANITIZE_ADDRESS void Slot(void* slot) const {
    u32* word = (u32*)slot;
    if (*word == 0) return;
    u32 moved = fTable->Lookup(*word);
    if (moved != 0) *word = moved;
  }
};

// The same reference words marking read, each forwarded once.
OO_NO_SANITIZE_ADDRESS void forwardObject(ooMemory* heap, const Forwarder& f, ooObject* object) {
  ooClass* klass = classOf(object);
  if (klass == 0) return;
  if (klass == heap->fClassClass) {
    ooClass* record = (ooClass*)object;
    for (u32 i = 0; i < record->fGCStaticTableSize && record->fGCStaticTable != 0; i++) f.Slot(record->fGCStaticTable[i]);
    if (record->fReflectionCache != 0) {
      for (u32 i = 0; i < 8; i++) f.Slot(&record->fReflectionCache[i]);
    }
    return;
  }
  if (klass->IsArray()) {
    if ((klass->fInternal & ooClass::REFERENCES) == 0) return;
    ooArray* array = (ooArray*)object;
    for (i32 i = 0; i < array->fLength; i++) f.Slot(&array->fObject[i]);
    return;
  }
  bool resolved = (klass->fFlags & ooClass::RESOLVED) != 0;
  if (resolved && (klass->fMoreFlags & kReferenceKinds) != 0) {
    u32 target = 0;
    for (ooClass* c = klass; c != 0 && target == 0; c = (c->fInternal & ooClass::RELATEDLOADED) != 0 ? c->fSuperClass : 0) {
      char name[64];
      if (c->fName == 0) continue;
      ooString_CopyUTF8(c->fName, name, sizeof(name));
      if (strcmp(name, "java/lang/ref/Reference") != 0) continue;
      for (u32 i = 0; i < c->fFieldCount && c->fFields != 0; i++) {
        char field[16];
        ooString_CopyUTF8(c->fFields[i].fName, field, sizeof(field));
        if ((c->fFields[i].fFlags & ooField::STATIC) == 0 && strcmp(field, "target") == 0) target = c->fFields[i].fOffset;
      }
    }
    if (target != 0) f.Slot((u8*)object + target);
  }
  if (!resolved || (klass->fInternal & (ooClass::REFERENCES | ooClass::SUPER_REFERENCES)) != 0) {
    for (u32 i = 0; i < klass->fGCTableSize && klass->fGCTable != 0; i++) f.Slot((u8*)object + klass->fGCTable[i]);
  }
}

OO_NO_SANITIZE_ADDRESS void forwardBlock(ooMemory* heap, const Forwarder& f, u32* header) {
  if (typeOf(header) == ooHeapBlockHeader::kObject && hasClassWord(header)) forwardObject(heap, f, (ooObject*)(header + 1));
}

OO_NO_SANITIZE_ADDRESS void forwardChain(const Forwarder& f, ooObject** head) {
  f.Slot(head);
  for (ooObject* object = *head; object != 0;) {
    ooClass* klass = classOf(object);
    if (klass == 0 || klass->fFinalizerLinkOffset == 0) break;
    ooObject** link = (ooObject**)((u8*)object + klass->fFinalizerLinkOffset);
    f.Slot(link);
    object = *link;
  }
}

void forwardWeakHandle(ObjectRef* node, void* context) { ((const Forwarder*)context)->Slot(&node->fObject); }

OO_NO_SANITIZE_ADDRESS void forwardAll(ooMemory* heap, ooForwardPointerTable* table) {
  Forwarder f = {table};
  for (u32* segment = heap->fHeapList; segment != 0; segment = (u32*)segment[0]) {
    u32* end = after(segment, segment[1] & kSizeMask);
    for (u32* block = segment + kSegmentFirstBlock / 4; block < end && *block != 0; block = after(block, sizeOf(block))) {
      if (typeOf(block) != ooHeapBlockHeader::kSubHeap) {
        forwardBlock(heap, f, block);
        continue;
      }
      u32* closer = after(block, sizeOf(block) - 8);
      for (u32* small = block + 1; small < closer && *small != 0; small = after(small, sizeOf(small))) {
        forwardBlock(heap, f, small);
      }
    }
  }
  forwardChain(f, &heap->fFinalizable);
  forwardChain(f, &heap->fFinalizeQueue);
  if (heap->fWeakHandles != 0) ((ooObjectTable*)heap->fWeakHandles)->ForEach(forwardWeakHandle, &f);
  ooMemory::RekeyMovedObjectIDs(heap);
}

// ---------------------------------------------------------------------------------
// Segments

void unlinkChunk(u32 chunk) {
  for (;;) {
    u32 head = ooMemory::sSystemChunkChain;
    if (head == chunk) {
      // Other heaps push at the head meanwhile: only the head needs the atomic step.
      if (__sync_bool_compare_and_swap(&ooMemory::sSystemChunkChain, chunk, *(u32*)chunk)) return;
      continue;
    }
    for (u32* link = (u32*)head; link != 0; link = (u32*)*link) {
      if (*link == chunk) {
        *link = *(u32*)chunk;
        return;
      }
    }
    return;
  }
}

OO_NO_SANITIZE_ADDRESS void releaseEmptySegments(ooMemory* heap) {
  for (u32** link = &heap->fHeapList; *link != 0;) {
    u32* segment = *link;
    u32 length = segment[1] & kSizeMask;
    u32* first = segment + kSegmentFirstBlock / 4;
    if (typeOf(first) != ooHeapBlockHeader::kFree || sizeOf(first) != length - kSegmentOverhead) {
      link = (u32**)&segment[0];
      continue;
    }
    *link = (u32*)segment[0];
    ooMemory::TreeRemove(heap, first, &heap->fFreeTree);
    heap->fHeapSize -= length;
    for (ooMemory::Block** map = &heap->fHblocks; *map != 0; map = (ooMemory::Block**)&(*map)->fNext) {
      if ((*map)->fStart == (u32)(uintptr_t)segment) {
        ooMemory::Block* gone = *map;
        *map = (ooMemory::Block*)gone->fNext;
        ooMemory::SetMapPages(heap, gone->fStart, gone->fEnd);
        ooMemory::Release(ooMemory::sSystemHeap, gone);
        break;
      }
    }
    u32 chunk = (u32)(uintptr_t)segment - 4;
    unlinkChunk(chunk);
    ooHeapBlock_Unpoison((void*)(uintptr_t)chunk, length + 8);
    ooSysMem_DisposeChunk((void*)(uintptr_t)chunk);
  }
}

}  // namespace

OO_NO_SANITIZE_ADDRESS
void ooMemory::FreeDeadObject(ooMemory* heap, ooObject* object, ooClass** deadClasses) {
  ObjectDies(heap, object);
  ooClass* klass = classOf(object);
  if (klass == heap->fClassClass && klass != 0) {
    ((ooClass*)object)->fLink = *deadClasses;
    *deadClasses = (ooClass*)object;
    return;
  }
  FreeBlock(heap, ooHeapBlock_Header(object));
}

OO_NO_SANITIZE_ADDRESS
void ooMemory::ObjectDies(ooMemory* heap, ooObject* object) {
  ooClass* klass = classOf(object);
  bool record = klass == heap->fClassClass && klass != 0;
  ooGCLog_Collected(heap, object);
  if (heap->fIDMap != 0) {
    if (ooGCEvent_Wanted(kGCEventObjectFree)) {
      ooMapNode* node = (ooMapNode*)((ooObjectIDMap*)heap->fIDMap)->fTable.Find((u32)(uintptr_t)object);
      if (node != 0) ooGCEvent_QueueObjectFree(node->fValue);
    }
    RemoveDeadObjectID(heap, object);
  }
  if (record && ooGCEvent_Wanted(kGCEventClassUnload)) {
    ooClass* dead = (ooClass*)object;
    char name[512];
    char signature[520];
    name[0] = 0;
    if (dead->fName != 0) ooString_CopyUTF8(dead->fName, name, sizeof(name));
    ooFormat_snprintf(signature, sizeof(signature), dead->IsArray() ? "%s" : "L%s;", name);
    ooGCEvent_QueueClassUnload(signature);
  }
  if (object->fMonitor != 0) ooObjMonitor_Release(object);
  if (klass != 0 && klass == heap->fStringClass) ooString_FreeText((ooString*)object);
}

void ooMemory::Sweep(ooMemory* heap, int aggressive) {
  heap->fKeepSmallFrees = 1;
  for (u32 i = 0; i < kSmallClassCount; i++) heap->fSmallFree[i] = heap->fSmallTails[i] = 0;
  heap->fSmallRun = heap->fSmallRunTail = 0;
  u32 largest = LargestFreeBlock(heap, heap->fFreeTree);
  u32 freeBytes = heap->fHeapSize - heap->fUsed;
  bool fragmented = heap->fCompactRatio == 0 ? largest < freeBytes / 2
                                             : (float)largest < (float)heap->fCompactRatio / 100.0f * (float)freeBytes;

  Sweeper s = {};
  s.fHeap = heap;
  s.fOwed = ooGCLog_IsOn(heap) || heap->fIDMap != 0;
  s.fForward = (ooForwardPointerTable*)heap->fForwardTable;
  if (!heap->fCompact || ooMemory_sCompactionDone || s.fForward == 0) {
    if (fragmented) heap->fSoftRequest |= 1;
  } else {
    ooGCStress* stress = &ooMemory_sStress;
    bool stressTurn = stress->fCompactEvery != 0 && ooMemory_sGCCount % stress->fCompactEvery == 0;
    s.fCompact = aggressive || heap->fCompactAggressive || ooMemory_sCompactNext || fragmented || stressTurn;
    if (s.fCompact) heap->fSoftRequest |= 1;
  }
  i64 start = s.fCompact ? ooTime_CurrentTimeMillis() : 0;
  if (s.fCompact) ooMemory_sCompactNext = 0;

  heap->fSweptFreeBytes = 0;
  // The young cards are made again from the survivors.
  if (sYoungActive && heap->fCards != 0) {
    for (u32 i = 0; i < heap->fCards->fBytes / 4; i++) heap->fYoungCards[i] = 0;
    heap->fYoungCardLow = 0xFFFFFFFF;
    heap->fYoungCardHigh = 0;
  }
  for (u32* segment = heap->fHeapList; segment != 0; segment = (u32*)segment[0]) sweepSegment(&s, segment);
  heap->fKeepSmallFrees = 0;
  unloadClasses(&s);
  bool moved = s.fMovedObjects != 0;
  if (moved) forwardAll(heap, s.fForward);
  if (s.fForward != 0) s.fForward->Clear();
  releaseEmptySegments(heap);

  ooMemory_sCompactionDone = moved ? 1 : 0;
  if (moved) ooMemory_sObjectsMoved = 1;
  if (moved && ooOptions::sInstance.fVerboseGCDetail) {
    ooMemory_sCompactionCount++;
    char name[101];
    ooFormat_snprintf(name, sizeof(name), "%s", ooThread_GetCurrentName());
    ooFormat_printf("[%s] COMPACT#%d [0x%08X%08X] took %ld millis to relocate %d objects (%ld bytes relocated) "
                    "largestFreeBlockBeforeCompact:%d totalFreeBeforeCompact:%d largestFreeBlockAfterCompact:%d "
                    "totalFreeAfterCompact:%d.\n",
                    name, (int)ooMemory_sCompactionCount, (u32)((u64)start >> 32), (u32)start,
                    (long)(ooTime_CurrentTimeMillis() - start), (int)s.fMovedObjects, (long)s.fMovedBytes, (int)largest,
                    (int)freeBytes, (int)LargestFreeBlock(heap, heap->fFreeTree), (int)(heap->fHeapSize - heap->fUsed));
  }
}
