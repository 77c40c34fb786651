// Process profiler. A stat line's name is everything between the first '(' and the last ')':
// names may hold blanks and parentheses.
#include "platform/ooProcessProfiler.h"

#include "platform/ooFormat.h"
#include "platform/ooTime.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Measures CPU time per thread as the difference between two passes over /proc. The start pass
// fills a heap-allocated sample with tick counts, and the stop pass finds the same threads again
// by id and name and stores how far each counter moved. Both passes share one walk and one parser,
// with the start flag choosing between append and compare. Stop then sorts the entries, matches
// them against the VM's thread list, prints the table with its sums and frees the sample, so a
// sample serves one start and one stop.
const char kRule[] = "==============================================================";

// One line in the C library's formats (floating conversions), written where the VM's output goes.
void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats first and passes the result on as an argument of "%s", so a percent sign in a thread
// name is not taken as a conversion. Text beyond 255 characters is cut.
void say(const char* format, ...) {
  char line[256];
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(line, sizeof(line), format, arguments);
  va_end(arguments);
  ooFormat_printf("%s", line);
}

// A zero whole gives 0 rather than a division by zero, as when no thread used a tick between the
// samples.
double percent(u64 part, u64 whole) { return whole == 0 ? 0.0 : 100.0 * (double)part / (double)whole; }

void sampleProcesses(ooProcessSample* sample, bool start) {
  DIR* proc = opendir("/proc");
  if (proc == 0) return;
  // The longest path needs 6 + 255 + 6 + 255 + 5 characters and the terminator, 528 bytes.
  char path[600];  // two directory names of up to 255 bytes each
  for (dirent* process = readdir(proc); process != 0; process = readdir(proc)) {
    if (process->d_name[0] < '0' || process->d_name[0] > '9') continue;
    snprintf(path, sizeof(path), "/proc/%s/task", process->d_name);
    DIR* tasks = opendir(path);
    // Without a readable task directory the process is sampled as one entry from its own stat
    // file. If it has exited meanwhile, that read fails too and the process is skipped.
    if (tasks == 0) {
      snprintf(path, sizeof(path), "/proc/%s/stat", process->d_name);
      ooProcessProfiler_ReadThreadStat(sample, path, start);
      continue;
    }
    for (dirent* task = readdir(tasks); task != 0; task = readdir(tasks)) {
      if (task->d_name[0] < '0' || task->d_name[0] > '9') continue;
      snprintf(path, sizeof(path), "/proc/%s/task/%s/stat", process->d_name, task->d_name);
      ooProcessProfiler_ReadThreadStat(sample, path, start);
    }
    closedir(tasks);
  }
  closedir(proc);
}

// Compares kernel thread ids, the same ids the task directories are named by. The caller must be
// inside ooThreadQueue::Enter while it walks the list and uses the result.
ooThreadUnix* findVMThread(i32 id) {
  for (ooThreadUnix* thread = ooThreadQueue::sAllThreads.fHead; thread != 0; thread = thread->fThreadQueue_next) {
    if (thread->fPID == id) return thread;
  }
  return 0;
}

}  // namespace

void ooProcessProfiler_ReadStatTotals(u64* outUser, u64* outSystem, u64* outIdle) {
  *outUser = *outSystem = *outIdle = 0;
  FILE* file = fopen("/proc/stat", "r");
  if (file == 0) return;
  char line[512];
  while (fgets(line, sizeof(line), file) != 0) {
    // The blank after "cpu" selects the line summed over all processors and passes over "cpu0",
    // "cpu1" and so on.
    if (strncmp(line, "cpu ", 4) != 0) continue;
    // Zeroed beforehand because sscanf leaves a variable untouched when the line has fewer
    // columns.
    unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0;
    sscanf(line + 4, "%llu %llu %llu %llu %llu %llu %llu", &user, &nice, &system, &idle, &iowait, &irq, &softirq);
    *outUser = user + nice;
    *outSystem = system + iowait + irq + softirq;
    *outIdle = idle;
    break;
  }
  fclose(file);
}

