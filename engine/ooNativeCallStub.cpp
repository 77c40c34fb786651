// The per-method native entry; see the header.
#include "engine/ooNativeCallStub.h"

#include "classes/ooMethod.h"
#include "engine/ooInvokers.h"
#include "engine/ooNativeTable.h"
#include "options/ooOptions.h"

void ooNativeCallStub_Generate(ooMethod* method) {
  if (method->fNativeProc == 0 || method->fSignatureKey == 0) ooNative_ResolveOnFirstCall(method, 1);
  ooOptions* options = &ooOptions::sInstance;
  if ((method->fFlags & ooMethod::JNI) != 0 && (options->fVerifyJNI || options->fVerboseJNI)) return;
  method->fInvoker = ooInvoker_NativeStub;
}
