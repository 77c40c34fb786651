// The status server's socket routines and its output stream over a connected socket. Every
// call that can block is made with the caller's MustComplete released and the caller
// registered as the descriptor's blocking owner; sends never raise SIGPIPE.
#ifndef OO_SOCKET_OUTPUT_STREAM_H
#define OO_SOCKET_OUTPUT_STREAM_H

#include "platform/ooOutputStream.h"
#include "platform/ooTypes.h"

// One recv of at most *inOutLength bytes: 0 with the count in *inOutLength (0: the peer
// closed), or the error number (EAGAIN or EWOULDBLOCK when the receive time-out expired).
int ooLumitorSocket_Receive(int socket, void* buffer, u32* inOutLength);
// Sends all length bytes: 0, or the error number of the first failed send.
int ooLumitorSocket_SendAll(int socket, const void* buffer, u32 length);

// Write sends the whole buffer while no send has failed; the first failure is kept in fError
// and every later Write does nothing. Flush does nothing.
class ooSocketOutputStream : public ooOutputStream {
 public:
  explicit ooSocketOutputStream(int socket) : fSocket(socket), fError(0) {}
  void Write(const void* buffer, u32 length) override;
  void Flush() override;

  int fSocket;
  int fError;  // 0 until a send fails
};

#endif
