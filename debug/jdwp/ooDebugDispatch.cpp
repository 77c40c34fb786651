// The JDWP command dispatcher and the commands of the VirtualMachine, type, method, object,
// thread and thread-group sets. Runs on the server thread with "DebugServer::EventRequestLock1"
// held. Replies: an unknown set or command answers NOT_IMPLEMENTED, a packet shorter than its
// arguments ILLEGAL_ARGUMENT (before anything is done), a Java exception INTERNAL.
#include <stdio.h>
#include <string.h>

#include "classes/ooByteCode.h"
#include "classes/ooClass.h"
#include "classes/ooClassPath.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooConstantPool.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "debug/jdwp/ooDebugCommands.h"
#include "debug/jdwp/ooDebugServer.h"
#include "debug/jdwp/ooEventRequest.h"
#include "debug/jdwp/ooJDWPPacket.h"
#include "debug/jdwp/ooJDWPValue.h"
#include "debug/jdwp/ooTransport.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooFrameIterator.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooWellKnown.h"
#include "memory/ooMemory.h"
#include "memory/ooWriteBarrier.h"
#include "natives/lang/ooNativeThreadGroup.h"
#include "objects/ooArray.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "objects/ooUTF8.h"
#include "options/ooOptions.h"
#include "platform/ooConfig.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

// The row is not the set number. Sets 1 to 17 sit at rows 0 to 16, set 64 at row 17 and set 203 at
// row 18, the mapping traceCommand applies. The entries serve trace output and have no part in
// dispatching.
const char* const kSetNames[19] = {"VirtualMachine", "Reference Type", "Class Type", "ArrayType", "InterfaceType",
                                   "Method", "unknown", "Field", "ObjectReference", "StringReference",
                                   "ThreadReference", "ThreadGroupReference", "ArrayReference",
                                   "ClassLoaderReference", "EventRequest", "StackFrame", "ClassObjectReference",
                                   "Event", "NORQ Extensions"};

// Rows run parallel to kSetNames, and the column is the command number minus one. Rows with fewer
// than 16 names are padded with null pointers, which traceCommand prints as "unknown". The empty
// string in the ObjectReference row holds the place of command 4, so that MonitorInfo stays at
// column 4 for command 5.
const char* const kCommandNames[19][16] = {
    {"Version", "ClassesBySignature", "AllClasses", "AllThreads", "TopLevelThreadGroups", "Dispose", "IDSizes",
     "Suspend", "Resume", "Exit", "CreateString", "Capabilities", "ClassPaths", "DisposeObjects", "HoldEvents",
     "ReleaseEvents"},
    {"Signature", "ClassLoader", "Modifiers", "Fields", "Methods", "GetValues", "SourceFile", "NestedTypes", "Status",
     "Interfaces", "ClassObject"},
    {"Superclass", "SetValues", "InvokeMethod", "NewInstance"},
    {"NewInstance"},
    {},
    {"LineTable", "VariableTable", "ByteCodes"},
    {},
    {},
    {"ReferenceType", "GetValues", "SetValues", "", "MonitorInfo", "InvokeMethod", "DisableCollection",
     "EnableCollection", "IsCollected"},
    {"Value"},
    {"Name", "Suspend", "Resume", "Status", "ThreadGroup", "Frames", "FrameCount", "OwnedMonitors",
     "CurrentContendedMonitor", "Stop", "Interrupt", "SuspendCount"},
    {"Name", "Parent", "Children"},
    {"Length", "GetValues", "SetValues"},
    {"VisibleClasses"},
    {"Set", "Clear", "ClearAllBreakpoints"},
    {"GetValues", "SetValues", "ThisObject"},
    {"ReflectedType"},
    {"Composite"},
    {"GetSystemInfo", "GetMemoryInfo", "GetSystemProperties"},
};

// Both numbers come straight from the packet, so each is range-checked before it indexes a table.
// Set 9 with command 6 gives row 8, column 5, "InvokeMethod". Set 64 with command 100 finds its
// row, but the command is above 16 and prints as "unknown".
void traceCommand(u32 set, u32 command) {
  int row = set >= 1 && set <= 17 ? (int)set - 1 : set == 64 ? 17 : set == 203 ? 18 : -1;
  const char* name = row >= 0 && command >= 1 && command <= 16 ? kCommandNames[row][command - 1] : 0;
  ooDebugServer::Trace("process (%d,%d): cmdSet=%s, cmd=%s\n ", (int)set, (int)command,
                       row >= 0 ? kSetNames[row] : "unknown", name != 0 ? name : "unknown");
}

// ---- Classes

u8 typeTag(ooClass* klass) {
  // The results are the JDWP type tags: 1 class, 2 interface, 3 array. A null class counts as a
  // plain class, and arrays are settled before the interface question is asked.
  if (klass == 0) return 1;
  if (klass->IsArray()) return 3;
  return klass->IsInterface() ? 2 : 1;
}

// Finds the signature letter by comparing the class's name with the nine primitive names. A null
// or unlisted name falls through to 'V', the same letter as void.
char primitiveLetter(ooClass* klass) {
  static const struct {
    const char* fName;
    char fLetter;
  } kNames[] = {{"int", 'I'}, {"long", 'J'}, {"boolean", 'Z'}, {"byte", 'B'}, {"char", 'C'},
                {"short", 'S'}, {"float", 'F'}, {"double", 'D'}, {"void", 'V'}};
  const char* name = ooString_EnsureUTF8(klass->fName);
  for (u32 i = 0; i < sizeof(kNames) / sizeof(kNames[0]); i++) {
    if (name != 0 && strcmp(name, kNames[i].fName) == 0) return kNames[i].fLetter;
  }
  return 'V';
}

