// Natives of sun/misc/Unsafe (field access by byte offset and compare-and-swap) and of
// java/util/concurrent/atomic/AtomicLong. Every compare-and-swap is one locked instruction,
// never a monitor, so plain puts from other threads cannot land inside it. Long fields are only
// 4-aligned and the interpreter moves a long as two words: every long access here is one
// locked cmpxchg8b, which is atomic at any alignment. No native here collects.
#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "memory/ooWriteBarrier.h"
#include "natives/lang/ooUnsafeNatives.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooObject.h"

namespace {

__attribute__((noreturn)) void throwNull() { ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer()); }

// The address of the field at offset inside object. No field lives at offset 0 (the object
// header), so 0 there means a static field's offset or a missing object.
void* slotOf(ooObject* object, i64 offset) {
  u32 low = (u32)(u64)offset;
  if (object == 0 || low == 0) throwNull();
  return (u8*)object + low;
}

// One locked cmpxchg8b: compares *slot with *expected; when equal stores desired, else loads
// *slot into *expected. Answers whether it stored.
inline bool compareExchange8(volatile u64* slot, u64* expected, u64 desired) {
  u64 seen = *expected;
  bool stored;
  __asm__ __volatile__("lock; cmpxchg8b %1\n\tsete %0"
                       : "=q"(stored), "+m"(*slot), "+A"(seen)
                       : "b"((u32)desired), "c"((u32)(desired >> 32))
                       : "memory", "cc");
  *expected = seen;
  return stored;
}

// A whole 64-bit load: a compare-exchange whose store, when it happens, rewrites the value
// that is there.
inline u64 load8(volatile u64* slot) {
  u64 seen = 0;
  compareExchange8(slot, &seen, 0);
  return seen;
}

// A whole 64-bit store (sequentially consistent: the locked instruction is a full fence).
inline void store8(volatile u64* slot, u64 value) {
  u64 seen = 0;
  while (!compareExchange8(slot, &seen, value)) {
  }
}

ooField* fieldOf(ooObject* field) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = field;
  ooWellKnown_Resolve(kWK_Field_nativeref, &roots[0], 0);
  ooField* record = (ooField*)(uintptr_t)ooWellKnown_GetInt(kWK_Field_nativeref, roots[0]);
  roots.Pop();
  if (record == 0) throwNull();
  return record;
}

}  // namespace

extern "C" i64 ooUnsafe_objectFieldOffset(ooObject*, ooObject* field) {
  if (field == 0) throwNull();
  ooField* record = fieldOf(field);
  if (record->fFlags & ooField::STATIC) return 0;
  return (i64)(u64)record->fOffset;
}

extern "C" i32 ooUnsafe_arrayBaseOffset(ooObject*, ooClass* klass) {
  if (klass == 0) throwNull();
  return klass->IsArray() ? 16 : 0;
}

extern "C" i32 ooUnsafe_arrayIndexScale(ooObject*, ooClass* klass) {
  if (klass == 0) throwNull();
  return klass->IsArray() ? (i32)((ooArrayClass*)klass)->fElementSize : 0;
}

// Ints and references: a plain load is atomic; a volatile store is sequentially consistent,
// an ordered one a release (no later load may pass a volatile store, any may pass an ordered).

extern "C" i32 ooUnsafe_getIntVolatile(ooObject*, ooObject* object, i64 offset) {
  return __atomic_load_n((volatile i32*)slotOf(object, offset), __ATOMIC_SEQ_CST);
}

extern "C" void ooUnsafe_putIntVolatile(ooObject*, ooObject* object, i64 offset, i32 value) {
  __atomic_store_n((volatile i32*)slotOf(object, offset), value, __ATOMIC_SEQ_CST);
}

extern "C" void ooUnsafe_putOrderedInt(ooObject*, ooObject* object, i64 offset, i32 value) {
  __atomic_store_n((volatile i32*)slotOf(object, offset), value, __ATOMIC_RELEASE);
}

extern "C" i64 ooUnsafe_getLong(ooObject*, ooObject* object, i64 offset) {
  return (i64)load8((volatile u64*)slotOf(object, offset));
}

extern "C" void ooUnsafe_putLong(ooObject*, ooObject* object, i64 offset, i64 value) {
  store8((volatile u64*)slotOf(object, offset), (u64)value);
}

extern "C" ooObject* ooUnsafe_getObject(ooObject*, ooObject* object, i64 offset) {
  return __atomic_load_n((ooObject* volatile*)slotOf(object, offset), __ATOMIC_SEQ_CST);
}

namespace {

void putReference(ooObject* object, i64 offset, ooObject* value, int order) {
  ooObject** slot = (ooObject**)slotOf(object, offset);
  __atomic_store_n(slot, value, order);
  ooMemory_WriteBarrier(object, value);
}

}  // namespace

