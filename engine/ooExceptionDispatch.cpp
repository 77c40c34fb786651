// Exception dispatch inside an activation: the frames are searched from the throwing one
// outward; a frame without a handler is unwound (its exit hook called, the monitor of a
// synchronized method left). A catch type is resolved only when the search reaches it, in a
// try frame of its own; while a StackOverflowError or OutOfMemoryError is dispatched nothing
// is resolved and unresolved types are matched by name.
#include "classes/ooByteCode.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooFrame.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooInterpreter.h"
#include "engine/ooInterpreterInternal.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooMethodTrace.h"
#include "engine/ooThrowable.h"
#include "engine/ooWellKnown.h"
#include "launcher/ooPendingStages.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "threads/ooThreadPending.h"
#include "threads/ooThreadRecord.h"

#include <string.h>

namespace {

// A ThreadDeath thrown once shut-down has started ends the thread: no handler may keep it.
bool passesEveryHandler(ooObject* exception) {
  if (!ooObject::InstanceOf(exception, ooWellKnown_Class(kWK_ThreadDeath))) return false;
  return *(i32*)ooWellKnown_Static(kWK_Runtime_shutdownStarted) != 0;
}

bool isInstanceOfClassOf(ooObject* exception, ooObject* model) {
  return model != 0 && ooObject::InstanceOf(exception, ooObject_Class(model)) != 0;
}

// The two errors that may arrive when loading a class would fail again.
bool isEmergency(ooObject* exception) {
  return isInstanceOfClassOf(exception, ooException::sStackOverflowError) ||
         isInstanceOfClassOf(exception, ooException::sOutOfMemoryError);
}

// Resolves the class constant; false when resolution threw (its exception is dropped).
__attribute__((noinline)) bool resolveCatchType(ooJClass* klass, u32 index) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooJClass::ResolveClassRef(klass, index, 0);
    ooCatchHandler_Pop(&handler);
    return true;
  }
  ooCatchHandler_Pop(&handler);
  return false;
}

// Whether the catch type at constant index (0: any) takes the exception (*exception, a GC
// root: resolving may collect). An index that is no class constant takes nothing.
bool catches(ooJClass* klass, u32 index, bool emergency, ooObject** exception) {
  if (index == 0) return true;
  if (klass->fConstants == 0 || index >= klass->fConstants[0]) return false;
  u8 tag = __atomic_load_n(&klass->fTags[index], __ATOMIC_ACQUIRE);
  if ((tag & (u8)~ooJClass::kResolved) != ooJClass::kClass) return false;
  if ((tag & ooJClass::kResolved) == 0) {
    if (emergency) return ooInterpreter_IsEmergencyCatchName(ooJClass::GetClassRefName(klass, index));
    if (!resolveCatchType(klass, index)) return false;
  }
  return ooObject::InstanceOf(*exception, (ooClass*)(uintptr_t)klass->fConstants[index]) != 0;
}

// The handler offset of the first entry of the method's exception table that covers the
// code address pc and takes the exception; -1 when none does.
i32 findEntry(ooMethod* method, const u8* pc, bool emergency, ooObject** exception) {
  ooByteCode* code = method->fByteCode;
  if (code == 0 || pc == 0 || (method->fFlags & ooMethod::NATIVE) != 0) return -1;
  const u16* table = ooByteCode::GetExceptionTable(code);
  if (table == 0) return -1;
  const u8* base = code->fCode;
  for (u32 i = 0; i < table[0]; i++) {
    const u16* entry = table + 1 + 4 * i;
    if (pc < base + entry[0] || pc >= base + entry[1]) continue;
    if (catches((ooJClass*)method->fClass, entry[3], emergency, exception)) return entry[2];
  }
  return -1;
}

// The walk of FindCatchLocation over a rooted exception.
void findCatchLocation(bool emergency, ooObject** exception, ooFrame* frame, const u8* pc, ooMethod** outMethod,
                       i32* outOffset) {
  *outMethod = 0;
  *outOffset = 0;
  while (frame != 0) {
    i32 handler = findEntry(frame->fMethod, pc, emergency, exception);
    if (handler >= 0) {
      ooInterpreter_GetLocation(frame, frame->fMethod->fByteCode->fCode + handler, outMethod, outOffset);
      return;
    }
    pc = frame->fPC != 0 ? frame->fPC - 1 : 0;
    frame = frame->fFP;
  }
}

