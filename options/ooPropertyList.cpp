// The command-line property list. It is filled on the primordial thread during
// start-up and emptied when the properties move into java/lang/System.
#include "options/ooPropertyList.h"
#include "platform/ooCString.h"
#include "platform/ooTypes.h"

#include <string.h>

// Stores name and value pairs in nodes that are threaded twice: from sHead through the whole list,
// and through one hash chain for lookup by name. Setting looks the name up first, so a name occurs
// once, and text is copied in, so callers keep their own strings. There is no locking, so calls
// from different threads must not overlap.
static ooPropertyNode* sHead;
static char sFileSeparator = '/';

// The hash index: sBucketCount chains (a power of two, 0 while empty) through fBucketNext,
// doubled before the nodes would outnumber them.
static ooPropertyNode** sBuckets;
static u32 sBucketCount;
static u32 sNodeCount;

static u32 hashName(const char* name) {
  u32 hash = 2166136261u;  // FNV-1a
  for (const u8* p = (const u8*)name; *p != 0; p++) hash = (hash ^ *p) * 16777619u;
  return hash;
}

// bucketCount must be a power of two, because a mask picks the chain. Nodes stay where they are
// and only fBucketNext is rewritten, so the list order does not change.
static void rebuildIndex(u32 bucketCount) {
  ooPropertyNode** buckets = new ooPropertyNode*[bucketCount];
  memset(buckets, 0, bucketCount * sizeof(ooPropertyNode*));
  for (ooPropertyNode* node = sHead; node != 0; node = node->fNext) {
    ooPropertyNode** bucket = &buckets[hashName(node->fPair->fName) & (bucketCount - 1)];
    node->fBucketNext = *bucket;
    *bucket = node;
  }
  delete[] sBuckets;
  sBuckets = buckets;
  sBucketCount = bucketCount;
}

static ooPropertyNode* findNode(const char* name) {
  // With no table the mask would be 0 - 1, all ones, and would index a null array.
  if (sBucketCount == 0) return 0;
  for (ooPropertyNode* node = sBuckets[hashName(name) & (sBucketCount - 1)]; node != 0; node = node->fBucketNext) {
    if (strcmp(node->fPair->fName, name) == 0) return node;
  }
  return 0;
}

// The text belongs to the list and is good only until the name is set or appended to again, or the
// list is cleared.
const char* ooPropertyList_Get(const char* name) {
  if (name == 0) return 0;
  ooPropertyNode* node = findNode(name);
  return node != 0 ? node->fPair->fValue : 0;
}

bool ooPropertyList_Has(const char* name) { return ooPropertyList_Get(name) != 0; }

bool ooPropertyList_Set(const char* name, const char* value) {
  if (name == 0 || name[0] == 0) return false;
  // A null value is stored as empty text, so a 0 from Get means the name is absent.
  if (value == 0) value = "";
  ooPropertyNode* node = findNode(name);
  if (node != 0) {
    // Copied before the old text is freed, because value may point into it.
    char* copy = ooCString_Copy(value);
    delete[] node->fPair->fValue;
    node->fPair->fValue = copy;
    return true;
  }
  // Must precede the bucket choice below, since growth changes the mask: the first name makes 64
  // chains, the 65th makes 128.
  if (sNodeCount >= sBucketCount) rebuildIndex(sBucketCount == 0 ? 64 : sBucketCount * 2);
  ooPropertyPair* pair = new ooPropertyPair;
  pair->fName = ooCString_Copy(name);
  pair->fValue = ooCString_Copy(value);
  node = new ooPropertyNode;
  node->fPair = pair;
  node->fNext = sHead;
  sHead = node;
  ooPropertyNode** bucket = &sBuckets[hashName(name) & (sBucketCount - 1)];
  node->fBucketNext = *bucket;
  *bucket = node;
  sNodeCount++;
  return true;
}

// The joined value is sized for its parts, never cut at a fixed length.
bool ooPropertyList_Append(const char* name, const char* value, const char* separator) {
  if (name == 0 || name[0] == 0) return false;
  if (value == 0) value = "";
  if (separator == 0) separator = ":";
  const char* old = ooPropertyList_Get(name);
  if (old == 0) return ooPropertyList_Set(name, value);
  size_t oldLength = strlen(old), separatorLength = strlen(separator), valueLength = strlen(value);
  char* joined = new char[oldLength + separatorLength + valueLength + 1];
  memcpy(joined, old, oldLength);
  memcpy(joined + oldLength, separator, separatorLength);
  memcpy(joined + oldLength + separatorLength, value, valueLength + 1);
  ooPropertyNode* node = findNode(name);
  // Freed only after the join has read it.
  delete[] node->fPair->fValue;
  node->fPair->fValue = joined;
  return true;
}

void ooPropertyList_FreePair(ooPropertyPair* pair) {
  if (pair == 0) return;
  delete[] pair->fName;
  delete[] pair->fValue;
  delete pair;
}

ooPropertyNode* ooPropertyList_Head() { return sHead; }

void ooPropertyList_Clear() {
  while (sHead != 0) {
    ooPropertyNode* node = sHead;
    sHead = node->fNext;
    ooPropertyList_FreePair(node->fPair);
    delete node;
  }
  delete[] sBuckets;
  sBuckets = 0;
  // A zero count makes findNode return early and the next Set build a table of 64 again.
  sBucketCount = 0;
  sNodeCount = 0;
}

char ooPropertyList_FileSeparator() { return sFileSeparator; }
void ooPropertyList_SetFileSeparator(char separator) { sFileSeparator = separator; }
