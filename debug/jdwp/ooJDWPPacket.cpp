// JDWP packets and streams; see the header.
#include "debug/jdwp/ooJDWPPacket.h"

#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "debug/jdwp/ooDebugServer.h"
#include "debug/jdwp/ooTransport.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooOptions.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

// Builds and parses JDWP packets in two shared buffers, one for output and one for input, which
// are created on first use and then reused. A packet's constructor sets the output position just
// past the 11-byte header; the writers append big-endian data, and SendCommand or SendReply fills
// in the header and passes the whole to the transport. The receiving constructor reads a header
// and its data, which the readers then consume up to fLimit. Because a new packet starts over in
// the same buffers, finish with one before constructing the next. References travel as 8-byte IDs
// translated by ooDebugServer::sIDTable.
ooLocalBuffer* ooJDWPPacket::sInputBuffer;
ooLocalBuffer* ooJDWPPacket::sOutputBuffer;
// Running totals, set back to zero by DumpStatistics; sNextCommandID is not among those it resets.
u32 ooJDWPPacket::sRepliesSent;
u32 ooJDWPPacket::sCommandsSent;
u32 ooJDWPPacket::sBytesSent;
u32 ooJDWPPacket::sBytesReceived;
// Starts at 1 because the constructor takes an ID of 0 as a request to assign one.
u32 ooJDWPPacket::sNextCommandID = 1;

// Big-endian through shifts, so the host's byte order does not matter: 0x01020304 is stored as 01
// 02 03 04.
static inline void putU32(u8* at, u32 value) {
  at[0] = (u8)(value >> 24);
  at[1] = (u8)(value >> 16);
  at[2] = (u8)(value >> 8);
  at[3] = (u8)value;
}

// The casts come before the shifts, so a top byte of 0x80 or more is not shifted into the sign bit
// of an int.
static inline u32 getU32(const u8* at) { return ((u32)at[0] << 24) | ((u32)at[1] << 16) | ((u32)at[2] << 8) | at[3]; }

// Grows a buffer to hold needed bytes: capacity + growth + 1024, the first keep bytes copied.
static void growBuffer(ooLocalBuffer* buffer, u32 keep, u32 growth) {
  // With a capacity of 4096 and a growth of 100 this gives 5220. The spare 1024 bytes keep a run
  // of small writes from reallocating each time.
  u32 capacity = buffer->fCapacity + growth + 1024;
  u8* grown = new u8[capacity];
  memcpy(grown, buffer->fData, keep);
  // The first storage is part of the buffer object itself and must not be deleted. Pointers taken
  // from fData before this call are stale afterwards.
  if (buffer->fData != buffer->fInline) delete[] buffer->fData;
  buffer->fData = grown;
  buffer->fCapacity = capacity;
}

// ---- Output

void ooJDWPOutputStream::WriteBytes(const void* bytes, u32 count) {
  // Compares against the free space instead of adding to the position, so a large count cannot
  // wrap the sum. The position never passes the capacity, which keeps the subtraction valid.
  if (count > fBuffer->fCapacity - fPosition) growBuffer(fBuffer, fPosition, count);
  memcpy(fBuffer->fData + fPosition, bytes, count);
  fPosition += count;
}

void ooJDWPOutputStream::WriteByte(i8 value, bool tagged) {
  WriteTag('B', tagged);
  WriteBytes(&value, 1);
}

void ooJDWPOutputStream::WriteBoolean(bool value, bool tagged) {
  WriteTag('Z', tagged);
  // Normalized to exactly 0 or 1.
  u8 byte = value ? 1 : 0;
  WriteBytes(&byte, 1);
}

void ooJDWPOutputStream::WriteChar(u16 value, bool tagged) {
  WriteTag('C', tagged);
  u8 bytes[2] = {(u8)(value >> 8), (u8)value};
  WriteBytes(bytes, 2);
}

void ooJDWPOutputStream::WriteShort(i16 value, bool tagged) {
  WriteTag('S', tagged);
  u8 bytes[2] = {(u8)((u16)value >> 8), (u8)value};
  WriteBytes(bytes, 2);
}

void ooJDWPOutputStream::WriteInt(i32 value, bool tagged) {
  WriteTag('I', tagged);
  u8 bytes[4];
  putU32(bytes, (u32)value);
  WriteBytes(bytes, 4);
}

