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

// A class pattern of a ClassMatch or ClassExclude modifier, '.' turned into '/'.
struct ooClassPattern {
  char* fText;  // owned (operator new[])
  ooClassPattern* fNext;
};

struct ooEventRequest {
  i32 fCount;               // 0 none; n > 0 remaining; -1 expired
  u32 fCondition;           // read, not used
  u64 fThread;              // ID of the thread, 0 for none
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
};

// Matchers: each adds the matching requests of the queue to the set, in queue order.
struct ooEventMatch {
  static void MatchStep(ooRequestSet* set, struct ooThreadUnix* thread);
};

// Watched fields: used slots 0..n-1, slot n is 0.
const u32 kWatchedFieldSlots = 50;
extern ooField* ooDebugServer_sWatchedFields[kWatchedFieldSlots];
void ooDebugServer_UnwatchField(ooField* field);

// JDWP error codes the command code answers.
enum : u16 {
  kJDWPNone = 0,
  kJDWPInvalidThread = 10,
  kJDWPInvalidThreadGroup = 11,
  kJDWPThreadNotSuspended = 13,
  kJDWPInvalidObject = 20,
  kJDWPInvalidClass = 21,
  kJDWPInvalidMethodID = 23,
  kJDWPInvalidFieldID = 25,
  kJDWPInvalidFrameID = 30,
  kJDWPTypeMismatch = 34,
  kJDWPNotImplemented = 99,
  kJDWPIllegalArgument = 103,
  kJDWPInternal = 113,
  kJDWPInvalidString = 506,
  kJDWPInvalidArray = 508,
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
