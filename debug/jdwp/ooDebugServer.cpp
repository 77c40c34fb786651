// The debug server's frame: start-up, the server thread and its loop, shut-down, the hooks'
// common part, suspension and the event-request locks. See the header for the lock order.
#include "debug/jdwp/ooDebugServer.h"

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "debug/jdwp/ooDebugCommands.h"
#include "debug/jdwp/ooEventRequest.h"
#include "debug/jdwp/ooEventSend.h"
#include "debug/jdwp/ooJDWPPacket.h"
#include "debug/jdwp/ooJDWPValue.h"
#include "debug/jdwp/ooTransport.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "launcher/ooVMExit.h"
#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "natives/lang/ooNativeThreadGroup.h"
#include "options/ooOptions.h"
#include "options/ooVMProperties.h"
#include "platform/ooConfig.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooFormat.h"
#include "platform/ooSemaphore.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

ooDebugServer* ooDebugServer::sInstance;
ooObjectIDTable* ooDebugServer::sIDTable;
ooSemaphore* ooDebugServer::sStartupGate;
i32 ooDebugServer::sSuspendAllCount;
u8 ooDebugServer::sAllSuspended;
ooThreadUnix* ooDebugServer::sWaitingEventThread;
u8 ooDebugServer::sEventThreadWaiting;
u8 ooDebugServer::sSuspendAllPending;
ooCriticalSectionMD* ooDebugServer::sEventRequestLock1;
ooCriticalSectionMD* ooDebugServer::sEventRequestLock2;

// Takes of Lock1 by HoldEvents not yet released.
static i32 sHeldEvents;
// Milliseconds a new connection has for the handshake.
static const u32 kHandshakeTimeoutMs = 10000;
// Sessions ended so far (changed under Lock1 by Dispose): a thread that waits after an event
// waits only within the session that saw the event.
static u32 sSessionsEnded;

bool ooDebugServer::IsConnected() { return fTransport != 0 && fTransport->IsConnected(); }

void ooDebugServer::Trace(const char* format, ...) {
  if (!ooOptions::sInstance.fDebugVerbose) return;
  static char sBuffer[2048];
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(sBuffer, sizeof(sBuffer), format, arguments);
  va_end(arguments);
  ooFormat_printf("%s", sBuffer);
}

// ---- Life cycle

// The properties the VirtualMachine commands report, read once at start-up on the main thread.
// The server thread reads no property through Java: a thread the debugger suspended inside
// the properties table's synchronized code would hold its monitor, and the command (and with
// it the whole debugger) would wait for ever.
static const char* const kStartupPropertyNames[] = {"java.version", "java.vm.name", "java.home"};
static char* sStartupProperties[sizeof(kStartupPropertyNames) / sizeof(kStartupPropertyNames[0])];

const char* ooDebugServer::StartupProperty(const char* key) {
  for (u32 i = 0; i < sizeof(kStartupPropertyNames) / sizeof(kStartupPropertyNames[0]); i++) {
    if (strcmp(key, kStartupPropertyNames[i]) == 0) return sStartupProperties[i];
  }
  return 0;
}

void ooDebugServer::Startup() {
  ooOptions* record = &ooOptions::sInstance;
  if (!record->fDebug) return;
  if (sIDTable == 0) {
    sIDTable = new ooObjectIDTable;
  }
  for (u32 i = 0; i < sizeof(kStartupPropertyNames) / sizeof(kStartupPropertyNames[0]); i++) {
    if (sStartupProperties[i] == 0) sStartupProperties[i] = ooVM_GetPropertyText(kStartupPropertyNames[i]);
  }
  ooFormat_fdprintf(2, "Quirn VM version %s (DEBUG MODE)\n", OO_VERSION_STRING);
  GetInstance();
  // The suspend=y wait (WaitForDebugger) comes later, once the main class is loaded
  // (ooVM::RunMainClass).
}

ooDebugServer* ooDebugServer::GetInstance() {
  static ooDebugServer* sHolder;
  if (sInstance == 0 && sHolder == 0) Create(&sHolder);
  return sInstance;
}

