// Fuzz target of the debug server's command handling: the input is a stream of JDWP command
// packets, received through an in-memory transport and handed to the dispatcher one by one
// until the input runs out, on a VM world holding the debug-server test classes. Every reply
// must be framed (length at least 11, flags 0x80, the replies tiling the output exactly);
// nothing may read or write outside what it was given. After each input the Dispose work runs,
// so that every input starts from no requests and IDs numbered from 1.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "classes/ooClassPath.h"
#include "classes/ooClassSource.h"
#include "classes/ooDirectoryEntry.h"
#include "classes/ooNameSpace.h"
#include "debug/jdwp/ooDebugServer.h"
#include "debug/jdwp/ooJDWPPacket.h"
#include "debug/jdwp/ooJDWPValue.h"
#include "debug/jdwp/ooTransport.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooRegisters.h"
#include "tests/fuzz/fuzz_world.h"

namespace {

ooMemoryTransport* sTransport;

// Reads and handles packets until the transport throws (the input is used up or a length is
// refused) or VirtualMachine.Exit asks to stop.
void serve() {
  for (;;) {
    ooJDWPPacket packet(sTransport);
    i32 exitCode = 0;
    if (ooDebugServer::ProcessPacket(0, &packet, &exitCode)) return;
  }
}

void runCaught(void (*body)()) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    body();
    ooCatchHandler_Pop(&handler);
    return;
  }
  ooCatchHandler_Pop(&handler);
  if (ooCatchHandler_IsType(&handler, kCatchTypeTransport)) {
    delete (ooTransportException*)handler.fValue;
  } else if (!ooCatchHandler_IsType(&handler, kCatchTypeObject)) {
    fprintf(stderr, "unexpected throw of %s\n", handler.fType != 0 ? handler.fType : "(no tag)");
    abort();
  }
}

void checkReplies(const u8* output, u32 length) {
  u32 at = 0;
  while (at < length) {
    if (length - at < kJDWPHeaderSize) abort();
    u32 size = (u32)output[at] << 24 | (u32)output[at + 1] << 16 | (u32)output[at + 2] << 8 | output[at + 3];
    if (size < kJDWPHeaderSize || size > length - at || output[at + 8] != 0x80) abort();
    at += size;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ooNameSpace* nameSpace = StartFuzzWorld("-Xmx64M");
  ooDirectoryEntry* entry = new ooDirectoryEntry();
  entry->Open(QUIRN_JDWP_FUZZ_CLASSES, nameSpace);
  ooClassPath::Add(&nameSpace->fClassPath, new ooDirectoryClassSource(entry, false), false);
  runCaught([] { ooNameSpace::LoadClass(ooNameSpace::sInstance, "Main", 0, 1, 1, 0, 1, 0); });
  if (ooNameSpace::FindLoadedClassByName(nameSpace, "Main") == 0) abort();
  ooDebugServer::sIDTable = new ooObjectIDTable;
  sTransport = new ooMemoryTransport();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  sTransport->SetInput(data, (u32)size);
  runCaught(serve);
  checkReplies(sTransport->fOutput, sTransport->fOutputLength);
  runCaught(ooDebugServer::Dispose);
  return 0;
}
