// Machine facts from /proc-format files, and the one-shot alarm timer.
#include "platform/ooPlatformInfo.h"

#include "tests/unit/files/ooTestSupport.h"

#include <gtest/gtest.h>
#include <sys/time.h>

namespace {

// Small texts in the layout of /proc/stat and /proc/cpuinfo are written to one temporary file,
// which is rewritten for each case, and the parsers are run on it. A missing file is tried on both
// parsers. The alarm is checked by reading back the process's ITIMER_REAL timer, without waiting
// for it to fire.
TEST(PlatformInfoTest, ProcessorsAreCountedFromTheirOwnLines) {
  TempDir dir;
  struct Case {
    const char* text;
    u32 expected;
  } cases[] = {
      {"cpu  10 20 30\ncpu0 1 2 3\ncpu1 1 2 3\ncpu2 1 2 3\ncpu3 1 2 3\nintr 5\nctxt 6\n", 4},
      {"cpu  10 20 30\nintr 5\n", 1},  // only the summary line: at least one
      {"cpu0 1\n", 1},
      {"", 1},
  };
  for (const Case& c : cases) {
    WriteFileText(dir / "stat", c.text);
    EXPECT_EQ(ooPlatform_CountCPUsInFile((dir / "stat").c_str()), c.expected) << c.text;
  }
  EXPECT_EQ(ooPlatform_CountCPUsInFile((dir / "missing").c_str()), 1u);
  EXPECT_GE(ooPlatform_GetCPUCount(), 1u);
  EXPECT_EQ(ooPlatform_GetCPUCount(), ooPlatform_CountCPUsInFile("/proc/stat"));
}

TEST(PlatformInfoTest, ProcessorSpeedIsReadInKilohertz) {
  TempDir dir;
  // The figure in the text is in megahertz and the result in kilohertz, so 2394.560 becomes
  // 2394560. A text without a speed line gives 0.
  struct Case {
    const char* text;
    u64 expected;
  } cases[] = {
      {"processor\t: 0\nmodel name\t: x\ncpu MHz\t\t: 2394.560\ncache size\t: 4096 KB\n", 2394560},
      {"processor\t: 0\nclock           : 1000.000MHz\n", 1000000},
      {"processor\t: 0\nbogomips\t: 4800.00\n", 0},
  };
  for (const Case& c : cases) {
    WriteFileText(dir / "cpuinfo", c.text);
    EXPECT_EQ(ooPlatform_ReadCPUSpeedFromFile((dir / "cpuinfo").c_str()), c.expected) << c.text;
  }
  EXPECT_EQ(ooPlatform_ReadCPUSpeedFromFile((dir / "missing").c_str()), 0u);
}

TEST(PlatformInfoTest, AlarmIsArmedOnceAndDisarmed) {
  // The argument is in milliseconds: 100000 is 100 seconds, far enough away that no SIGALRM
  // arrives during the test.
  ooPlatform_SetAlarm(100000);
  struct itimerval timer;
  ASSERT_EQ(getitimer(ITIMER_REAL, &timer), 0);
  EXPECT_GT(timer.it_value.tv_sec, 0);
  EXPECT_LE(timer.it_value.tv_sec, 100);
  EXPECT_EQ(timer.it_interval.tv_sec, 0);  // one-shot
  EXPECT_EQ(timer.it_interval.tv_usec, 0);
  // An alarm left armed would later send SIGALRM, whose default action ends the process.
  ooPlatform_SetAlarm(0);
  ASSERT_EQ(getitimer(ITIMER_REAL, &timer), 0);
  EXPECT_EQ(timer.it_value.tv_sec, 0);
  EXPECT_EQ(timer.it_value.tv_usec, 0);
}

}  // namespace
