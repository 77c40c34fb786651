// Thread dumps (thread headers and Java stacks, the wait queue, the held critical sections),
// the short thread list and the thread-information walk. The unsafe forms read lists while
// they may change: each walk stops at a link that points back at itself or at the list head.
#include "threads/ooThreadDump.h"

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "engine/ooFrameIterator.h"
#include "launcher/ooPendingStages.h"
#include "launcher/ooVM.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooFormat.h"
#include "platform/ooRawOutputStream.h"
#include "platform/ooThreadUnix.h"
#include "platform/ooTime.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"
#include "threads/ooThreadInfo.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

#include <dlfcn.h>
#include <stdarg.h>
#include <string.h>
#include <unistd.h>

namespace {

// Prints the threads' stacks, waits and held locks as text, and fills one information record per
// thread for a callback. With unsafe zero each dump walks its list under the registry lock, and
// the stack dump also stops the world; with unsafe set the same code runs without either.
// DumpAllThreads keeps the heap's lock and the registry lock over its three parts, which enter the
// registry lock again inside. The bounded form first tries for both locks and then picks one of
// the two paths. EnumerateThreadInfo works on a stopped world and hands the same caller-owned
// buffers to the callback for each thread.
const u32 kHeaderRule = 73;
const u32 kStackRule = 60;
const u32 kQueueRule = 79;
const u32 kListRule = 58;
// Stored in fRetAddr in place of a return address, so locationText has to test for it before it
// asks dladdr.
const u32 kLockedFromJava = 0xFFFFFFFFu;

// Printf through the VM's formatter: its %S conversion is no wide string.
OO_CRASH_PATH void emit(ooOutputStream* stream, const char* format, ...) {
  va_list args;
  va_start(args, format);
  stream->VPrintf(format, args);
  va_end(args);
}

// Gives 0 while there is no Java heap: DumpAllThreads then goes on without this lock, whereas the
// bounded dump falls back to the unsafe form.
ooCriticalSectionMD* heapLock() {
  ooMemory* heap = ooMemory::sJavaHeap;
  return heap != 0 ? heap->fLock : 0;
}

// Dumps skip system threads, except attached native threads.
bool isListed(const ooThreadUnix* thread) { return !thread->fIsSystem || thread->fIsThreadTracker; }

// The thread's name as "%S" prints it, or its creation name while it has no String.
OO_CRASH_PATH void printName(ooOutputStream* stream, ooThreadUnix* thread) {
  ooString* name = ooJThread::GetName(thread);
  // The creation name counts only while there is no String; with neither, the null String goes to
  // "%S" and the formatter decides what appears.
  if (name == 0 && thread->fNameText != 0) {
    stream->Printf("%s", thread->fNameText);
  } else {
    emit(stream, "%S", name);
  }
}

OO_CRASH_PATH ooString* classNameOf(ooObject* object) {
  return object != 0 ? ooObject_Class(object)->fName : 0;
}

// Where a held section was entered, from its return address.
OO_CRASH_PATH void locationText(char* buffer, u32 size, u32 address) {
  buffer[0] = 0;
  // The buffer is already an empty string here, so callers can print it with "%s" whether or not
  // an address was recorded.
  if (address == 0) return;
  if (address == kLockedFromJava) {
    ooFormat_snprintf(buffer, size, " locked from Java");
    return;
  }
  Dl_info info;
  // dladdr returns 0 when the address lies in no loaded object; the bare number is then all there
  // is to print.
  if (dladdr((void*)(uintptr_t)address, &info) == 0) {
    ooFormat_snprintf(buffer, size, " PC:0x%08X", address);
    return;
  }
  const char* symbol = info.dli_sname != 0 ? info.dli_sname : "<unknown>";
  const char* file = info.dli_fname != 0 ? info.dli_fname : "";
  u32 base = (u32)(uintptr_t)info.dli_saddr;
  // The offset is shown relative to the nearest symbol: address 0x1010 with a symbol at 0x1000
  // prints "+0x10". Without a symbol address, or exactly on it, an offset would say nothing.
  if (info.dli_saddr == 0 || address == base) {
    ooFormat_snprintf(buffer, size, " PC:0x%08X[%s:%s]", address, symbol, file);
  } else if (address > base) {
    // Both values are unsigned, so the larger one must come first in the subtraction; the sign is
    // written into the format instead.
    ooFormat_snprintf(buffer, size, " PC:0x%08X[%s+0x%0X:%s]", address, symbol, address - base, file);
  } else {
    ooFormat_snprintf(buffer, size, " PC:0x%08X[%s-0x%0X:%s]", address, symbol, base - address, file);
  }
}

OO_CRASH_PATH void dumpThread(ooOutputStream* stream, ooThreadUnix* thread, int unsafe) {
  ooPlatform_ThreadDumpHook();
  printName(stream, thread);
  stream->Printf(" [%s]", ooThreadUnix::GetOSIdString(thread));
  if (unsafe) stream->Printf(" [mc:%d]", thread->fMCCounter);
  // Printed in the same eight-digit form as the section addresses of ooCriticalSection_DumpOwned,
  // so that a blocked thread can be matched with the owner of the section.
  if (thread->fNeedCSec != 0) stream->Printf(" [blocked on:0x%08X]", (u32)(uintptr_t)thread->fNeedCSec);
  stream->Write("\n", 1);
  ooRaw_Rule(stream, '-', kHeaderRule);
  stream->Printf("--- Java Stack for ");
  printName(stream, thread);
  stream->Write(":\n", 2);
  ooFrameIterator frames(thread);
  frames.PrintStackTrace(stream);
  ooRaw_Rule(stream, '-', kStackRule);
}

// Lets the bounded dump undo just those enters that succeeded.
void leaveIfHeld(ooCriticalSectionMD* section, bool held) {
  if (held) ooCriticalSection_Leave(section);
}

}  // namespace

