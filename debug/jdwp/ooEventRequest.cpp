// Event requests; see the header. The queue is touched only inside the event-request guard.
#include "debug/jdwp/ooEventRequest.h"

#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "debug/jdwp/ooDebugServer.h"
#include "debug/jdwp/ooJDWPPacket.h"
#include "debug/jdwp/ooJDWPValue.h"
#include "engine/ooFrameIterator.h"
#include "objects/ooString.h"
#include "objects/ooObject.h"
#include "threads/ooThreadRecord.h"

// Turns the debugger's EventRequest commands into queued records and finds the ones an event fits.
// ooEventRequest_Set reads a request completely before it enters the guard, then watches its
// field, links it and has breakpoints or step targets placed. The matchers walk the queue from
// sHead, test kind, thread and count plus their own filters, and fill an ooRequestSet; its
// ConsumeCounts then decides which requests this occurrence reports. Removing a request undoes its
// field watch, its share of the method-event mode and its links. The matchers take no lock
// themselves, so the caller must hold the guard.
ooEventRequest* ooEventRequestQueue::sHead;
ooEventRequest* ooEventRequestQueue::sTail;
// The last ID given out; New increments before it assigns, so the first request gets 1.
u32 ooEventRequestQueue::sNextID;
// Linked METHOD_ENTRY and METHOD_EXIT requests together; the name space's method-event mode is on
// while this is above 0.
i32 ooEventRequestQueue::sMethodEventRequests;
ooField** ooDebugServer_sWatchedFields;
volatile u32 ooDebugServer_sWatchedFieldCount;
// Slots allocated in the current table, of which the first ooDebugServer_sWatchedFieldCount are in
// use.
static u32 sWatchedFieldCapacity;

// JDWP event kinds. They are compared with the raw byte of the packet, so the values must stay
// those of the protocol; 0 is free to mean every kind in ClearKind.
enum { kKindSingleStep = 1, kKindBreakpoint = 2, kKindException = 4, kKindThreadStart = 6, kKindThreadDeath = 7,
       kKindClassPrepare = 8, kKindClassUnload = 9, kKindFieldAccess = 20, kKindFieldModification = 21,
       kKindMethodEntry = 40, kKindMethodExit = 41 };

static bool isMethodKind(u8 kind) { return kind == kKindMethodEntry || kind == kKindMethodExit; }

// Appends at the tail, which keeps creation order. The kind must already be set, since it decides
// whether the request counts as a method event; only the step from 0 to 1 switches the mode on.
static void link(ooEventRequest* request) {
  if (isMethodKind(request->fKind) && ++ooEventRequestQueue::sMethodEventRequests == 1) {
    ooNameSpace::SetMethodEventMode(ooNameSpace::sInstance, true);
  }
  request->fPrevious = ooEventRequestQueue::sTail;
  request->fNext = 0;
  if (ooEventRequestQueue::sTail != 0) ooEventRequestQueue::sTail->fNext = request;
  else ooEventRequestQueue::sHead = request;
  ooEventRequestQueue::sTail = request;
}

// The zeroed record means no count, no thread filter, no location and no patterns. With linkIt
// false it is private to the caller, who must either link it or release it through destroy with
// linked false.
ooEventRequest* ooEventRequest::New(u8 kind, u8 suspendPolicy, bool linkIt) {
  ooEventRequest* request = new ooEventRequest;
  memset(request, 0, sizeof(*request));
  request->fRequestID = ++ooEventRequestQueue::sNextID;
  request->fKind = kind;
  request->fSuspendPolicy = suspendPolicy;
  if (linkIt) link(request);
  return request;
}

static void freePatterns(ooClassPattern* pattern) {
  while (pattern != 0) {
    // The successor is read first because the pattern holding it is deleted two lines further on.
    ooClassPattern* next = pattern->fNext;
    delete[] pattern->fText;
    delete pattern;
    pattern = next;
  }
}

bool ooDebugServer_IsFieldWatched(ooField* field) {
  ooField** table = ooDebugServer_sWatchedFields;
  u32 count = ooDebugServer_sWatchedFieldCount;
  for (u32 i = 0; i < count; i++) {
    if (table[i] == field) return true;
  }
  return false;
}

