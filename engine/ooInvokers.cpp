// Invoker and return-routine words, and the choice of a return routine. Until the interpreter
// publishes its routines each word holds a placeholder of its own: entering one is a fault
// (no Java code runs yet), reported by name and fatal.
#include "engine/ooInvokers.h"

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "launcher/ooVMExit.h"
#include "platform/ooFormat.h"

// Every word, in one list.
#define OO_ENTRY_POINTS(X)                                                                          \
  X(ooInvoker_Interpreted) X(ooInvoker_InterpretedTraced) X(ooInvoker_InterpretedSync)              \
  X(ooInvoker_InterpretedSyncTraced) X(ooInvoker_InterpretedStaticSync)                             \
  X(ooInvoker_InterpretedStaticSyncTraced) X(ooInvoker_Native) X(ooInvoker_NativeTraced)            \
  X(ooInvoker_Abstract) X(ooInvoker_FirstCall)                                                      \
  X(ooReturn_Void) X(ooReturn_VoidTraced) X(ooReturn_VoidSync) X(ooReturn_VoidSyncTraced)           \
  X(ooReturn_Word) X(ooReturn_WordTraced) X(ooReturn_WordSync) X(ooReturn_WordSyncTraced)           \
  X(ooReturn_Reference) X(ooReturn_ReferenceTraced) X(ooReturn_ReferenceSync)                       \
  X(ooReturn_ReferenceSyncTraced)                                                                   \
  X(ooReturn_Long) X(ooReturn_LongTraced) X(ooReturn_LongSync) X(ooReturn_LongSyncTraced)

namespace {

void enteredPlaceholder(const char* name) {
  ooFormat_printf("NOR-Q INTERNAL ERROR: %s entered before the interpreter exists\n", name);
  ooVM_Exit(-1, 0);
}

// Each placeholder passes its own name, so no two bodies are alike and no two addresses fold.
#define OO_DEFINE_PLACEHOLDER(name) \
  void name##Placeholder() { enteredPlaceholder(#name); }
OO_ENTRY_POINTS(OO_DEFINE_PLACEHOLDER)
#undef OO_DEFINE_PLACEHOLDER

}  // namespace

#define OO_DEFINE_WORD(name) void* name = (void*)name##Placeholder;
OO_ENTRY_POINTS(OO_DEFINE_WORD)
#undef OO_DEFINE_WORD
#undef OO_ENTRY_POINTS

void* ooInvoker_ReturnRoutine(char returnType, int sync, int traced) {
  // Rows: the result kinds; columns: plain, Traced, Sync, SyncTraced.
  void** const families[4][4] = {
      {&ooReturn_Void, &ooReturn_VoidTraced, &ooReturn_VoidSync, &ooReturn_VoidSyncTraced},
      {&ooReturn_Word, &ooReturn_WordTraced, &ooReturn_WordSync, &ooReturn_WordSyncTraced},
      {&ooReturn_Reference, &ooReturn_ReferenceTraced, &ooReturn_ReferenceSync, &ooReturn_ReferenceSyncTraced},
      {&ooReturn_Long, &ooReturn_LongTraced, &ooReturn_LongSync, &ooReturn_LongSyncTraced},
  };
  int kind;
  switch (returnType) {
    case 'V': kind = 0; break;
    case 'L': kind = 2; break;
    case 'J': case 'D': kind = 3; break;
    default: kind = 1; break;
  }
  return *families[kind][(sync ? 2 : 0) + (traced ? 1 : 0)];
}

int ooInvoker_WantsTrace(ooMethod* method) {
  ooClass* klass = method->fClass;
  ooNameSpace* nameSpace = klass->fNameSpace;
  if (nameSpace == 0 || nameSpace->fMethodEventMode == 0) return 0;
  bool profilerStop = klass->fName == nameSpace->fName_VMSupport &&
                      method->fName == nameSpace->fName_methodProfilerStop && method->fSignature == nameSpace->fSig_V;
  return profilerStop ? 0 : 1;
}