// Produces the JNI form of the name in one of three ways: a single letter for a primitive, the
// stored name as it stands for an array, and "L" name ";" for the rest.
void writeClassSignature(ooJDWPOutputStream* out, ooClass* klass) {
  const char* name = ooString_EnsureUTF8(klass->fName);
  if (klass->IsPrimitive()) {
    char letter[2] = {primitiveLetter(klass), 0};
    out->WriteCString(letter);
    return;
  }
  if (klass->IsArray()) {
    out->WriteCString(name);
    return;
  }
  u32 length = (u32)strlen(name);
  // The string goes out in three pieces, so its length prefix is written by hand and must cover
  // the two added characters. A class named "Foo" writes length 5 and then "LFoo;".
  out->WriteInt((i32)(length + 2));
  out->WriteBytes("L", 1);
  out->WriteBytes(name, length);
  out->WriteBytes(";", 1);
}

// The field order is fixed by the protocol: type tag, class ID, signature, status. AllClasses
// wants the signature; ClassesBySignature leaves it out, since the debugger sent it in the
// request.
void writeClassInfo(ooJDWPOutputStream* out, ooClass* klass, i32 status, bool withSignature) {
  u8 tag = typeTag(klass);
  out->WriteBytes(&tag, 1);
  out->WriteClassID(klass);
  if (withSignature) writeClassSignature(out, klass);
  out->WriteInt(status);
}

// The null test comes first because the caller passes array slots unchecked and uses the class's
// name right after a true answer.
bool listable(ooClass* klass) { return klass != 0 && !klass->IsArray() && !klass->IsPrimitive(); }

// Serves both class listings; a null signature lists every listable class. The number of matches
// is unknown until the walk ends, so a zero is written as the first thing in the reply and
// PatchCount replaces it afterwards. The array of classes is held in a GC root for the whole walk.
void getLoadedClasses(ooJDWPOutputStream* out, const char* signature, bool withSignature) {
  ooDebugServer::Trace("---- getLoadedClasses(%s)", signature != 0 ? signature : "<all>");
  out->WriteInt(0);
  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = (ooObject*)ooNameSpace::GetAllLoadedClasses(ooNameSpace::sInstance, false);
  // The pattern: the signature without one leading 'L' and one trailing ';'. Array and
  // primitive classes are never listed, so "[I" or "I" finds no class of those kinds (only a
  // class of that very name); a '*' makes the text before it a prefix.
  char* pattern = 0;
  if (signature != 0) {
    const char* from = signature[0] == 'L' ? signature + 1 : signature;
    u32 length = (u32)strlen(from);
    pattern = new char[length + 1];
    memcpy(pattern, from, length + 1);
    if (length > 0 && pattern[length - 1] == ';') pattern[length - 1] = 0;
  }
  i32 count = 0;
  // The array is re-read after each write: writing an ID may collect and move it.
  for (i32 i = 0; roots[0] != 0 && i < ((ooArray*)roots[0])->fLength; i++) {
    ooClass* klass = (ooClass*)((ooArray*)roots[0])->fObject[i];
    if (!listable(klass)) continue;
    if (pattern != 0) {
      const char* name = ooString_EnsureUTF8(klass->fName);
      const char* star = strchr(pattern, '*');
      bool match = star != 0 ? strncmp(name, pattern, (size_t)(star - pattern)) == 0 : strcmp(name, pattern) == 0;
      if (!match) continue;
    }
    count++;
    writeClassInfo(out, klass, 6, withSignature);
    klass = (ooClass*)((ooArray*)roots[0])->fObject[i];
    if (ooOptions::sInstance.fDebugVerbose) ooDebugServer::Trace("class=%s", ooString_EnsureUTF8(klass->fName));
  }
  // The count is of the classes written, not the array's length, as skipped and unmatched classes
  // leave nothing in the reply.
  out->PatchCount(count);
  delete[] pattern;
  ooGCFrame_PopResult(&frame, 0);
}

void writeProperty(ooJDWPOutputStream* out, const char* key, const char* fallback) {
  const char* value = ooDebugServer::StartupProperty(key);
  out->WriteCString(value != 0 ? value : fallback);
}

// A Utf8 (or pre-parsed String) entry of the class's constant pool, 0 for any other index.
ooString* constantString(ooClass* klass, u32 index) {
  // Array and primitive classes are turned away before the cast, because the constant pool fields
  // are read through ooJClass. A class with no pool or no tags gives 0 as well.
  if (klass == 0 || klass->IsArray() || klass->IsPrimitive()) return 0;
  ooJClass* owner = (ooJClass*)klass;
  if (owner->fConstants == 0 || owner->fTags == 0) return 0;
  ooConstantPool pool = {owner->fConstants, owner->fTags};
  // An index out of range borrows the tag of slot 0, which keeps this read inside the array; the
  // range itself is tested below. With fConstants[0] at 20, index 25 reads tag 0 and is then
  // refused by one test or the other. The mask drops the top bit, so just the low seven bits are
  // compared.
  u8 tag = owner->fTags[index < owner->fConstants[0] ? index : 0] & 0x7f;
  if (tag != kUtf8 && tag != kString) return 0;
  // Slot 0 holds the pool's size rather than an entry, so index 0 is refused along with indexes at
  // or above that size.
  if (index == 0 || index >= owner->fConstants[0]) return 0;
  (void)pool;
  return (ooString*)(uintptr_t)owner->fConstants[index];
}

// ---- Threads

ooString* threadNameString(ooThreadUnix* thread) { return ooJThread::GetName(thread); }

// Three sources are tried in order: the Java thread's name, the record's own text, and last a
// made-up name from the thread number, such as "thread 7". The debugger therefore gets a name even
// for a thread that has neither of the first two.
void writeThreadName(ooJDWPOutputStream* out, ooThreadUnix* thread) {
  ooString* name = threadNameString(thread);
  if (name != 0) {
    out->WriteString(name);
  } else if (thread->fNameText != 0) {
    out->WriteCString(thread->fNameText);
  } else {
    char text[32];
    snprintf(text, sizeof(text), "thread %d", (int)thread->fThreadNumber);
    out->WriteCString(text);
  }
}

