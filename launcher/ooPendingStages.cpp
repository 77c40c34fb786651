// Placeholder stages; see the header.
#include "launcher/ooPendingStages.h"

#include <string.h>

#include "engine/ooLinkFrame.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

void ooSocketList::CloseAll() {}
void ooNet_ProbeIPv6() {}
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
u8 sJVMPIEventEnabled;
void ooJVMPI_PostEvent(int event) {}
void ooJVMPI_PostThreadStartEnd(ooThreadUnix* thread, int isStart, int requested) {}
void ooJVMPI_PostClassLoadHook(const u8* bytes, u32 length, const u8** outBytes, u32* outLength) {
  *outBytes = bytes;
  *outLength = length;
}
void ooJVMPI_PostClassLoad(ooClass* klass, int requested) {}
void ooJVMPI_PostGCFinish(u64 objectsBefore, u64 used, u64 heapSize) {}
bool ooJVMPI_IsObjectFreeEnabled() { return false; }
void ooJVMPI_PostObjectFree(u32 objectID) {}
void ooJVMPI_PostMethodEntry(ooMethod* method) {}
void ooJVMPI_PostMethodEntry2(ooMethod* method) {}
void ooJVMPI_PostMethodExit(ooMethod* method) {}
bool ooVM_IsThreadDeath(ooObject* throwable) {
  return strcmp(ooObject::GetClassName(throwable), "java/lang/ThreadDeath") == 0;
}
