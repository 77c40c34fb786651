// The class path and its sources: duplicates, the boot rule, the shared class buffer,
// directory file naming (and names that would leave the directory), resource paths, path
// lists, archive sources with their bundles, and the String[] of paths.
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <pthread.h>
#include <unistd.h>

#include "../qar/qar_builder.h"
#include "classes/ooArrayClass.h"
#include "classes/ooDirectoryEntry.h"
#include "classes/ooJarFile.h"
#include "classes/ooQARFile.h"
#include "classpath_support.h"
#include "memory/ooMemory.h"
#include "objects/ooArray.h"
#include "options/ooOptions.h"
#include "options/ooPropertyList.h"

namespace {

// The directory need not exist: several tests pass paths they never create, because they look only
// at the path text and the order of the sources.
ooClassSource* NewDirectorySource(const std::string& dir, bool isBoot) {
  ooDirectoryEntry* entry = new ooDirectoryEntry();
  entry->Open(dir.c_str(), TestNameSpace());
  return new ooDirectoryClassSource(entry, isBoot);
}

// Looks a class up through the class path into a fresh shared buffer; "" when not found.
std::string FindClass(const char* name, bool bootOnly, int* outBoot = nullptr) {
  // FindClass uses three of its arguments both ways. The length goes in as the buffer's capacity
  // and comes back as the size of the class; boot goes in as the request and comes back as the
  // kind of source that answered; fData may come back pointing at another block.
  ooClassBuffer buffer;
  ooClassBuffer::Init(&buffer);
  u32 length = buffer.fCapacity;
  int boot = bootOnly ? 1 : 0;
  bool found = ooClassPath::FindClass(TestPath(), name, &buffer.fData, &length, &boot);
  // Copied before Release, which puts fData back to the shared area and so ends the use of a
  // larger block.
  std::string bytes = found ? std::string((const char*)buffer.fData, length) : "";
  ooClassBuffer::Release(&buffer);
  // A miss gives -1, so that it can't be mistaken for 0, a class found in a user source.
  if (outBoot != nullptr) *outBoot = found ? boot : -1;
  return bytes;
}

// Returns a resource's bytes as text, or "" when it is not found. The caller of the class path's
// FindResource frees the block with delete[]; data starts as null so that the delete is harmless
// after a miss.
std::string FindResource(const char* name, bool bootOnly) {
  u8* data = nullptr;
  u32 length = 0;
  bool found = ooClassPath::FindResource(TestPath(), name, &data, &length, bootOnly);
  std::string bytes = found ? std::string((const char*)data, length) : "";
  delete[] data;
  return bytes;
}

// Class path, options, properties and the cached boot rule are shared by all tests of the process,
// so each test starts with an empty path and puts back what it changed.
class ClassPathTest : public testing::Test {
 protected:
  void SetUp() override {
    ClearTestPath();
    fSaved = ooOptions::sInstance;
    // -1 means that the rule has not been read yet; the next lookup that needs it reads the
    // property and keeps the answer.
    ooClassPath::sBootRuleDisabled = -1;
  }
  void TearDown() override {
    ClearTestPath();
    ooOptions::sInstance = fSaved;
    ooPropertyList_Clear();
    ooClassPath::sBootRuleDisabled = -1;
  }
  // A copy of the whole option record, so that a test may set fVerbose or fFastLoadJars without
  // affecting the tests after it.
  ooOptions fSaved;
};

// Two sources are the same when both path and boot flag match. The last argument of Add chooses
// the front of the list instead of the end.
TEST_F(ClassPathTest, SamePathAndBootFlagIsAddedOnce) {
  std::string dir = MakeDirectory();
  EXPECT_TRUE(ooClassPath::Add(TestPath(), NewDirectorySource(dir, false), false));
  EXPECT_FALSE(ooClassPath::Add(TestPath(), NewDirectorySource(dir, false), false));
  EXPECT_EQ(1, TestPath()->fCount);
  // The same directory with the other boot flag counts as a new source.
  EXPECT_TRUE(ooClassPath::Add(TestPath(), NewDirectorySource(dir, true), false));
  // Goes to the front: the list U:dir, B:dir becomes B:dir/a, U:dir, B:dir, and the next Add puts
  // U:dir/z at the end.
  EXPECT_TRUE(ooClassPath::Add(TestPath(), NewDirectorySource(dir + "/a", true), true));
  EXPECT_TRUE(ooClassPath::Add(TestPath(), NewDirectorySource(dir + "/z", false), false));
  EXPECT_EQ(4, TestPath()->fCount);
  EXPECT_EQ((std::vector<std::string>{"B:" + dir + "/a", "U:" + dir, "B:" + dir, "U:" + dir + "/z"}),
            Describe(TestPath()));
  // The insertion at the front must leave fLast alone, and the append after it must move it.
  EXPECT_EQ("U:" + dir + "/z", "U:" + Text(TestPath()->fLast->GetPath()));
}

// Sources appended from two threads at once all arrive, each once, in a well-formed list.
TEST_F(ClassPathTest, ConcurrentAppendsLoseNothing) {
  static const int kPerThread = 500;
  // Static, like the count above, so that the lambda below needs no capture and can convert to the
  // plain function pointer that pthread_create takes.
  static std::vector<ooClassSource*> sources[2];
  std::string dir = MakeDirectory();
  // All sources are made before the threads start, so that only the calls of Add overlap. The
  // paths carry thread and index, such as "0-17", so none is refused as a duplicate.
  for (int t = 0; t < 2; t++) {
    sources[t].clear();
    for (int i = 0; i < kPerThread; i++) {
      sources[t].push_back(NewDirectorySource(dir + "/" + std::to_string(t) + "-" + std::to_string(i), false));
    }
  }
  auto append = [](void* which) -> void* {
    for (ooClassSource* source : sources[(intptr_t)which]) ooClassPath::Add(TestPath(), source, false);
    return nullptr;
  };
  pthread_t threads[2];
  // The thread's number itself travels in the pointer argument; nothing is pointed at.
  for (intptr_t t = 0; t < 2; t++) pthread_create(&threads[t], nullptr, append, (void*)t);
  for (pthread_t thread : threads) pthread_join(thread, nullptr);
  EXPECT_EQ(2 * kPerThread, TestPath()->fCount);
  // Describe follows the links from fFirst, so a source lost by a race would make this list
  // shorter than the 1000 expected, even if fCount were right.
  std::vector<std::string> paths = Describe(TestPath());
  EXPECT_EQ((size_t)(2 * kPerThread), paths.size());
  EXPECT_EQ("U:" + Text(TestPath()->fLast->GetPath()), paths.back());
  EXPECT_EQ(nullptr, TestPath()->fLast->fNext);
}

// Each row asks for a class with or without the boot-only request. A miss is "" with -1; a hit
// tells which kind of source answered. For example, p/U boot-only is missed by default, but with
// the property set it is found with boot 0.
TEST_F(ClassPathTest, BootOnlyRequestsSkipUserSourcesUnlessTheRuleIsDisabled) {
  std::string bootDir = MakeDirectory(), userDir = MakeDirectory();
  mkdir((bootDir + "/p").c_str(), 0755);
  mkdir((userDir + "/p").c_str(), 0755);
  WriteFile(bootDir + "/p/B.class", "boot class");
  WriteFile(userDir + "/p/U.class", "user class");
  WriteFile(userDir + "/u.txt", "user resource");
  ooClassPath_AddPathList(&ooOptions::sInstance, bootDir.c_str(), TestNameSpace(), 1);
  ooClassPath_AddPathList(&ooOptions::sInstance, userDir.c_str(), TestNameSpace(), 0);

  struct Case {
    bool propertySet;
    const char* name;
    bool bootOnly;
    const char* bytes;
    int boot;
  } cases[] = {
      {false, "p/U", true, "", -1},          {false, "p/U", false, "user class", 0},
      {false, "p/B", true, "boot class", 1}, {false, "p/B", false, "boot class", 1},
      {true, "p/U", true, "user class", 0},  {true, "p/B", true, "boot class", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.bootOnly ? " boot-only" : "") + (c.propertySet ? " property" : ""));
    ooPropertyList_Clear();
    if (c.propertySet) ooPropertyList_Set("quirn.disable.bootclasspath", "");  // any value
    // Without this the answer cached for the first row would also hold for the rows that set the
    // property.
    ooClassPath::sBootRuleDisabled = -1;
    int boot;
    EXPECT_EQ(c.bytes, FindClass(c.name, c.bootOnly, &boot));
    EXPECT_EQ(c.boot, boot);
    // The resource is only in the user directory, so a boot-only request finds it just in the rows
    // with the property, whatever class the row names.
    EXPECT_EQ(c.propertySet ? "user resource" : "", FindResource("u.txt", true));
    EXPECT_EQ("user resource", FindResource("u.txt", false));
  }
}

