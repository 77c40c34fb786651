// Start-up loading of the core classes, the primitive classes and the basic array classes.
// The order is fixed: records made before java/lang/Class and java/lang/String exist get their
// class words here, and every later record takes them from the NameSpace when it is made.
#include "classes/ooNameSpace.h"

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooPrimitiveClass.h"
#include "engine/ooLinkFrame.h"
#include "memory/ooMemory.h"
#include "objects/ooString.h"

namespace {

// A core class without loader, prepared as asked; a missing one ends start-up.
ooClass* loadCore(ooNameSpace* nameSpace, const char* name, int link) {
  return ooNameSpace::LoadClass(nameSpace, name, 0, link, 1, 1, 0, 0);
}

// The one-dimensional array classes made at start-up, in order, and where each goes.
struct ooCoreArray {
  ooClass* ooNameSpace::*fElement;
  ooClass* ooNameSpace::*fArray;
  bool fCached;  // the element's fArrayClass is set
};

const ooCoreArray kCoreArrays[] = {
    {&ooNameSpace::fCloneableClass, &ooNameSpace::fCloneableArrayClass, false},
    {&ooNameSpace::fSerializableClass, &ooNameSpace::fSerializableArrayClass, false},
    {&ooNameSpace::fObjectClass, &ooNameSpace::fObjectArrayClass, true},
    {&ooNameSpace::fClassClass, &ooNameSpace::fClassArrayClass, true},
    {&ooNameSpace::fStringClass, &ooNameSpace::fStringArrayClass, true},
    {&ooNameSpace::fBooleanClass, &ooNameSpace::fBooleanArrayClass, true},
    {&ooNameSpace::fByteClass, &ooNameSpace::fByteArrayClass, true},
    {&ooNameSpace::fCharClass, &ooNameSpace::fCharArrayClass, true},
    {&ooNameSpace::fShortClass, &ooNameSpace::fShortArrayClass, true},
    {&ooNameSpace::fIntClass, &ooNameSpace::fIntArrayClass, true},
    {&ooNameSpace::fFloatClass, &ooNameSpace::fFloatArrayClass, true},
    {&ooNameSpace::fLongClass, &ooNameSpace::fLongArrayClass, true},
    {&ooNameSpace::fDoubleClass, &ooNameSpace::fDoubleArrayClass, true},
};
const u32 kCoreArrayCount = sizeof(kCoreArrays) / sizeof(kCoreArrays[0]);

// fJArrayClasses by newarray type code.
const struct {
  u32 fCode;
  ooClass* ooNameSpace::*fArray;
} kNewArrayCodes[] = {
    {4, &ooNameSpace::fBooleanArrayClass}, {5, &ooNameSpace::fCharArrayClass},
    {6, &ooNameSpace::fFloatArrayClass},   {7, &ooNameSpace::fDoubleArrayClass},
    {8, &ooNameSpace::fByteArrayClass},    {9, &ooNameSpace::fShortArrayClass},
    {10, &ooNameSpace::fIntArrayClass},    {11, &ooNameSpace::fLongArrayClass},
};

// Every interned String and every registered class record gets the class word it could not
// have when it was made.
void setClassWords(ooNameSpace* nameSpace) {
  ooILinkFrame frame;
  ooCSectionFrame_Push(&frame, nameSpace->fLock);
  for (u32 i = 0; i < nameSpace->fConstStrTabSize; i++) {
    for (ooString* string = nameSpace->fConstStrHT[i]; string != 0; string = (ooString*)string->fLink) {
      ooString_InitHeader(string);
    }
  }
  u32 vtable = (u32)nameSpace->fClassClass->fCVTable;
  for (u32 i = 0; i < nameSpace->fClassTableSize; i++) {
    for (ooClass* klass = nameSpace->fClassTable[i]; klass != 0; klass = klass->fLink) {
      klass->fVTable = vtable | (klass->fVTable & kVTableFlagMask);
      klass->fMonitor = 0;
    }
  }
  ooCSectionFrame_Pop(&frame);
}

}  // namespace

void ooNameSpace::LoadCoreClasses(ooNameSpace* nameSpace) {
  nameSpace->fObjectClass = loadCore(nameSpace, "java/lang/Object", 0);
  nameSpace->fClassClass = loadCore(nameSpace, "java/lang/Class", 1);
  nameSpace->fStringClass = loadCore(nameSpace, "java/lang/String", 1);
  nameSpace->fCloneableClass = loadCore(nameSpace, "java/lang/Cloneable", 1);
  nameSpace->fSoftReferenceClass = loadCore(nameSpace, "java/lang/ref/SoftReference", 1);
  nameSpace->fSoftReferenceClass->fMoreFlags |= ooClass::MORE_SOFTREF;
  nameSpace->fWeakReferenceClass = loadCore(nameSpace, "java/lang/ref/WeakReference", 1);
  nameSpace->fWeakReferenceClass->fMoreFlags |= ooClass::MORE_WEAKREF;
  nameSpace->fPhantomReferenceClass = loadCore(nameSpace, "java/lang/ref/PhantomReference", 1);
  nameSpace->fPhantomReferenceClass->fMoreFlags |= ooClass::MORE_PHANTOMREF;
  nameSpace->fSerializableClass = loadCore(nameSpace, "java/io/Serializable", 1);
  nameSpace->fExternalizableClass = loadCore(nameSpace, "java/io/Externalizable", 1);
  nameSpace->fThrowableClass = loadCore(nameSpace, "java/lang/Throwable", 1);
  nameSpace->fErrorClass = loadCore(nameSpace, "java/lang/Error", 1);

  nameSpace->fStringClass->fInstanceSize = (ooString_BaseSize + 3) & ~3u;

  // Each record is kept by the NameSpace as soon as it exists.
  for (u32 i = 0; i < 9; i++) {
    const ooPrimitiveType& type = kPrimitiveTypes[i];
    nameSpace->fPrimitiveClasses[i] =
        ooClass::NewPrimitiveClass(nameSpace, type.fName, type.fTypeLetter, type.fSlotSize, type.fValueSize, 1);
  }
  for (u32 i = 0; i < 9; i++) AddClass(nameSpace, nameSpace->fPrimitiveClasses[i]);

  ooObject* roots[1];
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  for (u32 i = 0; i < kCoreArrayCount; i++) {
    const ooCoreArray& entry = kCoreArrays[i];
    ooClass* element = nameSpace->*entry.fElement;
    ooClass* array = ooClass::NewArrayClass(nameSpace, element, 1, (ooClass**)&roots[0], 0);
    nameSpace->*entry.fArray = array;
    if (entry.fCached) element->fArrayClass = array;
  }
  ooGCFrame_PopResult(&frame, 0);
  for (u32 i = 0; i < kCoreArrayCount; i++) AddClass(nameSpace, nameSpace->*kCoreArrays[i].fArray);

  ooMemory::sJavaHeap->fStringClass = nameSpace->fStringClass;
  ooMemory::sJavaHeap->fClassClass = nameSpace->fClassClass;
  nameSpace->fStringClass->fInternal |= ooClass::REFERENCES;

  setClassWords(nameSpace);

  for (const auto& entry : kNewArrayCodes) nameSpace->fJArrayClasses[entry.fCode] = nameSpace->*entry.fArray;

  nameSpace->fClassLoaderClass = loadCore(nameSpace, "java/lang/ClassLoader", 1);
  ooWellKnown_ResolveCoreReferences();
  nameSpace->fCoreClassesLoaded = 1;
}
