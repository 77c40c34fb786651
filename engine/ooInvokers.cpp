// The choice of a return routine. The invoker and return-routine words themselves are
// defined with the interpreter, whose labels they hold.
#include "engine/ooInvokers.h"

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"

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