// Setting the property after the first lookup has no effect, which is why the other tests reset
// the cached value to -1 by hand.
TEST_F(ClassPathTest, TheBootRuleIsReadOnce) {
  std::string userDir = MakeDirectory();
  WriteFile(userDir + "/U.class", "u");
  ooClassPath_AddPathList(&ooOptions::sInstance, userDir.c_str(), TestNameSpace(), 0);
  // This lookup reads the rule while the property is absent and caches 0.
  EXPECT_EQ("", FindClass("U", true));
  ooPropertyList_Set("quirn.disable.bootclasspath", "yes");
  EXPECT_EQ("", FindClass("U", true));  // the first answer holds
  EXPECT_EQ(0, ooClassPath::sBootRuleDisabled);
}

// The shared area holds 5000 bytes: 100 bytes fit and stay in it, while 6000 do not and come back
// in a block of their own.
TEST_F(ClassPathTest, SmallClassFileUsesTheSharedAreaLargeOneANewBlock) {
  std::string dir = MakeDirectory();
  mkdir((dir + "/p").c_str(), 0755);
  std::string small(100, 's'), large(6000, 'L');
  // A different last byte shows whether the large file was read to its very end.
  large[5999] = 'e';
  WriteFile(dir + "/p/Small.class", small);
  WriteFile(dir + "/p/Large.class", large);
  ooClassPath_AddPathList(&ooOptions::sInstance, dir.c_str(), TestNameSpace(), 0);
  struct Case {
    const char* name;
    const std::string& bytes;
    bool inSharedArea;
  } cases[] = {{"p/Small", small, true}, {"p/Large", large, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ooClassBuffer buffer;
    ooClassBuffer::Init(&buffer);
    // Kept to tell afterwards whether the lookup replaced the pointer.
    u8* area = buffer.fData;
    EXPECT_EQ(5000u, buffer.fCapacity);
    u32 length = buffer.fCapacity;
    int boot = 0;
    ASSERT_TRUE(ooClassPath::FindClass(TestPath(), c.name, &buffer.fData, &length, &boot));
    EXPECT_EQ(c.bytes, std::string((const char*)buffer.fData, length));
    EXPECT_EQ(c.inSharedArea, buffer.fData == area);
    ooClassBuffer::Release(&buffer);
    // After Release the buffer is back at its own area with full capacity, ready for the next
    // lookup, whichever way the class was delivered.
    EXPECT_EQ(area, buffer.fData);
    EXPECT_EQ(5000u, buffer.fCapacity);
  }
}

// One line is printed for each hit, with the directory as it was given; the class line shows the
// name without ".class". The lookup of Missing adds nothing.
TEST_F(ClassPathTest, VerboseNamesTheDirectory) {
  std::string dir = MakeDirectory();
  WriteFile(dir + "/V.class", "v");
  WriteFile(dir + "/r.txt", "r");
  ooClassPath_AddPathList(&ooOptions::sInstance, dir.c_str(), TestNameSpace(), 0);
  ooOptions::sInstance.fVerbose = 1;
  testing::internal::CaptureStdout();
  FindClass("V", false);
  FindResource("r.txt", false);
  FindClass("Missing", false);
  EXPECT_EQ("[loaded V from " + dir + "]\n[loaded resource r.txt from " + dir + "]\n",
            testing::internal::GetCapturedStdout());
}

// A ".." counts only as a whole path component, with either slash as separator. Two dots inside a
// longer component, as in "a..b" or "..Ok", are ordinary characters and must still be found.
TEST_F(ClassPathTest, NamesThatWouldLeaveTheDirectoryAreNotFound) {
  std::string top = MakeDirectory();
  std::string dir = top + "/classes";
  mkdir(dir.c_str(), 0755);
  // This directory has to exist, or "a/../../Secret" would fail in the file system and prove
  // nothing about the check of names.
  mkdir((dir + "/a").c_str(), 0755);
  mkdir((dir + "/a..b").c_str(), 0755);
  // These two files are really there, so a miss below comes from the refusal of the name and not
  // from an absent file.
  WriteFile(top + "/Secret.class", "secret");
  WriteFile(top + "/secret.txt", "secret");
  WriteFile(dir + "/a..b/Ok.class", "ok");
  WriteFile(dir + "/a..b/ok.txt", "ok");
  WriteFile(dir + "/..Ok.class", "dots");
  ooClassPath_AddPathList(&ooOptions::sInstance, dir.c_str(), TestNameSpace(), 0);

  // Each refused name would otherwise reach the file next to the directory.
  std::string absolute = top + "/Secret";
  struct Case {
    const char* name;
    const char* bytes;
  } classes[] = {
      {"../Secret", ""},        {"a/../../Secret", ""}, {"..\\Secret", ""}, {"a\\..\\..\\Secret", ""},
      {absolute.c_str(), ""}, {"a..b/Ok", "ok"},       {"..Ok", "dots"},
  };
  for (const Case& c : classes) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.bytes, FindClass(c.name, false));
  }
  std::string absoluteResource = top + "/secret.txt";
  struct Case resources[] = {
      {"../secret.txt", ""}, {"a/../../secret.txt", ""}, {"/../secret.txt", ""},
      {"\\..\\secret.txt", ""}, {absoluteResource.c_str(), ""}, {"a..b/ok.txt", "ok"},
  };
  for (const Case& c : resources) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.bytes, FindResource(c.name, false));
    char path[4096];
    char* buffer = path;
    u32 size = sizeof path;
    // The path lookup has to agree with FindResource: it succeeds for just those names whose
    // expected bytes are not empty.
    EXPECT_EQ(c.bytes[0] != 0, ooClassPath::GetResourcePath(TestPath(), c.name, &buffer, &size));
  }
}

