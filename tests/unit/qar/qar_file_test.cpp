// Archive handles over archives made by the packer and over the embedded System.qar: open
// messages, lookups and their result codes, the bundle, the manifest and -jar, counts and
// names, and every class of the real archive delivered with a prefix its reader claims.
#include <dirent.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "classes/ooNameSpace.h"
#include "classes/ooQARFile.h"
#include "launcher/ooPendingStages.h"
#include "launcher/ooSystemArchive.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "qar_builder.h"

using namespace qartest;

namespace {

// Checks ooQARFile through its whole life: a handle is zeroed by Closed, opened from a path or
// from bytes in memory, asked for entries through LoadEntry or for names through Names, then
// closed. Archives come from the Builder, from fixture files and from the System.qar bytes linked
// into the program. Handles opened with a namespace share the one from TestNameSpace, while
// ooOptions::sInstance is global state that tests change and put back. The last test compares the
// embedded archive with the class files on disk and claims each image straight after loading it.
std::string Fixture(const char* name) { return std::string(QUIRN_QAR_FIXTURES) + "/" + name; }


// The context must be the vector that Names passes in. Each name is copied into a std::string, so
// the list does not depend on the archive's memory.
void CollectName(void* context, const char* name) {
  static_cast<std::vector<std::string>*>(context)->push_back(name);
}

std::vector<std::string> Names(ooQARFile* file, int mode) {
  std::vector<std::string> names;
  file->VisitNames(mode, CollectName, &names);
  return names;
}

// Zeroing gives null fReader and fName, which the tests check after failed opens. The memset is
// valid only while ooQARFile holds plain data.
ooQARFile Closed() {
  ooQARFile file;
  memset(&file, 0, sizeof file);
  return file;
}

// Loads through the handle into a new block; the image or resource bytes, "" when absent.
std::string LoadEntry(ooQARFile* file, const char* name, bool wantClass, i32* outResult) {
  u8* data = nullptr;
  u32 length = 0;
  *outResult = wantClass ? file->LoadClass(name, &length, &data) : file->LoadResource(name, &length, &data);
  // An empty entry and an absent one both give "", so callers tell them apart by outResult.
  std::string bytes = data != nullptr ? std::string((char*)data, length) : "";
  delete[] data;
  return bytes;
}

// The namespace that interns the handles' names, made once after the heaps.
ooNameSpace* TestNameSpace() {
  // Created on the first call, not by a global initializer, because the Heaps environment sets up
  // the memory only after main has started.
  static ooNameSpace* sNameSpace = nullptr;
  if (sNameSpace == nullptr) ooNameSpace::Create(&sNameSpace);
  return sNameSpace;
}

TEST(QARFile, OpenFailuresNameTheArchive) {
  testing::internal::CaptureStdout();
  ooQARFile file = Closed();
  file.Open("/nonexistent/dir/x.qar", TestNameSpace());
  EXPECT_EQ("[QAR] Failed read qar file \"/nonexistent/dir/x.qar\": no such file\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ(nullptr, file.fReader);
  // A handle whose open failed still answers lookups and counts, as not found and 0, and may be
  // closed.
  i32 result = 0;
  LoadEntry(&file, "java/lang/Object", true, &result);
  EXPECT_EQ(kLoadNotFound, result);
  EXPECT_EQ(0, file.GetClassCount());
  file.Close();

  // Five bytes are enough to read a four-byte tag, so the open fails on the tag 0x01020304 and not
  // on the length.
  static const u8 junk[] = {1, 2, 3, 4, 5};
  struct Case {
    const char* name;
    const char* printed;
  } cases[] = {
      {nullptr, "[QAR] Unsupported file tag : 0x01020304\n[QAR] Failed read memory based qar file \"memsrc\": bad magic\n"},
      {"extra.qar",
       "[QAR] Unsupported file tag : 0x01020304\n[QAR] Failed read memory based qar file \"extra.qar\": bad magic\n"},
  };
  // The reader prints the first line and the handle the second, where a null name becomes
  // "memsrc".
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    ooQARFile memory = Closed();
    memory.OpenMemory(junk, sizeof junk, nullptr, c.name);
    EXPECT_EQ(c.printed, testing::internal::GetCapturedStdout());
    EXPECT_EQ(nullptr, memory.fReader);
    EXPECT_EQ(nullptr, memory.fName) << "no namespace, no name";
    memory.Close();
  }
}

TEST(QARFile, LookupsBundleAndVerboseLoads) {
  Builder b;
  b.Resource("", "!$*01", BE32(0) + "bundle", 1);
  b.Class("p", "K", "image-K");
  b.Resource("p", "r.txt", "resource");
  std::string bytes = b.Build();
  ooQARFile file = Closed();
  file.OpenMemory((const u8*)bytes.data(), (u32)bytes.size(), TestNameSpace(), nullptr);
  ASSERT_NE(nullptr, file.fReader);
  EXPECT_EQ(ooNameSpace::InternConstString(TestNameSpace(), "memsrc", -1), file.fName) << "interned";

  i32 result = -1;
  // A class arrives behind a 16-byte prefix, so the 7 bytes of "image-K" are delivered as 23.
  // Resources have no prefix and are compared whole.
  EXPECT_EQ("image-K", LoadEntry(&file, "p/K", true, &result).substr(16));
  EXPECT_EQ(kLoadFound, result);
  EXPECT_EQ("resource", LoadEntry(&file, "p/r.txt", false, &result));
  EXPECT_EQ(kLoadFound, result);
  // The name exists in both lookups here, but as the other kind, which counts as not found.
  LoadEntry(&file, "p/K", false, &result);
  EXPECT_EQ(kLoadNotFound, result);
  LoadEntry(&file, "p/r.txt", true, &result);
  EXPECT_EQ(kLoadNotFound, result);

  // The stale 99 shows that the call sets the length itself; the bundle comes back whole, its four
  // leading zero bytes included, 10 bytes in all.
  u32 length = 99;
  u8* bundle = file.ReadClassBundle(&length);
  ASSERT_NE(nullptr, bundle);
  EXPECT_EQ(BE32(0) + "bundle", std::string((char*)bundle, length));
  delete[] bundle;
  EXPECT_EQ(1, file.GetClassCount());
  // The archive holds two resources, but the reserved root entry "!$*01" is left out of the count.
  EXPECT_EQ(1, file.GetResourceCount());

  // Four loads give two lines: only classes that are found are reported, and a handle without a
  // name prints as <internal>.
  ooOptions::sInstance.fVerbose = 1;
  testing::internal::CaptureStdout();
  LoadEntry(&file, "p/K", true, &result);
  LoadEntry(&file, "p/r.txt", false, &result);
  LoadEntry(&file, "p/Missing", true, &result);
  ooString* name = file.fName;
  file.fName = nullptr;
  LoadEntry(&file, "p/K", true, &result);
  file.fName = name;
  // The options are shared by the whole process; left on, later class loads would print as well.
  ooOptions::sInstance.fVerbose = 0;
  EXPECT_EQ("[loaded p/K from memsrc]\n[loaded p/K from <internal>]\n", testing::internal::GetCapturedStdout());

  file.Close();
  LoadEntry(&file, "p/r.txt", false, &result);
  EXPECT_EQ(kLoadNotFound, result);
  EXPECT_EQ(nullptr, file.ReadClassBundle(&length));
  EXPECT_EQ(0u, length);
  EXPECT_EQ(0, file.GetResourceCount());

  Builder none;
  none.Class("p", "K", "image-K");
  std::string noBundle = none.Build();
  // The same handle is opened again after Close, this time on an archive with neither bundle nor
  // manifest.
  file.OpenMemory((const u8*)noBundle.data(), (u32)noBundle.size(), nullptr, nullptr);
  length = 99;
  EXPECT_EQ(nullptr, file.ReadClassBundle(&length));
  EXPECT_EQ(0u, length);
  EXPECT_EQ(nullptr, file.ReadManifest());
  file.Close();
}

// The three packer archives hold the same entries in different encodings.
TEST(PackerArchives, SameEntriesInEveryEncoding) {
  std::string images[3];
  const char* names[3] = {"v1-deflated.qar", "v1-stored.qar", "v0-stored.qar"};
  for (int i = 0; i < 3; i++) {
    ooQARFile file = Closed();
    file.Open(Fixture(names[i]).c_str(), TestNameSpace());
    ASSERT_NE(nullptr, file.fReader) << names[i];
    ooQARReader* reader = file.fReader;
    // The order of names matters: the first two archives are version 1, the last is version 0,
    // which has no integer table.
    EXPECT_EQ(i < 2 ? 1u : 0u, reader->fVersion);
    EXPECT_EQ(i < 2, reader->fIntegers != nullptr) << names[i];
    EXPECT_EQ((std::vector<std::string>{"qkeytool", "java/lang/Object", "java/lang/Runnable"}), Names(&file, kQARClasses))
        << names[i];
    EXPECT_EQ((std::vector<std::string>{"META-INF/MANIFEST.MF", "java/lang/Object"}), Names(&file, kQARResources))
        << names[i];
    EXPECT_EQ((std::vector<std::string>{"", "META-INF", "empty", "java/lang"}), Names(&file, kQARPackages)) << names[i];
    EXPECT_EQ(0, reader->fPackages[2].fCount);

    i32 result = -1;
    std::string text = LoadEntry(&file, "java/lang/Object", false, &result);
    EXPECT_EQ(kLoadFound, result);
    EXPECT_EQ("A resource named like the class java/lang/Object.\n", text);
    // Backslashes work as separators too. The image's prefix carries address bits of this reader's
    // tables, so the comparison after the loop skips its 16 bytes.
    images[i] = LoadEntry(&file, "java\\lang\\Object", true, &result);
    EXPECT_EQ(kLoadFound, result);
    ASSERT_GT(images[i].size(), 16u);
    EXPECT_EQ(std::string("\xCA\xFE\xBA\xBF", 4), images[i].substr(0, 4));
    LoadEntry(&file, "qkeytool", true, &result);
    EXPECT_EQ(kLoadFound, result);
    file.Close();
  }
  // Stored and deflated entries of one format give the same image.
  EXPECT_EQ(images[0].substr(16), images[1].substr(16));
}

TEST(PackerArchives, ManifestGivesTheMainClassForJar) {
  ooOptions* record = &ooOptions::sInstance;
  // The record may already hold arguments, so those from the manifest are checked relative to this
  // count.
  i32 arguments = record->fArgumentCount;
  std::string path = Fixture("v1-deflated.qar");
  record->fJarFile = path.c_str();
  // The record owns this new[] block. Starting from null means the name checked below comes from
  // the archive.
  delete[] record->fMainClass;
  record->fMainClass = nullptr;
  EXPECT_STREQ("com/example/Main", ooOptions::GetMainClass(record));
  ASSERT_EQ(arguments + 2, record->fArgumentCount);
  EXPECT_STREQ("first", record->fArguments[arguments]);
  EXPECT_STREQ("second arg", record->fArguments[arguments + 1]);

  delete[] record->fMainClass;
  record->fMainClass = nullptr;
  record->fJarFile = "/nonexistent/tool.qar";
  testing::internal::CaptureStdout();
  EXPECT_EQ(nullptr, ooOptions::GetMainClass(record));
  EXPECT_EQ(
      "[QAR] Failed read qar file \"/nonexistent/tool.qar\": no such file\n"
      "/nonexistent/tool.qar does not exist or is not a valid QAR file.\n",
      testing::internal::GetCapturedStdout());
  record->fJarFile = nullptr;
}

// Every ".class" file below directory, as "package/Name".
void ListClassFiles(const std::string& directory, const std::string& prefix, std::set<std::string>* out) {
  // A failed ASSERT returns from this call only, and needs a void function, hence the out
  // parameter.
  DIR* dir = opendir(directory.c_str());
  ASSERT_NE(nullptr, dir) << directory;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string full = directory + "/" + name;
    // The length test keeps size() - 6 from wrapping and skips a file named just ".class";
    // "Object.class" becomes "Object".
    if (name.size() > 6 && name.compare(name.size() - 6, 6, ".class") == 0) {
      out->insert(prefix + name.substr(0, name.size() - 6));
    } else if (DIR* sub = opendir(full.c_str())) {
      // Opening serves only as the test for a directory; the recursive call opens it again, and
      // plain files fail here and are skipped.
      closedir(sub);
      ListClassFiles(full, prefix + name + "/", out);
    }
  }
  closedir(dir);
}

