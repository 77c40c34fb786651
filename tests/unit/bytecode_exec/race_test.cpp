// Many threads run the same unquickened instructions at once: whichever thread rewrites an
// instruction, every thread computes with the right operands.
#include <string>

#include "bytecode_exec_support.h"
#include "tests/unit/common/thread_waits.h"
#include "threads/ooThread.h"
#include "threads/ooThreadRecord.h"

namespace {

class RaceTest : public BytecodeTest {};

const int kThreads = 8;
const int kRounds = 3;

struct Racer {
  int seed;
  volatile int done;
  i64 results[2 * kRounds];
  std::string failure;  // the first throw, "" when none
};

volatile int sGo;

void race(ooThreadUnix* thread, void* argument) {
  Racer* racer = (Racer*)argument;
  while (__atomic_load_n(&sGo, __ATOMIC_ACQUIRE) == 0) ooThread_Yield();
  // Even seeds run the copies in one order, odd ones in the other.
  const char* order[2] = {"first", "second"};
  if (racer->seed & 1) std::swap(order[0], order[1]);
  for (int round = 0; round < kRounds; round++) {
    for (int k = 0; k < 2; k++) {
      JavaResult result = CallStatic("bx/Race", order[k], "(I)J", racer->seed);
      if (result.Threw() && racer->failure.empty()) racer->failure = result.Thrown();
      racer->results[2 * round + k] = result.Threw() ? -1 : result.fValue.fValue.fLong;
    }
  }
  __atomic_store_n(&racer->done, 1, __ATOMIC_RELEASE);
}

TEST_F(RaceTest, ThreadsQuickeningTheSameInstructionsAllComputeRight) {
  ASSERT_NE(JavaClass("bx/Race"), nullptr);
  // Static: a thread that outlives a failed wait still has its record.
  static Racer racers[kThreads];
  for (int i = 0; i < kThreads; i++) {
    racers[i].seed = 100 + i;
    racers[i].done = 0;
    ASSERT_NE(ooThreadUnix::NewSystemThread(race, &racers[i], "racer", -1, true), nullptr);
  }
  // The racers may stop the world (allocation): this thread waits outside MustComplete.
  int levels = ooThread_ReleaseMustComplete();
  __atomic_store_n(&sGo, 1, __ATOMIC_RELEASE);
  bool allDone = WaitUntil([] {
    for (Racer& racer : racers) {
      if (__atomic_load_n(&racer.done, __ATOMIC_ACQUIRE) == 0) return false;
    }
    return true;
  });
  ooThread_RestoreMustComplete(levels);
  ASSERT_TRUE(allDone);
  for (Racer& racer : racers) {
    i64 expected = 6 * racer.seed + 14 + ((racer.seed & 1) == 0 ? 30 : 20);
    EXPECT_EQ(racer.failure, "") << "seed " << racer.seed;
    for (i64 result : racer.results) EXPECT_EQ(result, expected) << "seed " << racer.seed;
  }
}

}  // namespace
