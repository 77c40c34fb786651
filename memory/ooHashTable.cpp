// Chained hash table keyed by 32-bit words; see the header.
#include "memory/ooHashTable.h"

#include <string.h>

#include "memory/ooNativeAlloc.h"
#include "platform/ooCRC32.h"

ooHashTable::ooHashTable(u32 bucketCount, u8 memoryKind)
    : fBucketCount(bucketCount), fNodeCount(0), fMemoryKind(memoryKind), fBuckets(0) {
  ooAssert(bucketCount > 0);
  // Sized in 64 bits: a count of 2^30 or more must not wrap to a small array. A size no block
  // can have ends the process as any failed system block does.
  u64 bytes = (u64)bucketCount * sizeof(ooHashNode*);
  if (memoryKind == kSystemBuckets) {
    fBuckets = (ooHashNode**)ooMemory_AllocSystemBlock(bytes <= 0xFFFFFFF0u ? (u32)bytes : 0xFFFFFFFFu);
  } else {
    ooAssert(bytes <= 0x1FFFFFFCu);
    fBuckets = new ooHashNode*[bucketCount];
  }
  memset(fBuckets, 0, (size_t)bytes);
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

int ooHashTable::RemoveNode(ooHashNode* node) {
  ooHashNode** link = &fBuckets[ooCRC32_Word(node->fKey) & (fBucketCount - 1)];
  while (*link != 0 && *link != node) link = &(*link)->fLink;
  if (*link == 0) return 0;
  *link = node->fLink;
  node->fLink = 0;
  fNodeCount--;
  return 1;
}

void ooHashTable::ClearBuckets() {
  memset(fBuckets, 0, (size_t)((u64)fBucketCount * sizeof(ooHashNode*)));
  fNodeCount = 0;  // the nodes are no longer reachable through the table
}
