// Breakpoint and step records: patches of 0xFF in method code, the opcodes saved under them and
// the trap handler the interpreter calls when it meets one or when a stepping thread passes its
// step check. The record lists have one short lock of their own, taken by nothing that calls
// out: readers of code (verifier, quickening under a class lock) may ask at any time.
#include "debug/jdwp/ooBreakpoints.h"

#include <string.h>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "debug/jdwp/ooDebugServer.h"
#include "debug/jdwp/ooEventRequest.h"
#include "debug/jdwp/ooJDWPValue.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooInterpreter.h"
#include "engine/ooLinkFrame.h"
#include "objects/ooString.h"
#include "platform/ooCriticalSection.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

ooBreakpoint* ooDebugServer::sBreakpoints;
ooStepTarget* ooDebugServer::sStepTargets;
bool (*ooBreakpoints_sReport)(ooThreadUnix* thread);

namespace {

ooBreakpoint* sBreakpointsTail;
ooStepTarget* sStepTargetsTail;
ooCriticalSectionMD* sPatchLock;

ooCriticalSectionMD* patchLock() {
  if (sPatchLock == 0) {
    ooCriticalSectionMD* lock = new ooCriticalSectionMD;
    memset(lock, 0, sizeof(*lock));
    ooCriticalSection_Init(lock, "DebugServer::PatchLock");
    if (!__sync_bool_compare_and_swap(&sPatchLock, (ooCriticalSectionMD*)0, lock)) {
      ooCriticalSection_Destroy(lock);
      delete lock;
    }
  }
  return sPatchLock;
}

struct PatchLock {
  ooCriticalSectionMD* fLock;
  PatchLock() : fLock(patchLock()) { ooCriticalSection_Enter(fLock); }
  ~PatchLock() { ooCriticalSection_Leave(fLock); }
};

void store(u8* address, u8 value) { __atomic_store_n(address, value, __ATOMIC_RELEASE); }

// The opcode the records hold for address; false when no record covers it. Lock held.
bool coveredOpcode(u8* address, u8* out) {
  for (ooBreakpoint* record = ooDebugServer::sBreakpoints; record != 0; record = record->fNext) {
    if (record->fPatchedAddress == address) {
      *out = record->fSavedOpcode;
      return true;
    }
  }
  for (ooStepTarget* target = ooDebugServer::sStepTargets; target != 0; target = target->fNext) {
    if (target->fAddress1 == address) {
      *out = target->fSavedOpcode1;
      return true;
    }
    if (target->fAddress2 == address) {
      *out = target->fSavedOpcode2;
      return true;
    }
  }
  return false;
}

// Patches address for a new record (not yet in a list) and gives the opcode it must keep. A
// byte that is already a patch is shared: the opcode comes from the record that made it.
u8 patch(u8* address) {
  u8 byte = __atomic_load_n(address, __ATOMIC_ACQUIRE);
  if (byte != kPatchOpcode) {
    store(address, kPatchOpcode);
    return byte;
  }
  u8 saved = byte;
  coveredOpcode(address, &saved);
  return saved;
}

// A record over address has gone (already unlinked): the byte comes back unless another
// record still covers it.
void unpatch(u8* address, u8 saved) {
  u8 other;
  if (address != 0 && !coveredOpcode(address, &other) && saved != kPatchOpcode) store(address, saved);
}

void unlinkBreakpoint(ooBreakpoint* record) {
  if (record->fPrevious != 0) record->fPrevious->fNext = record->fNext;
  else ooDebugServer::sBreakpoints = record->fNext;
  if (record->fNext != 0) record->fNext->fPrevious = record->fPrevious;
  else sBreakpointsTail = record->fPrevious;
}

void deleteBreakpoint(ooBreakpoint* record) {
  unlinkBreakpoint(record);
  unpatch(record->fPatchedAddress, record->fSavedOpcode);
  delete record;
}

void deleteStepTarget(ooStepTarget* target) {
  if (target->fPrevious != 0) target->fPrevious->fNext = target->fNext;
  else ooDebugServer::sStepTargets = target->fNext;
  if (target->fNext != 0) target->fNext->fPrevious = target->fPrevious;
  else sStepTargetsTail = target->fPrevious;
  unpatch(target->fAddress1, target->fSavedOpcode1);
  unpatch(target->fAddress2, target->fSavedOpcode2);
  delete target;
}

// Every step record of the thread: its step is over or starts again elsewhere.
void removeTargets(ooThreadUnix* thread) {
  PatchLock lock;
  ooStepTarget* target = ooDebugServer::sStepTargets;
  while (target != 0) {
    ooStepTarget* next = target->fNext;
    if (target->fThread == thread) deleteStepTarget(target);
    target = next;
  }
}

// A name given as its interned String or as its UTF-8 text. Never allocates.
bool sameName(ooString* name, const char* given) {
  if ((const void*)name == (const void*)given) return true;
  if (name == 0 || given == 0) return false;
  char text[1024];
  ooString_CopyUTF8(name, text, sizeof(text));
  return ooString_GetUTFLength(name) == strlen(given) && strncmp(text, given, sizeof(text) - 1) == 0;
}

bool sameClass(const ooBreakpoint* record, u64 classID) {
  return record->fClassID[0] == (u32)classID && record->fClassID[1] == (u32)(classID >> 32);
}

// Places one record in klass (lock held): the first method of its name and signature.
void place(ooBreakpoint* record, ooClass* klass) {
  for (u32 i = 0; i < klass->fMethodCount; i++) {
    ooMethod* method = &klass->fMethods[i];
    if (method->fName != record->fMethodName) continue;
    if (record->fMethodSignature != 0 && method->fSignature != record->fMethodSignature) continue;
    ooByteCode* code = method->fByteCode;
    i32 index = -1;
    if (code != 0) index = record->fLine != 0 ? ooByteCode::LineToPC(code, (i32)record->fLine, 0) : (i32)record->fCodeIndex;
    if (code != 0 && index >= 0 && index < (i32)code->fCodeLength) {
      u8* address = code->fCode + index;
      record->fSavedOpcode = patch(address);
      record->fPatchedAddress = address;
      return;
    }
    // The location does not fit the method: the record stays in the list, never to match again.
    ooBreakpoint* next = record->fNext;
    ooBreakpoint* previous = record->fPrevious;
    memset((void*)record, 0, sizeof(*record));
    record->fNext = next;
    record->fPrevious = previous;
    return;
  }
}

void resolvePending(ooClass* klass, u64 classID) {
  PatchLock lock;
  for (ooBreakpoint* record = ooDebugServer::sBreakpoints; record != 0; record = record->fNext) {
    if (record->fPatchedAddress == 0 && classID != 0 && sameClass(record, classID)) place(record, klass);
  }
}

// Returns whether the new or found record is patched.
bool setBreakpoint(ooClass* klass, u64 classID, ooMethod* method, u32 value, bool byLine) {
  {
    PatchLock lock;
    for (ooBreakpoint* record = ooDebugServer::sBreakpoints; record != 0; record = record->fNext) {
      if (!sameClass(record, classID) || record->fMethodName != method->fName) continue;
      if (record->fMethodSignature != 0 && record->fMethodSignature != method->fSignature) continue;
      if ((byLine ? record->fLine : record->fCodeIndex) != value || (byLine && value == 0)) continue;
      if (record->fPatchedAddress != 0 && __atomic_load_n(record->fPatchedAddress, __ATOMIC_ACQUIRE) != kPatchOpcode) {
        u8* address = record->fPatchedAddress;
        // The record itself does not cover the byte while it is re-patched.
        record->fPatchedAddress = 0;
        record->fSavedOpcode = patch(address);
        record->fPatchedAddress = address;
      }
      return true;
    }
  }
  char className[256];
  char methodName[256];
  ooString_CopyUTF8(klass->fName, className, sizeof(className));
  ooString_CopyUTF8(method->fName, methodName, sizeof(methodName));
  ooDebugServer::Trace("SetBreakpoint(%s,%s,%ld,%s)\n", className, methodName, (long)value,
                       byLine ? "Linenumber" : "Offset");
  ooBreakpoint* record = new ooBreakpoint;
  memset((void*)record, 0, sizeof(*record));
  record->fClassID[0] = (u32)classID;
  record->fClassID[1] = (u32)(classID >> 32);
  record->fMethodName = method->fName;
  record->fMethodSignature = method->fSignature;
  if (byLine) record->fLine = value;
  else record->fCodeIndex = value;
  PatchLock lock;
  record->fPrevious = sBreakpointsTail;
  if (sBreakpointsTail != 0) sBreakpointsTail->fNext = record;
  else ooDebugServer::sBreakpoints = record;
  sBreakpointsTail = record;
  place(record, klass);
  return record->fPatchedAddress != 0;
}

bool ownTarget(ooThreadUnix* thread, u32 frame, u8* address) {
  PatchLock lock;
  for (ooStepTarget* target = ooDebugServer::sStepTargets; target != 0; target = target->fNext) {
    if (target->fThread != thread) continue;
    if ((target->fAddress1 == address && target->fFrame1 == frame) ||
        (target->fAddress2 == address && target->fFrame2 == frame)) {
      return true;
    }
  }
  return false;
}

bool breakpointAt(u8* address) {
  PatchLock lock;
  for (ooBreakpoint* record = ooDebugServer::sBreakpoints; record != 0; record = record->fNext) {
    if (record->fPatchedAddress == address) return true;
  }
  return false;
}

bool report(ooThreadUnix* thread) {
  if (ooBreakpoints_sReport != 0) return ooBreakpoints_sReport(thread);
  return ooDebugServer::OnBreakpointOrStep(thread);
}

// The first SINGLE_STEP request of the thread: false when it has none.
bool stepRequest(ooThreadUnix* thread, i32* depth, i32* size) {
  ooRequestSet set;
  set.fCount = 0;
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  ooEventMatch::MatchStep(&set, thread);
  if (set.fCount > 0) {
    *depth = set.fRequests[0]->fStepDepth;
    *size = set.fRequests[0]->fStepSize;
  }
  ooEventRequestGuard::Leave(&guard);
  return set.fCount > 0;
}

bool topJavaFrame(ooFrameIterator* frames) { return frames->Next(1) != 0 && frames->fFP != 0 && frames->fPC != 0; }

}  // namespace

