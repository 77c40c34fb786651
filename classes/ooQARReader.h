// Reader of the VM's class archive format, QAR, over a file or over bytes in memory: the
// header, the deflated table of contents, entries stored or raw-deflated, and the shared
// "constpool". One reader serves one caller at a time (its users hold "NameSpace::Lock").
// Every offset, size and count taken from an archive is checked against the data's bounds
// and the tables' sizes before use: a malformed archive is refused, never read out of bounds.
#ifndef OO_QAR_READER_H
#define OO_QAR_READER_H

#include "platform/ooTypes.h"

class ooFile;
struct ooString;

// Archive header, big-endian words at offset 0.
enum : u32 {
  kQARMagicVersion0 = 0x4F5AC0DA,
  kQARMagicVersion1 = 0x4F5AC0DB,
  kQARHeaderSize = 12,
  kQARIllegalWord = 0xFFFFFFFF,  // refused as TOC offset or size; also "no entry"
};

// Entry header: u8 flags, varint stored size, varint full size unless stored.
enum : u32 {
  kQAREntryClass = 0x80,         // flags bit 7: a class image; clear: a resource
  kQAREntryMethodMask = 0x7F,
  kQARMethodStored = 0,
  kQARMethodDeflated = 1,
};

// The "constpool" entry: (version 1) u16 K and K u32 flag words, u16 N and N-1 texts, each
// ending in a 0; then optionally its length table: each text's length as a varint, the table's
// offset in the entry (u32) and this tag, which no pool without a table ends in (its last byte
// is a text's 0). Readers that stop after the last text never see the table.
enum : u32 { kQARPoolLengthsTag = 0x514C5431 };

// The 16 bytes written in front of every class image that LoadEntry hands out, big-endian:
//   0 kQARImageMagic   4 format version   8 string-table address   12 integer-table address
enum : u32 {
  kQARImageMagic = 0xCAFEBABF,
  kQARImagePrefixSize = 16,
};

// Why an open failed (ooQARReader::fFailure), for the handle's message.
enum : u8 {
  kQAROpened = 0,     // no failure
  kQARMissing,        // no file of that name
  kQARUnreadable,     // the file cannot be opened or read
  kQARDirectory,      // the path names a directory
  kQARNotRegular,     // the path names a FIFO, device or socket
  kQARTooShort,       // fewer than four bytes: no file tag
  kQARBadMagic,
  kQARBadHeader,      // an illegal TOC offset or size
  kQARBadTable,       // the TOC is truncated, cannot be inflated or is malformed
  kQARBadConstPool,   // "constpool" cannot be loaded or is malformed
  kQARNoMemory,
};

// Name modes of Count and VisitNames.
enum { kQARClasses = 1, kQARResources = 2, kQARPackages = 3 };

struct ooQARFileRecord {
  const char* fName;  // into the TOC text
  u32 fOffset;        // archive offset of the entry header; checked when the entry is read
};
static_assert(sizeof(ooQARFileRecord) == 8, "file record layout");

struct ooQARPackage {
  const char* fName;        // into the TOC text; "" for the root package
  i32 fCount;               // records of this package
  ooQARFileRecord* fFirst;  // its first record in the file table
};
static_assert(sizeof(ooQARPackage) == 12, "package record layout");

// One string of the shared pool. Class images refer to it by number; the image parser
// interns the text the first time and keeps the symbol here, once per archive.
struct ooQARString {
  const char* fText;  // into the constpool bytes; 0 for number 0
  ooString* fSymbol;  // 0 until first interned
};
static_assert(sizeof(ooQARString) == 8, "string record layout");
static_assert(offsetof(ooQARString, fSymbol) == 4, "string record layout");

// Receives each name of VisitNames; the text lives only for the call.
typedef void (*ooQARNameVisitor)(void* context, const char* name);

