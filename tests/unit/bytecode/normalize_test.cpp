// Normalisation: operands to native order, short local forms, wide forms folded, switches
// reversed, the record's flags and tables, and the errors that leave no record behind.
#include "bytecode_support.h"

#include <stdio.h>
#include <string.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooTLAB.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

// One input and what its record must hold. fCode is in class-file form with big-endian operands,
// fExpected is the same code after Create, and fName only labels a failed check.
struct Case {
  const char* fName;
  Bytes fCode;
  Bytes fExpected;
  u16 fFlags;  // kBackwardBranch / kFlaggedInstruction expected
};

const u16 kBack = ooByteCode::kBackwardBranch;
const u16 kMarked = ooByteCode::kFlaggedInstruction;

// Each expected array is as long as its input, so pcs and branch offsets keep their meaning after
// the rewrite. A short form adds the local to the first opcode of its group and clears the
// operand: iload 2 is 21, 2 and becomes 26 + 2 = 28, then 0. Wide forms fold two opcodes into one
// the same way, so 196, 21, 0x01, 0x05 becomes 216, 0x05, 0x01 and a filler zero.
const Case kCases[] = {
    {"iload 2 becomes iload_2 and a zero byte", {21, 2, 177}, {28, 0, 177}, 0},
    {"iload 4 stays", {21, 4, 177}, {21, 4, 177}, 0},
    {"short forms of each load kind", {22, 3, 23, 0, 24, 1, 25, 2}, {33, 0, 34, 0, 39, 0, 44, 0}, 0},
    {"short forms of each store kind", {54, 1, 55, 0, 56, 2, 57, 3, 58, 3}, {60, 0, 63, 0, 69, 0, 74, 0, 78, 0}, 0},
    {"dstore 5 stays", {57, 5}, {57, 5}, 0},
    {"sipush, ldc_w, ldc2_w swap their operand", {17, 0x12, 0x34, 19, 0, 20, 20, 0x01, 0x02},
     {17, 0x34, 0x12, 19, 20, 0, 20, 0x02, 0x01}, 0},
    {"ldc_w and ldc2_w are not range-checked", {19, 0xFF, 0xFF, 20, 0x7F, 0}, {19, 0xFF, 0xFF, 20, 0, 0x7F}, 0},
    {"forward goto", {167, 0, 3, 177}, {167, 3, 0, 177}, 0},
    {"backward goto", {0, 167, 0xFF, 0xFF}, {0, 167, 0xFF, 0xFF}, kBack},
    {"backward goto of -3", {0, 0, 0, 167, 0xFF, 0xFD}, {0, 0, 0, 167, 0xFD, 0xFF}, kBack},
    {"forward goto_w", {200, 0, 0, 0x01, 0x05}, {200, 0x05, 0x01, 0, 0}, 0},
    {"backward goto_w", {0, 200, 0xFF, 0xFF, 0xFF, 0xFB}, {0, 200, 0xFB, 0xFF, 0xFF, 0xFF}, kBack},
    {"backward ifnull and forward jsr", {199, 0, 3, 198, 0xFF, 0xFD, 168, 0, 4},
     {199, 3, 0, 198, 0xFD, 0xFF, 168, 4, 0}, kBack},
    {"tableswitch at pc 0: three padding bytes, low 5, high 7, three offsets",
     {170, 0, 0, 0, 0, 0, 0, 28, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 177},
     {170, 0, 0, 0, 28, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 177}, 0},
    {"tableswitch at pc 3: no padding", {0, 0, 0, 170, 0, 0, 0, 9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xF0},
     {0, 0, 0, 170, 9, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}, 0},
    {"lookupswitch at pc 1: two padding bytes, one pair", {0, 171, 0, 0, 0, 0, 0, 20, 0, 0, 0, 1, 0, 0, 1, 2, 0, 0, 0, 19, 177},
     {0, 171, 0, 0, 20, 0, 0, 0, 1, 0, 0, 0, 2, 1, 0, 0, 19, 0, 0, 0, 177}, 0},
    {"lookupswitch without pairs", {171, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 177},
     {171, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 177}, 0},
    {"lookupswitch with npairs 0xFFFFFFFF becomes 254 and ends the walk",
     {171, 0, 0, 0, 0, 0, 0, 8, 0xFF, 0xFF, 0xFF, 0xFF, 17, 1, 2, 21, 1},
     {254, 0, 0, 0, 8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 17, 1, 2, 21, 1}, 0},
    {"wide iinc of local 0x0102 by -2", {196, 132, 0x01, 0x02, 0xFF, 0xFE}, {226, 0x02, 0x01, 0xFE, 0xFF, 0x00}, 0},
    {"wide loads", {196, 21, 0x01, 0x05, 196, 25, 0, 2}, {216, 0x05, 0x01, 0, 220, 2, 0, 0}, 0},
    {"wide stores", {196, 54, 0, 9, 196, 58, 0x10, 0x20}, {221, 9, 0, 0, 225, 0x20, 0x10, 0}, 0},
    // The trailing zero byte of wide ret is walked as a nop: the byte after it is an instruction.
    {"wide ret", {196, 169, 0x01, 0x10, 17, 0, 1}, {209, 0x10, 0x01, 0, 17, 1, 0}, 0},
    {"field and type instructions swap their index",
     {180, 0, 3, 187, 0, 15, 189, 0, 1, 192, 0, 2, 193, 0, 4, 197, 0, 5, 2},
     {180, 3, 0, 187, 15, 0, 189, 1, 0, 192, 2, 0, 193, 4, 0, 197, 5, 0, 2}, kMarked},
    {"invokeinterface keeps its count and zero byte", {185, 0, 5, 2, 0}, {185, 5, 0, 2, 0}, kMarked},
    {"an array load is marked", {46, 177}, {46, 177}, kMarked},
    {"monitorexit is marked", {195}, {195}, kMarked},
    {"marked and backward together", {0, 79, 167, 0xFF, 0xFE}, {0, 79, 167, 0xFE, 0xFF}, kMarked | kBack},
};