// ---- Breakpoints

bool ooDebugServer::SetBreakpoint(ooClass* klass, ooMethod* method, u32 value, bool byLine) {
  if (klass == 0 || method == 0 || sIDTable == 0) return false;
  u64 classID = sIDTable->GetID((u32)(uintptr_t)klass);
  return setBreakpoint(klass, classID, method, value, byLine);
}

void ooDebugServer::ResolvePendingBreakpoints(ooClass* klass) {
  if (sBreakpoints == 0 || sIDTable == 0 || klass == 0) return;
  bool pending = false;
  {
    PatchLock lock;
    for (ooBreakpoint* record = sBreakpoints; record != 0 && !pending; record = record->fNext) {
      pending = record->fPatchedAddress == 0 && (record->fClassID[0] | record->fClassID[1]) != 0;
    }
  }
  if (pending) resolvePending(klass, sIDTable->GetID((u32)(uintptr_t)klass));
}

// Two requests at one location share its record: while another request still names the
// location (the one being cleared leaves the queue after this), the record and patch stay.
bool ooDebugServer::ClearBreakpoint(u64 classID, const char* methodName, const char* methodSignature, u32 value,
                                    bool byLine) {
  u32 naming = 0;
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  for (ooEventRequest* request = ooEventRequestQueue::sHead; request != 0; request = request->fNext) {
    ooMethod* method = request->fLocationMethod;
    if (!byLine && request->IsBreakpoint() && request->fLocationClass == classID && method != 0 &&
        sameName(method->fName, methodName) && (methodSignature == 0 || sameName(method->fSignature, methodSignature)) &&
        request->fLocationIndex == value) {
      naming++;
    }
  }
  ooEventRequestGuard::Leave(&guard);
  PatchLock lock;
  for (ooBreakpoint* record = sBreakpoints; record != 0; record = record->fNext) {
    if (!sameClass(record, classID) || !sameName(record->fMethodName, methodName)) continue;
    if (methodSignature != 0 && record->fMethodSignature != 0 && !sameName(record->fMethodSignature, methodSignature)) {
      continue;
    }
    if ((byLine ? record->fLine : record->fCodeIndex) != value || (byLine && value == 0)) continue;
    if (naming < 2) deleteBreakpoint(record);
    return true;
  }
  return false;
}