void ooDebugServer_WatchField(ooField* field) {
  u32 count = ooDebugServer_sWatchedFieldCount;
  // Also true on the first call, when both are 0. The capacity goes 0, 50, 100, 200 and so on.
  if (count == sWatchedFieldCapacity) {
    u32 capacity = sWatchedFieldCapacity == 0 ? 50 : sWatchedFieldCapacity * 2;
    ooField** table = new ooField*[capacity];
    if (count != 0) memcpy(table, ooDebugServer_sWatchedFields, count * sizeof(ooField*));
    // The new table is filled before it is published, so the entries already counted are found in
    // either table.
    __atomic_store_n(&ooDebugServer_sWatchedFields, table, __ATOMIC_RELEASE);
    sWatchedFieldCapacity = capacity;
  }
  // The entry goes in before the count that covers it is raised; the other order would show a
  // reader a slot not yet filled.
  ooDebugServer_sWatchedFields[count] = field;
  __atomic_store_n(&ooDebugServer_sWatchedFieldCount, count + 1, __ATOMIC_RELEASE);
}

// Takes out one entry only. With two requests on the same field it stays watched until the second
// one is removed too; a field not in the table changes nothing.
void ooDebugServer_UnwatchField(ooField* field) {
  u32 used = ooDebugServer_sWatchedFieldCount;
  ooField** table = ooDebugServer_sWatchedFields;
  for (u32 i = 0; i < used; i++) {
    if (table[i] != field) continue;
    // Closes the gap: with 5 entries and a hit at index 1, the 3 pointers at 2 to 4 move to 1 to
    // 3, the count becomes 4 and slot 4 is cleared.
    memmove(&table[i], &table[i + 1], (used - i - 1) * sizeof(ooField*));
    __atomic_store_n(&ooDebugServer_sWatchedFieldCount, used - 1, __ATOMIC_RELEASE);
    table[used - 1] = 0;
    return;
  }
}

// An unlinked request (one whose modifiers could not be read) only has its memory released.
static void destroy(ooEventRequest* request, bool linked) {
  if (linked) {
    // The same condition under which ooEventRequest_Set watches the field, so each watch is paired
    // with one unwatch.
    if ((request->fKind == kKindFieldAccess || request->fKind == kKindFieldModification) && request->fField != 0) {
      ooDebugServer_UnwatchField(request->fField);
    }
    // The counterpart of link: the mode goes off when the last method request leaves.
    if (isMethodKind(request->fKind) && --ooEventRequestQueue::sMethodEventRequests == 0) {
      ooNameSpace::SetMethodEventMode(ooNameSpace::sInstance, false);
    }
    // A missing neighbour means the request stood at that end of the queue, so the head or tail
    // moves instead.
    if (request->fPrevious != 0) request->fPrevious->fNext = request->fNext;
    else ooEventRequestQueue::sHead = request->fNext;
    if (request->fNext != 0) request->fNext->fPrevious = request->fPrevious;
    else ooEventRequestQueue::sTail = request->fPrevious;
  }
  freePatterns(request->fClassMatch);
  freePatterns(request->fClassExclude);
  delete request;
}

// Frees the record, so a caller walking the queue must read fNext beforehand or stop. The guard
// must already be held.
void ooEventRequestQueue::Remove(ooEventRequest* request) { destroy(request, true); }

void ooEventRequestQueue::Clear(u8 kind, u32 id) {
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  for (ooEventRequest* request = sHead; request != 0; request = request->fNext) {
    if (request->fKind == kind && request->fRequestID == id) {
      ooMethod* method = request->fLocationMethod;
      // The breakpoint record is cleared before Remove, because the location is read from the
      // request that Remove frees. The final false selects by code index, not by line.
      if (request->IsBreakpoint() && method != 0) {
        ooDebugServer::ClearBreakpoint(request->fLocationClass, ooString_EnsureUTF8(method->fName),
                                       ooString_EnsureUTF8(method->fSignature), request->fLocationIndex, false);
      }
      Remove(request);
      // Needed for more than speed: the loop's step would read fNext from the freed request.
      break;
    }
  }
  ooEventRequestGuard::Leave(&guard);
}

