// Dispatch tables and their patching. A patch is a series of single-word stores: a thread
// dispatching meanwhile sees either the old or the new entry of each opcode, both valid.
#include "engine/ooInterpreter.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "threads/ooThreadRecord.h"

static void PlaceholderHandler(ooThread*) {}

#define OO_ENTRY4 (void*)PlaceholderHandler, (void*)PlaceholderHandler, (void*)PlaceholderHandler, \
                  (void*)PlaceholderHandler
#define OO_ENTRY16 OO_ENTRY4, OO_ENTRY4, OO_ENTRY4, OO_ENTRY4
#define OO_ENTRY64 OO_ENTRY16, OO_ENTRY16, OO_ENTRY16, OO_ENTRY16

void* sPristineDispatchTable[kDispatchTableSize] = {OO_ENTRY64, OO_ENTRY64, OO_ENTRY64, OO_ENTRY64};
void* sDispatchTable[kDispatchTableSize] = {OO_ENTRY64, OO_ENTRY64, OO_ENTRY64, OO_ENTRY64};
void* sSuspendCheckEntry = (void*)ooInterpreter_SuspendCheck;

#undef OO_ENTRY64
#undef OO_ENTRY16
#undef OO_ENTRY4

void ooInterpreter_EnableSuspendCheck() {
  for (u32 i = kDispatchTableSize - 1; i >= 1; i--) {
    __atomic_store_n(&sDispatchTable[i], sSuspendCheckEntry, __ATOMIC_RELEASE);
  }
}

void ooInterpreter_DisableSuspendCheck() {
  for (u32 i = kDispatchTableSize - 1; i >= 1; i--) {
    __atomic_store_n(&sDispatchTable[i], sPristineDispatchTable[i], __ATOMIC_RELEASE);
  }
}

void ooInterpreter_SuspendCheck(ooThread* thread) { ooThread::CheckSuspendAndException(thread); }

void ooInterpreter_DispatchPlaceholder(ooThread* thread, u8 opcode) {
  void* entry = __atomic_load_n(&sDispatchTable[opcode], __ATOMIC_ACQUIRE);
  ((ooPlaceholderHandler)entry)(thread);
}

void* sStepCheckEntry = (void*)ooInterpreter_SuspendCheck;

void ooInterpreter_Execute(ooMethod*, u32*, ooILinkFrame*) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::Internal("Java code cannot run: this VM has no interpreter yet"));
}
