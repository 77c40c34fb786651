// The status server. Lock order: "Lumitor::RequestLock" is a leaf (nothing is taken under it);
// "NameSpace::Lock" is held only around reads of the page archive, whose inflate area is shared.
// Views are rendered into a growing text buffer first: sending while the world is stopped or the
// heap lock held would let a client that stops reading stop the VM.
#include "debug/status/ooLumitor.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdio.h>
#include <string.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include "classes/ooJarFile.h"
#include "classes/ooNameSpace.h"
#include "classes/ooQARFile.h"
#include "debug/status/ooLumitorRequest.h"
#include "debug/status/ooSocketOutputStream.h"
#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooObject.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooFormat.h"
#include "platform/ooIO.h"
#include "platform/ooOutputStream.h"
#include "platform/ooSemaphore.h"
#include "platform/ooTextBuffer.h"
#include "platform/ooXMLText.h"
#include "threads/ooThread.h"
#include "threads/ooThreadInfo.h"
#include "threads/ooThreadRecord.h"

namespace {

const char kArchiveName[] = "lumitor.zip";
// Bytes of one receive: the request line must arrive in it.
const u32 kReceiveLimit = kLumitorRequestLimit;
// What a closing connection still reads and drops after its reply, so that the kernel does not
// reset it under the reply; bounded in bytes and time.
const u32 kLingerLimit = 64 * 1024;
const u32 kLingerMs = 1000;
// Connections watched by the server thread: requests still arriving, and replies sent whose
// clients are being drained before the close. A newcomer beyond them pushes out the one that
// has waited longest.
const u32 kArrivingMax = 128;
// Replied connections waiting to be taken by the server thread; beyond them a handler closes
// at once.
const u32 kHandBackMax = 64;
const u32 kAcceptBackoffFirstMs = 10;
const u32 kAcceptBackoffLastMs = 1000;
const u32 kFeedIntervalMs = 1000;
const u32 kRenderStep = 16 * 1024;

struct ooLumitorState {
  bool fStarted;
  ooCriticalSectionMD fLock;      // "Lumitor::RequestLock": the queue, the idle and feed counts
  ooSemaphore fRequests;          // one signal per queued connection
  u8* fArchiveBytes;              // lumitor.zip, for the life of the process
  ooJarFile* fArchive;
  ooLumitorRequestQueue fQueue;
  u32 fHandlersStarted;           // written by the server thread only
  u32 fHandlersIdle;
  u32 fFeeds;                     // memory.cgi feeds being served
  ooThreadUnix* fHandlers[kLumitorMaxHandlers];
  // Connections whose replies went out, handed back to the server thread to be drained and
  // closed (guarded by the lock); fWake[1] tells the server thread.
  i32 fHandedBack[kHandBackMax];
  u32 fHandedBackCount;
  int fWake[2];
};

ooLumitorState sState;

// A stream into a growing text buffer (C library storage: usable while the world is stopped).
class ooRenderStream : public ooOutputStream {
 public:
  ooRenderStream() : fText(kRenderStep, 0, kRenderStep) {}
  void Write(const void* buffer, u32 length) override {
    if (length != 0) fText.Append((const char*)buffer, length);
  }
  ooTextBuffer fText;
};

u64 monotonicMillis() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (u64)now.tv_sec * 1000 + (u64)now.tv_nsec / 1000000;
}

