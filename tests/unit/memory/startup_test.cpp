// Memory set-up from the option record: sizes, their corrections and messages, the
// separate native heap, and the forward-pointer table size. Each set-up runs in a
// child process, because the heaps it makes live for the process.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <vector>

#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooObjectIDMap.h"
#include "options/ooOptions.h"

namespace {

// One row of the table below: the options given, the whole standard output expected from set-up,
// and a check that runs in the child once the heaps exist.
struct Case {
  std::vector<const char*> fArgs;
  std::string fMessages;
  // Answers what is wrong with the heaps after set-up, "" when nothing.
  std::string (*fCheck)();
};

// Answers "" for equal values and otherwise a piece ending in "; ", so that several results can be
// added together and the sum stays empty only when all of them agree.
std::string expectEqual(const char* what, u32 actual, u32 expected) {
  if (actual == expected) return "";
  char text[200];
  snprintf(text, sizeof(text), "%s is %u, expected %u; ", what, actual, expected);
  return text;
}

// Runs the early pass and memory set-up; exits 0 when messages and heaps are as expected.
void setUpAndCheck(const Case& c) {
  std::vector<char*> argv = {(char*)"quirn"};
  for (const char* arg : c.fArgs) argv.push_back((char*)arg);
  argv.push_back(nullptr);
  testing::internal::CaptureStdout();
  ooOptions::EarlyPass(&ooOptions::sInstance, (int)argv.size() - 1, argv.data());
  // Start-up runs only when the globals were made; both steps and the option pass print into the
  // same capture.
  int ready = ooMemory_InitGlobals() && ooMemory_Startup();
  std::string messages = testing::internal::GetCapturedStdout();
  // The check reads through the heap pointers, so it must not run after a failed set-up.
  std::string problems = ready ? c.fCheck() : "set-up failed; ";
  if (messages != c.fMessages) problems += "messages were \"" + messages + "\"; ";
  // A second set-up changes nothing.
  ooMemory* java = ooMemory::sJavaHeap;
  testing::internal::CaptureStdout();
  if (ooMemory_Startup() != 1 || ooMemory::sJavaHeap != java) problems += "second set-up made new heaps; ";
  if (testing::internal::GetCapturedStdout() != "") problems += "second set-up printed; ";
  fprintf(stderr, "%s", problems.c_str());
  exit(problems.empty() ? 0 : 1);
}

std::string defaults() {
  ooMemory* java = ooMemory::sJavaHeap;
  ooMemory* system = ooMemory::sSystemHeap;
  // The sizes are 1 MiB (1048576) and 64 MiB (67108864), and the soft threshold is a tenth of the
  // maximum rounded down: 6710886.
  std::string problems = expectEqual("initial", java->fInitialSize, 0x100000) +
                         expectEqual("maximum", java->fMaxSize, 0x4000000) +
                         expectEqual("soft threshold", java->fSoftThreshold, 6710886) +
                         expectEqual("mark stack", java->fMarkCapacity, 4096) +
                         expectEqual("mark limit", (u32)java->fMarkLimit - (u32)java->fMarkBase, 16320) +
                         expectEqual("collection disabled", java->fGCDisabled, 1);
  if (ooMemory::sNativeHeap != java) problems += "separate native heap; ";
  if (!java->fCollectable || !java->fReady || java->fLock != system->fLock) problems += "Java heap; ";
  if (sCodeArea == nullptr || !sCodeArea->fReady || sCodeArea->fLock == system->fLock) problems += "code area; ";
  if (ooMemory::sFrameHeap != system || !ooMemory::sGenerational) problems += "globals; ";
  return problems;
}

std::string smallInitial() {
  ooMemory* java = ooMemory::sJavaHeap;
  // The heap size is read after an allocation so that a first segment exists; it should have the
  // corrected initial size, 256 KiB, not the 102400 bytes asked for.
  ooMemory::AllocMem(java, 100);
  return expectEqual("initial", java->fInitialSize, 262144) + expectEqual("first segment", java->fHeapSize, 262144);
}

// The maximum follows the larger initial size: 120 MiB from -Xms120M, not the 100 MiB given.
std::string maximumRaised() { return expectEqual("maximum", ooMemory::sJavaHeap->fMaxSize, 120 << 20); }

std::string oneHeap() {
  return ooMemory::sNativeHeap == ooMemory::sJavaHeap ? "" : "separate native heap; ";
}

// Needs both -Xnms and -Xnmx: the rows that give just one of them expect the native heap to be the
// Java heap.
std::string separateNative() {
  ooMemory* native = ooMemory::sNativeHeap;
  if (native == ooMemory::sJavaHeap) return "one heap; ";
  std::string problems = expectEqual("native initial", native->fInitialSize, 1 << 20) +
                         expectEqual("native maximum", native->fMaxSize, 2 << 20) +
                         expectEqual("native growth", native->fGrowBy, 0x100000);
  if (native->fCollectable || !native->fReady || native->fLock != ooMemory::sSystemHeap->fLock) {
    problems += "native heap; ";
  }
  return problems;
}

std::string nativeMaximumRaised() { return expectEqual("native maximum", ooMemory::sNativeHeap->fMaxSize, 2 << 20); }

// The limit is 536870908 bytes, 4 short of 512 MiB. The initial size, for which this row gives no
// option, is expected at the limit too, with a message of its own.
std::string javaClamped() {
  return expectEqual("initial", ooMemory::sJavaHeap->fInitialSize, 0x1FFFFFFC) +
         expectEqual("maximum", ooMemory::sJavaHeap->fMaxSize, 0x1FFFFFFC);
}

std::string nothing() { return ""; }

std::string collectorOptions() {
  ooMemory* java = ooMemory::sJavaHeap;
  std::string problems = expectEqual("divisor", java->fFreeSpaceDivisor, 5) + expectEqual("compact", java->fCompact, 1) +
                         expectEqual("forward buckets", ooMemory_sForwardTableBuckets, 20000);
  // 20000 is also what the ForwardTableSize test expects without the environment variable; the
  // table must start empty.
  ooForwardPointerTable* table = (ooForwardPointerTable*)java->fForwardTable;
  if (table == nullptr || table->fTable.fBucketCount != 20000 || table->fCount != 0) problems += "forward table; ";
  if (!ooMemory::sNoSmallHeap || ooMemory::sGenerational) problems += "globals; ";
  return problems;
}

// A divisor of 12 is refused without a message and leaves 0, whereas collectorOptions sees 5
// accepted.
std::string divisorOutOfRange() { return expectEqual("divisor", ooMemory::sJavaHeap->fFreeSpaceDivisor, 0); }

TEST(MemoryStartupDeathTest, SizesFromOptions) {
  // A forked child inherits this process's memory, so heaps made here earlier would stand in for
  // the ones the options describe.
  if (ooMemory::sJavaHeap != nullptr) GTEST_SKIP() << "the heaps of this process exist already; run this test alone";
  const std::string tooSmall = "The specified initial heap size is too small - using 262144 bytes.\n";
  const std::string initialTooLarge = "The specified initial heap size is too large - using 536870908 bytes.\n";
  const std::string maximumTooLarge = "The specified maximum heap size is too large - using 536870908 bytes.\n";
  const Case cases[] = {
    {{}, "", defaults},
    {{"-Xms100k"}, tooSmall, smallInitial},
    {{"-Xms120M", "-Xmx100M"},
     "The specified maximum heap size -Xmx must be greater than the initial heap size - using 67108864 bytes).\n"
     "The default initial and maximum heap sizes are 1048576 and 67108864 bytes.\n",
     maximumRaised},
    {{"-Xnms1M"}, "", oneHeap},
    {{"-Xnms1M", "-Xnmx2M"}, "", separateNative},
    {{"-Xnms600M"}, initialTooLarge, oneHeap},
    {{"-Xnmx700M"}, maximumTooLarge, oneHeap},
    {{"-Xnms2M", "-Xnmx1M"},
     "The specified maximum heap size -Xnmx must be greater than the initial heap size - using 2097152 bytes).\n",
     nativeMaximumRaised},
    {{"-Xmx600M", "-Xnms1M", "-Xnmx2M"}, initialTooLarge + maximumTooLarge, javaClamped},
    {{"-Xss1k"}, "The specified default thread stack size is too small - using 20480 bytes.\n", nothing},
    {{"-Xdisablesmallheap", "-Xclassicgc", "-Xcompactgc", "-Xgcfreespacedivisor:5"}, "", collectorOptions},
    {{"-Xgcfreespacedivisor:12"}, "", divisorOutOfRange},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const char* arg : c.fArgs) name += std::string(arg) + " ";
    // The call runs in the child alone, so the parent stays without heaps and the next row starts
    // afresh. The empty pattern accepts any error text.
    EXPECT_EXIT(setUpAndCheck(c), testing::ExitedWithCode(0), "") << name;
  }
}

