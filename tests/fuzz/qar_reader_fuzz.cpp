// Fuzz target of the QAR reader: any bytes, opened from memory and from a file, then every
// entry looked up and loaded as a class and as a resource (into new and reused buffers),
// counted, named and claimed. The reader must refuse or read them without leaving its data.
// Input starting with 'T' (format 1) or 't' (format 0) carries its TOC uncompressed:
// "T", u16 TOC length, the TOC text, then the entries; the target deflates the TOC and builds
// the archive around it, so that mutations reach the TOC's structure.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <zlib.h>

#include <string>

#include "classes/ooQARReader.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "tests/fuzz/fuzz_process.h"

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

void PutBE32(std::string* out, u32 value) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back((char)(value >> shift));
}

// The archive of a TOC-mode input, or "" when the input is too short for its TOC length.
std::string BuildArchive(const uint8_t* data, size_t size) {
  if (size < 3) return "";
  u32 tocLength = (u32)data[1] << 8 | data[2];
  if (size - 3 < tocLength) return "";
  const uint8_t* toc = data + 3;
  const uint8_t* body = toc + tocLength;
  size_t bodyLength = size - 3 - tocLength;
  // One stream for the whole run: its large blocks are made once (the sanitizer's runtime
  // under the emulator fails a check when it gives large blocks back).
  static z_stream stream;
  static bool ready;
  if (!ready) {
    if (deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) abort();
    ready = true;
  } else if (deflateReset(&stream) != Z_OK) {
    abort();
  }
  std::string packed(deflateBound(&stream, tocLength) + 16, '\0');
  stream.next_in = const_cast<uint8_t*>(toc);
  stream.avail_in = tocLength;
  stream.next_out = (Bytef*)&packed[0];
  stream.avail_out = (uInt)packed.size();
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) abort();
  packed.resize(stream.total_out);
  std::string archive;
  PutBE32(&archive, data[0] == 'T' ? kQARMagicVersion1 : kQARMagicVersion0);
  PutBE32(&archive, (u32)(12 + bodyLength));
  PutBE32(&archive, tocLength);
  archive.append((const char*)body, bodyLength);
  archive += packed;
  return archive;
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

// The VM's heaps, as at start-up: inflating needs the Java heap (its lock).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  char* arguments[] = {(char*)"quirn", FUZZ_NATIVE_HEAP_OPTIONS, 0};
  PrepareFuzzHeaps();
  ooOptions::EarlyPass(&ooOptions::sInstance, 3, arguments);
  if (ooMemory_InitGlobals() != 1 || ooMemory_Startup() != 1) abort();
  CheckFuzzHeaps();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  std::string built;
  if (size > 0 && (data[0] == 'T' || data[0] == 't')) {
    built = BuildArchive(data, size);
    if (built.empty()) return 0;
    data = (const uint8_t*)built.data();
    size = built.size();
  }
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