// Removes requests only; unlike Clear it leaves the breakpoint records of their locations alone.
void ooEventRequestQueue::ClearKind(u8 kind) {
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  ooEventRequest* request = sHead;
  while (request != 0) {
    ooEventRequest* next = request->fNext;
    if (kind == 0 || request->fKind == kind) Remove(request);
    request = next;
  }
  ooEventRequestGuard::Leave(&guard);
}

// ---- Matching

bool ooEventRequest_MatchClassPattern(const char* name, const char* pattern) {
  if (name == 0 || pattern == 0) return false;
  const char* star = strchr(pattern, '*');
  // Only the first star is a wildcard; a second one is compared as an ordinary character.
  if (star == 0) return strcmp(name, pattern) == 0;
  size_t nameLength = strlen(name);
  size_t prefixLength = (size_t)(star - pattern);
  const char* suffix = star + 1;
  size_t suffixLength = strlen(suffix);
  // Keeps prefix and suffix from sharing characters: "ab*ba" does not fit "aba", since 2 + 2 is
  // more than 3, although both ends would compare equal.
  if (prefixLength + suffixLength > nameLength) return false;
  return strncmp(name, pattern, prefixLength) == 0 && strcmp(name + nameLength - suffixLength, suffix) == 0;
}

// Compares thread numbers, not the ID in fThread. A request without a thread filter, or an event
// without a thread, passes.
bool ooEventRequest::MatchesThread(ooThreadUnix* thread) const {
  return fThreadNumber == 0 || thread == 0 || thread->fThreadNumber == fThreadNumber;
}

// Exclusions come first and win. A missing name fits no pattern, so it passes the exclusions but
// fails as soon as there is one class-match pattern.
bool ooEventRequest::MatchesClassName(const char* name) const {
  for (ooClassPattern* pattern = fClassExclude; pattern != 0; pattern = pattern->fNext) {
    if (ooEventRequest_MatchClassPattern(name, pattern->fText)) return false;
  }
  for (ooClassPattern* pattern = fClassMatch; pattern != 0; pattern = pattern->fNext) {
    if (!ooEventRequest_MatchClassPattern(name, pattern->fText)) return false;
  }
  return true;
}

// With a count of 3, consuming calls answer false (3 to 2), false (2 to 1), then true (1 to -1),
// and false from then on. A count of 0 answers true every time and is not changed.
bool ooEventRequest::CheckCount(bool consume) {
  if (fCount > 1) {
    if (consume) fCount--;
    return false;
  }
  if (fCount == 1) {
    if (consume) fCount = -1;
    return true;
  }
  return fCount == 0;
}

// Compacts in place; kept never runs ahead of i. For counts 2, 0 and 1 the first request is
// dropped and now stands at 1, the other two stay and the last becomes -1. The set holds plain
// pointers, so no request in it may be removed while it is in use.
bool ooRequestSet::ConsumeCounts() {
  u32 kept = 0;
  for (u32 i = 0; i < fCount; i++) {
    if (fRequests[i]->CheckCount(true)) fRequests[kept++] = fRequests[i];
  }
  fCount = kept;
  return kept != 0;
}

// The filters every matcher applies: kind, thread and count.
static bool passes(ooEventRequest* request, u8 kind, ooThreadUnix* thread) {
  // The count is only tested here: a request with 3 left still matches, and ConsumeCounts counts
  // it down later.
  return request->fKind == kind && request->MatchesThread(thread) && request->MatchesCount();
}

void ooEventMatch::MatchStep(ooRequestSet* set, ooThreadUnix* thread) {
  for (ooEventRequest* request = ooEventRequestQueue::sHead; request != 0; request = request->fNext) {
    if (passes(request, kKindSingleStep, thread)) set->Add(request);
  }
}