void ooJDWPOutputStream::WriteFloat(float value, bool tagged) {
  WriteTag('F', tagged);
  u32 bits;
  // Sends the IEEE bit pattern, not a converted number: 1.0f goes out as 3F 80 00 00.
  memcpy(&bits, &value, 4);
  u8 bytes[4];
  putU32(bytes, bits);
  WriteBytes(bytes, 4);
}

void ooJDWPOutputStream::WriteLong(i64 value, bool tagged) {
  WriteTag('J', tagged);
  u8 bytes[8];
  // High word first, so that the eight bytes are big-endian as a whole: 0x0000000100000002 is sent
  // as 00 00 00 01 00 00 00 02.
  putU32(bytes, (u32)((u64)value >> 32));
  putU32(bytes + 4, (u32)value);
  WriteBytes(bytes, 8);
}

void ooJDWPOutputStream::WriteDouble(double value, bool tagged) {
  WriteTag('D', tagged);
  u64 bits;
  memcpy(&bits, &value, 8);
  u8 bytes[8];
  putU32(bytes, (u32)(bits >> 32));
  putU32(bytes + 4, (u32)bits);
  WriteBytes(bytes, 8);
}

void ooJDWPOutputStream::WriteString(ooString* string, bool tagged) {
  WriteTag('s', tagged);
  const char* text = string != 0 ? ooString_EnsureUTF8(string) : "";
  // Counts UTF-8 bytes, not characters, and no terminator is sent. A null string is written as
  // length 0 with no bytes.
  u32 length = text != 0 ? (u32)strlen(text) : 0;
  WriteInt((i32)length);
  WriteBytes(text, length);
}

// The same wire form as WriteString, for text that is already a C string; null is sent as an empty
// string.
void ooJDWPOutputStream::WriteCString(const char* text, bool tagged) {
  WriteTag('s', tagged);
  u32 length = text != 0 ? (u32)strlen(text) : 0;
  WriteInt((i32)length);
  WriteBytes(text, length);
}

// Turns a 32-bit key, mostly an object's address, into its ID from the table. A zero key, or no
// table, is sent as ID 0, so the field keeps its eight bytes either way.
void ooJDWPOutputStream::WriteID(u32 key) {
  ooObjectIDTable* table = ooDebugServer::sIDTable;
  u64 id = key != 0 && table != 0 ? table->GetID(key) : 0;
  WriteLong((i64)id);
}

void ooJDWPOutputStream::WriteStringID(ooString* string, bool tagged) {
  WriteTag('s', tagged);
  WriteID((u32)(uintptr_t)string);
}

void ooJDWPOutputStream::WriteThreadID(ooThreadUnix* thread, bool tagged) {
  WriteTag('t', tagged);
  ooObjectIDTable* table = ooDebugServer::sIDTable;
  // Threads have their own lookup in the table and do not pass through WriteID.
  WriteLong(table != 0 ? (i64)table->GetThreadID(thread) : 0);
}

void ooJDWPOutputStream::WriteThreadGroupID(ooObject* group, bool tagged) {
  WriteTag('g', tagged);
  WriteID((u32)(uintptr_t)group);
}

void ooJDWPOutputStream::WriteClassLoaderID(ooObject* loader, bool tagged) {
  WriteTag('l', tagged);
  // A null loader means the boot loader, which gets a key of its own; key 0 would be sent as the
  // null ID. ReadClassLoader turns that key back into null.
  WriteID(loader != 0 ? (u32)(uintptr_t)loader : sBootLoaderKey);
}

void ooJDWPOutputStream::WriteClassID(ooClass* klass, bool tagged) {
  WriteTag('c', tagged);
  WriteID((u32)(uintptr_t)klass);
}

void ooJDWPOutputStream::WriteArrayID(ooObject* array, bool tagged) {
  WriteTag('[', tagged);
  WriteID((u32)(uintptr_t)array);
}

void ooJDWPOutputStream::WriteObjectID(ooObject* object, bool tagged) {
  ooJDWPValue value;
  // SetObject picks the tag to suit the object, where the other ID writers use a fixed one.
  value.SetObject(object);
  WriteTag(value.fTag, tagged);
  WriteID((u32)(uintptr_t)object);
}

// A void value has no data, so the tag is all there is to write.
void ooJDWPOutputStream::WriteVoid(bool tagged) { WriteTag('V', tagged); }

