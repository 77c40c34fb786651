// The crash driver and the crash report. Runs inside the crash handler on the faulting
// thread: raw system calls and fixed buffers only, and every lock is tried with a bounded
// wait, so a crash never waits forever. A second fault while the report is written jumps
// back to the first handler's end (re-entry).
#include "platform/ooCrash.h"

#include "engine/ooFrameIterator.h"
#include "launcher/ooVM.h"
#include "memory/ooCollector.h"
#include "memory/ooMemory.h"
#include "options/ooCommandLine.h"
#include "options/ooOptions.h"
#include "platform/ooConfig.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooDebugger.h"
#include "platform/ooFormat.h"
#include "platform/ooRawOutputStream.h"
#include "platform/ooSignal.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadDump.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <setjmp.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <ucontext.h>
#include <unistd.h>

// Turns a fatal signal into a report: ooCrash_Handle writes a short report to standard output and,
// once the VM is started, adds the Java stack, a bounded thread dump and a report file that may
// also cover the heap. A debugger may then be attached, and finish hands the signal on. Meanwhile
// the thread's sCrashKey value points at a jump buffer in the first handler's frame, so a fault
// inside the report enters ooCrash_Handle again, prints a re-entry report and jumps to the end of
// the first one.
ooCrashHooks ooCrash_sHooks;
// Non-null only around the checking collection in heapPart. A nested fault takes it, clears it and
// flushes that stream, because the jump skips the flush that heapPart would have done.
ooOutputStream* volatile ooCrash_sHeapCheckStream;

namespace {

const char kDashes[] = "-------------------------------------------------------------------------";
const u32 kLockWaitMillis = 2000;  // bounded wait for the heap lock and the dump's locks
const char* const kDebuggerCommands[] = {
    "continue", "set pagination off", "where", "info registers", "info args", "info locals", "bt", "list",
    "disassemble", "info threads", "thread apply all bt", "detach", "quit", 0};

// The crash-handler jump buffer of a thread writing a crash report.
pthread_key_t sCrashKey;
pthread_once_t sCrashKeyOnce = PTHREAD_ONCE_INIT;
// Process-wide and not reset: after the first SIGILL with the world stopped, later ones skip the
// report.
volatile sig_atomic_t sIllegalReported;

void makeCrashKey() { pthread_key_create(&sCrashKey, 0); }

OO_CRASH_PATH u64 currentMillis() {
  timeval now;
  gettimeofday(&now, 0);
  return (u64)now.tv_sec * 1000 + (u64)now.tv_usec / 1000;
}

// The thread's name for the report: its name String, its creation name, or "system".
OO_CRASH_PATH void threadName(ooThreadUnix* thread, char* buffer, u32 size) {
  ooString* name = thread != 0 ? ooJThread::GetName(thread) : 0;
  if (name != 0) {
    ooFormat_snprintf(buffer, size, "%S", name);
  } else {
    ooFormat_snprintf(buffer, size, "%s", thread != 0 && thread->fNameText != 0 ? thread->fNameText : "system");
  }
}

// Reads a file line by line with fixed buffers: lines longer than the 1,000-character buffer
// come out in pieces.
struct LineReader {
  i32 fFD;
  char fChunk[1024];
  // fChunk[fStart..fEnd) has been read but not yet handed out; equal values mean that the chunk is
  // used up.
  u32 fStart;
  u32 fEnd;
  bool fEOF;
};

OO_CRASH_PATH bool openLines(LineReader* reader, const char* path) {
  reader->fFD = open(path, O_RDONLY | O_CLOEXEC);
  reader->fStart = reader->fEnd = 0;
  reader->fEOF = false;
  return reader->fFD >= 0;
}

// Copies characters until a newline, a full line buffer or the end of the file, refilling the
// chunk when it runs dry. The newline is kept. False means that nothing was left, so a last line
// without a newline is still returned first.
OO_CRASH_PATH bool nextLine(LineReader* reader, char* line, u32 size) {
  u32 length = 0;
  for (;;) {
    if (reader->fStart == reader->fEnd) {
      if (reader->fEOF) break;
      ssize_t n = read(reader->fFD, reader->fChunk, sizeof(reader->fChunk));
      // An interrupted read is not the end of the file, so it is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        reader->fEOF = true;
        break;
      }
      reader->fStart = 0;
      reader->fEnd = (u32)n;
    }
    char c = reader->fChunk[reader->fStart++];
    line[length++] = c;
    // One place is kept for the NUL: with size 1000 a piece ends at 999 characters, and the next
    // call goes on from there.
    if (c == '\n' || length + 1 >= size) break;
  }
  line[length] = 0;
  return length > 0;
}

