// Class initialisation: <clinit> runs once, serialised on the class's "Class::InitLock", which
// exists only while some thread uses it. The class lock is never held while Java code runs.
// Whatever way <clinit> ends, the initialising thread clears the running mark, leaves the init
// lock and drops its use of it before anything is thrown on.
#include "classes/ooClassInit.h"

#include <new>
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooClassState.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJavaCall.h"
#include "engine/ooLinkFrame.h"
#include "objects/ooString.h"

namespace {

// An Error of the thrown object's own class world; a class outside every NameSpace is judged
// by the NameSpace given.
bool isError(ooNameSpace* nameSpace, ooObject* thrown) {
  if (thrown == 0 || thrown->fVTable == 0) return false;
  ooClass* klass = ooObject_Class(thrown);
  if (klass->fNameSpace != 0) nameSpace = klass->fNameSpace;
  return nameSpace->fErrorClass != 0 && ooObject::InstanceOf(thrown, nameSpace->fErrorClass) != 0;
}

// Drops this thread's use of the init lock; the last user destroys it.
void releaseInitLock(ooClass* klass) {
  ooClass::Lock(klass);
  ooCriticalSectionMD* lock = klass->fInitLock;
  if (--klass->fInitLockUsers == 0) {
    klass->fInitLock = 0;
    ooCriticalSection_Destroy(lock);
    delete lock;
  }
  ooClass::Unlock(klass);
}

void setFlagsLocked(ooClass* klass, u16 set, u16 clear) {
  ooClass::Lock(klass);
  ooClassState_SetFlags(klass, set);
  ooClassState_ClearFlags(klass, clear);
  ooClass::Unlock(klass);
}

}  // namespace

ooObject* ooClassInit_FailureThrowable(ooNameSpace* nameSpace, ooObject* thrown) {
  if (isError(nameSpace, thrown)) return thrown;
  return ooException::ExceptionInInitializer(thrown);
}

int ooClass::EnsureInitialized(ooClass* klass) {
  if (ooClassState_HasFlags(klass, CLASSINITIALIZED)) return 1;
  // A class is not initialised over a superclass whose initialisation failed.
  if (!klass->IsInterface() && klass->fSuperClass != 0 && !EnsureInitialized(klass->fSuperClass)) return 0;
  if (ooClassState_HasFlags(klass, CLASSINITIALIZED)) return 1;
  return Initialize(klass);
}

int ooClass::Initialize(ooClass* klass) {
  Lock(klass);
  if (klass->fInitLock == 0) {
    ooCriticalSectionMD* made = new (std::nothrow) ooCriticalSectionMD;
    if (made == 0) {
      Unlock(klass);
      return 0;
    }
    memset(made, 0, sizeof(*made));
    ooCriticalSection_Init(made, "Class::InitLock");
    klass->fInitLock = made;
  }
  klass->fInitLockUsers++;
  ooCriticalSectionMD* initLock = klass->fInitLock;
  Unlock(klass);

  ooCriticalSection_Enter(initLock);
  int result = 1;
  if (ooClassState_HasFlags(klass, CLASSINITIALIZED)) {
    result = 1;
  } else if (ooClassState_HasInternal(klass, INVALIDCLASS)) {
    result = 0;
  } else if (ooClassState_HasFlags(klass, CLASSINITIALIZING)) {
    result = 1;  // this thread, back in during its own <clinit>
  } else {
    setFlagsLocked(klass, CLASSINITIALIZING, 0);
    if (klass->fClinit != 0) {
      ooCatchHandler handler;
      ooCatchHandler_Push(&handler);
      if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
        ooJValue out;
        ooNameSpace* nameSpace = klass->fNameSpace;
        ooJava_CallStaticMethod(&out, klass, nameSpace->fName_clinit, nameSpace->fSig_V);
        ooCatchHandler_Pop(&handler);
      } else {
        ooCatchHandler_Pop(&handler);
        // Everything taken is given back first: waiters wake and find the class failed.
        Lock(klass);
        ooClassState_SetInternal(klass, INVALIDCLASS);
        ooClassState_ClearFlags(klass, CLASSINITIALIZING);
        Unlock(klass);
        ooCriticalSection_Leave(initLock);
        releaseInitLock(klass);
        if (!ooCatchHandler_IsType(&handler, kCatchTypeObject)) ooCatchHandler_Throw(handler.fType, handler.fValue);
        ooObject* roots[1];
        ooGCFrame frame;
        ooGCFrame_Push(&frame, roots, sizeof(roots));
        roots[0] = ooCatchHandler_GetException(&handler);
        ooObject* thrown = ooClassInit_FailureThrowable(klass->fNameSpace, roots[0]);
        ooGCFrame_PopResult(&frame, thrown);
        ooCatchHandler_Throw(kCatchTypeObject, thrown);
      }
    }
    setFlagsLocked(klass, CLASSINITIALIZED, CLASSINITIALIZING);
    result = 1;
  }
  ooCriticalSection_Leave(initLock);
  releaseInitLock(klass);
  return result;
}