TEST_F(ByteCodeTest, NormalizesEachInstructionForm) {
  for (const Case& c : kCases) {
    // The pool count of 16 matters to the cases with checked indices: new with index 15 uses the
    // highest one allowed.
    ooByteCode* record = Build(c.fCode, 16);
    EXPECT_EQ(c.fExpected, CodeOf(record)) << c.fName;
    // Compared as a whole and not by mask, so a flag set without cause fails too; no tables are
    // passed, hence no table flag may appear.
    EXPECT_EQ(c.fFlags, record->fFlags) << c.fName;
  }
}

TEST_F(ByteCodeTest, RecordHeadAndBooking) {
  // A copy of the counters, taken before Build so that the differences below belong to this one
  // record.
  ooNativeUsage before = ooMemory::sNativeUsage[kNativeByteCode];
  Bytes code = {21, 2, 177};
  ooByteCode* record = Build(code);
  EXPECT_EQ(7, record->fStackSize);
  EXPECT_EQ(5, record->fLocalSize);
  EXPECT_EQ(3, record->fCodeLength);
  EXPECT_EQ(nullptr, record->fFlowInfo);
  // With the code on a 4-byte boundary, a pc that is a multiple of 4 is also an aligned address,
  // which is what switch padding is counted from.
  EXPECT_EQ(0u, (u32)record->fCode & 3);
  EXPECT_EQ(0, record->fCode[3]);  // the padding byte
  EXPECT_EQ(before.fCount + 1, ooMemory::sNativeUsage[kNativeByteCode].fCount);
  // The bytes booked are the size of the heap block, which may exceed what the head and code need.
  EXPECT_EQ(before.fBytes + ooMemory_BlockSize(record), ooMemory::sNativeUsage[kNativeByteCode].fBytes);
  // Taken off the list before the free, or TearDown would free the same record again.
  fRecords.pop_back();
  ooByteCode::Free(record);
  EXPECT_EQ(before.fCount, ooMemory::sNativeUsage[kNativeByteCode].fCount);
  EXPECT_EQ(before.fBytes, ooMemory::sNativeUsage[kNativeByteCode].fBytes);
}