OO_CRASH_PATH void lineSection(ooOutputStream* stream, const char* path, const char* title) {
  LineReader reader;
  // A file that cannot be opened leaves out the whole section, title included.
  if (!openLines(&reader, path)) return;
  stream->Printf("%s", title);
  char line[1000];
  while (nextLine(&reader, line, sizeof(line))) stream->Printf("\t%s", line);
  stream->Printf("\n");
  close(reader.fFD);
}

// The first 1,000 bytes of a NUL-separated /proc file; -1 when it cannot be read.
OO_CRASH_PATH i32 readEntries(const char* path, char* buffer, u32 size) {
  i32 fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  u32 length = 0;
  // One read may return less than asked, so reading goes on until the buffer is full or the file
  // ends. A read error keeps what came before it.
  while (length < size - 1) {
    ssize_t n = read(fd, buffer + length, size - 1 - length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    length += (u32)n;
  }
  close(fd);
  // The last entry may be cut at the buffer's end; this NUL keeps the callers' strlen and strchr
  // inside the buffer.
  buffer[length] = 0;
  return (i32)length;
}

// Password option values show as "****", as in the other command lines the VM writes.
OO_CRASH_PATH void commandLineSection(ooOutputStream* stream, i32 pid) {
  char path[64];
  char entries[1001];
  ooFormat_snprintf(path, sizeof(path), "/proc/%d/cmdline", pid);
  i32 length = readEntries(path, entries, sizeof(entries));
  if (length < 0) return;
  stream->Printf("Startup command line:\n");
  bool first = true;
  bool maskNext = false;
  // Steps over each argument's NUL to the next one: the entries "ab" and "c" take 5 bytes and
  // start at 0 and 3. An empty argument moves i by one.
  for (i32 i = 0; i < length; i += (i32)strlen(entries + i) + 1) {
    const char* argument = entries + i;
    const char* equals = strchr(argument, '=');
    bool password = ooCommandLine_IsPasswordOption(argument);
    const char* format = first ? "\t%s " : "%s ";
    // An option without '=' has its value in the next argument, so maskNext carries over one round
    // and that argument is replaced whole.
    if (maskNext) {
      stream->Printf(format, "****");
    } else if (password && equals != 0) {
      // The precision keeps the name and its '=': if "-p=abc" counted as a password option, three
      // characters would be printed and then the stars.
      stream->Printf(first ? "\t%.*s****" : "%.*s****", (int)(equals + 1 - argument), argument);
      stream->Printf(" ");
    } else {
      stream->Printf(format, argument);
    }
    maskNext = password && equals == 0;
    first = false;
  }
  stream->Printf("\n\n");
}

// Names only: values may hold secrets.
OO_CRASH_PATH void environmentSection(ooOutputStream* stream, i32 pid) {
  char path[64];
  char entries[1001];
  ooFormat_snprintf(path, sizeof(path), "/proc/%d/environ", pid);
  i32 length = readEntries(path, entries, sizeof(entries));
  if (length < 0) return;
  stream->Printf("Environment variables:\n");
  for (i32 i = 0; i < length; i += (i32)strlen(entries + i) + 1) {
    const char* entry = entries + i;
    const char* equals = strchr(entry, '=');
    i32 nameLength = equals != 0 ? (i32)(equals - entry) : (i32)strlen(entry);
    stream->Printf("\t%.*s\n", nameLength, entry);
  }
  stream->Printf("\n\n");
}

// Prints the symbol dladdr finds for pc and the distance from it. On re-entry no lookup is made,
// so a fault in dladdr itself cannot repeat.
OO_CRASH_PATH void nativeFrame(ooOutputStream* stream, u32 pc, int reentry) {
  if (reentry) {
    stream->Printf("\nNative stacktrace:\n");
    stream->Printf("\t0x%08X : <unknown> (<unknown>)\n", pc);
    return;
  }
  Dl_info info;
  // dladdr gives 0 when pc lies in no loaded object, as after a call through a wild pointer; the
  // section is then left out.
  if (dladdr((void*)(uintptr_t)pc, &info) == 0) return;
  const char* symbol = info.dli_sname != 0 ? info.dli_sname : "<unknown>";
  const char* file = info.dli_fname != 0 ? info.dli_fname : "<unknown>";
  u32 base = (u32)(uintptr_t)info.dli_saddr;
  stream->Printf("\nNative stacktrace:\n");
  // dli_saddr is null when an object matched but no symbol did, so there is no offset to print.
  // Otherwise pc 0x1010 with base 0x1000 prints as symbol+0x10.
  if (info.dli_saddr == 0 || pc == base) {
    stream->Printf("\t0x%08X : %s (%s)\n", pc, symbol, file);
  } else if (pc > base) {
    stream->Printf("\t0x%08X : %s+0x%0X (%s)\n", pc, symbol, pc - base, file);
  } else {
    stream->Printf("\t0x%08X : %s-0x%0X (%s)\n", pc, symbol, base - pc, file);
  }
}

OO_CRASH_PATH void printJavaStack(ooOutputStream* stream, ooThreadUnix* thread) {
  ooFrameIterator frames(thread);
  frames.PrintStackTrace(stream);
}

bool crashReportEnabled() {
  // Setting the variable to anything, even an empty text, turns the report file off. The report on
  // standard output does not depend on this.
  return getenv("QUIRNCRASHREPORTDISABLED") == 0 && !ooOptions::sInstance.fDisableCrashReport;
}

// The heap listing and a checking collection, only when the heap lock is had in time and no
// other thread has the world stopped.
OO_CRASH_PATH void heapPart(ooOutputStream* stream) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0 || heap->fLock == 0) return;
  ooThreadUnix* self = ooThread_GetCurrent();
  ooThreadUnix* stopper = __atomic_load_n(&ooThreadQueue::sStopper, __ATOMIC_ACQUIRE);
  // This thread being the stopper is no hindrance: it may have crashed inside its own collection.
  if (stopper != 0 && stopper != self) return;
  // Taken before the collection below is requested, so the heading tells whether the crash itself
  // came during one.
  bool collecting = ooMemory_sCollecting == heap;
  if (!ooCriticalSection_TryEnterFor(heap->fLock, kLockWaitMillis)) return;
  if (ooCrash_sHooks.fPrintHeap != 0) ooCrash_sHooks.fPrintHeap(heap, stream);
  stream->Printf("%s\n%s\n%s\n", kDashes,
                 collecting ? "CRASHED DURING GARBAGE COLLECTION - CHECKING STATUS" : "CHECKING HEAP STATUS", kDashes);
  // Puts the heading out before the collection, which may fault on a damaged heap.
  stream->Flush();
  ooCrash_sHeapCheckStream = stream;
  ooMemory::RequestGC(heap, 5);
  ooCrash_sHeapCheckStream = 0;
  ooCriticalSection_Leave(heap->fLock);
  // Reached only when the collection came back: a fault in it jumps out of heapPart, so this text
  // is missing from the report.
  stream->Printf("%s\n%s\n%s\n", kDashes, "HEAP STATUS OK - DUMPING SYSTEM HEAP", kDashes);
  stream->Flush();
}

