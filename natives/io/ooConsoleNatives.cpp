// Natives of java/io/Console: whether stdin and stdout are terminals, and terminal echo. Echo
// off saves stdin's attributes once; echo on puts back a saved record only, then forgets it,
// so that a repeated echo-off or an echo-on without one leaves the terminal as the user had it.
#include <termios.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "natives/ooNativeTables.h"
#include "platform/ooTypes.h"
#include "threads/ooThread.h"

namespace ooConsole {
// stdin's attributes before echo went off; valid while sHaveSaved is set. No lock: echo
// changes from two threads are not serialised.
termios sSavedAttributes;
bool sHaveSaved;
}  // namespace ooConsole

namespace {

__attribute__((noreturn)) void throwIO(const char* message) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException(message));
}

// tcsetattr with TCSAFLUSH (input typed but not read yet is dropped) outside MustComplete.
bool setAttributes(const termios* attributes) {
  int levels = ooThread_ReleaseMustComplete();
  bool done = tcsetattr(STDIN_FILENO, TCSAFLUSH, attributes) == 0;
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  return done;
}

}  // namespace

extern "C" {

i32 ooConsole_hasStdInImpl(void*) { return isatty(STDIN_FILENO) ? 1 : 0; }

i32 ooConsole_hasStdOutImpl(void*) { return isatty(STDOUT_FILENO) ? 1 : 0; }

void ooConsole_setEchoImpl(i32 on) {
  if (on) {
    if (!ooConsole::sHaveSaved) return;
    if (!setAttributes(&ooConsole::sSavedAttributes)) throwIO("Failed to set stdin attributes when echoing on.");
    ooConsole::sHaveSaved = false;
    return;
  }
  termios current;
  if (tcgetattr(STDIN_FILENO, &current) != 0) throwIO("Failed to get stdin attributes when echoing off.");
  if (!ooConsole::sHaveSaved) {
    ooConsole::sSavedAttributes = current;
    ooConsole::sHaveSaved = true;
  }
  termios silent = current;
  silent.c_lflag &= ~(tcflag_t)ECHO;
  silent.c_lflag |= ECHONL;
  if (!setAttributes(&silent)) throwIO("Failed to set stdin attributes when echoing off.");
}

}  // extern "C"

namespace {

ooNativeMethodEntry kRows[] = {
    {"hasStdInImpl", "()Z", (void*)ooConsole_hasStdInImpl},
    {"hasStdOutImpl", "()Z", (void*)ooConsole_hasStdOutImpl},
    {"setEchoImpl", "(Z)V", (void*)ooConsole_setEchoImpl},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_io_Console = {"java/io/Console", kRows, 0, 0};