void ooDebugServer::Create(ooDebugServer** holder) {
  ooSemaphore* gate = new ooSemaphore;
  ooSemaphore_Init(gate, 1);
  sStartupGate = gate;
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  if (nameSpace != 0 && nameSpace->fDebugger == 0) {
    u32* debugger = new u32[2];
    ooThreadUnix* self = ooThread_GetCurrent();
    debugger[0] = self != 0 ? self->fThreadNumber : 0;
    debugger[1] = (u32)(uintptr_t)nameSpace;
    nameSpace->fDebugger = debugger;
  }
  ooOptions* record = &ooOptions::sInstance;
  ooTransport* transport;
  if (record->fDebugTransport != 0) transport = new ooSerialTransport(0, 57600);
  else transport = new ooSocketTransport((int)record->fDebugPort, record->fDebugAddress);
  ooDebugServer* server = new ooDebugServer(0, transport, 0);
  server->fOwner = server;
  *holder = server;
  sInstance = server;
  StartThread(server);
}

void ooDebugServer::StartThread(ooDebugServer* server) {
  static char sName[96];
  snprintf(sName, sizeof(sName), "%s[%s]", "DebugServer", server->fTransport->GetName());
  ooThreadUnix* thread = ooThreadUnix::NewSystemThread(ThreadMain, server, sName, -1, true);
  server->fThread = thread;
}

void ooDebugServer::ThreadMain(ooThreadUnix* thread, void* server) {
  ooThreadUnix::SetPriority(thread, 12);
  Run((ooDebugServer*)server);
}

void ooDebugServer::WaitForDebugger() {
  if (!ooOptions::sInstance.fDebugSuspend || sStartupGate == 0) return;
  ooSemaphore_Wait(sStartupGate, 0);
}

bool ooDebugServer::IsDebuggerThread(ooThreadUnix* thread) {
  ooDebugServer* server = sInstance;
  if (server == 0) return false;
  if (thread == 0) thread = ooThread_GetCurrent();
  return thread != 0 && thread == server->fThread;
}

void ooDebugServer::Handshake(ooDebugServer* server) {
  static const char kHandshake[] = "JDWP-Handshake";
  u8 buffer[16];
  server->fTransport->Read(buffer, 14);
  if (memcmp(buffer, kHandshake, 14) != 0) ooTransport_Throw(kTransportBadHandshake);
  server->fTransport->WriteString(kHandshake);
}

// The Dispose work for a connection that ended (not by VirtualMachine.Exit), in a try frame of
// its own: nothing may escape the server loop.
static void disposeQuietly() {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    ooDebugServer::Dispose();
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    if (ooCatchHandler_IsType(&handler, kCatchTypeTransport)) delete (ooTransportException*)handler.fValue;
  }
}

void ooDebugServer::Run(ooDebugServer* server) {
  ooTransport* transport = server->fTransport;
  volatile bool stop = false;
  volatile i32 exitCode = 0;
  for (;;) {
    volatile bool disposed = false;
    volatile bool inSession = false;
    ooCatchHandler handler;
    ooCatchHandler_Push(&handler);
    if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
      transport->PreAccept();
      transport->Accept();
      // A connection that does not say hello in time is closed: while it is open nobody else
      // can attach.
      transport->SetReadTimeout(kHandshakeTimeoutMs);
      Handshake(server);
      transport->SetReadTimeout(0);
      inSession = true;
      if (ooOptions::sInstance.fDebugSuspend) {
        SuspendAll();
        sendEvent_VMStart(transport);
      }
      ooSemaphore_Signal(sStartupGate);
      while (!stop && transport->IsConnected()) {
        ooJDWPPacket packet(transport);
        i32 code = 0;
        stop = ProcessPacket(server, &packet, &code);
        if (stop) exitCode = code;
        if (packet.fCommandSet == 1 && packet.fCommand == 6) {
          disposed = true;
          break;
        }
      }
      ooCatchHandler_Pop(&handler);
    } else {
      ooCatchHandler_Pop(&handler);
      transport->SetReadTimeout(0);
      if (ooCatchHandler_IsType(&handler, kCatchTypeTransport) && handler.fValue != 0) {
        ooTransportException* exception = (ooTransportException*)handler.fValue;
        u32 code = exception->fCode;
        ooFormat_printf("[JDWP] Transport error, error code = %d\n", (int)code);
        fflush(stdout);
        delete exception;
        if (code == kTransportBindFailed && !ooOptions::sInstance.fDebugSuspend) {
          ooFormat_printf("[JDWP] TERMINATING DEBUG SERVER (BIND ERROR) - Debug support not available.\n");
          fflush(stdout);
          return;
        }
        // Every other error ends this connection only, a reset or an abort (103-105)
        // included: a debugger that goes away, or anybody who can reach the port, must not be
        // able to end the program (and make it report success).
      }
    }
    // The end of a session, however it came (but VirtualMachine.Exit), leaves no request,
    // breakpoint, ID or debugger suspension behind, as a Dispose does; the program runs on
    // and the next debugger starts from scratch.
    if (inSession && !stop && !disposed) disposeQuietly();
    transport->Close();
    transport->PauseBeforeAccept();
    if (stop) ooVM_Exit(exitCode, 0);
  }
}

