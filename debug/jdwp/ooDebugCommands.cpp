// Object, string, array, class-loader, thread and frame commands, and method invocations that a
// debugger hands to a thread stopped by an event. Commands run on the server thread with
// "DebugServer::EventRequestLock1" held; an invoke runs later on its own thread, which then
// builds the reply under the same lock (the shared output buffer).
#include "debug/jdwp/ooDebugCommands.h"

#include <string.h>

#include "classes/ooArrayClass.h"
#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "debug/jdwp/ooDebugServer.h"
#include "debug/jdwp/ooEventRequest.h"
#include "debug/jdwp/ooJDWPPacket.h"
#include "debug/jdwp/ooJDWPValue.h"
#include "debug/jdwp/ooTransport.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooJValue.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooReflect.h"
#include "engine/ooWellKnown.h"
#include "memory/ooMemory.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooCriticalSection.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"
#include "verifier/ooBitSet.h"
#include "verifier/ooDataFlow.h"

namespace {

// Carries out the debugger's commands on one object, array, class, thread or frame: an entry point
// picks the case by the packet's command number, reads the operands, writes the reply into the
// packet's output and returns an error code. IDs of fields and methods are record addresses, so
// they are matched against the class before use. Setters walk their input twice, checking in the
// first pass and storing in the second. An invoke is parked in the target thread's record by
// handOver, answered with kJDWPReplyLater, and finished by RunPendingInvoke on that thread. Object
// references that must outlast an allocation sit in GC frames.
bool isReferenceLetter(char letter) { return letter == 'L' || letter == '['; }

// The class a field or local descriptor names, 0 when it is not loaded (no instance can be
// vouched for then).
ooClass* classOfDescriptor(const char* descriptor) {
  // An object descriptor loses its first and last character, an array descriptor is looked up
  // whole: "Ljava/lang/String;" has 18 characters and gives the 16 of "java/lang/String", while
  // "[I" stays as it is. An empty name, or one that leaves no room in the buffer for the closing
  // zero, counts as not loaded.
  char name[512];
  const char* from = descriptor;
  size_t length = strlen(descriptor);
  if (descriptor[0] == 'L') {
    from = descriptor + 1;
    length = length >= 2 ? length - 2 : 0;
  }
  if (length == 0 || length >= sizeof(name)) return 0;
  memcpy(name, from, length);
  name[length] = 0;
  return ooNameSpace::FindLoadedClassByName(ooNameSpace::sInstance, name);
}

bool fitsDescriptor(ooObject* object, const char* descriptor) {
  // Null fits every reference type, even one whose class is not loaded; a real object is refused
  // in that case.
  if (object == 0) return true;
  ooClass* type = classOfDescriptor(descriptor);
  return type != 0 && ooObject::InstanceOf(object, type);
}

// Reads one untagged value of the descriptor letter; false for a letter without one.
bool readUntagged(ooJDWPInputStream* in, char letter, ooJValue* out) {
  // The caller supplies the letter because these values carry no tag of their own, and the letter
  // also decides how many bytes are consumed. A wrong letter would therefore misread every value
  // after it. Floats are kept widened in fDouble, as doubles are.
  out->fValue.fLong = 0;
  switch (letter) {
    case 'Z': out->fType = ooJValue::kBoolean; out->fValue.fLong = in->ReadByte() != 0 ? 1 : 0; return true;
    case 'B': out->fType = ooJValue::kByte; out->fValue.fLong = in->ReadByte(); return true;
    case 'C': out->fType = ooJValue::kChar; out->fValue.fLong = in->ReadChar(); return true;
    case 'S': out->fType = ooJValue::kShort; out->fValue.fLong = in->ReadShort(); return true;
    case 'I': out->fType = ooJValue::kInt; out->fValue.fLong = in->ReadInt(); return true;
    case 'J': out->fType = ooJValue::kLong; out->fValue.fLong = in->ReadLong(); return true;
    case 'F': out->fType = ooJValue::kFloat; out->fValue.fDouble = in->ReadFloat(); return true;
    case 'D': out->fType = ooJValue::kDouble; out->fValue.fDouble = in->ReadDouble(); return true;
    case 'L':
    case '[': out->fType = ooJValue::kReference; out->fValue.fObject = in->ReadObject(); return true;
    default: return false;
  }
}

// ---- Invokes

// Reads the arguments of an invoke command into a new Object[], each value boxed. The array
// is left in *outArguments (a GC-frame slot of the caller).
void readArguments(ooJDWPInputStream* in, ooObject** outArguments) {
  // A count that is negative or could not be read becomes an empty array, so the caller still gets
  // an object in its slot. Errors are not returned from here: the caller has to test in->Failed()
  // after its remaining reads.
  i32 count = in->ReadCount(1);
  if (in->Failed() || count < 0) count = 0;
  *outArguments = (ooObject*)ooArray_New(ooNameSpace::sInstance->fObjectArrayClass, count);
  for (i32 i = 0; i < count && !in->Failed(); i++) {
    // One value at a time: boxing may collect, and a read object is boxed before the next.
    ooJValue value;
    value.fType = ooJValue::kNone;
    value.fValue.fLong = 0;
    in->ReadValue(&value);
    ooObject* boxed = ooJValue_Box(&value);
    // The array is fetched from the caller's slot after boxing, not before the loop, because a
    // collection during boxing may have moved it. The store goes through ooMemory_SetReference so
    // the collector learns of the new reference.
    ooArray* arguments = (ooArray*)*outArguments;
    ooMemory_SetReference(arguments, &arguments->fObject[i], boxed);
  }
}

// The hand-over: the thread must wait after an event, with no invoke pending; the arguments
// are held by a global reference until the thread has run the call.
u16 handOver(ooJDWPPacket* packet, ooThreadUnix* thread, ooMethod* method, ooClass* klass, ooObject** receiver,
             ooObject** arguments, u32 options, bool isMethod) {
  // The order of the tests decides which error the debugger sees: a missing thread first, then a
  // missing method, then an invoke still pending, and last a thread that is not held in an event
  // wait. Nothing in the thread's record changes until all four have passed.
  if (thread == 0) return kJDWPInvalidThread;
  if (method == 0) return kJDWPInvalidMethodID;
  if (thread->fInvokeMethod != 0) return kJDWPAlreadyInvoking;
  if (!thread->fInEventWait || thread->fDebugSuspendCount == 0) return kJDWPThreadNotSuspended;
  // The caller pops its GC frame as soon as this returns, long before the thread reads the
  // arguments. RunPendingInvoke drops this reference on both of its ways out.
  ooObject* held = ooMemory::AddGlobalRef(ooMemory::sJavaHeap, *arguments);
  thread->fInvokeReceiver = *receiver;
  thread->fInvokeClass = (ooObject*)klass;
  thread->fInvokeArguments = held;
  thread->fInvokeCommandSet = (u8)packet->fCommandSet;
  thread->fInvokeCommand = (u8)packet->fCommand;
  thread->fInvokePacketID = packet->fID;
  thread->fInvokeSingleThreaded = (options & 0x1) != 0 ? 1 : 0;
  thread->fInvokeIsMethod = isMethod ? 1 : 0;
  // Published last: a non-zero method is what the thread looks for.
  __atomic_store_n(&thread->fInvokeMethod, (u32)(uintptr_t)method, __ATOMIC_RELEASE);
  // Resuming has to follow the publication above, or the thread could wake, find no method and go
  // back to waiting. With option bit 0x1 one thread runs; otherwise all do, which lets the called
  // method wait for locks that other threads hold.
  if (thread->fInvokeSingleThreaded) ooDebugServer::ResumeThread(thread);
  else ooDebugServer::ResumeAll();
  return kJDWPReplyLater;
}

// ---- Disabled-collection table: one global reference per DisableCollection; grows when full.

ooObject** sDisabled;      // fDisabledCapacity slots, 0 = empty
// Stays 0 until the first DisableCollection needs a slot.
u32 sDisabledCapacity;

// The same object may fill several slots, one for each call, and stays alive until each has been
// given back through ooDebugCommands_EnableCollection.
void disableCollection(ooObject* object) {
  for (u32 i = 0; i < sDisabledCapacity; i++) {
    if (sDisabled[i] == 0) {
      ooMemory_AssignGlobalRef(&sDisabled[i], object);
      return;
    }
  }
  // Capacity goes 0, 50, 100, 200 and so on. Getting here means every slot is taken, so the first
  // free one is at the old capacity: with 50 full slots the table grows to 100 and the new
  // reference lands in slot 50.
  u32 capacity = sDisabledCapacity == 0 ? 50 : sDisabledCapacity * 2;
  ooObject** grown = new ooObject*[capacity];
  for (u32 i = 0; i < capacity; i++) grown[i] = i < sDisabledCapacity ? sDisabled[i] : 0;
  // Taken before sDisabledCapacity is overwritten below.
  u32 free = sDisabledCapacity;
  delete[] sDisabled;
  sDisabled = grown;
  sDisabledCapacity = capacity;
  ooMemory_AssignGlobalRef(&sDisabled[free], object);
}

// ---- Monitors

ooObjMonitor* monitorOf(ooObject* object) { return (ooObjMonitor*)(uintptr_t)object->fMonitor; }

u16 monitorInfo(ooJDWPOutputStream* out, ooObject* object) {
  ooObjMonitor* monitor = monitorOf(object);
  // A monitor whose key is another object says nothing about this one. Such an object is reported
  // like one without a monitor: no owner, no entries, no waiters.
  if (monitor == 0 || monitor->fKey != object) {
    out->WriteLong(0);
    out->WriteInt(0);
    out->WriteInt(0);
    return kJDWPNone;
  }
  u32 ownerID = monitor->fSection.fOwningThread;
  // The enter count is reported only while there is an owner, so owner and count agree in the
  // reply.
  i32 entries = ownerID != 0 ? monitor->fSection.fEnterCount : 0;
  ooThreadUnix* owner = ownerID != 0 ? ooThreadQueue::FindThreadByOSID(ownerID) : 0;
  // The waiters are collected under the queue lock, their IDs written after it.
  ooThreadUnix* waiters[128];
  // At most 128 waiters are reported. The count written later is the number gathered, so it always
  // matches the IDs that follow it.
  u32 count = 0;
  ooThreadQueue::Enter();
  for (ooThreadUnix* thread = ooThreadQueue::sWaitQueue.fHead; thread != 0 && count < 128;
       thread = thread->fWaitQueue_next) {
    if (thread->fWaitObject == object) waiters[count++] = thread;
  }
  ooThreadQueue::Leave();
  out->WriteThreadID(owner);
  out->WriteInt(entries);
  out->WriteInt((i32)count);
  for (u32 i = 0; i < count; i++) out->WriteThreadID(waiters[i]);
  return kJDWPNone;
}

// ---- Frames

struct LocalSlot {
  u32* fWord;           // the local's word (slot n); a long's low word is fWord[-1]
  const char* fSignature;
};

// A frame ID is the low 32 bits of the frame pointer. On success the iterator is left standing on
// the frame, and callers go on to use its fMethod, fFSP and pc; on failure it has run past the
// last frame and must not be read.
bool findFrame(ooFrameIterator* frames, u32 frameID) {
  while (frames->NextJavaFrame(1)) {
    if (frames->fMethod != 0 && (u32)(uintptr_t)frames->fFP == frameID) return true;
  }
  return false;
}

// A method without byte code counts as native too. Callers rely on this before they follow
// fByteCode for the local size or the variable table.
bool isNative(ooMethod* method) { return (method->fFlags & ooMethod::NATIVE) != 0 || method->fByteCode == 0; }

// The code address the frame stands at: the invoke for callers, else the current pc.
u8* framePC(ooFrameIterator* frames) { return (u8*)(frames->fAltPC != 0 ? frames->fAltPC : frames->fPC); }

// The local-variable entry of slot whose range (end included) holds the frame's code index; an
// entry whose range holds it before its end is preferred. Its descriptor goes to outSignature.
bool isLocalVisible(ooFrameIterator* frames, u32 slot, const char** outSignature) {
  ooMethod* method = frames->fMethod;
  if (isNative(method)) return false;
  ooByteCode* code = method->fByteCode;
  u16* table = ooByteCode::GetLocalVariableTable(code);
  i32 pc = frames->GetPC(1);
  // A table naming a slot past the frame's locals is not believed.
  if (table == 0 || pc < 0 || slot >= code->fLocalSize) return false;
  u16* found = 0;
  for (u32 i = 0; i < table[0]; i++) {
    // The table starts with its entry count, followed by five 16-bit words per entry. Used here
    // are word 0 (start), word 1 (length), word 3 (constant index of the descriptor) and word 4
    // (slot).
    u16* entry = table + 1 + 5 * i;
    if (entry[4] != slot) continue;
    u32 start = entry[0], end = (u32)entry[0] + entry[1];
    if ((u32)pc < start || (u32)pc > end) continue;
    // When two variables share a slot, the range end of one can be the start of the next. With
    // ranges 10 to 15 and 15 to 23 and the pc at 15, both match, but 15 < 23 holds for the second
    // alone, so it wins in either table order. A match at the end is kept when nothing better
    // turns up.
    if (found == 0 || (u32)pc < end) found = entry;
  }
  if (found == 0) return false;
  *outSignature = "";
  ooJClass* owner = (ooJClass*)method->fClass;
  u32 index = found[3];
  // Element 0 of the constants is their count, so a valid index lies from 1 to count - 1. When the
  // descriptor can't be had, the signature stays "", which has no type letter.
  if (owner->fConstants != 0 && index > 0 && index < owner->fConstants[0]) {
    ooString* signature = (ooString*)(uintptr_t)owner->fConstants[index];
    if (signature != 0) *outSignature = ooString_EnsureUTF8(signature);
  }
  return true;
}

bool slotHoldsReference(ooFrameIterator* frames, u32 slot) {
  // The reference maps are asked for the exact code address, since the same slot may hold a
  // reference at one instruction and a number at another. Without maps, or with a slot beyond
  // them, the answer is false.
  ooDataFlowAnalysis* maps = ooDataFlow_GetReferenceMaps(frames->fMethod, framePC(frames), frames->fFSP, 0);
  return maps != 0 && slot < maps->fLocals.fCount && ooBitSet_Get(&maps->fLocals, slot);
}

// The tag sent with each slot decides how its words are read; the local's declared type is not
// compared with it. For a reference tag the reference maps are consulted instead.
u16 frameGetValues(ooJDWPPacket* packet, ooThreadUnix* thread, u32 frameID) {
  ooJDWPInputStream* in = &packet->fInput;
  ooJDWPOutputStream* out = &packet->fOutput;
  ooFrameIterator frames(thread);
  bool found = findFrame(&frames, frameID);
  out->WriteInt(0);
  i32 count = in->ReadCount(5);
  if (!found) {
    for (i32 i = 0; i < count; i++) {
      in->ReadInt();
      in->ReadByte();
    }
    return kJDWPNone;
  }
  if (isNative(frames.fMethod)) return kJDWPNativeMethod;
  // Every slot is checked and every value read before anything is written: writing an ID may
  // collect, which the frame's words survive (the collector rewrites them in place).
  i32 written = 0;
  for (i32 i = 0; i < count; i++) {
    u32 slot = (u32)in->ReadInt();
    u8 tag = (u8)in->ReadByte();
    if (in->Failed()) return kJDWPIllegalArgument;
    const char* signature = 0;
    if (!isLocalVisible(&frames, slot, &signature)) return kJDWPInvalidSlot;
    bool wide = tag == 'J' || tag == 'D';
    // A wide value needs the next slot as well, which isLocalVisible does not check. With a local
    // size of 4, slot 3 passes there, but 3 + 1 >= 4 refuses it here.
    if (wide && slot + 1 >= frames.fMethod->fByteCode->fLocalSize) return kJDWPInvalidSlot;
    // Locals lie downwards from fFSP: slot n is at fFSP[-n]. A long in slot 2 has its high word at
    // fFSP[-2] and its low word at fFSP[-3].
    u32 word = frames.fFSP[-(i32)slot];
    u32 low = wide ? frames.fFSP[-(i32)slot - 1] : 0;
    ooJValue value;
    value.fType = ooJValue::kNone;
    value.fValue.fLong = 0;
    switch (tag) {
      case 'B': value.fType = ooJValue::kByte; value.fValue.fLong = (i8)word; break;
      case 'C': value.fType = ooJValue::kChar; value.fValue.fLong = (u16)word; break;
      case 'S': value.fType = ooJValue::kShort; value.fValue.fLong = (i16)word; break;
      case 'I': value.fType = ooJValue::kInt; value.fValue.fLong = (i32)word; break;
      case 'Z': value.fType = ooJValue::kBoolean; value.fValue.fLong = word != 0 ? 1 : 0; break;
      case 'J': value.fType = ooJValue::kLong; value.fValue.fLong = (i64)(((u64)word << 32) | low); break;
      case 'F': {
        // The slot holds the bits of the float, so they are copied as they are; a cast from the
        // integer would convert the number instead. The result is then widened, because fDouble
        // carries both floating types.
        float single;
        memcpy(&single, &word, 4);
        value.fType = ooJValue::kFloat;
        value.fValue.fDouble = single;
        break;
      }
      case 'D': {
        u64 bits = ((u64)word << 32) | low;
        value.fType = ooJValue::kDouble;
        memcpy(&value.fValue.fDouble, &bits, 8);
        break;
      }
      case 'L':
      case '[':
        // A zero word is null whatever the maps say. A non-zero word the maps don't mark could be
        // a plain number, and passing it on as an object address would make later code follow it.
        if (word != 0 && !slotHoldsReference(&frames, slot)) return kJDWPInvalidSlot;
        value.fType = ooJValue::kReference;
        value.fValue.fObject = (ooObject*)(uintptr_t)word;
        break;
      default: break;
    }
    out->WriteValue(&value, true, true);
    written++;
  }
  // Replaces the zero written at the start with the number of values that followed it.
  out->PatchCount(written);
  return kJDWPNone;
}

// A tagged value fits a local of the descriptor: primitives by identity or widening,
// references when assignable.
bool fitsLocal(ooJValue* value, const char* signature) {
  char letter = signature[0];
  // No conversion is tried for references. A null fits, and any other object must be an instance
  // of the loaded class the descriptor names.
  if (isReferenceLetter(letter)) return value->fType == ooJValue::kReference && fitsDescriptor(value->fValue.fObject, signature);
  if (value->fType == ooJValue::kReference || value->fType == ooJValue::kNone) return false;
  // The caller stores by the local's letter and not by the value's type, so it depends on the
  // value having been converted here. An int sent for a double local, for example, is later read
  // from fDouble.
  return ooJValue_Convert(value, letter, ooJValue_WideningSources(letter));
}

u16 frameSetValues(ooJDWPPacket* packet, ooThreadUnix* thread, u32 frameID) {
  ooJDWPInputStream* in = &packet->fInput;
  i32 count = in->ReadCount(5);
  ooFrameIterator frames(thread);
  if (!findFrame(&frames, frameID)) return kJDWPInvalidFrameID;
  if (isNative(frames.fMethod)) return kJDWPNativeMethod;
  // Two passes: nothing is stored unless every value fits.
  u32 start = in->fPosition;
  for (int pass = 0; pass < 2; pass++) {
    // Rewinding to the first entry makes the second pass read the same bytes. The checks run again
    // on the way, because the reads and the conversion are what produce the values to store.
    in->fPosition = start;
    for (i32 i = 0; i < count; i++) {
      u32 slot = (u32)in->ReadInt();
      if (in->Failed()) return kJDWPIllegalArgument;
      const char* signature = 0;
      if (!isLocalVisible(&frames, slot, &signature)) return kJDWPInvalidSlot;
      ooJValue value;
      value.fType = ooJValue::kNone;
      value.fValue.fLong = 0;
      in->ReadValue(&value);
      if (in->Failed()) return kJDWPIllegalArgument;
      if (!fitsLocal(&value, signature)) return kJDWPTypeMismatch;
      u32* at = &frames.fFSP[-(i32)slot];
      switch (signature[0]) {
        case 'J':
        case 'D': {
          // As in frameGetValues, the second word must lie within the frame; otherwise the store
          // to at[-1] would overwrite whatever follows the locals. The test also runs in the
          // checking pass, before anything is written.
          if (slot + 1 >= frames.fMethod->fByteCode->fLocalSize) return kJDWPInvalidSlot;
          u64 bits;
          if (signature[0] == 'J') bits = (u64)value.fValue.fLong;
          else memcpy(&bits, &value.fValue.fDouble, 8);
          if (pass == 1) {
            // High word in the slot itself, low word one address below, the layout frameGetValues
            // reads back.
            at[0] = (u32)(bits >> 32);
            at[-1] = (u32)bits;
          }
          break;
        }
        case 'F': {
          float single = (float)value.fValue.fDouble;
          if (pass == 1) memcpy(at, &single, 4);
          break;
        }
        case 'L':
        case '[':
          // Stricter than reading: even null is refused when the maps show no reference in the
          // slot at this pc. An object stored there would not be known to the collector as a
          // reference.
          if (!slotHoldsReference(&frames, slot)) return kJDWPInvalidSlot;
          if (pass == 1) *at = (u32)(uintptr_t)value.fValue.fObject;
          break;
        default:
          // Narrow integers take a whole word, extended through i32: a byte of -1 is stored as
          // 0xFFFFFFFF and comes back as -1 through the (i8) cast of the reader.
          if (pass == 1) *at = (u32)(i32)value.fValue.fLong;
          break;
      }
    }
  }
  return kJDWPNone;
}

// ---- Object fields

// ClassType.SetValues (object 0: static fields of klass) and ObjectReference.SetValues (fields
// of the object's class): every field must belong there and every value fit it before anything
// is stored.
u16 setFields(ooJDWPInputStream* in, ooClass* klass, ooObject** object) {
  i32 count = in->ReadCount(5);
  if (in->Failed()) return kJDWPIllegalArgument;
  u32 start = in->fPosition;
  for (int pass = 0; pass < 2; pass++) {
    in->fPosition = start;
    for (i32 i = 0; i < count; i++) {
      ooField* field = (ooField*)(uintptr_t)(u32)in->ReadInt();
      if (in->Failed()) return kJDWPIllegalArgument;
      // The object is read through the caller's GC-frame slot on each round, never kept in a
      // local, so a collection in between can't leave a stale address.
      ooClass* owner = object != 0 ? ooObject_Class(*object) : klass;
      // The ID is an address sent by the debugger, so it has to be found among the class's fields
      // before fFlags or fSignature is read from it.
      if (!ooDebug_IsFieldOf(owner, field)) return kJDWPInvalidFieldID;
      bool isStatic = (field->fFlags & ooField::STATIC) != 0;
      // Without an object there is nowhere to store an instance field. The reverse is allowed: a
      // static field may be set through an instance, and the store below then passes no object.
      if (object == 0 && !isStatic) return kJDWPInvalidFieldID;
      const char* signature = ooString_EnsureUTF8(field->fSignature);
      ooJValue value;
      if (isReferenceLetter(signature[0])) {
        u32 key = in->ReadObjectRef();
        value.fType = ooJValue::kReference;
        value.fValue.fObject = ooJDWP_AsObject(key);
        // A key of 0 is a proper null and may be stored. A non-zero key that gives no object is an
        // error and must not be mistaken for null.
        if (key != 0 && value.fValue.fObject == 0 && !in->Failed()) return kJDWPInvalidObject;
        if (!fitsDescriptor(value.fValue.fObject, signature)) return kJDWPTypeMismatch;
      } else if (!readUntagged(in, signature[0], &value)) {
        return kJDWPInternal;
      }
      if (in->Failed()) return kJDWPIllegalArgument;
      if (pass == 1) ooReflect_SetFieldValue(field, isStatic ? 0 : *object, &value, field->fClass, 0);
    }
  }
  return kJDWPNone;
}

// ---- Arrays

// The element letter of an array class: its descriptor's second character.
char componentLetter(ooObject* array) {
  // "[I" gives 'I' and "[[I" gives '['. For a class that is no array the result is 0, a letter
  // readUntagged refuses.
  const char* name = ooString_EnsureUTF8(ooObject_Class(array)->fName);
  return name != 0 && name[0] == '[' ? name[1] : 0;
}

u16 arrayGetValues(ooJDWPPacket* packet, ooObject* array) {
  ooJDWPInputStream* in = &packet->fInput;
  ooJDWPOutputStream* out = &packet->fOutput;
  // Kept in 64 bits so that the sum in the range test can't overflow. With size 10, first 5 and
  // length 2147483647 the sum is 2147483652 and is refused; in 32 bits it would wrap to a negative
  // number and pass. A first index equal to the size is accepted with length 0.
  i64 first = in->ReadInt();
  i64 length = in->ReadInt();
  if (in->Failed()) return kJDWPIllegalArgument;
  i64 size = ((ooArray*)array)->fLength;
  if (first < 0 || first > size || length < 0 || first + length > size) return kJDWPInvalidIndex;
  char letter = componentLetter(array);
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = array;
  if (length > 0) {
    u8 tag = (u8)letter;
    if (isReferenceLetter(letter)) {
      ooObject* element = ((ooArray*)roots[0])->fObject[0];
      tag = element != 0 && ooObject::IsArray(element) ? '[' : 'L';
    }
    out->WriteBytes(&tag, 1);
  }
  out->WriteInt((i32)length);
  for (i64 i = first; i < first + length; i++) {
    ooJValue value;
    // The array is taken from roots[0] for each element, since writing the value before may have
    // collected and moved it.
    ooReflect_ArrayGet(&value, roots[0], (i32)i);
    out->WriteValue(&value, true, false);
  }
  ooGCFrame_PopResult(&frame, 0);
  return kJDWPNone;
}

u16 arraySetValues(ooJDWPPacket* packet, ooObject* array) {
  ooJDWPInputStream* in = &packet->fInput;
  i64 first = in->ReadInt();
  i64 count = in->ReadInt();
  if (in->Failed()) return kJDWPIllegalArgument;
  i64 size = ((ooArray*)array)->fLength;
  if (count < 0) return kJDWPNone;
  if (first < 0 || first > size || first + count > size) return kJDWPInvalidIndex;
  char letter = componentLetter(array);
  ooClass* component = 0;
  if (isReferenceLetter(letter)) {
    const char* name = ooString_EnsureUTF8(ooObject_Class(array)->fName);
    // Skipping the first '[' leaves the element's own descriptor: "[[I" gives "[I", which is
    // looked up whole as an array class. The class is looked up once here and serves every
    // element; if it is not loaded, nulls alone can be stored.
    component = classOfDescriptor(name + 1);
  }
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = array;
  u32 start = in->fPosition;
  u16 error = kJDWPNone;
  // The breaks below leave just the inner loop; the test of error here is what prevents the
  // storing pass after a failed check. Leaving this way, and not by return, also makes sure the GC
  // frame is popped.
  for (int pass = 0; pass < 2 && error == kJDWPNone; pass++) {
    in->fPosition = start;
    for (i64 i = first; i < first + count; i++) {
      ooJValue value;
      if (!readUntagged(in, letter, &value)) {
        error = kJDWPInternal;
        break;
      }
      if (in->Failed()) {
        error = kJDWPIllegalArgument;
        break;
      }
      if (value.fType == ooJValue::kReference && value.fValue.fObject != 0 &&
          (component == 0 || !ooObject::InstanceOf(value.fValue.fObject, component))) {
        error = kJDWPTypeMismatch;
        break;
      }
      if (pass == 1) ooReflect_ArraySet(roots[0], (i32)i, &value);
    }
  }
  ooGCFrame_PopResult(&frame, 0);
  return error;
}

// ---- Threads

u16 ownedMonitors(ooJDWPOutputStream* out, ooThreadUnix* thread) {
  // Owned objects are gathered under the table lock into a GC frame, then written.
  enum { kMax = 64 };
  ooObject* roots[kMax];
  // The collector sees all 64 slots from the push onwards, so those not yet filled must be null
  // and not stack remains.
  memset(roots, 0, sizeof(roots));
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  u32 count = 0;
  u32 ownerID = thread->fCSECThreadID;
  ooObjMonitorIterator iterator;
  ooObjMonitorIterator::Begin(&iterator);
  for (ooObjMonitor* monitor = ooObjMonitorIterator::Next(&iterator); monitor != 0 && count < kMax;
       monitor = ooObjMonitorIterator::Next(&iterator)) {
    // An unowned monitor has owner 0, so a thread whose own ID is 0 would seem to own all free
    // monitors without the ownerID test. Objects past the 64th are left out.
    if (monitor->fKey != 0 && ownerID != 0 && monitor->fSection.fOwningThread == ownerID) roots[count++] = monitor->fKey;
  }
  ooObjMonitorIterator::End();
  out->WriteInt((i32)count);
  for (u32 i = 0; i < count; i++) {
    ooJValue value;
    value.fType = ooJValue::kReference;
    value.fValue.fLong = 0;
    value.fValue.fObject = roots[i];
    out->WriteValue(&value, true, true);
  }
  ooGCFrame_PopResult(&frame, 0);
  return kJDWPNone;
}

// Thread.interrupt run on the thread's Thread object: the status set, a sleep or wait woken.
void interruptThread(ooThreadUnix* thread) {
  // A thread that has no Thread object yet, or no longer, is passed over without an error.
  if (thread->fJavaThread == 0) return;
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = thread->fJavaThread;
  // Method names are interned strings compared by pointer, so a plain C string would not do for
  // the lookup. The -1 has the length measured.
  ooString* name = ooNameSpace::InternConstString(ooNameSpace::sInstance, "interrupt", -1);
  ooString* descriptor = ooNameSpace::InternConstString(ooNameSpace::sInstance, "()V", -1);
  // The search starts at the object's actual class, so an override of interrupt in a subclass of
  // Thread is the one that runs.
  ooMethod* method = ooClass::FindMethod(ooObject_Class(roots[0]), name, descriptor, 0, 0);
  if (method != 0) {
    ooJValue ignored;
    ReflectInvoke(&ignored, method, roots[0], method->fClass, 0, 0, 0, 0);
  }
  ooGCFrame_PopResult(&frame, 0);
}

}  // namespace

