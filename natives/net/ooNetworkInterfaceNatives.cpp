// Natives of java/net/NativeNetworkInterfaceImpl and LinuxNetworkInterfaceImpl: one
// interface, named by its OS name, asked through the interface ioctls on a throw-away IPv4
// datagram socket. A name longer than the request's 15 characters is refused as the OS would
// refuse an unknown one; none of these calls leaves "Thread::MustComplete".
#include <net/if.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooJValue.h"
#include "engine/ooWellKnown.h"
#include "natives/net/ooNet.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"

// The request is a 16-byte name followed by a 16-byte union, so the build stops on a platform
// where that union is larger, as on 64-bit Linux, where the whole is 40 bytes.
static_assert(sizeof(ifreq) == 32, "interface request layout");
// nameText and putName move whole 16-byte names, so the kernel's field has to be exactly that
// wide.
static_assert(IFNAMSIZ == 16, "interface name field");

namespace {

enum : u32 {
  kFlagUp = IFF_UP,                  // 0x1
  kFlagLoopback = IFF_LOOPBACK,      // 0x8
  kFlagPointToPoint = IFF_POINTOPOINT,  // 0x10
  kFlagMulticast = IFF_MULTICAST,    // 0x1000
};
// Only the first 6 of the 14 bytes in sa_data are used, the length of an Ethernet address.
enum : i32 { kHardwareAddressSize = 6 };

__attribute__((noreturn)) void throwSocket(const char* text) {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::SocketException(text));
}

// The name's modified UTF-8 text in out (IFNAMSIZ bytes); false when it does not fit (15
// bytes and the NUL). Null throws NullPointerException.
bool nameText(ooString* name, char* out) {
  // The throw does not return, so name is known to be non-null below.
  if (name == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  const char* text = ooString_EnsureUTF8(name);
  size_t length = strlen(text);
  // Cleared before the length test, so a refused name leaves an empty string in out.
  // ooNet_InterfaceIoctl takes that as its sign to fail, which lets callers ignore the false.
  // "wlan0" gives 5 letters and 11 zero bytes, and a 16-character name gives 16 zero bytes.
  memset(out, 0, IFNAMSIZ);
  if (length >= IFNAMSIZ) return false;
  memcpy(out, text, length);
  return true;
}

// Copies all 16 bytes, not just up to the NUL, so name has to point to a full IFNAMSIZ buffer such
// as nameText fills.
void putName(ifreq* request, const char* name) {
  memset(request, 0, sizeof(*request));
  memcpy(request->ifr_name, name, IFNAMSIZ);
}

u32 addressOf(const ifreq& request) {
  return ntohl(((const sockaddr_in*)&request.ifr_addr)->sin_addr.s_addr);
}

}  // namespace

// The ioctl on a new IPv4 datagram socket, closed again; its result. An empty name (one
// that did not fit) gives -1 without a call.
i32 ooNet_InterfaceIoctl(const char* name, ifreq* request, u32 code) {
  // Opened before the name is looked at, so running out of descriptors throws SocketException even
  // for an empty name.
  int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
  if (descriptor < 0) throwSocket("Unable to connect socket");
  putName(request, name);
  if (name[0] == 0) {
    close(descriptor);
    return -1;
  }
  // Callers compare the result with 0 and put their own text in the exception, so errno need not
  // survive the close.
  int result = ioctl(descriptor, code, request);
  close(descriptor);
  return result;
}

bool ooNet_GetInterfaceFlag(const char* name, u32 mask) {
  ifreq request;
  if (ooNet_InterfaceIoctl(name, &request, SIOCGIFFLAGS) != 0) throwSocket("Unable to get interface flags");
  // ifr_flags is a signed short. Going through u16 keeps a set top bit from spreading into the
  // upper half. With flags 0x1043, mask 0x1000 gives true and mask 0x8 gives false; a mask of
  // several bits needs all of them set.
  return ((u32)(u16)request.ifr_flags & mask) == mask;
}

i32 ooNet_GetInterfaceMTU(const char* name) {
  ifreq request;
  if (ooNet_InterfaceIoctl(name, &request, SIOCGIFMTU) != 0) throwSocket("Unable to get interface mtu");
  return request.ifr_mtu;
}

