// norq/lang/UnixProcess natives: a child started with fork (or vfork) and execvp, its three
// standard streams on pipes whose VM ends go to the Java side, and two more pipes for the
// start-up handshake (a byte once the child is set up, its errno when chdir or execvp fails).
// Between fork and return the calling thread runs outside "Thread::MustComplete" and holds no
// object pointer: the command, environment and directory texts are copied into one native
// block first. A child never returns into the VM: it execs or ends with _exit(255).
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "platform/ooFormat.h"
#include "natives/lang/ooUnixProcessNatives.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooVMProperties.h"
#include "threads/ooThread.h"

namespace {

const i32 kMaxVectorEntries = 255;  // argument and environment entries, a null after them

// Process-wide choices: -1 not yet known, 0 no, 1 yes.
volatile i32 sUseVfork = -1;
volatile i32 sDebugLog = -1;
volatile i32 sLogStarted = 0;

enum { kRead = 0, kWrite = 1 };
enum { kStdin, kStdout, kStderr, kRunning, kFailure, kPipeCount };

// Appends text to the buffer, cut at its end; answers the new length.
u32 appendText(char* buffer, u32 length, u32 size, const char* text) {
  while (*text != 0 && length + 1 < size) buffer[length++] = *text++;
  return length;
}

u32 appendNumber(char* buffer, u32 length, u32 size, int value) {
  char digits[12];
  u32 count = 0;
  unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
  do {
    digits[count++] = (char)('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0 && length + 1 < size) buffer[length++] = '-';
  while (count > 0 && length + 1 < size) buffer[length++] = digits[--count];
  return length;
}

// The debug log. A child calls it between fork and exec, where another thread may have held
// any lock at the fork: so only async-signal-safe work here, the message formatted on the stack
// (%d and %s are all this file uses) and written with open and write. The switch is decided by
// the parent's first message (execNative's), before any fork.
void ooUnixProcess_Log(const char* format, ...) {
  if (sDebugLog < 0) sDebugLog = ooVM_HasProperty("java.lang.runtime.exec.debug") ? 1 : 0;
  if (sDebugLog == 0) return;
  char message[1024];
  u32 length = 0;
  va_list arguments;
  va_start(arguments, format);
  for (const char* p = format; *p != 0; p++) {
    if (p[0] == '%' && p[1] == 'd') {
      length = appendNumber(message, length, sizeof(message), va_arg(arguments, int));
      p++;
    } else if (p[0] == '%' && p[1] == 's') {
      const char* text = va_arg(arguments, const char*);
      length = appendText(message, length, sizeof(message), text != 0 ? text : "(null)");
      p++;
    } else if (length + 1 < sizeof(message)) {
      message[length++] = *p;
    }
  }
  va_end(arguments);
  // A diagnostic file: never through a link, private to the user.
  int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (sLogStarted ? O_APPEND : O_TRUNC);
  sLogStarted = 1;
  int fd = open("log_java_lang_runtime_exec.txt", flags, 0600);
  if (fd < 0) return;
  ssize_t written = write(fd, message, length);
  (void)written;
  close(fd);
}

bool ooUnixProcess_UseVfork() {
  if (sUseVfork < 0) {
    bool wanted = ooVM_HasProperty("java.lang.runtime.exec.vfork");
    if (wanted) {
      ooFormat_printf("%s\n",
                      "Using vfork during java.lang.Runtime.exec due to java system property "
                      "java.lang.runtime.exec.vfork set.");
    }
    sUseVfork = wanted ? 1 : 0;
  }
  return sUseVfork == 1;
}

int ooUnixProcess_SetCloseOnExec(int fd) {
  int flags = fcntl(fd, F_GETFD);
  if (flags == -1) return -1;
  return fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

// Every descriptor from 3 up except keep. Without the log, close_range does it in two calls
// where the kernel has it; the loop is the fallback.
void ooUnixProcess_CloseDescriptors(int keep) {
  long limit = sysconf(_SC_OPEN_MAX);
  if (sDebugLog != 1) {
#ifdef SYS_close_range
    bool closed = (keep <= 3 || syscall(SYS_close_range, 3u, (unsigned)keep - 1, 0u) == 0) &&
                  syscall(SYS_close_range, (unsigned)keep + 1, ~0u, 0u) == 0;
    if (closed) return;
#endif
  }
  for (long fd = 3; fd < limit; fd++) {
    if (fd == keep) continue;
    if (close((int)fd) == 0) ooUnixProcess_Log("CHILD: successfully closed fd: %d.\n", (int)fd);
  }
  ooUnixProcess_Log("CHILD: close_filedescriptors brute force done.\n");
}

// Closes a pipe end that is still open and marks it closed (0); false when close failed.
bool closeEnd(int* end) {
  if (*end == 0) return true;
  int result = close(*end);
  *end = 0;
  return result == 0;
}

__attribute__((noreturn)) void throwIOException() {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException());
}

__attribute__((noreturn)) void throwNull() { ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer()); }

// The modified UTF-8 texts of the array's Strings, made now (the array is re-read from its root
// after each, as making a text may allocate); their byte total plus one NUL each.
u32 prepareTexts(ooNativeRoots<2>& roots, u32 slot) {
  u32 total = 0;
  i32 count = roots[slot] != 0 ? ((ooArray*)roots[slot])->fLength : 0;
  for (i32 i = 0; i < count; i++) {
    ooString* string = (ooString*)((ooArray*)roots[slot])->fObject[i];
    if (string == 0) throwNull();
    ooString_EnsureUTF8(string);
    string = (ooString*)((ooArray*)roots[slot])->fObject[i];
    total += ooString_UTFLength(string) + 1;
  }
  return total;
}

// Copies the array's texts into block (from *used on) and points vector at them, null after.
void copyTexts(ooArray* array, char* block, u32* used, char** vector) {
  i32 count = array->fLength;
  for (i32 i = 0; i < count; i++) {
    ooString* string = (ooString*)array->fObject[i];
    u32 length = ooString_UTFLength(string);
    char* text = block + *used;
    memcpy(text, ooString_EnsureUTF8(string), length);
    text[length] = 0;
    vector[i] = text;
    *used += length + 1;
  }
  vector[count] = 0;
}

// The child's side after fork or vfork; never returns. It works on its own copy of the pipe
// ends: after vfork the parent's array is the same memory. The VM's ends are closed in both
// forms (the descriptor table is the child's own either way): a child holding the write end of
// its own standard input would never read its end.
__attribute__((noreturn)) void runChild(int parentPipes[kPipeCount][2], bool redirect,
                                        const char* directory, char** argv, char** envp, i32 envCount) {
  int pipes[kPipeCount][2];
  memcpy(pipes, parentPipes, sizeof(pipes));
  ooUnixProcess_Log("CHILD: (v)fork returned 0.\n");
  static const int kVMEnds[][2] = {{kStdin, kWrite}, {kStdout, kRead}, {kStderr, kRead}, {kRunning, kRead},
                                   {kFailure, kRead}};
  static const int kLines[] = {272, 277, 282, 287, 292};
  for (int i = 0; i < 5; i++) {
    if (!closeEnd(&pipes[kVMEnds[i][0]][kVMEnds[i][1]])) {
      ooUnixProcess_Log("CHILD: close on line %d failed.\n", kLines[i]);
    }
  }
  ooUnixProcess_Log("CHILD: closed file descriptors.\n");
  ooUnixProcess_SetCloseOnExec(pipes[kFailure][kWrite]);
  dup2(pipes[kStdin][kRead], 0);
  dup2(pipes[kStdout][kWrite], 1);
  dup2(redirect ? pipes[kStdout][kWrite] : pipes[kStderr][kWrite], 2);
  if (!closeEnd(&pipes[kStdin][kRead])) ooUnixProcess_Log("CHILD: close on line %d failed.\n", 316);
  if (!closeEnd(&pipes[kStdout][kWrite])) ooUnixProcess_Log("CHILD: close on line %d failed.\n", 321);
  if (!closeEnd(&pipes[kStderr][kWrite])) ooUnixProcess_Log("CHILD: close on line %d failed.\n", 326);
  ooUnixProcess_Log("CHILD: now telling the parent that we are running...\n");
  char zero = 0;
  ssize_t written = write(pipes[kRunning][kWrite], &zero, 1);
  (void)written;
  if (!closeEnd(&pipes[kRunning][kWrite])) ooUnixProcess_Log("CHILD: close on line %d failed.\n", 336);
  if (directory != 0 && chdir(directory) != 0) {
    int error = errno;
    ooUnixProcess_Log("CHILD: child failure writing error pipe byte(s) - errno: \n");
    written = write(pipes[kFailure][kWrite], &error, sizeof(error));
    _exit(255);
  }
  ooUnixProcess_Log("CHILD: envc=%d.\n", envp != 0 ? envCount + 1 : 0);
  // Not the VM's descriptors: after vfork too, the descriptor table is the child's own.
  ooUnixProcess_CloseDescriptors(pipes[kFailure][kWrite]);
  // The signals the VM ignores come back to their defaults, and nothing stays blocked.
  struct sigaction plain;
  memset(&plain, 0, sizeof(plain));
  plain.sa_handler = SIG_DFL;
  sigaction(SIGPIPE, &plain, 0);
  sigaction(SIGXFSZ, &plain, 0);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, 0);
  ooUnixProcess_Log("CHILD: going to perform execvp.\n");
  if (envp != 0) {
    execvpe(argv[0], argv, envp);
  } else {
    execvp(argv[0], argv);
  }
  int error = errno;
  written = write(pipes[kFailure][kWrite], &error, sizeof(error));
  ooUnixProcess_Log("CHILD: execvp failed - writing error pipe errno: %d, rc =%d.\n", error, -1);
  _exit(255);
}

// Reads the child's 4-byte errno from the failure pipe: true with the value in outError, false
// for an incomplete report.
bool readFailure(int fd, int* outError) {
  int error = 0;
  ssize_t got = read(fd, &error, sizeof(error));
  if (got != (ssize_t)sizeof(error)) return false;
  *outError = error;
  return true;
}

int bytesWaiting(int fd) {
  int count = 0;
  if (ioctl(fd, FIONREAD, &count) != 0) return 0;
  return count;
}

// Sleeps 10 ms; an interrupted wait goes on with the time left.
void sleepTenMilliseconds() {
  struct timeval left = {0, 10000};
  while (select(0, 0, 0, 0, &left) == -1 && errno == EINTR) {
  }
}

}  // namespace

