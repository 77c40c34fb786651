// The descriptor layer: the mode-text table, permissions of new files, item counts of single
// reads and writes, 64-bit positions, and the file-activity log lines.
#include "platform/ooFileIO.h"

#include "tests/unit/files/ooTestSupport.h"

#include <errno.h>
#include <stdarg.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each mode is tried twice: on a file holding "old", to see the access mode, the status flags and
// whether the content survives, and on an absent name, to see whether the open creates it. The
// flags are read back with fcntl, so they show what the kernel holds for the descriptor.
TEST(FileIOTest, ModeTextsOpenAsTheirLettersSay) {
  TempDir dir;
  // The row to watch is "rwb": it expects write-only access with creation and truncation, just
  // like "w", and no read access. A trailing "s" stands for O_DSYNC.
  struct Case {
    const char* mode;
    int access;
    bool append, dsync, creates, truncates;
  } cases[] = {
      {"r", O_RDONLY, false, false, false, false},
      {"rb", O_RDONLY, false, false, false, false},
      {"r+b", O_RDWR, false, false, false, false},
      {"w", O_WRONLY, false, false, true, true},
      {"w+", O_RDWR, false, false, true, true},
      {"w+b", O_RDWR, false, false, true, true},
      {"rwb", O_WRONLY, false, false, true, true},
      {"a", O_WRONLY, true, false, true, false},
      {"a+", O_RDWR, true, false, true, false},
      {"w+s", O_RDWR, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    std::string existing = dir / "existing";
    // Written anew in each round, because a truncating mode in an earlier row leaves the file
    // empty.
    WriteFileText(existing, "old");
    i32 fd = ooFileIO_Open(existing.c_str(), c.mode);
    ASSERT_GE(fd, 0);
    int flags = fcntl(fd, F_GETFL);
    // The access mode is a field and not a set of separate bits (O_RDONLY is 0 on Linux), so it is
    // masked out and compared whole.
    EXPECT_EQ(flags & O_ACCMODE, c.access);
    EXPECT_EQ((flags & O_APPEND) != 0, c.append);
    EXPECT_EQ((flags & O_DSYNC) != 0, c.dsync);
    EXPECT_EQ(ooFileIO_Close(fd), 0);
    EXPECT_EQ(ReadFileText(existing), c.truncates ? "" : "old");

    std::string fresh = dir / "fresh";
    // A creating mode of an earlier round leaves this file behind. Where there is none, unlink
    // just fails and nothing depends on its result.
    unlink(fresh.c_str());
    fd = ooFileIO_Open(fresh.c_str(), c.mode);
    EXPECT_EQ(fd >= 0, c.creates);
    EXPECT_EQ(FileExists(fresh), c.creates);
    if (fd >= 0) ooFileIO_Close(fd);
  }
}

// The position is moved to 0 before the write on purpose. With O_APPEND the kernel goes to the end
// for each write, giving "oldnew"; without it the three bytes would replace "old".
TEST(FileIOTest, AppendModeWritesAtTheEnd) {
  TempDir dir;
  std::string path = dir / "log";
  WriteFileText(path, "old");
  i32 fd = ooFileIO_Open(path.c_str(), "a+");
  i64 start = 0;
  ooFileIO_SetPosition(fd, &start);
  EXPECT_EQ(ooFileIO_Write("new", 1, 3, fd), 3);
  ooFileIO_Close(fd);
  EXPECT_EQ(ReadFileText(path), "oldnew");
}

TEST(FileIOTest, NewFilesGetReadWriteLessTheUmask) {
  TempDir dir;
  // The umask belongs to the whole process, so it is changed only around the two opens and put
  // back before an ASSERT can leave the test.
  mode_t saved = umask(027);
  i32 shared = ooFileIO_Open((dir / "shared").c_str(), "w");
  i32 own = ooFileIO_OpenPrivate((dir / "private").c_str(), "w");
  umask(saved);
  ASSERT_GE(shared, 0);
  ASSERT_GE(own, 0);
  ooFileIO_Close(shared);
  ooFileIO_Close(own);
  // 0666 less 027 is 0640. The private file's 0600 has no bits in common with 027 and stays as it
  // is.
  EXPECT_EQ(FileMode(dir / "shared"), 0640);
  EXPECT_EQ(FileMode(dir / "private"), 0600);
}

// "w+" would truncate whatever it reached, so the surviving "keep" shows that the link was not
// followed before the open failed.
TEST(FileIOTest, PrivateOpenRefusesASymbolicLinkAtTheName) {
  TempDir dir;
  std::string target = dir / "target";
  WriteFileText(target, "keep");
  ASSERT_EQ(symlink(target.c_str(), (dir / "link").c_str()), 0);
  EXPECT_EQ(ooFileIO_OpenPrivate((dir / "link").c_str(), "w+"), -1);
  EXPECT_EQ(ReadFileText(target), "keep");
}

// What is at a diagnostic file's name must be a regular file of the effective user;
// anything else is refused at once (a FIFO is never waited on) and left as it was.
TEST(FileIOTest, DiagnosticOpenTakesOnlyRegularFilesOfTheUser) {
  TempDir dir;
  std::string own = dir / "own";
  WriteFileText(own, "old");
  std::string link = dir / "link";
  ASSERT_EQ(symlink(own.c_str(), link.c_str()), 0);
  std::string fifo = dir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string other = dir / "other";
  WriteFileText(other, "theirs");
  // Giving a file away takes root's rights. Without them the file stays the user's own, and its
  // row then expects a normal open instead of a refusal.
  bool canChown = geteuid() == 0 && chown(other.c_str(), 65534, 65534) == 0;
  struct Case {
    std::string path;
    int flags;
    i32 opened;   // 1: a descriptor, 0: refused, -1: failed otherwise
  } cases[] = {
      {dir / "new", O_WRONLY | O_CREAT | O_APPEND, 1},
      {own, O_WRONLY | O_CREAT | O_TRUNC, 1},
      {link, O_WRONLY | O_CREAT | O_TRUNC, 0},
      {fifo, O_WRONLY | O_CREAT | O_APPEND, 0},  // nobody reads it
      {dir.Path(), O_WRONLY | O_CREAT | O_APPEND, 0},
      {"/dev/null", O_WRONLY | O_CREAT | O_APPEND, 0},
      {dir / "missing/x", O_WRONLY | O_CREAT | O_APPEND, -1},
      {other, O_WRONLY | O_CREAT | O_TRUNC, canChown ? 0 : 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Starts as true so that the call has to clear it: for a success, or a plain failure such as
    // the missing directory, an untouched flag would fail the check below.
    bool refused = true;
    i32 fd = ooFileIO_OpenDiagnostic(c.path.c_str(), c.flags, &refused);
    EXPECT_EQ(fd >= 0, c.opened == 1);
    EXPECT_EQ(refused, c.opened == 0);
    if (fd >= 0) {
      // O_NONBLOCK is the usual way to open a FIFO without waiting. It must not stay set on a
      // descriptor that is handed out.
      EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << "writes to the file block as usual";
      close(fd);
    }
  }
  EXPECT_EQ(FileMode(dir / "new"), 0600);
  EXPECT_EQ(ReadFileText(own), "") << "truncated once found to be the user's own";
  // Without the change of owner, the last row has truncated this file, so its text can be checked
  // only here.
  if (canChown) {
    EXPECT_EQ(ReadFileText(other), "theirs") << "another user's file is not truncated";
  }

  // A FIFO somebody reads is refused as well and gets nothing.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // With a reader present, a write-only open of the FIFO would succeed at once, so these refusals
  // must come from the file's type. The flag starts as false, the opposite of what is expected.
  bool refused = false;
  EXPECT_EQ(ooFileIO_OpenPrivate(fifo.c_str(), "a"), -1);
  EXPECT_EQ(ooFileIO_OpenDiagnostic(fifo.c_str(), O_WRONLY | O_APPEND, &refused), -1);
  EXPECT_TRUE(refused);
  char byte;
  // 0 means that no writer has the FIFO open, -1 that there is nothing to read; only 1 would mean
  // that a byte arrived.
  EXPECT_LE(read(reader, &byte, 1), 0);
  close(reader);
}

TEST(FileIOTest, ReadAndWriteCountWholeItems) {
  TempDir dir;
  std::string path = dir / "items";
  i32 fd = ooFileIO_Open(path.c_str(), "w+");
  ASSERT_GE(fd, 0);
  EXPECT_EQ(ooFileIO_Write("abcdefghij", 3, 3, fd), 3);  // 9 bytes
  // The tenth byte makes the length no multiple of 4, the item size read below.
  EXPECT_EQ(ooFileIO_Write("j", 1, 1, fd), 1);
  EXPECT_EQ(ReadFileText(path), "abcdefghij");

  // The writes left the position at 10; without going back, the read would meet the end of the
  // file at once.
  i64 start = 0;
  ASSERT_EQ(ooFileIO_SetPosition(fd, &start), 0);
  // Zeroed so that the text ends after the ten bytes read. The two bytes of the incomplete third
  // item, "ij", are delivered too, though they are not counted.
  char buffer[16] = {0};
  EXPECT_EQ(ooFileIO_Read(buffer, 4, 3, fd), 2);  // 10 of 12 bytes: two whole items
  EXPECT_STREQ(buffer, "abcdefghij");
  EXPECT_EQ(ooFileIO_Read(buffer, 4, 3, fd), 0);  // end of file

  // An item size of 0 is an error, not a count of 0. Clearing errno first ties the EINVAL to this
  // call.
  errno = 0;
  EXPECT_EQ(ooFileIO_Read(buffer, 0, 3, fd), -1);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(ooFileIO_Close(fd), 0);

  // The descriptor's number stays invalid only because nothing is opened between the close and
  // these calls.
  errno = 0;
  EXPECT_EQ(ooFileIO_Read(buffer, 1, 1, fd), -1);  // closed
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(ooFileIO_Write(buffer, 1, 1, fd), -1);
  EXPECT_EQ(ooFileIO_Close(fd), -1);
}

TEST(FileIOTest, PositionsAre64Bit) {
  TempDir dir;
  i32 fd = ooFileIO_Open((dir / "sparse").c_str(), "w+");
  ASSERT_GE(fd, 0);
  // Cut to 32 bits, 5,368,709,120 would become 1,073,741,824, so a narrowed offset shows up as a
  // different position.
  const i64 far = 5LL << 30;  // 5 GiB, beyond 32 bits
  EXPECT_EQ(ooFileIO_Seek(fd, far, SEEK_SET), far);
  i64 position = 0;
  EXPECT_EQ(ooFileIO_Tell(fd, &position), 0);
  EXPECT_EQ(position, far);
  // Only this one byte is written; the 5 GiB below it are a hole, which takes little room where
  // the file system supports sparse files.
  EXPECT_EQ(ooFileIO_Write("x", 1, 1, fd), 1);
  EXPECT_EQ(ooFileIO_Seek(fd, 0, SEEK_END), far + 1);
  EXPECT_EQ(ooFileIO_Seek(fd, -1, SEEK_CUR), far);
  // SetPosition takes the offset by address and returns 0 on success, not the new offset, so a
  // Seek by 0 from SEEK_CUR reads the position back.
  i64 back = 3;
  EXPECT_EQ(ooFileIO_SetPosition(fd, &back), 0);
  EXPECT_EQ(ooFileIO_Seek(fd, 0, SEEK_CUR), 3);
  EXPECT_EQ(ooFileIO_Seek(fd, -10, SEEK_SET), -1);  // before the start
  EXPECT_EQ(ooFileIO_Sync(fd), 0);
  ooFileIO_Close(fd);
  EXPECT_EQ(ooFileIO_Seek(fd, 0, SEEK_SET), -1);
  EXPECT_EQ(ooFileIO_Tell(fd, &position), -1);
}

// The call takes no size, so the caller's buffer must have kFileIOCwdSize bytes. The result is
// that same buffer.
TEST(FileIOTest, WorkingDirectoryFillsTheBuffer) {
  char buffer[kFileIOCwdSize];
  char expected[kFileIOCwdSize];
  ASSERT_NE(getcwd(expected, sizeof expected), nullptr);
  EXPECT_EQ(ooFileIO_GetCwd(buffer), buffer);
  EXPECT_STREQ(buffer, expected);
}

// The log stays open between calls, so it is closed before and after each test; the next logged
// call then goes by the variable's value at that time.
class ActivityLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ooFileIO_CloseActivityLog();
    setenv("QUIRNFILEACTIVITYLOG", (fDir / "activity.log").c_str(), 1);
  }
  void TearDown() override {
    ooFileIO_CloseActivityLog();
    unsetenv("QUIRNFILEACTIVITYLOG");
  }
  TempDir fDir;
};

