// Object monitors: the identity hash, the store's release and reuse, relocation, the fixed
// cache running out, the owned-monitor table, waits (re-entry counts, pending interrupts) and
// several native threads contending through the C++ operations and through synchronized Java
// code. Each test runs in a process of its own and starts the VM with its own options.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/ooException.h"
#include "memory/ooCollector.h"
#include "memory/ooMemory.h"
#include "memory/ooObjectTable.h"
#include "memory/ooTLAB.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "platform/ooOutputStream.h"
#include "platform/ooThreadUnix.h"
#include "tests/unit/common/java_harness.h"
#include "tests/unit/common/thread_waits.h"
#include "threads/ooObjMonitor.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

namespace {

void StartVM(const std::vector<std::string>& options = {}) { StartJavaVM(QUIRN_JAVA_FIXTURE, options); }

// The header keeps the monitor's address as a number; 0, meaning none bound, comes back as a null
// pointer.
ooObjMonitor* MonitorOf(ooObject* object) { return (ooObjMonitor*)(uintptr_t)object->fMonitor; }

// A global reference held for the scope.
struct GlobalRef {
  // Must not be copied: each copy would remove the same reference at the end of its scope.
  ooObject* fObject;
  explicit GlobalRef(ooObject* object) : fObject(ooMemory_AddGlobalRef(object)) {}
  ~GlobalRef() { ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, fObject); }
  ooObject* Get() const { return fObject; }
};

// A new java.lang.Object kept by a global reference (which also keeps it in place).
ooObject* NewHeldObject() { return ooMemory_AddGlobalRef(NewJavaObject("java/lang/Object")); }

bool Registered(ooObjMonitor* monitor) {
  for (ooCriticalSectionMD* s = ooCriticalSection::sRegistry.fHead; s != nullptr; s = s->fNext) {
    if (s == &monitor->fSection) return true;
  }
  return false;
}

// What the table prints, through a descriptor stream on a temporary file.
std::string DumpTable(int unsafe) {
  FILE* file = tmpfile();
  {
    // The stream gets a duplicate descriptor, so the file stays open whatever the stream does with
    // its own; the block ends the stream before the text is read back.
    ooFDOutputStream stream(dup(fileno(file)));
    ooObjMonitor_DumpTable(&stream, unsafe);
  }
  rewind(file);
  std::string text;
  char buffer[512];
  size_t length;
  while ((length = fread(buffer, 1, sizeof(buffer), file)) > 0) text.append(buffer, length);
  fclose(file);
  return text;
}

// What body printed to standard output.
template <typename F>
std::string Stdout(F body) {
  testing::internal::CaptureStdout();
  body();
  return testing::internal::GetCapturedStdout();
}

// --- Identity hash, release, relocation ----------------------------------------------------

TEST(Monitors, IdentityHashWithoutCompactionIsTheAddressAndMakesNoMonitor) {
  StartVM();
  ooObject* object = NewHeldObject();
  i32 before = ooObjMonitor::sIdentityHashMonitors;
  // The hash is the address shifted right by three: an object at 0x1000 would answer 0x200. No
  // monitor may be made for it, which the unchanged counter and the empty field show.
  EXPECT_EQ(ooObject_IdentityHashCode(object), (i32)((uintptr_t)object >> 3));
  EXPECT_EQ(object->fMonitor, 0u);
  EXPECT_EQ(ooObjMonitor::sIdentityHashMonitors, before);
  JavaResult hash = CallMethod(JavaMethod("java/lang/Object", "hashCode", "()I"), object);
  EXPECT_EQ(hash.Int(), (i32)((uintptr_t)object >> 3)) << "Object.hashCode is the identity hash";
}

