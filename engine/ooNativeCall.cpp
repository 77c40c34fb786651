// Crossings from VM code into methods: the kind-48 frame around every call, the MustComplete
// rule, the first-call check and the hand-over to the interpreter. Native methods cannot be
// called yet: callNative is the one place that says so.
// A throw out of a call unwinds the frame through the catch machinery; the frame is linked
// only while the thread is inside MustComplete.
#include "engine/ooNativeCall.h"

#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooInterpreter.h"
#include "engine/ooInvokers.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooTransitionVector.h"
#include "objects/ooString.h"
#include "platform/ooVMError.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

void throwObject(ooObject* throwable) __attribute__((noreturn));
void throwObject(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

// Signature-key kinds (two 4-bit codes per byte, the first in the high nibble: the return kind,
// then the receiver of an instance method as a reference, then the arguments).
enum : u8 { kKindLong = 8, kKindDouble = 9 };

// Frame fFlags: how the call came in.
enum : u16 { kCallerNative = 1, kCallerVM = 2 };

// Result type codes of the frame (fResultType), by the key's return kind.
u8 resultTypeOf(u8 returnKind) {
  static const u8 kCodes[10] = {0, 0, 1, 1, 1, 1, 3, 2, 4, 5};
  return returnKind < sizeof(kCodes) ? kCodes[returnKind] : 0;
}

// The argument array holds a long or double low word first; the interpreter's locals hold it
// high word first. Walks the key's argument kinds (receiver included) and exchanges each pair.
void swapWideArguments(ooMethod* method, const u8* key, u32* arguments) {
  u32 slot = 0;
  // Code 0 is the return kind; a zero byte or a zero code ends the list.
  for (u32 index = 1; key[index / 2] != 0 && slot < method->fNumArgs; index++) {
    u8 kind = (index & 1) != 0 ? (u8)(key[index / 2] & 0xF) : (u8)(key[index / 2] >> 4);
    if (kind == 0) break;
    if (kind != kKindLong && kind != kKindDouble) {
      slot++;
      continue;
    }
    if (slot + 1 >= method->fNumArgs) break;
    u32 low = arguments[slot];
    arguments[slot] = arguments[slot + 1];
    arguments[slot + 1] = low;
    slot += 2;
  }
}

void printMisuse(const char* format, ooMethod* method) {
  ooVM_ErrorPrintf(format, ooString_EnsureUTF8(method->fClass->fName), ooString_EnsureUTF8(method->fName),
                   ooString_EnsureUTF8(method->fSignature));
}

// Native methods are bound in a later stage of the VM; until then every call of one fails
// here, the same way a method without any binding fails.
void callNative(ooMethod* method) __attribute__((noreturn));
void callNative(ooMethod* method) { throwObject(ooException::UnsatisfiedLinkErrorNativeMethod(method)); }

// Steps after the checks: the frame is linked, the method runs, the frame is unlinked. The
// caller is inside MustComplete.
void callLinked(ooThreadUnix* thread, ooMethod* method, u32* arguments, ooILinkFrame* frame) {
  thread->fLinkFrameQueue = frame;
  bool native = (method->fFlags & ooMethod::NATIVE) != 0;
  if (!native && method->fInvoker == ooInvoker_FirstCall) ooMethod::VerifyOnFirstCall(method);
  const u8* key = (const u8*)ooMethod::GetSignatureKey(method);
  frame->fResultType = resultTypeOf((u8)(key[0] >> 4));
  if (native) callNative(method);

  if (method->fByteCode == 0) {
    throwObject(ooException::AbstractMethod(ooString_EnsureUTF8(method->fClass->fName),
                                            ooString_EnsureUTF8(method->fName)));
  }
  ooILinkFrame activation;
  memset(&activation, 0, sizeof(activation));
  activation.fType = kLinkFrameJava;
  swapWideArguments(method, key, arguments);
  ooInterpreter_Execute(method, arguments, &activation);
  frame->fResult = activation.fResult;

  if (thread->fLinkFrameQueue != frame) printMisuse("Method %s.%s%s left wrong linkframe on stack!\n", method);
  thread->fLinkFrameQueue = frame->fPrevious;
}

// A caller outside MustComplete enters it for the call and leaves it again however the call
// ends, so a throw does not carry the level out to a caller that never took it.
void callEnteringMustComplete(ooThreadUnix* thread, ooMethod* method, u32* arguments, ooILinkFrame* frame) {
  ooThread::EnterMustComplete(thread);
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    callLinked(thread, method, arguments, frame);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    ooThread::LeaveMustComplete(ooThread_GetCurrent());
    ooCatchHandler_Throw(handler.fType, handler.fValue);
  }
  ooThread::LeaveMustComplete(thread);
}

}  // namespace

