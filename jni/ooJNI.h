// The JNI call state around a JNI-convention native: the local-reference frame it runs in,
// the thread's MustComplete released while it runs, the -verbose:jni trace and its pending
// exception. Both native paths (ooNative_Invoke, ooPLATFORM_MarshallFromNative) bracket every
// JNI native with these two.
#ifndef OO_JNI_H
#define OO_JNI_H

#include "platform/ooTypes.h"

struct ooJNIFrame;
struct ooMethod;
struct ooThread;

// Right before the native: the "calling" trace line, pushes the caller-provided local frame,
// leaves MustComplete once (the native runs outside the VM state).
void ooJNI_BeginNativeCall(ooThread* thread, ooJNIFrame* localFrame, ooMethod* method);
// After the native, with MustComplete re-entered: the "returned from" trace line, pops the
// native's local frames down to and including the caller's, and throws a pending
// fJNIException (cleared first) as a Java throw.
void ooJNI_EndNativeCall(ooThread* thread, ooJNIFrame* localFrame, ooMethod* method);

#endif
