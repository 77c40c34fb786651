// The inline forms of `new` and of small arrays in the calling thread's allocation area: a few
// tests and a bump, or 0 when the general path must run (no room, a class that is not plainly
// instantiable, a finalizable class, a block beyond the medium sizes, or allocation events wanted).
// The caller is the thread itself, inside MustComplete; nothing here collects or throws.
#ifndef OO_TLAB_NEW_H
#define OO_TLAB_NEW_H

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "jni/ooJVMPI.h"
#include "memory/ooTLAB.h"
#include "objects/ooArray.h"
#include "threads/ooThreadRecord.h"

inline ooObject* ooTLAB_NewInstance(ooThreadUnix* thread, ooClass* klass) {
  // fFlags and fInternal side by side, tested in one word (ooClass has virtual functions, so
  // offsetof is the compiler's extension here).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
  static_assert(__builtin_offsetof(ooClass, fInternal) == __builtin_offsetof(ooClass, fFlags) + 2, "flag words");
#pragma GCC diagnostic pop
  const u32 tested = ooClass::ABSTRACT | ooClass::INTERFACE | ooClass::RESOLVED | (u32)ooClass::FINALIZATION << 16;
  u32 flags;
  __builtin_memcpy(&flags, &klass->fFlags, 4);
  if ((flags & tested) != ooClass::RESOLVED || sJVMPIEventEnabled) return 0;
  u32 block = ooTLAB_BlockSize(klass->fInstanceSize);
  if (block > kTLABMaxBlock) return 0;
  return (ooObject*)ooTLAB_Bump(&thread->fTLAB, block, (u32)(uintptr_t)klass->fCVTable);
}

inline ooArray* ooTLAB_NewArray(ooThreadUnix* thread, ooClass* arrayClass, i32 length) {
  if ((u32)length > kTLABMaxBlock || arrayClass->fCVTable == 0 || sJVMPIEventEnabled) return 0;
  u32 head = arrayClass->fInstanceSize < kArrayHeaderSize ? kArrayHeaderSize : arrayClass->fInstanceSize;
  u32 block = ooTLAB_BlockSize(ooArray_ByteSize(ooArrayClass::From(arrayClass)->fElementSize, head, (u32)length));
  if (block > kTLABMaxBlock) return 0;
  ooArray* array = (ooArray*)ooTLAB_Bump(&thread->fTLAB, block, (u32)(uintptr_t)arrayClass->fCVTable);
  if (array != 0) array->fLength = length;
  return array;
}

#endif
