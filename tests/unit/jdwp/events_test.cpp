// Event requests and their reports: class patterns, counts, the thread filter, the method-event
// switch, the watched-field table, composite packet layouts, and the hooks reached from running
// Java code (exceptions, method entries, field instructions), each sent through a connected
// in-memory transport.
#include <string.h>

#include <string>
#include <vector>

#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooMethod.h"
#include "classes/ooNameSpace.h"
#include "debug/jdwp/ooDebugServer.h"
#include "debug/jdwp/ooEventRequest.h"
#include "debug/jdwp/ooEventSend.h"
#include "debug/jdwp/ooJDWPPacket.h"
#include "debug/jdwp/ooJDWPValue.h"
#include "debug/jdwp/ooTransport.h"
#include "memory/ooCollector.h"
#include "memory/ooMemory.h"
#include "objects/ooString.h"
#include "tests/unit/common/java_harness.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

// The ID table is made by the first test that needs it and then shared, so IDs stay the same from
// one test to the next.
void StartVM() {
  StartJavaVM(QUIRN_JAVA_FIXTURE);
  if (ooDebugServer::sIDTable == nullptr) ooDebugServer::sIDTable = new ooObjectIDTable;
}

// A debug server with a debugger attached over memory; every request is gone afterwards.
struct Attached {
  // Declared before the server, which is given its address; members are destroyed in reverse
  // order, so the transport outlives the server.
  ooMemoryTransport fTransport;
  ooDebugServer fServer;
  Attached() : fServer(nullptr, &fTransport, 0) {
    fServer.fOwner = &fServer;
    fTransport.Accept();
    ooDebugServer::sInstance = &fServer;
  }
  // Runs when an ASSERT returns early as well. Tests without an Attached have to call ClearKind(0)
  // themselves, or their requests would match in later tests.
  ~Attached() {
    ooEventRequestQueue::ClearKind(0);
    ooDebugServer::sInstance = nullptr;
  }
  // The data of each composite packet sent so far, then forgets them.
  std::vector<std::vector<u8>> Events() {
    std::vector<std::vector<u8>> events;
    u32 at = 0;
    while (at + kJDWPHeaderSize <= fTransport.fOutputLength) {
      const u8* p = fTransport.fOutput + at;
      // The length is big-endian and counts the 11 header bytes, so the data runs from p + 11 to p
      // + length and the next packet starts right there.
      u32 length = (u32)p[0] << 24 | (u32)p[1] << 16 | (u32)p[2] << 8 | p[3];
      // Bytes 9 and 10 are the command set and command of a composite event. A reply or another
      // command in the output would fail here.
      EXPECT_EQ(64, p[9]);
      EXPECT_EQ(100, p[10]);
      events.emplace_back(p + kJDWPHeaderSize, p + length);
      at += length;
    }
    // Rewinds the output so that the next call returns just the events sent after this one.
    fTransport.fOutputLength = 0;
    return events;
  }
};

// Reads a big-endian word, as JDWP sends them. There is no bounds check, so the tests check the
// packet count or size first where an event may be absent.
u32 U32(const std::vector<u8>& data, size_t at) {
  return (u32)data[at] << 24 | (u32)data[at + 1] << 16 | (u32)data[at + 2] << 8 | data[at + 3];
}

u64 U64(const std::vector<u8>& data, size_t at) { return (u64)U32(data, at) << 32 | U32(data, at + 4); }

// Queues the request at once. Policy 0 (NONE) is the default so that an event sent on the test's
// own thread does not suspend it.
ooEventRequest* Request(u8 kind, u8 policy = 0) { return ooEventRequest::New(kind, policy, true); }

// Puts the pattern at the head of the list, so patterns end up in reverse order of the calls. The
// text is given in slash form, like the class names it is compared with.
void AddPattern(ooClassPattern** list, const char* text) {
  ooClassPattern* pattern = new ooClassPattern;
  pattern->fText = new char[strlen(text) + 1];
  strcpy(pattern->fText, text);
  pattern->fNext = *list;
  *list = pattern;
}

// Searches the fields the class itself declares; an inherited one counts as missing and gives a
// failure and nullptr.
ooField* FieldNamed(ooClass* klass, const char* name) {
  for (u32 i = 0; i < klass->fFieldCount; i++) {
    if (strcmp(ooString_EnsureUTF8(klass->fFields[i].fName), name) == 0) return &klass->fFields[i];
  }
  ADD_FAILURE() << "no field " << name;
  return nullptr;
}

