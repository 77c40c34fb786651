// Event requests: one record per EventRequest.Set, kept in creation order in one queue that
// is read and changed only inside the event-request guard. IDs count from 1 and are never
// reused. ClassMatch and ClassExclude patterns are lists; every one of them applies.
#ifndef OO_EVENT_REQUEST_H
#define OO_EVENT_REQUEST_H

#include "platform/ooTypes.h"

class ooJDWPInputStream;
class ooJDWPOutputStream;
struct ooClass;
struct ooField;
struct ooMethod;
struct ooObject;

// A class pattern of a ClassMatch or ClassExclude modifier, '.' turned into '/'.
struct ooClassPattern {
  char* fText;  // owned (operator new[])
  ooClassPattern* fNext;
};

struct ooEventRequest {
  i32 fCount;               // 0 none; n > 0 remaining; -1 expired
  u32 fCondition;           // read, not used
  u64 fThread;              // ID of the thread, 0 for none
  u32 fThreadNumber;        // the filtered thread's number, 0 for none
  u64 fClassFilter;         // read, not used
  ooClassPattern* fClassMatch;
  ooClassPattern* fClassExclude;
  u64 fLocationClass;       // non-zero: the request has a location
  ooMethod* fLocationMethod;
  u32 fLocationIndex;
  u64 fExceptionClass;
  u8 fCaught;
  u8 fUncaught;
  u8 fKind;
  u8 fSuspendPolicy;
  u64 fFieldClass;
  ooField* fField;
  i32 fStepSize;
  i32 fStepDepth;
  u32 fRequestID;
  ooEventRequest* fNext;
  ooEventRequest* fPrevious;

  bool IsBreakpoint() const { return fLocationClass != 0; }
  // The event's thread (0: none) passes the ThreadOnly or Step thread.
  bool MatchesThread(struct ooThreadUnix* thread) const;
  // The count filter of matching: not expired. Counts above 1 are counted down when the event
  // is reported (ooRequestSet::ConsumeCounts), once per event.
  bool MatchesCount() const { return fCount >= 0; }
  // Class-exclude patterns (any matching refuses) and class-match patterns (all must match).
  bool MatchesClassName(const char* name) const;
  // The count test when an event is reported: true when this occurrence is reported.
  bool CheckCount(bool consume);
  // The trace of a new request (debug-verbose only).
  void Dump() const;
  // Zeroed, the next ID; with link the request joins the queue (method events counted).
  static ooEventRequest* New(u8 kind, u8 suspendPolicy, bool link);
};

struct ooEventRequestQueue {
  static ooEventRequest* sHead;
  static ooEventRequest* sTail;
  static u32 sNextID;
  static i32 sMethodEventRequests;
  static void Remove(ooEventRequest* request);
  // The first request with the kind and ID; nothing when there is none.
  static void Clear(u8 kind, u32 id);
  // Every request of the kind; kind 0: every request.
  static void ClearKind(u8 kind);
};

// The requests one event matched, in queue order; a request beyond the last slot is left out.
const u32 kRequestSetSlots = 30;
struct ooRequestSet {
  ooEventRequest* fRequests[kRequestSetSlots];
  u32 fCount;

  ooRequestSet() : fCount(0) {}
  void Add(ooEventRequest* request) {
    if (fCount < kRequestSetSlots) fRequests[fCount++] = request;
  }
  // Applies the count test with consumption to each request once and keeps only the requests
  // this occurrence reports (in order); true when any is left.
  bool ConsumeCounts();
};

