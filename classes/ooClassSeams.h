// Interim bridges from the class model to services not yet on the main line: the Java heap's
// class allocator and native accounting, the write barrier's MakeOld, class preparation and the
// monitor hooks, and the engine's link frames and throw (whose headers still carry interim
// object records that cannot sit beside the real ones). Each keeps the behaviour of the final
// call; this pair is deleted as those services land.
#ifndef OO_CLASS_SEAMS_H
#define OO_CLASS_SEAMS_H

#include "platform/ooCriticalSection.h"
#include "platform/ooTypes.h"

// Native-memory categories the class model books into.
enum ooClassSeamCategory {
  kSeamConstPool,
  kSeamStaticData,
  kSeamVTables,
  kSeamCVTables,
  kSeamITables,
  kSeamClassMeta,
  kSeamGCTables,
  kSeamGCStaticTables,
  kSeamMethodBlocks,
  kSeamFieldBlocks,
  kSeamByteCode,
  kSeamVMHashes,
  kSeamCategoryCount
};

// A link frame's storage (52 bytes) in the caller's stack frame.
struct ooClassSeamFrame {
  u32 fWords[13];
};

// A zeroed class record of size bytes whose header word is vtable (0 before java/lang/Class
// exists). Throws OutOfMemoryError.
void* ooClassSeam_AllocClass(u32 size, u32 vtable);
// Malloc-style native blocks; Malloc throws OutOfMemoryError.
void* ooClassSeam_Malloc(u32 size);
void ooClassSeam_Free(void* block);
// System-heap blocks: 0 when none is left.
void* ooClassSeam_SystemAllocNoThrow(u32 size);
// Booking of a native block (operator new or Malloc; its size read from the block) in a
// category. A null block is ignored.
void ooClassSeam_AddNativeUsage(ooClassSeamCategory category, void* block);
void ooClassSeam_RemoveNativeUsage(ooClassSeamCategory category, void* block);
// What a category holds now: bytes and block count.
u32 ooClassSeam_NativeUsageBytes(ooClassSeamCategory category);
u32 ooClassSeam_NativeUsageCount(ooClassSeamCategory category);
// Moves an object (and a String's char[]) out of the young generation.
void ooClassSeam_MakeOld(void* object);

// ooClass::Prepare (link, initialize).
void ooClassSeam_Prepare(void* klass, int link, int initialize);
// ooDataFlow: frees the cached analyses of a code record and its flow info.
void ooClassSeam_FreeAnalyses(void* code);
// The object-monitor enter and exit hooks.
void ooClassSeam_MonitorEnter(void* object);
void ooClassSeam_MonitorExit(void* object, int quiet);

// Critical-section frame: links the frame, then enters the section; a throw leaves it.
void ooClassSeam_CSectionPush(ooClassSeamFrame* frame, ooCriticalSectionMD* section);
void ooClassSeam_CSectionPop(ooClassSeamFrame* frame);
// Pointer frame: slots of native blocks that a throw frees.
void ooClassSeam_PtrFramePush(ooClassSeamFrame* frame, void* slots, u32 sizeInBytes);
void ooClassSeam_PtrFramePop(ooClassSeamFrame* frame);
// Throws OutOfMemoryError; with noObject, the tag "ooObject*" without an object.
void ooClassSeam_ThrowOutOfMemory(int noObject) __attribute__((noreturn));

#endif
