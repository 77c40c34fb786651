// Full collection: clearing the marks, marking from the roots over an explicit stack (no C
// recursion, object arrays in resumable slices), finalization, weak handles and droppable
// interns, then the sweep. An object is marked when it is pushed, so it is pushed once at most
// and the stack never holds more entries than objects wait to be scanned. Runs with the heap
// lock held and the world stopped, and never throws: when the stack cannot grow, the object
// stays marked unscanned and a rescan of the marked objects finds its children afterwards.
// A Reference's referent is not traced: the Reference joins the heap's reference list, which
// ooReference_Settle works through once the roots are marked.
#include <string.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooClassRoots.h"
#include "classes/ooField.h"
#include "classes/ooJClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooRootScan.h"
#include "memory/ooCollector.h"
#include "memory/ooHeapDump.h"
#include "memory/ooMemory.h"
#include "memory/ooObjectTable.h"
#include "memory/ooReference.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooFormat.h"
#include "platform/ooOutputStream.h"
#include "threads/ooThreadRoots.h"

namespace {

const u32 kMarked = ooHeapBlockHeader::kMarked;
const u32 kYoung = ooHeapBlockHeader::kYoung;
const u32 kPinned = ooHeapBlockHeader::kPinned;
const u32 kDrainDepth = 30;      // a root push drains the stack beyond this many entries
const u32 kGrowEntries = 512;
const u32 kStackSlack = 64;      // bytes before the end where the stack grows

ooMemory* sHeap;                 // the heap being marked
bool sOverflow;                  // an object was marked without room on the stack
ooObject* sScanning;             // the object whose children are being marked (checks name it)

OO_NO_SANITIZE_ADDRESS inline u32* headerOf(const void* object) { return (u32*)object - 1; }
OO_NO_SANITIZE_ADDRESS inline bool isMarked(const void* object) { return (*headerOf(object) & kMarked) != 0; }
OO_NO_SANITIZE_ADDRESS inline void setMarked(void* object) { *headerOf(object) |= kMarked; }
OO_NO_SANITIZE_ADDRESS inline void pin(void* object) { *headerOf(object) |= kPinned; }
OO_NO_SANITIZE_ADDRESS inline bool isYoung(const void* object) { return (*headerOf(object) & kYoung) != 0; }

OO_NO_SANITIZE_ADDRESS inline ooClass* classOf(const ooObject* object) {
  u32 vtable = object->fVTable & kVTableAddressMask;
  return vtable != 0 ? ((ooVTable*)vtable)->fClass : 0;
}

inline bool isReferenceArray(const ooClass* klass) {
  const u16 both = ooClass::ARRAYCLASS | ooClass::REFERENCES;
  return (klass->fInternal & both) == both;
}

inline bool isCollectable(const ooClass* klass) {
  return klass->fClassLoader != 0 || (klass->fMoreFlags & ooClass::MORE_COLLECTABLE) != 0;
}

const u16 kReferenceKinds = ooClass::MORE_WEAKREF | ooClass::MORE_SOFTREF | ooClass::MORE_PHANTOMREF;

// An element that can be marked without a visit: nothing to scan, no class to keep.
inline bool isLeafClass(ooMemory* heap, const ooClass* klass) {
  return klass != 0 && (klass->fFlags & ooClass::RESOLVED) != 0 && !isCollectable(klass) &&
         (klass->fMoreFlags & kReferenceKinds) == 0 && klass != heap->fClassClass &&
         (klass->fInternal & (ooClass::REFERENCES | ooClass::SUPER_REFERENCES)) == 0;
}

// The promotion rule: a young object found from an old one (or while promoting) loses its young
// bit and its mark, so that this cycle scans it.
OO_NO_SANITIZE_ADDRESS inline void promote(ooMemory* heap, bool holderOld, ooObject* object) {
  // A checking pass promotes nothing; it only looks at each reference.
  if (ooMemory_sMarkCheckHook != 0) {
    ooMemory_sMarkCheckHook(heap, sScanning, object);
    return;
  }
  if (!isYoung(object) || !(holderOld || heap->fPromoteOnMark)) return;
  *headerOf(object) &= ~(kYoung | kMarked);
}

// Marks the object and stacks it for its scan.
void push(ooMemory* heap, ooObject* object) {
  setMarked(object);
  if (heap->fMarkTop >= heap->fMarkLimit && !ooMemory::GrowMarkStack(heap)) {
    sOverflow = true;
    return;
  }
  *heap->fMarkTop++ = (u32)(uintptr_t)object;
}

inline void pushIfUnmarked(ooMemory* heap, ooObject* object) {
  if (object != 0 && !isMarked(object)) push(heap, object);
}

inline void pushChild(ooMemory* heap, bool holderOld, ooObject* object) {
  if (object == 0) return;
  promote(heap, holderOld, object);
  pushIfUnmarked(heap, object);
}

// Words of a class record that nothing updates when objects move: what they hold stays put.
// A record being parsed may hold indexes where it will hold objects: only objects count.
inline void pinAndPush(ooMemory* heap, ooObject* object) {
  if (object == 0 || !ooMemory::IsObject(heap, object)) return;
  if (ooMemory_sMarkCheckHook != 0) ooMemory_sMarkCheckHook(heap, sScanning, object);
  pin(object);
  pushIfUnmarked(heap, object);
}

// A String constant and its char array, marked at once. The array may have been made after the
// String was promoted: it is promoted here too (the promotion rule), since a full collection
// clears the older cards that would otherwise lead a young collection to it. The slot of a
// record being parsed may hold an index yet: the word is taken as a String only once it is an
// object.
OO_NO_SANITIZE_ADDRESS void markConstant(ooMemory* heap, ooObject* value) {
  if (value == 0 || !ooMemory::IsObject(heap, value)) return;
  ooString* string = (ooString*)value;
  pin(string);
  setMarked(string);
  if (string->fUnicodeChars != 0) {
    pin(string->fUnicodeChars);
    if (!isYoung(string)) *headerOf(string->fUnicodeChars) &= ~kYoung;
    setMarked(string->fUnicodeChars);
  }
}

OO_NO_SANITIZE_ADDRESS void scanFields(ooMemory* heap, ooObject* object, ooClass* klass, bool old) {
  for (u32 i = 0; i < klass->fGCTableSize && klass->fGCTable != 0; i++) {
    pushChild(heap, old, *(ooObject**)((u8*)object + klass->fGCTable[i]));
  }
}

OO_NO_SANITIZE_ADDRESS void scanClassRecord(ooMemory* heap, ooClass* record) {
  pin(record);
  pinAndPush(heap, record->fName);
  pinAndPush(heap, record->fPackageName);
  pinAndPush(heap, (ooObject*)record->fSuperClass);  // a class, or its name before layout
  if (record->fInterfaceClasses != 0) {
    for (u32 i = 0; i < record->fInterfaceCount; i++) pinAndPush(heap, (ooObject*)record->fInterfaceClasses[i]);
  }
  pinAndPush(heap, record->fClassLoader);
  pinAndPush(heap, record->fSigners);
  pinAndPush(heap, record->fProtectionDomain);
  pinAndPush(heap, record->fPrincipal);
  pinAndPush(heap, record->fPermissionSet);
  pinAndPush(heap, record->fArrayClass);
  if (record->fDebugInfo != 0) {
    for (u32 i = 0; i < 3; i++) pinAndPush(heap, record->fDebugInfo[i]);
  }
  if (record->IsArray()) {
    pinAndPush(heap, ooArrayClass::From(record)->fElementClass);
  } else if (!record->IsPrimitive() && record->fRecordSize >= sizeof(ooJClass)) {
    ooJClass* jclass = static_cast<ooJClass*>(record);
    u32 count = jclass->fConstants != 0 && jclass->fTags != 0 ? jclass->fConstants[0] : 0;
    for (u32 i = 1; i < count; i++) {
      u8 tag = jclass->fTags[i] & (u8)~ooJClass::kResolved;
      ooObject* value = (ooObject*)(uintptr_t)jclass->fConstants[i];
      if (tag == ooJClass::kString || tag == ooJClass::kUtf8) markConstant(heap, value);
      else if (jclass->fTags[i] == (ooJClass::kClass | ooJClass::kResolved)) pinAndPush(heap, value);
    }
  }
  // Statics and the reflection cache are forwarded after a compaction: they may move.
  for (u32 i = 0; i < record->fGCStaticTableSize && record->fGCStaticTable != 0; i++) {
    pushChild(heap, true, *(ooObject**)record->fGCStaticTable[i]);
  }
  if (record->fReflectionCache != 0) {
    for (u32 i = 0; i < 8; i++) pushChild(heap, true, (ooObject*)(uintptr_t)record->fReflectionCache[i]);
  }
}

OO_NO_SANITIZE_ADDRESS void scanArrayElements(ooMemory* heap, ooArray* array, bool old) {
  for (i32 i = 0; i < array->fLength; i++) {
    ooObject* element = array->fObject[i];
    if (element == 0) continue;
    promote(heap, old, element);
    if (isMarked(element)) continue;
    if (isLeafClass(heap, classOf(element))) setMarked(element);
    else push(heap, element);
  }
}

// The children of a marked object: its class, then what its class says it references.
OO_NO_SANITIZE_ADDRESS void scanChildren(ooMemory* heap, ooObject* object, ooClass* klass) {
  sScanning = object;
  bool old = !isYoung(object);
  // Every live object keeps its class record, loaded by a class loader or not.
  pushIfUnmarked(heap, klass);
  if (klass == heap->fClassClass) {
    scanClassRecord(heap, (ooClass*)object);
    return;
  }
  if (klass->IsArray()) {
    if ((klass->fInternal & ooClass::REFERENCES) != 0) scanArrayElements(heap, (ooArray*)object, old);
    return;
  }
  if ((klass->fFlags & ooClass::RESOLVED) == 0) {
    // Not linked yet (an instance made while its class initialises, a throwable made early):
    // its fields as far as the class knows them.
    scanFields(heap, object, klass, old);
    return;
  }
  if (klass == heap->fStringClass) {
    ooArray* chars = ((ooString*)object)->fUnicodeChars;
    if (chars != 0) {
      promote(heap, old, chars);
      setMarked(chars);
    }
  }
  if ((klass->fMoreFlags & kReferenceKinds) != 0) ooReference_Found(heap, object);
  if ((klass->fInternal & (ooClass::REFERENCES | ooClass::SUPER_REFERENCES)) != 0) {
    heap->fFinalizableSeen += klass->fInternal & ooClass::FINALIZATION;
    scanFields(heap, object, klass, old);
  }
}

// One slice of an object array at the top of the stack, from the index kept in its spare
// word: leaf elements are marked in place; the first other unmarked element is stacked above
// the array, which waits with the index after it saved. The finished array leaves the stack.
OO_NO_SANITIZE_ADDRESS void scanSlice(ooMemory* heap, ooArray* array, ooClass* klass) {
  sScanning = array;
  u32 index = array->fSpare;
  bool old = !isYoung(array);
  if (index == 0) pushIfUnmarked(heap, klass);
  for (i32 i = (i32)index; i < array->fLength; i++) {
    ooObject* element = array->fObject[i];
    if (element == 0) continue;
    promote(heap, old, element);
    if (isMarked(element)) continue;
    if (isLeafClass(heap, classOf(element))) {
      setMarked(element);
      continue;
    }
    array->fSpare = (u32)i + 1;
    push(heap, element);
    return;
  }
  array->fSpare = 0;
  // The array is on top again: every push above it was popped before this slice ran.
  heap->fMarkTop--;
}

// After an overflow: every marked object is scanned again for children left unmarked, until a
// pass ends without overflow.
OO_NO_SANITIZE_ADDRESS void rescanBlock(ooMemory* heap, u32* header) {
  if ((*header & ooHeapBlockHeader::kTypeMask) != ooHeapBlockHeader::kObject || (*header & kMarked) == 0) return;
  ooObject* object = (ooObject*)(header + 1);
  ooClass* klass = classOf(object);
  if (klass == 0) return;
  scanChildren(heap, object, klass);
  if ((u32)(heap->fMarkTop - heap->fMarkBase) > kDrainDepth) ooMemory::Mark(heap);
}

OO_NO_SANITIZE_ADDRESS void rescanMarked(ooMemory* heap) {
  while (sOverflow) {
    sOverflow = false;
    for (u32* segment = heap->fHeapList; segment != 0; segment = (u32*)segment[0]) {
      u32* end = (u32*)((u8*)segment + (segment[1] & ooHeapBlockHeader::kSizeMask));
      for (u32* block = segment + kSegmentFirstBlock / 4; block < end && *block != 0; block = ooHeapBlock_Next(block)) {
        if (ooHeapBlock_Type(block) == ooHeapBlockHeader::kSubHeap) {
          u32* closer = ooHeapBlock_Next(block) - 2;
          for (u32* small = block + 1; small < closer && (*small & ooHeapBlockHeader::kSizeMask) != 0;
               small = ooHeapBlock_Next(small)) {
            rescanBlock(heap, small);
          }
        } else {
          rescanBlock(heap, block);
        }
      }
    }
    ooMemory::Mark(heap);
  }
}

void drainAll(ooMemory* heap) {
  ooMemory::Mark(heap);
  rescanMarked(heap);
}

// Root callbacks: the word must be an object of the heap being collected; a root is pinned.
OO_NO_SANITIZE_ADDRESS void markRoot(ooObject* object, bool countBytes) {
  ooMemory* heap = sHeap;
  if (heap == 0 || object == 0 || !ooMemory::IsObject(heap, object)) return;
  pin(object);
  if (isMarked(object)) return;
  if (countBytes) heap->fRootBytes += ooHeapBlock_Size(headerOf(object));
  if ((object->fVTable & kVTableAddressMask) == 0) {
    setMarked(object);  // nothing to scan yet
    return;
  }
  push(heap, object);
  if ((u32)(heap->fMarkTop - heap->fMarkBase) > kDrainDepth) ooMemory::Mark(heap);
}

struct GlobalRoots {
  ooMemory* fHeap;
  u32 fBytes;
};

OO_NO_SANITIZE_ADDRESS void markGlobalRef(ObjectRef* node, void* context) {
  GlobalRoots* roots = (GlobalRoots*)context;
  ooObject* object = node->fObject;
  if (!ooMemory::IsObject(roots->fHeap, object)) return;
  roots->fBytes += ooHeapBlock_Size(headerOf(object));
  pin(object);
  // A young root is scanned (and promoted) whatever its mark says.
  if (isYoung(object)) *headerOf(object) &= ~kMarked;
  if (isMarked(object)) return;
  ooHeapDump_Report(kDumpOtherRoot, object);
  push(roots->fHeap, object);
  if ((u32)(roots->fHeap->fMarkTop - roots->fHeap->fMarkBase) > kDrainDepth) ooMemory::Mark(roots->fHeap);
}

OO_NO_SANITIZE_ADDRESS void clearMarkAndPin(u32* header) {
  if ((*header & ooHeapBlockHeader::kTypeMask) == ooHeapBlockHeader::kObject) *header &= ~(kMarked | kPinned);
}

void traceRule(const char* text) {
  static const char kRule[] = "==============================================";
  ooOutputStream* trace = ooMemory::sTraceStream;
  if (trace == 0) return;
  trace->Printf("%s\n", kRule);
  trace->Printf("%s", text);
  trace->Printf("%s\n", kRule);
}

// Droppable interns: a marked one stays (pinned: the table's chains are raw words), an
// unmarked one leaves the table and loses its constant bit, so that the sweep frees it.
OO_NO_SANITIZE_ADDRESS void settleWeakInterns(ooMemory* heap, ooNameSpace* nameSpace) {
  for (u32 bucket = 0; bucket < nameSpace->fConstStrTabSize && nameSpace->fConstStrHT != 0; bucket++) {
    ooString** link = &nameSpace->fConstStrHT[bucket];
    while (*link != 0) {
      ooString* string = *link;
      if ((string->fUTFLengthFlags & kStringWeakIntern) == 0 || !ooMemory::IsObject(heap, string)) {
        link = (ooString**)&string->fLink;
        continue;
      }
      if (isMarked(string)) {
        pin(string);
        if (string->fUnicodeChars != 0) setMarked(string->fUnicodeChars);
        link = (ooString**)&string->fLink;
        continue;
      }
      *link = (ooString*)string->fLink;
      string->fLink = 0;
      string->fUTFLengthFlags &= ~kStringConstant;
      nameSpace->fConstStrCount--;
    }
  }
}

}  // namespace