// ---- Entry points

u16 ooDebugCommands_ClassType(ooJDWPPacket* packet, ooClass* klass) {
  ooJDWPInputStream* in = &packet->fInput;
  if (packet->fCommand == 2) return setFields(in, klass, 0);
  ooObject* roots[2];  // receiver (none), arguments
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  // Cleared before readArguments allocates, because a collection then scans both slots.
  roots[0] = roots[1] = 0;
  ooThreadUnix* thread = in->ReadThread();
  ooMethod* method = (ooMethod*)(uintptr_t)(u32)in->ReadInt();
  readArguments(in, &roots[1]);
  u32 options = (u32)in->ReadInt();
  u16 error = kJDWPIllegalArgument;
  if (!in->Failed()) {
    // Command 3 calls a static method; the other command that gets this far makes an instance with
    // a constructor. The flag travels with the invoke, and RunPendingInvoke chooses between
    // ReflectInvoke and ReflectNewInstance by it.
    bool isMethod = packet->fCommand == 3;
    // A method of 0 is let through on purpose, as handOver has its own answer for it. Any other
    // value must belong to the class before its flags are read.
    if (method != 0 && !ooDebug_IsMethodOf(klass, method)) {
      error = kJDWPInvalidMethodID;
    } else if (!isMethod && method != 0 &&
               ((method->fFlags & ooMethod::CONSTRUCTOR) == 0 || (method->fFlags & ooMethod::STATIC) != 0)) {
      // Only an instance constructor makes a new object.
      error = kJDWPInvalidMethodID;
    } else {
      error = handOver(packet, thread, method, klass, &roots[0], &roots[1], options, isMethod);
    }
  }
  ooGCFrame_PopResult(&frame, 0);
  return error;
}

