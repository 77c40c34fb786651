// Option passes over the VM command line. The early pass zeroes the record and reads
// what must be known before any heap exists; the second sets default properties and
// the "-jar" secure path; the main pass reads the rest. Texts made here live for the
// process.
#include "options/ooOptions.h"
#include "platform/ooCString.h"

#include <arpa/inet.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "classes/ooJarFile.h"
#include "classes/ooQARFile.h"
#include "debug/status/ooLumitor.h"
#include "launcher/ooPendingStages.h"
#include "options/ooPropertyList.h"
#include "platform/ooConfig.h"
#include "platform/ooFormat.h"

// Turns the argument array into one options record: the early pass fills defaults and sizes, the
// second puts jars on the secure path, the main one walks its own copies of the arguments. The
// first and last match each argument against a table, take the first row that fits and hand its
// effect to a switch. Once a class or jar is named, the main pass collects the remaining arguments
// for the program. -D definitions go through DefineProperty, which writes to sInstance and to the
// property list. GetMainClass opens the jar later, when its class is needed.
ooOptions ooOptions::sInstance;

// Must stay a power of two, since parseRoundedSize uses kPageSize - 1 as a bit mask.
static const u32 kPageSize = 4096;
// In bytes. A maximum heap above it gives the young size a default of one thirtieth; at or below
// it -Xmx leaves the young size alone.
static const u32 kYoungSizeThreshold = 30000000;

