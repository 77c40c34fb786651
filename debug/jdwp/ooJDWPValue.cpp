// Identifiers and tagged values; see the header.
#include "debug/jdwp/ooJDWPValue.h"

#include <string.h>

#include "classes/ooClass.h"
#include "classes/ooNameSpace.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooMemory.h"
#include "objects/ooObject.h"
#include "threads/ooThreadQueue.h"
#include "threads/ooThreadRecord.h"

// Maps the 32-bit keys used inside the VM to the 8-byte IDs a debugger sees, and converts tagged
// values to ooJValue. Object, thread and boot-loader IDs all come from one map on the Java heap,
// so Clear ends them together. A thread is held as its number, not its address: GetThread looks
// the number up at each use, and ToJValue goes through it to reach the Java object.
u64 ooObjectIDTable::GetID(u32 key) {
  if (key == 0) return 0;
  if (key == sBootLoaderKey) return ooMemory::GetKeyID(ooMemory::sJavaHeap, key);
  return ooMemory::GetObjectID(ooMemory::sJavaHeap, (ooObject*)(uintptr_t)key);
}

u64 ooObjectIDTable::GetThreadID(ooThreadUnix* thread) {
  // Number 0 would be the null key, so a thread without a number reads as ID 0 and is never
  // registered.
  if (thread == 0 || thread->fThreadNumber == 0) return 0;
  return ooMemory::GetKeyID(ooMemory::sJavaHeap, thread->fThreadNumber);
}

// The map's answer is typed as a pointer but may be a thread number or sBootLoaderKey; check its
// kind before dereferencing it.
u32 ooObjectIDTable::GetObject(u64 id) {
  return (u32)(uintptr_t)ooMemory::GetObjectForID(ooMemory::sJavaHeap, (u32)id);
}

void ooObjectIDTable::Remove(ooObject* object) { ooMemory::RemoveObjectID(ooMemory::sJavaHeap, object); }

void ooObjectIDTable::Clear() { ooMemory::DeleteObjectIDMap(ooMemory::sJavaHeap); }

ooJDWPValue::ooJDWPValue(ooThreadUnix* thread) : fTag('t'), fLow(thread != 0 ? thread->fThreadNumber : 0), fHigh(0) {}

ooClass* ooJDWP_StringClass() {
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  return nameSpace != 0 ? nameSpace->fStringClass : 0;
}

void ooJDWPValue::SetObject(ooObject* object) {
  fLow = (u32)(uintptr_t)object;
  fHigh = 0;
  // Null is settled first, so the class read further down never gets a null object.
  if (object == 0) fTag = 'L';
  else if (ooObject::IsArray(object)) fTag = '[';
  else if (ooJDWP_StringClass() != 0 && ooObject_Class(object) == ooJDWP_StringClass()) fTag = 's';
  else fTag = 'L';
}

ooThreadUnix* ooJDWPValue::GetThread() const { return fLow != 0 ? ooThreadQueue::FindThreadByID(fLow) : 0; }

ooClass* ooJDWPValue::GetClass() const {
  if (fLow != 0) return (ooClass*)(uintptr_t)fLow;
  ooNameSpace* nameSpace = ooNameSpace::sInstance;
  return nameSpace != 0 ? nameSpace->fObjectClass : 0;
}

void ooJDWPValue::ToJValue(ooJValue* out) const {
  switch (fTag) {
    case 'Z':
      out->fType = ooJValue::kBoolean;
      out->fValue.fLong = fLow != 0 ? 1 : 0;
      break;
    case 'B':
      out->fType = ooJValue::kByte;
      // The casts keep just the tag's own width: a low byte of 0xFF gives -1 here, while 0xFFFF
      // under 'C' gives 65535.
      out->fValue.fLong = (i8)fLow;
      break;
    case 'C':
      out->fType = ooJValue::kChar;
      out->fValue.fLong = (u16)fLow;
      break;
    case 'S':
      out->fType = ooJValue::kShort;
      out->fValue.fLong = (i16)fLow;
      break;
    case 'I':
      out->fType = ooJValue::kInt;
      out->fValue.fLong = (i32)fLow;
      break;
    case 'J':
      out->fType = ooJValue::kLong;
      out->fValue.fLong = (i64)(((u64)fHigh << 32) | fLow);
      break;
    case 'F': {
      float value;
      // The bits are copied, not converted, then widened: 0x3FC00000 becomes 1.5 in fDouble, the
      // field that holds floats too.
      memcpy(&value, &fLow, 4);
      out->fType = ooJValue::kFloat;
      out->fValue.fDouble = value;
      break;
    }
    case 'D': {
      u64 bits = ((u64)fHigh << 32) | fLow;
      out->fType = ooJValue::kDouble;
      memcpy(&out->fValue.fDouble, &bits, 8);
      break;
    }
    case 'L':
    case '[':
    case 's':
    case 'g':
    case 'c':
      out->fType = ooJValue::kReference;
      out->fValue.fLong = 0;
      out->fValue.fObject = (ooObject*)(uintptr_t)fLow;
      break;
    case 't': {
      ooThreadUnix* thread = GetThread();
      out->fType = ooJValue::kReference;
      out->fValue.fLong = 0;
      // fLow is a thread number here and must not be cast like the tags above; an ended thread
      // gives a null reference.
      out->fValue.fObject = thread != 0 ? thread->fJavaThread : 0;
      break;
    }
    case 'l':
      out->fType = ooJValue::kReference;
      out->fValue.fLong = 0;
      out->fValue.fObject = GetClassLoader();
      break;
    default:
      break;
  }
}
