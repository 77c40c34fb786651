// Requested dumps: HEAP_DUMP (a marking-only collection reports every root and live object
// to ooJVMPI_DumpHeapRecord through the heap-dump callback), OBJECT_DUMP and MONITOR_DUMP.
// Identifiers in a dump are 4 bytes in machine order; every other number is big-endian.
// Only one heap dump runs at a time: its buffer and level are globals while it runs.
#include <string.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooField.h"
#include "classes/ooNameSpace.h"
#include "classes/ooPrimitiveClass.h"
#include "jni/ooJVMPI.h"
#include "jni/ooJVMPIInternal.h"
#include "memory/ooCollector.h"
#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooSysMem.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

// Serialises heap, object and monitor state into a growable byte buffer and hands it to the agent
// as an event. In a heap dump the collector calls reportToDump, which maps the kind and appends a
// record to the buffer the globals point at; an object dump calls the same record writer directly.
// Level 0 gives tag and ID, level 1 adds references and sizes, level 2 primitive values too. Event
// data points into the buffer, which is released after the dispatch, so the agent has to copy what
// it keeps.
u8 sJVMPIHeapDumpActive;

// fData may point into the struct itself, so a buffer must not be copied by value: the copy would
// still write to the first one's inline bytes.
struct ooJVMPIDumpBuffer {
  u8* fData;        // fInline until the first growth
  u32 fCapacity;
  u32 fLength;
  u8 fInline[2048];
};