// Declared apart from the definition because GCC does not accept the attribute there. It lets the
// compiler check the arguments against the format.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  // A longer line is cut by vsnprintf and would then show up as a mismatch.
  char text[1200];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// The log is compared as one text, so order and punctuation count. Seek logs its origin as a
// number, Tell and SetPosition as a name, and a read writes two lines, the first without a result.
TEST_F(ActivityLogTest, EveryCallWritesItsLine) {
  std::string path = fDir / "data";
  std::string missing = fDir / "missing";
  char buffer[8];
  i32 fd = ooFileIO_Open(path.c_str(), "w+");
  ASSERT_GE(fd, 0);
  ooFileIO_Write("hello", 1, 5, fd);
  ooFileIO_Seek(fd, 0, SEEK_SET);
  ooFileIO_Read(buffer, 1, 5, fd);
  i64 position;
  ooFileIO_Tell(fd, &position);
  i64 two = 2;
  ooFileIO_SetPosition(fd, &two);
  ooFileIO_Close(fd);
  ooFileIO_Open(missing.c_str(), "r");
  ooFileIO_CloseActivityLog();

  // The log prints addresses as eight hex digits, so the pointer is cut to its low half:
  // 0x7ffd12345678 becomes 0x12345678.
  u32 b = (u32)(uintptr_t)buffer;
  u32 h = 0;  // the address of the literal "hello" is not known here: compared apart
  std::string expected =
      Format("[system] -->fopen(%s,w+), fp=0x%08X\n", path.c_str(), fd) +
      Format("[system] -->fwrite(0x%08X,1,5,0x%08X)==5\n", h, fd) +
      Format("[system] -->lseek(0x%08X,0,0)==0, errno=0)\n", fd) +
      Format("[system] -->fread(0x%08X,1,5,0x%08X)\n", b, fd) +
      Format("[system] -->fread(0x%08X,1,5,0x%08X)==5\n", b, fd) +
      Format("[system] -->lseek(0x%08X,0, SEEK_CUR)==5, errno=0\n", fd) +
      Format("[system] -->lseek(0x%08X,2, SEEK_SET)==2, errno=0\n", fd) +
      Format("[system] -->fclose(0x%08X)==0\n", fd) +
      Format("[system] fopen(%s, r) failed! Errno=%d\n", missing.c_str(), ENOENT);
  std::string log = ReadFileText(fDir / "activity.log");
  // Blank out the write's buffer address before comparing.
  size_t at = log.find("-->fwrite(0x");
  ASSERT_NE(at, std::string::npos) << log;
  // "-->fwrite(0x" has 12 characters, so the eight digits of the address start at offset 12.
  log.replace(at + 12, 8, "00000000");
  EXPECT_EQ(log, expected);
  EXPECT_EQ(FileMode(fDir / "activity.log"), 0600);
}

