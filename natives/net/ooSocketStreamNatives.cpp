// Natives of java/net/SocketInputStream and SocketOutputStream, and SelectorImpl.nativeSelect.
// Bytes pass through a native buffer of at most kNetTransferMax bytes: copied from or into the
// Java array while the thread holds MustComplete, sent or received with it released, so the
// collector may move the array meanwhile. The trace (QUIRNSHOWNETWORKDATA) dumps the Java
// array after the copy.
#include <errno.h>
#include <poll.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "natives/net/ooNet.h"
#include "natives/ooArrayRange.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "threads/ooThread.h"

namespace {

// Moves bytes between Java arrays and sockets, and waits for many descriptors at once. A stream
// native gets its descriptor through the stream's socket object, checks the array range where it
// takes one, and makes its system call between ooNet_BeginBlocking and ooNet_EndBlocking. Arrays
// stay in native roots over that stretch, and their addresses are taken afresh afterwards. Both
// array writes go through streamSend, which reports its error by value so that the caller can free
// the buffer before throwing. The select native releases and restores MustComplete around poll by
// itself.
__attribute__((noreturn)) void throwObject(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

// The limit is inclusive: a transfer of 4096 bytes uses the stack buffer, one of 4097 a native
// block.
enum : i32 { kStackBuffer = 4096 };

// The stream's socket descriptor: IOException without socket, "Socket invalid." for -1.
i32 streamDescriptor(ooObject* stream, ooWellKnownIndex implField) {
  i32 descriptor = ooNet_GetSocketFD(ooWellKnown_GetObject(implField, stream));
  if (descriptor == -1) throwObject(ooException::SocketException("Socket invalid."));
  return descriptor;
}

// A transfer buffer of size bytes: the stack one when it fits, else a native-heap block the
// caller frees (before any throw).
u8* transferBuffer(u8* stackBuffer, i32 size) {
  return size <= kStackBuffer ? stackBuffer : (u8*)ooMemory_Malloc((u32)size);
}
// Tells the two kinds of buffer apart by address, so it must be given the same stack array that
// transferBuffer got; with another one it would free stack memory.
void freeBuffer(u8* buffer, u8* stackBuffer) {
  if (buffer != stackBuffer) ooMemory_Free(buffer);
}

// One send of array[offset, offset+length) (at most kNetTransferMax bytes) with trace: the
// count, or -1 with *outError. The array stays in roots[0].
i32 streamSend(ooNativeRoots<1>& roots, i32 descriptor, i32 offset, i32 length, u8* buffer, i32* outError) {
  // A longer request is cut here without notice; the caller learns of it only from the returned
  // count.
  i32 chunk = length < kNetTransferMax ? length : kNetTransferMax;
  memcpy(buffer, ((ooArray*)roots[0])->fByte + offset, (size_t)chunk);
  i32 flags = ooNet_GetSendFlags();
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  ssize_t result = send(descriptor, buffer, (size_t)chunk, flags);
  // errno is saved before the bracket ends, since the calls made there may overwrite it; 0 stands
  // for success.
  i32 error = result < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  if (ooNet_ShowNetworkData()) {
    ooNet_TraceTransfer("send", offset, chunk, (i32)result, error,
                        (const u8*)((ooArray*)roots[0])->fByte + offset, chunk > 0);
  }
  *outError = error;
  return (i32)result;
}

}  // namespace

extern "C" {

i32 ooSocketInputStream_available(ooObject* self) {
  i32 descriptor = streamDescriptor(self, kWK_SocketInputStream_socketImpl);
  int count = 0;
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketWait, descriptor);
  int result = ioctl(descriptor, FIONREAD, &count);
  i32 error = result < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  // Called on success too, with error 0, and must then return so that count reaches the caller.
  ooNet_ThrowSocketError(error);
  return count;
}

i32 ooSocketInputStream_nativeRead(ooObject* self, ooArray* array, i32 offset, i32 length) {
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = array;
  roots[1] = self;
  // The range is checked before the descriptor, so a bad region is reported even on a socket that
  // is already closed.
  ooNative_CheckArrayRange(array, offset, length);
  ooObject* impl = ooWellKnown_GetObject(kWK_SocketInputStream_socketImpl, roots[1]);
  i32 descriptor = ooNet_GetSocketFD(impl);
  if (descriptor == -1) throwObject(ooException::SocketException("Socket invalid."));
  // The socket object is fetched again through the root instead of reusing impl, which is not
  // rooted itself.
  i32 timeout = ooWellKnown_GetInt(kWK_SocketImpl_timeout, ooWellKnown_GetObject(kWK_SocketInputStream_socketImpl, roots[1]));
  // With a timeout the wait comes before recv, and a failed or expired wait throws while no buffer
  // exists yet. A timeout of 0 or less goes straight to recv.
  if (timeout > 0) ooNet_ThrowSocketError(ooNet_WaitForDescriptor(descriptor, POLLIN, timeout, kNetBracketWait, 0));
  // One recv per call: the result may be smaller than length, and the Java caller has to ask again
  // for the rest.
  i32 want = length < kNetTransferMax ? length : kNetTransferMax;
  u8 stackBuffer[kStackBuffer];
  u8* buffer = transferBuffer(stackBuffer, want);
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  ssize_t result = recv(descriptor, buffer, (size_t)want, 0);
  i32 error = result < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  // Computed only now, because the array may have moved while the thread was blocked.
  u8* bytes = (u8*)((ooArray*)roots[0])->fByte + offset;
  if (result > 0) memcpy(bytes, buffer, (size_t)result);
  // Freed ahead of the trace and the throws below; the trace reads the bytes from the Java array,
  // so the buffer is no longer needed.
  freeBuffer(buffer, stackBuffer);
  if (ooNet_ShowNetworkData()) ooNet_TraceTransfer("recv", offset, want, (i32)result, error, bytes, result > 0);
  roots.Pop();
  if (result > 0) return (i32)result;
  if (result == 0) return -1;  // the peer closed the stream
  if (error == EMSGSIZE) return length;
  // A socket shut down on this side reads as end of stream, like a close by the peer.
  if (error == ESHUTDOWN) return -1;
  ooNet_ThrowSocketError(error);
  return 0;
}

void ooSocketOutputStream_nativeWriteByte(ooObject* self, i32 value) {
  i32 descriptor = streamDescriptor(self, kWK_SocketOutputStream_socketImpl);
  // Only the low eight bits go out: 0x1FF is sent as 0xFF. The byte lies on the native stack, so
  // no root is needed.
  u8 byte = (u8)value;
  i32 flags = ooNet_GetSendFlags();
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  ssize_t result = send(descriptor, &byte, 1, flags);
  i32 error = result < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  ooNet_ThrowSocketError(error);
}

void ooSocketOutputStream_nativeWrite(ooObject* self, ooArray* array, i32 offset, i32 length) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = array;
  ooNative_CheckArrayRange(array, offset, length);
  i32 descriptor = streamDescriptor(self, kWK_SocketOutputStream_socketImpl);
  u8 stackBuffer[kStackBuffer];
  // Sized for the first chunk and kept for all rounds: length only shrinks, so no later chunk is
  // larger.
  u8* buffer = transferBuffer(stackBuffer, length < kNetTransferMax ? length : kNetTransferMax);
  // At least one send: a length of 0 sends 0 bytes once.
  do {
    i32 error;
    i32 sent = streamSend(roots, descriptor, offset, length, buffer, &error);
    // EAGAIN does not end the write: sent is -1, offset and length stay as they are, and while
    // bytes remain the next round offers the same ones.
    if (error != 0 && error != EAGAIN) {
      freeBuffer(buffer, stackBuffer);
      ooNet_ThrowSocketError(error);
    }
    // A partial send moves the window: offset 10 and length 100 with 60 bytes sent become offset
    // 70 and length 40.
    if (sent > 0) {
      offset += sent;
      length -= sent;
    }
  } while (length > 0);
  freeBuffer(buffer, stackBuffer);
  roots.Pop();
}

