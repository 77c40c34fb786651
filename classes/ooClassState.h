// Link and initialisation state bits of class records (fFlags, fInternal). Every change is made
// under the class lock and published with a release; the fast paths that look without the lock
// read with an acquire, so a class seen as linked or initialised is seen with its tables.
#ifndef OO_CLASS_STATE_H
#define OO_CLASS_STATE_H

#include "classes/ooClass.h"

inline bool ooClassState_HasInternal(const ooClass* klass, u16 bits) {
  return (__atomic_load_n(&klass->fInternal, __ATOMIC_ACQUIRE) & bits) != 0;
}
inline void ooClassState_SetInternal(ooClass* klass, u16 bits) {
  __atomic_fetch_or(&klass->fInternal, bits, __ATOMIC_RELEASE);
}
inline void ooClassState_ClearInternal(ooClass* klass, u16 bits) {
  __atomic_fetch_and(&klass->fInternal, (u16)~bits, __ATOMIC_RELEASE);
}

inline bool ooClassState_HasFlags(const ooClass* klass, u16 bits) {
  return (__atomic_load_n(&klass->fFlags, __ATOMIC_ACQUIRE) & bits) != 0;
}
inline void ooClassState_SetFlags(ooClass* klass, u16 bits) {
  __atomic_fetch_or(&klass->fFlags, bits, __ATOMIC_RELEASE);
}
inline void ooClassState_ClearFlags(ooClass* klass, u16 bits) {
  __atomic_fetch_and(&klass->fFlags, (u16)~bits, __ATOMIC_RELEASE);
}

// A class that failed before it was linked is unusable. One whose initialisation failed stays
// linked (INVALIDCLASS with INITIALIZED): type checks, arrays and class literals still use it,
// and only initialisation reports it.
inline bool ooClassState_IsUnusable(const ooClass* klass) {
  u16 internal = __atomic_load_n(&klass->fInternal, __ATOMIC_ACQUIRE);
  return (internal & ooClass::INVALIDCLASS) != 0 && (internal & ooClass::INITIALIZED) == 0;
}

// The superclass record once the class is laid out (before that the word holds a name), else 0.
inline ooClass* ooClassState_LaidOutSuper(const ooClass* klass) {
  return ooClassState_HasInternal(klass, ooClass::RELATEDLOADED) ? klass->fSuperClass : 0;
}

#endif
