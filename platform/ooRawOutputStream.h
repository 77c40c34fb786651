// The crash path's output: a stream and line helpers that write with the write system call
// only. No allocation, no stdio, no MustComplete or suspend check, so they are usable inside
// signal handlers and while other threads hold any VM lock.
#ifndef OO_RAWOUTPUTSTREAM_H
#define OO_RAWOUTPUTSTREAM_H

#include "platform/ooOutputStream.h"
#include "platform/ooTypes.h"

// Code of the crash path runs unchecked by the address sanitizer: it reads what the fault left
// behind (stacks, lists that other threads change) and must not stop at a report of its own.
#define OO_CRASH_PATH __attribute__((no_sanitize("address")))
// A signal handler's entry: the emulator may enter it on a stack that is not 16-byte aligned,
// which every callee (and the sanitizer's frame layout) assumes; the entry realigns it.
#define OO_SIGNAL_ENTRY __attribute__((force_align_arg_pointer, no_sanitize("address")))

class ooRawOutputStream : public ooOutputStream {
 public:
  explicit ooRawOutputStream(i32 fd) : fDescriptor(fd) {}
  void Write(const void* buffer, u32 length) override;
  void VPrintf(const char* format, va_list args) override;
  // fdatasync for a regular file; nothing for a terminal or a pipe.
  void Flush() override;
  i32 GetFD() const { return fDescriptor; }

 private:
  i32 fDescriptor;  // -1: writes nothing
};

// Writes all of text (restarting after signals and short writes); false on failure.
bool ooRaw_Write(i32 fd, const char* text, u32 length);
bool ooRaw_WriteText(i32 fd, const char* text);
// text and a newline on standard output, as puts.
void ooRaw_Puts(const char* text);
// A line of count (at most 126) copies of c and a newline.
void ooRaw_Rule(ooOutputStream* stream, char c, u32 count);

// Checking build: a handler entered from a fault runs on stack whose sanitizer marks are left
// over from frames that never returned. Clears them below the caller, down to low (0: 128 KiB).
void ooRaw_PrepareHandlerStack(u32 low);
// Before a jump out of a handler: the frames jumped over leave their marks cleared.
void ooRaw_BeforeJump();

#endif
