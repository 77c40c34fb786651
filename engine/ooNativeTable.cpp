// The registered built-in tables and link-time binding of a class's listed Java methods.
// Binding replaces a Java body by the row's function: the method becomes native for good and
// its code record, which can no longer run, is released.
#include "engine/ooNativeTable.h"

#include <string.h>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "objects/ooString.h"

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
