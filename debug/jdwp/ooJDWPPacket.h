// JDWP packets: one shared input buffer (received data) and one shared output buffer (the
// packet being built, header in front), each an ooLocalBuffer grown in place and never shrunk.
// At most one packet is built or sent at a time: builders hold "DebugServer::EventRequestLock1".
//
// Header, big-endian:  0 length (header included)  4 id  8 flags (0x80 reply)
//                      9 command set | error high   10 command | error low   11 data
#ifndef OO_JDWP_PACKET_H
#define OO_JDWP_PACKET_H

#include <stdio.h>

#include "debug/jdwp/ooJDWPValue.h"
#include "platform/ooLocalBuffer.h"
#include "platform/ooTypes.h"

class ooTransport;
struct ooClass;
struct ooMethod;
struct ooObject;
struct ooString;
struct ooThreadUnix;

const u32 kJDWPHeaderSize = 11;
// Largest packet accepted from a debugger (header included).
const u32 kJDWPMaxInputPacket = 16u * 1024 * 1024;

// The key as an object of the Java heap; 0 for null, thread numbers, the boot loader's key and
// anything else that is no object.
ooObject* ooJDWP_AsObject(u32 key);

class ooJDWPOutputStream {
 public:
  ooLocalBuffer* fBuffer;
  u32 fPosition;  // next byte; 11 for a fresh packet

  void WriteBytes(const void* bytes, u32 count);
  void WriteByte(i8 value, bool tagged = false);
  void WriteBoolean(bool value, bool tagged = false);
  void WriteChar(u16 value, bool tagged = false);
  void WriteShort(i16 value, bool tagged = false);
  void WriteInt(i32 value, bool tagged = false);
  void WriteFloat(float value, bool tagged = false);
  void WriteLong(i64 value, bool tagged = false);
  void WriteDouble(double value, bool tagged = false);
  // The String's modified UTF-8 form, u32 length first.
  void WriteString(ooString* string, bool tagged = false);
  void WriteCString(const char* text, bool tagged = false);
  void WriteStringID(ooString* string, bool tagged = false);
  void WriteThreadID(ooThreadUnix* thread, bool tagged = false);
  void WriteThreadGroupID(ooObject* group, bool tagged = false);
  // A null loader writes the boot loader's ID.
  void WriteClassLoaderID(ooObject* loader, bool tagged = false);
  void WriteClassID(ooClass* klass, bool tagged = false);
  void WriteArrayID(ooObject* array, bool tagged = false);
  void WriteObjectID(ooObject* object, bool tagged = false);
  void WriteVoid(bool tagged = false);
  void WriteID(u32 key);
  // Type tag, class ID, method ID, 8-byte index; 21 zero bytes for a null class.
  void WriteLocation(ooClass* klass, ooMethod* method, u32 index);
  // The 4 bytes at data offset 0; the position stays.
  void PatchCount(i32 value);
  void WriteValue(const ooJValue* value, bool referencesTagged, bool primitivesTagged);
  void WriteTag(u8 tag, bool tagged) {
    if (tagged) WriteBytes(&tag, 1);
  }
};

// Reads stop at the packet's data end: a read that does not fit reads zeros, consumes nothing
// and marks the stream short (Failed), which the dispatcher answers with ILLEGAL_ARGUMENT.
class ooJDWPInputStream {
 public:
  ooLocalBuffer* fBuffer;
  u32 fPosition;  // next data byte
  u32 fLimit;     // data bytes of the packet
  u8 fFailed;

  bool Failed() const { return fFailed != 0; }
  u32 Remaining() const { return fLimit - fPosition; }
  bool ReadBytes(void* destination, u32 count);
  i8 ReadByte();
  bool ReadBoolean() { return ReadByte() != 0; }
  u16 ReadChar();
  i16 ReadShort();
  i32 ReadInt();
  float ReadFloat();
  i64 ReadLong();
  double ReadDouble();
  // A count of items of at least minItemBytes each: one that the bytes left cannot hold fails
  // the stream and reads 0; a negative count reads as itself.
  i32 ReadCount(u32 minItemBytes);
  // A new NUL-terminated copy (operator new[]); "" when it does not fit.
  char* ReadString();
  // The key of an 8-byte ID, as the map holds it: an object, a thread number or the boot
  // loader's key. The typed readers below check what the key is before they hand it out.
  u32 ReadObjectRef();
  // An object of the Java heap, 0 for any other key.
  ooObject* ReadObject();
  // 0 unless the object is of the kind.
  ooString* ReadStringObject();
  ooObject* ReadThreadGroup();
  ooThreadUnix* ReadThread();
  // 0 reads as java/lang/Object; an ID of anything but a class reads as 0.
  ooClass* ReadClass();
  ooObject* ReadClassLoader();
  u64 ReadLocation(ooClass** outClass, u32* outMethodID);
  u8 ReadTaggedObject(ooObject** outObject);
  void ReadValue(ooJValue* out);
};

class ooJDWPPacket {
 public:
  ooJDWPInputStream fInput;
  ooJDWPOutputStream fOutput;
  u32 fID;
  u32 fCommandSet;
  u32 fCommand;
  ooTransport* fTransport;

  // Sending: id 0 takes the next command id.
  ooJDWPPacket(ooTransport* transport, u32 commandSet, u32 command, u32 id);
  // Receiving: reads one packet. A length below 11 or above kJDWPMaxInputPacket throws the
  // transport code kTransportBadLength.
  explicit ooJDWPPacket(ooTransport* transport);

  void SendCommand();
  void SendReply(u16 errorCode);
  static void DumpStatistics(FILE* stream);
  static void EnsureBuffers();

  static ooLocalBuffer* sInputBuffer;
  static ooLocalBuffer* sOutputBuffer;
  static u32 sRepliesSent;
  static u32 sCommandsSent;
  static u32 sBytesSent;
  static u32 sBytesReceived;
  static u32 sNextCommandID;
};

#endif
