// Test launcher: hands its whole argument list to the VM unchanged, with the test-only
// native table (tests/fixtures/quirn_test_natives.cpp) registered first.
#include "launcher/ooVM.h"

void ooTestNatives_Register();

int main(int argc, char** argv) {
  ooTestNatives_Register();
  ooVMArgs args = {argc, argv};
  return ooVM_LauncherEntry(&args, 0);
}
