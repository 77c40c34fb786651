// No false rejects: every class of the fixtures (1.4 subroutines included) and every class
// System.qar is packed from verifies, each method of it.
#include "tests/unit/verifier/verifier_support.h"

namespace {

void ExpectAllVerify(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    ClassCheck check = CheckClass(name.c_str());
    EXPECT_EQ(check.fThrown, "") << name;
    for (const std::string& method : check.fFailed) ADD_FAILURE() << name << "." << method << " failed";
  }
}

TEST_F(VerifierTest, EveryCompiledFixtureVerifies) {
  std::vector<std::string> names = ClassNamesUnder(std::string(QUIRN_FIXTURE_CLASSES_DIR) + "/classes");
  std::vector<std::string> old = ClassNamesUnder(std::string(QUIRN_FIXTURE_CLASSES_DIR) + "/classes14");
  names.insert(names.end(), old.begin(), old.end());
  std::vector<std::string> checked;
  for (const std::string& name : names) {
    if (name.compare(0, 6, "vmiss/") != 0) checked.push_back(name);  // one of those is missing on purpose
  }
  EXPECT_GE(checked.size(), 10u);
  ExpectAllVerify(checked);
}

TEST_F(VerifierTest, EveryClassOfTheLibraryVerifies) {
  std::vector<std::string> names = ClassNamesUnder(QUIRN_CLASSLIB_CLASSES_DIR);
  EXPECT_GE(names.size(), 100u);
  ExpectAllVerify(names);
}

// Verified code still runs as compiled.
TEST_F(VerifierTest, VerifiedFinallyBlocksRun) {
  ExpectAllVerify({"vok14/Finally"});
  EXPECT_EQ(CallStatic("vok14/Finally", "loop", "(I)I", 10).Int(), 14);
  EXPECT_EQ(CallStatic("vok14/Finally", "returns", "(I)I", 5).Int(), 10);
  EXPECT_EQ(CallStatic("vok14/Finally", "nested", "(I)I", 1).Int(), 20);
  EXPECT_EQ(CallStatic("vok14/Finally", "wide", "(JD)J", (i64)3, 2.0).Long(), 0L);
}

}  // namespace
