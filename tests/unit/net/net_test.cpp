// The shared socket layer: the error table, the IPv6 texts and address forms, the stack
// preferences with the probe's fallback, and the socket registry.
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "natives/net/ooNet.h"
#include "natives/net/ooSocketList.h"
#include "engine/ooWellKnown.h"
#include "tests/unit/common/java_harness.h"

namespace {

// The VM is started once, before the first test of this suite. The IPv6 text test sits in a suite
// of its own without this setup, since it only formats bytes.
class NetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
};

// Runs the throwing call inside the harness's catcher, so the Java exception lands in result
// instead of staying pending. No Java method is called here, so fCalled is set by hand. The text
// is the class and message, or empty when nothing was thrown, which is what error 0 expects.
std::string ThrownBy(i32 error) {
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught([&] { ooNet_ThrowSocketError(error); }, &result);
  return result.Thrown();
}

// The rows are Linux errno values written as numbers. Several numbers may share one text (4, 11
// and 110 all read as a time-out), and a number without a text of its own, even a negative one,
// becomes a plain SocketException that carries the number.
TEST_F(NetTest, ErrorTableGivesFixedTexts) {
  struct Case {
    i32 error;
    const char* thrown;
  } cases[] = {
      {0, ""},
      {4, "java/net/SocketTimeoutException: socket timeout"},
      {11, "java/net/SocketTimeoutException: socket timeout"},
      {110, "java/net/SocketTimeoutException: socket timeout"},
      {90, "java/net/ProtocolException: Maximum message size exceeded"},
      {95, "java/net/ProtocolException: Operation not supported by this socket"},
      {97, "java/net/SocketException: Addresses in the specified family cannot be used with this socket"},
      {98, "java/net/BindException: Port is already bound"},
      {99, "java/net/SocketException: Address not valid"},
      {104, "java/net/SocketException: Connection reset"},
      {107, "java/net/ConnectException: No connection"},
      {111, "java/net/ConnectException: Connection refused"},
      {113, "java/net/NoRouteToHostException: Host unreachable"},
      {1, "java/net/SocketException: Socket error 1"},
      {114, "java/net/SocketException: Socket error 114"},
      {-1, "java/net/SocketException: Socket error -1"},
  };
  for (const Case& c : cases) EXPECT_EQ(ThrownBy(c.error), c.thrown) << "errno " << c.error;
}

TEST(NetText, IPv6NodeTextHasThirtyTwoDigits) {
  struct Case {
    u8 bytes[16];
    i32 port;
    const char* node;
    const char* service;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 80, "0000:0000:0000:0000:0000:0000:0000:0001", "80"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 10, 0, 0, 1}, 0, "0000:0000:0000:0000:0000:ffff:0a00:0001", "0"},
      {{0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0xab, 0xcd, 0, 0x0f, 0xf0, 0, 0, 0}, 65535,
       "fe80:0000:0000:0000:abcd:000f:f000:0000", "65535"},
  };
  for (const Case& c : cases) {
    // The formatter is given no sizes, so both buffers must be as large as these constants.
    char node[kNetNodeTextSize];
    char service[kNetServiceTextSize];
    ooNet_FormatIPv6Text(c.bytes, c.port, node, service);
    EXPECT_STREQ(node, c.node);
    EXPECT_STREQ(service, c.service);
  }
}

int sProbeCalls;
int NoIPv6(int, int, int) {
  sProbeCalls++;
  errno = EAFNOSUPPORT;
  return -1;
}
// Running out of descriptors says nothing about IPv6, so after this failure the probe must leave
// the stack preference alone.
int OtherFailure(int, int, int) {
  sProbeCalls++;
  errno = EMFILE;
  return -1;
}

