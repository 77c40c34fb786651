// The VM's clocks: the offset path of setting the time, the host's time hooks, and the
// monotonic and CPU clocks. Readings are bracketed by the system's own clocks, never timed.
#include "platform/ooTime.h"

#include "platform/ooVMState.h"

#include <gtest/gtest.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <time.h>

namespace {

i64 SystemMillis() {
  struct timeval now;
  gettimeofday(&now, 0);
  return (i64)now.tv_sec * 1000 + now.tv_usec / 1000;
}

i64 MonotonicNanos() {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (i64)now.tv_sec * 1000000000 + now.tv_nsec;
}

class ClockOffsetTest : public ::testing::Test {
 protected:
  // Puts the VM's clock back on the system's clock (an offset of at most a few milliseconds).
  void TearDown() override { ooTime_SetCurrentTimeMillis(SystemMillis()); }
};

TEST_F(ClockOffsetTest, SettingTheTimeMovesOnlyTheVMsWallClock) {
  const i64 hour = 3600000;
  i64 waitBefore = ooTime_WaitClockMillis();
  i64 before = SystemMillis();
  ASSERT_EQ(ooTime_SetCurrentTimeMillis(before + hour), 0);
  i64 after = SystemMillis();
  i64 offset = ooTime_GetClockOffset();
  EXPECT_LE(offset, hour);
  EXPECT_GE(offset, hour - (after - before));

  i64 low = SystemMillis();
  i64 vmNow = ooTime_CurrentTimeMillis();
  i64 high = SystemMillis();
  EXPECT_GE(vmNow, low + offset);
  EXPECT_LE(vmNow, high + offset);

  // The time-out clock and nanoTime stay on the monotonic clock.
  i64 m1 = MonotonicNanos();
  i64 wait = ooTime_WaitClockMillis();
  i64 nanos = ooTime_NanoTime();
  i64 m2 = MonotonicNanos();
  EXPECT_GE(wait, waitBefore);
  EXPECT_GE(wait, m1 / 1000000);
  EXPECT_LE(wait, m2 / 1000000);
  EXPECT_GE(nanos, m1);
  EXPECT_LE(nanos, m2);

  // Setting it again starts from a fresh offset rather than adding to the old one.
  ooTime_SetCurrentTimeMillis(SystemMillis() - hour);
  EXPECT_LE(ooTime_GetClockOffset(), -hour + 1000);
  EXPECT_GE(ooTime_GetClockOffset(), -hour - 1000);
}

struct TimeHost {
  static i64 sHostNow;
  static i64 sSetTo;
  u32 fWords[45];

  TimeHost() {
    memset(fWords, 0, sizeof fWords);
    fWords[kHostWordMagic] = 576;
    fWords[kHostWordGetTime] = (u32)(uintptr_t)&GetTime;
    fWords[kHostWordSetTime] = (u32)(uintptr_t)&SetTime;
    ooVMState_SetHost(fWords);
  }
  ~TimeHost() { ooVMState_SetHost(0); }
  static void GetTime(void* host, i64* outMillis) { *outMillis = sHostNow; }
  static void SetTime(void* host, i64 millis) { sSetTo = millis; }
};
i64 TimeHost::sHostNow;
i64 TimeHost::sSetTo;

TEST_F(ClockOffsetTest, HostHooksOwnTheWallClock) {
  TimeHost host;
  TimeHost::sHostNow = 0x123456789ALL;
  EXPECT_EQ(ooTime_CurrentTimeMillis(), 0x123456789ALL);
  ASSERT_EQ(ooTime_SetCurrentTimeMillis(0x0102030405060708LL), 0);
  EXPECT_EQ(TimeHost::sSetTo, 0x0102030405060708LL);  // 64 bits arrive whole
  EXPECT_EQ(ooTime_GetClockOffset(), 0);
  EXPECT_EQ(ooTime_CurrentTimeMillis(), 0x123456789ALL);

  i64 m1 = MonotonicNanos() / 1000000;
  i64 wait = ooTime_WaitClockMillis();
  EXPECT_GE(wait, m1);
  EXPECT_LE(wait, MonotonicNanos() / 1000000);
}

TEST(ProcessTimeTest, UserTimeMatchesTheProcessUsageInNanoseconds) {
  volatile u32 sink = 0;
  for (u32 i = 0; i < 2000000; i++) sink += i;  // some user time to measure
  struct rusage r1, r2;
  getrusage(RUSAGE_SELF, &r1);
  i64 nanos = ooTime_ProcessUserNanos();
  getrusage(RUSAGE_SELF, &r2);
  EXPECT_GE(nanos, (i64)r1.ru_utime.tv_sec * 1000000000 + (i64)r1.ru_utime.tv_usec * 1000);
  EXPECT_LE(nanos, (i64)r2.ru_utime.tv_sec * 1000000000 + (i64)r2.ru_utime.tv_usec * 1000);
}

}  // namespace
