// Breakpoint and step records. A patched code byte holds 0xFF; every record that covers an
// address holds the opcode that belongs there, so records may share a patch and the byte comes
// back only when the last of them goes.
#ifndef OO_BREAKPOINTS_H
#define OO_BREAKPOINTS_H

#include "platform/ooTypes.h"

struct ooString;
struct ooThreadUnix;

const u8 kPatchOpcode = 0xFF;

// One per breakpoint location, in ooDebugServer::sBreakpoints (new records at the tail).
struct ooBreakpoint {
  u32 fClassID[2];            // the class's object ID: low, high word; 0 once emptied
  ooString* fMethodName;      // interned, compared by pointer
  ooString* fMethodSignature; // interned; 0 matches any signature
  u32 fCodeIndex;             // when placed by code index
  u32 fLine;                  // when placed by line, else 0
  u8 fSavedOpcode;
  u8* fPatchedAddress;        // 0 while not placed
  ooBreakpoint* fNext;
  ooBreakpoint* fPrevious;
};

// One per step of a thread that runs at full speed to where the step ends, in
// ooDebugServer::sStepTargets. The step ends only when its own thread reaches an address in
// the frame given with it; anyone else runs the saved opcode and leaves the patch.
struct ooStepTarget {
  ooThreadUnix* fThread;
  u32 fFrame1;
  u8* fAddress1;              // 0: none
  u32 fFrame2;
  u8* fAddress2;
  u8 fSavedOpcode1;
  u8 fSavedOpcode2;
  ooStepTarget* fNext;
  ooStepTarget* fPrevious;
};

// Sends what a trap matched: false when nothing was reported (a step ending in an excluded
// class goes on from where it began). 0: ooDebugServer::OnBreakpointOrStep. A seam for tests.
extern bool (*ooBreakpoints_sReport)(ooThreadUnix* thread);

// Threads whose stepper action keeps the step check on (1 to 4); recounted at each change.
bool ooBreakpoints_StepCheckWanted();

#endif
