// The record the thread-information walk hands to its callback, one per thread.
// Plain data with a fixed layout; texts and frames belong to the walk's caller.
#ifndef OO_THREADINFO_H
#define OO_THREADINFO_H

#include "platform/ooTypes.h"

enum { kThreadInfoSystem = 0, kThreadInfoUser = 1, kThreadInfoMain = 2 };

// fFlags bits.
enum {
  kThreadInfoInWaitQueue = 1 << 0,
  kThreadInfoInRunQueue = 1 << 1,
  kThreadInfoWaiting = 1 << 2,
  kThreadInfoDaemon = 1 << 3,
  kThreadInfoRunning = 1 << 4,
  kThreadInfoAttached = 1 << 5,
};

// One Java frame of the walk: six words.
struct ooThreadInfoFrame {
  i32 fLine;                // -1 when unknown
  i32 fOffset;              // bytecode offset
  const char* fClassName;
  const char* fMethodName;
  const char* fSignature;
  const char* fSourceFile;  // "" when the class has none
};
static_assert(sizeof(ooThreadInfoFrame) == 24, "six words");

struct ooThreadInfo {
  u32 fKind;            // kThreadInfo*
  u32 fThread;          // the thread record
  u32 fJavaThread;      // its java.lang.Thread
  const char* fName;    // "<unnamed>" without a name
  u32 fPriority;        // Java priority
  u64 fThreadID;        // kernel thread id
  u64 fProcessorTime;   // user time in clock ticks, 0 when unreadable
  u32 fStackTop;
  u32 fStackLimit;
  u32 fStackPointer;    // innermost Java frame's operand-stack pointer, 0 without one
  u32 fStackSize;
  u32 fSuspendCount;
  u32 fFlags;
  u32 fWaitObject;
  u32 fThreadAgain;     // the thread record once more
  u32 fFrameCount;
  ooThreadInfoFrame* fFrames;  // the caller's frame buffer
};

static_assert(offsetof(ooThreadInfo, fThreadID) == 20, "layout");
static_assert(offsetof(ooThreadInfo, fProcessorTime) == 28, "layout");
static_assert(offsetof(ooThreadInfo, fStackTop) == 36, "layout");
static_assert(offsetof(ooThreadInfo, fFrames) == 72, "layout");
static_assert(sizeof(ooThreadInfo) == 76, "layout");

#endif
