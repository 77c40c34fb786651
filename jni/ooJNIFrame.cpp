// JNI local-reference frames; see the header.
#include "jni/ooJNIFrame.h"

#include <stdio.h>
#include <string.h>

#include "launcher/ooVMExit.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

// Frames and slot arrays come from the frame heap, which is the system heap; a thread that
// starts before the frame heap is published takes them from the system heap directly.
ooMemory* frameHeap() { return ooMemory::sFrameHeap != 0 ? ooMemory::sFrameHeap : ooMemory::sSystemHeap; }

// A frame of 102400 slots can still double twice, to 409600; a third doubling asks for 819200 and
// gets 0. The slots start cleared because a zero slot counts as free, while a nonzero one is
// scanned as a root.
ooObject** allocSlots(u32 capacity) {
  if (capacity > kJNIMaxLocalCapacity * 4) return 0;  // keeps capacity * 4 inside 32 bits
  ooObject** slots = (ooObject**)ooMemory_AllocMemNoThrow(frameHeap(), capacity * (u32)sizeof(ooObject*));
  if (slots != 0) memset(slots, 0, capacity * sizeof(ooObject*));
  return slots;
}

bool isInline(ooJNIFrame* frame) { return frame->fLink.fObjects == frame->fSlots; }

// The chain mixes frames of several kinds, so the newest JNI frame need not be its head. The cast
// relies on fLink being the first member of ooJNIFrame.
ooJNIFrame* currentOf(ooThreadUnix* thread) {
  for (ooILinkFrame* link = thread->fLinkFrameQueue; link != 0; link = link->fPrevious) {
    if (link->fType == kLinkFrameJNI) return (ooJNIFrame*)link;
  }
  return 0;
}

}  // namespace

ooThreadUnix* ooJNIFrame_Push(void* storage, i32 capacity) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  if (thread == 0) return 0;
  ooJNIFrame* frame = (ooJNIFrame*)storage;
  if (frame == 0) {
    frame = (ooJNIFrame*)ooMemory_AllocMemNoThrow(frameHeap(), sizeof(ooJNIFrame));
    if (frame == 0) return 0;
  }
  // Caller storage may hold leftover stack words, which would otherwise read as taken slots and be
  // scanned as roots.
  memset(frame, 0, sizeof(ooJNIFrame));
  frame->fLink.fType = kLinkFrameJNI;
  frame->fLink.fFlags = (u16)(storage == 0 ? (u32)kJNIFrameAllocated : 0u);
  // The signed comparison sends zero and negative capacities to the inline array; a capacity of 17
  // gets an array of exactly 17 slots.
  if (capacity > (i32)kJNIFrameInlineSlots) {
    ooObject** slots = allocSlots((u32)capacity);
    if (slots == 0) {
      if (storage == 0) ooMemory::Release(frameHeap(), frame);
      return 0;
    }
    frame->fLink.fObjects = slots;
    frame->fLink.fNumObjects = (u32)capacity;
  } else {
    frame->fLink.fObjects = frame->fSlots;
    frame->fLink.fNumObjects = kJNIFrameInlineSlots;
  }
  // Linking comes last, so a failed allocation leaves the chain untouched and a linked frame
  // already has its slots and count.
  frame->fLink.fPrevious = thread->fLinkFrameQueue;
  thread->fLinkFrameQueue = &frame->fLink;
  return thread;
}

void ooJNIFrame_PushBase() {
  if (ooJNIFrame_Push(0, 0) != 0) return;
  ooFormat_fdprintf(2, "Fatal error: no memory for the JNI local frame of thread \"%s\"\n", ooThread_GetCurrentName());
  ooVM_ExitProcess(1);
}

ooJNIFrame* ooJNIFrame_GetCurrent() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  return thread != 0 ? currentOf(thread) : 0;
}