// A log named by a FIFO is refused without waiting for a reader (nor holding the log's
// lock while waiting): the lines go to standard output, the FIFO gets none.
TEST_F(ActivityLogTest, AFifoIsNotWaitedOnNorWrittenTo) {
  std::string fifo = fDir / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  setenv("QUIRNFILEACTIVITYLOG", fifo.c_str(), 1);
  // Nobody reads: a blocking open would never return (the child is ended by its alarm).
  EXPECT_EXIT(
      {
        alarm(120);
        ooFileIO_Close(ooFileIO_Open((fDir / "data").c_str(), "w"));
        exit(0);
      },
      testing::ExitedWithCode(0), "is not a regular file of this user: file activity is logged to standard output");
  // EXPECT_EXIT ran its statement in a child process, so the log is still unopened here and the
  // FIFO is judged anew, now with a reader.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  i32 fd = ooFileIO_Open((fDir / "data").c_str(), "w");
  ooFileIO_Close(fd);
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("-->fopen("), std::string::npos) << out;
  // Compared whole: the open and the close are both logged, yet the message comes once.
  EXPECT_EQ(err, fifo + " is not a regular file of this user: file activity is logged to standard output.\n");
  char byte;
  EXPECT_LE(read(reader, &byte, 1), 0) << "the FIFO's reader got a line";
  close(reader);
}

TEST_F(ActivityLogTest, NothingIsLoggedWithoutTheVariable) {
  unsetenv("QUIRNFILEACTIVITYLOG");
  i32 fd = ooFileIO_Open((fDir / "data").c_str(), "w");
  ooFileIO_Close(fd);
  EXPECT_FALSE(FileExists(fDir / "activity.log"));
}

}  // namespace