void ooDebugServer::DestroyStartupGate() {
  if (sStartupGate != 0) {
    ooSemaphore_Destroy(sStartupGate);
    delete sStartupGate;
  }
  sStartupGate = 0;
  sInstance = 0;
}

void ooDebugServer::Shutdown() {
  if (sInstance == 0) return;
  while (sSuspendAllCount > 0) ResumeAll();
  OnVMDeath();
  DestroyStartupGate();
}

void ooDebugServer::Dispose() {
  // Events held by a debugger that is gone are released.
  while (sHeldEvents > 0) SetEventLock1(false);
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  sSessionsEnded++;
  ClearAllBreakpointRecords();
  ooEventRequestQueue::ClearKind(0);
  if (sIDTable != 0) sIDTable->Clear();
  ooDebugCommands_ReleaseDisabledCollections();
  ooEventRequestGuard::Leave(&guard);
  ooMemory_CollectGarbage(0);
  ResumeFully();
  ooJDWPPacket::DumpStatistics(stderr);
}

// ---- Events without requests

void ooDebugServer::sendEvent_VMStart(ooTransport* transport) {
  Trace("sendEvent_VMStart()...\n");
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  ooJDWPPacket packet(transport, 64, 100, 0);
  packet.fOutput.WriteByte(2);
  packet.fOutput.WriteInt(1);
  packet.fOutput.WriteByte(90);
  packet.fOutput.WriteInt(0);
  packet.fOutput.WriteThreadID(ooThread_GetCurrent());
  packet.SendCommand();
  ooEventRequestGuard::Leave(&guard);
}

void ooDebugServer::sendEvent_VMDeath(ooTransport* transport) {
  ooJDWPPacket packet(transport, 64, 100, 0);
  packet.fOutput.WriteByte(2);
  packet.fOutput.WriteInt(1);
  packet.fOutput.WriteByte(99);
  packet.fOutput.WriteInt(0);
  packet.SendCommand();
}

// VM_DEATH is built in the shared output buffer under Lock1, taken with a bounded wait: a
// server thread stuck in a command does not hold the exit up, and then nothing is sent.
void ooDebugServer::OnVMDeath() {
  ooDebugServer* server = sInstance;
  if (server == 0 || !server->IsConnected() || IsDebuggerThread(0) || ooThread_GetCurrent() == 0) return;
  ooCriticalSectionMD* lock = GetLock1();
  if (!ooCriticalSection_TryEnterFor(lock, 5000)) return;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    sendEvent_VMDeath(server->fTransport);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    if (ooCatchHandler_IsType(&handler, kCatchTypeTransport)) delete (ooTransportException*)handler.fValue;
  }
  ooCriticalSection_Leave(lock);
}

// ---- Hooks

