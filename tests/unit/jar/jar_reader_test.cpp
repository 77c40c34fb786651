// The JAR reader on ZIPs that Python's zipfile wrote (make_zips.py), some with bytes edited:
// the index and its record order, lookups of classes and entries, stored and deflated reads,
// the end-record search in files and memory, refused archives with their codes, entries left
// out or unreadable where the ZIP's numbers do not fit, names, the bundle and the manifest, and
// corrupted or cut archives read without overrun. Runs in a started VM (inflate needs the Java
// heap, names need String[]).
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "classes/ooClassPath.h"
#include "classes/ooJarDirectory.h"
#include "classes/ooJarFile.h"
#include "classes/ooQARFile.h"
#include "platform/ooFile.h"
#include "options/ooOptions.h"
#include "tests/unit/common/java_harness.h"

namespace {

class JarTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAR_FIXTURES); }
};

std::string FixturePath(const std::string& name) { return std::string(QUIRN_JAR_FIXTURES) + "/" + name; }

std::string ReadBytes(const std::string& path) {
  FILE* file = fopen(path.c_str(), "rb");
  std::string bytes;
  if (file == nullptr) {
    ADD_FAILURE() << "no fixture " << path;
    return bytes;
  }
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  fclose(file);
  return bytes;
}

// make_zips.py's pattern().
std::string Pattern(size_t length, int seed) {
  std::string bytes;
  for (size_t i = 0; i < length; i++) bytes += (char)(0x20 + (i * 7 + seed * 13 + i / 64) % 90);
  return bytes;
}

// A handle over a file, or over a fixture's bytes kept alive with it; closed at the end.
struct Jar {
  ooJarFile fFile;
  std::string* fBytes = nullptr;

  Jar() { memset(&fFile, 0, sizeof fFile); }
  ~Jar() {
    fFile.Close();
    delete fBytes;
  }
  static Jar* File(const std::string& name, bool deferred = false) {
    Jar* jar = new Jar;
    jar->fFile.Open(FixturePath(name).c_str(), ooNameSpace::sInstance, deferred);
    return jar;
  }
  static Jar* Memory(const std::string& name, const char* given = nullptr) {
    Jar* jar = new Jar;
    jar->fBytes = new std::string(ReadBytes(FixturePath(name)));
    jar->fFile.OpenMemory((const u8*)jar->fBytes->data(), (u32)jar->fBytes->size(), ooNameSpace::sInstance, given);
    return jar;
  }
};

// An entry's bytes, or the result code as text when it cannot be read.
std::string Entry(ooJarFile* file, const char* path, bool ignoreCase = false) {
  u8* data = nullptr;
  u32 length = 0;
  i32 result = file->ReadEntry(path, &length, &data, ignoreCase);
  if (result != 0) return "<" + std::to_string(result) + ">";
  std::string bytes((const char*)data, length);
  delete[] data;
  return bytes;
}

std::string Class(ooJarFile* file, const char* name) {
  u8* data = nullptr;
  u32 length = 0;
  i32 result = file->LoadClass(name, &length, &data);
  if (result != 0) return "<" + std::to_string(result) + ">";
  std::string bytes((const char*)data, length);
  delete[] data;
  return bytes;
}

// The records as "P:prefix", "C:name" and "R:name".
std::vector<std::string> Records(ooJarDirectory* directory) {
  std::vector<std::string> out;
  const u8* name = directory->fNames;
  for (u32 i = 0; i < directory->RecordCount(); i++) {
    const u32* record = directory->fRecords + 3 * i;
    u32 length = ooJarRecord_NameLength(record);
    const char* kind = ooJarRecord_IsPackage(record) ? "P:" : ooJarRecord_IsResource(record) ? "R:" : "C:";
    out.push_back(kind + std::string((const char*)name, length));
    name += length;
  }
  return out;
}

// Parses bytes in memory: the result code.
i32 ParseMemory(const std::string& bytes, ooJarDirectory** outDirectory) {
  return ooJarDirectory::Parse(outDirectory, nullptr, (const u8*)bytes.data(), (u32)bytes.size(), ooNameSpace::sInstance);
}

