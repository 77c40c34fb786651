// Bit sets; see the header.
#include "verifier/ooBitSet.h"

#include <string.h>

#include "verifier/ooDataFlow.h"

namespace {

// Stores sets of bits in 32-bit words and offers the usual set operations on them. Each operation
// finds its bits through words(), which picks the allocated array when there is one and the inline
// word otherwise, so both sizes share one code path. A set must be initialised before other use
// and freed afterwards to give its array back.
u32 wordCount(const ooBitSet* set) { return set->fCount <= 32 ? 1 : (set->fCount + 31) / 32; }

u32* words(ooBitSet* set) { return set->fWords != 0 ? set->fWords : &set->fInline; }
const u32* words(const ooBitSet* set) { return set->fWords != 0 ? set->fWords : &set->fInline; }

}  // namespace

void ooBitSet_Init(ooBitSet* set, u32 count) {
  set->fCount = count;
  set->fInline = 0;
  set->fWords = 0;
  // 33 bits take (33 + 31) / 32 = 2 words, 8 bytes; 32 still fit inline.
  if (count > 32) {
    u32 bytes = (count + 31) / 32 * 4;
    set->fWords = (u32*)ooDataFlow_Alloc(bytes);
    memset(set->fWords, 0, bytes);
  }
}

void ooBitSet_Free(ooBitSet* set) {
  if (set->fWords != 0) ooDataFlow_Release(set->fWords);
  set->fWords = 0;
  set->fCount = 0;
  set->fInline = 0;
}

void ooBitSet_Set(ooBitSet* set, u32 bit) { words(set)[bit / 32] |= 1u << (bit % 32); }

void ooBitSet_Clear(ooBitSet* set, u32 bit) { words(set)[bit / 32] &= ~(1u << (bit % 32)); }

void ooBitSet_Assign(ooBitSet* set, u32 bit, bool value) {
  if (value) {
    ooBitSet_Set(set, bit);
  } else {
    ooBitSet_Clear(set, bit);
  }
}

bool ooBitSet_Get(const ooBitSet* set, u32 bit) { return (words(set)[bit / 32] >> (bit % 32)) & 1; }

void ooBitSet_ClearAll(ooBitSet* set) { memset(words(set), 0, wordCount(set) * 4); }

void ooBitSet_Copy(ooBitSet* to, const ooBitSet* from) { memcpy(words(to), words(from), wordCount(to) * 4); }

// An and can clear bits but set none, so repeated merging into one set must settle.
bool ooBitSet_AndWith(ooBitSet* to, const ooBitSet* from) {
  bool changed = false;
  u32* a = words(to);
  const u32* b = words(from);
  for (u32 i = 0; i < wordCount(to); i++) {
    u32 merged = a[i] & b[i];
    if (merged != a[i]) changed = true;
    a[i] = merged;
  }
  return changed;
}

bool ooBitSet_Equals(const ooBitSet* a, const ooBitSet* b) {
  return a->fCount == b->fCount && memcmp(words(a), words(b), wordCount(a) * 4) == 0;
}
