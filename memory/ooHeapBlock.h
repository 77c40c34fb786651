// Heap block format: the header word in front of every block, the shapes of large,
// small and sub-heap blocks, and the segment layout. A block pointer is the address of
// its payload; its header is the word before it. Never read a header through a pointer
// that has not been checked to lie inside one of the heap's segments.
#ifndef OO_HEAP_BLOCK_H
#define OO_HEAP_BLOCK_H

#include "platform/ooTypes.h"

// Allocator internals and heap walks read block words that the address sanitizer may
// have poisoned on purpose (free payloads, slack behind a request); they are exempt.
// The allocator poisons free payloads and the slack behind each request, so that the
// checking build reports uses of freed or unrequested heap memory.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define OO_NO_SANITIZE_ADDRESS __attribute__((no_sanitize("address")))
inline void ooHeapBlock_Poison(void* start, u32 bytes) { __asan_poison_memory_region(start, bytes); }
inline void ooHeapBlock_Unpoison(void* start, u32 bytes) { __asan_unpoison_memory_region(start, bytes); }
#else
#define OO_NO_SANITIZE_ADDRESS
inline void ooHeapBlock_Poison(void* start, u32 bytes) {}
inline void ooHeapBlock_Unpoison(void* start, u32 bytes) {}
#endif

// Header word:
//
//   31 30  29      28 ................ 2   1      0
//  +-----+------+------------------------+-------+------+
//  | type|pinned|  size in bytes (x4)    | young | mark |
//  +-----+------+------------------------+-------+------+
//
// type: 00 free, 01 object (Java object or class record), 10 raw (native or system
// block), 11 small-block sub-heap. The size counts header and footer.
struct ooHeapBlockHeader {
  u32 fWord;

  static constexpr u32 kTypeMask = 0xC0000000u;
  static constexpr u32 kFree = 0x00000000u;
  static constexpr u32 kObject = 0x40000000u;
  static constexpr u32 kRaw = 0x80000000u;
  static constexpr u32 kSubHeap = 0xC0000000u;
  static constexpr u32 kPinned = 0x20000000u;
  static constexpr u32 kSizeMask = 0x1FFFFFFCu;
  static constexpr u32 kYoung = 0x00000002u;
  static constexpr u32 kMarked = 0x00000001u;

  u32 Size() const { return fWord & kSizeMask; }
  u32 Type() const { return fWord & kTypeMask; }
  bool IsFree() const { return Type() == kFree; }
};
static_assert(sizeof(ooHeapBlockHeader) == 4, "a block header is one word");

// Block shapes (sizes with header):
// - large: more than 51 bytes (every block with the small heap off), at least 56,
//   header + payload + footer word repeating the size. A free large block keeps the
//   free-tree links (parent, smaller, larger) in its first three payload words.
// - small: 8..48 bytes in 11 classes, header + payload, no footer; only inside
//   sub-heaps. A free small block links its class list through its first payload word.
// - sub-heap: a large block of type 11 whose payload starts with the header of one
//   free run and ends with the closing word kSubHeapCloser (a raw 8-byte pseudo-block
//   made of that word and the sub-heap's footer).
// - medium: an object block of 56..kMediumMax bytes made in a thread's allocation area,
//   so inside a sub-heap: header + payload + footer, like a large block of its size, but
//   its footer is the size tagged with kMediumTag. Only the tag tells it from a large
//   block: freeing one never coalesces (its neighbours carry no footers), it joins the
//   sub-heap's free runs. A large block's footer never carries the tag.
static const u32 kSmallLimit = 51;          // sizes up to this are small
static const u32 kSmallMin = 8;
static const u32 kSmallClassCount = 11;     // 8, 12, ..., 48
static const u32 kLargeMin = 56;            // no free large block is smaller
static const u32 kSubHeapRequest = 16384;   // size with header asked for a new sub-heap
static const u32 kSubHeapCloser = 0x80000008u;
static const u32 kSubHeapWalkSize = 0x4000; // size reported for a sub-heap by walks
static const u32 kYoungLimit = 19999;       // object blocks up to this are made young
static const u32 kMediumMax = 520;          // largest medium block (an int[124], Object[124])
static const u32 kMediumTag = 0xC0000000u;  // footer bits of a medium block

inline u32 ooHeapBlock_SmallClass(u32 size) { return (size - 4) / 4 - 1; }
inline u32 ooHeapBlock_SmallSize(u32 index) { return (index + 1) * 4 + 4; }

// Segment: one region of a heap, L bytes, obtained as a system chunk of L + 8 bytes
// whose first word links it on the global chunk chain.
//
//   offset 0   next segment of the heap
//   offset 4   length L
//   offset 8   0: the previous-block-size word in front of the first block
//   offset 12  header of the first block
//   ...        blocks; in front of each header the previous block's footer (or 0)
//   offset L   0: end marker
static const u32 kSegmentNext = 0;
static const u32 kSegmentLength = 4;
static const u32 kSegmentFirstBlock = 12;
static const u32 kSegmentOverhead = 12;     // a new segment is one free block of L - 12

inline u32* ooHeapBlock_Header(void* payload) { return (u32*)payload - 1; }
inline void* ooHeapBlock_Payload(u32* header) { return header + 1; }
OO_NO_SANITIZE_ADDRESS inline u32 ooHeapBlock_Size(const u32* header) { return *header & ooHeapBlockHeader::kSizeMask; }
OO_NO_SANITIZE_ADDRESS inline u32 ooHeapBlock_Type(const u32* header) { return *header & ooHeapBlockHeader::kTypeMask; }
OO_NO_SANITIZE_ADDRESS inline u32* ooHeapBlock_Next(u32* header) { return (u32*)((u8*)header + ooHeapBlock_Size(header)); }
OO_NO_SANITIZE_ADDRESS inline u32* ooHeapBlock_Footer(u32* header) { return (u32*)((u8*)header + ooHeapBlock_Size(header)) - 1; }
// An allocated block above the small sizes that lies in a sub-heap (its footer is tagged).
OO_NO_SANITIZE_ADDRESS inline bool ooHeapBlock_IsMedium(u32* header) {
  u32 size = ooHeapBlock_Size(header);
  return size > kSmallLimit && size <= kMediumMax && (*ooHeapBlock_Footer(header) & kMediumTag) == kMediumTag;
}

#endif
