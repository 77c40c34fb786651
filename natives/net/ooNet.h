// The socket layer every networking native shares: the OS-error table, the brackets around
// blocking socket calls, the address-family preferences and the conversions between
// InetAddress objects and socket addresses. Errors reach Java only through
// ooNet_ThrowSocketError, and only after the bracket around the failing call is closed.
#ifndef OO_NET_H
#define OO_NET_H

#include "platform/ooTypes.h"

struct ooObject;
struct sockaddr;

// Error codes the natives make up and feed into the table.
enum : i32 {
  kNetErrorInterrupted = 107,  // a wait ended by a signal: ConnectException "No connection"
  kNetErrorTimedOut = 110,     // a wait that ran out of time: "socket timeout"
  kNetErrorUnknown = -1,       // a failure without an OS error number
};

// Largest transfer of one read, receive or send: the bytes pass through a native buffer.
enum : i32 { kNetTransferMax = 65536 };

// ---- Errors

// Returns at once for 0; otherwise throws the table's exception with its fixed text.
void ooNet_ThrowSocketError(i32 error);
// The calling thread's errno.
i32 ooNet_LastError();
// The table's exception class (slash name) and text for error; text is written into buffer
// (at least 64 bytes) for the numbered form. For tests and traces.
const char* ooNet_ErrorText(i32 error, char* buffer, u32 size, const char** outClassName);

// ---- Blocking brackets

enum ooNetBracketForm : u8 {
  kNetBracketFull = 1,     // MustComplete released, fBlockedSocket and the descriptor's owner set
  kNetBracketConnect = 2,  // as full, without fBlockedSocket
  kNetBracketWait = 3,     // as full, without the owner
  kNetBracketRelease = 4,  // MustComplete released only
};

// One bracket on the caller's stack: Begin before the call, keep errno at once after it,
// then End. End with check runs ooThread_CheckSuspendAndException (which may throw a stop);
// data transfers end without it. No object pointer may be held outside a GC frame between.
struct ooNetBracket {
  i32 fLevels;
  i32 fDescriptor;
  u8 fForm;
};
void ooNet_BeginBlocking(ooNetBracket* bracket, ooNetBracketForm form, i32 descriptor);
void ooNet_EndBlocking(ooNetBracket* bracket, bool check);

// Waits until descriptor is ready for events (POLLIN, POLLOUT or both), inside the given
// bracket without check. millis < 0 waits without limit. 0 when ready (also for an error or
// hang-up condition, which the following call reports), kNetErrorTimedOut when the time ran
// out, kNetErrorInterrupted for a signal, otherwise the errno of poll. *outEvents (optional)
// receives the events seen. Works for every descriptor number.
i32 ooNet_WaitForDescriptor(i32 descriptor, i32 events, i32 millis, ooNetBracketForm form, i32* outEvents);

// ---- Stack preferences

void ooNet_LoadStackPreferences();
bool ooNet_PreferIPv4Stack();
bool ooNet_PreferIPv6Addresses();
// Start-up: a host without the IPv6 family forces the IPv4 stack.
void ooNet_ProbeIPv6();
// Test seam: the socket call the probe makes (0 restores the real one) and the preferences
// reset to "not loaded".
typedef int (*ooNetSocketCall)(int family, int type, int protocol);
void ooNet_SetProbeSocketCall(ooNetSocketCall call);
void ooNet_ResetStackPreferences();

// ---- Objects and addresses

// impl.fd.fd of a SocketImpl; IOException without message when impl or its fd is null.
// -1 is returned as it is.
i32 ooNet_GetSocketFD(ooObject* impl);
// A new Inet4Address or Inet6Address for an AF_INET or AF_INET6 socket address (an
// IPv4-mapped IPv6 address gives an Inet4Address). May collect.
ooObject* ooNet_NewInetAddress(const sockaddr* address);
// A new Inet4Address (host name null) for a host-order IPv4 number. May collect.
ooObject* ooNet_NewInet4Address(u32 hostOrder);
// The 16-byte IPv6 form of any address object: the Inet6Address's own bytes (*outBytes points
// into the Java array: read it before anything that may collect), or scratch filled with
// the IPv4-mapped form (:: and ::1 for 0.0.0.0 and 127.0.0.1 with preferIPv6Addresses).
void ooNet_GetIPv6Bytes(ooObject* address, u8* scratch, const u8** outBytes, u32* outScope);
// Resolver texts for an IPv6 socket address: node "xxxx:...:xxxx" (39 characters and NUL)
// and the port in decimal.
enum { kNetNodeTextSize = 40, kNetServiceTextSize = 12 };
void ooNet_FormatIPv6Text(const u8* bytes, i32 port, char* outNode, char* outService);
// getaddrinfo for the numeric IPv6 text of address and port: 0 and *outList, or the error
// (errno, or kNetErrorUnknown when the resolver set none). The caller frees with freeaddrinfo.
struct addrinfo;
i32 ooNet_ResolveIPv6(ooObject* address, i32 port, i32 type, i32 protocol, i32 flags, addrinfo** outList);

// ---- Sockets (kind 1: java/net/SocketImpl fields, 0: java/net/DatagramSocketImpl fields)

enum : i32 { kNetKindDatagram = 0, kNetKindStream = 1 };

void ooNet_CreateSocket(ooObject* object, i32 kind, bool stream);
void ooNet_CloseSocket(ooObject* object, i32 kind);
void ooNet_BindSocket(ooObject* object, i32 kind, i32 port, ooObject* address);
i32 ooNet_BindIPv6(i32 descriptor, ooObject* object, i32 kind, i32 port, ooObject* address);
// The object's descriptor object (fd) and isIpv6Socket by kind.
ooObject* ooNet_GetDescriptorObject(ooObject* object, i32 kind);
bool ooNet_IsIPv6Socket(ooObject* object, i32 kind);

// ---- Options (option numbers of java.net.SocketOptions, 0x2006 the send time-out)

void ooNet_SetSocketOption(ooObject* object, i32 kind, i32 option, ooObject* value);
ooObject* ooNet_GetSocketOption(ooObject* object, i32 kind, i32 option);
void ooNet_SetOptionOnFD(i32 descriptor, i32 option, ooObject* value, bool ipv6);
ooObject* ooNet_GetOptionOnFD(i32 descriptor, i32 option, bool ipv6);

// ---- Stream trace (QUIRNSHOWNETWORKDATA) and send flags

bool ooNet_ShowNetworkData();
i32 ooNet_GetSendFlags();
// The trace line "recv(...)" / "send(...)" and, when dump, the rows of bytes.
void ooNet_TraceTransfer(const char* what, i32 offset, i32 length, i32 result, i32 error, const u8* bytes,
                         bool dump);

#endif
