// Bounded C-text copy.
#include "platform/ooCString.h"

#include <string.h>

// Copies and joins NUL-terminated texts, either into a caller's buffer, cutting what does not fit,
// or into a new[] block that the caller must delete[].
char* ooCString_CopyBounded(u32 ignored, const char* source, char* destination, u32 size) {
  if (size == 0) return destination;
  u32 i = 0;
  // With size 4, "abcdef" becomes "abc": i stops at 3, which leaves room for the NUL.
  for (; i + 1 < size && source[i] != 0; i++) destination[i] = source[i];
  destination[i] = 0;
  return destination;
}

char* ooCString_Copy(const char* text) {
  size_t length = strlen(text);
  char* copy = new char[length + 1];
  memcpy(copy, text, length + 1);
  return copy;
}

char* ooCString_Join(const char* first, const char* separator, const char* second) {
  size_t a = strlen(first), s = strlen(separator), b = strlen(second);
  char* joined = new char[a + s + b + 1];
  memcpy(joined, first, a);
  memcpy(joined + a, separator, s);
  memcpy(joined + a + s, second, b + 1);
  return joined;
}
