// System chunks: headers and the running total, the host's allocation hooks, the
// -verbose:sysmem log lines, and virtual regions.
#include "platform/ooSysMem.h"

#include "options/ooOptions.h"
#include "platform/ooTime.h"
#include "platform/ooVMState.h"
#include "tests/unit/files/ooTestSupport.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <sstream>
#include <vector>

namespace {

// A host block whose chunk hooks serve one static area and record what they were given.
struct FakeHost {
  // The hooks are static functions and ignore their host argument, so what they serve and record
  // is static too. The constructor resets the two records and the result, which keeps one test's
  // values out of the next.
  static u8 sArea[256];
  static u32 sAskedSize;
  static void* sFreed;
  static int sAllocResult;

  u32 fWords[45];

  FakeHost() {
    memset(fWords, 0, sizeof fWords);
    fWords[kHostWordMagic] = 576;
    // A host word has 32 bits, so the hook's address must fit in 32 bits for the call through it
    // to arrive.
    fWords[kHostWordAllocChunk] = (u32)(uintptr_t)&Alloc;
    fWords[kHostWordFreeChunk] = (u32)(uintptr_t)&Free;
    sAskedSize = 0;
    sFreed = 0;
    sAllocResult = 0;
    // Comes last, when the magic word and both hooks are in place.
    ooVMState_SetHost(fWords);
  }
  // Takes the hooks out again, so that chunks allocated later do not come from sArea.
  ~FakeHost() { ooVMState_SetHost(0); }

  static int Alloc(void* host, void** outAddress, u32 size) {
    sAskedSize = size;
    // On failure outAddress is left unset, so the caller has to go by the result alone.
    if (sAllocResult != 0) return sAllocResult;
    *outAddress = sArea;
    return 0;
  }
  static void Free(void* host, void* block) { sFreed = block; }
};
u8 FakeHost::sArea[256];
u32 FakeHost::sAskedSize;
void* FakeHost::sFreed;
int FakeHost::sAllocResult;

TEST(SysMemTest, ChunkCarriesItsTotalSizeInTheHeaderAndInTheRunningTotal) {
  u32 before = ooSysMem_GetTotal();
  u8* chunk = static_cast<u8*>(ooSysMem_AllocateChunk(100));
  ASSERT_NE(chunk, nullptr);
  u32 header;
  // The total size lies in the four bytes just before the address handed out: 100 + 4 = 104.
  memcpy(&header, chunk - 4, 4);
  EXPECT_EQ(header, 104u);
  EXPECT_EQ(ooSysMem_GetTotal(), before + 104);
  memset(chunk, 0xA5, 100);  // the caller owns all 100 bytes (checked by the sanitizer)
  ooSysMem_DisposeChunk(chunk);
  EXPECT_EQ(ooSysMem_GetTotal(), before);
  // Disposing of null must do nothing, and in particular must not lower the total.
  ooSysMem_DisposeChunk(0);
  EXPECT_EQ(ooSysMem_GetTotal(), before);
}

TEST(SysMemTest, SizeThatCannotCarryItsHeaderIsRefused) {
  u32 before = ooSysMem_GetTotal();
  // Adding the 4 header bytes to 0xFFFFFFFE wraps to 2 in 32 bits; without a check a tiny chunk
  // would pass for a huge one.
  EXPECT_EQ(ooSysMem_AllocateChunk(0xFFFFFFFEu), nullptr);
  EXPECT_EQ(ooSysMem_GetTotal(), before);
}

TEST(SysMemTest, HostHooksServeAndTakeBackChunks) {
  FakeHost host;
  u32 before = ooSysMem_GetTotal();
  u8* chunk = static_cast<u8*>(ooSysMem_AllocateChunk(40));
  // The hook is asked for payload and header together, 40 + 4, and the caller gets the address
  // behind the header. Disposal has to step back those 4 bytes, so that the hook receives the
  // address it gave out.
  EXPECT_EQ(FakeHost::sAskedSize, 44u);
  EXPECT_EQ(chunk, FakeHost::sArea + 4);
  EXPECT_EQ(ooSysMem_GetTotal(), before + 44);
  ooSysMem_DisposeChunk(chunk);
  EXPECT_EQ(FakeHost::sFreed, FakeHost::sArea);
  EXPECT_EQ(ooSysMem_GetTotal(), before);

  FakeHost::sAllocResult = 1;  // any result but 0 is a failure
  EXPECT_EQ(ooSysMem_AllocateChunk(40), nullptr);
  EXPECT_EQ(ooSysMem_GetTotal(), before);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline yields no extra empty line after a final newline, so the size of the result is the
  // number of lines written.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits "<prefix>0x<16 hex digits><rest>" and checks the time lies in [from, to].
void ExpectStamp(const std::string& line, const std::string& prefix, i64 from, i64 to, const std::string& rest) {
  ASSERT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
  // The 18 characters are "0x" and 16 digits. The check must stop the helper here, because substr
  // throws when its start lies beyond the end of the line.
  ASSERT_GE(line.size(), prefix.size() + 18) << line;
  std::string hex = line.substr(prefix.size() + 2, 16);
  EXPECT_EQ(line.substr(prefix.size(), 2), "0x") << line;
  EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << line;
  i64 stamp = (i64)strtoull(hex.c_str(), 0, 16);
  EXPECT_GE(stamp, from) << line;
  EXPECT_LE(stamp, to) << line;
  EXPECT_EQ(line.substr(prefix.size() + 18), rest) << line;
}

// Writes an address the way the log does, as eight upper-case digits of its low 32 bits. With "0x"
// and the terminator that takes 11 of the 16 bytes.
std::string Hex(const void* p) {
  char text[16];
  snprintf(text, sizeof text, "0x%08X", (u32)(uintptr_t)p);
  return text;
}

class SysMemLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A log still open from earlier would go on taking the lines; once it is closed, the next
    // logged allocation opens one under the name set below.
    ooSysMem_CloseLog();
    ooOptions::sInstance.fVerboseSysMem = 1;
    setenv("QUIRN_SYSMEM_FILE", (fDir / "sysmem.log").c_str(), 1);
  }
  void TearDown() override {
    ooSysMem_CloseLog();
    unsetenv("QUIRN_SYSMEM_FILE");
    ooOptions::sInstance.fVerboseSysMem = 0;
    // The started state belongs to the whole process and would otherwise carry over into later
    // tests.
    ooVMState_SetStarted(false);
  }
  TempDir fDir;
};

