// The registry of open ooFile objects, so that every file still open at exit is closed.
// One list, made on first use and freed by CloseAll; a file made after that starts a new one.
// Guarded by the recursive lock "ooFileList::Lock": a file's destructor, run by CloseAll
// under the lock, removes itself again.
#ifndef OO_FILELIST_H
#define OO_FILELIST_H

#include "platform/ooTypes.h"

class ooFile;

enum { kFileListGrowth = 20 };

class ooFileList {
 public:
  // The list, made when create is set and there is none; else it or 0.
  static ooFileList* GetInstance(bool create);
  // Adds a file to the list (made on first use) / removes it when the list exists.
  static void Register(ooFile* file);
  static void Unregister(ooFile* file);
  // Exit procedure: deletes every registered file (each closes itself), then the list.
  static void CloseAll();

  void Add(ooFile* file);
  void Remove(ooFile* file);
  u32 Count();
  ooFile* At(u32 index);  // 0 when out of range

 private:
  ooFileList();

  ooFile** fFiles;
  u32 fCapacity;  // starts at kFileListGrowth, grows by it
  u32 fCount;

  static ooFileList* sInstance;  // 0 before the first file and after CloseAll
};

#endif
