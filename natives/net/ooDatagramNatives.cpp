// Natives of java/net/PlainDatagramSocketImpl: connect and disconnect, send and receive (one
// datagram per call through a native buffer of at most 64 KiB, copied while
// "Thread::MustComplete" is held), peek, multicast membership and time to live. Creation,
// binding, closing and options are the shared socket operations. Argument checks come before
// any change to the descriptor, and a descriptor made non-blocking for one call gets its old
// flags back on every path.
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "natives/net/ooNet.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "threads/ooThread.h"

namespace {

// Control does not come back from here, so a caller that holds a transfer buffer or a resolver
// list frees it first.
__attribute__((noreturn)) void throwObject(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

// Every field and class this file reads, resolved while the caller's objects stay reachable
// (resolution may collect): afterwards the plain getters neither collect nor throw but for null.
const ooWellKnownIndex kFields[] = {
    kWK_DatagramSocketImpl_fd,   kWK_DatagramSocketImpl_isIpv6Socket, kWK_FileDescriptor_fd,
    kWK_DatagramPacket_data,     kWK_DatagramPacket_offset,           kWK_DatagramPacket_length,
    kWK_DatagramPacket_maxReadLength, kWK_DatagramPacket_address,     kWK_DatagramPacket_port,
    kWK_InetAddress_address,     kWK_InetAddress_family,              kWK_Inet6Address_scopeID,
};

// Takes the addresses of the caller's references rather than the references themselves; second is
// 0 when the caller has only one object to keep.
void resolveFields(ooObject** first, ooObject** second) {
  for (u32 i = 0; i < sizeof(kFields) / sizeof(kFields[0]); i++) ooWellKnown_Resolve(kFields[i], first, second);
}

// The descriptor object of this, or 0.
ooObject* descriptorObject(ooObject* self) { return ooWellKnown_GetObject(kWK_DatagramSocketImpl_fd, self); }

// Gives -1 when the socket has no descriptor object. The natives test descriptorObject themselves
// beforehand, because each picks its own exception for that case.
i32 descriptorOf(ooObject* self) {
  ooObject* holder = descriptorObject(self);
  return holder == 0 ? -1 : ooWellKnown_GetInt(kWK_FileDescriptor_fd, holder);
}

bool isIPv6Socket(ooObject* self) { return ooWellKnown_GetBoolean(kWK_DatagramSocketImpl_isIpv6Socket, self); }

// Checks offset and count against the array (ArrayIndexOutOfBoundsException), null array NPE.
void checkRange(ooArray* data, i32 offset, i32 count) {
  if (data == 0) throwObject(ooException::NullPointer());
  // Subtracting from the length avoids the overflow that offset + count could have. With length
  // 10, offset 8 and count 3 fail because 3 > 2, while offset 10 with count 0 passes as an empty
  // range at the end.
  if (offset < 0 || count < 0 || count > data->fLength - offset || offset > data->fLength - count) {
    throwObject(ooException::ArrayIndexOutOfBounds());
  }
}

// O_NONBLOCK on for one call; Restore puts the old flags back.
struct ooNonBlocking {
  // Kept by Set so that Restore needs no argument.
  i32 fDescriptor;
  i32 fOldFlags;  // -1 when nothing was changed
  // There is no constructor: a user that may skip Set has to store -1 in fOldFlags first, or
  // Restore would write garbage flags.
  void Set(i32 descriptor) {
    fDescriptor = descriptor;
    fOldFlags = fcntl(descriptor, F_GETFL);
    // If the flags could not be changed, -1 is recorded and Restore leaves the descriptor alone.
    if (fOldFlags != -1 && fcntl(descriptor, F_SETFL, fOldFlags | O_NONBLOCK) != 0) fOldFlags = -1;
  }
  void Restore() {
    if (fOldFlags != -1) fcntl(fDescriptor, F_SETFL, fOldFlags);
  }
};

// A size of 0 still asks for one byte, so a null result can only mean that memory ran out. The
// caller owns the buffer and releases it with ooMemory_Free.
u8* newTransferBuffer(i32 size) {
  u8* buffer = (u8*)ooMemory_MallocNoThrow(size > 0 ? (u32)size : 1u);
  if (buffer == 0) throwObject(ooException::OutOfMemory());
  return buffer;
}

// Takes the address as a host-order number, the form the InetAddress field is read in: 0x7F000001
// becomes the bytes 127, 0, 0, 1. Only the low 16 bits of port are used.
sockaddr_in ipv4Address(u32 hostOrder, i32 port) {
  sockaddr_in address;
  memset(&address, 0, sizeof(address));
  address.sin_family = AF_INET;
  address.sin_port = htons((u16)port);
  address.sin_addr.s_addr = htonl(hostOrder);
  return address;
}

}  // namespace

// connect to an IPv4 address (also on an IPv6 socket) in the full bracket, no check. Clears
// O_NONBLOCK first. errno or 0.
i32 ooNet_ConnectDatagram(i32 descriptor, i32 address, i32 port) {
  int flags = fcntl(descriptor, F_GETFL);
  if (flags != -1) fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  sockaddr_in target = ipv4Address((u32)address, port);
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  int result = connect(descriptor, (sockaddr*)&target, sizeof(target));
  // errno is saved before the bracket ends, since the calls made there may overwrite it.
  i32 error = result != 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  return error;
}

// connect to the resolver's IPv6 socket address of address and port, as ooNet_ConnectDatagram.
i32 ooNet_ConnectDatagramIPv6(i32 descriptor, ooObject* address, i32 port) {
  addrinfo* list = 0;
  // Resolving comes before the flags are touched, so a failed lookup leaves the descriptor as it
  // was.
  i32 error = ooNet_ResolveIPv6(address, port, SOCK_DGRAM, IPPROTO_UDP, 0, &list);
  if (error != 0) return error;
  int flags = fcntl(descriptor, F_GETFL);
  if (flags != -1) fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  // Only the first entry of the list is tried. The list must outlive this call, as the socket
  // address lies inside it.
  int result = connect(descriptor, list->ai_addr, list->ai_addrlen);
  error = result != 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  freeaddrinfo(list);
  return error;
}

// Dissolves the association: connect with AF_UNSPEC (0.0.0.0 port 0 would mean 127.0.0.1 to
// Linux and keep filtering other senders). Some kernels drop the local port with it: the
// socket is then bound to its old address again. errno or 0.
i32 ooNet_DisconnectDatagram(i32 descriptor) {
  // sockaddr_storage has room for an IPv4 or an IPv6 address, so the same code serves both kinds
  // of socket.
  sockaddr_storage before;
  socklen_t beforeLength = sizeof(before);
  // A length of 0 marks the old address as unknown and rules out the rebind below.
  if (getsockname(descriptor, (sockaddr*)&before, &beforeLength) != 0) beforeLength = 0;
  sockaddr none;
  memset(&none, 0, sizeof(none));
  none.sa_family = AF_UNSPEC;
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  int result = connect(descriptor, &none, sizeof(none));
  i32 error = result != 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  sockaddr_storage after;
  socklen_t afterLength = sizeof(after);
  // The address is compared only after a successful disconnect; after a failed one the socket
  // still has its association.
  if (error == 0 && beforeLength != 0 && getsockname(descriptor, (sockaddr*)&after, &afterLength) == 0) {
    // sin_port and sin6_port lie at the same offset.
    u16 oldPort = ((sockaddr_in*)&before)->sin_port;
    // An old port of 0 means the socket had no local port to win back. Both ports are in network
    // order, which does not matter for a comparison. The return value reports the connect alone,
    // not this bind.
    if (oldPort != 0 && ((sockaddr_in*)&after)->sin_port != oldPort) bind(descriptor, (sockaddr*)&before, beforeLength);
  }
  return error;
}

// Sends the packet's bytes (roots: 0 this, 1 packet) to its address through the resolver's
// IPv6 socket address. errno or 0; a short send throws IOException.
i32 ooNet_SendDatagramIPv6(i32 descriptor, ooObject** roots) {
  ooObject* packet = roots[1];
  if (packet == 0) throwObject(ooException::NullPointer());
  ooObject* address = ooWellKnown_GetObject(kWK_DatagramPacket_address, packet);
  if (address == 0) throwObject(ooException::NullPointer());
  ooArray* data = (ooArray*)ooWellKnown_GetObject(kWK_DatagramPacket_data, packet);
  i32 offset = ooWellKnown_GetInt(kWK_DatagramPacket_offset, packet);
  i32 length = ooWellKnown_GetInt(kWK_DatagramPacket_length, packet);
  checkRange(data, offset, length);
  // An oversized packet is refused before anything is allocated, so there is nothing to release on
  // this path.
  if (length > kNetTransferMax) return EMSGSIZE;
  i32 port = ooWellKnown_GetInt(kWK_DatagramPacket_port, packet);
  addrinfo* list = 0;
  i32 error = ooNet_ResolveIPv6(address, port, SOCK_DGRAM, IPPROTO_UDP, 0, &list);
  if (error != 0) return error;
  // newTransferBuffer is not used here because it throws by itself, and the resolver's list has to
  // be freed before the throw.
  u8* buffer = (u8*)ooMemory_MallocNoThrow(length > 0 ? (u32)length : 1u);
  if (buffer == 0) {
    freeaddrinfo(list);
    throwObject(ooException::OutOfMemory());
  }
  // Re-read after the resolver: it may have collected.
  data = (ooArray*)ooWellKnown_GetObject(kWK_DatagramPacket_data, roots[1]);
  // The copy is made before the bracket begins, so that sendto reads native memory and not the
  // Java array.
  memcpy(buffer, data->fByte + offset, length);
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  ssize_t sent = sendto(descriptor, buffer, length, 0, list->ai_addr, list->ai_addrlen);
  // Saved ahead of the bracket's end and the two frees, which may change errno.
  error = sent < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  freeaddrinfo(list);
  ooMemory_Free(buffer);
  if (error != 0) return error;
  // The list and the buffer are already released at this point, so throwing leaks nothing.
  if (sent < length) throwObject(ooException::IOException());
  return 0;
}

// Shared by natSend and natSendNonBlocking. The packet and its address are checked first, then the
// path is chosen by the kind of socket, and only then are the descriptor and the byte range looked
// at. This order decides which exception wins when several things are wrong at once.
void ooNet_SendDatagram(ooObject* self, ooObject* packet, bool nonBlocking, bool connected) {
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = packet;
  // Has to run before ooNet_PreferIPv4Stack is asked below.
  ooNet_LoadStackPreferences();
  resolveFields(&roots[0], &roots[1]);
  if (roots[1] == 0) throwObject(ooException::NullPointer());
  ooObject* address = ooWellKnown_GetObject(kWK_DatagramPacket_address, roots[1]);
  if (address == 0) throwObject(ooException::NullPointer());
  // An IPv6 socket takes this path unless the IPv4 stack is preferred. Each packet is addressed
  // with sendto here, so nonBlocking and connected play no part.
  if (!ooNet_PreferIPv4Stack() && isIPv6Socket(roots[0])) {
    if (descriptorObject(roots[0]) == 0) throwObject(ooException::SocketException("Socket closed"));
    ooNet_ThrowSocketError(ooNet_SendDatagramIPv6(descriptorOf(roots[0]), roots.fSlots));
    roots.Pop();
    return;
  }
  // Family 2 is an IPv6 address, which the sockaddr_in built below cannot hold.
  if (ooWellKnown_GetInt(kWK_InetAddress_family, address) == 2) {
    throwObject(ooException::SocketException("Can't send Ipv6 dest on Ipv4 socket."));
  }
  if (descriptorObject(roots[0]) == 0) throwObject(ooException::SocketException("Socket closed"));
  i32 descriptor = descriptorOf(roots[0]);
  ooArray* data = (ooArray*)ooWellKnown_GetObject(kWK_DatagramPacket_data, roots[1]);
  i32 offset = ooWellKnown_GetInt(kWK_DatagramPacket_offset, roots[1]);
  i32 length = ooWellKnown_GetInt(kWK_DatagramPacket_length, roots[1]);
  checkRange(data, offset, length);
  u32 target = (u32)ooWellKnown_GetInt(kWK_InetAddress_address, address);
  i32 port = ooWellKnown_GetInt(kWK_DatagramPacket_port, roots[1]);
  // The range check has already run, so a bad offset throws even when there is nothing to send. An
  // unconnected socket goes on and sends the empty datagram.
  if (connected && length == 0) {
    roots.Pop();
    return;  // nothing goes out on a connected socket
  }
  // Thrown before the buffer exists and before the descriptor's flags are changed, so there is
  // nothing to undo.
  if (length > kNetTransferMax) ooNet_ThrowSocketError(EMSGSIZE);

  u8* buffer = newTransferBuffer(length);
  data = (ooArray*)ooWellKnown_GetObject(kWK_DatagramPacket_data, roots[1]);
  memcpy(buffer, data->fByte + offset, length);
  // The bytes, the target and the port are all in native variables now, so the Java objects need
  // no roots during the system call.
  roots.Pop();
  ooNonBlocking mode;
  // Makes Restore do nothing when the call is a blocking one and Set is skipped.
  mode.fOldFlags = -1;
  if (nonBlocking) mode.Set(descriptor);
  sockaddr_in destination = ipv4Address(target, port);
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  // On a connected socket the kernel already knows the peer, so destination is used only by the
  // sendto branch.
  ssize_t sent = connected ? send(descriptor, buffer, length, 0)
                           : sendto(descriptor, buffer, length, 0, (sockaddr*)&destination, sizeof(destination));
  i32 error = sent < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  // The flags go back before the error is thrown below; otherwise a failed send would leave the
  // descriptor non-blocking. errno was saved earlier because fcntl may overwrite it.
  mode.Restore();
  ooMemory_Free(buffer);
  // Returns normally for 0, so the short-send test after it is reached only when the system call
  // succeeded.
  ooNet_ThrowSocketError(error);
  if (sent < length) throwObject(ooException::IOException());
}

extern "C" {

void ooPlainDatagramSocketImpl_natCreate(ooObject* self, i32 stream) { ooNet_CreateSocket(self, kNetKindDatagram, stream != 0); }

void ooPlainDatagramSocketImpl_natClose(ooObject* self) { ooNet_CloseSocket(self, kNetKindDatagram); }

void ooPlainDatagramSocketImpl_natBind(ooObject* self, i32 port, ooObject* address) {
  ooNet_BindSocket(self, kNetKindDatagram, port, address);
}

void ooPlainDatagramSocketImpl_natSetOption(ooObject* self, i32 option, ooObject* value) {
  ooNet_SetSocketOption(self, kNetKindDatagram, option, value);
}

ooObject* ooPlainDatagramSocketImpl_natGetOption(ooObject* self, i32 option) {
  return ooNet_GetSocketOption(self, kNetKindDatagram, option);
}

// The addresses of the parameters are handed to resolveFields, and both are read again only after
// it returns.
void ooPlainDatagramSocketImpl_natConnect(ooObject* self, ooObject* address, i32 port) {
  resolveFields(&self, &address);
  // A missing descriptor object is a NullPointerException here and in natDisconnect, whereas
  // sending and receiving report it as "Socket closed" and the time-to-live natives as an
  // IOException.
  if (address == 0 || descriptorObject(self) == 0) throwObject(ooException::NullPointer());
  i32 descriptor = descriptorOf(self);
  if (isIPv6Socket(self)) {
    // An IPv6 socket connects to the IPv6 form of any address (an IPv4 socket address would
    // lose an IPv6 peer).
    ooNet_ThrowSocketError(ooNet_ConnectDatagramIPv6(descriptor, address, port));
    return;
  }
  ooNet_ThrowSocketError(ooNet_ConnectDatagram(descriptor, ooWellKnown_GetInt(kWK_InetAddress_address, address), port));
}

void ooPlainDatagramSocketImpl_natDisconnect(ooObject* self) {
  resolveFields(&self, 0);
  if (descriptorObject(self) == 0) throwObject(ooException::NullPointer());
  // The errno that comes back is not turned into an exception, so a failed disconnect returns to
  // Java normally.
  ooNet_DisconnectDatagram(descriptorOf(self));
}

void ooPlainDatagramSocketImpl_natSend(ooObject* self, ooObject* packet, i32 connected) {
  ooNet_SendDatagram(self, packet, false, connected != 0);
}

void ooPlainDatagramSocketImpl_natSendNonBlocking(ooObject* self, ooObject* packet, i32 connected) {
  ooNet_SendDatagram(self, packet, true, connected != 0);
}

// Receives into a native buffer, then fills in the packet: bytes, port, length and finally the
// sender's address. The roots keep the socket and the packet reachable over the wait, and the
// third slot holds the new address object.
void ooPlainDatagramSocketImpl_natReceive(ooObject* self, ooObject* packet, i32 blocking) {
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = packet;
  resolveFields(&roots[0], &roots[1]);
  if (roots[1] == 0) throwObject(ooException::NullPointer());
  if (descriptorObject(roots[0]) == 0) throwObject(ooException::SocketException("Socket closed"));
  i32 descriptor = descriptorOf(roots[0]);
  bool ipv6 = isIPv6Socket(roots[0]);
  ooArray* data = (ooArray*)ooWellKnown_GetObject(kWK_DatagramPacket_data, roots[1]);
  i32 offset = ooWellKnown_GetInt(kWK_DatagramPacket_offset, roots[1]);
  // The capacity comes from maxReadLength because length is overwritten below with the received
  // count. A packet with room for 100 bytes that got 10 has length 10 afterwards but still offers
  // 100 to the next receive.
  i32 wanted = ooWellKnown_GetInt(kWK_DatagramPacket_maxReadLength, roots[1]);
  checkRange(data, offset, wanted);
  // A packet may offer more than the transfer buffer's limit; the excess room is simply not used.
  // A datagram longer than room is cut off by recvfrom.
  i32 room = wanted < kNetTransferMax ? wanted : kNetTransferMax;

  u8* buffer = newTransferBuffer(room);
  u8 source[128];
  // With zeroed bytes the family reads as 0 when the kernel supplies no sender, which the family
  // test near the end relies on.
  memset(source, 0, sizeof(source));
  // An IPv4 socket offers exactly a sockaddr_in; an IPv6 one offers the whole 128 bytes, more than
  // a sockaddr_in6 needs.
  socklen_t sourceLength = ipv6 ? sizeof(source) : sizeof(sockaddr_in);
  ooNonBlocking mode;
  mode.fOldFlags = -1;
  // Only a non-blocking receive alters the flags; a blocking one leaves fOldFlags at -1.
  if (!blocking) mode.Set(descriptor);
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  // An empty datagram is a valid 0.
  ssize_t count = recvfrom(descriptor, buffer, room, 0, (sockaddr*)source, &sourceLength);
  i32 error = count < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  // Done before any of the throws below, so each error path leaves the old flags in place.
  mode.Restore();

  // Woken because another thread closed the socket: its shutdown ends the call with 0 bytes
  // and no sender, or with an error.
  if (descriptorObject(roots[0]) == 0) {
    // This test precedes the handling of error, so a close by another thread is reported as such
    // whatever recvfrom returned.
    ooMemory_Free(buffer);
    throwObject(ooException::SocketException("Socket closed"));
  }
  // Treated as a cut-off datagram, not a failure: the buffer counts as full, so with room = 512
  // the packet gets 512 bytes.
  if (error == EMSGSIZE) {
    count = room;
    error = 0;
  }
  if (error != 0) {
    ooMemory_Free(buffer);
    // The same errno stands for two cases: a receive timeout that expired on a blocking socket,
    // and an empty queue on a non-blocking one. The blocking argument selects the message.
    if (error == EAGAIN) {
      throwObject(ooException::SocketTimeoutException(blocking ? "socket timeout" : "no data available"));
    }
    ooNet_ThrowSocketError(error);
  }
  // Fetched again through the root, because the earlier reference dates from before the wait. The
  // offset and the limit on count are those checked at the start.
  data = (ooArray*)ooWellKnown_GetObject(kWK_DatagramPacket_data, roots[1]);
  memcpy(data->fByte + offset, buffer, count);
  ooMemory_Free(buffer);

  const sockaddr* from = (const sockaddr*)source;
  // The port follows the family the kernel filled in, not the kind of socket, and is converted
  // from network to host order.
  i32 port = from->sa_family == AF_INET6 ? ntohs(((const sockaddr_in6*)source)->sin6_port)
                                         : ntohs(((const sockaddr_in*)source)->sin_port);
  // Port and length are stored before the family test, so they have changed even when the
  // IOException below is thrown.
  ooWellKnown_SetInt(kWK_DatagramPacket_port, roots[1], port);
  ooWellKnown_SetInt(kWK_DatagramPacket_length, roots[1], (i32)count);
  // An IPv4 socket must yield an IPv4 sender; the zero family of an unfilled source ends here too.
  if (!ipv6 && from->sa_family != AF_INET) throwObject(ooException::IOException());
  // The new object goes into a root at once, so it stays reachable while it is stored into the
  // packet.
  roots[2] = ooNet_NewInetAddress(from);
  ooWellKnown_SetObject(kWK_DatagramPacket_address, roots[1], roots[2]);
  roots.Pop();
}

// The address argument is ignored: no sender is written to it.
i32 ooPlainDatagramSocketImpl_natPeek(ooObject* self, ooObject*) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = self;
  resolveFields(&roots[0], 0);
  if (descriptorObject(roots[0]) == 0) throwObject(ooException::NullPointer());
  i32 descriptor = descriptorOf(roots[0]);
  u8 source[128];
  memset(source, 0, sizeof(source));
  socklen_t sourceLength = isIPv6Socket(roots[0]) ? sizeof(source) : sizeof(sockaddr_in);
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketFull, descriptor);
  // MSG_PEEK with no buffer waits until a datagram is there, copies none of its bytes and leaves
  // it queued for natReceive.
  ssize_t count = recvfrom(descriptor, 0, 0, MSG_PEEK, (sockaddr*)source, &sourceLength);
  i32 error = count < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  // Woken because another thread closed the socket (its shutdown ends the call with 0 bytes).
  if (descriptorObject(roots[0]) == 0) throwObject(ooException::SocketException("Socket closed"));
  ooNet_ThrowSocketError(error);
  roots.Pop();
  return (i32)count;
}

