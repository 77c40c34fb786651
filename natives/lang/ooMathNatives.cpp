// java/lang/Math and java/lang/StrictMath: both tables bind every row to the same strict-math
// function, so Math gives exactly StrictMath's reproducible results.
#include "natives/lang/ooStrictMath.h"
#include "natives/ooNativeTables.h"

namespace {

// Builds the native method tables for two Java classes from one shared list of rows. Each row
// joins a Java method name and its JNI descriptor to a function address, so "(DD)D" stands for two
// doubles in and a double out. The macro is expanded once per class, and a row added or changed
// here therefore reaches both. The cast to void* hides the function's real type from the compiler,
// so descriptor and C++ signature must be kept in step by hand.
#define OO_MATH_ROWS                                                  \
  {                                                                   \
    {"sin", "(D)D", (void*)ooStrictMath_Sin},                         \
    {"cos", "(D)D", (void*)ooStrictMath_Cos},                         \
    {"tan", "(D)D", (void*)ooStrictMath_Tan},                         \
    {"asin", "(D)D", (void*)ooStrictMath_Asin},                       \
    {"acos", "(D)D", (void*)ooStrictMath_Acos},                       \
    {"atan", "(D)D", (void*)ooStrictMath_Atan},                       \
    {"atan2", "(DD)D", (void*)ooStrictMath_Atan2},                    \
    {"exp", "(D)D", (void*)ooStrictMath_Exp},                         \
    {"expm1", "(D)D", (void*)ooStrictMath_Expm1},                     \
    {"log", "(D)D", (void*)ooStrictMath_Log},                         \
    {"log10", "(D)D", (void*)ooStrictMath_Log10},                     \
    {"log1p", "(D)D", (void*)ooStrictMath_Log1p},                     \
    {"sinh", "(D)D", (void*)ooStrictMath_Sinh},                       \
    {"cosh", "(D)D", (void*)ooStrictMath_Cosh},                       \
    {"tanh", "(D)D", (void*)ooStrictMath_Tanh},                       \
    {"native_cbrt", "(D)D", (void*)ooStrictMath_Cbrt},                \
    {"hypot", "(DD)D", (void*)ooStrictMath_Hypot},                    \
    {"pow", "(DD)D", (void*)ooStrictMath_Pow},                        \
    {"ceil", "(D)D", (void*)ooStrictMath_Ceil},                       \
    {"floor", "(D)D", (void*)ooStrictMath_Floor},                     \
    {"nextafter", "(DD)D", (void*)ooStrictMath_NextAfter},            \
    {"nextafterf", "(FF)F", (void*)ooStrictMath_NextAfterF},          \
    {"sqrt", "(D)D", (void*)ooStrictMath_Sqrt},                       \
    {"IEEEremainder", "(DD)D", (void*)ooStrictMath_IEEERemainder},    \
    {0, 0, 0},                                                        \
  }

// Two expansions give two separate writable arrays with equal contents. Each ends in the all-zero
// row, which must stay last because no row count is stored beside the array.
ooNativeMethodEntry kMathRows[] = OO_MATH_ROWS;
ooNativeMethodEntry kStrictMathRows[] = OO_MATH_ROWS;

#undef OO_MATH_ROWS

}  // namespace

// The row arrays are local to this source, and these two tables are the names other sources can
// link to.
ooNativeTable ooNatives_java_lang_Math = {"java/lang/Math", kMathRows, 0, 0};
ooNativeTable ooNatives_java_lang_StrictMath = {"java/lang/StrictMath", kStrictMathRows, 0, 0};
