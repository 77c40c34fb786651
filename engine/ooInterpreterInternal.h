// What the interpreter's body shares with its out-of-line helpers (exception dispatch,
// quickening). Not for other subsystems.
#ifndef OO_INTERPRETERINTERNAL_H
#define OO_INTERPRETERINTERNAL_H

#include <string.h>

#include "platform/ooTypes.h"

struct ooFrame;
struct ooObject;
struct ooThreadUnix;

// Operands in code are little-endian and may be unaligned.
inline u16 ooCode_U16(const u8* at) {
  u16 value;
  memcpy(&value, at, 2);
  return value;
}
inline i16 ooCode_S16(const u8* at) { return (i16)ooCode_U16(at); }
inline i32 ooCode_S32(const u8* at) {
  i32 value;
  memcpy(&value, at, 4);
  return value;
}

// Where dispatch goes on after an exception: a handler's frame, pc, operand stack and locals.
struct ooHandlerSearch {
  ooFrame* fFrame;  // 0: no frame of the activation handles the exception
  u8* fPC;
  u32* fSP;
  u32* fLocals;
  ooObject* fException;  // out: the exception, re-read after the search (which may collect)
};

// Searches the activation's frames from search->fFrame (at search->fPC) outward for a handler
// of exception, unwinding every frame that has none (exit hook, monitor of a synchronized
// method). A ThreadDeath once shut-down has started passes every handler. The exception is
// held as a root meanwhile; catch types may be resolved (loading classes, running Java).
void ooInterpreter_FindHandler(ooThreadUnix* thread, ooObject* exception, ooHandlerSearch* search);

#endif