TEST_F(NetTest, ProbeFallsBackToIPv4OnlyWithoutTheFamily) {
  ooNet_ResetStackPreferences();
  ooNet_SetProbeSocketCall(OtherFailure);
  ooNet_ProbeIPv6();
  EXPECT_FALSE(ooNet_PreferIPv4Stack());

  ooNet_ResetStackPreferences();
  ooNet_SetProbeSocketCall(NoIPv6);
  ooNet_ProbeIPv6();
  // Puts the real socket call back before the checks, because the last probe of this test needs
  // it.
  ooNet_SetProbeSocketCall(0);
  EXPECT_EQ(sProbeCalls, 2);
  EXPECT_TRUE(ooNet_PreferIPv4Stack());
  EXPECT_FALSE(ooNet_PreferIPv6Addresses());

  // The real probe on this host (::1 exists) changes nothing.
  ooNet_ResetStackPreferences();
  ooNet_ProbeIPv6();
  EXPECT_FALSE(ooNet_PreferIPv4Stack());
  ooNet_ResetStackPreferences();
}

std::vector<i32> Entries(const ooSocketList& list) {
  std::vector<i32> entries;
  for (i32 i = 0; i < list.GetCount(); i++) entries.push_back(list.GetAt(i));
  return entries;
}

// The list starts with room for 20, so the 21st Add is the one that makes it grow to 40, and the
// entries must come through that growth in order.
TEST_F(NetTest, RegistryGrowsKeepsOrderAndRemovesFirstDuplicate) {
  ooSocketList list;
  EXPECT_EQ(list.GetCapacity(), 20);
  std::vector<i32> expected;
  for (i32 i = 0; i < 21; i++) {
    list.Add(100 + i);
    expected.push_back(100 + i);
  }
  EXPECT_EQ(list.GetCapacity(), 40);
  EXPECT_EQ(Entries(list), expected);
  // With 21 entries the last index is 20. An index outside the list reads 0 instead of failing, so
  // loops have to be bounded by GetCount.
  EXPECT_EQ(list.GetAt(21), 0);
  EXPECT_EQ(list.GetAt(-1), 0);

  EXPECT_TRUE(list.Remove(101));
  expected.erase(expected.begin() + 1);
  EXPECT_EQ(Entries(list), expected);
  EXPECT_FALSE(list.Remove(999));
  EXPECT_EQ(Entries(list), expected);

  ooSocketList twice;
  twice.Add(7);
  twice.Add(8);
  twice.Add(7);
  // Removing the first 7 of 7, 8, 7 leaves 8, 7; removing the last would leave 7, 8.
  EXPECT_TRUE(twice.Remove(7));
  EXPECT_EQ(Entries(twice), (std::vector<i32>{8, 7}));
}

// A connected loopback pair: the accepted end goes into the registry, the client stays out.
TEST_F(NetTest, CloseAllResetsListedSocketsAndKeepsTheList) {
  int server = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(server, 0);
  sockaddr_in address;
  memset(&address, 0, sizeof(address));
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(server, (sockaddr*)&address, sizeof(address)), 0);
  socklen_t length = sizeof(address);
  // The address was bound with port 0, so the kernel chose a free port; it is read back here for
  // connect to use.
  ASSERT_EQ(getsockname(server, (sockaddr*)&address, &length), 0);
  ASSERT_EQ(listen(server, 1), 0);
  // One thread can play both ends: the kernel completes the handshake in the listen queue, so
  // connect returns before accept is called.
  int client = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_EQ(connect(client, (sockaddr*)&address, sizeof(address)), 0);
  int accepted = accept(server, 0, 0);
  ASSERT_GE(accepted, 0);
  close(server);

  ooSocketList* list = ooSocketList::GetInstance(true);
  list->Add(-1);  // skipped
  list->Add(accepted);
  ooSocketList::CloseAll();
  EXPECT_EQ(ooSocketList::GetInstance(false), list);
  EXPECT_EQ(list->GetCount(), 0);
  // The shutdown's FIN comes first, then the reset: the peer's next send fails.
  char byte = 'x';
  // Cleared so that an older error cannot pass the check below. MSG_NOSIGNAL turns a broken pipe
  // into EPIPE instead of a signal that would end the test process. After an orderly close alone,
  // this first send would still succeed.
  errno = 0;
  EXPECT_EQ(send(client, &byte, 1, MSG_NOSIGNAL), -1);
  EXPECT_TRUE(errno == ECONNRESET || errno == EPIPE) << errno;
  close(client);
  ooSocketList::CloseAll();  // an empty list: nothing to do
}

