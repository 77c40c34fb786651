// The index of a JAR's (ZIP's) central directory: one record of three words per package and per
// file, the names stored once. Built from a file or from bytes in memory; every offset and
// length the ZIP gives is checked against the data or file size before it is used, and an entry
// whose name, offset or sizes do not fit its record's bits is left out rather than stored cut.
#ifndef OO_JAR_DIRECTORY_H
#define OO_JAR_DIRECTORY_H

#include "platform/ooTypes.h"

class ooFile;
struct ooNameSpace;

// Entry record, three words:
//   word 0: bit 1 deflated, bit 2 resource (not ".class"), bits 3-31 local header offset
//   word 1: bit 0 package record, bits 1-5 name length bits 5-9, bits 6-31 compressed size
//   word 2: bits 0-4 name length bits 0-4, bits 5-31 uncompressed size
// A package record's name is a directory prefix with its final '/' (sizes and offset 0); a
// file record's name follows its package's, without ".class" for a class. Records are the
// packages in the order met, each followed by its files; a new package record starts wherever
// the prefix changes (the root's prefix is empty).
enum : u32 {
  kJarDeflated = 1u << 1,
  kJarResource = 1u << 2,
  kJarOffsetShift = 3,
  kJarPackage = 1u << 0,
  kJarNameHighShift = 1,
  kJarCompressedShift = 6,
  kJarNameLowMask = 0x1F,
  kJarUncompressedShift = 5,
  // The largest values the bits hold.
  kJarMaxName = 1023,
  kJarMaxOffset = (1u << 29) - 1,
  kJarMaxCompressed = (1u << 26) - 1,
  kJarMaxUncompressed = (1u << 27) - 1,
};

inline u32 ooJarRecord_NameLength(const u32* record) {
  return ((record[1] >> kJarNameHighShift) & 0x1F) << 5 | (record[2] & kJarNameLowMask);
}
inline bool ooJarRecord_IsPackage(const u32* record) { return (record[1] & kJarPackage) != 0; }
inline bool ooJarRecord_IsResource(const u32* record) { return (record[0] & kJarResource) != 0; }
inline bool ooJarRecord_IsDeflated(const u32* record) { return (record[0] & kJarDeflated) != 0; }
inline u32 ooJarRecord_Offset(const u32* record) { return record[0] >> kJarOffsetShift; }
inline u32 ooJarRecord_CompressedSize(const u32* record) { return record[1] >> kJarCompressedShift; }
inline u32 ooJarRecord_UncompressedSize(const u32* record) { return record[2] >> kJarUncompressedShift; }

struct ooJarDirectory {
  const u8* fData;      // a memory JAR's bytes (they outlive the handle); 0 for a file JAR
  u32 fSize;            // bytes of the data, or of the file (at most 4 GiB - 1 counted)
  ooFile* fStream;      // a file JAR's file, open for entry reads; owned
  i32 fResourceCount;
  i32 fClassCount;
  u8* fNames;           // every record's name back to back, in record order ("JAR File Name Tables")
  i32 fFileCount;       // classes and resources
  i32 fPackageCount;
  u32* fRecords;        // fPackageCount + fFileCount records ("JAR File Tables")

  // Builds the index of a file (stream, taken over in every case) or of bytes in memory.
  // 0 with *outDirectory set, or a negative code: -2 for error 1 (no directory record) through
  // -16 for error 15 (see ooJarDirectory.cpp), -1 for other read failures. A failure prints
  // "Failed to open jar file" on standard error.
  static i32 Parse(ooJarDirectory** outDirectory, ooFile* stream, const u8* data, u32 size, ooNameSpace* nameSpace);
  // Releases the blocks and the file, and the record itself.
  void Free();

  // Reads one entry into *inOutData under the class-path buffer convention (*inOutLength: the
  // capacity on entry, the entry's length on return; a larger block is made with new[] when
  // needed). 0, or -1 when the entry cannot be read or inflated (a block made here is freed and
  // the length set to 0). Users hold "NameSpace::Lock": the inflate area and the file position
  // are shared.
  i32 ReadEntry(const u32* record, u32* inOutLength, u8** inOutData);

  u32 RecordCount() const { return (u32)(fPackageCount + fFileCount); }
};

#endif
