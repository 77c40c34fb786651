// The table of well-known references: the Java classes, methods and fields the VM's own code
// uses, each reached through its slot and the typed helpers below, never by a fixed offset.
// Every helper resolves its entry on first use, so it may load classes, run Java code, collect
// and throw as ooTransitionVector_Resolve does.
#ifndef OO_WELLKNOWN_H
#define OO_WELLKNOWN_H

#include "engine/ooTransitionVector.h"
#include "platform/ooTypes.h"

struct ooClass;
struct ooJValue;
struct ooObject;
struct ooString;
struct ooThreadUnix;

// Entry indices, in table order (engine/ooWellKnownTable.inc).
enum ooWellKnownIndex : u32 {
#define OO_WELLKNOWN(index, kind, className, memberName, descriptor) index,
#include "engine/ooWellKnownTable.inc"
#undef OO_WELLKNOWN
  kWK_Count
};

// An entry as the table states it.
struct ooWellKnownEntry {
  u8 fKind;                 // ooTransitionVector kinds
  const char* fClassName;   // slash name, or the descriptor of an array or primitive class
  const char* fMemberName;  // 0 for classes and constructors
  const char* fDescriptor;  // 0 for classes
};
extern const ooWellKnownEntry kWellKnownEntries[kWK_Count];

// The records, unresolved until first used, and the slots that point at them; both live for the
// whole process. Code calls through the slot.
extern ooTransitionVector sWellKnownVectors[kWK_Count];
extern ooTransitionVector* sWellKnownSlots[kWK_Count];

inline ooTransitionVector* ooWellKnown_Slot(ooWellKnownIndex index) {
  ooAssert(index < kWK_Count);
  return sWellKnownSlots[index];
}

// True once the class world exists (the NameSpace has loaded its core classes). Before that no
// Java object or class exists, and the helpers that run at any time say what they do then.
bool ooWellKnown_IsAvailable();

// The call forms by index (see ooTransitionVector.h).
ooClass* ooWellKnown_Class(ooWellKnownIndex index);
void* ooWellKnown_Field(ooWellKnownIndex index, ooObject* object);
void* ooWellKnown_Static(ooWellKnownIndex index);
void ooWellKnown_Call(ooJValue* out, ooWellKnownIndex index, ooObject* receiver, ...);

// The entry resolved while up to two objects (either pointer may be 0) stay reachable; they are
// re-read into their words. For calls whose object arguments must not be read before the
// entry is resolved (resolution may collect).
ooTransitionVector* ooWellKnown_Resolve(ooWellKnownIndex index, ooObject** first, ooObject** second);

// Instance fields in their 32-bit slots (boolean, byte, char, short and int take a whole word)
// and the 64-bit ones. Reference stores go through the write barrier. A null object throws
// NullPointerException.
i32 ooWellKnown_GetInt(ooWellKnownIndex index, ooObject* object);
void ooWellKnown_SetInt(ooWellKnownIndex index, ooObject* object, i32 value);
bool ooWellKnown_GetBoolean(ooWellKnownIndex index, ooObject* object);
void ooWellKnown_SetBoolean(ooWellKnownIndex index, ooObject* object, bool value);
i64 ooWellKnown_GetLong(ooWellKnownIndex index, ooObject* object);
void ooWellKnown_SetLong(ooWellKnownIndex index, ooObject* object, i64 value);
ooObject* ooWellKnown_GetObject(ooWellKnownIndex index, ooObject* object);
void ooWellKnown_SetObject(ooWellKnownIndex index, ooObject* object, ooObject* value);
// Static reference fields.
ooObject* ooWellKnown_GetStaticObject(ooWellKnownIndex index);
void ooWellKnown_SetStaticObject(ooWellKnownIndex index, ooObject* value);

// Start-up, while the core classes load: resolves the references the collector, the class
// loaders and the thread core use where resolving would take "NameSpace::Lock" out of order
// (under the heap lock or "ThreadQueue::Lock"). Throws what resolution throws.
void ooWellKnown_ResolveCoreReferences();

// java/lang/Thread members. A null Thread object, or any object before the class world exists,
// gives the defaults: not dead, not daemon, priority 5, id 0, no name; stores and calls do nothing.
bool ooWellKnown_GetThreadDead(ooObject* javaThread);
void ooWellKnown_SetThreadDead(ooObject* javaThread, bool dead);
bool ooWellKnown_GetThreadDaemon(ooObject* javaThread);
i32 ooWellKnown_GetThreadPriority(ooObject* javaThread);
void ooWellKnown_SetThreadNativeThread(ooObject* javaThread, ooThreadUnix* record);
// The Java thread id Thread.init gave the object (0 before init).
i64 ooWellKnown_GetThreadID(ooObject* javaThread);
ooString* ooWellKnown_GetThreadName(ooObject* javaThread);
// Thread.run (virtual), Thread.handleUncaughtException and Thread.end (non-virtual); each
// throws what the Java code throws.
void ooWellKnown_CallThreadRun(ooObject* javaThread);
void ooWellKnown_CallThreadHandleUncaughtException(ooObject* javaThread, ooObject* throwable);
void ooWellKnown_CallThreadEnd(ooObject* javaThread);

// Start-up and shut-down calls into Java; each throws what the Java code throws, and does
// nothing (or answers as stated) before the class world exists or while no Java code can run.
void ooWellKnown_CallSystemInitializeSystem();
void ooWellKnown_CallSystemBootstrapComplete();
void ooWellKnown_CallRuntimeStartShutdownHooks();
// Runtime.getRuntime().loadLibrary(name); false when there is no Java to ask.
bool ooWellKnown_CallRuntimeLoadLibrary(const char* name);
// VMSupport's parameter-passing check in one direction, with 1, 2.0, 3, 4.0f, 5L, 6, 7, 8.0,
// 9.0, 10L, 11: 42 when every argument arrived; -1 when there is no Java to ask.
int ooWellKnown_CallParameterPassingTest(bool toNative);
// A new java/lang/ThreadDeath holding the current stack; 0 when its class cannot be had (before
// the class world exists).
ooObject* ooWellKnown_NewThreadDeath();
// The throwable's printStackTrace()V (virtual).
void ooWellKnown_CallPrintStackTrace(ooObject* throwable);
// Makes a java/lang/Throwable (constructor run) and prints its stack trace; false when there is
// no Java to run it.
bool ooWellKnown_PrintNewThrowableStackTrace();

#endif
