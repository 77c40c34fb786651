// Soft, weak and phantom references and finalization inside a collection, the pending list of
// cleared references, and the reference-queue cores. The reference fields are reached through
// the well-known table, resolved at start-up: inside a collection nothing may resolve.
// The pending list is chained through Reference.mNext (a reference not yet queued uses it for
// nothing) from sPendingHead, a collector root; it is read and changed under the heap lock.
#include "memory/ooReference.h"

#include "classes/ooClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooLinkFrame.h"
#include "engine/ooRegisters.h"
#include "engine/ooWellKnown.h"
#include "memory/ooCollector.h"
#include "memory/ooGCLog.h"
#include "memory/ooMemory.h"
#include "memory/ooObjectTable.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooObject.h"
#include "objects/ooString.h"
#include "platform/ooOutputStream.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

const u32 kMarked = ooHeapBlockHeader::kMarked;
const u32 kYoung = ooHeapBlockHeader::kYoung;
const u32 kPinned = ooHeapBlockHeader::kPinned;
const u16 kReferenceKinds = ooClass::MORE_WEAKREF | ooClass::MORE_SOFTREF | ooClass::MORE_PHANTOMREF;

ooObject* sPendingHead;  // cleared references owed to their queues, through mNext

OO_NO_SANITIZE_ADDRESS inline u32* headerOf(const void* object) { return (u32*)object - 1; }
OO_NO_SANITIZE_ADDRESS inline bool isMarked(const void* object) { return (*headerOf(object) & kMarked) != 0; }
OO_NO_SANITIZE_ADDRESS inline bool isYoung(const void* object) { return (*headerOf(object) & kYoung) != 0; }
OO_NO_SANITIZE_ADDRESS inline void pin(void* object) { *headerOf(object) |= kPinned; }

OO_NO_SANITIZE_ADDRESS inline ooClass* classOf(const ooObject* object) {
  u32 vtable = object->fVTable & kVTableAddressMask;
  return vtable != 0 ? ((ooVTable*)vtable)->fClass : 0;
}

// Byte offset of a resolved instance field of java/lang/ref/Reference, 0 before start-up
// resolved it (no Reference exists then).
inline u32 offsetOf(ooWellKnownIndex index) {
  ooTransitionVector* vector = ooWellKnown_Slot(index);
  return ooTransitionVector_IsResolved(vector) ? vector->fOffset : 0;
}

struct Fields {
  u32 fTarget, fLink, fState, fQueue, fQueued, fNext;
};

bool fieldsOf(Fields* fields) {
  fields->fTarget = offsetOf(kWK_Reference_target);
  fields->fLink = offsetOf(kWK_Reference_link);
  fields->fState = offsetOf(kWK_Reference_state);
  fields->fQueue = offsetOf(kWK_Reference_queue);
  fields->fQueued = offsetOf(kWK_Reference_queued);
  fields->fNext = offsetOf(kWK_Reference_mNext);
  return fields->fTarget != 0 && fields->fLink != 0 && fields->fState != 0 && fields->fQueue != 0 &&
         fields->fQueued != 0 && fields->fNext != 0;
}

OO_NO_SANITIZE_ADDRESS inline u32& word(ooObject* object, u32 offset) { return *(u32*)((u8*)object + offset); }
OO_NO_SANITIZE_ADDRESS inline ooObject*& slot(ooObject* object, u32 offset) {
  return *(ooObject**)((u8*)object + offset);
}

// An object whose class needs finalization and whose finalizer has not run yet.
OO_NO_SANITIZE_ADDRESS bool awaitsFinalizer(ooObject* object) {
  ooClass* klass = classOf(object);
  if (klass == 0 || (klass->fInternal & ooClass::FINALIZATION) == 0 || klass->fFinalizerLinkOffset == 0) return false;
  return word(object, klass->fFinalizerLinkOffset) != 0xFFFFFFFFu;
}

OO_NO_SANITIZE_ADDRESS inline bool finalizerRan(ooObject* object) {
  ooClass* klass = classOf(object);
  return klass != 0 && (klass->fInternal & ooClass::FINALIZATION) != 0 && klass->fFinalizerLinkOffset != 0 &&
         word(object, klass->fFinalizerLinkOffset) == 0xFFFFFFFFu;
}

// What this collection may free: in a young collection only young objects (old ones are not
// traced and stay marked, except those allocated old since the last full collection).
OO_NO_SANITIZE_ADDRESS inline bool isDead(const void* object, bool young) {
  return !isMarked(object) && (!young || isYoung(object));
}

