// Text output streams: the sink of crash reports, dumps, profiles and logs.
// The streams keep no buffer: every Write is a write on the descriptor, so Flush is an fsync.
// A descriptor stream owns its descriptor, except stdin, stdout and stderr, which it never closes.
#ifndef OO_OUTPUTSTREAM_H
#define OO_OUTPUTSTREAM_H

#include "platform/ooTypes.h"

#include <stdarg.h>

enum { kOutputStreamBufferSize = 1000 };  // Printf text is cut to 999 characters

// The VM's formatter as the streams and the activity log use it: stores at most size - 1
// characters and a NUL, and returns the number of characters stored.
u32 ooOutputStream_Format(char* buffer, u32 size, const char* format, va_list args);

// Slot order: Write, Printf, VPrintf, Flush. Write and Flush do nothing here.
// No virtual destructor: streams are destroyed through their own type.
class ooOutputStream {
 public:
  virtual void Write(const void* buffer, u32 length);
  virtual void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  virtual void VPrintf(const char* format, va_list args);
  virtual void Flush();
};

// Prints to stream, or to standard output when stream is 0.
void ooOutputStream_PrintfTo(ooOutputStream* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

class ooFDOutputStream : public ooOutputStream {
 public:
  explicit ooFDOutputStream(i32 fd);
  // Mode "w+", or "w+s" with sync; without a fallback a failed open leaves descriptor -1.
  explicit ooFDOutputStream(const char* path);
  ooFDOutputStream(const char* path, bool sync);
  // The fallback descriptor is taken when the open fails or no path (0) is given.
  // (sync is a bool and a fallback an i32, which keeps (path, sync) and (path, fd) apart.)
  ooFDOutputStream(const char* path, i32 fallbackFD);
  ooFDOutputStream(const char* path, i32 fallbackFD, bool sync);
  ~ooFDOutputStream();

  void Write(const void* buffer, u32 length) override;
  void Flush() override;

  // Closes a descriptor above 2 that the stream holds, then opens "w+"; true when open.
  bool Open(const char* path);
  void Close();
  bool IsOpen() const { return fDescriptor != -1; }
  // Replaces the descriptor without closing the old one.
  void SetFD(i32 fd) { fDescriptor = fd; }
  i32 GetFD() const { return fDescriptor; }

 protected:
  ooFDOutputStream() : fDescriptor(-1) {}
  void OpenWithFallback(const char* path, const char* mode, i32 fallbackFD);

  i32 fDescriptor;  // -1 when none
};

// Mode "w+" when truncate is set, else "a+".
class ooFDAppendOutputStream : public ooFDOutputStream {
 public:
  ooFDAppendOutputStream(const char* path, bool truncate);
  ooFDAppendOutputStream(const char* path, i32 fallbackFD, bool truncate);
  ~ooFDAppendOutputStream();  // out of line: the vtable stays with the stream's own code
};

#endif