// Guards the commands that walk a stack, since a thread running freely changes its frames during
// the walk. A system thread passes even while it runs, and for that reason the callers go on to
// ooDebugCommands_StopForFrames before they read anything.
bool inspectable(ooThreadUnix* thread) {
  return thread->fIsSystem || thread->fDebugSuspendCount != 0 || thread->fRunState == kRunStateWaiting;
}

// Walks the whole stack, so the thread must already be held still by the caller. It passes the
// same argument to NextJavaFrame as the Frames command does, which keeps this total in step with
// the indexes counted there.
i32 countFrames(ooThreadUnix* thread) {
  ooFrameIterator frames(thread);
  i32 count = 0;
  while (frames.NextJavaFrame(1)) count++;
  return count;
}

// ---- Command sets

u16 virtualMachine(ooJDWPPacket* packet, i32* exitCode, bool* outExit) {
  ooJDWPInputStream* in = &packet->fInput;
  ooJDWPOutputStream* out = &packet->fOutput;
  // exitCode and outExit are written by Exit alone; the other commands leave them as the caller
  // set them.
  switch (packet->fCommand) {
    case 1: {
      char description[256];
      snprintf(description, sizeof(description), "Quirn VM Version %s.\nQuirn Debug Wire Protocol version %s.\n",
               OO_VERSION_STRING, "1.4.0.0");
      out->WriteCString(description);
      out->WriteInt(1);
      out->WriteInt(0);
      writeProperty(out, "java.version", "1.0");
      writeProperty(out, "java.vm.name", "NORQ");
      return kJDWPNone;
    }
    // The text from ReadString belongs to this code, so it is deleted on the failing path as well
    // as after the search.
    case 2: {
      char* signature = in->ReadString();
      if (in->Failed()) {
        delete[] signature;
        return kJDWPIllegalArgument;
      }
      getLoadedClasses(out, signature, false);
      delete[] signature;
      return kJDWPNone;
    }
    case 3: getLoadedClasses(out, 0, true); return kJDWPNone;
    case 4: {
      out->WriteInt(0);
      i32 count = 0;
      // The records are copied while the queue is held and their IDs are written after it is
      // released, because writing an ID may collect. The array bounds the reply at 256 threads.
      ooThreadUnix* threads[256];
      ooThreadQueue::Enter();
      for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread != 0 && count < 256;
           thread = thread->fThreadQueue_next) {
        threads[count++] = thread;
      }
      ooThreadQueue::Leave();
      for (i32 i = 0; i < count; i++) out->WriteThreadID(threads[i]);
      out->PatchCount(count);
      return kJDWPNone;
    }
    case 5:
      out->WriteInt(1);
      // The static is read after its resolve step. The reply is one group, the system group, from
      // which the debugger reaches the others through Children.
      ooWellKnown_Resolve(kWK_ThreadGroup_system, 0, 0);
      out->WriteThreadGroupID(ooWellKnown_GetStaticObject(kWK_ThreadGroup_system));
      return kJDWPNone;
    case 6: ooDebugServer::Dispose(); return kJDWPNone;
    // The sizes stand in protocol order: field, method, object, reference type, frame. They bind
    // the rest of this code: field, method and frame IDs are addresses sent with WriteInt, while
    // object IDs take eight bytes. Changing a size here means changing every place that reads or
    // writes that kind of ID.
    case 7:
      out->WriteInt(4);
      out->WriteInt(4);
      out->WriteInt(8);
      out->WriteInt(8);
      out->WriteInt(4);
      return kJDWPNone;
    case 8: ooDebugServer::SuspendAll(); return kJDWPNone;
    case 9: ooDebugServer::ResumeAll(); return kJDWPNone;
    // The exit code is checked before any thread is resumed, so a short packet changes nothing.
    // Nothing exits here: the flag travels back through dispatch, and ProcessPacket returns it
    // after the reply has been sent.
    case 10: {
      i32 code = in->ReadInt();
      if (in->Failed()) return kJDWPIllegalArgument;
      ooDebugServer::ResumeAll();
      *exitCode = code;
      *outExit = true;
      return kJDWPNone;
    }
    case 11: {
      char* text = in->ReadString();
      // Malformed modified UTF-8 is refused before anything is made: interning it would throw
      // past the text's delete (and every try would leave a String behind).
      u32 length = (u32)strlen(text);
      if (in->Failed() || ooUTF8_ValidPrefixLength((const u8*)text, length) != length) {
        delete[] text;
        return kJDWPIllegalArgument;
      }
      ooString* string = ooNameSpace::InternConstString(ooNameSpace::sInstance, text, -1);
      delete[] text;
      out->WriteStringID(string);
      return kJDWPNone;
    }
    case 12: {
      // In JDWP order: watch field modification, watch field access, get bytecodes, get synthetic
      // attribute, owned monitors, current contended monitor, monitor info. The synthetic
      // attribute is the one answered false.
      static const bool kCapabilities[7] = {true, true, true, false, true, true, true};
      for (int i = 0; i < 7; i++) out->WriteBoolean(kCapabilities[i]);
      return kJDWPNone;
    }
    // The reply is the base directory, the class path and the boot class path. The paths array
    // stays in a GC root and is indexed afresh on each pass, so the loop does not depend on its
    // address staying the same. The boot class path goes out as an empty list, the final zero.
    case 13: {
      writeProperty(out, "java.home", "");
      ooObject* roots[1];
      ooGCFrame frame;
      ooGCFrame_Push(&frame, roots, sizeof(roots));
      roots[0] = ooClassPath::GetPaths(&ooNameSpace::sInstance->fClassPath);
      i32 count = roots[0] != 0 ? ((ooArray*)roots[0])->fLength : 0;
      out->WriteInt(count);
      for (i32 i = 0; i < count; i++) out->WriteString((ooString*)((ooArray*)roots[0])->fObject[i]);
      out->WriteInt(0);
      ooGCFrame_PopResult(&frame, 0);
      return kJDWPNone;
    }
    case 14: {
      // Each object named leaves the disabled-collection table once.
      i32 requests = in->ReadCount(12);
      // The list is read twice. The first pass just proves that each request, an eight-byte ID and
      // a four-byte count, can be read; then the position is put back and the second pass does the
      // work. A packet cut short in its third request therefore does not release the first two.
      u32 start = in->fPosition;
      for (i32 i = 0; i < requests; i++) {
        in->ReadObjectRef();
        in->ReadInt();
      }
      if (in->Failed()) return kJDWPIllegalArgument;
      in->fPosition = start;
      for (i32 i = 0; i < requests; i++) {
        ooObject* object = in->ReadObject();
        // The reference count is read to step over it and is otherwise unused: a request for an
        // object with count 5 still empties one slot.
        in->ReadInt();
        ooDebugCommands_EnableCollection(object);
      }
      return kJDWPNone;
    }
    case 15: ooDebugServer::SetEventLock1(true); return kJDWPNone;
    case 16: ooDebugServer::SetEventLock1(false); return kJDWPNone;
    default: return kJDWPNotImplemented;
  }
}

