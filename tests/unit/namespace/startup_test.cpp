// Start-up through the core classes, from the embedded System.qar. Start-up runs once per
// process, so it runs in a child (death tests run before the other tests, in a process where
// no test has made its world yet) that reports through stderr.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "launcher/ooVM.h"
#include "namespace_support.h"

namespace {

std::string Describe(ooClass* klass) { return klass == nullptr ? "<none>" : NameOf(klass); }

// After the core classes: what the NameSpace holds, then the child ends.
void ReportCoreClasses(const char* stage) {
  if (strcmp(stage, "InitializeSystem") != 0) return;
  ooNameSpace* ns = ooNameSpace::sInstance;
  fprintf(stderr, "core=%d Object=%s ClassLoader=%s int=%s [J=%s newarray10=%s boot=%d\n", ns->fCoreClassesLoaded,
          Describe(ns->fObjectClass).c_str(), Describe(ns->fClassLoaderClass).c_str(), Describe(ns->fIntClass).c_str(),
          Describe(ns->fLongArrayClass).c_str(), Describe(ns->fJArrayClasses[10]).c_str(),
          (ns->fObjectClass->fMoreFlags & ooClass::MORE_BOOTSOURCE) != 0);
  fflush(stderr);
  _exit(0);
}

void StartUpThroughCoreClasses(std::vector<const char*> options) {
  dup2(2, 1);  // the -verbose lines go where the test reads
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>("quirn"));
  for (const char* option : options) argv.push_back(const_cast<char*>(option));
  argv.push_back(const_cast<char*>("Main"));
  argv.push_back(nullptr);
  ooVM_sStageHook = ReportCoreClasses;
  static ooVM vm;
  int result = vm.Initialize((int)argv.size() - 1, argv.data());
  fprintf(stderr, "start-up ended early: %d\n", result);
  fflush(stderr);
  _exit(1);
}

TEST(StartupDeathTest, CoreClassesComeFromTheEmbeddedArchive) {
  EXPECT_EXIT(StartUpThroughCoreClasses({}), testing::ExitedWithCode(0),
              "^core=1 Object=java/lang/Object ClassLoader=java/lang/ClassLoader int=int \\[J=\\[J newarray10=\\[I "
              "boot=1\n$");
  EXPECT_EXIT(StartUpThroughCoreClasses({"-verbose"}), testing::ExitedWithCode(0),
              "^\\[loaded java/lang/Object from System.qar\\]\n\\[loaded java/lang/Class from System.qar\\]\n"
              "(.|\n)*\\[loaded java/lang/ClassLoader from System.qar\\]\ncore=1 ");
}

}  // namespace