// Writes the long report into a new file, or to standard output when the file cannot be created.
// The stream is flushed between parts, so that a fault in one part does not hold back the finished
// ones; the jump then drops the parts still to come.
OO_CRASH_PATH void writeReportFile(int signal, siginfo_t* info, void* context, ooThreadUnix* thread) {
  ooOptions* options = &ooOptions::sInstance;
  // The heap part needs the detail option on and the variable unset.
  bool heap = getenv("QUIRNDISABLEHEAPDUMP") == 0 && options->fCrashReportDetail;
  char name[2100];
  ooCrash_ReportName(name, sizeof(name), currentMillis());
  i32 fd = ooCrash_CreateReportFile(name, getenv("QUIRNCRASHREPORTSYNC") != 0);
  ooRawOutputStream stream(fd >= 0 ? fd : STDOUT_FILENO);
  ooCrash_WriteReport(&stream, signal, info, context, 0);
  stream.Flush();
  stream.Printf("\n%s\n", kDashes);
  stream.Flush();
  printJavaStack(&stream, thread);
  stream.Flush();
  stream.Printf("%s\n", kDashes);
  stream.Flush();
  ooJThread::DumpAllThreadsTo(&stream, 1);
  stream.Flush();
  if (ooCrash_sHooks.fGCLogDump != 0 && ooMemory::sJavaHeap != 0) ooCrash_sHooks.fGCLogDump(ooMemory::sJavaHeap, &stream);
  if (heap) heapPart(&stream);
  stream.Flush();
  stream.Printf("%s\n%s\n%s\n", kDashes, "SYSTEM STATUS DUMP COMPLETE", kDashes);
  if (fd >= 0) close(fd);
}