// Both entries bear the name of a class file but are no regular files. Opening a directory for
// reading can succeed on some systems, so a successful open is not enough to go by.
TEST_F(ClassPathTest, OnlyRegularFilesAreRead) {
  std::string dir = MakeDirectory();
  mkdir((dir + "/D.class").c_str(), 0755);
  ASSERT_EQ(0, mkfifo((dir + "/F.class").c_str(), 0600));
  ooClassPath_AddPathList(&ooOptions::sInstance, dir.c_str(), TestNameSpace(), 0);
  EXPECT_EQ("", FindClass("D", false));
  EXPECT_EQ("", FindClass("F", false));  // a FIFO would block the reader
}

// A class name of length n under nested directories (the last component short enough for
// the file system); the file exists.
std::string NestedClassName(const std::string& dir, size_t n) {
  // Each round takes 201 characters, a directory of 200 and its slash, and runs only while more
  // than 201 are left, so at least one remains for the file. With n = 450, two rounds make 402
  // characters and the file name gets 48.
  std::string name;
  while (n - name.size() > 201) {
    name += std::string(200, 'd');
    // The result is ignored: a second call with a similar length finds the directories already
    // made.
    mkdir((dir + "/" + name).c_str(), 0755);
    name += "/";
  }
  name += std::string(n - name.size(), 'c');
  WriteFile(dir + "/" + name + ".class", "long");
  return name;
}

