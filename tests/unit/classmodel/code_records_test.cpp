// Code records: the tables behind the even-padded code and pc-to-line over the stored table.
#include "classmodel_support.h"

#include <vector>

#include "classes/ooByteCode.h"

namespace {

// A record laid out as the parser lays it out: code of codeLength bytes, then the tables whose
// entry lists are given (each entry's u16 words flattened).
struct CodeRecord {
  std::vector<u32> fStorage;
  ooByteCode* fCode;

  CodeRecord(u16 codeLength, std::vector<u16> exceptions, std::vector<u16> lines, std::vector<u16> locals) {
    fStorage.assign(64, 0);
    fCode = (ooByteCode*)fStorage.data();
    fCode->fCodeLength = codeLength;
    u16* p = (u16*)(fCode->fCode + ((codeLength + 1) & ~1));
    struct {
      std::vector<u16>* entries;
      u16 words;
      u16 flag;
    } tables[] = {{&exceptions, 4, ooByteCode::kExceptionTable},
                  {&lines, 2, ooByteCode::kLineNumberTable},
                  {&locals, 5, ooByteCode::kLocalVariableTable}};
    for (auto& t : tables) {
      if (t.entries->empty()) continue;
      fCode->fFlags |= t.flag;
      *p++ = (u16)(t.entries->size() / t.words);
      for (u16 word : *t.entries) *p++ = word;
    }
  }
};

TEST(CodeRecords, TablesFollowThePaddedCodeInTheirOrder) {
  CodeRecord all(5, {0, 4, 4, 0}, {0, 10, 3, 11}, {0, 5, 1, 2, 0});
  u16* exceptions = ooByteCode::GetExceptionTable(all.fCode);
  u16* lines = ooByteCode::GetLineNumberTable(all.fCode);
  u16* locals = ooByteCode::GetLocalVariableTable(all.fCode);
  ASSERT_EQ((u8*)exceptions, all.fCode->fCode + 6);  // 5 code bytes padded to 6
  EXPECT_EQ(lines, exceptions + 1 + 4);
  EXPECT_EQ(locals, lines + 1 + 2 * 2);
  EXPECT_EQ(lines[0], 2);
  EXPECT_EQ(locals[0], 1);

  CodeRecord linesOnly(4, {}, {0, 7}, {});
  EXPECT_EQ(ooByteCode::GetExceptionTable(linesOnly.fCode), nullptr);
  EXPECT_EQ(ooByteCode::GetLocalVariableTable(linesOnly.fCode), nullptr);
  EXPECT_EQ((u8*)ooByteCode::GetLineNumberTable(linesOnly.fCode), linesOnly.fCode->fCode + 4);

  CodeRecord none(3, {}, {}, {});
  EXPECT_EQ(ooByteCode::GetLineNumberTable(none.fCode), nullptr);
  EXPECT_EQ(ooByteCode::PCToLine(none.fCode, 0), -1);
}

TEST(CodeRecords, PCToLineReadsTheTableInStoredOrder) {
  // Entries {pc, line}: 2 -> 20, 6 -> 21, 4 -> 30 (stored out of pc order).
  CodeRecord code(9, {1, 2, 3, 0}, {2, 20, 6, 21, 4, 30}, {});
  struct {
    i32 pc;
    i32 line;
  } cases[] = {
      {2, 20}, {5, 20},  // first range [2, 6)
      {6, 30},           // [6, 4) is empty; no later range holds 6: the last entry's line
      {0, 30},           // before the first entry's pc
      {8, 30},
  };
  for (auto& c : cases) EXPECT_EQ(ooByteCode::PCToLine(code.fCode, c.pc), c.line) << "pc " << c.pc;
  CodeRecord single(2, {}, {0, 42}, {});
  EXPECT_EQ(ooByteCode::PCToLine(single.fCode, 1), 42);
}

}  // namespace
