// Fuzz target of the JAR reader: any bytes as a ZIP, opened from memory or from a file, its
// every entry read (stored or inflated) and a few lookups made by name. The reader must build
// its index or refuse the archive, and read each entry or fail it, never reading or writing
// outside what it was given or allocated.
// Input: an options byte (bit 0: through a file, else in memory), then the archive.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "classes/ooJarDirectory.h"
#include "classes/ooJarFile.h"
#include "classes/ooNameSpace.h"
#include "tests/fuzz/fuzz_world.h"
#include "engine/ooException.h"
#include "memory/ooMemory.h"
#include "options/ooOptions.h"
#include "platform/ooThreadUnix.h"
#include "threads/ooThread.h"
#include "threads/ooThreadQueue.h"

namespace {

ooNameSpace* sNameSpace;
char sPath[] = "/tmp/quirn-jar-fuzz-XXXXXX";

void ReadEverything(ooJarFile* file) {
  if (!file->EnsureLoaded()) return;
  ooJarDirectory* directory = file->fDirectory;
  for (u32 i = 0; i < directory->RecordCount(); i++) {
    const u32* record = directory->fRecords + 3 * i;
    if (ooJarRecord_IsPackage(record)) continue;
    u8* data = 0;
    u32 length = 0;
    if (directory->ReadEntry(record, &length, &data) == 0) delete[] data;
  }
  // Lookups by name walk the records and normalise the path.
  const char* names[] = {"a/b/C", "Foo", "META-INF/MANIFEST.MF", "/x/../y/./z.txt", "!$*01"};
  for (const char* name : names) {
    u8 small[16];
    u8* data = small;
    u32 length = sizeof small;
    if (file->LoadClass(name, &length, &data) == 0 && data != small) delete[] data;
    data = 0;
    length = 0;
    if (file->ReadEntry(name, &length, &data, true) == 0) delete[] data;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  sNameSpace = StartFuzzWorld("-Xmx200M");
  ooJarFile::Startup();
  int fd = mkstemp(sPath);
  if (fd < 0) abort();
  close(fd);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GuardFuzzAlarm();
  if (size < 1) return 0;
  bool throughFile = (data[0] & 1) != 0;
  u32 length = (u32)(size - 1);
  // The archive in a block of exactly its size.
  u8* bytes = new u8[length > 0 ? length : 1];
  memcpy(bytes, data + 1, length);
  ooJarFile file;
  memset(&file, 0, sizeof file);
  if (throughFile) {
    FILE* out = fopen(sPath, "wb");
    if (out == 0) abort();
    if (length > 0 && fwrite(bytes, 1, length, out) != length) abort();
    fclose(out);
    file.Open(sPath, sNameSpace, true);
  } else {
    file.OpenMemory(bytes, length, sNameSpace, 0);
  }
  ReadEverything(&file);
  file.Close();
  delete[] bytes;
  return 0;
}
