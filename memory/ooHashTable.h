// Chained hash table keyed by 32-bit words, for the heap's side tables (object-ID map,
// forward-pointer table). Nodes belong to the caller's pool; the table only links them
// through their second word. Not locked: each owner guards its table.
#ifndef OO_HASH_TABLE_H
#define OO_HASH_TABLE_H

#include <stddef.h>

#include "platform/ooTypes.h"

// The first two words of every node.
struct ooHashNode {
  u32 fKey;
  ooHashNode* fLink;  // next node of the same bucket
};

// Layout: 0 bucket count, 4 node count, 8 memory kind (byte), 12 bucket array.
// The bucket of a key is ooCRC32_Word(key) & (bucket count - 1): with a count that is not a
// power of two only the buckets whose index bits lie inside (count - 1) are used.
class ooHashTable {
 public:
  enum : u8 {
    kNativeBuckets = 0,  // bucket array from operator new[]
    kSystemBuckets = 1,  // bucket array from a system block
  };

  u32 fBucketCount;
  u32 fNodeCount;
  u8 fMemoryKind;
  ooHashNode** fBuckets;

  // Buckets allocated and zeroed, counts 0. System buckets that cannot be had end the process.
  ooHashTable(u32 bucketCount, u8 memoryKind);
  // Gives the bucket array back; the nodes are the caller's.
  ~ooHashTable();

  // The link that points at the node with the key, or the empty link ending its chain.
  ooHashNode** FindLink(u32 key);
  ooHashNode* Find(u32 key);
  // unique and the key present: 0. Otherwise the node is linked in (in front of a node with
  // the same key, so that no node is lost) and 1 returned.
  int Insert(ooHashNode* node, int unique);
  // Unlinks the node with the key into *outNode: 1, or 0 when there is none.
  int Remove(u32 key, ooHashNode** outNode);
  // Unlinks this very node (found by its key's chain): 1, or 0 when it is not in the table.
  int RemoveNode(ooHashNode* node);
  // Empties the table (the node count too).
  void ClearBuckets();
};

static_assert(offsetof(ooHashTable, fBucketCount) == 0, "hash table layout");
static_assert(offsetof(ooHashTable, fNodeCount) == 4, "hash table layout");
static_assert(offsetof(ooHashTable, fMemoryKind) == 8, "hash table layout");
static_assert(offsetof(ooHashTable, fBuckets) == 12, "hash table layout");
static_assert(sizeof(ooHashTable) == 16, "hash table layout");

#endif