extern "C" void ooUnsafe_putObject(ooObject*, ooObject* object, i64 offset, ooObject* value) {
  putReference(object, offset, value, __ATOMIC_RELAXED);
}

extern "C" void ooUnsafe_putObjectVolatile(ooObject*, ooObject* object, i64 offset, ooObject* value) {
  putReference(object, offset, value, __ATOMIC_SEQ_CST);
}

extern "C" void ooUnsafe_putOrderedObject(ooObject*, ooObject* object, i64 offset, ooObject* value) {
  putReference(object, offset, value, __ATOMIC_RELEASE);
}

extern "C" i32 ooUnsafe_compareAndSwapInt(ooObject*, ooObject* object, i64 offset, i32 expected, i32 value) {
  volatile i32* slot = (volatile i32*)slotOf(object, offset);
  return __atomic_compare_exchange_n(slot, &expected, value, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST) ? 1 : 0;
}

extern "C" i32 ooUnsafe_compareAndSwapLong(ooObject*, ooObject* object, i64 offset, i64 expected, i64 value) {
  u64 seen = (u64)expected;
  return compareExchange8((volatile u64*)slotOf(object, offset), &seen, (u64)value) ? 1 : 0;
}

extern "C" i32 ooUnsafe_compareAndSwapObject(ooObject*, ooObject* object, i64 offset, ooObject* expected,
                                              ooObject* value) {
  ooObject** slot = (ooObject**)slotOf(object, offset);
  if (!__atomic_compare_exchange_n(slot, &expected, value, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST)) return 0;
  ooMemory_WriteBarrier(object, value);
  return 1;
}

// No Java code relies on a lock-free 64-bit compare-and-swap being reported.
extern "C" i32 ooAtomicLong_VMSupportsCS8() { return 0; }

namespace {

ooNativeMethodEntry kUnsafeRows[] = {
    {"objectFieldOffset", "(Ljava/lang/reflect/Field;)J", (void*)ooUnsafe_objectFieldOffset},
    {"arrayBaseOffset", "(Ljava/lang/Class;)I", (void*)ooUnsafe_arrayBaseOffset},
    {"arrayIndexScale", "(Ljava/lang/Class;)I", (void*)ooUnsafe_arrayIndexScale},
    {"getIntVolatile", "(Ljava/lang/Object;J)I", (void*)ooUnsafe_getIntVolatile},
    {"putIntVolatile", "(Ljava/lang/Object;JI)V", (void*)ooUnsafe_putIntVolatile},
    {"putOrderedInt", "(Ljava/lang/Object;JI)V", (void*)ooUnsafe_putOrderedInt},
    {"getLong", "(Ljava/lang/Object;J)J", (void*)ooUnsafe_getLong},
    {"getLongVolatile", "(Ljava/lang/Object;J)J", (void*)ooUnsafe_getLong},
    {"putLong", "(Ljava/lang/Object;JJ)V", (void*)ooUnsafe_putLong},
    {"putLongVolatile", "(Ljava/lang/Object;JJ)V", (void*)ooUnsafe_putLong},
    {"putOrderedLong", "(Ljava/lang/Object;JJ)V", (void*)ooUnsafe_putLong},
    {"getObject", "(Ljava/lang/Object;J)Ljava/lang/Object;", (void*)ooUnsafe_getObject},
    {"getObjectVolatile", "(Ljava/lang/Object;J)Ljava/lang/Object;", (void*)ooUnsafe_getObject},
    {"putObject", "(Ljava/lang/Object;JLjava/lang/Object;)V", (void*)ooUnsafe_putObject},
    {"putObjectVolatile", "(Ljava/lang/Object;JLjava/lang/Object;)V", (void*)ooUnsafe_putObjectVolatile},
    {"putOrderedObject", "(Ljava/lang/Object;JLjava/lang/Object;)V", (void*)ooUnsafe_putOrderedObject},
    {"compareAndSwapInt", "(Ljava/lang/Object;JII)Z", (void*)ooUnsafe_compareAndSwapInt},
    {"compareAndSwapLong", "(Ljava/lang/Object;JJJ)Z", (void*)ooUnsafe_compareAndSwapLong},
    {"compareAndSwapObject", "(Ljava/lang/Object;JLjava/lang/Object;Ljava/lang/Object;)Z",
     (void*)ooUnsafe_compareAndSwapObject},
    {0, 0, 0},
};

ooNativeMethodEntry kAtomicLongRows[] = {
    {"VMSupportsCS8", "()Z", (void*)ooAtomicLong_VMSupportsCS8},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_sun_misc_Unsafe = {"sun/misc/Unsafe", kUnsafeRows, 0, 0};
ooNativeTable ooNatives_java_util_concurrent_atomic_AtomicLong = {"java/util/concurrent/atomic/AtomicLong",
                                                                  kAtomicLongRows, 0, 0};
