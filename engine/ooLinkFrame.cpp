// Link frames: push, pop and the releases a throw makes. The chain's top is stored only
// inside the owner's MustComplete state, so a thread that stopped the world reads it stable.
#include "engine/ooLinkFrame.h"

#include <string.h>

#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

// Stores the new top of the chain inside the thread's MustComplete state.
static void setTop(ooThread* thread, ooILinkFrame* top) {
  if (thread->fMCCounter > 0) {
    thread->fLinkFrameQueue = top;
  } else {
    ooThread_EnterMustComplete();
    thread->fLinkFrameQueue = top;
    ooThread_LeaveMustComplete();
  }
}

void ooLinkFrame_Push(ooILinkFrame* frame) {
  ooThread* thread = ooThread_GetCurrent();
  if (thread == 0) {
    frame->fPrevious = 0;
    return;
  }
  // The link is set before setTop publishes the frame, because a walker starting at the new top
  // follows fPrevious at once.
  frame->fPrevious = thread->fLinkFrameQueue;
  setTop(thread, frame);
}

void ooLinkFrame_Pop(ooILinkFrame* frame) {
  ooThread* thread = ooThread_GetCurrent();
  if (thread == 0) return;
  ooAssert(thread->fLinkFrameQueue == frame);
  // The new top comes from frame itself, so popping an older frame would drop every newer one from
  // the chain.
  setTop(thread, frame->fPrevious);
}

// The kinds are not one range (42 to 48, then 666 and the 'JAVA' word), so a new kind needs its
// own case here.
bool ooLinkFrame_IsValidType(u32 type) {
  switch (type) {
    case kLinkFrameJava:
    case kLinkFrameGC:
    case kLinkFramePrivileged:
    case kLinkFrameJNI:
    case kLinkFrameSync:
    case kLinkFrameCSection:
    case kLinkFramePtr:
    case kLinkFrameNative:
    case kLinkFrameJIT:
      return true;
    default:
      return false;
  }
}

void ooLinkFrame_Release(ooILinkFrame* frame) {
  switch (frame->fType) {
    case kLinkFrameNative:
      // runNative records fSyncObject after entering the monitor and zeroes it before leaving, so
      // a throw outside that span finds 0 and exits nothing.
      if (frame->fSyncObject != 0 && (frame->fNativeMethod->fFlags & kMethodCompiled) == 0) {
        ooObjMonitor::sExitProc(frame->fSyncObject, 0);
      }
      break;
    case kLinkFrameSync:
      ooObjMonitor::sExitProc(frame->fLockedObject, 0);
      break;
    case kLinkFrameCSection:
      ooCriticalSection_Leave(frame->fSection);
      break;
    case kLinkFramePtr:
      for (u32 i = 0; i < frame->fNumObjects; i++) {
        if (frame->fBlocks[i] != 0) {
          ooMemory_Free(frame->fBlocks[i]);
          // Zeroing the slot keeps a second release of the same frame from freeing the block
          // twice.
          frame->fBlocks[i] = 0;
        }
      }
      break;
    default:
      break;
  }
}

// Kinds whose payload is an array of sizeInBytes / 4 words, zeroed when there is one.
static void pushArrayFrame(ooILinkFrame* frame, u32 type, void* slots, u32 sizeInBytes) {
  frame->fType = type;
  // The division rounds down: 10 bytes give 2 slots and clear 8 bytes. The clearing precedes the
  // push, since stale words in a linked frame would be taken for objects or allocations.
  frame->fNumObjects = sizeInBytes / 4;
  frame->fBlocks = (void**)slots;
  if (sizeInBytes > 3) memset(slots, 0, frame->fNumObjects * 4);
  ooLinkFrame_Push(frame);
}

void ooGCFrame_Push(ooGCFrame* frame, void* slots, u32 sizeInBytes) {
  pushArrayFrame(frame, kLinkFrameGC, slots, sizeInBytes);
}

ooObject* ooGCFrame_PopResult(ooGCFrame* frame, ooObject* result) {
  ooThread* thread = ooThread_GetCurrent();
  // Stored before the pop: once the frame is unlinked its slots no longer keep the object
  // reachable.
  if (thread != 0) thread->fResultObject = result;
  ooLinkFrame_Pop(frame);
  return result;
}

void ooPrivilegedFrame_Push(ooILinkFrame* frame, ooObject* context) {
  frame->fType = kLinkFramePrivileged;
  frame->fContext = context;
  ooLinkFrame_Push(frame);
}

void ooPrivilegedFrame_Pop(ooILinkFrame* frame) { ooLinkFrame_Pop(frame); }

// fType is not checked; on another kind this union word holds something else.
ooObject* ooPrivilegedFrame_GetContext(ooILinkFrame* frame) { return frame->fContext; }

void ooCSectionFrame_Push(ooILinkFrame* frame, ooCriticalSectionMD* section) {
  frame->fType = kLinkFrameCSection;
  frame->fSection = section;
  ooLinkFrame_Push(frame);
  ooCriticalSection_Enter(section);
}

void ooCSectionFrame_Pop(ooILinkFrame* frame) {
  // Unlinked first, so a later throw cannot leave the section a second time.
  ooLinkFrame_Pop(frame);
  ooCriticalSection_Leave(frame->fSection);
}

void ooPtrFrame_Push(ooILinkFrame* frame, void* slots, u32 sizeInBytes) {
  pushArrayFrame(frame, kLinkFramePtr, slots, sizeInBytes);
}

// From here on a throw no longer frees the blocks, so the caller must free them or hand them on.
void ooPtrFrame_Pop(ooILinkFrame* frame) { ooLinkFrame_Pop(frame); }