TEST(ClassPatterns, PrefixSuffixAndInnerStars) {
  struct Case {
    const char* fName;
    const char* fPattern;
    bool fMatches;
  } cases[] = {
      {"java/lang/String", "java/lang/*", true},       {"java/lang/ref/Reference", "java/lang/*", true},
      {"javax/swing/JFrame", "java/lang/*", false},    {"a/b/MyTest", "*Test", true},
      {"a/b/Tester", "*Test", false},                  {"a/b/MyTest", "a*Test", true},
      {"a/b/Tester", "a*Test", false},                 {"Test", "Te*st", true},
      {"Tst", "Tes*st", false},                        {"anything", "*", true},
      {"a/B", "a/B", true},                            {"a/B", "a/BC", false},
      {"a/BC", "a/B", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.fMatches, ooEventRequest_MatchClassPattern(c.fName, c.fPattern)) << c.fName << " ~ " << c.fPattern;
  }
  EXPECT_FALSE(ooEventRequest_MatchClassPattern(nullptr, "*"));
  EXPECT_FALSE(ooEventRequest_MatchClassPattern("a", nullptr));
}

// EventRequest.Set through a received packet: the thread filter keeps the thread's number, a
// pattern is kept in slash form, and a ThreadOnly naming no live thread is refused.
TEST(SetCommand, ThreadFiltersArePinnedToALiveThread) {
  StartVM();
  ooThreadUnix* self = ooThread_GetCurrent();
  u64 selfID = ooDebugServer::sIDTable->GetThreadID(self);
  // Builds a whole command packet. The data is kind 6, policy 0, a four-byte modifier count, then
  // modifier 3 with an eight-byte thread ID and, if asked, modifier 5 with an 11-character
  // pattern. That makes 15 or 31 bytes, 26 or 42 with the header, so the length fits its last
  // byte.
  auto setPacket = [](u64 threadID, bool withPattern) {
    std::vector<u8> data = {6, 0, 0, 0, 0, (u8)(withPattern ? 2 : 1), 3};
    for (int shift = 56; shift >= 0; shift -= 8) data.push_back((u8)(threadID >> shift));
    if (withPattern) {
      data.insert(data.end(), {5, 0, 0, 0, 11});
      for (const char* p = "java.lang.*"; *p != 0; p++) data.push_back((u8)*p);
    }
    std::vector<u8> bytes = {0, 0, 0, (u8)(11 + data.size()), 0, 0, 0, 1, 0, 15, 1};
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
  };
  ooMemoryTransport transport;
  std::vector<u8> good = setPacket(selfID, true);
  transport.SetInput(good.data(), (u32)good.size());
  ooJDWPPacket packet(&transport);
  ooJDWPPacket reply(&transport, 0, 0, 1);
  ASSERT_EQ(kJDWPNone, ooEventRequest_Set(&packet.fInput, &reply.fOutput));
  // A new request is queued at the tail, so this is the one the packet made.
  ooEventRequest* request = ooEventRequestQueue::sTail;
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(self->fThreadNumber, request->fThreadNumber);
  ASSERT_NE(request->fClassMatch, nullptr);
  // The packet carried the pattern with dots; it is kept with slashes because class names are
  // matched in that form.
  EXPECT_STREQ("java/lang/*", request->fClassMatch->fText);

  // Noted before the second packet: a refusal must use up no request ID and leave the queue's tail
  // as it was.
  u32 nextID = ooEventRequestQueue::sNextID;
  std::vector<u8> gone = setPacket(selfID + 100000, false);
  transport.SetInput(gone.data(), (u32)gone.size());
  ooJDWPPacket refused(&transport);
  EXPECT_EQ(kJDWPInvalidThread, ooEventRequest_Set(&refused.fInput, &reply.fOutput));
  EXPECT_EQ(request, ooEventRequestQueue::sTail) << "no request is left behind";
  EXPECT_EQ(nextID, ooEventRequestQueue::sNextID);
  ooEventRequestQueue::ClearKind(0);
}

