// Crossings between VM code, the interpreter and native methods. Both run the call inside a
// native-call link frame (kind 48) so that the collector and stack walkers see the arguments
// and a throw releases a monitor taken for a synchronized native.
#ifndef OO_NATIVECALL_H
#define OO_NATIVECALL_H

#include "platform/ooTypes.h"

struct ooILinkFrame;
struct ooMethod;
struct ooObject;
struct ooThread;
struct ooTransitionVector;

// record: a method reference, kDirectCall for a direct call of method (reflection, the
// ooJava_Call family), or 0. arguments: the Java argument words in declaration order
// (receiver first; a long or double low word first). frame: caller storage for the kind-48
// link frame whose fResultType and fResult carry the result back. May throw.
#define kDirectCall ((ooTransitionVector*)-1)
void ooPLATFORM_MarshallFromNative(ooTransitionVector* record, ooMethod* method, ooObject* receiver, u32* arguments,
                                   u32 returnAddress, u32 argumentPointer, u32 framePointer, ooILinkFrame* frame);

// The interpreter's general call of a native method whose arguments lie on the operand stack
// (the last at sp). Pops them, pushes the result words and returns the new sp. May throw.
u32* ooNative_Invoke(ooThread* thread, ooMethod* method, u32* sp);

#endif