OO_CRASH_PATH void attachDebugger() {
  if (getenv("QUIRNNOGDB") != 0) return;
  char program[1024];
  // readlink writes no NUL, so one byte is held back for the one added below.
  ssize_t length = readlink("/proc/self/exe", program, sizeof(program) - 1);
  if (length <= 0) return;
  program[length] = 0;
  if (ooDebugger_AttachGDB(program, kDebuggerCommands, true)) ooRaw_Puts("GDB already attached");
}

// The end of every crash: the previous handler, then the default action, which the fault
// takes when the handler returns.
OO_CRASH_PATH void finish(int signal, siginfo_t* info, void* context) {
  // The jump buffer lives in ooCrash_Handle's frame, so the key must not outlive that call: a
  // later fault on this thread would jump into a dead frame.
  pthread_setspecific(sCrashKey, 0);
  ooSignal_CallPrevious(signal, info, context);
  ooSignal_SetDefault(signal);
}

}  // namespace

OO_CRASH_PATH const char* ooCrash_SignalName(int signal) {
  switch (signal) {
    case SIGILL: return "Illegal Instruction";
    case SIGABRT: return "Abort";
    case SIGBUS: return "Bus Error";
    case SIGFPE: return "Floating Point Exception";
    case SIGSEGV: return "Segmentation Fault";
    default: return 0;
  }
}

OO_CRASH_PATH void ooCrash_ReportName(char* buffer, u32 size, u64 millis) {
  const char* base = ooOptions::sInstance.fCrashReportName[0] != 0 ? ooOptions::sInstance.fCrashReportName
                                                                    : "QuirnCrashReport";
  const char* override = getenv("QUIRNCRASHREPORT");
  if (override != 0) base = override;
  ooFormat_snprintf(buffer, size, "%s-%08X", base, (u32)millis);
}

