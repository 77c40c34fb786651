// The shared socket layer: error table, blocking brackets, one-descriptor waits (poll, so any
// descriptor number works), stack preferences with the start-up probe, address conversions,
// and the stream trace switches.
#include "natives/net/ooNet.h"

#include <errno.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooWellKnown.h"
#include "natives/ooNativeFrame.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "options/ooOptions.h"
#include "options/ooVMProperties.h"
#include "platform/ooIO.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

// Gives the socket natives their common ground: it turns errno values into Java exceptions,
// surrounds blocking calls, and converts addresses between Java objects and sockaddr forms. A
// blocking call sits between ooNet_BeginBlocking and ooNet_EndBlocking, which share an
// ooNetBracket and keep errno intact for the caller. The stack preferences are cached in statics,
// filled from the properties on first use or forced to IPv4 by ooNet_ProbeIPv6. Trace and send
// settings are cached the same way, so later changes to the environment or properties go
// unnoticed. Address conversion goes through ooNet_GetIPv6Bytes, whose result ooNet_ResolveIPv6
// formats as text for getaddrinfo.
u8 sPreferIPv4Stack;
u8 sPreferIPv6Addresses;
u8 sStackPreferencesLoaded;
ooNetSocketCall sProbeSocketCall;

// -1 means not read yet; 0 is a valid result, namely no flags.
i32 sSendFlags = -1;
u8 sShowNetworkData;
u8 sShowNetworkDataLoaded;

// The values index kKindClassNames, so both must keep the same order.
enum ooNetExceptionKind : u8 { kSocket, kTimeout, kConnect, kBind, kNoRoute, kProtocol };

struct ooNetErrorRow {
  i32 fError;
  u8 fKind;
  const char* fText;
};

// Searched from the top, the first match wins. An errno without a row is reported as a
// SocketException with its number.
const ooNetErrorRow kErrorTable[] = {
    {EINTR, kTimeout, "socket timeout"},
    {EAGAIN, kTimeout, "socket timeout"},
    {ETIMEDOUT, kTimeout, "socket timeout"},
    {EMSGSIZE, kProtocol, "Maximum message size exceeded"},
    {EOPNOTSUPP, kProtocol, "Operation not supported by this socket"},
    {EAFNOSUPPORT, kSocket, "Addresses in the specified family cannot be used with this socket"},
    {EADDRINUSE, kBind, "Port is already bound"},
    {EADDRNOTAVAIL, kSocket, "Address not valid"},
    {ENETDOWN, kSocket, "Network is down"},
    {ENETRESET, kSocket, "Network connection reset"},
    {ECONNABORTED, kSocket, "Connection aborted"},
    {ECONNRESET, kSocket, "Connection reset"},
    {EISCONN, kSocket, "Socket is already connected"},
    {ENOTCONN, kConnect, "No connection"},
    {ESHUTDOWN, kSocket, "Connection shutdown"},
    {ECONNREFUSED, kConnect, "Connection refused"},
    {EHOSTUNREACH, kNoRoute, "Host unreachable"},
};

// In the order of ooNetExceptionKind: kBind is 3 and finds java/net/BindException.
const char* const kKindClassNames[] = {
    "java/net/SocketException",   "java/net/SocketTimeoutException",  "java/net/ConnectException",
    "java/net/BindException",     "java/net/NoRouteToHostException",  "java/net/ProtocolException",
};

u8 lookUp(i32 error, const char** outText) {
  for (const ooNetErrorRow& row : kErrorTable) {
    if (row.fError == error) {
      *outText = row.fText;
      return row.fKind;
    }
  }
  *outText = 0;
  // The null text tells the callers to write the number into the message themselves.
  return kSocket;
}

int realSocket(int family, int type, int protocol) { return socket(family, type, protocol); }

__attribute__((noreturn)) void throwObject(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

}  // namespace

// ---- Errors