// Moves the socket object's descriptor to number target (the registry follows) and sets the
// implementation's time-out.
void MoveDescriptor(ooObject* impl, int target, i32 timeout) {
  ooObject* descriptorObject = ooWellKnown_GetObject(kWK_SocketImpl_fd, impl);
  int old = ooWellKnown_GetInt(kWK_FileDescriptor_fd, descriptorObject);
  // Both numbers now name the same socket, so closing the old one does not end it.
  ASSERT_EQ(dup2(old, target), target) << strerror(errno);
  // Taken off the list before the close: a closed number can be given to the next file opened, and
  // CloseAll would then hit a stranger's descriptor.
  ooSocketList::GetInstance(true)->Remove(old);
  close(old);
  ooSocketList::GetInstance(true)->Add(target);
  ooWellKnown_SetInt(kWK_FileDescriptor_fd, descriptorObject, target);
  ooWellKnown_SetInt(kWK_SocketImpl_timeout, impl, timeout);
}

// Waits on descriptors past 1023 go through poll: no 1024-bit set is written past its end.
TEST_F(NetTest, TimedWaitsWorkAboveDescriptor1023) {
  rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  // Descriptors 1500 and 1501 must lie below the soft limit. Raising it up to the hard limit needs
  // no privilege; if the hard limit is lower than 1600, the test is skipped.
  if (limit.rlim_cur < 1600) {
    limit.rlim_cur = limit.rlim_max < 1600 ? limit.rlim_max : 1600;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  }
  if (limit.rlim_cur < 1600) GTEST_SKIP() << "descriptor limit " << limit.rlim_cur;

  JavaResult server = CallStatic("netfix/Sockets", "server", "()Ljava/net/ServerSocket;");
  ASSERT_FALSE(server.Threw()) << server;
  JavaResult serverImpl = CallStatic("netfix/Sockets", "implOf", "(Ljava/lang/Object;)Ljava/net/SocketImpl;",
                                     server.Object());
  ASSERT_FALSE(serverImpl.Threw()) << serverImpl;
  // No client has connected yet, so the accept below can only end by its time-out.
  MoveDescriptor(serverImpl.Object(), 1500, 300);
  JavaResult accepted = CallStatic("netfix/Sockets", "acceptOnce", "(Ljava/net/ServerSocket;)Ljava/lang/String;",
                                   server.Object());
  EXPECT_EQ(JavaText(accepted.Object()), "java.net.SocketTimeoutException: Accept timed out");

  JavaResult client = CallStatic("netfix/Sockets", "connect", "(Ljava/net/ServerSocket;)Ljava/net/Socket;",
                                 server.Object());
  ASSERT_FALSE(client.Threw()) << client;
  JavaResult clientImpl = CallStatic("netfix/Sockets", "implOf", "(Ljava/lang/Object;)Ljava/net/SocketImpl;",
                                     client.Object());
  MoveDescriptor(clientImpl.Object(), 1501, 200);
  // Nothing in this test sends to the client, so the read runs into its time-out. Its text is the
  // one from the error table, while accept reports a text of its own.
  JavaResult read = CallStatic("netfix/Sockets", "readOnce", "(Ljava/net/Socket;)Ljava/lang/String;", client.Object());
  EXPECT_EQ(JavaText(read.Object()), "java.net.SocketTimeoutException: socket timeout");

  EXPECT_FALSE(CallStatic("netfix/Sockets", "close", "(Ljava/lang/Object;)V", client.Object()).Threw());
  EXPECT_FALSE(CallStatic("netfix/Sockets", "close", "(Ljava/lang/Object;)V", server.Object()).Threw());
  // Closed through the objects: both numbers are free again.
  EXPECT_EQ(fcntl(1500, F_GETFD), -1);
  EXPECT_EQ(fcntl(1501, F_GETFD), -1);
}

}  // namespace
