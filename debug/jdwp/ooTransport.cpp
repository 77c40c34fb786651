// Debugger transports; see the header.
#include "debug/jdwp/ooTransport.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "options/ooOptions.h"
#include "platform/ooFormat.h"
#include "platform/ooIO.h"
#include "threads/ooThread.h"

// Moves bytes between the VM and a debugger over TCP, or to and from memory blocks; the serial
// variant transfers nothing. Failures leave as thrown codes, not as results, so callers need a
// catch handler. For sockets, Accept sets fConnection and Close resets it, while reads and writes
// work on a copy and compare it again after blocking, which is how they notice a Close made
// meanwhile. ReadBytes first waits in WaitReadable, where the listening socket can be watched too,
// and then receives without blocking.
void ooTransport_Throw(u32 code) {
  ooTransportException* exception = new ooTransportException(code);
  ooCatchHandler_Throw(kCatchTypeTransport, exception);
}

// A blocking call is made outside "Thread::MustComplete"; pending suspensions are honoured
// afterwards.
struct ooBlockingCall {
  // Levels the constructor released, given back by End. There is no destructor, so End must be
  // called on each path, before any throw; callers copy errno first because End may change it.
  int fLevels;
  ooBlockingCall() : fLevels(ooThread_ReleaseMustComplete()) {}
  void End() {
    if (fLevels > 0) ooThread_RestoreMustComplete(fLevels);
    ooThread_CheckSuspendAndException();
  }
};

ooSocketTransport::ooSocketTransport(int port, const char* address)
    : fConnection(-1), fServer(-1), fPort(port), fAddress(address), fReadTimeout(0) {
  if (ooOptions::sInstance.fDebug) {
    ooFormat_printf("[JDWP] Debug server running at port %d ...\n", port);
    fflush(stdout);
  }
  in_addr parsed;
  if (address != 0 && inet_pton(AF_INET, address, &parsed) == 1 && (ntohl(parsed.s_addr) >> 24) != 127) {
    ooFormat_fdprintf(2, "[JDWP] Warning: the debug server listens on %s, reachable from other machines\n", address);
  }
}

void ooTransport_PauseHalfSecond() {
  for (;;) {
    // Set anew each round, since select may modify it; a signal therefore starts the full half
    // second again.
    timeval wait = {0, 500000};
    int levels = ooThread_ReleaseMustComplete();
    int result = select(0, 0, 0, 0, &wait);
    int error = errno;
    if (levels > 0) ooThread_RestoreMustComplete(levels);
    if (result >= 0 || error != EINTR) break;
  }
}

void ooTransport::PauseBeforeAccept() { ooTransport_PauseHalfSecond(); }

void ooSocketTransport::PreAccept() {}

void ooSocketTransport::Close() {
  if (fConnection == -1) return;
  int old = fConnection;
  // Cleared before the descriptor is closed, so that a reader or writer waking up sees the change
  // and does not carry on with a number the system may already have reused.
  fConnection = -1;
  ooBlockingCall call;
  ooIO_CloseInterruptible(old);
  call.End();
}

// Set-up of the listening socket; a failed step leaves fServer at -1 so that the next Accept
// starts again. A port outside 1-65535 or an address that is no IPv4 address fails as a bind.
static int listenOn(int port, const char* address, u32* outCode) {
  sockaddr_in where;
  memset(&where, 0, sizeof(where));
  where.sin_family = AF_INET;
  where.sin_port = htons((u16)port);
  where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The range test comes before the port is relied on, as the u16 cast above would turn 65537 into
  // 1. Without an address the loopback default stays in place.
  if (port < 1 || port > 65535 || (address != 0 && inet_pton(AF_INET, address, &where.sin_addr) != 1)) {
    *outCode = kTransportBindFailed;
    return -1;
  }
  ooBlockingCall call;
  int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int error = errno;
  call.End();
  if (server < 0) {
    *outCode = (u32)error;
    return -1;
  }
  // Lets a restarted VM bind the port while old connections on it are still in TIME_WAIT.
  int on = 1;
  if (setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0) {
    *outCode = (u32)errno;
    close(server);
    return -1;
  }
  ooBlockingCall bindCall;
  int bound = bind(server, (sockaddr*)&where, sizeof(where));
  bindCall.End();
  if (bound != 0) {
    close(server);
    *outCode = kTransportBindFailed;
    return -1;
  }
  ooBlockingCall listenCall;
  int listening = listen(server, 128);
  error = errno;
  listenCall.End();
  if (listening != 0) {
    close(server);
    *outCode = (u32)error;
    return -1;
  }
  return server;
}