bool ooProcessProfiler_ParseStat(ooProcessSample* sample, const char* text, bool start) {
  if (strlen(text) < 80) return false;
  int id;
  const char* open = strchr(text, '(');
  const char* close = strrchr(text, ')');
  if (sscanf(text, "%d", &id) != 1 || open == 0 || close == 0 || close < open) return false;
  char state;
  unsigned long long field[27];
  // Scanning resumes after the last ')', so blanks in the name cannot shift the columns. All 28
  // conversions must succeed: with id and name they make the 30 fields required below. A tpgid of
  // -1 still converts, since %llu accepts a minus sign.
  int parsed = sscanf(close + 1,
                      " %c %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu "
                      "%llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu",
                      &state, &field[0], &field[1], &field[2], &field[3], &field[4], &field[5], &field[6],
                      &field[7], &field[8], &field[9], &field[10], &field[11], &field[12], &field[13], &field[14],
                      &field[15], &field[16], &field[17], &field[18], &field[19], &field[20], &field[21],
                      &field[22], &field[23], &field[24], &field[25], &field[26]);
  // id and name, then state, ppid, pgrp, session, tty, tpgid, flags, four fault counts, utime, stime.
  if (parsed < 0 || parsed + 2 < 30) return false;
  char name[kProcessStatNameLength + 1];
  u32 length = (u32)(close - open - 1);
  if (length > kProcessStatNameLength) length = kProcessStatNameLength;
  memcpy(name, open + 1, length);
  name[length] = 0;
  // field[0] is ppid, the fourth column of the line, so utime, the fourteenth, is field[10] and
  // stime is field[11].
  u64 user = field[10];
  u64 system = field[11];
  if (start) {
    // A full table drops further threads but still reports the line as parsed. The stop pass finds
    // no entry for them, so they are missing from the report.
    if (sample->fUsed >= kProcessSampleEntries) return true;
    ooProcessEntry* entry = &sample->fEntries[sample->fUsed++];
    entry->fID = id;
    memcpy(entry->fName, name, length + 1);
    entry->fUser = user;
    entry->fSystem = system;
    return true;
  }
  // The name is compared as well as the id, so an id reused by a differently named thread yields
  // no delta. Threads born after the start match nothing, and entries whose thread has ended keep
  // the zero deltas from calloc.
  for (u32 i = 0; i < sample->fUsed; i++) {
    ooProcessEntry* entry = &sample->fEntries[i];
    if (entry->fID != id || strcmp(entry->fName, name) != 0) continue;
    // The counters are unsigned, so a smaller second reading is clamped to 0 instead of wrapping
    // to a huge delta.
    entry->fUserDelta = user >= entry->fUser ? user - entry->fUser : 0;
    entry->fSystemDelta = system >= entry->fSystem ? system - entry->fSystem : 0;
  }
  return true;
}

bool ooProcessProfiler_ReadThreadStat(ooProcessSample* sample, const char* path, bool start) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char text[800];
  // Leaves the last byte free for the terminator. The length check below also catches a failed
  // read, which returns -1.
  ssize_t length = read(fd, text, 799);
  close(fd);
  if (length < 80) return false;
  text[length] = 0;
  return ooProcessProfiler_ParseStat(sample, text, start);
}

// The start reads the machine totals before it walks the threads, and Stop reads them after its
// walk, so the totals span both walks.
ooProcessSample* ooProcessProfiler_Sample(ooProcessSample* sample, bool start) {
  if (start) {
    sample = (ooProcessSample*)calloc(1, sizeof(ooProcessSample));
    if (sample == 0) return 0;
    ooProcessProfiler_ReadStatTotals(&sample->fTotals[0], &sample->fTotals[1], &sample->fTotals[2]);
    sample->fStartTime = ooTime_CurrentTimeMillis();
  }
  if (sample != 0) sampleProcesses(sample, start);
  return sample;
}

ooProcessSample* ooProcessProfiler_Start() { return ooProcessProfiler_Sample(0, true); }

void ooProcessProfiler_Discard(ooProcessSample* sample) { free(sample); }

// Compares instead of subtracting, because a 64-bit difference need not fit the int that qsort
// expects.
int ooProcessProfiler_CompareDelta(const void* a, const void* b) {
  const ooProcessEntry* left = (const ooProcessEntry*)a;
  const ooProcessEntry* right = (const ooProcessEntry*)b;
  u64 l = left->fUserDelta + left->fSystemDelta;
  u64 r = right->fUserDelta + right->fSystemDelta;
  return l > r ? -1 : l < r ? 1 : 0;
}