static bool equalsIgnoreCase(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// Decimal digits until the first other character; no digits give 0.
static u32 readPlainNumber(const char* text) {
  // Looser than ParseSize: a unit letter merely ends the number, so "12k" gives 12, and there is
  // no range check, so digits beyond 32 bits wrap around.
  u32 value = 0;
  for (; *text >= '0' && *text <= '9'; text++) value = value * 10 + (u32)(*text - '0');
  return value;
}

// Takes decimal digits and at most one unit letter, k or m in either case: "64k" gives 65536 and
// "2m" gives 2097152. An empty text is a valid 0, so a bare "-Xss" sets its field to 0 without a
// message. "k", "-1", "64kb" and "1g" are refused, and *outValue is then left unwritten.
bool ooOptions::ParseSize(ooOptions* record, const char* text, u32* outValue) {
  u64 value = 0;
  const char* p = text;
  if (*p == 0) {
    *outValue = 0;
    return true;
  }
  if (*p < '0' || *p > '9') return false;
  for (; *p >= '0' && *p <= '9'; p++) {
    // value is at most 0xFFFFFFFF whenever another digit is added, so the 64-bit arithmetic cannot
    // wrap, however long the digit string is.
    value = value * 10 + (u64)(*p - '0');
    if (value > 0xFFFFFFFFull) return false;  // a size that does not fit 32 bits is refused
  }
  if (*p != 0) {
    // The unit has to be the last character; this is what turns "64kb" away.
    if (p[1] != 0) return false;
    if (*p == 'm' || *p == 'M') value *= 1048576;
    else if (*p == 'k' || *p == 'K') value *= 1024;
    else return false;
    // The unit can push the value over the limit again: "4095m" is 4293918720 and passes, "4096m"
    // is 4294967296 and is refused.
    if (value > 0xFFFFFFFFull) return false;
  }
  *outValue = (u32)value;
  return true;
}

// A size rounded up to whole pages; false when the text is no size or the rounding
// would leave 32 bits.
static bool parseRoundedSize(ooOptions* record, const char* text, u32* outValue) {
  u32 value;
  if (!ooOptions::ParseSize(record, text, &value)) return false;
  // 5000 + 4095 = 9095, and clearing the low 12 bits leaves 8192; 4096 and 0 stay as they are. The
  // sum is made in 64 bits because a value from 0xFFFFF001 up rounds to 0x100000000, which would
  // become 0 in 32 bits instead of failing the next test.
  u64 rounded = ((u64)value + kPageSize - 1) & ~(u64)(kPageSize - 1);
  if (rounded > 0xFFFFFFFFull) return false;
  *outValue = (u32)rounded;
  return true;
}

// ---------------------------------------------------------------------------------
// Early pass

enum ooMatch { kExact, kPrefix, kIgnoreCase };

// applyEarly needs a case for each value, as its switch has no default. Rows may share a value, as
// the two threshold spellings do.
enum ooEarlyEffect {
  kEarlyVerboseSysMem, kEarlyVerboseMonitors, kEarlyStackSize, kEarlyNativeHeapInitial,
  kEarlyNativeHeapMax, kEarlyNoSigOnNetClose, kEarlyNoSignals, kEarlyDisableCrashReport,
  kEarlyCrashReportDetail, kEarlyCrashReportName, kEarlyDumpUnsafe, kEarlyDumpHeap,
  kEarlyProfileSystem, kEarlyProGuard, kEarlyHeapInitial, kEarlyHeapMax,
  kEarlyDisableSmallHeap, kEarlyGCFreeSpaceDivisor, kEarlyGCSmallHeapMod,
  kEarlyMonitorCacheSize, kEarlyGCYoungSize, kEarlyCompileThreshold, kEarlyNoClassGC,
  kEarlyCompactGC, kEarlyClassicGC, kEarlyGenGC, kEarlyIncGC, kEarlyCompactGCAggressive,
  kEarlyCompactRatio
};

// fLength counts the leading '-' and is read for kPrefix rows only. A row whose effect parses a
// size must have an fBadMessage, because applyEarly uses it as a format whose one %s receives the
// whole argument.
struct ooEarlyRow {
  const char* fText;
  ooMatch fMatch;
  u8 fLength;  // characters compared by a prefix match
  ooEarlyEffect fEffect;
  const char* fBadMessage;  // printed for a bad size, 0 when the option takes none
};

// Searched from the top, and the first match wins. "-Xcompactgc" is matched exactly, which keeps
// it from also taking "-Xcompactgc:aggressive". An option added here needs a row in sMainRows too,
// with kNothing if there is no more to do, or the main pass reports it as unrecognized.
static const ooEarlyRow sEarlyRows[] = {
  {"-verbose-sysmem", kIgnoreCase, 0, kEarlyVerboseSysMem, 0},
  {"-verbose:sysmem", kIgnoreCase, 0, kEarlyVerboseSysMem, 0},
  {"-verbose-monitors", kIgnoreCase, 0, kEarlyVerboseMonitors, 0},
  {"-verbose:monitors", kIgnoreCase, 0, kEarlyVerboseMonitors, 0},
  {"-Xss", kPrefix, 4, kEarlyStackSize, "Bad -Xss paramater: %s\n"},
  {"-Xnms", kPrefix, 5, kEarlyNativeHeapInitial, "Bad initial native heap size: %s\n"},
  {"-Xnmx", kPrefix, 5, kEarlyNativeHeapMax, "Bad maximum native heap size : %s\n"},
  {"-Xnosigonnetclose", kPrefix, 16, kEarlyNoSigOnNetClose, 0},
  {"-Xnosignals", kPrefix, 10, kEarlyNoSignals, 0},
  {"-Xdisablecrashreport", kPrefix, 19, kEarlyDisableCrashReport, 0},
  {"-Xcrashreportdetail", kPrefix, 18, kEarlyCrashReportDetail, 0},
  {"-Xcrashreportname", kPrefix, 16, kEarlyCrashReportName, 0},
  {"-Xdumpunsafe", kPrefix, 11, kEarlyDumpUnsafe, 0},
  {"-Xdumpheap", kPrefix, 9, kEarlyDumpHeap, 0},
  {"-Xprofilesystem", kPrefix, 14, kEarlyProfileSystem, 0},
  {"-Xproguard", kPrefix, 10, kEarlyProGuard, 0},
  {"-Xms", kPrefix, 4, kEarlyHeapInitial, "Bad initial java heap size : %s\n"},
  {"-Xmx", kPrefix, 4, kEarlyHeapMax, "Bad maximum heap size : %s\n"},
  {"-Xdisablesmallheap", kExact, 0, kEarlyDisableSmallHeap, 0},
  {"-Xgcfreespacedivisor:", kPrefix, 21, kEarlyGCFreeSpaceDivisor, 0},
  {"-Xgcsmallheapmod:", kPrefix, 17, kEarlyGCSmallHeapMod, 0},
  {"-Xmonitorcachesize:", kPrefix, 19, kEarlyMonitorCacheSize, "Bad -Xmonitorcachesize parameter : %s\n"},
  {"-Xgcyoungsize:", kPrefix, 14, kEarlyGCYoungSize, "Bad -Xgcyoungsize parameter : %s\n"},
  {"-Xdcthreshold:", kPrefix, 14, kEarlyCompileThreshold, 0},
  {"-XJITthreshold:", kPrefix, 15, kEarlyCompileThreshold, 0},
  {"-Xnoclassgc", kExact, 0, kEarlyNoClassGC, 0},
  {"-Xcompactgc", kExact, 0, kEarlyCompactGC, 0},
  {"-Xclassicgc", kExact, 0, kEarlyClassicGC, 0},
  {"-Xgengc", kExact, 0, kEarlyGenGC, 0},
  {"-Xincgc", kExact, 0, kEarlyIncGC, 0},
  {"-Xcompactgc:aggressive", kExact, 0, kEarlyCompactGCAggressive, 0},
  {"-Xcompactratio:", kPrefix, 15, kEarlyCompactRatio, 0},
};

// Serves both tables. Early rows and arguments both carry the dash, main rows and their options
// both lack it, so the two sides must not be mixed. A prefix match puts no condition on what
// follows the prefix.
static bool rowMatches(const char* text, ooMatch match, u32 length, const char* argument) {
  switch (match) {
    case kExact: return strcmp(argument, text) == 0;
    case kPrefix: return strncmp(argument, text, length) == 0;
    case kIgnoreCase: return equalsIgnoreCase(argument, text);
  }
  return false;
}

// Applies one early option; a bad size prints its message and leaves the field alone.
static void applyEarly(ooOptions* record, const ooEarlyRow* row, const char* argument) {
  // "-Xss512k" leaves "512k". In the rows that read a number, fLength equals the length of the
  // text, so a match guarantees that rest still points inside the argument, at worst at its
  // closing zero.
  const char* rest = argument + strlen(row->fText);
  u32 size;
  // Starts true so that options without a size do not reach the message, which is 0 in their rows.
  bool sizeOk = true;
  switch (row->fEffect) {
    case kEarlyVerboseSysMem: record->fVerboseSysMem = 1; break;
    case kEarlyVerboseMonitors: record->fVerboseMonitors = 1; break;
    case kEarlyStackSize:
      // The assignment inside the condition is intended: size is set only on success, and sizeOk
      // carries a failure down to the message after the switch.
      if ((sizeOk = parseRoundedSize(record, rest, &size))) record->fStackSize = size;
      break;
    case kEarlyNativeHeapInitial:
      if ((sizeOk = parseRoundedSize(record, rest, &size))) record->fNativeHeapInitial = size;
      break;
    case kEarlyNativeHeapMax:
      if ((sizeOk = parseRoundedSize(record, rest, &size))) record->fNativeHeapMax = size;
      break;
    case kEarlyNoSigOnNetClose: record->fNoSigOnNetClose = 1; break;
    case kEarlyNoSignals: record->fNoSignals = 1; break;
    case kEarlyDisableCrashReport: record->fDisableCrashReport = 1; break;
    case kEarlyCrashReportDetail: record->fCrashReportDetail = 1; break;
    case kEarlyCrashReportName: {
      // Only the text after the first '=' names the report; it is copied bounded.
      const char* equals = strchr(argument, '=');
      if (equals != 0) {
        // strnlen stops one short of the array size, which leaves room for the closing zero; a
        // longer name is cut. An option without '=' leaves the name as it was.
        size_t length = strnlen(equals + 1, sizeof(record->fCrashReportName) - 1);
        memcpy(record->fCrashReportName, equals + 1, length);
        record->fCrashReportName[length] = 0;
      }
      break;
    }
    case kEarlyDumpUnsafe: record->fDumpUnsafe = 1; break;
    case kEarlyDumpHeap: record->fDumpHeap = 1; break;
    case kEarlyProfileSystem: record->fProfileSystem = 1; break;
    case kEarlyProGuard: record->fProGuard = 1; break;
    case kEarlyHeapInitial:
      if ((sizeOk = parseRoundedSize(record, rest, &size))) record->fHeapInitial = size;
      break;
    case kEarlyHeapMax:
      if ((sizeOk = parseRoundedSize(record, rest, &size))) {
        record->fHeapMax = size;
        // A maximum on its own also fixes the initial size: "-Xmx64m" sets both to 67108864. An
        // -Xms after it replaces the initial size, and a nonzero one before it is kept.
        if (record->fHeapInitial == 0) record->fHeapInitial = size;
        // For "-Xmx64m", 67108864 is above the threshold, so the young size becomes 67108864 / 30
        // = 2236962. A nonzero -Xgcyoungsize wins whether it comes before or after. A value
        // derived here also stays when a second -Xmx follows.
        if (record->fGCYoungSize == 0 && size > kYoungSizeThreshold) record->fGCYoungSize = size / 30;
      }
      break;
    case kEarlyDisableSmallHeap: record->fDisableSmallHeap = 1; break;
    case kEarlyGCFreeSpaceDivisor: record->fGCFreeSpaceDivisor = readPlainNumber(rest); break;
    // Plain digits as in the divisor above: neither field is checked against a range here.
    case kEarlyGCSmallHeapMod: record->fGCSmallHeapMod = readPlainNumber(rest); break;
    case kEarlyMonitorCacheSize:
      // Unlike the heap and stack sizes, this one and the young size are kept to the byte, not
      // rounded to pages.
      if ((sizeOk = ooOptions::ParseSize(record, rest, &size))) record->fMonitorCacheSize = size;
      break;
    case kEarlyGCYoungSize:
      if ((sizeOk = ooOptions::ParseSize(record, rest, &size))) record->fGCYoungSize = size;
      break;
    case kEarlyCompileThreshold: {
      u32 threshold = readPlainNumber(rest);
      // "0" and text without digits both become 1. Only the main pass's -Xstressjit sets the
      // threshold to 0.
      record->fCompileThreshold = threshold < 1 ? 1 : threshold;
      break;
    }
    case kEarlyNoClassGC: record->fNoClassGC = 1; break;
    case kEarlyCompactGC: record->fCompactGC = 1; break;
    // -Xclassicgc and -Xgengc write the same field, so the later one on the line wins; without
    // either, the default of 1 from EarlyPass stands.
    case kEarlyClassicGC: record->fGenerationalGC = 0; break;
    case kEarlyGenGC: record->fGenerationalGC = 1; break;
    case kEarlyIncGC: record->fIncrementalGC = 1; break;
    case kEarlyCompactGCAggressive:
      // The aggressive form and the ratio below both switch compaction on themselves, so neither
      // needs "-Xcompactgc" beside it.
      record->fCompactGC = 1;
      record->fCompactGCAggressive = 1;
      break;
    case kEarlyCompactRatio:
      record->fCompactGC = 1;
      record->fCompactRatio = readPlainNumber(rest);
      break;
  }
  if (!sizeOk) ooFormat_printf(row->fBadMessage, argument);
}

// Has to run before the other passes and only once on a record: the memset drops pointers without
// freeing what they point to, and the later passes rely on null pointers and on the defaults set
// here.
void ooOptions::EarlyPass(ooOptions* record, int argc, char** argv) {
  memset(record, 0, sizeof(*record));
  record->fArgc = argc;
  // This is the caller's array; MainPass later replaces the pointer with its own copies.
  record->fArgv = argv;
  record->fDebugPort = 5003;
  record->fCompileThreshold = 2000;
  // fMapFile, fMemProfileFile and fRunOptions start out as string literals and must not go to
  // delete[]. This is why the main pass replaces the last two without freeing the old value, while
  // it does free fields that start as null.
  record->fMapFile = "quirn.map";
  record->fMemProfileFile = "quirnmem.prof";
  record->fGenerationalGC = 1;
  record->fDecimalOffsets = 1;
  record->fVerifyClassFiles = 1;
  record->fRunOptions = "";
  // Index 0 is the program name. The scan does not stop at the main class, so an early option that
  // stands after it is applied as well.
  for (int i = 1; i < argc; i++) {
    const char* argument = argv[i];
    if (argument == 0) continue;
    for (size_t r = 0; r < sizeof(sEarlyRows) / sizeof(sEarlyRows[0]); r++) {
      const ooEarlyRow* row = &sEarlyRows[r];
      if (rowMatches(row->fText, row->fMatch, row->fLength, argument)) {
        applyEarly(record, row, argument);
        // One argument has one effect. An argument that matches no row is passed over in silence
        // here; reporting it is left to the main pass.
        break;
      }
    }
  }
}

// ---------------------------------------------------------------------------------
// Second pass

void ooOptions::SecondPass(ooOptions* record, int argc, char** argv) {
  ooOptions::SetDefaultProperties(record);
  // The bound keeps argv[i + 1] inside the array, so a "-jar" that ends the line is ignored here.
  for (int i = 1; i + 1 < argc; i++) {
    if (argv[i] == 0 || !equalsIgnoreCase(argv[i], "-jar") || argv[i + 1] == 0) continue;
    const char* jar = argv[i + 1];
    // The new jar goes in front: with "a.jar" as the path so far, "-jar b.jar" gives
    // "b.jar:a.jar". An empty path is treated like none, so that no stray ':' is left at the end.
    char* path = (record->fSecureClassPath != 0 && record->fSecureClassPath[0] != 0)
                     ? ooCString_Join(jar, ":", record->fSecureClassPath)
                     : ooCString_Copy(jar);
    // Freed only after the join above has read it.
    delete[] record->fSecureClassPath;
    record->fSecureClassPath = path;
    ooPropertyList_Append("secure.class.path", path, ":");
  }
}

// ---------------------------------------------------------------------------------
// Main pass

enum ooMainEffect {
  // kNothing accepts an option without acting on it. kClassPath, kSecureClassPath,
  // kBootClassPathNext and kJar only note that a later argument holds the value; MainPass stores
  // it.
  kWidth, kHeight, kDepth, kLumitorPort, kLumitorDefault, kHeartBeatSeconds, kHeartBeatDefault,
  kPortrait, kLandscape, kNoCmdLineError, kClassPath, kSecureClassPath, kVerbose, kJar,
  kNoVerify, kVerify, kVerifyJNI, kVerifyHeap, kStrict, kHexOffset, kFullPath, kTraceExit,
  kTraceCatch, kTraceThrow, kFullScreen, kDebug, kNoAOT, kNoGC, kExitCode, kStressGC,
  kStressJIT, kMem, kRunLibrary, kMemFile, kHelp, kXHelp, kIncGC, kClassicGC, kGenGC,
  kBootClassPathNext, kBootClassPath, kFinalizerName, kNothing, kNoDynamicCompiler, kNoJIT,
  kNoInline, kXVerbose, kFastLoadJars, kInvisible, kVerboseJIT, kVerboseJITStats,
  kVerboseJITCode, kVerboseJITError, kVerboseJITInline, kVerboseJITAll, kJail, kVerboseAOT,
  kVerboseVerify, kVerboseDLL, kVerboseGC, kVerboseGCDetail, kVerboseJNI, kVerboseMonitors,
  kVerboseSysMem, kVerboseOutOfMemory, kVerboseInline, kVerboseExit, kVersion, kShowVersion, kAssertions
};

// There is no message field as in the early rows: a case that parses a value prints its own text.
// fLength counts the characters without the dash, and the boot class path case also uses it to
// find where the path begins.
struct ooMainRow {
  const char* fText;  // the option without its leading '-'
  ooMatch fMatch;
  u8 fLength;         // characters compared by a prefix match
  ooMainEffect fEffect;
};

// The first match wins. Exact and case-blind rows compare the whole option, so "verbose-gc" cannot
// take "verbose-gcdetail" and their order is free. A kPrefix row takes everything that begins with
// its text, so a longer option with the same start has to stand above it.
static const ooMainRow sMainRows[] = {
  {"width", kPrefix, 5, kWidth},
  {"height", kPrefix, 6, kHeight},
  {"bpp", kPrefix, 3, kDepth},
  {"Xlumitor:", kPrefix, 9, kLumitorPort},
  {"Xlumitor", kExact, 0, kLumitorDefault},
  {"heartbeat:", kPrefix, 10, kHeartBeatSeconds},
  {"heartbeat", kExact, 0, kHeartBeatDefault},
  {"portrait", kExact, 0, kPortrait},
  {"landscape", kExact, 0, kLandscape},
  {"nocmdlineerror", kExact, 0, kNoCmdLineError},
  {"cp", kIgnoreCase, 0, kClassPath},
  {"classpath", kIgnoreCase, 0, kClassPath},
  {"scp", kIgnoreCase, 0, kSecureClassPath},
  {"secureclasspath", kIgnoreCase, 0, kSecureClassPath},
  {"verbose", kIgnoreCase, 0, kVerbose},
  {"v", kIgnoreCase, 0, kVerbose},
  {"jar", kIgnoreCase, 0, kJar},
  {"noverify", kIgnoreCase, 0, kNoVerify},
  {"Xverify:none", kExact, 0, kNoVerify},
  {"verify", kIgnoreCase, 0, kVerify},
  {"verify:jni", kIgnoreCase, 0, kVerifyJNI},
  {"verify:heap", kIgnoreCase, 0, kVerifyHeap},
  {"strict", kIgnoreCase, 0, kStrict},
  {"Xhexoffset", kIgnoreCase, 0, kHexOffset},
  {"Xfullpath", kIgnoreCase, 0, kFullPath},
  {"traceexit", kIgnoreCase, 0, kTraceExit},
  {"tracecatch", kIgnoreCase, 0, kTraceCatch},
  {"tracethrow", kIgnoreCase, 0, kTraceThrow},
  {"fullscreen", kIgnoreCase, 0, kFullScreen},
  {"debug", kPrefix, 5, kDebug},
  {"d", kExact, 0, kDebug},
  {"d:", kPrefix, 2, kDebug},
  {"Xnoaot", kIgnoreCase, 0, kNoAOT},
  {"Xnogc", kIgnoreCase, 0, kNoGC},
  {"exitcode", kIgnoreCase, 0, kExitCode},
  {"Xstressgc", kIgnoreCase, 0, kStressGC},
  {"Xstressjit", kIgnoreCase, 0, kStressJIT},
  {"mem", kIgnoreCase, 0, kMem},
  {"Xrun", kPrefix, 4, kRunLibrary},
  {"mem:", kPrefix, 4, kMemFile},
  {"MEM:", kPrefix, 4, kMemFile},
  {"help", kIgnoreCase, 0, kHelp},
  {"h", kIgnoreCase, 0, kHelp},
  {"?", kIgnoreCase, 0, kHelp},
  {"X", kIgnoreCase, 0, kXHelp},
  {"Xincgc", kIgnoreCase, 0, kIncGC},
  {"Xclassicgc", kIgnoreCase, 0, kClassicGC},
  {"Xgengc", kIgnoreCase, 0, kGenGC},
  {"Xbootclasspath", kExact, 0, kBootClassPathNext},
  {"Xbootclasspath:", kPrefix, 15, kBootClassPath},
  {"Xbootclasspath/a:", kPrefix, 17, kBootClassPath},
  {"XfinalizerName:", kPrefix, 15, kFinalizerName},
  {"Xint", kExact, 0, kNothing},
  {"Xnojit", kExact, 0, kNothing},
  {"Xdc", kExact, 0, kNoDynamicCompiler},
  {"Xjit", kExact, 0, kNoJIT},
  {"Xnoinline", kExact, 0, kNoInline},
  // Taken by the early pass.
  {"Xrestore", kPrefix, 8, kNothing},
  {"Xss", kPrefix, 3, kNothing},
  {"Xnosigonnetclose", kPrefix, 16, kNothing},
  {"Xnosignals", kPrefix, 10, kNothing},
  {"Xdisablecrashreport", kPrefix, 19, kNothing},
  {"Xcrashreportdetail", kPrefix, 18, kNothing},
  {"Xcrashreportname", kPrefix, 16, kNothing},
  {"Xdumpunsafe", kPrefix, 11, kNothing},
  {"Xdumpheap", kPrefix, 9, kNothing},
  {"Xprofilesystem", kPrefix, 14, kNothing},
  {"Xproguard", kPrefix, 9, kNothing},
  {"Xms", kPrefix, 3, kNothing},
  {"Xmx", kPrefix, 3, kNothing},
  {"Xnms", kPrefix, 4, kNothing},
  {"Xnmx", kPrefix, 4, kNothing},
  {"Xdisablesmallheap", kExact, 0, kNothing},
  {"Xmonitorcachesize:", kPrefix, 18, kNothing},
  {"Xgcfreespacedivisor:", kPrefix, 20, kNothing},
  {"Xgcyoungsize:", kPrefix, 13, kNothing},
  {"Xgcsmallheapmod:", kPrefix, 16, kNothing},
  {"Xdcthreshold:", kPrefix, 13, kNothing},
  {"XJITthreshold:", kPrefix, 14, kNothing},
  {"Xnoclassgc", kExact, 0, kNothing},
  {"Xcompactgc", kExact, 0, kNothing},
  {"Xcompactgc:aggressive", kExact, 0, kNothing},
  {"Xcompactratio:", kPrefix, 14, kNothing},
  {"Xverbose", kExact, 0, kXVerbose},
  {"Xfastloadjars", kExact, 0, kFastLoadJars},
  {"Xinvisible", kExact, 0, kInvisible},
  {"verbose-jit", kExact, 0, kVerboseJIT},
  {"verbose:jit", kExact, 0, kVerboseJIT},
  {"verbose-dc", kExact, 0, kVerboseJIT},
  {"verbose:dc", kExact, 0, kVerboseJIT},
  {"verbose-jitstats", kExact, 0, kVerboseJITStats},
  {"verbose:jitstats", kExact, 0, kVerboseJITStats},
  {"verbose-dcstats", kExact, 0, kVerboseJITStats},
  {"verbose:dcstats", kExact, 0, kVerboseJITStats},
  {"verbose-jitcode", kExact, 0, kVerboseJITCode},
  {"verbose:jitcode", kExact, 0, kVerboseJITCode},
  {"verbose-dccode", kExact, 0, kVerboseJITCode},
  {"verbose:dccode", kExact, 0, kVerboseJITCode},
  {"verbose-jiterror", kExact, 0, kVerboseJITError},
  {"verbose:jiterror", kExact, 0, kVerboseJITError},
  {"verbose-dcerror", kExact, 0, kVerboseJITError},
  {"verbose:dcerror", kExact, 0, kVerboseJITError},
  {"verbose-jitinline", kExact, 0, kVerboseJITInline},
  {"verbose:jitinline", kExact, 0, kVerboseJITInline},
  {"verbose-dcinline", kExact, 0, kVerboseJITInline},
  {"verbose:dcinline", kExact, 0, kVerboseJITInline},
  {"verbose-jitall", kExact, 0, kVerboseJITAll},
  {"verbose:jitall", kExact, 0, kVerboseJITAll},
  {"verbose-dcall", kExact, 0, kVerboseJITAll},
  {"verbose:dcall", kExact, 0, kVerboseJITAll},
  {"Xjail:", kPrefix, 6, kJail},
  {"verbose-aot", kIgnoreCase, 0, kVerboseAOT},
  {"verbose:aot", kIgnoreCase, 0, kVerboseAOT},
  {"verbose-verify", kIgnoreCase, 0, kVerboseVerify},
  {"verbose:verify", kIgnoreCase, 0, kVerboseVerify},
  {"verbose-dll", kIgnoreCase, 0, kVerboseDLL},
  {"verbose:dll", kIgnoreCase, 0, kVerboseDLL},
  {"verbose-gc", kIgnoreCase, 0, kVerboseGC},
  {"verbose:gc", kIgnoreCase, 0, kVerboseGC},
  {"verbose-gcdetail", kIgnoreCase, 0, kVerboseGCDetail},
  {"verbose:gcdetail", kIgnoreCase, 0, kVerboseGCDetail},
  {"verbose-jni", kIgnoreCase, 0, kVerboseJNI},
  {"verbose:jni", kIgnoreCase, 0, kVerboseJNI},
  {"verbose-monitors", kIgnoreCase, 0, kVerboseMonitors},
  {"verbose:monitors", kIgnoreCase, 0, kVerboseMonitors},
  {"verbose-sysmem", kIgnoreCase, 0, kVerboseSysMem},
  {"verbose:sysmem", kIgnoreCase, 0, kVerboseSysMem},
  {"verbose-outofmem", kIgnoreCase, 0, kVerboseOutOfMemory},
  {"verbose:outofmem", kIgnoreCase, 0, kVerboseOutOfMemory},
  {"verbose-inline", kIgnoreCase, 0, kVerboseInline},
  {"verbose:inline", kIgnoreCase, 0, kVerboseInline},
  {"verbose-exit", kIgnoreCase, 0, kVerboseExit},
  {"verbose:exit", kIgnoreCase, 0, kVerboseExit},
  {"version", kIgnoreCase, 0, kVersion},
  {"showversion", kIgnoreCase, 0, kShowVersion},
  // Assertion switches in the java launcher's forms, kept in order for the class library.
  {"ea", kExact, 0, kAssertions},
  {"ea:", kPrefix, 3, kAssertions},
  {"enableassertions", kExact, 0, kAssertions},
  {"enableassertions:", kPrefix, 17, kAssertions},
  {"da", kExact, 0, kAssertions},
  {"da:", kPrefix, 3, kAssertions},
  {"disableassertions", kExact, 0, kAssertions},
  {"disableassertions:", kPrefix, 18, kAssertions},
  {"esa", kExact, 0, kAssertions},
  {"enablesystemassertions", kExact, 0, kAssertions},
  {"dsa", kExact, 0, kAssertions},
  {"disablesystemassertions", kExact, 0, kAssertions},
};

// Expects the option without its dash. A result of 0 is not yet an error, since MainPass still
// tries the option as a -D definition.
static const ooMainRow* findMainRow(const char* option) {
  for (size_t r = 0; r < sizeof(sMainRows) / sizeof(sMainRows[0]); r++) {
    const ooMainRow* row = &sMainRows[r];
    if (rowMatches(row->fText, row->fMatch, row->fLength, option)) return row;
  }
  return 0;
}

// Writes to standard error. -version ends the pass after it, -showversion goes on, and PrintHelp
// uses it as its heading.
static void printVersion(const char* programName) {
  ooFormat_fdprintf(2, "%s Version %s\nBuild options: %s\n", programName, OO_VERSION_STRING, OO_BUILD_OPTIONS);
  ooFormat_fdprintf(2, "NOR-Q Build name: %s\n", OO_BUILD_NAME);
}

// A screen figure: the text read as "%ld" (failure: message and -1); the property
// always gets the text.
static i32 readScreenFigure(const char* text, const char* failure, const char* property) {
  long value;
  i32 result;
  // Reading stops at the first character that is not part of the number, so "640x" gives 640. Only
  // a text that does not begin with a number fails.
  if (sscanf(text, "%ld", &value) == 1) {
    result = (i32)value;
  } else {
    ooFormat_printf(failure, text);
    result = -1;
  }
  ooPropertyList_Set(property, text);
  return result;
}

// The two texts can differ: for -verbose the definition is a fixed property, while the message
// names the option that was typed.
static void defineOrReport(const char* definition, const char* option) {
  if (!ooOptions::DefineProperty(definition)) ooFormat_printf("Unknown or wrong option %s.\n", option);
}

// What the parser expects the next argument to be.
enum ooPending { kPendingNone, kPendingClassPath, kPendingBootClassPath, kPendingSecureClassPath };

// "-Xlumitor:[<IPv4 address>:]<port>", the server on 127.0.0.1 unless an address is given.
// Text that is no number at all gives the message and port 8000. A port outside 1-65535,
// anything after its digits, or an address that is not dotted IPv4 leaves kLumitorBadPort,
// which the server fails to bind as it fails on a taken port.
static void readLumitorOption(ooOptions* record, const char* text) {
  // Both fields are set up front, so a return further down that assigns nothing leaves the bad
  // port in place. The one exception is the text that is no number, which sets 8000 before it
  // returns.
  record->fLumitorAddress = kLumitorLoopback;
  record->fLumitorPort = kLumitorBadPort;
  // The last colon divides address from port. Without a colon the whole text is the port, as in
  // "8001".
  const char* colon = strrchr(text, ':');
  const char* portText = text;
  if (colon != 0) {
    char address[INET_ADDRSTRLEN];
    size_t length = (size_t)(colon - text);
    in_addr parsed;
    // INET_ADDRSTRLEN includes the closing zero, so a text this long would not fit the buffer and
    // cannot be a dotted IPv4 address.
    if (length >= sizeof address) return;
    memcpy(address, text, length);
    address[length] = 0;
    // An empty address, as in ":8001", fails here too and ends with the bad port, not with the
    // loopback default and port 8001.
    if (inet_pton(AF_INET, address, &parsed) != 1) return;
    // inet_pton delivers network byte order; the record holds the address in host order, so
    // whoever fills a socket address from it has to convert back.
    record->fLumitorAddress = ntohl(parsed.s_addr);
    portText = colon + 1;
  }
  // A leading sign counts as a number so that "-5" goes on to the digit loop and ends as the bad
  // port. Without this it would be treated like a word and get port 8000.
  bool number = (*portText >= '0' && *portText <= '9') || *portText == '-' || *portText == '+';
  if (!number) {
    // The fallback to 8000 is for a bare text only; after an address, a port that is no number
    // stays bad and prints nothing.
    if (colon != 0) return;
    ooFormat_printf("Illegal port value: %s, setting default value of 8000.\n", text);
    record->fLumitorPort = 8000;
    return;
  }
  u32 port = 0;
  for (const char* p = portText; *p != 0; p++) {
    if (*p < '0' || *p > '9') return;
    port = port * 10 + (u32)(*p - '0');
    // Tested after each digit, so port is at most 65535 before the next multiplication and cannot
    // wrap. "65536" is dropped at its last digit.
    if (port > 65535) return;
  }
  // "0" passes the loop but is no usable port, so it keeps the bad value.
  if (port != 0) record->fLumitorPort = port;
}

// Keeps an assertion switch (its text without the dash; the text is one of the pass's copies).
static void addAssertionOption(ooOptions* record, const char* option) {
  // The array grows by one slot for each switch, which keeps the order of the command line: a
  // later switch can refine an earlier one.
  const char** grown = new const char*[record->fAssertionOptionCount + 1];
  for (i32 i = 0; i < record->fAssertionOptionCount; i++) grown[i] = record->fAssertionOptions[i];
  grown[record->fAssertionOptionCount] = option;
  // Frees the pointer array only. The texts belong to MainPass's copies and must stay alive as
  // long as the record is read.
  delete[] record->fAssertionOptions;
  record->fAssertionOptions = grown;
  record->fAssertionOptionCount++;
}

// Applies one option; returns -1 to go on, else the pass result.
static int applyMain(ooOptions* record, const ooMainRow* row, const char* option, const char* programName,
                     ooPending* pending, bool* afterJar) {
  // Offsets such as option + 5 skip the matched text and must change together with the row's fText
  // and fLength. A break leads to the -1 at the end; the cases that print help or the version
  // return 2, which stops the pass before later arguments are read.
  switch (row->fEffect) {
    case kWidth:
      record->fScreenWidth = readScreenFigure(option + 5, "Illegal option screen width: %s\n, setting default values.",
                                              "norq.nwt.desktop.width");
      break;
    case kHeight:
      record->fScreenHeight = readScreenFigure(
          option + 6, "Illegal option screen height: %s, setting default values.\n", "norq.nwt.desktop.height");
      break;
    case kDepth: {
      i32 depth = readScreenFigure(option + 3, "Illegal option screen bits per pixel: %s, setting default values.\n",
                                   "norq.nwt.desktop.bpp");
      // fScreenDepth changes only for a depth in this list, although readScreenFigure has already
      // set the property. Text that is no number comes back as -1 and so prints both messages.
      if (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16 || depth == 32 || depth == 4444) {
        record->fScreenDepth = depth;
      } else {
        ooFormat_printf("Illegal screen depth: %ld bits per pixel.\n", (long)depth);
      }
      break;
    }
    case kLumitorPort: readLumitorOption(record, option + 9); break;
    case kLumitorDefault:
      record->fLumitorPort = 8000;
      record->fLumitorAddress = kLumitorLoopback;
      break;
    case kHeartBeatSeconds: {
      long seconds;
      // As with the screen figures, trailing characters are ignored: "30s" gives 30.
      if (sscanf(option + 10, "%ld", &seconds) == 1) {
        record->fHeartBeatSeconds = (u32)seconds;
      } else {
        ooFormat_printf("Illegal heartbeat value: %s, setting default value of 60.\n", option + 10);
        record->fHeartBeatSeconds = 60;
      }
      break;
    }
    case kHeartBeatDefault: record->fHeartBeatSeconds = 60; break;
    case kPortrait:
      ooPropertyList_Set("norq.nwt.portrait.mode", "");
      record->fPortrait = 1;
      break;
    case kLandscape:
      ooPropertyList_Set("norq.nwt.landscape.mode", "");
      record->fLandscape = 1;
      break;
    case kNoCmdLineError: record->fNoCmdLineError = 1; break;
    // Nothing is stored yet: MainPass finds pending set when it reaches the next argument and
    // takes that as the path.
    case kClassPath: *pending = kPendingClassPath; break;
    case kSecureClassPath: *pending = kPendingSecureClassPath; break;
    case kVerbose:
      defineOrReport("QUIRN_VERBOSE=true", option);
      record->fVerbose = 1;
      break;
    // Unlike pending, this flag survives further options: in "-jar -verbose a.jar" it waits for
    // the first argument that does not begin with '-'.
    case kJar: *afterJar = true; break;
    // -verify and -strict set the first two of these fields to 1, so the order on the command line
    // decides between them and -noverify.
    case kNoVerify: record->fVerifyBootClasses = record->fVerifyLoaderClasses = record->fVerifyClassFiles = 0; break;
    case kVerify:
      record->fVerifyBootClasses = record->fVerifyLoaderClasses = 1;
      record->fNoInline = 1;
      break;
    case kVerifyJNI: record->fVerifyJNI = 1; break;
    case kVerifyHeap: record->fVerifyHeap = 1; break;
    case kStrict:
      record->fStrict = 1;
      record->fVerifyBootClasses = record->fVerifyLoaderClasses = 1;
      record->fNoInline = 1;
      ooPropertyList_Set("awt.images.noloadlocal", "");
      ooPropertyList_Set("norq.strict", "");
      break;
    case kHexOffset: record->fDecimalOffsets = 0; break;
    case kFullPath: record->fFullPath = 1; break;
    case kTraceExit: record->fTraceExit = 1; break;
    case kTraceCatch: record->fTraceCatch = 1; break;
    case kTraceThrow: record->fTraceThrow = 1; break;
    case kFullScreen: record->fFullScreen = 1; break;
    case kDebug: {
      record->fDebug = 1;
      // -debug:[<IPv4 address>:]<port>[,...]: the address is kept as text and checked when the
      // server binds (a bad one fails the bind, as a port outside 1-65535 does).
      const char* colon = strchr(option, ':');
      long port;
      if (colon != 0) {
        // Static because fDebugAddress goes on pointing at it after the return. A second -debug
        // with an address overwrites the same buffer.
        static char sAddress[64];
        const char* end = strchr(colon + 1, ',');
        size_t length = end != 0 ? (size_t)(end - (colon + 1)) : strlen(colon + 1);
        // Looks only at the part before the first comma, so a colon among the later settings is
        // not taken for the end of an address.
        const char* second = (const char*)memchr(colon + 1, ':', length);
        const char* portText = colon + 1;
        if (second != 0) {
          size_t addressLength = (size_t)(second - (colon + 1));
          // An address of 64 characters or more does not fit and becomes an empty text; it is not
          // cut to a different address.
          if (addressLength >= sizeof(sAddress)) addressLength = 0;
          memcpy(sAddress, colon + 1, addressLength);
          sAddress[addressLength] = 0;
          record->fDebugAddress = sAddress;
          portText = second + 1;
        }
        // "-debug:5005,suspend=y" reads 5005, since the number ends at the comma. For
        // "-debug:,suspend=y" nothing is read and the earlier port is kept.
        if (sscanf(portText, "%ld", &port) == 1) record->fDebugPort = (u32)port;
      }
      // fVerbose counts only if -verbose stood earlier on the line, because options are applied
      // one at a time from left to right.
      if (record->fVerbose) ooFormat_printf("Debug mode, debug server at port: %ld\n", (long)record->fDebugPort);
      const char* suspend = strstr(option, "suspend");
      // "suspend" has seven letters, so index 7 is the character after it. If the option ends
      // there, it is the closing zero and the test fails before index 8 is read. An answer other
      // than y or n leaves the field unchanged.
      if (suspend != 0 && suspend[7] == '=') {
        char answer = suspend[8];
        if (answer == 'y' || answer == 'Y') record->fDebugSuspend = 1;
        else if (answer == 'n' || answer == 'N') record->fDebugSuspend = 0;
      }
      if (strstr(option, "verbose") != 0) record->fDebugVerbose = 1;
      break;
    }
    case kNoAOT: record->fNoAOT = 1; break;
    case kNoGC: record->fNoGC = 1; break;
    case kExitCode: record->fExitCodeTrace = 1; break;
    case kStressGC: record->fStressGC = 1; break;
    // Overrides any threshold option, wherever it stood on the line, because the early pass has
    // already finished.
    case kStressJIT: record->fCompileThreshold = 0; break;
    case kMem: record->fMemProfile = 1; break;
    case kRunLibrary: {
      const char* name = option + 4;
      const char* colon = strchr(name, ':');
      // "-Xrunhprof:file=a" gives the library "hprof" and the options "file=a".
      size_t length = colon != 0 ? (size_t)(colon - name) : strlen(name);
      char* library = new char[length + 1];
      memcpy(library, name, length);
      library[length] = 0;
      delete[] record->fRunLibrary;
      record->fRunLibrary = library;
      // The old options are not freed, as they may be the literal "" from EarlyPass. Without a
      // colon they stay as they are, even if they came from an earlier -Xrun.
      if (colon != 0) record->fRunOptions = ooCString_Copy(colon + 1);
      break;
    }
    case kMemFile:
      record->fMemProfile = 1;
      // Not freed first either, because the default name is a literal.
      record->fMemProfileFile = ooCString_Copy(option + 4);
      break;
    case kHelp: ooOptions::PrintHelp(record, programName); return 2;
    case kXHelp: ooOptions::PrintXHelp(record, programName); return 2;
    // The next three repeat early options, but their rows ignore letter case while the early ones
    // do not, so "-XINCGC" takes effect only here.
    case kIncGC: record->fIncrementalGC = 1; break;
    case kClassicGC: record->fGenerationalGC = 0; break;
    case kGenGC: record->fGenerationalGC = 1; break;
    case kBootClassPathNext: *pending = kPendingBootClassPath; break;
    case kBootClassPath:
      delete[] record->fBootClassPath;
      // fLength skips whichever spelling matched, 15 characters for "Xbootclasspath:" or 17 for
      // "Xbootclasspath/a:". Both replace the path held so far.
      record->fBootClassPath = ooCString_Copy(option + row->fLength);
      break;
    // The field starts as a literal in MainPass, so the old value is not freed.
    case kFinalizerName: record->fFinalizerName = ooCString_Copy(option + 15); break;
    case kNothing: break;
    case kNoDynamicCompiler: ooFormat_printf("%s\n", "dynamic compiler not available - ignoring -Xdc option."); break;
    case kNoJIT: ooFormat_printf("%s\n", "JIT compiler not available - ignoring -Xjit option."); break;
    case kNoInline: record->fNoInline = 1; break;
    case kXVerbose: record->fXVerbose = 1; break;
    case kFastLoadJars: record->fFastLoadJars = 1; break;
    case kInvisible: record->fInvisible = 1; break;
    case kVerboseJIT: record->fVerboseJITAll = record->fVerboseJIT = 1; break;
    case kVerboseJITStats: record->fVerboseJITStats = 1; break;
    case kVerboseJITCode: record->fVerboseJITError = record->fVerboseJITCode = 1; break;
    case kVerboseJITError: record->fVerboseJITError = 1; break;
    case kVerboseJITInline: record->fVerboseJITInline = 1; break;
    case kVerboseJITAll:
      record->fVerboseJIT = record->fVerboseJITCode = record->fVerboseJITError = 1;
      record->fVerboseJITStats = record->fVerboseJITInline = record->fVerboseJITAll = 1;
      break;
    case kJail:
      delete[] record->fJailPath;
      record->fJailPath = ooCString_Copy(option + 6);
      break;
    case kVerboseAOT: record->fVerboseAOT = 1; break;
    case kVerboseVerify: record->fVerboseVerify = 1; break;
    case kVerboseDLL: record->fVerboseDLL = 1; break;
    case kVerboseGC: record->fVerboseGC = 1; break;
    // Detail includes the plain GC output, so "-verbose:gc" is not needed beside it.
    case kVerboseGCDetail: record->fVerboseGC = record->fVerboseGCDetail = 1; break;
    case kVerboseJNI: record->fVerboseJNI = 1; break;
    case kVerboseMonitors: record->fVerboseMonitors = 1; break;
    case kVerboseSysMem: record->fVerboseSysMem = 1; break;
    case kVerboseOutOfMemory: record->fVerboseOutOfMemory = 1; break;
    case kVerboseInline: record->fVerboseInline = 1; break;
    case kVerboseExit: record->fVerboseExit = 1; break;
    case kVersion: printVersion(programName); return 2;
    case kShowVersion: printVersion(programName); break;
    case kAssertions: addAssertionOption(record, option); break;
  }
  return -1;
}

// A variable that is set decides either way: "true" in any letter case gives 1, any other text
// gives 0. An unset variable leaves the field alone. MainPass calls this before it reads the
// options, so that -tracecatch, -tracethrow and -traceexit can still switch a trace on when the
// environment says otherwise.
void ooOptions::ReadTraceEnvironment(ooOptions* record) {
  const char* value;
  if ((value = getenv("QUIRN_TRACECATCH")) != 0) record->fTraceCatch = equalsIgnoreCase(value, "true");
  if ((value = getenv("QUIRN_TRACETHROW")) != 0) record->fTraceThrow = equalsIgnoreCase(value, "true");
  if ((value = getenv("QUIRN_STACKTRACEONEXIT")) != 0) record->fTraceExit = equalsIgnoreCase(value, "true");
}

// Stores a copy, so the caller may reuse its text. The first call makes the array from fArgc and
// therefore needs EarlyPass to have run.
void ooOptions::AddArgument(ooOptions* record, const char* text) {
  if (record->fArguments == 0) {
    // Room for every argument after the program name and the class name, and for the
    // manifest's extra arguments.
    int room = record->fArgc > 2 ? record->fArgc - 2 : 0;
    // With fArgc at 5 this gives 3 + 64 = 67 slots.
    record->fArguments = new char*[room + 64];
    record->fArgumentRoom = room + 64;
  }
  if (record->fArgumentCount >= record->fArgumentRoom) {
    // The room is at least 64 from the first call on, so doubling it really makes space.
    int room = record->fArgumentRoom * 2;
    char** grown = new char*[room];
    // Only the pointers move; the texts stay where they are and keep their owner.
    memcpy(grown, record->fArguments, sizeof(char*) * record->fArgumentCount);
    delete[] record->fArguments;
    record->fArguments = grown;
    record->fArgumentRoom = room;
  }
  record->fArguments[record->fArgumentCount++] = ooCString_Copy(text);
}

// Stores the name in slash form: "app.Main" becomes "app/Main". A null name is stored as an empty
// text, which the tests in this code treat as no class.
void ooOptions::SetMainClass(ooOptions* record, const char* name) {
  char* copy = ooCString_Copy(name != 0 ? name : "");
  for (char* p = copy; *p != 0; p++) {
    if (*p == '.') *p = '/';
  }
  // The old name is freed after the copy is complete, so name may point at the current fMainClass.
  delete[] record->fMainClass;
  record->fMainClass = copy;
}

bool ooOptions::SetJarFile(ooOptions* record, const char* name) {
  size_t length = strlen(name);
  // More than 4 means that something must stand before the suffix: ".jar" alone is refused.
  if (length > 4) {
    const char* suffix = name + length - 4;
    if (equalsIgnoreCase(suffix, ".zip") || equalsIgnoreCase(suffix, ".jar") || equalsIgnoreCase(suffix, ".qar")) {
      // Keeps the caller's pointer, not a copy, so the text must live as long as the record.
      // MainPass hands in one of its own copies, which it does not free. Only the name is judged
      // here; the archive is first opened in GetMainClass.
      record->fJarFile = name;
      return true;
    }
  }
  ooFormat_printf("%s is not an executable JAR file.\n", name);
  return false;
}

// A home set through "java.home" wins over the environment. The result is null when neither gives
// one.
const char* ooOptions::GetHome(ooOptions* record) {
  if (record->fHome != 0) return record->fHome;
  return getenv("QUIRNHOME");
}

// Returns 0 to go on, 2 after help, version or usage text, and 1 when the jar file name is
// refused.
int ooOptions::MainPass(ooOptions* record, int argc, char** argv) {
  const char* programName = argc > 0 && argv[0] != 0 ? argv[0] : "";
  record->fFinalizerName = "Finalizer";
  // The pass works on copies, with null entries kept and a closing null as in the caller's array.
  // The record keeps pointers into them, among others the jar name and the assertion switches, so
  // neither the array nor its texts may be freed at the end of the pass.
  char** copies = new char*[argc + 1];
  for (int i = 0; i < argc; i++) copies[i] = argv[i] != 0 ? ooCString_Copy(argv[i]) : 0;
  copies[argc] = 0;
  record->fArgv = copies;
  argv = copies;

  // A text that begins with '?' has no dash and would otherwise be taken as the name of the main
  // class.
  if (argc < 2 || (argc == 2 && argv[1][0] == '?')) {
    ooOptions::PrintUsage(record, programName);
    return 2;
  }
  ooOptions::ReadTraceEnvironment(record);

  ooPending pending = kPendingNone;
  bool afterJar = false;
  for (int i = 1; i < argc; i++) {
    const char* argument = argv[i];
    if (argument == 0) continue;
    // The order of these tests is the grammar. A pending path takes the next argument even if it
    // begins with '-'. Once a class or jar is known, everything after it belongs to the program,
    // dashes included. Only then are options, the jar and the class looked for.
    if (pending == kPendingClassPath) {
      delete[] record->fClassPath;
      record->fClassPath = ooCString_Copy(argument);
    } else if (pending == kPendingBootClassPath) {
      delete[] record->fBootClassPath;
      record->fBootClassPath = ooCString_Copy(argument);
    } else if (pending == kPendingSecureClassPath) {
      // Adds in front, unlike the two paths above, which replace: "-scp b" on top of "a" gives
      // "b:a". The jars that SecondPass put there are therefore kept, after the new entries.
      char* path = (record->fSecureClassPath != 0 && record->fSecureClassPath[0] != 0)
                       ? ooCString_Join(argument, ":", record->fSecureClassPath)
                       : ooCString_Copy(argument);
      delete[] record->fSecureClassPath;
      record->fSecureClassPath = path;
    } else if ((record->fMainClass != 0 && record->fMainClass[0] != 0) || record->fJarFile != 0) {
      ooOptions::AddArgument(record, argument);
    } else if (argument[0] == '-') {
      const char* option = argument + 1;
      const ooMainRow* row = findMainRow(option);
      if (row != 0) {
        int result = applyMain(record, row, option, programName, &pending, &afterJar);
        // Only -1 means go on, so every result from 0 up ends the pass at once and leaves the rest
        // of the line unread.
        if (result >= 0) return result;
        continue;  // an option that takes the next argument leaves it pending
      }
      // No row of the table matches a capital D at the start, so definitions get here untouched. A
      // definition that cannot be stored is reported, but does not end the pass.
      if (option[0] == 'D') {
        defineOrReport(option + 1, option);
      } else if (!record->fNoCmdLineError) {
        // Silenced by -nocmdlineerror only when that stands earlier on the line; an unknown option
        // before it still ends the pass here.
        ooFormat_fdprintf(2, "Unrecognized option: %s\n\n", argument);
        ooOptions::PrintUsage(record, programName);
        return 2;
      }
    } else if (afterJar) {
      // With fJarFile set, the following arguments go to AddArgument, so a second name is not
      // taken as a class.
      if (!ooOptions::SetJarFile(record, argument)) return 1;
      afterJar = false;
    } else {
      ooOptions::SetMainClass(record, argument);
    }
    // The value has been taken, so the wait ends. Options reach the continue above and skip this
    // line; otherwise "-cp" would clear its own wait before the path arrives.
    pending = kPendingNone;
  }

  // A "-Djava.home" definition already gave the home field its own copy.
  if (record->fHome == 0) {
    const char* home = getenv("QUIRNHOME");
    // Going through DefineProperty sets the property and the home field together. Without
    // QUIRNHOME the home becomes "/".
    char* definition = ooCString_Join("java.home=", "", home != 0 ? home : "/");
    ooOptions::DefineProperty(definition);
    delete[] definition;
  }

  // An empty class name counts as none. With -nocmdlineerror the pass returns 0 even so, which
  // means that a result of 0 does not prove that there is something to run.
  bool haveClass = (record->fMainClass != 0 && record->fMainClass[0] != 0) || record->fJarFile != 0;
  if (!haveClass && !record->fNoCmdLineError) {
    ooOptions::PrintUsage(record, programName);
    return 2;
  }
  return 0;
}

// ---------------------------------------------------------------------------------
// The main class of a "-jar" archive, texts and the "-D" handler

const char* ooOptions::GetMainClass(ooOptions* record) {
  // The archive is read only while no class is known. After a successful read the name is stored
  // and later calls return it directly; after a failure each call tries again, prints its message
  // and returns what fMainClass holds, null or empty.
  if ((record->fMainClass == 0 || record->fMainClass[0] == 0) && record->fJarFile != 0) {
    char* name = 0;
    const char* jar = record->fJarFile;
    size_t length = strlen(jar);
    // Only ".qar" picks the other reader; ".jar" and ".zip" both go to the JAR one.
    bool isArchive = length >= 4 && equalsIgnoreCase(jar + length - 4, ".qar");
    bool opened = isArchive ? ooOptions_ReadQARMainClass(record, jar, &name)
                            : ooOptions_ReadJarMainClass(record, jar, &name);
    if (!opened) {
      ooFormat_printf(isArchive ? "%s does not exist or is not a valid QAR file.\n"
                       : "%s does not exist or is not a valid JAR file.\n",
             jar);
    } else if (name == 0) {
      // The archive opened, but the reader found no main class in it.
      ooFormat_printf("%s is not an executable JAR file.\n", jar);
    } else {
      ooOptions::SetMainClass(record, name);
      // SetMainClass has made its own converted copy, so the text allocated by the reader ends
      // here.
      delete[] name;
    }
  }
  return record->fMainClass;
}

// Splits at the first '=', so "a=b=c" defines a as "b=c", and "a" alone gets an empty value. A
// leading "-D" is optional. Null, an empty text and a missing name, as in "=x", are refused with
// false before anything is stored.
bool ooOptions::DefineProperty(const char* text) {
  if (text == 0) return false;
  if (text[0] == '-' && text[1] == 'D') text += 2;
  if (text[0] == 0) return false;
  const char* equals = strchr(text, '=');
  size_t nameLength = equals != 0 ? (size_t)(equals - text) : strlen(text);
  if (nameLength == 0) return false;
  const char* value = equals != 0 ? equals + 1 : "";
  char* name = new char[nameLength + 1];
  memcpy(name, text, nameLength);
  name[nameLength] = 0;
  // The boot library path is the one name whose new value is appended to what is there, separated
  // by ':'.
  bool stored = strcmp(name, "norq.boot.library.path") == 0 ? ooPropertyList_Append(name, value, ":")
                                                            : ooPropertyList_Set(name, value);
  // The three names below have an effect besides the property list, and it takes place whatever
  // stored says.
  ooOptions* record = &ooOptions::sInstance;
  if (strcmp(name, "java.home") == 0) {
    // The home keeps its own copy: the definition's text may be freed or reused.
    char* home = ooCString_Copy(value);
    delete[] record->fHome;
    record->fHome = home;
  } else if (strcmp(name, "java.class.path") == 0) {
    delete[] record->fClassPath;
    // -cp writes the same field, so the later of the two on the command line wins.
    record->fClassPath = ooCString_Copy(value);
  } else if (strcmp(name, "file.separator") == 0) {
    ooPropertyList_SetFileSeparator(value[0]);
  }
  delete[] name;
  return stored;
}

// The name given must be one that ReadTraceEnvironment looks up, or the help promises a switch
// that does nothing.
static void printEnvironmentLine(const char* variable) {
  ooFormat_fdprintf(2, "                      you might also use the environment\n                      %s=true for that purpose\n",
          variable);
}

// Used alone when the command line is wrong or incomplete and as the middle part of PrintHelp. It
// only prints; ending the pass is up to the caller. The help texts go to descriptor 2, so they
// stay apart from a program's standard output.
void ooOptions::PrintUsage(ooOptions* record, const char* programName) {
  ooFormat_fdprintf(2, "usage: %s [-options] class [arguments] or\n", programName);
  ooFormat_fdprintf(2, "usage: %s -jar [-options] jarfile [arguments]\n", programName);
  ooFormat_fdprintf(2, "%s", "\n");
  ooFormat_fdprintf(2, "%s", "where options include:\n");
  ooFormat_fdprintf(2, "%s", "    -? -help          print additional help\n");
  ooFormat_fdprintf(2, "%s", "    -version          print out the build version\n");
  ooFormat_fdprintf(2, "%s", "    -showversion      print the build version and continue\n");
  ooFormat_fdprintf(2, "%s", "    -v -verbose[:aot|dc|dll|gc|gcdetail|inline|jit|jni|monitors|sysmem]\n");
  ooFormat_fdprintf(2, "%s", "                      turn on verbose mode\n");
  ooFormat_fdprintf(2, "%s", "    -D<name>=<value>  set a system property\n");
  ooFormat_fdprintf(2, "%s", "    -verify           verify all classes when read in\n");
  ooFormat_fdprintf(2, "%s", "    -noverify         do not verify any class (class files are verified by default)\n");
  ooFormat_fdprintf(2, "%s", "    -d:[port][,suspend=y/n][verbose], or\n    -debug:[port][,suspend=y/n][verbose]\n"
        "                      start debug server, listening at [port]\n"
        "                      main thread on startup if [,suspend=y] specified\n"
        "                      verbose JDWP commands\n");
  ooFormat_fdprintf(2, "%s", "    -m                read default map file $QUIRNHOME/quirn.map\n");
  ooFormat_fdprintf(2, "%s", "    -map <filename>   read map file <filename>\n");
  ooFormat_fdprintf(2, "%s", "    -traceexit        turn on stacktrace printing on System.exit()\n");
  printEnvironmentLine("QUIRN_STACKTRACEONEXIT");
  ooFormat_fdprintf(2, "%s", "    -tracecatch       print stacktrace when catching all exceptions\n");
  printEnvironmentLine("QUIRN_TRACECATCH");
  ooFormat_fdprintf(2, "%s", "    -tracethrow       print stacktrace when exceptions are thrown\n");
  printEnvironmentLine("QUIRN_TRACETHROW");
  ooFormat_fdprintf(2, "%s", "    -X                print help on non-standard options\n");
  ooFormat_fdprintf(2,
          "    -scp -secureclasspath <directories and zip/jar separated by '%s'>\n"
          "                      list directories in which to look for classes\n"
          "                      and resources these classes are assigned permissions\n"
          "                      based on the current policy file\n",
          ":");
  ooFormat_fdprintf(2,
          "    -cp -classpath <directories and zip/jar/qar files separated by '%s'>\n"
          "                      specify search path for classes and resources\n",
          ":");
  ooFormat_fdprintf(2, "%s", "\n");
}

static const char kHelpRule[] = "===================================================================\n";

// The full help for -help, -h and -?: version and usage, followed by the class path search order,
// which the usage text alone does not show.
void ooOptions::PrintHelp(ooOptions* record, const char* programName) {
  ooFormat_fdprintf(2, "%s", kHelpRule);
  printVersion(programName);
  ooFormat_fdprintf(2, "%s", "\n");
  ooOptions::PrintUsage(record, programName);
  ooFormat_fdprintf(2, "%s", "Note the following classpath search order:\n");
  ooFormat_fdprintf(2, "%s", "  1) boot classpath specified on the command line\n");
  ooFormat_fdprintf(2, "%s", "  2) system classes built into the virtual machine\n");
  ooFormat_fdprintf(2, "%s", "  3) classpath specified on the command line\n");
  ooFormat_fdprintf(2, "  4) if no command line classpath specified, search environment\n     for variable '%s' containing classpath\n",
          "CLASSPATH");
  ooFormat_fdprintf(2, "  5) finally add all jar/zip/qar files in\n     $%s/%s to the classpath.\n", "QUIRNHOME", "Libraries");
  ooFormat_fdprintf(2, "%s", kHelpRule);
}

// Every entry brings its own line ends, and wrapped ones hold a second line indented to the text
// column. The list is separate from the option tables, so a new option shows up here only if it is
// added by hand.
static const char* const sXHelpLines[] = {
  "    -Xnoinline         disable interpreter inlining of methods\n",
  "    -Xnoaot            don't use AOT methods\n",
  "    -Xnosignals        disable override of Linux signal handler\n",
  "    -Xcrashreportdetail\n                       add extra detail to Quirn Crash Reports\n",
  "    -Xdumpunsafe       same function as QUIRN_DUMPUNSAFE\n",
  "    -Xdumpheap         dump heap info when dumping thread stacks\n                       (same as QUIRN_DUMPHEAP environment variable)\n",
  "    -Xcrashreportname=<filename>\n                       set Quirn Crash Report location/filename\n",
  "    -Xdisablecrashreport\n                       disable creation of the Quirn Crash Report\n",
  "    -Xclassicgc        enable classic mark and sweep garbage collection\n",
  "    -Xgengc            enable generational garbage collection\n",
  "    -Xincgc            enable separate thread for garbage collector\n",
  "    -Xnoclassgc        disable class garbage collection\n",
  "    -Xgcyoungsize:<size>\n                       set the young generation heap size\n",
  "    -Xcompactgc        enable heap compaction during GC\n",
  "    -Xcompactratio:<1-100>\n                       compact if largest free block is smaller than N% of free space\n",
  "    -Xgcfreespacedivisor:<1-9>\n                       set the divisor used to determine when GC occurs\n",
  "    -Xnogc             don't do garbage collection\n",
  "    -Xstressgc         do garbage collection on every allocation\n",
  "    -Xprofilesystem    add profiling info to verbose:gcdetail\n",
  "    -Xss<size>         set default thread stack size\n",
  "    -Xms<size>         set initial heap size\n",
  "    -Xmx<size>         set maximum heap size\n",
  "    -Xnms<size>        separate native memory initial heap size\n",
  "    -Xnmx<size>        separate native memory maximum heap size\n",
  "    -Xmonitorcachesize:<size>\n                       set monitor cache size\n",
  "    -Xjail:<path>      set the apparent root directory\n",
  "    -Xfastloadjars     enable fast loading of JAR files\n",
  "    -Xbootclasspath:<directories and zip/jar/qar files separated by ':'>\n                       prepend search path for classes and resources\n",
  "    -Xhexoffset        print bytecode offsets in hex\n",
  "    -Xfullpath         print source files full path\n",
  "    -Xrunhprof[:options]\n                       enable HPROF profiling\n",
  "    -Xproguard         enable ProGuard profiling\n",
  "\n",
};

void ooOptions::PrintXHelp(ooOptions* record, const char* programName) {
  // The lines go through "%s" because they are text, not formats: the one for -Xcompactratio
  // contains "N% of", which would otherwise be read as a conversion.
  for (size_t i = 0; i < sizeof(sXHelpLines) / sizeof(sXHelpLines[0]); i++) ooFormat_fdprintf(2, "%s", sXHelpLines[i]);
}
