// Chained hash table keyed by 32-bit words; see the header.
#include "memory/ooHashTable.h"

#include <string.h>

#include "memory/ooNativeAlloc.h"
#include "platform/ooCRC32.h"

ooHashTable::ooHashTable(u32 bucketCount, u8 memoryKind)
    : fBucketCount(bucketCount), fNodeCount(0), fMemoryKind(memoryKind), fBuckets(0) {
  ooAssert(bucketCount > 0);
  u32 bytes = bucketCount * sizeof(ooHashNode*);
  if (memoryKind == kSystemBuckets) {
    fBuckets = (ooHashNode**)ooMemory_AllocSystemBlock(bytes);
  } else {
    fBuckets = new ooHashNode*[bucketCount];
  }
  memset(fBuckets, 0, bytes);
}

ooHashTable::~ooHashTable() {
  if (fMemoryKind == kSystemBuckets) {
    ooMemory_FreeSystemBlock(fBuckets);
  } else {
    delete[] fBuckets;
  }
  fBuckets = 0;
}

ooHashNode** ooHashTable::FindLink(u32 key) {
  ooHashNode** link = &fBuckets[ooCRC32_Word(key) & (fBucketCount - 1)];
  while (*link != 0 && (*link)->fKey != key) link = &(*link)->fLink;
  return link;
}

ooHashNode* ooHashTable::Find(u32 key) { return *FindLink(key); }

int ooHashTable::Insert(ooHashNode* node, int unique) {
  ooHashNode** link = FindLink(node->fKey);
  if (unique && *link != 0) return 0;
  node->fLink = *link;
  *link = node;
  fNodeCount++;
  return 1;
}

int ooHashTable::Remove(u32 key, ooHashNode** outNode) {
  ooHashNode** link = FindLink(key);
  ooHashNode* node = *link;
  if (node == 0) return 0;
  *link = node->fLink;
  node->fLink = 0;
  fNodeCount--;
  if (outNode != 0) *outNode = node;
  return 1;
}

void ooHashTable::ClearBuckets() {
  memset(fBuckets, 0, fBucketCount * sizeof(ooHashNode*));
  fNodeCount = 0;  // the nodes are no longer reachable through the table
}