void ooDebugServer::ClearAllBreakpointRecords() {
  PatchLock lock;
  while (sBreakpoints != 0) deleteBreakpoint(sBreakpoints);
}

void ooDebugServer::ClearAllBreakpoints() {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  if (nameSpace == 0 || nameSpace->fDebugger == 0) return;
  ooEventRequestQueue::ClearKind(2);
  ClearAllBreakpointRecords();
}

void ooDebugServer::RefreshBreakpoints() {
  if (sIDTable == 0) return;
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  for (ooEventRequest* request = ooEventRequestQueue::sHead; request != 0; request = request->fNext) {
    if (!request->IsBreakpoint() || request->fLocationMethod == 0) continue;
    ooClass* klass = (ooClass*)(uintptr_t)sIDTable->GetObject(request->fLocationClass);
    if (klass != 0) setBreakpoint(klass, request->fLocationClass, request->fLocationMethod, request->fLocationIndex, false);
  }
  ooEventRequestGuard::Leave(&guard);
}

// ---- Reading and quickening under patches

u8 ooDebugServer::GetOriginalOpcode(u8* address, u8 opcode) {
  if (sBreakpoints == 0 && sStepTargets == 0) return __atomic_load_n(address, __ATOMIC_ACQUIRE);
  PatchLock lock;
  u8 saved;
  if (coveredOpcode(address, &saved)) return saved;
  // The patch went away since the caller read it.
  u8 now = __atomic_load_n(address, __ATOMIC_ACQUIRE);
  return now != kPatchOpcode ? now : opcode;
}

