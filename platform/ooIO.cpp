// Interruptible blocking I/O through a table from descriptor to the kernel id of the thread
// blocked on it. F_SETOWN/F_GETOWN cannot serve: under qemu-i386 7.2 (and on these kernels)
// F_GETOWN answers 0 after F_SETOWN with a thread id. A blocked thread is woken by shutting its
// socket down, never by a signal: under qemu-i386 7.2 a handler run on a thread blocked in a
// system call returns with the thread-pointer (%gs) base of the newest thread, so the woken
// thread goes on with another thread's thread-local words (its VM record, errno). Closing the
// descriptor alone wakes nobody: the blocked call keeps the open file.
#include "platform/ooIO.h"

#include "options/ooOptions.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

// One thread in a call on one descriptor; a descriptor has as many entries as threads in calls
// on it (a reader and a writer, two acceptors).
struct ooIOOwner {
  int fDescriptor;
  i32 fThreadID;
};

// Leaf lock: nothing else is taken while it is held. A close through ooIO_CloseInterruptible
// holds it across the close, so a descriptor seen registered under it keeps its number.
static pthread_mutex_t sOwnerMutex = PTHREAD_MUTEX_INITIALIZER;
static ooIOOwner* sOwners;
static int sOwnerCount;
static int sOwnerCapacity;

// Under sOwnerMutex: the entry of descriptor and threadID (threadID 0: any thread's), or -1.
static int FindOwner(int descriptor, i32 threadID) {
  for (int i = sOwnerCount - 1; i >= 0; i--) {
    if (sOwners[i].fDescriptor == descriptor && (threadID == 0 || sOwners[i].fThreadID == threadID)) return i;
  }
  return -1;
}

static void RemoveOwnerAt(int index) { sOwners[index] = sOwners[--sOwnerCount]; }

void ooIO_SetBlockingOwner(int descriptor, bool clear) {
  if (ooOptions::sInstance.fNoSigOnNetClose || descriptor < 0) return;
  i32 self = (i32)syscall(SYS_gettid);
  pthread_mutex_lock(&sOwnerMutex);
  int index = FindOwner(descriptor, self);
  if (clear) {
    // The entries of other threads still in calls on it stay.
    if (index >= 0) RemoveOwnerAt(index);
  } else if (index < 0) {
    if (sOwnerCount == sOwnerCapacity) {
      int capacity = sOwnerCapacity ? sOwnerCapacity * 2 : 16;
      ooIOOwner* grown = (ooIOOwner*)realloc(sOwners, capacity * sizeof(ooIOOwner));
      if (!grown) {
        // Without an entry the close cannot wake this thread; the call itself still works.
        pthread_mutex_unlock(&sOwnerMutex);
        return;
      }
      sOwners = grown;
      sOwnerCapacity = capacity;
    }
    sOwners[sOwnerCount].fDescriptor = descriptor;
    sOwners[sOwnerCount].fThreadID = self;
    sOwnerCount++;
  }
  pthread_mutex_unlock(&sOwnerMutex);
}

i32 ooIO_GetBlockingOwner(int descriptor) {
  pthread_mutex_lock(&sOwnerMutex);
  int index = FindOwner(descriptor, 0);
  i32 owner = index >= 0 ? sOwners[index].fThreadID : 0;
  pthread_mutex_unlock(&sOwnerMutex);
  return owner;
}

// Under sOwnerMutex: whether a thread is in a call on descriptor; its entries are removed.
static bool TakeOwners(int descriptor) {
  if (ooOptions::sInstance.fNoSigOnNetClose) return false;
  bool found = false;
  for (int index = FindOwner(descriptor, 0); index >= 0; index = FindOwner(descriptor, 0)) {
    RemoveOwnerAt(index);
    found = true;
  }
  return found;
}

int ooIO_CloseInterruptible(int descriptor) {
  // Closed under the table's mutex: ooIO_ShutdownBlocked, which checks the owner under it,
  // never acts on a number closed and handed out again meanwhile. The shutdown wakes every
  // thread in a call on the socket (reads and receives end, accept and poll fail or report a
  // hang-up).
  pthread_mutex_lock(&sOwnerMutex);
  if (TakeOwners(descriptor)) shutdown(descriptor, SHUT_RDWR);
  int result = close(descriptor) == 0 ? 0 : errno;
  pthread_mutex_unlock(&sOwnerMutex);
  return result;
}

// Under sOwnerMutex: one end of a socket pair whose other end is closed, made on first use.
static int DeadSocket() {
  static int sDead = -1;
  if (sDead < 0) {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) == 0) {
      close(pair[1]);
      sDead = pair[0];
    }
  }
  return sDead;
}

int ooIO_CloseUnderBlocked(int descriptor) {
  if (descriptor < 0) return EBADF;
  pthread_mutex_lock(&sOwnerMutex);
  TakeOwners(descriptor);
  // The caller saw a thread in a call on it, with or without a table entry: wake it.
  if (!ooOptions::sInstance.fNoSigOnNetClose) shutdown(descriptor, SHUT_RDWR);
  int dead = DeadSocket();
  int result;
  if (dead >= 0) {
    result = dup3(dead, descriptor, O_CLOEXEC) == descriptor ? 0 : errno;
  } else {
    result = close(descriptor) == 0 ? 0 : errno;
  }
  pthread_mutex_unlock(&sOwnerMutex);
  return result;
}

bool ooIO_ShutdownBlocked(int descriptor, i32 threadID) {
  if (descriptor < 0 || threadID <= 0) return false;
  pthread_mutex_lock(&sOwnerMutex);
  bool owned = FindOwner(descriptor, threadID) >= 0;
  if (owned) shutdown(descriptor, SHUT_RDWR);
  pthread_mutex_unlock(&sOwnerMutex);
  return owned;
}