void setTimeouts(int socket) {
  timeval limit = {(time_t)kLumitorTimeoutSeconds, 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

int closeSocket(int socket) {
  int levels = ooThread_ReleaseMustComplete();
  int result = ooIO_CloseInterruptible(socket);
  ooThread_RestoreMustComplete(levels);
  return result;
}

// Ends a connection whose request was read and answered: sending is shut down, then the
// server thread reads and drops what the client still sends (bounded in bytes and time) before
// the close, so that unread request bytes do not make the kernel reset the connection under
// the reply. The handler waits for none of it.
void lingeringClose(int socket) {
  shutdown(socket, SHUT_WR);
  ooCriticalSection_Enter(&sState.fLock);
  bool taken = sState.fWake[1] >= 0 && sState.fHandedBackCount < kHandBackMax;
  if (taken) sState.fHandedBack[sState.fHandedBackCount++] = socket;
  ooCriticalSection_Leave(&sState.fLock);
  if (!taken) {
    closeSocket(socket);
    return;
  }
  u8 wake = 1;
  ssize_t written = write(sState.fWake[1], &wake, 1);
  (void)written;  // a full pipe already holds a wake-up
}

// The archive entry into a new[] block; false when the archive lacks it.
bool readArchiveEntry(const char* name, u8** outData, u32* outLength) {
  u8* data = 0;
  u32 length = 0;
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ooNameSpace::EnterLock(nameSpace);
  i32 result = sState.fArchive->ReadEntry(name, &length, &data, false);
  ooNameSpace::LeaveLock(nameSpace);
  if (result != kLoadFound) {
    delete[] data;
    return false;
  }
  *outData = data;
  *outLength = length;
  return true;
}

void sendText(ooOutputStream* stream, const char* text) { stream->Write(text, (u32)strlen(text)); }

void sendHeaderLine(ooOutputStream* stream, const char* type) {
  char line[128];
  ooFormat_snprintf(line, sizeof line, "HTTP/1.0 200 OK\r\nContent-Type: %s\r\n\r\n", type);
  sendText(stream, line);
}

// --- Pages ---------------------------------------------------------------------------------

void servePage(int socket, const char* name, const char* type) {
  u8* header = 0;
  u32 headerLength = 0;
  if (!readArchiveEntry("/header.html", &header, &headerLength)) {
    ooLumitor::SendErrorPage(socket, 400);
    return;
  }
  ooSocketOutputStream stream(socket);
  sendHeaderLine(&stream, type);
  if (stream.fError == 0) stream.Write(header, headerLength);
  delete[] header;
  bool framed = stream.fError == 0;
  if (strcmp(name, "index.html") == 0 || strcmp(name, "profiler_memoryview.html") == 0) {
    sendText(&stream,
             "<applet name=\"Profiler\" archive=\"profiler.zip\" align=\"top\" code=\"thinlet.AppletLauncher.class\" "
             "width=\"764\" height=\"500\">\n");
    sendText(&stream, "<param name=\"class\" value=\"Profiler\">\n");
    sendText(&stream, "</applet>\n");
  } else {
    sendText(&stream, "Not implemented yet.\n");
  }
  if (!framed) return;
  u8* footer = 0;
  u32 footerLength = 0;
  if (!readArchiveEntry("/footer.html", &footer, &footerLength)) {
    ooLumitor::SendErrorPage(socket, 400);
    return;
  }
  stream.Write(footer, footerLength);
  delete[] footer;
}

void serveFile(int socket, const char* name, const char* type) {
  u8* data = 0;
  u32 length = 0;
  if (!readArchiveEntry(name, &data, &length)) {
    ooLumitor::SendErrorPage(socket, 400);
    return;
  }
  char header[256];
  ooFormat_snprintf(header, sizeof header, "HTTP/1.0 200 OK\r\nContent-Type: %s\r\nContent-Length: %ld\r\n\r\n", type,
                    (long)length);
  ooSocketOutputStream stream(socket);
  sendText(&stream, header);
  stream.Write(data, length);
  delete[] data;
}

// --- threads.xml ---------------------------------------------------------------------------

// The walk's record with the render stream behind it: the callback gets only the record.
struct ooThreadWalk {
  ooThreadInfo fInfo;
  ooRenderStream* fStream;
  ooThreadInfoFrame fFrames[kLumitorMaxFrames];
};

const char* kindText(u32 kind) {
  switch (kind) {
    case kThreadInfoSystem: return "system";
    case kThreadInfoUser: return "user";
    case kThreadInfoMain: return "main";
    default: return "OS";
  }
}

const char* flagText(u32 flags, u32 bit) { return (flags & bit) != 0 ? "true" : "false"; }

void writeAttribute(ooOutputStream* stream, const char* name, const char* value) {
  stream->Printf(" %s=\"", name);
  ooXML_WriteEscaped(stream, value);
  sendText(stream, "\"");
}

// The kernel's name of a thread (at most 15 characters), "" when it cannot be read.
void readOSName(u32 threadID, char* buffer, u32 size) {
  buffer[0] = 0;
  char path[64];
  ooFormat_snprintf(path, sizeof path, "/proc/self/task/%d/comm", (int)threadID);
  int descriptor = open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return;
  ssize_t length = read(descriptor, buffer, size - 1);
  close(descriptor);
  if (length <= 0) length = 0;
  buffer[length] = 0;
  char* newline = strchr(buffer, '\n');
  if (newline != 0) *newline = 0;
}

// Runs with the world stopped and "ThreadQueue::Lock" held: writes into memory only.
int renderThread(ooThreadInfo* info) {
  ooThreadWalk* walk = (ooThreadWalk*)info;
  ooOutputStream* s = walk->fStream;
  ooThreadUnix* thread = (ooThreadUnix*)(uintptr_t)info->fThread;
  u32 flags = info->fFlags;
  char osName[32];
  readOSName((u32)info->fThreadID, osName, sizeof osName);
  sendText(s, "\t<thread");
  s->Printf(" type=\"%s\" id=\"%d\" obj=\"0x%08X\"", kindText(info->fKind), (int)thread->fThreadNumber,
            (unsigned)info->fJavaThread);
  writeAttribute(s, "name", info->fName != 0 ? info->fName : "");
  s->Printf(" priority=\"%d\" osid=\"%d\" osstate=\"%d\" ospriority=\"%d\" ostimeslice=\"%d\" oscount=\"%d\"",
            (int)info->fPriority, (int)info->fThreadID, 0, (int)thread->fOSPriority, 0, (int)info->fProcessorTime);
  writeAttribute(s, "osname", osName);
  s->Printf(" stacktop=\"%d\" stacklimit=\"%d\" stackpointer=\"%d\" stacksize=\"%d\" pc=\"%d\"", (int)info->fStackTop,
            (int)info->fStackLimit, (int)info->fStackPointer, (int)info->fStackSize,
            info->fFrameCount != 0 ? (int)info->fFrames[0].fOffset : 0);
  s->Printf(" suspendcount=\"%d\" inwaitqueue=\"%s\" inrunqueue=\"%s\" iswaiting=\"%s\"", (int)info->fSuspendCount,
            flagText(flags, kThreadInfoInWaitQueue), flagText(flags, kThreadInfoInRunQueue),
            flagText(flags, kThreadInfoWaiting));
  s->Printf(" isdaemon=\"%s\" hasstarted=\"%s\" isthreadtracker=\"%s\" nopreemt=\"%s\" timeslice=\"%s\"",
            flagText(flags, kThreadInfoDaemon), flagText(flags, kThreadInfoRunning), flagText(flags, kThreadInfoAttached),
            "false", "false");
  s->Printf(" condition=\"0x%08X\"", (unsigned)info->fWaitObject);
  writeAttribute(s, "condname", info->fWaitObject != 0 ? ooObject::GetClassName((void*)(uintptr_t)info->fWaitObject) : "");
  s->Printf(" thread=\"%d\"", (int)info->fThreadAgain);
  sendText(s, ">\n");
  if (info->fFrameCount != 0) {
    sendText(s, "\t\t<stacktrace>\n");
    for (u32 i = 0; i < info->fFrameCount; i++) {
      const ooThreadInfoFrame* frame = &info->fFrames[i];
      sendText(s, "\t\t\t<trace");
      writeAttribute(s, "class", frame->fClassName);
      writeAttribute(s, "method", frame->fMethodName);
      writeAttribute(s, "signature", frame->fSignature);
      writeAttribute(s, "sourcefile", frame->fSourceFile);
      s->Printf(" offset=\"%d\"", (int)frame->fOffset);
      s->Printf(" linenumber=\"%d\"", (int)frame->fLine);
      sendText(s, "/>\n");
    }
    sendText(s, "\t\t</stacktrace>\n");
  }
  sendText(s, "\t</thread>\n");
  return walk->fStream->fText.fError == 0;
}

void sendRendered(int socket, const char* type, const char* text, u32 length) {
  ooSocketOutputStream stream(socket);
  sendHeaderLine(&stream, type);
  stream.Write(text, length);
}

void serveThreads(int socket, const char* type) {
  ooRenderStream render;
  sendText(&render, "<ThreadView>\n");
  ooThreadWalk walk;
  memset(&walk, 0, sizeof walk);
  walk.fStream = &render;
  ooJThread::EnumerateThreadInfo(&walk.fInfo, kLumitorMaxFrames, walk.fFrames, renderThread);
  sendText(&render, "</ThreadView>\n");
  if (render.fText.fError != 0) {
    ooLumitor::SendErrorPage(socket, 500);
    return;
  }
  sendRendered(socket, type, render.fText.fData, render.fText.fLength);
}

void serveMemoryView(int socket, const char* type) {
  ooRenderStream render;
  if (ooMemory::sJavaHeap != 0) ooMemory_WriteStatistics(ooMemory::sJavaHeap, &render, 0, 1);
  if (render.fText.fError != 0) {
    ooLumitor::SendErrorPage(socket, 500);
    return;
  }
  // The statistics open with plain-text lines (the free-memory figure); the document is the
  // ClassView element after them.
  const char* text = render.fText.fData;
  const char* view = strstr(text, "<ClassView>");
  if (view == 0) view = text + render.fText.fLength;
  sendRendered(socket, type, view, (u32)(render.fText.fLength - (view - text)));
}

// --- memory.cgi ----------------------------------------------------------------------------

void putBigEndian(u8* out, u32 value) {
  out[0] = (u8)(value >> 24);
  out[1] = (u8)(value >> 16);
  out[2] = (u8)(value >> 8);
  out[3] = (u8)value;
}

void serveMemoryFeed(int socket) {
  ooCriticalSection_Enter(&sState.fLock);
  bool admitted = sState.fFeeds < kLumitorMaxFeeds;
  if (admitted) sState.fFeeds++;
  ooCriticalSection_Leave(&sState.fLock);
  if (!admitted) {
    ooLumitor::SendErrorPage(socket, 503);
    return;
  }
  ooSemaphore tick;
  ooSemaphore_Init(&tick, 1);
  for (;;) {
    u32 maximum = 0;
    u32 used = 0;
    ooMemory* heap = ooMemory::sJavaHeap;
    if (heap != 0) {
      ooCriticalSection_Enter(heap->fLock);
      u32 free = heap->fHeapSize > heap->fUsed ? heap->fHeapSize - heap->fUsed : 0;
      maximum = heap->fMaxSize;
      used = maximum > free ? maximum - free : 0;
      ooCriticalSection_Leave(heap->fLock);
    }
    u8 frame[16];
    putBigEndian(frame, maximum);
    putBigEndian(frame + 4, used);
    putBigEndian(frame + 8, maximum);
    putBigEndian(frame + 12, used);
    if (ooLumitorSocket_SendAll(socket, frame, sizeof frame) != 0) break;
    ooSemaphore_Wait(&tick, kFeedIntervalMs);
  }
  ooSemaphore_Destroy(&tick);
  ooCriticalSection_Enter(&sState.fLock);
  sState.fFeeds--;
  ooCriticalSection_Leave(&sState.fLock);
}

// --- One connection ------------------------------------------------------------------------

void serveConnection(int socket) {
  u8 buffer[kReceiveLimit + 1];
  u32 length = kReceiveLimit;
  // A failed or expired receive, or a client that closed, gets no reply.
  if (ooLumitorSocket_Receive(socket, buffer, &length) != 0 || length == 0) {
    closeSocket(socket);
    return;
  }
  buffer[length] = 0;
  ooLumitorRequest request;
  ooLumitorRequest_Parse(buffer, length, &request);
  switch (request.fAction) {
    case kLumitorClose:
      // No reply to protect: closed at once.
      closeSocket(socket);
      return;
    case kLumitorError: ooLumitor::SendErrorPage(socket, request.fStatus); break;
    case kLumitorPage: servePage(socket, request.fName, request.fType); break;
    case kLumitorThreads: serveThreads(socket, request.fType); break;
    case kLumitorMemoryView: serveMemoryView(socket, request.fType); break;
    case kLumitorMemoryFeed: serveMemoryFeed(socket); break;
    case kLumitorFile: serveFile(socket, request.fName, request.fType); break;
  }
  lingeringClose(socket);
}

void serverEntry(ooThreadUnix* thread, void* argument) { ooLumitor::ServerThreadMain(thread, argument); }
void handlerEntry(ooThreadUnix* thread, void* argument) { ooLumitor::RequestHandlerThreadMain(thread, argument); }

void releaseState() {
  ooCriticalSection_Destroy(&sState.fLock);
  ooSemaphore_Destroy(&sState.fRequests);
  if (sState.fArchive != 0) {
    sState.fArchive->Close();
    delete sState.fArchive;
    sState.fArchive = 0;
  }
  if (sState.fArchiveBytes != 0) ooMemory_Free(sState.fArchiveBytes);
  sState.fArchiveBytes = 0;
  if (sState.fQueue.fSlots != 0) ooMemory_Free(sState.fQueue.fSlots);
  sState.fQueue.fSlots = 0;
  for (int& end : sState.fWake) {
    if (end >= 0) close(end);
    end = -1;
  }
}

}  // namespace

// --- Queue ---------------------------------------------------------------------------------

void ooLumitorRequestQueue::Init(ooLumitorRequestQueue* queue, ooLumitorSlot* slots) {
  queue->fSlots = slots;
  queue->fFree = 0;
  queue->fFirst = 0;
  queue->fLast = 0;
  queue->fPending = 0;
  for (u32 i = 0; i < kLumitorQueueSlots; i++) {
    slots[i].fNext = queue->fFree;
    queue->fFree = &slots[i];
  }
}

i32 ooLumitorRequestQueue::Enqueue(ooLumitorRequestQueue* queue, i32 socket) {
  ooCriticalSection_Enter(&sState.fLock);
  ooLumitorSlot* slot = queue->fFree;
  if (slot == 0) {
    ooCriticalSection_Leave(&sState.fLock);
    return -1;
  }
  queue->fFree = slot->fNext;
  slot->fSocket = socket;
  slot->fNext = 0;
  slot->fPrevious = queue->fLast;
  if (queue->fLast != 0) queue->fLast->fNext = slot;
  else queue->fFirst = slot;
  queue->fLast = slot;
  queue->fPending++;
  ooCriticalSection_Leave(&sState.fLock);
  ooSemaphore_Signal(&sState.fRequests);
  return 0;
}

bool ooLumitorRequestQueue::Dequeue(ooLumitorRequestQueue* queue, ooLumitorSlot* outSlot) {
  ooCriticalSection_Enter(&sState.fLock);
  ooLumitorSlot* slot = queue->fFirst;
  if (slot != 0) {
    *outSlot = *slot;
    queue->fFirst = slot->fNext;
    if (queue->fFirst != 0) queue->fFirst->fPrevious = 0;
    else queue->fLast = 0;
    queue->fPending--;
    slot->fPrevious = 0;
    slot->fNext = queue->fFree;
    queue->fFree = slot;
  }
  ooCriticalSection_Leave(&sState.fLock);
  return slot != 0;
}

// --- Server --------------------------------------------------------------------------------

bool ooLumitor::Start(u32 port, u32 address) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  if (nameSpace == 0 || sState.fStarted) return false;
  sState.fWake[0] = sState.fWake[1] = -1;
  ooCriticalSection_Init(&sState.fLock, "Lumitor::RequestLock");
  ooSemaphore_Init(&sState.fRequests, (i32)kLumitorQueueSlots);

  u32 size = 0;
  sState.fArchiveBytes = ooNameSpace::GetSystemResourceBytes(nameSpace, kArchiveName, &size);
  if (sState.fArchiveBytes != 0) {
    sState.fArchive = new ooJarFile();
    memset(sState.fArchive, 0, sizeof *sState.fArchive);
    sState.fArchive->OpenMemory(sState.fArchiveBytes, size, nameSpace, kArchiveName);
  }
  if (sState.fArchive == 0 || !sState.fArchive->EnsureLoaded()) {
    ooFormat_printf("Lumitor: Failed to load \"%s\" resource data.\n", kArchiveName);
    releaseState();
    return false;
  }

  sState.fHandlersStarted = 0;
  sState.fHandlersIdle = 0;
  sState.fFeeds = 0;
  sState.fHandedBackCount = 0;
  // Without the wake pipe handlers close replied connections themselves, undrained.
  if (pipe2(sState.fWake, O_NONBLOCK | O_CLOEXEC) != 0) sState.fWake[0] = sState.fWake[1] = -1;
  ooLumitorSlot* slots = (ooLumitorSlot*)ooMemory_MallocNoThrow(kLumitorQueueSlots * sizeof(ooLumitorSlot));
  if (slots == 0) {
    ooFormat_printf("Lumitor: Failed to allocate request buffer.\n");
    releaseState();
    return false;
  }
  memset(slots, 0, kLumitorQueueSlots * sizeof(ooLumitorSlot));
  ooLumitorRequestQueue::Init(&sState.fQueue, slots);

  int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  bool bound = false;
  if (server >= 0 && port >= 1 && port <= 65535) {
    // The pages have no authentication: serving beyond the loopback network is the user's call.
    if ((address >> 24) != 127) {
      char text[INET_ADDRSTRLEN];
      in_addr shown = {htonl(address)};
      inet_ntop(AF_INET, &shown, text, sizeof text);
      ooFormat_fdprintf(2, "Lumitor: Warning: the status server listens on %s:%d; its pages show threads and heap "
                        "figures to anyone who reaches that address.\n", text, (int)port);
    }
    sockaddr_in local;
    memset(&local, 0, sizeof local);
    local.sin_family = AF_INET;
    local.sin_port = htons((u16)port);
    local.sin_addr.s_addr = htonl(address);
    int levels = ooThread_ReleaseMustComplete();
    bound = bind(server, (sockaddr*)&local, sizeof local) == 0;
    ooThread_RestoreMustComplete(levels);
  }
  if (!bound) {
    ooFormat_printf("Lumitor: Failed to bind server socket.\n");
    if (server >= 0) closeSocket(server);
    releaseState();
    return false;
  }

  sState.fStarted = true;
  ooThreadUnix* thread = ooThreadUnix::NewSystemThread(serverEntry, (void*)(intptr_t)server, "Lumitor Server", -1, true);
  if (thread == 0) {
    sState.fStarted = false;
    closeSocket(server);
    releaseState();
    return false;
  }
  ooThreadUnix::Release(thread);
  return sState.fStarted;
}

