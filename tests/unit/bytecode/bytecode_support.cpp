// Fixture of the code-record tests; see the header.
#include "bytecode_support.h"

#include <stdlib.h>

#include "objects/ooObject.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

void ensureWorld() {
  // gtest runs SetUp before each test, so this static flag keeps later tests from starting the VM
  // again in the same process.
  static bool made = false;
  if (made) return;
  made = true;
  StartTestVM();
}

}  // namespace

void ByteCodeTest::SetUp() {
  ensureWorld();
  ooThread* thread = ooThread_GetCurrent();
  // Both lists start empty so that TearDown can pin a handler or frame still linked on the test
  // that just ran.
  thread->fCatchHandler = nullptr;
  thread->fLinkFrameQueue = nullptr;
  fClass = (ooJClass*)calloc(1, sizeof(ooJClass));
  fMethod.fClass = fClass;
}

void ByteCodeTest::TearDown() {
  for (ooByteCode* record : fRecords) ooByteCode::Free(record);
  ooThread* thread = ooThread_GetCurrent();
  EXPECT_EQ(nullptr, thread->fCatchHandler);
  EXPECT_EQ(nullptr, thread->fLinkFrameQueue);
  free(fClass->fConstants);
  free(fClass);
}

ooByteCode* ByteCodeTest::Build(const Bytes& code, u32 constantCount, const Bytes& exceptions, const Bytes& lines,
                                const Bytes& locals) {
  free(fClass->fConstants);
  // Slot 0 holds the entry count, hence the extra word: a count of 16 takes 17 words.
  fClass->fConstants = (u32*)calloc(constantCount + 1, sizeof(u32));
  fClass->fConstants[0] = constantCount;
  ooByteCode* record = ooByteCode::Create(&fMethod, code.data(), (u32)code.size(), 7, 5,
                                          exceptions.empty() ? nullptr : exceptions.data(),
                                          lines.empty() ? nullptr : lines.data(),
                                          locals.empty() ? nullptr : locals.data());
  // A throw from Create skips this line, so TearDown frees finished records only.
  fRecords.push_back(record);
  return record;
}

// ClassFileTable(1, {0, 7}) yields the bytes 0, 1, 0, 0, 0, 7; the count is not compared with the
// words given.
Bytes ClassFileTable(u16 count, std::initializer_list<u16> words) {
  Bytes table = {(u8)(count >> 8), (u8)count};
  for (u16 word : words) {
    table.push_back((u8)(word >> 8));
    table.push_back((u8)word);
  }
  return table;
}
