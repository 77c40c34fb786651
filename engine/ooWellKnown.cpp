// Typed helpers over the table of well-known references. A helper that takes objects and may
// resolve holds them in a GC frame while it does (resolution may load classes and collect) and
// calls only once the entry is resolved, so that no argument word is read stale.
#include "engine/ooWellKnown.h"

#include <string.h>

#include "classes/ooField.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooThrowable.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"

const ooWellKnownEntry kWellKnownEntries[kWK_Count] = {
#define OO_WELLKNOWN(index, kind, className, memberName, descriptor) \
  {ooTransitionVector::kind, className, memberName, descriptor},
#include "engine/ooWellKnownTable.inc"
#undef OO_WELLKNOWN
};

// Unresolved from the start (constant initialisation), so that a record reached before start-up
// fills the table resolves like any other.
ooTransitionVector sWellKnownVectors[kWK_Count] = {
#define OO_WELLKNOWN(index, kind, className, memberName, descriptor) \
  {{className}, {memberName}, {descriptor}, 0, (u8)(ooTransitionVector::kind << ooTransitionVector::kKindShift)},
#include "engine/ooWellKnownTable.inc"
#undef OO_WELLKNOWN
};
ooTransitionVector* sWellKnownSlots[kWK_Count] = {
#define OO_WELLKNOWN(index, kind, className, memberName, descriptor) &sWellKnownVectors[index],
#include "engine/ooWellKnownTable.inc"
#undef OO_WELLKNOWN
};

bool ooWellKnown_IsAvailable() {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  return nameSpace != 0 && nameSpace->fCoreClassesLoaded != 0;
}

// ---------------------------------------------------------------------------------
// Call forms by index

ooClass* ooWellKnown_Class(ooWellKnownIndex index) { return ooTransitionVector_GetClass(ooWellKnown_Slot(index)); }

void* ooWellKnown_Field(ooWellKnownIndex index, ooObject* object) {
  return ooTransitionVector_GetFieldAddress(ooWellKnown_Slot(index), object);
}

void* ooWellKnown_Static(ooWellKnownIndex index) {
  return ooTransitionVector_GetStaticAddress(ooWellKnown_Slot(index));
}

void ooWellKnown_Call(ooJValue* out, ooWellKnownIndex index, ooObject* receiver, ...) {
  va_list arguments;
  va_start(arguments, receiver);
  ooTransitionVector_CallMethodV(out, ooWellKnown_Slot(index), receiver, arguments);
  va_end(arguments);
}

ooTransitionVector* ooWellKnown_Resolve(ooWellKnownIndex index, ooObject** first, ooObject** second) {
  ooTransitionVector* vector = ooWellKnown_Slot(index);
  if (ooTransitionVector_IsResolved(vector)) return vector;
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = first != 0 ? *first : 0;
  roots[1] = second != 0 ? *second : 0;
  ooTransitionVector_Resolve(vector, roots[0]);
  if (first != 0) *first = roots[0];
  if (second != 0) *second = roots[1];
  ooLinkFrame_Pop(&frame);
  return vector;
}

// ---------------------------------------------------------------------------------
// Fields

i32 ooWellKnown_GetInt(ooWellKnownIndex index, ooObject* object) { return *(i32*)ooWellKnown_Field(index, object); }

void ooWellKnown_SetInt(ooWellKnownIndex index, ooObject* object, i32 value) {
  *(i32*)ooWellKnown_Field(index, object) = value;
}

bool ooWellKnown_GetBoolean(ooWellKnownIndex index, ooObject* object) {
  return *(i32*)ooWellKnown_Field(index, object) != 0;
}

void ooWellKnown_SetBoolean(ooWellKnownIndex index, ooObject* object, bool value) {
  *(i32*)ooWellKnown_Field(index, object) = value ? 1 : 0;
}

i64 ooWellKnown_GetLong(ooWellKnownIndex index, ooObject* object) {
  i64 value;
  memcpy(&value, ooWellKnown_Field(index, object), sizeof(value));
  return value;
}