TEST_F(ClassPathTest, FileNamesMustFitTheBuffer) {
  std::string dir = MakeDirectory();
  ooClassPath_AddPathList(&ooOptions::sInstance, dir.c_str(), TestNameSpace(), 0);
  // Directory, separator, name, ".class" and the NUL take 2048 bytes: the last that fits.
  std::string fits = NestedClassName(dir, 2048 - dir.size() - 8 - 1);
  // One character more than the name before. With a directory of 30 characters this name has 2010,
  // so the path has 30 + 1 + 2010 + 6 = 2047, or 2048 bytes with its NUL, and is refused.
  std::string tooLong = NestedClassName(dir, 2048 - dir.size() - 8);
  EXPECT_EQ("long", FindClass(fits.c_str(), false));
  EXPECT_EQ("", FindClass(tooLong.c_str(), false));
  // A resource name brings its own ending, so this request builds the same path, of the same
  // length, as the class lookup.
  EXPECT_EQ("long", FindResource((fits + ".class").c_str(), false));
}

TEST_F(ClassPathTest, ResourcePathOfARelativeDirectoryStartsAtTheWorkingDirectory) {
  std::string top = MakeDirectory();
  mkdir((top + "/rel").c_str(), 0755);
  mkdir((top + "/rel/sub").c_str(), 0755);
  WriteFile(top + "/rel/sub/r.txt", "r");
  char saved[4096];
  // The working directory belongs to the whole process, so it is saved here and restored at the
  // end for the tests that follow.
  ASSERT_NE(nullptr, getcwd(saved, sizeof saved));
  ASSERT_EQ(0, chdir(top.c_str()));
  char cwd[4096];
  // Asked for again instead of using top, because getcwd gives the path with symbolic links
  // resolved, which may differ from the text passed to chdir.
  ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
  // Both elements name one directory, but their texts differ, so they are two sources. The
  // relative one comes first and gives the answer.
  ooClassPath_AddPathList(&ooOptions::sInstance, ("rel:" + top + "/rel").c_str(), TestNameSpace(), 0);

  char path[4096];
  char* buffer = path;
  u32 size = sizeof path;
  // A backslash in the name becomes a slash in the resulting path.
  ASSERT_TRUE(ooClassPath::GetResourcePath(TestPath(), "sub\\r.txt", &buffer, &size));
  EXPECT_EQ(std::string(cwd) + "/rel/sub/r.txt", std::string(path));
  // The size goes in as the room in the buffer and comes out as the length of the text without its
  // NUL.
  EXPECT_EQ(strlen(path), size);
  EXPECT_EQ(path, buffer);

  ClearTestPath();
  ooClassPath_AddPathList(&ooOptions::sInstance, (top + "/rel").c_str(), TestNameSpace(), 0);
  // Set again before each call, since a successful one leaves the length of its text here.
  size = sizeof path;
  ASSERT_TRUE(ooClassPath::GetResourcePath(TestPath(), "sub/r.txt", &buffer, &size));
  EXPECT_EQ(top + "/rel/sub/r.txt", std::string(path));
  size = sizeof path;
  EXPECT_FALSE(ooClassPath::GetResourcePath(TestPath(), "sub/missing.txt", &buffer, &size));
  // The text after top, "/rel/sub/r.txt", has 14 characters and needs 15 bytes with its NUL, so
  // room for 10 is too little.
  size = (u32)(top.size() + 10);  // too small: refused, never cut
  EXPECT_FALSE(ooClassPath::GetResourcePath(TestPath(), "sub/r.txt", &buffer, &size));
  ASSERT_EQ(0, chdir(saved));
}