TEST_F(JarTest, PackagesComeInTheOrderMetEachFollowedByItsFiles) {
  std::unique_ptr<Jar> jar(Jar::File("order.jar"));
  ASSERT_TRUE(jar->fFile.EnsureLoaded());
  std::vector<std::string> expected = {"P:a/b/", "C:C", "R:D.txt", "P:a/", "C:x"};
  EXPECT_EQ(expected, Records(jar->fFile.fDirectory));
  EXPECT_EQ(2, jar->fFile.GetClassCount());
  EXPECT_EQ(1, jar->fFile.GetResourceCount());

  std::unique_ptr<Jar> base(Jar::File("base.jar"));
  ASSERT_TRUE(base->fFile.EnsureLoaded());
  // Directories make no record; a root file after other packages gets the empty package back.
  std::vector<std::string> all = {"P:META-INF/", "R:MANIFEST.MF", "P:a/b/", "C:C", "R:D.txt", "P:a/", "C:x",
                                  "P:",          "C:Foo",         "R:.class", "P:y/", "R:z.txt", "P:", "R:!$*01"};
  EXPECT_EQ(all, Records(base->fFile.fDirectory));
}

TEST_F(JarTest, ClassesAndEntriesAreReadStoredAndDeflatedFromFilesAndMemory) {
  for (bool memory : {false, true}) {
    std::unique_ptr<Jar> jar(memory ? Jar::Memory("base.jar") : Jar::File("base.jar"));
    ooJarFile* file = &jar->fFile;
    EXPECT_EQ(Pattern(300, 1), Class(file, "a/b/C")) << memory;      // stored
    EXPECT_EQ(Pattern(100, 3), Class(file, "a/x")) << memory;        // deflated into the small area
    EXPECT_EQ(Pattern(10000, 2), Entry(file, "a/b/D.txt")) << memory;  // deflated into a block of its own
    EXPECT_EQ(Pattern(40, 4), Class(file, "Foo"));
    EXPECT_EQ(Pattern(40, 4), Entry(file, "Foo.class"));
    // An entry named ".class" is a resource; a class is never found as a resource.
    EXPECT_EQ(Pattern(5, 5), Entry(file, ".class"));
    EXPECT_EQ("<10002>", Entry(file, "a/x"));
    EXPECT_EQ("<10002>", Class(file, "a/b/D.txt"));
    EXPECT_EQ("<10002>", Class(file, "b/C"));
    EXPECT_EQ("<10002>", Class(file, "C"));
    // Paths are normalised before the lookup.
    EXPECT_EQ(Pattern(7, 6), Entry(file, "/x/../y/./z.txt"));
    EXPECT_EQ(Pattern(7, 6), Entry(file, "\\y\\z.txt"));
    EXPECT_EQ(Pattern(7, 6), Entry(file, "../y/z.txt"));
    EXPECT_EQ("<10002>", Entry(file, "Y/Z.TXT"));
    EXPECT_EQ(Pattern(7, 6), Entry(file, "Y/Z.TXT", true));
  }
}

TEST_F(JarTest, LookupsFindTheFirstRecordOfTheirNameAndKindAmongThousands) {
  for (bool memory : {false, true}) {
    std::unique_ptr<Jar> jar(memory ? Jar::Memory("index.jar") : Jar::File("index.jar"));
    ooJarFile* file = &jar->fFile;
    EXPECT_EQ(Pattern(20, 11), Class(file, "p/A")) << memory;
    EXPECT_EQ(Pattern(20, 11), Entry(file, "p/A.class")) << memory;
    EXPECT_EQ(Pattern(20, 15), Entry(file, "p/A")) << memory;
    EXPECT_EQ(Pattern(20, 13), Class(file, "p/C")) << memory;  // its package met a second time
    EXPECT_EQ(Pattern(20, 12), Class(file, "q/B")) << memory;
    EXPECT_EQ("<10002>", Class(file, "p/B")) << memory;
    EXPECT_EQ("<10002>", Class(file, "B")) << memory;
    EXPECT_EQ("<10002>", Entry(file, "r/read.me")) << memory;
    EXPECT_EQ(Pattern(20, 16), Entry(file, "r/read.me", true)) << memory;
    EXPECT_EQ(Pattern(20, 17), Entry(file, "R/READ.ME")) << memory;
    int wrong = 0;
    for (int i = 0; i < 3000; i++) {
      std::string name = "m/n/E" + std::to_string(i);
      if (Class(file, name.c_str()) != Pattern(8, i)) wrong++;
    }
    EXPECT_EQ(0, wrong) << memory;
    EXPECT_EQ("<10002>", Class(file, "m/n/E3000")) << memory;
    EXPECT_EQ("<10002>", Class(file, "m/E1")) << memory;
    EXPECT_EQ("<10002>", Class(file, "m/n/e1")) << memory;
  }
}

