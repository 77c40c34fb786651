// QAR reader: header and TOC parsing, entry lookup and loading, counts and names, and the
// registry of open readers that ties every class image prefix to the reader that wrote it.
// Reads never go past fSize (memory) or the end of the stream (file); sizes are checked in
// 64-bit arithmetic before anything is allocated or copied.
#include "classes/ooQARReader.h"

#include "classes/ooJar.h"
#include "platform/ooFile.h"
#include "platform/ooFileIO.h"
#include "platform/ooFormat.h"
#include "platform/ooSpinLock.h"

#include <errno.h>
#include <new>
#include <sched.h>
#include <string.h>
#include <zlib.h>

namespace {

// Raw deflate cannot expand a stream by more than 1032:1; a larger announced size is
// malformed and is refused before anything is allocated for it.
const u64 kMaxInflateRatio = 1032;
// Flags and two five-byte varints: the longest entry header.
const u32 kMaxEntryHeader = 11;
const u32 kPathBufferSize = 2048;

const char kConstPoolName[] = "constpool";
const char kBundleName[] = "!$*01";

bool CanInflateTo(u32 sourceLength, u32 targetLength) {
  return (u64)targetLength <= (u64)sourceLength * kMaxInflateRatio + kMaxInflateRatio;
}

bool IsReservedRootName(const char* name) {
  return strcmp(name, kConstPoolName) == 0 || strcmp(name, kBundleName) == 0;
}

// Outcome of loading one entry; LoadEntry reports only found or not.
enum LoadResult { kLoaded, kAbsent, kBroken, kNoMemory };

// Open readers, for ClaimImage. Guarded by a spin lock: every holder runs a short list walk.
volatile u32 sOpenLock;
ooQARReader* sOpenReaders;

void LockOpenReaders() {
  while (ooSpinLock_TryAcquire(&sOpenLock, 1) != 0) sched_yield();
}

void UnlockOpenReaders() { __atomic_store_n(&sOpenLock, 0, __ATOMIC_RELEASE); }

void RegisterOpen(ooQARReader* reader) {
  LockOpenReaders();
  reader->fNextOpen = sOpenReaders;
  sOpenReaders = reader;
  UnlockOpenReaders();
}

void UnregisterOpen(ooQARReader* reader) {
  LockOpenReaders();
  for (ooQARReader** link = &sOpenReaders; *link != 0; link = &(*link)->fNextOpen) {
    if (*link == reader) {
      *link = reader->fNextOpen;
      break;
    }
  }
  reader->fNextOpen = 0;
  UnlockOpenReaders();
}

u32 GetU32BE(const u8* p) { return (u32)p[0] << 24 | (u32)p[1] << 16 | (u32)p[2] << 8 | p[3]; }

u32 ImageCRC(const u8* bytes, u32 length) { return (u32)crc32(0, bytes, length); }

}  // namespace

// ---- Primitives

void ooQARReader::PutU32BE(u8* buffer, u32 value) {
  buffer[0] = (u8)(value >> 24);
  buffer[1] = (u8)(value >> 16);
  buffer[2] = (u8)(value >> 8);
  buffer[3] = (u8)value;
}

// Bytes left at the position of the data (0 when the position lies beyond it).
static u32 Remaining(const ooQARReader* reader) {
  u32 position = (u32)reader->fPosition;
  return position < reader->fSize ? reader->fSize - position : 0;
}

// Reads from the stream until length bytes arrived or it ends; the count read.
static u32 ReadStream(ooQARReader* reader, u8* buffer, u32 length) {
  u32 done = 0;
  while (done < length) {
    i32 n = reader->fStream->Read(buffer + done, length - done);
    if (n <= 0) break;
    done += (u32)n;
  }
  reader->fPosition = (i32)((u32)reader->fPosition + done);
  return done;
}

u32 ooQARReader::ReadBE(u32 n) {
  ooAssert(n >= 1 && n <= 4);
  u8 bytes[4];
  if (fData != 0) {
    if (fReadFailed || Remaining(this) < n) {
      fReadFailed = 1;
      return kQARIllegalWord;
    }
    memcpy(bytes, fData + fPosition, n);
    fPosition += (i32)n;
  } else {
    if (fReadFailed || fStream == 0 || ReadStream(this, bytes, n) != n) {
      fReadFailed = 1;
      return kQARIllegalWord;
    }
  }
  u32 value = 0;
  for (u32 i = 0; i < n; i++) value = value << 8 | bytes[i];
  return value;
}

