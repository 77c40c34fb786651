// Initialisation: classes initialised as they are linked, the init lock's life, <clinit>
// failures (a <clinit> whose code is an invalid instruction throws VirtualMachineError), waiting
// threads and the throwable a failed <clinit> throws on.
#include "link_support.h"

#include "classes/ooClassInit.h"
#include "engine/ooException.h"
#include "engine/ooPendingRecords.h"
#include "engine/ooThrowable.h"
#include "engine/ooWellKnown.h"
#include "memory/ooMemory.h"
#include "tests/unit/common/thread_waits.h"
#include "threads/ooThreadRecord.h"

namespace {

// Drives class initialisation through Prepare, Link, EnsureInitialized and Initialize, and checks
// the flags and the init lock left behind. Failing classes get an invalid instruction as their
// <clinit>, so a run of it shows up as a caught VirtualMachineError. The outcome is read from flag
// bits: CLASSINITIALIZING during the run, then CLASSINITIALIZED or INVALIDCLASS. The threaded
// tests hand Racer records to started threads, and the test thread reads the results after done is
// set.
ClassShape WithClinit(const std::string& name) {
  ClassShape shape;
  shape.name = name;
  shape.methods = {{"<clinit>", "()V", ooMethod::STATIC}};
  return shape;
}

// A class whose <clinit> is a reserved opcode: running it throws VirtualMachineError, an Error
// that initialisation throws on as it is.
ooClass* MakeFailingClass(ClassShape shape) {
  ooClass* klass = MakeClass(shape);
  // Patched after MakeClass has created the byte code and before a caller initialises the class.
  // The first instruction is already invalid, so nothing else of the body runs.
  MethodOf(klass, "<clinit>")->fByteCode->fCode[0] = 0xBA;
  return klass;
}

// What must hold when no thread is initialising the class, whether it succeeded or failed: no lock
// object, no counted users and no initialising flag.
void ExpectInitLockGone(ooClass* klass) {
  EXPECT_EQ(klass->fInitLock, nullptr) << Text(klass->fName);
  EXPECT_EQ(klass->fInitLockUsers, 0u) << Text(klass->fName);
  EXPECT_EQ(klass->fFlags & ooClass::CLASSINITIALIZING, 0) << Text(klass->fName);
}

TEST(Initialization, AClassWithoutClinitOverInitialisedSupertypesIsInitialisedAsItLinks) {
  ClassShape shape;
  shape.name = "init/Plain";
  shape.interfaces = {"java/io/Serializable"};
  ooClass* klass = MakeClass(shape);
  // The two numbers ask for linking and for initialisation. Initialisation is not asked for here,
  // so the initialised bits checked next come from linking itself.
  ooClass::Prepare(klass, 1, 0);
  EXPECT_NE(klass->fFlags & ooClass::CLASSINITIALIZED, 0);
  EXPECT_NE(klass->fInternal & ooClass::INITIALIZED, 0);
  EXPECT_EQ(klass->fClinit, nullptr);
  EXPECT_EQ(ooClass::EnsureInitialized(klass), 1);
  ExpectInitLockGone(klass);
}

TEST(Initialization, AnUninitialisedSuperinterfaceMakesTheClassRunTheInitProtocol) {
  ClassShape constants = WithClinit("init/Constants");
  constants.flags = ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT;
  ooClass* interface = MakeClass(constants);
  ClassShape shape;
  shape.name = "init/UsesConstants";
  shape.interfaces = {"init/Constants"};
  ooClass* klass = MakeClass(shape);
  ooClass::Prepare(klass, 1, 0);
  // Unlike init/Plain, this class stays uninitialised after linking although it has no <clinit> of
  // its own: the interface it implements still has one waiting.
  EXPECT_EQ(interface->fClinit, MethodOf(interface, "<clinit>"));
  EXPECT_EQ(interface->fFlags & ooClass::CLASSINITIALIZED, 0);
  EXPECT_EQ(klass->fFlags & ooClass::CLASSINITIALIZED, 0);
  // Initialising the class neither needs nor runs the interface's <clinit>.
  Outcome outcome = Catch([&] { ooClass::Link(klass, 1); });
  EXPECT_FALSE(outcome.threw) << outcome.className;
  EXPECT_NE(klass->fFlags & ooClass::CLASSINITIALIZED, 0);
  EXPECT_EQ(interface->fInternal & ooClass::INVALIDCLASS, 0);
  ExpectInitLockGone(klass);
}

// The class stays linked: only what asks for initialisation fails again, with
// NoClassDefFoundError; type checks, arrays and class literals still prepare and link it.
TEST(Initialization, AFailingClinitThrowsItsErrorOnceAndOnlyInitialisationFailsAfterwards) {
  ooClass* klass = MakeFailingClass(WithClinit("init/Failing"));
  // Linking is done before <clinit> runs, so the error leaves the class RESOLVED and INVALIDCLASS
  // at once, but not CLASSINITIALIZED.
  Outcome first = Catch([&] { ooClass::Prepare(klass, 1, 1); });
  EXPECT_EQ(first.className, "java/lang/VirtualMachineError");
  EXPECT_NE(klass->fInternal & ooClass::INVALIDCLASS, 0);
  EXPECT_NE(klass->fFlags & ooClass::RESOLVED, 0);
  EXPECT_EQ(klass->fFlags & ooClass::CLASSINITIALIZED, 0);
  ExpectInitLockGone(klass);

  // A row fails exactly when its call asks for initialisation: Prepare with 1, 1 and Link with 1.
  // The other three ask at most for linking and must go through.
  struct {
    const char* step;
    std::function<void()> body;
    bool fails;
  } laterUses[] = {
      {"prepare", [&] { ooClass::Prepare(klass, 1, 1); }, true},
      {"link and initialise", [&] { ooClass::Link(klass, 1); }, true},
      {"prepare without link", [&] { ooClass::Prepare(klass, 0, 0); }, false},
      {"prepare and link", [&] { ooClass::Prepare(klass, 1, 0); }, false},
      {"link", [&] { ooClass::Link(klass, 0); }, false},
  };
  for (auto& use : laterUses) {
    Outcome later = Catch(use.body);
    // An Outcome without a throw has an empty class name and message, so one comparison covers
    // both kinds of row.
    EXPECT_EQ(later.className, use.fails ? "java/lang/NoClassDefFoundError" : "") << use.step;
    EXPECT_EQ(later.message, use.fails ? "init/Failing" : "") << use.step;
  }
  EXPECT_EQ(klass->fFlags & ooClass::CLASSINITIALIZED, 0);
  // These two report the failed class by returning 0, where Prepare and Link throw.
  EXPECT_EQ(ooClass::EnsureInitialized(klass), 0);
  EXPECT_EQ(ooClass::Initialize(klass), 0);
  ExpectInitLockGone(klass);
}

TEST(Initialization, ASubclassOfAClassWhoseInitialisationFailedIsNeverInitialised) {
  ooClass* super = MakeFailingClass(WithClinit("init/BrokenBase"));
  ClassShape shape = WithClinit("init/OverBroken");
  shape.super = "init/BrokenBase";
  ooClass* klass = MakeClass(shape);
  // Initialising the subclass initialises its superclass first. The error of that <clinit> comes
  // out here, and only the superclass is marked INVALIDCLASS.
  Outcome first = Catch([&] { ooClass::Prepare(klass, 1, 1); });
  EXPECT_EQ(first.className, "java/lang/VirtualMachineError");
  EXPECT_NE(super->fInternal & ooClass::INVALIDCLASS, 0);
  EXPECT_EQ(klass->fInternal & ooClass::INVALIDCLASS, 0);
  // The subclass's own <clinit> never runs over the failed superclass.
  EXPECT_EQ(ooClass::EnsureInitialized(klass), 0);
  EXPECT_EQ(klass->fInternal & ooClass::INVALIDCLASS, 0);
  Outcome later = Catch([&] { ooClass::Link(klass, 1); });
  // The error names the subclass that was asked for, not the superclass whose <clinit> failed.
  EXPECT_EQ(later.className, "java/lang/NoClassDefFoundError");
  EXPECT_EQ(later.message, "init/OverBroken");
  ExpectInitLockGone(klass);
  ExpectInitLockGone(super);
}

TEST(Initialization, TheInitialisingThreadReentersWithoutRunningClinitAgain) {
  ooClass* klass = MakeClass(WithClinit("init/Reentered"));
  ooClass::Prepare(klass, 1, 0);
  // Without a pending <clinit> the class could already be initialised by linking, and the call
  // below would prove nothing about re-entry.
  ASSERT_NE(klass->fClinit, nullptr);
  klass->fFlags |= ooClass::CLASSINITIALIZING;  // as while its <clinit> runs on this thread
  Outcome outcome = Catch([&] { EXPECT_EQ(ooClass::Initialize(klass), 1); });
  EXPECT_FALSE(outcome.threw) << outcome.className;
  // The flag belongs to the outer run, so the nested call returns 1 without clearing it, creating
  // a lock or counting a user.
  EXPECT_NE(klass->fFlags & ooClass::CLASSINITIALIZING, 0);
  EXPECT_EQ(klass->fInitLock, nullptr);
  EXPECT_EQ(klass->fInitLockUsers, 0u);
  klass->fFlags &= ~ooClass::CLASSINITIALIZING;
}

// Several threads initialise one class at once: exactly one runs <clinit> (and gets its
// VirtualMachineError); the others wait on the init lock and then find the class failed.
struct Racer {
  ooClass* klass;
  // Start flag shared by the threads of one class; they spin until it is nonzero.
  volatile int* go;
  volatile int done;
  // Return value of EnsureInitialized, or -1 when it threw.
  int result;
  int threwError;
  int threwOther;
};

void Race(ooThreadUnix* thread, void* argument) {
  Racer* racer = (Racer*)argument;
  while (*racer->go == 0) sched_yield();
  // Keeps -1 if the call throws, since the assignment inside the lambda is then never reached.
  int result = -1;
  Outcome outcome = Catch([&] { result = ooClass::EnsureInitialized(racer->klass); });
  racer->result = result;
  racer->threwError = outcome.className == "java/lang/VirtualMachineError";
  racer->threwOther = outcome.threw && !racer->threwError;
  // Stored after the results, because the test thread reads them once it sees done.
  racer->done = 1;
}

TEST(Initialization, ThreadsRacingToInitialiseRunClinitOnce) {
  const int kClasses = 4;
  const int kThreads = 3;
  // Static storage, because a failed ASSERT returns from the test while started threads may still
  // be using these records.
  static Racer racers[kClasses][kThreads];
  static volatile int go[kClasses];
  for (int c = 0; c < kClasses; c++) {
    ooClass* klass = MakeFailingClass(WithClinit("race/Class" + std::to_string(c)));
    // Linked before the threads start, so that they compete for initialisation alone.
    ooClass::Prepare(klass, 1, 0);
    go[c] = 0;
    for (int t = 0; t < kThreads; t++) {
      racers[c][t] = Racer{klass, &go[c], 0, -1, 0, 0};
      ooThreadUnix* started = ooThreadUnix::NewSystemThread(Race, &racers[c][t], "racer", -1, false);
      ASSERT_NE(started, nullptr);
      ooThreadUnix::Release(started);  // the test needs no record
    }
    go[c] = 1;
    for (int t = 0; t < kThreads; t++) ASSERT_TRUE(WaitUntil([&] { return racers[c][t].done != 0; }));
    int errors = 0;
    for (int t = 0; t < kThreads; t++) {
      const Racer& r = racers[c][t];
      EXPECT_EQ(r.threwOther, 0);
      if (r.threwError) {
        errors++;
      } else {
        EXPECT_EQ(r.result, 0) << "class " << c << " thread " << t;
      }
    }
    // With three threads, one throws and two return 0, so the count is 1 for each class. Two would
    // mean <clinit> ran twice, none that its error was lost.
    EXPECT_EQ(errors, 1) << "class " << c;
    EXPECT_NE(klass->fInternal & ooClass::INVALIDCLASS, 0);
    ExpectInitLockGone(klass);
  }
}

// This thread plays the initialiser: it holds the init lock as Initialize does while <clinit>
// runs, a second thread asks for the class, waits, and finds what the holder left.
TEST(Initialization, AWaitingThreadFindsWhatTheInitialiserLeft) {
  struct {
    const char* what;
    bool succeed;
    int expected;
  } cases[] = {{"initialised", true, 1}, {"failed", false, 0}};
  for (auto& c : cases) {
    // The succeeding case also gets a failing <clinit>, so a waiter that wrongly ran it would be
    // noticed in both rounds.
    ooClass* klass = MakeFailingClass(WithClinit(std::string("wait/") + c.what));
    ooClass::Prepare(klass, 1, 0);
    ooCriticalSectionMD* lock = new ooCriticalSectionMD();
    ooCriticalSection_Init(lock, "Class::InitLock");
    // Lock and user count are installed together under the class lock. The count of 1 stands for
    // this thread as the holder.
    ooClass::Lock(klass);
    klass->fInitLock = lock;
    klass->fInitLockUsers = 1;
    ooClass::Unlock(klass);
    // Entered before the waiter starts, so the waiter has to block on it.
    ooCriticalSection_Enter(lock);
    klass->fFlags |= ooClass::CLASSINITIALIZING;

    static volatile int go = 1;
    static Racer racer;
    // Refilling the record resets done. The round before has already waited for its thread to
    // finish with it.
    racer = Racer{klass, &go, 0, -1, 0, 0};
    ooThreadUnix* started = ooThreadUnix::NewSystemThread(Race, &racer, "waiter", -1, false);
    ASSERT_NE(started, nullptr);
    ooThreadUnix::Release(started);  // the test needs no record
    // Two users are the holder and the waiter, which has therefore found the lock. The pause that
    // follows gives it time to slip past if it did not really block.
    ASSERT_TRUE(WaitUntil([&] { return klass->fInitLockUsers == 2; }));
    usleep(50 * 1000);
    EXPECT_EQ(racer.done, 0) << c.what << ": the waiter must not pass the init lock";

    // The outcome is written before the lock is left, so the waiter finds it as soon as it gets
    // in.
    klass->fFlags &= ~ooClass::CLASSINITIALIZING;
    if (c.succeed) {
      klass->fFlags |= ooClass::CLASSINITIALIZED;
    } else {
      klass->fInternal |= ooClass::INVALIDCLASS;
    }
    ooCriticalSection_Leave(lock);
    ooClass::Lock(klass);
    // The last user removes the lock. If this thread counts down first, 2 becomes 1 and the waiter
    // cleans up; if the waiter has already left, 1 becomes 0 and the lock is deleted here.
    if (--klass->fInitLockUsers == 0) {
      klass->fInitLock = nullptr;
      ooCriticalSection_Destroy(lock);
      delete lock;
    }
    ooClass::Unlock(klass);

    ASSERT_TRUE(WaitUntil([&] { return racer.done != 0; }));
    // The waiter never ran <clinit> (its VirtualMachineError would show).
    EXPECT_EQ(racer.threwError + racer.threwOther, 0) << c.what;
    EXPECT_EQ(racer.result, c.expected) << c.what;
    ExpectInitLockGone(klass);
  }
}

TEST(InitializerFailure, ErrorsAreThrownOnAndOtherThrowablesWrapped) {
  ClassShape myError;
  myError.name = "fail/MyError";
  myError.super = "java/lang/Error";
  ClassShape myException;
  myException.name = "fail/MyException";
  // Derives from Throwable directly, so it is not an Error and must be wrapped.
  myException.super = "java/lang/Throwable";
  ooClass* errorClass = MakeClass(myError);
  ooClass* exceptionClass = MakeClass(myException);
  // Both classes are prepared first because the allocation below reads their instance size and
  // fCVTable.
  ooClass::Prepare(errorClass, 1, 1);
  ooClass::Prepare(exceptionClass, 1, 1);
  auto instance = [](ooClass* klass) {
    return ooMemory::AllocObject(ooMemory::sJavaHeap, klass->fInstanceSize, 0, (u32)klass->fCVTable);
  };
  // Wrapping follows one question, whether the throwable is an Error. It is asked of objects of
  // loaded classes and of ones the VM makes itself.
  struct {
    const char* what;
    ooObject* thrown;
    bool wrapped;
  } cases[] = {
      {"loaded Error subclass", instance(errorClass), false},
      {"loaded non-Error", instance(exceptionClass), true},
      {"VM-made InternalError", ooException::Internal("init"), false},
      {"VM-made ThreadDeath", ooWellKnown_NewThreadDeath(), false},
      {"VM-made RuntimeException", ooException::IllegalArgument(), true},
  };
  for (auto& c : cases) {
    ooObject* result = ooClassInit_FailureThrowable(NS(), c.thrown);
    if (!c.wrapped) {
      // An Error must come back as the very same object, not as a copy or a new one.
      EXPECT_EQ(result, c.thrown) << c.what;
      continue;
    }
    ASSERT_NE(result, nullptr) << c.what;
    EXPECT_STREQ(ooObject::GetClassName(result), "java/lang/ExceptionInInitializerError") << c.what;
    EXPECT_EQ(ooThrowable_GetCause(result), c.thrown) << c.what;
  }
}

}  // namespace