// The common preconditions: a server with a debugger attached, not the server's own thread,
// and not a thread whose Thread object is already dead.
static bool hookApplies(bool checkDead) {
  ooDebugServer* server = ooDebugServer::sInstance;
  if (server == 0 || !server->IsConnected()) return false;
  ooThreadUnix* self = ooThread_GetCurrent();
  if (self == 0 || ooDebugServer::IsDebuggerThread(self)) return false;
  if (checkDead && self->fJavaThread != 0 && ooWellKnown_GetThreadDead(self->fJavaThread)) return false;
  return true;
}

namespace {

// Runs send and, when it returned, the wait per the set's policy. A transport failure ends
// only this event (the connection is gone; the server loop notices): the VM's code that raised
// it runs on.
template <typename F>
void reportSet(ooRequestSet* set, ooThreadUnix* thread, F send) {
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    send(ooDebugServer::sInstance->fTransport);
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    if (!ooCatchHandler_IsType(&handler, kCatchTypeTransport)) ooCatchHandler_Throw(handler.fType, handler.fValue);
    delete (ooTransportException*)handler.fValue;
    return;
  }
  ooDebugServer::SuspendPerPolicy(set, thread);
}

const char* nameOf(ooClass* klass) {
  return klass != 0 && klass->fName != 0 ? ooString_EnsureUTF8(klass->fName) : 0;
}

// Class prepares of the calling thread deferred while it held a class lock or "NameSpace::Lock",
// in the order they happened.
__thread ooClass** tDeferredClasses;
__thread u32 tDeferredCount;
__thread u32 tDeferredCapacity;

void deferClass(ooClass* klass) {
  if (tDeferredCount == tDeferredCapacity) {
    u32 capacity = tDeferredCapacity == 0 ? 16 : tDeferredCapacity * 2;
    ooClass** grown = new ooClass*[capacity];
    if (tDeferredCount != 0) memcpy(grown, tDeferredClasses, tDeferredCount * sizeof(ooClass*));
    delete[] tDeferredClasses;
    tDeferredClasses = grown;
    tDeferredCapacity = capacity;
  }
  tDeferredClasses[tDeferredCount++] = klass;
}

bool holdsNameSpaceLock() {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  return nameSpace != 0 && nameSpace->fLock != 0 && nameSpace->fLock->fOwningThread == ooThread_GetCurrentID() &&
         nameSpace->fLock->fEnterCount > 0;
}

void reportClassPrepare(ooThreadUnix* thread, ooClass* klass) {
  ooRequestSet set;
  ooEventMatch::MatchClassPrepare(&set, thread, klass);
  if (set.fCount == 0 || !set.ConsumeCounts()) return;
  reportSet(&set, thread, [&](ooTransport* transport) {
    ooEventSend::sendEvent_ClassPrepare(transport, &set, thread, klass);
  });
}

}  // namespace

void ooDebugServer::OnThreadStartOrDeath(ooThreadUnix* thread, int isStart) {
  if (!hookApplies(isStart != 0)) return;
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  ooRequestSet set;
  ooEventMatch::MatchThread(&set, thread, isStart != 0);
  if (set.fCount != 0 && set.ConsumeCounts()) {
    reportSet(&set, thread, [&](ooTransport* transport) {
      ooEventSend::sendEvent_Thread(transport, &set, thread, isStart != 0);
    });
  }
  // An ended thread's number leaves the ID map: a later ID for that number is a new one.
  if (!isStart && thread != 0 && thread->fThreadNumber != 0) {
    ooMemory::RemoveObjectID(ooMemory::sJavaHeap, (ooObject*)(uintptr_t)thread->fThreadNumber);
  }
  ooEventRequestGuard::Leave(&guard);
}

void ooDebugServer::DeferClassPrepare(ooClass* klass) {
  if (sInstance != 0 && klass != 0) deferClass(klass);
}

void ooDebugServer::OnClassPrepare(ooThreadUnix* thread, ooClass* klass) {
  if (sInstance == 0) return;
  if (holdsNameSpaceLock()) {
    if (klass != 0) deferClass(klass);
    return;
  }
  if (!hookApplies(true)) {
    tDeferredCount = 0;
    return;
  }
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  // Each entry is taken off before its report: a class prepared while reporting joins the end.
  for (u32 i = 0; i < tDeferredCount; i++) reportClassPrepare(thread, tDeferredClasses[i]);
  tDeferredCount = 0;
  if (klass != 0) reportClassPrepare(thread, klass);
  ooEventRequestGuard::Leave(&guard);
}

