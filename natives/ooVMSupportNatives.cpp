// norq/lang/VMSupport natives. The other rows come with their natives.
#include "natives/ooVMSupportNatives.h"

#include <stdarg.h>
#include <stdio.h>

#include "natives/lang/ooThreadNatives.h"
#include "natives/ooNativeTables.h"
#include "platform/ooFormat.h"

namespace {

// One line in the C library's formats (the VM's printf knows no "ll"), written where the VM's
// own output goes.
void printLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void printLine(const char* format, ...) {
  char line[64];
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(line, sizeof(line), format, arguments);
  va_end(arguments);
  ooFormat_printf("%s", line);
}

}  // namespace

i32 ooVMSupport_assertParameterPassingToNative(i32 a1, double a2, i32 a3, float a4, i64 a5, i32 a6, i32 a7,
                                               double a8, double a9, i64 a10, i32 a11) {
  printLine("a1 : %ld\n", (long)a1);
  printLine("a2 : %g\n", a2);
  printLine("a3 : %ld\n", (long)a3);
  printLine("a4 : %g\n", (double)a4);
  printLine("a5 : %lld\n", (long long)a5);
  printLine("a6 : %ld\n", (long)a6);
  printLine("a7 : %ld\n", (long)a7);
  printLine("a8 : %g\n", a8);
  printLine("a9 : %g\n", a9);
  printLine("a10: %lld\n", (long long)a10);
  printLine("a11: %ld\n", (long)a11);
  // A long is compared by its low word.
  const bool matches[11] = {a1 == 1, a2 == 2.0, a3 == 3, a4 == 4.0f, (u32)a5 == 5, a6 == 6,
                            a7 == 7, a8 == 8.0, a9 == 9.0, (u32)a10 == 10, a11 == 11};
  for (i32 i = 0; i < 11; i++) {
    if (!matches[i]) return -(i + 1);
  }
  return 42;
}

namespace {

ooNativeMethodEntry kRows[] = {
    {"assertParameterPassingToNative", "(IDIFJIIDDJI)I", (void*)ooVMSupport_assertParameterPassingToNative},
    {"parkThreadFor", "(J)V", (void*)ooVMSupport_parkThreadFor},
    {"parkThreadUntil", "(J)V", (void*)ooVMSupport_parkThreadUntil},
    {"unpark", "(Ljava/lang/Thread;)V", (void*)ooVMSupport_unpark},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_norq_lang_VMSupport = {"norq/lang/VMSupport", kRows, 0, 0};