int ooUnixProcess_Spawn(ooArray* command, ooArray* environment, const char* directory, int redirect, int* outFds,
                        int* outPid) {
  if (command == 0 || command->fLength == 0 || command->fLength > kMaxVectorEntries) {
    ooUnixProcess_Log("java.io.IOException: null inProgArray.\n");
    throwIOException();
  }
  if (environment != 0 && environment->fLength > kMaxVectorEntries) {
    ooUnixProcess_Log("java.io.IOException: misconfigured environment pointer.\n");
    throwIOException();
  }
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = command;
  roots[1] = environment;
  u32 size = prepareTexts(roots, 0) + prepareTexts(roots, 1);
  u32 directoryLength = directory != 0 ? (u32)strlen(directory) + 1 : 0;
  char* block = (char*)malloc(size + directoryLength + 1);
  if (block == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());
  char* argv[kMaxVectorEntries + 1];
  char* envBuffer[kMaxVectorEntries + 1];
  char** envp = 0;
  i32 envCount = 0;
  u32 used = 0;
  copyTexts((ooArray*)roots[0], block, &used, argv);
  if (roots[1] != 0) {
    envCount = ((ooArray*)roots[1])->fLength;
    copyTexts((ooArray*)roots[1], block, &used, envBuffer);
    envp = envBuffer;
  }
  roots.Pop();
  const char* directoryCopy = 0;
  if (directory != 0) {
    memcpy(block + used, directory, directoryLength);
    directoryCopy = block + used;
  }

  bool useVfork = ooUnixProcess_UseVfork();
  int pipes[kPipeCount][2];
  memset(pipes, 0, sizeof(pipes));
  ooUnixProcess_Log("creating new io pipes\n");
  int result = 0;
  for (int i = 0; i < kPipeCount && result == 0; i++) {
    // Close-on-exec: a descriptor of one spawn never leaks into a child of another spawn made
    // at the same time; dup2 onto 0, 1 and 2 clears the flag in the child.
    if (pipe2(pipes[i], O_CLOEXEC) != 0) {
      result = errno;
      pipes[i][0] = pipes[i][1] = 0;
    }
  }
  int levels = ooThread_ReleaseMustComplete();
  pid_t child = -1;
  if (result == 0) {
    ooUnixProcess_Log(useVfork ? "vfork...\n" : "fork...\n");
    child = useVfork ? vfork() : fork();
    if (child == 0) runChild(pipes, redirect != 0, directoryCopy, argv, envp, envCount);
    if (child < 0) result = errno;
  }
  if (result == 0) {
    if (!closeEnd(&pipes[kStdin][kRead])) ooUnixProcess_Log("PARENT: close on line %d failed.\n", 395);
    if (!closeEnd(&pipes[kStdout][kWrite])) ooUnixProcess_Log("PARENT: close on line %d failed.\n", 400);
    if (!closeEnd(&pipes[kStderr][kWrite])) ooUnixProcess_Log("PARENT: close on line %d failed.\n", 405);
    ooUnixProcess_Log("PARENT: within parent..grdpid=%d\n", (int)child);

    char running;
    ssize_t got;
    do {
      got = read(pipes[kRunning][kRead], &running, 1);
    } while (got < 0 && errno == EINTR);
    ooUnixProcess_Log("PARENT: got the forkedChildIsRunning byte.\n");
    for (int end = 0; end < 2; end++) {
      if (!closeEnd(&pipes[kRunning][end])) {
        ooUnixProcess_Log(end == 0 ? "PARENT: close forkedChildIsRunning[0] : %d\n"
                                   : "PARENT: close forkedChildIsRunning[1] failed : %d\n",
                          errno);
      }
    }

    bool waiting = true;
    int failure = 0;
    if (bytesWaiting(pipes[kFailure][kRead]) > 0) {
      ooUnixProcess_Log("PARENT: rcvd error pipe bytes - this indicates execvp failure.\n");
      waiting = false;
      if (readFailure(pipes[kFailure][kRead], &failure)) {
        ooUnixProcess_Log("PARENT: got error value: %d\n", failure);
        int status;
        if (waitpid(child, &status, 0) < 0) {
          ooUnixProcess_Log("PARENT: waitpid failed errno: %d -> %s.\n", errno, strerror(errno));
        }
        result = failure;
      } else {
        result = -1;
      }
    }
    if (waiting) ooUnixProcess_Log("PARENT: get execvp result value...\n");
    int setpgidFailures = 0;
    while (waiting) {
      sleepTenMilliseconds();
      if (setpgid(child, child) != 0) {
        if (errno == EACCES) {
          ooUnixProcess_Log("PARENT: child is running ok.\n");
          break;
        }
        if (++setpgidFailures == 11) {
          ooUnixProcess_Log("PARENT: waiting for 10x10ms - assuming execvp is running ok.\n");
          break;
        }
      }
      if (bytesWaiting(pipes[kFailure][kRead]) > 0) {
        ooUnixProcess_Log("PARENT: received data about failure in child.\n");
        if (readFailure(pipes[kFailure][kRead], &failure)) {
          ooUnixProcess_Log("PARENT: got execvp error value: %d.\n", failure);
          int status;
          if (waitpid(child, &status, 0) < 0) {
            ooUnixProcess_Log("PARENT: waitpid1 failed errno: %d -> %s.\n", errno, strerror(errno));
          }
          result = failure;
        } else {
          result = -1;
        }
        break;
      }
    }
    if (result == 0 || result == -1) {
      for (int end = 0; end < 2; end++) {
        if (!closeEnd(&pipes[kFailure][end])) {
          ooUnixProcess_Log(end == 0 ? "PARENT: close execvFailure[0] failed : %d\n"
                                     : "PARENT: close execvFailure[1] failed : %d\n",
                            errno);
        }
      }
      outFds[0] = pipes[kStdin][kWrite];
      outFds[1] = pipes[kStdout][kRead];
      outFds[2] = pipes[kStderr][kRead];
      *outPid = child;
      free(block);
      ooThread_RestoreMustComplete(levels);
      ooUnixProcess_Log("PARENT: returning success: %d.\n", result);
      // An incomplete failure report counts as started: the child's id goes back.
      return 0;
    }
  }
  for (int i = 0; i < kPipeCount; i++) {
    closeEnd(&pipes[i][0]);
    closeEnd(&pipes[i][1]);
  }
  free(block);
  ooThread_RestoreMustComplete(levels);
  ooUnixProcess_Log("returning error: %d.\n", result);
  return result;
}

