// Verification as linking does it: a VM started with -verify and the verifier's fixtures as
// class directories. A class whose check fails does not link (VerifyError with the table's
// text) and stays unusable (NoClassDefFoundError with its name); a method that needs a missing
// class fails at its calls while the rest of its class runs; valid classes link and run.
#include <string>
#include <vector>

#include "options/ooOptions.h"
#include "tests/unit/common/java_harness.h"
#include "tests/unit/verifier/verifier_support.h"

namespace {

// One VM serves the whole suite, so what one test loads, links or breaks stays so for the tests
// after it. A test that depends on the first link of a class, for its error or for its verbose
// output, must therefore be the first to use that class.
class VerifyLinkTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The fixtures are passed as directories because classes from an archive would skip the check.
    // The string is static so that the characters handed to StartJavaVM outlive this function.
    static std::string path = std::string(QUIRN_FIXTURE_CLASSES_DIR) + "/classes:" + QUIRN_FIXTURE_CLASSES_DIR +
                              "/classes14:" + QUIRN_FIXTURE_CLASSES_DIR + "/assembled";
    StartJavaVM(path.c_str(), {"-verify"});
  }
};

// What loading and linking the class threw ("" when it linked).
std::string Link(const char* name) {
  // The class that LoadClass returns is dropped, since only the exception matters here. Its text
  // is the class name, followed by a colon and the message when there is one.
  JavaResult result;
  result.fCalled = true;
  java_harness::RunCaught(
      [&] { ooNameSpace::LoadClass(java_harness::NameSpace(), name, 0, 1, 1, 0, 1, 0); }, &result);
  return result.Thrown();
}

// fThrown is the full text of the first attempt only; the test builds the text of the second from
// fClass.
struct Case {
  const char* fClass;
  const char* fThrown;
};

// Each class may stand here once: a second entry would already meet NoClassDefFoundError at its
// first Link. LocalsShorter differs from LocalsShort in the error class, not in the message.
const Case kCorpus[] = {
    {"vbad/StackUnderflow", "java/lang/VerifyError: stack underflow"},
    {"vbad/StackOverflow", "java/lang/VerifyError: stack overflow"},
    {"vbad/WrongOperand", "java/lang/VerifyError: type mismatch: expected type int got type float"},
    {"vbad/WrongLocal", "java/lang/VerifyError: type mismatch: expected type int got type float"},
    {"vbad/RetOnInt", "java/lang/VerifyError: type mismatch: expected type return address got type int"},
    {"vbad/RetOnMerged", "java/lang/VerifyError: type mismatch: expected type return address got type conflict"},
    {"vbad/JumpIntoOperand", "java/lang/VerifyError: illegal jump target"},
    {"vbad/BranchPastEnd", "java/lang/VerifyError: illegal code is reachable"},
    {"vbad/FallsOffEnd", "java/lang/VerifyError: illegal end of code"},
    {"vbad/UninitializedUse", "java/lang/VerifyError: illegal use of uninitialized object"},
    {"vbad/UninitializedLoop", "java/lang/VerifyError: illegal uninitialized object in backwards branch"},
    {"vbad/WrongReturn", "java/lang/VerifyError: illegal return type"},
    {"vbad/SplitLong", "java/lang/VerifyError: illegal use of double or long"},
    {"vbad/StackDepths", "java/lang/VerifyError: inconsistent stack depths"},
    {"vbad/RecursiveJsr", "java/lang/VerifyError: illegal recursive jsr"},
    {"vbad/TwoRets", "java/lang/VerifyError: illegal multiple rets for jsr target"},
    {"vbad/CatchString", "java/lang/VerifyError: illegal catch type of handler is not derived from Throwable"},
    {"vbad/LocalsShort", "java/lang/VerifyError: Insufficient number of locals for parameters"},
    {"vbad/LocalsShorter", "java/lang/ClassFormatError: Insufficient number of locals for parameters"},
    {"vbad/NoSuper", "java/lang/VerifyError: illegal attempt not to initialize super"},
    {"vbad/NoSuperOnePath", "java/lang/VerifyError: illegal attempt not to initialize super"},
    {"vbad/InvokeInit", "java/lang/VerifyError: illegal to invoke methods starting with <"},
    {"vbad/NewarrayThree", "java/lang/VerifyError: illegal type for newarray"},
    {"vbad/LdcLong", "java/lang/VerifyError: illegal constant value"},
};

