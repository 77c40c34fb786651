// Invocations: virtual dispatch to overrides, one interface site for receivers of two
// classes, private and super calls, null receivers and abstract targets.
#include "bytecode_exec_support.h"

namespace {

class InvokeTest : public BytecodeTest {};

TEST_F(InvokeTest, OneSiteServesEveryReceiverClass) {
  // Digits pick the receivers in turn: Dog, Puppy, Cat through Animal.sound's one site;
  // Cat, Robot, Cat again through Named.id's one site (the slot cache changes hands).
  EXPECT_EQ(CallStatic("bx/Calls", "sounds", "(I)I", 321).Int(), 11102);   // Dog 1, Puppy 11, Cat 2
  EXPECT_EQ(CallStatic("bx/Calls", "sounds", "(I)I", 454).Int(), 203020);  // Cat 20, Robot 30, Cat 20
  EXPECT_EQ(CallStatic("bx/Calls", "sounds", "(I)I", 5421).Int(), 1112030);  // 1, 11, Cat 20, Robot 30
}

TEST_F(InvokeTest, PrivateAndSuperCallsReachTheirOwnMethod) {
  EXPECT_EQ(CallStatic("bx/Calls", "reveal", "()I").Int(), 43);
  EXPECT_EQ(CallStatic("bx/Calls", "superLegs", "()I").Int(), 108);  // Puppy: Animal's 4 + 100; Dog 4
}

TEST_F(InvokeTest, ANullReceiverThrowsAtTheInvoke) {
  // Twice each: through the resolver, then through the quick form.
  for (int round = 0; round < 2; round++) {
    EXPECT_EQ(CallStatic("bx/Calls", "soundOfNull", "()I").Thrown(), "java/lang/NullPointerException");
    EXPECT_EQ(CallStatic("bx/Calls", "idOfNull", "()I").Thrown(), "java/lang/NullPointerException");
  }
}

TEST_F(InvokeTest, AnAbstractTargetThrowsAbstractMethodError) {
  // Hollow extends Animal without a sound method of its own.
  JavaResult result = CallStatic("bx/Asm", "hollowSound", "()I");
  EXPECT_EQ(result.fClass, "java/lang/AbstractMethodError") << result;
}

}  // namespace
