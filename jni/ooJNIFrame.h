// JNI local-reference frames: kind-44 link frames whose non-null slots the collector scans
// as roots. A frame is changed only by its own thread, inside MustComplete.
#ifndef OO_JNIFRAME_H
#define OO_JNIFRAME_H

#include "engine/ooLinkFrame.h"
#include "platform/ooTypes.h"

struct ooObject;
struct ooThreadUnix;

// The link frame's fObjects is the slot array (fSlots or one from the frame heap),
// fNumObjects its capacity; fFlags bit kJNIFrameAllocated marks a record Push allocated.
struct ooJNIFrame {
  ooILinkFrame fLink;
  ooObject* fSlots[16];  // the default slot array; 0 is a free slot
};

enum : u32 {
  kJNIFrameInlineSlots = 16,
  kJNIFrameAllocated = 1,
  kJNIMaxLocalCapacity = 102400,  // EnsureLocalCapacity and PushLocalFrame refuse more
};

// Links a frame at the head of the calling thread's chain: frame is caller storage, or 0 to
// allocate the record; capacity above 16 allocates the slot array. The thread record, or 0
// when the frame heap could not supply the record or the array (nothing is linked then).
ooThreadUnix* ooJNIFrame_Push(void* frame, i32 capacity);
// A thread's base frame, pushed when it starts: allocated, default capacity. Without memory
// for it the VM ends with a fatal error.
void ooJNIFrame_PushBase();
// The calling thread's newest JNI frame, 0 when it has none.
ooJNIFrame* ooJNIFrame_GetCurrent();
// Pops the newest JNI frame when Push allocated it (a native call's frame stays); with popAll
// every frame down to and including the first caller-provided one. result is parked in
// fResultObject so it survives its slot; it is returned.
ooObject* ooJNIFrame_PopFrames(ooThreadUnix* thread, ooObject* result, int popAll);
ooObject* ooJNIFrame_Pop(ooObject* result, int popAll);
// Grows the current frame to at least capacity slots; 1 done, 0 when memory failed.
int ooJNIFrame_EnsureCapacity(u32 capacity);
// Records object in a free slot of the current frame, doubling it when full; false when it
// could not grow (the object is then unrecorded). Null is ignored.
bool ooJNIFrame_AddReference(ooObject* object);
// Frees the first slot of the current frame that holds object.
void ooJNIFrame_RemoveReference(ooObject* object);

#endif