u32 ooQARReader::ReadVarInt() {
  if (fData == 0 || fReadFailed) {
    fReadFailed = 1;
    return kQARIllegalWord;
  }
  u32 value = 0;
  for (u32 i = 0; i < 5; i++) {
    if (Remaining(this) == 0) break;
    u8 byte = fData[fPosition++];
    // The fifth group carries the top four bits only.
    if (i == 4 && byte > 0x0F) break;
    value |= (u32)(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) return value;
  }
  fReadFailed = 1;
  return kQARIllegalWord;
}

void ooQARReader::Seek(u32 offset) {
  fPosition = (i32)offset;
  if (fData == 0 && fStream != 0) {
    if (ooFileIO_Seek(fStream->GetFD(), (i64)offset, 0) != (i64)offset) fReadFailed = 1;
  }
}

const u8* ooQARReader::Map(u32 length) {
  if (fData != 0) return Remaining(this) >= length ? fData + fPosition : 0;
  if (fStream == 0 || fReadFailed) return 0;
  u8* block = length <= sizeof fInline ? fInline : new (std::nothrow) u8[length];
  if (block == 0) return 0;
  if (ReadStream(this, block, length) != length) {
    if (block != fInline) delete[] block;
    return 0;
  }
  return block;
}

// Under the same push state as the Map that returned mapped.
void ooQARReader::Unmap(const u8* mapped) {
  if (fData == 0 && mapped != 0 && mapped != fInline) delete[] mapped;
}

u32 ooQARReader::Read(u8* buffer, u32 length) {
  if (fData != 0) {
    u32 count = Remaining(this);
    if (count > length) count = length;
    memcpy(buffer, fData + fPosition, count);
    fPosition += (i32)count;
    return count;
  }
  if (fStream == 0 || fReadFailed) return 0;
  return ReadStream(this, buffer, length);
}

// One level only. The sticky failure is not saved: whoever pushes checks and clears it.
void ooQARReader::PushBuffer(const u8* buffer, u32 size) {
  fSavedData = fData;
  fSavedPosition = fPosition;
  fSavedSize = fSize;
  fData = buffer;
  fPosition = 0;
  fSize = size;
}

void ooQARReader::PopBuffer() {
  fData = fSavedData;
  fPosition = fSavedPosition;
  fSize = fSavedSize;
  fSavedData = 0;
  fSavedPosition = 0;
  fSavedSize = 0;
}

bool ooQARReader::Inflate(u32 sourceLength, const u8* source, u32 targetLength, u8* target) {
  return ooJar_Inflate(sourceLength, source, targetLength, target);
}

// ---- Opening and closing

void ooQARReader::OpenFile(const char* path) {
  memset(this, 0, sizeof *this);
  fStream = new ooFile(path, true);
  // Regular files only: a FIFO would block the open and every read.
  errno = 0;
  if (!fStream->Open("rbf")) {
    int reason = errno;
    fFailure = reason == ENOENT ? kQARMissing
               : reason == EISDIR ? kQARDirectory
               : reason == EINVAL ? kQARNotRegular
                                  : kQARUnreadable;
    return;
  }
  i64 length = fStream->GetLength();
  if (length < 0) {
    fFailure = kQARUnreadable;
    return;
  }
  fSize = length > (i64)0xFFFFFFFF ? 0xFFFFFFFF : (u32)length;
  if (ParseTOC()) RegisterOpen(this);
}

void ooQARReader::OpenMemory(const u8* data, u32 size) {
  memset(this, 0, sizeof *this);
  if (data == 0) {
    // Nothing to read: the tag read fails as for an archive shorter than four bytes.
    size = 0;
  }
  fData = data;
  fSize = size;
  if (ParseTOC()) RegisterOpen(this);
}

