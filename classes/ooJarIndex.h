// The hash index of a JAR's file records, built once per handle on its first lookup: one entry
// per class or resource record, keyed by package prefix, name and kind, chained per bucket in
// record order, so that a name listed twice still answers its first record. Names hash by their
// ASCII-upper-cased bytes: a case-blind lookup finds its candidates in the same chain as an exact
// one. The index points into the directory's name block and records, and lives as long as they do.
#ifndef OO_JAR_INDEX_H
#define OO_JAR_INDEX_H

#include "platform/ooTypes.h"

struct ooJarDirectory;

struct ooJarIndex {
  struct Entry {
    const u8* fPackage;   // the record's package prefix in the name block (with its '/')
    const u8* fName;      // the record's own name
    const u32* fRecord;
    u16 fPackageLength;
    u16 fNameLength;
    u32 fNext;            // 1 + the next entry of the chain, 0 at its end
  };

  u32 fMask;              // bucket count - 1; the count is a power of two
  u32* fBuckets;          // 1 + the first entry of each chain, 0 when empty
  Entry* fEntries;

  // The index of a parsed directory, or 0 when there is no memory for it (callers then walk the
  // records). Booked as "JAR File Tables" until freed.
  static ooJarIndex* Build(const ooJarDirectory* directory);
  void Free();
  // The first file record of the kind whose prefix and name equal the given ones (ASCII case
  // ignored on request), or 0.
  const u32* Find(const char* prefix, u32 prefixLength, const char* base, u32 baseLength, bool resource,
                  bool ignoreCase) const;
};

#endif