// Compaction moves objects, so an address cannot serve as a lasting hash. The hash comes from the
// monitor instead, which stays where it is while its key changes; asking for a hash therefore
// binds a monitor, without entering it.
TEST(Monitors, IdentityHashWithCompactionIsTheMonitorsAddressAndDoesNotEnterIt) {
  StartVM({"-Xcompactgc"});
  ooObject* object = NewHeldObject();
  i32 made = ooObjMonitor::sIdentityHashMonitors;
  i32 active = ooObjMonitor::sSyncObjectsActive;
  i32 hash = ooObject_IdentityHashCode(object);
  ooObjMonitor* monitor = MonitorOf(object);
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(hash, (i32)((uintptr_t)monitor >> 3));
  EXPECT_EQ(monitor->fKey, object);
  EXPECT_EQ(monitor->fSection.fEnterCount, 0) << "hashing does not lock";
  EXPECT_EQ(monitor->fSection.fName, kObjMonitorName);
  EXPECT_TRUE(Registered(monitor));
  EXPECT_EQ(ooObjMonitor::sIdentityHashMonitors, made + 1);
  EXPECT_EQ(ooObjMonitor::sSyncObjectsActive, active + 1);
  // Asked again (and after locking), the same monitor and hash.
  EXPECT_EQ(ooObject_IdentityHashCode(object), hash);
  ooObjMonitor_Enter(object);
  EXPECT_EQ(MonitorOf(object), monitor);
  // With 1 as its last argument a failed exit answers non-zero; with 0 it throws
  // IllegalMonitorStateException, as the timed wait test shows.
  EXPECT_EQ(ooObjMonitor_Exit(object, 1), 0);
  EXPECT_EQ(ooObject_IdentityHashCode(object), hash);
  EXPECT_EQ(ooObjMonitor::sIdentityHashMonitors, made + 1);
}

// An exit leaves the monitor bound to its object, ready for the next enter, so the test calls the
// release itself and then looks for the same monitor under another object.
TEST(Monitors, AReleasedMonitorIsUnboundUnregisteredAndHandedOutNext) {
  StartVM();
  ooObject* first = NewHeldObject();
  ooObject* second = NewHeldObject();
  ooObjMonitor_Enter(first);
  ASSERT_EQ(ooObjMonitor_Exit(first, 1), 0);
  ooObjMonitor* monitor = MonitorOf(first);
  ASSERT_NE(monitor, nullptr);
  EXPECT_TRUE(Registered(monitor));
  i32 active = ooObjMonitor::sSyncObjectsActive;
  u32 used = ooObjMonitor_sResizableCache->fUsed;

  ooObjMonitor_Release(first);
  EXPECT_EQ(first->fMonitor, 0u);
  EXPECT_EQ(monitor->fKey, nullptr);
  EXPECT_FALSE(Registered(monitor));
  EXPECT_EQ(ooObjMonitor::sSyncObjectsActive, active - 1);
  EXPECT_EQ(ooObjMonitor_sResizableCache->fUsed, used - 1);
  ooObjMonitor_Release(first);  // nothing bound: nothing happens
  EXPECT_EQ(ooObjMonitor::sSyncObjectsActive, active - 1);

  ooObjMonitor_Enter(second);
  EXPECT_EQ(MonitorOf(second), monitor) << "the free list's head comes first";
  EXPECT_EQ(monitor->fKey, second);
  EXPECT_EQ(monitor->fLink, nullptr);
  EXPECT_TRUE(Registered(monitor));
  EXPECT_EQ(monitor->fSection.fEnterCount, 1);
  EXPECT_EQ(ooObjMonitor_Exit(second, 1), 0);
}

// Two held objects play the old and the new place of one object, so the move can be checked
// without compacting the heap. The copy is then let go for a real collection to release its
// monitor.
TEST(Monitors, RelocationMovesTheKeyAndTheCollectorReleasesDeadObjectsMonitors) {
  StartVM();
  ooObject* object = NewHeldObject();
  ooObject* copy = NewHeldObject();
  ooObjMonitor_Enter(object);
  ooObjMonitor_Exit(object, 1);
  ooObjMonitor* monitor = MonitorOf(object);
  // As compaction leaves it: the header copied to the new place, then Relocate.
  copy->fMonitor = object->fMonitor;
  object->fMonitor = 0;
  ooObjMonitor_Relocate(copy);
  EXPECT_EQ(monitor->fKey, copy);
  ooObjMonitor_Relocate(object);  // no monitor: nothing happens
  EXPECT_EQ(monitor->fKey, copy);

  // Dropped and collected: the monitor goes back to the store.
  i32 active = ooObjMonitor::sSyncObjectsActive;
  // The global reference, the local variable and the thread's last result could each still lead to
  // the object, so all three go before the collection.
  ooMemory::RemoveGlobalRef(ooMemory::sJavaHeap, copy);
  copy = nullptr;
  ooThread_GetCurrent()->fResultObject = nullptr;
  ooMemory::RequestGC(ooMemory::sJavaHeap, kMonitorGCReason);
  EXPECT_EQ(monitor->fKey, nullptr);
  EXPECT_FALSE(Registered(monitor));
  EXPECT_EQ(ooObjMonitor::sSyncObjectsActive, active - 1);
}

