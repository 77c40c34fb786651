// The memory-file table. It is filled once on the primordial thread during start-up.
#include "classes/ooMemoryFile.h"

#include "launcher/ooSystemArchive.h"

// Registration appends to a fixed array, and ooMemoryFile_Next walks it with an index the caller
// keeps. Entries hold the given pointers without copying, so data and name must outlive the table.
struct ooMemoryFileEntry {
  const u8* fData;
  u32 fSize;
  const char* fName;
};

static const int kMemoryFileSlots = 1;
static u32 sCount;
static ooMemoryFileEntry sEntries[kMemoryFileSlots];

bool ooMemoryFile_Register(const u8* data, u32 size, const char* name) {
  if (sCount >= (u32)kMemoryFileSlots) return false;
  sEntries[sCount].fData = data;
  sEntries[sCount].fSize = size;
  sEntries[sCount].fName = name;
  sCount++;
  return true;
}

void ooMemoryFile_RegisterSystemArchive() {
  // Matching on the data pointer makes a repeated call a no-op.
  for (u32 i = 0; i < sCount; i++) {
    if (sEntries[i].fData == ooSystemArchive_Data) return;
  }
  ooMemoryFile_Register(ooSystemArchive_Data, ooSystemArchive_Size, "System.qar");
}

const u8* ooMemoryFile_Next(int* index, u32* outSize, const char** outName) {
  // Start with *index at 0; at the end it and the outputs stay untouched.
  if (*index < 0 || (u32)*index >= sCount) return 0;
  const ooMemoryFileEntry* entry = &sEntries[(*index)++];
  *outSize = entry->fSize;
  *outName = entry->fName;
  return entry->fData;
}
