// The interpreter's dispatch tables: the live table every handler dispatches through and the
// pristine copy it is restored from. Stopping the world re-points live entries 1-255 at the
// suspend check; entry 0 is never patched. Entries are re-read on every dispatch.
// Until the interpreter exists each entry is a placeholder routine taking the thread record,
// run through ooInterpreter_DispatchPlaceholder.
#ifndef OO_INTERPRETER_H
#define OO_INTERPRETER_H

#include "platform/ooTypes.h"

struct ooThread;

const u32 kDispatchTableSize = 256;

typedef void (*ooPlaceholderHandler)(ooThread* thread);

extern void* sDispatchTable[kDispatchTableSize];               // live; patched while a stop is set up
extern void* const sPristineDispatchTable[kDispatchTableSize];  // never changes
extern void* const sSuspendCheckEntry;  // ooInterpreter_SuspendCheck

// Live entries 255 down to 1 := the suspend check / the pristine entries.
void ooInterpreter_EnableSuspendCheck();
void ooInterpreter_DisableSuspendCheck();

// The suspend check: the thread waits while another thread stops the world and takes a
// pending asynchronous exception (which may throw).
void ooInterpreter_SuspendCheck(ooThread* thread);

// Runs the live entry of opcode for the calling thread's record, as the interpreter's
// dispatch will: code that spins in VM code checks in here at its suspend points.
void ooInterpreter_DispatchPlaceholder(ooThread* thread, u8 opcode);

#endif