i32 ooPlainDatagramSocketImpl_natPeekData(ooObject*, ooObject*) { return 0; }

}  // extern "C"

// ---------------------------------------------------------------------------------
// Multicast

// The interface for a membership: from the NetworkInterface's addresses (IPv6: the first
// Inet6Address's scope; IPv4: the first Inet4Address's number) or else the socket's default.
i32 ooNet_GetMulticastInterface(i32 descriptor, ooObject* networkInterface, bool ipv6) {
  // Searches the interface's addresses by calling its Java methods, so the interface and the
  // enumeration are held in roots throughout. Without an interface the search is skipped and the
  // socket's default is used.
  if (networkInterface != 0) {
    ooNativeRoots<2> roots;
    roots.Push();
    roots[0] = networkInterface;
    ooWellKnown_Resolve(kWK_NetworkInterface_getInetAddresses, &roots[0], 0);
    ooWellKnown_Resolve(kWK_Enumeration_hasMoreElements, &roots[0], 0);
    ooWellKnown_Resolve(kWK_Enumeration_nextElement, &roots[0], 0);
    resolveFields(&roots[0], 0);
    ooJValue result;
    // The result is cleared before each call, so a value left by the previous call cannot be taken
    // for the new one.
    result.fValue.fLong = 0;
    ooWellKnown_Call(&result, kWK_NetworkInterface_getInetAddresses, roots[0]);
    roots[1] = result.fValue.fObject;
    while (roots[1] != 0) {
      result.fValue.fLong = 0;
      ooWellKnown_Call(&result, kWK_Enumeration_hasMoreElements, roots[1]);
      // The boolean is in the low byte of the first word; the other bytes are masked off.
      if ((result.fValue.fWords[0] & 0xFF) == 0) break;
      result.fValue.fLong = 0;
      ooWellKnown_Call(&result, kWK_Enumeration_nextElement, roots[1]);
      ooObject* element = result.fValue.fObject;
      if (element == 0) continue;
      i32 family = ooWellKnown_GetInt(kWK_InetAddress_family, element);
      // The first address of the wanted family decides. Addresses of the other family are passed
      // over, and if none matches, control falls through to the socket's default.
      if (ipv6 && family == 2) {
        i32 scope = ooWellKnown_GetInt(kWK_Inet6Address_scopeID, element);
        roots.Pop();
        return scope;
      }
      if (!ipv6 && family == 1) {
        i32 number = ooWellKnown_GetInt(kWK_InetAddress_address, element);
        roots.Pop();
        return number;
      }
    }
    roots.Pop();
  }
  if (!ipv6) {
    in_addr address;
    socklen_t length = sizeof(address);
    if (getsockopt(descriptor, IPPROTO_IP, IP_MULTICAST_IF, &address, &length) != 0) ooNet_ThrowSocketError(errno);
    // Converted to host order to match the number read from an Inet4Address above; changeGroupIPv4
    // turns either back with htonl.
    return (i32)ntohl(address.s_addr);
  }
  // For IPv6 the result is an interface index, not an address, and needs no byte-order conversion.
  i32 index = 0;
  socklen_t length = sizeof(index);
  if (getsockopt(descriptor, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index, &length) != 0) ooNet_ThrowSocketError(errno);
  return index;
}

