// Memory notifications: threshold crossings of a heap, handed from the allocator and the
// collector to the Java thread that runs a notification loop. Producers note a crossing under
// the heap lock and post it once that lock is released (ooMemoryNotification_Flush), so the
// consumer never waits for the heap lock while a producer holds the queue's mutex.
#ifndef OO_MEMORY_NOTIFICATION_H
#define OO_MEMORY_NOTIFICATION_H

#include <pthread.h>
#include <stddef.h>

#include "platform/ooSemaphore.h"
#include "platform/ooTypes.h"

struct ooMemory;

enum : u32 {
  kMemoryNotificationUsage = 0,       // usage threshold exceeded
  kMemoryNotificationCollection = 1,  // collection-usage threshold exceeded
  kMemoryNotificationShutdown = 2,    // the loop ends
};

// One entry, 60 bytes; made with operator new, freed by the consumer (FreeEntry).
//   0 fType  4 fTime  12 fSequence  20 fInitial  28 fUsed  36 fCommitted  44 fMax  52 fCount
struct ooMemoryNotification {
  u32 fType;
  u64 fTime;       // ms, stamped when posted
  u64 fSequence;   // stamped when posted
  u64 fInitial;
  u64 fUsed;       // for a collection entry: the usage after the collection
  u64 fCommitted;
  u64 fMax;
  u64 fCount;      // the pool's threshold count at the crossing
};
static_assert(offsetof(ooMemoryNotification, fType) == 0, "notification layout");
static_assert(offsetof(ooMemoryNotification, fTime) == 4, "notification layout");
static_assert(offsetof(ooMemoryNotification, fSequence) == 12, "notification layout");
static_assert(offsetof(ooMemoryNotification, fInitial) == 20, "notification layout");
static_assert(offsetof(ooMemoryNotification, fUsed) == 28, "notification layout");
static_assert(offsetof(ooMemoryNotification, fCommitted) == 36, "notification layout");
static_assert(offsetof(ooMemoryNotification, fMax) == 44, "notification layout");
static_assert(offsetof(ooMemoryNotification, fCount) == 52, "notification layout");
static_assert(sizeof(ooMemoryNotification) == 60, "notification layout");

// A ring of 9 slots, one always empty: at most 8 unread entries; a post into a full ring is
// dropped (the new entry freed), never written over unread ones. One consumer.
const u32 kMemoryNotificationSlots = 9;

struct ooMemoryNotificationQueue {
  i32 fHeapID;                       // 1 the Java heap, 2 the system heap, else none
  ooMemoryNotification** fWrite;     // positions in fRing; empty when equal
  ooMemoryNotification** fRead;
  ooMemoryNotification** fRingStart;
  ooMemoryNotification** fRingEnd;   // one past the last slot
  ooMemoryNotification* fRing[kMemoryNotificationSlots];
  ooSemaphore fSignal;               // limit 1: new entries
  pthread_mutex_t fMutex;            // positions and sequence number
  u64 fNextSequence;

  static void Init(ooMemoryNotificationQueue* queue, i32 heapID);
  // Stamps and stores the entry and signals; false when the ring was full and the entry was
  // freed instead.
  static bool Post(ooMemoryNotificationQueue* queue, ooMemoryNotification* entry);
  // Frees every unread entry, then posts a shutdown entry.
  static void PostShutdown(ooMemoryNotificationQueue* queue);
  // Blocks (MustComplete released) until signalled; true when signalled.
  static bool Wait(ooMemoryNotificationQueue* queue);
  // Takes the oldest unread entry; false when there is none.
  static bool Dequeue(ooMemoryNotificationQueue* queue, ooMemoryNotification** outEntry);
  static void FreeEntry(ooMemoryNotificationQueue* queue, ooMemoryNotification* entry);
};

// Producers. Note, with the heap lock held, records a crossing of the given type (usage or
// collection) with the heap's figures, when the heap has a queue. Flush, called where a
// producer has left the heap lock, posts what was noted; it does nothing while the caller
// still holds the lock (an outer frame flushes).
void ooMemoryNotification_Note(ooMemory* heap, u32 type);
void ooMemoryNotification_Flush(ooMemory* heap);

#endif
