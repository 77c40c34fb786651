// Parsing a ZIP's central directory into the compact index, and reading one entry. Errors of the
// parse (their numbers make the negative result):
//   1 no directory record   2 no search window        3-5 short read while searching
//   6 no end record         7 end record unreadable   8 directory past the end record
//   9 bytes before the ZIP  10 directory does not start with a header
//   11-13 header unreadable or without its signature  14 method 9 or above  15 another method
// Two passes read the directory: the first counts, the second fills exactly what the first
// counted and fails if the file says more. A ZIP64 end record (found through its locator right
// before the end record) gives the entry count, size and offset of a directory of more than
// 65,535 entries. Without one, a 16-bit count that does not take the first pass to the
// directory's end (a writer that cut it) is replaced by the headers counted walking the
// directory up to its size.
#include "classes/ooJarDirectory.h"

#include <new>
#include <string.h>

#include "classes/ooJar.h"
#include "memory/ooNativeAlloc.h"
#include "platform/ooFile.h"
#include "platform/ooFormat.h"

namespace {

const u32 kEndRecordSize = 22;
const u32 kZip64LocatorSize = 20;
const u32 kZip64EndRecordSize = 56;
const u32 kHeaderSize = 46;
const u32 kLocalHeaderSize = 30;
const u32 kWindowSize = 8192;
// The end record lies within the last 65,535 comment bytes plus itself.
const u32 kEndSearchLimit = 65535 + kEndRecordSize;
const u32 kNameCut = 1024;
const u32 kInflateAreaSize = 5000;

// The inflate area for small deflated entries; users hold "NameSpace::Lock".
u8 sInflateArea[kInflateAreaSize];

u32 U16LE(const u8* p) { return (u32)p[0] | (u32)p[1] << 8; }
u32 U32LE(const u8* p) { return U16LE(p) | U16LE(p + 2) << 16; }
u64 U64LE(const u8* p) { return (u64)U32LE(p) | (u64)U32LE(p + 4) << 32; }

// "P" followed by K and the two kind bytes, assembled at run time so that no signature lies in
// the VM's own bytes.
bool IsSignature(const u8* p, u8 first, u8 second) {
  return p[0] == 'P' && p[1] == 'K' && p[2] == first && p[3] == second;
}

// Where the parse reads: memory bytes or a file through a read buffer.
struct Source {
  const u8* fData;
  ooFile* fStream;
  u64 fSize;
  u64 fPosition;
  u8* fBuffer;       // file: a window of the file, kWindowSize bytes
  u64 fBufferStart;
  u32 fBufferLength;

  bool Seek(u64 position) {
    if (position > fSize) return false;
    fPosition = position;
    return true;
  }

  // Reads count bytes at the position; false for a short read.
  bool ReadBuffered(void* out, u32 count) {
    if (count > fSize - fPosition) return false;
    if (fData != 0) {
      memcpy(out, fData + fPosition, count);
      fPosition += count;
      return true;
    }
    u8* to = (u8*)out;
    while (count > 0) {
      if (fPosition < fBufferStart || fPosition >= fBufferStart + fBufferLength) {
        if (!Fill(fPosition)) return false;
      }
      u32 offset = (u32)(fPosition - fBufferStart);
      u32 piece = fBufferLength - offset < count ? fBufferLength - offset : count;
      memcpy(to, fBuffer + offset, piece);
      to += piece;
      count -= piece;
      fPosition += piece;
    }
    return true;
  }

  bool Skip(u32 count) {
    if (count > fSize - fPosition) return false;
    fPosition += count;
    return true;
  }

