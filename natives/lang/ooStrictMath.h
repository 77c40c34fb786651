// The reproducible mathematics behind java.lang.StrictMath and java.lang.Math: the classic
// freely distributable IEEE 754 algorithms (argument reductions, polynomial coefficients and
// order of operations as published), so that every result agrees to the bit with other
// implementations of them. All arithmetic is SSE2 double arithmetic; square root is the
// SSE2 instruction; fmod, ceil, floor and nextafter are exact integer work on the words.
// Special arguments give the IEEE results (NaN, infinities, signed zeros); nothing sets errno.
//
// Every function has the signature of its Java native (a double or float argument is passed
// and returned as the C calling convention does it), so the native tables bind them directly.
#ifndef OO_STRICTMATH_H
#define OO_STRICTMATH_H

#include "platform/ooTypes.h"

extern "C" {

double ooStrictMath_Sin(double x);
double ooStrictMath_Cos(double x);
double ooStrictMath_Tan(double x);
double ooStrictMath_Asin(double x);
double ooStrictMath_Acos(double x);
double ooStrictMath_Atan(double x);
// atan(y / x) in the quadrant of (x, y); y comes first.
double ooStrictMath_Atan2(double y, double x);
double ooStrictMath_Exp(double x);
double ooStrictMath_Expm1(double x);
double ooStrictMath_Log(double x);
double ooStrictMath_Log10(double x);
double ooStrictMath_Log1p(double x);
double ooStrictMath_Sinh(double x);
double ooStrictMath_Cosh(double x);
double ooStrictMath_Tanh(double x);
double ooStrictMath_Cbrt(double x);
double ooStrictMath_Hypot(double x, double y);
double ooStrictMath_Pow(double x, double y);
// A NaN argument comes back unchanged.
double ooStrictMath_Ceil(double x);
double ooStrictMath_Floor(double x);
// The neighbour of start in the direction of direction; equal arguments give start.
double ooStrictMath_NextAfter(double start, double direction);
float ooStrictMath_NextAfterF(float start, float direction);
// The correctly rounded square root of x >= 0 (sqrt(-0.0) is -0.0); every negative x and
// every NaN give the canonical NaN.
double ooStrictMath_Sqrt(double x);
// x - n*p with n the integer nearest x/p, ties to even.
double ooStrictMath_IEEERemainder(double x, double p);
// The exact remainder x - n*y, n = x/y truncated toward zero, with the sign of x.
double ooStrictMath_FMod(double x, double y);

}  // extern "C"

// x * 2^n, rounded once.
double ooStrictMath_Scalbn(double x, i32 n);

#endif
