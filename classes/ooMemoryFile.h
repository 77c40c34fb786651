// Files held in memory: the embedded class archive "System.qar". The table has room for
// one entry; registering more is refused.
#ifndef OO_MEMORY_FILE_H
#define OO_MEMORY_FILE_H

#include "platform/ooTypes.h"

// False when the table is full.
bool ooMemoryFile_Register(const u8* data, u32 size, const char* name);
// Registers the archive embedded in the executable under "System.qar".
void ooMemoryFile_RegisterSystemArchive();
// The index-th entry, advancing the index; 0 after the last.
const u8* ooMemoryFile_Next(int* index, u32* outSize, const char** outName);

#endif