u16 ooDebugCommands_ObjectReference(ooJDWPPacket* packet, ooObject* object) {
  ooJDWPInputStream* in = &packet->fInput;
  ooJDWPOutputStream* out = &packet->fOutput;
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = object;
  roots[1] = 0;
  u16 error = kJDWPNone;
  // Each case leaves by break so that the GC frame is popped at the end; a return from inside the
  // switch would leave a dead frame linked.
  switch (packet->fCommand) {
    case 2: {
      i32 count = in->ReadCount(4);
      if (in->Failed()) {
        error = kJDWPIllegalArgument;
        break;
      }
      // The IDs are read once to check them all and then again to fetch the values, so a bad field
      // ID gives a plain error and not a reply that breaks off half-way.
      u32 start = in->fPosition;
      for (i32 i = 0; i < count && error == kJDWPNone; i++) {
        ooField* field = (ooField*)(uintptr_t)(u32)in->ReadInt();
        if (!ooDebug_IsFieldOf(ooObject_Class(roots[0]), field)) error = kJDWPInvalidFieldID;
      }
      if (error != kJDWPNone) break;
      in->fPosition = start;
      out->WriteInt(count);
      for (i32 i = 0; i < count; i++) {
        ooField* field = (ooField*)(uintptr_t)(u32)in->ReadInt();
        bool isStatic = (field->fFlags & ooField::STATIC) != 0;
        ooJValue value;
        // A static field is read without an object, although the debugger asked through an
        // instance.
        ooReflect_GetFieldValue(&value, field, isStatic ? 0 : roots[0], field->fClass, 0);
        out->WriteValue(&value, true, true);
      }
      break;
    }
    case 3: error = setFields(in, 0, &roots[0]); break;
    case 5: error = monitorInfo(out, roots[0]); break;
    case 6: {
      ooThreadUnix* thread = in->ReadThread();
      ooClass* klass = in->ReadClass();
      ooMethod* method = (ooMethod*)(uintptr_t)(u32)in->ReadInt();
      readArguments(in, &roots[1]);
      u32 options = (u32)in->ReadInt();
      if (in->Failed()) {
        error = kJDWPIllegalArgument;
        break;
      }
      if (klass == 0) {
        error = kJDWPInvalidClass;
        break;
      }
      if (method != 0 && !ooDebug_IsMethodOf(klass, method)) {
        error = kJDWPInvalidMethodID;
        break;
      }
      if (method != 0 && (method->fFlags & ooMethod::STATIC) == 0) {
        // The object must be an instance of the method's class; unless INVOKE_NONVIRTUAL, the
        // object's own implementation runs (an interface method's through the interface table).
        ooClass* objectClass = ooObject_Class(roots[0]);
        // Checked before dispatch, because the object's method table is indexed below with an
        // offset that has meaning only for classes related to the method's own.
        if (!ooObject::InstanceOf(roots[0], method->fClass)) {
          error = kJDWPIllegalArgument;
          break;
        }
        if ((options & 0x2) == 0) {
          // An offset of 0 means there is no table slot to dispatch through, so the named method
          // runs itself. It also stays when the interface search or the table gives nothing.
          ooMethod* target = method;
          if (method->fClass->IsInterface()) target = ooClass::FindInterfaceMethodImpl(objectClass, method);
          else if (method->fOffset != 0) target = (ooMethod*)(uintptr_t)objectClass->fMVTable[method->fOffset];
          if (target != 0) method = target;
        }
      }
      error = handOver(packet, thread, method, klass, &roots[0], &roots[1], options, true);
      break;
    }
    case 7: disableCollection(roots[0]); break;
    case 8: ooDebugCommands_EnableCollection(roots[0]); break;
    default: error = kJDWPNotImplemented; break;
  }
  ooGCFrame_PopResult(&frame, 0);
  return error;
}

