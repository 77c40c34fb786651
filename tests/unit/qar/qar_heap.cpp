// The VM's heaps with default sizes, made once per test process before any test runs: the
// shared inflate works under the Java heap's lock and on native-heap memory.
#include <gtest/gtest.h>

#include "memory/ooMemory.h"
#include "options/ooOptions.h"

namespace {

class Heaps : public testing::Environment {
 public:
  void SetUp() override {
    char* argv[] = {(char*)"quirn", nullptr};
    ooOptions::EarlyPass(&ooOptions::sInstance, 1, argv);
    ASSERT_EQ(1, ooMemory_InitGlobals());
    ASSERT_EQ(1, ooMemory_Startup());
  }
};

testing::Environment* const sHeaps = testing::AddGlobalTestEnvironment(new Heaps);

}  // namespace