// Matchers: each adds the matching requests of the queue to the set, in queue order.
// The class filters of step and breakpoint requests are applied by the trap's hook, on the
// class of the frame where the thread stopped.
struct ooEventMatch {
  static void MatchStep(ooRequestSet* set, struct ooThreadUnix* thread);
  static void MatchBreakpoint(ooRequestSet* set, struct ooThreadUnix* thread);
  static void MatchBreakpointOrStep(ooRequestSet* set, struct ooThreadUnix* thread);
  // throwClass: the class of the throwing method, which the class patterns test.
  static void MatchException(ooRequestSet* set, struct ooThreadUnix* thread, ooClass* throwClass, ooObject* exception,
                             bool caught);
  static void MatchField(ooRequestSet* set, struct ooThreadUnix* thread, ooField* field, bool modification);
  static void MatchClassPrepare(ooRequestSet* set, struct ooThreadUnix* thread, ooClass* klass);
  // name: the unloaded class's name in slash form.
  static void MatchClassUnload(ooRequestSet* set, const char* name);
  static void MatchThread(ooRequestSet* set, struct ooThreadUnix* thread, bool start);
  static void MatchMethod(ooRequestSet* set, struct ooThreadUnix* thread, ooMethod* method, bool entry);
};

// Whether the class name (slash form) fits the pattern: "*" alone or "*suffix", "prefix*",
// "prefix*suffix", or the whole name; false when either is missing.
bool ooEventRequest_MatchClassPattern(const char* name, const char* pattern);

// Watched fields: one entry per FIELD_ACCESS or FIELD_MODIFICATION request with a field (a
// field can be there more than once). The table grows; a replaced table is kept, since the
// field instructions read it without a lock. Changed inside the event-request guard.
extern ooField** ooDebugServer_sWatchedFields;
// The number of entries: the field instructions' one test, 0 while nothing is watched.
extern volatile u32 ooDebugServer_sWatchedFieldCount;
bool ooDebugServer_IsFieldWatched(ooField* field);
void ooDebugServer_WatchField(ooField* field);
void ooDebugServer_UnwatchField(ooField* field);

// JDWP error codes the command code answers.
enum : u16 {
  kJDWPNone = 0,
  kJDWPInvalidThread = 10,
  kJDWPInvalidThreadGroup = 11,
  kJDWPThreadNotSuspended = 13,
  // An ObjectReference command naming no object: INVALID_OBJECT, not an empty success, which
  // jdb reads as the data it asked for (IsCollected alone answers true).
  kJDWPInvalidObject = 20,
  kJDWPInvalidClass = 21,
  kJDWPInvalidMethodID = 23,
  kJDWPInvalidFieldID = 25,
  kJDWPInvalidFrameID = 30,
  kJDWPTypeMismatch = 34,
  kJDWPInvalidSlot = 35,
  // The four below answer where the protocol table of this server would answer otherwise, each
  // because jdb cannot live with that answer:
  // - an unknown command or set: NOT_IMPLEMENTED, not an empty success (which jdb reads as
  //   data it then lacks, and aborts) nor no reply (which it waits for for ever);
  kJDWPNotImplemented = 99,
  // - a packet shorter than its command's arguments: ILLEGAL_ARGUMENT before anything is done,
  //   not a command run on bytes left over from an earlier packet;
  kJDWPIllegalArgument = 103,
  // - a Java exception in a command: INTERNAL for that command, not a connection closed under
  //   the debugger (and every later command refused).
  kJDWPInternal = 113,
  kJDWPAlreadyInvoking = 502,
  kJDWPInvalidIndex = 503,
  kJDWPInvalidString = 506,
  kJDWPInvalidArray = 508,
  kJDWPNativeMethod = 511,
  // Not a JDWP code: the command was handed to a thread, which replies itself.
  kJDWPReplyLater = 0xFFFF,
};

// EventRequest commands; each answers a JDWP error code.
u16 ooEventRequest_Set(ooJDWPInputStream* in, ooJDWPOutputStream* out);
u16 ooEventRequest_Clear(ooJDWPInputStream* in);
u16 ooEventRequest_ClearAllBreakpoints();

// Whether a method or field record belongs to the class, one of its superclasses or one of
// the interfaces they implement (IDs are record addresses: anything else is refused).
bool ooDebug_IsMethodOf(ooClass* klass, ooMethod* method);
bool ooDebug_IsFieldOf(ooClass* klass, ooField* field);

#endif
