// Descriptor layer: each system call runs with the caller's MustComplete levels released;
// the levels come back before anything touches VM state (the activity log asks for the
// thread's name and stack), and the suspension check runs last, after the log line.
// errno as the system call left it is what the caller sees.
#include "platform/ooFileIO.h"

#include "platform/ooOutputStream.h"
#include "platform/ooVMState.h"
#include "threads/ooThread.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

// ---- MustComplete around a blocking call

static inline int LeaveMustComplete() { return ooThread_ReleaseMustComplete(); }

static inline void ReturnMustComplete(int levels) {
  if (levels != 0) ooThread_RestoreMustComplete(levels);
}

// Runs last in every call: may not return when an asynchronous exception is pending.
static inline void HonourPending(int savedErrno) {
  ooThread_CheckSuspendAndException();
  errno = savedErrno;
}

// ---- File-activity log

static pthread_mutex_t sLogInitLock = PTHREAD_MUTEX_INITIALIZER;
static volatile u8 sLogInitialized;
static volatile u8 sLogEnabled;
static i32 sLogFD = -1;

static void InitActivityLog() {
  pthread_mutex_lock(&sLogInitLock);
  if (!sLogInitialized) {
    const char* name = getenv("QUIRNFILEACTIVITYLOG");
    if (name != 0) {
      int levels = LeaveMustComplete();
      bool refused = false;
      i32 fd = ooFileIO_OpenDiagnostic(name, O_WRONLY | O_CREAT | O_TRUNC, &refused);
      ReturnMustComplete(levels);
      if (refused) {
        // Written straight to the descriptor: the VM's formatter writes through this layer,
        // which would wait for the lock held here.
        static const char kRefused[] = " is not a regular file of this user: file activity is logged to standard output.\n";
        struct iovec parts[2] = {{const_cast<char*>(name), strlen(name)}, {const_cast<char*>(kRefused), sizeof kRefused - 1}};
        ssize_t written = writev(2, parts, 2);
        (void)written;
      }
      sLogFD = fd >= 0 ? fd : 1;
      sLogEnabled = 1;
    }
    __atomic_store_n(&sLogInitialized, 1, __ATOMIC_RELEASE);
  }
  pthread_mutex_unlock(&sLogInitLock);
}

void ooFileIO_LogActivity(i32 fd, const char* format, ...) {
  if (!__atomic_load_n(&sLogInitialized, __ATOMIC_ACQUIRE)) InitActivityLog();
  if (!sLogEnabled || fd == sLogFD) return;
  int savedErrno = errno;
  char message[kOutputStreamBufferSize];
  va_list args;
  va_start(args, format);
  u32 length = ooOutputStream_Format(message, sizeof message, format, args);
  va_end(args);
  const char* name = ooThread_GetCurrentName();
  // One writev per line keeps lines of concurrent threads whole.
  struct iovec parts[5] = {
      {const_cast<char*>("["), 1},
      {const_cast<char*>(name), strlen(name)},
      {const_cast<char*>("] "), 2},
      {message, length},
      {const_cast<char*>("\n"), 1},
  };
  int levels = LeaveMustComplete();
  ssize_t written = writev(sLogFD, parts, 5);
  (void)written;
  ReturnMustComplete(levels);
  if (ooThread_GetCurrent() != 0) {
    // The stack goes straight to the log's descriptor; the temporary stream is pointed at
    // stdout before it dies so that its destructor leaves the log open.
    ooFDOutputStream stackStream(sLogFD);
    ooVMState_PrintJavaStack(&stackStream);
    stackStream.SetFD(1);
  }
  errno = savedErrno;
}

void ooFileIO_CloseActivityLog() {
  pthread_mutex_lock(&sLogInitLock);
  if (sLogEnabled && sLogFD > 2) close(sLogFD);
  sLogFD = -1;
  sLogEnabled = 0;
  __atomic_store_n(&sLogInitialized, 0, __ATOMIC_RELEASE);
  pthread_mutex_unlock(&sLogInitLock);
}