bool isCallPrivilegedExceptionAction(ooMethod* method) {
  return method != 0 && strcmp(ooString_EnsureUTF8(method->fName), "callPrivilegedExceptionAction") == 0 &&
         strcmp(ooString_EnsureUTF8(method->fClass->fName), "java/security/AccessController") == 0;
}

// The exception event for an attached debugger: where it was thrown and where it will be
// caught. An exception that leaves the activation through callPrivilegedExceptionAction is
// wrapped there and reported when thrown again.
void reportToDebugger(ooThreadUnix* thread, bool emergency, ooObject** exception, ooFrame* frame, const u8* pc) {
  ooDebugServer* server = ooDebugServer::sInstance;
  if (server == 0 || !server->IsConnected()) return;
  ooMethod* throwMethod;
  i32 throwOffset;
  ooInterpreter_GetLocation(frame, pc, &throwMethod, &throwOffset);
  ooMethod* catchMethod;
  i32 catchOffset;
  findCatchLocation(emergency, exception, frame, pc, &catchMethod, &catchOffset);
  if (catchMethod == 0 && frame != 0 && frame->fFP != 0 && isCallPrivilegedExceptionAction(frame->fFP->fMethod)) {
    return;
  }
  ooDebugServer::OnException(thread, throwMethod, throwOffset, catchMethod, catchOffset, *exception);
}

void traceCatch(ooObject* exception) {
  ooFormat_printf("---=== EXCEPTION CAUGHT TRACE ===---\n");
  ooFormat_printf("Exception : %s\n", ooObject::GetClassName(exception));
  ooString* detail = ooThrowable_GetDetailMessage(exception);
  if (detail != 0) ooFormat_printf("Detail    : %s\n", ooString_EnsureUTF8(detail));
  ooFrameIterator stack(0);
  stack.PrintStackTrace(0);
  ooFormat_printf("---==============================---\n");
}

}  // namespace

void ooInterpreter_FindHandler(ooThreadUnix* thread, ooObject* exception, ooHandlerSearch* search) {
  ooObject* roots[1];
  ooGCFrame rootFrame;
  ooGCFrame_Push(&rootFrame, roots, sizeof(roots));
  roots[0] = exception;
  bool searchable = !passesEveryHandler(roots[0]);
  bool emergency = isEmergency(roots[0]);
  reportToDebugger(thread, emergency, &roots[0], search->fFrame, search->fPC);

  ooFrame* frame = search->fFrame;
  u8* pc = search->fPC;
  u32* locals = search->fLocals;
  while (frame != 0) {
    ooMethod* method = frame->fMethod;
    i32 handler = searchable ? findEntry(method, pc, emergency, &roots[0]) : -1;
    if (handler >= 0) {
      pc = method->fByteCode->fCode + handler;
      break;
    }
    // The frame has no handler: unwind it.
    ooMethodTrace_Exit(thread, frame, frame->fPC, method);
    if ((method->fFlags & ooMethod::SYNC) != 0 && frame->fSyncObject != 0) ooObjMonitor_Exit(frame->fSyncObject, 1);
    // A byte inside the caller's invoke instruction (the first frame has no caller).
    pc = frame->fPC != 0 ? (u8*)frame->fPC - 1 : 0;
    locals = frame->fFSP;
    frame = frame->fFP;
  }
  search->fFrame = frame;
  search->fPC = pc;
  search->fSP = (u32*)frame;
  search->fLocals = locals;
  ooDebugServer::ResetStepTargets(thread);
  if (frame != 0 && ooOptions::sInstance.fTraceCatch) traceCatch(roots[0]);
  search->fException = roots[0];
  ooLinkFrame_Pop(&rootFrame);
}

void ooInterpreter_FindCatchLocation(bool emergency, ooObject* exception, ooFrame* frame, const u8* pc,
                                     ooMethod** outMethod, i32* outOffset) {
  ooObject* roots[1];
  ooGCFrame rootFrame;
  ooGCFrame_Push(&rootFrame, roots, sizeof(roots));
  roots[0] = exception;
  findCatchLocation(emergency, &roots[0], frame, pc, outMethod, outOffset);
  ooLinkFrame_Pop(&rootFrame);
}

bool ooInterpreter_IsEmergencyCatchName(ooString* name) {
  ooObject* const errors[] = {ooException::sStackOverflowError, ooException::sOutOfMemoryError};
  for (ooObject* error : errors) {
    if (error == 0) continue;
    ooClass* klass = ooObject_Class(error);
    ooClass* object = klass->fNameSpace->fObjectClass;
    for (; klass != 0 && klass != object; klass = klass->fSuperClass) {
      if (klass->fName == name) return true;
    }
  }
  return false;
}
