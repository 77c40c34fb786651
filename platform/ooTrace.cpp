// UDP trace. Socket calls run outside the caller's MustComplete state.
#include "platform/ooTrace.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "threads/ooThread.h"

// Splits traced data into numbered UDP datagrams and sends them over a channel that is opened on
// first use. ooTrace_Send passes the default channel to ooTrace_SendOn, which claims it through
// fBusy, has ooTrace_Open create the socket if needed, then sends piece by piece. Channels share
// one sequence counter, so a single channel's numbers may have gaps.
ooTraceChannel ooTraceChannel::sDefault = {-1, 0, 0, 0, 0, 0};

namespace {

u32 sSequence = 0;  // VM-wide datagram counter

}  // namespace

void ooTrace_Open(ooTraceChannel* channel, u32 address, u16 port) {
  if (channel->fOpen) return;
  channel->fAddress = address;
  channel->fPort = port;
  int levels = ooThread_ReleaseMustComplete();
  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  // errno is saved at once, because the thread calls below may overwrite it.
  int error = fd < 0 ? errno : 0;
  if (fd >= 0) {
    sockaddr_in local;
    memset(&local, 0, sizeof local);
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = 0;
    if (bind(fd, (sockaddr*)&local, sizeof local) != 0) {
      error = errno;
      close(fd);
      fd = -1;
    }
  }
  ooThread_RestoreMustComplete(levels);
  ooThread_CheckSuspendAndException();
  if (fd < 0) {
    channel->fLastError = error;
    return;
  }
  channel->fSocket = fd;
  channel->fOpen = 1;
}

i32 ooTrace_SendOn(ooTraceChannel* channel, const void* data, u32 length) {
  // The exchange returns the old flag, so just one caller gets 0 and goes on. A dropped call also
  // returns 0, so the result does not prove that data was sent.
  if (__atomic_exchange_n(&channel->fBusy, 1, __ATOMIC_ACQUIRE) != 0) return 0;
  ooTrace_Open(channel, kTraceDefaultAddress, kTraceDefaultPort);
  i32 result = channel->fOpen ? 0 : -2;
  sockaddr_in to;
  memset(&to, 0, sizeof to);
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(channel->fAddress);
  to.sin_port = htons(channel->fPort);
  const u8* p = (const u8*)data;
  while (result == 0 && length > 0) {
    // 300 bytes go out as 120, 120 and 60; a zero length opens the channel but sends nothing.
    u32 count = length < (u32)kTraceDataMax ? length : (u32)kTraceDataMax;
    u8 packet[4 + kTraceDataMax];
    // The number is used up even when sendto fails.
    u32 sequence = __atomic_fetch_add(&sSequence, 1, __ATOMIC_RELAXED);
    packet[0] = (u8)(sequence >> 24);
    packet[1] = (u8)(sequence >> 16);
    packet[2] = (u8)(sequence >> 8);
    packet[3] = (u8)sequence;
    memcpy(packet + 4, p, count);
    // Once thread records exist, the caller is registered here as the socket's owner so that an
    // interruption of the thread can reach a blocked send.
    int levels = ooThread_ReleaseMustComplete();
    ssize_t sent = sendto(channel->fSocket, packet, 4 + count, 0, (sockaddr*)&to, sizeof to);
    int error = errno;
    ooThread_RestoreMustComplete(levels);
    ooThread_CheckSuspendAndException();
    if (sent < 0) {
      channel->fLastError = error;
      result = -2;
      break;
    }
    p += count;
    length -= count;
  }
  // A failed send also gets here, since break leaves only the loop; otherwise the channel would
  // stay busy.
  __atomic_store_n(&channel->fBusy, 0, __ATOMIC_RELEASE);
  return result;
}

i32 ooTrace_Send(const void* data, u32 length) { return ooTrace_SendOn(&ooTraceChannel::sDefault, data, length); }
