// The per-method entry of a bound native method. No machine code is generated: a method
// "with a stub" gets ooInvoker_NativeStub, which calls through the general native call like
// ooInvoker_Native but counts as a special invoker, so switching method events leaves it
// untraced. A few built-in natives that neither block nor collect (the Unsafe field accesses
// and compare-and-swaps, Thread.currentThread) carry a direct kind as well: the stub entry runs
// them in the interpreter without a native frame, and sends anything that would throw (a null
// object, offset 0) through the general call, which throws as before.
#ifndef OO_NATIVECALLSTUB_H
#define OO_NATIVECALLSTUB_H

#include "platform/ooTypes.h"

struct ooMethod;

// The direct kinds, stored in the method's fVMFlags (ooMethod::VM_DIRECT_MASK); 0: none.
enum ooNativeDirectKind : u16 {
  kNativeDirectNone = 0,
  kNativeDirectCASInt,           // Unsafe.compareAndSwapInt (Object, long, int, int) boolean
  kNativeDirectCASLong,          // Unsafe.compareAndSwapLong (Object, long, long, long) boolean
  kNativeDirectCASObject,        // Unsafe.compareAndSwapObject (Object, long, Object, Object) boolean
  kNativeDirectGetInt,           // Unsafe.getIntVolatile (Object, long) int
  kNativeDirectPutInt,           // Unsafe.putIntVolatile (Object, long, int)
  kNativeDirectPutOrderedInt,    // Unsafe.putOrderedInt (Object, long, int)
  kNativeDirectGetLong,          // Unsafe.getLong, getLongVolatile (Object, long) long
  kNativeDirectPutLong,          // Unsafe.putLong, putLongVolatile, putOrderedLong (Object, long, long)
  kNativeDirectGetObject,        // Unsafe.getObject, getObjectVolatile (Object, long) Object
  kNativeDirectPutObject,        // Unsafe.putObject (Object, long, Object)
  kNativeDirectPutObjectVolatile,  // Unsafe.putObjectVolatile (Object, long, Object)
  kNativeDirectPutOrderedObject,   // Unsafe.putOrderedObject (Object, long, Object)
  kNativeDirectCurrentThread,    // Thread.currentThread () Thread
  kNativeDirectKindCount
};
static_assert(kNativeDirectKindCount <= 16, "a direct kind fits its four bits");

// Called by ooMethod::SetInvokers after it has installed ooInvoker_Native for an untraced
// native method: binds the method (UnsatisfiedLinkError leaves it with ooInvoker_Native) and
// installs ooInvoker_NativeStub, except for a JNI native under -verify:jni or -verbose:jni;
// sets the direct kind from the bound function (none for a JNI native).
void ooNativeCallStub_Generate(ooMethod* method);

#endif
