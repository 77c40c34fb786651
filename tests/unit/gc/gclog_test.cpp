// The GC event log: the binary file (header, one cycle record plus its records per cycle that
// leaves the window, rotation), a file path longer than 80 characters, the text dump with
// names only for classes and methods that are still loaded, and the profiler key block the
// header copies.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <regex>

#include "classes/ooMethod.h"
#include "gc_support.h"
#include "launcher/ooProfilerKey.h"
#include "memory/ooGCLog.h"
#include "objects/ooString.h"
#include "platform/ooOutputStream.h"
#include "platform/ooSysMem.h"
#include "threads/ooThreadQueue.h"
#include "tests/unit/common/scratch_dir.h"

namespace {

std::string MakeTempDir() {
  std::string dir = ScratchDirectory("quirn-gclog-");
  return !dir.empty() ? dir : "/tmp";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

u32 WordAt(const std::string& bytes, size_t offset) {
  u32 value = 0;
  memcpy(&value, bytes.data() + offset, 4);
  return value;
}

ooGCLogState* LogState() { return (ooGCLogState*)JavaHeap()->fGCLog; }

// What write puts on a stream, through a temporary file.
template <typename F>
std::string Captured(F write) {
  char name[] = "/tmp/streamXXXXXX";
  int fd = mkstemp(name);
  {
    ooFDOutputStream stream(fd);
    write(&stream);
  }
  std::ifstream in(name, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unlink(name);
  return text;
}

// The bytes a cycle record and its records take in the file.
struct FileCycle {
  u32 fUsed;
  u32 fNext;
  std::string fRecords;
  bool fZeroPrefix;
};

// Splits the file after the header into cycle records with their record bytes.
std::vector<FileCycle> Cycles(const std::string& file) {
  std::vector<FileCycle> cycles;
  for (size_t at = kGCLogHeaderSize; at + sizeof(ooGCLogCycle) <= file.size();) {
    FileCycle cycle;
    cycle.fUsed = WordAt(file, at + 28);
    cycle.fNext = WordAt(file, at + 40);
    cycle.fZeroPrefix = file.compare(at, 28, std::string(28, '\0')) == 0;
    at += sizeof(ooGCLogCycle);
    cycle.fRecords = file.substr(at, cycle.fUsed);
    at += cycle.fUsed;
    cycles.push_back(cycle);
  }
  return cycles;
}

TEST(GCLog, FileStartsWithTheKeyBlockAndTakesEachCycleLeavingTheWindow) {
  std::string dir = MakeTempDir() + "/" + std::string(90, 'd');
  ASSERT_EQ(0, mkdir(dir.c_str(), 0700));
  std::string path = dir + "/gc.bin";
  ASSERT_GT(path.size(), 80u);
  setenv("QUIRN_GCLOG", "1", 1);
  setenv("QUIRN_GCLOG_FILE", path.c_str(), 1);
  StartGCVM();
  NoStressSeam seam;
  ooGCLogState* state = LogState();
  ASSERT_NE(nullptr, state);
  EXPECT_EQ(path, std::string(state->fFileName)) << "the whole path is kept";
  EXPECT_EQ(path + ".0", std::string(state->fRotationName));

  std::string header = ReadFile(path);
  ASSERT_GE(header.size(), kGCLogHeaderSize);
  const unsigned char expected[] = {0xEF, 0xBE, 0x57, 0x4F, 0x06, 0x00, 0x00, 0x00, 0x88, 0x88, 0x00, 0x00};
  EXPECT_EQ(0, memcmp(header.data(), expected, sizeof expected));
  EXPECT_EQ((u32)(uintptr_t)JavaHeap(), WordAt(header, 12));
  EXPECT_EQ((u32)(uintptr_t)ooProfilerKey_sTable, WordAt(header, 132));
  EXPECT_EQ(510u, WordAt(header, 136));
  EXPECT_EQ(68u, WordAt(header, 140));
  EXPECT_EQ(std::string(88, '\0'), header.substr(44, 88));

  // With one cycle kept, each collection's records reach the file at the next one's start.
  size_t earlier = Cycles(ReadFile(path)).size();
  for (int i = 0; i < 3; i++) {
    size_t before = ReadFile(path).size();
    u32 used = state->fHead->fUsed;
    Collect();
    EXPECT_EQ(before + 44 + used, ReadFile(path).size()) << "collection " << i;
  }
  Collect();
  std::vector<FileCycle> cycles = Cycles(ReadFile(path));
  ASSERT_EQ(earlier + 4, cycles.size()) << "three collections, and the fourth pushed out the third";
  for (size_t i = 0; i < cycles.size(); i++) {
    EXPECT_TRUE(cycles[i].fZeroPrefix) << "the undefined bytes of a cycle record are zero";
    EXPECT_EQ(0u, cycles[i].fNext) << "a cycle leaves the window as the oldest";
  }
  EXPECT_EQ(0u, cycles[0].fUsed) << "nothing is logged between heap set-up and the first collection";
  for (size_t i = 1; i < cycles.size(); i++) {
    const std::string& records = cycles[i].fRecords;
    ASSERT_GE(records.size(), 10u);
    EXPECT_EQ(kGCLogStart, (u8)records[0]);
    EXPECT_EQ(kGCLogDone, (u8)records[records.size() - 2]) << "a collection ends with its DONE record";
    EXPECT_EQ(0, records[records.size() - 1]) << "DONE's byte is zero";
    // Every record is whole: the walk by payload sizes ends exactly at the used count.
    size_t at = 0;
    while (at < records.size()) at += 1 + ooGCLog_PayloadSize((u8)records[at]);
    EXPECT_EQ(records.size(), at);
  }
}

TEST(GCLog, PastTheRotationSizeTheFileIsRenamedAndStartsAgain) {
  std::string dir = MakeTempDir();
  std::string path = dir + "/gc.bin";
  setenv("QUIRN_GCLOG", "1", 1);
  setenv("QUIRN_GCLOG_FILE", path.c_str(), 1);
  StartGCVM();
  NoStressSeam seam;
  ooMemory* heap = JavaHeap();
  // RELOC records of 25 bytes until the cycle holds more than the rotation size.
  u32 records = kGCLogRotateBytes / 25 + 2;
  ooCriticalSection_Enter(heap->fLock);
  // No collection may log a cycle of its own before the files are read (reading allocates).
  heap->fGCDisabled++;
  u32 logged = LogState()->fHead->fUsed;  // a stress collection may have logged already
  size_t written = ReadFile(path).size();
  for (u32 i = 0; i < records; i++) ooGCLog_Reloc(heap, i, i + 1, 64, 128, 0x1000);
  u32 used = LogState()->fHead->fUsed;
  ooGCLog_BeginCycle(heap);
  ooCriticalSection_Leave(heap->fLock);
  EXPECT_EQ(logged + records * 25, used);

  std::string rotated = ReadFile(path + ".0");
  EXPECT_EQ(written + 44 + used, rotated.size());
  std::string fresh = ReadFile(path);
  ASSERT_EQ(kGCLogHeaderSize, fresh.size()) << "the new file starts with a header of its own";
  EXPECT_EQ(0, memcmp(fresh.data(), rotated.data(), 12));
  EXPECT_EQ(kGCLogHeaderSize, LogState()->fWritten);
  ooCriticalSection_Enter(heap->fLock);
  heap->fGCDisabled--;
  ooCriticalSection_Leave(heap->fLock);
}

TEST(GCLog, ABufferGrowsGeometricallyAndTheNextCycleTakesItOver) {
  StartGCVM();
  NoStressSeam seam;
  ooMemory* heap = JavaHeap();
  // A log state of the test's own on the heap, under the heap lock that keeps collections out.
  ooCriticalSection_Enter(heap->fLock);
  void* saved = heap->fGCLog;
  ooProfilerKeyBlock savedKey = ooProfilerKey_sBlock;
  ooGCLogState state = {};
  state.fSetUp = 2;
  state.fKeep = 1;
  heap->fGCLog = &state;
  bool opened = ooGCLog_BeginCycle(heap) != nullptr;
  EXPECT_TRUE(opened);
  if (opened) {
    // 200,000 records of 25 bytes in one cycle, as a collection that frees a large heap logs
    // them: a buffer grown by a fixed step would be replaced some 500 times, each a full copy.
    const u32 records = 200000;
    u32 buffer = 0, replaced = 0;
    for (u32 i = 0; i < records; i++) {
      ooGCLog_Reloc(heap, i, i + 1, 64, 128, 0x1000);
      if (state.fHead->fBuffer != buffer) {
        buffer = state.fHead->fBuffer;
        replaced++;
      }
    }
    u32 used = state.fHead->fUsed;
    u32 capacity = state.fHead->fCapacity;
    EXPECT_EQ(records * 25, used);
    EXPECT_LE(replaced, 20u);
    EXPECT_LE(capacity, 2 * used + kGCLogBufferStep);

    // The next cycle starts with the buffer of the one that left the window.
    ooGCLog_BeginCycle(heap);
    EXPECT_EQ(buffer, state.fHead->fBuffer);
    EXPECT_EQ(capacity, state.fHead->fCapacity);
    EXPECT_EQ(0u, state.fHead->fUsed);
    EXPECT_EQ(nullptr, (void*)(uintptr_t)state.fHead->fNext);

    ooSysMem_DisposeChunk((void*)(uintptr_t)state.fHead->fBuffer);
    ooSysMem_DisposeChunk(state.fHead);
  }
  heap->fGCLog = saved;
  ooProfilerKey_sBlock = savedKey;
  ooCriticalSection_Leave(heap->fLock);
}

TEST(GCLog, TextDumpNamesOnlyWhatIsStillLoaded) {
  std::string dir = MakeTempDir();
  setenv("QUIRN_GCLOG", "3", 1);
  setenv("QUIRN_GCLOG_DUMP", "1", 1);
  unsetenv("QUIRN_GCLOG_FILE");
  StartGCVM();
  NoStressSeam seam;
  ooMemory* heap = JavaHeap();
  ASSERT_EQ(2, CallStatic("gc/Work", "run", "(II)I", 1, 2).Int());
  Collect();
  // Collected from Java, so that the scan meets Java frames.
  ASSERT_FALSE(CallStatic("gc/LogProbe", "collect", "()V").Threw());
  u32 collection = ooMemory_sGCCount;

  // Records the collector never makes from here: a method of no class, a freed object whose
  // class word no longer names a class record, a reference and a relocation.
  ooMethod classless = {};
  classless.fName = JavaString("gone");
  classless.fSignature = JavaString("()V");
  ooString* text = JavaString("not a class");
  ooCriticalSection_Enter(heap->fLock);
  ooGCLog_Method(heap, &classless, 7);
  u8 record[13] = {kGCLogCollected};
  u32 object = 0x1234, notAClass = (u32)(uintptr_t)text;
  memcpy(record + 1, &object, 4);
  memcpy(record + 5, &notAClass, 4);
  ooGCLog_Append(heap, record);
  ooGCLog_LangRef(heap, (ooObject*)0x100, (ooObject*)0x200, 1000);
  ooGCLog_Reloc(heap, 0x1000, 0x800, 24, 48, 0x2000);
  ooCriticalSection_Leave(heap->fLock);

  std::string dump = Captured([&](ooOutputStream* out) { ooGCLog_Dump(heap, out); });
  std::string dashes(73, '-');
  EXPECT_EQ(0u, dump.find("\n" + dashes + "\n")) << dump.substr(0, 200);
  EXPECT_EQ(dump.size() - dashes.size() - 1, dump.rfind(dashes + "\n"));
  std::string n = "[GCLOG#" + std::to_string(collection) + "]";
  EXPECT_NE(std::string::npos, dump.find(n + "START\n"));
  EXPECT_NE(std::string::npos, dump.find(n + "DONE\n"));
  EXPECT_TRUE(std::regex_search(dump, std::regex("\\[GCLOG#[0-9]+\\]THREADSCAN 0x[0-9A-F]{8}\n")));
  EXPECT_TRUE(std::regex_search(dump, std::regex("\\[GCLOG#[0-9]+\\]METHOD gc/LogProbe\\.collect\\(\\)V:[0-9]+\n"))) << dump;
  EXPECT_TRUE(std::regex_search(dump, std::regex("\\[GCLOG#[0-9]+\\]LOCAL 0, 0x[0-9A-F]{8} java/lang/StringBuffer\n")));
  EXPECT_NE(std::string::npos, dump.find(n + "METHOD NULL.NULL:7\n")) << "a method no loaded class holds is not read";
  EXPECT_NE(std::string::npos, dump.find(n + "C 0x00001234 NULL\n")) << "a class word that is no class record";
  EXPECT_NE(std::string::npos, dump.find(n + "LANGREF 0x00000100 0x00000200 loc 1000\n"));
  EXPECT_NE(std::string::npos, dump.find(n + "RELOC 0x00001000 0x00000800 24 48 0x00002000\n"));
  // The newest cycle comes first: the last collection's START precedes an older one's.
  size_t newest = dump.find(n + "START");
  size_t older = dump.find("[GCLOG#" + std::to_string(collection - 1) + "]START");
  ASSERT_NE(std::string::npos, older);
  EXPECT_LT(newest, older);

  // ooGCLog_DumpToFile writes the same into gclogdump.txt and never through a link.
  ASSERT_EQ(0, chdir(dir.c_str()));
  std::string victim = dir + "/victim";
  { std::ofstream(victim) << "keep"; }
  ASSERT_EQ(0, symlink(victim.c_str(), "gclogdump.txt"));
  ooGCLog_DumpToFile();
  EXPECT_EQ("keep", ReadFile(victim));
  ASSERT_EQ(0, unlink("gclogdump.txt"));
  ooGCLog_DumpToFile();
  std::string file = ReadFile(dir + "/gclogdump.txt");
  EXPECT_NE(std::string::npos, file.find(n + "METHOD NULL.NULL:7\n"));
  struct stat info;
  ASSERT_EQ(0, stat((dir + "/gclogdump.txt").c_str(), &info));
  EXPECT_EQ(0600u, info.st_mode & 0777);
}

TEST(GCLog, OffWithoutTheVariableOrProperty) {
  unsetenv("QUIRN_GCLOG");
  StartGCVM();
  ooGCLogState* state = LogState();
  ASSERT_NE(nullptr, state) << "the configuration was read at heap set-up";
  EXPECT_EQ(2u, state->fSetUp);
  EXPECT_EQ(nullptr, state->fHead);
  Collect();
  EXPECT_FALSE(ooGCLog_IsOn(JavaHeap()));
}

TEST(ProfilerKey, BlockAndBuildKeys) {
  StartGCVM();
  const ooProfilerKeyBlock& block = ooProfilerKey_sBlock;
  EXPECT_EQ(0x4F57BEEFu, block.fMagic);
  EXPECT_EQ(0, memcmp(&block, &ooProfilerKey_sBlockCopy, 12)) << "the second copy";
  EXPECT_EQ((u32)(uintptr_t)ooThreadQueue::GetFirstThread(), block.fThreadList) << "refreshed at start-up";
  EXPECT_NE(0u, block.fThreadList);
  struct Case {
    const char* fName;
    u32 fValue;
  } cases[] = {
      {"__kOP_nop_key", 0},
      {"__kOP_invokevirtual_key", 182},
      {"__kOP_jsr_w_key", 201},
      {"__ooPUBLIC_key", 1},
      {"__ooSTATIC_key", 4},
      {"__ooJClass_kInteger_key", 3},
      {"__ooFAST_LOOKUPINTERFACE_key", 1},
      {"__ooQUIRN_PROFILER_key", 0},
      {"__ooCRITICALSECTION_RETADDR_key", 1},
      {"__ooObject_fVTable_key", 0},
      {"__ooObject_fMonitor_key", 4},
      {"__ooString_fUTFText_key", 32},
      {"__ooClass_fName_key", 8},
      {"__ooClass_fMethods_key", 52},
      {"__ooMemory_Block_fNext_key", 20},
      {"__ooMemoryChunk_fNext_key", 12000},
      {"__ObjectRef_sizeof_key", (u32)sizeof(ObjectRef)},
      {"__ooThread_fCSECThreadID_key", (u32)offsetof(ooThread, fCSECThreadID)},
      {"__ooMemory_fHeapList_key", (u32)offsetof(ooMemory, fHeapList)},
  };
  for (const Case& c : cases) {
    u32 value = 0xDEADBEEF;
    EXPECT_TRUE(ooProfilerKey_Find(c.fName, &value)) << c.fName;
    EXPECT_EQ(c.fValue, value) << c.fName;
  }
  u32 used = 0;
  while (used < kBuildKeyCount && ooProfilerKey_sTable[used].fName[0] != 0) used++;
  EXPECT_GE(used, 256u + 16u);
  for (u32 i = used; i < kBuildKeyCount; i++) {
    EXPECT_EQ(0u, ooProfilerKey_sTable[i].fValue) << "unused slots are zero";
  }
}

}  // namespace
