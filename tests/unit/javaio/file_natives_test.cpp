// The java.io.File natives where they depart from a plain reading of their OS calls: kinds by
// the whole file-type field, the one exclusive create, the dangling link's absolute path, the
// access time kept by setLastModified, the listing's null cases, and the path-text tests.
#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

#include "engine/ooWellKnown.h"
#include "natives/io/ooFileNatives.h"
#include "objects/ooArray.h"
#include "objects/ooString.h"
#include "tests/unit/common/java_harness.h"

namespace {

// Deletes one entry for nftw: remove() takes files and empty directories alike, and a result other
// than 0 would stop the walk there.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

// Owns one directory under /tmp. As a fixture member it is made anew for each test, so no test
// sees another's files.
struct Scratch {
  std::string fPath;
  Scratch() {
    char pattern[] = "/tmp/quirn-file-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array, not a
    // pointer to a literal.
    fPath = mkdtemp(pattern);
  }
  // FTW_DEPTH gives a directory after its contents, when it is empty and can go. FTW_PHYS keeps
  // the walk from following links, so a link is removed and not what it points to.
  ~Scratch() { nftw(fPath.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }
  std::string operator/(const std::string& name) const { return fPath + "/" + name; }
};

// Returns void because the ASSERT macros leave with a bare return. A failed one ends only this
// helper; the calling test runs on.
void writeFile(const std::string& path, const std::string& text) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, text.data(), text.size()), (ssize_t)text.size());
  close(fd);
}

// Tells a missing file, "<missing>", from an empty one, "". At most 256 bytes come back, so it
// suits short texts only.
std::string readFile(const std::string& path) {
  char buffer[256];
  int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return "<missing>";
  ssize_t n = read(fd, buffer, sizeof buffer);
  close(fd);
  return std::string(buffer, n < 0 ? 0 : (size_t)n);
}

// A null string becomes "<null>", so a wrong null shows up as a failed comparison.
std::string text(ooString* string) { return string == 0 ? "<null>" : std::string(ooString_EnsureUTF8(string)); }

// Gives the class of what body threw, followed by ": " and the message when there is one, or ""
// when nothing was thrown. Results leave body through variables captured by reference.
template <typename F>
std::string Throws(F body) {
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught(body, &result);
  return result.Thrown();
}

// A java.io.File held in a GC frame for the test's length, its path set directly.
struct FileObject {
  // Two slots, so a test can hold a second object, such as a rename's target, without dropping the
  // first.
  ooObject* fSlots[2];
  ooGCFrame fFrame;
  FileObject() { ooGCFrame_Push(&fFrame, fSlots, sizeof fSlots); }
  ~FileObject() { ooLinkFrame_Pop(&fFrame); }
  // Replaces whatever the slot held. The new File is in its slot before the path string is
  // allocated, so a collection at that moment finds it rooted. The natives get the text exactly as
  // given, even "" or "a/../b".
  ooObject* Make(const std::string& path, int slot = 0) {
    fSlots[slot] = NewJavaObject("java/io/File");
    ooWellKnown_SetObject(kWK_File_path, fSlots[slot], (ooObject*)ooString_NewFromCString(path.c_str()));
    return fSlots[slot];
  }
};

class FileNativesTest : public testing::Test {
 protected:
  // Runs once, before the first fixture object is built, so the VM is up when FileObject pushes
  // its frame.
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
  Scratch fDir;
  FileObject fFile;
};