extern "C" {

i32 ooUnixProcess_execNative(ooObject* process, ooArray* command, ooArray* environment, ooString* directory,
                             i32 redirect) {
  ooUnixProcess_Log("Enter execNative.\n");
  ooNativeRoots<4> roots;
  roots.Push();
  roots[0] = process;
  roots[1] = command;
  roots[2] = environment;
  roots[3] = directory;
  // The field references first: resolving them may collect.
  ooWellKnown_Resolve(kWK_UnixProcess_mFdStdin, &roots[0], 0);
  ooWellKnown_Resolve(kWK_UnixProcess_mFdStdout, &roots[0], 0);
  ooWellKnown_Resolve(kWK_UnixProcess_mFdStderr, &roots[0], 0);
  ooWellKnown_Resolve(kWK_FileDescriptor_fd, &roots[0], 0);
  char* directoryText = 0;
  if (roots[3] != 0) {
    const char* text = ooString_EnsureUTF8((ooString*)roots[3]);
    directoryText = strdup(text);
    if (directoryText == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());
  }
  int fds[3] = {0, 0, 0};
  int pid = 0;
  ooNativeTry attempt;
  attempt.Push();
  volatile int result = 0;
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    result = ooUnixProcess_Spawn((ooArray*)roots[1], (ooArray*)roots[2], directoryText, redirect, fds, &pid);
    attempt.Pop();
  } else {
    attempt.Pop();
    free(directoryText);
    attempt.Rethrow();
  }
  free(directoryText);
  if (result != 0) {
    ooUnixProcess_Log("Exit execNative via exception errno: %d.\n", (int)result);
    ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException(strerror(result)));
  }
  process = roots[0];
  ooWellKnown_SetInt(kWK_FileDescriptor_fd, ooWellKnown_GetObject(kWK_UnixProcess_mFdStdin, process), fds[0]);
  ooWellKnown_SetInt(kWK_FileDescriptor_fd, ooWellKnown_GetObject(kWK_UnixProcess_mFdStdout, process), fds[1]);
  ooWellKnown_SetInt(kWK_FileDescriptor_fd, ooWellKnown_GetObject(kWK_UnixProcess_mFdStderr, process), fds[2]);
  roots.Pop();
  ooUnixProcess_Log("Exit execNative childPID: %d.\n", pid);
  return pid;
}

