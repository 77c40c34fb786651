// The invalid-method corpus (jasm/bad.jasm): each class's check throws its error, with the
// table's text as it stands; the valid tricky code (jasm/ok.jasm) verifies; a method whose
// check needs a missing class is only marked and fails at its calls.
#include "tests/unit/verifier/verifier_support.h"

#include "options/ooOptions.h"

namespace {

// Runs the verifier over prepared classes, named by their path, and compares what it reports with
// exact expected results. A check yields the error thrown, empty if there was none, and a list of
// methods that were only marked as failed. Tables of class and message drive the tests of rejected
// code. Other tests call the accepted methods to see that they compute the right values, or
// compare the verbose trace line by line. The trace test switches a global option and has to put
// it back.
struct Case {
  const char* fClass;
  const char* fThrown;
};

// Prepended to each message of the corpus table below, which therefore holds only the part after
// the class of the error.
const char* const kVerify = "java/lang/VerifyError: ";

// Messages are compared in full, so a change of wording in the verifier has to be repeated here.
// Numbers in brackets, as in "entry [2]", depend on the constant pool of the assembled class and
// can shift when its source is edited.
const Case kCorpus[] = {
    {"vbad/StackUnderflow", "stack underflow"},
    {"vbad/StackOverflow", "stack overflow"},
    {"vbad/WrongOperand", "type mismatch: expected type int got type float"},
    {"vbad/WrongLocal", "type mismatch: expected type int got type float"},
    {"vbad/RetOnInt", "type mismatch: expected type return address got type int"},
    {"vbad/RetOnMerged", "type mismatch: expected type return address got type conflict"},
    {"vbad/ObjectForString", "type mismatch: expected type java/lang/String got type java/lang/Object"},
    {"vbad/CloneOther", "type mismatch: expected type vbad/CloneOther got type java/lang/Object"},
    {"vbad/JumpIntoOperand", "illegal jump target"},
    {"vbad/BranchPastEnd", "illegal code is reachable"},
    {"vbad/FallsOffEnd", "illegal end of code"},
    {"vbad/UninitializedUse", "illegal use of uninitialized object"},
    {"vbad/SuperFieldEarly", "illegal use of uninitialized object"},
    {"vbad/UninitializedLoop", "illegal uninitialized object in backwards branch"},
    {"vbad/WrongReturn", "illegal return type"},
    {"vbad/SplitLong", "illegal use of double or long"},
    {"vbad/StackDepths", "inconsistent stack depths"},
    {"vbad/RecursiveJsr", "illegal recursive jsr"},
    {"vbad/TwoRets", "illegal multiple rets for jsr target"},
    {"vbad/CatchString", "illegal catch type of handler is not derived from Throwable"},
    {"vbad/LocalsShort", "Insufficient number of locals for parameters"},
    {"vbad/NoSuper", "illegal attempt not to initialize super"},
    {"vbad/NoSuperOnePath", "illegal attempt not to initialize super"},
    {"vbad/InvokeInit", "illegal to invoke methods starting with <"},
    {"vbad/NewarrayThree", "illegal type for newarray"},
    {"vbad/LdcLong", "illegal constant value"},
    {"vbad/SkipsSuper", "<init> invoked for illegal type"},
    {"vbad/StoreIntoInts", "illegal type for array store"},
    {"vbad/ThrowString", "java/lang/String is not derived from Throwable base class"},
    {"vbad/CatchSuperInit", "illegal attempt to catch exceptions from super's constructor"},
    {"vbad/InitTwice", "illegal to invoke <init> multiple times"},
    {"vbad/PoolNotField", "illegal constant pool entry [2] is not a FieldRef"},
    {"vbad/PoolNotClass", "illegal constant pool entry [1] is not a ClassRef"},
    {"vbad/PoolNotMethod", "illegal constant pool entry [2] is not a valid type for the opcode"},
    {"vbad/InterfaceCount", "illegal number of arguments for invokeinterface"},
    {"vbad/InterfacePadding", "illegal padding"},
    {"vbad/MultiZeroDimensions", "illegal dimensions for multianewarray"},
    {"vbad/MultiTooDeep", "illegal type for anewarray"},
};

TEST_F(VerifierTest, EachFaultOfTheCorpusThrowsItsError) {
  for (const Case& c : kCorpus) {
    // Every entry gets a check of its own and EXPECT goes on after a mismatch, so one run lists
    // all wrong entries by class name.
    ClassCheck check = CheckClass(c.fClass);
    EXPECT_EQ(check.fThrown, std::string(kVerify) + c.fThrown) << c.fClass;
  }
}

// Descriptor faults are ClassFormatErrors: too few locals when the method is verified, an array
// of void already when the class file is read.
TEST_F(VerifierTest, DescriptorFaultsAreClassFormatErrors) {
  // These entries hold the complete text, since the error class differs from the corpus and some
  // begin with "reading: ", which tells a fault found while reading the class from one found while
  // verifying it.
  const Case cases[] = {
      {"vbad/LocalsShorter", "java/lang/ClassFormatError: Insufficient number of locals for parameters"},
      {"vbad/VoidArrayReturn", "reading: java/lang/ClassFormatError: Dimension not allowed in array type signature"},
      {"vbad/VoidArrayParameter", "reading: java/lang/ClassFormatError: Dimension not allowed in array type signature"},
      {"vbad/VoidArrayClass", "reading: java/lang/ClassFormatError: Invalid array element type in array"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckClass(c.fClass).fThrown, c.fThrown) << c.fClass;
  }
}

TEST_F(VerifierTest, ValidCodeOfEveryShapeVerifies) {
  for (const char* name : {"vok/EarlyField", "vok/SharedSubroutine", "vok/NestedSubroutines", "vok/Words",
                           "vok/HandlerAroundJsr", "vok/CloneOwn"}) {
    ClassCheck check = CheckClass(name);
    EXPECT_EQ(check.fThrown, "") << name;
    // An empty fThrown is not enough: a method that needs a missing class is marked without any
    // error being thrown, so the list must be empty as well.
    EXPECT_TRUE(check.fFailed.empty()) << name;
  }
}

// The verified code is the code that runs: the shared subroutine returns the caller's types.
TEST_F(VerifierTest, VerifiedSubroutinesRun) {
  EXPECT_EQ(CallStatic("vok/SharedSubroutine", "m", "(I)I", 1).Int(), 4);
  // The two arguments, 0 and 5, give 3 and 8, so the result depends on the argument and is not a
  // constant left by one path.
  EXPECT_EQ(CallStatic("vok/NestedSubroutines", "m", "(I)I", 0).Int(), 3);
  EXPECT_EQ(CallStatic("vok/NestedSubroutines", "m", "(I)I", 5).Int(), 8);
  EXPECT_EQ(CallStatic("vok/HandlerAroundJsr", "m", "(I)I", 9).Int(), 4);
}

TEST_F(VerifierTest, AMissingClassMarksOnlyTheMethodThatNeedsIt) {
  ClassCheck check = CheckLoadedClass("vmiss/UsesGone");
  EXPECT_EQ(check.fThrown, "");
  // ASSERT, because the next line indexes the list and must not run when it is empty.
  ASSERT_EQ(check.fFailed.size(), 1u);
  EXPECT_EQ(check.fFailed[0], "m()V");
  // The unmarked method of the same class still runs, so the failure does not spread to the class.
  EXPECT_EQ(CallStatic("vmiss/UsesGone", "other", "()I").Int(), 7);
  // Called twice to show that the mark persists: the second call reports the same error as the
  // first.
  for (int call = 0; call < 2; call++) {
    EXPECT_EQ(CallStatic("vmiss/UsesGone", "m", "()V").Thrown(),
              "java/lang/VerifyError: Method m failed verification in class vmiss/UsesGone");
  }
}

TEST_F(VerifierTest, TheTraceNamesTheClassAndEveryMethod) {
  // The option is global to the process. It goes back to 0 after the capture, as later tests would
  // otherwise print trace lines too.
  ooOptions::sInstance.fVerboseVerify = 1;
  testing::internal::CaptureStdout();
  CheckClass("vsyn/Host");
  CheckClass("vmiss/UsesGone");
  ClassCheck failed = CheckClass("vbad/WrongReturn");
  // The capture ends before any comparison, so failure messages of this test are not swallowed by
  // it.
  std::string out = testing::internal::GetCapturedStdout();
  ooOptions::sInstance.fVerboseVerify = 0;
  // The three classes show three endings. A clean class lists each method and then success; a
  // class with a marked method reports that one as failed, goes on with the next and still ends in
  // success; a thrown error stops the trace right after the opening line.
  EXPECT_EQ(out,
            "[Verifying class vsyn/Host]\n"
            "[Verified vsyn/Host.<init>()V]\n"
            "[Verified vsyn/Host.v()V]\n"
            "[Verified vsyn/Host.i()I]\n"
            "[Verified vsyn/Host.f(F)V]\n"
            "[Verified vsyn/Host.i1(I)V]\n"
            "[Verified vsyn/Host.jj(JJ)V]\n"
            "[Verified vsyn/Host.sji(Ljava/lang/String;JI)V]\n"
            "[Verified vsyn/Host.inst()V]\n"
            "[Verified vsyn/Host.obj()Ljava/lang/Object;]\n"
            "[Verification successful, vsyn/Host]\n"
            "[Verifying class vmiss/UsesGone]\n"
            "[Verified vmiss/UsesGone.<init>()V]\n"
            "[Verification failed vmiss/UsesGone.m()V]\n"
            "[Verified vmiss/UsesGone.other()I]\n"
            "[Verification successful, vmiss/UsesGone]\n"
            "[Verifying class vbad/WrongReturn]\n");
  EXPECT_EQ(failed.fThrown, "java/lang/VerifyError: illegal return type");
}

}  // namespace
