// File-descriptor and path operations shared by the java.io natives. OS calls go through the
// file layer (ooFileIO_*), which releases MustComplete around each; array bytes are touched
// only between those calls, read back from a GC frame each time.
#include "natives/io/ooJavaIO.h"

#include <errno.h>
#include <limits.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "natives/ooNativeFrame.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "platform/ooFileIO.h"
#include "platform/ooJail.h"
#include "threads/ooThread.h"

namespace {

// Bytes moved per OS call through the native buffer.
const i32 kChunk = 8192;

// Where the native buffer starts within its block of kChunk + 16 bytes: at the same offset
// modulo 16 as the array bytes it is copied from or to: memcpy copies ends aligned alike for
// about half of what it costs otherwise, and an array's place in the heap varies from run to run.
u8* alignedLike(u8* block, const void* bytes) {
  return block + (((uintptr_t)bytes - (uintptr_t)block) & 15);
}

__attribute__((noreturn)) void throwIO() { ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException()); }

__attribute__((noreturn)) void throwBounds() {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::ArrayIndexOutOfBounds());
}

__attribute__((noreturn)) void throwNull() { ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer()); }

// End minus position, the position restored; false when any step fails.
bool bytesLeft(i32 fd, i64* outLeft) {
  i64 position;
  if (ooFileIO_Tell(fd, &position) != 0) return false;
  i64 end = ooFileIO_Seek(fd, 0, SEEK_END);
  if (end < 0) return false;
  if (ooFileIO_SetPosition(fd, &position) != 0) return false;
  *outLeft = end - position;
  return true;
}

bool isRegularFile(i32 fd) {
  struct stat info;
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// A system call not in the file layer, with MustComplete released; errno as it left it.
int truncateReleased(i32 fd, i64 length) {
  int levels = ooThread_ReleaseMustComplete();
  int result = ftruncate(fd, (off_t)length);
  int savedErrno = errno;
  if (levels != 0) ooThread_RestoreMustComplete(levels);
  ooThread_CheckSuspendAndException();
  errno = savedErrno;
  return result;
}

// The array bounds test of reads and writes, with no sum that could wrap.
bool outOfBounds(ooArray* array, i32 offset, i32 length) {
  return offset < 0 || length < 0 || length > array->fLength - offset || offset > array->fLength - length;
}

}  // namespace

// ---- Paths

char* ooJavaIO_GetNativePath(ooObject* file, ooString* path, char* buffer, u32 size) {
  if (path == 0 && file != 0) path = (ooString*)ooWellKnown_GetObject(kWK_File_path, file);
  if (path == 0) throwNull();
  u32 length;
  char* text = ooString_GetUTFChars(path, buffer, size, &length, 1);
  if (ooOptions::sInstance.fJailPath == 0 || text[0] != '/') return text;
  // Absolute under a jail: the canonical path inside it, or refused.
  char mapped[PATH_MAX];
  const char* inside = ooJail_MapPath(text, mapped, sizeof mapped);
  int savedErrno = errno;
  ooJavaIO_FreeNativePath(text, buffer);
  if (inside == 0) {
    errno = savedErrno;
    return 0;
  }
  u32 mappedLength = (u32)strlen(mapped);
  char* result = mappedLength < size ? buffer : (char*)ooMemory_Malloc(mappedLength + 1);
  memcpy(result, mapped, mappedLength + 1);
  return result;
}

void ooJavaIO_FreeNativePath(char* nativePath, char* buffer) {
  if (nativePath != 0 && nativePath != buffer) ooMemory_Free(nativePath);
}

i32 ooJavaIO_OpenPath(ooString* path, const char* mode) {
  if (path == 0 || ooString_GetUTFLength(path) == 0) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::FileNotFound(path));
  }
  char buffer[kJavaIOPathBufferSize];
  char* nativePath = ooJavaIO_GetNativePath(0, path, buffer, sizeof buffer);
  if (nativePath == 0) return -1;
  i32 fd = ooFileIO_Open(nativePath, mode);
  ooJavaIO_FreeNativePath(nativePath, buffer);
  // A directory opens read-only on this OS, but is no file to stream.
  if (fd >= 0) {
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      ooFileIO_Close(fd);
      errno = EISDIR;
      return -1;
    }
  }
  return fd;
}

// ---- FileDescriptor objects

