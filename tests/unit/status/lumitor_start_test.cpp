// Starting the status server: without the page archive, with one that is no ZIP, and on a port
// it cannot bind, Start prints why, undoes what it made and answers false.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "tests/unit/common/vm_world.h"
#include "debug/status/ooLumitor.h"

namespace {

class StatusEnvironment : public testing::Environment {
 public:
  void SetUp() override { StartTestVM(true); }
};

testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new StatusEnvironment);

const char kLoadFailure[] = "Lumitor: Failed to load \"lumitor.zip\" resource data.\n";
const char kBindFailure[] = "Lumitor: Failed to bind server socket.\n";

std::string startOutput(u32 port, bool* outStarted) {
  testing::internal::CaptureStdout();
  *outStarted = ooLumitor::Start(port);
  return testing::internal::GetCapturedStdout();
}

// Runs body with the NameSpace's class path replaced by the directory list (empty: no source).
template <typename Body>
void withClassPath(const char* directories, Body body) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooClassPath saved = nameSpace->fClassPath;
  nameSpace->fClassPath = ooClassPath{nullptr, nullptr, 0};
  if (*directories != 0) ooClassPath_AddPathList(&ooOptions::sInstance, directories, nameSpace, 0);
  body();
  ooClassPath::Destroy(&nameSpace->fClassPath);
  nameSpace->fClassPath = saved;
}

TEST(LumitorStart, WithoutThePageArchive) {
  withClassPath("", [] {
    bool started = true;
    EXPECT_EQ(kLoadFailure, startOutput(8000, &started));
    EXPECT_FALSE(started);
  });
}

TEST(LumitorStart, WithAnArchiveThatIsNoZip) {
  char pattern[] = "/tmp/quirn-lumitor-XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(pattern));
  std::string directory = pattern;
  std::string file = directory + "/lumitor.zip";
  FILE* out = fopen(file.c_str(), "wb");
  ASSERT_NE(nullptr, out);
  fputs("this is not a ZIP archive, only text that claims the name\n", out);
  fclose(out);
  withClassPath(directory.c_str(), [] {
    bool started = true;
    EXPECT_EQ(kLoadFailure, startOutput(8000, &started));
    EXPECT_FALSE(started);
  });
  unlink(file.c_str());
  rmdir(directory.c_str());
}

// The archive of System.qar loads; the port decides.
TEST(LumitorStart, PortsThatCannotBeBound) {
  int holder = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(holder, 0);
  sockaddr_in local = {};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(0, bind(holder, (sockaddr*)&local, sizeof local));
  socklen_t length = sizeof local;
  ASSERT_EQ(0, getsockname(holder, (sockaddr*)&local, &length));
  u32 taken = ntohs(local.sin_port);

  for (u32 port : {taken, kLumitorBadPort, 70000u, 0u}) {
    bool started = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(kBindFailure, startOutput(port, &started)) << port;
    EXPECT_EQ("", testing::internal::GetCapturedStderr()) << port;
    EXPECT_FALSE(started) << port;
  }
  close(holder);
}

// An address outside the loopback network is warned about before the bind (which fails here:
// 192.0.2.1 is a documentation address no interface has).
TEST(LumitorStart, AnotherAddressIsWarnedAbout) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  bool started = ooLumitor::Start(8000, 0xC0000201u);
  std::string warning = testing::internal::GetCapturedStderr();
  EXPECT_EQ(kBindFailure, testing::internal::GetCapturedStdout());
  EXPECT_FALSE(started);
  EXPECT_EQ(0u, warning.find("Lumitor: Warning: the status server listens on 192.0.2.1:8000;")) << warning;
}

}  // namespace