// --- Thread dump ----------------------------------------------------------------------------

OO_CRASH_PATH void ooJThread::DumpThreadStackInfo(ooOutputStream* stream, int unsafe) {
  if (!unsafe) {
    // StopTheWorld asserts that its caller has a thread record, so a thread without one is turned
    // away before the stop.
    if (ooThread_GetCurrent() == 0) {
      stream->Printf("Illegal call into ooJThread::DumpThreadStackInfo() from non java thread.\n");
      return;
    }
    // No system threads are skipped, and the second false keeps the registry lock held, so the
    // list cannot change during the walk.
    ooThreadQueue::StopTheWorld(false, false);
  }
  ooThreadUnix* head = ooThreadQueue::sAllThreads.fHead;
  for (ooThreadUnix* thread = head; thread != 0; thread = thread->fThreadQueue_next) {
    if (isListed(thread)) dumpThread(stream, thread, unsafe);
    // Tested after the thread has been printed, so a record that links to itself still appears
    // once.
    if (unsafe && (thread->fThreadQueue_next == thread || thread->fThreadQueue_next == head)) break;
  }
  // False because the registry lock is still held from the stop; the resume gives up that enter.
  if (!unsafe) ooThreadQueue::ResumeTheWorld(false);
}

// --- Wait-queue dump ------------------------------------------------------------------------

OO_CRASH_PATH void ooThreadQueue::DumpWaitQueue(ooOutputStream* stream, int unsafe) {
  if (!unsafe) Enter();
  ooObjMonitor_DumpTable(stream, unsafe);
  bool any = false;
  i64 now = ooTime_CurrentTimeMillis();
  ooThreadUnix* head = sWaitQueue.fHead;
  for (ooThreadUnix* thread = head; thread != 0; thread = thread->fWaitQueue_next) {
    // A queued thread can have no wait object, because ClearWaitObject clears it and leaves the
    // thread in the queue. Such entries are passed over, and if no others exist the dump says that
    // nobody is waiting.
    ooObject* object = thread->fWaitObject;
    if (object != 0) {
      // A start time of 0 means none was recorded and prints as 0 ms. Otherwise a start of 3500
      // read at 5000 gives 1500 ms.
      i32 waited = thread->fWaitStart != 0 ? (i32)(now - (i64)thread->fWaitStart) : 0;
      ooString* name = ooJThread::GetName(thread);
      if (name != 0) {
        emit(stream, "[%S] (%S) is waiting for 0x%08X (%S) for %d ms\n", name, classNameOf(thread->fJavaThread),
             (u32)(uintptr_t)object, classNameOf(object), waited);
      } else {
        emit(stream, "[<noname>] (%S) is waiting for 0x%08X (%S) for %d ms\n", classNameOf(thread->fJavaThread),
             (u32)(uintptr_t)object, classNameOf(object), waited);
      }
      any = true;
    }
    // The wait queue ends in a null link, unlike the circular run queue, so a link back to the
    // entry itself or to the head means a damaged list. This is tested in both forms.
    if (thread->fWaitQueue_next == thread || thread->fWaitQueue_next == head) {
      stream->Printf("ERROR circular entry in wait queue\n");
      break;
    }
  }
  if (!any) stream->Printf("Nobody is waiting\n");
  ooRaw_Rule(stream, '=', kQueueRule);
  if (!unsafe) Leave();
}