TEST_F(ByteCodeTest, TablesAreCopiedInNativeOrderWithTheirFlags) {
  Bytes code = {0, 0, 0, 0, 0, 177};  // even length: no padding byte
  // An exception entry is four words and a local variable entry five. With the count word in
  // front, the tables built here take 10, 10 and 12 bytes.
  Bytes exceptions = ClassFileTable(1, {0x0001, 0x0004, 0x0102, 0x0203});
  Bytes lines = ClassFileTable(2, {0, 10, 3, 0x1234});
  Bytes locals = ClassFileTable(1, {0, 6, 0x0A0B, 0x0C0D, 1});
  ooByteCode* record = Build(code, 16, exceptions, lines, locals);
  EXPECT_EQ(ooByteCode::kExceptionTable | ooByteCode::kLineNumberTable | ooByteCode::kLocalVariableTable,
            record->fFlags);
  u16* e = ooByteCode::GetExceptionTable(record);
  u16* l = ooByteCode::GetLineNumberTable(record);
  u16* v = ooByteCode::GetLocalVariableTable(record);
  // Six code bytes end on an even offset, so the first table starts right behind them.
  ASSERT_EQ((u8*)e, record->fCode + 6);
  // The leading 1 is the entry count, which is stored in native order along with the entries.
  EXPECT_EQ((std::vector<u16>{1, 1, 4, 0x0102, 0x0203}), std::vector<u16>(e, e + 5));
  EXPECT_EQ((std::vector<u16>{2, 0, 10, 3, 0x1234}), std::vector<u16>(l, l + 5));
  EXPECT_EQ((std::vector<u16>{1, 0, 6, 0x0A0B, 0x0C0D, 1}), std::vector<u16>(v, v + 6));
  // The block has room for head, code and the three tables.
  EXPECT_GE(ooMemory_BlockSize(record), sizeof(ooByteCode) + 6 + 10 + 10 + 12);

  // A table whose count is 0 is left out and its flag stays clear.
  Bytes noExceptions = ClassFileTable(0, {});
  Bytes oneLine = ClassFileTable(1, {0, 7});
  Bytes oddCode = {0, 0, 177};
  // Here the exception and local tables are passed as real pointers to a zero count, unlike the
  // null pointers Build passes for an empty vector. Both must end with no table in the record.
  ooByteCode* second = Build(oddCode, 16, noExceptions, oneLine, noExceptions);
  EXPECT_EQ(ooByteCode::kLineNumberTable, second->fFlags);
  EXPECT_EQ(nullptr, ooByteCode::GetExceptionTable(second));
  EXPECT_EQ(nullptr, ooByteCode::GetLocalVariableTable(second));
  u16* only = ooByteCode::GetLineNumberTable(second);
  // Three code bytes and one padding byte put the table at offset 4, which keeps its u16 words
  // aligned.
  ASSERT_EQ((u8*)only, second->fCode + 4);
  EXPECT_EQ((std::vector<u16>{1, 0, 7}), std::vector<u16>(only, only + 3));
}

TEST_F(ByteCodeTest, ConstantPoolIndexMustBeBelowTheCount) {
  // With a count of 10 the valid indices end at 9, so this one passes and the 10 below is refused.
  Bytes last = {178, 0, 9};
  EXPECT_EQ(Bytes({178, 9, 0}), CodeOf(Build(last, 10)));
  Bytes past = {178, 0, 10};
  EXPECT_EQ("java/lang/VerifyError", Thrown([&] { Build(past, 10); }));
  // The bytes read without swapping would give 1, which is below 255 and would pass; the refusal
  // shows that the check sees the swapped value.
  Bytes far = {182, 0x01, 0x00};  // 256 after the swap
  EXPECT_EQ("java/lang/VerifyError", Thrown([&] { Build(far, 255); }));
}

// An input that Create must refuse, with the class name of the throwable expected from it.
struct Failure {
  const char* fName;
  Bytes fCode;
  const char* fThrown;
};

