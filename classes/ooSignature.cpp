// Method signature keys: a method's return kind, receiver and argument kinds as 4-bit codes,
// two per byte (first code in the high nibble), NUL-terminated. The NameSpace keeps one copy of
// each key in its signature-key table; nodes are system-heap blocks and are never removed.
#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "platform/ooCRC32.h"

namespace {

enum : u8 {
  kKeyVoid = 1,       // and any return letter not listed
  kKeyByte = 2,       // boolean or byte
  kKeyShort = 3,      // short, and char as an argument
  kKeyCharReturn = 4,
  kKeyInt = 5,
  kKeyFloat = 6,
  kKeyReference = 7,  // and the receiver
  kKeyLong = 8,
  kKeyDouble = 9,
};

u8 returnCode(char letter) {
  switch (letter) {
    case 'B': case 'Z': return kKeyByte;
    case 'S': return kKeyShort;
    case 'C': return kKeyCharReturn;
    case 'I': return kKeyInt;
    case 'F': return kKeyFloat;
    case 'L': case '[': return kKeyReference;
    case 'J': return kKeyLong;
    case 'D': return kKeyDouble;
    default: return kKeyVoid;
  }
}

// Packs codes two per byte; stops storing once the buffer holds its last byte before the NUL.
struct KeyWriter {
  char* fBuffer;
  u32 fBytes;
  u32 fCount;
  u8 fPending;

  void Add(u8 code) {
    if (fCount++ % 2 == 0) {
      fPending = (u8)(code << 4);
    } else if (fBytes < ooMethod::kSignatureKeyBufferSize - 1) {
      fBuffer[fBytes++] = (char)(fPending | code);
    }
  }
  char* Finish() {
    if (fCount % 2 != 0 && fBytes < ooMethod::kSignatureKeyBufferSize - 1) fBuffer[fBytes++] = (char)fPending;
    fBuffer[fBytes] = 0;
    return fBuffer;
  }
};

}  // namespace

char* ooMethod::BuildSignatureKey(ooMethod* method, char* buffer) {
  const char* descriptor = ooString_EnsureUTF8(method->fSignature);
  KeyWriter key = {buffer, 0, 0, 0};
  key.Add(returnCode(*GetReturnDescriptor(method)));
  if ((method->fFlags & STATIC) == 0) key.Add(kKeyReference);
  const char* p = descriptor[0] == '(' ? descriptor + 1 : descriptor;
  while (*p != 0 && *p != ')') {
    switch (*p) {
      case 'B': case 'Z': key.Add(kKeyByte); break;
      case 'C': case 'S': key.Add(kKeyShort); break;
      case 'I': key.Add(kKeyInt); break;
      case 'F': key.Add(kKeyFloat); break;
      case 'J': key.Add(kKeyLong); break;
      case 'D': key.Add(kKeyDouble); break;
      case '[':
        while (p[1] == '[') p++;
        if (p[1] != 0 && p[1] != ')') p++;
        [[fallthrough]];
      case 'L':
        if (*p == 'L') {
          while (p[1] != 0 && *p != ';') p++;
        }
        key.Add(kKeyReference);
        break;
      default:
        key.Add(0);  // no code, but it takes its place in the pairing
        break;
    }
    if (*p != 0) p++;
  }
  return key.Finish();
}

const char* ooNameSpace::InternSignatureKey(ooNameSpace* nameSpace, ooMethod* method) {
  char key[ooMethod::kSignatureKeyBufferSize];
  ooMethod::BuildSignatureKey(method, key);
  u32 length = (u32)strlen(key);
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  ooSignatureKeyNode** link = &nameSpace->fSigKeyHT[ooCRC32_String(key, length) & (nameSpace->fSigKeyTabSize - 1)];
  while (*link != 0 && strcmp((*link)->fKey, key) != 0) link = &(*link)->fNext;
  if (*link == 0) {
    ooSignatureKeyNode* node = (ooSignatureKeyNode*)ooMemory_SystemAllocNoThrow(sizeof(ooSignatureKeyNode) + length + 1);
    if (node == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());  // the frame leaves the lock
    node->fNext = 0;
    memcpy(node->fKey, key, length + 1);
    *link = node;
    nameSpace->fSigKeyCount++;
  }
  const char* interned = (*link)->fKey;
  ooCSectionFrame_Pop(&frame);
  return interned;
}

const char* ooMethod::GetSignatureKey(ooMethod* method) {
  if (method->fSignatureKey == 0) {
    method->fSignatureKey = ooNameSpace::InternSignatureKey(method->fClass->fNameSpace, method);
  }
  return method->fSignatureKey;
}