TEST_F(ClassPathTest, PathListOfFourElements) {
  std::string top = MakeDirectory();
  char saved[4096];
  ASSERT_NE(nullptr, getcwd(saved, sizeof saved));
  ASSERT_EQ(0, chdir(top.c_str()));
  WriteFile(top + "/LIB.JAR", "");
  std::string jar = top + "/LIB.JAR";
  ooClassPath_AddPathList(&ooOptions::sInstance, ("abc:.:" + jar + ":.").c_str(), TestNameSpace(), 0);
  // Four elements give three sources: the second "." has the path and boot flag of the first.
  // "abc" is kept although no such directory exists.
  EXPECT_EQ((std::vector<std::string>{"U:abc", "U:.", "U:" + jar}), Describe(TestPath()));
  EXPECT_EQ(3, TestPath()->fCount);

  // Missing archives are skipped; a ".jef" file names a native library and adds no source.
  u32 libraries = TestNameSpace()->fNativeLibraryCount;
  // Of the two ".jef" names in the list only this one exists, so the count of native libraries may
  // rise by just one.
  WriteFile(top + "/native.jef", "");
  ClearTestPath();
  ooClassPath_AddPathList(&ooOptions::sInstance, "::gone.jar:gone.zip:gone.qar:gone.jef:native.jef:x", TestNameSpace(),
                          1);
  // Empty elements at the start add nothing either, which leaves "x".
  EXPECT_EQ((std::vector<std::string>{"B:x"}), Describe(TestPath()));
  // Compared with the count taken before, so that libraries already in the NameSpace don't matter;
  // the new name sits at the old count's index.
  EXPECT_EQ(libraries + 1, TestNameSpace()->fNativeLibraryCount);
  EXPECT_EQ("native.jef", Text(TestNameSpace()->fNativeLibraryNames[libraries]));
  ASSERT_EQ(0, chdir(saved));
}