void ooJDWPOutputStream::WriteLocation(ooClass* klass, ooMethod* method, u32 index) {
  if (klass == 0) {
    // As long as a real location, so that the fields after it stay in place: tag 1 + class ID 8 +
    // method ID 4 + index 8 = 21.
    u8 zeros[21] = {0};
    WriteBytes(zeros, sizeof(zeros));
    return;
  }
  u8 tag = (klass->fFlags & ooClass::INTERFACE) != 0 ? 2 : 1;
  WriteBytes(&tag, 1);
  WriteClassID(klass);
  // The method's address serves directly as its ID, with no entry in the ID table.
  WriteInt((i32)(uintptr_t)method);
  // Widened through a signed type: an index of 0xFFFFFFFF is sent as the 64-bit -1, not as
  // 4294967295.
  WriteLong((i64)(i32)index);
}

// Overwrites the first four data bytes and leaves the position alone. It serves replies that begin
// with a count known only at the end, so the caller must have written an int there first.
void ooJDWPOutputStream::PatchCount(i32 value) { putU32(fBuffer->fData + kJDWPHeaderSize, (u32)value); }

// Has separate tag flags for references and primitives, since JDWP has places where only the
// references carry a tag.
void ooJDWPOutputStream::WriteValue(const ooJValue* value, bool referencesTagged, bool primitivesTagged) {
  switch (value->fType) {
    case ooJValue::kBoolean: WriteBoolean(value->fValue.fLong != 0, primitivesTagged); break;
    case ooJValue::kByte: WriteByte((i8)value->fValue.fLong, primitivesTagged); break;
    case ooJValue::kChar: WriteChar((u16)value->fValue.fLong, primitivesTagged); break;
    case ooJValue::kShort: WriteShort((i16)value->fValue.fLong, primitivesTagged); break;
    case ooJValue::kInt: WriteInt((i32)value->fValue.fLong, primitivesTagged); break;
    case ooJValue::kLong: WriteLong(value->fValue.fLong, primitivesTagged); break;
    // A float is held widened in fDouble and is narrowed again here.
    case ooJValue::kFloat: WriteFloat((float)value->fValue.fDouble, primitivesTagged); break;
    case ooJValue::kDouble: WriteDouble(value->fValue.fDouble, primitivesTagged); break;
    case ooJValue::kReference: {
      ooObject* object = value->fValue.fObject;
      ooNameSpace* nameSpace = ooNameSpace::sInstance;
      // Null is handled first, because the tests below look into the object. It goes out as tag L
      // with a zero ID.
      if (object == 0) {
        WriteTag('L', referencesTagged);
        WriteLong(0);
      } else if (ooObject::IsArray(object)) {
        WriteArrayID(object, referencesTagged);
      } else if (ooObject_Class(object) == ooJDWP_StringClass()) {
        WriteStringID((ooString*)object, referencesTagged);
      } else if (nameSpace != 0 && ooObject_Class(object) == nameSpace->fClassClass) {
        WriteClassID((ooClass*)object, referencesTagged);
      } else {
        WriteTag('L', referencesTagged);
        WriteID((u32)(uintptr_t)object);
      }
      break;
    }
    // Types not listed above are sent as void, under the flag for references.
    default: WriteVoid(referencesTagged); break;
  }
}

// ---- Input

bool ooJDWPInputStream::ReadBytes(void* destination, u32 count) {
  // Failure is sticky: after one short read the later ones fail too. The destination is zeroed and
  // the position stays, so with 3 bytes left ReadInt gives 0. Callers can thus read a run of
  // fields and test fFailed once at the end.
  if (fFailed || count > fLimit - fPosition) {
    memset(destination, 0, count);
    fFailed = 1;
    return false;
  }
  memcpy(destination, fBuffer->fData + fPosition, count);
  fPosition += count;
  return true;
}

i8 ooJDWPInputStream::ReadByte() {
  u8 byte;
  ReadBytes(&byte, 1);
  return (i8)byte;
}

u16 ooJDWPInputStream::ReadChar() {
  u8 bytes[2];
  ReadBytes(bytes, 2);
  return (u16)((bytes[0] << 8) | bytes[1]);
}

// The cast restores the sign: FF FE is read as 0xFFFE and becomes -2.
i16 ooJDWPInputStream::ReadShort() { return (i16)ReadChar(); }

i32 ooJDWPInputStream::ReadInt() {
  u8 bytes[4];
  ReadBytes(bytes, 4);
  return (i32)getU32(bytes);
}

