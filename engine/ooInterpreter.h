// The threaded interpreter. VM code enters it through ooInterpreter_Execute (one activation);
// calls from Java to Java stay inside the activation. Every handler dispatches through the
// live table, whose entries 1-255 are re-pointed to stop the world or to single-step; entry 0
// (nop) is never patched. The frame state is published in the activation's 'JAVA' link frame
// before every call out of bytecode.
#ifndef OO_INTERPRETER_H
#define OO_INTERPRETER_H

#include "platform/ooTypes.h"

struct ooClass;
struct ooFrame;
struct ooILinkFrame;
struct ooMethod;
struct ooNameSpace;
struct ooObject;
struct ooString;
struct ooThread;

const u32 kDispatchTableSize = 256;

extern void* sDispatchTable[kDispatchTableSize];  // live; handlers dispatch through it
extern void* sPristineDispatchTable[kDispatchTableSize];  // the handlers; filled once, then fixed
extern void* sSuspendCheckEntry;  // ooInterpreter_SuspendCheck
extern void* sStepCheckEntry;     // ooInterpreter_StepCheck

// Runs method in a new activation. args: fNumArgs words, the first argument (the receiver)
// first; a long or double as locals hold it (high word first). The result is left in the link
// frame's fResult (low word, then high word). An exception no frame handles is thrown on to
// the caller's try frame.
void ooInterpreter_Execute(ooMethod* method, u32* args, ooILinkFrame* linkFrame);

// Live entries 255 down to 1 := the suspend check / back to the base mode (pristine or step).
void ooInterpreter_EnableSuspendCheck();
void ooInterpreter_DisableSuspendCheck();
// Only for a NameSpace with a debugger: the base mode becomes step (on) or normal (off); the
// entries change at once unless a world stop is being set up. Under "ThreadQueue::Lock".
void ooInterpreter_SetSingleStep(ooNameSpace* nameSpace, bool on);

// A long or double on a spilled operand stack at address (its first word), as 64 bits.
u64 ooInterpreter_ReadStackWide(const void* address);

// Throws exception ("ooObject*") to the calling thread's innermost try frame.
void ooInterpreter_Rethrow(ooObject* exception) __attribute__((noreturn));

// Resolvers of the standard opcodes: resolve the constant of the instruction at pc, rewrite
// it into its quick form (operands first, opcode last) and return the opcode to dispatch at
// pc. May load classes, run Java code and throw; the instruction is then unchanged.
u8 ooInterpreter_QuickenClassRef(ooClass* klass, u8 opcode, ooMethod* method, u8* pc);
u8 ooInterpreter_QuickenFieldRef(ooClass* klass, u8 opcode, ooMethod* method, u8* pc);
u8 ooInterpreter_QuickenInvoke(ooClass* klass, u8 opcode, ooMethod* method, u8* pc);

// Where a frame's code address lies: its method and the offset into the code (0 for a native
// or missing method; both 0 when frame or address is 0).
void ooInterpreter_GetLocation(ooFrame* frame, const u8* address, ooMethod** outMethod, i32* outOffset);

// Where the exception thrown in frame at code address pc would be caught within the
// activation, found with the handler search's rules but unwinding nothing: the handler's
// method and offset, or method 0 and offset 0 when no frame has a handler. May resolve catch
// types (not in emergency, where unresolved types are matched by name).
void ooInterpreter_FindCatchLocation(bool emergency, ooObject* exception, ooFrame* frame, const u8* pc,
                                     ooMethod** outMethod, i32* outOffset);

// True when name (an interned class name) is the class of the preallocated StackOverflowError
// or OutOfMemoryError or one of their superclasses below java/lang/Object.
bool ooInterpreter_IsEmergencyCatchName(ooString* name);

#endif
