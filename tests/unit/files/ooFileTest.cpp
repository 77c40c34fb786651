// ooFile over a small fixture file, the registry of open files with its close-all at exit,
// and the -Xjail confinement of names.
#include "platform/ooFile.h"

#include "engine/ooCatchHandler.h"
#include "options/ooOptions.h"
#include "platform/ooFileList.h"
#include "platform/ooJail.h"
#include "platform/ooThreadUnix.h"
#include "tests/unit/files/ooTestSupport.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs body under a try frame on a thread record; the "const char*" text thrown, or "".
template <typename Body>
std::string CatchConstText(Body body) {
  ooThreadQueue::CreateLock();
  if (ooThread_GetCurrent() == nullptr) ooThreadUnix_InitializePrimordial();
  // Static storage is untouched by the jump back to SetJmp, whereas a local held in a register
  // could be lost. Each Body type has its own pointer.
  static Body* sBody;
  sBody = &body;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // The first return is 0 and runs the body. A throw returns here again with another value and
  // goes on below the if, so the handler is popped once on either path.
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    (*sBody)();
    ooCatchHandler_Pop(&handler);
    return "";
  }
  ooCatchHandler_Pop(&handler);
  // fValue is text only for this type. Another thrown type also gives "", so an empty result alone
  // does not prove that nothing was thrown.
  return ooCatchHandler_IsType(&handler, kCatchTypeConstText) ? (const char*)handler.fValue : "";
}

TEST(FileTest, ReadSeekAndLength) {
  TempDir dir;
  std::string path = dir / "hello";
  WriteFileText(path, "hello world");
  ooFile* file = new ooFile(path.c_str(), true);
  ASSERT_TRUE(file->OpenForRead(false));
  EXPECT_TRUE(file->Open("rb"));  // already open
  EXPECT_EQ(file->SetPosition(2), 2);
  EXPECT_EQ(file->GetLength(), 11);
  EXPECT_EQ(file->GetPosition(), 2);  // the length leaves the position alone
  // Five back from the end of 11 bytes is 6, where "world" starts. Reading it moves the position
  // to 11, so the step of -11 below arrives at 0.
  EXPECT_EQ(file->SeekFromEnd(-5), 6);
  char word[6] = {0};
  EXPECT_EQ(file->Read(word, 5), 5);
  EXPECT_STREQ(word, "world");
  EXPECT_EQ(file->SeekFromCurrent(-11), 0);
  // -1 is no valid origin: the call fails instead of falling back to one.
  EXPECT_EQ(file->Seek(0, -1), -1);
  delete file;
}

TEST(FileTest, ReadAllGivesTheWholeFile) {
  TempDir dir;
  std::string path = dir / "data";
  // The length is given because the text holds a zero byte; without it the string would end after
  // "ab".
  WriteFileText(path, std::string("ab\0cd", 5));
  ooFile* file = new ooFile(path.c_str(), true);
  u64 size = 99;
  u8* block = file->ReadAll(&size, true);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(size, 5u);
  // Six bytes are compared though the size is 5: with true, ReadAll adds a zero byte that the size
  // leaves out.
  EXPECT_EQ(memcmp(block, "ab\0cd\0", 6), 0);
  ooFile_FreeBlock(block);
  EXPECT_FALSE(file->IsOpen());  // opened here, closed again

  ASSERT_TRUE(file->OpenForRead(false));
  file->SetPosition(3);
  block = file->ReadAll(&size, false);  // from the start, whatever the position
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(memcmp(block, "ab\0cd", 5), 0);
  ooFile_FreeBlock(block);
  // ReadAll closes only what it opened itself; a file opened by the caller stays open.
  EXPECT_TRUE(file->IsOpen());
  delete file;

  ooFile* missing = new ooFile((dir / "missing").c_str(), true);
  EXPECT_EQ("File not Found!", CatchConstText([&] { missing->ReadAll(&size, true); }));
  EXPECT_FALSE(missing->IsOpen());
  delete missing;
}