void ooSocketTransport::Accept() {
  if (fServer == -1) {
    u32 code = 0;
    int server = listenOn(fPort, fAddress, &code);
    if (server < 0) ooTransport_Throw(code);
    // Stored only once bind and listen have both succeeded, so fServer is either -1 or ready for
    // accept.
    fServer = server;
  }
  int connection;
  int error;
  do {
    // A new object per round: after a signal the thread takes its levels back and honours
    // suspensions before it accepts again.
    ooBlockingCall call;
    ooIO_SetBlockingOwner(fServer, false);
    connection = accept4(fServer, 0, 0, SOCK_CLOEXEC);
    error = errno;
    ooIO_SetBlockingOwner(fServer, true);
    call.End();
  } while (connection < 0 && error == EINTR);
  if (connection < 0) ooTransport_Throw((u32)error);
  fConnection = connection;
}

const char* ooSocketTransport::GetName() {
  static char sName[16];
  if (sName[0] == 0) snprintf(sName, sizeof(sName), "%d", fPort);
  return sName;
}

int ooSocketTransport::Available() {
  int count = 0;
  // No connection and a failed query also give 0, so 0 does not tell whether the debugger is still
  // there.
  if (fConnection == -1 || ioctl(fConnection, FIONREAD, &count) != 0) return 0;
  return count;
}

static u64 monotonicMillis() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (u64)now.tv_sec * 1000 + (u64)now.tv_nsec / 1000000;
}

// Half a second, or less when a connection waits on the listening socket (without one: the
// plain pause, e.g. after a failed set-up).
void ooSocketTransport::PauseBeforeAccept() {
  if (fServer == -1) {
    ooTransport_PauseHalfSecond();
    return;
  }
  u64 deadline = monotonicMillis() + 500;
  for (;;) {
    u64 now = monotonicMillis();
    if (now >= deadline) return;
    pollfd watched;
    watched.fd = fServer;
    watched.events = POLLIN;
    watched.revents = 0;
    ooBlockingCall call;
    // Waits only for what is left: after a signal at 200 ms, the next poll gets 300. The waiting
    // connection is left for Accept to take.
    int ready = poll(&watched, 1, (int)(deadline - now));
    int error = errno;
    call.End();
    if (ready > 0 || (ready < 0 && error != EINTR)) return;
  }
}

// A connection that arrives while one is open is accepted and closed: the client sees the end
// of its connection at once instead of waiting unanswered.
static void refuseNewcomer(int server) {
  int newcomer = accept4(server, 0, 0, SOCK_CLOEXEC | SOCK_NONBLOCK);
  if (newcomer >= 0) close(newcomer);
}

// Waits until the connection has bytes (or an error or end) to read; a newcomer on the
// listening socket meanwhile is refused. Throws ETIMEDOUT past the read time-out.
void ooSocketTransport::WaitReadable(int connection, u64 deadline) {
  for (;;) {
    pollfd watched[2];
    watched[0].fd = connection;
    watched[0].events = POLLIN;
    watched[0].revents = 0;
    // Newcomers are refused only in a session; a handshake's reads have a deadline.
    bool refusing = deadline == 0 && fServer != -1;
    watched[1].fd = fServer;
    watched[1].events = POLLIN;
    watched[1].revents = 0;
    int wait = -1;
    if (deadline != 0) {
      u64 now = monotonicMillis();
      if (now >= deadline) ooTransport_Throw(ETIMEDOUT);
      wait = (int)(deadline - now);
    }
    ooBlockingCall call;
    ooIO_SetBlockingOwner(connection, false);
    // The second entry is always filled in but passed only when refusing; otherwise newcomers stay
    // in the backlog.
    int ready = poll(watched, refusing ? 2 : 1, wait);
    int error = errno;
    ooIO_SetBlockingOwner(connection, true);
    call.End();
    // Checked before the poll result, because after a Close the events no longer concern a
    // connection of this transport.
    if (fConnection != connection) ooTransport_Throw(EBADF);
    if (ready < 0 && error != EINTR) ooTransport_Throw((u32)error);
    if (ready <= 0) continue;
    if (refusing && (watched[1].revents & POLLIN) != 0) refuseNewcomer(fServer);
    // Hang-up and error events return as well, leaving recv to report the cause. A newcomer alone
    // keeps the loop waiting.
    if (watched[0].revents != 0) return;
  }
}

