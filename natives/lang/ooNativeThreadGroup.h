// The native record of a java.lang.ThreadGroup: its child groups and its threads, as lists of
// object addresses (not collector roots: the Java objects keep their members reachable). All
// list changes and walks hold "ThreadGroup::Lock".
#ifndef OO_NATIVE_THREAD_GROUP_H
#define OO_NATIVE_THREAD_GROUP_H

#include "platform/ooCriticalSection.h"
#include "platform/ooTypes.h"

struct ooObject;

struct ooNativeThreadGroupList {
  ooObject** fItems;  // native array of fCapacity entries
  u32 fCapacity;
  u32 fCount;

  static const u32 kGrowth = 20;
  // Both under the lock. Add answers false (nothing changed) when memory ran out.
  static bool Add(ooNativeThreadGroupList* list, ooObject* item);
  // Removes the first entry equal to item; nothing when absent.
  static void Remove(ooNativeThreadGroupList* list, ooObject* item);
};

struct ooNativeThreadGroup {
  ooNativeThreadGroupList fGroups;
  ooNativeThreadGroupList fThreads;

  static ooCriticalSectionMD* sLock;
  // A record with two empty lists of 20 entries; 0 when memory ran out.
  static ooNativeThreadGroup* New();
  static void Delete(ooNativeThreadGroup* group);
};

// Start-up: creates "ThreadGroup::Lock".
void ooNativeThreadGroup_InitLock();

#endif