struct ooQARReader {
  u8 fOk;                 // header and TOC parsed; cleared by any failure of the open
  const u8* fData;        // memory archive bytes, or the pushed buffer; 0 for a file outside a push
  i32 fPosition;          // read position within fData (or the stream's, for a file)
  u32 fSize;              // length of fData; for a file outside a push, the file's length
  const u8* fSavedData;   // one-level save area of PushBuffer
  i32 fSavedPosition;
  u32 fSavedSize;
  u8 fInline[48];         // Map's buffer for short reads from a file
  ooFile* fStream;        // file archives only; owned
  u8* fTOC;               // inflated TOC; package and file names point into it; owned
  ooQARPackage* fPackages;   // fPackageCount + 1 records, the last all zero; owned
  ooQARFileRecord* fFiles;   // fFileCount records in package order; owned
  i32 fPackageCount;
  i32 fFileCount;
  u8* fConstPool;         // the "constpool" entry loaded into a block, which fStrings points into;
                          // owned; 0 when the pool is read in place in fData
  ooQARString* fStrings;  // fStringCount records (0 when the archive has no pool); owned
  u32 fVersion;           // 0 or 1
  u32* fIntegers;         // fIntegerCount native words (version 1 only, else 0); owned
  u32 fStringCount;
  u32 fIntegerCount;
  u8 fReadFailed;         // sticky: a read ran past the data or the stream
  // The class image last handed out by LoadEntry, until ClaimImage takes it.
  const u8* fIssuedImage;
  u32 fIssuedLength;
  u32 fIssuedCRC;
  ooQARReader* fNextOpen;  // registry of open readers
  u8 fFailure;            // why the open failed (kQAR... above); kQAROpened when fOk
  // The hash index of the file records by package and name, made once the TOC is parsed (0 when
  // there was no memory: lookups then walk the packages). Chains keep archive order.
  u32 fIndexMask;         // bucket count - 1
  u32* fIndexBuckets;     // 1 + the first file record of each chain, 0 when empty; owned
  u32* fIndexNext;        // per file record: 1 + the next of its chain; owned
  u32* fIndexPackage;     // per file record: its package's number; owned

  // Construct over a file (opened read-only; anything but a regular file is refused without
  // blocking) or over bytes that must outlive the reader (never copied), then parse the header
  // and TOC; fOk tells the outcome and fFailure the reason, after messages "[QAR] ..." on
  // standard output for the failures of the contents.
  void OpenFile(const char* path);
  void OpenMemory(const u8* data, u32 size);
  // Frees everything the reader owns; the reader may then be deleted.
  void Close();

  bool ParseTOC();
  // The header offset of the n-th (from 0) entry of path, or kQARIllegalWord. '\\' reads as
  // '/'; the text after the last '/' names the entry, the text before it the package. Every
  // package of that name is searched, in archive order.
  u32 FindEntry(const char* path, u32 n);
  // Loads the first entry of name whose kind is a class (wantClass) or a resource into
  // *inOutData when its capacity *inOutCapacity suffices, else into a new[] block of the size
  // needed plus one byte (stored in *inOutData only on success; the old block is left alone).
  // On success *inOutCapacity is the size delivered: a class gets kQARImagePrefixSize bytes of
  // prefix in front. A null *inOutData counts as capacity 0. False: not found, an unknown
  // storage method, a damaged entry, or no memory.
  bool LoadEntry(const char* name, u8** inOutData, u32* inOutCapacity, bool wantClass);
  // Classes or resources (never the root entries "constpool" and "!$*01") or packages (the
  // root package included).
  i32 Count(int mode);
  // Calls visitor with each name Count counts, in archive order: "package/name", or the bare
  // name in the root package; the package names for kQARPackages. Returns the count visited.
  i32 VisitNames(int mode, ooQARNameVisitor visitor, void* context);

  // Primitives over the data or the stream.
  u32 ReadBE(u32 n);
  u32 ReadVarInt();
  void Seek(u32 offset);
  const u8* Map(u32 length);
  void Unmap(const u8* mapped);
  // Copies up to length bytes from the position and advances past them; the count copied.
  u32 Read(u8* buffer, u32 length);
  void PushBuffer(const u8* buffer, u32 size);
  void PopBuffer();
  static void PutU32BE(u8* buffer, u32 value);
  bool Inflate(u32 sourceLength, const u8* source, u32 targetLength, u8* target);
};

// The text of a failure reason ("bad magic", ...).
const char* ooQARReader_FailureText(u8 failure);

// The open reader whose LoadEntry handed out exactly these bytes (address, length and
// content) as its latest class image, with its prefix unchanged; 0 for bytes from anywhere
// else. The claim is single-use. The image parser takes its string and integer tables (and
// their counts) from the reader answered here, never from the prefix alone.
ooQARReader* ooQARReader_ClaimImage(const u8* bytes, u32 length);

#endif
