// Process creation below the Java class: what the child's output and error pipes carry, with
// and without the error stream redirected into the output.
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "memory/ooWriteBarrier.h"
#include "natives/lang/ooUnixProcessNatives.h"
#include "natives_support.h"

namespace {

std::string ReadAll(int fd) {
  std::string text;
  char buffer[256];
  ssize_t got;
  while ((got = read(fd, buffer, sizeof(buffer))) > 0) text.append(buffer, (size_t)got);
  return text;
}

struct Spawned {
  int result = -1;
  int fds[3] = {-1, -1, -1};
  int pid = 0;
};

Spawned SpawnScript(const char* script, int redirect) {
  ooString* words[] = {JavaString("/bin/sh"), JavaString("-c"), JavaString(script)};
  ooArray* command = NewJavaArray("[Ljava/lang/String;", 3);
  for (int i = 0; i < 3; i++) ooMemory_SetReference(command, &command->fObject[i], words[i]);
  Spawned spawned;
  JavaResult outcome;
  outcome.fCalled = true;
  java_harness::RunCaught(
      [&] { spawned.result = ooUnixProcess_Spawn(command, 0, 0, redirect, spawned.fds, &spawned.pid); }, &outcome);
  EXPECT_FALSE(outcome.Threw()) << outcome;
  return spawned;
}

TEST_F(NativesTest, ChildOutputAndErrorArriveOnTheirPipes) {
  for (int redirect = 0; redirect < 2; redirect++) {
    Spawned child = SpawnScript("echo out; echo err >&2; exit 3", redirect);
    ASSERT_EQ(0, child.result);
    close(child.fds[0]);
    std::string out = ReadAll(child.fds[1]);
    std::string err = ReadAll(child.fds[2]);
    if (redirect) {
      EXPECT_EQ("out\nerr\n", out);
      EXPECT_EQ("", err);  // end of file at once
    } else {
      EXPECT_EQ("out\n", out);
      EXPECT_EQ("err\n", err);
    }
    close(child.fds[1]);
    close(child.fds[2]);
    int status = 0;
    ASSERT_EQ(child.pid, waitpid(child.pid, &status, 0));
    EXPECT_EQ(3, WEXITSTATUS(status));
  }
}

TEST_F(NativesTest, ChildKeepsNoDescriptorOfTheVM) {
  // Only 0, 1 and 2 are open in the program the child runs.
  Spawned child = SpawnScript("ls /proc/self/fd", 0);
  ASSERT_EQ(0, child.result);
  close(child.fds[0]);
  std::string listed = ReadAll(child.fds[1]);
  close(child.fds[1]);
  close(child.fds[2]);
  int status = 0;
  waitpid(child.pid, &status, 0);
  // ls itself opens one descriptor for the listing.
  EXPECT_TRUE(listed == "0\n1\n2\n3\n" || listed == "0\n1\n2\n") << listed;
}

}  // namespace