// Segments of a separate native heap come from the recorded regions, front to back, and the
// heap grows no further than they hold; the Java heap takes system memory as before.
void setUpOverRegions() {
  static u8 area[3 << 20] __attribute__((aligned(8)));
  u32 base = (u32)(uintptr_t)area;
  // The regions adjoin: 1 MiB and 16 bytes, then 1.5 MiB, together 2621456 bytes of the 3 MiB
  // area.
  const ooMemoryRegion regions[] = {{base, 0x100010}, {base + 0x100010, 0x180000}};
  ooMemory_SetNativeRegions(2, regions);
  // A 4 MiB maximum is more than the regions hold, so it is the regions that end the growth.
  char* argv[] = {(char*)"quirn", (char*)"-Xnms1M", (char*)"-Xnmx4M", nullptr};
  ooOptions::EarlyPass(&ooOptions::sInstance, 3, argv);
  std::string problems;
  if (!ooMemory_InitGlobals() || !ooMemory_Startup()) problems += "set-up failed; ";
  ooMemory* native = ooMemory::sNativeHeap;
  if (problems.empty() && native == ooMemory::sJavaHeap) problems += "one heap; ";
  auto inside = [&](void* block) { return (u32)(uintptr_t)block >= base && (u32)(uintptr_t)block < base + sizeof(area); };
  int blocks = 0;
  // 200 KiB each: the first segment (1 MiB) holds four, the second region one more segment.
  for (; problems.empty() && blocks < 40; blocks++) {
    // Null is the expected end of the loop; the cap of 40 blocks, about 7.8 MiB, ends it if the
    // heap goes on growing.
    void* block = ooMemory_AllocMemNoThrow(native, 200 << 10);
    if (block == nullptr) break;
    if (!inside(block)) problems += "a native block outside the regions; ";
  }
  // At most 12 whole blocks of 204800 bytes fit in 2621456; fewer are allowed for, since segment
  // ends are left over.
  if (blocks < 8 || blocks > 12) problems += "the regions held " + std::to_string(blocks) + " blocks; ";
  void* object = ooMemory_AllocMemNoThrow(ooMemory::sJavaHeap, 100);
  if (object == nullptr || inside(object)) problems += "the Java heap; ";
  fprintf(stderr, "%s", problems.c_str());
  exit(problems.empty() ? 0 : 1);
}

