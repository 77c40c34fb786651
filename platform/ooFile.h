// An open file of the VM's own readers (class path, archives). Every ooFile is made with new
// and registered in ooFileList from construction to destruction, so that the files still
// open at exit are closed (and deleted) by ooFileList::CloseAll.
#ifndef OO_FILE_H
#define OO_FILE_H

#include "platform/ooTypes.h"

class ooFile {
 public:
  // The name is copied when copyName is set, else it must outlive the file.
  ooFile(const char* name, bool copyName);
  virtual ~ooFile();

  // Opens with a mode text of ooFileIO_Open under the -Xjail root; true when open
  // (also when it already was). A name that would leave the jail is not opened.
  bool Open(const char* mode);
  // "r+b" when writable, else "rb"; "w+b" with readToo, else "rwb".
  // A failed open throws the text "File not Found!" (tag "const char*") once the VM's try
  // frames exist (see ThrowFileNotFound); until then it returns false.
  bool OpenForRead(bool writable);
  bool OpenForWrite(bool readToo);
  void Close();
  // True when the file can be opened with "rb" (it is closed again).
  bool Exists();

  i32 Read(void* buffer, u32 length);
  i32 Sync();
  // The new position, or -1.
  i64 Seek(int whence, i32 offset);
  i64 SetPosition(i32 offset) { return Seek(0, offset); }
  i64 SeekFromCurrent(i32 offset) { return Seek(1, offset); }
  i64 SeekFromEnd(i32 offset) { return Seek(2, offset); }
  i64 GetPosition();
  i64 GetLength();
  // The whole file in a new system-heap block (plus a NUL with addNUL), or 0.
  // The block is freed with ooFile_FreeBlock.
  u8* ReadAll(u64* outSize, bool addNUL);

  bool IsOpen() const { return fOpen != 0; }
  const char* GetName() const { return fName; }
  i32 GetFD() const { return fDescriptor; }

 private:
  u8 fOpen;
  u8 fAppend;      // opened with an 'a' mode
  u8 fOwnsName;    // fName is a copy to free
  const char* fName;
  i32 fDescriptor;  // -1 when none
};

// Frees a block of ooFile::ReadAll.
void ooFile_FreeBlock(void* block);

#endif
