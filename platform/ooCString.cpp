// Bounded C-text copy.
#include "platform/ooCString.h"

char* ooCString_CopyBounded(u32 ignored, const char* source, char* destination, u32 size) {
  if (size == 0) return destination;
  u32 i = 0;
  for (; i + 1 < size && source[i] != 0; i++) destination[i] = source[i];
  destination[i] = 0;
  return destination;
}
