// Creating, binding and closing sockets and their options, shared by the stream and datagram
// socket objects: kind 1 reads java/net/SocketImpl fields, kind 0 java/net/DatagramSocketImpl
// ones. A descriptor is closed only when the registry still lists it, so that a stale object
// (its socket closed at exit) never closes a number the OS has handed out again.
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooWellKnown.h"
#include "natives/net/ooNet.h"
#include "natives/net/ooSocketList.h"
#include "natives/ooNativeFrame.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "platform/ooIO.h"
#include "threads/ooThread.h"

namespace {

// Does not return, so a caller can use it as a guard and continue on the next line without an else
// branch.
__attribute__((noreturn)) void throwObject(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

// Picks the Java field by socket kind, so the create, close and bind code exists once. Anything
// other than kNetKindStream selects the datagram fields, here and in ipv6Field.
ooWellKnownIndex fdField(i32 kind) { return kind == kNetKindStream ? kWK_SocketImpl_fd : kWK_DatagramSocketImpl_fd; }
ooWellKnownIndex ipv6Field(i32 kind) {
  return kind == kNetKindStream ? kWK_SocketImpl_isIpv6Socket : kWK_DatagramSocketImpl_isIpv6Socket;
}

// Calls on a Java object held in a GC frame slot (re-read after the method is resolved).
bool callBoolean(ooWellKnownIndex method, ooObject** receiver) {
  ooWellKnown_Resolve(method, receiver, 0);
  ooJValue result;
  result.fValue.fLong = 0;
  ooWellKnown_Call(&result, method, *receiver);
  // Only the low byte of the result word carries the Java boolean; the bits above it are masked
  // off, so a word of 0x100 would read as false.
  return (result.fValue.fWords[0] & 0xFF) != 0;
}

i32 callInt(ooWellKnownIndex method, ooObject** receiver) {
  ooWellKnown_Resolve(method, receiver, 0);
  ooJValue result;
  result.fValue.fLong = 0;
  ooWellKnown_Call(&result, method, *receiver);
  return (i32)result.fValue.fWords[0];
}

// A static method taking one object.
ooObject* callStatic(ooWellKnownIndex method, ooObject** argument) {
  // The slot's address is passed, not the object, so the argument is read again from the slot
  // after the class is resolved. The returned object is in no slot of this function: a caller that
  // goes on to call Java must root it first.
  ooWellKnown_Resolve(method, argument, 0);
  ooJValue result;
  result.fValue.fLong = 0;
  ooWellKnown_Call(&result, method, (ooObject*)0, *argument);
  return result.fValue.fObject;
}

}  // namespace

ooObject* ooNet_GetDescriptorObject(ooObject* object, i32 kind) { return ooWellKnown_GetObject(fdField(kind), object); }

bool ooNet_IsIPv6Socket(ooObject* object, i32 kind) { return ooWellKnown_GetBoolean(ipv6Field(kind), object); }

// ---- Creation and closing

void ooNet_CreateSocket(ooObject* object, i32 kind, bool stream) {
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = object;
  int type = stream ? SOCK_STREAM : SOCK_DGRAM;
  // The descriptor object first: a failed allocation then leaves no open socket behind.
  ooWellKnown_Resolve(kWK_FileDescriptor, &roots[0], 0);
  roots[1] = ooClass_NewInstance(ooWellKnown_Class(kWK_FileDescriptor), 1);
  bool ipv6 = !ooNet_PreferIPv4Stack();
  // MustComplete is given up around the system call and restored only when levels were really
  // held. The same pairing surrounds the getsockname calls further down.
  int levels = ooThread_ReleaseMustComplete();
  int descriptor = socket(ipv6 ? AF_INET6 : AF_INET, type, 0);
  // errno is copied before MustComplete is restored, because the restore may make calls of its own
  // that overwrite it.
  i32 error = descriptor < 0 ? errno : 0;
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  // Registered before anything below can throw. ooNet_CloseSocket closes only numbers it finds in
  // this list, so a descriptor left out would never be closed through its object.
  if (descriptor >= 0) ooSocketList::GetInstance(true)->Add(descriptor);
  // Set even when socket() failed, since the throw comes a line later. Bind and option calls read
  // this field to choose between the IPv6 and IPv4 forms. With the IPv4 stack the field is left as
  // it was.
  if (ipv6) ooWellKnown_SetBoolean(ipv6Field(kind), roots[0], true);
  if (descriptor < 0) ooNet_ThrowSocketError(error);
  int on = 1;
  // Applied to stream sockets too, and the result is ignored: a refusal here does not make the
  // creation fail.
  setsockopt(descriptor, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
  // The number goes into the descriptor object before that object is attached to the socket, so
  // the socket's fd field never refers to a descriptor object that still lacks its number.
  ooWellKnown_SetInt(kWK_FileDescriptor_fd, roots[1], descriptor);
  ooWellKnown_SetObject(fdField(kind), roots[0], roots[1]);
  roots.Pop();
  // A stop waiting for this thread takes effect with the socket already owned by the object.
  ooThread_CheckSuspendAndException();
}

// Closing is idempotent: a null fd field, a number of -1 or a number the registry no longer lists
// each end the call quietly, without an exception.
void ooNet_CloseSocket(ooObject* object, i32 kind) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = object;
  ooObject* descriptorObject = ooWellKnown_GetObject(fdField(kind), object);
  if (descriptorObject == 0) {
    roots.Pop();
    return;
  }
  i32 descriptor = ooWellKnown_GetInt(kWK_FileDescriptor_fd, descriptorObject);
  // Detached before the close, so a second close of the same object finds null and returns. The
  // number has already been read into a local.
  ooWellKnown_SetObject(fdField(kind), roots[0], 0);
  roots.Pop();
  if (descriptor == -1) return;
  ooSocketList* list = ooSocketList::GetInstance(true);
  // Removal has to come before the close. Once the descriptor is closed, the OS may give the same
  // number to another thread's new socket, and a later Remove would then strike out that socket's
  // entry.
  if (!list->Remove(descriptor)) return;
  int levels = ooThread_ReleaseMustComplete();
  ooIO_CloseInterruptible(descriptor);
  if (levels > 0) ooThread_RestoreMustComplete(levels);
}

// ---- Binding

i32 ooNet_BindIPv6(i32 descriptor, ooObject* object, i32 kind, i32 port, ooObject* address) {
  // Returns the error instead of throwing, so the resolver list can be freed and the roots popped
  // first; ooNet_BindSocket turns the result into an exception. Slot 2 holds the address that ends
  // up in the socket object.
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = object;
  roots[1] = address;
  u8 scratch[16];
  const u8* bytes;
  u32 scope;
  ooNet_GetIPv6Bytes(address, scratch, &bytes, &scope);
  u8 requested[16];
  // Copied because bytes may point into the Java array, which can move once something collects.
  // The copy is still needed after the bind, to compare with the address the OS reports.
  memcpy(requested, bytes, 16);
  bool allZero = true;
  for (int i = 0; i < 16; i++) allZero = allZero && requested[i] == 0;
  addrinfo* list = 0;
  i32 error = ooNet_ResolveIPv6(address, port, kind == kNetKindStream ? SOCK_STREAM : SOCK_DGRAM,
                                kind == kNetKindStream ? IPPROTO_TCP : IPPROTO_UDP,
                                allZero ? (AI_PASSIVE | AI_NUMERICHOST) : AI_NUMERICHOST, &list);
  if (error != 0) {
    roots.Pop();
    return error;
  }
  // Stays as the result only if the resolver returned an empty list; otherwise each bind attempt
  // overwrites it.
  error = kNetErrorUnknown;
  for (addrinfo* entry = list; entry != 0; entry = entry->ai_next) {
    ooNetBracket bracket;
    ooNet_BeginBlocking(&bracket, kNetBracketWait, descriptor);
    int result = bind(descriptor, entry->ai_addr, entry->ai_addrlen);
    error = result < 0 ? errno : 0;
    ooNet_EndBlocking(&bracket, false);
    // Only a failed bind moves on to the next entry, and the last failure is what the caller gets.
    // After a successful bind the loop ends even if getsockname fails, because the socket already
    // has its address.
    if (error != 0) continue;
    sockaddr_in6 bound;
    memset(&bound, 0, sizeof(bound));
    socklen_t length = sizeof(bound);
    int levels = ooThread_ReleaseMustComplete();
    result = getsockname(descriptor, (sockaddr*)&bound, &length);
    error = result < 0 ? errno : 0;
    if (levels > 0) ooThread_RestoreMustComplete(levels);
    if (error == 0) {
      // Read back from the OS rather than taken from the argument: a request for port 0 makes the
      // OS choose a port, and the Java object must show the chosen one.
      i32 boundPort = ntohs(bound.sin6_port);
      if (kind == kNetKindStream) {
        roots[2] = roots[1];
        // The caller's address object is kept for a wildcard bind or when all 16 bytes match.
        // Otherwise a new object is made from the bound address; that may collect, which is why
        // the socket object and the result are both read from slots afterwards.
        if (!allZero && memcmp(bound.sin6_addr.s6_addr, requested, 16) != 0) {
          roots[2] = ooNet_NewInetAddress((sockaddr*)&bound);
        }
        ooWellKnown_SetInt(kWK_SocketImpl_localport, roots[0], boundPort);
        ooWellKnown_SetObject(kWK_SocketImpl_address, roots[0], roots[2]);
      } else {
        ooWellKnown_SetInt(kWK_DatagramSocketImpl_localPort, roots[0], boundPort);
      }
    }
    break;
  }
  freeaddrinfo(list);
  roots.Pop();
  return error;
}

// Binds and then records the real local port, and for stream sockets the local address, in the
// Java object. IPv6 sockets go through ooNet_BindIPv6; the rest handles IPv4 sockets, including
// ones given an IPv6 address object that has an IPv4 equivalent.
void ooNet_BindSocket(ooObject* object, i32 kind, i32 port, ooObject* address) {
  if (address == 0) throwObject(ooException::IOException());
  ooNativeRoots<3> roots;
  roots.Push();
  roots[0] = object;
  roots[1] = address;
  ooObject* descriptorObject = ooWellKnown_GetObject(fdField(kind), roots[0]);
  i32 descriptor = descriptorObject ? ooWellKnown_GetInt(kWK_FileDescriptor_fd, descriptorObject) : -1;
  if (ooWellKnown_GetBoolean(ipv6Field(kind), roots[0])) {
    // A result of 0 makes the throw function return at once, so the success path simply continues
    // to the Pop.
    ooNet_ThrowSocketError(ooNet_BindIPv6(descriptor, roots[0], kind, port, roots[1]));
    roots.Pop();
    return;
  }
  if (descriptor == -1) throwObject(ooException::IOException());
  u32 number;
  if (ooWellKnown_GetInt(kWK_InetAddress_family, roots[1]) == 2) {
    if (callBoolean(kWK_Inet6Address_isAnyLocalAddress, &roots[1])) {
      number = 0;
    } else if (callBoolean(kWK_Inet6Address_isLoopbackAddress, &roots[1])) {
      number = 0x7F000001;
    } else if (callBoolean(kWK_Inet6Address_isIPv4CompatibleAddress, &roots[1])) {
      ooArray* bytes = (ooArray*)ooWellKnown_GetObject(kWK_Inet6Address_ipv6Address, roots[1]);
      if (bytes == 0 || bytes->fLength < 16) throwObject(ooException::IllegalArgument());
      const u8* b = (const u8*)bytes->fByte;
      number = ((u32)b[12] << 24) | ((u32)b[13] << 16) | ((u32)b[14] << 8) | b[15];
    } else {
      throwObject(ooException::IllegalArgument());
    }
  } else {
    number = (u32)ooWellKnown_GetInt(kWK_InetAddress_address, roots[1]);
  }
  sockaddr_in in4;
  memset(&in4, 0, sizeof(in4));
  in4.sin_family = AF_INET;
  in4.sin_port = htons((u16)port);
  // number stays in host order, as the Java field stores it, and is converted only here. The
  // comparison after getsockname converts back with ntohl for the same reason.
  in4.sin_addr.s_addr = htonl(number);
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, kNetBracketWait, descriptor);
  int result = bind(descriptor, (sockaddr*)&in4, sizeof(in4));
  i32 error = result < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  // Thrown only after the bracket is closed and from the saved error, since closing the bracket
  // could change errno.
  ooNet_ThrowSocketError(error);
  socklen_t length = sizeof(in4);
  int levels = ooThread_ReleaseMustComplete();
  result = getsockname(descriptor, (sockaddr*)&in4, &length);
  error = result < 0 ? errno : 0;
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  ooNet_ThrowSocketError(error);
  i32 boundPort = ntohs(in4.sin_port);
  if (kind == kNetKindStream) {
    u32 bound = ntohl(in4.sin_addr.s_addr);
    // The caller's object is reused when the OS bound exactly the requested number, which keeps
    // its host name; a replacement from ooNet_NewInet4Address has none.
    roots[2] = bound != number ? ooNet_NewInet4Address(bound) : roots[1];
    ooWellKnown_SetInt(kWK_SocketImpl_localport, roots[0], boundPort);
    ooWellKnown_SetObject(kWK_SocketImpl_address, roots[0], roots[2]);
  } else {
    ooWellKnown_SetInt(kWK_DatagramSocketImpl_localPort, roots[0], boundPort);
  }
  roots.Pop();
}

