// Replays inputs through a fuzz target without libFuzzer: each argument is an input file, a
// directory of input files, or @list (a file naming one input per line). LLVMFuzzerInitialize
// runs first when the target has one. The checking build links every target with this driver,
// so CTest replays the seeds and saved crashes under the sanitizers of that build.
#include <dirent.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

// The whole file in a block of exactly its size from the C library (so that a read past its
// end is reported, and the VM's own heaps never hold the driver's data); 0 when unreadable.
uint8_t* readFile(const std::string& path, size_t* outSize) {
  FILE* file = fopen(path.c_str(), "rb");
  if (file == 0) return 0;
  size_t size = 0;
  uint8_t* data = (uint8_t*)malloc(1);
  uint8_t buffer[65536];
  size_t got;
  while (data != 0 && (got = fread(buffer, 1, sizeof(buffer), file)) > 0) {
    uint8_t* grown = (uint8_t*)realloc(data, size + got);
    if (grown == 0) {
      free(data);
      data = 0;
      break;
    }
    memcpy(grown + size, buffer, got);
    data = grown;
    size += got;
  }
  if (data != 0 && ferror(file) != 0) {
    free(data);
    data = 0;
  }
  fclose(file);
  *outSize = size;
  return data;
}

void collect(const std::string& argument, std::vector<std::string>* inputs) {
  if (argument.size() > 1 && argument[0] == '@') {
    FILE* list = fopen(argument.c_str() + 1, "r");
    if (list == 0) {
      fprintf(stderr, "replay: cannot open list %s\n", argument.c_str() + 1);
      exit(2);
    }
    // One input or several separated by commas (libFuzzer's -seed_inputs form) per line.
    std::string text;
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof(chunk), list)) > 0) text.append(chunk, got);
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find_first_of(",\r\n", start);
      if (end == std::string::npos) end = text.size();
      if (end > start) collect(text.substr(start, end - start), inputs);
      start = end + 1;
    }
    fclose(list);
    return;
  }
  struct stat info;
  if (stat(argument.c_str(), &info) != 0) {
    fprintf(stderr, "replay: no such input %s\n", argument.c_str());
    exit(2);
  }
  if (!S_ISDIR(info.st_mode)) {
    inputs->push_back(argument);
    return;
  }
  DIR* directory = opendir(argument.c_str());
  if (directory == 0) {
    fprintf(stderr, "replay: cannot list %s\n", argument.c_str());
    exit(2);
  }
  std::vector<std::string> names;
  while (struct dirent* entry = readdir(directory)) {
    if (entry->d_name[0] != '.') names.push_back(entry->d_name);
  }
  closedir(directory);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) collect(argument + "/" + name, inputs);
}

// libFuzzer's checks whether the running input has used up its time; here nothing.
void alarmHandler(int signal, siginfo_t* info, void* context) {}

}  // namespace

int main(int argc, char** argv) {
  // The list is made before the target starts its VM, whose heaps then serve operator new.
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; i++) {
    if (argv[i][0] == '-' && argv[i][1] != 0) continue;  // libFuzzer options are ignored here
    collect(argv[i], &inputs);
  }
  if (inputs.empty()) {
    fprintf(stderr, "replay: no inputs\n");
    return 2;
  }
  if (LLVMFuzzerInitialize != 0) LLVMFuzzerInitialize(&argc, &argv);
  // As libFuzzer's -timeout does, a periodic timer and its handler are set after the target's
  // start-up (here with a period no replay reaches), and the alarm comes while inputs run:
  // here once before every input after the first.
  struct sigaction alarm;
  memset(&alarm, 0, sizeof alarm);
  alarm.sa_sigaction = alarmHandler;
  alarm.sa_flags = SA_SIGINFO;
  sigaction(SIGALRM, &alarm, 0);
  struct itimerval timer = {{3600, 0}, {3600, 0}};
  setitimer(ITIMER_REAL, &timer, 0);
  bool first = true;
  for (const std::string& path : inputs) {
    if (!first) raise(SIGALRM);
    first = false;
    size_t size;
    uint8_t* data = readFile(path, &size);
    if (data == 0) {
      fprintf(stderr, "replay: cannot read %s\n", path.c_str());
      return 2;
    }
    fprintf(stderr, "replay: %s\n", path.c_str());
    LLVMFuzzerTestOneInput(data, size);
    free(data);
  }
  fprintf(stderr, "replay: %u inputs\n", (unsigned)inputs.size());
  return 0;
}
