// The GC event log: per collection of the Java heap ("cycle") a buffer of event records;
// the newest N cycles stay in memory, older ones are dropped or appended to a binary file.
// Records are appended only by the collecting thread with the world stopped; the log has no
// lock of its own. Every emitter does nothing while the heap has no current cycle.
#ifndef OO_GCLOG_H
#define OO_GCLOG_H

#include <stddef.h>

#include "platform/ooTypes.h"

class ooMemory;
class ooOutputStream;
struct ooObject;
struct ooMethod;
struct ooThread;

// Cycle record, written to the file as it is in memory (44 bytes):
//   0 28 bytes, always zero     28 record bytes used    32 buffer capacity
//  36 buffer address           40 next older cycle, 0 for the oldest
struct ooGCLogCycle {
  u8 fUnused[28];
  u32 fUsed;
  u32 fCapacity;
  u32 fBuffer;
  u32 fNext;
};
static_assert(sizeof(ooGCLogCycle) == 44, "GC log cycle record");
static_assert(offsetof(ooGCLogCycle, fUsed) == 28, "GC log cycle record");
static_assert(offsetof(ooGCLogCycle, fBuffer) == 36, "GC log cycle record");
static_assert(offsetof(ooGCLogCycle, fNext) == 40, "GC log cycle record");

// The log state a heap's fGCLog points at (0 before the first set-up). Its first three words
// are the set-up state, the newest cycle and the file descriptor.
struct ooGCLogState {
  u32 fSetUp;             // 0 not read yet, 1 being read, 2 done
  ooGCLogCycle* fHead;    // newest cycle, 0 while logging is off
  i32 fFile;              // binary log descriptor, 0 when there is none
  u32 fKeep;              // cycles kept in memory (N), 0: no log
  u8 fDump;               // the text dump is enabled
  u32 fWritten;           // bytes in the current file: header plus record bytes
  char* fFileName;        // QUIRN_GCLOG_FILE, whole
  char* fRotationName;    // the same followed by ".0"
  ooGCLogCycle* fFailedCycle;  // the cycle whose buffer could not grow (reported once), else 0
  u32 fSpareBuffer;       // the buffer of the last cycle that left the window, for the next one; 0 none
  u32 fSpareCapacity;     // its size in bytes
};

// Event types; the payload size depends only on the type.
enum ooGCLogType : u8 {
  kGCLogStart = 1,       // collection number, reason
  kGCLogDone = 2,        // one byte, zero
  kGCLogThreadScan = 3,  // thread record
  kGCLogThreadDone = 4,  // thread record
  kGCLogMethod = 5,      // method record, pc
  kGCLogLocal = 6,       // index, object, class (0 for no object)
  kGCLogStack = 7,
  kGCLogJNIRef = 8,
  kGCLogGCFrame = 9,
  kGCLogPFrame = 10,     // object, class
  kGCLogCollected = 11,  // object, class, young bit
  kGCLogMarked = 12,     // object, class (never emitted)
  kGCLogLangRef = 13,    // reference, referent, location code
  kGCLogReloc = 14,      // five compactor words, one zero word
};

const u32 kGCLogBufferStep = 10240;       // a full buffer grows by this much, or doubles when that is more
const u32 kGCLogBufferLimit = 0x40000000; // no cycle's buffer grows past this many bytes
const u32 kGCLogRotateBytes = 0x280000;   // a file past this many bytes is rotated
const u32 kGCLogHeaderSize = 144;

// Reads the configuration on the first call; when logging is on, moves cycles out of the
// window and opens a new one. 0 when no cycle was opened.
ooGCLogCycle* ooGCLog_BeginCycle(ooMemory* heap);
void ooGCLog_Start(ooMemory* heap, u32 collection, u32 reason);
void ooGCLog_Done(ooMemory* heap);
void ooGCLog_ThreadScan(ooMemory* heap, ooThread* thread);
void ooGCLog_ThreadDone(ooMemory* heap, ooThread* thread);
void ooGCLog_Method(ooMemory* heap, ooMethod* method, u32 pc);
// Root slots; the class word is read only when the heap takes the value for an object.
void ooGCLog_Local(ooMemory* heap, i32 index, u32 object);
void ooGCLog_Stack(ooMemory* heap, i32 index, u32 object);
void ooGCLog_JNIRef(ooMemory* heap, i32 index, u32 object);
void ooGCLog_GCFrame(ooMemory* heap, i32 index, u32 object);
void ooGCLog_PFrame(ooMemory* heap, u32 object);
void ooGCLog_LangRef(ooMemory* heap, ooObject* reference, ooObject* referent, u32 location);
void ooGCLog_Collected(ooMemory* heap, ooObject* object);
void ooGCLog_Marked(ooMemory* heap, ooObject* object);
void ooGCLog_Reloc(ooMemory* heap, u32 word1, u32 word2, u32 word3, u32 word4, u32 word5);
// Appends one record (type byte and payload) to the current cycle.
void ooGCLog_Append(ooMemory* heap, const u8* record);
u32 ooGCLog_PayloadSize(u32 type);
// The text dump of the cycles in memory, newest first (only with the dump enabled).
void ooGCLog_Dump(ooMemory* heap, ooOutputStream* stream);
// ooGCLog_Dump of the Java heap into a new "gclogdump.txt".
void ooGCLog_DumpToFile();
// Cheap test for the emitters' callers: the heap has a current cycle.
bool ooGCLog_IsOn(ooMemory* heap);

#endif