namespace {

ooJVMPIDumpBuffer* sJVMPIDumpBuffer;
int sJVMPIDumpLevel;

void initBuffer(ooJVMPIDumpBuffer* buffer) {
  buffer->fData = buffer->fInline;
  buffer->fCapacity = sizeof buffer->fInline;
  buffer->fLength = 0;
}

void releaseBuffer(ooJVMPIDumpBuffer* buffer) {
  if (buffer->fData != buffer->fInline) ooSysMem_DisposeChunk(buffer->fData);
  initBuffer(buffer);
}

void append(ooJVMPIDumpBuffer* buffer, const void* bytes, u32 count) {
  if (buffer->fLength + count > buffer->fCapacity) {
    // Doubling keeps allocations rare over many small appends: 2046 bytes plus 4 exceed the inline
    // 2048, and 2050 * 2 + 4096 gives 8196. Growth moves the data, so callers keep offsets and not
    // pointers into it.
    u32 capacity = (buffer->fLength + count) * 2 + 4096;
    u8* data = (u8*)ooSysMem_AllocateChunk(capacity);
    if (data == 0) return;  // the system allocator ends the VM before this
    memcpy(data, buffer->fData, buffer->fLength);
    if (buffer->fData != buffer->fInline) ooSysMem_DisposeChunk(buffer->fData);
    buffer->fData = data;
    buffer->fCapacity = capacity;
  }
  memcpy(buffer->fData + buffer->fLength, bytes, count);
  buffer->fLength += count;
}

void writeU1(ooJVMPIDumpBuffer* buffer, u32 value) {
  u8 byte = (u8)value;
  append(buffer, &byte, 1);
}

void writeU2(ooJVMPIDumpBuffer* buffer, u32 value) {
  u8 bytes[2] = {(u8)(value >> 8), (u8)value};
  append(buffer, bytes, 2);
}

void writeU4(ooJVMPIDumpBuffer* buffer, u32 value) {
  u8 bytes[4] = {(u8)(value >> 24), (u8)(value >> 16), (u8)(value >> 8), (u8)value};
  append(buffer, bytes, 4);
}

void writeLong(ooJVMPIDumpBuffer* buffer, u64 value) {
  writeU4(buffer, (u32)(value >> 32));
  writeU4(buffer, (u32)value);
}

// Overwrites four bytes already written and leaves fLength alone. It takes an offset because fData
// may have moved since the place was reserved.
void patchU4(ooJVMPIDumpBuffer* buffer, u32 value, u32 offset) {
  u8* at = buffer->fData + offset;
  at[0] = (u8)(value >> 24);
  at[1] = (u8)(value >> 16);
  at[2] = (u8)(value >> 8);
  at[3] = (u8)value;
}

// Identifiers: machine order.
void writeWord(ooJVMPIDumpBuffer* buffer, u32 word) { append(buffer, &word, 4); }
void writeID(ooJVMPIDumpBuffer* buffer, ooObject* object) { writeWord(buffer, ooJVMPI_ObjectID(object)); }

ooClass* classOf(ooObject* object) { return ooObject_Class(object); }

bool isClassRecord(ooObject* object) {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  return nameSpace != 0 && classOf(object) == nameSpace->fClassClass;
}

bool isPrimitiveArray(ooClass* klass) {
  ooArrayClass* arrayClass = (ooArrayClass*)klass;
  // The dimension test keeps int[][] out: its elements are arrays, and so references, whatever
  // fElementClass says.
  return arrayClass->fDimensions == 1 && arrayClass->fElementClass != 0 && arrayClass->fElementClass->IsPrimitive();
}

u32 recordTag(ooObject* object) {
  // Tested first because a class record is an object too and would otherwise be tagged as an
  // instance.
  if (isClassRecord(object)) return JVMPI_GC_CLASS_DUMP;
  ooClass* klass = classOf(object);
  if (!klass->IsArray()) return JVMPI_GC_INSTANCE_DUMP;
  return isPrimitiveArray(klass) ? JVMPI_GC_PRIM_ARRAY_DUMP : JVMPI_GC_OBJ_ARRAY_DUMP;
}

// One field value at address by its descriptor: primitives at level 2, references at 1 and 2.
void writeValue(ooJVMPIDumpBuffer* buffer, const u8* address, ooString* descriptor, int level) {
  const char* text = descriptor != 0 ? ooString_EnsureUTF8(descriptor) : "";
  switch (text[0]) {
    case 'L':
    case '[': writeID(buffer, *(ooObject* const*)address); return;
    case 'B':
    case 'Z':
      if (level == 2) writeU1(buffer, *address);
      return;
    case 'C':
    case 'S':
      if (level == 2) writeU2(buffer, *(const u16*)address);
      return;
    case 'I':
    case 'F':
      if (level == 2) writeU4(buffer, *(const u32*)address);
      return;
    case 'J':
    case 'D':
      if (level == 2) {
        u64 value;
        // Copied bytewise, so the field's address need not be aligned for a 64-bit load.
        memcpy(&value, address, 8);
        writeLong(buffer, value);
      }
      return;
    default: return;
  }
}

void writeClassDump(ooJVMPIDumpBuffer* buffer, ooClass* klass, int level) {
  writeID(buffer, klass);
  // Until RELATEDLOADED is set, an ordinary class reports superclass 0 and no interfaces. Array
  // and primitive classes report fSuperClass whatever the flag says.
  bool related = (klass->fInternal & ooClass::RELATEDLOADED) != 0 || klass->IsArray() || klass->IsPrimitive();
  writeID(buffer, related ? klass->fSuperClass : 0);
  writeID(buffer, klass->fClassLoader);
  writeID(buffer, klass->fSigners);
  writeID(buffer, klass->fProtectionDomain);
  writeID(buffer, klass->fName);
  writeWord(buffer, 0);
  writeU4(buffer, klass->fInstanceSize);
  if ((klass->fInternal & ooClass::RELATEDLOADED) != 0 && !klass->IsArray() && klass->fInterfaceClasses != 0) {
    for (u32 i = 0; i < klass->fInterfaceCount; i++) writeID(buffer, klass->fInterfaceClasses[i]);
  }
  writeU2(buffer, 0);
  // Values follow in fFields order without names or a count, so a reader has to know the class's
  // fields to split them.
  for (u32 i = 0; klass->fStaticData != 0 && !klass->IsArray() && i < klass->fFieldCount; i++) {
    ooField* field = &klass->fFields[i];
    if ((field->fFlags & ooField::STATIC) != 0 && field->fAddress != 0) {
      writeValue(buffer, field->fAddress, field->fSignature, level);
    }
  }
}

void writeInstanceDump(ooJVMPIDumpBuffer* buffer, ooObject* object, int level) {
  writeID(buffer, object);
  ooClass* klass = classOf(object);
  writeID(buffer, klass);
  // The byte count stands before the fields but is known only after them, so a zero is reserved
  // here and patched below. An object with one int and one reference gets 8 at level 2 and 4 at
  // level 1.
  u32 countAt = buffer->fLength;
  writeU4(buffer, 0);
  u32 start = buffer->fLength;
  // The object's own class comes first, then each superclass in turn; a reader must walk the chain
  // in the same order to find a field.
  for (ooClass* c = klass; c != 0; c = c->fSuperClass) {
    for (u32 i = 0; i < c->fFieldCount; i++) {
      ooField* field = &c->fFields[i];
      if ((field->fFlags & ooField::STATIC) == 0) writeValue(buffer, (const u8*)object + field->fOffset, field->fSignature, level);
    }
  }
  patchU4(buffer, buffer->fLength - start, countAt);
}

void writeArrayDump(ooJVMPIDumpBuffer* buffer, ooArray* array, int level) {
  writeID(buffer, array);
  ooArrayClass* arrayClass = (ooArrayClass*)classOf(array);
  u32 length = (u32)array->fLength;
  writeU4(buffer, length);
  if (!isPrimitiveArray(arrayClass)) {
    writeID(buffer, arrayClass->fElementClass);
    for (u32 i = 0; i < length; i++) writeID(buffer, array->fObject[i]);
    return;
  }
  char letter = ((ooPrimitiveClass*)arrayClass->fElementClass)->fTypeLetter[0];
  writeU1(buffer, ooJVMPI_BasicTypeOf(letter));
  // Level 1 ends after the length and the type byte. At level 2 an int[3] takes 1 byte of tag, 4
  // of ID, 4 of length, 1 of type and 12 of elements, 22 in all.
  if (level != 2) return;
  for (u32 i = 0; i < length; i++) {
    switch (arrayClass->fElementSize) {
      case 1: writeU1(buffer, array->fBoolean[i]); break;
      case 2: writeU2(buffer, array->fChar[i]); break;
      case 4: writeU4(buffer, (u32)array->fInt[i]); break;
      default: writeLong(buffer, (u64)array->fLong[i]); break;
    }
  }
}

void writeObjectRecord(ooJVMPIDumpBuffer* buffer, ooObject* object, int level) {
  u32 tag = recordTag(object);
  writeU1(buffer, tag);
  if (level == 0) {
    writeID(buffer, object);
    return;
  }
  switch (tag) {
    case JVMPI_GC_CLASS_DUMP: writeClassDump(buffer, (ooClass*)object, level); return;
    case JVMPI_GC_INSTANCE_DUMP: writeInstanceDump(buffer, object, level); return;
    default: writeArrayDump(buffer, (ooArray*)object, level); return;
  }
}

// The heap-dump callback of the collector while a JVMPI heap dump runs.
void reportToDump(u32 kind, ooObject* object, void* context, i32 depth, ooMethod* method, i32 stackIndex,
                  i32 localIndex) {
  if (!sJVMPIHeapDumpActive || sJVMPIDumpBuffer == 0 || object == 0) return;
  u32 recordKind;
  switch (kind) {
    case kDumpFrameSlot: recordKind = JVMPI_GC_ROOT_JAVA_FRAME; break;
    case kDumpClassRoot: recordKind = JVMPI_GC_ROOT_STICKY_CLASS; break;
    case kDumpThread: recordKind = JVMPI_GC_ROOT_THREAD_BLOCK; break;
    case kDumpObject:
    // Here the kind only says that the object is no root. The tag written comes from recordTag, so
    // arrays and classes do not end up as instances.
    case kDumpArray: recordKind = JVMPI_GC_INSTANCE_DUMP; break;
    default: recordKind = JVMPI_GC_ROOT_UNKNOWN; break;
  }
  ooJVMPI_DumpHeapRecord(sJVMPIDumpBuffer, recordKind, object, context, depth, sJVMPIDumpLevel);
}

}  // namespace

