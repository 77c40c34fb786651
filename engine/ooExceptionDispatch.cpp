// Exception dispatch inside an activation: the frames are searched from the throwing one
// outward; a frame without a handler is unwound (its exit hook called, the monitor of a
// synchronized method left). Exception tables are not searched yet, so every frame unwinds.
#include "classes/ooMethod.h"
#include "engine/ooFrame.h"
#include "engine/ooInterpreterInternal.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooMethodTrace.h"
#include "threads/ooThreadPending.h"
#include "threads/ooThreadRecord.h"

void ooInterpreter_FindHandler(ooThreadUnix* thread, ooObject* exception, ooHandlerSearch* search) {
  ooObject* roots[1] = {exception};
  ooGCFrame rootFrame;
  ooGCFrame_Push(&rootFrame, roots, sizeof(roots));
  roots[0] = exception;
  ooFrame* frame = search->fFrame;
  while (frame != 0) {
    ooMethod* method = frame->fMethod;
    // The frame has no handler: unwind it.
    ooMethodTrace_Exit(thread, frame, frame->fPC, method);
    if ((method->fFlags & ooMethod::SYNC) != 0 && frame->fSyncObject != 0) ooObjMonitor_Exit(frame->fSyncObject, 1);
    // A byte inside the caller's invoke instruction (the first frame has no caller).
    search->fPC = frame->fPC != 0 ? (u8*)frame->fPC - 1 : 0;
    search->fLocals = frame->fFSP;
    frame = frame->fFP;
    search->fSP = (u32*)frame;
  }
  search->fFrame = frame;
  ooGCFrame_PopResult(&rootFrame, 0);
}