// The content is no real archive: only the loading of its bytes is tested, not a lookup in them.
TEST_F(ClassPathTest, FastLoadJarsKeepsTheWholeFileInMemory) {
  std::string jar = MakeDirectory() + "/fast.jar";
  WriteFile(jar, "PK-bytes");
  ooOptions::sInstance.fFastLoadJars = 1;
  ooClassPath_AddPathList(&ooOptions::sInstance, jar.c_str(), TestNameSpace(), 0);
  ASSERT_EQ(1, TestPath()->fCount);
  // The cast relies on the single element of the list being a ".jar".
  ooJarClassSource* source = static_cast<ooJarClassSource*>(TestPath()->fFirst);
  ASSERT_NE(nullptr, source->fOwnedBytes);
  EXPECT_EQ("PK-bytes", std::string((const char*)source->fOwnedBytes, 8));
}

// An archive with a class, a resource and a preloaded-class bundle.
std::string ArchiveWithBundle(const std::string& bundle) {
  qartest::Builder builder;
  builder.Class("p", "Q", "class-bytes").Resource("p", "r.txt", "resource-bytes");
  // An empty text leaves the entry out altogether, which differs from a bundle that is present but
  // lists no classes.
  if (!bundle.empty()) builder.Resource("", "!$*01", bundle);
  return builder.Build();
}

TEST_F(ClassPathTest, QARSourceFindsClassesAndResources) {
  // Static, because the source stays on the path until TearDown, after the locals of this test are
  // gone.
  static const std::string archive = ArchiveWithBundle("");
  ooQARFile* handle = new ooQARFile();
  handle->OpenMemory((const u8*)archive.data(), (u32)archive.size(), TestNameSpace(), "mem.qar");
  ASSERT_TRUE(ooClassPath::Add(TestPath(), new ooQARClassSource(handle, true), false));
  int boot;
  std::string image = FindClass("p/Q", true, &boot);
  EXPECT_EQ(1, boot);
  ASSERT_GT(image.size(), strlen("class-bytes"));  // the image prefix comes first
  // The length of the prefix is not assumed; only the tail of the image has to be the class's
  // bytes.
  EXPECT_EQ("class-bytes", image.substr(image.size() - strlen("class-bytes")));
  EXPECT_EQ("resource-bytes", FindResource("p/r.txt", true));
  EXPECT_EQ("", FindResource("p/none.txt", false));
  char path[64];
  char* buffer = path;
  u32 size = sizeof path;
  // A resource inside an archive has no file path of its own, so this fails although FindResource
  // has just found the same name.
  EXPECT_FALSE(ooClassPath::GetResourcePath(TestPath(), "p/r.txt", &buffer, &size));
  EXPECT_EQ((std::vector<std::string>{"B:mem.qar"}), Describe(TestPath()));
  // The same memory archive again is a duplicate.
  ooQARFile* again = new ooQARFile();
  again->OpenMemory((const u8*)archive.data(), (u32)archive.size(), TestNameSpace(), "mem.qar");
  EXPECT_FALSE(ooClassPath::Add(TestPath(), new ooQARClassSource(again, true), false));
}

