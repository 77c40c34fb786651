// Constant-pool tags of the VM and the view of a class's pool that the shared parsing
// routines read: fConstants[0] holds the slot count, fTags one tag byte per slot (bit 7 set
// once an entry is resolved). A long or double fills two slots, low word first.
#ifndef OO_CONSTANT_POOL_H
#define OO_CONSTANT_POOL_H

#include "platform/ooTypes.h"

enum : u8 {
  kUtf8 = 1,  // a text of a class file: the interned symbol
  kInteger = 3,
  kFloat = 4,
  kLong = 5,
  kDouble = 6,
  kClass = 7,
  kString = 8,  // a text of a pre-parsed image, or a String constant: the interned symbol
  kResolvedTag = 0x80,
};

struct ooConstantPool {
  const u32* fConstants;  // slot values; [0] = slot count
  const u8* fTags;
};

// True when index names a slot of the given tag (nonzero, below the count; for a long or
// double, both of its slots).
inline bool ooConstantPool_IsIndex(const ooConstantPool* pool, u32 index, u8 tag) {
  u32 count = pool->fConstants[0];
  if (index == 0 || index >= count || pool->fTags[index] != tag) return false;
  return (tag != kLong && tag != kDouble) || index + 1 < count;
}

#endif
