// The harness's one VM per process: a case asking for other options than the VM was started with
// fails, naming both command lines, instead of silently running in the first VM.
#include <gtest/gtest-spi.h>

#include "gc_support.h"

namespace {

TEST(Harness, AStartWithOtherOptionsFailsNamingBothCommandLines) {
  StartGCVM();
  StartGCVM();  // the same options again: nothing to do
  EXPECT_FATAL_FAILURE(StartGCVM({"-Xms9M"}), "started as \"quirn -cp " QUIRN_JAVA_FIXTURE " NoMainClass\"");
  EXPECT_FATAL_FAILURE(StartGCVM({"-Xms9M"}), "asks for \"quirn -Xms9M -cp " QUIRN_JAVA_FIXTURE " NoMainClass\"");
  EXPECT_FATAL_FAILURE(StartJavaVM("/elsewhere.qar"), "asks for \"quirn -cp /elsewhere.qar NoMainClass\"");
}

}  // namespace