// A reference with a queue that nothing has queued or promised to queue yet.
OO_NO_SANITIZE_ADDRESS bool couldEnqueue(const Fields& f, ooObject* ref) {
  return slot(ref, f.fQueue) != 0 && (word(ref, f.fQueued) & 0xFF) == 0 && (i32)word(ref, f.fState) != kReferenceEnqueued;
}

// Promised to its queue: enqueued after the world runs again.
OO_NO_SANITIZE_ADDRESS void addPending(const Fields& f, ooObject* ref) {
  slot(ref, f.fNext) = sPendingHead;
  ooMemory_WriteBarrier(ref, sPendingHead);
  sPendingHead = ref;
}

// A referent that stays alive this cycle: marked and traced now.
void keep(ooMemory* heap, ooObject* target) {
  ooMemory_MarkPush(heap, target);
  ooMemory_MarkDrain(heap);
}

OO_NO_SANITIZE_ADDRESS void traceReference(ooMemory* heap, ooObject* ref) {
  ooOutputStream* trace = ooMemory::sTraceStream;
  if (trace == 0) return;
  bool valid = ooMemory::IsObject(heap, ref) != 0;
  trace->Printf("ref : 0x%08X %s", (unsigned)(uintptr_t)ref, valid ? "" : "*INVALID*");
  ooClass* klass = valid ? classOf(ref) : 0;
  char name[256] = "";
  if (klass != 0 && klass->fName != 0) ooString_CopyUTF8(klass->fName, name, sizeof(name));
  trace->Printf("[%s]\n", name);
}

// First pass: soft referents stay while memory is plentiful; a phantom's referent whose
// finalizer has run stays, and the phantom goes to its queue. The list grows while kept
// referents are traced; the walk follows it to its end.
OO_NO_SANITIZE_ADDRESS void firstPass(ooMemory* heap, const Fields& f, bool young) {
  for (u32 at = heap->fRefListHead; at != kReferenceListEnd && at != 0;) {
    ooObject* ref = (ooObject*)(uintptr_t)at;
    traceReference(heap, ref);
    ooObject* target = slot(ref, f.fTarget);
    ooGCLog_LangRef(heap, ref, target, 0);
    if (target != 0 && ooMemory::IsObject(heap, target)) {
      pin(target);
      if (isDead(target, young)) {
        u16 kind = classOf(ref)->fMoreFlags & kReferenceKinds;
        if (kind == ooClass::MORE_SOFTREF && (heap->fSoftRequest & 1) == 0) {
          keep(heap, target);
        } else if (kind == ooClass::MORE_PHANTOMREF && finalizerRan(target)) {
          if (couldEnqueue(f, ref)) {
            word(ref, f.fState) = kReferenceEnqueued;
            addPending(f, ref);
          }
          keep(heap, target);
        }
      }
    }
    at = word(ref, f.fLink);
  }
}

// Unreachable objects whose class needs finalization move to the finalization queue; then
// everything on the queue stays alive, with what it references, until its finalizer has run.
OO_NO_SANITIZE_ADDRESS void queueFinalizable(ooMemory* heap, bool young) {
  ooObject** link = &heap->fFinalizable;
  while (*link != 0) {
    ooObject* object = *link;
    ooClass* klass = classOf(object);
    u32 offset = klass != 0 ? klass->fFinalizerLinkOffset : 0;
    ooObject** next = (ooObject**)((u8*)object + offset);
    if (klass == 0 || offset == 0 || !isDead(object, young) || (klass->fInternal & ooClass::FINALIZATION) == 0) {
      link = next;
      continue;
    }
    *link = *next;
    *next = heap->fFinalizeQueue;
    heap->fFinalizeQueue = object;
    heap->fFinalizingBytes += ooHeapBlock_Size(headerOf(object));
    heap->fFinalizePending++;
    heap->fFinalizableCount--;
  }
  for (ooObject* object = heap->fFinalizeQueue; object != 0;) {
    if (!isMarked(object)) ooMemory_MarkPush(heap, object);
    ooClass* klass = classOf(object);
    object = klass != 0 ? *(ooObject**)((u8*)object + klass->fFinalizerLinkOffset) : 0;
  }
  ooMemory_MarkDrain(heap);
}