// Appends a root record or an object record. At level 0 a root loses its kind and is written as
// plain tag and ID. At other levels a frame root takes 1 + 4 + 4 + 4 = 13 bytes with its thread
// and depth, a thread root 9, and the remaining root kinds 5.
u32 ooJVMPI_DumpHeapRecord(ooJVMPIDumpBuffer* buffer, u32 kind, ooObject* object, void* threadEnv, i32 depth,
                           int level) {
  bool root = kind == JVMPI_GC_ROOT_UNKNOWN || kind == JVMPI_GC_ROOT_JAVA_FRAME || kind == JVMPI_GC_ROOT_STICKY_CLASS ||
              kind == JVMPI_GC_ROOT_THREAD_BLOCK;
  if (level == 0 || !root) {
    writeObjectRecord(buffer, object, level);
    return buffer->fLength;
  }
  writeU1(buffer, kind);
  writeID(buffer, object);
  if (kind == JVMPI_GC_ROOT_JAVA_FRAME) {
    writeWord(buffer, (u32)(uintptr_t)threadEnv);
    writeU4(buffer, (u32)depth);
  } else if (kind == JVMPI_GC_ROOT_THREAD_BLOCK) {
    writeWord(buffer, (u32)(uintptr_t)threadEnv);
  }
  return buffer->fLength;
}