TEST(ClassPatterns, EveryMatchAndNoExcludeMustHold) {
  StartVM();
  // Made with false, so it stays out of the queue and no event can match it; the test calls the
  // matcher directly.
  ooEventRequest* request = ooEventRequest::New(8, 0, false);
  AddPattern(&request->fClassExclude, "java/*");
  EXPECT_TRUE(request->MatchesClassName("jdwp/Watched"));
  EXPECT_FALSE(request->MatchesClassName("java/lang/String"));
  AddPattern(&request->fClassMatch, "jdwp/*");
  AddPattern(&request->fClassMatch, "*Watched");
  EXPECT_TRUE(request->MatchesClassName("jdwp/Watched"));
  EXPECT_FALSE(request->MatchesClassName("jdwp/Shapes")) << "every match pattern applies";
  AddPattern(&request->fClassExclude, "jdwp/W*");
  EXPECT_FALSE(request->MatchesClassName("jdwp/Watched"));
  // Gives back the ID that New took. ClearKind(0) is not called here, as the request was never
  // queued.
  ooEventRequestQueue::sNextID--;
}

TEST(Matching, ClassExcludeOnClassPrepareKeepsClassesOutsideThePackages) {
  StartVM();
  ooClass* string = JavaClass("java/lang/String");
  ooClass* watched = JavaClass("jdwp/Watched");
  ASSERT_TRUE(string != nullptr && watched != nullptr);
  ooEventRequest* request = Request(8);
  AddPattern(&request->fClassExclude, "java/*");
  ooRequestSet set;
  // The thread may be null here since the request has no thread filter. The set collects over
  // several calls; it is still empty after String, so it can be used again for Watched.
  ooEventMatch::MatchClassPrepare(&set, nullptr, string);
  EXPECT_EQ(0u, set.fCount);
  ooEventMatch::MatchClassPrepare(&set, nullptr, watched);
  ASSERT_EQ(1u, set.fCount);
  EXPECT_EQ(request, set.fRequests[0]);
  ooEventRequestQueue::ClearKind(0);
}

// Count 1 reports the first occurrence only; count 3 the third; the thread filter keeps the
// thread's number.
TEST(Matching, CountsReportTheNthOccurrenceOnce) {
  StartVM();
  ooThreadUnix* self = ooThread_GetCurrent();
  ooEventRequest* once = Request(6);
  once->fCount = 1;
  ooEventRequest* third = Request(6);
  third->fCount = 3;
  ooEventRequest* otherThread = Request(6);
  // A number no match on this thread can meet, so this request should be missing from all five
  // occurrences.
  otherThread->fThreadNumber = self->fThreadNumber + 1000;
  std::vector<std::vector<ooEventRequest*>> reported;
  for (int occurrence = 1; occurrence <= 5; occurrence++) {
    ooRequestSet set;
    // Matching gathers the candidates, then ConsumeCounts drops those whose count is not due. With
    // counts 1 and 3, the first occurrence leaves once, the third leaves third, and the others
    // leave nothing.
    ooEventMatch::MatchThread(&set, self, true);
    set.ConsumeCounts();
    reported.emplace_back(set.fRequests, set.fRequests + set.fCount);
  }
  std::vector<std::vector<ooEventRequest*>> expected = {{once}, {}, {third}, {}, {}};
  EXPECT_EQ(expected, reported);
  // -1 marks a count that has been used up; the request stays in the queue until it is cleared but
  // is not reported again.
  EXPECT_EQ(-1, once->fCount);
  EXPECT_EQ(-1, third->fCount);
  ooRequestSet set;
  ooEventMatch::MatchThread(&set, self, false);
  EXPECT_EQ(0u, set.fCount) << "a start request is no death request";
  ooEventRequestQueue::ClearKind(0);
}

TEST(Matching, MethodEventsFollowTheThreadAndClassFilters) {
  StartVM();
  ooThreadUnix* self = ooThread_GetCurrent();
  ooMethod* run = JavaMethod("jdwp/Watched", "run", "(I)I");
  ooMethod* hash = JavaMethod("java/lang/Object", "hashCode", "()I");
  ASSERT_TRUE(run != nullptr && hash != nullptr);
  ooEventRequest* mine = Request(40);
  mine->fThreadNumber = self->fThreadNumber;
  ooEventRequest* other = Request(40);
  other->fThreadNumber = self->fThreadNumber + 1000;
  ooEventRequest* noJava = Request(40);
  AddPattern(&noJava->fClassExclude, "java/*");
  ooRequestSet set;
  ooEventMatch::MatchMethod(&set, self, run, true);
  ASSERT_EQ(2u, set.fCount);
  EXPECT_EQ(mine, set.fRequests[0]);
  EXPECT_EQ(noJava, set.fRequests[1]);
  ooRequestSet java;
  ooEventMatch::MatchMethod(&java, self, hash, true);
  ASSERT_EQ(1u, java.fCount);
  EXPECT_EQ(mine, java.fRequests[0]);
  ooRequestSet exits;
  ooEventMatch::MatchMethod(&exits, self, run, false);
  EXPECT_EQ(0u, exits.fCount);
  ooEventRequestQueue::ClearKind(0);
}

