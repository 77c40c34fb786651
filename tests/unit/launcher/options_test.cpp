// Option passes: each option reaches its field with the specified defaults, sizes and
// messages.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "options/ooOptions.h"
#include "options/ooPropertyList.h"

namespace {

// Runs invented command lines through the option passes and checks the resulting fields, messages
// and properties. Args turns a list of strings into argc and argv; earlyPass runs the early pass
// alone, while mainPass empties the property list and runs the early pass before the main one.
// Both work on the one shared ooOptions::sInstance, and the tests count on the early pass to put
// fields back to their defaults, so a result has to be checked before the next call. The last
// tests use the property list directly and clear it themselves.
struct Args {
  std::vector<std::string> texts;
  // Points into the strings of texts, so texts must not change after construction, and a copied
  // Args would still point into the original.
  std::vector<char*> pointers;
  explicit Args(std::vector<std::string> list) : texts(list) {
    texts.insert(texts.begin(), "quirn");
    // Taken only after the program name is inserted, because the insertion moves the strings and
    // would leave earlier pointers stale.
    for (auto& t : texts) pointers.push_back(&t[0]);
    // argv ends with a null pointer, as main's does; argc counts texts and so leaves it out.
    pointers.push_back(nullptr);
  }
  int argc() { return (int)texts.size(); }
  char** argv() { return pointers.data(); }
};

ooOptions* earlyPass(std::vector<std::string> list) {
  // Static, so the argument strings outlive the return and a field that points into argv stays
  // readable until the next call replaces them.
  static Args* args;
  delete args;
  args = new Args(list);
  ooOptions::EarlyPass(&ooOptions::sInstance, args->argc(), args->argv());
  return &ooOptions::sInstance;
}

int mainPass(std::vector<std::string> list) {
  static Args* args;
  delete args;
  args = new Args(list);
  // Drops the properties of earlier calls, so a row that expects norq.strict, for one, cannot pass
  // on what another row left behind.
  ooPropertyList_Clear();
  // Supplies the defaults that the main pass builds on: a plain -debugger keeps port 5003, and
  // -mem without a name keeps quirnmem.prof.
  ooOptions::EarlyPass(&ooOptions::sInstance, args->argc(), args->argv());
  return ooOptions::MainPass(&ooOptions::sInstance, args->argc(), args->argv());
}

TEST(OptionSizes, ParseSizeTable) {
  // One k or m in either case may follow the digits, and an empty text counts as 0. The limit is
  // what fits 32 bits: 4095M is 4293918720 and passes, while 4096M is exactly 2^32 and is refused,
  // as is 4294967296 written out.
  struct Case { const char* text; bool ok; u32 value; } cases[] = {
    {"", true, 0}, {"0", true, 0}, {"4096", true, 4096}, {"2k", true, 2048}, {"2K", true, 2048},
    {"3m", true, 3145728}, {"3M", true, 3145728}, {"12q", false, 0}, {"k", false, 0},
    {"1mm", false, 0}, {"4095M", true, 4095u * 1048576u}, {"4096M", false, 0},
    {"5000M", false, 0}, {"4294967295", true, 4294967295u}, {"4294967296", false, 0},
    {"-1", false, 0},
  };
  for (const Case& c : cases) {
    // Starts at a value that no row expects, so an accepted text must really store its result,
    // even when that is 0. After a refusal the value is not looked at.
    u32 value = 12345;
    bool ok = ooOptions::ParseSize(&ooOptions::sInstance, c.text, &value);
    EXPECT_EQ(c.ok, ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(c.value, value) << c.text;
    }
  }
}

TEST(EarlyPass, Defaults) {
  ooOptions* o = earlyPass({});
  EXPECT_EQ(5003u, o->fDebugPort);
  EXPECT_EQ(2000u, o->fCompileThreshold);
  EXPECT_STREQ("quirn.map", o->fMapFile);
  EXPECT_STREQ("quirnmem.prof", o->fMemProfileFile);
  EXPECT_EQ(1, o->fGenerationalGC);
  EXPECT_EQ(1, o->fDecimalOffsets);
  EXPECT_STREQ("", o->fRunOptions);
  EXPECT_EQ(0u, o->fHeapMax);
  // The program name alone makes the count 1.
  EXPECT_EQ(1, o->fArgc);
}

TEST(EarlyPass, SizesAndSwitches) {
  ooOptions* o = earlyPass({"-Xmx64m"});
  EXPECT_EQ(67108864u, o->fHeapMax);
  // With no -Xms the initial size follows the maximum. The young size expected next is 67108864 /
  // 30, rounded down.
  EXPECT_EQ(67108864u, o->fHeapInitial);
  EXPECT_EQ(2236962u, o->fGCYoungSize);

  o = earlyPass({"-Xms8m", "-Xmx20m"});
  EXPECT_EQ(8388608u, o->fHeapInitial);
  EXPECT_EQ(0u, o->fGCYoungSize);  // 20 MiB is below the young-size threshold

  // Stack and native heap sizes go up to a multiple of 4096: 100000 becomes 25 * 4096 = 102400,
  // and 1000 becomes 4096. The young size is left as given, so 1k stays 1024.
  o = earlyPass({"-Xss100000", "-Xnms1000", "-Xnmx1m", "-Xmonitorcachesize:1000", "-Xgcyoungsize:1k"});
  EXPECT_EQ(102400u, o->fStackSize);
  EXPECT_EQ(4096u, o->fNativeHeapInitial);
  EXPECT_EQ(1048576u, o->fNativeHeapMax);
  EXPECT_EQ(1000u, o->fMonitorCacheSize);  // not rounded
  EXPECT_EQ(1024u, o->fGCYoungSize);

  testing::internal::CaptureStdout();
  // A bad size is reported with the whole option text and the pass goes on, so both messages
  // appear and the maximum keeps its default of 0.
  o = earlyPass({"-Xmx12q", "-Xmx4096M"});
  EXPECT_EQ("Bad maximum heap size : -Xmx12q\nBad maximum heap size : -Xmx4096M\n",
            testing::internal::GetCapturedStdout());
  EXPECT_EQ(0u, o->fHeapMax);

  // A threshold of 0 is raised to 1 here; the main pass's -Xstressjit is what sets 0.
  o = earlyPass({"-XJITthreshold:0"});
  EXPECT_EQ(1u, o->fCompileThreshold);
  // Unlike the sizes, this number is read up to the first character that is not a digit, so 77x
  // gives 77 where a size of 12q is refused.
  o = earlyPass({"-Xdcthreshold:77x"});
  EXPECT_EQ(77u, o->fCompileThreshold);

  // Besides the fields, this covers spelling: upper case is accepted in -VERBOSE:SYSMEM, and
  // -verbose-monitors has a dash where others have a colon. fCompactGC is expected on although
  // only the ratio is given.
  o = earlyPass({"-Xcompactratio:40", "-Xclassicgc", "-Xincgc", "-Xnoclassgc", "-Xgcfreespacedivisor:3",
                 "-Xgcsmallheapmod:9", "-VERBOSE:SYSMEM", "-verbose-monitors", "-Xnosignals", "-Xdumpheap",
                 "-Xdisablesmallheap"});
  EXPECT_EQ(1, o->fCompactGC);
  EXPECT_EQ(40u, o->fCompactRatio);
  EXPECT_EQ(0, o->fGenerationalGC);
  EXPECT_EQ(1, o->fIncrementalGC);
  EXPECT_EQ(1, o->fNoClassGC);
  EXPECT_EQ(3u, o->fGCFreeSpaceDivisor);
  EXPECT_EQ(9u, o->fGCSmallHeapMod);
  EXPECT_EQ(1, o->fVerboseSysMem);
  EXPECT_EQ(1, o->fVerboseMonitors);
  EXPECT_EQ(1, o->fNoSignals);
  EXPECT_EQ(1, o->fDumpHeap);
  EXPECT_EQ(1, o->fDisableSmallHeap);

  o = earlyPass({"-Xcompactgc:aggressive"});
  EXPECT_EQ(1, o->fCompactGC);
  EXPECT_EQ(1, o->fCompactGCAggressive);
}

TEST(EarlyPass, CrashReportNameIsBoundedAndNeedsEquals) {
  ooOptions* o = earlyPass({"-Xcrashreportname=/tmp/report"});
  EXPECT_STREQ("/tmp/report", o->fCrashReportName);
  o = earlyPass({"-Xcrashreportname"});
  EXPECT_STREQ("", o->fCrashReportName);
  // A 5000-character name is cut to 1999, which makes 2000 bytes with the terminator.
  std::string longName = "-Xcrashreportname=" + std::string(5000, 'r');
  o = earlyPass({longName});
  EXPECT_EQ(1999u, strlen(o->fCrashReportName));
}

TEST(MainPass, FieldsTable) {
  // Most rows end in M, a main class, because a line without one gives 2, as -Xint alone shows. A
  // result of 1 is the -jar name that does not end in .jar. With -nocmdlineerror, -XINT and the
  // absent main class are both let through with 0. Options stop at the main class: in a.b.Main
  // -version x, the last two are the program's arguments, and the dots of the class name become
  // slashes. A later -classpath replaces an earlier one, whereas -secureclasspath y after -scp x
  // goes in front and gives y:x.
  struct Case {
    std::vector<std::string> args;
    int result;
    // The lambdas capture nothing, so they convert to plain function pointers; each is handed the
    // shared instance after the pass.
    bool (*check)(ooOptions*);
  } cases[] = {
    {{"-debugger", "M"}, 0, [](ooOptions* o) { return o->fDebug == 1 && o->fDebugPort == 5003; }},
    {{"-d:6000,suspend=y", "M"}, 0,
     [](ooOptions* o) { return o->fDebug == 1 && o->fDebugPort == 6000 && o->fDebugSuspend == 1; }},
    {{"-debug:7000,suspend=N,verbose", "M"}, 0,
     [](ooOptions* o) { return o->fDebugPort == 7000 && o->fDebugSuspend == 0 && o->fDebugVerbose == 1; }},
    {{"-d", "M"}, 0, [](ooOptions* o) { return o->fDebug == 1; }},
    {{"-Xrunhprof:heap=all", "M"}, 0,
     [](ooOptions* o) { return !strcmp(o->fRunLibrary, "hprof") && !strcmp(o->fRunOptions, "heap=all"); }},
    {{"-Xrunagent", "M"}, 0, [](ooOptions* o) { return !strcmp(o->fRunLibrary, "agent") && !strcmp(o->fRunOptions, ""); }},
    {{"-cp", "a:b", "-classpath", "c", "M"}, 0, [](ooOptions* o) { return !strcmp(o->fClassPath, "c"); }},
    {{"-scp", "x", "-secureclasspath", "y", "M"}, 0, [](ooOptions* o) { return !strcmp(o->fSecureClassPath, "y:x"); }},
    {{"-Xbootclasspath", "b1", "M"}, 0, [](ooOptions* o) { return !strcmp(o->fBootClassPath, "b1"); }},
    {{"-Xbootclasspath:b2", "-Xbootclasspath/a:b3", "M"}, 0, [](ooOptions* o) { return !strcmp(o->fBootClassPath, "b3"); }},
    {{"-Djava.class.path=dcp", "M"}, 0, [](ooOptions* o) { return !strcmp(o->fClassPath, "dcp"); }},
    {{"-Djava.home=/opt/q", "M"}, 0, [](ooOptions* o) { return !strcmp(o->fHome, "/opt/q"); }},
    {{"-verify", "M"}, 0,
     [](ooOptions* o) { return o->fVerifyBootClasses && o->fVerifyLoaderClasses && o->fNoInline; }},
    {{"-strict", "-noverify", "M"}, 0,
     [](ooOptions* o) { return o->fStrict && !o->fVerifyBootClasses && o->fNoInline && ooPropertyList_Has("norq.strict"); }},
    {{"-XNOGC", "-Xnoaot", "-EXITCODE", "-Xstressgc", "M"}, 0,
     [](ooOptions* o) { return o->fNoGC && o->fNoAOT && o->fExitCodeTrace && o->fStressGC; }},
    {{"-Xstressjit", "M"}, 0, [](ooOptions* o) { return o->fCompileThreshold == 0; }},
    {{"-mem:prof.txt", "M"}, 0, [](ooOptions* o) { return o->fMemProfile && !strcmp(o->fMemProfileFile, "prof.txt"); }},
    {{"-mem", "M"}, 0, [](ooOptions* o) { return o->fMemProfile && !strcmp(o->fMemProfileFile, "quirnmem.prof"); }},
    {{"-Xlumitor", "M"}, 0, [](ooOptions* o) { return o->fLumitorPort == 8000; }},
    {{"-Xlumitor:9000", "M"}, 0, [](ooOptions* o) { return o->fLumitorPort == 9000; }},
    {{"-heartbeat", "M"}, 0, [](ooOptions* o) { return o->fHeartBeatSeconds == 60; }},
    {{"-heartbeat:5", "M"}, 0, [](ooOptions* o) { return o->fHeartBeatSeconds == 5; }},
    {{"-verbose:gcdetail", "-verbose:jni", "-verbose:dll", "-verbose-aot", "M"}, 0,
     [](ooOptions* o) { return o->fVerboseGC && o->fVerboseGCDetail && o->fVerboseJNI && o->fVerboseDLL && o->fVerboseAOT; }},
    {{"-verbose:jitall", "M"}, 0,
     [](ooOptions* o) { return o->fVerboseJIT && o->fVerboseJITCode && o->fVerboseJITError && o->fVerboseJITStats && o->fVerboseJITInline && o->fVerboseJITAll; }},
    {{"-v", "M"}, 0, [](ooOptions* o) { return o->fVerbose && !strcmp(ooPropertyList_Get("QUIRN_VERBOSE"), "true"); }},
    {{"-Xjail:/srv/root", "-XfinalizerName:Fin", "-Xhexoffset", "-Xfullpath", "M"}, 0,
     [](ooOptions* o) { return !strcmp(o->fJailPath, "/srv/root") && !strcmp(o->fFinalizerName, "Fin") && !o->fDecimalOffsets && o->fFullPath; }},
    {{"-traceexit", "-TRACECATCH", "-tracethrow", "M"}, 0,
     [](ooOptions* o) { return o->fTraceExit && o->fTraceCatch && o->fTraceThrow; }},
    {{"-width640", "-height480", "-bpp16", "M"}, 0,
     [](ooOptions* o) { return o->fScreenWidth == 640 && o->fScreenHeight == 480 && o->fScreenDepth == 16 && !strcmp(ooPropertyList_Get("norq.nwt.desktop.width"), "640"); }},
    {{"a.b.Main", "-version", "x"}, 0,
     [](ooOptions* o) { return !strcmp(o->fMainClass, "a/b/Main") && o->fArgumentCount == 2 && !strcmp(o->fArguments[0], "-version"); }},
    {{"-jar", "app.jar", "arg"}, 0,
     [](ooOptions* o) { return !strcmp(o->fJarFile, "app.jar") && o->fArgumentCount == 1; }},
    {{"-jar", "app.txt"}, 1, [](ooOptions* o) { return o->fJarFile == nullptr; }},
    {{"-version"}, 2, [](ooOptions*) { return true; }},
    {{"?x"}, 2, [](ooOptions*) { return true; }},
    {{"-XINT", "M"}, 2, [](ooOptions*) { return true; }},
    {{"-Xint"}, 2, [](ooOptions* o) { return o->fMainClass == nullptr; }},
    {{"-nocmdlineerror", "-XINT"}, 0, [](ooOptions* o) { return o->fMainClass == nullptr; }},
  };
  for (Case& c : cases) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int result = mainPass(c.args);
    // Both captures end before the expectations run, or a failure message would be swallowed with
    // the output. The text itself is not checked here.
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    std::string joined;
    for (auto& a : c.args) joined += a + " ";
    EXPECT_EQ(c.result, result) << joined;
    EXPECT_TRUE(c.check(&ooOptions::sInstance)) << joined;
  }
}

