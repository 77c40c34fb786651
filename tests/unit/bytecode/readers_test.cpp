// The readers of normalised code: pc to line with its entry, line to pc, instruction stepping
// and the exit of a source line.
#include "bytecode_support.h"

namespace {

TEST_F(ByteCodeTest, PCToLineAlsoNamesTheEntry) {
  // {pc, line}: 2 -> 20, 6 -> 21, 4 -> 30 (stored out of pc order).
  ooByteCode* record = Build(Bytes(10, 0), 16, {}, ClassFileTable(3, {2, 20, 6, 21, 4, 30}));
  struct {
    i32 pc, line, index;
  } cases[] = {{3, 20, 0}, {5, 20, 0}, {6, 30, 2}, {0, 30, 2}, {9, 30, 2}};
  for (auto& c : cases) {
    i32 index = 99;
    EXPECT_EQ(c.line, ooByteCode::PCToLine(record, c.pc, &index)) << "pc " << c.pc;
    EXPECT_EQ(c.index, index) << "pc " << c.pc;
  }
  i32 index = 99;
  EXPECT_EQ(-1, ooByteCode::PCToLine(Build(Bytes(2, 0)), 0, &index));
  EXPECT_EQ(-1, index);
}

TEST_F(ByteCodeTest, LineToPC) {
  ooByteCode* record = Build(Bytes(12, 0), 16, {}, ClassFileTable(3, {0, 10, 4, 12, 9, 15}));
  struct {
    i32 line;
    int strict;
    i32 pc;
  } cases[] = {
      {10, 1, 0}, {12, 1, 4}, {15, 1, 9},  // exact lines
      {11, 1, 0}, {13, 1, 4}, {14, 0, 4},  // between two entries: the lower entry
      {20, 1, -1}, {20, 0, 9},             // beyond the last entry
      {5, 1, -1}, {5, 0, 9},               // before the first entry
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.pc, ooByteCode::LineToPC(record, c.line, c.strict)) << "line " << c.line << " strict " << c.strict;
  }
  // Stored order decides: the first entry with the line, then the first bracketing pair.
  ooByteCode* unsorted = Build(Bytes(12, 0), 16, {}, ClassFileTable(3, {6, 7, 0, 7, 3, 9}));
  EXPECT_EQ(6, ooByteCode::LineToPC(unsorted, 7, 1));
  EXPECT_EQ(0, ooByteCode::LineToPC(unsorted, 8, 1));
  EXPECT_EQ(-1, ooByteCode::LineToPC(Build(Bytes(2, 0)), 7, 0));
}

TEST_F(ByteCodeTest, NextInstruction) {
  // Normalised code, stepped from its first byte; moved -1 for "stays, false".
  struct {
    const char* name;
    Bytes code;
    i32 moved;
  } cases[] = {
      {"ifeq", {153, 5, 0}, -1},
      {"if_acmpne", {166, 5, 0}, -1},
      {"ret", {169, 1}, -1},
      {"tableswitch", {170, 0, 0, 0}, -1},
      {"lookupswitch", {171, 0, 0, 0}, -1},
      {"ireturn", {172}, -1},
      {"return", {177}, -1},
      {"athrow", {191}, -1},
      {"wide", {196, 21, 0, 1}, -1},
      {"ifnull", {198, 3, 0}, -1},
      {"ifnonnull", {199, 3, 0}, -1},
      {"goto_w", {200, 5, 0, 0, 0}, -1},
      {"wide ret", {209, 1, 0, 0}, -1},
      {"breakpoint no server covers", {255}, -1},
      {"goto forward", {167, 5, 0}, 5},
      {"jsr", {168, 9, 0}, 3},
      {"jsr_w", {201, 9, 0, 0, 0}, 5},
      {"iload_0", {26}, 1},
      {"iinc", {132, 1, 1}, 3},
      {"sipush", {17, 1, 0}, 3},
      {"invokeinterface", {185, 1, 0, 1, 0}, 5},
      {"wide iload", {216, 1, 1, 0}, 4},
      {"wide iinc", {226, 1, 1, 1, 0, 0}, 6},
      {"lookupswitch without pairs", {254}, 1},
  };
  for (auto& c : cases) {
    u8* start = (u8*)c.code.data();
    u8* at = start;
    bool moved = ooByteCode::NextInstruction(&at);
    EXPECT_EQ(c.moved >= 0, moved) << c.name;
    EXPECT_EQ(c.moved >= 0 ? c.moved : 0, at - start) << c.name;
  }
  Bytes backward = {0, 0, 0, 167, 0xFD, 0xFF};  // goto -3 at pc 3
  u8* at = backward.data() + 3;
  EXPECT_TRUE(ooByteCode::NextInstruction(&at));
  EXPECT_EQ(backward.data(), at);
}

