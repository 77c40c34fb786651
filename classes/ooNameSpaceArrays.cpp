// Array classes by descriptor and one dimension deeper. An array class whose element has no
// class loader lives in the class table, found by (element, dimension count) and added under
// "NameSpace::Lock" only while still absent, so racing threads end with one record; one whose
// element has a loader lives in that loader's own table, reached through Java calls made
// without the lock.
#include "classes/ooNameSpace.h"

#include "classes/ooArrayClass.h"
#include "classes/ooClass.h"
#include "classes/ooClassLoaderCalls.h"
#include "classes/ooPrimitiveClass.h"
#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "engine/ooLinkFrame.h"
#include "objects/ooString.h"

namespace {

// The primitive element of an array descriptor's letter; 0 for any other letter ('V' too).
ooClass* primitiveElement(ooNameSpace* nameSpace, char letter) {
  if (letter == 'V' || letter == 0) return 0;
  for (int i = 0; i < 9; i++) {
    if (kPrimitiveTypes[i].fTypeLetter[0] == letter) return nameSpace->fPrimitiveClasses[i];
  }
  return 0;
}

// The array class (element, dimensions), found or made. askLoader: look in the element
// loader's table first (else in the class table); nullInsert: follow that look-up with the
// loader's insertArrayClass(null, null), as GetArrayClassOf does.
ooClass* arrayClassOf(ooNameSpace* nameSpace, ooClass* element, u32 dimensions, bool askLoader, bool nullInsert) {
  // Class records never move; the loader object is re-read from the element each time.
  ooObject* roots[2];  // 0: the array name, 1: the new record
  ooGCFrame frame;
  ooGCFrame_Push(&frame, roots, sizeof(roots));
  ooClass* found;
  if (askLoader) {
    roots[0] = ooClass::MakeArrayName(element, nameSpace, dimensions);
    found = ooClassLoaderCall_FindArrayClass(nameSpace, element->fClassLoader, (ooString*)roots[0]);
    if (nullInsert) ooClassLoaderCall_InsertArrayClass(nameSpace, element->fClassLoader, 0, 0);
  } else {
    found = ooNameSpace::FindArrayClass(nameSpace, element, dimensions);
  }
  if (found == 0) {
    ooClass::NewArrayClass(nameSpace, element, dimensions, (ooClass**)&roots[1], element->fClassLoader);
    if (element->fClassLoader == 0) {
      ooILinkFrame lock;
      ooCSectionFrame_Push(&lock, nameSpace->fLock);
      found = ooNameSpace::FindArrayClass(nameSpace, element, dimensions);
      if (found == 0) {
        found = (ooClass*)roots[1];
        ooNameSpace::AddClass(nameSpace, found);
      }
      ooCSectionFrame_Pop(&lock);
    } else {
      if (roots[0] == 0) roots[0] = ooClass::MakeArrayName(element, nameSpace, dimensions);
      found = ooClassLoaderCall_FindArrayClass(nameSpace, element->fClassLoader, (ooString*)roots[0]);
      if (found == 0) {
        found = (ooClass*)roots[1];
        ooClassLoaderCall_InsertArrayClass(nameSpace, element->fClassLoader, (ooString*)roots[0], found);
      }
    }
  }
  return (ooClass*)ooGCFrame_PopResult(&frame, found);
}

}  // namespace

ooClass* ooNameSpace::LoadArrayClass(ooNameSpace* nameSpace, const char* descriptor, ooObject* classLoader,
                                     int bootOnly) {
  u32 dimensions = 0;
  while (descriptor[dimensions] == '[') dimensions++;
  char letter = descriptor[dimensions];
  ooClass* element = letter == 'L' ? ClassFromDescriptor(nameSpace, descriptor + dimensions, classLoader, bootOnly)
                                   : primitiveElement(nameSpace, letter);
  if (element == 0) ThrowNotFound(descriptor, 0);
  return arrayClassOf(nameSpace, element, dimensions, classLoader != 0 && element->fClassLoader != 0, false);
}

ooClass* ooNameSpace::GetArrayClassOf(ooNameSpace* nameSpace, ooClass* klass) {
  if (klass->IsPrimitive() && static_cast<ooPrimitiveClass*>(klass)->fTypeLetter[0] == 'V') {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::IllegalArgument());
  }
  ooClass* element = klass;
  u32 dimensions = 1;
  if (klass->IsArray()) {
    element = ooArrayClass::From(klass)->fElementClass;
    dimensions = ooArrayClass::From(klass)->fDimensions + 1;
  } else if (klass->fArrayClass != 0) {
    return klass->fArrayClass;
  }
  bool hasLoader = element->fClassLoader != 0;
  ooClass* array = arrayClassOf(nameSpace, element, dimensions, hasLoader, hasLoader);
  if (!hasLoader && dimensions == 1) element->fArrayClass = array;
  return array;
}
