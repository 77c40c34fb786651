// The one range check of natives that take (array, offset, length): a null array throws
// NullPointerException; a negative offset or length, or a region beyond the array's end,
// throws ArrayIndexOutOfBoundsException without message. One compare pair per call, with
// no sum that could wrap.
#ifndef OO_ARRAYRANGE_H
#define OO_ARRAYRANGE_H

#include "engine/ooCatchHandler.h"
#include "engine/ooException.h"
#include "objects/ooObject.h"
#include "platform/ooTypes.h"

inline void ooNative_CheckArrayRange(ooArray* array, i32 offset, i32 length) {
  if (array == 0) ooCatchHandler_Throw(kCatchTypeObject, ooException::NullPointer());
  if (offset < 0 || length < 0 || offset > array->fLength - length) {
    ooCatchHandler_Throw(kCatchTypeObject, ooException::ArrayIndexOutOfBounds());
  }
}

#endif
