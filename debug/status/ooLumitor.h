// Lumitor, the HTTP/1.0 status server: framed pages from the page archive "lumitor.zip", the
// threads and heap classes as XML, a raw memory feed. One accepting thread, which also waits
// (a bounded time) for each request to arrive, and up to ten handler threads fed through a
// bounded queue with connections whose requests are there; every connection has receive and
// send time-outs, so no client can hold a handler for ever. Views are rendered before they are
// sent: nothing is sent while the world is stopped or a heap lock held.
#ifndef OO_LUMITOR_H
#define OO_LUMITOR_H

#include "platform/ooTypes.h"

struct ooThreadUnix;

// 127.0.0.1 in host byte order: where the server listens unless an address is given.
const u32 kLumitorLoopback = 0x7F000001u;
// The port of a -Xlumitor value that cannot be served: Start fails as on a taken port.
const u32 kLumitorBadPort = 0xFFFFFFFFu;
// Seconds a connection may wait for a receive or a send.
const u32 kLumitorTimeoutSeconds = 5;
// Milliseconds a request (its line and headers) has to arrive after its connection.
const u32 kLumitorArrivalMs = 2000;
const u32 kLumitorQueueSlots = 1000;
const u32 kLumitorMaxHandlers = 10;
// memory.cgi feeds served at once; another gets the error page for 503.
const u32 kLumitorMaxFeeds = 5;
// Frames per thread in threads.xml.
const u32 kLumitorMaxFrames = 50;

// One queue slot: 12 bytes.
struct ooLumitorSlot {
  i32 fSocket;              // the connection
  ooLumitorSlot* fNext;
  ooLumitorSlot* fPrevious; // pending list only
};
static_assert(sizeof(ooLumitorSlot) == 12, "slot layout");

// The connections accepted and not yet taken by a handler, in a fixed block of slots: a free
// list (singly linked) and a first-in first-out pending list. Guarded by
// "Lumitor::RequestLock"; the operations take it themselves.
struct ooLumitorRequestQueue {
  ooLumitorSlot* fSlots;    // kLumitorQueueSlots slots
  ooLumitorSlot* fFree;
  ooLumitorSlot* fFirst;    // oldest pending
  ooLumitorSlot* fLast;
  u32 fPending;

  // Chains every slot of the zeroed block into the free list, the last slot first.
  static void Init(ooLumitorRequestQueue* queue, ooLumitorSlot* slots);
  // 0, or -1 when no slot is free. Signals the request semaphore.
  static i32 Enqueue(ooLumitorRequestQueue* queue, i32 socket);
  // True with the oldest pending connection copied to *outSlot.
  static bool Dequeue(ooLumitorRequestQueue* queue, ooLumitorSlot* outSlot);
};

struct ooLumitor {
  // Loads the page archive, binds (address, port) and starts the server thread; true when
  // the server runs. A port outside 1-65535 fails like a taken one. Prints why it fails.
  static bool Start(u32 port, u32 address = kLumitorLoopback);
  static void ServerThreadMain(ooThreadUnix* thread, void* argument);
  // On the server thread: a new handler unless enough are idle, at most kLumitorMaxHandlers.
  static void StartRequestHandler();
  static void RequestHandlerThreadMain(ooThreadUnix* thread, void* argument);
  // Sends the error page for status on a connection.
  static void SendErrorPage(i32 socket, u32 status);
};

#endif
