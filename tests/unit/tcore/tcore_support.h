// Helpers of the thread-core tests: the VM's thread set-up, Java-thread records that carry
// a test argument, and bounded waits. Waits poll without timing anything: a test that never
// sees its condition fails after about two minutes instead of hanging.
#ifndef TCORE_SUPPORT_H
#define TCORE_SUPPORT_H

#include "tests/unit/common/thread_waits.h"
#include "tests/unit/common/vm_world.h"
#include "engine/ooInterpreter.h"
#include "memory/ooMemory.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// What dispatching opcode does for native code that stands in for a running Java thread: while
// the live entry is the suspend check, the thread checks in there.
inline void CheckInAtDispatch(ooThreadUnix* thread, u8 opcode) {
  if (__atomic_load_n(&sDispatchTable[opcode], __ATOMIC_RELAXED) == sSuspendCheckEntry) {
    ooThread::CheckSuspendAndException(thread);
  }
}

// "ThreadQueue::Lock" and the primordial record (the test's main thread), once per process.
// Throwables live in the Java heap, which is made here as well, and are instances of the core
// classes. The records here carry test arguments in place of Thread objects, so the class
// world is hidden again once the throwables can be made: no Thread field is ever read.
// A ThreadDeath made while the class world was visible, a global root.
inline ooObject*& TestThreadDeath() {
  static ooObject* sThreadDeath;
  return sThreadDeath;
}

inline void EnsureVMThreads() {
  if (ooThread_GetCurrent()) return;
  ooThreadUnix_InitializePrimordial();
  ooJThread::InitializeMainThread();
  if (ooMemory::sJavaHeap == nullptr && !(ooMemory_InitGlobals() && ooMemory_Startup())) abort();
  LoadTestClassWorld();
  ooException::Initialize();
  TestThreadDeath() = ooMemory_AddGlobalRef(NewTestObject("java/lang/ThreadDeath"));
  ooNameSpace::sInstance = nullptr;
}

// Blocked for good: asleep on every one of twenty looks.
inline bool Settled(int tid) {
  for (int i = 0; i < 20; i++) {
    if (ThreadState(tid) != 'S') return false;
    usleep(1000);
  }
  return true;
}

// A user (non-system) thread on the registry running body(record, argument). Until Java
// objects exist the record's Thread-object word carries the argument to the body.
typedef void (*TestBody)(ooThreadUnix* thread, void* argument);
struct TestThread {
  TestBody body;
  void* argument;
  ooThreadUnix* volatile record;
  volatile int tid;
  volatile int ended;
};

inline void RunTestBody(ooThreadUnix* thread) {
  TestThread* test = (TestThread*)thread->fJavaThread;
  thread->fJavaThread = 0;
  test->tid = thread->fPID;
  test->record = thread;
  test->body(thread, test->argument);
  test->ended = 1;
}

inline bool StartUserThread(TestThread* test, TestBody body, void* argument) {
  test->body = body;
  test->argument = argument;
  test->record = 0;
  test->tid = 0;
  test->ended = 0;
  ooThreadUnix* started = ooThreadUnix::NewJavaThread((ooObject*)test, RunTestBody, -1);
  if (!started) return false;
  ooThreadUnix::Release(started);  // the body stores the record it runs on
  return WaitUntil([&] { return test->record != 0; });
}

// The record of a thread that has ended is gone from the registry once the count is back.
inline bool WaitForThreadCount(i32 count) {
  return WaitUntil([&] {
    ooThreadQueue::Enter();
    i32 now = ooThreadQueue::sThreadCount;
    ooThreadQueue::Leave();
    return now == count;
  });
}

#endif
