// Interruptible blocking I/O through a table from descriptor to the kernel id of the thread
// blocked on it. F_SETOWN/F_GETOWN cannot serve: under qemu-i386 7.2 (and on these kernels)
// F_GETOWN answers 0 after F_SETOWN with a thread id. Checked under qemu-i386 7.2: a no-op
// SIGRTMAX-3 handler installs, tgkill delivers the signal to the guest thread and its
// blocked read returns EINTR; closing the descriptor alone does not wake the reader.
#include "platform/ooIO.h"

#include "options/ooOptions.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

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
static pthread_once_t sHandlerOnce = PTHREAD_ONCE_INIT;

static int WakeSignal() { return SIGRTMAX - 3; }

static void WakeHandler(int) {}

// The signal handlers of the VM install the same empty handler at start-up; this covers
// callers that run before them, and never replaces a handler that is already there.
static void InstallWakeHandler() {
  struct sigaction current;
  if (sigaction(WakeSignal(), 0, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction action;
  memset(&action, 0, sizeof(action));
  action.sa_handler = WakeHandler;  // no SA_RESTART: the blocked call must return EINTR
  sigemptyset(&action.sa_mask);
  sigaction(WakeSignal(), &action, 0);
}

static int FindOwner(int descriptor) {
  for (int i = 0; i < sOwnerCount; i++) {
    if (sOwners[i].fDescriptor == descriptor) return i;
  }
  return -1;
}

static void RemoveOwnerAt(int index) { sOwners[index] = sOwners[--sOwnerCount]; }

void ooIO_SetBlockingOwner(int descriptor, bool clear) {
  if (ooOptions::sInstance.fNoSigOnNetClose || descriptor < 0) return;
  i32 self = (i32)syscall(SYS_gettid);
  if (!clear) pthread_once(&sHandlerOnce, InstallWakeHandler);
  pthread_mutex_lock(&sOwnerMutex);
  int index = FindOwner(descriptor);
  if (clear) {
    // Another thread may have become the owner meanwhile; its claim stays.
    if (index >= 0 && sOwners[index].fThreadID == self) RemoveOwnerAt(index);
  } else if (index >= 0) {
    sOwners[index].fThreadID = self;
  } else {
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
  int index = FindOwner(descriptor);
  i32 owner = index >= 0 ? sOwners[index].fThreadID : 0;
  pthread_mutex_unlock(&sOwnerMutex);
  return owner;
}

// Under sOwnerMutex: the descriptor's owner to wake (0: none), no longer registered.
static i32 TakeOwner(int descriptor) {
  if (ooOptions::sInstance.fNoSigOnNetClose) return 0;
  int index = FindOwner(descriptor);
  if (index < 0) return 0;
  i32 owner = sOwners[index].fThreadID;
  RemoveOwnerAt(index);
  return owner;
}

int ooIO_CloseInterruptible(int descriptor) {
  // Closed under the table's mutex: ooIO_ShutdownBlocked, which checks the owner under it,
  // never acts on a number closed and handed out again meanwhile.
  pthread_mutex_lock(&sOwnerMutex);
  i32 owner = TakeOwner(descriptor);
  int result = close(descriptor) == 0 ? 0 : errno;
  pthread_mutex_unlock(&sOwnerMutex);
  // Close first: a woken reader that retries then finds the descriptor gone.
  if (owner > 0) syscall(SYS_tgkill, getpid(), owner, WakeSignal());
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
  i32 owner = TakeOwner(descriptor);
  int dead = DeadSocket();
  int result;
  if (dead >= 0) {
    result = dup3(dead, descriptor, O_CLOEXEC) == descriptor ? 0 : errno;
  } else {
    result = close(descriptor) == 0 ? 0 : errno;
  }
  pthread_mutex_unlock(&sOwnerMutex);
  if (owner > 0) syscall(SYS_tgkill, getpid(), owner, WakeSignal());
  return result;
}

bool ooIO_ShutdownBlocked(int descriptor, i32 threadID) {
  if (descriptor < 0 || threadID <= 0) return false;
  pthread_mutex_lock(&sOwnerMutex);
  int index = FindOwner(descriptor);
  bool owned = index >= 0 && sOwners[index].fThreadID == threadID;
  if (owned) {
    shutdown(descriptor, SHUT_RDWR);
    syscall(SYS_tgkill, getpid(), threadID, WakeSignal());
  }
  pthread_mutex_unlock(&sOwnerMutex);
  return owned;
}