void ooThreadQueue::DumpWaitQueueToStdout(int unsafe) {
  ooRawOutputStream out(STDOUT_FILENO);
  DumpWaitQueue(&out, unsafe);
}

// --- Lock dump ------------------------------------------------------------------------------

OO_CRASH_PATH void ooCriticalSection_DumpOwned(ooOutputStream* stream, int unsafe) {
  if (!unsafe) ooThreadQueue::Enter();
  ooRaw_Rule(stream, '=', kQueueRule);
  ooCriticalSectionMD* head = ooCriticalSection::sRegistry.fHead;
  for (ooCriticalSectionMD* section = head; section != 0; section = section->fNext) {
    // Read once, so that the test, the look-up and the printed id agree even if the section
    // changes hands during an unsafe dump. An owner of 0 means the section is free.
    u32 ownerID = section->fOwningThread;
    if (ownerID != 0) {
      char location[400];
      locationText(location, sizeof(location), section->fRetAddr);
      // The look-up compares the id with fCSECThreadID. With unsafe zero the registry lock held by
      // this function also keeps the owner's record from being freed while its name is printed;
      // the unlocked look-up cannot block.
      ooThreadUnix* owner = unsafe ? ooThreadQueue::FindThreadByOSIDUnlocked(ownerID)
                                   : ooThreadQueue::FindThreadByOSID(ownerID);
      // A pointer comparison, not a text comparison: a section counts as an object monitor when it
      // was given this very name pointer.
      ooObject* object = section->fName == kObjMonitorName ? ooObjMonitor_GetObject(section) : 0;
      bool monitor = section->fName == kObjMonitorName;
      u32 address = (u32)(uintptr_t)section;
      if (monitor) {
        emit(stream, "0x%08X [0x%08X:%S:%d:%d] is owned by ", address, (u32)(uintptr_t)object, classNameOf(object),
             section->fLockCount, section->fEnterCount);
      } else {
        stream->Printf("0x%08X [%s:%d:%d] is owned by ", address, section->fName != 0 ? section->fName : "",
                       section->fLockCount, section->fEnterCount);
      }
      // No record carries the id when the owner is not on the all-threads list; the number alone
      // is printed then.
      if (owner != 0) {
        const char* osid = ooThreadUnix::GetOSIdString(owner);
        stream->Printf("(");
        printName(stream, owner);
        stream->Printf(":0x%08X%s%s)%s\n", ownerID, osid[0] != 0 ? " " : "", osid, location);
      } else {
        stream->Printf("(OSID:0x%08X)%s\n", ownerID, location);
      }
    }
    if (section->fNext == section || section->fNext == head) {
      stream->Printf("ERROR circular entry in wait queue\n");
      break;
    }
  }
  ooRaw_Rule(stream, '=', kQueueRule);
  if (!unsafe) ooThreadQueue::Leave();
}

// --- Full dumps -----------------------------------------------------------------------------

void ooJThread::DumpAllThreads(ooOutputStream* stream) {
  if (!ooVM_IsStarted()) return;
  // Stopping the world needs a thread record, so a caller without one is attached for the length
  // of the dump. The flag remembers this, so that a thread that was attached before stays
  // attached.
  bool attached = ooThread_GetCurrent() == 0;
  if (attached && ooThreadUnix::AttachCurrent() == 0) return;
  ooCriticalSectionMD* heap = heapLock();
  if (heap != 0) ooCriticalSection_Enter(heap);
  // This outer enter keeps the registry lock between the three parts, so no record goes away from
  // one to the next. The threads themselves run again after the stack dump, so waits and locks may
  // be slightly newer than the stacks.
  ooThreadQueue::Enter();
  DumpThreadStackInfo(stream, 0);
  ooThreadQueue::DumpWaitQueue(stream, 0);
  ooCriticalSection_DumpOwned(stream, 0);
  ooThreadQueue::Leave();
  if (heap != 0) ooCriticalSection_Leave(heap);
  // Events are posted after both locks have been left.
  if (sJVMPIEventEnabled) {
    ooJVMPI_PostSimpleEvent(44);
    ooJVMPI_PostSimpleEvent(45);
  }
  if (attached) ooThreadUnix::DetachCurrent();
}

