// The verifier's arenas: chunks from the malloc-style allocator, chained, handed out in
// 4-byte-rounded zeroed pieces and released together. A reset keeps every chunk; the next
// requests refill them from the first.
#include <string.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "memory/ooNativeAlloc.h"
#include "verifier/ooVerifierInternal.h"

namespace {

const u32 kChunkBytes = 4096;

ooVerifierChunk* newChunk(ooVerifierArena* arena, u32 size) {
  u32 total = sizeof(ooVerifierChunk) + size;
  total = total <= kChunkBytes ? kChunkBytes : (total + kChunkBytes - 1) & ~(kChunkBytes - 1);
  ooVerifierChunk* chunk = (ooVerifierChunk*)ooMemory_Malloc(total);
  chunk->fNext = 0;
  chunk->fSize = total - sizeof(ooVerifierChunk);
  chunk->fUsed = 0;
  arena->fBytes += total;
  return chunk;
}

}  // namespace

void* ooVerifierArena_Alloc(ooVerifierArena* arena, u32 size) {
  // Sizes come from counts the class file gives: a request this large cannot be met anyway.
  if (size > 0x40000000u) ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());
  size = (size + 3) & ~3u;
  if (size == 0) size = 4;
  ooVerifierChunk* chunk = arena->fCurrent;
  while (chunk != 0 && chunk->fSize - chunk->fUsed < size) {
    chunk = chunk->fNext;
    if (chunk != 0) chunk->fUsed = 0;  // a later chunk is reused from its start
  }
  if (chunk == 0) {
    chunk = newChunk(arena, size);
    if (arena->fFirst == 0) {
      arena->fFirst = chunk;
    } else {
      ooVerifierChunk* last = arena->fCurrent;
      while (last->fNext != 0) last = last->fNext;
      last->fNext = chunk;
    }
  }
  arena->fCurrent = chunk;
  u8* piece = (u8*)(chunk + 1) + chunk->fUsed;
  chunk->fUsed += size;
  memset(piece, 0, size);
  return piece;
}

void ooVerifierArena_Reset(ooVerifierArena* arena) {
  arena->fCurrent = arena->fFirst;
  if (arena->fFirst != 0) arena->fFirst->fUsed = 0;
}

void ooVerifierArena_Free(ooVerifierArena* arena) {
  ooVerifierChunk* chunk = arena->fFirst;
  while (chunk != 0) {
    ooVerifierChunk* next = chunk->fNext;
    ooMemory_Free(chunk);
    chunk = next;
  }
  arena->fFirst = arena->fCurrent = 0;
  arena->fBytes = 0;
}