u16 referenceType(ooJDWPPacket* packet, ooClass* klass) {
  ooJDWPInputStream* in = &packet->fInput;
  ooJDWPOutputStream* out = &packet->fOutput;
  // klass is not null here, as dispatch has refused that already, and the input stands just behind
  // the class ID.
  switch (packet->fCommand) {
    case 1: writeClassSignature(out, klass); return kJDWPNone;
    case 2:
      // A boot class answers ID 0, the boot loader as JDI knows it.
      if (klass->fClassLoader == 0) out->WriteLong(0);
      else out->WriteClassLoaderID(klass->fClassLoader);
      return kJDWPNone;
    // The mask keeps bits 0 to 14, so flags from bit 15 up do not reach the debugger: 0x8001 is
    // answered as 0x0001.
    case 3: out->WriteInt(klass->fAccessFlags & 0x7FFF); return kJDWPNone;
    case 4: {
      bool verbose = ooOptions::sInstance.fDebugVerbose != 0;
      if (verbose) {
        ooDebugServer::Trace("ooQuirnDebugSupport::getClassFields() class: %s\n", ooString_EnsureUTF8(klass->fName));
      }
      out->WriteInt(klass->fFieldCount);
      for (u32 i = 0; i < klass->fFieldCount; i++) {
        ooField* field = &klass->fFields[i];
        // The field's own address serves as its ID, in the four bytes promised by IDSizes.
        // GetValues turns it back into a pointer, after asking ooDebug_IsFieldOf whether it
        // belongs to the class.
        out->WriteInt((i32)(uintptr_t)field);
        out->WriteString(field->fName);
        out->WriteString(field->fSignature);
        out->WriteInt(field->fModifiers);
        if (verbose) {
          ooDebugServer::Trace("\t-> [%d] name: %s, type: %s mod 0x%08x\n", (int)i, ooString_EnsureUTF8(field->fName),
                               ooString_EnsureUTF8(field->fSignature), (unsigned)field->fModifiers);
        }
      }
      return kJDWPNone;
    }
    case 5:
      out->WriteInt(klass->fMethodCount);
      for (u32 i = 0; i < klass->fMethodCount; i++) {
        ooMethod* method = &klass->fMethods[i];
        // The method's address is its ID; dispatch checks it with ooDebug_IsMethodOf when it comes
        // back in a Method command.
        out->WriteInt((i32)(uintptr_t)method);
        out->WriteString(method->fName);
        out->WriteString(method->fSignature);
        out->WriteInt(method->fModifiers);
      }
      return kJDWPNone;
    case 6: {
      i32 count = in->ReadCount(4);
      if (in->Failed()) return kJDWPIllegalArgument;
      u32 start = in->fPosition;
      for (i32 i = 0; i < count; i++) {
        // The ID is a raw address chosen by the debugger, so it must not be dereferenced before
        // ooDebug_IsFieldOf accepts it. This pass vets the whole list before any value is written;
        // the second pass can then use the pointers unchecked.
        ooField* field = (ooField*)(uintptr_t)(u32)in->ReadInt();
        if (in->Failed()) return kJDWPIllegalArgument;
        if (!ooDebug_IsFieldOf(klass, field)) return kJDWPInvalidFieldID;
      }
      in->fPosition = start;
      bool verbose = ooOptions::sInstance.fDebugVerbose != 0;
      ooDebugServer::Trace("ooQuirnDebugSupport::getClassValues() called.\n");
      out->WriteInt(0);
      i32 written = 0;
      for (i32 i = 0; i < count; i++) {
        ooField* field = (ooField*)(uintptr_t)(u32)in->ReadInt();
        if (verbose) {
          ooDebugServer::Trace("field=%s.%s(%s)\n", ooString_EnsureUTF8(field->fClass->fName),
                               ooString_EnsureUTF8(field->fName), ooString_EnsureUTF8(field->fSignature));
        }
        // Instance fields have no value in the class and are passed over. Asked for three fields
        // of which one is not static, the reply holds two values, and the patched count says 2.
        if ((field->fFlags & ooField::STATIC) == 0) continue;
        ooDebugServer::Trace("->is static.\n");
        ooJValue value;
        value.fType = ooJValue::kNone;
        value.fValue.fLong = 0;
        const char* signature = ooString_EnsureUTF8(field->fSignature);
        u8* at = field->fAddress;
        // The first character of the signature decides how many bytes are read and how they are
        // widened. Byte, short and int keep their sign, boolean and char do not: a byte 0xFF
        // becomes -1, a char 0xFFFF becomes 65535. 'L' and '[' both land in the default case as
        // references.
        switch (signature[0]) {
          case 'Z': value.fType = ooJValue::kBoolean; value.fValue.fLong = *(u8*)at; break;
          case 'B': value.fType = ooJValue::kByte; value.fValue.fLong = *(i8*)at; break;
          case 'C': value.fType = ooJValue::kChar; value.fValue.fLong = *(u16*)at; break;
          case 'S': value.fType = ooJValue::kShort; value.fValue.fLong = *(i16*)at; break;
          case 'I': value.fType = ooJValue::kInt; value.fValue.fLong = *(i32*)at; break;
          case 'J': value.fType = ooJValue::kLong; memcpy(&value.fValue.fLong, at, 8); break;
          // A float travels in the double member, so it is copied out as four bytes and then
          // widened, which loses nothing.
          case 'F': {
            float f;
            memcpy(&f, at, 4);
            value.fType = ooJValue::kFloat;
            value.fValue.fDouble = f;
            break;
          }
          case 'D': value.fType = ooJValue::kDouble; memcpy(&value.fValue.fDouble, at, 8); break;
          default:
            value.fType = ooJValue::kReference;
            value.fValue.fLong = 0;
            value.fValue.fObject = *(ooObject**)at;
            break;
        }
        out->WriteValue(&value, true, true);
        written++;
      }
      out->PatchCount(written);
      return kJDWPNone;
    }
    case 7: {
      // Entry 0 of the debug information is the source file name. A class without it answers an
      // empty string and no error.
      ooString* source = klass->fDebugInfo != 0 ? klass->fDebugInfo[0] : 0;
      if (source != 0) out->WriteString(source);
      else out->WriteCString("");
      return kJDWPNone;
    }
    case 8: {
      out->WriteInt(0);
      ooObject* roots[1];
      ooGCFrame frame;
      ooGCFrame_Push(&frame, roots, sizeof(roots));
      roots[0] = (ooObject*)ooNameSpace::GetAllLoadedClasses(ooNameSpace::sInstance, true);
      const char* outer = ooString_EnsureUTF8(klass->fName);
      u32 length = (u32)strlen(outer);
      i32 count = 0;
      for (i32 i = 0; roots[0] != 0 && i < ((ooArray*)roots[0])->fLength; i++) {
        ooClass* inner = (ooClass*)((ooArray*)roots[0])->fObject[i];
        if (inner == 0 || inner->fName == 0) continue;
        const char* name = ooString_EnsureUTF8(inner->fName);
        // A nested class is recognised by name alone: the outer name followed by '$'. For "a/B",
        // of length 3, "a/B$C" matches, while "a/BC" fails because its character 3 is 'C'.
        // "a/B$C$D" matches too, so deeper levels are listed with the direct ones. The length test
        // comes first and ensures that name[length] lies within the string.
        if (strlen(name) > length && strncmp(name, outer, length) == 0 && name[length] == '$') {
          u8 tag = typeTag(inner);
          out->WriteBytes(&tag, 1);
          out->WriteClassID(inner);
          count++;
        }
      }
      out->PatchCount(count);
      ooGCFrame_PopResult(&frame, 0);
      return kJDWPNone;
    }
    case 9: out->WriteInt(7); return kJDWPNone;
    case 10: {
      // The interface array is used just when the class is flagged RELATEDLOADED and the array
      // exists; otherwise the answer is an empty list, not an error.
      u32 count = (klass->fInternal & ooClass::RELATEDLOADED) != 0 && klass->fInterfaceClasses != 0 ? klass->fInterfaceCount : 0;
      out->WriteInt((i32)count);
      for (u32 i = 0; i < count; i++) out->WriteClassID(klass->fInterfaceClasses[i]);
      return kJDWPNone;
    }
    // The class is its own class object, so the same ID is sent back.
    case 11: out->WriteClassID(klass); return kJDWPNone;
    default: return kJDWPNotImplemented;
  }
}

