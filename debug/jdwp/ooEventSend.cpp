// Composite event packets; see the header.
#include "debug/jdwp/ooEventSend.h"

#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "debug/jdwp/ooDebugServer.h"
#include "debug/jdwp/ooEventRequest.h"
#include "debug/jdwp/ooJDWPPacket.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooInterpreter.h"
#include "engine/ooLinkFrame.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"

namespace {

// A null class, or one without a name, gives an empty string instead of a null pointer.
const char* nameOf(ooClass* klass) {
  return klass != 0 && klass->fName != 0 ? ooString_EnsureUTF8(klass->fName) : "";
}

// The JDWP type tag: 1 for a class, 2 for an interface, 3 for an array. The array test comes
// first, so an array is 3 whatever IsInterface would say; a null class counts as 1.
u8 typeTag(ooClass* klass) {
  if (klass == 0) return 1;
  if (klass->IsArray()) return 3;
  return klass->IsInterface() ? 2 : 1;
}

// The header of a composite packet: policy and entry count.
void begin(ooJDWPPacket* packet, ooRequestSet* set) {
  // These five bytes follow the packet header. The count is written before the entries, so a
  // sender must then write exactly fCount of them, and the set must not change in between.
  packet->fOutput.WriteByte((i8)ooEventSend::getSuspendPolicy(set));
  packet->fOutput.WriteInt((i32)set->fCount);
}

// The five bytes that start an entry: the event kind, then the ID of the request that asked for
// it. The event's own data must follow directly, in the order JDWP sets for that kind.
void entry(ooJDWPPacket* packet, u8 kind, ooEventRequest* request) {
  packet->fOutput.WriteByte((i8)kind);
  packet->fOutput.WriteInt((i32)request->fRequestID);
}

// The top Java frame of the calling thread: its method and code index; false without one.
bool topFrame(ooThreadUnix* thread, ooMethod** outMethod, i32* outIndex) {
  ooFrameIterator frames(thread);
  // The out parameters are left untouched on this path, so a caller must test the result or set
  // them beforehand.
  if (!frames.NextJavaFrame(1) || frames.fMethod == 0) return false;
  *outMethod = frames.fMethod;
  // A negative pc has no code index to report and becomes 0.
  i32 pc = frames.GetPC(0);
  *outIndex = pc < 0 ? 0 : pc;
  return true;
}

// The location where the thread is now executing, or the 21 zero bytes of an empty location when
// it has no Java frame.
void writeTopLocation(ooJDWPOutputStream* out, ooThreadUnix* thread) {
  ooMethod* method;
  i32 index;
  if (topFrame(thread, &method, &index)) out->WriteLocation(method->fClass, method, (u32)index);
  else out->WriteLocation(0, 0, 0);
}

// For a method already known to the caller, with no stack walk. A null method gives the empty
// location, and a negative index is sent as 0.
void writeMethodLocation(ooJDWPOutputStream* out, ooMethod* method, i32 index) {
  if (method == 0) out->WriteLocation(0, 0, 0);
  else out->WriteLocation(method->fClass, method, (u32)(index < 0 ? 0 : index));
}

// The new value of a field at the interpreter's address, tagged by the field's descriptor.
void writeNewValue(ooJDWPOutputStream* out, ooField* field, const void* address) {
  const char* descriptor = ooString_EnsureUTF8(field->fSignature);
  // Reads one 32-bit stack word, enough for the narrow types and references. The casts below cut
  // it down: for 'B' a word of 0xFFFFFFFE goes out as the byte FE, which is -2. The J and D cases
  // ignore it and read the address again as a wide value.
  u32 word = *(const u32*)address;
  switch (descriptor != 0 ? descriptor[0] : 0) {
    case 'B': out->WriteByte((i8)word, true); break;
    case 'C': out->WriteChar((u16)word, true); break;
    case 'S': out->WriteShort((i16)word, true); break;
    case 'I': out->WriteInt((i32)word, true); break;
    // Any nonzero word is sent as 1.
    case 'Z': out->WriteBoolean(word != 0, true); break;
    case 'F': {
      float value;
      // The word holds the float's bit pattern, so it is copied; a cast would convert the
      // integer's value instead.
      memcpy(&value, &word, 4);
      out->WriteFloat(value, true);
      break;
    }
    case 'J': out->WriteLong((i64)ooInterpreter_ReadStackWide(address), true); break;
    case 'D': {
      u64 bits = ooInterpreter_ReadStackWide(address);
      double value;
      memcpy(&value, &bits, 8);
      out->WriteDouble(value, true);
      break;
    }
    case 'L':
    // The word is the object's address. The tag comes from the object itself, not from the
    // descriptor's first letter.
    case '[': out->WriteObjectID((ooObject*)(uintptr_t)word, true); break;
    default: ooCatchHandler_Throw(kCatchTypeObject, ooException::IllegalArgument()); break;
  }
}

}  // namespace

