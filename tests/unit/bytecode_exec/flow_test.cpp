// Control flow: switches at their edges, subroutines (jsr/ret from 1.4 finally blocks, jsr_w,
// wide ret), goto_w, and exception ranges placed at the faulting instruction.
#include "bytecode_exec_support.h"

namespace {

class FlowTest : public BytecodeTest {};

TEST_F(FlowTest, SwitchesTakeTheirEdgesAndTheFirstOfEqualKeys) {
  struct {
    const char* name;
    int key;
    i32 expected;
  } cases[] = {
      {"table", 0, -1},         // below low
      {"table", 1, 10},         // low
      {"table", 4, 40},         // high: the last offset
      {"table", 5, -1},         // high + 1: the default
      {"table", (int)0x80000000, -1},
      {"table", 0x7FFFFFFF, -1},
      {"lookup", -1000000, 1},
      {"lookup", 2000000000, 4},
      {"lookup", 8, -1},
  };
  for (auto& c : cases) {
    EXPECT_EQ(CallStatic("bx/Switches", c.name, "(I)I", c.key).Int(), c.expected) << c.name << "(" << c.key << ")";
  }
  // Unsorted pairs {1, 5, 1}: key 1 takes the first pair's target.
  EXPECT_EQ(CallStatic("bx/Asm", "duplicateKeys", "(I)I", 1).Int(), 10);
  EXPECT_EQ(CallStatic("bx/Asm", "duplicateKeys", "(I)I", 5).Int(), 50);
  EXPECT_EQ(CallStatic("bx/Asm", "duplicateKeys", "(I)I", 2).Int(), -1);
  EXPECT_EQ(CallStatic("bx/Asm", "noPairs", "(I)I", 1).Int(), 33);
}

TEST_F(FlowTest, FinallySubroutinesReturnAndResumeAfterTheirCall) {
  // Fin is compiled for 1.4: each finally is a jsr'd subroutine that ends in ret.
  ooMethod* returns = JavaMethod("bx/Fin", "returns", "(I)I");
  ASSERT_NE(returns, nullptr);
  bool hasJsr = false;
  for (u32 pc = 0; pc < returns->fByteCode->fCodeLength;) {
    u8 op = returns->fByteCode->fCode[pc];
    if (op == 0xA8) hasJsr = true;
    pc += ooByteCode::kOpcodeLength[ooByteCode::FirstOfPair(op)];
  }
  EXPECT_TRUE(hasJsr) << "the fixture lost its subroutine";

  CallStatic("bx/Fin", "reset", "()V");
  EXPECT_EQ(CallStatic("bx/Fin", "returns", "(I)I", 3).Int(), 6);   // return through the finally
  EXPECT_EQ(CallStatic("bx/Fin", "count", "()I").Int(), 10);
  EXPECT_EQ(CallStatic("bx/Fin", "returns", "(I)I", 0).Int(), -1);  // falling out of the try
  EXPECT_EQ(CallStatic("bx/Fin", "count", "()I").Int(), 21);
  EXPECT_EQ(CallStatic("bx/Fin", "nested", "(I)I", 8).Int(), 8);    // two subroutines, inner first
  EXPECT_EQ(CallStatic("bx/Fin", "count", "()I").Int(), 1121);
}

TEST_F(FlowTest, FinallySubroutineRunsOnTheWayOutOfAThrow) {
  CallStatic("bx/Fin", "reset", "()V");
  EXPECT_EQ(CallStatic("bx/Fin", "rethrows", "([I)I", (ooObject*)0).Thrown(), "java/lang/NullPointerException");
  EXPECT_EQ(CallStatic("bx/Fin", "count", "()I").Int(), 10000);
}

TEST_F(FlowTest, WideSubroutinesAndGotoWResumeAfterTheCall) {
  EXPECT_EQ(CallStatic("bx/Asm", "jsrW", "(I)I", 4).Int(), 50);      // jsr_w, ret
  EXPECT_EQ(CallStatic("bx/Asm", "retW", "(I)I", 4).Int(), 50);      // jsr, ret_w from local 300
  EXPECT_EQ(CallStatic("bx/Asm", "jsrWRetW", "(I)I", 4).Int(), 10);  // jsr_w twice, ret_w
  EXPECT_EQ(CallStatic("bx/Asm", "gotoW", "(I)I", 4).Int(), 18);     // 2 x 4 + 4 + 3 + 2 + 1
}

TEST_F(FlowTest, ARangeCatchesFromItsStartButNotAtItsEnd) {
  EXPECT_EQ(CallStatic("bx/Asm", "rangeStartsAtFault", "(I)I", 0).Int(), -1);
  EXPECT_EQ(CallStatic("bx/Asm", "rangeStartsAtFault", "(I)I", 5).Int(), 2);
  EXPECT_EQ(CallStatic("bx/Asm", "rangeEndsAtFault", "(I)I", 0).Thrown(), "java/lang/ArithmeticException: / by zero");
}

}  // namespace
