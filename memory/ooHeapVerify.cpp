// Heap verification: walks every segment and sub-heap and checks headers, footers and
// back pointers, free-tree and small-list membership, the object-start maps and the
// heap's counters; each problem is one line on standard output. It runs when memory is
// exhausted, so its scratch tables come from the C library, never from a heap.
#include <stdlib.h>

#include "memory/ooMemory.h"
#include "platform/ooFormat.h"

namespace {

const u32 kSizeLimit = ooHeapBlockHeader::kSizeMask;
const u32 kFooterMin = 52;  // blocks above this carry a footer

// A sorted table of block headers with a seen flag per entry.
struct AddressSet {
  u32* fAddresses;
  u8* fSeen;
  u32 fCount;
  u32 fRoom;
};

bool setInit(AddressSet* set, u32 room) {
  set->fCount = 0;
  set->fRoom = room;
  set->fAddresses = (u32*)malloc((room != 0 ? room : 1) * sizeof(u32));
  set->fSeen = (u8*)calloc(room != 0 ? room : 1, 1);
  return set->fAddresses != 0 && set->fSeen != 0;
}

void setFree(AddressSet* set) {
  free(set->fAddresses);
  free(set->fSeen);
}

void setAdd(AddressSet* set, u32* header) {
  if (set->fCount < set->fRoom) set->fAddresses[set->fCount++] = (u32)header;
}

int compareAddresses(const void* a, const void* b) {
  u32 x = *(const u32*)a, y = *(const u32*)b;
  return x < y ? -1 : x > y ? 1 : 0;
}

void setSort(AddressSet* set) { qsort(set->fAddresses, set->fCount, sizeof(u32), compareAddresses); }

// Index of the address, or -1.
int setFind(const AddressSet* set, u32* header) {
  u32 address = (u32)header;
  u32 low = 0, high = set->fCount;
  while (low < high) {
    u32 middle = (low + high) / 2;
    if (set->fAddresses[middle] < address) low = middle + 1;
    else high = middle;
  }
  return low < set->fCount && set->fAddresses[low] == address ? (int)low : -1;
}

struct Totals {
  u32 fHeapSize;
  u32 fUsed;
  u32 fRawBytes;
  u32 fObjects;
  u32 fLargeFree;
  u32 fSmallFree;
};

struct Verifier {
  ooMemory* fHeap;
  int fProblems;
  Totals fTotals;
  AddressSet fLargeFree;  // free blocks at segment level: each must be in the tree
  AddressSet fSmallFree;  // free blocks inside sub-heaps: list and run entries
  bool fCollect;          // second walk: the sets are filled
};

void report(Verifier* v) { v->fProblems++; }

OO_NO_SANITIZE_ADDRESS u32 footerOf(u32* header, u32 size) { return *(u32*)((u8*)header + size - 4); }

OO_NO_SANITIZE_ADDRESS
void checkObjectBit(Verifier* v, u32* header, bool isObject) {
  ooMemory* heap = v->fHeap;
  if (heap->fHblocks == 0) return;
  bool bit = ooMemory::ObjectBit(heap, header + 1);
  if (isObject && !bit) {
    ooFormat_printf("0x%08X OBJECT BLOCK CORRUPT [0x%08X] SHOULD BE MARKED AS OBJECT\n", (u32)(header + 1), *header);
    report(v);
  } else if (!isObject && bit) {
    ooFormat_printf("0x%08X OBJECT MAP CORRUPT [0x%08X] MARKED BUT NOT AN OBJECT\n", (u32)(header + 1), *header);
    report(v);
  }
}

void countAllocated(Verifier* v, u32 type, u32 size) {
  if (type == ooHeapBlockHeader::kObject) {
    v->fTotals.fUsed += size;
    v->fTotals.fObjects++;
  } else if (type == ooHeapBlockHeader::kRaw) {
    v->fTotals.fUsed += size;
    v->fTotals.fRawBytes += size;
  }
}

// The small blocks of one sub-heap, up to its closing word.
OO_NO_SANITIZE_ADDRESS
void walkSubHeap(Verifier* v, u32* subHeap, u32 subHeapSize) {
  u32* closer = (u32*)((u8*)subHeap + subHeapSize - 8);
  u32* block = subHeap + 1;
  while (block < closer) {
    u32 size = *block & kSizeLimit;
    u32 type = *block & ooHeapBlockHeader::kTypeMask;
    if (size == 0 || (u8*)block + size > (u8*)closer || (type != ooHeapBlockHeader::kFree && size < kSmallMin) ||
        (type != ooHeapBlockHeader::kFree && size > kSmallLimit) || type == ooHeapBlockHeader::kSubHeap) {
      ooFormat_printf("0x%08X SMALL BLOCK CORRUPT [0x%08X] IN SUB-HEAP 0x%08X\n", (u32)(block + 1), *block,
             (u32)(subHeap + 1));
      report(v);
      return;
    }
    if (type == ooHeapBlockHeader::kFree) {
      v->fTotals.fSmallFree++;
      if (v->fCollect) setAdd(&v->fSmallFree, block);
    } else if (v->fCollect) {
      countAllocated(v, type, size);
      checkObjectBit(v, block, type == ooHeapBlockHeader::kObject);
    }
    block = (u32*)((u8*)block + size);
  }
  if (block != closer || *closer != kSubHeapCloser) {
    ooFormat_printf("0x%08X SUB-HEAP CORRUPT [0x%08X] SHOULD END AT 0x%08X\n", (u32)(subHeap + 1), (u32)block, (u32)closer);
    report(v);
  }
}

OO_NO_SANITIZE_ADDRESS
void checkLargeBlock(Verifier* v, u32* header, u32* segmentStart) {
  u32 size = *header & kSizeLimit;
  u32 type = *header & ooHeapBlockHeader::kTypeMask;
  u32 address = (u32)header;
  u32 previousSize = header[-1] & kSizeLimit;
  bool backBroken = false;
  if (header == segmentStart) {
    backBroken = header[-1] != 0;
  } else {
    u32* previous = (u32*)((u8*)header - previousSize);
    backBroken = previousSize == 0 || previous < segmentStart || (u8*)previous + (*previous & kSizeLimit) != (u8*)header;
  }
  u32 footer = footerOf(header, size);
  bool footerBroken = size > kFooterMin && footer != size;
  switch (type) {
    case ooHeapBlockHeader::kFree:
      if (footerBroken) ooFormat_printf("0x%08X FREE BLOCK CORRUPT [%d should be %d]\n", address, (int)footer, (int)size);
      if (backBroken) ooFormat_printf("0x%08X FREE BLOCK BACK POINTER CORRUPT\n", address);
      if (size < kLargeMin) {
        ooFormat_printf("0x%08X FREE BLOCK CORRUPT [%d] TOO SMALL FOR THE FREE TREE\n", address, (int)size);
        report(v);
      }
      break;
    case ooHeapBlockHeader::kRaw:
      if (footerBroken) ooFormat_printf("0x%08X RAW BLOCK CORRUPT [%d should be %d]\n", address, (int)footer, (int)size);
      if (backBroken) ooFormat_printf("0x%08X RAW BACK POINTER CORRUPT\n", address);
      break;
    case ooHeapBlockHeader::kSubHeap:
      if (footerBroken) ooFormat_printf("0x%08X HEAP BLOCK CORRUPT [%d should be %d]\n", address, (int)footer, (int)size);
      if (backBroken) ooFormat_printf("0x%08X HEAP BACK POINTER CORRUPT\n", address);
      break;
    default:
      if (footerBroken) {
        ooFormat_printf("0x%08X OBJECT BLOCK CORRUPT [%d should be %d] [0x%08X]\n", address, (int)footer, (int)size, *header);
      }
      if (backBroken) ooFormat_printf("0x%08X OBJECT BACK POINTER CORRUPT\n", address);
      break;
  }
  if (footerBroken) report(v);
  if (backBroken) report(v);
}

// One pass over every segment; the second pass also fills the sets and the totals.
OO_NO_SANITIZE_ADDRESS
void walkSegments(Verifier* v) {
  ooMemory* heap = v->fHeap;
  v->fTotals = Totals();
  u32 segments = 0;
  for (u32* segment = heap->fHeapList; segment != 0; segment = (u32*)segment[0]) {
    if (++segments > 0x100000) {
      ooFormat_printf("0x%08X SEGMENT LIST CORRUPT\n", (u32)segment);
      report(v);
      return;
    }
    u32 length = segment[1] & kSizeLimit;
    v->fTotals.fHeapSize += length;
    u32* start = segment + kSegmentFirstBlock / 4;
    u32* end = (u32*)((u8*)segment + length);
    if (length < kSegmentOverhead + kLargeMin || *end != 0) {
      ooFormat_printf("0x%08X SEGMENT CORRUPT [%d]\n", (u32)segment, (int)length);
      report(v);
      continue;
    }
    bool previousFree = false;
    for (u32* block = start; block < end;) {
      u32 size = *block & kSizeLimit;
      u32 type = *block & ooHeapBlockHeader::kTypeMask;
      if (size == 0 || (u8*)block + size > (u8*)end) {
        ooFormat_printf("0x%08X BLOCK SIZE CORRUPT [0x%08X] IN SEGMENT 0x%08X\n", (u32)(block + 1), *block, (u32)segment);
        report(v);
        break;
      }
      if (v->fCollect) {
        checkLargeBlock(v, block, start);
        if (type == ooHeapBlockHeader::kFree && previousFree) {
          ooFormat_printf("0x%08X FREE BLOCK NOT COALESCED WITH ITS PREDECESSOR\n", (u32)block);
          report(v);
        }
        checkObjectBit(v, block, type == ooHeapBlockHeader::kObject);
        countAllocated(v, type, size);
      }
      if (type == ooHeapBlockHeader::kFree) {
        v->fTotals.fLargeFree++;
        if (v->fCollect) setAdd(&v->fLargeFree, block);
      }
      if (type == ooHeapBlockHeader::kSubHeap) walkSubHeap(v, block, size);
      previousFree = type == ooHeapBlockHeader::kFree;
      block = (u32*)((u8*)block + size);
    }
  }
}

// Every tree node is a free segment-level block, links agree with parents, and sizes
// never decrease in order. Iterative: a splay tree may be a long chain.
OO_NO_SANITIZE_ADDRESS
void checkTree(Verifier* v) {
  u32* node = v->fHeap->fFreeTree;
  if (node != 0 && node[1] != 0) {
    ooFormat_printf("0x%08X FREE TREE ROOT HAS A PARENT\n", (u32)node);
    report(v);
  }
  u32* previous = 0;
  u32 lastSize = 0, visited = 0;
  // In-order walk through the parent links.
  while (node != 0 && node[2] != 0) node = (u32*)node[2];
  while (node != 0) {
    if (++visited > v->fLargeFree.fCount) {
      ooFormat_printf("FREE TREE CORRUPT [more nodes than the %d free blocks]\n", (int)v->fLargeFree.fCount);
      report(v);
      return;
    }
    int index = setFind(&v->fLargeFree, node);
    if (index < 0) {
      ooFormat_printf("0x%08X FREE TREE NODE IS NOT A FREE BLOCK [0x%08X]\n", (u32)node, *node);
      report(v);
      return;
    }
    v->fLargeFree.fSeen[index] = 1;
    u32 size = *node & kSizeLimit;
    if (previous != 0 && size < lastSize) {
      ooFormat_printf("0x%08X FREE TREE ORDER CORRUPT [%d after %d]\n", (u32)node, (int)size, (int)lastSize);
      report(v);
    }
    for (int side = 2; side <= 3; side++) {
      u32* child = (u32*)node[side];
      if (child != 0 && (u32*)child[1] != node) {
        ooFormat_printf("0x%08X FREE TREE PARENT LINK CORRUPT [0x%08X]\n", (u32)child, child[1]);
        report(v);
        return;
      }
    }
    previous = node;
    lastSize = size;
    if (node[3] != 0) {
      node = (u32*)node[3];
      while (node[2] != 0) node = (u32*)node[2];
    } else {
      u32* child = node;
      node = (u32*)node[1];
      while (node != 0 && (u32*)node[3] == child) {
        child = node;
        node = (u32*)node[1];
      }
    }
  }
  for (u32 i = 0; i < v->fLargeFree.fCount; i++) {
    if (!v->fLargeFree.fSeen[i]) {
      ooFormat_printf("0x%08X FREE BLOCK NOT IN FREE TREE\n", v->fLargeFree.fAddresses[i]);
      report(v);
    }
  }
}

// Class lists, the current run chain and the sub-heap rest hold free sub-heap blocks
// of the right sizes, each at most once.
OO_NO_SANITIZE_ADDRESS
void checkSmallBlocks(Verifier* v) {
  ooMemory* heap = v->fHeap;
  AddressSet* set = &v->fSmallFree;
  for (u32 i = 0; i < kSmallClassCount; i++) {
    u32 expected = ooHeapBlock_SmallSize(i);
    for (u32* block = heap->fSmallFree[i]; block != 0; block = (u32*)block[1]) {
      int index = setFind(set, block);
      if (index < 0 || set->fSeen[index] || (*block != expected)) {
        ooFormat_printf("0x%08X SMALL LIST CORRUPT [class %d, 0x%08X]\n", (u32)block, (int)expected, index < 0 ? 0 : *block);
        report(v);
        break;
      }
      set->fSeen[index] = 1;
    }
  }
  for (u32* run = heap->fSmallRun; run != 0; run = (u32*)run[1]) {
    int index = setFind(set, run);
    if (index < 0 || set->fSeen[index] || (*run & kSizeLimit) <= kSmallLimit || (*run & ooHeapBlockHeader::kTypeMask)) {
      ooFormat_printf("0x%08X SMALL RUN CORRUPT\n", (u32)run);
      report(v);
      break;
    }
    set->fSeen[index] = 1;
  }
  u32* rest = heap->fSubHeapRest;
  if (rest != 0) {
    int index = setFind(set, rest);
    if (index < 0 || set->fSeen[index] || (*rest & kSizeLimit) <= kSmallLimit) {
      ooFormat_printf("0x%08X SUB-HEAP REST CORRUPT\n", (u32)rest);
      report(v);
    }
  }
}

OO_NO_SANITIZE_ADDRESS
u32 countObjectBits(ooMemory* heap) {
  u32 bits = 0;
  for (ooMemory::Block* map = heap->fHblocks; map != 0; map = (ooMemory::Block*)map->fNext) {
    u32 words = ooMemory_ObjectMapBytes(map->fEnd - map->fStart) / 4;
    const u32* bitmap = (const u32*)map->fObjectMap;
    for (u32 i = 0; i < words; i++) bits += (u32)__builtin_popcount(bitmap[i]);
  }
  return bits;
}

void checkCounter(Verifier* v, const char* name, u32 actual, u32 expected) {
  if (actual == expected) return;
  ooFormat_printf("HEAP COUNTER CORRUPT [%s %d should be %d]\n", name, (int)actual, (int)expected);
  report(v);
}

}  // namespace