u16 classType(ooJDWPPacket* packet, ooClass* klass) {
  ooJDWPOutputStream* out = &packet->fOutput;
  switch (packet->fCommand) {
    // Interfaces and primitives answer ID 0 whatever fSuperClass holds.
    case 1: out->WriteClassID(klass->IsInterface() || klass->IsPrimitive() ? 0 : klass->fSuperClass); return kJDWPNone;
    // The class ID has been consumed by now, so the callee reads on from the argument after it.
    case 2:
    case 3:
    case 4: return ooDebugCommands_ClassType(packet, klass);
    default: return kJDWPNotImplemented;
  }
}

u16 methodSet(ooJDWPPacket* packet, ooClass* klass, ooMethod* method) {
  ooJDWPOutputStream* out = &packet->fOutput;
  // For a native method fByteCode is not consulted at all. A null code then means "nothing to
  // show" to each command below.
  ooByteCode* code = (method->fFlags & ooMethod::NATIVE) != 0 ? 0 : method->fByteCode;
  switch (packet->fCommand) {
    case 1: {
      if (code == 0) {
        out->WriteLong(0);
        out->WriteLong(0);
        out->WriteInt(0);
        return kJDWPNone;
      }
      out->WriteLong(0);
      out->WriteLong(code->fCodeLength);
      u16* table = ooByteCode::GetLineNumberTable(code);
      u32 count = table != 0 ? table[0] : 0;
      out->WriteInt((i32)count);
      for (u32 i = 0; i < count; i++) {
        // The table is a flat u16 array: the number of pairs, then start offset and line number
        // for each. Pair 1 is found at indexes 3 and 4. The offset widens to eight bytes and the
        // line to four, as the protocol lays them out.
        out->WriteLong(table[1 + 2 * i]);
        out->WriteInt(table[2 + 2 * i]);
      }
      return kJDWPNone;
    }
    case 2: {
      // The argument slot count is sent even when there is no variable table, in which case a
      // count of 0 follows it.
      out->WriteInt((i32)ooMethod::GetArgumentSlots(method));
      u16* table = code != 0 ? ooByteCode::GetLocalVariableTable(code) : 0;
      u32 count = table != 0 ? table[0] : 0;
      out->WriteInt((i32)count);
      ooClass* owner = method->fClass;
      for (u32 i = 0; i < count; i++) {
        // Each entry is five u16 values after the leading count: start offset, length, name index,
        // signature index, slot. Entry 2 begins at index 11. The protocol puts the length after
        // the two strings, so the values are not sent in table order.
        u16* entry = table + 1 + 5 * i;
        out->WriteLong(entry[0]);
        // A constant index that does not lead to a string yields 0 and is sent as an empty string,
        // which keeps the rest of the entry in place for the reader.
        ooString* name = constantString(owner, entry[2]);
        ooString* signature = constantString(owner, entry[3]);
        if (name != 0) out->WriteString(name);
        else out->WriteCString("");
        if (signature != 0) out->WriteString(signature);
        else out->WriteCString("");
        out->WriteInt(entry[1]);
        out->WriteInt(entry[4]);
      }
      return kJDWPNone;
    }
    case 3: {
      // Code bytes are sent for classes flagged MORE_PREPARSED; any other method answers length 0
      // without an error. The null test comes first, since the length is read through code.
      bool preparsed = code != 0 && (method->fClass->fMoreFlags & ooClass::MORE_PREPARSED) != 0;
      out->WriteInt(preparsed ? code->fCodeLength : 0);
      if (preparsed) out->WriteBytes(code->fCode, code->fCodeLength);
      return kJDWPNone;
    }
    default: return kJDWPNotImplemented;
  }
}

