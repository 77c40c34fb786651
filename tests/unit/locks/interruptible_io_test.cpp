// Interruptible blocking I/O: closing a descriptor through ooIO_CloseInterruptible (or
// ooIO_CloseUnderBlocked) wakes every thread blocked on it, unless -Xnosigonnetclose is given,
// and each woken thread goes on with its own thread-local state.
#include "options/ooOptions.h"
#include "platform/ooIO.h"

#include "locks_support.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <string.h>
#include <sys/syscall.h>

namespace {

struct Reader {
  int descriptor;
  volatile int tid;
  volatile ssize_t result;
  volatile int error;
  volatile int done;
  volatile int ownMark;  // the thread's own thread-local mark, read after the call
};

__thread int tMark;

void* ReadBlocked(void* argument) {
  Reader* reader = (Reader*)argument;
  tMark = (int)syscall(SYS_gettid);
  reader->tid = tMark;
  ooIO_SetBlockingOwner(reader->descriptor, false);
  char byte;
  errno = 0;
  reader->result = read(reader->descriptor, &byte, 1);
  reader->error = errno;
  reader->ownMark = tMark;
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
  EXPECT_EQ(reader.result, 0);  // shut down: end of stream
  EXPECT_EQ(ooIO_GetBlockingOwner(pair[0]), 0);
  close(pair[1]);
}

// Several threads blocked at once, on their own sockets and two on one socket: the closes wake
// every one, and each goes on with its own thread-local words (a wake-up signal handled in a
// blocked call left a thread with the newest thread's under qemu-i386).
TEST(InterruptibleIO, ClosesWakeManyBlockedThreadsEachWithItsOwnThreadState) {
  enum { kSockets = 4, kReaders = kSockets + 1 };
  int pairs[kSockets][2];
  Reader readers[kReaders];
  pthread_t threads[kReaders];
  for (int i = 0; i < kSockets; i++) ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pairs[i]), 0);
  for (int i = 0; i < kReaders; i++) {
    memset((void*)&readers[i], 0, sizeof(Reader));
    readers[i].descriptor = pairs[i < kSockets ? i : 0][0];
    ASSERT_EQ(pthread_create(&threads[i], 0, ReadBlocked, &readers[i]), 0);
    ASSERT_TRUE(WaitUntil([&] { return readers[i].tid != 0 && SettledInRead(readers[i].tid); }));
  }
  for (int i = 0; i < kSockets; i++) EXPECT_EQ(ooIO_CloseInterruptible(pairs[i][0]), 0);
  for (int i = 0; i < kReaders; i++) {
    bool woken = WaitUntil([&] { return readers[i].done == 1; });
    if (!woken) send(pairs[i < kSockets ? i : 0][1], "xx", 2, MSG_NOSIGNAL);
    pthread_join(threads[i], 0);
    EXPECT_TRUE(woken) << "reader " << i;
    EXPECT_EQ(readers[i].result, 0) << "reader " << i;
    EXPECT_EQ(readers[i].error, 0) << "reader " << i;
    EXPECT_EQ(readers[i].ownMark, readers[i].tid) << "reader " << i;
  }
  for (int i = 0; i < kSockets; i++) close(pairs[i][1]);
}

