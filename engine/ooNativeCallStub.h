// The per-method entry of a bound native method. No machine code is generated: a method
// "with a stub" gets ooInvoker_NativeStub, which calls through the general native call like
// ooInvoker_Native but counts as a special invoker, so switching method events leaves it
// untraced.
#ifndef OO_NATIVECALLSTUB_H
#define OO_NATIVECALLSTUB_H

struct ooMethod;

// Called by ooMethod::SetInvokers after it has installed ooInvoker_Native for an untraced
// native method: binds the method (UnsatisfiedLinkError leaves it with ooInvoker_Native) and
// installs ooInvoker_NativeStub, except for a JNI native under -verify:jni or -verbose:jni.
void ooNativeCallStub_Generate(ooMethod* method);

#endif