// ---- Opening

i32 ooFileIO_OpenDiagnostic(const char* path, int flags, bool* outRefused) {
  bool truncate = (flags & O_TRUNC) != 0;
  if (outRefused != 0) *outRefused = false;
  i32 fd = open(path, (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    // ELOOP: a link at the name; ENXIO: a FIFO or socket nobody reads; EISDIR: a directory.
    int error = errno;
    if (outRefused != 0) *outRefused = error == ELOOP || error == ENXIO || error == EISDIR;
    errno = error;
    return -1;
  }
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
    close(fd);
    if (outRefused != 0) *outRefused = true;
    errno = EPERM;
    return -1;
  }
  int fileFlags = fcntl(fd, F_GETFL);
  if (fileFlags != -1) fcntl(fd, F_SETFL, fileFlags & ~O_NONBLOCK);
  if (truncate && ftruncate(fd, 0) != 0) {
    int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// The open flags a mode text stands for.
static int ModeFlags(const char* mode) {
  int flags = O_RDONLY;
  for (const char* p = mode; *p != 0; p++) {
    switch (*p) {
      case 'r': flags &= ~O_RDWR; break;
      case 'w': flags = (flags & ~O_RDWR) | O_WRONLY | O_CREAT | O_TRUNC; break;
      case 'a': flags = (flags & ~O_RDWR) | O_WRONLY | O_CREAT | O_APPEND; break;
      case '+': flags = (flags & ~O_WRONLY) | O_RDWR; break;
      case 's': flags |= O_DSYNC; break;
      case 'x': flags |= O_EXCL; break;
      default: break;
    }
  }
  return flags;
}

// Keeps fd only when it is a regular file, and takes back the O_NONBLOCK it was opened with;
// otherwise closes it and answers -1 with errno EISDIR (a directory) or EINVAL.
static i32 KeepRegular(i32 fd) {
  struct stat info;
  bool known = fstat(fd, &info) == 0;
  if (!known || !S_ISREG(info.st_mode)) {
    int reason = !known ? errno : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    close(fd);
    errno = reason;
    return -1;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    int reason = errno;
    close(fd);
    errno = reason;
    return -1;
  }
  return fd;
}

static i32 OpenWith(const char* path, const char* mode, bool diagnostic) {
  int flags = ModeFlags(mode);
  // A FIFO without a writer would block the open itself.
  bool regularOnly = strchr(mode, 'f') != 0;
  if (regularOnly) flags |= O_NONBLOCK;
  int levels = LeaveMustComplete();
  // The kernel applies the umask to the permissions of a new file.
  i32 fd = diagnostic ? ooFileIO_OpenDiagnostic(path, flags, 0) : open(path, flags, 0666);
  if (fd >= 0 && regularOnly) fd = KeepRegular(fd);
  int savedErrno = errno;
  ReturnMustComplete(levels);
  if (fd < 0)
    ooFileIO_LogActivity(-1, "fopen(%s, %s) failed! Errno=%d", path, mode, savedErrno);
  else
    ooFileIO_LogActivity(-1, "-->fopen(%s,%s), fp=0x%08X", path, mode, (u32)fd);
  HonourPending(savedErrno);
  return fd;
}

i32 ooFileIO_Open(const char* path, const char* mode) { return OpenWith(path, mode, false); }

i32 ooFileIO_OpenPrivate(const char* path, const char* mode) { return OpenWith(path, mode, true); }

i32 ooFileIO_Close(i32 fd) {
  int levels = LeaveMustComplete();
  i32 result = close(fd);
  int savedErrno = errno;
  ReturnMustComplete(levels);
  ooFileIO_LogActivity(fd, "-->fclose(0x%08X)==%d", (u32)fd, result);
  HonourPending(savedErrno);
  return result;
}

// ---- Reading and writing

// The byte count of itemSize * count, or false with EINVAL when it cannot be asked for.
static bool RequestSize(u32 itemSize, u32 count, u32* outBytes) {
  u64 bytes = (u64)itemSize * count;
  if (itemSize == 0 || bytes > 0x7FFFFFFFu) {
    errno = EINVAL;
    return false;
  }
  *outBytes = (u32)bytes;
  return true;
}

i32 ooFileIO_Read(void* buffer, u32 itemSize, u32 count, i32 fd) {
  u32 bytes;
  if (!RequestSize(itemSize, count, &bytes)) return -1;
  ooFileIO_LogActivity(fd, "-->fread(0x%08X,%d,%d,0x%08X)", (u32)(uintptr_t)buffer, itemSize, count, (u32)fd);
  int levels = LeaveMustComplete();
  ssize_t n = read(fd, buffer, bytes);
  int savedErrno = errno;
  ReturnMustComplete(levels);
  ooFileIO_LogActivity(fd, "-->fread(0x%08X,%d,%d,0x%08X)==%d", (u32)(uintptr_t)buffer, itemSize, count,
                       (u32)fd, (int)n);
  HonourPending(savedErrno);
  return n <= 0 ? (i32)n : (i32)(n / itemSize);
}

i32 ooFileIO_Write(const void* buffer, u32 itemSize, u32 count, i32 fd) {
  u32 bytes;
  if (!RequestSize(itemSize, count, &bytes)) return -1;
  int levels = LeaveMustComplete();
  ssize_t n = write(fd, buffer, bytes);
  int savedErrno = errno;
  ReturnMustComplete(levels);
  ooFileIO_LogActivity(fd, "-->fwrite(0x%08X,%d,%d,0x%08X)==%d", (u32)(uintptr_t)buffer, itemSize, count,
                       (u32)fd, (int)n);
  HonourPending(savedErrno);
  return n <= 0 ? (i32)n : (i32)(n / itemSize);
}

// ---- Positions

i64 ooFileIO_Seek(i32 fd, i64 offset, int whence) {
  int levels = LeaveMustComplete();
  i64 result = lseek(fd, offset, whence);
  int savedErrno = errno;
  ReturnMustComplete(levels);
  ooFileIO_LogActivity(fd, "-->lseek(0x%08X,%d,%d)==%d, errno=%d)", (u32)fd, (int)offset, whence, (int)result,
                       result < 0 ? savedErrno : 0);
  HonourPending(savedErrno);
  return result < 0 ? -1 : result;
}

i32 ooFileIO_Tell(i32 fd, i64* outPosition) {
  int levels = LeaveMustComplete();
  i64 result = lseek(fd, 0, SEEK_CUR);
  int savedErrno = errno;
  ReturnMustComplete(levels);
  ooFileIO_LogActivity(fd, "-->lseek(0x%08X,0, SEEK_CUR)==%d, errno=%d", (u32)fd, (int)result,
                       result < 0 ? savedErrno : 0);
  HonourPending(savedErrno);
  if (result < 0) return -1;
  *outPosition = result;
  return 0;
}

i32 ooFileIO_SetPosition(i32 fd, const i64* position) {
  int levels = LeaveMustComplete();
  i64 result = lseek(fd, *position, SEEK_SET);
  int savedErrno = errno;
  ReturnMustComplete(levels);
  ooFileIO_LogActivity(fd, "-->lseek(0x%08X,%d, SEEK_SET)==%d, errno=%d", (u32)fd, (int)*position, (int)result,
                       result < 0 ? savedErrno : 0);
  HonourPending(savedErrno);
  return result < 0 ? -1 : 0;
}

i32 ooFileIO_Sync(i32 fd) {
  int levels = LeaveMustComplete();
  i32 result = fsync(fd);
  int savedErrno = errno;
  ReturnMustComplete(levels);
  HonourPending(savedErrno);
  return result;
}

char* ooFileIO_GetCwd(char* buffer) {
  buffer[0] = 0;
  int levels = LeaveMustComplete();
  char* result = getcwd(buffer, kFileIOCwdSize);
  int savedErrno = errno;
  ReturnMustComplete(levels);
  HonourPending(savedErrno);
  return result;
}
