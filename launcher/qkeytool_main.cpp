// The key tool's launcher: turns the user's command line into the fixed VM command
// line and runs the tool's main class from the embedded class archive.
#include <stdio.h>
#include <string.h>

#include "launcher/ooVM.h"
#include "platform/ooConfig.h"
#include "platform/ooFormat.h"

static char* sVector[OO_LAUNCHER_MAX_ARGS];
static int sCount;

// User arguments accepted: the vector keeps room for the fixed head, "-cp" and its value,
// and the main class.
static const int kMaxUserArguments = OO_LAUNCHER_MAX_ARGS - 7;

// Fills the VM command line: the fixed head, "-cp" with the value of the first
// "-providerpath", the main class, then the user's arguments without any
// "-providerpath" pair. Returns false when there are more than kMaxUserArguments.
static bool buildCommandLine(int argc, char** argv) {
  if (argc - 1 > kMaxUserArguments) return false;
  static char kProgram[] = "QKEYTOOL", kInt[] = "-Xint", kMs[] = "-Xms120M", kMx[] = "-Xmx500M";
  static char kClassPath[] = "-cp", kMainClass[] = "qkeytool";
  int count = 0;
  sVector[count++] = kProgram;
  sVector[count++] = kInt;
  sVector[count++] = kMs;
  sVector[count++] = kMx;
  for (int i = 1; i < argc; i++) {
    if (strcmp(argv[i], "-providerpath") == 0) {
      // A trailing "-providerpath" without a value adds no class path.
      if (i + 1 < argc) {
        sVector[count++] = kClassPath;
        sVector[count++] = argv[i + 1];
      }
      break;
    }
  }
  sVector[count++] = kMainClass;
  for (int i = 1; i < argc; i++) {
    if (strcmp(argv[i], "-providerpath") == 0) {
      i++;
      continue;
    }
    sVector[count++] = argv[i];
  }
  sCount = count;
  return true;
}

int main(int argc, char** argv) {
  if (sCount == 0 && !buildCommandLine(argc, argv)) {
    ooFormat_fdprintf(2, "qkeytool: too many arguments (at most %d are accepted).\n", kMaxUserArguments);
    return 1;
  }
  ooVMArgs args = {sCount, sVector};
  return ooVM_LauncherEntry(&args, 0);
}
