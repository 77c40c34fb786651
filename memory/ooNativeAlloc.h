// Native allocation front-ends: the global allocation operators, the malloc-style
// family (also zlib's allocator), system-heap blocks and must-succeed system blocks.
// Before the native heap is ready they use the C library; a free of a pointer that lies
// in no segment of the heap goes back to the C library and is never read as a block.
#ifndef OO_NATIVE_ALLOC_H
#define OO_NATIVE_ALLOC_H

#include "memory/ooMemory.h"
#include "platform/ooTypes.h"

// Throws OutOfMemoryError when the native heap is exhausted.
void* ooMemory_Malloc(u32 size);
// 0 instead of a throw.
void* ooMemory_MallocNoThrow(u32 size);
void ooMemory_Free(void* block);
// Size with header and footer; 0 for null and for blocks the native heap does not hold.
u32 ooMemory_BlockSize(void* block);

// zlib's zalloc and zfree (opaque unused); an item count whose product overflows gives 0.
void* ooMemory_ZAlloc(void* opaque, unsigned items, unsigned size);
void ooMemory_ZFree(void* opaque, void* block);

void* ooMemory_SystemAllocNoThrow(u32 size);
void ooMemory_SystemFree(void* block);
void* ooMemory_AllocSystemChunk(u32 size);
// A system chunk that must exist: without one the process ends with status 1.
void* ooMemory_AllocSystemBlock(u32 size);
void ooMemory_FreeSystemBlock(void* chunk);

// Accounting of a native-heap block in a category of ooMemory::sNativeUsage.
void ooMemory_AddNativeUsage(ooNativeCategory category, void* block);
void ooMemory_RemoveNativeUsage(ooNativeCategory category, void* block);

#endif
