// Debugger attach for crash reports. Runs inside the crash handler: the parent only forks,
// waits for one byte and returns; the child talks to the debugger and ends with _exit.
#include "platform/ooDebugger.h"

#include "platform/ooRawOutputStream.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Lets a crashing process have a debugger attached to itself and fed a list of commands.
// ooDebugger_AttachWith forks a child that runs talkToDebugger and waits on a handshake pipe,
// where a byte means success and end of file means failure. The child starts the debugger through
// ooProcess_SpawnWithPipes, then alternates between writing a command and letting
// ooProcess_EchoUntil copy the replies until the next prompt. The spawn helper has a handshake of
// its own, built on its child closing all inherited descriptors before execve.
extern char** environ;

// Has external linkage only because the header declares it extern first; a namespace-scope const
// is otherwise local to its file.
const char kDebuggerPath[] = "/var/gdb";

namespace {

OO_CRASH_PATH bool isExecutable(const char* path) {
  struct stat info;
  // stat follows symbolic links, and a directory is refused even with its execute bit set. Only
  // the owner's bit is looked at, not whether this process may run the file.
  return stat(path, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR) != 0;
}

OO_CRASH_PATH void sleepMillis(u32 ms) {
  timespec pause = {(time_t)(ms / 1000), (long)(ms % 1000) * 1000000L};
  // nanosleep writes the unslept rest back into pause, so an interrupted sleep resumes instead of
  // starting over.
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

OO_CRASH_PATH void closeQuietly(int fd) {
  if (fd >= 0) close(fd);
}

// False means end of file or an error. End of file arrives only once every copy of the write end
// is closed, in all processes.
OO_CRASH_PATH bool readByte(int fd) {
  char byte;
  for (;;) {
    ssize_t n = read(fd, &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    return n == 1;
  }
}

// The debugger's session, in the forked child.
OO_CRASH_PATH void talkToDebugger(const char* debuggerPath, const char* programPath, const char* const* commands,
                                  bool keep, int parent) {
  char pid[16];
  // This runs in the forked child, so the process to debug is the parent.
  snprintf(pid, sizeof(pid), "%d", (int)getppid());
  const char* arguments[] = {debuggerPath, programPath, pid, 0};
  pid_t child;
  int pipes[3];
  if (ooProcess_SpawnWithPipes(3, arguments, &child, pipes)) {
    sleepMillis(1000);
    ooRaw_Write(pipes[0], "\n", 1);
    sleepMillis(1000);
    ooProcess_EchoUntil(pipes[1], pipes[2], "(gdb)");
    for (const char* const* command = commands; *command != 0; command++) {
      ooRaw_WriteText(pipes[0], *command);
      ooRaw_Write(pipes[0], "\n", 1);
      ooRaw_Puts(*command);
      // Sent before waiting for the prompt, because a continued program may not bring the prompt
      // back and the parent would stay blocked.
      if (keep && strcmp(*command, "continue") == 0) ooRaw_Write(parent, "1", 1);
      ooProcess_EchoUntil(pipes[1], pipes[2], "(gdb)");
    }
    closeQuietly(pipes[0]);
    closeQuietly(pipes[1]);
    closeQuietly(pipes[2]);
    ooRaw_Write(STDOUT_FILENO, "\n", 1);
    // Without keep this is the only byte, so the parent stays in its read until all commands have
    // been gone through.
    ooRaw_Write(parent, "1", 1);
  }
  // Without a debugger no byte is sent: the parent sees the pipe end and reports failure.
  close(parent);
  // _exit skips the exit handlers and stdio buffers this child inherited from the crashing
  // process.
  _exit(1);
}

}  // namespace

OO_CRASH_PATH bool ooDebugger_AttachGDB(const char* programPath, const char* const* commands, bool keep) {
  return ooDebugger_AttachWith(kDebuggerPath, programPath, commands, keep);
}

OO_CRASH_PATH bool ooDebugger_AttachWith(const char* debuggerPath, const char* programPath,
                                         const char* const* commands, bool keep) {
  if (!isExecutable(debuggerPath)) return false;
  ooRaw_Puts("Attempting to attach to gdb ...");
  int handshake[2];
  if (pipe(handshake) != 0) return false;
  pid_t child = fork();
  if (child < 0) {
    close(handshake[0]);
    close(handshake[1]);
    return false;
  }
  if (child == 0) {
    close(handshake[0]);
    talkToDebugger(debuggerPath, programPath, commands, keep, handshake[1]);
  }
  // The parent must drop its own write end, or its read would never see the pipe end when the
  // child sends nothing.
  close(handshake[1]);
  bool arrived = readByte(handshake[0]);
  // The debugger's child keeps writing its second byte into the open pipe once we are gone.
  if (!(arrived && keep)) close(handshake[0]);
  return arrived;
}

// --- Process helpers ------------------------------------------------------------------------

OO_CRASH_PATH const char* ooProcess_FindInPath(const char* name, const char* const* environment, char* buffer,
                                               u32 size) {
  if (name == 0 || name[0] == 0) return 0;
  if (strchr(name, '/') != 0) {
    if (!isExecutable(name) || strlen(name) >= size) return 0;
    strcpy(buffer, name);
    return buffer;
  }
  const char* path = 0;
  if (environment != 0) {
    for (const char* const* entry = environment; *entry != 0; entry++) {
      // There is no break, so the last PATH= entry wins.
      if (strncmp(*entry, "PATH=", 5) == 0) path = *entry + 5;
    }
  }
  if (path == 0) path = getenv("PATH");
  if (path == 0) return 0;
  // An empty element stands for the current directory: with the path "/bin::/opt" the name "x" is
  // tried as "/bin/x", "x" and "/opt/x".
  for (const char* start = path;;) {
    const char* end = strchr(start, ':');
    u32 length = end != 0 ? (u32)(end - start) : (u32)strlen(start);
    int written = length == 0 ? snprintf(buffer, size, "%s", name)
                              : snprintf(buffer, size, "%.*s/%s", (int)length, start, name);
    // snprintf returns the length it needed, so a candidate cut short by the buffer is skipped
    // rather than tested under a wrong name.
    if (written > 0 && (u32)written < size && isExecutable(buffer)) return buffer;
    if (end == 0) break;
    start = end + 1;
  }
  return 0;
}

OO_CRASH_PATH void ooProcess_CloseAllDescriptors() {
  char path[32];
  snprintf(path, sizeof(path), "/proc/%d/fd", (int)getpid());
  // The listing's own descriptor is skipped; the rest are gathered first, then closed.
  int found[1024];
  int count = 0;
  DIR* directory = opendir(path);
  if (directory != 0) {
    int own = dirfd(directory);
    // Descriptors are not closed inside this loop, since that would change the directory while it
    // is being read.
    for (dirent* entry = readdir(directory); entry != 0 && count < 1024; entry = readdir(directory)) {
      if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
      int fd = atoi(entry->d_name);
      if (fd >= 3 && fd != own) found[count++] = fd;
    }
    closedir(directory);
    for (int i = 0; i < count; i++) close(found[i]);
    return;
  }
  // Without /proc, all numbers below the limit are tried; closing an unused one merely fails.
  long limit = sysconf(_SC_OPEN_MAX);
  for (long fd = 3; fd < limit; fd++) close((int)fd);
}

OO_CRASH_PATH bool ooProcess_SpawnWithPipes(int count, const char* const* arguments, pid_t* outPID,
                                            int outDescriptors[3]) {
  if (count <= 0 || count > 255) return false;
  for (int i = 0; i < count; i++) {
    if (arguments[i] == 0) return false;
  }
  char program[1024];
  // Resolved before any pipe or fork, so a missing program is reported by the return value and
  // leaves nothing to undo.
  if (ooProcess_FindInPath(arguments[0], 0, program, sizeof(program)) == 0) return false;
  const char* vector[256];
  for (int i = 0; i < count; i++) vector[i] = arguments[i];
  vector[count] = 0;
  int in[2], out[2], err[2], start[2];
  int* pipes[] = {in, out, err, start};
  int made = 0;
  for (; made < 4; made++) {
    if (pipe(pipes[made]) != 0) break;
  }
  // made is the number of pipes that exist, so only those are closed.
  if (made < 4) {
    for (int i = 0; i < made; i++) {
      close(pipes[i][0]);
      close(pipes[i][1]);
    }
    return false;
  }
  pid_t child = fork();
  if (child == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    ooRaw_Write(start[1], "1", 1);
    // Also closes start[1] and the original pipe ends; the copies on 0, 1 and 2 survive for the
    // program.
    ooProcess_CloseAllDescriptors();
    execve(program, (char* const*)vector, environ);
    // Reached only when execve fails. The caller has true by then or soon will, and notices
    // through the output pipes ending.
    _exit(127);
  }
  int childEnds[] = {in[0], out[1], err[1], start[1]};
  if (child < 0) {
    for (int i = 0; i < 4; i++) {
      close(pipes[i][0]);
      close(pipes[i][1]);
    }
    return false;
  }
  readByte(start[0]);
  // If the parent kept out[1] or err[1], its reads from those pipes would never reach end of file
  // after the program exits.
  for (int fd : childEnds) {
    if (close(fd) != 0) {
      char line[64];
      snprintf(line, sizeof(line), "ERROR closing file[%d], errno=%d!\n", fd, errno);
      ooRaw_WriteText(STDOUT_FILENO, line);
    }
  }
  // The handshake pipe ends when the child has closed its descriptors or executed.
  while (readByte(start[0])) {
  }
  close(start[0]);
  *outPID = child;
  outDescriptors[0] = in[1];
  outDescriptors[1] = out[0];
  outDescriptors[2] = err[0];
  return true;
}

OO_CRASH_PATH void ooProcess_EchoUntil(int out, int err, const char* prompt) {
  int outFlags = fcntl(out, F_GETFL);
  int errFlags = fcntl(err, F_GETFL);
  // Both ends are polled without blocking, so silence on one cannot hold up the other.
  fcntl(out, F_SETFL, outFlags | O_NONBLOCK);
  fcntl(err, F_SETFL, errFlags | O_NONBLOCK);
  u32 promptLength = (u32)strlen(prompt);
  u32 matched = 0;  // characters of prompt matched at the end of what out gave so far
  bool outOpen = true;
  char line[1000];
  u32 lineLength = 0;
  while (outOpen && matched < promptLength) {
    bool any = false;
    char c;
    ssize_t n = read(err, &c, 1);
    if (n == 1) {
      any = true;
      line[lineLength++] = c;
      // Error text is held until a newline or 1000 characters, so it is not mixed letter by letter
      // with the output.
      if (c == '\n' || lineLength == sizeof(line)) {
        ooRaw_Write(STDOUT_FILENO, line, lineLength);
        lineLength = 0;
      }
    }
    n = read(out, &c, 1);
    if (n == 1) {
      any = true;
      ooRaw_Write(STDOUT_FILENO, &c, 1);
      // For "(gdb)" the input "((gdb)" goes 1, 1, 2, 3, 4, 5: the second "(" fails to match "g"
      // but starts a new match. This is enough there because "(" does not recur in the prompt.
      matched = c == prompt[matched] ? matched + 1 : c == prompt[0] ? 1 : 0;
    } else if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
      outOpen = false;
    }
    // Sleeps only when neither pipe had a byte, so pending output is drained at full speed.
    if (!any && outOpen) sleepMillis(10);
  }
  if (lineLength > 0) ooRaw_Write(STDOUT_FILENO, line, lineLength);
  // The callers' descriptors get back the flags they came with.
  fcntl(out, F_SETFL, outFlags);
  fcntl(err, F_SETFL, errFlags);
}
