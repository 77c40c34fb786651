// Natives of java/net/PlainSocketImpl, the TCP socket: listen, accept, the three connects,
// urgent data, half-close and the read-readiness poll; creation, binding, closing and options
// go to the shared socket operations. Every wait on one descriptor is a poll, so descriptors
// above 1023 work; an interrupted wait gives "No connection", an expired one "socket timeout".
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "natives/net/ooNet.h"
#include "natives/net/ooSocketList.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "threads/ooThread.h"

namespace {

__attribute__((noreturn)) void throwObject(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

// fd.fd, or -1 when fd is null (outHasObject says which).
i32 descriptorOf(ooObject* self, bool* outHasObject) {
  // Both a missing descriptor object and an object holding -1 give -1. Callers that must tell the
  // two apart use the flag.
  ooObject* descriptorObject = ooWellKnown_GetObject(kWK_SocketImpl_fd, self);
  *outHasObject = descriptorObject != 0;
  return descriptorObject ? ooWellKnown_GetInt(kWK_FileDescriptor_fd, descriptorObject) : -1;
}

// The descriptor, IOException without message when there is none.
i32 requireDescriptor(ooObject* self) {
  bool hasObject;
  i32 descriptor = descriptorOf(self, &hasObject);
  if (descriptor == -1) throwObject(ooException::IOException());
  return descriptor;
}

// The descriptor, NullPointerException when the descriptor object is missing.
i32 descriptorOrNull(ooObject* self) {
  bool hasObject;
  i32 descriptor = descriptorOf(self, &hasObject);
  // Only the missing object is refused. An object that holds -1 passes, and the caller goes on
  // with -1 as its descriptor.
  if (!hasObject) throwObject(ooException::NullPointer());
  return descriptor;
}

// O_NONBLOCK on or off; false when F_GETFL or F_SETFL fails.
bool setNonBlocking(i32 descriptor, bool on) {
  // The present flags are read first, so that only O_NONBLOCK changes and the other status flags
  // stay.
  int flags = fcntl(descriptor, F_GETFL);
  if (flags == -1) return false;
  flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
  return fcntl(descriptor, F_SETFL, flags) != -1;
}

i32 connectInBracket(i32 descriptor, const sockaddr* address, socklen_t length) {
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketConnect, descriptor);
  int result = connect(descriptor, address, length);
  // errno is taken before the bracket ends, because the calls made there may overwrite it.
  i32 error = result < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, true);
  return error;
}

// Waits for a started connect and takes its pending error.
i32 finishTimedConnect(i32 descriptor, i32 timeout) {
  // Readiness only says that the connect has ended, well or badly; the outcome is read from
  // SO_ERROR below.
  i32 error = ooNet_WaitForDescriptor(descriptor, POLLIN | POLLOUT, timeout, kNetBracketConnect, 0);
  // A pending stop or exception is acted on before the result of the wait is used.
  ooThread_CheckSuspendAndException();
  if (error != 0) return error;
  int pending = 0;
  socklen_t length = sizeof(pending);
  // Reading SO_ERROR also clears it. A refused connection makes the wait succeed and shows up here
  // as ECONNREFUSED; 0 means connected.
  if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &pending, &length) < 0) return errno;
  return pending;
}

i32 localPortOf(i32 descriptor, i32* outError) {
  // The IPv6 structure is large enough for either family. It is zeroed, so a failed call gives
  // port 0 along with the error.
  sockaddr_in6 address;
  memset(&address, 0, sizeof(address));
  socklen_t length = sizeof(address);
  // The levels are given up around the system call and put back afterwards. errno is saved in
  // between, before the restore can change it.
  int levels = ooThread_ReleaseMustComplete();
  int result = getsockname(descriptor, (sockaddr*)&address, &length);
  *outError = result < 0 ? errno : 0;
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  return ntohs(address.sin6_port);  // sin_port lies at the same place
}

