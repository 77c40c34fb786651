// java/lang/reflect/Proxy, java/lang/Compiler, java/lang/ref/Reference and
// java/security/AccessController natives. Proxy classes arrive as class files generated in
// Java; they are parsed here, marked as proxies and never entered in the class table.
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooException.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"

namespace {

__attribute__((noreturn)) void throwJava(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }
__attribute__((noreturn)) void throwNull() { throwJava(ooException::NullPointer()); }

// Fixed fMoreFlags bit of a proxy class.
const u16 kProxyClassFlag = 0x1;

}  // namespace

extern "C" {

// ---------------------------------------------------------------------------------
// java/lang/reflect/Proxy

ooObject* ooProxyNative_defineClassNative(ooObject* loader, ooString* name, ooArray* bytes) {
  if (bytes == 0) throwNull();
  ooNativeRoots<4> roots;
  roots.Push();
  roots[0] = loader;
  roots[1] = name;
  // Parsing collects: it reads a copy, not the moving array.
  u32 length = (u32)bytes->fLength;
  u8* volatile copy = (u8*)ooMemory_Malloc(length > 0 ? length : 1);
  memcpy(copy, bytes->fByte, length);
  ooNativeTry attempt;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    ooNameSpace* nameSpace = roots[0] != 0 ? ooObject::GetNameSpace(roots[0]) : ooNameSpace::sInstance;
    if (nameSpace == 0) nameSpace = ooNameSpace::sInstance;
    bool isSystem = false;
    if (roots[0] != 0) {
      ooJValue system;
      ooWellKnown_Call(&system, kWK_ClassLoader_getTheSystemClassLoader, 0);
      isSystem = system.fValue.fObject == roots[0];
    }
    ooJClass::Allocate(nameSpace, isSystem ? 0 : roots[0], 0, (ooJClass**)&roots[3]);
    ((ooClass*)roots[3])->fMoreFlags |= kProxyClassFlag;
    ooJClass::Parse((ooJClass*)roots[3], copy, length);
    if (roots[1] != 0) {
      ooString* slashed = ooString_NewWithSeparators((ooString*)roots[1], 0);
      if (ooString_Compare(slashed, ((ooClass*)roots[3])->fName) != 0) roots[2] = ooException::ClassFormat(0);
    }
    if (roots[2] == 0) ooClass::Prepare((ooClass*)roots[3], 0, 0);
    attempt.Pop();
  } else {
    attempt.Pop();
    ooObject* thrown = attempt.JavaException();
    if (thrown == 0) {
      ooMemory_Free(copy);
      roots.Pop();
      attempt.Rethrow();
    }
    roots[2] = thrown;
  }
  ooMemory_Free(copy);
  if (roots[2] != 0) {
    ooObject* pending = roots[2];
    roots.Pop();
    throwJava(pending);
  }
  return roots.PopResult(roots[3]);
}

i32 ooProxyNative_isProxyClassNative(ooClass* klass) {
  return klass != 0 && (klass->fMoreFlags & kProxyClassFlag) != 0 && !klass->IsPrimitive() && !klass->IsArray() ? 1
                                                                                                                  : 0;
}

// ---------------------------------------------------------------------------------
// java/lang/Compiler: there is no compiler to machine code.

void ooCompilerNative_intialize() {}
i32 ooCompilerNative_compileClass(ooClass*) { return 0; }
i32 ooCompilerNative_compileClasses(ooString*) { return 0; }
ooObject* ooCompilerNative_command(ooObject*) { return 0; }
void ooCompilerNative_enable() {}
void ooCompilerNative_disable() {}

// ---------------------------------------------------------------------------------
// java/lang/ref/Reference: the referent is kept in the int field `target`, which the
// collector does not trace as a strong reference.

