// The GC event log. Cycle records and buffers are system chunks (no heap is usable while the
// world is stopped); every byte that reaches the file is defined: records are zero-filled
// before use. File writes are plain system calls: they run inside a collection.
#include "memory/ooGCLog.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "classes/ooClass.h"
#include "classes/ooMethod.h"
#include "launcher/ooProfilerKey.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "options/ooVMProperties.h"
#include "platform/ooFileIO.h"
#include "platform/ooFormat.h"
#include "platform/ooOutputStream.h"
#include "platform/ooSysMem.h"

namespace {

// Indexed by the type byte, with a zero entry for the unused type 0. emit, ooGCLog_Append and the
// dump all measure records with this table, so a changed entry must match the words an emitter
// passes and the offsets dumpRecord reads. A kGCLogLocal record takes 1 + 12 = 13 bytes.
const u8 kPayloadSizes[15] = {0, 8, 1, 4, 4, 8, 12, 12, 12, 12, 8, 12, 8, 12, 24};

ooGCLogState* stateOf(ooMemory* heap) { return heap != 0 ? (ooGCLogState*)heap->fGCLog : 0; }

ooGCLogCycle* currentCycle(ooMemory* heap) {
  ooGCLogState* state = stateOf(heap);
  return state != 0 ? state->fHead : 0;
}

// Joins both texts in one system chunk. The final extra + 1 bytes bring the terminator along: "gc"
// with ".0" needs 2 + 2 + 1 = 5 bytes.
char* copyText(const char* text, const char* suffix) {
  u32 length = (u32)strlen(text), extra = (u32)strlen(suffix);
  char* copy = (char*)ooSysMem_AllocateChunk(length + extra + 1);
  if (copy == 0) return 0;
  memcpy(copy, text, length);
  memcpy(copy + length, suffix, extra + 1);
  return copy;
}

// "w+" for a diagnostic file: never through a link, owner-only, emptied.
i32 openLogFile(const char* name) {
  i32 fd = ooFileIO_OpenDiagnostic(name, O_RDWR | O_CREAT | O_TRUNC, 0);
  // Failure becomes 0 because the state uses 0 for "no file" and its users test fFile > 0.
  return fd >= 0 ? fd : 0;
}

void writeAll(i32 fd, const void* data, u32 length) {
  const u8* p = (const u8*)data;
  // write may take only part of the data, so the loop goes on from the first byte not yet taken.
  // An interrupted call is repeated with nothing advanced.
  while (length > 0) {
    ssize_t n = write(fd, p, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // file errors are not reported
    p += n;
    length -= (u32)n;
  }
}

void configure(ooMemory* heap, ooGCLogState* state) {
  // While this is 1, a nested ooGCLog_BeginCycle neither configures again nor opens a cycle.
  state->fSetUp = 1;
  const char* count = getenv("QUIRN_GCLOG");
  i32 keep = 0;
  // The environment variable wins whenever it is set, even if it holds no number: atoi then gives
  // 0 and the log stays off. The property is asked only when the variable is absent.
  if (count != 0) keep = atoi(count);
  else if (!ooVM_GetPropertyNumber("java.lang.system.gc.log", &keep, 10)) keep = 0;
  state->fKeep = keep > 0 ? (u32)keep : 0;
  if (state->fKeep != 0) {
    state->fDump = getenv("QUIRN_GCLOG_DUMP") != 0 || ooVM_HasProperty("java.lang.system.gc.log.dump");
    const char* file = getenv("QUIRN_GCLOG_FILE");
    if (file != 0 && *file != 0) {
      state->fFileName = copyText(file, "");
      state->fRotationName = copyText(file, ".0");
      // The file is opened only with both names in hand, so retire can rename without testing
      // them.
      if (state->fFileName != 0 && state->fRotationName != 0) state->fFile = openLogFile(state->fFileName);
      state->fWritten = 0;
    }
  }
  state->fSetUp = 2;
}

// A cycle's buffer becomes the spare the next cycle starts with (the larger of two is kept), so
// that a run of similar collections makes no new buffers at all.
void freeCycle(ooGCLogState* state, ooGCLogCycle* cycle) {
  u32 buffer = cycle->fBuffer;
  u32 capacity = cycle->fCapacity;
  if (buffer != 0 && capacity > state->fSpareCapacity) {
    if (state->fSpareBuffer != 0) ooSysMem_DisposeChunk((void*)(uintptr_t)state->fSpareBuffer);
    state->fSpareBuffer = buffer;
    state->fSpareCapacity = capacity;
  } else if (buffer != 0) {
    ooSysMem_DisposeChunk((void*)(uintptr_t)buffer);
  }
  ooSysMem_DisposeChunk(cycle);
}

// A cycle leaving the window: to the file (record, then its used bytes), then freed.
void retire(ooGCLogState* state, ooGCLogCycle* cycle) {
  if (state->fFile > 0) {
    // The record goes out first because its fUsed tells a reader how many event bytes follow. Its
    // buffer address is written as well, but means nothing outside the process.
    writeAll(state->fFile, cycle, sizeof *cycle);
    if (cycle->fUsed != 0) writeAll(state->fFile, (void*)(uintptr_t)cycle->fBuffer, cycle->fUsed);
    fsync(state->fFile);
    // Only event bytes are added; the 44-byte cycle record is not counted towards the rotation
    // limit.
    state->fWritten += cycle->fUsed;
    // Tested after a whole cycle is out, so a cycle is not split between two files. The rename
    // replaces an earlier ".0" file, and the zero in fWritten makes the next ooGCLog_BeginCycle
    // put a header into the fresh file.
    if (state->fWritten > kGCLogRotateBytes) {
      close(state->fFile);
      rename(state->fFileName, state->fRotationName);
      state->fFile = openLogFile(state->fFileName);
      state->fWritten = 0;
    }
  }
  freeCycle(state, cycle);
}

// Copied bytewise because payload words follow a single type byte and are therefore unaligned: the
// second word of a record lies at offset 5.
void put32(u8* at, u32 value) { memcpy(at, &value, 4); }

// One record of type with up to six payload words.
void emit(ooMemory* heap, u8 type, u32 w0 = 0, u32 w1 = 0, u32 w2 = 0, u32 w3 = 0, u32 w4 = 0, u32 w5 = 0) {
  if (currentCycle(heap) == 0) return;
  u8 record[1 + 24];
  memset(record, 0, sizeof record);
  record[0] = type;
  u32 words[6] = {w0, w1, w2, w3, w4, w5};
  u32 size = ooGCLog_PayloadSize(type);
  // Only whole words that fit the payload are stored. A size of 12 stores w0 to w2; the one-byte
  // payload of kGCLogDone stores none and keeps its zero from the memset.
  for (u32 i = 0; i * 4 + 4 <= size; i++) put32(record + 1 + i * 4, words[i]);
  ooGCLog_Append(heap, record);
}

// The class of an object with a class word, else 0.
OO_NO_SANITIZE_ADDRESS ooClass* classOf(const ooObject* object) {
  u32 vtable = object->fVTable & kVTableAddressMask;
  return vtable != 0 ? ((ooVTable*)(uintptr_t)vtable)->fClass : 0;
}

u32 classWord(ooMemory* heap, u32 object) {
  // A root slot may hold a value that is no object, so the heap is asked before the class word is
  // read through it.
  if (object == 0 || ooMemory::IsObject(heap, (void*)(uintptr_t)object) == 0) return 0;
  return (u32)(uintptr_t)classOf((ooObject*)(uintptr_t)object);
}

// A larger buffer for the cycle: at least one step more, and at least twice the old size, so
// that a collection logging n records copies O(n) bytes in all. Only the bytes not copied
// over are zeroed. The first failure of a cycle is reported; its later records are dropped.
bool growBuffer(ooGCLogState* state, ooGCLogCycle* cycle) {
  // A cycle that failed once is not tried again. This keeps the error to one message and avoids a
  // gap in the middle of the log, where a later, smaller record might still have fitted.
  if (state->fFailedCycle == cycle) return false;
  u32 capacity = cycle->fCapacity + kGCLogBufferStep;
  // Sizes run 0, 10240, 20480, 40960 and so on: at 20480 a step gives 30720, but doubling gives
  // 40960 and wins. Above half the limit only the step is added, which also keeps the doubling
  // from overflowing.
  if (cycle->fCapacity <= kGCLogBufferLimit / 2 && cycle->fCapacity * 2 > capacity) capacity = cycle->fCapacity * 2;
  u8* buffer = capacity <= kGCLogBufferLimit ? (u8*)ooSysMem_AllocateChunk(capacity) : 0;
  if (buffer == 0) {
    state->fFailedCycle = cycle;
    ooFormat_printf("GCLog ERROR: not enough memory.\n");
    return false;
  }
  if (cycle->fBuffer != 0) {
    memcpy(buffer, (void*)(uintptr_t)cycle->fBuffer, cycle->fUsed);
    ooSysMem_DisposeChunk((void*)(uintptr_t)cycle->fBuffer);
  }
  memset(buffer + cycle->fUsed, 0, capacity - cycle->fUsed);
  cycle->fBuffer = (u32)(uintptr_t)buffer;
  cycle->fCapacity = capacity;
  return true;
}

}  // namespace

bool ooGCLog_IsOn(ooMemory* heap) { return currentCycle(heap) != 0; }

u32 ooGCLog_PayloadSize(u32 type) { return type < sizeof kPayloadSizes ? kPayloadSizes[type] : 0; }

ooGCLogCycle* ooGCLog_BeginCycle(ooMemory* heap) {
  // Other heaps get no state here, so their emitters find no current cycle and do nothing.
  if (heap == 0 || heap != ooMemory::sJavaHeap) return 0;
  ooGCLogState* state = stateOf(heap);
  if (state == 0) {
    state = (ooGCLogState*)ooSysMem_AllocateChunk(sizeof(ooGCLogState));
    if (state == 0) return 0;
    // Zero is the starting value of every field; fSetUp 0 is what makes the configuration run
    // below.
    memset(state, 0, sizeof *state);
    heap->fGCLog = state;
  }
  if (state->fSetUp == 0) configure(heap, state);
  if (state->fKeep == 0 || state->fSetUp == 1) return 0;

  ooGCLogCycle** link = &state->fHead;
  // Steps over the fKeep - 1 newest cycles, leaving room for the one about to be opened. With
  // fKeep 3 and cycles A, B, C (A newest), link passes A and B and stops at C, which is retired.
  // With fKeep 1 it stays at fHead and the whole list goes. The cast uses the 32-bit fNext field
  // as a pointer slot, so it needs four-byte pointers.
  for (u32 kept = 0; *link != 0 && kept + 1 < state->fKeep; kept++) link = (ooGCLogCycle**)&(*link)->fNext;
  ooGCLogCycle* old = *link;
  *link = 0;
  // Oldest first, so that the file keeps the order of the collections.
  while (old != 0) {
    ooGCLogCycle** last = &old;
    while ((*last)->fNext != 0) last = (ooGCLogCycle**)&(*last)->fNext;
    ooGCLogCycle* oldest = *last;
    *last = 0;
    // The link to this cycle was cut first, so its fNext is 0 both in the file and when it is
    // freed. Retiring before the new cycle is made also lets its buffer become the spare taken
    // below.
    retire(state, oldest);
  }

  ooGCLogCycle* cycle = (ooGCLogCycle*)ooSysMem_AllocateChunk(sizeof(ooGCLogCycle));
  if (cycle == 0) {
    ooFormat_printf("GCLog error: not enough memory.\n");
    return 0;
  }
  memset(cycle, 0, sizeof *cycle);
  // The buffer moves to the cycle and the state forgets it, so it has one owner and is freed once.
  // Bytes of the former cycle may remain in it; they are harmless because fUsed starts at 0 and
  // readers stop at fUsed.
  cycle->fBuffer = state->fSpareBuffer;
  cycle->fCapacity = state->fSpareCapacity;
  state->fSpareBuffer = 0;
  state->fSpareCapacity = 0;
  cycle->fNext = (u32)(uintptr_t)state->fHead;
  state->fHead = cycle;
  // Needed because failure is remembered by address, and a new cycle may be placed where the
  // failed one lay.
  state->fFailedCycle = 0;
  ooProfilerKey_sBlock.fHeap = (u32)(uintptr_t)heap;
  ooProfilerKey_sBlock.fCycle = (u32)(uintptr_t)cycle;
  // A count of 0 marks a file without a header. The block is written after its heap and cycle
  // words are set, and before any cycle record, since cycles reach the file only when they retire.
  if (state->fWritten == 0 && state->fFile > 0) {
    writeAll(state->fFile, &ooProfilerKey_sBlock, sizeof ooProfilerKey_sBlock);
    state->fWritten = kGCLogHeaderSize;
  }
  return cycle;
}

void ooGCLog_Append(ooMemory* heap, const u8* record) {
  ooGCLogCycle* cycle = currentCycle(heap);
  if (cycle == 0) return;
  u32 size = 1 + ooGCLog_PayloadSize(record[0]);
  // The test is >=, so a record that would exactly fill the buffer also makes it grow: 10227 used
  // bytes plus 13 reach 10240. A cycle without a buffer has capacity 0, so its first record
  // allocates one.
  if (cycle->fUsed + size >= cycle->fCapacity && !growBuffer(stateOf(heap), cycle)) return;
  memcpy((u8*)(uintptr_t)cycle->fBuffer + cycle->fUsed, record, size);
  cycle->fUsed += size;
}

void ooGCLog_Start(ooMemory* heap, u32 collection, u32 reason) {
  // The result can be ignored: emit looks up the current cycle itself.
  ooGCLog_BeginCycle(heap);
  emit(heap, kGCLogStart, collection, reason);
}

// This only adds a record. The cycle stays current, and later events still join it until the next
// one is opened.
void ooGCLog_Done(ooMemory* heap) { emit(heap, kGCLogDone); }

void ooGCLog_ThreadScan(ooMemory* heap, ooThread* thread) { emit(heap, kGCLogThreadScan, (u32)(uintptr_t)thread); }

void ooGCLog_ThreadDone(ooMemory* heap, ooThread* thread) { emit(heap, kGCLogThreadDone, (u32)(uintptr_t)thread); }

void ooGCLog_Method(ooMemory* heap, ooMethod* method, u32 pc) { emit(heap, kGCLogMethod, (u32)(uintptr_t)method, pc); }

void ooGCLog_Local(ooMemory* heap, i32 index, u32 object) {
  // The test comes first to spare the object lookup in classWord when nothing is logged; the other
  // slot emitters do the same.
  if (ooGCLog_IsOn(heap)) emit(heap, kGCLogLocal, (u32)index, object, classWord(heap, object));
}

void ooGCLog_Stack(ooMemory* heap, i32 index, u32 object) {
  if (ooGCLog_IsOn(heap)) emit(heap, kGCLogStack, (u32)index, object, classWord(heap, object));
}

void ooGCLog_JNIRef(ooMemory* heap, i32 index, u32 object) {
  if (ooGCLog_IsOn(heap)) emit(heap, kGCLogJNIRef, (u32)index, object, classWord(heap, object));
}

void ooGCLog_GCFrame(ooMemory* heap, i32 index, u32 object) {
  if (ooGCLog_IsOn(heap)) emit(heap, kGCLogGCFrame, (u32)index, object, classWord(heap, object));
}

void ooGCLog_PFrame(ooMemory* heap, u32 object) {
  if (ooGCLog_IsOn(heap)) emit(heap, kGCLogPFrame, object, classWord(heap, object));
}

void ooGCLog_LangRef(ooMemory* heap, ooObject* reference, ooObject* referent, u32 location) {
  emit(heap, kGCLogLangRef, (u32)(uintptr_t)reference, (u32)(uintptr_t)referent, location);
}

OO_NO_SANITIZE_ADDRESS void ooGCLog_Collected(ooMemory* heap, ooObject* object) {
  if (!ooGCLog_IsOn(heap)) return;
  // The young bit is in the header word just before the payload. Header and class word are read
  // unchecked, so the call must come while the dead object's memory is still intact.
  u32 young = (*((u32*)object - 1) & ooHeapBlockHeader::kYoung) != 0 ? 1 : 0;
  emit(heap, kGCLogCollected, (u32)(uintptr_t)object, (u32)(uintptr_t)classOf(object), young);
}

void ooGCLog_Marked(ooMemory* heap, ooObject* object) {}

void ooGCLog_Reloc(ooMemory* heap, u32 word1, u32 word2, u32 word3, u32 word4, u32 word5) {
  // The sixth word fills the 24-byte payload; the dump does not print it.
  emit(heap, kGCLogReloc, word1, word2, word3, word4, word5, 0);
}

// ---------------------------------------------------------------------------------
// Text dump. Records outlive the classes they name: a class is named only while a class
// record of the heap still lies at its address, a method only while a loaded class holds it.

namespace {

struct ooClassList {
  ooClass** fClasses;
  u32 fCount;
  u32 fCapacity;
};

// The walk callback receives only the block record, so the list reaches it through this variable,
// set just for the duration of the walk.
ooClassList* sListing;

int collectClass(ooMemoryWalkRecord* record) {
  ooClassList* list = sListing;
  ooMemory* heap = ooMemory::sJavaHeap;
  // A class is recognised as an object whose own class is the heap's class of classes. Other
  // blocks are passed over.
  if (record->fKind != 4 || record->fClass == 0 || record->fClass != (u32)(uintptr_t)heap->fClassClass) return 1;
  if (list->fCount == list->fCapacity) {
    // Capacities run 0, 256, 768, 1792. If a larger array cannot be had, the classes gathered so
    // far stay in the list, and methods of the others are printed as NULL.
    u32 capacity = list->fCapacity * 2 + 256;
    ooClass** grown = (ooClass**)ooSysMem_AllocateChunk(capacity * sizeof(ooClass*));
    if (grown == 0) return 0;
    if (list->fClasses != 0) {
      memcpy(grown, list->fClasses, list->fCount * sizeof(ooClass*));
      ooSysMem_DisposeChunk(list->fClasses);
    }
    list->fClasses = grown;
    list->fCapacity = capacity;
  }
  list->fClasses[list->fCount++] = (ooClass*)(uintptr_t)record->fAddress;
  return 1;
}

bool isLoadedClass(ooMemory* heap, u32 klass) {
  if (klass == 0 || heap->fClassClass == 0 || ooMemory::IsObject(heap, (void*)(uintptr_t)klass) == 0) return false;
  // An ordinary object now at the address is rejected here. Another class that has since taken the
  // address passes, and its name is then printed.
  return classOf((ooObject*)(uintptr_t)klass) == (ooClass*)heap->fClassClass;
}

void className(ooMemory* heap, u32 klass, char* buffer, u32 size) {
  if (!isLoadedClass(heap, klass) || ((ooClass*)(uintptr_t)klass)->fName == 0) {
    ooFormat_snprintf(buffer, size, "NULL");
    return;
  }
  ooString_CopyUTF8(((ooClass*)(uintptr_t)klass)->fName, buffer, size);
}

// The method when a loaded class's method table holds it, else 0.
ooMethod* loadedMethod(ooClassList* list, u32 method) {
  for (u32 i = 0; i < list->fCount; i++) {
    ooClass* klass = list->fClasses[i];
    if (klass->fMethods == 0 || klass->fMethodCount == 0) continue;
    u32 start = (u32)(uintptr_t)klass->fMethods;
    u32 end = start + klass->fMethodCount * (u32)sizeof(ooMethod);
    // The logged address is only compared, not read, until it is known to be the start of an entry
    // in a live table; an address inside an entry fails the remainder test.
    if (method >= start && method < end && (method - start) % sizeof(ooMethod) == 0) return (ooMethod*)(uintptr_t)method;
  }
  return 0;
}

u32 word(const u8* at) {
  u32 value;
  memcpy(&value, at, 4);
  return value;
}

// Only a start record carries the collection number. It is kept in *collection and labels the
// records that follow, so records must be passed in the order they were logged.
void dumpRecord(ooMemory* heap, ooClassList* classes, ooOutputStream* stream, const u8* record, u32* collection) {
  const u8* p = record + 1;
  char name[256];
  switch (record[0]) {
    case kGCLogStart:
      *collection = word(p);
      stream->Printf("[GCLOG#%d]START\n", (int)*collection);
      break;
    case kGCLogDone: stream->Printf("[GCLOG#%d]DONE\n", (int)*collection); break;
    case kGCLogThreadScan: stream->Printf("[GCLOG#%d]THREADSCAN 0x%08X\n", (int)*collection, word(p)); break;
    case kGCLogThreadDone: stream->Printf("[GCLOG#%d]THREADDONE 0x%08X\n", (int)*collection, word(p)); break;
    case kGCLogMethod: {
      ooMethod* method = loadedMethod(classes, word(p));
      // These defaults stand when the method's class is gone; the line then reads NULL.NULL with
      // no signature, followed by the pc.
      char methodName[256] = "NULL", signature[512] = "";
      ooFormat_snprintf(name, sizeof name, "NULL");
      if (method != 0) {
        className(heap, (u32)(uintptr_t)method->fClass, name, sizeof name);
        ooString_CopyUTF8(method->fName, methodName, sizeof methodName);
        ooString_CopyUTF8(method->fSignature, signature, sizeof signature);
      }
      stream->Printf("[GCLOG#%d]METHOD %s.%s%s:%d\n", (int)*collection, name, methodName, signature, (int)word(p + 4));
      break;
    }
    case kGCLogLocal:
    case kGCLogStack:
    case kGCLogJNIRef:
    case kGCLogGCFrame: {
      // Must keep the order of the enum from kGCLogLocal on: kGCLogJNIRef gives 8 - 6 = 2,
      // "JNIREF".
      static const char* const kLabels[] = {"LOCAL", "STACK", "JNIREF", "GCFRAME"};
      className(heap, word(p + 8), name, sizeof name);
      stream->Printf("[GCLOG#%d]%s %d, 0x%08X %s\n", (int)*collection, kLabels[record[0] - kGCLogLocal], (int)word(p), word(p + 4),
                     name);
      break;
    }
    case kGCLogPFrame:
    case kGCLogCollected:
    case kGCLogMarked: {
      // The three types share their first two words, object and class. The young word of a
      // collected record is not printed.
      const char* label = record[0] == kGCLogPFrame ? "PFRAME" : record[0] == kGCLogCollected ? "C" : "M";
      className(heap, word(p + 4), name, sizeof name);
      stream->Printf("[GCLOG#%d]%s 0x%08X %s\n", (int)*collection, label, word(p), name);
      break;
    }
    case kGCLogLangRef:
      stream->Printf("[GCLOG#%d]LANGREF 0x%08X 0x%08X loc %d\n", (int)*collection, word(p), word(p + 4), (int)word(p + 8));
      break;
    case kGCLogReloc:
      stream->Printf("[GCLOG#%d]RELOC 0x%08X 0x%08X %d %d 0x%08X\n", (int)*collection, word(p), word(p + 4), (int)word(p + 8),
                     (int)word(p + 12), word(p + 16));
      break;
    default: break;
  }
}

const char kDashes[] = "-------------------------------------------------------------------------";

}  // namespace

void ooGCLog_Dump(ooMemory* heap, ooOutputStream* stream) {
  ooGCLogState* state = stateOf(heap);
  if (state == 0 || !state->fDump || stream == 0) return;
  if (state->fHead == 0) return;
  static_assert(sizeof kDashes == 74, "73 dashes");
  stream->Printf("\n%s\n", kDashes);
  ooClassList classes = {0, 0, 0};
  sListing = &classes;
  ooMemoryWalkRecord walk;
  // The classes are gathered once for the whole dump, before any record is decoded, because each
  // method record searches this list.
  ooMemory::WalkBlocks(heap, &walk, collectClass);
  sListing = 0;
  u32 collection = 0;
  for (ooGCLogCycle* cycle = state->fHead; cycle != 0; cycle = (ooGCLogCycle*)(uintptr_t)cycle->fNext) {
    const u8* buffer = (const u8*)(uintptr_t)cycle->fBuffer;
    for (u32 at = 0; at < cycle->fUsed;) {
      dumpRecord(heap, &classes, stream, buffer + at, &collection);
      // An unknown type has payload size 0, so the position still moves by one byte and the loop
      // ends.
      at += 1 + ooGCLog_PayloadSize(buffer[at]);
    }
  }
  stream->Printf("%s\n", kDashes);
  if (classes.fClasses != 0) ooSysMem_DisposeChunk(classes.fClasses);
}

void ooGCLog_DumpToFile() {
  ooMemory* heap = ooMemory::sJavaHeap;
  ooGCLogState* state = stateOf(heap);
  if (heap == 0 || state == 0 || !state->fDump) return;
  // The file is opened before ooGCLog_Dump looks for cycles, so with the dump enabled but no cycle
  // in memory nothing is written to it.
  i32 fd = ooFileIO_OpenPrivate("gclogdump.txt", "w+");
  if (fd < 0) return;
  ooFDOutputStream stream(fd);
  ooGCLog_Dump(heap, &stream);
}