// -Xlumitor[:[<IPv4 address>:]<port>]: the loopback address unless one is given; a port outside
// 1-65535, trailing text or a bad address leaves the port the server refuses to bind.
TEST(MainPass, LumitorForms) {
  // Above 65535, so it cannot be mistaken for a usable port.
  const u32 kBad = 0xFFFFFFFFu;
  const u32 kLoopback = 0x7F000001u;
  // Bad forms end in two ways. A lone value that is empty or a word, such as abc, prints a message
  // and falls back to 8000. A number out of range, trailing text or any fault in the address:port
  // form gives kBad with nothing on standard output, which is why localhost:80 differs from abc.
  // In both cases the address stays loopback.
  struct Case {
    const char* option;
    u32 port;
    u32 address;
    const char* message;  // standard output
  } cases[] = {
    {"-Xlumitor", 8000, kLoopback, ""},
    {"-Xlumitor:9000", 9000, kLoopback, ""},
    {"-Xlumitor:1", 1, kLoopback, ""},
    {"-Xlumitor:65535", 65535, kLoopback, ""},
    {"-Xlumitor:127.0.0.1:8080", 8080, kLoopback, ""},
    {"-Xlumitor:0.0.0.0:81", 81, 0, ""},
    {"-Xlumitor:192.168.1.20:8000", 8000, 0xC0A80114u, ""},
    {"-Xlumitor:abc", 8000, kLoopback, "Illegal port value: abc, setting default value of 8000.\n"},
    {"-Xlumitor:", 8000, kLoopback, "Illegal port value: , setting default value of 8000.\n"},
    {"-Xlumitor:70000", kBad, kLoopback, ""},
    {"-Xlumitor:0", kBad, kLoopback, ""},
    {"-Xlumitor:-5", kBad, kLoopback, ""},
    {"-Xlumitor:80x", kBad, kLoopback, ""},
    {"-Xlumitor:99999999999999999999", kBad, kLoopback, ""},
    {"-Xlumitor:localhost:80", kBad, kLoopback, ""},
    {"-Xlumitor:1.2.3:80", kBad, kLoopback, ""},
    {"-Xlumitor:256.1.1.1:80", kBad, kLoopback, ""},
    {"-Xlumitor:127.0.0.1:", kBad, kLoopback, ""},
    {"-Xlumitor:127.0.0.1:x", kBad, kLoopback, ""},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, mainPass({c.option, "M"})) << c.option;
    EXPECT_EQ(c.message, testing::internal::GetCapturedStdout()) << c.option;
    EXPECT_EQ(c.port, ooOptions::sInstance.fLumitorPort) << c.option;
    EXPECT_EQ(c.address, ooOptions::sInstance.fLumitorAddress) << c.option;
  }
  // Without the option the port is 0, distinct from kBad. The last row left kBad behind, so this
  // also shows that the field is reset.
  EXPECT_EQ(0, mainPass({"M"}));
  EXPECT_EQ(0u, ooOptions::sInstance.fLumitorPort);
}

