// Native allocation front-ends on the VM's native heap: the operators and the
// malloc-style family share raw blocks, foreign pointers are never read as blocks, the
// usage table adds up, and zlib runs on native-heap memory.
#include <gtest/gtest.h>

#include <new>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#include "heap_support.h"
#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"
#include "options/ooOptions.h"

namespace {

// The global heaps with default sizes, made once for the whole process.
ooMemory* nativeHeap() {
  // Any test may be the first to run, so each one that needs the heaps comes through here and the
  // flag keeps the setup from running twice.
  static bool sMade = false;
  if (!sMade) {
    // With only a program name the options keep their defaults. They are parsed first because the
    // heaps are created from them.
    char* argv[] = {(char*)"quirn", nullptr};
    ooOptions::EarlyPass(&ooOptions::sInstance, 1, argv);
    EXPECT_EQ(1, ooMemory_InitGlobals());
    EXPECT_EQ(1, ooMemory_Startup());
    sMade = true;
  }
  return ooMemory::sNativeHeap;
}

// Memory from new[] is given to ooMemory_Free and memory from ooMemory_Malloc to operator delete,
// which works only while both families use the same kind of block on the same heap.
TEST(NativeAlloc, OperatorsAndMallocShareRawBlocks) {
  ooMemory* heap = nativeHeap();
  ASSERT_NE(nullptr, heap);
  u32 used = heap->fUsed;
  char* array = new char[100];
  EXPECT_EQ(1, ooMemory::Contains(heap, array));
  u32 size = ooMemory_BlockSize(array);
  // 100 bytes plus 8 of overhead make 108. The request of 30 further down costs only 4 more, and
  // 34 is rounded up to 36.
  EXPECT_GE(size, 108u);
  EXPECT_LT(size, 108u + 56) << "an excess under 56 bytes may stay with the block";
  EXPECT_EQ(used + size, heap->fUsed);
  ooMemory_Free(array);
  EXPECT_EQ(used, heap->fUsed);

  void* block = ooMemory_Malloc(30);
  EXPECT_EQ(36u, ooMemory_BlockSize(block));
  operator delete(block);
  EXPECT_EQ(used, heap->fUsed);

  delete (int*)nullptr;
  ooMemory_Free(nullptr);
  EXPECT_EQ(0u, ooMemory_BlockSize(nullptr));
  EXPECT_EQ(used, heap->fUsed);
  EXPECT_HEAP_VALID(heap);
}

TEST(NativeAlloc, ForeignPointersAreNeverReadAsBlocks) {
  ooMemory* heap = nativeHeap();
  u32 used = heap->fUsed;
  // A C-library block goes back to the C library.
  void* library = malloc(64);
  EXPECT_EQ(0u, ooMemory_BlockSize(library));
  ooMemory_Free(library);
  // A block served as a system chunk before its heap was ready is never freed.
  alignas(ooMemory) static u8 storage[sizeof(ooMemory)];
  // Unlike the heaps of the fixture this one is never marked ready, so its request is served by a
  // system chunk. It is built in static storage because the block and the chunk are left in place
  // for good.
  ooMemory* early = new (storage) ooMemory(0x10000, 0x10000, false);
  void* chunkBlock = ooMemory::AllocMem(early, 40);
  ASSERT_NE(nullptr, chunkBlock);
  // The chunk begins one word before the block, with the link of the system chain, and as the
  // newest chunk it is the head of that chain.
  EXPECT_EQ((u32)chunkBlock - 4, ooMemory::sSystemChunkChain);
  memset(chunkBlock, 0x5A, 40);
  ooMemory_Free(chunkBlock);
  ooMemory_SystemFree(chunkBlock);
  // The last byte still holds the fill value after both free calls, so neither of them touched the
  // block.
  EXPECT_EQ(0x5A, ((u8*)chunkBlock)[39]);
  EXPECT_EQ(used, heap->fUsed);
  EXPECT_HEAP_VALID(heap);
}

u32 sCollections;
// The answer 0 says that nothing was collected. The tests look only at the number of calls.
u32 countingCollector(ooMemory* heap, int reason) {
  sCollections++;
  return 0;
}

TEST(NativeAlloc, RequestsBeyondTheSizeFieldGiveNothing) {
  ooMemory* heap = nativeHeap();
  ooMemory::sCollectHook = countingCollector;
  sCollections = 0;
  u32 soft = heap->fSoftRequest;
  u32 used = heap->fUsed;
  // With 8 bytes of overhead this request comes to 0x20000000.
  EXPECT_EQ(nullptr, ooMemory_MallocNoThrow(0x1FFFFFF8));
  // Adding a 4-byte header would wrap this size round to 3, so the limit has to be tested before
  // anything is added.
  EXPECT_EQ(nullptr, ooMemory_MallocNoThrow(0xFFFFFFFF));
  // The product is 0x100010000, which cut to 32 bits is 0x10000, a size the heap could serve. The
  // multiplication itself must therefore be checked.
  EXPECT_EQ(nullptr, ooMemory_ZAlloc(nullptr, 0x10000, 0x10001));
  EXPECT_EQ(0u, sCollections);
  EXPECT_EQ(soft, heap->fSoftRequest) << "the heap was not asked";
  EXPECT_EQ(used, heap->fUsed);
  // There is no fixture here to remove the hook, and it is global.
  ooMemory::sCollectHook = nullptr;
}

// Before the native heap exists the C library serves requests; one it cannot serve
// answers 0 (in the checking build too), so that the caller's own fallback runs.
TEST(NativeAlloc, LibraryRequestsBeforeTheHeapCanFail) {
  // The volatile read keeps the compiler from judging the size as a constant.
  volatile u32 hugeSize = 0xE0000000u;  // beyond what a 32-bit process can map
  ooMemory* saved = ooMemory::sNativeHeap;
  ooMemory::sNativeHeap = nullptr;
  void* huge = ooMemory_MallocNoThrow(hugeSize);
  void* operatorHuge = ::operator new(hugeSize, std::nothrow);
  void* small = ooMemory_MallocNoThrow(64);
  // The heap is put back before the first expectation, so that the test framework's own
  // allocations do not run without it.
  ooMemory::sNativeHeap = saved;
  EXPECT_EQ(nullptr, huge);
  EXPECT_EQ(nullptr, operatorHuge);
  EXPECT_NE(nullptr, small);
  // This block came from the C library and goes back there directly.
  free(small);
}

TEST(NativeAlloc, UsageTableAddsUpPerCategory) {
  nativeHeap();
  struct Case {
    ooNativeCategory fCategory;
    u32 fRequest;
  };
  const Case cases[] = {
    {kNativeByteCode, 100}, {kNativeByteCode, 20}, {kNativeConstPool, 3000}, {kNativeVMHashes, 8},
    {kNativeJarFileTables, 70000}, {kNativeConstPool, 44},
  };
  // These arrays are the model. They start at zero, so the comparison also requires that no usage
  // was recorded before this test.
  u32 bytes[kNativeCategoryCount] = {}, counts[kNativeCategoryCount] = {};
  std::vector<void*> blocks;
  for (const Case& c : cases) {
    // The requests of 3000 and 70000 use ooMemory_Malloc and the smaller ones new[], so the table
    // is fed from both front-ends.
    void* block = c.fRequest > 1000 ? ooMemory_Malloc(c.fRequest) : (void*)new char[c.fRequest];
    ooMemory_AddNativeUsage(c.fCategory, block);
    // The table counts whole blocks and not requests: 20 bytes are entered as the size of their
    // block.
    bytes[c.fCategory] += ooMemory_BlockSize(block);
    counts[c.fCategory]++;
    blocks.push_back(block);
  }
  for (int i = 0; i < kNativeCategoryCount; i++) {
    EXPECT_EQ(bytes[i], ooMemory::sNativeUsage[i].fBytes) << ooMemory::sNativeUsageNames[i];
    EXPECT_EQ(counts[i], ooMemory::sNativeUsage[i].fCount) << ooMemory::sNativeUsageNames[i];
  }
  for (size_t i = 0; i < blocks.size(); i++) {
    // The usage is removed while the block still exists, because the amount to subtract is not
    // passed in and belongs to the block.
    ooMemory_RemoveNativeUsage(cases[i].fCategory, blocks[i]);
    ooMemory_Free(blocks[i]);
  }
  for (int i = 0; i < kNativeCategoryCount; i++) {
    EXPECT_EQ(0u, ooMemory::sNativeUsage[i].fBytes);
    EXPECT_EQ(0u, ooMemory::sNativeUsage[i].fCount);
  }
}

TEST(NativeAlloc, ZlibRunsOnNativeHeapMemory) {
  ooMemory* heap = nativeHeap();
  std::vector<u8> input(200000);
  for (size_t i = 0; i < input.size(); i++) input[i] = (u8)((i * 7) ^ (i >> 5));
  // The output has room for the worst case, so a single deflate call with Z_FINISH can complete
  // the stream.
  std::vector<u8> packed(compressBound((uLong)input.size()) + 64);
  std::vector<u8> output(input.size());
  // This is read after the vectors are allocated, as they may draw on the same heap through
  // operator new.
  u32 used = heap->fUsed;

  z_stream deflater = {};
  deflater.zalloc = ooMemory_ZAlloc;
  deflater.zfree = ooMemory_ZFree;
  // Negative window bits select a raw deflate stream without header or checksum, so the inflater
  // below must be opened with -15 too.
  ASSERT_EQ(Z_OK, deflateInit2(&deflater, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY));
  EXPECT_GT(heap->fUsed, used + 200000) << "state and windows come from the native heap";
  deflater.next_in = input.data();
  deflater.avail_in = (uInt)input.size();
  deflater.next_out = packed.data();
  deflater.avail_out = (uInt)packed.size();
  ASSERT_EQ(Z_STREAM_END, deflate(&deflater, Z_FINISH));
  uInt packedSize = (uInt)deflater.total_out;
  ASSERT_EQ(Z_OK, deflateEnd(&deflater));
  EXPECT_EQ(used, heap->fUsed);

  z_stream inflater = {};
  inflater.zalloc = ooMemory_ZAlloc;
  inflater.zfree = ooMemory_ZFree;
  ASSERT_EQ(Z_OK, inflateInit2(&inflater, -15));
  inflater.next_in = packed.data();
  inflater.avail_in = packedSize;
  inflater.next_out = output.data();
  inflater.avail_out = (uInt)output.size();
  ASSERT_EQ(Z_STREAM_END, inflate(&inflater, Z_SYNC_FLUSH));
  EXPECT_GT(heap->fUsed, used);
  ASSERT_EQ(Z_OK, inflateEnd(&inflater));
  EXPECT_EQ(input, output);
  // Both streams have given back everything they took.
  EXPECT_EQ(used, heap->fUsed);
  EXPECT_HEAP_VALID(heap);
}

TEST(NativeAlloc, SystemBlocks) {
  nativeHeap();
  ooMemory* system = ooMemory::sSystemHeap;
  u32 used = system->fUsed;
  void* block = ooMemory_SystemAllocNoThrow(60);
  EXPECT_EQ(1, ooMemory::Contains(system, block));
  // 60 bytes plus 8 of overhead are charged as 68.
  EXPECT_EQ(used + 68, system->fUsed);
  ooMemory_SystemFree(block);
  EXPECT_EQ(used, system->fUsed);
  EXPECT_EQ(nullptr, ooMemory_SystemAllocNoThrow(0x1FFFFFF8));

  void* chunk = ooMemory_AllocSystemBlock(100);
  ASSERT_NE(nullptr, chunk);
  // Here the overhead is one word, 100 + 4 = 104, stored directly before the returned address.
  EXPECT_EQ(104u, ((u32*)chunk)[-1]) << "a system chunk with its size header";
  ooMemory_FreeSystemBlock(chunk);
}

#if defined(__SANITIZE_ADDRESS__)
// Freed payloads and the bytes behind a request stay poisoned for the checking build.
TEST(NativeAllocDeathTest, SanitizerSeesFreedAndUnrequestedBytes) {
  nativeHeap();
  // Each death statement runs in a child process, so the parent's heap is not affected by the bad
  // access.
  static volatile u32 sSize = 100;  // a size the compiler cannot see
  EXPECT_DEATH(
      {
        char* block = new char[sSize];
        delete[] block;
        volatile char byte = block[10];
        (void)byte;
      },
      "use-after-poison");
  EXPECT_DEATH(
      {
        char* block = new char[sSize];
        volatile char byte = block[sSize];
        (void)byte;
      },
      "use-after-poison");
  // The counterpart: the last requested byte, index 99, must stay usable.
  char* block = new char[100];
  block[99] = 1;
  EXPECT_EQ(1, block[99]);
  delete[] block;
}
#endif

TEST(NativeAllocDeathTest, MissingSystemBlockEndsTheProcess) {
  // Death tests match only what arrives on standard error, so the child first points standard
  // output there. The size 0xFFFFFFFF appears in the message as 4294967295.
  EXPECT_EXIT(
      {
        dup2(2, 1);
        ooMemory_AllocSystemBlock(0xFFFFFFFF);
      },
      testing::ExitedWithCode(1), "FATAL ERROR: failed to allocate system block of 4294967295 bytes\\. Aborting\\.");
}

}  // namespace
