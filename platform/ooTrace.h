// UDP trace channel: copies of traced data sent as numbered datagrams for a listener on another
// process. It sends to the loopback address unless ooTrace_Open names another destination first,
// and never enables broadcast. One channel is busy at a time; a call that finds it busy is dropped.
#ifndef OO_TRACE_H
#define OO_TRACE_H

#include "platform/ooTypes.h"

// Datagram: bytes 0-3 a big-endian sequence number (VM-wide, from 0, one per datagram), then
// 1 to kTraceDataMax bytes of data.
enum { kTraceDataMax = 120, kTraceDefaultPort = 257 };
const u32 kTraceDefaultAddress = 0x7F000001;  // 127.0.0.1, host order

struct ooTraceChannel {
  i32 fSocket;     // -1 while closed
  i32 fLastError;  // errno of the last failure, 0 none
  u32 fAddress;    // destination, host order
  u16 fPort;       // destination port, host order
  u8 fOpen;
  u8 fBusy;        // a send is running

  static ooTraceChannel sDefault;  // the channel of ooTrace_Send
};

static_assert(sizeof(ooTraceChannel) == 16, "ooTraceChannel layout");
static_assert(offsetof(ooTraceChannel, fAddress) == 8, "ooTraceChannel layout");
static_assert(offsetof(ooTraceChannel, fOpen) == 14, "ooTraceChannel layout");

// Opens a closed channel towards address:port (host order); an open channel keeps its
// destination. Failures leave it closed with fLastError set.
void ooTrace_Open(ooTraceChannel* channel, u32 address, u16 port);
// Sends length bytes in datagrams of at most kTraceDataMax data bytes, opening the channel
// towards the loopback address first when needed. 0, or -2 after a failed send or open.
i32 ooTrace_SendOn(ooTraceChannel* channel, const void* data, u32 length);
// ooTrace_SendOn on ooTraceChannel::sDefault.
i32 ooTrace_Send(const void* data, u32 length);

#endif