float ooJDWPInputStream::ReadFloat() {
  u32 bits = (u32)ReadInt();
  float value;
  memcpy(&value, &bits, 4);
  return value;
}

i64 ooJDWPInputStream::ReadLong() {
  u8 bytes[8];
  ReadBytes(bytes, 8);
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  return (i64)(((u64)getU32(bytes) << 32) | getU32(bytes + 4));
}

double ooJDWPInputStream::ReadDouble() {
  u64 bits = (u64)ReadLong();
  double value;
  memcpy(&value, &bits, 8);
  return value;
}

i32 ooJDWPInputStream::ReadCount(u32 minItemBytes) {
  i32 count = ReadInt();
  // Rejects a count that the remaining bytes cannot hold: with 40 bytes left and items of at least
  // 8, 5 passes and 6 fails. Dividing avoids the overflow a multiplication could have. A negative
  // count is returned as read, so callers must handle it.
  if (count > 0 && minItemBytes != 0 && (u32)count > Remaining() / minItemBytes) {
    fFailed = 1;
    return 0;
  }
  return count;
}

// The caller owns the result and frees it with delete[]. It is never null: on failure it is an
// allocated empty string, with fFailed set.
char* ooJDWPInputStream::ReadString() {
  u32 length = (u32)ReadInt();
  // A negative length turns into a huge unsigned one and is caught here, before the allocation.
  // Passing the test also means that length + 1 cannot wrap.
  if (fFailed || length > Remaining()) {
    fFailed = 1;
    char* empty = new char[1];
    empty[0] = 0;
    return empty;
  }
  char* text = new char[length + 1];
  ReadBytes(text, length);
  text[length] = 0;
  return text;
}

// Gives the table's key for an ID, or 0. The key may be a thread number or the boot loader's key,
// so it must not be used as a pointer before ooJDWP_AsObject or a thread lookup has dealt with it.
u32 ooJDWPInputStream::ReadObjectRef() {
  u64 id = (u64)ReadLong();
  ooObjectIDTable* table = ooDebugServer::sIDTable;
  return id != 0 && table != 0 ? table->GetObject(id) : 0;
}

// Keys that are no objects (thread numbers, the boot loader's key) and IDs forged to name
// anything are told apart from objects by the heap itself.
ooObject* ooJDWP_AsObject(u32 key) {
  if (key == 0 || key == sBootLoaderKey || !ooMemory::IsObjectLocked(ooMemory::sJavaHeap, (void*)(uintptr_t)key)) {
    return 0;
  }
  return (ooObject*)(uintptr_t)key;
}

static ooClass* loadedClass(const char* name) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  return nameSpace != 0 ? ooNameSpace::FindLoadedClassByName(nameSpace, name) : 0;
}

// Passes the object through if it is an instance of the named class, else gives null. A class that
// is not found also gives null, which makes the casts in the callers below valid.
static ooObject* ofClass(ooObject* object, const char* name) {
  ooClass* klass = object != 0 ? loadedClass(name) : 0;
  return klass != 0 && ooObject::InstanceOf(object, klass) ? object : 0;
}

ooObject* ooJDWPInputStream::ReadObject() { return ooJDWP_AsObject(ReadObjectRef()); }

ooString* ooJDWPInputStream::ReadStringObject() { return (ooString*)ofClass(ReadObject(), "java/lang/String"); }

ooObject* ooJDWPInputStream::ReadThreadGroup() { return ofClass(ReadObject(), "java/lang/ThreadGroup"); }

ooThreadUnix* ooJDWPInputStream::ReadThread() {
  // Resolved as a thread key; ooJDWP_AsObject would turn a thread number into null.
  ooJDWPValue value('t', ReadObjectRef());
  return value.GetThread();
}

ooClass* ooJDWPInputStream::ReadClass() {
  u32 key = ReadObjectRef();
  // ID 0 is left to ooJDWPValue to interpret and skips the class check below.
  if (key == 0) return ooJDWPValue('c', 0).GetClass();
  ooObject* object = ooJDWP_AsObject(key);
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  // Only an instance of the class of classes may be cast to ooClass; other objects give null.
  if (object == 0 || nameSpace == 0 || ooObject_Class(object) != nameSpace->fClassClass) return 0;
  return (ooClass*)object;
}

ooObject* ooJDWPInputStream::ReadClassLoader() {
  u32 key = ReadObjectRef();
  // Null is the result for the boot loader and also for a reference that names no class loader.
  if (key == sBootLoaderKey) return 0;
  return ofClass(ooJDWP_AsObject(key), "java/lang/ClassLoader");
}