void ooDebugServer::OnClassUnload(const char* signature) {
  if (!hookApplies(true) || signature == 0) return;
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  // The patterns see the class name: "Lname;" loses its 'L' and ';'.
  char name[520];
  size_t length = strlen(signature);
  if (signature[0] == 'L' && length >= 2 && signature[length - 1] == ';' && length - 2 < sizeof(name)) {
    memcpy(name, signature + 1, length - 2);
    name[length - 2] = 0;
  } else {
    snprintf(name, sizeof(name), "%s", signature);
  }
  ooRequestSet set;
  ooEventMatch::MatchClassUnload(&set, name);
  if (set.fCount != 0 && set.ConsumeCounts()) {
    reportSet(&set, thread, [&](ooTransport* transport) {
      ooEventSend::sendEvent_ClassUnload(transport, &set, signature);
    });
  }
  ooEventRequestGuard::Leave(&guard);
}

void ooDebugServer::OnMethodEntryOrExit(ooMethod* method, const u8* address, int isEntry) {
  if (ooEventRequestQueue::sMethodEventRequests <= 0 || !hookApplies(true)) return;
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  u32 index = 0;
  if (address != 0 && method != 0 && (method->fFlags & kMethodNative) == 0 && method->fByteCode != 0) {
    // The exit's own frame, published at its return, tells its pc; an address outside the
    // method's code (a caller's return pc) gives no index.
    const u8* code = method->fByteCode->fCode;
    ooFrameIterator frames(thread);
    i32 pc = frames.NextJavaFrame(1) && frames.fMethod == method ? frames.GetPC(0) : -1;
    if (pc >= 0 && pc < (i32)method->fByteCode->fCodeLength) index = (u32)pc;
    else if (address >= code && address < code + method->fByteCode->fCodeLength) index = (u32)(address - code);
  }
  ooRequestSet set;
  ooEventMatch::MatchMethod(&set, thread, method, isEntry != 0);
  if (set.fCount != 0 && set.ConsumeCounts()) {
    reportSet(&set, thread, [&](ooTransport* transport) {
      ooEventSend::sendEvent_Method(transport, &set, thread, method, index, isEntry != 0);
    });
  }
  ooEventRequestGuard::Leave(&guard);
}

void ooDebugServer::OnException(ooThreadUnix* thread, ooMethod* throwMethod, i32 throwOffset, ooMethod* catchMethod,
                                i32 catchOffset, ooObject* exception) {
  if (!hookApplies(true)) return;
  ooGCFrame frame;
  ooObject* roots[1];
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = exception;
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  if (thread != 0 && thread->fStepperAction != 0) thread->fStepperAction = 4;
  if (roots[0] != 0) {
    const char* name = ooObject::GetClassName(roots[0]);
    if (strcmp(name, "norq/debugger/BreakpointException") == 0 || strcmp(name, "norq.debugger.BreakpointException") == 0) {
      catchMethod = 0;
      catchOffset = 0;
    }
  }
  ooRequestSet set;
  ooEventMatch::MatchException(&set, thread, throwMethod != 0 ? throwMethod->fClass : 0, roots[0], catchMethod != 0);
  if (set.fCount != 0 && set.ConsumeCounts()) {
    reportSet(&set, thread, [&](ooTransport* transport) {
      ooEventSend::sendEvent_Exception(transport, &set, thread, throwMethod, throwOffset, catchMethod, catchOffset,
                                       roots[0]);
    });
  }
  ooEventRequestGuard::Leave(&guard);
  ooLinkFrame_Pop(&frame);
}

