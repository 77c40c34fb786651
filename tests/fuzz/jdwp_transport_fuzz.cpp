// Fuzz target of the debug server's socket transport: the input is what a debugger sends over
// one connection (the handshake, then command packets), written into the far end of a socket
// pair whose near end the TCP transport takes as its connection; the far end is then shut for
// writing, as a debugger that hangs up. The server's steps run as for a connection: the
// handshake read with its time-out, then packets read and handled until the transport throws
// or VirtualMachine.Exit asks to stop, then the Dispose work. What comes back must be the
// handshake's echo followed by framed replies (length at least 11, flags 0x80, tiling it).
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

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

ooSocketTransport* sTransport;
ooDebugServer* sServer;
int sFarEnd = -1;
std::string* sReceived;

// Everything the far end can read now.
void drain() {
  char buffer[4096];
  for (;;) {
    ssize_t got = recv(sFarEnd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got <= 0) return;
    sReceived->append(buffer, (size_t)got);
  }
}

void session() {
  sTransport->SetReadTimeout(10000);
  ooDebugServer::Handshake(sServer);
  sTransport->SetReadTimeout(0);
  drain();
  for (;;) {
    ooJDWPPacket packet(sTransport);
    i32 exitCode = 0;
    bool stop = ooDebugServer::ProcessPacket(sServer, &packet, &exitCode);
    drain();
    if (stop) return;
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

void checkReceived() {
  const std::string& got = *sReceived;
  if (got.empty()) return;  // the handshake failed
  if (got.compare(0, 14, "JDWP-Handshake") != 0) abort();
  size_t at = 14;
  while (at < got.size()) {
    if (got.size() - at < kJDWPHeaderSize) abort();
    const u8* header = (const u8*)got.data() + at;
    u32 size = (u32)header[0] << 24 | (u32)header[1] << 16 | (u32)header[2] << 8 | header[3];
    if (size < kJDWPHeaderSize || size > got.size() - at || header[8] != 0x80) abort();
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
  sTransport = new ooSocketTransport(0, 0);
  sServer = new ooDebugServer(0, sTransport, 0);
  sServer->fOwner = sServer;
  sReceived = new std::string();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) abort();
  // Buffers for the input (libFuzzer's inputs are a few kilobytes; what does not fit is cut)
  // and for any one reply, so that neither end ever waits for the other.
  int buffer = 1 << 20;
  for (int i = 0; i < 2; i++) {
    setsockopt(ends[i], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    setsockopt(ends[i], SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
  }
  size_t sent = 0;
  while (sent < size) {
    ssize_t wrote = send(ends[1], data + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (wrote <= 0) break;
    sent += (size_t)wrote;
  }
  shutdown(ends[1], SHUT_WR);
  sFarEnd = ends[1];
  sReceived->clear();
  sTransport->fConnection = ends[0];
  runCaught(session);
  drain();
  checkReceived();
  sTransport->Close();
  runCaught(ooDebugServer::Dispose);
  close(ends[1]);
  return 0;
}
