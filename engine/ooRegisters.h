// The VM's own setjmp/longjmp pair over a fixed six-word save area.
// A function that calls ooRegisters_SetJmp keeps every local it changes between the
// snapshot and a jump volatile, and holds no C++ object with a destructor across it.
#ifndef OO_REGISTERS_H
#define OO_REGISTERS_H

#include "platform/ooTypes.h"

// The callee-saved registers, the caller's stack pointer (return address already taken
// off) and the address at which a jump resumes.
struct ooRegisters {
  u32 fEBX;
  u32 fESI;
  u32 fEDI;
  u32 fEBP;
  u32 fSP;
  u32 fPC;
};

static_assert(offsetof(ooRegisters, fEBX) == 0, "read by ooRegisters.S");
static_assert(offsetof(ooRegisters, fESI) == 4, "read by ooRegisters.S");
static_assert(offsetof(ooRegisters, fEDI) == 8, "read by ooRegisters.S");
static_assert(offsetof(ooRegisters, fEBP) == 12, "read by ooRegisters.S");
static_assert(offsetof(ooRegisters, fSP) == 16, "read by ooRegisters.S");
static_assert(offsetof(ooRegisters, fPC) == 20, "read by ooRegisters.S");
static_assert(sizeof(ooRegisters) == 24, "six words");

// Saves the registers and returns 0; returns again with the jump's value (never 0).
extern "C" int ooRegisters_SetJmp(ooRegisters* registers) __attribute__((returns_twice, nothrow));
// Resumes the snapshot with value (0 is delivered as 1). The frame that took the
// snapshot must still be live.
extern "C" void ooRegisters_LongJmp(ooRegisters* registers, int value) __attribute__((noreturn));

#endif
