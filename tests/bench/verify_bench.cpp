// Verification against plain loading: every class file the library's System.qar is packed from,
// read afresh as a record of its own (parsed, laid out and linked, never entered in the class
// table), first without verification, then verified as -verify would. Prints milliseconds per
// round for each, the verifier's share, and the most and the total its arenas held.
//   qemu-i386 -R 0xc0000000 build/product/bench_verify [rounds]
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include <string>
#include <vector>

#include "classes/ooClass.h"
#include "classes/ooJClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooRegisters.h"
#include "launcher/ooVM.h"
#include "verifier/ooVerifier.h"

namespace {

u64 nowNanos() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (u64)now.tv_sec * 1000000000u + (u64)now.tv_nsec;
}

void classFiles(const std::string& directory, std::vector<std::string>* out) {
  DIR* dir = opendir(directory.c_str());
  if (dir == 0) return;
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) names.push_back(entry->d_name);
  closedir(dir);
  for (const std::string& name : names) {
    if (name == "." || name == "..") continue;
    std::string path = directory + "/" + name;
    if (name.size() > 6 && name.compare(name.size() - 6, 6, ".class") == 0) {
      FILE* file = fopen(path.c_str(), "rb");
      if (file == 0) continue;
      std::string bytes;
      char buffer[4096];
      size_t got;
      while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
      fclose(file);
      out->push_back(bytes);
    } else {
      classFiles(path, out);
    }
  }
}

struct Totals {
  u64 fLoad = 0;       // parse, lay out and link
  u64 fVerify = 0;     // the verifier alone
  u32 fPeak = 0;       // most bytes the arenas held for one class
  u64 fArenaBytes = 0; // summed over the classes
  bool fFailed = false;
};

// One class: loaded (and verified); false when something threw.
bool run(const std::string& bytes, bool verify, Totals* totals) {
  ooObject* roots[1] = {0};
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof roots);
  volatile bool ok = true;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    u64 start = nowNanos();
    ooJClass::Allocate(ooNameSpace::sInstance, 0, 0, (ooJClass**)&roots[0]);
    ooJClass::Parse((ooJClass*)roots[0], (const u8*)bytes.data(), (u32)bytes.size());
    ooClass::Prepare((ooClass*)roots[0], 1, 0);
    u64 loaded = nowNanos();
    totals->fLoad += loaded - start;
    if (verify) {
      u32 peak = 0;
      ooVerifier_CheckClass((ooJClass*)roots[0], &peak);
      totals->fVerify += nowNanos() - loaded;
      if (peak > totals->fPeak) totals->fPeak = peak;
      totals->fArenaBytes += peak;
    }
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    ok = false;
  }
  ooLinkFrame_Pop(&frame);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? atoi(argv[1]) : 5;
  static char* arguments[] = {(char*)"quirn", (char*)"-Xmx400M", (char*)"-cp", (char*)"/nonexistent",
                              (char*)"NoMainClass", 0};
  static ooVM vm;
  if (vm.Initialize(5, arguments) != 0) {
    fprintf(stderr, "the VM did not start\n");
    return 1;
  }
  std::vector<std::string> classes;
  classFiles(QUIRN_CLASSLIB_CLASSES_DIR, &classes);
  if (classes.empty()) {
    fprintf(stderr, "no class files under %s\n", QUIRN_CLASSLIB_CLASSES_DIR);
    return 1;
  }
  // A first round loads every class the records name, so that both measured rounds find them.
  Totals warm;
  for (const std::string& bytes : classes) run(bytes, true, &warm);
  Totals plain, verified;
  for (int round = 0; round < rounds; round++) {
    for (const std::string& bytes : classes) {
      if (!run(bytes, false, &plain)) plain.fFailed = true;
      if (!run(bytes, true, &verified)) verified.fFailed = true;
    }
  }
  if (plain.fFailed || verified.fFailed) {
    fprintf(stderr, "a class did not load or verify\n");
    return 1;
  }
  double perRound = 1e6 * rounds;
  printf("%zu class files, %d rounds\n", classes.size(), rounds);
  printf("loaded with -noverify:   %8.1f ms per round\n", plain.fLoad / perRound);
  printf("loaded and verified:     %8.1f ms per round (verifier %.1f ms, %.0f%% of loading)\n",
         (verified.fLoad + verified.fVerify) / perRound, verified.fVerify / perRound,
         100.0 * verified.fVerify / (double)verified.fLoad);
  printf("arena peak: %u bytes for one class, %.0f bytes per class on average\n", verified.fPeak,
         (double)verified.fArenaBytes / (double)(classes.size() * rounds));
  return 0;
}
