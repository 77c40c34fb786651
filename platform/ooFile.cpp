// Open files of the VM's own readers. Names go through the -Xjail mapping before every open;
// ReadAll's block comes from the system heap, through the one pair of functions below.
#include "platform/ooFile.h"

#include "engine/ooCatchHandler.h"

#include "platform/ooFileIO.h"
#include "platform/ooFileList.h"
#include "platform/ooJail.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

// ---- Neighbours

// A failed OpenForRead/OpenForWrite throws "File not Found!" with the tag "const char*".
static void ThrowFileNotFound() { ooCatchHandler_Throw(kCatchTypeConstText, (void*)"File not Found!"); }

// System-heap blocks of ReadAll (the C library's allocator until the heaps exist).
static void* SystemAllocNoThrow(u32 size) { return malloc(size); }

void ooFile_FreeBlock(void* block) { free(block); }

// ---- ooFile

ooFile::ooFile(const char* name, bool copyName) : fOpen(0), fAppend(0), fOwnsName(0), fName(name), fDescriptor(-1) {
  if (copyName && name != 0) {
    size_t length = strlen(name) + 1;
    char* copy = new char[length];
    memcpy(copy, name, length);
    fName = copy;
    fOwnsName = 1;
  }
  ooFileList::Register(this);
}

ooFile::~ooFile() {
  ooFileList::Unregister(this);
  Close();
  if (fOwnsName) delete[] const_cast<char*>(fName);
}

bool ooFile::Open(const char* mode) {
  if (fOpen) return true;
  if (fName == 0) return false;
  char jailed[PATH_MAX];
  const char* path = ooJail_MapPath(fName, jailed, sizeof jailed);
  if (path == 0) return false;
  fDescriptor = ooFileIO_Open(path, mode);
  if (fDescriptor == -1) return false;
  fOpen = 1;
  fAppend = strchr(mode, 'a') != 0;
  return true;
}

bool ooFile::OpenForRead(bool writable) {
  if (Open(writable ? "r+b" : "rb")) return true;
  ThrowFileNotFound();
  return false;
}

bool ooFile::OpenForWrite(bool readToo) {
  if (Open(readToo ? "w+b" : "rwb")) return true;
  ThrowFileNotFound();
  return false;
}

void ooFile::Close() {
  if (!fOpen) return;
  ooFileIO_Close(fDescriptor);
  fDescriptor = -1;
  fOpen = 0;
  fAppend = 0;
}

bool ooFile::Exists() {
  if (fOpen) return true;
  if (!Open("rb")) return false;
  Close();
  return true;
}

i32 ooFile::Read(void* buffer, u32 length) { return ooFileIO_Read(buffer, 1, length, fDescriptor); }

i32 ooFile::Sync() { return ooFileIO_Sync(fDescriptor); }

i64 ooFile::Seek(int whence, i32 offset) { return ooFileIO_Seek(fDescriptor, (i64)offset, whence); }

i64 ooFile::GetPosition() {
  i64 position = -1;
  if (ooFileIO_Tell(fDescriptor, &position) != 0) return -1;
  return position;
}

i64 ooFile::GetLength() {
  i64 position = GetPosition();
  if (position < 0) return -1;
  i64 length = ooFileIO_Seek(fDescriptor, 0, 2);
  ooFileIO_SetPosition(fDescriptor, &position);
  return length;
}

u8* ooFile::ReadAll(u64* outSize, bool addNUL) {
  *outSize = 0;
  bool openedHere = !fOpen;
  if (openedHere && !OpenForRead(false)) return 0;
  u8* block = 0;
  i64 length = GetLength();
  // One block of at most 4 GiB less the NUL's byte.
  if (length >= 0 && (u64)length < 0xFFFFFFFFu) {
    u32 size = (u32)length;
    block = static_cast<u8*>(SystemAllocNoThrow(size + (addNUL ? 1 : 0)));
    if (block != 0) {
      i64 start = 0;
      bool failed = ooFileIO_SetPosition(fDescriptor, &start) != 0;
      u32 done = 0;
      // Single reads may come back short: read on until the block is full or the file ends.
      while (!failed && done < size) {
        i32 n = ooFileIO_Read(block + done, 1, size - done, fDescriptor);
        if (n < 0)
          failed = true;
        else if (n == 0)
          break;  // the file got shorter meanwhile
        else
          done += (u32)n;
      }
      if (failed) {
        ooFile_FreeBlock(block);
        block = 0;
      } else {
        if (addNUL) block[done] = 0;
        *outSize = done;
      }
    }
  }
  if (openedHere) Close();
  return block;
}