// The collector must count an object as live while a frame has it locked; otherwise its monitor
// would be released under the owner. The monitor's key is used afterwards to find the object,
// since the test has no reference to it.
TEST(Monitors, AnObjectHeldOnlyByTheFramesLockWordStaysLockedThroughACollection) {
  StartVM();
  ASSERT_NE(JavaClass("mon/Rebind"), nullptr);
  ooMemory* heap = ooMemory::sJavaHeap;
  // Compared after the call to prove that a collection did run; without one the result would show
  // nothing.
  u32 cycle = heap->fCycle;
  ooGCStress saved = ooMemory_sStress;
  ooMemory_sStress.fEvery = 1;  // a collection before every allocation
  ooTLAB_Release(ooThread_GetCurrent());  // the area taken before would serve without asking
  JavaResult result = CallStatic("mon/Rebind", "viaJava", "()I");
  ooMemory_sStress = saved;
  EXPECT_EQ(result.Int(), 1);
  EXPECT_GT(heap->fCycle, cycle);
  // Dead now, but not yet collected: its monitor is still bound, and free.
  ooObjMonitorIterator iterator;
  ooObjMonitorIterator::Begin(&iterator);
  ooObjMonitor* found = nullptr;
  for (ooObjMonitor* monitor = ooObjMonitorIterator::Next(&iterator); monitor != nullptr;
       monitor = ooObjMonitorIterator::Next(&iterator)) {
    // Free slots have a null key and are passed over before the class name is read.
    if (monitor->fKey != nullptr && strcmp(ooObject::GetClassName(monitor->fKey), "mon/Rebind") == 0) found = monitor;
  }
  ooObjMonitorIterator::End();
  ASSERT_NE(found, nullptr) << "the monitor was released while its object was locked";
  // A lock count of -1 with owner 0 is the free state.
  EXPECT_EQ(found->fSection.fLockCount, -1) << "left by the return";
  EXPECT_EQ(found->fSection.fOwningThread, 0u);
}

TEST(Monitors, TheIteratorWalksEveryPoolSlotAcrossBlocks) {
  StartVM();
  // More monitors than one pool block holds, so that the walk crosses into the older block.
  GlobalRef keep(NewJavaArray("[Ljava/lang/Object;", (i32)kMonitorPoolBlockSize + 10));
  for (u32 i = 0; i < kMonitorPoolBlockSize + 10; i++) {
    ooObject* object = NewJavaObject("java/lang/Object");
    // The array keeps each object alive; a dead one could lose its monitor to a collection and
    // spoil the counts below.
    ooMemory_SetReference(keep.Get(), &((ooArray*)keep.Get())->fObject[i], object);
    ooObjMonitor_Enter(object);
    ooObjMonitor_Exit(object, 1);
  }
  ooObjMonitorIterator iterator;
  ooObjMonitorIterator::Begin(&iterator);
  // The iterator returns free slots as well as bound ones, so slots comes out as a whole number of
  // blocks, at least two, while bound must match the active count.
  u32 slots = 0, bound = 0;
  for (ooObjMonitor* monitor = ooObjMonitorIterator::Next(&iterator); monitor != nullptr;
       monitor = ooObjMonitorIterator::Next(&iterator)) {
    slots++;
    if (monitor->fKey != nullptr) bound++;
  }
  ooObjMonitorIterator::End();
  EXPECT_EQ(slots % kMonitorPoolBlockSize, 0u);
  EXPECT_GE(slots, 2 * kMonitorPoolBlockSize);
  EXPECT_EQ(bound, (u32)ooObjMonitor::sSyncObjectsActive);
  EXPECT_GE(ooObjMonitor::sSyncObjectsCount, ooObjMonitor::sSyncObjectsActive);
  EXPECT_GE(ooObjMonitor::sSyncObjectsPeak, (i32)kMonitorPoolBlockSize + 10);
}

// --- The fixed cache ------------------------------------------------------------------------

