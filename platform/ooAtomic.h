// Small locked operations on 32-bit words shared between threads.
// A word changed through these must never be written with a plain store meanwhile.
#ifndef OO_ATOMIC_H
#define OO_ATOMIC_H

#include "platform/ooTypes.h"

// Locked OR of bits into the word; returns bits.
inline u32 ooAtomic_Or(volatile u32* word, u32 bits) {
  __atomic_or_fetch(word, bits, __ATOMIC_SEQ_CST);
  return bits;
}

#endif
