// The socket registry. The list object outlives CloseAll: an exit running while daemon
// threads still create or close sockets must not pull the list from under them.
#include "natives/net/ooSocketList.h"

#include <pthread.h>
#include <string.h>
#include <sys/socket.h>

#include "platform/ooCriticalSection.h"
#include "platform/ooIO.h"
#include "threads/ooThread.h"

ooSocketList* ooSocketList::sSocketList;

namespace {
pthread_mutex_t sCreateMutex = PTHREAD_MUTEX_INITIALIZER;
}

ooSocketList::ooSocketList()
    : fEntries(new i32[kSocketListGrowth]), fCapacity(kSocketListGrowth), fCount(0), fLock(new ooCriticalSectionMD) {
  memset(fLock, 0, sizeof(*fLock));
  ooCriticalSection_Init(fLock, "SocketList::Lock");
}

ooSocketList::~ooSocketList() {
  delete[] fEntries;
  // The section stays: it is in the VM-wide registry.
}

ooSocketList* ooSocketList::GetInstance(bool create) {
  ooSocketList* list = __atomic_load_n(&sSocketList, __ATOMIC_ACQUIRE);
  if (list != 0 || !create) return list;
  pthread_mutex_lock(&sCreateMutex);
  if (sSocketList == 0) __atomic_store_n(&sSocketList, new ooSocketList(), __ATOMIC_RELEASE);
  list = sSocketList;
  pthread_mutex_unlock(&sCreateMutex);
  return list;
}

void ooSocketList::Add(i32 descriptor) {
  ooCriticalSectionGuard guard(fLock);
  if (fCount == fCapacity) {
    i32* grown = new i32[fCapacity + kSocketListGrowth];
    memcpy(grown, fEntries, (size_t)fCapacity * sizeof(i32));
    delete[] fEntries;
    fEntries = grown;
    fCapacity += kSocketListGrowth;
  }
  fEntries[fCount++] = descriptor;
}

bool ooSocketList::Remove(i32 descriptor) {
  ooCriticalSectionGuard guard(fLock);
  for (i32 i = 0; i < fCount; i++) {
    if (fEntries[i] == descriptor) {
      memmove(&fEntries[i], &fEntries[i + 1], (size_t)(fCount - i - 1) * sizeof(i32));
      fCount--;
      return true;
    }
  }
  return false;
}

i32 ooSocketList::GetAt(i32 index) const { return index >= 0 && index < fCount ? fEntries[index] : 0; }

void ooSocketList::CloseAll() {
  ooSocketList* list = GetInstance(false);
  if (list == 0) return;
  ooCriticalSectionGuard guard(list->fLock);
  // No suspension check here: a pending stop must not be thrown with the lock held.
  for (i32 i = 0; i < list->fCount; i++) {
    i32 descriptor = list->fEntries[i];
    if (descriptor == -1) continue;
    struct linger reset = {1, 0};  // a stream socket ends with a reset, not an orderly close
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
    int levels = ooThread_ReleaseMustComplete();
    shutdown(descriptor, SHUT_RDWR);
    ooIO_CloseInterruptible(descriptor);
    if (levels > 0) ooThread_RestoreMustComplete(levels);
  }
  list->fCount = 0;
}

void ooSocketList_CloseAllAtExit() { ooSocketList::CloseAll(); }