u64 ooJDWPInputStream::ReadLocation(ooClass** outClass, u32* outMethodID) {
  // The type tag is read only to step over it. The reads must keep the order in which
  // WriteLocation writes.
  ReadByte();
  *outClass = ReadClass();
  *outMethodID = (u32)ReadInt();
  return (u64)ReadLong();
}

u8 ooJDWPInputStream::ReadTaggedObject(ooObject** outObject) {
  u32 key = ReadObjectRef();
  *outObject = 0;
  // A zero ID reports the thread tag together with a null object.
  if (key == 0) return 't';
  // Threads are tried before the heap, because their keys are thread numbers that ooJDWP_AsObject
  // rejects.
  ooThreadUnix* thread = ooThreadQueue::FindThreadByID(key);
  if (thread != 0) {
    *outObject = thread->fJavaThread;
    return 't';
  }
  ooObject* object = ooJDWP_AsObject(key);
  // The key names nothing in the heap; the out parameter is still null.
  if (object == 0) return 'L';
  *outObject = object;
  static ooClass* sThreadClass;
  static ooClass* sThreadGroupClass;
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  // Cached once found. While the class is not loaded the pointer stays null and the lookup is
  // repeated on the next call.
  if (sThreadClass == 0) sThreadClass = ooNameSpace::FindLoadedClassByName(nameSpace, "java/lang/Thread");
  if (sThreadGroupClass == 0) sThreadGroupClass = ooNameSpace::FindLoadedClassByName(nameSpace, "java/lang/ThreadGroup");
  if (sThreadClass != 0 && ooObject::InstanceOf(object, sThreadClass)) return 't';
  if (sThreadGroupClass != 0 && ooObject::InstanceOf(object, sThreadGroupClass)) return 'g';
  return 'L';
}

void ooJDWPInputStream::ReadValue(ooJValue* out) {
  u8 tag = (u8)ReadByte();
  ooJDWPValue value;
  switch (tag) {
    case 'B':
    // Sign-extended to the full word: the byte FE becomes 0xFFFFFFFE.
    case 'Z': value.Set(tag, (u32)(i32)ReadByte(), 0); break;
    case 'C':
    case 'S': value.Set(tag, ReadChar(), 0); break;
    case 'I':
    case 'F': value.Set(tag, (u32)ReadInt(), 0); break;
    case 'J':
    case 'D': {
      u64 bits = (u64)ReadLong();
      // Set takes the low word first, the reverse of the order on the wire.
      value.Set(tag, (u32)bits, (u32)(bits >> 32));
      break;
    }
    case 'L':
    case '[':
    case 'g':
    case 's': value.Set(tag, (u32)(uintptr_t)ReadObject(), 0); break;
    case 'c': {
      ooObject* object = ReadObject();
      ooNameSpace* nameSpace = ooNameSpace::sInstance;
      bool isClass = object != 0 && nameSpace != 0 && ooObject_Class(object) == nameSpace->fClassClass;
      // An object that is not a class is replaced by 0, so a value tagged 'c' holds a class or
      // nothing.
      value.Set(tag, isClass ? (u32)(uintptr_t)object : 0, 0);
      break;
    }
    case 'l': {
      u32 key = ReadObjectRef();
      // The boot loader's key is kept as it is, because ooJDWP_AsObject would turn it into 0.
      value.Set(tag, key == sBootLoaderKey ? key : (u32)(uintptr_t)ooJDWP_AsObject(key), 0);
      break;
    }
    // Keeps the raw key, since it may be a thread number and not an object.
    case 't': value.Set(tag, ReadObjectRef(), 0); break;
    // An unknown tag has no known size, so nothing after it is read and the caller's value stays
    // as it was.
    default: return;
  }
  value.ToJValue(out);
}

// ---- Packets

void ooJDWPPacket::EnsureBuffers() {
  // Each buffer is created once and kept for later packets, along with any capacity it has gained.
  if (sInputBuffer == 0) {
    ooLocalBuffer* buffer = new ooLocalBuffer;
    buffer->Init();
    sInputBuffer = buffer;
  }
  if (sOutputBuffer == 0) {
    ooLocalBuffer* buffer = new ooLocalBuffer;
    buffer->Init();
    sOutputBuffer = buffer;
  }
}

