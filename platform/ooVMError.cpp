// Error messages of the native transitions, written straight to descriptor 1 (no stdio
// buffer in between, so they interleave correctly with the VM's other output).
#include "platform/ooVMError.h"

#include "platform/ooOutputStream.h"

#include <stdarg.h>

void ooVM_ErrorPrintf(const char* format, ...) {
  ooFDOutputStream out(1);
  static const char kPrefix[] = "NORQ ERROR: ";
  out.Write(kPrefix, sizeof kPrefix - 1);
  va_list args;
  va_start(args, format);
  out.VPrintf(format, args);
  va_end(args);
}
