// Crossings between VM code, the interpreter and native methods. Every call runs inside a
// native-call link frame (kind 48) so that the collector and stack walkers see the arguments
// and a throw releases a monitor taken for a synchronized native.
//
// The two native calling conventions (32-bit x86, cdecl, the caller removes the arguments):
//   built-in (method flag JNI clear): the Java argument words in declaration order and
//     nothing else; the receiver first for an instance method, no class for a static one;
//   JNI (method flag JNI set): the thread record (the JNIEnv), for a static method the
//     declaring class, then the same words.
// A long or double takes two words, low word first. Results: eax (a boolean, byte, short or
// char narrowed by the caller, so the native may leave the upper bits undefined), edx:eax for
// a long, st0 for a float or double. At the call the stack is 16-byte aligned.
#ifndef OO_NATIVECALL_H
#define OO_NATIVECALL_H

#include "platform/ooTypes.h"

struct ooClass;
struct ooILinkFrame;
struct ooMethod;
struct ooObject;
struct ooThread;
struct ooTransitionVector;

// record: a method reference, kDirectCall for a direct call of method (reflection, the
// ooJava_Call family), or 0. arguments: the Java argument words in declaration order
// (receiver first; a long or double low word first). frame: caller storage for the kind-48
// link frame whose fResultType and fResult carry the result back. May throw: a reference
// whose kind does not fit its method, or a thread without a MustComplete lock, prints its
// message and throws InternalError.
#define kDirectCall ((ooTransitionVector*)-1)
void ooPLATFORM_MarshallFromNative(ooTransitionVector* record, ooMethod* method, ooObject* receiver, u32* arguments,
                                   u32 returnAddress, u32 argumentPointer, u32 framePointer, ooILinkFrame* frame);

// The interpreter's general call of a native method whose arguments lie on the operand stack
// (the last at sp, the first deepest). Binds the method first when needed. Pops the
// arguments, pushes the result words and returns the new sp. May throw.
u32* ooNative_Invoke(ooThread* thread, ooMethod* method, u32* sp);

// The general calling routine: calls the bound fNativeProc with the environment and class
// words first when environment is not 0 (the class only with an environment), then the
// argument words: from an array in array order, or from the operand stack so that the deepest
// word becomes the first. Stores the result into frame->fResult by frame->fResultType.
void ooPLATFORM_CallArray(ooMethod* method, const u32* arguments, ooILinkFrame* frame, ooThread* environment,
                          ooClass* klass);
void ooPLATFORM_CallOperandStack(ooMethod* method, const u32* sp, ooILinkFrame* frame, ooThread* environment,
                                 ooClass* klass);

// After a JNI native under -verify:jni: a reference result that is no live object of the Java
// heap is reported and replaced by null.
void ooNative_CheckJNIResult(ooThread* thread, ooMethod* method, ooILinkFrame* frame);

#endif