TEST(Monitors, AFullFixedCacheCollectsOnceThenThrowsAndKeepsItsReserveForErrors) {
  StartVM({"-Xmonitorcachesize:24", "-verbose:monitors"});
  ASSERT_TRUE(ooObjMonitor_sUseFixedCache);
  ooFixedMonitorCache* cache = ooObjMonitor_sFixedCache;
  ASSERT_EQ(cache->fCapacity, 24u);
  u32 usedAtStart = cache->fUsed;
  // Start-up itself takes entries. With at most 14 used, at least one ordinary request can still
  // succeed.
  ASSERT_LE(usedAtStart, 14u);
  GlobalRef keep(NewJavaArray("[Ljava/lang/Object;", 64));
  JavaResult locked;
  std::string out = Stdout([&] {
    locked = CallStatic("mon/Locks", "lockUntilError", "([Ljava/lang/Object;)I", keep.Get());
  });
  // Ordinary requests are served while at most capacity - 10 entries are in use.
  EXPECT_EQ(locked.Int(), (i32)(24 - 10 + 1 - usedAtStart)) << out;
  // The request that finds 14 entries in use is the last one served and makes it 15, so if
  // start-up used 3, 24 - 10 + 1 - 3 = 12 objects get locked.
  EXPECT_NE(out.find("[verbose-monitors] Creating monitor for 'java/lang/Object' (Monitors used: 14 / 24)\n"),
            std::string::npos)
      << out;
  // The next request finds 15 in use and asks for a collection. The array keeps the locked objects
  // alive, so nothing comes back and the request throws.
  EXPECT_NE(out.find("Scheduling GC - Running out of monitors. (Monitors used: 15 / 24)\n"), std::string::npos) << out;
  EXPECT_EQ(cache->fSchedulingGC, 0);

  // An OutOfMemoryError may take a reserve entry; another object may not.
  JavaResult error;
  out = Stdout([&] { error = CallStatic("mon/Locks", "lockError", "([Ljava/lang/Object;I)Z", keep.Get(), 63); });
  EXPECT_EQ(error.Narrow(ooJValue::kBoolean), 1);
  EXPECT_NE(out.find("has no monitors available - using reserve monitors for OutOfMemoryError (Monitors used: 15 / 24)\n"),
            std::string::npos)
      << out;
  // The error took the sixteenth entry. An ordinary object is still refused, so the loop that
  // follows locks none.
  EXPECT_EQ(cache->fUsed, 16u);
  EXPECT_EQ(CallStatic("mon/Locks", "lockUntilError", "([Ljava/lang/Object;)I", keep.Get()).Int(), 0);

  // Dropped objects give their entries back at the collection the next request schedules.
  ooArray* array = (ooArray*)keep.Get();
  for (i32 i = 0; i < 63; i++) array->fObject[i] = nullptr;
  ooThread_GetCurrent()->fResultObject = nullptr;
  out = Stdout([&] { locked = CallStatic("mon/Locks", "lockUntilError", "([Ljava/lang/Object;)I", keep.Get()); });
  EXPECT_GT(locked.Int(), 0) << out;
  EXPECT_NE(out.find("[verbose-monitors] Releasing monitor for 'java/lang/Object'"), std::string::npos) << out;
}

// --- The owned-monitor table ---------------------------------------------------------------