void ooDebugServer::OnFieldAccessOrModification(ooObject* object, void* field, void* valueAddress) {
  if (!ooDebugServer_IsFieldWatched((ooField*)field) || !hookApplies(true)) return;
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooGCFrame frame;
  ooObject* roots[1];
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = object;
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  ooRequestSet set;
  ooEventMatch::MatchField(&set, thread, (ooField*)field, valueAddress != 0);
  if (set.fCount != 0 && set.ConsumeCounts()) {
    reportSet(&set, thread, [&](ooTransport* transport) {
      ooEventSend::sendEvent_Field(transport, &set, thread, roots[0], (ooField*)field, valueAddress);
    });
  }
  ooEventRequestGuard::Leave(&guard);
  ooLinkFrame_Pop(&frame);
}

bool ooDebugServer::OnBreakpointOrStep(ooThreadUnix* thread) {
  if (!hookApplies(true)) return false;
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  ooRequestSet set;
  ooEventMatch::MatchStep(&set, thread);
  if (set.fCount != 0) {
    // A step ends only in a class its request's class patterns let through.
    ooFrameIterator frames(thread);
    const char* name = frames.NextJavaFrame(1) && frames.fMethod != 0 ? nameOf(frames.fMethod->fClass) : 0;
    u32 kept = 0;
    for (u32 i = 0; i < set.fCount; i++) {
      if (name == 0 || set.fRequests[i]->MatchesClassName(name)) set.fRequests[kept++] = set.fRequests[i];
    }
    set.fCount = kept;
  }
  // A breakpoint here is reported when no step is.
  bool reported = set.fCount != 0 && set.ConsumeCounts();
  if (!reported) {
    set.fCount = 0;
    ooEventMatch::MatchBreakpoint(&set, thread);
    reported = set.fCount != 0 && set.ConsumeCounts();
  }
  if (reported) {
    reportSet(&set, thread, [&](ooTransport* transport) { ooEventSend::sendEvent_BreakpointOrStep(transport, &set); });
  }
  ooEventRequestGuard::Leave(&guard);
  return reported;
}

// ---- Event waits

namespace {

// Signalled by the dispatcher once it has suspended the waiting event thread (or all).
ooSemaphore* sEventWaitGate;

ooSemaphore* eventWaitGate() {
  if (sEventWaitGate == 0) {
    ooSemaphore* gate = new ooSemaphore;
    ooSemaphore_Init(gate, 1);
    if (!__sync_bool_compare_and_swap(&sEventWaitGate, (ooSemaphore*)0, gate)) {
      ooSemaphore_Destroy(gate);
      delete gate;
    }
  }
  return sEventWaitGate;
}

// Blocks while *flag is set, with Lock1 and the MustComplete levels given up; the suspension
// the dispatcher made takes effect when the levels come back. The time-out only re-reads the
// flag (a dispatcher that cleared it without a signal, as Dispose does).
void waitWhile(volatile u8* flag) {
  ooSemaphore* gate = eventWaitGate();
  ooCriticalSectionMD* lock1 = ooDebugServer::GetLock1();
  ooCriticalSection_Leave(lock1);
  while (__atomic_load_n(flag, __ATOMIC_ACQUIRE) != 0) ooSemaphore_Wait(gate, 500);
  int levels = ooThread_ReleaseMustComplete();
  ooThread_RestoreMustComplete(levels);
  ooCriticalSection_Enter(lock1);
}

}  // namespace

void ooDebugServer::WaitAsEventThread(ooThreadUnix* thread) {
  ooSemaphore_Clear(eventWaitGate());
  sWaitingEventThread = thread;
  __atomic_store_n(&sEventThreadWaiting, 1, __ATOMIC_RELEASE);
  waitWhile(&sEventThreadWaiting);
  // Resumed: a later ResumeAll must not reach for this thread, which may be gone by then.
  __sync_bool_compare_and_swap(&sWaitingEventThread, thread, (ooThreadUnix*)0);
}

void ooDebugServer::WaitForSuspendAll() {
  ooSemaphore_Clear(eventWaitGate());
  __atomic_store_n(&sSuspendAllPending, 1, __ATOMIC_RELEASE);
  waitWhile(&sSuspendAllPending);
}