// Frees the tables of a parse, leaving the stream and the data.
static void FreeTables(ooQARReader* reader) {
  delete[] reader->fTOC;
  delete[] reader->fPackages;
  delete[] reader->fFiles;
  delete[] reader->fConstPool;
  delete[] reader->fStrings;
  delete[] reader->fIntegers;
  delete[] reader->fIndexBuckets;
  delete[] reader->fIndexNext;
  delete[] reader->fIndexPackage;
  reader->fIndexBuckets = reader->fIndexNext = reader->fIndexPackage = 0;
  reader->fIndexMask = 0;
  reader->fTOC = 0;
  reader->fPackages = 0;
  reader->fFiles = 0;
  reader->fConstPool = 0;
  reader->fStrings = 0;
  reader->fIntegers = 0;
  reader->fPackageCount = 0;
  reader->fFileCount = 0;
  reader->fStringCount = 0;
  reader->fIntegerCount = 0;
}

void ooQARReader::Close() {
  UnregisterOpen(this);
  delete fStream;
  fStream = 0;
  FreeTables(this);
  fIssuedImage = 0;
  fIssuedLength = 0;
  fData = 0;
  fSize = 0;
  fOk = 0;
}

// ---- Header and TOC

// The NUL-terminated text at the position, advancing past its NUL; 0 when the data ends first.
static const char* ReadName(ooQARReader* reader) {
  u32 left = Remaining(reader);
  const u8* start = reader->fData + reader->fPosition;
  const u8* nul = left > 0 ? (const u8*)memchr(start, 0, left) : 0;
  if (nul == 0) {
    reader->fReadFailed = 1;
    return 0;
  }
  reader->fPosition += (i32)(nul - start) + 1;
  return (const char*)start;
}

// Steps 5-6 of the parse over the pushed TOC text: packages, records and their groups.
static bool ParseEntries(ooQARReader* reader) {
  u32 packageCount = reader->ReadBE(2);
  if (reader->fReadFailed) return false;
  reader->fPackages = new (std::nothrow) ooQARPackage[packageCount + 1];
  if (reader->fPackages == 0) {
    ooFormat_printf("%s\n", "[QAR] Failed to allocate memory for package info");
    reader->fFailure = kQARNoMemory;
    return false;
  }
  memset(reader->fPackages, 0, sizeof(ooQARPackage) * (packageCount + 1));
  reader->fPackageCount = (i32)packageCount;
  for (u32 p = 0; p < packageCount; p++) {
    reader->fPackages[p].fName = ReadName(reader);
    if (reader->fPackages[p].fName == 0) return false;
  }

  u32 recordCount = reader->ReadBE(2);
  if (reader->fReadFailed) return false;
  reader->fFiles = new (std::nothrow) ooQARFileRecord[recordCount > 0 ? recordCount : 1];
  if (reader->fFiles == 0) {
    ooFormat_printf("%s\n", "[QAR] Failed to allocate memory for file info.");
    reader->fFailure = kQARNoMemory;
    return false;
  }
  reader->fFileCount = (i32)recordCount;
  // Packages the records never reach stay empty, pointing at the end of the table.
  for (u32 p = 0; p < packageCount; p++) reader->fPackages[p].fFirst = reader->fFiles + recordCount;
  if (packageCount > 0) reader->fPackages[0].fFirst = reader->fFiles;

  u32 current = 0;  // the package whose group is open
  u32 opened = 0;   // the record that opened it
  u32 i = 0;
  while (i < recordCount) {
    const char* name = ReadName(reader);
    if (name == 0) return false;
    // A record or a group end with every package closed is malformed.
    if (current >= packageCount) return false;
    if (name[0] == 0) {
      reader->fPackages[current].fCount = (i32)(i - opened);
      current++;
      opened = i;
      if (current < packageCount) reader->fPackages[current].fFirst = reader->fFiles + i;
      continue;
    }
    u32 offset = reader->ReadVarInt();
    if (reader->fReadFailed) return false;
    reader->fFiles[i].fName = name;
    reader->fFiles[i].fOffset = offset;
    i++;
    if (i == recordCount) reader->fPackages[current].fCount = (i32)(i - opened);
  }
  return true;
}

// FNV-1a over the package name, a 0 and the entry name, in two steps: the package's part is
// made once for all of its records.
static u32 PackageHash(const char* package, size_t packageLength) {
  u32 hash = 2166136261u;
  for (size_t i = 0; i < packageLength; i++) hash = (hash ^ (u8)package[i]) * 16777619u;
  return hash * 16777619u;
}