// ---- Options

namespace {

enum : i32 {
  kOptTcpNoDelay = 0x0001,
  kOptIpTos = 0x0003,
  kOptReuseAddr = 0x0004,
  kOptKeepAlive = 0x0008,
  // Read-only: ooNet_GetOptionOnFD answers it through getsockname, while setting it ends in
  // IllegalArgumentException because plainOption has no case for it.
  kOptBindAddr = 0x000F,
  kOptMulticastIf = 0x0010,
  kOptMulticastLoop = 0x0012,
  kOptMulticastIf2 = 0x001F,
  kOptBroadcast = 0x0020,
  kOptLinger = 0x0080,
  kOptSendBuffer = 0x1001,
  kOptReceiveBuffer = 0x1002,
  kOptOobInline = 0x1003,
  kOptTimeout = 0x1006,
  kOptSendTimeout = 0x2006,
};

// Decides the Java box: Boolean or Integer is demanded when setting and created when getting. It
// does not describe the OS format, as linger and the time-outs are Integers in Java but structs in
// setsockopt.
enum ValueType : u8 { kNone, kBooleanValue, kIntegerValue };

// Level, OS option and value type of the plain options; false for the others.
bool plainOption(i32 option, bool ipv6, int* outLevel, int* outName, u8* outType) {
  switch (option) {
    case kOptTcpNoDelay: *outLevel = IPPROTO_TCP; *outName = TCP_NODELAY; *outType = kBooleanValue; return true;
    case kOptIpTos: *outLevel = IPPROTO_IP; *outName = IP_TOS; *outType = kIntegerValue; return true;
    case kOptReuseAddr: *outLevel = SOL_SOCKET; *outName = SO_REUSEADDR; *outType = kBooleanValue; return true;
    case kOptKeepAlive: *outLevel = SOL_SOCKET; *outName = SO_KEEPALIVE; *outType = kBooleanValue; return true;
    // The only plain option whose level and name depend on the socket family. Its meaning is also
    // inverted between Java and the OS, which the set and get functions handle, not this table.
    case kOptMulticastLoop:
      *outLevel = ipv6 ? IPPROTO_IPV6 : IPPROTO_IP;
      *outName = ipv6 ? IPV6_MULTICAST_LOOP : IP_MULTICAST_LOOP;
      *outType = kBooleanValue;
      return true;
    case kOptBroadcast: *outLevel = SOL_SOCKET; *outName = SO_BROADCAST; *outType = kBooleanValue; return true;
    case kOptLinger: *outLevel = SOL_SOCKET; *outName = SO_LINGER; *outType = kIntegerValue; return true;
    case kOptSendBuffer: *outLevel = SOL_SOCKET; *outName = SO_SNDBUF; *outType = kIntegerValue; return true;
    case kOptReceiveBuffer: *outLevel = SOL_SOCKET; *outName = SO_RCVBUF; *outType = kIntegerValue; return true;
    case kOptOobInline: *outLevel = SOL_SOCKET; *outName = SO_OOBINLINE; *outType = kBooleanValue; return true;
    case kOptTimeout: *outLevel = SOL_SOCKET; *outName = SO_RCVTIMEO; *outType = kIntegerValue; return true;
    case kOptSendTimeout: *outLevel = SOL_SOCKET; *outName = SO_SNDTIMEO; *outType = kIntegerValue; return true;
    default: return false;
  }
}

ooObject* newBoolean(bool value) {
  ooNativeRoots<1> roots;
  roots.Push();
  ooWellKnown_Resolve(kWK_Boolean_Constructor, 0, 0);
  // Kept in a slot because the constructor call runs Java code and may collect. The result is a
  // fresh object each time, not one of the shared Boolean constants.
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_Boolean), 0);
  ooJValue ignored;
  ooWellKnown_Call(&ignored, kWK_Boolean_Constructor, roots[0], (i32)(value ? 1 : 0));
  return roots.PopResult(roots[0]);
}

