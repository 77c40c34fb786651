// Primitive class records. The nine are made once per NameSpace, in kPrimitiveTypes order;
// each is public, abstract and final, and the eight non-void ones are value types.
#include "classes/ooPrimitiveClass.h"

#include "classes/ooNameSpace.h"
#include "memory/ooNativeAlloc.h"
#include "objects/ooString.h"

const ooPrimitiveType kPrimitiveTypes[9] = {
    {"void", "V", 0, 0},  {"boolean", "Z", 4, 1}, {"byte", "B", 4, 1},
    {"char", "C", 4, 2},  {"short", "S", 4, 2},   {"int", "I", 4, 4},
    {"float", "F", 4, 4}, {"long", "J", 8, 8},    {"double", "D", 8, 8},
};

ooClass* ooClass::NewPrimitiveClass(ooNameSpace* nameSpace, const char* name, const char* typeLetter,
                                    u32 slotSize, u32 valueSize, int prepare) {
  // Interned first: the record is then filled without any allocation in between.
  ooString* internedName = ooNameSpace::InternConstString(nameSpace, name, -1);
  u32 vtable = ooClass_InitialVTable(nameSpace);
  ooPrimitiveClass* klass = (ooPrimitiveClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, sizeof(ooPrimitiveClass), vtable);
  ooCriticalSection_Init(&klass->fClassLock, "Class::Lock");
  klass->fRecordSize = sizeof(ooPrimitiveClass);
  klass->fName = internedName;
  klass->fSuperName = nameSpace->fName_Object;
  klass->fFlags = PUBLIC | ABSTRACT | FINAL | PRIMITIVE | (slotSize != 0 ? VALUETYPE : 0);
  klass->fAccessFlags = ACC_ABSTRACT | ACC_FINAL | ACC_PUBLIC;
  klass->fInternal = 0;
  klass->fNameSpace = nameSpace;
  klass->fTypeLetter[0] = typeLetter[0];
  klass->fTypeLetter[1] = 0;
  klass->fSlotSize = (u8)slotSize;
  klass->fValueSize = (u8)valueSize;
  if (prepare) Prepare(klass, 1, 1);
  return klass;
}