TEST(Monitors, TheTableListsOwnedMonitorsOnly) {
  StartVM();
  ooObject* object = NewHeldObject();
  ooObject* klass = (ooObject*)JavaClass("mon/Locks");
  // Has a monitor but no owner, so it must not appear, and alone it must not even bring out the
  // heading.
  ooObject* idle = NewHeldObject();
  ooObjMonitor_Enter(idle);
  ooObjMonitor_Exit(idle, 1);
  EXPECT_EQ(DumpTable(0), "") << "nothing is printed when no monitor is owned";

  ooObjMonitor_Enter(object);
  ooObjMonitor_Enter(klass);
  std::string table = DumpTable(0);
  // A monitor whose owner is no registered thread.
  ooObjMonitor* monitor = MonitorOf(object);
  u32 owner = monitor->fSection.fOwningThread;
  // An id that belongs to no registered thread. The real owner is put back before the exits, which
  // work only for the owning thread.
  monitor->fSection.fOwningThread = 4242;
  std::string orphan = DumpTable(1);
  monitor->fSection.fOwningThread = owner;
  ooObjMonitor_Exit(klass, 1);
  ooObjMonitor_Exit(object, 1);

  std::string rule(79, '=');
  std::string head = rule + "\nObject     instanceof           Thread                       Thread name\n" + rule + "\n";
  char line[256];
  // Each field is padded and cut to its width, so a line is 130 characters long with its newline.
  // For a class, "class:" and 34 characters fill the same 40 columns.
  snprintf(line, sizeof(line), "0x%08X %-40.40s %-48.48s %-28.28s\n", (u32)(uintptr_t)object, "java/lang/Object",
           "java/lang/Thread", "main");
  std::string objectLine = line;
  snprintf(line, sizeof(line), "0x%08X class:%-34.34s %-48.48s %-28.28s\n", (u32)(uintptr_t)klass, "mon/Locks",
           "java/lang/Thread", "main");
  std::string classLine = line;
  EXPECT_EQ(table.substr(0, head.size()), head) << table;
  EXPECT_NE(table.find(objectLine), std::string::npos) << table;
  EXPECT_NE(table.find(classLine), std::string::npos) << table;
  // The exact length, heading, two lines, closing rule and newline, leaves no room for the idle
  // object.
  EXPECT_EQ(table.size(), head.size() + objectLine.size() + classLine.size() + rule.size() + 1) << table;
  snprintf(line, sizeof(line), "0x%08X %-40.40s %-48.48s %-28.28s\n", (u32)(uintptr_t)object, "java/lang/Object",
           "<none>", "<OS ID:4242>");
  EXPECT_NE(orphan.find(line), std::string::npos) << orphan;

  // The owned-object query and the section look-up.
  ooObjMonitor_Enter(object);
  ooObjMonitorIterator iterator;
  ooObjMonitorIterator::Begin(&iterator);
  // The second call goes on from where the first stopped and finds nothing more, because one
  // object is locked.
  EXPECT_EQ(ooObjMonitor_FindOwnedObject(&iterator, ooThread_GetCurrent()), object);
  EXPECT_EQ(ooObjMonitor_FindOwnedObject(&iterator, ooThread_GetCurrent()), nullptr);
  ooObjMonitorIterator::End();
  ooObjMonitor_Exit(object, 1);
  // The monitor stays bound after the exit, so it can be looked up by its section; the thread
  // queue's lock is a section without an object and gives null.
  EXPECT_EQ(ooObjMonitor_GetObject(&MonitorOf(object)->fSection), object);
  EXPECT_EQ(ooObjMonitor_GetObject(ooThreadQueue::sLock), nullptr);
}

// --- Waits on one thread ------------------------------------------------------------------

TEST(Monitors, ATimedWaitLeavesAndReentersEveryLevel) {
  StartVM();
  ooObject* object = NewHeldObject();
  // Two levels, because a wait has to give up all of them and then restore the same number.
  ooObjMonitor_Enter(object);
  ooObjMonitor_Enter(object);
  ooThreadUnix* self = ooThread_GetCurrent();
  JavaResult waited;
  java_harness::RunCaught([&] { ooObjMonitor_Wait(object, 1, 1); }, &waited);
  EXPECT_FALSE(waited.Threw()) << waited;
  ooObjMonitor* monitor = MonitorOf(object);
  EXPECT_EQ(monitor->fSection.fEnterCount, 2);
  EXPECT_EQ(monitor->fSection.fOwningThread, ooThread_GetCurrentID());
  EXPECT_EQ(self->fState, (u32)kThreadRunnable);
  EXPECT_EQ(self->fInWaitQueue, 0);
  EXPECT_EQ(self->fInRunQueue, 1) << "back on the run queue";
  EXPECT_EQ(ooObjMonitor_Exit(object, 1), 0);
  EXPECT_EQ(ooObjMonitor_Exit(object, 1), 0);
  EXPECT_NE(ooObjMonitor_Exit(object, 1), 0) << "two enters need exactly two exits";

  // Without the monitor: IllegalMonitorStateException, also for an object never locked.
  ooObject* never = NewHeldObject();
  // The first target has a monitor left from above, now free, and the second never had one; both
  // must fail in the same way. Each call is caught separately, since a throw would cut off the
  // others.
  for (ooObject* target : {object, never}) {
    JavaResult wait, notify, exit;
    java_harness::RunCaught([&] { ooObjMonitor_Wait(target, 1, 1); }, &wait);
    java_harness::RunCaught([&] { ooObjMonitor_Notify(target, 0); }, &notify);
    java_harness::RunCaught([&] { ooObjMonitor_Exit(target, 0); }, &exit);
    EXPECT_EQ(wait.Thrown(), "java/lang/IllegalMonitorStateException");
    EXPECT_EQ(notify.Thrown(), "java/lang/IllegalMonitorStateException");
    EXPECT_EQ(exit.Thrown(), "java/lang/IllegalMonitorStateException");
  }
}

