// The frame every built-in native of the class library is written in.
//
// Calling convention (the general native call relies on it exactly): an extern "C" cdecl
// function whose arguments are the Java arguments and nothing else, in declaration order, one
// word each, a long or double two words low word first; an instance method gets the receiver
// first, a static method no class, there is no environment. A java.lang.Class argument is the
// class record; null is 0; a boolean is 0 or 1. Results: a boolean, byte, char, short or int
// as a full i32 (never a C++ bool or a narrower type), a reference as its pointer, a long as
// an i64, a float or double as float or double (on the x87 stack, as the C ABI returns them).
//
// Rules a native keeps:
// - It throws by making the exception with its ooException creator and passing it to
//   ooCatchHandler_Throw(kCatchTypeObject, ...); the throw does not return. Native buffers no
//   link frame covers are freed before the throw.
// - Object pointers held across anything that may allocate, call Java or load a class live in
//   an ooNativeRoots frame and are read back from it afterwards; the native returns a new
//   object through PopResult.
// - Around an OS call that may block: levels = ooThread_ReleaseMustComplete(); the call;
//   ooThread_RestoreMustComplete(levels) when levels > 0; ooThread_CheckSuspendAndException()
//   where a pending stop must take effect. While released it holds no object pointer outside
//   a GC frame.
// - Reference stores into heap objects go through ooMemory_SetReference.
// - Java classes, methods and fields are reached through the well-known references
//   (engine/ooWellKnown.h), never by fixed offsets.
// Both wrappers below are plain data: nothing runs when they go out of scope, so a throw may
// pass over them (it unlinks their frames itself).
#ifndef OO_NATIVEFRAME_H
#define OO_NATIVEFRAME_H

#include "engine/ooCatchHandler.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooRegisters.h"
#include "platform/ooTypes.h"

struct ooObject;

// N object roots in a GC frame on the native's stack; Push zeroes them.
template <u32 N>
struct ooNativeRoots {
  ooGCFrame fFrame;
  ooObject* fSlots[N];

  void Push() { ooGCFrame_Push(&fFrame, fSlots, sizeof(fSlots)); }
  void Pop() { ooLinkFrame_Pop(&fFrame); }
  // Unlinks the frame; result stays reachable in the thread's fResultObject until the next
  // such pop. Returns result.
  ooObject* PopResult(ooObject* result) { return ooGCFrame_PopResult(&fFrame, result); }
  ooObject*& operator[](u32 index) { return fSlots[index]; }
};

// A try frame of a native that turns a throw from below into its own result. The set-up call
// must stay in the native itself (it returns twice):
//   ooNativeTry attempt;
//   attempt.Push();
//   if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
//     ... guarded work ...
//     attempt.Pop();
//   } else {
//     attempt.Pop();
//     ooObject* thrown = attempt.JavaException();  // 0: a throw of another type
//   }
// Locals changed in the guarded work and read after a throw are volatile.
struct ooNativeTry {
  ooCatchHandler fHandler;

  void Push() { ooCatchHandler_Push(&fHandler); }
  void Pop() { ooCatchHandler_Pop(&fHandler); }
  // The Java throwable that arrived (type "ooObject*"), 0 for a throw of another type.
  ooObject* JavaException() const { return ooCatchHandler_GetException(&fHandler); }
  // Throws what arrived on, unchanged, to the next outer try frame.
  __attribute__((noreturn)) void Rethrow() const { ooCatchHandler_Throw(fHandler.fType, fHandler.fValue); }
};

#endif
