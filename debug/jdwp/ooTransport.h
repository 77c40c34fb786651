// Debugger transports: a byte channel with a connection life cycle. Failures are thrown as an
// ooTransportException (operator new) with kCatchTypeTransport; the catcher deletes it. Every
// blocking call leaves "Thread::MustComplete" around it.
#ifndef OO_TRANSPORT_H
#define OO_TRANSPORT_H

#include "platform/ooTypes.h"

// Codes besides the system error numbers.
enum {
  kTransportClosed = 0,         // the debugger closed its end
  kTransportBindFailed = 99,    // set-up of the listening socket at bind (or a bad address/port)
  kTransportAborted = 103,      // these three, like every error, end the session only
  kTransportReset = 104,
  kTransportNoBuffers = 105,
  kTransportBadHandshake = 106,
  kTransportBadLength = 90,     // a packet length below 11 or above the input limit
};

struct ooTransportException {
  u32 fCode;
  explicit ooTransportException(u32 code) : fCode(code) {}
};

// Throws a new exception with the code.
void ooTransport_Throw(u32 code) __attribute__((noreturn));

// No data, no virtual destructor: a transport lives until the process ends.
class ooTransport {
 public:
  virtual void PreAccept() = 0;
  virtual void Close() = 0;
  virtual void Accept() = 0;
  virtual const char* GetName() = 0;
  virtual int Available() = 0;
  // Exactly count bytes, then a NUL at buffer[count].
  virtual void Read(u8* buffer, u32 count) = 0;
  virtual void ReadBytes(u8* buffer, u32 count) = 0;
  virtual void WriteString(const char* text) = 0;
  virtual void WriteBytes(const u8* buffer, u32 count) = 0;
  virtual bool IsConnected() = 0;
  // Milliseconds a read may wait for its next byte before it fails with ETIMEDOUT; 0 waits
  // without a limit. The handshake is read with a limit, commands without.
  virtual void SetReadTimeout(u32 milliseconds) {}
  // The pause between two connections: half a second. A transport that sees a debugger waiting
  // to connect ends it at once, so that connections given up in numbers never delay the next.
  virtual void PauseBeforeAccept();
};

// Half a second, resumed after a signal.
void ooTransport_PauseHalfSecond();

// TCP: listens on address:port (127.0.0.1 unless an address is given) from the first Accept
// on; the listening socket stays open between debuggers. While a session is open (its reads
// have no time-out), a reader also watches the listening socket and closes every further
// connection at once: one debugger at a time, and nobody waits in the backlog for a session
// that may last for hours. During a handshake (read with its time-out) newcomers wait in the
// backlog for their turn: a connection given up halfway must not cost the next its own.
class ooSocketTransport : public ooTransport {
 public:
  // address: dotted IPv4 text, 0 for the loopback address. Prints the port line.
  ooSocketTransport(int port, const char* address);
  void PreAccept() override;
  void Close() override;
  void Accept() override;
  const char* GetName() override;
  int Available() override;
  void Read(u8* buffer, u32 count) override;
  void ReadBytes(u8* buffer, u32 count) override;
  void WriteString(const char* text) override;
  void WriteBytes(const u8* buffer, u32 count) override;
  bool IsConnected() override { return fConnection != -1; }
  void SetReadTimeout(u32 milliseconds) override { fReadTimeout = milliseconds; }
  void PauseBeforeAccept() override;

  int fConnection;        // -1 when none
  int fServer;            // -1 until set up
  int fPort;
  const char* fAddress;   // 0: loopback
  u32 fReadTimeout;       // ms, 0: none

 private:
  void WaitReadable(int connection, u64 deadline);
};

// No serial line here: every operation does nothing and it never connects.
class ooSerialTransport : public ooTransport {
 public:
  ooSerialTransport(const char* portName, int baudRate);
  void PreAccept() override {}
  void Close() override {}
  void Accept() override {}
  const char* GetName() override;
  int Available() override { return 0; }
  void Read(u8* buffer, u32 count) override;
  void ReadBytes(u8* buffer, u32 count) override {}
  void WriteString(const char* text) override;
  void WriteBytes(const u8* buffer, u32 count) override {}
  bool IsConnected() override { return fConnected != 0; }

  char* fPortName;  // owned copy; "COM1" when none is given
  int fBaudRate;
  u8 fConnected;    // nothing sets it
};

// An in-memory transport for tests: reads come from a byte block, writes go to a growing block
// (malloc). A read past the input throws code 0 like a closed connection.
class ooMemoryTransport : public ooTransport {
 public:
  ooMemoryTransport();
  void SetInput(const u8* bytes, u32 length);
  void PreAccept() override {}
  void Close() override { fConnected = 0; }
  void Accept() override { fConnected = 1; }
  const char* GetName() override { return "memory"; }
  int Available() override { return (int)(fInputLength - fInputPosition); }
  void Read(u8* buffer, u32 count) override;
  void ReadBytes(u8* buffer, u32 count) override;
  void WriteString(const char* text) override;
  void WriteBytes(const u8* buffer, u32 count) override;
  bool IsConnected() override { return fConnected != 0; }

  const u8* fInput;
  u32 fInputLength;
  u32 fInputPosition;
  u8* fOutput;
  u32 fOutputLength;
  u32 fOutputCapacity;
  u8 fConnected;
};

#endif
