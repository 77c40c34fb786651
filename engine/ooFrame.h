// The interpreter's frame record. A frame lies on the thread's stack between its locals
// (above, local n at locals - 4n) and its operand stack (below, growing down from the
// frame's own address); stack walkers rely on exactly this layout.
#ifndef OO_FRAME_H
#define OO_FRAME_H

#include "platform/ooTypes.h"

struct ooMethod;
struct ooObject;

// Eight words:
//   0 fMethod   4 fDepth (u16) | 6 fPCDelta (u16)   8 fFP   12 fFSP
//  16 fPC      20 fSyncObject   24 fInvokerReturn   28 fNativePC
struct ooFrame {
  ooMethod* fMethod;
  u16 fDepth;             // 0 in an activation's first frame; otherwise unwritten
  u16 fPCDelta;           // length of the caller's invoke instruction (3 or 5); 0 in the first frame
  ooFrame* fFP;           // the caller's frame; 0 in the first frame
  u32* fFSP;              // the caller's locals; the first frame's own locals
  const u8* fPC;          // return pc in the caller (invoke + fPCDelta); 0 in the first frame
  ooObject* fSyncObject;  // object whose monitor a synchronized method holds, else 0
  u32 fInvokerReturn;     // the method's return routine
  u32 fNativePC;          // not written by the interpreter
};

static_assert(offsetof(ooFrame, fMethod) == 0, "frame layout");
static_assert(offsetof(ooFrame, fDepth) == 4, "frame layout");
static_assert(offsetof(ooFrame, fPCDelta) == 6, "frame layout");
static_assert(offsetof(ooFrame, fFP) == 8, "frame layout");
static_assert(offsetof(ooFrame, fFSP) == 12, "frame layout");
static_assert(offsetof(ooFrame, fPC) == 16, "frame layout");
static_assert(offsetof(ooFrame, fSyncObject) == 20, "frame layout");
static_assert(offsetof(ooFrame, fInvokerReturn) == 24, "frame layout");
static_assert(offsetof(ooFrame, fNativePC) == 28, "frame layout");
static_assert(sizeof(ooFrame) == 32, "eight words");

#endif
