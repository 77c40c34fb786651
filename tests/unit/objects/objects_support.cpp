// Fixtures of the object tests; see the header.
#include "objects_support.h"

#include <string.h>

#include "options/ooOptions.h"

// Builds a class world by hand in the Java heap, filling in the records directly rather than
// loading class files. ClassWorld::Get brings the VM up through EnsureObjectWorld on its first
// call, then makes the classes, with allocateClass supplying each record and its vtable. Order
// matters there: Object precedes the classes that extend it, and Cloneable and Serializable
// precede the arrays, which list both. Both entry points keep their state in function statics
// without a lock, and the world lives until the process ends.
void EnsureObjectWorld() {
  static bool made = false;
  if (made) return;
  made = true;
  ooOptions::sInstance.fGenerationalGC = 1;
  StartTestVM();
  ooObject_InstallFormatHooks();
}

ClassWorld& ClassWorld::Get() {
  static ClassWorld* world = nullptr;
  if (world != nullptr) return *world;
  EnsureObjectWorld();
  world = new ClassWorld;
  ClassWorld& w = *world;
  // Made before the first class, because MakeClass copies this pointer into the record. calloc
  // leaves the names and classes not assigned below null.
  w.fNameSpace = (ooNameSpace*)calloc(1, sizeof(ooNameSpace));
  // 8 bytes are the two header words alone; fPlain's 12 leave one field word at offset 8.
  w.fObject = w.MakeClass("java/lang/Object", ooClass::PUBLIC, 0, nullptr, {}, 8);
  w.fCloneable = w.MakeClass("java/lang/Cloneable", ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT, 0,
                             w.fObject, {}, 8);
  w.fSerializable = w.MakeClass("java/io/Serializable", ooClass::PUBLIC | ooClass::INTERFACE | ooClass::ABSTRACT, 0,
                                w.fObject, {}, 8);
  // Assignability recognises the three types every array has by the NameSpace's names.
  w.fNameSpace->fName_Object = w.fObject->fName;
  w.fNameSpace->fName_Cloneable = w.fCloneable->fName;
  w.fNameSpace->fName_Serializable = w.fSerializable->fName;
  w.fString = w.MakeClass("java/lang/String", ooClass::PUBLIC | ooClass::FINAL, ooClass::REFERENCES, w.fObject,
                          {w.fSerializable}, ooString_BaseSize);
  w.fNumber = w.MakeClass("java/lang/Number", ooClass::PUBLIC | ooClass::ABSTRACT, 0, w.fObject, {w.fSerializable}, 8);
  w.fInteger = w.MakeClass("java/lang/Integer", ooClass::PUBLIC | ooClass::FINAL, 0, w.fNumber, {}, 12);
  w.fPlain = w.MakeClass("test/Plain", ooClass::PUBLIC, ooClass::REFERENCES, w.fObject, {}, 12);
  w.fCloneablePlain = w.MakeClass("test/Copyable", ooClass::PUBLIC, ooClass::CLONEABLE | ooClass::REFERENCES,
                                  w.fObject, {w.fCloneable}, 16);
  w.fFinalizable = w.MakeClass("test/Finalizable", ooClass::PUBLIC,
                               ooClass::CLONEABLE | ooClass::FINALIZATION | ooClass::REFERENCES, w.fObject,
                               {w.fCloneable}, 20);
  w.fFinalizable->fFinalizerLinkOffset = 16;
  w.fInt = w.MakePrimitive("int");
  w.fLong = w.MakePrimitive("long");
  w.fChar = w.MakePrimitive("char");
  w.fByte = w.MakePrimitive("byte");
  // Array classes up to three dimensions exist from the start, as the NameSpace would make them.
  for (ooClass* element : {w.fObject, w.fCloneable, w.fSerializable, w.fString, w.fNumber, w.fInteger, w.fPlain,
                           w.fInt, w.fLong, w.fChar, w.fByte}) {
    // Later calls for these classes find the cached array class and allocate nothing, which the
    // tests that measure heap use around an ArrayOf call depend on.
    w.ArrayOf(element, 3);
  }
  w.fNameSpace->fCharArrayClass = w.ArrayOf(w.fChar);
  w.fNameSpace->fByteArrayClass = w.ArrayOf(w.fByte);
  // From here on Strings carry the class word and may have char arrays.
  ooMemory::sJavaHeap->fStringClass = w.fString;
  return w;
}