u16 ooDebugCommands_StringReference(ooJDWPPacket* packet, ooString* string) {
  if (packet->fCommand != 1) return kJDWPNotImplemented;
  packet->fOutput.WriteString(string);
  return kJDWPNone;
}

u16 ooDebugCommands_ArrayReference(ooJDWPPacket* packet, ooObject* array) {
  switch (packet->fCommand) {
    case 1: packet->fOutput.WriteInt(((ooArray*)array)->fLength); return kJDWPNone;
    case 2: return arrayGetValues(packet, array);
    case 3: return arraySetValues(packet, array);
    default: return kJDWPNotImplemented;
  }
}

u16 ooDebugCommands_ClassLoaderReference(ooJDWPPacket* packet, ooObject* loader) {
  if (packet->fCommand != 1) return kJDWPNotImplemented;
  ooJDWPOutputStream* out = &packet->fOutput;
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = loader;
  // A null loader lists all loaded classes, not an empty set.
  roots[1] = roots[0] != 0 ? (ooObject*)ooNameSpace::GetClassesOfLoader(ooNameSpace::sInstance, roots[0])
                           : (ooObject*)ooNameSpace::GetAllLoadedClasses(ooNameSpace::sInstance, false);
  out->WriteInt(0);
  i32 count = 0;
  // The array is re-read after each write: writing an ID may collect and move it.
  for (i32 i = 0; roots[1] != 0 && i < ((ooArray*)roots[1])->fLength; i++) {
    ooClass* klass = (ooClass*)((ooArray*)roots[1])->fObject[i];
    if (klass == 0) continue;
    // Arrays are tested first, so an array class is tagged 3 whatever the interface test would
    // say.
    u8 tag = klass->IsArray() ? 3 : klass->IsInterface() ? 2 : 1;
    out->WriteBytes(&tag, 1);
    out->WriteClassID(klass);
    count++;
  }
  // The array may have empty entries, which are skipped, so the count is known only now and
  // replaces the zero written before the loop.
  out->PatchCount(count);
  ooGCFrame_PopResult(&frame, 0);
  return kJDWPNone;
}

