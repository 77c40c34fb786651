// Placeholder stages; see the header.
#include "launcher/ooPendingStages.h"

#include <string.h>

#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "objects/ooObject.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

// The class is resolved with the core references at start-up, so the test neither loads nor
// collects; before that only the name can tell.
bool ooVM_IsThreadDeath(ooObject* throwable) {
  if (throwable == 0) return false;
  ooTransitionVector* slot = ooWellKnown_Slot(kWK_ThreadDeath);
  if (!ooTransitionVector_IsResolved(slot)) return strcmp(ooObject::GetClassName(throwable), "java/lang/ThreadDeath") == 0;
  ooClass* threadDeath = ooWellKnown_Class(kWK_ThreadDeath);
  return threadDeath != 0 && ooObject::InstanceOf(throwable, threadDeath) != 0;
}