void ooSocketTransport::ReadBytes(u8* buffer, u32 count) {
  u32 done = 0;
  // One deadline covers all count bytes, so data trickling in does not extend it. 0 means no limit
  // and also switches on the refusing of newcomers.
  u64 deadline = fReadTimeout != 0 ? monotonicMillis() + fReadTimeout : 0;
  while (done < count) {
    int connection = fConnection;
    if (connection == -1) ooTransport_Throw(EBADF);
    WaitReadable(connection, deadline);
    ooBlockingCall call;
    ssize_t got = recv(connection, buffer + done, count - done, MSG_DONTWAIT);
    int error = errno;
    call.End();
    // Readiness can be gone by the time of recv; EAGAIN then goes back to the wait, where the
    // deadline and the listening socket are watched, unless the connection was closed.
    if (got < 0 && (error == EINTR || error == EAGAIN) && fConnection == connection) continue;
    if (got < 0) ooTransport_Throw((u32)error);
    if (got == 0) ooTransport_Throw(kTransportClosed);
    done += (u32)got;
  }
}

void ooSocketTransport::Read(u8* buffer, u32 count) {
  ReadBytes(buffer, count);
  // The buffer must have room for count + 1 bytes.
  buffer[count] = 0;
}

// MSG_NOSIGNAL: a debugger gone away is an error number, not SIGPIPE.
void ooSocketTransport::WriteBytes(const u8* buffer, u32 count) {
  u32 done = 0;
  while (done < count) {
    int connection = fConnection;
    if (connection == -1) ooTransport_Throw(EBADF);
    ooBlockingCall call;
    ooIO_SetBlockingOwner(connection, false);
    ssize_t sent = send(connection, buffer + done, count - done, MSG_NOSIGNAL);
    int error = errno;
    ooIO_SetBlockingOwner(connection, true);
    call.End();
    if (sent < 0 && error == EINTR && fConnection == connection) continue;
    if (sent < 0) ooTransport_Throw((u32)error);
    // send may take only part: with 60 of 100 bytes sent, the next round sends 40 from offset 60.
    // The read time-out does not apply here.
    done += (u32)sent;
  }
}

void ooSocketTransport::WriteString(const char* text) { WriteBytes((const u8*)text, (u32)strlen(text)); }

ooSerialTransport::ooSerialTransport(const char* portName, int baudRate) : fBaudRate(baudRate), fConnected(0) {
  const char* name = portName != 0 ? portName : "COM1";
  fPortName = new char[strlen(name) + 1];
  strcpy(fPortName, name);
}

const char* ooSerialTransport::GetName() {
  static char sName[64];
  if (sName[0] == 0) snprintf(sName, sizeof(sName), "%s:%d", fPortName, fBaudRate);
  return sName;
}

void ooSerialTransport::Read(u8* buffer, u32 count) {
  ReadBytes(buffer, count);
  // ReadBytes is empty for this transport, so the bytes before the NUL keep their old contents and
  // nothing is thrown.
  buffer[count] = 0;
}

void ooSerialTransport::WriteString(const char* text) { WriteBytes((const u8*)text, (u32)strlen(text)); }

ooMemoryTransport::ooMemoryTransport()
    : fInput(0), fInputLength(0), fInputPosition(0), fOutput(0), fOutputLength(0), fOutputCapacity(0),
      fConnected(1) {}

void ooMemoryTransport::SetInput(const u8* bytes, u32 length) {
  // The block is borrowed, not copied, and must outlive the reads. Earlier output is dropped, but
  // its storage is kept for reuse.
  fInput = bytes;
  fInputLength = length;
  fInputPosition = 0;
  fOutputLength = 0;
  fConnected = 1;
}

void ooMemoryTransport::ReadBytes(u8* buffer, u32 count) {
  // Comparing with the remainder avoids overflow in a sum. With 2 bytes left, a read of 3 copies
  // nothing, uses up the input and throws.
  if (count > fInputLength - fInputPosition) {
    fInputPosition = fInputLength;
    ooTransport_Throw(kTransportClosed);
  }
  memcpy(buffer, fInput + fInputPosition, count);
  fInputPosition += count;
}

void ooMemoryTransport::Read(u8* buffer, u32 count) {
  ReadBytes(buffer, count);
  buffer[count] = 0;
}

void ooMemoryTransport::WriteBytes(const u8* buffer, u32 count) {
  if (fOutputLength + count > fOutputCapacity) {
    // Doubling keeps reallocations rare: a first write of 11 bytes reserves 86.
    u32 capacity = (fOutputLength + count) * 2 + 64;
    u8* grown = (u8*)realloc(fOutput, capacity);
    if (grown == 0) abort();
    fOutput = grown;
    fOutputCapacity = capacity;
  }
  memcpy(fOutput + fOutputLength, buffer, count);
  fOutputLength += count;
}

void ooMemoryTransport::WriteString(const char* text) { WriteBytes((const u8*)text, (u32)strlen(text)); }