void ooPLATFORM_MarshallFromNative(ooTransitionVector* record, ooMethod* method, ooObject* receiver, u32* arguments,
                                   u32 returnAddress, u32 argumentPointer, u32 framePointer, ooILinkFrame* frame) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  bool isRecord = record != 0 && record != kDirectCall;
  if (isRecord) method = record->fMethod;

  frame->fPrevious = thread != 0 ? thread->fLinkFrameQueue : 0;
  frame->fType = kLinkFrameNative;
  frame->fResultType = 0;
  frame->fFlags = 0;
  frame->fResult = 0;
  frame->fNPC = returnAddress;
  frame->fNSP = argumentPointer;
  frame->fNFP = framePointer;
  frame->fSyncObject = 0;
  frame->fNativeMethod = method;
  frame->fArguments = arguments;
  frame->fSP = 0;
  frame->fFSP = 0;

  if (isRecord) {
    bool isStatic = (method->fFlags & ooMethod::STATIC) != 0;
    switch (ooTransitionVector_Kind(record)) {
      case ooTransitionVector::kConstructor:
      case ooTransitionVector::kNonvirtualMethod:
        if (receiver == 0) throwObject(ooException::NullPointer());
        if (isStatic) {
          printMisuse("Attempted to call static method through non-static transition vector %s.%s%s\n", method);
          return;
        }
        break;
      case ooTransitionVector::kStaticMethod:
        if (!isStatic) {
          printMisuse("Attempted to call non-static method through static transition vector %s.%s%s\n", method);
          return;
        }
        break;
      case ooTransitionVector::kVirtualMethod:
        if (receiver == 0) throwObject(ooException::NullPointer());
        if (isStatic) {
          printMisuse("Attempted to call static method through virtual transition vector %s.%s%s\n", method);
          return;
        }
        // The receiver's override; a receiver without the slot gets IncompatibleClassChangeError.
        method = ooTransitionVector_FindTarget(record, receiver);
        frame->fNativeMethod = method;
        break;
      default:
        throwObject(ooException::InternalError("ooPLATFORM_MarshallFromNative", __LINE__));
    }
    // Method references carry no flag byte of their own.
    frame->fFlags = kCallerVM;
  } else {
    frame->fFlags = record == kDirectCall ? kCallerVM : kCallerNative;
  }

  // Without a MustComplete lock the call could not be made safe against a world stop.
  if (thread == 0 || (thread->fMCCounter < 1 && !thread->fMCValid)) {
    ooVM_ErrorPrintf("Thread MC counter must be positive (mc=%d)\n", thread != 0 ? (int)thread->fMCCounter : 0);
    throwObject(ooException::InternalError("ooPLATFORM_MarshallFromNative", __LINE__));
  }
  if (thread->fMCCounter < 1) {
    callEnteringMustComplete(thread, method, arguments, frame);
  } else {
    callLinked(thread, method, arguments, frame);
  }
}

u32* ooNative_Invoke(ooThread* thread, ooMethod* method, u32* sp) { callNative(method); }
