// One-word spin locks: 0 is free, any other value names the holder.
// Release by storing 0 with release ordering; a holder never re-acquires.
#ifndef OO_SPINLOCK_H
#define OO_SPINLOCK_H

#include "platform/ooTypes.h"

// 0 when the word was 0 and now holds value; 1 when it was already held (unchanged).
inline int ooSpinLock_TryAcquire(volatile u32* word, u32 value) {
  u32 expected = 0;
  return __atomic_compare_exchange_n(word, &expected, value, false, __ATOMIC_ACQUIRE,
                                     __ATOMIC_RELAXED) ? 0 : 1;
}

#endif
