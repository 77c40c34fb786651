// Interim bridges from the class model to services not yet on the main line: the write
// barrier's MakeOld, class preparation, data-flow analyses and the monitor hooks, and the
// engine's link frames and throw (whose headers still carry interim object records that cannot
// sit beside the real ones). Each keeps the behaviour of the final call as the VM stands today;
// this pair is deleted as those services land.
#ifndef OO_CLASS_SEAMS_H
#define OO_CLASS_SEAMS_H

#include "platform/ooCriticalSection.h"
#include "platform/ooTypes.h"

// A link frame's storage (52 bytes) in the caller's stack frame.
struct ooClassSeamFrame {
  u32 fWords[13];
};

// Moves an object (and a String's char[]) out of the young generation.
void ooClassSeam_MakeOld(void* object);

// ooClass::Prepare (link, initialize).
void ooClassSeam_Prepare(void* klass, int link, int initialize);
// ooDataFlow: frees the cached analyses of a code record and its flow info.
void ooClassSeam_FreeAnalyses(void* code);
// The object-monitor enter and exit hooks.
void ooClassSeam_MonitorEnter(void* object);
void ooClassSeam_MonitorExit(void* object, int quiet);

// Critical-section frame: links the frame, then enters the section; a throw leaves it.
void ooClassSeam_CSectionPush(ooClassSeamFrame* frame, ooCriticalSectionMD* section);
void ooClassSeam_CSectionPop(ooClassSeamFrame* frame);
// Pointer frame: slots of native blocks that a throw frees.
void ooClassSeam_PtrFramePush(ooClassSeamFrame* frame, void* slots, u32 sizeInBytes);
void ooClassSeam_PtrFramePop(ooClassSeamFrame* frame);
// Throws OutOfMemoryError; with noObject, the tag "ooObject*" without an object.
void ooClassSeam_ThrowOutOfMemory(int noObject) __attribute__((noreturn));

#endif