static u32 NameHash(u32 packageHash, const char* name) {
  u32 hash = packageHash;
  for (const char* p = name; *p != 0; p++) hash = (hash ^ (u8)*p) * 16777619u;
  return hash;
}

static u32 EntryHash(const char* package, size_t packageLength, const char* name) {
  return NameHash(PackageHash(package, packageLength), name);
}

// The index over the parsed records; left out (lookups walk) when there is no memory for it.
// Records are linked in from the last to the first, so that each chain keeps archive order.
static void BuildIndex(ooQARReader* reader) {
  u32 files = (u32)reader->fFileCount;
  u32 buckets = 16;
  while (buckets < files) buckets <<= 1;
  u32* table = new (std::nothrow) u32[buckets];
  u32* next = new (std::nothrow) u32[files > 0 ? files : 1];
  u32* packages = new (std::nothrow) u32[files > 0 ? files : 1];
  if (table == 0 || next == 0 || packages == 0) {
    delete[] table;
    delete[] next;
    delete[] packages;
    return;
  }
  memset(table, 0, buckets * sizeof(u32));
  for (i32 p = reader->fPackageCount - 1; p >= 0; p--) {
    const ooQARPackage* package = &reader->fPackages[p];
    u32 packageHash = PackageHash(package->fName, strlen(package->fName));
    for (i32 r = package->fCount - 1; r >= 0; r--) {
      u32 file = (u32)(package->fFirst + r - reader->fFiles);
      if (file >= files) continue;
      u32 bucket = NameHash(packageHash, reader->fFiles[file].fName) & (buckets - 1);
      packages[file] = (u32)p;
      next[file] = table[bucket];
      table[bucket] = file + 1;
    }
  }
  reader->fIndexMask = buckets - 1;
  reader->fIndexBuckets = table;
  reader->fIndexNext = next;
  reader->fIndexPackage = packages;
}

// The offset of the length table of a pool that ends in one (see kQARPoolLengthsTag).
static bool FindLengthTable(const u8* pool, u32 length, u32* outTable) {
  if (length < 8 || GetU32BE(pool + length - 4) != kQARPoolLengthsTag) return false;
  *outTable = GetU32BE(pool + length - 8);
  return true;
}