// The bundle's classes themselves are the bundle loader's: here, whether a source hands its
// bundle over (marked loaded) or not.
TEST_F(ClassPathTest, ArchiveBundleLoadsOnceAndNotWhenSkipped) {
  std::string file = MakeDirectory() + "/b.qar";
  // The explicit length is needed: a string made from the literal alone would end at its first
  // NUL, be empty, and so add no bundle.
  WriteFile(file, ArchiveWithBundle(std::string("\0\0\0\0", 4)));  // a bundle of no classes
  std::string plainFile = MakeDirectory() + "/plain.qar";
  WriteFile(plainFile, ArchiveWithBundle(""));
  ooClassPath_AddPathList(&ooOptions::sInstance, (file + ":" + plainFile).c_str(), TestNameSpace(), 1);
  // Both casts rely on the list above holding two ".qar" files, kept in their order.
  ooQARClassSource* source = static_cast<ooQARClassSource*>(TestPath()->fFirst);
  ooQARClassSource* plain = static_cast<ooQARClassSource*>(source->fNext);
  // With 1 the bundles are skipped and the flags stay 0, so the call with 0 afterwards can still
  // load them.
  ooClassPath::LoadPreloadedClasses(TestNameSpace(), 1);
  EXPECT_EQ(0, source->fBundleLoaded);
  EXPECT_EQ(0, plain->fBundleLoaded);
  ooClassPath::LoadPreloadedClasses(TestNameSpace(), 0);
  EXPECT_EQ(1, source->fBundleLoaded);
  EXPECT_EQ(1, plain->fBundleLoaded);  // it had none to load
  ooClassPath::LoadPreloadedClasses(TestNameSpace(), 0);
  EXPECT_EQ(1, source->fBundleLoaded);
}

// Bundles enter the class table ahead of the core classes: only boot sources hand theirs
// over, unless "quirn.disable.bootclasspath" is set (with any value).
TEST_F(ClassPathTest, OnlyBootSourcesLoadBundlesUnlessTheRuleIsDisabled) {
  std::string dir = MakeDirectory();
  WriteFile(dir + "/boot.qar", ArchiveWithBundle(std::string("\0\0\0\0", 4)));
  WriteFile(dir + "/user.qar", ArchiveWithBundle(std::string("\0\0\0\0", 4)));
  for (bool propertySet : {false, true}) {
    SCOPED_TRACE(propertySet);
    ClearTestPath();
    ooPropertyList_Clear();
    if (propertySet) ooPropertyList_Set("quirn.disable.bootclasspath", "");
    ooClassPath::sBootRuleDisabled = -1;
    ooClassPath_AddPathList(&ooOptions::sInstance, (dir + "/user.qar").c_str(), TestNameSpace(), 0);
    ooClassPath_AddPathList(&ooOptions::sInstance, (dir + "/boot.qar").c_str(), TestNameSpace(), 1);
    ooQARClassSource* user = static_cast<ooQARClassSource*>(TestPath()->fFirst);
    ooQARClassSource* boot = static_cast<ooQARClassSource*>(user->fNext);
    // Checks the order that the two casts assume: the user archive was added first and must have
    // stayed first, ahead of the boot one.
    ASSERT_TRUE(boot->fIsBoot && !user->fIsBoot);
    ooClassPath::LoadPreloadedClasses(TestNameSpace(), 0);
    EXPECT_EQ(1, boot->fBundleLoaded);
    // The boot archive hands its bundle over in both rounds; the user archive does so only in the
    // second, where the property is set.
    EXPECT_EQ(propertySet ? 1 : 0, user->fBundleLoaded);
  }
}

