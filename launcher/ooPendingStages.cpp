// Placeholder stages; see the header.
#include "launcher/ooPendingStages.h"

#include <string.h>

#include "engine/ooLinkFrame.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

void ooSocketList::CloseAll() {}
void ooNet_ProbeIPv6() {}
u8 ooLumitor::Start(u32 port) { return 0; }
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