void ooWellKnown_SetLong(ooWellKnownIndex index, ooObject* object, i64 value) {
  memcpy(ooWellKnown_Field(index, object), &value, sizeof(value));
}

ooObject* ooWellKnown_GetObject(ooWellKnownIndex index, ooObject* object) {
  return *(ooObject**)ooWellKnown_Field(index, object);
}

void ooWellKnown_SetObject(ooWellKnownIndex index, ooObject* object, ooObject* value) {
  ooWellKnown_Resolve(index, &object, &value);
  ooMemory_SetReference(object, (ooObject**)ooWellKnown_Field(index, object), value);
}

ooObject* ooWellKnown_GetStaticObject(ooWellKnownIndex index) { return *(ooObject**)ooWellKnown_Static(index); }

void ooWellKnown_SetStaticObject(ooWellKnownIndex index, ooObject* value) {
  ooWellKnown_Resolve(index, &value, 0);
  ooTransitionVector* vector = ooWellKnown_Slot(index);
  // A static value lives in its class's static data: the class is the holder for the barrier.
  ooMemory_SetReference(vector->fField->fClass, (ooObject**)ooWellKnown_Static(index), value);
}

// ---------------------------------------------------------------------------------
// Start-up

void ooWellKnown_ResolveCoreReferences() {
  static const ooWellKnownIndex kCore[] = {
      // The collector's reference processing runs under the heap lock.
      kWK_Reference_target, kWK_Reference_queue, kWK_Reference_link, kWK_Reference_queued, kWK_Reference_state,
      kWK_Reference_mNext,
      // The class-loader registry, read by the collector.
      kWK_ClassLoader_classesData, kWK_ClassLoader_classesCount,
      // The thread core reads and writes these under "ThreadQueue::Lock"; priority as well, when
      // a thread starts.
      kWK_Thread_nativeThread, kWK_Thread_dead, kWK_Thread_stopping, kWK_Thread_priority, kWK_Thread_id,
      kWK_ThreadDeath, kWK_Runtime_shutdownStarted,
  };
  for (ooWellKnownIndex index : kCore) ooTransitionVector_Resolve(ooWellKnown_Slot(index), 0);
}

// ---------------------------------------------------------------------------------
// java/lang/Thread

// Fields of a Thread object can be read once the class world exists; before that the word in a
// thread record is no Java object.
static bool hasThreadObject(ooObject* javaThread) { return javaThread != 0 && ooWellKnown_IsAvailable(); }

bool ooWellKnown_GetThreadDead(ooObject* javaThread) {
  return hasThreadObject(javaThread) && ooWellKnown_GetBoolean(kWK_Thread_dead, javaThread);
}

void ooWellKnown_SetThreadDead(ooObject* javaThread, bool dead) {
  if (hasThreadObject(javaThread)) ooWellKnown_SetBoolean(kWK_Thread_dead, javaThread, dead);
}

bool ooWellKnown_GetThreadDaemon(ooObject* javaThread) {
  return hasThreadObject(javaThread) && ooWellKnown_GetBoolean(kWK_Thread_daemon, javaThread);
}

i32 ooWellKnown_GetThreadPriority(ooObject* javaThread) {
  return hasThreadObject(javaThread) ? ooWellKnown_GetInt(kWK_Thread_priority, javaThread) : 5;
}

void ooWellKnown_SetThreadNativeThread(ooObject* javaThread, ooThreadUnix* record) {
  if (hasThreadObject(javaThread)) ooWellKnown_SetInt(kWK_Thread_nativeThread, javaThread, (i32)(uintptr_t)record);
}

i64 ooWellKnown_GetThreadID(ooObject* javaThread) {
  return hasThreadObject(javaThread) ? ooWellKnown_GetLong(kWK_Thread_id, javaThread) : 0;
}

ooString* ooWellKnown_GetThreadName(ooObject* javaThread) {
  return hasThreadObject(javaThread) ? (ooString*)ooWellKnown_GetObject(kWK_Thread_name, javaThread) : 0;
}

