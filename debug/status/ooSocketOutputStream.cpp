// Socket routines of the status server. A blocked call is woken by ooIO_CloseInterruptible
// on its descriptor (its shutdown ends a receive with 0 bytes and a send with an error).
#include "debug/status/ooSocketOutputStream.h"

#include <errno.h>
#include <sys/socket.h>

#include "platform/ooIO.h"
#include "threads/ooThread.h"

int ooLumitorSocket_Receive(int socket, void* buffer, u32* inOutLength) {
  ooIO_SetBlockingOwner(socket, false);
  int levels = ooThread_ReleaseMustComplete();
  ssize_t received = recv(socket, buffer, *inOutLength, 0);
  int error = received < 0 ? errno : 0;
  ooThread_RestoreMustComplete(levels);
  ooIO_SetBlockingOwner(socket, true);
  if (received < 0) return error != 0 ? error : EIO;
  *inOutLength = (u32)received;
  return 0;
}

int ooLumitorSocket_SendAll(int socket, const void* buffer, u32 length) {
  const char* next = (const char*)buffer;
  int error = 0;
  ooIO_SetBlockingOwner(socket, false);
  int levels = ooThread_ReleaseMustComplete();
  while (length > 0) {
    ssize_t sent = send(socket, next, length, MSG_NOSIGNAL);
    if (sent < 0) {
      error = errno != 0 ? errno : EIO;
      break;
    }
    next += sent;
    length -= (u32)sent;
  }
  ooThread_RestoreMustComplete(levels);
  ooIO_SetBlockingOwner(socket, true);
  return error;
}

void ooSocketOutputStream::Write(const void* buffer, u32 length) {
  if (fError != 0) return;
  fError = ooLumitorSocket_SendAll(fSocket, buffer, length);
}

void ooSocketOutputStream::Flush() {}