struct Exit {
  const char* fName;
  Bytes fCode;   // class-file form
  Bytes fLines;  // class-file line table
  u32 fFrom;
  int fResult;
  i32 fEnd;      // pc of *outEnd; -1 for 0
};

const Exit kExits[] = {
    // pc 0 nop, 1 nop (line 1); pc 2 iconst_1, 3 ireturn (line 2).
    {"falls into the next line", {0, 0, 4, 172}, ClassFileTable(2, {0, 1, 2, 2}), 0, 1, 2},
    {"ends in a return: the range end stays", {0, 0, 4, 172}, ClassFileTable(2, {0, 1, 2, 2}), 2, 0, 4},
    // pc 0 goto +5 (line 1); pc 3 nop, 4 nop (line 2); pc 5 return (line 3).
    {"a goto leaves for another line", {167, 0, 5, 0, 0, 177}, ClassFileTable(3, {0, 1, 3, 2, 5, 3}), 0, 1, 5},
    // pc 0 goto +5 (line 1); pc 3 nop, 4 return (line 2); pc 5 nop, 6 goto -3 (line 1 again).
    {"a goto into the same line goes on", {167, 0, 5, 0, 177, 0, 167, 0xFF, 0xFD},
     ClassFileTable(3, {0, 1, 3, 2, 5, 1}), 0, 1, 3},
    {"back at the start", {0, 167, 0xFF, 0xFF}, ClassFileTable(1, {0, 1}), 0, 0, 4},
    {"a loop that never leaves the line", {0, 0, 167, 0xFF, 0xFF}, ClassFileTable(1, {0, 1}), 0, 0, 5},
    {"walks off the end of the code", {0, 0}, ClassFileTable(1, {0, 1}), 0, 0, 2},
    {"a breakpoint stops the search", {255, 0, 177}, ClassFileTable(2, {0, 1, 1, 2}), 0, 0, 1},
    {"no entry holds the instruction", {0, 0, 0, 177}, ClassFileTable(1, {2, 1}), 0, 0, -1},
    {"no line table", {0, 177}, {}, 0, 0, -1},
};

TEST_F(ByteCodeTest, GetLineExit) {
  for (const Exit& e : kExits) {
    // A breakpoint is written into normalised code, as the debugger does; no class file holds one.
    Bytes code = e.fCode;
    bool breakpoint = !code.empty() && code[0] == 255;
    if (breakpoint) code[0] = 0;
    ooByteCode* record = Build(code, 16, {}, e.fLines);
    if (breakpoint) record->fCode[0] = 255;
    u8* end = (u8*)1;
    int flag = 7;
    EXPECT_EQ(e.fResult, ooByteCode::GetLineExit(record, nullptr, record->fCode + e.fFrom, &end, &flag)) << e.fName;
    EXPECT_EQ(e.fEnd < 0 ? nullptr : record->fCode + e.fEnd, end) << e.fName;
    EXPECT_EQ(0, flag) << e.fName;
  }
}

}  // namespace
