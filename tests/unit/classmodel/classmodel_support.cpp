// Set-up of every class-model test process: the heaps with their default sizes, then one
// NameSpace, before any test body runs.
#include "classmodel_support.h"

namespace {

ooNameSpace* sNameSpace;

class ClassModelEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_EQ(ooMemory_InitGlobals(), 1);
    ASSERT_EQ(ooMemory_Startup(), 1);
    ooNameSpace::Create(&sNameSpace);
  }
};

testing::Environment* const sEnvironment = testing::AddGlobalTestEnvironment(new ClassModelEnvironment);

}  // namespace

ooNameSpace* TestNameSpace() { return sNameSpace; }