bool ooMemory::GrowMarkStack(ooMemory* heap) {
  u32 capacity = heap->fMarkCapacity + kGrowEntries;
  if (ooMemory_sMarkStackMaxEntries != 0 && capacity > ooMemory_sMarkStackMaxEntries) return false;
  u32* stack = (u32*)ooMemory_AllocMemNoThrow(sSystemHeap, capacity * 4);
  if (stack == 0) return false;
  u32 used = (u32)(heap->fMarkTop - heap->fMarkBase);
  memcpy(stack, heap->fMarkBase, used * 4);
  Release(sSystemHeap, heap->fMarkBase);
  heap->fMarkBase = stack;
  heap->fMarkTop = stack + used;
  heap->fMarkLimit = (u32*)((u8*)stack + capacity * 4 - kStackSlack);
  heap->fMarkCapacity = capacity;
  return true;
}

OO_NO_SANITIZE_ADDRESS
void ooMemory::Mark(ooMemory* heap) {
  ooObject* previous = 0;
  while (heap->fMarkTop > heap->fMarkBase) {
    ooObject* object = (ooObject*)(uintptr_t)heap->fMarkTop[-1];
    if ((*headerOf(object) & ooHeapBlockHeader::kTypeMask) != ooHeapBlockHeader::kObject) {
      ooFormat_printf("CORRUPT] 0x%08X ", (unsigned)(uintptr_t)object);
      HeapCorrupt(heap, object, previous);
    }
    previous = object;
    ooClass* klass = classOf(object);
    if (klass != 0 && isReferenceArray(klass)) {
      scanSlice(heap, (ooArray*)object, klass);
      continue;
    }
    heap->fMarkTop--;
    if (heap->fPromoteOnMark) *headerOf(object) &= ~kYoung;
    if (klass != 0) scanChildren(heap, object, klass);
  }
}