u8 ooEventSend::getSuspendPolicy(ooRequestSet* set) {
  u8 policy = 0;
  for (u32 i = 0; i < set->fCount; i++) {
    u8 requested = set->fRequests[i]->fSuspendPolicy;
    // Nothing outranks 2, so the search ends here. A 1 does not end it, since a later request may
    // still raise the result: policies 0, 1, 2 give 2, while 1, 0 give 1.
    if (requested == 2) {
      policy = 2;
      break;
    }
    if (requested == 1) policy = 1;
  }
  ooDebugServer::Trace("getSuspendPolicy(%s).\n", policy == 2 ? "SPALL" : policy == 1 ? "SPEVENT_THREAD" : "SPNONE");
  return policy;
}

// Each entry is 13 bytes: kind, request ID and an 8-byte thread ID. With one request the packet is
// 11 + 5 + 13 = 29 bytes, with two it is 42.
void ooEventSend::sendEvent_Thread(ooTransport* transport, ooRequestSet* set, ooThreadUnix* thread, bool isStart) {
  ooJDWPPacket packet(transport, 64, 100, 0);
  begin(&packet, set);
  for (u32 i = 0; i < set->fCount; i++) {
    ooDebugServer::Trace("[ReqID=%d] sendEvent_Thread%s()\n", (int)set->fRequests[i]->fRequestID,
                         isStart ? "Start" : "Death");
    entry(&packet, isStart ? 6 : 7, set->fRequests[i]);
    packet.fOutput.WriteThreadID(thread);
  }
  packet.SendCommand();
}

// The entries differ only in request ID, as thread and location are the same for the whole set.
// The index passes through a signed type, so 0xFFFFFFFF becomes -1 and is sent as 0.
void ooEventSend::sendEvent_Method(ooTransport* transport, ooRequestSet* set, ooThreadUnix* thread, ooMethod* method,
                                   u32 index, bool isEntry) {
  ooJDWPPacket packet(transport, 64, 100, 0);
  begin(&packet, set);
  for (u32 i = 0; i < set->fCount; i++) {
    ooDebugServer::Trace("[ReqID=%d] sendEvent_Method%s()", (int)set->fRequests[i]->fRequestID,
                         isEntry ? "Entry" : "Exit");
    entry(&packet, isEntry ? 40 : 41, set->fRequests[i]);
    packet.fOutput.WriteThreadID(thread);
    writeMethodLocation(&packet.fOutput, method, (i32)index);
  }
  packet.SendCommand();
}

void ooEventSend::sendEvent_Field(ooTransport* transport, ooRequestSet* set, ooThreadUnix* thread, ooObject* object,
                                  ooField* field, const void* valueAddress) {
  // The address decides the kind: null reports an access (20), anything else a modification (21),
  // which also carries the new value.
  bool modification = valueAddress != 0;
  ooGCFrame frame;
  ooObject* roots[1];
  // Registers the object as a root while the packet is built; the loop then reads it from
  // roots[0], not from the parameter. The pop at the end must match, so a new return path needs
  // its own.
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = object;
  ooJDWPPacket packet(transport, 64, 100, 0);
  begin(&packet, set);
  for (u32 i = 0; i < set->fCount; i++) {
    ooDebugServer::Trace("[ReqID=%d] sendEvent_Field%s()", (int)set->fRequests[i]->fRequestID,
                         modification ? "Modification" : "Access");
    entry(&packet, modification ? 21 : 20, set->fRequests[i]);
    packet.fOutput.WriteThreadID(thread);
    // This is the code touching the field, while the class ID written below is that of the class
    // declaring it.
    writeTopLocation(&packet.fOutput, thread);
    u8 tag = typeTag(field->fClass);
    packet.fOutput.WriteBytes(&tag, 1);
    packet.fOutput.WriteClassID(field->fClass);
    packet.fOutput.WriteInt((i32)(uintptr_t)field);
    // A static field belongs to no instance, so a null object is sent for it even if the caller
    // passed one.
    packet.fOutput.WriteObjectID((field->fFlags & ooField::STATIC) != 0 ? 0 : roots[0], true);
    // Only a modification entry has this trailing value; an access entry ends with the object.
    if (modification) writeNewValue(&packet.fOutput, field, valueAddress);
  }
  packet.SendCommand();
  ooLinkFrame_Pop(&frame);
}