void ooWellKnown_CallThreadRun(ooObject* javaThread) {
  if (!hasThreadObject(javaThread)) return;
  ooJValue result;
  ooWellKnown_Call(&result, kWK_Thread_run, javaThread);
}

void ooWellKnown_CallThreadHandleUncaughtException(ooObject* javaThread, ooObject* throwable) {
  if (!hasThreadObject(javaThread)) return;
  ooWellKnown_Resolve(kWK_Thread_handleUncaughtException, &javaThread, &throwable);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_Thread_handleUncaughtException, javaThread, throwable);
}

void ooWellKnown_CallThreadEnd(ooObject* javaThread) {
  if (!hasThreadObject(javaThread)) return;
  ooJValue result;
  ooWellKnown_Call(&result, kWK_Thread_end, javaThread);
}

// ---------------------------------------------------------------------------------
// Start-up and shut-down calls

// The VM's own calls into the class library need both the class world and a way to run Java.
static bool canCallJava() { return ooWellKnown_IsAvailable(); }

void ooWellKnown_CallSystemInitializeSystem() {
  if (!canCallJava()) return;
  ooJValue result;
  ooWellKnown_Call(&result, kWK_System_initializeSystem, 0);
}

void ooWellKnown_CallSystemBootstrapComplete() {
  if (!canCallJava()) return;
  ooJValue result;
  ooWellKnown_Call(&result, kWK_System_bootstrapComplete, 0);
}

void ooWellKnown_CallRuntimeStartShutdownHooks() {
  if (!canCallJava()) return;
  ooJValue result;
  ooWellKnown_Call(&result, kWK_Runtime_startShutdownHooks, 0);
}

bool ooWellKnown_CallRuntimeLoadLibrary(const char* name) {
  if (!canCallJava()) return false;
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = (ooObject*)ooNameSpace::InternConstString(ooNameSpace::sInstance, name, -1);
  ooJValue result;
  ooWellKnown_Call(&result, kWK_Runtime_getRuntime, 0);
  roots[1] = result.fValue.fObject;
  ooWellKnown_Resolve(kWK_Runtime_loadLibrary, &roots[1], &roots[0]);
  ooWellKnown_Call(&result, kWK_Runtime_loadLibrary, roots[1], roots[0]);
  ooLinkFrame_Pop(&frame);
  return true;
}

int ooWellKnown_CallParameterPassingTest(bool toNative) {
  if (!ooWellKnown_IsAvailable()) return -1;
  ooJValue result;
  // The C promotions of the Java arguments: the float goes as a double, longs as 64 bits.
  ooWellKnown_Call(&result,
                   toNative ? kWK_VMSupport_assertParameterPassingToNative
                            : kWK_VMSupport_assertParameterPassingFromNative,
                   0, 1, 2.0, 3, 4.0, (i64)5, 6, 7, 8.0, 9.0, (i64)10, 11);
  return (int)result.fValue.fLong;
}

ooObject* ooWellKnown_NewThreadDeath() {
  if (!ooWellKnown_IsAvailable() && !ooTransitionVector_IsResolved(ooWellKnown_Slot(kWK_ThreadDeath))) return 0;
  // Made as the exception creators make theirs: Throwable's constructor needs a native.
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_ThreadDeath), 0);
  ooThrowable_FillInStackTrace(roots[0], 0);
  return ooGCFrame_PopResult(&frame, roots[0]);
}

void ooWellKnown_CallPrintStackTrace(ooObject* throwable) {
  if (!canCallJava()) return;
  ooJValue result;
  ooWellKnown_Call(&result, kWK_Throwable_printStackTrace, throwable);
}

bool ooWellKnown_PrintNewThrowableStackTrace() {
  if (!canCallJava()) return false;
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_Throwable), 1);
  ooWellKnown_Resolve(kWK_Throwable_printStackTrace, &roots[0], 0);
  ooWellKnown_CallPrintStackTrace(roots[0]);
  ooLinkFrame_Pop(&frame);
  return true;
}