TEST(MainPass, HomeDefaultsToSlashOrQuirnHome) {
  // The variable may be set in the environment the tests are run from, which would hide the
  // default.
  unsetenv("QUIRNHOME");
  ASSERT_EQ(0, mainPass({"M"}));
  EXPECT_STREQ("/", ooOptions::sInstance.fHome);
  EXPECT_STREQ("/", ooPropertyList_Get("java.home"));
  setenv("QUIRNHOME", "/opt/quirn", 1);
  ASSERT_EQ(0, mainPass({"M"}));
  EXPECT_STREQ("/opt/quirn", ooOptions::GetHome(&ooOptions::sInstance));
  unsetenv("QUIRNHOME");
}

TEST(MainPass, TraceEnvironment) {
  setenv("QUIRN_TRACETHROW", "TRUE", 1);
  setenv("QUIRN_TRACECATCH", "yes", 1);
  // QUIRN_TRACETHROW has no matching option here, so its 1 can come only from the environment,
  // where upper-case TRUE counts.
  ASSERT_EQ(0, mainPass({"-tracecatch", "M"}));
  EXPECT_EQ(1, ooOptions::sInstance.fTraceThrow);
  EXPECT_EQ(1, ooOptions::sInstance.fTraceCatch);  // the option comes after the environment
  unsetenv("QUIRN_TRACETHROW");
  unsetenv("QUIRN_TRACECATCH");
}

