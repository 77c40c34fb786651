// The profiler key block and the table of build keys: static data that outside profiling tools
// find by the block's magic, and that the GC log copies as its file header. The layout of both
// is fixed; tools read the VM's records through the offsets the table carries.
#ifndef OO_PROFILERKEY_H
#define OO_PROFILERKEY_H

#include <stddef.h>

#include "platform/ooTypes.h"

// Key block, 36 words (144 bytes):
//   0 magic 0x4F57BEEF     4 6                 8 0x8888
//  12 Java heap (GC log)  16 current GC cycle  20 head of the all-threads list
//  24 4  28 4  32 0  36 4  40 4               44 22 words 0
// 132 build-key table    136 entry count 510  140 entry size 68
struct ooProfilerKeyBlock {
  u32 fMagic;
  u32 fVersion;
  u32 fTag;
  u32 fHeap;          // 0 until the GC log names the Java heap's Memory object
  u32 fCycle;         // the GC log's current cycle record, 0 while logging is off
  u32 fThreadList;    // the first thread record, refreshed at start-up
  u32 fWords1[2];
  u32 fZero;
  u32 fWords2[2];
  u32 fReserved[22];
  u32 fKeyTable;      // address of the build-key table
  u32 fKeyCount;
  u32 fKeySize;
};
static_assert(sizeof(ooProfilerKeyBlock) == 144, "profiler key block");
static_assert(offsetof(ooProfilerKeyBlock, fHeap) == 12, "profiler key block");
static_assert(offsetof(ooProfilerKeyBlock, fCycle) == 16, "profiler key block");
static_assert(offsetof(ooProfilerKeyBlock, fThreadList) == 20, "profiler key block");
static_assert(offsetof(ooProfilerKeyBlock, fReserved) == 44, "profiler key block");
static_assert(offsetof(ooProfilerKeyBlock, fKeyTable) == 132, "profiler key block");

const u32 kProfilerKeyMagic = 0x4F57BEEF;
const u32 kBuildKeyCount = 510;
const u32 kBuildKeyNameSize = 64;

// One build key: a NUL-padded name and its value. Unused slots are all zero.
struct ooBuildKey {
  char fName[kBuildKeyNameSize];
  u32 fValue;
};
static_assert(sizeof(ooBuildKey) == 68, "build key slot");

// The two identical key blocks (tools may find either) and the table they point at.
extern ooProfilerKeyBlock ooProfilerKey_sBlock;
extern ooProfilerKeyBlock ooProfilerKey_sBlockCopy;
extern ooBuildKey ooProfilerKey_sTable[kBuildKeyCount];

// Fills a key block (static initialisation does it for both).
void ooProfilerKey_Init(ooProfilerKeyBlock* block);
// The thread-list head word of both blocks from the thread queue (after the primordial thread
// is set up).
void ooProfilerKey_RefreshThreadListHead();
// The value of the named key; false when the table has no such key.
bool ooProfilerKey_Find(const char* name, u32* outValue);

#endif