i32 ooUnixProcess_waitForNative(ooObject* process) {
  i32 pid = ooWellKnown_GetInt(kWK_UnixProcess_processID, process);
  ooUnixProcess_Log("Enter waitpid. Waiting for PID: %d\n", pid);
  int status = -1;
  int levels = ooThread_ReleaseMustComplete();
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  ooThread_RestoreMustComplete(levels);
  ooThread_CheckSuspendAndException();
  if ((status & 0x7F) == 0) {
    i32 code = (status >> 8) & 0xFF;
    ooUnixProcess_Log("Exit waitpid with normal exitstatus: %d.\n", code);
    return code;
  }
  // Stopped; a failed wait leaves -1, which reads as stopped with 255.
  if ((status & 0x7F) == 0x7F) {
    i32 code = (status >> 8) & 0xFF;
    ooUnixProcess_Log("Exit waitpid with child stopped: %d.\n", code);
    return code;
  }
  i32 signal = status & 0x7F;
  ooUnixProcess_Log("Exit waitpid with child recvd signal: %d.\n", signal);
  return signal;
}

void ooUnixProcess_destroyNative(ooObject* process) {
  ooUnixProcess_Log("Enter destroyNative.\n");
  i32 pid = ooWellKnown_GetInt(kWK_UnixProcess_processID, process);
  if (pid > 0) {
    ooUnixProcess_Log("killing %d with SIGTERM.\n", pid);
    int levels = ooThread_ReleaseMustComplete();
    kill(pid, SIGTERM);
    ooThread_RestoreMustComplete(levels);
    ooThread_CheckSuspendAndException();
  }
  ooUnixProcess_Log("Exit destroyNative.\n");
}

}  // extern "C"

namespace {

ooNativeMethodEntry kRows[] = {
    {"execNative", "([Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Z)I", (void*)ooUnixProcess_execNative},
    {"waitForNative", "()I", (void*)ooUnixProcess_waitForNative},
    {"destroyNative", "()V", (void*)ooUnixProcess_destroyNative},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_norq_lang_UnixProcess = {"norq/lang/UnixProcess", kRows, 0, 0};
