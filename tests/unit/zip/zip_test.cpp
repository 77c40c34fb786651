// The java.util.zip natives through the class library: checksums, deflate and inflate round
// trips, corrupt input, dictionaries, the finish rules and calls on ended objects.
#include "tests/unit/common/java_harness.h"

namespace {

class ZipTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
};

TEST_F(ZipTest, ChecksumsOfKnownTexts) {
  EXPECT_EQ(CallStatic("zt/Zip", "crcDigits", "()J").Long(), 3421780262LL);
  EXPECT_EQ(CallStatic("zt/Zip", "crcDigitsByByte", "()J").Long(), 3421780262LL);
  EXPECT_EQ(CallStatic("zt/Zip", "adlerWikipedia", "()J").Long(), 300286872LL);
  // update(int) takes the low 8 bits only: 0x1FF adds the byte 0xFF (a = 256, b = 256).
  EXPECT_EQ(CallStatic("zt/Zip", "adlerByte", "(I)J", 0x1FF).Long(), (256LL << 16) | 256);
  EXPECT_EQ(CallStatic("zt/Zip", "adlerByte", "(I)J", 0xFF).Long(), (256LL << 16) | 256);
}

TEST_F(ZipTest, ChecksumRangeChecks) {
  struct Case {
    bool nullArray;
    int offset, length, expected;  // 0 accepted, 1 NullPointerException, 2 out of bounds
  } cases[] = {
      {true, 0, 0, 1},  {false, 0, 8, 0}, {false, 8, 0, 0},           {false, -1, 1, 2},
      {false, 0, -1, 2}, {false, 1, 8, 2}, {false, 0x7FFFFFFF, 2, 2}, {false, 9, 0, 2},
  };
  for (bool crc : {true, false}) {
    for (const Case& c : cases) {
      EXPECT_EQ(CallStatic("zt/Zip", "checksumRange", "(ZZII)I", (int)crc, (int)c.nullArray, c.offset, c.length)
                    .Int(),
                c.expected)
          << (crc ? "CRC32" : "Adler32") << " offset " << c.offset << " length " << c.length;
    }
  }
}

TEST_F(ZipTest, DeflateInflateRoundTrips) {
  struct Case {
    int size, level;
    bool nowrap, dictionary;
    int chunk;
  } cases[] = {
      {5000, 0, false, false, 100000}, {5000, 1, false, false, 100000}, {5000, 9, false, false, 100000},
      {5000, 9, false, false, 7},      {5000, 6, true, false, 100000},  {5000, -1, true, false, 13},
      {3000, 6, false, true, 100000},  {0, 6, false, false, 100000},    {0, 6, true, false, 1},
  };
  for (const Case& c : cases) {
    JavaResult r = CallStatic("zt/Zip", "roundTrip", "(IIZZI)I", c.size, c.level, (int)c.nowrap,
                              (int)c.dictionary, c.chunk);
    int packed = r.Int();
    EXPECT_GT(packed, 0) << "size " << c.size << " level " << c.level << " nowrap " << c.nowrap << " " << r;
    // Stored data grows a little; compressed data of an 8-letter alphabet shrinks.
    if (c.size > 0 && c.level != 0) {
      EXPECT_LT(packed, c.size * 3 / 4) << "level " << c.level;
    }
    if (c.level == 0) {
      EXPECT_GE(packed, c.size);
    }
  }
  EXPECT_TRUE(CallStatic("zt/Zip", "adlerMatches", "()Z").Narrow(ooJValue::kBoolean));
  EXPECT_TRUE(CallStatic("zt/Zip", "resetReuse", "()Z").Narrow(ooJValue::kBoolean));
}

TEST_F(ZipTest, CorruptInputKeepsTheWindow) {
  // DataFormatException without message; the window still covers the same bytes, which fail
  // again on the next step.
  EXPECT_EQ(CallStatic("zt/Zip", "corrupt", "()I").Int(), 13);
}

TEST_F(ZipTest, DictionariesAndFinishRules) {
  // A wrong dictionary is refused with InternalError.
  EXPECT_EQ(CallStatic("zt/Zip", "wrongDictionary", "()I").Int(), 1);
  // No room with finish asked: zlib makes no progress and the deflater stays open; with room
  // the stream then ends.
  EXPECT_EQ(CallStatic("zt/Zip", "deflateNoRoom", "()I").Int(), 1);
  EXPECT_FALSE(CallStatic("zt/Zip", "deflateNoFinish", "()Z").Narrow(ooJValue::kBoolean));
  EXPECT_EQ(CallStatic("zt/Zip", "dictionaryAfterStart", "()I").Int(), 1);
}

TEST_F(ZipTest, EndedAndEmptyObjects) {
  EXPECT_EQ(CallStatic("zt/Zip", "inflateNoInput", "()I").Int(), 0);
  EXPECT_EQ(CallStatic("zt/Zip", "afterEnd", "()J").Long(), 1000);
}

}  // namespace

namespace {

TEST_F(ZipTest, StreamWrappersRoundTrip) {
  struct Case {
    int size, piece, readSize;
  } cases[] = {{20000, 20000, 4096}, {20000, 333, 100}, {3000, 1, 1}, {0, 1, 10}, {1, 1, 1}};
  for (const Case& c : cases) {
    JavaResult r = CallStatic("zt/Streams", "roundTrip", "(III)I", c.size, c.piece, c.readSize);
    EXPECT_GT(r.Int(), 0) << "size " << c.size << " piece " << c.piece << " read " << c.readSize << " " << r;
  }
  EXPECT_EQ(CallStatic("zt/Streams", "damaged", "(Z)I", 0).Int(), 1);
  EXPECT_EQ(CallStatic("zt/Streams", "damaged", "(Z)I", 1).Int(), 2);
}

}  // namespace
