// Local buffers: inline storage or one heap block.
#include "platform/ooLocalBuffer.h"

#include <stdlib.h>

void ooLocalBuffer::Init() {
  fData = fInline;
  fCapacity = kInlineSize;
}

void ooLocalBuffer::Release() {
  if (fData != fInline) free(fData);
  Init();
}