ooObject* newInteger(i32 value) {
  ooNativeRoots<1> roots;
  roots.Push();
  ooWellKnown_Resolve(kWK_Integer_Constructor, 0, 0);
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_Integer), 0);
  ooJValue ignored;
  ooWellKnown_Call(&ignored, kWK_Integer_Constructor, roots[0], value);
  return roots.PopResult(roots[0]);
}

bool isInstance(ooObject** value, ooWellKnownIndex klass) {
  ooWellKnown_Resolve(klass, value, 0);
  return ooObject::InstanceOf(*value, ooWellKnown_Class(klass)) != 0;
}

// The IPv4 address of an interface through the datagram class's helper: IllegalArgumentException
// when it has none.
u32 interfaceIPv4(ooObject** networkInterface) {
  ooObject* found = callStatic(kWK_PlainDatagramSocketImpl_getInet4AddressFromNetworkInterface, networkInterface);
  // An address of any family other than 1 is refused just like null, because the caller needs a
  // 32-bit IPv4 number.
  if (found == 0 || ooWellKnown_GetInt(kWK_InetAddress_family, found) != 1) {
    throwObject(ooException::IllegalArgument());
  }
  return (u32)ooWellKnown_GetInt(kWK_InetAddress_address, found);
}

// The result is unrooted; both callers store it in a slot at once, before they call Java methods
// on it.
ooObject* interfaceOf(ooObject** address) {
  ooObject* found = callStatic(kWK_NetworkInterface_getByInetAddress, address);
  if (found == 0) throwObject(ooException::SocketException("Could not find NetworkInterface for InetAddress."));
  return found;
}

