// Placeholder stages; see the header.
#include "launcher/ooPendingStages.h"

#include <string.h>

#include "engine/ooLinkFrame.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

bool ooVM_IsThreadDeath(ooObject* throwable) {
  return strcmp(ooObject::GetClassName(throwable), "java/lang/ThreadDeath") == 0;
}
