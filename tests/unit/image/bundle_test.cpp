// Preloaded-class bundles: a count, then images each parsed and added; the first failure of any
// kind ends the bundle quietly, with what was read reported back.
#include "classes/ooQARReader.h"
#include "image_support.h"
#include "launcher/ooSystemArchive.h"

namespace {

std::string Bundle(u32 count, const std::string& images) { return Image().U4(count).Raw(images).fBytes; }

// Loads the bundle; the end it reports is given as an offset from the start.
size_t LoadBundle(const std::string& bytes, const std::string& expectThrown = "") {
  const u8* start = (const u8*)bytes.data();
  const u8* end = nullptr;
  EXPECT_EQ(expectThrown, Thrown([&] {
              end = ooNameSpace::LoadClassBundle(TestNameSpace(), start, (u32)bytes.size(), nullptr);
            }));
  return (size_t)(end - start);
}

TEST(Bundles, EmptyAndShortBundlesLoadNothing) {
  u32 classes = TestNameSpace()->fClassCount;
  EXPECT_EQ(0u, LoadBundle(""));
  EXPECT_EQ(0u, LoadBundle(std::string("\0\0\0", 3)));
  EXPECT_EQ(4u, LoadBundle(Bundle(0, "")));
  EXPECT_EQ(4u, LoadBundle(Bundle(3, "")));  // the count promises more than there is
  EXPECT_EQ(classes, TestNameSpace()->fClassCount);
}

TEST(Bundles, ImagesNeedingTheRunTimePrefixAndClassFilesEndTheBundle) {
  u32 classes = TestNameSpace()->fClassCount;
  // A real image as the archive reader issues it, prefix and all: a bundle cannot carry it.
  ooQARReader* reader = new ooQARReader;  // kept open: the test process owns it
  reader->OpenMemory(ooSystemArchive_Data, ooSystemArchive_Size);
  ASSERT_TRUE(reader->fOk);
  u8* data = nullptr;
  u32 length = 0;
  ASSERT_TRUE(reader->LoadEntry("java/lang/Runnable", &data, &length, true));
  std::string image((const char*)data, length);
  delete[] data;
  EXPECT_EQ(4u, LoadBundle(Bundle(2, image + image)));
  // Class files end it too, as long as the VM does not read them.
  EXPECT_EQ(4u, LoadBundle(Bundle(1, std::string("\xCA\xFE\xBA\xBE\0\0\0\x32\0\0", 10))));
  EXPECT_EQ(4u, LoadBundle(Bundle(1, "garbage")));
  EXPECT_EQ(classes, TestNameSpace()->fClassCount);
}

}  // namespace
