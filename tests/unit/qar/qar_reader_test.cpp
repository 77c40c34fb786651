// The QAR reader over files and over memory: both format versions, the TOC's groups, lookups,
// stored and deflated entries with buffer reuse, counts and names, the open-failure messages,
// malformed archives refused without reading out of bounds, and class-image claims.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "classes/ooQARReader.h"
#include "qar_builder.h"
#include "tests/unit/common/scratch_dir.h"

using namespace qartest;

namespace {

std::string TempPath(const char* name) {
  static std::string dir;
  if (dir.empty()) dir = ScratchDirectory("quirn-qar-");
  return dir + "/" + name;
}

// A reader open over archive bytes, through a file or straight from memory.
class Opened {
 public:
  Opened(const std::string& bytes, bool viaFile) : fBytes(bytes) {
    if (viaFile) {
      fPath = TempPath("archive.qar");
      FILE* f = fopen(fPath.c_str(), "wb");
      fwrite(fBytes.data(), 1, fBytes.size(), f);
      fclose(f);
      fReader.OpenFile(fPath.c_str());
    } else {
      fReader.OpenMemory((const u8*)fBytes.data(), (u32)fBytes.size());
    }
  }
  ~Opened() {
    fReader.Close();
    if (!fPath.empty()) unlink(fPath.c_str());
  }
  ooQARReader* operator->() { return &fReader; }
  ooQARReader* get() { return &fReader; }

