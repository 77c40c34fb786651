// Interim bridges; see the header. This file includes the engine's headers only, never the
// real object records.
#include "classes/ooClassSeams.h"

#include <malloc.h>
#include <stdlib.h>

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"

static_assert(sizeof(ooClassSeamFrame) == sizeof(ooILinkFrame), "frame storage");

namespace {
struct Usage {
  u32 fBytes;
  u32 fCount;
};
Usage sUsage[kSeamCategoryCount];
}  // namespace

void* ooClassSeam_AllocClass(u32 size, u32 vtable) {
  u32* record = (u32*)calloc(1, size);
  if (record == 0) ooClassSeam_ThrowOutOfMemory(0);
  record[0] = vtable;
  return record;
}

void* ooClassSeam_Malloc(u32 size) {
  void* block = malloc(size);
  if (block == 0) ooClassSeam_ThrowOutOfMemory(0);
  return block;
}

void ooClassSeam_Free(void* block) { free(block); }

void* ooClassSeam_SystemAllocNoThrow(u32 size) { return malloc(size); }

void ooClassSeam_AddNativeUsage(ooClassSeamCategory category, void* block) {
  if (block == 0) return;
  u32 size = malloc_usable_size(block);
  __atomic_add_fetch(&sUsage[category].fBytes, size, __ATOMIC_RELAXED);
  __atomic_add_fetch(&sUsage[category].fCount, 1, __ATOMIC_RELAXED);
}

void ooClassSeam_RemoveNativeUsage(ooClassSeamCategory category, void* block) {
  if (block == 0) return;
  u32 size = malloc_usable_size(block);
  __atomic_sub_fetch(&sUsage[category].fBytes, size, __ATOMIC_RELAXED);
  __atomic_sub_fetch(&sUsage[category].fCount, 1, __ATOMIC_RELAXED);
}

u32 ooClassSeam_NativeUsageBytes(ooClassSeamCategory category) { return sUsage[category].fBytes; }
u32 ooClassSeam_NativeUsageCount(ooClassSeamCategory category) { return sUsage[category].fCount; }

// Nothing is young before the generational heap exists.
void ooClassSeam_MakeOld(void* object) {}

// Preparation arrives with linking; until then records stay as made.
void ooClassSeam_Prepare(void* klass, int link, int initialize) {}

// No analysis exists before data-flow analysis does.
void ooClassSeam_FreeAnalyses(void* code) {}

// Before the monitor hooks are installed they do nothing, as at start-up.
void ooClassSeam_MonitorEnter(void* object) {}
void ooClassSeam_MonitorExit(void* object, int quiet) {}

void ooClassSeam_CSectionPush(ooClassSeamFrame* frame, ooCriticalSectionMD* section) {
  ooCSectionFrame_Push((ooILinkFrame*)frame, section);
}

void ooClassSeam_CSectionPop(ooClassSeamFrame* frame) { ooCSectionFrame_Pop((ooILinkFrame*)frame); }

void ooClassSeam_PtrFramePush(ooClassSeamFrame* frame, void* slots, u32 sizeInBytes) {
  ooPtrFrame_Push((ooILinkFrame*)frame, slots, sizeInBytes);
}

void ooClassSeam_PtrFramePop(ooClassSeamFrame* frame) { ooPtrFrame_Pop((ooILinkFrame*)frame); }

void ooClassSeam_ThrowOutOfMemory(int noObject) {
  ooCatchHandler_Throw(kCatchTypeObject, noObject ? 0 : ooException::OutOfMemory());
}