namespace {

// --- Requests arriving --------------------------------------------------------------------
//
// The server thread keeps each new connection until its request has arrived and only then
// queues it for a handler: a client that sends slowly (or nothing) holds no handler, and one
// whose request is not there within kLumitorArrivalMs is closed. The bytes are looked at with
// MSG_PEEK and left for the handler's one receive; edge-triggered readiness wakes the thread
// once per arrival instead of for as long as the bytes lie unread.

struct ooArriving {
  int fSocket;        // -1: free
  u64 fDeadline;      // ms of the monotonic clock
  u8 fLingering;      // replied: drained until the client closes, then closed
  u32 fDrained;       // bytes dropped so far (lingering)
};

// The epoll keys of the two descriptors that are no connections.
const u32 kKeyListener = kArrivingMax;
const u32 kKeyWake = kArrivingMax + 1;

struct ooArrivals {
  int fPoll;          // the epoll descriptor
  int fServer;
  ooArriving fSlots[kArrivingMax];
  u32 fCount;
};

void dropArriving(ooArrivals* arrivals, u32 index, bool queue) {
  ooArriving* slot = &arrivals->fSlots[index];
  int socket = slot->fSocket;
  epoll_ctl(arrivals->fPoll, EPOLL_CTL_DEL, socket, 0);
  slot->fSocket = -1;
  arrivals->fCount--;
  if (queue) {
    ooLumitor::StartRequestHandler();
    if (ooLumitorRequestQueue::Enqueue(&sState.fQueue, socket) == 0) return;
  }
  closeSocket(socket);
}

// A replied connection: what the client sends is dropped; its end, an error, too much or the
// time up closes it.
void drainLingering(ooArrivals* arrivals, u32 index, u64 now) {
  ooArriving* slot = &arrivals->fSlots[index];
  u8 scrap[4096];
  for (;;) {
    ssize_t length = recv(slot->fSocket, scrap, sizeof scrap, MSG_DONTWAIT);
    if (length < 0 && errno == EINTR) continue;
    if (length < 0 && errno == EAGAIN && now < slot->fDeadline) return;
    if (length <= 0) break;
    slot->fDrained += (u32)length;
    if (slot->fDrained >= kLingerLimit) break;
  }
  dropArriving(arrivals, index, false);
}

// Takes a slot for a connection (pushing out the oldest when none is free); -1 when it
// cannot be watched (then it is closed).
i32 watch(ooArrivals* arrivals, int socket, u64 deadline, bool lingering) {
  if (arrivals->fCount == kArrivingMax) {
    u32 oldest = 0;
    for (u32 i = 1; i < kArrivingMax; i++) {
      if (arrivals->fSlots[i].fDeadline < arrivals->fSlots[oldest].fDeadline) oldest = i;
    }
    dropArriving(arrivals, oldest, false);
  }
  u32 index = 0;
  while (arrivals->fSlots[index].fSocket != -1) index++;
  epoll_event interest;
  memset(&interest, 0, sizeof interest);
  interest.events = EPOLLIN | EPOLLRDHUP | EPOLLET;
  interest.data.u32 = index;
  if (epoll_ctl(arrivals->fPoll, EPOLL_CTL_ADD, socket, &interest) != 0) {
    closeSocket(socket);
    return -1;
  }
  arrivals->fSlots[index].fSocket = socket;
  arrivals->fSlots[index].fDeadline = deadline;
  arrivals->fSlots[index].fLingering = lingering ? 1 : 0;
  arrivals->fSlots[index].fDrained = 0;
  arrivals->fCount++;
  return (i32)index;
}

// The connections the handlers have handed back since the last look.
void takeHandedBack(ooArrivals* arrivals, u64 now) {
  u8 scrap[64];
  while (read(sState.fWake[0], scrap, sizeof scrap) > 0) {
  }
  i32 sockets[kHandBackMax];
  ooCriticalSection_Enter(&sState.fLock);
  u32 count = sState.fHandedBackCount;
  memcpy(sockets, sState.fHandedBack, count * sizeof(i32));
  sState.fHandedBackCount = 0;
  ooCriticalSection_Leave(&sState.fLock);
  for (u32 i = 0; i < count; i++) {
    i32 index = watch(arrivals, sockets[i], now + kLingerMs, true);
    // Bytes already there raise no edge of their own.
    if (index >= 0) drainLingering(arrivals, (u32)index, now);
  }
}

// What has arrived on the slot's connection decides: queued, closed, or left to wait.
void checkArriving(ooArrivals* arrivals, u32 index, bool hungUp, u64 now) {
  if (arrivals->fSlots[index].fLingering) {
    drainLingering(arrivals, index, now);
    return;
  }
  u8 peeked[kReceiveLimit];
  ssize_t length = recv(arrivals->fSlots[index].fSocket, peeked, sizeof peeked, MSG_PEEK | MSG_DONTWAIT);
  if (length < 0 && (errno == EAGAIN || errno == EINTR)) length = 0;
  else if (length <= 0) {
    dropArriving(arrivals, index, false);  // an error, or closed before sending anything
    return;
  }
  bool expired = now >= arrivals->fSlots[index].fDeadline;
  if (ooLumitorRequest_IsComplete(peeked, (u32)length) || ((hungUp || expired) && length > 0)) {
    // A request line is what a handler needs; without one there is nothing to answer.
    dropArriving(arrivals, index, ooLumitorRequest_HasRequestLine(peeked, (u32)length));
  } else if (expired || hungUp) {
    dropArriving(arrivals, index, false);
  }
}

void acceptArriving(ooArrivals* arrivals, u64 now, u32* backoff) {
  for (;;) {
    int connection = accept4(arrivals->fServer, 0, 0, SOCK_CLOEXEC);
    if (connection < 0) {
      int error = errno;
      if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR || error == ECONNABORTED) {
        *backoff = 0;  // nothing more waiting: accepting works again
        return;
      }
      // Out of descriptors or buffers: wait, longer each time, rather than spin.
      *backoff = *backoff == 0 ? kAcceptBackoffFirstMs : *backoff * 2;
      if (*backoff > kAcceptBackoffLastMs) *backoff = kAcceptBackoffLastMs;
      return;
    }
    *backoff = 0;
    setTimeouts(connection);
    i32 index = watch(arrivals, connection, now + kLumitorArrivalMs, false);
    // Bytes that came with the connection raise no edge of their own.
    if (index >= 0) checkArriving(arrivals, (u32)index, false, now);
  }
}

}  // namespace