u16 ooDebugCommands_ClassObjectReference(ooJDWPPacket* packet) {
  if (packet->fCommand != 1) return kJDWPNotImplemented;
  ooClass* klass = packet->fInput.ReadClass();
  if (packet->fInput.Failed()) return kJDWPIllegalArgument;
  if (klass == 0) return kJDWPInvalidClass;
  u8 tag = klass->IsArray() ? 3 : klass->IsInterface() ? 2 : 1;
  packet->fOutput.WriteBytes(&tag, 1);
  packet->fOutput.WriteClassID(klass);
  return kJDWPNone;
}

u16 ooDebugCommands_ThreadReference(ooJDWPPacket* packet, ooThreadUnix* thread) {
  ooJDWPOutputStream* out = &packet->fOutput;
  switch (packet->fCommand) {
    case 8:
      // Monitors and waits are reported for a thread that passes ooDebugCommands_IsInspectable.
      // Commands 10 and 11 act on the thread without that condition.
      if (!ooDebugCommands_IsInspectable(thread)) return kJDWPThreadNotSuspended;
      return ownedMonitors(out, thread);
    case 9: {
      if (!ooDebugCommands_IsInspectable(thread)) return kJDWPThreadNotSuspended;
      ooJValue value;
      value.fType = ooJValue::kReference;
      value.fValue.fLong = 0;
      // The wait object counts only while the thread is in the wait queue; otherwise null is sent.
      value.fValue.fObject = thread->fInWaitQueue ? thread->fWaitObject : 0;
      out->WriteValue(&value, true, true);
      return kJDWPNone;
    }
    case 10: {
      ooObject* throwable = packet->fInput.ReadObject();
      if (packet->fInput.Failed()) return kJDWPIllegalArgument;
      if (throwable == 0) return kJDWPInvalidObject;
      // The debugger may name any object, but just a Throwable may be raised in the thread; others
      // are refused before the post.
      if (!ooObject::InstanceOf(throwable, ooWellKnown_Class(kWK_Throwable))) return kJDWPInvalidClass;
      ooJThread::PostAsyncException(thread, throwable);
      return kJDWPNone;
    }
    case 11: interruptThread(thread); return kJDWPNone;
    default: return kJDWPNotImplemented;
  }
}

