// The registry of every socket descriptor the networking natives opened, so that the VM can
// reset and close them all when it ends. One process-wide list, made on first use and never
// freed (daemon threads may still add and remove while the VM exits); guarded by the
// recursive "SocketList::Lock". No Java exception is thrown while the lock is held.
#ifndef OO_SOCKETLIST_H
#define OO_SOCKETLIST_H

#include "platform/ooTypes.h"

struct ooCriticalSectionMD;

enum : i32 { kSocketListGrowth = 20 };

class ooSocketList {
 public:
  // The list; made first when there is none and create is set.
  static ooSocketList* GetInstance(bool create);
  // Resets (linger 0), shuts down and closes every listed socket, waking threads blocked on
  // them, and empties the list. Nothing without a list.
  static void CloseAll();

  ooSocketList();
  ~ooSocketList();

  void Add(i32 descriptor);  // duplicates are kept
  // Removes the first entry equal to descriptor, keeping the order of the rest; false when
  // it was not listed.
  bool Remove(i32 descriptor);
  i32 GetCount() const { return fCount; }       // unlocked
  i32 GetAt(i32 index) const;                   // unlocked; 0 outside 0..count-1
  i32 GetCapacity() const { return fCapacity; }

 private:
  i32* fEntries;
  i32 fCapacity;  // slots; kSocketListGrowth at construction, grows by it
  i32 fCount;     // used slots, in order of addition
  ooCriticalSectionMD* fLock;

  static ooSocketList* sSocketList;
};

// Exit procedure: ooSocketList::CloseAll.
void ooSocketList_CloseAllAtExit();

#endif
