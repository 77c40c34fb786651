// Machine facts from /proc. A line "cpuN ..." of /proc/stat stands for one processor;
// the summary line "cpu  ..." (a blank after "cpu") does not.
#include "platform/ooPlatformInfo.h"

#include <stdio.h>
#include <string.h>
#include <sys/time.h>

static u32 sCPUCount;  // 0 until counted

u32 ooPlatform_CountCPUsInFile(const char* path) {
  FILE* file = fopen(path, "r");
  if (file == 0) return 1;
  u32 count = 0;
  bool lineStart = true;
  char line[256];
  while (fgets(line, sizeof line, file) != 0) {
    // A line longer than the buffer arrives in pieces; only a line's first piece counts.
    if (lineStart && strncmp(line, "cpu", 3) == 0 && line[3] != ' ' && line[3] != '\t' && line[3] != '\n' &&
        line[3] != 0)
      count++;
    lineStart = strchr(line, '\n') != 0;
  }
  fclose(file);
  return count > 0 ? count : 1;
}

u32 ooPlatform_GetCPUCount() {
  u32 count = __atomic_load_n(&sCPUCount, __ATOMIC_RELAXED);
  if (count == 0) {
    count = ooPlatform_CountCPUsInFile("/proc/stat");
    __atomic_store_n(&sCPUCount, count, __ATOMIC_RELAXED);
  }
  return count;
}

u64 ooPlatform_ReadCPUSpeedFromFile(const char* path) {
  FILE* file = fopen(path, "r");
  if (file == 0) {
    perror("fopen(/proc/cpuinfo)");
    return 0;
  }
  u64 result = 0;
  char line[512];
  while (fgets(line, sizeof line, file) != 0) {
    double megahertz;
    if (sscanf(line, "cpu MHz : %lf", &megahertz) == 1 || sscanf(line, "clock : %lfMHz", &megahertz) == 1) {
      result = (u64)(megahertz * 1000.0);
      break;
    }
  }
  fclose(file);
  return result;
}

u64 ooPlatform_GetCPUSpeed() { return ooPlatform_ReadCPUSpeedFromFile("/proc/cpuinfo"); }

void ooPlatform_SetAlarm(i64 millis) {
  struct itimerval timer;
  memset(&timer, 0, sizeof timer);
  timer.it_value.tv_sec = (time_t)(millis / 1000);
  timer.it_value.tv_usec = (suseconds_t)(millis % 1000) * 1000;
  setitimer(ITIMER_REAL, &timer, 0);
}

u32 ooPlatform_Get1024() { return 1024; }