// The mode is on while at least one entry (40) or exit (41) request is queued. Clearing one of the
// two must leave it on, so the requests have to be counted and not just flagged.
TEST(Matching, MethodEventsAreOnExactlyWhileAMethodRequestExists) {
  StartVM();
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  ASSERT_EQ(0, nameSpace->fMethodEventMode);
  ooEventRequest* exit = Request(41);
  EXPECT_EQ(1, nameSpace->fMethodEventMode);
  ooEventRequest* entry = Request(40);
  ooEventRequestQueue::Clear(41, exit->fRequestID);
  EXPECT_EQ(1, nameSpace->fMethodEventMode) << "an entry request is left";
  ooEventRequestQueue::Clear(40, entry->fRequestID);
  EXPECT_EQ(0, nameSpace->fMethodEventMode);
  EXPECT_EQ(0, ooEventRequestQueue::sMethodEventRequests);
}

TEST(WatchedFields, TheTableGrowsAndShrinks) {
  StartVM();
  // The table works with field addresses, so blank fields will do. They are static and so remain
  // valid for as long as an entry could point to them.
  static ooField fields[120];
  for (ooField& field : fields) ooDebugServer_WatchField(&field);
  EXPECT_EQ(120u, ooDebugServer_sWatchedFieldCount);
  EXPECT_TRUE(ooDebugServer_IsFieldWatched(&fields[50])) << "the 51st field is watched";
  EXPECT_TRUE(ooDebugServer_IsFieldWatched(&fields[119]));
  ooDebugServer_UnwatchField(&fields[50]);
  EXPECT_FALSE(ooDebugServer_IsFieldWatched(&fields[50]));
  EXPECT_TRUE(ooDebugServer_IsFieldWatched(&fields[51]));
  // Goes over fields[50] a second time. Taking out a field that is no longer watched must change
  // nothing, or the count would not end at 0.
  for (ooField& field : fields) ooDebugServer_UnwatchField(&field);
  EXPECT_EQ(0u, ooDebugServer_sWatchedFieldCount);
}

TEST(CompositePackets, OnePacketPerEventWithTheStrongestPolicy) {
  StartVM();
  Attached attached;
  ooEventRequest* none = Request(2, 0);
  ooEventRequest* thread = Request(2, 1);
  // Both requests name the same class, and the set is filled by hand, so no matching is involved
  // in this test.
  none->fLocationClass = thread->fLocationClass = 1;
  ooRequestSet set;
  set.Add(none);
  set.Add(thread);
  ooEventSend::sendEvent_BreakpointOrStep(&attached.fTransport, &set);
  std::vector<std::vector<u8>> events = attached.Events();
  ASSERT_EQ(1u, events.size());
  const std::vector<u8>& data = events[0];
  EXPECT_EQ(1, data[0]) << "EVENT_THREAD over NONE";
  EXPECT_EQ(2u, U32(data, 1));
  // The sum is 34. The first entry starts at byte 5, after the policy and the count, the second at
  // 39, and the packet's data is 73 bytes long.
  const size_t entry = 1 + 4 + 8 + 21;  // kind, request ID, thread ID, location
  EXPECT_EQ(2, data[5]);
  EXPECT_EQ(none->fRequestID, U32(data, 6));
  EXPECT_EQ(2, data[5 + entry]);
  EXPECT_EQ(thread->fRequestID, U32(data, 6 + entry));
  EXPECT_EQ(5 + 2 * entry, data.size());

  ooEventRequest* all = Request(6, 2);
  ooRequestSet mixed;
  mixed.Add(thread);
  mixed.Add(all);
  // The highest number wins: 1 and 2 give 2. An empty set gives 0, so nothing would be suspended.
  EXPECT_EQ(2, ooEventSend::getSuspendPolicy(&mixed));
  ooRequestSet empty;
  EXPECT_EQ(0, ooEventSend::getSuspendPolicy(&empty));
}

