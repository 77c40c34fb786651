// Interruptible blocking I/O: closing a descriptor through ooIO_CloseInterruptible wakes
// the thread blocked on it, unless -Xnosigonnetclose is given.
#include "options/ooOptions.h"
#include "platform/ooIO.h"

#include "locks_support.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/syscall.h>

namespace {

struct Reader {
  int descriptor;
  volatile int tid;
  volatile ssize_t result;
  volatile int error;
  volatile int done;
};

void* ReadBlocked(void* argument) {
  Reader* reader = (Reader*)argument;
  reader->tid = (int)syscall(SYS_gettid);
  ooIO_SetBlockingOwner(reader->descriptor, false);
  char byte;
  reader->result = read(reader->descriptor, &byte, 1);
  reader->error = errno;
  ooIO_SetBlockingOwner(reader->descriptor, true);
  reader->done = 1;
  return 0;
}

// Blocked for good: asleep in the kernel on every one of twenty looks.
bool SettledInRead(int tid) {
  for (int i = 0; i < 20; i++) {
    if (ThreadState(tid) != 'S') return false;
    usleep(1000);
  }
  return true;
}

TEST(InterruptibleIO, CloseWakesAThreadBlockedInRead) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  Reader reader = {pair[0], 0, 1, 0, 0};
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, 0, ReadBlocked, &reader), 0);
  ASSERT_TRUE(WaitUntil([&] { return reader.tid != 0 && ooIO_GetBlockingOwner(pair[0]) == reader.tid; }));
  ASSERT_TRUE(WaitUntil([&] { return SettledInRead(reader.tid); }));
  EXPECT_EQ(ooIO_CloseInterruptible(pair[0]), 0);
  bool woken = WaitUntil([&] { return reader.done == 1; });
  if (!woken) write(pair[1], "x", 1);  // the close alone does not end the read
  pthread_join(thread, 0);
  EXPECT_TRUE(woken);
  EXPECT_EQ(reader.result, -1);
  EXPECT_EQ(reader.error, EINTR);
  EXPECT_EQ(ooIO_GetBlockingOwner(pair[0]), 0);
  close(pair[1]);
}

TEST(InterruptibleIO, OwnersAreNotRecordedWithNoSignalOnClose) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  ooOptions::sInstance.fNoSigOnNetClose = 1;
  ooIO_SetBlockingOwner(pair[0], false);
  EXPECT_EQ(ooIO_GetBlockingOwner(pair[0]), 0);
  ooOptions::sInstance.fNoSigOnNetClose = 0;
  ooIO_SetBlockingOwner(pair[0], false);
  EXPECT_EQ(ooIO_GetBlockingOwner(pair[0]), (int)syscall(SYS_gettid));
  ooIO_SetBlockingOwner(pair[0], true);
  EXPECT_EQ(ooIO_GetBlockingOwner(pair[0]), 0);
  EXPECT_EQ(ooIO_CloseInterruptible(pair[0]), 0);
  EXPECT_EQ(ooIO_CloseInterruptible(pair[0]), EBADF);
  close(pair[1]);
}

}  // namespace