void ooReferenceNative_setTarget(ooObject* self, ooObject* referent, ooObject* queue) {
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = referent;
  roots[2] = queue;
  ooWellKnown_Resolve(kWK_Reference_target, &roots[0], &roots[1]);
  ooWellKnown_Resolve(kWK_Reference_queue, &roots[0], &roots[2]);
  if (roots[2] != 0) {
    // The collector's enqueue step writes both.
    ooWellKnown_Resolve(kWK_ReferenceQueue_mWaitNotify, &roots[0], &roots[2]);
    ooWellKnown_Resolve(kWK_ReferenceQueue_mHead, &roots[0], &roots[2]);
  }
  ooMemory_SetReference(roots[0], (ooObject**)ooWellKnown_Field(kWK_Reference_target, roots[0]), roots[1]);
  ooMemory_SetReference(roots[0], (ooObject**)ooWellKnown_Field(kWK_Reference_queue, roots[0]), roots[2]);
  roots.Pop();
}

ooObject* ooReferenceNative_getTarget(ooObject* self) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = self;
  ooWellKnown_Resolve(kWK_Reference_state, &roots[0], 0);
  ooWellKnown_Resolve(kWK_Reference_target, &roots[0], 0);
  roots.Pop();
  if (ooWellKnown_GetInt(kWK_Reference_state, roots[0]) != 0) return 0;
  return *(ooObject**)ooWellKnown_Field(kWK_Reference_target, roots[0]);
}

// ---------------------------------------------------------------------------------
// java/security/AccessController

}  // extern "C"

namespace {

// Runs the action through the call method with a privileged frame holding the context (0 for
// none). A Java exception of the action passes, except that for an exception action a checked
// one arrives wrapped in PrivilegedActionException; a throw of another kind passes unchanged.
ooObject* doPrivileged(ooObject* action, ooObject* context, bool exceptionAction) {
  if (action == 0) throwNull();
  ooWellKnownIndex call =
      exceptionAction ? kWK_AccessController_callPrivilegedExceptionAction : kWK_AccessController_callPrivilegedAction;
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = action;
  roots[1] = context;
  ooWellKnown_Resolve(call, &roots[0], &roots[1]);
  if (exceptionAction) {
    ooWellKnown_Resolve(kWK_PrivilegedActionException, &roots[0], &roots[1]);
    ooWellKnown_Resolve(kWK_PrivilegedActionException_exception, &roots[0], &roots[1]);
    ooWellKnown_Resolve(kWK_RuntimeException, &roots[0], &roots[1]);
    ooWellKnown_Resolve(kWK_Error, &roots[0], &roots[1]);
  }
  ooILinkFrame privileged;
  ooPrivilegedFrame_Push(&privileged, roots[1]);
  ooNativeTry attempt;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    ooJValue result;
    ooWellKnown_Call(&result, call, 0, roots[0]);
    roots[2] = result.fValue.fObject;
    attempt.Pop();
    ooPrivilegedFrame_Pop(&privileged);
    return roots.PopResult(roots[2]);
  }
  attempt.Pop();
  // The throw has unwound the frames above the try frame; the privileged frame below it is
  // popped here. A throw that is no Java exception travels on unchanged.
  ooPrivilegedFrame_Pop(&privileged);
  ooObject* thrown = attempt.JavaException();
  if (thrown == 0) {
    roots.Pop();
    attempt.Rethrow();
  }
  roots[2] = thrown;
  if (!exceptionAction || ooObject::InstanceOf(roots[2], ooWellKnown_Class(kWK_RuntimeException)) ||
      ooObject::InstanceOf(roots[2], ooWellKnown_Class(kWK_Error))) {
    roots.Pop();
    throwJava(thrown);
  }
  ooObject* wrapper = ooClass_NewInstance(ooWellKnown_Class(kWK_PrivilegedActionException), 1);
  ooWellKnown_SetObject(kWK_PrivilegedActionException_exception, wrapper, roots[2]);
  roots.Pop();
  throwJava(wrapper);
}

}  // namespace