// -1 when size is below 6; else 0 with *outLength 6, or 0 when the address is all zero.
i32 ooNet_GetHardwareAddress(const char* name, u8* outBytes, i32* outLength, i32 size) {
  // Refused before anything is written, so on -1 both outBytes and *outLength keep the caller's
  // values.
  if (size < kHardwareAddressSize) return -1;
  ifreq request;
  if (ooNet_InterfaceIoctl(name, &request, SIOCGIFHWADDR) != 0) throwSocket("Unable to get interface hardware address");
  memcpy(outBytes, request.ifr_hwaddr.sa_data, kHardwareAddressSize);
  *outLength = 0;
  // One non-zero byte is enough to make the address count. 00:00:00:00:00:00, as the loopback
  // interface reports, leaves the length 0.
  for (i32 i = 0; i < kHardwareAddressSize; i++) {
    if (outBytes[i] != 0) *outLength = kHardwareAddressSize;
  }
  return 0;
}

extern "C" {

// Null stands for "no list"; no interface is looked up here.
ooObject* ooNetworkInterface_getAllInterfaceImpls() { return 0; }

static i32 flagOf(ooString* name, u32 mask) {
  char text[IFNAMSIZ];
  // The result is ignored on purpose: a name that is too long leaves text empty, the ioctl helper
  // then gives -1, and the caller sees SocketException.
  nameText(name, text);
  return ooNet_GetInterfaceFlag(text, mask) ? 1 : 0;
}

i32 ooNetworkInterface_nativeIsUp(ooObject*, ooString* name, i32) { return flagOf(name, kFlagUp); }
i32 ooNetworkInterface_nativeIsLoopback(ooObject*, ooString* name, i32) { return flagOf(name, kFlagLoopback); }
i32 ooNetworkInterface_nativeIsPointToPoint(ooObject*, ooString* name, i32) {
  return flagOf(name, kFlagPointToPoint);
}
i32 ooNetworkInterface_nativeSupportsMulticast(ooObject*, ooString* name, i32) {
  return flagOf(name, kFlagMulticast);
}

i32 ooNetworkInterface_nativeGetMTU(ooObject*, ooString* name, i32) {
  char text[IFNAMSIZ];
  nameText(name, text);
  return ooNet_GetInterfaceMTU(text);
}

ooArray* ooNetworkInterface_nativeGetHardwareAddress(ooObject*, ooString* name, i32) {
  char text[IFNAMSIZ];
  nameText(name, text);
  u8 bytes[kHardwareAddressSize];
  i32 length = 0;
  // The buffer is exactly 6 bytes, so the -1 answer cannot occur, and a failed ioctl throws.
  // Length 0 therefore means an all-zero address, which Java sees as null.
  ooNet_GetHardwareAddress(text, bytes, &length, sizeof(bytes));
  if (length == 0) return 0;
  ooArray* result = ooArray_New(ooWellKnown_Class(kWK_Array_B), length);
  memcpy(result->fByte, bytes, length);
  return result;
}

ooString* ooNetworkInterface_nativeIndexToName(i32 index) {
  char name[IF_NAMESIZE];
  // An index without an interface gives null, not an exception.
  if (if_indextoname((unsigned)index, name) == 0) return 0;
  return ooString_NewFromCString(name);
}

ooObject* ooNetworkInterface_nativeGetInterfaceAddress(ooString* name) {
  char text[IFNAMSIZ];
  // Unlike the flag and MTU natives, this one answers null for a name that is too long, for a
  // missing socket and for a failed ioctl. A null name still throws.
  if (!nameText(name, text)) return 0;
  int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
  if (descriptor < 0) return 0;
  // The order fixes the meaning of numbers: 0 is the address, 1 the broadcast address, 2 the
  // netmask.
  static const u32 kCodes[3] = {SIOCGIFADDR, SIOCGIFBRDADDR, SIOCGIFNETMASK};
  u32 numbers[3];
  for (u32 i = 0; i < 3; i++) {
    ifreq request;
    // Filled anew on each round, because the ioctl writes its answer over the request's union.
    putName(&request, text);
    if (ioctl(descriptor, kCodes[i], &request) != 0) {
      close(descriptor);
      return 0;
    }
    numbers[i] = addressOf(request);
  }
  // Closed before any Java object is made, since an exception from there on would jump past the
  // close.
  close(descriptor);

  ooNativeRoots<4> roots;
  roots.Push();
  ooNativeTry attempt;
  attempt.Push();
  // Zero on the first pass; a throw inside the block comes back here with a non-zero value and
  // takes the else branch.
  if (ooRegisters_SetJmp(&attempt.fHandler.fRegisters) == 0) {
    roots[0] = ooNet_NewInet4Address(numbers[0]);
    if (numbers[1] != 0) roots[1] = ooNet_NewInet4Address(numbers[1]);
    roots[2] = ooNet_NewInet4Address(numbers[2]);
    ooWellKnown_Resolve(kWK_InterfaceAddress_Constructor_Inet4, &roots[0], &roots[1]);
    ooWellKnown_Resolve(kWK_InterfaceAddress, &roots[0], &roots[1]);
    roots[3] = ooClass_NewInstance(ooWellKnown_Class(kWK_InterfaceAddress), 0);
    ooJValue ignored;
    ooWellKnown_Call(&ignored, kWK_InterfaceAddress_Constructor_Inet4, roots[3], roots[0], roots[1], roots[2]);
    attempt.Pop();
  } else {
    attempt.Pop();
    // A Java exception is swallowed and turns into a null result. Anything else that was thrown is
    // not for this method to stop, so it goes on outward, after the handler has been popped.
    if (attempt.JavaException() == 0) attempt.Rethrow();
    roots[3] = 0;
  }
  return roots.PopResult(roots[3]);
}

}  // extern "C"

