// Array class records and array names. Each array class has its own two-entry field table,
// "depth" and "componentType", whose addresses point at its own fDimensions and fElementClass
// words (fStaticData points at fDimensions), so reflection and the collector read each class's
// values; the table is booked under Field Blocks and released with the class.
#include "classes/ooArrayClass.h"

#include <string.h>

#include "classes/ooField.h"
#include "classes/ooNameSpace.h"
#include "classes/ooPrimitiveClass.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"

namespace {

// The field table of one array class; its addresses are filled once the record exists.
ooField* newArrayFields(ooString* const names[4]) {
  ooField* fields = (ooField*)::operator new(2 * sizeof(ooField));
  memset(fields, 0, 2 * sizeof(ooField));
  for (int i = 0; i < 2; i++) {
    fields[i].fName = names[2 * i];
    fields[i].fSignature = names[2 * i + 1];
    fields[i].fFlags = ooField::PUBLIC | ooField::STATIC | ooField::FINAL;
    fields[i].fModifiers = 0x19;  // ACC_PUBLIC | ACC_STATIC | ACC_FINAL
  }
  return fields;
}

u32 elementSize(char letter) {
  switch (letter) {
    case 'B': case 'Z': return 1;
    case 'C': case 'S': return 2;
    case 'D': case 'J': return 8;
    default: return 4;  // 'F', 'I', and references ('L', '[')
  }
}

}  // namespace

ooString* ooClass::MakeArrayName(ooClass* element, ooNameSpace* nameSpace, u32 dimensions) {
  const char* text;
  u32 textLength;
  bool primitive = element->IsPrimitive();
  if (primitive) {
    text = static_cast<ooPrimitiveClass*>(element)->fTypeLetter;
    textLength = 1;
  } else {
    text = ooString_EnsureUTF8(element->fName);
    textLength = ooString_UTFLength(element->fName);
  }
  u32 length = dimensions + textLength + (primitive ? 0 : 2);
  char local[256];
  char* buffer = local;
  void* slot[1];
  ooILinkFrame frame;
  if (length > sizeof(local)) {
    ooPtrFrame_Push(&frame, slot, sizeof(slot));  // a throw frees the buffer
    buffer = (char*)ooMemory_Malloc(length);
    slot[0] = buffer;
  }
  memset(buffer, '[', dimensions);
  char* p = buffer + dimensions;
  if (!primitive) *p++ = 'L';
  memcpy(p, text, textLength);
  if (!primitive) p[textLength] = ';';
  ooString* name = ooNameSpace::InternConstString(nameSpace, buffer, (i32)length);
  if (buffer != local) {
    ooPtrFrame_Pop(&frame);
    ooMemory_Free(buffer);
  }
  return name;
}

ooClass* ooClass::NewArrayClass(ooNameSpace* nameSpace, ooClass* element, u32 dimensions,
                                ooClass** outRecord, ooObject* classLoader) {
  ooAssert(!element->IsArray() && dimensions >= 1);
  if ((element->fFlags & RESOLVED) == 0) Prepare(element, 0, 1);
  // Every allocation but the record's comes first, so that the record is filled in one go.
  ooString* name = MakeArrayName(element, nameSpace, dimensions);
  ooString* fieldNames[4];
  fieldNames[0] = ooNameSpace::InternConstString(nameSpace, "depth", -1);
  fieldNames[1] = ooNameSpace::InternConstString(nameSpace, "I", -1);
  fieldNames[2] = ooNameSpace::InternConstString(nameSpace, "componentType", -1);
  fieldNames[3] = ooNameSpace::InternConstString(nameSpace, "Ljava/lang/Class;", -1);
  void* owned[1];
  ooILinkFrame frame;
  ooPtrFrame_Push(&frame, owned, sizeof(owned));  // the table is the caller's until the record holds it
  ooField* fields = newArrayFields(fieldNames);
  owned[0] = fields;
  ooArrayClass* klass = (ooArrayClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooArrayClass), ooClass_InitialVTable(nameSpace));
  *outRecord = klass;
  klass->fClassLoader = classLoader;
  klass->fRecordSize = sizeof(ooArrayClass);
  ooCriticalSection_Init(&klass->fClassLock, "Class::Lock");
  fields[0].fAddress = (u8*)&klass->fDimensions;
  fields[1].fAddress = (u8*)&klass->fElementClass;
  fields[0].fClass = fields[1].fClass = klass;
  klass->fFields = fields;
  owned[0] = 0;
  ooPtrFrame_Pop(&frame);
  ooMemory_AddNativeUsage(kNativeFieldBlocks, fields);

  klass->fName = name;
  klass->fSuperName = nameSpace->fName_Object;
  klass->fFlags = PUBLIC | ABSTRACT | FINAL;
  klass->fAccessFlags = ACC_ABSTRACT | ACC_FINAL | (element->fAccessFlags & ACC_PUBLIC);
  klass->fStaticData = (u8*)&klass->fDimensions;
  klass->fElementClass = element;
  klass->fInternal = ARRAYCLASS;
  klass->fNameSpace = nameSpace;
  klass->fFieldCount = 2;
  klass->fStaticSize = 8;
  klass->fInstanceSize = 8;  // java/lang/Object's 8 are added at layout
  klass->fDimensions = dimensions;

  char second = ooString_EnsureUTF8(name)[1];
  klass->fElementSize = elementSize(second);
  if (second == 'L' || second == '[') klass->fInternal |= REFERENCES;

  klass->fInterfaces[0] = nameSpace->fName_Cloneable;
  klass->fInterfaces[1] = nameSpace->fName_Serializable;
  klass->fInterfaceNames = (ooString**)klass->fInterfaces;
  klass->fInterfaceCount = 2;

  Prepare(klass, 1, 1);
  return klass;
}