  // Loads the window at position: as much of the file as it holds from there.
  bool Fill(u64 position) {
    fBufferLength = 0;
    if (position > 0x7FFFFFFF || fStream->SetPosition((i32)position) != (i64)position) return false;
    u64 left = fSize - position;
    u32 want = left < kWindowSize ? (u32)left : kWindowSize;
    if (fStream->Read(fBuffer, want) != (i32)want) return false;
    fBufferStart = position;
    fBufferLength = want;
    return true;
  }
};

// Finds the end record: its position, or a negative error number.
i64 FindEndRecord(Source* source) {
  if (source->fSize < kEndRecordSize) return -6;
  u64 last = source->fSize - kEndRecordSize;  // the highest position a whole record can start
  if (source->fData != 0) {
    for (u64 p = last + 1; p-- > 0;) {
      if (IsSignature(source->fData + p, 5, 6)) return (i64)p;
    }
    return -6;
  }
  // Files: windows of kWindowSize from the end backwards; the first three bytes of each window
  // are kept behind the next one, so that a signature across their border is found.
  u64 limit = source->fSize > kEndSearchLimit ? source->fSize - kEndSearchLimit : 0;
  u8* window = source->fBuffer;
  u8 carried[3] = {0, 0, 0};
  u32 carriedLength = 0;
  u64 end = source->fSize;
  while (end > limit) {
    u64 begin = end - limit > kWindowSize ? end - kWindowSize : limit;
    u32 length = (u32)(end - begin);
    source->fBufferLength = 0;  // the window's bytes are no read buffer
    if (begin > 0x7FFFFFFF || source->fStream->SetPosition((i32)begin) != (i64)begin ||
        source->fStream->Read(window, length) != (i32)length) {
      return source->fSize <= kWindowSize ? -3 : (end == source->fSize ? -4 : -5);
    }
    memcpy(window + length, carried, carriedLength);
    for (u64 p = end - 1 < last ? end - 1 : last; p + 1 > begin; p--) {
      u32 at = (u32)(p - begin);
      if (at + 4 <= length + carriedLength && IsSignature(window + at, 5, 6)) return (i64)p;
      if (p == 0) break;
    }
    carriedLength = length < 3 ? length : 3;
    memcpy(carried, window, carriedLength);
    end = begin;
  }
  return -6;
}

// What a ZIP64 end record says.
struct Zip64End {
  u64 fPosition;  // of the record itself: the directory ends there
  u64 fDisk;
  u64 fDirectoryDisk;
  u64 fEntries;
  u64 fDirectorySize;
  u64 fDirectoryOffset;
};

// The ZIP64 end record named by a locator right before the end record at endRecord; false
// when there is none, or the locator names no such record before itself.
bool ReadZip64End(Source* source, u64 endRecord, Zip64End* out) {
  if (endRecord < kZip64LocatorSize + kZip64EndRecordSize) return false;
  u64 locatorAt = endRecord - kZip64LocatorSize;
  u8 locator[kZip64LocatorSize];
  if (!source->Seek(locatorAt) || !source->ReadBuffered(locator, kZip64LocatorSize) || !IsSignature(locator, 6, 7)) {
    return false;
  }
  u64 at = U64LE(locator + 8);
  if (at > locatorAt - kZip64EndRecordSize) return false;
  u8 record[kZip64EndRecordSize];
  if (!source->Seek(at) || !source->ReadBuffered(record, kZip64EndRecordSize) || !IsSignature(record, 6, 6)) {
    return false;
  }
  out->fPosition = at;
  out->fDisk = U32LE(record + 16);
  out->fDirectoryDisk = U32LE(record + 20);
  out->fEntries = U64LE(record + 32);
  out->fDirectorySize = U64LE(record + 40);
  out->fDirectoryOffset = U64LE(record + 48);
  return true;
}

// What a pass makes: counts (pass 1), or records and names within the counted room (pass 2).
struct Builder {
  bool fFill;
  u32* fRecords;
  u32 fRecordRoom;
  u8* fNames;
  u32 fNameRoom;
  u32 fRecordCount;
  u32 fNameBytes;
  i32 fClasses, fResources, fPackages;
  u8 fPackage[kNameCut];  // the current package's prefix
  u32 fPackageLength;