// Called and left with Lock1 held (the hook's guard), so the session read here is the one that
// got the event. A session that has ended meanwhile (its debugger gone while an invoke ran)
// holds nobody: the thread runs on.
void ooDebugServer::SuspendPerPolicy(ooRequestSet* set, ooThreadUnix* thread) {
  if (thread == 0) thread = ooThread_GetCurrent();
  if (thread == 0) return;
  u32 session = sSessionsEnded;
  // An event raised while the thread runs an invoke for an earlier one (a class its call
  // loads) leaves the outer wait's mark as it found it: the thread waits there again after
  // the call, ready for the next invoke.
  u8 outer = thread->fInEventWait;
  thread->fInEventWait = 1;
  u32 policy = ooEventSend::getSuspendPolicy(set);
  while (policy != 0 && sSessionsEnded == session) {
    if (policy == 1) WaitAsEventThread(thread);
    else WaitForSuspendAll();
    policy = RunPendingInvoke();
  }
  thread->fInEventWait = outer;
}

void ooDebugServer::CarryOutEventSuspensions() {
  if (sEventThreadWaiting) {
    if (sWaitingEventThread != 0) ooJThread::DebugSuspend(sWaitingEventThread);
    __atomic_store_n(&sEventThreadWaiting, 0, __ATOMIC_RELEASE);
    ooSemaphore_Signal(eventWaitGate());
  } else if (sSuspendAllPending) {
    SuspendAll();
    __atomic_store_n(&sSuspendAllPending, 0, __ATOMIC_RELEASE);
    ooSemaphore_Signal(eventWaitGate());
  }
}

// ---- Locks

static ooCriticalSectionMD* makeLock(ooCriticalSectionMD** slot, const char* name) {
  if (*slot == 0) {
    ooCriticalSectionMD* lock = new ooCriticalSectionMD;
    memset(lock, 0, sizeof(*lock));
    ooCriticalSection_Init(lock, name);
    if (!__sync_bool_compare_and_swap(slot, (ooCriticalSectionMD*)0, lock)) {
      ooCriticalSection_Destroy(lock);
    }
  }
  return *slot;
}

ooCriticalSectionMD* ooDebugServer::GetLock1() { return makeLock(&sEventRequestLock1, "DebugServer::EventRequestLock1"); }

ooCriticalSectionMD* ooDebugServer::GetLock2() { return makeLock(&sEventRequestLock2, "DebugServer::EventRequestLock2"); }

void ooEventRequestGuard::Enter(ooEventRequestGuard* guard) {
  guard->fCursor = 0;
  guard->fTookLock1 = 0;
  guard->fTookLock2 = 0;
  if (ooDebugServer::sInstance == 0) return;
  if (!ooDebugServer::IsDebuggerThread(0)) {
    ooCSectionFrame_Push(&guard->fLock2Frame, ooDebugServer::GetLock2());
    guard->fTookLock2 = 1;
  }
  ooCSectionFrame_Push(&guard->fLock1Frame, ooDebugServer::GetLock1());
  guard->fTookLock1 = 1;
  guard->fCursor = ooEventRequestQueue::sHead;
}

void ooEventRequestGuard::Leave(ooEventRequestGuard* guard) {
  if (guard->fTookLock1) ooCSectionFrame_Pop(&guard->fLock1Frame);
  if (guard->fTookLock2) ooCSectionFrame_Pop(&guard->fLock2Frame);
  guard->fTookLock1 = 0;
  guard->fTookLock2 = 0;
}

void* ooEventRequestGuard::Next(ooEventRequestGuard* guard) {
  ooEventRequest* request = (ooEventRequest*)guard->fCursor;
  if (request != 0) guard->fCursor = request->fNext;
  return request;
}

void ooDebugServer::SetEventLock1(bool enter) {
  if (enter) {
    ooCriticalSection_Enter(GetLock1());
    sHeldEvents++;
  } else if (sHeldEvents > 0) {
    sHeldEvents--;
    ooCriticalSection_Leave(GetLock1());
  }
}

// ---- Suspension

