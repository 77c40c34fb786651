// The VM's own printf engine: one routine walks a printf-style format and hands each run of
// output to a sink; wrappers bind it to a bounded buffer or a file descriptor. Besides the C
// conversions it knows %O (heap object), %S (java.lang.String) and %T (thread record), which check
// every pointer against the Java heap first and print a marker text for a bad one.
// Arguments: 4 bytes for every integer, char, pointer, string and VM conversion, a double for
// every floating one ('l', 'L' and "ll" change nothing). Never pass outside text as a format.
#ifndef OO_FORMAT_H
#define OO_FORMAT_H

#include <stdarg.h>

#include "platform/ooTypes.h"

// A sink receives each run of output in order and returns 0 to go on or a negative value to stop
// the engine; it is called once more at the end with (0, 0).
typedef i32 (*ooFormatSink)(void* context, const char* bytes, u32 count);

struct ooFormatBuffer {
  char* fPointer;   // next byte to write
  u32 fRemaining;   // bytes left at fPointer, the terminator's included
};

// Copies while at least 2 bytes remain; a run that does not fit is cut, NUL-terminated, and -1
// returned. The closing call writes the NUL (-1 when no byte remains).
i32 ooFormat_BufferSink(void* context, const char* bytes, u32 count);
// Context: the descriptor, cast to a pointer. Writes each run in one call; -1 unless all of it
// was written.
i32 ooFormat_FDSink(void* context, const char* bytes, u32 count);

// Number of characters produced, or -1 when a sink call failed.
i32 ooFormat_vformat(ooFormatSink sink, void* context, const char* format, va_list args);
// -1 when size is 0; else the bytes stored before the terminator (the text is cut at size - 1
// bytes). The buffer is always NUL-terminated.
i32 ooFormat_vsnprintf(char* buffer, u32 size, const char* format, va_list args);
i32 ooFormat_snprintf(char* buffer, u32 size, const char* format, ...);
// Any descriptor (standard error for the VM's few error lines), unbuffered.
i32 ooFormat_fdprintf(i32 fd, const char* format, ...);
// Standard output, through the descriptor sink.
i32 ooFormat_printf(const char* format, ...);
i32 ooFormat_vprintf(const char* format, va_list args);
// A line that ends the VM: standard output like every message, or standard error when standard
// output cannot take it (closed, as a fuzzer leaves it), so that it is never lost. Cut at 511
// bytes.
void ooFormat_fatalf(const char* format, ...);
// Fuzz worlds only: fatal lines go to standard error from now on (libFuzzer sends standard
// output to /dev/null, where a write succeeds and the line would be lost).
void ooFormat_SendFatalToStderr();

// What %O, %S and %T need from the heap, the String model and the thread core. Each entry is
// called only with a non-null pointer that the previous checks allowed; the defaults know no
// Java heap, so every pointer prints its marker text.
struct ooFormatHooks {
  // True when pointer is the start of an object of the Java heap (ooMemory::IsObject).
  bool (*fIsObject)(const void* pointer);
  // The class name of a heap object (ooObject_ClassName).
  const char* (*fClassName)(const void* object);
  // A String's UTF-8 text when it exists or the String has no char array; else 0, with the size
  // of its chars encoded as UTF-8, terminator included, in *outSize.
  const char* (*fStringUTF8)(const void* string, u32* outSize);
  // The String's chars encoded into buffer, at most size - 1 bytes and a NUL (ooString_CopyUTF8).
  void (*fStringCopyUTF8)(const void* string, char* buffer, u32 size);
  // The name String of a thread record, or 0 (ooJThread::GetName).
  const void* (*fThreadName)(const void* thread);

  static ooFormatHooks sInstance;  // filled in by the heap, String and thread modules
  static const ooFormatHooks kDefault;
};

#endif
