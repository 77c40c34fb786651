// java/lang/Object natives: the class and the monitor's notifications.
#include "engine/ooException.h"
#include "natives/lang/ooObjectNatives.h"
#include "natives/ooNativeFrame.h"
#include "natives/ooNativeTables.h"
#include "objects/ooObject.h"
#include "threads/ooThreadPending.h"

extern "C" {

ooObject* ooObjectNative_getClass(ooObject* object) { return ooObject_Class(object); }

// The heap does not move objects: the identity hash is the address >> 3.
i32 ooObject_IdentityHashCode(ooObject* object) { return (i32)((uintptr_t)object >> 3); }

i32 ooObjectNative_hashCode(ooObject* object) { return ooObject_IdentityHashCode(object); }

ooObject* ooObjectNative_clone(ooObject* object) { return ooObject::Clone(object); }

void ooObjectNative_notify(ooObject* object) { ooObjMonitor_Notify(object, 0); }

void ooObjectNative_notifyAll(ooObject* object) { ooObjMonitor_Notify(object, 1); }

}  // extern "C"

namespace {

ooNativeMethodEntry kRows[] = {
    {"getClass", "()Ljava/lang/Class;", (void*)ooObjectNative_getClass},
    {"hashCode", "()I", (void*)ooObjectNative_hashCode},
    {"clone", "()Ljava/lang/Object;", (void*)ooObjectNative_clone},
    {"notify", "()V", (void*)ooObjectNative_notify},
    {"notifyAll", "()V", (void*)ooObjectNative_notifyAll},
    {0, 0, 0},
};

}  // namespace

ooNativeTable ooNatives_java_lang_Object = {"java/lang/Object", kRows, 0, 0};