TEST(SecondPass, JarGoesOnSecureClassPath) {
  // Built by hand because the helpers do not run the second pass; as a local it lives until the
  // checks are done.
  Args args({"-jar", "a.jar", "-JAR", "b.jar"});
  ooPropertyList_Clear();
  ooOptions::EarlyPass(&ooOptions::sInstance, args.argc(), args.argv());
  ooOptions::SecondPass(&ooOptions::sInstance, args.argc(), args.argv());
  // Each jar goes in front of the path, so a.jar becomes b.jar:a.jar. The property expected below
  // reads as the path after the first jar followed by the path after the second.
  EXPECT_STREQ("b.jar:a.jar", ooOptions::sInstance.fSecureClassPath);
  EXPECT_STREQ("a.jar:b.jar:a.jar", ooPropertyList_Get("secure.class.path"));
}

TEST(PropertyList, SetReplaceAppendAndSeparator) {
  ooPropertyList_Clear();
  EXPECT_TRUE(ooOptions::DefineProperty("a=1"));
  EXPECT_TRUE(ooOptions::DefineProperty("-Da=2"));
  EXPECT_STREQ("2", ooPropertyList_Get("a"));
  // A second definition of a replaces the value in its node instead of adding one, and the -D
  // prefix is optional.
  EXPECT_EQ(nullptr, ooPropertyList_Head()->fNext);
  EXPECT_TRUE(ooOptions::DefineProperty("norq.boot.library.path=/y"));
  // This name is joined with a colon rather than replaced, the earlier value staying in front.
  EXPECT_TRUE(ooOptions::DefineProperty("norq.boot.library.path=/x"));
  EXPECT_STREQ("/y:/x", ooPropertyList_Get("norq.boot.library.path"));
  EXPECT_TRUE(ooOptions::DefineProperty("flag"));
  EXPECT_STREQ("", ooPropertyList_Get("flag"));
  // A definition needs a name: an empty text and a bare =v are refused, while flag without an
  // equals sign gets an empty value.
  EXPECT_FALSE(ooOptions::DefineProperty(""));
  EXPECT_FALSE(ooOptions::DefineProperty("=v"));
  EXPECT_TRUE(ooOptions::DefineProperty("file.separator=\\"));
  EXPECT_EQ('\\', ooPropertyList_FileSeparator());
  // Put back by hand so that later tests do not run with a backslash.
  ooPropertyList_SetFileSeparator('/');
  std::string longValue(5000, 'v');
  EXPECT_TRUE(ooPropertyList_Append("a", longValue.c_str(), ":"));
  // The old value 2, the colon and 5000 characters make 5002, so nothing was cut off.
  EXPECT_EQ(5002u, strlen(ooPropertyList_Get("a")));
  ooPropertyList_Clear();
}