// size is that of the whole record, either an ooClass or an ooArrayClass. ArrayOf tests
// fArrayClass for null before anything here sets it, so the block has to come back cleared.
static ooClass* allocateClass(u32 size) {
  ooClass* klass = (ooClass*)ooMemory::AllocClass(ooMemory::sJavaHeap, size, 0);
  ooVTable* vtable = new ooVTable();
  vtable->fClass = klass;
  klass->fCVTable = vtable;
  klass->fRecordSize = size;
  return klass;
}

ooClass* ClassWorld::MakeClass(const char* name, u16 flags, u16 internal, ooClass* super,
                               std::vector<ooClass*> interfaces, u32 instanceSize) {
  ooClass* klass = allocateClass(sizeof(ooClass));
  klass->fName = ooString_NewEx((const u8*)name, -1, 1);
  klass->fFlags = flags | ooClass::RESOLVED;
  klass->fInternal = internal | ooClass::RELATEDLOADED | ooClass::INITIALIZED;
  klass->fSuperClass = super;
  klass->fInstanceSize = instanceSize;
  klass->fNameSpace = fNameSpace;
  klass->fInterfaceCount = (u16)interfaces.size();
  klass->fInterfaceClasses = new ooClass*[interfaces.size() + 1];
  for (size_t i = 0; i < interfaces.size(); i++) klass->fInterfaceClasses[i] = interfaces[i];
  return klass;
}

// The name needs an entry in kPrimitives, or ArrayOf falls back to an empty letter and 4-byte
// elements.
ooClass* ClassWorld::MakePrimitive(const char* name) {
  return MakeClass(name, ooClass::PUBLIC | ooClass::ABSTRACT | ooClass::FINAL | ooClass::PRIMITIVE, 0, nullptr, {}, 0);
}

// Type letter and element size of the primitive classes the tests use.
static const struct {
  const char* fName;
  const char* fLetter;
  u32 fSize;
} kPrimitives[] = {{"int", "I", 4}, {"long", "J", 8}, {"char", "C", 2}, {"byte", "B", 1}};

ooClass* ClassWorld::ArrayOf(ooClass* element, u32 dims) {
  ooClass* current = element;
  u32 innerSize = 4;
  const char* letter = "";
  for (auto& primitive : kPrimitives) {
    if (strcmp(primitive.fName, (const char*)element->fName->fUTFText) == 0) {
      innerSize = primitive.fSize;
      letter = primitive.fLetter;
    }
  }
  for (u32 d = 1; d <= dims; d++) {
    if (current->fArrayClass == nullptr) {
      ooArrayClass* array = (ooArrayClass*)allocateClass(sizeof(ooArrayClass));
      std::string name(d, '[');
      if (element->IsPrimitive()) {
        name += letter;
      } else {
        name += "L" + std::string((const char*)element->fName->fUTFText) + ";";
      }
      array->fName = ooString_NewEx((const u8*)name.c_str(), -1, 1);
      array->fFlags = ooClass::PUBLIC | ooClass::ABSTRACT | ooClass::FINAL | ooClass::RESOLVED;
      array->fInternal = ooClass::ARRAYCLASS | ooClass::RELATEDLOADED | ooClass::INITIALIZED;
      array->fSuperClass = fObject;
      array->fInstanceSize = 16;
      array->fNameSpace = fNameSpace;
      array->fDimensions = d;
      array->fElementClass = element;
      // Beyond the first dimension the elements are references: long[] has 8-byte elements,
      // long[][] has 4-byte ones.
      array->fElementSize = d == 1 ? innerSize : 4;
      // int[] holds no references, but int[][] and String[] do.
      if (d > 1 || !element->IsPrimitive()) array->fInternal |= ooClass::REFERENCES;
      array->fInterfaceCount = 2;
      array->fInterfaces[0] = fCloneable;
      array->fInterfaces[1] = fSerializable;
      // The two interfaces sit inside the record, so this points into it, where MakeClass
      // allocates a separate list.
      array->fInterfaceClasses = (ooClass**)array->fInterfaces;
      current->fArrayClass = array;
    }
    current = current->fArrayClass;
  }
  return current;
}
