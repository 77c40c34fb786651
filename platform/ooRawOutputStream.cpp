// Raw descriptor output for signal handlers and crash reports; see the header.
#include "platform/ooRawOutputStream.h"

#include "platform/ooFormat.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// Sends bytes to a descriptor through one loop around write, which the text helpers and the
// stream's Write both use; VPrintf formats into a stack buffer first. The loop advances by what
// each call accepted and treats a return of 0 as failure, so it cannot spin. The stream's Write
// and Flush restore errno, so code interrupted by a handler finds its value unchanged.
OO_CRASH_PATH bool ooRaw_Write(i32 fd, const char* text, u32 length) {
  if (fd < 0) return false;
  while (length > 0) {
    ssize_t n = write(fd, text, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text += n;
    length -= (u32)n;
  }
  return true;
}

OO_CRASH_PATH bool ooRaw_WriteText(i32 fd, const char* text) { return ooRaw_Write(fd, text, (u32)strlen(text)); }

OO_CRASH_PATH void ooRaw_Puts(const char* text) {
  ooRaw_WriteText(STDOUT_FILENO, text);
  ooRaw_Write(STDOUT_FILENO, "\n", 1);
}

OO_CRASH_PATH void ooRaw_Rule(ooOutputStream* stream, char c, u32 count) {
  char line[128];
  // Keeps the newline inside the buffer: a count of 200 becomes 126, and 127 bytes are written.
  if (count > sizeof(line) - 2) count = sizeof(line) - 2;
  memset(line, c, count);
  line[count] = '\n';
  stream->Write(line, count + 1);
}

OO_CRASH_PATH void ooRawOutputStream::Write(const void* buffer, u32 length) {
  int saved = errno;
  ooRaw_Write(fDescriptor, (const char*)buffer, length);
  errno = saved;
}

OO_CRASH_PATH void ooRawOutputStream::Flush() {
  struct stat info;
  int saved = errno;
  if (fDescriptor >= 0 && fstat(fDescriptor, &info) == 0 && S_ISREG(info.st_mode)) fdatasync(fDescriptor);
  errno = saved;
}

OO_CRASH_PATH void ooRawOutputStream::VPrintf(const char* format, va_list args) {
  char text[kOutputStreamBufferSize];
  i32 length = ooFormat_vsnprintf(text, sizeof(text), format, args);
  if (length > 0) Write(text, (u32)length);
}

OO_CRASH_PATH void ooRaw_PrepareHandlerStack(u32 low) {
#if defined(__SANITIZE_ADDRESS__)
  volatile char here = 0;
  u32 top = (u32)(uintptr_t)&here;
  const u32 kReach = 128 * 1024;
  // The stack grows downwards, so the region ends at this frame. A low more than 128 KiB away is
  // ignored, which bounds the work.
  u32 bottom = top > kReach ? top - kReach : 0;
  if (low != 0 && low < top && low > bottom) bottom = low;
  __asan_unpoison_memory_region((void*)(uintptr_t)bottom, top - bottom);
#endif
}

OO_CRASH_PATH void ooRaw_BeforeJump() {
#if defined(__SANITIZE_ADDRESS__)
  __asan_handle_no_return();
#endif
}
