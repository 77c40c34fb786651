// Fuzz target of the QAR reader: any bytes, opened from memory and from a file, then every
// entry looked up and loaded as a class and as a resource (into new and reused buffers),
// counted, named and claimed. The reader must refuse or read them without leaving its data.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "classes/ooQARReader.h"

namespace {

void IgnoreName(void* context, const char* name) { ++*static_cast<int*>(context); }

void Exercise(ooQARReader* reader) {
  char path[2100];
  u8* reused = 0;
  u32 reusedCapacity = 0;
  for (i32 p = 0; p < reader->fPackageCount; p++) {
    const ooQARPackage* package = &reader->fPackages[p];
    for (i32 r = 0; r < package->fCount; r++) {
      const char* name = package->fFirst[r].fName;
      if (package->fName[0] != 0) {
        size_t packageLength = strlen(package->fName);
        size_t nameLength = strlen(name);
        if (packageLength + nameLength + 2 > sizeof path) continue;
        memcpy(path, package->fName, packageLength);
        path[packageLength] = '\\';
        memcpy(path + packageLength + 1, name, nameLength + 1);
      } else {
        strcpy(path, name);
      }
      reader->FindEntry(path, 1);
      for (int kind = 0; kind < 2; kind++) {
        u8* data = 0;
        u32 capacity = 0;
        if (reader->LoadEntry(path, &data, &capacity, kind == 1)) {
          if (kind == 1 && ooQARReader_ClaimImage(data, capacity) != reader) abort();
          data[capacity] = 0;
          delete[] data;
        }
        u32 length = reusedCapacity;
        u8* target = reused;
        if (reader->LoadEntry(path, &target, &length, kind == 1) && target != reused) {
          delete[] reused;
          reused = target;
          reusedCapacity = length;
        }
      }
    }
  }
  delete[] reused;
  int visited = 0;
  for (int mode = 1; mode <= 3; mode++) {
    if (reader->VisitNames(mode, IgnoreName, &visited) != reader->Count(mode)) abort();
  }
}

const char* ScratchFile() {
  static char path[64];
  if (path[0] == 0) {
    strcpy(path, "/tmp/qarfuzzXXXXXX");
    int fd = mkstemp(path);
    if (fd < 0) abort();
    close(fd);
  }
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ooQARReader reader;
  reader.OpenMemory(data, (u32)size);
  if (reader.fOk) Exercise(&reader);
  reader.Close();

  const char* path = ScratchFile();
  FILE* f = fopen(path, "wb");
  if (f == 0) abort();
  fwrite(data, 1, size, f);
  fclose(f);
  reader.OpenFile(path);
  if (reader.fOk) Exercise(&reader);
  reader.Close();
  return 0;
}