void ooMemory::MarkClassRoot(ooObject** slot, i32 arg1, i32 arg2) { markRoot(*slot, true); }

void ooMemory::MarkStackRoot(ooObject** slot, i32 arg1, i32 arg2) { markRoot(*slot, false); }

OO_NO_SANITIZE_ADDRESS
void ooMemory::UnmarkAll(ooMemory* heap) {
  for (u32* segment = heap->fHeapList; segment != 0; segment = (u32*)segment[0]) {
    u32* end = (u32*)((u8*)segment + (segment[1] & ooHeapBlockHeader::kSizeMask));
    for (u32* block = segment + kSegmentFirstBlock / 4; block < end && *block != 0; block = ooHeapBlock_Next(block)) {
      if (ooHeapBlock_Type(block) != ooHeapBlockHeader::kSubHeap) {
        clearMarkAndPin(block);
        continue;
      }
      u32* closer = ooHeapBlock_Next(block) - 2;
      for (u32* small = block + 1; small < closer && (*small & ooHeapBlockHeader::kSizeMask) != 0;
           small = ooHeapBlock_Next(small)) {
        clearMarkAndPin(small);
      }
    }
  }
}

void ooMemory::CollectFull(ooMemory* heap, int reason) {
  // The third collection turns young collection on (the tables exist with generational
  // collection configured).
  if (sGenerational && ooMemory_sGCCount > 1 && heap->fCards != 0) sYoungActive = 1;
  sHeap = heap;
  sOverflow = false;
  UnmarkAll(heap);
  heap->fYoungCollecting = 0;
  heap->fFinalizableSeen = 0;
  heap->fMarkTop = heap->fMarkBase;
  bool markOnly = (reason & kGCMarkOnlyBit) != 0;

  // At shut-down a mark-only request skips the roots (it looks for objects to finalize);
  // anything that sweeps must see every root, or it frees the live heap. A heap dump's
  // marking reports the roots, so it scans them even then.
  bool roots = !(heap->fFinalizerStop && markOnly) || ooMemory_sDumpCallback != 0;
  if (roots) {
    heap->fPromoteOnMark = 1;
    u32 globalBytes = ooMemory_MarkGlobalRoots(heap);
    traceRule("[GC] Scanning global roots\n");
    ooOutputStream* savedRootTrace = ooRootScan_sTraceStream;
    if (sTraceStream != 0) ooRootScan_sTraceStream = sTraceStream;
    ooNameSpace* nameSpace = ooNameSpace::sInstance;
    // Global references count into the root bytes as well as what the class world holds.
    heap->fRootBytes = globalBytes;
    if (nameSpace != 0) {
      ooNameSpace_ScanRoots(nameSpace, MarkClassRoot, MarkClassRoot, 0, -1);
      drainAll(heap);
    }
    heap->fPromoteOnMark = 0;
    ooThreadQueue_ScanRoots(nameSpace, MarkClassRoot, 0, MarkStackRoot, 0, 0, -1);
    ooReference_ScanPending(MarkStackRoot, 0, -1);
    drainAll(heap);
    heap->fPromoteOnMark = 1;
    ooRootScan_sTraceStream = savedRootTrace;
  }

  traceRule("[GC] Scanning weak references\n");
  ooReference_Settle(heap, false);
  if (ooNameSpace::sInstance != 0) settleWeakInterns(heap, ooNameSpace::sInstance);
  if (markOnly) ooHeapDump_ReportMarked(heap);
  heap->fPromoteOnMark = 0;
  if (!markOnly) {
    Sweep(heap, reason & kGCAggressiveBit);
    WakeFinalizer(heap);
  } else if (sYoungActive && roots) {
    // Without the roots nothing tells the dead apart: the marks stay as they are.
    ooMemory_ResetMarksForYoung(heap);
  }
  if (sYoungActive) ooMemory_ClearOlderCards(heap);
  sHeap = 0;
}

// ---------------------------------------------------------------------------------
// Marking shared with the young collector

void ooMemory_MarkBegin(ooMemory* heap) {
  sHeap = heap;
  sOverflow = false;
  sScanning = 0;
  heap->fMarkTop = heap->fMarkBase;
}

void ooMemory_MarkEnd() {
  sHeap = 0;
  sScanning = 0;
}

void ooMemory_MarkPush(ooMemory* heap, ooObject* object) {
  push(heap, object);
  if ((u32)(heap->fMarkTop - heap->fMarkBase) > kDrainDepth) ooMemory::Mark(heap);
}

void ooMemory_MarkDrain(ooMemory* heap) { drainAll(heap); }

u32 ooMemory_MarkGlobalRoots(ooMemory* heap) {
  GlobalRoots globals = {heap, 0};
  if (heap->fGlobalRefCount != 0 && heap->fGlobalRefs != 0) {
    ((ooObjectTable*)heap->fGlobalRefs)->ForEach(markGlobalRef, &globals);
    drainAll(heap);
  }
  return globals.fBytes;
}

void ooMemory_SettleUnreachable(ooMemory* heap) { ooReference_Settle(heap, heap->fYoungCollecting != 0); }
