// java/lang/ThreadGroup natives over the group's native record (`nativeRef`).
#include <string.h>

#include "engine/ooException.h"
#include "engine/ooWellKnown.h"
#include "memory/ooNativeAlloc.h"
#include "natives/lang/ooNativeThreadGroup.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooObject.h"

// Keeps, for a Java ThreadGroup, a native record with two growable arrays of weak handles, one for
// child groups and one for threads. nativeInit builds the record and stores its address as an int
// in the group's nativeRef; the add and remove natives read it back through change, and
// nativeFinalize clears the field and frees the record. One process-wide lock, created with the
// first record, guards changes to the lists of every group. nativeInit therefore has to run before
// members can be recorded, since change does nothing while nativeRef is 0.
ooCriticalSectionMD* ooNativeThreadGroup::sLock;

// Called for every new record; calls after the first find sLock set and return at once.
void ooNativeThreadGroup_InitLock() {
  if (ooNativeThreadGroup::sLock != 0) return;
  ooCriticalSectionMD* section = (ooCriticalSectionMD*)ooMemory_Malloc(sizeof(ooCriticalSectionMD));
  memset(section, 0, sizeof(*section));
  ooCriticalSection_Init(section, "ThreadGroup::Lock");
  ooNativeThreadGroup::sLock = section;
}

namespace {

// On failure the list is still consistent, with null items and zero capacity and count, so
// freeList can take it.
bool initList(ooNativeThreadGroupList* list) {
  list->fItems = (ooWeakHandle*)ooMemory_MallocNoThrow(ooNativeThreadGroupList::kGrowth * sizeof(ooWeakHandle));
  list->fCapacity = list->fItems != 0 ? ooNativeThreadGroupList::kGrowth : 0;
  list->fCount = 0;
  return list->fItems != 0;
}

__attribute__((noreturn)) void throwOutOfMemory() {
  ooCatchHandler_Throw(kCatchTypeObject, ooException::OutOfMemory());
}

ooNativeThreadGroup* recordOf(ooObject* group) {
  // The cast through u32 stops sign extension where pointers are wider than 32 bits: a stored -16
  // becomes 0xFFFFFFF0, not an address with all its upper bits set.
  return (ooNativeThreadGroup*)(uintptr_t)(u32)ooWellKnown_GetInt(kWK_ThreadGroup_nativeRef, group);
}

}  // namespace

// Handles are made and deleted outside "ThreadGroup::Lock": they take the heap's lock.
bool ooNativeThreadGroupList::Add(ooNativeThreadGroupList* list, ooObject* item) {
  ooWeakHandle handle = ooMemory_NewJavaWeakHandle(item);
  if (handle == 0) return false;
  bool added = false;
  {
    ooCriticalSectionGuard guard(ooNativeThreadGroup::sLock);
    if (list->fCount == list->fCapacity) {
      // Growth is linear: a full list of 2 * kGrowth entries moves to an array of 3 * kGrowth.
      u32 capacity = list->fCount + kGrowth;
      ooWeakHandle* items = (ooWeakHandle*)ooMemory_MallocNoThrow(capacity * sizeof(ooWeakHandle));
      if (items != 0) {
        if (list->fCount > 0) memcpy(items, list->fItems, list->fCount * sizeof(ooWeakHandle));
        ooMemory_Free(list->fItems);
        list->fItems = items;
        list->fCapacity = capacity;
      }
    }
    // True if there was room already or the growth above succeeded; after a failed allocation
    // count still equals capacity and nothing is stored.
    if (list->fCount < list->fCapacity) {
      list->fItems[list->fCount++] = handle;
      added = true;
    }
  }
  // The handle never entered the list, so it is still owned here.
  if (!added) ooMemory_DeleteJavaWeakHandle(handle);
  return added;
}

// Drops the first entry that refers to item; a second entry for the same item stays.
void ooNativeThreadGroupList::Remove(ooNativeThreadGroupList* list, ooObject* item) {
  ooWeakHandle removed = 0;
  {
    ooCriticalSectionGuard guard(ooNativeThreadGroup::sLock);
    for (u32 i = 0; i < list->fCount; i++) {
      if (ooMemory_GetJavaWeakHandleObject(list->fItems[i]) == item) {
        removed = list->fItems[i];
        // Closes the gap and keeps the order: with 5 entries and a match at i = 1, the 3 handles
        // behind it move down by one.
        memmove(&list->fItems[i], &list->fItems[i + 1], (list->fCount - i - 1) * sizeof(ooWeakHandle));
        list->fCount--;
        break;
      }
    }
  }
  ooMemory_DeleteJavaWeakHandle(removed);
}

