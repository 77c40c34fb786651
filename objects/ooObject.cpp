// Object operations shared by every subsystem: allocation of object blocks, instance-of,
// cast, clone and the class name for messages, and the formatter's object hooks.
// Only GetClassName may be given a pointer that is not an object; it checks before reading.
#include "objects/ooObject.h"

#include <string.h>

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooHeapBlock.h"
#include "memory/ooMemory.h"
#include "memory/ooWriteBarrier.h"
#include "objects/ooArray.h"
#include "objects/ooString.h"
#include "objects/ooUTF8.h"
#include "platform/ooFormat.h"

static void throwObject(ooObject* throwable) __attribute__((noreturn));
static void throwObject(ooObject* throwable) { ooCatchHandler_Throw(kCatchTypeObject, throwable); }

ooNameSpace* ooObject::GetNameSpace(ooObject* object) { return ooObject_Class(object)->fNameSpace; }

int ooObject::IsArray(ooObject* object) {
  if (object->fVTable == 0) return 0;
  return (ooObject_Class(object)->fInternal & ooClass::ARRAYCLASS) != 0 ? 1 : 0;
}

int ooObject::InstanceOf(ooObject* object, ooClass* target) {
  if (object == 0) return 0;
  if (object->fVTable == 0) return 0;
  return ooObject_IsAssignable(target, ooObject_Class(object));
}

void ooObject::CheckCast(ooObject* object, ooClass* target) {
  if (object != 0 && !InstanceOf(object, target)) throwObject(ooException::ClassCast(0));
}

ooObject* ooObject::Clone(ooObject* object) {
  if (object == 0) throwObject(ooException::NullPointer());
  ooClass* klass = ooObject_Class(object);
  ooGCFrame frame;
  ooObject* slots[1];
  ooGCFrame_Push(&frame, slots, sizeof(slots));
  slots[0] = object;
  ooObject* copy;
  if ((klass->fInternal & ooClass::ARRAYCLASS) != 0) {
    i32 length = ((ooArray*)object)->fLength;
    ooArray* array = ooArray_New(klass, length);
    ooArray* source = (ooArray*)slots[0];
    memcpy(array->fByte, source->fByte, (u32)length * ooArrayClass::From(klass)->fElementSize);
    copy = array;
  } else {
    if ((klass->fInternal & ooClass::CLONEABLE) == 0) throwObject(ooException::CloneNotSupported(klass->fName));
    copy = ooClass_NewInstance(klass, 0);
    const u8* source = (const u8*)slots[0];
    u8* target = (u8*)copy;
    if ((klass->fInternal & ooClass::FINALIZATION) == 0) {
      memcpy(target, source, klass->fInstanceSize);
    } else {
      // Every field, but the copy keeps its own header and finalizer link.
      u32 link = klass->fFinalizerLinkOffset;
      for (u32 offset = sizeof(ooObject); offset + 4 <= klass->fInstanceSize; offset += 4) {
        if (offset != link) *(u32*)(target + offset) = *(const u32*)(source + offset);
      }
    }
  }
  copy->fMonitor = 0;
  // The copied references were stored without the barrier: dirty the copy's card once.
  if ((klass->fInternal & ooClass::REFERENCES) != 0) ooMemory_DirtyCard(copy);
  return ooGCFrame_PopResult(&frame, copy);
}

// The heap test takes the heap lock; nothing here allocates or throws.
const char* ooObject::GetClassName(const void* pointer) {
  ooMemory* heap = ooMemory::sJavaHeap;
  if (heap == 0 || pointer == 0 || !ooMemory::IsObjectLocked(heap, (void*)pointer)) return "<INVALID>";
  const ooObject* object = (const ooObject*)pointer;
  if (object->fVTable == 0) return "";
  ooClass* klass = ooObject_Class(object);
  if (klass == 0 || !ooMemory::IsObjectLocked(heap, klass)) return "<INVALIDCLASS>";
  ooString* name = klass->fName;
  if (name == 0) return "";
  if (name->fUTFText != 0) return (const char*)name->fUTFText;
  return ooString_EnsureUTF8(name);
}

const char* ooObject_ClassName(const void* pointer) { return ooObject::GetClassName(pointer); }

// ---------------------------------------------------------------------------------
// Formatter hooks

// The formatter reads the block map without the heap lock.
static bool formatIsObject(const void* pointer) {
  ooMemory* heap = ooMemory::sJavaHeap;
  return heap != 0 && ooMemory::IsObject(heap, (void*)pointer) != 0;
}

// Only a String is read as one: another object (or a block too small for a String record)
// prints as an empty text.
OO_NO_SANITIZE_ADDRESS static u32 blockSizeOf(const void* object) { return ooHeapBlock_Size((const u32*)object - 1); }

static const char* formatStringUTF8(const void* pointer, u32* outSize) {
  const ooString* string = (const ooString*)pointer;
  ooMemory* heap = ooMemory::sJavaHeap;
  if (blockSizeOf(string) < ooString_BaseSize + 4) return "";
  if (string->fVTable != 0 && heap->fStringClass != 0 && ooObject_Class(string) != heap->fStringClass) return "";
  if (string->fUTFText != 0) return (const char*)string->fUTFText;
  if (string->fUnicodeChars == 0) return "";
  *outSize = ooUTF8_Length(string->fUnicodeChars->fChar + string->fUnicodeOffset, string->fCharLength);
  return 0;
}

static void formatCopyUTF8(const void* pointer, char* buffer, u32 size) {
  // Reached only for Strings that formatStringUTF8 let through.
  ooString_CopyUTF8((ooString*)pointer, buffer, size);
}

void ooObject_InstallFormatHooks() {
  ooFormatHooks& hooks = ooFormatHooks::sInstance;
  hooks.fIsObject = formatIsObject;
  hooks.fClassName = ooObject_ClassName;
  hooks.fStringUTF8 = formatStringUTF8;
  hooks.fStringCopyUTF8 = formatCopyUTF8;
}
