// Descriptor streams: the 999-character cut of Printf, ownership of descriptors (the
// standard ones are never closed), reopening, fallbacks and appending.
#include "platform/ooOutputStream.h"

#include "platform/ooVMError.h"
#include "tests/unit/files/ooTestSupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tests drive ooFDOutputStream and its appending variant on real files in a TempDir or on
// descriptors 0 to 2. They judge the outcome from outside the stream, by the bytes that reached
// the file and by asking the system which descriptors are open. A stream that wrote is destroyed
// or closed before its file is read back. The last test instead points descriptor 1 at a file, to
// see what the error printer sends there.
TEST(OutputStreamTest, PrintfFormatsAndCutsAt999Characters) {
  TempDir dir;
  std::string path = dir / "out";
  std::string longText(1200, 'x');
  // Marks positions 0, 100, 200 and so on with 'a' to 'l', so that text taken from a wrong offset
  // fails the comparison as well as text of a wrong length.
  for (size_t i = 0; i < longText.size(); i += 100) longText[i] = 'a' + i / 100;
  {
    ooFDOutputStream stream(path.c_str());
    ASSERT_TRUE(stream.IsOpen());
    stream.Printf("%d-%s|", 42, "abc");
    stream.Printf("%s", longText.c_str());
  }
  // The limit holds for one Printf call, not for the stream: the 7 characters of the first call
  // take nothing from the second, and the file ends up with 7 + 999 = 1006.
  EXPECT_EQ(ReadFileText(path), "42-abc|" + longText.substr(0, 999));
}

TEST(OutputStreamTest, StandardDescriptorsStayOpen) {
  // Each number is given up twice, by Close and by the destructor of a second stream, before it is
  // tested.
  for (int fd = 0; fd <= 2; fd++) {
    {
      ooFDOutputStream stream(fd);
      stream.Close();
      EXPECT_FALSE(stream.IsOpen());
    }
    { ooFDOutputStream dropped(fd); }  // the destructor too
    EXPECT_TRUE(IsDescriptorOpen(fd)) << fd;
  }
}

// True when some descriptor of this process is open on the file.
bool FileIsOpenInProcess(const std::string& path) {
  struct stat file;
  // A missing file gives the same false as a file that is not open, so a false answer says
  // something only about a file known to exist.
  if (stat(path.c_str(), &file) != 0) return false;
  for (int fd = 0; fd < 1024; fd++) {
    struct stat open;
    // Device and inode together identify a file, whatever path it was opened by. fstat fails on
    // unused numbers, which are passed over.
    if (fstat(fd, &open) == 0 && open.st_dev == file.st_dev && open.st_ino == file.st_ino) return true;
  }
  return false;
}

TEST(OutputStreamTest, OpenAndCloseReleaseTheHeldDescriptor) {
  TempDir dir;
  std::string first = dir / "first", second = dir / "second";
  ooFDOutputStream stream(first.c_str());
  // Asserted first, so that the later check for a released descriptor cannot succeed merely
  // because the file was never open.
  ASSERT_TRUE(FileIsOpenInProcess(first));
  EXPECT_TRUE(stream.Open(second.c_str()));
  EXPECT_FALSE(FileIsOpenInProcess(first));
  stream.Printf("in second");
  stream.Close();
  EXPECT_FALSE(FileIsOpenInProcess(second));
  EXPECT_EQ(ReadFileText(second), "in second");
  // The parent directories do not exist, so the open must fail and leave the stream closed.
  EXPECT_FALSE(stream.Open((dir / "no/such/dir").c_str()));
  EXPECT_FALSE(stream.IsOpen());
}

TEST(OutputStreamTest, FallbackDescriptorIsTakenWhenTheOpenFails) {
  TempDir dir;
  std::string bad = dir / "no/such/dir";
  struct Case {
    const char* path;
    i32 fallback;
    i32 expected;
  } cases[] = {{bad.c_str(), 1, 1}, {nullptr, 2, 2}};
  for (const Case& c : cases) {
    ooFDOutputStream stream(c.path, c.fallback);
    // The stream must hold the very number it was given, not a duplicate of it.
    EXPECT_EQ(stream.GetFD(), c.expected);
  }
  ooFDOutputStream none(bad.c_str());
  EXPECT_FALSE(none.IsOpen());
  none.Printf("dropped");  // silently
}

TEST(OutputStreamTest, SyncAndAppendModes) {
  TempDir dir;
  std::string path = dir / "log";
  {
    ooFDOutputStream synced(path.c_str(), true);
    // F_GETFL returns the flags the file was opened with. On Linux O_SYNC includes the O_DSYNC
    // bit, so either flag passes.
    EXPECT_NE(fcntl(synced.GetFD(), F_GETFL) & O_DSYNC, 0);
    synced.Printf("one ");
  }
  { ooFDAppendOutputStream(path.c_str(), false).Printf("two"); }
  // With false as its last argument the appending stream keeps the earlier text; with true, below,
  // it starts the file anew.
  EXPECT_EQ(ReadFileText(path), "one two");
  { ooFDAppendOutputStream(path.c_str(), true).Printf("three"); }
  EXPECT_EQ(ReadFileText(path), "three");
  ooFDAppendOutputStream fallback((dir / "no/such/dir").c_str(), 1, false);
  EXPECT_EQ(fallback.GetFD(), 1);
}

TEST(OutputStreamTest, ErrorMessagesCarryTheirPrefixOnStandardOutput) {
  TempDir dir;
  std::string path = dir / "stdout";
  // Text still buffered in stdout would otherwise be flushed into the capture file once descriptor
  // 1 has been redirected.
  fflush(stdout);
  int saved = dup(1);
  int capture = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(capture, 1);
  ooVM_ErrorPrintf("Method %s left wrong linkframe on stack!\n", "a.b()V");
  // Nothing is flushed before this line, so the message must already have reached descriptor 1
  // when the call returned.
  dup2(saved, 1);
  close(saved);
  close(capture);
  EXPECT_EQ(ReadFileText(path), "NORQ ERROR: Method a.b()V left wrong linkframe on stack!\n");
}

}  // namespace