i32 ooJavaIO_GetFD(ooObject* fileDescriptor, int check) {
  if (fileDescriptor == 0) {
    if (check) throwNull();
    return -1;
  }
  i32 fd = ooWellKnown_GetInt(kWK_FileDescriptor_fd, fileDescriptor);
  if (check && fd == -1) throwIO();
  return fd;
}

void ooJavaIO_SetFD(ooObject* fileDescriptor, i32 fd) {
  if (fileDescriptor == 0) throwNull();
  ooWellKnown_SetInt(kWK_FileDescriptor_fd, fileDescriptor, fd);
}

ooObject* ooJavaIO_NewFileDescriptor(i32 fd, int runConstructor) {
  ooObject* descriptor = ooClass_NewInstance(ooWellKnown_Class(kWK_FileDescriptor), runConstructor);
  ooWellKnown_SetInt(kWK_FileDescriptor_fd, descriptor, fd);
  return descriptor;
}

void ooJavaIO_CloseFD(ooObject* fileDescriptor) {
  i32 fd = ooJavaIO_GetFD(fileDescriptor, 0);
  if (fd == -1) return;
  ooJavaIO_SetFD(fileDescriptor, -1);
  // Closing 0-2 would let the next open take a standard descriptor and receive the VM's
  // own messages.
  if (fd > 2) ooFileIO_Close(fd);
}

i32 ooFileInputStream_GetFD(ooObject* stream, int check) {
  return ooJavaIO_GetFD(ooWellKnown_GetObject(kWK_FileInputStream_fd, stream), check);
}
void ooFileInputStream_SetFD(ooObject* stream, i32 fd) {
  ooJavaIO_SetFD(ooWellKnown_GetObject(kWK_FileInputStream_fd, stream), fd);
}
i32 ooFileOutputStream_GetFD(ooObject* stream, int check) {
  return ooJavaIO_GetFD(ooWellKnown_GetObject(kWK_FileOutputStream_fd, stream), check);
}
void ooFileOutputStream_SetFD(ooObject* stream, i32 fd) {
  ooJavaIO_SetFD(ooWellKnown_GetObject(kWK_FileOutputStream_fd, stream), fd);
}
i32 ooRandomAccessFile_GetFD(ooObject* file, int check) {
  return ooJavaIO_GetFD(ooWellKnown_GetObject(kWK_RandomAccessFile_fd, file), check);
}
void ooRandomAccessFile_SetFD(ooObject* file, i32 fd) {
  ooJavaIO_SetFD(ooWellKnown_GetObject(kWK_RandomAccessFile_fd, file), fd);
}

// ---- Reading and writing

i32 ooJavaIO_ReadByte(i32 fd) {
  if (fd == -1) throwIO();
  u8 byte;
  i32 count = ooFileIO_Read(&byte, 1, 1, fd);
  if (count < 0) throwIO();
  return count == 0 ? -1 : byte;
}

void ooJavaIO_WriteByte(i32 fd, i32 value) {
  if (fd == -1) throwIO();
  u8 byte = (u8)value;
  for (;;) {
    i32 count = ooFileIO_Write(&byte, 1, 1, fd);
    if (count > 0) return;
    if (count < 0 && errno == EINTR) continue;
    throwIO();
  }
}

i32 ooJavaIO_ReadBytes(i32 fd, ooArray* array, i32 offset, i32 length) {
  if (length == 0) return 0;
  if (array == 0) throwNull();
  // The array is held from here: the file layer's calls let a collector run.
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = array;
  i32 room = array->fLength - offset;
  if (length > room) {
    // More asked than fits: read what fits when the file holds no more than that.
    i64 left = 0;
    if (fd == -1 || !bytesLeft(fd, &left)) left = 0;
    if ((i32)left > room) throwBounds();
    length = room;
  }
  if (fd == -1) throwIO();
  if (outOfBounds((ooArray*)roots[0], offset, length)) throwBounds();
  if (length == 0) {
    roots.Pop();
    return 0;
  }
  u8 block[kChunk + 16];
  i32 total = 0;
  bool regular = false;
  while (total < length) {
    i32 want = length - total < kChunk ? length - total : kChunk;
    // (Should the array move during the read, the copy is merely slower.)
    u8* buffer = alignedLike(block, ((ooArray*)roots[0])->fByte + offset + total);
    i32 count = ooFileIO_Read(buffer, 1, (u32)want, fd);
    if (count < 0) {
      if (total > 0) break;  // the failure shows again on the next call
      throwIO();
    }
    if (count == 0) break;
    memcpy(((ooArray*)roots[0])->fByte + offset + total, buffer, (size_t)count);
    total += count;
    if (count < want) break;
    // Only a regular file is read on: a pipe or terminal could block with bytes in hand.
    if (!regular && total < length) {
      if (!isRegularFile(fd)) break;
      regular = true;
    }
  }
  roots.Pop();
  return total == 0 ? -1 : total;
}