TEST_F(JarTest, AnEntryFitsTheCallersBlockOrComesInANewOne) {
  std::unique_ptr<Jar> jar(Jar::File("base.jar"));
  std::vector<u8> buffer(400, 0xEE);
  u8* data = buffer.data();
  u32 length = (u32)buffer.size();
  ASSERT_EQ(0, jar->fFile.LoadClass("a/b/C", &length, &data));
  EXPECT_EQ(buffer.data(), data);  // 300 bytes and one more fit
  EXPECT_EQ(300u, length);
  EXPECT_EQ(Pattern(300, 1), std::string((const char*)data, length));
  data = buffer.data();
  length = 300;  // no room for the extra byte
  ASSERT_EQ(0, jar->fFile.LoadClass("a/b/C", &length, &data));
  EXPECT_NE(buffer.data(), data);
  delete[] data;
}

TEST_F(JarTest, TheEndRecordIsSearchedInTheTailOnly) {
  struct {
    const char* fName;
    i32 fFile, fMemory;
  } cases[] = {
      {"comment1000.jar", 0, 0},
      {"far.jar", -7, 0},       // 70,000 bytes behind the record: a file search stops at 65,557
      {"stub100.jar", -10, -10},  // bytes before the ZIP
      {"truncated.jar", -7, -7},
  };
  for (auto& k : cases) {
    std::string bytes = ReadBytes(FixturePath(k.fName));
    ooJarDirectory* directory = nullptr;
    EXPECT_EQ(k.fMemory, ParseMemory(bytes, &directory)) << k.fName;
    if (directory != nullptr) directory->Free();
    ooFile* file = new ooFile(FixturePath(k.fName).c_str(), true);
    ASSERT_TRUE(file->Open("rb"));
    directory = nullptr;
    EXPECT_EQ(k.fFile, ooJarDirectory::Parse(&directory, file, nullptr, 0, ooNameSpace::sInstance)) << k.fName;
    if (directory != nullptr) directory->Free();
  }
}

// The entry count of a ZIP64 end record; without one, a count that does not take the headers
// to the directory's end (one too many, or cut as a 16-bit field cuts more than 65,535) gives
// way to the headers counted up to the directory's size.
TEST_F(JarTest, EntryCountsFromZip64RecordsOrTheDirectoryWalk) {
  std::unique_ptr<Jar> base(Jar::File("base.jar"));
  ASSERT_TRUE(base->fFile.EnsureLoaded());
  for (const char* name : {"zip64.jar", "count-high.jar", "count-low.jar"}) {
    std::string bytes = ReadBytes(FixturePath(name));
    ooJarDirectory* directory = nullptr;
    EXPECT_EQ(0, ParseMemory(bytes, &directory)) << name;
    if (directory != nullptr) directory->Free();
    std::unique_ptr<Jar> jar(Jar::File(name));
    ASSERT_TRUE(jar->fFile.EnsureLoaded()) << name;
    EXPECT_EQ(base->fFile.GetClassCount(), jar->fFile.GetClassCount()) << name;
    EXPECT_EQ(base->fFile.GetResourceCount(), jar->fFile.GetResourceCount()) << name;
    EXPECT_EQ(Pattern(300, 1), Class(&jar->fFile, "a/b/C")) << name;
    EXPECT_EQ(Pattern(64, 7), Entry(&jar->fFile, "!$*01")) << name;  // the last entry
  }
}