u16 ooDebugCommands_StackFrame(ooJDWPPacket* packet) {
  ooJDWPInputStream* in = &packet->fInput;
  ooThreadUnix* thread = in->ReadThread();
  u32 frameID = (u32)in->ReadInt();
  if (in->Failed()) return kJDWPIllegalArgument;
  if (thread == 0) return kJDWPInvalidThread;
  if (frameID == 0) return kJDWPInvalidFrameID;
  // A running thread's frames move under the reader.
  if (!ooDebugCommands_IsInspectable(thread)) return kJDWPThreadNotSuspended;
  // The throw path below reads this after a jump back into the function, so volatile keeps it in
  // memory and out of a register the jump would reset.
  volatile bool stopped = ooDebugCommands_StopForFrames(thread);
  // A throw (a collection that fails) must not leave the world stopped.
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  // A non-zero result means something below has thrown. The handler is popped first so that the
  // second throw reaches the outer handler and not this one, and the world runs again before
  // control leaves.
  if (ooRegisters_SetJmp(&handler.fRegisters) != 0) {
    ooCatchHandler_Pop(&handler);
    if (stopped) ooDebugCommands_ResumeForFrames();
    ooCatchHandler_Throw(handler.fType, handler.fValue);
  }
  volatile u16 error = kJDWPNotImplemented;
  switch (packet->fCommand) {
    case 1: error = frameGetValues(packet, thread, frameID); break;
    case 2: error = frameSetValues(packet, thread, frameID); break;
    case 3: {
      ooFrameIterator frames(thread);
      if (!findFrame(&frames, frameID)) {
        error = kJDWPInvalidFrameID;
        break;
      }
      ooMethod* method = frames.fMethod;
      ooJValue value;
      value.fType = ooJValue::kReference;
      value.fValue.fLong = 0;
      // Slot 0 of an instance method holds the receiver. Static methods have none, and a native
      // frame has no such locals, so both answer null.
      if ((method->fFlags & (ooMethod::NATIVE | ooMethod::STATIC)) == 0) {
        value.fValue.fObject = (ooObject*)(uintptr_t)frames.fFSP[0];
      }
      packet->fOutput.WriteValue(&value, true, true);
      error = kJDWPNone;
      break;
    }
    default: break;
  }
  ooCatchHandler_Pop(&handler);
  if (stopped) ooDebugCommands_ResumeForFrames();
  return error;
}

