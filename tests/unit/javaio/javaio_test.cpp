// The java.io descriptor operations: the native path (stack buffer or heap block, -Xjail
// mapping), opening, the argument order of array reads and writes, lengths and positions,
// available and skip, closing, and the FileDescriptor and NORQRandomAccessFile natives.
#include <fcntl.h>
#include <limits.h>
#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "natives/io/ooJavaIO.h"
#include "options/ooOptions.h"
#include "tests/unit/common/java_harness.h"

extern "C" {
// Declared by hand with C linkage. The symbol carries no parameter types, so the linker would not
// notice if these signatures drifted from the definitions.
ooObject* ooFileDescriptor_createSystemFD(i32 which);
i32 ooFileDescriptor_syncNative(ooObject* self);
}

namespace {

// Passes remove's result back to nftw, which stops at the first one that is not 0.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

// A fresh directory, removed with its contents.
struct Scratch {
  std::string fPath;
  Scratch() {
    char pattern[] = "/tmp/quirn-javaio-XXXXXX";
    // The X's are overwritten in place, which is why pattern is an array.
    fPath = mkdtemp(pattern);
  }
  // Contents go before their directory (FTW_DEPTH), and links are not followed (FTW_PHYS).
  ~Scratch() { nftw(fPath.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }
  std::string operator/(const std::string& name) const { return fPath + "/" + name; }
};

// The ASSERT macros need a void function; a failure here ends the helper but not the test that
// called it.
void writeFile(const std::string& path, const std::string& text) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, text.data(), text.size()), (ssize_t)text.size());
  close(fd);
}

// Object roots for the length of a test: the calls below allocate and may collect.
struct Held {
  ooObject* fSlots[2];
  ooGCFrame fFrame;
  Held() { ooGCFrame_Push(&fFrame, fSlots, sizeof fSlots); }
  ~Held() { ooLinkFrame_Pop(&fFrame); }
  // Returns the slot itself, not a copy. A test's alias such as descriptor is therefore the root,
  // and assigning to it is what keeps the new object alive.
  ooObject*& operator[](int index) { return fSlots[index]; }
};

// Runs body in a try frame; what it threw, "" when nothing.
template <typename F>
std::string Throws(F body) {
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught(body, &result);
  return result.Thrown();
}

// gtest builds one fixture object per test, so the VM is shared by the whole suite while each test
// has its own directory.
class JavaIOTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
  Scratch fDir;
};

// These match an exception without a message only. Where a message is expected, the test writes
// out the class, ": " and the text.
const char* const kIOE = "java/io/IOException";
const char* const kAIOOBE = "java/lang/ArrayIndexOutOfBoundsException";
const char* const kNPE = "java/lang/NullPointerException";

// A path fits the buffer together with its NUL as long as its length is below the buffer's size:
// 2047 characters and the NUL take 2048 bytes, while 2048 characters need one more.
TEST_F(JavaIOTest, NativePathsUseTheStackBufferBelowItsSizeAndAHeapBlockFromIt) {
  for (u32 length : {1u, 2047u, 2048u, 5000u}) {
    std::string text(length, 'p');
    // The odd first character would expose a copy that starts at the wrong place.
    text[0] = 'q';
    char buffer[kJavaIOPathBufferSize];
    char* path = 0;
    ooString* string = ooString_NewFromCString(text.c_str());
    EXPECT_EQ(Throws([&] { path = ooJavaIO_GetNativePath(0, string, buffer, sizeof buffer); }), "");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path == buffer, length < kJavaIOPathBufferSize) << length;
    EXPECT_EQ(std::string(path), text);
    // The buffer goes along because only a path that differs from it is a heap block to give back.
    ooJavaIO_FreeNativePath(path, buffer);
  }
  char buffer[16];
  EXPECT_EQ(Throws([&] { ooJavaIO_GetNativePath(0, 0, buffer, sizeof buffer); }), kNPE);
  // A File's own path when no String is given.
  Held held;
  held[0] = NewJavaObject("java/io/File");
  ooObject*& file = held[0];
  ASSERT_NE(file, nullptr);
  // The File exists but its path is still null, which counts as no path.
  EXPECT_EQ(Throws([&] { ooJavaIO_GetNativePath(file, 0, buffer, sizeof buffer); }), kNPE);
  ooWellKnown_SetObject(kWK_File_path, file, (ooObject*)JavaString("f.txt"));
  char* path = 0;
  EXPECT_EQ(Throws([&] { path = ooJavaIO_GetNativePath(file, 0, buffer, sizeof buffer); }), "");
  EXPECT_STREQ(path, "f.txt");
}

