// Placeholder stages; see the header.
#include "launcher/ooPendingStages.h"

#include <string.h>

#include "engine/ooLinkFrame.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

u8 ooLumitor::Start(u32 port) { return 0; }
bool ooVM_IsThreadDeath(ooObject* throwable) {
  return strcmp(ooObject::GetClassName(throwable), "java/lang/ThreadDeath") == 0;
}
