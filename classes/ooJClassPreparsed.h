// Pre-parsed class images: the tables an image refers to and the encoding's constants. An image
// is trusted for nothing: every number read from it is checked against the bytes left, the
// slot count or the archive's tables before it is used.
#ifndef OO_JCLASS_PREPARSED_H
#define OO_JCLASS_PREPARSED_H

#include "classes/ooQARReader.h"
#include "platform/ooTypes.h"

// The archive tables an image refers to, taken from the reader that issued it.
struct ooImageTables {
  u32 fVersion;            // archive format version, 0 or 1
  ooQARString* fStrings;   // the shared pool; its symbol words are filled as texts are interned
  u32 fStringCount;        // records, number 0 included (it never names a text)
  const u32* fIntegers;    // version 1: the flag words; 0 for version 0
  u32 fIntegerCount;
};

// The tables of an open archive reader.
inline void ooImageTables_FromReader(ooImageTables* tables, const ooQARReader* reader) {
  tables->fVersion = reader->fVersion;
  tables->fStrings = reader->fStrings;
  tables->fStringCount = reader->fStringCount;
  tables->fIntegers = reader->fIntegers;
  tables->fIntegerCount = reader->fIntegerCount;
}

// Constant-pool group tags of an image (the other tags are the class-file ones).
enum : u8 {
  kImageInlineText = 1,   // inline text -> kString
  kImageInlineClass = 7,  // inline class name -> kClass
  kImagePoolClass = 14,   // pool number -> kClass
  kImagePoolText = 15,    // pool number -> kString
};

// Version 0 flag numbers: the access bits kept; the other bits mark optional parts.
enum : u32 {
  kImageAccessMaskV0 = 0x6FF,        // classes and fields
  kImageMethodAccessMaskV0 = 0x53F,  // methods
};

// Code tables present: u8 at the head of a method's code.
enum : u32 {
  kImageCodeExceptions = 0x1,
  kImageCodeLines = 0x2,
  kImageCodeLocals = 0x4,
};

// Precompiled bodies of this kind are the only ones an archive may name; the VM never runs
// any of them (they are skipped).
enum : u32 { kImagePrecompiledKind = 7 };

#endif
