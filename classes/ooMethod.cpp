// Method records: argument slots and the return part of the descriptor. Descriptors are read
// through their UTF-8 form and never past its NUL, whatever their shape.
#include "classes/ooMethod.h"

#include <string.h>

#include "objects/ooString.h"

void ooMethod::ComputeNumArgs(ooMethod* method) {
  const char* p = ooString_EnsureUTF8(method->fSignature);
  if (*p == '(') p++;
  u32 slots = (method->fFlags & STATIC) ? 0 : 1;
  for (; *p != 0 && *p != ')'; p++) {
    switch (*p) {
      case 'B': case 'C': case 'F': case 'I': case 'S': case 'Z':
        slots += 1;
        break;
      case 'D': case 'J':
        slots += 2;
        break;
      case '[':
        while (p[1] == '[') p++;
        if (p[1] != 0 && p[1] != ')') p++;
        if (*p == 'L') {
          while (p[1] != 0 && *p != ';') p++;
        }
        slots += 1;
        break;
      case 'L':
        while (p[1] != 0 && *p != ';') p++;
        slots += 1;
        break;
      default:
        break;
    }
  }
  // Saturated: a descriptor of more slots than the word holds must not wrap to a small count.
  method->fNumArgs = (u16)(slots > 0xFFFF ? 0xFFFF : slots);
}

const char* ooMethod::GetReturnDescriptor(ooMethod* method) {
  const char* descriptor = ooString_EnsureUTF8(method->fSignature);
  const char* close = strchr(descriptor, ')');
  return close != 0 ? close + 1 : descriptor + strlen(descriptor);
}