void ooProcessProfiler_Stop(ooProcessSample* sample) {
  if (sample == 0) return;
  ooProcessProfiler_Sample(sample, false);
  i64 now = ooTime_CurrentTimeMillis();
  u64 totals[3];
  ooProcessProfiler_ReadStatTotals(&totals[0], &totals[1], &totals[2]);
  // Sorts the whole array, unused zero entries included. Afterwards used entries with no delta may
  // lie anywhere among the unused ones, so fUsed is no longer a bound and the loops below visit
  // all 400 slots.
  qsort(sample->fEntries, kProcessSampleEntries, sizeof(ooProcessEntry), ooProcessProfiler_CompareDelta);
  // Percentages in the table are shares of the ticks gathered here, not of elapsed time: a thread
  // with 30 of 120 ticks shows 25%. The main thread's id equals the process id, which is how the
  // VM's own stat name is found.
  u64 denominator = 0;
  const char* vmName = "";
  i32 vmID = (i32)getpid();
  for (u32 i = 0; i < kProcessSampleEntries; i++) {
    denominator += sample->fEntries[i].fUserDelta + sample->fEntries[i].fSystemDelta;
    if (sample->fEntries[i].fID == vmID) vmName = sample->fEntries[i].fName;
  }
  say("%s\n", kRule);
  say("===================== TOTAL TIME ELAPSED : %0.6f secs\n", (double)(now - sample->fStartTime) / 1000.0);
  say("%s\n", kRule);
  say("%s\n", "   PID USER  SYS OSPR JPR   TYPE PROCESS/THREAD NAME ");
  u64 javaUser = 0, javaSystem = 0, foreignUser = 0, foreignSystem = 0, otherUser = 0, otherSystem = 0;
  // Held over the whole loop, because findVMThread walks the shared list and the record it returns
  // is read while the row is built.
  ooThreadQueue::Enter();
  for (u32 i = 0; i < kProcessSampleEntries; i++) {
    ooProcessEntry* entry = &sample->fEntries[i];
    if (entry->fID == 0 || entry->fUserDelta + entry->fSystemDelta == 0) continue;
    ooThreadUnix* thread = findVMThread(entry->fID);
    // A thread missing from the VM's list but carrying the main thread's stat name is counted as a
    // foreign pthread; the rest go to other processes.
    bool likeVM = vmName[0] != 0 && strcmp(entry->fName, vmName) == 0;
    char name[101];
    char priority[8];
    const char* type;
    if (thread != 0) {
      ooString* threadName = ooJThread::GetName(thread);
      if (threadName != 0) {
        ooFormat_snprintf(name, sizeof(name), "%S", threadName);
      } else {
        snprintf(name, sizeof(name), "%s", thread->fNameText != 0 ? thread->fNameText : entry->fName);
      }
      snprintf(priority, sizeof(priority), "%2.0d", thread->fJavaPriority);
      type = "  quirn";
      javaUser += entry->fUserDelta;
      javaSystem += entry->fSystemDelta;
    } else {
      snprintf(name, sizeof(name), "%s", likeVM ? "*native pthread*" : entry->fName);
      snprintf(priority, sizeof(priority), "--");
      if (likeVM) {
        type = "pthread";
        foreignUser += entry->fUserDelta;
        foreignSystem += entry->fSystemDelta;
      } else {
        type = "       ";
        otherUser += entry->fUserDelta;
        otherSystem += entry->fSystemDelta;
      }
    }
    errno = 0;
    int nice = getpriority(PRIO_PROCESS, (id_t)entry->fID);
    char osPriority[8];
    // Zero needs its own branch, since "%4.0d" prints only blanks for the value 0.
    if (nice == 0) {
      snprintf(osPriority, sizeof(osPriority), "   0");
    } else if (nice == -1) {
      snprintf(osPriority, sizeof(osPriority), "----");
    } else {
      snprintf(osPriority, sizeof(osPriority), "%4.0d", nice);
    }
    say("%6d %3.0f%% %3.0f%% %s %s %s %s\n", entry->fID, percent(entry->fUserDelta, denominator),
        percent(entry->fSystemDelta, denominator), osPriority, priority, type, name);
  }
  ooThreadQueue::Leave();
  say("%s\n", kRule);
  say("Total user time spent in java threads       : %3.0f%%\n", percent(javaUser, denominator));
  say("Total system time spent in java threads     : %3.0f%%\n", percent(javaSystem, denominator));
  say("Total user time spent in foreign pthreads   : %3.0f%%\n", percent(foreignUser, denominator));
  say("Total system time spent in foreign pthreads : %3.0f%%\n", percent(foreignSystem, denominator));
  say("Total user time spent in other processes    : %3.0f%%\n", percent(otherUser, denominator));
  say("Total system time spent in other processes  : %3.0f%%\n", percent(otherSystem, denominator));
  say("%s\n", kRule);
  // These shares are of machine time, idle included: deltas of 20 user, 10 system and 70 idle
  // print as 20%, 10% and 70%.
  u64 user = totals[0] - sample->fTotals[0];
  u64 system = totals[1] - sample->fTotals[1];
  u64 idle = totals[2] - sample->fTotals[2];
  u64 sum = user + system + idle;
  say("Total user time                             : %3.0f%%\n", percent(user, sum));
  say("Total system time                           : %3.0f%%\n", percent(system, sum));
  say("Total idle time                             : %3.0f%%\n", percent(idle, sum));
  say("%s\n", kRule);
  // The caller's pointer is dead from here on and must not go to Discard as well.
  free(sample);
}