  // false when pass 2 would write past what pass 1 counted.
  bool Add(u32 word0, u32 word1, u32 word2, const u8* name, u32 nameLength) {
    if (fFill) {
      if (fRecordCount >= fRecordRoom || nameLength > fNameRoom - fNameBytes) return false;
      u32* record = fRecords + 3 * fRecordCount;
      record[0] = word0;
      record[1] = word1 | (nameLength >> 5) << kJarNameHighShift;
      record[2] = word2 | (nameLength & kJarNameLowMask);
      memcpy(fNames + fNameBytes, name, nameLength);
    }
    fRecordCount++;
    fNameBytes += nameLength;
    return true;
  }
};

const u32 kWalkToEnd = 0xFFFFFFFFu;

// One pass over the directory's headers: entries of them, or with kWalkToEnd every header up
// to the position end. 0 or a negative error number; *outCount: the headers read.
i32 ScanDirectory(Source* source, u64 start, u64 end, u32 entries, Builder* builder, u32* outCount) {
  *outCount = 0;
  if (!source->Seek(start)) return -10;
  builder->fPackageLength = 0;
  u8 header[kHeaderSize];
  u8 name[kNameCut];
  for (u32 i = 0; entries == kWalkToEnd ? source->fPosition < end : i < entries; i++) {
    *outCount = i + 1;
    if (!source->ReadBuffered(header, 4)) return -11;
    if (!IsSignature(header, 1, 2)) return -12;
    if (!source->ReadBuffered(header + 4, kHeaderSize - 4)) return -13;
    u32 method = U16LE(header + 10);
    if (method >= 9) return -14;
    if (method != 0 && method != 8) return -15;
    u32 compressed = U32LE(header + 20);
    u32 uncompressed = U32LE(header + 24);
    u32 nameLength = U16LE(header + 28);
    u32 extraLength = U16LE(header + 30);
    u32 commentLength = U16LE(header + 32);
    u32 offset = U32LE(header + 42);
    u32 taken = nameLength < kNameCut ? nameLength : kNameCut;
    if (!source->ReadBuffered(name, taken) || !source->Skip(nameLength - taken + extraLength + commentLength)) {
      return -1;
    }
    for (u32 k = 0; k < taken; k++) {
      if (name[k] == '\\') name[k] = '/';
    }
    // Directories make no record; neither does what the record's bits cannot hold.
    if (taken == 0 || name[taken - 1] == '/') continue;
    if (nameLength > kJarMaxName || offset > kJarMaxOffset || compressed > kJarMaxCompressed ||
        uncompressed > kJarMaxUncompressed) {
      continue;
    }
    u32 prefixLength = 0;
    for (u32 k = 0; k < taken; k++) {
      if (name[k] == '/') prefixLength = k + 1;
    }
    if (prefixLength != builder->fPackageLength || memcmp(name, builder->fPackage, prefixLength) != 0) {
      if (!builder->Add(0, kJarPackage, 0, name, prefixLength)) return -1;
      builder->fPackages++;
      memcpy(builder->fPackage, name, prefixLength);
      builder->fPackageLength = prefixLength;
    }
    const u32 kSuffix = 6;  // ".class"
    bool isClass = taken >= kSuffix + 1 && memcmp(name + taken - kSuffix, ".class", kSuffix) == 0;
    u32 baseLength = taken - prefixLength - (isClass ? kSuffix : 0);
    u32 word0 = offset << kJarOffsetShift | (method == 8 ? (u32)kJarDeflated : 0u) | (isClass ? 0u : (u32)kJarResource);
    if (!builder->Add(word0, compressed << kJarCompressedShift, uncompressed << kJarUncompressedShift,
                      name + prefixLength, baseLength)) {
      return -1;
    }
    if (isClass) {
      builder->fClasses++;
    } else {
      builder->fResources++;
    }
  }
  return 0;
}

void FreeBlocks(ooJarDirectory* directory) {
  delete[] directory->fRecords;
  delete[] directory->fNames;
  directory->fRecords = 0;
  directory->fNames = 0;
}

}  // namespace