const char* ooNet_ErrorText(i32 error, char* buffer, u32 size, const char** outClassName) {
  const char* text;
  u8 kind = lookUp(error, &text);
  if (outClassName) *outClassName = kKindClassNames[kind];
  if (text != 0) return text;
  snprintf(buffer, size, "Socket error %d", error);
  return buffer;
}

void ooNet_ThrowSocketError(i32 error) {
  // 0 means no error, so this can return and a caller must not count on it to throw.
  if (error == 0) return;
  char buffer[1024];
  const char* text;
  u8 kind = lookUp(error, &text);
  if (text == 0) {
    snprintf(buffer, sizeof(buffer), "Socket error %d", error);
    text = buffer;
  }
  // throwObject does not return, so no case falls into the next.
  switch (kind) {
    case kTimeout: throwObject(ooException::SocketTimeoutException(text));
    case kConnect: throwObject(ooException::ConnectException(text));
    case kBind: throwObject(ooException::BindException(text));
    case kNoRoute: throwObject(ooException::NoRouteToHostException(text));
    case kProtocol: throwObject(ooException::ProtocolException(text));
    default: throwObject(ooException::SocketException(text));
  }
}

i32 ooNet_LastError() { return errno; }

// ---- Brackets

void ooNet_BeginBlocking(ooNetBracket* bracket, ooNetBracketForm form, i32 descriptor) {
  bracket->fForm = form;
  bracket->fDescriptor = descriptor;
  bracket->fLevels = ooThread_ReleaseMustComplete();
  ooThreadUnix* self = ooThread_GetCurrent();
  // There may be no current thread record, in which case nothing is noted.
  if ((form == kNetBracketFull || form == kNetBracketWait) && self) self->fBlockedSocket = descriptor;
  if (form == kNetBracketFull || form == kNetBracketConnect) ooIO_SetBlockingOwner(descriptor, false);
}

void ooNet_EndBlocking(ooNetBracket* bracket, bool check) {
  // The bookkeeping below may overwrite errno, which the caller still wants from its blocking
  // call.
  int saved = errno;
  u8 form = bracket->fForm;
  if (form == kNetBracketFull || form == kNetBracketConnect) ooIO_SetBlockingOwner(bracket->fDescriptor, true);
  ooThreadUnix* self = ooThread_GetCurrent();
  if ((form == kNetBracketFull || form == kNetBracketWait) && self) self->fBlockedSocket = -1;
  if (bracket->fLevels > 0) ooThread_RestoreMustComplete(bracket->fLevels);
  errno = saved;
  // Comes after everything is restored, so that a throw from here leaves no bracket half open.
  if (check) ooThread_CheckSuspendAndException();
  errno = saved;
}

// Returns 0 when the descriptor has something to report, which includes an error or hang-up: the
// caller's next socket call then tells the details. A negative millis waits without limit, 0 just
// looks. An interrupted wait is not restarted, so the caller decides about the time left.
i32 ooNet_WaitForDescriptor(i32 descriptor, i32 events, i32 millis, ooNetBracketForm form, i32* outEvents) {
  struct pollfd entry;
  entry.fd = descriptor;
  entry.events = (short)events;
  entry.revents = 0;
  ooNetBracket bracket;
  ooNet_BeginBlocking(&bracket, form, descriptor);
  int result = poll(&entry, 1, millis < 0 ? -1 : millis);
  // Read before the bracket ends and just for a failure, as errno means nothing after a successful
  // poll.
  i32 error = result < 0 ? errno : 0;
  ooNet_EndBlocking(&bracket, false);
  if (outEvents) *outEvents = entry.revents;
  if (result < 0) return error == EINTR ? kNetErrorInterrupted : error;
  if (result == 0) return kNetErrorTimedOut;
  // poll counts an invalid descriptor as a ready one, so it has to be picked out here.
  if (entry.revents & POLLNVAL) return EBADF;
  return 0;
}

// ---- Stack preferences