namespace {

// interfaceAddress is in host order, as ooNet_GetMulticastInterface returns it for IPv4.
i32 changeGroupIPv4(i32 descriptor, ooObject* group, i32 interfaceAddress, bool join) {
  if (ooWellKnown_GetInt(kWK_InetAddress_family, group) != 1) throwObject(ooException::IllegalArgument());
  ip_mreq request;
  request.imr_multiaddr.s_addr = htonl((u32)ooWellKnown_GetInt(kWK_InetAddress_address, group));
  request.imr_interface.s_addr = htonl((u32)interfaceAddress);
  // The group's address is already copied into request, so no Java object is touched between the
  // release and the restore. The number of levels given up is remembered so that exactly as many
  // are taken back.
  int levels = ooThread_ReleaseMustComplete();
  int result = setsockopt(descriptor, IPPROTO_IP, join ? IP_ADD_MEMBERSHIP : IP_DROP_MEMBERSHIP, &request,
                          sizeof(request));
  // Saved before the levels are restored, since that may change errno.
  i32 error = result != 0 ? errno : 0;
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  return error;
}

i32 changeGroupIPv6(i32 descriptor, ooObject* group, i32 index, bool join) {
  u8 scratch[16];
  const u8* bytes;
  u32 scope;
  // bytes need not point into scratch, so it is the pointer that is copied from, and this is done
  // before the release below.
  ooNet_GetIPv6Bytes(group, scratch, &bytes, &scope);
  ipv6_mreq request;
  memcpy(request.ipv6mr_multiaddr.s6_addr, bytes, 16);
  // Join: an unset index (-1) takes the group's scope; leave: 0 does.
  if (join ? index == -1 : index == 0) index = (i32)scope;
  // A leave with index -1, or a join whose group scope is itself -1, ends up as 0, which lets the
  // kernel choose the interface.
  if (index == -1) index = 0;
  request.ipv6mr_interface = (unsigned)index;
  int levels = ooThread_ReleaseMustComplete();
  int result = setsockopt(descriptor, IPPROTO_IPV6, join ? IPV6_ADD_MEMBERSHIP : IPV6_DROP_MEMBERSHIP, &request,
                          sizeof(request));
  i32 error = result != 0 ? errno : 0;
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  return error;
}

// Common body of natJoin and natLeave. It finds the interface, then asks for the membership
// through the IPv4 or the IPv6 option, and raises the last errno only after the roots are popped.
void changeGroup(ooObject* self, ooObject* group, ooObject* networkInterface, bool join) {
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = self;
  roots[1] = group;
  roots[2] = networkInterface;
  resolveFields(&roots[0], &roots[1]);
  // The two directions differ for a closed socket: a join reports "Socket closed", a leave a
  // NullPointerException.
  if (join) {
    if (roots[1] == 0) throwObject(ooException::NullPointer());
    if (descriptorObject(roots[0]) == 0) throwObject(ooException::SocketException("Socket closed"));
  } else {
    if (descriptorObject(roots[0]) == 0 || roots[1] == 0) throwObject(ooException::NullPointer());
  }
  i32 descriptor = descriptorOf(roots[0]);
  i32 error;
  if (!isIPv6Socket(roots[0])) {
    i32 local = ooNet_GetMulticastInterface(descriptor, roots[2], false);
    error = changeGroupIPv4(descriptor, roots[1], local, join);
  } else {
    i32 index = ooNet_GetMulticastInterface(descriptor, roots[2], true);
    // EINVAL serves as "not settled yet": an IPv6 group skips the IPv4 attempt and goes straight
    // to changeGroupIPv6.
    error = EINVAL;
    if (ooWellKnown_GetInt(kWK_InetAddress_family, roots[1]) == 1) {
      i32 local = ooNet_GetMulticastInterface(descriptor, roots[2], false);
      // An IPv4 group on an IPv6 socket is first tried with the IPv4 option. Only EINVAL leads on
      // to the IPv6 form; success or another errno is final.
      error = changeGroupIPv4(descriptor, roots[1], local, join);
    }
    if (error == EINVAL) error = changeGroupIPv6(descriptor, roots[1], index, join);
  }
  roots.Pop();
  ooNet_ThrowSocketError(error);
}

}  // namespace