i32 ooJarDirectory::Parse(ooJarDirectory** outDirectory, ooFile* stream, const u8* data, u32 size,
                          ooNameSpace* nameSpace) {
  *outDirectory = 0;
  i32 error = 0;
  u8* window = 0;
  ooJarDirectory* directory = new (std::nothrow) ooJarDirectory;
  if (directory == 0) {
    error = -2;
  } else {
    memset(directory, 0, sizeof *directory);
    directory->fData = stream == 0 ? data : 0;
    directory->fStream = stream;
  }
  Source source;
  memset(&source, 0, sizeof source);
  if (error == 0) {
    source.fData = directory->fData;
    source.fStream = stream;
    if (stream != 0) {
      i64 length = stream->GetLength();
      source.fSize = length > 0 ? (u64)length : 0;
      if (length < 0) error = -1;
      // Room for a search window and the three bytes carried behind it.
      window = new (std::nothrow) u8[kWindowSize + 3];
      if (window == 0) error = -3;
      source.fBuffer = window;
    } else {
      source.fSize = data != 0 ? size : 0;
    }
    directory->fSize = source.fSize > 0xFFFFFFFFu ? 0xFFFFFFFFu : (u32)source.fSize;
  }

  u32 entries = 0;
  bool exactCount = false;  // from a ZIP64 end record: no 16-bit field cut it
  u64 start = 0;
  u64 directorySize = 0;
  if (error == 0) {
    i64 end = FindEndRecord(&source);
    u8 record[kEndRecordSize];
    if (end < 0) {
      error = (i32)end - 1;
    } else if (!source.Seek((u64)end) || !source.ReadBuffered(record, kEndRecordSize)) {
      error = -8;
    } else {
      u64 disk = U16LE(record + 4);
      u64 directoryDisk = U16LE(record + 6);
      u64 total = U16LE(record + 10);
      directorySize = U32LE(record + 12);
      u64 directoryOffset = U32LE(record + 16);
      i64 directoryEnd = end;  // where the directory must end
      Zip64End zip64;
      if (ReadZip64End(&source, (u64)end, &zip64)) {
        disk = zip64.fDisk;
        directoryDisk = zip64.fDirectoryDisk;
        total = zip64.fEntries;
        directorySize = zip64.fDirectorySize;
        directoryOffset = zip64.fDirectoryOffset;
        directoryEnd = (i64)zip64.fPosition;
        exactCount = true;
      }
      // A directory must end where the end record begins; one claiming to lie past it is
      // refused whatever its disk numbers say.
      if (directorySize > source.fSize || directoryOffset > source.fSize || total >= kWalkToEnd) {
        error = -9;
      } else {
        i64 before = directoryEnd - (i64)directorySize - (i64)directoryOffset;
        if (before < 0) {
          error = -9;
        } else if (before > 0 && disk == 0 && directoryDisk == 0) {
          error = -10;
        }
      }
      entries = (u32)total;
      start = directoryOffset;
    }
  }
  if (error == 0 && directorySize != 0) {
    u8 signature[4];
    if (!source.Seek(start) || !source.ReadBuffered(signature, 4) || !IsSignature(signature, 1, 2)) error = -11;
  }
  if (error == 0 && directorySize != 0) {
    Builder builder;
    memset(&builder, 0, sizeof builder);
    u64 directoryEnd = start + directorySize;
    u32 read;
    i32 scanned = ScanDirectory(&source, start, directoryEnd, entries, &builder, &read);
    if (!exactCount && (scanned < 0 || source.fPosition != directoryEnd)) {
      // The count does not match the directory's size: the headers up to its end decide, when
      // they end exactly there.
      Builder walked;
      memset(&walked, 0, sizeof walked);
      if (ScanDirectory(&source, start, directoryEnd, kWalkToEnd, &walked, &read) == 0 &&
          source.fPosition == directoryEnd) {
        builder = walked;
        entries = read;
        scanned = 0;
      }
    }
    if (scanned < 0) error = scanned == -1 ? -1 : scanned - 1;
    if (error == 0) {
      Builder filled;
      memset(&filled, 0, sizeof filled);
      filled.fFill = true;
      filled.fRecordRoom = builder.fRecordCount;
      filled.fNameRoom = builder.fNameBytes;
      filled.fRecords = new (std::nothrow) u32[3 * (builder.fRecordCount + 1)];
      filled.fNames = new (std::nothrow) u8[builder.fNameBytes + 2];
      directory->fRecords = filled.fRecords;
      directory->fNames = filled.fNames;
      if (filled.fRecords == 0 || filled.fNames == 0) {
        error = -1;
      } else {
        scanned = ScanDirectory(&source, start, directoryEnd, entries, &filled, &read);
        if (scanned < 0) error = scanned == -1 ? -1 : scanned - 1;
      }
      if (error == 0) {
        directory->fClassCount = filled.fClasses;
        directory->fResourceCount = filled.fResources;
        directory->fFileCount = filled.fClasses + filled.fResources;
        directory->fPackageCount = filled.fPackages;
      }
    }
  }
  delete[] window;

  if (error != 0) {
    ooFormat_fdprintf(2, "Failed to open jar file\n");
    if (directory != 0) {
      FreeBlocks(directory);
      delete directory;
    }
    delete stream;
    return error;
  }
  if (directory->fRecords != 0) ooMemory_AddNativeUsage(kNativeJarFileTables, directory->fRecords);
  if (directory->fNames != 0) ooMemory_AddNativeUsage(kNativeJarFileNameTables, directory->fNames);
  *outDirectory = directory;
  return 0;
}