void ooNet_LoadStackPreferences() {
  // The flag also guards the result of the IPv6 probe, which would otherwise be overwritten by the
  // properties.
  if (sStackPreferencesLoaded) return;
  sPreferIPv6Addresses = ooVM_IsPropertyTrue("java.net.preferIPv6Addresses") ? 1 : 0;
  sPreferIPv4Stack = ooVM_IsPropertyTrue("java.net.preferIPv4Stack") ? 1 : 0;
  sStackPreferencesLoaded = 1;
}

bool ooNet_PreferIPv4Stack() {
  ooNet_LoadStackPreferences();
  return sPreferIPv4Stack != 0;
}

bool ooNet_PreferIPv6Addresses() {
  ooNet_LoadStackPreferences();
  return sPreferIPv6Addresses != 0;
}

// Replaces the socket call the probe makes; 0 goes back to the real one.
void ooNet_SetProbeSocketCall(ooNetSocketCall call) { sProbeSocketCall = call; }

// The next query reads the properties again. The probe's socket call is left as it is.
void ooNet_ResetStackPreferences() {
  sPreferIPv4Stack = 0;
  sPreferIPv6Addresses = 0;
  sStackPreferencesLoaded = 0;
}

void ooNet_ProbeIPv6() {
  ooNetSocketCall call = sProbeSocketCall ? sProbeSocketCall : realSocket;
  int levels = ooThread_ReleaseMustComplete();
  int descriptor = call(AF_INET6, SOCK_DGRAM, 0);
  // Taken before MustComplete is restored and the thread check runs, since either may change
  // errno.
  int error = descriptor < 0 ? errno : 0;
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  ooThread_CheckSuspendAndException();
  if (descriptor >= 0) {
    levels = ooThread_ReleaseMustComplete();
    ooIO_CloseInterruptible(descriptor);
    if (levels > 0) ooThread_RestoreMustComplete(levels);
    return;
  }
  // Just this error says that the family is missing. Others, such as running out of descriptors,
  // say nothing about IPv6 and leave the preferences alone.
  if (error != EAFNOSUPPORT) return;
  sPreferIPv4Stack = 1;
  sPreferIPv6Addresses = 0;
  // Marks the forced values as loaded, so that ooNet_LoadStackPreferences does not replace them.
  sStackPreferencesLoaded = 1;
  if (ooOptions::sInstance.fVerbose) {
    fputs("IPv6 Addresses are not supported; falling back to IPv4 stack\n", stdout);
    fflush(stdout);
  }
}

// ---- Objects and addresses

i32 ooNet_GetSocketFD(ooObject* impl) {
  // A missing impl and a missing descriptor object both raise IOException; the number itself is
  // returned unchecked.
  if (impl == 0) throwObject(ooException::IOException());
  ooObject* descriptor = ooWellKnown_GetObject(kWK_SocketImpl_fd, impl);
  if (descriptor == 0) throwObject(ooException::IOException());
  return ooWellKnown_GetInt(kWK_FileDescriptor_fd, descriptor);
}

ooObject* ooNet_NewInet4Address(u32 hostOrder) {
  ooNativeRoots<1> roots;
  roots.Push();
  ooWellKnown_Resolve(kWK_Inet4Address_Constructor, 0, 0);
  // Rooted because the constructor runs Java code, during which the object may be collected or
  // moved.
  roots[0] = ooClass_NewInstance(ooWellKnown_Class(kWK_Inet4Address), 0);
  ooJValue ignored;
  // The first argument is the host name, null here; storeNamed and the like can set it afterwards.
  ooWellKnown_Call(&ignored, kWK_Inet4Address_Constructor, roots[0], (ooObject*)0, (i32)hostOrder);
  return roots.PopResult(roots[0]);
}

