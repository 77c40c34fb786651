// The embedded class archive as the VM sees it: a whole format-1 archive of the recorded size,
// whose table of contents inflates to its announced size and lists the root package first.
#include <gtest/gtest.h>
#include <zlib.h>
#include <string.h>

#include "launcher/ooSystemArchive.h"

namespace {

u32 ReadBE32(const u8* p) {
  return (u32)p[0] << 24 | (u32)p[1] << 16 | (u32)p[2] << 8 | p[3];
}

TEST(SystemArchive, HeaderAndTableOfContents) {
  ASSERT_GT(ooSystemArchive_Size, 12u);
  EXPECT_EQ(ReadBE32(ooSystemArchive_Data), 0x4F5AC0DBu);
  u32 tocOffset = ReadBE32(ooSystemArchive_Data + 4);
  u32 tocSize = ReadBE32(ooSystemArchive_Data + 8);
  ASSERT_GE(tocOffset, 12u);
  ASSERT_LT(tocOffset, ooSystemArchive_Size);
  ASSERT_GT(tocSize, 2u);
  ASSERT_LT(tocSize, 0x1000000u);

  // The TOC runs to the very end of the archive: a cut archive fails to inflate here.
  u8* toc = new u8[tocSize + 1];
  z_stream stream;
  memset(&stream, 0, sizeof stream);
  ASSERT_EQ(inflateInit2(&stream, -15), Z_OK);
  stream.next_in = const_cast<u8*>(ooSystemArchive_Data + tocOffset);
  stream.avail_in = ooSystemArchive_Size - tocOffset;
  stream.next_out = toc;
  stream.avail_out = tocSize + 1;
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  EXPECT_EQ(stream.total_out, tocSize);
  EXPECT_EQ(stream.total_in, ooSystemArchive_Size - tocOffset);
  inflateEnd(&stream);

  u32 packages = (u32)toc[0] << 8 | toc[1];
  EXPECT_GT(packages, 1u);
  EXPECT_EQ(toc[2], 0) << "the root package (empty name) comes first";
  delete[] toc;
}

}  // namespace

#include "classes/ooMemoryFile.h"

TEST(MemoryFiles, SystemArchiveIsTheOnlyEntry) {
  ooMemoryFile_RegisterSystemArchive();
  ooMemoryFile_RegisterSystemArchive();
  int index = 0;
  u32 size = 0;
  const char* name = nullptr;
  EXPECT_EQ(ooSystemArchive_Data, ooMemoryFile_Next(&index, &size, &name));
  EXPECT_EQ(ooSystemArchive_Size, size);
  EXPECT_STREQ("System.qar", name);
  EXPECT_EQ(nullptr, ooMemoryFile_Next(&index, &size, &name));
  static const u8 other[4] = {1, 2, 3, 4};
  EXPECT_FALSE(ooMemoryFile_Register(other, sizeof(other), "other.qar"));
}