// The hop limit is the IPv6 counterpart of the time to live. The value is not range-checked here;
// a refusal by the kernel becomes the socket exception.
void ooNet_SetMulticastTTL(i32 descriptor, i32 value, bool ipv6) {
  int result = ipv6 ? setsockopt(descriptor, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &value, sizeof(value))
                    : setsockopt(descriptor, IPPROTO_IP, IP_MULTICAST_TTL, &value, sizeof(value));
  if (result != 0) ooNet_ThrowSocketError(errno);
}

i32 ooNet_GetMulticastTTL(i32 descriptor, bool ipv6) {
  i32 value = 0;
  socklen_t length = sizeof(value);
  int result = ipv6 ? getsockopt(descriptor, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &value, &length)
                    : getsockopt(descriptor, IPPROTO_IP, IP_MULTICAST_TTL, &value, &length);
  if (result != 0) ooNet_ThrowSocketError(errno);
  return value;
}

extern "C" {

void ooPlainDatagramSocketImpl_natJoin(ooObject* self, ooObject* group, ooObject* networkInterface) {
  changeGroup(self, group, networkInterface, true);
}

void ooPlainDatagramSocketImpl_natLeave(ooObject* self, ooObject* group, ooObject* networkInterface) {
  changeGroup(self, group, networkInterface, false);
}

void ooPlainDatagramSocketImpl_natSetTTL(ooObject* self, i32 value) {
  // Tested before the descriptor, so a value of 0 gives IllegalArgumentException even on a closed
  // socket.
  if (value == 0) throwObject(ooException::IllegalArgument());
  resolveFields(&self, 0);
  if (descriptorObject(self) == 0) throwObject(ooException::IOException());
  ooNet_SetMulticastTTL(descriptorOf(self), value, isIPv6Socket(self));
}

i32 ooPlainDatagramSocketImpl_natGetTTL(ooObject* self) {
  resolveFields(&self, 0);
  if (descriptorObject(self) == 0) throwObject(ooException::IOException());
  return ooNet_GetMulticastTTL(descriptorOf(self), isIPv6Socket(self));
}

}  // extern "C"