// An index at or past the count gives 0. No lock is taken here, though Add may replace and free
// the array.
ooObject* ooNativeThreadGroupList::Get(const ooNativeThreadGroupList* list, u32 index) {
  return index < list->fCount ? ooMemory_GetJavaWeakHandleObject(list->fItems[index]) : 0;
}

static void freeList(ooNativeThreadGroupList* list) {
  for (u32 i = 0; i < list->fCount; i++) ooMemory_DeleteJavaWeakHandle(list->fItems[i]);
  list->fCount = 0;
  ooMemory_Free(list->fItems);
  list->fItems = 0;
}

ooNativeThreadGroup* ooNativeThreadGroup::New() {
  ooNativeThreadGroup_InitLock();
  ooNativeThreadGroup* group = (ooNativeThreadGroup*)ooMemory_MallocNoThrow(sizeof(ooNativeThreadGroup));
  if (group == 0) return 0;
  bool made = initList(&group->fGroups);
  // initList stands before && so that it runs even when the first list failed; Delete below reads
  // the fields of both lists.
  made = initList(&group->fThreads) && made;
  if (!made) {
    Delete(group);
    return 0;
  }
  return group;
}

void ooNativeThreadGroup::Delete(ooNativeThreadGroup* group) {
  if (group == 0) return;
  freeList(&group->fThreads);
  freeList(&group->fGroups);
  ooMemory_Free(group);
}

extern "C" {

void ooThreadGroupNative_nativeInit(ooObject* group) {
  ooNativeThreadGroup* record = ooNativeThreadGroup::New();
  if (record == 0) throwOutOfMemory();
  ooWellKnown_SetInt(kWK_ThreadGroup_nativeRef, group, (i32)(uintptr_t)record);
}

// The null check comes first, so a null member throws even when the group has no record.
static void change(ooObject* group, ooObject* member, bool threads, bool add) {
  if (member == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  ooNativeThreadGroup* record = recordOf(group);
  if (record == 0) return;
  ooNativeThreadGroupList* list = threads ? &record->fThreads : &record->fGroups;
  if (!add) {
    ooNativeThreadGroupList::Remove(list, member);
  } else if (!ooNativeThreadGroupList::Add(list, member)) {
    throwOutOfMemory();
  }
}

void ooThreadGroupNative_nativeAddThreadGroup(ooObject* group, ooObject* child) { change(group, child, false, true); }
void ooThreadGroupNative_nativeRemoveThreadGroup(ooObject* group, ooObject* child) { change(group, child, false, false); }
void ooThreadGroupNative_nativeAddThread(ooObject* group, ooObject* thread) { change(group, thread, true, true); }
void ooThreadGroupNative_nativeRemoveThread(ooObject* group, ooObject* thread) { change(group, thread, true, false); }

void ooThreadGroupNative_nativeFinalize(ooObject* group) {
  ooNativeThreadGroup* record = recordOf(group);
  // Cleared before the record is freed, so a later add or remove finds 0 and returns instead of
  // using freed memory.
  ooWellKnown_SetInt(kWK_ThreadGroup_nativeRef, group, 0);
  ooNativeThreadGroup::Delete(record);
}

}  // extern "C"

namespace {

// Each row pairs a Java method name and signature with its function; the row of zeros marks the
// end.
ooNativeMethodEntry kRows[] = {
    {"nativeInit", "()V", (void*)ooThreadGroupNative_nativeInit},
    {"nativeAddThreadGroup", "(Ljava/lang/ThreadGroup;)V", (void*)ooThreadGroupNative_nativeAddThreadGroup},
    {"nativeRemoveThreadGroup", "(Ljava/lang/ThreadGroup;)V", (void*)ooThreadGroupNative_nativeRemoveThreadGroup},
    {"nativeAddThread", "(Ljava/lang/Thread;)V", (void*)ooThreadGroupNative_nativeAddThread},
    {"nativeRemoveThread", "(Ljava/lang/Thread;)V", (void*)ooThreadGroupNative_nativeRemoveThread},
    {"nativeFinalize", "()V", (void*)ooThreadGroupNative_nativeFinalize},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_ThreadGroup = {"java/lang/ThreadGroup", kRows, 0, 0};