TEST(Monitors, AnInterruptPendingBeforeTheWaitEndsItAtOnceAndIsCleared) {
  StartVM();
  GlobalRef lock(NewJavaObject("java/lang/Object"));
  GlobalRef interrupt(ooException::Interrupted());
  ooThreadUnix* self = ooThread_GetCurrent();
  ooThreadQueue::Enter();
  self->fInterrupted = 1;
  __atomic_store_n(&self->fThreadDeathException, interrupt.Get(), __ATOMIC_RELEASE);
  ooThreadQueue::Leave();
  // Without a time-out: a lost interrupt would block here for good.
  JavaResult first = CallStatic("mon/Locks", "waitOnce", "(Ljava/lang/Object;J)Ljava/lang/String;", lock.Get(), (i64)0);
  EXPECT_EQ(JavaText(first.Object()), "interrupted");
  EXPECT_EQ(self->fInterrupted, 0);
  EXPECT_EQ(self->fThreadDeathException, nullptr);
  EXPECT_EQ(self->fInWaitQueue, 0);
  // A second wait that times out shows the interrupt was used up by the first.
  JavaResult second = CallStatic("mon/Locks", "waitOnce", "(Ljava/lang/Object;J)Ljava/lang/String;", lock.Get(), (i64)1);
  EXPECT_EQ(JavaText(second.Object()), "timeout");
  JavaResult negative = CallMethod(JavaMethod("java/lang/Object", "wait", "(J)V"), lock.Get(), (i64)-1);
  EXPECT_EQ(negative.Thrown(), "java/lang/IllegalArgumentException");
}

// --- Native threads contending -------------------------------------------------------------

const int kWorkers = 4;

// State of the worker threads. lock, rounds and the counters are set before go is raised, and
// workers that begin with WaitForGo touch them only after seeing it.
struct Shared {
  ooObject* lock;           // held by a global reference
  volatile int go;
  int counter;              // changed only with the monitor held
  int box;                  // the one-slot buffer: 0 empty
  long long consumed;
  volatile int done[2 * kWorkers];
  int rounds;
};

Shared sShared;

// The acquire load pairs with the release store of go, so what was written before it is visible
// here; yielding lets the remaining threads start.
void WaitForGo() {
  while (__atomic_load_n(&sShared.go, __ATOMIC_ACQUIRE) == 0) ooThread_Yield();
}

void Increment(ooThreadUnix* thread, void* argument) {
  int index = (int)(intptr_t)argument;
  WaitForGo();
  for (int i = 0; i < sShared.rounds; i++) {
    ooObjMonitor_Enter(sShared.lock);
    // The second enter makes each round re-enter the monitor, so two exits are needed before
    // another thread gets in.
    ooObjMonitor_Enter(sShared.lock);
    // The gap between read and write would lose updates if another thread got in. The yield, in
    // rounds 0, 16, 32 and so on, 19 times in 300, widens it.
    int value = sShared.counter;
    if ((i & 15) == 0) ooThread_Yield();
    sShared.counter = value + 1;
    ooObjMonitor_Exit(sShared.lock, 0);
    ooObjMonitor_Exit(sShared.lock, 0);
  }
  __atomic_store_n(&sShared.done[index], 1, __ATOMIC_RELEASE);
}

void Produce(ooThreadUnix* thread, void* argument) {
  int index = (int)(intptr_t)argument;
  WaitForGo();
  for (int i = 1; i <= sShared.rounds; i++) {
    // The box is tested again after every wait, because a wake-up also reaches other producers,
    // and one of them may have filled it first.
    ooObjMonitor_Enter(sShared.lock);
    while (sShared.box != 0) ooObjMonitor_Wait(sShared.lock, 0, 1);
    sShared.box = i;
    // The 1 wakes all waiters. Waking just one could pick another producer, which would go back to
    // waiting while the consumers sleep on.
    ooObjMonitor_Notify(sShared.lock, 1);
    ooObjMonitor_Exit(sShared.lock, 0);
  }
  __atomic_store_n(&sShared.done[index], 1, __ATOMIC_RELEASE);
}

