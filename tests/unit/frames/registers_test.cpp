// The VM's own setjmp/longjmp: the value delivered and the state of the resumed frame.
#include <gtest/gtest.h>

#include "engine/ooRegisters.h"

namespace {

ooRegisters sSnapshot;

// Recursion with live values in every register the compiler likes, then the jump.
int __attribute__((noinline)) jumpFrom(int depth, int value) {
  int a = depth * 3, b = depth ^ 0x55, c = depth + value;
  if (depth < 0) return 0;
  if (depth == 0) ooRegisters_LongJmp(&sSnapshot, value);
  int inner = jumpFrom(depth - 1, value);
  return inner + a + b + c;
}

TEST(Registers, JumpResumesTheSnapshotWithItsValue) {
  struct Case {
    int fValue;
    int fDelivered;
  } cases[] = {{7, 7}, {-1, -1}, {0, 1}};
  for (const Case& c : cases) {
    // Values the resumed frame needs, set before the snapshot and never changed after it.
    int before = c.fValue * 100 + 3;
    const Case* caseAddress = &c;
    volatile int passes = 0;
    int result = ooRegisters_SetJmp(&sSnapshot);
    passes = passes + 1;
    if (result == 0) {
      jumpFrom(20, c.fValue);
      ADD_FAILURE() << "LongJmp returned";
    }
    EXPECT_EQ(2, passes);
    EXPECT_EQ(c.fDelivered, result);
    EXPECT_EQ(c.fValue * 100 + 3, before);
    EXPECT_EQ(&c, caseAddress);
  }
}

}  // namespace
