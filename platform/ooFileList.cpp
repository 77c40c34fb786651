// The registry of open files. Every access to the list and to sInstance holds "ooFileList::Lock".
#include "platform/ooFileList.h"

#include "platform/ooFile.h"

#include "platform/ooCriticalSection.h"

#include <pthread.h>
#include <string.h>

// ---- "ooFileList::Lock": recursive (CloseAll deletes files, whose destructors remove
// themselves under the same lock); made on first use.

static ooCriticalSectionMD sListLock;
static pthread_once_t sListLockOnce = PTHREAD_ONCE_INIT;

static void ListLock_Create() { ooCriticalSection_Init(&sListLock, "ooFileList::Lock"); }

static void ListLock_Enter() {
  pthread_once(&sListLockOnce, ListLock_Create);
  ooCriticalSection_Enter(&sListLock);
}
static void ListLock_Leave() { ooCriticalSection_Leave(&sListLock); }

// ---- The list

ooFileList* ooFileList::sInstance;

ooFileList::ooFileList() : fFiles(new ooFile*[kFileListGrowth]), fCapacity(kFileListGrowth), fCount(0) {}

ooFileList* ooFileList::GetInstance(bool create) {
  ListLock_Enter();
  if (sInstance == 0 && create) sInstance = new ooFileList();
  ooFileList* list = sInstance;
  ListLock_Leave();
  return list;
}

void ooFileList::Register(ooFile* file) {
  ListLock_Enter();
  GetInstance(true)->Add(file);
  ListLock_Leave();
}

void ooFileList::Unregister(ooFile* file) {
  ListLock_Enter();
  if (sInstance != 0) sInstance->Remove(file);
  ListLock_Leave();
}

void ooFileList::Add(ooFile* file) {
  ListLock_Enter();
  if (fCount == fCapacity) {
    ooFile** grown = new ooFile*[fCapacity + kFileListGrowth];
    memcpy(grown, fFiles, fCount * sizeof(ooFile*));
    delete[] fFiles;
    fFiles = grown;
    fCapacity += kFileListGrowth;
  }
  fFiles[fCount++] = file;
  ListLock_Leave();
}

void ooFileList::Remove(ooFile* file) {
  ListLock_Enter();
  for (u32 i = 0; i < fCount; i++) {
    if (fFiles[i] == file) {
      memmove(&fFiles[i], &fFiles[i + 1], (fCount - i - 1) * sizeof(ooFile*));
      fCount--;
      break;
    }
  }
  ListLock_Leave();
}

u32 ooFileList::Count() {
  ListLock_Enter();
  u32 count = fCount;
  ListLock_Leave();
  return count;
}

ooFile* ooFileList::At(u32 index) {
  ListLock_Enter();
  ooFile* file = index < fCount ? fFiles[index] : 0;
  ListLock_Leave();
  return file;
}

void ooFileList::CloseAll() {
  ListLock_Enter();
  ooFileList* list = sInstance;
  if (list != 0) {
    while (list->fCount >= 1) {
      delete list->fFiles[0];  // ~ooFile removes the file from the list
    }
    delete[] list->fFiles;
    delete list;
    sInstance = 0;
  }
  ListLock_Leave();
}