int ooMemory::VerifyHeap(ooMemory* heap) {
  Verifier v = {};
  v.fHeap = heap;
  ooCriticalSection_Enter(heap->fLock);
  walkSegments(&v);
  if (v.fProblems == 0) {
    u32 largeRoom = v.fTotals.fLargeFree, smallRoom = v.fTotals.fSmallFree;
    if (!setInit(&v.fLargeFree, largeRoom) || !setInit(&v.fSmallFree, smallRoom)) {
      ooFormat_printf("%s\n", "HEAP VERIFY INCOMPLETE [no memory for its tables]");
    } else {
      v.fCollect = true;
      walkSegments(&v);
      setSort(&v.fLargeFree);
      setSort(&v.fSmallFree);
      checkTree(&v);
      checkSmallBlocks(&v);
      checkCounter(&v, "fHeapSize", heap->fHeapSize, v.fTotals.fHeapSize);
      checkCounter(&v, "fUsed", heap->fUsed, v.fTotals.fUsed);
      checkCounter(&v, "fRawBytes", heap->fRawBytes, v.fTotals.fRawBytes);
      if (heap->fHblocks != 0) checkCounter(&v, "object-start bits", countObjectBits(heap), v.fTotals.fObjects);
    }
    setFree(&v.fLargeFree);
    setFree(&v.fSmallFree);
  }
  ooCriticalSection_Leave(heap->fLock);
  return v.fProblems != 0 ? 1 : 0;
}