i32 ooJavaIO_WriteBytes(i32 fd, ooArray* array, i32 offset, i32 length) {
  if (length == 0) return -1;
  if (fd == -1) throwIO();
  if (array == 0) throwNull();
  if (outOfBounds(array, offset, length)) throwBounds();
  u8 block[kChunk + 16];
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = array;
  i32 done = 0;
  while (done < length) {
    i32 chunk = length - done < kChunk ? length - done : kChunk;
    const i8* bytes = ((ooArray*)roots[0])->fByte + offset + done;
    u8* buffer = alignedLike(block, bytes);
    memcpy(buffer, bytes, (size_t)chunk);
    i32 written = 0;
    while (written < chunk) {
      i32 count = ooFileIO_Write(buffer + written, 1, (u32)(chunk - written), fd);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) throwIO();
      written += count;
    }
    done += chunk;
  }
  roots.Pop();
  return length;
}

i32 ooJavaIO_ReadMemory(i32 fd, u8* memory, i32 length) {
  if (fd == -1) throwIO();
  i32 total = 0;
  bool regular = false;
  while (total < length) {
    i32 count = ooFileIO_Read(memory + total, 1, (u32)(length - total), fd);
    if (count < 0) {
      if (total > 0) break;  // the failure shows again on the next call
      throwIO();
    }
    if (count == 0) break;
    total += count;
    // As ooJavaIO_ReadBytes: only a regular file is read on after a short read.
    if (!regular && total < length) {
      if (!isRegularFile(fd)) break;
      regular = true;
    }
  }
  return total == 0 ? -1 : total;
}

void ooJavaIO_WriteMemory(i32 fd, const u8* memory, i32 length) {
  if (fd == -1) throwIO();
  i32 written = 0;
  while (written < length) {
    i32 count = ooFileIO_Write(memory + written, 1, (u32)(length - written), fd);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) throwIO();
    written += count;
  }
}

// ---- Positions and lengths

i64 ooJavaIO_GetLength(i32 fd) {
  i64 left;
  i64 position = ooJavaIO_GetPosition(fd);
  if (!bytesLeft(fd, &left)) throwIO();
  return position + left;
}

i64 ooJavaIO_GetPosition(i32 fd) {
  i64 position;
  if (ooFileIO_Tell(fd, &position) != 0) throwIO();
  return position;
}

void ooJavaIO_Seek(i32 fd, i64 position) {
  if (ooFileIO_SetPosition(fd, &position) != 0) throwIO();
}

void ooJavaIO_SetLength(i32 fd, i64 length) {
  i64 oldLength = ooJavaIO_GetLength(fd);
  if (oldLength == length) return;
  i64 position = ooJavaIO_GetPosition(fd);
  if (oldLength < length) {
    ooJavaIO_Seek(fd, length - 1);
    ooJavaIO_WriteByte(fd, 0);
  } else {
    // A refused truncation (a file open for reading only, a negative length) is a failure,
    // never a silent success.
    if (truncateReleased(fd, length) != 0) throwIO();
    if (position > length) position = length;
  }
  ooJavaIO_Seek(fd, position);
}

i32 ooJavaIO_Available(i32 fd) {
  i64 left;
  if (fd != -1 && bytesLeft(fd, &left)) {
    // Past the end the difference is negative; a count never is.
    if (left < 0) return 0;
    return left > INT_MAX ? INT_MAX : (i32)left;
  }
  int waiting = 0;
  if (ioctl(fd, FIONREAD, &waiting) != 0 || waiting < 0) return 0;
  return waiting;
}

i64 ooJavaIO_Skip(i32 fd, i64 count) {
  i64 position = ooJavaIO_GetPosition(fd);
  i64 target = position + count;
  if (target < 0) throwIO();
  ooFileIO_SetPosition(fd, &target);
  return ooJavaIO_GetPosition(fd) - position;
}