void setMulticastAddress(i32 descriptor, u32 hostOrder) {
  in_addr value;
  value.s_addr = htonl(hostOrder);
  if (setsockopt(descriptor, IPPROTO_IP, IP_MULTICAST_IF, &value, sizeof(value)) < 0) {
    ooNet_ThrowSocketError(errno);
  }
}

}  // namespace

void ooNet_SetSocketOption(ooObject* object, i32 kind, i32 option, ooObject* value) {
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = value;
  roots[1] = object;
  ooObject* descriptorObject = ooWellKnown_GetObject(fdField(kind), object);
  // The descriptor is checked before the value, so a closed socket given a null value reports
  // "Socket closed!" and not the wrong option.
  if (descriptorObject == 0) throwObject(ooException::SocketException("Socket closed!"));
  if (value == 0) throwObject(ooException::SocketException("Wrong Socket Option!"));
  i32 descriptor = ooWellKnown_GetInt(kWK_FileDescriptor_fd, descriptorObject);
  bool ipv6 = ooWellKnown_GetBoolean(ipv6Field(kind), roots[1]);
  ooNet_SetOptionOnFD(descriptor, option, roots[0], ipv6);
  roots.Pop();
}

ooObject* ooNet_GetSocketOption(ooObject* object, i32 kind, i32 option) {
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = object;
  bool ipv6 = ooWellKnown_GetBoolean(ipv6Field(kind), roots[0]);
  ooObject* descriptorObject = ooWellKnown_GetObject(fdField(kind), roots[0]);
  roots.Pop();
  // A closed socket gives NullPointerException when an option is read, unlike the SocketException
  // of the setter.
  if (descriptorObject == 0) throwObject(ooException::NullPointer());
  return ooNet_GetOptionOnFD(ooWellKnown_GetInt(kWK_FileDescriptor_fd, descriptorObject), option, ipv6);
}