u8 ooDebugServer::UpdatePatchedOpcode(u8* address, u8 opcode) {
  if (opcode == kPatchOpcode || (sBreakpoints == 0 && sStepTargets == 0)) return opcode;
  PatchLock lock;
  bool covered = false;
  for (ooBreakpoint* record = sBreakpoints; record != 0; record = record->fNext) {
    if (record->fPatchedAddress == address) {
      record->fSavedOpcode = opcode;
      covered = true;
    }
  }
  for (ooStepTarget* target = sStepTargets; target != 0; target = target->fNext) {
    if (target->fAddress1 == address) {
      target->fSavedOpcode1 = opcode;
      covered = true;
    }
    if (target->fAddress2 == address) {
      target->fSavedOpcode2 = opcode;
      covered = true;
    }
  }
  if (covered) store(address, kPatchOpcode);
  return opcode;
}

// ---- Step records

bool ooDebugServer::AddStepTarget(ooThreadUnix* thread, u32 frame1, u8* address1, u32 frame2, u8* address2) {
  if (address1 == 0 && address2 == 0) return true;
  ooStepTarget* target = new ooStepTarget;
  memset((void*)target, 0, sizeof(*target));
  target->fThread = thread;
  target->fFrame1 = frame1;
  target->fFrame2 = frame2;
  PatchLock lock;
  if (address1 != 0) target->fSavedOpcode1 = patch(address1);
  target->fAddress1 = address1;
  if (address2 != 0 && address2 != address1) {
    target->fSavedOpcode2 = patch(address2);
    target->fAddress2 = address2;
  }
  target->fPrevious = sStepTargetsTail;
  if (sStepTargetsTail != 0) sStepTargetsTail->fNext = target;
  else sStepTargets = target;
  sStepTargetsTail = target;
  return true;
}

void ooDebugServer::RemoveStepTarget(ooThreadUnix* thread, u32 frame, u8* address) {
  PatchLock lock;
  for (ooStepTarget* target = sStepTargets; target != 0; target = target->fNext) {
    if (target->fThread != thread) continue;
    if ((target->fAddress1 == address && target->fFrame1 == frame) ||
        (target->fAddress2 == address && target->fFrame2 == frame)) {
      deleteStepTarget(target);
      return;
    }
  }
}

// ---- Stepping

u32 ooDebugServer::GetStepperAction(i32 depth, i32 size) {
  switch (depth) {
    case 0: return size == 0 ? 3 : 1;
    case 1: return size == 0 ? 3 : 4;
    case 2: return 2;
    default: return 0;
  }
}

bool ooDebugServer::IsStepComplete(ooThreadUnix* thread, ooFrameIterator* frames) {
  u32 frame = (u32)(uintptr_t)frames->fFP;
  u16 line = (u16)frames->GetLineNumber(0, 0);
  switch (thread->fStepperAction) {
    case 1: return line != thread->fStepLine || frame != thread->fStepFrame;
    case 2: return frame > thread->fStepFrame;
    case 4: return line != thread->fStepLine && frame >= thread->fStepFrame;
    case 5: return line != thread->fStepLine;
    default: return true;
  }
}

// The step check is one switch for all threads: on while any of them steps by instruction
// or line (actions 1 to 4); action 5 runs to a step record at full speed.
void ooDebugServer::SetStepperAction(ooThreadUnix* thread, u32 action) {
  ooThreadQueue::Enter();
  thread->fStepperAction = action;
  bool on = action >= 1 && action <= 4;
  for (ooThreadUnix* other = ooThreadQueue::sAllThreads.fHead; other != 0 && !on; other = other->fThreadQueue_next) {
    on = other->fStepperAction >= 1 && other->fStepperAction <= 4;
  }
  ooInterpreter_SetSingleStep(ooNameSpace::sInstance, on);
  ooThreadQueue::Leave();
}

