// The debug server's wire layer: object IDs over the heap's ID map (a moved object keeps its
// ID, a cleared map numbers from 1 again), tagged values, and packets built, framed, received
// and read through an in-memory transport, with the reads that stop at the packet's end.
#include <string.h>

#include <string>
#include <vector>

#include "classes/ooClass.h"
#include "debug/jdwp/ooDebugServer.h"
#include "debug/jdwp/ooJDWPPacket.h"
#include "debug/jdwp/ooJDWPValue.h"
#include "debug/jdwp/ooTransport.h"
#include "options/ooOptions.h"
#include "engine/ooCatchHandler.h"
#include "memory/ooCollector.h"
#include "tests/unit/gc/gc_support.h"
#include "engine/ooWellKnown.h"
#include "threads/ooThreadRecord.h"

namespace {

// Creates the table the first time a test asks for it and leaves it in the server's static, so one
// table serves every test in the process and the numbers it has given out carry over from test to
// test.
ooObjectIDTable* Table() {
  if (ooDebugServer::sIDTable == nullptr) ooDebugServer::sIDTable = new ooObjectIDTable;
  return ooDebugServer::sIDTable;
}

// Clears the table after the VM is up, so numbering begins at 1 whatever ran before. Tests that
// expect exact IDs depend on this.
void StartVM(const std::vector<std::string>& options = {}) {
  StartJavaVM(QUIRN_JAVA_FIXTURE, options);
  Table()->Clear();
}

// Copies everything written so far, header included. Packets share one output buffer, so the copy
// has to be taken before another packet is built and writes over it.
std::vector<u8> Bytes(const ooJDWPPacket& packet) {
  const u8* data = packet.fOutput.fBuffer->fData;
  return std::vector<u8>(data, data + packet.fOutput.fPosition);
}

// Drops the header. A new packet's write position already stands past it, so the range is valid
// even when nothing was written.
std::vector<u8> Data(const ooJDWPPacket& packet) {
  std::vector<u8> all = Bytes(packet);
  return std::vector<u8>(all.begin() + kJDWPHeaderSize, all.end());
}

// The transport code a body threw, -1 when it returned.
template <typename F>
int TransportCode(F body) {
  // The handler lives in this stack frame, so both branches pop it before the function returns;
  // left on the chain, it would point into a dead frame. A throw comes back as a nonzero return
  // from the jump point, and this side then owns the exception and deletes it.
  ooCatchHandler handler;
  ooCatchHandler_Push(&handler);
  volatile int code = -1;
  if (ooRegisters_SetJmp(&handler.fRegisters) == 0) {
    body();
    ooCatchHandler_Pop(&handler);
  } else {
    ooCatchHandler_Pop(&handler);
    EXPECT_TRUE(ooCatchHandler_IsType(&handler, kCatchTypeTransport));
    ooTransportException* exception = (ooTransportException*)handler.fValue;
    code = (int)exception->fCode;
    delete exception;
  }
  return code;
}

TEST(ObjectIDs, NumberedFromOneStableAndStartedAgainAfterClear) {
  StartVM();
  GlobalRoot a(NewJavaObject("jdwp/Shapes"));
  GlobalRoot b(NewJavaObject("jdwp/Shapes"));
  ooObjectIDTable* table = Table();
  // Null maps to 0 and uses up no number, so the first real object still gets 1.
  EXPECT_EQ(0u, table->GetID(0));
  EXPECT_EQ(1u, table->GetID((u32)(uintptr_t)a.Get()));
  EXPECT_EQ(2u, table->GetID((u32)(uintptr_t)b.Get()));
  EXPECT_EQ(1u, table->GetID((u32)(uintptr_t)a.Get()));
  EXPECT_EQ((u32)(uintptr_t)b.Get(), table->GetObject(2));
  // Only the low 32 bits are looked up: 0xFFFFFFFF00000002 finds the same object as 2.
  EXPECT_EQ((u32)(uintptr_t)b.Get(), table->GetObject(0xFFFFFFFF00000002ull)) << "the high word is ignored";
  EXPECT_EQ(0u, table->GetObject(77)) << "a number never handed out";

  // The boot loader has a key of its own: neither 0 nor any object's ID, and reads back as null.
  u64 boot = table->GetID(sBootLoaderKey);
  // Objects, the boot loader key and threads draw from one sequence: 1 and 2 went to the objects,
  // 3 goes here and 4 to the thread below.
  EXPECT_EQ(3u, boot);
  ooJDWPValue loader('l', table->GetObject(boot));
  EXPECT_EQ(nullptr, loader.GetClassLoader());
  // A thread's ID is its number's: it names the thread whatever happens to its Thread object.
  ooThreadUnix* self = ooThread_GetCurrent();
  u64 thread = table->GetThreadID(self);
  EXPECT_EQ(4u, thread);
  EXPECT_EQ(self, ooJDWPValue('t', table->GetObject(thread)).GetThread());

  table->Clear();
  EXPECT_EQ(0u, table->GetObject(1)) << "IDs handed out before a clear name nothing";
  // This object was 2 before the clear and is now the first one asked about, so it becomes 1.
  EXPECT_EQ(1u, table->GetID((u32)(uintptr_t)b.Get()));
}

TEST(ObjectIDs, AnIDFollowsItsObjectThroughACompactingCollection) {
  StartVM({"-Xcompactgc:aggressive", "-Xms8M"});
  NoStressSeam seam;
  JavaResult made = CallStatic("jdwp/Shapes", "many", "(I)[Ljava/lang/Object;", 6000);
  ASSERT_FALSE(made.Threw()) << made;
  GlobalRoot objects(made.fValue.fValue.fObject);
  Collect();
  Collect();
  // A raw pointer into the heap, good only until the next collection. After each one the array is
  // fetched again through the root.
  ooArray* array = (ooArray*)objects.Get();
  ooObject* before = array->fObject[5990];
  u64 id = Table()->GetID((u32)(uintptr_t)before);
  // Dropping the 5990 objects ahead of this one opens free space for the compaction to slide it
  // into.
  for (i32 i = 0; i < 5990; i++) array->fObject[i] = nullptr;
  Collect();
  ooObject* after = ((ooArray*)objects.Get())->fObject[5990];
  // Guards the two checks that follow: had the object stayed put, they would pass without showing
  // that the table was updated.
  EXPECT_NE(before, after) << "the collection was to move the object";
  EXPECT_EQ((u32)(uintptr_t)after, Table()->GetObject(id));
  EXPECT_EQ(id, Table()->GetID((u32)(uintptr_t)after));
  ((ooArray*)objects.Get())->fObject[5990] = nullptr;
  // The array held the last reference. The ID table must not count as one, or the object would
  // survive this collection.
  Collect();
  EXPECT_EQ(0u, Table()->GetObject(id)) << "a freed object's ID reads as null";
}

TEST(TaggedValues, ConvertToTypedValues) {
  StartVM();
  // Each row holds raw wire bits and the widened result expected in fLong. The tag decides the
  // extension: 0xFFFF is 65535 as a char but -1 as a short, and any nonzero boolean, here 7,
  // becomes 1. Two-word values take the low word first.
  struct Case {
    ooJDWPValue fValue;
    u8 fType;
    i64 fLong;
  } cases[] = {
      {ooJDWPValue('C', 0xFFFF), ooJValue::kChar, 65535},
      {ooJDWPValue('S', 0xFFFF), ooJValue::kShort, -1},
      {ooJDWPValue('B', 0x80), ooJValue::kByte, -128},
      {ooJDWPValue('Z', 7), ooJValue::kBoolean, 1},
      {ooJDWPValue('I', 0xFFFFFFFE), ooJValue::kInt, -2},
      {ooJDWPValue('J', 0x89ABCDEF, 0x01234567), ooJValue::kLong, 0x0123456789ABCDEFll},
  };
  for (const Case& c : cases) {
    ooJValue out = {};
    c.fValue.ToJValue(&out);
    EXPECT_EQ(c.fType, out.fType) << c.fValue.fTag;
    EXPECT_EQ(c.fLong, out.fValue.fLong) << c.fValue.fTag;
  }
  float half = 1.5f;
  u32 bits;
  memcpy(&bits, &half, 4);
  ooJValue out = {};
  // A float comes out widened to a double, so the result is read from fDouble. 1.5 is exact in
  // both widths, which allows an exact comparison.
  ooJDWPValue('F', bits).ToJValue(&out);
  EXPECT_EQ(ooJValue::kFloat, out.fType);
  EXPECT_EQ(1.5, out.fValue.fDouble);
  // The lowest bit of the low word is set, so a conversion that passed through float or lost that
  // word would show up.
  ooJDWPValue('D', 0x00000001, 0x3FF00000).ToJValue(&out);
  u64 doubleBits;
  memcpy(&doubleBits, &out.fValue.fDouble, 8);
  EXPECT_EQ(0x3FF0000000000001ull, doubleBits) << "all 64 bits";
  ooJDWPValue('l', sBootLoaderKey).ToJValue(&out);
  EXPECT_EQ(ooJValue::kReference, out.fType);
  EXPECT_EQ(nullptr, out.fValue.fObject);
  ooThreadUnix* self = ooThread_GetCurrent();
  // Built from the native thread record, the value converts to that thread's Java object.
  ooJDWPValue(self).ToJValue(&out);
  EXPECT_EQ(self->fJavaThread, out.fValue.fObject);
  // Presets a value that differs from the 5 passed in, so a store under the unknown tag would be
  // seen.
  out.fType = ooJValue::kInt;
  out.fValue.fLong = 9;
  ooJDWPValue('X', 5).ToJValue(&out);
  EXPECT_EQ(9, out.fValue.fLong) << "an unknown tag leaves the value";
  // A class value of zero resolves to java/lang/Object instead of null.
  EXPECT_EQ(JavaClass("java/lang/Object"), ooJDWPValue('c', 0).GetClass());
  EXPECT_TRUE(ooMemory::IsObjectLocked(ooMemory::sJavaHeap, JavaClass("java/lang/Object")));
  EXPECT_TRUE(ooMemory::IsObjectLocked(ooMemory::sJavaHeap, JavaClass("jdwp/Shapes")));
  EXPECT_TRUE(ooMemory::IsObjectLocked(ooMemory::sJavaHeap, JavaClass("[I")));
}

TEST(Packets, CommandsAndRepliesAreFramed) {
  StartVM();
  ooMemoryTransport transport;
  // The counter is static and other tests advance it, so it is set back before exact IDs are
  // expected.
  ooJDWPPacket::sNextCommandID = 1;
  ooJDWPPacket first(&transport, 64, 100, 0);
  EXPECT_EQ(1u, first.fID);
  first.SendCommand();
  // A last argument of 0 takes the next ID, and does so at construction: this packet has number 2
  // though it is never sent. A nonzero argument is used as it stands, as the reply below does.
  ooJDWPPacket second(&transport, 64, 100, 0);
  EXPECT_EQ(2u, second.fID);
  std::vector<u8> empty = {0, 0, 0, 11, 0, 0, 0, 1, 0x00, 64, 100};
  EXPECT_EQ(empty, std::vector<u8>(transport.fOutput, transport.fOutput + transport.fOutputLength));

  // Discards the command's bytes so that the comparison below sees the reply alone.
  transport.fOutputLength = 0;
  ooJDWPPacket reply(&transport, 0, 0, 0x01020304);
  // Holds the place of the count, which PatchCount fills in once the items are written. The
  // position ends at 11 + 4 + 3 = 18.
  reply.fOutput.WriteInt(0);
  reply.fOutput.WriteByte(1);
  reply.fOutput.WriteByte(2);
  reply.fOutput.WriteByte(3);
  reply.fOutput.PatchCount(3);
  EXPECT_EQ(18u, reply.fOutput.fPosition) << "the patch leaves the position";
  reply.SendReply(0x0102);
  // In a reply the flag byte is 0x80, and the 16-bit error code takes the two bytes that hold
  // command set and command in a command.
  std::vector<u8> framed = {0, 0, 0, 18, 1, 2, 3, 4, 0x80, 1, 2, 0, 0, 0, 3, 1, 2, 3};
  EXPECT_EQ(framed, std::vector<u8>(transport.fOutput, transport.fOutput + transport.fOutputLength));
}

TEST(Packets, TheOutputBufferGrowsOnceAndStaysGrown) {
  StartVM();
  ooMemoryTransport transport;
  ooJDWPPacket packet(&transport, 1, 1, 5);
  ooLocalBuffer* buffer = ooJDWPPacket::sOutputBuffer;
  // The figures below hold only for a buffer that has not grown yet, so the test stops here
  // otherwise.
  ASSERT_EQ(5000u, buffer->fCapacity);
  // 4989 bytes after the 11 of the header fill the buffer to exactly 5000, so the next single byte
  // is the one that forces growth.
  std::vector<u8> fill(5000 - kJDWPHeaderSize, 0x5A);
  packet.fOutput.WriteBytes(fill.data(), (u32)fill.size());
  EXPECT_EQ(5000u, buffer->fCapacity) << "5000 bytes with the header fit inline";
  packet.fOutput.WriteByte(1);
  // 5001 bytes are needed at this point, and the new capacity is 1024 more than that.
  EXPECT_EQ(6025u, buffer->fCapacity);
  EXPECT_EQ(0x5A, buffer->fData[4999]) << "the bytes written so far are kept";
  ooJDWPPacket later(&transport, 1, 1, 6);
  EXPECT_EQ(buffer->fData, later.fOutput.fBuffer->fData);
  EXPECT_EQ(6025u, later.fOutput.fBuffer->fCapacity);
}

TEST(Packets, ValuesAndLocationsAreWrittenInTheirWireForm) {
  StartVM();
  ooMemoryTransport transport;
  ooJDWPPacket packet(&transport, 1, 1, 1);
  ooJValue value = {};
  value.fType = ooJValue::kShort;
  value.fValue.fLong = -2;
  packet.fOutput.WriteValue(&value, true, true);
  value.fType = ooJValue::kReference;
  value.fValue.fObject = nullptr;
  packet.fOutput.WriteValue(&value, true, true);
  // The short takes a tag and two bytes, high byte first; the null reference takes a tag and an
  // eight-byte ID of zero.
  std::vector<u8> expected = {'S', 0xFF, 0xFE, 'L', 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(expected, Data(packet));

  ooJDWPPacket thread(&transport, 1, 1, 1);
  value.fValue.fObject = ooThread_GetCurrent()->fJavaThread;
  ASSERT_NE(nullptr, value.fValue.fObject);
  thread.fOutput.WriteValue(&value, true, true);
  // The writer differs here from ReadTaggedObject, which reports 't' for the same object.
  EXPECT_EQ('L', Data(thread)[0]) << "a Thread object is a plain object";

  ooJDWPPacket location(&transport, 1, 1, 1);
  location.fOutput.WriteLocation(nullptr, nullptr, 7);
  // 21 bytes are one type tag, eight for the class, four for the method and eight for the index.
  // With no class all of them are zero, and the index 7 passed in is not written.
  EXPECT_EQ(std::vector<u8>(21, 0), Data(location));
  ooJDWPPacket onInterface(&transport, 1, 1, 1);
  onInterface.fOutput.WriteLocation(JavaClass("java/lang/Runnable"), nullptr, 0xFFFFFFFF);
  std::vector<u8> data = Data(onInterface);
  // Stops the test if the size is wrong, since the range from offset 13, where the index starts,
  // would then be invalid.
  ASSERT_EQ(21u, data.size());
  EXPECT_EQ(2, data[0]);
  EXPECT_EQ(std::vector<u8>(8, 0xFF), std::vector<u8>(data.begin() + 13, data.end())) << "the index sign-extended";
}

TEST(Packets, ReceivedDataIsReadToItsEndAndNoFurther) {
  StartVM();
  ooMemoryTransport transport;
  // The data is ten bytes: a char, a float (0x3FC00000 is 1.5) and a four-byte count of zero,
  // which leaves nothing for the reads after it.
  const u8 bytes[] = {0, 0, 0, 11 + 10, 0, 0, 0, 9, 0, 2, 7, 0x12, 0x34, 0x3F, 0xC0, 0, 0, 0, 0, 0, 0};
  transport.SetInput(bytes, sizeof(bytes));
  ooJDWPPacket packet(&transport);
  EXPECT_EQ(9u, packet.fID);
  EXPECT_EQ(2u, packet.fCommandSet);
  EXPECT_EQ(7u, packet.fCommand);
  EXPECT_EQ(0x1234, packet.fInput.ReadChar());
  EXPECT_EQ(1.5f, packet.fInput.ReadFloat());
  EXPECT_EQ(0, packet.fInput.ReadCount(1)) << "a count of zero items";
  EXPECT_FALSE(packet.fInput.Failed());
  EXPECT_EQ(0, packet.fInput.ReadInt()) << "past the packet's end";
  EXPECT_TRUE(packet.fInput.Failed());
  // After a failure a string read still returns an empty string that the caller owns and must
  // delete, so callers need no null check.
  char* text = packet.fInput.ReadString();
  EXPECT_STREQ("", text);
  delete[] text;

  // A count the remaining bytes cannot hold is refused before anything is allocated for it.
  const u8 counted[] = {0, 0, 0, 11 + 5, 0, 0, 0, 1, 0, 1, 2, 0x7F, 0xFF, 0xFF, 0xFF, 1};
  transport.SetInput(counted, sizeof(counted));
  ooJDWPPacket many(&transport);
  // The packet claims 2147483647 items with one byte left. The result is 0, so a loop over the
  // count does not run; only Failed tells this from a true count of zero.
  EXPECT_EQ(0, many.fInput.ReadCount(1));
  EXPECT_TRUE(many.fInput.Failed());
}

TEST(Packets, LengthsOutsideTheLimitsEndTheConnection) {
  StartVM();
  ooMemoryTransport transport;
  // The length field counts the header too, so 10 is one below the smallest possible packet.
  const u8 tooShort[] = {0, 0, 0, 10, 0, 0, 0, 1, 0, 1, 1};
  transport.SetInput(tooShort, sizeof(tooShort));
  EXPECT_EQ(kTransportBadLength, TransportCode([&] { ooJDWPPacket packet(&transport); }));
  const u8 tooLong[] = {0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 0, 1, 1};
  transport.SetInput(tooLong, sizeof(tooLong));
  EXPECT_EQ(kTransportBadLength, TransportCode([&] { ooJDWPPacket packet(&transport); }));
  // Announces 20 bytes but supplies 12. The header is accepted and the input runs out in the data,
  // which is reported as a closed connection, not a bad length.
  const u8 cut[] = {0, 0, 0, 20, 0, 0, 0, 1, 0, 1, 1, 5};
  transport.SetInput(cut, sizeof(cut));
  EXPECT_EQ(kTransportClosed, TransportCode([&] { ooJDWPPacket packet(&transport); }));

  // A packet larger than the inline buffer is received whole.
  std::vector<u8> big(11 + 9000, 0x33);
  big[0] = 0;
  big[1] = 0;
  // The size is 9011, or 0x2333, so the two low length bytes become 0x23 and 0x33.
  big[2] = (u8)(big.size() >> 8);
  big[3] = (u8)big.size();
  transport.SetInput(big.data(), (u32)big.size());
  ooJDWPPacket packet(&transport);
  // The limit counts data only, without the 11 header bytes.
  EXPECT_EQ(9000u, packet.fInput.fLimit);
  EXPECT_EQ(0x33, (u8)packet.fInput.ReadByte());
}

TEST(Packets, StatisticsAreResetWhenDumped) {
  StartVM();
  // The counters are static, so this dump clears them before the test makes its own traffic.
  ooJDWPPacket::DumpStatistics(stderr);  // what earlier cases counted
  // Count one packet each way of each kind, then read what the dump says of them and of the
  // counts it leaves behind.
  const u8 command[] = {0, 0, 0, 13, 0, 0, 0, 7, 0, 1, 1, 0x55, 0x66};
  ooMemoryTransport transport;
  transport.SetInput(command, sizeof(command));
  { ooJDWPPacket received(&transport); }
  ooJDWPPacket reply(&transport, 1, 1, 1);
  reply.SendReply(0);
  ooJDWPPacket event(&transport, 2, 64, 100);
  event.SendCommand();

  auto dump = [] {
    // The option is shared by the whole process, so it is changed only around the dump and then
    // put back.
    u8 saved = ooOptions::sInstance.fDebug;
    ooOptions::sInstance.fDebug = 1;
    FILE* sink = tmpfile();
    EXPECT_NE(nullptr, sink);
    ooJDWPPacket::DumpStatistics(sink);
    ooOptions::sInstance.fDebug = saved;
    rewind(sink);
    std::string text;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, sink) != nullptr) text += buffer;
    fclose(sink);
    return text;
  };
  std::string first = dump();
  EXPECT_NE(std::string::npos, first.find("   Replies       : 00000001\n")) << first;
  EXPECT_NE(std::string::npos, first.find("   Initiates     : 00000001\n")) << first;
  // The figures are decimal: two packets of header alone make 22 bytes sent, and the one command
  // received makes 13.
  EXPECT_NE(std::string::npos, first.find("   Bytes sent    : 00000022\n")) << first;
  EXPECT_NE(std::string::npos, first.find("   Bytes received: 00000013\n")) << first;
  std::string second = dump();
  EXPECT_NE(std::string::npos, second.find("   Replies       : 00000000\n")) << second;
  EXPECT_NE(std::string::npos, second.find("   Initiates     : 00000000\n")) << second;
  EXPECT_NE(std::string::npos, second.find("   Bytes sent    : 00000000\n")) << second;
  EXPECT_NE(std::string::npos, second.find("   Bytes received: 00000000\n")) << second;
}

}  // namespace