void ooNet_SetOptionOnFD(i32 descriptor, i32 option, ooObject* value, bool ipv6) {
  if (value == 0) throwObject(ooException::NullPointer());
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = value;
  // The two multicast interface options are handled before the table lookup because their values
  // are objects, not a Boolean or Integer. This one takes a NetworkInterface: IPv6 sockets pass
  // its index to the OS, IPv4 sockets its IPv4 address.
  if (option == kOptMulticastIf2) {
    if (!isInstance(&roots[0], kWK_NetworkInterface)) throwObject(ooException::IllegalArgument());
    if (ipv6) {
      i32 index = callInt(kWK_NetworkInterface_getIndex, &roots[0]);
      if (setsockopt(descriptor, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index, sizeof(index)) < 0) {
        ooNet_ThrowSocketError(errno);
      }
    } else {
      setMulticastAddress(descriptor, interfaceIPv4(&roots[0]));
    }
    roots.Pop();
    return;
  }
  if (option == kOptMulticastIf) {
    if (!isInstance(&roots[0], kWK_InetAddress)) throwObject(ooException::IllegalArgument());
    // This block does not return: an IPv6 socket gets the interface index first, with the result
    // ignored, and then also the IPv4 setting below, whose failure is thrown.
    if (ipv6) {
      roots[1] = interfaceOf(&roots[0]);
      i32 index = callInt(kWK_NetworkInterface_getIndex, &roots[1]);
      setsockopt(descriptor, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index, sizeof(index));
    }
    u32 address;
    // An Inet4Address is used as it stands. Any other address is traced to its interface, and that
    // interface's IPv4 address is used, so an interface without one ends in
    // IllegalArgumentException.
    if (isInstance(&roots[0], kWK_Inet4Address)) {
      address = (u32)ooWellKnown_GetInt(kWK_InetAddress_address, roots[0]);
    } else {
      roots[1] = interfaceOf(&roots[0]);
      address = interfaceIPv4(&roots[1]);
    }
    setMulticastAddress(descriptor, address);
    roots.Pop();
    return;
  }
  int level, name;
  u8 type;
  if (!plainOption(option, ipv6, &level, &name, &type)) throwObject(ooException::IllegalArgument());
  i32 number;
  if (type == kBooleanValue) {
    if (!isInstance(&roots[0], kWK_Boolean)) throwObject(ooException::IllegalArgument());
    number = ooWellKnown_GetBoolean(kWK_Boolean_value, roots[0]) ? 1 : 0;
  } else {
    if (!isInstance(&roots[0], kWK_Integer)) throwObject(ooException::IllegalArgument());
    number = ooWellKnown_GetInt(kWK_Integer_value, roots[0]);
  }
  // From here on only the plain number is used, so the roots can go before the system calls.
  roots.Pop();
  if (option == kOptMulticastLoop) number = number ? 0 : 1;  // the Java option disables loopback
  if (option == kOptLinger) {
    // -1 switches lingering off, any other number switches it on with that many seconds: -1 gives
    // {0, -1}, 0 gives {1, 0} and 5 gives {1, 5}.
    struct linger value = {number != -1 ? 1 : 0, number};
    int levels = ooThread_ReleaseMustComplete();
    int result = setsockopt(descriptor, level, name, &value, sizeof(value));
    i32 error = result < 0 ? errno : 0;
    if (levels > 0) ooThread_RestoreMustComplete(levels);
    ooNet_ThrowSocketError(error);
    return;
  }
  if (option == kOptTimeout || option == kOptSendTimeout) {
    // Milliseconds are split into seconds and microseconds: 1500 becomes {1, 500000}. A value of 0
    // becomes {0, 0}, which the OS takes as no time-out.
    struct timeval value = {number / 1000, (number % 1000) * 1000};
    setsockopt(descriptor, level, name, &value, sizeof(value));
    return;
  }
  if (setsockopt(descriptor, level, name, &number, sizeof(number)) < 0) ooNet_ThrowSocketError(errno);
}