u16 threadReference(ooJDWPPacket* packet, ooThreadUnix* thread) {
  ooJDWPOutputStream* out = &packet->fOutput;
  // Status is handled ahead of the null test because it has an answer for a thread that is gone:
  // run status 0, JDWP's zombie, and suspend status 1. The remaining commands answer
  // INVALID_THREAD for it.
  if (packet->fCommand == 4) {
    if (thread == 0) {
      out->WriteInt(0);
      out->WriteInt(1);
      return kJDWPNone;
    }
    // The run state reaches the debugger unconverted, so renumbering those constants would change
    // what it displays.
    i32 status = (i32)thread->fRunState;
    bool suspended = thread->fDebugSuspendCount > 0;
    // The name is looked up just for the trace, and so not at all unless verbose output is on.
    ooString* name = ooOptions::sInstance.fDebugVerbose ? threadNameString(thread) : 0;
    ooDebugServer::Trace("Thread '%s' runningStatus=%ld, suspendStatus=%s\n",
                         name != 0 ? ooString_EnsureUTF8(name) : "<unknown>", (long)status,
                         suspended ? "SUSPEND_STATUS_SUSPENDED" : "SUSPEND_STATUS_RUNNING");
    out->WriteInt(status);
    out->WriteInt(suspended ? 1 : 0);
    return kJDWPNone;
  }
  if (thread == 0) return kJDWPInvalidThread;
  switch (packet->fCommand) {
    case 1: writeThreadName(out, thread); return kJDWPNone;
    case 2:
      // The server never suspends itself: it would not run again to hear the Resume.
      if (!thread->fIsSystem && thread != ooThread_GetCurrent()) ooDebugServer::SuspendThread(thread);
      return kJDWPNone;
    // System threads are passed over, as they are in Suspend, and the command still reports
    // success.
    case 3:
      if (!thread->fIsSystem) ooDebugServer::ResumeThread(thread);
      return kJDWPNone;
    case 5: {
      ooObject* group = 0;
      // A thread record may have no Java Thread object; the group then stays null and is written
      // as such.
      if (thread->fJavaThread != 0) {
        ooWellKnown_Resolve(kWK_Thread_group, 0, 0);
        group = ooWellKnown_GetObject(kWK_Thread_group, thread->fJavaThread);
      }
      out->WriteThreadGroupID(group);
      return kJDWPNone;
    }
    case 6: {
      i32 start = packet->fInput.ReadInt();
      i32 length = packet->fInput.ReadInt();
      if (packet->fInput.Failed()) return kJDWPIllegalArgument;
      if (!inspectable(thread)) return kJDWPThreadNotSuspended;
      // A running system thread is read with the world stopped, its frames gathered before
      // anything is written (writing IDs may collect).
      bool stopped = ooDebugCommands_StopForFrames(thread);
      // The frames that remain after start, or length of them when it is not -1 and smaller.
      i32 total = countFrames(thread);
      // A negative start means the top frame, and a start beyond the end leaves nothing rather
      // than a negative number. With 10 frames, start 3 leaves 7 and start 12 leaves 0; a length
      // of 4 then cuts 7 down to 4, while any negative length keeps all 7.
      i32 remaining = start < 0 ? total : start > total ? 0 : total - start;
      if (start < 0) start = 0;
      i32 count = length >= 0 && length < remaining ? length : remaining;
      // Classes do not move while their methods run: the entries stay valid across writes.
      struct Entry {
        u32 fFrame;
        ooClass* fClass;
        ooMethod* fMethod;
        i32 fPC;
      };
      Entry* entries = new Entry[count > 0 ? count : 1];
      i32 gathered = 0;
      ooFrameIterator frames(thread);
      for (i32 index = 0; gathered < count && frames.NextJavaFrame(1); index++) {
        // Skipped frames still advance index, so start counts from the top of the stack. With
        // start 3, the frames at indexes 0, 1 and 2 are walked and dropped.
        if (index < start) continue;
        // A caller's location is its invoke instruction, not the instruction it returns to.
        i32 pc = frames.GetPC(1);
        // The frame pointer is the frame's ID, in the four bytes IDSizes gives for frames. It is
        // kept as a number, not a pointer to be followed.
        entries[gathered].fFrame = (u32)(uintptr_t)frames.fFP;
        entries[gathered].fClass = frames.fMethod != 0 ? frames.fMethod->fClass : 0;
        entries[gathered].fMethod = frames.fMethod;
        // A negative offset is sent as 0.
        entries[gathered].fPC = pc < 0 ? 0 : pc;
        gathered++;
      }
      // The world runs again before the first write, and just when this command was the one to
      // stop it. From here on the reply is built from entries alone.
      if (stopped) ooDebugCommands_ResumeForFrames();
      // The number actually gathered is sent, not the number planned, so the count agrees with the
      // entries even if the walk ends early.
      out->WriteInt(gathered);
      for (i32 i = 0; i < gathered; i++) {
        out->WriteInt((i32)entries[i].fFrame);
        out->WriteLocation(entries[i].fClass, entries[i].fMethod, (u32)entries[i].fPC);
      }
      delete[] entries;
      return kJDWPNone;
    }
    case 7: {
      if (!inspectable(thread)) return kJDWPThreadNotSuspended;
      bool stopped = ooDebugCommands_StopForFrames(thread);
      // The count must be taken before ResumeForFrames, since afterwards a system thread's stack
      // may change again.
      i32 count = countFrames(thread);
      if (stopped) ooDebugCommands_ResumeForFrames();
      out->WriteInt(count);
      return kJDWPNone;
    }
    case 8:
    case 9:
    case 10:
    case 11: return ooDebugCommands_ThreadReference(packet, thread);
    case 12: out->WriteInt((i32)thread->fDebugSuspendCount); return kJDWPNone;
    default: return kJDWPNotImplemented;
  }
}