jint ooJVMPI_HeapDump(JVMPI_HeapDumpArg* arg) {
  // Without an argument the level is 2. Without a Java heap the agent still gets the event, with
  // begin equal to end.
  int level = arg != 0 ? arg->heap_dump_level : 2;
  ooJVMPIDumpBuffer buffer;
  initBuffer(&buffer);
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, JVMPI_EVENT_HEAP_DUMP + JVMPI_REQUESTED_EVENT, 0);
  event.u.heap_dump.dump_level = level;
  jint traceCount = 0;
  JVMPI_CallTrace* traces = 0;
  jint* statuses = 0;
  // Taken before the stop below, because this call stops and resumes the world by itself.
  if (level != 0) ooJVMPI_GetAllCallTraces(&traceCount, &traces, &statuses);
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap != 0) {
    ooThreadUnix* self = ooThread_GetCurrent();
    if (self != 0) ooThread::EnterMustComplete(self);
    // The ID map is made before the collection: making it allocates.
    ooMemory::GetObjectID(heap, (ooObject*)ooNameSpace::sInstance->fClassClass);
    // The lock is taken while other threads still run; after the stop, a stopped holder could not
    // release it.
    ooCriticalSection_Enter(heap->fLock);
    ooThreadQueue::StopTheWorld(false, false);
    sJVMPIDumpLevel = level;
    sJVMPIDumpBuffer = &buffer;
    sJVMPIHeapDumpActive = 1;
    ooMemory_sDumpCallback = reportToDump;
    // The agent's DisableGC does not hold the dump off; its count is kept.
    u32 disabled = __atomic_exchange_n(&heap->fGCDisabled, 0, __ATOMIC_SEQ_CST);
    ooMemory::RequestGC(heap, kGCMarkOnly);
    // Added back instead of stored, so a change made to the counter in between is kept.
    __atomic_add_fetch(&heap->fGCDisabled, disabled, __ATOMIC_SEQ_CST);
    // Cleared while the world is still stopped: the buffer lives on this stack, and a later
    // collection must not report into it.
    ooMemory_sDumpCallback = 0;
    sJVMPIHeapDumpActive = 0;
    sJVMPIDumpBuffer = 0;
    ooThreadQueue::ResumeTheWorld(false);
    ooCriticalSection_Leave(heap->fLock);
    if (self != 0) ooThread::LeaveMustComplete(self);
  }
  // Read only now, since growth during the dump may have moved fData. The dispatch comes after the
  // lock and the stop made here have ended, so the agent's code does not run under them.
  event.u.heap_dump.begin = (char*)buffer.fData;
  event.u.heap_dump.end = (char*)buffer.fData + buffer.fLength;
  event.u.heap_dump.num_traces = traceCount;
  event.u.heap_dump.traces = traces;
  ooJVMPI_DispatchEvent(&event);
  ooJVMPI_FreeCallTraces(traceCount, traces, statuses);
  releaseBuffer(&buffer);
  return JVMPI_SUCCESS;
}

jint ooJVMPI_ObjectDump(ooObject* object) {
  // The collector stays off while the object is read and while the agent looks at the dump.
  ooJVMPI_DisableGC();
  ooJVMPIDumpBuffer buffer;
  initBuffer(&buffer);
  writeObjectRecord(&buffer, object, 2);
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, JVMPI_EVENT_OBJECT_DUMP + JVMPI_REQUESTED_EVENT, 0);
  event.u.object_dump.data_len = (jint)buffer.fLength;
  event.u.object_dump.data = (char*)buffer.fData;
  ooJVMPI_DispatchEvent(&event);
  releaseBuffer(&buffer);
  ooJVMPI_EnableGC();
  return JVMPI_SUCCESS;
}