// The type bits overlap: S_IFSOCK (0140000) and S_IFLNK (0120000) both contain S_IFREG (0100000).
// A test of that single bit would take the socket for a plain file, so the field has to be masked
// with S_IFMT and compared whole.
TEST_F(FileNativesTest, KindsCompareTheWholeFileTypeField) {
  writeFile(fDir / "plain", "x");
  mkdir((fDir / "dir").c_str(), 0700);
  mkfifo((fDir / "fifo").c_str(), 0600);
  int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  struct sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  std::string socketPath = fDir / "sock";
  // Strictly less, to leave room for the NUL that strcpy adds.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  strcpy(address.sun_path, socketPath.c_str());
  // Binding is what creates the socket's entry in the directory.
  ASSERT_EQ(bind(sock, (struct sockaddr*)&address, sizeof address), 0);
  // The target is relative to the link's own directory, not to the working directory. In the table
  // the link is both a file and a link: the first answer follows it, the second does not.
  symlink("plain", (fDir / "link").c_str());
  struct Case {
    std::string path;
    i32 isFile, isDirectory, isLink, exists;
  } cases[] = {
      {fDir / "plain", 1, 0, 0, 1}, {fDir / "dir", 0, 1, 0, 1},  {fDir / "fifo", 0, 0, 0, 1},
      {fDir / "sock", 0, 0, 0, 1},  {"/dev/null", 0, 0, 0, 1},   {fDir / "link", 1, 0, 1, 1},
      {fDir / "none", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ooObject* file = fFile.Make(c.path);
    EXPECT_EQ(ooFile_isFileNative(file), c.isFile) << c.path;
    EXPECT_EQ(ooFile_isDirectoryNative(fFile.fSlots[0]), c.isDirectory) << c.path;
    EXPECT_EQ(ooFile_isLinkNative(fFile.fSlots[0]), c.isLink) << c.path;
    EXPECT_EQ(ooFile_nativeExists(fFile.fSlots[0]), c.exists) << c.path;
  }
  close(sock);
}

TEST_F(FileNativesTest, CreateNewFileIsOneExclusiveCreate) {
  writeFile(fDir / "old", "keep");
  // Starts at -1, which is neither answer, so the 0 below must come from the call.
  i32 created = -1;
  EXPECT_EQ(Throws([&] { created = ooFile_createNewFileNative(fFile.Make(fDir / "old")); }), "");
  EXPECT_EQ(created, 0);
  EXPECT_EQ(readFile(fDir / "old"), "keep");
  EXPECT_EQ(Throws([&] { created = ooFile_createNewFileNative(fFile.Make(fDir / "new")); }), "");
  EXPECT_EQ(created, 1);
  EXPECT_EQ(readFile(fDir / "new"), "");
  // A dangling link is not followed into a new file.
  symlink((fDir / "target").c_str(), (fDir / "dangling").c_str());
  EXPECT_EQ(Throws([&] { created = ooFile_createNewFileNative(fFile.Make(fDir / "dangling")); }), "");
  EXPECT_EQ(created, 0);
  // access fails because the link's target was not created.
  EXPECT_NE(access((fDir / "target").c_str(), F_OK), 0);
  // A missing parent directory answers 0 too, and throws nothing.
  EXPECT_EQ(Throws([&] { created = ooFile_createNewFileNative(fFile.Make(fDir / "no/such")); }), "");
  EXPECT_EQ(created, 0);
  // The text ends in ": " because the exception carries an empty message.
  EXPECT_EQ(Throws([&] { ooFile_createNewFileNative(fFile.Make("")); }), "java/io/FileNotFoundException: ");
  EXPECT_EQ(Throws([&] { ooFile_createNewFileNative(0); }), "java/lang/NullPointerException");
}

TEST_F(FileNativesTest, AbsolutePathsOfLinksFilesAndRelativePaths) {
  writeFile(fDir / "real", "x");
  symlink("real", (fDir / "good").c_str());
  symlink("nowhere", (fDir / "dangling").c_str());
  char resolved[PATH_MAX];
  ASSERT_NE(realpath(fDir.fPath.c_str(), resolved), nullptr);
  // The temporary directory may itself be reached through a link, so the resolved link is compared
  // with the resolved directory. The other expectations keep the directory as it was given.
  std::string real = resolved;
  ooString* result = 0;
  EXPECT_EQ(Throws([&] { result = ooFile_getAbsolutePathNative(fFile.Make(fDir / "good")); }), "");
  EXPECT_EQ(text(result), real + "/real");
  // A link realpath cannot resolve keeps its own path.
  EXPECT_EQ(Throws([&] { result = ooFile_getAbsolutePathNative(fFile.Make(fDir / "dangling")); }), "");
  EXPECT_EQ(text(result), fDir / "dangling");
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // A relative path is only put behind the working directory; its ".." stays in.
  EXPECT_EQ(Throws([&] { result = ooFile_getAbsolutePathNative(fFile.Make("a/../b")); }), "");
  EXPECT_EQ(text(result), std::string(cwd) + "/a/../b");
  // A directory is expected to throw here, while a plain file gets its own path back.
  EXPECT_EQ(Throws([&] { ooFile_getCanonicalPathNative(fFile.Make(fDir.fPath)); }), "java/io/IOException");
  EXPECT_EQ(Throws([&] { result = ooFile_getCanonicalPathNative(fFile.Make(fDir / "real")); }), "");
  EXPECT_EQ(text(result), fDir / "real");
}

TEST_F(FileNativesTest, SetLastModifiedKeepsTheAccessTimeAndTimesAreWholeSeconds) {
  std::string path = fDir / "t";
  writeFile(path, "x");
  // Access time first, then modification time, far enough apart that a mix-up would show.
  struct timeval times[2] = {{1000000, 0}, {2000000, 0}};
  ASSERT_EQ(utimes(path.c_str(), times), 0);
  ooObject* file = fFile.Make(path);
  // 1500 ms is stored as 1 s and 500000000 ns. Reading it back gives 1000, since only the whole
  // second counts.
  EXPECT_EQ(ooFile_setLastModifiedNative(file, 1500), 1);
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_atime, 1000000);
  EXPECT_EQ(info.st_mtime, 1);
  EXPECT_EQ(info.st_mtim.tv_nsec, 500000000);
  EXPECT_EQ(ooFile_lastModifiedNative(fFile.fSlots[0]), 1000);
  EXPECT_EQ(ooFile_setLastModifiedNative(fFile.Make(fDir / "none"), 1500), 0);
  EXPECT_EQ(ooFile_lastModifiedNative(fFile.fSlots[0]), 0);
}