// Points the records at the pool's texts from its length table, without reading the texts: the
// byte before the table must be a 0, which ends every text within the pool, and the lengths
// must cover the texts exactly. False when the table is malformed.
static bool PlaceTexts(ooQARReader* reader, const u8* pool, u32 length, u32 first, u32 table) {
  u32 end = length - 8;
  if (table <= first || table > end || pool[table - 1] != 0) return false;
  u32 text = first;
  u32 at = table;
  for (u32 s = 1; s < reader->fStringCount; s++) {
    if (at >= end) return false;
    u32 size = pool[at++];
    if (size >= 0x80) {
      size &= 0x7F;
      for (u32 shift = 7;; shift += 7) {
        if (at >= end) return false;
        u8 byte = pool[at++];
        // The fifth group carries the top four bits only.
        if (shift == 28 && byte > 0x0F) return false;
        size |= (u32)(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
      }
    }
    if (size >= table - text) return false;
    reader->fStrings[s].fText = (const char*)pool + text;
    text += size + 1;
  }
  return text == table;
}

// Step 8: the shared pool, pushed as the read buffer.
static bool ParseConstPool(ooQARReader* reader, const u8* pool, u32 length) {
  reader->PushBuffer(pool, length);
  bool ok = false;
  do {
    if (reader->fVersion == 1) {
      u32 integerCount = reader->ReadBE(2);
      if (reader->fReadFailed || Remaining(reader) / 4 < integerCount) break;
      if (integerCount > 0) {
        reader->fIntegers = new (std::nothrow) u32[integerCount];
        if (reader->fIntegers == 0) {
          reader->fFailure = kQARNoMemory;
          break;
        }
        reader->fIntegerCount = integerCount;
        for (u32 k = 0; k < integerCount; k++) reader->fIntegers[k] = reader->ReadBE(4);
      }
    }
    u32 stringCount = reader->ReadBE(2);
    if (reader->fReadFailed) break;
    if (stringCount > 0) {
      reader->fStrings = new (std::nothrow) ooQARString[stringCount];
      if (reader->fStrings == 0) {
        reader->fFailure = kQARNoMemory;
        break;
      }
      memset(reader->fStrings, 0, sizeof(ooQARString) * stringCount);
      reader->fStringCount = stringCount;
    }
    u32 table;
    if (stringCount > 1 && FindLengthTable(pool, length, &table)) {
      ok = PlaceTexts(reader, pool, length, (u32)reader->fPosition, table);
      break;
    }
    u32 s = 1;
    for (; s < stringCount; s++) {
      const char* text = ReadName(reader);
      if (text == 0) break;
      reader->fStrings[s].fText = text;
    }
    ok = s >= stringCount;
  } while (false);
  reader->PopBuffer();
  return ok;
}

static LoadResult LoadEntryImpl(ooQARReader* reader, const char* name, u8** inOutData,
                                u32* inOutCapacity, bool wantClass);
static bool FindStoredInPlace(ooQARReader* reader, const char* name, const u8** outData, u32* outLength);

// Ends a parse with the reason for the handle's message.
static bool Fail(ooQARReader* reader, u8 failure) {
  if (reader->fFailure == kQAROpened) reader->fFailure = failure;
  reader->fOk = 0;
  return false;
}

bool ooQARReader::ParseTOC() {
  fOk = 1;
  fFailure = kQAROpened;
  fReadFailed = 0;
  Seek(0);
  if (fSize < 4) {
    ooFormat_printf("[QAR] File too short for a file tag: %u bytes\n", fSize);
    return Fail(this, kQARTooShort);
  }
  u32 magic = ReadBE(4);
  if (fReadFailed) return Fail(this, kQARUnreadable);
  if (magic != kQARMagicVersion0 && magic != kQARMagicVersion1) {
    ooFormat_printf("[QAR] Unsupported file tag : 0x%08X\n", magic);
    return Fail(this, kQARBadMagic);
  }
  fVersion = magic - kQARMagicVersion0;

  u32 tocOffset = ReadBE(4);
  u32 tocSize = ReadBE(4);
  if (tocOffset == kQARIllegalWord) {
    ooFormat_printf("%s\n", "[QAR] Illegal TOC offset");
    return Fail(this, kQARBadHeader);
  }
  if (tocSize == kQARIllegalWord) {
    ooFormat_printf("%s\n", "[QAR] Illegal uncompressed size");
    return Fail(this, kQARBadHeader);
  }

  // The compressed TOC runs from its offset to the end of the archive.
  const u8* compressed = 0;
  u32 compressedLength = tocOffset < fSize ? fSize - tocOffset : 0;
  if (compressedLength > 0) {
    Seek(tocOffset);
    if (!fReadFailed) compressed = Map(compressedLength);
  }
  if (compressed == 0) {
    ooFormat_printf("%s\n", "[QAR] failed to read compressed TOC");
    return Fail(this, kQARBadTable);
  }
  bool inflated = false;
  if (CanInflateTo(compressedLength, tocSize)) {
    fTOC = new (std::nothrow) u8[tocSize > 0 ? tocSize : 1];
    if (fTOC == 0) {
      Unmap(compressed);
      ooFormat_printf("%s\n", "[QAR] failed to allocate space for uncompressed TOC");
      return Fail(this, kQARNoMemory);
    }
    inflated = Inflate(compressedLength, compressed, tocSize, fTOC);
  }
  Unmap(compressed);
  if (!inflated) {
    ooFormat_printf("%s\n", "[QAR] failed to decompress TOC");
    FreeTables(this);
    return Fail(this, kQARBadTable);
  }

  PushBuffer(fTOC, tocSize);
  bool parsed = ParseEntries(this);
  PopBuffer();
  fReadFailed = 0;
  if (!parsed) {
    FreeTables(this);
    return Fail(this, kQARBadTable);
  }
  BuildIndex(this);
  // A stored pool in a memory archive is read where it lies; any other is loaded into a block.
  const u8* inPlace = 0;
  u32 poolLength = 0;
  LoadResult result = kLoaded;
  if (!FindStoredInPlace(this, kConstPoolName, &inPlace, &poolLength)) {
    u8* pool = 0;
    result = LoadEntryImpl(this, kConstPoolName, &pool, &poolLength, false);
    fConstPool = pool;
    inPlace = pool;
  }
  if (result == kLoaded) {
    parsed = ParseConstPool(this, inPlace, poolLength);
  } else {
    parsed = result == kAbsent;
  }
  if (!parsed) {
    FreeTables(this);
    return Fail(this, result == kNoMemory ? kQARNoMemory : kQARBadConstPool);
  }
  return true;
}

const char* ooQARReader_FailureText(u8 failure) {
  switch (failure) {
    case kQAROpened: return "no failure";
    case kQARMissing: return "no such file";
    case kQARUnreadable: return "cannot be read";
    case kQARDirectory: return "a directory, not a file";
    case kQARNotRegular: return "not a regular file";
    case kQARTooShort: return "too short for a file tag";
    case kQARBadMagic: return "bad magic";
    case kQARBadHeader: return "bad or truncated header";
    case kQARBadTable: return "truncated or damaged table of contents";
    case kQARBadConstPool: return "bad constant pool";
    case kQARNoMemory: return "not enough memory";
    default: return "unknown failure";
  }
}

// ---- Lookup and loading

namespace {

// Walks the records of one path in archive order, in one pass: every package of the
// entry's package name (a name may be repeated), each record of the entry's name.
struct EntryCursor {
  char fBuffer[kPathBufferSize];
  const char* fPackageName;
  size_t fPackageLength;
  const char* fEntryName;
  i32 fPackage;  // package under scan (without the index)
  i32 fRecord;   // next record of it
  u32 fLink;     // with the index: 1 + the next file record of the chain, 0 at its end
};

}  // namespace

// False when the path cannot name an entry: a path cut to the buffer could name another.
static bool StartCursor(EntryCursor* cursor, const char* path) {
  size_t length = strlen(path);
  if (length >= sizeof cursor->fBuffer) return false;
  memcpy(cursor->fBuffer, path, length + 1);
  for (char* p = cursor->fBuffer; *p != 0; p++) {
    if (*p == '\\') *p = '/';
  }
  char* slash = strrchr(cursor->fBuffer, '/');
  cursor->fPackageName = cursor->fBuffer;
  cursor->fPackageLength = 0;
  cursor->fEntryName = cursor->fBuffer;
  if (slash != 0) {
    cursor->fPackageLength = (size_t)(slash - cursor->fBuffer);
    cursor->fEntryName = slash + 1;
  }
  cursor->fPackage = 0;
  cursor->fRecord = 0;
  cursor->fLink = 0;
  return true;
}

// The cursor's chain in the index, when the reader has one.
static void StartChain(const ooQARReader* reader, EntryCursor* cursor) {
  if (reader->fIndexBuckets == 0) return;
  u32 hash = EntryHash(cursor->fPackageName, cursor->fPackageLength, cursor->fEntryName);
  cursor->fLink = reader->fIndexBuckets[hash & reader->fIndexMask];
}

// The header offset of the next matching record, or kQARIllegalWord when none is left.
static u32 NextEntry(const ooQARReader* reader, EntryCursor* cursor) {
  if (reader->fIndexBuckets != 0) {
    while (cursor->fLink != 0) {
      u32 file = cursor->fLink - 1;
      cursor->fLink = reader->fIndexNext[file];
      const char* package = reader->fPackages[reader->fIndexPackage[file]].fName;
      if (strlen(package) == cursor->fPackageLength && memcmp(package, cursor->fPackageName, cursor->fPackageLength) == 0 &&
          strcmp(reader->fFiles[file].fName, cursor->fEntryName) == 0) {
        return reader->fFiles[file].fOffset;
      }
    }
    return kQARIllegalWord;
  }
  for (; cursor->fPackage < reader->fPackageCount; cursor->fPackage++, cursor->fRecord = 0) {
    const ooQARPackage* package = &reader->fPackages[cursor->fPackage];
    if (cursor->fRecord == 0 && (strlen(package->fName) != cursor->fPackageLength ||
                                 memcmp(package->fName, cursor->fPackageName, cursor->fPackageLength) != 0)) {
      continue;
    }
    while (cursor->fRecord < package->fCount) {
      const ooQARFileRecord* record = &package->fFirst[cursor->fRecord++];
      if (strcmp(record->fName, cursor->fEntryName) == 0) return record->fOffset;
    }
  }
  return kQARIllegalWord;
}

u32 ooQARReader::FindEntry(const char* path, u32 n) {
  if (!fOk || path == 0) return kQARIllegalWord;
  EntryCursor cursor;
  if (!StartCursor(&cursor, path)) return kQARIllegalWord;
  StartChain(this, &cursor);
  for (;;) {
    u32 offset = NextEntry(this, &cursor);
    if (offset == kQARIllegalWord || n == 0) return offset;
    n--;
  }
}

// The header of the entry at offset: flags, sizes and the header's length. False when it
// cannot be read or decoded.
static bool ReadEntryHeader(ooQARReader* reader, u32 offset, u32* outFlags, u32* outStored, u32* outFull,
                            u32* outHeaderLength) {
  u8 header[kMaxEntryHeader];
  reader->fReadFailed = 0;
  reader->Seek(offset);
  u32 count = reader->fReadFailed ? 0 : reader->Read(header, sizeof header);
  if (count == 0) return false;
  reader->PushBuffer(header, count);
  u32 flags = reader->ReadBE(1);
  u32 stored = reader->ReadVarInt();
  u32 method = flags & kQAREntryMethodMask;
  u32 full = method != kQARMethodStored ? reader->ReadVarInt() : stored;
  u32 headerLength = (u32)reader->fPosition;
  bool ok = !reader->fReadFailed;
  reader->PopBuffer();
  reader->fReadFailed = 0;
  if (!ok) return false;
  *outFlags = flags;
  *outStored = stored;
  *outFull = full;
  *outHeaderLength = headerLength;
  return true;
}

static LoadResult LoadEntryImpl(ooQARReader* reader, const char* name, u8** inOutData,
                                u32* inOutCapacity, bool wantClass) {
  bool sawBroken = false;
  EntryCursor cursor;
  if (!StartCursor(&cursor, name)) return kAbsent;
  StartChain(reader, &cursor);
  for (;;) {
    u32 offset = NextEntry(reader, &cursor);
    if (offset == kQARIllegalWord) return sawBroken ? kBroken : kAbsent;
    u32 flags, stored, full, headerLength;
    if (!ReadEntryHeader(reader, offset, &flags, &stored, &full, &headerLength)) {
      sawBroken = true;
      continue;
    }
    if (((flags & kQAREntryClass) != 0) != wantClass) continue;

    u32 method = flags & kQAREntryMethodMask;
    if (method != kQARMethodStored && method != kQARMethodDeflated) return kBroken;
    u64 dataOffset = (u64)offset + headerLength;
    if (dataOffset + stored > reader->fSize) return kBroken;
    if (method == kQARMethodDeflated && !CanInflateTo(stored, full)) return kBroken;
    u32 room = wantClass ? (u32)kQARImagePrefixSize : 0u;
    if ((u64)full + room + 1 > 0xFFFFFFFF) return kBroken;
    u32 needed = full + room;

    u8* block = *inOutData;
    bool allocated = false;
    if (block == 0 || *inOutCapacity < needed) {
      block = new (std::nothrow) u8[needed + 1];
      if (block == 0) return kNoMemory;
      allocated = true;
    }
    u8* target = block + room;
    bool ok = false;
    reader->fReadFailed = 0;
    reader->Seek((u32)dataOffset);
    if (!reader->fReadFailed) {
      if (method == kQARMethodDeflated) {
        const u8* source = reader->Map(stored);
        if (source != 0) {
          ok = reader->Inflate(stored, source, full, target);
          reader->Unmap(source);
        }
      } else {
        ok = reader->Read(target, full) == full;
      }
    }
    reader->fReadFailed = 0;
    if (!ok) {
      if (allocated) delete[] block;
      return kBroken;
    }

    *inOutData = block;
    *inOutCapacity = needed;
    if (wantClass) {
      ooQARReader::PutU32BE(block, kQARImageMagic);
      ooQARReader::PutU32BE(block + 4, reader->fVersion);
      ooQARReader::PutU32BE(block + 8, (u32)(uintptr_t)reader->fStrings);
      ooQARReader::PutU32BE(block + 12, (u32)(uintptr_t)reader->fIntegers);
      LockOpenReaders();
      reader->fIssuedImage = block;
      reader->fIssuedLength = needed;
      reader->fIssuedCRC = ImageCRC(block, needed);
      UnlockOpenReaders();
    }
    return kLoaded;
  }
}

// The bytes of the resource LoadEntryImpl would load, when the archive lies in memory and
// stores that resource uncompressed: they are used where they lie. False otherwise (the caller
// loads the entry, which also reports why it cannot).
static bool FindStoredInPlace(ooQARReader* reader, const char* name, const u8** outData, u32* outLength) {
  if (reader->fData == 0) return false;
  EntryCursor cursor;
  if (!StartCursor(&cursor, name)) return false;
  StartChain(reader, &cursor);
  for (;;) {
    u32 offset = NextEntry(reader, &cursor);
    if (offset == kQARIllegalWord) return false;
    u32 flags, stored, full, headerLength;
    if (!ReadEntryHeader(reader, offset, &flags, &stored, &full, &headerLength)) continue;
    if ((flags & kQAREntryClass) != 0) continue;
    u64 dataOffset = (u64)offset + headerLength;
    if ((flags & kQAREntryMethodMask) != kQARMethodStored || dataOffset + stored > reader->fSize) return false;
    *outData = reader->fData + dataOffset;
    *outLength = stored;
    return true;
  }
}

bool ooQARReader::LoadEntry(const char* name, u8** inOutData, u32* inOutCapacity, bool wantClass) {
  if (!fOk || name == 0 || inOutData == 0 || inOutCapacity == 0) return false;
  return LoadEntryImpl(this, name, inOutData, inOutCapacity, wantClass) == kLoaded;
}

// ---- Counts and names

// The flags byte of the entry at offset, or -1 when it cannot be read.
static i32 EntryFlags(ooQARReader* reader, u32 offset) {
  u8 flags;
  reader->fReadFailed = 0;
  reader->Seek(offset);
  bool ok = !reader->fReadFailed && reader->Read(&flags, 1) == 1;
  reader->fReadFailed = 0;
  return ok ? flags : -1;
}

i32 ooQARReader::VisitNames(int mode, ooQARNameVisitor visitor, void* context) {
  if (!fOk) return 0;
  i32 count = 0;
  if (mode == kQARPackages) {
    for (i32 p = 0; p < fPackageCount; p++) {
      if (visitor != 0) visitor(context, fPackages[p].fName);
      count++;
    }
    return count;
  }
  if (mode != kQARClasses && mode != kQARResources) return 0;
  char buffer[kPathBufferSize];
  for (i32 p = 0; p < fPackageCount; p++) {
    const ooQARPackage* package = &fPackages[p];
    bool isRoot = package->fName[0] == 0;
    for (i32 r = 0; r < package->fCount; r++) {
      const ooQARFileRecord* record = &package->fFirst[r];
      if (isRoot && IsReservedRootName(record->fName)) continue;
      i32 flags = EntryFlags(this, record->fOffset);
      if (flags < 0 || ((flags & kQAREntryClass) != 0) != (mode == kQARClasses)) continue;
      if (visitor != 0) {
        if (isRoot) {
          ooFormat_snprintf(buffer, sizeof buffer, "%s", record->fName);
        } else {
          ooFormat_snprintf(buffer, sizeof buffer, "%s/%s", package->fName, record->fName);
        }
        visitor(context, buffer);
      }
      count++;
    }
  }
  return count;
}

i32 ooQARReader::Count(int mode) { return VisitNames(mode, 0, 0); }

// ---- Class image prefixes

ooQARReader* ooQARReader_ClaimImage(const u8* bytes, u32 length) {
  if (bytes == 0 || length < kQARImagePrefixSize || GetU32BE(bytes) != kQARImageMagic) return 0;
  ooQARReader* found = 0;
  LockOpenReaders();
  for (ooQARReader* reader = sOpenReaders; reader != 0; reader = reader->fNextOpen) {
    if (reader->fIssuedImage != bytes || reader->fIssuedLength != length) continue;
    if (GetU32BE(bytes + 4) != reader->fVersion ||
        GetU32BE(bytes + 8) != (u32)(uintptr_t)reader->fStrings ||
        GetU32BE(bytes + 12) != (u32)(uintptr_t)reader->fIntegers) {
      continue;
    }
    if (ImageCRC(bytes, length) != reader->fIssuedCRC) continue;
    reader->fIssuedImage = 0;
    reader->fIssuedLength = 0;
    found = reader;
    break;
  }
  UnlockOpenReaders();
  return found;
}