OO_CRASH_PATH void ooJThread::DumpAllThreadsUnsafe(ooOutputStream* stream) {
  DumpThreadStackInfo(stream, 1);
  ooThreadQueue::DumpWaitQueue(stream, 1);
  ooCriticalSection_DumpOwned(stream, 1);
  if (sJVMPIEventEnabled) ooJVMPI_PostSimpleEvent(44);  // no reset after a dump without the locks
}

void ooJThread::DumpAllThreadsTo(ooOutputStream* stream, int unsafe) {
  if (unsafe) {
    DumpAllThreadsUnsafe(stream);
  } else {
    DumpAllThreads(stream);
  }
}

void ooJThread::DumpAllThreadsToStdout() {
  if (!ooVM_IsStarted()) return;
  ooRawOutputStream out(STDOUT_FILENO);
  DumpAllThreads(&out);
}

OO_CRASH_PATH void ooJThread::DumpAllThreadsToStdoutUnsafe() {
  // DumpAllThreadsUnsafe makes no such test itself.
  if (!ooVM_IsStarted()) return;
  ooRawOutputStream out(STDOUT_FILENO);
  DumpAllThreadsUnsafe(&out);
}

OO_CRASH_PATH bool ooThreadDump_AllThreadsBounded(ooOutputStream* stream, u32 waitMillis) {
  if (!ooVM_IsStarted()) return false;
  ooThreadUnix* self = ooThread_GetCurrent();
  ooCriticalSectionMD* heap = heapLock();
  bool heapHeld = false;
  bool queueHeld = false;
  bool safe = self != 0 && heap != 0 && ooThreadQueue::sLock != 0;
  // Each step runs only if the one before succeeded, and each flag records its own enter. If the
  // heap's lock is had but the registry lock times out, the unsafe dump runs and just the heap's
  // lock is left afterwards. The two tries can take up to twice waitMillis together.
  if (safe) safe = heapHeld = ooCriticalSection_TryEnterFor(heap, waitMillis);
  if (safe) safe = queueHeld = ooCriticalSection_TryEnterFor(ooThreadQueue::sLock, waitMillis);
  if (safe) {
    // Having the registry lock does not prove that the world runs, since StopTheWorld can release
    // that lock and keep the other threads stopped. A stop by this thread itself is no obstacle,
    // because stops nest.
    ooThreadUnix* stopper = __atomic_load_n(&ooThreadQueue::sStopper, __ATOMIC_ACQUIRE);
    safe = stopper == 0 || stopper == self;
  }
  if (safe) {
    // Enters both locks again, which succeeds at once because this thread already owns them.
    ooJThread::DumpAllThreads(stream);
  } else {
    ooJThread::DumpAllThreadsUnsafe(stream);
  }
  leaveIfHeld(ooThreadQueue::sLock, queueHeld);
  leaveIfHeld(heap, heapHeld);
  return safe;
}

// --- Thread list, current stack and name ----------------------------------------------------

void ooJThread::DumpThreadList(ooOutputStream* stream) {
  // The lock is enough here: names and ids are read but no stacks, so the threads may keep
  // running.
  ooThreadQueue::Enter();
  i32 count = 0;
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread != 0; thread = thread->fThreadQueue_next) {
    // Skipped before the count goes up, so the printed numbers have no gaps and the total covers
    // listed threads alone.
    if (!isListed(thread)) continue;
    stream->Printf("%d: [%s] ", count, ooThreadUnix::GetOSIdString(thread));
    printName(stream, thread);
    stream->Write("\n", 1);
    count++;
  }
  ooThreadQueue::Leave();
  stream->Printf("total threads: %d\n", count);
  ooRaw_Rule(stream, '=', kListRule);
}

void ooJThread::PrintCurrentStack() {
  ooFrameIterator frames(0);
  frames.PrintStackTrace(0);
}

char* ooThread_CopyCurrentName(char* buffer, u32 size) {
  // Without room for even the terminator the buffer is left untouched.
  if (size == 0) return buffer;
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooString* name = thread != 0 ? ooJThread::GetName(thread) : 0;
  // Taken for a thread without a record and also for a record without a String name; unlike
  // printName, the creation name is not consulted.
  if (name == 0) {
    ooFormat_snprintf(buffer, size, "%s", "system");
  } else {
    ooFormat_snprintf(buffer, size, "%S", name);
  }
  return buffer;
}

// --- Thread information ---------------------------------------------------------------------