ooObject* ooNet_NewInetAddress(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    const sockaddr_in* in4 = (const sockaddr_in*)address;
    return ooNet_NewInet4Address(ntohl(in4->sin_addr.s_addr));
  }
  const sockaddr_in6* in6 = (const sockaddr_in6*)address;
  const u8* bytes = in6->sin6_addr.s6_addr;
  static const u8 kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  if (memcmp(bytes, kMappedPrefix, 12) == 0) {
    return ooNet_NewInet4Address(((u32)bytes[12] << 24) | ((u32)bytes[13] << 16) | ((u32)bytes[14] << 8) | bytes[15]);
  }
  // Bytes and scope are taken out before the first allocation; from there on the caller's sockaddr
  // is not read.
  u8 copy[16];
  memcpy(copy, bytes, 16);
  i32 scope = (i32)in6->sin6_scope_id;
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = ooArray_New(ooWellKnown_Class(kWK_Array_B), 16);
  memcpy(((ooArray*)roots[0])->fByte, copy, 16);
  ooWellKnown_Resolve(kWK_Inet6Address_Constructor, &roots[0], 0);
  roots[1] = ooClass_NewInstance(ooWellKnown_Class(kWK_Inet6Address), 0);
  ooJValue ignored;
  ooWellKnown_Call(&ignored, kWK_Inet6Address_Constructor, roots[1], (ooObject*)0, roots[0], scope);
  return roots.PopResult(roots[1]);
}

// outBytes points either into the Java array or at scratch, so scratch must live as long as the
// result, and the bytes must be used before anything that may collect.
void ooNet_GetIPv6Bytes(ooObject* address, u8* scratch, const u8** outBytes, u32* outScope) {
  // Reading the properties and resolving the fields may collect: the object is re-read.
  ooNativeRoots<1> roots;
  roots.Push();
  roots[0] = address;
  // Loaded here, while the object is rooted, so that the preference query further down finds the
  // values cached.
  ooNet_LoadStackPreferences();
  ooWellKnown_Resolve(kWK_Inet6Address_ipv6Address, &roots[0], 0);
  ooWellKnown_Resolve(kWK_Inet6Address_scopeID, &roots[0], 0);
  ooWellKnown_Resolve(kWK_InetAddress_address, &roots[0], 0);
  ooWellKnown_Resolve(kWK_InetAddress_family, &roots[0], 0);
  address = roots[0];
  roots.Pop();
  // Family 2 selects the Inet6Address fields; any other value is treated as an IPv4 address.
  if (ooWellKnown_GetInt(kWK_InetAddress_family, address) == 2) {
    ooArray* bytes = (ooArray*)ooWellKnown_GetObject(kWK_Inet6Address_ipv6Address, address);
    *outScope = (u32)ooWellKnown_GetInt(kWK_Inet6Address_scopeID, address);
    if (bytes != 0 && bytes->fLength >= 16) {
      *outBytes = (const u8*)bytes->fByte;
      return;
    }
    // A missing or short array reads as the unspecified address ::, with the scope kept.
    memset(scratch, 0, 16);
    *outBytes = scratch;
    return;
  }
  *outScope = 0;
  *outBytes = scratch;
  memset(scratch, 0, 16);
  u32 a = (u32)ooWellKnown_GetInt(kWK_InetAddress_address, address);
  bool preferIPv6 = ooNet_PreferIPv6Addresses();
  if (preferIPv6 && a == 0) return;
  if (preferIPv6 && a == 0x7F000001) {
    scratch[15] = 1;
    return;
  }
  scratch[10] = 0xFF;
  scratch[11] = 0xFF;
  scratch[12] = (u8)(a >> 24);
  scratch[13] = (u8)(a >> 16);
  scratch[14] = (u8)(a >> 8);
  scratch[15] = (u8)a;
}

// Writes eight full groups without shortening, so ::1 ends in 0000:0001. That is always 32 digits,
// 7 colons and the terminator, so outNode needs 40 bytes.
void ooNet_FormatIPv6Text(const u8* bytes, i32 port, char* outNode, char* outService) {
  static const char kDigits[] = "0123456789abcdef";
  char* out = outNode;
  for (int i = 0; i < 16; i++) {
    if (i > 0 && (i & 1) == 0) *out++ = ':';
    *out++ = kDigits[bytes[i] >> 4];
    *out++ = kDigits[bytes[i] & 15];
  }
  *out = 0;
  snprintf(outService, kNetServiceTextSize, "%d", port);
}

