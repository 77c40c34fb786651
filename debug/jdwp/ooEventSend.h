// Composite event packets (command set 64, command 100), one per reported event: the suspend
// policy of the matched requests, then one entry per request in set order. The set senders
// run on the event's thread inside the event-request guard and send what the set holds (its
// counts already applied).
#ifndef OO_EVENT_SEND_H
#define OO_EVENT_SEND_H

#include "platform/ooTypes.h"

class ooTransport;
struct ooClass;
struct ooField;
struct ooMethod;
struct ooObject;
struct ooRequestSet;
struct ooThreadUnix;

struct ooEventSend {
  // 2 when any request suspends all, else 1 when any suspends its thread, else 0.
  static u8 getSuspendPolicy(ooRequestSet* set);
  static void sendEvent_Thread(ooTransport* transport, ooRequestSet* set, ooThreadUnix* thread, bool isStart);
  static void sendEvent_Method(ooTransport* transport, ooRequestSet* set, ooThreadUnix* thread, ooMethod* method,
                               u32 index, bool isEntry);
  // valueAddress: the new value where the interpreter holds it (a modification), else 0.
  static void sendEvent_Field(ooTransport* transport, ooRequestSet* set, ooThreadUnix* thread, ooObject* object,
                              ooField* field, const void* valueAddress);
  // catchMethod 0: an uncaught exception (zero catch location).
  static void sendEvent_Exception(ooTransport* transport, ooRequestSet* set, ooThreadUnix* thread,
                                  ooMethod* throwMethod, i32 throwIndex, ooMethod* catchMethod, i32 catchIndex,
                                  ooObject* exception);
  static void sendEvent_ClassPrepare(ooTransport* transport, ooRequestSet* set, ooThreadUnix* thread, ooClass* klass);
  // signature: the unloaded class's signature ("Ljava/lang/String;", "[I").
  static void sendEvent_ClassUnload(ooTransport* transport, ooRequestSet* set, const char* signature);
  // The calling thread at its top Java frame.
  static void sendEvent_BreakpointOrStep(ooTransport* transport, ooRequestSet* set);
};

#endif