TEST(CompositePackets, UncaughtExceptionsAndFieldValues) {
  StartVM();
  Attached attached;
  ooClass* watched = JavaClass("jdwp/Watched");
  ASSERT_NE(watched, nullptr);
  ooMethod* uncaught = JavaMethod("jdwp/Watched", "uncaught", "()V");
  ooEventRequest* request = Request(4);
  ooRequestSet set;
  set.Add(request);
  ooEventSend::sendEvent_Exception(&attached.fTransport, &set, ooThread_GetCurrent(), uncaught, 7, nullptr, 0,
                                   nullptr);
  std::vector<std::vector<u8>> events = attached.Events();
  ASSERT_EQ(1u, events.size());
  // policy, count, kind, ID, thread, throw location, tagged exception, catch location
  ASSERT_EQ(1u + 4 + 1 + 4 + 8 + 21 + 9 + 21, events[0].size());
  // 18 bytes come before the throw location: policy 1, count 4, kind 1, request ID 4 and thread 8.
  // Within the location 13 bytes of type tag, class and method come before the index, which is the
  // 7 passed above.
  EXPECT_EQ(7u, U64(events[0], 18 + 13));
  // With no catching method, the catch location is sent as 21 zero bytes and not left out, so the
  // packet keeps its size.
  EXPECT_EQ(std::vector<u8>(21, 0), std::vector<u8>(events[0].end() - 21, events[0].end()));

  ooField* wide = FieldNamed(watched, "wide");
  ooField* staticWide = FieldNamed(watched, "sWide");
  ooEventRequest* modification = Request(21);
  ooRequestSet fields;
  fields.Add(modification);
  // A long on the spilled operand stack: low word first.
  u32 words[2] = {0x55667788u, 0x11223344u};
  ooObject* object = NewJavaObject("jdwp/Watched");
  ooEventSend::sendEvent_Field(&attached.fTransport, &fields, ooThread_GetCurrent(), object, wide, words);
  ooEventSend::sendEvent_Field(&attached.fTransport, &fields, ooThread_GetCurrent(), nullptr, staticWide, words);
  events = attached.Events();
  ASSERT_EQ(2u, events.size());
  for (const std::vector<u8>& data : events) {
    EXPECT_EQ(21, data[5]);
    // After the location come type tag 1, class 8, field 4, the tagged object 9 and the tagged
    // value 9. Counted from the end, the value's tag is at 9, its eight bytes at 8, the object's
    // tag at 18 and its ID at 17.
    ASSERT_EQ(1u + 4 + 1 + 4 + 8 + 21 + 1 + 8 + 4 + 9 + 9, data.size());
    EXPECT_EQ('J', data[data.size() - 9]);
    // The second stack word becomes the high half: 0x11223344 goes in front of 0x55667788.
    EXPECT_EQ(0x1122334455667788ull, U64(data, data.size() - 8));
  }
  EXPECT_EQ('L', events[1][events[1].size() - 18]);
  EXPECT_EQ(0u, U64(events[1], events[1].size() - 17)) << "a static field names no object";
  EXPECT_NE(0u, U64(events[0], events[0].size() - 17));
}

// The hooks reached from running code; every request has policy NONE so nothing waits.
TEST(Hooks, CaughtAndUncaughtExceptionsAreFiltered) {
  StartVM();
  ASSERT_NE(JavaClass("jdwp/Watched"), nullptr);
  ooClass* illegalState = JavaClass("java/lang/IllegalStateException");
  ASSERT_NE(illegalState, nullptr);
  // The filter on this one class keeps other exceptions thrown on the way from adding events to
  // the counts below.
  u64 classID = ooDebugServer::sIDTable->GetID((u32)(uintptr_t)illegalState);
  Attached attached;
  ooEventRequest* caughtOnly = Request(4);
  caughtOnly->fCaught = 1;
  caughtOnly->fExceptionClass = classID;
  ooEventRequest* uncaughtOnly = Request(4);
  uncaughtOnly->fUncaught = 1;
  uncaughtOnly->fExceptionClass = classID;
  EXPECT_EQ(1, CallStatic("jdwp/Watched", "caught", "()I").Int());
  std::vector<std::vector<u8>> events = attached.Events();
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(caughtOnly->fRequestID, U32(events[0], 6));
  // A caught exception carries a catch location that is not all zero; the uncaught one below has
  // 21 zero bytes.
  EXPECT_NE(std::vector<u8>(21, 0), std::vector<u8>(events[0].end() - 21, events[0].end()));

  EXPECT_TRUE(CallStatic("jdwp/Watched", "uncaught", "()V").Threw());
  events = attached.Events();
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ(uncaughtOnly->fRequestID, U32(events[0], 6));
  EXPECT_EQ(std::vector<u8>(21, 0), std::vector<u8>(events[0].end() - 21, events[0].end()));
}

