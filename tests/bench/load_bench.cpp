// Class loading from a JAR against the same classes from a directory: up to 8,000 small classes
// each way, loaded (read, parsed, registered, laid out and linked) by name through the class path
// "load.jar:classes". Prints milliseconds for each source and the ratio. Arguments: how many
// classes (default all), and a phase to run alone ("jar", "dir", or "none" for the start-up only,
// for tools/bench_icount.sh).
//   qemu-i386 -R 0xc0000000 build/product/bench_load [count] [phase]
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooRegisters.h"
#include "launcher/ooVM.h"
#include "platform/ooTypes.h"

namespace {

int sClasses = QUIRN_LOAD_BENCH_COUNT;

u64 nowNanos() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (u64)now.tv_sec * 1000000000u + (u64)now.tv_nsec;
}

// Loads package/C0 .. C<n-1>; the nanoseconds taken, or 0 when a load threw.
u64 loadAll(const char* package) {
  char name[64];
  u64 start = nowNanos();
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) != 0) {
    ooCatchHandler_Pop(&handler);
    return 0;
  }
  for (int i = 0; i < sClasses; i++) {
    snprintf(name, sizeof name, "%s/C%d", package, i);
    ooNameSpace::LoadClass(ooNameSpace::sInstance, name, 0, 1, 1, 0, 0, 0);
  }
  ooCatchHandler_Pop(&handler);
  return nowNanos() - start;
}

}  // namespace

int main(int argc, char** argv) {
  const char* phase = "";
  for (int i = 1; i < argc; i++) {
    if (argv[i][0] >= '0' && argv[i][0] <= '9') {
      int count = atoi(argv[i]);
      if (count > 0 && count <= QUIRN_LOAD_BENCH_COUNT) sClasses = count;
    } else {
      phase = argv[i];
    }
  }
  static char* arguments[] = {(char*)"quirn", (char*)"-cp", (char*)QUIRN_LOAD_BENCH_PATH, (char*)"NoMainClass", 0};
  static ooVM vm;
  if (vm.Initialize(4, arguments) != 0) {
    fprintf(stderr, "the VM did not start\n");
    return 1;
  }
  bool all = phase[0] == 0;
  if (strcmp(phase, "none") == 0) return 0;
  u64 jar = all || strcmp(phase, "jar") == 0 ? loadAll("jarload") : 1;
  u64 directory = all || strcmp(phase, "dir") == 0 ? loadAll("dirload") : 1;
  if (jar == 0 || directory == 0) {
    fprintf(stderr, "a class did not load\n");
    return 1;
  }
  if (all || jar != 1) printf("%d classes from a JAR:       %8.1f ms\n", sClasses, jar / 1e6);
  if (all || directory != 1) printf("%d classes from a directory: %8.1f ms\n", sClasses, directory / 1e6);
  if (all) printf("JAR / directory: %.2f\n", (double)jar / (double)directory);
  return 0;
}
