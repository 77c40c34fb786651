// The registered built-in tables and link-time binding of a class's listed Java methods.
// Binding replaces a Java body by the row's function: the method becomes native for good and
// its code record, which can no longer run, is released.
#include "engine/ooNativeTable.h"

#include <string.h>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "launcher/ooPendingStages.h"
#include "objects/ooString.h"
#include "threads/ooThreadPending.h"

namespace {

ooNativeTable* sFirstTable;
ooNativeTable* sLastTable;

ooNativeTable* findTable(const char* className) {
  for (ooNativeTable* table = sFirstTable; table != 0; table = table->fNext) {
    if (strcmp(table->fClassName, className) == 0) return table;
  }
  return 0;
}

// Whole-string comparison of an interned name with a row's text.
bool sameText(ooString* string, const char* text) {
  u32 length = (u32)strlen(text);
  return ooString_UTFLength(string) == length && memcmp(ooString_EnsureUTF8(string), text, length) == 0;
}

}  // namespace

void ooNativeTable_Register(ooNativeTable* table) {
  if (table == sFirstTable || table->fPrevious != 0) return;
  table->fNext = 0;
  table->fPrevious = sLastTable;
  if (sLastTable != 0) {
    sLastTable->fNext = table;
  } else {
    sFirstTable = table;
  }
  sLastTable = table;
}

void ooClass::BindBuiltinNatives(ooClass* klass) {
  if (sFirstTable == 0) return;
  ooNativeTable* table = findTable(ooString_EnsureUTF8(klass->fName));
  if (table == 0) return;
  for (ooNativeMethodEntry* row = table->fMethods; row->fName != 0; row++) {
    for (u32 i = 0; i < klass->fMethodCount; i++) {
      ooMethod* method = &klass->fMethods[i];
      if ((method->fFlags & ooMethod::NATIVE) != 0) continue;
      if (!sameText(method->fName, row->fName) || !sameText(method->fSignature, row->fSignature)) continue;
      method->fNativeProc = row->fFunction;
      method->fFlags |= ooMethod::NATIVE;
      ooByteCode::Free(method->fByteCode);
      method->fByteCode = 0;
      ooMethod::GetSignatureKey(method);
      break;
    }
  }
}

void* ooNative_FindBuiltin(ooClass* klass, ooString* name, ooString* descriptor) {
  if (sFirstTable == 0) return 0;
  ooNativeTable* table = findTable(ooString_EnsureUTF8(klass->fName));
  if (table == 0) return 0;
  for (ooNativeMethodEntry* row = table->fMethods; row->fName != 0; row++) {
    if (sameText(name, row->fName) && sameText(descriptor, row->fSignature)) return row->fFunction;
  }
  return 0;
}

// Readers test fNativeProc without a lock: the flag and the key are written before it, and the
// function is published with release order.
void* ooNative_ResolveOnFirstCall(ooMethod* method, int throwOnFailure) {
  void* function = method->fNativeProc;
  if (function != 0) {
    ooMethod::GetSignatureKey(method);
    return function;
  }
  bool jni = true;
  function = ooJNI_TakeRegisteredNative(method);
  if (function == 0) function = ooDLL_FindNativeMethod(method);
  if (function == 0) {
    jni = false;
    function = ooNative_FindBuiltin(method->fClass, method->fName, method->fSignature);
  }
  if (function == 0) {
    if (throwOnFailure) ooCatchHandler_Throw(kCatchTypeObject, ooException::UnsatisfiedLinkErrorNativeMethod(method));
    return 0;
  }
  if (jni) method->fFlags |= ooMethod::JNI;
  ooMethod::GetSignatureKey(method);
  __atomic_store_n(&method->fNativeProc, function, __ATOMIC_RELEASE);
  return function;
}
