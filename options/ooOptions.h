// The VM option record: one instance, filled by three passes over the VM command line
// (early, second, main) and afterwards read field by field by every subsystem.
// The early pass zeroes the record, so the passes run in their fixed order.
#ifndef OO_OPTIONS_H
#define OO_OPTIONS_H

#include "platform/ooTypes.h"

struct ooObject;

struct ooOptions {
  u32 fDebugTransport;       // 0 = socket transport
  u32 fStackSize;            // bytes, 0 = platform default
  u32 fNativeHeapInitial;    // bytes
  u32 fNativeHeapMax;        // bytes
  u32 fHeapInitial;          // bytes
  u32 fHeapMax;              // bytes
  u8 fDisableSmallHeap;
  u32 fGCFreeSpaceDivisor;
  u32 fGCSmallHeapMod;
  u32 fGCYoungSize;          // bytes
  u8 fNoClassGC;
  u8 fCompactGC;
  u8 fCompactGCAggressive;
  u32 fCompactRatio;         // percent
  u32 fCompileThreshold;
  u32 fMonitorCacheSize;     // 0 = resizable pool
  char** fArguments;         // program arguments, room for argc - 2 entries
  char* fMainClass;          // slash form
  const char* fJarFile;      // the argument itself, not copied
  char* fClassPath;
  char* fBootClassPath;
  char* fSecureClassPath;
  const char* fMapFile;
  char* fJailPath;
  char* fHome;               // own copy (new[]) of the "java.home" value
  ooObject* fArgumentArray;  // String[] made by RunMainClass; a global reference
  i32 fArgumentCount;
  i32 fScreenDepth;
  i32 fScreenWidth;
  i32 fScreenHeight;
  u32 fHeartBeatSeconds;     // 0 = off
  u8 fPortrait;
  u8 fLandscape;
  char* fRunLibrary;
  const char* fRunOptions;   // "" when none
  u8 fDebugVerbose;
  u32 fDebugPort;
  u8 fDebug;
  u8 fDebugSuspend;
  u32 fLumitorPort;          // 0 = off; a value outside 1-65535 makes the server fail to bind
  u32 fLumitorAddress;       // IPv4 address in host byte order, 127.0.0.1 unless given
  u8 fVerbose;
  u8 fXVerbose;
  u8 fVerboseJIT;
  u8 fVerboseJITCode;
  u8 fVerboseJITError;
  u8 fVerboseJITStats;
  u8 fVerboseJITInline;
  u8 fVerboseAOT;
  u8 fVerboseJITAll;
  u8 fVerboseJNI;
  u8 fVerboseGC;
  u8 fVerboseGCDetail;
  u8 fVerboseOutOfMemory;
  u8 fVerboseSysMem;
  u8 fVerboseDLL;
  u8 fVerboseVerify;
  u8 fVerboseInline;
  u8 fVerboseExit;
  u8 fInvisible;
  u8 fNoAOT;
  u8 fNoGC;
  u8 fIncrementalGC;
  u8 fGenerationalGC;
  u8 fNoInline;
  u8 fNoSignals;
  u8 fNoSigOnNetClose;
  u8 fDumpHeap;
  u8 fDumpUnsafe;
  char fCrashReportName[2000];  // at most 1,999 characters
  u8 fCrashReportDetail;
  u8 fDisableCrashReport;
  u8 fProfileSystem;
  u8 fProGuard;
  u8 fStressGC;
  u8 fDecimalOffsets;
  u8 fFastLoadJars;
  u8 fVerifyBootClasses;
  u8 fVerifyLoaderClasses;
  u8 fVerifyClassFiles;      // classes read from class files and JARs are verified (1 unless -noverify)
  u8 fStrict;
  u8 fVerifyJNI;
  u8 fVerifyHeap;
  u8 fFullScreen;
  u8 fFullPath;
  u8 fTraceExit;
  u8 fTraceCatch;
  u8 fTraceThrow;
  u8 fExitCodeTrace;
  u8 fMemProfile;
  const char* fMemProfileFile;
  const char* fFinalizerName;
  u8 fVerboseMonitors;
  i32 fArgc;
  char** fArgv;              // argv, then the main pass's copies

  // Kept by the passes themselves.
  u8 fNoCmdLineError;        // "-nocmdlineerror" seen: unknown options ignored
  i32 fArgumentRoom;         // entries allocated in fArguments
  const char* fDebugAddress; // IPv4 text before the port in -debug:<address>:<port>; 0: loopback
  const char** fAssertionOptions;  // -ea, -da, -esa, -dsa and their forms, without the dash, in order
  i32 fAssertionOptionCount;

  static ooOptions sInstance;

  static void EarlyPass(ooOptions* record, int argc, char** argv);
  static void SecondPass(ooOptions* record, int argc, char** argv);
  // 0 go on, 1 bad JAR file name, 2 stop (help, version, usage or unknown option).
  static int MainPass(ooOptions* record, int argc, char** argv);
  static bool ParseSize(ooOptions* record, const char* text, u32* outValue);
  static const char* GetMainClass(ooOptions* record);
  static const char* GetHome(ooOptions* record);
  static void SetMainClass(ooOptions* record, const char* name);
  static bool SetJarFile(ooOptions* record, const char* name);
  static void AddArgument(ooOptions* record, const char* text);
  static void ReadTraceEnvironment(ooOptions* record);
  static void PrintUsage(ooOptions* record, const char* programName);
  static void PrintHelp(ooOptions* record, const char* programName);
  static void PrintXHelp(ooOptions* record, const char* programName);
  // The "-D" handler: true when the definition was accepted.
  static bool DefineProperty(const char* text);
  static void SetDefaultProperties(ooOptions* record);
  // Moves the command-line property list and the class-path fields into java/lang/System's
  // Properties (Hashtable.put); calls into Java and throws what they throw.
  static void PublishUserProperties(ooOptions* record, ooObject* properties);
  static bool IsDebugVerbose(ooOptions* record) { return record->fDebugVerbose != 0; }
};

#endif