TEST_F(FileNativesTest, ListingGivesNullForEmptyDirectoriesAndFilesAndSkipsDots) {
  mkdir((fDir / "empty").c_str(), 0700);
  writeFile(fDir / "f", "x");
  writeFile(fDir / ".h", "x");
  // Starts as a non-null value, so the null below must come from the call.
  ooArray* names = (ooArray*)1;
  EXPECT_EQ(Throws([&] { names = ooFile_listNative(fFile.Make(fDir / "empty")); }), "");
  EXPECT_EQ(names, nullptr);
  EXPECT_EQ(Throws([&] { names = ooFile_listNative(fFile.Make(fDir / "f")); }), "");
  EXPECT_EQ(names, nullptr);
  EXPECT_EQ(Throws([&] { names = ooFile_listNative(fFile.Make(fDir.fPath)); }), "");
  ASSERT_NE(names, nullptr);
  std::string seen;
  // The brackets mark where each name ends; without them a search for "." would also hit ".h".
  for (i32 i = 0; i < names->fLength; i++) seen += "<" + text((ooString*)names->fObject[i]) + ">";
  EXPECT_EQ(names->fLength, 3) << seen;
  EXPECT_NE(seen.find("<.h>"), std::string::npos);
  EXPECT_NE(seen.find("<empty>"), std::string::npos);
  EXPECT_EQ(seen.find("<.>"), std::string::npos);
  EXPECT_EQ(seen.find("<..>"), std::string::npos);
}

TEST_F(FileNativesTest, ListingTakesMoreThanOneTableOfNames) {
  // Empty files will do, since only the names are counted.
  for (int i = 0; i < 1100; i++) writeFile(fDir / std::to_string(i), "");
  ooArray* names = 0;
  EXPECT_EQ(Throws([&] { names = ooFile_listNative(fFile.Make(fDir.fPath)); }), "");
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->fLength, 1100);
}