TEST_F(ClassPathTest, UnreadableQARStaysOnThePathAndFindsNothing) {
  std::string file = MakeDirectory() + "/broken.qar";
  WriteFile(file, "not an archive");
  // Started before the path list is added, because the archive is opened, and the failure
  // reported, during that call.
  testing::internal::CaptureStdout();
  ooClassPath_AddPathList(&ooOptions::sInstance, file.c_str(), TestNameSpace(), 0);
  // The tag is the first four bytes of the file, "not ", read with the high byte first: 6E, 6F,
  // 74, 20.
  EXPECT_EQ("[QAR] Unsupported file tag : 0x6E6F7420\n[QAR] Failed read qar file \"" + file + "\": bad magic\n",
            testing::internal::GetCapturedStdout());
  EXPECT_EQ((std::vector<std::string>{"U:" + file}), Describe(TestPath()));
  EXPECT_EQ("", FindClass("p/Q", false));
  // Nothing to compare here: the call has to get past an archive without readable contents.
  ooClassPath::LoadPreloadedClasses(TestNameSpace(), 0);
}

// A hand-made "[Ljava/lang/String;" record, as the NameSpace holds once core classes exist.
ooClass* StringArrayClass() {
  ooArrayClass* array = (ooArrayClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooArrayClass), 0);
  // Class and table refer to each other, so both links are set by hand before the record is used.
  ooVTable* vtable = new ooVTable();
  vtable->fClass = array;
  array->fCVTable = vtable;
  array->fRecordSize = sizeof(ooArrayClass);
  array->fName = ooNameSpace::InternConstString(TestNameSpace(), "[Ljava/lang/String;", -1);
  // Marked as resolved, and below as initialized, by hand, since no loader has worked on this
  // record.
  array->fFlags = ooClass::PUBLIC | ooClass::ABSTRACT | ooClass::FINAL | ooClass::RESOLVED;
  array->fInternal = ooClass::ARRAYCLASS | ooClass::REFERENCES | ooClass::INITIALIZED;
  array->fInstanceSize = 16;
  array->fNameSpace = TestNameSpace();
  array->fDimensions = 1;
  array->fElementSize = 4;
  return array;
}

TEST_F(ClassPathTest, PathsAreAStringArrayOnceTheArrayClassExists) {
  ooNameSpace* nameSpace = TestNameSpace();
  // The NameSpace is shared by all tests, so this makes sure that none has left an array class
  // behind.
  ASSERT_EQ(nullptr, nameSpace->fStringArrayClass);
  std::string dir = MakeDirectory();
  static const std::string archive = ArchiveWithBundle("");
  // Two boot sources here and a user source below: the array lists all three in path order,
  // whatever their flag.
  ooClassPath_AddPathList(&ooOptions::sInstance, (dir + ":other").c_str(), nameSpace, 1);
  ooQARFile* handle = new ooQARFile();
  handle->OpenMemory((const u8*)archive.data(), (u32)archive.size(), nameSpace, "m.qar");
  ooClassPath::Add(TestPath(), new ooQARClassSource(handle, false), false);
  EXPECT_EQ(nullptr, ooClassPath::GetPaths(TestPath()));  // no String[] class yet

  nameSpace->fStringArrayClass = StringArrayClass();
  ooArray* paths = (ooArray*)ooClassPath::GetPaths(TestPath());
  // Taken back before the assertions, so that a failing one can't leave the hand-made class to
  // later tests.
  nameSpace->fStringArrayClass = nullptr;
  ASSERT_NE(nullptr, paths);
  ASSERT_EQ(3, paths->fLength);
  EXPECT_EQ(dir, Text(paths->fString[0]));
  EXPECT_EQ("other", Text(paths->fString[1]));
  EXPECT_EQ("m.qar", Text(paths->fString[2]));
  // Compares pointers, not texts: the array refers to the very String that the source returns.
  EXPECT_EQ(TestPath()->fFirst->GetPath(), paths->fString[0]);  // the interned Strings themselves
}

}  // namespace
