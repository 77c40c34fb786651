// The verifier's drivers: the per-class policy and trace, the context, and the per-method
// check (blocks, then the data flow). The per-class driver catches what a method throws,
// releases the context and throws it on, so that linking marks the class invalid.
#include "verifier/ooVerifier.h"

#include <string.h>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooRegisters.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "verifier/ooVerifierError.h"
#include "verifier/ooVerifierInternal.h"

namespace {

// Checks a class one method at a time. ooVerifier_VerifyClass drops classes that need no check and
// hands the rest to ooVerifier_CheckClass, which runs ooVerifier_VerifyMethod on its methods with
// one shared context. checkMethod copies the method's limits into that context, builds the blocks
// and runs the data flow over them. Faults meet two catch handlers: the inner one marks the method
// and swallows a failed class load, the outer one frees the context before throwing on.
const char* textOf(ooString* string) { return ooString_EnsureUTF8(string); }

bool tracing() { return ooOptions::sInstance.fVerboseVerify != 0; }

void traceMethod(const char* what, ooMethod* method) {
  ooFormat_printf("[%s %s.%s%s]\n", what, textOf(method->fClass->fName), textOf(method->fName),
                  textOf(method->fSignature));
}

u16 referenceCode(ooVerifierContext* context, const char* name) {
  return ooVerifier_ReferenceCode(context, name, (u32)strlen(name));
}

void notePeak(ooVerifierContext* context) {
  // fBytes counts whole chunks and survives a reset, so this is memory held, not bytes handed out.
  u32 bytes = context->fTypeArena.fBytes + context->fStateArena.fBytes;
  if (bytes > context->fArenaPeak) context->fArenaPeak = bytes;
}

void checkMethod(ooVerifierContext* context, ooMethod* method) {
  ooByteCode* code = method->fByteCode;
  if (code == 0 || code->fCodeLength == 0) ooVerifier_Error(kVerifyEmptyCode);
  // In java/lang/Object itself fClassType equals fObjectType; its constructor has no superclass
  // constructor to call, so it is not treated as one.
  context->fIsConstructor =
      strcmp(textOf(method->fName), "<init>") == 0 && context->fClassType != context->fObjectType;
  context->fCode = code->fCode;
  context->fCodeLength = code->fCodeLength;
  context->fMaxStack = code->fStackSize;
  context->fMaxLocals = code->fLocalSize;
  // 32 locals to a word plus one spare, so the count is never 0: 0 locals give 1 word, 33 give 3.
  context->fLocalWords = (code->fLocalSize + 31u) / 32u + 1;
  ooVerifier_BuildBlocks(context, method);
  ooVerifier_CheckMethodFlow(context);
}

}  // namespace

ooVerifierContext* ooVerifierContext_Create(ooJClass* klass) {
  ooVerifierContext* context = (ooVerifierContext*)ooMemory_Malloc(sizeof(ooVerifierContext));
  // Zeroing gives empty arenas and a fClassType of 0, by which ooVerifier_VerifyMethod sees that
  // the shared types are still to be made.
  memset(context, 0, sizeof(ooVerifierContext));
  context->fClass = klass;
  return context;
}

void ooVerifierContext_Free(ooVerifierContext* context) {
  if (context == 0) return;
  // The arena heads lie inside the context, so their chunks must go first.
  ooVerifierArena_Free(&context->fTypeArena);
  ooVerifierArena_Free(&context->fStateArena);
  ooMemory_Free(context);
}

u32 ooVerifierContext_ArenaPeak(ooVerifierContext* context) { return context->fArenaPeak; }

bool ooVerifier_VerifyMethod(ooVerifierContext* context, ooMethod* method) {
  context->fLoadFailed = 0;
  context->fAllowReturnAddress = 0;
  context->fMethod = method;
  // Gives up the previous method's blocks and tables. fTypeArena is left alone, since the context
  // keeps its types from method to method.
  ooVerifierArena_Reset(&context->fStateArena);
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    // The types every method may need; made once per class.
    if (context->fClassType == 0) {
      context->fObjectType = referenceCode(context, "java/lang/Object");
      context->fClassType = referenceCode(context, textOf(context->fClass->fName));
      context->fThrowableType = referenceCode(context, "java/lang/Throwable");
      context->fClassClassType = referenceCode(context, "java/lang/Class");
      context->fStringType = referenceCode(context, "java/lang/String");
    }
    checkMethod(context, method);
    ooCatchHandler_Pop(&handler);
    notePeak(context);
    return true;
  }
  // Popped before the rethrow below, so that the throw reaches the caller's handler and not this
  // one again.
  ooCatchHandler_Pop(&handler);
  notePeak(context);
  if (ooCatchHandler_IsType(&handler, kCatchTypeObject)) {
    method->fVMFlags |= ooMethod::VM_VERIFYFAILED;
    // A class the check needed is missing: the method fails at its calls, the class links.
    if (context->fLoadFailed) return false;
  }
  ooCatchHandler_Throw(handler.fType, handler.fValue);
}

void ooVerifier_CheckClass(ooJClass* klass, u32* outArenaPeak) {
  bool trace = tracing();
  if (trace) ooFormat_printf("[Verifying class %s]\n", textOf(klass->fName));
  // volatile because it is assigned after the setjmp and read again after the jump back, when a
  // copy held in a register could be stale.
  ooVerifierContext* volatile context = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    if (klass->fNameSpace->fCoreClassesLoaded) {
      context = ooVerifierContext_Create(klass);
      for (u32 i = 0; i < klass->fMethodCount; i++) {
        ooMethod* method = &klass->fMethods[i];
        // These have no byte code; checkMethod would report them as empty.
        if (method->fFlags & (ooMethod::NATIVE | ooMethod::ABSTRACT)) continue;
        bool verified = ooVerifier_VerifyMethod(context, method);
        if (trace) traceMethod(verified ? "Verified" : "Verification failed", method);
      }
    }
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    // Still 0 when creating the context was what threw, which ooVerifierContext_Free accepts.
    ooVerifierContext_Free(context);
    ooCatchHandler_Throw(handler.fType, handler.fValue);
  }
  // Must be read before the context is freed. It is 0 when the core classes were not loaded yet
  // and no method was checked.
  if (outArenaPeak != 0) *outArenaPeak = context != 0 ? context->fArenaPeak : 0;
  ooVerifierContext_Free(context);
  if (trace) ooFormat_printf("[Verification successful, %s]\n", textOf(klass->fName));
}

void ooVerifier_VerifyClass(ooClass* klass, ooNameSpace* nameSpace) {
  if (klass->IsArray() || klass->IsPrimitive()) return;
  if ((klass->fMoreFlags & ooClass::MORE_PREPARSED) != 0 || klass->fMethodCount == 0) return;
  if (!ooJClass::IsVerified((ooJClass*)klass)) return;
  ooVerifier_CheckClass((ooJClass*)klass);
}
