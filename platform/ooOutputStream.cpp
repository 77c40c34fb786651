// Text output streams over descriptors. All text passes through ooOutputStream_Format,
// the single place where the streams meet the VM's formatter.
#include "platform/ooOutputStream.h"

#include "platform/ooFileIO.h"
#include "platform/ooFormat.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

// Formats text and carries it to a descriptor. Printf wraps its arguments for VPrintf, which
// formats into a stack buffer through this function and passes the result to the virtual Write, so
// a subclass changes the destination by overriding Write alone. The descriptor streams open their
// file in the constructor and give it up in Close, with -1 marking a stream that discards its
// output. A formatter result of -1 becomes 0 here, so callers can use the count as a length.
u32 ooOutputStream_Format(char* buffer, u32 size, const char* format, va_list args) {
  i32 count = ooFormat_vsnprintf(buffer, size, format, args);
  return count < 0 ? 0 : (u32)count;
}

void ooOutputStream::Write(const void* buffer, u32 length) {}

void ooOutputStream::Flush() {}

void ooOutputStream::Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  VPrintf(format, args);
  va_end(args);
}

void ooOutputStream::VPrintf(const char* format, va_list args) {
  char text[kOutputStreamBufferSize];
  u32 length = ooOutputStream_Format(text, sizeof text, format, args);
  Write(text, length);
}

// ---- Descriptor streams

ooFDOutputStream::ooFDOutputStream(i32 fd) : fDescriptor(fd) {}

ooFDOutputStream::ooFDOutputStream(const char* path) : fDescriptor(-1) { OpenWithFallback(path, "w+", -1); }

ooFDOutputStream::ooFDOutputStream(const char* path, bool sync) : fDescriptor(-1) {
  OpenWithFallback(path, sync ? "w+s" : "w+", -1);
}

ooFDOutputStream::ooFDOutputStream(const char* path, i32 fallbackFD) : fDescriptor(-1) {
  OpenWithFallback(path, "w+", fallbackFD);
}

ooFDOutputStream::ooFDOutputStream(const char* path, i32 fallbackFD, bool sync) : fDescriptor(-1) {
  OpenWithFallback(path, sync ? "w+s" : "w+", fallbackFD);
}

ooFDOutputStream::~ooFDOutputStream() { Close(); }

// Closes nothing first, so it suits constructors, where fDescriptor is still -1. A fallback above
// 2 becomes the stream's own and is closed with it.
void ooFDOutputStream::OpenWithFallback(const char* path, const char* mode, i32 fallbackFD) {
  fDescriptor = path != 0 ? ooFileIO_Open(path, mode) : -1;
  if (fDescriptor == -1) fDescriptor = fallbackFD;
}

void ooFDOutputStream::Write(const void* buffer, u32 length) {
  if (fDescriptor == -1) return;
  // A short write (a pipe, a full disk) is continued until it fails; nothing is dropped
  // silently while the descriptor accepts bytes.
  const char* p = static_cast<const char*>(buffer);
  while (length > 0) {
    i32 n = ooFileIO_Write(p, 1, length, fDescriptor);
    // Nothing was written, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    // Zero must also end the loop, or a descriptor that takes no bytes would spin forever.
    if (n <= 0) return;
    // With 10 bytes to write and n = 4, the next pass sends the remaining 6.
    p += n;
    length -= (u32)n;
  }
}

void ooFDOutputStream::Flush() {
  if (fDescriptor != -1) ooFileIO_Sync(fDescriptor);
}

// The old descriptor is given up first, so a failed open leaves the stream at -1.
bool ooFDOutputStream::Open(const char* path) {
  Close();
  fDescriptor = ooFileIO_Open(path, "w+");
  return fDescriptor != -1;
}

void ooFDOutputStream::Close() {
  if (fDescriptor > 2) ooFileIO_Close(fDescriptor);
  // Resetting to -1 makes a second Close, such as the destructor's, harmless.
  fDescriptor = -1;
}

ooFDAppendOutputStream::ooFDAppendOutputStream(const char* path, bool truncate) {
  OpenWithFallback(path, truncate ? "w+" : "a+", -1);
}

ooFDAppendOutputStream::ooFDAppendOutputStream(const char* path, i32 fallbackFD, bool truncate) {
  OpenWithFallback(path, truncate ? "w+" : "a+", fallbackFD);
}

// The base destructor runs next and closes the descriptor.
ooFDAppendOutputStream::~ooFDAppendOutputStream() {}

void ooOutputStream_PrintfTo(ooOutputStream* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  if (stream == 0) {
    // This path skips VPrintf's stack buffer, so its 999-character cut does not apply.
    ooFormat_vprintf(format, args);
  } else {
    stream->VPrintf(format, args);
  }
  va_end(args);
}
