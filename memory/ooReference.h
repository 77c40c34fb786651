// Soft, weak and phantom references and finalization inside a collection, the references the
// collector cleared and owes a queue, and the reference-queue operations. The collector never
// enqueues while the world is stopped: enqueuing enters the queue's monitor, which a stopped
// thread may hold, and may allocate. It chains the references it cleared on a VM-side pending
// list instead; they are enqueued after the world runs again, with no heap lock held.
#ifndef OO_REFERENCE_H
#define OO_REFERENCE_H

#include "engine/ooRootScan.h"
#include "platform/ooTypes.h"

class ooMemory;
struct ooObject;

// Reference.state as the collector writes it.
enum : i32 {
  kReferenceActive = 0,
  kReferenceFinalizing = 1,  // the referent waits for its finalizer and is kept
  kReferenceEnqueued = 2,    // cleared, and enqueued or on its way to the queue
  kReferenceCleared = 3,     // cleared, with no queue to go to
};

// The end of the heap's reference list (fRefListHead, fRefListTail, Reference.link).
const u32 kReferenceListEnd = 0x44332211;

// Marking met the marked Reference ref: with a referent it joins the heap's reference list
// once. The referent is not traced; ooReference_Settle decides its fate.
void ooReference_Found(ooMemory* heap, ooObject* ref);

// After the roots are marked: the first reference pass (soft referents kept while memory is
// plentiful, phantoms of finalized referents enqueued), finalization of unreachable objects,
// the promotion of old references' surviving young referents (no old reference holds a young
// referent between collections), weak handles, and the second pass that clears what stayed
// unreachable. In a young collection
// only unmarked young objects are dead (old objects stay marked between full collections, but
// large ones allocated since the last full one are old and unmarked). Runs with the heap lock
// held and the world stopped; marks through the collector's stack.
void ooReference_Settle(ooMemory* heap, bool young);

// The pending list is a root of every collection: its references are reported to callback.
void ooReference_ScanPending(ooRootCallback callback, i32 arg1, i32 arg2);
// True while the collector owes some queue a reference.
bool ooReference_HasPending();
// Enqueues every pending reference and wakes its queue's waiters. Call with no heap lock held,
// from a thread that may block on a Java monitor; may allocate and collect, never throws.
void ooReference_EnqueuePending();

// ReferenceQueue.enqueue's core: when ref is not yet queued, it becomes the queue's head and
// the threads waiting on the queue are woken; 1 then, else 0. May block on the queue's monitor
// and throw (an exhausted monitor store).
i32 ooReference_EnqueueOn(ooObject* ref, ooObject* queue);
// ref on its own queue; 0 without one.
i32 ooReference_Enqueue(ooObject* ref);
// ReferenceQueue.dequeue's core: the head, unlinked (its mNext kept), or 0.
ooObject* ooReference_Dequeue(ooObject* queue);

#endif
