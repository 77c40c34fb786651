// Primitive class records (void, boolean, ... double): the common record plus the type letter
// and sizes. Made once per NameSpace; the layout is read by the interpreter and reflection.
#ifndef OO_PRIMITIVE_CLASS_H
#define OO_PRIMITIVE_CLASS_H

#include "classes/ooClass.h"

// Layout (i386, 224 bytes): the ooClass record (0-219), 220 fTypeLetter, 221 NUL,
// 222 fSlotSize, 223 fValueSize.
struct ooPrimitiveClass : ooClass {
  char fTypeLetter[2];  // "V", "Z", "B", "C", "S", "I", "F", "J" or "D", NUL-terminated
  u8 fSlotSize;         // 0 for void, 4, or 8 for long and double
  u8 fValueSize;        // 0, 1, 2, 4 or 8
};

OO_ASSERT_OFFSET(ooPrimitiveClass, fTypeLetter, 220)
OO_ASSERT_OFFSET(ooPrimitiveClass, fSlotSize, 222)
OO_ASSERT_OFFSET(ooPrimitiveClass, fValueSize, 223)
static_assert(sizeof(ooPrimitiveClass) == 224, "class record layout");

// The nine primitive types in the order the NameSpace makes them: void, boolean, byte, char,
// short, int, float, long, double.
struct ooPrimitiveType {
  const char* fName;
  const char* fTypeLetter;
  u8 fSlotSize;
  u8 fValueSize;
};
extern const ooPrimitiveType kPrimitiveTypes[9];

#endif
