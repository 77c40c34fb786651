// Natives of java/net/InetAddress: stack preferences, the local host name, resolution both
// ways and the ICMP echo of the reachability test. Resolver results live in native memory
// (libc's list or our own work buffer) while the Java objects are made from them; every path
// frees them, a throw included.
#include "natives/net/ooInetAddressNatives.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "memory/ooWriteBarrier.h"
#include "natives/net/ooNet.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooIO.h"
#include "threads/ooThread.h"

namespace {

// Looks up hosts by name or by address and pings them, turning resolver output and raw packets
// into Java objects or a plain 0 or 1. A name lookup splits on the IPv4 preference: with it set,
// lookUpHost runs gethostbyname_r, otherwise ooNet_ResolveAll walks a getaddrinfo list, and both
// fill their array through storeNamed. Java objects are kept in ooNativeRoots while others are
// allocated, and native blocks sit in a pointer frame that is popped before they are freed by
// hand. Calls that may block run with MustComplete released, and it is restored before Java
// objects are touched again. The echo test runs from building the request to matching replies and
// leaves through one cleanup block.
enum : u32 { kHostNameBufferSize = 1025, kResolverWorkStart = 2048, kResolverWorkMax = 65536 };

__attribute__((noreturn)) void throwObject(ooObject* exception) { ooCatchHandler_Throw(kCatchTypeObject, exception); }

// The host text of a String as a native C string: in small, or in a block the caller's pointer
// frame owns (slot), so that a throw frees it.
char* hostText(ooString* host, char* small, u32 size, void** slot) {
  char* text = ooString_GetUTFChars(host, small, size, 0, 1);
  // The stack buffer must not get into the slot, because whatever the slot holds is later passed
  // to ooMemory_Free.
  if (text != small) *slot = text;
  return text;
}

// gethostbyname_r / gethostbyaddr_r need a work buffer; it grows while the call says ERANGE.
// The block is left in *slot (owned by the caller's pointer frame); 0 when allocation failed.
struct ooResolverCall {
  const char* fName;   // by name when set
  const u8* fAddress;  // else by this 4-byte address
};

// On success the hostent's strings and address list point into the block in slot, so the caller
// must finish reading them before freeing it. A 0 result covers a failed lookup, a failed
// allocation and an answer too big for the largest buffer.
hostent* lookUpHost(const ooResolverCall& call, hostent* entry, void** slot) {
  // Tries 2048, 4096 and so on up to 65536 bytes, six sizes at most.
  for (u32 size = kResolverWorkStart; size <= kResolverWorkMax; size *= 2) {
    char* work = (char*)ooMemory_MallocNoThrow(size);
    if (work == 0) return 0;
    *slot = work;
    hostent* result = 0;
    int hostError = 0;
    // The lookup may wait on the network for a long time, so MustComplete is given up around it;
    // the arguments must therefore be native memory and not point into Java objects.
    int levels = ooThread_ReleaseMustComplete();
    int status = call.fName != 0
                     ? gethostbyname_r(call.fName, entry, work, size, &result, &hostError)
                     : gethostbyaddr_r(call.fAddress, 4, AF_INET, entry, work, size, &result, &hostError);
    if (levels > 0) ooThread_RestoreMustComplete(levels);
    // Any status but ERANGE is final. The block stays in slot even when the lookup failed, so the
    // owner frees it in both cases.
    if (status != ERANGE) return status == 0 ? result : 0;
    // The slot is cleared along with the free, so that the owning frame cannot free the same block
    // again.
    ooMemory_Free(work);
    *slot = 0;
  }
  return 0;
}

// Sets element index of the InetAddress[] in roots[array] to value and its hostName to the
// String in roots[host]. The two fields are resolved beforehand by the caller.
void storeNamed(ooObject** roots, u32 array, u32 host, i32 index, ooObject* value) {
  ooArray* elements = (ooArray*)roots[array];
  // The store goes through ooMemory_SetReference and not a plain assignment, so that the write
  // barrier sees the new reference.
  ooMemory_SetReference(elements, &elements->fObject[index], value);
  ooWellKnown_SetObject(kWK_InetAddress_hostName, value, roots[host]);
}

// The monotonic clock keeps a deadline valid when the wall clock is set during the wait.
i64 monotonicMillis() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  // For example 5 s and 250000000 ns give 5250.
  return (i64)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

// ---------------------------------------------------------------------------------
// ICMP

u16 ooNet_InternetChecksum(const u8* bytes, i32 length) {
  u32 sum = 0;
  for (i32 i = 0; i < length; i += 2) {
    // An odd last byte is paired with a zero, so the loop does not read past length.
    u8 pair[2] = {bytes[i], i + 1 < length ? bytes[i + 1] : (u8)0};
    u16 word;
    memcpy(&word, pair, 2);
    sum += word;
  }
  // The first fold can itself carry, hence the second: 0x1FFFF becomes 0x10000, then 0x10001, and
  // the cast keeps 0x0001 before the complement.
  sum = (sum >> 16) + (sum & 0xFFFF);
  sum += sum >> 16;
  return (u16)~sum;
}

void ooNet_BuildEchoRequest(u8* buffer, i32 length) {
  if (length < kEchoRequestSize) return;
  memset(buffer, 0, kEchoRequestSize);
  buffer[0] = 8;
  buffer[4] = kEchoIdentifier0;
  buffer[5] = kEchoIdentifier1;
  // The checksum field is still zero here, as the sum requires. The bytes 08 00 00 00 10 28 00 00
  // add up to 0x1828 as big-endian words, so E7 D7 is stored; a little-endian machine sums swapped
  // words and stores the same two bytes.
  u16 checksum = ooNet_InternetChecksum(buffer, kEchoRequestSize);
  memcpy(buffer + 2, &checksum, 2);
}

bool ooNet_IsEchoReplyFrom(const u8* packet, i32 length, u32 destination) {
  if (length < 20) return false;
  // The low four bits count 32-bit words: 0x45 gives 5 * 4 = 20 bytes, 0x46 gives 24. The ICMP
  // part has to be found this way because IP options can lengthen the header.
  i32 header = (packet[0] & 0x0F) * 4;
  if (header < 20 || length < header + 8) return false;
  const u8* icmp = packet + header;
  if (icmp[0] != 0 || icmp[4] != kEchoIdentifier0 || icmp[5] != kEchoIdentifier1) return false;
  // Offset 12 of the IPv4 header is the sender's address. Both sides are in network order, so the
  // bytes compare directly.
  return memcmp(packet + 12, &destination, 4) == 0;
}

i32 ooNet_PingICMP(u32 destination, bool hasSource, u32 source, i32 ttl, i32 timeoutMillis) {
  int levels = ooThread_ReleaseMustComplete();
  int descriptor = socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  if (descriptor < 0) return 0;

  i32 reachable = 0;
  u8* request = 0;
  u8* reply = 0;
  // Runs once; a break from any step leads to the shared cleanup with reachable still 0.
  do {
    if (ttl > 0 && setsockopt(descriptor, IPPROTO_IP, IP_TTL, &ttl, sizeof(ttl)) != 0) break;
    if (hasSource) {
      sockaddr_in local;
      memset(&local, 0, sizeof(local));
      local.sin_family = AF_INET;
      local.sin_addr.s_addr = source;
      if (bind(descriptor, (sockaddr*)&local, sizeof(local)) != 0) break;
    }
    // The allocations must not throw, since the open socket is closed by the code below and not by
    // a frame.
    request = (u8*)ooMemory_MallocNoThrow(kEchoRequestSize);
    reply = (u8*)ooMemory_MallocNoThrow(kEchoReplyBufferSize);
    if (request == 0 || reply == 0) break;
    ooNet_BuildEchoRequest(request, kEchoRequestSize);

    sockaddr_in target;
    memset(&target, 0, sizeof(target));
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = destination;
    ooNetBracket bracket;
    ooNet_BeginBlocking(&bracket, kNetBracketConnect, descriptor);
    ssize_t sent = sendto(descriptor, request, kEchoRequestSize, 0, (sockaddr*)&target, sizeof(target));
    // No check: a pending stop takes effect in Java, after the socket is closed below.
    ooNet_EndBlocking(&bracket, false);
    if (sent < 0) break;

    // Every ICMP packet of the host arrives here (on loopback our own request first): skip
    // all but a reply from the destination until the time runs out.
    i64 deadline = monotonicMillis() + (timeoutMillis > 0 ? timeoutMillis : 0);
    // Each round waits for the time left and not the full timeout, so a stream of unrelated
    // packets does not extend the test.
    for (;;) {
      // A negative wait would mean no limit to ooNet_WaitForDescriptor, so an expired deadline
      // becomes 0, a poll that does not block.
      i64 left = deadline - monotonicMillis();
      if (ooNet_WaitForDescriptor(descriptor, POLLIN, left > 0 ? (i32)left : 0, kNetBracketRelease, 0) != 0) break;
      sockaddr_in from;
      socklen_t fromLength = sizeof(from);
      // A packet is waiting, so MustComplete stays held; MSG_DONTWAIT in case it went away.
      ooIO_SetBlockingOwner(descriptor, false);
      ssize_t count = recvfrom(descriptor, reply, kEchoReplyBufferSize, MSG_DONTWAIT, (sockaddr*)&from, &fromLength);
      // Saved at once, because the call that follows may change errno.
      int error = errno;
      ooIO_SetBlockingOwner(descriptor, true);
      // The packet has gone or a signal came in: wait again with whatever time is left.
      if (count < 0 && (error == EAGAIN || error == EINTR)) continue;
      if (count <= 0) break;
      if (ooNet_IsEchoReplyFrom(reply, (i32)count, destination)) {
        reachable = 1;
        break;
      }
    }
  } while (false);

  levels = ooThread_ReleaseMustComplete();
  ooIO_CloseInterruptible(descriptor);
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  if (request != 0) ooMemory_Free(request);
  if (reply != 0) ooMemory_Free(reply);
  return reachable;
}

// ---------------------------------------------------------------------------------
// Resolution

ooArray* ooNet_ResolveAll(ooString* host) {
  // Slot 0 holds the host string and slot 1 the result array.
  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = host;
  ooILinkFrame owner;
  void* blocks[1];
  ooPtrFrame_Push(&owner, blocks, sizeof(blocks));
  blocks[0] = 0;
  char small[256];
  char* text = hostText((ooString*)roots[0], small, sizeof(small), &blocks[0]);

  addrinfo* list = 0;
  int levels = ooThread_ReleaseMustComplete();
  int status = getaddrinfo(text, 0, 0, &list);
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  if (status != 0 || list == 0) {
    // The list belongs to libc and is not in the pointer frame, so it is freed by hand before each
    // throw.
    if (status == 0) freeaddrinfo(list);
    throwObject(ooException::UnknownHostException(text));
  }
  // Without hints every address comes once per socket type: each entry is an element.
  i32 length = 1;
  for (addrinfo* entry = list->ai_next; entry != 0; entry = entry->ai_next) {
    if (entry->ai_family == AF_INET || entry->ai_family == AF_INET6) length++;
  }

  bool failed = false;
  // Creating the array and the addresses can throw; catching it here gives the list a chance to be
  // freed.
  ooNativeTry attempt;
  attempt.Push();
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    ooWellKnown_Resolve(kWK_InetAddress_hostName, &roots[0], 0);
    ooWellKnown_Resolve(kWK_Array_InetAddress, &roots[0], 0);
    roots[1] = ooArray_New(ooWellKnown_Class(kWK_Array_InetAddress), length);
    // IPv4 entries fill upwards and IPv6 entries downwards. A list of v4 A, v6 B, v4 C, v6 D
    // becomes A, C, D, B: the IPv6 ones end up in reverse list order.
    i32 front = 0;
    i32 back = length - 1;
    for (addrinfo* entry = list; entry != 0; entry = entry->ai_next) {
      if (entry->ai_family == AF_INET && front <= back) {
        u32 number = ntohl(((sockaddr_in*)entry->ai_addr)->sin_addr.s_addr);
        storeNamed(roots.fSlots, 1, 0, front++, ooNet_NewInet4Address(number));
      } else if (entry->ai_family == AF_INET6 && front <= back) {
        // An IPv4-mapped IPv6 entry comes back as an Inet4Address but still takes its place from
        // the back.
        storeNamed(roots.fSlots, 1, 0, back--, ooNet_NewInetAddress(entry->ai_addr));
      }
    }
    attempt.Pop();
  } else {
    attempt.Pop();
    // What was caught is no Java exception, so it must travel on unchanged; a Java exception is
    // replaced below by UnknownHostException.
    if (attempt.JavaException() == 0) {
      freeaddrinfo(list);
      attempt.Rethrow();
    }
    failed = true;
  }
  freeaddrinfo(list);
  // Thrown after the list is gone and while the pointer frame still owns text, which the message
  // needs.
  if (failed) throwObject(ooException::UnknownHostException(text));
  // The frame goes first, so that the block has one owner when it is freed.
  ooPtrFrame_Pop(&owner);
  if (blocks[0] != 0) ooMemory_Free(blocks[0]);
  return (ooArray*)roots.PopResult(roots[1]);
}

