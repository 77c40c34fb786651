// Text buffers. Storage comes from the C library until the native heap takes over operator
// new[]; nothing here is ever written past fCapacity + 1 bytes.
#include "platform/ooTextBuffer.h"

#include <stdlib.h>
#include <string.h>

ooTextBuffer::ooTextBuffer(u32 capacity, char* data, u32 increment)
    : fData(data), fLength(0), fCapacity(capacity), fIncrement(increment), fError(0), fOwnsData(0) {
  if (fData == 0) {
    fData = capacity < 0xFFFFFFFFu ? (char*)malloc((size_t)capacity + 1) : 0;
    if (fData == 0) {
      fCapacity = 0;
      fError = 1;
      return;
    }
    fOwnsData = 1;
  }
  fData[0] = 0;
}

ooTextBuffer::~ooTextBuffer() { Release(); }

void ooTextBuffer::Release() {
  if (fOwnsData) free(fData);
  fData = 0;
  fOwnsData = 0;
  fError = 1;
}

void ooTextBuffer::Append(const char* text, u32 length) {
  if (length == 0xFFFFFFFFu) length = (u32)strlen(text);
  if (fError) return;
  if (length >= 0x7FFFFFFFu - fLength) {  // the lengths below cannot wrap
    fError = 1;
    return;
  }
  if (fLength + length >= fCapacity) {
    if (fIncrement == 0) {
      fError = 1;
      return;
    }
    // Grow by the increment, or further when the text needs more: the text and its NUL must fit.
    u32 capacity = fCapacity + fIncrement;
    if (capacity < fCapacity || capacity <= fLength + length) capacity = fLength + length + 1;
    char* block = (char*)malloc((size_t)capacity + 1);
    if (block == 0) {
      fError = 1;
      return;
    }
    memcpy(block, fData, fLength);
    if (fOwnsData) free(fData);
    fData = block;
    fCapacity = capacity;
    fOwnsData = 1;
  }
  memcpy(fData + fLength, text, length);
  fLength += length;
  fData[fLength] = 0;
}