void ooLumitor::ServerThreadMain(ooThreadUnix* thread, void* argument) {
  int server = (int)(intptr_t)argument;
  int levels = ooThread_ReleaseMustComplete();
  int listening = listen(server, 128);
  ooThread_RestoreMustComplete(levels);
  ooArrivals* arrivals = listening == 0 ? new ooArrivals : 0;
  if (arrivals != 0) {
    arrivals->fPoll = epoll_create1(EPOLL_CLOEXEC);
    arrivals->fServer = server;
    arrivals->fCount = 0;
    for (u32 i = 0; i < kArrivingMax; i++) arrivals->fSlots[i].fSocket = -1;
  }
  epoll_event interest;
  memset(&interest, 0, sizeof interest);
  interest.events = EPOLLIN;
  interest.data.u32 = kKeyListener;
  epoll_event wakeInterest;
  memset(&wakeInterest, 0, sizeof wakeInterest);
  wakeInterest.events = EPOLLIN;
  wakeInterest.data.u32 = kKeyWake;
  if (arrivals == 0 || arrivals->fPoll < 0 || fcntl(server, F_SETFL, fcntl(server, F_GETFL) | O_NONBLOCK) != 0 ||
      epoll_ctl(arrivals->fPoll, EPOLL_CTL_ADD, server, &interest) != 0 ||
      (sState.fWake[0] >= 0 && epoll_ctl(arrivals->fPoll, EPOLL_CTL_ADD, sState.fWake[0], &wakeInterest) != 0)) {
    if (arrivals != 0 && arrivals->fPoll >= 0) close(arrivals->fPoll);
    delete arrivals;
    closeSocket(server);
    return;
  }
  // While accepting fails (no descriptors or buffers) the listener is left out of the wait and
  // tried again after a pause that grows each time, rather than spinning on it.
  u32 backoff = 0;
  u64 retryAt = 0;
  epoll_event events[32];
  for (;;) {
    u64 now = monotonicMillis();
    int wait = -1;
    for (u32 i = 0; i < kArrivingMax; i++) {
      if (arrivals->fSlots[i].fSocket == -1) continue;
      u64 deadline = arrivals->fSlots[i].fDeadline;
      int left = deadline > now ? (int)(deadline - now) : 0;
      if (wait < 0 || left < wait) wait = left;
    }
    if (backoff != 0) {
      int left = retryAt > now ? (int)(retryAt - now) : 0;
      if (wait < 0 || left < wait) wait = left;
    }
    ooIO_SetBlockingOwner(server, false);
    levels = ooThread_ReleaseMustComplete();
    int ready = epoll_wait(arrivals->fPoll, events, 32, wait);
    ooThread_RestoreMustComplete(levels);
    ooIO_SetBlockingOwner(server, true);
    now = monotonicMillis();
    bool accepting = backoff != 0 && now >= retryAt;
    // Arrivals first: a request that is complete is queued before newcomers are taken.
    for (int i = 0; i < ready; i++) {
      u32 index = events[i].data.u32;
      if (index == kKeyListener) {
        accepting = true;
        continue;
      }
      if (index == kKeyWake) {
        takeHandedBack(arrivals, now);
        continue;
      }
      if (arrivals->fSlots[index].fSocket == -1) continue;
      checkArriving(arrivals, index, (events[i].events & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0, now);
    }
    for (u32 i = 0; i < kArrivingMax; i++) {
      if (arrivals->fSlots[i].fSocket != -1 && now >= arrivals->fSlots[i].fDeadline) checkArriving(arrivals, i, false, now);
    }
    if (!accepting) continue;
    bool wasPausing = backoff != 0;
    acceptArriving(arrivals, now, &backoff);
    if (backoff != 0) {
      if (!wasPausing) epoll_ctl(arrivals->fPoll, EPOLL_CTL_DEL, server, 0);
      retryAt = now + backoff;
    } else if (wasPausing) {
      epoll_ctl(arrivals->fPoll, EPOLL_CTL_ADD, server, &interest);
    }
  }
}

void ooLumitor::StartRequestHandler() {
  ooCriticalSection_Enter(&sState.fLock);
  // Enough handlers wait when each pending connection and the new one will find one idle.
  bool enough = sState.fHandlersIdle > sState.fQueue.fPending;
  ooCriticalSection_Leave(&sState.fLock);
  if (enough || sState.fHandlersStarted >= kLumitorMaxHandlers) return;
  u32 index = sState.fHandlersStarted++;
  ooThreadUnix* thread = ooThreadUnix::NewSystemThread(handlerEntry, 0, "Lumitor Request Handler", -1, true);
  if (thread == 0) {
    sState.fHandlersStarted--;
    return;
  }
  sState.fHandlers[index] = thread;
}

void ooLumitor::RequestHandlerThreadMain(ooThreadUnix* thread, void* argument) {
  for (;;) {
    ooCriticalSection_Enter(&sState.fLock);
    sState.fHandlersIdle++;
    ooCriticalSection_Leave(&sState.fLock);
    ooSemaphore_Wait(&sState.fRequests, 0);
    ooCriticalSection_Enter(&sState.fLock);
    sState.fHandlersIdle--;
    ooCriticalSection_Leave(&sState.fLock);
    ooLumitorSlot slot;
    if (!ooLumitorRequestQueue::Dequeue(&sState.fQueue, &slot)) continue;
    serveConnection(slot.fSocket);
  }
}

void ooLumitor::SendErrorPage(i32 socket, u32 status) {
  char body[96];
  ooFormat_snprintf(body, sizeof body, "<html><body><h2>Error: %d</h2></body></html>", (int)status);
  u32 bodyLength = (u32)strlen(body);
  char header[128];
  ooFormat_snprintf(header, sizeof header, "HTTP/1.0 %d\r\nContent-Type: text/html\r\nContent-Length: %ld\r\n\r\n",
                    (int)status, (long)bodyLength);
  if (ooLumitorSocket_SendAll(socket, header, (u32)strlen(header)) == 0) ooLumitorSocket_SendAll(socket, body, bodyLength);
}
