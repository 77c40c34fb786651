// A method's entry points (fInvoker, fInvokerReturn): the choice by flags, return type and
// method events, the first-call check, and the NameSpace-wide switch of method events.
// Entry points change by two plain stores; a frame keeps the routines it was entered with.
#include "classes/ooMethod.h"

#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooInvokers.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooNativeCallStub.h"
#include "objects/ooArray.h"
#include "objects/ooString.h"
#include "verifier/ooVerifierError.h"

namespace {

// norq/lang/VMSupport.methodProfilerStop()V ends a profile and must post no event itself.
bool isProfilerStop(ooMethod* method) {
  ooNameSpace* nameSpace = method->fClass->fNameSpace;
  return nameSpace != 0 && method->fClass->fName == nameSpace->fName_VMSupport &&
         method->fName == nameSpace->fName_methodProfilerStop && method->fSignature == nameSpace->fSig_V;
}

// A class's methods without a special invoker get the routines of the NameSpace's mode.
void resetInvokers(ooClass* klass) {
  for (u32 m = 0; m < klass->fMethodCount; m++) {
    ooMethod* method = &klass->fMethods[m];
    if (!ooMethod::HasSpecialInvoker(method)) ooMethod::SetInvokers(method, false);
  }
}

}  // namespace

void ooMethod::SetInvokers(ooMethod* method, bool trace) {
  bool traced = trace ? !isProfilerStop(method) : ooInvoker_WantsTrace(method) != 0;
  u16 flags = method->fFlags;
  bool sync = (flags & SYNC) != 0;
  method->fInvokerReturn = ooInvoker_ReturnRoutine(*GetReturnDescriptor(method), sync, traced);

  void* invoker;
  if (flags & NATIVE) {
    invoker = traced ? ooInvoker_NativeTraced : ooInvoker_Native;
  } else if (flags & ABSTRACT) {
    invoker = ooInvoker_Abstract;
  } else if (!sync) {
    invoker = traced ? ooInvoker_InterpretedTraced : ooInvoker_Interpreted;
  } else if (flags & STATIC) {
    invoker = traced ? ooInvoker_InterpretedStaticSyncTraced : ooInvoker_InterpretedStaticSync;
  } else {
    invoker = traced ? ooInvoker_InterpretedSyncTraced : ooInvoker_InterpretedSync;
  }
  method->fInvoker = invoker;
  // An untraced native gets its own entry once bound; binding may throw UnsatisfiedLinkError,
  // which leaves ooInvoker_Native in place.
  if ((flags & NATIVE) && !traced) ooNativeCallStub_Generate(method);
}

bool ooMethod::HasSpecialInvoker(ooMethod* method) {
  void* invoker = method->fInvoker;
  return invoker != ooInvoker_Abstract && invoker != ooInvoker_Interpreted && invoker != ooInvoker_InterpretedSync &&
         invoker != ooInvoker_InterpretedStaticSync && invoker != ooInvoker_Native &&
         invoker != ooInvoker_InterpretedTraced && invoker != ooInvoker_InterpretedSyncTraced &&
         invoker != ooInvoker_InterpretedStaticSyncTraced;
}

// A rejected method keeps ooInvoker_FirstCall, so every call of it throws again.
void ooMethod::VerifyOnFirstCall(ooMethod* method) {
  if (method->fVMFlags & VM_VERIFYFAILED) {
    ooVerifier_ThrowVerifyError2("Method %s failed verification in class %s", ooString_EnsureUTF8(method->fName),
                                 ooString_EnsureUTF8(method->fClass->fName));
  }
  SetInvokers(method, false);
}

// Methods with a special invoker keep it: one still waiting for its first call gets the
// mode's routines at that call, and a native with ooInvoker_NativeTraced stays traced when
// events go off.
void ooNameSpace::SetMethodEventMode(ooNameSpace* nameSpace, bool on) {
  u8 mode = on ? 1 : 0;
  if (nameSpace->fMethodEventMode == mode) return;
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  nameSpace->fMethodEventMode = mode;
  for (u32 i = 0; i < nameSpace->fClassTableSize; i++) {
    for (ooClass* klass = nameSpace->fClassTable[i]; klass != 0; klass = klass->fLink) resetInvokers(klass);
  }
  // The classes that registered class loaders keep, outside the table.
  u32 loaders = ooNameSpace::GetClassLoaderCount(nameSpace);
  for (u32 n = 0; n < loaders; n++) {
    ooClassLoaderNode* node = ooNameSpace::GetClassLoaderNode(nameSpace, n);
    ooArray* classes = ooClassLoaderNode::GetClassesData(node);
    i32 count = ooClassLoaderNode::GetClassesCount(node);
    for (i32 c = 0; c < count; c++) {
      ooClass* klass = (ooClass*)classes->fObject[c];
      if (klass != 0) resetInvokers(klass);
    }
  }
  ooCSectionFrame_Pop(&frame);
}
