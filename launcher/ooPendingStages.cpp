// Placeholder stages; see the header.
#include "launcher/ooPendingStages.h"

#include <string.h>

#include "engine/ooLinkFrame.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

void ooSocketList::CloseAll() {}
void ooNet_ProbeIPv6() {}
u8 ooLumitor::Start(u32 port) { return 0; }
ooDebugServer* ooDebugServer::sInstance;
bool ooDebugServer::IsConnected() { return false; }
void ooDebugServer::Startup() {}
void ooDebugServer::Shutdown() {}
void ooDebugServer::OnVMDeath() {}
void ooDebugServer::OnThreadStartOrDeath(ooThreadUnix* thread, int isStart) {}
void ooDebugServer::OnClassPrepare(ooThreadUnix* thread, ooClass* klass) {}
void ooDebugServer::OnClassUnload(const char* signature) {}
u8 ooDebugServer::GetOriginalOpcode(u8* address, u8 opcode) { return opcode; }
void ooDebugServer::OnMethodEntryOrExit(ooMethod* method, const u8* address, int isEntry) {}
u8 ooDebugServer::OnBreakpointOrStep() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  u8* pc = (u8*)thread->fLinkFrameQueue->fPC;
  return GetOriginalOpcode(pc, *pc);
}
void ooDebugServer::OnException(ooThreadUnix* thread, ooMethod* throwMethod, i32 throwOffset, ooMethod* catchMethod,
                                i32 catchOffset, ooObject* exception) {}
void ooDebugServer::ResetStepTargets(ooThreadUnix* thread) {}
u8 ooDebugServer::UpdatePatchedOpcode(u8* address, u8 opcode) { return opcode; }
bool ooVM_IsThreadDeath(ooObject* throwable) {
  return strcmp(ooObject::GetClassName(throwable), "java/lang/ThreadDeath") == 0;
}