// The IPv6 connect; the receiver and address stay in roots[0] and roots[1].
i32 connectIPv6(ooNativeRoots<3>& roots, i32 descriptor, i32 port, i32 timeout) {
  addrinfo* list = 0;
  i32 error = ooNet_ResolveIPv6(roots[1], port, SOCK_STREAM, IPPROTO_TCP, 0, &list);
  // Errors are returned, not thrown, so that the caller raises them in one place and the address
  // list below can be freed first.
  if (error != 0) return error;
  if (timeout <= 0) {
    // An earlier timed connect that failed has left the socket non-blocking; without this the
    // connect would return at once with EINPROGRESS.
    setNonBlocking(descriptor, false);
    error = connectInBracket(descriptor, list->ai_addr, list->ai_addrlen);
  } else if (!setNonBlocking(descriptor, true)) {
    error = kNetErrorUnknown;
  } else {
    error = connectInBracket(descriptor, list->ai_addr, list->ai_addrlen);
    // EINPROGRESS is the usual answer of a non-blocking connect. An immediate 0 takes the same
    // path, where the wait finds the socket ready.
    if (error == 0 || error == EAGAIN || error == EINPROGRESS) error = finishTimedConnect(descriptor, timeout);
    if (error == 0) setNonBlocking(descriptor, false);
  }
  freeaddrinfo(list);
  if (error != 0) return error;
  i32 localPort = localPortOf(descriptor, &error);
  if (error != 0) return error;
  ooWellKnown_SetInt(kWK_SocketImpl_localport, roots[0], localPort);
  sockaddr_in6 peer;
  memset(&peer, 0, sizeof(peer));
  socklen_t length = sizeof(peer);
  int levels = ooThread_ReleaseMustComplete();
  int result = getpeername(descriptor, (sockaddr*)&peer, &length);
  error = result < 0 ? errno : 0;
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  if (error != 0) return error;
  // The port is the one asked for, while the address object is built from what getpeername
  // reports. The IPv4 path does the reverse: port from the peer, address object from the caller.
  ooWellKnown_SetInt(kWK_SocketImpl_port, roots[0], port);
  roots[2] = ooNet_NewInetAddress((sockaddr*)&peer);
  ooWellKnown_SetObject(kWK_SocketImpl_address, roots[0], roots[2]);
  return 0;
}

sockaddr_in ipv4Address(ooObject* address, i32 port) {
  sockaddr_in in4;
  memset(&in4, 0, sizeof(in4));
  in4.sin_family = AF_INET;
  // The Java fields hold host order and the socket structure needs network order: address
  // 0x7F000001 becomes the bytes 127, 0, 0, 1, and port 80 the bytes 0, 80.
  in4.sin_port = htons((u16)port);
  in4.sin_addr.s_addr = htonl((u32)ooWellKnown_GetInt(kWK_InetAddress_address, address));
  return in4;
}

// Records local port, remote port and address after an IPv4 connect; 0 or the error.
i32 recordIPv4Connection(ooNativeRoots<3>& roots, i32 descriptor) {
  sockaddr_in address;
  socklen_t length = sizeof(address);
  int levels = ooThread_ReleaseMustComplete();
  int result = getsockname(descriptor, (sockaddr*)&address, &length);
  i32 error = result < 0 ? errno : 0;
  i32 localPort = ntohs(address.sin_port);
  i32 peerPort = 0;
  if (error == 0) {
    // The length is both input and output, so it is set again before the second call.
    length = sizeof(address);
    result = getpeername(descriptor, (sockaddr*)&address, &length);
    error = result < 0 ? errno : 0;
    peerPort = ntohs(address.sin_port);
  }
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  // Both queries must succeed before any field is written, so a failure leaves the Java object as
  // it was.
  if (error != 0) return error;
  ooWellKnown_SetInt(kWK_SocketImpl_localport, roots[0], localPort);
  ooWellKnown_SetInt(kWK_SocketImpl_port, roots[0], peerPort);
  ooWellKnown_SetObject(kWK_SocketImpl_address, roots[0], roots[1]);
  return 0;
}

}  // namespace

