// Class initialisation helpers beside ooClass::EnsureInitialized and ooClass::Initialize
// (ooClassInit.cpp).
#ifndef OO_CLASS_INIT_H
#define OO_CLASS_INIT_H

struct ooNameSpace;
struct ooObject;

// What a failed <clinit> throws on: the throwable itself when it is a java/lang/Error, else a
// new ExceptionInInitializerError with it as the cause. May allocate (and so collect and throw
// OutOfMemoryError); the caller keeps thrown reachable until this returns.
ooObject* ooClassInit_FailureThrowable(ooNameSpace* nameSpace, ooObject* thrown);

#endif