// A command line of 50,000 definitions: each name is found again (set twice, the second
// value wins), the list keeps one node per name, newest first, and Clear starts afresh.
TEST(PropertyList, ManyNamesStayDistinctAndFindable) {
  ooPropertyList_Clear();
  const int kCount = 50000;
  char name[32], value[32];
  for (int round = 0; round < 2; round++) {
    for (int i = 0; i < kCount; i++) {
      snprintf(name, sizeof name, "p.%d", i);
      snprintf(value, sizeof value, "%d.%d", round, i);
      // An assertion rather than an expectation, so a fault stops at the first name instead of
      // printing up to 100,000 failures.
      ASSERT_TRUE(ooPropertyList_Set(name, value));
    }
  }
  for (int i = 0; i < kCount; i++) {
    snprintf(name, sizeof name, "p.%d", i);
    snprintf(value, sizeof value, "1.%d", i);
    ASSERT_STREQ(value, ooPropertyList_Get(name)) << name;
  }
  // One past the last name, p.49999. Since p.5000 is defined, a lookup that compared only a prefix
  // would wrongly find it.
  EXPECT_FALSE(ooPropertyList_Has("p.50000"));
  int nodes = 0;
  for (ooPropertyNode* node = ooPropertyList_Head(); node != nullptr; node = node->fNext, nodes++) {
    // The head must be p.49999 and each step goes one lower. A node too many would be compared
    // with p.-1 and stop the walk.
    snprintf(name, sizeof name, "p.%d", kCount - 1 - nodes);
    ASSERT_STREQ(name, node->fPair->fName);
  }
  EXPECT_EQ(kCount, nodes);
  ooPropertyList_Clear();
  EXPECT_EQ(nullptr, ooPropertyList_Head());
  // The list and the lookup by name must be emptied together; a name still findable after Clear
  // would show here.
  EXPECT_FALSE(ooPropertyList_Has("p.1"));
  EXPECT_TRUE(ooPropertyList_Set("p.1", "again"));
  EXPECT_STREQ("again", ooPropertyList_Get("p.1"));
  ooPropertyList_Clear();
}

}  // namespace