bool ooDebugCommands_IsInspectable(ooThreadUnix* thread) {
  // System threads pass even while they run. That is why ooDebugCommands_StackFrame must also call
  // ooDebugCommands_StopForFrames before it walks their frames.
  return thread->fIsSystem || thread->fDebugSuspendCount != 0 || thread->fRunState == kRunStateWaiting;
}

bool ooDebugCommands_StopForFrames(ooThreadUnix* thread) {
  // Returns true when the world was stopped, and the caller must then call
  // ooDebugCommands_ResumeForFrames exactly once. A suspended thread already stands still, and the
  // current thread can't be changing its frames while it reads them.
  if (!thread->fIsSystem || thread->fDebugSuspendCount != 0 || thread == ooThread_GetCurrent()) return false;
  ooThreadQueue::StopTheWorld(false, false);
  return true;
}

void ooDebugCommands_ResumeForFrames() { ooThreadQueue::ResumeTheWorld(false); }

void ooDebugCommands_EnableCollection(ooObject* object) {
  if (object == 0) return;
  for (u32 i = 0; i < sDisabledCapacity; i++) {
    // Gives back one slot and stops. An object disabled twice needs this twice before the table
    // lets go of it; an object that is not in the table is ignored.
    if (sDisabled[i] == object) {
      ooMemory_AssignGlobalRef(&sDisabled[i], 0);
      return;
    }
  }
}

void ooDebugCommands_ReleaseDisabledCollections() {
  // Slots are emptied but the table keeps its size, so later calls to disableCollection fill it
  // again from the start.
  for (u32 i = 0; i < sDisabledCapacity; i++) {
    if (sDisabled[i] != 0) ooMemory_AssignGlobalRef(&sDisabled[i], 0);
  }
}

// ---- The invoke on the event thread

