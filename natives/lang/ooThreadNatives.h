// java/lang/Thread natives, and the park rows of norq/lang/VMSupport that share their rules.
#ifndef OO_THREADNATIVES_H
#define OO_THREADNATIVES_H

#include "platform/ooTypes.h"

struct ooObject;

extern "C" {
// Thread.currentThread "()Ljava/lang/Thread;".
ooObject* ooThreadNative_currentThread();
// parkThreadFor "(J)V": nanoseconds, 0 without a time limit.
void ooVMSupport_parkThreadFor(i64 nanos);
// parkThreadUntil "(J)V": an absolute time in milliseconds; nothing once it has passed.
void ooVMSupport_parkThreadUntil(i64 deadline);
// unpark "(Ljava/lang/Thread;)V".
void ooVMSupport_unpark(ooObject* javaThread);
}

#endif
