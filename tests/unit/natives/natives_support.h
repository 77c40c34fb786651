// Base of the native-call tests: the VM of this process, started with the fixture classes of
// packages nat and trc on its class path and the test tables registered first, so that their
// rows bind when the fixture classes link. JNI-convention functions are bound by hand (no
// RegisterNatives yet): fNativeProc and the JNI flag set before the first call.
#ifndef NATIVES_SUPPORT_H
#define NATIVES_SUPPORT_H

#include "classes/ooMethod.h"
#include "engine/ooNativeTable.h"
#include "tests/unit/common/java_harness.h"

// The test tables (natives_test.cpp, trace_test.cpp).
extern ooNativeTable sReplacedTable;
extern ooNativeTable sKindsTable;
extern ooNativeTable sTraceTable;

// Binds the class's declared native to function with the JNI convention.
inline void BindJNI(const char* className, const char* name, const char* descriptor, void* function) {
  ooMethod* method = JavaMethod(className, name, descriptor);
  ASSERT_NE(method, nullptr);
  method->fFlags |= ooMethod::JNI;
  ooMethod::GetSignatureKey(method);
  method->fNativeProc = function;
}

void BindKindsJNI();

class NativesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool sBound;
    ooNativeTable_Register(&sReplacedTable);
    ooNativeTable_Register(&sKindsTable);
    ooNativeTable_Register(&sTraceTable);
    StartJavaVM(QUIRN_JAVA_FIXTURE);
    if (!sBound) {
      sBound = true;
      BindKindsJNI();
    }
  }
};

// Standard output of body.
template <typename F>
std::string Printed(F body) {
  testing::internal::CaptureStdout();
  body();
  return testing::internal::GetCapturedStdout();
}

#endif