namespace {

const char* textOf(ooString* string) { return string != 0 ? ooString_EnsureUTF8(string) : ""; }

void fillFrames(ooThreadUnix* thread, ooThreadInfo* info, u32 maxFrames, ooThreadInfoFrame* frameBuffer) {
  ooFrameIterator frames(thread);
  // Without a Java frame the record keeps the zeros from the memset in EnumerateThreadInfo: no
  // stack pointer, no frames, a count of 0.
  if (!frames.NextJavaFrame(1)) return;
  info->fStackPointer = (u32)(uintptr_t)frames.fSP;
  if (frameBuffer == 0) return;
  info->fFrames = frameBuffer;
  bool innermost = true;
  do {
    // In this loop form continue still evaluates the condition and so moves to the next frame. The
    // innermost flag stays set, so it applies to the first frame that has a method.
    if (frames.fMethod == 0) continue;
    // A deeper stack is cut at its outer end: with maxFrames 2 and five frames, the two innermost
    // are stored and the rest are walked without effect.
    if (info->fFrameCount < maxFrames) {
      ooThreadInfoFrame* frame = &frameBuffer[info->fFrameCount++];
      frame->fOffset = frames.GetPC(0);
      frame->fLine = frames.GetLineNumber(innermost ? 1 : 0, 0);
      ooClass* owner = frames.fClass;
      frame->fClassName = textOf(owner->fName);
      frame->fMethodName = textOf(frames.fMethod->fName);
      frame->fSignature = textOf(frames.fMethod->fSignature);
      frame->fSourceFile = owner->fDebugInfo != 0 ? textOf(owner->fDebugInfo[0]) : "";
    }
    innermost = false;
  } while (frames.NextJavaFrame(1));
}

}  // namespace

// Calls back once per thread with the same info and frameBuffer, so the callback must copy what it
// wants to keep. It runs with the registry lock held and the world stopped, and therefore must not
// wait for a stopped thread.
void ooJThread::EnumerateThreadInfo(ooThreadInfo* info, u32 maxFrames, ooThreadInfoFrame* frameBuffer,
                                    int (*callback)(ooThreadInfo* info)) {
  // System threads are skipped by the stop, so their records may change while they are read.
  ooThreadQueue::StopTheWorld(true, false);
  ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead;
  for (; thread != 0; thread = thread->fThreadQueue_next) {
    memset(info, 0, sizeof(*info));
    // Main is tested first, so a main thread that is also marked as system is reported as main.
    info->fKind = thread->fIsMain ? kThreadInfoMain : thread->fIsSystem ? kThreadInfoSystem : kThreadInfoUser;
    info->fThread = (u32)(uintptr_t)thread;
    info->fJavaThread = (u32)(uintptr_t)thread->fJavaThread;
    ooString* name = GetName(thread);
    info->fName = name != 0 ? ooString_EnsureUTF8(name) : thread->fNameText != 0 ? thread->fNameText : "<unnamed>";
    info->fPriority = (u32)thread->fJavaPriority;
    info->fStackTop = thread->fStackTop;
    info->fStackLimit = thread->fStackLimit;
    info->fStackSize = thread->fStackSize;
    info->fSuspendCount = (u32)thread->fSuspendCount;
    // Each field is reduced to its own bit whatever nonzero value it holds. A running daemon that
    // waits in the wait queue gets 1 + 4 + 8 + 16 = 29.
    info->fFlags = (thread->fInWaitQueue ? kThreadInfoInWaitQueue : 0) | (thread->fInRunQueue ? kThreadInfoInRunQueue : 0) |
                   (thread->fWaiting ? kThreadInfoWaiting : 0) | (thread->fIsDaemon ? kThreadInfoDaemon : 0) |
                   (thread->fIsRunning ? kThreadInfoRunning : 0) | (thread->fIsThreadTracker ? kThreadInfoAttached : 0);
    info->fWaitObject = (u32)(uintptr_t)thread->fWaitObject;
    info->fThreadAgain = (u32)(uintptr_t)thread;
    fillFrames(thread, info, maxFrames, frameBuffer);
    ooThreadUnix::ReadProcStat(thread, info);
    // Leaving early keeps thread nonzero, which is how the line after the loop tells a cancelled
    // walk from a complete one.
    if (callback(info) == 0) break;
  }
  if (thread == 0) ooPlatform_ThreadInfoDone(0, (void*)callback);
  ooThreadQueue::ResumeTheWorld(false);
}