// Leaves the header's bytes free at the start of the output and makes the input empty. With fLimit
// at 0, a read of one byte or more fails until the receiving constructor has stored data.
static void placeStreams(ooJDWPPacket* packet) {
  ooJDWPPacket::EnsureBuffers();
  packet->fOutput.fBuffer = ooJDWPPacket::sOutputBuffer;
  packet->fOutput.fPosition = kJDWPHeaderSize;
  packet->fInput.fBuffer = ooJDWPPacket::sInputBuffer;
  packet->fInput.fPosition = 0;
  packet->fInput.fLimit = 0;
  packet->fInput.fFailed = 0;
}

ooJDWPPacket::ooJDWPPacket(ooTransport* transport, u32 commandSet, u32 command, u32 id)
    : fID(id), fCommandSet(commandSet), fCommand(command), fTransport(transport) {
  // Replies and commands with an ID chosen by the caller pass a nonzero one; the event senders
  // pass 0 to get a fresh one.
  if (fID == 0) fID = sNextCommandID++;
  placeStreams(this);
}

ooJDWPPacket::ooJDWPPacket(ooTransport* transport) : fID(0), fCommandSet(0), fCommand(0), fTransport(transport) {
  fInput.fPosition = 0;
  fOutput.fPosition = kJDWPHeaderSize;
  // Local, so waiting for a header does not touch the shared buffers; placeStreams runs only after
  // it has arrived.
  u8 header[kJDWPHeaderSize];
  transport->ReadBytes(header, kJDWPHeaderSize);
  u32 length = getU32(header);
  fID = getU32(header + 4);
  fCommandSet = header[9];
  fCommand = header[10];
  placeStreams(this);
  // The length counts the header too, so less than 11 is invalid and would wrap the subtraction
  // below. The upper bound limits how far the input buffer can be made to grow.
  if (length < kJDWPHeaderSize || length > kJDWPMaxInputPacket) ooTransport_Throw(kTransportBadLength);
  u32 data = length - kJDWPHeaderSize;
  // The input buffer grows as the output one does; its old contents are not kept.
  if (data > sInputBuffer->fCapacity) growBuffer(sInputBuffer, 0, data - sInputBuffer->fCapacity);
  if (data != 0) transport->ReadBytes(sInputBuffer->fData, data);
  // Stops readers at this packet's end, since the shared buffer may still hold bytes of a longer
  // earlier one.
  fInput.fLimit = data;
  sBytesReceived += length;
}

static void sendPacket(ooJDWPPacket* packet, u8 flags, u8 high, u8 low) {
  // Fetched only now, because a write may have grown the buffer and moved its data.
  u8* header = packet->fOutput.fBuffer->fData;
  // The position started past the header, so it already is the total length that JDWP expects.
  u32 length = packet->fOutput.fPosition;
  putU32(header, length);
  putU32(header + 4, packet->fID);
  header[8] = flags;
  // These two bytes hold the command set and command in a command, but the error code in a reply:
  // 500 (0x01F4) is sent as 01 F4.
  header[9] = high;
  header[10] = low;
  packet->fTransport->WriteBytes(header, length);
  ooJDWPPacket::sBytesSent += length;
}

void ooJDWPPacket::SendCommand() {
  sendPacket(this, 0x00, (u8)fCommandSet, (u8)fCommand);
  sCommandsSent++;
}

// The header repeats fID, which the receiving constructor took from the command; the debugger
// matches the reply by it.
void ooJDWPPacket::SendReply(u16 errorCode) {
  sendPacket(this, 0x80, (u8)(errorCode >> 8), (u8)errorCode);
  sRepliesSent++;
}

void ooJDWPPacket::DumpStatistics(FILE* stream) {
  // Only the printing depends on the debug option; the counters are reset in either case.
  if (ooOptions::sInstance.fDebug) {
    static const char kLine[] = "===================================================\n";
    fputs(kLine, stream);
    fprintf(stream, "   Replies       : %08d\n", (int)sRepliesSent);
    fprintf(stream, "   Initiates     : %08d\n", (int)sCommandsSent);
    fprintf(stream, "   Bytes sent    : %08d\n", (int)sBytesSent);
    fprintf(stream, "   Bytes received: %08d\n", (int)sBytesReceived);
    fputs(kLine, stream);
    fflush(stream);
  }
  sRepliesSent = 0;
  sCommandsSent = 0;
  sBytesSent = 0;
  sBytesReceived = 0;
}