TEST_F(JarTest, BrokenArchivesAreUnusableWithTheirErrorCodes) {
  struct {
    const char* fName;
    i32 fCode;
  } cases[] = {
      {"method12.jar", -15},           // a method of 9 or above
      {"method1.jar", -16},            // neither stored nor deflated
      {"directory-past-end.jar", -9},  // the directory would run past the end record
  };
  for (auto& k : cases) {
    std::string bytes = ReadBytes(FixturePath(k.fName));
    ooJarDirectory* directory = nullptr;
    EXPECT_EQ(k.fCode, ParseMemory(bytes, &directory)) << k.fName;
    EXPECT_EQ(nullptr, directory);
    std::unique_ptr<Jar> jar(Jar::File(k.fName));
    EXPECT_FALSE(jar->fFile.EnsureLoaded()) << k.fName;
    EXPECT_EQ("<10001>", Class(&jar->fFile, "a/b/C")) << k.fName;
    EXPECT_EQ(0, jar->fFile.GetClassCount());
    EXPECT_EQ(nullptr, jar->fFile.GetNames(kJarClassNames));
  }
  // A memory archive that cannot be parsed gets no name and no counter value.
  std::unique_ptr<Jar> broken(Jar::Memory("method1.jar"));
  EXPECT_EQ(nullptr, broken->fFile.GetName());
  EXPECT_EQ("<10001>", Entry(&broken->fFile, "y/z.txt"));
  // A file that is not there is unusable too, without a message.
  std::unique_ptr<Jar> missing(Jar::File("missing.jar"));
  EXPECT_FALSE(missing->fFile.EnsureLoaded());
}

// Numbers of the ZIP that do not fit the data or the record's bits cost their entry only.
TEST_F(JarTest, EntriesWithNumbersThatDoNotFitAreLeftOutOrUnreadable) {
  struct {
    const char* fName;
    const char* fEntry;  // the damaged entry
    const char* fRecord;  // its record, "" when it is left out
  } cases[] = {
      {"local-offset-past.jar", "a/b/C.class", "C:C"},
      {"stored-sizes-differ.jar", "y/z.txt", "R:z.txt"},
      {"compressed-past.jar", "a/b/D.txt", "R:D.txt"},
      {"bad-deflate.jar", "a/b/D.txt", "R:D.txt"},
      {"huge-size.jar", "a/x.class", ""},   // 2^27 bytes uncompressed
      {"far-offset.jar", "a/x.class", ""},  // a local header at 2^29
  };
  for (bool memory : {false, true}) {
    for (auto& k : cases) {
      std::unique_ptr<Jar> jar(memory ? Jar::Memory(k.fName) : Jar::File(k.fName));
      ASSERT_TRUE(jar->fFile.EnsureLoaded()) << k.fName;
      std::vector<std::string> records = Records(jar->fFile.fDirectory);
      bool present = std::find(records.begin(), records.end(), k.fRecord) != records.end();
      EXPECT_EQ(k.fRecord[0] != 0, present) << k.fName;
      EXPECT_EQ(present ? "<-1>" : "<10002>", Entry(&jar->fFile, k.fEntry)) << k.fName << " " << memory;
      // The other entries still serve.
      EXPECT_EQ(Pattern(40, 4), Class(&jar->fFile, "Foo")) << k.fName;
    }
  }
  std::unique_ptr<Jar> longName(Jar::File("long-name.jar"));
  std::vector<std::string> expected = {"P:a/b/", "C:C", "R:D.txt", "P:a/", "C:x"};
  EXPECT_EQ(expected, Records(longName->fFile.fDirectory));
  EXPECT_EQ(Pattern(200, 2), Entry(&longName->fFile, "a/b/D.txt"));
}

TEST_F(JarTest, BackslashesInNamesAreSlashes) {
  std::unique_ptr<Jar> jar(Jar::Memory("backslash.jar"));
  EXPECT_EQ("back", Class(&jar->fFile, "q/r/S"));
  EXPECT_EQ("back", Entry(&jar->fFile, "q\\r\\S.class"));
}

TEST_F(JarTest, NamesCountsAndTheMemoryCounter) {
  std::unique_ptr<Jar> jar(Jar::File("order.jar"));
  struct {
    int fMode;
    std::vector<std::string> fNames;
  } cases[] = {
      {kJarClassNames, {"a/b/C", "a/x"}},
      {kJarResourceNames, {"a/b/D.txt"}},
      {kJarPackageNames, {"a/b/", "a/"}},
  };
  for (auto& k : cases) {
    ooArray* names = (ooArray*)jar->fFile.GetNames(k.fMode);
    ASSERT_NE(nullptr, names);
    std::vector<std::string> got;
    for (i32 i = 0; i < names->fLength; i++) got.push_back(JavaText(names->fObject[i]));
    EXPECT_EQ(k.fNames, got) << k.fMode;
  }
  EXPECT_EQ(FixturePath("order.jar"), java_harness::Text(jar->fFile.GetName()));

  std::unique_ptr<Jar> first(Jar::Memory("order.jar"));
  std::unique_ptr<Jar> named(Jar::Memory("order.jar", "given.jar"));
  std::unique_ptr<Jar> second(Jar::Memory("order.jar"));
  std::string a = java_harness::Text(first->fFile.GetName());
  std::string b = java_harness::Text(second->fFile.GetName());
  ASSERT_EQ(0u, a.find("memfs"));
  ASSERT_EQ(0u, b.find("memfs"));
  EXPECT_EQ(std::stoi(a.substr(5)) + 2, std::stoi(b.substr(5)));  // the named open counts too
  EXPECT_EQ("given.jar", java_harness::Text(named->fFile.GetName()));
}

