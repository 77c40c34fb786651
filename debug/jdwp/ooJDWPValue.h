// JDWP identifiers and tagged values. An 8-byte ID is the number the Java heap's object-ID map
// gives its key, high word 0; keys are objects, thread numbers (threads keep their ID whatever
// happens to their Thread object) and sBootLoaderKey for the boot loader. Nothing here throws.
#ifndef OO_JDWP_VALUE_H
#define OO_JDWP_VALUE_H

#include "engine/ooJValue.h"
#include "platform/ooTypes.h"

struct ooClass;
struct ooObject;
struct ooString;
struct ooThreadUnix;

// The key the boot class loader (no object) is registered under.
const u32 sBootLoaderKey = 0xAABBCCDD;

// A front over the Java heap's ID map; keeps no state of its own.
class ooObjectIDTable {
 public:
  // The key's number, the key registered when new; null is 0. A key is an object or
  // sBootLoaderKey. May collect (the map is made on first use); the object is kept across that.
  u64 GetID(u32 key);
  // A thread's ID: its thread number is the key.
  u64 GetThreadID(ooThreadUnix* thread);
  // The key registered under the low word, 0 when none.
  u32 GetObject(u64 id);
  void Remove(ooObject* object);
  // Deletes the map: every ID handed out is invalid, numbering starts again at 1.
  void Clear();
};

// A tagged value held in memory.
struct ooJDWPValue {
  u8 fTag;     // a JDWP tag letter
  u32 fLow;    // low word; the object (or key) for references
  u32 fHigh;   // high word; 0 for references and values of 32 bits or less

  ooJDWPValue() : fTag('V'), fLow(0), fHigh(0) {}
  ooJDWPValue(u8 tag, u32 low, u32 high) : fTag(tag), fLow(low), fHigh(high) {}
  ooJDWPValue(u8 tag, u32 value) : fTag(tag), fLow(value), fHigh(0) {}
  explicit ooJDWPValue(ooString* string) : fTag('s'), fLow((u32)(uintptr_t)string), fHigh(0) {}
  explicit ooJDWPValue(ooThreadUnix* thread);
  explicit ooJDWPValue(ooClass* klass) : fTag('c'), fLow((u32)(uintptr_t)klass), fHigh(0) {}

  void Set(u8 tag, u32 low, u32 high) {
    fTag = tag;
    fLow = low;
    fHigh = high;
  }
  // 'L' for null and plain objects, '[' for arrays, 's' for Strings.
  void SetObject(ooObject* object);
  // The live thread numbered fLow, 0 when it is gone.
  ooThreadUnix* GetThread() const;
  ooObject* GetObject() const { return (ooObject*)(uintptr_t)fLow; }
  // 0 reads as java/lang/Object.
  ooClass* GetClass() const;
  // sBootLoaderKey reads as null.
  ooObject* GetClassLoader() const { return fLow == sBootLoaderKey ? 0 : (ooObject*)(uintptr_t)fLow; }
  // The typed value; out is left as it was for a tag without one.
  void ToJValue(ooJValue* out) const;
};

// java/lang/String, loaded at start-up; 0 before.
ooClass* ooJDWP_StringClass();

#endif
