// Bit sets of the data-flow analysis: up to 32 bits in the inline word, more in words from the
// analysis allocator (ooDataFlow_Alloc). Bit indexes are the caller's to keep below the count.
#ifndef OO_BITSET_H
#define OO_BITSET_H

#include "platform/ooTypes.h"

// Layout (i386, 12 bytes): 0 fCount  4 fWords (0 while inline)  8 fInline.
struct ooBitSet {
  u32 fCount;   // bits
  u32* fWords;  // (fCount + 31) / 32 words when fCount > 32, else 0
  u32 fInline;  // the bits of a set of up to 32
};
static_assert(sizeof(ooBitSet) == 12, "bit set layout");

// An empty set of count bits (may end the VM when no memory is left, as the allocator does).
void ooBitSet_Init(ooBitSet* set, u32 count);
void ooBitSet_Free(ooBitSet* set);
void ooBitSet_Set(ooBitSet* set, u32 bit);
void ooBitSet_Clear(ooBitSet* set, u32 bit);
void ooBitSet_Assign(ooBitSet* set, u32 bit, bool value);
bool ooBitSet_Get(const ooBitSet* set, u32 bit);
void ooBitSet_ClearAll(ooBitSet* set);
// Sets of equal size.
void ooBitSet_Copy(ooBitSet* to, const ooBitSet* from);
// to &= from; true when a bit of to was cleared.
bool ooBitSet_AndWith(ooBitSet* to, const ooBitSet* from);
bool ooBitSet_Equals(const ooBitSet* a, const ooBitSet* b);

#endif
