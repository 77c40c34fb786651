// Test launcher: hands its whole argument list to the VM unchanged.
#include "launcher/ooVM.h"

int main(int argc, char** argv) {
  ooVMArgs args = {argc, argv};
  return ooVM_LauncherEntry(&args, 0);
}
