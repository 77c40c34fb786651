// A work buffer with 5,000 bytes of inline storage that a user may move to a heap block.
// Users that need more set fData and fCapacity to a block from malloc themselves; Release frees
// such a block and returns to the inline storage. Never copy a buffer: fData may point into it.
#ifndef OO_LOCAL_BUFFER_H
#define OO_LOCAL_BUFFER_H

#include "platform/ooTypes.h"

struct ooLocalBuffer {
  enum { kInlineSize = 5000 };

  u8 fInline[kInlineSize];
  u8* fData;       // fInline or a heap block
  u32 fCapacity;   // bytes at fData; kInlineSize while inline

  void Init();
  void Release();
};

static_assert(offsetof(ooLocalBuffer, fData) == 5000, "ooLocalBuffer layout");
static_assert(offsetof(ooLocalBuffer, fCapacity) == 5004, "ooLocalBuffer layout");

#endif
