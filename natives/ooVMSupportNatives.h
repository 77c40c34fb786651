// Built-in natives of norq/lang/VMSupport (natives/ooNativeFrame.h convention).
#ifndef OO_VMSUPPORTNATIVES_H
#define OO_VMSUPPORTNATIVES_H

#include "platform/ooTypes.h"

extern "C" {
// assertParameterPassingToNative "(IDIFJIIDDJI)I": prints each argument on its own line
// ("a1 : 1" ... "a11: 11") and answers 42 when they are 1, 2.0, 3, 4.0, 5, 6, 7, 8.0, 9.0, 10,
// 11 (a long by its low word), else minus the position of the first that is not.
i32 ooVMSupport_assertParameterPassingToNative(i32 a1, double a2, i32 a3, float a4, i64 a5, i32 a6, i32 a7,
                                               double a8, double a9, i64 a10, i32 a11);
}

#endif
