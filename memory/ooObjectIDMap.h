// Stable 32-bit object identifiers for the profiler and debugger interfaces, and the
// compaction forward-pointer table: both hash tables of {key, chain link, value} nodes drawn
// from system-memory pools. The ID map is guarded by the heap's fIDLock ("Memory::fMMrefLock"),
// the forward table by the collector running with the world stopped.
#ifndef OO_OBJECT_ID_MAP_H
#define OO_OBJECT_ID_MAP_H

#include <stddef.h>

#include "memory/ooHashTable.h"
#include "memory/ooNodePool.h"
#include "platform/ooTypes.h"

// A node: {key, chain link, value}.
struct ooMapNode {
  u32 fKey;
  ooMapNode* fLink;
  u32 fValue;
};
static_assert(sizeof(ooMapNode) == 12, "map node layout");

// Layout: the pool (20 bytes), the next ID, the hash table of 10,000 buckets in system
// blocks. Nodes: {object, link, ID}. The null object holds ID 0.
class ooObjectIDMap : public ooIDNodePool {
 public:
  static const u32 kBuckets = 10000;

  ooObjectIDMap();
  ~ooObjectIDMap() override;

  u32 fNextID;
  ooHashTable fTable;
};
static_assert(sizeof(ooObjectIDMap) == 20 + 4 + 16, "ID map layout");

// The map the heap makes: the ID map with a second table keyed by number, so that an ID is
// found without a walk over every entry. Index nodes {ID, link, map node} come from a pool of
// their own (the map's pool holds only map nodes, which the rekeying walk reads); every entry
// of the map except the null one has its index node, added and removed with it.
class ooIndexedObjectIDMap : public ooObjectIDMap {
 public:
  ooIndexedObjectIDMap();
  ~ooIndexedObjectIDMap() override;

  ooIDNodePool fIndexPool;
  ooHashTable fByID;
};

// Layout: the pool, the entry count, the hash table (bucket count from QUIRNFWPTRTABLESIZE,
// at least 20,000). Nodes: {old address, link, new address}.
class ooForwardPointerTable : public ooForwardNodePool {
 public:
  explicit ooForwardPointerTable(u32 buckets);
  ~ooForwardPointerTable() override;

  // Records a move: 1, or 0 when the old address is already recorded.
  int Add(u32 oldAddress, u32 newAddress);
  // The new address of a moved object, 0 when it did not move.
  u32 Lookup(u32 oldAddress);
  // After a compaction: buckets zeroed, chunks released, count 0.
  void Clear();

  u32 fCount;
  ooHashTable fTable;
};
static_assert(sizeof(ooForwardPointerTable) == 20 + 4 + 16, "forward table layout");

#endif