static const char* className(ooClass* klass) {
  return klass != 0 && klass->fName != 0 ? ooString_EnsureUTF8(klass->fName) : 0;
}

void ooEventMatch::MatchBreakpoint(ooRequestSet* set, ooThreadUnix* thread) {
  ooFrameIterator frames(thread);
  // Without a Java frame there is no location to compare, and the set stays as it was.
  if (!frames.NextJavaFrame(1) || frames.fMethod == 0) return;
  ooMethod* method = frames.fMethod;
  i32 pc = frames.GetPC(0);
  for (ooEventRequest* request = ooEventRequestQueue::sHead; request != 0; request = request->fNext) {
    // The kind alone is not enough: the request must also carry a location, and both method and
    // code index must equal the frame's.
    if (passes(request, kKindBreakpoint, thread) && request->IsBreakpoint() && request->fLocationMethod == method &&
        (i32)request->fLocationIndex == pc) {
      set->Add(request);
    }
  }
}

void ooEventMatch::MatchBreakpointOrStep(ooRequestSet* set, ooThreadUnix* thread) {
  u32 before = set->fCount;
  MatchStep(set, thread);
  // Breakpoint requests are looked at only when no step request was added, so one stop is not
  // matched as both.
  if (set->fCount == before) MatchBreakpoint(set, thread);
}

void ooEventMatch::MatchException(ooRequestSet* set, ooThreadUnix* thread, ooClass* throwClass, ooObject* exception,
                                  bool caught) {
  const char* name = className(throwClass);
  for (ooEventRequest* request = ooEventRequestQueue::sHead; request != 0; request = request->fNext) {
    if (!passes(request, kKindException, thread)) continue;
    // Equal flags filter nothing. With caught 1 and uncaught 0, a caught exception passes and an
    // uncaught one is skipped; with 0 and 1 it is the reverse.
    if (request->fCaught != request->fUncaught && (caught ? request->fUncaught : request->fCaught)) continue;
    ooClass* filter = (ooClass*)(uintptr_t)ooDebugServer::sIDTable->GetObject(request->fExceptionClass);
    // The class test is skipped when the filter resolves to 0 or there is no exception object;
    // subclasses of the filter class pass.
    if (filter != 0 && exception != 0 && !ooObject::InstanceOf(exception, filter)) continue;
    // Here a throwing class without a name passes every pattern, unlike in the class-prepare and
    // method matchers.
    if (name != 0 && !request->MatchesClassName(name)) continue;
    set->Add(request);
  }
}

void ooEventMatch::MatchField(ooRequestSet* set, ooThreadUnix* thread, ooField* field, bool modification) {
  u8 kind = modification ? kKindFieldModification : kKindFieldAccess;
  for (ooEventRequest* request = ooEventRequestQueue::sHead; request != 0; request = request->fNext) {
    if (passes(request, kind, thread) && request->fField == field) set->Add(request);
  }
}

void ooEventMatch::MatchClassPrepare(ooRequestSet* set, ooThreadUnix* thread, ooClass* klass) {
  const char* name = className(klass);
  for (ooEventRequest* request = ooEventRequestQueue::sHead; request != 0; request = request->fNext) {
    if (passes(request, kKindClassPrepare, thread) && request->MatchesClassName(name)) set->Add(request);
  }
}

void ooEventMatch::MatchClassUnload(ooRequestSet* set, const char* name) {
  for (ooEventRequest* request = ooEventRequestQueue::sHead; request != 0; request = request->fNext) {
    // Thread 0 makes a thread filter pass, as this event comes without a thread.
    if (passes(request, kKindClassUnload, 0) && request->MatchesClassName(name)) set->Add(request);
  }
}

void ooEventMatch::MatchThread(ooRequestSet* set, ooThreadUnix* thread, bool start) {
  u8 kind = start ? kKindThreadStart : kKindThreadDeath;
  for (ooEventRequest* request = ooEventRequestQueue::sHead; request != 0; request = request->fNext) {
    if (passes(request, kind, thread)) set->Add(request);
  }
}