TEST_F(JavaIOTest, UnderAJailAbsolutePathsMapInsideAndEscapesAreRefused) {
  std::string jail = fDir / "jail";
  mkdir(jail.c_str(), 0700);
  mkdir((jail + "/in").c_str(), 0700);
  writeFile(fDir / "secret", "outside");
  // The option is global to the process, so the old value is put back before the test ends. The
  // option only borrows jail's characters, so it must not point at them once jail is gone.
  char* saved = ooOptions::sInstance.fJailPath;
  ooOptions::sInstance.fJailPath = const_cast<char*>(jail.c_str());
  char real[PATH_MAX];
  // Mapped paths come back with links resolved, so the expected ones are built on the jail's real
  // path.
  ASSERT_NE(realpath(jail.c_str(), real), nullptr);
  // Dots are folded before the answer: "/in/../in/./x" becomes "/in/x" under the jail.
  // "/in/../../secret" goes down one level and up two, which ends above the jail. Such a path
  // gives null, not an exception.
  struct Case {
    const char* path;
    std::string expected;  // "" when refused
  } cases[] = {
      {"/in/new.txt", std::string(real) + "/in/new.txt"},
      {"/in/../in/./x", std::string(real) + "/in/x"},
      {"/", real},
      {"relative/x", "relative/x"},  // relative paths stand as they are
      {"/../secret", ""},
      {"/in/../../secret", ""},
  };
  for (const Case& c : cases) {
    char buffer[kJavaIOPathBufferSize];
    // Not null at the start, so a null afterwards is the call's own answer.
    char* path = (char*)1;
    EXPECT_EQ(Throws([&] { path = ooJavaIO_GetNativePath(0, JavaString(c.path), buffer, sizeof buffer); }), "");
    if (c.expected.empty()) {
      EXPECT_EQ(path, nullptr) << c.path;
    } else {
      ASSERT_NE(path, nullptr) << c.path;
      EXPECT_EQ(std::string(path), c.expected);
      ooJavaIO_FreeNativePath(path, buffer);
    }
  }
  // Opening: a refused path is no file; a mapped one lands inside the jail.
  i32 fd = 0;
  // Joined to the jail, this path would lead to the secret file written above, which exists. The
  // -1 therefore comes from the refusal, not from a missing file.
  EXPECT_EQ(Throws([&] { fd = ooJavaIO_OpenPath(JavaString("/../secret"), "rb+"); }), "");
  EXPECT_EQ(fd, -1);
  EXPECT_EQ(Throws([&] { fd = ooJavaIO_OpenPath(JavaString("/in/made"), "wb+"); }), "");
  EXPECT_GE(fd, 0);
  close(fd);
  ooOptions::sInstance.fJailPath = saved;
  // Looks from outside, with the host's own path, to show where the file really landed.
  EXPECT_EQ(access((jail + "/in/made").c_str(), F_OK), 0);
}

// The modes act as in fopen: "rb+" needs an existing file, "wb+" makes one, and "ab+" would too
// but cannot without the parent directory. A directory must be turned away on purpose, because
// open() with O_RDONLY accepts one.
TEST_F(JavaIOTest, OpeningGivesMinusOneForWhatIsNoFileAndThrowsForNoPath) {
  writeFile(fDir / "f", "x");
  struct Case {
    std::string path;
    const char* mode;
    bool opens;
  } cases[] = {
      {fDir / "f", "rb", true},          {fDir / "missing", "rb", false}, {fDir / "missing", "rb+", false},
      {fDir / "made", "wb+", true},      {fDir.fPath, "rb", false},       {fDir / "no/such", "ab+", false},
  };
  for (const Case& c : cases) {
    i32 fd = -2;
    EXPECT_EQ(Throws([&] { fd = ooJavaIO_OpenPath(ooString_NewFromCString(c.path.c_str()), c.mode); }), "");
    EXPECT_EQ(fd >= 0, c.opens) << c.path << " " << c.mode;
    if (fd >= 0) close(fd);
  }
  // An empty path throws with an empty message, hence the ": " at the end; a null path throws with
  // no message at all.
  EXPECT_EQ(Throws([&] { ooJavaIO_OpenPath(JavaString(""), "rb"); }), "java/io/FileNotFoundException: ");
  EXPECT_EQ(Throws([&] { ooJavaIO_OpenPath(0, "rb"); }), "java/io/FileNotFoundException");
}