ooObject* ooNet_GetOptionOnFD(i32 descriptor, i32 option, bool ipv6) {
  if (option == kOptBindAddr) {
    // The IPv6 structure is large enough for either family; length tells the OS which size
    // applies, and the IPv4 branch reads the same storage as a sockaddr_in.
    sockaddr_in6 address;
    memset(&address, 0, sizeof(address));
    socklen_t length = ipv6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    int levels = ooThread_ReleaseMustComplete();
    int result = getsockname(descriptor, (sockaddr*)&address, &length);
    i32 error = result < 0 ? errno : 0;
    if (levels > 0) ooThread_RestoreMustComplete(levels);
    ooNet_ThrowSocketError(error);
    if (ipv6) return ooNet_NewInetAddress((sockaddr*)&address);
    return ooNet_NewInet4Address(ntohl(((sockaddr_in*)&address)->sin_addr.s_addr));
  }
  // Both option numbers read the same setting, and the result type follows the socket family: an
  // Integer index for IPv6, an Inet4Address for IPv4.
  if (option == kOptMulticastIf || option == kOptMulticastIf2) {
    if (ipv6) {
      i32 index = 0;
      socklen_t length = sizeof(index);
      if (getsockopt(descriptor, IPPROTO_IPV6, IPV6_MULTICAST_IF, &index, &length) < 0) ooNet_ThrowSocketError(errno);
      return newInteger(index);
    }
    in_addr value;
    memset(&value, 0, sizeof(value));
    socklen_t length = sizeof(value);
    if (getsockopt(descriptor, IPPROTO_IP, IP_MULTICAST_IF, &value, &length) < 0) ooNet_ThrowSocketError(errno);
    return ooNet_NewInet4Address(ntohl(value.s_addr));
  }
  int level, name;
  u8 type;
  if (!plainOption(option, ipv6, &level, &name, &type)) throwObject(ooException::IllegalArgument());
  i32 number = 0;
  // A failure is only noted here and thrown at the end. errno is copied right after getsockopt
  // because creating the result object runs other code that could overwrite it.
  i32 error = 0;
  if (option == kOptLinger) {
    struct linger value = {0, 0};
    socklen_t length = sizeof(value);
    if (getsockopt(descriptor, level, name, &value, &length) < 0) error = errno;
    // Mirrors the setter: lingering switched off reads as -1, so {0, 5} gives -1 and {1, 5} gives
    // 5.
    number = value.l_onoff ? value.l_linger : -1;
  } else if (option == kOptTimeout || option == kOptSendTimeout) {
    struct timeval value = {0, 0};
    socklen_t length = sizeof(value);
    if (getsockopt(descriptor, level, name, &value, &length) < 0) error = errno;
    // Joins the two parts into milliseconds and drops the remainder: {1, 500000} gives 1500, {0,
    // 999} gives 0.
    number = (i32)(value.tv_sec * 1000 + value.tv_usec / 1000);
  } else {
    socklen_t length = sizeof(number);
    if (getsockopt(descriptor, level, name, &number, &length) < 0) error = errno;
    // Linux doubles a requested buffer size for its own bookkeeping and reports the doubled
    // figure; halving returns what was asked for, so 8192 set and 16384 reported reads as 8192.
    if (option == kOptSendBuffer || option == kOptReceiveBuffer) number /= 2;
  }
  ooObject* result;
  if (type == kBooleanValue) {
    // Undoes the setter's inversion: an OS value of 0, loopback off, reads as true because the
    // Java option means "disabled".
    bool on = option == kOptMulticastLoop ? number == 0 : number != 0;
    result = newBoolean(on);
  } else {
    result = newInteger(number);
  }
  ooNet_ThrowSocketError(error);
  return result;
}