u32 ooDebugServer::RunPendingInvoke() {
  ooThreadUnix* self = ooThread_GetCurrent();
  // The acquire load pairs with the release store in handOver: once the method is seen, the
  // arguments, receiver and packet ID written before it are seen too. A result of 0 tells the
  // caller there was nothing to run.
  if (self == 0 || __atomic_load_n(&self->fInvokeMethod, __ATOMIC_ACQUIRE) == 0) return 0;
  ooMethod* method = (ooMethod*)(uintptr_t)self->fInvokeMethod;
  enum { kResult, kException, kTypes, kRoots };
  ooObject* roots[kRoots];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[kResult] = roots[kException] = roots[kTypes] = 0;
  // Commands go on while the method runs: Lock1 is left for the call and taken back for the
  // reply, which is built in the shared output buffer.
  ooCriticalSectionMD* lock1 = sEventRequestLock1;
  volatile i32 held = 0;
  if (lock1 != 0 && lock1->fOwningThread == self->fCSECThreadID && lock1->fOwningThread != 0) {
    // The lock may have been entered more than once, and it is free for others only after as many
    // leaves. The count is copied first because leaving changes it: entered twice, it is left
    // twice here and entered twice again after the call.
    held = lock1->fEnterCount;
    for (i32 i = 0; i < held; i++) ooCriticalSection_Leave(lock1);
  }
  // Written between the jump point and a possible throw, then read after it, so it has to be
  // volatile to keep its value.
  volatile ooJValue result;
  result.fType = ooJValue::kNone;
  result.fValue.fLong = 0;
  const char* volatile otherType = 0;
  void* volatile otherValue = 0;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    roots[kTypes] = (ooObject*)ooMethod::GetParameterTypes(method);
    if (self->fInvokeIsMethod) {
      ooJValue value;
      ooClass* returnClass = ooMethod::GetReturnClass(method);
      ReflectInvoke(&value, method, self->fInvokeReceiver, (ooClass*)self->fInvokeClass, returnClass,
                    (ooArray*)roots[kTypes], (ooArray*)self->fInvokeArguments, 0);
      // A returned object is kept in the GC frame, since taking the lock and building the reply
      // come later and the object could move. The copy in result serves primitives; the reply
      // takes references from roots[kResult].
      if (value.fType == ooJValue::kReference) roots[kResult] = value.fValue.fObject;
      result.fType = value.fType;
      result.fValue.fLong = value.fValue.fLong;
    } else {
      roots[kResult] = ReflectNewInstance(method, method->fClass, (ooArray*)roots[kTypes],
                                          (ooArray*)self->fInvokeArguments, 1);
      result.fType = ooJValue::kReference;
    }
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    if (ooCatchHandler_IsType(&handler, kCatchTypeObject)) {
      roots[kException] = (ooObject*)handler.fValue;
      self->fResultObject = 0;
      result.fType = ooJValue::kNone;
      // The call's own exception arrives wrapped: the debugger gets what the method threw.
      ooClass* wrapper = ooWellKnown_Class(kWK_InvocationTargetException);
      if (wrapper != 0 && ooObject_Class(roots[kException]) == wrapper) {
        ooWellKnown_Resolve(kWK_InvocationTargetException_target, &roots[kException], 0);
        ooObject* target = ooWellKnown_GetObject(kWK_InvocationTargetException_target, roots[kException]);
        // A wrapper without a target is reported itself, so the debugger still learns that the
        // call failed.
        if (target != 0) roots[kException] = target;
      }
    } else {
      otherType = handler.fType;
      otherValue = handler.fValue;
    }
  }
  // Taken back before both ways on, the throw and the reply, so the caller finds the lock held as
  // often as before.
  for (i32 i = 0; i < held; i++) ooCriticalSection_Enter(lock1);
  if (otherType != 0) {
    // Not a Java exception: the pending invoke is dropped and the failure goes on.
    ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, self->fInvokeArguments);
    // Without this, the thread would keep answering kJDWPAlreadyInvoking and would start the same
    // call again at its next check.
    self->fInvokeMethod = 0;
    self->fInvokeArguments = 0;
    self->fInvokeReceiver = 0;
    self->fInvokeClass = 0;
    ooCatchHandler_Throw(otherType, otherValue);
  }

  ooDebugServer* server = sInstance;
  // With no transport there is nobody to answer, but the call has run and the record is still
  // cleared below.
  if (server != 0 && server->fTransport != 0) {
    ooCatchHandler sending;
    ooCatchHandler_Push(&sending);
    if (ooRegisters_SetJmp(&sending.fRegisters) == 0) {
      // The command and packet ID saved by handOver let the debugger match this late reply with
      // the request it sent.
      ooJDWPPacket packet(server->fTransport, self->fInvokeCommandSet, self->fInvokeCommand, self->fInvokePacketID);
      ooJValue value;
      value.fType = result.fType;
      value.fValue.fLong = result.fValue.fLong;
      if (value.fType == ooJValue::kReference) value.fValue.fObject = roots[kResult];
      if (self->fInvokeIsMethod) {
        packet.fOutput.WriteValue(&value, true, true);
      } else {
        value.fType = ooJValue::kReference;
        // A constructor that threw gives a null object; the exception follows as the second value.
        value.fValue.fObject = roots[kException] != 0 ? 0 : roots[kResult];
        packet.fOutput.WriteValue(&value, true, true);
      }
      ooJValue thrown;
      thrown.fType = ooJValue::kReference;
      thrown.fValue.fLong = 0;
      thrown.fValue.fObject = roots[kException];
      // Both values are part of every reply, so a call that ended normally still sends a tagged
      // null in place of the exception.
      if (thrown.fValue.fObject == 0) {
        packet.fOutput.WriteTag('L', true);
        packet.fOutput.WriteLong(0);
      } else {
        packet.fOutput.WriteValue(&thrown, true, true);
      }
      packet.SendReply(kJDWPNone);
      ooCatchHandler_Pop(&sending);
    } else {
      ooCatchHandler_Pop(&sending);
      // A debugger that left takes the reply with it; the thread goes on.
      if (ooCatchHandler_IsType(&sending, kCatchTypeTransport)) delete (ooTransportException*)sending.fValue;
      else if (ooCatchHandler_IsType(&sending, kCatchTypeObject)) self->fResultObject = 0;
      else ooCatchHandler_Throw(sending.fType, sending.fValue);
    }
  }

  ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, self->fInvokeArguments);
  // Read before the flag is cleared. It mirrors what handOver resumed: 1 when this thread ran
  // alone, 2 when all threads did.
  u32 policy = self->fInvokeSingleThreaded ? 1 : 2;
  self->fInvokeReceiver = 0;
  self->fInvokeClass = 0;
  self->fInvokeArguments = 0;
  self->fInvokeCommandSet = 0;
  self->fInvokeCommand = 0;
  self->fInvokePacketID = 0;
  self->fInvokeSingleThreaded = 0;
  self->fInvokeIsMethod = 1;
  // Must stay the last store to the record. Once the method reads as 0, handOver may fill in the
  // next invoke, and clearing any field after that would wipe part of it.
  __atomic_store_n(&self->fInvokeMethod, 0u, __ATOMIC_RELEASE);
  ooGCFrame_PopResult(&frame, 0);
  return policy;
}
