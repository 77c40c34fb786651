// The native record of a java.lang.ThreadGroup: its child groups and its threads, as lists of
// weak handles of the Java heap (not collector roots: the Java objects keep their members
// reachable; the collector moves the handles' objects and clears those it found dead, which
// then read 0). All list changes and walks hold "ThreadGroup::Lock".
#ifndef OO_NATIVE_THREAD_GROUP_H
#define OO_NATIVE_THREAD_GROUP_H

#include "platform/ooCriticalSection.h"
#include "memory/ooObjectTable.h"
#include "platform/ooTypes.h"

struct ooObject;

struct ooNativeThreadGroupList {
  ooWeakHandle* fItems;  // native array of fCapacity entries
  u32 fCapacity;
  u32 fCount;

  static const u32 kGrowth = 20;
  // Both take the lock. Add answers false (nothing changed) when memory ran out.
  static bool Add(ooNativeThreadGroupList* list, ooObject* item);
  // Removes the first entry whose object is item; nothing when absent.
  static void Remove(ooNativeThreadGroupList* list, ooObject* item);
  // The object of entry index, 0 for a member the collector found dead. The caller holds
  // the lock.
  static ooObject* Get(const ooNativeThreadGroupList* list, u32 index);
};

struct ooNativeThreadGroup {
  ooNativeThreadGroupList fGroups;
  ooNativeThreadGroupList fThreads;

  static ooCriticalSectionMD* sLock;
  // A record with two empty lists of 20 entries; 0 when memory ran out.
  static ooNativeThreadGroup* New();
  // Frees the lists' handles and arrays, then the record.
  static void Delete(ooNativeThreadGroup* group);
};

// Start-up: creates "ThreadGroup::Lock".
void ooNativeThreadGroup_InitLock();

#endif