TEST(FileTest, OpenModesExistsAndNames) {
  TempDir dir;
  std::string path = dir / "made";
  char name[PATH_MAX];
  strcpy(name, path.c_str());
  ooFile* file = new ooFile(name, true);
  name[0] = 0;  // the file holds its own copy
  EXPECT_EQ(file->GetName(), path);
  EXPECT_FALSE(file->Exists());
  // A missing file makes OpenForRead throw a text, where a plain Open that fails returns false.
  EXPECT_EQ("File not Found!", CatchConstText([&] { file->OpenForRead(false); }));
  EXPECT_FALSE(file->IsOpen());
  ASSERT_TRUE(file->OpenForWrite(false));  // "rwb": created
  file->Close();
  EXPECT_FALSE(file->IsOpen());
  EXPECT_TRUE(file->Exists());
  // Exists must not leave the file open behind it.
  EXPECT_FALSE(file->IsOpen());
  delete file;

  ooFile* borrowed = new ooFile(path.c_str(), false);
  // Both sides are character pointers, so addresses are compared: with false the name is not
  // copied and must outlive the file.
  EXPECT_EQ(borrowed->GetName(), path.c_str());
  delete borrowed;
}

TEST(FileListTest, CloseAllClosesEveryRegisteredFileAndDropsTheList) {
  TempDir dir;
  i32 fds[3];
  for (int i = 0; i < 3; i++) {
    std::string path = dir / ("f" + std::to_string(i));
    WriteFileText(path, "x");
    ooFile* file = new ooFile(path.c_str(), true);
    ASSERT_TRUE(file->OpenForRead(false));
    // The descriptors are noted here so that the check after CloseAll need not touch the file
    // objects.
    fds[i] = file->GetFD();
  }
  ASSERT_NE(ooFileList::GetInstance(false), nullptr);
  ooFileList::CloseAll();
  for (i32 fd : fds) EXPECT_FALSE(IsDescriptorOpen(fd)) << fd;
  // With false, GetInstance does not create a list, so null shows that the old one is gone.
  EXPECT_EQ(ooFileList::GetInstance(false), nullptr);

  ooFile* later = new ooFile("later", false);  // starts a new list
  ooFileList* list = ooFileList::GetInstance(false);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), 1u);
  EXPECT_EQ(list->At(0), later);
  delete later;
  // Deleting the last file empties the list but does not drop it, so the pointer can still be
  // used.
  EXPECT_EQ(list->Count(), 0u);
}

TEST(FileListTest, ListGrowsAndKeepsOrderOnRemoval) {
  // Files registered by earlier tests would shift the counts and indexes below.
  ooFileList::CloseAll();
  ooFile* files[45];
  for (int i = 0; i < 45; i++) files[i] = new ooFile("f", false);
  ooFileList* list = ooFileList::GetInstance(false);
  ASSERT_EQ(list->Count(), 45u);
  EXPECT_EQ(list->At(44), files[44]);
  EXPECT_EQ(list->At(45), nullptr);
  // Removal closes the gap: index 19 stays, 21 moves to 20, and the last one goes from 44 to 43.
  delete files[20];
  EXPECT_EQ(list->Count(), 44u);
  EXPECT_EQ(list->At(19), files[19]);
  EXPECT_EQ(list->At(20), files[21]);
  EXPECT_EQ(list->At(43), files[44]);
  ooFileList::CloseAll();
}

// Builds a jail beside an outside directory, with links that stay in, lead out, or lead to a
// missing outside file. The jail option is global, so it is saved and restored around each test.
class JailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fJail = fDir / "jail";
    fOutside = fDir / "outside";
    mkdir(fJail.c_str(), 0700);
    mkdir((fJail + "/etc").c_str(), 0700);
    mkdir(fOutside.c_str(), 0700);
    WriteFileText(fJail + "/etc/passwd", "jailed");
    WriteFileText(fOutside + "/secret", "secret");
    WriteFileText(fDir / "x", "above");
    symlink(fOutside.c_str(), (fJail + "/out").c_str());
    symlink((fOutside + "/new").c_str(), (fJail + "/dangling").c_str());
    symlink((fJail + "/etc").c_str(), (fJail + "/inner").c_str());
    fSavedJail = ooOptions::sInstance.fJailPath;
    // The option borrows the string's buffer, so fJail must not change until TearDown has put the
    // old pointer back.
    ooOptions::sInstance.fJailPath = const_cast<char*>(fJail.c_str());
  }
  void TearDown() override { ooOptions::sInstance.fJailPath = fSavedJail; }

  TempDir fDir;
  std::string fJail, fOutside;
  char* fSavedJail;
};

