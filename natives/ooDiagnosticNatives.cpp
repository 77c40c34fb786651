// Diagnostic natives of norq/lang/VMSupport. forceCrash faults for real (a store to an
// unmapped address): a signal sent with kill or raise is not a crash and gets no report.
#include "natives/ooDiagnosticNatives.h"

#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"
#include "platform/ooFileIO.h"
#include "platform/ooFormat.h"
#include "platform/ooOutputStream.h"
#include "platform/ooProcessProfiler.h"
#include "threads/ooThreadRecord.h"

#include <unistd.h>

namespace {

// Backs three debugging aids: a thread dump framed by dashed lines, a CPU profile taken between
// two calls, and a deliberate crash. The profiler keeps no state here, since start hands its
// sample to the caller as an integer that stop must get back.
const char kDashes[] = "-------------------------------------------------------------------------\n";

// An address below the lowest page any process may map.
volatile uintptr_t sUnmappedAddress = 0x10;

// Kept out of line so that it has its own frame and a printable address. The volatile pointer and
// store stop the compiler from dropping the write.
__attribute__((noinline, no_sanitize("address", "undefined"))) void crashFunction(u32 p0, u32 p1, u32 p2, u32 p3) {
  *(volatile u32*)sUnmappedAddress = p0 ^ p1 ^ p2 ^ p3;
}

}  // namespace

void ooVMSupport_dumpThreads(ooString* fileName, i32 flag) {
  char name[1024];
  const char* path = 0;
  if (fileName != 0) {
    char* text = ooString_GetUTFChars(fileName, name, sizeof(name), 0, 1);
    path = text;
    ooFDOutputStream stream(path);
    // The text is freed only when it did not land in the stack buffer, and before the open check
    // so that a failed open releases it too.
    if (text != name) ooMemory_Free(text);
    if (!stream.IsOpen()) return;
    stream.Write(kDashes, sizeof(kDashes) - 1);
    ooJThread::DumpAllThreadsTo(&stream, 0);
    stream.Write(kDashes, sizeof(kDashes) - 1);
    return;
  }
  ooFDOutputStream stream(STDOUT_FILENO);
  stream.Flush();
  stream.Write(kDashes, sizeof(kDashes) - 1);
  stream.Flush();
  ooJThread::DumpAllThreadsTo(&stream, 0);
  stream.Flush();
  stream.Write(kDashes, sizeof(kDashes) - 1);
  stream.Flush();
}

// The cast keeps the whole address only where pointers are 32 bits wide.
i32 ooVMSupport_processProfilerStart() { return (i32)(uintptr_t)ooProcessProfiler_Start(); }

void ooVMSupport_processProfilerStop(i32 handle) {
  if (handle != 0) ooProcessProfiler_Stop((ooProcessSample*)(uintptr_t)handle);
}

void ooVMSupport_forceCrash() {
  volatile int local = 0;
  u8* block = new u8[1];
  ooFormat_printf("forcing crashing for debugging purposes.\n");
  ooFormat_printf(" crashFunction=%p, return address close to=%p, param0=%p, sample heap address: %p., stack: %p\n",
                  (void*)crashFunction, (void*)ooVMSupport_forceCrash, (void*)0x11111111, (void*)block,
                  (void*)&local);
  // The four values XOR to 0x44444444, the word crashFunction tries to store.
  crashFunction(0x11111111, 0x22222222, 0x33333333, 0x44444444);
  delete[] block;
}