void ooDebugServer::ComputeStepTargets(ooThreadUnix* thread, ooFrameIterator* frames, bool keepOrigin) {
  i32 depth = 0;
  i32 size = 0;
  if (!stepRequest(thread, &depth, &size)) {
    removeTargets(thread);
    SetStepperAction(thread, 0);
    return;
  }
  u32 action = GetStepperAction(depth, size);
  if (action == 0) return;
  removeTargets(thread);
  u32 frame = (u32)(uintptr_t)frames->fFP;
  if (!keepOrigin) {
    thread->fStepFrame = frame;
    thread->fStepLine = (u16)frames->GetLineNumber(0, 0);
  }
  if (action == 2) {
    ooFrameIterator outer(thread);
    if (topJavaFrame(&outer)) {
      ooMethod* callee = outer.fMethod;
      bool initializer = (callee->fFlags & (ooMethod::STATIC | ooMethod::CONSTRUCTOR)) ==
                         (ooMethod::STATIC | ooMethod::CONSTRUCTOR);
      if (outer.Next(1) && outer.fFP != 0 && outer.fPC != 0) {
        // A caller reached through a link frame (a class initializer's, a native call's) shows
        // the instruction that called out, not its return address.
        u8* target = (u8*)outer.fPC;
        if (initializer || outer.fAltPC == 0) ooByteCode::NextInstruction(&target);
        AddStepTarget(thread, (u32)(uintptr_t)outer.fFP, target, 0, 0);
        action = 5;
      }
    }
  } else if (action == 4 && frames->fMethod != 0 && frames->fMethod->fByteCode != 0) {
    u8* end = 0;
    int second = 0;
    if (ooByteCode::GetLineExit(frames->fMethod->fByteCode, 0, (u8*)frames->fPC, &end, &second) && end != 0) {
      AddStepTarget(thread, frame, end, 0, 0);
      action = 5;
    }
  }
  SetStepperAction(thread, action);
}

// Exception dispatch on the throwing thread: the handler frame is not published yet, so the
// thread's step goes on by single steps from where it began (a step ends in the handler when
// that lies at or above the step's frame). EventRequest.Set: the step starts where the
// (suspended) thread stands.
void ooDebugServer::ResetStepTargets(ooThreadUnix* thread) {
  ooDebugServer* server = sInstance;
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  if (server == 0 || !server->IsConnected() || IsDebuggerThread(0) || nameSpace == 0 || nameSpace->fDebugger == 0) {
    return;
  }
  if (thread == ooThread_GetCurrent()) {
    if (thread->fStepperAction == 0) return;
    removeTargets(thread);
    i32 depth = 0;
    i32 size = 0;
    SetStepperAction(thread, stepRequest(thread, &depth, &size) ? GetStepperAction(depth, size) : 0);
    return;
  }
  ooFrameIterator frames(thread);
  if (topJavaFrame(&frames)) ComputeStepTargets(thread, &frames, false);
}

// ---- The trap

u8 ooDebugServer::HandleTrap() {
  ooThreadUnix* thread = ooThread_GetCurrent();
  ooFrameIterator frames(thread);
  if (!topJavaFrame(&frames)) {
    u8* pc = (u8*)thread->fLinkFrameQueue->fPC;
    return GetOriginalOpcode(pc, *pc);
  }
  u8* pc = (u8*)frames.fPC;
  u8 byte = __atomic_load_n(pc, __ATOMIC_ACQUIRE);
  bool patched = byte == kPatchOpcode;
  u32 action = thread->fStepperAction;
  if (!patched && (action == 0 || action == 5 || !IsStepComplete(thread, &frames))) return byte;
  u8 opcode = patched ? GetOriginalOpcode(pc, byte) : byte;
  if (thread->fIsSystem || IsDebuggerThread(thread)) return opcode;

  u32 frame = (u32)(uintptr_t)frames.fFP;
  bool breakpoint = patched && breakpointAt(pc);
  // A step is due when the step check finds it over or the thread reaches its own step record;
  // another thread's record, or its own in another frame (recursion), is not its step end.
  bool stepDue = !patched || ownTarget(thread, frame, pc) ||
                 (action >= 1 && action <= 4 && IsStepComplete(thread, &frames));
  if (!breakpoint && !stepDue) return opcode;

  if (stepDue) {
    bool reported = report(thread);
    ComputeStepTargets(thread, &frames, !reported);
  } else {
    // A breakpoint on the way of an unfinished step: while the event is matched the thread
    // shows no step; when nothing is reported the step goes on as it was.
    thread->fStepperAction = 0;
    bool reported = report(thread);
    if (reported) ComputeStepTargets(thread, &frames, false);
    else thread->fStepperAction = action;
  }
  RefreshBreakpoints();
  return opcode;
}
