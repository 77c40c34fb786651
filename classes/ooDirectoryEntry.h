// A class-path directory: class and resource files found by name under it. A name that would
// leave the directory (a leading separator or a ".." segment) is never looked up, and only
// regular files are read. File names are built in a 2048-byte buffer; longer ones are absent.
#ifndef OO_DIRECTORY_ENTRY_H
#define OO_DIRECTORY_ENTRY_H

#include "platform/ooTypes.h"

struct ooNameSpace;
struct ooString;

struct ooDirectoryEntry {
  ooNameSpace* fNameSpace;
  ooString* fPath;   // interned directory path as given, cut to 2047 bytes; 0 without namespace
  char* fText;       // the path as given, for the file system; owned (new[])

  static const u32 kPathBufferSize = 2048;
  static const u32 kNameLimit = 2047;

  // Records the namespace, copies and interns the path (no check that the directory exists).
  void Open(const char* path, ooNameSpace* nameSpace);
  void Close();

  // The file "<dir>/<class name>.class" (or "<dir>/<resource name>") into *inOutData with the
  // class-path buffer convention: 0 found, 10002 not found, 10003 no memory for the block.
  i32 LoadClass(const char* className, u32* inOutLength, u8** inOutData);
  i32 LoadResource(const char* resourceName, u32* inOutLength, u8** inOutData);
  // The resource's absolute file path into buffer (the working directory put in front of a
  // relative one): 0 when that file exists, else 10002; also 10002 when the path does not
  // fit in size bytes (never cut).
  i32 GetResourcePath(const char* resourceName, char* buffer, u32 size);
};

#endif