// Makes a single send and returns how much of the region was taken, which may be less than length.
// EAGAIN gives 0 instead of an exception.
i32 ooSocketOutputStream_nativeWriteNonBlocking(ooObject* self, ooArray* array, i32 offset, i32 length) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = array;
  ooNative_CheckArrayRange(array, offset, length);
  i32 descriptor = streamDescriptor(self, kWK_SocketOutputStream_socketImpl);
  u8 stackBuffer[kStackBuffer];
  u8* buffer = transferBuffer(stackBuffer, length < kNetTransferMax ? length : kNetTransferMax);
  i32 error;
  i32 sent = streamSend(roots, descriptor, offset, length, buffer, &error);
  freeBuffer(buffer, stackBuffer);
  if (error != 0 && error != EAGAIN) ooNet_ThrowSocketError(error);
  roots.Pop();
  return sent < 0 ? 0 : sent;
}

// Waits on many descriptors through poll (no limit on their numbers or count). Entries that
// are null or hold -1 take no part and keep their flags.
i32 ooSelectorImpl_nativeSelect(ooArray* readFDs, ooArray* writeFDs, i32 readCount, i32 writeCount, i64 timeout,
                                ooArray* flags) {
  if (readFDs == 0 || writeFDs == 0 || flags == 0) throwObject(ooException::NullPointer());
  // Counts beyond their arrays answer false, with the flags left untouched.
  if (readCount > readFDs->fLength || writeCount > writeFDs->fLength) return 0;
  // Negative counts pass the test above and are taken as empty lists.
  if (readCount < 0) readCount = 0;
  if (writeCount < 0) writeCount = 0;
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = readFDs;
  roots[1] = writeFDs;
  roots[2] = flags;
  // Resolved before the loop, with the roots passed by address, so that the field is ready before
  // raw array pointers are in use.
  ooWellKnown_Resolve(kWK_FileDescriptor_fd, &roots[0], &roots[1]);
  // Reads come first, then writes, in entries and flags alike: with readCount 3 and writeCount 2,
  // entry 3 is writeFDs[0] and its answer goes to flags[3].
  i32 total = readCount + writeCount;
  pollfd stackEntries[32];
  pollfd* entries =
      total <= 32 ? stackEntries : (pollfd*)ooMemory_Malloc((u32)total * (u32)sizeof(pollfd));
  for (i32 i = 0; i < total; i++) {
    bool isRead = i < readCount;
    ooArray* source = (ooArray*)(isRead ? roots[0] : roots[1]);
    ooObject* descriptorObject = source->fObject[isRead ? i : i - readCount];
    // poll skips entries with a negative descriptor, so -1 keeps the numbering intact for null
    // elements.
    entries[i].fd = descriptorObject ? ooWellKnown_GetInt(kWK_FileDescriptor_fd, descriptorObject) : -1;
    entries[i].events = isRead ? POLLIN : POLLOUT;
    entries[i].revents = 0;
  }
  // Negative waits without limit, 0 returns at once, and a value above 2147483647 is cut to that,
  // since poll takes an int.
  int millis = timeout < 0 ? -1 : timeout > 0x7FFFFFFF ? 0x7FFFFFFF : (int)timeout;
  int levels = ooThread_ReleaseMustComplete();
  int result = poll(entries, (nfds_t)total, millis);
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  ooThread_CheckSuspendAndException();
  // Read from the root after the wait, during which the array may have moved.
  ooArray* out = (ooArray*)roots[2];
  for (i32 i = 0; i < total; i++) {
    if (entries[i].fd == -1) continue;
    if (i >= out->fLength) continue;
    bool isRead = i < readCount;
    // poll reports POLLHUP and POLLERR unasked. They count as ready, so that the caller's next
    // read or write meets the condition instead of waiting on.
    short ready = entries[i].revents & (isRead ? (POLLIN | POLLHUP | POLLERR) : (POLLOUT | POLLHUP | POLLERR));
    // After a failed poll the revents words mean nothing, so each entry taking part gets 0.
    if (result <= 0) ready = 0;
    out->fInt[i] = ready ? (isRead ? 1 : 2) : 0;
  }
  if (entries != stackEntries) ooMemory_Free(entries);
  roots.Pop();
  // A timeout is also true, with zero flags; a failed poll, such as one interrupted by a signal,
  // is false.
  return result >= 0 ? 1 : 0;
}

}  // extern "C"