void ooDebugServer::LockWorld() {
  ooNameSpace::EnterLock(ooNameSpace::sInstance);
  ooCriticalSection_Enter(ooMemory::sJavaHeap->fLock);
  if (ooMemory::sNativeHeap != 0 && ooMemory::sNativeHeap->fLock != ooMemory::sJavaHeap->fLock) {
    ooCriticalSection_Enter(ooMemory::sNativeHeap->fLock);
  }
  ooThreadQueue::Enter();
  if (ooNativeThreadGroup::sLock != 0) ooCriticalSection_Enter(ooNativeThreadGroup::sLock);
  ooObjMonitor_LockTable();
}

void ooDebugServer::UnlockWorld() {
  ooObjMonitor_UnlockTable();
  if (ooNativeThreadGroup::sLock != 0) ooCriticalSection_Leave(ooNativeThreadGroup::sLock);
  if (ooThreadQueue::sLock != 0) ooThreadQueue::Leave();
  if (ooMemory::sNativeHeap != 0 && ooMemory::sNativeHeap->fLock != ooMemory::sJavaHeap->fLock) {
    ooCriticalSection_Leave(ooMemory::sNativeHeap->fLock);
  }
  ooCriticalSection_Leave(ooMemory::sJavaHeap->fLock);
  ooNameSpace::LeaveLock(ooNameSpace::sInstance);
}

static const char* threadName(ooThreadUnix* thread) {
  if (thread == 0) return "<unknown>";
  return thread->fNameText != 0 ? thread->fNameText : "<unknown>";
}

void ooDebugServer::SuspendThread(ooThreadUnix* thread) {
  Trace("CAUTION: SuspendThread for thread %s called! Potential deadlock!\n", threadName(thread));
  LockWorld();
  ooJThread::DebugSuspend(thread);
  UnlockWorld();
}

void ooDebugServer::ResumeThread(ooThreadUnix* thread) {
  Trace("CAUTION: ResumeThread for thread %s called! Potential deadlock!\n", threadName(thread));
  if (thread->fDebugSuspendCount > 0) ooJThread::DebugResume(thread);
}

void ooDebugServer::SuspendAll() {
  sSuspendAllCount++;
  Trace("ooDebugServer::SuspendAll\n");
  if (sSuspendAllCount != 1 || sAllSuspended) return;
  ooThreadUnix* self = ooThread_GetCurrent();
  LockWorld();
  ooThreadQueue::StopTheWorld(false, true);
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread != 0; thread = thread->fThreadQueue_next) {
    if (thread == self || IsDebuggerThread(thread)) continue;
    // A step under way stays: the thread goes on with it once resumed.
    ooJThread::DebugSuspend(thread);
  }
  ooThreadQueue::ResumeTheWorld(true);
  UnlockWorld();
  sAllSuspended = 1;
}

// The count never goes below 0: a Resume without a Suspend does nothing.
void ooDebugServer::ResumeAll() {
  if (sSuspendAllCount > 0) sSuspendAllCount--;
  ooThreadUnix* waiting = sWaitingEventThread;
  if (waiting != 0 && waiting->fDebugSuspendCount > 0) ooJThread::DebugResume(waiting);
  Trace("ooDebugServer::ResumeAll\n");
  if (sSuspendAllCount == 0 && sAllSuspended) {
    ooThreadUnix* self = ooThread_GetCurrent();
    ooThreadQueue::Enter();
    for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread != 0; thread = thread->fThreadQueue_next) {
      if (thread == self || thread == waiting || IsDebuggerThread(thread)) continue;
      if (thread->fDebugSuspendCount > 0) ooJThread::DebugResume(thread);
    }
    ooThreadQueue::Leave();
    sAllSuspended = 0;
  }
  sWaitingEventThread = 0;
}

void ooDebugServer::ResumeFully() {
  sSuspendAllCount = 0;
  sAllSuspended = 0;
  sWaitingEventThread = 0;
  sEventThreadWaiting = 0;
  sSuspendAllPending = 0;
  ooThreadQueue::Enter();
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread != 0; thread = thread->fThreadQueue_next) {
    while (thread->fDebugSuspendCount > 0) ooJThread::DebugResume(thread);
  }
  ooThreadQueue::Leave();
}
