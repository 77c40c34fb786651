// sun/misc/Unsafe natives, by the exact argument words of their descriptors (the first
// argument is the Unsafe receiver). The interpreter also calls them directly (see
// ooNativeCallStub.h) once it has checked the object and the offset.
#ifndef OO_UNSAFENATIVES_H
#define OO_UNSAFENATIVES_H

#include "platform/ooTypes.h"

struct ooObject;
struct ooClass;

extern "C" {
i64 ooUnsafe_objectFieldOffset(ooObject*, ooObject* field);
i32 ooUnsafe_arrayBaseOffset(ooObject*, ooClass* klass);
i32 ooUnsafe_arrayIndexScale(ooObject*, ooClass* klass);
i32 ooUnsafe_getIntVolatile(ooObject*, ooObject* object, i64 offset);
void ooUnsafe_putIntVolatile(ooObject*, ooObject* object, i64 offset, i32 value);
void ooUnsafe_putOrderedInt(ooObject*, ooObject* object, i64 offset, i32 value);
i64 ooUnsafe_getLong(ooObject*, ooObject* object, i64 offset);
void ooUnsafe_putLong(ooObject*, ooObject* object, i64 offset, i64 value);
ooObject* ooUnsafe_getObject(ooObject*, ooObject* object, i64 offset);
void ooUnsafe_putObject(ooObject*, ooObject* object, i64 offset, ooObject* value);
void ooUnsafe_putObjectVolatile(ooObject*, ooObject* object, i64 offset, ooObject* value);
void ooUnsafe_putOrderedObject(ooObject*, ooObject* object, i64 offset, ooObject* value);
i32 ooUnsafe_compareAndSwapInt(ooObject*, ooObject* object, i64 offset, i32 expected, i32 value);
i32 ooUnsafe_compareAndSwapLong(ooObject*, ooObject* object, i64 offset, i64 expected, i64 value);
i32 ooUnsafe_compareAndSwapObject(ooObject*, ooObject* object, i64 offset, ooObject* expected, ooObject* value);
}

#endif