extern "C" {

void ooPlainSocketImpl_nativeCreate(ooObject* self, i32 stream) { ooNet_CreateSocket(self, kNetKindStream, stream != 0); }

void ooPlainSocketImpl_nativeClose(ooObject* self) { ooNet_CloseSocket(self, kNetKindStream); }

void ooPlainSocketImpl_nativeBind(ooObject* self, ooObject* address, i32 port) {
  ooNet_BindSocket(self, kNetKindStream, port, address);
}

void ooPlainSocketImpl_nativeListen(ooObject* self, i32 backlog) {
  i32 descriptor = requireDescriptor(self);
  // listen runs with the levels released. They are back before the suspension check and before a
  // throw.
  int levels = ooThread_ReleaseMustComplete();
  int result = listen(descriptor, backlog);
  i32 error = result < 0 ? errno : 0;
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  ooThread_CheckSuspendAndException();
  ooNet_ThrowSocketError(error);
}

ooObject* ooPlainSocketImpl_nativeAccept(ooObject* self, ooObject* target) {
  ooNativeRoots<4> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = target;
  bool hasObject;
  i32 descriptor = descriptorOf(roots[0], &hasObject);
  // A missing descriptor object gives IOException here, where the connect natives give
  // NullPointerException. An object holding -1 goes on to the wait.
  if (!hasObject) throwObject(ooException::IOException());
  i32 timeout = ooWellKnown_GetInt(kWK_SocketImpl_timeout, roots[0]);
  // The new descriptor's object first: no accepted socket is left behind by a failed allocation.
  ooWellKnown_Resolve(kWK_FileDescriptor, &roots[0], &roots[1]);
  roots[2] = ooClass_NewInstance(ooWellKnown_Class(kWK_FileDescriptor), 1);
  // A Java timeout of 0 means no limit, which the wait takes as -1; 500 is passed as it is. A
  // negative one becomes EINVAL without waiting.
  i32 error = timeout < 0 ? EINVAL
                          : ooNet_WaitForDescriptor(descriptor, POLLIN, timeout == 0 ? -1 : timeout, kNetBracketFull, 0);
  // An expired wait is no exception here: the caller gets null and has to test for it.
  if (error == kNetErrorTimedOut) {
    roots.Pop();
    return 0;
  }
  ooNet_ThrowSocketError(error);
  // A close from another thread shuts the socket down, which ends the wait as a hang-up; the
  // number may already belong to another file.
  if (ooWellKnown_GetObject(kWK_SocketImpl_fd, roots[0]) == 0) throwObject(ooException::SocketException("Socket closed"));
  sockaddr_in6 peer;
  memset(&peer, 0, sizeof(peer));
  socklen_t length = sizeof(peer);
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  int accepted = accept(descriptor, (sockaddr*)&peer, &length);
  error = accepted < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  // The connection can vanish between the wait and the accept. On a non-blocking socket that gives
  // EAGAIN, and the answer is null as for a timeout.
  if (error == EAGAIN) {
    roots.Pop();
    return 0;
  }
  ooNet_ThrowSocketError(error);
  // Listed as soon as it exists, so that ooSocketList::CloseAll reaches it at exit even if a later
  // step throws.
  ooSocketList::GetInstance(true)->Add(accepted);
  ooWellKnown_SetInt(kWK_FileDescriptor_fd, roots[2], accepted);
  // The descriptor is attached to target before the address object is allocated. If that
  // allocation throws, the socket still belongs to a Java object and can be closed through it.
  ooWellKnown_SetObject(kWK_SocketImpl_fd, roots[1], roots[2]);
  ooWellKnown_SetInt(kWK_SocketImpl_port, roots[1], ntohs(peer.sin6_port));
  roots[3] = ooNet_NewInetAddress((sockaddr*)&peer);
  // Set only for an IPv6 peer; for an IPv4 one the target's flag is left as it came.
  if (peer.sin6_family == AF_INET6) ooWellKnown_SetBoolean(kWK_SocketImpl_isIpv6Socket, roots[1], true);
  i32 localPort = localPortOf(accepted, &error);
  // A failed query of the local port is tolerated: the field keeps its value and the accept still
  // succeeds.
  if (error == 0) ooWellKnown_SetInt(kWK_SocketImpl_localport, roots[1], localPort);
  ooWellKnown_SetObject(kWK_SocketImpl_address, roots[1], roots[3]);
  int off = 0;
  // The accepted socket is put into blocking mode, whatever the mode of the listening one.
  if (ioctl(accepted, FIONBIO, &off) < 0) ooNet_ThrowSocketError(errno);
  return roots.PopResult(roots[1]);
}

void ooPlainSocketImpl_nativeConnect(ooObject* self, ooObject* address, i32 port, i32 timeout) {
  // Checked before the roots are pushed and before any system call, so a null address has no side
  // effect.
  if (address == 0) throwObject(ooException::NullPointer());
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = address;
  i32 descriptor = descriptorOrNull(roots[0]);
  if (!ooNet_PreferIPv4Stack()) {
    // connectIPv6 has written the ports and address itself when it gives 0. The throwing call
    // raises any other value, so the pop is reached only on success.
    ooNet_ThrowSocketError(connectIPv6(roots, descriptor, port, timeout));
    roots.Pop();
    return;
  }
  sockaddr_in in4 = ipv4Address(roots[1], port);
  i32 error;
  // Zero or a negative timeout means one plain connect; a positive one needs the non-blocking
  // mode, so that the wait and not connect sets the limit.
  if (timeout <= 0) {
    error = connectInBracket(descriptor, (sockaddr*)&in4, sizeof(in4));
  } else if (!setNonBlocking(descriptor, true)) {
    error = kNetErrorUnknown;
  } else {
    error = connectInBracket(descriptor, (sockaddr*)&in4, sizeof(in4));
    if (error == 0 || error == EAGAIN || error == EINPROGRESS) error = finishTimedConnect(descriptor, timeout);
    // A failed connect leaves the socket non-blocking.
    if (error == 0 && !setNonBlocking(descriptor, false)) error = kNetErrorUnknown;
  }
  // The Java fields are filled only once the connection stands, and a failed query here counts as
  // a failed connect.
  if (error == 0) error = recordIPv4Connection(roots, descriptor);
  ooNet_ThrowSocketError(error);
  // Reached only after success over IPv4, since an error has already thrown.
  ooWellKnown_SetBoolean(kWK_SocketImpl_isIpv6Socket, roots[0], false);
  roots.Pop();
}

void ooPlainSocketImpl_nativeConnectNonBlocking(ooObject* self, ooObject* address, i32 port) {
  if (address == 0) throwObject(ooException::NullPointer());
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = address;
  i32 descriptor = descriptorOrNull(roots[0]);
  i32 error;
  // Neither branch waits or switches the mode back: the socket stays non-blocking, and no port or
  // address is recorded. nativeFinishConnection does the recording.
  if (!ooNet_PreferIPv4Stack()) {
    addrinfo* list = 0;
    error = ooNet_ResolveIPv6(roots[1], port, SOCK_STREAM, IPPROTO_TCP, 0, &list);
    if (error == 0) {
      error = setNonBlocking(descriptor, true) ? connectInBracket(descriptor, list->ai_addr, list->ai_addrlen)
                                               : kNetErrorUnknown;
      // Freed here, before any exception is raised for the error.
      freeaddrinfo(list);
    }
  } else {
    sockaddr_in in4 = ipv4Address(roots[1], port);
    error = setNonBlocking(descriptor, true) ? connectInBracket(descriptor, (sockaddr*)&in4, sizeof(in4))
                                             : kNetErrorUnknown;
  }
  roots.Pop();
  // A connect still under way is reported as SocketTimeoutException, so the caller must read that
  // as "not yet" and not as a failure. A normal return means the connection was made at once.
  if (error == EINPROGRESS || error == EAGAIN) throwObject(ooException::SocketTimeoutException(0));
  ooNet_ThrowSocketError(error);
}

void ooPlainSocketImpl_nativeFinishConnection(ooObject* self, ooObject* address, i32 port) {
  (void)port;
  if (address == 0) throwObject(ooException::NullPointer());
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = address;
  i32 descriptor = descriptorOrNull(roots[0]);
  // Does not wait. On a socket that is not connected yet getpeername fails with ENOTCONN, which is
  // thrown. An IPv6 socket works too: the kernel cuts its address to the size given, and the port
  // lies within the first bytes.
  ooNet_ThrowSocketError(recordIPv4Connection(roots, descriptor));
  roots.Pop();
}

i32 ooPlainSocketImpl_nativeSelectRead(ooObject* self) {
  i32 descriptor = descriptorOrNull(self);
  i32 events = 0;
  // With a timeout of 0 the poll only looks and returns at once.
  i32 error = ooNet_WaitForDescriptor(descriptor, POLLIN, 0, kNetBracketFull, &events);
  // Hang-up and error count as readable, because a read would then return without blocking. If the
  // wait itself fails the answer is 0, not an exception.
  return error == 0 && (events & (POLLIN | POLLHUP | POLLERR)) != 0 ? 1 : 0;
}

void ooPlainSocketImpl_nativeSetOption(ooObject* self, i32 option, ooObject* value) {
  ooNet_SetSocketOption(self, kNetKindStream, option, value);
}

ooObject* ooPlainSocketImpl_nativeGetOption(ooObject* self, i32 option) {
  return ooNet_GetSocketOption(self, kNetKindStream, option);
}

i32 ooPlainSocketImpl_nativeSupportsUrgentData(ooObject* self) {
  (void)self;
  // Always false, whatever the socket; nativeSendUrgentData does not consult it.
  return 0;
}

void ooPlainSocketImpl_nativeSendUrgentData(ooObject* self, i32 data) {
  i32 descriptor = requireDescriptor(self);
  // Only the low 8 bits are sent: 0x141 goes out as 0x41.
  u8 byte = (u8)data;
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  // MSG_OOB marks the byte as TCP urgent data. The call stands inside a bracket because it can
  // block while the send buffer is full.
  ssize_t result = send(descriptor, &byte, 1, MSG_OOB);
  i32 error = result < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  ooNet_ThrowSocketError(error);
}

void ooPlainSocketImpl_nativeShutdown(ooObject* self, i32 how) {
  i32 descriptor = requireDescriptor(self);
  // 0 ends reading and 1 ends writing; every other value, negative ones included, ends both.
  int mode = how == 0 ? SHUT_RD : how == 1 ? SHUT_WR : SHUT_RDWR;
  int levels = ooThread_ReleaseMustComplete();
  int result = shutdown(descriptor, mode);
  i32 error = result < 0 ? errno : 0;
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  // A pending stop or exception comes before the error of the shutdown.
  ooThread_CheckSuspendAndException();
  ooNet_ThrowSocketError(error);
}

}  // extern "C"

