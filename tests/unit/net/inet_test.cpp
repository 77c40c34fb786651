// The reachability test's ICMP pieces on made-up packets (checksum, echo request, reply
// filter), the echo without privilege in a child that gave up root, and a real echo to
// 127.0.0.1 where a raw socket opens. No Java VM is started: the calls run without a thread.
#include <errno.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "gtest/gtest.h"
#include "natives/net/ooInetAddressNatives.h"

namespace {

const u32 kLoopback = htonl(0x7F000001);

TEST(IcmpTest, ChecksumKeepsTheByteOrderOfItsWords) {
  struct Case {
    std::vector<u8> bytes;
    u8 first, second;  // the checksum as stored in memory
  };
  const Case cases[] = {
      {{0x00, 0x01, 0xF2, 0x03, 0xF4, 0xF5, 0xF6, 0xF7}, 0x22, 0x0D},  // RFC 1071's example
      {{0x01, 0x02, 0x03}, 0xFB, 0xFD},                                // odd length: last byte padded
      {{0xFF, 0xFF, 0xFF, 0xFF}, 0x00, 0x00},                          // carries folded back
      {{}, 0xFF, 0xFF},
  };
  for (const Case& c : cases) {
    u16 checksum = ooNet_InternetChecksum(c.bytes.data(), (i32)c.bytes.size());
    u8 stored[2];
    memcpy(stored, &checksum, 2);
    EXPECT_EQ(stored[0], c.first) << c.bytes.size();
    EXPECT_EQ(stored[1], c.second) << c.bytes.size();
  }
}

TEST(IcmpTest, EchoRequestChecksumsToZero) {
  u8 request[kEchoRequestSize];
  ooNet_BuildEchoRequest(request, sizeof(request));
  const u8 fixed[] = {8, 0, 0, 0, 0x10, 0x28, 0, 0};
  for (int i = 0; i < kEchoRequestSize; i++) {
    if (i != 2 && i != 3) {
      EXPECT_EQ(request[i], fixed[i]) << i;
    }
  }
  EXPECT_EQ(ooNet_InternetChecksum(request, sizeof(request)), 0);
  u8 shortBuffer[4] = {1, 2, 3, 4};
  ooNet_BuildEchoRequest(shortBuffer, sizeof(shortBuffer));
  EXPECT_EQ(shortBuffer[0], 1);
}

// An IPv4 packet with a header of words * 4 bytes from source, then 8 ICMP bytes.
std::vector<u8> Packet(u32 source, u8 type, u8 id0, u8 id1, int words = 5) {
  std::vector<u8> packet(words * 4 + 8, 0);
  packet[0] = (u8)(0x40 | words);
  packet[9] = IPPROTO_ICMP;
  memcpy(&packet[12], &source, 4);
  packet[words * 4] = type;
  packet[words * 4 + 4] = id0;
  packet[words * 4 + 5] = id1;
  return packet;
}

TEST(IcmpTest, ReplyFilterTakesOnlyOurEchoReplyFromTheDestination) {
  struct Case {
    const char* name;
    std::vector<u8> packet;
    i32 cut;  // bytes left off the end
    bool accepted;
  };
  const u32 other = htonl(0x0A000001);
  const Case cases[] = {
      {"reply", Packet(kLoopback, 0, 0x10, 0x28), 0, true},
      {"reply after header options", Packet(kLoopback, 0, 0x10, 0x28, 6), 0, true},
      {"our own request", Packet(kLoopback, 8, 0x10, 0x28), 0, false},
      {"another identifier", Packet(kLoopback, 0, 0x28, 0x10), 0, false},
      {"another source", Packet(other, 0, 0x10, 0x28), 0, false},
      {"truncated", Packet(kLoopback, 0, 0x10, 0x28), 1, false},
      {"header length below 5", Packet(kLoopback, 0, 0x10, 0x28, 4), 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ooNet_IsEchoReplyFrom(c.packet.data(), (i32)c.packet.size() - c.cut, kLoopback), c.accepted) << c.name;
  }
}

TEST(IcmpTest, WithoutPrivilegeTheEchoIsUnreachable) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    int raw = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    if (raw >= 0) _exit(3);  // still privileged: not the path under test
    _exit(ooNet_PingICMP(kLoopback, false, 0, 0, 20000) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot give up root here";
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "raw sockets open without privilege here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(IcmpTest, LoopbackAnswersTheEcho) {
  int raw = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
  if (raw < 0) GTEST_SKIP() << "no raw socket (errno " << errno << ")";
  close(raw);
  // Our own request arrives first on loopback: the reply after it must still count.
  EXPECT_EQ(ooNet_PingICMP(kLoopback, false, 0, 64, 20000), 1);
  EXPECT_EQ(ooNet_PingICMP(kLoopback, true, kLoopback, 0, 20000), 1);
}

}  // namespace