TEST(Hooks, MethodEntriesOfOneThreadAndOneClass) {
  StartVM();
  ASSERT_NE(JavaClass("jdwp/Watched"), nullptr);
  Attached attached;
  ooEventRequest* other = Request(40);
  // A number that is not this thread's, so the first run must send nothing although the class
  // pattern fits.
  other->fThreadNumber = ooThread_GetCurrent()->fThreadNumber + 1000;
  AddPattern(&other->fClassMatch, "jdwp/Watched");
  EXPECT_EQ(1, CallStatic("jdwp/Watched", "run", "(I)I", 0).Int());
  EXPECT_EQ(0u, attached.Events().size()) << "ThreadOnly of another thread";
  ooEventRequest* mine = Request(40);
  mine->fThreadNumber = ooThread_GetCurrent()->fThreadNumber;
  AddPattern(&mine->fClassMatch, "jdwp/Watched");
  EXPECT_EQ(1, CallStatic("jdwp/Watched", "run", "(I)I", 0).Int());
  std::vector<std::vector<u8>> events = attached.Events();
  // run, the constructor, touch
  ASSERT_EQ(3u, events.size());
  for (const std::vector<u8>& data : events) {
    EXPECT_EQ(40, data[5]);
    EXPECT_EQ(mine->fRequestID, U32(data, 6));
  }
}

// Watched fields through the interpreter: the first run rewrites each instruction into its quick
// form, the second runs the quick forms (the register-offset ones for int and reference fields).
TEST(Hooks, FieldInstructionsReportWatchedFields) {
  StartVM();
  ooClass* watched = JavaClass("jdwp/Watched");
  ASSERT_NE(watched, nullptr);
  Attached attached;
  struct Watch {
    const char* fField;
    u8 fKind;
  } watches[] = {{"count", 21}, {"count", 20}, {"wide", 21}, {"ref", 20}, {"sWide", 21}, {"sCount", 20}};
  std::vector<ooEventRequest*> requests;
  for (const Watch& watch : watches) {
    ooEventRequest* request = Request(watch.fKind);
    request->fField = FieldNamed(watched, watch.fField);
    // Requests made here do not pass through EventRequest.Set, so the test adds the field to the
    // watched table itself. The count field is entered for two requests, one for stores and one
    // for reads.
    ooDebugServer_WatchField(request->fField);
    requests.push_back(request);
  }
  for (int round = 0; round < 2; round++) {
    // The long is cut to 32 bits as the Java code does: 5000000000000 leaves 658067456, so the
    // expected result is 658067462.
    EXPECT_EQ(5 + (int)(5 * 1000000000000LL) + 1, CallStatic("jdwp/Watched", "run", "(I)I", 5).Int());
    std::vector<std::vector<u8>> events = attached.Events();
    // count stored, wide stored, sWide stored, count read twice, ref read; sCount is never read.
    std::vector<u32> ids;
    for (const std::vector<u8>& data : events) ids.push_back(U32(data, 6));
    // The indexes follow the order of watches, the events the order of the code. Both rounds have
    // to give the same list, which shows that the quick forms check the table too.
    std::vector<u32> expected = {requests[0]->fRequestID, requests[2]->fRequestID, requests[4]->fRequestID,
                                 requests[1]->fRequestID, requests[1]->fRequestID, requests[3]->fRequestID};
    EXPECT_EQ(expected, ids) << "round " << round;
    // Guards the indexing below; with fewer events the comparison above has already failed.
    if (events.size() < 2) continue;
    EXPECT_EQ('I', events[0][events[0].size() - 5]);
    EXPECT_EQ(5u, U32(events[0], events[0].size() - 4));
    EXPECT_EQ('J', events[1][events[1].size() - 9]);
    EXPECT_EQ(5000000000000ull, U64(events[1], events[1].size() - 8));
  }
  ooEventRequestQueue::ClearKind(0);
  // Clearing the requests has to take their fields out of the table. It is done here and not left
  // to the destructor so that the count can be checked.
  EXPECT_EQ(0u, ooDebugServer_sWatchedFieldCount);
}