namespace {

// Each row holds the Java name, the signature and the function; the row of zeros ends the table.
// Java booleans (Z) come back as i32 0 or 1.
ooNativeMethodEntry kNativeRows[] = {
    {"getAllInterfaceImpls", "()[Ljava/net/NativeNetworkInterfaceImpl;",
     (void*)ooNetworkInterface_getAllInterfaceImpls},
    {"nativeIsUp", "(Ljava/lang/String;I)Z", (void*)ooNetworkInterface_nativeIsUp},
    {"nativeIsLoopback", "(Ljava/lang/String;I)Z", (void*)ooNetworkInterface_nativeIsLoopback},
    {"nativeIsPointToPoint", "(Ljava/lang/String;I)Z", (void*)ooNetworkInterface_nativeIsPointToPoint},
    {"nativeSupportsMulticast", "(Ljava/lang/String;I)Z", (void*)ooNetworkInterface_nativeSupportsMulticast},
    {"nativeGetMTU", "(Ljava/lang/String;I)I", (void*)ooNetworkInterface_nativeGetMTU},
    {"nativeGetHardwareAddress", "(Ljava/lang/String;I)[B", (void*)ooNetworkInterface_nativeGetHardwareAddress},
    {"nativeIndexToName", "(I)Ljava/lang/String;", (void*)ooNetworkInterface_nativeIndexToName},
    {"nativeGetInterfaceAddress", "(Ljava/lang/String;)Ljava/net/InterfaceAddress;",
     (void*)ooNetworkInterface_nativeGetInterfaceAddress},
    {0, 0, 0},
};

// This class shares the function of the table above, so a change to it affects both classes.
ooNativeMethodEntry kLinuxRows[] = {
    {"nativeGetInterfaceAddress", "(Ljava/lang/String;)Ljava/net/InterfaceAddress;",
     (void*)ooNetworkInterface_nativeGetInterfaceAddress},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_net_NativeNetworkInterfaceImpl = {"java/net/NativeNetworkInterfaceImpl", kNativeRows,
                                                               0, 0};
ooNativeTable ooNatives_java_net_LinuxNetworkInterfaceImpl = {"java/net/LinuxNetworkInterfaceImpl", kLinuxRows, 0,
                                                              0};
