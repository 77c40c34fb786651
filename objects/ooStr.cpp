// NUL-terminated text helpers. Folding goes through the VM's own upper-case mapping so that
// option names, manifest keys and class-path texts compare the same way as Java Strings.
#include "objects/ooStr.h"

#include "objects/ooCharacter.h"

namespace {

inline int Fold(char byte) { return ooCharacter_toUpperCase((u16)(i16)(i8)byte); }

char* sTokenPosition = 0;  // VM-wide: see the header

}  // namespace

int ooStrNICmp(const char* a, const char* b, u32 n) {
  for (u32 i = 0; i < n; i++) {
    int fa = Fold(a[i]);
    int fb = Fold(b[i]);
    if (fa != fb) return fb - fa;
    if (a[i] == 0) break;  // both ended
  }
  return 0;
}

int ooStrICmp(const char* a, const char* b) { return ooStrNICmp(a, b, 0xFFFFFFFFu); }

char* ooStrIStr(const char* text, const char* pattern) {
  if (pattern[0] == 0) return (char*)text;
  u32 length = 0;
  while (pattern[length] != 0) length++;
  int first = Fold(pattern[0]);
  for (const char* p = text; *p != 0; p++) {
    if (Fold(*p) == first && ooStrNICmp(p, pattern, length) == 0) return (char*)p;
  }
  return 0;
}

char* ooStrRChr(const char* text, int ch) {
  const char* found = 0;
  for (const char* p = text; *p != 0; p++) {
    if ((int)(i8)*p == ch) found = p;
  }
  return (char*)found;
}

char* ooStrTok(char* text, const char* separators) {
  u32 set[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  set[0] = 1;  // the NUL ends every token
  for (const u8* s = (const u8*)separators; *s != 0; s++) set[*s >> 5] |= 1u << (*s & 31);
  u8* p = (u8*)(text != 0 ? text : sTokenPosition);
  if (p == 0) return 0;
  while (*p != 0 && (set[*p >> 5] & (1u << (*p & 31))) != 0) p++;
  if (*p == 0) {
    sTokenPosition = (char*)p;
    return 0;
  }
  u8* token = p;
  while ((set[*p >> 5] & (1u << (*p & 31))) == 0) p++;
  if (*p != 0) {
    *p = 0;
    sTokenPosition = (char*)p + 1;
  } else {
    sTokenPosition = (char*)p;
  }
  return (char*)token;
}

char* ooStrNCat(char* destination, const char* source, u32 n) {
  char* end = destination;
  while (*end != 0) end++;
  u32 i = 0;
  for (; i < n && source[i] != 0; i++) end[i] = source[i];
  end[i] = 0;
  return destination;
}

int ooCharIsDigit(int ch) { return ch >= '0' && ch <= '9'; }