void ooEventMatch::MatchMethod(ooRequestSet* set, ooThreadUnix* thread, ooMethod* method, bool entry) {
  if (method == 0 || method->fClass == 0) return;
  const char* name = className(method->fClass);
  u8 kind = entry ? kKindMethodEntry : kKindMethodExit;
  for (ooEventRequest* request = ooEventRequestQueue::sHead; request != 0; request = request->fNext) {
    if (passes(request, kind, thread) && request->MatchesClassName(name)) set->Add(request);
  }
}

// ---- Member checks

static bool classHasMethod(ooClass* klass, ooMethod* method) {
  // The member may be any address the debugger sent, so it is only compared with the bounds of the
  // class's array and not dereferenced.
  if (klass == 0 || klass->fMethods == 0 || method < klass->fMethods || method >= klass->fMethods + klass->fMethodCount) {
    return false;
  }
  // Within the array the address must also be the start of a record: if records took 40 bytes,
  // offset 80 would pass and 50 would not.
  return ((uintptr_t)method - (uintptr_t)klass->fMethods) % sizeof(ooMethod) == 0;
}

static bool classHasField(ooClass* klass, ooField* field) {
  if (klass == 0 || klass->fFields == 0 || field < klass->fFields || field >= klass->fFields + klass->fFieldCount) {
    return false;
  }
  return ((uintptr_t)field - (uintptr_t)klass->fFields) % sizeof(ooField) == 0;
}

// Superclasses and the interfaces of each, depth-first; interface lists are read only once the
// class's layout has its interface classes.
static bool searchHierarchy(ooClass* klass, void* member, bool method, int depth) {
  // Superclass steps and interface nesting share the limit of 64, which also ends the search
  // should the links form a cycle. Interfaces of the class at depth 2 are searched from depth 3.
  for (ooClass* at = klass; at != 0 && depth < 64; depth++) {
    if (method ? classHasMethod(at, (ooMethod*)member) : classHasField(at, (ooField*)member)) return true;
    if ((at->fInternal & ooClass::RELATEDLOADED) != 0 && at->fInterfaceClasses != 0) {
      for (u32 i = 0; i < at->fInterfaceCount; i++) {
        if (searchHierarchy(at->fInterfaceClasses[i], member, method, depth + 1)) return true;
      }
    }
    // Without the flag the superclass is not followed either, so only the class's own records
    // count.
    if ((at->fInternal & ooClass::RELATEDLOADED) == 0) break;
    at = at->fSuperClass;
  }
  return false;
}

bool ooDebug_IsMethodOf(ooClass* klass, ooMethod* method) { return method != 0 && searchHierarchy(klass, method, true, 0); }

bool ooDebug_IsFieldOf(ooClass* klass, ooField* field) { return field != 0 && searchHierarchy(klass, field, false, 0); }

// ---- EventRequest commands

static void addPattern(ooClassPattern** list, char* text) {
  for (char* p = text; *p != 0; p++) {
    if (*p == '.') *p = '/';
  }
  ooClassPattern* pattern = new ooClassPattern;
  pattern->fText = text;
  pattern->fNext = 0;
  while (*list != 0) list = &(*list)->fNext;
  *list = pattern;
}

static const char* kindName(u8 kind) {
  static const struct {
    u8 fKind;
    const char* fName;
  } kNames[] = {{100, "VM_DISCONNECTED"}, {41, "METHOD_EXIT"}, {30, "EXCEPTION_CATCH"}, {5, "USER_DEFINED"},
                {40, "METHOD_ENTRY"}, {99, "VM_DEATH"}, {9, "CLASS_UNLOAD"}, {8, "CLASS_PREPARE"},
                {1, "SINGLE_STEP"}, {21, "FIELD_MODIFICATION"}, {10, "CLASS_LOAD"}, {6, "THREAD_START"},
                {3, "FRAME_POP"}, {90, "VM_INIT"}, {2, "BREAKPOINT"}, {7, "THREAD_END"}, {20, "FIELD_ACCESS"},
                {4, "EXCEPTION"}};
  for (u32 i = 0; i < sizeof(kNames) / sizeof(kNames[0]); i++) {
    if (kNames[i].fKind == kind) return kNames[i].fName;
  }
  return "UNKNOWN";
}