TEST_F(JavaIOTest, ArrayReadsCheckInOrderAndReadWhatFitsWhenTheFileHoldsNoMore) {
  writeFile(fDir / "f", "abcdef");
  int fd = open((fDir / "f").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  Held held;
  held[0] = NewJavaArray("[B", 4);
  // An alias of the rooted slot, seen as an array.
  ooArray*& array = (ooArray*&)held[0];
  ASSERT_NE(array, nullptr);
  // No call below can answer -7, so a value left over from here would show.
  i32 count = -7;
  // Length 0 answers 0 before anything else is looked at.
  EXPECT_EQ(Throws([&] { count = ooJavaIO_ReadBytes(-1, 0, 99, 0); }), "");
  EXPECT_EQ(count, 0);
  EXPECT_EQ(Throws([&] { ooJavaIO_ReadBytes(fd, 0, 0, 1); }), kNPE);
  // A bad descriptor throws here, although with length 0 the same descriptor went unnoticed.
  EXPECT_EQ(Throws([&] { ooJavaIO_ReadBytes(-1, array, 0, 1); }), kIOE);
  EXPECT_EQ(Throws([&] { ooJavaIO_ReadBytes(fd, array, -1, 1); }), kAIOOBE);
  // Six bytes left, room for three after offset 1: more asked than fits throws.
  EXPECT_EQ(Throws([&] { ooJavaIO_ReadBytes(fd, array, 1, 8); }), kAIOOBE);
  // An absolute seek, so it does not matter where the calls above left the position.
  lseek(fd, 3, SEEK_SET);
  // Three left: the read takes the room.
  EXPECT_EQ(Throws([&] { count = ooJavaIO_ReadBytes(fd, array, 1, 8); }), "");
  EXPECT_EQ(count, 3);
  // The bytes start at index 1, the offset asked for, and fill the array's last three places.
  EXPECT_EQ(std::string((char*)array->fByte + 1, 3), "def");
  // At the end of the file the answer is -1, not 0 and not an exception; the single-byte read
  // below does the same.
  EXPECT_EQ(Throws([&] { count = ooJavaIO_ReadBytes(fd, array, 0, 4); }), "");
  EXPECT_EQ(count, -1);
  EXPECT_EQ(Throws([&] { count = ooJavaIO_ReadByte(fd); }), "");
  EXPECT_EQ(count, -1);
  EXPECT_EQ(Throws([&] { ooJavaIO_ReadByte(-1); }), kIOE);
  close(fd);
}

TEST_F(JavaIOTest, ArrayWritesWriteEverythingAndReportFailures) {
  Held held;
  held[0] = NewJavaArray("[B", 20000);
  ooArray*& array = (ooArray*&)held[0];
  ASSERT_NE(array, nullptr);
  // 251 does not divide the usual block sizes, so blocks differ: index 0 holds 0 while index 8192
  // holds the byte 160. A block written twice or left out would spoil the comparison below.
  for (i32 i = 0; i < array->fLength; i++) array->fByte[i] = (i8)(i % 251);
  i32 count = 0;
  // Length 0 answers -1 at once, whatever else is wrong.
  EXPECT_EQ(Throws([&] { count = ooJavaIO_WriteBytes(-1, 0, -5, 0); }), "");
  EXPECT_EQ(count, -1);
  int fd = open((fDir / "w").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(Throws([&] { ooJavaIO_WriteBytes(fd, 0, 0, 1); }), kNPE);
  EXPECT_EQ(Throws([&] { ooJavaIO_WriteBytes(-1, array, 0, 1); }), kIOE);
  // 19999 + 2 = 20001 runs one past the array's 20000 bytes. The next call ends at exactly 20000
  // and is allowed.
  EXPECT_EQ(Throws([&] { ooJavaIO_WriteBytes(fd, array, 19999, 2); }), kAIOOBE);
  EXPECT_EQ(Throws([&] { count = ooJavaIO_WriteBytes(fd, array, 1, 19999); }), "");
  EXPECT_EQ(count, 19999);
  std::string expected((char*)array->fByte + 1, 19999);
  close(fd);
  // One byte larger than what was written, so a file that came out too long would be noticed.
  std::string got(20000, 0);
  fd = open((fDir / "w").c_str(), O_RDONLY);
  EXPECT_EQ(read(fd, &got[0], got.size()), 19999);
  got.resize(19999);
  // A plain truth test keeps a failure from printing both texts of 19999 bytes.
  EXPECT_TRUE(got == expected);
  // A descriptor open for reading refuses writes.
  EXPECT_EQ(Throws([&] { ooJavaIO_WriteBytes(fd, array, 0, 10); }), kIOE);
  EXPECT_EQ(Throws([&] { ooJavaIO_WriteByte(fd, 1); }), kIOE);
  close(fd);
}

TEST_F(JavaIOTest, SetLengthGrowsAndCutsKeepingThePointerWithinTheFile) {
  writeFile(fDir / "f", "0123456789");
  int fd = open((fDir / "f").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  // The steps build on each other, so their order matters: the file goes from 10 bytes to 16,
  // stays at 16, then shrinks to 8 and to 5.
  struct Step {
    i64 seekTo;
    i64 newLength;
    i64 length;   // after
    i64 pointer;  // after
  } steps[] = {
      {4, 16, 16, 4},   // grown: pointer kept
      {12, 16, 16, 12}, // the same length: nothing
      {12, 8, 8, 8},    // cut below the pointer: the pointer moves to the end
      {3, 5, 5, 3},     // cut above it: kept
  };
  for (const Step& s : steps) {
    EXPECT_EQ(Throws([&] {
                ooJavaIO_Seek(fd, s.seekTo);
                ooJavaIO_SetLength(fd, s.newLength);
              }),
              "");
    i64 length = -1, pointer = -1;
    EXPECT_EQ(Throws([&] {
                length = ooJavaIO_GetLength(fd);
                pointer = ooJavaIO_GetPosition(fd);
              }),
              "");
    EXPECT_EQ(length, s.length) << s.newLength;
    EXPECT_EQ(pointer, s.pointer) << s.newLength;
  }
  char grown[16];
  // pread leaves the file pointer alone. The first five bytes must still be the original ones
  // after all the growing and cutting.
  EXPECT_EQ(pread(fd, grown, 5, 0), 5);
  EXPECT_EQ(std::string(grown, 5), "01234");
  EXPECT_EQ(Throws([&] { ooJavaIO_Seek(fd, -1); }), kIOE);
  close(fd);
  // Cutting a file open for reading only fails; it is not reported done.
  fd = open((fDir / "f").c_str(), O_RDONLY);
  // The file has 5 bytes by now, so 1 is a cut and 50 is growth; both must fail and leave the size
  // at 5.
  EXPECT_EQ(Throws([&] { ooJavaIO_SetLength(fd, 1); }), kIOE);
  EXPECT_EQ(Throws([&] { ooJavaIO_SetLength(fd, 50); }), kIOE);
  close(fd);
  struct stat info;
  stat((fDir / "f").c_str(), &info);
  EXPECT_EQ(info.st_size, 5);
}

TEST_F(JavaIOTest, AvailableAndSkipOnFilesAndPipes) {
  writeFile(fDir / "f", "abcdef");
  int fd = open((fDir / "f").c_str(), O_RDONLY);
  i32 available = -1;
  i64 skipped = -1;
  EXPECT_EQ(Throws([&] { available = ooJavaIO_Available(fd); }), "");
  EXPECT_EQ(available, 6);
  // Only six bytes were left, yet all 10 are reported: skipping moves the position, even past the
  // end. What is left would then be 6 - 10 = -4, which is given as 0.
  EXPECT_EQ(Throws([&] { skipped = ooJavaIO_Skip(fd, 10); }), "");
  EXPECT_EQ(skipped, 10);
  EXPECT_EQ(Throws([&] { available = ooJavaIO_Available(fd); }), "");
  EXPECT_EQ(available, 0);  // past the end: never negative
  // From position 10 this would land at -1. The refusal leaves the position where it was, since
  // the next skip of -10 still reaches exactly 0.
  EXPECT_EQ(Throws([&] { ooJavaIO_Skip(fd, -11); }), kIOE);
  EXPECT_EQ(Throws([&] { skipped = ooJavaIO_Skip(fd, -10); }), "");
  EXPECT_EQ(skipped, -10);
  close(fd);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  ASSERT_EQ(write(pipeEnds[1], "xyz", 3), 3);
  // A pipe has no length or position, so the answer is the number of bytes waiting in it, and
  // skipping, which needs a seek, throws.
  EXPECT_EQ(Throws([&] { available = ooJavaIO_Available(pipeEnds[0]); }), "");
  EXPECT_EQ(available, 3);
  EXPECT_EQ(Throws([&] { ooJavaIO_Skip(pipeEnds[0], 1); }), kIOE);
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  // A closed descriptor has 0 bytes available and does not throw, unlike a read from it.
  EXPECT_EQ(Throws([&] { available = ooJavaIO_Available(-1); }), "");
  EXPECT_EQ(available, 0);
}

TEST_F(JavaIOTest, DescriptorObjectsCloseOnceAndKeepTheStandardDescriptors) {
  Held held;
  ooObject*& descriptor = held[0];
  EXPECT_EQ(Throws([&] { descriptor = ooJavaIO_NewFileDescriptor(-1, 1); }), "");
  ASSERT_NE(descriptor, nullptr);
  // The second argument decides what a closed or null descriptor does: 1 throws, 0 quietly answers
  // -1.
  EXPECT_EQ(Throws([&] { ooJavaIO_GetFD(descriptor, 1); }), kIOE);
  EXPECT_EQ(Throws([&] { ooJavaIO_GetFD(0, 1); }), kNPE);
  EXPECT_EQ(ooJavaIO_GetFD(0, 0), -1);
  EXPECT_EQ(Throws([&] { ooJavaIO_SetFD(0, 3); }), kNPE);
  int fd = open((fDir / "c").c_str(), O_RDWR | O_CREAT, 0600);
  ooJavaIO_SetFD(descriptor, fd);
  EXPECT_EQ(ooFileDescriptor_syncNative(descriptor), 0);
  // The first close sets the object's number to -1, so the second finds nothing to close. Null is
  // accepted as well.
  EXPECT_EQ(Throws([&] {
              ooJavaIO_CloseFD(descriptor);
              ooJavaIO_CloseFD(descriptor);
              ooJavaIO_CloseFD(0);
            }),
            "");
  EXPECT_EQ(ooJavaIO_GetFD(descriptor, 0), -1);
  // Asks the system itself, since the object saying -1 does not prove that the descriptor was
  // closed.
  EXPECT_EQ(fcntl(fd, F_GETFD), -1);  // closed
  EXPECT_EQ(ooFileDescriptor_syncNative(descriptor), -1);
  // A standard descriptor is marked closed but stays open.
  ooJavaIO_SetFD(descriptor, 2);
  ooJavaIO_CloseFD(descriptor);
  EXPECT_EQ(ooJavaIO_GetFD(descriptor, 0), -1);
  EXPECT_NE(fcntl(2, F_GETFD), -1);
  for (i32 which : {0, 1, 2}) {
    ooObject* system = 0;
    EXPECT_EQ(Throws([&] { system = ooFileDescriptor_createSystemFD(which); }), "");
    EXPECT_EQ(ooJavaIO_GetFD(system, 0), which);
  }
  // 3 and -1 lie just outside the three standard descriptors on either side.
  EXPECT_EQ(Throws([&] { ooFileDescriptor_createSystemFD(3); }), kIOE);
  EXPECT_EQ(Throws([&] { ooFileDescriptor_createSystemFD(-1); }), kIOE);
}

TEST_F(JavaIOTest, NORQRandomAccessFileServesItsRowsWithRandomAccessFilesFunctions) {
  writeFile(fDir / "n", "abcdef");
  ooString* path = JavaString((fDir / "n").c_str());
  JavaResult r = CallStatic("jio/Norq", "probe", "(Ljava/lang/String;J)Ljava/lang/String;", (ooObject*)path, (i64)2);
  // 6 is the file's length, 99 the code of "c" at offset 2, and 3 the offset after that byte.
  EXPECT_EQ(JavaText(r.Object()), "6:99:3");
  // No frame roots path, so the string is made again for each call and does not have to survive a
  // collection during the one before.
  path = JavaString((fDir / "n").c_str());
  r = CallStatic("jio/Norq", "probe", "(Ljava/lang/String;J)Ljava/lang/String;", (ooObject*)path, (i64)0);
  EXPECT_EQ(r.Thrown(), kAIOOBE);
  // openFile: read-write creates a missing file; read-only does not.
  path = JavaString((fDir / "made").c_str());
  r = CallStatic("norq/nwt/NORQRandomAccessFile", "openFile", "(Ljava/lang/String;Z)Ljava/io/FileDescriptor;",
                 (ooObject*)path, 1);
  i32 fd = ooJavaIO_GetFD(r.Object(), 0);
  EXPECT_GE(fd, 0);
  close(fd);
  path = JavaString((fDir / "absent").c_str());
  r = CallStatic("norq/nwt/NORQRandomAccessFile", "openFile", "(Ljava/lang/String;Z)Ljava/io/FileDescriptor;",
                 (ooObject*)path, 0);
  // The message is the path that was asked for.
  EXPECT_EQ(r.Thrown(), "java/io/FileNotFoundException: " + (fDir / "absent"));
}

}  // namespace