// Once liveness is settled: a surviving young referent of an old reference is promoted with
// what it holds. Old references are not traced by young collections, so none may hold a young
// referent afterwards (it could die unseen, leaving the reference pointing at a freed block);
// a dead one is cleared by the second pass instead. Promotion may make references of the
// list old that the walk has passed: it repeats until a walk promotes nothing.
OO_NO_SANITIZE_ADDRESS void promoteSurvivors(ooMemory* heap, const Fields& f) {
  u8 promoteOnMark = heap->fPromoteOnMark;
  heap->fPromoteOnMark = 1;
  for (bool promoted = true; promoted;) {
    promoted = false;
    for (u32 at = heap->fRefListHead; at != kReferenceListEnd && at != 0; at = word((ooObject*)(uintptr_t)at, f.fLink)) {
      ooObject* ref = (ooObject*)(uintptr_t)at;
      ooObject* target = slot(ref, f.fTarget);
      if (target == 0 || isYoung(ref) || !isYoung(target) || !isMarked(target)) continue;
      *headerOf(target) &= ~(kYoung | kMarked);
      keep(heap, target);
      promoted = true;
    }
  }
  heap->fPromoteOnMark = promoteOnMark;
}

OO_NO_SANITIZE_ADDRESS void clearIfDeadYoung(ObjectRef* node, void* context) {
  ooMemory* heap = (ooMemory*)context;
  ooObject* object = node->fObject;
  if (object != 0 && ooMemory::IsObject(heap, object) && isDead(object, true)) node->fObject = 0;
}

// Second pass: what is still unreachable is cleared (and promised to its queue), unless it
// waits for its finalizer. The list dissolves.
OO_NO_SANITIZE_ADDRESS void secondPass(ooMemory* heap, const Fields& f, bool young) {
  for (u32 at = heap->fRefListHead; at != kReferenceListEnd && at != 0;) {
    ooObject* ref = (ooObject*)(uintptr_t)at;
    ooObject* target = slot(ref, f.fTarget);
    if (target != 0 && isDead(target, young)) {
      if (!awaitsFinalizer(target)) {
        bool queue = couldEnqueue(f, ref);
        word(ref, f.fState) = queue ? kReferenceEnqueued : kReferenceCleared;
        slot(ref, f.fTarget) = 0;
        if (queue) addPending(f, ref);
      } else {
        word(ref, f.fState) = kReferenceFinalizing;
      }
    }
    at = word(ref, f.fLink);
    word(ref, f.fLink) = 0;
  }
  heap->fRefListHead = heap->fRefListTail = kReferenceListEnd;
}

void lock(ooMemory* heap) { ooCriticalSection_Enter(heap->fLock); }
void unlock(ooMemory* heap) { ooCriticalSection_Leave(heap->fLock); }

}  // namespace

OO_NO_SANITIZE_ADDRESS
void ooReference_Found(ooMemory* heap, ooObject* ref) {
  Fields f;
  if (!fieldsOf(&f)) return;
  ooObject* target = slot(ref, f.fTarget);
  if (target == 0) return;
  // A checking pass only looks at the referent. It builds no list: no pass would dissolve it,
  // and a link left set keeps the reference off every later list, so it is never cleared.
  if (ooMemory_sMarkCheckHook != 0) {
    ooMemory_sMarkCheckHook(heap, ref, target);
    return;
  }
  if (word(ref, f.fLink) != 0) return;
  word(ref, f.fLink) = kReferenceListEnd;
  if (heap->fRefListHead == kReferenceListEnd || heap->fRefListHead == 0) {
    heap->fRefListHead = (u32)(uintptr_t)ref;
  } else {
    word((ooObject*)(uintptr_t)heap->fRefListTail, f.fLink) = (u32)(uintptr_t)ref;
  }
  heap->fRefListTail = (u32)(uintptr_t)ref;
}

void ooReference_Settle(ooMemory* heap, bool young) {
  Fields f;
  bool references = fieldsOf(&f);
  if (references) firstPass(heap, f, young);
  queueFinalizable(heap, young);
  if (references) promoteSurvivors(heap, f);
  if (heap->fWeakHandleCount != 0 && heap->fWeakHandles != 0) {
    if (young) ((ooObjectTable*)heap->fWeakHandles)->ForEach(clearIfDeadYoung, heap);
    else ooMemory::ClearDeadWeakHandles((ooObjectTable*)heap->fWeakHandles, heap);
  }
  if (references) secondPass(heap, f, young);
}

void ooReference_ScanPending(ooRootCallback callback, i32 arg1, i32 arg2) {
  if (sPendingHead != 0) callback(&sPendingHead, arg1, arg2);
}

bool ooReference_HasPending() { return sPendingHead != 0; }