static const char* orUnknown(ooString* name) { return name != 0 ? ooString_EnsureUTF8(name) : "unknown"; }

// Shows only the first pattern of a list. "*" stands for an empty list, so for ClassExclude it
// means that nothing is excluded.
static const char* patternText(ooClassPattern* pattern) { return pattern != 0 ? pattern->fText : "*"; }

void ooEventRequest::Dump() const {
  ooDebugServer::Trace("%s RequestID=%d, SuspendPolicy=%d\n", kindName(fKind), (int)fRequestID, (int)fSuspendPolicy);
  if (fKind == kKindBreakpoint || fKind == kKindException || fKind == kKindClassPrepare) ooDebugServer::Trace("\n\t-> ");
  if (fKind == kKindBreakpoint) {
    ooDebugServer::Trace("IsBreakpoint=%s \n", IsBreakpoint() ? "true" : "false");
    ooClass* klass = fLocationMethod != 0 ? fLocationMethod->fClass : 0;
    ooDebugServer::Trace("%s.%s (%d)\n", klass != 0 ? orUnknown(ooClass::GetSimpleName(klass)) : "unknown",
                         fLocationMethod != 0 ? orUnknown(fLocationMethod->fName) : "unknown", (int)fLocationIndex);
  } else if (fKind == kKindSingleStep) {
    ooDebugServer::Trace("%s (%s)\n", fStepDepth == 0 ? "STEP_INTO" : fStepDepth == 1 ? "STEP_OVER" : "STEP_OUT",
                         fStepSize == 0 ? "INSTR" : "LINE");
  } else if (fKind == kKindException || fKind == kKindClassPrepare) {
    ooDebugServer::Trace("ClassMatch=%s, ClassExclude=%s\n", patternText(fClassMatch), patternText(fClassExclude));
  }
}