u16 threadGroupReference(ooJDWPPacket* packet, ooObject* group) {
  ooJDWPOutputStream* out = &packet->fOutput;
  switch (packet->fCommand) {
    case 1: {
      ooString* name = (ooString*)ooWellKnown_GetObject(kWK_ThreadGroup_name, group);
      if (name != 0) out->WriteString(name);
      else out->WriteCString("");
      return kJDWPNone;
    }
    case 2: out->WriteThreadGroupID(ooWellKnown_GetObject(kWK_ThreadGroup_parent, group)); return kJDWPNone;
    case 3: {
      ooObject* roots[1];
      ooGCFrame frame;
      ooGCFrame_Push(&frame, roots, sizeof(roots));
      // The group is rooted before the resolve, and is read back from the root from then on.
      roots[0] = group;
      ooWellKnown_Resolve(kWK_ThreadGroup_nativeRef, &roots[0], 0);
      // The field holds the address of the native group as an int. When it is 0 both lists are
      // empty and no lock is taken.
      ooNativeThreadGroup* native = (ooNativeThreadGroup*)(uintptr_t)ooWellKnown_GetInt(kWK_ThreadGroup_nativeRef, roots[0]);
      // The map exists before the locks are taken (making it may collect); under them the
      // members are matched with their records and the groups given their IDs, nothing moving.
      ooDebugServer::sIDTable->GetID((u32)(uintptr_t)roots[0]);
      // These arrays limit the reply to 128 threads and 64 groups. They live on the stack so that
      // nothing is allocated for them while the locks are held.
      ooThreadUnix* threads[128];
      u64 groupIDs[64];
      u32 live = 0, groupCount = 0;
      if (native != 0) {
        // The thread queue is entered first and the group lock second, and they are left in
        // reverse. Code that needs both must keep this order, or two threads could each wait for
        // the other.
        ooThreadQueue::Enter();
        ooCriticalSection_Enter(ooNativeThreadGroup::sLock);
        for (u32 i = 0; i < native->fThreads.fCount; i++) {
          ooObject* javaThread = ooNativeThreadGroupList::Get(&native->fThreads, i);
          if (javaThread == 0) continue;
          // The group lists Java Thread objects, but a thread ID is written from a thread record,
          // so the queue is searched for the record that carries the object. A member with no
          // record is left out of the reply.
          for (ooThreadUnix* record = ooThreadQueue::sAllThreads.fHead; record != 0 && live < 128;
               record = record->fThreadQueue_next) {
            if (record->fJavaThread == javaThread) {
              threads[live++] = record;
              break;
            }
          }
        }
        for (u32 i = 0; i < native->fGroups.fCount && groupCount < 64; i++) {
          ooObject* child = ooNativeThreadGroupList::Get(&native->fGroups, i);
          if (child != 0) groupIDs[groupCount++] = ooDebugServer::sIDTable->GetID((u32)(uintptr_t)child);
        }
        ooCriticalSection_Leave(ooNativeThreadGroup::sLock);
        ooThreadQueue::Leave();
      }
      out->WriteInt((i32)live);
      // Written after both locks are released, because writing an ID may collect. The group IDs
      // were fixed under the locks and are now plain eight-byte numbers.
      for (u32 i = 0; i < live; i++) out->WriteThreadID(threads[i]);
      out->WriteInt((i32)groupCount);
      for (u32 i = 0; i < groupCount; i++) out->WriteLong((i64)groupIDs[i]);
      ooGCFrame_PopResult(&frame, 0);
      return kJDWPNone;
    }
    default: return kJDWPNotImplemented;
  }
}

u16 objectReference(ooJDWPPacket* packet, ooObject* object) {
  ooJDWPOutputStream* out = &packet->fOutput;
  // IsCollected has to come before the null test: a null object is precisely its "true" answer and
  // not an error.
  if (packet->fCommand == 9) {
    out->WriteBoolean(object == 0);
    return kJDWPNone;
  }
  // INVALID_OBJECT rather than an empty success, which jdb would read as the data it asked for.
  if (object == 0) return kJDWPInvalidObject;
  switch (packet->fCommand) {
    case 1: {
      ooClass* klass = ooObject_Class(object);
      u8 tag = typeTag(klass);
      out->WriteBytes(&tag, 1);
      out->WriteClassID(klass);
      return kJDWPNone;
    }
    default: return ooDebugCommands_ObjectReference(packet, object);
  }
}