extern "C" {

ooObject* ooAccessControllerNative_doPrivilegedContext(ooObject* action, ooObject* context) {
  return doPrivileged(action, context, false);
}
ooObject* ooAccessControllerNative_doPrivilegedExceptionContext(ooObject* action, ooObject* context) {
  return doPrivileged(action, context, true);
}
ooObject* ooAccessControllerNative_doPrivileged(ooObject* action) { return doPrivileged(action, 0, false); }
ooObject* ooAccessControllerNative_doPrivilegedException(ooObject* action) { return doPrivileged(action, 0, true); }

}  // extern "C"

namespace {

// An interpreted frame; a native call's link frame names the method it called (a Java
// method called from VM code is met again as its own frame).
bool isJavaFrame(const ooFrameIterator& frames) {
  return frames.fMethod != 0 && !frames.fOnLinkFrame && (frames.fMethod->fFlags & ooMethod::NATIVE) == 0;
}

// The walk of getStackProtectionDomains: Java frames and privileged frames from the
// innermost outward, the first Java frame (the native's caller) left out; after a privileged
// frame two more frames are visited (AccessController.doPrivileged and its caller, whose
// domain still counts). visit(class or 0, context or 0) for each. True when a privileged
// frame ended the walk.
template <typename Visit>
bool walkProtectionStack(Visit visit) {
  ooFrameIterator frames(0);
  bool found = false;
  while (!found && frames.NextJavaFrame(0)) found = isJavaFrame(frames);
  if (!found) return false;
  i32 left = -1;
  while (left != 0 && frames.NextJavaFrame(0)) {
    if (frames.fMethod == 0) {
      ooILinkFrame* link = frames.fLinkFrame;
      if (link != 0 && link->fType == kLinkFramePrivileged) {
        visit((ooClass*)0, ooPrivilegedFrame_GetContext(link), true);
        left = 2;
      }
      continue;
    }
    if (!isJavaFrame(frames)) continue;
    visit(frames.fClass, (ooObject*)0, false);
    if (left > 0) left--;
  }
  return left >= 0;
}

ooObject* protectionDomainOf(ooClass* klass) {
  if (klass->fProtectionDomain == 0) {
    ooJValue ignored;
    ooWellKnown_Resolve(kWK_Class_createProtectionDomain, 0, 0);
    ooWellKnown_Call(&ignored, kWK_Class_createProtectionDomain, klass);
  }
  return klass->fProtectionDomain;
}

}  // namespace

extern "C" {

ooObject* ooAccessControllerNative_getStackProtectionDomains(ooObject* thread) {
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = thread;
  ooWellKnown_Resolve(kWK_Thread_inheritedAccessControlContext, &roots[0], 0);
  ooWellKnown_Resolve(kWK_Array_Object, &roots[0], 0);
  ooWellKnown_Resolve(kWK_Class_createProtectionDomain, &roots[0], 0);
  // Every class's domain exists before the second walk: it allocates nothing else.
  u32 count = 0;
  bool privileged = walkProtectionStack([&](ooClass* klass, ooObject* context, bool isPrivileged) {
    if (klass != 0) protectionDomainOf(klass);
    count += isPrivileged ? (context != 0 ? 2 : 1) : 1;
  });
  // A privileged action runs with the domains up to its caller and its own context only: the
  // context the thread inherited from its creator no longer counts.
  if (privileged) roots[0] = 0;
  ooObject* inherited =
      roots[0] != 0 ? ooWellKnown_GetObject(kWK_Thread_inheritedAccessControlContext, roots[0]) : 0;
  if (inherited != 0) count++;
  roots[1] = ooArray_New(ooWellKnown_Class(kWK_Array_Object), (i32)count);
  u32 filled = 0;
  walkProtectionStack([&](ooClass* klass, ooObject* context, bool) {
    ooObject* entry = klass != 0 ? klass->fProtectionDomain : context;
    if (entry == 0) return;
    ooArray* array = (ooArray*)roots[1];
    for (u32 i = 0; i < filled; i++) {
      if (array->fObject[i] == entry) return;
    }
    if (filled < count) ooMemory_SetReference(roots[1], &array->fObject[filled++], entry);
  });
  if (roots[0] != 0) {
    inherited = ooWellKnown_GetObject(kWK_Thread_inheritedAccessControlContext, roots[0]);
    if (inherited != 0 && filled < count) {
      ooMemory_SetReference(roots[1], &((ooArray*)roots[1])->fObject[filled++], inherited);
    }
  }
  return roots.PopResult(roots[1]);
}

ooObject* ooAccessControllerNative_getSystemProtectionDomain() {
  ooWellKnown_Resolve(kWK_Class_systemDomain, 0, 0);
  return ooWellKnown_GetStaticObject(kWK_Class_systemDomain);
}

ooObject* ooAccessControllerNative_getClassProtectionDomain(ooClass* klass) {
  if (klass == 0) throwNull();
  return protectionDomainOf(klass);
}

}  // extern "C"

