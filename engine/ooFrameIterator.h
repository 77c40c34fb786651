// The stack-frame iterator: walks one thread's link-frame chain and, inside each interpreter
// activation, its frames from callee to caller. The thread walked must not run bytecode
// meanwhile (it is the caller, or stopped): the iterator reads its published frame state.
#ifndef OO_FRAMEITERATOR_H
#define OO_FRAMEITERATOR_H

#include "engine/ooFrame.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooPendingRecords.h"
#include "platform/ooTypes.h"

class ooOutputStream;
struct ooThread;

// Layout (i386, 56 bytes):
//   0 fThread  4 fClass  8 fMethod  12 fFP  16 fSP  20 fPC  24 fAltPC  28 fFSP
//  32 fStackLimit  36 fStoredLine  40 fStoredPC  44 fCodeBase  48 fOnLinkFrame  52 fLinkFrame
class ooFrameIterator {
 public:
  ooThread* fThread;
  ooClass* fClass;            // fMethod's class
  ooMethod* fMethod;          // 0 on a link frame without method
  ooFrame* fFP;               // current frame; 0 outside an activation
  u32* fSP;
  const u8* fPC;              // for callers: the return pc stored in the callee's frame
  const u8* fAltPC;           // for callers: the invoke instruction; 0 for an activation's innermost frame
  u32* fFSP;                  // locals (local n at fFSP - 4n)
  u32 fStackLimit;            // when not 0, native calls whose fNSP is at or below it are passed over
  i32 fStoredLine;            // for frames without bytecode, -1 = none
  i32 fStoredPC;              // for frames without bytecode, -1 = none
  u32 fCodeBase;              // added to a compiled frame's pc when printed; 0 here
  u8 fOnLinkFrame;            // standing on a link frame that is no activation
  ooILinkFrame* fLinkFrame;   // current link frame

  // thread 0: the calling thread.
  explicit ooFrameIterator(ooThread* thread) { Init(thread); }
  void Init(ooThread* thread);
  void Reset() { Init(fThread); }

  // One step: 1 when a frame is current, 0 at the end. With javaOnly only interpreted frames
  // are stopped at; without it also every other link frame (method 0 except native calls).
  int Next(int javaOnly);
  // Steps until a frame without method, or with a method that is not native or is compiled.
  int NextJavaFrame(int javaOnly);
  // The current pc offset (the invoke instruction for callers with useAltPC); -1 without method.
  i32 GetPC(int useAltPC);
  // The source line of GetPC(useAltPC) + pcAdjust; -1 without method.
  i32 GetLineNumber(i32 pcAdjust, int useAltPC);
  // One "\tat ..." line per Java frame; stream 0 is standard output.
  void PrintStackTrace(ooOutputStream* stream);
};

static_assert(offsetof(ooFrameIterator, fThread) == 0, "iterator layout");
static_assert(offsetof(ooFrameIterator, fMethod) == 8, "iterator layout");
static_assert(offsetof(ooFrameIterator, fFP) == 12, "iterator layout");
static_assert(offsetof(ooFrameIterator, fAltPC) == 24, "iterator layout");
static_assert(offsetof(ooFrameIterator, fStackLimit) == 32, "iterator layout");
static_assert(offsetof(ooFrameIterator, fCodeBase) == 44, "iterator layout");
static_assert(offsetof(ooFrameIterator, fOnLinkFrame) == 48, "iterator layout");
static_assert(offsetof(ooFrameIterator, fLinkFrame) == 52, "iterator layout");
static_assert(sizeof(ooFrameIterator) == 56, "iterator layout");

// Method flags the walkers test.
const u16 kMethodNative = 0x80;

#endif