void ooEventSend::sendEvent_Exception(ooTransport* transport, ooRequestSet* set, ooThreadUnix* thread,
                                      ooMethod* throwMethod, i32 throwIndex, ooMethod* catchMethod, i32 catchIndex,
                                      ooObject* exception) {
  ooGCFrame frame;
  ooObject* roots[1];
  // Keeps the exception rooted until the pop below, as in sendEvent_Field.
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = exception;
  ooJDWPPacket packet(transport, 64, 100, 0);
  begin(&packet, set);
  for (u32 i = 0; i < set->fCount; i++) {
    ooDebugServer::Trace("[ReqID=%d] sendEvent_Exception(%s)...", (int)set->fRequests[i]->fRequestID,
                         roots[0] != 0 ? ooObject::GetClassName(roots[0]) : "");
    entry(&packet, 4, set->fRequests[i]);
    packet.fOutput.WriteThreadID(thread);
    writeMethodLocation(&packet.fOutput, throwMethod, throwIndex);
    packet.fOutput.WriteObjectID(roots[0], true);
    // Comes after the exception object, as JDWP orders it. A null catch method turns into the
    // empty location.
    writeMethodLocation(&packet.fOutput, catchMethod, catchIndex);
  }
  packet.SendCommand();
  ooLinkFrame_Pop(&frame);
}

void ooEventSend::sendEvent_ClassPrepare(ooTransport* transport, ooRequestSet* set, ooThreadUnix* thread,
                                         ooClass* klass) {
  const char* name = nameOf(klass);
  ooJDWPPacket packet(transport, 64, 100, 0);
  begin(&packet, set);
  for (u32 i = 0; i < set->fCount; i++) {
    ooDebugServer::Trace("[ReqID=%d] sendEvent_ClassPrepare(%s)\n", (int)set->fRequests[i]->fRequestID, name);
    entry(&packet, 8, set->fRequests[i]);
    packet.fOutput.WriteThreadID(thread);
    u8 tag = typeTag(klass);
    packet.fOutput.WriteBytes(&tag, 1);
    packet.fOutput.WriteClassID(klass);
    // An array's name already is its signature, such as "[I", and is sent unchanged. Other names
    // need the L and ; added.
    if (klass->IsArray()) {
      packet.fOutput.WriteCString(name);
    } else {
      u32 length = (u32)strlen(name);
      // The length must count the two added characters: "java/lang/String" has 16, so 18 is
      // written before "Ljava/lang/String;".
      packet.fOutput.WriteInt((i32)(length + 2));
      packet.fOutput.WriteBytes("L", 1);
      packet.fOutput.WriteBytes(name, length);
      packet.fOutput.WriteBytes(";", 1);
    }
    // The JDWP class status bits prepared (2) and initialized (4), sent alike for each class.
    packet.fOutput.WriteInt(6);
  }
  packet.SendCommand();
}

// An entry here has neither thread nor class ID, only the signature, which the caller supplies
// complete with any L and ; so nothing is added.
void ooEventSend::sendEvent_ClassUnload(ooTransport* transport, ooRequestSet* set, const char* signature) {
  ooJDWPPacket packet(transport, 64, 100, 0);
  begin(&packet, set);
  for (u32 i = 0; i < set->fCount; i++) {
    ooDebugServer::Trace("[ReqID=%d] sendEvent_ClassUnload(%s)...", (int)set->fRequests[i]->fRequestID, signature);
    entry(&packet, 9, set->fRequests[i]);
    packet.fOutput.WriteCString(signature);
  }
  packet.SendCommand();
}

void ooEventSend::sendEvent_BreakpointOrStep(ooTransport* transport, ooRequestSet* set) {
  ooThreadUnix* thread = ooThread_GetCurrent();
  // Start values for the case that topFrame finds no frame and leaves both alone.
  ooMethod* method = 0;
  i32 index = 0;
  // Looked up once, before the loop, so that all entries of the packet report the same location.
  bool found = topFrame(thread, &method, &index);
  ooJDWPPacket packet(transport, 64, 100, 0);
  begin(&packet, set);
  for (u32 i = 0; i < set->fCount; i++) {
    ooEventRequest* request = set->fRequests[i];
    if (found) {
      ooString* simple = ooClass::GetSimpleName(method->fClass);
      ooDebugServer::Trace("[ReqID=%d] sendEvent_BreakpointOrStep(%s.%s %d,0x%x)\n", (int)request->fRequestID,
                           simple != 0 ? ooString_EnsureUTF8(simple) : "Unknown", ooString_EnsureUTF8(method->fName),
                           (int)index, (unsigned)index);
    } else {
      ooDebugServer::Trace("[ReqID=%d] sendEvent_BreakpointOrStep(Unknown.Unknown 0,0x0)\n", (int)request->fRequestID);
    }
    // Chosen per request, so one packet can report a breakpoint (2) and a step (1) that hit at the
    // same place.
    entry(&packet, request->IsBreakpoint() ? 2 : 1, request);
    packet.fOutput.WriteThreadID(thread);
    if (found) packet.fOutput.WriteLocation(method->fClass, method, (u32)index);
    else packet.fOutput.WriteLocation(0, 0, 0);
  }
  packet.SendCommand();
}
