// Breakpoint and step records: patches of 0xFF in method code, the opcodes saved under them and
// the trap handler the interpreter calls when it meets one.
#include "debug/jdwp/ooDebugServer.h"
#include "engine/ooLinkFrame.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

u8 ooDebugServer::GetOriginalOpcode(u8* address, u8 opcode) { return opcode; }

u8 ooDebugServer::HandleTrap() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  u8* pc = (u8*)thread->fLinkFrameQueue->fPC;
  return GetOriginalOpcode(pc, *pc);
}

void ooDebugServer::ResetStepTargets(ooThreadUnix* thread) {}

u8 ooDebugServer::UpdatePatchedOpcode(u8* address, u8 opcode) { return opcode; }

void ooDebugServer::SetStepperAction(ooThreadUnix* thread, u32 action) { thread->fStepperAction = action; }

void ooDebugServer::RefreshBreakpoints() {}

bool ooDebugServer::ClearBreakpoint(u64 classID, const char* methodName, const char* methodSignature, u32 value,
                                    bool byLine) {
  return false;
}

void ooDebugServer::ClearAllBreakpoints() {}

void ooDebugServer::ClearAllBreakpointRecords() {}