namespace {

ooNativeMethodEntry kProxyRows[] = {
    {"defineClassNative", "(Ljava/lang/ClassLoader;Ljava/lang/String;[B)Ljava/lang/Class;",
     (void*)ooProxyNative_defineClassNative},
    {"isProxyClassNative", "(Ljava/lang/Class;)Z", (void*)ooProxyNative_isProxyClassNative},
    {0, 0, 0},
};

ooNativeMethodEntry kCompilerRows[] = {
    {"intialize", "()V", (void*)ooCompilerNative_intialize},
    {"compileClass", "(Ljava/lang/Class;)Z", (void*)ooCompilerNative_compileClass},
    {"compileClasses", "(Ljava/lang/String;)Z", (void*)ooCompilerNative_compileClasses},
    {"command", "(Ljava/lang/Object;)Ljava/lang/Object;", (void*)ooCompilerNative_command},
    {"enable", "()V", (void*)ooCompilerNative_enable},
    {"disable", "()V", (void*)ooCompilerNative_disable},
    {0, 0, 0},
};

ooNativeMethodEntry kReferenceRows[] = {
    {"setTarget", "(Ljava/lang/Object;Ljava/lang/ref/ReferenceQueue;)V", (void*)ooReferenceNative_setTarget},
    {"getTarget", "()Ljava/lang/Object;", (void*)ooReferenceNative_getTarget},
    {0, 0, 0},
};

ooNativeMethodEntry kAccessControllerRows[] = {
    {"cniDoPrivileged", "(Ljava/security/PrivilegedAction;Ljava/security/AccessControlContext;)Ljava/lang/Object;",
     (void*)ooAccessControllerNative_doPrivilegedContext},
    {"cniDoPrivileged",
     "(Ljava/security/PrivilegedExceptionAction;Ljava/security/AccessControlContext;)Ljava/lang/Object;",
     (void*)ooAccessControllerNative_doPrivilegedExceptionContext},
    {"cniDoPrivileged", "(Ljava/security/PrivilegedAction;)Ljava/lang/Object;",
     (void*)ooAccessControllerNative_doPrivileged},
    {"cniDoPrivileged", "(Ljava/security/PrivilegedExceptionAction;)Ljava/lang/Object;",
     (void*)ooAccessControllerNative_doPrivilegedException},
    {"getStackProtectionDomains", "(Ljava/lang/Thread;)[Ljava/lang/Object;",
     (void*)ooAccessControllerNative_getStackProtectionDomains},
    {"getSystemProtectionDomain", "()Ljava/security/ProtectionDomain;",
     (void*)ooAccessControllerNative_getSystemProtectionDomain},
    {"getClassProtectionDomain", "(Ljava/lang/Class;)Ljava/security/ProtectionDomain;",
     (void*)ooAccessControllerNative_getClassProtectionDomain},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_reflect_Proxy = {"java/lang/reflect/Proxy", kProxyRows, 0, 0};
ooNativeTable ooNatives_java_lang_Compiler = {"java/lang/Compiler", kCompilerRows, 0, 0};
ooNativeTable ooNatives_java_lang_ref_Reference = {"java/lang/ref/Reference", kReferenceRows, 0, 0};
ooNativeTable ooNatives_java_security_AccessController = {"java/security/AccessController", kAccessControllerRows,
                                                           0, 0};