void ooReference_EnqueuePending() {
  ooMemory* heap = ooMemory::sJavaHeap;
  ooThreadUnix* self = ooThread_GetCurrent();
  if (heap == 0 || self == 0 || sPendingHead == 0) return;
  Fields f;
  if (!fieldsOf(&f)) return;
  // roots[0] the reference being enqueued, roots[1] the caller's fResultObject, which an
  // allocation below would replace.
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[1] = self->fResultObject;
  for (;;) {
    lock(heap);
    roots[0] = sPendingHead;
    if (roots[0] != 0) {
      sPendingHead = slot(roots[0], f.fNext);
      slot(roots[0], f.fNext) = 0;
    }
    unlock(heap);
    if (roots[0] == 0) break;
    ooCatchHandler handler;
    ooCatchHandler_Push(&handler);
    // A reference that cannot be enqueued (no monitor left) is dropped, not the thread.
    if (ooRegisters_SetJmp(&handler.fRegisters) == 0) ooReference_Enqueue(roots[0]);
    ooCatchHandler_Pop(&handler);
  }
  self->fResultObject = roots[1];
  ooLinkFrame_Pop(&frame);
}

i32 ooReference_EnqueueOn(ooObject* ref, ooObject* queue) {
  ooObject* roots[3];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = ref;
  roots[1] = queue;
  ooWellKnown_Resolve(kWK_ReferenceQueue_mWaitNotify, &roots[0], &roots[1]);
  ooWellKnown_Resolve(kWK_ReferenceQueue_mHead, &roots[0], &roots[1]);
  ooWellKnown_Resolve(kWK_Reference_queued, &roots[0], &roots[1]);
  ooWellKnown_Resolve(kWK_Reference_mNext, &roots[0], &roots[1]);
  roots[2] = ooWellKnown_GetObject(kWK_ReferenceQueue_mWaitNotify, roots[1]);
  if (roots[2] == 0) roots[2] = roots[1];
  // The list changes only inside the monitor that poll and remove hold: two enqueuers (the
  // collector's delivery and Reference.enqueue) cannot lose one another's reference.
  ooObjMonitor_Enter(roots[2]);
  ooILinkFrame sync = {};
  sync.fType = kLinkFrameSync;
  sync.fLockedObject = roots[2];  // pinned by its GC frame slot: the word stays valid
  ooLinkFrame_Push(&sync);
  i32 done = 0;
  if (!ooWellKnown_GetBoolean(kWK_Reference_queued, roots[0])) {
    ooWellKnown_SetBoolean(kWK_Reference_queued, roots[0], true);
    ooWellKnown_SetObject(kWK_Reference_mNext, roots[0], ooWellKnown_GetObject(kWK_ReferenceQueue_mHead, roots[1]));
    ooWellKnown_SetObject(kWK_ReferenceQueue_mHead, roots[1], roots[0]);
    ooObjMonitor_Notify(roots[2], 1);
    done = 1;
  }
  ooLinkFrame_Pop(&sync);
  ooObjMonitor_Exit(roots[2], 0);
  ooLinkFrame_Pop(&frame);
  return done;
}

i32 ooReference_Enqueue(ooObject* ref) {
  if (ref == 0) return 0;
  ooWellKnown_Resolve(kWK_Reference_queue, &ref, 0);
  ooObject* queue = ooWellKnown_GetObject(kWK_Reference_queue, ref);
  return queue != 0 ? ooReference_EnqueueOn(ref, queue) : 0;
}

ooObject* ooReference_Dequeue(ooObject* queue) {
  ooObject* roots[2];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  roots[0] = queue;
  ooWellKnown_Resolve(kWK_ReferenceQueue_mHead, &roots[0], 0);
  ooWellKnown_Resolve(kWK_Reference_queue, &roots[0], 0);
  ooWellKnown_Resolve(kWK_Reference_queued, &roots[0], 0);
  ooWellKnown_Resolve(kWK_Reference_mNext, &roots[0], 0);
  roots[1] = ooWellKnown_GetObject(kWK_ReferenceQueue_mHead, roots[0]);
  if (roots[1] != 0) {
    ooWellKnown_SetObject(kWK_Reference_queue, roots[1], 0);
    ooWellKnown_SetBoolean(kWK_Reference_queued, roots[1], false);
    ooWellKnown_SetObject(kWK_ReferenceQueue_mHead, roots[0], ooWellKnown_GetObject(kWK_Reference_mNext, roots[1]));
  }
  return ooGCFrame_PopResult(&frame, roots[1]);
}

void ooMemory::SetSoftReferenceThreshold(ooMemory* heap, u32 bytes) { heap->fSoftThreshold = bytes; }

void ooMemory::ClearSoftReferences(ooMemory* heap) { heap->fSoftRequest |= 1; }
