// Crash reports: the driver run by the crash handler and the report's system-status
// sections. Everything here writes with raw system calls into fixed buffers: no allocation, no
// stdio, no MustComplete or suspend check. Locks are only tried with a bounded wait.
#ifndef OO_CRASH_H
#define OO_CRASH_H

#include "platform/ooTypes.h"

#include <signal.h>

class ooOutputStream;
class ooMemory;

// The collectors' diagnostics the crash report and the SIGQUIT dump print: ooGCLog_Dump,
// ooMemory::PrintHeap and ooMemory_WriteMemoryProfile. Each entry is 0 until start-up wires
// it; a 0 entry leaves its section out.
struct ooCrashHooks {
  void (*fGCLogDump)(ooMemory* heap, ooOutputStream* stream);
  void (*fPrintHeap)(ooMemory* heap, ooOutputStream* stream);
  void (*fWriteMemoryProfile)(int detail, int xml, const char* baseName);
};
extern ooCrashHooks ooCrash_sHooks;

// The stream a heap check run by the crash report writes to; 0 outside that check.
extern ooOutputStream* volatile ooCrash_sHeapCheckStream;

// The report header and system status: stream 0 is standard output; reentry marks a report
// written for a crash inside the crash report.
void ooCrash_WriteReport(ooOutputStream* stream, int signal, siginfo_t* info, void* context, int reentry);
// The crash driver (runs on the faulting thread inside the crash handler).
void ooCrash_Handle(int signal, siginfo_t* info, void* context);

// "Segmentation Fault", ... or 0 for a signal reported by number.
const char* ooCrash_SignalName(int signal);
// The crash report's file name "%s-%08lX" into buffer: QUIRNCRASHREPORT, else the
// -Xcrashreportname value, else "QuirnCrashReport", and the low 32 bits of millis.
void ooCrash_ReportName(char* buffer, u32 size, u64 millis);
// Creates the report file: new, not through a symbolic link, mode 0600. -1 when it cannot.
i32 ooCrash_CreateReportFile(const char* name, bool sync);

#endif