namespace {

// Writes the owner and its entry count, then the threads entering and those waiting, each list
// behind its own count. The caller has to be inside the thread queue, whose lists are walked here
// without locking. An owned monitor with one thread entering and none waiting takes five words, 20
// bytes.
void writeMonitor(ooJVMPIDumpBuffer* buffer, ooCriticalSectionMD* section, ooObject* waitObject) {
  u32 owner = __atomic_load_n(&section->fOwningThread, __ATOMIC_RELAXED);
  ooThreadUnix* ownerThread = owner != 0 ? ooThreadQueue::FindThreadByOSIDUnlocked(owner) : 0;
  writeWord(buffer, (u32)(uintptr_t)ownerThread);
  writeU4(buffer, owner != 0 ? (u32)section->fEnterCount : 0);
  u32 entering = 0;
  for (ooThreadUnix* t = ooThreadQueue::GetFirstThread(); t != 0; t = t->fThreadQueue_next) {
    if (t->fNeedCSec == section) entering++;
  }
  writeU4(buffer, entering);
  for (ooThreadUnix* t = ooThreadQueue::GetFirstThread(); t != 0; t = t->fThreadQueue_next) {
    if (t->fNeedCSec == section) writeWord(buffer, (u32)(uintptr_t)t);
  }
  u32 waiting = 0;
  for (ooThreadUnix* t = ooThreadQueue::sWaitQueue.fHead; t != 0 && waitObject != 0; t = t->fWaitQueue_next) {
    if (t->fWaitObject == waitObject) waiting++;
  }
  writeU4(buffer, waiting);
  for (ooThreadUnix* t = ooThreadQueue::sWaitQueue.fHead; t != 0 && waitObject != 0; t = t->fWaitQueue_next) {
    if (t->fWaitObject == waitObject) writeWord(buffer, (u32)(uintptr_t)t);
  }
}

}  // namespace

jint ooJVMPI_MonitorDump() {
  ooJVMPI_DisableGC();
  JVMPI_Event event;
  ooJVMPI_InitEvent(&event, JVMPI_EVENT_MONITOR_DUMP + JVMPI_REQUESTED_EVENT, 0);
  ooJVMPIDumpBuffer buffer;
  initBuffer(&buffer);
  ooThreadQueue::Enter();
  ooJVMPI_LockRawMonitors();
  for (ooCriticalSectionMD* section = ooCriticalSection::sRegistry.fHead; section != 0; section = section->fNext) {
    // A section tied to an object is dumped as a Java monitor. Of the rest, only those that carry
    // the raw monitor kind and are found as raw monitors get a record.
    ooObject* object = ooObjMonitor_GetObject(section);
    if (object != 0) {
      writeU1(&buffer, JVMPI_MONITOR_JAVA);
      writeID(&buffer, object);
      writeMonitor(&buffer, section, object);
      continue;
    }
    if (section->fName == 0 || strcmp(section->fName, kJVMPIRawMonitorKind) != 0) continue;
    ooJVMPIRawMonitor* raw = ooJVMPI_FindRawMonitor(section);
    // Raw monitors whose name starts with an underscore are left out of the dump.
    if (raw == 0 || raw->fNameText[0] == '_') continue;
    writeU1(&buffer, JVMPI_MONITOR_RAW);
    writeWord(&buffer, (u32)(uintptr_t)raw->fNameText);
    writeWord(&buffer, (u32)(uintptr_t)raw);
    // Threads waiting on a raw monitor are matched by its fName object, which takes the place of
    // the Java object above.
    writeMonitor(&buffer, section, raw->fName);
  }
  // Both locks are given up before the traces are gathered: ooJVMPI_GetAllCallTraces stops the
  // world and enters the queue itself.
  ooJVMPI_UnlockRawMonitors();
  ooThreadQueue::Leave();
  event.u.monitor_dump.begin = (char*)buffer.fData;
  event.u.monitor_dump.end = (char*)buffer.fData + buffer.fLength;
  jint traceCount = 0;
  JVMPI_CallTrace* traces = 0;
  jint* statuses = 0;
  ooJVMPI_GetAllCallTraces(&traceCount, &traces, &statuses);
  event.u.monitor_dump.num_traces = traceCount;
  event.u.monitor_dump.traces = traces;
  event.u.monitor_dump.threads_status = statuses;
  ooJVMPI_DispatchEvent(&event);
  ooJVMPI_FreeCallTraces(traceCount, traces, statuses);
  ooJVMPI_EnableGC();
  releaseBuffer(&buffer);
  return JVMPI_SUCCESS;
}
