// JNI references and exceptions: local frames, global references, the object queries, and
// the pending exception's functions. References are object addresses; what keeps one alive
// is its slot in a local frame or its count in the heap's global-reference table.
#include <stdio.h>
#include <string.h>

#include "classes/ooClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooJavaCall.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "jni/ooJNIEnv.h"
#include "jni/ooJNIFrame.h"
#include "launcher/ooVMExit.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

// Gives the NewGlobalRef trace a name to print when the reference was null or its count could not
// be added.
const char* classNameOf(ooObject* object) { return object != 0 ? ooObject::GetClassName(object) : "NULL"; }

void pendOutOfMemory() {
  // The exception goes in as a maker rather than a finished object, so ooJNI_PendNew itself runs
  // the allocation.
  ooJNI_PendNew([] { return ooException::OutOfMemory(); });
}

}  // namespace

extern "C" {

// ---------------------------------------------------------------------------------
// Local frames

jint ooJNI_PushLocalFrame(JNIEnv* env, jint capacity) {
  OO_JNI_ENTRY(env, "ooJNI_PushLocalFrame(0x%08X, %d)", OO_JNI_P(env), capacity);
  // Each path from here on must reach the matching ooJNI_Leave, which is why a refusal is carried
  // in result instead of returning early.
  ooJNI_Enter();
  // More than EnsureLocalCapacity allows, or no memory for the frame: refused.
  jint result = 0;
  if (capacity > (jint)kJNIMaxLocalCapacity || ooJNIFrame_Push(0, capacity) == 0) {
    // No frame was pushed on this path, so a caller that gets JNI_ERR must not pair the call with
    // PopLocalFrame: that would remove an outer frame.
    pendOutOfMemory();
    result = JNI_ERR;
  }
  OO_JNI_EXIT("PushLocalFrame(%d) : %d\n", capacity, result);
  ooJNI_Leave();
  return result;
}

jobject ooJNI_PopLocalFrame(JNIEnv* env, jobject result) {
  OO_JNI_ENTRY(env, "ooJNI_PopLocalFrame(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(result));
  ooJNI_Enter();
  // Unwrapped before the pop, because the slot that keeps the reference object alive may be in the
  // frame that is about to go.
  ooObject* object = ooJNI_Unwrap(result);
  ooJNIFrame_Pop(object, 0);
  // The order matters: after the pop the current frame is the outer one, so the surviving object
  // gets its slot there. Added before the pop, it would land in the frame being dropped. With no
  // frame left there is nowhere to record it, and the address is returned as it is.
  if (object != 0 && ooJNIFrame_GetCurrent() != 0) ooJNIFrame_AddReference(object);
  OO_JNI_EXIT("PopLocalFrame(0x%08X) : 0x%08X\n", OO_JNI_P(object), OO_JNI_P(object));
  ooJNI_Leave();
  return (jobject)object;
}

jobject ooJNI_NewLocalRef(JNIEnv* env, jobject reference) {
  OO_JNI_ENTRY(env, "ooJNI_NewLocalRef(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(reference));
  ooJNI_Enter();
  // The new slot is for the referent, not for the reference object passed in, so a reference whose
  // referent was cleared yields null.
  jobject result = ooJNI_Local(ooJNI_Unwrap(reference));
  OO_JNI_EXIT("NewLocalRef(0x%08X) : 0x%08X\n", OO_JNI_P(reference), OO_JNI_P(result));
  ooJNI_Leave();
  return result;
}

void ooJNI_DeleteLocalRef(JNIEnv* env, jobject reference) {
  OO_JNI_ENTRY(env, "ooJNI_DeleteLocalRef(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(reference));
  ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(reference);
  // Removes by the unwrapped address, which matches NewLocalRef: that one records the referent
  // too.
  if (object != 0) ooJNIFrame_RemoveReference(object);
  OO_JNI_EXIT("DeleteLocalRef(0x%08X)\n", OO_JNI_P(reference));
  ooJNI_Leave();
}

jint ooJNI_EnsureLocalCapacity(JNIEnv* env, jint capacity) {
  OO_JNI_ENTRY(env, "ooJNI_EnsureLocalCapacity(0x%08X, %d)", OO_JNI_P(env), capacity);
  ooJNI_Enter();
  jint result = 0;
  // The unsigned cast makes one comparison cover both ends: a capacity of -1 becomes 0xFFFFFFFF,
  // is above the limit and gives JNI_ERR before the frame is touched.
  if ((u32)capacity > kJNIMaxLocalCapacity || !ooJNIFrame_EnsureCapacity((u32)capacity)) result = JNI_ERR;
  OO_JNI_EXIT("EnsureLocalCapacity(%d) : %d\n", capacity, result);
  ooJNI_Leave();
  return result;
}

// ---------------------------------------------------------------------------------
// Global references and object queries

jobject ooJNI_NewGlobalRef(JNIEnv* env, jobject reference, int unwrap) {
  OO_JNI_ENTRY(env, "ooJNI_NewGlobalRef(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(reference));
  ooJNI_Enter();
  // With unwrap set, the count goes to the referent; with 0 it goes to the reference object
  // itself, which then stays alive while its referent may still be cleared. The result is the
  // address that was counted.
  ooObject* object = unwrap ? ooJNI_Unwrap(reference) : (ooObject*)reference;
  // A table node that cannot be had leaves OutOfMemoryError pending and no reference.
  if (object != 0 && !ooJNI_Try([&] { ooMemory::AddGlobalRef(ooMemory::sJavaHeap, object); })) object = 0;
  OO_JNI_EXIT("NewGlobalRef(0x%08X [%s]) : 0x%08X\n", OO_JNI_P(object), classNameOf(object), OO_JNI_P(object));
  ooJNI_Leave();
  return (jobject)object;
}

jobject ooJNI_NewGlobalRefEntry(JNIEnv* env, jobject reference) { return ooJNI_NewGlobalRef(env, reference, 1); }

void ooJNI_DeleteGlobalRef(JNIEnv* env, jobject reference, int unwrap) {
  OO_JNI_ENTRY(env, "ooJNI_DeleteGlobalRef(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(reference));
  ooJNI_Enter();
  ooObject* object = unwrap ? ooJNI_Unwrap(reference) : (ooObject*)reference;
  // The unwrap flag must be the one given to NewGlobalRef, or the count is taken from a different
  // object than the one it was added to. A referent that has been cleared unwraps to null, and
  // then nothing is removed.
  if (object != 0) ooJNI_Try([&] { ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, object); });
  OO_JNI_EXIT("DeleteGlobalRef(0x%08X)\n", OO_JNI_P(object));
  ooJNI_Leave();
}

void ooJNI_DeleteGlobalRefEntry(JNIEnv* env, jobject reference) { ooJNI_DeleteGlobalRef(env, reference, 1); }

jboolean ooJNI_IsSameObject(JNIEnv* env, jobject a, jobject b) {
  OO_JNI_ENTRY(env, "ooJNI_IsSameObject(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(a), OO_JNI_P(b));
  // Lock-free unless a reference object has to be unwrapped: its referent may be cleared
  // or moved by a collection meanwhile.
  bool locked = ooJNI_IsReferenceObject((ooObject*)a) || ooJNI_IsReferenceObject((ooObject*)b);
  if (locked) ooJNI_Enter();
  // Compares referents, so a weak reference equals a direct reference to its object, and one that
  // was cleared equals null.
  jboolean result = ooJNI_Unwrap(a) == ooJNI_Unwrap(b) ? JNI_TRUE : JNI_FALSE;
  if (locked) ooJNI_Leave();
  OO_JNI_EXIT("IsSameObject(0x%08X, 0x%08X) : %d\n", OO_JNI_P(a), OO_JNI_P(b), result);
  return result;
}

jclass ooJNI_GetObjectClass(JNIEnv* env, jobject reference) {
  OO_JNI_ENTRY(env, "ooJNI_GetObjectClass(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(reference));
  // Returns before any lock is taken, so there is nothing to leave.
  if (reference == 0) return 0;
  bool locked = ooJNI_IsReferenceObject((ooObject*)reference);
  if (locked) ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(reference);
  // Read while still locked, since the referent may be gone once ooJNI_Leave has run. A cleared
  // referent gives a null class.
  ooClass* klass = object != 0 ? ooObject_Class(object) : 0;
  if (locked) ooJNI_Leave();
  OO_JNI_EXIT("GetObjectClass(0x%08X) : 0x%08X\n", OO_JNI_P(object), OO_JNI_P(klass));
  return (jclass)klass;
}

jboolean ooJNI_IsInstanceOf(JNIEnv* env, jobject reference, jclass klass) {
  OO_JNI_ENTRY(env, "ooJNI_IsInstanceOf(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(reference),
               OO_JNI_P(klass));
  // A null class matches nothing, not even a null object; the test below would otherwise have to
  // deal with it under the lock.
  if (klass == 0) return JNI_FALSE;
  ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(reference);
  ooClass* target = (ooClass*)ooJNI_Unwrap(klass);
  jboolean result = JNI_FALSE;
  if (target != 0) {
    // A null object counts as an instance of any class, as a cast of null succeeds in Java. The
    // null test must come first, because ooObject_Class reads the object. The target is the first
    // argument: it is the type being assigned to.
    result = object == 0 || ooClass::IsAssignableFrom(target, ooObject_Class(object)) ? JNI_TRUE : JNI_FALSE;
    OO_JNI_EXIT("IsInstanceOf(0x%08X, 0x%08X) : %d\n", OO_JNI_P(object), OO_JNI_P(target), result);
  }
  ooJNI_Leave();
  return result;
}

// ---------------------------------------------------------------------------------
// Exceptions

jint ooJNI_Throw(JNIEnv* env, jthrowable throwable) {
  OO_JNI_ENTRY(env, "ooJNI_Throw(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(throwable));
  bool locked = ooJNI_IsReferenceObject((ooObject*)throwable);
  if (locked) ooJNI_Enter();
  ooObject* object = ooJNI_Unwrap(throwable);
  // Stays 1 when the throwable is null or a cleared reference; the pending exception is then left
  // as it was.
  jint result = 1;
  if (object != 0) {
    ooJNI_SetPending(object);
    result = 0;
  }
  if (locked) ooJNI_Leave();
  OO_JNI_EXIT("Throw(0x%08X) : %d\n", OO_JNI_P(object), result);
  return result;
}

jint ooJNI_ThrowNew(JNIEnv* env, jclass klass, const char* message) {
  OO_JNI_ENTRY(env, "ooJNI_ThrowNew(0x%08X, 0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(klass), OO_JNI_P(message));
  ooJNI_Enter();
  ooClass* target = (ooClass*)ooJNI_Unwrap(klass);
  if (target == 0) {
    ooJNI_PendNullPointer();
    ooJNI_Leave();
    return -1;
  }
  enum { kMessage, kObject, kRoots };
  // Registers the message and the new exception with the collector, since each later step here can
  // allocate. The objects are used through this array and not through plain locals for that
  // reason.
  ooObject* roots[kRoots];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  // The result if anything inside the block throws: the string, the instance or the constructor.
  // Whatever was thrown is then the pending exception, not the one asked for.
  jint result = -2;
  ooJNI_Try([&] {
    roots[kMessage] = message != 0 ? (ooObject*)ooString_New(message, -1) : 0;
    roots[kObject] = ooJNI_NewInstance(target);
    if (roots[kObject] == 0) {
      ooJNI_SetPending(ooException::NullPointer());
      result = -3;
      return;
    }
    ooJValue out;
    // Runs the constructor that takes a String on the instance just allocated. A null message is
    // passed on as a null String.
    ooJava_CallNonvirtualMethodByName(&out, target, "<init>", "(Ljava/lang/String;)V", roots[kObject],
                                      roots[kMessage]);
    // Reached only when the constructor returned, so a half-built exception is never made pending.
    ooJNI_SetPending(roots[kObject]);
    result = 0;
  });
  // Runs on success and failure alike, because ooJNI_Try keeps a throw from leaving this function
  // with the frame still linked.
  ooLinkFrame_Pop(&frame);
  OO_JNI_EXIT("ThrowNew(\"%s\", \"%s\") : %d\n", ooString_EnsureUTF8(target->fName),
              message != 0 ? message : "<NULL>", result);
  ooJNI_Leave();
  return result;
}

jthrowable ooJNI_ExceptionOccurred(JNIEnv* env) {
  OO_JNI_ENTRY(env, "ooJNI_ExceptionOccurred(0x%08X)", OO_JNI_P(env));
  ooJNI_Enter();
  ooThreadUnix* thread = ooJNI_Self();
  ooObject* pending = thread != 0 ? thread->fJNIException : 0;
  // The slot keeps the exception alive for native code after ExceptionClear has emptied the
  // thread's field.
  if (pending != 0) ooJNIFrame_AddReference(pending);
  OO_JNI_EXIT("ExceptionOccurred() : 0x%08X\n", OO_JNI_P(pending));
  ooJNI_Leave();
  return (jthrowable)pending;
}

void ooJNI_ExceptionDescribe(JNIEnv* env) {
  OO_JNI_ENTRY(env, "ooJNI_ExceptionDescribe(0x%08X)", OO_JNI_P(env));
  ooJNI_Enter();
  ooThreadUnix* thread = ooJNI_Self();
  ooObject* pending = thread != 0 ? thread->fJNIException : 0;
  if (pending != 0) {
    // A throw out of printStackTrace is dropped: the described exception stays pending.
    ooJNI_Try([&] {
      ooJValue out;
      ooWellKnown_Call(&out, kWK_Throwable_printStackTrace, pending);
    });
    // Puts back what the Java call or its failure may have replaced. The thread cannot be null
    // here, since pending was read through it.
    thread->fJNIException = pending;
  }
  ooJNI_Leave();
}

void ooJNI_ExceptionClear(JNIEnv* env) {
  OO_JNI_ENTRY(env, "ooJNI_ExceptionClear(0x%08X)", OO_JNI_P(env));
  ooJNI_SetPending(0);
}

void ooJNI_FatalError(JNIEnv* env, const char* message) {
  OO_JNI_ENTRY(env, "ooJNI_FatalError(0x%08X, 0x%08X)", OO_JNI_P(env), OO_JNI_P(message));
  // Empties stdout first, so that output printed earlier is not lost or shown after the panic
  // message.
  fflush(stdout);
  fprintf(stderr, "JNI Panic : %s\n", message != 0 ? message : "<NULL>");
  fflush(stderr);
  ooVM_Exit(1296, 0);
}

jboolean ooJNI_ExceptionCheck(JNIEnv* env) {
  OO_JNI_ENTRY(env, "ooJNI_ExceptionCheck(0x%08X)", OO_JNI_P(env));
  ooThreadUnix* thread = ooJNI_Self();
  // Looks only at the current thread's field and adds no local reference, unlike
  // ExceptionOccurred, so it can be called often without filling the frame.
  jboolean result = thread != 0 && thread->fJNIException != 0 ? JNI_TRUE : JNI_FALSE;
  OO_JNI_EXIT("ExceptionCheck() : %d\n", result);
  return result;
}

}  // extern "C"