void ooJarDirectory::Free() {
  if (fRecords != 0) ooMemory_RemoveNativeUsage(kNativeJarFileTables, fRecords);
  if (fNames != 0) ooMemory_RemoveNativeUsage(kNativeJarFileNameTables, fNames);
  FreeBlocks(this);
  delete fStream;
  fStream = 0;
  delete this;
}

i32 ooJarDirectory::ReadEntry(const u32* record, u32* inOutLength, u8** inOutData) {
  u32 offset = ooJarRecord_Offset(record);
  u32 compressed = ooJarRecord_CompressedSize(record);
  u32 uncompressed = ooJarRecord_UncompressedSize(record);
  bool deflated = ooJarRecord_IsDeflated(record);
  // A stored entry is its own bytes: sizes that differ would hand out bytes never read.
  if (!deflated && compressed != uncompressed) return -1;
  // Data that cannot lie inside the JAR is never asked for (nor a block made for it).
  if ((u64)offset + kLocalHeaderSize + compressed > fSize) return -1;
  u32 need = (compressed > uncompressed ? compressed : uncompressed) + 1;
  u8* block = *inOutData;
  u8* made = 0;
  if (block == 0 || *inOutLength < need) {
    made = new (std::nothrow) u8[need];
    if (made == 0) return -1;
    block = made;
  }

  // The local header says where the data starts; all of it must lie inside the JAR.
  Source source;
  memset(&source, 0, sizeof source);
  source.fData = fData;
  source.fStream = fStream;
  source.fSize = fSize;
  u8 local[kLocalHeaderSize];
  bool ok = false;
  if (fData != 0) {
    ok = source.Seek(offset) && source.ReadBuffered(local, kLocalHeaderSize);
    u64 start = (u64)offset + kLocalHeaderSize + U16LE(local + 26) + U16LE(local + 28);
    ok = ok && source.Seek(start) && source.ReadBuffered(block, compressed);
  } else if (fStream != 0) {
    u64 start = 0;
    ok = fStream->SetPosition((i32)offset) == (i64)offset && fStream->Read(local, kLocalHeaderSize) == (i32)kLocalHeaderSize;
    if (ok) start = (u64)offset + kLocalHeaderSize + U16LE(local + 26) + U16LE(local + 28);
    ok = ok && start + compressed <= fSize && fStream->SetPosition((i32)start) == (i64)start &&
         (compressed == 0 || fStream->Read(block, compressed) == (i32)compressed);
  }
  if (ok && deflated) {
    u8* target = uncompressed <= kInflateAreaSize ? sInflateArea : new (std::nothrow) u8[uncompressed];
    ok = target != 0 && ooJar_Inflate(compressed, block, uncompressed, target);
    if (ok) memcpy(block, target, uncompressed);
    if (target != sInflateArea) delete[] target;
  }
  if (!ok) {
    delete[] made;
    if (made != 0) *inOutLength = 0;
    return -1;
  }
  *inOutData = block;
  *inOutLength = uncompressed;
  return 0;
}