ooObject* ooJNIFrame_PopFrames(ooThreadUnix* thread, ooObject* result, int popAll) {
  if (thread == 0) return result;
  // Parked before anything is released, since the slot holding result may be one of those that go
  // away. A null result leaves the previous fResultObject in place.
  if (result != 0) thread->fResultObject = result;
  for (;;) {
    ooJNIFrame* frame = currentOf(thread);
    if (frame == 0) return result;
    bool allocated = (frame->fLink.fFlags & kJNIFrameAllocated) != 0;
    if (!popAll && !allocated) return result;
    // Unlink wherever it lies: frames of other kinds above it stay.
    for (ooILinkFrame** link = &thread->fLinkFrameQueue; *link != 0; link = &(*link)->fPrevious) {
      if (*link == &frame->fLink) {
        *link = frame->fLink.fPrevious;
        break;
      }
    }
    if (!isInline(frame)) ooMemory::Release(frameHeap(), frame->fLink.fObjects);
    if (allocated) ooMemory::Release(frameHeap(), frame);
    // With popAll, a chain of two allocated frames above a caller-provided one loses all three and
    // stops there. Without a caller-provided frame the loop ends when no JNI frame is left.
    if (!popAll || !allocated) return result;
  }
}

ooObject* ooJNIFrame_Pop(ooObject* result, int popAll) {
  return ooJNIFrame_PopFrames(ooThread_GetCurrent(), result, popAll);
}

int ooJNIFrame_EnsureCapacity(u32 capacity) {
  ooJNIFrame* frame = ooJNIFrame_GetCurrent();
  if (frame == 0) return 0;
  if (capacity <= frame->fLink.fNumObjects) return 1;
  ooObject** slots = allocSlots(capacity);
  if (slots == 0) return 0;
  memcpy(slots, frame->fLink.fObjects, frame->fLink.fNumObjects * sizeof(ooObject*));
  ooObject** old = frame->fLink.fObjects;
  // The new array is in place before the larger count, so the count does not run past the array it
  // describes.
  frame->fLink.fObjects = slots;
  frame->fLink.fNumObjects = capacity;
  if (old != frame->fSlots) ooMemory::Release(frameHeap(), old);
  return 1;
}

bool ooJNIFrame_AddReference(ooObject* object) {
  if (object == 0) return true;
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooJNIFrame* frame = thread != 0 ? currentOf(thread) : 0;
  if (frame == 0) return false;
  // The first pass looks for a free slot; the second runs only after growth. With 16 full slots
  // the frame grows to 32 and the object lands in slot 16.
  for (int pass = 0; pass < 2; pass++) {
    ooObject** slots = frame->fLink.fObjects;
    for (u32 i = 0; i < frame->fLink.fNumObjects; i++) {
      if (slots[i] == 0) {
        slots[i] = object;
        return true;
      }
    }
    if (pass == 1) break;
    thread->fResultObject = object;
    if (!ooJNIFrame_EnsureCapacity(frame->fLink.fNumObjects * 2)) break;
  }
  if (ooOptions::sInstance.fVerboseJNI) {
    puts("[JNI] ooJNIFrame_AddReference failed (OutOfMemory)!");
    fflush(stdout);
  }
  return false;
}

void ooJNIFrame_RemoveReference(ooObject* object) {
  if (object == 0) return;
  ooJNIFrame* frame = ooJNIFrame_GetCurrent();
  if (frame != 0) {
    for (u32 i = 0; i < frame->fLink.fNumObjects; i++) {
      // AddReference does not look for duplicates, so an object recorded twice needs two removals.
      // A reference held in an older frame is not found.
      if (frame->fLink.fObjects[i] == object) {
        frame->fLink.fObjects[i] = 0;
        return;
      }
    }
  }
  if (ooOptions::sInstance.fVerboseJNI) {
    ooFormat_printf("[JNI] Warning: ooJNIFrame_RemoveReference - reference 0x%p not found.\n", (void*)object);
    fflush(stdout);
  }
}