TEST_F(VerifyLinkTest, AClassThatFailsItsCheckNeverLinks) {
  for (const Case& c : kCorpus) {
    // The order of these two calls matters. For vbad/StackUnderflow the first gives the
    // VerifyError and the second "java/lang/NoClassDefFoundError: vbad/StackUnderflow".
    EXPECT_EQ(Link(c.fClass), c.fThrown) << c.fClass;
    EXPECT_EQ(Link(c.fClass), std::string("java/lang/NoClassDefFoundError: ") + c.fClass) << c.fClass;
  }
  // The class-file reader refuses an exception range that ends where it starts before the
  // verifier sees the code (the verifier's own check is for code records made otherwise).
  for (int attempt = 0; attempt < 2; attempt++) EXPECT_EQ(Link("vbad/HandlerOffsets"), "java/lang/ClassFormatError");
  // A call is a later use too.
  EXPECT_EQ(CallStatic("vbad/StackUnderflow", "m", "()V").Thrown(),
            "java/lang/NoClassDefFoundError: vbad/StackUnderflow");
}

TEST_F(VerifyLinkTest, AMethodNeedingAMissingClassFailsAtEveryCall) {
  // The option is global to the process, so it is on only around the link and is reset before the
  // expectations.
  ooOptions::sInstance.fVerboseVerify = 1;
  testing::internal::CaptureStdout();
  std::string linked = Link("vmiss/UsesGone");
  std::string out = testing::internal::GetCapturedStdout();
  ooOptions::sInstance.fVerboseVerify = 0;
  EXPECT_EQ(linked, "");
  // A failed method and a successful class are reported together: the missing class condemns m
  // alone, and linking throws nothing.
  EXPECT_NE(out.find("[Verification failed vmiss/UsesGone.m()V]\n"), std::string::npos) << out;
  EXPECT_NE(out.find("[Verification successful, vmiss/UsesGone]\n"), std::string::npos) << out;
  EXPECT_EQ(CallStatic("vmiss/UsesGone", "other", "()I").Int(), 7);
  // The second call must throw the same VerifyError, which shows that the mark on the method lasts
  // and that the class itself stays usable.
  for (int call = 0; call < 2; call++) {
    EXPECT_EQ(CallStatic("vmiss/UsesGone", "m", "()V").Thrown(),
              "java/lang/VerifyError: Method m failed verification in class vmiss/UsesGone");
  }
}

TEST_F(VerifyLinkTest, EveryValidFixtureLinksAndRuns) {
  std::vector<std::string> names;
  for (const char* dir : {"/classes", "/classes14", "/assembled"}) {
    for (const std::string& name : ClassNamesUnder(std::string(QUIRN_FIXTURE_CLASSES_DIR) + dir)) {
      // The lengths 5 and 6 are those of "vbad/" and "vmiss/", so names are judged by their
      // leading package alone.
      if (name.compare(0, 5, "vbad/") != 0 && name.compare(0, 6, "vmiss/") != 0) names.push_back(name);
    }
  }
  // ClassNamesUnder returns no names for a directory it cannot open, and the loop below would then
  // pass without linking anything.
  EXPECT_GE(names.size(), 15u);
  for (const std::string& name : names) EXPECT_EQ(Link(name.c_str()), "") << name;
  // These calls run code that has just passed the check and compare its results, so a class that
  // links but computes wrongly is noticed too.
  EXPECT_EQ(CallStatic("vok14/Finally", "loop", "(I)I", 10).Int(), 14);
  EXPECT_EQ(CallStatic("vok14/Finally", "nested", "(I)I", 0).Int(), -10);
  EXPECT_EQ(CallStatic("vok/SharedSubroutine", "m", "(I)I", 1).Int(), 4);
  EXPECT_EQ(CallStatic("vok/Shapes", "switches", "(I)I", 1).Int(), 1003);
}

TEST_F(VerifyLinkTest, ArchiveClassesAreNeverChecked) {
  ooOptions::sInstance.fVerboseVerify = 1;
  testing::internal::CaptureStdout();
  std::string linked = Link("java/util/Properties");
  std::string out = testing::internal::GetCapturedStdout();
  ooOptions::sInstance.fVerboseVerify = 0;
  EXPECT_EQ(linked, "");
  // With the verbose option on, a check would print a line such as the "[Verification successful,
  // ...]" expected for vmiss/UsesGone, so empty output means that no check ran during this call.
  EXPECT_EQ(out, "");
}

}  // namespace