TEST_F(SysMemLogTest, LinesOfAllocationFailureAndDisposal) {
  // The two readings enclose all the logged events, so each stamp can be checked against a range
  // without knowing its exact time.
  i64 from = ooTime_CurrentTimeMillis();
  void* first = ooSysMem_AllocateChunk(100);
  ooVMState_SetStarted(true);
  void* second = ooSysMem_AllocateChunk(8);
  {
    // The host exists only for the failing call. The other two chunks were not served by its
    // hooks, so they must not be disposed of through them.
    FakeHost host;
    FakeHost::sAllocResult = 7;
    EXPECT_EQ(ooSysMem_AllocateChunk(50), nullptr);
  }
  ooSysMem_DisposeChunk(first);
  ooSysMem_DisposeChunk(second);
  i64 to = ooTime_CurrentTimeMillis();
  ooSysMem_CloseLog();

  std::string path = fDir / "sysmem.log";
  EXPECT_EQ(FileMode(path), 0600);
  std::vector<std::string> lines = Lines(ReadFileText(path));
  // Two heading lines and six events.
  ASSERT_EQ(lines.size(), 8u);
  ExpectStamp(lines[0], "System Memory Logging started at ", from, to, " milliseconds");
  EXPECT_EQ(lines[1], std::string(48, '-'));
  const std::string v = "[verbose-sysmem] [";
  // The sizes logged include the header: 104 for 100, 12 for 8 and 54 for the failed 50. An
  // allocation line shows the caller's address, whereas a disposal line shows the start of the
  // header, 4 bytes lower.
  ExpectStamp(lines[2], v, from, to, "] Allocated system chunk : 104 [" + Hex(first) + "]");
  // Once, at the first allocation that finds the VM started.
  ExpectStamp(lines[3], v, from, to, "] quirn-initialized");
  ExpectStamp(lines[4], v, from, to, "] Allocated system chunk : 12 [" + Hex(second) + "]");
  ExpectStamp(lines[5], v, from, to, "] FAILED TO ALLOCATE SYSTEM CHUNK : 54");
  ExpectStamp(lines[6], v, from, to, "] Disposed system chunk : [" + Hex(static_cast<u8*>(first) - 4) + "]");
  ExpectStamp(lines[7], v, from, to, "] Disposed system chunk : [" + Hex(static_cast<u8*>(second) - 4) + "]");
}

TEST_F(SysMemLogTest, LogDoesNotFollowASymbolicLinkAtItsName) {
  std::string target = fDir / "target";
  WriteFileText(target, "keep");
  // The link is in place before the log is opened. An open that followed it would write the
  // heading lines into the target.
  ASSERT_EQ(symlink(target.c_str(), (fDir / "sysmem.log").c_str()), 0);
  ooSysMem_OpenLog();  // falls back to stdout
  ooSysMem_CloseLog();
  EXPECT_EQ(ReadFileText(target), "keep");
}

TEST(SysMemRegionTest, ReservedAndCommittedRegionIsWritableUntilReleased) {
  const u32 length = 65536;
  u8* region = static_cast<u8*>(
      ooSysMem_ReserveRegion(0, length, kRegionReserve | kRegionCommit, kRegionRead | kRegionWrite));
  ASSERT_NE(region, nullptr);
  region[0] = 1;
  // Touching the first and the last byte shows that the whole length was committed, not just its
  // first page.
  region[length - 1] = 2;
  EXPECT_EQ(region[0] + region[length - 1], 3);
  EXPECT_EQ(ooSysMem_ReleaseRegion(region, length, kRegionDecommit | kRegionRelease), 0);
}

}  // namespace