 private:
  std::string fBytes;  // a memory archive reads these bytes in place
  std::string fPath;
  ooQARReader fReader;
};

// Loads into a new block; "" with ok false when not found.
std::string Load(ooQARReader* reader, const char* name, bool wantClass, bool* outOk = nullptr) {
  u8* data = nullptr;
  u32 capacity = 0;
  bool ok = reader->LoadEntry(name, &data, &capacity, wantClass);
  if (outOk) *outOk = ok;
  if (!ok) return "";
  std::string text((const char*)data, capacity);
  delete[] data;
  return wantClass ? text.substr(16) : text;
}

void CollectName(void* context, const char* name) {
  static_cast<std::vector<std::string>*>(context)->push_back(name);
}

std::vector<std::string> Names(ooQARReader* reader, int mode) {
  std::vector<std::string> names;
  EXPECT_EQ(reader->Count(mode), reader->VisitNames(mode, CollectName, &names));
  return names;
}

// A pool's length table as the packer appends it: the given lengths as varints, the table's
// offset (default: where it starts) and the tag.
std::string WithLengths(const std::string& pool, const std::vector<u32>& lengths, i64 table = -1) {
  std::string out = pool;
  for (u32 n : lengths) out += VarInt(n);
  return out + BE32(table < 0 ? (u32)pool.size() : (u32)table) + BE32(kQARPoolLengthsTag);
}

// A version-1 archive with a class and a resource of one name, a root class, an empty
// package and both root entries of reserved meaning.
Builder Sample() {
  Builder b;
  b.Resource("", "constpool", ConstPool(1, {0x00210400u, 7u}, {"java/lang/Object", "<init>"}));
  b.Resource("", "!$*01", BE32(0));
  b.Class("", "Main", "main-image");
  b.Class("a/b", "C", "image-C", 1);
  b.Resource("a/b", "C", "resource-C");
  b.Add("empty");
  b.Resource("z", "res.txt", std::string(3000, 'r'), 1);
  return b;
}

class Reader : public testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<Opened> Open(const std::string& bytes) { return std::make_unique<Opened>(bytes, GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(FileAndMemory, Reader, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "File" : "Memory"; });

TEST_P(Reader, OpensBothFormatVersionsWithTheirPools) {
  auto v1 = Open(Sample().Build());
  ASSERT_TRUE((*v1)->fOk);
  EXPECT_EQ(1u, (*v1)->fVersion);
  ASSERT_EQ(2u, (*v1)->fIntegerCount);
  EXPECT_EQ(0x00210400u, (*v1)->fIntegers[0]);
  EXPECT_EQ(7u, (*v1)->fIntegers[1]);
  ASSERT_EQ(3u, (*v1)->fStringCount);
  EXPECT_EQ(nullptr, (*v1)->fStrings[0].fText);
  EXPECT_STREQ("java/lang/Object", (*v1)->fStrings[1].fText);
  EXPECT_STREQ("<init>", (*v1)->fStrings[2].fText);
  EXPECT_EQ(nullptr, (*v1)->fStrings[2].fSymbol);

  // Version 0: no integer table; the pool's count is its last two bytes (read with fewer
  // than four bytes left).
  Builder b;
  b.version = 0;
  b.Resource("", "constpool", ConstPool(0, {}, {"x"}));
  b.Class("p", "K", "k");
  auto v0 = Open(b.Build());
  ASSERT_TRUE((*v0)->fOk);
  EXPECT_EQ(0u, (*v0)->fVersion);
  EXPECT_EQ(nullptr, (*v0)->fIntegers);
  ASSERT_EQ(2u, (*v0)->fStringCount);
  EXPECT_STREQ("x", (*v0)->fStrings[1].fText);

  Builder empty;
  empty.version = 0;
  empty.Resource("", "constpool", BE16(1));
  auto noStrings = Open(empty.Build());
  ASSERT_TRUE((*noStrings)->fOk);
  EXPECT_EQ(1u, (*noStrings)->fStringCount);

  // A TOC whose record count is its last two bytes.
  Builder bare;
  bare.Add("");
  bare.closingBytes = false;
  auto noEntries = Open(bare.Build());
  ASSERT_TRUE((*noEntries)->fOk);
  EXPECT_EQ(1, (*noEntries)->fPackageCount);
  EXPECT_EQ(0, (*noEntries)->fFileCount);
  EXPECT_EQ(1, (*noEntries)->Count(kQARPackages));

  Builder without;
  without.Class("p", "K", "k");
  auto noPool = Open(without.Build());
  ASSERT_TRUE((*noPool)->fOk);
  EXPECT_EQ(0u, (*noPool)->fStringCount);
  EXPECT_EQ("k", Load(noPool->get(), "p/K", true));
}

// A memory archive's stored pool is read where it lies; a file's pool, and a deflated one,
// are loaded into a block the reader owns. A length table places the texts just as the scan.
TEST_P(Reader, AStoredPoolInMemoryIsReadInPlace) {
  std::string pool = ConstPool(1, {7u}, {"java/lang/Object", std::string(200, 's')});
  for (u32 method : {0u, 1u, 2u}) {
    Builder b;
    if (method < 2) b.Resource("", "constpool", pool, method);
    else b.Resource("", "constpool", WithLengths(pool, {16, 200}));
    method &= 1;
    b.Class("p", "K", "k");
    auto opened = Open(b.Build());
    ooQARReader* r = opened->get();
    ASSERT_TRUE(r->fOk) << method;
    ASSERT_EQ(3u, r->fStringCount);
    EXPECT_STREQ("java/lang/Object", r->fStrings[1].fText);
    EXPECT_EQ(std::string(200, 's'), r->fStrings[2].fText);
    const u8* text = (const u8*)r->fStrings[1].fText;
    if (!GetParam() && method == 0) {
      EXPECT_EQ(nullptr, r->fConstPool);
      EXPECT_TRUE(text > r->fData && text < r->fData + r->fSize);
    } else {
      ASSERT_NE(nullptr, r->fConstPool) << method;
      EXPECT_TRUE(text > r->fConstPool && text < r->fConstPool + 300) << method;
    }
    EXPECT_EQ("k", Load(r, "p/K", true));
  }
}

TEST_P(Reader, OpenFailuresPrintTheirMessages) {
  std::string good = Sample().Build();
  std::string badTOC = BE32(0x4F5AC0DB) + BE32(12) + BE32(100) + std::string(40, '\xFF');
  std::string longerTOC = good.substr(0, 8) + BE32(0x400) + good.substr(12);
  struct Case {
    std::string bytes;
    const char* message;
    u8 failure;
  } cases[] = {
      {"\x4F\x5A\xC0", "[QAR] File too short for a file tag: 3 bytes\n", kQARTooShort},
      {"", "[QAR] File too short for a file tag: 0 bytes\n", kQARTooShort},
      {BE32(0xCAFEBABE) + BE32(12) + BE32(1), "[QAR] Unsupported file tag : 0xCAFEBABE\n", kQARBadMagic},
      {BE32(0x4F5AC0DB) + BE32(0xFFFFFFFF) + BE32(10), "[QAR] Illegal TOC offset\n", kQARBadHeader},
      {BE32(0x4F5AC0DB) + "\x00\x00", "[QAR] Illegal TOC offset\n", kQARBadHeader},
      {BE32(0x4F5AC0DB) + BE32(12), "[QAR] Illegal uncompressed size\n", kQARBadHeader},
      {BE32(0x4F5AC0DB) + BE32(12) + BE32(0xFFFFFFFF) + "xx", "[QAR] Illegal uncompressed size\n", kQARBadHeader},
      {BE32(0x4F5AC0DB) + BE32(12) + BE32(10), "[QAR] failed to read compressed TOC\n", kQARBadTable},
      {BE32(0x4F5AC0DB) + BE32(500) + BE32(10) + "xx", "[QAR] failed to read compressed TOC\n", kQARBadTable},
      {badTOC, "[QAR] failed to decompress TOC\n", kQARBadTable},
      {longerTOC, "[QAR] failed to decompress TOC\n", kQARBadTable},
      // Larger than any deflate stream of that length can give: refused before allocating.
      {BE32(0x4F5AC0DB) + BE32(12) + BE32(0x7FFFFFF0) + Deflate("x"), "[QAR] failed to decompress TOC\n",
       kQARBadTable},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    auto opened = Open(c.bytes);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_FALSE((*opened)->fOk) << c.message;
    EXPECT_EQ(c.message, printed);
    EXPECT_STREQ(ooQARReader_FailureText(c.failure), ooQARReader_FailureText((*opened)->fFailure)) << c.message;
    EXPECT_EQ(kQARIllegalWord, (*opened)->FindEntry("a/b/C", 0));
    EXPECT_EQ(0, (*opened)->Count(kQARPackages));
  }
}

// Only regular files are read: a directory, or a FIFO that no one writes (which would block
// the open), is refused at once with its reason, as is a missing file; nothing is printed.
TEST(ReaderFiles, MissingAndSpecialFilesFailQuietlyWithTheirReason) {
  std::string fifo = TempPath("fifo.qar");
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
  std::string directory = TempPath("dir.qar");
  ASSERT_EQ(0, mkdir(directory.c_str(), 0700));
  struct Case {
    std::string path;
    u8 failure;
  } cases[] = {
      {TempPath("no-such.qar"), kQARMissing},
      {directory, kQARDirectory},
      {fifo, kQARNotRegular},
      {"/dev/null", kQARNotRegular},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    ooQARReader reader;
    reader.OpenFile(c.path.c_str());
    EXPECT_EQ("", testing::internal::GetCapturedStdout()) << c.path;
    EXPECT_FALSE(reader.fOk);
    EXPECT_STREQ(ooQARReader_FailureText(c.failure), ooQARReader_FailureText(reader.fFailure)) << c.path;
    reader.Close();
  }
  unlink(fifo.c_str());
  rmdir(directory.c_str());
}

// Read moves the position past what it copied, over memory as over a file.
TEST_P(Reader, ReadAdvancesThePosition) {
  std::string bytes = Sample().Build();
  auto opened = Open(bytes);
  ooQARReader* r = opened->get();
  ASSERT_TRUE(r->fOk);
  r->Seek(0);
  u8 first[4], second[4];
  ASSERT_EQ(4u, r->Read(first, 4));
  ASSERT_EQ(4u, r->Read(second, 4));
  EXPECT_EQ(bytes.substr(0, 4), std::string((char*)first, 4));
  EXPECT_EQ(bytes.substr(4, 4), std::string((char*)second, 4));
  EXPECT_EQ(8, r->fPosition);
  // A read at the end copies what is left and stops there.
  r->Seek((u32)bytes.size() - 2);
  EXPECT_EQ(2u, r->Read(first, 4));
  EXPECT_EQ((i32)bytes.size(), r->fPosition);
}

// A package name given twice: the entries of both copies are found, in archive order.
TEST_P(Reader, RepeatedPackageNamesAreAllSearched) {
  Builder b;
  b.Resource("p", "A", "first-A");
  b.packages.push_back(Package{"p", {}});
  b.packages.back().entries.push_back(Entry{"B", false, "second-B", 0, "", -1});
  b.packages.back().entries.push_back(Entry{"A", true, "second-A", 0, "", -1});
  auto opened = Open(b.Build());
  ooQARReader* r = opened->get();
  ASSERT_TRUE(r->fOk);
  EXPECT_EQ("first-A", Load(r, "p/A", false));
  EXPECT_EQ("second-B", Load(r, "p/B", false));
  EXPECT_EQ("second-A", Load(r, "p/A", true));
  EXPECT_NE(kQARIllegalWord, r->FindEntry("p/A", 1));
  EXPECT_EQ(kQARIllegalWord, r->FindEntry("p/A", 2));
}

// 65,534 records of one name, none of the kind asked for: a lookup walks them once (a lookup
// that restarts the walk for every record does not finish within the test's time-out).
TEST_P(Reader, ManyRecordsOfOneNameAreWalkedOnce) {
  Builder b;
  b.Resource("p", "X", "only-X");
  for (int i = 1; i < 65534; i++) b.Raw("p", "X", "", 12);
  auto opened = Open(b.Build());
  ooQARReader* r = opened->get();
  ASSERT_TRUE(r->fOk);
  ASSERT_EQ(65534, r->fFileCount);
  bool ok = true;
  Load(r, "p/X", true, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ("only-X", Load(r, "p/X", false));
  EXPECT_NE(kQARIllegalWord, r->FindEntry("p/X", 65533));
  EXPECT_EQ(kQARIllegalWord, r->FindEntry("p/X", 65534));
}

// Names spread over many packages, each looked up by its package and name: found, with its
// own contents, and nothing found under another package or a changed name.
TEST_P(Reader, EachOfManyNamesIsFoundInItsOwnPackage) {
  Builder b;
  for (int i = 0; i < 1500; i++) {
    std::string index = std::to_string(i);
    b.Resource("k/p" + std::to_string(i % 37), "R" + index, "data-" + index);
  }
  auto opened = Open(b.Build());
  ooQARReader* r = opened->get();
  ASSERT_TRUE(r->fOk);
  int wrong = 0;
  for (int i = 0; i < 1500; i++) {
    std::string index = std::to_string(i);
    std::string path = "k/p" + std::to_string(i % 37) + "/R" + index;
    bool ok = false;
    if (Load(r, path.c_str(), false, &ok) != "data-" + index || !ok) wrong++;
    std::string elsewhere = "k/p" + std::to_string((i + 1) % 37) + "/R" + index;
    if (r->FindEntry(elsewhere.c_str(), 0) != kQARIllegalWord) wrong++;
    if (r->FindEntry((path + "x").c_str(), 0) != kQARIllegalWord) wrong++;
  }
  EXPECT_EQ(0, wrong);
}

TEST_P(Reader, LastGroupNeedsNoClosingByte) {
  Builder with = Sample();
  Builder without = Sample();
  without.closingBytes = false;
  auto a = Open(with.Build());
  auto b = Open(without.Build());
  ASSERT_TRUE((*a)->fOk);
  ASSERT_TRUE((*b)->fOk);
  ASSERT_EQ((*a)->fPackageCount, (*b)->fPackageCount);
  for (i32 p = 0; p <= (*a)->fPackageCount; p++) {
    const ooQARPackage& pa = (*a)->fPackages[p];
    const ooQARPackage& pb = (*b)->fPackages[p];
    EXPECT_EQ(pa.fName == nullptr, pb.fName == nullptr);
    if (pa.fName) {
      EXPECT_STREQ(pa.fName, pb.fName);
    }
    ASSERT_EQ(pa.fCount, pb.fCount) << p;
    for (i32 r = 0; r < pa.fCount; r++) {
      EXPECT_STREQ(pa.fFirst[r].fName, pb.fFirst[r].fName);
      EXPECT_EQ(pa.fFirst[r].fOffset, pb.fFirst[r].fOffset);
    }
  }
  // The extra record of the package table is all zero.
  const ooQARPackage& last = (*b)->fPackages[(*b)->fPackageCount];
  EXPECT_EQ(nullptr, last.fName);
  EXPECT_EQ(0, last.fCount);
  EXPECT_EQ(nullptr, last.fFirst);
  EXPECT_EQ(std::string(3000, 'r'), Load(b->get(), "z/res.txt", false));
}

TEST_P(Reader, LookupsByPathPackageAndKind) {
  Builder b = Sample();
  b.Resource("", "C", "root-C");
  b.Resource("a", "C", "a-C");
  auto opened = Open(b.Build());
  ooQARReader* r = opened->get();
  ASSERT_TRUE(r->fOk);
  struct Case {
    const char* path;
    bool wantClass;
    const char* expected;  // nullptr: not found
  } cases[] = {
      {"a/b/C", true, "image-C"},
      {"a\\b\\C", true, "image-C"},
      {"a/b\\C", false, "resource-C"},
      {"a/b/C", false, "resource-C"},
      {"C", false, "root-C"},
      {"a/C", false, "a-C"},
      {"Main", true, "main-image"},
      {"Main", false, nullptr},
      {"/Main", true, "main-image"},
      {"b/C", false, nullptr},
      {"a/b/c", false, nullptr},
      {"a/b/", false, nullptr},
      {"empty/C", false, nullptr},
      {"empty", false, nullptr},
  };
  for (const Case& c : cases) {
    bool ok = false;
    std::string got = Load(r, c.path, c.wantClass, &ok);
    EXPECT_EQ(c.expected != nullptr, ok) << c.path;
    if (c.expected) {
      EXPECT_EQ(c.expected, got) << c.path;
    }
  }
  EXPECT_STREQ("empty", r->fPackages[2].fName);
  EXPECT_EQ(0, r->fPackages[2].fCount);
  // FindEntry counts every record of the name, whatever its kind.
  EXPECT_NE(kQARIllegalWord, r->FindEntry("a/b/C", 1));
  EXPECT_EQ(kQARIllegalWord, r->FindEntry("a/b/C", 2));
  EXPECT_EQ(kQARIllegalWord, r->FindEntry(std::string(3000, 'a').c_str(), 0));
}

TEST_P(Reader, ClassAndResourceOfOneNameInEitherOrder) {
  for (bool classFirst : {true, false}) {
    Builder b;
    if (classFirst) b.Class("p", "X", "class-X", 1);
    b.Resource("p", "X", "resource-X", 1);
    if (!classFirst) b.Class("p", "X", "class-X");
    auto opened = Open(b.Build());
    ASSERT_TRUE((*opened)->fOk);
    EXPECT_EQ("class-X", Load(opened->get(), "p/X", true));
    EXPECT_EQ("resource-X", Load(opened->get(), "p/X", false));
  }
}

TEST_P(Reader, LoadedEntriesAndBufferReuse) {
  auto opened = Open(Sample().Build());
  ooQARReader* r = opened->get();
  ASSERT_TRUE(r->fOk);
  for (bool deflated : {false, true}) {
    const char* name = deflated ? "a/b/C" : "Main";
    const std::string image = deflated ? "image-C" : "main-image";
    u8* data = nullptr;
    u32 capacity = 0;
    ASSERT_TRUE(r->LoadEntry(name, &data, &capacity, true));
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(image.size() + 16, capacity);
    const u8 prefix[8] = {0xCA, 0xFE, 0xBA, 0xBF, 0, 0, 0, 1};
    EXPECT_EQ(0, memcmp(prefix, data, 8));
    u32 strings = (u32)data[8] << 24 | data[9] << 16 | data[10] << 8 | data[11];
    u32 integers = (u32)data[12] << 24 | data[13] << 16 | data[14] << 8 | data[15];
    EXPECT_EQ((u32)(uintptr_t)r->fStrings, strings);
    EXPECT_EQ((u32)(uintptr_t)r->fIntegers, integers);
    EXPECT_EQ(image, std::string((char*)data + 16, image.size()));
    data[capacity] = 0;  // the block holds one byte more than delivered

    // The returned capacity is enough: the block is reused.
    u8* again = data;
    ASSERT_TRUE(r->LoadEntry(name, &again, &capacity, true));
    EXPECT_EQ(data, again);
    EXPECT_EQ(image.size() + 16, capacity);

    // One byte short: a new block; the caller's block is left alone.
    memset(data, 'q', image.size() + 16);
    u8* fresh = data;
    u32 small = (u32)image.size() + 15;
    ASSERT_TRUE(r->LoadEntry(name, &fresh, &small, true));
    EXPECT_NE(data, fresh);
    EXPECT_EQ(std::string(image.size() + 16, 'q'), std::string((char*)data, image.size() + 16));
    EXPECT_EQ(image, std::string((char*)fresh + 16, image.size()));
    delete[] fresh;
    delete[] data;
  }

  // A resource has no prefix; a null buffer with a capacity still gets a block.
  u8* data = nullptr;
  u32 capacity = 100000;
  ASSERT_TRUE(r->LoadEntry("z/res.txt", &data, &capacity, false));
  EXPECT_EQ(3000u, capacity);
  EXPECT_EQ(std::string(3000, 'r'), std::string((char*)data, 3000));
  data[3000] = 0;
  delete[] data;

  // A failed load leaves the caller's pointer and capacity as they were.
  u8 own[4] = {1, 2, 3, 4};
  u8* kept = own;
  u32 keptCapacity = sizeof own;
  EXPECT_FALSE(r->LoadEntry("a/b/Missing", &kept, &keptCapacity, true));
  EXPECT_EQ(own, kept);
  EXPECT_EQ(4u, keptCapacity);
}

TEST_P(Reader, EmptyEntriesLoad) {
  Builder b;
  b.Resource("p", "stored", "", 0);
  b.Resource("p", "deflated", "", 1);
  auto opened = Open(b.Build());
  ASSERT_TRUE((*opened)->fOk);
  for (const char* name : {"p/stored", "p/deflated"}) {
    bool ok = false;
    EXPECT_EQ("", Load(opened->get(), name, false, &ok));
    EXPECT_TRUE(ok) << name;
  }
}

TEST_P(Reader, UnreadableEntriesAreNotFound) {
  std::string packed = Deflate("hello, hello, hello");
  // Sizes in five varint groups: more than ten header bytes.
  std::string fiveByteSizes = std::string("\x01", 1) + (char)(0x80 | packed.size()) + "\x80\x80\x80" + std::string(1, '\0') +
                  "\x93\x80\x80\x80" + std::string(1, '\0') + packed;
  Builder b;
  b.Raw("p", "ok5", fiveByteSizes);
  b.Raw("p", "method2", std::string("\x02\x03", 2) + "abc");
  b.Raw("p", "method127", std::string("\x7F\x03", 2) + "abc");
  b.Raw("p", "pastEnd", std::string("\x00\xFF\xFF\x03", 4) + "abc");
  b.Raw("p", "cutStream", std::string("\x01", 1) + (char)(packed.size() - 3) + (char)19 + packed.substr(0, packed.size() - 3));
  b.Raw("p", "shortFull", std::string("\x01", 1) + (char)packed.size() + (char)18 + packed);
  b.Raw("p", "longFull", std::string("\x01", 1) + (char)packed.size() + (char)20 + packed);
  b.Raw("p", "garbage", std::string("\x01\x04\x10", 3) + "\xFF\xFF\xFF\xFF");
  b.Raw("p", "trailing", std::string("\x01", 1) + (char)(packed.size() + 2) + (char)19 + packed + "zz");
  b.Raw("p", "huge", std::string("\x01\x02", 2) + "\xFF\xFF\xFF\xFF\x0F" + "\x03\x00");
  b.Raw("p", "sixByteVarint", std::string("\x00\x81\x80\x80\x80\x80\x00", 7) + "x");
  b.Raw("p", "farOffset", "", 0x7FFFFFF0);
  auto opened = Open(b.Build());
  ooQARReader* r = opened->get();
  ASSERT_TRUE(r->fOk);
  bool ok = false;
  EXPECT_EQ("hello, hello, hello", Load(r, "p/ok5", false, &ok));
  EXPECT_TRUE(ok);
  for (const char* name : {"p/method2", "p/method127", "p/pastEnd", "p/cutStream", "p/shortFull", "p/longFull",
                           "p/garbage", "p/trailing", "p/huge", "p/sixByteVarint", "p/farOffset"}) {
    Load(r, name, false, &ok);
    EXPECT_FALSE(ok) << name;
  }
  // Entries whose flags cannot be read are neither classes nor resources.
  EXPECT_EQ(11, r->Count(kQARResources));
  EXPECT_EQ(0, r->Count(kQARClasses));
}

TEST_P(Reader, MalformedTablesAreRefused) {
  struct Case {
    const char* what;
    Builder builder;
  };
  std::vector<Case> cases;
  {
    Builder b = Sample();
    b.extraGroupEnds = 3;
    b.recordCountDelta = 1;  // the group ends are read while records are still due
    cases.push_back({"more group ends than packages", b});
  }
  {
    Builder b = Sample();
    b.recordCountDelta = 1;
    cases.push_back({"fewer records than announced", b});
  }
  {
    Builder b;
    b.recordCountDelta = 1;
    b.tocTail = std::string("x\0\x0C", 3);
    cases.push_back({"a record without any package", b});
  }
  {
    Builder b = Sample();
    b.tocTail = "";
    b.tocSizeDelta = 1;
    cases.push_back({"TOC shorter than announced", b});
  }
  {
    Builder b;
    b.Add("only");
    b.closingBytes = false;
    b.packageCountDelta = 2;
    cases.push_back({"more packages announced than named", b});
  }
  {
    Builder b;
    b.Resource("", "constpool", ConstPool(1, {1, 2}, {"a"}).substr(0, 8));
    cases.push_back({"integer table beyond the pool", b});
  }
  {
    Builder b;
    b.Resource("", "constpool", BE16(0) + BE16(4) + "one" + std::string(1, '\0') + "two");
    cases.push_back({"fewer pool strings than announced", b});
  }
  {
    Builder b;
    b.Raw("", "constpool", std::string("\x05\x02", 2) + "ab");
    cases.push_back({"constpool of an unknown method", b});
  }
  // Pools with a length table over "ab" and "cde" (texts at 4 to 11).
  std::string texts = ConstPool(1, {}, {"ab", "cde"});
  struct Table {
    const char* what;
    std::string pool;
  } tables[] = {
      {"pool table placed past its end", WithLengths(texts, {2, 3}, (i64)texts.size() + 100)},
      {"pool table placed inside the texts", WithLengths(texts, {2, 3}, 7)},
      {"pool table with a text too long", WithLengths(texts, {2, 9})},
      {"pool table short of the texts", WithLengths(texts, {2, 2})},
      {"pool table missing a length", WithLengths(texts, {2})},
      {"pool table with an overlong length", WithLengths(texts, {2}).insert(texts.size() + 1, "\xff\xff\xff\xff\xff\x01")},
      {"pool table after a text without its 0", WithLengths(texts.substr(0, texts.size() - 1), {2, 3})},
  };
  for (const Table& t : tables) {
    Builder b;
    b.Resource("", "constpool", t.pool);
    cases.push_back({t.what, b});
  }
  {
    Builder b;
    b.Raw("", "constpool", "", 0x7FFFFFF0);
    cases.push_back({"constpool beyond the archive", b});
  }
  for (Case& c : cases) {
    testing::internal::CaptureStdout();
    auto opened = Open(c.builder.Build());
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE((*opened)->fOk) << c.what;
    EXPECT_EQ(nullptr, (*opened)->fPackages) << c.what;
    u8 expected = strstr(c.what, "pool") != nullptr ? kQARBadConstPool : kQARBadTable;
    EXPECT_STREQ(ooQARReader_FailureText(expected), ooQARReader_FailureText((*opened)->fFailure)) << c.what;
  }
}

TEST_P(Reader, CountsAndNamesLeaveOutReservedRootEntries) {
  auto opened = Open(Sample().Build());
  ooQARReader* r = opened->get();
  ASSERT_TRUE(r->fOk);
  EXPECT_EQ((std::vector<std::string>{"Main", "a/b/C"}), Names(r, kQARClasses));
  EXPECT_EQ((std::vector<std::string>{"a/b/C", "z/res.txt"}), Names(r, kQARResources));
  EXPECT_EQ((std::vector<std::string>{"", "a/b", "empty", "z"}), Names(r, kQARPackages));
  EXPECT_EQ(0, r->Count(0));
  // A class named like a reserved entry outside the root package is counted.
  Builder b = Sample();
  b.Class("q", "constpool", "c");
  auto other = Open(b.Build());
  EXPECT_EQ(3, (*other)->Count(kQARClasses));
}

TEST_P(Reader, ClassImagesAreClaimedOnceFromTheirReader) {
  Builder b = Sample();
  b.Resource("p", "Fake", "\xCA\xFE\xBA\xBF" + std::string(28, 'f'));
  auto opened = Open(b.Build());
  ooQARReader* r = opened->get();
  ASSERT_TRUE(r->fOk);

  u8* data = nullptr;
  u32 length = 0;
  ASSERT_TRUE(r->LoadEntry("a/b/C", &data, &length, true));
  // A copy elsewhere, or changed bytes, are not the reader's image.
  std::vector<u8> copy(data, data + length);
  EXPECT_EQ(nullptr, ooQARReader_ClaimImage(copy.data(), length));
  EXPECT_EQ(nullptr, ooQARReader_ClaimImage(data, length - 1));
  data[length - 1] ^= 1;
  EXPECT_EQ(nullptr, ooQARReader_ClaimImage(data, length));
  data[length - 1] ^= 1;
  EXPECT_EQ(r, ooQARReader_ClaimImage(data, length));
  EXPECT_EQ(nullptr, ooQARReader_ClaimImage(data, length)) << "single use";

  // Resource bytes that begin with the image magic are never an image.
  u8* fake = nullptr;
  u32 fakeLength = 0;
  ASSERT_TRUE(r->LoadEntry("p/Fake", &fake, &fakeLength, false));
  EXPECT_EQ(nullptr, ooQARReader_ClaimImage(fake, fakeLength));
  // Nor is the same block once a resource was loaded into it.
  u32 capacity = length;
  ASSERT_TRUE(r->LoadEntry("a/b/C", &data, &capacity, true));
  u32 reused = capacity;
  ASSERT_TRUE(r->LoadEntry("a/b/C", &data, &reused, false));
  memcpy(data, "\xCA\xFE\xBA\xBF", 4);
  EXPECT_EQ(nullptr, ooQARReader_ClaimImage(data, capacity));

  // A closed reader answers nothing.
  capacity = length;
  ASSERT_TRUE(r->LoadEntry("Main", &data, &capacity, true));
  r->Close();
  EXPECT_EQ(nullptr, ooQARReader_ClaimImage(data, capacity));
  delete[] fake;
  delete[] data;
}

}  // namespace
