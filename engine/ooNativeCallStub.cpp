// The per-method native entry; see the header.
#include "engine/ooNativeCallStub.h"

#include "classes/ooMethod.h"
#include "engine/ooInvokers.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooNativeTable.h"
#include "natives/lang/ooThreadNatives.h"
#include "natives/lang/ooUnsafeNatives.h"
#include "options/ooOptions.h"

namespace {

struct DirectRow {
  void* fFunction;
  u16 fKind;
  u16 fNumArgs;  // argument words of the descriptor the function is bound with, receiver included
};

const DirectRow kDirectRows[] = {
    {(void*)ooUnsafe_compareAndSwapInt, kNativeDirectCASInt, 6},
    {(void*)ooUnsafe_compareAndSwapLong, kNativeDirectCASLong, 8},
    {(void*)ooUnsafe_compareAndSwapObject, kNativeDirectCASObject, 6},
    {(void*)ooUnsafe_getIntVolatile, kNativeDirectGetInt, 4},
    {(void*)ooUnsafe_putIntVolatile, kNativeDirectPutInt, 5},
    {(void*)ooUnsafe_putOrderedInt, kNativeDirectPutOrderedInt, 5},
    {(void*)ooUnsafe_getLong, kNativeDirectGetLong, 4},
    {(void*)ooUnsafe_putLong, kNativeDirectPutLong, 6},
    {(void*)ooUnsafe_getObject, kNativeDirectGetObject, 4},
    {(void*)ooUnsafe_putObject, kNativeDirectPutObject, 5},
    {(void*)ooUnsafe_putObjectVolatile, kNativeDirectPutObjectVolatile, 5},
    {(void*)ooUnsafe_putOrderedObject, kNativeDirectPutOrderedObject, 5},
    {(void*)ooThreadNative_currentThread, kNativeDirectCurrentThread, 0},
};

// By the bound function, so that the direct path does what the function does; the argument
// words must be the ones its descriptor gives (the direct path finds them by position). A JNI
// native, a synchronized one and one with a compiled body keep the general call.
u16 directKindOf(const ooMethod* method) {
  if ((method->fFlags & (ooMethod::JNI | ooMethod::SYNC)) != 0 || (method->fFlags & kMethodCompiled) != 0) {
    return kNativeDirectNone;
  }
  for (const DirectRow& row : kDirectRows) {
    if (row.fFunction == method->fNativeProc) return row.fNumArgs == method->fNumArgs ? row.fKind : kNativeDirectNone;
  }
  return kNativeDirectNone;
}

// fVMFlags has bits of other writers (the verifier, the first native call): a locked update.
void setDirectKind(ooMethod* method, u16 kind) {
  u16 seen = __atomic_load_n(&method->fVMFlags, __ATOMIC_RELAXED);
  u16 wanted;
  do {
    wanted = (u16)((seen & ~ooMethod::VM_DIRECT_MASK) | (kind << ooMethod::VM_DIRECT_SHIFT));
  } while (!__atomic_compare_exchange_n(&method->fVMFlags, &seen, wanted, true, __ATOMIC_RELAXED, __ATOMIC_RELAXED));
}

}  // namespace

void ooNativeCallStub_Generate(ooMethod* method) {
  if (method->fNativeProc == 0 || method->fSignatureKey == 0) ooNative_ResolveOnFirstCall(method, 1);
  // The kind goes with the function just bound; the entry that reads it is installed after it.
  setDirectKind(method, directKindOf(method));
  ooOptions* options = &ooOptions::sInstance;
  if ((method->fFlags & ooMethod::JNI) != 0 && (options->fVerifyJNI || options->fVerboseJNI)) return;
  __atomic_store_n(&method->fInvoker, ooInvoker_NativeStub, __ATOMIC_RELEASE);
}