namespace {

ooNativeMethodEntry kInputRows[] = {
    {"available", "()I", (void*)ooSocketInputStream_available},
    {"nativeRead", "([BII)I", (void*)ooSocketInputStream_nativeRead},
    {0, 0, 0},
};

// nativeWrite stands here twice; only the signature tells the single byte from the array form.
ooNativeMethodEntry kOutputRows[] = {
    {"nativeWrite", "(I)V", (void*)ooSocketOutputStream_nativeWriteByte},
    {"nativeWrite", "([BII)V", (void*)ooSocketOutputStream_nativeWrite},
    {"nativeWriteNonBlocking", "([BII)I", (void*)ooSocketOutputStream_nativeWriteNonBlocking},
    {0, 0, 0},
};

// nativeSelect has no self parameter: the function's parameters match the signature one for one, J
// being the i64 timeout.
ooNativeMethodEntry kSelectorRows[] = {
    {"nativeSelect", "([Ljava/io/FileDescriptor;[Ljava/io/FileDescriptor;IIJ[I)Z", (void*)ooSelectorImpl_nativeSelect},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_net_SocketInputStream = {"java/net/SocketInputStream", kInputRows, 0, 0};
ooNativeTable ooNatives_java_net_SocketOutputStream = {"java/net/SocketOutputStream", kOutputRows, 0, 0};
ooNativeTable ooNatives_java_net_SelectorImpl = {"java/net/SelectorImpl", kSelectorRows, 0, 0};