// Returns 0 with a list the caller must release with freeaddrinfo, or an error code with the list
// set to 0.
i32 ooNet_ResolveIPv6(ooObject* address, i32 port, i32 type, i32 protocol, i32 flags, addrinfo** outList) {
  u8 scratch[16];
  const u8* bytes;
  u32 scope;
  ooNet_GetIPv6Bytes(address, scratch, &bytes, &scope);
  char node[kNetNodeTextSize];
  char service[kNetServiceTextSize];
  // Turns the bytes into text right away, as they may still lie inside the Java array.
  ooNet_FormatIPv6Text(bytes, port, node, service);
  addrinfo hints;
  memset(&hints, 0, sizeof(hints));
  hints.ai_family = AF_INET6;
  hints.ai_socktype = type;
  hints.ai_protocol = protocol;
  hints.ai_flags = flags;
  *outList = 0;
  errno = 0;
  int result = getaddrinfo(node, service, &hints, outList);
  if (result == 0) {
    // The numeric text carries no scope; the address's own goes into every result.
    for (addrinfo* entry = *outList; entry != 0; entry = entry->ai_next) {
      if (entry->ai_family == AF_INET6) ((sockaddr_in6*)entry->ai_addr)->sin6_scope_id = scope;
    }
    return 0;
  }
  // getaddrinfo's own code is not an errno and is dropped; when errno was left at 0 the unknown
  // code stands in, so a failure cannot look like success.
  i32 error = errno != 0 ? errno : kNetErrorUnknown;
  *outList = 0;
  return error;
}

// ---- Stream trace and send flags

bool ooNet_ShowNetworkData() {
  if (!sShowNetworkDataLoaded) {
    // The variable just has to exist; its value does not matter.
    sShowNetworkData = getenv("QUIRNSHOWNETWORKDATA") != 0 ? 1 : 0;
    sShowNetworkDataLoaded = 1;
  }
  return sShowNetworkData != 0;
}

i32 ooNet_GetSendFlags() {
  if (sSendFlags == -1) {
    i32 flags = 0;
    if (ooVM_HasProperty("java.net.streams.msg.nosignal")) {
      // A send on a broken connection then fails with EPIPE and raises no SIGPIPE.
      flags |= MSG_NOSIGNAL;
      if (ooOptions::sInstance.fVerbose) {
        fputs("java.net.stream::send(... MSG_NOSIGNAL)\n", stdout);
        fflush(stdout);
      }
    }
    sSendFlags = flags;
  }
  return sSendFlags;
}

// The dump covers length bytes and not result, so bytes must be readable that far when dump is
// set.
void ooNet_TraceTransfer(const char* what, i32 offset, i32 length, i32 result, i32 error, const u8* bytes,
                         bool dump) {
  printf("%s(%ld, %ld) : %ld [%ld]\n", what, (long)offset, (long)length, (long)result, (long)error);
  if (dump && length > 0) {
    // Prints 32 bytes a row, hex first, then text. A length of 40 gives rows 0x0000 and 0x0020,
    // the second with 8 bytes.
    for (i32 row = 0; row < length; row += 32) {
      printf("0x%04X: ", (unsigned)row);
      for (i32 column = 0; column < 32; column++) {
        if (row + column < length) {
          printf("%02X ", bytes[row + column]);
        } else {
          // Blanks as wide as a hex byte keep the text column of a short last row in line.
          fputs("   ", stdout);
        }
      }
      fputs("   ", stdout);
      for (i32 column = 0; column < 32 && row + column < length; column++) {
        u8 c = bytes[row + column];
        putchar(c >= 0x20 && c <= 0x7F ? c : '.');
      }
      putchar('\n');
    }
    putchar('\n');
  }
  fflush(stdout);
}
