// UDP trace channel, exercised on the loopback interface only.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/ooTrace.h"

namespace {

// A receiver bound to an ephemeral loopback port.
struct Receiver {
  // Stays -1 when no socket could be created, which the first test checks before going on.
  int fSocket = -1;
  u16 fPort = 0;

  // Binds to port 0 so that the system picks a free one, then asks for the number; parallel runs
  // do not collide.
  Receiver() {
    fSocket = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a;
    memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fSocket, (sockaddr*)&a, sizeof a);
    socklen_t n = sizeof a;
    getsockname(fSocket, (sockaddr*)&a, &n);
    fPort = ntohs(a.sin_port);
  }
  ~Receiver() { close(fSocket); }

  // One datagram's length, or -1 when none arrives within the generous time-out.
  int Receive(u8* buffer, int size) {
    pollfd p = {fSocket, POLLIN, 0};
    if (poll(&p, 1, 30000) != 1) return -1;
    return (int)recv(fSocket, buffer, size, 0);
  }
};

// The number leads each datagram, most significant byte first.
u32 Sequence(const u8* d) { return (u32)d[0] << 24 | (u32)d[1] << 16 | (u32)d[2] << 8 | d[3]; }

TEST(Trace, SplitsDataIntoNumberedDatagrams) {
  Receiver r;
  ASSERT_GE(r.fSocket, 0);
  ooTraceChannel channel = {-1, 0, 0, 0, 0, 0};
  ooTrace_Open(&channel, INADDR_LOOPBACK, r.fPort);
  ASSERT_EQ(1, channel.fOpen) << channel.fLastError;

  u8 data[250];
  for (int i = 0; i < 250; i++) data[i] = (u8)i;
  ASSERT_EQ(0, ooTrace_SendOn(&channel, data, sizeof data));

  u8 packet[256];
  // Payloads are at most 120 bytes, so 250 splits into 120 + 120 + 10, each preceded by the
  // four-byte number.
  const int sizes[] = {120, 120, 10};
  u32 first = 0;
  int offset = 0;
  for (int i = 0; i < 3; i++) {
    ASSERT_EQ(4 + sizes[i], r.Receive(packet, sizeof packet)) << "datagram " << i;
    // Other tests may have advanced the shared counter, so only differences from the first number
    // are checked.
    if (i == 0) first = Sequence(packet);
    EXPECT_EQ(first + i, Sequence(packet));
    EXPECT_EQ(0, memcmp(packet + 4, data + offset, sizes[i]));
    offset += sizes[i];
  }
  EXPECT_EQ(0, channel.fBusy);

  // The counter is VM-wide and goes on with the next send.
  ASSERT_EQ(0, ooTrace_SendOn(&channel, "x", 1));
  ASSERT_EQ(5, r.Receive(packet, sizeof packet));
  EXPECT_EQ(first + 3, Sequence(packet));
  EXPECT_EQ('x', packet[4]);
  close(channel.fSocket);
}

TEST(Trace, BusyChannelDropsTheCall) {
  Receiver r;
  ooTraceChannel channel = {-1, 0, 0, 0, 0, 0};
  ooTrace_Open(&channel, INADDR_LOOPBACK, r.fPort);
  channel.fBusy = 1;
  // A dropped call also returns 0. The loss shows only at the receiver, where the first datagram
  // has 4 + 1 bytes instead of 4 + 3.
  EXPECT_EQ(0, ooTrace_SendOn(&channel, "abc", 3));
  channel.fBusy = 0;
  ASSERT_EQ(0, ooTrace_SendOn(&channel, "d", 1));
  u8 packet[16];
  ASSERT_EQ(5, r.Receive(packet, sizeof packet));  // only the second call's datagram
  EXPECT_EQ('d', packet[4]);
  close(channel.fSocket);
}

TEST(Trace, DefaultDestinationIsLoopbackWithoutBroadcast) {
  // The default channel opens on its first send, so this needs a process in which nothing has used
  // it yet.
  ASSERT_EQ(0, ooTraceChannel::sDefault.fOpen);
  EXPECT_EQ(0, ooTrace_Send("hello", 5));
  ASSERT_EQ(1, ooTraceChannel::sDefault.fOpen);
  EXPECT_EQ(0x7F000001u, ooTraceChannel::sDefault.fAddress);
  EXPECT_EQ(257, ooTraceChannel::sDefault.fPort);
  // Starts at -1 so that the 0 expected below must come from getsockopt.
  int broadcast = -1;
  socklen_t n = sizeof broadcast;
  ASSERT_EQ(0, getsockopt(ooTraceChannel::sDefault.fSocket, SOL_SOCKET, SO_BROADCAST, &broadcast, &n));
  EXPECT_EQ(0, broadcast);
}

}  // namespace
