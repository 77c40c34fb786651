// Base of the interpreter tests: the VM of this process, started with the fixture classes of
// package interp (java/interp/*.java) on its class path.
#ifndef INTERP_SUPPORT_H
#define INTERP_SUPPORT_H

#include "tests/unit/common/java_harness.h"

class JavaTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartJavaVM(QUIRN_JAVA_FIXTURE); }
};

#endif
