// Heap verification: walks every segment and sub-heap and checks headers, footers and
// back pointers, free-tree and small-list membership, the object-start maps, the heap's
// counters and, in the Java heap, every object's class and references; each problem is one
// line on standard output. It runs when memory is exhausted, so its scratch tables come from
// the C library, never from a heap. Also the fatal report of a corrupt heap and the hex dump.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <unistd.h>

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "memory/ooCollector.h"
#include "memory/ooMemory.h"
#include "memory/ooTLAB.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "platform/ooOutputStream.h"

namespace {

// Masks the size out of a header word, leaving type and flag bits behind; segment lengths in
// segment[1] go through the same mask.
const u32 kSizeLimit = ooHeapBlockHeader::kSizeMask;
const u32 kFooterMin = 52;  // blocks above this carry a footer

// A sorted table of block headers with a seen flag per entry.
struct AddressSet {
  // In ascending order only after setSort; setFind's binary search depends on that.
  u32* fAddresses;
  // Parallel to fAddresses by index. Sorting moves the addresses but not the flags, so nothing may
  // be marked before setSort has run.
  u8* fSeen;
  u32 fCount;
  u32 fRoom;
};

// An empty set still allocates one entry, so a null pointer can only mean that memory ran out.
// After a failure the caller still runs setFree, which copes because free accepts null.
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

// A full table drops the entry without a word. The room comes from the counts of the first walk,
// taken under the same lock, so the second walk meets the same number of free blocks.
void setAdd(AddressSet* set, u32* header) {
  if (set->fCount < set->fRoom) set->fAddresses[set->fCount++] = (u32)header;
}

// Compares instead of subtracting, since a u32 difference may not fit an int: 0x90000000 -
// 0x10000000 is 0x80000000, which would read as negative and sort the larger address first.
int compareAddresses(const void* a, const void* b) {
  u32 x = *(const u32*)a, y = *(const u32*)b;
  return x < y ? -1 : x > y ? 1 : 0;
}

void setSort(AddressSet* set) { qsort(set->fAddresses, set->fCount, sizeof(u32), compareAddresses); }

// Index of the address, or -1.
int setFind(const AddressSet* set, u32* header) {
  u32 address = (u32)header;
  u32 low = 0, high = set->fCount;
  // Finds the first entry not below the address. With {0x100, 0x200, 0x300}, looking for 0x280
  // moves low to 2, then high to 2; entry 2 is 0x300, so the result is -1. An address above all
  // entries leaves low at fCount, hence the bounds test before the read.
  while (low < high) {
    u32 middle = (low + high) / 2;
    if (set->fAddresses[middle] < address) low = middle + 1;
    else high = middle;
  }
  return low < set->fCount && set->fAddresses[low] == address ? (int)low : -1;
}

// What the walk itself adds up, to be held against the heap's own counters. The two free counts
// and fHeapSize are gathered in both walks, the other fields only in the second; the free counts
// of the first walk size the address tables.
struct Totals {
  u32 fHeapSize;
  u32 fUsed;
  u32 fRawBytes;
  u32 fObjects;
  u32 fLargeFree;
  u32 fSmallFree;
};

// State carried through both walks of one VerifyHeap call. It starts zeroed, so sets that were
// never initialized hold null pointers and can still be passed to setFree.
struct Verifier {
  ooMemory* fHeap;
  int fProblems;
  Totals fTotals;
  AddressSet fLargeFree;  // free blocks at segment level: each must be in the tree
  AddressSet fSmallFree;  // free blocks inside sub-heaps: list and run entries
  bool fCollect;          // second walk: the sets are filled
  bool fReferences;       // the Java heap: classes and references are checked
};

// Only counts; the caller prints the line that describes the problem. A count above zero after the
// first walk keeps the second from running.
void report(Verifier* v) { v->fProblems++; }

// The footer is the block's last word: for a size of 64 it lies 60 bytes past the header. The size
// must already be known to stay inside the segment or sub-heap, or the read lands elsewhere.
OO_NO_SANITIZE_ADDRESS u32 footerOf(u32* header, u32 size) { return *(u32*)((u8*)header + size - 4); }

// Compares a block's type with its bit in the object-start map, in both directions: an object
// without a bit and a bit without an object are both problems. The bit belongs to the address
// after the header word, where the object starts. A heap without maps has nothing to compare.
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

// Objects of the Java heap: the class and every reference the class says the object holds must
// be objects. (Other heaps may hold blocks of the object type whose class words are no
// classes: allocator tests make them.)
OO_NO_SANITIZE_ADDRESS bool isJavaObject(ooMemory* heap, u32 word) {
  return word != 0 && ooMemory::IsObject(heap, (void*)(uintptr_t)word) != 0;
}

OO_NO_SANITIZE_ADDRESS void printFieldValue(ooMemory* heap, u8* address, ooString* signature) {
  // Zeroed so that a missing signature falls through to the default case. Only the first character
  // decides how the value is read, so "[I" and "Ljava/lang/String;" both print as references.
  char type[4] = {0};
  if (signature != 0) ooString_CopyUTF8(signature, type, sizeof(type));
  switch (type[0]) {
    case 'B': ooFormat_printf("%ld", (long)*(i8*)address); break;
    case 'Z': ooFormat_printf("%ld", (long)*(u8*)address); break;
    case 'C': ooFormat_printf("%ld", (long)*(u16*)address); break;
    case 'S': ooFormat_printf("%ld", (long)*(i16*)address); break;
    case 'I': ooFormat_printf("%ld", (long)*(i32*)address); break;
    case 'F': ooFormat_printf("%g", (double)*(float*)address); break;
    case 'D': ooFormat_printf("%g", *(double*)address); break;
    case 'J': ooFormat_printf("%lld", (long long)*(i64*)address); break;
    case 'L':
    case '[': {
      u32 value = *(u32*)address;
      ooFormat_printf("0x%08X", (unsigned)value);
      // The class name is looked up only for a value that is marked as an object; a broken
      // reference gets its bare address, as there may be no class behind it.
      if (isJavaObject(heap, value)) ooFormat_printf(" <%s>", ooObject::GetClassName((void*)(uintptr_t)value));
      break;
    }
    default: ooFormat_printf(" HUH"); break;
  }
}

// Prints the instance fields of an object with their addresses and values, the object's own class
// first and then its superclasses. Used when checkReferences finds a bad slot, to show which field
// holds it.
OO_NO_SANITIZE_ADDRESS void dumpFields(ooMemory* heap, ooObject* object, ooClass* klass) {
  char name[256];
  char signature[256];
  // The superclass is followed only while RELATEDLOADED is set; without the flag fSuperClass is
  // not used and the dump ends at that class.
  for (ooClass* c = klass; c != 0; c = (c->fInternal & ooClass::RELATEDLOADED) != 0 ? c->fSuperClass : 0) {
    for (u32 i = 0; i < c->fFieldCount && c->fFields != 0; i++) {
      ooField* field = &c->fFields[i];
      // Static fields have no place in the instance, so adding their offset to the object's
      // address would print unrelated memory.
      if ((field->fFlags & ooField::STATIC) != 0) continue;
      ooString_CopyUTF8(field->fName, name, sizeof(name));
      ooString_CopyUTF8(field->fSignature, signature, sizeof(signature));
      u8* address = (u8*)object + field->fOffset;
      ooFormat_printf("  [0x%08X:%d] %s %s : ", (unsigned)(uintptr_t)address, (int)field->fOffset, name, signature);
      printFieldValue(heap, address, field->fSignature);
      ooFormat_printf("\n");
    }
  }
}

OO_NO_SANITIZE_ADDRESS void checkReferences(Verifier* v, u32* header) {
  ooMemory* heap = v->fHeap;
  ooObject* object = (ooObject*)(header + 1);
  // The vtable word is masked down to its address part before use. A zero address leaves no class
  // to check against, and the object is passed over without a problem being counted.
  u32 vtable = object->fVTable & kVTableAddressMask;
  if (vtable == 0) return;
  ooClass* klass = ((ooVTable*)vtable)->fClass;
  u32 address = (u32)(uintptr_t)object;
  // The class must itself be a marked object before any of its fields are read. When it is not,
  // its flags and tables mean nothing, so the check of this object stops here.
  if (!isJavaObject(heap, (u32)(uintptr_t)klass)) {
    ooFormat_printf("0x%08X OBJECT BLOCK CORRUPT [0x%08X] CLASS [0x%08X] SHOULD BE MARKED AS OBJECT\n", address, *header,
                    (unsigned)(uintptr_t)klass);
    report(v);
    return;
  }
  // Both flags are needed: ARRAYCLASS alone also covers arrays of primitives, whose elements must
  // not be taken for addresses.
  const u16 both = ooClass::ARRAYCLASS | ooClass::REFERENCES;
  if ((klass->fInternal & both) == both) {
    ooArray* array = (ooArray*)object;
    for (i32 i = 0; i < array->fLength; i++) {
      u32 value = (u32)(uintptr_t)array->fObject[i];
      // Null is a valid element. A bad one is reported and the loop goes on, so an array with
      // three bad elements counts as three problems.
      if (value == 0 || isJavaObject(heap, value)) continue;
      ooFormat_printf("0x%08X ARRAY BLOCK CORRUPT [0x%08X] INDEX %d [0x%08X] SHOULD BE MARKED AS OBJECT\n", address, *header,
                      (int)i, (unsigned)value);
      report(v);
    }
    return;
  }
  // What is left among arrays holds no references, and an instance whose class has neither flag
  // set has no slots to check.
  if (klass->IsArray() || (klass->fInternal & (ooClass::REFERENCES | ooClass::SUPER_REFERENCES)) == 0) return;
  for (u32 i = 0; i < klass->fGCTableSize && klass->fGCTable != 0; i++) {
    // Table entries are byte offsets from the start of the object, not from its header: an entry
    // of 8 names the word at object + 8, which is header + 12.
    u32* slot = (u32*)((u8*)object + klass->fGCTable[i]);
    u32 value = *slot;
    if (value == 0 || isJavaObject(heap, value)) continue;
    ooFormat_printf("0x%08X OBJECT BLOCK CORRUPT [0x%08X] INVALID field ref [0x%08X] SHOULD BE MARKED AS OBJECT\n", address,
                    *header, (unsigned)value);
    ooFormat_printf("INVALID field ref : [0x%08X] 0x%08X ref by 0x%08X [%s]\n", (unsigned)(uintptr_t)slot, (unsigned)value,
                    address, ooObject::GetClassName(object));
    // Runs once per bad slot, so an object with two bad references has its fields dumped twice.
    dumpFields(heap, object, klass);
    report(v);
  }
}

// Free blocks and sub-heaps add nothing. The blocks inside a sub-heap are counted one by one, so
// adding the sub-heap's own size would count them twice. A raw block of 64 bytes adds 64 to both
// fUsed and fRawBytes; an object of 64 adds 64 to fUsed and one to fObjects.
void countAllocated(Verifier* v, u32 type, u32 size) {
  if (type == ooHeapBlockHeader::kObject) {
    v->fTotals.fUsed += size;
    v->fTotals.fObjects++;
  } else if (type == ooHeapBlockHeader::kRaw) {
    v->fTotals.fUsed += size;
    v->fTotals.fRawBytes += size;
  }
}

// The small and medium blocks of one sub-heap, up to its closing word.
OO_NO_SANITIZE_ADDRESS
void walkSubHeap(Verifier* v, u32* subHeap, u32 subHeapSize) {
  // The closing word sits 8 bytes before the end, with the sub-heap's own footer behind it: in a
  // sub-heap of 4096 bytes the closer is at 4088 and the footer at 4092. Blocks start right after
  // the header word.
  u32* closer = (u32*)((u8*)subHeap + subHeapSize - 8);
  u32* block = subHeap + 1;
  while (block < closer) {
    u32 size = *block & kSizeLimit;
    u32 type = *block & ooHeapBlockHeader::kTypeMask;
    // Above the small sizes only medium objects, whose footers carry the tag.
    bool medium = type == ooHeapBlockHeader::kObject && size > kSmallLimit;
    // A zero size would keep the loop in place and an overrun would leave the sub-heap. The size
    // limits apply to allocated blocks only; free ones may be of any size that fits. A sub-heap
    // may not lie inside another.
    if (size == 0 || (u8*)block + size > (u8*)closer || (type != ooHeapBlockHeader::kFree && size < kSmallMin) ||
        (type != ooHeapBlockHeader::kFree && size > kSmallLimit && !medium) || type == ooHeapBlockHeader::kSubHeap) {
      ooFormat_printf("0x%08X SMALL BLOCK CORRUPT [0x%08X] IN SUB-HEAP 0x%08X\n", (u32)(block + 1), *block,
             (u32)(subHeap + 1));
      report(v);
      // Without a valid size the next header cannot be located, so the rest of this sub-heap is
      // given up.
      return;
    }
    // Medium objects store their size together with kMediumTag in the footer, unlike segment-level
    // blocks, whose footer is the plain size.
    if (medium && (size > kMediumMax || footerOf(block, size) != (size | kMediumTag))) {
      ooFormat_printf("0x%08X MEDIUM BLOCK CORRUPT [0x%08X] [0x%08X] IN SUB-HEAP 0x%08X\n", (u32)(block + 1), *block,
                      footerOf(block, size), (u32)(subHeap + 1));
      report(v);
      return;
    }
    if (type == ooHeapBlockHeader::kFree) {
      v->fTotals.fSmallFree++;
      if (v->fCollect) setAdd(&v->fSmallFree, block);
      // The rest of a thread's allocation area is counted as used until the area is given back.
      if (v->fCollect && (*block & kTLABRest) != 0) v->fTotals.fUsed += size;
    } else if (v->fCollect) {
      // Free blocks do not come through here, so their object bits are not tested one by one; a
      // stray bit can still show up in the total that VerifyHeap compares.
      countAllocated(v, type, size);
      checkObjectBit(v, block, type == ooHeapBlockHeader::kObject);
      if (type == ooHeapBlockHeader::kObject && v->fReferences) checkReferences(v, block);
    }
    block = (u32*)((u8*)block + size);
  }
  // The sizes must add up to land exactly on the closing word, and that word must still hold its
  // marker.
  if (block != closer || *closer != kSubHeapCloser) {
    ooFormat_printf("0x%08X SUB-HEAP CORRUPT [0x%08X] SHOULD END AT 0x%08X\n", (u32)(subHeap + 1), (u32)block, (u32)closer);
    report(v);
  }
}

// Checks one segment-level block: its footer against its header, and the word before it, which is
// the predecessor's footer and serves as the back pointer. Reads both, so the block's size must
// have passed the bounds test in walkSegments.
OO_NO_SANITIZE_ADDRESS
void checkLargeBlock(Verifier* v, u32* header, u32* segmentStart) {
  u32 size = *header & kSizeLimit;
  u32 type = *header & ooHeapBlockHeader::kTypeMask;
  u32 address = (u32)header;
  u32 previousSize = header[-1] & kSizeLimit;
  bool backBroken = false;
  if (header == segmentStart) {
    // The first block has no predecessor; the word before it must be zero.
    backBroken = header[-1] != 0;
  } else {
    u32* previous = (u32*)((u8*)header - previousSize);
    // The order of the tests matters: the predecessor's header is read only once its address is
    // known not to lie before the first block. With 0x100 in the word before the header, the
    // predecessor starts 0x100 bytes earlier and its own size must be 0x100 too.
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
  // Counted here for all types, since the cases above only print. One block can add two problems,
  // and a free block that is also too small three.
  if (footerBroken) report(v);
  if (backBroken) report(v);
}

// One pass over every segment; the second pass also fills the sets and the totals.
OO_NO_SANITIZE_ADDRESS
void walkSegments(Verifier* v) {
  ooMemory* heap = v->fHeap;
  // Both walks start from zero; without this the second would add its sums to those of the first.
  // The tables are already sized by then.
  v->fTotals = Totals();
  u32 segments = 0;
  for (u32* segment = heap->fHeapList; segment != 0; segment = (u32*)segment[0]) {
    // A list linked back into itself would never end, so the walk gives up after 1,048,576
    // segments.
    if (++segments > 0x100000) {
      ooFormat_printf("0x%08X SEGMENT LIST CORRUPT\n", (u32)segment);
      report(v);
      return;
    }
    u32 length = segment[1] & kSizeLimit;
    v->fTotals.fHeapSize += length;
    u32* start = segment + kSegmentFirstBlock / 4;
    u32* end = (u32*)((u8*)segment + length);
    // The zero word that ends a segment lies just past its length. It is read only when the length
    // is large enough to be plausible.
    if (length < kSegmentOverhead + kLargeMin || *end != 0) {
      ooFormat_printf("0x%08X SEGMENT CORRUPT [%d]\n", (u32)segment, (int)length);
      report(v);
      // Skips this segment's blocks but still follows its link to the next one.
      continue;
    }
    bool previousFree = false;
    for (u32* block = start; block < end;) {
      u32 size = *block & kSizeLimit;
      u32 type = *block & ooHeapBlockHeader::kTypeMask;
      if (size == 0 || (u8*)block + size > (u8*)end) {
        ooFormat_printf("0x%08X BLOCK SIZE CORRUPT [0x%08X] IN SEGMENT 0x%08X\n", (u32)(block + 1), *block, (u32)segment);
        report(v);
        // Leaves this segment only; the remaining ones are still walked.
        break;
      }
      // The detailed checks wait for the second walk, which runs only after the first found no
      // broken size. Their reads of footers and neighbours rely on that.
      if (v->fCollect) {
        checkLargeBlock(v, block, start);
        // Neighbouring free blocks must have been merged, so two in a row are a problem even when
        // both are sound in themselves.
        if (type == ooHeapBlockHeader::kFree && previousFree) {
          ooFormat_printf("0x%08X FREE BLOCK NOT COALESCED WITH ITS PREDECESSOR\n", (u32)block);
          report(v);
        }
        checkObjectBit(v, block, type == ooHeapBlockHeader::kObject);
        countAllocated(v, type, size);
        if (type == ooHeapBlockHeader::kObject && v->fReferences) checkReferences(v, block);
      }
      if (type == ooHeapBlockHeader::kFree) {
        v->fTotals.fLargeFree++;
        if (v->fCollect) setAdd(&v->fLargeFree, block);
      }
      // Done in both walks, because the first one has to count the free blocks inside sub-heaps
      // for the size of fSmallFree.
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
  // In a tree node word 0 is the header, word 1 the parent, word 2 the left child and word 3 the
  // right child.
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
    // The tree cannot hold more nodes than there are free blocks, so a walk that keeps coming back
    // to the same nodes is stopped by this count.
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
    // Equal sizes may follow each other. Sizes 64, 96, 96, 80 give one problem, 80 after 96.
    if (previous != 0 && size < lastSize) {
      ooFormat_printf("0x%08X FREE TREE ORDER CORRUPT [%d after %d]\n", (u32)node, (int)size, (int)lastSize);
      report(v);
    }
    for (int side = 2; side <= 3; side++) {
      u32* child = (u32*)node[side];
      // The walk climbs through the parent links, so a wrong one would lead it astray; that is why
      // this ends the check while a wrong order does not.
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
      // Without a right child the successor is the first ancestor reached from its left side. If
      // 96 is the right child of 80 and 80 the left child of 128, the climb passes 80 and stops at
      // 128. From the last node it runs past the root to null, which ends the walk.
      u32* child = node;
      node = (u32*)node[1];
      while (node != 0 && (u32*)node[3] == child) {
        child = node;
        node = (u32*)node[1];
      }
    }
  }
  // Reached only when the whole tree was walked. After an early return the unvisited nodes would
  // all be listed here as missing.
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
  // The seen flags are shared by the three checks below, so a block that sits in two lists, or in
  // a list and a run, is caught at the second place.
  AddressSet* set = &v->fSmallFree;
  for (u32 i = 0; i < kSmallClassCount; i++) {
    u32 expected = ooHeapBlock_SmallSize(i);
    for (u32* block = heap->fSmallFree[i]; block != 0; block = (u32*)block[1]) {
      int index = setFind(set, block);
      // The whole header word is compared, so any flag beside the size counts as corrupt too. An
      // address outside the set is never read, and the message shows 0 for it. The seen test also
      // ends a list that loops.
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
    // Runs must be larger than the small limit; anything smaller belongs in a class list.
    if (index < 0 || set->fSeen[index] || (*run & kSizeLimit) <= kSmallLimit || (*run & ooHeapBlockHeader::kTypeMask)) {
      ooFormat_printf("0x%08X SMALL RUN CORRUPT\n", (u32)run);
      report(v);
      break;
    }
    set->fSeen[index] = 1;
  }
  // At most one block, and the last place checked, so its flag need not be set. Free blocks left
  // unseen are not reported, unlike in checkTree.
  u32* rest = heap->fSubHeapRest;
  if (rest != 0) {
    int index = setFind(set, rest);
    if (index < 0 || set->fSeen[index] || (*rest & kSizeLimit) <= kSmallLimit) {
      ooFormat_printf("0x%08X SUB-HEAP REST CORRUPT\n", (u32)rest);
      report(v);
    }
  }
}

// Adds up the set bits of all object-start maps. The total must equal the number of objects the
// walk met, which also exposes bits at addresses where no block starts.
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

// The walk's sum is taken as the correct value and the heap's counter as the suspect one.
void checkCounter(Verifier* v, const char* name, u32 actual, u32 expected) {
  if (actual == expected) return;
  ooFormat_printf("HEAP COUNTER CORRUPT [%s %d should be %d]\n", name, (int)actual, (int)expected);
  report(v);
}

}  // namespace

// Returns 1 when a problem was found, otherwise 0. The first walk checks sizes and counts free
// blocks; the second, run only if the first found nothing, fills the tables and makes the detailed
// checks. The lock is held over both, so the heap cannot change between counting and collecting.
int ooMemory::VerifyHeap(ooMemory* heap) {
  Verifier v = {};
  v.fHeap = heap;
  // Reference checks look addresses up in the object-start maps, so they also need the heap to
  // have maps.
  v.fReferences = heap == sJavaHeap && heap->fHblocks != 0;
  ooCriticalSection_Enter(heap->fLock);
  walkSegments(&v);
  if (v.fProblems == 0) {
    u32 largeRoom = v.fTotals.fLargeFree, smallRoom = v.fTotals.fSmallFree;
    if (!setInit(&v.fLargeFree, largeRoom) || !setInit(&v.fSmallFree, smallRoom)) {
      // Not counted as a problem: the call then returns 0 although only the first walk was made.
      ooFormat_printf("%s\n", "HEAP VERIFY INCOMPLETE [no memory for its tables]");
    } else {
      v.fCollect = true;
      walkSegments(&v);
      // Must come before checkTree and checkSmallBlocks, which search the tables and set flags by
      // index.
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

// ---------------------------------------------------------------------------------
// Hex dump and the fatal report

OO_NO_SANITIZE_ADDRESS
void ooMemory::HexDump(const void* address, u32 length) {
  const u8* bytes = (const u8*)address;
  // Sixteen bytes to a line, the last one possibly shorter: 200 bytes give 13 lines, the last at
  // offset 00c0 with 8 bytes.
  for (u32 line = 0; line < length; line += 16) {
    char offset[8];
    char hex[64];
    char text[20];
    u32 used = 0;
    u32 count = length - line < 16 ? length - line : 16;
    ooFormat_snprintf(offset, sizeof(offset), "%.4x", (unsigned)line);
    for (u32 i = 0; i < count; i++) {
      u8 byte = bytes[line + i];
      // Three characters per byte plus the gap after the eighth make at most 49, which fits both
      // the buffer and the 50-column field that keeps the text aligned.
      used += (u32)ooFormat_snprintf(hex + used, sizeof(hex) - used, "%02X ", (unsigned)byte);
      if (i == 7) hex[used++] = ' ';
      // Only ASCII letters and digits are shown as themselves; spaces and punctuation become dots
      // as well.
      bool plain = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
      text[i] = plain ? (char)byte : '.';
    }
    hex[used] = 0;
    text[count] = 0;
    ooFormat_printf("[%4.4s]   %-50.50s  %s\n", offset, hex, text);
  }
}

namespace {

const char kRule[] = "==============================================";

// The segment holding the address, so that the dump never reads outside the heap.
u32* segmentOf(ooMemory* heap, u32 address, u32* outLength) {
  // Returns null when no segment holds the address, and outLength is then left untouched. The
  // segment's own header words count as part of it.
  for (u32* segment = heap->fHeapList; segment != 0; segment = (u32*)segment[0]) {
    u32 length = segment[1] & kSizeLimit;
    if (address >= (u32)(uintptr_t)segment && address < (u32)(uintptr_t)segment + length) {
      *outLength = length;
      return segment;
    }
  }
  return 0;
}

// The report file of a corrupt heap: a new name each time, never through a link.
void writeCorruptReport(ooObject* bad, ooObject* previous) {
  const ooOptions* options = &ooOptions::sInstance;
  // The option comes first, then the environment variable, then a fixed name in the current
  // directory.
  const char* base = options->fCrashReportName[0] != 0 ? options->fCrashReportName : getenv("QUIRNCRASHREPORT");
  if (base == 0 || base[0] == 0) base = "QuirnCrashReport";
  struct timeval now;
  gettimeofday(&now, 0);
  u64 millis = (u64)now.tv_sec * 1000 + now.tv_usec / 1000;
  char name[2100];
  // Only the low 32 bits of the milliseconds go into the name, so values repeat after about 49.7
  // days; O_EXCL then makes the open fail instead of overwriting an older report.
  ooFormat_snprintf(name, sizeof(name), "%sHeap-%08X", base, (unsigned)(u32)millis);
  int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  if (getenv("QUIRNCRASHREPORTSYNC") != 0) flags |= O_SYNC;
  int fd = open(name, flags, 0600);
  // Without a file the report is dropped; HeapCorrupt has already printed the same facts to
  // standard output.
  if (fd < 0) return;
  ooFormat_fdprintf(fd, "%s\n", kRule);
  ooFormat_fdprintf(fd, "FATAL ERROR: HEAP CORRUPT!\n");
  ooFormat_fdprintf(fd, "BAD OBJECT : 0x%08X [prev=0x%08X]\n", (unsigned)(uintptr_t)bad, (unsigned)(uintptr_t)previous);
  if (previous != 0) {
    ooFormat_fdprintf(fd, "prev : 0x%08X, %s\n", (unsigned)(uintptr_t)previous, ooObject::GetClassName(previous));
  }
  ooFormat_fdprintf(fd, "%s\n", kRule);
  // Adds a notice only; the lines above are written whatever these settings say.
  if (getenv("QUIRNDISABLEHEAPDUMP") != 0 || !options->fCrashReportDetail) {
    ooFormat_fdprintf(fd, "Heap Dump prevented via command line argument/environment variable\n");
  }
  // The caller aborts the process soon after, so the report is pushed to disk first.
  fsync(fd);
  close(fd);
}

}  // namespace

// Prints the bad object and its surroundings, leaves a report file or flushes the trace, and ends
// the process; it does not return.
void ooMemory::HeapCorrupt(ooMemory* heap, ooObject* bad, ooObject* previous) {
  ooFormat_printf("[%s] FATAL ERROR: HEAP CORRUPT3!\n", ooMemory_sGCLabel);
  ooFormat_printf("BAD OBJECT : 0x%08X [prev=0x%08X]\n", (unsigned)(uintptr_t)bad, (unsigned)(uintptr_t)previous);
  if (previous != 0) ooFormat_printf("prev : 0x%08X, %s\n", (unsigned)(uintptr_t)previous, ooObject::GetClassName(previous));
  ooFormat_printf("obj : 0x%08X, %s\n", (unsigned)(uintptr_t)bad, ooObject::GetClassName(bad));
  ooFormat_printf("%s\n", kRule);
  u32 length = 0;
  u32* segment = segmentOf(heap, (u32)(uintptr_t)bad, &length);
  if (segment != 0) {
    u32 low = (u32)(uintptr_t)segment, high = low + length;
    // Shows up to 200 bytes, starting 100 before the object and clipped to its segment. An object
    // at offset 1024 gives offsets 924 to 1124; one at offset 64 gives 0 to 200. When no segment
    // holds the address there is no dump.
    u32 start = (u32)(uintptr_t)bad >= low + 100 ? (u32)(uintptr_t)bad - 100 : low;
    u32 end = start + 200 <= high ? start + 200 : high;
    HexDump((const void*)(uintptr_t)start, end - start);
  }
  ooFormat_printf("%s\n", kRule);
  // The report file is written only when no trace stream is open; otherwise the trace is flushed
  // so that its last lines survive the abort.
  if (sTraceStream == 0) writeCorruptReport(bad, previous);
  else sTraceStream->Flush();
  // abort need not write out buffered output, so the lines printed above could be lost without
  // this.
  fflush(stdout);
  abort();
}