TEST(MemoryStartupDeathTest, ANativeHeapOverFixedRegions) {
  if (ooMemory::sJavaHeap != nullptr) GTEST_SKIP() << "the heaps of this process exist already; run this test alone";
  EXPECT_EXIT(setUpOverRegions(), testing::ExitedWithCode(0), "");
}

TEST(MemoryStartup, ForwardTableSize) {
  struct Row {
    const char* fValue;  // 0 = unset
    u32 fBuckets;
    bool fWarning;
  };
  // The suffixes are decimal, 64k being 64000 and 2M 2000000. Refused values, among them 5000 and
  // one beyond 32 bits, give the default of 20000 and a warning.
  const Row rows[] = {
    {nullptr, 20000, false}, {"64k", 64000, false}, {"2M", 2000000, false}, {"30000", 30000, false},
    {"5000", 20000, true},   {"12x", 20000, true},  {"k", 20000, true},     {"99999999999", 20000, true},
  };
  for (const Row& row : rows) {
    if (row.fValue != nullptr) setenv("QUIRNFWPTRTABLESIZE", row.fValue, 1);
    else unsetenv("QUIRNFWPTRTABLESIZE");
    testing::internal::CaptureStdout();
    EXPECT_EQ(row.fBuckets, ooMemory_ForwardTableSize()) << (row.fValue ? row.fValue : "unset");
    // The value is added only for rows with a warning, because the unset row holds a null pointer.
    std::string warning = row.fWarning ? std::string("Warning: Ignoring bad forward pointer table size : \"") +
                                             row.fValue + "\"\n"
                                       : "";
    EXPECT_EQ(warning, testing::internal::GetCapturedStdout());
  }
  // Later tests in this process must not see the last value.
  unsetenv("QUIRNFWPTRTABLESIZE");
}

}  // namespace
