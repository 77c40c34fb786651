// System chunks: the memory the heaps are made of, from the host's allocation hook or malloc.
// A chunk is a 32-bit header holding its total size (requested + 4) followed by the caller's
// bytes; callers get the address after the header and give back exactly that address.
#ifndef OO_SYSMEM_H
#define OO_SYSMEM_H

#include "platform/ooTypes.h"

enum { kSysMemHeaderSize = 4 };

// The caller's bytes of a new chunk, or 0. Logged with -verbose:sysmem.
void* ooSysMem_AllocateChunk(u32 size);
// Returns a chunk (0 is ignored). Logged with -verbose:sysmem.
void ooSysMem_DisposeChunk(void* address);
// Total size, headers included, of all live chunks.
u32 ooSysMem_GetTotal();

// Opens the system-memory log: the file named by QUIRN_SYSMEM_FILE, else stdout.
void ooSysMem_OpenLog();
// Closes the log; the next logged call opens it again.
void ooSysMem_CloseLog();

// Virtual regions. Flags: kRegionReserve maps the length without access at the hint,
// kRegionCommit gives the region the protection (kRegionRead, kRegionWrite);
// kRegionDecommit removes all access, kRegionRelease unmaps.
enum {
  kRegionCommit = 1,
  kRegionDecommit = 2,
  kRegionReserve = 4,
  kRegionRelease = 8,
  kRegionRead = 2,
  kRegionWrite = 4,
};
void* ooSysMem_ReserveRegion(void* hint, u32 length, u32 flags, u32 protection);
i32 ooSysMem_ReleaseRegion(void* address, u32 length, u32 flags);

#endif