// A leading slash, a backslash or a letter with a colon makes a path absolute, so "C:" is and "C"
// is not. A dot counts as hidden at the start of the text or after a slash, so "./a" is hidden
// although its last name is not; the dot inside "a.b" does not count.
TEST_F(FileNativesTest, PathTextTests) {
  struct Case {
    const char* path;
    i32 absolute, hidden;
  } cases[] = {
      {"/x", 1, 0},         {"\\x", 1, 0},       {"C:", 1, 0},   {"C:/x", 1, 0}, {"C:\\x", 1, 0},
      {"C", 0, 0},          {"x/y", 0, 0},       {"./a", 0, 1},  {"../a", 0, 1}, {"/home/user/.keystore", 1, 1},
      {"/home/user/a.b", 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ooFile_isAbsoluteNative(fFile.Make(c.path)), c.absolute) << c.path;
    EXPECT_EQ(ooFile_isHiddenNative(fFile.fSlots[0]), c.hidden) << c.path;
  }
  // This File never had its path set, so the path is null.
  EXPECT_EQ(Throws([&] { ooFile_nativeExists(NewJavaObject("java/io/File")); }), "java/lang/NullPointerException");
}

TEST_F(FileNativesTest, DeleteRenameAndPermissions) {
  mkdir((fDir / "d").c_str(), 0700);
  writeFile(fDir / "d/f", "x");
  // The directory still holds f, so deleting it fails; once the rename has moved f out, the same
  // call succeeds.
  EXPECT_EQ(ooFile_deleteNative(fFile.Make(fDir / "d")), 0);
  EXPECT_EQ(ooFile_renameToNative(fFile.Make(fDir / "d/f"), fFile.Make(fDir / "g", 1)), 1);
  EXPECT_EQ(readFile(fDir / "g"), "x");
  EXPECT_EQ(ooFile_deleteNative(fFile.Make(fDir / "d")), 1);
  EXPECT_EQ(Throws([&] { ooFile_renameToNative(fFile.Make(fDir / "g"), 0); }), "java/lang/NullPointerException");
  chmod((fDir / "g").c_str(), 0600);
  // With 0 as the last argument the execute bit goes to owner, group and others: 0600 | 0111 =
  // 0711.
  EXPECT_EQ(ooFile_setExecNative(fFile.Make(fDir / "g"), 1, 0), 1);
  struct stat info;
  ASSERT_EQ(stat((fDir / "g").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0711u);
  // Takes away every write bit: 0711 without 0222 is 0511.
  EXPECT_EQ(ooFile_setReadOnlyNative(fFile.fSlots[0]), 1);
  ASSERT_EQ(stat((fDir / "g").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0511u);
  EXPECT_EQ(ooFile_canWriteNative(fFile.fSlots[0]), 0);
  EXPECT_EQ(ooFile_setWriteNative(fFile.fSlots[0], 1, 1), 1);
  EXPECT_EQ(ooFile_canWriteNative(fFile.fSlots[0]), 1);
}

TEST_F(FileNativesTest, PathResolverNullsAndTheDescriptorProxy) {
  // The getters answer null for a null object, and setting on null does nothing and throws
  // nothing.
  EXPECT_EQ(ooPathResolver_getFileProxy(0), nullptr);
  EXPECT_EQ(ooPathResolver_getDescriptorProxy(0), nullptr);
  EXPECT_EQ(Throws([&] { ooPathResolver_setProxy(0, 0); }), "");
  ooObject* file = fFile.Make("x");
  EXPECT_EQ(ooPathResolver_getFileProxy(file), nullptr);
  fFile.fSlots[0] = NewJavaObject("java/io/FileDescriptor");
  fFile.fSlots[1] = NewJavaObject("java/lang/Object");
  // Any object will do for the VM: it only holds the reference.
  ooPathResolver_setProxy(fFile.fSlots[0], fFile.fSlots[1]);
  EXPECT_EQ(ooPathResolver_getDescriptorProxy(fFile.fSlots[0]), fFile.fSlots[1]);
  // Setting null clears the proxy.
  ooPathResolver_setProxy(fFile.fSlots[0], 0);
  EXPECT_EQ(ooPathResolver_getDescriptorProxy(fFile.fSlots[0]), nullptr);
}

}  // namespace
