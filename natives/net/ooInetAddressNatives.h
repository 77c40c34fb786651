// Name resolution and the ICMP reachability test behind java/net/InetAddress. The resolver
// calls use the reentrant forms (two Java threads may resolve at once); the echo is built,
// sent and matched here on a raw socket, and every failure of the test reads as unreachable.
#ifndef OO_INETADDRESSNATIVES_H
#define OO_INETADDRESSNATIVES_H

#include "platform/ooTypes.h"

struct ooArray;
struct ooObject;
struct ooString;

// ICMP echo request: type 8, code 0, checksum, identifier bytes 0x10 0x28, sequence 0.
enum : i32 { kEchoRequestSize = 8, kEchoReplyBufferSize = 1024 };
enum : u8 { kEchoIdentifier0 = 0x10, kEchoIdentifier1 = 0x28 };

// RFC 1071 checksum of length bytes: 16-bit words summed as they lie in memory (an odd last
// byte as the low-address half of a word), carries folded back, complemented; the result is
// stored in the same byte order as the words were read.
u16 ooNet_InternetChecksum(const u8* bytes, i32 length);
// Fills an 8-byte echo request, checksum last; a shorter buffer is left alone.
void ooNet_BuildEchoRequest(u8* buffer, i32 length);
// True when packet (an IPv4 datagram as a raw socket delivers it) is an echo reply with our
// identifier from destination (network order): at least header + 8 bytes long, ICMP type 0,
// identifier bytes 0x10 0x28; code, checksum and sequence are not looked at.
bool ooNet_IsEchoReplyFrom(const u8* packet, i32 length, u32 destination);
// The echo itself: 1 when a matching reply came back within timeoutMillis, else 0 (no raw
// socket, a failing call, time out). Addresses in network order; hasSource binds the socket
// to source first; ttl > 0 sets IP_TTL. Packets that do not match are skipped until the time
// runs out (on loopback the request itself arrives first).
i32 ooNet_PingICMP(u32 destination, bool hasSource, u32 source, i32 ttl, i32 timeoutMillis);

// All addresses getaddrinfo lists for host: IPv4 ones from the front in list order, IPv6 ones
// from the back, repeats kept, each named host. UnknownHostException with the host text when
// the resolver fails, finds nothing or building the array throws.
ooArray* ooNet_ResolveAll(ooString* host);
// The numeric text of a 16-byte address (never a name lookup). Table errors for a failure.
ooString* ooNet_GetNameInfoIPv6(const u8* bytes);

#endif
