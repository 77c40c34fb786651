// The hash index of a JAR's file records; see the header.
#include "classes/ooJarIndex.h"

#include <new>
#include <string.h>

#include "classes/ooJarDirectory.h"
#include "memory/ooMemory.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooStr.h"

namespace {

// Build turns a directory's non-package records into chained entries, and Find walks a single
// chain to answer a lookup. Both hash through Fold, so its folding must stay the same on both
// sides or lookups miss. Bucket heads and links hold entry numbers plus one, which leaves 0 free
// to end a chain.
inline u32 Fold(u8 byte) { return byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte; }

// FNV-1a over the upper-cased bytes of prefix and name: the whole path, split or not.
u32 Hash(const u8* prefix, u32 prefixLength, const u8* name, u32 nameLength) {
  u32 hash = 2166136261u;
  for (u32 i = 0; i < prefixLength; i++) hash = (hash ^ Fold(prefix[i])) * 16777619u;
  for (u32 i = 0; i < nameLength; i++) hash = (hash ^ Fold(name[i])) * 16777619u;
  return hash;
}

bool SameBytes(const u8* a, const char* b, u32 length, bool ignoreCase) {
  // An empty part matches before either pointer is read, so a record outside any package needs no
  // valid prefix pointer.
  if (length == 0) return true;
  return ignoreCase ? ooStrNICmp((const char*)a, b, length) == 0 : memcmp(a, b, length) == 0;
}

}  // namespace

ooJarIndex* ooJarIndex::Build(const ooJarDirectory* directory) {
  u32 files = (u32)directory->fFileCount;
  // A power of two lets fMask pick the bucket: 100 files give 128 buckets and mask 127. Past 2^24
  // only the chains grow.
  u32 buckets = 16;
  while (buckets < files && buckets < (1u << 24)) buckets <<= 1;
  ooJarIndex* index = new (std::nothrow) ooJarIndex;
  u32* table = new (std::nothrow) u32[buckets];
  u32* tails = new (std::nothrow) u32[buckets];  // the last entry of each chain while building
  Entry* entries = new (std::nothrow) Entry[files > 0 ? files : 1];
  if (index == 0 || table == 0 || tails == 0 || entries == 0) {
    delete index;
    delete[] table;
    delete[] tails;
    delete[] entries;
    return 0;
  }
  memset(table, 0, buckets * sizeof(u32));
  index->fMask = buckets - 1;
  index->fBuckets = table;
  index->fEntries = entries;

  // Records in order, each appended at the tail of its chain.
  const u8* name = directory->fNames;
  const u8* package = name;
  u32 packageLength = 0;
  u32 count = 0;
  for (u32 i = 0; i < directory->RecordCount(); i++) {
    const u32* record = directory->fRecords + 3 * i;
    u32 length = ooJarRecord_NameLength(record);
    if (ooJarRecord_IsPackage(record)) {
      package = name;
      packageLength = length;
    } else if (count < files) {
      Entry* entry = &entries[count];
      *entry = {package, name, record, (u16)packageLength, (u16)length, 0};
      u32 bucket = Hash(package, packageLength, name, length) & index->fMask;
      // tails needs no clearing: it is read only when table[bucket] is nonzero, after an earlier
      // append set it. If entries 0 and 3 share a bucket, the head stays 1 and entry 0 links to 4.
      if (table[bucket] == 0) table[bucket] = count + 1;
      else entries[tails[bucket] - 1].fNext = count + 1;
      tails[bucket] = ++count;
    }
    // Names lie back to back in record order, so package and skipped records must move the cursor
    // too.
    name += length;
  }
  delete[] tails;
  ooMemory_AddNativeUsage(kNativeJarFileTables, table);
  ooMemory_AddNativeUsage(kNativeJarFileTables, entries);
  return index;
}

void ooJarIndex::Free() {
  ooMemory_RemoveNativeUsage(kNativeJarFileTables, fBuckets);
  ooMemory_RemoveNativeUsage(kNativeJarFileTables, fEntries);
  delete[] fBuckets;
  delete[] fEntries;
  delete this;
}

const u32* ooJarIndex::Find(const char* prefix, u32 prefixLength, const char* base, u32 baseLength, bool resource,
                            bool ignoreCase) const {
  u32 hash = Hash((const u8*)prefix, prefixLength, (const u8*)base, baseLength);
  for (u32 link = fBuckets[hash & fMask]; link != 0; link = fEntries[link - 1].fNext) {
    const Entry* entry = &fEntries[link - 1];
    // The hash ignores the split, so "a/" + "B" and "" + "a/B" share a chain; the length tests
    // tell them apart.
    if (entry->fPackageLength == prefixLength && entry->fNameLength == baseLength &&
        ooJarRecord_IsResource(entry->fRecord) == resource && SameBytes(entry->fPackage, prefix, prefixLength, ignoreCase) &&
        SameBytes(entry->fName, base, baseLength, ignoreCase)) {
      return entry->fRecord;
    }
  }
  return 0;
}
