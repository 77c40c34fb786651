// Array class records: the common record plus dimension count, innermost element class,
// element size and the inline interface list. An array class is identified by
// (fDimensions, fElementClass); fElementClass is never itself an array class.
#ifndef OO_ARRAY_CLASS_H
#define OO_ARRAY_CLASS_H

#include "classes/ooClass.h"

// Layout (i386, 240 bytes): the ooClass record (0-219), 220 fDimensions, 224 fElementClass,
// 228 fElementSize, 232 fInterfaces[2]. fStaticData points at fDimensions, and the class's own
// "depth" and "componentType" fields read its fDimensions and fElementClass.
struct ooArrayClass : ooClass {
  u32 fDimensions;
  ooClass* fElementClass;   // innermost element: a primitive class or a non-array class
  u32 fElementSize;         // bytes of one element: 1, 2, 4 or 8 (4 for references)
  // {"java/lang/Cloneable", "java/io/Serializable"}: the interned names until field layout,
  // then their class records; fInterfaceNames / fInterfaceClasses point here.
  void* fInterfaces[2];

  static ooArrayClass* From(ooClass* klass) { return static_cast<ooArrayClass*>(klass); }
};

OO_ASSERT_OFFSET(ooArrayClass, fDimensions, 220)
OO_ASSERT_OFFSET(ooArrayClass, fElementClass, 224)
OO_ASSERT_OFFSET(ooArrayClass, fElementSize, 228)
OO_ASSERT_OFFSET(ooArrayClass, fInterfaces, 232)
static_assert(sizeof(ooArrayClass) == 240, "class record layout");

#endif