TEST_F(JarTest, TheBundleIsReadOnlyFromAParsedDirectory) {
  std::unique_ptr<Jar> deferred(Jar::File("base.jar", true));
  u32 length = 99;
  EXPECT_EQ(nullptr, deferred->fFile.ReadClassBundle(&length));
  EXPECT_EQ(0u, length);
  std::unique_ptr<Jar> parsed(Jar::File("base.jar"));
  u8* bundle = parsed->fFile.ReadClassBundle(&length);
  ASSERT_NE(nullptr, bundle);
  EXPECT_EQ(Pattern(64, 7), std::string((const char*)bundle, length));
  delete[] bundle;
}

TEST_F(JarTest, TheManifestGivesTheMainClassAndItsArguments) {
  ooOptions* options = &ooOptions::sInstance;
  i32 before = options->fArgumentCount;
  std::unique_ptr<Jar> jar(Jar::File("base.jar"));
  char* mainClass = jar->fFile.ReadManifest();
  ASSERT_NE(nullptr, mainClass);
  EXPECT_STREQ("p.Main", mainClass);
  delete[] mainClass;
  ASSERT_EQ(before + 3, options->fArgumentCount);
  EXPECT_STREQ("one", options->fArguments[before]);
  EXPECT_STREQ("two three", options->fArguments[before + 1]);
  EXPECT_STREQ("four", options->fArguments[before + 2]);
  std::unique_ptr<Jar> none(Jar::File("order.jar"));
  EXPECT_EQ(nullptr, none->fFile.ReadManifest());
}

// Every cut of a small archive is refused or reads the same entries as the whole; every corrupted
// byte gives a parse that fails or an index whose every entry reads exactly its recorded size or
// fails cleanly (the address sanitizer watches the reads).
TEST_F(JarTest, CutAndCorruptedArchivesAreReadWithoutOverrun) {
  std::string original = ReadBytes(FixturePath("order.jar"));
  // Each file entry that reads, by its record (kind and name); unreadable entries are left out.
  auto readAll = [](const std::string& bytes, bool* outParsed) {
    std::vector<std::pair<std::string, std::string>> entries;
    ooJarDirectory* directory = nullptr;
    *outParsed = ParseMemory(bytes, &directory) == 0;
    if (!*outParsed) return entries;
    std::vector<std::string> names = Records(directory);
    for (u32 i = 0; i < directory->RecordCount(); i++) {
      const u32* record = directory->fRecords + 3 * i;
      if (ooJarRecord_IsPackage(record)) continue;
      u8* data = nullptr;
      u32 length = 0;
      if (directory->ReadEntry(record, &length, &data) != 0) continue;
      EXPECT_EQ(ooJarRecord_UncompressedSize(record), length) << names[i];
      entries.emplace_back(names[i], std::string((const char*)data, length));
      delete[] data;
    }
    directory->Free();
    return entries;
  };
  bool parsed = false;
  auto whole = readAll(original, &parsed);
  ASSERT_TRUE(parsed);
  ASSERT_EQ(3u, whole.size());
  for (size_t length = 0; length < original.size(); length++) {
    auto cut = readAll(original.substr(0, length), &parsed);
    if (parsed) {
      EXPECT_EQ(whole, cut) << "cut at " << length;
    }
  }
  for (size_t at = 0; at < original.size(); at++) {
    for (u8 value : {(u8)0x00, (u8)0xFF, (u8)(original[at] ^ 0x40)}) {
      std::string bytes = original;
      bytes[at] = (char)value;
      readAll(bytes, &parsed);
    }
  }
}

}  // namespace
