// Number throughput on the VM: formatting and parsing doubles, StrictMath, a 1024-bit modPow
// and parsing and printing a BigInteger of count decimal digits, timed through calls into Java
// (benchnum/NumberKernels). Prints milliseconds per kernel; tools/bench_numbers.sh sets them
// beside the host's java -Xint under qemu-x86_64.
//   qemu-i386 -R 0xc0000000 build/product/bench_numbers [count] [kernel]
// A kernel name runs only that kernel (parse after its untimed parseTexts, parseBig after its
// untimed bigText, printBig after its untimed bigValue); none runs nothing.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooJValue.h"
#include "engine/ooJavaCall.h"
#include "engine/ooRegisters.h"
#include "launcher/ooVM.h"
#include "platform/ooTypes.h"

namespace {

u64 nowNanos() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (u64)now.tv_sec * 1000000000u + (u64)now.tv_nsec;
}

// One Java call inside a try frame; false when it threw.
bool callJava(const char* name, const char* signature, int argument, ooJValue* out) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooJava_CallStaticMethodByName(out, ooNameSpace::sInstance, "benchnum/NumberKernels", name, signature, argument);
    ooCatchHandler_Pop(&handler);
    return true;
  }
  ooCatchHandler_Pop(&handler);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int count = argc > 1 ? atoi(argv[1]) : 100000;
  if (count < 1) count = 1;
  const char* which = argc > 2 ? argv[2] : "all";
  char archive[] = QUIRN_JAVA_FIXTURE;
  char* words[] = {(char*)"bench_numbers", (char*)"-cp", archive, (char*)"NoMainClass", 0};
  static ooVM vm;
  if (vm.Initialize(4, words) != 0) {
    fprintf(stderr, "the VM did not start\n");
    return 1;
  }
  struct Kernel {
    const char* name;
    const char* signature;
    int argument;
  } kernels[] = {
      {"format", "(I)I", count},
      {"formatFloat", "(I)I", count},
      {"parseTexts", "(I)I", count},
      {"parse", "(I)D", count},
      {"strictMath", "(I)D", count},
      {"modPow", "(I)I", 1},
      {"bigText", "(I)I", count},
      {"parseBig", "(I)I", count},
      {"bigValue", "(I)I", count},
      {"printBig", "(I)I", count},
  };
  bool all = strcmp(which, "all") == 0;
  bool failed = false;
  ooJValue result;
  if (strcmp(which, "parse") == 0 && !callJava("parseTexts", "(I)I", count, &result)) {
    printf("parseTexts threw\n");
    return 1;
  }
  if (strcmp(which, "parseBig") == 0 && !callJava("bigText", "(I)I", count, &result)) {
    printf("bigText threw\n");
    return 1;
  }
  if (strcmp(which, "printBig") == 0 && !callJava("bigValue", "(I)I", count, &result)) {
    printf("bigValue threw\n");
    return 1;
  }
  for (const Kernel& kernel : kernels) {
    if (!all && strcmp(which, kernel.name) != 0) continue;
    u64 start = nowNanos();
    if (!callJava(kernel.name, kernel.signature, kernel.argument, &result)) {
      printf("%s threw\n", kernel.name);
      failed = true;
      continue;
    }
    printf("%s %llu ms\n", kernel.name, (unsigned long long)((nowNanos() - start) / 1000000));
  }
  return failed ? 1 : 0;
}