// Every modifier is read before the request joins the queue: a short packet, an unknown
// modifier kind or a member that is not the named class's leaves no request behind.
u16 ooEventRequest_Set(ooJDWPInputStream* in, ooJDWPOutputStream* out) {
  u8 kind = (u8)in->ReadByte();
  u8 policy = (u8)in->ReadByte();
  i32 modifiers = in->ReadCount(1);
  // Returns before a request exists, so there is no ID or memory to give back.
  if (in->Failed() || modifiers < 0) return kJDWPIllegalArgument;
  ooEventRequest* request = ooEventRequest::New(kind, policy, false);
  ooObjectIDTable* table = ooDebugServer::sIDTable;
  ooThreadUnix* stepThread = 0;  // of a Step modifier: its targets are computed once queued
  u16 error = kJDWPNone;
  // Stops at the first error or short read; what was stored until then is discarded with the
  // request below.
  for (i32 i = 0; i < modifiers && error == kJDWPNone && !in->Failed(); i++) {
    u8 modKind = (u8)in->ReadByte();
    switch (modKind) {
      case 1: request->fCount = in->ReadInt(); break;
      // The value has to be read even though no filter uses it, or the next modifier would start
      // at the wrong byte.
      case 2: request->fCondition = (u32)in->ReadInt(); break;
      case 3: {
        // A thread that is gone (or no thread) would filter nothing: refused.
        ooThreadUnix* thread = in->ReadThread();
        if (!in->Failed() && thread == 0) {
          error = kJDWPInvalidThread;
          break;
        }
        request->fThread = table->GetThreadID(thread);
        request->fThreadNumber = thread != 0 ? thread->fThreadNumber : 0;
        break;
      }
      case 4: request->fClassFilter = (u64)in->ReadLong(); break;
      case 5: addPattern(&request->fClassMatch, in->ReadString()); break;
      case 6: addPattern(&request->fClassExclude, in->ReadString()); break;
      case 7: {
        ooClass* klass;
        u32 methodID;
        u64 index = in->ReadLocation(&klass, &methodID);
        if (in->Failed()) break;
        // The ID is a record address chosen by the debugger. It must be proved to belong to the
        // class before it is stored, because Dump and Clear read the method through it.
        if (!ooDebug_IsMethodOf(klass, (ooMethod*)(uintptr_t)methodID)) {
          error = kJDWPInvalidMethodID;
          break;
        }
        request->fLocationClass = table->GetID((u32)(uintptr_t)klass);
        request->fLocationMethod = (ooMethod*)(uintptr_t)methodID;
        // The location's 64-bit index is kept in 32 bits, the width MatchBreakpoint compares with
        // the frame's pc.
        request->fLocationIndex = (u32)index;
        break;
      }
      case 8: {
        ooClass* klass = in->ReadClass();
        request->fExceptionClass = table->GetID((u32)(uintptr_t)klass);
        request->fCaught = in->ReadBoolean();
        request->fUncaught = in->ReadBoolean();
        break;
      }
      case 9: {
        ooClass* klass = in->ReadClass();
        ooField* field = (ooField*)(uintptr_t)(u32)in->ReadInt();
        if (in->Failed()) break;
        if (!ooDebug_IsFieldOf(klass, field)) {
          error = kJDWPInvalidFieldID;
          break;
        }
        request->fFieldClass = table->GetID((u32)(uintptr_t)klass);
        request->fField = field;
        break;
      }
      case 10: {
        ooThreadUnix* thread = in->ReadThread();
        request->fStepSize = in->ReadInt();
        request->fStepDepth = in->ReadInt();
        // Tested after size and depth have been read, so that a packet too short for them counts
        // as a failed read and not as a bad thread.
        if (!in->Failed() && thread == 0) {
          error = kJDWPInvalidThread;
          break;
        }
        request->fThread = table->GetThreadID(thread);
        request->fThreadNumber = thread != 0 ? thread->fThreadNumber : 0;
        stepThread = thread;
        break;
      }
      // The length of an unknown modifier is not known, so nothing after it could be read.
      default: error = kJDWPIllegalArgument; break;
    }
  }
  if (error == kJDWPNone && in->Failed()) error = kJDWPIllegalArgument;
  if (error != kJDWPNone) {
    // The ID was never sent to the debugger, so the next request may have it.
    --ooEventRequestQueue::sNextID;
    // Must be false: both links of this request are 0, so unlinking it would set head and tail to
    // 0 and lose the whole queue.
    destroy(request, false);
    return error;
  }
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  // Watching and linking happen under one guard, so no other guard holder sees the request without
  // its watch.
  if (request->fField != 0 && (kind == kKindFieldAccess || kind == kKindFieldModification)) {
    ooDebugServer_WatchField(request->fField);
  }
  link(request);
  ooEventRequestGuard::Leave(&guard);
  // Placed after linking, because patches are set for the requests found with a location; the same
  // holds for the step targets, which are chosen from the thread's queued requests.
  if (kind == kKindBreakpoint) ooDebugServer::RefreshBreakpoints();
  if (stepThread != 0) ooDebugServer::ResetStepTargets(stepThread);
  ooDebugServer::Trace("-------------------------------------------\nNEW EVENTREQUEST: \n");
  request->Dump();
  ooDebugServer::Trace("-------------------------------------------\n");
  // The debugger must send this ID together with the same kind to clear the request.
  out->WriteInt((i32)request->fRequestID);
  return kJDWPNone;
}

// Answers success also when no request has that kind and ID; only a short packet is an error.
u16 ooEventRequest_Clear(ooJDWPInputStream* in) {
  u8 kind = (u8)in->ReadByte();
  u32 id = (u32)in->ReadInt();
  if (in->Failed()) return kJDWPIllegalArgument;
  ooEventRequestQueue::Clear(kind, id);
  return kJDWPNone;
}

u16 ooEventRequest_ClearAllBreakpoints() {
  // ClearKind does not touch breakpoint records, so they need this call of their own.
  ooDebugServer::ClearAllBreakpoints();
  ooEventRequestQueue::ClearKind(kKindBreakpoint);
  return kJDWPNone;
}