namespace {

// Booleans and ints both arrive as i32, so nativeCreate compares its flag with 0. The row of zeros
// ends the table.
ooNativeMethodEntry kPlainSocketImplRows[] = {
    {"nativeCreate", "(Z)V", (void*)ooPlainSocketImpl_nativeCreate},
    {"nativeClose", "()V", (void*)ooPlainSocketImpl_nativeClose},
    {"nativeBind", "(Ljava/net/InetAddress;I)V", (void*)ooPlainSocketImpl_nativeBind},
    {"nativeListen", "(I)V", (void*)ooPlainSocketImpl_nativeListen},
    {"nativeAccept", "(Ljava/net/SocketImpl;)Ljava/net/SocketImpl;", (void*)ooPlainSocketImpl_nativeAccept},
    {"nativeConnect", "(Ljava/net/InetAddress;II)V", (void*)ooPlainSocketImpl_nativeConnect},
    {"nativeConnectNonBlocking", "(Ljava/net/InetAddress;I)V", (void*)ooPlainSocketImpl_nativeConnectNonBlocking},
    {"nativeFinishConnection", "(Ljava/net/InetAddress;I)V", (void*)ooPlainSocketImpl_nativeFinishConnection},
    {"nativeSelectRead", "()Z", (void*)ooPlainSocketImpl_nativeSelectRead},
    {"nativeSetOption", "(ILjava/lang/Object;)V", (void*)ooPlainSocketImpl_nativeSetOption},
    {"nativeGetOption", "(I)Ljava/lang/Object;", (void*)ooPlainSocketImpl_nativeGetOption},
    {"nativeSupportsUrgentData", "()Z", (void*)ooPlainSocketImpl_nativeSupportsUrgentData},
    {"nativeSendUrgentData", "(I)V", (void*)ooPlainSocketImpl_nativeSendUrgentData},
    {"nativeShutdown", "(I)V", (void*)ooPlainSocketImpl_nativeShutdown},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_net_PlainSocketImpl = {"java/net/PlainSocketImpl", kPlainSocketImplRows, 0, 0};