// Absolute and relative names both start at the jail's root. A ".." above that root is refused,
// not held at the root as chroot would: "/etc/../../outside/secret" goes down one level and up
// two.
TEST_F(JailTest, NamesMapInsideTheJailAndEscapesAreRefused) {
  struct Case {
    const char* name;
    const char* mapped;  // under the jail, or 0 when refused
  } cases[] = {
      {"/etc/passwd", "/etc/passwd"},
      {"etc/passwd", "/etc/passwd"},
      {"/etc/../etc/./passwd", "/etc/passwd"},
      {"/inner/passwd", "/etc/passwd"},  // a link that stays inside
      {"/etc/new", "/etc/new"},          // a name still to be created
      {"/", ""},
      {"../x", 0},
      {"/../x", 0},
      {"/etc/../../outside/secret", 0},
      {"/out/secret", 0},  // a link that points outside
      {"/out", 0},
      {"/dangling", 0},  // a link to a file outside that does not exist yet
      {"", 0},
  };
  for (const Case& c : cases) {
    char buffer[PATH_MAX];
    // Cleared so that a refusal has to set errno itself.
    errno = 0;
    const char* result = ooJail_MapPath(c.name, buffer, sizeof buffer);
    if (c.mapped != 0) {
      ASSERT_NE(result, nullptr) << c.name << " errno " << errno;
      EXPECT_EQ(std::string(result), fJail + c.mapped) << c.name;
    } else {
      EXPECT_EQ(result, nullptr) << c.name << " -> " << (result ? result : "");
      EXPECT_NE(errno, 0) << c.name;
    }
  }
}

TEST_F(JailTest, FilesOpenThroughTheJail) {
  ooFile* passwd = new ooFile("/etc/passwd", false);
  u64 size;
  u8* block = passwd->ReadAll(&size, true);
  ASSERT_NE(block, nullptr);
  // The text can be compared as a string because ReadAll was asked for the closing zero byte.
  // "jailed" shows that the system's own /etc/passwd was not read.
  EXPECT_STREQ(reinterpret_cast<char*>(block), "jailed");
  ooFile_FreeBlock(block);
  delete passwd;

  ooFile* created = new ooFile("/made", false);
  EXPECT_TRUE(created->Open("w"));
  delete created;
  EXPECT_TRUE(FileExists(fJail + "/made"));

  // Opened with "w+", which would truncate or create whatever it reached, so the checks after the
  // loop would show an escape.
  const char* refused[] = {"../x", "/out/secret", "/dangling"};
  for (const char* name : refused) {
    ooFile* file = new ooFile(name, false);
    EXPECT_FALSE(file->Open("w+")) << name;
    EXPECT_FALSE(file->Exists()) << name;
    delete file;
  }
  EXPECT_EQ(ReadFileText(fDir / "x"), "above");
  EXPECT_EQ(ReadFileText(fOutside + "/secret"), "secret");
  EXPECT_FALSE(FileExists(fOutside + "/new"));
}

TEST(JailOffTest, NamesPassUnchangedWithoutAJail) {
  // Holds only because JailTest restores the option after each of its tests.
  ASSERT_EQ(ooOptions::sInstance.fJailPath, nullptr);
  char buffer[16];
  const char* name = "../anything";
  // Addresses are compared: without a jail the name itself comes back, so callers must use the
  // result and not the buffer.
  EXPECT_EQ(ooJail_MapPath(name, buffer, sizeof buffer), name);
}

}  // namespace