void Consume(ooThreadUnix* thread, void* argument) {
  int index = (int)(intptr_t)argument;
  WaitForGo();
  for (int i = 1; i <= sShared.rounds; i++) {
    ooObjMonitor_Enter(sShared.lock);
    while (sShared.box == 0) ooObjMonitor_Wait(sShared.lock, 0, 1);
    // Producers and consumers are equal in number and rounds, so each value put in the box is
    // taken out once and no thread is left waiting.
    sShared.consumed += sShared.box;
    sShared.box = 0;
    ooObjMonitor_Notify(sShared.lock, 1);
    ooObjMonitor_Exit(sShared.lock, 0);
  }
  __atomic_store_n(&sShared.done[index], 1, __ATOMIC_RELEASE);
}

// Starts count threads running body(index), lets them go together and waits (outside
// MustComplete: they may stop the world) until each has finished.
bool RunWorkers(int count, ooSystemThreadEntry (*bodyOf)(int index)) {
  for (int i = 0; i < count; i++) sShared.done[i] = 0;
  for (int i = 0; i < count; i++) {
    if (ooThreadUnix::NewSystemThread(bodyOf(i), (void*)(intptr_t)i, "worker", -1, false) == nullptr) return false;
  }
  int levels = ooThread_ReleaseMustComplete();
  __atomic_store_n(&sShared.go, 1, __ATOMIC_RELEASE);
  bool finished = WaitUntil([count] {
    for (int i = 0; i < count; i++) {
      if (__atomic_load_n(&sShared.done[i], __ATOMIC_ACQUIRE) == 0) return false;
    }
    return true;
  });
  ooThread_RestoreMustComplete(levels);
  sShared.go = 0;
  return finished;
}

TEST(Monitors, NativeThreadsContendingThroughTheOperationsLoseNoUpdate) {
  StartVM();
  sShared.lock = NewHeldObject();
  sShared.rounds = 300;
  sShared.counter = 0;
  ASSERT_TRUE(RunWorkers(kWorkers, [](int) { return (ooSystemThreadEntry)Increment; }));
  // Four workers with 300 rounds each make 1200; a smaller count means that two threads were
  // inside at once.
  EXPECT_EQ(sShared.counter, kWorkers * 300);
  ooObjMonitor* monitor = MonitorOf(sShared.lock);
  EXPECT_EQ(monitor->fSection.fLockCount, -1) << "left free";
  EXPECT_EQ(monitor->fSection.fOwningThread, 0u);
}

TEST(Monitors, ProducersAndConsumersHandOverThroughWaitAndNotifyAll) {
  StartVM();
  sShared.lock = NewHeldObject();
  sShared.rounds = 150;
  sShared.box = 0;
  sShared.consumed = 0;
  ASSERT_TRUE(RunWorkers(2 * kWorkers, [](int index) {
    return (ooSystemThreadEntry)(index % 2 == 0 ? Produce : Consume);
  }));
  // Each producer puts in 1 to 150, which sum to 11325, so four give 45300.
  EXPECT_EQ(sShared.consumed, (long long)kWorkers * (150 * 151 / 2));
  EXPECT_EQ(sShared.box, 0);
  ooThreadQueue::Enter();
  EXPECT_EQ(ooThreadQueue::sWaitQueue.fCount, 0);
  ooThreadQueue::Leave();
}

// One waiting thread: its record, needed to interrupt it and released by the test at the end, and
// what its wait came to. outcome is written before done is raised.
struct Waiter {
  ooThreadUnix* record;
  volatile int done;
  std::string outcome;
};

Waiter sWaiters[2];

// Waits on the shared lock without time-out; the outcome is "returned" or what was thrown.
void WaitForever(ooThreadUnix* thread, void* argument) {
  Waiter* waiter = (Waiter*)argument;
  JavaResult result;
  java_harness::RunCaught(
      [] {
        ooObjMonitor_Enter(sShared.lock);
        ooObjMonitor_Wait(sShared.lock, 0, 1);
      },
      &result);
  // Returned or thrown out of, the wait comes back with the monitor held, so this exit is right in
  // both cases.
  ooObjMonitor_Exit(sShared.lock, 0);
  waiter->outcome = result.Threw() ? result.Thrown() : "returned";
  __atomic_store_n(&waiter->done, 1, __ATOMIC_RELEASE);
}

i32 WaitQueueCount() {
  ooThreadQueue::Enter();
  i32 count = ooThreadQueue::sWaitQueue.fCount;
  ooThreadQueue::Leave();
  return count;
}

