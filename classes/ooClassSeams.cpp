// Interim bridges; see the header. This file includes the engine's headers only, never the
// real object records.
#include "classes/ooClassSeams.h"

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"

static_assert(sizeof(ooClassSeamFrame) == sizeof(ooILinkFrame), "frame storage");

// Nothing is young before the generational heap exists.
void ooClassSeam_MakeOld(void* object) {}

// Preparation arrives with linking; until then records stay as made.
void ooClassSeam_Prepare(void* klass, int link, int initialize) {}

// No analysis exists before data-flow analysis does.
void ooClassSeam_FreeAnalyses(void* code) {}

// Before the monitor hooks are installed they do nothing, as at start-up.
void ooClassSeam_MonitorEnter(void* object) {}
void ooClassSeam_MonitorExit(void* object, int quiet) {}

void ooClassSeam_CSectionPush(ooClassSeamFrame* frame, ooCriticalSectionMD* section) {
  ooCSectionFrame_Push((ooILinkFrame*)frame, section);
}

void ooClassSeam_CSectionPop(ooClassSeamFrame* frame) { ooCSectionFrame_Pop((ooILinkFrame*)frame); }

void ooClassSeam_PtrFramePush(ooClassSeamFrame* frame, void* slots, u32 sizeInBytes) {
  ooPtrFrame_Push((ooILinkFrame*)frame, slots, sizeInBytes);
}

void ooClassSeam_PtrFramePop(ooClassSeamFrame* frame) { ooPtrFrame_Pop((ooILinkFrame*)frame); }

void ooClassSeam_ThrowOutOfMemory(int noObject) {
  ooCatchHandler_Throw(kCatchTypeObject, noObject ? 0 : ooException::OutOfMemory());
}
