// Entry points of the interpreter's invokers and return routines, as the words method records
// store in fInvoker and fInvokerReturn. Readers compare and store these addresses only; nothing
// but the interpreter enters them, and each name holds its own distinct address. The
// interpreter publishes its routines into these words while the program is initialised.
#ifndef OO_INVOKERS_H
#define OO_INVOKERS_H

#include "platform/ooTypes.h"

struct ooMethod;

// Invokers: entered by the invoke handlers with the callee's frame state.
extern void* ooInvoker_Interpreted;
extern void* ooInvoker_InterpretedTraced;
extern void* ooInvoker_InterpretedSync;
extern void* ooInvoker_InterpretedSyncTraced;
extern void* ooInvoker_InterpretedStaticSync;
extern void* ooInvoker_InterpretedStaticSyncTraced;
extern void* ooInvoker_Native;
extern void* ooInvoker_NativeTraced;
extern void* ooInvoker_NativeStub;  // a bound native's own entry (ooNativeCallStub_Generate)
extern void* ooInvoker_Abstract;
extern void* ooInvoker_FirstCall;  // checks the method on its first call, then re-enters

// Return routines, by result kind: void, one word, reference, two words (long, double); each
// plain, Traced (method events), Sync (leaves the frame's monitor) and SyncTraced.
extern void* ooReturn_Void;
extern void* ooReturn_VoidTraced;
extern void* ooReturn_VoidSync;
extern void* ooReturn_VoidSyncTraced;
extern void* ooReturn_Word;
extern void* ooReturn_WordTraced;
extern void* ooReturn_WordSync;
extern void* ooReturn_WordSyncTraced;
extern void* ooReturn_Reference;
extern void* ooReturn_ReferenceTraced;
extern void* ooReturn_ReferenceSync;
extern void* ooReturn_ReferenceSyncTraced;
extern void* ooReturn_Long;
extern void* ooReturn_LongTraced;
extern void* ooReturn_LongSync;
extern void* ooReturn_LongSyncTraced;

// The return routine for a method's result: by the character after ')' in its descriptor
// ('J' or 'D' two words, 'V' void, 'L' reference, anything else, '[' included, one word), then
// synchronized or not, then traced or not.
void* ooInvoker_ReturnRoutine(char returnType, int sync, int traced);

// Whether the method's routines are the traced ones: its NameSpace has method events on, except
// for norq/lang/VMSupport.methodProfilerStop()V, which is never traced.
int ooInvoker_WantsTrace(ooMethod* method);

#endif
