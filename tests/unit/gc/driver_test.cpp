// The driver: -verbose:gc and gcdetail lines, the GC thread priority property, requests that
// cannot collect, the stress seam with its verification, the fatal ends of a collection (a
// throw inside it, a corrupt heap) and the forward-pointer table size.
#include <dirent.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>

#include "classes/ooField.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "gc_support.h"
#include "memory/ooHashTable.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooArray.h"
#include "options/ooOptions.h"
#include "platform/ooThreadUnix.h"

namespace {

std::string Collected(int reason = kGCFull) {
  testing::internal::CaptureStdout();
  Collect(reason);
  return testing::internal::GetCapturedStdout();
}

TEST(Driver, VerboseGCPrintsOneLinePerCollection) {
  StartGCVM({"-verbose:gc"});
  NoStressSeam seam;  // the steps below count on the collections they make themselves
  ooMemory* heap = JavaHeap();
  std::string text = Collected();
  std::smatch m;
  ASSERT_TRUE(std::regex_match(text, m, std::regex("\\[Full GC#([0-9]+) ([0-9]+)K->([0-9]+)K\\(([0-9]+)K\\), [0-9]+\\.[0-9]{6} secs\\]\n")))
      << text;
  EXPECT_EQ(std::to_string(ooMemory_sGCCount), m[1].str());
  // The finalizer thread may allocate once the collection has let the world go.
  EXPECT_LE(std::stoul(m[3].str()), heap->fUsed / 1024);
  EXPECT_EQ(std::to_string(heap->fHeapSize / 1024), m[4].str());
  EXPECT_LE(std::stoul(m[3].str()), std::stoul(m[2].str()));
  EXPECT_EQ("", Collected(kGCMarkOnly)) << "a marking-only request prints nothing";
  std::string next = Collected();
  EXPECT_NE(std::string::npos, next.find("[Full GC#" + std::to_string(ooMemory_sGCCount) + " ")) << next;
}

TEST(Driver, GCDetailLinesWithTheThresholdAtZero) {
  setenv("QUIRN_GCDETAIL_THRESHOLD", "0", 1);
  StartGCVM({"-verbose:gcdetail"});
  std::string text = Collected();
  std::regex line(
      "\\[[^\\]]+\\] Full GC#[0-9]+ \\[0x[0-9A-F]{16}\\] took [0-9]+ millis( \\([0-9]+ millis spent in other tasks\\))? "
      "to reclaim [0-9]+ bytes \\([0-9]+ objects\\) \\(avg-time:[0-9.e+-]+ running-total:[0-9]+ heap-size:[0-9]+ "
      "largest-free:[0-9]+ live-objects:[0-9]+\\)\n");
  EXPECT_TRUE(std::regex_match(text, line)) << text;
}

// Start-up reads norq.gcthread.priority once, at its end, from java/lang/System's properties.
std::string StartedWith(const std::vector<std::string>& options) {
  testing::internal::CaptureStdout();
  StartGCVM(options);
  return testing::internal::GetCapturedStdout();
}

TEST(Driver, AnIllegalGCThreadPriorityIsReportedWithVerboseGC) {
  std::string text = StartedWith({"-Dnorq.gcthread.priority=14", "-verbose:gc"});
  EXPECT_NE(std::string::npos, text.find("[GC] Illegal value for norq.gcthread.priority (14) - valid range [1..13].\n"))
      << text;
  EXPECT_EQ(0, ooMemory_sGCThreadPriority) << "priorities stay as they are while collecting";
}

TEST(Driver, AnIllegalGCThreadPriorityIsSilentWithoutVerboseGC) {
  std::string text = StartedWith({"-Dnorq.gcthread.priority=14"});
  EXPECT_EQ(std::string::npos, text.find("[GC]")) << text;
  EXPECT_EQ(0, ooMemory_sGCThreadPriority);
}

TEST(Driver, ALegalGCThreadPriorityIsUsed) {
  std::string text = StartedWith({"-Dnorq.gcthread.priority=7", "-verbose:gc"});
  EXPECT_NE(std::string::npos, text.find("[GC] Using java thread priority 7 during GC operation.\n")) << text;
  EXPECT_EQ(7, ooMemory_sGCThreadPriority);
  ooThreadUnix* self = ooThread_GetCurrent();
  i32 before = ooThreadUnix::GetPriority(self);
  Collect();
  EXPECT_EQ(before, ooThreadUnix::GetPriority(self)) << "the collecting thread's priority comes back";
}

TEST(Driver, WithoutThePropertyTheGCThreadPriorityIs13) {
  StartGCVM();  // the shared VM: started without the property
  EXPECT_EQ(13, ooMemory_sGCThreadPriority);
}

TEST(Driver, RequestsThatCannotCollectAnswerZero) {
  StartGCVM();
  NoStressSeam seam;  // the cycle count must move only by the collections made here
  ooMemory* heap = JavaHeap();
  static u32 sAnswer = 1;
  static u32 sCycle;
  sCycle = heap->fCycle;
  pthread_t thread;
  pthread_create(
      &thread, nullptr,
      [](void*) -> void* {
        sAnswer = ooMemory::RequestGC(ooMemory::sJavaHeap, kGCFull);
        return nullptr;
      },
      nullptr);
  pthread_join(thread, nullptr);
  EXPECT_EQ(0u, sAnswer) << "a thread without record";
  EXPECT_EQ(sCycle, heap->fCycle);

  ooMemory_StopCollection();
  EXPECT_EQ(0u, Collect());
  EXPECT_EQ(sCycle, heap->fCycle) << "collection disabled";
  ooMemory_StartCollection(false);
  Collect();
  EXPECT_EQ(sCycle + 1, heap->fCycle);
}

TEST(Driver, TheStressSeamCollectsBeforeEveryNthJavaHeapAllocation) {
  StartGCVM();
  ooMemory* heap = JavaHeap();
  ooClass* node = JavaClass("gc/Node");
  Collect();
  NoStressSeam seam;
  ooMemory_sStress.fEvery = 3;
  ooMemory_sStress.fAllocations = 0;
  ooMemory_sStress.fVerify = 1;
  u32 cycle = heap->fCycle;
  for (int i = 0; i < 9; i++) ooClass_NewInstance(node, 0);
  EXPECT_EQ(cycle + 3, heap->fCycle);
  EXPECT_EQ("", VerifierReport());
}

// The VM's messages go to standard output; a death test reads the child's standard error.
void OnStderr(void (*body)()) {
  dup2(2, 1);
  body();
}

void CorruptAndAllocate() {
  ooArray* array = NewJavaArray("[Ljava/lang/Object;", 4);
  ooMemory_AddGlobalRef(array);
  array->fObject[1] = (ooObject*)(uintptr_t)0x1234;  // no object
  ooMemory_sStress.fEvery = 1;
  ooMemory_sStress.fVerify = 1;
  ooClass_NewInstance(JavaClass("gc/Node"), 0);
}

TEST(DriverDeathTest, AVerifierReportUnderStressEndsTheVM) {
  StartGCVM();
  EXPECT_EXIT(OnStderr(CorruptAndAllocate), testing::ExitedWithCode(1),
              "ARRAY BLOCK CORRUPT \\[0x[0-9A-F]{8}\\] INDEX 1 \\[0x00001234\\] SHOULD BE MARKED AS OBJECT\n"
              "NORQ Fatal Error: Heap verification failed during GC.\n");
}

void ThrowInside(ooMemory*) { ooCatchHandler_Throw(kCatchTypeObject, ooException::PreallocatedOutOfMemory()); }

TEST(DriverDeathTest, AThrowInsideTheCollectorEndsTheVM) {
  StartGCVM();
  NoStressSeam seam;  // the steps below count on the collections they make themselves
  // The hook is set in the dying child only: the collector threads of this process may
  // collect at any time.
  EXPECT_EXIT(OnStderr([] {
                ooMemory_sInCollectionHook = ThrowInside;
                Collect();
              }),
              testing::ExitedWithCode(-49 & 0xFF), "^NORQ Fatal Error: All memory exhausted during GC.\n$");
}

// A reference field that holds the payload of a raw block: marking meets a block that is no
// object, in a collection of the kind sCorruptReason asks for.
int sCorruptReason = kGCFull;

void MarkThroughARawBlock() {
  GlobalRoot list(ObjectOf(CallStatic("gc/Graphs", "list", "(I)Lgc/Node;", 1)));
  void* raw = ooMemory_Malloc(64);
  ooClass* node = JavaClass("gc/Node");
  ooField* next = ooClass::FindField(node, JavaString("next"), JavaString("Lgc/Node;"), 0, 1);
  *(void**)((u8*)list.Get() + next->fOffset) = raw;
  Collect(sCorruptReason);
}

// Removes the report files a test's directory holds, then the directory; answers their number.
int RemoveReports(const char* directory) {
  DIR* dir = opendir(directory);
  if (dir == nullptr) return 0;
  int reports = 0;
  for (dirent* entry; (entry = readdir(dir)) != nullptr;) {
    std::string file = entry->d_name;
    if (file == "." || file == "..") continue;
    reports++;
    unlink((std::string(directory) + "/" + file).c_str());
  }
  closedir(dir);
  rmdir(directory);
  return reports;
}

TEST(DriverDeathTest, AnObjectThatIsNoneEndsMarkingWithTheCorruptionReport) {
  char directory[] = "/tmp/gcreportXXXXXX";
  ASSERT_NE(nullptr, mkdtemp(directory));
  std::string name = std::string("-Xcrashreportname=") + directory + "/report";
  StartGCVM({name});
  NoStressSeam seam;  // the steps below count on the collections they make themselves
  EXPECT_DEATH(OnStderr(MarkThroughARawBlock),
               "CORRUPT\\] 0x[0-9A-F]{8} \\[Full GC\\] FATAL ERROR: HEAP CORRUPT3!\nBAD OBJECT : 0x[0-9A-F]{8} "
               "\\[prev=0x[0-9A-F]{8}\\]\nprev : 0x[0-9A-F]{8}, gc/Node\nobj : 0x[0-9A-F]{8}, <INVALID>\n=+\n\\[0000\\]   ");
  // The report file is a new file of the given base name.
  DIR* dir = opendir(directory);
  ASSERT_NE(nullptr, dir);
  int reports = 0;
  for (dirent* entry; (entry = readdir(dir)) != nullptr;) {
    std::string file = entry->d_name;
    if (file.rfind("reportHeap-", 0) != 0) continue;
    reports++;
    std::string path = std::string(directory) + "/" + file;
    FILE* in = fopen(path.c_str(), "r");
    ASSERT_NE(nullptr, in);
    char text[4096] = {};
    fread(text, 1, sizeof(text) - 1, in);
    fclose(in);
    EXPECT_NE(nullptr, strstr(text, "FATAL ERROR: HEAP CORRUPT!\nBAD OBJECT : 0x")) << text;
    EXPECT_NE(nullptr, strstr(text, "Heap Dump prevented via command line argument/environment variable")) << text;
    struct stat info;
    ASSERT_EQ(0, stat(path.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777);
    unlink(path.c_str());
  }
  closedir(dir);
  rmdir(directory);
  EXPECT_EQ(1, reports);
}

// The report names the kind of the collection that met the corruption.
TEST(DriverDeathTest, AYoungCollectionNamesItselfInTheCorruptionReport) {
  char directory[] = "/tmp/gcreportXXXXXX";
  ASSERT_NE(nullptr, mkdtemp(directory));
  StartGCVM({std::string("-Xcrashreportname=") + directory + "/report"});
  NoStressSeam seam;
  while (!ooMemory::sYoungActive && ooMemory_sGCCount < 3) Collect(kGCFull);
  ASSERT_TRUE(ooMemory::sYoungActive);
  sCorruptReason = kGCRoutine;
  EXPECT_DEATH(OnStderr(MarkThroughARawBlock), "CORRUPT\\] 0x[0-9A-F]{8} \\[GC\\] FATAL ERROR: HEAP CORRUPT3!\nBAD OBJECT : ");
  EXPECT_EQ(1, RemoveReports(directory));
}

TEST(Driver, HexDumpLines) {
  const char bytes[] = "ABCDEFGH\x01\x02\x03\x04\x05\x06\x07\x08zyx.";
  testing::internal::CaptureStdout();
  ooMemory::HexDump(bytes, 20);
  std::string text = testing::internal::GetCapturedStdout();
  EXPECT_EQ(
      "[0000]   41 42 43 44 45 46 47 48  01 02 03 04 05 06 07 08    ABCDEFGH........\n"
      "[0010]   7A 79 78 2E                                         zyx.\n",
      text);
}

std::string TableSize(const char* value, u32* outSize) {
  setenv("QUIRNFWPTRTABLESIZE", value, 1);
  testing::internal::CaptureStdout();
  *outSize = ooMemory_ForwardTableSize();
  unsetenv("QUIRNFWPTRTABLESIZE");
  return testing::internal::GetCapturedStdout();
}

TEST(Driver, ForwardTableSizesAreBounded) {
  struct Case {
    const char* fValue;
    u32 fSize;
    bool fWarned;
  } cases[] = {
      {"64k", 64000, false},     {"16777216", 16777216, false}, {"16777217", 20000, true},
      {"1073741824", 20000, true}, {"500000000", 20000, true},  {"4294967295", 20000, true},
      {"5000", 20000, true},     {"12x", 20000, true},
  };
  for (const Case& c : cases) {
    u32 size = 0;
    std::string text = TableSize(c.fValue, &size);
    EXPECT_EQ(c.fSize, size) << c.fValue;
    EXPECT_EQ(c.fWarned, !text.empty()) << c.fValue << ": " << text;
  }
  u32 size = 0;
  EXPECT_EQ("Warning: Ignoring forward pointer table size above 16777216 : \"1073741824\"\n", TableSize("1073741824", &size));
  // The bucket array is sized in 64 bits: a count whose byte size needs more than 32 bits is
  // no small array.
  ASSERT_EQ(1, ooMemory_InitGlobals());
  ooHashTable table(300000, ooHashTable::kSystemBuckets);
  for (u32 i = 0; i < table.fBucketCount; i += 997) EXPECT_EQ(nullptr, table.fBuckets[i]);
}

}  // namespace
