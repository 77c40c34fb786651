// The descriptor layer under all of the VM's own file access: open with a stdio-like mode
// text, single read and write calls, seek, sync, close. Every call is made with the caller's
// "Thread::MustComplete" levels released, then honours a pending suspension or exception.
#ifndef OO_FILEIO_H
#define OO_FILEIO_H

#include "platform/ooTypes.h"

// Mode letters, applied in order from read-only: 'r' read-only; 'w' write-only, create,
// truncate; 'a' write-only, create, append; '+' read-write; 's' synchronous data writes;
// 'x' (with 'w') the file must be new;
// 'f' (for reading) a regular file only: the open never blocks on a FIFO, and any other
// kind is refused with errno EISDIR (a directory) or EINVAL; any other letter ('b') is
// ignored. New files get 0666 less the process umask.
i32 ooFileIO_Open(const char* path, const char* mode);
// The same for the VM's own diagnostic files, through ooFileIO_OpenDiagnostic.
i32 ooFileIO_OpenPrivate(const char* path, const char* mode);

// Opens a file the VM writes for diagnostics (cmdlines.txt, logs) with the open flags given:
// never through a symbolic link at the name and never blocking (a FIFO or device is not
// waited on); a new file is readable and writable by its owner only. What is there must be
// a regular file owned by the effective user; O_TRUNC applies only once that holds. The
// descriptor, or -1 with errno; *outRefused (may be 0) tells a name that is there but is
// no such file (link, FIFO, device, directory, another user's file) from other failures.
// A plain system call: the caller handles MustComplete.
i32 ooFileIO_OpenDiagnostic(const char* path, int flags, bool* outRefused);

i32 ooFileIO_Close(i32 fd);
// One read or write call of itemSize * count bytes (no retry). Result: whole items moved,
// 0 and -1 passed through; an item size of 0 or an oversized request fails with EINVAL.
i32 ooFileIO_Read(void* buffer, u32 itemSize, u32 count, i32 fd);
i32 ooFileIO_Write(const void* buffer, u32 itemSize, u32 count, i32 fd);
// The new position, or -1.
i64 ooFileIO_Seek(i32 fd, i64 offset, int whence);
i32 ooFileIO_Tell(i32 fd, i64* outPosition);
i32 ooFileIO_SetPosition(i32 fd, const i64* position);
i32 ooFileIO_Sync(i32 fd);
enum { kFileIOCwdSize = 2048 };
// Fills a kFileIOCwdSize buffer with the working directory; the buffer or 0.
char* ooFileIO_GetCwd(char* buffer);

// Writes one line to the file-activity log when the environment variable
// QUIRNFILEACTIVITYLOG named a log at the first call; fd is the descriptor concerned
// (-1 for an open), and calls on the log's own descriptor are not logged.
void ooFileIO_LogActivity(i32 fd, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Closes the activity log; the next logged call reads the environment again.
void ooFileIO_CloseActivityLog();

#endif