// A class prepared under "NameSpace::Lock" or a class lock is reported later, in order, by the
// thread's next report.
TEST(Hooks, ClassPreparesUnderALockAreReportedAfterIt) {
  StartVM();
  ooClass* watched = JavaClass("jdwp/Watched");
  ooClass* shapes = JavaClass("jdwp/Shapes");
  ooClass* string = JavaClass("java/lang/String");
  ASSERT_TRUE(watched != nullptr && shapes != nullptr && string != nullptr);
  Attached attached;
  ooEventRequest* request = Request(8);
  AddPattern(&request->fClassMatch, "jdwp/*");
  ooThreadUnix* self = ooThread_GetCurrent();
  // Puts Shapes on the thread's waiting list directly, as if it had been prepared under a class
  // lock. Watched joins it below because the name space lock is held.
  ooDebugServer::DeferClassPrepare(shapes);
  ooNameSpace::EnterLock(ooNameSpace::sInstance);
  ooDebugServer::OnClassPrepare(self, watched);
  ooNameSpace::LeaveLock(ooNameSpace::sInstance);
  EXPECT_EQ(0u, attached.Events().size()) << "nothing is sent while a lock is held";
  // The request does not want String, yet its report comes with no lock held and so sends the two
  // waiting ones first, oldest first.
  ooDebugServer::OnClassPrepare(self, string);
  std::vector<std::vector<u8>> events = attached.Events();
  ASSERT_EQ(2u, events.size()) << "String matches no pattern";
  std::vector<std::string> signatures;
  for (const std::vector<u8>& data : events) {
    EXPECT_EQ(8, data[5]);
    // kind, ID, thread, type tag, class ID, then the signature
    size_t at = 5 + 1 + 4 + 8 + 1 + 8;
    u32 length = U32(data, at);
    signatures.emplace_back(data.begin() + at + 4, data.begin() + at + 4 + length);
    EXPECT_EQ(6u, U32(data, at + 4 + length)) << "status";
  }
  EXPECT_EQ((std::vector<std::string>{"Ljdwp/Shapes;", "Ljdwp/Watched;"}), signatures);
}

// Polls with a short sleep between tries, up to 12000 times, and asks once more at the end so that
// a change during the last sleep still counts.
template <typename Predicate>
bool Eventually(Predicate predicate) {
  for (int i = 0; i < 12000; i++) {
    if (predicate()) return true;
    ooThread_SleepShort();
  }
  return predicate();
}

// A worker thread's event with policy EVENT_THREAD or ALL: it waits until the dispatcher (here
// the test thread, standing in for the server thread) has suspended it, or all, and runs on
// after the resume.
TEST(EventWaits, TheEventThreadStopsUntilTheDebuggerResumesIt) {
  StartVM();
  ooClass* watched = JavaClass("jdwp/Watched");
  ASSERT_NE(watched, nullptr);
  Attached attached;
  // The test thread takes the server thread's place; it carries out the suspensions below that the
  // worker is waiting for.
  attached.fServer.fThread = ooThread_GetCurrent();
  for (u8 policy : {1, 2}) {
    ooEventRequest* request = Request(21, policy);
    request->fField = FieldNamed(watched, "sCount");
    ooDebugServer_WatchField(request->fField);
    ASSERT_FALSE(CallStatic("jdwp/Watched", "startWorker", "()Ljava/lang/Thread;").Threw());
    // The worker raises its flag on its own thread at a time the test cannot know, so the test
    // polls. Policy 1 uses the flag for a single waiting thread, policy 2 the one for a pending
    // suspension of all.
    ASSERT_TRUE(Eventually([&] {
      return (policy == 1 ? ooDebugServer::sEventThreadWaiting : ooDebugServer::sSuspendAllPending) != 0;
    })) << "policy " << (int)policy;
    // With policy 1 the waiting thread is recorded by name. With policy 2 the list of all threads
    // is searched for the one marked as being in an event wait.
    ooThreadUnix* worker = policy == 1 ? ooDebugServer::sWaitingEventThread : nullptr;
    for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; worker == nullptr && thread != nullptr;
         thread = thread->fThreadQueue_next) {
      if (thread->fInEventWait) worker = thread;
    }
    ASSERT_NE(worker, nullptr);
    // A step the thread had under way outlives a suspension of all (4: step over by line).
    worker->fStepperAction = 4;
    std::vector<std::vector<u8>> events = attached.Events();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(policy, events[0][0]);
    // The worker has sent its event but must not have run to its end.
    EXPECT_EQ(0, CallStatic("jdwp/Watched", "done", "()I").Int());

    ooEventRequestGuard guard;
    // The suspensions are carried out with the event request guard held, and it is released before
    // the resume.
    ooEventRequestGuard::Enter(&guard);
    ooDebugServer::CarryOutEventSuspensions();
    ooEventRequestGuard::Leave(&guard);
    EXPECT_EQ(0, ooDebugServer::sEventThreadWaiting);
    EXPECT_EQ(0, ooDebugServer::sSuspendAllPending);
    EXPECT_EQ(4u, worker->fStepperAction);
    // Ends the pretended step before the worker runs again, or it would go on stepping with no
    // step request behind it.
    ooDebugServer::SetStepperAction(worker, 0);
    if (policy == 1) {
      // Once suspended, the worker is still inside its event wait and is held by its own suspend
      // count. A suspension of all is counted globally, so it needs ResumeAll.
      EXPECT_EQ(1u, worker->fDebugSuspendCount);
      EXPECT_EQ(1, worker->fInEventWait);
      ooDebugServer::ResumeThread(worker);
    } else {
      EXPECT_EQ(1, ooDebugServer::sSuspendAllCount);
      ooDebugServer::ResumeAll();
      EXPECT_EQ(0, ooDebugServer::sSuspendAllCount);
    }
    EXPECT_TRUE(Eventually([] { return CallStatic("jdwp/Watched", "done", "()I").Int() == 1; }))
        << "the worker runs on after the resume";
    // Removes this round's request, so in the next round a store to sCount is reported under
    // policy 2 alone.
    ooEventRequestQueue::ClearKind(0);
  }
}

}  // namespace

