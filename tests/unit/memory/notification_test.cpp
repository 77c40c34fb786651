// The memory-notification queue: entries come out in posting order with rising sequence
// numbers, a full ring (8 unread) drops the new entry and keeps the old ones, a shutdown
// discards what is unread, and a waiter wakes for a post from another thread.
#include <gtest/gtest.h>

#include <pthread.h>

#include "memory/ooMemoryNotification.h"

namespace {

// Each test posts entries built here into a queue of its own and takes them out again, using fUsed
// as a tag to tell which entry arrived. Sequence number and time are not set here but are expected
// on the entries that come out. An entry that was dequeued belongs to the taker, who hands it to
// FreeEntry. The last test posts from a second thread to exercise the waiting side.
ooMemoryNotification* entry(u64 used) {
  ooMemoryNotification* made = new ooMemoryNotification();
  made->fType = kMemoryNotificationUsage;
  made->fUsed = used;
  return made;
}

TEST(MemoryNotificationQueue, KeepsOrderAndNumbersEntries) {
  static ooMemoryNotificationQueue queue;
  ooMemoryNotificationQueue::Init(&queue, 1);
  ooMemoryNotification* taken = 0;
  EXPECT_FALSE(ooMemoryNotificationQueue::Dequeue(&queue, &taken));
  // Three rounds wrap the ring's positions past its end.
  u64 expectedSequence = 0;
  // Fifteen posts pass through a ring of 8 with at most 5 unread, so positions wrap while nothing
  // is dropped. In round 2, entry 3 carries the value 203 and the sequence number 2 * 5 + 3 = 13.
  for (int round = 0; round < 3; round++) {
    for (u64 i = 0; i < 5; i++) EXPECT_TRUE(ooMemoryNotificationQueue::Post(&queue, entry(100 * round + i)));
    for (u64 i = 0; i < 5; i++) {
      ASSERT_TRUE(ooMemoryNotificationQueue::Dequeue(&queue, &taken));
      EXPECT_EQ(100 * round + i, taken->fUsed);
      EXPECT_EQ(expectedSequence++, taken->fSequence);
      EXPECT_GT(taken->fTime, 0u);
      ooMemoryNotificationQueue::FreeEntry(&queue, taken);
    }
    EXPECT_FALSE(ooMemoryNotificationQueue::Dequeue(&queue, &taken));
  }
}

TEST(MemoryNotificationQueue, FullRingDropsTheNewEntry) {
  static ooMemoryNotificationQueue queue;
  ooMemoryNotificationQueue::Init(&queue, 1);
  for (u64 i = 0; i < 8; i++) EXPECT_TRUE(ooMemoryNotificationQueue::Post(&queue, entry(i)));
  // The ninth post is refused, and the values 0 to 7 read below show that no older entry made way
  // for it.
  EXPECT_FALSE(ooMemoryNotificationQueue::Post(&queue, entry(8)));
  ooMemoryNotification* taken = 0;
  for (u64 i = 0; i < 8; i++) {
    ASSERT_TRUE(ooMemoryNotificationQueue::Dequeue(&queue, &taken));
    EXPECT_EQ(i, taken->fUsed);
    ooMemoryNotificationQueue::FreeEntry(&queue, taken);
  }
  EXPECT_FALSE(ooMemoryNotificationQueue::Dequeue(&queue, &taken));
  // Room again after reading.
  EXPECT_TRUE(ooMemoryNotificationQueue::Post(&queue, entry(9)));
  ASSERT_TRUE(ooMemoryNotificationQueue::Dequeue(&queue, &taken));
  EXPECT_EQ(9u, taken->fUsed);
  ooMemoryNotificationQueue::FreeEntry(&queue, taken);
}

TEST(MemoryNotificationQueue, ShutdownDiscardsUnreadEntries) {
  static ooMemoryNotificationQueue queue;
  ooMemoryNotificationQueue::Init(&queue, 2);
  // The ring is filled completely, so the shutdown has to get in where an ordinary post would be
  // refused.
  for (u64 i = 0; i < 8; i++) ooMemoryNotificationQueue::Post(&queue, entry(i));
  ooMemoryNotificationQueue::PostShutdown(&queue);
  ooMemoryNotification* taken = 0;
  ASSERT_TRUE(ooMemoryNotificationQueue::Dequeue(&queue, &taken));
  EXPECT_EQ(kMemoryNotificationShutdown, taken->fType);
  // The eight posts used numbers 0 to 7. Discarding them does not turn the count back.
  EXPECT_EQ(8u, taken->fSequence);
  ooMemoryNotificationQueue::FreeEntry(&queue, taken);
  EXPECT_FALSE(ooMemoryNotificationQueue::Dequeue(&queue, &taken));
  // A null entry is accepted and ignored.
  ooMemoryNotificationQueue::FreeEntry(&queue, 0);
}

void* postLater(void* argument) {
  ooMemoryNotificationQueue* queue = (ooMemoryNotificationQueue*)argument;
  ooMemoryNotificationQueue::Post(queue, entry(42));
  return 0;
}

TEST(MemoryNotificationQueue, WaitWakesForAPost) {
  static ooMemoryNotificationQueue queue;
  // The queue must be initialised before the thread starts, as the post may come at once.
  ooMemoryNotificationQueue::Init(&queue, 1);
  pthread_t poster;
  ASSERT_EQ(0, pthread_create(&poster, 0, postLater, &queue));
  // The post may happen before or after this call, and the wait must succeed in both cases. It
  // only reports an entry; Dequeue takes it out.
  EXPECT_TRUE(ooMemoryNotificationQueue::Wait(&queue));
  ooMemoryNotification* taken = 0;
  ASSERT_TRUE(ooMemoryNotificationQueue::Dequeue(&queue, &taken));
  EXPECT_EQ(42u, taken->fUsed);
  ooMemoryNotificationQueue::FreeEntry(&queue, taken);
  // Joining makes sure that the poster has finished with the queue before the test ends.
  pthread_join(poster, 0);
}

}  // namespace
