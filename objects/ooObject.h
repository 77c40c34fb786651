// Object header and arrays: every Java value in the heap starts with the two-word header,
// arrays add a length and a spare word so that elements begin 16 bytes in. The vtable word
// carries two flag bits: every reader masks them off (kVTableAddressMask) before use.
#ifndef OO_OBJECT_H
#define OO_OBJECT_H

#include <stddef.h>

#include "platform/ooTypes.h"

// Layout check for records that extend ooObject. Such records are not standard-layout in
// C++ terms, but single non-virtual inheritance places the header first and the fields
// after it on this ABI, which the checks below pin down.
#define OO_ASSERT_OFFSET(type, field, offset)                              \
  _Pragma("GCC diagnostic push")                                           \
  _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")                 \
  static_assert(offsetof(type, field) == (offset), #type " layout: " #field); \
  _Pragma("GCC diagnostic pop")

struct ooClass;
struct ooNameSpace;
struct ooString;
struct ooArray;
struct ooThread;

// The class vtable that instances point at (a class's fCVTable); always 4-byte aligned.
//   0 fClass   4 fMTable   8 fITable
struct ooVTable {
  ooClass* fClass;   // the class record
  void* fMTable;     // the class's method table (fMVTable)
  void* fITable;     // the class's interface table
};
static_assert(offsetof(ooVTable, fClass) == 0, "class vtable layout");
static_assert(offsetof(ooVTable, fMTable) == 4, "class vtable layout");

// Object header:
//   0 fVTable: ooVTable address | flag bits 1-0
//   4 fMonitor
static const u32 kVTableFlagMask = 3u;      // the two flag bits of fVTable
static const u32 kVTableFlagLow = 1u;       // bit 0, free for the collector
static const u32 kVTableFlagHigh = 2u;      // bit 1, free for the collector
static const u32 kVTableAddressMask = ~3u;  // what every reader keeps of fVTable

struct ooObject {
  u32 fVTable;   // ooVTable address with flag bits; 0 for an object that has no class yet
  u32 fMonitor;  // ooObjMonitor, 0 until first locked (or hashed on a compacting heap)

  // The fNameSpace of the object's class.
  static ooNameSpace* GetNameSpace(ooObject* object);
  // 1 when the object's class is an array class; 0 when the class word is 0.
  static int IsArray(ooObject* object);
  // 0 for null; else whether the object's class is assignable to the class.
  static int InstanceOf(ooObject* object, ooClass* target);
  // Null passes; a non-instance throws ClassCastException without message.
  static void CheckCast(ooObject* object, ooClass* target);
  // Shallow copy with a cleared monitor word; may collect and throw.
  static ooObject* Clone(ooObject* object);
  // Class name for messages: "<INVALID>" for no heap object, "" for no class word,
  // "<INVALIDCLASS>" for a class word that is no heap object. Never throws.
  static const char* GetClassName(const void* pointer);
};
static_assert(offsetof(ooObject, fVTable) == 0, "object header layout");
static_assert(offsetof(ooObject, fMonitor) == 4, "object header layout");
static_assert(sizeof(ooObject) == 8, "object header layout");

// Array: the header, then
//   8 fLength   12 spare (0 at allocation; the full collector's resume index)
//  16 elements, whatever their kind
struct ooArray : ooObject {
  i32 fLength;  // element count
  u32 fSpare;
  union {
    u8 fBoolean[0];
    i8 fByte[0];
    u16 fChar[0];
    i16 fShort[0];
    i32 fInt[0];
    float fFloat[0];
    i64 fLong[0];
    double fDouble[0];
    ooObject* fObject[0];
    ooClass* fClass[0];
    ooArray* fArray[0];
    ooString* fString[0];
  };
};
static const u32 kArrayHeaderSize = 16;
OO_ASSERT_OFFSET(ooArray, fLength, 8)
OO_ASSERT_OFFSET(ooArray, fSpare, 12)
OO_ASSERT_OFFSET(ooArray, fInt, kArrayHeaderSize)
OO_ASSERT_OFFSET(ooArray, fDouble, kArrayHeaderSize)
static_assert(sizeof(ooArray) == kArrayHeaderSize, "array layout");

inline ooVTable* ooObject_VTable(const ooObject* object) {
  return (ooVTable*)(object->fVTable & kVTableAddressMask);
}
// The object's class; the object must have a class word.
inline ooClass* ooObject_Class(const ooObject* object) { return ooObject_VTable(object)->fClass; }

// ooObject::GetClassName out of line, for the formatted-output engine.
const char* ooObject_ClassName(const void* pointer);

// Points the formatted-output engine's %O and %S at the Java heap, the class names and the
// String texts.
void ooObject_InstallFormatHooks();

#endif