// VirtualMachine.CreateString through the dispatcher: a text that is no modified UTF-8 is
// refused (ILLEGAL_ARGUMENT) and leaves nothing behind, however often it comes.
TEST(CreateString, MalformedTextIsRefusedAndKeepsNothing) {
  StartVM();
  Attached attached;
  // Sends one command (set 1, command 11) with request ID 7 and returns the reply's error code.
  // Length and text size are written as single bytes, so a text may have at most 240 bytes beside
  // the 15 before it.
  auto createString = [&](const std::vector<u8>& text, std::vector<u8>* outReply) -> u16 {
    u32 length = (u32)(kJDWPHeaderSize + 4 + text.size());
    std::vector<u8> bytes = {0, 0, 0, (u8)length, 0, 0, 0, 7, 0, 1, 11, 0, 0, 0, (u8)text.size()};
    bytes.insert(bytes.end(), text.begin(), text.end());
    attached.fTransport.SetInput(bytes.data(), (u32)bytes.size());
    ooJDWPPacket packet(&attached.fTransport);
    i32 exitCode = 0;
    EXPECT_FALSE(ooDebugServer::ProcessPacket(&attached.fServer, &packet, &exitCode));
    const u8* reply = attached.fTransport.fOutput;
    EXPECT_GE(attached.fTransport.fOutputLength, kJDWPHeaderSize);
    if (outReply != nullptr) outReply->assign(reply + kJDWPHeaderSize, reply + attached.fTransport.fOutputLength);
    // In a reply the two bytes that hold set and command in a command packet carry the error code,
    // high byte first.
    return (u16)(reply[9] << 8 | reply[10]);
  };
  std::vector<u8> reply;
  ASSERT_EQ(kJDWPNone, createString({'h', 0xC3, 0xA9, 'l', 'l', 'o'}, &reply));
  // The reply's data is a single eight-byte object ID, so comparing the bytes of two replies
  // compares the Strings.
  ASSERT_EQ(8u, reply.size());
  std::vector<u8> again;
  ASSERT_EQ(kJDWPNone, createString({'h', 0xC3, 0xA9, 'l', 'l', 'o'}, &again));
  EXPECT_EQ(reply, again) << "the same text, the same String";

  const std::vector<std::vector<u8>> malformed = {
      {0xC3},                    // a lead byte without its continuation
      {'a', 0xE2, 0x82},         // a three-byte form cut short
      {0x80, 'b'},               // a continuation byte first
      {0xF0, 0x9F, 0x98, 0x80},  // four-byte standard UTF-8
      {0xFF},
  };
  for (const std::vector<u8>& text : malformed) EXPECT_EQ(kJDWPIllegalArgument, createString(text, &reply));
  // A collection first: the garbage of earlier work, freed by one falling due in the loop,
  // would hide what the loop keeps.
  ooThread_GetCurrent()->fResultObject = nullptr;
  ooMemory::RequestGC(ooMemory::sJavaHeap, kGCFull);
  u32 before = ooMemory::sNativeHeap->fUsed;
  // Each of the five texts comes ten times, so even a small block kept per refusal would show in
  // the exact comparison of the native heap.
  for (int i = 0; i < 50; i++) createString(malformed[i % malformed.size()], nullptr);
  EXPECT_EQ(before, ooMemory::sNativeHeap->fUsed) << "nothing kept per refused text";
}