TEST(SystemArchive, EveryClassLoadsWithAClaimablePrefix) {
  ooQARFile file = Closed();
  file.OpenMemory(ooSystemArchive_Data, ooSystemArchive_Size, TestNameSpace(), "System.qar");
  ASSERT_NE(nullptr, file.fReader);
  ooQARReader* reader = file.fReader;
  EXPECT_EQ(1u, reader->fVersion);
  EXPECT_GT(reader->fIntegerCount, 0u);
  // String slot 0 is reserved and has no text, so a pool with any strings counts at least 2.
  EXPECT_GT(reader->fStringCount, 1u);

  std::vector<std::string> classes = Names(&file, kQARClasses);
  std::set<std::string> compiled;
  ListClassFiles(QUIRN_CLASSLIB_CLASSES, "", &compiled);
  // Fails both for a compiled class missing from the archive and for an archived class without a
  // class file.
  EXPECT_EQ(compiled, std::set<std::string>(classes.begin(), classes.end()));
  EXPECT_EQ((i32)classes.size(), file.GetClassCount());

  // One buffer reused the way the class loader does, starting from 5000 bytes.
  u8 initial[5000];
  u8* buffer = initial;
  u32 capacity = sizeof initial;
  for (const std::string& name : classes) {
    // On entry length is the room in the buffer, on return the bytes delivered, prefix included.
    u32 length = capacity;
    u8* data = buffer;
    ASSERT_EQ(kLoadFound, file.LoadClass(name.c_str(), &length, &data)) << name;
    // A different pointer means the image did not fit and the caller now owns a new block. From
    // 5000, a 6000-byte image replaces the buffer and raises capacity to 6000; a 3000-byte one
    // after it reuses that block. The stack array must never reach delete[].
    if (data != buffer) {
      if (buffer != initial) delete[] buffer;
      buffer = data;
      capacity = length;
    }
    ASSERT_GT(length, 16u) << name;
    // The claim needs the exact block and delivered length, not the capacity, and must come before
    // the next load overwrites the buffer.
    EXPECT_EQ(reader, ooQARReader_ClaimImage(data, length)) << name;
  }
  if (buffer != initial) delete[] buffer;
  file.Close();
}

}  // namespace