// One command: its leading IDs, the command, its error code.
u16 dispatch(ooJDWPPacket* packet, i32* exitCode, bool* outExit) {
  ooJDWPInputStream* in = &packet->fInput;
  // Each set that reads its leading IDs here tests Failed() before it tests the result for null. A
  // short packet reads as zeros, and the other order would report it as an invalid object instead
  // of ILLEGAL_ARGUMENT.
  switch (packet->fCommandSet) {
    case 1: return virtualMachine(packet, exitCode, outExit);
    case 2:
    case 3: {
      ooClass* klass = in->ReadClass();
      if (in->Failed()) return kJDWPIllegalArgument;
      if (klass == 0) return kJDWPInvalidObject;
      return packet->fCommandSet == 2 ? referenceType(packet, klass) : classType(packet, klass);
    }
    case 4: {
      if (packet->fCommand != 1) return kJDWPNotImplemented;
      ooClass* klass = in->ReadClass();
      i32 length = in->ReadInt();
      // The checks go from packet to class to kind of class, and the allocation comes last, so a
      // refused request creates nothing. The class named is the array class itself, not its
      // element class.
      if (in->Failed() || length < 0) return kJDWPIllegalArgument;
      if (klass == 0) return kJDWPInvalidObject;
      if (!klass->IsArray()) return kJDWPInvalidClass;
      ooObject* array = (ooObject*)ooArray_New(klass, length);
      packet->fOutput.WriteArrayID(array, true);
      return kJDWPNone;
    }
    case 6: {
      ooClass* klass = in->ReadClass();
      ooMethod* method = (ooMethod*)(uintptr_t)(u32)in->ReadInt();
      if (in->Failed()) return kJDWPIllegalArgument;
      if (klass == 0) return kJDWPInvalidObject;
      // The method ID is an address supplied by the debugger; it is checked against the class's
      // methods before methodSet reads through it.
      if (!ooDebug_IsMethodOf(klass, method)) return kJDWPInvalidMethodID;
      return methodSet(packet, klass, method);
    }
    case 9: {
      // A thread's ID reads as its Thread object; a thread without one is no object here.
      ooObject* object;
      in->ReadTaggedObject(&object);
      if (in->Failed()) return kJDWPIllegalArgument;
      return objectReference(packet, object);
    }
    case 11: {
      ooThreadUnix* thread = in->ReadThread();
      if (in->Failed()) return kJDWPIllegalArgument;
      // A null thread is passed on here, because Status still has an answer for it.
      return threadReference(packet, thread);
    }
    case 12: {
      ooObject* group = in->ReadThreadGroup();
      if (in->Failed()) return kJDWPIllegalArgument;
      if (group == 0) return kJDWPInvalidThreadGroup;
      return threadGroupReference(packet, group);
    }
    case 10: {
      ooString* string = in->ReadStringObject();
      if (in->Failed()) return kJDWPIllegalArgument;
      if (string == 0) return kJDWPInvalidString;
      return ooDebugCommands_StringReference(packet, string);
    }
    case 13: {
      ooObject* array = in->ReadObject();
      if (in->Failed()) return kJDWPIllegalArgument;
      if (array == 0 || !ooObject::IsArray(array)) return kJDWPInvalidArray;
      return ooDebugCommands_ArrayReference(packet, array);
    }
    case 14: {
      ooObject* loader = in->ReadClassLoader();
      if (in->Failed()) return kJDWPIllegalArgument;
      // A null loader is not refused, since it stands for the boot loader.
      return ooDebugCommands_ClassLoaderReference(packet, loader);
    }
    // These sets read their own leading IDs, so the input is handed over untouched.
    case 16: return ooDebugCommands_StackFrame(packet);
    case 17: return ooDebugCommands_ClassObjectReference(packet);
    case 15:
      switch (packet->fCommand) {
        case 1: return ooEventRequest_Set(in, &packet->fOutput);
        case 2: return ooEventRequest_Clear(in);
        case 3: return ooEventRequest_ClearAllBreakpoints();
        default: return kJDWPNotImplemented;
      }
    // Sets this server does not serve answer NOT_IMPLEMENTED, not silence: jdb would wait for
    // the reply for ever.
    default: return kJDWPNotImplemented;
  }
}

}  // namespace

// Runs one command from start to reply and returns true when the debugger asked for an exit, with
// the code in exitCode. The guard is held across the whole command, including the sending of the
// reply, and waiting event suspensions are carried out before the command is dispatched.
bool ooDebugServer::ProcessPacket(ooDebugServer* holder, ooJDWPPacket* packet, i32* exitCode) {
  ooEventRequestGuard guard;
  ooEventRequestGuard::Enter(&guard);
  CarryOutEventSuspensions();
  traceCommand(packet->fCommandSet, packet->fCommand);
  // Both are volatile because they live across the setjmp: a plain local changed after it has no
  // defined value once a throw jumps back.
  volatile bool exit = false;
  volatile u16 error = kJDWPNone;
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    // dispatch fills a plain local, which is copied out when it returns normally. A command that
    // throws therefore never counts as a wish to exit.
    bool wantsExit = false;
    error = dispatch(packet, exitCode, &wantsExit);
    exit = wantsExit;
    ooCatchHandler_Pop(&handler);
  } else {
    // The handler is popped before anything is thrown again, so that the second throw goes to the
    // handler outside this one and not back into this function.
    ooCatchHandler_Pop(&handler);
    // Transport failures end the connection; a Java exception ends only the command, with
    // INTERNAL: closing the connection instead would take the debugger's whole session.
    if (!ooCatchHandler_IsType(&handler, kCatchTypeObject)) ooCatchHandler_Throw(handler.fType, handler.fValue);
    ooThread_GetCurrent()->fResultObject = 0;
    error = kJDWPInternal;
  }
  // An invoke handed to its thread is answered by that thread.
  if (error != kJDWPReplyLater) {
    // A command that read past its packet's data answers ILLEGAL_ARGUMENT, whatever it did
    // with the zeros it read (commands that change something check first).
    if (error == kJDWPNone && packet->fInput.Failed()) error = kJDWPIllegalArgument;
    // An error reply carries no data. Moving the position back to the end of the header discards
    // whatever the command had written, such as a placeholder count and half a list, before it
    // failed.
    if (error != kJDWPNone) packet->fOutput.fPosition = kJDWPHeaderSize;
    packet->SendReply(error);
  }
  ooEventRequestGuard::Leave(&guard);
  return exit;
}
