// File-descriptor operations shared by the java.io natives.
#include "natives/io/ooJavaIO.h"

#include <errno.h>
#include <string.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "natives/ooNativeFrame.h"
#include "objects/ooObject.h"
#include "threads/ooThread.h"

namespace {

const i32 kChunk = 8192;

__attribute__((noreturn)) void throwIO(int error) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException(strerror(error)));
}

// Writes count bytes of buffer, blocking with the MustComplete levels released. Answers 0 or
// the errno of the failure.
int writeAll(i32 fd, const u8* buffer, i32 count) {
  int failure = 0;
  int levels = ooThread_ReleaseMustComplete();
  while (count > 0) {
    ssize_t written = write(fd, buffer, (size_t)count);
    if (written < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    buffer += written;
    count -= (i32)written;
  }
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  return failure;
}

}  // namespace

i32 ooJavaIO_Descriptor(ooObject* fileDescriptor) {
  if (fileDescriptor == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  i32 fd = ooWellKnown_GetInt(kWK_FileDescriptor_fd, fileDescriptor);
  if (fd < 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::IOException("Stream Closed"));
  return fd;
}

void ooJavaIO_WriteBytes(i32 fd, ooArray* array, i32 offset, i32 length) {
  u8 buffer[kChunk];
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = array;
  while (length > 0) {
    i32 chunk = length < kChunk ? length : kChunk;
    memcpy(buffer, ((ooArray*)roots[0])->fByte + offset, (size_t)chunk);
    int failure = writeAll(fd, buffer, chunk);
    if (failure != 0) {
      roots.Pop();
      throwIO(failure);
    }
    offset += chunk;
    length -= chunk;
  }
  roots.Pop();
}

void ooJavaIO_WriteByte(i32 fd, i32 value) {
  u8 byte = (u8)value;
  int failure = writeAll(fd, &byte, 1);
  if (failure != 0) throwIO(failure);
}

void ooJavaIO_Close(ooObject* fileDescriptor) {
  if (fileDescriptor == 0) return;
  i32 fd = ooWellKnown_GetInt(kWK_FileDescriptor_fd, fileDescriptor);
  if (fd < 0) return;
  ooWellKnown_SetInt(kWK_FileDescriptor_fd, fileDescriptor, -1);
  if (fd > 2) close(fd);
}