OO_CRASH_PATH i32 ooCrash_CreateReportFile(const char* name, bool sync) {
  // O_EXCL and O_NOFOLLOW make the open fail when the name is already taken, even by a link, so no
  // existing file is overwritten. With O_SYNC each write waits for the storage device.
  int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | (sync ? O_SYNC : 0);
  i32 fd;
  do {
    // Readable by the owner alone, since the report shows the command line and memory map.
    fd = open(name, flags, 0600);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

OO_CRASH_PATH void ooCrash_WriteReport(ooOutputStream* stream, int signal, siginfo_t* info, void* context,
                                       int reentry) {
  ooRawOutputStream out(STDOUT_FILENO);
  if (stream == 0) stream = &out;
  stream->Printf("NOR-Q Version %s\nBuild options: %s%s\n", OO_VERSION_STRING, OO_BUILD_OPTIONS,
                 reentry ? " [*** CRASH HANDLER REENTRY ***]" : "");
  stream->Printf("NOR-Q Build name: %s\n", OO_BUILD_NAME);
  ooThreadUnix* thread = ooThread_GetCurrent();
  char name[101];
  threadName(thread, name, sizeof(name));
  const char* signalName = ooCrash_SignalName(signal);
  if (signalName != 0) {
    stream->Printf("%s in thread \"%s\" [0x%08X] ", signalName, name, (u32)(uintptr_t)thread);
  } else {
    stream->Printf("Signal %d in thread \"%s\" [0x%08X] ", signal, name, (u32)(uintptr_t)thread);
  }
  i32 pid = (i32)getpid();
  i32 tid = (i32)syscall(SYS_gettid);
  // On Linux the first thread's id equals the process id, so one number is enough.
  if (tid == pid) {
    stream->Printf("[PID:%d] ", pid);
  } else {
    stream->Printf("[PID:%d TID:%d] ", pid, tid);
  }
  if (context != 0) {
    const greg_t* r = ((ucontext_t*)context)->uc_mcontext.gregs;
    u32 pc = (u32)r[REG_EIP];
    // The first number is the instruction that faulted; the bracketed one is si_addr, which for a
    // segmentation fault is the address it tried to reach.
    stream->Printf("\nPC at exception 0x%08X [0x%08X]\n", pc, info != 0 ? (u32)(uintptr_t)info->si_addr : 0);
    stream->Printf("\tEAX  : 0x%08X   EBX  : 0x%08X\n", (u32)r[REG_EAX], (u32)r[REG_EBX]);
    stream->Printf("\tECX  : 0x%08X   EDX  : 0x%08X\n", (u32)r[REG_ECX], (u32)r[REG_EDX]);
    stream->Printf("\tEDI  : 0x%08X   ESI  : 0x%08X\n", (u32)r[REG_EDI], (u32)r[REG_ESI]);
    stream->Printf("\tEBP  : 0x%08X   ESP  : 0x%08X\n", (u32)r[REG_EBP], (u32)r[REG_ESP]);
    nativeFrame(stream, pc, reentry);
  } else {
    stream->Printf("\nKernel provided no signal context\n");
  }
  stream->Printf("\n");
  char path[64];
  ooFormat_snprintf(path, sizeof(path), "/proc/%d/stat", pid);
  lineSection(stream, path, "Thread status:\n");
  ooFormat_snprintf(path, sizeof(path), "/proc/%d/maps", pid);
  lineSection(stream, path, "Memory map:\n");
  lineSection(stream, "/proc/meminfo", "Memory status:\n");
  commandLineSection(stream, pid);
  environmentSection(stream, pid);
}

OO_CRASH_PATH void ooCrash_Handle(int signal, siginfo_t* info, void* context) {
  ooThreadUnix* self = ooThread_GetCurrent();
  ooThreadUnix* stopper = __atomic_load_n(&ooThreadQueue::sStopper, __ATOMIC_ACQUIRE);
  if (signal == SIGILL && stopper != 0) {
    // Returning would run the instruction again, forever: report once, then end.
    if (!sIllegalReported) {
      sIllegalReported = 1;
      ooCrash_WriteReport(0, signal, info, context, 0);
    }
    ooSignal_CallPrevious(signal, info, context);
    ooSignal_SetDefault(signal);
    return;
  }
  pthread_once(&sCrashKeyOnce, makeCrashKey);
  // Non-null only when this thread faulted while writing its own report. Threads that crash at the
  // same time have values of their own and do not jump into each other's frames.
  sigjmp_buf* first = (sigjmp_buf*)pthread_getspecific(sCrashKey);
  if (first != 0) {
    ooOutputStream* check = ooCrash_sHeapCheckStream;
    // Cleared before the flush, so that a fault inside the flush does not lead to the same flush
    // again.
    ooCrash_sHeapCheckStream = 0;
    if (check != 0) check->Flush();
    ooCrash_WriteReport(0, signal, info, context, 1);
    ooRaw_BeforeJump();
    // The first handler's frame is still live further up this stack; the rest of its report is
    // dropped.
    siglongjmp(*first, 1);
  }
  sigjmp_buf end;
  // The 1 saves the signal mask, which siglongjmp restores. After a jump the result is not 0, so
  // the report and the debugger are skipped and finish runs with the first fault's signal, info
  // and context.
  if (sigsetjmp(end, 1) == 0) {
    // Set only once sigsetjmp has filled the buffer, since any nested fault from here on jumps to
    // it.
    pthread_setspecific(sCrashKey, &end);
    ooRaw_Puts("\n-------------------------------------------------------------------------");
    ooCrash_WriteReport(0, signal, info, context, 0);
    if (ooVM_IsStarted()) {
      ooRawOutputStream out(STDOUT_FILENO);
      ooRaw_Puts("Stack Trace:");
      printJavaStack(&out, self);
      ooRaw_Puts(kDashes);
      ooThreadDump_AllThreadsBounded(&out, kLockWaitMillis);
      // Comes after the output above, so a fault while the file is written cannot keep the stack
      // and thread dump from being tried.
      if (crashReportEnabled()) writeReportFile(signal, info, context, self);
    }
    attachDebugger();
  }
  finish(signal, info, context);
}