ooString* ooNet_GetNameInfoIPv6(const u8* bytes) {
  sockaddr_in6 address;
  // Zeroing also leaves the scope at 0, so no scope suffix shows up in the text.
  memset(&address, 0, sizeof(address));
  address.sin6_family = AF_INET6;
  memcpy(address.sin6_addr.s6_addr, bytes, 16);
  char text[kHostNameBufferSize];
  // Cleared so that a failure which does not set errno can be told from one that does.
  errno = 0;
  int levels = ooThread_ReleaseMustComplete();
  int status = getnameinfo((sockaddr*)&address, sizeof(address), text, sizeof(text), 0, 0, NI_NUMERICHOST);
  i32 error = errno;
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  if (status != 0) {
    // ooNet_ThrowSocketError returns without throwing for 0; the substitute code makes sure the
    // unfilled text is not read below.
    ooNet_ThrowSocketError(error != 0 ? error : kNetErrorUnknown);
  }
  return ooString_NewFromCString(text);
}

extern "C" {

i32 ooInetAddress_nativePreferIPv4Stack() { return ooNet_PreferIPv4Stack() ? 1 : 0; }

i32 ooInetAddress_nativePreferIPv6Addresses() { return ooNet_PreferIPv6Addresses() ? 1 : 0; }

ooString* ooInetAddress_nativeGetLocalHostImpl() {
  char name[kHostNameBufferSize];
  int levels = ooThread_ReleaseMustComplete();
  // One byte is held back for the terminator set below, as a truncated name may come without one.
  int status = gethostname(name, sizeof(name) - 1);
  if (levels > 0) ooThread_RestoreMustComplete(levels);
  if (status != 0) throwObject(ooException::UnknownHostException("Error getting local hostname."));
  name[sizeof(name) - 1] = 0;
  return ooString_NewFromCString(name);
}

ooArray* ooInetAddress_nativeGetAllByNameImpl(ooString* host) {
  if (host == 0) throwObject(ooException::UnknownHostException("NULL"));
  if (!ooNet_PreferIPv4Stack()) return ooNet_ResolveAll(host);

  ooNativeRoots<2> roots;
  roots.Push();
  roots[0] = host;
  ooILinkFrame owner;
  // Entry 0 is for the host text if it does not fit small, entry 1 for the resolver's work buffer.
  void* blocks[2];
  ooPtrFrame_Push(&owner, blocks, sizeof(blocks));
  blocks[0] = 0;
  blocks[1] = 0;
  char small[256];
  char* text = hostText((ooString*)roots[0], small, sizeof(small), &blocks[0]);
  hostent entry;
  ooResolverCall call = {text, 0};
  hostent* found = lookUpHost(call, &entry, &blocks[1]);
  // Addresses of another length are refused because the loops below read four bytes from each.
  if (found == 0 || found->h_length != 4) throwObject(ooException::UnknownHostException(text));

  // 0.0.0.0 ends the list.
  i32 count = 0;
  while (found->h_addr_list[count] != 0 && memcmp(found->h_addr_list[count], "\0\0\0\0", 4) != 0) count++;
  ooWellKnown_Resolve(kWK_InetAddress_hostName, &roots[0], 0);
  ooWellKnown_Resolve(kWK_Array_InetAddress, &roots[0], 0);
  // A count of 0 gives an empty array, not an exception.
  roots[1] = ooArray_New(ooWellKnown_Class(kWK_Array_InetAddress), count);
  for (i32 i = 0; i < count; i++) {
    u32 number;
    memcpy(&number, found->h_addr_list[i], 4);
    storeNamed(roots.fSlots, 1, 0, i, ooNet_NewInet4Address(ntohl(number)));
  }
  ooPtrFrame_Pop(&owner);
  for (u32 i = 0; i < 2; i++) {
    if (blocks[i] != 0) ooMemory_Free(blocks[i]);
  }
  return (ooArray*)roots.PopResult(roots[1]);
}

ooString* ooInetAddress_nativeGetByAddrImpl(ooArray* address) {
  if (address == 0) throwObject(ooException::NullPointer());
  // A 16-byte address gets its numeric text; the host name lookup below is for IPv4.
  if (address->fLength == 16) {
    u8 bytes[16];
    memcpy(bytes, address->fByte, 16);
    return ooNet_GetNameInfoIPv6(bytes);
  }
  // Shorter than an IPv4 address: no address at all.
  if (address->fLength < 4) throwObject(ooException::UnknownHostException(""));
  // Copied out of the Java array, because the lookup reads the bytes while MustComplete is
  // released. Of a length from 5 to 15 the first four bytes count.
  u8 bytes[4];
  memcpy(bytes, address->fByte, 4);
  ooILinkFrame owner;
  void* blocks[1];
  ooPtrFrame_Push(&owner, blocks, sizeof(blocks));
  blocks[0] = 0;
  hostent entry;
  ooResolverCall call = {0, bytes};
  hostent* found = lookUpHost(call, &entry, &blocks[0]);
  if (found == 0 || found->h_name == 0) throwObject(ooException::UnknownHostException(""));
  // h_name lies in the work buffer, so the String is made before the block is freed.
  ooString* name = ooString_NewFromCString(found->h_name);
  ooPtrFrame_Pop(&owner);
  ooMemory_Free(blocks[0]);
  return name;
}

i32 ooInetAddress_nativeIsReachableByICMP(ooObject* destination, ooObject* source, i32 ttl, i32 timeout) {
  if (destination == 0) return 0;
  // Both references are passed by address, so that they are still right if resolving the field
  // collects.
  ooWellKnown_Resolve(kWK_InetAddress_address, &destination, &source);
  // The field holds host order, while ooNet_PingICMP puts the value straight into a sockaddr.
  u32 target = htonl((u32)ooWellKnown_GetInt(kWK_InetAddress_address, destination));
  u32 local = source != 0 ? htonl((u32)ooWellKnown_GetInt(kWK_InetAddress_address, source)) : 0;
  return ooNet_PingICMP(target, source != 0, local, ttl, timeout);
}

}  // extern "C"

namespace {

// Name, descriptor and function of each native, ended by the zero row. The void* cast hides the
// parameter list from the compiler, so a changed signature has to be changed in both places.
ooNativeMethodEntry kRows[] = {
    {"nativePreferIPv4Stack", "()Z", (void*)ooInetAddress_nativePreferIPv4Stack},
    {"nativePreferIPv6Addresses", "()Z", (void*)ooInetAddress_nativePreferIPv6Addresses},
    {"nativeGetLocalHostImpl", "()Ljava/lang/String;", (void*)ooInetAddress_nativeGetLocalHostImpl},
    {"nativeGetAllByNameImpl", "(Ljava/lang/String;)[Ljava/net/InetAddress;",
     (void*)ooInetAddress_nativeGetAllByNameImpl},
    {"nativeGetByAddrImpl", "([B)Ljava/lang/String;", (void*)ooInetAddress_nativeGetByAddrImpl},
    {"nativeIsReachableByICMP", "(Ljava/net/InetAddress;Ljava/net/InetAddress;II)I",
     (void*)ooInetAddress_nativeIsReachableByICMP},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_net_InetAddress = {"java/net/InetAddress", kRows, 0, 0};