namespace {

// The receiver is not part of the descriptors but arrives as the first argument, self. A Java
// boolean (Z) arrives as an i32, and the zero row ends the table. A changed native signature has
// to be matched here by hand, because the cast to void* hides any mismatch.
ooNativeMethodEntry kRows[] = {
    {"natCreate", "(Z)V", (void*)ooPlainDatagramSocketImpl_natCreate},
    {"natClose", "()V", (void*)ooPlainDatagramSocketImpl_natClose},
    {"natBind", "(ILjava/net/InetAddress;)V", (void*)ooPlainDatagramSocketImpl_natBind},
    {"natSetOption", "(ILjava/lang/Object;)V", (void*)ooPlainDatagramSocketImpl_natSetOption},
    {"natGetOption", "(I)Ljava/lang/Object;", (void*)ooPlainDatagramSocketImpl_natGetOption},
    {"natConnect", "(Ljava/net/InetAddress;I)V", (void*)ooPlainDatagramSocketImpl_natConnect},
    {"natDisconnect", "()V", (void*)ooPlainDatagramSocketImpl_natDisconnect},
    {"natSend", "(Ljava/net/DatagramPacket;Z)V", (void*)ooPlainDatagramSocketImpl_natSend},
    {"natSendNonBlocking", "(Ljava/net/DatagramPacket;Z)V", (void*)ooPlainDatagramSocketImpl_natSendNonBlocking},
    {"natReceive", "(Ljava/net/DatagramPacket;Z)V", (void*)ooPlainDatagramSocketImpl_natReceive},
    {"natPeek", "(Ljava/net/InetAddress;)I", (void*)ooPlainDatagramSocketImpl_natPeek},
    {"natPeekData", "(Ljava/net/DatagramPacket;)I", (void*)ooPlainDatagramSocketImpl_natPeekData},
    {"natJoin", "(Ljava/net/InetAddress;Ljava/lang/Object;)V", (void*)ooPlainDatagramSocketImpl_natJoin},
    {"natLeave", "(Ljava/net/InetAddress;Ljava/lang/Object;)V", (void*)ooPlainDatagramSocketImpl_natLeave},
    {"natSetTTL", "(I)V", (void*)ooPlainDatagramSocketImpl_natSetTTL},
    {"natGetTTL", "()I", (void*)ooPlainDatagramSocketImpl_natGetTTL},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_net_PlainDatagramSocketImpl = {"java/net/PlainDatagramSocketImpl", kRows, 0, 0};