// The close made for a thread that may only be about to block: the blocked reader wakes, a
// read that starts afterwards ends at once, and the number is not handed out again until its
// owner closes it.
TEST(InterruptibleIO, CloseUnderBlockedKeepsTheNumberTaken) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  Reader reader = {pair[0], 0, 1, 0, 0};
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, 0, ReadBlocked, &reader), 0);
  ASSERT_TRUE(WaitUntil([&] { return reader.tid != 0 && ooIO_GetBlockingOwner(pair[0]) == reader.tid; }));
  ASSERT_TRUE(WaitUntil([&] { return SettledInRead(reader.tid); }));
  EXPECT_EQ(ooIO_CloseUnderBlocked(pair[0]), 0);
  bool woken = WaitUntil([&] { return reader.done == 1; });
  if (!woken) send(pair[1], "x", 1, MSG_NOSIGNAL);
  pthread_join(thread, 0);
  EXPECT_TRUE(woken);
  EXPECT_EQ(reader.result, 0);
  EXPECT_EQ(reader.ownMark, reader.tid);

  char byte;
  EXPECT_EQ(read(pair[0], &byte, 1), 0);  // late reader: end of stream, no wait
  int opened = open("/dev/null", O_RDONLY);
  EXPECT_NE(opened, pair[0]);
  close(opened);
  EXPECT_EQ(send(pair[1], "y", 1, MSG_NOSIGNAL), -1);  // the old socket is let go: its peer sees it closed
  EXPECT_EQ(errno, EPIPE);
  EXPECT_EQ(close(pair[0]), 0);           // the owner's close frees the number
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

struct Acceptor {
  int descriptor;
  volatile int tid;
  volatile int result;
  volatile int done;
};

void* AcceptBlocked(void* argument) {
  Acceptor* acceptor = (Acceptor*)argument;
  acceptor->tid = (int)syscall(SYS_gettid);
  ooIO_SetBlockingOwner(acceptor->descriptor, false);
  acceptor->result = accept(acceptor->descriptor, 0, 0);
  ooIO_SetBlockingOwner(acceptor->descriptor, true);
  acceptor->done = 1;
  return 0;
}

int LoopbackListener() {
  int descriptor = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (descriptor < 0 || bind(descriptor, (sockaddr*)&address, sizeof(address)) != 0 || listen(descriptor, 1) != 0) {
    return -1;
  }
  return descriptor;
}

// The stop of a thread blocked on a socket: shut down, never closed, and only while the
// descriptor is still the target's.
TEST(InterruptibleIO, ShutdownBlockedWakesAnAcceptAndLeavesTheDescriptorOpen) {
  int listener = LoopbackListener();
  ASSERT_GE(listener, 0);
  Acceptor acceptor = {listener, 0, 0, 0};
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, 0, AcceptBlocked, &acceptor), 0);
  ASSERT_TRUE(WaitUntil([&] { return acceptor.tid != 0 && ooIO_GetBlockingOwner(listener) == acceptor.tid; }));
  ASSERT_TRUE(WaitUntil([&] { return SettledInRead(acceptor.tid); }));
  EXPECT_FALSE(ooIO_ShutdownBlocked(listener, acceptor.tid + 1));  // another thread's id
  EXPECT_TRUE(ooIO_ShutdownBlocked(listener, acceptor.tid));
  bool woken = WaitUntil([&] { return acceptor.done == 1; });
  if (!woken) close(listener);
  pthread_join(thread, 0);
  ASSERT_TRUE(woken);
  EXPECT_EQ(acceptor.result, -1);
  EXPECT_NE(fcntl(listener, F_GETFD), -1);

  // The target left its call: nothing happens, also once the number belongs to a new socket.
  int oldTid = acceptor.tid;
  EXPECT_EQ(ooIO_GetBlockingOwner(listener), 0);
  EXPECT_FALSE(ooIO_ShutdownBlocked(listener, oldTid));
  EXPECT_EQ(ooIO_CloseInterruptible(listener), 0);
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  if (pair[0] != listener) {  // the number is handed out again
    ASSERT_EQ(dup2(pair[0], listener), listener);
    close(pair[0]);
    pair[0] = listener;
  }
  ooIO_SetBlockingOwner(pair[0], false);
  EXPECT_FALSE(ooIO_ShutdownBlocked(pair[0], oldTid));
  ooIO_SetBlockingOwner(pair[0], true);
  EXPECT_EQ(write(pair[0], "x", 1), 1);
  char byte = 0;
  EXPECT_EQ(read(pair[1], &byte, 1), 1);
  EXPECT_EQ(byte, 'x');
  close(pair[0]);
  close(pair[1]);
}

}  // namespace