// The switch cases aim at the size arithmetic. Low 0 and high 1 call for two offsets, 8 bytes,
// where 4 are given. Low 0x80000000 and high 0x7FFFFFFF make 2^32 entries, a count that wraps to 0
// in 32 bits and so must not pass as an empty table. For lookupswitch, npairs 0xFFFFFFFE is
// refused although 0xFFFFFFFF is accepted in kCases.
const Failure kFailures[] = {
    {"empty code", {}, "java/lang/ClassFormatError"},
    {"sipush cut short", {0, 17, 1}, "java/lang/VerifyError"},
    {"goto_w cut short", {200, 0, 0, 0}, "java/lang/VerifyError"},
    {"invokeinterface cut short", {185, 0, 1, 1}, "java/lang/VerifyError"},
    {"tableswitch head cut short", {170, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, "java/lang/VerifyError"},
    {"tableswitch offsets cut short", {170, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1},
     "java/lang/VerifyError"},
    {"tableswitch with high below low", {170, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0, 4}, "java/lang/VerifyError"},
    {"tableswitch over the whole int range",
     {170, 0, 0, 0, 0, 0, 0, 1, 0x80, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, "java/lang/VerifyError"},
    {"lookupswitch head cut short", {171, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, "java/lang/VerifyError"},
    {"lookupswitch pairs cut short", {171, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}, "java/lang/VerifyError"},
    {"lookupswitch with a negative npairs", {171, 0, 0, 0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFE}, "java/lang/VerifyError"},
    {"wide at the end", {0, 196}, "java/lang/VerifyError"},
    {"wide before a plain opcode", {196, 0, 0, 0}, "java/lang/VerifyError"},
    {"wide before iaload", {196, 46, 0, 0}, "java/lang/VerifyError"},
    {"wide iinc cut short", {196, 132, 0, 1, 0}, "java/lang/VerifyError"},
    {"wide iload cut short", {196, 21, 0}, "java/lang/VerifyError"},
    {"wide ret cut short", {196, 169, 0}, "java/lang/VerifyError"},
};

// Native-heap bytes held in blocks. Without a native heap of its own the native heap is the
// Java heap, where the thread's allocation area counts as used as a whole from the moment it is
// taken: its free rest is left out, or a throwable that takes a new area would count all of it.
u32 NativeBytesInBlocks() {
  u32 used = ooMemory::sNativeHeap->fUsed;
  const ooTLAB& area = ooThread_GetCurrent()->fTLAB;
  // A null fTop means that the thread holds no allocation area, so there is no free rest to take
  // off.
  if (ooMemory::sNativeHeap == ooMemory::sJavaHeap && area.fTop != nullptr) {
    // With 1000 bytes used and 150 of the area still free, the result is 850.
    used -= (u32)((u8*)area.fEnd - (u8*)area.fTop);
  }
  return used;
}

// Native-heap bytes a call leaves allocated (making a throwable keeps a few of its own).
u32 NativeBytesKeptBy(const std::function<void()>& body) {
  // The difference is unsigned, so a body that frees more than it allocates gives a huge number
  // and not a negative one.
  u32 used = NativeBytesInBlocks();
  body();
  return NativeBytesInBlocks() - used;
}

TEST_F(ByteCodeTest, MalformedCodeThrowsAndLeavesNoRecord) {
  for (const Failure& f : kFailures) {
    bool verify = strcmp(f.fThrown, "java/lang/VerifyError") == 0;
    // The baseline: it throws the same class of exception without building a record, and Thrown
    // catches it so that control comes back here. What it keeps is the cost of the throwable
    // alone.
    auto throwDirectly = [&] {
      Thrown([&] {
        ooCatchHandler_Throw(kCatchTypeObject, verify ? ooException::Verify((const char*)0)
                                                      : ooException::ClassFormat((const char*)0));
      });
    };
    throwDirectly();  // the first throwable of a class may set up more than later ones
    // Measured again for each case, because the two exception classes need not keep the same
    // number of bytes.
    u32 throwableBytes = NativeBytesKeptBy(throwDirectly);

    ooNativeUsage before = ooMemory::sNativeUsage[kNativeByteCode];
    size_t records = fRecords.size();
    char thrown[64] = "";  // no heap text, which would count as kept
    // The string from Thrown is a temporary that dies at the end of this statement, inside the
    // measured body, so its storage is gone before the second reading.
    u32 kept = NativeBytesKeptBy([&] { snprintf(thrown, sizeof thrown, "%s", Thrown([&] { Build(f.fCode, 16); }).c_str()); });
    EXPECT_STREQ(f.fThrown, thrown) << f.fName;
    // Equality with the baseline means that the refused build kept nothing beyond its throwable; a
    // block left behind would make kept larger.
    EXPECT_EQ(throwableBytes, kept) << f.fName << ": the record's block is freed";
    // The throw leaves Build before its push_back, so TearDown has no dangling record to free.
    EXPECT_EQ(records, fRecords.size()) << f.fName;
    EXPECT_EQ(before.fCount, ooMemory::sNativeUsage[kNativeByteCode].fCount) << f.fName;
    // SetUp left this queue empty, so anything still linked would be a frame that the throw passed
    // over without unlinking it.
    EXPECT_EQ(nullptr, ooThread_GetCurrent()->fLinkFrameQueue) << f.fName;
  }
}

TEST_F(ByteCodeTest, SizesTheRecordCannotHoldAreRefused) {
  // 0x10000 is one more than 16 bits can hold and would be cut to 0. The three calls below exceed
  // the limit in code length, stack size and local count in turn, with the other sizes kept small
  // so that each refusal has one cause.
  Bytes code(0x10000, 0);
  // Create is called directly because Build fixes the stack and local sizes at 7 and 5.
  EXPECT_EQ("java/lang/ClassFormatError", Thrown([&] {
              ooByteCode::Create(&fMethod, code.data(), 0x10000, 1, 1, nullptr, nullptr, nullptr);
            }));
  EXPECT_EQ("java/lang/ClassFormatError", Thrown([&] {
              ooByteCode::Create(&fMethod, code.data(), 4, 0x10000, 1, nullptr, nullptr, nullptr);
            }));
  EXPECT_EQ("java/lang/ClassFormatError", Thrown([&] {
              ooByteCode::Create(&fMethod, code.data(), 4, 1, 0x10000, nullptr, nullptr, nullptr);
            }));
  // The largest code a class file allows is taken.
  ooByteCode* largest = Build(Bytes(0xFFFF, 0));
  // The boundary from the accepted side: 0xFFFF is kept in full, one below the length refused
  // above.
  EXPECT_EQ(0xFFFF, largest->fCodeLength);
}

}  // namespace
