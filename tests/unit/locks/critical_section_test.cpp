// Critical sections: recursion without semaphore traffic, direct hand-over, contention,
// the registry, release at thread exit and the fatal report of a broken section.
#include "platform/ooAtomic.h"
#include "platform/ooCriticalSection.h"
#include "platform/ooSpinLock.h"
#include "threads/ooThreadRecord.h"

#include "locks_support.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <stdlib.h>

namespace {

// Reads the semaphore's current count without taking a post. If sem_getvalue failed, the -1 would
// stay and fail the comparisons with 0.
int SemaphoreValue(ooCriticalSectionMD* section) {
  int value = -1;
  sem_getvalue(section->fSemaphore, &value);
  return value;
}

TEST(CriticalSection, RecursiveEnterAndLeaveNeedNoSemaphore) {
  ooCriticalSectionMD section;
  ooCriticalSection_Init(&section, "test::Recursive");
  u32 id = ooThread_GetCurrentID();
  for (int depth = 1; depth <= 3; depth++) {
    ooCriticalSection_Enter(&section);
    // A free section has fLockCount -1 and each enter adds one, so depth 3 gives 2 here.
    // fEnterCount counts only the owner's nesting and gives 3.
    EXPECT_EQ(section.fLockCount, depth - 1);
    EXPECT_EQ(section.fEnterCount, depth);
    EXPECT_EQ(section.fOwningThread, id);
  }
  // An enter that did not have to wait leaves a nonzero fRetAddr. The hand-over test below expects
  // 0 there for a thread that was given the section by its previous owner.
  EXPECT_NE(section.fRetAddr, 0u);
  for (int i = 0; i < 3; i++) ooCriticalSection_Leave(&section);
  EXPECT_EQ(section.fLockCount, -1);
  EXPECT_EQ(section.fEnterCount, 0);
  EXPECT_EQ(section.fOwningThread, 0u);
  // Without a waiter, none of the three leaves may post. A leftover post would satisfy a later
  // wait that nobody had signalled.
  EXPECT_EQ(SemaphoreValue(&section), 0);
  ooCriticalSection_Destroy(&section);
}

// Shared by the owner and the waiter. The waiter writes the four result fields and the test reads
// them only after pthread_join, so they need no volatile.
struct HandOver {
  ooCriticalSectionMD section;
  u32 waiterID;
  i32 depthOnEntry;
  u32 ownerOnEntry;
  u32 retAddrOnEntry;
};

// Copies the owner fields while the section is still held, because the leave resets them.
void* EnterAndRecord(void* argument) {
  HandOver* hand = (HandOver*)argument;
  hand->waiterID = ooThread_GetCurrentID();
  ooCriticalSection_Enter(&hand->section);
  hand->depthOnEntry = hand->section.fEnterCount;
  hand->ownerOnEntry = hand->section.fOwningThread;
  hand->retAddrOnEntry = hand->section.fRetAddr;
  ooCriticalSection_Leave(&hand->section);
  return 0;
}

TEST(CriticalSection, LastLeaveHandsOverToTheWaiterWithOnePost) {
  HandOver hand = {};
  ooCriticalSection_Init(&hand.section, "test::HandOver");
  // Entered twice so that the test has one inner leave and one last leave to tell apart.
  ooCriticalSection_Enter(&hand.section);
  ooCriticalSection_Enter(&hand.section);
  pthread_t waiter;
  ASSERT_EQ(pthread_create(&waiter, 0, EnterAndRecord, &hand), 0);
  // The count starts at -1, the owner's two enters bring it to 1 and the waiter's enter to 2.
  // Going on before that could let the last leave find no waiter, and no hand-over would be
  // tested.
  ASSERT_TRUE(WaitUntil([&] { return hand.section.fLockCount == 2; }));
  ooCriticalSection_Leave(&hand.section);
  EXPECT_EQ(SemaphoreValue(&hand.section), 0) << "an inner leave must not post";
  ooCriticalSection_Leave(&hand.section);
  pthread_join(waiter, 0);
  // The waiter must start at its own depth of 1 and must not inherit anything from the previous
  // owner's nesting of 2.
  EXPECT_EQ(hand.depthOnEntry, 1);
  EXPECT_EQ(hand.ownerOnEntry, hand.waiterID);
  EXPECT_EQ(hand.retAddrOnEntry, 0u);
  EXPECT_EQ(hand.section.fLockCount, -1);
  EXPECT_EQ(SemaphoreValue(&hand.section), 0) << "exactly one post, taken by the waiter";
  ooCriticalSection_Destroy(&hand.section);
}

// counter is volatile but not atomic: the section alone keeps its updates apart.
struct Contention {
  ooCriticalSectionMD section;
  volatile int counter;
  volatile int wrongOwner;
};

const int kRounds = 400;

void* Hammer(void* argument) {
  Contention* shared = (Contention*)argument;
  u32 id = ooThread_GetCurrentID();
  for (int i = 0; i < kRounds; i++) {
    ooCriticalSection_Enter(&shared->section);
    ooCriticalSection_Enter(&shared->section);
    // Checked at the inner level, where owner and depth must be this thread's id and 2. A change
    // made by another thread at this point is counted as a failure.
    if (shared->section.fOwningThread != id || shared->section.fEnterCount != 2) shared->wrongOwner++;
    // The read and the write are kept apart, with a yield between them in each eighth round. Two
    // threads inside at once would both store the same seen + 1, and the total would come out too
    // low.
    int seen = shared->counter;
    if (i % 8 == 0) sched_yield();
    shared->counter = seen + 1;
    ooCriticalSection_Leave(&shared->section);
    ooCriticalSection_Leave(&shared->section);
  }
  return 0;
}

TEST(CriticalSection, ContendedHandOffLosesNoUpdateAndNoWakeUp) {
  Contention shared = {};
  ooCriticalSection_Init(&shared.section, "test::Contention");
  const int kThreads = 4;
  pthread_t threads[kThreads];
  for (int i = 0; i < kThreads; i++) ASSERT_EQ(pthread_create(&threads[i], 0, Hammer, &shared), 0);
  // A lost wake-up would show here as a join that does not return. The sum below, 4 * 400 = 1600,
  // shows lost updates.
  for (int i = 0; i < kThreads; i++) pthread_join(threads[i], 0);
  EXPECT_EQ(shared.counter, kThreads * kRounds);
  EXPECT_EQ(shared.wrongOwner, 0);
  EXPECT_EQ(shared.section.fLockCount, -1);
  EXPECT_EQ(shared.section.fOwningThread, 0u);
  EXPECT_EQ(SemaphoreValue(&shared.section), 0);
  ooCriticalSection_Destroy(&shared.section);
}

// Follows fNext from the head to the null end and compares addresses only, so it can also be asked
// about a section that has been destroyed.
bool Registered(ooCriticalSectionMD* wanted) {
  for (ooCriticalSectionMD* s = ooCriticalSection::sRegistry.fHead; s; s = s->fNext) {
    if (s == wanted) return true;
  }
  return false;
}

TEST(CriticalSection, RegistryListsSectionsInOrderAndDropsDestroyedOnes) {
  ooCriticalSectionMD a, b, c;
  ooCriticalSection_Init(&a, "test::A");
  ooCriticalSection_Init(&b, "test::B");
  ooCriticalSection_Init(&c, "test::C");
  // New sections go to the tail. Nothing is claimed about fHead or a.fPrev, since sections
  // registered earlier in the process may stand before a.
  EXPECT_EQ(ooCriticalSection::sRegistry.fTail, &c);
  EXPECT_EQ(c.fPrev, &b);
  EXPECT_EQ(b.fPrev, &a);
  EXPECT_EQ(a.fNext, &b);
  EXPECT_STREQ(b.fName, "test::B");

  // Taking out the middle entry must join its neighbours in both directions, which the checks of
  // a.fNext and c.fPrev cover.
  ooCriticalSection_Destroy(&b);
  EXPECT_FALSE(Registered(&b));
  EXPECT_EQ(a.fNext, &c);
  EXPECT_EQ(c.fPrev, &a);
  EXPECT_TRUE(ooCriticalSection::IsInitialized(&b)) << "a destroyed section stays usable";
  ooCriticalSection_Enter(&b);
  ooCriticalSection_Leave(&b);
  EXPECT_EQ(b.fLockCount, -1);

  ooCriticalSection_Destroy(&c);
  EXPECT_EQ(ooCriticalSection::sRegistry.fTail, &a);
  // Empties the whole process's registry, not just this test's entries, and clears the links of
  // the sections it drops. The Destroy of a that follows therefore works on a section no longer in
  // the list.
  ooCriticalSection_UnregisterAll();
  EXPECT_EQ(ooCriticalSection::sRegistry.fHead, nullptr);
  EXPECT_EQ(ooCriticalSection::sRegistry.fTail, nullptr);
  EXPECT_EQ(a.fNext, nullptr);
  ooCriticalSection_Destroy(&a);
}

TEST(CriticalSection, ObjectFormRegistersAndGuardReleases) {
  ooCriticalSection* section = new ooCriticalSection("test::Object");
  EXPECT_TRUE(Registered(section));
  {
    // The guard enters in its constructor and leaves at the closing brace, so the count is back at
    // -1 before the section is deleted.
    ooCriticalSectionGuard guard(section);
    EXPECT_EQ(section->fOwningThread, ooThread_GetCurrentID());
  }
  EXPECT_EQ(section->fLockCount, -1);
  delete section;
}

// The volatile fields are written by the started thread and polled by the test while both run.
struct BlockedThread {
  ooCriticalSectionMD* section;
  ooThreadUnix* volatile record;
  volatile int levelAfter;
  ooCriticalSectionMD* volatile needAfter;
  volatile int done;
};

void EnterHeldSection(ooThreadUnix* thread, void* argument) {
  BlockedThread* blocked = (BlockedThread*)argument;
  // Published before the enter, because the enter does not return until the test leaves the
  // section, and the test has to inspect the record during that time.
  blocked->record = thread;
  ooCriticalSection_Enter(blocked->section);
  blocked->levelAfter = thread->fMCCounter;
  blocked->needAfter = thread->fNeedCSec;
  ooCriticalSection_Leave(blocked->section);
  // Set after the leave: the test destroys the section, which is on its own stack, once it sees
  // this flag.
  blocked->done = 1;
}

TEST(CriticalSection, WaiterLeavesItsMustCompleteAndNamesTheSection) {
  EnsureVMThreads();
  ooCriticalSectionMD section;
  ooCriticalSection_Init(&section, "test::Held");
  ooCriticalSection_Enter(&section);
  BlockedThread blocked = {&section, nullptr, -1, nullptr, 0};
  ooThreadUnix* started = ooThreadUnix::NewSystemThread(EnterHeldSection, &blocked, "blocked", -1, false);
  ASSERT_NE(started, nullptr);
  ooThreadUnix::Release(started);  // the test needs no record
  ASSERT_TRUE(WaitUntil([&] { return blocked.record && blocked.record->fNeedCSec == &section; }));
  // While blocked, the thread must be at must-complete level 0 with its own lock free. Level 1 is
  // expected again once the enter has returned, as levelAfter shows.
  EXPECT_EQ(blocked.record->fMCCounter, 0);
  EXPECT_EQ(blocked.record->fMustCompleteLock.fOwningThread, 0u);
  ooCriticalSection_Leave(&section);
  ASSERT_TRUE(WaitUntil([&] { return blocked.done == 1; }));
  EXPECT_EQ(blocked.levelAfter, 1);
  EXPECT_EQ(blocked.needAfter, nullptr);
  ooCriticalSection_Destroy(&section);
}

struct Abandoned {
  ooCriticalSectionMD* section;
  volatile int entered;
};

// Returns while still two levels deep, so the end of the thread has to undo both enters.
void EnterTwiceAndEnd(ooThreadUnix* thread, void* argument) {
  Abandoned* abandoned = (Abandoned*)argument;
  ooCriticalSection_Enter(abandoned->section);
  ooCriticalSection_Enter(abandoned->section);
  abandoned->entered = 1;
}

TEST(CriticalSection, EndingThreadLeavesTheSectionsItStillOwns) {
  EnsureVMThreads();
  ooCriticalSectionMD section;
  ooCriticalSection_Init(&section, "test::Abandoned");
  Abandoned abandoned = {&section, 0};
  ooThreadUnix* started = ooThreadUnix::NewSystemThread(EnterTwiceAndEnd, &abandoned, "abandon", -1, false);
  ASSERT_NE(started, nullptr);
  ooThreadUnix::Release(started);  // the test needs no record
  ASSERT_TRUE(WaitUntil([&] { return abandoned.entered == 1; }));
  // The wait for entered has to come first: fLockCount is also -1 before the thread has entered,
  // and this condition alone could pass too early.
  ASSERT_TRUE(WaitUntil([&] { return section.fLockCount == -1; }));
  EXPECT_EQ(section.fOwningThread, 0u);
  // Entering again proves that the section is really free and that the depth restarts at 1 instead
  // of continuing from the abandoned 2.
  ooCriticalSection_Enter(&section);
  EXPECT_EQ(section.fOwningThread, ooThread_GetCurrentID());
  EXPECT_EQ(section.fEnterCount, 1);
  ooCriticalSection_Leave(&section);
  EXPECT_EQ(section.fLockCount, -1);
  ooCriticalSection_Destroy(&section);
}

// A section that was never initialised, caught on the contended enter and on the
// contended leave.
void UseBrokenSection(bool onLeave) {
  // Sends standard output to standard error, the only stream a death test matches.
  dup2(2, 1);
  static ooCriticalSectionMD broken;
  memset(&broken, 0, sizeof(broken));
  if (onLeave) {
    // Count 1 at depth 1 looks like an owner with one waiter, so this last leave turns to the
    // semaphore. The count has dropped to 0 when the report is printed.
    broken.fLockCount = 1;
    broken.fEnterCount = 1;
    broken.fOwningThread = ooThread_GetCurrentID();
    ooCriticalSection_Leave(&broken);
  } else {
    // With a zeroed fLockCount the section looks held, and an owner id other than the caller's
    // keeps the enter from counting as recursion. The enter raises the count to 1, the number in
    // the report.
    broken.fOwningThread = ooThread_GetCurrentID() + 1;
    ooCriticalSection_Enter(&broken);
  }
}

TEST(CriticalSectionDeathTest, SectionWithoutSemaphoreEndsTheProcess) {
  struct Case {
    bool onLeave;
    int lockCount;
  } cases[] = {{false, 1}, {true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onLeave ? "leave" : "enter");
    char pattern[200];
    // snprintf fills in only the %d. The braces and the escaped square brackets pass through to
    // the regular expression.
    snprintf(pattern, sizeof(pattern), "={51}\nBAD CriticalSection: 0x[0-9A-F]{8} \\[%d\\]\n={51}",
             c.lockCount);
    EXPECT_EXIT(UseBrokenSection(c.onLeave), testing::ExitedWithCode(1), pattern);
  }
}

TEST(CriticalSection, SpinLockAndAtomicOr) {
  volatile u32 word = 0;
  // The result 0 means the lock was taken and 1 means it was held. A failed try must leave the
  // holder's value 7 in the word.
  EXPECT_EQ(ooSpinLock_TryAcquire(&word, 7), 0);
  EXPECT_EQ(word, 7u);
  EXPECT_EQ(ooSpinLock_TryAcquire(&word, 9), 1);
  EXPECT_EQ(word, 7u);
  volatile u32 bits = 0x10;
  // The expected result is the operand 0x3, neither the old word 0x10 nor the new one 0x13.
  EXPECT_EQ(ooAtomic_Or(&bits, 0x3), 0x3u);
  EXPECT_EQ(bits, 0x13u);
}

}  // namespace
