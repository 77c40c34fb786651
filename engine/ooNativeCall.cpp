// Crossings from VM code and from the interpreter into methods: the kind-48 frame around every
// call, the MustComplete rule, the first-call check, the hand-over to the interpreter, and the
// native calls with their monitor, JNI call state and result narrowing.
// A throw out of a call unwinds the frame through the catch machinery (which also leaves the
// monitor recorded in fSyncObject); the frame is linked only while the thread is inside
// MustComplete.
#include "engine/ooNativeCall.h"

#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooInterpreter.h"
#include "engine/ooInvokers.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooNativeTable.h"
#include "engine/ooTransitionVector.h"
#include "jni/ooJNI.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "platform/ooVMError.h"
#include "threads/ooThread.h"
#include "threads/ooThreadPending.h"
#include "threads/ooThreadRecord.h"

// The assembly routine behind both argument orders (ooNativeCallRoutine.S).
extern "C" void ooNativeCall_CallWords(void* function, const u32* prefix, u32 prefixCount, const u32* words,
                                       i32 stepBytes, u32 count, u32 resultType, u64* result);

namespace {

void throwObject(ooObject* throwable) __attribute__((noreturn));
void throwObject(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

// Signature-key kinds (two 4-bit codes per byte, the first in the high nibble: the return kind,
// then the receiver of an instance method as a reference, then the arguments).
enum : u8 {
  kKindByte = 2,        // boolean or byte
  kKindShort = 3,       // short, and char as an argument
  kKindCharReturn = 4,
  kKindInt = 5,
  kKindFloat = 6,
  kKindReference = 7,
  kKindLong = 8,
  kKindDouble = 9,
};

// Frame fFlags: how the call came in, and what was called.
enum : u16 {
  kCallerNative = 1,
  kCallerVM = 2,
  kCallCompiled = 0x100,  // a method with kMethodCompiled
  kCallBuiltin = 0x200,
  kCallJNI = 0x400,
};

// Result type codes of the frame (fResultType).
enum : u8 { kResultWord = 1, kResultReference = 2, kResultFloat = 3, kResultDouble = 5 };

u8 returnKindOf(const char* key) { return (u8)((u8)key[0] >> 4); }

u8 resultTypeOf(u8 returnKind) {
  static const u8 kCodes[10] = {0, 0, 1, 1, 1, 1, kResultFloat, 2, 4, kResultDouble};
  return returnKind < sizeof(kCodes) ? kCodes[returnKind] : 0;
}

// A 32-bit result as Java sees it: the native may leave the upper bits undefined.
u32 narrow(u8 returnKind, u32 word) {
  switch (returnKind) {
    case kKindByte: return (u32)(i32)(i8)word;
    case kKindShort: return (u32)(i32)(i16)word;
    case kKindCharReturn: return (u32)(u16)word;
    default: return word;
  }
}

// Exchanges the two words of every long and double argument. Argument slot n (receiver
// included) is the word at first + n * step: an argument array walks up, the operand stack
// (first argument deepest) walks down. A method found to have none is marked, and its later
// calls return at once (the flag is set atomically: the verifier sets its own bit in the
// same word).
void swapWideWords(ooMethod* method, const char* key, u32* first, i32 step) {
  if ((method->fVMFlags & ooMethod::VM_NOWIDEARGS) != 0) return;
  const u8* codes = (const u8*)key;
  u32 slot = 0;
  bool wide = false;
  // Code 0 is the return kind; a zero byte or a zero code ends the list.
  for (u32 index = 1; codes[index / 2] != 0 && slot < method->fNumArgs; index++) {
    u8 kind = (index & 1) != 0 ? (u8)(codes[index / 2] & 0xF) : (u8)(codes[index / 2] >> 4);
    if (kind == 0) break;
    if (kind != kKindLong && kind != kKindDouble) {
      slot++;
      continue;
    }
    if (slot + 1 >= method->fNumArgs) break;
    u32* a = first + (i32)slot * step;
    u32* b = first + (i32)(slot + 1) * step;
    u32 word = *a;
    *a = *b;
    *b = word;
    slot += 2;
    wide = true;
  }
  if (!wide) __atomic_fetch_or(&method->fVMFlags, (u16)ooMethod::VM_NOWIDEARGS, __ATOMIC_RELAXED);
}

void printMisuse(const char* format, ooMethod* method) {
  ooVM_ErrorPrintf(format, ooString_EnsureUTF8(method->fClass->fName), ooString_EnsureUTF8(method->fName),
                   ooString_EnsureUTF8(method->fSignature));
}

// Both native paths check the machine stack before anything else, so that recursion through
// natives ends in StackOverflowError while there is still room to make it.
void checkMachineStack(ooThread* thread) {
  if ((u32)(uintptr_t)__builtin_frame_address(0) < thread->fOutOfStackLimit) throwObject(ooException::StackOverflow());
}

void callWords(ooMethod* method, const u32* first, i32 step, ooILinkFrame* frame, ooThread* environment,
               ooClass* klass) {
  u32 prefix[2] = {(u32)(uintptr_t)environment, (u32)(uintptr_t)klass};
  u32 prefixCount = environment == 0 ? 0 : (klass == 0 ? 1 : 2);
  ooNativeCall_CallWords(method->fNativeProc, prefix, prefixCount, first, step * 4, method->fNumArgs,
                         frame->fResultType, &frame->fResult);
}

void callNative(ooMethod* method, const u32* words, bool operandStack, ooILinkFrame* frame, ooThread* environment,
                ooClass* klass) {
  if (operandStack) {
    ooPLATFORM_CallOperandStack(method, words, frame, environment, klass);
  } else {
    ooPLATFORM_CallArray(method, words, frame, environment, klass);
  }
}

// A bound native method between its monitor and, for a JNI native, the JNI call state; the
// frame is linked and fFlags says where the call came from. lock: the object whose monitor a
// synchronized method holds, 0 for none. words: the argument array, or with operandStack the
// operand-stack pointer.
void runNative(ooThread* thread, ooMethod* method, ooILinkFrame* frame, ooObject* lock, const u32* words,
               bool operandStack) {
  if (lock != 0) {
    ooObjMonitor_Enter(lock);
    frame->fSyncObject = lock;
  }
  if ((method->fFlags & ooMethod::JNI) == 0) {
    frame->fFlags |= kCallBuiltin;
    callNative(method, words, operandStack, frame, 0, 0);
  } else {
    frame->fFlags |= kCallJNI;
    bool isStatic = (method->fFlags & ooMethod::STATIC) != 0;
    ooJNIFrame localFrame;
    ooJNI_BeginNativeCall(thread, &localFrame, method);
    callNative(method, words, operandStack, frame, thread, isStatic ? method->fClass : 0);
    ooThread::EnterMustComplete(thread);
    ooJNI_EndNativeCall(thread, &localFrame, method);
    ooOptions* options = &ooOptions::sInstance;
    if (options->fVerifyJNI || options->fVerboseJNI) ooNative_CheckJNIResult(thread, method, frame);
  }
  ooObject* held = frame->fSyncObject;
  if (held != 0) {
    frame->fSyncObject = 0;
    ooObjMonitor::sExitProc(held, 1);
  }
  u8 returnKind = returnKindOf(method->fSignatureKey);
  if (frame->fResultType == kResultWord) frame->fResult = narrow(returnKind, (u32)frame->fResult);
}

// Steps after the checks: the frame is linked, the method runs, the frame is unlinked. The
// caller is inside MustComplete.
void callLinked(ooThreadUnix* thread, ooMethod* method, ooObject* receiver, u32* arguments, ooILinkFrame* frame) {
  thread->fLinkFrameQueue = frame;
  bool native = (method->fFlags & ooMethod::NATIVE) != 0;
  if (!native && method->fInvoker == ooInvoker_FirstCall) ooMethod::VerifyOnFirstCall(method);
  const char* key = ooMethod::GetSignatureKey(method);
  frame->fResultType = resultTypeOf(returnKindOf(key));

  if (native) {
    checkMachineStack(thread);
    bool isStatic = (method->fFlags & ooMethod::STATIC) != 0;
    ooObject* lock = 0;
    if ((method->fFlags & ooMethod::SYNC) != 0) lock = isStatic ? (ooObject*)method->fClass : receiver;
    if ((method->fFlags & kMethodCompiled) != 0) {
      // Its code runs with the built-in convention; the monitor is recorded, not entered.
      frame->fSyncObject = lock;
      frame->fFlags |= kCallCompiled;
      ooPLATFORM_CallArray(method, arguments, frame, 0, 0);
    } else {
      if (method->fNativeProc == 0) ooNative_ResolveOnFirstCall(method, 1);
      // A receiver whose header word has bit 0 set is called without taking its monitor.
      if (lock != 0 && !isStatic && (lock->fVTable & kVTableFlagLow) != 0) lock = 0;
      runNative(thread, method, frame, lock, arguments, false);
    }
  } else {
    if (method->fByteCode == 0) {
      throwObject(ooException::AbstractMethod(ooString_EnsureUTF8(method->fClass->fName),
                                              ooString_EnsureUTF8(method->fName)));
    }
    ooILinkFrame activation;
    memset(&activation, 0, sizeof(activation));
    activation.fType = kLinkFrameJava;
    swapWideWords(method, key, arguments, 1);
    ooInterpreter_Execute(method, arguments, &activation);
    frame->fResult = activation.fResult;
  }

  if (thread->fLinkFrameQueue != frame) printMisuse("Method %s.%s%s left wrong linkframe on stack!\n", method);
  thread->fLinkFrameQueue = frame->fPrevious;
}

// A caller outside MustComplete enters it for the call and leaves it again however the call
// ends, so a throw does not carry the level out to a caller that never took it.
void callEnteringMustComplete(ooThreadUnix* thread, ooMethod* method, ooObject* receiver, u32* arguments,
                              ooILinkFrame* frame) {
  ooThread::EnterMustComplete(thread);
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    callLinked(thread, method, receiver, arguments, frame);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    ooThread::LeaveMustComplete(ooThread_GetCurrent());
    ooCatchHandler_Throw(handler.fType, handler.fValue);
  }
  ooThread::LeaveMustComplete(thread);
}

// A reference whose kind does not fit its method names the mismatch; running nothing and
// answering zero would pass for a successful call.
void refuseMisuse(const char* format, ooMethod* method) __attribute__((noreturn));
void refuseMisuse(const char* format, ooMethod* method) {
  printMisuse(format, method);
  throwObject(ooException::InternalError("ooPLATFORM_MarshallFromNative", __LINE__));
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
        if (isStatic) refuseMisuse("Attempted to call static method through non-static transition vector %s.%s%s\n", method);
        break;
      case ooTransitionVector::kStaticMethod:
        if (!isStatic) refuseMisuse("Attempted to call non-static method through static transition vector %s.%s%s\n", method);
        receiver = 0;
        break;
      case ooTransitionVector::kVirtualMethod:
        if (receiver == 0) throwObject(ooException::NullPointer());
        if (isStatic) refuseMisuse("Attempted to call static method through virtual transition vector %s.%s%s\n", method);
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

  // Without a MustComplete lock the call could not be made safe against a world stop. A new
  // InternalError would run its constructor through this same call: the preallocated one.
  if (thread == 0 || (thread->fMCCounter < 1 && !thread->fMCValid)) {
    ooVM_ErrorPrintf("Thread MC counter must be positive (mc=%d)\n", thread != 0 ? (int)thread->fMCCounter : 0);
    throwObject(ooException::sExceptionsReady ? ooException::sInternalError
                                              : ooException::InternalError("ooPLATFORM_MarshallFromNative", __LINE__));
  }
  if (thread->fMCCounter < 1) {
    callEnteringMustComplete(thread, method, receiver, arguments, frame);
  } else {
    callLinked(thread, method, receiver, arguments, frame);
  }
}

u32* ooNative_Invoke(ooThread* thread, ooMethod* method, u32* sp) {
  checkMachineStack(thread);
  // The function is published after the flags and the key (see ooNative_ResolveOnFirstCall).
  if (__atomic_load_n(&method->fNativeProc, __ATOMIC_ACQUIRE) == 0 || method->fSignatureKey == 0) {
    ooNative_ResolveOnFirstCall(method, 1);
  }
  const char* key = method->fSignatureKey;
  u32 count = method->fNumArgs;
  // The operand stack holds a long or double high word deeper; read from the deepest word
  // up, the words must come low word first.
  u32* deepest = sp + count - 1;
  swapWideWords(method, key, deepest, -1);

  ooILinkFrame frame;
  frame.fPrevious = thread->fLinkFrameQueue;
  frame.fType = kLinkFrameNative;
  u8 returnKind = returnKindOf(key);
  frame.fResultType = resultTypeOf(returnKind);
  frame.fFlags = 0;
  frame.fResult = 0;
  frame.fNPC = 0;
  frame.fNSP = 0;
  frame.fNFP = 0;
  frame.fSyncObject = 0;
  frame.fNativeMethod = method;
  frame.fArguments = sp;
  frame.fSP = 0;
  frame.fFSP = 0;
  ooObject* lock = 0;
  if ((method->fFlags & ooMethod::SYNC) != 0) {
    lock = (method->fFlags & ooMethod::STATIC) != 0 ? (ooObject*)method->fClass : (ooObject*)(uintptr_t)*deepest;
  }
  thread->fLinkFrameQueue = &frame;

  if ((method->fFlags & kMethodCompiled) != 0) {
    frame.fSyncObject = lock;
    frame.fFlags |= kCallCompiled;
    ooPLATFORM_CallOperandStack(method, sp, &frame, 0, 0);
  } else {
    runNative(thread, method, &frame, lock, sp, true);
  }

  if (thread->fLinkFrameQueue != &frame) printMisuse("Native method %s.%s%s left wrong linkframe on stack!\n", method);
  thread->fLinkFrameQueue = frame.fPrevious;

  sp += count;
  u32 low = (u32)frame.fResult;
  switch (returnKind) {
    case kKindByte:
    case kKindShort:
    case kKindCharReturn:
      *--sp = narrow(returnKind, low);
      break;
    case kKindInt:
    case kKindFloat:
    case kKindReference:
      *--sp = low;
      break;
    case kKindLong:
    case kKindDouble:
      // The high word deeper, as the operand stack holds a long or double.
      sp -= 2;
      sp[0] = low;
      sp[1] = (u32)(frame.fResult >> 32);
      break;
    default:
      break;
  }
  return sp;
}

void ooPLATFORM_CallArray(ooMethod* method, const u32* arguments, ooILinkFrame* frame, ooThread* environment,
                          ooClass* klass) {
  callWords(method, arguments, 1, frame, environment, klass);
}

void ooPLATFORM_CallOperandStack(ooMethod* method, const u32* sp, ooILinkFrame* frame, ooThread* environment,
                                 ooClass* klass) {
  callWords(method, sp + method->fNumArgs - 1, -1, frame, environment, klass);
}

void ooNative_CheckJNIResult(ooThread* thread, ooMethod* method, ooILinkFrame* frame) {
  if (returnKindOf(method->fSignatureKey) != kKindReference || !ooOptions::sInstance.fVerifyJNI) return;
  u32 result = (u32)frame->fResult;
  if (result == 0 || ooMemory::IsObjectLocked(ooMemory::sJavaHeap, (void*)(uintptr_t)result)) return;
  char name[128];
  ooFormat_snprintf(name, sizeof(name), "%T", thread);
  ooVM_ErrorPrintf("[%s] JNI method %s.%s%s returned INVALID object = 0x%08X\n", name,
                   ooString_EnsureUTF8(method->fClass->fName), ooString_EnsureUTF8(method->fName),
                   ooString_EnsureUTF8(method->fSignature), result);
  frame->fResult = 0;
  frame->fResultType = kResultReference;
}