// A notification given to a thread that then leaves with an interrupt must not be lost. If it
// were, the second waiter would sleep on and finished would be false.
TEST(Monitors, ANotifiedWaiterThatEndsWithAnInterruptPassesTheNotificationOn) {
  StartVM();
  sShared.lock = NewHeldObject();
  GlobalRef interrupt(ooException::Interrupted());
  int levels = ooThread_ReleaseMustComplete();
  for (int i = 0; i < 2; i++) {
    sWaiters[i].done = 0;
    sWaiters[i].record = ooThreadUnix::NewSystemThread(WaitForever, &sWaiters[i], "waiter", -1, false);
    ASSERT_NE(sWaiters[i].record, nullptr);
    // The second starts only once the first is queued, which makes the first the one that a single
    // notify chooses.
    ASSERT_TRUE(WaitUntil([i] { return WaitQueueCount() == i + 1; })) << "waiter " << i << " queued in turn";
  }
  ooThread_RestoreMustComplete(levels);
  // The first waiter is interrupted and, before it can leave, chosen by a notify.
  ooObjMonitor_Enter(sShared.lock);
  // The monitor is held from here to the exit, so the first waiter may wake but cannot come back
  // from its wait in between.
  ooThreadUnix* first = sWaiters[0].record;
  ooThreadQueue::Enter();
  first->fInterrupted = 1;
  __atomic_store_n(&first->fThreadDeathException, interrupt.Get(), __ATOMIC_RELEASE);
  ooThreadQueue::Leave();
  ooThreadUnix::Notify(first);
  ooObjMonitor_Notify(sShared.lock, 0);
  ooObjMonitor_Exit(sShared.lock, 0);
  levels = ooThread_ReleaseMustComplete();
  bool finished = WaitUntil([] { return sWaiters[0].done && sWaiters[1].done; });
  ooThread_RestoreMustComplete(levels);
  ASSERT_TRUE(finished) << "the second waiter was never woken";
  EXPECT_EQ(sWaiters[0].outcome, "java/lang/InterruptedException");
  EXPECT_EQ(sWaiters[1].outcome, "returned");
  for (Waiter& waiter : sWaiters) ooThreadUnix::Release(waiter.record);
}

// One thread running Java code: the object all of them share and the exception it ended with,
// empty when there was none.
struct JavaWorker {
  ooObject* shared;
  volatile int done;
  std::string failure;
};

JavaWorker sJavaWorkers[kWorkers];

void Hammer(ooThreadUnix* thread, void* argument) {
  JavaWorker* worker = (JavaWorker*)argument;
  WaitForGo();
  JavaResult result = CallStatic("mon/Locks", "hammer", "(Lmon/Locks;I)I", worker->shared, 200);
  if (result.Threw()) worker->failure = result.Thrown();
  __atomic_store_n(&worker->done, 1, __ATOMIC_RELEASE);
}

TEST(Monitors, ThreadsRunningSynchronizedJavaCodeLoseNoUpdate) {
  StartVM();
  GlobalRef shared(NewJavaObject("mon/Locks"));
  ASSERT_EQ(CallStatic("mon/Locks", "total", "(Lmon/Locks;)I", shared.Get()).Int(), 0);
  for (JavaWorker& worker : sJavaWorkers) {
    worker.shared = shared.Get();
    worker.done = 0;
    ASSERT_NE(ooThreadUnix::NewSystemThread(Hammer, &worker, "hammer", -1, true), nullptr);
  }
  int levels = ooThread_ReleaseMustComplete();
  __atomic_store_n(&sShared.go, 1, __ATOMIC_RELEASE);
  bool finished = WaitUntil([] {
    for (JavaWorker& worker : sJavaWorkers) {
      if (__atomic_load_n(&worker.done, __ATOMIC_ACQUIRE) == 0) return false;
    }
    return true;
  });
  ooThread_RestoreMustComplete(levels);
  ASSERT_TRUE(finished);
  for (JavaWorker& worker : sJavaWorkers) EXPECT_EQ(worker.failure, "");
  // Four threads with 200 rounds each and three counts a round give 2400.
  EXPECT_EQ(CallStatic("mon/Locks", "total", "(Lmon/Locks;)I", shared.Get()).Int(), 3 * kWorkers * 200);
}

}  // namespace