namespace {

// Appends eight bytes, highest first. The shift is signed so that the loop can end by going below
// zero.
void PutLong(std::vector<u8>* bytes, u64 value) {
  for (int shift = 56; shift >= 0; shift -= 8) bytes->push_back((u8)(value >> shift));
}

TEST(Packets, ReadTaggedObjectTellsThreadsGroupsAndTheBootLoader) {
  StartVM();
  ooObjectIDTable* table = Table();
  ooThreadUnix* self = ooThread_GetCurrent();
  ASSERT_NE(nullptr, self->fJavaThread);
  GlobalRoot group(ooWellKnown_GetObject(kWK_Thread_group, self->fJavaThread));
  GlobalRoot plain(NewJavaObject("jdwp/Shapes"));
  std::vector<u8> bytes = {0, 0, 0, 0, 0, 0, 0, 1, 0, 9, 1};
  PutLong(&bytes, table->GetThreadID(self));
  PutLong(&bytes, table->GetID(sBootLoaderKey));
  PutLong(&bytes, table->GetID((u32)(uintptr_t)group.Get()));
  PutLong(&bytes, table->GetID((u32)(uintptr_t)plain.Get()));
  // The same thread goes in twice, first by its thread number and here by the ID of its Thread
  // object. Both must read back as 't' with the same object.
  PutLong(&bytes, table->GetID((u32)(uintptr_t)self->fJavaThread));
  PutLong(&bytes, 0);
  // Patched once all the IDs are in. Six of them after the header make 59 bytes, so the lowest
  // length byte is enough.
  bytes[3] = (u8)bytes.size();
  ooMemoryTransport transport;
  transport.SetInput(bytes.data(), (u32)bytes.size());
  ooJDWPPacket packet(&transport);
  struct Case {
    u8 fTag;
    // Rows follow the order in which the IDs were appended. The boot loader reads as 'L' with
    // null, while an ID of 0 reads as 't' with null.
    ooObject* fObject;
  } cases[] = {{'t', self->fJavaThread}, {'L', nullptr}, {'g', group.Get()}, {'L', plain.Get()},
               {'t', self->fJavaThread}, {'t', nullptr}};
  for (const Case& c : cases) {
    // A non-null marker, so a null result shows that the reader stored it and did not leave the
    // variable alone.
    ooObject* object = (ooObject*)1;
    EXPECT_EQ(c.fTag, packet.fInput.ReadTaggedObject(&object));
    EXPECT_EQ(c.fObject, object) << c.fTag;
  }
  // The six reads use up the data exactly, and reaching the end is not itself a failure.
  EXPECT_FALSE(packet.fInput.Failed());
}

TEST(Transports, NamesAndTheSerialStandIn) {
  ooSocketTransport socket(5003, nullptr);
  EXPECT_STREQ("5003", socket.GetName());
  EXPECT_FALSE(socket.IsConnected());
  // A null name falls back to COM1, and the number follows it after a colon. The transport never
  // connects here, yet Available can still be called and gives 0.
  ooSerialTransport serial(nullptr, 57600);
  EXPECT_STREQ("COM1:57600", serial.GetName());
  EXPECT_FALSE(serial.IsConnected());
  EXPECT_EQ(0, serial.Available());
}

}  // namespace
